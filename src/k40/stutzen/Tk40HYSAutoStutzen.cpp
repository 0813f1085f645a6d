/*
 * Works out the defaults of the nozzles a separator brings along (connections, drain, vent,
 * sensors, cleaning opening, foot) and the separator's own rules for extra nozzles and list
 * columns. The data comes from the separator among the parents: its type and its definition, whose
 * concrete class decides which dimensions, lengths and distances exist. Each validate method
 * follows one pattern: keep a user's value where that is allowed, check the values it depends on,
 * then write the result and set AValid. A return after a failed check leaves AValid as it came in,
 * so no default is written from an input that is not ready.
 */
#include "k40/stutzen/Tk40HYSAutoStutzen.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/intf/Ik40KammerList.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "nlib/core/TNLSVBoolean.h"
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// A value set from outside (by the user or a caller) stays; true then (and the value valid).
/// So every default of the kinds below may be overridden as the nozzle base's defaults may.
bool KeepsUserValue(TNLSuperValue* ASender, bool& AValid)
{
    // Both conditions must hold before a default is computed: the value is in automatic mode and
    // nobody has changed it. Callers must return at once on true, or they would overwrite the kept
    // value.
    if (ASender->AutoMode() && !ASender->IsUserChanged())
        return false;
    AValid = true;
    return true;
}

// V has to be the real class of the sender, because the static cast is not checked. A wrong V
// compiles and then writes through the wrong type.
template<class V, class T> void SetTo(TNLSuperValue* ASender, bool& AValid, T AValue)
{
    static_cast<V*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

/// The definition as the kind that carries the data, or none.
template<class D> D* DefAs(THYSDef* ADef) { return dynamic_cast<D*>(ADef); }

/// A dimension of a definition's link, or none.
template<class L> TCustomDimension* DimOf(L* ALink) { return ALink ? ALink->TypedObject() : nullptr; }

// hysKlein and hysNone belong to neither this group nor the next, so the rules below name hysKlein
// separately where it counts.
bool IstRund(THYSTyp t) { return t == THYSTyp::hysRund || t == THYSTyp::hysRundROe; }
bool IstVierkant(THYSTyp t) { return t == THYSTyp::hysVierkant || t == THYSTyp::hysVierkantROe; }

} // namespace

// -- every automatic nozzle of a separator

Tk40HYSAutoStutzen::Tk40HYSAutoStutzen(TNLCustomNode* parent)
    : Tk40AutoStutzen(parent),
      FSVHYSDef(new TSVHYSDef(this, TNLValidateEvent(this, &Tk40HYSAutoStutzen::ValidateHYSDef))),
      FSVHYSTyp(new TSVHYSTyp(this, TNLValidateEvent(this, &Tk40HYSAutoStutzen::ValidateHYSTyp)))
{
}

THYSDef* Tk40HYSAutoStutzen::HYSDef() const { return FSVHYSDef->TypedObject(); }

THYSTyp Tk40HYSAutoStutzen::HYSTyp() const { return FSVHYSTyp->TypedValue(); }

Ik40HYS* Tk40HYSAutoStutzen::HYSOrNil() const { return FindParentIntfOrNil<Ik40HYS>(); }

// False means the separator's value is not ready and the caller must return without touching
// AValid. True with ADef null is a regular answer: there is no separator, it has no such value, or
// the linked object is not a THYSDef. Callers therefore have to handle a null definition.
bool Tk40HYSAutoStutzen::ValidGetSeparatorDef(TNLSuperValue* ASender, THYSDef*& ADef) const
{
    ADef = nullptr;
    Ik40HYS* hys = HYSOrNil();
    auto* wert = hys ? hys->GetSVHYSDef() : nullptr;
    if (ASender->CheckAbort(wert))
        return false;
    ADef = wert ? dynamic_cast<THYSDef*>(wert->TypedObject()) : nullptr;
    return true;
}

// Works like ValidGetSeparatorDef, with hysNone in place of null: without a separator or its type
// value the result is true and hysNone, which the rules treat as a kind without special defaults.
bool Tk40HYSAutoStutzen::ValidGetSeparatorTyp(TNLSuperValue* ASender, THYSTyp& ATyp) const
{
    ATyp = THYSTyp::hysNone;
    Ik40HYS* hys = HYSOrNil();
    TSVHYSTyp* wert = hys ? hys->GetSVHYSTyp() : nullptr;
    if (ASender->CheckAbort(wert))
        return false;
    if (wert)
        ATyp = wert->TypedValue();
    return true;
}

// Copies the separator's definition into the nozzle's own value. Rules that read HYSDef() must
// first pass SVHYSDef to CheckAbort, as the drain does; the others ask the separator directly.
void Tk40HYSAutoStutzen::ValidateHYSDef(TNLSuperValue* ASender, bool& AValid)
{
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    FSVHYSDef->SetTypedObject(def);
    AValid = true;
}

void Tk40HYSAutoStutzen::ValidateHYSTyp(TNLSuperValue* ASender, bool& AValid)
{
    THYSTyp typ = THYSTyp::hysNone;
    if (!ValidGetSeparatorTyp(ASender, typ))
        return;
    SetTo<TSVHYSTyp>(ASender, AValid, typ);
}

// AAlign is written on true alone. Check the result before using it, since the caller's starting
// value would otherwise pass for a real alignment.
bool Tk40HYSAutoStutzen::ValidGetRelAlignLaengs(TNLSuperValue* ASender, TPosAlign& AAlign) const
{
    if (ASender->CheckAbort(SVRelAlignLaengs()))
        return false;
    AAlign = RelAlignLaengs();
    return true;
}

TPosAlign Tk40HYSAutoStutzen::RelAlignLaengs() const { return SVRelAlignLaengs()->TypedValue(); }

// On the two end sides the side itself decides, Left being the return and Right the flow. On the
// four long sides the position along the vessel decides: paLow gives the return, paHigh the flow.
// The alignment is asked for in that second case alone, so an end nozzle does not depend on it.
void Tk40HYSAutoStutzen::ValidateKammerTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    auto* wert = static_cast<TSVKammerTyp*>(ASender);
    switch (SVVerteilerSeite()->TypedValue()) {
    case TNLSide::Left:
        wert->SetTypedValue(TKammerTyp::ktHeizungRL);
        break;
    case TNLSide::Right:
        wert->SetTypedValue(TKammerTyp::ktHeizungVL);
        break;
    case TNLSide::Above:
    case TNLSide::Under:
    case TNLSide::Front:
    case TNLSide::Behind: {
        TPosAlign align = TPosAlign::paLow;
        if (!ValidGetRelAlignLaengs(ASender, align))
            return;
        if (align == TPosAlign::paLow)
            wert->SetTypedValue(TKammerTyp::ktHeizungRL);
        else if (align == TPosAlign::paHigh)
            wert->SetTypedValue(TKammerTyp::ktHeizungVL);
        // An alignment that is neither low nor high leaves the medium as it was, and the value
        // still becomes valid.
        break;
    }
    default:
        break;
    }
    AValid = true;
}

// Static and shared with the extra nozzle, which does not derive from this class, so that both
// show the same medium with the same brush. A medium other than flow or return, such as the foot's
// neutral one, gets 0.
int32_t Tk40HYSAutoStutzen::HYSBrushID(TKammerTyp AKammerTyp)
{
    switch (AKammerTyp) {
    case TKammerTyp::ktHeizungVL:
        return 1000;
    case TKammerTyp::ktHeizungRL:
        return 1001;
    default:
        return 0;
    }
}

int32_t Tk40HYSAutoStutzen::GetKammerBrushID() const { return HYSBrushID(SVKammerTyp()->TypedValue()); }

void Tk40HYSAutoStutzen::ValidateNenndruck(TNLSuperValue* ASender, bool& AValid)
{
    // A separator's pressure follows the vessel; whatever the nozzle rule would ask or report
    // is not the planner's concern here.
    ASender->SetSilentMode(true);
    // Silent mode has to be on before this call, because it is the inherited rule that would ask
    // or report.
    Tk40AutoStutzen::ValidateNenndruck(ASender, AValid);
}

// This and the next two methods give the reducers and the bend no class, so an automatic separator
// nozzle is built without these segments. They do not look at a user's value.
void Tk40HYSAutoStutzen::ValidatePreReduzierSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

void Tk40HYSAutoStutzen::ValidateBogenSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

void Tk40HYSAutoStutzen::ValidatePostReduzierSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

// Side and chamber index have no default common to the kinds: the value stays as it is and is
// merely declared valid. A kind that needs one overrides the method, as the connections do for
// both.
void Tk40HYSAutoStutzen::ValidateDefaultSeite(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40HYSAutoStutzen::ValidateDefaultKammerIndex(TNLSuperValue*, bool& AValid) { AValid = true; }

// A null dimension is accepted and makes a valid value without a dimension. The sender must be a
// dimension link value, since the cast is unchecked.
void Tk40HYSAutoStutzen::SetDimension(TNLSuperValue* ASender, bool& AValid, TCustomDimension* ADimension)
{
    static_cast<TSVDimensionLinkValue*>(ASender)->SetTypedObject(ADimension);
    AValid = true;
}

// -- connections

bool Tk40HYSAnschlussStutzen::ValidGetDuesenrohrIntf(Ik40HYSDuesenrohr*& ADuesenrohr) const
{
    // Cleared first, so that the early returns leave no stale pointer with the caller. False means
    // that the position is not valid yet, or that the separator could not answer. True with null
    // means there is no separator, or the connection sits at neither end.
    ADuesenrohr = nullptr;
    if (SVRelAlignLaengs()->IsInvalid())
        return false;
    Ik40HYS* hys = HYSOrNil();
    if (!hys)
        return true;
    // The low end takes the lower tube and the high end the upper one, the same split that GetName
    // uses for its texts.
    switch (RelAlignLaengs()) {
    case TPosAlign::paLow:
        return hys->ValidGetDuesenrohrUntenIntf(ADuesenrohr);
    case TPosAlign::paHigh:
        return hys->ValidGetDuesenrohrObenIntf(ADuesenrohr);
    default:
        return true;
    }
}

// Built from the current values at each call, so the name follows the nozzle when its alignment or
// side changes. A value outside the named cases leaves its part of the text empty.
QString Tk40HYSAnschlussStutzen::GetName()
{
    QString ende;
    switch (RelAlignLaengs()) {
    case TPosAlign::paLow:
        ende = QStringLiteral("Un.");
        break;
    case TPosAlign::paHigh:
        ende = QStringLiteral("Ob.");
        break;
    default:
        break;
    }
    QString seite;
    if (SVVerteilerSeite()->TypedValue() == TNLSide::Above)
        seite = QStringLiteral("Re.");
    else if (SVVerteilerSeite()->TypedValue() == TNLSide::Under)
        seite = QStringLiteral("Li.");
    return QString::fromUtf8("Anschluß ") + ende + u' ' + seite;
}

void Tk40HYSAnschlussStutzen::ValidateDefaultDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    // Without a definition the dimension is set to none and still counts as valid, so the nozzle
    // does not stay unresolved.
    SetDimension(ASender, AValid, def ? def->AnschlussDim() : nullptr);
}

void Tk40HYSAnschlussStutzen::ValidateDefaultKammerIndex(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TNLSVInteger>(ASender, AValid, 0);
}

// The identifier is split into two pairs here and crosswise in the alignment rule, which yields
// four different places: 0 is Above and right, 1 Above and left, 2 Under and right, 3 Under and
// left. Change both methods together, or two connections may land on one place. Another identifier
// keeps its current side.
void Tk40HYSAnschlussStutzen::ValidateDefaultSeite(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    const int32_t id = AutoStuID();
    if (id == 0 || id == 1)
        static_cast<TNLSVSide*>(ASender)->SetTypedValue(TNLSide::Above);
    else if (id == 2 || id == 3)
        static_cast<TNLSVSide*>(ASender)->SetTypedValue(TNLSide::Under);
    AValid = true;
}

// Even identifiers (0 and 2) go right, odd ones (1 and 3) left; see ValidateDefaultSeite for the
// combined places.
void Tk40HYSAnschlussStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    const int32_t id = AutoStuID();
    if (id == 0 || id == 2)
        static_cast<TSVAusrichtung*>(ASender)->SetTypedValue(TAusrichtung::arRight);
    else if (id == 1 || id == 3)
        static_cast<TSVAusrichtung*>(ASender)->SetTypedValue(TAusrichtung::arLeft);
    AValid = true;
}

void Tk40HYSAnschlussStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    // The definition is asked by identifier, so each of the four connections can have a distance
    // of its own. Without a definition it is 0.
    SetTo<TNLSVDouble>(ASender, AValid, def ? def->GetAnschlussAbstand(AutoStuID()) : 0.0);
}

void Tk40HYSAnschlussStutzen::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    Ik40Product* product = ProductOrNil();
    Ik40KammerList* kammern = nullptr;
    // Without a product or a ready chamber list there is no width to measure against, so the
    // method leaves AValid alone instead of writing a height.
    if (!product || !product->ValidGetKammerListIntf(kammern) || !kammern)
        return;
    THYSDef* def = nullptr;
    if (ASender->CheckAbort(kammern->GetSVMaxBreite()) || !ValidGetSeparatorDef(ASender, def))
        return;
    // The connections end at the definition's overall width.
    const double breite = def ? def->Breite() : 0.0;
    // The width left over beside the chambers is shared by the two sides. With an overall width of
    // 500 and chambers 200 wide each connection is (500 - 200) / 2 = 150 high. Without a
    // definition the width counts as 0 and the result turns negative.
    SetTo<TNLSVDouble>(ASender, AValid, (breite - kammern->GetSVMaxBreite()->TypedValue()) / 2);
}

void Tk40HYSFlanschAnschlussStutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVStutzenTyp>(ASender, AValid, TStutzenTyp::stFlansch);
}

// In automatic mode the flange takes over the separator's own pressure. With a manual value, or
// without a separator pressure to copy, the inherited rule decides instead.
void Tk40HYSFlanschAnschlussStutzen::ValidateNenndruck(TNLSuperValue* ASender, bool& AValid)
{
    Ik40HYS* hys = HYSOrNil();
    TSVNenndruck* separator = hys ? hys->GetSVNenndruck() : nullptr;
    if (!ASender->AutoMode() || !separator) {
        Tk40HYSAnschlussStutzen::ValidateNenndruck(ASender, AValid);
        return;
    }
    // The check comes before the read, so a pressure still being determined is not copied.
    if (ASender->CheckAbort(separator))
        return;
    SetTo<TSVNenndruck>(ASender, AValid, separator->TypedValue());
}

void Tk40HYSMuffeAnschlussStutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVStutzenTyp>(ASender, AValid, TStutzenTyp::stMuffe);
}

// -- drain

QString Tk40HYSEntleerungAutoStutzen::GetName() { return QStringLiteral("Entleerung"); }

void Tk40HYSEntleerungAutoStutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVStutzenTyp>(ASender, AValid, TStutzenTyp::stEntleerung);
}

namespace {
/// The drain's dimension and length of every kind that has them.
struct TEntleerung {
    TCustomDimension* Dim = nullptr;
    double Laenge = 0;
    // Tells a kind without a drain from one whose drain has no dimension linked: in the second
    // case this is true while Dim is null.
    bool Vorhanden = false;
};
// The casts decide by the definition's class, not by its type value. A null definition fails each
// cast and ends in the empty result, so callers need no null test.
TEntleerung EntleerungVon(THYSDef* ADef)
{
    if (auto* d = DefAs<THYSKleinDef>(ADef))
        return {DimOf(d->EntleerungDimLink()), d->EntleerungLaenge(), true};
    if (auto* d = DefAs<THYSVierkantDef>(ADef))
        return {DimOf(d->EntleerungDimLink()), d->EntleerungLaenge(), true};
    if (auto* d = DefAs<THYSRundDef>(ADef))
        return {DimOf(d->EntleerungDimLink()), d->EntleerungLaenge(), true};
    return {};
}
} // namespace

void Tk40HYSEntleerungAutoStutzen::ValidateDefaultDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    // Both own values must be ready before HYSDef() and HYSTyp() are read below, because those
    // accessors do no checking themselves.
    if (ASender->CheckAbort({SVHYSDef(), SVHYSTyp()}))
        return;
    const TEntleerung e = EntleerungVon(HYSDef());
    // Needs a known type as well as a definition with a drain. If either is missing the old
    // dimension stays and is valid; if the drain merely has no link, the dimension is set to none.
    if (HYSTyp() != THYSTyp::hysNone && e.Vorhanden)
        SetDimension(ASender, AValid, e.Dim);
    AValid = true;
}

// Same conditions as for the dimension, so that both come from the same definition or both stay as
// they were.
void Tk40HYSEntleerungAutoStutzen::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    if (ASender->CheckAbort({SVHYSDef(), SVHYSTyp()}))
        return;
    const TEntleerung e = EntleerungVon(HYSDef());
    if (HYSTyp() != THYSTyp::hysNone && e.Vorhanden)
        static_cast<TNLSVDouble*>(ASender)->SetTypedValue(e.Laenge);
    AValid = true;
}

// Small and round separators drain through the end side Left, which the side texts below call
// "unten". Square ones drain through the side Under near one end. Alignment and distance below
// make the same distinction and have to match: a center alignment with 0 belongs to the end side,
// a left alignment with 50 to the long side.
void Tk40HYSEntleerungAutoStutzen::ValidateDefaultSeite(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    if (ASender->CheckAbort(SVHYSTyp()))
        return;
    const THYSTyp t = HYSTyp();
    if (t == THYSTyp::hysKlein || IstRund(t))
        static_cast<TNLSVSide*>(ASender)->SetTypedValue(TNLSide::Left);
    else if (IstVierkant(t))
        static_cast<TNLSVSide*>(ASender)->SetTypedValue(TNLSide::Under);
    AValid = true;
}

void Tk40HYSEntleerungAutoStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    if (ASender->CheckAbort(SVHYSTyp()))
        return;
    const THYSTyp t = HYSTyp();
    if (t == THYSTyp::hysKlein || IstRund(t))
        static_cast<TSVAusrichtung*>(ASender)->SetTypedValue(TAusrichtung::arCenter);
    else if (IstVierkant(t))
        static_cast<TSVAusrichtung*>(ASender)->SetTypedValue(TAusrichtung::arLeft);
    AValid = true;
}

// The 50 counts for the square kinds, whose drain is aligned left; on the end side the drain stays
// centered with 0. An unknown type keeps the distance it has.
void Tk40HYSEntleerungAutoStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    if (ASender->CheckAbort(SVHYSTyp()))
        return;
    const THYSTyp t = HYSTyp();
    if (t == THYSTyp::hysKlein || IstRund(t))
        static_cast<TNLSVDouble*>(ASender)->SetTypedValue(0);
    else if (IstVierkant(t))
        static_cast<TNLSVDouble*>(ASender)->SetTypedValue(50);
    AValid = true;
}

// Three cases: square kinds take the fixed 50, round ones an offset computed from the end cap, and
// the rest, including hysNone, 0. Unlike the distance, this value is therefore written for every
// type.
void Tk40HYSEntleerungAutoStutzen::ValidateRelPosOffLaengs(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    if (ASender->CheckAbort(SVHYSTyp()))
        return;
    auto* wert = static_cast<TNLSVDouble*>(ASender);
    const THYSTyp t = HYSTyp();
    if (IstVierkant(t)) {
        wert->SetTypedValue(50);
    } else if (IstRund(t)) {
        Ik40AbschnKammerEndeEndboden* ende = nullptr;
        // False means the end cap cannot be determined yet, so the offset stays open. True without
        // an end cap goes on with 0.
        if (!ValidGetAbschnKammerEndeEndbodenIntf(ende))
            return;
        double offset = 0;
        if (ende) {
            TNLActionSuperValue* calc = ende->GetSVCalcEndboden();
            // The calculation must have run before its action is read, since the end cap's
            // geometry is taken from that result.
            if (ASender->CheckAbort(calc))
                return;
            // The drain sits in the dished head's knuckle, measured from the vessel's axis.
            auto* rund = dynamic_cast<Tk40CalcRundrohrEndboden*>(calc->Action());
            // Another calculation or another form of end cap leaves the offset at 0. With a
            // diameter of 600 and a knuckle radius of 60 it is 0.3 * 60 - 600 / 2 = 18 - 300 =
            // -282, so the drain lies close to the rim on the negative side of the axis.
            if (auto* kloepper = rund ? dynamic_cast<TBauKloepperb*>(rund->Endboden()) : nullptr)
                offset = 0.3 * kloepper->NebenRadius() - kloepper->Durchmesser() / 2;
        }
        wert->SetTypedValue(offset);
    } else {
        wert->SetTypedValue(0);
    }
    AValid = true;
}

void Tk40HYSEntleerungAutoStutzen::MakeGraphic2D(Tk40GraphicData2D& AData)
{
    // On a round separator the drain is left out of the views from above and below. Other views
    // and kinds, and a nozzle without a separator, go on to the inherited drawing.
    if (AData.Sight == TNLSight::Above || AData.Sight == TNLSight::Under) {
        Ik40HYS* hys = HYSOrNil();
        if (hys && hys->GetSVHYSTyp() && IstRund(hys->GetSVHYSTyp()->TypedValue()))
            return;
    }
    Tk40HYSAutoStutzen::MakeGraphic2D(AData);
}

// -- vent

QString Tk40HYSEntlueftungAutoStutzen::GetName() { return QString::fromUtf8("Entlüftung"); }

void Tk40HYSEntlueftungAutoStutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVStutzenTyp>(ASender, AValid, TStutzenTyp::stEntlueftung);
}

namespace {
/// The vent's dimension and length of the small and round kinds.
bool EntlueftungVon(THYSDef* ADef, TCustomDimension*& ADim, double& ALaenge)
{
    // Type value and class must both fit: a definition that names another type yields nothing even
    // if its class carries vent data. On false the two results stay untouched, so callers set them
    // beforehand.
    if (!ADef || !(ADef->HYSTyp() == THYSTyp::hysKlein || IstRund(ADef->HYSTyp())))
        return false;
    if (auto* d = DefAs<THYSKleinDef>(ADef)) {
        ADim = DimOf(d->EntlueftungDimLink());
        ALaenge = d->EntlueftungLaenge();
        return true;
    }
    if (auto* d = DefAs<THYSRundDef>(ADef)) {
        ADim = DimOf(d->EntlueftungDimLink());
        ALaenge = d->EntlueftungLaenge();
        return true;
    }
    return false;
}
} // namespace

void Tk40HYSEntlueftungAutoStutzen::ValidateDefaultDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    TCustomDimension* dim = nullptr;
    double laenge = 0;
    // For a kind without a vent the present dimension stays and the value is still valid; the
    // height below does the same.
    if (EntlueftungVon(def, dim, laenge))
        SetDimension(ASender, AValid, dim);
    AValid = true;
}

void Tk40HYSEntlueftungAutoStutzen::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    TCustomDimension* dim = nullptr;
    double laenge = 0;
    if (EntlueftungVon(def, dim, laenge))
        static_cast<TNLSVDouble*>(ASender)->SetTypedValue(laenge);
    AValid = true;
}

// The counterpart of the drain on small and round separators: the opposite end side, centered,
// with distance 0. It is not limited by type, because dimension and height already settle whether
// vent data exists.
void Tk40HYSEntlueftungAutoStutzen::ValidateDefaultSeite(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TNLSVSide>(ASender, AValid, TNLSide::Right);
}

void Tk40HYSEntlueftungAutoStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVAusrichtung>(ASender, AValid, TAusrichtung::arCenter);
}

void Tk40HYSEntlueftungAutoStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, 0.0);
}

// -- temperature sensors

QString Tk40HYSTempFuehlerAutoStutzen::GetName() { return QString::fromUtf8("Temperaturfühler"); }

void Tk40HYSTempFuehlerAutoStutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVStutzenTyp>(ASender, AValid, TStutzenTyp::stMuffe);
}

void Tk40HYSTempFuehlerAutoStutzen::ValidateDefaultDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    // Small and square kinds alone carry sensor data. For others, round ones included, the
    // dimension remains as it is.
    if (auto* klein = DefAs<THYSKleinDef>(def))
        SetDimension(ASender, AValid, DimOf(klein->TempFuehlerDimLink()));
    else if (auto* vierkant = DefAs<THYSVierkantDef>(def))
        SetDimension(ASender, AValid, DimOf(vierkant->TempFuehlerDimLink()));
    AValid = true;
}

// Small separators have the sensor on a long side, aligned right, while square ones have it
// centered on the end side Right. Side and alignment go by the type value, whereas dimension and
// distance go by the definition's class.
void Tk40HYSTempFuehlerAutoStutzen::ValidateDefaultSeite(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSTyp t = THYSTyp::hysNone;
    if (!ValidGetSeparatorTyp(ASender, t))
        return;
    if (t == THYSTyp::hysKlein)
        static_cast<TNLSVSide*>(ASender)->SetTypedValue(TNLSide::Above);
    else if (IstVierkant(t))
        static_cast<TNLSVSide*>(ASender)->SetTypedValue(TNLSide::Right);
    AValid = true;
}

void Tk40HYSTempFuehlerAutoStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSTyp t = THYSTyp::hysNone;
    if (!ValidGetSeparatorTyp(ASender, t))
        return;
    if (t == THYSTyp::hysKlein)
        static_cast<TSVAusrichtung*>(ASender)->SetTypedValue(TAusrichtung::arRight);
    else if (IstVierkant(t))
        static_cast<TSVAusrichtung*>(ASender)->SetTypedValue(TAusrichtung::arCenter);
    AValid = true;
}

void Tk40HYSTempFuehlerAutoStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    if (auto* klein = DefAs<THYSKleinDef>(def)) {
        // For the small kind the sensor keeps the definition's upper end distance, which fits its
        // alignment to the right.
        static_cast<TNLSVDouble*>(ASender)->SetTypedValue(klein->EndabstandOben());
    } else if (auto* vierkant = DefAs<THYSVierkantDef>(def)) {
        // The two sensors of a square separator stand symmetric about the middle.
        const double halb = vierkant->TempFuehlerAbstand() / 2;
        // With a spacing of 400 sensor 0 gets -200 and the other one 200, measured from the center
        // that the alignment sets. Their distance from each other is again 400.
        static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AutoStuID() == 0 ? -halb : halb);
    }
    AValid = true;
}

void Tk40HYSTempFuehlerAutoStutzen::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    THYSTyp t = THYSTyp::hysNone;
    if (!ValidGetSeparatorDef(ASender, def) || !ValidGetSeparatorTyp(ASender, t))
        return;
    double laenge = 0;
    // The type must fit before the definition is asked, and a mismatch gives 0. Unlike the
    // dimension, the height is thus written for each kind, also where there is no sensor.
    if (t == THYSTyp::hysKlein || IstVierkant(t)) {
        if (auto* klein = DefAs<THYSKleinDef>(def))
            laenge = klein->TempFuehlerLaenge();
        else if (auto* vierkant = DefAs<THYSVierkantDef>(def))
            laenge = vierkant->TempFuehlerLaenge();
    }
    SetTo<TNLSVDouble>(ASender, AValid, laenge);
}

// -- cleaning opening

QString Tk40HYSReinigungsoeffnungAutoStutzen::GetName() { return QString::fromUtf8("Reinigungsöffnung"); }

void Tk40HYSReinigungsoeffnungAutoStutzen::ValidateBlindflansch(TNLSuperValue* ASender, bool& AValid)
{
    // The blind flange is part of a cleaning opening: the value is put back into automatic mode
    // and set to true, without asking for a user's choice as the defaults do.
    ASender->SetAutoMode(true);
    SetTo<TNLSVBoolean>(ASender, AValid, true);
}

void Tk40HYSReinigungsoeffnungAutoStutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVStutzenTyp>(ASender, AValid, TStutzenTyp::stFlansch);
}

namespace {
/// The opening's dimension, distance and height of the kinds that have one; nothing and 0
/// for the others.
struct TReinigung {
    TCustomDimension* Dim = nullptr;
    double Abstand = 0;
    double Hoehe = 0;
};
// The square kind has no length of its own for the opening, so its height is 0, while the round
// one supplies it. A null or other definition falls through to the empty result, and the three
// callers can use the fields without a test.
TReinigung ReinigungVon(THYSDef* ADef)
{
    if (auto* d = DefAs<THYSVierkantMitReinigungDef>(ADef))
        return {DimOf(d->ReinigungsOeffnungDimLink()), d->ReinigungsOeffnungAbstand(), 0};
    if (auto* d = DefAs<THYSRundMitReinigungDef>(ADef))
        return {DimOf(d->ReinigungsOeffnungDimLink()), d->ReinigungsOeffnungAbstand(), d->ReinigungsOeffnungLaenge()};
    return {};
}
} // namespace

void Tk40HYSReinigungsoeffnungAutoStutzen::ValidateDefaultDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    // For a kind without an opening this sets no dimension, where the drain and the vent would
    // keep the old one.
    SetDimension(ASender, AValid, ReinigungVon(def).Dim);
}

void Tk40HYSReinigungsoeffnungAutoStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, ReinigungVon(def).Abstand);
}

void Tk40HYSReinigungsoeffnungAutoStutzen::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, ReinigungVon(def).Hoehe);
}

// Side and alignment are fixed for every kind; the place along the vessel comes from the distance
// alone, which counts from the left.
void Tk40HYSReinigungsoeffnungAutoStutzen::ValidateDefaultSeite(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TNLSVSide>(ASender, AValid, TNLSide::Front);
}

void Tk40HYSReinigungsoeffnungAutoStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVAusrichtung>(ASender, AValid, TAusrichtung::arLeft);
}

// -- standing foot

QString Tk40HYSStandfussAutoStutzen::GetName() { return QString::fromUtf8("Standfuß"); }

// The foot carries no medium, so the side and position rules of the other nozzles are replaced by
// a constant. A user's value is not considered, and the brush for it is 0.
void Tk40HYSStandfussAutoStutzen::ValidateKammerTyp(TNLSuperValue* ASender, bool& AValid)
{
    SetTo<TSVKammerTyp>(ASender, AValid, TKammerTyp::ktNeutral);
}

void Tk40HYSStandfussAutoStutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVStutzenTyp>(ASender, AValid, TStutzenTyp::stHYSStandfuss);
}

void Tk40HYSStandfussAutoStutzen::ValidateDefaultDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    // A foot dimension exists for the round definitions; the others get none. The height below
    // asks for THYSGrossDef instead, so the two may differ in whether they find data.
    auto* rund = DefAs<THYSRundDef>(def);
    SetDimension(ASender, AValid, rund ? DimOf(rund->StandfussDimLink()) : nullptr);
}

void Tk40HYSStandfussAutoStutzen::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    THYSDef* def = nullptr;
    if (!ValidGetSeparatorDef(ASender, def))
        return;
    auto* gross = DefAs<THYSGrossDef>(def);
    // What remains of the second height below the vessel's lower end distance: with 1500 and 300
    // the foot is 1200 high. Other definitions give 0.
    SetTo<TNLSVDouble>(ASender, AValid, gross ? gross->Hoehe2() - gross->EndabstandUnten() : 0.0);
}

// The foot stands under the end side Left, the lower one of the standing vessel, centered and with
// distance 0 by the two methods that follow.
void Tk40HYSStandfussAutoStutzen::ValidateDefaultSeite(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TNLSVSide>(ASender, AValid, TNLSide::Left);
}

void Tk40HYSStandfussAutoStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TSVAusrichtung>(ASender, AValid, TAusrichtung::arCenter);
}

void Tk40HYSStandfussAutoStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (KeepsUserValue(ASender, AValid))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, 0.0);
}

// Held at 0 whatever the user or the inherited rule would give, since there is no test for a kept
// value here.
void Tk40HYSStandfussAutoStutzen::ValidateRelZ(TNLSuperValue* ASender, bool& AValid)
{
    SetTo<TNLSVDouble>(ASender, AValid, 0.0);
}

// -- the extra nozzle and the lists

QString HYSSeiteText(TNLSide ASide)
{
    // The sides are named for the standing vessel: the ends Left and Right become "unten" and
    // "oben". This matches the medium rule, where Left is the return and Right the flow. An
    // unknown side gives an empty text.
    switch (ASide) {
    case TNLSide::Above:
        return QStringLiteral("links");
    case TNLSide::Under:
        return QStringLiteral("rechts");
    case TNLSide::Front:
        return QStringLiteral("vorne");
    case TNLSide::Behind:
        return QStringLiteral("hinten");
    case TNLSide::Left:
        return QStringLiteral("unten");
    case TNLSide::Right:
        return QStringLiteral("oben");
    default:
        return {};
    }
}

void Tk40HYSExtraStutzen::ValidateVerteilerSeiteEnum(TNLSuperValue* ASender, bool& AValid)
{
    auto* liste = static_cast<TNLSVSideEnum*>(ASender);
    // The update bracket holds the refilling together as one change, and clearing first keeps a
    // repeated validation from adding the sides twice.
    liste->BeginUpdate();
    liste->Clear();
    for (TNLSide seite : {TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind, TNLSide::Left, TNLSide::Right})
        liste->Add(seite, HYSSeiteText(seite));
    liste->EndUpdate();
    AValid = true;
}

// Takes the text from the same function as the selection list, so the shown side and the entry to
// choose read alike.
QString Tk40HYSExtraStutzen::GetVerteilerSeiteText() const { return HYSSeiteText(SVVerteilerSeite()->TypedValue()); }

void Tk40HYSExtraStutzen::ValidateKammerTyp(TNLSuperValue* ASender, bool& AValid)
{
    // All three positions must be ready, since both limits and the nozzle's own position enter the
    // comparison.
    if (ASender->CheckAbort({SVLowX(), SVHighX(), SVAbsX()}))
        return;
    // Below the middle of the area the nozzle is placed on is the return, from it up the flow.
    const double mitte = (SVLowX()->TypedValue() + SVHighX()->TypedValue()) / 2;
    // With limits 100 and 300 the middle is 200: a nozzle at 199 belongs to the return, one at
    // exactly 200 to the flow. There is no test for a user's value, so the medium follows the
    // position when the nozzle moves.
    SetTo<TSVKammerTyp>(ASender, AValid,
                        SVAbsX()->TypedValue() < mitte ? TKammerTyp::ktHeizungRL : TKammerTyp::ktHeizungVL);
}

int32_t Tk40HYSExtraStutzen::GetKammerBrushID() const
{
    return Tk40HYSAutoStutzen::HYSBrushID(SVKammerTyp()->TypedValue());
}

// Takes back the valve columns that the general extra list may show. The other columns keep that
// list's answer, including its conditions on product and application type.
bool Tk40HYSExtraStutzenList::GetColumnVisible(Tk40StutzenColumnTyp AColumn) const
{
    switch (AColumn) {
    case Tk40StutzenColumnTyp::Armatur:
    case Tk40StutzenColumnTyp::Spindelhoehe:
    case Tk40StutzenColumnTyp::ArmaturBeschr:
        return false;
    default:
        return Tk40ExtraStutzenList::GetColumnVisible(AColumn);
    }
}

// Side and alignment are hidden for the automatic nozzles, for which the kinds above supply their
// own defaults; the extra list still shows both.
bool Tk40HYSAutoStutzenList::GetColumnVisible(Tk40StutzenColumnTyp AColumn) const
{
    switch (AColumn) {
    case Tk40StutzenColumnTyp::VerteilerSeite:
    case Tk40StutzenColumnTyp::Ausrichtung:
        return false;
    default:
        return Tk40AutoStutzenList::GetColumnVisible(AColumn);
    }
}

NL_REGISTER_CLASS(Tk40HYSAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS")
{
    using C = Tk40HYSAutoStutzen;
    c.Field(u"FSVHYSDef", &C::FSVHYSDef).IO();
    c.Field(u"FSVHYSTyp", &C::FSVHYSTyp).IO();
    c.Property(u"SVHYSDef", &C::SVHYSDef);
    c.Property(u"SVHYSTyp", &C::SVHYSTyp);
}
NL_REGISTER_CLASS(Tk40HYSAnschlussStutzen, "K40.Stutzen.Absolut.Auto.HYS.Anschluss") {}
NL_REGISTER_CLASS(Tk40HYSFlanschAnschlussStutzen, "K40.Stutzen.Absolut.Auto.HYS.Anschluss") {}
NL_REGISTER_CLASS(Tk40HYSMuffeAnschlussStutzen, "K40.Stutzen.Absolut.Auto.HYS.Anschluss") {}
NL_REGISTER_CLASS(Tk40HYSEntleerungAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.Entleerung") {}
NL_REGISTER_CLASS(Tk40HYSEntlueftungAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.Entlueftung") {}
NL_REGISTER_CLASS(Tk40HYSReinigungsoeffnungAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.Reinigungsoeffnung") {}
NL_REGISTER_CLASS(Tk40HYSStandfussAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.Standfuss") {}
NL_REGISTER_CLASS(Tk40HYSTempFuehlerAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.TempFuehler") {}

// Names each class registered above once. A new kind of nozzle needs an entry in both places.
void RegisterTypesOfTk40HYSAutoStutzen()
{
    TypeOf<Tk40HYSAutoStutzen>();
    TypeOf<Tk40HYSAnschlussStutzen>();
    TypeOf<Tk40HYSFlanschAnschlussStutzen>();
    TypeOf<Tk40HYSMuffeAnschlussStutzen>();
    TypeOf<Tk40HYSEntleerungAutoStutzen>();
    TypeOf<Tk40HYSEntlueftungAutoStutzen>();
    TypeOf<Tk40HYSReinigungsoeffnungAutoStutzen>();
    TypeOf<Tk40HYSStandfussAutoStutzen>();
    TypeOf<Tk40HYSTempFuehlerAutoStutzen>();
}

} // namespace k40
