// The application data of the planning program: the parts database loaded from the newest
// delivery or the local copy of an earlier start (the demo database in a temporary data
// folder), the welcome page's info lines, the dated temporary folder, the selection callbacks
// and the user's build-up templates.

#include "k40/K40Fixtures.h"

#include "k40/appl/TK40SettingUser.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40AufbauTemplateFile.h"
#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/TNLIO.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLLog.h"
#include "nlib/util/TStringList.h"
#include "tdb40/TDB40Builder.h"
#include "tdb40/TDB40File.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "TestSupport.h"

using namespace Qt::StringLiterals;
using namespace nlib;

namespace k40 {
namespace {

// The file is read once per process: the static's initialiser runs on the first call, and later
// calls share the same bytes. If it throws, the static stays uninitialised and the next call tries
// to read again.
QByteArray DemoTDBBytes()
{
    static const QByteArray bytes = [] {
        QFile f(tdb40::test::DemoTDBPath());
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(u"the demo parts database cannot be read"_s);
        return f.readAll();
    }();
    return bytes;
}

/// A download cut off halfway: the stream's header is whole, its data is not.
QByteArray DamagedTDBBytes() { return DemoTDBBytes().left(DemoTDBBytes().size() / 2); }

/// Local and data folders in a temporary folder, entered in the application data; the
/// application data is emptied again afterwards.
class TK40ApplDataTest : public ::testing::Test {
protected:
    // Both folder paths must end in a slash, because file names are appended to them directly.
    // ApplDataPath is the same folder as LocalPath here, so the tests of the temporary folder and
    // the user templates also stay inside m_dir.
    TK40ApplDataTest()
    {
        TK40ApplData::LocalPath = m_dir.path() + u'/';
        TK40ApplData::LocalDataPath = TK40ApplData::LocalPath + u"Data/"_s;
        TK40ApplData::ApplDataPath = TK40ApplData::LocalPath;
    }
    // The body runs before m_dir is destroyed, so the application data is emptied while its folder
    // still exists.
    ~TK40ApplDataTest() override { TK40ApplData::Clear(); }

    QString Local() const { return TK40ApplData::LocalPath + u"KP7.tdb"_s; }
    /// A file of the data folder (created with it), modified `days` days after 2020-01-01.
    QString Write(const QString& fileName, const QByteArray& bytes, int days)
    {
        // The bare name KP7.tdb means the local copy, which lies directly in LocalPath. Other
        // names are deliveries and go into the data folder below it.
        const QString path = fileName == u"KP7.tdb"_s ? Local() : TK40ApplData::LocalDataPath + fileName;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // ASSERT_TRUE cannot be used here, since it returns without a value and this method
        // returns the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The time can only be set while the file is open. With days = 5, for example, the file is
        // dated 2020-01-06 at noon.
        f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)).addDays(days), QFileDevice::FileModificationTime);
        return path;
    }
    static QByteArray Read(const QString& fileName)
    {
        QFile f(fileName);
        // The marker tells a file that is absent or cannot be opened from an empty one, which
        // gives an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

// Each case builds its own folder, loads once, and checks which file was taken by three signs: the
// revision date, the bytes of the local copy and the warning.
TEST_F(TK40ApplDataTest, TheNewestDeliveryOrElseTheLocalCopyIsLoaded)
{
    struct File {
        QString name;
        bool damaged;
    };
    struct Case {
        const char* what;
        QList<File> files;
        /// The file whose date becomes the revision date; empty: none, the local copy was loaded.
        QString loadedDelivery;
        bool warning;
    };
    // Damaged files reveal a wrong choice. In the first case kp7.2021-12 has the latest
    // modification time and would sort last if case counted, yet KP7.2022-03 must win. In the
    // third, KOV40.2030-01 has a later date in its name but does not start with KP7, so it must
    // not count as a delivery. In the last, the fallback is the local copy and not the older
    // intact delivery KP7.2021-01.
    const Case cases[] = {
        {"the last of two deliveries, also where only the case of the names would order them otherwise",
         {{u"KP7.2021-01.tdb"_s, false}, {u"KP7.2022-03.tdb"_s, false}, {u"kp7.2021-12.tdb"_s, true}},
         u"KP7.2022-03.tdb"_s, false},
        {"a delivery over the copy of an earlier start", {{u"KP7.tdb"_s, true}, {u"KP7.2022-03.tdb"_s, false}},
         u"KP7.2022-03.tdb"_s, false},
        {"only the local copy", {{u"KP7.tdb"_s, false}, {u"KOV40.2030-01.tdb"_s, true}}, QString(), false},
        {"a damaged newest delivery beside a good local copy",
         {{u"KP7.tdb"_s, false}, {u"KP7.2021-01.tdb"_s, false}, {u"KP7.2023-01.tdb"_s, true}}, QString(), true},
    };
    // The counter runs on across the cases, so no two files share a modification date and a
    // revision date points to exactly one of them. The first case uses days 1 to 3, the second 4
    // and 5; its delivery is therefore dated 2020-01-06.
    int day = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This removes the local copy and the data folder of the case before. Write creates the
        // data folder again when a delivery needs it.
        QDir(TK40ApplData::LocalPath).removeRecursively();
        QDir().mkpath(TK40ApplData::LocalPath);
        QByteArray localBefore = "<missing>";
        for (const File& f : c.files) {
            const QByteArray bytes = f.damaged ? DamagedTDBBytes() : DemoTDBBytes();
            Write(f.name, bytes, ++day);
            if (f.name == u"KP7.tdb"_s)
                localBefore = bytes;
        }
        TNLLog warnings;
        TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7, &warnings);

        Tk40TDBData* data = TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->ApplTyp(), tdb40::TApplicationTyp::atKP7);
        EXPECT_EQ(data->ApplName(), u"KP7"_s);
        ASSERT_NE(data->TDBRoot(), nullptr);
        EXPECT_EQ(data->TDBQuery(), tdb40::TDBQuery()) << "the facade is the process's query object";
        EXPECT_EQ(data->TDBQuery()->TDBRoot(), data->TDBRoot());
        EXPECT_EQ(data->Revision(), data->TDB40()->Revision());
        EXPECT_GE(data->Revision(), 0);
        EXPECT_EQ(data->RevisionText(), tdb40::TDB40RevisionText(data->Revision()));
        // A revision date of 0 marks a load from the local copy. In that branch the bytes are
        // compared with what the case wrote, so a failed delivery must not have overwritten them.
        if (c.loadedDelivery.isEmpty()) {
            EXPECT_EQ(data->RevisionDate(), 0);
            EXPECT_EQ(Read(Local()), localBefore) << "the local copy stays as it was";
        } else {
            EXPECT_EQ(data->RevisionDate(), GetFileDate(TK40ApplData::LocalDataPath + c.loadedDelivery));
            EXPECT_GT(data->RevisionDate(), 0);
            EXPECT_EQ(Read(Local()), DemoTDBBytes()) << "the delivery became the local copy";
        }
        EXPECT_EQ(data->LoadWarning().isEmpty(), !c.warning);
        ASSERT_EQ(warnings.Count(), c.warning ? 1 : 0);
        // The warning must begin with the full path of the delivery that failed, followed by a
        // colon.
        if (c.warning)
            EXPECT_TRUE(warnings[0].LogMessage().startsWith(TK40ApplData::LocalDataPath + u"KP7.2023-01.tdb: "_s))
                << warnings[0].LogMessage().toStdString();
        // Only plain files directly in LocalPath are listed, so the data folder and its deliveries
        // do not appear.
        EXPECT_EQ(QDir(TK40ApplData::LocalPath).entryList(QDir::Files), QStringList{u"KP7.tdb"_s})
            << "no trial copy is left beside the local copy";
        // Dropping the data also clears the process's query object. Without this step a failed
        // load in the next case could go unnoticed, since it keeps the database loaded before.
        TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7, nullptr);
        EXPECT_EQ(tdb40::TDBQuery(), nullptr);
    }
}

// The three parts build on each other: the damaged delivery written in the second stays in the
// data folder for the third.
TEST_F(TK40ApplDataTest, WithoutAReadableFileTheLoadFailsAndLeavesNothingBehind)
{
    // Neither delivery nor local copy: the missing-file error of the local copy.
    const QString missing = kp7test::MessageOf([] { TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7); });
    EXPECT_TRUE(missing.contains(Local())) << missing.toStdString();
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7), nullptr);

    // A damaged delivery with no local copy to fall back on: its own error, and no local copy
    // made of it.
    Write(u"KP7.2024-01.tdb"_s, DamagedTDBBytes(), 1);
    EXPECT_THROW(TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7), std::exception);
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7), nullptr);
    EXPECT_EQ(tdb40::TDBQuery(), nullptr);
    EXPECT_EQ(QDir(TK40ApplData::LocalPath).entryList(QDir::Files), QStringList{});

    // A failed load keeps the database loaded before.
    Write(u"KP7.tdb"_s, DemoTDBBytes(), 2);
    // The damaged delivery is still the newest, so this load succeeds only through the intact
    // local copy. It also shows that the warning log may be left out.
    TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7);
    Tk40TDBData* loaded = TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7);
    ASSERT_NE(loaded, nullptr);
    // Now only the damaged delivery is left, so the next load has nothing to fall back on.
    QFile::remove(Local());
    EXPECT_THROW(TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7), std::exception);
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7), loaded);
    EXPECT_EQ(tdb40::TDBQuery(), loaded->TDBQuery());
}

/// A loaded demo database entered for the type.
void EnterDemoTDB(tdb40::TApplicationTyp typ)
{
    // The query needs the root, which is handed over during the load. The callback fills this
    // variable by reference, so it has to run before LoadTDB40 returns and the query is moved on
    // together with its database.
    std::unique_ptr<tdb40::Tk40TDBQuery> query;
    std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(QString(), test::DemoTDBCopyPath(), [&](tdb40::TTDBRoot& root) {
        query = std::make_unique<tdb40::Tk40TDBQuery>(&root);
    });
    TK40ApplData::SetTDBData(typ, std::make_unique<Tk40TDBData>(typ, std::move(tdb), std::move(query)));
}

TEST_F(TK40ApplDataTest, TheInfoLinesComeInOrderWithoutEmptyValues)
{
    TK40ApplData::ComputerName = u"werkstatt-3"_s;
    TK40ApplData::UserName = u"anna"_s;
    TK40ApplData::ApplVersionText = u"KORplan7 7.1.0.12"_s;
    TK40ApplData::MediaInfoText = u"Media 2024"_s;
    TK40ApplData::AUTextVersion = u"2024-05"_s;
    TStringList list;
    // An entry from before the call, which must be gone afterwards: FillInfo replaces the list's
    // content instead of adding to it.
    list.Add(u"alt=weg"_s);
    EnterDemoTDB(tdb40::TApplicationTyp::atKP7);
    // Both types are entered from the same demo database, so this one number serves both database
    // lines below.
    const QString revision = QString::number(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7)->Revision());
    TK40ApplData::FillInfo(list);
    // The program line carries the platform name after the version text, so this expectation holds
    // for a run on Linux.
    const QStringList expected{u"Rechner=werkstatt-3"_s,      u"Benutzer=anna"_s,
                               u"Programmversion=KORplan7 7.1.0.12 Linux"_s, u"Media=Media 2024"_s,
                               u"Ausschreibungstext=2024-05"_s, u"TDB-KP7="_s + revision};
    QStringList lines;
    for (int i = 0; i < list.Count(); ++i)
        lines << list.Strings(i);
    EXPECT_EQ(lines, expected) << "no OCC line without its text, one database line";

    // With the 3-D text and the databases of two types: every line, the databases in type
    // order.
    TK40ApplData::OccInfoText = u"OCCT 7.6.3"_s;
    // Emptying the user name must take its line out, while the new OCC text and the second
    // database add one each: six lines become seven.
    TK40ApplData::UserName.clear();
    EnterDemoTDB(tdb40::TApplicationTyp::atKOV40erp);
    TK40ApplData::FillInfo(list);
    lines.clear();
    for (int i = 0; i < list.Count(); ++i)
        lines << list.Strings(i);
    EXPECT_EQ(lines, (QStringList{u"Rechner=werkstatt-3"_s, u"Programmversion=KORplan7 7.1.0.12 Linux"_s,
                                  u"OCC=OCCT 7.6.3"_s, u"Media=Media 2024"_s, u"Ausschreibungstext=2024-05"_s,
                                  u"TDB-KP7="_s + revision, u"TDB-KOV40erp="_s + revision}));
}

// Stands in for the window that holds the selection. The callbacks are bound to the object and its
// method, so the receiver must live as long as they are set.
class TSelectionReceiver {
public:
    TObject* Selected() { return Current; }
    void Select(TObject* AObject) { Current = AObject; ++Calls; }
    TObject* Current = nullptr;
    int Calls = 0;
};

TEST_F(TK40ApplDataTest, SelectionGoesThroughTheCallbacksWhenSet)
{
    TNLAddress object;
    EXPECT_EQ(TK40ApplData::GetSelection(), nullptr);
    // With no callback set this call must simply pass without effect. The count of 1 further down
    // shows that it is not delivered later either.
    TK40ApplData::SetSelection(&object);

    TSelectionReceiver receiver;
    TK40ApplData::OnGetSelection = TK40GetSelectionEvent(&receiver, &TSelectionReceiver::Selected);
    TK40ApplData::OnSetSelection = TK40SetSelectionEvent(&receiver, &TSelectionReceiver::Select);
    TK40ApplData::SetSelection(&object);
    EXPECT_EQ(receiver.Calls, 1);
    EXPECT_EQ(TK40ApplData::GetSelection(), &object);
    // The callbacks are taken off while the receiver still exists; the fixture's own Clear would
    // come only after it is gone. The receiver still holds the object, so the null answer below
    // proves that it is no longer asked.
    TK40ApplData::Clear();
    EXPECT_FALSE(TK40ApplData::OnGetSelection.Assigned());
    EXPECT_EQ(TK40ApplData::GetSelection(), nullptr);
}

TEST_F(TK40ApplDataTest, TheDatedTempFolderIsNamedButNotCreated)
{
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    // The date is read before the path. If midnight falls between the two, the path does not end
    // in the earlier date, and the first branch compares it with the date read anew.
    const QString path = TK40ApplData::GetTodayTempPath();
    // Around midnight the date may move on between the two reads.
    if (!path.endsWith(today + u'/'))
        EXPECT_EQ(path, TK40ApplData::ApplDataPath + u"Temp/"_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u'/');
    else
        EXPECT_EQ(path, TK40ApplData::ApplDataPath + u"Temp/"_s + today + u'/');
    EXPECT_FALSE(QFileInfo::exists(TK40ApplData::ApplDataPath + u"Temp"_s));
}

TEST_F(TK40ApplDataTest, TheUserTemplatesAndSettingsAreSavedOnlyWhenSet)
{
    const QString file = TK40ApplData::ApplDataPath + u"K40.Template.Aufbau.User.k40ET"_s;
    // No templates or settings have been set yet, so both calls must return without writing the
    // template file.
    TK40ApplData::SaveUserAufbauTemplate();
    TK40ApplData::SaveUserSettings();
    EXPECT_FALSE(QFileInfo::exists(file));

    Tk40AufbauTemplateListList templates;
    auto* heizkreis = static_cast<Tk40AufbauTemplateList*>(templates.Add());
    heizkreis->SetName(u"Heizkreis"_s);
    heizkreis->Add(1, 2, Tk40AufbauTyp::None, u"Vorlauf"_s);
    TK40ApplData::UserAufbauTemplate = &templates;
    TK40ApplData::SaveUserAufbauTemplate();
    // A second, empty list is filled from the file, so the checks below see what was stored and
    // not the objects still in memory.
    Tk40AufbauTemplateListList back;
    LoadAufbauTemplates(back, file);
    ASSERT_EQ(back.GetCount(), 1);
    Tk40AufbauTemplateList* list = back.FindTemplate(u"Heizkreis"_s);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    // The second argument of Add above, 2, has to come back as the cell's relative row.
    EXPECT_EQ(list->Cell(0)->RelRow(), 2);
}

} // namespace
} // namespace k40
