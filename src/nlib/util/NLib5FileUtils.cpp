/*
 * Matches names against wildcard masks, walks folders into lists, takes paths apart, replaces
 * files as a whole, deletes trees, starts programs and reads version numbers of shared objects.
 * The list functions share two recursive walkers that append to one list and carry the path below
 * the root as a relative prefix. Replacing runs in a fixed order: lock an existing target, fill a
 * temporary file beside it, sync it, then rename it over the target, so a reader of the name finds
 * the old or the new content. Failures before the rename raise exceptions, while walks and
 * deletions pass silently over what they cannot open.
 */
#include "nlib/util/NLib5FileUtils.h"

#include "nlib/util/TNLStringList.h"
#include "nlib/util/AnsiCodePage.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5Utils.h"
#include "nlib/util/ScopeExit.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include <dirent.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef KP7_VERSION_MAJOR
// The major macro alone is tested, so a build that defines it must define all four. Without it
// GetExeVersion reports version 0 in every place.
#define KP7_VERSION_MAJOR 0
#define KP7_VERSION_MINOR 0
#define KP7_VERSION_PATCH 0
#define KP7_VERSION_TWEAK 0
#endif

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// ---- masks --------------------------------------------------------------------------------

bool SameLetter(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

// Matches one character of `name` against the mask element at `m`; `next` receives the index
// after the element.
bool MatchElement(QChar ch, QStringView mask, qsizetype m, qsizetype& next)
{
    // MatchesMask deals with "*" itself and passes an `m` inside the mask, so neither case is
    // tested here.
    const QChar c = mask[m];
    if (c == u'?') {
        next = m + 1;
        return true;
    }
    if (c == u'[') {
        qsizetype p = m + 1;
        const bool negate = p < mask.size() && mask[p] == u'!';
        if (negate)
            ++p;
        // The first "]" after the optional "!" closes the set, so "]" cannot be a member. "[]"
        // therefore matches no character and "[!]" matches any one.
        const qsizetype close = mask.indexOf(u']', p);
        if (close >= 0) {
            const QChar folded = ch.toCaseFolded();
            bool inSet = false;
            for (qsizetype i = p; i < close; ++i) {
                // A range needs both ends before the "]": "[a-c]" accepts "B" because both ends
                // and the character are folded, while in "[a-]" the "-" is an ordinary member.
                if (i + 2 < close && mask[i + 1] == u'-') {
                    const QChar lo = mask[i].toCaseFolded();
                    const QChar hi = mask[i + 2].toCaseFolded();
                    if (folded >= lo && folded <= hi)
                        inSet = true;
                    i += 2;
                } else if (SameLetter(ch, mask[i])) {
                    inSet = true;
                }
            }
            // Set on a mismatch too; the caller uses it only when the answer is true.
            next = close + 1;
            return inSet != negate;
        }
        // an unclosed "[" stands for itself
    }
    next = m + 1;
    return SameLetter(ch, c);
}

// Splits a delimited text: ";" and blanks outside
// double quotes separate, "" inside quotes is one quote, a trailing ";" adds an empty entry.
QStringList SplitDelimitedText(QStringView s)
{
    // The text `*.a "b c";` gives three entries: "*.a", "b c" and an empty one. Two separators in
    // a row also enclose an empty entry, so "a;;b" gives "a", "" and "b".
    QStringList out;
    const qsizetype n = s.size();
    const auto blank = [&](qsizetype i) { return s[i].unicode() >= 1 && s[i].unicode() <= u' '; };
    qsizetype p = 0;
    while (p < n && blank(p))
        ++p;
    while (p < n) {
        QString item;
        if (s[p] == u'"') {
            ++p;
            // Blanks and ";" belong to the entry here. A missing closing quote lets it run to the
            // end of the text.
            while (p < n) {
                if (s[p] == u'"') {
                    if (p + 1 < n && s[p + 1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += s[p++];
            }
        } else {
            const qsizetype begin = p;
            while (p < n && s[p].unicode() > u' ' && s[p] != u';')
                ++p;
            item = s.mid(begin, p - begin).toString();
        }
        out << item;
        while (p < n && blank(p))
            ++p;
        if (p < n && s[p] == u';') {
            // Only a ";" that is the very last character adds the empty entry: "a;" gives two
            // entries, "a; " gives one.
            if (p + 1 == n)
                out << QString();
            do {
                ++p;
            } while (p < n && blank(p));
        }
    }
    return out;
}

// ---- walks --------------------------------------------------------------------------------

QDirIterator FolderEntries(const QString& folder)
{
    // Hidden brings in dot files, System broken links and special files, which Qt leaves out by
    // default. No sort order is given, so the lists come in the order the file system delivers.
    return QDirIterator(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// `root` ends with a delimiter and `rel` is empty or ends with one, so names can be joined without
// a test. `matches` sees the bare name, not its path. Files of a sub-folder enter the list at the
// point where the folder is met.
template <class NameTest>
void WalkFiles(const QString& root, const QString& rel, TNLFileListOptions options, const NameTest& matches,
               QStringList& list)
{
    QDirIterator it = FolderEntries(root + rel);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = info.fileName();
        // isDir looks through links, so a link to a folder is not listed as a file. It is not
        // entered either, because a link leading back up the tree would make the recursion
        // endless.
        if (info.isDir()) {
            if (options.testFlag(floRecursive) && !info.isSymLink())
                WalkFiles(root, rel + name + PathDelim, options, matches, list);
            continue;
        }
        if (matches(name))
            list << (options.testFlag(floFullPath) ? root + rel + name : rel + name);
    }
}

// The mask decides what is listed, not where the walk goes: a folder that does not match is still
// searched when floRecursive is set. Entries end with a delimiter, a folder comes before those
// inside it, and links to folders are listed but not entered.
void WalkDirs(const QString& root, const QString& rel, const QString& mask, TNLFileListOptions options,
              QStringList& list)
{
    QDirIterator it = FolderEntries(root + rel);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isDir())
            continue;
        const QString name = info.fileName();
        const QString entry = rel + name + PathDelim;
        if (MatchesMask(name, mask))
            list << (options.testFlag(floFullPath) ? root + entry : entry);
        if (options.testFlag(floRecursive) && !info.isSymLink())
            WalkDirs(root, entry, mask, options, list);
    }
}

// ---- files --------------------------------------------------------------------------------

bool FileExists(const QString& fileName) { return QFileInfo(fileName).isFile(); }

// True for any directory entry of that name, a dangling link included.
bool EntryExists(const QString& fileName)
{
    struct stat st;
    return ::lstat(QFile::encodeName(fileName).constData(), &st) == 0;
}

QString CannotOpen(const QString& fileName, const QString& reason)
{
    // The name goes in as an argument and not as part of the format, so a "%" in it stays plain
    // text.
    return Format(u"Datei \"%s\" kann nicht geöffnet werden. %s", {fileName, reason});
}

QString CannotCreate(const QString& fileName, const QString& reason)
{
    return Format(u"Datei \"%s\" kann nicht erstellt werden. %s", {fileName, reason});
}

// Owns a descriptor for one scope. A negative value stands for a failed open and is not closed, so
// callers can wrap the result of open directly and test get(). Copies are forbidden because two
// owners would close the same number twice.
class FdGuard {
public:
    explicit FdGuard(int fd) : m_fd(fd) {}
    ~FdGuard()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Empties the folder open as `dirFd` (its name is `folder`, with delimiter). Every entry is
// examined without following links and sub-folders are opened with O_NOFOLLOW relative to
// their parent, so neither a link nor a folder swapped for a link while we work can lead the
// deletion out of the tree.
void EmptyFolder(int dirFd, const QString& folder, const TNLDeleteFilter& filter)
{
    // All names are read before the first deletion, since removing entries during readdir leaves
    // it unspecified what it still returns.
    std::vector<QByteArray> names;
    {
        // fdopendir takes its descriptor over and closedir closes it. The copy keeps `dirFd` open
        // for the relative calls below.
        const int listFd = ::dup(dirFd);
        if (listFd < 0)
            return;
        DIR* dir = ::fdopendir(listFd);
        if (!dir) {
            ::close(listFd);
            return;
        }
        while (const dirent* e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        }
        ::closedir(dir);
    }
    for (const QByteArray& name : names) {
        struct stat st;
        // An entry that has vanished since the listing is passed over.
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // The filter gets the full name without a trailing delimiter, for folders as well as
        // files; true means delete.
        const QString fullName = folder + QFile::decodeName(name);
        if (S_ISDIR(st.st_mode)) {
            // A folder the filter keeps is kept with everything in it.
            if (filter && !filter(fullName))
                continue;
            {
                // If the open fails, nothing inside is touched. The removal after this block
                // succeeds only on an empty folder, so one in which the filter kept an entry stays
                // as well.
                const FdGuard sub(::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (sub.get() >= 0)
                    EmptyFolder(sub.get(), fullName + PathDelim, filter);
            }
            ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR);
        } else if (!filter || filter(fullName)) {
            ::unlinkat(dirFd, name.constData(), 0);
        }
    }
}

// ---- versions -----------------------------------------------------------------------------

// The NLibFileVersion export of an ELF shared object, read from the file's dynamic symbol
// table without loading it (loading would run the library's initialisers). Every offset is
// checked, so a damaged or foreign file gives 0.
TNLFileVersion VersionFromElfExport(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const auto size = static_cast<uint64_t>(file.size());
    if (size < sizeof(Elf64_Ehdr))
        return 0;
    // The mapping lasts as long as `file` is open, so all reading has to happen inside this
    // function.
    const uchar* data = file.map(0, file.size());
    if (!data)
        return 0;
    // Subtracting instead of adding keeps huge values from wrapping round. With size 100, offset
    // 90 and length 20 the test is 20 <= 10, which fails.
    const auto fits = [size](uint64_t offset, uint64_t length) { return offset <= size && length <= size - offset; };

    Elf64_Ehdr header;
    std::memcpy(&header, data, sizeof header);
    constexpr unsigned char hostData = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    // Fields are read without swapping bytes, so the other byte order is refused. The entry size
    // must equal our structure because section() steps by it, and the last test covers the whole
    // section table at once.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64
        || header.e_ident[EI_DATA] != hostData || header.e_shentsize != sizeof(Elf64_Shdr)
        || !fits(header.e_shoff, uint64_t(header.e_shnum) * sizeof(Elf64_Shdr)))
        return 0;
    // Does not check `index`; callers pass only values below e_shnum. The entry is copied out
    // because its offset in the file need not be aligned for the structure.
    const auto section = [&](unsigned index) {
        Elf64_Shdr s;
        std::memcpy(&s, data + header.e_shoff + uint64_t(index) * sizeof s, sizeof s);
        return s;
    };

    static constexpr char kSymbol[] = "NLibFileVersion";
    constexpr size_t kSymbolLength = sizeof kSymbol - 1;
    constexpr uint64_t kValueSize = 4 * sizeof(uint16_t);
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        // For a dynamic symbol table sh_link is the index of the string table holding its names,
        // so it is checked before section() uses it.
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_link >= header.e_shnum || !fits(symbols.sh_offset, symbols.sh_size))
            continue;
        const Elf64_Shdr strings = section(symbols.sh_link);
        if (!fits(strings.sh_offset, strings.sh_size))
            continue;
        // The division drops an incomplete entry at the end of the table.
        const uint64_t count = symbols.sh_size / sizeof(Elf64_Sym);
        for (uint64_t k = 0; k < count; ++k) {
            Elf64_Sym sym;
            std::memcpy(&sym, data + symbols.sh_offset + k * sizeof sym, sizeof sym);
            // SHN_UNDEF marks a symbol the library imports. Reserved indexes such as SHN_ABS lie
            // above the section count and have no section to read from.
            if (sym.st_name >= strings.sh_size || sym.st_shndx == SHN_UNDEF || sym.st_shndx >= header.e_shnum)
                continue;
            const char* name = reinterpret_cast<const char*>(data + strings.sh_offset + sym.st_name);
            // Limits the search for the terminator to the string table, so a name without one
            // cannot lead past its end. Comparing the length first also rejects longer names that
            // begin the same way.
            const size_t room = strings.sh_size - sym.st_name;
            if (::strnlen(name, room) != kSymbolLength || std::memcmp(name, kSymbol, kSymbolLength) != 0)
                continue;
            const Elf64_Shdr holder = section(sym.st_shndx);
            // All four words must lie inside the section. NOBITS sections such as .bss have no
            // bytes in the file, and sh_size is tested against kValueSize before the subtraction,
            // which could otherwise wrap.
            if (sym.st_size < kValueSize || holder.sh_type == SHT_NOBITS || holder.sh_size < kValueSize
                || sym.st_value < holder.sh_addr || sym.st_value - holder.sh_addr > holder.sh_size - kValueSize)
                return 0;
            // A symbol holds an address, not a file position, so its distance from the section's
            // start is carried over. With sh_addr 0x2000, sh_offset 0x1000 and st_value 0x2010 the
            // words are at 0x1010.
            const uint64_t offset = holder.sh_offset + (sym.st_value - holder.sh_addr);
            if (!fits(offset, kValueSize))
                return 0;
            uint16_t words[4];
            std::memcpy(words, data + offset, sizeof words);
            return MakeFileVersion(words[0], words[1], words[2], words[3]);
        }
    }
    return 0;
}

// "libTKernel.so.7.6.3" gives 7.6.3.0: one to four numbers after the last ".so.".
TNLFileVersion VersionFromFileName(const QString& fileName)
{
    const QString name = ExtractFileName(fileName);
    const qsizetype at = name.lastIndexOf(u".so."_s);
    if (at < 0)
        return 0;
    // Skips the four characters of ".so.". A name ending there gives one empty part, which the
    // loop refuses.
    const QStringList parts = name.mid(at + 4).split(u'.');
    if (parts.size() > 4)
        return 0;
    // Numbers that are not given stay zero: ".so.6" becomes 6.0.0.0.
    uint16_t words[4] = {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Five digits at most keep the value below 100000, so toUInt cannot overflow and the test
        // against 0xFFFF sees the true number.
        if (part.isEmpty() || part.size() > 5)
            return 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return 0;
        }
        const uint value = part.toUInt();
        if (value > 0xFFFF)
            return 0;
        words[i] = static_cast<uint16_t>(value);
    }
    return MakeFileVersion(words[0], words[1], words[2], words[3]);
}

} // namespace

// ---- masks and walks ----------------------------------------------------------------------

bool MatchesMask(QStringView name, QStringView mask)
{
    // Greedy match with backtracking to the last "*".
    qsizetype n = 0, m = 0;
    // starMask is the mask position after the last "*", or -1 before the first one; starName is
    // where the text after that star is currently tried. For "abcb" and "*b" the first "b" fits
    // but leaves "cb" over, so the search goes back and succeeds with the last "b".
    qsizetype starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size()) {
            if (mask[m] == u'*') {
                starMask = ++m;
                starName = n;
                continue;
            }
            qsizetype next = 0;
            if (MatchElement(name[n], mask, m, next)) {
                ++n;
                m = next;
                continue;
            }
        }
        // Without a star nothing can be shifted, so the first mismatch decides.
        if (starMask < 0)
            return false;
        // Lets the last star swallow one more character. Earlier stars need no second try, because
        // their parts already matched as far left as possible. starName grows each time, which
        // ends the loop.
        m = starMask;
        n = ++starName;
    }
    // Stars left over match nothing, so "a*" accepts "a". An empty mask accepts only an empty
    // name, and "*.*" needs a real dot in the name.
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

// An exclude wins over an include, and an empty include list accepts nothing.
bool MatchesMasks(QStringView name, const QStringList& includes, const QStringList& excludes)
{
    const auto any = [name](const QStringList& masks) {
        for (const QString& mask : masks) {
            if (MatchesMask(name, mask))
                return true;
        }
        return false;
    };
    return any(includes) && !any(excludes);
}

// Appends to `list` without clearing it and returns the same list. An empty path, or one that is
// just the delimiter, becomes an empty root and adds nothing.
QStringList& GetFileList(const QString& path, const QString& mask, TNLFileListOptions options, QStringList& list)
{
    const QString root = IncludePathDelimiter(path);
    if (!root.isEmpty())
        WalkFiles(root, QString(), options, [&mask](const QString& name) { return MatchesMask(name, mask); }, list);
    return list;
}

QStringList GetFileList(const QString& path, const QString& mask, TNLFileListOptions options)
{
    QStringList list;
    return GetFileList(path, mask, options, list);
}

QStringList& GetFileListEx(const QString& path, const QString& includeMasks, const QString& excludeMasks,
                           TNLFileListOptions options, QStringList& list)
{
    const QString root = IncludePathDelimiter(path);
    if (root.isEmpty())
        return list;
    // Empty include masks give no masks at all, so nothing is listed; a caller who wants
    // everything has to pass "*".
    const QStringList includes = SplitDelimitedText(includeMasks);
    const QStringList excludes = QStringList{u"."_s, u".."_s} + SplitDelimitedText(excludeMasks);
    WalkFiles(root, QString(), options,
              [&](const QString& name) { return MatchesMasks(name, includes, excludes); }, list);
    return list;
}

QStringList GetFileListEx(const QString& path, const QString& includeMasks, const QString& excludeMasks,
                          TNLFileListOptions options)
{
    QStringList list;
    return GetFileListEx(path, includeMasks, excludeMasks, options, list);
}

// Like GetFileList it only appends. The names keep their trailing delimiter, so a file name can be
// put directly behind them.
QStringList& GetDirList(const QString& path, const QString& mask, TNLFileListOptions options, QStringList& list)
{
    const QString root = IncludePathDelimiter(path);
    if (!root.isEmpty())
        WalkDirs(root, QString(), mask, options, list);
    return list;
}

QStringList GetDirList(const QString& path, const QString& mask, TNLFileListOptions options)
{
    QStringList list;
    return GetDirList(path, mask, options, list);
}

namespace {

// Creates a list when the caller passes none; otherwise the entries go behind those already in it
// and the same list comes back.
INLStringsRef AppendTo(INLStringsRef list, const QStringList& entries)
{
    if (!list)
        list = TNLStringList::Create();
    for (const QString& entry : entries)
        list->Add(entry);
    return list;
}

} // namespace

INLStringsRef GetFileList(const QString& path, const QString& mask, TNLFileListOptions options, INLStringsRef list)
{
    // The three-argument call collects into a QStringList first, so the caller's list is not
    // changed while the walk runs.
    return AppendTo(std::move(list), GetFileList(path, mask, options));
}

INLStringsRef GetFileListEx(const QString& path, const QString& includeMasks, const QString& excludeMasks,
                            TNLFileListOptions options, INLStringsRef list)
{
    return AppendTo(std::move(list), GetFileListEx(path, includeMasks, excludeMasks, options));
}

INLStringsRef GetDirList(const QString& path, const QString& mask, TNLFileListOptions options, INLStringsRef list)
{
    return AppendTo(std::move(list), GetDirList(path, mask, options));
}

bool FindFiles(const QString& path, const QString& mask, QStringList& list, TNLFileListOptions options)
{
    const QString root = IncludePathDelimiter(path);
    // Leaves before the clear, so an unusable path answers false with the list unchanged.
    if (root.isEmpty())
        return false;
    if (!options.testFlag(floAppend))
        list.clear();
    GetFileList(root, mask, options, list);
    // Tells whether the list has entries, which with floAppend includes those it had before the
    // call.
    return !list.isEmpty();
}

QString FindFirstFile(const QString& path, const QString& mask, TNLFileListOptions options)
{
    QStringList list;
    // floAppend is removed because the list is new anyway. The whole walk runs even for one name,
    // and the first one is first in file system order, not by alphabet.
    return FindFiles(path, mask, list, options & ~TNLFileListOptions(floAppend)) ? list.first() : QString();
}

// ---- names and paths ----------------------------------------------------------------------

QString IncludePathDelimiter(const QString& path)
{
    // The delimiter alone is treated like an empty path. The walks above rely on this empty result
    // to do nothing.
    if (path.isEmpty() || path == QString(PathDelim))
        return QString();
    return path.endsWith(PathDelim) ? path : path + PathDelim;
}

QString ExcludePathDelimiter(const QString& path)
{
    // Takes off one delimiter at most; a path that is only the delimiter becomes empty.
    return path.endsWith(PathDelim) ? path.chopped(1) : path;
}

// Without a delimiter lastIndexOf gives -1, so the length is 0 and the result empty.
// ExtractFileName starts at 0 in the same case and returns the whole name.
QString ExtractFilePath(const QString& fileName) { return fileName.left(fileName.lastIndexOf(PathDelim) + 1); }

QString ExtractFileName(const QString& fileName) { return fileName.mid(fileName.lastIndexOf(PathDelim) + 1); }

QString ExtractFileExt(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // The dot must come after the last delimiter, so "/a.b/c" has no extension. With neither
    // present both are -1 and the result is empty. The dot belongs to the extension, and
    // ".profile" is all extension.
    return dot > fileName.lastIndexOf(PathDelim) ? fileName.mid(dot) : QString();
}

QString ExtractFileNameWithoutExt(const QString& fileName)
{
    // The folder part stays: "/a/b.txt" gives "/a/b".
    return fileName.chopped(ExtractFileExt(fileName).size());
}

QString ChangeFileExtension(const QString& fileName, const QString& ext)
{
    const QString base = ExtractFileNameWithoutExt(fileName);
    if (ext.isEmpty())
        return base;
    // The extension may come with or without its dot: "/a/b.txt" becomes "/a/b.bak" for "bak" and
    // for ".bak". An empty one has removed the old extension above.
    return ext.startsWith(u'.') ? base + ext : base + u'.' + ext;
}

// For a taken "x.txt" the names "x (1).txt", "x (2).txt" and so on are tried in turn. A dangling
// link counts as taken. The result is only looked up, not reserved.
QString GetUniqueFileName(const QString& fileName)
{
    if (!EntryExists(fileName))
        return fileName;
    const QString folder = ExtractFilePath(fileName);
    const QString name = ExtractFileName(fileName);
    const QString ext = ExtractFileExt(name);
    const QString base = ExtractFileNameWithoutExt(name);
    for (int n = 1;; ++n) {
        const QString candidate = Format(u"%s%s (%d)%s", {folder, base, n, ext});
        if (!EntryExists(candidate))
            return candidate;
    }
}

// ---- files --------------------------------------------------------------------------------

std::unique_ptr<QFile> OpenFileStream(const QString& fileName, bool createIfMissing, bool readOnly, int maxTries,
                                      int waitMs)
{
    if (FileExists(fileName)) {
        const QIODevice::OpenMode mode = readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite;
        for (int failures = 1;; ++failures) {
            // Opened anew by name on every try, since a replacement may have put another file
            // under the name while we waited.
            auto file = std::make_unique<QFile>(fileName);
            // LOCK_NB makes a held lock fail at once, so maxTries and waitMs set the waiting time.
            // The lock belongs to this open file and goes when the returned QFile is closed.
            if (file->open(mode) && ::flock(file->handle(), LOCK_EX | LOCK_NB) == 0)
                return file;
            // An open refused for other reasons counts like a held lock and ends in the same
            // message. With maxTries 3 there are three tries and two waits; with 1 or less there
            // is one try.
            if (failures >= maxTries)
                throw Exception(Format(u"Timeout: open file \"%s\".", {fileName}));
            file.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        }
    }
    // FileExists accepts plain files only, so a folder of this name also ends here.
    if (!createIfMissing)
        throw Exception(Format(u"File not exist \"%s\".", {fileName}));
    // `readOnly` has no effect on a new file. ReadWrite does not truncate, so the content of a
    // file someone else has just created is not lost.
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadWrite))
        throw EFCreateError(CannotCreate(fileName, file->errorString()));
    // Someone who created and locked the file in the moment since our test holds it now.
    if (::flock(file->handle(), LOCK_EX | LOCK_NB) != 0)
        throw Exception(Format(u"Timeout: open file \"%s\".", {fileName}));
    return file;
}

namespace {

TReplaceFileHook& ReplaceHook()
{
    // Built on first use, so a hook can be set from another file's static initialisation. It
    // starts empty.
    static TReplaceFileHook hook;
    return hook;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The lock is taken read-only: it waits for another holder the same way, and a target that
// may not be written is refused when its replacement is made, with the system's reason.
std::unique_ptr<QFile> HoldTarget(const QString& fileName, const TFileRetries& retries)
{
    // With no file there is nothing to hold, and the replacement goes on without a lock.
    if (!FileExists(fileName))
        return {};
    return OpenFileStream(fileName, false, true, retries.MaxTries, retries.WaitMs);
}

// The new content of a file: a temporary file beside the target, made with the mode a plain
// create gives or the replaced file's own. Where the file system allows, it has no name until
// it is complete (O_TMPFILE), so that a process killed while writing leaves nothing behind;
// a writer that needs a name gets a hidden one with the target's extension. It is removed
// unless Commit renamed it over the target.
class TReplacement {
public:
    TReplacement(const QString& fileName, bool named) : m_fileName(fileName)
    {
        // A link is replaced where it leads, as a plain write through it would.
        const QFileInfo info(fileName);
        // exists() is false for a dangling link, so such a link is itself replaced by the new
        // file.
        if (info.isSymLink() && info.exists())
            m_target = info.canonicalFilePath();
        else
            m_target = fileName;
        const QString ext = ExtractFileExt(m_target);
        // "/a/b.txt" gives the pattern "/a/.b-XXXXXX.txt". It stays in the target's folder because
        // rename works only within one file system.
        m_temp = QFile::encodeName(ExtractFilePath(m_target) + u'.'
                                   + ExtractFileNameWithoutExt(ExtractFileName(m_target)) + u"-XXXXXX"_s + ext);
        // Counted in encoded bytes, as mkostemps expects, and not in characters of the QString.
        m_suffix = int(QFile::encodeName(ext).size());
        if (!named) {
            const QString folder = ExtractFilePath(m_target);
            // O_TMPFILE takes a folder, hence "." for a bare file name. A failure is not reported;
            // the named way below is tried next.
            m_fd = ::open(QFile::encodeName(folder.isEmpty() ? u"."_s : folder).constData(),
                          O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            m_anonymous = m_fd >= 0;
        }
        // Writes the chosen letters over the X's, so m_temp then holds the real name.
        if (m_fd < 0)
            m_fd = ::mkostemps(m_temp.data(), m_suffix, O_CLOEXEC);
        if (m_fd < 0)
            Fail(errno);
        struct stat old {};
        mode_t mode = 0;
        if (::stat(QFile::encodeName(m_target).constData(), &old) == 0) {
            // The temporary file was created for the owner alone, so the old permission bits are
            // carried over by the fchmod below.
            mode = old.st_mode & 07777;
        } else {
            // The process mask can be read only by setting it, so it is put back at once. With
            // mask 022 a new file gets 0666 & ~022 = 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(m_fd, mode);
    }
    // A file without a name disappears when its descriptor is closed. One with a name is removed
    // here unless the rename has taken that name away.
    ~TReplacement()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed && !m_anonymous)
            ::unlink(m_temp.constData());
    }
    TReplacement(const TReplacement&) = delete;
    TReplacement& operator=(const TReplacement&) = delete;

    int Handle() const { return m_fd; }
    // Meaningful only for a replacement made with `named`; otherwise it is still the pattern with
    // its X's.
    QString TempName() const { return QFile::decodeName(m_temp); }
    // Names the file the caller asked for, not the temporary one or the place a link leads to.
    [[noreturn]] void Fail(int error) const { throw EFCreateError(CannotCreate(m_fileName, SystemReason(error))); }

    // Every byte is on the disk before the new name is: a full disk shows here at the latest,
    // on some file systems only now, when the blocks are really allocated.
    void Commit()
    {
        if (::fsync(m_fd) != 0)
            Fail(errno);
        // Has to come before the close, because the name is made from the open descriptor.
        if (m_anonymous)
            GiveName();
        const int closed = ::close(m_fd);
        // Cleared before the result is looked at, so that the destructor does not close the same
        // number again after a failure.
        m_fd = -1;
        if (closed != 0)
            Fail(errno);
        // Called when the new file is complete and the old one still in place. An exception from
        // the hook leaves the target as it was, and the destructor removes the temporary file.
        if (ReplaceHook())
            ReplaceHook()(m_fileName);
        if (::rename(m_temp.constData(), QFile::encodeName(m_target).constData()) != 0)
            Fail(errno);
        m_committed = true;
        // The new name itself lasts only once the folder is on the disk too.
        const QString folder = ExtractFilePath(m_target);
        const FdGuard dir(::open(QFile::encodeName(folder.isEmpty() ? u"."_s : folder).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // The result is not checked, since the target has already been replaced by now.
        if (dir.get() >= 0)
            ::fsync(dir.get());
    }

private:
    // The complete file gets a hidden name beside the target, to be renamed over it: a link
    // can only make a new name, rename alone replaces one in a single step.
    void GiveName()
    {
        // This entry is a link to the open file. AT_SYMLINK_FOLLOW makes linkat name the file
        // behind it instead of the link itself.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        const QByteArray pattern = m_temp;
        for (int attempt = 0;; ++attempt) {
            m_temp = pattern;
            // Points at the first X. "/a/.b-XXXXXX.txt" has 16 bytes and a suffix of 4, so 16 - 4
            // - 6 = 6. Calling data() gives m_temp its own copy and leaves `pattern` intact for
            // the next round.
            char* x = m_temp.data() + m_temp.size() - m_suffix - 6;
            static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
            for (int i = 0; i < 6; ++i)
                x[i] = kLetters[std::uniform_int_distribution<int>(0, 35)(Random())];
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, m_temp.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            // Only a name already taken is worth another try, and after 101 names that ends too.
            if (errno != EEXIST || attempt == 100)
                Fail(errno);
        }
        // From here on the file has a name, which the destructor must remove if the rename fails.
        m_anonymous = false;
    }
    static std::mt19937& Random()
    {
        static std::mt19937 random{std::random_device{}()};
        return random;
    }

    QString m_fileName;
    QString m_target;
    QByteArray m_temp;
    int m_suffix = 0;
    int m_fd = -1;
    bool m_anonymous = false;
    bool m_committed = false;
};

// The device the writers write to: buffered in blocks, every block written out and checked,
// the first error kept with the system's reason, every later write refused.
class TCheckedFileDevice : public QIODevice {
public:
    explicit TCheckedFileDevice(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    // Neither writes out m_buffer nor closes the descriptor, which is only borrowed. Whoever uses
    // the device calls Flush() at the end, or the last block is lost.
    ~TCheckedFileDevice() override { close(); }

    // True when everything written so far is in the file.
    bool Flush()
    {
        if (m_error != 0)
            return false;
        const char* data = m_buffer.constData();
        qsizetype left = m_buffer.size();
        while (left > 0) {
            // write may take fewer bytes than offered, so the rest is offered again. An
            // interruption by a signal is repeated.
            const ssize_t n = ::write(m_fd, data, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            // A result of 0 with bytes left is treated as an error, as the loop might otherwise
            // never end.
            if (n <= 0) {
                Fail(n < 0 ? errno : EIO);
                return false;
            }
            data += n;
            left -= n;
        }
        m_buffer.clear();
        return true;
    }
    int Error() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_error != 0)
            return -1;
        m_buffer.append(data, qsizetype(size));
        // Returning `size` means accepted, not yet written: a smaller remainder waits in the
        // buffer for the final Flush. A single large write is appended whole and then written out
        // at once.
        if (m_buffer.size() >= kBlock && !Flush())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype kBlock = 1 << 16;
    void Fail(int error)
    {
        m_error = error;
        setErrorString(SystemReason(error));
    }

    int m_fd;
    QByteArray m_buffer;
    int m_error = 0;
};

} // namespace

// An empty function switches the hook off.
void SetReplaceFileHook(TReplaceFileHook hook) { ReplaceHook() = std::move(hook); }

void ReplaceFileContent(const QString& fileName, const std::function<void(QIODevice&)>& writer,
                        const TFileRetries& retries)
{
    // Declared before the replacement and so destroyed after it: others who use the same lock wait
    // until the temporary file is renamed or removed.
    const std::unique_ptr<QFile> lock = HoldTarget(fileName, retries);
    TReplacement replacement(fileName, false);
    {
        // A writer that fails leaves the temporary file to the replacement, which removes it.
        TCheckedFileDevice out(replacement.Handle());
        writer(out);
        // Writes the last partial block, and also catches a writer that ignored a failed write,
        // because the device keeps its first error.
        if (!out.Flush())
            replacement.Fail(out.Error());
    }
    replacement.Commit();
}

void ReplaceFileByName(const QString& fileName, const std::function<void(const QString& tempName)>& writer,
                       const TFileRetries& retries)
{
    const std::unique_ptr<QFile> lock = HoldTarget(fileName, retries);
    TReplacement replacement(fileName, true);
    // The writer must fill the file that is already there. Mode and sync apply to the descriptor
    // opened with it, so another file put under this name would have neither.
    writer(replacement.TempName());
    replacement.Commit();
}

void ReplaceFileContent(const QString& fileName, const QByteArray& bytes, const TFileRetries& retries)
{
    ReplaceFileContent(
        fileName,
        [&](QIODevice& out) {
            if (out.write(bytes) != bytes.size())
                throw EFCreateError(CannotCreate(fileName, out.errorString()));
        },
        retries);
}

// With `mustExist` false the check is reversed: the file must not be there. A folder of that name
// does not count as existing.
void CheckFileName(const QString& fileName, bool mustExist, const QString& prefix)
{
    const QString lead = prefix.isEmpty() ? QString() : prefix + u' ';
    if (fileName.isEmpty())
        throw Exception(lead + u"Der Dateiname ist leer"_s);
    const bool exists = FileExists(fileName);
    if (mustExist && !exists)
        throw Exception(lead + Format(u"Die Datei\r\n\"%s\"\r\nexistiert nicht.", {fileName}));
    if (!mustExist && exists)
        throw Exception(lead + Format(u"Die Datei\r\n\"%s\"\r\nexistiert bereits.", {fileName}));
}

void CopyFileTo(const QString& source, const QString& dest)
{
    CheckFileName(source, true);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw EFOpenError(CannotOpen(source, in.errorString()));
    // Until the copy is complete the old Dest stays untouched.
    ReplaceFileContent(dest, [&](QIODevice& out) {
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (;;) {
            // A negative count is a read error and 0 the end of the file. The exception leaves
            // through ReplaceFileContent, so a half copy is not renamed over `dest`.
            const qint64 got = in.read(block.data(), block.size());
            if (got < 0)
                throw EReadError(u"Stream-Lesefehler"_s);
            if (got == 0)
                break;
            if (out.write(block.constData(), got) != got)
                throw EFCreateError(CannotCreate(dest, out.errorString()));
        }
    });
}

void DeleteDirectory(const QString& path, bool removeFolder, const TNLDeleteFilter& filter)
{
    if (path.isEmpty())
        return;
    const QString folder = path.endsWith(PathDelim) ? path : path + PathDelim;
    const QByteArray native = QFile::encodeName(folder);
    {
        const FdGuard dir(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0)
            EmptyFolder(dir.get(), folder, filter);
    }
    // rmdir removes only an empty folder, so it stays when the filter kept something or an entry
    // could not be deleted.
    if (removeFolder)
        ::rmdir(native.constData());
}

namespace {

// A real folder (lstat: a link is never followed) of this user that only they may enter.
bool IsPrivateFolder(const QByteArray& path)
{
    // The path must not end with "/", since lstat would then follow a link. Any right for group or
    // others fails the test: 0700 passes, 0750 does not.
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0;
}

// The folders made for this process when the runtime folder could not serve, removed when it
// ends.
class TProcessTempFolders {
public:
    ~TProcessTempFolders()
    {
        for (const auto& [name, folder] : m_folders)
            DeleteDirectory(folder, true);
    }
    QString For(const QString& name)
    {
        // The same name gives the same folder again as long as it is still there and private;
        // otherwise a new one is made.
        for (const auto& [known, folder] : m_folders)
            if (known == name && IsPrivateFolder(QFile::encodeName(ExcludePathDelimiter(folder))))
                return folder;
        // mkdtemp replaces the X's and makes the folder with mode 0700, so it is private from the
        // start.
        QByteArray pattern = QFile::encodeName(IncludePathDelimiter(QDir::tempPath()) + name + u"-XXXXXX"_s);
        if (!::mkdtemp(pattern.data()))
            throw EFCreateError(CannotCreate(QFile::decodeName(pattern), QString::fromLocal8Bit(std::strerror(errno))));
        const QString folder = IncludePathDelimiter(QFile::decodeName(pattern));
        m_folders.emplace_back(name, folder);
        return folder;
    }

private:
    std::vector<std::pair<QString, QString>> m_folders;
};

} // namespace

QString PrivateTempFolder(const QString& name)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // A missing, relative or openly accessible runtime folder leads to the folders made for this
    // process.
    if (!runtime.isEmpty() && runtime.startsWith('/') && IsPrivateFolder(runtime)) {
        const QByteArray folder = runtime + '/' + QFile::encodeName(name);
        // mkdir never follows a link that is already there; the check afterwards sees what
        // is really there, whoever made it.
        ::mkdir(folder.constData(), 0700);
        // This folder outlives the process and is shared by all that use the same name, unlike the
        // ones below.
        if (IsPrivateFolder(folder))
            return IncludePathDelimiter(QFile::decodeName(folder));
    }
    static TProcessTempFolders folders;
    return folders.For(name);
}

QByteArray ReadBoundedFile(QFile& file, qint64 maxSize, bool largePages)
{
    struct stat st {};
    // Asks the open file and not its name, so the answer is about what will be read. A pipe or
    // device has no size that could be relied on.
    if (::fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode))
        throw EReadError(Format(u"File \"%s\" is not a plain file", {file.fileName()}));
    const qint64 size = st.st_size;
    // Tested before the buffer is allocated, and for the whole file even when reading starts
    // further in.
    if (size > maxSize)
        throw EReadError(Format(u"File \"%s\" is larger than %d bytes", {file.fileName(), maxSize}));
    // Reads from the current position to the end: at position 10 of 100 bytes the result has 90.
    QByteArray bytes(qsizetype(size - file.pos()), Qt::Uninitialized);
    // Comes before the read, which is the first to touch the new memory.
    if (largePages)
        AdviseLargePages(bytes.data(), bytes.size());
    // Fewer bytes than expected, as when the file has shrunk since the size was taken, count as an
    // error.
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        throw EReadError(u"Stream-Lesefehler"_s);
    return bytes;
}

void DeleteFiles(const QStringList& fileNames)
{
    // Missing files and folders are passed over, and a failed removal is not reported.
    for (const QString& name : fileNames) {
        if (FileExists(name))
            QFile::remove(name);
    }
}

TDateTime GetFileDate(const QString& fileName)
{
    return QDateTimeToDateTime(QFileInfo(fileName).lastModified());
}

QString LoadFileToString(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(CannotOpen(fileName, file.errorString()));
    return AnsiToString(file.readAll());
}

// ---- versions and programs ----------------------------------------------------------------

TNLFileVersion GetFileVersion(const QString& fileName)
{
    // An exported version wins over the numbers in a name, and 0 stands for none found.
    if (const TNLFileVersion exported = VersionFromElfExport(fileName))
        return exported;
    const QFileInfo info(fileName);
    // A link often carries a shorter number than its target: "libx.so.7" leading to
    // "libx.so.7.6.3" gives 7.6.3.0. For a dangling link the canonical path is empty, so its own
    // name decides.
    if (info.isSymLink()) {
        if (const TNLFileVersion target = VersionFromFileName(info.canonicalFilePath()))
            return target;
    }
    return VersionFromFileName(fileName);
}

QString FileVersionToStr(TNLFileVersion version)
{
    return Format(u"%d.%d.%d.%d", {unsigned(version & 0xFFFF), unsigned((version >> 16) & 0xFFFF),
                                   unsigned((version >> 32) & 0xFFFF), unsigned((version >> 48) & 0xFFFF)});
}

QString GetExeVersion()
{
    return FileVersionToStr(MakeFileVersion(KP7_VERSION_MAJOR, KP7_VERSION_MINOR, KP7_VERSION_PATCH, KP7_VERSION_TWEAK));
}

// Gives 0 for a program started without waiting, its exit code after waiting, and -1 when it could
// not be started or crashed. `processId` is filled only when not waiting.
int ExecuteFile(const QString& fileName, const QStringList& params, int /*showCmd*/, bool wait, qint64* processId)
{
    // The child changes into the program's folder before it starts the program, so a name
    // with a folder part is made absolute first: it names the file seen from our own current
    // folder. A bare name is still looked up on the search path.
    const QString folder = ExtractFilePath(fileName);
    const QString program = folder.isEmpty() ? fileName : QFileInfo(fileName).absoluteFilePath();
    QProcess process;
    process.setProgram(program);
    process.setArguments(params);
    if (!folder.isEmpty())
        process.setWorkingDirectory(ExtractFilePath(program));
    // A program that reads its input finds the end at once instead of waiting for or taking ours.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!wait) {
        qint64 pid = 0;
        if (!process.startDetached(&pid))
            return -1;
        if (processId)
            *processId = pid;
        return 0;
    }
    // The program's output goes straight to ours instead of being collected in QProcess.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return -1;
    // No time limit: the calling thread stands still until the program ends, and its event loop
    // does not run meanwhile.
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace nlib
