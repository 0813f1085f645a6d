/*
 * Builds a decoupling from one catalogue flange used twice, mirrored on top and upright below,
 * with a damping layer between. The choice runs from the enum value to the link value, and the
 * link's flange supplies the height, the drawings, the 3-D parts and the article entry.
 * ValidateHoehe turns flange height and layer thickness into the total height, which both the
 * front view and the 3-D model read back to place the lower flange and the layer. Without a chosen
 * flange nothing is drawn or ordered.
 */
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKFlanschEntkopplung.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/konsole/sonderkonsole/SKFlansch.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;

namespace k40 {

// Both values are created as children of this node, each tied to its own validator. Distance,
// thickness and height come from the base constructor.
Tk40SKFlanschEntkopplung::Tk40SKFlanschEntkopplung(TNLCustomNode* parent)
    : Tk40SKEntkopplung(parent),
      FSVVorschweissFlanschEnum(new tdb40::TSVBauVorschweissFlanschEnum(
          this, TNLValidateEvent(this, &Tk40SKFlanschEntkopplung::ValidateVorschweissFlanschEnum))),
      FSVVorschweissFlanschLink(new tdb40::TSVBauVorschweissFlanschLink(
          this, TNLValidateEvent(this, &Tk40SKFlanschEntkopplung::ValidateVorschweissFlanschLink)))
{
}

void Tk40SKFlanschEntkopplung::ValidateVorschweissFlanschEnum(TNLSuperValue* ASender, bool& AValid)
{
    SKValidateFlanschEnum(this, ASender, AValid, FSVVorschweissFlanschEnum);
}

void Tk40SKFlanschEntkopplung::ValidateVorschweissFlanschLink(TNLSuperValue* ASender, bool& AValid)
{
    // The link is validated against the enum, so the flange on offer there decides what the link
    // can hold.
    SKValidateLinkOf(ASender, AValid, FSVVorschweissFlanschEnum, FSVVorschweissFlanschLink, true);
}

void Tk40SKFlanschEntkopplung::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // SetPlattenHoehe reads the thickness without a check of its own, and the flange is read
    // through the link, so both have to be valid before going on.
    if (SKCheckAbort(ASender, AValid, {SVDicke(), FSVVorschweissFlanschLink}))
        return;
    // With no flange the plates count as 0 and the height is the layer's alone: a thickness of 10
    // gives 10, while a flange 40 high gives 90.
    SetPlattenHoehe(AValid, VorschweissFlansch() ? VorschweissFlansch()->GesamtHoehe() : 0.0);
}

void Tk40SKFlanschEntkopplung::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData)
{
    if (!VorschweissFlansch() || !AData.Konsole)
        return;
    // The catalogue may have no graphic for this view; then the drawing stays as it is.
    if (TNLGraphicGroup* g = VorschweissFlansch()->GetGraphic(TNLSight::Above))
        AData.Konsole->Add(g);
}

void Tk40SKFlanschEntkopplung::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData)
{
    tdb40::TBauVorschweissFlansch* flansch = VorschweissFlansch();
    if (!flansch || !AData.Konsole)
        return;
    // Flanges and layer go into separate groups so that the brush set on the layer does not reach
    // the flanges.
    TNLGraphicGroup* platten = AData.Konsole->AddGroup();
    TNLGraphicGroup* daempfung = AData.Konsole->AddGroup();
    daempfung->SetBrushID(33);
    const double g = flansch->GesamtHoehe(), d = flansch->DichtleisteDurchm(), hoehe = SVHoehe()->TypedValue();
    // The upper flange with its sealing face down, the lower one as drawn.
    SKAddGespiegelt(platten, flansch->GetGraphic(TNLSight::Front));
    // The graphic is requested again for the lower flange, because this one is moved after it is
    // added.
    if (TNLGraphicGroup* unten = flansch->GetGraphic(TNLSight::Front)) {
        platten->Add(unten);
        // Moves the flange's origin from y = 0 to the underside of the decoupling, for example to
        // y = -90.
        unten->Move(0, -hoehe);
    }
    // The layer is as wide as the sealing face; the helper wants half of that on either side of
    // the axis.
    AddDaempfung2D(daempfung, d / 2, g, hoehe);
}

// The detail drawing is the view from above, with the same conditions.
void Tk40SKFlanschEntkopplung::MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) { MakeGraphic2DAbove(AData); }

void Tk40SKFlanschEntkopplung::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // Each console takes an upper and a lower flange of the same article, so 3 consoles need 6.
    if (VorschweissFlansch() && AArtikelHandler)
        AArtikelHandler->AddArtikel(VorschweissFlansch(), 2 * AAnzahl, QStringLiteral("Flansch"), Tk40ArtikelKind::None);
}

void Tk40SKFlanschEntkopplung::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    tdb40::TBauVorschweissFlansch* flansch = VorschweissFlansch();
    if (!flansch)
        return;
    TOCC_Assembly* assembly = AData.CurAssembly();
    const double g = flansch->GesamtHoehe(), d = flansch->DichtleisteDurchm(), hoehe = SVHoehe()->TypedValue();
    // The flange's own part (its 3-D helper of the catalogue asks for a sized part, which a
    // flange has not).
    if (TOCC_Node* oben = flansch->CreatePart()) {
        assembly->Add(oben);
        // Turns the upper flange over while its origin stays at height 0, the top of the
        // decoupling, so it hangs down towards the layer.
        oben->SetRotA(180);
    }
    auto* daempfung = assembly->AddNew<TCylinderPart>(QString::fromUtf8("Dämpfung"));
    daempfung->SetDiameter(d);
    // Taking both flanges off the total leaves the layer's thickness: 90 - 2 * 40 = 10.
    daempfung->SetHeight(hoehe - 2 * g);
    // The cylinder's position is the top of the lower flange: 40 - 90 = -50. The layer then fills
    // the space from -50 up to -40.
    daempfung->SetPosZ(g - hoehe);
    daempfung->SetColor(TColor(0x88FF));
    if (TOCC_Node* unten = flansch->CreatePart()) {
        assembly->Add(unten);
        // The lower flange is not turned; its origin sits at the underside of the decoupling.
        unten->SetPosZ(-hoehe);
    }
}

QString Tk40SKFlanschEntkopplung::VorschweissFlanschName() const { return SKLinkName(FSVVorschweissFlanschLink); }
void Tk40SKFlanschEntkopplung::SetVorschweissFlanschName(const QString& AName)
{
    // The name is resolved through the enum and the result goes into the link, so the enum has to
    // be passed along with it.
    SKSetLinkByName(FSVVorschweissFlanschEnum, FSVVorschweissFlanschLink, AName);
}
void Tk40SKFlanschEntkopplung::RTTI_Lookup_VorschweissFlanschName(QStringList& AList)
{
    // Offers the names from the same enum that SetVorschweissFlanschName searches, so list and
    // setter agree.
    SKFillNames(FSVVorschweissFlanschEnum, AList);
}

NL_REGISTER_CLASS(Tk40SKFlanschEntkopplung, "K40.SK.Entkopplung.Flansch")
{
    // The lookup is registered under the property's name with the prefix RTTI_Lookup_; renaming
    // VorschweissFlanschName means renaming both.
    c.Method(u"RTTI_Lookup_VorschweissFlanschName", &Tk40SKFlanschEntkopplung::RTTI_Lookup_VorschweissFlanschName);
    using C = Tk40SKFlanschEntkopplung;
    // Both the enum and the link are marked for IO, next to the fields the base class registers
    // itself.
    c.Field(u"FSVVorschweissFlanschEnum", &C::FSVVorschweissFlanschEnum).IO();
    c.Field(u"FSVVorschweissFlanschLink", &C::FSVVorschweissFlanschLink).IO();
    c.Property(u"VorschweissFlanschName", &C::VorschweissFlanschName, &C::SetVorschweissFlanschName)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Bauteile", 110)
        .Attr<CaptionAttribute>(u"Vorschweißflansch", u"");
    c.Property(u"SVVorschweissFlanschEnum", &C::SVVorschweissFlanschEnum);
    c.Property(u"SVVorschweissFlanschLink", &C::SVVorschweissFlanschLink);
    c.Property(u"VorschweissFlansch", &C::VorschweissFlansch);
}

void RegisterTypesOfTk40SKFlanschEntkopplung() { TypeOf<Tk40SKFlanschEntkopplung>(); }

} // namespace k40
