/*
 * Turns a list of parameters into the bytes of a hand-over message and reads such a message back.
 * Feed is a state machine that goes from Command to Length to Text and back to Command, with its
 * place kept in members, so a message may be split at any byte. Close and Abort settle a message
 * that is still being read. Once the status is Done or Failed it stays so.
 */
#include "nlib/app/TNLPipeMessageReader.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace nlib {

// The list {"A"} becomes 02, 02 00 00 00, 41 00, 01, 00. An empty string is still sent, as an
// entry of length 0.
QByteArray EncodePipeMessage(const QStringList& params)
{
    QByteArray out;
    for (const QString& p : params) {
        const auto length = uint32_t(p.size()) * 2;
        out.append(char(2));
        char le[4];
        qToLittleEndian<uint32_t>(length, le);
        out.append(le, 4);
        for (QChar c : p) {
            const char16_t u = c.unicode();
            // Low byte first by hand, so the text does not depend on the byte order of the
            // machine.
            out.append(char(u & 0xFF));
            out.append(char(u >> 8));
        }
    }
    out.append(char(1));
    out.append(char(0));
    return out;
}

TNLPipeMessageReader::TStatus TNLPipeMessageReader::Feed(QByteArrayView bytes)
{
    qsizetype pos = 0;
    while (m_status == TStatus::Reading && pos < bytes.size()) {
        switch (m_part) {
        case TPart::Command: {
            const auto command = uint8_t(bytes[pos++]);
            // Every byte counts towards the cap, the command bytes too: a peer must not keep
            // the program busy with a stream of front requests or unknown bytes.
            if (++m_total > kMaxMessageBytes) {
                m_status = TStatus::Failed;
                break;
            }
            if (command == 0) {
                m_status = TStatus::Done;
            } else if (command == 1) {
                // One front request per message is enough to bring the window forward.
                if (!m_front) {
                    m_front = true;
                    if (OnFront)
                        OnFront();
                }
            } else if (command == 2) {
                if (m_parameters >= kMaxParameters) {
                    m_status = TStatus::Failed;
                    break;
                }
                m_part = TPart::Length;
                m_pending.clear();
            }
            break;
        }
        case TPart::Length: {
            // The length may arrive in pieces: with 1 byte pending and 10 at hand, 3 are taken.
            const qsizetype take = std::min<qsizetype>(4 - m_pending.size(), bytes.size() - pos);
            m_pending.append(bytes.data() + pos, take);
            pos += take;
            m_total += take;
            if (m_pending.size() < 4)
                break;
            m_length = qFromLittleEndian<uint32_t>(m_pending.constData());
            m_pending.clear();
            // Judged by the announced length, before any text is buffered. m_total already holds
            // the four length bytes, and the 64-bit sum cannot wrap.
            if (m_length > kMaxParameterBytes || m_total + int64_t(m_length) > kMaxMessageBytes) {
                m_status = TStatus::Failed;
                break;
            }
            m_part = TPart::Text;
            break;
        }
        case TPart::Text: {
            const qsizetype take = std::min<qsizetype>(qsizetype(m_length) - m_pending.size(), bytes.size() - pos);
            m_pending.append(bytes.data() + pos, take);
            pos += take;
            m_total += take;
            break;
        }
        }
        // Stands after the switch because an entry of length 0 is complete as soon as its length
        // is read; in the Text case it would wait for a further byte.
        if (m_status == TStatus::Reading && m_part == TPart::Text && m_pending.size() == qsizetype(m_length)) {
            // An odd last byte has no character of its own.
            QString text(qsizetype(m_length / 2), Qt::Uninitialized);
            // The casts keep a byte such as E4 from being sign-extended: E4 00 must give 0x00E4.
            for (qsizetype i = 0; i < text.size(); ++i)
                text[i] = QChar(char16_t(uint8_t(m_pending[2 * i]) | (uint8_t(m_pending[2 * i + 1]) << 8)));
            m_pending.clear();
            // The state is set for the next entry before the callback runs, so ParameterCount
            // already includes the parameter being delivered.
            m_part = TPart::Command;
            ++m_parameters;
            if (OnParameter)
                OnParameter(text);
        }
    }
    return m_status;
}

TNLPipeMessageReader::TStatus TNLPipeMessageReader::Close()
{
    if (m_status == TStatus::Reading)
        m_status = m_part == TPart::Command ? TStatus::Done : TStatus::Failed;
    return m_status;
}

TNLPipeMessageReader::TStatus TNLPipeMessageReader::Abort()
{
    if (m_status == TStatus::Reading)
        m_status = TStatus::Failed;
    return m_status;
}

} // namespace nlib
