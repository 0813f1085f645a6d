/*
 * These tests drive the file handler as a user would: open, create, save, close and drop
 * documents, with a recording user interface that gives prepared answers and keeps the messages
 * and dialogs shown. UI.Answers serves the questions and UI.DialogAnswers the file dialogs; an
 * empty dialog list acts as a cancelled dialog. Each test then compares the open documents, the
 * active one, the histories and the texts shown. The handler's mode can be switched to multi only
 * while nothing is open, so tests set it before the first document or after closing all.
 */
#include "FileTestSupport.h"

#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLHistory.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace apptest;

namespace {

using O = TNLFileClassOption;
using A = TNLFileActionTyp;

class TNLFileHandlerTest : public FileHandlerTest {
protected:
    /// n open documents a0.kp7 ... in multi mode, each changed when asked.
    void OpenDocs(int n, bool changed = false)
    {
        // Switching to multi mode throws while a document is open, so a second call with documents
        // left must not try it.
        if (Handler.GetCount() == 0)
            Handler.SetMode(TFileHandlerMode::fhmMulti);
        for (int i = 0; i < n; ++i) {
            // The file is written anew on each call, so text saved by an earlier round is replaced
            // by t0, t1 and so on before the document is opened.
            TNLFileItem* item = Handler.Open(WriteDoc(u"a%1.kp7"_s.arg(i), u"t%1"_s.arg(i)));
            // A failed ASSERT returns from this helper only; the calling test goes on.
            ASSERT_NE(item, nullptr);
            if (changed)
                DocOf(item)->Edit(u"geändert"_s);
        }
    }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < Handler.GetCount(); ++i)
            names.append(Handler.GetFileItem(i)->GetName());
        return names;
    }
    QString ActiveName() const
    {
        return Handler.ActiveFileItem() ? Handler.ActiveFileItem()->GetName() : u"<none>"_s;
    }

public:
    // Public because the tests are classes derived from this one, and C++ lets them take a pointer
    // to a base member by the base's name only if it is public. The answer goes back through the
    // reference, and the counter shows how often the handler asked.
    void CloseAllAnswer(TNLFileHandler*, TCloseAllResultTyp& result, TNLFileItem* withOut)
    {
        result = CloseAllResult;
        ++CloseAllAsked;
    }
    // Counts how often a new object is set up, whichever object it is.
    void Init(TObject*) { ++Inits; }
    TCloseAllResultTyp CloseAllResult = TCloseAllResultTyp::carCancel;
    int CloseAllAsked = 0;
    int Inits = 0;
};

TEST_F(TNLFileHandlerTest, SingleModeAsksToSaveTheChangedDocumentAndCancelOpensNothing)
{
    TNLFileItem* first = Handler.Open(WriteDoc(u"a.kp7"_s, u"a"_s));
    ASSERT_NE(first, nullptr);
    DocOf(first)->Edit(u"geändert"_s);
    const QString b = WriteDoc(u"b.kp7"_s, u"b"_s);
    UI.Answers = {mrCancel};
    // In single mode the open document has to go before b.kp7 can come. Cancelling that question
    // abandons the opening as well, and the first item stays the active one.
    EXPECT_EQ(Handler.Open(b), nullptr);
    EXPECT_EQ(MessageTexts(), QStringList{u"Änderungen in \"a.kp7\" speichern?"_s});
    EXPECT_EQ(Names(), QStringList{u"a.kp7"_s});
    EXPECT_EQ(Handler.ActiveFileItem(), first);
    UI.Answers = {mrNo};
    TNLFileItem* second = Handler.Open(b);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Names(), QStringList{u"b.kp7"_s}) << "one document at a time";
    // The newest file comes first. Both files lie in one folder, and the path history holds that
    // folder once.
    EXPECT_EQ(Handler.FileNameHistory().Strings(), (QStringList{b, Path(u"a.kp7"_s)}));
    EXPECT_EQ(Handler.PathHistory().Strings(), QStringList{Dir()});
    // Back at zero, so each wait cursor switched on was switched off again, on the cancelled way
    // too.
    EXPECT_EQ(UI.WaitCursor, 0);
    // b.kp7 is still open, and the refused change leaves the mode as it was.
    EXPECT_THROW(Handler.SetMode(TFileHandlerMode::fhmMulti), Exception);
    EXPECT_EQ(Handler.Mode(), TFileHandlerMode::fhmSingle);
}

TEST_F(TNLFileHandlerTest, AFileAlreadyOpenIsOfferedAsACopyOrBroughtToTheFront)
{
    // Count is the number of open items for a.kp7 afterwards. Without foOnlyOneInstance the user
    // decides: No gives one item, Yes gives two. With it the question is left out, so the prepared
    // Yes is not used and one item remains.
    const struct {
        bool OnlyOne;
        TModalResult Answer;
        int Asked, Count;
    } cases[] = {{false, mrNo, 1, 1}, {false, mrYes, 1, 2}, {true, mrYes, 0, 1}};
    for (const auto& c : cases) {
        // Closing comes first, as the mode cannot be set to multi with documents of the round
        // before still open.
        Handler.CloseAll(nullptr);
        Handler.SetMode(TFileHandlerMode::fhmMulti);
        Type->SetOptions(c.OnlyOne ? DefaultOptions() + TNLFileClassOptions{O::foOnlyOneInstance} : DefaultOptions());
        const QString a = WriteDoc(u"a.kp7"_s, u"a"_s);
        TNLFileItem* first = Handler.Open(a);
        // b.kp7 becomes the active document, so the later check on the active item proves that
        // a.kp7 really came to the front.
        ASSERT_NE(Handler.Open(WriteDoc(u"b.kp7"_s, u"b"_s)), nullptr);
        UI.Messages.clear();
        UI.Answers = {c.Answer};
        // The same file under another spelling: "./a.kp7" is recognised as the open a.kp7, while
        // the question shows the path as it was passed in.
        TNLFileItem* again = Handler.Open(Dir() + u"./a.kp7"_s);
        EXPECT_EQ(int(UI.Messages.size()), c.Asked);
        if (c.Asked)
            EXPECT_EQ(UI.Messages[0].Text, u"Die Datei\r\n\""_s + Dir() + u"./a.kp7\"\r\nist bereits geöffnet.\r\nMöchten Sie eine Kopie öffnen?"_s);
        // The one added is b.kp7, which stays open throughout the round.
        EXPECT_EQ(Handler.GetCount(), 1 + c.Count);
        // A copy is an item of its own; in the other two cases Open returns the existing item.
        EXPECT_EQ(again == first, c.Count == 1);
        EXPECT_EQ(Handler.ActiveFileItem(), again);
    }
    EXPECT_EQ(Handler.FindFileItem(Path(u"A.kp7"_s)), nullptr) << "Linux names are case-sensitive";
}

TEST_F(TNLFileHandlerTest, CancelledDialogsAndQuestionsChangeNothing)
{
    // No dialog answers are prepared, so this open dialog and both save dialogs below end as
    // cancelled.
    EXPECT_EQ(Handler.Open(), nullptr);
    TNLFileItem* item = Handler.New();
    ASSERT_NE(item, nullptr);
    DocOf(item)->Edit(u"x"_s);
    EXPECT_FALSE(Handler.SaveAs(item));
    EXPECT_FALSE(Handler.Save(item)) << "a document without a file goes through Save As";
    // The second save dialog comes from Save, which has no file name to write to.
    EXPECT_EQ(UI.Dialogs, (QStringList{u"open:Datei öffnen"_s, u"save:Datei speichern"_s, u"save:Datei speichern"_s}));
    UI.Answers = {mrCancel};
    EXPECT_FALSE(Handler.Close(item));
    EXPECT_EQ(Handler.GetCount(), 1);
    EXPECT_TRUE(item->Modified());
    // A cancelled step is reported by null or false alone, never through the error event.
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(TNLFileHandlerTest, CloseAllWithSeveralChangedDocuments)
{
    // Left counts the documents still open and Saved the files that hold the changed text. Cancel
    // leaves all three and writes nothing; No to all closes them unsaved; Yes to all writes three
    // files and closes them.
    const struct {
        TCloseAllResultTyp Answer;
        bool Result;
        int Left, Saved;
    } cases[] = {{TCloseAllResultTyp::carCancel, false, 3, 0},
                 {TCloseAllResultTyp::carNoToAll, true, 0, 0},
                 {TCloseAllResultTyp::carYesToAll, true, 0, 3}};
    Handler.OnCloseAllMessage = TNLCloseAllMessageNotify(this, &TNLFileHandlerTest::CloseAllAnswer);
    for (const auto& c : cases) {
        // After the cancelled round three changed documents are still open; No to all clears them
        // away without writing.
        CloseAllResult = TCloseAllResultTyp::carNoToAll;
        Handler.CloseAll(nullptr);
        OpenDocs(3, true);
        CloseAllResult = c.Answer;
        // Reset only now, as the clearing above may have asked too. One CloseAll over three
        // changed documents must then count exactly 1.
        CloseAllAsked = 0;
        EXPECT_EQ(Handler.CloseAll(nullptr), c.Result);
        EXPECT_EQ(CloseAllAsked, 1);
        EXPECT_EQ(Handler.GetCount(), c.Left);
        int saved = 0;
        for (int i = 0; i < 3; ++i) {
            // Load creates the object through the reference, so the test owns it and deletes it
            // after looking at the text.
            TObject* loaded = nullptr;
            TNLIO::Load(Path(u"a%1.kp7"_s.arg(i)), loaded);
            // The comparison adds 1 for a file with the edited text and 0 for one that still holds
            // t0, t1 or t2.
            saved += static_cast<TSampleDoc*>(loaded)->Text == u"geändert"_s;
            delete loaded;
        }
        EXPECT_EQ(saved, c.Saved);
    }
}

TEST_F(TNLFileHandlerTest, CloseAllOthersKeepsTheExceptedDocumentAndAsksOneByOne)
{
    OpenDocs(3, true);
    TNLFileItem* keep = Handler.GetFileItem(1);
    Handler.SetActiveFileItem(keep);
    Handler.OnCloseAllMessage = TNLCloseAllMessageNotify(this, &TNLFileHandlerTest::CloseAllAnswer);
    // carAsk passes the decision on to one question for each document: two answers serve a0 and
    // a2, and a1 is skipped although it is changed too.
    CloseAllResult = TCloseAllResultTyp::carAsk;
    UI.Answers = {mrNo, mrNo};
    // True although one document is left: the excepted one does not count as a failure to close.
    EXPECT_TRUE(Handler.CloseAll(keep));
    EXPECT_EQ(MessageTexts(), (QStringList{u"Änderungen in \"a0.kp7\" speichern?"_s, u"Änderungen in \"a2.kp7\" speichern?"_s}));
    EXPECT_EQ(Names(), QStringList{u"a1.kp7"_s});
    EXPECT_EQ(Handler.ActiveFileItem(), keep);
}

TEST_F(TNLFileHandlerTest, TheActiveDocumentAfterClosing)
{
    // The active index stays where it was and is limited to the last item left. Active 2, closed 2
    // of three: two remain, the index falls to 1, which is a1. Active 1, closed 0: index 1 now
    // holds a2. Active 2, closed 0: the index falls to 1, again a2. With the only document closed
    // nothing is active.
    const struct {
        int Count, Active, Closed;
        QString After;
    } cases[] = {{1, 0, 0, u"<none>"_s}, {3, 2, 2, u"a1.kp7"_s}, {3, 1, 0, u"a2.kp7"_s}, {3, 2, 0, u"a2.kp7"_s}};
    for (const auto& c : cases) {
        Handler.CloseAll(nullptr);
        OpenDocs(c.Count);
        Handler.SetActiveIndex(c.Active);
        ASSERT_TRUE(Handler.Close(Handler.GetFileItem(c.Closed)));
        EXPECT_EQ(ActiveName(), c.After) << c.Count << " " << c.Active << " " << c.Closed;
    }
    // Two documents are still open here; -1 stands for none being active and is accepted.
    Handler.SetActiveIndex(-1);
    EXPECT_EQ(Handler.ActiveIndex(), -1);
}

TEST_F(TNLFileHandlerTest, DocumentsOfATypeWithoutCloseStayAndBlockNothingButCanExit)
{
    // Only foNew is given, so items of this type can be made but not closed, neither singly nor by
    // CloseAll.
    TNLFileClass* fixed = Handler.RegisterFileClass(u"Fest"_s, u"fest"_s, u"*.fix"_s, &TypeOf<TSampleDoc>(), nullptr,
                                                    {O::foNew});
    Handler.SetMode(TFileHandlerMode::fhmMulti);
    TNLFileItem* stays = Handler.New(fixed);
    ASSERT_NE(stays, nullptr);
    EXPECT_TRUE(Handler.CanExit()) << "only closable documents block the exit";
    ASSERT_NE(Handler.New(Type), nullptr);
    // The new document is unchanged; being open and closable is enough to hold back the exit.
    EXPECT_FALSE(Handler.CanExit());
    EXPECT_FALSE(Handler.Close(stays));
    // The closable document goes all the same; false only says that something was left.
    EXPECT_FALSE(Handler.CloseAll(nullptr)) << "the fixed document remains";
    EXPECT_EQ(Names(), QStringList{u"fest"_s});
    EXPECT_TRUE(Handler.CanExit());
    // Two types are registered, at index 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(Handler.New(2), nullptr) << "a type index outside the list";
    EXPECT_EQ(Handler.New(-1), nullptr);
    // Type names are found without regard to letter case.
    EXPECT_EQ(Handler.FindFileClass(u"FEST"_s), fixed);
}

TEST_F(TNLFileHandlerTest, SaveAsOntoAnotherExistingFileAsksAndOntoItsOwnDoesNot)
{
    TNLFileItem* item = Handler.Open(WriteDoc(u"a.kp7"_s, u"a"_s));
    ASSERT_NE(item, nullptr);
    const QString other = WriteDoc(u"b.kp7"_s, u"b"_s);
    // One answer for each SaveAs below: the document's own file, then b twice, since the first
    // attempt on it is refused.
    UI.DialogAnswers = {Path(u"a.kp7"_s), Path(u"b"_s), Path(u"b"_s)};
    ASSERT_TRUE(Handler.SaveAs(item));
    EXPECT_TRUE(UI.Messages.empty());
    UI.Answers = {mrNo};
    EXPECT_FALSE(Handler.SaveAs(item)) << "the extension is added before the question";
    ASSERT_EQ(UI.Messages.size(), 1u);
    // The dialog gave "b", but the question names b.kp7. Checked without the extension, the
    // existing file would have been missed.
    EXPECT_EQ(UI.Messages[0].Text, u"Die Datei \""_s + other + u"\" existiert bereits. Möchten Sie überschreiben?"_s);
    UI.Answers = {mrYes};
    ASSERT_TRUE(Handler.SaveAs(item));
    // The item takes the new name only with the confirmed save.
    EXPECT_EQ(item->FileName(), other);
    EXPECT_FALSE(item->Modified());
}

TEST_F(TNLFileHandlerTest, AnExampleHasNoFileSoSaveRunsSaveAsAndTheHistoriesStay)
{
    // The content is read from the example, but the item gets no file name, so a later Save cannot
    // overwrite the example.
    TNLFileItem* item = Handler.OpenExample(WriteDoc(u"beispiel.kp7"_s, u"muster"_s));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->FileName(), QString());
    EXPECT_EQ(item->GetName(), u"neue Datei"_s);
    EXPECT_EQ(TextOf(item), u"muster"_s);
    // An example does not enter the recent files; the first entry comes from the save below.
    EXPECT_EQ(Handler.FileNameHistory().Count(), 0);
    // Save is offered for an unchanged document too as long as it has no file.
    EXPECT_TRUE(Handler.GetEnabled(A::faSave));
    UI.DialogAnswers = {Path(u"eigen"_s)};
    ASSERT_TRUE(Handler.Save(item));
    EXPECT_EQ(UI.Dialogs, QStringList{u"save:Datei speichern"_s});
    EXPECT_EQ(item->FileName(), Path(u"eigen.kp7"_s));
    EXPECT_EQ(Handler.FileNameHistory().Strings(), QStringList{Path(u"eigen.kp7"_s)});
    EXPECT_EQ(Handler.GetInitialDir(), Dir()) << "the folder of the most recent file";
}

TEST_F(TNLFileHandlerTest, OutsideChangesAreAskedOnceAndDeletedFilesNotAtAll)
{
    const QString file = WriteDoc(u"a.kp7"_s, u"a"_s);
    TNLFileItem* item = Handler.Open(file);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(Handler.CheckFileChange());
    // The text changes the size of the file, so the change is noticed at once and does not depend
    // on the time stamp.
    WriteDoc(u"a.kp7"_s, u"von aussen"_s);
    UI.Answers = {mrNo};
    // False means nothing was reloaded. After No the present state of the file counts as known,
    // which is why the next call stays silent.
    EXPECT_FALSE(Handler.CheckFileChange());
    EXPECT_EQ(MessageTexts(), QStringList{u"Die Datei\r\n\""_s + file + u"\"\r\nwurde geändert. Möchten Sie neu laden?"_s});
    EXPECT_FALSE(Handler.CheckFileChange());
    EXPECT_EQ(UI.Messages.size(), 1u) << "the same change is not asked again";
    // A further change with yet another size is a new one and is asked again, even though the last
    // one was declined.
    WriteDoc(u"a.kp7"_s, u"nochmal anders"_s);
    UI.Answers = {mrYes};
    EXPECT_TRUE(Handler.CheckFileChange());
    EXPECT_EQ(TextOf(item), u"nochmal anders"_s);
    QFile::remove(file);
    // Two calls, so that a question merely put off to the next check would show as well.
    EXPECT_FALSE(Handler.CheckFileChange());
    EXPECT_FALSE(Handler.CheckFileChange());
    EXPECT_EQ(UI.Messages.size(), 2u) << "a deleted file is not offered for reloading";
    Handler.AllowFileChangeCheck = false;
    // The file is back with other content, but with the check switched off nothing is asked.
    WriteDoc(u"a.kp7"_s, u"wieder da"_s);
    EXPECT_FALSE(Handler.CheckFileChange());
    EXPECT_EQ(UI.Messages.size(), 2u);
}

TEST_F(TNLFileHandlerTest, FailuresAreLoggedAndReportedWithTheirTexts)
{
    // The extension fits the registered type, so Open gets as far as reading and fails there, on
    // content that is no object stream.
    QFile bad(Path(u"kaputt.kp7"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("kein Objektstrom");
    bad.close();
    TNLFileItem* before = Handler.New();
    EXPECT_EQ(Handler.Open(bad.fileName()), nullptr);
    ASSERT_EQ(ErrorLog.Count(), 1);
    // The log line wraps the message of the load failure in brackets behind the file name; the
    // error event gets title and message apart, which the fixture joins with " | ".
    EXPECT_TRUE(LogTexts()[0].startsWith(u"Fehler beim Öffnen der Datei \""_s + bad.fileName()
                                         + u"\" (Die Datei \"kaputt.kp7\" kann nicht geladen werden.\r\n\r\n"_s));
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].startsWith(u"Fehler beim Öffnen der Datei | Die Datei \"kaputt.kp7\""_s)) << Errors[0].toStdString();
    EXPECT_EQ(Handler.GetCount(), 0) << "single mode closed the unchanged document first";
    // No mask fits .txt, so Open ends before any load is tried, and nothing is logged or reported.
    EXPECT_EQ(Handler.Open(Path(u"fremd.txt"_s)), nullptr) << "no type: silently nothing";
    EXPECT_EQ(Errors.size(), 1);

    Handler.SetMode(TFileHandlerMode::fhmMulti);
    // This document has to survive the failed New: the count stays 1, so the half-made item is not
    // kept.
    before = Handler.New();
    struct Failing {
        void Init(TObject*) { throw Exception(u"kein Start"_s); }
    } failing;
    Type->OnInitObject = TNLObjectNotifyEvent(&failing, &Failing::Init);
    EXPECT_EQ(Handler.New(), nullptr);
    EXPECT_EQ(LogTexts().last(), u"Fehler beim Erstellen der Datei \"Sample\" (kein Start)"_s);
    EXPECT_EQ(Errors.last(), u"Fehler beim Erstellen der Datei | kein Start"_s);
    EXPECT_EQ(Handler.GetCount(), 1);
    // The event refers to the local object above and would make every later New fail, so it is
    // taken off again.
    Type->OnInitObject = nullptr;

    TNLFileItem* item = Handler.Open(WriteDoc(u"a.kp7"_s, u"a"_s));
    ASSERT_NE(item, nullptr);
    // Without write permission on the folder no new file can be created in it. The result is kept
    // in a variable and the permission given back before anything is checked, so a failed check
    // cannot leave a locked folder behind.
    QFile::setPermissions(Dir(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = Handler.Save(item);
    QFile::setPermissions(Dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root may write in spite of the permissions, so the failure can be expected of other users
    // only.
    if (::geteuid() != 0) {
        EXPECT_FALSE(saved);
        EXPECT_TRUE(LogTexts().last().startsWith(u"Fehler beim Speichern der Datei \""_s + item->FileName() + u"\" ("_s));
        EXPECT_TRUE(Errors.last().startsWith(u"Fehler beim Speichern der Datei | "_s));
        EXPECT_FALSE(item->ErrorMsg().isEmpty());
    }
    EXPECT_EQ(Handler.ActiveFileItem(), item);
    EXPECT_NE(before, nullptr);
}

TEST_F(TNLFileHandlerTest, WithoutEventsErrorsAndQuestionsGoToTheUserInterface)
{
    // Without the event, title and text go to the user interface as one message of two lines.
    Handler.OnErrorMessage = nullptr;
    Handler.ErrorMessage(&Handler, u"Fehler"_s, u"Inhalt"_s);
    ASSERT_EQ(UI.Messages.size(), 1u);
    EXPECT_EQ(UI.Messages[0].Text, u"Fehler\r\nInhalt"_s);
    EXPECT_EQ(UI.Messages[0].Type, TMsgDlgType::mtError);
    UI.Answers = {mrYesToAll};
    EXPECT_EQ(Handler.CloseAllMessage(nullptr), TCloseAllResultTyp::carYesToAll);
    EXPECT_EQ(UI.Messages[1].Text, u"Einige Dokumente wurden verändert. Möchten Sie diese speichern?"_s);
    // Plain Yes does not mean saving everything: it becomes carAsk, so the documents are then
    // asked about one by one. Only mrYesToAll saves all without further questions.
    UI.Answers = {mrYes};
    EXPECT_EQ(Handler.CloseAllMessage(nullptr), TCloseAllResultTyp::carAsk);
}

TEST_F(TNLFileHandlerTest, NewOfASingleDocumentTypeReturnsTheOpenOneAsItIs)
{
    Handler.SetMode(TFileHandlerMode::fhmMulti);
    // foOnlyOneClass allows one open document of the type, even in multi mode.
    Type->SetOptions(DefaultOptions() + TNLFileClassOptions{O::foOnlyOneClass});
    Type->OnInitObject = TNLObjectNotifyEvent(this, &TNLFileHandlerTest::Init);
    TNLFileItem* first = Handler.New();
    ASSERT_NE(first, nullptr);
    DocOf(first)->Edit(u"Arbeit"_s);
    // The open item comes back untouched: neither the init event nor the document's own setup runs
    // a second time, so the edited text stays.
    EXPECT_EQ(Handler.New(), first);
    EXPECT_EQ(Inits, 1);
    EXPECT_EQ(DocOf(first)->Setups, 1);
    EXPECT_EQ(TextOf(first), u"Arbeit"_s);
    EXPECT_EQ(Handler.GetCount(), 1);
}

TEST_F(TNLFileHandlerTest, VisibleAndEnabledFileCommands)
{
    // Builds two characters for each command in the order of the enumeration, V for visible and E
    // for enabled, with a dash where it is not. "V-" is a command shown greyed out.
    const auto states = [&] {
        QString s;
        for (int a = 0; a <= int(A::faCloseOther); ++a)
            s += QString(Handler.GetVisible(A(a)) ? u'V' : u'-') + QString(Handler.GetEnabled(A(a)) ? u'E' : u'-');
        return s;
    };
    //              New NewL Open Resc Save SvAs SvAl Clos ClAl ClOt
    EXPECT_EQ(states(), u"VE--VEV-V-V-V-V-V-V-"_s);
    Handler.SetMode(TFileHandlerMode::fhmMulti);
    TNLFileItem* a = Handler.Open(WriteDoc(u"a.kp7"_s, u"a"_s));
    ASSERT_NE(a, nullptr);
    // One unchanged document with a file: Save and Save all have nothing to write, Save as and
    // Close are possible, and Close all and Close others stay off with a single document.
    EXPECT_EQ(states(), u"VE--VEVEV-VEV-VEV-V-"_s);
    DocOf(a)->Edit(u"x"_s);
    ASSERT_NE(Handler.New(), nullptr);
    // Now a changed document and a new one without a file are open, so both saves are on, and with
    // two documents Close all and Close others are as well.
    EXPECT_EQ(states(), u"VE--VEVEVEVEVEVEVEVE"_s);
    Handler.RegisterFileClass(u"Zweit"_s, u"z"_s, u"*.z"_s, &TypeOf<TSampleDoc>(), nullptr, {O::foNew});
    // With a second type that can be created, the plain New command disappears and the one in the
    // next column takes its place.
    EXPECT_EQ(states().left(4), u"--VE"_s);
}

TEST_F(TNLFileHandlerTest, DroppedFilesOpenInTheirOrder)
{
    Handler.SetMode(TFileHandlerMode::fhmMulti);
    // c.txt is never written and fits no type; it is passed over without stopping the others.
    Handler.DropFilesDrop({WriteDoc(u"b.kp7"_s, u"b"_s), WriteDoc(u"a.kp7"_s, u"a"_s), Path(u"c.txt"_s)});
    EXPECT_EQ(Names(), (QStringList{u"b.kp7"_s, u"a.kp7"_s}));
    // Each opening activates its document, so the last one opened is in front.
    EXPECT_EQ(ActiveName(), u"a.kp7"_s);
    // An item can be looked up by its data object; the comparison is by item, not by name.
    EXPECT_EQ(Handler.FindFileItem(Handler.GetFileItem(0)->Data()), Handler.GetFileItem(0));
    EXPECT_EQ(Handler.IndexOfData(Handler.GetFileItem(1)->Data()), 1);
    EXPECT_EQ(Handler.IndexOfData(nullptr), -1);
}

} // namespace
