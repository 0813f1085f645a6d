/*
 * Works out the angle steel of a joint between square chambers and draws, models and lists it in a
 * screwed and a welded form. The common base validates the angle link and the piece length from
 * the joint definition; the two derived classes pick that definition out of the distributor's and
 * lay out the pieces. Drawing, 3D build and article list begin with the angle and yield nothing
 * without one. The screwed form uses two pieces, one at height 0 and one a gap lower, while the
 * welded form uses a single piece whose position depends on its mounting type.
 */
#include "k40/kammer/Tk40KammerVerbindungVierkant.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>
#include <memory>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// Square root of 2. A leg of length w inclined at 45 degrees spans w / kWurzel2 horizontally, so a
// leg of 50 covers about 35.36.
constexpr double kWurzel2 = 1.4142135623730951;

} // namespace

// -- Tk40KammerVerbindungVierkant

Tk40KammerVerbindungVierkant::Tk40KammerVerbindungVierkant(TNLCustomNode* parent)
    : Tk40KammerVerbindung(parent),
      FSVWinkelstueckLink(new TSVBauWinkelstahlLink(
          this, TNLValidateEvent(this, &Tk40KammerVerbindungVierkant::ValidateWinkelstueckLink))),
      FSVWinkelstueckLaenge(
          new TNLSVDouble(this, TNLValidateEvent(this, &Tk40KammerVerbindungVierkant::ValidateWinkelstueckLaenge)))
{
}

TBauWinkelstahl* Tk40KammerVerbindungVierkant::Winkelstahl() const { return FSVWinkelstueckLink->TypedObject(); }

TVierkantKammerVerbDef* Tk40KammerVerbindungVierkant::VierkantDef()
{
    TKammerVerbindungDef* def = nullptr;
    // The return value can be ignored because the lookups set def to null before anything can
    // fail; an unknown and a missing definition both come out as null here.
    ValidGetKammerVerbindungDef(def);
    return dynamic_cast<TVierkantKammerVerbDef*>(def);
}

double Tk40KammerVerbindungVierkant::KammerAbstand() const
{
    Ik40Kammer* kammer = nullptr;
    ValidGetKammerObenIntf(kammer);
    return kammer ? kammer->GetSVAbstand()->TypedValue() : 0.0;
}

void Tk40KammerVerbindungVierkant::ValidateWinkelstueckLink(TNLSuperValue* ASender, bool& AValid)
{
    TKammerVerbindungDef* def = nullptr;
    if (AbortKammerVerbindungDef(ASender, def))
        return;
    auto* vierkant = dynamic_cast<TVierkantKammerVerbDef*>(def);
    // A definition that is not a square joint's gives a valid link without an angle, which then
    // empties the drawings and the article list.
    FSVWinkelstueckLink->SetTypedObject(vierkant ? vierkant->WinkelstueckLink()->TypedObject() : nullptr);
    AValid = true;
}

void Tk40KammerVerbindungVierkant::ValidateWinkelstueckLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TKammerVerbindungDef* def = nullptr;
    if (AbortKammerVerbindungDef(ASender, def))
        return;
    auto* vierkant = dynamic_cast<TVierkantKammerVerbDef*>(def);
    FSVWinkelstueckLaenge->SetTypedValue(vierkant ? vierkant->WinkelstueckLaenge() : 0.0);
    AValid = true;
}

void Tk40KammerVerbindungVierkant::AddWinkelArtikel(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    TBauWinkelstahl* winkel = Winkelstahl();
    if (!winkel)
        return;
    // A part length of zero, within a tolerance for floating point, marks an angle that is cut to
    // size: it gets the definition's length and a saw job. A part with its own length is listed as
    // it is, with no cut.
    if (std::fabs(winkel->Laenge()) <= 1e-12) {
        TVierkantKammerVerbDef* def = VierkantDef();
        AddArtikelSize(AArtikelHandler, winkel, AAnzahl, def ? def->WinkelstueckLaenge() : 0.0, winkel->Breite(),
                       winkel->Hoehe());
    } else {
        AddArtikel(AArtikelHandler, winkel, AAnzahl);
    }
}

// -- Tk40KammerVerbindungVierkantVerschraubt

bool Tk40KammerVerbindungVierkantVerschraubt::ValidGetKammerVerbindungDef(TKammerVerbindungDef*& AKammerVerbindungDef)
{
    AKammerVerbindungDef = nullptr;
    TCustomVerteilerDef* def = nullptr;
    if (!ValidGetVerteilerDef(def))
        return false;
    // Only this definition kind carries a screwed joint; with any other the answer is a final
    // none, and false is kept for a distributor definition that is not valid yet.
    if (auto* q = dynamic_cast<TTypQDef*>(def))
        AKammerVerbindungDef = q->KammerVerbVerschraubt();
    return true;
}

TNLGraphicGroup* Tk40KammerVerbindungVierkantVerschraubt::CreateGraphicAbove()
{
    TBauWinkelstahl* winkel = Winkelstahl();
    if (!winkel)
        return nullptr;
    const double l = SVWinkelstueckLaenge()->TypedValue();
    auto group = std::make_unique<TNLGraphicGroup>();
    AddTeilGraphic(*group, winkel->GetGraphic(TNLSight::Under, l), 0, 0, 0);
    AddTeilGraphic(*group, winkel->GetGraphic(TNLSight::Above, l), 0, 0, 0);
    // Turned once after both views are in, so the two pieces keep their position to each other.
    group->RotateDeg(90);
    return group.release();
}

TNLGraphicGroup* Tk40KammerVerbindungVierkantVerschraubt::CreateGraphicFront()
{
    TBauWinkelstahl* winkel = Winkelstahl();
    if (!winkel)
        return nullptr;
    const double l = SVWinkelstueckLaenge()->TypedValue();
    auto group = std::make_unique<TNLGraphicGroup>();
    // The same side view serves both pieces: turned by 180 degrees at height 0 for the upper one,
    // unturned at minus the gap for the lower. A gap of 100 puts them at 0 and -100.
    AddTeilGraphic(*group, winkel->GetGraphic(TNLSight::Left, l), 180, 0, 0);
    AddTeilGraphic(*group, winkel->GetGraphic(TNLSight::Left, l), 0, 0, -KammerAbstand());
    return group.release();
}

bool Tk40KammerVerbindungVierkantVerschraubt::CreateGraphic3D(TOCC_Assembly* AParent)
{
    TBauWinkelstahl* winkel = Winkelstahl();
    if (!winkel)
        return false;
    const double l = SVWinkelstueckLaenge()->TypedValue();
    // Both pieces are shifted by half their length along Y, so a length of 60 puts them at 30.
    // They differ in the B rotation, 180 against 0, and in height, as in the front drawing.
    PlaceTeil3D(AParent, winkel, l, {0, l / 2, 0}, {90, 180, 0});
    PlaceTeil3D(AParent, winkel, l, {0, l / 2, -KammerAbstand()}, {90, 0, 0});
    // The results of the two placements are not passed on; true means that there was an angle to
    // place.
    return true;
}

void Tk40KammerVerbindungVierkantVerschraubt::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    if (!AArtikelHandler || !Winkelstahl())
        return;
    // Two angles belong to one joint. They are added before the definition is examined, so they
    // are listed even when it holds no screw data.
    AddWinkelArtikel(AArtikelHandler, 2 * AAnzahl);
    auto* def = dynamic_cast<TVerschraubtVierkantKammerVerbDef*>(VierkantDef());
    if (!def)
        return;
    // The number of screw sets applies to the whole joint and is not doubled for the two angles.
    // For 3 joints with 4 sets each, 6 angles and 12 of every screw part are listed.
    const int32_t saetze = def->AnzahlVerschraubung() * AAnzahl;
    AddArtikel(AArtikelHandler, def->Schraube()->TypedObject(), saetze);
    AddArtikel(AArtikelHandler, def->Mutter()->TypedObject(), saetze);
    AddArtikel(AArtikelHandler, def->Unterlegscheibe()->TypedObject(), saetze);
    AddArtikel(AArtikelHandler, def->Sicherung()->TypedObject(), saetze);
}

// -- Tk40KammerVerbindungVierkantVerschweisst

Tk40KammerVerbindungVierkantVerschweisst::Tk40KammerVerbindungVierkantVerschweisst(TNLCustomNode* parent)
    : Tk40KammerVerbindungVierkant(parent),
      FSVMontageTyp(new TSVWinkelStMontageTyp(
          this, TNLValidateEvent(this, &Tk40KammerVerbindungVierkantVerschweisst::ValidateMontageTyp)))
{
}

bool Tk40KammerVerbindungVierkantVerschweisst::ValidGetKammerVerbindungDef(TKammerVerbindungDef*& AKammerVerbindungDef)
{
    AKammerVerbindungDef = nullptr;
    TCustomVerteilerDef* def = nullptr;
    if (!ValidGetVerteilerDef(def))
        return false;
    // Two unrelated definition kinds can carry a welded joint, so they are tried in turn; if
    // neither fits, the result stays null and counts as known.
    if (auto* q = dynamic_cast<TTypQDef*>(def))
        AKammerVerbindungDef = q->KammerVerbVerschweisst();
    else if (auto* qk = dynamic_cast<TTypQKesselDef*>(def))
        AKammerVerbindungDef = qk->KammerVerbVerschweisst();
    return true;
}

void Tk40KammerVerbindungVierkantVerschweisst::ValidateMontageTyp(TNLSuperValue* ASender, bool& AValid)
{
    TKammerVerbindungDef* def = nullptr;
    if (AbortKammerVerbindungDef(ASender, def))
        return;
    auto* geschweisst = dynamic_cast<TVerschweisstVierkantKammerVerbDef*>(def);
    // Without a welded definition the type falls back to Flach, so the front drawing and the 3D
    // build take their flat branch.
    FSVMontageTyp->SetTypedValue(geschweisst ? geschweisst->MontageTyp() : Tk40WinkelStMontageTyp::Flach);
    AValid = true;
}

TNLGraphicGroup* Tk40KammerVerbindungVierkantVerschweisst::CreateGraphicAbove()
{
    TBauWinkelstahl* winkel = Winkelstahl();
    if (!winkel)
        return nullptr;
    const double w = winkel->Breite();
    const double t = winkel->Wandst();
    const double l = SVWinkelstueckLaenge()->TypedValue();
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetBrushID(winkel->GetMaterialBrushID());
    // Drawn by hand, not taken from the part's own views: the outline of an angle seen onto its
    // edge, centred on the origin. Legs of 50 give a width from about -35.36 to 35.36.
    group->AddPolygon(RectanglePoints(-w / kWurzel2, -l / 2, w / kWurzel2, l / 2));
    // The middle line is the edge where the legs meet; the outer two mark the wall thickness at
    // the leg ends. With breadth 50 and wall 5 they lie at about -31.82 and 31.82.
    for (double x : {-(w - t) / kWurzel2, 0.0, (w - t) / kWurzel2})
        group->AddPolyline({x, -l / 2, x, l / 2});
    return group.release();
}

TNLGraphicGroup* Tk40KammerVerbindungVierkantVerschweisst::CreateGraphicFront()
{
    TBauWinkelstahl* winkel = Winkelstahl();
    if (!winkel)
        return nullptr;
    const double w = winkel->Breite();
    const double t = winkel->Wandst();
    auto group = std::make_unique<TNLGraphicGroup>();
    // Standing on its edge, the profile is turned by 45 degrees and lowered by (w + t) / kWurzel2,
    // about 38.89 for breadth 50 and wall 5. Lying flat, it is turned by 180 degrees and moved
    // right by half its breadth, here 25.
    if (FSVMontageTyp->TypedValue() == Tk40WinkelStMontageTyp::Spitz)
        AddTeilGraphic(*group, winkel->GetGraphic(TNLSight::Left), 45, 0, -(w + t) / kWurzel2);
    else
        AddTeilGraphic(*group, winkel->GetGraphic(TNLSight::Left), 180, w / 2, 0);
    return group.release();
}

bool Tk40KammerVerbindungVierkantVerschweisst::CreateGraphic3D(TOCC_Assembly* AParent)
{
    TBauWinkelstahl* winkel = Winkelstahl();
    if (!winkel)
        return false;
    const double l = SVWinkelstueckLaenge()->TypedValue();
    // The edge-standing piece is placed at the lower end of the gap, the flat one at height 0 and
    // half a breadth along X. Unlike in the screwed form, the placement result is returned, so a
    // part that builds nothing yields false.
    if (FSVMontageTyp->TypedValue() == Tk40WinkelStMontageTyp::Spitz)
        return PlaceTeil3D(AParent, winkel, l, {0, -l / 2, -KammerAbstand()}, {-90, 225, 0});
    return PlaceTeil3D(AParent, winkel, l, {winkel->Breite() / 2, -l / 2, 0}, {-90, 90, 0});
}

void Tk40KammerVerbindungVierkantVerschweisst::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // One angle for each joint, so the count is passed on unchanged, where the screwed form
    // doubles it.
    if (AArtikelHandler)
        AddWinkelArtikel(AArtikelHandler, AAnzahl);
}

NL_REGISTER_CLASS(Tk40KammerVerbindungVierkant, "K40.KammerVerbindung.Vierkant")
{
    using C = Tk40KammerVerbindungVierkant;
    c.Field(u"FSVWinkelstueckLink", &C::FSVWinkelstueckLink).IO();
    c.Field(u"FSVWinkelstueckLaenge", &C::FSVWinkelstueckLaenge).IO();
    c.Property(u"SVWinkelstueckLink", &C::SVWinkelstueckLink);
    c.Property(u"SVWinkelstueckLaenge", &C::SVWinkelstueckLaenge);
}

// The body is empty because the screwed form adds no values of its own; its angle link and length
// are declared in the base class's block above.
NL_REGISTER_CLASS(Tk40KammerVerbindungVierkantVerschraubt, "K40.KammerVerbindung.Vierkant") {}

NL_REGISTER_CLASS(Tk40KammerVerbindungVierkantVerschweisst, "K40.KammerVerbindung.Vierkant")
{
    using C = Tk40KammerVerbindungVierkantVerschweisst;
    c.Field(u"FSVMontageTyp", &C::FSVMontageTyp).IO();
    c.Property(u"SVMontageTyp", &C::SVMontageTyp);
}

void RegisterTypesOfTk40KammerVerbindungVierkant()
{
    TypeOf<Tk40KammerVerbindungVierkant>();
    TypeOf<Tk40KammerVerbindungVierkantVerschraubt>();
    TypeOf<Tk40KammerVerbindungVierkantVerschweisst>();
}

} // namespace k40
