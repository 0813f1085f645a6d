// The demo database's separator definitions, read from the file the build wrote: the choice of
// kinds by throughput, the measures the separator model reads, the executions with their
// chambers, and the copy reduced for the planning program.

#include <gtest/gtest.h>

#include "tdb40/TDB40Builder.h"

#include "nlib/core/TNLIO.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"

#include <QBuffer>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace tdb40demohystest {

namespace {

// Runs checks against one demo database that is loaded once for the whole suite and shared through
// a static pointer. Definitions are looked up by kind and name in the steel group, and their
// measures, chambers and links are compared with literal expectations. Tests that need the
// planning program's view derive a separate copy from the shared database, and the last one also
// sends that copy through a binary save and load. Because the source database is shared, a test
// that changed it would affect those running after it.
class DemoHYSTest : public ::testing::Test {
protected:
    // The loader returns an owning pointer; release() hands that ownership to the raw static, so
    // TearDownTestSuite has to delete it.
    static void SetUpTestSuite() { s_tdb = LoadTDB40(QString(), test::DemoTDBPath()).release(); }
    static void TearDownTestSuite()
    {
        delete s_tdb;
        s_tdb = nullptr;
    }

    static THYSDefWSGrp& Stahl(TTDB40& tdb) { return *tdb.Root()->HYSDefGrp()->StahlHYSGrp(); }
    // Returns the first entry in the steel list of this kind that has the name and is a Def. Null
    // means either no such name or an object of another class, so callers assert on the result
    // before using it.
    template<class Def> static Def* Find(TTDB40& tdb, THYSTyp typ, const QString& name)
    {
        nlib::TNLCustomListNode* list = Stahl(tdb).GetHYSDefLinkList(typ);
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* def = dynamic_cast<Def*>(list->GetItem(i)); def && def->Name() == name)
                return def;
        return nullptr;
    }

    static TTDB40* s_tdb;
};
TTDB40* DemoHYSTest::s_tdb = nullptr;

TEST_F(DemoHYSTest, TheThroughputBandsChooseTheKinds)
{
    // The copy is owned here and goes away with the test, while s_tdb stays in use beside it.
    std::unique_ptr<TTDB40> reduced = s_tdb->ProvideTDB(TApplicationTyp::atKP7);
    struct Case {
        double q;
        THYSTyps typen;
    };
    // Bands overlap, so one throughput can give several kinds: 12 gives three, 180 only one. The
    // pair 50 and 55 brackets the start of the round band, and 0 and 250 lie outside every band
    // and give the empty set.
    const Case cases[] = {
        {12, THYSTyps{THYSTyp::hysKlein, THYSTyp::hysVierkant, THYSTyp::hysVierkantROe}},
        {50, THYSTyps{THYSTyp::hysVierkantROe}}, // the round band starts above 50
        {55, THYSTyps{THYSTyp::hysVierkantROe, THYSTyp::hysRund, THYSTyp::hysRundROe}},
        {180, THYSTyps{THYSTyp::hysRundROe}},
        {0, THYSTyps{}},
        {250, THYSTyps{}},
    };
    // The same expectations hold for both databases: the reduced copy has one round separator
    // fewer, yet 55 must still offer hysRund there.
    for (TTDB40* tdb : {s_tdb, reduced.get()})
        for (const Case& c : cases)
            EXPECT_EQ(Stahl(*tdb).GetValidHYSTypes(c.q), c.typen) << c.q << (tdb == s_tdb ? "" : " reduced");

    THYSDefGrp& grp = *s_tdb->Root()->HYSDefGrp();
    // Agrees with the cases above: 180 still finds a kind, 250 finds none.
    EXPECT_EQ(grp.GetMaxDurchsatz(TWerkstoffTyp::wsStahl, TApplicationTyp::atKP7), 200);
    // The stainless separators are the steel sizes but the one not offered to the planning
    // program, so both materials choose alike.
    EXPECT_EQ(grp.GetMaxDurchsatz(TWerkstoffTyp::wsEdelstahl, TApplicationTyp::atKP7), 200);
    for (const Case& c : cases)
        EXPECT_EQ(grp.EdelstahlHYSGrp()->GetValidHYSTypes(c.q), c.typen) << c.q << " stainless";
    // A material without a group gives null, so the result must be checked before use.
    EXPECT_EQ(grp.GetHYSGrp(TWerkstoffTyp::wsNone), nullptr);
}

TEST_F(DemoHYSTest, MeasuresConnectionsAndChambersOfEachKind)
{
    struct Case {
        THYSTyp typ;
        const char16_t* name;
        double laenge;
        std::vector<double> anschluesse; // connections 0 .. 3
        QString anschlussDim;
        std::string kammer;
    };
    // Lengths are written as sums to show their parts: HYS-V-10 is 900 + 120 + 110 = 1130, and its
    // connections alternate between 120 and 110. HYS-60 differs at connection 0, where 100 + 400 -
    // 50 = 450 stands against 100 at connection 2.
    const Case cases[] = {
        {THYSTyp::hysKlein, u"HYS-60", 400 + 100 + 80, {100 + 400 - 50, 80, 100, 80}, u"R 1"_s, "60x60"},
        {THYSTyp::hysVierkant, u"HYS-V-10", 900 + 120 + 110, {120, 110, 120, 110}, u"DN 50"_s, "120x120"},
        {THYSTyp::hysVierkantROe, u"HYS-VR-60", 1250 + 140 + 180, {140, 180, 140, 180}, u"DN 80"_s, "160x160"},
        {THYSTyp::hysRund, u"HYS-R-150", 1500 + 220 + 200, {220, 200, 220, 200}, u"DN 150"_s, "323.9"},
        {THYSTyp::hysRundROe, u"HYS-RR-50", 1150 + 180 + 220, {180, 220, 180, 220}, u"DN 100"_s, "219.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        // Looking up by the base class lets one loop cover all five kinds.
        auto* def = Find<THYSDef>(*s_tdb, c.typ, QString::fromUtf16(c.name));
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->HYSTyp(), c.typ);
        EXPECT_EQ(def->GesamtLaenge(), c.laenge);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(def->GetAnschlussAbstand(i), c.anschluesse[size_t(i)]) << i;
        // An index past the last connection yields 0.
        EXPECT_EQ(def->GetAnschlussAbstand(4), 0);
        EXPECT_EQ(def->AnschlussDimName(), c.anschlussDim);
        // Every execution holds one neutral chamber of the separator's tube.
        ASSERT_EQ(def->CustomAusfList()->GetCount(), 2);
        for (int32_t a = 0; a < 2; ++a) {
            auto* ausf = dynamic_cast<THYSAusf*>(def->CustomAusfList()->GetItem(a));
            ASSERT_NE(ausf, nullptr);
            TKammerDef* kammer = ausf->KammerDefList()->GetKammerDef(0);
            ASSERT_NE(kammer, nullptr);
            EXPECT_EQ(kammer->KammerTyp(), TKammerTyp::ktNeutral);
            // Stays empty if the chamber is neither class or its link has no object; since every
            // expected text is non-empty, the comparison then fails.
            std::string mass;
            auto* vu = dynamic_cast<TVUKammerDef*>(kammer);
            if (auto* profil = vu ? vu->ProfilLink()->TypedObject() : nullptr)
                mass = QString(u"%1x%2"_s).arg(profil->Hoehe()).arg(profil->Breite()).toStdString();
            if (auto* rohr = dynamic_cast<TRohrKammerDef*>(kammer); rohr && rohr->RohrLink()->TypedObject())
                mass = QString::number(rohr->RohrLink()->TypedObject()->Durchm()).toStdString();
            EXPECT_EQ(mass, c.kammer);
        }
        // 12 bar takes the 16-bar execution.
        auto* ausf = def->FindVerteilerAusf(12);
        ASSERT_NE(ausf, nullptr);
        EXPECT_EQ(ausf->PruefDruck(), 16);
    }
    // The first square separator's end caps are offset; the others' are not.
    auto* v10 = Find<THYSVierkantDef>(*s_tdb, THYSTyp::hysVierkant, u"HYS-V-10"_s);
    auto* v20 = Find<THYSVierkantDef>(*s_tdb, THYSTyp::hysVierkant, u"HYS-V-20"_s);
    ASSERT_NE(v10, nullptr);
    ASSERT_NE(v20, nullptr);
    // The two ends carry different values, so a mix-up of top and bottom would show.
    EXPECT_EQ(v10->EndbodenOffsetOben(), 10);
    EXPECT_EQ(v10->EndbodenOffsetUnten(), 15);
    EXPECT_EQ(v20->EndbodenOffsetOben(), 0);
    EXPECT_NE(v10->HYSStehkonsoleLink()->TypedObject(), nullptr);
    auto* klein = Find<THYSKleinDef>(*s_tdb, THYSTyp::hysKlein, u"HYS-80"_s);
    ASSERT_NE(klein, nullptr);
    // The small separator hangs on the five plain wall fixings.
    EXPECT_EQ(klein->CustomKonsoleList()->GetCount(), 5);
}

TEST_F(DemoHYSTest, TheReducedCopyDropsTheSeparatorNotOfferedAndReloadsClean)
{
    std::unique_ptr<TTDB40> copy = s_tdb->ProvideTDB(TApplicationTyp::atKP7);
    EXPECT_NE(Find<THYSRundDef>(*s_tdb, THYSTyp::hysRund, u"HYS-R-KOV-120"_s), nullptr);
    EXPECT_EQ(Find<THYSRundDef>(*copy, THYSTyp::hysRund, u"HYS-R-KOV-120"_s), nullptr);
    EXPECT_EQ(Stahl(*s_tdb).HYSRundDefLinkList()->GetCount(), 4);
    EXPECT_EQ(Stahl(*copy).HYSRundDefLinkList()->GetCount(), 3);
    // Counts definitions among all objects of the database, not just list entries, so one that was
    // unlinked but still stored would be noticed.
    int32_t defs = 0;
    int32_t sourceDefs = 0;
    copy->IterateObjects([&](nlib::TNLCustomObject* obj) { defs += dynamic_cast<THYSDef*>(obj) != nullptr; });
    s_tdb->IterateObjects([&](nlib::TNLCustomObject* obj) { sourceDefs += dynamic_cast<THYSDef*>(obj) != nullptr; });
    EXPECT_EQ(defs, sourceDefs - 1) << "the removed definition went with its last reference";

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    nlib::TNLIO::Save(&out, copy.get(), nlib::TNLStreamTyp::Bin);
    QByteArray bytes = out.data();
    // QBuffer works on the array it is given a pointer to, so bytes must outlive in.
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TTDB40 reloaded;
    reloaded.LoadFromStream(&in);
    // Setup runs before the log and the choice of kinds are read, so both checks see the state
    // after it.
    reloaded.Root()->Setup();
    EXPECT_EQ(reloaded.LoadLog().Count(), 0) << "no RefCount=0 object in the reduced copy";
    const THYSTyps rund{THYSTyp::hysVierkantROe, THYSTyp::hysRund, THYSTyp::hysRundROe};
    // Same expectation as the 55 case of the throughput test, now after the round trip.
    EXPECT_EQ(Stahl(reloaded).GetValidHYSTypes(55), rund);
}

} // namespace

} // namespace tdb40demohystest
