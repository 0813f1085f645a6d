#include "nlib/util/StartUp.h"

#include "nlib/util/Exception.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

using namespace nlib;

namespace {

QStringList& StartUpTestCalls()
{
    static QStringList calls;
    return calls;
}

template<char Name> void StartUpTestRegister() { StartUpTestCalls().append(QStringLiteral("register %1").arg(Name)); }
template<char Name> void StartUpTestInit() { StartUpTestCalls().append(QStringLiteral("init %1").arg(Name)); }
template<char Name> void StartUpTestShutdown() { StartUpTestCalls().append(QStringLiteral("shutdown %1").arg(Name)); }

constexpr TStartUpUnit kStartUpTestLow{u"low", &StartUpTestRegister<'L'>, &StartUpTestInit<'L'>,
                                       &StartUpTestShutdown<'L'>};
constexpr TStartUpUnit kStartUpTestMiddle{u"middle", nullptr, &StartUpTestInit<'M'>, &StartUpTestShutdown<'M'>,
                                          u"low"};
constexpr TStartUpUnit kStartUpTestHigh{u"high", &StartUpTestRegister<'H'>, nullptr, nullptr, u"low  middle"};

} // namespace

TEST(StartUp, UnitsRegisterThenInitLowestFirstAndShutDownHighestFirst)
{
    StartUpTestCalls().clear();
    const TStartUpUnit* const units[] = {&kStartUpTestLow, &kStartUpTestMiddle, &kStartUpTestHigh};
    StartUpLibraries(units, [] { StartUpTestCalls().append(QStringLiteral("own types")); });
    ShutDownLibraries(units);
    EXPECT_EQ(StartUpTestCalls(), (QStringList{QStringLiteral("register L"), QStringLiteral("register H"),
                                               QStringLiteral("own types"), QStringLiteral("init L"),
                                               QStringLiteral("init M"), QStringLiteral("shutdown M"),
                                               QStringLiteral("shutdown L")}));
}

TEST(StartUp, AUnitWithoutAUnitItNeedsBeforeItStartsNothing)
{
    const struct {
        const char* name;
        std::vector<const TStartUpUnit*> units;
        const char* message;
    } cases[] = {
        {"missing", {&kStartUpTestLow, &kStartUpTestHigh}, "start-up unit high needs the unit of middle before it"},
        {"after it", {&kStartUpTestMiddle, &kStartUpTestLow}, "start-up unit middle needs the unit of low before it"},
        {"alone", {&kStartUpTestHigh}, "start-up unit high needs the unit of low before it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartUpTestCalls().clear();
        try {
            StartUpLibraries(c.units);
            ADD_FAILURE() << "started";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), c.message);
        }
        EXPECT_TRUE(StartUpTestCalls().isEmpty()) << "no unit ran";
    }
}
