// The shared fixtures themselves: the demo database reached through the application-data
// table and the process-wide facade, the recording handler, the module as update root.

#include "k40/K40Fixtures.h"

#include <gtest/gtest-spi.h>

#include "nlib/core/TNLSVBoolean.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/Tk40Position3D.h"

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

class K40DemoTDB : public DemoTDBFixture {};

TEST_F(K40DemoTDB, TheFacadeIsReachedThroughTheApplicationDataOfThePlanningProgram)
{
    Tk40TDBData* data = TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TDB40(), TDB());
    ASSERT_NE(data->TDBQuery(), nullptr);
    EXPECT_EQ(data->TDBQuery(), tdb40::TDBQuery());
    ASSERT_NE(data->TDBRoot(), nullptr);
    EXPECT_EQ(data->TDBQuery()->TDBRoot(), data->TDBRoot());
    EXPECT_EQ(data->ApplName(), u"KP7"_s);
    EXPECT_EQ(data->Revision(), TDB()->Revision());
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKOV40), nullptr);
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKOV40erp), nullptr);
}

// The database is the binary's: loaded once, lent to each suite on it, and a suite that plans
// on a database of its own gets a document of its own while the shared one waits.
TEST_F(K40DemoTDB, ATestsOwnDatabaseStandsInForTheSharedOneWhileItLives)
{
    tdb40::TTDB40* shared = TDB();
    tdb40::Tk40TDBQuery* query = Query();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(SharedDemoTDB::TDB(), shared);
    {
        OwnDemoTDB own;
        EXPECT_NE(own.TDB(), shared);
        EXPECT_EQ(TDB(), own.TDB());
        EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7)->TDB40(), own.TDB());
        EXPECT_EQ(tdb40::TDBQuery(), own.Query());
        EXPECT_EQ(own.TDB()->Revision(), shared->Revision());
        EXPECT_THROW(OwnDemoTDB(), nlib::Exception);
    }
    EXPECT_EQ(TDB(), shared);
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7)->TDB40(), shared);
    EXPECT_EQ(tdb40::TDBQuery(), query);
}

/// Raises the shared database's revision and ends the suite's loan, as the end of a suite that
/// changed it would.
void ChangeTheSharedDatabaseAndLeave()
{
    SharedDemoTDB::TDB()->IncRevision();
    SharedDemoTDB::Leave();
}

// A suite that changed the shared database fails at its end, and the next suite plans on the
// database as the file holds it.
TEST_F(K40DemoTDB, ASuiteThatChangedTheSharedDatabaseFailsAndTheNextGetsItAsLoaded)
{
    const int32_t revision = TDB()->Revision();
    const int loads = SharedDemoTDB::LoadCount();
    EXPECT_NONFATAL_FAILURE(ChangeTheSharedDatabaseAndLeave(), "the suite changed the shared demo parts database");
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7), nullptr);
    EXPECT_EQ(tdb40::TDBQuery(), nullptr);
    SharedDemoTDB::Enter();
    EXPECT_EQ(SharedDemoTDB::LoadCount(), loads + 1);
    ASSERT_NE(TDB(), nullptr);
    EXPECT_EQ(TDB()->Revision(), revision);
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7)->TDB40(), TDB());
    EXPECT_EQ(tdb40::TDBQuery(), Query());
}

// A suite that changes the database plans on a copy of its own for all its tests.
class K40OwnDemoTDB : public OwnDemoTDBFixture {};

TEST_F(K40OwnDemoTDB, TheSuitesChangesStayInItsOwnCopy)
{
    ASSERT_NE(TDB(), nullptr);
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7)->TDB40(), TDB());
    EXPECT_EQ(tdb40::TDBQuery(), Query());
    // Changed in every repetition: the copy is loaded anew for each run of the suite.
    TDB()->IncRevision();
    EXPECT_EQ(TDB()->Revision(), TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7)->Revision() + 1);
}

// Outside a suite on the demo database no database is entered and no facade is left; an
// entry replaced or cleared is freed, and its facade leaves the process with it.
TEST(K40ApplDataTable, HoldsNothingOutsideADemoSuiteAndFreesWhatItReplaces)
{
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7), nullptr);
    EXPECT_EQ(tdb40::TDBQuery(), nullptr);
    auto make = [] {
        std::unique_ptr<tdb40::Tk40TDBQuery> query;
        std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(QString(), DemoTDBCopyPath(), [&](tdb40::TTDBRoot& root) {
            query = std::make_unique<tdb40::Tk40TDBQuery>(&root);
        });
        return std::make_unique<Tk40TDBData>(tdb40::TApplicationTyp::atKOV40, std::move(tdb), std::move(query));
    };
    TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKOV40, make());
    Tk40TDBData* first = TK40ApplData::TDBData(tdb40::TApplicationTyp::atKOV40);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ApplName(), u"KOV40"_s);
    TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKOV40, make());
    EXPECT_NE(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKOV40), nullptr);
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKOV40)->TDBQuery(), tdb40::TDBQuery());
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7), nullptr);
    TK40ApplData::Clear();
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp::atKOV40), nullptr);
    EXPECT_EQ(tdb40::TDBQuery(), nullptr);
    EXPECT_EQ(TK40ApplData::TDBData(tdb40::TApplicationTyp(7)), nullptr);
    EXPECT_THROW(TK40ApplData::SetTDBData(tdb40::TApplicationTyp(7), nullptr), nlib::Exception);
}

TEST(K40Fixtures, TheRecordingHandlerKeepsEveryCallInOrder)
{
    RecordingArtikelHandler handler;
    Ik40ArtikelHandler& h = handler;
    Tk40Artikel* artikel = h.AddArtikel(nullptr, 2, u"Kammer"_s, Tk40ArtikelKind::Kammer);
    h.AddArtikel(nullptr, 1, nlib::TSIValue(250.0), u"Rohr"_s, Tk40ArtikelKind::None);
    h.AddSaegenJob(artikel, 60.3);
    h.AddSaegenJob(artikel, 100, 50);
    h.AddHorizGehrungJob(artikel, 100, 50, 45);
    h.AddVertiGehrungJob(artikel, 100, 50, 30, 12.5);
    h.AddHandSchweissenJob(artikel, 200, 3);
    EXPECT_EQ(handler.Calls, (QStringList{u"AddArtikel(nil, 2, Kammer, 1)"_s, u"AddArtikel(nil, 1, 250, Rohr, 0)"_s,
                                          u"AddSaegenJob(nil, 60.3)"_s, u"AddSaegenJob(nil, 100, 50)"_s,
                                          u"AddHorizGehrungJob(nil, 100, 50, 45)"_s,
                                          u"AddVertiGehrungJob(nil, 100, 50, 30, 12.5)"_s,
                                          u"AddHandSchweissenJob(nil, 200, 3)"_s}));
}

TEST(K40Fixtures, TheModuleIsTheUpdateRootOfWhatHangsUnderIt)
{
    TestModul modul;
    auto* abschluss = modul.AddChild<TestStuAbschluss>();
    EXPECT_EQ(abschluss->GetUpdateRoot(), &modul);
    EXPECT_EQ(abschluss->FindParentIntf<Ik40Modul>()->GetApplTyp(), tdb40::TApplicationTyp::atKP7);
    // The end piece answers every interface of an end piece through the one object.
    nlib::TNLCustomNode* node = abschluss;
    auto* muffe = dynamic_cast<Ik40MuffeAutoStuAbschluss*>(node);
    ASSERT_NE(muffe, nullptr);
    EXPECT_NE(dynamic_cast<Ik40StuAbschluss*>(node)->GetSVIsVertAnschlMuffe(), nullptr);
    EXPECT_NE(dynamic_cast<Ik40StutzenSegment*>(node)->GetSVPositionB(), nullptr);
    EXPECT_NE(muffe->GetSVBauMuffeLink(), nullptr);
    abschluss->GetSVIsVertAnschlMuffe()->SetTypedValue(true);
    EXPECT_TRUE(abschluss->GetSVIsVertAnschlMuffe()->TypedValue());
}

} // namespace
} // namespace k40::test
