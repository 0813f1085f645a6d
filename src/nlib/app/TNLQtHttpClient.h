#pragma once

#include "nlib/app/INLHttpClient.h"

#include <QByteArray>

namespace nlib {

/// INLHttpClient over QNetworkAccessManager: an inactivity time-out, redirects followed only
/// within the same scheme, host and port, the body handed on in blocks of at most 1 MiB as it
/// arrives (the reply never buffers more). Each request runs on the calling thread.
class TNLQtHttpClient : public INLHttpClient {
public:
    TNLQtHttpClient();
    ~TNLQtHttpClient() override;

    bool Get(const QString& url, const TNLHttpBodySink& sink, const TNLHttpProgress& progress,
             TNLHttpResponse& response, QString& errorText) override;

    /// Milliseconds without any transfer after which a request fails (30 s unless set).
    int TimeoutMs() const { return m_timeoutMs; }
    void SetTimeoutMs(int ms) { m_timeoutMs = ms; }
    /// Certificates (PEM) trusted as authorities beside the system's.
    void AddTrustedCertificates(const QByteArray& pem);

private:
    QByteArray m_trustedPem;
    int m_timeoutMs = 30000;
};

} // namespace nlib
