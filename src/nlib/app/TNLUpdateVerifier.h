#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace nlib {

/// The checks that stand between a downloaded byte and its use: a detached Ed25519 signature of
/// the update description by one of the publisher's keys, and the SHA-256 digest the signed
/// description gives for each file. Keys are the 32 raw bytes of an Ed25519 public key.
class TNLUpdateVerifier {
public:
    /// The most an update download may bring when its description gives no size for the file,
    /// unless the application sets another bound (TNLApplication::SetUpdateDownloadLimit).
    static constexpr int64_t kDefaultDownloadLimit = int64_t(1) << 30;

    /// SHA-256 over bytes handed in pieces.
    class TDigest {
    public:
        TDigest();
        ~TDigest();
        TDigest(const TDigest&) = delete;
        TDigest& operator=(const TDigest&) = delete;
        void Add(const char* data, int64_t size);
        /// Lower-case hexadecimal of the 32 bytes; the digest cannot be added to afterwards.
        QByteArray HexResult();

    private:
        struct Impl;
        std::unique_ptr<Impl> m_impl;
    };

    /// True when signature (64 bytes) is a valid Ed25519 signature of message by one of keys.
    static bool VerifySignature(const QByteArray& message, const QByteArray& signature, const QList<QByteArray>& keys);
    /// The lower-case hexadecimal SHA-256 of the file; empty when it cannot be read.
    static QByteArray FileDigest(const QString& fileName);
    /// A digest text as the description gives it: 64 hexadecimal digits, any case, surrounding
    /// blanks ignored; lower case, or empty when it is none.
    static QByteArray NormalizeDigest(const QString& text);
    /// A plain file name: not empty, no "/", "\\" or "..", not absolute, no control character.
    static bool IsPlainFileName(const QString& name);
    /// True when offered is a higher version than running: both dotted numbers ("7.1.0.12"),
    /// compared part by part, a missing part counting as 0. A text that is no such number is
    /// never newer, so an old signed description cannot bring back an earlier program.
    static bool IsNewerVersion(const QString& offered, const QString& running);
    /// A file size as the description gives it: decimal digits, surrounding blanks ignored;
    /// -1 when it is none.
    static int64_t ParseSize(const QString& text);
};

} // namespace nlib
