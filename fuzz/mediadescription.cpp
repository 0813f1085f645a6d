// The media folder's description as the 3-D binding reads it: the lines parsed into paths and
// digests, the signature checked (signed here with a key made for the run, so a valid one is
// reached too), and the same bytes read as a key file.

#include "nlib/occ/OccMediaDescription.h"
#include "nlib/util/Ed25519Signature.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>

using namespace nlib;

namespace {

EVP_PKEY* g_key = nullptr;
QByteArray g_public;

QByteArray Sign(const QByteArray& message) { return SignEd25519(g_key, message); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &g_key);
    EVP_PKEY_CTX_free(ctx);
    g_public = Ed25519PublicKey(g_key);
    if (g_public.isEmpty())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bool ok = false;
    const QHash<QString, QByteArray> digests = ParseOccMediaDescription(bytes, &ok);
    if (!ok && !digests.isEmpty())
        std::abort();
    // A path stays inside the media folder: no part of it is "." or ".." (a name such as
    // "a..svg" is a name like any other).
    for (auto it = digests.cbegin(); it != digests.cend(); ++it) {
        if (it.value().size() != 64 || it.key().isEmpty() || it.key().startsWith(u'/'))
            std::abort();
        for (QStringView part : QStringView(it.key()).split(u'/'))
            if (part.isEmpty() || part == u"." || part == u"..")
                std::abort();
    }
    if (!VerifyOccSignature(bytes, Sign(bytes), {g_public}))
        std::abort();
    QByteArray changed = bytes + 'x';
    if (VerifyOccSignature(changed, Sign(bytes), {g_public}))
        std::abort();
    QTemporaryDir dir;
    QFile keys(dir.filePath(QStringLiteral("keys.txt")));
    if (keys.open(QIODevice::WriteOnly)) {
        keys.write(bytes);
        keys.close();
        for (const QByteArray& key : ReadOccMediaKeys(keys.fileName()))
            if (key.size() != 32)
                std::abort();
    }
    return 0;
}
