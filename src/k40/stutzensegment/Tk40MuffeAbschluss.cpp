// The socket, drain and vent end pieces: their parts come from the socket calculation.

#include "k40/stutzensegment/Tk40StuAbschluss.h"

#include "k40/calculate/Tk40CalcMuffeStutzen.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;

namespace k40 {

Tk40MuffeAbschluss::Tk40MuffeAbschluss(TNLCustomNode* parent)
    : Tk40StuAbschluss(parent),
      FSVCalcMuffeStutzen(new TNLActionSuperValue(
          this, TNLValidateEvent(this, &Tk40MuffeAbschluss::ValidateCalcMuffeStutzen), QStringLiteral("Muffenstutzen")))
{
}

// Builds a fresh calculation from material, test pressure, dimension and target length once all
// four are settled. Wall thickness, actual length, volume, outer surface and both drawings read
// this one action, so they describe the same part.
void Tk40MuffeAbschluss::ValidateCalcMuffeStutzen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), PruefdruckValue(),
                                     Stutzen()->GetSVDimension(), SVSollLaenge()}))
        return;
    SetAction(FSVCalcMuffeStutzen, AValid,
              new Tk40CalcMuffeStutzen(this, Werkstoff(),
                                       Pruefdruck(), DimensionID(),
                                       SVSollLaenge()->TypedValue()));
}

// Asks the database directly instead of the calculation, and waits for neither test pressure nor
// target length. Without a query the smallest length is 0.
void Tk40MuffeAbschluss::ValidateMinLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), Stutzen()->GetSVDimension()}))
        return;
    tdb40::Tk40TDBQuery* query = tdb40::TDBQuery();
    SetDouble(ASender, AValid,
              query ? query->StandardMuffenHoehe(Werkstoff(), DimensionID()) : 0.0);
}

// Takes the diameter of the nozzle's dimension, not that of the calculated part; the drain end
// piece below uses the part's connection diameter instead.
void Tk40MuffeAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* durchm = Stutzen()->GetSVDimDurchm();
    if (ASender->CheckAbort(AValid, {durchm}))
        return;
    SetDouble(ASender, AValid, durchm->TypedValue());
}

// FromAction gets the value holding the calculation and the getter to read; length, volume and
// surface below follow the same pattern.
void Tk40MuffeAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcMuffeStutzen, &Tk40CalcMuffeStutzen::AnschlussWandst);
}

void Tk40MuffeAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcMuffeStutzen, &Tk40CalcMuffeStutzen::IstLaenge);
}

void Tk40MuffeAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcMuffeStutzen, &Tk40CalcMuffeStutzen::LichtesVolumen);
}

void Tk40MuffeAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcMuffeStutzen, &Tk40CalcMuffeStutzen::AussenFlaeche);
}

// Hands over the value that holds the calculation, not its current action.
void Tk40MuffeAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    AArtikelHandler->AddCalculateArtikel(FSVCalcMuffeStutzen, GetName());
}

TNLGraphicGroup* Tk40MuffeAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40StuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    // The cast gives null while no socket calculation is held; the group then comes back with the
    // inherited drawing alone.
    if (auto* calc = dynamic_cast<Tk40CalcMuffeStutzen*>(FSVCalcMuffeStutzen->Action()))
        group->Add(calc->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

void Tk40MuffeAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData) { AddCalcGraphic3D(AData, FSVCalcMuffeStutzen->Action()); }

// Depends on the calculation and so on its four inputs, whereas the plain socket's diameter
// follows from the nozzle alone.
void Tk40EntleerungAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, SVCalcMuffeStutzen(), &Tk40CalcMuffeStutzen::AnschlussDurchm);
}

// Reads the same calculation as ValidateDurchmA, so both diameters come from one part.
double Tk40EntleerungAbschluss::GetDurchmBeiHoehe(double AHoehe) const
{
    return ActionDurchmBeiHoehe(SVCalcMuffeStutzen(), AHoehe);
}

NL_REGISTER_CLASS(Tk40MuffeAbschluss, "K40.StuSeg.Abschluss.Muffe")
{
    using C = Tk40MuffeAbschluss;
    c.Field(u"FSVCalcMuffeStutzen", &C::FSVCalcMuffeStutzen).IO();
    c.Property(u"SVCalcMuffeStutzen", &C::SVCalcMuffeStutzen);
}

// Empty because the drain registers no field or property of its own.
NL_REGISTER_CLASS(Tk40EntleerungAbschluss, "K40.StuSeg.Abschluss.Entleerung") {}
NL_REGISTER_CLASS(Tk40EntlueftungAbschluss, "K40.StuSeg.Abschluss.Entlueftung") {}

void RegisterTypesOfTk40MuffeAbschluss()
{
    // The calculation's types are registered ahead of the end pieces that use it.
    RegisterTypesOfTk40CalcMuffeStutzen();
    TypeOf<Tk40MuffeAbschluss>();
    TypeOf<Tk40EntleerungAbschluss>();
    TypeOf<Tk40EntlueftungAbschluss>();
}

} // namespace k40
