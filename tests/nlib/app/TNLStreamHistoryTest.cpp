/*
 * Pins down the undo and redo steps of TNLStreamHistory, mostly with one-letter states. States go
 * in through a stream or as a moved byte array, and Undo and Redo replace the content of the
 * stream they are given. The newest state is the current one, so a single state leaves nothing to
 * undo.
 */
#include "nlib/app/TNLStreamHistory.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryFile>

using namespace nlib;

namespace {

void AddState(TNLStreamHistory& h, const QByteArray& bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadWrite);
    // The position is put at the end on purpose: Add has to take the whole stream, not what
    // follows the position.
    b.seek(b.size());
    h.Add(b);
    EXPECT_EQ(b.pos(), 0) << "the source is rewound";
}

QByteArray Undo(TNLStreamHistory& h, bool redo = false)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // Without emptying the stream first, restoring "A" would leave "Ald content that is longer".
    b.write("old content that is longer");
    redo ? h.Redo(b) : h.Undo(b);
    if (b.data() != "old content that is longer")
        EXPECT_EQ(b.pos(), 0) << "a restored state is handed out from its beginning";
    return b.data();
}

TEST(TNLStreamHistory, OneStateGivesNothingToUndoTwoGiveOneStepForwardAndBack)
{
    TNLStreamHistory h(10);
    AddState(h, "A");
    EXPECT_FALSE(h.CanUndo());
    AddState(h, "B");
    ASSERT_TRUE(h.CanUndo());
    EXPECT_EQ(Undo(h), "A") << "the stream is emptied before the state is written";
    EXPECT_TRUE(h.CanRedo());
    EXPECT_FALSE(h.CanUndo());
    EXPECT_EQ(Undo(h, true), "B");
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(Undo(h), "A");
    AddState(h, "C");
    EXPECT_FALSE(h.CanRedo()) << "a new state drops the later ones";
    EXPECT_EQ(Undo(h), "A");
}

TEST(TNLStreamHistory, CapacityTwoAfterFourStatesReachesOnlyTheSecondAndThird)
{
    // The capacity counts steps back, not states: with 2, the states 2, 3 and 4 stay, and adding
    // "4" pushes out "1".
    TNLStreamHistory h(2);
    for (const char* s : {"1", "2", "3", "4"})
        AddState(h, s);
    EXPECT_EQ(Undo(h), "3");
    EXPECT_EQ(Undo(h), "2");
    EXPECT_FALSE(h.CanUndo()) << "the first state is gone";
    EXPECT_EQ(Undo(h, true), "3");
    EXPECT_EQ(Undo(h, true), "4");
    EXPECT_FALSE(h.CanRedo());
}

TEST(TNLStreamHistory, UndoAndRedoOfAnEmptyHistoryLeaveTheStreamAlone)
{
    TNLStreamHistory h(3);
    EXPECT_EQ(Undo(h), "old content that is longer");
    EXPECT_EQ(Undo(h, true), "old content that is longer");
    AddState(h, "A");
    AddState(h, "B");
    h.Clear();
    EXPECT_FALSE(h.CanUndo());
    EXPECT_EQ(h.NextUndo(), nullptr);
}

TEST(TNLStreamHistory, TakenOverStatesAreKeptAndHandedOutWithoutACopy)
{
    // A document's state is megabytes: the history keeps the very bytes it is given, and a
    // memory stream it restores into shares them; both stay the bytes of their state.
    TNLStreamHistory h(3);
    QByteArray first(1 << 16, 'a');
    QByteArray second(1 << 16, 'b');
    const char* const firstData = first.constData();
    h.Add(std::move(first));
    h.Add(std::move(second));
    ASSERT_NE(h.NextUndo(), nullptr);
    EXPECT_EQ(h.NextUndo()->constData(), firstData) << "no copy taken";
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    b.write("old content that is longer");
    h.Undo(b);
    EXPECT_EQ(b.data(), QByteArray(1 << 16, 'a'));
    EXPECT_EQ(b.data().constData(), firstData) << "shared, not copied";
    EXPECT_EQ(b.pos(), 0);
    // The buffer shares its bytes with the history, so this write has to detach the buffer's
    // array. Stepping forward and back again shows whether the stored state still consists of 'a'
    // alone.
    b.seek(3);
    b.write("x");
    EXPECT_EQ(Undo(h, true), QByteArray(1 << 16, 'b'));
    EXPECT_EQ(Undo(h), QByteArray(1 << 16, 'a')) << "writing into the stream left the state alone";
}

TEST(TNLStreamHistory, AStreamThatIsNoMemoryStreamIsWrittenFromItsStart)
{
    TNLStreamHistory h(2);
    AddState(h, "first");
    h.Add(QByteArray("second"));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The file starts with content and its position at 2, so both have to be reset; otherwise "xx"
    // would stand before or behind the state.
    file.write("xx");
    h.Undo(file);
    EXPECT_EQ(file.pos(), 0);
    EXPECT_EQ(file.readAll(), "first");
}

} // namespace
