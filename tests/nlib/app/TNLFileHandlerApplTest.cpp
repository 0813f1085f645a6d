/*
 * These tests run a headless document application through its life: construction, Initialize,
 * opening files, ShutDown or Finalize. They check what passes from one instance to the next
 * through the settings file, how file names from the command line wait in a queue, and how changed
 * documents hold up a shutdown. An application is constructed with its parameters, must be
 * initialised before it opens documents, and writes its histories by Finalize. Documents are made
 * on disk first, past the application, so that a test decides what it finds.
 */
#include "FileTestSupport.h"

#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/util/TNLHistory.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace apptest;

namespace {

/// A headless document application "App", version folder "7", with the sample type.
class TDocAppl : public TNLFileHandlerAppl {
public:
    // The command line is handed over here, before Initialize, which turns it into the queue of
    // files.
    explicit TDocAppl(const QStringList& params = {})
    {
        SetApplName(u"App"_s);
        SetVersionName(u"7"_s);
        SetCommandLine(params);
        SetHandOverWaitMs(300);
        // Several documents have to stay open side by side; in single mode each opening would
        // first close the document before.
        FileHandler().SetMode(TFileHandlerMode::fhmMulti);
        FileHandler().RegisterFileClass(u"Sample"_s, u"neue Datei"_s, u"*.kp7"_s, &TypeOf<TSampleDoc>(), nullptr,
                                        {TNLFileClassOption::foNew, TNLFileClassOption::foOpen,
                                         TNLFileClassOption::foSave, TNLFileClassOption::foClose});
    }
    QString GetPipeName() const override { return u"kp7-test-docappl"_s; }
};

class TNLFileHandlerApplTest : public AppTest {
protected:
    // The name is appended directly to the folder, so Documents() has to end with a separator.
    QString Doc(const QString& name, const QString& text = u"x"_s) const
    {
        TSampleDoc doc;
        doc.Text = text;
        const QString path = Folders.Documents() + name;
        TNLIO::Save(path, &doc, TNLStreamTyp::Bin);
        return path;
    }
    // Names come in index order, which the tests use as the order of opening.
    QStringList OpenNames(const TDocAppl& appl) const
    {
        QStringList names;
        for (int i = 0; i < appl.FileHandler().GetCount(); ++i)
            names.append(appl.FileHandler().GetFileItem(i)->GetName());
        return names;
    }
    TNLRecordingUI UI;
};

TEST_F(TNLFileHandlerApplTest, TheHistoriesComeBackThroughFileHandlerDataAndApplicationIsTheRecentFileList)
{
    const QString a = Doc(u"a.kp7"_s), b = Doc(u"b.kp7"_s);
    QString settingFile;
    {
        // The inner scope ends this instance before the next one starts: FileHandlerAppl() points
        // to the living application and is null after its destruction.
        TDocAppl appl;
        settingFile = appl.SettingFileHandlerData()->RegularFileName();
        EXPECT_EQ(FileHandlerAppl(), &appl);
        // Add puts the newest entry first: a, then b, is read back below as b, a.
        appl.SettingFileHandlerData()->GetHistory(u"Application"_s).Add(a);
        appl.SettingFileHandlerData()->GetHistory(u"Application"_s).Add(b);
        // This instance is never initialised or finalised, so the histories are saved by hand.
        appl.SettingFileHandlerData()->Save();
    }
    EXPECT_EQ(FileHandlerAppl(), nullptr);
    EXPECT_EQ(QFileInfo(settingFile).fileName(), u"Settings.App.FileHandlerData.xml"_s);
    EXPECT_TRUE(settingFile.startsWith(Folders.Common())) << settingFile.toStdString();
    {
        TDocAppl appl;
        ASSERT_TRUE(appl.Initialize());
        EXPECT_EQ(appl.FileHandler().FileNameHistory().Strings(), (QStringList{b, a}));
        EXPECT_EQ(appl.FileHandler().Log, &appl.ErrorLog());
        EXPECT_EQ(appl.ErrorLog().FileName(), appl.ApplDataPath() + u"Log/ErrorLog.txt"_s);
        EXPECT_TRUE(appl.StartupInfo().Count() > 0);
        ASSERT_NE(appl.FileHandler().Open(Doc(u"c.kp7"_s)), nullptr);
        // The failed open comes after the good one on purpose: c.kp7 must still head the history
        // in the next run, and the failure must leave an error log file.
        EXPECT_EQ(appl.FileHandler().Open(Folders.Documents() + u"fehlt.kp7"_s), nullptr);
        appl.Finalize();
    }
    QFile f(settingFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_TRUE(xml.contains("<Histories>")) << xml.constData();
    EXPECT_TRUE(xml.contains("Name=\"RecentFileName\"")) << xml.constData();
    EXPECT_TRUE(xml.contains("Name=\"RecentPath\"")) << xml.constData();
    // The list read under the name "Application" is written under "RecentFileName", so the former
    // name is gone after one run.
    EXPECT_FALSE(xml.contains("Name=\"Application\"")) << xml.constData();
    TDocAppl appl;
    ASSERT_TRUE(appl.Initialize());
    EXPECT_EQ(appl.FileHandler().FileNameHistory().FirstItem(), Folders.Documents() + u"c.kp7"_s);
    EXPECT_TRUE(QFileInfo::exists(appl.ApplDataPath() + u"Log/ErrorLog.txt"_s)) << "the failed open of the run before";
    appl.Finalize();
}

TEST_F(TNLFileHandlerApplTest, QueuedFilesOpenInCommandLineOrderAndLaterOnesAtOnce)
{
    const QString b = Doc(u"b.kp7"_s), a = Doc(u"a.kp7"_s);
    TDocAppl appl({b, Folders.Documents() + u"fehlt.kp7"_s, a});
    ASSERT_TRUE(appl.Initialize());
    ASSERT_NE(appl.FileParamList(), nullptr);
    EXPECT_EQ(*appl.FileParamList(), (QStringList{b, a})) << "a missing file is ignored";
    // Initialize only checks and queues the names; nothing is open until ExecuteFileParamList.
    EXPECT_EQ(appl.FileHandler().GetCount(), 0);
    appl.ExecuteFileParamList();
    EXPECT_EQ(OpenNames(appl), (QStringList{u"b.kp7"_s, u"a.kp7"_s}));
    // With the list gone, ProcessParameter has no queue to add to and opens c.kp7 directly.
    EXPECT_EQ(appl.FileParamList(), nullptr);
    appl.ProcessParameter(Doc(u"c.kp7"_s));
    EXPECT_EQ(OpenNames(appl), (QStringList{u"b.kp7"_s, u"a.kp7"_s, u"c.kp7"_s}));
    appl.Finalize();
}

TEST_F(TNLFileHandlerApplTest, ShutDownAsksForChangedDocumentsAndCancelKeepsRunning)
{
    TDocAppl appl;
    ASSERT_TRUE(appl.Initialize());
    TNLFileItem* item = appl.FileHandler().Open(Doc(u"a.kp7"_s));
    ASSERT_NE(item, nullptr);
    static_cast<TSampleDoc*>(item->Data())->Edit(u"geändert"_s);
    UI.Answers = {mrCancel};
    // Cancel stops the whole shutdown: the document stays open and the same application can be
    // shut down again below.
    EXPECT_FALSE(appl.ShutDown());
    ASSERT_EQ(UI.Messages.size(), 1u);
    EXPECT_EQ(UI.Messages[0].Text, u"Änderungen in \"a.kp7\" speichern?"_s);
    EXPECT_FALSE(appl.FileHandler().CanExit());
    EXPECT_EQ(appl.FileHandler().GetCount(), 1);
    // No discards the change, so the second ShutDown closes the document and succeeds.
    UI.Answers = {mrNo};
    EXPECT_TRUE(appl.ShutDown());
    EXPECT_EQ(appl.FileHandler().GetCount(), 0);
    appl.Finalize();
}

} // namespace
