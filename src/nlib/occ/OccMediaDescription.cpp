/*
 * Hands out a media file's bytes only after a chain of checks: the description's signature, its
 * form, an entry for the path, and the SHA-256 of the bytes read. ReadVerifiedOccMediaFile runs
 * them in this order and reads the description anew on each call. A failure in the first two steps
 * gives one common message; a missing entry and a differing checksum have their own.
 */
#include "nlib/occ/OccMediaDescription.h"

#include "nlib/occ/TOCC.h"
#include "nlib/util/Ed25519Signature.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QFile>

#include <openssl/evp.h>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

bool IsMediaDigestText(QByteArrayView text)
{
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

bool IsMediaPathText(const QString& path)
{
    // The test for a colon in second place refuses drive forms such as "C:x", which do not begin
    // with a slash.
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || (path.size() >= 2 && path[1] == u':'))
        return false;
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    // The split keeps empty parts, so "BREP//a" and a trailing slash as in "BREP/" are refused
    // too. A ".." part could lead out of the media folder.
    for (QStringView part : QStringView(path).split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    return true;
}

// The whole of a file below the bound; raises with the reader's reason.
QByteArray ReadMediaBytes(const QString& fileName, qint64 maxSize)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(u"Datei \"%s\" kann nicht geöffnet werden. %s", {fileName, file.errorString()}));
    return ReadBoundedFile(file, maxSize);
}

} // namespace

QHash<QString, QByteArray> ParseOccMediaDescription(const QByteArray& bytes, bool* ok)
{
    QHash<QString, QByteArray> digests;
    // Returns a new empty hash, so the entries collected before the bad line are not handed out.
    const auto refuse = [&] {
        if (ok)
            *ok = false;
        return QHash<QString, QByteArray>();
    };
    for (const QByteArray& whole : bytes.split('\n')) {
        QByteArrayView line(whole);
        if (line.endsWith('\r'))
            line.chop(1);
        // This also covers the empty piece after the final newline. Empty input therefore parses
        // as a description without entries, with ok set to true.
        if (line.isEmpty())
            continue;
        // "<digest>  <path>", or "<digest> *<path>" as sha256sum writes a file read in binary.
        if (line.size() < 67 || line[64] != ' ' || (line[65] != ' ' && line[65] != '*'))
            return refuse();
        // The minimum of 67 bytes is 64 digits, two separators and one byte of path: the digest
        // fills 0 to 63, the separators 64 and 65, and the path starts at 66.
        const QByteArrayView digest = line.first(64);
        const QString path = QString::fromUtf8(line.sliced(66));
        // Decoding replaces invalid UTF-8, so comparing the re-encoded path with the original
        // bytes refuses names that do not survive the round trip. A repeated path is refused
        // because insert would overwrite the earlier digest.
        if (!IsMediaDigestText(digest) || !IsMediaPathText(path) || QByteArrayView(path.toUtf8()) != line.sliced(66)
            || digests.contains(path))
            return refuse();
        // Lower case matters, since the digest is later compared byte by byte with the output of
        // toHex.
        digests.insert(path, digest.toByteArray().toLower());
    }
    if (ok)
        *ok = true;
    return digests;
}

QList<QByteArray> ReadOccMediaKeys(const QString& fileName)
{
    QFile file(fileName);
    // A file above 1 MiB (1048576 bytes) yields no keys, just like one that cannot be opened.
    if (!file.open(QIODevice::ReadOnly) || file.size() > (qint64(1) << 20))
        return {};
    QList<QByteArray> keys;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        // One bad line costs only itself here, whereas ParseOccMediaDescription refuses the whole
        // text. The check also ensures that fromHex, which skips invalid characters, yields
        // exactly 32 bytes.
        if (line.isEmpty() || line.startsWith('#') || !IsMediaDigestText(line))
            continue;
        keys.append(QByteArray::fromHex(line));
    }
    return keys;
}

QByteArray OccSha256Hex(const QByteArray& bytes)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // On failure the empty result equals no 64-digit digest, so the comparison in
    // ReadVerifiedOccMediaFile refuses the file.
    if (EVP_Digest(bytes.constData(), size_t(bytes.size()), md, &len, EVP_sha256(), nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(md), int(len)).toHex();
}

bool VerifyOccSignature(const QByteArray& message, const QByteArray& signature, const QList<QByteArray>& keys)
{
    return VerifyEd25519Signature(message, signature, keys);
}

QByteArray ReadVerifiedOccMediaFile(const QString& relativePath)
{
    const QString media = OccMediaPath();
    const QString description = media + QString::fromUtf16(kOccMediaDescriptionName);
    // Joined without adding a separator, so OccMediaPath has to end with one.
    const QString fileName = media + relativePath;
    QByteArray text, signature;
    try {
        // Without the binding's media folder there is no description to read.
        if (!media.isEmpty()) {
            text = ReadMediaBytes(description, kOccMediaDescriptionMaxSize);
            signature = ReadMediaBytes(media + QString::fromUtf16(kOccMediaSignatureName), 64);
        }
    } catch (const Exception&) {
        // The description may already be read when reading the signature fails; clearing it makes
        // the check below come out invalid.
        text.clear();
    }
    // Only signed bytes are parsed.
    bool parsed = false;
    const bool valid = !text.isEmpty() && VerifyOccSignature(text, signature, OccMediaKeys());
    const QHash<QString, QByteArray> digests = valid ? ParseOccMediaDescription(text, &parsed) : QHash<QString, QByteArray>();
    if (!valid || !parsed)
        throw Exception(Format(u"Die Medienbeschreibung \"%s\" fehlt oder ist nicht gültig signiert: "
                               u"\"%s\" wird nicht gelesen.",
                               {description, fileName}));
    // The path must match an entry exactly, including case. Entries have passed IsMediaPathText,
    // so a relativePath such as "../x" finds none, and the file is not opened.
    const auto digest = digests.constFind(relativePath);
    if (digest == digests.cend())
        throw Exception(Format(u"Die Datei \"%s\" steht nicht in der Medienbeschreibung und wird nicht gelesen.",
                               {fileName}));
    QByteArray bytes = ReadMediaBytes(fileName, MaxStoredFileSize);
    // The checksum is taken over the very buffer that is returned. Callers should use these bytes
    // and not open the file again, as its content may have changed since.
    if (OccSha256Hex(bytes) != *digest)
        throw Exception(Format(u"Die Prüfsumme der Datei \"%s\" stimmt nicht mit der Medienbeschreibung überein: "
                               u"die Datei wird nicht gelesen.",
                               {fileName}));
    return bytes;
}

} // namespace nlib
