/*
 * Supplies the titles, section values, 3D part and 2D views of a flat plate, all derived from its
 * width and thickness. The length is not a property of the plate: CreatePart and GetGraphic
 * receive it as ASize on each call. Both return a newly created object and keep no pointer to it.
 */
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TFlatSteelPart.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauZwischenblech::GetTypTitle() { return u"Zwischenblech"_s; }

// The width is shown without decimals and the thickness with two, so a width of 80.4 reads as 80
// here while the cross-section still uses 80.4.
QString TBauZwischenblech::GetMeasurementTitle() { return Format(u"%.0f x %.2f", {Breite(), Wandst()}); }

double TBauZwischenblech::GetMaterialQuerschnitt() { return Breite() * Wandst(); }

// With a thickness of 5 this gives 10, whatever the width.
double TBauZwischenblech::GetAussenUmfang() { return 2 * Wandst(); }

TOCC_Node* TBauZwischenblech::CreatePart(double ASize)
{
    auto* part = new TFlatSteelPart(nullptr, ShortName());
    part->SetLength(ASize);
    part->SetWidth(Breite());
    part->SetWallThickness(Wandst());
    return part;
}

TNLGraphicGroup* TBauZwischenblech::GetGraphic(TNLSight ADirection, double ASize, int32_t)
{
    // The unique_ptr frees the group if a later step throws; release() at the end hands it to the
    // caller.
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetBrushID(GetMaterialBrushID());
    const double L = ASize, B = Breite(), s = Wandst();
    const auto rect = [&](double x2, double y2) { group->AddPolygon(RectanglePoints(0, 0, x2, y2)); };
    // Opposite views mirror each other through the sign of one coordinate. For length 1000, width
    // 80 and thickness 5, Front spans (1000, 5) and Behind (-1000, 5). Left and Right show the end
    // face, 80 by 5, and ignore the length. None still returns a group, with the brush set but no
    // polygon in it.
    switch (ADirection) {
    case TNLSight::Above: rect(L, B); break;
    case TNLSight::Under: rect(L, -B); break;
    case TNLSight::Front: rect(L, s); break;
    case TNLSight::Behind: rect(-L, s); break;
    case TNLSight::Left: rect(-B, s); break;
    case TNLSight::Right: rect(B, s); break;
    case TNLSight::None: break;
    }
    return group.release();
}

NL_REGISTER_CLASS(TBauZwischenblech, "TDB40.Bauteil.Profil.Zwischenblech")
{
    using C = TBauZwischenblech;
    // Shown without caption: the plate has no height of its own.
    c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe);
}

NL_REGISTER_CLASS(TBauZwischenblechLinkList, "TDB40.Bauteil.Profil.Zwischenblech") {}

void RegisterTypesOfTDB40BauteilZwischenblech()
{
    TypeOf<TBauZwischenblech>();
    TypeOf<TBauZwischenblechLinkList>();
    // The link type is an alias of a template and has no registration block above, but it is
    // requested here along with the two classes.
    TypeOf<TBauZwischenblechLink>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauZwischenblech)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauZwischenblech)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauZwischenblech)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauZwischenblech)
