// The demo database's distributor definitions, read from the file the build wrote: the
// searches the planning model runs on them, and the copy reduced for the planning program.

#include <gtest/gtest.h>

#include "tdb40/TDB40Builder.h"

#include "nlib/core/TNLIO.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <QBuffer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace tdb40demoverteilertest {

namespace {

class DemoVerteilerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_tdb = LoadTDB40(QString(), test::DemoTDBPath()).release(); }
    static void TearDownTestSuite()
    {
        delete s_tdb;
        s_tdb = nullptr;
    }

    static TVerteilerDefGrp& Grp() { return *s_tdb->Root()->VerteilerGrp(); }
    template<class Def> static Def* Find(TWerkstoffTyp ws, TVerteilerTyp typ, const QString& name)
    {
        nlib::TNLCustomListNode* list = Grp().GetVerteilerDefWSGrp(ws)->GetVerteilerList(typ);
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* def = dynamic_cast<Def*>(list->GetItem(i)); def && def->Name() == name)
                return def;
        return nullptr;
    }

    static TTDB40* s_tdb;
};
TTDB40* DemoVerteilerTest::s_tdb = nullptr;

TEST_F(DemoVerteilerTest, TieRodAndTubeTypeSearches)
{
    auto* dk = Find<TDoppelkammerDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer, u"DK-1"_s);
    ASSERT_NE(dk, nullptr);
    struct Case {
        double druck;
        TZugankerMode mode;
        double expectedPruefdruck; // 0: none
        bool zuganker;
    };
    const Case cases[] = {
        {20, TZugankerMode::zamNone, 0, false},
        {20, TZugankerMode::zamAuto, 16, true}, // the 16-bar execution reaches 25 with tie rods
        {12, TZugankerMode::zamForce, 10, true},
        {12, TZugankerMode::zamAuto, 16, false},
    };
    for (const Case& c : cases) {
        bool zuganker = !c.zuganker;
        TVerteilerAusf* ausf = dk->FindVerteilerAusf(c.druck, c.mode, zuganker);
        EXPECT_EQ(ausf ? ausf->PruefDruck() : 0.0, c.expectedPruefdruck) << c.druck << " / " << int(c.mode);
        EXPECT_EQ(zuganker, c.zuganker) << c.druck << " / " << int(c.mode);
    }
    auto* rr = Find<TRundrohrDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtRundrohr, u"RR-168"_s);
    ASSERT_NE(rr, nullptr);
    TVerteilerAusf* nahtlos = rr->FindVerteilerAusf(10, TRohrTyp::rtNahtlNormalwSiederohr);
    ASSERT_NE(nahtlos, nullptr);
    EXPECT_EQ(nahtlos->PruefDruck(), 25.0);
    EXPECT_EQ(rr->FindVerteilerAusf(20, TRohrTyp::rtGeschNormalwSiederohr), nullptr);
}

TEST_F(DemoVerteilerTest, ThroughputsDistancesAndFixedPlaces)
{
    const TVerwendung heiz = TVerwendung::veHeizung;
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stNoneVorek, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer,
                                    TApplicationTyp::atKP7),
              30.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stVorekB, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer,
                                    TApplicationTyp::atKP7),
              18.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stNoneVorek, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer,
                                    TApplicationTyp::atKP7),
              20.0)
        << "the definition not offered to the planning program is not looked at";
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stNoneVorek, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer,
                                    TApplicationTyp::atKOV40),
              99.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(TVerwendung::veSanitaer, TVorekTyp::stNoneVorek, TWerkstoffTyp::wsEdelstahl,
                                    TVerteilerTyp::vtEinkammer, TApplicationTyp::atKP7),
              6.0);

    auto* dk = Find<TDoppelkammerDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer, u"DK-2"_s);
    ASSERT_NE(dk, nullptr);
    EXPECT_EQ(dk->GetEntleerungAbstand(TPosAlign::paCenter, 0), -30.0);
    EXPECT_EQ(dk->GetEntleerungAbstand(TPosAlign::paCenter, 1), 30.0);
    EXPECT_EQ(dk->AbstandEndbodenverschluss(), 20.0);
    EXPECT_EQ(dk->GetMaxBetriebsdruck(TApplicationTyp::atKP7), 16.0);
    auto* q = Find<TTypQDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQ, u"TQ-1"_s);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetKammerAbstand(Tk40KammerVerbTyp::Verschweisst), 40.0);
    EXPECT_EQ(q->GetKammerAbstand(Tk40KammerVerbTyp::Verschraubt), 55.0);
    EXPECT_EQ(q->KammerVerbVerschweisst()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);

    auto* lunox = Find<TDoppelkLunoxDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkLunox, u"LX-1"_s);
    ASSERT_NE(lunox, nullptr);
    auto* places = dynamic_cast<TDoppelkLunoxAutoStuDefGrp*>(lunox->AutoStutzenDefGrp());
    ASSERT_NE(places, nullptr);
    ASSERT_NE(places->KesselanschlussDefVL(), nullptr);
    EXPECT_EQ(&places->KesselanschlussDefVL()->ClassType(), &nlib::TypeOf<TLunoxKesselanschlAutoStuDef>());
    EXPECT_TRUE(places->KesselanschlussDefVL()->Active());
    EXPECT_TRUE(places->EntleerungDefRL()->Active());
    EXPECT_FALSE(places->StutzenDefVL()->Active());
    EXPECT_EQ(lunox->MinPrimaryStutzenCount(), 6);
    EXPECT_EQ(lunox->MaxPrimaryStutzenCount(), 10);
    EXPECT_NE(Grp().StahlVerteilerDefGrp()->VerSonderKonsoleDefLink()->Obj(), nullptr);
}

TEST_F(DemoVerteilerTest, TheReducedCopyKeepsOnlyWhatThePlanningProgramIsOfferedAndReloadsClean)
{
    std::unique_ptr<TTDB40> copy = s_tdb->ProvideTDB(TApplicationTyp::atKP7);
    TVerteilerDefGrp& grp = *copy->Root()->VerteilerGrp();
    for (TVerteilerDefWSGrp* ws : {grp.StahlVerteilerDefGrp(), grp.EdelstahlVerteilerDefGrp()})
        for (int32_t l = 0; l < ws->GetCount(); ++l) {
            auto* list = dynamic_cast<nlib::TNLCustomListNode*>(ws->GetItem(l));
            ASSERT_NE(list, nullptr);
            for (int32_t i = 0; i < list->GetCount(); ++i) {
                auto* def = dynamic_cast<TVerteilerDef*>(list->GetItem(i));
                ASSERT_NE(def, nullptr);
                EXPECT_TRUE(def->ApplicationTyps().Contains(TApplicationTyp::atKP7)) << def->Name().toStdString();
            }
        }
    EXPECT_EQ(grp.StahlVerteilerDefGrp()->EinkammerList()->GetCount(), 2);
    EXPECT_EQ(grp.EdelstahlVerteilerDefGrp()->EinkammerList()->GetCount(), 1);
    int defs = 0;
    copy->IterateObjects([&](nlib::TNLCustomObject* obj) { defs += dynamic_cast<TVerteilerDef*>(obj) != nullptr; });
    int sourceDefs = 0;
    s_tdb->IterateObjects([&](nlib::TNLCustomObject* obj) { sourceDefs += dynamic_cast<TVerteilerDef*>(obj) != nullptr; });
    EXPECT_EQ(defs, sourceDefs - 2) << "the two removed definitions went with their last reference";

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    nlib::TNLIO::Save(&out, copy.get(), nlib::TNLStreamTyp::Bin);
    QByteArray bytes = out.data();
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TTDB40 reloaded;
    reloaded.LoadFromStream(&in);
    reloaded.Root()->Setup();
    EXPECT_EQ(reloaded.LoadLog().Count(), 0) << "no RefCount=0 object in the reduced copy";
}

} // namespace

} // namespace tdb40demoverteilertest
