// The flange family: flanges from the list of the pressure's flange alias, flanged nozzles by
// nearest length with the alias loop upward and cones excluded, LUNOX nozzles matching the
// connection diameter before larger ones, FERNO nozzles by all four keys in steel only.

#include "tdb40/bauteil/StutzenTest.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/finder/TK40BlindFlanschFinder.h"
#include "tdb40/finder/TK40FernoFlanschStutzenFinder.h"
#include "tdb40/finder/TK40FlanschstutzenFinder.h"
#include "tdb40/finder/TK40LUNOXFlanschstutzenFinder.h"
#include "tdb40/finder/TK40VorschweissflanschFinder.h"

namespace tdb40::test {
namespace {

// Fills the catalogue of the inherited database with flanges and nozzles and checks which entry a
// finder picks, by comparing the returned pointer with the one kept when the entry was added. The
// tests share a pattern: a local lambda clears the finder's data, sets the keys again and calls
// Find, so one finder serves many searches. The pressure aliases sit on the dimension object and
// are changed between searches, which makes the order of the expectations matter. A test that
// builds nozzles with CatalogueStutzen first assigns m_flansch, because the helper links every
// nozzle to it.
class FlanschFinderTest : public StutzenTest {
protected:
    TTDBBauteilGrp* BauteilGrp() const { return m_db.Root().BauteilGrp(); }
    TStahlBauteilGrp* Stahl() const { return BauteilGrp()->StahlBauteilGrp(); }
    TBauFlanschGrp* StahlFlansche() const { return Stahl()->FlanschGrp(); }
    TFlanschStutzenGrp* StahlFS() const { return Stahl()->StutzenGrp()->FlanschStutzenGrp(); }

    /// A welding-neck flange DN 50 in the pressure list of the steel catalogue.
    TBauVorschweissFlansch* CatalogueFlansch(TNenndruckTyp pn, int32_t dn = 50)
    {
        // Entries are appended to the list of their pressure, so the order of the calls in a test
        // is the order in the list.
        TBauVorschweissFlansch* f = StahlFlansche()->VorschweissFlanschGrp()->GetPNList(pn)->Add();
        f->DimensionLink()->SetTypedObject(Dim(dn));
        // The height enters the overall length of a nozzle on a cone: 100 for the cone plus these
        // 45 gives the 145 the tests expect.
        f->SetGesamtHoehe(45);
        return f;
    }
    /// A flanged nozzle of the given overall length in the pressure list of the steel catalogue,
    /// on a DN 50 tube (bore 54.5) or a cone (shoulder 44).
    TBauFlanschStutzen* CatalogueStutzen(TNenndruckTyp pn, double laenge, bool konus = false)
    {
        TBauFlanschStutzen* s = StahlFS()->GetPNList(pn)->Add();
        // Links whatever m_flansch holds at this moment; a later assignment does not reach nozzles
        // already built.
        s->FlanschLink()->SetTypedObject(m_flansch);
        if (konus) {
            TBauKonischerStutzen* k = NewKonus();
            k->SetAnsatzDurchm(44);
            s->RohrLink()->SetTypedObject(k);
        }
        else
            s->RohrLink()->SetTypedObject(NewRohr());
        // A tube nozzle reports the length given here, while a cone is given 0 and reports the sum
        // of its parts.
        s->SetLaenge(laenge);
        return s;
    }

    // Flange shared by the nozzles of a test. It stays null in tests that build no nozzle through
    // CatalogueStutzen.
    TBauVorschweissFlansch* m_flansch = nullptr;
};

TEST_F(FlanschFinderTest, FlangesComeFromTheListOfTheFlangeAlias)
{
    // Stands first in the PN 40 list with the wrong dimension, so a search that ignored the
    // dimension would return it instead of the DN 50 flange.
    CatalogueFlansch(TNenndruckTyp::pn40, 65);
    TBauVorschweissFlansch* pn40 = CatalogueFlansch(TNenndruckTyp::pn40);
    TBauVorschweissFlansch* pn16 = CatalogueFlansch(TNenndruckTyp::pn16);
    // The only blind flange is in the PN 40 list, so a PN 16 search can reach it through the alias
    // alone.
    TBauBlindFlansch* blind = StahlFlansche()->BlindFlanschGrp()->GetPNList(TNenndruckTyp::pn40)->Add();
    blind->DimensionLink()->SetTypedObject(Dim(50));
    TRohrDimension* dim = Dim(50);

    TK40VorschweissflanschFinder vf(BauteilGrp());
    TK40BlindFlanschFinder bf(BauteilGrp());
    // Takes the finder by generic reference so that both flange finders run through the same keys.
    auto find = [&](auto& finder, TRohrDimension* d, TNenndruckTyp pn, TWerkstoffTyp ws = TWerkstoffTyp::wsStahl) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(ws);
        finder.Data()->SetDimension(d);
        finder.Data()->SetNenndruckTyp(pn);
        return finder.Find();
    };
    // With no alias set yet, PN 16 leads to its own list.
    EXPECT_EQ(find(vf, dim, TNenndruckTyp::pn16), pn16);
    EXPECT_EQ(find(bf, dim, TNenndruckTyp::pn16), nullptr);
    // The alias replaces the list rather than adding one: the PN 16 flange is still in the
    // catalogue, yet the PN 40 flange is returned.
    dim->SetAlias(int(TNenndruckTyp::pn16), TNenndruckTyp::pn40);
    EXPECT_EQ(find(vf, dim, TNenndruckTyp::pn16), pn40);
    EXPECT_EQ(find(bf, dim, TNenndruckTyp::pn16), blind);
    // An alias of pnNone means no flange for this pressure; there is no fallback to the PN 16
    // list, although it holds a match.
    dim->SetAlias(int(TNenndruckTyp::pn16), TNenndruckTyp::pnNone);
    EXPECT_EQ(find(vf, dim, TNenndruckTyp::pn16), nullptr);
    // From here on a key is missing or names an empty catalogue: no pressure, no dimension, no
    // material, and stainless steel, where nothing was added.
    EXPECT_EQ(find(vf, dim, TNenndruckTyp::pnNone), nullptr);
    EXPECT_EQ(find(vf, nullptr, TNenndruckTyp::pn40), nullptr);
    EXPECT_EQ(find(vf, dim, TNenndruckTyp::pn40, TWerkstoffTyp::wsNone), nullptr);
    EXPECT_EQ(find(bf, dim, TNenndruckTyp::pn40, TWerkstoffTyp::wsEdelstahl), nullptr);
}

TEST_F(FlanschFinderTest, FlangedNozzlesTakeTheNearestLengthUpThePressuresOfTheSameAlias)
{
    m_flansch = CatalogueFlansch(TNenndruckTyp::pn16);
    TRohrDimension* dim = Dim(50);
    TBauFlanschStutzen* l200 = CatalogueStutzen(TNenndruckTyp::pn10, 200);
    TBauFlanschStutzen* l201 = CatalogueStutzen(TNenndruckTyp::pn10, 201);
    TBauFlanschStutzen* pn16 = CatalogueStutzen(TNenndruckTyp::pn16, 300);
    TBauFlanschStutzen* pn25 = CatalogueStutzen(TNenndruckTyp::pn25, 300);
    TBauFlanschStutzen* konus = CatalogueStutzen(TNenndruckTyp::pn10, 0, true); // the cone's 100 + 45
    // The searches below depend on these two lengths, so the test stops here if the set or derived
    // length differs.
    ASSERT_EQ(l201->Laenge(), 201);
    ASSERT_EQ(konus->Laenge(), 145);
    // PN 10 and PN 16 share the PN 16 flange, PN 25 has its own.
    dim->SetAlias(int(TNenndruckTyp::pn10), TNenndruckTyp::pn16);

    TK40FlanschstutzenFinder finder(BauteilGrp());
    // A null d stands for the DN 50 dimension whose aliases the test changes.
    auto find = [&](TNenndruckTyp pn, double laenge, bool inclKonus = false, TRohrDimension* d = nullptr) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        finder.Data()->SetDimension(d ? d : dim);
        finder.Data()->SetNenndruckTyp(pn);
        finder.Data()->SetSollLaenge(laenge);
        finder.Data()->SetInclusivKonus(inclKonus);
        return finder.Find();
    };
    // 200.6 is 0.4 from 201 and 0.6 from 200; at 200.4 the distances swap and the shorter nozzle
    // wins, although both are within reach.
    EXPECT_EQ(find(TNenndruckTyp::pn10, 200.6), l201);
    EXPECT_EQ(find(TNenndruckTyp::pn10, 200.4), l200);
    // The nearest nozzle, 201, is 1.1 away and already too far.
    EXPECT_EQ(find(TNenndruckTyp::pn10, 202.1), nullptr);
    // Nothing in the PN 10 list is near 300, so the search climbs to PN 16, which leads to the
    // same flange alias.
    EXPECT_EQ(find(TNenndruckTyp::pn10, 300), pn16);
    EXPECT_EQ(find(TNenndruckTyp::pn16, 200), nullptr); // never downward
    // PN 16 on another flange is skipped, PN 25 on the shared one is tried.
    dim->SetAlias(int(TNenndruckTyp::pn16), TNenndruckTyp::pn40);
    dim->SetAlias(int(TNenndruckTyp::pn25), TNenndruckTyp::pn16);
    EXPECT_EQ(find(TNenndruckTyp::pn10, 300), pn25);
    // PN 16 now shares the alias PN 40 and holds a nozzle of 300, but it lies below the wanted
    // pressure and is not tried.
    EXPECT_EQ(find(TNenndruckTyp::pn40, 300), nullptr);
    // The cone is exactly 145 long, so only the flag decides between this miss and the hit that
    // follows.
    EXPECT_EQ(find(TNenndruckTyp::pn10, 145), nullptr);
    EXPECT_EQ(find(TNenndruckTyp::pn10, 145, true), konus);
    EXPECT_EQ(find(TNenndruckTyp::pn10, 200, false, Dim(65)), nullptr);
}

TEST_F(FlanschFinderTest, LunoxNozzlesMatchTheConnectionDiameterBeforeLargerOnes)
{
    m_flansch = CatalogueFlansch(TNenndruckTyp::pn16);
    TBauFlanschStutzen* konus = CatalogueStutzen(TNenndruckTyp::pn16, 0, true);  // 145 long, connection 44
    TBauFlanschStutzen* rohr = CatalogueStutzen(TNenndruckTyp::pn16, 146, false); // connection 54.5
    // The diameter cases below are worked out from 54.5 for the tube and 44 for the cone.
    ASSERT_DOUBLE_EQ(rohr->AnschlussDurchm(), 54.5);
    TK40LUNOXFlanschstutzenFinder finder(BauteilGrp());
    auto find = [&](double laenge, double anschluss) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        finder.Data()->SetDimension(Dim(50));
        finder.Data()->SetNenndruckTyp(TNenndruckTyp::pn16);
        finder.Data()->SetSollLaenge(laenge);
        finder.Data()->SetLaengeToleranz(2.5);
        finder.Data()->SetAnschlussDurchm(anschluss);
        finder.Data()->SetDurchmToleranz(3.0);
        return finder.Find();
    };
    // 44 is 2 from 46 and inside the 3.0 tolerance, 54.5 is 8.5 away; the cone's length is 1 off,
    // inside 2.5.
    EXPECT_EQ(find(146, 46), konus);   // matching diameter, though the other's length is exact
    EXPECT_EQ(find(146, 54), rohr);
    // 44 is 6 and 54.5 is 16.5 above 38, so neither matches but both are larger, and the exact
    // length of 146 decides.
    EXPECT_EQ(find(146, 38), rohr);    // none matches: the larger ones, nearest length
    EXPECT_EQ(find(145, 0), konus);    // no diameter: every larger one
    // The lengths 146 and 145 fall 3 and 4 short of 149, more than the 2.5 allowed.
    EXPECT_EQ(find(149, 44), nullptr); // both shorter beyond the tolerance
    // 54.5 is 5.5 below 60: outside the tolerance and not larger, so neither stage accepts it.
    EXPECT_EQ(find(145, 60), nullptr);
}

TEST_F(FlanschFinderTest, FernoNozzlesNeedAllFourKeysAndSteel)
{
    TBauAnschweissnippel* nippel = NewNippel();
    TBauVorschweissFlansch* flansch = NewVorschweissFlansch();
    TFernoFlanschStutzenGrp* grp = Stahl()->ZubehoerGrp()->FernoFlanschStutzenGrp();
    TBauFernoFlanschStutzen* other = grp->GetPNList(TNenndruckTyp::pn16)->Add();
    other->FlanschLink()->SetTypedObject(flansch);
    other->AnschweissnippelLink()->SetTypedObject(nippel);
    // Differs from the wanted nozzle in the series alone and is listed first, so the hit below
    // proves that the series is compared.
    other->SetFlanschArmaturReihe(TFlanschArmaturReihe::farF4);
    TBauFernoFlanschStutzen* s = grp->GetPNList(TNenndruckTyp::pn16)->Add();
    s->FlanschLink()->SetTypedObject(flansch);
    s->AnschweissnippelLink()->SetTypedObject(nippel);
    s->SetFlanschArmaturReihe(TFlanschArmaturReihe::farF1);

    TK40FernoFlanschStutzenFinder finder(BauteilGrp());
    auto find = [&](TWerkstoffTyp ws, int64_t anschlussID, TNenndruckTyp pn) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(ws);
        finder.Data()->SetAnschlussDimID(anschlussID);
        finder.Data()->SetDimensionID(Dim(50)->LinkID());
        finder.Data()->SetNenndruckTyp(pn);
        finder.Data()->SetFlanschArmaturReihe(TFlanschArmaturReihe::farF1);
        return finder.Find();
    };
    // The connection key is the ID of the nipple's dimension, not of the nipple itself.
    const int64_t nippelID = nippel->DimLink()->ID();
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, nippelID, TNenndruckTyp::pn16), s);
    // This and the following searches change one key of the hit above: no connection, a pressure
    // with an empty list, no pressure, and another material.
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, 0, TNenndruckTyp::pn16), nullptr);
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, nippelID, TNenndruckTyp::pn25), nullptr);
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, nippelID, TNenndruckTyp::pnNone), nullptr);
    EXPECT_EQ(find(TWerkstoffTyp::wsEdelstahl, nippelID, TNenndruckTyp::pn16), nullptr);
}

} // namespace
} // namespace tdb40::test
