// The program's update handler on a temporary application-data folder: its decisions on the
// entries of an update description, the installs of the parts database and the tender texts
// (the new file in place before the old ones go) and the media package (with progress and
// abort, hostile entries refused, a damaged or aborted package keeping the old media).

#include "GoldenFile.h"

#include "kp7/appl/KP7MediaPackage.h"
#include "kp7/appl/TKP7ApplUpdateHandler.h"
#include "kp7/appl/TKP7Application.h"

#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/Tk40TDBData.h"
#include "nlib/app/AppTestEnvironment.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/util/Exception.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/ScopeExit.h"
#include "nlib/util/TestFiles.h"
#include "nlib/util/TNLLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <zip.h>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7 {
// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tkp7applupdatehandlertest {
namespace {

// A name ending in a slash becomes a folder, and Content and Link are then ignored. With Link set
// the entry is stored as a Unix symbolic link whose target is Content.
struct ZipEntry {
    QString Name;
    QByteArray Content;
    bool Link = false;
};

// A ZIP package written with libzip.
QByteArray MakeZip(const QString& file, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    // A package of the same name from an earlier call is emptied first, so none of its entries
    // remain.
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    for (const ZipEntry& e : entries) {
        const QByteArray name = e.Name.toUtf8();
        if (e.Name.endsWith(u'/')) {
            zip_dir_add(z, name.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // libzip frees the buffer's copy itself; an empty entry needs none.
        void* copy = e.Content.isEmpty() ? nullptr : malloc(size_t(e.Content.size()));
        if (copy)
            memcpy(copy, e.Content.constData(), size_t(e.Content.size()));
        // The source is read only when zip_close writes the archive, so the buffer has to live
        // until then. The last argument hands the malloc'ed copy over to libzip; for an empty
        // entry there is nothing to hand over.
        zip_source_t* source = zip_source_buffer(z, copy, zip_uint64_t(e.Content.size()), copy ? 1 : 0);
        const zip_int64_t index = zip_file_add(z, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        // The upper 16 bits of the attributes hold the Unix mode: S_IFLNK with 0777 is 0xA1FF,
        // stored as 0xA1FF0000. Without them the entry would be an ordinary file that contains the
        // target's path.
        if (e.Link)
            zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // The archive is written here and not before, so the file can be read back only after this
    // call.
    zip_close(z);
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A ZIP file of `count` empty stored files "t/0", "t/1" ..., written by hand: with more than
// 65,535 entries its directory ends with the ZIP64 records.
QByteArray ManyEmptyEntries(int count)
{
    // The file headers and the directory grow side by side, because each directory record needs
    // the offset of its file header. The headers come first in the archive, so an offset in local
    // is also the offset in the whole file.
    QByteArray local;
    QByteArray central;
    // Writes the lowest byte first: 0x04034b50 becomes 50 4B 03 04. Bytes from the ninth on are
    // zero, since shifting a 64-bit number by 64 or more is undefined. This lets one call fill a
    // run of empty fields, such as the 20 bytes of flags, times, checksum and sizes.
    const auto le = [](QByteArray& to, uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to.append(i < 8 ? char((value >> (8 * i)) & 0xFF) : char(0));
    };
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "t/" + QByteArray::number(i);
        // Taken before the header is appended, so it points at the header's first byte.
        const auto offset = uint64_t(local.size());
        le(local, 0x04034b50, 4);
        le(local, 20, 2); // version needed
        le(local, 0, 2 + 2 + 2 + 2 + 4 + 4 + 4); // flags, method, time, date, crc, sizes
        le(local, uint64_t(name.size()), 2);
        le(local, 0, 2);
        local += name;
        le(central, 0x02014b50, 4);
        le(central, 20, 2); // made by
        le(central, 20, 2); // needed
        le(central, 0, 2 + 2 + 2 + 2 + 4 + 4 + 4);
        le(central, uint64_t(name.size()), 2);
        le(central, 0, 2 + 2 + 2 + 2 + 4); // extra, comment, disk, internal, external
        le(central, offset, 4);
        central += name;
    }
    QByteArray zip = local + central;
    const auto cdOffset = uint64_t(local.size());
    const auto cdSize = uint64_t(central.size());
    // The ZIP64 end record comes right after the directory, so its position is the size reached so
    // far. The locator that follows it needs this number.
    const auto zip64End = uint64_t(zip.size());
    le(zip, 0x06064b50, 4);
    // 44 is the size of the rest of this record: 2 + 2 + 4 + 4 + 8 + 8 + 8 + 8 bytes, without the
    // signature and the size field itself. The 45 after it stands for version 4.5 of the format,
    // which ZIP64 needs.
    le(zip, 44, 8);
    le(zip, 45, 2);
    le(zip, 45, 2);
    le(zip, 0, 4 + 4);
    le(zip, uint64_t(count), 8);
    le(zip, uint64_t(count), 8);
    le(zip, cdSize, 8);
    le(zip, cdOffset, 8);
    le(zip, 0x07064b50, 4);
    le(zip, 0, 4);
    le(zip, zip64End, 8);
    le(zip, 1, 4);
    le(zip, 0x06054b50, 4);
    le(zip, 0, 2 + 2);
    // The old end record has only 16 bits for the number of entries. 0xFFFF sends the reader to
    // the ZIP64 record for the true count, while size and offset of the directory fit their 32
    // bits and are written as they are.
    le(zip, 0xFFFF, 2);
    le(zip, 0xFFFF, 2);
    le(zip, cdSize, 4);
    le(zip, cdOffset, 4);
    le(zip, 0, 2);
    return zip;
}

void Write(const QString& file, const QByteArray& bytes)
{
    // Missing folders are created, so tests can name a file deep in a folder that does not exist
    // yet. ASSERT_TRUE leaves only this function, not the test that called it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray Read(const QString& file)
{
    // A file that is missing or cannot be opened reads as empty. Comparing with a text therefore
    // also checks that the file exists, but an empty result does not say which case it was.
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Texts(const TNLLog& log)
{
    QStringList texts;
    for (int i = 0; i < log.Count(); ++i)
        texts.append(log[i].LogMessage());
    return texts;
}

class KP7UpdateHandler : public ::testing::Test {
protected:
    KP7UpdateHandler()
    {
        // Created in the constructor's body, when the temporary folders and the program folder
        // slot are already in place, so the application finds those and not the user's own.
        Application = std::make_unique<TKP7Application>();
        Handler.Create(Application.get());
    }
    ~KP7UpdateHandler() override
    {
        // The application has to go while its folders still exist; members are destroyed only
        // after this body. The shared application data is cleared after it, so the next test
        // starts without this one's.
        Application.reset();
        k40::TK40ApplData::Clear();
    }
    QString Appl() const { return Folders.Common() + u"KORVA/KORplan7/7.0/"_s; }
    QString Media() const { return Appl() + u"Media/"_s; }
    QString Package(const std::vector<ZipEntry>& entries)
    {
        // The name is always the same, so each call replaces the package before it. A test that
        // needs two packages has to use up the first before making the second.
        const QString file = Download.filePath(u"K40Media.zip"_s);
        MakeZip(file, entries);
        return file;
    }

    apptest::TempFolders Folders;
    apptest::TNLRecordingUI UI;
    // The function reads Folders through this, so it must not outlive them. Members are destroyed
    // in reverse order, which takes this one down before Folders.
    ScopedSlot<std::function<QString()>> ProgramFolder{k40::TK40SettingSystem::ProgramFolderSlot(),
                                                       [this] { return Folders.Root() + u"program/"_s; }};
    QTemporaryDir Download;
    std::unique_ptr<TKP7Application> Application;
    TKP7ApplUpdateHandler Handler;
};

TEST_F(KP7UpdateHandler, TheParentMustBeTheProgramsApplication)
{
    class Other : public TNLApplication {
    public:
        QString GetPipeName() const override { return u"other"_s; }
    };
    // Only one application object at a time: the fixture's goes first.
    Application.reset();
    {
        Other other;
        TKP7ApplUpdateHandler handler;
        EXPECT_THROW(handler.Create(&other), EAssertionFailed);
    }
    // The inner block has ended the other application by now, so the program's own can be created
    // again.
    Application = std::make_unique<TKP7Application>();
}

TEST_F(KP7UpdateHandler, TheFoldersAreTheApplications)
{
    EXPECT_EQ(Handler.LocalDataPath(), Appl() + u"Data/"_s);
    EXPECT_EQ(Handler.MediaPath(), Media());
    EXPECT_EQ(Handler.OccLibraryPath(), Application->OccLibraryPath());
}

TEST_F(KP7UpdateHandler, DecisionsFollowTheEntriesNamesAndTheFoldersContent)
{
    Write(Appl() + u"Data/KP7.0001.tdb"_s, "alt");
    Write(Appl() + u"Data/K40.Ausschreibungstext.2026-12.mat"_s, "alt");
    struct Case {
        QString Name, Version, File, MediaVersion;
        bool Install;
    };
    // For the parts database and the texts the name of the file decides: the same version "2"
    // gives false for a file that is there and true for one that is not. The media are decided by
    // the content of Version.txt, compared exactly, so "2.0" with a line break after it counts as
    // another version. An unknown name is never installed.
    for (const Case& c : std::vector<Case>{
             {u"TDB40"_s, u"2"_s, u"KP7.0001.tdb"_s, {}, false},
             {u"TDB40"_s, u"2"_s, u"KP7.0002.tdb"_s, {}, true},
             {u"AUText"_s, u"2026-12"_s, u"K40.Ausschreibungstext.2026-12.mat"_s, {}, false},
             {u"AUText"_s, u"2027-01"_s, u"K40.Ausschreibungstext.2027-01.mat"_s, {}, true},
             {u"K40Media"_s, u"2.0"_s, u"K40Media.zip"_s, u"2.0"_s, false},
             {u"K40Media"_s, u"2.0"_s, u"K40Media.zip"_s, u"2.0\n"_s, true},
             {u"K40Media"_s, u"2.0"_s, u"K40Media.zip"_s, u"1.9"_s, true},
             {u"Sonstiges"_s, u"1"_s, u"x.bin"_s, {}, false},
         }) {
        SCOPED_TRACE((c.Name + u' ' + c.File + u' ' + c.MediaVersion).toStdString());
        // Rows without a media version leave Version.txt alone.
        if (!c.MediaVersion.isEmpty())
            Write(Media() + u"Version.txt"_s, c.MediaVersion.toUtf8());
        EXPECT_EQ(Handler.CheckData(c.Name, c.Version, c.File), c.Install);
    }
    QDir(Media()).removeRecursively();
    EXPECT_TRUE(Handler.CheckData(u"K40Media"_s, u"2.0"_s, u"K40Media.zip"_s)) << "no media folder";

    // The runtime and the kernel are the system's here: never installed, and said so.
    for (const QString& name : {u"vcredist_x64"_s, u"Occ"_s}) {
        EXPECT_FALSE(Handler.CheckLibraryVersion(name, u"14.99"_s));
        EXPECT_TRUE(Texts(Application->StartupInfo()).join(u'|').contains(name + u": wird vom System bereitgestellt"_s));
    }
    // An unknown library is not installed either, like an unknown data entry above.
    EXPECT_FALSE(Handler.CheckLibraryVersion(u"Andere"_s, u"1"_s));
    EXPECT_EQ(Handler.GetLibraryInstallParameter(u"vcredist_x64"_s), u"/install /passive /norestart"_s);
    EXPECT_EQ(Handler.GetLibraryInstallParameter(u"Occ"_s), u"/SP /silent /noicons"_s);
}

TEST_F(KP7UpdateHandler, ADeliveredFileIsInPlaceBeforeTheOldOnesGo)
{
    const QString data = Appl() + u"Data/"_s;
    Write(data + u"KP7.0001.tdb"_s, "alt");
    Write(data + u"KP7.0000.tdb"_s, "älter");
    Write(data + u"K40.Ausschreibungstext.2026-12.mat"_s, "text");
    const QString delivered = Download.filePath(u"KP7.0002.tdb"_s);
    Write(delivered, "neu");
    // Both older databases go, the tender text in the same folder stays. The install of the text
    // below does the reverse, so each kind clears away only its own files.
    Handler.ExecuteData(u"TDB40"_s, delivered);
    // The folder is listed in order of name, so the expected names have to be in that order too.
    EXPECT_EQ(QDir(data).entryList(QDir::Files),
              (QStringList{u"K40.Ausschreibungstext.2026-12.mat"_s, u"KP7.0002.tdb"_s}));
    EXPECT_EQ(Read(data + u"KP7.0002.tdb"_s), "neu");

    const QString text = Download.filePath(u"K40.Ausschreibungstext.2027-01.mat"_s);
    Write(text, "neuer Text");
    Handler.ExecuteData(u"AUText"_s, text);
    EXPECT_EQ(QDir(data).entryList(QDir::Files),
              (QStringList{u"K40.Ausschreibungstext.2027-01.mat"_s, u"KP7.0002.tdb"_s}));

    // A copy that cannot be made deletes nothing.
    EXPECT_THROW(Handler.ExecuteData(u"TDB40"_s, Download.filePath(u"KP7.0003.tdb"_s)), Exception);
    EXPECT_TRUE(QFileInfo::exists(data + u"KP7.0002.tdb"_s));
}

TEST_F(KP7UpdateHandler, AnInstallStoppedBeforeItsRenameOrOnAFullDiskKeepsTheOldFiles)
{
    const QString data = Appl() + u"Data/"_s;
    // The old file has the same name as the delivered one but another length and content, so a
    // partly or fully replaced file would be noticed.
    const QByteArray old(40000, 'a');
    const QString delivered = Download.filePath(u"KP7.0002.tdb"_s);
    Write(delivered, QByteArray(50000, 'n'));
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "stopped before the rename");
        // Both old files are written anew in each round, so the second way of failing does not
        // depend on what the first left behind.
        Write(data + u"KP7.0001.tdb"_s, "älter");
        Write(data + u"KP7.0002.tdb"_s, old);
        {
            // The limit lives only in the inner block. It has to be gone before the checks, and
            // before the next round writes its 40,000 bytes. At 1000 bytes the copy of 50,000 is
            // cut off while it is being written; the hook of the other round stops it after
            // writing, just before the rename.
            std::optional<testfiles::FileSizeLimit> full;
            if (fullDisk)
                full.emplace(1000);
            else
                SetReplaceFileHook([](const QString&) { throw Exception(u"unterbrochen"_s); });
            // Runs on every way out of the block, so the throwing hook cannot reach later
            // installs. In the round with the full disk no hook is set and this changes nothing.
            const ScopeExit unhook([] { SetReplaceFileHook(nullptr); });
            try {
                Handler.ExecuteData(u"TDB40"_s, delivered);
                ADD_FAILURE() << "no exception";
            } catch (const Exception& e) {
                // The message names the delivered file first and ends with the cause, so the user
                // sees both; only the cause differs between the two rounds.
                EXPECT_TRUE(e.Message().startsWith(u"Datei \""_s + delivered + u"\" kann nicht kopiert werden. "_s))
                    << e.Message().toStdString();
                EXPECT_TRUE(e.Message().endsWith(fullDisk ? u"File too large"_s : u"unterbrochen"_s))
                    << e.Message().toStdString();
            }
        }
        EXPECT_EQ(Read(data + u"KP7.0002.tdb"_s), old);
        EXPECT_EQ(Read(data + u"KP7.0001.tdb"_s), "älter") << "nothing older goes before the new one is in place";
        // The listing would also show a temporary copy left in the folder by the broken install.
        EXPECT_EQ(testfiles::EntriesOf(data), (QStringList{u"KP7.0001.tdb"_s, u"KP7.0002.tdb"_s})) << "no debris";
    }
}

TEST_F(KP7UpdateHandler, TheMediaPackageReplacesTheMediaWithProgress)
{
    Write(Media() + u"Version.txt"_s, "1.0");
    // The package has no entry for this file. It is there to show that the folder is replaced as a
    // whole and not filled up on top of the old content.
    Write(Media() + u"Alt/weg.step"_s, "alt");
    const QString package = Package({{u"Version.txt"_s, "2.0"},
                                     {u"Textures/"_s, {}},
                                     {u"Textures/Thread.png"_s, QByteArray(200000, 'x')},
                                     {u"Teile/DN50.step"_s, "ISO-10303-21;"}});
    struct Progress {
        std::vector<int64_t> Positions;
        int64_t Total = 0;
        QString Message;
        // The last argument is the abort flag. It is left as it comes, so the unpacking runs to
        // its end.
        void Report(void*, int64_t position, int64_t total, const QString& message, bool&)
        {
            Positions.push_back(position);
            Total = total;
            Message = message;
        }
        QStringList Status;
        void Show(void*, const QString& text) { Status.append(text); }
    } progress;
    Handler.SetOnProgress(TNLProgressEvent(&progress, &Progress::Report));
    Handler.SetOnShowMessage(TNLMessageEvent(&progress, &Progress::Show));
    Handler.ExecuteData(u"K40Media"_s, package);
    EXPECT_EQ(Read(Media() + u"Version.txt"_s), "2.0");
    EXPECT_EQ(Read(Media() + u"Teile/DN50.step"_s), "ISO-10303-21;");
    EXPECT_FALSE(QFileInfo::exists(Media() + u"Alt"_s)) << "what the package does not hold is gone";
    EXPECT_EQ(progress.Status, QStringList{u"Unzip..."_s});
    ASSERT_FALSE(progress.Positions.empty());
    // Equal positions in a row are allowed, going back is not, and the last report has to reach
    // the total.
    EXPECT_TRUE(std::is_sorted(progress.Positions.begin(), progress.Positions.end()));
    EXPECT_EQ(progress.Positions.back(), progress.Total);
    EXPECT_EQ(progress.Message, u"K40Media.zip"_s);
    // The filter keeps every folder with "Media" anywhere in its name, so an unpack folder or a
    // set-aside old folder would appear as a second entry.
    EXPECT_EQ(QDir(Appl()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter(u"Media"_s), QStringList{u"Media"_s})
        << "no unpack folder left beside it";
}

TEST_F(KP7UpdateHandler, AnAbortedOrDamagedPackageKeepsTheOldMedia)
{
    Write(Media() + u"Version.txt"_s, "1.0");
    const QString package = Package({{u"Version.txt"_s, "2.0"}, {u"Teile/gross.step"_s, QByteArray(300000, 'y')}});
    struct Abort {
        // Asks for the abort at the very first report, while the large entry still keeps the
        // unpacking from being a matter of one step.
        void Report(void*, int64_t, int64_t, const QString&, bool& abort) { abort = true; }
    } abort;
    Handler.SetOnProgress(TNLProgressEvent(&abort, &Abort::Report));
    // ExecuteData does not throw for a media package that fails. The old media stay and the reason
    // goes to the startup information, where the next check looks for it.
    Handler.ExecuteData(u"K40Media"_s, package);
    EXPECT_EQ(Read(Media() + u"Version.txt"_s), "1.0");
    EXPECT_TRUE(Texts(Application->StartupInfo()).join(u'|').contains(u"K40Media Unzip Error: "_s));
    // Without this the second run would be aborted as well, and the damaged package would not be
    // what made it fail.
    Handler.SetOnProgress(nullptr);

    QByteArray damaged = Read(package);
    // A ZIP file is read from the end record at its end, which the first half no longer has.
    damaged.truncate(damaged.size() / 2);
    Write(package, damaged);
    Handler.ExecuteData(u"K40Media"_s, package);
    EXPECT_EQ(Read(Media() + u"Version.txt"_s), "1.0");
    const QStringList info = Texts(Application->StartupInfo());
    // One entry from the abort and one from the damaged file, since the startup information keeps
    // both.
    EXPECT_EQ(info.filter(u"K40Media Unzip Error: "_s).size(), 2);
    EXPECT_EQ(QDir(Appl()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter(u"Media"_s), QStringList{u"Media"_s});
}

TEST_F(KP7UpdateHandler, AnEmptyABombAndAnOverfullPackageKeepTheOldMedia)
{
    // The end record of a ZIP file without entries: all there is of an empty package.
    const QByteArray emptyZip = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    // The packages are functions because several of them write the same K40Media.zip: each must be
    // made right before its own row uses it. The bomb unpacks to 100 x 2^20 = 104,857,600 bytes,
    // above the bound of 67,108,864, though its zeros pack to very little. The package with too
    // many entries has 100,001, one more than allowed.
    const struct {
        const char* what;
        std::function<QString()> package;
        QString message;
    } cases[] = {
        {"no entries",
         [&] {
             const QString file = Download.filePath(u"K40Media.zip"_s);
             Write(file, emptyZip);
             return file;
         },
         u"Das Paket enthält keine Datei."_s},
        {"only folders", [&] { return Package({{u"Teile/"_s, {}}, {u"Textures/"_s, {}}}); },
         u"Das Paket enthält keine Datei."_s},
        {"a bomb", [&] { return Package({{u"Version.txt"_s, "2.0"}, {u"Teile/gross.step"_s, QByteArray(100 << 20, '\0')}}); },
         u"Das Paket entpackt zu mehr als 67108864 Bytes."_s},
        {"ZIP64 sizes whose sum no 64-bit number holds",
         [&] { return kp7test::SourcePath(u"fuzz/findings/mediapackage/zip64-sizes-beyond-any-bound.zip"_s); },
         u"Das Paket entpackt zu mehr als 67108864 Bytes."_s},
        {"too many entries",
         [&] {
             const QString file = Download.filePath(u"K40Media.zip"_s);
             Write(file, ManyEmptyEntries(100001));
             return file;
         },
         u"Das Paket hat mehr als 100000 Einträge."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(Media() + u"Version.txt"_s, "1.0");
        const QString package = c.package();
        // Called directly and not through the handler, because the result carries the exact
        // reason, which the handler only puts into its log.
        const TMediaUnpackResult result = UnpackMediaPackage(package, Media());
        EXPECT_FALSE(result);
        EXPECT_EQ(result.Text, c.message);
        // Version.txt must be the only entry, so nothing of a refused package has been unpacked
        // into the media folder.
        EXPECT_EQ(testfiles::EntriesOf(Media()), QStringList{u"Version.txt"_s});
        EXPECT_EQ(Read(Media() + u"Version.txt"_s), "1.0");
        EXPECT_EQ(testfiles::EntriesOf(Appl()).filter(u"Media"_s), QStringList{u"Media"_s}) << "nothing beside it";
    }
}

TEST_F(KP7UpdateHandler, WhatAKilledUnpackLeftGoesWithTheNext)
{
    Write(Media() + u"Version.txt"_s, "1.0");
    // Folders as an interrupted run leaves them beside the media: one half unpacked, one with the
    // old media set aside. Their suffix is not known to the next run, which therefore has to find
    // them by the start of their names.
    Write(Appl() + u"Media.unpack-1a2b3c4d/Teile/halb.step"_s, QByteArray(1000, 'h'));
    Write(Appl() + u"Media.old-1a2b3c4d/Version.txt"_s, "0.9");
    EXPECT_TRUE(UnpackMediaPackage(Package({{u"Version.txt"_s, "2.0"}}), Media()));
    EXPECT_EQ(Read(Media() + u"Version.txt"_s), "2.0");
    EXPECT_EQ(testfiles::EntriesOf(Appl()).filter(u"Media"_s), QStringList{u"Media"_s});
}

TEST_F(KP7UpdateHandler, HostileEntriesRefuseThePackage)
{
    // One row for each way out of the folder: going up at the start or in the middle of the path,
    // an absolute path, backslashes, a drive letter and a symbolic link.
    for (const ZipEntry& hostile : std::vector<ZipEntry>{{u"../ausserhalb.txt"_s, "x"},
                                                         {u"Teile/../../ausserhalb.txt"_s, "x"},
                                                         {u"/etc/absolut.txt"_s, "x"},
                                                         {u"Teile\\\\win.txt"_s, "x"},
                                                         {u"C:/win.txt"_s, "x"},
                                                         {u"Textures/link"_s, "/etc/passwd", true}}) {
        SCOPED_TRACE(hostile.Name.toStdString());
        Write(Media() + u"Version.txt"_s, "1.0");
        // A proper entry comes first, so the test also shows that one bad entry refuses the whole
        // package and that the new version text does not get through.
        const QString package = Package({{u"Version.txt"_s, "2.0"}, hostile});
        const TMediaUnpackResult result = UnpackMediaPackage(package, Media());
        EXPECT_FALSE(result);
        EXPECT_EQ(Read(Media() + u"Version.txt"_s), "1.0");
        // This is where "../ausserhalb.txt" would land, seen from the media folder. The row that
        // goes down into Teile and up twice leads to the same place.
        EXPECT_FALSE(QFileInfo::exists(Appl() + u"ausserhalb.txt"_s));
    }
    // The rule for names on its own: a slash at the end is accepted, as folders have one, but an
    // empty part in the middle, a "." part and an empty name are refused.
    for (const auto& [name, safe] : std::vector<std::pair<QString, bool>>{
             {u"a/b/c.txt"_s, true}, {u"Textures/"_s, true}, {u"a//b"_s, false}, {u"./a"_s, false}, {u""_s, false}})
        EXPECT_EQ(IsSafeMediaEntryName(name), safe) << name.toStdString();
}

} // namespace
} // namespace tkp7applupdatehandlertest
} // namespace kp7
