/*
 * Keeps the open documents of a program and runs creating, opening, saving and closing them, with
 * the questions and error messages these need. The handler is itself the list of its documents;
 * each belongs to a file class whose options decide what may be done with it. Classes are
 * registered first, and UpdateFileClassLists then sorts them by option into the lists that New and
 * the dialog filters read. New, Open and OpenExample share CreateFileItem; scope guards take a
 * half-made document out again when a step throws, and the error ends in the log and a message.
 * The active document is shared state: null or a member of the list, so deletions clear it first.
 */
#include "nlib/app/TNLFileHandler.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLHistory.h"
#include "nlib/util/TNLLog.h"
#include "nlib/util/ScopeExit.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The library's own Exception carries its text as a QString and is taken unconverted; other
// exceptions offer just the bytes of what(), read as UTF-8.
QString FileHandlerMessageOf(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// Brings a name into a form two names can be compared in, with links resolved. canonicalFilePath
// is empty for a file that does not exist, so such a name falls back to its cleaned absolute path:
// a missing "/data/a/../b.txt" becomes "/data/b.txt".
QString CanonicalOf(const QString& name)
{
    const QFileInfo fi(name);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canonical;
}

} // namespace

// The class list gets this handler as its parent while the handler is still being built. Both
// histories start out as separate lists, one for whole file names and one for folders.
TNLFileHandler::TNLFileHandler(TNLCustomNode* parent)
    : TNLListNode<TNLFileItem>(parent), m_fileClassList(std::make_unique<TNLFileClassList>(this)),
      m_fileNameHistory(std::make_unique<TNLHistory>(TNLHistoryTyp::FileName)),
      m_pathHistory(std::make_unique<TNLHistory>(TNLHistoryTyp::Path))
{
}

TNLFileHandler::~TNLFileHandler()
{
    // The documents go first: closing one still calls its type and OnBeforeDataDelete.
    m_activeFileItem = nullptr;
    // The class list is a member and is destroyed after this body, so the file classes the
    // documents point to still exist while the documents are deleted.
    while (GetCount() > 0)
        Delete(0);
    // These lists hold plain pointers into the class list and own nothing; clearing them frees no
    // file class.
    for (auto& list : m_optionLists)
        list.clear();
}

// An empty name matches nothing, not even another empty one, so two documents that were never
// saved do not count as the same file.
bool TNLFileHandler::SameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return CanonicalOf(a) == CanonicalOf(b);
}

// The mode can change only while no document is open; otherwise this throws. Open and
// CreateFileItem choose their path by the mode, and single mode closes just the active document
// before the next one.
void TNLFileHandler::SetMode(TFileHandlerMode mode)
{
    if (GetCount() > 0)
        throw Exception(u"Error: TNLFileHandler.SetMode"_s);
    m_mode = mode;
}

// An item that is not in the list clears the active document instead of being ignored. Callers
// rely on this when they pass a remembered document that may have been closed meanwhile.
void TNLFileHandler::SetActiveFileItem(TNLFileItem* item)
{
    m_activeFileItem = item && IndexOf(item) >= 0 ? item : nullptr;
}

// Answers -1 when no document is active, the same value SetActiveIndex takes to clear it.
int32_t TNLFileHandler::GetActiveIndex() const { return m_activeFileItem ? IndexOf(m_activeFileItem) : -1; }

void TNLFileHandler::SetActiveIndex(int32_t index)
{
    if (index == -1)
        m_activeFileItem = nullptr;
    else
        SetActiveFileItem(GetListItem(index));
}

// ---- types ----------------------------------------------------------------------------------

TNLFileClass* TNLFileHandler::RegisterFileClass(const QString& name, const QString& defaultFileName,
                                                const QString& filter, const TypeInfo* dataClass,
                                                const void* viewClass, TNLFileClassOptions options)
{
    // The returned pointer is the entry of the class list itself, so a caller can go on to set
    // hooks such as OnGetInitialDir on it.
    auto* fileClass = new TNLFileClass(m_fileClassList.get());
    fileClass->SetName(name);
    fileClass->DefaultFileName = defaultFileName;
    fileClass->Filter = filter;
    fileClass->DataClass = dataClass;
    fileClass->ViewClass = viewClass;
    m_fileClassList->Add(fileClass);
    // The options are set after Add because UpdateFileClassLists collects from the class list: a
    // rebuild that ran before the class was in there would miss it.
    fileClass->SetOptions(options);
    return fileClass;
}

// Compares without regard to case and answers the first match in list order, so of two classes
// whose names differ only in case the later one is not found here. Answers nullptr when nothing
// matches.
TNLFileClass* TNLFileHandler::FindFileClass(const QString& name) const
{
    for (int32_t i = 0; i < m_fileClassList->GetCount(); ++i) {
        TNLFileClass* t = m_fileClassList->GetListItem(i);
        if (t->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return t;
    }
    return nullptr;
}

TNLFileClass* TNLFileHandler::GetFileClass(int32_t index) const { return m_fileClassList->GetListItem(index); }
int32_t TNLFileHandler::GetFileClassCount() const { return m_fileClassList->GetCount(); }

// Rebuilds the lists from nothing, so it can be run again after options have changed. A class
// enters one list for each option it has, and each list keeps the order of the class list; New()
// depends on that order when it takes the first entry.
void TNLFileHandler::UpdateFileClassLists()
{
    for (auto& list : m_optionLists)
        list.clear();
    for (int32_t i = 0; i < m_fileClassList->GetCount(); ++i) {
        TNLFileClass* t = m_fileClassList->GetListItem(i);
        for (int o = 0; o < kFileClassOptionCount; ++o)
            if (t->Has(TNLFileClassOption(o)))
                m_optionLists[size_t(o)].push_back(t);
    }
}

// Builds the filter text of a dialog from the classes that have the option, led by one entry that
// joins their masks. For "Text|*.txt" and "Bild|*.png" the result is "Alle unterstützten
// Formate|*.txt; *.png|Text|*.txt|Bild|*.png|", with the closing "|" kept. Without a matching
// class it is empty.
QString TNLFileHandler::GetFilterString(TNLFileClassOption option)
{
    QString result;
    QStringList masks;
    for (TNLFileClass* t : m_optionLists[size_t(option)]) {
        const QString text = t->FilterText();
        result += text + u'|';
        // The mask is what follows the first "|". For a text without one indexOf gives -1, so
        // mid(0) takes the whole text as mask.
        masks.append(text.mid(text.indexOf(u'|') + 1));
    }
    if (!masks.isEmpty())
        result = u"Alle unterstützten Formate|"_s + masks.join(u"; "_s) + u'|' + result;
    return result;
}

// CurrentInitialDir wins as long as the folder exists. After it comes the file history, and
// DefaultInitialDir is used only while that history is empty.
QString TNLFileHandler::GetInitialDir() const
{
    if (!CurrentInitialDir.isEmpty() && QFileInfo(CurrentInitialDir).isDir())
        return CurrentInitialDir;
    if (m_fileNameHistory->Count() == 0)
        return DefaultInitialDir;
    // The history holds files; the dialog wants the folder of the most recent one.
    return ExtractFilePath(m_fileNameHistory->FirstItem());
}

// ---- documents ------------------------------------------------------------------------------

TNLFileItem* TNLFileHandler::CreateFileItem(TNLFileClass* fileClass, bool& created)
{
    // created tells the caller whether the answered document is new and still has to be filled, or
    // was open before. It is reset first so that each early return leaves it false.
    created = false;
    if (!fileClass)
        return nullptr;
    // Close answers true for nullptr, so single mode goes on when nothing is active. When the user
    // cancels the close, no new document is made.
    if (m_mode == TFileHandlerMode::fhmSingle && !Close(m_activeFileItem))
        return nullptr;
    // A foOnlyOneClass type has at most one document made here: an open one is activated and
    // handed back with created still false.
    if (fileClass->Has(TNLFileClassOption::foOnlyOneClass))
        for (int32_t i = 0; i < GetCount(); ++i)
            if (GetListItem(i)->FileClass() == fileClass) {
                SetActiveFileItem(GetListItem(i));
                return GetListItem(i);
            }
    // A new document goes directly behind the active one, or to the end when none is active: with
    // three documents and index 0 active it gets position 1.
    const int32_t pos = m_activeFileItem ? IndexOf(m_activeFileItem) + 1 : GetCount();
    auto* item = new TNLFileItem(this);
    {
        // Until Insert has succeeded the list does not hold the item, so this guard frees it if
        // Insert throws. After Dismiss the list is responsible for it, and freeing it here as well
        // would delete it twice.
        ScopeExit freeItem([item] { delete item; });
        Insert(pos, item);
        freeItem.Dismiss();
    }
    // From here a failure has to take the item out through the list. The active document is
    // cleared too, and Open and OpenExample set the former one again in their error handlers.
    ScopeExit dropItem([this, pos] {
        m_activeFileItem = nullptr;
        Delete(pos);
    });
    item->CreateData(fileClass);
    SetActiveFileItem(item);
    dropItem.Dismiss();
    created = true;
    return item;
}

// An item that is not in the list is ignored. The active pointer is cleared before Delete, so it
// does not refer to a document that is being destroyed; choosing a successor is left to
// ActivateRemembered.
void TNLFileHandler::DeleteItem(TNLFileItem* item)
{
    const int32_t index = IndexOf(item);
    if (index < 0)
        return;
    if (item == m_activeFileItem)
        m_activeFileItem = nullptr;
    Delete(index);
}

// Chooses the active document after deletions, from the active index taken before them. With index
// 2 of three documents closed, two remain and min(2, 1) activates index 1; with index 0 closed,
// the one that moved up to 0 becomes active. An index of -1 leaves the active document as it is,
// and an empty list clears it.
void TNLFileHandler::ActivateRemembered(int32_t index)
{
    if (GetCount() == 0 || index < 0)
        m_activeFileItem = index < 0 && GetCount() > 0 ? m_activeFileItem : nullptr;
    else
        m_activeFileItem = GetListItem(std::min(index, GetCount() - 1));
}

void TNLFileHandler::AddToHistories(const QString& fileName)
{
    m_fileNameHistory->Add(fileName);
    m_pathHistory->Add(ExtractFilePath(fileName));
}

// Uses the first class in the foNew list, so the order of registration decides the default type.
// Answers nullptr when no class offers foNew.
TNLFileItem* TNLFileHandler::New()
{
    ScopedUpdate update(*this);
    const auto& list = OptionFileClassList(TNLFileClassOption::foNew);
    return list.empty() ? nullptr : New(list.front());
}

// The index counts through the whole class list, not through the foNew list; a class without foNew
// at that place is refused by the overload called below.
TNLFileItem* TNLFileHandler::New(int32_t index)
{
    ScopedUpdate update(*this);
    if (index < 0 || index >= GetFileClassCount())
        return nullptr;
    return New(GetFileClass(index));
}

// Answers nullptr without a message for a missing class, a class without foNew or a close the user
// cancelled. An exception is logged, shown and also answered with nullptr, so callers cannot tell
// these cases apart by the result.
TNLFileItem* TNLFileHandler::New(TNLFileClass* fileClass)
{
    ScopedUpdate update(*this);
    if (!fileClass || !fileClass->Has(TNLFileClassOption::foNew))
        return nullptr;
    try {
        bool created = false;
        TNLFileItem* item = CreateFileItem(fileClass, created);
        // The one open document of a single-document type is handed back as it is.
        if (item && created) {
            ScopeExit dropItem([this, item] {
                DeleteItem(item);
                m_activeFileItem = nullptr;
            });
            // InitObject fills the data first, Setup then works on the filled data, and the undo
            // state is taken last so that it holds the result of both.
            fileClass->InitObject(item->Data());
            item->Setup();
            // The state as made is the first undo state: the first change can be undone.
            item->AddHistory();
            dropItem.Dismiss();
        }
        return item;
    } catch (const std::exception& e) {
        // The scope guards have run during unwinding, so the half-made document is already out of
        // the list when the message appears.
        const QString msg = FileHandlerMessageOf(e);
        AddLogFmt(u"Fehler beim Erstellen der Datei \"%s\" (%s)", {fileClass->GetName(), msg});
        ErrorMessage(this, u"Fehler beim Erstellen der Datei"_s, msg);
        return nullptr;
    }
}

TNLFileItem* TNLFileHandler::Open()
{
    ScopedUpdate update(*this);
    if (m_mode == TFileHandlerMode::fhmSingle) {
        const QString name = ExecuteOpenDialog();
        return !name.isEmpty() && QFileInfo(name).isFile() ? Open(name) : nullptr;
    }
    // The result is that of the last chosen name: it is nullptr when that one failed, even if
    // documents before it were opened. A cancelled dialog gives an empty list and so nullptr.
    TNLFileItem* result = nullptr;
    for (const QString& name : ExecuteOpenDialogMulti())
        result = Open(name);
    return result;
}

// Opens one file, in single mode in place of the active document, otherwise beside the others. A
// file that is already open is activated or, on request, opened as a copy. Load errors are logged
// and shown here and do not reach the caller.
TNLFileItem* TNLFileHandler::Open(const QString& fileName)
{
    ScopedUpdate update(*this);
    UserInterface().BeginWaitCursor();
    ScopeExit endWait([] { UserInterface().EndWaitCursor(); });
    TNLFileItem* previous = m_activeFileItem;
    if (m_mode == TFileHandlerMode::fhmSingle) {
        // Closing comes first, so CreateFileItem's own Close below normally finds no active
        // document and passes at once. A refused close ends the opening with nothing changed.
        if (!Close(m_activeFileItem))
            return nullptr;
    } else if (TNLFileItem* open = FindFileItem(fileName)) {
        // With foOnlyOneInstance the open document is activated without a question, since a copy
        // is not permitted for the type.
        if (open->FileClass() && open->FileClass()->Has(TNLFileClassOption::foOnlyOneInstance)) {
            SetActiveFileItem(open);
            return open;
        }
        const TModalResult answer = ShowMessageDLG(
            u"Datei öffnen"_s,
            Format(u"Die Datei\r\n\"%s\"\r\nist bereits geöffnet.\r\nMöchten Sie eine Kopie öffnen?", {fileName}),
            TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
        if (answer == mrNo) {
            SetActiveFileItem(open);
            return open;
        }
    }
    try {
        TNLFileClass* fileClass = m_fileClassList->GetFileClassByFilename(fileName);
        if (!fileClass || !fileClass->Has(TNLFileClassOption::foOpen))
            return nullptr;
        bool created = false;
        // For a foOnlyOneClass type this can hand back a document that was open before; created is
        // then false and the file is loaded into that document.
        TNLFileItem* item = CreateFileItem(fileClass, created);
        if (!item)
            return nullptr;
        {
            // A failed load left the data of a document that was open before untouched.
            ScopeExit dropCreated([this, item, created] {
                if (created)
                    DeleteItem(item);
            });
            item->Load(fileName);
            item->Setup();
            // The state as loaded is the first undo state: the first change can be undone.
            item->ClearHistory();
            item->AddHistory();
            dropCreated.Dismiss();
        }
        // Reached only after a complete load, so a file that failed to open does not enter the
        // histories.
        AddToHistories(fileName);
        return item;
    } catch (const std::exception& e) {
        const QString msg = FileHandlerMessageOf(e);
        // Goes back to the document that was active before the call. If it was closed on the way,
        // it is no longer in the list and the active document becomes nullptr.
        SetActiveFileItem(previous);
        AddLogFmt(u"Fehler beim Öffnen der Datei \"%s\" (%s)", {fileName, msg});
        ErrorMessage(this, u"Fehler beim Öffnen der Datei"_s, msg);
        return nullptr;
    }
}

// Opens a file as a template: it asks nothing about a copy that is already open, does not require
// foOpen and leaves the histories alone. In single mode the active document is closed inside
// CreateFileItem.
TNLFileItem* TNLFileHandler::OpenExample(const QString& fileName)
{
    ScopedUpdate update(*this);
    TNLFileItem* previous = m_activeFileItem;
    try {
        TNLFileClass* fileClass = m_fileClassList->GetFileClassByFilename(fileName);
        if (!fileClass)
            return nullptr;
        bool created = false;
        TNLFileItem* item = CreateFileItem(fileClass, created);
        if (!item)
            return nullptr;
        ScopeExit dropCreated([this, item, created] {
            if (created)
                DeleteItem(item);
        });
        item->Load(fileName);
        // Without a file name Save takes the way through SaveAs, so saving the document asks for a
        // new place and does not write over the example.
        item->SetFileName(QString());
        item->Setup();
        dropCreated.Dismiss();
        return item;
    } catch (const std::exception& e) {
        const QString msg = FileHandlerMessageOf(e);
        SetActiveFileItem(previous);
        AddLogFmt(u"Fehler beim Öffnen der Datei \"%s\" (%s)", {fileName, msg});
        ErrorMessage(this, u"Fehler beim Öffnen der Datei"_s, msg);
        return nullptr;
    }
}

// Writes to the document's own file when that still exists; a document without a name, or whose
// file has been deleted, goes to SaveAs. False covers a cancelled dialog as well as an error.
bool TNLFileHandler::Save(TNLFileItem* item)
{
    if (!item || !item->AllowSave())
        return false;
    ScopedUpdate update(*this);
    try {
        if (!item->FileName().isEmpty() && QFileInfo(item->FileName()).isFile()) {
            item->Save(item->FileName());
            AddToHistories(item->FileName());
            return true;
        }
        // SaveAs catches its own exceptions, so a failure in there is reported once and not a
        // second time by the handler below.
        return SaveAs(item);
    } catch (const std::exception& e) {
        const QString msg = FileHandlerMessageOf(e);
        AddLogFmt(u"Fehler beim Speichern der Datei \"%s\" (%s)", {item->FileName(), msg});
        ErrorMessage(this, u"Fehler beim Speichern der Datei"_s, msg);
        return false;
    }
}

bool TNLFileHandler::SaveAs(TNLFileItem* item)
{
    if (!item || !item->FileClass() || !item->AllowSave())
        return false;
    ScopedUpdate update(*this);
    // Declared outside the try so that the error handler can name the file; it is still empty when
    // the error came before the dialog was answered.
    QString chosen;
    try {
        TNLFileClass* fileClass = item->FileClass();
        // The hooks of the file class go before the handler's own choice of folder and file name.
        const QString dir = fileClass->OnGetInitialDir ? fileClass->OnGetInitialDir(item) : GetInitialDir();
        const QString proposal =
            fileClass->OnGetDefaultFileName ? fileClass->OnGetDefaultFileName(item) : ExtractFileName(item->FileName());
        chosen = ExecuteSaveDialog(proposal, fileClass->FilterText(), dir);
        if (chosen.isEmpty())
            return false;
        // The question is about the file that will be written, the extension included.
        QString target = chosen;
        fileClass->SetExtension(target);
        // Writing over the document's own file needs no question; it is put only for a different
        // file that exists, and an answer other than Yes leaves that file alone.
        if (QFileInfo(target).isFile() && !SameFile(target, item->FileName())) {
            const TModalResult answer = ShowMessageDLG(
                u"Speichern unter"_s, Format(u"Die Datei \"%s\" existiert bereits. Möchten Sie überschreiben?", {target}),
                TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
            if (answer != mrYes)
                return false;
        }
        item->Save(chosen);
        // Takes the name from the document after saving and not the chosen text, since the written
        // name can carry an added extension.
        AddToHistories(item->FileName());
        return true;
    } catch (const std::exception& e) {
        const QString msg = FileHandlerMessageOf(e);
        AddLogFmt(u"Fehler beim Speichern der Datei \"%s\" (%s)", {chosen, msg});
        ErrorMessage(this, u"Fehler beim Speichern der Datei"_s, msg);
        return false;
    }
}

// Stops at the first document whose Save answers false. Documents saved before it stay saved, and
// those after it are not tried.
bool TNLFileHandler::SaveAll()
{
    ScopedUpdate update(*this);
    for (int32_t i = 0; i < GetCount(); ++i)
        if (!Save(GetListItem(i)))
            return false;
    return true;
}

// Answers true when the document is gone, and also for nullptr, which lets callers pass the active
// document unchecked. A type without foClose is refused. No drops the changes, while Cancel or a
// failed save keeps the document open.
bool TNLFileHandler::Close(TNLFileItem* item)
{
    if (!item)
        return true;
    if (!item->FileClass() || !item->FileClass()->Has(TNLFileClassOption::foClose))
        return false;
    ScopedUpdate update(*this);
    if (item->Modified() && item->AllowSave()) {
        switch (CloseMessage(item)) {
        case TCloseResultTyp::crYes:
            if (!Save(item))
                return false;
            break;
        case TCloseResultTyp::crNo:
            break;
        case TCloseResultTyp::crCancel:
            return false;
        }
    }
    // The index has to be read before DeleteItem, which clears the active document and would make
    // it -1.
    const int32_t index = GetActiveIndex();
    DeleteItem(item);
    ActivateRemembered(index);
    return true;
}

// Goes through the closable documents except withOut and ends with false at the first that cannot
// be saved or closed; those already removed stay removed.
bool TNLFileHandler::CloseAllWalk(TNLFileItem* withOut, TCloseWalk walk)
{
    int32_t i = 0;
    while (i < GetCount()) {
        TNLFileItem* item = GetListItem(i);
        // The index advances only past documents that stay, because a deletion moves the next one
        // to the same place. With A, B, C and withOut = B: A goes at 0, B is then at 0 and is
        // passed, C goes at 1, and B remains.
        if (item == withOut || !item->FileClass() || !item->FileClass()->Has(TNLFileClassOption::foClose)) {
            ++i;
            continue;
        }
        switch (walk) {
        case TCloseWalk::Save:
            if (item->Modified() && !Save(item))
                return false;
            DeleteItem(item);
            break;
        case TCloseWalk::Discard:
            DeleteItem(item);
            break;
        case TCloseWalk::Ask:
            if (!Close(item))
                return false;
            break;
        }
    }
    return true;
}

bool TNLFileHandler::CloseAll(TNLFileItem* withOut)
{
    ScopedUpdate update(*this);
    const int32_t index = GetActiveIndex();
    // The number of documents that may be left for success: 1 when withOut is really in the list,
    // else 0. A remaining document without foClose makes the count too high, and the result is
    // false.
    const int32_t remain = withOut && IndexOf(withOut) >= 0 ? 1 : 0;
    int modified = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetListItem(i) != withOut && GetListItem(i)->Modified())
            ++modified;
    // The joint question pays off only from two modified documents on. With none or one, the Ask
    // walk below is enough, as Close puts its own question for a modified document.
    if (modified > 1) {
        bool walked = false;
        switch (CloseAllMessage(withOut)) {
        case TCloseAllResultTyp::carYesToAll:
            walked = CloseAllWalk(withOut, TCloseWalk::Save);
            break;
        case TCloseAllResultTyp::carNoToAll:
            walked = CloseAllWalk(withOut, TCloseWalk::Discard);
            break;
        case TCloseAllResultTyp::carAsk:
            walked = CloseAllWalk(withOut, TCloseWalk::Ask);
            break;
        case TCloseAllResultTyp::carCancel:
            break;
        }
        // The Save and Discard walks delete without choosing a successor, so it is done here.
        // After a cancel nothing was deleted, and the same index activates the same document
        // again.
        ActivateRemembered(index);
        return walked && GetCount() == remain;
    }
    if (!CloseAllWalk(withOut, TCloseWalk::Ask) || GetCount() != remain)
        return false;
    ActivateRemembered(index);
    return true;
}

// False as long as one closable document is open, modified or not; documents without foClose do
// not hold up the exit. The caller therefore closes the documents first, for example through
// CloseAll.
bool TNLFileHandler::CanExit() const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        const TNLFileClass* t = GetListItem(i)->FileClass();
        if (t && t->Has(TNLFileClassOption::foClose))
            return false;
    }
    return true;
}

// Compares resolved paths through SameFile, so different spellings of one path match. If copies of
// a file are open, the first in the list is answered.
TNLFileItem* TNLFileHandler::FindFileItem(const QString& fileName) const
{
    if (fileName.isEmpty())
        return nullptr;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (SameFile(GetListItem(i)->FileName(), fileName))
            return GetListItem(i);
    return nullptr;
}

// Looks for the very same object, not for equal content. nullptr is refused up front, as it would
// match a document that has no data.
TNLFileItem* TNLFileHandler::FindFileItem(const TObject* data) const
{
    if (!data)
        return nullptr;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetListItem(i)->Data() == data)
            return GetListItem(i);
    return nullptr;
}

// Searches from the end, so if two documents held the same data the last index would be answered,
// where FindFileItem gives the first.
int32_t TNLFileHandler::IndexOfData(const TObject* data) const
{
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (GetListItem(i)->Data() == data)
            return i;
    return -1;
}

// Asks for each document whose file has changed on disk whether to reload it, and answers true
// when at least one was reloaded. An exception from a reload is not caught here: it reaches the
// caller, and the documents after that one are not examined.
bool TNLFileHandler::CheckFileChange()
{
    if (!AllowFileChangeCheck)
        return false;
    ScopedUpdate update(*this);
    bool reloaded = false;
    for (int32_t i = 0; i < GetCount(); ++i) {
        TNLFileItem* item = GetListItem(i);
        if (!item->IsFileChanged())
            continue;
        // A deleted file cannot be reloaded: its info is taken as it is now, so the same
        // absence is not reported again.
        if (!QFileInfo(item->FileName()).isFile()) {
            item->ResetFileInfo();
            continue;
        }
        const TModalResult answer = ShowMessageDLG(
            u"Datei geändert"_s,
            Format(u"Die Datei\r\n\"%s\"\r\nwurde geändert. Möchten Sie neu laden?", {item->FileName()}),
            TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
        if (answer == mrYes) {
            {
                // If the load throws, the file info is still brought up to date, so the next check
                // does not ask about the same change again.
                ScopeExit resetOnFailure([item] { item->ResetFileInfo(); });
                item->Load(item->FileName());
                resetOnFailure.Dismiss();
            }
            reloaded = true;

        } else {
            // Keeping the document as it is also accepts the present state of the file; without
            // this the question would return at each check.
            item->ResetFileInfo();
        }
    }
    return reloaded;
}

// Visibility depends on what the registered classes offer and not on the open documents, which
// GetEnabled looks at. With one foNew class the plain New command shows, with two or more the list
// instead, so the two are not visible together.
bool TNLFileHandler::GetVisible(TNLFileActionTyp action) const
{
    using O = TNLFileClassOption;
    switch (action) {
    case TNLFileActionTyp::faNew:
        return CountFileClasses(O::foNew) == 1;
    case TNLFileActionTyp::faNewList:
        return CountFileClasses(O::foNew) > 1;
    case TNLFileActionTyp::faOpen:
    case TNLFileActionTyp::faRescent:
        return CountFileClasses(O::foOpen) > 0;
    case TNLFileActionTyp::faSave:
    case TNLFileActionTyp::faSaveAs:
    case TNLFileActionTyp::faSaveAll:
        return CountFileClasses(O::foSave) > 0;
    case TNLFileActionTyp::faClose:
    case TNLFileActionTyp::faCloseAll:
    case TNLFileActionTyp::faCloseOther:
        return CountFileClasses(O::foClose) > 0;
    }
    return false;
}

bool TNLFileHandler::GetEnabled(TNLFileActionTyp action) const
{
    using O = TNLFileClassOption;
    const auto closable = [](const TNLFileItem* item) {
        return item->FileClass() && item->FileClass()->Has(O::foClose);
    };
    switch (action) {
    case TNLFileActionTyp::faNew:
        return CountFileClasses(O::foNew) == 1;
    case TNLFileActionTyp::faNewList:
        return CountFileClasses(O::foNew) > 1;
    case TNLFileActionTyp::faOpen:
        return true;
    case TNLFileActionTyp::faRescent:
        return m_fileNameHistory->Count() > 0;
    case TNLFileActionTyp::faSave:
        // A document without a file name can be saved even when unmodified, so that a new one can
        // be stored at once.
        return m_activeFileItem && m_activeFileItem->AllowSave()
               && (m_activeFileItem->Modified() || m_activeFileItem->FileName().isEmpty());
    case TNLFileActionTyp::faSaveAs:
        return m_activeFileItem && m_activeFileItem->AllowSave();
    case TNLFileActionTyp::faSaveAll:
        for (int32_t i = 0; i < GetCount(); ++i)
            if (GetListItem(i)->AllowSave() && GetListItem(i)->Modified())
                return true;
        return false;
    case TNLFileActionTyp::faClose:
        return m_activeFileItem && closable(m_activeFileItem);
    case TNLFileActionTyp::faCloseAll:
        // With a single document open this command stays off, since the plain close command does
        // the same.
        if (GetCount() < 2)
            return false;
        for (int32_t i = 0; i < GetCount(); ++i)
            if (closable(GetListItem(i)))
                return true;
        return false;
    case TNLFileActionTyp::faCloseOther:
        // When no document is active, each closable document counts as another one.
        for (int32_t i = 0; i < GetCount(); ++i)
            if (GetListItem(i) != m_activeFileItem && closable(GetListItem(i)))
                return true;
        return false;
    }
    return false;
}

// Each name goes through Open, which reports its own errors, so a file that fails does not stop
// those after it. In single mode each name first closes the document opened before it.
void TNLFileHandler::DropFilesDrop(const QStringList& fileNames)
{
    ScopedUpdate update(*this);
    for (const QString& name : fileNames)
        Open(name);
}

// ---- questions and logs ---------------------------------------------------------------------

void TNLFileHandler::DoBeforeDataDelete(TNLFileItem* item)
{
    if (OnBeforeDataDelete)
        OnBeforeDataDelete(item);
}

TModalResult TNLFileHandler::ShowMessageDLG(const QString& title, const QString& message, TMsgDlgType type,
                                            TMsgDlgButtons buttons)
{
    // A set handler replaces the standard box completely, and it alone receives the title; the box
    // shows just the message.
    if (OnShowMessageDLG)
        return OnShowMessageDLG(this, title, message, type, buttons);
    return UserInterface().MessageBox(message, type, buttons);
}

// Message and detail reach a handler separately; the standard box shows them together, the detail
// on a line of its own.
void TNLFileHandler::ErrorMessage(TObject* sender, const QString& message, const QString& content)
{
    if (OnErrorMessage)
        OnErrorMessage(sender, message, content);
    else
        UserInterface().MessageBox(message + u"\r\n"_s + content, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

TCloseResultTyp TNLFileHandler::CloseMessage(TNLFileItem* item)
{
    if (OnCloseMessage) {
        // Preset to cancel, so a handler that leaves the result untouched keeps the document open
        // and its changes intact.
        TCloseResultTyp result = TCloseResultTyp::crCancel;
        OnCloseMessage(item, result);
        return result;
    }
    switch (UserInterface().MessageBox(Format(u"Änderungen in \"%s\" speichern?", {item->GetName()}),
                                       TMsgDlgType::mtConfirmation,
                                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel})) {
    case mrYes:
        return TCloseResultTyp::crYes;
    case mrNo:
        return TCloseResultTyp::crNo;
    // Closing the box without a choice counts as cancel as well, so no changes are lost by it.
    default:
        return TCloseResultTyp::crCancel;
    }
}

TCloseAllResultTyp TNLFileHandler::CloseAllMessage(TNLFileItem* withOut)
{
    if (OnCloseAllMessage) {
        // As in CloseMessage, a handler that decides nothing cancels the closing.
        TCloseAllResultTyp result = TCloseAllResultTyp::carCancel;
        OnCloseAllMessage(this, result, withOut);
        return result;
    }
    switch (UserInterface().MessageBox(
        u"Einige Dokumente wurden verändert. Möchten Sie diese speichern?"_s, TMsgDlgType::mtConfirmation,
        {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbNoToAll, TMsgDlgBtn::mbCancel})) {
    // A plain Yes does not save everything at once: it leads to the walk in which each modified
    // document gets its own question. Saving without further questions is Yes to all.
    case mrYes:
        return TCloseAllResultTyp::carAsk;
    case mrYesToAll:
        return TCloseAllResultTyp::carYesToAll;
    case mrNoToAll:
        return TCloseAllResultTyp::carNoToAll;
    default:
        return TCloseAllResultTyp::carCancel;
    }
}

// The log is optional; without one the text is dropped.
void TNLFileHandler::AddLog(const QString& text)
{
    if (Log)
        Log->Log(text);
}

void TNLFileHandler::AddLogFmt(QStringView fmt, std::initializer_list<FormatArg> args) { AddLog(Format(fmt, args)); }

// An empty result means the dialog was cancelled, and Open() tests for exactly that.
QString TNLFileHandler::ExecuteOpenDialog()
{
    QString name;
    return UserInterface().OpenDialog(name, GetFilterString(TNLFileClassOption::foOpen), GetInitialDir(),
                                      u"Datei öffnen"_s)
               ? name
               : QString();
}

QStringList TNLFileHandler::ExecuteOpenDialogMulti()
{
    QStringList names;
    // On cancel the list is emptied, so that names the dialog may have left in it are not opened.
    if (!UserInterface().OpenDialogMulti(names, GetFilterString(TNLFileClassOption::foOpen), GetInitialDir(),
                                         u"Datei öffnen"_s))
        names.clear();
    return names;
}

QString TNLFileHandler::ExecuteSaveDialog(const QString& fileName, const QString& filter, const QString& initialDir)
{
    // The proposal goes in and the user's choice comes out in the same variable, so on cancel it
    // must not be returned: SaveAs would take the proposal for a choice.
    QString name = fileName;
    return UserInterface().SaveDialog(name, filter, initialDir, u"Datei speichern"_s) ? name : QString();
}

NL_REGISTER_CLASS(TNLFileHandler, "NLib5FileHandler")
{
    using C = TNLFileHandler;
    // The quoted names identify the fields in the registration independently of the C++ members,
    // so a member can be renamed without changing its registered name. Mode, active document and
    // histories are not registered here.
    c.Field(u"FAllowFileChangeCheck", &C::AllowFileChangeCheck);
    c.Field(u"FMaxUndoCount", &C::MaxUndoCount);
    c.Field(u"FDefaultInitialDir", &C::DefaultInitialDir);
    c.Field(u"FCurrentInitialDir", &C::CurrentInitialDir);
}

} // namespace nlib
