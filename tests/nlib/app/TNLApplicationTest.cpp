/*
 * Runs an application through its life: registering settings, Initialize with its hooks, logs and
 * status texts, guarded calls, parameters, shutdown and Finalize. TDemoAppl records what happens
 * to it in Calls as prefixed texts, CallsOf picks out one prefix, and TNLRecordingUI keeps the
 * messages meant for the user. Settings are registered before Initialize, which loads them.
 * Finalize then saves settings and removes old logs after a start that got far enough. Log and
 * setting files are real files below the fixture's folders, so the tests can plant aged ones and
 * read the results back.
 */
#include "AppSample.h"
#include "AppTestEnvironment.h"
#include "DemoAppl.h"
#include "TNLRecordingUI.h"
#include "UpdateTestSupport.h"

#include "nlib/app/TNLApplication.h"
#include "nlib/util/Exception.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace apptest;

namespace {

/// Steps for the guarded calls.
struct TSteps {
    int Runs = 0;
    void Ok() { ++Runs; }
    // Throws without touching Runs, so Runs counts successful calls only.
    void Fail() { throw EConvertError(u"kaputt"_s); }
};

class TNLApplicationTest : public AppTest {
protected:

    // There is no company folder in the path, as an empty name part adds nothing.
    QString LogFolder() const { return Folders.Common() + u"App/7/Log/"_s; }
    QString SettingFolder() const { return Folders.Config() + u"App/7/"_s; }
    QStringList LogFiles(const QString& mask) const { return QDir(LogFolder()).entryList({mask}, QDir::Files, QDir::Name); }
    /// The lines of the only log file matching mask.
    QStringList LogLines(const QString& mask) const
    {
        const QStringList files = LogFiles(mask);
        // A placeholder is returned instead of a failure, so the caller's comparison fails and its
        // output shows how many files matched.
        if (files.size() != 1)
            return {u"<%1 files>"_s.arg(files.size())};
        QFile f(LogFolder() + files[0]);
        if (!f.open(QIODevice::ReadOnly))
            return {u"<unreadable>"_s};
        // A file ending in a line break yields an empty last element, which is dropped below so
        // that the size equals the number of written lines.
        QStringList lines = QString::fromLatin1(f.readAll()).split(u"\r\n"_s);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        // The stamp takes 10 characters for the date, 8 for the time and a blank after each, 20 in
        // all. The cut hits every line, so continuation lines of a multi-line message also lose
        // their first 20 characters. Tests should compare only the first line of such a message.
        for (QString& l : lines)
            l = l.mid(20); // "yyyy-mm-dd hh_nn_ss "
        return lines;
    }
    // Returns void because the ASSERT macros need that. A failed assertion ends only this helper,
    // and the calling test goes on.
    void WriteAged(const QString& fileName, int days)
    {
        // The log folder need not exist yet, since files are planted before the application has
        // written anything.
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QFile f(fileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt\r\n");
        f.flush(); // a write at closing would set the time again
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
    }
    static QStringList Texts(const TNLLog& log)
    {
        QStringList texts;
        for (int i = 0; i < log.Count(); ++i)
            texts.append(log[i].LogMessage());
        return texts;
    }

    TNLRecordingUI UI;
};

TEST_F(TNLApplicationTest, AStartWithOnlyWarningsWritesWarningAndInfoLogsAndStarts)
{
    TDemoAppl appl;
    auto* must = appl.RegisterSetting<TUserSetting>(&appl.StartupWarning());
    // No setting file was planted, so loading reports a missing file. The report goes to the log
    // given at registration, here the warnings, and therefore does not stop the start.
    must->SetMustExist(true);
    ASSERT_TRUE(appl.Initialize());
    EXPECT_EQ(appl.ApplState(), TNLApplState::asNone);
    EXPECT_TRUE(UI.Messages.empty());
    EXPECT_TRUE(LogFiles(u"StartupErrors.*"_s).isEmpty());
    const QStringList warnings = LogLines(u"StartupWarnings.*.txt"_s);
    // One warning entry makes three lines, because its message contains line breaks.
    ASSERT_EQ(warnings.size(), 3) << warnings.join(u'|').toStdString();
    EXPECT_EQ(warnings[0], u"Initialize Error: Die Datei"_s) << "the missing-file text spans three lines";
    // The info log holds the bare step names in running order, while the status texts checked
    // below carry " ..." after them.
    EXPECT_EQ(LogLines(u"StartupInfos.*.txt"_s),
              (QStringList{u"Programstart"_s, u"AutoApplUpdate"_s, u"PreInitialize"_s, u"Initialize"_s, u"PostInitialize"_s, u"Startup ready"_s}));
    EXPECT_TRUE(QRegularExpression(u"^StartupInfos\\.\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.txt$"_s)
                    .match(LogFiles(u"StartupInfos.*"_s).value(0))
                    .hasMatch());
    EXPECT_EQ(appl.CallsOf(u"status:"_s), (QStringList{u"Initialisierung ..."_s, u"PreInitialize ..."_s,
                                                         u"Initialize ..."_s, u"PostInitialize ..."_s, u"OK"_s}));
    EXPECT_FALSE(appl.StatusOffGuiThread) << "the worker's status texts are shown on the GUI thread";
    EXPECT_EQ(appl.Calls.first(), u"begin:Programmstart"_s);
    EXPECT_EQ(appl.Calls.last(), u"end"_s);
    EXPECT_EQ(appl.CallsOf(u"hook:"_s), (QStringList{u"PreInitialize"_s, u"Initialize"_s, u"PostInitialize"_s}));
}

TEST_F(TNLApplicationTest, SettingsAreLoadedAtTheStartAndTheReadWriteOnesSavedAtTheEnd)
{
    QDir().mkpath(SettingFolder());
    // The file name has an extra "old" part. Loading still finds it, and saving goes back into the
    // same file instead of creating a Settings.App.User.xml.
    QFile old(SettingFolder() + u"Settings.App.User.old.xml"_s);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("<?xml version=\"1.0\"?><Root><Text Type=\"string\">alt</Text></Root>");
    old.close();
    {
        TDemoAppl appl;
        auto* user = appl.RegisterSetting<TUserSetting>(&appl.StartupWarning());
        // Registers through the runtime type instead of the template. The position in the list
        // follows the order of registration, so this one has index 1.
        auto* lists = static_cast<TListsSetting*>(appl.RegisterSetting(TypeOf<TListsSetting>(), &appl.StartupWarning()));
        ASSERT_EQ(appl.Settings().GetCount(), 2);
        EXPECT_EQ(appl.Settings().GetListItem(1), lists);
        // The check runs inside Initialize, at the point where a hook would first rely on loaded
        // values.
        appl.OnDoInitialize = [&] { EXPECT_EQ(user->Text, u"alt"_s) << "settings are loaded before the hooks"; };
        ASSERT_TRUE(appl.Initialize());
        user->Text = u"neu"_s;
        // This setting is not a read-write one, so the changed text must not reach the disk. The
        // folder listing below would show a second file if it did.
        lists->Text = u"nie"_s;
        appl.Finalize();
    }
    EXPECT_EQ(QDir(SettingFolder()).entryList(QDir::Files), QStringList{u"Settings.App.User.old.xml"_s});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().contains("neu"));
}

TEST_F(TNLApplicationTest, EightStartupErrorsEndTheStartWithSevenInTheMessageAndAllInTheLog)
{
    // The ages lie around the limits of each log kind: errors of 31 days go and those of 29 stay,
    // while warnings of 8 days and infos of 2 days go. DebugLog files are not cleaned up here,
    // even at 100 days.
    WriteAged(LogFolder() + u"StartupErrors.alt.txt"_s, 31);
    WriteAged(LogFolder() + u"StartupErrors.jung.txt"_s, 29);
    WriteAged(LogFolder() + u"StartupWarnings.alt.txt"_s, 8);
    WriteAged(LogFolder() + u"StartupInfos.alt.txt"_s, 2);
    WriteAged(LogFolder() + u"DebugLog.alt.txt"_s, 100);
    TSteps steps;
    TDemoAppl appl;
    appl.RegisterSetting<TUserSetting>(&appl.StartupWarning());
    // TryMethod puts each error into the log and returns, so the loop reaches all eight steps. The
    // start is judged only after the hook has finished.
    appl.OnDoInitialize = [&] {
        for (int i = 1; i <= 8; ++i)
            appl.TryMethod(TTryMethod(&steps, &TSteps::Fail), u"Schritt %1"_s.arg(i), &appl.StartupError());
    };
    EXPECT_FALSE(appl.Initialize());
    EXPECT_TRUE(appl.TerminateStartup());
    EXPECT_EQ(appl.ApplState(), TNLApplState::asNone);
    EXPECT_EQ(appl.CallsOf(u"hook:"_s), (QStringList{u"PreInitialize"_s, u"Initialize"_s})) << "PostInitialize is skipped";
    ASSERT_EQ(UI.Messages.size(), 1u);
    QString expected = u"Es sind schwerwiegende Fehler aufgetreten.\r\nDas Programm kann nicht gestartet werden.\r\n\r\n"_s;
    // The message stops after seven entries, so "Schritt 8" appears in the log file only.
    for (int i = 1; i <= 7; ++i)
        expected += u"Error: Schritt %1 kaputt\r\n"_s.arg(i);
    EXPECT_EQ(UI.Messages[0].Text, expected);
    EXPECT_EQ(UI.Messages[0].Type, TMsgDlgType::mtError);
    const QStringList files = LogFiles(u"StartupErrors.*.txt"_s);
    // Two planted files plus the new one. All three still exist here, because the cleanup belongs
    // to Finalize and not to the failed start.
    ASSERT_EQ(files.size(), 3);
    // Only the new file has digits in its name, from its time stamp, so the filter picks it out
    // from "alt" and "jung".
    QFile written(LogFolder() + files.filter(QRegularExpression(u"\\d"_s)).value(0));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().count("\r\n"), 8);

    // Finalize after a failed start still cleans up old logs but saves no settings.
    appl.Finalize();
    EXPECT_EQ(LogFiles(u"StartupErrors.*.txt"_s).size(), 2) << "the 31 days old one is gone";
    EXPECT_TRUE(QFileInfo::exists(LogFolder() + u"StartupErrors.jung.txt"_s));
    EXPECT_FALSE(QFileInfo::exists(LogFolder() + u"StartupWarnings.alt.txt"_s));
    EXPECT_FALSE(QFileInfo::exists(LogFolder() + u"StartupInfos.alt.txt"_s));
    EXPECT_TRUE(QFileInfo::exists(LogFolder() + u"DebugLog.alt.txt"_s));
    EXPECT_EQ(LogFiles(u"StartupInfos.*.txt"_s).size(), 1) << "today's log stays";
    EXPECT_FALSE(QFileInfo::exists(SettingFolder() + u"Settings.App.User.xml"_s)) << "no setting is saved";
}

TEST_F(TNLApplicationTest, AnUpdateEndsTheStartWithoutLogsAndTheEndOnlyStartsTheInstaller)
{
    // Two days is old enough for the normal cleanup to delete this file, so its survival proves
    // that Finalize skipped that step.
    WriteAged(LogFolder() + u"StartupInfos.alt.txt"_s, 2);
    const QString installer = Folders.Root() + u"setup.run"_s;
    WriteAged(installer, 0);
    TDemoAppl appl;
    appl.RegisterSetting<TUserSetting>(&appl.StartupWarning());
    appl.UpdateStarted = true;
    appl.SetUpdateInstallFileName(installer);
    EXPECT_FALSE(appl.Initialize());
    // The state stays at asInitialize, unlike the start ended by errors, which returns to asNone.
    EXPECT_EQ(appl.ApplState(), TNLApplState::asInitialize);
    EXPECT_TRUE(appl.CallsOf(u"hook:"_s).isEmpty());
    EXPECT_EQ(appl.CallsOf(u"status:"_s), QStringList{u"Initialisierung ..."_s});
    EXPECT_EQ(appl.Calls.last(), u"end"_s);
    EXPECT_EQ(LogFiles(u"*"_s), QStringList{u"StartupInfos.alt.txt"_s});
    appl.Finalize();
    EXPECT_EQ(LogFiles(u"*"_s), QStringList{u"StartupInfos.alt.txt"_s}) << "nothing cleaned up";
    EXPECT_FALSE(QFileInfo::exists(SettingFolder() + u"Settings.App.User.xml"_s));
    EXPECT_EQ(appl.CallsOf(u"installer"_s).size(), 1);
}

TEST_F(TNLApplicationTest, AnErrorOfAHookPassesOutOfTheStartAfterTheStatusCloses)
{
    TDemoAppl appl;
    // Thrown directly and not through TryMethod, so nothing turns it into a log entry.
    appl.OnDoInitialize = [] { throw Exception(u"Hook kaputt"_s); };
    try {
        appl.Initialize();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Hook kaputt"_s);
    }
    // The status display must be closed on the error path too, or it would stay open while the
    // exception travels to the caller.
    EXPECT_EQ(appl.Calls.last(), u"end"_s);
    EXPECT_EQ(appl.CallsOf(u"hook:"_s), (QStringList{u"PreInitialize"_s, u"Initialize"_s}));
    EXPECT_FALSE(QDir(LogFolder()).exists()) << "no log is written";
    EXPECT_TRUE(UI.Messages.empty());
}

TEST_F(TNLApplicationTest, TryMethodLogsWithALogAndPassesTheErrorOnWithout)
{
    TDemoAppl appl;
    TSteps steps;
    TNLLog log;
    // With a log given, the error is caught and stored as "Error: ", the step name and the
    // message. An empty name leaves no extra blank, as the second call shows.
    appl.TryMethod(TTryMethod(&steps, &TSteps::Fail), u"Schritt"_s, &log);
    appl.TryMethod(TTryMethod(&steps, &TSteps::Fail), u""_s, &log);
    appl.TryMethod(TTryMethod(&steps, &TSteps::Ok), u"Gut"_s, &log);
    EXPECT_EQ(Texts(log), (QStringList{u"Error: Schritt kaputt"_s, u"Error: kaputt"_s}));
    EXPECT_EQ(steps.Runs, 1);
    // Without a log the caller gets the exception with its own type.
    EXPECT_THROW(appl.TryMethod(TTryMethod(&steps, &TSteps::Fail), u"Ohne"_s, nullptr), EConvertError);
    // Step names are noted whether the call succeeds or throws. Initialize is not called here, so
    // "Programstart" was already entered before it.
    EXPECT_EQ(Texts(appl.StartupInfo()), (QStringList{u"Programstart"_s, u"Schritt"_s, u""_s, u"Gut"_s, u"Ohne"_s}));
    EXPECT_EQ(appl.CallsOf(u"status:"_s), (QStringList{u"Schritt ..."_s, u" ..."_s, u"Gut ..."_s, u"Ohne ..."_s}));
    appl.Log(u"Eintrag %d"_s, {3});
    EXPECT_EQ(Texts(appl.ApplLog()), QStringList{u"Eintrag 3"_s});
}

TEST_F(TNLApplicationTest, ASettingClassRegistersOnce)
{
    TDemoAppl appl;
    appl.RegisterSetting<TUserSetting>(nullptr);
    try {
        // The second registration must throw and leave the list unchanged, which the count of 1
        // below confirms.
        appl.RegisterSetting<TUserSetting>(nullptr);
        ADD_FAILURE() << "registered twice";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Settingclass \"TUserSetting\" already registerd"_s);
    }
    EXPECT_EQ(appl.Settings().GetCount(), 1);
    EXPECT_EQ(appl.Settings().GetListItem(0)->ApplName(), u"App"_s);
}

TEST_F(TNLApplicationTest, TheUpdateSwitchCountsOnlyDuringTheStartInAnyCase)
{
    TDemoAppl appl(u"kp7-test-pipe"_s, {u"/DISABLEautoUPDATE"_s, u"datei.kp7"_s});
    appl.ProcessParameterList();
    EXPECT_TRUE(appl.DisableAutoUpdate());
    // The switch is recorded like any other parameter, with its original spelling, although it was
    // also evaluated.
    EXPECT_EQ(appl.CallsOf(u"param:"_s), (QStringList{u"/DISABLEautoUPDATE"_s, u"datei.kp7"_s}));
    appl.ProcessParameters({u"datei.kp7"_s});
    EXPECT_FALSE(appl.DisableAutoUpdate()) << "each list starts with the switch off";
    ASSERT_TRUE(appl.Initialize());
    appl.ProcessParameters({});
    // Calls the single-parameter method directly, since ProcessParameters would reset the switch
    // first and hide whether it was set.
    appl.ProcessParameter(u"/disableautoupdate"_s);
    EXPECT_FALSE(appl.DisableAutoUpdate()) << "after the start the switch is an ordinary parameter";
    // Created after Initialize, so the one request counted below comes from the explicit
    // AutoApplUpdate call.
    TFakeHttpClient http;
    appl.SetApplUpdateURL(u"https://example.invalid/update"_s);
    // False alone would not tell a failed check from a skipped one, so the request count below
    // decides.
    EXPECT_FALSE(appl.AutoApplUpdate()) << "the server does not answer";
    EXPECT_EQ(http.Requests.size(), 1) << "a switch given after the start does not stop the check";
}

TEST_F(TNLApplicationTest, ShutDownAsksAndCancellingForgetsTheInstaller)
{
    struct TRefusing : TDemoAppl {
        bool allow = false;
        bool CanShutDown() override { return allow; }
        // Recorded only when the shutdown goes ahead. The single entry at the end therefore also
        // shows that the refused attempt did not get here.
        void DoShutDown() override { Record(u"shutdown"_s); }
        using TNLApplication::UpdateInstallFileName;
    } appl;
    appl.SetUpdateInstallFileName(u"/tmp/setup"_s);
    EXPECT_FALSE(appl.ShutDown());
    // A refusal clears the file name, so a later end of the program has no installer left to
    // start.
    EXPECT_EQ(appl.UpdateInstallFileName(), u""_s);
    appl.allow = true;
    EXPECT_TRUE(appl.ShutDown());
    EXPECT_EQ(appl.CallsOf(u"shutdown"_s).size(), 1);
}

} // namespace
