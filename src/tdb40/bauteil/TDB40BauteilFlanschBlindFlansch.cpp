/*
 * Gives the blind flange its volume, its solid and its drawings, all taken from the measures in
 * the flange base plus the diameter and height of the sealing face. The section and the solid use
 * the same six measures or a part of them, so a new measure has to be carried into both. The bolt
 * holes come from the base, both as values and as a drawing.
 */
#include "tdb40/bauteil/TDB40BauteilFlanschBlindFlansch.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TBlankFlangePart.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

#include <cmath>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauBlindFlansch::GetTypTitle() { return u"Blindflansch"_s; }

// FlanschHoehe already includes the sealing face, so the plate counts as a full cylinder over that
// height. A plate of 200 by 20 with 8 holes of 18 gives about 628319 - 8 * 5089, roughly 587600.
double TBauBlindFlansch::GetMaterialVolumen()
{
    return CalcZylinderVolumen(FlanschDurchm(), FlanschHoehe())
        - AnzahlSchrauben() * CalcZylinderVolumen(LochDurchm(), FlanschHoehe());
}

TOCC_Node* TBauBlindFlansch::CreatePart()
{
    auto* part = new TBlankFlangePart(nullptr, ShortName());
    // The number, not the order of the calls, says which measure is set: 3 and 4 are height and
    // diameter of the sealing face, 2 is the overall height.
    part->SetParam(1, FlanschDurchm());
    part->SetParam(5, Lochkreis());
    part->SetParam(4, m_dichtleisteDurchm);
    part->SetParam(2, FlanschHoehe());
    part->SetParam(3, m_dichtleisteHoehe);
    part->SetParam(6, LochDurchm());
    part->SetAnzahl(AnzahlSchrauben());
    // The plate is round, so turning the whole part by Lochbild shifts only the holes.
    part->SetRotC(Lochbild());
    return part;
}

TNLGraphicGroup* TBauBlindFlansch::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    TNLGraphicGroup* group = NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium);
    const double c = m_dichtleisteDurchm / 2;
    const double h = m_dichtleisteHoehe;
    const double d = FlanschDurchm() / 2;
    const double H = FlanschHoehe();
    switch (ADirection) {
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right:
        // The edge of the sealing face slopes at 45°, h outwards over the height h. With c 61, h
        // 3, d 92.5 and H 18 the right half runs (61, 0), (64, 3), (92.5, 3), (92.5, 18). The
        // outline expects c + h to stay within d.
        material->AddPolygon({{c, 0}, {c + h, h}, {d, h}, {d, H}, {-d, H}, {-d, h}, {-(c + h), h}, {-c, 0}});
        break;
    case TNLSight::Above:
    case TNLSight::Under:
        material->AddPolygon(CirclePoints(0, 0, d));
        // The face is on the underside, so its two rings show only from below; without a height
        // they would coincide and are left out.
        if (ADirection == TNLSight::Under && std::abs(h) > 1e-12) {
            medium->AddPolyline(CirclePoints(0, 0, c));
            medium->AddPolyline(CirclePoints(0, 0, c + h));
        }
        // The holes get their own sub-group in the whole drawing, after material and medium.
        AddLochbildGraphic(group);
        break;
    case TNLSight::None:
        break;
    }
    return group;
}

// --- registration -----------------------------------------------------------------------------

NL_REGISTER_CLASS(TBauBlindFlansch, "TDB40.Bauteil.Flansch.BlindFlansch")
{
    using C = TBauBlindFlansch;
    c.Field(u"FDichtleisteDurchm", &C::m_dichtleisteDurchm).IO();
    c.Field(u"FDichtleisteHoehe", &C::m_dichtleisteHoehe).IO();
    // Zero is allowed for both measures, unlike those of the plate: it stands for a flange without
    // a raised face.
    const auto mass = [&](MemberBuilder<PropertyInfo> p, const char16_t* caption, const char16_t* shortCaption) {
        p.Attr<EditAttribute>(201)
            .Attr<CategoryAttribute>(u"Maße", 0)
            .Attr<CaptionAttribute>(caption, shortCaption)
            .Attr<FormatAttribute>(u"0.00 mm")
            .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error);
    };
    mass(c.Property(u"DichtleisteDurchm", &C::DichtleisteDurchm, &C::SetDichtleisteDurchm), u"Dichtleistendurchmesser",
         u"Ø Dl");
    mass(c.Property(u"DichtleisteHoehe", &C::DichtleisteHoehe, &C::SetDichtleisteHoehe), u"Dichtleistenhöhe", u"Hdl");
}

void RegisterTypesOfTDB40BauteilFlanschBlindFlansch()
{
    TypeOf<TBauBlindFlansch>();
    TypeOf<TBauBlindFlanschLink>();
    TypeOf<TSVBauBlindFlanschLink>();
}

} // namespace tdb40

// Only the links are instantiated here; the link lists of this class are instantiated together
// with the flange groups.
NL_INSTANTIATE_LINK(tdb40::TBauBlindFlansch)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauBlindFlansch)
