/*
 * Imports, checks and draws a loose flange, a bored ring that works together with a collar held
 * through a link. Import text fills the bore and chamfer, and the drawing halves the diameters
 * into radii around the axis x = 0. The collar supplies its own drawing and the height at which
 * the ring sits, so the picture depends on both objects, and a flange without a collar is drawn
 * alone at height 0. The filter offers collars by dimension value and nominal pressure, and the
 * registration at the end exposes the same members with captions, formats and conditions.
 */
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlansch.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The link object exists from construction on, so the drawing dereferences it unchecked and tests
// only the collar it points to.
TBauLosFlansch::TBauLosFlansch(TNLCustomNode* parent)
    : TBauCustomFlansch(parent), m_anschlussLink(new TBauLosflanschAnschlussLink(this))
{
}

TBauLosFlansch::~TBauLosFlansch() = default;

QString TBauLosFlansch::GetTypTitle() { return u"Losflansch"_s; }

void TBauLosFlansch::ValueImport(const QString& name, const QString& value)
{
    // Names must match exactly, case included. If a name comes twice, the later value replaces the
    // earlier one.
    if (name == u"d6")
        m_innenDurchmesser = StrToFloat(value);
    else if (name == u"f1")
        m_fase = StrToFloat(value);
    else
        TBauCustomFlansch::ValueImport(name, value);
}

bool TBauLosFlansch::RTTI_Filter_AnschlussLink(TObject* AObject)
{
    // A null pointer or an object of another type fails the cast and is rejected before its
    // dimension is read.
    auto* anschluss = dynamic_cast<TBauLosflanschAnschluss*>(AObject);
    return anschluss && anschluss->GetDimWert() == GetDimWert() && anschluss->Nenndruecke().Contains(NenndruckTyp());
}

TNLGraphicGroup* TBauLosFlansch::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID)
{
    // The collar's drawing may raise: the drawing so far goes with it.
    auto root = std::make_unique<TNLGraphicGroup>();
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    TNLGraphicGroup* flansch = NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium);
    root->Add(flansch);
    const double a = m_innenDurchmesser / 2;
    const double f = m_fase;
    const double b = a + f;
    const double c = FlanschDurchm() / 2;
    const double H = FlanschHoehe();
    TBauLosflanschAnschluss* anschluss = m_anschlussLink->TypedObject();
    switch (ADirection) {
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        // Right half of the section, with the chamfer cut at 45 degrees. Bore 62, chamfer 3, outer
        // diameter 140 and height 16 give (31,0), (70,0), (70,16), (34,16), (31,13).
        const std::vector<TNLPoint2d> ring{{a, 0}, {c, 0}, {c, H}, {b, H}, {a, H - f}, {a, 0}};
        material->AddPolygon(ring);
        material->AddPolygon(MirrorX(ring));
        medium->AddPolygon({{a, 0}, {a, H - f}, {b, H}, {-b, H}, {-a, H - f}, {-a, 0}, {a, 0}});
        medium->AddPolyline({{-a, H - f}, {a, H - f}});
        if (anschluss) {
            root->Add(anschluss->GetGraphic(ADirection, ASize, ABrushID));
            // Only the ring group moves, so the collar keeps its own coordinates. With an offset
            // of 27 and a height of 16 the ring rises by 11 and spans 11 to 27.
            flansch->Move(0, anschluss->GetLosflanschOffset() - H);
        }
        break;
    }
    case TNLSight::Above:
        material->AddPolygon(CirclePoints(0, 0, c));
        // The chamfer's outer edge is visible from above only, so the view from below has no such
        // circle.
        material->AddPolyline(CirclePoints(0, 0, b));
        medium->AddPolygon(CirclePoints(0, 0, a));
        if (anschluss)
            root->Add(anschluss->GetGraphic(ADirection, ASize, ABrushID));
        break;
    case TNLSight::Under:
        material->AddPolygon(CirclePoints(0, 0, c));
        medium->AddPolygon(CirclePoints(0, 0, a));
        // Position 0 puts the collar before the ring in the drawing order; Add would let it cover
        // the ring.
        if (anschluss)
            root->Insert(0, anschluss->GetGraphic(ADirection, ASize, ABrushID));
        break;
    case TNLSight::None:
        break;
    }
    return root.release();
}

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;

using detail::Mass;
} // namespace

NL_REGISTER_CLASS(TBauLosFlansch, "TDB40.Bauteil.Flansch.LosFlansch")
{
    using C = TBauLosFlansch;
    c.Field(u"FAnschlussLink", &C::m_anschlussLink).IO();
    c.Field(u"FInnenDurchmesser", &C::m_innenDurchmesser).IO();
    c.Field(u"FFase", &C::m_fase).IO();
    Mass(c.Property(u"AnschlussLink", &C::AnschlussLink), 101, u"Anschluss", u"An")
        .Attr<LinkFilterAttribute>(&TypeOf<TBauLosflanschAnschluss>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
    Mass(c.Property(u"InnenDurchmesser", &C::InnenDurchmesser, &C::SetInnenDurchmesser), 201, u"Innendurchmesser",
         u"Ø i")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    // A new flange starts with chamfer and bore at 0, which these conditions report as errors
    // until values are set.
    Mass(c.Property(u"Fase", &C::Fase, &C::SetFase), 500, u"Fase", u"f")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    c.Method(u"RTTI_Filter_AnschlussLink", &C::RTTI_Filter_AnschlussLink);
}

void RegisterTypesOfTDB40BauteilFlanschLosFlansch() { TypeOf<TBauLosFlansch>(); }

} // namespace tdb40
