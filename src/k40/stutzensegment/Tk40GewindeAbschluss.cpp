// The threaded end piece: its parts come from the threaded-nozzle calculation.

#include "k40/stutzensegment/Tk40StuAbschluss.h"

#include "k40/calculate/Tk40CalcGewindeStutzen.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;

namespace k40 {

// The calculation value gets its rule here, but no calculation is built yet. That happens in
// ValidateCalcGewindeStutzen, so Action() has to be tested before it is used.
Tk40GewindeAbschluss::Tk40GewindeAbschluss(TNLCustomNode* parent)
    : Tk40StuAbschluss(parent),
      FSVCalcGewindeStutzen(new TNLActionSuperValue(
          this, TNLValidateEvent(this, &Tk40GewindeAbschluss::ValidateCalcGewindeStutzen), QStringLiteral("Gewindestutzen")))
{
}

void Tk40GewindeAbschluss::ValidateCalcGewindeStutzen(TNLSuperValue* ASender, bool& AValid)
{
    // These are the inputs of the calculation created below. When CheckAbort reports an abort, the
    // rule leaves before any of them is read, so a further constructor argument needs its value in
    // this list too.
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), RohrTypValue(), PruefdruckValue(),
                                     Stutzen()->GetSVDimension(), SVSollLaenge(), SVSattelFertigungOffset()}))
        return;
    SetAction(FSVCalcGewindeStutzen, AValid,
              new Tk40CalcGewindeStutzen(this, Werkstoff(),
                                         RohrTyp(), Pruefdruck(),
                                         DimensionID(), SVSollLaenge()->TypedValue(),
                                         SVSattelFertigungOffset()->TypedValue()));
}

void Tk40GewindeAbschluss::ValidateMinLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {Stutzen()->GetSVDimension()}))
        return;
    // The minimum length exists only for threaded dimensions. With any other dimension, or none,
    // the cast yields null and the minimum becomes 0 instead of an error.
    auto* gewinde = dynamic_cast<tdb40::TGewindeDimension*>(Dimension());
    SetDouble(ASender, AValid, gewinde ? gewinde->Bezugsebene() : 0.0);
}

void Tk40GewindeAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    // The diameter is taken straight from the nozzle's dimension, not from the calculation, so it
    // can be determined without the material, pipe type and pressure that the wall thickness
    // depends on.
    TNLSVDouble* durchm = Stutzen()->GetSVDimDurchm();
    if (ASender->CheckAbort(AValid, {durchm}))
        return;
    SetDouble(ASender, AValid, durchm->TypedValue());
}

void Tk40GewindeAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    // Wall thickness, actual length, volume and outer surface are read from the same calculation
    // through a member pointer, so the four belong to one and the same result.
    FromAction(ASender, AValid, FSVCalcGewindeStutzen, &Tk40CalcGewindeStutzen::AnschlWandst);
}

void Tk40GewindeAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcGewindeStutzen, &Tk40CalcGewindeStutzen::IstLaenge);
}

void Tk40GewindeAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcGewindeStutzen, &Tk40CalcGewindeStutzen::LichtesVolumen);
}

void Tk40GewindeAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcGewindeStutzen, &Tk40CalcGewindeStutzen::AussenFlaeche);
}

void Tk40GewindeAbschluss::ValidateSchutzkappeLink(TNLSuperValue* ASender, bool& AValid)
{
    ValidateSchutzkappeOfDimension(ASender, AValid);
}

double Tk40GewindeAbschluss::GetDurchmBeiHoehe(double AHoehe) const
{
    return ActionDurchmBeiHoehe(FSVCalcGewindeStutzen, AHoehe);
}

void Tk40GewindeAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // The base class enters its own data first; the calculation is then added under the name of
    // this segment.
    Tk40StuAbschluss::FillArtikelData(AArtikelHandler);
    AArtikelHandler->AddCalculateArtikel(FSVCalcGewindeStutzen, GetName());
}

TNLGraphicGroup* Tk40GewindeAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40StuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    // Before the calculation exists the cast gives null, and the group is returned with the base
    // drawing alone.
    if (auto* calc = dynamic_cast<Tk40CalcGewindeStutzen*>(FSVCalcGewindeStutzen->Action()))
        group->Add(calc->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

void Tk40GewindeAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData) { AddCalcGraphic3D(AData, FSVCalcGewindeStutzen->Action()); }

NL_REGISTER_CLASS(Tk40GewindeAbschluss, "K40.StuSeg.Abschluss.Gewinde")
{
    using C = Tk40GewindeAbschluss;
    c.Field(u"FSVCalcGewindeStutzen", &C::FSVCalcGewindeStutzen).IO();
    c.Property(u"SVCalcGewindeStutzen", &C::SVCalcGewindeStutzen);
}

void RegisterTypesOfTk40GewindeAbschluss()
{
    // The calculation's types are registered ahead of the segment that creates such calculations.
    RegisterTypesOfTk40CalcGewindeStutzen();
    TypeOf<Tk40GewindeAbschluss>();
}

} // namespace k40
