// Reducers and bends: by DN values of both ends, by both diameters in the list of the reducer
// mode, by the nearest large end with the 0.5 rule on the small end, and bends by DN value
// and by the nearest diameter in the list of their radius series.

#include "tdb40/bauteil/FlanschTest.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/finder/TK40ReduzierungFinder.h"

namespace tdb40::test {
namespace {

// Builds reducers and bends from tube dimensions and checks the finders that pick them by DN value
// or by diameter. AddRed describes a reducer by its large and small end, and the list it is added
// to decides between concentric and eccentric. The searches by the large end weigh two things,
// distance and size of the small end, so their expectations depend on which reducers are in the
// list together. Bends are filed by radius series, and a search looks in the list of the series it
// is given.
class ReduzierungFinderTest : public FlanschTest {
protected:
    void SetUp() override
    {
        FlanschTest::SetUp();
        // DN 100 with 114.3 is the large end used by most reducers below, which look it up through
        // Dim(100).
        TRohrDimension* d = m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->Add();
        d->SetWert(100);
        d->SetDurchm(114.3);
    }
    TTDBBauteilGrp* BauteilGrp() const { return m_db.Root().BauteilGrp(); }
    TBauStahlRohrformteilGrp* Formteile() const { return BauteilGrp()->StahlBauteilGrp()->RohrFormteileGrp(); }
    /// Large end DN `dn1` (or the diameter `durchm1` without dimension), small end DN `dn2`.
    template<class L> TBauReduzierung* AddRed(L* list, int32_t dn1, int32_t dn2, double durchm1 = 0)
    {
        TBauReduzierung* r = list->Add();
        // With dn1 of 0 the large end has no dimension and carries durchm1 directly, which allows
        // diameters such as 108.2 that no DN provides. With any other dn1 the diameter argument is
        // ignored.
        if (dn1)
            r->DimLink()->SetTypedObject(Dim(dn1));
        else
            r->SetDurchm(durchm1);
        r->Dim2Link()->SetTypedObject(Dim(dn2));
        return r;
    }
};

TEST_F(ReduzierungFinderTest, ReducersByDNValuesAndByBothDiametersInTheListOfTheirMode)
{
    // Has the right large end and comes first, so the search for 100 to 50 must also compare the
    // small end.
    AddRed(Formteile()->ReduzierungKonzList(), 100, 65);
    TBauReduzierung* konz = AddRed(Formteile()->ReduzierungKonzList(), 100, 50);
    // The same two ends as the concentric reducer; only the list tells them apart.
    TBauReduzierung* exz = AddRed(Formteile()->ReduzierungExzList(), 100, 50);

    TK40ReduzierungByDimFinder byDim(BauteilGrp());
    auto findDim = [&](TWerkstoffTyp ws, int32_t high, int32_t low) {
        byDim.Data()->Clear();
        byDim.Data()->SetWerkstoffTyp(ws);
        byDim.Data()->SetHighDimValue(high);
        byDim.Data()->SetLowDimValue(low);
        return byDim.Find();
    };
    // This finder is given no mode and returns the concentric one of the two equal reducers.
    EXPECT_EQ(findDim(TWerkstoffTyp::wsStahl, 100, 50), konz);
    // The ends keep their roles: a reducer from 100 to 50 does not answer a search from 50 to 100.
    EXPECT_EQ(findDim(TWerkstoffTyp::wsStahl, 50, 100), nullptr);
    EXPECT_EQ(findDim(TWerkstoffTyp::wsEdelstahl, 100, 50), nullptr);
    EXPECT_EQ(findDim(TWerkstoffTyp::wsNone, 100, 50), nullptr);

    TK40ReduzierungByLowHighDurchmFinder byDurchm(BauteilGrp());
    // The small end comes first in this lambda, the reverse of the DN search above.
    auto findDurchm = [&](Tk40ReduzierungMode mode, double low, double high) {
        byDurchm.Data()->Clear();
        byDurchm.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        byDurchm.Data()->SetReduzierungMode(mode);
        byDurchm.Data()->SetLowDurchm(low);
        byDurchm.Data()->SetHighDurchm(high);
        return byDurchm.Find();
    };
    EXPECT_EQ(findDurchm(Tk40ReduzierungMode::Konzentrisch, 60.3, 114.3), konz);
    // The eccentric mode leads to the other list, where the same diameters find the other reducer.
    EXPECT_EQ(findDurchm(Tk40ReduzierungMode::Exzentrisch90, 60.3, 114.3), exz);
    EXPECT_EQ(findDurchm(Tk40ReduzierungMode::Konzentrisch, 60.36, 114.3), nullptr); // beyond 0.05
    // 60.34 is 0.04 above 60.3 and 114.26 is 0.04 below 114.3, so both ends stay within 0.05; the
    // 60.36 before is 0.06 off.
    EXPECT_EQ(findDurchm(Tk40ReduzierungMode::Konzentrisch, 60.34, 114.26), konz);
}

TEST_F(ReduzierungFinderTest, ReducersByTheLargeEndPreferAClearlyLargerSmallEnd)
{
    TBauReduzierungKonzLinkList* list = Formteile()->ReduzierungKonzList();
    AddRed(list, 100, 50);                                 // (114.3, 60.3)
    TBauReduzierung* second = AddRed(list, 100, 80);       // (114.3, 88.9)
    AddRed(list, 0, 65, 114.5);                            // (114.5, 76.1)
    TK40ReduzierungByDurchmFinder finder(BauteilGrp());
    // Set ahead of Clear here, and the searches that follow still read the concentric list.
    finder.Data()->SetReduzierungMode(Tk40ReduzierungMode::Konzentrisch);
    finder.Data()->Clear();
    finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    finder.Data()->SetDurchm1(114.3);
    // The first two fit exactly and the third is 0.2 off, too little to separate them; the small
    // ends 60.3, 88.9 and 76.1 then decide for the second.
    EXPECT_EQ(finder.Find(), second);
    // The distances become 385.7, 385.7 and 385.5. The third is nearest by 0.2, which is again
    // below 0.5, so the largest small end wins as before.
    finder.Data()->SetDurchm1(500); // every reducer is a candidate, however far off
    EXPECT_EQ(finder.Find(), second);
    // Only the mode changes; the eccentric list is empty and the concentric one is no substitute.
    finder.Data()->SetReduzierungMode(Tk40ReduzierungMode::Exzentrisch0);
    EXPECT_EQ(finder.Find(), nullptr);
}

// Large ends of 108.0 and 108.3 for a wanted 108.2: both lie within 0.5 of each other, so the
// larger small end wins whichever end is nearer and whichever comes first.
TEST_F(ReduzierungFinderTest, ReducersOfNearlyTheSameLargeEndCompeteByTheirSmallEnd)
{
    // The rows cross the order of the large ends with the order of the small ends. DN 65 stands
    // for 76.1 and DN 80 for 88.9, and the winner is the row's DN 80 entry in each case.
    const struct {
        double ersterD1, zweiterD1;
        int32_t ersterDN2, zweiterDN2;
        int32_t gewinner; // 0: the first added, 1: the second
    } faelle[] = {
        {108.0, 108.3, 65, 80, 1},
        {108.0, 108.3, 80, 65, 0},
        {108.3, 108.0, 65, 80, 1},
        {108.3, 108.0, 80, 65, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ersterD1 << " " << f.ersterDN2 << " " << f.zweiterD1 << " " << f.zweiterDN2);
        TBauReduzierungKonzLinkList* list = Formteile()->ReduzierungKonzList();
        // The list outlives the round, and reducers left from the previous row would compete with
        // the new pair.
        while (list->GetCount() > 0)
            list->Delete(0);
        // A braced list is evaluated from left to right, so the array index equals the position in
        // the catalogue list.
        TBauReduzierung* red[] = {AddRed(list, 0, f.ersterDN2, f.ersterD1), AddRed(list, 0, f.zweiterDN2, f.zweiterD1)};
        TK40ReduzierungByDurchmFinder finder(BauteilGrp());
        finder.Data()->SetReduzierungMode(Tk40ReduzierungMode::Konzentrisch);
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        finder.Data()->SetDurchm1(108.2);
        // 108.3 is 0.1 from 108.2 and 108.0 is 0.2 away. In the second row the first reducer wins
        // with the farther end, because its small end is 88.9 against 76.1.
        EXPECT_EQ(finder.Find(), red[f.gewinner]);
    }
}

TEST_F(ReduzierungFinderTest, BendsByDNValueAndByTheNearestDiameterOfTheirSeries)
{
    TBauBogenLinkList* list = Formteile()->BogenGrp()->GetBogenList(TBogenRadiusTyp::bt3S);
    TBauBogen* b50 = list->Add();
    b50->DimLink()->SetTypedObject(Dim(50));
    // Sits between the two usable bends, so both searches have to pass an entry with an empty
    // dimension link to reach the DN 65 bend.
    list->Add(); // no dimension
    TBauBogen* b65 = list->Add();
    b65->DimLink()->SetTypedObject(Dim(65));

    TK40BogenByDimFinder byDim(BauteilGrp());
    TK40BogenByDurchmFinder byDurchm(BauteilGrp());
    auto findDim = [&](TBogenRadiusTyp typ, int32_t dn) {
        byDim.Data()->Clear();
        byDim.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        byDim.Data()->SetBogenRadiusTyp(typ);
        byDim.Data()->SetDimValue(dn);
        return byDim.Find();
    };
    auto findDurchm = [&](TBogenRadiusTyp typ, double d) {
        byDurchm.Data()->Clear();
        byDurchm.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        byDurchm.Data()->SetBogenRadiusTyp(typ);
        byDurchm.Data()->SetAnschlussDurchm(d);
        return byDurchm.Find();
    };
    EXPECT_EQ(findDim(TBogenRadiusTyp::bt3S, 65), b65);
    // The DN value must match exactly; the neighbouring DN 65 is not offered in its place.
    EXPECT_EQ(findDim(TBogenRadiusTyp::bt3S, 80), nullptr);
    EXPECT_EQ(findDim(TBogenRadiusTyp::bt2S, 65), nullptr);
    // A number cast to the series type must end in no result, just like a series with an empty
    // list.
    EXPECT_EQ(findDim(TBogenRadiusTyp(7), 65), nullptr);
    EXPECT_EQ(findDurchm(TBogenRadiusTyp::bt3S, 70), b65); // 6.1 against 9.7
    // 60.3 is 1.7 away and 76.1 is 14.1. The case before accepts a distance of 6.1, so the nearest
    // bend needs no close fit.
    EXPECT_EQ(findDurchm(TBogenRadiusTyp::bt3S, 62), b50);
    EXPECT_EQ(findDurchm(TBogenRadiusTyp::bt5S, 70), nullptr);
    EXPECT_EQ(findDurchm(TBogenRadiusTyp(7), 70), nullptr);
}

} // namespace
} // namespace tdb40::test
