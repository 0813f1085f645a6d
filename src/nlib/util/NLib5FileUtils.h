#pragma once

#include "nlib/util/Exception.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/TFileRetries.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QFile;

class QIODevice;

namespace nlib {

class INLStrings;
using INLStringsRef = std::shared_ptr<INLStrings>;

/// Folder paths handed between the utilities end with the delimiter "/"; an empty path stays
/// empty.
inline constexpr QChar PathDelim = u'/';

/// A file could not be opened ("Datei \"%s\" kann nicht geöffnet werden. %s").
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};
/// A file could not be created, written or replaced ("Datei \"%s\" kann nicht erstellt werden. %s").
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};
/// Reading an open file failed ("Stream-Lesefehler").
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// ---- Folder walks -------------------------------------------------------------------------

enum TNLFileListOption : unsigned {
    floRecursive = 0x1, ///< descend into sub-folders
    floFullPath = 0x2,  ///< list start folder + relative path instead of the relative path
    floAppend = 0x4,    ///< FindFiles only: keep the entries already in the list
};
using TNLFileListOptions = QFlags<TNLFileListOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TNLFileListOptions)

/// The file-name pattern of the walks: "*" any run of characters, "?" exactly one, "[a-c]" one
/// of a set ("[!a-c]" one not in it); letters match without regard to case. The whole name
/// must match: "*.*" needs a dot.
bool MatchesMask(QStringView name, QStringView mask);
/// True when Name matches at least one include mask and none of the exclude masks.
bool MatchesMasks(QStringView name, const QStringList& includes, const QStringList& excludes);

/// The walks append to `list` and return it; the list is never sorted, entries come in the
/// order the file system gives them. An empty Path lists nothing; a folder that cannot be
/// read lists nothing and raises nothing. Sub-folders are entered depth first where they are
/// met. Links to folders are never entered (a link cannot lead a walk in circles or out of
/// the tree); GetDirList still lists them.
/// Files whose name matches Mask, as Rel + name (Path + Rel + name with floFullPath).
QStringList& GetFileList(const QString& path, const QString& mask, TNLFileListOptions options, QStringList& list);
QStringList GetFileList(const QString& path, const QString& mask, TNLFileListOptions options = {});
/// Files matching one of IncludeMasks and none of ExcludeMasks, both read as delimited texts
/// (";" or blanks outside double quotes separate). An empty IncludeMasks lists nothing.
QStringList& GetFileListEx(const QString& path, const QString& includeMasks, const QString& excludeMasks,
                           TNLFileListOptions options, QStringList& list);
QStringList GetFileListEx(const QString& path, const QString& includeMasks, const QString& excludeMasks,
                          TNLFileListOptions options = {});
/// Sub-folders whose name matches Mask, each ending with "/"; with floRecursive every
/// sub-folder is entered, whether its name matched or not.
QStringList& GetDirList(const QString& path, const QString& mask, TNLFileListOptions options, QStringList& list);
QStringList GetDirList(const QString& path, const QString& mask, TNLFileListOptions options = {});
/// The walks into a shared string list: entries are appended to `list`, or to a new
/// TNLStringList when it is null; the list is returned.
INLStringsRef GetFileList(const QString& path, const QString& mask, TNLFileListOptions options, INLStringsRef list);
INLStringsRef GetFileListEx(const QString& path, const QString& includeMasks, const QString& excludeMasks,
                            TNLFileListOptions options, INLStringsRef list);
INLStringsRef GetDirList(const QString& path, const QString& mask, TNLFileListOptions options, INLStringsRef list);
/// The file walk into the caller's list, cleared first unless floAppend is set; true when the
/// list holds at least one entry afterwards. An empty Path leaves the list untouched.
bool FindFiles(const QString& path, const QString& mask, QStringList& list, TNLFileListOptions options = {});
/// The first entry FindFiles finds, or the empty text.
QString FindFirstFile(const QString& path, const QString& mask, TNLFileListOptions options = {});

// ---- Names and paths ----------------------------------------------------------------------

/// Empty for an empty path and for a lone "/"; otherwise the path ending with "/".
QString IncludePathDelimiter(const QString& path);
/// The path without one trailing "/".
QString ExcludePathDelimiter(const QString& path);
/// The folder part including its last "/" ("" when there is none).
QString ExtractFilePath(const QString& fileName);
/// The name after the last "/".
QString ExtractFileName(const QString& fileName);
/// The extension with its dot, taken from the last "." of the name part ("" when there is none).
QString ExtractFileExt(const QString& fileName);
/// The file name without its extension; the folder part stays ("/a/b.txt" gives "/a/b").
QString ExtractFileNameWithoutExt(const QString& fileName);
/// The name without its extension, then nothing for an empty Ext, Ext itself when it begins
/// with ".", otherwise "." and Ext.
QString ChangeFileExtension(const QString& fileName, const QString& ext);
/// FileName when nothing of that name exists; otherwise "folder/name (n).ext" with the first
/// n = 1, 2, ... that is free.
QString GetUniqueFileName(const QString& fileName);

// ---- Files --------------------------------------------------------------------------------

/// Opens a file exclusively: while the stream is open, every other OpenFileStream on the same
/// file, in this or another process, fails (advisory lock, see flock(2)). An existing file is
/// opened for reading only (ReadOnly) or for reading and writing; a locked or inaccessible one
/// is tried MaxTries times, WaitMs apart, then "Timeout: open file \"%s\"." is raised. A missing
/// file is created empty and opened for reading and writing when CreateIfMissing, otherwise
/// "File not exist \"%s\"." is raised at once. The stream belongs to the caller; closing it
/// releases the lock.
std::unique_ptr<QFile> OpenFileStream(const QString& fileName, bool createIfMissing, bool readOnly,
                                      int maxTries = 20, int waitMs = 100);


/// Writes a file as a whole, the one way every writer replaces a file: the content goes to a
/// temporary file beside the target, every byte of it is written and checked, it is flushed to
/// disk and only then renamed over the target, so a failure at any point (a full disk, a file
/// size limit) leaves the old file whole byte for byte (and creates none where there was none);
/// the message names the system's reason ("No space left on device", "File too large"). An
/// existing target is held as OpenFileStream holds it (tried Retries times) until the new
/// content has replaced it; one still held after that raises OpenFileStream's timeout. Every
/// other failure raises EFCreateError with the text "Datei \"%s\" kann nicht erstellt werden. %s"
/// and the reason; an error that the writer raises itself passes on unchanged. The target's
/// folder must exist.
void ReplaceFileContent(const QString& fileName, const QByteArray& bytes, const TFileRetries& retries = {});
void ReplaceFileContent(const QString& fileName, const std::function<void(QIODevice&)>& writer,
                        const TFileRetries& retries = {});
/// The same for a writer that can only write to a file by name (a library writing by itself):
/// it is called with the name of a new, empty temporary file beside the target (hidden, with
/// the target's extension) and raises when it failed; the file is then flushed to disk and
/// renamed over the target. A new file gets the usual mode, a replaced one keeps its own.
void ReplaceFileByName(const QString& fileName, const std::function<void(const QString& tempName)>& writer,
                       const TFileRetries& retries = {});
/// Called by both writers once the new content is whole on the disk, just before it replaces
/// the target, with the target's name. The program sets none; a test sets one to stop a save
/// at that moment (it raises, or ends a child process) and passes an empty one to remove it.
using TReplaceFileHook = std::function<void(const QString& fileName)>;
void SetReplaceFileHook(TReplaceFileHook hook);

/// Raises the German messages for an empty file name, a missing file (MustExist) or an
/// existing file (not MustExist); a non-empty Prefix and one blank stand in front.
void CheckFileName(const QString& fileName, bool mustExist, const QString& prefix = {});

/// Dest becomes a byte copy of Source. The copy is written to a temporary file in Dest's
/// folder, flushed to disk and then renamed over Dest, so a failure midway leaves the old Dest
/// whole. An existing Dest keeps its permissions; time stamps are not copied.
void CopyFileTo(const QString& source, const QString& dest);

/// Returns true for each full name that may be deleted.
using TNLDeleteFilter = std::function<bool(const QString& fullName)>;
/// Deletes the folder's contents as the filter allows: files (filter on folder + name) and
/// sub-folders (filter on folder + name without "/"), which are emptied the same way and then
/// removed; a sub-folder the filter refuses is kept whole. Then the folder itself when
/// RemoveFolder. A symbolic link inside the folder is removed
/// itself and never followed, so nothing outside the folder is touched. Failures are ignored.
void DeleteDirectory(const QString& path, bool removeFolder, const TNLDeleteFilter& filter = {});
/// Deletes every listed file that exists; failures are ignored.
void DeleteFiles(const QStringList& fileNames);

/// A folder for the temporary files of this user that no one else can read, fill or redirect,
/// with "/" at the end. It is `name` in the user's runtime folder (XDG_RUNTIME_DIR) when that is
/// a folder of this user that only they may enter; the folder is made with mode 0700 when
/// missing, and used only when it is a real folder (not a link) of this user that only they
/// may enter. Otherwise (no such runtime folder, or the folder there was prepared by another
/// owner, as a link or open to others) it is a new folder of mode 0700 with `name` and a
/// random part in the temporary folder, made once per process and removed with everything in
/// it when the process ends. Raises EFCreateError when not even that can be made.
QString PrivateTempFolder(const QString& name);

/// The bound of the files the object streams read whole into memory (projects, templates,
/// parts databases): the largest real ones are some tens of megabytes.
inline constexpr qint64 MaxStoredFileSize = qint64(512) << 20;
/// The whole of an open file, for the readers that parse a file in memory. A file of more
/// than maxSize bytes, or one that is not a plain file (a device or a pipe, whose end is not
/// known), is refused before anything is read, with EReadError "File \"%s\" is larger than %d
/// bytes" or "File \"%s\" is not a plain file"; a file that ends early is "Stream-Lesefehler".
/// With largePages the buffer is advised for large pages before it is filled (a file of tens of
/// megabytes then costs far fewer page faults).
QByteArray ReadBoundedFile(QFile& file, qint64 maxSize, bool largePages = false);

/// The last-modification time (of a link's target) as a local date-time; 0 for a file that
/// does not exist.
TDateTime GetFileDate(const QString& fileName);
/// The whole file decoded in the ANSI code page (a byte-order mark stays as characters).
QString LoadFileToString(const QString& fileName);

/// A file version: from the lowest 16-bit word up major, minor, release, build.
using TNLFileVersion = uint64_t;
inline constexpr TNLFileVersion MakeFileVersion(uint16_t major, uint16_t minor, uint16_t release, uint16_t build)
{
    return TNLFileVersion(major) | (TNLFileVersion(minor) << 16) | (TNLFileVersion(release) << 32)
           | (TNLFileVersion(build) << 48);
}
/// The version of a library without loading it: the export NLibFileVersion (see
/// NLibFileVersion.h) of an ELF file, else the numbers after ".so." in its file name or in the
/// name of the file a link leads to ("libTKernel.so.7.6.3" gives 7.6.3.0); 0 when there is none.
TNLFileVersion GetFileVersion(const QString& fileName);
/// "major.minor.release.build".
QString FileVersionToStr(TNLFileVersion version);
/// The program's own version, compiled in.
QString GetExeVersion();

/// Starts FileName with Params as its argument vector: no shell and no joined command line,
/// so no file name or parameter can add arguments or commands. The working folder is the
/// folder part of FileName (the current one when it has none); standard input is empty,
/// output goes where the program's own goes. With Wait, waits without time limit and returns
/// the program's exit code (-1 when it crashed); without, stores the process ID in
/// *ProcessId when given and returns 0. -1 when the program cannot be started. ShowCmd (the
/// window's show state) has no counterpart here.
int ExecuteFile(const QString& fileName, const QStringList& params, int showCmd = 1, bool wait = false,
                qint64* processId = nullptr);

} // namespace nlib
