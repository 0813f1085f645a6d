// The two settings of the planning program through the real setting mechanism: an application
// object named like the program, the common data folder and the program folder pointed into a
// temporary folder.

#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/TK40SettingUser.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/app/TNLApplication.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/util/TNLLog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace k40 {
namespace {

// The name and version set here are the two folder levels in UserFolder(), "KORplan7/7/", and the
// name also appears in the setting files' names, as in Settings.KORplan7.User.xml. Changing either
// value means changing the expected paths with it.
class TSettingTestAppl : public TNLApplication {
public:
    TSettingTestAppl()
    {
        SetApplName(u"KORplan7"_s);
        SetVersionName(u"7"_s);
    }
    QString GetPipeName() const override { return u"k40-settings"_s; }
};

// Gives each test its own temporary folders, application object and log. Settings are made through
// Make(), and what they report is read back through Entries(). The environment variable is
// process-wide, so the constructor saves it and the destructor puts it back.
class TK40SettingTest : public ::testing::Test {
protected:
    TK40SettingTest()
        : m_savedData(qgetenv("KORPLAN7_DATA")), m_dataWasSet(qEnvironmentVariableIsSet("KORPLAN7_DATA"))
    {
        // The members, Appl among them, already exist when this body runs. The variable therefore
        // takes effect for lookups made after that, which includes every setting a test creates.
        QDir().mkpath(Common());
        QDir().mkpath(Program());
        qputenv("KORPLAN7_DATA", QFile::encodeName(Common()));
    }
    ~TK40SettingTest() override
    {
        // A variable that was unset must be removed again rather than left behind with an empty
        // value, which the saved bytes alone would not make plain.
        if (m_dataWasSet)
            qputenv("KORPLAN7_DATA", m_savedData);
        else
            qunsetenv("KORPLAN7_DATA");
    }

    // The trailing slash matters here and in Program(): file names are appended directly.
    QString Common() const { return m_dir.path() + u"/common/"_s; }
    QString Program() const { return m_dir.path() + u"/program/"_s; }
    /// Where the user setting lives: the common data folder of the program's name and version.
    QString UserFolder() const { return Common() + u"KORplan7/7/"_s; }

    template<class T> std::unique_ptr<T> Make()
    {
        // The cast is unchecked and relies on Create building exactly the class passed as
        // TypeOf<T>(). The setting is handed the address of Log, so it should not outlive the
        // fixture; the tests keep it in a local variable.
        return std::unique_ptr<T>(static_cast<T*>(TNLSetting::Create(TypeOf<T>(), u"KORplan7"_s, &Log)));
    }
    QStringList Entries() const
    {
        QStringList texts;
        for (int i = 0; i < Log.Count(); ++i)
            texts.append(Log[i].LogMessage());
        return texts;
    }
    static QByteArray Read(const QString& fileName)
    {
        QFile f(fileName);
        // The marker keeps a file that cannot be opened distinct from an empty one, and it shows
        // up in the failure message.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
    QByteArray m_savedData;
    bool m_dataWasSet;
    TSettingTestAppl Appl;
    TNLLog Log;
    // The lambda reads m_dir through Program(), so this member has to stay declared after m_dir:
    // members are destroyed in reverse order, and the folder goes last.
    ScopedSlot<std::function<QString()>> m_programFolder{TK40SettingSystem::ProgramFolderSlot(),
                                                        [this] { return Program(); }};
};

TEST_F(TK40SettingTest, BothSettingsCarryTheirNameModeFolderAndFile)
{
    auto system = Make<TK40SettingSystem>();
    EXPECT_EQ(system->GetName(), u"System"_s);
    EXPECT_EQ(system->Mode(), TSettingsMode::smReadOnly);
    EXPECT_TRUE(system->MustExist());
    EXPECT_EQ(system->FolderTyp(), TNLFolderTyp::ftProgramCurrent);
    EXPECT_EQ(system->RegularFileName(), Program() + u"Settings.KORplan7.System.xml"_s);
    ASSERT_NE(system->KORVAAnschrift(), nullptr);
    EXPECT_TRUE(system->KORVAAnschrift()->IsEmpty());

    auto user = Make<TK40SettingUser>();
    EXPECT_EQ(user->GetName(), u"User"_s);
    EXPECT_EQ(user->Mode(), TSettingsMode::smReadWrite);
    EXPECT_FALSE(user->MustExist());
    EXPECT_EQ(user->FolderTyp(), TNLFolderTyp::ftApplDataCommon);
    EXPECT_EQ(user->RegularFileName(), UserFolder() + u"Settings.KORplan7.User.xml"_s);
    for (TNLTitleList* list : {user->FlanschArmaturList(), user->GewindeArmaturList(), user->PressfittingArmaturList(),
                               user->ElementTitleList(), user->StutzenTitleList()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 0);
    }
    EXPECT_TRUE(user->Absender()->IsEmpty());
}

// Without the stand-in the "System" file is looked for beside the program.
TEST(TK40SettingSystemFolder, IsTheProgramFolderWithoutStandIn)
{
    TSettingTestAppl appl;
    std::unique_ptr<TNLSetting> system(TNLSetting::Create(TypeOf<TK40SettingSystem>(), u"KORplan7"_s, nullptr));
    EXPECT_EQ(system->Path(), appl.ExePath());
}

TEST_F(TK40SettingTest, TheUserSettingRoundTripsSenderAndTheFiveTitleLists)
{
    auto user = Make<TK40SettingUser>();
    user->Initialize();
    user->Absender()->SetName1(u"KOR Verteilerbau"_s);
    user->Absender()->SetOrt(u"Lüdenscheid"_s);
    user->Absender()->SetMail(u"info@example.org"_s);
    // One table drives both writing and reading back. Each list gets its own short text, so
    // entries landing in the wrong list show up, for example "KFE" where "KH" is expected.
    struct ListCase {
        TNLTitleList* (TK40SettingUser::*list)() const;
        const char* element;
        QString shortText;
    };
    const ListCase lists[] = {
        {&TK40SettingUser::FlanschArmaturList, "<Flanscharmaturen ", u"KH"_s},
        {&TK40SettingUser::GewindeArmaturList, "<Gewindearmaturen ", u"KFE"_s},
        {&TK40SettingUser::PressfittingArmaturList, "<Pressfittingarmaturen ", u"PF"_s},
        {&TK40SettingUser::ElementTitleList, "<Elementbezeichnungen ", u"HK1"_s},
        {&TK40SettingUser::StutzenTitleList, "<Stutzenbezeichnungen ", u"VL"_s},
    };
    for (const ListCase& c : lists) {
        auto* title = static_cast<TNLTitle*>((user.get()->*c.list)()->Add());
        title->SetShort(c.shortText);
        title->SetLong(c.shortText + u" lang"_s);
    }
    // Finalize is what stores the values. The fixture creates only Common(), so the name and
    // version folders below it must have come into being by the time the file is read.
    user->Finalize();
    const QByteArray xml = Read(UserFolder() + u"Settings.KORplan7.User.xml"_s);
    EXPECT_TRUE(xml.contains("<Absender ")) << xml.toStdString();
    for (const ListCase& c : lists)
        EXPECT_TRUE(xml.contains(c.element)) << c.element;

    auto back = Make<TK40SettingUser>();
    back->Initialize();
    EXPECT_EQ(back->Absender()->Name1(), u"KOR Verteilerbau"_s);
    EXPECT_EQ(back->Absender()->Ort(), u"Lüdenscheid"_s);
    EXPECT_EQ(back->Absender()->Mail(), u"info@example.org"_s);
    // A field that was never set must come back empty.
    EXPECT_EQ(back->Absender()->Name2(), QString());
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.element);
        TNLTitleList* list = (back.get()->*c.list)();
        ASSERT_EQ(list->GetCount(), 1);
        auto* title = static_cast<TNLTitle*>(list->GetItem(0));
        EXPECT_EQ(title->Short(), c.shortText);
        EXPECT_EQ(title->Long(), c.shortText + u" lang"_s);
    }
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(u'|').toStdString();
}

// The installation writes the "System" file; the program only reads it and never writes it.
TEST_F(TK40SettingTest, TheSystemSettingReadsTheFirmAddressAndNeverWritesIt)
{
    {
        auto writer = Make<TK40SettingSystem>();
        writer->KORVAAnschrift()->SetName1(u"KORVA GmbH"_s);
        writer->KORVAAnschrift()->SetPLZ(u"58507"_s);
        // A system setting starts as smReadOnly; only this object is switched, to play the
        // installation. The one made below is read-only again.
        writer->SetMode(TSettingsMode::smReadWrite);
        writer->Save();
    }
    const QString file = Program() + u"Settings.KORplan7.System.xml"_s;
    const QByteArray stored = Read(file);
    EXPECT_TRUE(stored.contains("<KORVAAnschrift ")) << stored.toStdString();

    auto system = Make<TK40SettingSystem>();
    system->Initialize();
    EXPECT_EQ(system->FileName(), file);
    EXPECT_EQ(system->KORVAAnschrift()->Name1(), u"KORVA GmbH"_s);
    EXPECT_EQ(system->KORVAAnschrift()->PLZ(), u"58507"_s);
    // The changed name makes a write visible: saving unchanged values could produce the same bytes
    // and go unnoticed.
    system->KORVAAnschrift()->SetName1(u"geändert"_s);
    system->Finalize();
    EXPECT_EQ(Read(file), stored);
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(u'|').toStdString();
}

TEST_F(TK40SettingTest, AMissingOrDamagedFileIsAnInitializeErrorAndTheValuesStayEmpty)
{
    auto system = Make<TK40SettingSystem>();
    system->Initialize();
    EXPECT_TRUE(system->KORVAAnschrift()->IsEmpty());
    // An assertion, because Entries()[0] below needs the entry to exist.
    ASSERT_EQ(Log.Count(), 1);
    EXPECT_TRUE(Entries()[0].startsWith(u"Initialize Error: "_s)) << Entries()[0].toStdString();
    EXPECT_TRUE(Entries()[0].contains(u"Settings.KORplan7.System.xml"_s)) << Entries()[0].toStdString();

    // A missing user file is no error.
    auto fresh = Make<TK40SettingUser>();
    fresh->Initialize();
    EXPECT_EQ(Log.Count(), 1);

    // Opening a QFile for writing does not create missing folders.
    QDir().mkpath(UserFolder());
    const QString file = UserFolder() + u"Settings.KORplan7.User.xml"_s;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text breaks off inside Name1 with three elements still open, so it is not
        // well-formed XML. "halb" must not reach the sender either.
        f.write("<?xml version=\"1.0\"?><Root><Absender><Name1>halb");
    }
    auto user = Make<TK40SettingUser>();
    user->Initialize();
    ASSERT_EQ(Log.Count(), 2);
    EXPECT_TRUE(Entries()[1].startsWith(u"Initialize Error: "_s)) << Entries()[1].toStdString();
    EXPECT_TRUE(user->Absender()->IsEmpty());
    // The user setting is read-write, yet after a failed read Finalize must leave the file byte
    // for byte as it was.
    user->Finalize();
    EXPECT_EQ(Read(file), QByteArray("<?xml version=\"1.0\"?><Root><Absender><Name1>halb"))
        << "the damaged file is kept for the user to repair";
}

} // namespace
} // namespace k40
