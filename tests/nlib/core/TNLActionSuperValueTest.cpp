/*
 * Sets actions on the calculation value of a sample root and checks which one is kept, which is
 * freed and what the dialog gets to see. SetAction runs the action, lets the recording dialog
 * accept or reject the change, then commits or rolls back; inside BeginUpdate and EndUpdate the
 * new action is only prepared until the update closes. The fixture's dialog supplies the answer
 * through TakeOver and collects messages in Seen, while TRechnung::Alive counts living actions, so
 * ownership is checked by counting.
 */
#include "BinStreamTestUtils.h"
#include "TypedValueSample.h"

#include "nlib/core/ESuperValue.h"

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlactionsupervaluetest {

using namespace nlib::test;
using namespace nlib::typedsample;

namespace {

class ActionValueTest : public TypedValueFixture {
protected:
    void SetUp() override
    {
        TypedValueFixture::SetUp();
        // Taken before a test creates its actions, so later counts are relative: alive + 1 means
        // exactly one of the test's own actions still lives.
        alive = TRechnung::Alive;
        dialog.Attach();
    }
    TNLActionSuperValue& Value() { return *root.Berechnung(); }
    int alive = 0;
};

TEST_F(ActionValueTest, AnErrorCodeIsReportedOnTheValueAndHiddenWhileItWasReportedBefore)
{
    // The steps build on each other, so their order matters. A code is hidden when the commit just
    // before reported the same one: 261 then 261 hides the second, but 17 in between makes 261
    // visible again.
    const struct {
        const char* name;
        int32_t errorID;
        QStringList seen;
    } steps[] = {
        {"first report of 261", 261, {u"msError|Kein Artikel für 261 gefunden."_s}},
        {"261 again", 261, {u"msError|Kein Artikel für 261 gefunden.|hidden"_s}},
        {"another code", 17, {u"msError|Kein Artikel für 17 gefunden."_s}},
        {"261 after a commit without it", 261, {u"msError|Kein Artikel für 261 gefunden."_s}},
        {"no error", 0, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        dialog.Seen.clear();
        // The value owns the action from SetAction on and frees it when it is rejected or
        // replaced, so the test deletes nothing itself.
        auto* action = new TRechnung(&root, s.errorID);
        Value().SetAction(action);
        EXPECT_EQ(dialog.Seen, s.seen);
        EXPECT_EQ(Value().Action(), action) << "the failing action stays and is taken over";
        EXPECT_EQ(action->Runs, 1);
    }
    EXPECT_EQ(TRechnung::Alive, alive + 1) << "each take-over freed the former action";
}

TEST_F(ActionValueTest, TakeOverKeepsTheNewActionAndRejectionTheOld)
{
    auto* first = new TRechnung(&root);
    Value().SetAction(first);
    ASSERT_EQ(Value().CurrentAction(), first);
    EXPECT_EQ(Value().PrepareAction(), nullptr) << "between updates nothing is prepared";

    // With this answer the change is rolled back: the committed action stays and the new one must
    // be freed, or the count below would be alive + 2.
    dialog.TakeOver = false;
    Value().SetAction(new TRechnung(&root, 5));
    EXPECT_EQ(Value().Action(), first);
    EXPECT_EQ(Value().PrepareAction(), nullptr);
    EXPECT_EQ(TRechnung::Alive, alive + 1) << "the rejected action is freed";

    dialog.TakeOver = true;
    auto* second = new TRechnung(&root, 5);
    // The open update holds both slots apart: Action() gives the prepared action, CurrentAction()
    // the committed one. Setting a second action frees the first prepared one at once, which
    // leaves first and second alive.
    TNLSuperValue::BeginUpdate(&root);
    Value().SetAction(new TRechnung(&root));
    Value().SetAction(second);
    EXPECT_EQ(TRechnung::Alive, alive + 2) << "an action replaced in the same update is freed";
    EXPECT_EQ(Value().Action(), second);
    EXPECT_EQ(Value().CurrentAction(), first);
    TNLSuperValue::EndUpdate();
    EXPECT_EQ(Value().CurrentAction(), second);
    EXPECT_EQ(TRechnung::Alive, alive + 1);

    Value().ClearValue();
    EXPECT_EQ(Value().Action(), nullptr);
    EXPECT_EQ(TRechnung::Alive, alive);
}

TEST_F(ActionValueTest, AStrictErrorIsLeftToTheDialogAndOtherErrorsPassOnWithTheChangeClosed)
{
    auto* first = new TRechnung(&root);
    Value().SetAction(first);

    dialog.TakeOver = false;
    // The error code is 0 here; the third argument alone makes the action raise the strict error.
    Value().SetAction(new TRechnung(&root, 0, true));
    EXPECT_EQ(dialog.Seen, QStringList{u"msStrictError|Kein Stutzen passt."_s});
    EXPECT_EQ(Value().Action(), first);

    dialog.TakeOver = true;
    auto* foreign = new TRechnung(&root);
    // Makes the run raise an exception that SetAction does not absorb. The update must still be
    // closed and unlocked, or later changes would stay pending.
    foreign->Foreign = true;
    EXPECT_THROW(Value().SetAction(foreign), Exception);
    EXPECT_FALSE(Handler().IsUpdating());
    EXPECT_FALSE(Handler().IsLocked());
    EXPECT_EQ(Value().CurrentAction(), foreign) << "the change was closed and taken over";
}

TEST_F(ActionValueTest, AFullUpdateKeepsTheCommittedAction)
{
    auto* first = new TRechnung(&root);
    Value().SetAction(first);
    Handler().UpdateAll(&root);
    EXPECT_EQ(Value().Action(), first);
    EXPECT_EQ(TRechnung::Alive, alive + 1);
}

TEST_F(ActionValueTest, StoredValueRestoresThePreparedAndTheCurrentAction)
{
    Value().SetAction(new TRechnung(&root, 3));
    // The update is left open while saving, so the bytes hold two different actions: 3 as the
    // current one and 4 as the prepared one.
    TNLSuperValue::BeginUpdate(&root);
    Value().SetAction(new TRechnung(&root, 4));
    const QByteArray bytes = SaveBytes(&Value());
    TNLSuperValue::EndUpdate();

    TVerteiler other;
    // A different action is in place beforehand, so the codes 3 and 4 found below can only come
    // from the loaded bytes.
    other.Berechnung()->SetAction(new TRechnung(&other, 9));
    LoadBytes(bytes, other.Berechnung());
    auto* prepared = dynamic_cast<TRechnung*>(other.Berechnung()->PrepareAction());
    auto* current = dynamic_cast<TRechnung*>(other.Berechnung()->CurrentAction());
    ASSERT_NE(prepared, nullptr);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(prepared->ErrorID, 4);
    EXPECT_EQ(current->ErrorID, 3);
    // A loaded action hangs under the root it was loaded into, not the one it was saved from.
    EXPECT_EQ(current->Parent(), &other);
    EXPECT_EQ(prepared->Runs, 0) << "loading runs nothing";
}

} // namespace

} // namespace tnlactionsupervaluetest
