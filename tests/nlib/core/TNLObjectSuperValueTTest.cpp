#include "BinStreamTestUtils.h"
#include "TypedValueSample.h"

#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace nlib;

NL_INSTANTIATE_OBJECT_SUPER_VALUE(::nlib::typedsample::TKammer)

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlobjectsupervaluettest {

using namespace nlib::typedsample;

namespace {

class ObjectValueTest : public TypedValueFixture {};

/// The object is no child of the value's owner, so its values reach the passes, the commit and
/// the rollback only through the object value: they must be validated with the update and then
/// taken over or set back, whether the object was replaced in the update or not.
TEST_F(ObjectValueTest, ObjectOutsideTheOwnersChildrenIsValidatedAndTakenOverOrSetBack)
{
    auto* teil = new TNLObjectSuperValueT<TKammer>(&root, TNLValidateEvent(&root, &TKammer::ValidateValue));
    teil->SetObjectClass(&TKammer::StaticType());
    ASSERT_NE(teil->TypedCurrentObject(), nullptr);
    ASSERT_LT(root.IndexOf(teil->TypedCurrentObject()), 0);

    struct Case {
        const char* name;
        bool replace; ///< change the object made for a new class in the update, else the committed one
        bool takeOver;
        int32_t set;
        int32_t expected; ///< the object's committed count afterwards
    };
    const Case cases[] = {
        {"committed object, taken over", false, true, 7, 7},
        {"committed object, rejected", false, false, 9, 7},
        {"new object, taken over", true, true, 5, 5},
    };
    dialog.Attach();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.TakeOver = c.takeOver;
        dialog.Seen.clear();
        TNLSuperValue::BeginUpdate(&root);
        if (c.replace)
            teil->SetObjectClass(&TVerteiler::StaticType());
        TKammer* kammer = teil->TypedObject();
        ASSERT_NE(kammer, nullptr);
        kammer->Rules[kammer->Anzahl()] = [](TNLSuperValue& self, bool& valid) {
            self.Warning(u"Anzahl geprüft"_s);
            valid = true;
        };
        kammer->Anzahl()->SetTypedValue(c.set);
        TNLSuperValue::EndUpdate();
        EXPECT_EQ(dialog.Seen, QStringList{QString::fromUtf8("msWarning|Anzahl geprüft")}) << "validated";
        TKammer* after = teil->TypedObject();
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(dynamic_cast<TVerteiler*>(after) != nullptr, c.replace);
        EXPECT_FALSE(after->Anzahl()->IsUpdating());
        EXPECT_EQ(after->Anzahl()->TypedCurrentValue(), c.expected);
        EXPECT_EQ(after->Anzahl()->TypedPrepareValue(), c.expected) << "taken over or set back";
        after->Rules.clear();
        EXPECT_FALSE(Handler().IsLocked());
    }
}

// A refused change leaves the tree's stored bytes as they were, whichever kind it wrote: the
// object kept for the update (a value inside it, or the whole object prepared by a full
// refresh), the object replaced, the choices extended or cleared, the list's children inserted,
// deleted or moved. A taken change inside the kept object changes that very object.
TEST_F(ObjectValueTest, ARefusedChangeOfEveryKindLeavesTheStoredBytesAsTheyWere)
{
    // The rule stands before the first change, as a model's rules do: the incremental passes
    // give a value's last result again, and a rule set later would not be in it.
    root.Rules[root.Laenge()] = [](TNLSuperValue& self, bool& valid) {
        self.Warning(u"geprüft"_s);
        valid = true;
    };
    auto* teil = new TNLObjectSuperValueT<TKammer>(&root, TNLValidateEvent(&root, &TKammer::ValidateValue));
    teil->SetObjectClass(&TKammer::StaticType());
    root.Kammern()->Add(1, u"K1"_s);
    root.Kammern()->Add(2, u"K2"_s);
    root.Typen()->Add(TKammerTyp::Oval, u"oval"_s);
    for (int32_t i = 0; i < 3; ++i)
        static_cast<TKammer*>(root.Abgaenge()->Add())->Anzahl()->SetTypedValue(i);
    TKammer* kammer = teil->TypedObject();
    ASSERT_NE(kammer, nullptr);
    ASSERT_EQ(root.Abgaenge()->Count(), 3);
    const auto abgang = [&](int32_t i) { return static_cast<TKammer*>(root.Abgaenge()->List()->GetItem(i)); };
    TKammer* ersterAbgang = abgang(0);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"value inside the kept object", [&] { teil->TypedObject()->Anzahl()->SetTypedValue(9); }},
        {"object replaced", [&] { teil->SetObjectClass(&TVerteiler::StaticType()); }},
        {"object replaced, the new one changed", [&] {
             teil->SetObjectClass(&TVerteiler::StaticType());
             teil->TypedObject()->Anzahl()->SetTypedValue(4);
         }},
        {"choice added to the committed ones", [&] { root.Kammern()->Add(9, u"K9"_s); }},
        {"choices cleared and refilled", [&] {
             root.Kammern()->Clear();
             root.Kammern()->Add(8, u"K8"_s);
         }},
        {"typed choice inserted", [&] { root.Typen()->Insert(0, TKammerTyp::Rund, u"rund"_s); }},
        {"list insert", [&] { root.Abgaenge()->Insert(1); }},
        {"list delete", [&] { root.Abgaenge()->Delete(0); }},
        {"list move", [&] { root.Abgaenge()->MoveUp(2); }},
        {"list child changed, then deleted", [&] {
             abgang(0)->Anzahl()->SetTypedValue(7);
             root.Abgaenge()->Delete(0);
         }},
    };
    dialog.Attach();
    dialog.TakeOver = false;
    const QByteArray before = test::SaveBytes(&root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.Seen.clear();
        TNLSuperValue::BeginUpdate(&root);
        c.change();
        TNLSuperValue::EndUpdate();
        EXPECT_FALSE(dialog.Seen.isEmpty()) << "asked";
        EXPECT_EQ(test::SaveBytes(&root), before);
        EXPECT_EQ(teil->TypedObject(), kammer);
        EXPECT_EQ(abgang(0), ersterAbgang);
    }
    {
        SCOPED_TRACE("a full refresh");
        EXPECT_FALSE(TNLSuperValue::UpdateAll(&root));
        EXPECT_EQ(test::SaveBytes(&root), before);
    }

    dialog.TakeOver = true;
    TNLSuperValue::BeginUpdate(&root);
    teil->TypedObject()->Anzahl()->SetTypedValue(9);
    root.Kammern()->Add(9, u"K9"_s);
    TNLSuperValue::EndUpdate();
    EXPECT_EQ(teil->TypedObject(), kammer) << "changed through its values, the object stays the one";
    EXPECT_EQ(kammer->Anzahl()->TypedValue(), 9);
    EXPECT_EQ(root.Kammern()->GetCount(), 3);
    EXPECT_EQ(root.Kammern()->GetTypedValue(2), 9);
    EXPECT_EQ(root.Kammern()->PrepareList().GetCount(), 0);
    EXPECT_EQ(teil->TypedPrepareObject(), nullptr);
    root.Rules.clear();
}

} // namespace

} // namespace tnlobjectsupervaluettest
