#include "ModelChange.h"
#include "SuperValueFixture.h"

#include <gtest/gtest.h>

using namespace nlib;
using namespace nlib::svsample;

namespace {

// ---- the change bracket of the model's tests ---------------------------------------------------

class ModelChangeTest : public SuperValueFixture {};

TEST_F(ModelChangeTest, AThrowingChangeEndsItsUpdateAndTheNextChangeWorks)
{
    struct Case {
        const char* what;
        bool outerOpen;    // the change runs inside an update opened before
        bool innerBracket; // the change opens a bracket of its own before it throws
        int valueAfter;    // rolled back, or left to the outer update, which takes it over
    };
    const Case cases[] = {
        {"alone", false, false, 0},
        {"with a bracket of its own left open", false, true, 0},
        {"inside an outer update", true, false, 5},
    };
    TSVInt* a = root.AddValue(QStringLiteral("A"));
    dialog.Attach();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TNLSuperValue::UpdateAll(&root));
        ASSERT_TRUE(kp7test::ChangeModel(&root, [&] { a->Set(0); }));
        dialog.Calls = 0;
        if (c.outerOpen)
            TNLSuperValue::BeginUpdate(&root);
        EXPECT_THROW(kp7test::ChangeModel(&root,
                                          [&] {
                                              if (c.innerBracket)
                                                  TNLSuperValue::BeginUpdate(&root);
                                              a->Set(5);
                                              throw Exception(QStringLiteral("kaputt"));
                                          }),
                     Exception);
        EXPECT_EQ(Handler().UpdateCount(), c.outerOpen ? 1 : 0);
        if (c.outerOpen)
            EXPECT_TRUE(TNLSuperValue::EndUpdate());
        EXPECT_FALSE(Handler().IsUpdating());
        EXPECT_FALSE(Handler().IsLocked());
        EXPECT_EQ(a->Get(), c.valueAfter);
        EXPECT_EQ(dialog.Calls, 0) << "the failure is not put to the user";
        EXPECT_TRUE(Handler().OnShowMessages == TNLShowMessageEvent(&dialog, &TDialog::Show)) << "the dialog stays";
        EXPECT_TRUE(kp7test::ChangeModel(&root, [&] { a->Set(7); }));
        EXPECT_EQ(a->Get(), 7);
    }
}

} // namespace
