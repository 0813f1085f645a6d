#include <gtest/gtest.h>

#include <QCoreApplication>
#if defined(KP7_TEST_WIDGETS_APP)
#include "nlib/ui/TNLGuardedApplication.h"
#elif defined(KP7_TEST_GUI_APP)
#include <QGuiApplication>
#endif

#include "nlib/util/ProcessSlot.h"
#include "nlib/util/StartUp.h"

#include <QStringList>

#include <cstdio>
#include <exception>
#include <span>
#include <utility>

namespace kp7test {
// Written per test binary by kp7_add_test from its INIT and TYPES lists.
std::span<const nlib::TStartUpUnit* const> StartUpUnits();
void (*TestTypeRegistration())();
} // namespace kp7test

namespace {

/// Slots a library fills on first use and empties at its shutdown (the rich-text edit that
/// measures and draws rich text, the 3-D kernel's thread texture): whichever test comes first
/// fills them, and none leaves them.
const QStringList& SlotsFilledOnDemand()
{
    static const QStringList names{QStringLiteral("rich-text edit"), QStringLiteral("thread texture")};
    return names;
}

/// Fails a test that leaves a started library mid-operation (the value handler updating or
/// locked) or leaves process-wide slots filled that were empty when it began: such a test
/// passes on its own and makes whichever test runs next fail. The failure is the leaving test's.
class LeftoverCheck : public ::testing::EmptyTestEventListener {
public:
    explicit LeftoverCheck(std::span<const nlib::TStartUpUnit* const> AUnits) : m_units(AUnits) {}

    void OnTestStart(const ::testing::TestInfo&) override { m_slots = nlib::OccupiedProcessSlots(); }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const nlib::TStartUpUnit* unit : m_units)
            if (unit->Busy)
                if (const QString busy = unit->Busy(); !busy.isEmpty())
                    ADD_FAILURE() << "the test left " << qUtf8Printable(QString::fromUtf16(unit->Library)) << " busy: "
                                  << qUtf8Printable(busy);
        QStringList filled;
        for (const QString& name : nlib::OccupiedProcessSlots())
            if (!m_slots.contains(name) && !SlotsFilledOnDemand().contains(name))
                filled << name;
        if (!filled.isEmpty())
            ADD_FAILURE() << "the test left process-wide state: " << qUtf8Printable(filled.join(QStringLiteral(", ")));
    }

private:
    std::span<const nlib::TStartUpUnit* const> m_units;
    QStringList m_slots;
};

} // namespace

// Starts the layers the binary links (and registers its sample types) before the first test
// and ends them after the last, once per process: a repeated run keeps the registry it made.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#ifdef KP7_TEST_GUI_APP
    // Fonts and images need the GUI application; the tests run on the offscreen platform
    // unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text is measured and drawn with the installed fonts only (tests/fonts.conf), whatever
    // else the machine has; programs the tests start inherit it.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", KP7_TEST_FONTCONFIG);
#ifdef KP7_TEST_WIDGETS_APP
    // The program's own application, so that a failing event handler is reported as in the
    // program and the tests go on.
    nlib::TNLGuardedApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
#else
    QCoreApplication app(argc, argv);
#endif
    const auto units = kp7test::StartUpUnits();
    int result = 1;
    try {
        nlib::StartUpLibraries(units, kp7test::TestTypeRegistration());
        // After the result printer: the end of a test reaches the listeners last first, so the
        // check's failures are in before the test's result is printed.
        ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverCheck(units));
        result = RUN_ALL_TESTS();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up failed: %s\n", e.what());
    }
    nlib::ShutDownLibraries(units);
    // Whatever a unit's Init or a test filled and nobody emptied would reach the next start of
    // the layers in the same process (the program's tests, a second run).
    if (const QStringList left = nlib::OccupiedProcessSlots(); !left.isEmpty()) {
        std::fprintf(stderr, "process-wide state left after the shutdown: %s\n",
                     qUtf8Printable(left.join(QStringLiteral(", "))));
        result = 1;
    }
    return result;
}
