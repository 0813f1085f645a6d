// The signed description of the demo media: the checksum of every file of the folder, signed
// with the build's own key, so that the program reads the demo's CAD files as it reads the
// publisher's.

#include "tdb40demo/TDB40Demo.h"

#include "nlib/occ/OccMediaDescription.h"
#include "nlib/util/Ed25519Signature.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Deleter of TDemoKey, so that each exit, also one by an exception, frees the key.
struct TDemoKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using TDemoKey = std::unique_ptr<EVP_PKEY, TDemoKeyFree>;

// Reports each failure here as EDemoTable; [[noreturn]] lets callers use their pointers after a
// check without an else.
[[noreturn]] void DemoSignFailure(const QString& what)
{
    throw EDemoTable(u"Die Medien können nicht signiert werden: %1"_s.arg(what));
}

/// The Ed25519 key of the file, or a new one written there (only its owner may read it).
TDemoKey DemoSigningKey(const QString& keyFile)
{
    // fopen takes bytes, so the name is put into the encoding of the file system first.
    const QByteArray name = QFile::encodeName(keyFile);
    if (QFile::exists(keyFile)) {
        FILE* in = std::fopen(name.constData(), "rb");
        if (!in)
            DemoSignFailure(u"Schlüssel \"%1\" kann nicht gelesen werden"_s.arg(keyFile));
        TDemoKey key(PEM_read_PrivateKey(in, nullptr, nullptr, nullptr));
        std::fclose(in);
        // The PEM reader takes a private key of another kind too, such as RSA, hence the check of
        // the type.
        if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
            DemoSignFailure(u"\"%1\" ist kein Ed25519-Schlüssel"_s.arg(keyFile));
        return key;
    }
    EVP_PKEY* made = nullptr;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // The chain stops at the first failure and leaves made null; the context is freed either way,
    // and a null one is allowed.
    const bool ok = ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &made) == 1;
    EVP_PKEY_CTX_free(ctx);
    TDemoKey key(made);
    if (!ok || !key)
        DemoSignFailure(u"kein Schlüssel"_s);
    // fopen creates with 0666, which this mask cuts to 0600. The mask belongs to the whole
    // process, so it is put back right after the open.
    const mode_t before = umask(077);
    FILE* out = std::fopen(name.constData(), "wb");
    umask(before);
    const bool written = out && PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Buffered bytes may reach the disk only at the close, so a failed close counts as a failed
    // write.
    if (out && std::fclose(out) != 0)
        DemoSignFailure(u"Schlüssel \"%1\" kann nicht geschrieben werden"_s.arg(keyFile));
    if (!written)
        DemoSignFailure(u"Schlüssel \"%1\" kann nicht geschrieben werden"_s.arg(keyFile));
    return key;
}

} // namespace

// Run this after the last media file is written: a file changed or added later no longer matches
// the description.
void SignDemoMedia(const QString& folder, const QString& keyFile)
{
    const QDir media(folder);
    QStringList files;
    QDirIterator it(media.absolutePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = media.relativeFilePath(it.next());
        // The two results of an earlier run are left out, or the description would hold checksums
        // of files replaced below. Only those directly in the folder match; one of the same name
        // in a subfolder is listed.
        if (relative != QString::fromUtf16(kOccMediaDescriptionName) && relative != QString::fromUtf16(kOccMediaSignatureName))
            files << relative;
    }
    // The directory iterator promises no order; sorting gives equal files an equal description.
    files.sort();
    QByteArray description;
    for (const QString& relative : files) {
        QFile file(media.filePath(relative));
        if (!file.open(QIODevice::ReadOnly))
            DemoSignFailure(u"Datei \"%1\" kann nicht gelesen werden"_s.arg(file.fileName()));
        description += OccSha256Hex(file.readAll()) + "  " + relative.toUtf8() + '\n';
    }

    const TDemoKey key = DemoSigningKey(keyFile);
    // The signature covers exactly these bytes, so the description must be stored below unchanged.
    const QByteArray signature = SignEd25519(key.get(), description);
    const QByteArray publicKey = Ed25519PublicKey(key.get());
    if (signature.isEmpty() || publicKey.isEmpty())
        DemoSignFailure(u"Signatur fehlgeschlagen"_s);

    ReplaceFileContent(media.filePath(QString::fromUtf16(kOccMediaDescriptionName)), description);
    ReplaceFileContent(media.filePath(QString::fromUtf16(kOccMediaSignatureName)), signature);
    ReplaceFileContent(keyFile + u".pub"_s,
                       "# Der Schlüssel, mit dem diese Demo-Medien signiert sind\n"
                           + publicKey.toHex() + '\n');
}

} // namespace tdb40demo
