/*
 * Checks that value updates are cleaned up, in two ways. The first test throws inside ChangeModel
 * and then looks at the handler's update count, lock and value. The second starts this same binary
 * again with an environment variable set, which makes static initialisation register extra tests
 * that leave a bracket, a root lock or a slot behind, and judges each child run by its exit code
 * and output.
 */
#include "ModelChange.h"
#include "SuperValueFixture.h"
#include "ToolRunner.h"

#include "nlib/util/ProcessSlot.h"
#include "nlib/util/ScopeExit.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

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
        // The previous round leaves the value at 7; the 0 expected after a rollback depends on
        // this reset.
        ASSERT_TRUE(kp7test::ChangeModel(&root, [&] { a->Set(0); }));
        dialog.Calls = 0;
        if (c.outerOpen)
            TNLSuperValue::BeginUpdate(&root);
        EXPECT_THROW(kp7test::ChangeModel(&root,
                                          [&] {
                                              // Nothing in the change closes this bracket, so
                                              // ChangeModel has to unwind it for the count to
                                              // return to 0.
                                              if (c.innerBracket)
                                                  TNLSuperValue::BeginUpdate(&root);
                                              a->Set(5);
                                              throw Exception(QStringLiteral("kaputt"));
                                          }),
                     Exception);
        // With an outer update open, exactly that one level must survive the throw; closing it
        // then keeps the 5 instead of rolling back to 0.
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

// ---- the test runner's check for what a test leaves ----------------------------------------------

// Tests that leave something behind, registered only in a run of this binary that the check's
// test starts with kLeftoverProbes set.
constexpr const char* kLeftoverProbes = "KP7_LEFTOVER_PROBES";

TNLNode& ProbeRoot()
{
    // Static, because the handler still refers to this root after the probe's body has returned.
    static TNLNode root;
    return root;
}

ProcessSlot<int*>& ProbeSlot()
{
    static ProcessSlot<int*> slot("leftover probe");
    return slot;
}

template <class F>
class Probe : public ::testing::Test {
public:
    explicit Probe(F body) : m_body(body) {}
    void TestBody() override { m_body(); }

private:
    F m_body;
};

// The factory is declared to return the base Test pointer because googletest requires one fixture
// type per suite, and each lambda gives Probe a different type. The body is captured by value, as
// it runs long after this call has returned.
template <class F>
void RegisterProbe(const char* name, F body)
{
    ::testing::RegisterTest("LeftoverProbe", name, nullptr, nullptr, __FILE__, __LINE__,
                            [body]() -> ::testing::Test* { return new Probe<F>(body); });
}

bool RegisterProbes()
{
    if (!qEnvironmentVariableIsSet(kLeftoverProbes))
        return false;
    RegisterProbe("UpdateLeftOpen", [] { TNLSuperValue::BeginUpdate(&ProbeRoot()); });
    RegisterProbe("RootLeftLocked", [] { SuperValueHandler().LockRoot(&ProbeRoot()); });
    RegisterProbe("SlotLeftFilled", [] {
        // Static, so that the pointer left in the slot stays valid after the body ends.
        static int value = 0;
        (void)ProbeSlot().Exchange(&value);
    });
    // The counter-check: it uses the same handler and slot but puts both back, so its child run
    // must pass.
    RegisterProbe("ChangeClosed", [] {
        static int value = 0;
        ScopedSlot<int*> slot(ProbeSlot(), &value);
        TNLSuperValue::BeginUpdate(&ProbeRoot());
        TNLSuperValue::EndUpdate();
    });
    return true;
}

// Initialised before main, so that the probes are registered before googletest runs its tests.
const bool g_probesRegistered = RegisterProbes();

TEST(LeftoverCheck, FailsTheTestThatLeavesTheHandlerBusyOrASlotFilled)
{
    // Also keeps a run that was started with the variable set from spawning further runs.
    ASSERT_FALSE(g_probesRegistered) << "the probes run only in the check's own run";
    struct Case {
        const char* probe;
        const char* reported; // empty: the test passes
    };
    // An open update also locks the handler to its root, so the first probe's report names both
    // states and the second's just the lock.
    const Case cases[] = {
        {"UpdateLeftOpen", "the test left nlib_core busy: the value handler updating (1 open), the value handler "
                           "locked to a root"},
        {"RootLeftLocked", "the test left nlib_core busy: the value handler locked to a root"},
        {"SlotLeftFilled", "the test left process-wide state: leftover probe"},
        {"ChangeClosed", ""},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLeftoverProbes), QStringLiteral("1"));
    // the probe runs whole, whatever share of this binary's tests this run is
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        const QString name = QStringLiteral("LeftoverProbe.") + QString::fromLatin1(c.probe);
        int code = -1;
        const QString out = kp7test::RunTool(QCoreApplication::applicationFilePath(),
                                             {QStringLiteral("--gtest_filter=") + name}, environment, &code);
        if (*c.reported) {
            // A crash would give a non-zero code as well, so the failed test's name and the
            // runner's message are required too.
            EXPECT_NE(code, 0) << out.toStdString();
            EXPECT_TRUE(out.contains(QStringLiteral("[  FAILED  ] ") + name)) << out.toStdString();
            EXPECT_TRUE(out.contains(QString::fromUtf8(c.reported))) << out.toStdString();
        } else {
            EXPECT_EQ(code, 0) << out.toStdString();
            // An exit code of 0 can also come from a filter that matches no test; the count of 1
            // shows that the probe ran.
            EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
        }
    }
}

} // namespace
