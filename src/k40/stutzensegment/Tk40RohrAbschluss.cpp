// The tube, press-fitting and standing-foot end pieces: one straight part cut to the target
// length, each chosen by its calculation.

#include "k40/stutzensegment/Tk40StuAbschluss.h"

#include "k40/calculate/Tk40CalcHYSStandfuss.h"
#include "k40/calculate/Tk40CalcPressfStutzen.h"
#include "k40/calculate/Tk40CalcRohrStutzen.h"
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

/// The brush of a separator's standing foot.
constexpr int32_t cStandfussBrushID = 11;

/// The nozzle's dimension diameter.
void RohrAbschlussDimDurchm(Tk40StuAbschluss* AAbschluss, TNLSuperValue* ASender, bool& AValid)
{
    // The diameter is read only after CheckAbort has let the validator through; when it returns
    // true, the sender is left as it stands.
    TNLSVDouble* durchm = AAbschluss->Stutzen()->GetSVDimDurchm();
    if (ASender->CheckAbort(AValid, {durchm}))
        return;
    // The cast is unchecked, so only validators of double values may call this helper.
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(durchm->TypedValue());
    AValid = true;
}

} // namespace

// -- Tk40RohrAbschluss

Tk40RohrAbschluss::Tk40RohrAbschluss(TNLCustomNode* parent)
    : Tk40StuAbschluss(parent),
      FSVCalcRohrStutzen(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40RohrAbschluss::ValidateCalcRohrStutzen),
                                                 QStringLiteral("Rohrstutzen")))
{
}

// The list names what the calculation below is built from. An argument added to the constructor
// call needs its value in this list too, or the calculation could be built from a value that was
// not waited for.
void Tk40RohrAbschluss::ValidateCalcRohrStutzen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), RohrTypValue(), PruefdruckValue(), Stutzen()->GetSVDimension(),
                                     SVSollLaenge()}))
        return;
    // A new calculation is built on each run, with the end piece as its parent. SetAction needs
    // that parent to search for the product, and it takes the object over, so nothing here deletes
    // it.
    SetAction(FSVCalcRohrStutzen, AValid,
              new Tk40CalcRohrStutzen(this, Werkstoff(), RohrTyp(), Pruefdruck(), DimensionID(),
                                      SVSollLaenge()->TypedValue()));
}

// Writes 0, where the base class leaves the stored minimum length alone.
void Tk40RohrAbschluss::ValidateMinLaenge(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }
// The diameter comes from the nozzle's dimension and not from the calculation, so it is there even
// when no tube could be chosen. The base's ValidateDurchmB copies it, which makes both ends
// equally wide.
void Tk40RohrAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid) { RohrAbschlussDimDurchm(this, ASender, AValid); }
void Tk40RohrAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    // Without a calculation the result is 0. Outside a product, for example, the wall thickness
    // becomes 0 while diameter A still shows the nozzle's dimension.
    FromAction(ASender, AValid, FSVCalcRohrStutzen, &Tk40CalcRohrStutzen::RohrWandst);
}
void Tk40RohrAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // The actual length is the calculation's answer to the target length it was given, not a copy
    // of that length. With a target of 150 but no calculation it is 0.
    FromAction(ASender, AValid, FSVCalcRohrStutzen, &Tk40CalcRohrStutzen::IstLaenge);
}
void Tk40RohrAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcRohrStutzen, &Tk40CalcRohrStutzen::LichtesVolumen);
}
void Tk40RohrAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcRohrStutzen, &Tk40CalcRohrStutzen::AussenFlaeche);
}

void Tk40RohrAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // The handler gets the action value, not the calculation inside it. The base is not called, so
    // neither the segment's own articles nor a cap are added here; the cap link stays empty for
    // this kind anyway, because the base validator clears it.
    AArtikelHandler->AddCalculateArtikel(FSVCalcRohrStutzen, GetName());
}

TNLGraphicGroup* Tk40RohrAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    // The base makes the group and the tube is added to it. ASight goes to the base alone, while
    // the calculation draws by the segment's own sight.
    TNLGraphicGroup* group = Tk40StuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    auto* calc = dynamic_cast<Tk40CalcRohrStutzen*>(FSVCalcRohrStutzen->Action());
    // The cast gives null both for an empty action and for one of another class. A tube of actual
    // length 0 adds nothing either, and the base's group is returned unchanged.
    if (calc && SVIstLaenge()->TypedValue() != 0)
        group->Add(calc->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

void Tk40RohrAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData) { AddCalcGraphic3D(AData, FSVCalcRohrStutzen->Action()); }

// -- Tk40PressfAbschluss

Tk40PressfAbschluss::Tk40PressfAbschluss(TNLCustomNode* parent)
    : Tk40StuAbschluss(parent),
      FSVCalcPressfStutzen(new TNLActionSuperValue(
          this, TNLValidateEvent(this, &Tk40PressfAbschluss::ValidateCalcPressfStutzen), QStringLiteral("Pressfittingstutzen")))
{
}

// Works as the tube's validator does, but the tube type is neither waited for nor handed on, so
// the choice of the press-fitting part does not depend on it.
void Tk40PressfAbschluss::ValidateCalcPressfStutzen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), PruefdruckValue(), Stutzen()->GetSVDimension(), SVSollLaenge()}))
        return;
    SetAction(FSVCalcPressfStutzen, AValid,
              new Tk40CalcPressfStutzen(this, Werkstoff(), Pruefdruck(), DimensionID(), SVSollLaenge()->TypedValue()));
}

void Tk40PressfAbschluss::ValidateMinLaenge(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }
// Shares the tube's rule: the dimension sets the diameter, with or without a calculation.
void Tk40PressfAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid) { RohrAbschlussDimDurchm(this, ASender, AValid); }
void Tk40PressfAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    // The member pointer also fixes the class FromAction casts to, so an action of another class
    // yields 0 just as an empty one does.
    FromAction(ASender, AValid, FSVCalcPressfStutzen, &Tk40CalcPressfStutzen::RohrWandst);
}
void Tk40PressfAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcPressfStutzen, &Tk40CalcPressfStutzen::IstLaenge);
}
void Tk40PressfAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcPressfStutzen, &Tk40CalcPressfStutzen::LichtesVolumen);
}
void Tk40PressfAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcPressfStutzen, &Tk40CalcPressfStutzen::AussenFlaeche);
}
void Tk40PressfAbschluss::ValidateSchutzkappeLink(TNLSuperValue* ASender, bool& AValid)
{
    // Replaces the base's rule of no cap with a lookup by the nozzle's dimension. The link stays
    // empty when there is no dimension or the catalogue query is not available.
    ValidateSchutzkappeOfDimension(ASender, AValid);
}

void Tk40PressfAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // The base call is what brings the cap found by ValidateSchutzkappeLink into the material
    // list; without it only the calculation's articles would appear. The cap therefore comes
    // before them.
    Tk40StuAbschluss::FillArtikelData(AArtikelHandler);
    AArtikelHandler->AddCalculateArtikel(FSVCalcPressfStutzen, GetName());
}

TNLGraphicGroup* Tk40PressfAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40StuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    // Without a calculation the drawing is just what the base made.
    if (auto* calc = dynamic_cast<Tk40CalcPressfStutzen*>(FSVCalcPressfStutzen->Action()))
        group->Add(calc->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

void Tk40PressfAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData) { AddCalcGraphic3D(AData, FSVCalcPressfStutzen->Action()); }

// -- Tk40HYSStandfussAbschluss

Tk40HYSStandfussAbschluss::Tk40HYSStandfussAbschluss(TNLCustomNode* parent)
    : Tk40StuAbschluss(parent),
      FSVCalcHYSStandfuss(new TNLActionSuperValue(
          this, TNLValidateEvent(this, &Tk40HYSStandfussAbschluss::ValidateCalcHYSStandfuss), QStringLiteral("Standfuß")))
{
}

void Tk40HYSStandfussAbschluss::ValidateCalcHYSStandfuss(TNLSuperValue* ASender, bool& AValid)
{
    // The foot's calculation takes neither tube type nor test pressure, so neither is waited for.
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), Stutzen()->GetSVDimension(), SVSollLaenge()}))
        return;
    SetAction(FSVCalcHYSStandfuss, AValid,
              new Tk40CalcHYSStandfuss(this, Werkstoff(), DimensionID(), SVSollLaenge()->TypedValue()));
}

// The foot keeps its minimum length and end-A sizes as they are.
void Tk40HYSStandfussAbschluss::ValidateMinLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }
// Marks the value valid without writing it. End B still follows, since the base's ValidateDurchmB
// copies whatever diameter is stored here.
void Tk40HYSStandfussAbschluss::ValidateDurchmA(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40HYSStandfussAbschluss::ValidateWandstA(TNLSuperValue*, bool& AValid) { AValid = true; }
// The volume is a fixed 0 and does not wait for the calculation, unlike the length and the surface
// below.
void Tk40HYSStandfussAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }
void Tk40HYSStandfussAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcHYSStandfuss, &Tk40CalcHYSStandfuss::IstLaenge);
}
void Tk40HYSStandfussAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    FromAction(ASender, AValid, FSVCalcHYSStandfuss, &Tk40CalcHYSStandfuss::AussenFlaeche);
}

void Tk40HYSStandfussAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // The base is left out as for the tube: this kind never sets a cap, and the calculation's
    // articles are the only ones added.
    AArtikelHandler->AddCalculateArtikel(FSVCalcHYSStandfuss, GetName());
}

TNLGraphicGroup* Tk40HYSStandfussAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40StuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    // The foot is drawn with its own fixed brush, where the tube and the press-fitting take the
    // chamber's brush.
    if (auto* calc = dynamic_cast<Tk40CalcHYSStandfuss*>(FSVCalcHYSStandfuss->Action()))
        group->Add(calc->GetGraphic(ASegmentSight, cStandfussBrushID));
    return group;
}

void Tk40HYSStandfussAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    AddCalcGraphic3D(AData, FSVCalcHYSStandfuss->Action());
}

// The field entry reaches the private member directly and carries the IO mark; the property reads
// through the public getter and carries none. The other two kinds follow the same pattern.
NL_REGISTER_CLASS(Tk40RohrAbschluss, "K40.StuSeg.Abschluss.Rohr")
{
    using C = Tk40RohrAbschluss;
    c.Field(u"FSVCalcRohrStutzen", &C::FSVCalcRohrStutzen).IO();
    c.Property(u"SVCalcRohrStutzen", &C::SVCalcRohrStutzen);
}

NL_REGISTER_CLASS(Tk40PressfAbschluss, "K40.StuSeg.Abschluss.Pressf")
{
    using C = Tk40PressfAbschluss;
    c.Field(u"FSVCalcPressfStutzen", &C::FSVCalcPressfStutzen).IO();
    c.Property(u"SVCalcPressfStutzen", &C::SVCalcPressfStutzen);
}

NL_REGISTER_CLASS(Tk40HYSStandfussAbschluss, "K40.StuSeg.Abschluss.HYSStandfuss")
{
    using C = Tk40HYSStandfussAbschluss;
    c.Field(u"FSVCalcHYSStandfuss", &C::FSVCalcHYSStandfuss).IO();
    c.Property(u"SVCalcHYSStandfuss", &C::SVCalcHYSStandfuss);
}

void RegisterTypesOfTk40RohrAbschluss()
{
    // The calculations are registered before the end pieces whose action values hold them.
    // RegisterTypesOfTk40StuAbschluss calls this function after it has registered the base class.
    RegisterTypesOfTk40CalcRohrStutzen();
    RegisterTypesOfTk40CalcPressfStutzen();
    RegisterTypesOfTk40CalcHYSStandfuss();
    TypeOf<Tk40RohrAbschluss>();
    TypeOf<Tk40PressfAbschluss>();
    TypeOf<Tk40HYSStandfussAbschluss>();
}

} // namespace k40
