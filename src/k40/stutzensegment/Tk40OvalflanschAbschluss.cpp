// The oval-flange end piece: its parts come from the oval-flange calculation.

#include "k40/stutzensegment/Tk40StuAbschluss.h"

#include "k40/calculate/Tk40CalcOvalflansch.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;

namespace k40 {

namespace {

/// The shortest an oval-flange end piece can be, whatever its parts.
constexpr double cOvalflanschMinLaenge = 25;

} // namespace

// ValidateCalcOvalflanschStutzen is bound to the action value here; every later method that needs
// the flange part goes through this one value.
Tk40OvalflanschAbschluss::Tk40OvalflanschAbschluss(TNLCustomNode* parent)
    : Tk40StuAbschluss(parent),
      FSVCalcOvalflanschStutzen(new TNLActionSuperValue(
          this, TNLValidateEvent(this, &Tk40OvalflanschAbschluss::ValidateCalcOvalflanschStutzen),
          QStringLiteral("Flanschstutzen")))
{
}

// The four values checked are the ones the calculation is built from: material, test pressure,
// dimension and target length. An input added to Tk40CalcOvalflansch has to be added to this list
// too.
void Tk40OvalflanschAbschluss::ValidateCalcOvalflanschStutzen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), PruefdruckValue(), Stutzen()->GetSVDimension(), SVSollLaenge()}))
        return;
    SetAction(FSVCalcOvalflanschStutzen, AValid,
              new Tk40CalcOvalflansch(this, Werkstoff(), Pruefdruck(), DimensionID(), SVSollLaenge()->TypedValue()));
}

void Tk40OvalflanschAbschluss::ValidateMinLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // The constant does not depend on the calculation, so the minimum length is known before any
    // part has been looked up.
    SetDouble(ASender, AValid, cOvalflanschMinLaenge);
}

// The outer diameter comes from the nozzle's dimension and not from the calculation, unlike the
// wall thickness and the length. It therefore does not wait for FSVCalcOvalflanschStutzen.
void Tk40OvalflanschAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* durchm = Stutzen()->GetSVDimDurchm();
    if (ASender->CheckAbort(AValid, {durchm}))
        return;
    SetDouble(ASender, AValid, durchm->TypedValue());
}

void Tk40OvalflanschAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    // FromAction gets the getter as a member pointer, so this method and ValidateIstLaenge differ
    // only in which result of the same calculation they name.
    FromAction(ASender, AValid, FSVCalcOvalflanschStutzen, &Tk40CalcOvalflansch::RohrWandst);
}

void Tk40OvalflanschAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcOvalflanschStutzen, &Tk40CalcOvalflansch::IstLaenge);
}

// Converts a result that holds for the part's own length to the nozzle's actual height. With a
// volume of 50000 over a length of 100 and a height of 80, the value becomes 50000 / 100 * 80 =
// 40000. AVolumen picks the clear volume, otherwise the outer surface is taken.
void Tk40OvalflanschAbschluss::ScaledFromAction(TNLSuperValue* ASender, bool& AValid, bool AVolumen)
{
    TNLSVDouble* hoehe = Stutzen()->GetSVIstHoehe();
    if (ASender->CheckAbort(AValid, {FSVCalcOvalflanschStutzen, SVIstLaenge(), hoehe}))
        return;
    // The cast gives null when there is no action or it is of another type; the result is then a
    // valid 0 and not an invalid value.
    auto* calc = dynamic_cast<Tk40CalcOvalflansch*>(FSVCalcOvalflanschStutzen->Action());
    const double laenge = SVIstLaenge()->TypedValue();
    double wert = 0;
    // Over a length of 0 (no part found) there is nothing per millimetre to scale.
    if (calc && laenge > 0)
        wert = (AVolumen ? calc->LichtesVolumen() : calc->AussenFlaeche()) / laenge * hoehe->TypedValue();
    SetDouble(ASender, AValid, wert);
}

void Tk40OvalflanschAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    ScaledFromAction(ASender, AValid, true);
}

void Tk40OvalflanschAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    ScaledFromAction(ASender, AValid, false);
}

double Tk40OvalflanschAbschluss::GetDurchmBeiHoehe(double AHoehe) const
{
    return ActionDurchmBeiHoehe(FSVCalcOvalflanschStutzen, AHoehe);
}

void Tk40OvalflanschAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    AArtikelHandler->AddCalculateArtikel(FSVCalcOvalflanschStutzen, GetName());
}

TNLGraphicGroup* Tk40OvalflanschAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40StuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    // Without a calculation the group from the base class is returned as it is, so the caller
    // still gets a drawing.
    if (auto* calc = dynamic_cast<Tk40CalcOvalflansch*>(FSVCalcOvalflanschStutzen->Action()))
        group->Add(calc->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

void Tk40OvalflanschAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    AddCalcGraphic3D(AData, FSVCalcOvalflanschStutzen->Action());
}

NL_REGISTER_CLASS(Tk40OvalflanschAbschluss, "K40.StuSeg.Abschluss.Ovalflansch")
{
    using C = Tk40OvalflanschAbschluss;
    c.Field(u"FSVCalcOvalflanschStutzen", &C::FSVCalcOvalflanschStutzen).IO();
    c.Property(u"SVCalcOvalflanschStutzen", &C::SVCalcOvalflanschStutzen);
}

// The calculation's types are registered before the segment that works with them.
void RegisterTypesOfTk40OvalflanschAbschluss()
{
    RegisterTypesOfTk40CalcOvalflansch();
    TypeOf<Tk40OvalflanschAbschluss>();
}

} // namespace k40
