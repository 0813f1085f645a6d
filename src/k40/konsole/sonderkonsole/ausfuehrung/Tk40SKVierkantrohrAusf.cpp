/*
 * Computes, draws and lists columns made of a square or rectangular tube. The material decides
 * which tubes enter the enum, the link selects one of them, and length, width and wall thickness
 * are read from that tube. The turn flag swaps length and width, and the drawings use the swapped
 * values together with a rotation, so the two must stay in step. Without a tube the values are 0
 * and nothing is drawn or listed.
 */
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKVierkantrohrAusf.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>

using namespace nlib;

namespace k40 {

// The enum and the link get callbacks that compute them. The turn flag gets an empty event, as it
// is an input with no calculation behind it.
Tk40SKVierkantrohrAusf::Tk40SKVierkantrohrAusf(TNLCustomNode* parent)
    : Tk40SKAusfuehrung(parent),
      FSVVierkantrohrEnum(new tdb40::TSVBauVierkantrohrEnum(
          this, TNLValidateEvent(this, &Tk40SKVierkantrohrAusf::ValidateVierkantrohrEnum))),
      FSVVierkantrohrLink(new tdb40::TSVBauVierkantrohrLink(
          this, TNLValidateEvent(this, &Tk40SKVierkantrohrAusf::ValidateVierkantrohrLink))),
      FSVProfilDrehen(new TNLSVBoolean(this, TNLValidateEvent(), true))
{
}

void Tk40SKVierkantrohrAusf::ValidateVierkantrohrEnum(TNLSuperValue* ASender, bool& AValid)
{
    // An out parameter: the helper fills it, and it may be used only after the helper has returned
    // true.
    tdb40::TWerkstoffTyp ws = tdb40::TWerkstoffTyp::wsNone;
    if (!SKBeginWerkstoffEnum(this, ASender, AValid, FSVVierkantrohrEnum, {SKWerkstoffValue()}, ws))
        return;
    // A material without a profile group hands on a null list. The enum is still reported valid
    // afterwards, so having no tubes counts as a result and not as a failure.
    tdb40::TBauProfilGrp* grp = SKWerkstoffGrp(SKTDBRoot(this), ws).ProfilGrp;
    SKAddParts<tdb40::TBauVierkantrohr>(FSVVierkantrohrEnum, {grp ? grp->VierkantrohrList() : nullptr});
    AValid = true;
}

void Tk40SKVierkantrohrAusf::ValidateVierkantrohrLink(TNLSuperValue* ASender, bool& AValid)
{
    // The link is checked against the enum, which makes the enum the earlier step of the two.
    SKValidateLinkOf(ASender, AValid, FSVVierkantrohrEnum, FSVVierkantrohrLink, true);
}

bool Tk40SKVierkantrohrAusf::Gedreht() const { return FSVProfilDrehen->TypedValue(); }

// Length is the extent along x in the top view. A tube with Breite 60 and Hoehe 40 gives 60 as it
// stands and 40 when turned; ValidateProfilBreite gives the other side each time, so both
// conditions have to be changed together.
void Tk40SKVierkantrohrAusf::ValidateProfilLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // The list names the two values that the result below is computed from.
    if (SKCheckAbort(ASender, AValid, {FSVVierkantrohrLink, FSVProfilDrehen}))
        return;
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    SetProfilWert(ASender, AValid, rohr ? (Gedreht() ? rohr->Hoehe() : rohr->Breite()) : 0.0);
}

void Tk40SKVierkantrohrAusf::ValidateProfilBreite(TNLSuperValue* ASender, bool& AValid)
{
    if (SKCheckAbort(ASender, AValid, {FSVVierkantrohrLink, FSVProfilDrehen}))
        return;
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    SetProfilWert(ASender, AValid, rohr ? (Gedreht() ? rohr->Breite() : rohr->Hoehe()) : 0.0);
}

void Tk40SKVierkantrohrAusf::ValidateProfilWandst(TNLSuperValue* ASender, bool& AValid)
{
    if (SKCheckAbort(ASender, AValid, {FSVVierkantrohrLink, FSVProfilDrehen}))
        return;
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    // The wall is the same in both positions, so the flag does not enter the result.
    SetProfilWert(ASender, AValid, rohr ? rohr->Wandst() : 0.0);
}

// Centres the cross-section on the column axis, taking the part's drawing to start with its corner
// at the origin.
void Tk40SKVierkantrohrAusf::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData, double AHeight)
{
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    if (!rohr || !AData.Konsole)
        return;
    TNLGraphicGroup* g = rohr->GetGraphic(TNLSight::Right, AHeight, 11);
    if (!g)
        return;
    AData.Konsole->Add(g);
    const double l = SVProfilLaenge()->TypedValue();
    const double b = SVProfilBreite()->TypedValue();
    // A quarter turn maps (x, y) to (-y, x), which puts the drawing left of the origin; hence the
    // move by +l / 2 here and -l / 2 otherwise. With the 60 x 40 tube turned, l is 40 and b is 60:
    // x runs from -40 to 0 and then from -20 to 20, y from 0 to 60 and then from -30 to 30.
    if (Gedreht()) {
        g->RotateDeg(90);
        g->Move(l / 2, -b / 2);
    } else
        g->Move(-l / 2, -b / 2);
}

void Tk40SKVierkantrohrAusf::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData, double AHeight)
{
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    if (!rohr || !AData.Konsole)
        return;
    // The flag chooses the side of the tube that faces the viewer, matching the length used for
    // centring below.
    TNLGraphicGroup* g = rohr->GetGraphic(Gedreht() ? TNLSight::Front : TNLSight::Above, AHeight, 11);
    if (!g)
        return;
    AData.Konsole->Add(g);
    // Turning by -90 degrees maps (x, y) to (y, -x): what the part draws along +x now runs down
    // from y = 0, so only x still needs centring.
    g->RotateDeg(-90);
    g->Move(-SVProfilLaenge()->TypedValue() / 2, 0);
}

// Uses the tube's outer perimeter, which does not depend on the turn flag.
double Tk40SKVierkantrohrAusf::GetSchweissLaenge()
{
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    return rohr ? rohr->GetAussenUmfang() : 0.0;
}

// For a 60 x 40 tube the product is 2400 and its root about 48.99, so the result is 49. The tube's
// own sides are used, so turning changes nothing.
int32_t Tk40SKVierkantrohrAusf::GetProfilDimWert()
{
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return rohr ? int32_t(std::nearbyint(std::sqrt(rohr->Breite() * rohr->Hoehe()))) : 0;
}

void Tk40SKVierkantrohrAusf::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl, double AHoehe)
{
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    if (!rohr || !AArtikelHandler)
        return;
    // The inner call runs first and its result becomes the first argument of the sawing job. The
    // job gets the tube's own sides, not the swapped profile values.
    AArtikelHandler->AddSaegenJob(AddSaeulenArtikel(AArtikelHandler, rohr, AAnzahl, AHoehe), rohr->Breite(),
                                  rohr->Hoehe());
}

void Tk40SKVierkantrohrAusf::MakeGraphic3D(Tk40GraphicData3D& AData, double AHeight)
{
    tdb40::TBauVierkantrohr* rohr = Vierkantrohr();
    if (!rohr)
        return;
    TOCC_Assembly* assembly = AData.CurAssembly();
    rohr->CreateGraphic3D(assembly, AHeight);
    // Unlike the 2D view, one shift per case is enough, which takes the solid to be centred along
    // its width already. Turned, the remaining offset lies along x, otherwise along y. The
    // placement is set on the assembly, so whatever else that assembly holds moves along.
    if (Gedreht()) {
        assembly->SetRotC(90);
        assembly->SetPosX(SVProfilLaenge()->TypedValue() / 2);
    } else
        assembly->SetPosY(-SVProfilBreite()->TypedValue() / 2);
    // Lowers the column by its full height, in both positions.
    assembly->SetPosZ(-AHeight);
}

QString Tk40SKVierkantrohrAusf::VierkantrohrName() const { return SKLinkName(FSVVierkantrohrLink); }

void Tk40SKVierkantrohrAusf::SetVierkantrohrName(const QString& AName)
{
    SKSetLinkByName(FSVVierkantrohrEnum, FSVVierkantrohrLink, AName);
}

void Tk40SKVierkantrohrAusf::RTTI_Lookup_VierkantrohrName(QStringList& AList) { SKFillNames(FSVVierkantrohrEnum, AList); }

NL_REGISTER_CLASS(Tk40SKVierkantrohrAusf, "K40.SK.Ausf.Vierkantrohr")
{
    c.Method(u"RTTI_Lookup_VierkantrohrName", &Tk40SKVierkantrohrAusf::RTTI_Lookup_VierkantrohrName);
    using C = Tk40SKVierkantrohrAusf;
    // The names are plain strings that the compiler does not compare with the members, so a
    // renamed member needs its string checked by hand.
    c.Field(u"FSVVierkantrohrEnum", &C::FSVVierkantrohrEnum).IO();
    c.Field(u"FSVVierkantrohrLink", &C::FSVVierkantrohrLink).IO();
    c.Field(u"FSVProfilDrehen", &C::FSVProfilDrehen).IO();
    c.Property(u"VierkantrohrName", &C::VierkantrohrName, &C::SetVierkantrohrName)
        .Attr<EditAttribute>(210)
        .Attr<CaptionAttribute>(u"Vierkant-Profil", u"");
    // The same value is registered as a field above and here, through its accessor, as an editable
    // property.
    c.Property(u"SVProfilDrehen", &C::SVProfilDrehen).Attr<EditAttribute>(220).Attr<CaptionAttribute>(u"Profil drehen", u"");
    c.Property(u"SVVierkantrohrEnum", &C::SVVierkantrohrEnum);
    c.Property(u"SVVierkantrohrLink", &C::SVVierkantrohrLink);
    c.Property(u"Vierkantrohr", &C::Vierkantrohr);
}

void RegisterTypesOfTk40SKVierkantrohrAusf() { TypeOf<Tk40SKVierkantrohrAusf>(); }

} // namespace k40
