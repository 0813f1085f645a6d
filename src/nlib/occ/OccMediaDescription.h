#pragma once

/* The media folder's signed description. The catalogue's CAD files come with the media package
 * from the publisher; a file in the media folder is read by the kernel only when the folder's
 * description, signed by one of the publisher's keys, names it with the SHA-256 of its bytes.
 *
 * "Media.sha256" holds one line per file of the folder: the file's SHA-256 in 64 hexadecimal
 * digits, two blanks, and its path inside the media folder with "/" ("<digest>  BREP/4711.brep",
 * the form that sha256sum writes and checks). "Media.sha256.sig" beside it holds the 64 bytes
 * of the detached Ed25519 signature of the description's bytes. */

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace nlib {

inline constexpr char16_t kOccMediaDescriptionName[] = u"Media.sha256";
inline constexpr char16_t kOccMediaSignatureName[] = u"Media.sha256.sig";
/// The largest description read: a line per file, some thousand files.
inline constexpr qint64 kOccMediaDescriptionMaxSize = qint64(16) << 20;

/// The description's digests (lower case) by path. A description with a line not of the form
/// (a digest of other than 64 hexadecimal digits, a path that is empty, absolute or holds an
/// empty part, "." or "..", "\\" or a control character, a path named twice) is no description
/// at all: the answer is empty and ok is set to false.
QHash<QString, QByteArray> ParseOccMediaDescription(const QByteArray& bytes, bool* ok = nullptr);

/// The publisher keys of a key file: one key a line in 64 hexadecimal digits (the 32 raw bytes
/// of an Ed25519 public key); blank lines and lines beginning with "#" are skipped, and so is a
/// line that is no key. A missing or unreadable file has none.
QList<QByteArray> ReadOccMediaKeys(const QString& fileName);
/// The keys whose signature makes the media folder's description valid (32 raw bytes each),
/// kept with the folders of TOCC until ShutdownOcc; without TOCC nothing is kept.
void SetOccMediaKeys(const QList<QByteArray>& keys);
const QList<QByteArray>& OccMediaKeys();

/// The bytes of the file at relativePath below the media folder, when the folder's description
/// is signed by one of OccMediaKeys and names the file with the SHA-256 of exactly these bytes.
/// Raises Exception otherwise, with the reason: a description missing or not validly signed,
/// a file the description does not name, a file whose checksum differs.
QByteArray ReadVerifiedOccMediaFile(const QString& relativePath);

/// The lower-case hexadecimal SHA-256 of bytes.
QByteArray OccSha256Hex(const QByteArray& bytes);
/// True when signature (64 bytes) is a valid Ed25519 signature of message by one of keys.
bool VerifyOccSignature(const QByteArray& message, const QByteArray& signature, const QList<QByteArray>& keys);

} // namespace nlib
