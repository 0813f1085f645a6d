#pragma once

#include "nlib/util/TNLEvent.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace nlib {

class INLMessagePump;

/// A method without arguments bound to its receiver.
using TNLMethod = TNLEvent<void()>;

/// A worker thread that runs one method (nothing when it is unassigned). Made suspended; Start
/// runs it. Every exception that
/// leaves the method is caught in the worker and its message kept for the caller; one without
/// a message gets kUnknownErrorMsg, so that no failure passes as success. The destructor
/// waits for the worker.
class TNLMethodThread {
public:
    static const QString kUnknownErrorMsg;

    explicit TNLMethodThread(TNLMethod method);
    ~TNLMethodThread();

    TNLMethodThread(const TNLMethodThread&) = delete;
    TNLMethodThread& operator=(const TNLMethodThread&) = delete;

    void Start();
    bool Finished() const;
    /// Waits at most timeout for the worker to finish; true when it has.
    bool WaitFor(std::chrono::milliseconds timeout) const;
    /// The message of the method's error, empty when it succeeded; read after it finished.
    QString ErrorMsg() const;

private:
    void Execute();

    TNLMethod m_method;
    QString m_errorMsg;
    bool m_finished = false;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_done;
    std::thread m_thread;
};

/// Runs method on a worker thread while the calling thread keeps processing its messages
/// through pump; returns when the worker has ended, after one more pass for what the worker
/// posted last. An error of the method is raised again here as Exception with the same
/// message text.
void ExecuteInThread(const TNLMethod& method, INLMessagePump& pump);
/// As above, pumping the calling thread's Qt event loop.
void ExecuteInThread(const TNLMethod& method);

} // namespace nlib
