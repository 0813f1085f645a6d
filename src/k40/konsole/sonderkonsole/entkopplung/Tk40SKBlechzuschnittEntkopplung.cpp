/*
 * Implements a decoupling made of two equal sheet plates with a damping layer between them. The
 * user's sizes give the outline and the hole positions, while the linked sheet supplies only the
 * plate thickness. That thickness and the damping thickness feed the height, which the front view
 * and the 3D model read back to place the lower plate. The view from above needs no sheet, but the
 * front view, the measures and the 3D model stop without one. Coordinates are centred on the
 * column axis, so half sizes appear throughout.
 */
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKBlechzuschnittEntkopplung.h"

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

// The two part values have validators of their own; the five sizes get an empty event, so this
// class applies no check or calculation to them.
Tk40SKBlechzuschnittEntkopplung::Tk40SKBlechzuschnittEntkopplung(TNLCustomNode* parent)
    : Tk40SKEntkopplung(parent),
      FSVBlechzuschnittEnum(new tdb40::TSVBauBlechzuschnittEnum(
          this, TNLValidateEvent(this, &Tk40SKBlechzuschnittEntkopplung::ValidateBlechzuschnittEnum))),
      FSVBlechzuschnittLink(new tdb40::TSVBauBlechzuschnittLink(
          this, TNLValidateEvent(this, &Tk40SKBlechzuschnittEntkopplung::ValidateBlechzuschnittLink))),
      FSVLaenge(new TNLSVDouble(this, TNLValidateEvent(), true)), FSVBreite(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVEckRadius(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungDurchm(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVBohrungAbstand(new TNLSVDouble(this, TNLValidateEvent(), true))
{
}

void Tk40SKBlechzuschnittEntkopplung::ValidateBlechzuschnittEnum(TNLSuperValue* ASender, bool& AValid)
{
    SKValidateBlechzuschnittEnum(this, ASender, AValid, FSVBlechzuschnittEnum);
}

void Tk40SKBlechzuschnittEntkopplung::ValidateBlechzuschnittLink(TNLSuperValue* ASender, bool& AValid)
{
    SKValidateLinkOf(ASender, AValid, FSVBlechzuschnittEnum, FSVBlechzuschnittLink, true);
}

void Tk40SKBlechzuschnittEntkopplung::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // The height depends on the damping thickness and on the linked sheet, so both are checked
    // before either is used.
    if (SKCheckAbort(ASender, AValid, {SVDicke(), FSVBlechzuschnittLink}))
        return;
    // Without a sheet the plates count as 0 thick, so a height is still set rather than left open.
    SetPlattenHoehe(AValid, Blechzuschnitt() ? Blechzuschnitt()->Wandst() : 0.0);
}

void Tk40SKBlechzuschnittEntkopplung::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData)
{
    if (!AData.Konsole)
        return;
    const double l = FSVLaenge->TypedValue(), b = FSVBreite->TypedValue(), a = FSVBohrungAbstand->TypedValue();
    SKBlechUmriss2D(AData.Konsole, this, l, b, FSVEckRadius->TypedValue());
    // The distance is measured inwards from the edges to the hole centres. With l = 300, b = 200
    // and a = 30, x is 150 - 30 = 120 and y is 100 - 30 = 70, so the holes lie at the corners of
    // the rectangle from (-120, -70) to (120, 70).
    const double x = l / 2 - a, y = b / 2 - a;
    SKVierBohrungen2D(AData.Konsole, SKVierBohrungen(-x, -y, x, y), FSVBohrungDurchm->TypedValue());
}

void Tk40SKBlechzuschnittEntkopplung::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData)
{
    if (!Blechzuschnitt() || !AData.Konsole)
        return;
    // Here l is already half the length, unlike in MakeGraphic2DAbove, because the plates are
    // drawn to both sides of the axis.
    const double l = FSVLaenge->TypedValue() / 2, w = Blechzuschnitt()->Wandst(), h = SVHoehe()->TypedValue();
    // Plates and damping get a group each because the brush is set for a whole group.
    TNLGraphicGroup* platten = AData.Konsole->AddGroup();
    platten->SetBrushID(21);
    TNLGraphicGroup* daempfung = AData.Konsole->AddGroup();
    daempfung->SetBrushID(33);
    // The top of the decoupling is at 0 and it extends downwards. With w = 10 and h = 50 the upper
    // plate covers 0 to -10.
    SKPlatte2D(platten, l, 0, -w);
    // The lower plate stands on the bottom edge at -h: with the same numbers it covers -50 to -40,
    // which leaves -10 to -40 for the damping.
    SKPlatte2D(platten, l, -h, w - h);
    AddDaempfung2D(daempfung, l, w, h);
}

void Tk40SKBlechzuschnittEntkopplung::MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData)
{
    // The outline comes first and does not need a sheet; only the measures below are left out when
    // no sheet is linked.
    MakeGraphic2DAbove(AData);
    if (!Blechzuschnitt() || !AData.Measure)
        return;
    const double r = FSVEckRadius->TypedValue(), a = FSVBohrungAbstand->TypedValue();
    // Half sizes, so (c, d) is the corner of the outline before rounding, seen from the centre.
    const double c = FSVLaenge->TypedValue() / 2, d = FSVBreite->TypedValue() / 2;
    SKEckRadiusMass(AData.Measure, c, d, r);
    SKUmrissMasse(AData.Measure, c, d, r, 2);
    AddBohrungMasse(AData.Measure, c, d, a, FSVBohrungDurchm->TypedValue());
}

void Tk40SKBlechzuschnittEntkopplung::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // Two plates go into each decoupling, so a quantity of 3 orders 6 pieces. Length and width are
    // passed along because the sheet itself does not carry the cut size.
    SKBlechArtikel(AArtikelHandler, Blechzuschnitt(), 2 * AAnzahl, FSVLaenge->TypedValue(), FSVBreite->TypedValue());
}

void Tk40SKBlechzuschnittEntkopplung::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    // The plate thickness is read from the sheet, so unlike the view from above the model cannot
    // be built without one.
    if (!Blechzuschnitt())
        return;
    TOCC_Assembly* assembly = AData.CurAssembly();
    const double l = FSVLaenge->TypedValue(), b = FSVBreite->TypedValue(), a = FSVBohrungAbstand->TypedValue();
    const double w = Blechzuschnitt()->Wandst(), dicke = SVDicke()->TypedValue(), hoehe = SVHoehe()->TypedValue();
    const double d = FSVBohrungDurchm->TypedValue(), x = l / 2 - a, y = b / 2 - a;
    // The callback runs for plates and damping alike and differs only in name, length, position
    // and the flag. It captures local variables by reference, so it must not be kept beyond this
    // call.
    ForEachPlatte(w, dicke, hoehe, [&](const QString& name, double laenge, double posZ, bool daempfung) {
        auto* part = assembly->AddNew<TOCC_PrismPart>(name);
        part->SetPrismLength(laenge);
        part->SetPosZ(posZ);
        SKBlechWire(part, l, b, FSVEckRadius->TypedValue());
        // The damping gets the same four holes as the plates, so the bolts pass through the whole
        // stack.
        SKVierBohrungen3D(part, SKVierBohrungen(-x, -y, x, y), d);
        if (daempfung)
            part->SetColor(TColor(0x88FF));
    });
}

QString Tk40SKBlechzuschnittEntkopplung::BlechzuschnittName() const { return SKLinkName(FSVBlechzuschnittLink); }
void Tk40SKBlechzuschnittEntkopplung::SetBlechzuschnittName(const QString& AName)
{
    SKSetLinkByName(FSVBlechzuschnittEnum, FSVBlechzuschnittLink, AName);
}
void Tk40SKBlechzuschnittEntkopplung::RTTI_Lookup_BlechzuschnittName(QStringList& AList)
{
    SKFillNames(FSVBlechzuschnittEnum, AList);
}

NL_REGISTER_CLASS(Tk40SKBlechzuschnittEntkopplung, "K40.SK.Entkopplung.Blechzuschnitt")
{
    c.Method(u"RTTI_Lookup_BlechzuschnittName", &Tk40SKBlechzuschnittEntkopplung::RTTI_Lookup_BlechzuschnittName);
    using C = Tk40SKBlechzuschnittEntkopplung;
    // The choice and the five sizes are registered with IO(); the name and the sheet are read from
    // the link and are therefore not.
    c.Field(u"FSVBlechzuschnittEnum", &C::FSVBlechzuschnittEnum).IO();
    c.Field(u"FSVBlechzuschnittLink", &C::FSVBlechzuschnittLink).IO();
    c.Field(u"FSVLaenge", &C::FSVLaenge).IO();
    c.Field(u"FSVBreite", &C::FSVBreite).IO();
    c.Field(u"FSVEckRadius", &C::FSVEckRadius).IO();
    c.Field(u"FSVBohrungDurchm", &C::FSVBohrungDurchm).IO();
    c.Field(u"FSVBohrungAbstand", &C::FSVBohrungAbstand).IO();
    c.Property(u"BlechzuschnittName", &C::BlechzuschnittName, &C::SetBlechzuschnittName)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Bauteile", 110)
        .Attr<CaptionAttribute>(u"Blechzuschnitt", u"");
    SKMassProperty(c, u"SVLaenge", &C::SVLaenge, 211, u"Abmessungen", 120, u"Länge");
    SKMassProperty(c, u"SVBreite", &C::SVBreite, 212, u"Abmessungen", 120, u"Breite");
    SKMassProperty(c, u"SVEckRadius", &C::SVEckRadius, 213, u"Abmessungen", 120, u"Eck Radius");
    SKMassProperty(c, u"SVBohrungDurchm", &C::SVBohrungDurchm, 221, u"Bohrung", 130, u"Durchmesser");
    SKMassProperty(c, u"SVBohrungAbstand", &C::SVBohrungAbstand, 222, u"Bohrung", 130, u"Abstand");
    c.Property(u"SVBlechzuschnittEnum", &C::SVBlechzuschnittEnum);
    c.Property(u"SVBlechzuschnittLink", &C::SVBlechzuschnittLink);
    c.Property(u"Blechzuschnitt", &C::Blechzuschnitt);
}

void RegisterTypesOfTk40SKBlechzuschnittEntkopplung() { TypeOf<Tk40SKBlechzuschnittEntkopplung>(); }

} // namespace k40
