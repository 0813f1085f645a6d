/*
 * Turns a chamber definition into the measures, drawings, 3-D nodes and articles of the chamber's
 * profile. Execute() runs from the base class downwards: each level calls its parent first, then
 * fills or overwrites the shared measure fields, so the last level to write a field decides it.
 * The part comes from the definition and is kept in a link, which the drawing and article methods
 * read together with the measures. They therefore need a finished Execute() or stored results.
 * Drawing methods that find no part or no positive length return an empty group, the 3-D methods
 * return null.
 */
#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"

#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/util/Exception.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"

#include <algorithm>
#include <memory>
#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// The side drawings, on which the profile's height stands upright.
bool KammerProfilIsSideSight(TNLSight ASight)
{
    // Above, Under and any other sight give false, and callers then leave out their height offsets
    // and second parts.
    return ASight == TNLSight::Front || ASight == TNLSight::Behind || ASight == TNLSight::Left
        || ASight == TNLSight::Right;
}

/// The part's drawing added to the group; none when the part draws nothing.
TNLGraphicGroup* KammerProfilAddPartGraphic(TNLGraphicGroup* AGroup, TTDBBauteil* ABauteil, TNLSight ASight,
                                            double ALaenge, int32_t ABrushID)
{
    // The result is null when nothing was added, so callers test it before they move or mirror the
    // part.
    TNLGraphicGroup* part = ABauteil->GetGraphic(ASight, ALaenge, ABrushID);
    if (part)
        AGroup->Add(part);
    return part;
}

/// The profile of a square or C/U chamber definition; none for any other definition.
TBauCustomProfil* KammerProfilOfDef(TKammerDef* AKammerDef)
{
    // A definition that matches neither cast, such as a tube chamber's, ends as null, which
    // Tk40CalcVierkantProfil::Execute() reports as error 102. The linked object may be null too,
    // with the same outcome.
    if (auto* vu = dynamic_cast<TVUKammerDef*>(AKammerDef))
        return vu->ProfilLink()->TypedObject();
    if (auto* cu = dynamic_cast<TCUKammerDef*>(AKammerDef))
        return cu->ProfilLink()->TypedObject();
    return nullptr;
}

} // namespace

// -- Tk40CalcKammerProfil

Tk40CalcKammerProfil::Tk40CalcKammerProfil(TNLCustomNode* parent) : Tk40Calculate(parent) {}

// No catalogue search takes place here, since the definition already links its part; material and
// test pressure therefore stay at wsNone and 0.
Tk40CalcKammerProfil::Tk40CalcKammerProfil(TNLCustomNode* parent, TKammerDef* AKammerDef)
    : Tk40Calculate(parent, TWerkstoffTyp::wsNone, 0), FKammerDef(AKammerDef)
{
}

// Subclasses call this first, so a missing definition is reported as such and not as a missing
// tube or profile.
void Tk40CalcKammerProfil::Execute()
{
    Tk40Calculate::Execute();
    if (!FKammerDef)
        throw ESVStrictError(QStringLiteral("Systemfehler: Ungültige Kammerdefinition"));
}

TTDBBauteil* Tk40CalcKammerProfil::GetBauteil() { return nullptr; }

// The base gives null, while the subclasses below give a group even when it is empty; a caller
// holding a base pointer has to handle both.
TNLGraphicGroup* Tk40CalcKammerProfil::GetGraphic(TNLSight, double, int32_t) { return nullptr; }

void Tk40CalcKammerProfil::FillProfilArtikelData(Ik40ArtikelHandler*, const QString&, double, Ik40AbschnKammerEnde*,
                                                 Ik40AbschnKammerEnde*)
{
}

// Lets each chamber end add its own cut to the article, the left one first. A null end means no
// cut on that side, so the article may get none, one or two calls.
void Tk40CalcKammerProfil::AddSaegeSchnitte(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel,
                                            Ik40AbschnKammerEnde* ALinkesEnde, Ik40AbschnKammerEnde* ARechtesEnde)
{
    if (ALinkesEnde)
        ALinkesEnde->AddSaegeSchnitt(AArtikelHandler, AArtikel);
    if (ARechtesEnde)
        ARechtesEnde->AddSaegeSchnitt(AArtikelHandler, AArtikel);
}

// -- Tk40CalcRundrohrProfil

Tk40CalcRundrohrProfil::Tk40CalcRundrohrProfil(TNLCustomNode* parent)
    : Tk40CalcKammerProfil(parent), FRohrLink(new TBauRohrLink(this))
{
}

Tk40CalcRundrohrProfil::Tk40CalcRundrohrProfil(TNLCustomNode* parent, TKammerDef* AKammerDef)
    : Tk40CalcKammerProfil(parent, AKammerDef), FRohrLink(new TBauRohrLink(this))
{
}

Tk40CalcRundrohrProfil::~Tk40CalcRundrohrProfil() = default;

// Can be null although the link itself is created in the constructors.
TBauRohr* Tk40CalcRundrohrProfil::Rohr() const { return FRohrLink->TypedObject(); }

TTDBBauteil* Tk40CalcRundrohrProfil::GetBauteil() { return Rohr(); }

// Derives the measures from outer diameter and wall. A tube of 60 with a wall of 2 gives width and
// height 60, outer radius 30, inner radius 28 and a clear width of 60 - 4 = 56.
void Tk40CalcRundrohrProfil::Execute()
{
    Tk40CalcKammerProfil::Execute();
    auto* def = dynamic_cast<TRohrKammerDef*>(KammerDef());
    TBauRohr* rohr = def ? def->RohrLink()->TypedObject() : nullptr;
    // A definition of another kind and one with an empty tube link end in the same error. The link
    // and measures are not yet touched at this point.
    if (!rohr)
        throw ESVError(101, QStringLiteral("Das Bauteil \"Rohr\" konnte nicht ermittelt werden."));
    FRohrLink->SetTypedObject(rohr);
    const double d = rohr->Durchm();
    const double s = rohr->Wandst();
    // A round tube is as high as it is wide, and nothing is added to the profile, so all three
    // measures agree.
    FBreite = FProfilHoehe = FHoehe = d;
    FWandst = s;
    FMaxRadiusAussen = d / 2;
    FMaxRadiusInnen = d / 2 - s;
    // A tube has no open side, so the C profile measures simply repeat the clear ones.
    FLichteBreite = FLichteHoehe = FLichteBreiteCProfil = FLichteHoeheCProfil = d - 2 * s;
    FLichterQuerschnitt = rohr->GetLichterQuerschnitt();
    FAussenUmfang = rohr->GetAussenUmfang();
    FMaxFertigungLaenge = rohr->MaxProfilLaenge();
    FGeschlossen = true;
}

// The group is held by a unique_ptr while it is built, so an exception from the part's drawing
// does not leak it; release() hands it to the caller. SetData() ties the drawing to this action.
TNLGraphicGroup* Tk40CalcRundrohrProfil::GetGraphic(TNLSight ASight, double ALaenge, int32_t ABrushID)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetData(this);
    TBauRohr* rohr = Rohr();
    if (ALaenge <= 0 || !rohr)
        return group.release();
    // The tube draws itself lengthwise from the front only; turned, it serves every sight.
    if (TNLGraphicGroup* part = KammerProfilAddPartGraphic(group.get(), rohr, TNLSight::Front, ALaenge, ABrushID)) {
        // After the turn the tube is shifted by its radius to lie beside the axis: a diameter of
        // 60 moves it by +30, or by -30 seen from below.
        const double d = rohr->Durchm();
        part->RotateDeg(0, 0, -90);
        part->Move(0, ASight == TNLSight::Under ? -d / 2 : d / 2);
    }
    return group.release();
}

TOCC_Node* Tk40CalcRundrohrProfil::doCreateGraphic3D(TOCC_Assembly* AParent, double ALaenge)
{
    TBauRohr* rohr = Rohr();
    TOCC_Node* node = nullptr;
    // All three checks are needed before the node is used: the tube may be missing, the part may
    // refuse, or it may report success without a node.
    if (!rohr || !rohr->CreateGraphic3D(AParent, node, ALaenge) || !node)
        return nullptr;
    // The turn lays the tube along the chamber, and the radius as Z position brings its underside
    // to height 0, as a diameter of 60 puts the axis at 30.
    node->Transform()->SetPosZ(rohr->Durchm() / 2);
    node->Transform()->SetRotB(90);
    return node;
}

void Tk40CalcRundrohrProfil::FillProfilArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource,
                                                   double ALaenge, Ik40AbschnKammerEnde* ALinkesEnde,
                                                   Ik40AbschnKammerEnde* ARechtesEnde)
{
    if (ALaenge <= 0)
        return;
    // The article has to exist before the cuts, because they are attached to it.
    Tk40Artikel* artikel =
        AArtikelHandler->AddArtikel(Rohr(), 1, TSIValue(ALaenge, u"mm"), ASource, Tk40ArtikelKind::Kammer);
    AddSaegeSchnitte(AArtikelHandler, artikel, ALinkesEnde, ARechtesEnde);
}

// -- Tk40CalcVierkantProfil

Tk40CalcVierkantProfil::Tk40CalcVierkantProfil(TNLCustomNode* parent)
    : Tk40CalcKammerProfil(parent), FProfilLink(new TBauCustomProfilLink(this))
{
}

Tk40CalcVierkantProfil::Tk40CalcVierkantProfil(TNLCustomNode* parent, TKammerDef* AKammerDef)
    : Tk40CalcKammerProfil(parent, AKammerDef), FProfilLink(new TBauCustomProfilLink(this))
{
}

Tk40CalcVierkantProfil::~Tk40CalcVierkantProfil() = default;

TBauCustomProfil* Tk40CalcVierkantProfil::Profil() const { return FProfilLink->TypedObject(); }

TTDBBauteil* Tk40CalcVierkantProfil::GetBauteil() { return Profil(); }

// Reads the measures of a square tube, a U or a C profile and adjusts them by kind. The order
// matters: a U doubles FProfilHoehe before total and clear heights are derived from it.
void Tk40CalcVierkantProfil::Execute()
{
    Tk40CalcKammerProfil::Execute();
    // Reset first, because a former run may have left it set and only the U branch writes it
    // again.
    FUProfilMode = false;
    TBauCustomProfil* profil = KammerProfilOfDef(KammerDef());
    if (!profil)
        throw ESVError(102, QStringLiteral("Bauteil \"Profil\" konnte nicht ermittelt werden."));
    FProfilLink->SetTypedObject(profil);
    FBreite = profil->Breite();
    FProfilHoehe = profil->Hoehe();
    FWandst = profil->Wandst();
    if (auto* vierkant = dynamic_cast<TBauVierkantrohr*>(profil)) {
        // One radius serves all corners of the tube, so both fields get it; just the C profile
        // below has two different ones.
        FRadius1 = FRadius2 = vierkant->Radius();
        FGeschlossen = true;
    } else if (auto* u = dynamic_cast<TBauUProfil*>(profil)) {
        // Two U profiles welded into a box.
        FUProfilMode = true;
        FRadius1 = FRadius2 = u->Radius();
        // The catalogue height is that of one U. With height 40 and wall 3 the box is 80 high and
        // its clear height becomes 80 - 6 = 74; the width is not doubled.
        FProfilHoehe *= 2;
        FGeschlossen = false;
    } else if (auto* c = dynamic_cast<TBauCProfil*>(profil)) {
        FRadius1 = c->Radius1();
        FRadius2 = c->Radius2();
        FGeschlossen = false;
    }
    // The larger radius decides: radii 4 and 6 with a wall of 3 give 6 inside and 9 outside.
    const double r = std::max(FRadius1, FRadius2);
    FMaxRadiusAussen = r + FWandst;
    FMaxRadiusInnen = r;
    FHoehe = FProfilHoehe;
    FLichteBreite = FLichteBreiteCProfil = FBreite - 2 * FWandst;
    FLichteHoehe = FLichteHoeheCProfil = FProfilHoehe - 2 * FWandst;
    FMaxFertigungLaenge = profil->MaxProfilLaenge();
    // The part reports cross-section and circumference for a single profile, so the pair of U
    // profiles counts twice. The manufacturing length stays that of one profile, since the two lie
    // side by side along the chamber.
    const double faktor = FUProfilMode ? 2 : 1;
    FLichterQuerschnitt = profil->GetLichterQuerschnitt() * faktor;
    FAussenUmfang = profil->GetAussenUmfang() * faktor;
}

TNLGraphicGroup* Tk40CalcVierkantProfil::GetGraphic(TNLSight ASight, double ALaenge, int32_t ABrushID)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetData(this);
    TBauCustomProfil* profil = Profil();
    if (ALaenge <= 0 || !profil)
        return group.release();
    TNLGraphicGroup* part = KammerProfilAddPartGraphic(group.get(), profil, ASight, ALaenge, ABrushID);
    // Seen from above or below the two U profiles cover each other, so one drawing is enough
    // there.
    if (part && FUProfilMode && KammerProfilIsSideSight(ASight)) {
        // The upper U stands on the lower one, which is the upper mirrored.
        part->Move(0, FHoehe / 2);
        if (TNLGraphicGroup* unten = KammerProfilAddPartGraphic(group.get(), profil, ASight, ALaenge, ABrushID)) {
            // Mirroring comes before the move. With a total height of 80 the drawing is flipped
            // below the axis and then raised by 40, so that both halves meet at 40; moved first,
            // the offset would be mirrored too.
            unten->Scale(1, -1);
            unten->Move(0, FHoehe / 2);
        }
    }
    return group.release();
}

// Builds the profile in its own axes and turns the finished node into the chamber's position at
// the end. Subclasses rely on this pose and adjust position and B rotation afterwards.
TOCC_Node* Tk40CalcVierkantProfil::doCreateGraphic3D(TOCC_Assembly* AParent, double ALaenge)
{
    TBauCustomProfil* profil = Profil();
    if (ALaenge <= 0 || !profil)
        return nullptr;
    TOCC_Node* node = nullptr;
    if (FUProfilMode) {
        // Both halves go into an assembly of their own, so the final turns act on the pair as one
        // node. The box is returned even if a half produced no node.
        auto* box = AParent->AddNew<TOCC_Assembly>(QStringLiteral("U-Profile"));
        TOCC_Node* oben = nullptr;
        // Uses the part's own height because FProfilHoehe holds twice that in this mode. Both
        // halves sit at the height of the joint, and the lower one is turned by 180 degrees about
        // it.
        if (profil->CreateGraphic3D(box, oben, ALaenge) && oben)
            oben->Transform()->SetPosY(profil->Hoehe());
        TOCC_Node* unten = nullptr;
        if (profil->CreateGraphic3D(box, unten, ALaenge) && unten) {
            unten->Transform()->SetPosY(profil->Hoehe());
            unten->Transform()->SetRotC(180);
        }
        node = box;
    } else if (!profil->CreateGraphic3D(AParent, node, ALaenge) || !node) {
        return nullptr;
    }
    // Applied to the box and to the single profile alike, so both kinds end in the same position.
    node->Transform()->SetRotA(90);
    node->Transform()->SetRotC(90);
    return node;
}

void Tk40CalcVierkantProfil::FillProfilArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource,
                                                   double ALaenge, Ik40AbschnKammerEnde* ALinkesEnde,
                                                   Ik40AbschnKammerEnde* ARechtesEnde)
{
    if (ALaenge <= 0)
        return;
    // A box of two U profiles is one article with quantity 2, each piece having the full length.
    // The saw cuts are requested once for that article, not once per piece.
    Tk40Artikel* artikel = AArtikelHandler->AddArtikel(Profil(), FUProfilMode ? 2 : 1, TSIValue(ALaenge, u"mm"),
                                                       ASource, Tk40ArtikelKind::Kammer);
    AddSaegeSchnitte(AArtikelHandler, artikel, ALinkesEnde, ARechtesEnde);
}

// -- Tk40CalcDoppelkammerProfil

void Tk40CalcDoppelkammerProfil::Execute()
{
    // The parent run finds the profile and throws if there is none, so Profil() can be used below
    // without a check. Its measures are for a profile that is complete by itself and are replaced
    // here for a single one.
    Tk40CalcVierkantProfil::Execute();
    TBauCustomProfil* profil = Profil();
    FBreite = profil->Breite();
    // Read afresh from the part, which undoes the doubling the parent applied to a U profile.
    FProfilHoehe = profil->Hoehe();
    FWandst = profil->Wandst();
    FLichteBreite = FBreite - 2 * FWandst;
    // The other chamber closes the open side: one wall only.
    FLichteHoehe = FProfilHoehe - FWandst;
    // For width 100, height 40, wall 3 and flange 20 the C profile measures are 100 - 40 = 60 and
    // 40 - 6 = 34, while the clear measures above are 94 and 37.
    if (auto* c = dynamic_cast<TBauCProfil*>(profil)) {
        FSchenkel = c->Schenkel();
        FRadius1 = c->Radius1();
        FRadius2 = c->Radius2();
        FLichteBreiteCProfil = FBreite - 2 * FSchenkel;
        FLichteHoeheCProfil = FProfilHoehe - 2 * FWandst;
    } else if (auto* u = dynamic_cast<TBauUProfil*>(profil)) {
        FSchenkel = 0;
        FRadius1 = FRadius2 = u->Radius();
        // The parent has set this for a U profile. Left set, the inherited methods would build a
        // box in 3-D and list two pieces, where this chamber has one.
        FUProfilMode = false;
        // A U has no flanges that narrow the opening, so the C profile measures equal the clear
        // ones.
        FLichteBreiteCProfil = FLichteBreite;
        FLichteHoeheCProfil = FLichteHoehe;
    }
    const double r = std::max(FRadius1, FRadius2);
    FMaxRadiusAussen = r + FWandst;
    FMaxRadiusInnen = r;
    FHoehe = FProfilHoehe;
    // Taken without a factor, replacing the doubled values the parent computed for a U profile.
    FLichterQuerschnitt = profil->GetLichterQuerschnitt();
    FAussenUmfang = profil->GetAussenUmfang();
    FMaxFertigungLaenge = profil->MaxProfilLaenge();
    // The open side is part of this chamber whatever the kind of profile, so the flag is
    // overwritten even where the parent had set it.
    FGeschlossen = false;
}

TNLGraphicGroup* Tk40CalcDoppelkammerProfil::GetGraphic(TNLSight ASight, double ALaenge, int32_t ABrushID)
{
    // This sight is not supported here and is rejected before anything is allocated, even for a
    // length of 0 or a missing profile.
    if (ASight == TNLSight::Behind)
        throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetData(this);
    TBauCustomProfil* profil = Profil();
    if (ALaenge <= 0 || !profil)
        return group.release();
    // The chamber lies upside down on its partner: its open side faces down.
    switch (ASight) {
    // Upside down, the profile shows its underside from above. That drawing lies from -Breite to
    // 0, so a width of 100 moves it to 0 to 100.
    case TNLSight::Above:
        if (TNLGraphicGroup* part =
                KammerProfilAddPartGraphic(group.get(), profil, TNLSight::Under, ALaenge, ABrushID))
            part->Move(0, profil->Breite());
        break;
    case TNLSight::Under:
        // Placed as from above, on the other side of the axis: the chamber lies from -Breite
        // to 0 seen from below, as every other chamber's profile does.
        if (TNLGraphicGroup* part =
                KammerProfilAddPartGraphic(group.get(), profil, TNLSight::Above, ALaenge, ABrushID))
            part->Move(0, -profil->Breite());
        break;
    case TNLSight::Front:
    case TNLSight::Left:
    case TNLSight::Right:
        // Flipping sends a profile of height 40 to -40 to 0, and the move brings it back to 0 to
        // 40 with its open side down.
        if (TNLGraphicGroup* part = KammerProfilAddPartGraphic(group.get(), profil, ASight, ALaenge, ABrushID)) {
            part->Scale(1, -1);
            part->Move(0, profil->Hoehe());
        }
        break;
    // Any other sight leaves the group empty.
    default:
        break;
    }
    return group.release();
}

TOCC_Node* Tk40CalcDoppelkammerProfil::doCreateGraphic3D(TOCC_Assembly* AParent, double ALaenge)
{
    // With the U mode cleared in Execute(), the parent delivers a single profile in its usual
    // pose, or null for a missing profile or a length of 0 or less.
    TOCC_Node* node = Tk40CalcVierkantProfil::doCreateGraphic3D(AParent, ALaenge);
    if (node) {
        // Turning by 180 degrees puts the profile below height 0, and raising it by its height
        // sets it back on 0. The A and C rotations of the parent stay as they are.
        node->Transform()->SetPosZ(FHoehe);
        node->Transform()->SetRotB(180);
    }
    return node;
}

// -- Tk40CalcDoppelkammerMitZwischenblProfil

Tk40CalcDoppelkammerMitZwischenblProfil::Tk40CalcDoppelkammerMitZwischenblProfil(TNLCustomNode* parent)
    : Tk40CalcDoppelkammerProfil(parent), FZwischenblechLink(new TBauZwischenblechLink(this))
{
}

Tk40CalcDoppelkammerMitZwischenblProfil::Tk40CalcDoppelkammerMitZwischenblProfil(TNLCustomNode* parent,
                                                                                 TKammerDef* AKammerDef)
    : Tk40CalcDoppelkammerProfil(parent, AKammerDef), FZwischenblechLink(new TBauZwischenblechLink(this))
{
}

Tk40CalcDoppelkammerMitZwischenblProfil::~Tk40CalcDoppelkammerMitZwischenblProfil() = default;

// May be null; the drawing methods then show the profile without a plate.
TBauZwischenblech* Tk40CalcDoppelkammerMitZwischenblProfil::Zwischenblech() const
{
    return FZwischenblechLink->TypedObject();
}

// Adds the plate to the measures of the single profile. The profile itself still has to be found
// by the inherited run, so the definition must pass one of the casts in KammerProfilOfDef() as
// well.
void Tk40CalcDoppelkammerMitZwischenblProfil::Execute()
{
    Tk40CalcDoppelkammerProfil::Execute();
    if (auto* def = dynamic_cast<TCUZKammerDef*>(KammerDef())) {
        TBauZwischenblech* blech = def->ZwischenblechLink()->TypedObject();
        if (!blech)
            throw ESVError(104, QStringLiteral("Bauteil \"Zwischenblech\" konnte nicht ermittelt werden."));
        FZwischenblechLink->SetTypedObject(blech);
        FZwischenblBreite = blech->Breite();
        FZwischenblWandst = blech->Wandst();
        // Only the total height grows: a profile of 40 on a plate of 5 gives 45, while
        // FProfilHoehe stays 40 and the clear height is unchanged.
        FHoehe = FProfilHoehe + FZwischenblWandst;
        // Profile and plate run the whole chamber length, so the shorter one limits it: 6000 and
        // 4000 give 4000.
        FMaxFertigungLaenge = std::min(FMaxFertigungLaenge, blech->MaxProfilLaenge());
    }
    // Must follow the inherited run, which has just set it to false. The plate covers the side
    // that is open in the parent class.
    FGeschlossen = true;
}

// Draws the profile upright with the part's own sight instead of using the parent's flipped
// drawing. For that reason Behind is allowed here, although the parent rejects it.
TNLGraphicGroup* Tk40CalcDoppelkammerMitZwischenblProfil::GetGraphic(TNLSight ASight, double ALaenge, int32_t ABrushID)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetData(this);
    TBauCustomProfil* profil = Profil();
    if (ALaenge <= 0 || !profil)
        return group.release();
    TNLGraphicGroup* part = KammerProfilAddPartGraphic(group.get(), profil, ASight, ALaenge, ABrushID);
    TBauZwischenblech* blech = Zwischenblech();
    // From above and below the group holds just the profile; the plate is drawn in the side views
    // alone.
    if (blech && KammerProfilIsSideSight(ASight)) {
        // The profile stands on the plate.
        if (part)
            part->Move(0, FZwischenblWandst);
        KammerProfilAddPartGraphic(group.get(), blech, ASight, ALaenge, ABrushID);
    }
    return group.release();
}

// With a plate, profile and plate become children of one assembly, so the caller can place them
// together. The assembly is returned even if one of them yields no node.
TOCC_Node* Tk40CalcDoppelkammerMitZwischenblProfil::doCreateGraphic3D(TOCC_Assembly* AParent, double ALaenge)
{
    if (ALaenge <= 0)
        return nullptr;
    TBauZwischenblech* blech = Zwischenblech();
    // Without a plate the node keeps the parent's pose, open side down.
    if (!blech)
        return Tk40CalcDoppelkammerProfil::doCreateGraphic3D(AParent, ALaenge);
    auto* assembly = AParent->AddNew<TOCC_Assembly>(QStringLiteral("ProfilMitZwischenblech"));
    if (TOCC_Node* node = Tk40CalcDoppelkammerProfil::doCreateGraphic3D(assembly, ALaenge)) {
        // Replaces the pose set by the parent, which had flipped the profile and raised it by
        // FHoehe. The profile now stands upright on the plate, so its base is at the plate's
        // thickness, 5 for a plate of 5.
        node->Transform()->SetPosZ(blech->Wandst());
        node->Transform()->SetRotB(0);
    }
    TOCC_Node* platte = nullptr;
    if (blech->CreateGraphic3D(assembly, platte, ALaenge) && platte) {
        // The same two turns the profile gets in Tk40CalcVierkantProfil, so that both run in the
        // same direction.
        platte->Transform()->SetRotA(90);
        platte->Transform()->SetRotC(90);
    }
    return assembly;
}

void Tk40CalcDoppelkammerMitZwischenblProfil::FillProfilArtikelData(Ik40ArtikelHandler* AArtikelHandler,
                                                                    const QString& ASource, double ALaenge,
                                                                    Ik40AbschnKammerEnde* ALinkesEnde,
                                                                    Ik40AbschnKammerEnde* ARechtesEnde)
{
    if (ALaenge <= 0)
        return;
    // Lists the profile with its own cuts; the quantity is 1, as the U mode is off for this
    // chamber.
    Tk40CalcVierkantProfil::FillProfilArtikelData(AArtikelHandler, ASource, ALaenge, ALinkesEnde, ARechtesEnde);
    Tk40Artikel* artikel = AArtikelHandler->AddArtikel(Zwischenblech(), 1, TSIValue(ALaenge, u"mm"), ASource,
                                                       Tk40ArtikelKind::Kammer);
    // The plate is a separate article and is cut at both ends too, so each chamber end is called a
    // second time.
    AddSaegeSchnitte(AArtikelHandler, artikel, ALinkesEnde, ARechtesEnde);
}

// The chamber definition is not among the fields, so an action read from a stream works with these
// measures and the part link of its subclass. A new measure that drawings or articles depend on
// needs a field with IO() here.
NL_REGISTER_CLASS(Tk40CalcKammerProfil, "K40.Calculate.KammerProfil")
{
    using C = Tk40CalcKammerProfil;
    c.Field(u"FBreite", &C::FBreite).IO();
    c.Field(u"FProfilHoehe", &C::FProfilHoehe).IO();
    c.Field(u"FHoehe", &C::FHoehe).IO();
    c.Field(u"FWandst", &C::FWandst).IO();
    c.Field(u"FMaxRadiusAussen", &C::FMaxRadiusAussen).IO();
    c.Field(u"FMaxRadiusInnen", &C::FMaxRadiusInnen).IO();
    c.Field(u"FLichteBreite", &C::FLichteBreite).IO();
    c.Field(u"FLichteHoehe", &C::FLichteHoehe).IO();
    c.Field(u"FLichteBreiteCProfil", &C::FLichteBreiteCProfil).IO();
    c.Field(u"FLichteHoeheCProfil", &C::FLichteHoeheCProfil).IO();
    c.Field(u"FLichterQuerschnitt", &C::FLichterQuerschnitt).IO();
    c.Field(u"FAussenUmfang", &C::FAussenUmfang).IO();
    c.Field(u"FMaxFertigungLaenge", &C::FMaxFertigungLaenge).IO();
    c.Field(u"FGeschlossen", &C::FGeschlossen).IO();
    c.Property(u"Breite", &C::Breite);
    c.Property(u"ProfilHoehe", &C::ProfilHoehe);
    c.Property(u"Hoehe", &C::Hoehe);
    c.Property(u"Wandst", &C::Wandst);
    c.Property(u"MaxRadiusAussen", &C::MaxRadiusAussen);
    c.Property(u"MaxRadiusInnen", &C::MaxRadiusInnen);
    c.Property(u"LichteBreite", &C::LichteBreite);
    c.Property(u"LichteHoehe", &C::LichteHoehe);
    c.Property(u"LichteBreiteCProfil", &C::LichteBreiteCProfil);
    c.Property(u"LichteHoeheCProfil", &C::LichteHoeheCProfil);
    c.Property(u"LichterQuerschnitt", &C::LichterQuerschnitt);
    c.Property(u"AussenUmfang", &C::AussenUmfang);
    c.Property(u"MaxFertigungLaenge", &C::MaxFertigungLaenge);
    c.Property(u"Geschlossen", &C::Geschlossen);
}

NL_REGISTER_CLASS(Tk40CalcRundrohrProfil, "K40.Calculate.KammerProfil")
{
    using C = Tk40CalcRundrohrProfil;
    // The tube's measures are in the base fields; the link is stored because drawing and articles
    // need the part itself.
    c.Field(u"FRohrLink", &C::FRohrLink).IO();
}

NL_REGISTER_CLASS(Tk40CalcVierkantProfil, "K40.Calculate.KammerProfil")
{
    using C = Tk40CalcVierkantProfil;
    c.Field(u"FProfilLink", &C::FProfilLink).IO();
    c.Field(u"FRadius1", &C::FRadius1).IO();
    c.Field(u"FRadius2", &C::FRadius2).IO();
    // Stored because the drawing, the 3-D node and the article quantity depend on it without
    // running Execute() again.
    c.Field(u"FUProfilMode", &C::FUProfilMode).IO();
    c.Property(u"Radius1", &C::Radius1);
    c.Property(u"Radius2", &C::Radius2);
}

NL_REGISTER_CLASS(Tk40CalcDoppelkammerProfil, "K40.Calculate.KammerProfil")
{
    using C = Tk40CalcDoppelkammerProfil;
    c.Field(u"FSchenkel", &C::FSchenkel).IO();
    c.Property(u"Schenkel", &C::Schenkel);
}

NL_REGISTER_CLASS(Tk40CalcDoppelkammerMitZwischenblProfil, "K40.Calculate.KammerProfil")
{
    using C = Tk40CalcDoppelkammerMitZwischenblProfil;
    c.Field(u"FZwischenblechLink", &C::FZwischenblechLink).IO();
    c.Field(u"FZwischenblBreite", &C::FZwischenblBreite).IO();
    // GetGraphic() raises the profile by this value, so it has to be stored along with the plate's
    // link.
    c.Field(u"FZwischenblWandst", &C::FZwischenblWandst).IO();
    c.Property(u"ZwischenblBreite", &C::ZwischenblBreite);
    c.Property(u"ZwischenblWandst", &C::ZwischenblWandst);
}

// Names each class that has a registration block above; a further profile class belongs in both
// places.
void RegisterTypesOfTk40CalcKammerProfil()
{
    TypeOf<Tk40CalcKammerProfil>();
    TypeOf<Tk40CalcRundrohrProfil>();
    TypeOf<Tk40CalcVierkantProfil>();
    TypeOf<Tk40CalcDoppelkammerProfil>();
    TypeOf<Tk40CalcDoppelkammerMitZwischenblProfil>();
}

} // namespace k40
