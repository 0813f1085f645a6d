/*
 * Sizes one bored tube in the separator and draws it. Its values form a chain: the connection
 * gives the dimension, which with the length gives the tube action; the tube's inner area gives
 * the wanted bore area, from which the bore pattern is found, and the pattern gives the counts and
 * the ratio reached. A rule that CheckAbort stops leaves AValid as it was. The drawing methods
 * read the finished values and actions without checking them again, so these must be valid
 * beforehand. The two subclasses differ in position alone, which picks the connection and the side
 * of the developed view.
 */
#include "k40/hys/Tk40HYSDuesenrohr.h"

#include "k40/calculate/Tk40CalcRohr.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/hys/Tk40DuesenrohrBohrungen.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40HYSDuesenrohr)

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// A value set by hand: true (and the value valid) once it is clamped into its range.
bool Geklemmt(TNLSuperValue* ASender, bool& AValid, double AMin, double AMax)
{
    // An untouched automatic value is left alone, AValid included: the caller sees false and must
    // supply the default itself.
    if (ASender->AutoMode() && !ASender->IsUserChanged())
        return false;
    // The cast is unchecked, so this helper and SetD may be used only in rules of TNLSVDouble
    // values.
    auto* wert = static_cast<TNLSVDouble*>(ASender);
    // std::clamp is undefined when the upper bound lies below the lower one. The inner max
    // collapses such a range onto AMin: bounds 10 and 4 give 10.
    wert->SetTypedValue(std::clamp(wert->TypedValue(), AMin, std::max(AMin, AMax)));
    AValid = true;
    return true;
}

void SetD(TNLSuperValue* ASender, bool& AValid, double AValue)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

// Circle area from a diameter, not a radius: 20 mm gives about 314 mm².
double Kreis(double ADurchm) { return std::numbers::pi * (ADurchm / 2) * (ADurchm / 2); }

} // namespace

// Binds each value to its rule on this object. The values created with a trailing true are exactly
// those whose rules ask whether the value was set by hand; the others are purely computed. The
// position is not set yet at this point, so nothing here may depend on it.
Tk40HYSDuesenrohr::Tk40HYSDuesenrohr(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    using V = Tk40HYSDuesenrohr;
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVTyp = new Tk40SVHYSDuesenrohrTyp(this, ev(&V::ValidateTyp), true);
    FSVDimensionEnum = new TNLLinkEnumSuperValueT<TCustomDimension>(this, ev(&V::ValidateDimensionEnum));
    FSVDimension = new TNLLinkSuperValueT<TCustomDimension>(this, ev(&V::ValidateDimension), true);
    FSVBohrungDurchm = new TNLSVDouble(this, ev(&V::ValidateBohrungDurchm), true);
    FSVBohrungAbstand = new TNLSVDouble(this, ev(&V::ValidateBohrungAbstand), true);
    FSVRandAbstand = new TNLSVDouble(this, ev(&V::ValidateRandAbstand), true);
    FSVLaengsSpalt = new TNLSVDouble(this, ev(&V::ValidateLaengsSpalt), true);
    FSVVerhaeltnissSoll = new TNLSVDouble(this, ev(&V::ValidateVerhaeltnissSoll), true);
    FSVVerhaeltnissIst = new TNLSVDouble(this, ev(&V::ValidateVerhaeltnissIst));
    FSVRohrQuerschnitt = new TNLSVDouble(this, ev(&V::ValidateRohrQuerschnitt));
    FSVBohrungQuerschnitt = new TNLSVDouble(this, ev(&V::ValidateBohrungQuerschnitt));
    FSVQuerschnittSoll = new TNLSVDouble(this, ev(&V::ValidateQuerschnittSoll));
    FSVQuerschnittIst = new TNLSVDouble(this, ev(&V::ValidateQuerschnittIst));
    FSVAnzahlReihen = new TNLSVInteger(this, ev(&V::ValidateAnzahlReihen));
    FSVAnzahlBohrungen = new TNLSVInteger(this, ev(&V::ValidateAnzahlBohrungen));
    FSVRohrDurchm = new TNLSVDouble(this, ev(&V::ValidateRohrDurchm));
    FSVRohrWandst = new TNLSVDouble(this, ev(&V::ValidateRohrWandst));
    FSVRohrLaenge = new TNLSVDouble(this, ev(&V::ValidateRohrLaenge));
    FSVCalcRohr = new TNLActionSuperValue(this, ev(&V::ValidateCalcRohr));
    FSVCalcBohrungen = new TNLActionSuperValue(this, ev(&V::ValidateCalcBohrungen));
    FSVPosX = new TNLSVDouble(this, ev(&V::ValidatePosX));
}

// Tk40HYSDuesenrohrTyp::None, like a value outside the enumeration, yields an empty text.
QString Tk40HYSDuesenrohr::TypText(Tk40HYSDuesenrohrTyp ATyp)
{
    switch (ATyp) {
    case Tk40HYSDuesenrohrTyp::Durchgefuehrt:
        return QString::fromUtf8("Durchgeführt");
    case Tk40HYSDuesenrohrTyp::Eingeschoben:
        return QStringLiteral("Eingeschoben ");
    default:
        return {};
    }
}

// Connection 0 belongs to the tube above; every other position takes connection 1. The pointer is
// cleared first, so it is null when there is no separator above this node. Callers test both the
// result and the pointer.
bool Tk40HYSDuesenrohr::ValidGetAnschlussStutzen(Ik40Stutzen*& AStutzen) const
{
    AStutzen = nullptr;
    auto* hys = FindParentIntfOrNil<Ik40HYS>();
    return hys && hys->ValidGetStutzenIntf(FPosition == TNLSide::Above ? 0 : 1, AStutzen);
}

// -- inputs

void Tk40HYSDuesenrohr::ValidateTyp(TNLSuperValue* ASender, bool& AValid)
{
    // A kind set by hand is kept without any check; otherwise the tube passes right through.
    if (ASender->AutoMode() && !ASender->IsUserChanged())
        FSVTyp->SetTypedValue(Tk40HYSDuesenrohrTyp::Durchgefuehrt);
    AValid = true;
}

void Tk40HYSDuesenrohr::ValidateDimensionEnum(TNLSuperValue* ASender, bool& AValid)
{
    auto* hys = FindParentIntfOrNil<Ik40HYS>();
    auto* defWert = hys ? hys->GetSVHYSDef() : nullptr;
    // The abort comes before the list is cleared, so a definition that is not ready leaves the old
    // list standing.
    if (ASender->CheckAbort(defWert))
        return;
    // From here on the list counts as valid even when it stays empty, as it does without a
    // definition or a database.
    FSVDimensionEnum->Clear();
    TCustomVerteilerDef* def = defWert ? defWert->TypedObject() : nullptr;
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    TRohrDimensionList* dims =
        root && root->BasicGrp() && root->BasicGrp()->DimensionGrp() ? root->BasicGrp()->DimensionGrp()->RohrDimensionList() : nullptr;
    // The tubes between DN 65 and the size below the separator's.
    for (int32_t i = 0; def && dims && i < dims->GetCount(); ++i) {
        TRohrDimension* dim = dims->GetListItem(i);
        // The break relies on the list being sorted by ascending size key; an unsorted list would
        // lose sizes. The subtraction of 1 also keeps out the separator's own size when its key is
        // one higher: for key 151 the tube 150 meets 150 >= 150 and ends the loop, while 125 is
        // still offered.
        if (!dim || dim->Wert() <= 64)
            continue;
        if (dim->Wert() >= def->Wert() - 1)
            break;
        FSVDimensionEnum->Add(dim, dim->ShortTitle());
    }
    AValid = true;
}

void Tk40HYSDuesenrohr::ValidateDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (!ASender->AutoMode() || ASender->IsUserChanged()) {
        // The list must be up to date before the hand-set choice is measured against it.
        if (ASender->CheckAbort(FSVDimensionEnum))
            return;
        // A dimension chosen by hand holds while the list offers it; once another separator
        // offers it no more, the tube takes its connection's again (left invalid, the change
        // that made the list would be refused).
        if (FSVDimensionEnum->Contain(FSVDimension->TypedObject())) {
            AValid = true;
            return;
        }
        // Back in automatic mode, control falls through to the connection's dimension below
        // instead of returning.
        ASender->SetAutoMode(true);
    }
    Ik40Stutzen* stutzen = nullptr;
    // Without a connection the value stays as it is and AValid is not set, so whatever checks this
    // dimension has to wait for one.
    if (!ValidGetAnschlussStutzen(stutzen) || !stutzen)
        return;
    if (ASender->CheckAbort(stutzen->GetSVDimension()))
        return;
    // The connection's dimension is taken without asking the list. It may therefore be one the
    // list does not offer, in which case DimensionName returns an empty text.
    FSVDimension->SetTypedObject(stutzen->GetSVDimension()->TypedObject());
    AValid = true;
}

void Tk40HYSDuesenrohr::ValidateBohrungDurchm(TNLSuperValue* ASender, bool& AValid)
{
    // The hand-set case is settled before the tube diameter is checked, so a bore chosen by hand
    // does not need the tube here.
    if (Geklemmt(ASender, AValid, 10, 200))
        return;
    // Each 35 mm of tube diameter gives 10 mm of bore: 114.3 / 35 = 3.27 becomes 3, so 30 mm. A
    // tie such as 87.5 / 35 = 2.5 goes to 2, so 20 mm. The limits 10 to 200 apply to hand-set
    // values alone.
    if (ASender->CheckAbort(FSVRohrDurchm))
        return;
    // Halves to even, as the bore sizes come in tens.
    SetD(ASender, AValid, std::nearbyint(FSVRohrDurchm->TypedValue() / 35) * 10);
}

void Tk40HYSDuesenrohr::ValidateBohrungAbstand(TNLSuperValue* ASender, bool& AValid)
{
    // The bore is needed in both modes, since the permitted range is derived from it as well;
    // hence this check precedes the clamping.
    if (ASender->CheckAbort(FSVBohrungDurchm))
        return;
    // For a 30 mm bore the hand-set spacing is held between 35 and 120 mm, and the automatic one
    // is 37.5 mm.
    const double d = FSVBohrungDurchm->TypedValue();
    if (Geklemmt(ASender, AValid, d + 5, d * 4))
        return;
    SetD(ASender, AValid, d * 1.25);
}

void Tk40HYSDuesenrohr::ValidateRandAbstand(TNLSuperValue* ASender, bool& AValid)
{
    // The fixed default of 25 mm needs no other value, so the chamber height is not consulted in
    // this mode.
    if (ASender->AutoMode() && !ASender->IsUserChanged()) {
        SetD(ASender, AValid, 25);
        return;
    }
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TNLSVDouble* hoehe = product ? product->GetSVKammerHoehe() : nullptr;
    if (ASender->CheckAbort(hoehe))
        return;
    // The result can be ignored: this point is reached only with a hand-set value, which Geklemmt
    // always clamps and marks valid. Half the chamber height is the limit, so that the margins of
    // both ends together do not exceed it; without a product the margin becomes 0.
    Geklemmt(ASender, AValid, 0, hoehe ? hoehe->TypedValue() / 2 : 0.0);
}

void Tk40HYSDuesenrohr::ValidateLaengsSpalt(TNLSuperValue* ASender, bool& AValid)
{
    if (!Geklemmt(ASender, AValid, 0, 100))
        SetD(ASender, AValid, 0);
}

void Tk40HYSDuesenrohr::ValidateVerhaeltnissSoll(TNLSuperValue* ASender, bool& AValid)
{
    // A percentage of the tube's inner area. By default the bores together should offer one and a
    // half times that area.
    if (!Geklemmt(ASender, AValid, 25, 200))
        SetD(ASender, AValid, 150);
}

// -- results

void Tk40HYSDuesenrohr::ValidateVerhaeltnissIst(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVRohrQuerschnitt, FSVQuerschnittIst}))
        return;
    // Without a usable tube the area is 0, and the ratio is set to 0 rather than divided by it.
    // With 8000 mm² of tube and 12400 mm² of bores the result is 155 %.
    const double rohr = FSVRohrQuerschnitt->TypedValue();
    SetD(ASender, AValid, rohr == 0 ? 0.0 : 100 / rohr * FSVQuerschnittIst->TypedValue());
}

void Tk40HYSDuesenrohr::ValidateRohrQuerschnitt(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcRohr))
        return;
    // The free area counts, hence the inner diameter. An action that found no tube part gives 0,
    // which carries on into the wanted bore area and the ratio.
    auto* rohr = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action());
    SetD(ASender, AValid, rohr && rohr->Rohr() ? Kreis(rohr->InnenDurchm()) : 0.0);
}

void Tk40HYSDuesenrohr::ValidateBohrungQuerschnitt(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBohrungDurchm))
        return;
    SetD(ASender, AValid, Kreis(FSVBohrungDurchm->TypedValue()));
}

void Tk40HYSDuesenrohr::ValidateQuerschnittSoll(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVRohrQuerschnitt, FSVVerhaeltnissSoll}))
        return;
    // 8000 mm² of tube at 150 % ask for 12000 mm² of bores.
    SetD(ASender, AValid, FSVRohrQuerschnitt->TypedValue() * FSVVerhaeltnissSoll->TypedValue() / 100);
}

void Tk40HYSDuesenrohr::ValidateQuerschnittIst(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcBohrungen))
        return;
    // The area comes from the pattern actually found, which need not match the wanted area; the
    // ratio reached is built on this one.
    auto* bohrungen = dynamic_cast<Tk40DuesenrohrBohrungen*>(FSVCalcBohrungen->Action());
    SetD(ASender, AValid, bohrungen ? bohrungen->IstQuerschnitt() : 0.0);
}

void Tk40HYSDuesenrohr::ValidateAnzahlReihen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcBohrungen))
        return;
    auto* bohrungen = dynamic_cast<Tk40DuesenrohrBohrungen*>(FSVCalcBohrungen->Action());
    FSVAnzahlReihen->SetTypedValue(bohrungen ? bohrungen->AnzahlReihen() : 0);
    AValid = true;
}

void Tk40HYSDuesenrohr::ValidateAnzahlBohrungen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcBohrungen))
        return;
    auto* bohrungen = dynamic_cast<Tk40DuesenrohrBohrungen*>(FSVCalcBohrungen->Action());
    FSVAnzahlBohrungen->SetTypedValue(bohrungen ? bohrungen->AnzahlBohrungen() : 0);
    AValid = true;
}

void Tk40HYSDuesenrohr::ValidateRohrDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcRohr))
        return;
    auto* rohr = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action());
    // Unlike the area, the diameter is taken from the action even when it holds no tube part.
    SetD(ASender, AValid, rohr ? rohr->Durchm() : 0.0);
}

void Tk40HYSDuesenrohr::ValidateRohrWandst(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcRohr))
        return;
    auto* rohr = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action());
    SetD(ASender, AValid, rohr ? rohr->Wandst() : 0.0);
}

void Tk40HYSDuesenrohr::ValidateRohrLaenge(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TNLSVDouble* hoehe = product ? product->GetSVKammerHoehe() : nullptr;
    TNLSVDouble* wandst = product ? product->GetSVMaxWandst() : nullptr;
    // The length must not depend on the tube action, because that action itself checks the length;
    // a dependency the other way would close a circle.
    if (ASender->CheckAbort({hoehe, wandst, FSVTyp, FSVLaengsSpalt}))
        return;
    const double h = hoehe ? hoehe->TypedValue() : 0.0;
    switch (FSVTyp->TypedValue()) {
    case Tk40HYSDuesenrohrTyp::Durchgefuehrt:
        // A tube passing through spans the whole chamber height, walls included.
        SetD(ASender, AValid, h);
        break;
    // With a height of 300, a wall of 8 and a gap of 5 the length is 300 - 2 * 13 = 274 mm. The
    // drawings start the tube at the same 13 mm, so both ends keep equal clearance.
    case Tk40HYSDuesenrohrTyp::Eingeschoben:
        // Slid in: short of both walls and the gap on each side.
        SetD(ASender, AValid, h - 2 * (FSVLaengsSpalt->TypedValue() + (wandst ? wandst->TypedValue() : 0.0)));
        break;
    default:
        SetD(ASender, AValid, 0);
        break;
    }
}

void Tk40HYSDuesenrohr::ValidateCalcRohr(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
    TSVRohrTyp* rohrTyp = product ? product->GetSVRohrTyp() : nullptr;
    if (ASender->CheckAbort({werkstoff, rohrTyp, FSVDimension, FSVRohrLaenge}))
        return;
    // A missing dimension is passed on as diameter 0, and the action is still created, so the
    // values depending on it can be computed.
    TCustomDimension* dim = FSVDimension->TypedObject();
    FSVCalcRohr->SetAction(new Tk40CalcRohr(this, werkstoff ? werkstoff->TypedValue() : TWerkstoffTyp::wsNone,
                                            rohrTyp ? rohrTyp->TypedValue() : TRohrTyp{}, dim ? dim->Durchm() : 0.0,
                                            FSVRohrLaenge->TypedValue()));
    AValid = true;
}

void Tk40HYSDuesenrohr::ValidateCalcBohrungen(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TNLSVBoolean* rund = product ? product->GetSVIsRundrohr() : nullptr;
    // The wanted area already rests on the tube action through the tube's inner area, so the
    // pattern comes after both. The pattern must never feed back into either of them.
    if (ASender->CheckAbort({rund, FSVCalcRohr, FSVRohrLaenge, FSVBohrungDurchm, FSVBohrungAbstand, FSVRandAbstand,
                             FSVQuerschnittSoll}))
        return;
    // Without a tube action the pattern found before stays.
    if (auto* rohr = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action()))
        FSVCalcBohrungen->SetAction(new Tk40DuesenrohrBohrungen(
            this, rund && rund->TypedValue(), rohr->Durchm(), rohr->Wandst(), FSVRohrLaenge->TypedValue(),
            FSVBohrungDurchm->TypedValue(), FSVBohrungAbstand->TypedValue(), FSVRandAbstand->TypedValue(),
            FSVQuerschnittSoll->TypedValue()));
    AValid = true;
}

void Tk40HYSDuesenrohr::ValidatePosX(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = nullptr;
    // Without a connection there is no position to copy, and AValid is left unset.
    if (!ValidGetAnschlussStutzen(stutzen) || !stutzen)
        return;
    if (ASender->CheckAbort(stutzen->GetSVAbsX()))
        return;
    SetD(ASender, AValid, stutzen->GetSVAbsX()->TypedValue());
}

// -- drawings

void Tk40HYSDuesenrohr::MakeGraphic2D(Tk40GraphicData2D& AData)
{
    auto* calc = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action());
    auto* bohrungen = dynamic_cast<Tk40DuesenrohrBohrungen*>(FSVCalcBohrungen->Action());
    TBauCustomRohr* teil = calc ? calc->Rohr() : nullptr;
    auto* product = FindParentIntfOrNil<Ik40Product>();
    // All three are needed later without further tests: the tube part, the bore pattern and the
    // product. If one is missing, nothing is drawn.
    if (!teil || !bohrungen || !product)
        return;
    const bool rund = product->GetSVIsRundrohr() && product->GetSVIsRundrohr()->TypedValue();
    const double h = product->GetSVKammerHoehe() ? product->GetSVKammerHoehe()->TypedValue() : 0.0;
    const double wandst = product->GetSVMaxWandst() ? product->GetSVMaxWandst()->TypedValue() : 0.0;
    const double d = calc->Durchm();
    const double s = calc->Wandst();
    const double l = FSVRohrLaenge->TypedValue();
    const double x = FSVPosX->TypedValue();
    const double spalt = FSVLaengsSpalt->TypedValue();
    const Tk40HYSDuesenrohrTyp typ = FSVTyp->TypedValue();
    const bool oben = FPosition == TNLSide::Above;
    const bool hys = AData.Parts.Contains(Tk40GraphicPart::HYS);
    const bool eigen = AData.Parts.Contains(oben ? Tk40GraphicPart::DuesenrohrOben : Tk40GraphicPart::DuesenrohrUnten);

    // The tube appears inside the vessel in the front view only, cut open along its axis, with its
    // length running along Y and centred on the connection's X.
    if (hys && AData.Sight == TNLSight::Front) {
        if (typ == Tk40HYSDuesenrohrTyp::None)
            return;
        // The same inset that ValidateRohrLaenge takes off at each end; inset, length and inset
        // add up to the chamber height.
        const double o = typ == Tk40HYSDuesenrohrTyp::Eingeschoben ? wandst + spalt : 0.0;
        Tk40GraphicData2D lage = AData.NewLayer(this);
        if (!lage.Stutzen)
            return;
        lage.Stutzen->SetPenID(1);
        lage.Stutzen->SetBrushID(21);
        TNLGraphicGroup* gruppe = lage.Stutzen->AddGroup(1, 1, -1, oben ? 12 : 13, -1);
        // The inner radius: the filled area is the bore of the tube, and the two walls are added
        // beside it further down.
        const double r = d / 2 - s;
        if (rund) {
            // Both ends follow the vessel's circle: the saddle of the tube's bore in it.
            const double c = typ == Tk40HYSDuesenrohrTyp::Eingeschoben ? h / 2 - wandst - spalt : h / 2;
            // For each point of the half circle this holds the distance by which the end falls
            // short of its outermost level. With c = 150 and r = 50 it is 0 at the flanks and 150
            // - 141.4 = 8.6 in the middle. The max keeps the root real when the tube is wider than
            // the vessel's circle.
            std::vector<TNLPoint2d> oberesEnde;
            for (int32_t i = 0; i <= 60; ++i) {
                const double phi = i * 3 * std::numbers::pi / 180;
                const double q = r * std::sin(phi);
                oberesEnde.push_back({r * std::cos(phi), c - std::sqrt(std::max(0.0, c * c - q * q))});
            }
            // One end is run from right to left and the other backwards from left to right, so the
            // polygon closes without crossing itself.
            std::vector<TNLPoint2d> umriss;
            for (const TNLPoint2d& p : oberesEnde)
                umriss.push_back({x + p.X, o + l - p.Y});
            for (auto it = oberesEnde.rbegin(); it != oberesEnde.rend(); ++it)
                umriss.push_back({x + it->X, o + it->Y});
            gruppe->AddPolygon(umriss);
        } else {
            gruppe->AddPolygon()->AddRectangle(x - r, o, x + r, o + l);
        }
        TNLGraphicGroup* waende = lage.Stutzen->AddGroup(1, 1, -1, teil->MaterialBrushID(), -1);
        // Each wall is one wall thickness wide and reaches from the outer radius inwards,
        // adjoining the filled bore.
        waende->AddPolygon()->AddRectangle(x - d / 2, o, x - d / 2 + s, o + l);
        waende->AddPolygon()->AddRectangle(x + d / 2, o, x + d / 2 - s, o + l);
        return;
    }
    // With the separator part in any sight but the front the tube draws nothing; without it, only
    // the part matching its own position brings up the developed view.
    if (hys || !eigen)
        return;
    // The developed view beside the vessel, the tube's axis along X.
    const double u = std::numbers::pi * d;
    // The strip is u high, so an offset of 0.6 u keeps it 0.1 u off the zero line. For d = 100, u
    // is 314, and the upper tube's strip runs from about 31 to 346; the lower one mirrors it, so
    // the two do not overlap.
    const double o = (oben ? 0.6 : -0.6) * u;
    const double rand = FSVRandAbstand->TypedValue();
    Tk40GraphicData2D lage = AData.NewLayer(this);
    if (!lage.Kammer)
        return;
    lage.Kammer->SetPenID(1);
    lage.Kammer->SetBrushID(4);
    if (rund) {
        // Where the tube meets the vessel's cylinder, around its circumference.
        const double c = (typ == Tk40HYSDuesenrohrTyp::Eingeschoben ? h - 2 * (wandst + spalt) : h) / 2;
        std::vector<TNLPoint2d> rechts;
        // 240 steps of 1.5° make the full turn, spread evenly over the strip's height. Here the
        // outer radius counts, as the outer surface is unrolled: with c = 150 and d = 100 the half
        // length swings between 150 and 141.4, twice in each turn.
        for (int32_t i = 0; i <= 240; ++i) {
            const double q = d / 2 * std::sin(i * 1.5 * std::numbers::pi / 180);
            rechts.push_back({std::sqrt(std::max(0.0, c * c - q * q)), o - u / 2 + u * i / 240});
        }
        // The left edge is the right one mirrored and run backwards, which closes the outline.
        std::vector<TNLPoint2d> umriss = rechts;
        for (auto it = rechts.rbegin(); it != rechts.rend(); ++it)
            umriss.push_back({-it->X, it->Y});
        lage.Kammer->AddPolygon(umriss);
        TNLGraphicGroup* kanten = lage.Kammer->AddGroup(0, 21, -1, -1, -1);
        std::vector<TNLPoint2d> rechtsKante;
        std::vector<TNLPoint2d> linksKante;
        // The margin lines are the two cut edges shifted inwards along the axis, so they follow
        // the curve instead of running straight.
        for (const TNLPoint2d& p : rechts) {
            rechtsKante.push_back({p.X - rand, p.Y});
            linksKante.push_back({-(p.X - rand), p.Y});
        }
        kanten->AddPolyline(rechtsKante);
        kanten->AddPolyline(linksKante);
    } else {
        // On a flat-walled vessel the tube ends are straight, so the developed surface is a plain
        // rectangle centred on the axis.
        lage.Kammer->AddPolygon()->AddRectangle(-l / 2, o - u / 2, l / 2, o + u / 2);
        TNLGraphicGroup* kanten = lage.Kammer->AddGroup(0, 12, -1, -1, -1);
        kanten->AddPolyline({TNLPoint2d{-l / 2 + rand, o - u / 2}, TNLPoint2d{-l / 2 + rand, o + u / 2}});
        kanten->AddPolyline({TNLPoint2d{l / 2 - rand, o - u / 2}, TNLPoint2d{l / 2 - rand, o + u / 2}});
    }
    TNLGraphicGroup* loecher = lage.Kammer->AddGroup(0, 1, -1, 24, -1);
    const double radius = FSVBohrungDurchm->TypedValue() / 2;
    // The coordinates are exchanged: a position's Y runs along the tube, which is the drawing's X,
    // and its X runs around the circumference, measured from the strip's middle.
    for (const TNLPoint2d& p : bohrungen->GetBohrungsPositionen())
        loecher->AddPolygon()->AddCircle(p.Y, o + p.X, radius);
}

// -- 3-D

void Tk40HYSDuesenrohr::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    // Only the tube part is required here; the bore pattern is not read, so the body is built
    // without consulting it.
    auto* calc = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action());
    TBauCustomRohr* teil = calc ? calc->Rohr() : nullptr;
    if (!teil)
        return;
    auto* product = FindParentIntfOrNil<Ik40Product>();
    const bool rund = product && product->GetSVIsRundrohr() && product->GetSVIsRundrohr()->TypedValue();
    const double wandst = product && product->GetSVMaxWandst() ? product->GetSVMaxWandst()->TypedValue() : 0.0;
    const double laenge = FSVRohrLaenge->TypedValue();
    const double d = calc->Durchm();
    // The same inset as in the front view, applied along Z.
    const double z = FSVTyp->TypedValue() == Tk40HYSDuesenrohrTyp::Eingeschoben ? wandst + FSVLaengsSpalt->TypedValue() : 0.0;
    const QString name = QString::fromUtf8("Düsenrohr ") + SideText(FPosition);
    TOCC_Node* rohr = nullptr;
    if (rund) {
        // The difference opened here must be closed on every way out, including the failed
        // creation below, or later parts would land inside it.
        AData.BeginDifference(name);
        TOCC_Difference* diff = AData.CurDifference();
        if (!teil->CreateGraphic3D(AData.CurAssembly(), rohr, laenge) || !rohr) {
            AData.EndDifference();
            return;
        }
        // A wide ring around the tube's middle cuts both its ends to the vessel's circle.
        auto* schnitt = diff->Subtrahend()->AddNew<TTubePart>(QStringLiteral("Schnitt"));
        // An outer diameter of twice the length with a wall of half the length leaves an opening
        // exactly as wide as the tube is long: for 274 mm, 548 outside and 274 inside. What lies
        // beyond that circle is removed.
        schnitt->SetDiameter(2 * laenge);
        // 10 mm longer than the tube is wide, and shifted by half of that, so the ring reaches 5
        // mm past the tube on either side and leaves no sliver uncut.
        schnitt->SetLength(d + 10);
        schnitt->SetWallThickness(laenge / 2);
        schnitt->SetPosX(-(d + 10) / 2);
        schnitt->SetPosZ(laenge / 2);
        schnitt->SetRotB(90);
        // The placement goes to the difference as a whole. Moving the tube alone would shift it
        // out of the ring, which is set up around the tube's own middle.
        diff->SetPosX(FSVPosX->TypedValue());
        diff->SetPosZ(z);
        AData.EndDifference();
        return;
    }
    // Straight ends need no cutting, so an assembly holding the uncut tube is enough.
    AData.BeginAssembly(name);
    TOCC_Assembly* assembly = AData.CurAssembly();
    teil->CreateGraphic3D(assembly, rohr, laenge);
    assembly->SetPosX(FSVPosX->TypedValue());
    assembly->SetPosZ(z);
    AData.EndAssembly(false);
}

// -- the dimension by its caption

QString Tk40HYSDuesenrohr::DimensionName() const
{
    // A dimension outside the current list has no caption, and the text stays empty.
    const int32_t i = FSVDimensionEnum->IndexOf(FSVDimension->TypedObject());
    return i < 0 ? QString() : FSVDimensionEnum->GetItem(i)->GetName();
}

void Tk40HYSDuesenrohr::SetDimensionName(const QString& AName)
{
    // The first entry with this caption wins. An unknown caption changes nothing and reports
    // nothing.
    for (int32_t i = 0; i < FSVDimensionEnum->GetCount(); ++i)
        if (FSVDimensionEnum->GetItem(i)->GetName() == AName) {
            FSVDimension->SetTypedObject(FSVDimensionEnum->TypedItems(i)->GetTypedObject());
            return;
        }
}

void Tk40HYSDuesenrohr::RTTI_Lookup_DimensionName(QStringList& AList) const
{
    // These are the same captions SetDimensionName compares with, in list order, so any entry
    // picked from here is found again.
    AList.clear();
    for (int32_t i = 0; i < FSVDimensionEnum->GetCount(); ++i)
        AList << FSVDimensionEnum->GetItem(i)->GetName();
}

// The position follows once the base constructor has created the values; it ties this tube to
// connection 0 and to the strip above the zero line.
Tk40HYSDuesenrohrOben::Tk40HYSDuesenrohrOben(TNLCustomNode* parent) : Tk40HYSDuesenrohr(parent)
{
    FPosition = TNLSide::Above;
}

// Tied to connection 1 and the strip below the zero line.
Tk40HYSDuesenrohrUnten::Tk40HYSDuesenrohrUnten(TNLCustomNode* parent) : Tk40HYSDuesenrohr(parent)
{
    FPosition = TNLSide::Under;
}

namespace {
// Marks an editable entry; a null format leaves the format attribute out. The returned reference
// is to the argument itself, so it must not be kept beyond the statement when that argument is a
// temporary.
template<class P> auto& Eingabe(P&& p, const char16_t* caption, const char16_t* format)
{
    p.template Attr<CaptionAttribute>(caption, u"").template Attr<CategoryAttribute>(u"Eingaben", 100);
    if (format)
        p.template Attr<FormatAttribute>(format);
    return p;
}
// The counterpart for computed values: a category of its own, and read-only, since their rules
// would not keep a hand-set value.
template<class P> auto& Ergebnis(P&& p, const char16_t* caption, const char16_t* format)
{
    p.template Attr<CaptionAttribute>(caption, u"").template Attr<CategoryAttribute>(u"Berechnungen", 200).template Attr<ReadOnlyAttribute>();
    if (format)
        p.template Attr<FormatAttribute>(format);
    return p;
}
} // namespace

NL_REGISTER_CLASS(Tk40HYSDuesenrohr, "K40.HYS.Duesenrohr")
{
    // Registered under the name of the property DimensionName with the prefix RTTI_Lookup_, the
    // pattern Tk40HYS uses for its own caption lists; rename both together.
    c.Method(u"RTTI_Lookup_DimensionName", &Tk40HYSDuesenrohr::RTTI_Lookup_DimensionName);
    using C = Tk40HYSDuesenrohr;
    c.Field(u"FSVTyp", &C::FSVTyp).IO();
    c.Field(u"FSVDimensionEnum", &C::FSVDimensionEnum).IO();
    c.Field(u"FSVDimension", &C::FSVDimension).IO();
    c.Field(u"FSVBohrungDurchm", &C::FSVBohrungDurchm).IO();
    c.Field(u"FSVBohrungAbstand", &C::FSVBohrungAbstand).IO();
    c.Field(u"FSVRandAbstand", &C::FSVRandAbstand).IO();
    c.Field(u"FSVLaengsSpalt", &C::FSVLaengsSpalt).IO();
    c.Field(u"FSVVerhaeltnissSoll", &C::FSVVerhaeltnissSoll).IO();
    c.Field(u"FSVVerhaeltnissIst", &C::FSVVerhaeltnissIst).IO();
    c.Field(u"FSVRohrQuerschnitt", &C::FSVRohrQuerschnitt).IO();
    c.Field(u"FSVBohrungQuerschnitt", &C::FSVBohrungQuerschnitt).IO();
    c.Field(u"FSVQuerschnittSoll", &C::FSVQuerschnittSoll).IO();
    c.Field(u"FSVQuerschnittIst", &C::FSVQuerschnittIst).IO();
    c.Field(u"FSVAnzahlReihen", &C::FSVAnzahlReihen).IO();
    c.Field(u"FSVAnzahlBohrungen", &C::FSVAnzahlBohrungen).IO();
    c.Field(u"FSVRohrDurchm", &C::FSVRohrDurchm).IO();
    c.Field(u"FSVRohrWandst", &C::FSVRohrWandst).IO();
    c.Field(u"FSVRohrLaenge", &C::FSVRohrLaenge).IO();
    c.Field(u"FSVCalcRohr", &C::FSVCalcRohr).IO();
    c.Field(u"FSVCalcBohrungen", &C::FSVCalcBohrungen).IO();
    c.Field(u"FSVPosX", &C::FSVPosX).IO();
    Eingabe(c.Property(u"SVTyp", &C::GetSVTyp), u"Typ", nullptr);
    // The list and the link carry no caption or category; the dimension is presented through
    // DimensionName, which works with captions.
    c.Property(u"SVDimensionEnum", &C::GetSVDimensionEnum);
    c.Property(u"SVDimension", &C::GetSVDimension);
    Eingabe(c.Property(u"DimensionName", &C::DimensionName, &C::SetDimensionName), u"Dimension", nullptr);
    Eingabe(c.Property(u"SVBohrungDurchm", &C::GetSVBohrungDurchm), u"Bohrungsdurchmesser", u"0.00 mm");
    Eingabe(c.Property(u"SVBohrungAbstand", &C::GetSVBohrungAbstand), u"Abstand zwischen Bohrungen", u"0.00 mm");
    Eingabe(c.Property(u"SVRandAbstand", &C::GetSVRandAbstand), u"Abstand zum Rand", u"0.00 mm");
    Eingabe(c.Property(u"SVLaengsSpalt", &C::GetSVLaengsSpalt), u"Längsspalt", u"0.00 mm");
    Eingabe(c.Property(u"SVVerhaeltnissSoll", &C::GetSVVerhaeltnissSoll), u"Soll Querschittverhältniss", u"0 %");
    Ergebnis(c.Property(u"SVVerhaeltnissIst", &C::GetSVVerhaeltnissIst), u"Ist Querschittverhältniss", u"0 %");
    Ergebnis(c.Property(u"SVRohrQuerschnitt", &C::GetSVRohrQuerschnitt), u"Querschnittfläche Rohr", u"0. mm²");
    Ergebnis(c.Property(u"SVBohrungQuerschnitt", &C::GetSVBohrungQuerschnitt), u"Querschnittfläche Einzelbohrung",
             u"0. mm²");
    Ergebnis(c.Property(u"SVQuerschnittSoll", &C::GetSVQuerschnittSoll), u"Soll Querschnittfläche Bohrungen", u"0. mm²");
    Ergebnis(c.Property(u"SVQuerschnittIst", &C::GetSVQuerschnittIst), u"Ist Querschnittfläche Bohrungen", u"0. mm²");
    Ergebnis(c.Property(u"SVAnzahlReihen", &C::GetSVAnzahlReihen), u"Anzahl der Reihen", nullptr);
    Ergebnis(c.Property(u"SVAnzahlBohrungen", &C::GetSVAnzahlBohrungen), u"Anzahl der Bohrungen", nullptr);
    c.Property(u"SVRohrDurchm", &C::GetSVRohrDurchm);
    c.Property(u"SVRohrWandst", &C::GetSVRohrWandst);
    c.Property(u"SVRohrLaenge", &C::GetSVRohrLaenge);
    c.Property(u"SVCalcRohr", &C::GetSVCalcRohr);
    c.Property(u"SVCalcBohrungen", &C::GetSVCalcBohrungen);
    c.Property(u"SVPosX", &C::GetSVPosX);
}
// The subclasses add no fields or properties, as they differ from the base only in the position
// their constructors set.
NL_REGISTER_CLASS(Tk40HYSDuesenrohrOben, "K40.HYS.Duesenrohr") {}
NL_REGISTER_CLASS(Tk40HYSDuesenrohrUnten, "K40.HYS.Duesenrohr") {}

// Besides the three tube classes this covers the value type through which Tk40HYS holds its upper
// and lower tube.
void RegisterTypesOfTk40HYSDuesenrohr()
{
    TypeOf<Tk40HYSDuesenrohr>();
    TypeOf<Tk40HYSDuesenrohrOben>();
    TypeOf<Tk40HYSDuesenrohrUnten>();
    TypeOf<Tk40SVHYSDuesenrohr>();
}

} // namespace k40
