/*
 * Exercises the path, file and process helpers on real files below a temporary folder that is new
 * for each fixture test. Name and mask rules are checked by plain tables, while derived fixtures
 * plant file trees with links or redirect the folders for temporary files. The saving tests follow
 * one rule: the target holds either its old or its new content, and no temporary file stays
 * behind. Locks, size limits, forked children and started scripts make the operating system take
 * part, so the order of releasing, joining and waiting matters in those tests.
 */
#include "TestSupport.h"
#include "nlib/util/NLib5FileUtils.h"

#include "nlib/util/ScopeExit.h"
#include "nlib/util/TNLStringList.h"

#include "nlib/util/TestFiles.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


using namespace nlib;
using namespace Qt::StringLiterals;
using testfiles::LockingChild;
using testfiles::ReadFile;
using testfiles::WriteFile;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace nlib5fileutilstest {

namespace {

// Gives gtest a type it can stream and print readably in traces and failure messages.
std::string S(const QString& s) { return s.toStdString(); }

// Takes a copy, since both sides of a comparison are sorted and the order of a folder walk is no
// part of what is tested.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

using kp7test::MessageOf;

class FileUtilsTest : public ::testing::Test {
protected:
    // QTemporaryDir gives its path without a final delimiter, so one is added here and P takes
    // names that do not begin with one.
    QString Root() const { return m_dir.path() + u'/'; }
    QString P(const QString& rel) const { return Root() + rel; }

    // Deletes the folder with all its contents when the fixture is destroyed, so programs started
    // in it must have ended by then.
    QTemporaryDir m_dir;
};

TEST(FileUtilsNames, PathHelpers)
{
    // A dot counts in the last part of the path alone: "/a.d/b" has no extension. One extension is
    // taken off, so "b.tar.gz" becomes "b.tar". A leading dot counts like any other, which leaves
    // "/a/" of "/a/.profile". The root gives an empty text for both delimiter functions.
    const struct {
        const char16_t* in;
        const char16_t* include;
        const char16_t* exclude;
        const char16_t* withoutExt;
    } cases[] = {
        {u"", u"", u"", u""},
        {u"/", u"", u"", u"/"},
        {u"/a", u"/a/", u"/a", u"/a"},
        {u"/a/x/", u"/a/x/", u"/a/x", u"/a/x/"},
        {u"/a/b.txt", u"/a/b.txt/", u"/a/b.txt", u"/a/b"},
        {u"/a.d/b", u"/a.d/b/", u"/a.d/b", u"/a.d/b"},
        {u"b.tar.gz", u"b.tar.gz/", u"b.tar.gz", u"b.tar"},
        {u"/a/.profile", u"/a/.profile/", u"/a/.profile", u"/a/"},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(S(in));
        EXPECT_EQ(IncludePathDelimiter(in), QString::fromUtf16(c.include));
        EXPECT_EQ(ExcludePathDelimiter(in), QString::fromUtf16(c.exclude));
        EXPECT_EQ(ExtractFileNameWithoutExt(in), QString::fromUtf16(c.withoutExt));
    }
    // The new extension may be given with or without its dot, and an empty one removes the old
    // extension together with the dot.
    EXPECT_EQ(ChangeFileExtension(u"/a/b.txt"_s, u"pdf"_s), u"/a/b.pdf"_s);
    EXPECT_EQ(ChangeFileExtension(u"/a/b.txt"_s, u".pdf"_s), u"/a/b.pdf"_s);
    EXPECT_EQ(ChangeFileExtension(u"/a/b.txt"_s, QString()), u"/a/b"_s);
    EXPECT_EQ(ChangeFileExtension(u"/a.d/b"_s, u"pdf"_s), u"/a.d/b.pdf"_s);
}

TEST(FileUtilsNames, MasksMatchWholeNamesIgnoringCase)
{
    // A mask has to cover the whole name, so "*.txt" refuses "a.txt.bak". In "a*b*c" against
    // "aXbYbc" the stars take "X" and "Yb". Case is ignored beyond ASCII too, as "Äpfel.doc"
    // against "ä*.DOC" shows. An empty mask matches just the empty name.
    const struct {
        const char16_t* name;
        const char16_t* mask;
        bool matches;
    } cases[] = {
        {u"A.TXT", u"*.txt", true},
        {u"a.txt.bak", u"*.txt", false},
        {u"abc", u"?b*", true},
        {u"bc", u"?b*", false},
        {u"Bx", u"[a-c]x", true},
        {u"dx", u"[a-c]x", false},
        {u"dx", u"[!a-c]x", true},
        {u"ax", u"[!a-c]x", false},
        {u"kx", u"[jkl]x", true},
        {u"abc", u"*.*", false}, // "*.*" asks for a dot
        {u"aXbYbc", u"a*b*c", true},
        {u"aXbYbd", u"a*b*c", false},
        {u"", u"*", true},
        {u"", u"", true},
        {u"a", u"", false},
        {u"Äpfel.doc", u"ä*.DOC", true},
        {u"[x", u"[x", true}, // an unclosed set stands for itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(QString::fromUtf16(c.name) + u" ~ "_s + QString::fromUtf16(c.mask)));
        EXPECT_EQ(MatchesMask(QString::fromUtf16(c.name), QString::fromUtf16(c.mask)), c.matches);
    }
    // A name has to match an include mask and no exclude mask: "b.txt" fits "*.txt" but is refused
    // by "b*". An empty include list matches nothing.
    EXPECT_TRUE(MatchesMasks(u"a.txt", {u"*.doc"_s, u"*.txt"_s}, {u"b*"_s}));
    EXPECT_FALSE(MatchesMasks(u"b.txt", {u"*.txt"_s}, {u"b*"_s}));
    EXPECT_FALSE(MatchesMasks(u"a.txt", {}, {}));
}

// Adds a tree with files at three depths, a hidden file, mixed case and a link that leads back to
// the root.
class FileWalkTest : public FileUtilsTest {
protected:
    void SetUp() override
    {
        for (const char16_t* f : {u"a.txt", u"B.TXT", u"c.doc", u".hidden.txt", u"sub/d.txt", u"sub/deeper/e.txt",
                                  u"sub/deeper/f.doc", u"other/g.txt"})
            WriteFile(P(QString::fromUtf16(f)), "x");
        // A link back up the tree: a walk that followed it would never end.
        ASSERT_TRUE(QFile::link(Root(), P(u"sub/loop"_s)));
    }
};

TEST_F(FileWalkTest, FileAndFolderWalks)
{
    // The walks run while the table is built, so each row holds a finished result. Names are
    // relative to the start folder unless floFullPath is set, and folders end in a delimiter. The
    // link "sub/loop/" is listed as a folder but not entered. Exclude masks apply to file names:
    // "sub;deeper" does not keep the walk from reaching "sub/deeper/e.txt". An empty or missing
    // start folder gives an empty list.
    const struct {
        const char* what;
        QStringList got;
        QStringList expected;
    } cases[] = {
        {"files, flat", GetFileList(Root(), u"*.txt"_s), {u".hidden.txt"_s, u"B.TXT"_s, u"a.txt"_s}},
        {"files, recursive",
         GetFileList(Root(), u"*.txt"_s, floRecursive),
         {u".hidden.txt"_s, u"B.TXT"_s, u"a.txt"_s, u"other/g.txt"_s, u"sub/d.txt"_s, u"sub/deeper/e.txt"_s}},
        {"files, full paths",
         GetFileList(m_dir.path(), u"*.doc"_s, floRecursive | floFullPath),
         {P(u"c.doc"_s), P(u"sub/deeper/f.doc"_s)}},
        {"files, none", GetFileList(Root(), u"*.pdf"_s, floRecursive), {}},
        {"files, empty path", GetFileList(QString(), u"*"_s, floRecursive), {}},
        {"files, missing folder", GetFileList(P(u"nothing"_s), u"*"_s, floRecursive), {}},
        {"files ex, include list",
         GetFileListEx(Root(), u"*.txt;*.doc"_s, u"b*"_s),
         {u".hidden.txt"_s, u"a.txt"_s, u"c.doc"_s}},
        {"files ex, blanks separate",
         GetFileListEx(Root(), u"*.doc \"*.txt\""_s, u".*"_s, floRecursive),
         {u"B.TXT"_s, u"a.txt"_s, u"c.doc"_s, u"other/g.txt"_s, u"sub/d.txt"_s, u"sub/deeper/e.txt"_s,
          u"sub/deeper/f.doc"_s}},
        {"files ex, excluded folder name still entered",
         GetFileListEx(Root(), u"e.txt"_s, u"sub;deeper"_s, floRecursive),
         {u"sub/deeper/e.txt"_s}},
        {"files ex, empty includes", GetFileListEx(Root(), QString(), QString(), floRecursive), {}},
        {"folders, flat", GetDirList(Root(), u"*"_s), {u"other/"_s, u"sub/"_s}},
        {"folders, recursive",
         GetDirList(Root(), u"*"_s, floRecursive),
         {u"other/"_s, u"sub/"_s, u"sub/deeper/"_s, u"sub/loop/"_s}},
        {"folders, mask applies below non-matching ones",
         GetDirList(Root(), u"d*"_s, floRecursive | floFullPath),
         {P(u"sub/deeper/"_s)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sorted(c.got), Sorted(c.expected));
    }
}

TEST_F(FileWalkTest, WalksAppendToTheCallersList)
{
    QStringList list{u"kept"_s};
    // This form adds to the caller's list, so the earlier entry stays in front.
    GetFileList(P(u"other"_s), u"*"_s, {}, list);
    EXPECT_EQ(list, (QStringList{u"kept"_s, u"g.txt"_s}));
}

TEST_F(FileWalkTest, WalksIntoASharedList)
{
    const auto entries = [](const INLStringsRef& list) {
        QStringList out;
        for (int i = 0; i < list->Count(); ++i)
            out << list->Strings(i);
        return out;
    };
    // Without a list to fill, the walk makes one and returns it.
    const INLStringsRef made = GetFileList(P(u"other"_s), u"*"_s, {}, nullptr);
    ASSERT_TRUE(made);
    EXPECT_EQ(entries(made), QStringList{u"g.txt"_s});

    INLStringsRef kept = TNLStringList::Create();
    kept->Add(u"kept"_s);
    // A list passed in comes back as the same object, so calls can collect into one list.
    EXPECT_EQ(GetDirList(P(u"sub"_s), u"*"_s, {}, kept), kept);
    EXPECT_EQ(GetFileListEx(P(u"other"_s), u"*.txt"_s, QString(), floFullPath, kept), kept);
    // Flags belong to the single call, which is why relative and full names stand side by side
    // here. The link is listed as a folder again.
    EXPECT_EQ(Sorted(entries(kept)), Sorted({u"kept"_s, u"deeper/"_s, u"loop/"_s, P(u"other/g.txt"_s)}));
}

TEST_F(FileWalkTest, FindFilesClearsUnlessAppending)
{
    QStringList list{u"old"_s};
    // The result tells whether something was found.
    EXPECT_FALSE(FindFiles(QString(), u"*"_s, list));
    EXPECT_EQ(list, QStringList{u"old"_s}); // an empty path touches nothing

    EXPECT_TRUE(FindFiles(P(u"other/"_s), u"*.txt"_s, list, floAppend));
    EXPECT_EQ(list, (QStringList{u"old"_s, u"g.txt"_s}));

    // The list is emptied even though nothing matches, so a caller without floAppend does not see
    // results of an earlier search.
    EXPECT_FALSE(FindFiles(P(u"other/"_s), u"*.pdf"_s, list));
    EXPECT_TRUE(list.isEmpty());

    // One matching file lies directly in the folder, so the answer does not depend on the order of
    // the walk; "deeper/e.txt" is not reached without floRecursive.
    EXPECT_EQ(FindFirstFile(P(u"sub"_s), u"*.txt"_s, floFullPath), P(u"sub/d.txt"_s));
    EXPECT_EQ(FindFirstFile(P(u"sub"_s), u"*.pdf"_s), QString());
}

TEST_F(FileUtilsTest, UniqueFileNameCountsUp)
{
    // A free name comes back unchanged.
    EXPECT_EQ(GetUniqueFileName(P(u"Doc.pdf"_s)), P(u"Doc.pdf"_s));
    WriteFile(P(u"Doc.pdf"_s), "x");
    EXPECT_EQ(GetUniqueFileName(P(u"Doc.pdf"_s)), P(u"Doc (1).pdf"_s));
    WriteFile(P(u"Doc (1).pdf"_s), "x");
    // The number goes before the extension and counts on past occupied names: "Doc.pdf" and "Doc
    // (1).pdf" exist, so 2 is next.
    EXPECT_EQ(GetUniqueFileName(P(u"Doc.pdf"_s)), P(u"Doc (2).pdf"_s));
    // A dangling link occupies its name as well.
    ASSERT_TRUE(QFile::link(P(u"gone"_s), P(u"Link"_s)));
    // QFile::exists follows links and would call this name free, so the link itself has to be
    // looked at.
    EXPECT_EQ(GetUniqueFileName(P(u"Link"_s)), P(u"Link (1)"_s));
}

TEST_F(FileUtilsTest, CheckFileNameMessages)
{
    WriteFile(P(u"there.txt"_s), "x");
    const QString there = P(u"there.txt"_s);
    const QString missing = P(u"missing.txt"_s);
    // The prefix and one blank go before the message, and without a prefix the blank is missing
    // too. The last row puts percent signs into both the name and the prefix: they must reach the
    // message as they are and not be read as format directives.
    const struct {
        QString fileName;
        bool mustExist;
        QString prefix;
        QString message;
    } cases[] = {
        {QString(), true, u"Projekt"_s, u"Projekt Der Dateiname ist leer"_s},
        {QString(), false, QString(), u"Der Dateiname ist leer"_s},
        {missing, true, QString(), u"Die Datei\r\n\""_s + missing + u"\"\r\nexistiert nicht."_s},
        {there, false, u"Export"_s, u"Export Die Datei\r\n\""_s + there + u"\"\r\nexistiert bereits."_s},
        {there, true, QString(), u"<no exception>"_s},
        {missing, false, QString(), u"<no exception>"_s},
        {P(u"100%d.txt"_s), true, u"50%s"_s, u"50%s Die Datei\r\n\""_s + P(u"100%d.txt"_s) + u"\"\r\nexistiert nicht."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.message));
        EXPECT_EQ(MessageOf([&] { CheckFileName(c.fileName, c.mustExist, c.prefix); }), c.message);
    }
}

// ---- OpenFileStream -----------------------------------------------------------------------

TEST_F(FileUtilsTest, OpenFileStreamMissingFile)
{
    const QString name = P(u"new.bin"_s);
    // The second argument allows creating the file and the third asks for read-only access. A
    // refused call must not leave an empty file behind.
    EXPECT_EQ(MessageOf([&] { OpenFileStream(name, false, true); }), u"File not exist \""_s + name + u"\"."_s);
    EXPECT_FALSE(QFile::exists(name));

    auto created = OpenFileStream(name, true, true);
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->isWritable()); // a new file is always open for writing
    EXPECT_EQ(created->write("abc"), 3);
    // Destroying the stream closes the file and writes out what Qt still buffers; before that the
    // content might not be on the disk.
    created.reset();
    EXPECT_EQ(ReadFile(name), QByteArray("abc"));
}

TEST_F(FileUtilsTest, OpenFileStreamOpensExistingWithoutTruncating)
{
    const QString name = P(u"data.bin"_s);
    WriteFile(name, "content");
    auto reading = OpenFileStream(name, false, true);
    EXPECT_FALSE(reading->isWritable());
    EXPECT_EQ(reading->readAll(), QByteArray("content"));
    // The first stream has to go before the next open, because two streams on one file exclude
    // each other.
    reading.reset();
    auto writing = OpenFileStream(name, true, false);
    EXPECT_TRUE(writing->isWritable());
    // Reading the whole content through the writable stream shows that nothing was cut off and
    // that the position is at the start.
    EXPECT_EQ(writing->readAll(), QByteArray("content"));
}

TEST_F(FileUtilsTest, OpenFileStreamIsExclusiveInsideTheProcess)
{
    const QString name = P(u"data.bin"_s);
    WriteFile(name, "x");
    auto first = OpenFileStream(name, false, true);
    // The last two arguments are the number of tries and the pause in milliseconds. Locks owned by
    // the process would let this second open through, so the exclusion has to hold between two
    // streams of one process.
    EXPECT_EQ(MessageOf([&] { OpenFileStream(name, false, true, 2, 1); }), u"Timeout: open file \""_s + name + u"\"."_s);
    first.reset();
    // A single try is enough once the first stream is gone, since its lock goes with it.
    EXPECT_TRUE(OpenFileStream(name, false, true, 1, 1));
}

TEST_F(FileUtilsTest, OpenFileStreamGivesUpOnAFileAnotherProcessHolds)
{
    const QString name = P(u"held.bin"_s);
    WriteFile(name, "x");
    LockingChild child(name);
    // The timeout below proves something only when the child really holds the file.
    ASSERT_TRUE(child.Locked());
    EXPECT_EQ(MessageOf([&] { OpenFileStream(name, false, false, 3, 10); }), u"Timeout: open file \""_s + name + u"\"."_s);
}

TEST_F(FileUtilsTest, OpenFileStreamWaitsForAnotherProcessToLetGo)
{
    const QString name = P(u"held.bin"_s);
    WriteFile(name, "x");
    LockingChild child(name);
    ASSERT_TRUE(child.Locked());
    // Releases the file from a second thread, because the main thread is blocked in OpenFileStream
    // at that time.
    std::thread releaser([&child] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        child.Release();
    });
    // Tries for up to 20 s: a busy machine may be slow to let the child go.
    std::unique_ptr<QFile> file;
    // An assertion that leaves the test here would destroy a thread not yet joined, which ends the
    // whole process, so a failure is just recorded.
    EXPECT_NO_THROW(file = OpenFileStream(name, false, true, 2000, 10));
    releaser.join();
    EXPECT_TRUE(file && file->isOpen());
}

// ---- copying and deleting -----------------------------------------------------------------

TEST_F(FileUtilsTest, CopyFileToReplacesTheTarget)
{
    const QString source = P(u"source.bin"_s);
    const QString dest = P(u"dest.bin"_s);
    // The size is odd, so the last block is a partial one whatever power of two is used for
    // copying.
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    char* bytes = big.data(); // not QByteArray's checked operator[]: 3 MB of it are slow under ASan
    for (qsizetype i = 0; i < big.size(); ++i)
        bytes[i] = char(i * 7);
    WriteFile(source, big);
    // The old target is longer than the source, so a copy that wrote over it without cutting it
    // would leave a tail.
    WriteFile(dest, QByteArray(big.size() + 4096, 'o'));
    // These rights have to survive the replacement, although the content may come from a newly
    // created file.
    ASSERT_TRUE(QFile::setPermissions(dest, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    CopyFileTo(source, dest);
    EXPECT_EQ(ReadFile(dest), big); // exactly as long as the source
    const QFile::Permissions ownerGroupOther = QFile::Permissions::fromInt(0x7077); // without the "current user" bits
    EXPECT_EQ(QFile::permissions(dest) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The list of files shows that no temporary file stays behind.
    EXPECT_EQ(Sorted(QDir(m_dir.path()).entryList(QDir::Files)), (QStringList{u"dest.bin"_s, u"source.bin"_s}));

    CopyFileTo(source, P(u"fresh.bin"_s));
    EXPECT_EQ(ReadFile(P(u"fresh.bin"_s)), big);
}

TEST_F(FileUtilsTest, CopyFileToKeepsTheOldTargetWhenTheCopyFails)
{
    const QString dest = P(u"dest.bin"_s);
    WriteFile(dest, "old contents");
    // Reading this file fails at its first byte: the copy breaks off midway.
    EXPECT_THROW(CopyFileTo(u"/proc/self/mem"_s, dest), EReadError);
    EXPECT_EQ(ReadFile(dest), QByteArray("old contents"));
    // The folder held nothing but the target before, so a half-written copy would show up here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"dest.bin"_s}); // no stray temporary file

    const QString missing = P(u"missing.bin"_s);
    EXPECT_EQ(MessageOf([&] { CopyFileTo(missing, dest); }),
              u"Die Datei\r\n\""_s + missing + u"\"\r\nexistiert nicht."_s);
    // A missing target folder is reported as a failure to create the file, and the folder is not
    // made.
    EXPECT_THROW(CopyFileTo(dest, P(u"no/such/folder/x.bin"_s)), EFCreateError);
    EXPECT_EQ(ReadFile(dest), QByteArray("old contents"));
}

TEST_F(FileUtilsTest, ReplaceFileContentSwapsTheWholeFileOrNothing)
{
    const QString target = P(u"ziel.txt"_s);
    // The target does not exist yet, so the first call creates it and the later ones replace it.
    ReplaceFileContent(target, QByteArray("erste Fassung"));
    EXPECT_EQ(ReadFile(target), QByteArray("erste Fassung"));
    ReplaceFileContent(target, [](QIODevice& out) { out.write("zweite"); });
    EXPECT_EQ(ReadFile(target), QByteArray("zweite")); // shorter: nothing of the old tail left

    // A writer that breaks off midway leaves the old file whole and no temporary file behind.
    EXPECT_EQ(MessageOf([&] {
                  // The writer's own exception has to arrive unchanged, after the temporary file
                  // has been removed.
                  ReplaceFileContent(target, [](QIODevice& out) {
                      out.write("halb");
                      throw Exception(u"Schreiber fehlgeschlagen"_s);
                  });
              }),
              u"Schreiber fehlgeschlagen"_s);
    EXPECT_EQ(ReadFile(target), QByteArray("zweite"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"ziel.txt"_s});

    // A target that cannot be created (its folder is a file) gives the one text of every writer.
    const QString unwritable = target + u"/unter.txt"_s;
    try {
        ReplaceFileContent(unwritable, QByteArray("x"));
        ADD_FAILURE() << "no exception";
    } catch (const EFCreateError& e) {
        // The rest of the message is the reason given by the system, so just the beginning is
        // compared.
        EXPECT_TRUE(e.Message().startsWith(u"Datei \""_s + unwritable + u"\" kann nicht erstellt werden. "_s))
            << S(e.Message());
    }
    EXPECT_EQ(ReadFile(target), QByteArray("zweite"));
}

TEST_F(FileUtilsTest, ReplaceFileContentWaitsForTheHolderOfTheTarget)
{
    const QString target = P(u"gesperrt.txt"_s);
    WriteFile(target, "alt");
    {
        LockingChild holder(target);
        ASSERT_TRUE(holder.Locked());
        // Two tries one millisecond apart cannot outlast the child, so the save gives up and the
        // target keeps its content.
        EXPECT_EQ(MessageOf([&] { ReplaceFileContent(target, QByteArray("neu"), TFileRetries{2, 1}); }),
                  u"Timeout: open file \""_s + target + u"\"."_s);
        EXPECT_EQ(ReadFile(target), QByteArray("alt"));
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            holder.Release();
        });
        // Up to 2000 tries with pauses of 5 ms give the child about ten seconds to let go.
        EXPECT_NO_THROW(ReplaceFileContent(target, QByteArray("neu"), TFileRetries{2000, 5}));
        // The thread uses holder by reference and must be finished before the block destroys it.
        releaser.join();
    }
    EXPECT_EQ(ReadFile(target), QByteArray("neu"));
}

TEST_F(FileUtilsTest, AWholeFileIsReadOnlyWhenItIsAPlainFileWithinTheBound)
{
    const QString small = P(u"klein.kp7"_s);
    WriteFile(small, "KP7 Inhalt");
    // Sparse: as large as a hostile file claims to be, without its bytes on the disk.
    const QString large = P(u"gross.kp7"_s);
    WriteFile(large, "");
    // One byte over the bound is enough to be refused, and the size is known without reading the
    // content.
    ASSERT_TRUE(QFile::resize(large, MaxStoredFileSize + 1));
    const QString pipe = P(u"rohr.kp7"_s);
    // A pipe reports a size of 0 and would pass a check of the size alone, so the kind of file has
    // to be checked as well. The same holds for /dev/zero, which would be read without end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The bound is inclusive: "KP7 Inhalt" has 10 bytes, is read with a bound of 10 and refused
    // with 9.
    const struct {
        QString file;
        qint64 bound;
        const char16_t* message; // empty: read
    } cases[] = {
        {small, 10, nullptr},
        {small, 9, u"File \"%1\" is larger than 9 bytes"},
        {large, MaxStoredFileSize, u"File \"%1\" is larger than 536870912 bytes"},
        {pipe, MaxStoredFileSize, u"File \"%1\" is not a plain file"},
        {u"/dev/zero"_s, MaxStoredFileSize, u"File \"%1\" is not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.file));
        QFile file(c.file);
        // A pipe opened for both directions does not wait for a writer.
        ASSERT_TRUE(file.open(c.file == pipe ? QIODevice::ReadWrite : QIODevice::ReadOnly));
        if (!c.message) {
            EXPECT_EQ(ReadBoundedFile(file, c.bound), QByteArray("KP7 Inhalt"));
            continue;
        }
        try {
            ReadBoundedFile(file, c.bound);
            ADD_FAILURE() << "read";
        } catch (const EReadError& e) {
            // The message names the file as it was opened, which lets the caller show it without
            // adding anything.
            EXPECT_EQ(S(e.Message()), S(QString::fromUtf16(c.message).arg(c.file)));
        }
    }
}

// Content below and above Qt's write buffer of 16 KB: the small one reaches the disk only when
// the file is closed, the large one already while it is written.
QByteArray Content(qsizetype size, char fill)
{
    // Puts a changing letter from a to w at intervals of 97 bytes, so content that is cut or
    // shifted does not pass as equal.
    QByteArray bytes(size, fill);
    for (qsizetype i = 0; i < size; i += 97)
        bytes[i] = char('a' + i % 23);
    return bytes;
}

TEST_F(FileUtilsTest, ReplaceOnAFullDiskKeepsTheOldFileAndNamesTheReason)
{
    const QByteArray old = Content(3000, 'o');
    // The small size fails late, when the buffer is written out, and the large one during writing;
    // both must end the same way. The by-name rows leave the writing to a callback that gets a
    // file name and not a device.
    const struct {
        const char* what;
        qsizetype size;
        bool byName;
    } cases[] = {
        {"small content through the buffer", 1952, false},
        {"large content", 200000, false},
        {"small content by name", 1952, true},
        {"large content by name", 200000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = P(u"projekt.kp7"_s);
        const QString fresh = P(u"neu.kp7"_s);
        // Written before the limit is set, so the old file is complete.
        WriteFile(target, old);
        const QByteArray content = Content(c.size, 'n');
        const auto save = [&](const QString& fileName) {
            if (!c.byName) {
                ReplaceFileContent(fileName, content);
                return;
            }
            // As a library writes by name: its own file, its own message.
            ReplaceFileByName(fileName, [&](const QString& temp) {
                // The file is opened without O_CREAT, so the temporary file must already exist
                // when the writer is called.
                const int fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                // An assertion inside the lambda leaves the lambda alone; the test itself goes on.
                ASSERT_GE(fd, 0);
                qsizetype done = 0;
                // A write may take fewer bytes than offered. Near the limit the first call can
                // store the part that still fits, and the next one then fails.
                while (done < content.size()) {
                    const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
                    if (n < 0) {
                        // errno is saved first, because close may change it.
                        const int error = errno;
                        ::close(fd);
                        throw EFCreateError(QString::fromLocal8Bit(std::strerror(error)));
                    }
                    done += n;
                }
                ::close(fd);
            });
        };
        {
            // Plays the full disk and holds for this block alone, so the later save works without
            // it.
            testfiles::FileSizeLimit full(64);
            ASSERT_TRUE(full.Set());
            // Tests an existing target, which must stay as it was, and a new one, which must not
            // appear.
            for (const QString& fileName : {target, fresh}) {
                try {
                    save(fileName);
                    ADD_FAILURE() << "no exception for " << S(fileName);
                } catch (const EFCreateError& e) {
                    // A writer by name gives its own message, which is passed on as it is. For
                    // content written through a device the message names the target the caller
                    // knows, not the temporary file.
                    EXPECT_EQ(S(e.Message()), S(c.byName ? u"File too large"_s
                                                          : u"Datei \""_s + fileName + u"\" kann nicht erstellt werden. File too large"_s));
                }
            }
        }
        EXPECT_EQ(ReadFile(target), old); // byte for byte
        EXPECT_EQ(testfiles::EntriesOf(m_dir.path()), QStringList{u"projekt.kp7"_s}); // nothing new, no debris
        // With room again the same save goes through.
        save(target);
        // A failed save must not leave a lock or a leftover that blocks the next one.
        EXPECT_EQ(ReadFile(target), content);
        // Removes the target so that the next row starts with the same folder content.
        QFile::remove(target);
    }
}

TEST_F(FileUtilsTest, ASaveStoppedBeforeTheRenameKeepsTheOldFile)
{
    const QString target = P(u"Vorlage.xml"_s);
    WriteFile(target, "alt");
    // Rights without access for group and others, compared again after the replacement at the end.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QString seen;
    // The hook runs when the new content is complete and before the rename; it gets the target's
    // name. Throwing from it interrupts the save at that moment.
    SetReplaceFileHook([&](const QString& fileName) {
        seen = fileName;
        // The new content is complete on the disk at this moment, under another name.
        QStringList others = testfiles::EntriesOf(m_dir.path());
        others.removeAll(u"Vorlage.xml"_s);
        EXPECT_EQ(others.size(), 1);
        // Guards the index: the failed expectation above does not stop the hook.
        if (others.size() == 1)
            EXPECT_EQ(ReadFile(P(others[0])), QByteArray("neu"));
        throw Exception(u"unterbrochen"_s);
    });
    // The hook stays set beyond the calls and refers to local variables of this test, so it has to
    // be removed on each way out, also when an assertion returns early.
    const ScopeExit unhook([] { SetReplaceFileHook(nullptr); });
    EXPECT_EQ(MessageOf([&] { ReplaceFileContent(target, QByteArray("neu")); }), u"unterbrochen"_s);
    EXPECT_EQ(seen, target);
    // The by-name form passes the same point, so the same interruption must leave the old file
    // there too.
    EXPECT_EQ(MessageOf([&] {
                  ReplaceFileByName(target, [](const QString& temp) { WriteFile(temp, "neu"); });
              }),
              u"unterbrochen"_s);
    EXPECT_EQ(ReadFile(target), QByteArray("alt"));
    EXPECT_EQ(testfiles::EntriesOf(m_dir.path()), QStringList{u"Vorlage.xml"_s});

    // Without the interruption the file is replaced and keeps its mode.
    SetReplaceFileHook(nullptr);
    ReplaceFileByName(target, [](const QString& temp) {
        // The temporary name keeps the target's extension and begins with a dot, which hides it
        // from ordinary listings.
        EXPECT_TRUE(temp.endsWith(u".xml"_s)) << S(temp);
        EXPECT_TRUE(QFileInfo(temp).fileName().startsWith(u'.')) << S(temp);
        WriteFile(temp, "neu");
    });
    EXPECT_EQ(ReadFile(target), QByteArray("neu"));
    struct stat mode {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &mode), 0);
    // The low nine bits are the access rights; the new file has taken over 0600 from the old one.
    EXPECT_EQ(mode.st_mode & 0777, 0600u);
    // A writer by name that fails leaves nothing either.
    EXPECT_EQ(MessageOf([&] {
                  ReplaceFileByName(target, [](const QString& temp) {
                      WriteFile(temp, "halb");
                      throw Exception(u"Schreiber fehlgeschlagen"_s);
                  });
              }),
              u"Schreiber fehlgeschlagen"_s);
    EXPECT_EQ(ReadFile(target), QByteArray("neu"));
    // After the failed writer the folder holds the target alone, so the half-written file was
    // deleted.
    EXPECT_EQ(testfiles::EntriesOf(m_dir.path()), QStringList{u"Vorlage.xml"_s});
}

// The runtime folder of the user as the desktop session makes it: the test's own, mode 0700.
class PrivateTempFolderTest : public FileUtilsTest {
protected:
    // Runs before the test body, so PrivateTempFolder sees the redirected variables from its first
    // call in the test. The mode is set by chmod because mkpath is subject to the umask.
    PrivateTempFolderTest()
    {
        QDir().mkpath(Runtime());
        ::chmod(QFile::encodeName(Runtime()).constData(), 0700);
        m_runtime.Set(Runtime());
        m_tmp.Set(P(u"tmp"_s));
        QDir().mkpath(P(u"tmp"_s));
    }
    QString Runtime() const { return P(u"run"_s); }
    // lstat looks at a link itself and not at what it points to. The zeroed structure gives mode 0
    // for a missing path, so a comparison with 0700 fails cleanly, and the mask keeps the special
    // bits so that they would show as well.
    static mode_t ModeOf(const QString& path)
    {
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    }

    // The runtime folder is the preferred place and TMPDIR the fallback; both point below the
    // test's own folder.
    testfiles::EnvGuard m_runtime{"XDG_RUNTIME_DIR"};
    testfiles::EnvGuard m_tmp{"TMPDIR"};
};

TEST_F(PrivateTempFolderTest, TheRuntimeFolderServesWhenItAndTheFolderInItAreTheUsersAlone)
{
    const QString folder = PrivateTempFolder(u"Vorschau"_s);
    // The result ends in a delimiter, so a file name can be added directly.
    EXPECT_EQ(folder, Runtime() + u"/Vorschau/"_s);
    EXPECT_EQ(ModeOf(folder), 0700u);
    // A folder left by an earlier call passes the check and is used again.
    EXPECT_EQ(PrivateTempFolder(u"Vorschau"_s), folder) << "the same folder again";
}

TEST_F(PrivateTempFolderTest, AFolderPreparedByAnotherOwnerAsALinkOrOpenToOthersIsNotUsed)
{
    // The link of the first row leads here; it must still be empty after the calls.
    const QString elsewhere = P(u"fremd"_s);
    QDir().mkpath(elsewhere);
    // Each row occupies the wanted name in a way that must make PrivateTempFolder turn to TMPDIR:
    // a link, another owner, access for others, or a plain file.
    const struct {
        const char* what;
        std::function<bool(const QString& folder)> prepare;
    } cases[] = {
        {"a link to another folder", [&](const QString& f) { return QFile::link(elsewhere, f); }},
        {"a folder of another owner",
         [&](const QString& f) {
             // Giving a folder to another owner needs special rights; without them chown fails and
             // the row is recorded as not prepared.
             return QDir().mkdir(f) && ::chmod(QFile::encodeName(f).constData(), 0700) == 0
                 && ::chown(QFile::encodeName(f).constData(), 65534, 65534) == 0;
         }},
        {"a folder others may enter",
         [&](const QString& f) { return QDir().mkdir(f) && ::chmod(QFile::encodeName(f).constData(), 0777) == 0; }},
        {"a file", [&](const QString& f) {
             testfiles::WriteFile(f, "x");
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString planted = Runtime() + u"/Vorschau"_s;
        if (!c.prepare(planted)) {
            ADD_FAILURE() << "cannot prepare";
            continue;
        }
        const QString folder = PrivateTempFolder(u"Vorschau"_s);
        EXPECT_FALSE(folder.startsWith(planted)) << S(folder);
        // The fallback adds a suffix after the dash, so the name cannot be foretold and just its
        // beginning is compared.
        EXPECT_TRUE(folder.startsWith(P(u"tmp/Vorschau-"_s))) << S(folder);
        EXPECT_EQ(ModeOf(folder), 0700u);
        // A second call must give the folder already made and not a new one with another suffix.
        EXPECT_EQ(PrivateTempFolder(u"Vorschau"_s), folder) << "one folder for the process";
        EXPECT_TRUE(testfiles::EntriesOf(elsewhere).isEmpty());
        // A link or file is removed by name, so the deletion does not run into the folder behind a
        // link. The name has to be free again for the next row.
        QFileInfo(planted).isSymLink() || QFileInfo(planted).isFile() ? QFile::remove(planted)
                                                                     : QDir(planted).removeRecursively();
    }
    // A runtime folder that others may enter does not serve either.
    ::chmod(QFile::encodeName(Runtime()).constData(), 0755);
    // The rights of the runtime folder itself count too: with 0755 others could enter it, so the
    // fallback is used although nothing is planted inside.
    EXPECT_TRUE(PrivateTempFolder(u"Vorschau"_s).startsWith(P(u"tmp/Vorschau-"_s)));
    EXPECT_FALSE(QFileInfo::exists(Runtime() + u"/Vorschau"_s));
}

TEST_F(PrivateTempFolderTest, TheProcessRemovesTheFolderItMadeWhenItEnds)
{
    // Without a runtime folder the process has to make one below TMPDIR, which is the kind it must
    // remove at its end.
    m_runtime.Unset();
    // The folder's name is known in the child alone, so it is sent to the parent through a pipe.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        const QByteArray folder = QFile::encodeName(PrivateTempFolder(u"Vorschau"_s));
        // A file inside makes sure that the cleanup removes a folder that is not empty.
        testfiles::WriteFile(QFile::decodeName(folder) + u"a.pdf"_s, "%PDF");
        [[maybe_unused]] const ssize_t n = ::write(report[1], folder.constData(), size_t(folder.size()));
        ::close(report[1]);
        // std::exit runs the cleanup registered for the end of the process, which _exit would
        // skip. It does not destroy local or fixture objects, so the child's copy of m_dir does
        // not delete the folder the parent still uses.
        std::exit(0); // the normal end of a process, with its cleanup
    }
    ::close(report[1]);
    // Reading ends when no write end of the pipe is open any more, so the parent closes its own
    // before the loop.
    QByteArray folder;
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        folder.append(buffer, n);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked before the absence of the folder: an empty name would also count as missing and hide
    // a failed child.
    ASSERT_TRUE(folder.startsWith(QFile::encodeName(P(u"tmp/Vorschau-"_s)))) << folder.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(folder)));
}

// Plants a tree to delete beside a folder "outside" that must survive. Three links lead from the
// tree to the outside: to a folder, to a file and to nothing.
class DeleteDirectoryTest : public FileUtilsTest {
protected:
    void SetUp() override
    {
        for (const char16_t* f : {u"tree/a.txt", u"tree/b.keep", u"tree/sub/c.txt", u"tree/sub/d.keep",
                                  u"tree/empty/.hidden", u"outside/precious.txt", u"outside/dir/inner.txt"})
            WriteFile(P(QString::fromUtf16(f)), "x");
        ASSERT_TRUE(QFile::link(P(u"outside/dir"_s), P(u"tree/sub/dirlink"_s)));
        ASSERT_TRUE(QFile::link(P(u"outside/precious.txt"_s), P(u"tree/filelink"_s)));
        ASSERT_TRUE(QFile::link(P(u"outside/gone"_s), P(u"tree/dangling"_s)));
    }
    // Called after each deletion to show that links were removed without following them.
    void ExpectOutsideUntouched()
    {
        EXPECT_TRUE(QFile::exists(P(u"outside/precious.txt"_s)));
        EXPECT_TRUE(QFile::exists(P(u"outside/dir/inner.txt"_s)));
    }
};

TEST_F(DeleteDirectoryTest, RemovesLinksButNotWhatTheyPointTo)
{
    DeleteDirectory(P(u"tree"_s), true);
    EXPECT_FALSE(QFileInfo::exists(P(u"tree"_s)));
    ExpectOutsideUntouched();
}

TEST_F(DeleteDirectoryTest, KeepsTheFolderItselfUnlessAsked)
{
    // A final delimiter in the path makes no difference, and false as second argument keeps the
    // folder itself.
    DeleteDirectory(P(u"tree/"_s), false);
    EXPECT_TRUE(QFileInfo(P(u"tree"_s)).isDir());
    // QDir::System also lists dangling links, so a forgotten one would be noticed.
    EXPECT_TRUE(QDir(P(u"tree"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    ExpectOutsideUntouched();
}

TEST_F(DeleteDirectoryTest, FilterDecidesOnFullNames)
{
    // Records each name the filter is asked about, to check the form of the names afterwards.
    QStringList asked;
    DeleteDirectory(P(u"tree"_s), true, [&](const QString& name) {
        asked << name;
        return !name.endsWith(u".keep"_s);
    });
    // Folders that still hold kept files stay; so does the folder itself.
    EXPECT_EQ(Sorted(GetFileList(P(u"tree"_s), u"*"_s, floRecursive)), (QStringList{u"b.keep"_s, u"sub/d.keep"_s}));
    // Its one file was hidden but not refused by the filter, so the folder became empty and was
    // removed.
    EXPECT_FALSE(QFileInfo::exists(P(u"tree/empty"_s)));
    EXPECT_TRUE(asked.contains(P(u"tree/sub"_s)));        // a folder: without delimiter
    EXPECT_TRUE(asked.contains(P(u"tree/sub/dirlink"_s))); // a link: asked like a file
    EXPECT_TRUE(asked.contains(P(u"tree/empty/.hidden"_s)));
    ExpectOutsideUntouched();
}

TEST_F(DeleteDirectoryTest, AFolderTheFilterRefusesKeepsItsContents)
{
    // The filter would accept the files in "sub" by name. They stay because a refused folder is
    // not entered at all.
    DeleteDirectory(P(u"tree"_s), false, [this](const QString& name) { return name != P(u"tree/sub"_s); });
    EXPECT_EQ(Sorted(GetFileList(P(u"tree"_s), u"*"_s, floRecursive)), (QStringList{u"sub/c.txt"_s, u"sub/d.keep"_s}));
    // Looked at separately, since the file list above does not contain links to folders.
    EXPECT_TRUE(QFileInfo(P(u"tree/sub/dirlink"_s)).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(P(u"tree/empty"_s)));
    ExpectOutsideUntouched();
}

TEST_F(DeleteDirectoryTest, EmptyPathAndDeleteFiles)
{
    // An empty path must do nothing and must not be taken for the root or the current folder.
    DeleteDirectory(QString(), true);
    EXPECT_TRUE(QFile::exists(P(u"tree/a.txt"_s)));

    // A missing file and a folder are passed over without an exception, and a link is deleted in
    // place of its target.
    DeleteFiles({P(u"tree/a.txt"_s), P(u"tree/none.txt"_s), P(u"tree/sub"_s), P(u"tree/filelink"_s)});
    EXPECT_FALSE(QFile::exists(P(u"tree/a.txt"_s)));
    EXPECT_FALSE(QFileInfo(P(u"tree/filelink"_s)).isSymLink());
    EXPECT_TRUE(QFileInfo(P(u"tree/sub"_s)).isDir()); // not a file: left alone
    ExpectOutsideUntouched();
}

// ---- dates, text, versions ----------------------------------------------------------------

TEST_F(FileUtilsTest, FileDateIsLocalModificationTimeOfTheTarget)
{
    const QString name = P(u"dated.txt"_s);
    WriteFile(name, "x");
    // Built without a time zone and so in local time, like the date value it is compared with.
    const QDateTime stamp(QDate(2024, 5, 17), QTime(14, 3, 59));
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::link(name, P(u"link"_s)));
    const TDateTime expected = EncodeDateTime(2024, 5, 17, 14, 3, 59, 0);
    // The tolerance of 1e-8 days is a little under one millisecond.
    EXPECT_NEAR(GetFileDate(name), expected, 1e-8);
    // The link was made just now, so its own time would be far from the expected one; the time of
    // the target counts.
    EXPECT_NEAR(GetFileDate(P(u"link"_s)), expected, 1e-8);
    // A missing file gives 0 and no exception, so callers have to treat 0 as no date.
    EXPECT_EQ(GetFileDate(P(u"missing"_s)), 0.0);
}

TEST_F(FileUtilsTest, LoadFileToStringReadsAnsi)
{
    WriteFile(P(u"ansi.txt"_s), "Gr\xFC\xDF\xE9 \x80 \x84x\x93");
    EXPECT_EQ(LoadFileToString(P(u"ansi.txt"_s)), QString::fromUtf8("Grüßé € „x“"));
    // The literal is split because "a" is a hex digit and would otherwise belong to the escape
    // before it.
    WriteFile(P(u"bom.txt"_s), "\xEF\xBB\xBF" "a");
    EXPECT_EQ(LoadFileToString(P(u"bom.txt"_s)), QString::fromUtf8("ï»¿a")); // a mark is not special here
    EXPECT_THROW(LoadFileToString(P(u"missing.txt"_s)), EFOpenError);
}

TEST_F(FileUtilsTest, FileVersions)
{
    const QString dir = QStringLiteral(KP7_TESTLIB_DIR);
    // Plain text under a library name: the version is taken from the name, so the content does not
    // matter.
    WriteFile(P(u"libx.so.7.6.3"_s), "not really a library");
    ASSERT_TRUE(QFile::link(P(u"libx.so.7.6.3"_s), P(u"libx.so"_s)));
    // Missing parts count as 0, so "7.6.3" is 7.6.3.0. A part may go up to 65535; a larger one, a
    // letter, a fifth part or an empty suffix gives no version at all. Names that do not exist on
    // the disk are read as well, since the name alone is enough.
    const struct {
        QString fileName;
        const char16_t* version;
    } cases[] = {
        {dir + u"libkp7_test_alpha.so.7.6.0.0"_s, u"7.6.0.0"}, // from the file name
        {dir + u"libkp7_test_beta.so"_s, u"7.5.0.0"},          // from the export
        {dir + u"libkp7_test_gamma.so"_s, u"0.0.0.0"},         // none
        {P(u"libx.so"_s), u"7.6.3.0"},                          // from the link's target
        {P(u"libx.so.7.6.3"_s), u"7.6.3.0"},
        {u"/no/such/libz.so.1.2.3.4096"_s, u"1.2.3.4096"},      // a build of 4096 and more stays whole
        {u"/no/such/libz.so.65535.0.0.1"_s, u"65535.0.0.1"},
        {u"/no/such/libz.so.65536"_s, u"0.0.0.0"},
        {u"/no/such/libz.so.7.x"_s, u"0.0.0.0"},
        {u"/no/such/libz.so.1.2.3.4.5"_s, u"0.0.0.0"},
        {u"/no/such/libz.so."_s, u"0.0.0.0"},
        {u"/proc/self/exe"_s, u"0.0.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.fileName));
        EXPECT_EQ(FileVersionToStr(GetFileVersion(c.fileName)), QString::fromUtf16(c.version));
    }
    EXPECT_EQ(FileVersionToStr(MakeFileVersion(7, 6, 0, 4096)), u"7.6.0.4096"_s);
    // The file and MakeFileVersion must give the same packed number, so versions can be compared
    // without turning them into text.
    EXPECT_EQ(GetFileVersion(dir + u"libkp7_test_beta.so"_s), MakeFileVersion(7, 5, 0, 0));
}

TEST_F(FileUtilsTest, DamagedElfFilesGiveNoVersion)
{
    const QByteArray library = ReadFile(QStringLiteral(KP7_TESTLIB_DIR) + u"libkp7_test_beta.so"_s);
    // Makes sure that the fixed lengths below really cut the file.
    ASSERT_GT(library.size(), 4096);
    // Cut at several places and with the section table pointing past the end: never a crash,
    // never a version read from outside the file.
    for (const qsizetype size : {qsizetype(4), qsizetype(64), qsizetype(1000), library.size() / 2, library.size() - 1}) {
        SCOPED_TRACE(size);
        WriteFile(P(u"cut.so"_s), library.left(size));
        EXPECT_EQ(GetFileVersion(P(u"cut.so"_s)), 0u);
    }
    QByteArray bent = library;
    // The top byte 0x7F keeps the offset positive as a signed number, so a check for negative
    // offsets would not catch it; the offset has to be compared with the file's size.
    bent[0x2F] = char(0x7F); // the top byte of e_shoff: far beyond the file
    WriteFile(P(u"bent.so"_s), bent);
    EXPECT_EQ(GetFileVersion(P(u"bent.so"_s)), 0u);
}

TEST(FileUtilsVersion, ExeVersionIsCompiledIn)
{
    QString expected = QStringLiteral(KP7_PROJECT_VERSION);
    // A project version with fewer parts is filled up with zeros: 7.6 becomes 7.6.0.0.
    while (expected.count(u'.') < 3)
        expected += u".0"_s;
    EXPECT_EQ(GetExeVersion(), expected);
}

// ---- starting programs --------------------------------------------------------------------

TEST_F(FileUtilsTest, ExecuteFilePassesEachParameterAsOneArgument)
{
    // The script writes its arguments, one per line, and its working folder next to itself.
    const QString script = P(u"run \"me\"; now.sh"_s);
    // The script is named with a blank, quotes and a semicolon, which a command line put together
    // for a shell would misread. Its exit code 7 tells its own end from a failed start.
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\npwd > cwd.txt\nexit 7\n");
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // A shell would split, expand or run these texts. The last parameter is empty and must still
    // arrive, as an empty line in args.txt.
    const QStringList params{u"a b"_s, u"$(touch injected)"_s, u"--x;y"_s, u"\"quoted\" 'single'"_s, QString()};
    EXPECT_EQ(ExecuteFile(script, params, 1, true), 7);
    EXPECT_EQ(QString::fromUtf8(ReadFile(P(u"args.txt"_s))), params.join(u'\n') + u'\n');
    // pwd may print the path with links resolved, so the expected folder is resolved as well.
    EXPECT_EQ(QString::fromUtf8(ReadFile(P(u"cwd.txt"_s))).trimmed(), QFileInfo(m_dir.path()).canonicalFilePath());
    // The file would lie in the script's working folder if the second parameter had been run as a
    // command.
    EXPECT_FALSE(QFile::exists(P(u"injected"_s)));
}

TEST_F(FileUtilsTest, ExecuteFileFindsARelativeNameFromTheCurrentFolder)
{
    // The parameter becomes part of the output name, so the two starts write "cwd.txt" and
    // "cwd-detached.txt" and do not disturb each other.
    WriteFile(P(u"bin/tool.sh"_s), "#!/bin/sh\npwd > \"cwd$1.txt\"\nexit 5\n");
    ASSERT_TRUE(QFile::setPermissions(P(u"bin/tool.sh"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The current folder belongs to the whole process. It is restored before the results are
    // checked, so a failed assertion cannot leave it changed for later tests.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    // The name has to be resolved against the caller's folder, although the program then runs in
    // its own.
    const int waited = ExecuteFile(u"bin/tool.sh"_s, {}, 1, true);
    qint64 pid = 0;
    const int detached = ExecuteFile(u"./bin/tool.sh"_s, {u"-detached"_s}, 1, false, &pid);
    QDir::setCurrent(before);
    EXPECT_EQ(waited, 5);
    // A detached start gives 0 for success and not the script's exit code 5, which is not known
    // yet.
    EXPECT_EQ(detached, 0);
    ASSERT_GT(pid, 0);
    // Both run in their own folder; the detached one is waited for before the folder goes.
    ASSERT_TRUE(testfiles::AwaitProcessEnd(pid)) << "the detached start did not end";
    const QString bin = QFileInfo(P(u"bin"_s)).canonicalFilePath();
    EXPECT_EQ(QString::fromUtf8(ReadFile(P(u"bin/cwd.txt"_s))).trimmed(), bin);
    EXPECT_EQ(QString::fromUtf8(ReadFile(P(u"bin/cwd-detached.txt"_s))).trimmed(), bin);
}

TEST_F(FileUtilsTest, ExecuteFileFailuresAndDetachedStart)
{
    // A program that cannot be started gives -1 in both modes, so a detached start must notice the
    // failure before it returns.
    EXPECT_EQ(ExecuteFile(P(u"missing-program"_s), {}, 1, true), -1);
    EXPECT_EQ(ExecuteFile(P(u"missing-program"_s), {}, 1, false), -1);
    WriteFile(P(u"not-executable.sh"_s), "#!/bin/sh\nexit 0\n");
    // Without the right to execute, the script is not handed to a shell instead.
    EXPECT_EQ(ExecuteFile(P(u"not-executable.sh"_s), {}, 1, true), -1);

    qint64 pid = 0;
    EXPECT_EQ(ExecuteFile(u"/bin/true"_s, {}, 1, false, &pid), 0);
    ASSERT_GT(pid, 0);
    // Waiting for the end keeps the started process from outliving the test.
    EXPECT_TRUE(testfiles::AwaitProcessEnd(pid));
}

} // namespace

} // namespace nlib5fileutilstest
