/*
 * Decides how a tube chamber's end is closed and derives the calculated head, its thickness and
 * the chamber and profile offsets from that choice. The first nozzle's nominal size, compared with
 * the product's limits for the nozzle's chamber, gives both the offered types and the automatic
 * choice. The type decides whether a head is calculated; the head's offset less the depth of the
 * nozzle's cut becomes the thickness, and the profile is shortened by it. Validators return early
 * while an input is pending, and the drawing methods use the finished results.
 */
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/stutzen/Tk40DimWertReads.h"

#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/calculate/Tk40CalcKloepperbodenIntersection.h"
#include "k40/intf/Ik40AbsolutStutzen.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLEnumSuperValueTRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <memory>

using namespace nlib;
using namespace tdb40;

namespace k40 {

using TRRTyp = Tk40EndbodenRundrohrTyp;

namespace {
// The two types that have a calculated head. For the other types the end-cap calculation is
// emptied, so thickness and profile offset come out as 0.
bool IsRRKopf(TRRTyp ATyp) { return ATyp == TRRTyp::Kloepperboden || ATyp == TRRTyp::Flachgewoelbt; }
} // namespace

Tk40AbschnKammerEndeEndbodenVerRR::Tk40AbschnKammerEndeEndbodenVerRR(TNLCustomNode* parent)
    : Tk40AbschnKammerEndeEndbodenVer(parent)
{
    using V = Tk40AbschnKammerEndeEndbodenVerRR;
    FSVEndbodenRundrohrTypEnum =
        new Tk40SVEndbodenRundrohrTypEnum(this, TNLValidateEvent(this, &V::ValidateEndbodenRundrohrTypEnum));
    FSVEndbodenRundrohrTyp =
        new Tk40SVEndbodenRundrohrTyp(this, TNLValidateEvent(this, &V::ValidateEndbodenRundrohrTyp), true);
    FSVKloepperbodenIntersection =
        new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateKloepperbodenIntersection));
}

// The nozzle must not be null, so callers first handle an end without one. A nozzle that has no
// dimension object still succeeds with size 0, which places it below any positive limit.
bool Tk40AbschnKammerEndeEndbodenVerRR::ValidGetStutzenDim(const TNLSuperValue* AReader, Ik40Stutzen* AStutzen,
                                                           int32_t& AWert, int32_t& AKammerIndex) const
{
    // Both results are reset first, so a caller gets zeros instead of old values when the method
    // returns false.
    AWert = 0;
    AKammerIndex = 0;
    // It waits for the nozzle itself; the reads are noted so that a change reaches the reader,
    // and so are the product's limits the callers look up for that chamber.
    TNLSuperValueHandler::NoteRead(AReader, AStutzen->GetSVKammerIndex());
    // Noted before the pending test below: a reader that gives up now must still be told when the
    // index or the dimension arrives.
    TNLSuperValueHandler::NoteRead(AReader, AStutzen->GetSVDimension());
    // The limits are looked up by chamber index, so their reads can be noted only once that index
    // is valid.
    if (!AStutzen->GetSVKammerIndex()->IsInvalid())
        NoteDimWertReads(AReader, FindParentIntf<Ik40Product>(), AStutzen->GetSVKammerIndex()->TypedValue());
    if (AStutzen->GetSVKammerIndex()->IsInvalid() || AStutzen->GetSVDimension()->IsInvalid())
        return false;
    AKammerIndex = AStutzen->GetSVKammerIndex()->TypedValue();
    if (TCustomDimension* dim = AStutzen->GetSVDimension()->TypedObject())
        AWert = dim->Wert();
    return true;
}

// Builds the list that a manual choice is checked against. It uses the same upper limit as the
// automatic choice in ValidateEndbodenRundrohrTyp, so a change to the comparison must be made in
// both.
void Tk40AbschnKammerEndeEndbodenVerRR::ValidateEndbodenRundrohrTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = nullptr;
    // False means the nozzle is still pending; success with a null nozzle means that the end has
    // none. The two cases must stay apart, because the second one has its own list.
    if (!ValidGetFirstStutzenIntf(stutzen))
        return;
    std::vector<TRRTyp> typen;
    if (!stutzen) {
        typen = {TRRTyp::Ohne, TRRTyp::Kloepperboden, TRRTyp::Flachgewoelbt};
    } else {
        int32_t wert = 0, index = 0, high = 0;
        if (!ValidGetStutzenDim(ASender, stutzen, wert, index))
            return;
        // Without an upper limit no type can be offered. The old list is emptied so that it does
        // not outlive its inputs, and AValid is not set.
        if (!FindParentIntf<Ik40Product>()->ValidGetMaxDimWertHigh(GetSeite(), index, high)) {
            FSVEndbodenRundrohrTypEnum->Clear();
            return;
        }
        // With an upper limit of 100, a nozzle of 80 offers both heads and the reducer, while one
        // of 100 or more leaves the direct connection as the sole choice.
        if (wert < high)
            typen = {TRRTyp::Kloepperboden, TRRTyp::Flachgewoelbt, TRRTyp::Reduzierung};
        else
            typen = {TRRTyp::Direkt};
    }
    // The same choices again change nothing.
    bool gleich = FSVEndbodenRundrohrTypEnum->GetCount() == int32_t(typen.size());
    // The count is compared first, so the index stays inside both lists; the loop stops at the
    // first difference. Order matters too: the same types in another order count as a change.
    for (size_t i = 0; gleich && i < typen.size(); ++i)
        gleich = FSVEndbodenRundrohrTypEnum->GetTypedValue(int32_t(i)) == typen[i];
    if (!gleich) {
        FSVEndbodenRundrohrTypEnum->Clear();
        for (TRRTyp t : typen)
            FSVEndbodenRundrohrTypEnum->Add(t, EndbodenRundrohrTypText(t));
    }
    AValid = true;
}

// A manual choice is only checked against the offered list. In automatic mode the type follows
// from the nozzle, and Ohne and Flachgewoelbt are not among the results, so they have to be chosen
// by hand.
void Tk40AbschnKammerEndeEndbodenVerRR::ValidateEndbodenRundrohrTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenRundrohrTypEnum))
        return;
    if (!FSVEndbodenRundrohrTyp->AutoMode()) {
        AValid = FSVEndbodenRundrohrTypEnum->ValidateContain(FSVEndbodenRundrohrTyp, false);
        return;
    }
    Ik40Stutzen* stutzen = nullptr;
    if (!ValidGetFirstStutzenIntf(stutzen))
        return;
    // Stands when there is no nozzle at the end.
    TRRTyp typ = TRRTyp::Kloepperboden;
    if (stutzen) {
        int32_t wert = 0, index = 0, high = 0, low = 0;
        if (!ValidGetStutzenDim(ASender, stutzen, wert, index))
            return;
        auto* product = FindParentIntf<Ik40Product>();
        if (!product->ValidGetMaxDimWertHigh(GetSeite(), index, high))
            return;
        // With limits low 65 and high 100: size 100 gives Direkt, 80 gives Reduzierung and 50
        // gives Kloepperboden. A size equal to the lower limit already takes the reducer.
        if (wert >= high) {
            typ = TRRTyp::Direkt;
        } else {
            // The lower limit is fetched only when it matters, so a direct connection does not
            // wait for it.
            if (!product->ValidGetMaxDimWertLow(GetSeite(), index, low))
                return;
            typ = wert < low ? TRRTyp::Kloepperboden : TRRTyp::Reduzierung;
        }
    }
    FSVEndbodenRundrohrTyp->SetTypedValue(typ);
    AValid = true;
}

// Keeps the head calculation in step with type, material, test pressure, chamber width and wall
// thickness. The result counts as valid even if no head is found, so users of the calculation must
// cope with that.
void Tk40AbschnKammerEndeEndbodenVerRR::ValidateCalcEndboden(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenRundrohrTyp))
        return;
    const TRRTyp typ = FSVEndbodenRundrohrTyp->TypedValue();
    TNLActionSuperValue* wert = GetSVCalcEndboden();
    if (!IsRRKopf(typ)) {
        // An end without a head holds no calculation. It is cleared only if one is present, so
        // repeated validation does not set the value again.
        if (wert->Action())
            wert->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!FindParentIntf<Ik40Verteiler>() || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), product->GetSVPruefdruck(), kammer->GetSVBreite(),
                             kammer->GetSVWandst()}))
        return;
    const TWerkstoffTyp ws = product->GetSVWerkstoffTyp()->TypedValue();
    const double druck = product->GetSVPruefdruck()->TypedValue();
    const double d = kammer->GetSVBreite()->TypedValue();
    const double s = kammer->GetSVWandst()->TypedValue();
    // A head found for the same inputs stays; anything else is looked up again.
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(wert->Action());
    // A calculation that found no head is replaced even when its inputs are equal. The numbers are
    // compared exactly, so the smallest change in pressure, diameter or wall leads to a new
    // lookup.
    if (!calc || !calc->Endboden() || calc->WerkstoffTyp() != ws || calc->Pruefdruck() != druck ||
        calc->KammerDurchm() != d || calc->KammerWandst() != s || calc->EndbodenRundrohrTyp() != typ)
        wert->SetAction(new Tk40CalcRundrohrEndboden(this, ws, druck, d, s, typ));
    AValid = true;
}

// Gives the depth by which the nozzle cuts into the head. It stays 0 for a type without a head,
// for no nozzle and for a nozzle that is not an Ik40AbsolutStutzen, since the cast then yields
// null.
void Tk40AbschnKammerEndeEndbodenVerRR::ValidateKloepperbodenIntersection(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenRundrohrTyp))
        return;
    double tiefe = 0;
    if (IsRRKopf(FSVEndbodenRundrohrTyp->TypedValue())) {
        Ik40Stutzen* stutzen = nullptr;
        if (!ValidGetFirstStutzenIntf(stutzen))
            return;
        if (auto* absolut = dynamic_cast<Ik40AbsolutStutzen*>(stutzen)) {
            TNLActionSuperValue* schnitt = absolut->GetSVKloepperbIntersec();
            if (ASender->CheckAbort(schnitt))
                return;
            auto* calc = dynamic_cast<Tk40CalcKloepperbodenIntersection*>(schnitt->Action());
            // Only a nozzle without a position offset counts. The point's Z is negated: an
            // intersection at Z = -12 gives a depth of 12.
            if (calc && calc->PosOffset() == 0)
                tiefe = -calc->IntersectPoint().Z;
        }
    }
    SetDouble(ASender, AValid, tiefe);
}

void Tk40AbschnKammerEndeEndbodenVerRR::ValidateEndbodenDicke(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVCalcEndboden(), FSVKloepperbodenIntersection}))
        return;
    Tk40CalcEndboden* calc = CalcEndboden();
    // A head offset of 60 and a cut of 12 give a thickness of 48, and ValidateProfilOffset turns
    // this into -48. Without a calculation the thickness is 0.
    SetDouble(ASender, AValid, calc ? calc->Offset() - FSVKloepperbodenIntersection->TypedValue() : 0.0);
}

void Tk40AbschnKammerEndeEndbodenVerRR::ValidateKammerOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(FSVEndbodenRundrohrTyp))
        return;
    double offset = 0;
    // Only a direct connection moves the chamber end. With a required height of 150 and an
    // absolute minimum height of 110 the offset is 40; the other types give 0.
    if (FSVEndbodenRundrohrTyp->TypedValue() == TRRTyp::Direkt) {
        Ik40Stutzen* stutzen = nullptr;
        if (!ValidGetFirstStutzenIntf(stutzen))
            return;
        if (stutzen && dynamic_cast<Ik40AbsolutStutzen*>(stutzen)) {
            if (ASender->CheckAbort({stutzen->GetSVSollHoehe(), stutzen->GetSVAbsMinHoehe()}))
                return;
            offset = stutzen->GetSVSollHoehe()->TypedValue() - stutzen->GetSVAbsMinHoehe()->TypedValue();
        }
    }
    SetDouble(ASender, AValid, offset);
}

void Tk40AbschnKammerEndeEndbodenVerRR::ValidateProfilOffset(TNLSuperValue* ASender, bool& AValid)
{
    // In both modes: the profile stops short of the chamber end by the head.
    if (ASender->CheckAbort(GetSVEndbodenDicke()))
        return;
    SetDouble(ASender, AValid, -GetSVEndbodenDicke()->TypedValue());
}

void Tk40AbschnKammerEndeEndbodenVerRR::MakeGraphic2DAbove(const Tk40GraphicData2D& AData)
{
    Ik40Kammer* kammer = nullptr;
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(CalcEndboden());
    if (!AData.Kammer || !calc || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    if (TNLGraphicGroup* g = calc->GetGraphic(TNLSight::Right, 1000 + KammerIndex())) {
        // Shifting by half the width centres the head on a tube drawn from 0 to its width: a width
        // of 200 puts the axis at 100. The nozzle's cut is left out here, unlike in the front
        // view.
        g->Move(calc->Offset(), calc->Breite() / 2);
        AData.Kammer->Add(g);
    }
}

void Tk40AbschnKammerEndeEndbodenVerRR::MakeGraphic2DUnder(const Tk40GraphicData2D& AData)
{
    // As from above; the tube lies from -D to 0 from below.
    Ik40Kammer* kammer = nullptr;
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(CalcEndboden());
    if (!AData.Kammer || !calc || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    if (TNLGraphicGroup* g = calc->GetGraphic(TNLSight::Right, 1000 + KammerIndex())) {
        // The sign of the half width is what differs from the view from above: a width of 200 puts
        // the axis at -100.
        g->Move(calc->Offset(), -calc->Breite() / 2);
        AData.Kammer->Add(g);
    }
}

void Tk40AbschnKammerEndeEndbodenVerRR::MakeGraphic2DFront(const Tk40GraphicData2D& AData)
{
    Ik40Kammer* kammer = nullptr;
    if (!AData.Kammer || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    const double h = kammer->GetSVHoehe()->TypedValue();
    auto* umriss = new TNLGraphicGroup();
    umriss->SetPenID(2);
    // The outline is half as long as it is high: a height of 200 gives a rectangle of 100 by 200.
    // The first point is repeated to close it.
    umriss->Add(new TNLPolygon({{0, 0}, {h / 2, 0}, {h / 2, h}, {0, h}, {0, 0}}));
    AData.Kammer->Add(umriss);
    // Tested only after the outline has been added, so an end without a calculated head still
    // shows its outline.
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(CalcEndboden());
    if (!calc)
        return;
    if (TNLGraphicGroup* g = calc->GetGraphic(TNLSight::Right, 1000 + KammerIndex())) {
        // Uses the same difference as the thickness, so head and shortened profile agree: an
        // offset of 60 less a cut of 12 places the head at 48.
        g->Move(calc->Offset() - FSVKloepperbodenIntersection->TypedValue(), calc->Hoehe() / 2);
        AData.Kammer->Add(g);
    }
}

// Lists just the values that this class adds; the inherited ones it validates, such as the
// thickness, do not appear here.
NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenVerRR, "K40.AbschnKammerEnde.Endboden.Ver.RR")
{
    using C = Tk40AbschnKammerEndeEndbodenVerRR;
    c.Field(u"FSVEndbodenRundrohrTypEnum", &C::FSVEndbodenRundrohrTypEnum).IO();
    c.Field(u"FSVEndbodenRundrohrTyp", &C::FSVEndbodenRundrohrTyp).IO();
    c.Field(u"FSVKloepperbodenIntersection", &C::FSVKloepperbodenIntersection).IO();
    c.Property(u"SVEndbodenRundrohrTypEnum", &C::GetSVEndbodenRundrohrTypEnum);
    c.Property(u"SVEndbodenRundrohrTyp", &C::GetSVEndbodenRundrohrTyp);
    c.Property(u"SVKloepperbodenIntersection", &C::GetSVKloepperbodenIntersection);
}

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerRR() { TypeOf<Tk40AbschnKammerEndeEndbodenVerRR>(); }

} // namespace k40
