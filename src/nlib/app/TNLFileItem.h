#pragma once

#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLSet.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/TNLEvent.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QIODevice;

namespace nlib {

class TNLFileHandler;
class TNLStreamHistory;

/// A silent end of an operation the user aborted ("Operation abgebrochen").
class EAbort : public Exception {
public:
    using Exception::Exception;
};

/// What documents of a type may do; stored as one byte with the bit value 1 << ordinal.
enum class TNLFileClassOption : uint8_t {
    foNew,             ///< can be created empty
    foOpen,            ///< files can be opened; also the outside-change check
    foSave,            ///< can be saved; without it every document is read-only
    foClose,           ///< can be closed; without it they stay open and never block the exit
    foOnlyOneClass,    ///< at most one document of the type
    foOnlyOneInstance, ///< a file already open is brought to the front
    foCrashProtection, ///< a safety copy while the document is changed
};
NL_DECLARE_TYPE(TNLFileClassOption)
using TNLFileClassOptions = TNLSet<TNLFileClassOption>;
NL_DECLARE_TYPE(TNLFileClassOptions)
inline constexpr int kFileClassOptionCount = 7;

using TNLCreateObjectEvent = TNLEvent<TObject*()>;
using TNLObjectNotifyEvent = TNLEvent<void(TObject* AObject)>;
using TNLLoadObjectFromStreamEvent = TNLEvent<void(QIODevice* AStream, TObject*& AObject, bool ACrashProtection)>;
using TNLLoadObjectFromFileEvent =
    TNLEvent<void(QString& AFileName, TObject*& AObject, bool ACrashProtection, bool& ADone)>;
using TNLAllowSaveEvent = TNLEvent<bool(TObject* ASender)>;
using TNLSaveObjectToStreamEvent = TNLEvent<void(QIODevice* AStream, TObject* AObject, bool ACrashProtection)>;
using TNLSaveObjectToFileEvent =
    TNLEvent<void(QString& AFileName, TObject* AObject, bool ACrashProtection, bool& ADone)>;
using TNLGetTextEvent = TNLEvent<QString(TObject* ASender)>;

/// A document type: how documents of one kind are named, recognised by file name, created,
/// read, written and closed. Its name is the node name. The crash-protection flag of the
/// events is true exactly when the safety copy is read or written.
class TNLFileClass : public TNLNode {
    NL_OBJECT(TNLFileClass, TNLNode)
public:
    explicit TNLFileClass(TNLCustomNode* parent = nullptr);

    QString DefaultFileName;
    QString Description;
    /// The file mask ("*.kp7"); its extension is the type's extension.
    QString Filter;
    /// Class of the data object of the default creation (a TNLCustomObject descendant).
    const TypeInfo* DataClass = nullptr;
    /// The frame class the widget layer shows documents of the type with; opaque here.
    const void* ViewClass = nullptr;

    TNLCreateObjectEvent OnCreateObject;
    TNLObjectNotifyEvent OnInitObject;
    TNLLoadObjectFromStreamEvent OnLoadObjectFromStream;
    TNLLoadObjectFromFileEvent OnLoadObjectFromFile;
    TNLAllowSaveEvent OnAllowSave;
    TNLSaveObjectToStreamEvent OnSaveObjectToStream;
    TNLSaveObjectToFileEvent OnSaveObjectToFile;
    TNLObjectNotifyEvent OnCloseObject;
    TNLGetTextEvent OnGetInitialDir;
    TNLGetTextEvent OnGetDefaultFileName;

    TNLFileClassOptions Options() const { return m_options; }
    bool Has(TNLFileClassOption o) const { return m_options.Contains(o); }
    /// Stores the options, then the owning file handler rebuilds its option lists
    /// (EAssertionFailed "FindParent=nil" without one).
    void SetOptions(TNLFileClassOptions options);

    /// "name (Filter)|Filter".
    QString GetFilterText();
    QString FilterText() { return GetFilterText(); }
    /// The name matches Filter (wildcards, letter case ignored).
    bool Validate(const QString& fileName) const;
    /// Appends Filter's extension when the name's extension is not exactly it.
    void SetExtension(QString& fileName) const;

    /// OnCreateObject, else a new DataClass object; nullptr when neither gives one.
    TObject* CreateObject();
    void InitObject(TObject* object);
    void CloseObject(TObject* object);
    /// Reads the whole file into memory (held with the retries of OpenFileStream), then the
    /// stream form.
    void LoadObject(QString& fileName, TObject*& object, bool crashProtection, uint16_t maxVer);
    void LoadObject(QIODevice* stream, TObject*& object, bool crashProtection, uint16_t maxVer);
    /// Writes the object into memory, then into a temporary file beside the target that is
    /// flushed and renamed over it: a failure or a crash midway leaves the old file whole and
    /// no temporary file; an existing file keeps its permissions and is held with the retries
    /// of OpenFileStream until it is replaced.
    void SaveObject(QString& fileName, TObject* object, bool crashProtection);
    void SaveObject(QIODevice* stream, TObject* object, bool crashProtection);
    /// The file's content replaced by bytes as SaveObject replaces it.
    static void ReplaceFile(const QString& fileName, const QByteArray& bytes);

private:
    TNLFileClassOptions m_options;
};

/// The registered document types, in registration order.
class TNLFileClassList : public TNLListNode<TNLFileClass> {
    NL_OBJECT(TNLFileClassList, TNLListNode<TNLFileClass>)
public:
    using TNLListNode<TNLFileClass>::TNLListNode;
    /// The first type whose Validate accepts the name; nullptr when none does.
    TNLFileClass* GetFileClassByFilename(const QString& fileName) const;
};

/// What the file system says of a file: local times, 0 when there is no such file (or it has
/// no birth time); the size in bytes.
struct TNLFileInfo {
    QString FileName;
    TDateTime CreateDate = 0;
    TDateTime LastChange = 0;
    int64_t Size = 0;
};
/// The info of the file; all values 0 for a missing file or a folder.
TNLFileInfo GetFileInfo(const QString& fileName);

/// An open document: one data object bound to a file name, whether it changed since the last
/// save, an undo history of its states and a safety copy beside its file while it is changed.
/// Lives below the file handler, which deletes it.
class TNLFileItem : public TNLNode {
    NL_OBJECT(TNLFileItem, TNLNode)
public:
    /// Takes the undo capacity of the file handler it is made under (10 without one).
    explicit TNLFileItem(TNLCustomNode* parent = nullptr);
    /// The type's close event, the handler's OnBeforeDataDelete, the data freed (a failure goes
    /// to the application's exception handler), the safety copy deleted.
    ~TNLFileItem() override;

    const QString& FileName() const { return m_fileName; }
    /// Stores it, sets Modified, reports cmValue "Name", reads the file info.
    void SetFileName(const QString& fileName);
    TObject* Data() const { return m_data; }
    TDateTime CreateDate() const { return m_createDate; }
    TDateTime LastChange() const { return m_lastChange; }
    int64_t Size() const { return m_size; }
    TNLFileClass* FileClass() const { return m_fileClass; }
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    const QString& ErrorMsg() const { return m_errorMsg; }
    TObject* UpdateObject = nullptr;
    TNLStreamHistory& History() const { return *m_history; }
    int32_t HistoryUpdateCount() const { return m_historyUpdateCount; }

    /// The file name without folder, else the type's DefaultFileName.
    QString GetName() override;
    void Setup() override;

    /// Binds the document to a type with a new data object.
    void CreateData(TNLFileClass* fileClass);
    /// Reads the file into a new data object; on failure the old data, name and Modified stay
    /// and the error carries ErrorMsg. A safety copy of the file is offered for recovery; a
    /// recovered document is marked Modified, so its work is not thrown away unasked.
    void Load(const QString& fileName);
    /// Writes the data under the name (the type's extension added); on failure name and
    /// Modified stay, ErrorMsg holds the message and the error passes on.
    void Save(const QString& fileName);
    void ResetFileInfo();

    bool GetIsFileChanged();
    bool IsFileChanged() { return GetIsFileChanged(); }
    bool GetReadOnly() const;
    bool ReadOnly() const { return GetReadOnly(); }
    /// True without a file; else whether it may be written and no other holder has it open
    /// exclusively.
    bool GetIsWritable() const;
    bool GetAllowSave() const;
    bool AllowSave() const { return GetAllowSave(); }
    bool CanUndo() const;
    bool CanRedo() const;

    void BeginHistory();
    void EndHistory();
    void AddHistory();
    void ClearHistory();
    /// Rebuilds the data from the earlier state; when that fails the document keeps its data
    /// and its undo state and the error passes on.
    void Undo();
    void Redo();

    /// The name with ".~safe~" + its old extension without the dot.
    static QString GetSafetyFileName(const QString& fileName);

    /// Connected to the data object's change signal.
    void DataChanged(TNLCustomObject* ASender, TNLChangeMode AMode, int32_t AIndex, const QString& AValueName);

private:
    TNLFileHandler* Handler() const;
    void Connect(TObject* data);
    void Disconnect(TObject* data);
    /// Makes data the document's object: announced as cmValue "Data" before the old one is
    /// freed, so no view keeps using it.
    void ReplaceData(TObject* data);
    void Step(bool undo);

    QString m_fileName;
    TObject* m_data = nullptr;
    TDateTime m_createDate = 0;
    TDateTime m_lastChange = 0;
    int64_t m_size = 0;
    TNLFileClass* m_fileClass = nullptr;
    bool m_modified = false;
    QString m_errorMsg;
    std::unique_ptr<TNLStreamHistory> m_history;
    int32_t m_historyUpdateCount = 0;
};

} // namespace nlib
