/*
 * Models the end pieces of automatically made nozzles: threaded nozzle, oval flange, socket, and a
 * socket followed by a flange piece or a reducer. Each class resolves a database part into a link
 * value, and its sizes, drawings and article entries are read from that link. The first part comes
 * from the nozzle definition through ValidDefinitionPart; the second part of the two socket
 * combinations is searched by material and dimensions, so the socket must be resolved before it. A
 * missing part gives sizes of 0 instead of blocking the values that depend on it. The socket's
 * length is held separately because it also places the second part in the drawings.
 */
#include "k40/stutzensegment/Tk40AutoStuAbschluss.h"

#include "k40/calculate/StutzenCalcUtils.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

// -- Tk40AutoStuAbschluss

bool Tk40AutoStuAbschluss::ValidDefinitionPart(TNLSuperValue* ASender, bool& AValid, const TypeInfo& AKlasse,
                                               bool AEmptyAllowed, TTDBBauteil*& ATeil)
{
    // The result tells whether the definition link was ready, not whether a part was found. On
    // true the caller must store ATeil even if it is null, so that a part from an earlier
    // definition does not remain; on false it must leave its link alone.
    ATeil = nullptr;
    TSVAutoStutzenDefLink* defLink = Stutzen()->GetSVAutoStutzenDefLink();
    if (ASender->CheckAbort(AValid, {defLink}))
        return false;
    // Set before the error cases below: an unsuitable definition is reported, but the link still
    // becomes valid, with no part in it.
    AValid = true;
    auto* def = dynamic_cast<TAufgesetzAutoStuDef*>(defLink->TypedObject());
    if (!def) {
        ASender->Error(101, QStringLiteral("Stutzendefinition konnte nicht ermittelt werden."));
        return true;
    }
    TTDBBauteil* teil = def->StutzenLink()->TypedObject();
    if (!teil) {
        // Sockets allow an empty entry and pass true; for the threaded nozzle and the oval flange
        // a definition without a part is an error.
        if (!AEmptyAllowed)
            ASender->Error(102, QStringLiteral("Ungültiger Bauteiltyp."));
        return true;
    }
    // This test is what entitles the callers to static_cast the part to their own class.
    if (!teil->InheritsFrom(AKlasse)) {
        ASender->Error(102, QStringLiteral("Ungültiger Bauteiltyp."));
        return true;
    }
    ATeil = teil;
    return true;
}

// Adds a part to the assembly currently open. The result is null if there is no part, no open
// assembly, or the part creates no graphic, so callers can pass an empty link straight in.
TOCC_Node* Tk40AutoStuAbschluss::AddPart3D(Tk40GraphicData3D& AData, TTDBBauteil* ATeil)
{
    TOCC_Assembly* assembly = AData.CurAssembly();
    TOCC_Node* node = nullptr;
    if (!ATeil || !assembly || !ATeil->CreateGraphic3D(assembly, node))
        return nullptr;
    return node;
}

namespace {

// Common ending of the handlers for numeric values. The cast is unchecked, so ASender must be a
// TNLSVDouble; values of another type have to be set directly, as ValidateIsVertAnschlMuffe does.
void AutoStuSet(TNLSuperValue* ASender, bool& AValid, double AWert)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

} // namespace

// -- Tk40GewindeAutoStuAbschluss

Tk40GewindeAutoStuAbschluss::Tk40GewindeAutoStuAbschluss(TNLCustomNode* parent)
    : Tk40AutoStuAbschluss(parent),
      FSVBauGewindeStutzenLink(new TSVBauGewindeStutzenLink(
          this, TNLValidateEvent(this, &Tk40GewindeAutoStuAbschluss::ValidateBauGewindeStutzenLink)))
{
}

void Tk40GewindeAutoStuAbschluss::ValidateBauGewindeStutzenLink(TNLSuperValue* ASender, bool& AValid)
{
    TTDBBauteil* teil = nullptr;
    // A null part passes through the cast as null and clears the link.
    if (ValidDefinitionPart(ASender, AValid, TypeOf<TBauGewindeStutzen>(), false, teil))
        FSVBauGewindeStutzenLink->SetTypedObject(static_cast<TBauGewindeStutzen*>(teil));
}

// Shared body of the threaded nozzle's size handlers: waits for the part link, then asks the part
// through the given getter. The getter is never called with null, so the lambdas need no test;
// without a part the size is 0. Since AWert is a plain function pointer, the lambdas cannot
// capture anything.
void Tk40GewindeAutoStuAbschluss::FromPart(TNLSuperValue* ASender, bool& AValid, double (*AWert)(TBauGewindeStutzen*))
{
    if (ASender->CheckAbort(AValid, {FSVBauGewindeStutzenLink}))
        return;
    TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject();
    AutoStuSet(ASender, AValid, teil ? AWert(teil) : 0.0);
}

// This handler and the four after it differ only in the getter they pass, so a change to the
// dependency or to the default belongs in FromPart.
void Tk40GewindeAutoStuAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    FromPart(ASender, AValid, [](TBauGewindeStutzen* t) { return t->GetDurchm(); });
}
void Tk40GewindeAutoStuAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    FromPart(ASender, AValid, [](TBauGewindeStutzen* t) { return t->Wandst(); });
}
void Tk40GewindeAutoStuAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    FromPart(ASender, AValid, [](TBauGewindeStutzen* t) { return t->Laenge(); });
}
void Tk40GewindeAutoStuAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    // Volume and surface are taken as the part states them, for its full length. The oval flange
    // below converts them to the nozzle's height instead.
    FromPart(ASender, AValid, [](TBauGewindeStutzen* t) { return t->GetLichtesVolumen(); });
}
void Tk40GewindeAutoStuAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    FromPart(ASender, AValid, [](TBauGewindeStutzen* t) { return t->GetAussenFlaeche(); });
}
void Tk40GewindeAutoStuAbschluss::ValidateSchutzkappeLink(TNLSuperValue* ASender, bool& AValid)
{
    // Leaves the choice of the protective cap to the shared helper; the threaded part is not
    // consulted here.
    ValidateSchutzkappeOfDimension(ASender, AValid);
}

// With a part, the part answers for the given height; without one, the base class does. The link
// is read without a validity check, so it should be validated before this is called.
double Tk40GewindeAutoStuAbschluss::GetDurchmBeiHoehe(double AHoehe) const
{
    if (TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject())
        return teil->GetDurchmBeiHoehe(AHoehe);
    return Tk40AutoStuAbschluss::GetDurchmBeiHoehe(AHoehe);
}

TNLGraphicGroup* Tk40GewindeAutoStuAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40AutoStuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    // The drawing uses the part's full length, the same figure ValidateIstLaenge reports, so
    // picture and length agree.
    if (TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject())
        group->Add(teil->GetGraphic(ASegmentSight, teil->Laenge(), KammerBrushID()));
    return group;
}

void Tk40GewindeAutoStuAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    // An empty link is handled inside AddPart3D and simply adds nothing. The returned node is not
    // needed, because the part stays at the segment's origin.
    AddPart3D(AData, FSVBauGewindeStutzenLink->TypedObject());
}

void Tk40GewindeAutoStuAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // The base's articles come first, then the threaded part with quantity 1.
    Tk40AutoStuAbschluss::FillArtikelData(AArtikelHandler);
    if (TBauGewindeStutzen* teil = FSVBauGewindeStutzenLink->TypedObject())
        AArtikelHandler->AddArtikel(teil, 1, GetName(), Tk40ArtikelKind::None);
}

// -- Tk40OvalflanschAutoStuAbschluss

Tk40OvalflanschAutoStuAbschluss::Tk40OvalflanschAutoStuAbschluss(TNLCustomNode* parent)
    : Tk40AutoStuAbschluss(parent),
      FSVBauOvalflanschLink(new TSVBauOvalflanschLink(
          this, TNLValidateEvent(this, &Tk40OvalflanschAutoStuAbschluss::ValidateBauOvalflanschLink)))
{
}

// Same path as for the threaded nozzle, with the oval flange as the required class; a missing part
// is an error here too.
void Tk40OvalflanschAutoStuAbschluss::ValidateBauOvalflanschLink(TNLSuperValue* ASender, bool& AValid)
{
    TTDBBauteil* teil = nullptr;
    if (ValidDefinitionPart(ASender, AValid, TypeOf<TBauOvalFlansch>(), false, teil))
        FSVBauOvalflanschLink->SetTypedObject(static_cast<TBauOvalFlansch*>(teil));
}

// The three size handlers check the link first and give 0 without a flange.
void Tk40OvalflanschAutoStuAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauOvalflanschLink}))
        return;
    TBauOvalFlansch* teil = FSVBauOvalflanschLink->TypedObject();
    AutoStuSet(ASender, AValid, teil ? teil->GetDurchm() : 0.0);
}
void Tk40OvalflanschAutoStuAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauOvalflanschLink}))
        return;
    TBauOvalFlansch* teil = FSVBauOvalflanschLink->TypedObject();
    AutoStuSet(ASender, AValid, teil ? teil->Wandst() : 0.0);
}
// Gives the part's own full length. Scaled divides by this value, so it must remain the length to
// which the part's volume and surface refer.
void Tk40OvalflanschAutoStuAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauOvalflanschLink}))
        return;
    TBauOvalFlansch* teil = FSVBauOvalflanschLink->TypedObject();
    AutoStuSet(ASender, AValid, teil ? teil->Laenge() : 0.0);
}

// Converts the part's volume or surface to the actual nozzle height by simple proportion. A part
// of length 100 with a volume of 0.5 on a nozzle of height 60 gives 0.5 / 100 * 60 = 0.3. AVolumen
// selects the volume; otherwise the surface is used.
void Tk40OvalflanschAutoStuAbschluss::Scaled(TNLSuperValue* ASender, bool& AValid, bool AVolumen)
{
    TNLSVDouble* hoehe = Stutzen()->GetSVIstHoehe();
    // Needs the segment's own length and the nozzle's height besides the part. Neither may be made
    // to depend on volume or surface, or the values would wait for each other.
    if (ASender->CheckAbort(AValid, {FSVBauOvalflanschLink, SVIstLaenge(), hoehe}))
        return;
    TBauOvalFlansch* teil = FSVBauOvalflanschLink->TypedObject();
    const double laenge = SVIstLaenge()->TypedValue();
    double wert = 0;
    // The length is 0 when there is no part, and testing it also prevents a division by zero; the
    // result then stays 0.
    if (teil && laenge > 0)
        wert = (AVolumen ? teil->GetLichtesVolumen() : teil->GetAussenFlaeche()) / laenge * hoehe->TypedValue();
    AutoStuSet(ASender, AValid, wert);
}

void Tk40OvalflanschAutoStuAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    Scaled(ASender, AValid, true);
}
void Tk40OvalflanschAutoStuAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    Scaled(ASender, AValid, false);
}

TNLGraphicGroup* Tk40OvalflanschAutoStuAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40AutoStuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    // The flange is drawn without a length argument, unlike the threaded nozzle.
    if (TBauOvalFlansch* teil = FSVBauOvalflanschLink->TypedObject())
        group->Add(teil->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

void Tk40OvalflanschAutoStuAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    AddPart3D(AData, FSVBauOvalflanschLink->TypedObject());
}

// Hands in just the flange, with quantity 1; the base method is not called here, so nothing it
// would add appears for this ending.
void Tk40OvalflanschAutoStuAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    if (TBauOvalFlansch* teil = FSVBauOvalflanschLink->TypedObject())
        AArtikelHandler->AddArtikel(teil, 1, GetName(), Tk40ArtikelKind::None);
}

// -- Tk40MuffeAutoStuAbschluss

Tk40MuffeAutoStuAbschluss::Tk40MuffeAutoStuAbschluss(TNLCustomNode* parent)
    : Tk40AutoStuAbschluss(parent),
      FSVBauMuffeLink(new TSVBauMuffeLink(this, TNLValidateEvent(this, &Tk40MuffeAutoStuAbschluss::ValidateBauMuffeLink))),
      FSVMuffeLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40MuffeAutoStuAbschluss::ValidateMuffeLaenge)))
{
}

// A definition without a socket is accepted silently: the link becomes null and the sizes 0. The
// two combinations further down are stricter and report a missing socket themselves.
void Tk40MuffeAutoStuAbschluss::ValidateBauMuffeLink(TNLSuperValue* ASender, bool& AValid)
{
    TTDBBauteil* teil = nullptr;
    if (ValidDefinitionPart(ASender, AValid, TypeOf<TBauMuffe>(), true, teil))
        FSVBauMuffeLink->SetTypedObject(static_cast<TBauMuffe*>(teil));
}

// Kept apart from the segment's length because derived classes add a second part to that length
// but still need the socket alone to know where the second part begins.
void Tk40MuffeAutoStuAbschluss::ValidateMuffeLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauMuffeLink}))
        return;
    TBauMuffe* muffe = FSVBauMuffeLink->TypedObject();
    AutoStuSet(ASender, AValid, muffe ? muffe->Laenge() : 0.0);
}

namespace {

/// The socket when it gives the segment its sizes: not a vertical connection socket.
TBauMuffe* AutoStuMassMuffe(TBauMuffe* AMuffe) { return dynamic_cast<TBauVertAnschlMuffe*>(AMuffe) ? nullptr : AMuffe; }

} // namespace

// Uses the socket only if it sets the segment's sizes, so a vertical connection socket gives 0
// here, just like no socket.
void Tk40MuffeAutoStuAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauMuffeLink}))
        return;
    TBauMuffe* muffe = AutoStuMassMuffe(FSVBauMuffeLink->TypedObject());
    AutoStuSet(ASender, AValid, muffe ? muffe->GetDurchm() : 0.0);
}

// Follows the same rule as the diameter, so the two values are either both taken from the socket
// or both 0.
void Tk40MuffeAutoStuAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauMuffeLink}))
        return;
    TBauMuffe* muffe = AutoStuMassMuffe(FSVBauMuffeLink->TypedObject());
    AutoStuSet(ASender, AValid, muffe ? muffe->Wandst() : 0.0);
}

// A lone socket is the whole segment, so both lengths are equal. A vertical connection socket
// counts with its length here, although its diameter and wall thickness are given as 0.
void Tk40MuffeAutoStuAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVMuffeLaenge}))
        return;
    AutoStuSet(ASender, AValid, FSVMuffeLaenge->TypedValue());
}

// Volume and surface come from the linked socket itself, without the exception made for vertical
// connection sockets in the diameter and wall thickness.
void Tk40MuffeAutoStuAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauMuffeLink}))
        return;
    TBauMuffe* muffe = FSVBauMuffeLink->TypedObject();
    AutoStuSet(ASender, AValid, muffe ? muffe->GetLichtesVolumen() : 0.0);
}

void Tk40MuffeAutoStuAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauMuffeLink}))
        return;
    TBauMuffe* muffe = FSVBauMuffeLink->TypedObject();
    AutoStuSet(ASender, AValid, muffe ? muffe->GetAussenFlaeche() : 0.0);
}

void Tk40MuffeAutoStuAbschluss::ValidateIsVertAnschlMuffe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauMuffeLink}))
        return;
    // The class of the part decides; an empty link also gives false.
    SVIsVertAnschlMuffe()->SetTypedValue(dynamic_cast<TBauVertAnschlMuffe*>(FSVBauMuffeLink->TypedObject()) != nullptr);
    AValid = true;
}

TNLGraphicGroup* Tk40MuffeAutoStuAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40AutoStuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    if (TBauMuffe* muffe = FSVBauMuffeLink->TypedObject())
        group->Add(muffe->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

// Puts the socket into an assembly of its own. The classes that add a second part shift that part
// by moving its assembly, and the socket would move along if both shared one. Begin and end must
// stay paired around AddPart3D, which adds to whichever assembly is current.
void Tk40MuffeAutoStuAbschluss::MakeMuffe3D(Tk40GraphicData3D& AData)
{
    AData.BeginAssembly(QStringLiteral("Muffe"));
    AddPart3D(AData, FSVBauMuffeLink->TypedObject());
    AData.EndAssembly(false);
}

// Nothing follows a lone socket and nothing is shifted, so it goes straight into the current
// assembly without one of its own.
void Tk40MuffeAutoStuAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData) { AddPart3D(AData, FSVBauMuffeLink->TypedObject()); }

// The derived classes call this first, so the socket is entered ahead of their second part;
// without a socket no entry is made for it.
void Tk40MuffeAutoStuAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    Tk40AutoStuAbschluss::FillArtikelData(AArtikelHandler);
    if (TBauMuffe* muffe = FSVBauMuffeLink->TypedObject())
        AArtikelHandler->AddArtikel(muffe, 1, GetName(), Tk40ArtikelKind::None);
}

namespace {

/// The ID of the socket's thread dimension, 0 without.
int64_t AutoStuMuffeDimID(TBauMuffe* AMuffe) { return AMuffe ? AMuffe->DimensionID() : 0; }

} // namespace

// -- Tk40FernoFlanschStutzenAutoStuAbschluss

Tk40FernoFlanschStutzenAutoStuAbschluss::Tk40FernoFlanschStutzenAutoStuAbschluss(TNLCustomNode* parent)
    : Tk40MuffeAutoStuAbschluss(parent),
      FSVBauFernoFlanschStutzenLink(new TSVBauFernoFlanschStutzenLink(
          this, TNLValidateEvent(this, &Tk40FernoFlanschStutzenAutoStuAbschluss::ValidateBauFernoFlanschStutzenLink)))
{
}

// Null when no piece was found, so every user of this has to test it.
TBauFernoFlanschStutzen* Tk40FernoFlanschStutzenAutoStuAbschluss::BauFernoFlanschStutzen() const
{
    return FSVBauFernoFlanschStutzenLink->TypedObject();
}

// Searches the flange piece that joins the socket to the nozzle's flange: it must match the
// material, the socket's thread dimension, the nozzle's dimension and pressure, and the F4 series.
void Tk40FernoFlanschStutzenAutoStuAbschluss::ValidateBauFernoFlanschStutzenLink(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    // Everything the search uses is checked here, including the values behind Werkstoff and
    // DimensionID. A new search criterion needs its value added to this list, or the link would
    // not be renewed when that value changes.
    if (ASender->CheckAbort(AValid, {stutzen->GetSVDimension(), stutzen->GetSVNenndruck(), SVBauMuffeLink(), WerkstoffValue()}))
        return;
    TBauFernoFlanschStutzen* teil = nullptr;
    TBauMuffe* muffe = SVBauMuffeLink()->TypedObject();
    // An empty socket link was acceptable to the socket class, but here it is an error, since the
    // search needs the socket's thread.
    if (!muffe) {
        ASender->Error(201, QStringLiteral("Muffe konnte nicht ermittelt werden."));
    } else {
        if (Tk40TDBQuery* query = TDBQuery())
            teil = query->FindFernoFlanschStutzen(Werkstoff(), AutoStuMuffeDimID(muffe), DimensionID(),
                                                  stutzen->GetSVNenndruck()->TypedValue(), TFlanschArmaturReihe::farF4);
        // A missing query object ends here as well and is reported like a search without a hit.
        if (!teil)
            ASender->Error(202, QStringLiteral("FERNO Flanschstutzen konnte nicht ermittelt werden."));
    }
    // Runs after an error too, with null, so that no piece from an earlier search remains linked.
    // The value then counts as valid and the sizes fall back to their defaults.
    FSVBauFernoFlanschStutzenLink->SetTypedObject(teil);
    AValid = true;
}

// The socket's length plus the effective length of the flange piece: 30 and 85 give 115. Without a
// piece the socket's length alone remains.
void Tk40FernoFlanschStutzenAutoStuAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {SVMuffeLaenge(), FSVBauFernoFlanschStutzenLink}))
        return;
    TBauFernoFlanschStutzen* teil = BauFernoFlanschStutzen();
    AutoStuSet(ASender, AValid, SVMuffeLaenge()->TypedValue() + (teil ? teil->GetEffektiveLaenge() : 0.0));
}

// Replaces the socket's figure inherited from the base with that of the flange piece; the two are
// not added. The surface below follows the same rule.
void Tk40FernoFlanschStutzenAutoStuAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauFernoFlanschStutzenLink}))
        return;
    TBauFernoFlanschStutzen* teil = BauFernoFlanschStutzen();
    AutoStuSet(ASender, AValid, teil ? teil->GetLichtesVolumen() : 0.0);
}

void Tk40FernoFlanschStutzenAutoStuAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauFernoFlanschStutzenLink}))
        return;
    TBauFernoFlanschStutzen* teil = BauFernoFlanschStutzen();
    AutoStuSet(ASender, AValid, teil ? teil->GetAussenFlaeche() : 0.0);
}

void Tk40FernoFlanschStutzenAutoStuAbschluss::ValidateSchutzkappeLink(TNLSuperValue* ASender, bool& AValid)
{
    ValidateSchutzkappeOfDimension(ASender, AValid);
}

// The base has already drawn the socket at the origin; the flange piece is added to the same
// group.
TNLGraphicGroup* Tk40FernoFlanschStutzenAutoStuAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40MuffeAutoStuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    if (TBauFernoFlanschStutzen* teil = BauFernoFlanschStutzen()) {
        TNLGraphicGroup* bild = teil->GetGraphic(ASegmentSight, 0.0, KammerBrushID());
        // In a side sight the piece has to start where the socket ends, so a socket of length 30
        // moves it to 30 on the second axis. In other sights it keeps its place.
        if (bild && StutzenCalcIsSideSight(ASegmentSight))
            bild->Move(0, SVMuffeLaenge()->TypedValue());
        group->Add(bild);
    }
    return group;
}

// Builds two sibling assemblies, the socket's and the flange piece's. The second is opened even
// without a piece and then stays at its place.
void Tk40FernoFlanschStutzenAutoStuAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    MakeMuffe3D(AData);
    AData.BeginAssembly(QStringLiteral("Flanschanschlussstück"));
    if (TBauFernoFlanschStutzen* teil = BauFernoFlanschStutzen()) {
        AddPart3D(AData, teil);
        // Moves the open assembly, not the part, by the socket's length along Z, the counterpart
        // of the shift in the side sight. This must happen before the assembly is ended, while
        // CurAssembly still refers to it.
        if (TOCC_Assembly* assembly = AData.CurAssembly())
            assembly->SetPosZ(SVMuffeLaenge()->TypedValue());
    }
    AData.EndAssembly(false);
}

void Tk40FernoFlanschStutzenAutoStuAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // The base enters the socket, so a complete ending yields two entries, the socket and the
    // flange piece.
    Tk40MuffeAutoStuAbschluss::FillArtikelData(AArtikelHandler);
    if (TBauFernoFlanschStutzen* teil = BauFernoFlanschStutzen())
        AArtikelHandler->AddArtikel(teil, 1, GetName(), Tk40ArtikelKind::None);
}

// -- Tk40RedStueckAutoStuAbschluss

Tk40RedStueckAutoStuAbschluss::Tk40RedStueckAutoStuAbschluss(TNLCustomNode* parent)
    : Tk40MuffeAutoStuAbschluss(parent),
      FSVBauFERNORedStueckLink(new TSVBauFERNORedStueckLink(
          this, TNLValidateEvent(this, &Tk40RedStueckAutoStuAbschluss::ValidateBauFERNORedStueckLink)))
{
}

TBauFERNORedStueck* Tk40RedStueckAutoStuAbschluss::BauFERNORedStueck() const { return FSVBauFERNORedStueckLink->TypedObject(); }

// Works like the search for the flange piece, but with material, socket thread and nozzle
// dimension only. Pressure is no criterion for the reducer and is therefore missing from the
// check.
void Tk40RedStueckAutoStuAbschluss::ValidateBauFERNORedStueckLink(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {Stutzen()->GetSVDimension(), SVBauMuffeLink(), WerkstoffValue()}))
        return;
    TBauFERNORedStueck* teil = nullptr;
    TBauMuffe* muffe = SVBauMuffeLink()->TypedObject();
    if (!muffe) {
        ASender->Error(201, QStringLiteral("Muffe konnte nicht ermittelt werden."));
    } else {
        // Without a query object the part stays null and the error below is raised, as for an
        // unsuccessful search.
        if (Tk40TDBQuery* query = TDBQuery())
            teil = query->FindFERNORedStueck(Werkstoff(), AutoStuMuffeDimID(muffe), DimensionID());
        if (!teil)
            ASender->Error(202, QStringLiteral("Gewindereduzierstück konnte nicht ermittelt werden."));
    }
    // Stored in every case, so a failed search clears the former reducer.
    FSVBauFERNORedStueckLink->SetTypedObject(teil);
    AValid = true;
}

// The reducer adds its Laenge1 to the socket's length: 30 and 25 give 55. Drawings shift the
// reducer by the socket's length alone, so the two lengths must not be mixed up.
void Tk40RedStueckAutoStuAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {SVMuffeLaenge(), FSVBauFERNORedStueckLink}))
        return;
    TBauFERNORedStueck* teil = BauFERNORedStueck();
    AutoStuSet(ASender, AValid, SVMuffeLaenge()->TypedValue() + (teil ? teil->Laenge1() : 0.0));
}

// As with the flange piece, the second part's figure takes the place of the socket's and is 0
// without a reducer.
void Tk40RedStueckAutoStuAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauFERNORedStueckLink}))
        return;
    TBauFERNORedStueck* teil = BauFERNORedStueck();
    AutoStuSet(ASender, AValid, teil ? teil->GetLichtesVolumen() : 0.0);
}

void Tk40RedStueckAutoStuAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBauFERNORedStueckLink}))
        return;
    TBauFERNORedStueck* teil = BauFERNORedStueck();
    AutoStuSet(ASender, AValid, teil ? teil->GetAussenFlaeche() : 0.0);
}

TNLGraphicGroup* Tk40RedStueckAutoStuAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40MuffeAutoStuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    if (TBauFERNORedStueck* teil = BauFERNORedStueck()) {
        TNLGraphicGroup* bild = teil->GetGraphic(ASegmentSight, 0.0, KammerBrushID());
        // Same placement as for the flange piece: only side sights show the axis along which the
        // reducer is shifted.
        if (bild && StutzenCalcIsSideSight(ASegmentSight))
            bild->Move(0, SVMuffeLaenge()->TypedValue());
        group->Add(bild);
    }
    return group;
}

// Opens the reducer's assembly after the socket's has been ended, so that the shift reaches the
// reducer alone.
void Tk40RedStueckAutoStuAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    MakeMuffe3D(AData);
    AData.BeginAssembly(QStringLiteral("Reduzierstück"));
    // The assembly is shifted only if the part really produced a node; an empty link or a failed
    // graphic leaves it unmoved.
    if (TOCC_Node* node = AddPart3D(AData, BauFERNORedStueck()); node)
        if (TOCC_Assembly* assembly = AData.CurAssembly())
            assembly->SetPosZ(SVMuffeLaenge()->TypedValue());
    AData.EndAssembly(false);
}

void Tk40RedStueckAutoStuAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // Socket first through the base, then the reducer, each with quantity 1.
    Tk40MuffeAutoStuAbschluss::FillArtikelData(AArtikelHandler);
    if (TBauFERNORedStueck* teil = BauFERNORedStueck())
        AArtikelHandler->AddArtikel(teil, 1, GetName(), Tk40ArtikelKind::None);
}

// The body is empty because the common base is registered without fields or properties of its own;
// the links belong to the derived classes.
NL_REGISTER_CLASS(Tk40AutoStuAbschluss, "K40.StuSeg.Abschluss.AutoStu") {}

NL_REGISTER_CLASS(Tk40GewindeAutoStuAbschluss, "K40.StuSeg.Abschluss.AutoStu.Gewinde")
{
    using C = Tk40GewindeAutoStuAbschluss;
    c.Field(u"FSVBauGewindeStutzenLink", &C::FSVBauGewindeStutzenLink).IO();
    c.Property(u"SVBauGewindeStutzenLink", &C::SVBauGewindeStutzenLink);
}

NL_REGISTER_CLASS(Tk40OvalflanschAutoStuAbschluss, "K40.StuSeg.Abschluss.AutoStu.Ovalflansch")
{
    using C = Tk40OvalflanschAutoStuAbschluss;
    c.Field(u"FSVBauOvalflanschLink", &C::FSVBauOvalflanschLink).IO();
    c.Property(u"SVBauOvalflanschLink", &C::SVBauOvalflanschLink);
}

// The socket's link and length are registered once here, and the two classes derived from it below
// add only what is their own.
NL_REGISTER_CLASS(Tk40MuffeAutoStuAbschluss, "K40.StuSeg.Abschluss.AutoStu.Muffe")
{
    using C = Tk40MuffeAutoStuAbschluss;
    c.Field(u"FSVBauMuffeLink", &C::FSVBauMuffeLink).IO();
    c.Field(u"FSVMuffeLaenge", &C::FSVMuffeLaenge).IO();
    c.Property(u"SVBauMuffeLink", &C::SVBauMuffeLink);
    c.Property(u"SVMuffeLaenge", &C::SVMuffeLaenge);
}

NL_REGISTER_CLASS(Tk40FernoFlanschStutzenAutoStuAbschluss, "K40.StuSeg.Abschluss.AutoStu.Muffe.Ferno")
{
    using C = Tk40FernoFlanschStutzenAutoStuAbschluss;
    c.Field(u"FSVBauFernoFlanschStutzenLink", &C::FSVBauFernoFlanschStutzenLink).IO();
    c.Property(u"SVBauFernoFlanschStutzenLink", &C::SVBauFernoFlanschStutzenLink);
    // Registers the resolved part beside its link value, so a reader gets the piece, or null,
    // without going through the link. The reducer does the same.
    c.Property(u"BauFernoFlanschStutzen", &C::BauFernoFlanschStutzen);
}

NL_REGISTER_CLASS(Tk40RedStueckAutoStuAbschluss, "K40.StuSeg.Abschluss.AutoStu.Muffe.RedStueck")
{
    using C = Tk40RedStueckAutoStuAbschluss;
    c.Field(u"FSVBauFERNORedStueckLink", &C::FSVBauFERNORedStueckLink).IO();
    c.Property(u"SVBauFERNORedStueckLink", &C::SVBauFERNORedStueckLink);
    c.Property(u"BauFERNORedStueck", &C::BauFERNORedStueck);
}

// Lists the common base and its five derived classes; a further ending has to be added here as
// well as given its own registration block.
void RegisterTypesOfTk40AutoStuAbschluss()
{
    TypeOf<Tk40AutoStuAbschluss>();
    TypeOf<Tk40GewindeAutoStuAbschluss>();
    TypeOf<Tk40OvalflanschAutoStuAbschluss>();
    TypeOf<Tk40MuffeAutoStuAbschluss>();
    TypeOf<Tk40FernoFlanschStutzenAutoStuAbschluss>();
    TypeOf<Tk40RedStueckAutoStuAbschluss>();
}

} // namespace k40
