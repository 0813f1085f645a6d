// The end-cap calculations on the demo database's catalogue, with caps added to its lists where
// a window's edge is probed: the windows of each kind, the errors and their texts, dished heads,
// sheet blanks of individual caps, the articles, and the dished-head intersection.

#include "k40/K40Fixtures.h"

#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/calculate/Tk40CalcKloepperbodenIntersection.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLLine2d.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilFlachgewoelbt.h"
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using namespace tdb40;
using ListeVon = TBauEndbodenLinkList* (TBauEndbodenGrp::*)() const;

// Runs the end-cap calculations against a catalogue that the tests can extend. A test may put a
// cap of chosen size into one of the steel lists, builds a calculation on the shared module for a
// chamber or tube, executes it, and then reads the chosen part, the derived measures, the billed
// articles and the drawings. The added caps live in the database's own lists, so the fixture
// remembers where they sit and takes them out again after the test. Errors are compared by code
// and text through Run.
class K40CalcEndboden : public OwnDemoTDBFixture {
protected:
    void SetUp() override { modul.SetTDB(TDB()); }
    void TearDown() override
    {
        // The module is emptied before the added caps are deleted. They go last to first because
        // only their positions are stored: with caps at 5 and 6 of one list, deleting 5 first
        // would move the other to 5 and leave 6 pointing at nothing.
        modul.DeleteAll();
        for (auto it = zusatz.rbegin(); it != zusatz.rend(); ++it)
            it->first->Delete(it->second);
        // Needed because the window test calls TearDown itself after each row and the framework
        // calls it once more at the end; stale positions would then delete caps of the demo.
        zusatz.clear();
    }

    static TBauEndbodenGrp* Stahl() { return TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->EndbodenGrp(); }

    /// A thin steel cap added to the list for this test: thinner than every cap of the demo, so
    /// it wins wherever it fits.
    TBauEndboden* Kappe(ListeVon AListe, double B, double H, bool individuell = false, double s = 0.25)
    {
        // AListe is a pointer to a getter of the cap group, so one helper serves the different
        // lists.
        TBauEndbodenLinkList* liste = (Stahl()->*AListe)();
        TBauEndboden* e = liste->Add();
        e->SetBreite(B);
        e->SetHoehe(H);
        e->SetWandst(s);
        // Above the 10 that the calculations using these caps ask for, so that the pressure does
        // not rule the cap out and only its size decides.
        e->SetPruefdruck(16);
        e->SetIndividuell(individuell);
        // The new cap sits at the end of the list, so its position is the count less one. The list
        // keeps the cap; the pair only serves to delete it.
        zusatz.emplace_back(liste, liste->GetCount() - 1);
        return e;
    }

    /// Runs the action; the code of the error it raised, 0 for none.
    static int32_t Run(Tk40Calculate* calc, QString* text = nullptr)
    {
        // Only ESVError becomes a code. An exception of another type passes through and fails the
        // test, and on success the text is left as the caller had it.
        try {
            calc->Execute();
        } catch (const nlib::ESVError& e) {
            if (text)
                *text = e.Message();
            return e.ErrorID();
        }
        return 0;
    }

    TestModul modul;
    std::vector<std::pair<TBauEndbodenLinkList*, int32_t>> zusatz;
};

/// The same cap: an action's link names the module's copy of the catalogue's part.
bool GleicheKappe(const TBauCustomEBO* a, const TBauCustomEBO* b)
{
    // Null on either side is no match, so a search that found nothing and one that chose another
    // cap both count as a miss. Comparing the doubles exactly works because the values are copied,
    // not computed.
    return a && b && a->Breite() == b->Breite() && a->Hoehe() == b->Hoehe() && a->Wandst() == b->Wandst();
}

using Macher = std::function<Tk40CalcVierkantEndboden*(nlib::TNLCustomNode*, double B, double H, double s)>;

// One row: the calculation to build, the list that gets the cap, the cap's width and height, and
// whether it must be the one chosen.
struct FensterFall {
    const char* Name;
    Macher Neu;
    ListeVon Liste;
    double B, H;
    bool Passt;
};

TEST_F(K40CalcEndboden, EachSquareKindSearchesItsOwnWindow)
{
    // The constructors take different arguments; these wrappers fix material, pressure and kind,
    // so that the table can vary just the chamber and the cap.
    const auto ver = [](nlib::TNLCustomNode* p, double B, double H, double s) -> Tk40CalcVierkantEndboden* {
        return new Tk40CalcVerVierkantEndboden(p, TWerkstoffTyp::wsStahl, 10, TBauEndbodenTyp::ebEink, B, H, s);
    };
    const auto dk = [](nlib::TNLCustomNode* p, double B, double H, double s) -> Tk40CalcVierkantEndboden* {
        return new Tk40CalcDoppelkammerEndboden(p, TWerkstoffTyp::wsStahl, 10, TBauEndbodenTyp::ebDKVL, B, H, s);
    };
    const auto klein = [](nlib::TNLCustomNode* p, double B, double H, double s) -> Tk40CalcVierkantEndboden* {
        return new Tk40CalcHYSVierkantKleinEndboden(p, TWerkstoffTyp::wsStahl, 10, B, H, s);
    };
    const auto hys = [](nlib::TNLCustomNode* p, double B, double H, double s) -> Tk40CalcVierkantEndboden* {
        return new Tk40CalcHYSVierkantEndboden(p, TWerkstoffTyp::wsStahl, 10, B, H, s, false);
    };
    const auto verschluss = [](nlib::TNLCustomNode* p, double B, double H, double s) -> Tk40CalcVierkantEndboden* {
        return new Tk40CalcDoppelkammerVerschluss(p, TWerkstoffTyp::wsStahl, 10, TBauEndbodenTyp::ebDKVerschlVL, B, H, s);
    };
    using G = TBauEndbodenGrp;
    // A chamber 100 wide, 60 high, wall 3; the finder allows half a millimetre.
    const FensterFall faelle[] = {
        {"distributor at its largest", ver, &G::EinkList, 100, 60, true},
        {"distributor at its smallest", ver, &G::EinkList, 92.5, 52.5, true},
        {"distributor too narrow", ver, &G::EinkList, 91.9, 55, false},
        {"distributor too high", ver, &G::EinkList, 95, 60.6, false},
        {"double chamber", dk, &G::DKVLList, 92.5, 52.5, true},
        {"small separator at its largest", klein, &G::EinkList, 94, 54, true},
        {"small separator too wide", klein, &G::EinkList, 95, 50, false},
        {"separator at its largest", hys, &G::HYSEndbList, 94, 54, true},
        {"separator at its smallest", hys, &G::HYSEndbList, 88, 48, true},
        {"separator too narrow", hys, &G::HYSEndbList, 87.4, 50, false},
        {"separator too high", hys, &G::HYSEndbList, 90, 54.6, false},
        {"closure at its largest", verschluss, &G::DKVerschlVLList, 94, 84.84, true},
        {"closure at its smallest", verschluss, &G::DKVerschlVLList, 88, 54, true},
        {"closure too high", verschluss, &G::DKVerschlVLList, 90, 85.4, false},
        {"closure too low", verschluss, &G::DKVerschlVLList, 90, 53.4, false},
    };
    // The limits follow from the chamber. For the separator, 100 − 2 × 3 = 94 and 100 − 4 × 3 = 88
    // bound the width, and 60 gives 54 and 48 for the height. With the half millimetre allowed,
    // 87.5 would still pass and 87.4 does not; 54.6 is over 54.5. The closure reaches higher, up
    // to 60 × 1.414 = 84.84, so 85.4 lies just beyond 85.34.
    for (const FensterFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TBauEndboden* kappe = Kappe(f.Liste, f.B, f.H);
        std::unique_ptr<Tk40CalcVierkantEndboden> calc(f.Neu(&modul, 100, 60, 3));
        // The code is ignored on purpose: a cap that does not fit may end in an error or in
        // another cap of the demo, and both are a correct miss.
        Run(calc.get());
        EXPECT_EQ(GleicheKappe(calc->Endboden(), kappe), f.Passt);
        if (f.Passt) {
            EXPECT_DOUBLE_EQ(calc->Offset(), 0.25);
            EXPECT_DOUBLE_EQ(calc->Wandst(), 0.25);
            EXPECT_DOUBLE_EQ(calc->Breite(), f.B);
            EXPECT_DOUBLE_EQ(calc->Hoehe(), f.H);
        }
        // Takes this row's cap out before the next row. The first two rows share a list, a chamber
        // and the wall 0.25, so with both caps present the choice between them would be open.
        TearDown();
    }
}

TEST_F(K40CalcEndboden, MissingPartsRaiseTheirCodesAndTexts)
{
    // Several kinds share this text, so only the code tells which search failed.
    const QString endboden = u"Bauteil \"Endboden\" konnte nicht ermittelt werden."_s;
    struct Fall {
        const char* Name;
        std::function<Tk40Calculate*()> Neu;
        int32_t Code;
        QString Text;
    };
    // Chambers for which the demo has neither cap nor plate.
    const Fall faelle[] = {
        {"distributor", [&] { return new Tk40CalcVerVierkantEndboden(&modul, TWerkstoffTyp::wsStahl, 10, TBauEndbodenTyp::ebEink, 30, 20, 1); },
         112, endboden},
        {"closure", [&] { return new Tk40CalcDoppelkammerVerschluss(&modul, TWerkstoffTyp::wsStahl, 10, TBauEndbodenTyp::ebDKVerschlVL, 30, 20, 1); },
         112, endboden},
        {"small separator", [&] { return new Tk40CalcHYSVierkantKleinEndboden(&modul, TWerkstoffTyp::wsStahl, 10, 30, 20, 1); },
         113, endboden},
        {"separator", [&] { return new Tk40CalcHYSVierkantEndboden(&modul, TWerkstoffTyp::wsStahl, 10, 30, 20, 1, true); },
         113, endboden},
        {"separator without plate",
         [&] {
             // The cap must be found for the search to get as far as the plate. In a chamber of
             // 110 by 60 with wall 3 the separator takes widths from 98 to 104 and heights from 48
             // to 54, so 100 by 50 fits. It is added only when this row's calculation is built,
             // and stays until the test ends.
             Kappe(&TBauEndbodenGrp::HYSEndbList, 100, 50);
             return new Tk40CalcHYSVierkantEndboden(&modul, TWerkstoffTyp::wsStahl, 10, 110, 60, 3, true);
         },
         114, u"Bauteil \"Prallblech\" konnte nicht ermittelt werden."_s},
        {"no material", [&] { return new Tk40CalcVerVierkantEndboden(&modul, TWerkstoffTyp::wsNone, 10, TBauEndbodenTyp::ebEink, 100, 60, 3); },
         112, endboden},
        {"round kind without head", [&] { return new Tk40CalcRundrohrEndboden(&modul, TWerkstoffTyp::wsStahl, 10, 168.3, 4.5, Tk40EndbodenRundrohrTyp::Scheibe); },
         111, endboden},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        std::unique_ptr<Tk40Calculate> calc(f.Neu());
        QString text;
        EXPECT_EQ(Run(calc.get(), &text), f.Code);
        EXPECT_EQ(text, f.Text);
        // A failed search leaves the results as they were made.
        if (auto* e = dynamic_cast<Tk40CalcEndboden*>(calc.get()))
            EXPECT_DOUBLE_EQ(e->Offset(), 0);
        // Holds for the row without a plate too: its cap was found, yet Endboden stays null, so
        // the cap is not kept when the plate is missing. The round calculation is of another type
        // and skips this check.
        if (auto* v = dynamic_cast<Tk40CalcVierkantEndboden*>(calc.get()))
            EXPECT_EQ(v->Endboden(), nullptr);
    }
}

TEST_F(K40CalcEndboden, ADishedHeadClosesARoundTube)
{
    Tk40CalcRundrohrEndboden calc(&modul, TWerkstoffTyp::wsStahl, 10, 168.3, 4.5, Tk40EndbodenRundrohrTyp::Kloepperboden);
    ASSERT_EQ(Run(&calc), 0);
    TBauCustomRundrohrEBO* kopf = calc.Endboden();
    ASSERT_NE(kopf, nullptr);
    EXPECT_NE(dynamic_cast<TBauKloepperb*>(kopf), nullptr);
    EXPECT_DOUBLE_EQ(kopf->Durchmesser(), 168.3);
    EXPECT_DOUBLE_EQ(calc.Durchm(), 168.3);
    EXPECT_DOUBLE_EQ(calc.Hoehe(), 168.3);
    EXPECT_DOUBLE_EQ(calc.Breite(), 168.3);
    // For a round tube the head's Breite is its depth along the tube, while the calculation's own
    // Breite and Hoehe both give the diameter.
    EXPECT_DOUBLE_EQ(calc.Offset(), kopf->Breite());
    EXPECT_DOUBLE_EQ(calc.Wandst(), kopf->Wandst());
    EXPECT_DOUBLE_EQ(calc.LichtesVolumen(), kopf->GetLichtesVolumen());
    EXPECT_DOUBLE_EQ(calc.AussenFlaeche(), kopf->GetAussenFlaeche());

    RecordingArtikelHandler handler;
    calc.FillArtikelData(&handler, u"Kammerende links"_s);
    // The numbers are formatted with twelve significant digits to match the handler's record as
    // text. The part comes first, once, and then the welding by hand along its seam with the
    // head's wall.
    EXPECT_EQ(handler.Calls, (QStringList{u"AddArtikel(part, 1, Kammerende links, 0)"_s,
                                          u"AddHandSchweissenJob(nil, %1, %2)"_s.arg(kopf->GetSchweissLaenge(), 0, 'g', 12)
                                              .arg(kopf->Wandst(), 0, 'g', 12)}));
    std::unique_ptr<nlib::TNLGraphicGroup> bild(calc.GetGraphic(nlib::TNLSight::Front, 1000));
    ASSERT_NE(bild, nullptr);
    EXPECT_GT(bild->Count(), 0);

    nlib::TOCC_Document doc;
    nlib::TOCC_Node* node = nullptr;
    // The placement is checked only if a 3D model was made. The head then sits half the diameter
    // up, at 84.15, and its depth along X, turned by −90 degrees.
    if (calc.CreateGraphic3D(doc.Root(), node, 0)) {
        EXPECT_DOUBLE_EQ(node->Transform()->PosZ(), 168.3 / 2);
        EXPECT_DOUBLE_EQ(node->Transform()->PosX(), calc.Offset());
        EXPECT_DOUBLE_EQ(node->Transform()->RotB(), -90);
    }

    // A shallow-dished head is rated for 6 bar in the demo.
    Tk40CalcRundrohrEndboden flach(&modul, TWerkstoffTyp::wsStahl, 6, 168.3, 4.5, Tk40EndbodenRundrohrTyp::Flachgewoelbt);
    ASSERT_EQ(Run(&flach), 0);
    EXPECT_NE(dynamic_cast<TBauFlachgew*>(flach.Endboden()), nullptr);
}

// Both kinds of dished head: what the head adds beyond the tube is its own depth (the flat-domed
// head computes it from diameter, radius and wall and keeps no stored width), and its section
// seen from the side, which the round tube's ends draw in every view, is that deep and as wide
// as the tube.
TEST_F(K40CalcEndboden, ADishedHeadAddsItsOwnDepthAndDrawsItFromTheSide)
{
    const struct {
        Tk40EndbodenRundrohrTyp Typ;
        double Pruefdruck;
        const char* Name;
    } faelle[] = {
        {Tk40EndbodenRundrohrTyp::Kloepperboden, 10, "torispherical"},
        {Tk40EndbodenRundrohrTyp::Flachgewoelbt, 6, "flat-domed"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        Tk40CalcRundrohrEndboden calc(&modul, TWerkstoffTyp::wsStahl, f.Pruefdruck, 168.3, 4.5, f.Typ);
        ASSERT_EQ(Run(&calc), 0);
        TBauCustomRundrohrEBO* kopf = calc.Endboden();
        ASSERT_NE(kopf, nullptr);
        double tiefe = kopf->Breite();
        // The depth has to be asked through the flat-domed type itself, as the base pointer would
        // give the stored width.
        if (auto* flach = dynamic_cast<TBauFlachgew*>(kopf))
            tiefe = flach->Breite();
        // Without this, a depth of zero on both sides would satisfy the comparison with Offset.
        EXPECT_GT(tiefe, 0);
        EXPECT_DOUBLE_EQ(calc.Offset(), tiefe);
        const std::unique_ptr<nlib::TNLGraphicGroup> seite(calc.GetGraphic(nlib::TNLSight::Right, 1000));
        ASSERT_NE(seite, nullptr);
        const nlib::TNLRect2d r = seite->OuterRect();
        // The absolute value keeps the check independent of the direction in which the drawing's
        // axes run.
        EXPECT_NEAR(std::fabs(r.Right - r.Left), tiefe, 0.01);
        EXPECT_NEAR(std::fabs(r.Bottom - r.Top), 168.3, 0.01);
    }
}

TEST_F(K40CalcEndboden, AnIndividualCapIsBilledAsItsSheetBlank)
{
    // Marked as individual, so the cap is cut from sheet and billed by area: 200 mm × 150 mm is
    // 0.2 × 0.15 = 0.03 m², the extra figure in the expected call.
    TBauEndboden* kappe = Kappe(&TBauEndbodenGrp::EinkList, 200, 150, true, 2);
    Tk40CalcVerVierkantEndboden calc(&modul, TWerkstoffTyp::wsStahl, 10, TBauEndbodenTyp::ebEink, 200, 150, 4);
    ASSERT_EQ(Run(&calc), 0);
    ASSERT_TRUE(GleicheKappe(calc.Endboden(), kappe));
    ASSERT_NE(calc.Blechzuschnitt(), nullptr);
    RecordingArtikelHandler handler;
    calc.FillArtikelData(&handler, u"Kammerende rechts"_s);
    const QString schweissen = u"AddHandSchweissenJob(nil, %1, 2)"_s.arg(kappe->GetSchweissLaenge(), 0, 'g', 12);
    EXPECT_EQ(handler.Calls, (QStringList{u"AddArtikel(part, 1, 0.03, Kammerende rechts, 0)"_s, schweissen}));

    // Its drawing from above lies turned, moved by its wall.
    std::unique_ptr<nlib::TNLGraphicGroup> oben(calc.GetGraphic(nlib::TNLSight::Above, 5));
    ASSERT_NE(oben, nullptr);
    std::unique_ptr<nlib::TNLGraphicGroup> hinten(calc.GetGraphic(nlib::TNLSight::Behind, 5));
    // A view without a drawing gives an empty group, not null.
    EXPECT_EQ(hinten->Count(), 0);
}

TEST_F(K40CalcEndboden, TheSquareSeparatorBillsItsCapAndThenItsPlate)
{
    // Between 88 by 48 and 94 by 54, the separator's window for this chamber. The plate found with
    // it has the cap's width of 92.
    TBauEndboden* kappe = Kappe(&TBauEndbodenGrp::HYSEndbList, 92, 52);
    Tk40CalcHYSVierkantEndboden calc(&modul, TWerkstoffTyp::wsStahl, 10, 100, 60, 3, true);
    ASSERT_EQ(Run(&calc), 0);
    ASSERT_TRUE(GleicheKappe(calc.Endboden(), kappe));
    ASSERT_NE(calc.Prallblech(), nullptr);
    EXPECT_DOUBLE_EQ(calc.Prallblech()->Breite(), 92);
    // This cap is not individual, so no blank is made and it is billed as a piece, without an
    // area.
    EXPECT_EQ(calc.Blechzuschnitt(), nullptr);
    RecordingArtikelHandler handler;
    calc.FillArtikelData(&handler, u"Kammerende links"_s);
    // The order matters to the comparison: cap, its weld, then the plate, which brings no weld of
    // its own.
    EXPECT_EQ(handler.Calls,
              (QStringList{u"AddArtikel(part, 1, Kammerende links, 0)"_s,
                           u"AddHandSchweissenJob(nil, %1, 0.25)"_s.arg(kappe->GetSchweissLaenge(), 0, 'g', 12),
                           u"AddArtikel(part, 1, Kammerende links, 0)"_s}));
    // Seen from the front the plate is drawn beside the cap.
    std::unique_ptr<nlib::TNLGraphicGroup> vorne(calc.GetGraphic(nlib::TNLSight::Front, 5));
    std::unique_ptr<nlib::TNLGraphicGroup> oben(calc.GetGraphic(nlib::TNLSight::Above, 5));
    EXPECT_EQ(vorne->Count(), oben->Count() + 1);
}

TEST_F(K40CalcEndboden, ASocketEndTakesItsSocketAndWithoutOneIsAStrictError)
{
    Tk40CalcVertAnschlMuffeEndboden ohne(&modul, nullptr);
    // EXPECT_THROW checks only the type, so the inner try reads the message and throws the same
    // exception on. Without that second throw the macro would see none and fail.
    EXPECT_THROW(
        {
            try {
                ohne.Execute();
            } catch (const nlib::ESVStrictError& e) {
                EXPECT_EQ(e.Message(), u"Assertion fehlgeschlagen"_s);
                throw;
            }
        },
        nlib::ESVStrictError);
    RecordingArtikelHandler handler;
    // After the failed run the calculation must still be usable: it bills nothing and draws an
    // empty group.
    ohne.FillArtikelData(&handler, u"x"_s);
    EXPECT_TRUE(handler.Calls.isEmpty());
    std::unique_ptr<nlib::TNLGraphicGroup> bild(ohne.GetGraphic(nlib::TNLSight::Front, 5));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Count(), 0);
}

/// A head that answers the chord the test gives.
class SehnenKopf : public TBauKloepperb {
public:
    nlib::TNLLine2d Linie;
    double Winkel = 0;
    bool Antwort = true;
    bool GetIntersection(double, double, nlib::TNLLine2d& ALine, nlib::TNLAngle& AAngle) override
    {
        // Ignores the position and width asked for. The chord and angle are handed over even when
        // the answer is false, so the caller has to go by the return value.
        ALine = Linie;
        AAngle.SetDeg(Winkel);
        return Antwort;
    }
};

TEST_F(K40CalcEndboden, TheIntersectionTurnsTheChordUprightFromTheApex)
{
    // The demo's dished head for the 168.3 tube.
    Tk40CalcRundrohrEndboden calc(&modul, TWerkstoffTyp::wsStahl, 10, 168.3, 4.5, Tk40EndbodenRundrohrTyp::Kloepperboden);
    ASSERT_EQ(Run(&calc), 0);
    TBauCustomRundrohrEBO* kopf = calc.Endboden();
    // At the centre with no width the chord shrinks to one point, and both ends and the middle
    // fall on the apex, which is the origin.
    Tk40CalcKloepperbodenIntersection mitte(&modul, 0, 0, kopf);
    mitte.Execute();
    for (const nlib::TNLPoint3D& p : {mitte.IntersectPoint(), mitte.IntersectPointA(), mitte.IntersectPointB()}) {
        EXPECT_NEAR(p.X, 0, 1e-9);
        EXPECT_NEAR(p.Y, 0, 1e-9);
        EXPECT_NEAR(p.Z, 0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(mitte.Direction().GetDeg(), 0);
    // Wider than the head: nothing changes.
    Tk40CalcKloepperbodenIntersection breit(&modul, 0, 500, kopf);
    // 500 is more than the head's 168.3, so there is no chord and the points keep their zeros.
    breit.Execute();
    EXPECT_DOUBLE_EQ(breit.IntersectPointA().X, 0);
    EXPECT_DOUBLE_EQ(breit.IntersectPointA().Z, 0);

    struct Fall {
        double Winkel, Gespeichert;
    };
    // Angles are stored from 0 up to 360: −90 becomes 270 and 400 becomes 40. Tiny ones count as
    // zero; otherwise −0.00005 would be stored as 359.99995.
    for (const Fall& f : {Fall{0.00005, 0}, Fall{-0.00005, 0}, Fall{30, 30}, Fall{-90, 270}, Fall{400, 40}}) {
        SCOPED_TRACE(f.Winkel);
        SehnenKopf s;
        // The depth is what gets taken off the height after the turn, which puts the apex at zero.
        s.SetBreite(40);
        s.Linie = nlib::TNLLine2d(40, 10, 30, -10);
        s.Winkel = f.Winkel;
        Tk40CalcKloepperbodenIntersection a(&modul, 0, 20, &s);
        a.Execute();
        EXPECT_NEAR(a.Direction().GetDeg(), f.Gespeichert, 1e-9);
        // (40, 10) turned upright is (-10, 40), then 40 down: (-10, 0); (30, -10) gives (10, -10).
        EXPECT_NEAR(a.IntersectPointA().X, -10, 1e-9);
        EXPECT_NEAR(a.IntersectPointA().Z, 0, 1e-9);
        EXPECT_NEAR(a.IntersectPointB().X, 10, 1e-9);
        EXPECT_NEAR(a.IntersectPointB().Z, -10, 1e-9);
        // The middle point is the mean of the two ends: (−10 + 10) / 2 = 0 and (0 − 10) / 2 = −5.
        EXPECT_NEAR(a.IntersectPoint().X, 0, 1e-9);
        EXPECT_NEAR(a.IntersectPoint().Z, -5, 1e-9);
    }
    SehnenKopf nein;
    nein.Antwort = false;
    Tk40CalcKloepperbodenIntersection keine(&modul, 0, 20, &nein);
    // A head that reports no intersection is not an error; Execute returns normally and the
    // direction stays at 0.
    keine.Execute();
    EXPECT_DOUBLE_EQ(keine.Direction().GetDeg(), 0);
}

} // namespace
} // namespace k40::test
