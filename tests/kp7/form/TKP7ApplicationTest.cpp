// The program's application object after a start on the seed data: its names, the project
// file type, the tenth start-up step with the product templates and their file, the update
// server by mode, and the mail of a project to support (with a stand-in for the mail client).

#include "KP7ProgramFixture.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "kp7/appl/TKP7ApplUpdateHandler.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/data/TKP7ApplData.h"
#include "kp7/data/TKP7FileData.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/form/TfrmKP7MainView.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/core/Rtti.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLLog.h"
#include "nlib/util/TestFiles.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7::test {
namespace {

class KP7Application : public KP7ProgramFixture {};

TEST_F(KP7Application, NamesPipeAndTheProjectFileType)
{
    TKP7Application& appl = Application();
    EXPECT_EQ(appl.CompanyName(), u"KORVA"_s);
    EXPECT_EQ(appl.ApplName(), u"KORplan7"_s);
    EXPECT_EQ(appl.VersionName(), u"7.0"_s);
    EXPECT_TRUE(appl.RunOnlyOne());
    EXPECT_EQ(appl.ApplUpdateHandlerClass(), &TypeOf<TKP7ApplUpdateHandler>());
    // Only the shape is checked: upper-case hex digits in groups of 8-4-4-4-12, without braces.
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                    .match(TKP7Application::PipeGuid())
                    .hasMatch());

    TNLFileClass* type = appl.KP7FileClass();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetName(), u"KORplan7"_s);
    EXPECT_EQ(type->DefaultFileName, u"neue KORplan7 Datei"_s);
    EXPECT_EQ(type->Filter, u"*.kp7"_s);
    EXPECT_EQ(type->Description, u"erzeugt eine neue KORplan7 Datei"_s);
    EXPECT_EQ(type->ViewClass, ViewClassOf<TfrmKP7MainView>());
    // The sets are compared as a whole, so an additional option fails the test just as a missing
    // one does.
    EXPECT_TRUE(type->Options() == (TNLFileClassOptions{TNLFileClassOption::foNew, TNLFileClassOption::foOpen,
                                                        TNLFileClassOption::foSave, TNLFileClassOption::foClose}));
    EXPECT_TRUE(appl.StartupInfo().Count() > 0);
    QStringList info;
    // The messages are gathered into a list first, so the check does not depend on the position of
    // the step among the others.
    for (int i = 0; i < appl.StartupInfo().Count(); ++i)
        info.append(appl.StartupInfo()[i].LogMessage());
    EXPECT_TRUE(info.contains(u"Init ProductTemplates"_s));
    EXPECT_EQ(appl.StartupError().Count(), 0);
    // The static data classes have to refer to the very objects the application holds; the next
    // two checks compare them directly with its own.
    EXPECT_EQ(k40::TK40ApplData::ApplVersionText, u"KORplan7 "_s + appl.ApplVersionText());
    EXPECT_EQ(k40::TK40ApplData::SettingFileHandlerData, appl.SettingFileHandlerData());
    EXPECT_EQ(TKP7ApplData::ProductTemplate, appl.KP7ProductTemplate());
}

TEST_F(KP7Application, TheUpdateServerFollowsTheMode)
{
    TKP7Application& appl = Application();
    EXPECT_TRUE(TKP7Application::DefaultServers().Maker.isEmpty()) << "this build ships no update server";
    EXPECT_TRUE(TKP7Application::DefaultServers().Firm.isEmpty());
    // Two different addresses make the choice visible: amRelease has to yield the second one,
    // amDevelop and amBeta the first.
    appl.SetServers({u"https://updates.hersteller.example"_s, u"https://updates.firma.example"_s, u"hilfe@firma.example"_s});
    struct Case {
        TNLApplMode Mode;
        QString Server;
    };
    for (const Case& c : std::vector<Case>{{TNLApplMode::amRelease, u"https://updates.firma.example"_s},
                                           {TNLApplMode::amDevelop, u"https://updates.hersteller.example"_s},
                                           {TNLApplMode::amBeta, u"https://updates.hersteller.example"_s}}) {
        appl.SetMode(c.Mode);
        EXPECT_EQ(appl.ApplUpdateURL(), c.Server);
    }
    // The application object outlives this test, so the default servers are put back. The mode is
    // still amBeta from the last round, so the empty result comes from the empty Maker default.
    appl.SetServers(TKP7Application::DefaultServers());
    EXPECT_TRUE(appl.ApplUpdateURL().isEmpty());
}

TEST_F(KP7Application, TheMailSavesAChangedProjectFirstAndAttachesIt)
{
    TKP7Application& appl = Application();
    QList<QStringList> runs;
    // The runner stands in for the mail client: it records the arguments and reports 0. It holds a
    // reference to the local runs, so it must be replaced before the test returns.
    appl.SetMailRunner([&](const QString&, const QStringList& args) {
        runs.append(args);
        return 0;
    });
    appl.MailToQuorvanSoftware();
    EXPECT_TRUE(runs.isEmpty()) << "no document, no mail";

    NewProject();
    // The inserted module is what makes the new project modified; the assertion before the mail
    // call makes sure there is something to save.
    InsertModul(101);
    const QString file = Appl() + u"Mail/Projekt Nord.kp7"_s;
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The new project has no file yet, so the save inside the mail call takes its name from this
    // queued answer.
    UI.DialogAnswers = {file};
    ASSERT_TRUE(appl.FileHandler().ActiveFileItem()->Modified());
    appl.MailToQuorvanSoftware();
    EXPECT_TRUE(QFileInfo::exists(file)) << "saved before it is mailed";
    EXPECT_FALSE(appl.FileHandler().ActiveFileItem()->Modified());
    ASSERT_EQ(runs.size(), 1);
    // Joined into one string, so the checks hold whichever argument carries the file name, the
    // path or the support address.
    const QString args = runs[0].join(u'|');
    EXPECT_TRUE(args.contains(u"Projekt Nord.kp7"_s)) << args.toStdString();
    EXPECT_TRUE(args.contains(file));
    EXPECT_TRUE(args.contains(TKP7Application::DefaultServers().Support));
    // Drops the lambda before runs goes out of scope, as the application lives on for the next
    // test.
    appl.SetMailRunner({});
    QFile::remove(file);
}

TEST_F(KP7Application, ProductTemplatesGoThroughTheirFileAndComeBack)
{
    TKP7Application& appl = Application();
    TKP7TemplateFileData* templates = appl.KP7ProductTemplate();
    ASSERT_NE(templates, nullptr);
    k40::Tk40Project* list = templates->K40Project();
    ASSERT_NE(list, nullptr);
    // The template project belongs to the shared application, so the test begins by emptying it.
    list->DeleteAll();
    // Index -1 appends: after reloading, this module is expected at position 0 and the next one at
    // position 1.
    list->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler)->SetBezeichnung(u"HK Süd"_s);
    list->InsertModul(-1, tdb40::Tk40ProductTyp::HYS)->SetBezeichnung(u"Weiche West"_s);
    TKP7ApplData::SaveProductTemplate();
    ASSERT_TRUE(QFileInfo::exists(appl.ProductTemplateFileName()));

    // Emptied in memory after the save, so the two modules found later can only have come from the
    // file.
    list->DeleteAll();
    appl.InitProductTemplates();
    // Fetched anew, since InitProductTemplates may have replaced the object; the earlier templates
    // and list pointers are not used past this point.
    TKP7TemplateFileData* loaded = appl.KP7ProductTemplate();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(TKP7ApplData::ProductTemplate, loaded);
    ASSERT_EQ(loaded->K40Project()->GetCount(), 2);
    EXPECT_EQ(loaded->K40Project()->GetModul(0)->Bezeichnung(), u"HK Süd"_s);
    EXPECT_EQ(loaded->K40Project()->GetModul(1)->GetProductTyp(), tdb40::Tk40ProductTyp::HYS);
    // Leaves neither templates in memory nor a file on disk for the tests that follow.
    loaded->K40Project()->DeleteAll();
    QFile::remove(appl.ProductTemplateFileName());
}

TEST_F(KP7Application, ATemplateSavedToAFullDiskKeepsTheOldFileOrMakesNone)
{
    TKP7Application& appl = Application();
    k40::Tk40Project* list = appl.KP7ProductTemplate()->K40Project();
    list->DeleteAll();
    const QString file = appl.ProductTemplateFileName();
    // The first round needs a folder without a template file, to show that a failed save does not
    // leave a partial one behind.
    QFile::remove(file);
    list->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler)->SetBezeichnung(u"HK Süd"_s);
    // Round one fails with no file present, then saves one module and adds a second in memory.
    // Round two fails over that file, whose bytes must stay the same, then saves both modules and
    // adds a third that is never written. The reload after the loop therefore has to find exactly
    // 2.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "replacing the templates" : "the first templates");
        const QByteArray old = existing ? testfiles::ReadFile(file) : QByteArray();
        {
            // The limit lives in its own block, so it ends before the file is read back and before
            // the regular save further down, which has to succeed.
            testfiles::FileSizeLimit full(100);
            ASSERT_TRUE(full.Set());
            try {
                TKP7ApplData::SaveProductTemplate();
                // Reached only when the save got through despite the limit; an exception of
                // another type leaves the test and fails it as well.
                ADD_FAILURE() << "no exception";
            } catch (const EFCreateError& e) {
                // Only the end is compared, as the beginning of the message varies; the closing
                // words are the system's text for the EFBIG error.
                EXPECT_TRUE(e.Message().endsWith(u" kann nicht erstellt werden. File too large"_s))
                    << e.Message().toStdString();
            }
        }
        EXPECT_EQ(QFileInfo::exists(file), existing);
        if (existing)
            EXPECT_EQ(testfiles::ReadFile(file), old);
        TKP7ApplData::SaveProductTemplate();
        list->InsertModul(-1, tdb40::Tk40ProductTyp::HYS)->SetBezeichnung(u"Weiche West"_s);
    }
    // The three modules in memory are dropped before the reload, so the count reflects the file
    // alone.
    list->DeleteAll();
    appl.InitProductTemplates();
    ASSERT_EQ(appl.KP7ProductTemplate()->K40Project()->GetCount(), 2) << "the last good save";
    appl.KP7ProductTemplate()->K40Project()->DeleteAll();
    QFile::remove(file);
}

} // namespace
} // namespace kp7::test
