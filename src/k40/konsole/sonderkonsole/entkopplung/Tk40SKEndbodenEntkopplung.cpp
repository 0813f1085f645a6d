/*
 * Implements a decoupling made of two equal end caps with a damping layer between them. The
 * profile size and the material decide which caps are offered, the link holds the chosen one, and
 * its wall thickness together with the damping thickness gives the height. Drawings and model take
 * the outline from the cap, whose own coordinates start at a corner, so each view has to shift it
 * onto the column axis. A flag turns the cap by a quarter, which swaps the sides seen from the
 * front.
 */
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEndbodenEntkopplung.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/konsole/sonderkonsole/SKFlansch.h"
#include "k40/konsole/sonderkonsole/SKRegistration.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;

namespace k40 {

Tk40SKEndbodenEntkopplung::Tk40SKEndbodenEntkopplung(TNLCustomNode* parent)
    : Tk40SKEntkopplung(parent),
      FSVEndbodenEnum(new tdb40::TSVBauEndbodenEnum(
          this, TNLValidateEvent(this, &Tk40SKEndbodenEntkopplung::ValidateEndbodenEnum))),
      FSVEndbodenLink(new tdb40::TSVBauEndbodenLink(
          this, TNLValidateEvent(this, &Tk40SKEndbodenEntkopplung::ValidateEndbodenLink))),
      FSVEndbodenDrehen(new TNLSVBoolean(this, TNLValidateEvent(), true)),
      FSVBohrungDurchm(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungAbstand(new TNLSVDouble(this, TNLValidateEvent(), true))
{
}

// Rebuilds the list of end caps whose size lies within the allowed margin around the profile.
void Tk40SKEndbodenEntkopplung::ValidateEndbodenEnum(TNLSuperValue* ASender, bool& AValid)
{
    auto* konsole = FindParentOrNil<Tk40Sonderkonsole>();
    // This first check covers the value that leads to the execution object, because that object is
    // fetched next and its own size values can only be checked after that. Without a console the
    // entry in the list is null.
    if (ASender->CheckAbort({SKWerkstoffValue(this), konsole ? konsole->SVSKAusfuehrung() : nullptr})) {
        AValid = false;
        return;
    }
    Tk40SKAusfuehrung* ausf = konsole ? konsole->SKAusfuehrung() : nullptr;
    // The second check adds the profile length and width, which exist only once the execution is
    // known.
    if (SKCheckAbort(ASender, AValid,
                     {SKWerkstoffValue(this), konsole ? konsole->SVSKAusfuehrung() : nullptr,
                      ausf ? ausf->SVProfilLaenge() : nullptr, ausf ? ausf->SVProfilBreite() : nullptr}))
        return;
    // The old list is dropped only after both checks have passed. From here on the result counts
    // as valid, so a console without an execution ends with an empty list and not with an abort.
    FSVEndbodenEnum->Clear();
    AValid = true;
    if (!ausf)
        return;
    const tdb40::TWerkstoffTyp ws = SKWerkstoff(this);
    // An unusable material is reported through the sender, and the list stays empty because no
    // parts have been added yet.
    if (!SKIsWerkstoffGueltig(ws)) {
        ASender->StrictError(SKUngueltigerWerkstoffText());
        return;
    }
    tdb40::TTDBRoot* root = SKTDBRoot(this);
    tdb40::TTDB40KonsolenParam* param = root && root->ParamGrp() ? root->ParamGrp()->KonsolenParam() : nullptr;
    // Without parameters both margins are 0, so only caps of exactly the profile size would be
    // offered.
    const double min = param ? param->SKBodenplEndbMinZugabe() : 0.0;
    const double max = param ? param->SKBodenplEndbMaxZugabe() : 0.0;
    const double laenge = ausf->SVProfilLaenge()->TypedValue();
    const double breite = ausf->SVProfilBreite()->TypedValue();
    // The cap height is compared with the profile length and the cap width with the profile width,
    // limits included. For a 100 x 50 profile with margins 5 and 20, the height must lie in 105 to
    // 120 and the width in 55 to 70: a cap of 105 x 70 is offered, one of 121 x 60 is not.
    SKAddParts<tdb40::TBauEndboden>(
        FSVEndbodenEnum, SKEndbodenListen(SKWerkstoffGrp(root, ws).EndbodenGrp), [&](tdb40::TBauEndboden* ebo) {
            return laenge + min <= ebo->Hoehe() && ebo->Hoehe() <= laenge + max && breite + min <= ebo->Breite() &&
                   ebo->Breite() <= breite + max;
        });
}

void Tk40SKEndbodenEntkopplung::ValidateEndbodenLink(TNLSuperValue* ASender, bool& AValid)
{
    // An end cap that no longer fits the profile is not replaced: the user chooses again.
    SKValidateLinkOf(ASender, AValid, FSVEndbodenEnum, FSVEndbodenLink, false);
}

void Tk40SKEndbodenEntkopplung::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // Both inputs of the height are checked first; a missing cap is no reason to stop and counts
    // as thickness 0 below.
    if (SKCheckAbort(ASender, AValid, {SVDicke(), FSVEndbodenLink}))
        return;
    SetPlattenHoehe(AValid, Endboden() ? Endboden()->Wandst() : 0.0);
}

void Tk40SKEndbodenEntkopplung::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData)
{
    tdb40::TBauEndboden* ebo = Endboden();
    if (!ebo || !AData.Konsole)
        return;
    if (TNLGraphicGroup* g = ebo->GetGraphic(TNLSight::Front))
        AData.Konsole->Add(g);
    const double b = ebo->Breite(), h = ebo->Hoehe(), a = FSVBohrungAbstand->TypedValue();
    // Holes are given in the cap's corner coordinates, not from the centre as for the sheet
    // plates. With b = 80, h = 120 and a = 15 they span (15, 15) to (65, 105).
    SKVierBohrungen2D(AData.Konsole, SKVierBohrungen(a, a, b - a, h - a), FSVBohrungDurchm->TypedValue());
    // Placement comes last, when the cap and its holes are both in the group, so that they are
    // positioned together.
    SKEndbodenLage2D(AData.Konsole, FSVEndbodenDrehen->TypedValue(), b, h);
}

void Tk40SKEndbodenEntkopplung::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData)
{
    tdb40::TBauEndboden* ebo = Endboden();
    if (!ebo || !AData.Konsole)
        return;
    TNLGraphicGroup* platten = AData.Konsole->AddGroup();
    TNLGraphicGroup* daempfung = AData.Konsole->AddGroup();
    daempfung->SetBrushID(33);
    const bool gedreht = FSVEndbodenDrehen->TypedValue();
    // Half of the side that faces the viewer: for a cap 80 wide and 120 high this is 40, or 60
    // when the cap is turned.
    const double c = gedreht ? ebo->Hoehe() / 2 : ebo->Breite() / 2;
    const double w = ebo->Wandst(), hoehe = SVHoehe()->TypedValue();
    // The two offsets are the lower edges of the plates. With w = 5 and hoehe = 40 the upper plate
    // is moved to -5 and the lower one to -40.
    for (double dy : {-w, -hoehe}) {
        // The graphic is fetched anew in each pass, because each plate is added and moved on its
        // own. A turned cap shows its other side, so a different view is used.
        TNLGraphicGroup* g = ebo->GetGraphic(gedreht ? TNLSight::Left : TNLSight::Above);
        if (!g)
            continue;
        platten->Add(g);
        if (gedreht)
            g->RotateDeg(-90);
        // The shift follows the rotation, since c and dy are meant in the axes of the finished
        // view; -c centres the plate on the column axis.
        g->Move(-c, dy);
    }
    AddDaempfung2D(daempfung, c, w, hoehe);
}

void Tk40SKEndbodenEntkopplung::MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData)
{
    MakeGraphic2DAbove(AData);
    tdb40::TBauEndboden* ebo = Endboden();
    if (!ebo || !AData.Measure)
        return;
    // The measures stand for the plate not turned.
    const double a = FSVBohrungAbstand->TypedValue();
    // Half sizes, so the two measures run along the top edge from -c to c and down the right edge
    // from d to -d, giving the full width and height.
    const double c = ebo->Breite() / 2, d = ebo->Hoehe() / 2;
    AData.Measure->AddMeasure(-c, d, c, d, 2);
    AData.Measure->AddMeasure(c, d, c, -d, 2);
    AddBohrungMasse(AData.Measure, c, d, a, FSVBohrungDurchm->TypedValue());
}

void Tk40SKEndbodenEntkopplung::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // Two caps belong to each decoupling, hence the doubled quantity. The damping is not listed
    // here.
    if (Endboden() && AArtikelHandler)
        AArtikelHandler->AddArtikel(Endboden(), 2 * AAnzahl, QStringLiteral("Endboden"), Tk40ArtikelKind::None);
}

void Tk40SKEndbodenEntkopplung::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    tdb40::TBauEndboden* ebo = Endboden();
    if (!ebo)
        return;
    TOCC_Assembly* assembly = AData.CurAssembly();
    const double b = ebo->Breite(), h = ebo->Hoehe(), w = ebo->Wandst();
    const double dicke = SVDicke()->TypedValue(), hoehe = SVHoehe()->TypedValue();
    const double d = FSVBohrungDurchm->TypedValue(), a = FSVBohrungAbstand->TypedValue();
    ForEachPlatte(w, dicke, hoehe, [&](const QString& name, double laenge, double posZ, bool daempfung) {
        // The damping is also made from the cap's prism, so it has the same outline as the plates.
        // If no prism can be made, the return leaves only this callback and the next layer is
        // still tried.
        TOCC_PrismPart* part = ebo->CreatePrismPart();
        if (!part)
            return;
        part->SetName(name);
        part->SetPrismLength(laenge);
        // The prism starts at a corner, so half the width and half the height are taken off to
        // centre it; a width of 80 gives -40.
        part->SetPosX(-b / 2);
        part->SetPosY(-h / 2);
        part->SetPosZ(posZ);
        SKVierBohrungen3D(part, SKVierBohrungen(a, a, b - a, h - a), d);
        if (daempfung)
            part->SetColor(TColor(0x88FF));
        assembly->Add(part);
    });
    // The whole assembly is turned once, so plates, damping and holes stay aligned with each
    // other.
    if (FSVEndbodenDrehen->TypedValue())
        assembly->SetRotC(-90);
}

QString Tk40SKEndbodenEntkopplung::EndbodenName() const { return SKLinkName(FSVEndbodenLink); }
void Tk40SKEndbodenEntkopplung::SetEndbodenName(const QString& AName)
{
    // Both the list and the link are handed over, so the name can be matched with the caps on
    // offer.
    SKSetLinkByName(FSVEndbodenEnum, FSVEndbodenLink, AName);
}
void Tk40SKEndbodenEntkopplung::RTTI_Lookup_EndbodenName(QStringList& AList) { SKFillNames(FSVEndbodenEnum, AList); }

NL_REGISTER_CLASS(Tk40SKEndbodenEntkopplung, "K40.SK.Entkopplung.Endboden")
{
    c.Method(u"RTTI_Lookup_EndbodenName", &Tk40SKEndbodenEntkopplung::RTTI_Lookup_EndbodenName);
    using C = Tk40SKEndbodenEntkopplung;
    // The turn flag and the hole sizes are registered with IO() like the choice itself; the cap
    // and its name are read from the link.
    c.Field(u"FSVEndbodenEnum", &C::FSVEndbodenEnum).IO();
    c.Field(u"FSVEndbodenLink", &C::FSVEndbodenLink).IO();
    c.Field(u"FSVEndbodenDrehen", &C::FSVEndbodenDrehen).IO();
    c.Field(u"FSVBohrungDurchm", &C::FSVBohrungDurchm).IO();
    c.Field(u"FSVBohrungAbstand", &C::FSVBohrungAbstand).IO();
    c.Property(u"EndbodenName", &C::EndbodenName, &C::SetEndbodenName)
        .Attr<EditAttribute>(210)
        .Attr<CategoryAttribute>(u"Bauteile", 210)
        .Attr<CaptionAttribute>(u"Endboden", u"");
    c.Property(u"SVEndbodenDrehen", &C::SVEndbodenDrehen)
        .Attr<EditAttribute>(220)
        .Attr<CategoryAttribute>(u"Bauteile", 210)
        .Attr<CaptionAttribute>(u"Endboden drehen", u"");
    SKMassProperty(c, u"SVBohrungDurchm", &C::SVBohrungDurchm, 231, u"Bohrung", 220, u"Durchmesser");
    SKMassProperty(c, u"SVBohrungAbstand", &C::SVBohrungAbstand, 232, u"Bohrung", 220, u"Abstand");
    c.Property(u"SVEndbodenEnum", &C::SVEndbodenEnum);
    c.Property(u"SVEndbodenLink", &C::SVEndbodenLink);
    c.Property(u"Endboden", &C::Endboden);
}

void RegisterTypesOfTk40SKEndbodenEntkopplung() { TypeOf<Tk40SKEndbodenEntkopplung>(); }

} // namespace k40
