/*
 * Checks that a method can run on a worker thread while the calling thread waits and goes on
 * handling messages. Job wraps a lambda as the method to run, and TestPump stands in for the event
 * loop with a queue that any thread may fill. ExecuteInThread returns when the worker has ended
 * and every posted message has been handled; an error raised in the worker comes out of it on the
 * calling thread.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/util/INLMessagePump.h"
#include "nlib/util/TNLMethodThread.h"

#include <QCoreApplication>

#include <atomic>
#include <deque>
#include <functional>
#include <stdexcept>
#include <typeinfo>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Messages posted from any thread, handled on the thread that pumps.
class TestPump : public INLMessagePump {
public:
    void Post(std::function<void()> message)
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(message));
    }
    void ProcessMessages() override
    {
        // The queue is swapped out under the lock, and the messages run after it is released. A
        // message that posts another one would otherwise block on the mutex held by its own
        // thread. What arrives meanwhile waits for the next call.
        std::deque<std::function<void()>> pending;
        {
            std::lock_guard lock(m_mutex);
            pending.swap(m_queue);
        }
        for (auto& m : pending)
            m();
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_queue;
};

// A receiver whose method runs the body of a test.
struct Job {
    std::function<void()> body;
    void Run() { body(); }
    // The method refers to this Job by address, so the Job must live until ExecuteInThread has
    // returned.
    TNLMethod Method() { return TNLMethod(this, &Job::Run); }
};

// Waits in the worker until flag is set by a message the caller handles; fails after a
// generous bound instead of hanging when the caller does not pump.
void AwaitFromWorker(const std::atomic<bool>& flag)
{
    // Up to 5000 waits of at least 1 ms each, so the bound is about five seconds or more.
    for (int i = 0; i < 5000 && !flag; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Thrown on the worker, this comes back through ExecuteInThread and fails the test on the
    // calling thread.
    if (!flag)
        throw Exception(u"the caller did not process messages"_s);
}

TEST(ExecuteInThread, ErrorsComeBackWithTheirMessage)
{
    struct Case {
        const char* label;
        std::function<void()> method;
        QString message;
    };
    // Only the text travels from the worker to the caller. Where there is none, with an empty
    // message or a thrown int, the fixed text for unknown errors takes its place.
    const Case cases[] = {
        {"own exception", [] { throw Exception(u"Fehler beim Laden: Größe"_s); }, u"Fehler beim Laden: Größe"_s},
        {"derived class", [] { throw EArgumentOutOfRange(u"Index 3"_s); }, u"Index 3"_s},
        {"standard exception", [] { throw std::runtime_error("disk full"); }, u"disk full"_s},
        {"empty message", [] { throw Exception(QString()); }, TNLMethodThread::kUnknownErrorMsg},
        {"not an exception class", [] { throw 42; }, TNLMethodThread::kUnknownErrorMsg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestPump pump;
        Job job{c.method};
        try {
            ExecuteInThread(job.Method(), pump);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(typeid(e), typeid(Exception)); // the class is not carried over
        }
    }
}

TEST(ExecuteInThread, RunsOnAWorkerAndReturnsAfterIt)
{
    const auto caller = std::this_thread::get_id();
    std::thread::id worker;
    bool done = false;
    TestPump pump;
    Job job{[&] {
        worker = std::this_thread::get_id();
        // The pause makes an early return visible: done would still be false when the caller
        // checks it. The plain variables are read only after the worker has ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        done = true;
    }};
    EXPECT_NO_THROW(ExecuteInThread(job.Method(), pump));
    EXPECT_TRUE(done);
    EXPECT_NE(worker, caller);
    EXPECT_NO_THROW(ExecuteInThread(TNLMethod(), pump)); // no method: nothing to run
}

TEST(ExecuteInThread, CallerHandlesMessagesWhileTheWorkerRuns)
{
    const auto caller = std::this_thread::get_id();
    TestPump pump;
    std::atomic<bool> answered{false};
    std::thread::id handledOn;
    bool last = false;
    Job job{[&] {
        pump.Post([&] {
            handledOn = std::this_thread::get_id();
            answered = true;
        });
        // The worker now depends on the caller. If the caller merely waited for the thread to end,
        // the message would stay in the queue and this wait would run out.
        AwaitFromWorker(answered);
        // Nobody waits for this message, so it is handled only if the caller pumps once more after
        // the worker has finished.
        pump.Post([&] { last = true; }); // posted just before the worker ends
    }};
    ExecuteInThread(job.Method(), pump);
    EXPECT_EQ(handledOn, caller);
    EXPECT_TRUE(last);
}

TEST(ExecuteInThread, PumpsTheQtEventLoop)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> answered{false};
    std::thread::id handledOn;
    Job job{[&] {
        // A queued call runs in the thread of its context object, the application, and only when
        // that thread processes its events.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                handledOn = std::this_thread::get_id();
                answered = true;
            },
            Qt::QueuedConnection);
        AwaitFromWorker(answered);
    }};
    // Without a pump as argument the Qt event loop is the one that is kept running.
    ExecuteInThread(job.Method());
    EXPECT_EQ(handledOn, caller);
}

} // namespace
