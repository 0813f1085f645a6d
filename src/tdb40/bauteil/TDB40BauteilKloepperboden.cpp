/*
 * Calculates the geometry of a dished head made of a straight rim, a knuckle arc and a crown arc,
 * and builds volumes, surface, nozzle position, drawing and solid from it.
 * TKloepperbKoordinaten::Calculate turns diameter, depth and the two radii into the points P0 to
 * P8, and the other methods read those points after checking IsValid. The head lies with its axis
 * along X, the open rim at X = 0 and the crown at X = B. The inner contour comes from the same
 * calculation with dimensions reduced by the wall. Volume and surface use closed formulas or bands
 * straight from the dimensions, without the points.
 */
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/geom2d/TNCircle2d.h"
#include "nlib/geom2d/TNInfiniteLine2d.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLCircle2d.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenRtti.h"

#include <cmath>
#include <numbers>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using std::numbers::pi;

namespace {

// The contour is needed in two geometry families of nlib. These two helpers carry points across,
// and GetIntersection uses both directions.
TNPoint2d KloepperN6(const TNLPoint2d& p) { return TNPoint2d(p.X, p.Y); }
TNLPoint2d KloepperNL(const TNPoint2d& p) { return TNLPoint2d(p.X, p.Y); }

// The corners may come in either order and the edges count as inside, so a point exactly on the
// joint of two arcs is accepted by both.
bool InBox(const TNLPoint2d& p, double x1, double x2, double y1, double y2)
{
    return p.X >= std::min(x1, x2) && p.X <= std::max(x1, x2) && p.Y >= std::min(y1, y2) && p.Y <= std::max(y1, y2);
}

constexpr double kRadToDeg = 180.0 / pi;

} // namespace

// --- shared helpers of the dished heads -------------------------------------------------------

double EboNormalizeDeg(double deg)
{
    // fmod keeps the sign of its first argument, hence the correction below: -90 becomes 270, and
    // 450 becomes 90.
    double a = std::fmod(deg, 360.0);
    if (a < 0)
        a += 360.0;
    return a;
}

TNLAngle EboChordAngle(const TNLPoint2d& Pa, const TNLPoint2d& Pb)
{
    // The normal of the chord is its direction plus 90 degrees. Rounding comes first so that noise
    // in the arctangent does not tip a value across the 90 or 270 limit tested below.
    const double phi = PointAngleRad(Pa, Pb);
    double deg = EboNormalizeDeg(RoundToDigit(phi * kRadToDeg, -6) + 90);
    // The nozzle looks out of the head, towards the crown side.
    if (deg >= 90 && deg <= 270)
        deg = EboNormalizeDeg(deg + 180);
    // For a vertical chord the order of the points does not matter: upwards gives 90 + 90 = 180,
    // which is turned to 0, and downwards gives -90 + 90 = 0 at once.
    return TNLAngle(TNLDeg(deg));
}

// Creates one group with two subgroups, the material first and the clear area second. The caller
// receives the outer group and fills the subgroups through the two references, which are
// overwritten here.
TNLGraphicGroup* NewEboGraphic(int32_t AMaterialBrushID, int32_t ABrushID, TNLGraphicGroup*& AMaterial,
                               TNLGraphicGroup*& AClear)
{
    auto* group = new TNLGraphicGroup;
    AMaterial = group->AddGroup();
    AMaterial->SetBrushID(AMaterialBrushID);
    AClear = group->AddGroup();
    AClear->SetBrushID(ABrushID);
    return group;
}

// --- TKloepperbKoordinaten --------------------------------------------------------------------

bool TKloepperbKoordinaten::IsValid() const
{
    // Repeats the test on k in Calculate from the stored dimensions, so it tells whether the
    // points were filled in. The knuckle centre lies a away from the axis and R - r away from the
    // crown centre, which is possible only if a is not the longer of the two.
    const double a = Durchm / 2 - NebenRadius;
    return (HauptRadius - NebenRadius) * (HauptRadius - NebenRadius) - a * a >= 0;
}

void TKloepperbKoordinaten::Calculate(double D, double B, double R, double r)
{
    *this = TKloepperbKoordinaten{};
    // The dimensions are stored before the early return, because IsValid needs them to recognise
    // an impossible head. The points then keep their defaults.
    Durchm = D;
    Breite = B;
    HauptRadius = R;
    NebenRadius = r;
    const double a = D / 2 - r;
    const double k = (R - r) * (R - r) - a * a;
    if (k < 0)
        return;
    // e is the axial distance between crown centre and knuckle centre, and f the X where the
    // straight rim ends. With D = 800, B = 300, R = 600 and r = 100, a is 300, k is 250000 - 90000
    // = 160000, e is 400 and f is 100.
    const double e = std::sqrt(k);
    const double f = B - R + e;
    P0 = {B - R, 0};
    P1 = {0, D / 2};
    P2 = {f, D / 2};
    // The joint of the two arcs lies on the line from P0 through P4 at distance R, hence the
    // factor R / (R - r). With the numbers above it is 1.2, which gives P3 = (-300 + 480, 360) =
    // (180, 360).
    P3 = {B - R + e * R / (R - r), a * R / (R - r)};
    P4 = {f, a};
    P5 = {f, -a};
    P6 = {P3.X, -P3.Y};
    P7 = {f, -D / 2};
    P8 = {0, -D / 2};
    // Full opening angle of the crown in degrees. P4 to P3 has the same direction as P0 to P3
    // since the arcs are tangent. In the example 2 * atan(60 / 80) is about 73.74, which leaves
    // about 53.13 for one knuckle.
    HauptWinkel = 2 * std::atan((P3.Y - P4.Y) / (P3.X - P4.X)) * kRadToDeg;
    NebenWinkl = 90 - HauptWinkel / 2;
}

bool TKloepperbKoordinaten::CalcIntersect(const TNLPoint2d& A, const TNLPoint2d& B)
{
    if (!IsValid())
        return false;
    struct Arc {
        TNLPoint2d M;
        double R;
        double x1, x2, y1, y2;
    };
    // Crown, upper knuckle, lower knuckle, each with the box that limits the full circle to the
    // arc in use. The straight rim is not among them, so a line that meets only the rim yields
    // false.
    const Arc arcs[] = {
        {P0, HauptRadius, P3.X, P0.X + HauptRadius, P6.Y, P3.Y},
        {P4, NebenRadius, P2.X, P3.X, P3.Y, P2.Y},
        {P5, NebenRadius, P7.X, P6.X, P7.Y, P6.Y},
    };
    const TNLLine2d line(A, B);
    for (const Arc& arc : arcs) {
        const TNLPoint2dArray points = TNLCircle2d(arc.M, arc.R).Intersect(line);
        for (const TNLPoint2d& p : points) {
            if (InBox(p, arc.x1, arc.x2, arc.y1, arc.y2)) {
                // The first hit wins, so the crown has priority over the knuckles. Ps is the point
                // and Ws its direction from the centre of that arc, in radians; both stay
                // untouched when nothing is hit.
                Ps = p;
                Ws = PointAngleRad(arc.M, p);
                return true;
            }
        }
    }
    return false;
}

// Runs from the upper rim clockwise over the crown to the lower rim and stays open at X = 0. An
// arc is given here by its centre and end point.
TNLPath2d TKloepperbKoordinaten::GetPath() const
{
    TNLPath2d path(TNLPathMode::pmOpen, P1);
    path.Add(P2);
    path.Add(P4, P3, TNLRotDir::rdCW);
    path.Add(P0, P6, TNLRotDir::rdCW);
    path.Add(P5, P7, TNLRotDir::rdCW);
    path.Add(P8);
    return path;
}

// The same run in the other geometry family, where an arc takes its end point and radius instead
// of a centre. A change to the contour has to be made in both methods.
TNPath2d TKloepperbKoordinaten::GetN6Path() const
{
    TNPath2d path(KloepperN6(P1));
    path.AddAbs(KloepperN6(P2));
    path.AddAbs(KloepperN6(P3), NebenRadius, TNRotDir::CW);
    path.AddAbs(KloepperN6(P6), HauptRadius, TNRotDir::CW);
    path.AddAbs(KloepperN6(P7), NebenRadius, TNRotDir::CW);
    path.AddAbs(KloepperN6(P8));
    return path;
}

// --- volume -----------------------------------------------------------------------------------

double CalcKloepperbodenVolumen(double B, double D, double R, double r)
{
    // Guards the divisions by R, r and R - r below. The result 0 also stands for dimensions that
    // form no head.
    if (std::fabs(R) < 1e-12 || std::fabs(r) < 1e-12 || R == r)
        return 0;
    const double a = D / 2 - r;
    const double t = a * R / (R - r);
    // t is the radius of the circle where knuckle and crown meet. Beyond R the root below would
    // have a negative argument.
    if (t > R)
        return 0;
    // h0 is the axial distance from the crown centre to the joint, g the axial length of the
    // knuckle and h the height of the crown cap. With D = 800, B = 300, R = 600 and r = 100 they
    // are 480, 80 and 120, which leaves 300 - 120 - 80 = 100 for the straight rim.
    const double h0 = std::sqrt(R * R - t * t);
    const double g = r / R * h0;
    const double l = std::sqrt(r * r - g * g);
    const double m = std::asin(g / r);
    const double h = R - h0;
    // Three bodies added up: the cylinder of the rim, the knuckle as the integral of pi * (a +
    // sqrt(r² - x²))² from 0 to g, and the spherical cap of the crown.
    return (B - h - g) * pi * (D / 2) * (D / 2)
        + pi / 3 * (3 * g * a * a + 3 * g * a * l + 3 * r * r * a * m + 3 * r * r * g - g * g * g)
        + pi / 3 * h * h * (3 * R - h);
}

// --- TBauKloepperb ----------------------------------------------------------------------------

QString TBauKloepperb::GetTypTitle() { return u"Klöpperboden"_s; }

QString TBauKloepperb::GetMeasurementTitle()
{
    return Format(u"Ø %.2f x %.2f x %.2f - R %.2f", {Durchmesser(), Breite(), Wandst(), m_hauptRadius});
}

double TBauKloepperb::GetLichtesVolumen()
{
    // The wall is taken off the depth once, since only the crown side is closed, and off the
    // diameter twice. Both radii shrink by it too, which leaves the arc centres where they are.
    const double s = Wandst();
    return CalcKloepperbodenVolumen(Breite() - s, Durchmesser() - 2 * s, m_hauptRadius - s, m_nebenRadius - s);
}

// Outer body minus inner body, with the same inner dimensions as in GetLichtesVolumen; the two
// have to change together.
double TBauKloepperb::GetMaterialVolumen()
{
    const double s = Wandst();
    return CalcKloepperbodenVolumen(Breite(), Durchmesser(), m_hauptRadius, m_nebenRadius)
        - CalcKloepperbodenVolumen(Breite() - s, Durchmesser() - 2 * s, m_hauptRadius - s, m_nebenRadius - s);
}

double TBauKloepperb::GetAussenFlaeche()
{
    const double D = Durchmesser(), B = Breite(), R = m_hauptRadius, r = m_nebenRadius;
    if (std::fabs(R) < 1e-12 || std::fabs(r) < 1e-12 || R == r)
        return 0;
    const double a = D / 2 - r;
    const double t = a * R / (R - r);
    if (t > R)
        return 0;
    const double c = std::sqrt(R * R - t * t);
    const double g = r / R * c;
    // The knuckle as 50 cylindrical bands, each taken at its left end.
    double bands = 0;
    // The first band sits at x = 0 with radius a + r = D / 2 and so continues the rim; with g = 80
    // a band is 1.6 wide.
    for (int i = 0; i < 50; ++i) {
        const double x = i * g / 50;
        bands += (a + std::sqrt(r * r - x * x)) * 2 * pi * g / 50;
    }
    // Rim cylinder, knuckle bands, then the crown cap as 2 * pi * R times its height R - c.
    return D * pi * (B - (R - c) - g) + bands + 2 * pi * R * (R - c);
}

TKloepperbKoordinaten TBauKloepperb::GetKoordinatenAussen() const
{
    TKloepperbKoordinaten k;
    k.Calculate(Durchmesser(), Breite(), m_hauptRadius, m_nebenRadius);
    return k;
}

// The inner contour shares the centres P0, P4 and P5 with the outer one, because the wall cancels
// out in B - R and in D / 2 - r. CreatePart relies on this when it uses one f for both.
TKloepperbKoordinaten TBauKloepperb::GetKoordinatenInnen() const
{
    const double s = Wandst();
    TKloepperbKoordinaten k;
    k.Calculate(Durchmesser() - 2 * s, Breite() - s, m_hauptRadius - s, m_nebenRadius - s);
    return k;
}

TNLPoint2d TBauKloepperb::GetKonturPunkt(double y)
{
    const TKloepperbKoordinaten k = GetKoordinatenAussen();
    // This starting value, X = 0 with the given y, is also the answer for a head without a valid
    // contour.
    TNLPoint2d result(0, y);
    if (!k.IsValid())
        return result;
    // The contour is symmetrical, so the zone is chosen by the absolute height: crown up to P3,
    // then knuckle. From half a unit below P2 on, the point snaps to the rim corner at X = 0. In
    // the example with P3 = (180, 360), y = 360 gives X = 480 - 300 = 180, and y = 399.6 gives (0,
    // 400).
    const double ay = std::fabs(y);
    if (ay <= k.P3.Y)
        result.X = std::sqrt(m_hauptRadius * m_hauptRadius - y * y) + k.P0.X;
    else if (ay < k.P2.Y - 0.5)
        result.X = std::sqrt(m_nebenRadius * m_nebenRadius - (ay - k.P4.Y) * (ay - k.P4.Y)) + k.P4.X;
    else
        result.Y = y > 0 ? Durchmesser() / 2 : -Durchmesser() / 2;
    return result;
}

double TBauKloepperb::ObsoletGetStutzenOffset(double AStutzenDurchm)
{
    // Axial distance from the top of the crown back to the contour at the nozzle's radius. For D =
    // 800, B = 300, R = 600, r = 100, a nozzle of 720 gives 300 - 180 = 120.
    return Breite() - GetKonturPunkt(AStutzenDurchm / 2).X;
}

bool TBauKloepperb::GetIntersection(double ARelYOff, double ADurchm, TNLLine2d& ALine, TNLAngle& AAngle)
{
    const double B = Breite(), D = Durchmesser();
    // Set before the first exit, so a caller that gets false still finds the crown's top point and
    // angle 0. The same values are the proper result for a centred nozzle without diameter.
    ALine = TNLLine2d(TNLPoint2d(B, 0), TNLPoint2d(B, 0));
    AAngle = TNLAngle(0.0);
    if (std::fabs(ARelYOff) < 1e-12 && std::fabs(ADurchm) < 1e-12)
        return true;
    if (ADurchm > D)
        return false;
    const TKloepperbKoordinaten k = GetKoordinatenAussen();
    // A head without contour has nothing to cut.
    if (!k.IsValid())
        return false;
    // An offset beyond the rim is treated as one at the rim. std::clamp requires the lower bound
    // not to exceed the upper, so D must not be negative here.
    const double y = std::clamp(ARelYOff, -D / 2, D / 2);

    const TNPath2d path = k.GetN6Path();
    const TNPoint2dList cut = path.Intersect(TNInfiniteLine2d(0, y, B, y));
    // The path is open at the rim, so a line parallel to the axis normally crosses it once. Any
    // other count leaves no definite point and ends the search.
    if (cut.GetCount() != 1)
        return false;
    const TNLPoint2d P = KloepperNL(cut.GetPoint(0));
    if (std::fabs(ADurchm) < 1e-12) {
        // Without a diameter the angle is that of the contour's normal, taken from the centre of
        // the arc P lies on. At P = (180, 360) in the example that is the crown centre (-300, 0),
        // so the angle is atan(360 / 480), about 36.87 degrees.
        const TNLPoint2d& m = P.Y > k.P3.Y ? k.P4 : P.Y < -k.P3.Y ? k.P5 : k.P0;
        ALine = TNLLine2d(P, P);
        AAngle = TNLAngle(PointAngleRad(m, P));
        return true;
    }

    // The contour with both straight rims prolonged far behind the rim plane, so that a chord
    // circle near the rim still finds its second point.
    TNPath2d q(-2 * D, D / 2);
    // Leaves out the last segment, the short rim to P8, because the longer one added below takes
    // its place.
    for (int i = 0; i < path.GetCount() - 1; ++i)
        q.Add(path.GetSegment(i));
    q.AddAbs(-2 * D, -D / 2);

    // The circle starts around P and moves along X until its centre sits near the middle of the
    // chord, so that the chord is about as long as the nozzle is wide. The Y of the centre stays
    // fixed.
    TNLPoint2d c = P;
    TNLPoint2d pa, pb;
    for (int pass = 1;; ++pass) {
        const TNPoint2dList chord = q.Intersect(TNCircle2d(KloepperN6(c), ADurchm / 2));
        if (chord.GetCount() != 2)
            return false;
        pa = KloepperNL(chord.GetPoint(0));
        pb = KloepperNL(chord.GetPoint(1));
        const TNLPoint2d mid((pa.X + pb.X) / 2, (pa.Y + pb.Y) / 2);
        c.X = mid.X;
        // Ends once the chord's middle is within 0.1 of the wanted height, or after 21 passes, in
        // which case the last chord is still taken as the result. On the axis, y = 0, symmetry
        // makes the first pass enough.
        if (std::fabs(mid.Y - y) < 0.1 || pass >= 21)
            break;
    }
    ALine = TNLLine2d(pa, pb);
    AAngle = EboChordAngle(pa, pb);
    return true;
}

TNLGraphicGroup* TBauKloepperb::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* clear = nullptr;
    TNLGraphicGroup* group = NewEboGraphic(GetMaterialBrushID(), ABrushID, material, clear);
    const TKloepperbKoordinaten O = GetKoordinatenAussen();
    const TKloepperbKoordinaten I = GetKoordinatenInnen();
    // The caller gets a group with two empty subgroups in these cases, not a null pointer.
    if (ADirection == TNLSight::None || !O.IsValid() || !I.IsValid())
        return group;
    const double D = Durchmesser(), R = m_hauptRadius, r = m_nebenRadius, s = Wandst();
    switch (ADirection) {
    case TNLSight::Front:
    case TNLSight::Behind:
        // Seen along the axis the head is a plain disc. From behind, the opening is added as a
        // clear disc smaller by the wall on each side.
        material->AddPolygon()->AddCircle(0, 0, D / 2);
        if (ADirection == TNLSight::Behind)
            clear->AddPolygon()->AddCircle(0, 0, D / 2 - s);
        return group;
    default: break;
    }
    // Runs the inner contour backwards, from the lower rim to the upper. Appended to the outer
    // run, which goes from top to bottom, it closes the outline of the wall; used alone, it
    // outlines the clear area.
    const auto inner = [&](TNLGraphic* g) {
        g->Add(I.P8);
        g->Add(I.P7);
        g->AddCircle(I.P5, r - s, -90, -I.HauptWinkel / 2);
        g->AddCircle(I.P0, R - s, -I.HauptWinkel / 2, I.HauptWinkel / 2);
        g->AddCircle(I.P4, r - s, I.HauptWinkel / 2, 90);
        g->Add(I.P1);
    };
    TNLPolygon* m = material->AddPolygon();
    m->Add(O.P1);
    m->Add(O.P2);
    // The outer arcs go clockwise with falling angles and a negative radius, whereas the inner
    // ones above go the other way with a positive radius.
    m->AddCircle(O.P4, -r, 90, O.HauptWinkel / 2);
    m->AddCircle(O.P0, -R, O.HauptWinkel / 2, -O.HauptWinkel / 2);
    m->AddCircle(O.P5, -r, -O.HauptWinkel / 2, -90);
    m->Add(O.P8);
    inner(m);
    inner(clear->AddPolygon());
    // The section is drawn with the crown towards positive X. The remaining side view needs no
    // turn and falls to the default branch.
    switch (ADirection) {
    case TNLSight::Above: group->RotateDeg(270); break;
    case TNLSight::Under: group->RotateDeg(90); break;
    case TNLSight::Right: group->RotateDeg(180); break;
    default: break;
    }
    return group;
}

TOCC_Node* TBauKloepperb::CreatePart(double)
{
    const TKloepperbKoordinaten O = GetKoordinatenAussen();
    const TKloepperbKoordinaten I = GetKoordinatenInnen();
    if (!O.IsValid() || !I.IsValid())
        return nullptr;
    const double D = Durchmesser(), B = Breite(), R = m_hauptRadius, r = m_nebenRadius, s = Wandst();
    const double f = O.P2.X;
    auto* part = new TOCC_RevolPart(nullptr, ShortName());
    // Half of the wall's section as (distance from axis, axial position, radius), so X and Y are
    // swapped against the contour points. A row with a nonzero radius is the centre of an arc
    // between its neighbours, negative on the way back along the inside. The last row repeats the
    // first to close the wire.
    const double wire[][3] = {
        {D / 2, 0, 0},
        {D / 2, f, 0},
        {O.P4.Y, f, r},
        {O.P3.Y, O.P3.X, 0},
        {0, B - R, R},
        {0, B, 0},
        {0, B - s, 0},
        {0, B - R, -(R - s)},
        {I.P3.Y, I.P3.X, 0},
        {I.P4.Y, f, -(r - s)},
        {D / 2 - s, f, 0},
        {D / 2 - s, 0, 0},
        {D / 2, 0, 0},
    };
    for (const auto& p : wire)
        part->AddWirePoint(p[0], p[1], p[2]);
    part->SetRotA(90);
    return part;
}

void TBauKloepperb::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomRundrohrEBO::TDB30Import(importHandler);
    // The base import runs first, then these keys are read. "Dicke" holds the depth of the head
    // and goes to Breite, not to the wall thickness.
    SetDurchmesser(importHandler.ReadDouble(u"D"_s));
    SetBreite(importHandler.ReadDouble(u"Dicke"_s));
    m_hauptRadius = importHandler.ReadDouble(u"R1"_s);
    m_nebenRadius = importHandler.ReadDouble(u"R2"_s);
}

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;
using detail::GreaterZero;
using detail::Mass;
} // namespace

// Registers the two radii as the fields this class adds and declares the shown properties with
// caption and format. InnenDurchm is the one property here without the GreaterZero rule.
NL_REGISTER_CLASS(TBauKloepperb, "TDB40.Bauteil.Endboden.Rundrohr.Kloepperboden")
{
    using C = TBauKloepperb;
    c.Field(u"FHauptRadius", &C::m_hauptRadius).IO();
    c.Field(u"FNebenRadius", &C::m_nebenRadius).IO();
    GreaterZero(Mass(c.Property(u"Breite", &C::Breite, &C::SetBreite), 100, u"Breite", u"B", u"0.00 mm"));
    GreaterZero(Mass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), 200, u"Wandstärke", u"s", u"0.00 mm"));
    GreaterZero(
        Mass(c.Property(u"Pruefdruck", &C::Pruefdruck, &C::SetPruefdruck), 800, u"Prüfdruck", u"P max", u"0.0 bar"));
    Mass(c.Property(u"InnenDurchm", &C::InnenDurchm, &C::SetInnenDurchm), 100, u"Innendurchmesser", u"Ø i",
         u"0.00 mm");
    GreaterZero(Mass(c.Property(u"HauptRadius", &C::HauptRadius, &C::SetHauptRadius), 100, u"Hauptradius", u"Rh",
                     u"0.00 mm"));
    GreaterZero(Mass(c.Property(u"NebenRadius", &C::NebenRadius, &C::SetNebenRadius), 100, u"Nebenradius", u"Rn",
                     u"0.00 mm"));
}

void RegisterTypesOfTDB40BauteilKloepperboden()
{
    TypeOf<TBauKloepperb>();
    TypeOf<TBauKloepperbLinkList>();
    TypeOf<TBauKloepperbLink>();
}

} // namespace tdb40

// Placed outside the namespace, hence the full names. Besides the layers of a plain part list,
// this kind also needs TCustomEBOLinkList, the list layer for heads.
NL_INSTANTIATE_LINK(tdb40::TBauKloepperb)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauKloepperb)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauKloepperb)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauKloepperb)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomEBOLinkList, tdb40::TBauKloepperb)
