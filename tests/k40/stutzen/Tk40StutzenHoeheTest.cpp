// A nozzle with its real segments on a distributor of the demo database: heights, spindle
// heights and the valve segment.

#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "k40/K40Fixtures.h"
#include "k40/KOV40DemoTDB.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/calculate/Tk40CalcArmatur.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/spindelhoehe/Tk40SpindelHoehe.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLSVString.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLSVAction.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "nlib/util/Format.h"
#include "nlib/math/TNLMatrix3D.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40Position3D.h"

#include <QBuffer>
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "ModelChange.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;

namespace k40::test {

/// The distributor as the planning program makes it: the model leaves the valve segment of
/// its nozzles to the application, whose distributor chooses the simple one.
class VentilVerteiler : public Tk40Verteiler {
    NL_OBJECT(VentilVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return &nlib::TypeOf<Tk40SimpleArmaturSegment>(); }
};

NL_REGISTER_CLASS(VentilVerteiler, "K40StutzenHoeheTest") {}

namespace {

using nlib::TNLSide;
using nlib::TNLSight;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using tdb40::TNenndruckTyp;
using tdb40::TSchaltrichtung;
using tdb40::TStutzenTyp;

/// The errors and questions of the last update with whether each was hidden (the product's
/// notes on its throughput are left out).
struct HiddenDialog {
    QStringList Seen;
    void Show(nlib::TNLMessageList* AList, bool& ATakeOver)
    {
        Seen.clear();
        ATakeOver = true;
        for (int32_t i = 0; i < AList->GetCount(); ++i) {
            const nlib::TNLMessage* m = AList->GetListItem(i);
            if (m->State() == nlib::TNLMessageState::msInfo || m->State() == nlib::TNLMessageState::msWarning)
                continue;
            Seen << (m->Hidden() ? u"hidden|"_s : u"shown|"_s) + m->Message();
            if (m->State() == nlib::TNLMessageState::msStrictError)
                ATakeOver = false;
        }
    }
};

/// The nozzles of the program's single-chamber distributor (EK-200 for the demo's heating
/// throughput) as a planner adds them to its section's extra list: the distributor carries
/// valves, its insulation and spindle heights are its own.
class K40StutzenHoehe : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        Plane();
    }
    /// The distributor on the module as it is set up.
    void Plane()
    {
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &HiddenDialog::Show);
        p = modul.AddChild<VentilVerteiler>();
        ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtEinkammer); })) << Seen();
        ASSERT_TRUE(p->GetSVArmaturEnabled()->TypedValue());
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
    Tk40Stutzen* S(int32_t AIndex) const { return Abschnitt()->GetExtraList()->GetListItem(AIndex); }
    /// A new nozzle of the side, type and tube or thread size (by its nominal value).
    Tk40Stutzen* Neu(TNLSide seite, TStutzenTyp typ, int32_t dn)
    {
        Tk40Stutzen* s = AddExtraStutzen(modul, Abschnitt(), seite, typ);
        if (!s)
            return nullptr;
        const int32_t index = Abschnitt()->GetExtraList()->GetCount() - 1;
        EXPECT_TRUE(Change([&] { s->SVDimension()->SetTypedObject(Dim(typ, dn)); })) << Seen();
        s = S(index);
        EXPECT_NE(s->SVDimension()->TypedObject(), nullptr);
        return s;
    }
    /// The spindle height the planner chooses on both sides, typed into the choice as a
    /// height; 0 chooses none.
    bool SpindelZiel(double AHoehe)
    {
        return Change([&] {
            for (Ik40SpindelHoehe* seite : {p->GetPrimarySpindelHoeheIntf(), p->GetSecondarySpindelHoeheIntf()})
                static_cast<Tk40SpindelHoehe*>(seite)->SVHoeheItem()->SetTypedValue(nlib::Format(u"%.6f", {AHoehe}));
        });
    }
    /// The size of the nominal value in the distributor's database.
    tdb40::TCustomDimension* Dim(TStutzenTyp typ, int32_t wert) const
    {
        tdb40::TDimensionGrp* grp = p->GetTDBRoot()->BasicGrp()->DimensionGrp();
        const nlib::TNLCustomNode* list = typ == TStutzenTyp::stGewinde || typ == TStutzenTyp::stMuffe
            ? static_cast<const nlib::TNLCustomNode*>(grp->GewindeDimensionList())
            : grp->RohrDimensionList();
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* d = dynamic_cast<tdb40::TCustomDimension*>(list->GetItem(i)); d && d->Wert() == wert)
                return d;
        return nullptr;
    }
    static Tk40SimpleArmaturSegment* Armatur(Tk40Stutzen* s) { return dynamic_cast<Tk40SimpleArmaturSegment*>(s->ArmaturSegment()); }
    /// Chooses the first standard the nozzle offers.
    bool ErsteNorm(Tk40Stutzen* s)
    {
        Tk40SimpleArmaturSegment* a = Armatur(s);
        if (!a || a->SVArmaturNormEnum()->GetCount() == 0)
            return false;
        return Change([&] { a->SVArmaturNorm()->SetTypedObject(a->SVArmaturNormEnum()->TypedItems(0)->GetTypedObject()); });
    }

    HiddenDialog dialog;
    TestModul modul;
    VentilVerteiler* p = nullptr;
};

static double Zugabe(double (tdb40::TTDB40StutzenParamGrp::*AParam)() const)
{
    return (DemoTDBFixture::TDB()->Root()->ParamGrp()->StutzenParamGrp()->*AParam)();
}

TEST_F(K40StutzenHoehe, AFlangeWithoutValveTakesItsMinimumAndAUserHeightBelowItIsRaisedSilently)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    EXPECT_FALSE(s->SVArmaturExists()->TypedValue());
    EXPECT_DOUBLE_EQ(s->SVHoeheOffset()->TypedValue(), 0);
    // The welding-neck flange's height plus the flange allowance.
    const double flansch = s->AbschlussSegment()->SVMinLaenge()->TypedValue();
    EXPECT_GT(flansch, 0);
    EXPECT_DOUBLE_EQ(s->SVAbsMinHoehe()->TypedValue(), flansch);
    EXPECT_DOUBLE_EQ(s->SVMinHoeheStu()->TypedValue(), flansch + Zugabe(&tdb40::TTDB40StutzenParamGrp::FlanschMindesthoehenzugabe));
    EXPECT_DOUBLE_EQ(s->SVMinHoehe()->TypedValue(), s->SVMinHoeheStu()->TypedValue());
    EXPECT_TRUE(s->SVSollHoehe()->AutoMode());
    EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(), s->SVMinHoehe()->TypedValue());
    // The end piece reaches the target: the actual height is the target.
    EXPECT_NEAR(s->SVIstHoehe()->TypedValue(), s->SVSollHoehe()->TypedValue(), 1e-9);
    EXPECT_DOUBLE_EQ(s->SVStutzenLaenge()->TypedValue(), s->SVIstHoehe()->TypedValue() + s->SVHoeheOffset()->TypedValue());
    // The catalogue's flanged-nozzle lengths, once each, in the German format.
    ASSERT_GT(s->SVDefaultStutzenHoeheEnum()->GetCount(), 1);
    for (int32_t i = 1; i < s->SVDefaultStutzenHoeheEnum()->GetCount(); ++i)
        EXPECT_LT(s->SVDefaultStutzenHoeheEnum()->GetTypedValue(i - 1), s->SVDefaultStutzenHoeheEnum()->GetTypedValue(i));
    const double erste = s->SVDefaultStutzenHoeheEnum()->GetTypedValue(0);
    EXPECT_EQ(s->SVDefaultStutzenHoeheEnum()->GetItem(0)->Name(), nlib::Format(u"%.1f", {erste}));
    EXPECT_TRUE(s->SVDefaultStutzenHoeheEnum()->GetItem(0)->Name().contains(u','));

    // A user height below the absolute minimum is raised to it, without a message.
    ASSERT_TRUE(Change([&] { s->SVSollHoehe()->SetTypedValue(10); })) << Seen();
    EXPECT_TRUE(dialog.Seen.isEmpty()) << Seen();
    EXPECT_FALSE(s->SVSollHoehe()->AutoMode());
    EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(), flansch - s->SVHoeheOffset()->TypedValue());
    // Above it the user's height stands and the end piece follows.
    ASSERT_TRUE(Change([&] { s->SVSollHoehe()->SetTypedValue(250); })) << Seen();
    EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(), 250);
    EXPECT_NEAR(s->SVIstHoehe()->TypedValue(), 250, 1e-9);
    EXPECT_EQ(s->GetIstHoeheText(), u"250"_s);
}

TEST_F(K40StutzenHoehe, InsulationRaisesTheMinimumASocketUnderInsulationTakesItsThickness)
{
    // The thickest insulation the distributor offers, as the planner chooses it.
    TK40VerIsolierung* iso = p->VerIsolierung();
    ASSERT_GT(iso->SVIsolierungTypEnum()->GetCount(), 1);
    const tdb40::TIsolierungTyp typ = iso->SVIsolierungTypEnum()->GetTypedValue(iso->SVIsolierungTypEnum()->GetCount() - 1);
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(typ); })) << Seen();
    const double dicke = p->GetSVIsolierDicke()->TypedValue();
    ASSERT_GT(dicke, 0);
    Tk40Stutzen* muffe = Neu(TNLSide::Above, TStutzenTyp::stMuffe, 40);
    EXPECT_DOUBLE_EQ(muffe->SVMinHoeheStu()->TypedValue(), dicke);
    Tk40Stutzen* flansch = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    EXPECT_DOUBLE_EQ(flansch->SVMinHoeheStu()->TypedValue(),
                     Zugabe(&tdb40::TTDB40StutzenParamGrp::FlanschMindesthoehenzugabe) + dicke
                         + flansch->AbschlussSegment()->SVMinLaenge()->TypedValue());
}

TEST_F(K40StutzenHoehe, AFrontFlangeNeverOffersAValveAChosenStandardIs301AndCleared)
{
    Tk40Stutzen* oben = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_NE(Armatur(oben), nullptr);
    ASSERT_GT(Armatur(oben)->SVArmaturNormEnum()->GetCount(), 0);
    tdb40::TTDB40StdArmaturNorm* norm = Armatur(oben)->SVArmaturNormEnum()->TypedItems(0)->GetTypedObject();
    Tk40Stutzen* vorne = Neu(TNLSide::Front, TStutzenTyp::stFlansch, 50);
    Tk40SimpleArmaturSegment* a = Armatur(vorne);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->SVEnabled()->TypedValue());
    EXPECT_EQ(a->SVArmaturNormEnum()->GetCount(), 0);
    EXPECT_FALSE(vorne->GetCellEnabled(tdb40::Tk40StutzenColumnTyp::Spindelhoehe));
    const QString text = u"Armatur ist hier nicht möglich (%1)."_s.arg(norm->GetName());
    ASSERT_TRUE(Change([&] { a->SVArmaturNorm()->SetTypedObject(norm); })) << Seen();
    EXPECT_EQ(dialog.Seen, QStringList{u"shown|"_s + text});
    EXPECT_EQ(a->SVArmaturNorm()->TypedObject(), nullptr);
    EXPECT_FALSE(a->SVExists()->TypedValue());
    EXPECT_EQ(a->SVArmaturState()->TypedValue(), tdb40::TArmaturState::None);
    EXPECT_FALSE(vorne->SVArmaturExists()->TypedValue());
    // The same change again: the code was reported at the last update, the message is hidden.
    ASSERT_TRUE(Change([&] { a->SVArmaturNorm()->SetTypedObject(norm); })) << Seen();
    EXPECT_EQ(dialog.Seen, QStringList{u"hidden|"_s + text});
}

TEST_F(K40StutzenHoehe, AStandardValveGivesItsSizesTextsAndHalfItsHeightAsSpindleHeight)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(s)) << Seen();
    Tk40SimpleArmaturSegment* a = Armatur(s);
    auto* calc = dynamic_cast<Tk40CalcStandardArmatur*>(a->SVCalcArmatur()->Action());
    ASSERT_NE(calc, nullptr);
    ASSERT_NE(calc->Armatur(), nullptr);
    EXPECT_TRUE(a->SVExists()->TypedValue());
    EXPECT_EQ(a->SVArmaturState()->TypedValue(), tdb40::TArmaturState::Simple);
    EXPECT_TRUE(s->SVArmaturExists()->TypedValue());
    EXPECT_DOUBLE_EQ(a->SVArmaturHoehe()->TypedValue(), calc->Armatur()->Hoehe());
    EXPECT_DOUBLE_EQ(a->SVArmaturBreite()->TypedValue(), calc->Armatur()->Breite());
    EXPECT_DOUBLE_EQ(a->SVIstLaenge()->TypedValue(), a->SVArmaturHoehe()->TypedValue());
    EXPECT_DOUBLE_EQ(a->SVSpindelhoehe()->TypedValue(), a->SVArmaturHoehe()->TypedValue() / 2);
    EXPECT_DOUBLE_EQ(s->SVArmaturSpindelHoehe()->TypedValue(), a->SVSpindelhoehe()->TypedValue());
    EXPECT_DOUBLE_EQ(s->SVIstSpindelHoehe()->TypedValue(), s->SVIstHoehe()->TypedValue() + a->SVSpindelhoehe()->TypedValue());
    EXPECT_DOUBLE_EQ(s->SVMinSpindelHoehe()->TypedValue(), s->SVMinHoehe()->TypedValue() + a->SVSpindelhoehe()->TypedValue());
    EXPECT_NE(a->SVEN_558_1()->TypedValue(), tdb40::TEN_558_1::None);
    EXPECT_GT(s->SVNormSpindelHoehe()->TypedValue(), 0);
    // The texts and cells of the nozzle show the valve.
    const QString name = a->SVArmaturNormEnum()->TypedItems(0)->Name();
    EXPECT_EQ(s->GetArmaturText(), name);
    EXPECT_EQ(s->GetDocCellText(tdb40::Tk40DocStuColTyp::Armatur), name);
    EXPECT_EQ(s->GetCellEnumSuperValue(tdb40::Tk40StutzenColumnTyp::Armatur), a->SVArmaturNormEnum());
    EXPECT_TRUE(s->GetCellEnabled(tdb40::Tk40StutzenColumnTyp::Armatur));
    EXPECT_TRUE(s->GetCellEnabled(tdb40::Tk40StutzenColumnTyp::Spindelhoehe));
    EXPECT_EQ(s->GetSpindelHoheText(), nlib::Format(u"%.0f", {s->SVIstSpindelHoehe()->TypedValue()}));
    // Turned, the simple segment still takes half the height.
    ASSERT_TRUE(Change([&] { a->SVGedreht()->SetTypedValue(true); })) << Seen();
    EXPECT_DOUBLE_EQ(a->SVSpindelhoehe()->TypedValue(), a->SVArmaturHoehe()->TypedValue() / 2);
    // An unknown name clears the choice, a known one chooses it.
    ASSERT_TRUE(Change([&] { s->SetArmaturText(u"keine solche Norm"_s); })) << Seen();
    EXPECT_EQ(a->SVArmaturNorm()->TypedObject(), nullptr);
    EXPECT_FALSE(s->SVArmaturExists()->TypedValue());
    EXPECT_EQ(s->GetSpindelHoheText(), QString());
    ASSERT_TRUE(Change([&] { s->SetArmaturText(name); })) << Seen();
    EXPECT_TRUE(s->SVArmaturExists()->TypedValue());
    s->SetArmaturBeschr(u"Absperrklappe"_s);
    EXPECT_EQ(s->GetCellText(tdb40::Tk40StutzenColumnTyp::ArmaturBeschr), u"Absperrklappe"_s);
}

TEST_F(K40StutzenHoehe, TheOperatingElementProjectsBySwitchingDirection)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(s)) << Seen();
    Tk40SimpleArmaturSegment* a = Armatur(s);
    const double l = static_cast<Tk40CalcArmatur*>(a->SVCalcArmatur()->Action())->BedienElemLaenge();
    ASSERT_GT(l, 0);
    const struct {
        TSchaltrichtung richtung;
        double links, rechts, unten;
    } faelle[] = {
        {TSchaltrichtung::UntenRechts, 0, l, l},
        {TSchaltrichtung::RechtsOben, 0, l, 0},
        {TSchaltrichtung::ObenLinks, l, 0, 0},
        {TSchaltrichtung::LinksUnten, l, 0, l},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.richtung));
        ASSERT_TRUE(Change([&] { a->SVSchaltRichtung()->SetTypedValue(f.richtung); })) << Seen();
        EXPECT_DOUBLE_EQ(a->SVBedienElemLinks()->TypedValue(), f.links);
        EXPECT_DOUBLE_EQ(a->SVBedienElemRechts()->TypedValue(), f.rechts);
        EXPECT_DOUBLE_EQ(a->SVBedienElemUnten()->TypedValue(), f.unten);
    }
    // A lever pointing up adds no operating-element minimum.
    EXPECT_DOUBLE_EQ(s->SVMinHoeheArm()->TypedValue(), 0);
    ASSERT_TRUE(Change([&] { a->SVSchaltRichtung()->SetTypedValue(TSchaltrichtung::RechtsOben); })) << Seen();
    EXPECT_DOUBLE_EQ(s->SVMinHoeheArm()->TypedValue(), 0);
    // The user's direction stays when the section's default changes.
    EXPECT_FALSE(a->SVSchaltRichtung()->AutoMode());
}

TEST_F(K40StutzenHoehe, TheValveStartsTheScrewInDepthBackAndIsTurnedOnTheRightEndFace)
{
    Tk40Stutzen* g = Neu(TNLSide::Above, TStutzenTyp::stGewinde, 40);
    const double tiefe = g->SVEinschraubtiefe()->TypedValue();
    ASSERT_GT(tiefe, 0);
    ASSERT_NE(Armatur(g), nullptr);
    const nlib::TNLPoint3D ende = g->AbschlussSegment()->SVPositionB()->TypedValue().Basis;
    const nlib::TNLPoint3D start = Armatur(g)->SVPositionA()->TypedValue().Basis;
    EXPECT_NEAR(start.Distance(ende), tiefe, 1e-9);
    EXPECT_NEAR(ende.Z - start.Z, tiefe, 1e-9);

    Tk40Stutzen* r = Neu(TNLSide::Right, TStutzenTyp::stFlansch, 50);
    ASSERT_NE(Armatur(r), nullptr);
    const nlib::TNLMatrix3D b = r->AbschlussSegment()->SVMatrixB()->TypedValue();
    const nlib::TNLMatrix3D erwartet = nlib::TNLMatrix3D::CreateRotationZ(std::numbers::pi) * b;
    const nlib::TNLMatrix3D a = Armatur(r)->SVMatrixA()->TypedValue();
    for (const nlib::TNLPoint3D& q : {nlib::TNLPoint3D(0, 0, 0), nlib::TNLPoint3D(1, 0, 0), nlib::TNLPoint3D(0, 1, 0), nlib::TNLPoint3D(0, 0, 1)})
        EXPECT_NEAR((q * a).Distance(q * erwartet), 0, 1e-9);
    // The turn acts in the valve's own frame: its local x points against the end piece's.
    EXPECT_NEAR((nlib::TNLPoint3D(1, 0, 0) * a).Distance(nlib::TNLPoint3D(-1, 0, 0) * b), 0, 1e-9);
}

// Without a fixed spacing the nozzle's spindle height is the one the planner chose for its
// side; none chosen, its minimum. The target height follows.
TEST_F(K40StutzenHoehe, WithoutAFixedSpacingTheSpindleTargetIsTheChosenHeight)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(s)) << Seen();
    ASSERT_FALSE(p->GetSVIsFixAbstand()->TypedValue());
    const double h0 = s->SVDefaultSpindelHoeheEnum()->GetTypedValue(0);
    EXPECT_DOUBLE_EQ(h0, s->SVDefaultStutzenHoeheEnum()->GetTypedValue(0) + Armatur(s)->SVSpindelhoehe()->TypedValue());
    for (const auto& [ziel, soll] : {std::pair{h0 + 3.5, h0 + 3.5}, std::pair{0.0, -1.0}}) {
        SCOPED_TRACE(ziel);
        ASSERT_TRUE(SpindelZiel(ziel)) << Seen();
        s = S(0);
        EXPECT_TRUE(s->SVSollSpindelHoehe()->AutoMode());
        EXPECT_DOUBLE_EQ(s->SVSollSpindelHoehe()->TypedValue(), soll < 0 ? s->SVMinSpindelHoehe()->TypedValue() : soll);
        EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(),
                         std::max(s->SVSollSpindelHoehe()->TypedValue() - s->SVArmaturSpindelHoehe()->TypedValue(), 0.0));
    }
}

// A distributor of fixed spacing (the demo's LUNOX double chamber LX-1, its top row of DN 40
// flanges): the nozzle takes the offered spindle height nearest the chosen one, the first of
// two as near.
TEST_F(K40StutzenHoehe, SpindleTargetsTakeTheNearestOfferedHeightTheFirstOfEquals)
{
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(tdb40::TVerwendung::veLunox); })) << Seen();
    ASSERT_TRUE(p->GetSVIsFixAbstand()->TypedValue());
    const auto reihe = [&] { return dynamic_cast<Tk40VerAbschnitt*>(Abschnitt())->GetPrimaryList(); };
    ASSERT_GT(reihe()->GetCount(), 1);
    ASSERT_TRUE(ErsteNorm(reihe()->GetListItem(0))) << Seen();
    Tk40Stutzen* s = reihe()->GetListItem(0);
    nlib::TNLSVDoubleEnum* angebot = s->SVDefaultSpindelHoeheEnum();
    ASSERT_GE(angebot->GetCount(), 2);
    const double h0 = angebot->GetTypedValue(0), h1 = angebot->GetTypedValue(1);
    EXPECT_DOUBLE_EQ(h0, s->SVDefaultStutzenHoeheEnum()->GetTypedValue(0) + Armatur(s)->SVSpindelhoehe()->TypedValue());
    const struct {
        double ziel, soll;
    } faelle[] = {
        {h0 + (h1 - h0) * 0.3, h0},
        {(h0 + h1) / 2, h0},
        {h0 + (h1 - h0) * 0.7, h1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        ASSERT_TRUE(SpindelZiel(f.ziel)) << Seen();
        s = reihe()->GetListItem(0);
        EXPECT_TRUE(s->SVSollSpindelHoehe()->AutoMode());
        EXPECT_DOUBLE_EQ(s->SVSollSpindelHoehe()->TypedValue(), f.soll);
        EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(),
                         std::max(s->SVSollSpindelHoehe()->TypedValue() - s->SVArmaturSpindelHoehe()->TypedValue(), 0.0));
    }
}

TEST_F(K40StutzenHoehe, TheTargetHeightAndTheTargetSpindleHeightSteerEachOther)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(s)) << Seen();
    const double sp = s->SVArmaturSpindelHoehe()->TypedValue();
    ASSERT_TRUE(Change([&] { s->SVSollSpindelHoehe()->SetTypedValue(500); })) << Seen();
    EXPECT_FALSE(s->SVSollSpindelHoehe()->AutoMode());
    EXPECT_TRUE(s->SVSollHoehe()->AutoMode());
    EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(), 500 - sp);
    ASSERT_TRUE(Change([&] { s->SVSollHoehe()->SetTypedValue(300); })) << Seen();
    EXPECT_FALSE(s->SVSollHoehe()->AutoMode());
    EXPECT_TRUE(s->SVSollSpindelHoehe()->AutoMode());
    EXPECT_DOUBLE_EQ(s->SVSollSpindelHoehe()->TypedValue(), 300 + sp);
    // And back: the spindle height by hand again leads.
    ASSERT_TRUE(Change([&] { s->SVSollSpindelHoehe()->SetTypedValue(450); })) << Seen();
    EXPECT_TRUE(s->SVSollHoehe()->AutoMode());
    EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(), 450 - sp);
    // A negative spindle target by hand becomes 0.
    ASSERT_TRUE(Change([&] { s->SVSollSpindelHoehe()->SetTypedValue(-5); })) << Seen();
    EXPECT_DOUBLE_EQ(s->SVSollSpindelHoehe()->TypedValue(), 0);
}

/// The checking mode on for one test (each incremental update is followed by the full passes,
/// and a value that differs refuses the change naming it), then as it was.
struct CheckingMode {
    nlib::TNLSuperValueHandler& Handler = nlib::SuperValueHandler();
    const bool Incremental = Handler.Incremental();
    const bool Check = Handler.CheckIncremental();
    CheckingMode() { Handler.SetCheckIncremental(true); }
    ~CheckingMode()
    {
        Handler.SetCheckIncremental(Check);
        Handler.SetIncremental(Incremental);
    }
};

// Under the checking mode the lowest spindle height of each side follows what moves its
// nozzles' lowest spindle heights (nozzles added, the insulation, a nozzle deleted): the
// side's values are validated again when a nozzle they read changes.
TEST_F(K40StutzenHoehe, TheSidesLowestSpindleHeightFollowsItsNozzlesChangeByChange)
{
    CheckingMode pruefen;
    Tk40SpindelHoehe* seiten[] = {static_cast<Tk40SpindelHoehe*>(p->GetPrimarySpindelHoeheIntf()),
                                  static_cast<Tk40SpindelHoehe*>(p->GetSecondarySpindelHoeheIntf())};
    // Nozzles on top without bend count for both sides.
    const auto pruefe = [&](const char* AWann) {
        SCOPED_TRACE(AWann);
        EXPECT_TRUE(pruefen.Handler.CheckFindings().empty()) << pruefen.Handler.CheckFindings().front().toStdString();
        double max = 0;
        for (int32_t i = 0; i < Abschnitt()->GetExtraList()->GetCount(); ++i)
            max = std::max(max, S(i)->SVMinSpindelHoehe()->TypedValue());
        for (Tk40SpindelHoehe* seite : seiten)
            EXPECT_DOUBLE_EQ(seite->GetSVMinHoehe()->TypedValue(), max) << seite->GetName().toStdString();
        return max;
    };
    ASSERT_NE(Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50), nullptr);
    const double eine = pruefe("one flange");
    ASSERT_GT(eine, 0);
    ASSERT_NE(Neu(TNLSide::Above, TStutzenTyp::stFlansch, 100), nullptr);
    const double zwei = pruefe("a larger flange added");
    EXPECT_GT(zwei, eine);

    TK40VerIsolierung* iso = p->VerIsolierung();
    ASSERT_GT(iso->SVIsolierungTypEnum()->GetCount(), 1);
    const tdb40::TIsolierungTyp typ = iso->SVIsolierungTypEnum()->GetTypedValue(iso->SVIsolierungTypEnum()->GetCount() - 1);
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(typ); })) << Seen();
    const double isoliert = pruefe("the thickest insulation");
    EXPECT_DOUBLE_EQ(isoliert, zwei + p->GetSVIsolierDicke()->TypedValue());

    ASSERT_TRUE(Change([&] { Abschnitt()->GetSVExtraList()->Delete(1); })) << Seen();
    ASSERT_EQ(Abschnitt()->GetExtraList()->GetCount(), 1);
    EXPECT_LT(pruefe("the larger flange deleted"), isoliert);
}

// The totals list each valve name once, without regard to case, and leave valve segments
// without a chosen valve out: no bare ", " in the tender texts.
TEST_F(K40StutzenHoehe, TheTotalsNameTheChosenValvesOnly)
{
    Tk40Stutzen* mit = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(mit)) << Seen();
    Tk40Stutzen* ohne = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_NE(Armatur(ohne), nullptr);
    Tk40Stutzen* auchMit = Neu(TNLSide::Under, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(auchMit)) << Seen();
    // Each change makes the list's nozzles anew.
    mit = S(0);
    ohne = S(1);
    auchMit = S(2);
    ASSERT_EQ(ohne->GetArmaturText(), QString());
    Tk40StutzenSummen summen;
    summen.Clear();
    for (Tk40Stutzen* s : {mit, ohne, auchMit})
        ASSERT_TRUE(summen.ValidAddStutzenData(s));
    EXPECT_EQ(summen.GetFlanschArmaturenText(), mit->GetArmaturText());
    EXPECT_EQ(summen.GetGewindeArmaturenText(), QString());
    ASSERT_EQ(summen.GetStutzenDataCount(TStutzenTyp::stFlansch), 1);
    EXPECT_EQ(summen.GetStutzenData(TStutzenTyp::stFlansch, 0).Count, 3);
}

/// A drawing of one nozzle in a sight, into groups of its own.
struct Zeichen2D {
    explicit Zeichen2D(nlib::TNLSight ASight, std::initializer_list<tdb40::Tk40GraphicPart> AParts = {})
    {
        data.Clear();
        data.Sight = ASight;
        for (tdb40::Tk40GraphicPart part : AParts)
            data.Parts.Include(part);
        data.Stutzen = &stutzen;
        data.Armatur = &armatur;
        data.Measure = &measure;
    }
    /// The groups of the tree (the root too), depth first.
    static void Gruppen(nlib::TNLGraphicGroup* AGroup, std::vector<nlib::TNLGraphicGroup*>& AInto)
    {
        AInto.push_back(AGroup);
        for (int32_t i = 0; i < AGroup->Count(); ++i)
            if (auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(AGroup->GetGraphic(i)))
                Gruppen(g, AInto);
    }
    template<class T>
    static std::vector<T*> Alle(nlib::TNLGraphicGroup* AGroup)
    {
        std::vector<nlib::TNLGraphicGroup*> gruppen;
        Gruppen(AGroup, gruppen);
        std::vector<T*> r;
        for (nlib::TNLGraphicGroup* g : gruppen)
            for (int32_t i = 0; i < g->Count(); ++i)
                if (auto* t = dynamic_cast<T*>(g->GetGraphic(i)))
                    r.push_back(t);
        return r;
    }
    nlib::TNLGraphicGroup stutzen;
    nlib::TNLGraphicGroup armatur;
    nlib::TNLGraphicGroup measure;
    tdb40::Tk40GraphicData2D data;
};

// A top nozzle seen from below is drawn a second time into its own group with pen 5 and
// brush 1; seen from above it is not.
TEST_F(K40StutzenHoehe, OnlyANozzleFacingAwayGetsItsHiddenLineCopy)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    const struct {
        TNLSight sight;
        bool kopie;
    } faelle[] = {{TNLSight::Under, true}, {TNLSight::Above, false}, {TNLSight::Front, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.sight));
        Zeichen2D bild(f.sight, {tdb40::Tk40GraphicPart::HiddenLines});
        s->MakeGraphic2D(bild.data);
        const int32_t segmente = bild.stutzen.Count() - (f.kopie ? 1 : 0);
        ASSERT_GT(segmente, 0);
        ASSERT_EQ(bild.stutzen.Count(), segmente + (f.kopie ? 1 : 0));
        if (!f.kopie)
            continue;
        auto* kopie = dynamic_cast<nlib::TNLGraphicGroup*>(bild.stutzen.GetGraphic(bild.stutzen.Count() - 1));
        ASSERT_NE(kopie, nullptr);
        std::vector<nlib::TNLGraphicGroup*> gruppen;
        Zeichen2D::Gruppen(kopie, gruppen);
        ASSERT_GT(gruppen.size(), 1u);
        // Every group nested in the copy.
        gruppen.erase(gruppen.begin());
        for (nlib::TNLGraphicGroup* g : gruppen) {
            EXPECT_EQ(g->PenID(), 5);
            EXPECT_EQ(g->BrushID(), 1);
        }
    }
}

// The dimension text turns with the outlet: up and down upright, sideways turned by 90°.
TEST_F(K40StutzenHoehe, TheDimensionLabelFollowsTheOutletTheNumberIsLabelled)
{
    const struct {
        TNLSide seite;
        nlib::TNLAlign align;
        double winkel;
    } faelle[] = {
        {TNLSide::Above, nlib::TNLAlign::aCenterBottom, 0},
        {TNLSide::Under, nlib::TNLAlign::aCenterTop, 0},
        {TNLSide::Right, nlib::TNLAlign::aCenterTop, 90},
        {TNLSide::Left, nlib::TNLAlign::aCenterBottom, 90},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.seite));
        Tk40Stutzen* s = Neu(f.seite, TStutzenTyp::stFlansch, 50);
        Zeichen2D bild(TNLSight::Front, {tdb40::Tk40GraphicPart::StuDim, tdb40::Tk40GraphicPart::StuNr});
        s->MakeGraphic2D(bild.data);
        const auto texte = Zeichen2D::Alle<nlib::TNLTextGraphic>(&bild.measure);
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0]->Text(), u"DN50"_s);
        EXPECT_EQ(texte[0]->Align(), f.align);
        EXPECT_DOUBLE_EQ(texte[0]->AngleDeg(), f.winkel);
        EXPECT_EQ(Zeichen2D::Alle<nlib::TNLLabel>(&bild.measure).size(), s->SVStutzenNr()->TypedValue() > 0 ? 1u : 0u);
    }
    // Without the switch no label.
    Zeichen2D bild(TNLSight::Front, {tdb40::Tk40GraphicPart::StuDim});
    S(0)->MakeGraphic2D(bild.data);
    EXPECT_TRUE(Zeichen2D::Alle<nlib::TNLLabel>(&bild.measure).empty());
}

// The dimension text by the outlet's direction: up and down upright, right and left turned by
// 90; a direction of (almost) nothing counts as up.
TEST_F(K40StutzenHoehe, TheDimensionTextTurnsByTheOutletsAngle)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    const double w350 = 350 * std::numbers::pi / 180;
    const struct {
        double x, y;
        nlib::TNLAlign align;
        double winkel;
    } faelle[] = {
        {0, 1, nlib::TNLAlign::aCenterBottom, 0},
        {0, -1, nlib::TNLAlign::aCenterTop, 0},
        {1, 0, nlib::TNLAlign::aCenterTop, 90},
        {std::cos(w350), std::sin(w350), nlib::TNLAlign::aCenterTop, 90},
        {-1, 0, nlib::TNLAlign::aCenterBottom, 90},
        {std::cos(std::numbers::pi / 4), std::sin(std::numbers::pi / 4), nlib::TNLAlign::aCenterBottom, 0},
        {1e-7, -1e-7, nlib::TNLAlign::aCenterBottom, 0},
        {1e-13, -1, nlib::TNLAlign::aCenterTop, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.y);
        nlib::TNLGraphicGroup gruppe;
        s->doMakeGraphic2DStuDim(&gruppe, nlib::TNLPoint2d(10, 20), nlib::TNLPoint2d(f.x, f.y));
        const auto texte = Zeichen2D::Alle<nlib::TNLTextGraphic>(&gruppe);
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0]->Text(), s->ShortDimensionText());
        EXPECT_DOUBLE_EQ(texte[0]->Point().X, 10);
        EXPECT_DOUBLE_EQ(texte[0]->Point().Y, 20);
        EXPECT_EQ(texte[0]->Align(), f.align);
        EXPECT_DOUBLE_EQ(texte[0]->AngleDeg(), f.winkel);
    }
}

// The height's measure carries font 3 on the minimum and 5 above it.
TEST_F(K40StutzenHoehe, TheHeightMeasuresFontTellsTheHeightAgainstItsMinimum)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    for (const auto& [hoch, font] : {std::pair{false, 3}, std::pair{true, 5}}) {
        SCOPED_TRACE(font);
        if (hoch)
            ASSERT_TRUE(Change([&] { s->SVSollHoehe()->SetTypedValue(s->SVMinHoehe()->TypedValue() + 50); })) << Seen();
        Zeichen2D bild(TNLSight::Front, {tdb40::Tk40GraphicPart::StuHoehe});
        s->MakeGraphic2D(bild.data);
        std::vector<int32_t> fonts;
        std::function<void(const nlib::TNLGraphicGroup*)> suche = [&](const nlib::TNLGraphicGroup* g) {
            for (int32_t i = 0; i < g->Count(); ++i) {
                if (auto* sub = dynamic_cast<nlib::TNLGraphicGroup*>(g->GetGraphic(i)))
                    suche(sub);
                else if (dynamic_cast<nlib::TNLMeasure*>(g->GetGraphic(i)))
                    fonts.push_back(g->FontID());
            }
        };
        suche(&bild.measure);
        EXPECT_EQ(fonts, std::vector<int32_t>{font});
    }
}

// The valve's symbol goes into the valve group; its spindle height is dimensioned only when it
// is more than 2 mm off the distributor's target.
TEST_F(K40StutzenHoehe, TheSpindleHeightIsDimensionedOnlyOffTheTarget)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(s)) << Seen();
    ASSERT_TRUE(Change([&] { s->SVSollHoehe()->SetTypedValue(300); })) << Seen();
    const double ist = s->SVIstSpindelHoehe()->TypedValue();
    const struct {
        double ziel;
        size_t masse;
    } faelle[] = {{ist + 1.5, 1}, {ist - 2, 1}, {ist + 10, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        ASSERT_TRUE(SpindelZiel(f.ziel)) << Seen();
        ASSERT_DOUBLE_EQ(s->SVIstSpindelHoehe()->TypedValue(), ist);
        Zeichen2D bild(TNLSight::Front, {tdb40::Tk40GraphicPart::Spindelhoehe, tdb40::Tk40GraphicPart::ArmaturHoehe});
        s->MakeGraphic2D(bild.data);
        EXPECT_GT(bild.armatur.Count(), 0);
        EXPECT_EQ(Zeichen2D::Alle<nlib::TNLMeasure>(&bild.measure).size(), f.masse);
        // Above its minimum the spindle height's measure is written in font 5.
        ASSERT_GT(ist, s->SVMinSpindelHoehe()->TypedValue());
        std::vector<nlib::TNLGraphicGroup*> gruppen;
        Zeichen2D::Gruppen(&bild.measure, gruppen);
        int32_t inFont5 = 0;
        for (nlib::TNLGraphicGroup* g : gruppen)
            for (int32_t i = 0; i < g->Count(); ++i)
                if (dynamic_cast<nlib::TNLMeasure*>(g->GetGraphic(i)) && g->FontID() == 5)
                    ++inFont5;
        EXPECT_EQ(inFont5, f.masse == 2 ? 1 : 0);
    }
}

// The nozzle's scene: a serial assembly named by the nozzle, one per segment that builds a
// part, none for the valve.
TEST_F(K40StutzenHoehe, TheSceneHasOneAssemblyPerBuildingSegment)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(s)) << Seen();
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    s->MakeGraphic3D(data);
    ASSERT_EQ(doc.Root()->GetCount(), 1);
    auto* knoten = dynamic_cast<nlib::TOCC_Assembly*>(doc.Root()->GetItem(0));
    ASSERT_NE(knoten, nullptr);
    EXPECT_EQ(knoten->GetName(), s->GetName());
    EXPECT_EQ(knoten->ArrangeMode(), nlib::TOCC_ArrangeMode::Serial);
    EXPECT_EQ(knoten->GetColor(), s->SVKammerColor()->TypedValue());
    EXPECT_DOUBLE_EQ(knoten->PosZ(), s->SVAbsLoc()->TypedValue().Z);
    QStringList namen;
    for (int32_t i = 0; i < knoten->GetCount(); ++i)
        namen << knoten->GetItem(i)->GetName();
    EXPECT_FALSE(namen.contains(u"Armatur"_s)) << namen.join(u',').toStdString();
    EXPECT_TRUE(namen.contains(u"Abschluß"_s)) << namen.join(u',').toStdString();
    // A nozzle outside any segment still leaves its own assembly.
    Tk40Stutzen* leer = Neu(TNLSide::Above, TStutzenTyp::stNone, 50);
    nlib::TOCC_Document doc2;
    nlib::Tk40GraphicData3D data2(&doc2);
    leer->MakeGraphic3D(data2);
    EXPECT_EQ(doc2.Root()->GetCount(), 1);
}

// A segment's calculation builds its part into the build context's current assembly and hands
// the node back; no action, no part.
TEST_F(K40StutzenHoehe, ACalculationBuildsItsPartIntoTheCurrentAssembly)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stGewinde, 25);
    auto* gewinde = dynamic_cast<Tk40GewindeAbschluss*>(s->AbschlussSegment());
    ASSERT_NE(gewinde, nullptr);
    nlib::TNLSVAction* calc = gewinde->SVCalcGewindeStutzen()->Action();
    ASSERT_NE(calc, nullptr) << Seen();
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    data.BeginAssembly(u"Test"_s);
    nlib::TOCC_Assembly* ziel = data.CurAssembly();
    EXPECT_EQ(Tk40StutzenSegment::AddCalcGraphic3D(data, nullptr), nullptr);
    EXPECT_EQ(ziel->GetCount(), 0);
    nlib::TOCC_Node* node = Tk40StutzenSegment::AddCalcGraphic3D(data, calc);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(ziel->GetCount(), 1);
    EXPECT_EQ(ziel->GetItem(0), node);
    data.EndAssembly(false);
}

// The chamber's cut-outs of a nozzle: one assembly named by the nozzle at its place over the
// chamber's floor, holding the connection's bore ("Anschluss", the offset back) and the
// pass-through cut-outs ("Hülse"); nothing for another side or a chamber the product lacks.
TEST_F(K40StutzenHoehe, TheChamberCutsTheConnectionsBoreAtTheNozzlesPlace)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_NE(s->AnschlussSegment(), nullptr);
    nlib::TOCC_Document doc;
    nlib::TOCC_Assembly* wurzel = doc.Root();
    s->AddKammerSubtrahend(wurzel, nlib::TNLSides{TNLSide::Under, TNLSide::Front}, 0);
    s->AddKammerSubtrahend(wurzel, nlib::TNLSides{TNLSide::Above}, 7);
    EXPECT_EQ(wurzel->GetCount(), 0);
    s->AddKammerSubtrahend(wurzel, nlib::TNLSides{TNLSide::Above, TNLSide::Under}, 0);
    ASSERT_EQ(wurzel->GetCount(), 1);
    auto* knoten = dynamic_cast<nlib::TOCC_Assembly*>(wurzel->GetItem(0));
    ASSERT_NE(knoten, nullptr);
    EXPECT_EQ(knoten->GetName(), s->GetName());
    Ik40Kammer* kammer = nullptr;
    ASSERT_TRUE(s->ValidGetKammerIntf(0, kammer));
    ASSERT_NE(kammer, nullptr);
    const nlib::TNLPoint3D l = s->SVAbsLoc()->TypedValue();
    EXPECT_DOUBLE_EQ(knoten->PosX(), l.X);
    EXPECT_DOUBLE_EQ(knoten->PosY(), l.Y);
    EXPECT_DOUBLE_EQ(knoten->PosZ(), l.Z - kammer->GetSVLowZ()->TypedValue());
    ASSERT_EQ(knoten->GetCount(), 2);
    auto* anschluss = dynamic_cast<nlib::TOCC_Assembly*>(knoten->GetItem(0));
    auto* huelse = dynamic_cast<nlib::TOCC_Assembly*>(knoten->GetItem(1));
    ASSERT_NE(anschluss, nullptr);
    ASSERT_NE(huelse, nullptr);
    EXPECT_EQ(anschluss->GetName(), u"Anschluss"_s);
    EXPECT_EQ(huelse->GetName(), u"Hülse"_s);
    EXPECT_DOUBLE_EQ(anschluss->PosZ(), -s->AnschlussSegment()->SVOffset()->TypedValue());
    // The bore's cutter is in the connection's assembly; a nozzle on one chamber passes none.
    EXPECT_GT(anschluss->GetCount(), 0);
    EXPECT_EQ(huelse->GetCount(), 0);
}

// A module read back from the object stream is complete: its valve stands before validation,
// and validating it without a change reports nothing and keeps every result.
TEST_F(K40StutzenHoehe, AReloadedModuleValidatesWithoutMessagesAndKeepsItsResults)
{
    Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(S(0))) << Seen();
    Neu(TNLSide::Under, TStutzenTyp::stGewinde, 40);
    ASSERT_TRUE(Change([&] { S(1)->SVSollHoehe()->SetTypedValue(180); })) << Seen();
    const double hoehe = S(0)->SVIstHoehe()->TypedValue();
    const double spindel0 = S(0)->SVIstSpindelHoehe()->TypedValue();
    const QString text = S(0)->GetArmaturText();

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&buffer);
    writer.Save(p);
    const QByteArray bytes = buffer.data();
    modul.Delete(modul.IndexOf(p));
    p = nullptr;

    QBuffer lesen;
    lesen.setData(bytes);
    lesen.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&lesen);
    nlib::TObject* object = nullptr;
    reader.Load(object, &modul);
    p = dynamic_cast<VentilVerteiler*>(object);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(modul.Add(static_cast<nlib::TNLCustomNode*>(p)), p);
    Tk40SimpleArmaturSegment* armatur = Armatur(S(0));
    ASSERT_NE(armatur, nullptr);
    nlib::TNLSVAction* vorher = armatur->SVCalcArmatur()->Action();
    ASSERT_NE(vorher, nullptr);
    // The stored results stand before any validation.
    EXPECT_NE(static_cast<Tk40CalcArmatur*>(vorher)->Armatur(), nullptr);
    const tdb40::TTDB40Armatur* gespeichert = static_cast<Tk40CalcArmatur*>(vorher)->Armatur();
    dialog.Seen.clear();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    EXPECT_TRUE(dialog.Seen.isEmpty()) << Seen();
    // The same valve with the same results.
    ASSERT_NE(Armatur(S(0))->SVCalcArmatur()->Action(), nullptr);
    EXPECT_EQ(static_cast<Tk40CalcArmatur*>(Armatur(S(0))->SVCalcArmatur()->Action())->Armatur(), gespeichert);
    EXPECT_DOUBLE_EQ(S(0)->SVIstHoehe()->TypedValue(), hoehe);
    EXPECT_DOUBLE_EQ(S(0)->SVIstSpindelHoehe()->TypedValue(), spindel0);
    EXPECT_EQ(S(0)->GetArmaturText(), text);
    EXPECT_FALSE(S(1)->SVSollHoehe()->AutoMode());
    EXPECT_DOUBLE_EQ(S(1)->SVSollHoehe()->TypedValue(), 180);
}

// The front view of a top flange with its valve, written by the DXF painter and read back by
// an independent reader: as wide as the flange, ending at the nozzle's height; and painted
// into a bitmap.
TEST_F(K40StutzenHoehe, TheFrontViewReadAsDxfHasTheFlangesExtents)
{
    Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(s)) << Seen();
    s = S(0);
    Zeichen2D bild(TNLSight::Front);
    s->MakeGraphic2D(bild.data);
    ASSERT_GT(bild.stutzen.Count(), 0);
    ASSERT_GT(bild.armatur.Count(), 0);
    const nlib::TNLPoint3D l = s->SVAbsLoc()->TypedValue();
    const double r = s->AbschlussSegment()->SVDurchmB()->TypedValue() / 2;
    const double oben = l.Z + s->SVIstHoehe()->TypedValue();

    QTemporaryDir dir;
    const QString file = dir.filePath(u"stutzen.dxf"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        bild.stutzen.SaveAsDXF(&out, u"0"_s, nullptr, nlib::TNLRect2d(1, 1, 1, 1));
    }
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys, ezdxf\nfrom ezdxf import bbox\n"
              "e = bbox.extents(ezdxf.readfile(sys.argv[1]).modelspace())\n"
              "print('%.3f %.3f %.3f' % (e.extmin.x, e.extmax.x, e.extmax.y))\n"_s,
              file});
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList w = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    ASSERT_EQ(w.size(), 3);
    EXPECT_NEAR(w[0].toDouble(), l.X - r, 0.01);
    EXPECT_NEAR(w[1].toDouble(), l.X + r, 0.01);
    EXPECT_NEAR(w[2].toDouble(), oben, 0.01);

    // The bitmap: both groups painted, ink in the picture.
    nlib::TNLGraphicGroup alles;
    alles.Add(static_cast<nlib::TNLGraphicGroup*>(nlib::TNLIO::Clone(&bild.stutzen)));
    alles.Add(static_cast<nlib::TNLGraphicGroup*>(nlib::TNLIO::Clone(&bild.armatur)));
    const int bw = 400, bh = 600;
    nlib::TNLBitmapPainter painter(bw, bh, 96, nlib::ScreenStyleSheet());
    painter.BeginPaint();
    const nlib::TNLRect2d welt(l.X - 300, oben + 300, l.X + 300, l.Z - 300);
    painter.SetWorldTransformation(nlib::TNLRect2d(0, 0, bw, bh), nlib::TNLRect2d(0, 0, 0, 0), welt, nlib::TNLAlign::aCenter,
                                   nlib::TNLPoint2d(welt.CenterX(), welt.CenterY()), 1.0);
    alles.Paint(&painter);
    painter.EndPaint();
    const QImage& image = painter.Bitmap()->Image();
    int tinte = 0;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                ++tinte;
    EXPECT_GT(tinte, 500);
    if (const QByteArray dump = qgetenv("KP7_PNG_DUMP_DIR"); !dump.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dump)).filePath(u"stutzen-vorne.png"_s));
}

/// The bent nozzles: bends are planned outside KORplan 7 only, so these plan under KOV40, on
/// the demo database entered for it.
class K40StutzenHoeheKOV : public KOV40Suite<K40StutzenHoehe> {
protected:
    void SetUp() override
    {
        modul.SetApplTyp(tdb40::TApplicationTyp::atKOV40);
        modul.SetTDB(s_kov);
        Plane();
    }

    /// A top flange DN 50 bent by the planner.
    Tk40Stutzen* Gebogen()
    {
        Tk40Stutzen* s = Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
        if (!s)
            return nullptr;
        EXPECT_TRUE(Change([&] {
            s->SVBogenMode()->SetAutoMode(false);
            s->SVBogenMode()->SetTypedValue(tdb40::Tk40BogenMode::C0);
        })) << Seen();
        s = S(0);
        EXPECT_NE(s->BogenSegment(), nullptr) << Seen();
        return s;
    }

};

// A bent top flange with its valve in its section's front view: the list draws it, and the DXF
// read back reaches from the tube's left wall to the flange's face, up to the flange's rim.
TEST_F(K40StutzenHoeheKOV, ABentNozzlesSectionFrontViewReadAsDxfHasItsExtents)
{
    Tk40Stutzen* s = Gebogen();
    ASSERT_TRUE(s && s->BogenSegment());
    const bool mitArmatur = ErsteNorm(s);
    s = S(0);
    Zeichen2D bild(TNLSight::Front);
    bild.data.CurAbschn = s->SVAbschnittIndex()->TypedValue();
    Abschnitt()->GetExtraList()->MakeGraphic2D(bild.data);
    ASSERT_GT(bild.stutzen.Count(), 0);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"abschnitt.dxf"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        bild.stutzen.SaveAsDXF(&out, u"0"_s, nullptr, nlib::TNLRect2d(1, 1, 1, 1));
    }
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys, ezdxf\nfrom ezdxf import bbox\n"
              "e = bbox.extents(ezdxf.readfile(sys.argv[1]).modelspace())\n"
              "print('%.3f %.3f %.3f %.3f' % (e.extmin.x, e.extmax.x, e.extmin.y, e.extmax.y))\n"_s,
              file});
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList w = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    ASSERT_EQ(w.size(), 4);
    auto* flansch = dynamic_cast<Tk40FlanschAbschluss*>(s->AbschlussSegment());
    ASSERT_NE(flansch, nullptr);
    const nlib::TNLPoint3D l = s->SVAbsLoc()->TypedValue();
    const tdb40::Tk40Position3D b = flansch->SVPositionB()->TypedValue();
    tdb40::TBauVorschweissFlansch* teil = flansch->SVVorschweissFlanschLink()->TypedObject();
    ASSERT_NE(teil, nullptr);
    // The flange sits on the bend's end, its face along +x at the outlet, its rim half its
    // diameter about the outlet's height; below the nozzle's place the bore goes through the
    // chamber's wall.
    EXPECT_NEAR(b.Normale.X, 1, 1e-9);
    Ik40Kammer* kammer = nullptr;
    ASSERT_TRUE(s->ValidGetKammerIntf(0, kammer) && kammer);
    const double bohrung = s->AnschlussSegment()->GetOffset() + kammer->GetSVWandst()->TypedValue();
    ASSERT_GT(bohrung, 0);
    const double erwartet[4] = {l.X - s->SVDimDurchm()->TypedValue() / 2, b.Basis.X, l.Z - bohrung,
                                b.Basis.Z + teil->FlanschDurchm() / 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(w[i].toDouble(), erwartet[i], 0.01) << i;
    // The valve is drawn into the valve group, not with the nozzle.
    EXPECT_TRUE(mitArmatur);
    EXPECT_GT(bild.armatur.Count(), 0);

    // The bitmap of both groups has ink; a folder given in KP7_PNG_DUMP_DIR receives it.
    nlib::TNLGraphicGroup alles;
    alles.Add(static_cast<nlib::TNLGraphicGroup*>(nlib::TNLIO::Clone(&bild.stutzen)));
    alles.Add(static_cast<nlib::TNLGraphicGroup*>(nlib::TNLIO::Clone(&bild.armatur)));
    const int bw = 600, bh = 600;
    nlib::TNLBitmapPainter painter(bw, bh, 96, nlib::ScreenStyleSheet());
    painter.BeginPaint();
    const nlib::TNLRect2d welt(l.X - 200, l.Z + 400, l.X + 400, l.Z - 200);
    painter.SetWorldTransformation(nlib::TNLRect2d(0, 0, bw, bh), nlib::TNLRect2d(0, 0, 0, 0), welt, nlib::TNLAlign::aCenter,
                                   nlib::TNLPoint2d(welt.CenterX(), welt.CenterY()), 1.0);
    alles.Paint(&painter);
    painter.EndPaint();
    const QImage& image = painter.Bitmap()->Image();
    int tinte = 0;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                ++tinte;
    EXPECT_GT(tinte, 500);
    if (const QByteArray dump = qgetenv("KP7_PNG_DUMP_DIR"); !dump.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dump)).filePath(u"stutzen-bogen-vorne.png"_s));
}

/// The nozzle tests with the 3-D kernel loaded as the program loads it, its files in a folder
/// of the test's own.
template<class Basis>
class MitOcc : public Basis {
protected:
    void SetUp() override
    {
        Basis::SetUp();
        nlib::ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        Basis::TearDown();
        nlib::ShutdownOcc();
    }
    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};
using K40StutzenHoeheOcc = MitOcc<K40StutzenHoehe>;
using K40StutzenHoeheKOVOcc = MitOcc<K40StutzenHoeheKOV>;

// A top flange with its valve, built by the kernel: written as STEP, and as STL read back by an
// independent reader, around the nozzle's axis.
TEST_F(K40StutzenHoeheOcc, TheSceneWrittenByTheKernelStandsOnTheNozzlesAxis)
{
    Neu(TNLSide::Above, TStutzenTyp::stFlansch, 50);
    ASSERT_TRUE(ErsteNorm(S(0))) << Seen();
    Tk40Stutzen* s = S(0);
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    s->MakeGraphic3D(data);
    const QString step = m_dir.filePath(u"stutzen.step"_s);
    doc.Save(step, nlib::TOCC_FileType::STEP);
    QFile stepFile(step);
    ASSERT_TRUE(stepFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stepFile.readAll().contains("ISO-10303-21"));
    const QString stl = m_dir.filePath(u"stutzen.stl"_s);
    doc.Save(stl, nlib::TOCC_FileType::STL);
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
              "print('%.2f %.2f %.2f %.2f %.2f' % (m.x.min(), m.x.max(), m.y.min(), m.y.max(), m.z.max()))"_s,
              stl});
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList z = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    ASSERT_EQ(z.size(), 5);
    // The flange's body comes from the catalogue's shape files, which this folder does not
    // hold: the kernel builds the tube under the flange, DN 50 across, around the nozzle's
    // axis up to the tube's length.
    auto* flansch = dynamic_cast<Tk40FlanschAbschluss*>(s->AbschlussSegment());
    ASSERT_NE(flansch, nullptr);
    ASSERT_GT(flansch->SVRohrLaenge()->TypedValue(), 3);
    const nlib::TNLPoint3D l = s->SVAbsLoc()->TypedValue();
    const double r = s->SVDimDurchm()->TypedValue() / 2;
    const double erwartet[5] = {l.X - r, l.X + r, l.Y - r, l.Y + r, l.Z + flansch->SVRohrLaenge()->TypedValue()};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(z[i].toDouble(), erwartet[i], 0.5) << i;
}

// A bent top flange: the scene through the kernel, read back as STL, reaches out along the
// bend's direction.
TEST_F(K40StutzenHoeheKOVOcc, ABentNozzlesSceneReachesOutAlongTheBend)
{
    Tk40Stutzen* s = this->Gebogen();
    ASSERT_TRUE(s && s->BogenSegment());
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    s->MakeGraphic3D(data);
    const QString stl = m_dir.filePath(u"bogen.stl"_s);
    doc.Save(stl, nlib::TOCC_FileType::STL);
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
              "print('%.2f %.2f %.2f %.2f %.2f %.2f' % (m.x.min(), m.x.max(), m.y.min(), m.y.max(), m.z.min(), m.z.max()))"_s,
              stl});
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList z = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    ASSERT_EQ(z.size(), 6);
    // Hand-computed: the straight tube up from the nozzle's place, the 90 degree bend of radius r
    // turning to +x (its outer wall at r + D/2 about its centre), then the flange's tube (the
    // flange body itself comes from shape files this folder does not hold).
    auto* bogen = static_cast<Tk40BogenSegment*>(s->BogenSegment());
    auto* flansch = dynamic_cast<Tk40FlanschAbschluss*>(s->AbschlussSegment());
    ASSERT_NE(flansch, nullptr);
    const nlib::TNLPoint3D l = s->SVAbsLoc()->TypedValue();
    const double d = s->SVDimDurchm()->TypedValue();
    const double r = bogen->SVBogenRadius()->TypedValue();
    const double gerade = bogen->SVRohrLaenge()->TypedValue();
    const double flanschRohr = flansch->SVRohrLaenge()->TypedValue() > 3 ? flansch->SVRohrLaenge()->TypedValue() : 0.0;
    ASSERT_NEAR(s->Ausladung(), gerade + r, 1e-9);
    const double erwartet[6] = {l.X - d / 2, l.X + r + flanschRohr, l.Y - d / 2, l.Y + d / 2, l.Z, l.Z + gerade + r + d / 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(z[i].toDouble(), erwartet[i], 0.5) << i;
    // The flange's outlet lies at the bend's overhang above the place, pointing along +x.
    const tdb40::Tk40Position3D aus = flansch->SVPositionB()->TypedValue();
    EXPECT_NEAR(aus.Basis.Z, l.Z + s->Ausladung(), 1e-6);
    EXPECT_NEAR(aus.Normale.X, 1, 1e-9);
}

} // namespace
} // namespace k40::test


namespace kp7test {
void RegisterStutzenHoeheTestTypes() { RegisterSamplePhase<k40::test::VentilVerteiler>(u"K40StutzenHoeheTest"); }
} // namespace kp7test

