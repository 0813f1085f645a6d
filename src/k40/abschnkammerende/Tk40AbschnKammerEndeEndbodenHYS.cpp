/*
 * Picks, places and draws the caps of an HYS chamber in three kinds: small square, large square
 * and cylindrical. Each kind's ValidateCalcEndboden first waits for the shared inputs, then
 * compares them with those of the action it holds and sets a new action only when they differ or
 * no cap was found. The offsets run in opposite directions: the large square kind takes them from
 * the HYS definition, the cylindrical one from the cap found. Drawing goes through
 * AddEndbodenGraphic, which fetches the cap's graphic for a sight, moves it and adds it to the
 * chamber group.
 */
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenHYS.h"

#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/util/Format.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

void Tk40AbschnKammerEndeEndbodenHYS::ValidateKammerTyp(TNLSuperValue*, bool& AValid)
{
    // The side alone decides the type, so the two ends of one chamber differ; a side other than
    // left or right stays at ktNone.
    TKammerTyp typ = TKammerTyp::ktNone;
    if (GetSeite() == TNLSide::Left)
        typ = TKammerTyp::ktHeizungRL;
    else if (GetSeite() == TNLSide::Right)
        typ = TKammerTyp::ktHeizungVL;
    GetSVKammerTyp()->SetTypedValue(typ);
    AValid = true;
}

// Gives the chamber and true once every input of the cap lookup can be read. On false the calling
// validator returns without setting AValid or touching the action. The end must stand below both
// an Ik40HYS and an Ik40Product, since their values are asked for here.
bool Tk40AbschnKammerEndeEndbodenHYS::ValidGetEndbodenInputs(TNLSuperValue* ASender, Ik40Kammer*& AKammer)
{
    AKammer = nullptr;
    auto* hys = FindParentIntf<Ik40HYS>();
    auto* product = FindParentIntf<Ik40Product>();
    if (!ValidGetKammerIntf(AKammer) || !AKammer)
        return false;
    return !ASender->CheckAbort({product->GetSVWerkstoffTyp(), product->GetSVPruefdruck(), hys->GetSVHYSDef(),
                                 AKammer->GetSVBreite(), AKammer->GetSVHoehe(), AKammer->GetSVWandst()});
}

void Tk40AbschnKammerEndeEndbodenHYS::AddEndbodenGraphic(const Tk40GraphicData2D& AData, TNLSight ASight, double AX,
                                                         double AY, int32_t ABrushID, const int32_t* ADeep)
{
    Ik40Kammer* kammer = nullptr;
    Tk40CalcEndboden* calc = CalcEndboden();
    if (!AData.Kammer || !calc || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    // The action may have no graphic for the sight; then nothing is added.
    if (TNLGraphicGroup* g = calc->GetGraphic(ASight, ABrushID)) {
        g->Move(AX, AY);
        // The depth is passed by pointer because 0 and negative depths are real values; null means
        // the graphic keeps its own.
        if (ADeep)
            g->SetDeep(*ADeep);
        AData.Kammer->Add(g);
    }
}

namespace {

/// The chamber's width, height and wall (0 without chamber).
struct THYSMasse {
    double B = 0, H = 0, S = 0;
};
// Reads the three values without waiting for them, so a validator calls it only after
// ValidGetEndbodenInputs returned true. The zeros for a missing chamber let the drawing methods
// calculate on without a test of their own.
THYSMasse HYSMasseVon(const Tk40AbschnKammerEnde* AEnde)
{
    Ik40Kammer* kammer = nullptr;
    if (!AEnde->ValidGetKammerIntf(kammer) || !kammer)
        return {};
    return {kammer->GetSVBreite()->TypedValue(), kammer->GetSVHoehe()->TypedValue(), kammer->GetSVWandst()->TypedValue()};
}

/// A square cap is looked up again unless the one held was found for the same inputs.
bool HYSGleich(const Tk40CalcVierkantEndboden* ACalc, TWerkstoffTyp AWs, double ADruck, const THYSMasse& AM)
{
    // Accepts null, which counts as different. So does an action that found no cap, which means
    // that the lookup is repeated at each validation until one is found. The doubles are compared
    // exactly: the smallest change of pressure or size leads to a new action.
    return ACalc && ACalc->Endboden() && ACalc->WerkstoffTyp() == AWs && ACalc->Pruefdruck() == ADruck &&
           ACalc->KammerBreite() == AM.B && ACalc->KammerHoehe() == AM.H && ACalc->KammerWandst() == AM.S;
}

} // namespace

// -- small

void Tk40AbschnKammerEndeEndbodenHYSKlein::ValidateCalcEndboden(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetEndbodenInputs(ASender, kammer))
        return;
    auto* product = FindParentIntf<Ik40Product>();
    const TWerkstoffTyp ws = product->GetSVWerkstoffTyp()->TypedValue();
    const double druck = product->GetSVPruefdruck()->TypedValue();
    const THYSMasse m = HYSMasseVon(this);
    // The cast to the exact kind gives null for an action of another kind, which is then replaced
    // even if its inputs are the same.
    auto* calc = dynamic_cast<Tk40CalcHYSVierkantKleinEndboden*>(GetSVCalcEndboden()->Action());
    if (!HYSGleich(calc, ws, druck, m))
        GetSVCalcEndboden()->SetAction(new Tk40CalcHYSVierkantKleinEndboden(this, ws, druck, m.B, m.H, m.S));
    AValid = true;
}

void Tk40AbschnKammerEndeEndbodenHYSKlein::MakeGraphic2DAbove(const Tk40GraphicData2D& AData)
{
    const double b = CalcEndboden() ? CalcEndboden()->Breite() : 0;
    // Centres the cap across the width: a chamber of 200 and a cap of 180 give Y = 10. X = 0 is
    // the chamber end. The brush number follows the chamber index, so chamber 0 draws with 1000
    // and chamber 2 with 1002.
    AddEndbodenGraphic(AData, TNLSight::Front, 0, (HYSMasseVon(this).B - b) / 2, 1000 + KammerIndex());
}

void Tk40AbschnKammerEndeEndbodenHYSKlein::MakeGraphic2DUnder(const Tk40GraphicData2D& AData)
{
    const double b = CalcEndboden() ? CalcEndboden()->Breite() : 0;
    const double h = CalcEndboden() ? CalcEndboden()->Hoehe() : 0;
    // Wall less cap height, rounded to a whole depth: a wall of 5 and a cap height of 180 give
    // -175.
    const auto tiefe = int32_t(Round(HYSMasseVon(this).S - h));
    // From below, the chamber lies on the negative Y side. With 200 and 180 this gives Y = -190,
    // which is the -10 that mirrors the view from above, less the cap's width.
    AddEndbodenGraphic(AData, TNLSight::Front, 0, (-HYSMasseVon(this).B - b) / 2, 1000 + KammerIndex(), &tiefe);
}

void Tk40AbschnKammerEndeEndbodenHYSKlein::MakeGraphic2DFront(const Tk40GraphicData2D& AData)
{
    const double h = CalcEndboden() ? CalcEndboden()->Hoehe() : 0;
    // The same centring as from above, but with the heights, because the front view shows the
    // chamber's height.
    AddEndbodenGraphic(AData, TNLSight::Front, 0, (HYSMasseVon(this).H - h) / 2, 1000 + KammerIndex());
}

// -- large square

void Tk40AbschnKammerEndeEndbodenHYSVierkant::ValidateKammerOffset(TNLSuperValue* ASender, bool& AValid)
{
    // In every pass: the chamber stands out by what the profile stands back.
    if (ASender->CheckAbort(GetSVProfilOffset()))
        return;
    // A profile offset of -8 gives a chamber offset of 8. The profile offset is the one to change;
    // this value only follows it.
    SetDouble(ASender, AValid, -GetSVProfilOffset()->TypedValue());
}

void Tk40AbschnKammerEndeEndbodenHYSVierkant::ValidateProfilOffset(TNLSuperValue* ASender, bool& AValid)
{
    TNLLinkSuperValueT<TCustomVerteilerDef>* defWert = FindParentIntf<Ik40HYS>()->GetSVHYSDef();
    if (ASender->CheckAbort(defWert))
        return;
    double offset = 0;
    // A definition of another type, or none, leaves the offset at 0. The left end takes the lower
    // offset and the right end the upper one, as the HYS stands upright with its right end on top.
    if (auto* def = dynamic_cast<THYSVierkantDef*>(defWert->TypedObject())) {
        if (GetSeite() == TNLSide::Left)
            offset = def->EndbodenOffsetUnten();
        else if (GetSeite() == TNLSide::Right)
            offset = def->EndbodenOffsetOben();
    }
    SetDouble(ASender, AValid, offset);
}

void Tk40AbschnKammerEndeEndbodenHYSVierkant::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    if (ASender->CheckAbort({GetSVKammerOffset(), GetSVEndbodenDicke(), kammer->GetSVLichterQuerschnitt()}))
        return;
    // Counts the stretch of chamber between the section boundary and the cap's inner face, in
    // place of the volume the action reports. With a cross-section of 100, an offset of 8 and a
    // thickness of 5 the result is 300; a cap thicker than the offset makes it negative.
    SetDouble(ASender, AValid,
              kammer->GetSVLichterQuerschnitt()->TypedValue() *
                  (GetSVKammerOffset()->TypedValue() - GetSVEndbodenDicke()->TypedValue()));
}

void Tk40AbschnKammerEndeEndbodenHYSVierkant::ValidateCalcEndboden(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetEndbodenInputs(ASender, kammer))
        return;
    auto* hys = FindParentIntf<Ik40HYS>();
    bool prallblech = false;
    // The baffle plate belongs to the top cap only, and only when the separator wants one.
    if (GetSeite() == TNLSide::Right && hys->GetSVPrallBlech()) {
        // Waited for only at the right end, so the plate setting never holds up the left one.
        if (ASender->CheckAbort(hys->GetSVPrallBlech()))
            return;
        prallblech = hys->GetSVPrallBlech()->TypedValue();
    }
    auto* product = FindParentIntf<Ik40Product>();
    const TWerkstoffTyp ws = product->GetSVWerkstoffTyp()->TypedValue();
    const double druck = product->GetSVPruefdruck()->TypedValue();
    const THYSMasse m = HYSMasseVon(this);
    auto* calc = dynamic_cast<Tk40CalcHYSVierkantEndboden*>(GetSVCalcEndboden()->Action());
    // The order of the tests matters: HYSGleich is false for a null action, and the later tests,
    // which use the pointer, are reached only when it was true. The last test repeats the lookup
    // while a plate is wanted but the action has none.
    if (!HYSGleich(calc, ws, druck, m) || calc->PrallblechGewuenscht() != prallblech ||
        (prallblech && !calc->Prallblech()))
        GetSVCalcEndboden()->SetAction(new Tk40CalcHYSVierkantEndboden(this, ws, druck, m.B, m.H, m.S, prallblech));
    AValid = true;
}

void Tk40AbschnKammerEndeEndbodenHYSVierkant::MakeGraphic2DAbove(const Tk40GraphicData2D& AData)
{
    const double b = CalcEndboden() ? CalcEndboden()->Breite() : 0;
    // Placed like the small cap, but the action is asked for the sight actually drawn, where the
    // small kind uses its front graphic in all three views.
    AddEndbodenGraphic(AData, TNLSight::Above, 0, (HYSMasseVon(this).B - b) / 2, 1000 + KammerIndex());
}

void Tk40AbschnKammerEndeEndbodenHYSVierkant::MakeGraphic2DUnder(const Tk40GraphicData2D& AData)
{
    const double b = CalcEndboden() ? CalcEndboden()->Breite() : 0;
    const double h = CalcEndboden() ? CalcEndboden()->Hoehe() : 0;
    const auto tiefe = int32_t(Round(HYSMasseVon(this).S - h));
    AddEndbodenGraphic(AData, TNLSight::Under, 0, (-HYSMasseVon(this).B - b) / 2, 1000 + KammerIndex(), &tiefe);
}

void Tk40AbschnKammerEndeEndbodenHYSVierkant::MakeGraphic2DFront(const Tk40GraphicData2D& AData)
{
    const double h = CalcEndboden() ? CalcEndboden()->Hoehe() : 0;
    AddEndbodenGraphic(AData, TNLSight::Front, 0, (HYSMasseVon(this).H - h) / 2, 1000 + KammerIndex());
}

// -- cylindrical

void Tk40AbschnKammerEndeEndbodenHYSRund::ValidateKammerOffset(TNLSuperValue* ASender, bool& AValid)
{
    // The round chamber itself is not shifted; the cap's depth goes into the profile offset
    // instead.
    SetDouble(ASender, AValid, 0);
}

void Tk40AbschnKammerEndeEndbodenHYSRund::ValidateProfilOffset(TNLSuperValue* ASender, bool& AValid)
{
    // Reads the action and so must wait for it; ValidateCalcEndboden must therefore never wait for
    // the profile offset, or the two would depend on each other.
    if (ASender->CheckAbort(GetSVCalcEndboden()))
        return;
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(GetSVCalcEndboden()->Action());
    // The sign turns round: a cap with an offset of 60 sets the profile back to -60.
    SetDouble(ASender, AValid, calc ? -calc->Offset() : 0.0);
}

void Tk40AbschnKammerEndeEndbodenHYSRund::ValidateCalcEndboden(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetEndbodenInputs(ASender, kammer))
        return;
    auto* product = FindParentIntf<Ik40Product>();
    const TWerkstoffTyp ws = product->GetSVWerkstoffTyp()->TypedValue();
    const double druck = product->GetSVPruefdruck()->TypedValue();
    const THYSMasse m = HYSMasseVon(this);
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(GetSVCalcEndboden()->Action());
    // The chamber's width serves as the diameter, and its height is not compared. The cap form is
    // not compared either, because this kind asks for the same one each time.
    if (!calc || !calc->Endboden() || calc->WerkstoffTyp() != ws || calc->Pruefdruck() != druck ||
        calc->KammerDurchm() != m.B || calc->KammerWandst() != m.S)
        GetSVCalcEndboden()->SetAction(
            new Tk40CalcRundrohrEndboden(this, ws, druck, m.B, m.S, Tk40EndbodenRundrohrTyp::Kloepperboden));
    AValid = true;
}

// Unlike the square kinds, the brush depends on the side and not on the chamber index.
int32_t Tk40AbschnKammerEndeEndbodenHYSRund::BrushID() const
{
    if (GetSeite() == TNLSide::Left)
        return 1001;
    return GetSeite() == TNLSide::Right ? 1000 : 0;
}

void Tk40AbschnKammerEndeEndbodenHYSRund::MakeGraphic2DAbove(const Tk40GraphicData2D& AData)
{
    // Negating the profile offset gives the cap's own offset back, so a value of -60 draws at X =
    // 60. The graphic sits on the chamber's middle line with no cap size subtracted, and the
    // right-hand sight serves all three views, as a round cap shows the same outline in each.
    AddEndbodenGraphic(AData, TNLSight::Right, -GetSVProfilOffset()->TypedValue(), HYSMasseVon(this).H / 2, BrushID());
}

void Tk40AbschnKammerEndeEndbodenHYSRund::MakeGraphic2DUnder(const Tk40GraphicData2D& AData)
{
    // The middle line lies at minus half the height here, because the view from below runs along
    // negative Y.
    AddEndbodenGraphic(AData, TNLSight::Right, -GetSVProfilOffset()->TypedValue(), -HYSMasseVon(this).H / 2, BrushID());
}

void Tk40AbschnKammerEndeEndbodenHYSRund::MakeGraphic2DFront(const Tk40GraphicData2D& AData)
{
    AddEndbodenGraphic(AData, TNLSight::Right, -GetSVProfilOffset()->TypedValue(), HYSMasseVon(this).H / 2, BrushID());
}

NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenHYS, "K40.AbschnKammerEnde.Endboden.HYS") {}
NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenHYSKlein, "K40.AbschnKammerEnde.Endboden.HYS") {}
NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenHYSVierkant, "K40.AbschnKammerEnde.Endboden.HYS") {}
NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenHYSRund, "K40.AbschnKammerEnde.Endboden.HYS") {}

void RegisterTypesOfTk40AbschnKammerEndeEndbodenHYS()
{
    // A new kind of end in this group needs its own line here besides its registration above.
    TypeOf<Tk40AbschnKammerEndeEndbodenHYS>();
    TypeOf<Tk40AbschnKammerEndeEndbodenHYSKlein>();
    TypeOf<Tk40AbschnKammerEndeEndbodenHYSVierkant>();
    TypeOf<Tk40AbschnKammerEndeEndbodenHYSRund>();
}

} // namespace k40
