/*
 * Finds the system's folders and the names of program, computer and user, asking Qt, /proc or the
 * C library afresh on each call. A folder number passes through FolderOf, which only proposes a
 * path, then through GetSpecialFolderPath, which checks it; the named getters add the delimiter.
 * Failures come back as the empty text, which the path helpers pass on unchanged.
 */
#include "nlib/util/NLib5SysInfo.h"

#include "nlib/util/NLib5FileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The longest path the folder functions hand out (the callers' buffers hold 260 characters).
constexpr qsizetype kMaxPath = 259;

// Qt may name a folder that does not exist yet, or none; GetSpecialFolderPath sorts out both.
QString Writable(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

// The system-wide data folder: the first of XDG_DATA_DIRS after the user's own.
QString SystemDataFolder()
{
    // The list also holds the user's own writable folder, hence the comparison in the loop.
    const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const QString user = Writable(QStandardPaths::GenericDataLocation);
    for (const QString& folder : all) {
        if (folder != user)
            return folder;
    }
    return QString();
}

QString FolderOf(int csidl)
{
    switch (csidl) {
    case CSIDL_DESKTOP: return Writable(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL: return Writable(QStandardPaths::DocumentsLocation);
    case CSIDL_MYMUSIC: return Writable(QStandardPaths::MusicLocation);
    case CSIDL_MYVIDEO: return Writable(QStandardPaths::MoviesLocation);
    case CSIDL_FONTS: return Writable(QStandardPaths::FontsLocation);
    case CSIDL_APPDATA: return Writable(QStandardPaths::GenericConfigLocation);
    case CSIDL_LOCAL_APPDATA: return Writable(QStandardPaths::GenericDataLocation);
    case CSIDL_COMMON_APPDATA: {
        // Unset and empty count alike and lead to the system folder. A value naming a missing
        // folder does not fall back: GetSpecialFolderPath then returns the empty text.
        const QString overridden = qEnvironmentVariable("KORPLAN7_DATA");
        return overridden.isEmpty() ? SystemDataFolder() : overridden;
    }
    case CSIDL_PROGRAM_FILES: return u"/opt"_s;
    case CSIDL_MYPICTURES: return Writable(QStandardPaths::PicturesLocation);
    case CSIDL_PROFILE: return Writable(QStandardPaths::HomeLocation);
    case CSIDL_PROGRAM_FILES_COMMON: return u"/usr/lib"_s;
    case CSIDL_COMMON_DOCUMENTS: return Writable(QStandardPaths::DocumentsLocation);
    default: return QString();
    }
}

QString ExeFile()
{
    // The kernel's link to the running program's file, so the result depends neither on argv[0]
    // nor on the working folder.
    return QFile::symLinkTarget(u"/proc/self/exe"_s);
}

} // namespace

QString GetSpecialFolderPath(int csidl)
{
    QString folder = FolderOf(csidl);
    // A lone "/" is left alone, since stripping it would make the root look like no folder.
    if (folder.size() > 1)
        folder = ExcludePathDelimiter(folder);
    // Measured after stripping: 259 characters pass, 260 do not.
    if (folder.isEmpty() || folder.size() > kMaxPath || !QFileInfo(folder).isDir())
        return QString();
    return folder;
}

QString GetApplDataPath() { return IncludePathDelimiter(GetSpecialFolderPath(CSIDL_APPDATA)); }
QString GetCommonApplDataPath() { return IncludePathDelimiter(GetSpecialFolderPath(CSIDL_COMMON_APPDATA)); }
QString GetLocalApplDataPath() { return IncludePathDelimiter(GetSpecialFolderPath(CSIDL_LOCAL_APPDATA)); }
QString GetProgramFilesPath() { return IncludePathDelimiter(GetSpecialFolderPath(CSIDL_PROGRAM_FILES)); }
QString GetCommonFilesPath() { return IncludePathDelimiter(GetSpecialFolderPath(CSIDL_PROGRAM_FILES_COMMON)); }
QString GetCommonDocumentsPath() { return IncludePathDelimiter(GetSpecialFolderPath(CSIDL_COMMON_DOCUMENTS)); }

QString GetTempPath() { return IncludePathDelimiter(QDir::tempPath()); }

QString GetExePath() { return IncludePathDelimiter(ExtractFilePath(ExeFile())); }

// The folder goes first, then only the last extension: "tool.a.b" gives "tool.a".
QString GetExeName() { return ExtractFileNameWithoutExt(ExtractFileName(ExeFile())); }

QString GetComputerName()
{
    char buffer[256] = {};
    // One byte is held back because a truncated name need not be terminated; the zeroed buffer
    // then ends it.
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return QString();
    const QString name = QString::fromLocal8Bit(buffer);
    // An overlong name is dropped, not shortened; the length counts decoded characters, not bytes.
    return name.size() <= 31 ? name : QString();
}

QString GetUserName()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, so a fixed size steps in.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives return value 0 with found still null, so both need testing.
    // The name points into buffer, which must live until it is converted.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    const QString name = QString::fromLocal8Bit(found->pw_name);
    return name.size() <= 513 ? name : QString();
}

} // namespace nlib
