// The nozzle's own rules on a distributor of the demo database: type, dimension and nominal
// pressure, chamber and placement, and the connection's values the nozzle copies.

#include "k40/K40Fixtures.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <functional>
#include <numbers>
#include <set>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A distributor whose operating pressure, dimension limits, chamber width, insulation and
/// application type are what the test sets; it plans on the demo database whatever the
/// application type.
class RegelVerteiler : public TestVerteiler {
    NL_OBJECT(RegelVerteiler, TestVerteiler)
public:
    using TestVerteiler::TestVerteiler;

    tdb40::TApplicationTyp GetApplTyp() const override { return Appl; }
    tdb40::TTDBRoot* GetTDBRoot() const override { return DemoTDBFixture::TDB()->Root(); }
    void ValidateBetriebsdruck(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVBetriebsdruck()->SetTypedValue(Druck);
        AValid = true;
    }
    void ValidateKammerBreite(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVKammerBreite()->SetTypedValue(Breite);
        AValid = true;
    }
    void ValidateIsolierDicke(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVIsolierDicke()->SetTypedValue(Isolierung);
        AValid = true;
    }
    bool ValidGetMinDimWert(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = Min;
        return true;
    }
    bool ValidGetMaxDimWertHigh(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = Max;
        return true;
    }
    bool ValidGetMaxDimWertLow(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = SubMax;
        return true;
    }

    tdb40::TApplicationTyp Appl = tdb40::TApplicationTyp::atKOV40;
    double Druck = 6;
    double Breite = 100;
    double Isolierung = 0;
    int32_t Min = 0;
    int32_t Max = 1000;
    int32_t SubMax = 1000;
};

NL_REGISTER_CLASS(RegelVerteiler, "K40StutzenRegelTest") {}

namespace {

using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using tdb40::TNenndruckTyp;
using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;

class K40StutzenRegeln : public OwnDemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        p = modul.AddChild<RegelVerteiler>();
        p->VerteilerTyp = TVerteilerTyp::vtEinkammer;
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
            liste->Add(&TypeOf<TestAbschnitt>());
            liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
        })) << Seen();
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    Tk40Abschnitt* Abschnitt() const { return p->GetAbschnittList()->GetAbschnitt(0); }

    /// The nozzle at the place in the section's extra list (an update that changes the list
    /// makes its nozzles anew).
    Tk40Stutzen* S(int32_t AIndex) const { return Abschnitt()->GetExtraList()->GetListItem(AIndex); }
    Tk40Stutzen* Neu(TNLSide side, TStutzenTyp typ)
    {
        Tk40Abschnitt* a = Abschnitt();
        EXPECT_TRUE(Change([&] {
            auto* s = static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>()));
            s->SVVerteilerSeite()->SetTypedValue(side);
            s->SVStutzenTyp()->SetTypedValue(typ);
        })) << Seen();
        return a->GetExtraList()->GetListItem(a->GetExtraList()->GetCount() - 1);
    }
    /// Asks the nozzle's values that rest on the product's answers again.
    bool Neuberechnen(Tk40Stutzen* s)
    {
        return Change([&] {
            p->GetSVBetriebsdruck()->SetIsChanged(true);
            // The limits rest on the side: the same side again asks them anew.
            s->SVVerteilerSeite()->SetTypedValue(s->SVVerteilerSeite()->TypedValue());
        });
    }
    static QStringList Namen(nlib::TNLEnumSuperValue* e)
    {
        QStringList namen;
        for (int32_t i = 0; i < e->GetCount(); ++i)
            namen << e->GetItem(i)->Name();
        return namen;
    }
    static std::vector<tdb40::TCustomDimension*> Dimensionen(Tk40Stutzen* s)
    {
        std::vector<tdb40::TCustomDimension*> d;
        for (int32_t i = 0; i < s->SVDimensionEnum()->GetCount(); ++i)
            d.push_back(s->SVDimensionEnum()->TypedItems(i)->GetTypedObject());
        return d;
    }

    RecordingMessageDialog dialog;
    TestModul modul;
    RegelVerteiler* p = nullptr;
};

TEST_F(K40StutzenRegeln, TheTypeListOffersFlangeThreadSocketAndTubeAndANewNozzleTakesTheFirst)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stNone);
    EXPECT_EQ(Namen(s->SVStutzenTypEnum()).size(), 4);
    // No question at the first validation.
    EXPECT_EQ(s->SVStutzenTyp()->TypedValue(), TStutzenTyp::stFlansch);
    EXPECT_FALSE(dialog.Has(u"Wert muss auf"_s)) << Seen();
    // A type the list does not hold later is moved with the question.
    ASSERT_TRUE(Change([&] { s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stPressfitting); })) << Seen();
    EXPECT_EQ(s->SVStutzenTyp()->TypedValue(), TStutzenTyp::stFlansch);
    EXPECT_TRUE(dialog.Has(u"Wert muss auf"_s)) << Seen();
}

// Operating pressure against the flange stages: +0.5 bar tolerance, PN 40 at most, under atKP7
// PN 16 at most, where an operating pressure above it is the strict error naming PN16.
TEST_F(K40StutzenRegeln, TheStagesFollowTheOperatingPressure)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    const struct {
        tdb40::TApplicationTyp appl;
        double druck;
        QStringList stufen;
    } faelle[] = {
        {tdb40::TApplicationTyp::atKOV40, 16.4, {u"PN 16"_s, u"PN 25"_s, u"PN 40"_s}},
        {tdb40::TApplicationTyp::atKOV40, 16.6, {u"PN 25"_s, u"PN 40"_s}},
        {tdb40::TApplicationTyp::atKP7, 6, {u"PN 06"_s, u"PN 10"_s, u"PN 16"_s}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.druck);
        p->Appl = f.appl;
        p->Druck = f.druck;
        ASSERT_TRUE(Neuberechnen(s)) << Seen();
        EXPECT_EQ(Namen(s->SVNenndruckEnum()), f.stufen);
        EXPECT_EQ(s->SVNenndruck()->TypedValue(), s->SVNenndruckEnum()->GetTypedValue(0));
    }
    // Under atKP7 16.6 bar has no stage: the strict error, and nothing of the change stays.
    p->Druck = 16.6;
    EXPECT_FALSE(Neuberechnen(s));
    EXPECT_TRUE(dialog.Has(u"Der Betriebsdruck von 17 bar übersteigt den maximal möglichen Nenndruck von PN16"_s)) << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 6);
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn06);
}

TEST_F(K40StutzenRegeln, ACommittedStageTooLowMovesUpWithAQuestionANewNozzleAsksNothing)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    ASSERT_TRUE(Change([&] { s->SVNenndruck()->SetTypedValue(TNenndruckTyp::pn10); })) << Seen();
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn10);
    p->Druck = 12;
    ASSERT_TRUE(Neuberechnen(s)) << Seen();
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn16);
    EXPECT_TRUE(dialog.Has(u"Der Nenndruck muss von PN 10 auf PN 16 gesetzt werden."_s)) << Seen();
    // A new flange at 12 bar starts on its first stage without a question.
    Tk40Stutzen* neu = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    EXPECT_EQ(neu->SVNenndruck()->TypedValue(), TNenndruckTyp::pn16);
    EXPECT_FALSE(dialog.Has(u"Nenndruck muss"_s)) << Seen();
    // Not a flange: no stages and no pressure.
    Tk40Stutzen* gewinde = Neu(TNLSide::Above, TStutzenTyp::stGewinde);
    EXPECT_EQ(gewinde->SVNenndruckEnum()->GetCount(), 0);
    EXPECT_EQ(gewinde->SVNenndruck()->TypedValue(), TNenndruckTyp::pnNone);
}

TEST_F(K40StutzenRegeln, TheDimensionListKeepsToTheLimitsOffersEachSizeOnceAndMarksTheLargeOnes)
{
    // Threads between 15 and 80 whatever the product allows.
    Tk40Stutzen* gewinde = Neu(TNLSide::Above, TStutzenTyp::stGewinde);
    ASSERT_FALSE(Dimensionen(gewinde).empty());
    for (tdb40::TCustomDimension* d : Dimensionen(gewinde)) {
        EXPECT_GE(d->Wert(), 15);
        EXPECT_LE(d->Wert(), 80);
    }
    EXPECT_EQ(gewinde->SVMinDimWert()->TypedValue(), 15);

    // A steel flange offers each tube size once.
    Tk40Stutzen* flansch = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    ASSERT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), tdb40::TWerkstoffTyp::wsStahl);
    std::set<int32_t> werte;
    for (tdb40::TCustomDimension* d : Dimensionen(flansch))
        EXPECT_TRUE(werte.insert(d->Wert()).second) << d->Wert();
    EXPECT_FALSE(werte.empty());

    // Above the largest size without reduction the items are red on top, not in front.
    p->SubMax = 50;
    Neu(TNLSide::Front, TStutzenTyp::stFlansch);
    ASSERT_TRUE(Neuberechnen(S(1))) << Seen();
    for (int32_t n : {1, 2}) {
        Tk40Stutzen* s = S(n);
        SCOPED_TRACE(n);
        for (int32_t i = 0; i < s->SVDimensionEnum()->GetCount(); ++i) {
            auto* item = s->SVDimensionEnum()->TypedItems(i);
            const bool rot = n == 1 && item->GetTypedObject()->Wert() > 50;
            EXPECT_EQ(item->FontColor(), rot ? nlib::TColor(255) : nlib::clWindowText);
        }
    }
}

// Where both series hold a size, a steel flange offers the one of series 2, a tube nozzle the
// one of series 1. The demo catalogue holds series 1 only: the test adds a series-2 size for
// its own time.
TEST_F(K40StutzenRegeln, ASteelFlangeOffersSeries2WhereBothSeriesHoldTheSize)
{
    tdb40::TRohrDimensionList* liste = p->GetTDBRoot()->BasicGrp()->DimensionGrp()->RohrDimensionList();
    tdb40::TRohrDimension* reihe1 = liste->FindDimReihe(50, tdb40::TRohrDimReihe::rdrReihe1);
    ASSERT_NE(reihe1, nullptr);
    ASSERT_EQ(liste->FindDimReihe(50, tdb40::TRohrDimReihe::rdrReihe2), nullptr);
    tdb40::TRohrDimension* reihe2 = liste->Add();
    struct Entfernen {
        tdb40::TRohrDimensionList* Liste;
        ~Entfernen() { Liste->Delete(Liste->GetCount() - 1); }
    } entfernen{liste};
    reihe2->SetWert(50);
    reihe2->SetDurchm(57);
    reihe2->SetReihe(tdb40::TRohrDimReihe::rdrReihe2);
    reihe2->SetMinWandst(reihe1->MinWandst());

    ASSERT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), tdb40::TWerkstoffTyp::wsStahl);
    // The series of the DN 50 sizes offered.
    const auto dn50 = [](Tk40Stutzen* s) {
        std::vector<tdb40::TRohrDimReihe> r;
        for (tdb40::TCustomDimension* x : Dimensionen(s))
            if (auto* rohr = dynamic_cast<tdb40::TRohrDimension*>(x); rohr && rohr->Wert() == 50)
                r.push_back(rohr->Reihe());
        return r;
    };
    Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    EXPECT_EQ(dn50(S(0)), std::vector<tdb40::TRohrDimReihe>{tdb40::TRohrDimReihe::rdrReihe2});
    Neu(TNLSide::Above, TStutzenTyp::stRohr);
    EXPECT_EQ(dn50(S(1)), std::vector<tdb40::TRohrDimReihe>{tdb40::TRohrDimReihe::rdrReihe1});
    // Sizes held by one series alone stay offered.
    const auto einmal = [](Tk40Stutzen* s, int32_t AWert) {
        int n = 0;
        for (tdb40::TCustomDimension* x : Dimensionen(s))
            n += x->Wert() == AWert;
        return n;
    };
    EXPECT_EQ(einmal(S(0), 40), 1);
    // Before the size goes, the nozzles go that might hold it.
    ASSERT_TRUE(Change([&] {
        while (Abschnitt()->GetExtraList()->GetCount() > 0)
            Abschnitt()->GetSVExtraList()->Delete(0);
    })) << Seen();
}

TEST_F(K40StutzenRegeln, LoweringTheMaximumAsksRaisingTheMinimumIsSilent)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    auto groesste = [&] { return s->SVDimensionEnum()->TypedItems(s->SVDimensionEnum()->GetCount() - 1)->GetTypedObject(); };
    ASSERT_TRUE(Change([&] { s->SVDimension()->SetTypedObject(groesste()); })) << Seen();
    const int32_t gross = s->SVDimWert()->TypedValue();
    ASSERT_GT(gross, 50);
    p->Max = 50;
    ASSERT_TRUE(Neuberechnen(s)) << Seen();
    EXPECT_LE(s->SVDimWert()->TypedValue(), 50);
    EXPECT_TRUE(dialog.Has(u"Dimension muss auf "_s + s->SVDimension()->TypedObject()->ShortTitle() + u" verringert werden."_s))
        << Seen();
    EXPECT_DOUBLE_EQ(s->SVDimDurchm()->TypedValue(), s->SVDimension()->TypedObject()->Durchm());
    // The minimum raised above the dimension moves it up without a question.
    p->Max = 1000;
    p->Min = 80;
    ASSERT_TRUE(Neuberechnen(s)) << Seen();
    EXPECT_GE(s->SVDimWert()->TypedValue(), 80);
    EXPECT_FALSE(dialog.Has(u"verringert"_s)) << Seen();
}

TEST_F(K40StutzenRegeln, TheChamberOfANozzleItsPassThroughAndAMissingChamber)
{
    ASSERT_TRUE(Change([&] { p->GetSVDefaultKammerCount()->SetTypedValue(3); })) << Seen();
    Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    Neu(TNLSide::Under, TStutzenTyp::stFlansch);
    EXPECT_EQ(S(0)->SVKammerIndexEnum()->GetCount(), 3);
    ASSERT_TRUE(Change([&] {
        S(0)->SVKammerIndex()->SetTypedValue(2);
        S(1)->SVKammerIndex()->SetTypedValue(2);
    })) << Seen();
    Tk40Stutzen* oben = S(0);
    Tk40Stutzen* unten = S(1);
    int32_t aufsatz = -1;
    EXPECT_TRUE(oben->SVKammerDurchf()->TypedValue());
    EXPECT_TRUE(oben->ValidGetAufsatzKammerIndex(aufsatz));
    EXPECT_EQ(aufsatz, 0);
    EXPECT_FALSE(unten->SVKammerDurchf()->TypedValue());
    EXPECT_TRUE(unten->ValidGetAufsatzKammerIndex(aufsatz));
    EXPECT_EQ(aufsatz, 2);
    // Passing chambers: a dimension above the largest without reduction reduces.
    EXPECT_EQ(oben->SVReduziert()->TypedValue(), false);
    // The connected chamber goes: the nozzle moves to the first one and says so.
    ASSERT_TRUE(Change([&] { p->GetSVDefaultKammerCount()->SetTypedValue(2); })) << Seen();
    EXPECT_EQ(S(0)->SVKammerIndex()->TypedValue(), 0);
    EXPECT_TRUE(dialog.Has(u"Stutzen wird an Kammer \"1\" angebunden."_s)) << Seen();
}

// The reference frame per side and the absolute placement (RotMat × T(RelLoc)) × RefMat.
TEST_F(K40StutzenRegeln, TheReferenceFramesAndTheAbsolutePlacement)
{
    p->Breite = 300;
    p->Isolierung = 40;
    Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    Neu(TNLSide::Under, TStutzenTyp::stFlansch);
    Tk40Stutzen* oben = S(0);
    Tk40Stutzen* unten = S(1);
    const double hoehe = p->GetSVKammerHoehe()->TypedValue();
    EXPECT_EQ(oben->SVRefMat()->TypedValue().m43, hoehe);
    const nlib::TNLMatrix3D u = unten->SVRefMat()->TypedValue();
    EXPECT_EQ(u.m22, -1);
    EXPECT_EQ(u.m33, -1);
    EXPECT_EQ(u.m43, 0);
    // RelY 50 on top: 150 + 40 + 50 in front, 240 - 100 behind.
    ASSERT_TRUE(Change([&] {
        oben->SVRelY()->SetTypedValue(50);
        oben->SVRotC()->SetTypedValue(90);
        p->GetSVKammerBreite()->SetIsChanged(true);
    })) << Seen();
    EXPECT_DOUBLE_EQ(oben->SVAbstIsoVorne()->TypedValue(), 240);
    EXPECT_DOUBLE_EQ(oben->SVAbstIsoHinten()->TypedValue(), 140);
    EXPECT_DOUBLE_EQ(oben->SVAbsY()->TypedValue(), 50);
    EXPECT_DOUBLE_EQ(oben->SVAbsZ()->TypedValue(), hoehe);
    // Turned by 90 degrees about the nozzle axis: local x becomes the product's y, and the
    // matrix carries the position.
    const nlib::TNLMatrix3D abs = oben->SVAbsMat()->TypedValue();
    EXPECT_NEAR(abs.m12, 1, 1e-12);
    EXPECT_NEAR(abs.m42, 50, 1e-12);
    EXPECT_NEAR(abs.m43, hoehe, 1e-12);
    // The connection starts at the nozzle's placement.
    ASSERT_NE(oben->AnschlussSegment(), nullptr);
    EXPECT_EQ(oben->AnschlussSegment()->SVMatrixA()->TypedValue().m42, abs.m42);
}


// A round-tube chamber: the connection asks the database how the nozzle joins the tube unless
// the user fixes the kind by its text; the kind chooses offset and bore.
TEST_F(K40StutzenRegeln, ARoundTubeConnectionFollowsItsKind)
{
    std::function<tdb40::TCustomVerteilerDef*(nlib::TNLCustomNode*)> suche = [&](nlib::TNLCustomNode* n) -> tdb40::TCustomVerteilerDef* {
        if (auto* d = dynamic_cast<tdb40::TCustomVerteilerDef*>(n); d && d->GetName() == u"RR-168"_s)
            return d;
        if (dynamic_cast<tdb40::TTDBBauteilGrp*>(n))
            return nullptr;
        for (int32_t i = 0; i < n->GetCount(); ++i)
            if (nlib::TNLCustomNode* c = n->GetItem(i))
                if (tdb40::TCustomVerteilerDef* d = suche(c))
                    return d;
        return nullptr;
    };
    p->VerteilerTyp = TVerteilerTyp::vtRundrohr;
    ASSERT_TRUE(Change([&] {
        p->GetSVCustomVerteilerDef()->SetTypedObject(suche(TDB()->Root()));
        p->GetSVPruefdruck()->SetTypedValue(10);
    })) << Seen();
    Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    auto* an = dynamic_cast<Tk40RundrohrStuAnschluss*>(S(0)->AnschlussSegment());
    ASSERT_NE(an, nullptr);
    Ik40Kammer* kammer = nullptr;
    ASSERT_TRUE(S(0)->ValidGetAnschlussKammerIntf(kammer));
    ASSERT_NE(kammer, nullptr);
    const double wand = kammer->GetSVWandst()->TypedValue();
    ASSERT_GT(wand, 0);
    EXPECT_EQ(an->SVRundrohrAnschlussTypEnum()->GetCount(), 5);
    EXPECT_TRUE(an->SVRundrohrAnschlussTyp()->AutoMode());
    const tdb40::TRundrohrAnschlussTyp ausDerDatenbank = an->SVRundrohrAnschlussTyp()->TypedValue();
    const struct {
        QString text;
        tdb40::TRundrohrAnschlussTyp typ;
        const nlib::TypeInfo* bohrung;
        double offset;
    } faelle[] = {
        {u"Durchgeführt ohne Sattel"_s, tdb40::TRundrohrAnschlussTyp::Durchgef, &TypeOf<Tk40BohrungRundrohrDurchgefuehrt>(), wand},
        {u"Gleiche Durchmesser"_s, tdb40::TRundrohrAnschlussTyp::Gleich, &TypeOf<Tk40BohrungRundrohrTStueck>(), 0},
        {u"Aufgesetzt mit Sattel"_s, tdb40::TRundrohrAnschlussTyp::AufgesetztSattel, &TypeOf<Tk40BohrungRundrohrAufgesetzt>(), 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        ASSERT_TRUE(Change([&] {
            static_cast<Tk40RundrohrStuAnschluss*>(S(0)->AnschlussSegment())->SetRundrohrAnschlTypText(f.text);
        })) << Seen();
        an = static_cast<Tk40RundrohrStuAnschluss*>(S(0)->AnschlussSegment());
        EXPECT_EQ(an->SVRundrohrAnschlussTyp()->TypedValue(), f.typ);
        EXPECT_EQ(an->RundrohrAnschlTypText(), f.text);
        EXPECT_DOUBLE_EQ(an->SVOffset()->TypedValue(), f.offset);
        ASSERT_NE(an->Bohrung1(), nullptr);
        EXPECT_EQ(&an->Bohrung1()->ClassType(), f.bohrung);
        auto* rund = static_cast<Tk40BohrungRundrohr*>(an->Bohrung1());
        EXPECT_DOUBLE_EQ(rund->KammerDurchm(), kammer->GetSVBreite()->TypedValue());
        EXPECT_DOUBLE_EQ(an->SVSattelHoehe()->TypedValue(), rund->GetStutzenSattelHoehe());
        nlib::TNLValueStateRec state;
        an->RTTI_ValueState_RundrohrAnschlTypText(state);
        EXPECT_FALSE(state.Default);
    }
    // An empty text returns to the database's kind.
    ASSERT_TRUE(Change([&] { static_cast<Tk40RundrohrStuAnschluss*>(S(0)->AnschlussSegment())->SetRundrohrAnschlTypText({}); }))
        << Seen();
    an = static_cast<Tk40RundrohrStuAnschluss*>(S(0)->AnschlussSegment());
    EXPECT_TRUE(an->SVRundrohrAnschlussTyp()->AutoMode());
    EXPECT_EQ(an->SVRundrohrAnschlussTyp()->TypedValue(), ausDerDatenbank);
}

} // namespace
} // namespace k40::test

namespace kp7test {
void RegisterStutzenRegelTestTypes() { RegisterSamplePhase<k40::test::RegelVerteiler>(u"K40StutzenRegelTest"); }
} // namespace kp7test
