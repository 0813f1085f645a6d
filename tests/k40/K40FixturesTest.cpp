// The shared fixtures themselves: the demo database reached through the application-data
// table and the process-wide facade, the recording handler, the module as update root.

#include "k40/K40Fixtures.h"

#include "nlib/core/TNLSVBoolean.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/Tk40Position3D.h"

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

class K40DemoTDB : public DemoTDBFixture {};

TEST_F(K40DemoTDB, TheFacadeIsReachedThroughTheTableOfThePlanningProgram)
{
    TK40ApplData* data = K40ApplData(tdb40::TApplicationTyp::atKP7);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TDBData().FTDB40, TDB());
    ASSERT_NE(data->TDBData().FTDBQuery, nullptr);
    EXPECT_EQ(data->TDBData().FTDBQuery, tdb40::TDBQuery());
    ASSERT_NE(data->TDBData().TDBRoot(), nullptr);
    EXPECT_EQ(data->TDBData().FTDBQuery->TDBRoot(), data->TDBData().TDBRoot());
    EXPECT_EQ(K40ApplData(tdb40::TApplicationTyp::atKOV40), nullptr);
    EXPECT_EQ(K40ApplData(tdb40::TApplicationTyp::atKOV40erp), nullptr);
}

// Outside a suite on the demo database the table is empty and no facade is left.
TEST(K40ApplDataTable, HoldsNothingOutsideADemoSuiteAndHandsBackWhatItReplaces)
{
    EXPECT_EQ(K40ApplData(tdb40::TApplicationTyp::atKP7), nullptr);
    EXPECT_EQ(tdb40::TDBQuery(), nullptr);
    TK40ApplData first;
    TK40ApplData second;
    EXPECT_EQ(SetK40ApplData(tdb40::TApplicationTyp::atKOV40, &first), nullptr);
    EXPECT_EQ(SetK40ApplData(tdb40::TApplicationTyp::atKOV40, &second), &first);
    EXPECT_EQ(K40ApplData(tdb40::TApplicationTyp::atKOV40), &second);
    EXPECT_EQ(K40ApplData(tdb40::TApplicationTyp::atKP7), nullptr);
    ClearK40ApplData();
    EXPECT_EQ(K40ApplData(tdb40::TApplicationTyp::atKOV40), nullptr);
    EXPECT_EQ(K40ApplData(tdb40::TApplicationTyp(7)), nullptr);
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
