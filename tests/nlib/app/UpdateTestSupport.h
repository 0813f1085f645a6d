#pragma once

#include "nlib/app/INLHttpClient.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace apptest {

/// An Ed25519 key pair made for one test: signs descriptions as the publisher would.
class TTestSigner {
public:
    TTestSigner();
    ~TTestSigner();
    TTestSigner(const TTestSigner&) = delete;
    TTestSigner& operator=(const TTestSigner&) = delete;
    /// The 32 raw bytes of the public key.
    QByteArray PublicKey() const;
    /// The 64-byte detached signature of message.
    QByteArray Sign(const QByteArray& message) const;

private:
    void* m_key = nullptr; // EVP_PKEY
};

/// The lower-case hexadecimal SHA-256 of bytes.
QByteArray Sha256Hex(const QByteArray& bytes);

/// An HTTP client answering from a table, installed for its lifetime. Unknown addresses get
/// no response. Bodies go to the sink in blocks of ChunkSize, with a progress report after each.
class TFakeHttpClient : public nlib::INLHttpClient {
public:
    struct Answer {
        int Status = 200;
        QString StatusText = QStringLiteral("OK");
        QByteArray Body;
    };
    TFakeHttpClient() = default;

    bool Get(const QString& url, const nlib::TNLHttpBodySink& sink, const nlib::TNLHttpProgress& progress,
             nlib::TNLHttpResponse& response, QString& errorText) override;

    void Serve(const QString& url, const QByteArray& body) { Answers[url] = Answer{200, QStringLiteral("OK"), body}; }
    /// body at url and its signature by signer at url + ".sig".
    void ServeSigned(const QString& url, const QByteArray& body, const TTestSigner& signer);

    QHash<QString, Answer> Answers;
    QStringList Requests;
    int64_t ChunkSize = 4;
    /// Called before each block is handed on (received so far); lets a test press "abort".
    std::function<void(int64_t received)> BeforeChunk;

private:
    nlib::ScopedSlot<nlib::INLHttpClient*> m_installed{nlib::HttpClientSlot(), this};
};

/// An HTTPS server on the loopback interface, in a thread of its own, with a self-signed
/// certificate made at construction. Answers GET by path from its table (404 otherwise), a
/// redirect table, and generated bodies of any size streamed without holding them.
class TLoopbackHttpsServer {
public:
    TLoopbackHttpsServer();
    ~TLoopbackHttpsServer();
    TLoopbackHttpsServer(const TLoopbackHttpsServer&) = delete;
    TLoopbackHttpsServer& operator=(const TLoopbackHttpsServer&) = delete;

    /// "https://127.0.0.1:<port>" + path.
    QString Url(const QString& path) const;
    QString Origin() const;
    /// The certificate a client has to trust.
    QByteArray CertificatePem() const;

    void Serve(const QString& path, const QByteArray& body);
    void Redirect(const QString& path, const QString& location);
    /// size bytes of GeneratedByte(i) at path.
    void ServeGenerated(const QString& path, int64_t size);
    static char GeneratedByte(int64_t i) { return char((i * 131) & 0xFF); }
    /// Paths asked so far, in order.
    QStringList Requests() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace apptest
