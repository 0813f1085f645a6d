/*
 * Draws the distributor connection piece in section and registers it with its link and link list.
 * GetGraphic derives a handful of radii and heights from the measures, lays the sheet's outline
 * and the inside's outline over each other, and then adds the drain socket and the thread. Both of
 * these hang on links that may be empty, so each is looked up and tested before it is drawn. The
 * CAD part takes a separate path through the base class and shares nothing with the drawing.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Node.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The link exists from construction on, with this component as its parent, so GetGraphic may
// dereference it untested; only the socket it points to can be missing.
TBauVertAnschlMuffe::TBauVertAnschlMuffe(TNLCustomNode* parent) : TBauMuffe(parent), m_muffeLink(new TBauMuffeLink(this))
{
}

TBauVertAnschlMuffe::~TBauVertAnschlMuffe() = default;

TOCC_Node* TBauVertAnschlMuffe::CreateCADFilePart()
{
    // The base class may deliver no part; the null then goes on to the caller, and only a real
    // part is turned.
    TOCC_Node* part = TBauMuffe::CreateCADFilePart();
    if (part)
        part->SetRotC(-90);
    return part;
}

TNLGraphicGroup* TBauVertAnschlMuffe::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    // The unique_ptr keeps the group until release() hands it to the caller. The call also sets
    // material and medium, which the outlines below use without a test.
    std::unique_ptr<TNLGraphicGroup> group(NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium));
    if (ADirection == TNLSight::None)
        return group.release();
    const bool side = ADirection == TNLSight::Front || ADirection == TNLSight::Behind || ADirection == TNLSight::Left
        || ADirection == TNLSight::Right;
    // Heights count from the foot at y = 0 up to L, radii from the axis at x = 0. Example: Da 100,
    // Di 60, s 3, R1 10, L 80, thread length 20 give q 20, xi 30, xo 33, x1 20, h 60, l 67 and m
    // 77.
    const double s = Wandst();
    const double R1 = m_radius1;
    const double L = Laenge();
    const double Da = m_durchmAussen;
    // The flare's inner radius: the foot arc bridges exactly the difference between foot and shaft
    // radius, so it ends on the shaft at height q.
    const double q = (Da - m_durchmInnen) / 2;
    TGewindeDimension* dim = DimLink()->TypedObject();
    // Without a thread the core radius is 0 and the channel through the boss shrinks to a line;
    // the rest of the profile does not depend on it.
    const double rk = dim ? dim->KernDurchm() / 2 : 0;
    const double xi = m_durchmInnen / 2;
    const double xo = xi + s;
    const double x1 = xi - R1;
    const double h = L - m_gewLaenge;
    const double l = L - R1 - s;
    const double m = L - s;
    if (side) {
        // The outer contour runs up the right side and down the left. Its arcs must end where the
        // next straight starts: in the example the foot arc of radius 17 around (50, 20) leads
        // from (50, 3) to (33, 20), the top arc of radius 13 around (20, 67) from (33, 67) to (20,
        // 80). A negative radius goes with an arc run through falling angles.
        TNLPolygon* blech = material->AddPolygon();
        blech->Add({TNLPoint2d(0, 0), TNLPoint2d(Da / 2, 0), TNLPoint2d(Da / 2, s)});
        blech->AddCircle(Da / 2, q, -(q - s), 270, 180);
        blech->Add({TNLPoint2d(xo, q), TNLPoint2d(xo, l)});
        blech->AddCircle(x1, l, R1 + s, 0, 90);
        blech->Add({TNLPoint2d(x1, L), TNLPoint2d(-x1, L)});
        blech->AddCircle(-x1, l, R1 + s, 90, 180);
        blech->Add({TNLPoint2d(-xo, l), TNLPoint2d(-xo, q)});
        blech->AddCircle(-Da / 2, q, -(q - s), 0, 270);
        blech->Add({TNLPoint2d(-Da / 2, s), TNLPoint2d(-Da / 2, 0), TNLPoint2d(0, 0)});

        // The same path one wall thickness further in, around the same arc centres, so that the
        // sheet is what lies between both outlines.
        TNLPolygon* innen = medium->AddPolygon();
        innen->Add({TNLPoint2d(0, 0), TNLPoint2d(Da / 2, 0)});
        innen->AddCircle(Da / 2, q, -q, 270, 180);
        innen->Add({TNLPoint2d(xi, q), TNLPoint2d(xi, l)});
        innen->AddCircle(x1, l, R1, 0, 90);
        // Spares out the boss: from the sheet's underside m down to h at radius rk + s, then up
        // through the core to L. In the example the boss reaches from 60 to 80.
        innen->Add({TNLPoint2d(x1, m), TNLPoint2d(rk + s, m), TNLPoint2d(rk + s, h), TNLPoint2d(rk, h),
                    TNLPoint2d(rk, L), TNLPoint2d(-rk, L), TNLPoint2d(-rk, h), TNLPoint2d(-(rk + s), h),
                    TNLPoint2d(-(rk + s), m), TNLPoint2d(-x1, m)});
        innen->AddCircle(-x1, l, R1, 90, 180);
        innen->Add({TNLPoint2d(-xi, l), TNLPoint2d(-xi, q)});
        innen->AddCircle(-Da / 2, q, -q, 0, 270);
        innen->Add({TNLPoint2d(-Da / 2, 0), TNLPoint2d(0, 0)});
    }

    if (TBauMuffe* muffe = m_muffeLink->TypedObject()) {
        const double ri = muffe->InnenDurchm() / 2;
        const double am = m_abstandMuffe;
        TNLGraphicGroup* g = nullptr;
        // Only three directions show the socket; in the others g stays null and is handed to Add
        // like that.
        switch (ADirection) {
        case TNLSight::Front:
            g = muffe->GetGraphic(TNLSight::Front, muffe->Laenge(), ABrushID);
            g->RotateDeg(90);
            g->Move(-xo, am);
            // Opens the shaft's wall over the socket's bore, so that both insides connect. With xo
            // 33, s 3, a bore of 20 and a distance of 40 it spans x -33 to -30 and y 30 to 50.
            medium->AddPolygon(RectanglePoints(-xo, am - ri, s - xo, am + ri));
            break;
        case TNLSight::Behind:
            g = muffe->GetGraphic(TNLSight::Behind, muffe->Laenge(), ABrushID);
            g->RotateDeg(-90);
            g->Move(xo, am);
            medium->AddPolygon(RectanglePoints(xo, am - ri, xo - s, am + ri));
            break;
        case TNLSight::Left:
            // Seen end-on, the socket needs no turning and sits on the axis, raised to its height.
            g = muffe->GetGraphic(TNLSight::Above, muffe->Laenge(), ABrushID);
            g->Move(0, am);
            break;
        default:
            break;
        }
        group->Add(g);
    }

    if (dim) {
        TNLGraphicGroup* gewinde = dim->GetGraphicInnen(ADirection, m_gewLaenge);
        // In the side views the thread belongs at the top edge; from above and under it stays
        // centred on the axis.
        if (gewinde && side)
            gewinde->Move(0, L);
        group->Add(gewinde);
    }
    return group.release();
}

// --- registration -----------------------------------------------------------------------------

namespace {
using VertAnschlMuffeProp = MemberBuilder<PropertyInfo>;

// Returns the builder, so that VertAnschlMuffePositiv can wrap the result.
VertAnschlMuffeProp VertAnschlMuffeMass(VertAnschlMuffeProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Maße", 0).Attr<CaptionAttribute>(caption, shortCaption);
}

VertAnschlMuffeProp VertAnschlMuffePositiv(VertAnschlMuffeProp p)
{
    return p.Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}
} // namespace

NL_REGISTER_CLASS(TBauVertAnschlMuffe, "TDB40.Bauteil.Stutzen.VertAnschlMuffe")
{
    using C = TBauVertAnschlMuffe;
    c.Field(u"FDurchmAussen", &C::m_durchmAussen).IO();
    c.Field(u"FDurchmInnen", &C::m_durchmInnen).IO();
    c.Field(u"FMuffeLink", &C::m_muffeLink).IO();
    c.Field(u"FGewLaenge", &C::m_gewLaenge).IO();
    c.Field(u"FAbstandMuffe", &C::m_abstandMuffe).IO();
    c.Field(u"FRadius1", &C::m_radius1).IO();
    VertAnschlMuffePositiv(VertAnschlMuffeMass(c.Property(u"DurchmAussen", &C::DurchmAussen, &C::SetDurchmAussen),
                                               u"Außendurchmesser", u"Da"));
    VertAnschlMuffePositiv(VertAnschlMuffeMass(c.Property(u"DurchmInnen", &C::DurchmInnen, &C::SetDurchmInnen),
                                               u"Innendurchmesser", u"Di"));
    // The socket is a link and optional, hence no greater-zero condition as on the measures.
    VertAnschlMuffeMass(c.Property(u"MuffeLink", &C::MuffeLink), u"Entleermuffe", u"Muffe");
    VertAnschlMuffePositiv(VertAnschlMuffeMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), u"Gesamthöhe",
                                               u"Hges"));
    VertAnschlMuffePositiv(VertAnschlMuffeMass(c.Property(u"GewLaenge", &C::GewLaenge, &C::SetGewLaenge),
                                               u"Gewindelänge", u"Lg"));
    VertAnschlMuffePositiv(VertAnschlMuffeMass(c.Property(u"AbstandMuffe", &C::AbstandMuffe, &C::SetAbstandMuffe),
                                               u"Abstand Muffe", u"Am"));
    VertAnschlMuffePositiv(VertAnschlMuffeMass(c.Property(u"Radius1", &C::Radius1, &C::SetRadius1), u"Radius 1",
                                               u"R1"));
    // These inherited properties get neither caption nor category nor condition here.
    c.Property(u"Durchm", &C::GetDurchm, &C::SetDurchm);
    c.Property(u"InnenDurchm", &C::GetInnenDurchm, &C::SetInnenDurchm);
    c.Property(u"DIN", &C::DIN, &C::SetDIN);
}

NL_REGISTER_CLASS(TBauVertAnschlMuffeLinkList, "TDB40.Bauteil.Stutzen.VertAnschlMuffe") {}

void RegisterTypesOfTDB40BauteilStutzenVertAnschlMuffe()
{
    TypeOf<TBauVertAnschlMuffe>();
    TypeOf<TBauVertAnschlMuffeLink>();
    TypeOf<TBauVertAnschlMuffeLinkList>();
}

} // namespace tdb40

// Outside the namespace, hence the fully qualified names.
NL_INSTANTIATE_LINK(tdb40::TBauVertAnschlMuffe)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauVertAnschlMuffe)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauVertAnschlMuffe)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauVertAnschlMuffe)
