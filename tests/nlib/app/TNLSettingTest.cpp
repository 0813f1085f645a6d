/*
 * Follows a TNLSetting through its life: creation with name and log, Initialize, which reads a
 * file or keeps the defaults, and Finalize, which writes back. The tests place files in the
 * configuration folder, or block that folder, and then compare the bytes on disk and the log
 * entries. Load and save errors are expected in the log, not as exceptions from these two calls.
 * The folder comes from the current application object, so one has to be installed before a path
 * is asked for.
 */
#include "AppSample.h"
#include "AppTestEnvironment.h"

#include "nlib/app/TNLApplication.h"
#include "nlib/app/TNLSetting.h"
#include "nlib/util/TNLLog.h"
#include "nlib/util/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace apptest;

namespace {

// The names set here become the folder part "App/7/" under the configuration root, which Folder()
// of the fixture spells out independently.
class TSettingAppl : public TNLApplication {
public:
    TSettingAppl()
    {
        SetApplName(u"App"_s);
        SetVersionName(u"7"_s);
    }
    QString GetPipeName() const override { return u"settings"_s; }
};

class TNLSettingTest : public AppTest {
protected:

    template<class T> std::unique_ptr<T> Make()
    {
        // Create returns the base type; the downcast holds because T's own type was requested. The
        // caller owns the object, and all settings made here share the fixture's Log, so entries
        // from several of them gather in one list.
        return std::unique_ptr<T>(static_cast<T*>(TNLSetting::Create(TypeOf<T>(), u"App"_s, &Log)));
    }
    QString Folder() const { return Folders.Config() + u"App/7/"_s; }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(Folder());
        QFile f(Folder() + name);
        // The assertion leaves this helper, not the calling test, which then runs on without the
        // file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const QString& name) const
    {
        QFile f(Folder() + name);
        // The marker keeps a missing file apart from an empty one in comparisons.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QByteArray Xml(const char* text)
    {
        // The text goes in unescaped, so it must not contain markup characters.
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root><Text Type=\"string\">") + text
               + "</Text></Root>\n";
    }
    QStringList Entries() const
    {
        QStringList texts;
        for (int i = 0; i < Log.Count(); ++i)
            texts.append(Log[i].LogMessage());
        return texts;
    }

    TSettingAppl Appl;
    TNLLog Log;
};

TEST_F(TNLSettingTest, CreationGivesNameLogAndPrefixBeforeTheSubclassRuns)
{
    auto s = Make<TUserSetting>();
    EXPECT_EQ(s->ApplName(), u"App"_s);
    EXPECT_EQ(s->LogTarget(), &Log);
    // The prefix recorded during construction already contains "App", so the name has to be in
    // place before the subclass's own code runs.
    EXPECT_EQ(s->PrefixAtConstruction, u"Settings.App."_s);
    EXPECT_EQ(s->FolderTyp(), TNLFolderTyp::ftApplDataCurrent);
    EXPECT_FALSE(s->MustExist());
    EXPECT_EQ(s->Path(), Folder());
    EXPECT_EQ(s->RegularFileName(), Folder() + u"Settings.App.User.xml"_s);
    // A type that is no setting is refused by an assertion.
    EXPECT_THROW(TNLSetting::Create(TypeOf<TNLNode>(), u"App"_s, nullptr), EAssertionFailed);
}

TEST_F(TNLSettingTest, WithoutAnyFileTheDefaultsStayAndTheEndWritesTheRegularFile)
{
    auto s = Make<TUserSetting>();
    s->Initialize();
    EXPECT_EQ(s->Text, u"default"_s);
    // FileName stays empty until a file has been read or written, unlike RegularFileName, which is
    // known from the start.
    EXPECT_EQ(s->FileName(), u""_s);
    EXPECT_EQ(s->Checks, 1);
    s->Text = u"neu"_s;
    s->Finalize();
    EXPECT_EQ(s->FileName(), Folder() + u"Settings.App.User.xml"_s);
    // A second object is needed to prove that the text comes from disk, as the first still holds
    // it in memory.
    auto back = Make<TUserSetting>();
    back->Initialize();
    EXPECT_EQ(back->Text, u"neu"_s);
    EXPECT_EQ(back->FileName(), Folder() + u"Settings.App.User.xml"_s);
    EXPECT_GT(back->FileDateTime(), 0);
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(u'|').toStdString();
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{u"Settings.App.User.xml"_s})
        << "no temporary file is left beside the setting";
}

TEST_F(TNLSettingTest, AFallbackFileIsReadAndWrittenBack)
{
    Write(u"Settings.App.User.old.xml"_s, Xml("alt"));
    auto s = Make<TUserSetting>();
    s->Initialize();
    EXPECT_EQ(s->Text, u"alt"_s);
    // The file found while loading is also the target of the save, which is why the regular file
    // does not appear next to it.
    EXPECT_EQ(s->FileName(), Folder() + u"Settings.App.User.old.xml"_s);
    s->Text = u"zurück"_s;
    s->Finalize();
    EXPECT_TRUE(Read(u"Settings.App.User.old.xml"_s).contains("zurück"));
    EXPECT_FALSE(QFileInfo::exists(Folder() + u"Settings.App.User.xml"_s));
}

TEST_F(TNLSettingTest, AnotherSettingWhoseNameBeginsAlikeIsNoFallback)
{
    // "User.old" counts as a fallback for "User", but "UserLists" does not, although it begins
    // with the same letters. Matching by the bare beginning would load the other setting's data
    // and overwrite its file at the end.
    Write(u"Settings.App.UserLists.xml"_s, Xml("fremd"));
    auto s = Make<TUserSetting>();
    s->Initialize();
    EXPECT_EQ(s->Text, u"default"_s);
    s->Finalize();
    EXPECT_TRUE(Read(u"Settings.App.UserLists.xml"_s).contains("fremd")) << "the other setting's file is untouched";
    EXPECT_TRUE(Read(u"Settings.App.User.xml"_s).contains("default"));
}

TEST_F(TNLSettingTest, ReadOnlyAndNoneModesAreNeverWritten)
{
    Write(u"Settings.App.Lists.xml"_s, Xml("liste"));
    // No mode is set here: TListsSetting brings its read-only behaviour along.
    auto ro = Make<TListsSetting>();
    ro->Initialize();
    EXPECT_EQ(ro->Text, u"liste"_s);
    ro->Text = u"geändert"_s;
    ro->Finalize();
    EXPECT_TRUE(Read(u"Settings.App.Lists.xml"_s).contains("liste"));

    Write(u"Settings.App.User.xml"_s, Xml("datei"));
    auto none = Make<TUserSetting>();
    // The mode has to be set before Initialize, since that call decides whether the file is read.
    none->SetMode(TSettingsMode::smNone);
    none->Initialize();
    EXPECT_EQ(none->Text, u"default"_s) << "not read";
    EXPECT_EQ(none->Checks, 1) << "but checked";
    none->Finalize();
    EXPECT_TRUE(Read(u"Settings.App.User.xml"_s).contains("datei"));
}

TEST_F(TNLSettingTest, LoadErrorsBecomeOneLogEntryEach)
{
    const QString missing = Folder() + u"Settings.App.User.xml"_s;
    // Both settings use the same file name, so the order matters: the first must be initialized
    // before Write creates the damaged file for the second.
    auto must = Make<TUserSetting>();
    must->SetMustExist(true);
    must->Initialize();
    auto broken = Make<TUserSetting>();
    Write(u"Settings.App.User.xml"_s, "<?xml version=\"1.0\"?><Root><Text Type=\"string\">halb");
    broken->Initialize();
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 2) << entries.join(u'|').toStdString();
    EXPECT_EQ(entries[0], u"Initialize Error: Die Datei\r\n\""_s + missing + u"\"\r\nexistiert nicht."_s);
    EXPECT_TRUE(entries[1].startsWith(u"Initialize Error: "_s)) << entries[1].toStdString();
    EXPECT_EQ(broken->Checks, 0) << "the check follows a successful load only";
}

TEST_F(TNLSettingTest, AFileThatCouldNotBeReadIsNotOverwrittenAtTheEnd)
{
    // The damage follows a complete Text element, so the value itself could be parsed, yet the
    // load counts as failed. Saving then would replace the user's data with a partial state.
    const QByteArray damaged = "<?xml version=\"1.0\"?><Root><Text Type=\"string\">wichtig</Text><Rest";
    Write(u"Settings.App.User.xml"_s, damaged);
    auto s = Make<TUserSetting>();
    s->Initialize();
    EXPECT_TRUE(s->LoadFailed());
    s->Finalize();
    EXPECT_EQ(Read(u"Settings.App.User.xml"_s), damaged);
}

TEST_F(TNLSettingTest, AWriteFailureAtTheEndIsLogged)
{
    QDir().mkpath(Folders.Config() + u"App"_s);
    // With a plain file named "7" the folder can neither be searched nor created. Initialize takes
    // that as having no file, so the one entry comes from the save.
    QFile blocker(Folders.Config() + u"App/7"_s); // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto s = Make<TUserSetting>();
    s->Initialize();
    s->Finalize();
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].startsWith(u"Finalize Error: "_s)) << entries[0].toStdString();
}

TEST_F(TNLSettingTest, ASaveToAFullDiskKeepsTheOldFileAndItIsReadAndSavedLater)
{
    auto s = Make<TUserSetting>();
    s->Initialize();
    s->Text = u"erste"_s;
    s->Finalize();
    const QByteArray old = Read(u"Settings.App.User.xml"_s);
    ASSERT_TRUE(old.contains("erste"));
    s->Text = u"zweite"_s;
    {
        // The limit makes the write fail partway and is lifted at the end of the block, before the
        // files are compared and the next save runs.
        testfiles::FileSizeLimit full(16);
        ASSERT_TRUE(full.Set());
        s->Finalize();
    }
    EXPECT_EQ(Read(u"Settings.App.User.xml"_s), old);
    EXPECT_EQ(Entries(), QStringList{u"Finalize Error: Datei \""_s + Folder()
                                     + u"Settings.App.User.xml\" kann nicht erstellt werden. File too large"_s});
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Settings.App.User.xml"_s});
    // The next start reads the old file and saves again.
    auto next = Make<TUserSetting>();
    next->Initialize();
    EXPECT_FALSE(next->LoadFailed());
    EXPECT_EQ(next->Text, u"erste"_s);
    next->Text = u"dritte"_s;
    next->Finalize();
    EXPECT_TRUE(Read(u"Settings.App.User.xml"_s).contains("dritte"));
}

TEST_F(TNLSettingTest, WithoutApplicationThePathIsAnError)
{
    auto s = Make<TUserSetting>();
    // The setting is created while the application is still installed; the slot is empty for the
    // rest of the test.
    ScopedSlot<TNLApplication*> noApplication(ApplicationSlot(), nullptr);
    EXPECT_THROW(s->Path(), Exception);
    // The same error that Path throws to its caller is caught by Initialize and logged.
    s->Initialize();
    EXPECT_EQ(Entries(), QStringList{u"Initialize Error: ApplicationInstance=nil"_s});
}

} // namespace
