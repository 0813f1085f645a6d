#pragma once

#include "nlib/util/ProcessSlot.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace nlib {

/// What came back for one GET: the status and its text, or the request was aborted.
struct TNLHttpResponse {
    int StatusCode = 0;
    /// The reason phrase of the status line ("Not Found"), the code as text when it has none.
    QString StatusText;
    /// The progress callback asked to stop; the body is incomplete.
    bool Aborted = false;
};

/// Receives the body of a 200 response in arriving order; false stops the transfer (the sink
/// could not keep the bytes).
using TNLHttpBodySink = std::function<bool(const char* data, int64_t size)>;
/// Bytes received so far and the total (-1 while unknown); true asks to abort.
using TNLHttpProgress = std::function<bool(int64_t received, int64_t total)>;

/// A plain HTTP GET for the update check. The call blocks the calling thread and processes its
/// events meanwhile, so that an abort button can be pressed. Tests install a fake in
/// HttpClientSlot through ScopedSlot; the default is TNLQtHttpClient.
class INLHttpClient {
public:
    virtual ~INLHttpClient() = default;
    /// False when no response came (no connection, time-out, certificate refused, redirect to
    /// another origin, the sink stopped): errorText then says why. True with the response
    /// otherwise; only a status of 200 feeds the sink.
    virtual bool Get(const QString& url, const TNLHttpBodySink& sink, const TNLHttpProgress& progress,
                     TNLHttpResponse& response, QString& errorText) = 0;
};

/// The installed HTTP client (not owned), empty for the default.
ProcessSlot<INLHttpClient*>& HttpClientSlot();
/// The process's HTTP client: the installed one, else a TNLQtHttpClient made on first use.
INLHttpClient& HttpClient();

} // namespace nlib
