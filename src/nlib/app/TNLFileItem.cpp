/*
 * Creates, loads and saves documents through their registered type, and keeps the name, modified
 * flag, file stamp and undo states of an open document in step with its data object. A TNLFileItem
 * owns that object and listens to its change signal: the end of an update marks the document
 * modified, refreshes the safety copy and records an undo state. Loading, undo and redo build a
 * fresh object first and swap it in through ReplaceData only when reading succeeded. Events of the
 * type take precedence over the built-in creating, reading and writing. A type must be set, by
 * CreateData for instance, before Load is called.
 */
#include "nlib/app/TNLFileItem.h"

#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLStreamHistory.h"
#include "nlib/core/ENLIOException.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cmath>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

QString FileItemMessageOf(const std::exception& e)
{
    // The library's own exceptions carry a QString; for others the text of what() is read as
    // UTF-8.
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

// ---- TNLFileClass ---------------------------------------------------------------------------

TNLFileClass::TNLFileClass(TNLCustomNode* parent)
    : TNLNode(parent), m_options{TNLFileClassOption::foNew, TNLFileClassOption::foOpen, TNLFileClassOption::foSave,
                                 TNLFileClassOption::foClose}
{
}

void TNLFileClass::SetOptions(TNLFileClassOptions options)
{
    m_options = options;
    // The handler keeps a list of types for each option, so a change of options must rebuild them.
    // The type has to sit below a handler, since the parent found is used without a check.
    FindParent<TNLFileHandler>()->UpdateFileClassLists();
}

// A type named "Text" with the filter "*.txt" gives "Text (*.txt)|*.txt".
QString TNLFileClass::GetFilterText() { return Format(u"%s (%s)|%s", {GetName(), Filter, Filter}); }

bool TNLFileClass::Validate(const QString& fileName) const
{
    // Only the name without its folder is matched. A type with an empty filter matches no file.
    return !Filter.isEmpty() && MatchesMask(ExtractFileName(fileName), Filter);
}

void TNLFileClass::SetExtension(QString& fileName) const
{
    // The extension comes from the filter and is appended, not exchanged: with "*.abc", "plan.txt"
    // becomes "plan.txt.abc". The comparison is exact, so "plan.ABC" becomes "plan.ABC.abc".
    const QString ext = ExtractFileExt(Filter);
    if (ExtractFileExt(fileName) != ext)
        fileName += ext;
}

TObject* TNLFileClass::CreateObject()
{
    if (OnCreateObject)
        return OnCreateObject();
    // Without an event the class must descend from TNLCustomObject and be creatable; otherwise the
    // answer is nullptr, which TNLFileItem::Load treats as a failure.
    if (DataClass && DataClass->InheritsFrom(TypeOf<TNLCustomObject>()) && DataClass->CanCreate())
        return DataClass->Create();
    return nullptr;
}

void TNLFileClass::InitObject(TObject* object)
{
    if (OnInitObject)
        OnInitObject(object);
}

void TNLFileClass::CloseObject(TObject* object)
{
    if (OnCloseObject)
        OnCloseObject(object);
}

void TNLFileClass::LoadObject(QString& fileName, TObject*& object, bool crashProtection, uint16_t maxVer)
{
    // The event may take over the whole job and says so through done. If it leaves done false, the
    // built-in reading follows, with whatever file name and object the event left behind.
    if (OnLoadObjectFromFile) {
        bool done = false;
        OnLoadObjectFromFile(fileName, object, crashProtection, done);
        if (done)
            return;
    }
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    {
        std::unique_ptr<QFile> file;
        try {
            file = OpenFileStream(fileName, false, true, 20, 100);
        } catch (const Exception& e) {
            // Asked only after opening failed, to give a missing file a clear message; other
            // failures pass on unchanged.
            if (!QFileInfo::exists(fileName))
                throw ENLIOException(Format(u"File not found \"%s\"", {fileName}));
            throw;
        }
        // The content is read completely and the file closed at the end of this block, so it is
        // not held open while the object is built.
        memory.write(ReadBoundedFile(*file, MaxStoredFileSize));
    }
    // Writing left the position at the end, where a reader would find no data.
    memory.seek(0);
    LoadObject(&memory, object, crashProtection, maxVer);
}

void TNLFileClass::LoadObject(QIODevice* stream, TObject*& object, bool crashProtection, uint16_t maxVer)
{
    // Unlike the file event, this one has no done flag: once set, it replaces the built-in reader,
    // and maxVer is not passed to it.
    if (OnLoadObjectFromStream)
        OnLoadObjectFromStream(stream, object, crashProtection);
    else
        TNLIO::Load(stream, object, maxVer);
}

void TNLFileClass::SaveObject(QString& fileName, TObject* object, bool crashProtection)
{
    if (OnSaveObjectToFile) {
        bool done = false;
        OnSaveObjectToFile(fileName, object, crashProtection, done);
        if (done)
            return;
    }
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    // The object is written to memory first, so a failure while writing it leaves the existing
    // file untouched.
    SaveObject(&memory, object, crashProtection);
    ReplaceFile(fileName, memory.buffer());
}

void TNLFileClass::ReplaceFile(const QString& fileName, const QByteArray& bytes)
{
    // Neither a crash nor a full disk destroys the only copy, and a failed first save leaves no
    // empty file.
    ReplaceFileContent(fileName, bytes);
}

void TNLFileClass::SaveObject(QIODevice* stream, TObject* object, bool crashProtection)
{
    if (OnSaveObjectToStream)
        OnSaveObjectToStream(stream, object, crashProtection);
    else
        TNLIO::Save(stream, object, TNLStreamTyp::Bin);
}

TNLFileClass* TNLFileClassList::GetFileClassByFilename(const QString& fileName) const
{
    // The first match in list order wins when the filters of several types fit the name.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetListItem(i)->Validate(fileName))
            return GetListItem(i);
    return nullptr;
}

// ---- file info ------------------------------------------------------------------------------

TNLFileInfo GetFileInfo(const QString& fileName)
{
    TNLFileInfo info;
    info.FileName = fileName;
    if (fileName.isEmpty())
        return info;
    const QFileInfo fi(fileName);
    // For an empty name, a missing file or a folder only FileName is filled in.
    if (!fi.exists() || fi.isDir())
        return info;
    const QDateTime birth = fi.birthTime();
    // Not every file system records a creation time; without one CreateDate keeps its initial
    // value.
    if (birth.isValid())
        info.CreateDate = QDateTimeToDateTime(birth.toLocalTime());
    const QDateTime changed = fi.lastModified();
    if (changed.isValid())
        info.LastChange = QDateTimeToDateTime(changed.toLocalTime());
    info.Size = fi.size();
    return info;
}

// ---- TNLFileItem ----------------------------------------------------------------------------

TNLFileItem::TNLFileItem(TNLCustomNode* parent) : TNLNode(parent)
{
    const auto* handler = dynamic_cast<TNLFileHandler*>(parent);
    // The undo limit is read here once, so a later change of MaxUndoCount does not reach this
    // item. Without a handler as parent it is 10.
    m_history = std::make_unique<TNLStreamHistory>(handler ? handler->MaxUndoCount : 10);
}

TNLFileItem::~TNLFileItem()
{
    if (m_data) {
        TObject* data = m_data;
        try {
            // Disconnected first, so that changes made by the closing events no longer reach this
            // item. Both events run while m_data still points to the living object.
            Disconnect(data);
            if (m_fileClass)
                m_fileClass->CloseObject(data);
            if (TNLFileHandler* handler = Handler())
                handler->DoBeforeDataDelete(this);
        } catch (const Exception& e) {
            // Nothing may leave a destructor. A failing event skips the ones after it, but the
            // object is still deleted below.
            HandleApplicationException(e);
        } catch (...) {
        }
        m_data = nullptr;
        delete data;
    }
    // Closing a document removes its safety copy, so one that Load finds later points to a run
    // that did not end properly.
    if (m_fileClass && m_fileClass->Has(TNLFileClassOption::foCrashProtection) && !m_fileName.isEmpty()) {
        const QString safety = GetSafetyFileName(m_fileName);
        if (QFileInfo::exists(safety))
            QFile::remove(safety);
    }
    m_fileName.clear();
    m_modified = false;
}

TNLFileHandler* TNLFileItem::Handler() const { return dynamic_cast<TNLFileHandler*>(Parent()); }

void TNLFileItem::Connect(TObject* data)
{
    // Data that is null or no TNLCustomObject has no change signal; its changes set neither the
    // modified flag nor an undo state.
    if (auto* obj = dynamic_cast<TNLCustomObject*>(data))
        obj->ChangeSignal().Connect(this, &TNLFileItem::DataChanged);
}

void TNLFileItem::Disconnect(TObject* data)
{
    if (auto* obj = dynamic_cast<TNLCustomObject*>(data); obj && obj->HasChangeSignal())
        obj->ChangeSignal().Disconnect(TNLChangeEvent(this, &TNLFileItem::DataChanged));
}

void TNLFileItem::ReplaceData(TObject* data)
{
    TObject* old = m_data;
    Disconnect(old);
    m_data = data;
    Connect(m_data);
    // Listeners are told while the new object is in place and the old one still exists. They have
    // to let go of the old one now, because it is deleted right after.
    Change(this, TNLChangeMode::cmValue, -1, u"Data"_s);
    delete old;
}

void TNLFileItem::SetFileName(const QString& fileName)
{
    m_fileName = fileName;
    // Only the document is renamed, no file is touched: its content is not stored under the new
    // name yet, so it counts as modified.
    m_modified = true;
    Change(this, TNLChangeMode::cmValue, -1, u"Name"_s);
    ResetFileInfo();
}

QString TNLFileItem::GetName()
{
    if (!m_fileName.isEmpty())
        return ExtractFileName(m_fileName);
    return m_fileClass ? m_fileClass->DefaultFileName : QString();
}

void TNLFileItem::Setup()
{
    if (auto* obj = dynamic_cast<TNLCustomObject*>(m_data))
        obj->Setup();
}

void TNLFileItem::CreateData(TNLFileClass* fileClass)
{
    m_fileClass = fileClass;
    m_fileName.clear();
    m_modified = false;
    ResetFileInfo();
    // A null type, or one that cannot create an object, leaves the document without data; the
    // former object is deleted by ReplaceData.
    TObject* data = fileClass ? fileClass->CreateObject() : nullptr;
    // With neither an old nor a new object there is nothing to announce.
    if (m_data || data)
        ReplaceData(data);
}

void TNLFileItem::Load(const QString& fileName)
{
    if (!m_fileClass)
        throw EAssertionFailed(u"Assertion fehlgeschlagen"_s);
    // Loading fills a new object, so a file that cannot be read leaves the current data, name and
    // modified flag as they were.
    TObject* data = m_fileClass->CreateObject();
    if (!data)
        throw EAssertionFailed(u"Assertion fehlgeschlagen"_s);
    try {
        QString source = fileName;
        bool crash = false;
        if (m_fileClass->Has(TNLFileClassOption::foCrashProtection)) {
            const QString safety = GetSafetyFileName(fileName);
            // Yes reads the safety copy, Abort ends the loading, and No reads the file itself
            // while the copy stays on disk.
            if (QFileInfo::exists(safety)) {
                TNLFileHandler* handler = Handler();
                const TModalResult answer =
                    handler ? handler->ShowMessageDLG(
                                  u"Sicherungsdaten wieder herstellen?"_s,
                                  u"Das Programm wurde möglicherweise nicht korrekt beendet. Änderungen könnten dadurch verloren gegangen sein."_s,
                                  TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort})
                            : UserInterface().MessageBox(
                                  u"Das Programm wurde möglicherweise nicht korrekt beendet. Änderungen könnten dadurch verloren gegangen sein."_s,
                                  TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort});
                if (answer == mrAbort)
                    throw EAbort(u"Operation abgebrochen"_s);
                if (answer == mrYes) {
                    source = safety;
                    crash = true;
                }
            }
        }
        const TNLFileHandler* handler = Handler();
        // The minor part of the application's version is the limit passed to the reader; without a
        // handler there is none.
        const uint16_t maxVer = handler ? handler->ApplVersion[TVersionTyp::vtMinor] : TNLIO::NoVersionLimit;
        m_fileClass->LoadObject(source, data, crash, maxVer);
        ReplaceData(data);
        // The item owns the object now; with the pointer cleared, the handler below has nothing to
        // delete.
        data = nullptr;
        // The requested name is kept even when the safety copy was read, so the next save goes to
        // the real file.
        m_fileName = fileName;
        // Work recovered from the safety copy is not on disk yet: closing must ask for it.
        m_modified = crash;
        ResetFileInfo();
    } catch (const std::exception& e) {
        delete data;
        m_errorMsg = Format(u"Die Datei \"%s\" kann nicht geladen werden.\r\n\r\n%s", {ExtractFileName(fileName), FileItemMessageOf(e)});
        // Whatever went wrong leaves as a plain Exception whose text names the file; the same text
        // stays in m_errorMsg.
        throw Exception(m_errorMsg);
    }
}

void TNLFileItem::Save(const QString& fileName)
{
    // Without data or a type nothing is written and no error is raised.
    if (!m_data || !m_fileClass)
        return;
    try {
        QString target = fileName;
        m_fileClass->SetExtension(target);
        // Name and flag change only after the write succeeded, so a failed save keeps the document
        // modified under its former name. The target is passed by reference: an event may alter
        // it, and the altered name is taken over.
        m_fileClass->SaveObject(target, m_data, false);
        const QString former = m_fileName;
        m_fileName = target;
        Change(this, TNLChangeMode::cmValue, -1, u"Name"_s);
        m_modified = false;
        // Takes the stamp of the file just written, so GetIsFileChanged does not mistake the own
        // save for a change from outside.
        ResetFileInfo();
        // The safety copy of the former name protected work that now lives under the new one.
        if (m_fileClass->Has(TNLFileClassOption::foCrashProtection) && !former.isEmpty()
            && !TNLFileHandler::SameFile(former, target)) {
            const QString safety = GetSafetyFileName(former);
            if (QFileInfo::exists(safety))
                QFile::remove(safety);
        }
    } catch (const std::exception& e) {
        m_errorMsg = FileItemMessageOf(e);
        // Passed on with its original type, unlike the failure of Load.
        throw;
    }
}

void TNLFileItem::ResetFileInfo()
{
    const TNLFileInfo info = GetFileInfo(m_fileName);
    m_createDate = info.CreateDate;
    m_lastChange = info.LastChange;
    m_size = info.Size;
}

bool TNLFileItem::GetIsFileChanged()
{
    if (m_fileName.isEmpty() || !m_fileClass || !m_fileClass->Has(TNLFileClassOption::foOpen))
        return false;
    const TNLFileInfo info = GetFileInfo(m_fileName);
    // A different size is enough, whatever the times say.
    if (info.Size != m_size)
        return true;
    // Times count in days: 5 / 86400 = 0.0000578703…. With equal sizes a file 4 seconds newer
    // counts as unchanged, one 6 seconds newer as changed. A time of 0 means unknown and is not
    // compared.
    constexpr double kFiveSeconds = 0.000057870370370370366;
    return m_lastChange != 0 && info.LastChange != 0 && std::abs(info.LastChange - m_lastChange) > kFiveSeconds;
}

bool TNLFileItem::GetReadOnly() const
{
    return !(m_fileClass && m_fileClass->Has(TNLFileClassOption::foSave) && GetIsWritable());
}

bool TNLFileItem::GetIsWritable() const
{
    // A document without a file on disk counts as writable, or it could not be saved for the first
    // time.
    if (m_fileName.isEmpty() || !QFileInfo::exists(m_fileName))
        return true;
    const QByteArray path = QFile::encodeName(m_fileName);
    // Opening for reading and writing lets the system check the permissions; without O_CREAT or
    // O_TRUNC the file itself is not altered.
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Held by another OpenFileStream (of any process) means not writable now.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    // Closing the descriptor has already dropped the test lock, so the answer holds for this
    // moment only.
    return free;
}

bool TNLFileItem::GetAllowSave() const
{
    if (!m_fileClass || GetReadOnly())
        return false;
    // The event can only refuse: it is asked after the other conditions are met, and a type
    // without it allows saving.
    return !m_fileClass->OnAllowSave || m_fileClass->OnAllowSave(m_data);
}

bool TNLFileItem::CanUndo() const { return m_history->CanUndo(); }
bool TNLFileItem::CanRedo() const { return m_history->CanRedo(); }

void TNLFileItem::BeginHistory() { ++m_historyUpdateCount; }

void TNLFileItem::EndHistory()
{
    // An end without a matching begin is ignored, so the count does not fall below 0. Nested pairs
    // give one state: begin, begin, end, end counts 1, 2, 1, 0 and records at 0.
    if (m_historyUpdateCount <= 0)
        return;
    if (--m_historyUpdateCount == 0)
        AddHistory();
}

void TNLFileItem::AddHistory()
{
    // Inside an open begin/end pair nothing is recorded; the outermost EndHistory does it.
    if (m_historyUpdateCount > 0 || !m_data || !m_fileClass)
        return;
    // The writer hands its buffer to the memory stream and the stream's bytes go to the
    // history as they are: the state is written once and never copied.
    QByteArray bytes;
    {
        // The buffer writes straight into bytes, so its block must end before bytes are moved
        // away.
        QBuffer memory(&bytes);
        memory.open(QIODevice::ReadWrite);
        m_fileClass->SaveObject(&memory, m_data, false);
    }
    m_history->Add(std::move(bytes));
}

void TNLFileItem::ClearHistory() { m_history->Clear(); }

void TNLFileItem::Step(bool undo)
{
    // This only looks at the neighbouring state; the history itself is stepped further down, once
    // the object has been read.
    const QByteArray* state = undo ? m_history->NextUndo() : m_history->NextRedo();
    if (!state || !m_fileClass)
        return;
    // The new object is read before anything is given up: a state that fails to read leaves
    // data and history as they were.
    QBuffer source;
    source.setData(*state);
    source.open(QIODevice::ReadOnly);
    TObject* data = m_fileClass->CreateObject();
    {
        ScopeExit freeData([data] { delete data; });
        m_fileClass->LoadObject(&source, data, false, TNLIO::NoVersionLimit);
        // Reading succeeded: from here on the object is meant for ReplaceData and the guard must
        // not delete it.
        freeData.Dismiss();
    }
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    // What lands in memory is not used, as the object was already built from the state looked up
    // above.
    if (undo)
        m_history->Undo(memory);
    else
        m_history->Redo(memory);
    // The swap does not pass through DataChanged, so undo and redo record no state of their own.
    ReplaceData(data);
}

void TNLFileItem::Undo() { Step(true); }
void TNLFileItem::Redo() { Step(false); }

QString TNLFileItem::GetSafetyFileName(const QString& fileName)
{
    // "plan.abc" gives "plan.~safe~abc" in the same folder. Keeping the old extension in the new
    // one gives "plan.abc" and "plan.xyz" separate copies.
    return ChangeFileExtension(fileName, u".~safe~"_s + ExtractFileExt(fileName).mid(1));
}

void TNLFileItem::DataChanged(TNLCustomObject* ASender, TNLChangeMode AMode, int32_t AIndex, const QString& AValueName)
{
    // Begin and end of an update bracket one undo state; other modes are only passed on.
    if (AMode == TNLChangeMode::cmBeginUpdate) {
        BeginHistory();
    } else if (AMode == TNLChangeMode::cmEndUpdate) {
        m_modified = true;
        QByteArray snapshot;
        // If writing the safety copy throws, the bracket still has to close; a count left above 0
        // would keep later changes out of the history.
        ScopeExit endOnFailure([this] { EndHistory(); });
        // The safety copy sits beside the document's file, so a document not yet stored gets none.
        if (m_fileClass && m_fileClass->Has(TNLFileClassOption::foCrashProtection) && !m_fileName.isEmpty()
            && QFileInfo(m_fileName).isFile()) {
            QString safety = GetSafetyFileName(m_fileName);
            if (m_fileClass->OnSaveObjectToFile || m_fileClass->OnSaveObjectToStream) {
                // The snapshot stays empty here, so EndHistory writes the undo state separately,
                // with the crash-protection flag false.
                m_fileClass->SaveObject(safety, m_data, true);
            } else {
                // Without events of the type the safety copy and the undo state are the
                // same bytes: the object is written once for both.
                QBuffer memory;
                memory.open(QIODevice::ReadWrite);
                m_fileClass->SaveObject(&memory, m_data, true);
                snapshot = memory.buffer();
                TNLFileClass::ReplaceFile(safety, snapshot);
            }
        }
        endOnFailure.Dismiss();

        // A count of 1 means this is the outermost end: the bytes become the undo state and the
        // count is cleared by hand, since EndHistory would write the object again. At 2 an outer
        // update is still open, and EndHistory only lowers the count to 1.
        if (!snapshot.isEmpty() && m_historyUpdateCount == 1) {
            m_historyUpdateCount = 0;
            m_history->Add(std::move(snapshot));
        } else {
            EndHistory();
        }
    }
    // Passed on last, so listeners already see the modified flag and the new undo state.
    Change(ASender, AMode, AIndex, AValueName);
}

// ---- registration ---------------------------------------------------------------------------

NL_REGISTER_ENUM(TNLFileClassOption, "NLib5FileHandler")
{
    e.Names({u"foNew", u"foOpen", u"foSave", u"foClose", u"foOnlyOneClass", u"foOnlyOneInstance", u"foCrashProtection"});
}
NL_REGISTER_SET(TNLFileClassOptions, "NLib5FileHandler", TNLFileClassOption) {}

NL_REGISTER_CLASS(TNLFileClass, "NLib5FileHandler")
{
    using C = TNLFileClass;
    c.Field(u"FDefaultFileName", &C::DefaultFileName);
    c.Field(u"FDescription", &C::Description);
    c.Field(u"FFilter", &C::Filter);
    c.Field(u"FOptions", &C::m_options);
    // Computed from name and filter, hence registered through its getter and not as a field.
    c.Property(u"FilterText", &C::GetFilterText);
}
NL_REGISTER_CLASS(TNLFileClassList, "NLib5FileHandler") {}
NL_REGISTER_CLASS(TNLFileItem, "NLib5FileHandler")
{
    using C = TNLFileItem;
    // The data object, its type and the undo history are not among the registered fields.
    c.Field(u"FFileName", &C::m_fileName);
    c.Field(u"FCreateDate", &C::m_createDate);
    c.Field(u"FLastChange", &C::m_lastChange);
    c.Field(u"FSize", &C::m_size);
    c.Field(u"FModified", &C::m_modified);
    c.Field(u"FErrorMsg", &C::m_errorMsg);
    c.Field(u"FHistoryUpdateCount", &C::m_historyUpdateCount);
}

} // namespace nlib

// Used outside the namespace, hence the qualified type names.
NL_INSTANTIATE_LIST_NODE(nlib::TNLFileClass)
NL_INSTANTIATE_LIST_NODE(nlib::TNLFileItem)
