/*
 * Tests TNLEvent, which binds one object and one of its methods into a value that can be compared,
 * checked for assignment and called. The listener types supply handlers that record their
 * arguments, so the tests can see that a call reached the right object with the right values.
 */
#include <gtest/gtest.h>

#include "nlib/core/NLib5Types.h"

using namespace nlib;

namespace {

struct Listener {
    virtual ~Listener() = default;
    void OnProgress(void* sender, int64_t current, int64_t total, const QString& msg, bool& abort)
    {
        lastSender = sender;
        lastCurrent = current;
        lastTotal = total;
        lastMsg = msg;
        // Written through the reference into the caller's variable: 3 of 10 gives false, 10 of 10
        // gives true.
        abort = current >= total;
    }
    void OtherProgress(void*, int64_t, int64_t, const QString&, bool&) {}
    virtual void OnMessage(void*, const QString& msg) { log += QStringLiteral("base:") + msg; }
    int Twice(int v) const { return 2 * v + offset; }

    void* lastSender = nullptr;
    int64_t lastCurrent = 0, lastTotal = 0;
    QString lastMsg;
    QString log;
    int offset = 0;
};

struct DerivedListener : Listener {
    void OnMessage(void*, const QString& msg) override { log += QStringLiteral("derived:") + msg; }
};

TEST(TNLEvent, SameMethodOfSameObjectIsEqual)
{
    Listener a, b;
    DerivedListener d;
    // Two events are equal when both object and method match; a difference in either one is enough
    // to make them unequal.
    const TNLProgressEvent e1(&a, &Listener::OnProgress);
    const struct { TNLProgressEvent other; bool equal; const char* what; } cases[] = {
        {TNLProgressEvent(&a, &Listener::OnProgress), true, "same object, same method"},
        {TNLProgressEvent(&b, &Listener::OnProgress), false, "other object"},
        {TNLProgressEvent(&a, &Listener::OtherProgress), false, "other method"},
        {TNLProgressEvent(), false, "unassigned"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(e1 == c.other, c.equal) << c.what;
    EXPECT_EQ(TNLProgressEvent(), TNLProgressEvent(nullptr));
    // The receiver is seen as the class that declares the method, however it was passed.
    Listener* asBase = &d;
    EXPECT_EQ(TNLMessageEvent(&d, &Listener::OnMessage), TNLMessageEvent(asBase, &Listener::OnMessage));
}

TEST(TNLEvent, CallsReachTheReceiverAndReturnByReference)
{
    Listener l;
    TNLProgressEvent e(&l, &Listener::OnProgress);
    ASSERT_TRUE(e.Assigned());
    EXPECT_EQ(e.Receiver(), &l);
    bool abort = false;
    int sender = 0;
    e(&sender, 3, 10, QStringLiteral("copy"), abort);
    EXPECT_FALSE(abort);
    EXPECT_EQ(l.lastSender, &sender);
    EXPECT_EQ(l.lastCurrent, 3);
    EXPECT_EQ(l.lastTotal, 10);
    EXPECT_EQ(l.lastMsg, QStringLiteral("copy"));
    e(nullptr, 10, 10, QString(), abort);
    EXPECT_TRUE(abort);

    DerivedListener d;
    const TNLMessageEvent m(static_cast<Listener*>(&d), &Listener::OnMessage);
    m(nullptr, QStringLiteral("x"));
    EXPECT_EQ(d.log, QStringLiteral("derived:x")); // virtual methods dispatch

    l.offset = 1;
    const Listener& cl = l;
    // A const object takes a const method. With offset 1 the result is 2 * 20 + 1 = 41.
    const TNLEvent<int(int)> twice(&cl, &Listener::Twice);
    EXPECT_EQ(twice(20), 41);
}

TEST(TNLEvent, CallingAnUnassignedEventRaises)
{
    const TNLAbortEvent e;
    EXPECT_FALSE(e);
    bool abort = false;
    // An unassigned event throws when called, so code that may hold one has to test it first.
    EXPECT_THROW(e(nullptr, abort), Exception);
}

} // namespace
