/*
 * Checks that a guarded call turns whatever is thrown into a report to the application's exception
 * handler and does not let it out. The fixture puts a recording handler into the slot, and the
 * tests compare the recorded messages.
 */
#include "nlib/util/ExceptionHandler.h"

#include "nlib/util/Exception.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

class ExceptionHandlerTest : public ::testing::Test {
protected:
    QStringList Reported;

private:
    // Declared after Reported and so destroyed before it: the handler leaves the slot while the
    // list it writes to still exists.
    ScopedSlot<TNLExceptionHandler> m_handler{ApplicationExceptionHandlerSlot(),
                                              [this](const Exception& e) { Reported << e.Message(); }};
};

TEST_F(ExceptionHandlerTest, GuardedCallHandsEveryKindOfFailureToTheHandler)
{
    struct TCase {
        const char* name;
        std::function<void()> call;
        QString reported;
    };
    // A thrown int carries no text, so the handler gets the fixed one. The text of a standard
    // exception is read as UTF-8, as the umlaut shows.
    const TCase cases[] = {
        {"own exception", [] { throw EConvertError(u"Kein Zahlenwert"_s); }, u"Kein Zahlenwert"_s},
        {"standard exception", [] { throw std::runtime_error("kaputt ü"); }, u"kaputt ü"_s},
        {"anything else", [] { throw 42; }, QString::fromUtf16(cUnknownExceptionText)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reported.clear();
        EXPECT_FALSE(GuardedCall(c.call));
        EXPECT_EQ(Reported, QStringList{c.reported});
    }
    Reported.clear();
    EXPECT_TRUE(GuardedCall([] {}));
    EXPECT_TRUE(Reported.isEmpty());
}

TEST_F(ExceptionHandlerTest, AFailingHandlerDoesNotLetTheFailureEscape)
{
    {
        // This handler replaces the fixture's one until the block ends.
        const ScopedSlot<TNLExceptionHandler> failing(
            ApplicationExceptionHandlerSlot(), [](const Exception&) { throw std::runtime_error("handler failed"); });
        EXPECT_FALSE(GuardedCall([] { throw Exception(u"erst"_s); }));
    }
    EXPECT_FALSE(GuardedCall([] { throw Exception(u"zweit"_s); }));
    EXPECT_EQ(Reported, QStringList{u"zweit"_s}) << "the fixture's handler is back";
}

TEST_F(ExceptionHandlerTest, GuardedSlotsTakeTheSignalArgumentsOrNone)
{
    int seen = 0;
    // The assignment comes before the throw, so seen proves that the argument arrived.
    auto withArgument = Guarded([&](int index) {
        seen = index;
        throw Exception(u"Index %1"_s.arg(index));
    });
    withArgument(7);
    EXPECT_EQ(seen, 7);
    // A callable without parameters can be called with signal arguments, which are dropped; seen
    // goes from 7 to 8.
    auto withoutArgument = Guarded([&] { ++seen; });
    withoutArgument(1, u"unbenutzt"_s);
    EXPECT_EQ(seen, 8);
    EXPECT_EQ(Reported, QStringList{u"Index 7"_s});
}

} // namespace
