/*
 * Gives yes-or-no and value checks on the parts of an update: signature, file digest, file name,
 * version and size. The checks share no state, and a failure shows only in the result: false, an
 * empty array or -1. FileDigest and NormalizeDigest both give lower-case hexadecimal, so their
 * results compare directly, but each has to be tested for emptiness first, since two failures
 * would compare equal.
 */
#include "nlib/app/TNLUpdateVerifier.h"

#include "nlib/util/Ed25519Signature.h"

#include <QFile>

#include <algorithm>

#include <openssl/evp.h>

namespace nlib {

// Ctx is null when the context could not be created or the result has been taken; Add then does
// nothing and HexResult gives an empty array.
struct TNLUpdateVerifier::TDigest::Impl {
    EVP_MD_CTX* Ctx = nullptr;
};

TNLUpdateVerifier::TDigest::TDigest() : m_impl(std::make_unique<Impl>())
{
    m_impl->Ctx = EVP_MD_CTX_new();
    if (m_impl->Ctx)
        EVP_DigestInit_ex(m_impl->Ctx, EVP_sha256(), nullptr);
}

TNLUpdateVerifier::TDigest::~TDigest() { EVP_MD_CTX_free(m_impl->Ctx); }

void TNLUpdateVerifier::TDigest::Add(const char* data, int64_t size)
{
    // A negative size would turn into a huge length in the cast to size_t.
    if (m_impl->Ctx && size > 0)
        EVP_DigestUpdate(m_impl->Ctx, data, size_t(size));
}

QByteArray TNLUpdateVerifier::TDigest::HexResult()
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!m_impl->Ctx || EVP_DigestFinal_ex(m_impl->Ctx, md, &len) != 1)
        return QByteArray();
    EVP_MD_CTX_free(m_impl->Ctx);
    // The destructor frees Ctx again, which is harmless only for null.
    m_impl->Ctx = nullptr;
    return QByteArray(reinterpret_cast<const char*>(md), int(len)).toHex();
}

bool TNLUpdateVerifier::VerifySignature(const QByteArray& message, const QByteArray& signature,
                                        const QList<QByteArray>& keys)
{
    return VerifyEd25519Signature(message, signature, keys);
}

QByteArray TNLUpdateVerifier::FileDigest(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    TDigest digest;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        // A read error must not end the loop like the end of the file does, or the digest of a
        // truncated content would be returned.
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        digest.Add(block.constData(), n);
    }
    return digest.HexResult();
}

QByteArray TNLUpdateVerifier::NormalizeDigest(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 64)
        return QByteArray();
    for (QChar c : t)
        if (!(c >= u'0' && c <= u'9') && !(c.toLower() >= u'a' && c.toLower() <= u'f'))
            return QByteArray();
    return t.toLower().toLatin1();
}

bool TNLUpdateVerifier::IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    // A drive letter makes a Windows name absolute; the description is written for both.
    return !(name.size() >= 2 && name[1] == u':');
}

namespace {
// The parts of a dotted version number; empty when the text is none.
QList<uint64_t> VersionParts(const QString& text)
{
    QList<uint64_t> parts;
    for (const QString& part : text.trimmed().split(u'.')) {
        bool ok = false;
        const uint64_t value = part.toULongLong(&ok);
        // toULongLong accepts a leading sign, so the first character is checked too: "7.+1" is no
        // version.
        if (!ok || part.isEmpty() || !part.front().isDigit())
            return {};
        parts.append(value);
    }
    return parts;
}
} // namespace

bool TNLUpdateVerifier::IsNewerVersion(const QString& offered, const QString& running)
{
    const QList<uint64_t> a = VersionParts(offered);
    const QList<uint64_t> b = VersionParts(running);
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Parts compare as numbers, not text: 7.10 is newer than 7.9, while 7.1 and 7.1.0 are equal
    // and give false.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const uint64_t x = a.value(i, 0);
        const uint64_t y = b.value(i, 0);
        if (x != y)
            return x > y;
    }
    return false;
}

int64_t TNLUpdateVerifier::ParseSize(const QString& text)
{
    const QString t = text.trimmed();
    // Eighteen digits stay below the int64_t maximum of about 9.2e18, so the conversion cannot
    // overflow; leading zeros count towards the limit.
    if (t.isEmpty() || t.size() > 18)
        return -1;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return -1;
    return t.toLongLong();
}

} // namespace nlib
