// A media package of the program's update (a ZIP file by download), unpacked as the update
// handler unpacks it into a media folder: hostile entries are refused, a damaged package keeps
// the old media, and nothing outside the media folder's place is ever written.

#include "kp7/appl/KP7MediaPackage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir root;
    if (!root.isValid())
        return 0;
    const QString media = root.filePath(QStringLiteral("Media"));
    QDir(media).removeRecursively();
    QDir().mkpath(media);
    QFile old(media + QStringLiteral("/Version.txt"));
    if (old.open(QIODevice::WriteOnly)) {
        old.write("alt");
        old.close();
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const kp7::TMediaUnpackResult result = kp7::UnpackMediaPackage(bytes, media);
    // Whatever came, only the media folder remains beside it.
    const QStringList left = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (left != QStringList{QStringLiteral("Media")})
        std::abort();
    if (!result && !QFile::exists(media + QStringLiteral("/Version.txt")))
        std::abort();
    return 0;
}
