#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <memory>

namespace nlib {

class Exception;

/// The listening end of the single-instance hand-over. A lock file beside the socket decides
/// which process is first: the one that holds it listens with a local socket of the pipe name
/// in the user's runtime folder (a socket left by a crashed instance is removed only while
/// holding the lock). Connections from processes of other users are refused. Each connection
/// carries one message (TNLPipeMessageReader), handled on the GUI thread as its bytes arrive;
/// a message cut short, over a cap or silent for too long ends with the read error
/// "Stream-Lesefehler" passed to OnError.
class TNLPipeServer {
public:
    struct THandler {
        std::function<void(const QString&)> OnParameter;
        std::function<void()> OnFront;
        std::function<void(const Exception&)> OnError;
    };

    /// Becomes the first instance for pipeName: nullptr when another process holds the lock.
    /// Exception when the runtime folder, the lock file or the socket cannot be set up.
    static std::unique_ptr<TNLPipeServer> TryCreate(const QString& pipeName, THandler handler);
    ~TNLPipeServer();

    TNLPipeServer(const TNLPipeServer&) = delete;
    TNLPipeServer& operator=(const TNLPipeServer&) = delete;

    /// A connection that stays silent this long ends as cut short (default 5000 ms).
    void SetSilenceTimeoutMs(int ms);
    /// The user whose processes may hand over (default: our own effective user).
    void SetAllowedUserId(uid_t uid);
    QString SocketPath() const;

    /// The user's runtime folder, ending with "/"; empty when there is none.
    static QString RuntimeFolder();
    static QString SocketPathOf(const QString& pipeName);
    static QString LockPathOf(const QString& pipeName);

private:
    struct Impl;
    explicit TNLPipeServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

/// The second start's side: connects to the first instance's socket (trying again for up to
/// waitMs while it is still starting), writes the message and waits until it is written.
/// False when no connection came about or the write failed.
bool SendPipeMessage(const QString& pipeName, const QByteArray& message, int waitMs);

} // namespace nlib
