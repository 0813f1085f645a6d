#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace nlib {

/// The hand-over message of a second start: per parameter the byte 2, its byte length as an
/// unsigned 32-bit little-endian number and its UTF-16LE text; then the front request 1 and
/// the end 0. Without parameters: 01 00.
QByteArray EncodePipeMessage(const QStringList& params);

/// Reads a hand-over message as its bytes arrive, calling OnParameter for each complete
/// parameter entry and OnFront for the first front request, in the order they were sent (a
/// repeated front request is passed over). Unknown command bytes are passed over; the end byte
/// finishes the message and what follows it is ignored. The peer is any local process of the
/// same user, so the reader caps what it accepts: a parameter at 64 KiB, a message at 1,000
/// parameters and 1 MiB, every byte counted. A message that ends inside an entry or goes over a
/// cap fails; what was delivered before stays delivered.
class TNLPipeMessageReader {
public:
    static constexpr uint32_t kMaxParameterBytes = 64 * 1024;
    static constexpr int kMaxParameters = 1000;
    static constexpr int64_t kMaxMessageBytes = 1024 * 1024;

    enum class TStatus { Reading, Done, Failed };

    std::function<void(const QString&)> OnParameter;
    std::function<void()> OnFront;

    /// Takes the next bytes; nothing more is taken once done or failed.
    TStatus Feed(QByteArrayView bytes);
    /// No more bytes will come: between entries the message is done (a missing end byte reads
    /// as the end), inside one it fails.
    TStatus Close();
    /// Ends the message as failed (the peer fell silent).
    TStatus Abort();
    TStatus Status() const { return m_status; }
    int ParameterCount() const { return m_parameters; }

private:
    enum class TPart { Command, Length, Text };

    TStatus m_status = TStatus::Reading;
    TPart m_part = TPart::Command;
    QByteArray m_pending;
    uint32_t m_length = 0;
    int m_parameters = 0;
    int64_t m_total = 0;
    bool m_front = false;
};

} // namespace nlib
