/*
 * Makes Qt's asynchronous download look like a plain call: Get starts the request and runs a local
 * event loop until the reply has finished. Handlers pass the body to the sink and note in three
 * flags why they cut a request short. The flags are judged before the reply's own error, because
 * abort sets an error too. HttpClient hands out the installed client or a shared default.
 */
#include "nlib/app/TNLQtHttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
constexpr qint64 kBlockSize = 1 << 20;

bool SameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(443) == b.port(443);
}
} // namespace

ProcessSlot<INLHttpClient*>& HttpClientSlot()
{
    static ProcessSlot<INLHttpClient*> slot("HTTP client");
    return slot;
}

INLHttpClient& HttpClient()
{
    // Asked on each call, so a client installed later takes the place of the default.
    if (INLHttpClient* installed = HttpClientSlot().Get())
        return *installed;
    static TNLQtHttpClient defaultClient;
    return defaultClient;
}

TNLQtHttpClient::TNLQtHttpClient() = default;
TNLQtHttpClient::~TNLQtHttpClient() = default;

void TNLQtHttpClient::AddTrustedCertificates(const QByteArray& pem) { m_trustedPem += pem; }

// True means there is an outcome in response: a 200, another HTTP status such as 404, or Aborted.
// False means errorText tells why there is none.
bool TNLQtHttpClient::Get(const QString& url, const TNLHttpBodySink& sink, const TNLHttpProgress& progress,
                          TNLHttpResponse& response, QString& errorText)
{
    response = TNLHttpResponse();
    errorText.clear();
    // A manager per request: it belongs to the calling thread and leaves nothing behind.
    QNetworkAccessManager manager;
    const QUrl origin(url);
    QNetworkRequest request(origin);
    // With this policy the reply waits at a redirect until redirectAllowed is emitted below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_timeoutMs);
    if (!m_trustedPem.isEmpty()) {
        // Starts from the default configuration, so the added authorities join the existing ones
        // instead of replacing them.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(QSslCertificate::fromData(m_trustedPem, QSsl::Pem));
        request.setSslConfiguration(config);
    }

    // Declared after manager and so destroyed before it, as the manager would otherwise delete the
    // reply first.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(kBlockSize);
    QEventLoop loop;
    bool aborted = false;
    bool sinkStopped = false;
    bool redirectRefused = false;
    QNetworkReply* r = reply.get();
    auto statusOf = [r] { return r->attribute(QNetworkRequest::HttpStatusCodeAttribute); };
    auto drain = [&] {
        if (statusOf().toInt() != 200) {
            r->readAll(); // the body of a redirect or an error is not kept
            return;
        }
        while (!sinkStopped && r->bytesAvailable() > 0) {
            const QByteArray block = r->read(kBlockSize);
            if (block.isEmpty())
                break;
            if (sink && !sink(block.constData(), block.size())) {
                // Set before abort, which can emit signals at once; the handlers must already see
                // the flag.
                sinkStopped = true;
                r->abort();
            }
        }
    };
    QObject::connect(r, &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(r, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        // A progress callback that returns true asks for the abort.
        if (!aborted && !sinkStopped && progress && progress(received, total)) {
            aborted = true;
            r->abort();
        }
    });
    QObject::connect(r, &QNetworkReply::redirected, &loop, [&, r](const QUrl& target) {
        // Compared with the address first asked for, not with the previous hop.
        if (SameOrigin(origin, target)) {
            Q_EMIT r->redirectAllowed();
            return;
        }
        redirectRefused = true;
        errorText = u"Redirect to another address refused: \""_s + target.toString() + u'"';
        r->abort();
    });
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit finished again, and the loop would not end.
    if (!r->isFinished())
        loop.exec(); // user input too: the abort button of the progress display
    // Fetches what is still buffered at the end. The sink may refuse here too, so sinkStopped is
    // checked after this.
    if (!aborted && !sinkStopped && !redirectRefused)
        drain();

    if (aborted) {
        response.Aborted = true;
        return true;
    }
    if (redirectRefused)
        return false;
    if (sinkStopped) {
        errorText = u"Download stopped"_s;
        return false;
    }
    const QVariant status = statusOf();
    // Comes before the error check because Qt reports a status such as 404 as an error as well.
    if (status.isValid() && status.toInt() != 200) {
        response.StatusCode = status.toInt();
        response.StatusText = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        if (response.StatusText.isEmpty())
            response.StatusText = QString::number(response.StatusCode);
        return true;
    }
    // Without a status there was no HTTP answer; an error beside a 200 means the body did not
    // arrive whole.
    if (!status.isValid() || r->error() != QNetworkReply::NoError) {
        errorText = r->errorString();
        return false;
    }
    response.StatusCode = 200;
    response.StatusText = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return true;
}

} // namespace nlib
