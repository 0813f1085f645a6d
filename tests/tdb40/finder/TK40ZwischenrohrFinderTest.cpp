// Intermediate tubes and sleeves: fixed pieces on two independent score tracks before tubes,
// the reduced variant's conical pieces before straight ones on keys it reduces in place, and
// sleeves within their length tolerance before the tube of the nearest bore.

#include "tdb40/bauteil/FlanschTest.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/finder/TK40HuelseFinder.h"
#include "tdb40/finder/TK40ZwischenrohrFinder.h"
#include "tdb40/param/TDB40ParamValues.h"

namespace tdb40::test {
namespace {

class ZwischenrohrFinderTest : public FlanschTest {
protected:
    void SetUp() override
    {
        FlanschTest::SetUp();
        TRohrDimension* dn32 = m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->Add();
        dn32->SetWert(32);
        dn32->SetDurchm(42.4);
        // Bore not above and outside not below the nozzle; the fit is outside less the wall.
        Param()->SetZwRohZugabeMin(0);
        Param()->SetZwRohZugabeMax(0);
        Param()->SetZwRohZugabeOptimal(0.5);
        Param()->SetZwRohReduzierungsfaktor(0.8);
    }
    TTDB40StutzenParamGrp* Param() const { return m_db.Root().ParamGrp()->StutzenParamGrp(); }
    TTDBBauteilGrp* BauteilGrp() const { return m_db.Root().BauteilGrp(); }
    TBauStahlRohrformteilGrp* Formteile() const { return BauteilGrp()->StahlBauteilGrp()->RohrFormteileGrp(); }
    TBauStahlRohrGrp* Rohre() const { return BauteilGrp()->StahlBauteilGrp()->RohrGrp(); }
    /// A DN 50 piece (60.3 outside) of the wall and length given.
    template<class L> auto* Add(L* list, double wandst, double laenge = 0, int32_t dn = 50)
    {
        auto* r = list->Add();
        r->DimLink()->SetTypedObject(Dim(dn));
        r->SetWandst(wandst);
        if constexpr (requires { r->SetLaenge(laenge); })
            r->SetLaenge(laenge);
        return r;
    }
    template<class D> void Keys(D& d, double aussen, double innen = 0)
    {
        d.Clear();
        d.SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        d.SetStutzenParamGrp(Param());
        d.SetAussenDurchm(aussen);
        d.SetInnenDurchm(innen);
        d.SetMinLaenge(50);
        d.SetMaxLaenge(150);
        d.SetOptLaenge(100);
    }
};

TEST_F(ZwischenrohrFinderTest, FixedPiecesCompeteOnTwoTracksBeforeTubes)
{
    TK40ZwischenrohrFinder finder(BauteilGrp());
    TBauRohr* rohr = Add(Rohre()->SonderrohrList(), 0.3);
    Keys(*finder.Data(), 60);
    EXPECT_EQ(finder.Find(), rohr);

    TBauZwischenrohrLinkList* list = Formteile()->ZwischenrohrList();
    Add(list, 0.3, 160);                              // too long
    Add(list, 0.3, 40);                               // too short
    Add(list, 0.8, 100);                              // bore 58.7 fits, but outside: fit 59.5, 0.5 off
    TBauZwischenrohr* off02 = Add(list, 0.5, 100);    // fit 59.8: 0.2 off, the diameter track
    TBauZwischenrohr* exact = Add(list, 0.3, 120);    // fit 60.0: the length track
    Add(list, 0.3, 130);                              // farther from the optimal length
    Keys(*finder.Data(), 60);
    EXPECT_EQ(finder.Find(), exact);
    TBauZwischenrohr* off015 = Add(list, 0.45, 100);  // fit 59.85: improves the diameter track
    EXPECT_EQ(finder.Find(), off015);
    (void)off02;

    Keys(*finder.Data(), 61);                         // above every outside
    EXPECT_EQ(finder.Find(), nullptr);
    Keys(*finder.Data(), 60);
    finder.Data()->SetStutzenParamGrp(nullptr);
    EXPECT_EQ(finder.Find(), nullptr);
    Keys(*finder.Data(), 60);
    finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(finder.Find(), nullptr);
}

TEST_F(ZwischenrohrFinderTest, TheReducedPieceTriesConesFirstThenReducesTheKeysInPlace)
{
    TK40ZwischenrohrReduziertFinder finder(BauteilGrp());
    TBauZwischenrohr* straight = Add(Formteile()->ZwischenrohrList(), 2, 100, 32); // outside 42.4 (DN 32)
    Keys(*finder.Data(), 60, 55);
    EXPECT_EQ(finder.Find(), straight);
    EXPECT_DOUBLE_EQ(finder.Data()->AussenDurchm(), 48);
    EXPECT_DOUBLE_EQ(finder.Data()->InnenDurchm(), 43);

    TBauZwischenrohrKonisch* cone = Add(Formteile()->ZwischenrohrKonischList(), 0.3, 100);
    Keys(*finder.Data(), 60, 55);
    EXPECT_EQ(finder.Find(), cone);
    EXPECT_EQ(finder.Data()->AussenDurchm(), 60); // unreduced when a cone fits
    EXPECT_EQ(finder.Data()->InnenDurchm(), 55);
}

TEST_F(ZwischenrohrFinderTest, SleevesWithinTheirLengthToleranceBeforeTheTubeOfTheNearestBore)
{
    TK40HuelseFinder finder(BauteilGrp());
    TBauHuelse* huelse = Add(Formteile()->HuelseList(), 2.9, 50); // bore 54.5
    TBauRohr* far = Add(Rohre()->NahtlStahlrohrList(), 1);        // bore 58.3
    TBauRohr* near = Add(Rohre()->SonderrohrList(), 2);           // bore 56.3
    auto find = [&](double sollLaenge, TRohrTyp typ = TRohrTyp::rtNone) {
        finder.Data()->Clear();
        finder.Data()->SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
        finder.Data()->SetRohrTyp(typ);
        finder.Data()->SetMinAussenDurchm(60);
        finder.Data()->SetSollInnenDurchm(54);
        finder.Data()->SetSollLaenge(sollLaenge);
        finder.Data()->SetLaengeToleranz(2);
        return finder.Find();
    };
    EXPECT_EQ(find(48), huelse);
    EXPECT_EQ(find(52), huelse);
    EXPECT_EQ(find(47.9), far);  // the first tube list with a tube ends the search
    EXPECT_EQ(find(47.9, TRohrTyp::rtNahtlNormalwKesselrohr), near);
    finder.Data()->SetMinInnenDurchm(12);
    finder.Data()->Clear();
    EXPECT_EQ(finder.Data()->MinInnenDurchm(), 12);
    EXPECT_EQ(finder.Data()->RohrTyp(), TRohrTyp::rtNone);
}

} // namespace
} // namespace tdb40::test
