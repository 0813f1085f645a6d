/*
 * Holds what the base plates share: the hole pattern in 2D, in 3D and with measures, and the base
 * node with its height value. The three pattern functions rely on the same centres or half
 * distances, so a change to the arrangement must reach the measures too. Derived plates override
 * the empty view methods, and MakeMainGraphic2D picks between them.
 */
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBodenplatte.h"

#include "k40/konsole/sonderkonsole/SKFlansch.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueTRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "tdb40/types/Tk40GraphicData2D.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40SKBodenplatte)
NL_INSTANTIATE_SUPER_VALUE(k40::Tk40SKBohrungAnzahlTyp)

using namespace nlib;

namespace k40 {

QString SKBohrungAnzahlTypText(Tk40SKBohrungAnzahlTyp ATyp)
{
    switch (ATyp) {
    case Tk40SKBohrungAnzahlTyp::Zwei:
        return QStringLiteral("Zwei");
    case Tk40SKBohrungAnzahlTyp::Vier:
        return QStringLiteral("Vier");
    // Covers None as well as values outside the enum.
    default:
        return QStringLiteral("Keine");
    }
}

std::vector<TNLPoint2d> SKBohrungPunkte(Tk40SKBohrungAnzahlTyp ATyp, double AAbstandLaengs, double AAbstandQuer)
{
    // Distances 120 and 80 give a = 60 and b = 40: two holes lie at (-60, -40) and (60, 40), four
    // also at (-60, 40) and (60, -40).
    const double a = AAbstandLaengs / 2, b = AAbstandQuer / 2;
    switch (ATyp) {
    case Tk40SKBohrungAnzahlTyp::Zwei:
        return {TNLPoint2d(-a, -b), TNLPoint2d(a, b)};
    case Tk40SKBohrungAnzahlTyp::Vier:
        return {TNLPoint2d(-a, -b), TNLPoint2d(-a, b), TNLPoint2d(a, -b), TNLPoint2d(a, b)};
    default:
        return {};
    }
}

void SKBohrbild2D(TNLGraphicGroup* AGroup, const TSKBohrbild& ABild, double ACx, double ACy)
{
    TNLGraphicGroup* bohrungen = AGroup->AddGroup();
    bohrungen->SetBrushID(4);
    if (ABild.MittelDurchm != 0)
        bohrungen->AddPolygon()->AddCircle(ACx, ACy, ABild.MittelDurchm / 2);
    for (const TNLPoint2d& p : SKBohrungPunkte(ABild.Anzahl, ABild.AbstandLaengs, ABild.AbstandQuer))
        bohrungen->AddPolygon()->AddCircle(ACx + p.X, ACy + p.Y, ABild.Durchm / 2);
}

void SKBohrbild3D(TOCC_PrismPart* APart, const TSKBohrbild& ABild, double ACx, double ACy)
{
    if (ABild.MittelDurchm != 0)
        APart->AddHole(ACx, ACy, ABild.MittelDurchm);
    if (ABild.Durchm != 0)
        for (const TNLPoint2d& p : SKBohrungPunkte(ABild.Anzahl, ABild.AbstandLaengs, ABild.AbstandQuer))
            APart->AddHole(ACx + p.X, ACy + p.Y, ABild.Durchm);
}

void SKBohrbildMasse(TNLGraphicGroup* AMeasure, const TSKBohrbild& ABild, double AC, double AD, double AR)
{
    if (ABild.MittelDurchm != 0)
        AMeasure->AddDiameterMeasure(0, 0, ABild.MittelDurchm, 15);
    const bool befestigung = ABild.Anzahl != Tk40SKBohrungAnzahlTyp::None;
    // Fixing hole measures take level 1, so the outline moves out to level 2 to keep clear of
    // them.
    const int32_t level = befestigung ? 2 : 1;
    SKUmrissMasse(AMeasure, AC, AD, AR, level);
    if (!befestigung)
        return;
    const double a = ABild.AbstandLaengs / 2, b = ABild.AbstandQuer / 2;
    // The extra distance carries the line from the hole to the plate's edge. With a half width of
    // 75 and b = 40 it is 35.
    AMeasure->AddMeasure(-a, b, a, b, 1)->SetExtraDist(AD - b);
    AMeasure->AddMeasure(a, b, a, -b, 1)->SetExtraDist(AC - a);
    // The hole at (-a, -b) exists with two holes as well as with four.
    AMeasure->AddDiameterMeasure(-a, -b, ABild.Durchm, 15);
}

// A pointer to a virtual method still dispatches by the object's type, so a derived ValidateHoehe
// is reached without binding the event again.
Tk40SKBodenplatte::Tk40SKBodenplatte(TNLCustomNode* parent)
    : TNLNode(parent), FSVHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40SKBodenplatte::ValidateHoehe)))
{
}

// Leaves the value as it is and accepts it.
void Tk40SKBodenplatte::ValidateHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40SKBodenplatte::MakeMainGraphic2D(tdb40::Tk40GraphicData2D& AData)
{
    // The lambdas capture by reference and are valid only during this call.
    SKDrawMainView(AData, [&] { MakeGraphic2DAbove(AData); }, [&] { MakeGraphic2DFront(AData); });
}

NL_REGISTER_ENUM(Tk40SKBohrungAnzahlTyp, "K40.SK.Bodenplatte")
{
    // The names follow the order of the enumerators, and None differs from the displayed text.
    e.Names({u"None", u"Zwei", u"Vier"});
}
NL_REGISTER_CLASS(Tk40SVSKBohrungAnzahlTyp, "K40.SK.Bodenplatte") {}

NL_REGISTER_CLASS(Tk40SKBodenplatte, "K40.SK.Bodenplatte")
{
    using C = Tk40SKBodenplatte;
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Property(u"SVHoehe", &C::SVHoehe);
}

void RegisterTypesOfTk40SKBodenplatte()
{
    TypeOf<Tk40SKBodenplatte>();
    TypeOf<Tk40SVSKBodenplatte>();
    TypeOf<Tk40SKBohrungAnzahlTyp>();
    TypeOf<Tk40SVSKBohrungAnzahlTyp>();
}

} // namespace k40
