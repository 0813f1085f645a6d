/*
 * These tests cover a single document and its type: names and filters, loading, the safety copy,
 * undo and redo, changes from outside, write access and the way a save replaces a file. An edit
 * runs inside a BeginUpdate/EndUpdate bracket; its end records an undo state and, with crash
 * protection on, writes the safety copy beside the file. Undo, redo and Load put a new data object
 * in place of the old one, so a pointer from DocOf must be fetched again after each of them. Files
 * are checked on disk, past the item, wherever the result lies there.
 */
#include "FileTestSupport.h"

#include "nlib/app/TNLStreamHistory.h"
#include "nlib/core/ENLIOException.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <cstdlib>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace apptest;

namespace {

using O = TNLFileClassOption;

class TNLFileItemTest : public FileHandlerTest {
protected:
    // Adds crash protection to the default options; called before the document is created or
    // opened.
    void Protect() { Type->SetOptions(DefaultOptions() + TNLFileClassOptions{O::foCrashProtection}); }
    // A file that cannot be opened gives "<missing>", so it cannot be mistaken for an empty one
    // when contents are compared.
    QByteArray Bytes(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
public:
    /// Counts the writes of the safety copy and lets the default write them.
    void CountSafetyWrites(QString&, TObject*, bool crash, bool& done)
    {
        // The event is called with crash set for a safety copy; a call without it passes
        // uncounted.
        if (crash)
            ++SafetyWrites;
        done = false;
    }
    int SafetyWrites = 0;
};

TEST_F(TNLFileItemTest, TypeNamesFiltersAndSafetyNames)
{
    Type->SetName(u"KORplan7"_s);
    EXPECT_EQ(Type->FilterText(), u"KORplan7 (*.kp7)|*.kp7"_s);
    // An entry with the masks of all types comes first, then one entry for each type, and the
    // string ends with a separator.
    EXPECT_EQ(Handler.GetFilterString(O::foOpen), u"Alle unterstützten Formate|*.kp7|KORplan7 (*.kp7)|*.kp7|"_s);
    // Adding the extension is strict about case, unlike the mask check below: "Anlage.KP7" does
    // not end in ".kp7" and becomes "Anlage.KP7.kp7".
    const struct {
        QString In, Out;
    } extensions[] = {{u"Anlage"_s, u"Anlage.kp7"_s}, {u"Anlage.kp7"_s, u"Anlage.kp7"_s}, {u"Anlage.KP7"_s, u"Anlage.KP7.kp7"_s}};
    for (const auto& c : extensions) {
        // SetExtension changes its argument in place, so it works on a copy.
        QString name = c.In;
        Type->SetExtension(name);
        EXPECT_EQ(name, c.Out);
    }
    EXPECT_TRUE(Type->Validate(u"/x/ANLAGE.KP7"_s)) << "masks ignore letter case";
    EXPECT_FALSE(Type->Validate(u"/x/Anlage.kp8"_s));
    EXPECT_EQ(Handler.FileClassList().GetFileClassByFilename(u"a.kp8"_s), nullptr);
    // The marker goes between the dot and the extension. The copy thus lies in the same folder and
    // ends in "~safe~kp7", which is another extension than the document's own.
    EXPECT_EQ(TNLFileItem::GetSafetyFileName(u"/p/Anlage.kp7"_s), u"/p/Anlage.~safe~kp7"_s);
    EXPECT_EQ(TNLFileItem::GetSafetyFileName(u"/p/Anlage"_s), u"/p/Anlage.~safe~"_s);
    // Each option is one bit: the four basic ones fill the lowest places, 1 + 2 + 4 + 8 = 15, and
    // crash protection is the single bit 64.
    EXPECT_EQ(uint64_t(TNLFileClassOptions{O::foNew, O::foOpen, O::foSave, O::foClose}.Bits()), 15u);
    EXPECT_EQ(TNLFileClassOptions{O::foCrashProtection}.Bits(), 64u);
    EXPECT_EQ(TNLFileClass().Options().Bits(), 15u) << "a new type starts with New, Open, Save and Close";
}

TEST_F(TNLFileItemTest, WithoutTypesTheFilterIsEmptyAndNewGivesNone)
{
    TNLFileHandler empty;
    EXPECT_EQ(empty.GetFilterString(O::foOpen), QString());
    EXPECT_EQ(empty.New(), nullptr);
    // SetOptions has to update the lists of the handler the type belongs to; this temporary type
    // belongs to none.
    EXPECT_THROW(TNLFileClass().SetOptions({}), EAssertionFailed) << "a type outside a handler has no lists";
}

TEST_F(TNLFileItemTest, AFailedLoadKeepsTheOldDataNameAndState)
{
    TNLFileItem* item = Handler.Open(WriteDoc(u"a.kp7"_s, u"alt"_s));
    ASSERT_NE(item, nullptr);
    // Kept to compare addresses later: the same object must still be there, not an equal one.
    TObject* data = item->Data();
    // Set by hand, so that a failed load which reset the flag would be noticed.
    item->SetModified(true);
    const QString missing = Path(u"fehlt.kp7"_s);
    try {
        item->Load(missing);
        FAIL() << "a missing file fails";
    } catch (const Exception& e) {
        const QString expected = u"Die Datei \"fehlt.kp7\" kann nicht geladen werden.\r\n\r\nFile not found \""_s + missing + u"\""_s;
        // The item keeps the same text that the exception carries, made of its own sentence and
        // the cause below it.
        EXPECT_EQ(item->ErrorMsg(), expected);
        EXPECT_EQ(e.Message(), expected);
    }
    EXPECT_EQ(item->Data(), data);
    EXPECT_EQ(item->FileName(), Path(u"a.kp7"_s));
    EXPECT_TRUE(item->Modified());
    // This failure comes later than the one before: the file exists and can be opened, but its
    // content cannot be read as an object.
    QFile bad(Path(u"kaputt.kp7"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("kein Objektstrom");
    bad.close();
    EXPECT_THROW(item->Load(bad.fileName()), Exception);
    EXPECT_EQ(TextOf(item), u"alt"_s);
}

TEST_F(TNLFileItemTest, ASafetyCopyIsOfferedAndTheAnswerDecidesTheSource)
{
    Protect();
    // Yes takes the text of the safety copy and marks the document changed; No takes the file
    // itself, unchanged; Abort opens nothing.
    const struct {
        TModalResult Answer;
        QString Text;
        bool Opened, Modified;
    } cases[] = {{mrYes, u"gesichert"_s, true, true}, {mrNo, u"platte"_s, true, false}, {mrAbort, u"<none>"_s, false, false}};
    for (const auto& c : cases) {
        const QString file = WriteDoc(u"a.kp7"_s, u"platte"_s);
        // A safety copy lying beside the file is what an unfinished run leaves behind, and it
        // triggers the question on opening.
        WriteDoc(u"a.~safe~kp7"_s, u"gesichert"_s);
        UI.Messages.clear();
        // The second answer is for closing: a recovered document counts as changed and asks about
        // saving, and No lets the round end. After a plain open it stays unused and is cleared
        // below.
        UI.Answers = {c.Answer, mrNo};
        TNLFileItem* item = Handler.Open(file);
        ASSERT_EQ(UI.Messages.size(), 1u);
        EXPECT_EQ(UI.Messages[0].Text, u"Das Programm wurde möglicherweise nicht korrekt beendet. Änderungen könnten dadurch verloren gegangen sein."_s);
        EXPECT_EQ(UI.Messages[0].Type, TMsgDlgType::mtWarning);
        EXPECT_EQ(UI.Messages[0].Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort}));
        EXPECT_EQ(item != nullptr, c.Opened);
        EXPECT_EQ(TextOf(item), c.Text);
        if (!item)
            continue;
        EXPECT_EQ(item->FileName(), file) << "named after its own file, never the copy";
        EXPECT_EQ(item->Modified(), c.Modified) << "recovered work is not on disk yet";
        ASSERT_TRUE(Handler.CloseAll(nullptr));
        UI.Answers.clear();
    }
    // Errors is not emptied between rounds: over all three only the aborted opening was reported.
    EXPECT_EQ(Errors.size(), 1);
}

TEST_F(TNLFileItemTest, ClosingARecoveredDocumentAsksBeforeTheSafetyCopyGoes)
{
    Protect();
    const QString file = WriteDoc(u"a.kp7"_s, u"platte"_s);
    WriteDoc(u"a.~safe~kp7"_s, u"gesichert"_s);
    // Yes recovers the copy on opening, Cancel then stops the closing.
    UI.Answers = {mrYes, mrCancel};
    TNLFileItem* item = Handler.Open(file);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(Handler.Close(item));
    EXPECT_EQ(UI.Messages.back().Text, u"Änderungen in \"a.kp7\" speichern?"_s);
    // The recovered work exists nowhere else on disk, so the copy may go only once the document is
    // really closed.
    EXPECT_TRUE(QFileInfo::exists(Path(u"a.~safe~kp7"_s)));
}

TEST_F(TNLFileItemTest, NestedBracketsRecordOneStateAndWriteTheSafetyCopyTwice)
{
    Protect();
    // The counter sits in the save event and leaves the writing to the type, so the files are
    // still made as usual.
    Type->OnSaveObjectToFile = TNLSaveObjectToFileEvent(this, &TNLFileItemTest::CountSafetyWrites);
    TNLFileItem* item = Handler.Open(WriteDoc(u"a.kp7"_s, u"eins"_s));
    ASSERT_NE(item, nullptr);
    TSampleDoc* doc = DocOf(item);
    // The note belongs to the document, and its own bracket counts in the item along with the
    // document's.
    auto* note = static_cast<TSampleNote*>(doc->Add());
    EXPECT_FALSE(item->Modified()) << "a change outside a bracket does not count";
    doc->BeginUpdate();
    note->BeginUpdate();
    EXPECT_EQ(item->HistoryUpdateCount(), 2);
    note->Text = u"innen"_s;
    // The inner end already writes a safety copy, the first of two; the outer end writes the
    // second, with both changes in it.
    note->EndUpdate();
    EXPECT_EQ(SafetyWrites, 1);
    EXPECT_TRUE(item->Modified());
    doc->Text = u"zwei"_s;
    doc->EndUpdate();
    EXPECT_EQ(SafetyWrites, 2);
    EXPECT_EQ(item->HistoryUpdateCount(), 0);
    EXPECT_TRUE(item->CanUndo()) << "the state as loaded was recorded: the first bracket can be undone";
    doc->Edit(u"drei"_s);
    ASSERT_TRUE(item->CanUndo());
    // Undo replaces the data object, so doc and note must not be used from here on.
    item->Undo();
    EXPECT_EQ(TextOf(item), u"zwei"_s) << "the first undo step returns to the end of the first bracket";
    // The note was added before the first bracket ended, so the state returned to contains it.
    EXPECT_EQ(DocOf(item)->GetCount(), 1);
    EXPECT_TRUE(item->CanRedo());
    item->Redo();
    EXPECT_EQ(TextOf(item), u"drei"_s);
    DocOf(item)->Edit(u"vier"_s);
    // Two writes from the nested brackets, one from "drei" and one from "vier" make four: undo and
    // redo write no safety copy themselves. An object that was not connected after the redo would
    // have left the count at 3.
    EXPECT_EQ(SafetyWrites, 4) << "the new object is connected";
    TObject* loaded = nullptr;
    TNLIO::Load(Path(u"a.~safe~kp7"_s), loaded);
    EXPECT_EQ(static_cast<TSampleDoc*>(loaded)->Text, u"vier"_s);
    delete loaded;
}

TEST_F(TNLFileItemTest, WithoutEventsTheSafetyCopyAndTheUndoStateShareOneWrite)
{
    Protect();
    // The same nesting as before but with no save event on the type, the case in which the type
    // writes by itself.
    TNLFileItem* item = Handler.Open(WriteDoc(u"a.kp7"_s, u"eins"_s));
    ASSERT_NE(item, nullptr);
    TSampleDoc* doc = DocOf(item);
    auto* note = static_cast<TSampleNote*>(doc->Add());
    doc->BeginUpdate();
    note->BeginUpdate();
    note->Text = u"innen"_s;
    note->EndUpdate();
    EXPECT_EQ(item->HistoryUpdateCount(), 1) << "an inner end records no state";
    doc->Text = u"zwei"_s;
    doc->EndUpdate();
    // Zero again after the outer end, so the pairs of begin and end balance.
    EXPECT_EQ(item->HistoryUpdateCount(), 0);
    EXPECT_TRUE(item->CanUndo()) << "back to the state as loaded";
    doc->Edit(u"drei"_s);
    // Read back from disk, the copy has to be a whole document with the latest text, although it
    // shares its write with the undo state.
    TObject* loaded = nullptr;
    TNLIO::Load(Path(u"a.~safe~kp7"_s), loaded);
    EXPECT_EQ(static_cast<TSampleDoc*>(loaded)->Text, u"drei"_s);
    delete loaded;
    ASSERT_TRUE(item->CanUndo());
    // The undo state from that shared write must be complete as well: text and note both return.
    item->Undo();
    EXPECT_EQ(TextOf(item), u"zwei"_s);
    EXPECT_EQ(DocOf(item)->GetCount(), 1);
}

TEST_F(TNLFileItemTest, EveryUndoStateIsTheDocumentAsWrittenAndRestoresToTheSameBytes)
{
    // The recorded state is the writer's own output, not a copy of it: what the type writes for
    // the document at the end of a bracket is what undo and redo read back, byte for byte.
    const auto written = [this](TObject* data) {
        // Writes the document into memory through the type, the same way the item's states are
        // made, so that the bytes can be compared directly.
        QBuffer memory;
        memory.open(QIODevice::ReadWrite);
        Type->SaveObject(&memory, data, false);
        return memory.data();
    };
    TNLFileItem* item = Handler.Open(WriteDoc(u"a.kp7"_s, u"eins"_s));
    ASSERT_NE(item, nullptr);
    QList<QByteArray> states;
    for (const QString& text : {u"zwei"_s, u"drei"_s, u"vier"_s}) {
        DocOf(item)->BeginUpdate();
        // The note gets no bracket of its own; the document's bracket covers both changes, so each
        // round makes exactly one state. It also adds one note a round, which gives 1, 2 and 3
        // notes.
        static_cast<TSampleNote*>(DocOf(item)->Add())->Text = text + u" innen"_s;
        DocOf(item)->Text = text;
        DocOf(item)->EndUpdate();
        // Index 0 holds "zwei", 1 "drei" and 2 "vier"; the steps below refer to these.
        states.append(written(item->Data()));
    }
    struct Step {
        bool Undo;
        int State;
        QString Text;
        int Notes;
    };
    // The walk starts at state 2, goes back over 1 to 0 and forward again over 1 to 2. Each middle
    // state is thus reached once by undo and once by redo.
    const Step steps[] = {{true, 1, u"drei"_s, 2}, {true, 0, u"zwei"_s, 1}, {false, 1, u"drei"_s, 2}, {false, 2, u"vier"_s, 3}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Text.toStdString());
        step.Undo ? item->Undo() : item->Redo();
        EXPECT_EQ(TextOf(item), step.Text);
        EXPECT_EQ(DocOf(item)->GetCount(), step.Notes);
        // Equal bytes also cover parts that the checks on text and note count do not look at.
        EXPECT_EQ(written(item->Data()), states[step.State]) << "the restored document writes the recorded bytes";
    }
    // The last redo reached the newest state.
    EXPECT_FALSE(item->CanRedo());
}

TEST_F(TNLFileItemTest, TheMemoryOfADroppedStateServesALaterOneButNotWhileItIsStillRead)
{
    // A state of megabytes the history drops is written over by a later state, whose pages are
    // then already there; a state somebody still reads is left alone. Two live blocks of more
    // than a megabyte each cannot begin less than a megabyte apart: nearer means the same one.
    Handler.MaxUndoCount = 1;
    TNLFileItem* item = Handler.Open(WriteDoc(u"a.kp7"_s, u"eins"_s));
    ASSERT_NE(item, nullptr);
    const auto edit = [&](char16_t c) {
        DocOf(item)->BeginUpdate();
        // 600000 characters of two bytes are 1,200,000 bytes, more than the 1,048,576 that near
        // allows as distance.
        DocOf(item)->Text = QString(600000, QChar(c));
        DocOf(item)->EndUpdate();
        // The address of the state itself, taken without copying it: a copy would share the block
        // and keep it in use.
        const QByteArray* state = item->History().NextUndo();
        return state ? state->constData() : nullptr;
    };
    // Two addresses count as one block when they are less than a megabyte apart, so a state may
    // begin a little further on in reused memory. A null pointer is near to nothing.
    const auto near = [](const char* a, const char* b) { return a && b && std::abs(a - b) < (1 << 20); };
    std::vector<const char*> undo;
    for (char16_t c : {u'a', u'b', u'c', u'd', u'e'})
        undo.push_back(edit(c));
    // The undo state after edit k was written at edit k - 1; the one it drops at edit k + 1
    // serves the write of edit k + 2.
    EXPECT_TRUE(near(undo[4], undo[1]) || near(undo[4], undo[2])) << "a dropped state's memory is used again";
    for (size_t k = 1; k < undo.size(); ++k)
        EXPECT_FALSE(near(undo[k], undo[k - 1])) << "the state before is still held";

    // This copy shares its bytes with the history, as Qt containers do, and so stands for a reader
    // still using the state.
    const QByteArray held = *item->History().NextUndo();
    // Built from pointer and length, which makes a separate copy of the bytes to compare against
    // later.
    const QByteArray copy(held.constData(), held.size());
    // Four edits with a limit of one undo state: the held one is dropped from the history on the
    // way and would be up for reuse if nobody read it.
    for (char16_t c : {u'f', u'g', u'h', u'i'}) {
        const char* written = edit(c);
        EXPECT_FALSE(near(written, held.constData())) << "a state still read is not written over";
    }
    EXPECT_EQ(held, copy);
    item->Undo();
    // After "i" the single undo step leads to "h", so the reuse did not spoil the history.
    EXPECT_EQ(TextOf(item), QString(600000, u'h'));
}

TEST_F(TNLFileItemTest, NoSafetyCopyBeforeTheFirstSaveAndNoneAfterClosing)
{
    Protect();
    TNLFileItem* item = Handler.New();
    ASSERT_NE(item, nullptr);
    for (int i = 0; i < 3; ++i)
        DocOf(item)->Edit(u"neu"_s);
    // A file name alone is not enough: as long as the document was never stored under it, an edit
    // makes no safety copy, and the folder stays empty.
    item->SetFileName(Path(u"noch-nicht.kp7"_s));
    DocOf(item)->Edit(u"neu"_s);
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList());
    UI.DialogAnswers = {Path(u"erst"_s)};
    // Save still asks for a name here, although one is set, because the document has not been
    // saved before; the dialog's name wins.
    ASSERT_TRUE(Handler.Save(item));
    EXPECT_EQ(item->FileName(), Path(u"erst.kp7"_s));
    DocOf(item)->Edit(u"danach"_s);
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), (QStringList{u"erst.kp7"_s, u"erst.~safe~kp7"_s}));
    UI.DialogAnswers = {Path(u"zweit.kp7"_s)};
    // Only the safety copy of erst.kp7 is removed; the document saved under that name stays.
    ASSERT_TRUE(Handler.SaveAs(item));
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), (QStringList{u"erst.kp7"_s, u"zweit.kp7"_s}))
        << "the copy of the former name goes with the name";
    DocOf(item)->Edit(u"noch mal"_s);
    ASSERT_TRUE(QFileInfo::exists(Path(u"zweit.~safe~kp7"_s)));
    // The change is discarded on purpose, so nothing is left that the copy would have to protect.
    UI.Answers = {mrNo};
    ASSERT_TRUE(Handler.Close(item));
    EXPECT_FALSE(QFileInfo::exists(Path(u"zweit.~safe~kp7"_s)));
}

// A document just made or opened can take back its first change: the state as made or loaded
// is the first undo state.
TEST_F(TNLFileItemTest, TheFirstChangeOfANewOrOpenedDocumentCanBeUndone)
{
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        TNLFileItem* item = opened ? Handler.Open(WriteDoc(u"a.kp7"_s, u"eins"_s)) : Handler.New();
        ASSERT_NE(item, nullptr);
        // The starting text differs between a new and an opened document, so it is read instead of
        // being written into the test.
        const QString before = TextOf(item);
        EXPECT_FALSE(item->CanUndo());
        DocOf(item)->Edit(u"zwei"_s);
        ASSERT_TRUE(item->CanUndo());
        item->Undo();
        EXPECT_EQ(TextOf(item), before);
        // The state before the first change is the bottom of the history; there is nothing further
        // back.
        EXPECT_FALSE(item->CanUndo());
        ASSERT_TRUE(item->CanRedo());
        item->Redo();
        EXPECT_EQ(TextOf(item), u"zwei"_s);
        // The redone change counts as unsaved, so closing asks before the next round can start.
        UI.Answers = {mrNo};
        ASSERT_TRUE(Handler.Close(item));
    }
}

TEST_F(TNLFileItemTest, AStateThatFailsToReadLeavesDataAndUndoState)
{
    TNLFileItem* item = Handler.New();
    ASSERT_NE(item, nullptr);
    DocOf(item)->Edit(u"eins"_s);
    // The second edit makes "eins" the state that Undo has to read, which is checked at the end.
    DocOf(item)->Edit(u"zwei"_s);
    TObject* data = item->Data();
    struct Failing {
        void Load(QIODevice*, TObject*&, bool) { throw ENLIOException(u"kaputt"_s); }
    } failing;
    Type->OnLoadObjectFromStream = TNLLoadObjectFromStreamEvent(&failing, &Failing::Load);
    EXPECT_THROW(item->Undo(), ENLIOException);
    // The same object is still in place: the state is read completely before the data is
    // exchanged.
    EXPECT_EQ(item->Data(), data);
    // The position in the history has not moved either, so the same undo can be tried again and
    // succeeds once reading works.
    EXPECT_TRUE(item->CanUndo());
    EXPECT_FALSE(item->CanRedo());
    Type->OnLoadObjectFromStream = nullptr;
    item->Undo();
    EXPECT_EQ(TextOf(item), u"eins"_s);
}

/// Records, at the announcement of new data, whether the old object still lived.
struct DataWatcher {
    void Changed(TNLCustomObject* sender, TNLChangeMode mode, int32_t, const QString& name)
    {
        // Both halves matter: the item must already show the new object, and the name of the old
        // one must still be readable. Were it freed before the announcement, this would read
        // released memory.
        if (mode == TNLChangeMode::cmValue && name == u"Data"_s)
            Announced.append(static_cast<TNLFileItem*>(sender)->Data() != Old && Old->GetName() == u"alt"_s);
    }
    // Not owned; it is set again before each step, since each step replaces the object.
    TNLCustomObject* Old = nullptr;
    // One entry for each announcement, so a list of exactly one true also rules out a second
    // announcement.
    QList<bool> Announced;
};

TEST_F(TNLFileItemTest, NewDataIsAnnouncedBeforeTheOldObjectIsFreed)
{
    TNLFileItem* item = Handler.Open(WriteDoc(u"a.kp7"_s, u"x"_s));
    ASSERT_NE(item, nullptr);
    DocOf(item)->Edit(u"eins"_s);
    DocOf(item)->Edit(u"zwei"_s);
    DataWatcher watcher;
    // The slot points to the local watcher while the item lives on in the handler, so it is
    // disconnected at the end of the test.
    auto* slot = item->ChangeSignal().Connect(&watcher, &DataWatcher::Changed);
    const auto prepare = [&] {
        watcher.Old = DocOf(item);
        watcher.Old->SetName(u"alt"_s);
        // Emptied last, so that nothing announced during the preparation is counted.
        watcher.Announced.clear();
    };
    prepare();
    item->Undo();
    EXPECT_EQ(watcher.Announced, QList<bool>{true}) << "undo";
    prepare();
    item->Redo();
    EXPECT_EQ(watcher.Announced, QList<bool>{true}) << "redo";
    prepare();
    // Loading its own file again is enough: the object is replaced although the file is the same.
    item->Load(item->FileName());
    EXPECT_EQ(watcher.Announced, QList<bool>{true}) << "load";
    item->ChangeSignal().Disconnect(slot);
}

TEST_F(TNLFileItemTest, OutsideChangesCountBySizeAndByMoreThanFiveSeconds)
{
    const QString file = WriteDoc(u"a.kp7"_s, u"abc"_s);
    TNLFileItem* item = Handler.Open(file);
    ASSERT_NE(item, nullptr);
    EXPECT_GT(item->LastChange(), 0);
    EXPECT_EQ(item->Size(), QFileInfo(file).size());
    // The time as the item saw it when opening; every later time is set relative to it, so the
    // test needs no waiting.
    const QDateTime stored = QFileInfo(file).lastModified();
    const auto touch = [&](int seconds) {
        // Opened for reading and writing, the file is not cut, so only its time changes and the
        // size stays.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stored.addSecs(seconds), QFileDevice::FileModificationTime));
    };
    touch(4);
    EXPECT_FALSE(item->IsFileChanged()) << "rewritten within 5 seconds with the same size";
    touch(6);
    EXPECT_TRUE(item->IsFileChanged());
    touch(0);
    EXPECT_FALSE(item->IsFileChanged());
    WriteDoc(u"a.kp7"_s, u"abcd"_s);
    // Puts the original time back after the rewrite, so that the size alone can reveal the change.
    touch(0);
    EXPECT_TRUE(item->IsFileChanged()) << "one byte more";
    Type->SetOptions(DefaultOptions() - TNLFileClassOptions{O::foOpen});
    EXPECT_FALSE(item->IsFileChanged()) << "only types that open files watch them";
}

TEST_F(TNLFileItemTest, ReadOnlyWithoutSaveOptionOrWhileAnotherHolderHasTheFile)
{
    const QString file = WriteDoc(u"a.kp7"_s, u"x"_s);
    TNLFileItem* item = Handler.Open(file);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->ReadOnly());
    {
        // The stream keeps hold of the file until the end of this block, and the item then sees it
        // as not writable.
        auto held = OpenFileStream(file, false, false);
        EXPECT_FALSE(item->GetIsWritable()) << "held by another open stream";
        EXPECT_TRUE(item->ReadOnly());
    }
    // Write access is tested anew on each call and not remembered, so it returns as soon as the
    // stream is closed.
    EXPECT_TRUE(item->GetIsWritable());
    QFile::setPermissions(file, QFile::ReadOwner);
    // Root can write despite the missing permission, so this is checked for other users only.
    if (::geteuid() != 0)
        EXPECT_TRUE(item->ReadOnly()) << "without write permission";
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    Type->SetOptions(DefaultOptions() - TNLFileClassOptions{O::foSave});
    EXPECT_TRUE(item->ReadOnly());
    EXPECT_FALSE(item->AllowSave());
    // The type no longer allows saving, so Save gives up with false although the file itself could
    // be written.
    EXPECT_FALSE(Handler.Save(item));
}

TEST_F(TNLFileItemTest, ASaveReplacesTheFileWholeAndKeepsItsPermissions)
{
    // Much longer than the text saved later, so that writing over the old content in place would
    // leave a rest behind.
    const QString file = WriteDoc(u"a.kp7"_s, QString(5000, u'x'));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    TNLFileItem* item = Handler.Open(file);
    ASSERT_NE(item, nullptr);
    DocOf(item)->Edit(u"kurz"_s);
    ASSERT_TRUE(Handler.Save(item));
    // The mask 0xF0FF leaves out the bits Qt reports for the current user, which repeat the
    // owner's or group's rights depending on who runs the test.
    EXPECT_EQ(QFile::permissions(file) & QFile::Permissions(0xF0FF), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    TObject* loaded = nullptr;
    TNLIO::Load(file, loaded);
    EXPECT_EQ(static_cast<TSampleDoc*>(loaded)->Text, u"kurz"_s) << "no tail of the longer old content";
    delete loaded;
    // No temporary file of the save is left beside the document.
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{u"a.kp7"_s});
}

TEST_F(TNLFileItemTest, ASaveKilledMidwayLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const QString file = WriteDoc(u"a.kp7"_s, u"alt"_s);
    const QByteArray before = Bytes(file);
    // Made before the fork, so the child has nothing to do but the write under test.
    TSampleDoc big;
    big.Text = QString(200000, u'y');
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The file size limit kills the writer in the middle of the new content, as a crash
        // or a full disk would stop it.
        ::signal(SIGXFSZ, SIG_DFL);
        // 64 KiB are 65,536 bytes, while the text alone has 200,000 characters; the write is
        // therefore sure to pass the limit before it is complete.
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // SaveObject takes the name by reference and may change it, so it gets a copy.
        QString name = file;
        // Both ways out use _exit, which ends the child without running the test program's cleanup
        // a second time. Code 3 means the save threw, 0 that it finished; either one fails the
        // check for a signal in the parent.
        try {
            Type->SaveObject(name, &big, false);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Without this check a child that never reached the limit would let the test pass for the
    // wrong reason.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    // The old content is still there byte for byte, so the new content was not being written into
    // the document's own file.
    EXPECT_EQ(Bytes(file), before);
    // Hidden files are listed too, as a temporary file whose name begins with a dot would
    // otherwise go unnoticed.
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.kp7"_s});
}

} // namespace
