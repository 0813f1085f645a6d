/*
 * Supplies the other side of an update test: a key pair that signs, an HTTP client that answers
 * from a table, and an HTTPS server on the loopback address. The fake client plays a download in
 * chunks within the calling thread, while the server speaks real TLS in a thread of its own. A
 * mutex guards the served paths and the request log between the threads. Start and shutdown use
 * blocking calls into the server thread, so the port is known, or the server gone, when they
 * return.
 */
#include "UpdateTestSupport.h"

#include "nlib/app/TNLUpdateVerifier.h"
#include "nlib/util/Ed25519Signature.h"

#include <QMetaObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace apptest {

// ---- signer -------------------------------------------------------------------------------

TTestSigner::TTestSigner() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
{
    if (!m_key)
        throw std::runtime_error("no Ed25519 key");
}

// The signer owns the key, which m_key holds without its OpenSSL type; hence the casts.
TTestSigner::~TTestSigner() { EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key)); }

QByteArray TTestSigner::PublicKey() const { return nlib::Ed25519PublicKey(static_cast<EVP_PKEY*>(m_key)); }

QByteArray TTestSigner::Sign(const QByteArray& message) const
{
    return nlib::SignEd25519(static_cast<EVP_PKEY*>(m_key), message);
}

QByteArray Sha256Hex(const QByteArray& bytes)
{
    // Uses the verifier's own digest class, so expected hashes come in the form that class
    // produces.
    nlib::TNLUpdateVerifier::TDigest d;
    d.Add(bytes.constData(), bytes.size());
    return d.HexResult();
}

// ---- fake client --------------------------------------------------------------------------

void TFakeHttpClient::ServeSigned(const QString& url, const QByteArray& body, const TTestSigner& signer)
{
    Serve(url, body);
    // The signature covers the raw body and lies at the same address with ".sig" appended.
    Serve(url + u".sig"_s, signer.Sign(body));
}

bool TFakeHttpClient::Get(const QString& url, const nlib::TNLHttpBodySink& sink, const nlib::TNLHttpProgress& progress,
                          nlib::TNLHttpResponse& response, QString& errorText)
{
    Requests.append(url);
    response = nlib::TNLHttpResponse();
    const auto it = Answers.constFind(url);
    // An unknown address acts as a failed connection and returns false. A status other than 200 is
    // an answered request: it returns true and delivers no body.
    if (it == Answers.constEnd()) {
        errorText = u"Connection refused"_s;
        return false;
    }
    response.StatusCode = it->Status;
    response.StatusText = it->StatusText;
    if (it->Status != 200)
        return true;
    // The copy keeps the bytes valid even if a callback changes the table during the download.
    const QByteArray body = it->Body;
    const int64_t total = body.size();
    // A body of 10 bytes with a ChunkSize of 4 arrives as 4, 4 and 2. An empty body calls neither
    // sink nor progress, and ChunkSize must be above 0 for the loop to advance.
    for (int64_t at = 0; at < total; at += ChunkSize) {
        if (BeforeChunk)
            BeforeChunk(at);
        const int64_t n = std::min<int64_t>(ChunkSize, total - at);
        if (sink && !sink(body.constData() + at, n)) {
            errorText = u"stopped"_s;
            return false;
        }
        // The two callbacks answer in opposite senses: false from the sink is a failure, true from
        // progress is an abort, which still returns true with Aborted set. The chunk has been
        // delivered by then.
        if (progress && progress(at + n, total)) {
            response.Aborted = true;
            return true;
        }
    }
    return true;
}

// ---- loopback HTTPS server ----------------------------------------------------------------

namespace {

/// A self-signed certificate for 127.0.0.1 and localhost that may also sign (a client trusts
/// it as its own authority).
void MakeCertificate(QByteArray& certPem, QByteArray& keyPem)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    // Version numbers count from zero, so 2 means X.509 v3, which the extensions below need.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from an hour ago, which tolerates small clock differences, until two days ahead.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24 * 2);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    for (const auto& [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                     std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"},
                                     std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(x, ext, -1);
        // X509_add_ext stores a copy, so the extension is still owned here.
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the fields and extensions set before.
    X509_sign(x, key, EVP_sha256());
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, x);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    // The data pointer leads into the BIO's memory, so the bytes are copied before the BIO is
    // freed.
    certPem = QByteArray(data, int(n));
    BIO_free(bio);
    bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    n = BIO_get_mem_data(bio, &data);
    keyPem = QByteArray(data, int(n));
    BIO_free(bio);
    X509_free(x);
    EVP_PKEY_free(key);
}

constexpr int64_t kBlock = 256 * 1024;

} // namespace

// Mutex guards Bodies, Redirects, Generated and Requests. Certificate, key and pattern are filled
// before the server listens and stay unchanged afterwards.
struct TLoopbackHttpsServer::Impl {
    QByteArray CertPem;
    QByteArray KeyPem;
    mutable std::mutex Mutex;
    QHash<QString, QByteArray> Bodies;
    QHash<QString, QString> Redirects;
    QHash<QString, int64_t> Generated;
    QStringList Requests;
    quint16 Port = 0;
    QThread Thread;
    QObject* Context = nullptr; // lives in Thread
    QSslServer* Server = nullptr;
    QByteArray Pattern;

    void Accept(QSslSocket* socket);
};

// Wires up one connection. The handlers run in the server thread and share a Conn, which lives as
// long as one of them holds it.
void TLoopbackHttpsServer::Impl::Accept(QSslSocket* socket)
{
    struct Conn {
        QByteArray Request;
        bool Responding = false;
        int64_t Sent = 0;
        int64_t Total = 0; // generated bytes to stream
    };
    auto conn = std::make_shared<Conn>();
    auto pump = [this, socket, conn] {
        // Stops once four blocks (1 MiB) are waiting and is called again as encrypted bytes leave,
        // so a large generated body is not held in memory whole. Each block starts again at the
        // beginning of Pattern.
        while (conn->Sent < conn->Total && socket->bytesToWrite() < 4 * kBlock) {
            const int64_t n = std::min(kBlock, conn->Total - conn->Sent);
            socket->write(Pattern.constData(), n);
            conn->Sent += n;
        }
        // Ordinary answers leave Total at 0, so the first call already closes; Qt sends pending
        // bytes before it disconnects.
        if (conn->Sent >= conn->Total)
            socket->disconnectFromHost();
    };
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, [conn, pump](qint64) {
        if (conn->Responding)
            pump();
    });
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, conn, pump] {
        conn->Request += socket->readAll();
        // A request may arrive in pieces, so the answer waits for the blank line that ends the
        // header. Responding keeps later data from causing a second answer.
        if (conn->Responding || !conn->Request.contains("\r\n\r\n"))
            return;
        conn->Responding = true;
        const QList<QByteArray> first = conn->Request.left(conn->Request.indexOf("\r\n")).split(' ');
        // "GET /a HTTP/1.1" gives "/a"; a line without a space gives an empty path.
        const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
        QByteArray head;
        QByteArray body;
        {
            std::lock_guard lock(Mutex);
            Requests.append(path);
            // A path entered in several tables is answered as a redirect first, then with its
            // fixed body, then with generated bytes.
            if (Redirects.contains(path)) {
                head = "HTTP/1.1 302 Found\r\nLocation: " + Redirects.value(path).toLatin1() + "\r\n";
            } else if (Bodies.contains(path)) {
                head = "HTTP/1.1 200 OK\r\n";
                body = Bodies.value(path);
            } else if (Generated.contains(path)) {
                head = "HTTP/1.1 200 OK\r\n";
                conn->Total = Generated.value(path);
            } else {
                head = "HTTP/1.1 404 Not Found\r\n";
                body = "Not Found";
            }
        }
        head += "Content-Length: " + QByteArray::number(conn->Total > 0 ? conn->Total : body.size())
                + "\r\nConnection: close\r\n\r\n";
        socket->write(head + body);
        pump();
    });
}

TLoopbackHttpsServer::TLoopbackHttpsServer() : m_impl(std::make_unique<Impl>())
{
    MakeCertificate(m_impl->CertPem, m_impl->KeyPem);
    m_impl->Pattern.resize(kBlock);
    for (int64_t i = 0; i < kBlock; ++i)
        m_impl->Pattern[i] = GeneratedByte(i);
    m_impl->Thread.start();
    m_impl->Context = new QObject;
    // The context moves to the running thread so that calls invoked on it execute there. The
    // thread has to be started already, or the blocking call below would wait forever.
    m_impl->Context->moveToThread(&m_impl->Thread);
    Impl* impl = m_impl.get();
    QMetaObject::invokeMethod(
        impl->Context,
        [impl] {
            // Created inside the call so that server and sockets belong to the server thread.
            impl->Server = new QSslServer;
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(impl->CertPem, QSsl::Pem));
            config.setPrivateKey(QSslKey(impl->KeyPem, QSsl::Ec, QSsl::Pem));
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            impl->Server->setSslConfiguration(config);
            QObject::connect(impl->Server, &QSslServer::pendingConnectionAvailable, impl->Server, [impl] {
                // One signal may stand for several waiting connections, hence the loop.
                while (impl->Server->hasPendingConnections())
                    impl->Accept(static_cast<QSslSocket*>(impl->Server->nextPendingConnection()));
            });
            // Port 0 lets the system pick a free port, which is read back before the constructor
            // goes on.
            impl->Server->listen(QHostAddress::LocalHost, 0);
            impl->Port = impl->Server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (m_impl->Port == 0)
        throw std::runtime_error("loopback server did not listen");
}

TLoopbackHttpsServer::~TLoopbackHttpsServer()
{
    Impl* impl = m_impl.get();
    // The server has to be deleted in its own thread while that thread's event loop still runs, so
    // quit comes after this call.
    QMetaObject::invokeMethod(
        impl->Context,
        [impl] {
            // The server owns the sockets it handed out; they go with it.
            delete impl->Server;
            impl->Server = nullptr;
        },
        Qt::BlockingQueuedConnection);
    impl->Thread.quit();
    impl->Thread.wait();
    // The thread has ended by now, so its object may be deleted from here.
    delete impl->Context;
}

QString TLoopbackHttpsServer::Origin() const { return u"https://127.0.0.1:"_s + QString::number(m_impl->Port); }
QString TLoopbackHttpsServer::Url(const QString& path) const { return Origin() + path; }
QByteArray TLoopbackHttpsServer::CertificatePem() const { return m_impl->CertPem; }

void TLoopbackHttpsServer::Serve(const QString& path, const QByteArray& body)
{
    std::lock_guard lock(m_impl->Mutex);
    m_impl->Bodies[path] = body;
}

void TLoopbackHttpsServer::Redirect(const QString& path, const QString& location)
{
    std::lock_guard lock(m_impl->Mutex);
    m_impl->Redirects[path] = location;
}

void TLoopbackHttpsServer::ServeGenerated(const QString& path, int64_t size)
{
    std::lock_guard lock(m_impl->Mutex);
    m_impl->Generated[path] = size;
}

QStringList TLoopbackHttpsServer::Requests() const
{
    // The list is copied under the lock, so the caller gets a snapshot that later requests do not
    // change.
    std::lock_guard lock(m_impl->Mutex);
    return m_impl->Requests;
}

} // namespace apptest
