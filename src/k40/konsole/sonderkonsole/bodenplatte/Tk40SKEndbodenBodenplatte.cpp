/*
 * Computes, draws and lists a base plate made from a ready end plate. The material decides which
 * end plates are offered, and the chosen one sets outline and thickness; only the turn flag and
 * the holes are inputs. The part's own geometry starts at a corner instead of the centre, so the
 * holes are placed at half width and half height first and the whole is centred afterwards. This
 * order matters in the top view and in the solid alike.
 */
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKEndbodenBodenplatte.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/konsole/sonderkonsole/SKFlansch.h"
#include "k40/konsole/sonderkonsole/SKRegistration.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;

namespace k40 {

// The five hole values are created here because the base class has only the height. They and the
// turn flag are inputs and get no callback.
Tk40SKEndbodenBodenplatte::Tk40SKEndbodenBodenplatte(TNLCustomNode* parent)
    : Tk40SKBodenplatte(parent),
      FSVEndbodenEnum(new tdb40::TSVBauEndbodenEnum(
          this, TNLValidateEvent(this, &Tk40SKEndbodenBodenplatte::ValidateEndbodenEnum))),
      FSVEndbodenLink(new tdb40::TSVBauEndbodenLink(
          this, TNLValidateEvent(this, &Tk40SKEndbodenBodenplatte::ValidateEndbodenLink))),
      FSVEndbodenDrehen(new TNLSVBoolean(this, TNLValidateEvent(), true)),
      FSVMittelBohrungDurchm(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungAnzahlTyp(new Tk40SVSKBohrungAnzahlTyp(this, TNLValidateEvent(), true)),
      FSVBohrungDurchm(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungAbstandLaengs(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungAbstandQuer(new TNLSVDouble(this, TNLValidateEvent(), true))
{
}

void Tk40SKEndbodenBodenplatte::ValidateEndbodenEnum(TNLSuperValue* ASender, bool& AValid)
{
    // Filled by the helper below and meaningful only once that has returned true.
    tdb40::TWerkstoffTyp ws = tdb40::TWerkstoffTyp::wsNone;
    if (!SKBeginWerkstoffEnum(this, ASender, AValid, FSVEndbodenEnum, {SKWerkstoffValue(this)}, ws))
        return;
    // SKEndbodenListen turns the material's end plate group into the lists to be offered, so more
    // than one list can feed the enum.
    SKAddParts<tdb40::TBauEndboden>(FSVEndbodenEnum, SKEndbodenListen(SKWerkstoffGrp(SKTDBRoot(this), ws).EndbodenGrp));
    AValid = true;
}

void Tk40SKEndbodenBodenplatte::ValidateEndbodenLink(TNLSuperValue* ASender, bool& AValid)
{
    // Looks for the link's object in the enum filled above, which therefore has to be computed
    // first.
    SKValidateLinkOf(ASender, AValid, FSVEndbodenEnum, FSVEndbodenLink, false);
}

void Tk40SKEndbodenBodenplatte::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // The lambda reads the end plate without a null test and so depends on being called only with
    // an existing one.
    SKSetLinkWert(ASender, AValid, FSVEndbodenLink, [](tdb40::TBauEndboden* ebo) { return ebo->Wandst(); });
}

// Filled by position, so the order has to follow the fields of TSKBohrbild; the compiler would not
// notice two exchanged diameters or distances.
TSKBohrbild Tk40SKEndbodenBodenplatte::Bohrbild() const
{
    return {FSVMittelBohrungDurchm->TypedValue(), FSVBohrungAnzahlTyp->TypedValue(), FSVBohrungDurchm->TypedValue(),
            FSVBohrungAbstandLaengs->TypedValue(), FSVBohrungAbstandQuer->TypedValue()};
}

void Tk40SKEndbodenBodenplatte::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData)
{
    tdb40::TBauEndboden* ebo = Endboden();
    if (!ebo || !AData.Konsole)
        return;
    // A missing drawing only drops the plate's own lines; the holes below are drawn all the same.
    if (TNLGraphicGroup* g = ebo->GetGraphic(TNLSight::Front))
        AData.Konsole->Add(g);
    const double b = ebo->Breite(), h = ebo->Hoehe();
    // The centre in the part's coordinates: an end plate of 100 x 60 gets its holes around (50,
    // 30).
    SKBohrbild2D(AData.Konsole, Bohrbild(), b / 2, h / 2);
    // Has to come last. It receives the whole console group, plate and holes together, so the
    // holes keep their place on the plate when it is positioned.
    SKEndbodenLage2D(AData.Konsole, FSVEndbodenDrehen->TypedValue(), b, h);
}

// Shows the side that faces the viewer: 100 wide for the 100 x 60 plate as it stands, 60 when
// turned.
void Tk40SKEndbodenBodenplatte::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData)
{
    tdb40::TBauEndboden* ebo = Endboden();
    if (!ebo || !AData.Konsole)
        return;
    const bool gedreht = FSVEndbodenDrehen->TypedValue();
    TNLGraphicGroup* g = ebo->GetGraphic(gedreht ? TNLSight::Right : TNLSight::Above);
    if (!g)
        return;
    AData.Konsole->Add(g);
    // The rotation maps (x, y) to (y, -x), so a thickness drawn along +x already points down from
    // y = 0 and only the centring by half the height remains. The other view has its thickness
    // pointing up and must be lowered by it as well. Both ways the top ends at y = 0; with a
    // thickness of 5 the plate fills -5 to 0.
    if (gedreht) {
        g->RotateDeg(-90);
        g->Move(-ebo->Hoehe() / 2, 0);
    } else
        g->Move(-ebo->Breite() / 2, -ebo->Wandst());
}

void Tk40SKEndbodenBodenplatte::MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData)
{
    MakeGraphic2DAbove(AData);
    if (!Endboden() || !AData.Measure)
        return;
    // The measures are laid around the centre, hence the half sides. The last argument is the
    // corner radius, for which this plate has no value, so 0 is passed.
    SKBohrbildMasse(AData.Measure, Bohrbild(), Endboden()->Breite() / 2, Endboden()->Hoehe() / 2, 0);
}

void Tk40SKEndbodenBodenplatte::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // Listed by piece with the count alone; no length or width is given, as the end plate is not
    // cut to size here.
    if (Endboden() && AArtikelHandler)
        AArtikelHandler->AddArtikel(Endboden(), AAnzahl, QStringLiteral("Endboden"), Tk40ArtikelKind::None);
}

void Tk40SKEndbodenBodenplatte::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    tdb40::TBauEndboden* ebo = Endboden();
    if (!ebo)
        return;
    // The part comes back on its own and belongs to no assembly yet. After the null test there is
    // no further return, so it does reach the Add at the end.
    TOCC_PrismPart* part = ebo->CreatePrismPart();
    if (!part)
        return;
    const double b = ebo->Breite(), h = ebo->Hoehe();
    // Brings the plate's centre to the assembly's origin and its top to z = 0.
    part->SetPosX(-b / 2);
    part->SetPosY(-h / 2);
    part->SetPosZ(-ebo->Wandst());
    // Hole positions count in the part's own frame, which the shift above does not alter: 50 in
    // the part, moved by -50, lies on the axis.
    SKBohrbild3D(part, Bohrbild(), b / 2, h / 2);
    TOCC_Assembly* assembly = AData.CurAssembly();
    // The turn is set on the assembly and not on the part. As the plate is already centred there,
    // it turns about its own middle and stays in place.
    if (FSVEndbodenDrehen->TypedValue())
        assembly->SetRotC(-90);
    assembly->Add(part);
}

QString Tk40SKEndbodenBodenplatte::EndbodenName() const { return SKLinkName(FSVEndbodenLink); }
void Tk40SKEndbodenBodenplatte::SetEndbodenName(const QString& AName)
{
    SKSetLinkByName(FSVEndbodenEnum, FSVEndbodenLink, AName);
}
void Tk40SKEndbodenBodenplatte::RTTI_Lookup_EndbodenName(QStringList& AList) { SKFillNames(FSVEndbodenEnum, AList); }

NL_REGISTER_CLASS(Tk40SKEndbodenBodenplatte, "K40.SK.Bodenplatte.Endboden")
{
    c.Method(u"RTTI_Lookup_EndbodenName", &Tk40SKEndbodenBodenplatte::RTTI_Lookup_EndbodenName);
    using C = Tk40SKEndbodenBodenplatte;
    // The values appear as fields here and as properties below; one added to the class needs an
    // entry in both groups to be treated like the rest.
    c.Field(u"FSVEndbodenEnum", &C::FSVEndbodenEnum).IO();
    c.Field(u"FSVEndbodenLink", &C::FSVEndbodenLink).IO();
    c.Field(u"FSVEndbodenDrehen", &C::FSVEndbodenDrehen).IO();
    c.Field(u"FSVMittelBohrungDurchm", &C::FSVMittelBohrungDurchm).IO();
    c.Field(u"FSVBohrungAnzahlTyp", &C::FSVBohrungAnzahlTyp).IO();
    c.Field(u"FSVBohrungDurchm", &C::FSVBohrungDurchm).IO();
    c.Field(u"FSVBohrungAbstandLaengs", &C::FSVBohrungAbstandLaengs).IO();
    c.Field(u"FSVBohrungAbstandQuer", &C::FSVBohrungAbstandQuer).IO();
    c.Property(u"EndbodenName", &C::EndbodenName, &C::SetEndbodenName)
        .Attr<EditAttribute>(210)
        .Attr<CategoryAttribute>(u"Bauteile", 210)
        .Attr<CaptionAttribute>(u"Endboden", u"");
    // Shares its category with the end plate's name, so the choice of part and its position stand
    // together, apart from the two hole categories.
    c.Property(u"SVEndbodenDrehen", &C::SVEndbodenDrehen)
        .Attr<EditAttribute>(220)
        .Attr<CategoryAttribute>(u"Bauteile", 210)
        .Attr<CaptionAttribute>(u"Endboden drehen", u"");
    SKMassProperty(c, u"SVMittelBohrungDurchm", &C::SVMittelBohrungDurchm, 221, u"Mittelbohrung", 230, u"Durchmesser");
    SKBohrungAnzahlProperty(c, &C::SVBohrungAnzahlTyp, 231, 240);
    SKMassProperty(c, u"SVBohrungDurchm", &C::SVBohrungDurchm, 232, u"Befestigungsbohrung", 240, u"Durchmesser");
    SKMassProperty(c, u"SVBohrungAbstandLaengs", &C::SVBohrungAbstandLaengs, 233, u"Befestigungsbohrung", 240, u"Längs Abstand");
    SKMassProperty(c, u"SVBohrungAbstandQuer", &C::SVBohrungAbstandQuer, 234, u"Befestigungsbohrung", 240, u"Quer Abstand");
    // Registered without edit attributes, unlike the name above, through which the end plate is
    // chosen.
    c.Property(u"SVEndbodenEnum", &C::SVEndbodenEnum);
    c.Property(u"SVEndbodenLink", &C::SVEndbodenLink);
    c.Property(u"Endboden", &C::Endboden);
}

void RegisterTypesOfTk40SKEndbodenBodenplatte() { TypeOf<Tk40SKEndbodenBodenplatte>(); }

} // namespace k40
