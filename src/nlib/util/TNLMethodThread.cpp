/*
 * Runs one method on its own thread and hands its failure back as text. Execute stores the outcome
 * under the mutex and signals it; Finished, WaitFor and ErrorMsg read it under the same mutex.
 * ExecuteInThread builds on this to wait while pumping messages, then raises the text again in the
 * calling thread.
 */
#include "nlib/util/TNLMethodThread.h"

#include "nlib/util/Exception.h"
#include "nlib/util/INLMessagePump.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace nlib {

const QString TNLMethodThread::kUnknownErrorMsg = u"Unbekannter Fehler im Hintergrund-Thread"_s;

TNLMethodThread::TNLMethodThread(TNLMethod method) : m_method(std::move(method)) {}

TNLMethodThread::~TNLMethodThread()
{
    // Destroying a joinable std::thread ends the process, and the body still uses this object, so
    // destruction blocks until the method returns.
    if (m_thread.joinable())
        m_thread.join();
}

void TNLMethodThread::Start()
{
    // The thread stays joinable after its body ends, so a second Start does nothing.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Execute(); });
}

void TNLMethodThread::Execute()
{
    // Empty means success to ExecuteInThread, hence the substitute text for failures without a
    // message.
    QString error;
    // Nothing may escape a thread's body: the process would end.
    try {
        if (m_method)
            m_method();
    } catch (const Exception& e) {
        error = e.Message().isEmpty() ? kUnknownErrorMsg : e.Message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        if (error.isEmpty())
            error = kUnknownErrorMsg;
    } catch (...) {
        error = kUnknownErrorMsg;
    }
    std::lock_guard lock(m_mutex);
    m_errorMsg = error;
    m_finished = true;
    m_done.notify_all();
}

bool TNLMethodThread::Finished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

bool TNLMethodThread::WaitFor(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // The predicate covers both spurious wakeups and a method that finished before the wait began.
    return m_done.wait_for(lock, timeout, [this] { return m_finished; });
}

QString TNLMethodThread::ErrorMsg() const
{
    std::lock_guard lock(m_mutex);
    return m_errorMsg;
}

void ExecuteInThread(const TNLMethod& method, INLMessagePump& pump)
{
    // The wait between passes keeps the GUI responsive without spinning a core.
    constexpr std::chrono::milliseconds kPumpInterval{10};
    QString error;
    {
        TNLMethodThread thread(method);
        thread.Start();
        do {
            pump.ProcessMessages();
        } while (!thread.WaitFor(kPumpInterval));
        pump.ProcessMessages();
        // Copied out because the thread object is joined and destroyed at the end of this block,
        // before the error is raised.
        error = thread.ErrorMsg();
    }
    if (!error.isEmpty())
        throw Exception(error);
}

void ExecuteInThread(const TNLMethod& method)
{
    TNLQtMessagePump pump;
    ExecuteInThread(method, pump);
}

} // namespace nlib
