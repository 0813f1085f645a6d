/*
 * Builds the drawing symbol and the CSV fields of a valve's hand wheel or lever and registers the
 * classes with their editable sizes. GetGraphic picks the front or top drawing by view side, wraps
 * it in a new group and turns, mirrors or shifts that group. Both drawings are virtual: wheel and
 * lever call the base version first and add their outline to the group it returns. The element's
 * own sizes come from the object, those of the valve from the record.
 */
#include "tdb40/armatur/TDB40Bedienelement.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"

#include <algorithm>
#include <cmath>

using namespace nlib;

namespace tdb40 {

// --- TTDB40Bedienelement ---------------------------------------------------------------------

TNLGraphicGroup* TTDB40Bedienelement::GetGraphicFront(const Tk40ArmaturGraphicData2D&) const
{
    return new TNLGraphicGroup;
}

TNLGraphicGroup* TTDB40Bedienelement::GetGraphicTop(const Tk40ArmaturGraphicData2D&) const
{
    // The spindle runs along negative y from the axis at y = 0. GetAusladungMin is virtual, so a
    // lever with Ausladung 80 and Staerke 10 gets a line to y = -70, where its plate begins.
    auto* group = new TNLGraphicGroup;
    TNLGraphicGroup* spindel = group->AddGroup();
    spindel->SetLinePatternID(1);
    spindel->AddPolyline({0.0, 0.0, 0.0, -GetAusladungMin()});
    return group;
}

TNLGraphicGroup* TTDB40Bedienelement::GetGraphic(const Tk40ArmaturGraphicData2D& AData) const
{
    const double h = AData.Hoehe;
    TNLGraphicGroup* group = nullptr;
    switch (AData.Sight) {
    case TNLSight::Above:
        group = new TNLGraphicGroup;
        group->Add(GetGraphicTop(AData));
        // The lever's top drawing has its arm towards positive x, which suits the two directions
        // on the right; the two on the left need it mirrored in x.
        if (AData.SchaltRichtung == TSchaltrichtung::ObenLinks || AData.SchaltRichtung == TSchaltrichtung::LinksUnten)
            group->Scale(-1, 1);
        break;
    case TNLSight::Front:
    case TNLSight::Behind: {
        group = new TNLGraphicGroup;
        group->Add(GetGraphicFront(AData));
        double angle = 0;
        switch (AData.SchaltRichtung) {
        case TSchaltrichtung::UntenRechts: angle = 0; break;
        case TSchaltrichtung::RechtsOben: angle = 90; break;
        case TSchaltrichtung::ObenLinks: angle = 180; break;
        case TSchaltrichtung::LinksUnten: angle = 270; break;
        }
        // Undrawn turns are skipped; the others pivot about mid-height of the valve. With Hoehe
        // 100, a wheel centred at Spindelhoehe 80 sits at 20 after 180 degrees.
        if (angle != 0)
            group->RotateDeg(0, h / 2, angle);
        break;
    }
    case TNLSight::Left:
    case TNLSight::Right:
        group = new TNLGraphicGroup;
        group->Add(GetGraphicTop(AData));
        // The turn must come before the shift, because the top drawing has its axis at the origin.
        // The spindle line becomes horizontal first and is then raised to mid-height. The
        // switching direction plays no part in the side views.
        group->RotateDeg(AData.Sight == TNLSight::Left ? 90 : 270);
        group->Move(0, h / 2);
        break;
    case TNLSight::None:
    case TNLSight::Under:
        break;
    }
    return group;
}

// --- TTDB40BedienelementHandrad --------------------------------------------------------------

TNLGraphicGroup* TTDB40BedienelementHandrad::GetGraphicFront(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40Bedienelement::GetGraphicFront(AData);
    const double r = m_durchmesser / 2, sh = AData.Spindelhoehe;
    for (double f : {1.0, 0.8, 0.2})
        group->AddPolyline(CirclePoints(0, sh, f * r));
    // Each spoke on a diagonal is two lines 0.1 r either side of it, from the hub circle
    // (0.2 r) to the inner rim (0.8 r).
    const double p = (0.1 + std::sqrt(0.03)) / std::sqrt(2.0);
    // With r = 1 the hub end of a line lies at (0.193, 0.052), which is 0.2 from the centre, and
    // the rim end at (0.632, 0.491), which is 0.8. The roots come from 0.2² - 0.1² = 0.03 and 0.8²
    // - 0.1² = 0.63.
    const double q = (std::sqrt(0.03) - 0.1) / std::sqrt(2.0);
    const double P = (0.1 + std::sqrt(0.63)) / std::sqrt(2.0);
    const double Q = (std::sqrt(0.63) - 0.1) / std::sqrt(2.0);
    const double quadrants[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& s : quadrants) {
        const double sx = s[0], sy = s[1];
        group->AddPolyline({sx * p * r, sh + sy * q * r, sx * P * r, sh + sy * Q * r});
        // Swapping x and y mirrors the first line across the diagonal, which gives the other side
        // of the same spoke.
        group->AddPolyline({sx * q * r, sh + sy * p * r, sx * Q * r, sh + sy * P * r});
    }
    return group;
}

TNLGraphicGroup* TTDB40BedienelementHandrad::GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40Bedienelement::GetGraphicTop(AData);
    const double r = m_durchmesser / 2, b = 0.1 * r, e = 0.2 * r;
    const double ymin = -m_ausladungMin, ymax = -m_ausladungMax;
    // The near wheel grows outwards from its face: with Durchmesser 200 and AusladungMin 150 it
    // fills y = -150 to -170, its rim circles centred at -160.
    group->AddPolyline(CirclePoints(r, ymin - b, b));
    group->AddPolyline(CirclePoints(-r, ymin - b, b));
    group->AddPolyline({r, ymin, -r, ymin});
    group->AddPolyline({r, ymin - e, -r, ymin - e});
    // The comparison is relative to the smaller projection, with 1e-12 as the floor so that zero
    // projections compare too.
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(m_ausladungMin), std::fabs(m_ausladungMax)));
    if (std::fabs(m_ausladungMin - m_ausladungMax) > tolerance) {
        // The far wheel grows back towards the axis, so AusladungMax stays its outermost face: 180
        // gives y = -180 to -160. Drawn for equal projections, it would lie on the axis side of
        // the near wheel.
        group->AddPolyline(CirclePoints(r, ymax + b, b));
        group->AddPolyline(CirclePoints(-r, ymax + b, b));
        group->AddPolyline({r, ymax, -r, ymax});
        group->AddPolyline({r, ymax + e, -r, ymax + e});
    }
    return group;
}

QString TTDB40BedienelementHandrad::GetCSVData() const
{
    // The three zeros hold the places of the lever's sizes, so both kinds fill the same seven
    // columns. The maximum projection comes before the minimum.
    return TTDB40Bedienelement::GetCSVData()
         + Format(u"Handrad,0,0,0,\"%.2f\",\"%.2f\",\"%.2f\",", {m_durchmesser, m_ausladungMax, m_ausladungMin});
}

// --- TTDB40BedienelementHebel ----------------------------------------------------------------

TNLGraphicGroup* TTDB40BedienelementHebel::GetGraphicFront(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40Bedienelement::GetGraphicFront(AData);
    const double w = 0.1 * AData.Breite, sh = AData.Spindelhoehe, l = m_laenge;
    // The hub circles have radii of w / 2 and w / 4: a valve width of 200 gives w = 20 and radii
    // 10 and 5.
    group->AddPolyline(CirclePoints(0, sh, w / 2));
    group->AddPolyline(CirclePoints(0, sh, w / 4));
    // The arm is drawn in both positions, down and to the right, each outline left open at the
    // hub.
    group->AddPolyline({-w / 2, sh, -w / 2, sh - l, w / 2, sh - l, w / 2, sh});
    group->AddPolyline({0.0, sh - w / 2, l, sh - w / 2, l, sh + w / 2, 0.0, sh + w / 2});
    // The quarter circle of radius l joins the ends of the two positions and shows the swing of
    // the lever.
    group->AddPolyline(ArcPoints(0, sh, l, 270, 360));
    return group;
}

TNLGraphicGroup* TTDB40BedienelementHebel::GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40Bedienelement::GetGraphicTop(AData);
    const double w = 0.1 * AData.Breite, a = m_ausladung, s = m_staerke;
    // The hub plate, 2w wide, and the arm share the thickness s. Their far face is at -a and their
    // near face at -a + s, where the spindle line of the base drawing ends.
    group->AddPolyline(RectanglePoints(-w, -a, w, -a + s));
    group->AddPolyline(RectanglePoints(-w, -a, m_laenge, -a + s));
    return group;
}

QString TTDB40BedienelementHebel::GetCSVData() const
{
    // The lever's sizes come first and the three wheel columns stay 0, the mirror image of the
    // hand wheel's row.
    return TTDB40Bedienelement::GetCSVData()
         + Format(u"Hebel,\"%.2f\",\"%.2f\",\"%.2f\",0,0,0,", {m_laenge, m_staerke, m_ausladung});
}

// --- registration ----------------------------------------------------------------------------

namespace {

MemberBuilder<PropertyInfo> BedienelementEdit(MemberBuilder<PropertyInfo> p, const char16_t* caption)
{
    p.Attr<CaptionAttribute>(caption, u"").Attr<CategoryAttribute>(u"Allgemein", 0).Attr<FormatAttribute>(u"0.00 mm");
    return p;
}

using detail::GreaterZero;

} // namespace

NL_REGISTER_CLASS(TTDB40Bedienelement, "TDB40.Armatur.Bedienelement")
{
    using C = TTDB40Bedienelement;
    // Read-only here, since the base has getters only. The hand wheel registers both projections
    // again with setters, the lever its length.
    c.Property(u"Laenge", &C::Laenge).Attr<ReadOnlyAttribute>();
    c.Property(u"AusladungMin", &C::AusladungMin).Attr<ReadOnlyAttribute>();
    c.Property(u"AusladungMax", &C::AusladungMax).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40BedienelementHandrad, "TDB40.Armatur.Bedienelement.Handrad")
{
    using C = TTDB40BedienelementHandrad;
    c.Attr<CaptionAttribute>(u"Handrad", u"");
    c.Field(u"FDurchmesser", &C::m_durchmesser).IO();
    c.Field(u"FAusladungMax", &C::m_ausladungMax).IO();
    c.Field(u"FAusladungMin", &C::m_ausladungMin).IO();
    GreaterZero(BedienelementEdit(c.Property(u"Durchmesser", &C::Durchmesser, &C::SetDurchmesser), u"Durchmesser"));
    GreaterZero(
        BedienelementEdit(c.Property(u"AusladungMax", &C::GetAusladungMax, &C::SetAusladungMax), u"Max. Ausladung"));
    GreaterZero(
        BedienelementEdit(c.Property(u"AusladungMin", &C::GetAusladungMin, &C::SetAusladungMin), u"Min. Ausladung"));
}

NL_REGISTER_CLASS(TTDB40BedienelementHebel, "TDB40.Armatur.Bedienelement.Hebel")
{
    using C = TTDB40BedienelementHebel;
    c.Attr<CaptionAttribute>(u"Hebel", u"");
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FStaerke", &C::m_staerke).IO();
    c.Field(u"FAusladung", &C::m_ausladung).IO();
    GreaterZero(BedienelementEdit(c.Property(u"Laenge", &C::GetLaenge, &C::SetLaenge), u"Länge"));
    // Unlike length and projection, the thickness is registered without GreaterZero; at 0 the
    // lever's near and far faces coincide.
    BedienelementEdit(c.Property(u"Staerke", &C::Staerke, &C::SetStaerke), u"Stärke");
    GreaterZero(BedienelementEdit(c.Property(u"Ausladung", &C::Ausladung, &C::SetAusladung), u"Ausladung"));
}

void RegisterTypesOfTDB40Bedienelement()
{
    TypeOf<TTDB40BedienelementHandrad>();
    TypeOf<TTDB40BedienelementHebel>();
}

} // namespace tdb40
