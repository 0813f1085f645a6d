// The tube finders: by dimension through the lists the tube kind allows, by an exact diameter
// window, by the nearest DN value within 2 percent (none for 0 or not a number), threaded and
// press-fitting tubes only of their own class.

#include "tdb40/bauteil/FlanschTest.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/finder/TK40RohrFinder.h"

#include <limits>

namespace tdb40::test {
namespace {

// Files tubes in the steel and stainless lists and checks which one the tube finders return in
// their three modes: by dimension, by diameter window and by DN value. The Find helper covers the
// mode by dimension for any of the finders, while the other two modes have lambdas in their own
// test. Results depend on two orders, that of the lists a tube kind opens and that of the tubes
// within a list, so the sequence in which tubes are added or deleted is part of the test.
class RohrFinderTest : public FlanschTest {
protected:
    void SetUp() override
    {
        FlanschTest::SetUp();
        TRohrDimensionList* dims = m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList();
        // DN and diameter do not rise together: DN 51 has 59.0, less than the 60.3 of DN 50, so a
        // search by DN value and one by diameter give different answers. 61.0001 lies just beyond
        // a round window limit of 61.
        for (const auto& [wert, durchm] : {std::pair{51, 59.0}, std::pair{52, 61.0001}}) {
            TRohrDimension* d = dims->Add();
            d->SetWert(wert);
            d->SetDurchm(durchm);
        }
    }
    TBauStahlRohrGrp* StahlRohre() const { return m_db.Root().BauteilGrp()->StahlBauteilGrp()->RohrGrp(); }
    TBauEdelstahlRohrGrp* EdelRohre() const { return m_db.Root().BauteilGrp()->EdelStahlBauteilGrp()->RohrGrp(); }
    template<class L> auto* AddRohr(L* list, int32_t dn)
    {
        auto* r = list->Add();
        r->DimLink()->SetTypedObject(Dim(dn));
        r->SetWandst(2.9);
        return r;
    }
    // Works for every tube finder, as they offer the same setters; rtNone as the default places no
    // restriction on the tube kind.
    template<class F> auto* Find(F& f, TWerkstoffTyp ws, TRohrSearchMode mode, int64_t dimID, TRohrTyp typ = TRohrTyp::rtNone)
    {
        f.Data()->Clear();
        f.Data()->SetWerkstoffTyp(ws);
        f.Data()->SetMode(mode);
        f.Data()->SetDimensionID(dimID);
        f.Data()->SetRohrTyp(typ);
        return f.Find();
    }
};

TEST_F(RohrFinderTest, TheTubeKindGatesTheSteelListsInTheirOrder)
{
    const int64_t dn50 = Dim(50)->LinkID();
    TK40RohrFinder finder(m_db.Root().BauteilGrp());
    // While it is alone the special tube is found; once the other lists have a DN 50 tube it no
    // longer is, so its list ranks behind theirs.
    TBauRohr* sonder = AddRohr(StahlRohre()->SonderrohrList(), 50);
    EXPECT_EQ(Find(finder, TWerkstoffTyp::wsStahl, TRohrSearchMode::rsmByDimension, dn50), sonder);
    // The lists are filled in an order unlike their rank, so the results below cannot come from
    // the time of adding.
    TBauRohr* stw = AddRohr(StahlRohre()->StWKesselrohrList(), 50);
    TBauRohr* kessel = AddRohr(StahlRohre()->KesselrohrList(), 50);
    TBauRohr* nahtl = AddRohr(StahlRohre()->NahtlStahlrohrList(), 50);
    // Gets DN 65 and not DN 50. That leaves the seamed tube as the DN 50 answer where both lists
    // are open, and gives DN 65 a single possible source.
    TBauRohr* geschw = AddRohr(StahlRohre()->GeschwStahlrohrList(), 65);
    struct Case {
        TRohrTyp typ;
        TBauRohr* expected;
    };
    // The same DN 50 search for each kind: the boiler tube kinds skip the seamed tube and reach
    // their own lists.
    const Case cases[] = {
        {TRohrTyp::rtNone, nahtl},
        {TRohrTyp::rtGeschNormalwSiederohr, nahtl},
        {TRohrTyp::rtNahtlNormalwSiederohr, nahtl},
        {TRohrTyp::rtNahtlNormalwKesselrohr, kessel},
        {TRohrTyp::rtNahtlStarkwKesselrohr, stw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.typ));
        EXPECT_EQ(Find(finder, TWerkstoffTyp::wsStahl, TRohrSearchMode::rsmByDimension, dn50, c.typ), c.expected);
    }
    // Without a tube kind the search goes on past the seamed list, which has no DN 65.
    EXPECT_EQ(Find(finder, TWerkstoffTyp::wsStahl, TRohrSearchMode::rsmByDimension, Dim(65)->LinkID()), geschw);
    // This kind does not open the list that holds the only DN 65 tube, so the tube is not found
    // although it exists.
    EXPECT_EQ(Find(finder, TWerkstoffTyp::wsStahl, TRohrSearchMode::rsmByDimension, Dim(65)->LinkID(),
                   TRohrTyp::rtNahtlNormalwSiederohr),
              nullptr);
    EXPECT_EQ(Find(finder, TWerkstoffTyp::wsEdelstahl, TRohrSearchMode::rsmByDimension, dn50), nullptr);
    TBauRohr* edel = AddRohr(EdelRohre()->EdelstahlrohrList(), 50);
    // A kind that leads steel to one particular list does not keep the stainless tube from being
    // found.
    EXPECT_EQ(Find(finder, TWerkstoffTyp::wsEdelstahl, TRohrSearchMode::rsmByDimension, dn50,
                   TRohrTyp::rtNahtlStarkwKesselrohr),
              edel);
    EXPECT_EQ(Find(finder, TWerkstoffTyp::wsNone, TRohrSearchMode::rsmByDimension, dn50), nullptr);
}

TEST_F(RohrFinderTest, TubesByAnExactDiameterWindowAndByTheNearestDNValue)
{
    TK40RohrFinder finder(m_db.Root().BauteilGrp());
    // The positions matter later: DN 52 is at index 0, DN 51 at 1 and DN 50 at 2.
    TBauRohr* dn52 = AddRohr(StahlRohre()->NahtlStahlrohrList(), 52); // 61.0001
    TBauRohr* dn51 = AddRohr(StahlRohre()->NahtlStahlrohrList(), 51);
    TBauRohr* dn50 = AddRohr(StahlRohre()->NahtlStahlrohrList(), 50); // 60.3
    auto byDurchm = [&](double lo, double hi) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        finder.Data()->SetMode(TRohrSearchMode::rsmByDurchm);
        finder.Data()->SetMinDurchm(lo);
        finder.Data()->SetMaxDurchm(hi);
        return finder.Find();
    };
    // 61.0001 is listed first but lies 0.0001 above the window, and 59.0 lies below it, which
    // leaves 60.3.
    EXPECT_EQ(byDurchm(60, 61), dn50);
    // The upper limit equals the diameter, so the limit itself belongs to the window.
    EXPECT_EQ(byDurchm(61, 61.0001), dn52);
    // 60.3 misses the lower limit by 0.01; no tolerance is added to the window.
    EXPECT_EQ(byDurchm(60.31, 61), nullptr);

    auto byValue = [&](double v) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        finder.Data()->SetMode(TRohrSearchMode::rsmDimValue);
        finder.Data()->SetDimValue(v);
        return finder.Find();
    };
    EXPECT_EQ(byValue(50), dn50); // DN 51 is listed first but farther off
    // 51 is 0.2 away and 52 is 0.8 away.
    EXPECT_EQ(byValue(51.2), dn51);
    EXPECT_EQ(byValue(51.5), dn52); // equally near: the first listed
    EXPECT_EQ(byValue(0), nullptr);
    // Comparisons with a NaN are false, so a check that merely rejects distances that are too
    // large would let a tube through.
    EXPECT_EQ(byValue(std::numeric_limits<double>::quiet_NaN()), nullptr);
    // Removes DN 50. Deleting from the end keeps the indices of the remaining tubes valid for the
    // next deletion.
    StahlRohre()->NahtlStahlrohrList()->Delete(2);
    // 1 of 50 is exactly 2 percent, so the limit itself still counts.
    EXPECT_EQ(byValue(50), dn51);  // 2 percent off
    StahlRohre()->NahtlStahlrohrList()->Delete(1);
    EXPECT_EQ(byValue(50), nullptr); // DN 52: 4 percent
    // DimValue survives Clear; the mode does not.
    finder.Data()->Clear();
    // The 50 comes from the last search by value. As the mode falls back to the search by
    // dimension, a caller has to set it again after each Clear.
    EXPECT_EQ(finder.Data()->DimValue(), 50);
    EXPECT_EQ(finder.Data()->Mode(), TRohrSearchMode::rsmByDimension);
}

TEST_F(RohrFinderTest, ThreadedAndPressFittingTubesOnlyOfTheirOwnClass)
{
    TGewindeDimension* gewinde = m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->GetListItem(0);
    TBauGewindeRohr* g = StahlRohre()->GewinderohrList()->Add();
    g->DimLink()->SetTypedObject(gewinde);
    TK40GewindeRohrFinder gf(m_db.Root().BauteilGrp());
    EXPECT_EQ(Find(gf, TWerkstoffTyp::wsStahl, TRohrSearchMode::rsmByDimension, gewinde->LinkID()), g);
    // The threaded tube is filed under steel alone, and the stainless list is still empty at this
    // point.
    EXPECT_EQ(Find(gf, TWerkstoffTyp::wsEdelstahl, TRohrSearchMode::rsmByDimension, gewinde->LinkID()), nullptr);
    EXPECT_EQ(Find(gf, TWerkstoffTyp::wsNone, TRohrSearchMode::rsmByDimension, gewinde->LinkID()), nullptr);

    // A tube of another class filed first in the stainless threaded list is found, and refused.
    TBauRohr* fremd = AddRohr(EdelRohre()->EdelstahlrohrList(), 50);
    // Goes through the underlying list, because the typed Add would create a threaded tube. The
    // same tube object is now in two lists.
    EdelRohre()->GewinderohrList()->List().Add(fremd);
    TBauGewindeRohr* eg = EdelRohre()->GewinderohrList()->Add();
    eg->DimLink()->SetTypedObject(gewinde);
    // The foreign tube comes first but has another dimension, so the search moves on to the real
    // threaded tube.
    EXPECT_EQ(Find(gf, TWerkstoffTyp::wsEdelstahl, TRohrSearchMode::rsmByDimension, gewinde->LinkID()), eg);
    // Here the dimension does match the foreign tube, and its class alone leads to no result.
    EXPECT_EQ(Find(gf, TWerkstoffTyp::wsEdelstahl, TRohrSearchMode::rsmByDimension, Dim(50)->LinkID()), nullptr);

    TK40PressfittingFinder pf(m_db.Root().BauteilGrp());
    TBauPressfitting* p = EdelRohre()->PressfittingList()->Add();
    // No dimension is assigned to the fitting; the search uses the ID its link holds after Add.
    const int64_t pID = p->GetDimensionLink()->ID();
    EXPECT_EQ(Find(pf, TWerkstoffTyp::wsEdelstahl, TRohrSearchMode::rsmByDimension, pID), p);
    // The same ID under steel finds nothing, since the fitting is filed in the stainless group.
    EXPECT_EQ(Find(pf, TWerkstoffTyp::wsStahl, TRohrSearchMode::rsmByDimension, pID), nullptr);
}

} // namespace
} // namespace tdb40::test
