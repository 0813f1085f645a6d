#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/occ/NLib5OccTypes.h"

#include <cstdint>

namespace nlib {

class TOCC_AIS_ShapeCache;
class TOCC_RootAssembly;

/// One 3-D scene: the root assembly "Root" with the scene below it and the shape cache its
/// parts share. Display runs the phases under progress and abort and hands the result to the
/// viewer; Save writes the scene to a CAD exchange file. The root is presented as the only
/// child, though it holds no parent link.
class TOCC_Document : public TNLCustomNode {
    NL_OBJECT(TOCC_Document, TNLCustomNode)
public:
    explicit TOCC_Document(TNLCustomNode* parent = nullptr);
    ~TOCC_Document() override;

    TOCC_RootAssembly* Root() const { return m_root; }
    TOCC_AIS_ShapeCache* AIS_ShapeCache() const { return m_cache; }
    int32_t GetCount() const override { return 1; }
    TNLCustomNode* GetItem(int32_t index) const override;

    /// Frees the whole scene below the root.
    void Clear() override;
    void ClearCache();
    /// True when the root will make, arrange or process anything.
    bool NeedProgress() const;
    /// The display pipeline: the viewer cleared, then Make, Arrange, Process and Display,
    /// each step reported. An abort raises ENLUserAbortException "Benutzer Abbruch".
    void Display();
    /// Writes the scene to the CAD file type of the name's extension; an unknown extension
    /// (and ".obj", for which no writer exists) raises "Ungültiger Dateityp \"%s\"".
    void Save(const QString& fileName);
    /// Writes the scene as `fileType` to the name with that type's extension.
    void Save(const QString& fileName, TOCC_FileType fileType);

    TOCC_BoundingBoxData BoundingBox() const;
    TOCC_ProgressState ProgressState() const { return m_progressState; }
    uint32_t MakeTime() const { return m_makeTime; }
    uint32_t ArrangeTime() const { return m_arrangeTime; }
    uint32_t ProcessTime() const { return m_processTime; }
    uint32_t DisplayTime() const { return m_displayTime; }
    uint32_t TotalTime() const { return m_makeTime + m_arrangeTime + m_processTime + m_displayTime; }
    const TNLAbortEvent& OnProgress() const { return m_onProgress; }
    void SetOnProgress(const TNLAbortEvent& handler) { m_onProgress = handler; }
    TNLStyleInfo GetStyleInfo() const override { return {0, 0}; }

private:
    void RootProgress(void* sender, bool& abort);
    void ReportStep(TOCC_ProgressState state);
    /// Make, Arrange and Process without progress and viewer, and the handles to write.
    TOCC_HandleArray BuildForSave();
    void WriteFile(const QString& fileName, TOCC_FileType fileType, const TOCC_HandleArray& handles);

    TOCC_RootAssembly* m_root = nullptr;
    TOCC_AIS_ShapeCache* m_cache = nullptr;
    TOCC_ProgressState m_progressState = TOCC_ProgressState::None;
    uint32_t m_makeTime = 0, m_arrangeTime = 0, m_processTime = 0, m_displayTime = 0;
    TNLAbortEvent m_onProgress;
    uint32_t m_startTime = 0;
};

} // namespace nlib
