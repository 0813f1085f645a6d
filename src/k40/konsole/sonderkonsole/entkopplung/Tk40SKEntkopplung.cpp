/*
 * Holds what all decouplings share: three number values for distance, layer thickness and total
 * height, plus the geometry helpers for derived kinds. A derived class overrides ValidateHoehe and
 * passes its plate height to SetPlattenHoehe; the drawing helpers later take the resulting total
 * back as AHoehe. MakeGraphic2D hands the two view hooks to SKDrawMainView, and as they are
 * virtual, the derived class's drawing is the one that runs.
 */
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEntkopplung.h"

#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "tdb40/types/Tk40GraphicData2D.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40SKEntkopplung)

using namespace nlib;

namespace k40 {

Tk40SKEntkopplung::Tk40SKEntkopplung(TNLCustomNode* parent)
    : TNLNode(parent), FSVAbstand(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVDicke(new TNLSVDouble(this, TNLValidateEvent(), true)),
      FSVHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40SKEntkopplung::ValidateHoehe)))
{
}

void Tk40SKEntkopplung::ValidateHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40SKEntkopplung::SetPlattenHoehe(bool& AValid, double APlatte)
{
    // Reads the thickness unchecked, so the calling validator must have checked SVDicke first.
    // Plates of 40 around a layer of 10 give 90.
    FSVHoehe->SetTypedValue(2 * APlatte + FSVDicke->TypedValue());
    AValid = true;
}

void Tk40SKEntkopplung::AddDaempfung2D(TNLGraphicGroup* AGroup, double AHalbeBreite, double APlatte, double AHoehe)
{
    const double c = AHalbeBreite, w = APlatte, h = AHoehe;
    // With plates of 40 and a height of 90 the layer runs from y = -40 to y = -50.
    AGroup->AddPolygon({TNLPoint2d(-c, -w), TNLPoint2d(c, -w), TNLPoint2d(c, w - h), TNLPoint2d(-c, w - h)});
}

void Tk40SKEntkopplung::AddBohrungMasse(TNLGraphicGroup* AMeasure, double AC, double AD, double AAbstand, double ADurchm)
{
    // Half the hole spacing in each direction, as the plate is centred on the axis.
    const double e = AC - AAbstand, f = AD - AAbstand;
    // The extra distance works out as AAbstand, the gap between hole and plate edge.
    AMeasure->AddMeasure(-e, f, e, f, 1)->SetExtraDist(AD - f);
    AMeasure->AddMeasure(e, f, e, -f, 1)->SetExtraDist(AC - e);
    AMeasure->AddDiameterMeasure(-e, -f, ADurchm, 15);
}

void Tk40SKEntkopplung::ForEachPlatte(double APlatte, double ADicke, double AHoehe, const TPlatteFn& AFn)
{
    AFn(QStringLiteral("Platte A"), APlatte, -APlatte, false);
    AFn(QStringLiteral("Entkopplung"), ADicke, -APlatte - ADicke, true);
    // Plate B hangs from AHoehe, not from the layer above it, so the layers only meet when AHoehe
    // is 2 * APlatte + ADicke.
    AFn(QStringLiteral("Platte B"), APlatte, -AHoehe, false);
}

void Tk40SKEntkopplung::MakeGraphic2D(tdb40::Tk40GraphicData2D& AData)
{
    SKDrawMainView(AData, [&] { MakeGraphic2DAbove(AData); }, [&] { MakeGraphic2DFront(AData); });
}

NL_REGISTER_CLASS(Tk40SKEntkopplung, "K40.SK.Entkopplung")
{
    using C = Tk40SKEntkopplung;
    c.Field(u"FSVAbstand", &C::FSVAbstand).IO();
    c.Field(u"FSVDicke", &C::FSVDicke).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Property(u"SVAbstand", &C::SVAbstand)
        .Attr<EditAttribute>(111)
        .Attr<CategoryAttribute>(u"Allgemein", 100)
        .Attr<CaptionAttribute>(u"Abstand", u"")
        .Attr<FormatAttribute>(u"0. mm");
    c.Property(u"SVDicke", &C::SVDicke)
        .Attr<EditAttribute>(112)
        .Attr<CategoryAttribute>(u"Allgemein", 100)
        .Attr<CaptionAttribute>(u"Dicke", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"SVHoehe", &C::SVHoehe);
}

void RegisterTypesOfTk40SKEntkopplung()
{
    TypeOf<Tk40SKEntkopplung>();
    TypeOf<Tk40SVSKEntkopplung>();
}

} // namespace k40
