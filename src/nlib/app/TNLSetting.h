#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/Format.h"

#include <QString>

#include <cstdint>

namespace nlib {

class TNLLog;

/// Whether a setting is read at the start and written at the end.
enum class TSettingsMode : uint8_t { smNone, smReadOnly, smReadWrite };
NL_DECLARE_TYPE(TSettingsMode)

/// One object whose XML-marked fields live in one XML file per application and setting name:
/// Path + Prefix + name + ".xml". The application object creates every registered setting,
/// loads it on the start-up worker and saves the read-write ones at the end. A subclass sets
/// its name, Mode, FolderTyp and MustExist in its constructor.
///
/// A file that exists but cannot be read is never overwritten by the end's save: the setting
/// then holds only part of its values.
class TNLSetting : public TNLCustomNode {
    NL_OBJECT(TNLSetting, TNLCustomNode)
public:
    /// Takes the application name and log of the creation in progress (Create), if any.
    explicit TNLSetting(TNLCustomNode* parent = nullptr);
    /// A setting of class cls (TNLSetting or a descendant) for the application name, its errors
    /// going into log (not owned; may be none). The caller owns it.
    static TNLSetting* Create(const TypeInfo& cls, const QString& applName, TNLLog* log, TNLCustomNode* parent = nullptr);

    TSettingsMode Mode() const { return m_mode; }
    void SetMode(TSettingsMode mode) { m_mode = mode; }
    bool MustExist() const { return m_mustExist; }
    void SetMustExist(bool mustExist) { m_mustExist = mustExist; }
    const QString& Prefix() const { return m_prefix; }
    void SetPrefix(const QString& prefix) { m_prefix = prefix; }
    TNLFolderTyp FolderTyp() const { return m_folderTyp; }
    void SetFolderTyp(TNLFolderTyp folderTyp) { m_folderTyp = folderTyp; }
    /// The folder of FolderTyp from the application object, ending with "/"; Exception
    /// "ApplicationInstance=nil" without one. Virtual, so that a setting whose folder is fixed
    /// elsewhere (the program's own folder in a test) can answer it.
    virtual QString Path() const;
    /// The file read, or to be written; empty until loaded.
    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }
    TDateTime FileDateTime() const { return m_fileDateTime; }
    const QString& ApplName() const { return m_applName; }
    TNLLog* LogTarget() const { return m_log; }
    /// Path + Prefix + name + ".xml".
    QString RegularFileName();
    /// True when an existing file failed to load.
    bool LoadFailed() const { return m_loadFailed; }

    /// At the start: Load unless smNone, then Check; an error is logged as
    /// "Initialize Error: " + its text.
    void Initialize();
    /// At the end: Save in smReadWrite, unless loading an existing file failed; an error is
    /// logged as "Finalize Error: " + its text.
    void Finalize();
    /// Reads the regular file, else the first file Prefix + name + "." + anything + ".xml" of
    /// the folder; a missing file raises with MustExist and otherwise leaves the values of the
    /// constructor.
    virtual void Load();
    using TNLCustomNode::Load;
    /// Writes the XML fields to FileName (the regular name when that file is gone) through a
    /// temporary file beside it, renamed over it when complete. Only in smReadWrite.
    virtual void Save();
    using TNLCustomNode::Save;

    void Log(const QString& message);
    void Log(QStringView fmt, std::initializer_list<FormatArg> args);

private:
    QString m_applName;
    TSettingsMode m_mode = TSettingsMode::smNone;
    QString m_prefix;
    TNLFolderTyp m_folderTyp = TNLFolderTyp::ftApplDataCurrent;
    QString m_fileName;
    TDateTime m_fileDateTime = 0;
    bool m_mustExist = false;
    TNLLog* m_log = nullptr;
    bool m_loadFailed = false;
};

/// The registered settings of the application, in registration order.
class TNLSettingList : public TNLListNode<TNLSetting> {
    NL_OBJECT(TNLSettingList, TNLListNode<TNLSetting>)
public:
    using TNLListNode<TNLSetting>::TNLListNode;
};

} // namespace nlib
