/*
 * Checks how TNLMessage builds its caption from the value it belongs to, and how TNLMessageList
 * formats, counts, finds and deletes messages by state and sender. The fixture's root, captioned
 * "Modul", owns the values used as senders, and the lists are filled through the Add methods. A
 * sender is only an identity to compare: it can be null, and it is lost when a message is stored,
 * while caption, text, state and hidden flag come back from the bytes.
 */
#include "SuperValueFixture.h"

#include "BinStreamTestUtils.h"

#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlmessagelisttest {

using namespace nlib::test;
using namespace nlib::svsample;

namespace {

using MS = TNLMessageState;
using MessageListTest = SuperValueFixture;

TEST_F(MessageListTest, MessagesOfValuesAreCaptionedByOwnerAndValue)
{
    TSVInt* a = root.AddValue(u"Durchmesser"_s);
    const TNLMessage ofValue(a, MS::msWarning, u"zu klein"_s, true);
    EXPECT_EQ(ofValue.Caption(), u"Modul: Durchmesser"_s);
    EXPECT_EQ(ofValue.Sender(), a);
    EXPECT_TRUE(ofValue.Hidden());
    EXPECT_EQ(ofValue.Parent(), nullptr);

    // The cast gives the null pointer a type, so that the constructor that derives the caption
    // from a value is taken; with no value to name, the caption becomes "SYSTEM".
    const TNLMessage ofSystem(static_cast<TNLSuperValue*>(nullptr), MS::msStrictError, u"x"_s, false);
    EXPECT_EQ(ofSystem.Caption(), u"SYSTEM"_s);
    EXPECT_EQ(ofSystem.Sender(), nullptr);

    // Without an owner the first half of the caption is empty, but the separator stays: ": Frei".
    TSVInt loose(nullptr, TNLValidateEvent(), u"Frei"_s);
    EXPECT_EQ(TNLMessage(&loose, MS::msInfo, u"x"_s, false).Caption(), u": Frei"_s);
}

TEST_F(MessageListTest, DeleteMessageLooksOnlyAtTheLastMessageOfTheSender)
{
    TSVInt* a = root.AddValue(u"A"_s);
    TSVInt* b = root.AddValue(u"B"_s);
    struct Case {
        const char* name;
        TNLMessageStates states;
        TObject* sender;
        QStringList left;
    } const cases[] = {
        {"the last of A is a warning: asking for questions removes nothing", {MS::msQuestion}, a,
         {u"q1"_s, u"w"_s, u"q2"_s}},
        {"the warning goes when asked for", {MS::msWarning, MS::msError}, a, {u"q1"_s, u"q2"_s}},
        {"the last question of B", {MS::msQuestion}, b, {u"q1"_s, u"w"_s}},
        {"a sender without messages", {MS::msQuestion, MS::msWarning}, &root, {u"q1"_s, u"w"_s, u"q2"_s}},
    };
    // Each case fills a fresh list with q1 and w from a and q2 from b. DeleteMessage finds the
    // last message of the sender and removes it only if its state is in the set: for a that is w,
    // so asking for questions does not fall back to q1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNLMessageList list;
        list.AddQuestion(a, u"A"_s, u"q1"_s);
        list.AddWarning(a, u"A"_s, u"w"_s);
        list.AddQuestion(b, u"B"_s, u"q2"_s);
        list.DeleteMessage(c.sender, c.states);
        QStringList left;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            left << list.GetListItem(i)->Message();
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(MessageListTest, CountsBySingleStateAndFindsTheLastMessageOfASender)
{
    TNLMessageList list;
    list.AddError(&root, u"K"_s, u"%d mm zu lang"_s, {12});
    list.AddStrictError(&root, u"K"_s, u"hart"_s);
    list.AddInfo(nullptr, u"K"_s, u"i"_s);
    list.Add(new TNLMessage(&root, MS::msError, u"K"_s, u"alt"_s, true));
    list.AddWarning(nullptr, u"K"_s, u"%s!"_s, {u"Achtung"_s});
    EXPECT_EQ(list.GetListItem(0)->Message(), u"12 mm zu lang"_s);
    EXPECT_EQ(list.GetListItem(4)->Message(), u"Achtung!"_s);
    EXPECT_FALSE(list.GetListItem(0)->Hidden());
    EXPECT_EQ(list.GetMessageCount(MS::msError), 2) << "hidden errors count, strict ones do not";
    EXPECT_EQ(list.GetMessageCount(MS::msStrictError), 1);
    EXPECT_EQ(list.GetMessageCount(MS::msQuestion), 0);
    // The root sent the messages 0, 1 and 3, so the search gives 3. Null counts as a sender like
    // any other: it matches 2 and 4 and gives 4.
    EXPECT_EQ(list.IndexOfSender(&root), 3);
    EXPECT_EQ(list.IndexOfSender(nullptr), 4);
    EXPECT_EQ(list.IndexOfSender(&list), -1);
    EXPECT_EQ(list.GetListItem(2)->Parent(), &list);
}

TEST_F(MessageListTest, StoredMessageCarriesNoSenderAndReadsBackWithNone)
{
    TSVInt* a = root.AddValue(u"A"_s);
    TNLMessage source(a, MS::msQuestion, QString::fromUtf8("Wert geändert"), true);
    const QByteArray bytes = SaveBytes(&source);
    // Takes the bytes of the pointer itself, not of the value it points to, so the search would
    // notice a sender written out as a raw address.
    const QByteArray address(reinterpret_cast<const char*>(&a), sizeof a);
    EXPECT_FALSE(bytes.contains(address)) << "no address of this process goes into a file";

    std::unique_ptr<TObject> read(LoadBytes(bytes));
    auto* copy = dynamic_cast<TNLMessage*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->State(), MS::msQuestion);
    // The caption is kept as text: it still names the value although the copy has no sender to
    // derive it from.
    EXPECT_EQ(copy->Caption(), u"Modul: A"_s);
    EXPECT_EQ(copy->Message(), QString::fromUtf8("Wert geändert"));
    EXPECT_TRUE(copy->Hidden());
    EXPECT_EQ(copy->Sender(), nullptr);

    TNLMessage into(&root, MS::msInfo, u"x"_s, u"y"_s, false);
    LoadBytes(bytes, &into);
    EXPECT_EQ(into.Message(), QString::fromUtf8("Wert geändert"));
    EXPECT_EQ(into.Sender(), nullptr) << "reading into a message drops its old sender";
}

} // namespace

} // namespace tnlmessagelisttest
