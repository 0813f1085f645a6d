// Bores with the drilling factors of the demo database, their saddle heights, outlines and
// cutters; the connection segment's own values on a nozzle of a distributor; the section's
// bore iteration through interfaces.

#include "k40/K40Fixtures.h"
#include "nlib/core/TNLSVBoolean.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSDuesenrohr.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "k40/intf/Ik40HYSAnschlussStutzen.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40BohrungVierkant.h"
#include "k40/stutzensegment/Tk40Huelse.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/param/TDB40ParamBohrung.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A connection whose offset, overhang, length, tube diameter and bore are what the test sets;
/// its bore is a square set-on bore of a material without drilling factors (so no offset).
class WerteAnschluss : public Tk40StuAnschluss {
    NL_OBJECT(WerteAnschluss, Tk40StuAnschluss)
public:
    using Tk40StuAnschluss::Tk40StuAnschluss;
    // This and the next three overrides replace the base class's calculation with a static figure,
    // so whatever needs the value (matrices, areas, the nozzle's copies) works from numbers the
    // test knows.
    void ValidateOffset(nlib::TNLSuperValue*, bool& AValid) override { Set(SVOffset(), Offset, AValid); }
    void ValidateUeberstand(nlib::TNLSuperValue*, bool& AValid) override { Set(SVUeberstand(), Ueberstand, AValid); }
    void ValidateIstLaenge(nlib::TNLSuperValue*, bool& AValid) override { Set(SVIstLaenge(), Laenge, AValid); }
    void ValidateStutzenDurchm(nlib::TNLSuperValue*, bool& AValid) override { Set(SVStutzenDurchm(), Durchm, AValid); }
    void ValidateBohrung1(nlib::TNLSuperValue*, bool& AValid) override
    {
        // A BohrungDurchm of 0 means no bore: the action is set to null. Otherwise the figure goes
        // in as the nozzle diameter, and since this material adds no offset, the finished bore has
        // exactly that diameter (80 in, 80 out). Width and height of 100 and the nozzle wall of 2
        // are fixed fillers.
        SVBohrung1()->SetAction(BohrungDurchm > 0 ? new Tk40BohrungVierkantAufgesetzt(this, 0, nlib::TNLSide::Above,
                                                                                       tdb40::TWerkstoffTyp::wsNone, 100, 100,
                                                                                       BohrungWandst, BohrungDurchm, 2)
                                                  : nullptr);
        AValid = true;
    }

    // Static because the model creates the connection from its class alone, leaving no place to
    // hand in figures. All instances share them and they keep their values after a test, so a test
    // sets all six before it adds a WerteStutzen.
    static inline double Offset = 0, Ueberstand = 0, Laenge = 0, Durchm = 0, BohrungDurchm = 0, BohrungWandst = 0;

private:
    static void Set(nlib::TNLSVDouble* AValue, double AWert, bool& AValid)
    {
        // The value is written before the flag is raised; AValid tells the caller that the value
        // now counts as computed.
        AValue->SetTypedValue(AWert);
        AValid = true;
    }
};

/// An extra nozzle whose connection is a WerteAnschluss.
class WerteStutzen : public Tk40VerExtraStutzen {
    NL_OBJECT(WerteStutzen, Tk40VerExtraStutzen)
public:
    using Tk40VerExtraStutzen::Tk40VerExtraStutzen;
    void ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        // Only the class is chosen here; the object value makes the connection from it. The cast
        // holds as long as the value validated by this method is an object value.
        static_cast<nlib::TNLObjectSuperValue*>(ASender)->SetObjectClass(&nlib::TypeOf<WerteAnschluss>());
        AValid = true;
    }
};


// The group name is the same as the one RegisterBohrungTestTypes passes on at the end of the file;
// change them together.
NL_REGISTER_CLASS(WerteAnschluss, "K40BohrungTest") {}
NL_REGISTER_CLASS(WerteStutzen, "K40BohrungTest") {}

namespace {

using nlib::TNLSide;
using nlib::TNLSight;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using tdb40::TWerkstoffTyp;

constexpr double kPi = std::numbers::pi;

/// The bores are made under the real single-chamber distributor of the demo database, which
/// names their drilling factors; the steel factors a test changes are put back afterwards.
class K40Bohrung : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        // The database is set before the distributor is added, because the distributor's update
        // and the factor lookup below both work on it.
        modul.SetTDB(TDB());
        // Messages go to the recording dialog, so that Seen() can add their text to a failed
        // expectation.
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        p = modul.AddChild<Tk40Verteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        EXPECT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtEinkammer); })) << Seen();
        auto* stahl = TDB()->Root()->ParamGrp()->BohrungenParamGrp()->Stahl();
        // Only the set-on factors of steel are taken, one node for square chambers and one for
        // round tubes. Tests that change factors of another kind or material must save and restore
        // those themselves.
        vierkant = stahl->Vierkant()->Aufgesetzt();
        rund = stahl->Rundrohr()->Aufgesetzt();
        // The order is the contract with TearDown, which restores by index: 0 to 5 are the square
        // factors, 6 to 11 the round ones, each group ending with its constant. A factor added
        // here needs its line there and a larger array.
        sicherung = {vierkant->FaktorBreiteKammer(), vierkant->FaktorHoeheKammer(), vierkant->FaktorWandstKammer(),
                     vierkant->FaktorDurchmStutzen(), vierkant->FaktorWandstStutzen(), vierkant->Konstante(),
                     rund->FaktorDurchmKammer(), rund->FaktorDurchmVerhaeltnis(), rund->FaktorWandstKammer(),
                     rund->FaktorDurchmStutzen(), rund->FaktorWandstStutzen(), rund->Konstante()};
    }
    void TearDown() override
    {
        // Both pointers start as null and are set just before the copies are taken, so a null here
        // means that sicherung holds only zeros. Writing those back would wipe the factors in the
        // database the tests work on.
        if (!vierkant || !rund)
            return; // SetUp failed before it took the factors: nothing to put back
        const auto& s = sicherung;
        vierkant->SetFaktorBreiteKammer(s[0]);
        vierkant->SetFaktorHoeheKammer(s[1]);
        vierkant->SetFaktorWandstKammer(s[2]);
        vierkant->SetFaktorDurchmStutzen(s[3]);
        vierkant->SetFaktorWandstStutzen(s[4]);
        vierkant->SetKonstante(s[5]);
        rund->SetFaktorDurchmKammer(s[6]);
        rund->SetFaktorDurchmVerhaeltnis(s[7]);
        rund->SetFaktorWandstKammer(s[8]);
        rund->SetFaktorDurchmStutzen(s[9]);
        rund->SetFaktorWandstStutzen(s[10]);
        rund->SetKonstante(s[11]);
        // The callback points into this fixture's dialog, which is about to go, so it is taken out
        // of the handler first.
        nlib::SuperValueHandler().OnShowMessages = {};
        // Deleting from the end leaves the indexes of the remaining children unchanged. It also
        // covers nodes a test added itself, such as the separator in the last test.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    // With the five factors at 0, the offset no longer depends on chamber or nozzle size and is
    // just AKonstante. A nozzle of 60.3 with a constant of 2 then gives a bore of 62.3.
    void NurKonstante(double AKonstante)
    {
        vierkant->SetFaktorBreiteKammer(0);
        vierkant->SetFaktorHoeheKammer(0);
        vierkant->SetFaktorWandstKammer(0);
        vierkant->SetFaktorDurchmStutzen(0);
        vierkant->SetFaktorWandstStutzen(0);
        vierkant->SetKonstante(AKonstante);
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    // Clearing before each change means Seen() reports only the messages of the latest change, not
    // those left over from SetUp or earlier steps.
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    // Declared before modul on purpose of lifetime: members are destroyed in reverse order, so the
    // dialog still exists while the model is taken down.
    RecordingMessageDialog dialog;
    TestModul modul;
    // Belongs to modul, which deletes it in TearDown; the pointer is only for access.
    Tk40Verteiler* p = nullptr;
    tdb40::TTDB40ParamBohrungFactorVierkant* vierkant = nullptr;
    tdb40::TTDB40ParamBohrungFactorRundRohr* rund = nullptr;
    std::array<double, 12> sicherung{};
};

TEST_F(K40Bohrung, TheOffsetComesFromTheMaterialsFactorsAndNamesTheBore)
{
    NurKonstante(2);
    // The figures are, in order, chamber width, height and wall, then nozzle diameter and wall.
    Tk40BohrungVierkantAufgesetzt b(p, 1, TNLSide::Front, TWerkstoffTyp::wsStahl, 200, 160, 4, 60.3, 3.2);
    // The constructor only stores the inputs. Diameter and name stay at 0 until Execute has worked
    // out the offset, so code that reads them earlier gets zeros.
    EXPECT_DOUBLE_EQ(b.Durchm(), 0);
    EXPECT_EQ(b.GetName(), u"Vierkant Aufgesetzt Ø0,00 x 0,00"_s);
    b.Execute();
    EXPECT_DOUBLE_EQ(b.Offset(), 2);
    EXPECT_DOUBLE_EQ(b.Durchm(), 62.3);
    // The bore's wall is the chamber's 4, not the nozzle's 3.2, because that is the material being
    // drilled through.
    EXPECT_DOUBLE_EQ(b.Wandst(), 4);
    // The weld runs once round the bore, so its length is the circumference of the enlarged
    // diameter 62.3.
    EXPECT_DOUBLE_EQ(b.SchweissnahtLaenge(), 62.3 * kPi);
    // The inner diameter takes the nozzle's wall off twice: 60.3 - 2 * 3.2 = 53.9. The offset
    // plays no part in it.
    EXPECT_DOUBLE_EQ(b.StutzenInnenDurchm(), 60.3 - 6.4);
    EXPECT_EQ(b.GetName(), u"Vierkant Aufgesetzt Ø62,30 x 4,00"_s);
    EXPECT_EQ(b.GetBohrungFactor(TWerkstoffTyp::wsStahl), vierkant);
    // The factors of the other kinds are not this node; a material without factors: offset 0.
    Tk40BohrungVierkantDurchgefuehrt d(p, 1, TNLSide::Front, TWerkstoffTyp::wsStahl, 200, 160, 4, 60.3, 3.2);
    EXPECT_NE(d.GetBohrungFactor(TWerkstoffTyp::wsStahl), vierkant);
    Tk40BohrungVierkantAufgesetzt ohne(p, 1, TNLSide::Front, TWerkstoffTyp::wsNone, 200, 160, 4, 60.3, 3.2);
    ohne.Execute();
    EXPECT_DOUBLE_EQ(ohne.Offset(), 0);
    EXPECT_DOUBLE_EQ(ohne.Durchm(), 60.3);
    // The round kinds take the ratio term only for a chamber diameter other than 0.
    rund->SetFaktorDurchmKammer(0);
    rund->SetFaktorWandstKammer(0);
    rund->SetFaktorDurchmStutzen(0);
    rund->SetFaktorWandstStutzen(0);
    rund->SetKonstante(0);
    rund->SetFaktorDurchmVerhaeltnis(5);
    // Only the ratio factor 5 is left, so the offset is 5 * 50 / 100 = 2.5 for a chamber of 100.
    // For a chamber of 0 the ratio would divide by zero; the term is left out and the offset is 0.
    for (const auto& [kammer, offset] : {std::pair{0.0, 0.0}, std::pair{100.0, 2.5}}) {
        Tk40BohrungRundrohrAufgesetzt r(p, 0, TNLSide::Above, TWerkstoffTyp::wsStahl, tdb40::TRundrohrAnschlussTyp::Aufgesetzt,
                                        kammer, 4, 50, 3);
        r.Execute();
        EXPECT_DOUBLE_EQ(r.Offset(), offset) << kammer;
        EXPECT_TRUE(r.GetName().startsWith(u"Rundrohr Aufgesetzt Ø"_s));
    }
}

TEST_F(K40Bohrung, TheSaddleHeightsOfTheRoundKinds)
{
    using A = tdb40::TRundrohrAnschlussTyp;
    // ri is the nozzle's inner radius (60 / 2 less its wall 4 = 26), Ri the inner radius of the
    // tube of 100 (50 less its wall 5 = 45). The table's square roots are built from these two.
    const double ri = 30 - 4, Ri = 50 - 5;
    // Worked out for a tube of 100 and a nozzle of 60: set on, the root is sqrt(2500 - 676) =
    // 42.71, leaving a saddle of 7.29 on the nozzle. Passed through, it is sqrt(2025 - 900) =
    // 33.54, which gives 38.54 with the wall added and a nozzle saddle of 11.46. For the tee both
    // heights are the tube's outer radius. With a tube of 40 the radicand is 400 - 676, so the
    // root counts 0 and the whole radius of 20 goes to the nozzle.
    const struct {
        const char* kind;
        double kammerDurchm, stutzenDurchm;
        double kammer, stutzen;
    } faelle[] = {
        {"Aufgesetzt", 100, 60, std::sqrt(50 * 50 - ri * ri), 50 - std::sqrt(50 * 50 - ri * ri)},
        // The nozzle's inner radius beyond the tube's: the root of a negative value counts 0.
        {"Aufgesetzt", 40, 60, 0, 20},
        {"Durchgefuehrt", 100, 60, std::sqrt(Ri * Ri - 30 * 30) + 5, Ri - std::sqrt(Ri * Ri - 30 * 30)},
        {"TStueck", 100, 60, 50, 50},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.kind) + " " + std::to_string(f.kammerDurchm));
        std::unique_ptr<Tk40BohrungRundrohr> b;
        const std::string kind = f.kind;
        if (kind == "Aufgesetzt")
            b = std::make_unique<Tk40BohrungRundrohrAufgesetzt>(p, 0, TNLSide::Above, TWerkstoffTyp::wsStahl, A::Aufgesetzt,
                                                                f.kammerDurchm, 5, f.stutzenDurchm, 4);
        else if (kind == "Durchgefuehrt")
            b = std::make_unique<Tk40BohrungRundrohrDurchgefuehrt>(p, 0, TNLSide::Above, TWerkstoffTyp::wsStahl, A::Durchgef,
                                                                   f.kammerDurchm, 5, f.stutzenDurchm, 4);
        else
            b = std::make_unique<Tk40BohrungRundrohrTStueck>(p, 0, TNLSide::Above, TWerkstoffTyp::wsStahl, A::Gleich,
                                                             f.kammerDurchm, 5, f.stutzenDurchm, 4);
        // The saddle heights are asked for before Execute: they follow from the constructor's
        // figures alone and do not wait for the offset.
        EXPECT_NEAR(b->KammerSattelHoehe(), f.kammer, 1e-9);
        EXPECT_NEAR(b->StutzenSattelHoehe(), f.stutzen, 1e-9);
        EXPECT_DOUBLE_EQ(b->KammerInnenDurchm(), f.kammerDurchm - 10);
        // Round outlines only from the side.
        b->Execute();
        // The caller owns the group that CreateGraphic returns, hence the unique_ptr. The bore
        // sits on the upper side, so the front view sees it from the side and the view from above
        // looks along its axis, where the group comes back empty but not null.
        std::unique_ptr<nlib::TNLGraphicGroup> seite(b->CreateGraphic(TNLSight::Front, 7));
        std::unique_ptr<nlib::TNLGraphicGroup> oben(b->CreateGraphic(TNLSight::Above, 7));
        EXPECT_EQ(seite->Count(), 1);
        EXPECT_EQ(seite->BrushID(), 7);
        EXPECT_EQ(oben->Count(), 0);
    }
}

TEST_F(K40Bohrung, TheSquareOutlineAndTheCutters)
{
    NurKonstante(2);
    // A chamber wall of 0 leaves nothing to outline. CreateGraphic still returns a group for it in
    // each of the six views, but an empty one.
    Tk40BohrungVierkantAufgesetzt duenn(p, 0, TNLSide::Above, TWerkstoffTyp::wsStahl, 200, 160, 0, 60.3, 3.2);
    duenn.Execute();
    Tk40BohrungVierkantAufgesetzt b(p, 0, TNLSide::Above, TWerkstoffTyp::wsStahl, 200, 160, 4, 60.3, 3.2);
    b.Execute();
    for (TNLSight sicht : {TNLSight::Above, TNLSight::Under, TNLSight::Front, TNLSight::Behind, TNLSight::Left, TNLSight::Right}) {
        SCOPED_TRACE(int(sicht));
        std::unique_ptr<nlib::TNLGraphicGroup> leer(duenn.CreateGraphic(sicht, 1));
        EXPECT_EQ(leer->Count(), 0);
        std::unique_ptr<nlib::TNLGraphicGroup> bild(b.CreateGraphic(sicht, 1));
        ASSERT_EQ(bild->Count(), 1);
        const nlib::TNLRect2d r = bild->OuterRect();
        // The outline is as wide as the finished bore, 60.3 + 2, and not as the nozzle.
        EXPECT_NEAR(r.Right - r.Left, 62.3, 1e-6);
    }
    // The cutter spans the wall and reaches the overlaps below and above it.
    nlib::TOCC_Assembly teile;
    // The cutter is added to the assembly passed in, as the count of three at the end shows, so
    // the returned pointer is not wrapped in a unique_ptr like the groups above.
    auto* z = dynamic_cast<nlib::TCylinderPart*>(b.CreateGraphic3D(&teile, 10, 3));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetName(), u"Bohrung"_s);
    EXPECT_DOUBLE_EQ(z->Diameter(), 62.3);
    // The height is overlap, wall and overlap: 10 + 4 + 3 = 17. The position is minus the wall and
    // the second overlap, -(4 + 3) = -7, so the order of the two arguments matters.
    EXPECT_DOUBLE_EQ(z->Height(), 17);
    EXPECT_DOUBLE_EQ(z->PosZ(), -7);
    auto* gleich = dynamic_cast<nlib::TCylinderPart*>(b.CreateGraphic3D(&teile, 5));
    ASSERT_NE(gleich, nullptr);
    // With one overlap given, it is used at both ends: 5 + 4 + 5 = 14.
    EXPECT_DOUBLE_EQ(gleich->Height(), 14);
    // A sleeve's cutter has the sleeve's outer diameter, not the bore's.
    Tk40BohrungVierkantHuelse h(p, 0, TNLSide::Above, TWerkstoffTyp::wsStahl, 200, 160, 4, 60.3, 3.2);
    h.Execute();
    auto* hz = dynamic_cast<nlib::TCylinderPart*>(h.CreateGraphic3D(&teile, 1));
    ASSERT_NE(hz, nullptr);
    EXPECT_DOUBLE_EQ(hz->Diameter(), 60.3);
    // The sleeve bore's own diameter is only bounded from below, since its offset comes from
    // factors this test does not fix. The tolerance admits an offset of exactly 0.
    EXPECT_GT(h.Durchm(), 60.3 - 1e-9);
    EXPECT_EQ(teile.GetCount(), 3);
}

/// Collects the bores it is handed; aborts at the count it is given.
struct BohrungSammler {
    // Borrowed pointers in the order of the visits. They are good only while the nozzles keep
    // these bores, so compare them before the next change to the model.
    std::vector<Ik40Bohrung*> Bohrungen;
    // The default -1 can never equal a list size, so the walk runs to its end. With 1 it stops
    // right after the first bore.
    int32_t AbbruchNach = -1;
    void Visit(Ik40Bohrung* b, bool& abort)
    {
        Bohrungen.push_back(b);
        // Written on every call, false as well as true, so the result does not depend on what the
        // iterating code left in the flag.
        abort = int32_t(Bohrungen.size()) == AbbruchNach;
    }
    // The walks over nozzles and connections hand out Tk40Bohrung, the section's walk hands out
    // the interface. Passing through here turns both into interface pointers, so their results can
    // be compared directly.
    void VisitBohrung(Tk40Bohrung* b, bool& abort) { Visit(b, abort); }
};

TEST_F(K40Bohrung, TheConnectionsValuesItsBoreAndTheNozzlesCopies)
{
    // The nozzle goes into the distributor's own section; its connection's values are the
    // test's, so that the bore's and the copies' figures can be told.
    WerteAnschluss::Offset = 10;
    WerteAnschluss::Ueberstand = 15;
    WerteAnschluss::Laenge = 10;
    WerteAnschluss::Durchm = 100;
    WerteAnschluss::BohrungDurchm = 80;
    WerteAnschluss::BohrungWandst = 5;
    Tk40Abschnitt* a = p->GetAbschnittList()->GetAbschnitt(0);
    ASSERT_TRUE(Change([&] {
        // The custom class is named in the Add call, and WerteStutzen then picks WerteAnschluss
        // for its connection. Both the nozzle and its side are set within one change, so the
        // connection's values are first read after the statics above are in place.
        auto* s = static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&TypeOf<WerteStutzen>()));
        s->SVVerteilerSeite()->SetTypedValue(TNLSide::Above);
    })) << Seen();
    Tk40Stutzen* s = a->GetExtraList()->GetListItem(0);
    auto* an = dynamic_cast<WerteAnschluss*>(s->AnschlussSegment());
    ASSERT_NE(an, nullptr);
    EXPECT_EQ(an->GetShortName(), u"Anschluss"_s);
    // 25 is the overhang of 15 plus 10; offset and length are both 10 in this setup.
    EXPECT_DOUBLE_EQ(an->SVAnschlussLaenge()->TypedValue(), 25);
    EXPECT_DOUBLE_EQ(an->GetOffset(), 10);
    // Length equal to the offset: end B is end A.
    const nlib::TNLMatrix3D ma = an->SVMatrixA()->TypedValue(), mb = an->SVMatrixB()->TypedValue();
    // Compares the matrices as 16 consecutive elements starting at m11, so it relies on the
    // members lying in one run without gaps. Equality is exact because a length equal to the
    // offset leaves nothing to shift.
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_EQ((&mb.m11)[i], (&ma.m11)[i]) << i;
    // The value is -pi / 4 * 100 * 100: no tube surface is left at this length, and a disc of the
    // tube's diameter is taken off. A negative area is therefore a valid result for a single
    // segment.
    EXPECT_NEAR(an->SVAussenFlaeche()->TypedValue(), -7853.98, 0.005);
    // This is the bore's cylinder through the wall: pi / 4 * 80 * 80 * 5 = 25132.74. It uses the
    // bore's 80 and wall 5, not the tube's 100.
    EXPECT_NEAR(an->SVLichtesVolumen()->TypedValue(), 25132.74, 0.005);
    EXPECT_DOUBLE_EQ(an->SVAufsatzDurchm()->TypedValue(), 100);
    EXPECT_EQ(an->SVHuelseCount()->TypedValue(), 0);
    // The nozzle copies the connection and sums its segments.
    EXPECT_DOUBLE_EQ(s->SVAnschlussLaenge()->TypedValue(), 25);
    EXPECT_DOUBLE_EQ(s->SVAnschlussOffset()->TypedValue(), 10);
    EXPECT_DOUBLE_EQ(s->SVAnschlussUeberstand()->TypedValue(), 15);
    EXPECT_DOUBLE_EQ(s->SVAnschlussDurchm()->TypedValue(), 100);
    EXPECT_DOUBLE_EQ(s->SVAnschlussAusladung()->TypedValue(), 0);
    // On the distributor's section the nozzle also has its end piece: the sums take it in.
    double volumen = 0, flaeche = 0;
    int32_t segmente = 0;
    // The chain starts at the connection and ends at a null NextSegment. The nozzle's own sums
    // must equal the totals gathered here.
    for (Tk40StutzenSegment* seg = an; seg; seg = seg->NextSegment(), ++segmente) {
        volumen += seg->SVLichtesVolumen()->TypedValue();
        flaeche += seg->SVAussenFlaeche()->TypedValue();
    }
    EXPECT_GE(segmente, 2);
    EXPECT_NE(s->AbschlussSegment(), nullptr);
    EXPECT_NEAR(s->SVLichtesVolumen()->TypedValue(), volumen, 0.005);
    EXPECT_NEAR(s->SVAussenFlaeche()->TypedValue(), flaeche, 0.005);
    EXPECT_GT(volumen, 25132.74) << "the connection's and more";
    // The bore through the accessors and the iterations; a sleeve index at the count is 0.
    Tk40Bohrung* bohrung = nullptr;
    EXPECT_TRUE(s->ValidGetAnschlussBohrung(bohrung));
    ASSERT_NE(bohrung, nullptr);
    EXPECT_DOUBLE_EQ(bohrung->Durchm(), 80);
    // A deliberately wrong pointer that is never dereferenced. The bore is a square one, so the
    // call must succeed and still overwrite the pointer with null; starting from null would not
    // show that it was written.
    Tk40BohrungRundrohr* rund = reinterpret_cast<Tk40BohrungRundrohr*>(this);
    EXPECT_TRUE(s->ValidGetAnschlussBohrungRundrohr(rund));
    EXPECT_EQ(rund, nullptr);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    double durchm = -1;
    EXPECT_TRUE(s->ValidGetHuelseDurchm(0, durchm));
    EXPECT_EQ(durchm, 0);
    EXPECT_TRUE(s->ValidGetHuelseMaxDurchm(durchm));
    EXPECT_EQ(durchm, 0);
    BohrungSammler alle;
    // True means the walk reached its end; the walks below return false when the callback asked to
    // stop.
    EXPECT_TRUE(s->IterateBohrung(Tk40BohrungMethod(&alle, &BohrungSammler::VisitBohrung)));
    EXPECT_EQ(alle.Bohrungen, (std::vector<Ik40Bohrung*>{bohrung}));
    BohrungSammler erster;
    erster.AbbruchNach = 1;
    // The result is false even though the connection has just this one bore: it reports the
    // request to stop, not whether any bores were left.
    EXPECT_FALSE(an->IterateValidBohrung(Tk40BohrungMethod(&erster, &BohrungSammler::VisitBohrung)));
    EXPECT_EQ(erster.Bohrungen.size(), 1u);
    // The section hands the bores on as interfaces and stops where the callback says.
    // The section's own nozzles' bores come with it.
    BohrungSammler abschnitt;
    EXPECT_TRUE(a->IterateBohrungIntf(Tk40BohrungIntfMethod(&abschnitt, &BohrungSammler::Visit)));
    // Counted rather than compared as a whole list, because the section's other nozzles contribute
    // bores too. One hit shows that the bore is neither missed nor handed on twice.
    EXPECT_EQ(std::count(abschnitt.Bohrungen.begin(), abschnitt.Bohrungen.end(), static_cast<Ik40Bohrung*>(bohrung)), 1);
    BohrungSammler abbruch;
    abbruch.AbbruchNach = 1;
    Ik40Abschnitt* intf = a;
    EXPECT_FALSE(intf->IterateBohrungIntf(Tk40BohrungIntfMethod(&abbruch, &BohrungSammler::Visit)));
    EXPECT_EQ(abbruch.Bohrungen.size(), 1u);
    // A disabled nozzle's bores are not walked.
    ASSERT_TRUE(Change([&] { a->GetExtraList()->GetListItem(0)->SVEnabled()->SetTypedValue(false); })) << Seen();
    BohrungSammler ohne;
    EXPECT_TRUE(a->IterateBohrungIntf(Tk40BohrungIntfMethod(&ohne, &BohrungSammler::Visit)));
    EXPECT_EQ(std::count(ohne.Bohrungen.begin(), ohne.Bohrungen.end(), static_cast<Ik40Bohrung*>(bohrung)), 0);
    // Exactly one bore fewer than in the full walk: disabling the nozzle removes its own bore and
    // leaves the others in place.
    EXPECT_EQ(ohne.Bohrungen.size() + 1, abschnitt.Bohrungen.size());
}


// A round separator's connection nozzle: a tube slid in leaves the ordinary round-tube bore, a
// tube passed through gets the saddled through-bore sized for the tube. The real round separator
// of the demo database with its bottom nozzle tube at its second connection.
TEST_F(K40Bohrung, ATubeSlidInIsBoredLikeANozzleOnePassedThroughForTheTube)
{
    auto* h = modul.AddChild<Tk40HYS>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    auto* rund = dynamic_cast<tdb40::THYSDef*>(
        TDB()->Root()->HYSDefGrp()->StahlHYSGrp()->GetHYSDefLinkList(tdb40::THYSTyp::hysRund)->GetItem(2));
    ASSERT_NE(rund, nullptr);
    ASSERT_TRUE(Change([&] {
        h->GetSVHYSTyp()->SetTypedValue(tdb40::THYSTyp::hysRund);
        h->SVHYSDef()->SetTypedObject(rund);
    })) << Seen();
    // The tube comes into being by choosing its class on the object value; before that the
    // separator has been given its type and definition.
    ASSERT_TRUE(Change([&] { h->SVDuesenrohrUnten()->SetObjectClass(&TypeOf<Tk40HYSDuesenrohrUnten>()); })) << Seen();
    Tk40HYSDuesenrohr* rohr = h->GetDuesenrohrUnten();
    ASSERT_NE(rohr, nullptr);
    // The first half of the test rests on the tube starting as passed through. If that default
    // changed, the expectations on the bore would no longer apply, so the test stops here.
    ASSERT_EQ(rohr->GetSVTyp()->TypedValue(), tdb40::Tk40HYSDuesenrohrTyp::Durchgefuehrt);
    // Looks the connection up anew on each call, since a change to the tube may replace it. Index
    // 1 is the second connection. The result is null if the nozzle or its connection is of another
    // class, which the callers check.
    const auto anschluss = [&]() -> Tk40HYSRundrohrStuAnschluss* {
        Ik40Stutzen* stutzen = nullptr;
        EXPECT_TRUE(h->ValidGetStutzenIntf(1, stutzen));
        auto* s = dynamic_cast<Tk40Stutzen*>(stutzen);
        return s ? dynamic_cast<Tk40HYSRundrohrStuAnschluss*>(s->AnschlussSegment()) : nullptr;
    };
    Tk40HYSRundrohrStuAnschluss* an = anschluss();
    ASSERT_NE(an, nullptr);
    auto* durch = dynamic_cast<Tk40BohrungRundrohrDurchgefuehrt*>(an->Bohrung1());
    ASSERT_NE(durch, nullptr);
    EXPECT_EQ(durch->RundrohrAnschlussTyp(), tdb40::TRundrohrAnschlussTyp::DurchgefSattel);
    // Diameter and wall come from the tube that passes through, not from the nozzle around it,
    // because the hole in the shell has to let the tube in.
    EXPECT_DOUBLE_EQ(durch->StutzenDurchm(), rohr->GetSVRohrDurchm()->TypedValue());
    EXPECT_DOUBLE_EQ(durch->StutzenWandst(), rohr->GetSVRohrWandst()->TypedValue());
    // Slid in: the nozzle's own bore, sized for the nozzle's tube.
    ASSERT_TRUE(Change([&] { h->GetDuesenrohrUnten()->GetSVTyp()->SetTypedValue(tdb40::Tk40HYSDuesenrohrTyp::Eingeschoben); }))
        << Seen();
    // Both the connection and its bore are fetched again after the change; the earlier pointers an
    // and durch may no longer be valid.
    an = anschluss();
    ASSERT_NE(an, nullptr);
    Tk40Bohrung* b = an->Bohrung1();
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->StutzenDurchm(), an->SVStutzenDurchm()->TypedValue());
    auto* rundBohrung = dynamic_cast<Tk40BohrungRundrohr*>(b);
    ASSERT_NE(rundBohrung, nullptr);
    // Only the saddled through type is ruled out; which ordinary round type applies is left to the
    // nozzle's own settings.
    EXPECT_NE(rundBohrung->RundrohrAnschlussTyp(), tdb40::TRundrohrAnschlussTyp::DurchgefSattel);
}

} // namespace
} // namespace k40::test

namespace kp7test {
// Makes the two sample classes available under the group name used in their registrations above. A
// further test class of this file has to be added to this list as well.
void RegisterBohrungTestTypes() { RegisterSamplePhase<k40::test::WerteAnschluss, k40::test::WerteStutzen>(u"K40BohrungTest"); }
} // namespace kp7test
