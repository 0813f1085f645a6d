#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/types/K40Types.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;

namespace nlib {
class TNLRecordCache;
} // namespace nlib

namespace k40 {
class Tk40Modul;
class Tk40Project;
} // namespace k40

namespace kp7 {

class TK40FileData;
class TK40FileHandler;

/// One node of the project tree per module; not the module's owner. Selecting it makes its
/// module the handler's current one.
class TK40ModulHelperNode : public nlib::TNLCustomNode {
    NL_OBJECT(TK40ModulHelperNode, nlib::TNLCustomNode)
public:
    explicit TK40ModulHelperNode(nlib::TNLCustomNode* parent = nullptr, k40::Tk40Modul* AModul = nullptr);
    ~TK40ModulHelperNode() override;

    k40::Tk40Modul* Modul() const { return FModul; }
    void SetModul(k40::Tk40Modul* AModul) { FModul = AModul; }
    /// The module's name; empty without module.
    QString GetName() override;
    void SetState(int index, bool on) override;
    using nlib::TNLCustomNode::SetState;
    /// Only while the handler holds more than one module.
    bool CanDelete() const override;
    /// Moves the module to the index within the project, rebuilds the nodes, reports cmMove.
    void MoveTo(int32_t AIndex) override;

private:
    TK40FileHandler* Handler() const;
    k40::Tk40Modul* FModul;
};

/// The document object of an open project file: it owns the file data (the stored root with
/// the project), one tree node per module and the current module index, and offers the
/// module-list commands. Every change of the file data is repeated as a change of the handler,
/// so the document handler sees each model change as a change of the document.
class TK40FileHandler : public nlib::TNLCustomNode {
    NL_OBJECT(TK40FileHandler, nlib::TNLCustomNode)
public:
    ~TK40FileHandler() override;

    /// The class of the file data this handler makes.
    virtual const nlib::TypeInfo* GetFileDataClass() const = 0;
    /// The selected object; none here.
    virtual nlib::TObject* GetSelection() const { return nullptr; }
    /// Selects the object; nothing here.
    virtual void SetSelection(nlib::TObject* AObject) {}
    virtual void Copy(int32_t AIndex) {}
    virtual void Paste(int32_t AIndex) {}

    /// For a new document: no current module.
    void Init();
    /// The node's children, then the file data (project and every module).
    void Setup() override;
    /// The number of modules; 0 without project.
    int32_t GetCount() const override;
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    TK40ModulHelperNode* GetModulHelperNode(int32_t AIndex) const;
    /// The current module's name; empty without current module.
    QString GetName() override;
    /// Selecting the handler itself clears the current module.
    void SetState(int index, bool on) override;
    using nlib::TNLCustomNode::SetState;
    bool CanDelete() const override { return false; }

    const QString& FileName() const { return FFileName; }
    /// Also into the project data.
    void SetFileName(const QString& AValue);
    TK40FileData* K40FileData() const { return FK40FileData; }
    k40::Tk40Project* Project() const;
    int32_t ModulIndex() const { return FModulIndex; }
    /// The index when a project holds it, else -1; the module and its node selected, every
    /// other deselected; then a plain change.
    void SetModulIndex(int32_t AValue);

    /// Loads the stream into the file data (any minor version); the change slot is restored
    /// also on failure; the nodes are rebuilt. A file of a newer minor version opens, and the
    /// user is told once that saving can drop what the newer version added.
    void ReadFromStream(QIODevice* AStream);
    /// Writes the file data plainly. Into memory the records of the modules that did not
    /// change since the last such write are taken over from it (the same bytes).
    void WriteToStream(QIODevice* AStream);
    /// The records of the modules as the last write into memory gave them.
    nlib::TNLRecordCache& RecordCache() const { return *FRecordCache; }
    /// One node per module, in module order.
    void ResetModulHelperList();
    /// A new module of the kind (-1: at the end), made current and selected; cmInsert.
    void Insert(int32_t AIndex, tdb40::Tk40ProductTyp AProductTyp);
    /// Deletes the module; the current index stays where it can (else the last module, -1
    /// for none), and the current module or the project level is selected; cmDelete.
    void Delete(int32_t AIndex);

    /// The message the user gets when a file of a newer minor version was opened.
    static QString NewerVersionMessage();

    /// Not for the object stream: a handler is no stored object.
    static void ModulIndexChanged(TK40FileHandler* AHandler, int32_t AIndex) { AHandler->FModulIndex = AIndex; }

protected:
    /// Takes the file data (owned).
    TK40FileHandler(nlib::TNLCustomNode* parent, TK40FileData* AFileData);

private:
    void Connect();
    void Disconnect();
    void FileDataChanged(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t AIndex, const QString& AValueName);

    TK40FileData* FK40FileData;
    std::unique_ptr<nlib::TNLRecordCache> FRecordCache;
    std::vector<TK40ModulHelperNode*> FModulHelperList;
    QString FFileName;
    int32_t FModulIndex = 0;
};

void RegisterTypesOfTK40FileHandler();

} // namespace kp7
