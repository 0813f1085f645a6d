// The model layer's application object on a temporary data folder (offscreen): the start-up
// steps in order with their logs, a fatal step, media and tender-text catalogue, the
// application data it publishes with the selection over the open documents, the update
// question, the permissions and the shut-down clean-up of the dated temporary folders.

#include "kp7/appl/Tk40Application.h"

#include "kp7/data/KP7Fixtures.h"

#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/TK40SettingUser.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40AufbauTemplateFile.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "kp7/data/TKP7FileHandler.h"
#include "nlib/util/RCDataResources.h"
#include "nlib/app/AppTestEnvironment.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/occ/OccMediaDescription.h"
#include "nlib/ui/TfrmSplashScreen3.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/util/TNLLog.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7 {
namespace {

/// The application as the program layer completes it for the start: names, the database
/// load of step 2, a kernel folder that holds no kernel (the steps go on without 3-D).
class TestApplication : public Tk40Application {
public:
    // A fresh UUID for each object, so two applications, even in test processes running side by
    // side, get different pipe names.
    TestApplication() : m_pipe(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        // Company, application and version name form the folder that Appl() in the fixture spells
        // out as "KORVA/KORplan7/7.0/". Change both together, or the seeded files lie where the
        // application does not look.
        SetCompanyName(u"KORVA"_s);
        SetApplName(u"KORplan7"_s);
        SetVersionName(u"7.0"_s);
    }
    QString GetPipeName() const override { return m_pipe; }
    QString OccLibraryPath() const override { return ApplDataPath() + u"NoKernel/"_s; }
    using Tk40Application::SetUpdatePublisherKeys;
    // The base step runs first, then the database is loaded into the static TK40ApplData, with the
    // start's warning log passed along for the load. With no database under Data this step fails,
    // which makes the whole start fail.
    void InitTDB40() override
    {
        Tk40Application::InitTDB40();
        k40::TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7, &StartupWarning());
    }

private:
    QString m_pipe;
};

// Copies the message texts in log order, so that tests can compare, search or join them. An empty
// log gives an empty list, so check the size before taking an element.
QStringList Texts(const TNLLog& ALog)
{
    QStringList texts;
    for (int i = 0; i < ALog.Count(); ++i)
        texts.append(ALog[i].LogMessage());
    return texts;
}

class K40Application : public ::testing::Test {
protected:
    // Runs after the application local to the test body is gone and before the temporary folders
    // are removed. TK40ApplData is static, so without this the loaded data would carry over into
    // the next test.
    ~K40Application() override { k40::TK40ApplData::Clear(); }

    QString Appl() const { return folders.Common() + u"KORVA/KORplan7/7.0/"_s; }
    // QFile::copy refuses to overwrite, hence the mkpath and the remove before it. A failed ASSERT
    // in this helper leaves only the helper: the failure is recorded, but the calling test goes
    // on.
    void Copy(const QString& ASource, const QString& ADest)
    {
        QDir().mkpath(QFileInfo(ADest).absolutePath());
        QFile::remove(ADest);
        ASSERT_TRUE(QFile::copy(ASource, ADest)) << ADest.toStdString();
    }
    // Replaces the content of an existing file. The QFile closes at the end of the helper, so the
    // bytes are on disk before the step under test reads them.
    void Write(const QString& AFile, const QByteArray& ABytes)
    {
        QDir().mkpath(QFileInfo(AFile).absolutePath());
        QFile f(AFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ABytes);
    }
    /// Two database deliveries and two tender-text catalogues, a media folder without version.
    void SeedData()
    {
        // All deliveries of a kind are copies of one demo file and differ only in the year and
        // month of their name, so the contents cannot show which one was taken.
        Copy(test::DemoTDBFile(), Appl() + u"Data/KP7.2021-01.tdb"_s);
        Copy(test::DemoTDBFile(), Appl() + u"Data/KP7.2022-03.tdb"_s);
        Copy(test::DemoAUTextFile(), Appl() + u"Data/K40.Ausschreibungstext.2021-11.mat"_s);
        Copy(test::DemoAUTextFile(), Appl() + u"Data/K40.Ausschreibungstext.2022-03.mat"_s);
        QDir().mkpath(Appl() + u"Media"_s);
        k40::WriteDemoAufbauTemplates(Appl());
    }

    // Declared before programFolder, whose function reads it through this. Members are destroyed
    // in reverse order, so the slot object goes before the folders it refers to.
    apptest::TempFolders folders;
    // Stands in for real message boxes: shown texts and buttons are collected in Messages, and
    // replies are taken from Answers in order.
    apptest::TNLRecordingUI ui;
    // The program's folder, where the "System" setting would lie: none there.
    ScopedSlot<std::function<QString()>> programFolder{k40::TK40SettingSystem::ProgramFolderSlot(),
                                                       [this] { return folders.Root() + u"program/"_s; }};
};

TEST_F(K40Application, TheStartRunsTheStepsInOrderAndPublishesTheApplicationData)
{
    SeedData();
    TestApplication appl;
    ASSERT_TRUE(appl.Initialize()) << Texts(appl.StartupError()).join(u'|').toStdString();
    // The info log may hold other lines too, so only texts starting with "Init " are kept. The
    // whole list is then compared, and a missing, additional or swapped step fails the test.
    QStringList steps;
    for (const QString& text : Texts(appl.StartupInfo()))
        if (text.startsWith(u"Init "_s))
            steps.append(text);
    EXPECT_EQ(steps, (QStringList{u"Init FileHandler"_s, u"Init TDB40"_s, u"Init OCC"_s, u"Init Media"_s,
                                  u"Init TextTemplates"_s, u"Init AufbauTemplate"_s, u"Init Ausschreibungstext"_s,
                                  u"Init FileClasses"_s, u"Init ApplData"_s}));
    EXPECT_EQ(appl.StartupError().Count(), 0);

    using k40::TK40ApplData;
    EXPECT_EQ(TK40ApplData::LocalPath, Appl());
    EXPECT_EQ(TK40ApplData::LocalDataPath, Appl() + u"Data/"_s);
    EXPECT_EQ(TK40ApplData::ApplDataPath, Appl());
    ASSERT_NE(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7), nullptr);
    // The working copy lies directly in the application folder and has lost the date of its
    // delivery: Data/KP7.<date>.tdb becomes KP7.tdb. The tender-text catalogue below follows the
    // same pattern.
    EXPECT_TRUE(QFileInfo::exists(Appl() + u"KP7.tdb"_s));
    // SeedData() creates the media folder but no Version.txt in it, which gives this text and not
    // the one for a missing folder.
    EXPECT_EQ(TK40ApplData::MediaInfoText, u"Media Version not exits"_s);
    EXPECT_EQ(TK40ApplData::AUTextVersion, u"2022-03"_s);
    EXPECT_TRUE(QFileInfo::exists(Appl() + u"K40.Ausschreibungstext.mat"_s));
    // No ".new" file may remain beside the working copy once the step is through. The damaged
    // delivery in a later test is held to the same rule.
    EXPECT_FALSE(QFileInfo::exists(Appl() + u"K40.Ausschreibungstext.mat.new"_s));
    // Pointers are compared, so the published catalogue must be the application's own object and
    // not a second one loaded from the same file.
    EXPECT_EQ(TK40ApplData::AusschreibungsText(), appl.AusschreibungsText());
    EXPECT_EQ(TK40ApplData::ClipBoard, appl.ClipBoard());
    EXPECT_EQ(TK40ApplData::SettingUser, appl.SettingUser());
    EXPECT_EQ(TK40ApplData::SettingSystem, appl.SettingSystem());
    EXPECT_EQ(TK40ApplData::ApplAufbauTemplate, appl.ApplAufbauTemplate());
    EXPECT_GT(appl.ApplAufbauTemplate()->GetCount(), 0) << "the delivered build-up templates";
    EXPECT_EQ(appl.UserAufbauTemplate()->GetCount(), 0) << "the user has none yet";
    EXPECT_EQ(TK40ApplData::UserAufbauTemplate, appl.UserAufbauTemplate());
    EXPECT_EQ(TK40ApplData::UserName, appl.UserName());
    EXPECT_EQ(TK40ApplData::ComputerName, appl.ComputerName());
    EXPECT_TRUE(TK40ApplData::ApplVersion == appl.ApplVersion());
    EXPECT_EQ(TK40ApplData::ApplVersionText, u"KORplan7 "_s + appl.ApplVersionText());
    EXPECT_EQ(TK40ApplData::OccInfoText, appl.OccInfoText());
    // The kernel folder holds no kernel, yet there must be a text to show for it.
    EXPECT_FALSE(appl.OccInfoText().isEmpty());
    EXPECT_TRUE(TK40ApplData::OnGetSelection);
    EXPECT_TRUE(TK40ApplData::OnSetSelection);
    // The missing firm address is a warning of the setting, not of a step.
    EXPECT_TRUE(Texts(appl.StartupWarning()).join(u'|').contains(u"Initialize Error: "_s));
    appl.Finalize();
}

TEST_F(K40Application, AFailingErrorLogStepEndsTheStartWithTheFatalMessage)
{
    // No database and no tender texts: the first is fatal, the second a warning.
    QDir().mkpath(Appl() + u"Data"_s);
    TestApplication appl;
    EXPECT_FALSE(appl.Initialize());
    const QStringList errors = Texts(appl.StartupError());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(u"Error: Init TDB40 "_s)) << errors[0].toStdString();
    // Init TDB40 is the second step and Init Ausschreibungstext the seventh. This warning is there
    // although the second has failed, so the remaining steps still run and the start is given up
    // only afterwards.
    EXPECT_TRUE(Texts(appl.StartupWarning()).contains(
        u"Error: Init Ausschreibungstext Datei \"K40.Ausschreibungstext.*.mat\" existiert nicht."_s));
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_TRUE(ui.Messages[0].Text.startsWith(
        u"Es sind schwerwiegende Fehler aufgetreten.\r\nDas Programm kann nicht gestartet werden.\r\n\r\n"_s));
    EXPECT_TRUE(ui.Messages[0].Text.contains(u"Init TDB40"_s));
    // The fixed opening of the message holds three line breaks, one after the first sentence and
    // two after the second. At most seven more are allowed, which bounds the error list however
    // long the log is.
    EXPECT_LE(ui.Messages[0].Text.count(u"\r\n"_s), 3 + 7);
    appl.Finalize();
}

TEST_F(K40Application, TheMediaVersionIsTheTextOfItsFile)
{
    TestApplication appl;
    // The step is called without Initialize() and repeated on one application. Each call replaces
    // the text: folder missing, then folder without Version.txt, then the file's content.
    appl.InitMedia();
    EXPECT_EQ(appl.MediaInfoText(), u"Media Folder not exits"_s);
    QDir().mkpath(appl.MediaPath());
    appl.InitMedia();
    EXPECT_EQ(appl.MediaInfoText(), u"Media Version not exits"_s);
    Write(appl.MediaPath() + u"Version.txt"_s, "2024.1\r\n");
    appl.InitMedia();
    // The content is taken as it stands, including the line end.
    EXPECT_EQ(appl.MediaInfoText(), u"2024.1\r\n"_s);
}

TEST_F(K40Application, TheMediaAreTrustedUnderThePublishersKeysAndThoseOfTheProgramsKeyFile)
{
    // Different fill bytes show in the result which source a key came from. In the file, a key is
    // a line of 64 hex digits, and the line starting with "#" adds none.
    const QByteArray update(32, '\x11'), installed(32, '\x22');
    Write(folders.Root() + u"program/KORplan7.MediaKeys.txt"_s, "# installed with the program\n" + installed.toHex() + "\n");
    {
        TestApplication appl;
        appl.SetUpdatePublisherKeys({update});
        appl.InitOcc();
        // The order counts: the publisher's keys set by the program come first, then those read
        // from the file.
        EXPECT_EQ(nlib::OccMediaKeys(), (QList<QByteArray>{update, installed}));
    }
    // The keys go with the kernel's session.
    EXPECT_TRUE(nlib::OccMediaKeys().isEmpty());
}

TEST_F(K40Application, TheMediasPictogramsAreResourcesWhileTheApplicationLives)
{
    {
        TestApplication appl;
        QDir().mkpath(appl.MediaPath() + u"Piktogramme"_s);
        // The name is the file's without ".svg" only, dots of the article number kept.
        Write(appl.MediaPath() + u"Piktogramme/VA_A-1.5.svg"_s, "<svg/>");
        Write(appl.MediaPath() + u"Piktogramme/Liesmich.txt"_s, "kein Bild");
        // The file already lies in the folder, but it becomes a resource only through InitMedia().
        EXPECT_FALSE(nlib::RCDataResourceExists(u"VA_A-1.5"_s));
        appl.InitMedia();
        EXPECT_TRUE(nlib::RCDataResourceExists(u"VA_A-1.5"_s));
        // Asked for in lower case although the file name has capitals: the lookup ignores case.
        EXPECT_EQ(nlib::ReadRCDataResource(u"va_a-1.5"_s), QByteArray("<svg/>"));
        EXPECT_FALSE(nlib::RCDataResourceExists(u"Liesmich"_s));
        EXPECT_FALSE(nlib::RCDataResourceExists(u"Liesmich.txt"_s));
        // A second start registers the folder anew.
        appl.InitMedia();
        EXPECT_TRUE(nlib::RCDataResourceExists(u"VA_A-1.5"_s));
    }
    EXPECT_FALSE(nlib::RCDataResourceExists(u"VA_A-1.5"_s));
}

TEST_F(K40Application, TheNewestCatalogueIsTakenOnlyOnceItReads)
{
    TestApplication appl;
    const QString local = Appl() + u"K40.Ausschreibungstext.mat"_s;
    // Called directly, the step throws. Within Initialize() the same error ends up as a warning
    // and does not stop the start.
    EXPECT_THROW(appl.InitAusschreibungstext(), Exception) << "none delivered";
    Copy(test::DemoAUTextFile(), Appl() + u"Data/K40.Ausschreibungstext.2021-11.mat"_s);
    Copy(test::DemoAUTextFile(), Appl() + u"Data/K40.Ausschreibungstext.2022-03.mat"_s);
    appl.InitAusschreibungstext();
    EXPECT_EQ(appl.K40AUTextVersion(), u"2022-03"_s);
    QFile original(test::DemoAUTextFile());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray good = original.readAll();
    QFile copy(local);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), good);
    // Closed before the step runs again, as it may have to replace this file, and an open handle
    // can block that on Windows.
    copy.close();
    k40::TAusschreibungsText* first = appl.AusschreibungsText();
    ASSERT_NE(first, nullptr);

    // A damaged newer delivery: the previous copy stays and is loaded, with a warning.
    Write(Appl() + u"Data/K40.Ausschreibungstext.2023-01.mat"_s, good.left(good.size() / 3));
    // Warnings add up over repeated steps on one application, so the test checks the increase and
    // not the total.
    const int warnings = appl.StartupWarning().Count();
    appl.InitAusschreibungstext();
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), good);
    copy.close();
    EXPECT_FALSE(QFileInfo::exists(local + u".new"_s));
    EXPECT_EQ(appl.StartupWarning().Count(), warnings + 1);
    EXPECT_TRUE(Texts(appl.StartupWarning()).last().contains(u"K40.Ausschreibungstext.2023-01.mat"_s));
    EXPECT_NE(appl.AusschreibungsText(), nullptr);

    // Without a previous copy the damaged delivery's error reaches the caller.
    QFile::remove(local);
    // The intact 2022-03 delivery still lies in Data, yet the step throws: only the newest
    // delivery is tried, with no falling back on an older one. The damaged bytes must not stay
    // behind as the working copy either.
    EXPECT_THROW(appl.InitAusschreibungstext(), std::exception);
    EXPECT_FALSE(QFileInfo::exists(local));
}

TEST_F(K40Application, TheShutDownClearsTheSelectionAndDeletesDatedFoldersOlderThanADay)
{
    TestApplication appl;
    // With today set to 2026-12-14, the folders of the 14th and 13th are zero and one day old and
    // stay, while 2026-12-12 and 2025-01-01 go. "20261-2-12" has the digits and length of a
    // deleted date but not its form, so it stays like "Download". Each folder holds a file, so
    // deleting has to work on folders that are not empty.
    for (const QString& name : {u"2026-12-14"_s, u"2026-12-13"_s, u"2026-12-12"_s, u"2025-01-01"_s, u"Download"_s,
                                u"20261-2-12"_s})
        Write(Appl() + u"Temp/"_s + name + u"/a.pdf"_s, "%PDF");
    // A fixed date keeps the result independent of the day the test runs.
    appl.SetToday([] { return QDate(2026, 12, 14); });
    // Initialize() is not run here, so this step alone connects TK40ApplData with the application
    // before the selection is used.
    appl.InitApplData();

    // Two open projects; selecting a module of the second activates it.
    TKP7FileEvents events;
    TNLFileClass* fileClass = appl.FileHandler().RegisterFileClass(
        u"KORplan7"_s, u"neue KORplan7 Datei"_s, u"*.kp7"_s, nullptr, nullptr,
        {TNLFileClassOption::foNew, TNLFileClassOption::foOpen, TNLFileClassOption::foSave, TNLFileClassOption::foClose});
    // Bound before the first New(), because the Data() of the new items is used as a
    // TKP7FileHandler below.
    events.Bind(fileClass);
    TNLFileItem* first = appl.FileHandler().New(fileClass);
    TNLFileItem* second = appl.FileHandler().New(fileClass);
    auto* a = dynamic_cast<TKP7FileHandler*>(first->Data());
    auto* b = dynamic_cast<TKP7FileHandler*>(second->Data());
    a->Insert(-1, tdb40::Tk40ProductTyp::None);
    b->Insert(-1, tdb40::Tk40ProductTyp::None);
    b->Insert(-1, tdb40::Tk40ProductTyp::None);
    // Starts from the first document, so that the active index 1 below can only come from
    // selecting the module. Only the second document has a module 1.
    appl.FileHandler().SetActiveIndex(0);
    k40::TK40ApplData::SetSelection(b->GetModulHelperNode(1));
    EXPECT_EQ(appl.FileHandler().GetActiveIndex(), 1);
    EXPECT_EQ(k40::TK40ApplData::GetSelection(), b->GetModulHelperNode(1));
    EXPECT_EQ(b->ModulIndex(), 1);
    EXPECT_FALSE(a->GetModulHelperNode(0)->GetSelected()) << "the only selected object";
    k40::TK40ApplData::SetSelection(second); // a document stands for its data
    EXPECT_EQ(k40::TK40ApplData::GetSelection(), b);
    // With the document itself selected, none of its modules is, which the index shows as -1.
    EXPECT_EQ(b->ModulIndex(), -1);

    appl.DoShutDown();
    EXPECT_EQ(k40::TK40ApplData::GetSelection(), nullptr);
    QStringList left = QDir(Appl() + u"Temp"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Sorted by name: "-" comes before digits, which puts "2026-12-14" ahead of "20261-2-12", and
    // digits come before letters.
    EXPECT_EQ(left, (QStringList{u"2026-12-13"_s, u"2026-12-14"_s, u"20261-2-12"_s, u"Download"_s}));
    // The open documents go with the application.
}

TEST_F(K40Application, TheUpdateQuestionAndThePermissionsOfTheProjectTree)
{
    TestApplication appl;
    const QString question = appl.UpdateQuestion(u"7.1.0.0"_s);
    EXPECT_EQ(question, u"Eine neue Version von KORplan7 ist verfügbar!\r\n\r\n    Ihre Version: "_s + appl.ApplVersionText()
                            + u"\r\n    Update Version : 7.1.0.0\r\n\r\nMöchten Sie das Update herunterladen und installieren?"_s);
    // One reply for each of the two questions that follow; Yes gives true and No gives false.
    ui.Answers = {mrYes, mrNo};
    EXPECT_TRUE(appl.AskForUpdate(u"7.1.0.0"_s));
    EXPECT_FALSE(appl.AskForUpdate(u"7.1.0.0"_s));
    ASSERT_EQ(ui.Messages.size(), 2u);
    EXPECT_EQ(ui.Messages[0].Text, question);
    EXPECT_TRUE(ui.Messages[0].Buttons == (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));

    // A plain node that belongs to no project is refused every operation asked about here.
    // DragDrop() on it must leave the target pointer as it was.
    TNLNode node;
    TObject* target = &node;
    EXPECT_FALSE(appl.CanDrag(&node));
    EXPECT_FALSE(appl.CanDrop(&node, &node));
    EXPECT_FALSE(appl.CanDelete(&node));
    EXPECT_FALSE(appl.CanCopy(&node));
    EXPECT_FALSE(appl.CanPaste(&node));
    EXPECT_FALSE(appl.CanMoveUp(&node));
    EXPECT_FALSE(appl.CanMoveDown(&node));
    EXPECT_FALSE(appl.AskDrop(&node, target, 0));
    appl.DragDrop(&node, target);
    EXPECT_EQ(target, &node);
    EXPECT_EQ(Tk40Application::Instance(), &appl);
    EXPECT_EQ(appl.FileHandler().MaxUndoCount, 20);
    EXPECT_EQ(appl.FileHandler().Mode(), TFileHandlerMode::fhmMulti);
    EXPECT_TRUE(appl.RunOnlyOne());
    EXPECT_EQ(appl.Settings().GetCount(), 3) << "the histories, \"System\", then \"User\"";
}

TEST_F(K40Application, TheStatusIsShownOnTheSplashScreenWhileItRuns)
{
    // Counts the visible splash windows among Qt's top-level widgets, so a second window would be
    // noticed even if the application had lost track of it.
    auto splashes = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TfrmSplashScreen3*>(w) && w->isVisible())
                ++n;
        return n;
    };
    TestApplication appl;
    appl.ShowStatus(u"ohne Anzeige"_s); // nothing to show it on yet
    appl.BeginStatus(u"Programmstart"_s);
    EXPECT_EQ(splashes(), 1);
    appl.BeginStatus(u"Programmstart"_s);
    EXPECT_EQ(splashes(), 1) << "one splash screen";
    appl.ShowStatus(u"Init TDB40 ..."_s);
    bool abort = false;
    appl.ShowProgress(u"Download"_s, 1000, 500, abort);
    EXPECT_FALSE(abort);
    // One EndStatus() closes the splash screen although BeginStatus() was called twice: the calls
    // are not counted.
    appl.EndStatus();
    EXPECT_EQ(splashes(), 0);
    // Progress and a second EndStatus() after the splash screen has closed must simply return.
    // There is nothing to compare, so getting through both calls is the check.
    appl.ShowProgress(u"Download"_s, 1000, 600, abort);
    appl.EndStatus();
}

} // namespace
} // namespace kp7
