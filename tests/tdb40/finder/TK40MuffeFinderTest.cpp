// Sockets, threaded nozzles and accessories: the drain tube on equal distance, DIN sockets,
// equal, at-least and shortest threaded nozzles, LUNOX cones matching before larger, air pots
// by the nearest value, FERNO reducer pieces in steel only, protective caps of any material.

#include "tdb40/finder/FinderTest.h"

#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenEntleerrohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/finder/TK40GewindeStutzenFinder.h"
#include "tdb40/finder/TK40LufttopfFinder.h"
#include "tdb40/finder/TK40MuffeFinder.h"

namespace tdb40::test {
namespace {

// Adds sockets, threaded nozzles and accessories to the catalogue and checks which entry a finder
// returns for a set of keys. Two thread dimensions serve the whole class: index 0 is the default
// for new entries and searches, index 1 supplies the mismatch or the second end. Searches identify
// a dimension by its link ID, while entries are linked to the dimension object. Several tests add
// or alter entries between searches, so an expectation holds only for the catalogue as filled up
// to that point.
class MuffeFinderTest : public FinderTest {
protected:
    TGewindeDimension* Gewinde(int32_t i = 0) const
    {
        return m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->GetListItem(i);
    }
    // The finders take this ID as their dimension key, so it has to come from the same object that
    // Add links.
    int64_t GID(int32_t i = 0) const { return Gewinde(i)->LinkID(); }
    TBauStahlStutzenGrp* Stutzen() const { return Stahl()->StutzenGrp(); }
    template<class L> auto* Add(L* list, double laenge, int32_t g = 0)
    {
        // The entry type follows from the list, so callers get the concrete class and can set its
        // own fields afterwards.
        auto* p = list->Add();
        p->DimLink()->SetTypedObject(Gewinde(g));
        p->SetLaenge(laenge);
        return p;
    }
};

TEST_F(MuffeFinderTest, SocketsAgainstDrainTubesAndStandardSockets)
{
    TK40MuffeFinder finder(BauteilGrp());
    auto find = [&](TWerkstoffTyp ws, double laenge) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(ws);
        finder.Data()->SetDimensionID(GID());
        finder.Data()->SetLaenge(laenge);
        return finder.Find();
    };
    // Searched once while it stands alone, so that the later change of result can only come from
    // the drain tube.
    TBauMuffe* m40 = Add(Stutzen()->MuffeList(), 40);
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, 40), m40);
    TBauEntleerrohr* e40 = Add(Stutzen()->EntleerrohrList(), 40);
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, 40), e40); // equally near: the drain tube
    // Lengths are changed in place: the socket is now 0.1 off and the drain tube 0.2, which shows
    // that the drain tube is preferred on a tie and not in general.
    m40->SetLaenge(39.9);
    e40->SetLaenge(40.2);
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, 40), m40);
    // Only the steel lists were filled, and no material at all selects no list.
    EXPECT_EQ(find(TWerkstoffTyp::wsEdelstahl, 40), nullptr);
    EXPECT_EQ(find(TWerkstoffTyp::wsNone, 40), nullptr);

    TK40StandardMuffeFinder standard(BauteilGrp());
    // The standard finder is given no length, just material and dimension.
    auto findStandard = [&]() {
        standard.Data()->Clear();
        standard.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        standard.Data()->SetDimensionID(GID());
        return standard.Find();
    };
    // The socket added above has the right dimension but no DIN mark, so it does not count.
    EXPECT_EQ(findStandard(), nullptr);
    TBauMuffe* din1 = Add(Stutzen()->MuffeList(), 50);
    din1->SetDIN(true);
    // A second DIN socket of the same dimension; the expected one is both listed earlier and
    // shorter.
    Add(Stutzen()->MuffeList(), 60)->SetDIN(true);
    EXPECT_EQ(findStandard(), din1);
}

TEST_F(MuffeFinderTest, ThreadedNozzlesEqualAtLeastAndShortest)
{
    TBauGewindeStutzenLinkList* list = Stutzen()->GewindeStutzenList();
    // With 50 it is shorter than the rest, so the search for the shortest nozzle must filter by
    // dimension to arrive at 80.
    Add(list, 50, 1); // another dimension
    TBauGewindeStutzen* l80 = Add(list, 80);
    TBauGewindeStutzen* l100 = Add(list, 100);
    TBauGewindeStutzen* l101 = Add(list, 101);
    TBauGewindeStutzen* l120 = Add(list, 120);
    // Takes the data object rather than the finder, as the two length searches differ in type but
    // share these setters.
    auto keys = [&](auto& d, double soll) {
        d.Clear();
        d.SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        d.SetDimensionID(GID());
        d.SetSollLaenge(soll);
    };
    TK40EqualGewindeStutzenFinder equal(BauteilGrp());
    // 100 is 0.4 away and 101 is 0.6 away; both are close, the nearer one wins.
    keys(*equal.Data(), 100.4);
    EXPECT_EQ(equal.Find(), l100);
    // 101 is 1.5 away, too far to count as equal.
    keys(*equal.Data(), 102.5);
    EXPECT_EQ(equal.Find(), nullptr);

    TK40GreaterGewindeStutzenFinder greater(BauteilGrp());
    // 101 is only 9 away but too short, so 120 is taken although it is 10 longer than asked.
    keys(*greater.Data(), 110);
    EXPECT_EQ(greater.Find(), l120);
    keys(*greater.Data(), 101.8); // 101 within the tolerance, and nearer
    EXPECT_EQ(greater.Find(), l101);

    // No wanted length is set here; the shortest nozzle of the dimension is the answer.
    TK40LowestGewindeStutzenFinder lowest(BauteilGrp());
    lowest.Data()->Clear();
    lowest.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    lowest.Data()->SetDimensionID(GID());
    EXPECT_EQ(lowest.Find(), l80);
    // The data keeps its dimension between searches, so only the material changes.
    lowest.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(lowest.Find(), nullptr);
}

TEST_F(MuffeFinderTest, LunoxThreadedConesMatchTheConnectionBeforeLargerOnes)
{
    TBauGewindeStutzenKonischLinkList* list = Stutzen()->GewindeStutzenKonischList();
    // The connection diameter and length belong to the cone and are set after Add has linked the
    // default thread.
    auto cone = [&](double laenge, double ansatz) {
        TBauGewindeStutzenKonisch* k = Add(list, laenge);
        k->SetAnsatzDurchm(ansatz);
        k->SetAnsatzLaenge(10);
        return k;
    };
    TBauGewindeStutzenKonisch* big = cone(100, 60);
    TBauGewindeStutzenKonisch* bigFar = cone(130, 70);
    TK40LUNOXGewindeStutzenFinder finder(BauteilGrp());
    auto find = [&](double soll, double anschluss) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        finder.Data()->SetDimensionID(GID());
        finder.Data()->SetSollLaenge(soll);
        // A cone may fall short of the wanted length by no more than this, whereas a longer one is
        // accepted well beyond it.
        finder.Data()->SetLaengeToleranz(0.5);
        finder.Data()->SetAnschlussDurchm(anschluss);
        return finder.Find();
    };
    // The connections 60 and 70 are both larger than 40; lengths 100 and 130 against 100 decide
    // for the first.
    EXPECT_EQ(find(100, 40), big); // none matches: the nearest-length larger one
    // Added only now, so that the same search changes its result: 40.5 is close enough to 40, and
    // that outweighs being 20 too long while the other cone fits exactly.
    TBauGewindeStutzenKonisch* match = cone(120, 40.5);
    EXPECT_EQ(find(100, 40), match);
    // 120 is 5 short of 125 and drops out despite its diameter; of the larger cones only 130 is
    // long enough.
    EXPECT_EQ(find(125, 40), bigFar); // the matching one is too short
    // Even the longest cone, 130, is 1 short, twice the tolerance.
    EXPECT_EQ(find(131, 40), nullptr);
    finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(finder.Find(), nullptr);
}

TEST_F(MuffeFinderTest, AirPotsReducerPiecesAndProtectiveCaps)
{
    TBauStahlZubehoerGrp* zubehoer = Stahl()->ZubehoerGrp();
    TBauLufttopf* pots[3];
    int32_t werte[] = {2, 5, 8};
    for (int i = 0; i < 3; ++i) {
        pots[i] = zubehoer->LufttopfList()->Add();
        pots[i]->SetAnschlussWert(werte[i]);
    }
    TK40LufttopfFinder lt(BauteilGrp());
    lt.Data()->Clear();
    lt.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    // 5 is 1 away and 8 is 2 away: the nearest value wins even when it lies below the wanted one.
    lt.Data()->SetAnschlusswert(6);
    EXPECT_EQ(lt.Find(), pots[1]);
    // 8 is 12 away and still returned, so the distance has no limit here.
    lt.Data()->SetAnschlusswert(20);
    EXPECT_EQ(lt.Find(), pots[2]);
    lt.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(lt.Find(), nullptr);

    TBauFERNORedStueck* red = zubehoer->FERNORedStueckList()->Add();
    red->DimLink()->SetTypedObject(Gewinde(0));
    red->Dim2Link()->SetTypedObject(Gewinde(1));
    TK40FERNORedStueckFinder rf(BauteilGrp());
    auto findRed = [&](TWerkstoffTyp ws, int64_t anschluss, int64_t dim) {
        rf.Data()->Clear();
        rf.Data()->SetWerkstoffTyp(ws);
        // The connection is compared with the second dimension of the piece and the dimension key
        // with the first.
        rf.Data()->SetAnschlussDimID(anschluss);
        rf.Data()->SetDimensionID(dim);
        return rf.Find();
    };
    EXPECT_EQ(findRed(TWerkstoffTyp::wsStahl, GID(1), GID(0)), red);
    // The same two threads swapped: the ends are not interchangeable.
    EXPECT_EQ(findRed(TWerkstoffTyp::wsStahl, GID(0), GID(1)), nullptr);
    EXPECT_EQ(findRed(TWerkstoffTyp::wsEdelstahl, GID(1), GID(0)), nullptr);

    // Caps are filed outside the steel and stainless groups, in the group for other parts.
    TBauSchutzkappe* kappe = BauteilGrp()->SonstBauteilGrp()->DiversGrp()->SchutzkappeList()->Add();
    kappe->DimensionLink()->SetObj(Gewinde(0));
    TK40SchutzkappeFinder kf(BauteilGrp());
    // Includes wsNone, for which the socket finder returns nothing; here the material must not
    // influence the result.
    for (TWerkstoffTyp ws : {TWerkstoffTyp::wsNone, TWerkstoffTyp::wsStahl, TWerkstoffTyp::wsEdelstahl}) {
        SCOPED_TRACE(int(ws));
        kf.Data()->Clear();
        kf.Data()->SetWerkstoffTyp(ws);
        kf.Data()->SetDimensionID(GID());
        EXPECT_EQ(kf.Find(), kappe);
        // The other thread shows that the dimension is still compared when the material is
        // ignored.
        kf.Data()->SetDimensionID(GID(1));
        EXPECT_EQ(kf.Find(), nullptr);
    }
}

} // namespace
} // namespace tdb40::test
