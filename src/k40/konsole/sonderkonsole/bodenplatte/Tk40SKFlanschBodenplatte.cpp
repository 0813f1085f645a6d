/*
 * Implements a foot plate that consists of a single weld-neck flange. Validation runs in a chain:
 * one value holds the flanges on offer, the link picks one of them, and the height is read from
 * the linked part. The drawing, article and 3D methods then fetch that part through
 * VorschweissFlansch() and add nothing when there is none. The flange stands upside down here,
 * which is why the 2D views and the 3D part each turn it over in their own way.
 */
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKFlanschBodenplatte.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/konsole/sonderkonsole/SKFlansch.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;

namespace k40 {

// Each value is bound to its own validator, so the list of flanges and the choice are worked out
// separately by the two methods below.
Tk40SKFlanschBodenplatte::Tk40SKFlanschBodenplatte(TNLCustomNode* parent)
    : Tk40SKBodenplatte(parent),
      FSVVorschweissFlanschEnum(new tdb40::TSVBauVorschweissFlanschEnum(
          this, TNLValidateEvent(this, &Tk40SKFlanschBodenplatte::ValidateVorschweissFlanschEnum))),
      FSVVorschweissFlanschLink(new tdb40::TSVBauVorschweissFlanschLink(
          this, TNLValidateEvent(this, &Tk40SKFlanschBodenplatte::ValidateVorschweissFlanschLink)))
{
}

void Tk40SKFlanschBodenplatte::ValidateVorschweissFlanschEnum(TNLSuperValue* ASender, bool& AValid)
{
    SKValidateFlanschEnum(this, ASender, AValid, FSVVorschweissFlanschEnum);
}

void Tk40SKFlanschBodenplatte::ValidateVorschweissFlanschLink(TNLSuperValue* ASender, bool& AValid)
{
    // The last argument is true here, whereas the end-cap decoupling passes false so that a part
    // that no longer fits is not replaced.
    SKValidateLinkOf(ASender, AValid, FSVVorschweissFlanschEnum, FSVVorschweissFlanschLink, true);
}

void Tk40SKFlanschBodenplatte::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // The height is the flange's total height, not a plate thickness. The lambda dereferences its
    // argument, so it must only be called with a linked flange.
    SKSetLinkWert(ASender, AValid, FSVVorschweissFlanschLink,
                  [](tdb40::TBauVorschweissFlansch* flansch) { return flansch->GesamtHoehe(); });
}

void Tk40SKFlanschBodenplatte::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData)
{
    if (!VorschweissFlansch() || !AData.Konsole)
        return;
    // Looking down on the turned flange shows its underside, hence the Under view. The part may
    // have no graphic for a view, so the result is tested before it is added.
    if (TNLGraphicGroup* g = VorschweissFlansch()->GetGraphic(TNLSight::Under))
        AData.Konsole->Add(g);
}

void Tk40SKFlanschBodenplatte::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData)
{
    if (!VorschweissFlansch() || !AData.Konsole)
        return;
    // The front view goes through the mirroring helper instead of a plain Add, to match the half
    // turn of the 3D part.
    SKAddGespiegelt(AData.Konsole, VorschweissFlansch()->GetGraphic(TNLSight::Front));
}

// The detail drawing is the view from above and nothing more; no measures are added for a flange.
void Tk40SKFlanschBodenplatte::MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) { MakeGraphic2DAbove(AData); }

void Tk40SKFlanschBodenplatte::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // One flange is counted for each console, so the quantity is passed on as it is; the
    // decouplings with two plates double it.
    if (VorschweissFlansch() && AArtikelHandler)
        AArtikelHandler->AddArtikel(VorschweissFlansch(), AAnzahl, QStringLiteral("Flansch"), Tk40ArtikelKind::None);
}

void Tk40SKFlanschBodenplatte::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    if (!VorschweissFlansch())
        return;
    // The flange's own part, as the flange decoupling builds it.
    if (TOCC_Node* node = VorschweissFlansch()->CreatePart()) {
        AData.CurAssembly()->Add(node);
        // The half turn puts the flange upside down; without it the model would disagree with the
        // Under view drawn from above.
        node->SetRotA(180);
    }
}

QString Tk40SKFlanschBodenplatte::VorschweissFlanschName() const { return SKLinkName(FSVVorschweissFlanschLink); }
void Tk40SKFlanschBodenplatte::SetVorschweissFlanschName(const QString& AName)
{
    SKSetLinkByName(FSVVorschweissFlanschEnum, FSVVorschweissFlanschLink, AName);
}
void Tk40SKFlanschBodenplatte::RTTI_Lookup_VorschweissFlanschName(QStringList& AList)
{
    SKFillNames(FSVVorschweissFlanschEnum, AList);
}

NL_REGISTER_CLASS(Tk40SKFlanschBodenplatte, "K40.SK.Bodenplatte.Flansch")
{
    c.Method(u"RTTI_Lookup_VorschweissFlanschName", &Tk40SKFlanschBodenplatte::RTTI_Lookup_VorschweissFlanschName);
    using C = Tk40SKFlanschBodenplatte;
    // Only the two values that hold the choice are registered with IO(). The name and the part are
    // read from the link, so they need no entry of their own.
    c.Field(u"FSVVorschweissFlanschEnum", &C::FSVVorschweissFlanschEnum).IO();
    c.Field(u"FSVVorschweissFlanschLink", &C::FSVVorschweissFlanschLink).IO();
    c.Property(u"VorschweissFlanschName", &C::VorschweissFlanschName, &C::SetVorschweissFlanschName)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Bauteile", 110)
        .Attr<CaptionAttribute>(u"Vorschweissflansch", u"");
    c.Property(u"SVVorschweissFlanschEnum", &C::SVVorschweissFlanschEnum);
    c.Property(u"SVVorschweissFlanschLink", &C::SVVorschweissFlanschLink);
    c.Property(u"VorschweissFlansch", &C::VorschweissFlansch);
}

// The result of TypeOf is dropped; the call is made only for its effect on the type registration.
void RegisterTypesOfTk40SKFlanschBodenplatte() { TypeOf<Tk40SKFlanschBodenplatte>(); }

} // namespace k40
