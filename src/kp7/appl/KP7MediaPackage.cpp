#include "kp7/appl/KP7MediaPackage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUuid>

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace kp7 {

namespace {

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

TMediaUnpackResult Fail(int code, const QString& text) { return {code, text, false}; }

// The bounds of a package, checked on its directory before anything is written. The media of
// the program are some thousand CAD files, pictures and texts, a few hundred megabytes that
// pack to about a third; a package beyond these is damaged or hostile (a few kilobytes that
// claim gigabytes).
constexpr zip_int64_t kMaxMediaEntries = 100000;
constexpr zip_uint64_t kMaxMediaSize = zip_uint64_t(4) << 30;
// Beyond the floor, the content may be at most this many times the package's size.
constexpr zip_uint64_t kMaxMediaRatio = 100;
constexpr zip_uint64_t kMediaRatioFloor = zip_uint64_t(64) << 20;

QString ZipErrorText(zip_error_t* error) { return QString::fromUtf8(zip_error_strerror(error)); }

// Entries whose external attributes say they are anything but a plain file or folder (links,
// devices, pipes) are refused: only the archive's made-on-Unix flag gives them meaning.
bool IsPlainEntry(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0)
        return false;
    if (opsys != ZIP_OPSYS_UNIX)
        return true;
    const mode_t mode = mode_t(attributes >> 16);
    const mode_t kind = mode & S_IFMT;
    return kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

struct Entry {
    zip_uint64_t Index;
    QString Name;
    bool Folder;
    zip_uint64_t Size;
};

// What an unpack interrupted by a crash or a kill left beside the folder: the next unpack
// removes it before it makes its own.
void RemoveDebris(const QString& target)
{
    const QFileInfo info(target);
    QDir parent(info.absolutePath());
    const QStringList debris = parent.entryList({info.fileName() + u".unpack-*"_s, info.fileName() + u".old-*"_s},
                                                QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : debris)
        QDir(parent.filePath(name)).removeRecursively();
}

TMediaUnpackResult Unpack(zip_t* archive, uint64_t packageSize, const QString& folder,
                          const TMediaUnpackProgress& progress)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > kMaxMediaEntries)
        return Fail(ZIP_ER_INCONS, u"Das Paket hat mehr als %1 Einträge."_s.arg(kMaxMediaEntries));
    const zip_uint64_t maxTotal = packageSize >= kMaxMediaSize / kMaxMediaRatio
        ? kMaxMediaSize
        : std::max(kMediaRatioFloor, kMaxMediaRatio * zip_uint64_t(packageSize));
    std::vector<Entry> entries;
    zip_uint64_t total = 0;
    bool anyFile = false;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return Fail(ZIP_ER_INCONS, u"Eintrag ohne Namen"_s);
        const QString name = QString::fromUtf8(st.name);
        if (!IsSafeMediaEntryName(name))
            return Fail(ZIP_ER_INVAL, u"Unzulässiger Eintrag \"%1\""_s.arg(name));
        if (!IsPlainEntry(archive, zip_uint64_t(i)))
            return Fail(ZIP_ER_INVAL, u"Unzulässiger Eintrag \"%1\""_s.arg(name));
        const bool isFolder = name.endsWith(u'/');
        const zip_uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        // Compared before it is added: a ZIP64 size may be anything up to 2^64 - 1.
        if (size > maxTotal - total)
            return Fail(ZIP_ER_INCONS, u"Das Paket entpackt zu mehr als %1 Bytes."_s.arg(maxTotal));
        entries.push_back({zip_uint64_t(i), name, isFolder, size});
        total += size;
        anyFile = anyFile || !isFolder;
    }
    // An empty package would empty the media folder.
    if (!anyFile)
        return Fail(ZIP_ER_NOENT, u"Das Paket enthält keine Datei."_s);

    // The new content is made beside the folder and takes its place when complete.
    const QString target = QDir::cleanPath(folder);
    const QString parent = QFileInfo(target).absolutePath();
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QString fresh = target + u".unpack-"_s + tag;
    const QString old = target + u".old-"_s + tag;
    RemoveDebris(target);
    if (!QDir().mkpath(fresh))
        return Fail(ZIP_ER_WRITE, u"Ordner \"%1\" kann nicht erstellt werden."_s.arg(fresh));
    struct Cleanup {
        QString Path;
        bool Keep = false;
        ~Cleanup()
        {
            if (!Keep)
                QDir(Path).removeRecursively();
        }
    } cleanup{fresh};
    (void)parent;

    int64_t position = 0;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (const Entry& e : entries) {
        const QString path = fresh + u'/' + e.Name;
        if (e.Folder) {
            if (!QDir().mkpath(path))
                return Fail(ZIP_ER_WRITE, u"Ordner \"%1\" kann nicht erstellt werden."_s.arg(e.Name));
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return Fail(ZIP_ER_WRITE, u"Ordner für \"%1\" kann nicht erstellt werden."_s.arg(e.Name));
        std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(archive, e.Index, 0));
        if (!in)
            return Fail(zip_error_code_zip(zip_get_error(archive)), ZipErrorText(zip_get_error(archive)));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Fail(ZIP_ER_WRITE, u"Datei \"%1\" kann nicht geschrieben werden."_s.arg(e.Name));
        zip_uint64_t written = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (n < 0)
                return Fail(zip_error_code_zip(zip_file_get_error(in.get())), ZipErrorText(zip_file_get_error(in.get())));
            if (n == 0)
                break;
            written += zip_uint64_t(n);
            // A size the directory does not announce is a damaged or hostile package.
            if (written > e.Size)
                return Fail(ZIP_ER_INCONS, u"Eintrag \"%1\" ist größer als angegeben."_s.arg(e.Name));
            if (out.write(buffer.constData(), n) != n)
                return Fail(ZIP_ER_WRITE, u"Datei \"%1\" kann nicht geschrieben werden."_s.arg(e.Name));
            position += n;
            if (progress) {
                bool abort = false;
                progress(position, int64_t(total), abort);
                if (abort)
                    return {ZIP_ER_CANCELLED, u"Abgebrochen"_s, true};
            }
        }
        // On the disk before the new folder takes the old one's place.
        if (!out.flush() || ::fsync(out.handle()) != 0)
            return Fail(ZIP_ER_WRITE, u"Datei \"%1\" kann nicht geschrieben werden."_s.arg(e.Name));
    }

    // The swap: the old content steps aside, the new takes its name, the old goes.
    const bool hadOld = QFileInfo(target).exists();
    if (hadOld && !QDir().rename(target, old))
        return Fail(ZIP_ER_WRITE, u"Ordner \"%1\" kann nicht ersetzt werden."_s.arg(target));
    if (!QDir().rename(fresh, target)) {
        if (hadOld)
            QDir().rename(old, target);
        return Fail(ZIP_ER_WRITE, u"Ordner \"%1\" kann nicht ersetzt werden."_s.arg(target));
    }
    cleanup.Keep = true;
    if (hadOld)
        QDir(old).removeRecursively();
    return {};
}

} // namespace

bool IsSafeMediaEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    QStringList parts = name.split(u'/');
    if (name.endsWith(u'/'))
        parts.removeLast();
    for (const QString& p : parts) {
        if (p.isEmpty() || p == u"."_s || p == u".."_s || p.contains(u':'))
            return false;
    }
    return true;
}

TMediaUnpackResult UnpackMediaPackage(const QString& zipFile, const QString& folder, const TMediaUnpackProgress& progress)
{
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        const QString text = ZipErrorText(&e);
        zip_error_fini(&e);
        return Fail(error, text);
    }
    return Unpack(archive.get(), uint64_t(std::max<qint64>(0, QFileInfo(zipFile).size())), folder, progress);
}

TMediaUnpackResult UnpackMediaPackage(const QByteArray& zipBytes, const QString& folder, const TMediaUnpackProgress& progress)
{
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* source = zip_source_buffer_create(zipBytes.constData(), zip_uint64_t(zipBytes.size()), 0, &e);
    if (!source) {
        const TMediaUnpackResult r = Fail(zip_error_code_zip(&e), ZipErrorText(&e));
        zip_error_fini(&e);
        return r;
    }
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &e));
    if (!archive) {
        zip_source_free(source);
        const TMediaUnpackResult r = Fail(zip_error_code_zip(&e), ZipErrorText(&e));
        zip_error_fini(&e);
        return r;
    }
    zip_error_fini(&e);
    return Unpack(archive.get(), uint64_t(zipBytes.size()), folder, progress);
}

} // namespace kp7
