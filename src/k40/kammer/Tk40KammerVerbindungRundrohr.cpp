/*
 * Works out the parts and lengths of a round-tube joint, then draws, models and lists them from
 * those values. The validators form a chain: the joint definition gives the profiles, the tube and
 * the profile length, while the tube length follows from the gap and both profile links. The front
 * drawing, the 3D build and the article list read the values with no CheckAbort of their own and
 * skip parts that are null. Drawing and model share one layout, with height 0 at the upper end of
 * the gap and minus the gap at its lower end.
 */
#include "k40/kammer/Tk40KammerVerbindungRundrohr.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"

#include <cmath>
#include <memory>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40KammerVerbindungRundrohr::Tk40KammerVerbindungRundrohr(TNLCustomNode* parent)
    : Tk40KammerVerbindung(parent),
      FSVUProfilObenLink(
          new TSVBauUProfilLink(this, TNLValidateEvent(this, &Tk40KammerVerbindungRundrohr::ValidateUProfilObenLink))),
      FSVUProfilUntenLink(
          new TSVBauUProfilLink(this, TNLValidateEvent(this, &Tk40KammerVerbindungRundrohr::ValidateUProfilUntenLink))),
      FSVRohrLink(new TSVBauRohrLink(this, TNLValidateEvent(this, &Tk40KammerVerbindungRundrohr::ValidateRohrLink))),
      FSVProfilLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40KammerVerbindungRundrohr::ValidateProfilLaenge))),
      FSVRohrLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40KammerVerbindungRundrohr::ValidateRohrLaenge)))
{
}

bool Tk40KammerVerbindungRundrohr::ValidGetKammerVerbindungDef(TKammerVerbindungDef*& AKammerVerbindungDef)
{
    AKammerVerbindungDef = nullptr;
    TCustomVerteilerDef* def = nullptr;
    if (!ValidGetVerteilerDef(def))
        return false;
    // Any other kind of distributor definition leaves the result null but still returns true, so
    // the validators finish with empty links and zero lengths instead of waiting.
    if (auto* rq = dynamic_cast<TRundrohrQDef*>(def))
        AKammerVerbindungDef = rq->KammerVerbindung();
    return true;
}

// Reads the gap without CheckAbort, for the drawing and the 3D build; ValidateRohrLaenge checks
// the gap value itself before it reads it.
double Tk40KammerVerbindungRundrohr::KammerAbstand() const
{
    Ik40Kammer* kammer = nullptr;
    ValidGetKammerObenIntf(kammer);
    return kammer ? kammer->GetSVAbstand()->TypedValue() : 0.0;
}

// Shared by the upper and lower link; they differ only in the chamber passed in and the link that
// receives the result. A null chamber, as below the last one, ends in a valid link with no
// profile.
void Tk40KammerVerbindungRundrohr::ValidateUProfil(TNLSuperValue* ASender, bool& AValid, Ik40Kammer* AKammer,
                                                   TNLLinkSuperValueT<TBauUProfil>* AValue)
{
    TKammerVerbindungDef* def = nullptr;
    if (AbortKammerVerbindungDef(ASender, def))
        return;
    auto* rund = dynamic_cast<TRundrohrKammerVerbDef*>(def);
    TBauUProfil* profil = nullptr;
    if (rund && AKammer) {
        // The index decides which profile is taken, so it must be valid before the switch reads
        // it. It is not consulted when there is no round-tube definition or no chamber.
        if (ASender->CheckAbort(AKammer->GetSVKammerDefIndex()))
            return;
        switch (AKammer->GetSVKammerDefIndex()->TypedValue()) {
        case 0:
            profil = rund->UProfilKammer1()->TypedObject();
            break;
        case 1:
            profil = rund->UProfilKammer2()->TypedObject();
            break;
        // An index other than 0 or 1 has no profile in the definition; the link becomes valid with
        // null.
        default:
            break;
        }
    }
    AValue->SetTypedObject(profil);
    AValid = true;
}

void Tk40KammerVerbindungRundrohr::ValidateUProfilObenLink(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    ValidGetKammerObenIntf(kammer);
    ValidateUProfil(ASender, AValid, kammer, FSVUProfilObenLink);
}

void Tk40KammerVerbindungRundrohr::ValidateUProfilUntenLink(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    ValidGetKammerUntenIntf(kammer);
    ValidateUProfil(ASender, AValid, kammer, FSVUProfilUntenLink);
}

void Tk40KammerVerbindungRundrohr::ValidateRohrLink(TNLSuperValue* ASender, bool& AValid)
{
    TKammerVerbindungDef* def = nullptr;
    if (AbortKammerVerbindungDef(ASender, def))
        return;
    auto* rund = dynamic_cast<TRundrohrKammerVerbDef*>(def);
    FSVRohrLink->SetTypedObject(rund ? rund->VerbindungsRohr()->TypedObject() : nullptr);
    AValid = true;
}

void Tk40KammerVerbindungRundrohr::ValidateProfilLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TKammerVerbindungDef* def = nullptr;
    if (AbortKammerVerbindungDef(ASender, def))
        return;
    auto* rund = dynamic_cast<TRundrohrKammerVerbDef*>(def);
    FSVProfilLaenge->SetTypedValue(rund ? rund->ProfilLaenge() : 0.0);
    AValid = true;
}

void Tk40KammerVerbindungRundrohr::ValidateRohrLaenge(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    ValidGetKammerObenIntf(kammer);
    // The profile links are checked along with the gap because their walls enter the result;
    // reading them earlier could use profiles that are not settled.
    if (ASender->CheckAbort({kammer ? kammer->GetSVAbstand() : nullptr, FSVUProfilObenLink, FSVUProfilUntenLink}))
        return;
    double laenge = kammer ? kammer->GetSVAbstand()->TypedValue() : 0.0;
    // Each existing profile takes its wall off the gap. A gap of 100 with two walls of 5 gives a
    // tube of 90; with only the upper profile it is 95.
    for (TBauUProfil* profil : {FSVUProfilObenLink->TypedObject(), FSVUProfilUntenLink->TypedObject()})
        if (profil)
            laenge -= profil->Wandst();
    FSVRohrLaenge->SetTypedValue(laenge);
    AValid = true;
}

TNLGraphicGroup* Tk40KammerVerbindungRundrohr::CreateGraphicFront()
{
    const double p = FSVProfilLaenge->TypedValue();
    const double r = FSVRohrLaenge->TypedValue();
    const double d = KammerAbstand();
    TBauUProfil* oben = FSVUProfilObenLink->TypedObject();
    TBauUProfil* unten = FSVUProfilUntenLink->TypedObject();
    TBauRohr* rohr = FSVRohrLink->TypedObject();
    const double tOben = oben ? oben->Wandst() : 0.0;
    // The unique_ptr holds the group while parts are added; release at the end hands it to the
    // caller.
    auto group = std::make_unique<TNLGraphicGroup>();
    // Turned by 180 degrees, the upper profile needs the shift +p/2, where the unturned lower one
    // needs -p/2. With height 40 and wall 5 it is raised by 35, so that just the wall reaches into
    // the gap.
    if (oben)
        AddTeilGraphic(*group, oben->GetGraphic(TNLSight::Front, p), 180, p / 2, oben->Hoehe() - oben->Wandst());
    // For a gap of 100 and walls of 5 the tube is 90 long and sits at -95, which is the lower end
    // of the gap plus the lower wall.
    if (rohr)
        AddTeilGraphic(*group, rohr->GetGraphic(TNLSight::Front, r), 0, 0, -r - tOben);
    // With the same gap, height 40 and wall 5, the lower profile sits at -135.
    if (unten)
        AddTeilGraphic(*group, unten->GetGraphic(TNLSight::Front, p), 0, -p / 2, -d - unten->Hoehe() + unten->Wandst());
    // Half the upper profile's breadth, rounded to a whole number: 45 gives 22.5 and so 23.
    // Without an upper profile the depth is 0.
    group->SetDeep(int32_t(std::lround((oben ? oben->Breite() : 0.0) / 2)));
    return group.release();
}

bool Tk40KammerVerbindungRundrohr::CreateGraphic3D(TOCC_Assembly* AParent)
{
    const double p = FSVProfilLaenge->TypedValue();
    const double r = FSVRohrLaenge->TypedValue();
    const double d = KammerAbstand();
    TBauUProfil* oben = FSVUProfilObenLink->TypedObject();
    TBauUProfil* unten = FSVUProfilUntenLink->TypedObject();
    double tOben = 0.0;
    // The wall counts towards the tube's position only when the upper profile was really built;
    // otherwise tOben stays 0.
    if (oben && PlaceTeil3D(AParent, oben, p, {p / 2, 0, oben->Hoehe() - oben->Wandst()}, {-90, 0, 90}))
        tOben = oben->Wandst();
    if (TBauRohr* rohr = FSVRohrLink->TypedObject())
        PlaceTeil3D(AParent, rohr, r, {0, 0, -r - tOben}, {0, 0, 0});
    // Z repeats the heights of the front drawing and X its shifts, so a change to the layout has
    // to be made in both methods.
    if (unten)
        PlaceTeil3D(AParent, unten, p, {-p / 2, 0, -d - unten->Hoehe() + unten->Wandst()}, {90, 0, 90});
    // Reports success whichever parts were placed, even when none was.
    return true;
}

void Tk40KammerVerbindungRundrohr::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    if (!AArtikelHandler)
        return;
    const double p = FSVProfilLaenge->TypedValue();
    // Upper and lower profile are listed separately, AAnzahl pieces each, even if both links hold
    // the same part. The profile length is the article size; breadth and height describe the saw
    // cut.
    for (TBauUProfil* profil : {FSVUProfilObenLink->TypedObject(), FSVUProfilUntenLink->TypedObject()})
        if (profil)
            AddArtikelSize(AArtikelHandler, profil, AAnzahl, p, profil->Breite(), profil->Hoehe());
    // The cut through a round tube is as high as it is long, so the diameter is given for both.
    if (TBauRohr* rohr = FSVRohrLink->TypedObject())
        AddArtikelSize(AArtikelHandler, rohr, AAnzahl, FSVRohrLaenge->TypedValue(), rohr->Durchm(), rohr->Durchm());
}

NL_REGISTER_CLASS(Tk40KammerVerbindungRundrohr, "K40.KammerVerbindung.Rundrohr")
{
    using C = Tk40KammerVerbindungRundrohr;
    c.Field(u"FSVUProfilObenLink", &C::FSVUProfilObenLink).IO();
    c.Field(u"FSVUProfilUntenLink", &C::FSVUProfilUntenLink).IO();
    c.Field(u"FSVRohrLink", &C::FSVRohrLink).IO();
    c.Field(u"FSVProfilLaenge", &C::FSVProfilLaenge).IO();
    c.Field(u"FSVRohrLaenge", &C::FSVRohrLaenge).IO();
    c.Property(u"SVUProfilObenLink", &C::SVUProfilObenLink);
    c.Property(u"SVUProfilUntenLink", &C::SVUProfilUntenLink);
    c.Property(u"SVRohrLink", &C::SVRohrLink);
    c.Property(u"SVProfilLaenge", &C::SVProfilLaenge);
    c.Property(u"SVRohrLaenge", &C::SVRohrLaenge);
}

void RegisterTypesOfTk40KammerVerbindungRundrohr() { TypeOf<Tk40KammerVerbindungRundrohr>(); }

} // namespace k40
