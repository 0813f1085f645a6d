/*
 * Lets a first instance receive the messages of later starts, and lets those send them. TryCreate
 * takes the lock, clears the socket path and listens; from then on Qt's signals drive the work, so
 * the thread needs a running event loop. Accept gives a socket its reader and timer, Pump feeds
 * the reader, and Finish ends the connection and reports a failed message. SendPipeMessage is the
 * blocking counterpart and needs no event loop.
 */
#include "nlib/app/TNLPipeServer.h"

#include "nlib/app/TNLPipeMessageReader.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

const QString kReadError = u"Stream-Lesefehler"_s;

// What a connection holds unread at most: a peer that writes faster than the reader takes is
// held back by the socket rather than filling the program's memory; past the message cap the
// reader fails and the connection ends.
constexpr qint64 kReadChunk = 64 * 1024;

// The user ID of the process at the other end of a local socket; -1 when it cannot be read.
long PeerUserId(qintptr descriptor)
{
    ucred cred{};
    socklen_t size = sizeof cred;
    // The kernel supplies these credentials, so they do not rest on anything the peer writes.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return -1;
    return long(cred.uid);
}

} // namespace

// The signal handlers keep a plain pointer to this object, so it must stay at one address; the
// unique_ptr that owns it may move.
struct TNLPipeServer::Impl {
    struct Connection {
        TNLPipeMessageReader reader;
        // Child of the socket and deleted with it, not by the connection.
        QTimer* silence = nullptr;
        // Set while Pump is feeding the reader, so that a nested event loop neither feeds it again
        // nor frees it.
        bool busy = false;
        bool finished = false;
    };

    THandler handler;
    QString socketPath;
    int lockHandle = -1;
    int silenceMs = 5000;
    uid_t allowedUid = ::geteuid();
    std::unique_ptr<QLocalServer> server;
    std::map<QLocalSocket*, std::unique_ptr<Connection>> connections;

    ~Impl()
    {
        // The sockets are the server's children; they go with it, before the lock is let go.
        connections.clear();
        if (server)
            server->close();
        server.reset();
        // Closing the descriptor lets go of the lock. Were it done earlier, another process could
        // take over the socket path while this server is still closing it. The same destructor
        // cleans up when TryCreate gives up halfway.
        if (lockHandle >= 0)
            ::close(lockHandle);
    }

    void Accept()
    {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            // An ID that cannot be read comes back as -1, which matches no real user, so that peer
            // is refused too.
            if (PeerUserId(socket->socketDescriptor()) != long(allowedUid)) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            auto conn = std::make_unique<Connection>();
            Connection* c = conn.get();
            // The callbacks go through Call, so an exception in a handler does not cut off Feed:
            // the entries after it are still delivered.
            c->reader.OnParameter = [this](const QString& p) { Call([&] { if (handler.OnParameter) handler.OnParameter(p); }); };
            c->reader.OnFront = [this] { Call([&] { if (handler.OnFront) handler.OnFront(); }); };
            socket->setReadBufferSize(kReadChunk);
            c->silence = new QTimer(socket);
            c->silence->setSingleShot(true);
            c->silence->setInterval(silenceMs);
            // The entry must exist before Pump is called, since Pump looks the socket up. Moving
            // the pointer leaves c valid.
            connections[socket] = std::move(conn);
            QObject::connect(c->silence, &QTimer::timeout, socket, [this, socket] { Silent(socket); });
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Pump(socket); });
            // A disconnect goes through Pump as well, because bytes may still be waiting to be
            // read before the message is closed.
            QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket] { Pump(socket); });
            c->silence->start();
            // Bytes that came before the signals were connected would otherwise wait for the next
            // signal. The call may finish the connection and free c, so c must not be used after
            // it.
            Pump(socket);
        }
    }

    // Exception is passed on as it is, other standard exceptions are wrapped with their text.
    template<class F> void Call(const F& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            Report(e);
        } catch (const std::exception& e) {
            Report(Exception(QString::fromUtf8(e.what())));
        }
    }

    void Report(const Exception& e)
    {
        if (handler.OnError)
            handler.OnError(e);
    }

    // Reads what has arrived; a handler that processes events meanwhile (a dialog) does not
    // read the same connection again, the outer pass picks the bytes up.
    void Pump(QLocalSocket* socket)
    {
        auto it = connections.find(socket);
        if (it == connections.end())
            return;
        // A handler may run an event loop that accepts further connections; inserting into a
        // std::map leaves this reference valid.
        Connection& c = *it->second;
        if (c.busy || c.finished)
            return;
        c.busy = true;
        TNLPipeMessageReader::TStatus status = c.reader.Status();
        while (status == TNLPipeMessageReader::TStatus::Reading && socket->bytesAvailable() > 0) {
            // Restarted with each block, so the time-out measures the gap between arrivals and not
            // the length of the whole message.
            c.silence->start();
            status = c.reader.Feed(socket->read(kReadChunk));
        }
        if (status == TNLPipeMessageReader::TStatus::Reading && socket->state() != QLocalSocket::ConnectedState
            && socket->bytesAvailable() == 0)
            status = c.reader.Close();
        // Cleared before Finish, which erases the connection that c refers to.
        c.busy = false;
        if (status != TNLPipeMessageReader::TStatus::Reading)
            Finish(socket, status);
    }

    void Silent(QLocalSocket* socket)
    {
        // Finishing a busy connection would free the reader while its Feed is still on the call
        // stack.
        auto it = connections.find(socket);
        if (it == connections.end() || it->second->busy || it->second->finished)
            return;
        Finish(socket, it->second->reader.Abort());
    }

    void Finish(QLocalSocket* socket, TNLPipeMessageReader::TStatus status)
    {
        auto it = connections.find(socket);
        if (it == connections.end() || it->second->finished)
            return;
        it->second->finished = true;
        it->second->silence->stop();
        // The signals are cut first, because abort can emit disconnected and lead back into Pump.
        // The socket is deleted later, since one of its own signals may have led here. The error
        // is reported last, when the connection is already out of the map.
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        connections.erase(it);
        if (status == TNLPipeMessageReader::TStatus::Failed)
            Report(EReadError(kReadError));
    }
};

QString TNLPipeServer::RuntimeFolder()
{
    return IncludePathDelimiter(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

QString TNLPipeServer::SocketPathOf(const QString& pipeName) { return RuntimeFolder() + pipeName; }

QString TNLPipeServer::LockPathOf(const QString& pipeName) { return RuntimeFolder() + pipeName + u".lock"_s; }

std::unique_ptr<TNLPipeServer> TNLPipeServer::TryCreate(const QString& pipeName, THandler handler)
{
    if (RuntimeFolder().isEmpty())
        throw Exception(u"Kein Laufzeitordner für die Programmübergabe"_s);
    auto impl = std::make_unique<Impl>();
    impl->handler = std::move(handler);
    impl->socketPath = SocketPathOf(pipeName);
    const QString lockPath = LockPathOf(pipeName);
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock beyond the end of this process. The file itself stays behind; the lock on it
    // decides, not its existence.
    impl->lockHandle = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (impl->lockHandle < 0)
        throw Exception(Format(u"Datei \"%s\" kann nicht erstellt werden. %s", {lockPath, QString::fromLocal8Bit(strerror(errno))}));
    // Does not wait. A lock held elsewhere is the normal case of a second start and gives nullptr;
    // other errors throw. A second call for the same name within this process gets nullptr too.
    if (::flock(impl->lockHandle, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return nullptr;
        throw Exception(Format(u"Datei \"%s\" kann nicht gesperrt werden. %s", {lockPath, QString::fromLocal8Bit(strerror(errno))}));
    }
    // Holding the lock, whatever socket is there was left by an instance that has ended.
    QLocalServer::removeServer(impl->socketPath);
    impl->server = std::make_unique<QLocalServer>();
    // Has to be set before listen, which creates the socket with these access rights.
    impl->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!impl->server->listen(impl->socketPath))
        throw Exception(Format(u"Die Programmübergabe \"%s\" kann nicht geöffnet werden. %s",
                               {impl->socketPath, impl->server->errorString()}));
    Impl* raw = impl.get();
    QObject::connect(raw->server.get(), &QLocalServer::newConnection, raw->server.get(), [raw] { raw->Accept(); });
    return std::unique_ptr<TNLPipeServer>(new TNLPipeServer(std::move(impl)));
}

TNLPipeServer::TNLPipeServer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

// Defined here, where Impl is a complete type, as the unique_ptr needs it to delete.
TNLPipeServer::~TNLPipeServer() = default;

// Applies to connections accepted from now on; timers already set up keep their interval.
void TNLPipeServer::SetSilenceTimeoutMs(int ms) { m_impl->silenceMs = ms; }

void TNLPipeServer::SetAllowedUserId(uid_t uid) { m_impl->allowedUid = uid; }

QString TNLPipeServer::SocketPath() const { return m_impl->socketPath; }

bool SendPipeMessage(const QString& pipeName, const QByteArray& message, int waitMs)
{
    const QString path = TNLPipeServer::SocketPathOf(pipeName);
    // Limits the connecting alone; the writing below has its own waits.
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(path);
        // At least 1 ms, so a waitMs of 0 still makes one attempt.
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
        socket.abort();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    if (socket.write(message) != message.size())
        return false;
    // write only fills the socket's buffer. Without an event loop, these waits are what sends it.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(5000))
            return false;
    socket.disconnectFromServer();
    // The result is not looked at: the bytes are written by now. True therefore says that the
    // message went out, not that the other side has acted on it.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}

} // namespace nlib
