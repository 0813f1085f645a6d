/*
 * Computes, draws and lists a base plate cut from sheet metal. The chosen sheet contributes only
 * the thickness, which becomes the plate's height; length, width, corner radius and holes are free
 * inputs. Bohrbild() bundles the hole inputs, so that the top view, the detail measures and the
 * solid work from the same pattern. Outline and holes are laid around the origin, which is why the
 * hole centre is passed as (0, 0) throughout.
 */
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBlechzuschnittBodenplatte.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/konsole/sonderkonsole/SKFlansch.h"
#include "k40/konsole/sonderkonsole/SKRegistration.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;

namespace k40 {

// Only the enum and the link have callbacks. The other values get an empty event, being inputs
// that nothing here computes.
Tk40SKBlechzuschnittBodenplatte::Tk40SKBlechzuschnittBodenplatte(TNLCustomNode* parent)
    : Tk40SKBodenplatte(parent),
      FSVBlechzuschnittEnum(new tdb40::TSVBauBlechzuschnittEnum(
          this, TNLValidateEvent(this, &Tk40SKBlechzuschnittBodenplatte::ValidateBlechzuschnittEnum))),
      FSVBlechzuschnittLink(new tdb40::TSVBauBlechzuschnittLink(
          this, TNLValidateEvent(this, &Tk40SKBlechzuschnittBodenplatte::ValidateBlechzuschnittLink))),
      FSVLaenge(new TNLSVDouble(this, TNLValidateEvent(), true)), FSVBreite(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVEckRadius(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVMittelBohrungDurchm(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungAnzahlTyp(new Tk40SVSKBohrungAnzahlTyp(this, TNLValidateEvent(), true)),
      FSVBohrungDurchm(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungAbstandLaengs(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungAbstandQuer(new TNLSVDouble(this, TNLValidateEvent(), true))
{
}

void Tk40SKBlechzuschnittBodenplatte::ValidateBlechzuschnittEnum(TNLSuperValue* ASender, bool& AValid)
{
    // The shared helper receives the node and the enum and does all of the filling, including the
    // setting of AValid.
    SKValidateBlechzuschnittEnum(this, ASender, AValid, FSVBlechzuschnittEnum);
}

void Tk40SKBlechzuschnittBodenplatte::ValidateBlechzuschnittLink(TNLSuperValue* ASender, bool& AValid)
{
    // Ties the link to the enum filled above, so a sheet is looked for among those on offer.
    SKValidateLinkOf(ASender, AValid, FSVBlechzuschnittEnum, FSVBlechzuschnittLink, true);
}

// Replaces the base version, which leaves the height alone. The lambda uses the sheet without a
// test, so it may run only when the link has one.
void Tk40SKBlechzuschnittBodenplatte::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    SKSetLinkWert(ASender, AValid, FSVBlechzuschnittLink, [](tdb40::TBauBlechzuschnitt* blech) { return blech->Wandst(); });
}

// The braces fill TSKBohrbild by position: middle diameter, number, fixing diameter, distance
// along, distance across. Four of the five are doubles, so swapping two of them would still
// compile and give wrong holes. The result is a copy of the current values, built afresh for each
// drawing.
TSKBohrbild Tk40SKBlechzuschnittBodenplatte::Bohrbild() const
{
    return {FSVMittelBohrungDurchm->TypedValue(), FSVBohrungAnzahlTyp->TypedValue(), FSVBohrungDurchm->TypedValue(),
            FSVBohrungAbstandLaengs->TypedValue(), FSVBohrungAbstandQuer->TypedValue()};
}

void Tk40SKBlechzuschnittBodenplatte::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData)
{
    if (!AData.Konsole)
        return;
    // The outline takes full length and width here, whereas the front view and the measures work
    // with halves.
    SKBlechUmriss2D(AData.Konsole, this, FSVLaenge->TypedValue(), FSVBreite->TypedValue(), FSVEckRadius->TypedValue());
    SKBohrbild2D(AData.Konsole, Bohrbild(), 0, 0);
}

// Needs the sheet, unlike the top view, because the thickness is visible from the front.
void Tk40SKBlechzuschnittBodenplatte::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData)
{
    if (!Blechzuschnitt() || !AData.Konsole)
        return;
    // Only the length is halved. A plate 200 long from 10 mm sheet passes 100, 0 and -10 on: the
    // top lies at y = 0 and the thickness goes downwards.
    const double l = FSVLaenge->TypedValue() / 2, w = Blechzuschnitt()->Wandst();
    TNLGraphicGroup* platte = AData.Konsole->AddGroup();
    platte->SetBrushID(21);
    SKPlatte2D(platte, l, 0, -w);
}

void Tk40SKBlechzuschnittBodenplatte::MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData)
{
    // Comes before the test, so the plate appears even when the measures have to be left out for
    // want of a sheet or a measure group.
    MakeGraphic2DAbove(AData);
    if (!Blechzuschnitt() || !AData.Measure)
        return;
    const double r = FSVEckRadius->TypedValue();
    // Half the length and half the width, that is the plate's upper right corner seen from its
    // centre. A 200 x 150 plate gives (100, 75).
    const double c = FSVLaenge->TypedValue() / 2, d = FSVBreite->TypedValue() / 2;
    // The radius has a measure of its own here; SKBohrbildMasse then adds those of the outline and
    // the holes.
    SKEckRadiusMass(AData.Measure, c, d, r);
    SKBohrbildMasse(AData.Measure, Bohrbild(), c, d, r);
}

void Tk40SKBlechzuschnittBodenplatte::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // No test is made here: a null sheet or handler reaches the helper as it is, so the helper has
    // to cope with both. Full length and width are passed, as the size to be cut.
    SKBlechArtikel(AArtikelHandler, Blechzuschnitt(), AAnzahl, FSVLaenge->TypedValue(), FSVBreite->TypedValue());
}

// Builds the plate as a prism as long as the sheet is thick. The part is created inside the
// current assembly, so it needs no separate adding.
void Tk40SKBlechzuschnittBodenplatte::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    if (!Blechzuschnitt())
        return;
    const double w = Blechzuschnitt()->Wandst();
    auto* part = AData.CurAssembly()->AddNew<TOCC_PrismPart>(QStringLiteral("Bodenplatte"));
    part->SetPrismLength(w);
    // Lowers the part by its thickness, so that the top comes to z = 0, in line with y = 0 in the
    // front view.
    part->SetPosZ(-w);
    SKBlechWire(part, FSVLaenge->TypedValue(), FSVBreite->TypedValue(), FSVEckRadius->TypedValue());
    // The holes need no offset, as the outline is centred on the part's own origin.
    SKBohrbild3D(part, Bohrbild(), 0, 0);
}

QString Tk40SKBlechzuschnittBodenplatte::BlechzuschnittName() const { return SKLinkName(FSVBlechzuschnittLink); }
void Tk40SKBlechzuschnittBodenplatte::SetBlechzuschnittName(const QString& AName)
{
    SKSetLinkByName(FSVBlechzuschnittEnum, FSVBlechzuschnittLink, AName);
}
void Tk40SKBlechzuschnittBodenplatte::RTTI_Lookup_BlechzuschnittName(QStringList& AList)
{
    SKFillNames(FSVBlechzuschnittEnum, AList);
}

NL_REGISTER_CLASS(Tk40SKBlechzuschnittBodenplatte, "K40.SK.Bodenplatte.Blechzuschnitt")
{
    c.Method(u"RTTI_Lookup_BlechzuschnittName", &Tk40SKBlechzuschnittBodenplatte::RTTI_Lookup_BlechzuschnittName);
    using C = Tk40SKBlechzuschnittBodenplatte;
    // Each input is registered twice: as a field here and through its accessor further down. A new
    // input needs both entries, besides its place in Bohrbild() if it belongs to the holes.
    c.Field(u"FSVBlechzuschnittEnum", &C::FSVBlechzuschnittEnum).IO();
    c.Field(u"FSVBlechzuschnittLink", &C::FSVBlechzuschnittLink).IO();
    c.Field(u"FSVLaenge", &C::FSVLaenge).IO();
    c.Field(u"FSVBreite", &C::FSVBreite).IO();
    c.Field(u"FSVEckRadius", &C::FSVEckRadius).IO();
    c.Field(u"FSVMittelBohrungDurchm", &C::FSVMittelBohrungDurchm).IO();
    c.Field(u"FSVBohrungAnzahlTyp", &C::FSVBohrungAnzahlTyp).IO();
    c.Field(u"FSVBohrungDurchm", &C::FSVBohrungDurchm).IO();
    c.Field(u"FSVBohrungAbstandLaengs", &C::FSVBohrungAbstandLaengs).IO();
    c.Field(u"FSVBohrungAbstandQuer", &C::FSVBohrungAbstandQuer).IO();
    // The sheet is edited through its name; the enum, the link and the sheet object are registered
    // at the end without edit attributes.
    c.Property(u"BlechzuschnittName", &C::BlechzuschnittName, &C::SetBlechzuschnittName)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Bauteile", 110)
        .Attr<CaptionAttribute>(u"Blechzuschnitt", u"");
    SKMassProperty(c, u"SVLaenge", &C::SVLaenge, 211, u"Abmessungen", 120, u"Länge");
    SKMassProperty(c, u"SVBreite", &C::SVBreite, 212, u"Abmessungen", 120, u"Breite");
    SKMassProperty(c, u"SVEckRadius", &C::SVEckRadius, 213, u"Abmessungen", 120, u"Eck Radius");
    // The caption is the same as for the fixing holes below; only the category tells the two
    // diameters apart.
    SKMassProperty(c, u"SVMittelBohrungDurchm", &C::SVMittelBohrungDurchm, 221, u"Mittelbohrung", 130, u"Durchmesser");
    SKBohrungAnzahlProperty(c, &C::SVBohrungAnzahlTyp, 231, 140);
    SKMassProperty(c, u"SVBohrungDurchm", &C::SVBohrungDurchm, 232, u"Befestigungsbohrung", 140, u"Durchmesser");
    SKMassProperty(c, u"SVBohrungAbstandLaengs", &C::SVBohrungAbstandLaengs, 233, u"Befestigungsbohrung", 140, u"Längs Abstand");
    SKMassProperty(c, u"SVBohrungAbstandQuer", &C::SVBohrungAbstandQuer, 234, u"Befestigungsbohrung", 140, u"Quer Abstand");
    c.Property(u"SVBlechzuschnittEnum", &C::SVBlechzuschnittEnum);
    c.Property(u"SVBlechzuschnittLink", &C::SVBlechzuschnittLink);
    c.Property(u"Blechzuschnitt", &C::Blechzuschnitt);
}

void RegisterTypesOfTk40SKBlechzuschnittBodenplatte() { TypeOf<Tk40SKBlechzuschnittBodenplatte>(); }

} // namespace k40
