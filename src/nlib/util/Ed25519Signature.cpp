/*
 * Checks and makes detached Ed25519 signatures over raw bytes with OpenSSL, and extracts the
 * public half of a key. Keys passed in stay owned by the caller, while the contexts and the key
 * objects built from raw bytes are freed before returning. Failure shows as false or an empty
 * array, without the cause OpenSSL gives.
 */
#include "nlib/util/Ed25519Signature.h"

#include <openssl/evp.h>

namespace nlib {

// Tries the keys in order and stops at the first that verifies. An unusable key is skipped rather
// than ending the check, and an empty list gives false.
bool VerifyEd25519Signature(const QByteArray& message, const QByteArray& signature, const QList<QByteArray>& keys)
{
    if (signature.size() != 64)
        return false;
    for (const QByteArray& key : keys) {
        if (key.size() != 32)
            continue;
        EVP_PKEY* pkey = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                     reinterpret_cast<const unsigned char*>(key.constData()), 32);
        if (!pkey)
            continue;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        // The digest argument is null because Ed25519 hashes the message itself; OpenSSL takes the
        // whole message in one call.
        const bool valid = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, pkey) == 1
                           && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                                               size_t(signature.size()),
                                               reinterpret_cast<const unsigned char*>(message.constData()),
                                               size_t(message.size()))
                                  == 1;
        EVP_MD_CTX_free(ctx);
        EVP_PKEY_free(pkey);
        if (valid)
            return true;
    }
    return false;
}

QByteArray SignEd25519(EVP_PKEY* key, const QByteArray& message)
{
    if (!key)
        return {};
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool made = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1
                      && EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &size,
                                        reinterpret_cast<const unsigned char*>(message.constData()),
                                        size_t(message.size()))
                             == 1;
    EVP_MD_CTX_free(ctx);
    return made && size == 64 ? signature : QByteArray();
}

QByteArray Ed25519PublicKey(EVP_PKEY* key)
{
    QByteArray raw(32, '\0');
    size_t size = size_t(raw.size());
    if (!key || EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(raw.data()), &size) != 1 || size != 32)
        return {};
    return raw;
}

} // namespace nlib
