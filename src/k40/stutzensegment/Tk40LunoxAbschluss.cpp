/*
 * Makes a prefabricated flanged or threaded part the end piece of a LUNOX manifold nozzle. The
 * connection diameter comes first, read from the manifold definition; each derived class then
 * looks up its part by that diameter and the nozzle's data and keeps it in a link value. Diameter,
 * length, volume and outer surface wait for that link and are copied from the part, or become 0
 * when it is empty. Drawing, 3-D model and article list read the same link through shared helpers
 * of the base class, which skip an absent part.
 */
#include "k40/stutzensegment/Tk40LunoxAbschluss.h"

#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

// -- Tk40LunoxAbschluss

Tk40LunoxAbschluss::Tk40LunoxAbschluss(TNLCustomNode* parent)
    : Tk40StuAbschluss(parent),
      FSVLunoxAnschlussDurchm(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40LunoxAbschluss::ValidateLunoxAnschlussDurchm),
                                              QStringLiteral("LUNOX Anschluss Durchmesser")))
{
}

// Searches upwards for the manifold, waits for its definition link and takes the diameter from the
// definition. The returns before SetDouble leave the value without a new number.
void Tk40LunoxAbschluss::ValidateLunoxAnschlussDurchm(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    TNLLinkSuperValueT<TCustomVerteilerDef>* defLink = verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
    // With no manifold above there is no link to wait for; the null definition then runs into the
    // strict error below.
    if (defLink && ASender->CheckAbort(AValid, {defLink}))
        return;
    // An empty link and a definition of another kind both give null here.
    auto* def = defLink ? dynamic_cast<TDoppelkLunoxDef*>(defLink->TypedObject()) : nullptr;
    if (!def) {
        ASender->StrictError(QStringLiteral("Verteilerdefinition nicht vorhanden."));
        return;
    }
    SetDouble(ASender, AValid, def->LunoxAnschlussDurchm());
}

void Tk40LunoxAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40LunoxAbschluss::ValidateSchutzkappeLink(TNLSuperValue* ASender, bool& AValid)
{
    ValidateSchutzkappeOfDimension(ASender, AValid);
}

// Shared by the four value validations of both derived classes. The caller works out AWert before
// the link is checked here, so it counts only once CheckAbort lets the call pass. A part of length
// 150 gives the length 150; an empty link gives 0, whatever AWert holds.
void Tk40LunoxAbschluss::FromTeil(TNLSuperValue* ASender, bool& AValid, TNLSuperValue* ALink, TTDBBauteil* ATeil,
                                  double AWert)
{
    if (ASender->CheckAbort(AValid, {ALink}))
        return;
    SetDouble(ASender, AValid, ATeil ? AWert : 0.0);
}

// Starts from the inherited segment drawing and adds the part to it, so without a part the
// inherited drawing still comes back. The part is drawn by the segment's sight alone, while the
// inherited method gets both sights.
TNLGraphicGroup* Tk40LunoxAbschluss::TeilGraphic(TNLSight ASight, TNLSight ASegmentSight, TTDBBauteil* ATeil)
{
    TNLGraphicGroup* group = Tk40StuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    if (ATeil)
        group->Add(ATeil->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

// Adds nothing unless there is both a part and a current assembly. The node only fills the call's
// second parameter and is not read afterwards.
void Tk40LunoxAbschluss::TeilGraphic3D(Tk40GraphicData3D& AData, TTDBBauteil* ATeil)
{
    TOCC_Assembly* assembly = AData.CurAssembly();
    TOCC_Node* node = nullptr;
    if (ATeil && assembly)
        ATeil->CreateGraphic3D(assembly, node);
}

// The inherited articles are handed over first, even without a part; the part then follows under
// this end piece's name.
void Tk40LunoxAbschluss::TeilArtikel(Ik40ArtikelHandler* AArtikelHandler, TTDBBauteil* ATeil)
{
    Tk40StuAbschluss::FillArtikelData(AArtikelHandler);
    if (ATeil)
        AArtikelHandler->AddArtikel(ATeil, 1, GetName(), Tk40ArtikelKind::None);
}

// -- Tk40LunoxFlanschAbschluss

Tk40LunoxFlanschAbschluss::Tk40LunoxFlanschAbschluss(TNLCustomNode* parent)
    : Tk40LunoxAbschluss(parent),
      FSVBauFlanschStutzenLink(new TSVBauFlanschStutzenLink(
          this, TNLValidateEvent(this, &Tk40LunoxFlanschAbschluss::ValidateBauFlanschStutzenLink)))
{
}

// Finds the flanged part by material, tube dimension, nominal pressure, target height and LUNOX
// diameter. All five stand in CheckAbort so that the search runs on settled values; a further
// criterion has to join that list too.
void Tk40LunoxFlanschAbschluss::ValidateBauFlanschStutzenLink(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), stutzen->GetSVDimension(), stutzen->GetSVNenndruck(),
                                     stutzen->GetSVSollHoehe(), SVLunoxAnschlussDurchm()}))
        return;
    TBauFlanschStutzen* teil = nullptr;
    Tk40TDBQuery* query = TDBQuery();
    // The flange search takes a tube dimension object, so a dimension of another kind leaves the
    // part null, as does a missing query.
    if (auto* dim = dynamic_cast<TRohrDimension*>(Dimension()); dim && query)
        teil = query->FindLUNOXFlanschStutzen(Werkstoff(), dim, stutzen->GetSVNenndruck()->TypedValue(),
                                              stutzen->GetSVSollHoehe()->TypedValue(),
                                              SVLunoxAnschlussDurchm()->TypedValue());
    // Stored even when null: this clears an earlier part, so the values taken from the link fall
    // to 0 instead of keeping old figures.
    FSVBauFlanschStutzenLink->SetTypedObject(teil);
    if (!teil)
        ASender->Error(202, QStringLiteral("Flanschstutzen konnte nicht ermittelt werden."));
    // Set after the error as well: an empty link counts as a finished result, and the values
    // waiting for it can go on with 0.
    AValid = true;
}

// The null test has to stand here because the argument is evaluated before FromTeil runs; the test
// inside FromTeil would come too late for the getter call.
void Tk40LunoxFlanschAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    TBauFlanschStutzen* teil = FSVBauFlanschStutzenLink->TypedObject();
    FromTeil(ASender, AValid, FSVBauFlanschStutzenLink, teil, teil ? teil->GetAnschlussDurchm() : 0.0);
}
void Tk40LunoxFlanschAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TBauFlanschStutzen* teil = FSVBauFlanschStutzenLink->TypedObject();
    FromTeil(ASender, AValid, FSVBauFlanschStutzenLink, teil, teil ? teil->GetLaenge() : 0.0);
}
void Tk40LunoxFlanschAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    TBauFlanschStutzen* teil = FSVBauFlanschStutzenLink->TypedObject();
    FromTeil(ASender, AValid, FSVBauFlanschStutzenLink, teil, teil ? teil->GetLichtesVolumen() : 0.0);
}
void Tk40LunoxFlanschAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    TBauFlanschStutzen* teil = FSVBauFlanschStutzenLink->TypedObject();
    FromTeil(ASender, AValid, FSVBauFlanschStutzenLink, teil, teil ? teil->GetAussenFlaeche() : 0.0);
}

// Has no AValid to report through and reads the link directly. Without a part the inherited answer
// is returned rather than 0.
double Tk40LunoxFlanschAbschluss::GetDurchmBeiHoehe(double AHoehe) const
{
    if (TBauFlanschStutzen* teil = FSVBauFlanschStutzenLink->TypedObject())
        return teil->GetDurchmBeiHoehe(AHoehe);
    return Tk40LunoxAbschluss::GetDurchmBeiHoehe(AHoehe);
}

TNLGraphicGroup* Tk40LunoxFlanschAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    return TeilGraphic(ASight, ASegmentSight, FSVBauFlanschStutzenLink->TypedObject());
}

void Tk40LunoxFlanschAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    TeilGraphic3D(AData, FSVBauFlanschStutzenLink->TypedObject());
}

void Tk40LunoxFlanschAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    TeilArtikel(AArtikelHandler, FSVBauFlanschStutzenLink->TypedObject());
}

// -- Tk40LunoxGewindeAbschluss

Tk40LunoxGewindeAbschluss::Tk40LunoxGewindeAbschluss(TNLCustomNode* parent)
    : Tk40LunoxAbschluss(parent),
      FSVBauGewindeStutzenLink(new TSVBauGewindeStutzenLink(
          this, TNLValidateEvent(this, &Tk40LunoxGewindeAbschluss::ValidateBauGewindeStutzenLink)))
{
}

// Same course as for the flange, but without the nominal pressure, which is neither a criterion of
// this search nor waited for. The dimension goes in by its ID, so no cast to a tube dimension is
// needed.
void Tk40LunoxGewindeAbschluss::ValidateBauGewindeStutzenLink(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), stutzen->GetSVDimension(), stutzen->GetSVSollHoehe(),
                                     SVLunoxAnschlussDurchm()}))
        return;
    Tk40TDBQuery* query = TDBQuery();
    TBauGewindeStutzen* teil = query ? query->FindLUNOXGewindeStutzen(Werkstoff(), DimensionID(),
                                                                      stutzen->GetSVSollHoehe()->TypedValue(),
                                                                      SVLunoxAnschlussDurchm()->TypedValue())
                                     : nullptr;
    FSVBauGewindeStutzenLink->SetTypedObject(teil);
    if (!teil)
        ASender->Error(202, QStringLiteral("Gewindestutzen konnte nicht ermittelt werden."));
    AValid = true;
}

// As with the flange, a missing part must be caught before its getter is called.
void Tk40LunoxGewindeAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject();
    FromTeil(ASender, AValid, FSVBauGewindeStutzenLink, teil, teil ? teil->GetAnschlussDurchm() : 0.0);
}
void Tk40LunoxGewindeAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject();
    FromTeil(ASender, AValid, FSVBauGewindeStutzenLink, teil, teil ? teil->Laenge() : 0.0);
}
void Tk40LunoxGewindeAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject();
    FromTeil(ASender, AValid, FSVBauGewindeStutzenLink, teil, teil ? teil->GetLichtesVolumen() : 0.0);
}
void Tk40LunoxGewindeAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject();
    FromTeil(ASender, AValid, FSVBauGewindeStutzenLink, teil, teil ? teil->GetAussenFlaeche() : 0.0);
}

double Tk40LunoxGewindeAbschluss::GetDurchmBeiHoehe(double AHoehe) const
{
    if (TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject())
        return teil->GetDurchmBeiHoehe(AHoehe);
    return Tk40LunoxAbschluss::GetDurchmBeiHoehe(AHoehe);
}

TNLGraphicGroup* Tk40LunoxGewindeAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    return TeilGraphic(ASight, ASegmentSight, FSVBauGewindeStutzenLink->TypedObject());
}

void Tk40LunoxGewindeAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    TeilGraphic3D(AData, FSVBauGewindeStutzenLink->TypedObject());
}

void Tk40LunoxGewindeAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    TeilArtikel(AArtikelHandler, FSVBauGewindeStutzenLink->TypedObject());
}

NL_REGISTER_CLASS(Tk40LunoxAbschluss, "K40.StuSeg.Abschluss.Lunox")
{
    using C = Tk40LunoxAbschluss;
    // The value is registered twice: as a field marked IO and as a property, which goes into the
    // DEBUG category.
    c.Field(u"FSVLunoxAnschlussDurchm", &C::FSVLunoxAnschlussDurchm).IO();
    c.Property(u"SVLunoxAnschlussDurchm", &C::SVLunoxAnschlussDurchm)
        .Attr<DebugEditAttribute>(0)
        .Attr<CategoryAttribute>(u"DEBUG", 999)
        .Attr<CaptionAttribute>(u"LUNOX Anschluss Durchmesser", u"LUNOX Anschluss Durchmesser");
}

NL_REGISTER_CLASS(Tk40LunoxFlanschAbschluss, "K40.StuSeg.Abschluss.Lunox.Flansch")
{
    using C = Tk40LunoxFlanschAbschluss;
    c.Field(u"FSVBauFlanschStutzenLink", &C::FSVBauFlanschStutzenLink).IO();
    c.Property(u"SVBauFlanschStutzenLink", &C::SVBauFlanschStutzenLink);
}

NL_REGISTER_CLASS(Tk40LunoxGewindeAbschluss, "K40.StuSeg.Abschluss.Lunox.Gewinde")
{
    using C = Tk40LunoxGewindeAbschluss;
    c.Field(u"FSVBauGewindeStutzenLink", &C::FSVBauGewindeStutzenLink).IO();
    c.Property(u"SVBauGewindeStutzenLink", &C::SVBauGewindeStutzenLink);
}

// Goes through the base class and then its two derived classes, matching the three registrations
// above.
void RegisterTypesOfTk40LunoxAbschluss()
{
    TypeOf<Tk40LunoxAbschluss>();
    TypeOf<Tk40LunoxFlanschAbschluss>();
    TypeOf<Tk40LunoxGewindeAbschluss>();
}

} // namespace k40
