// The end-cap family: square caps by window, test pressure and list order of the kind, baffle
// plates nearest the largest width, sheet blanks by thickness, dished heads by the chamber
// tube; material none or a kind without lists finds nothing.

#include "tdb40/finder/FinderTest.h"

#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/finder/TK40BlechzuschnittFinder.h"
#include "tdb40/finder/TK40KloepperbodenFinder.h"
#include "tdb40/finder/TK40VierkantEndbodenFinder.h"

namespace tdb40::test {
namespace {

// Fills the part lists with end caps, baffle plates, sheet blanks and dished heads and checks
// which part the finders pick. A finder keeps its search keys in Data(), and Find reads the lists
// of the part group as they stand at that moment, so keys are set first and lists may change
// between two searches. Where several parts fit, the thinnest wins for caps and dished heads, the
// widest for plates and the nearest thickness for blanks. Without a fitting part the result is
// null.
class EndbodenFinderTest : public FinderTest {
protected:
    /// The keys of a 100 x 200 window (tolerance 0.5) at 10 bar.
    TBauEndboden* FindCap(TBauEndbodenTyp typ, TWerkstoffTyp ws = TWerkstoffTyp::wsStahl)
    {
        TK40VierkantEndbodenSearchData& d = *m_caps.Data();
        // The finder is shared by the calls within a test, so old keys are cleared before the new
        // ones are set.
        d.Clear();
        d.SetWerkstoffTyp(ws);
        d.SetTyp(typ);
        d.SetMinBreite(90);
        d.SetMaxBreite(100);
        d.SetMinHoehe(190);
        d.SetMaxHoehe(200);
        d.SetPruefDruck(10);
        d.SetEpsilon(0.5);
        return m_caps.Find();
    }

    // Created together with the fixture object and therefore before SetUp runs. That works because
    // the inherited m_db is constructed before the members of this class.
    TK40VierkantEndbodenFinder m_caps{BauteilGrp()};
};

// The tolerance of 0.5 applies to both ends of the window and to the pressure. At 10 bar a rating
// of 9.5 still passes and 9.4 does not; a width may go from 89.5 to 100.5, so 89.4 and 100.6 are
// refused.
TEST_F(EndbodenFinderTest, SquareCapsFitTheWindowAndTheTestPressureWithoutBores)
{
    struct Case {
        const char* what;
        double breite, hoehe, pruefdruck, bore;
        bool found;
    };
    const Case cases[] = {
        {"fits", 100, 200, 10, 0, true},
        {"rated 0.5 bar below", 100, 200, 9.5, 0, true},
        {"rated 0.6 bar below", 100, 200, 9.4, 0, false},
        {"wider within tolerance", 100.5, 200, 10, 0, true},
        {"too wide", 100.6, 200, 10, 0, false},
        {"too high", 100, 200.6, 10, 0, false},
        {"too narrow", 89.4, 200, 10, 0, false},
        {"too low", 100, 189.4, 10, 0, false},
        {"bored", 100, 200, 10, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is emptied for every case, so the cap added below is the only candidate and a
        // hit from an earlier case cannot hide a miss.
        TBauEndbodenLinkList* list = StahlEbo()->EinkList();
        while (list->GetCount() > 0)
            list->Delete(0);
        TBauEndboden* cap = AddEndboden(list, c.breite, c.hoehe, 5, c.pruefdruck);
        // A diameter of 0 stands for no bore. With 20 the cap is refused although size and
        // pressure fit.
        cap->Bohrung2()->SetDurchm(c.bore);
        EXPECT_EQ(FindCap(TBauEndbodenTyp::ebEink), c.found ? cap : nullptr);
    }
}

// A kind is searched list by list, and wall thickness decides only within one list. That is why
// the 8 mm cap is found for ebEink although 3 mm and 4 mm caps fit in a later list.
TEST_F(EndbodenFinderTest, SquareCapListsAreTriedInTheOrderOfTheKind)
{
    TBauEndboden* eink = AddEndboden(StahlEbo()->EinkList(), 100, 200, 8, 10);
    AddEndboden(StahlEbo()->EinkList(), 100, 200, 8, 10); // equally thin: the first stays
    TBauEndboden* ganz = AddEndboden(StahlEbo()->DKGanzList(), 100, 200, 4, 10);
    // Smaller than the 4 mm cap but still inside the window. It wins with its 3 mm, so thickness
    // counts and not closeness to the largest size.
    TBauEndboden* ganzThin = AddEndboden(StahlEbo()->DKGanzList(), 95, 195, 3, 10);
    TBauEndboden* rl = AddEndboden(StahlEbo()->DKRLList(), 100, 200, 5, 10);
    TBauEndboden* hys = AddEndboden(StahlEbo()->HYSEndbList(), 100, 200, 5, 10);
    TBauEndboden* edel = AddEndboden(Edelstahl()->EndbodenGrp()->TypQList(), 100, 200, 5, 10);

    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebEink), eink);     // thicker, but in the first list
    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebDKGanz), ganzThin);
    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebTypQ), eink);
    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebDKVL), rl);       // falls back on the other side
    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebDKRL), rl);
    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebDKVerschlVL), nullptr);
    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebHYS), hys);
    // The stainless search must not return one of the steel caps; it reaches the cap in the
    // stainless TypQ list.
    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebEink, TWerkstoffTyp::wsEdelstahl), edel);
    // Fitting caps are present, so null shows that these kinds are not served by this finder, not
    // that the lists are empty.
    for (TBauEndbodenTyp typ : {TBauEndbodenTyp::ebNone, TBauEndbodenTyp::ebKloepperb, TBauEndbodenTyp::ebFlachgew,
                                TBauEndbodenTyp::ebHYSPrallbl}) {
        SCOPED_TRACE(int(typ));
        EXPECT_EQ(FindCap(typ), nullptr);
    }
    EXPECT_EQ(FindCap(TBauEndbodenTyp::ebEink, TWerkstoffTyp::wsNone), nullptr);
    (void)ganz;
}

TEST_F(EndbodenFinderTest, BafflePlatesNearestTheLargestWidthAndBlanksNearestTheThickness)
{
    for (double b : {96.0, 100.0, 98.0, 100.0}) {
        TBauHYSPrallbl* p = StahlEbo()->HYSPrallblList()->Add();
        p->SetBreite(b);
    }
    TK40PrallblechFinder plates(BauteilGrp());
    plates.Data()->Clear();
    plates.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    plates.Data()->SetMinBreite(95);
    plates.Data()->SetMaxBreite(100);
    plates.Data()->SetEpsilon(0.5);
    // Widths 100 and 100 tie at the upper limit, and the first of them, at index 1, is kept.
    EXPECT_EQ(plates.Find(), StahlEbo()->HYSPrallblList()->GetItem(1));
    // Only the material changes; the other keys stay as set. The stainless branch holds no plates
    // in this test.
    plates.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(plates.Find(), nullptr);

    TBauBlechzuschnittLinkList* blanks = Stahl()->DiversGrp()->BlechzuschnittList();
    TBauBlechzuschnitt* thin = blanks->Add();
    thin->SetWandst(2.6);
    TK40BlechzuschnittFinder finder(BauteilGrp());
    // Sets all keys anew for every call, so the searches below do not depend on each other.
    auto find = [&](TWerkstoffTyp ws, double wandst) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(ws);
        finder.Data()->SetWandst(wandst);
        finder.Data()->SetEpsilon(0.5);
        return finder.Find();
    };
    // With 3 mm wanted, the limit is 3 - 0.5 = 2.5, so the 2.6 mm blank passes as long as no
    // closer one exists.
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, 3), thin); // not thinner beyond the tolerance
    TBauBlechzuschnitt* exact = blanks->Add();
    exact->SetWandst(3.0);
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, 3), exact);
    // The lower limit is now 2.7, which rules out 2.6; the 3.0 blank is 0.2 away and fits.
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, 3.2), exact);
    // The lower limit of 3.1 lies above both blanks, so nothing is found.
    EXPECT_EQ(find(TWerkstoffTyp::wsStahl, 3.6), nullptr);
    EXPECT_EQ(find(TWerkstoffTyp::wsNone, 3), nullptr);
    EXPECT_EQ(find(TWerkstoffTyp::wsEdelstahl, 3), nullptr);
}

// Both finders get the same keys and heads of the same size, and each must return the head from
// its own list. The bore of the chamber is 114.3 - 2 x 3.6 = 107.1.
TEST_F(EndbodenFinderTest, DishedHeadsFitTheChamberTubeAndAreNeverSwapped)
{
    // Chamber 114.3 x 3.6: bore 107.1.
    struct Case {
        const char* what;
        double durchm, wandst, pruefdruck;
        bool kloepper, flachgew;
    };
    // With tolerance the tube's outer diameter allows up to 114.8. A head of 121 x 3 has a bore of
    // 115 and fails for both kinds. One of 118 x 3 has a bore of 112, which is enough for the
    // first kind, while the second is refused because its outside of 118 is too wide.
    const Case cases[] = {
        {"outer diameter equals the chamber's bore", 107.1, 3, 16, true, true},
        {"1 mm smaller", 106.1, 3, 16, false, false},
        {"outer diameter of the tube", 114.3, 3, 16, true, true},
        {"bore wider than the tube", 121, 3, 16, false, false},
        {"bore within the tube, outside wider", 118, 3, 16, true, false},
        {"rated 0.6 bar below", 114.3, 3, 15.4, false, false},
    };
    TK40KloepperbodenFinder kloepper(BauteilGrp());
    TK40FlachgewEndbodenFinder flachgew(BauteilGrp());
    auto keys = [](TK40RundrohrEndbodenSearchData& d, TWerkstoffTyp ws) {
        d.Clear();
        d.SetWerkstoffTyp(ws);
        d.SetKammerDurchm(114.3);
        d.SetKammerWandstaerke(3.6);
        d.SetPruefDruck(16);
        d.SetEpsilon(0.5);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBauKloepperbLinkList* kl = StahlEbo()->KloepperbList();
        TBauFlachgewLinkList* fl = StahlEbo()->FlachgewList();
        while (kl->GetCount() > 0)
            kl->Delete(0);
        while (fl->GetCount() > 0)
            fl->Delete(0);
        TBauKloepperb* k = kl->Add();
        TBauFlachgew* f = fl->Add();
        // The casts to the common base give the list one element type, so both heads can be filled
        // in the same loop.
        for (TBauCustomRundrohrEBO* h : {static_cast<TBauCustomRundrohrEBO*>(k), static_cast<TBauCustomRundrohrEBO*>(f)}) {
            h->SetDurchmesser(c.durchm);
            h->SetWandst(c.wandst);
            h->SetPruefdruck(c.pruefdruck);
        }
        keys(*kloepper.Data(), TWerkstoffTyp::wsStahl);
        EXPECT_EQ(kloepper.Find(), c.kloepper ? k : nullptr);
        keys(*flachgew.Data(), TWerkstoffTyp::wsStahl);
        EXPECT_EQ(flachgew.Find(), c.flachgew ? f : nullptr);
        // The same head was searched under steel just before, so the null here comes from the
        // missing material alone.
        keys(*kloepper.Data(), TWerkstoffTyp::wsNone);
        EXPECT_EQ(kloepper.Find(), nullptr);
    }

    // The thinnest of the fitting heads; Clear keeps the chamber keys.
    TBauKloepperb* thick = StahlEbo()->KloepperbList()->Add();
    thick->SetDurchmesser(114.3);
    thick->SetWandst(4);
    thick->SetPruefdruck(16);
    TBauKloepperb* thin = StahlEbo()->KloepperbList()->Add();
    thin->SetDurchmesser(114.3);
    thin->SetWandst(2);
    thin->SetPruefdruck(16);
    // Material and tolerance are set again afterwards, but the chamber is not. The head left over
    // from the last case has a wall of 3, so the new one with 2 is the thinnest of the three in
    // the list.
    kloepper.Data()->Clear();
    EXPECT_EQ(kloepper.Data()->KammerInnenDurchm(), 114.3 - 7.2);
    kloepper.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    kloepper.Data()->SetEpsilon(0.5);
    EXPECT_EQ(kloepper.Find(), thin);
}

} // namespace
} // namespace tdb40::test
