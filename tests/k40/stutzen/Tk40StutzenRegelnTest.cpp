// The nozzle's own rules on the program's distributor over the demo database: type, dimension
// and nominal pressure, chamber and placement, and the connection's values the nozzle copies.

#include "k40/K40Fixtures.h"
#include "k40/KOV40DemoTDB.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerVer.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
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

/// A distributor whose operating pressure and smallest nozzle size are what the test sets, for
/// the two rules of the nozzle no distributor of the program reaches: the distributor keeps its
/// operating pressure to what its definitions allow (16 bar under KP7, whose flanges carry
/// PN 16), so the nozzle's strict error for a pressure above PN 16 never comes from it; and the
/// demo database's definitions ask no smallest nozzle size. Everything else it plans as the
/// test distributor does, on the demo database.
class RegelVerteiler : public TestVerteiler {
    NL_OBJECT(RegelVerteiler, TestVerteiler)
public:
    using TestVerteiler::TestVerteiler;

    tdb40::TTDBRoot* GetTDBRoot() const override { return DemoTDBFixture::TDB()->Root(); }
    void ValidateBetriebsdruck(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVBetriebsdruck()->SetTypedValue(Druck);
        AValid = true;
    }
    bool ValidGetMinDimWert(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = Min;
        return true;
    }
    bool ValidGetMaxDimWertHigh(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 1000;
        return true;
    }
    bool ValidGetMaxDimWertLow(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 1000;
        return true;
    }

    double Druck = 6;
    int32_t Min = 0;
};

NL_REGISTER_CLASS(RegelVerteiler, "K40StutzenRegelTest") {}

namespace {

using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using tdb40::TNenndruckTyp;
using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;

QStringList Namen(nlib::TNLEnumSuperValue* e)
{
    QStringList namen;
    for (int32_t i = 0; i < e->GetCount(); ++i)
        namen << e->GetItem(i)->Name();
    return namen;
}

std::vector<tdb40::TCustomDimension*> Dimensionen(Tk40Stutzen* s)
{
    std::vector<tdb40::TCustomDimension*> d;
    for (int32_t i = 0; i < s->SVDimensionEnum()->GetCount(); ++i)
        d.push_back(s->SVDimensionEnum()->TypedItems(i)->GetTypedObject());
    return d;
}

/// The nozzles on the program's single-chamber distributor (EK-200 for the demo's heating
/// throughput) as a planner adds them to its section's extra list.
class K40StutzenRegeln : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        p = RealVerteiler(modul, TVerteilerTyp::vtEinkammer);
        ASSERT_NE(p, nullptr) << Seen();
        ASSERT_EQ(DefName(), u"EK-200"_s);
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
    QString DefName() const
    {
        tdb40::TCustomVerteilerDef* def = p->GetSVCustomVerteilerDef()->TypedObject();
        return def ? def->GetName() : QString();
    }
    Tk40Abschnitt* Abschnitt() const { return p->GetAbschnittList()->GetAbschnitt(0); }

    /// The nozzle at the place in the section's extra list (an update that changes the list
    /// makes its nozzles anew).
    Tk40Stutzen* S(int32_t AIndex) const { return Abschnitt()->GetExtraList()->GetListItem(AIndex); }
    Tk40Stutzen* Neu(TNLSide side, TStutzenTyp typ) { return AddExtraStutzen(modul, Abschnitt(), side, typ); }
    /// The planner's operating pressure.
    bool Druck(double ADruck)
    {
        return Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(ADruck); });
    }
    /// The distributor's definition of the name among those it offers.
    bool Definition(const QString& AName)
    {
        for (int32_t i = 0; i < p->GetSVVerteilerDefEnum()->GetCount(); ++i)
            if (tdb40::TVerteilerDef* d = p->GetSVVerteilerDefEnum()->TypedItems(i)->GetTypedObject(); d && d->GetName() == AName)
                return Change([&] { p->GetSVVerteilerDefLink()->SetTypedObject(d); });
        ADD_FAILURE() << "no definition " << AName.toStdString() << " offered";
        return false;
    }

    RecordingMessageDialog dialog;
    TestModul modul;
    Tk40Verteiler* p = nullptr;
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

// Operating pressure against the flange stages: +0.5 bar tolerance, PN 16 at most under atKP7.
// Above 16 bar the distributor keeps the planner's pressure to the 16 bar its definitions allow
// in this application and says so, so the flange keeps PN 16.
TEST_F(K40StutzenRegeln, TheStagesFollowTheOperatingPressure)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    const struct {
        double druck;
        QStringList stufen;
    } faelle[] = {
        {6, {u"PN 06"_s, u"PN 10"_s, u"PN 16"_s}},
        {10.6, {u"PN 16"_s}},
        {16, {u"PN 16"_s}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.druck);
        ASSERT_TRUE(Druck(f.druck)) << Seen();
        EXPECT_EQ(Namen(s->SVNenndruckEnum()), f.stufen);
        EXPECT_EQ(s->SVNenndruck()->TypedValue(), s->SVNenndruckEnum()->GetTypedValue(0));
    }
    ASSERT_TRUE(Druck(16.6)) << Seen();
    EXPECT_TRUE(dialog.Has(u"Der Betriebsdruck ist auf maximal 16 bar begrenzt."_s)) << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 16);
    EXPECT_EQ(Namen(s->SVNenndruckEnum()), QStringList{u"PN 16"_s});
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn16);
}

TEST_F(K40StutzenRegeln, ACommittedStageTooLowMovesUpWithAQuestionANewNozzleAsksNothing)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    ASSERT_TRUE(Change([&] { s->SVNenndruck()->SetTypedValue(TNenndruckTyp::pn10); })) << Seen();
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn10);
    ASSERT_TRUE(Druck(12)) << Seen();
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn16);
    EXPECT_TRUE(dialog.Has(u"Der Nenndruck muss von PN 10 auf PN 16 gesetzt werden."_s)) << Seen();
    // A new flange at 12 bar starts on its first stage without a question (an update without
    // messages shows none, so what was seen before is cleared first).
    dialog.Seen.clear();
    Tk40Stutzen* neu = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    EXPECT_EQ(neu->SVNenndruck()->TypedValue(), TNenndruckTyp::pn16);
    EXPECT_FALSE(dialog.Has(u"Nenndruck muss"_s)) << Seen();
    // Not a flange: no stages and no pressure.
    Tk40Stutzen* gewinde = Neu(TNLSide::Above, TStutzenTyp::stGewinde);
    EXPECT_EQ(gewinde->SVNenndruckEnum()->GetCount(), 0);
    EXPECT_EQ(gewinde->SVNenndruck()->TypedValue(), TNenndruckTyp::pnNone);
}

// The double chamber's top carries up to DN 80, but above DN 50 only reduced (the largest size
// without reduction); its front DN 50 at most.
TEST_F(K40StutzenRegeln, TheDimensionListKeepsToTheLimitsOffersEachSizeOnceAndMarksTheLargeOnes)
{
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtDoppelkammer); })) << Seen();
    ASSERT_EQ(DefName(), u"DK-2"_s);
    // Threads between 15 and 80 whatever the product allows.
    Tk40Stutzen* gewinde = Neu(TNLSide::Above, TStutzenTyp::stGewinde);
    ASSERT_FALSE(Dimensionen(gewinde).empty());
    for (tdb40::TCustomDimension* d : Dimensionen(gewinde)) {
        EXPECT_GE(d->Wert(), 15);
        EXPECT_LE(d->Wert(), 80);
    }
    EXPECT_EQ(gewinde->SVMinDimWert()->TypedValue(), 15);

    // A steel flange offers each tube size once, up to the definition's largest.
    Tk40Stutzen* flansch = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    ASSERT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), tdb40::TWerkstoffTyp::wsStahl);
    std::set<int32_t> werte;
    for (tdb40::TCustomDimension* d : Dimensionen(flansch))
        EXPECT_TRUE(werte.insert(d->Wert()).second) << d->Wert();
    ASSERT_FALSE(werte.empty());
    EXPECT_EQ(*werte.rbegin(), 80);

    // Above the largest size without reduction the items are red on top; the front has no
    // reduced sizes.
    Neu(TNLSide::Front, TStutzenTyp::stFlansch);
    int32_t rote = 0;
    for (int32_t n : {1, 2}) {
        Tk40Stutzen* s = S(n);
        SCOPED_TRACE(n);
        for (int32_t i = 0; i < s->SVDimensionEnum()->GetCount(); ++i) {
            auto* item = s->SVDimensionEnum()->TypedItems(i);
            const bool rot = n == 1 && item->GetTypedObject()->Wert() > 50;
            rote += rot;
            EXPECT_EQ(item->FontColor(), rot ? nlib::TColor(255) : nlib::clWindowText);
            if (n == 2)
                EXPECT_LE(item->GetTypedObject()->Wert(), 50);
        }
    }
    EXPECT_GT(rote, 0);
}

// Where both series hold a size, a steel flange offers the one of series 2, a tube nozzle the
// one of series 1. The demo catalogue holds DN 32 in both series (series 2: 38.0 mm, EN 1092-1
// column B) with the steel tubes and flanges of series 2, so a planner's steel flange of DN 32
// is built of them.
class K40StutzenRegelnReihe2 : public K40StutzenRegeln {};

TEST_F(K40StutzenRegelnReihe2, ASteelFlangeOffersSeries2WhereBothSeriesHoldTheSize)
{
    tdb40::TRohrDimensionList* liste = p->GetTDBRoot()->BasicGrp()->DimensionGrp()->RohrDimensionList();
    ASSERT_EQ(p->GetTDBRoot(), TDB()->Root());
    tdb40::TRohrDimension* reihe1 = liste->FindDimReihe(32, tdb40::TRohrDimReihe::rdrReihe1);
    tdb40::TRohrDimension* reihe2 = liste->FindDimReihe(32, tdb40::TRohrDimReihe::rdrReihe2);
    ASSERT_TRUE(reihe1 && reihe2);
    ASSERT_EQ(reihe2->Wert(), 32);
    EXPECT_DOUBLE_EQ(reihe1->Durchm(), 42.4);
    EXPECT_DOUBLE_EQ(reihe2->Durchm(), 38.0);

    ASSERT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), tdb40::TWerkstoffTyp::wsStahl);
    // The series of the DN 32 sizes offered.
    const auto dn32 = [](Tk40Stutzen* s) {
        std::vector<tdb40::TRohrDimReihe> r;
        for (tdb40::TCustomDimension* x : Dimensionen(s))
            if (auto* rohr = dynamic_cast<tdb40::TRohrDimension*>(x); rohr && rohr->Wert() == 32)
                r.push_back(rohr->Reihe());
        return r;
    };
    Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    EXPECT_EQ(dn32(S(0)), std::vector<tdb40::TRohrDimReihe>{tdb40::TRohrDimReihe::rdrReihe2});
    Neu(TNLSide::Above, TStutzenTyp::stRohr);
    EXPECT_EQ(dn32(S(1)), std::vector<tdb40::TRohrDimReihe>{tdb40::TRohrDimReihe::rdrReihe1});
    // Sizes held by one series alone stay offered.
    const auto einmal = [](Tk40Stutzen* s, int32_t AWert) {
        int n = 0;
        for (tdb40::TCustomDimension* x : Dimensionen(s))
            n += x->Wert() == AWert;
        return n;
    };
    EXPECT_EQ(einmal(S(0), 40), 1);
    EXPECT_EQ(einmal(S(0), 32), 1);

    // The planner takes DN 32 for the flange: its tube and its welding-neck flange are those of
    // series 2, at every stage the pressure offers.
    ASSERT_TRUE(Change([&] { S(0)->SVDimension()->SetTypedObject(reihe2); })) << Seen();
    for (double druck : {6.0, 10.6}) {
        SCOPED_TRACE(druck);
        ASSERT_TRUE(Druck(druck)) << Seen();
        EXPECT_FALSE(dialog.All().contains(u"konnte nicht ermittelt werden"_s)) << Seen();
        Tk40Stutzen* flansch = S(0);
        // The links name the size the product reads (compared by size and series).
        const auto istReihe2 = [](tdb40::TCustomDimension* d) {
            auto* r = dynamic_cast<tdb40::TRohrDimension*>(d);
            return r && r->Wert() == 32 && r->Reihe() == tdb40::TRohrDimReihe::rdrReihe2 && r->Durchm() == 38.0;
        };
        EXPECT_TRUE(istReihe2(flansch->SVDimension()->TypedObject()));
        Ik40StuAbschluss* ende = nullptr;
        ASSERT_TRUE(flansch->ValidGetAbschlussSegmentIntf(ende));
        auto* abschluss = dynamic_cast<Tk40FlanschAbschluss*>(ende);
        ASSERT_NE(abschluss, nullptr);
        tdb40::TBauVorschweissFlansch* vf = abschluss->SVVorschweissFlanschLink()->TypedObject();
        ASSERT_NE(vf, nullptr);
        EXPECT_TRUE(istReihe2(vf->DimensionLink()->TypedObject()));
        EXPECT_TRUE(vf->ArtikelNr().endsWith(u"-DN32-R2"_s)) << vf->ArtikelNr().toStdString();
        tdb40::TBauCustomRohr* rohr = abschluss->SVRohrLink()->TypedObject();
        ASSERT_NE(rohr, nullptr);
        EXPECT_DOUBLE_EQ(rohr->Durchm(), 38.0);
    }
}

// EK-200 carries DN 150 on its top, EK-100 DN 50: the smaller definition brings the nozzle's
// dimension down with the question.
TEST_F(K40StutzenRegeln, LoweringTheMaximumAsks)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    auto groesste = [&] { return s->SVDimensionEnum()->TypedItems(s->SVDimensionEnum()->GetCount() - 1)->GetTypedObject(); };
    ASSERT_TRUE(Change([&] { s->SVDimension()->SetTypedObject(groesste()); })) << Seen();
    EXPECT_EQ(s->SVDimWert()->TypedValue(), 150);
    ASSERT_TRUE(Definition(u"EK-100"_s)) << Seen();
    s = S(0);
    EXPECT_EQ(s->SVDimWert()->TypedValue(), 50);
    EXPECT_TRUE(dialog.Has(u"Dimension muss auf "_s + s->SVDimension()->TypedObject()->ShortTitle() + u" verringert werden."_s))
        << Seen();
    EXPECT_DOUBLE_EQ(s->SVDimDurchm()->TypedValue(), s->SVDimension()->TypedObject()->Durchm());
}

// A Typ Q of three chambers: a top nozzle on the lowest chamber passes the two above it and
// stands on the top one; a bottom nozzle stands on its own chamber.
TEST_F(K40StutzenRegeln, TheChamberOfANozzleItsPassThroughAndAMissingChamber)
{
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); })) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVKammerList()->Add(); })) << Seen();
    ASSERT_EQ(p->KammerListVer()->GetCount(), 3);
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
    EXPECT_EQ(oben->SVReduziert()->TypedValue(), false);
    // The connected chamber goes: the nozzle moves to the first one and says so.
    ASSERT_TRUE(Change([&] { p->GetSVKammerList()->Delete(2); })) << Seen();
    EXPECT_EQ(S(0)->SVKammerIndex()->TypedValue(), 0);
    EXPECT_TRUE(dialog.Has(u"Stutzen wird an Kammer \"1\" angebunden."_s)) << Seen();
}

// The reference frame per side and the absolute placement (RotMat × T(RelLoc)) × RefMat, on
// the insulated EK-200: its 200 mm chamber and the insulation's thickness.
TEST_F(K40StutzenRegeln, TheReferenceFramesAndTheAbsolutePlacement)
{
    TK40VerIsolierung* iso = p->VerIsolierung();
    ASSERT_GT(iso->SVIsolierungTypEnum()->GetCount(), 1);
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(iso->SVIsolierungTypEnum()->GetTypedValue(1)); })) << Seen();
    const double breite = p->GetSVKammerBreite()->TypedValue();
    const double dicke = p->GetSVIsolierDicke()->TypedValue();
    EXPECT_DOUBLE_EQ(breite, 200);
    ASSERT_GT(dicke, 0);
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
    // RelY 50 on top: half the width + insulation + 50 in front, - 50 behind.
    ASSERT_TRUE(Change([&] {
        oben->SVRelY()->SetTypedValue(50);
        oben->SVRotC()->SetTypedValue(90);
    })) << Seen();
    EXPECT_DOUBLE_EQ(oben->SVAbstIsoVorne()->TypedValue(), breite / 2 + dicke + 50);
    EXPECT_DOUBLE_EQ(oben->SVAbstIsoHinten()->TypedValue(), breite / 2 + dicke - 50);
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
    modul.Delete(0);
    p = RealVerteiler(modul, TVerteilerTyp::vtRundrohr, u"RR-168"_s);
    ASSERT_NE(p, nullptr) << Seen();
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

/// The demo database entered once more for KOV40, as that program loads it, for the suite.
class K40StutzenRegelnKOV : public KOV40Suite<K40StutzenRegeln> {
protected:
    void SetUp() override
    {
        modul.SetApplTyp(tdb40::TApplicationTyp::atKOV40);
        modul.SetTDB(s_kov);
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        // The double chamber: its execution with tie rods is tested at up to 25 bar.
        p = RealVerteiler(modul, TVerteilerTyp::vtDoppelkammer);
        ASSERT_NE(p, nullptr) << Seen();
    }

};

// Under KOV40 the definitions allow any operating pressure their executions are tested for (the
// distributor offers its definitions above 16 bar there), and the flanges go up to PN 40.
TEST_F(K40StutzenRegelnKOV, TheStagesGoUpToPN40)
{
    ASSERT_EQ(p->GetTDBRoot(), s_kov->Root());
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    const struct {
        double druck;
        QStringList stufen;
    } faelle[] = {
        {16.4, {u"PN 16"_s, u"PN 25"_s, u"PN 40"_s}},
        {16.6, {u"PN 25"_s, u"PN 40"_s}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.druck);
        ASSERT_TRUE(Druck(f.druck)) << Seen();
        EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), f.druck);
        EXPECT_EQ(DefName(), u"DK-2"_s);
        EXPECT_EQ(Namen(s->SVNenndruckEnum()), f.stufen);
        EXPECT_EQ(s->SVNenndruck()->TypedValue(), s->SVNenndruckEnum()->GetTypedValue(0));
    }
}

/// The nozzle's two rules no distributor of the program reaches, on the stand-in RegelVerteiler.
class K40StutzenRegelnGrenzen : public DemoTDBFixture, public kp7test::ModelChanges {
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

    RecordingMessageDialog dialog;
    TestModul modul;
    RegelVerteiler* p = nullptr;
};

// Under atKP7 an operating pressure above PN 16 is the strict error naming PN16, and nothing of
// the change stays.
TEST_F(K40StutzenRegelnGrenzen, UnderKP7AnOperatingPressureAbovePN16IsTheStrictError)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn06);
    p->Druck = 16.6;
    EXPECT_FALSE(Neuberechnen(s));
    EXPECT_TRUE(dialog.Has(u"Der Betriebsdruck von 17 bar übersteigt den maximal möglichen Nenndruck von PN16"_s)) << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 6);
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn06);
}

// The minimum raised above the dimension moves it up without a question.
TEST_F(K40StutzenRegelnGrenzen, RaisingTheMinimumIsSilent)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch);
    ASSERT_LT(s->SVDimWert()->TypedValue(), 80);
    p->Min = 80;
    ASSERT_TRUE(Neuberechnen(s)) << Seen();
    EXPECT_GE(s->SVDimWert()->TypedValue(), 80);
    EXPECT_FALSE(dialog.Has(u"verringert"_s)) << Seen();
    EXPECT_FALSE(dialog.Has(u"erhöht"_s)) << Seen();
}

} // namespace
} // namespace k40::test

namespace kp7test {
void RegisterStutzenRegelTestTypes() { RegisterSamplePhase<k40::test::RegelVerteiler>(u"K40StutzenRegelTest"); }
} // namespace kp7test
