#include "TypedValueSample.h"

#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLObjectSuperValueT.h"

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

} // namespace

} // namespace tnlobjectsupervaluettest
