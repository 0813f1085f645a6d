/*
 * Tests values that refer to objects or own them: a link, a list of choices for it, an object made
 * from a class, and a list of children. Between BeginUpdate and EndUpdate a change lands on the
 * value's prepared side while the committed side stays readable. EndUpdate runs the model's rules,
 * and a warning from one reaches TDialog through the shared handler; the answer commits the change
 * or drops it. The document's reference counts show which links are held, and the last test
 * repeats that check on a document read back from bytes.
 */
#include <gtest/gtest.h>

#include "BinStreamTestUtils.h"
#include "LinkSample.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/TNLLog.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnllinksupervaluettest {

using namespace nlib::linksample;
using nlib::test::U8;

namespace {

/// The message dialog: keeps the texts it was shown and answers as told.
struct TDialog {
    bool TakeOver = true;
    QStringList Seen;
    // Seen is emptied first, so it holds the texts of the latest call alone and a test can compare
    // it as a whole.
    void Show(TNLMessageList* list, bool& takeOver)
    {
        Seen.clear();
        for (int32_t i = 0; i < list->GetCount(); ++i)
            Seen << list->GetListItem(i)->Message();
        takeOver = TakeOver;
    }
};

class LinkValueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateSuperValueHandler();
        SuperValueHandler().OnShowMessages = TNLShowMessageEvent(&dialog, &TDialog::Show);
        for (int i = 0; i < 3; ++i) {
            auto* t = new TTarget(&doc);
            t->Value = i;
            doc.Holder().List().Add(t); // one reference each, held by the document
            targets.push_back(t);
        }
    }
    // The handler's event refers to this fixture's dialog, which ends with the test; a new handler
    // drops that reference first.
    void TearDown() override { CreateSuperValueHandler(); }
    int32_t Refs(int i) { return doc.GetRefCount(targets[size_t(i)]->LinkID()); }
    /// A warning, so that the dialog is asked.
    static void Warn(TNLSuperValue& self, bool& valid)
    {
        self.Warning(u"geändert"_s);
        valid = true;
    }

    TDialog dialog;
    TDoc doc;
    std::vector<TTarget*> targets;
    // Bound to the model inside doc, so it has to stay declared after doc: members are initialised
    // in the order of declaration.
    TModel& model = doc.Model();
};

TEST_F(LinkValueTest, PreparedTargetIsSeenDuringTheUpdateAndCommittedOrDroppedByTheDialog)
{
    TNLLinkSuperValueT<TTarget>& teil = *model.Teil();
    teil.SetTypedObject(targets[0]);
    ASSERT_EQ(teil.TypedObject(), targets[0]);
    EXPECT_EQ(teil.LinkID(), targets[0]->LinkID());
    EXPECT_EQ(teil.PrepareLinkID(), 0) << "between updates the prepared link is none";
    EXPECT_EQ(Refs(0), 2);

    model.Rules[&teil] = &LinkValueTest::Warn;
    // The refused pass has to come first: it leaves targets[0] committed, which the second pass
    // again expects as the current object. With true first, targets[1] would already be committed
    // when the second pass starts.
    for (bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver);
        dialog.TakeOver = takeOver;
        TNLSuperValue::BeginUpdate(&model);
        teil.SetTypedObject(targets[1]);
        EXPECT_EQ(teil.TypedObject(), targets[1]);
        EXPECT_EQ(teil.TypedCurrentObject(), targets[0]);
        EXPECT_EQ(teil.TypedPrepareObject(), targets[1]);
        EXPECT_EQ(teil.GetValue().AsObject(), targets[1]);
        // The prepared link counts as well: 1 from the document plus 1 from the open update. A
        // refusal takes it back to 1, and a take-over keeps it at 2 while targets[0] drops from 2
        // to 1.
        EXPECT_EQ(Refs(1), 2);
        TNLSuperValue::EndUpdate();
        ASSERT_EQ(dialog.Seen, QStringList{u"geändert"_s});
        EXPECT_EQ(teil.TypedObject(), takeOver ? targets[1] : targets[0]);
        EXPECT_EQ(teil.PrepareLinkID(), 0);
        EXPECT_EQ(Refs(0), takeOver ? 1 : 2);
        EXPECT_EQ(Refs(1), takeOver ? 2 : 1);
    }
    // The rule still warns here, but TakeOver is still true from the last pass, so the clearing is
    // committed.
    teil.ClearValue();
    EXPECT_EQ(teil.TypedObject(), nullptr);
    EXPECT_EQ(Refs(1), 1);
}

TEST_F(LinkValueTest, ValueOfAnotherClassClearsTheLinkAndTheStoredFormIsBothIds)
{
    TNLLinkSuperValueT<TTarget>& teil = *model.Teil();
    teil.SetValue(TValue::FromObject(targets[2]));
    EXPECT_EQ(teil.TypedObject(), targets[2]);
    // A TNLNode is no TTarget, so the link becomes none instead of keeping targets[2]. It is then
    // set again to have an id to store.
    TNLNode stranger;
    teil.SetValue(TValue::FromObject(&stranger));
    EXPECT_EQ(teil.TypedObject(), nullptr);
    teil.SetTypedObject(targets[2]);

    auto s = test::MemoryStream();
    TNLBinWriter w(s.get());
    bool done = true;
    teil.RTTI_PreSave(w, done);
    EXPECT_FALSE(done) << "the value's stored fields follow";
    QByteArray expected;
    // The committed id comes first, then the prepared one, which is 0 because no update is open: 2
    // times 8 bytes make the 16 compared.
    const int64_t ids[2] = {targets[2]->LinkID(), 0};
    expected.append(reinterpret_cast<const char*>(ids), 16);
    EXPECT_EQ(s->data(), expected);
}

TEST_F(LinkValueTest, ChoiceOutsideTheListIsAStrictErrorForTheUserAndTheFirstChoiceInAutomaticMode)
{
    TNLLinkEnumSuperValueT<TTarget>& auswahl = *model.Auswahl();
    TNLLinkSuperValueT<TTarget>& teil = *model.Teil();
    model.Rules[&teil] = [&](TNLSuperValue&, bool& valid) { valid = auswahl.ValidateContain(&teil); };

    TNLSuperValue::BeginUpdate(&model);
    auswahl.Add(targets[1], u"B"_s);
    auswahl.Add(targets[2], u"C"_s);
    EXPECT_EQ(auswahl.TypedPrepareItems(1)->GetTypedObject(), targets[2]);
    EXPECT_EQ(auswahl.GetCount(), 2);
    EXPECT_EQ(auswahl.CurrentList().GetCount(), 0);
    TNLSuperValue::EndUpdate();
    EXPECT_TRUE(dialog.Seen.isEmpty());
    EXPECT_EQ(teil.TypedObject(), targets[1]) << "in automatic mode the value takes the first choice";
    EXPECT_EQ(auswahl.IndexOf(targets[2]), 1);
    EXPECT_EQ(auswahl.IndexOf(&teil), 0);
    EXPECT_EQ(auswahl.GetItemByValue(targets[0]), nullptr);
    EXPECT_EQ(Refs(2), 2) << "the committed choice list holds its links";

    teil.SetTypedObject(targets[0]); // the user's choice is not offered
    EXPECT_EQ(dialog.Seen, QStringList{QString::fromUtf8("Änderung ist nicht möglich.")});

    auswahl.Clear();
    QString error;
    // The refusal may arrive as an exception or as a dialog text, and either is accepted. The text
    // left in Seen by the check above differs from the expected one, so it cannot pass for a new
    // message.
    try {
        teil.SetTypedObject(targets[2]);
    } catch (const Exception& e) {
        error = e.Message();
    }
    if (error.isEmpty() && !dialog.Seen.isEmpty())
        error = dialog.Seen.last();
    EXPECT_EQ(U8(error), "Auswahlliste ist leer.");
}

TEST_F(LinkValueTest, ObjectValueMakesObjectsOfTheChosenClassAndIgnoresOthers)
{
    TNLObjectSuperValueT<TTarget>& stutzen = *model.Stutzen();
    stutzen.SetObjectClass(&TTarget::StaticType());
    TTarget* first = stutzen.TypedObject();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), &model);
    EXPECT_EQ(stutzen.CurrentObjectClass(), &TTarget::StaticType());
    EXPECT_EQ(stutzen.TypedPrepareObject(), nullptr);

    TNLSuperValue::BeginUpdate(&model);
    stutzen.SetObjectClass(&TOtherTarget::StaticType());
    EXPECT_NE(dynamic_cast<TOtherTarget*>(stutzen.TypedObject()), nullptr);
    stutzen.SetObjectClass(&TTarget::StaticType()); // the committed class: nothing changes
    EXPECT_NE(dynamic_cast<TOtherTarget*>(stutzen.TypedObject()), nullptr);
    EXPECT_EQ(stutzen.PrepareObjectClass(), &TOtherTarget::StaticType());
    TNLSuperValue::EndUpdate();
    EXPECT_NE(dynamic_cast<TOtherTarget*>(stutzen.TypedObject()), nullptr);

    TNLNode stranger;
    TTarget* before = stutzen.TypedObject();
    // The link value is cleared by a foreign object, while this value keeps the object it has.
    stutzen.SetValue(TValue::FromObject(&stranger));
    EXPECT_EQ(stutzen.TypedObject(), before) << "a class outside T is ignored";
    stutzen.SetValue(TValue::FromClass(&TTarget::StaticType()));
    EXPECT_EQ(stutzen.CurrentObjectClass(), &TTarget::StaticType());
    stutzen.ClearValue();
    EXPECT_EQ(stutzen.TypedObject(), nullptr);

    // Made anew so that the null below shows the effect of the integer and not of the ClearValue
    // above.
    stutzen.SetObjectClass(&TTarget::StaticType());
    ASSERT_NE(stutzen.TypedObject(), nullptr);
    stutzen.SetValue(TValue::From<int32_t>(5)); // neither an object nor a class: none
    EXPECT_EQ(stutzen.TypedObject(), nullptr);
}

TEST_F(LinkValueTest, ListValueTakesOverTheChildrenOfAnUpdateOnlyWhenTheDialogAgrees)
{
    TNLListNodeSuperValueT<TTarget>& muffen = *model.Muffen();
    muffen.SetCaption(u"Muffen"_s);
    EXPECT_EQ(muffen.CurrentList()->Name(), u"Muffen"_s);
    EXPECT_EQ(muffen.PrepareList()->Name(), u"Muffen"_s);
    muffen.Add()->Value = 1;
    muffen.Add()->Value = 2;
    ASSERT_EQ(muffen.Count(), 2);
    EXPECT_EQ(muffen.PrepareList()->GetCount(), 0) << "between updates the prepared list is empty";

    model.Rules[&muffen] = &LinkValueTest::Warn;
    // The cases build on each other, so their order matters: the refused insert leaves 1 2, the
    // taken one gives 9 1 2, and moving index 2 up gives 9 2 1.
    struct Case {
        const char* what;
        bool takeOver;
        std::function<void()> change;
        std::vector<int32_t> committed;
    } cases[] = {
        {"rejected insert", false, [&] { muffen.Insert(0)->Value = 9; }, {1, 2}},
        {"taken insert", true, [&] { muffen.Insert(0)->Value = 9; }, {9, 1, 2}},
        {"move up", true, [&] { muffen.MoveUp(2); }, {9, 2, 1}},
        {"move up at the top moves nothing", true, [&] { muffen.MoveUp(0); }, {9, 2, 1}},
        {"clear", true, [&] { muffen.Clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.TakeOver = c.takeOver;
        TNLSuperValue::BeginUpdate(&model);
        c.change();
        TNLSuperValue::EndUpdate();
        std::vector<int32_t> values;
        for (int32_t i = 0; i < muffen.Count(); ++i)
            values.push_back(muffen.Items(i)->Value);
        EXPECT_EQ(values, c.committed);
        EXPECT_EQ(muffen.PrepareList()->GetCount(), 0);
    }
}

TEST_F(LinkValueTest, StoredValuesCountTheirLinksWhenTheDocumentIsRead)
{
    // Links to each target besides the document's list: target 0 has one choice, target 1 a choice
    // and Teil, target 2 the Next of the made object and that of the list's child.
    model.Auswahl()->Add(targets[0], u"A"_s);
    model.Auswahl()->Add(targets[1], u"B"_s);
    model.Teil()->SetTypedObject(targets[1]);
    model.Stutzen()->SetObjectClass(&TTarget::StaticType());
    model.Stutzen()->TypedObject()->Next().SetTypedObject(targets[2]);
    model.Muffen()->Add()->Next().SetTypedObject(targets[2]);

    const QByteArray bytes = test::SaveBytes(&doc);
    TDoc copy;
    test::LoadBytes(bytes, &copy);
    TModel& read = copy.Model();
    EXPECT_EQ(copy.LoadLog().Count(), 0);
    ASSERT_NE(read.Teil()->TypedObject(), nullptr);
    EXPECT_EQ(read.Teil()->TypedObject()->Value, 1);
    ASSERT_EQ(read.Auswahl()->GetCount(), 2);
    EXPECT_EQ(read.Auswahl()->TypedItems(1)->Name(), u"B"_s);
    EXPECT_EQ(read.Auswahl()->TypedItems(1)->GetTypedObject(), read.Teil()->TypedObject());
    ASSERT_NE(read.Stutzen()->TypedObject(), nullptr);
    EXPECT_EQ(read.Stutzen()->TypedObject()->Next().TypedObject()->Value, 2);
    ASSERT_EQ(read.Muffen()->Count(), 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The original targets' ids are looked up in the copy, so the ids must survive the round
        // trip too; the counts must then match the original's one by one.
        EXPECT_EQ(copy.GetRefCount(targets[size_t(i)]->LinkID()), Refs(i));
    }
}

} // namespace

} // namespace tnllinksupervaluettest
