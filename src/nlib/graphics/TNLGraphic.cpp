/*
 * Keeps lists of world points, cuts them along a line and computes the points of rectangles, arcs,
 * circles and saddle curves. The shapes append what the generators return to their own list, and
 * polyline and polygon hand a copy of it to the painter. The arc and circle generators all end in
 * the ArcPoints that takes two angles, which normalises them with Into360. Insert, Delete and Trim
 * work on a separate vector and install it through SetPoints, whereas Transform writes in place
 * and therefore detaches the storage first.
 */
#include "nlib/graphics/TNLGraphic.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/math/TNLPath2d.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <cmath>
#include <limits>

namespace nlib {

TNLPoint2d UnsetPoint2d()
{
    // For a floating type min() is the smallest positive normal value, not the most negative one,
    // so this point lies next to the origin yet differs from an exact 0, 0.
    constexpr double u = std::numeric_limits<double>::min();
    return TNLPoint2d(u, u);
}

namespace {

void CheckIndex(int32_t AIndex, int32_t ACount)
{
    if (AIndex < 0 || AIndex >= ACount)
        throw EListError(Format(cListIndexError, {AIndex}));
}

} // namespace

double Into360(double a)
{
    if (!std::isfinite(a))
        throw EInvalidOp(Format(u"Invalid angle %g", {a}));
    // Keeps the loops below short: they run at most a few thousand times. fmod keeps the sign, so
    // a negative remainder still needs the second loop.
    if (std::fabs(a) > 1e6)
        a = std::fmod(a, 360.0);
    // Strictly greater, so 360 stays and a circle from 0 to 360 keeps its sweep. 725 becomes 365,
    // then 5; -90 becomes 270.
    while (a > 360)
        a -= 360;
    while (a < 0)
        a += 360;
    return a;
}

namespace {

TNLPoint2dArray FromVector(const std::vector<TNLPoint2d>& points)
{
    TNLPoint2dArray r;
    r.SetLength(int(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        r[int(i)] = points[i];
    return r;
}

} // namespace

// ---------------------------------------------------------------- TNLGraphic

TNLGraphic::TNLGraphic(const TNLPoint2dArray& APointList) : m_pointList(APointList.Copy()) {}
TNLGraphic::TNLGraphic(const std::vector<TNLPoint2d>& APointList) : m_pointList(FromVector(APointList)) {}
TNLGraphic::TNLGraphic(std::initializer_list<TNLPoint2d> APointList) { Add(APointList); }
TNLGraphic::TNLGraphic(const std::vector<double>& ACoordinateList) { Add(ACoordinateList); }
TNLGraphic::TNLGraphic(std::initializer_list<double> ACoordinateList) { Add(ACoordinateList); }

// The reference leads into the list itself, so do not hold it across a call that changes the list.
const TNLPoint2d& TNLGraphic::GetPoint(int32_t AIndex) const
{
    CheckIndex(AIndex, Count());
    return m_pointList[AIndex];
}

TNLPoint2d TNLGraphic::FirstPoint() const { return Count() > 0 ? m_pointList[0] : UnsetPoint2d(); }
TNLPoint2d TNLGraphic::LastPoint() const { return Count() > 0 ? m_pointList[Count() - 1] : UnsetPoint2d(); }

void TNLGraphic::Add(const TNLPoint2dArray& APointList)
{
    const TNLPoint2dArray source = APointList; // the list may be our own
    for (const TNLPoint2d& p : source)
        m_pointList.Add(p);
}

void TNLGraphic::Add(const std::vector<TNLPoint2d>& APointList)
{
    for (const TNLPoint2d& p : APointList)
        m_pointList.Add(p);
}

void TNLGraphic::Add(std::initializer_list<TNLPoint2d> APointList)
{
    for (const TNLPoint2d& p : APointList)
        m_pointList.Add(p);
}

void TNLGraphic::Add(const std::vector<double>& ACoordinateList)
{
    // Testing i + 1 rather than size() - 1 keeps an empty list from wrapping round in unsigned
    // arithmetic. Five values give two points.
    for (size_t i = 0; i + 1 < ACoordinateList.size(); i += 2)
        m_pointList.Add(TNLPoint2d(ACoordinateList[i], ACoordinateList[i + 1]));
}

void TNLGraphic::Add(std::initializer_list<double> ACoordinateList)
{
    Add(std::vector<double>(ACoordinateList));
}

void TNLGraphic::AddReverse(const TNLPoint2dArray& APointList)
{
    // A separate array object as in Add: the argument may be m_pointList itself, which grows
    // during the loop.
    const TNLPoint2dArray source = APointList;
    for (int i = source.Length() - 1; i >= 0; --i)
        m_pointList.Add(source[i]);
}

void TNLGraphic::Add(const TNLPath2d& APath)
{
    if (APath.GetCount() < 1)
        return;
    Add(APath.GetPointArray(TNLDeg{6}));
}

void TNLGraphic::AddRectangle(double AX1, double AY1, double AX2, double AY2)
{
    Add(RectanglePoints(AX1, AY1, AX2, AY2));
}

void TNLGraphic::AddCircle(double AX, double AY, double ARadius, double AFromAngle, double AToAngle)
{
    Add(ArcPoints(AX, AY, ARadius, AFromAngle, AToAngle));
}

void TNLGraphic::AddCircle(double AX, double AY, double ARadius, double AFromX, double AFromY, double AToX,
                           double AToY)
{
    Add(ArcPoints(AX, AY, ARadius, AFromX, AFromY, AToX, AToY));
}

void TNLGraphic::AddCircle(double AX, double AY, double ARadius) { Add(CirclePoints(AX, AY, ARadius)); }

// The braces select the initializer_list overload; without them the method would call itself
// endlessly.
void TNLGraphic::Insert(int32_t AIndex, const TNLPoint2d& APoint) { Insert(AIndex, {APoint}); }

void TNLGraphic::Insert(int32_t AIndex, const TNLPoint2dArray& APointList)
{
    // Unlike CheckIndex this admits Count() itself, which appends.
    if (AIndex < 0 || AIndex > Count())
        throw EListError(Format(cListIndexError, {AIndex}));
    // A copy of its own lets APointList be this very list: vector::insert must not be given a
    // range out of the vector it changes.
    std::vector<TNLPoint2d> points = Points();
    points.insert(points.begin() + AIndex, APointList.begin(), APointList.end());
    SetPoints(points);
}

void TNLGraphic::Insert(int32_t AIndex, std::initializer_list<TNLPoint2d> APointList)
{
    Insert(AIndex, TNLPoint2dArray(APointList));
}

void TNLGraphic::Delete(int32_t AIndex)
{
    CheckIndex(AIndex, Count());
    std::vector<TNLPoint2d> points = Points();
    points.erase(points.begin() + AIndex);
    SetPoints(points);
}

// The way back to the first point is not counted, for a polygon either: (0,0), (3,0), (3,4) gives
// 7, not 12. Fewer than two points give 0.
double TNLGraphic::Perimeter() const
{
    double sum = 0;
    for (int i = 1; i < Count(); ++i)
        sum += m_pointList[i - 1].Distance(m_pointList[i]);
    return sum;
}

void TNLGraphic::SetPoints(const std::vector<TNLPoint2d>& APoints) { m_pointList = FromVector(APoints); }

void TNLGraphic::Detach() { m_pointList = m_pointList.Copy(); }

void TNLGraphic::Transform(const TNLMatrix33& AMatrix)
{
    // Without this, other arrays sharing the storage would be transformed along with the list.
    Detach();
    for (TNLPoint2d& p : m_pointList)
        p = AMatrix * p;
}

TNLRect2d TNLGraphic::OuterRect()
{
    TNLRect2d r = EmptyOuterRect();
    for (const TNLPoint2d& p : m_pointList)
        r = r | p;
    return r;
}

// ---------------------------------------------------------------- polyline and polygon

void TNLPolyline::DoPaint(TNLPainter* APainter) { APainter->PaintPolyline(Points()); }

void TNLPolyline::Trim(const TNLPoint2d& APa, const TNLPoint2d& APb) { SetPoints(TrimPoints(Points(), APa, APb, false)); }

void TNLPolygon::DoPaint(TNLPainter* APainter) { APainter->PaintPolygon(Points()); }

void TNLPolygon::Trim(const TNLPoint2d& APa, const TNLPoint2d& APb) { SetPoints(TrimPoints(Points(), APa, APb, true)); }

namespace {

/// Positive left of the directed line A to B, negative right, 0 on it (within 1e-7).
int SideOf(const TNLPoint2d& A, const TNLPoint2d& B, const TNLPoint2d& P)
{
    // The cross product of AB and AP. For A (0,0), B (10,0) and P (5,2) it is 20, so P is left.
    // The tolerance applies to this product, not to the distance, so it narrows as AB gets longer.
    // If A equals B the product is 0 for every point and nothing counts as right.
    const double cross = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    if (std::fabs(cross) < 1e-7)
        return 0;
    return cross > 0 ? 1 : -1;
}

bool Differs(const TNLPoint2d& a, const TNLPoint2d& b)
{
    return std::fabs(a.X - b.X) > 0.001 || std::fabs(a.Y - b.Y) > 0.001;
}

void AddPoint(std::vector<TNLPoint2d>& out, const TNLPoint2d& p)
{
    // Compares with the last kept point, not the last one offered, so a run of tiny steps still
    // yields a point once it has moved far enough.
    if (out.empty() || Differs(out.back(), p))
        out.push_back(p);
}

bool Outside(double v, double a, double b)
{
    return v < std::min(a, b) || v > std::max(a, b);
}

/// The crossing of the line through Q and P with the line A-B, when it lies in the span of Q
/// and P in x or in y; none for parallel lines.
bool Crossing(const TNLPoint2d& A, const TNLPoint2d& B, const TNLPoint2d& Q, const TNLPoint2d& P, TNLPoint2d& S)
{
    const double dx1 = P.X - Q.X, dy1 = P.Y - Q.Y;
    const double dx2 = B.X - A.X, dy2 = B.Y - A.Y;
    const double den = dx1 * dy2 - dy1 * dx2;
    if (den == 0)
        return false;
    // Solves Q + t * (P - Q) for the line A-B. With A (0,0), B (10,0), Q (5,4), P (5,-4), den is
    // 80 and t is 40 / 80 = 0.5, giving S (5,0).
    const double t = ((A.X - Q.X) * dy2 - (A.Y - Q.Y) * dx2) / den;
    S = TNLPoint2d(Q.X + t * dx1, Q.Y + t * dy1);
    // Lying within one span is enough. An upright or level segment has no extent in the other
    // coordinate, where rounding alone could put S outside.
    return !(Outside(S.X, Q.X, P.X) && Outside(S.Y, Q.Y, P.Y));
}

} // namespace

// Walks the segments, keeping points left of or on A-B and adding a crossing wherever the side
// changes. The result is a single list: where a line dips to the right and returns, its two
// crossings follow each other and the parts stay joined along A-B.
std::vector<TNLPoint2d> TrimPoints(const std::vector<TNLPoint2d>& APoints, const TNLPoint2d& A, const TNLPoint2d& B,
                                   bool AClosed)
{
    std::vector<TNLPoint2d> out;
    if (APoints.empty())
        return out;
    const auto right = [&](const TNLPoint2d& p) { return SideOf(A, B, p) < 0; };
    if (!right(APoints[0]))
        AddPoint(out, APoints[0]);
    for (size_t i = 1; i < APoints.size(); ++i) {
        const TNLPoint2d& Q = APoints[i - 1];
        const TNLPoint2d& P = APoints[i];
        TNLPoint2d S;
        // The crossing must go in before P to keep the order along the line. If Q lies on A-B the
        // crossing coincides with it, and AddPoint drops the repeat.
        if (right(Q) != right(P) && Crossing(A, B, Q, P, S))
            AddPoint(out, S);
        if (!right(P))
            AddPoint(out, P);
    }
    if (AClosed && APoints.size() > 1) {
        const TNLPoint2d& last = APoints.back();
        const TNLPoint2d& first = APoints.front();
        TNLPoint2d S;
        if (right(last) != right(first) && Crossing(A, B, last, first, S)) {
            // The closing segment runs from last to first. If first was cut away, S becomes the
            // new start; otherwise it follows the last kept point and leads back to first. Cutting
            // (0,0), (10,0), (10,10), (0,10) along (0,5) to (10,5) leaves (0,5), (10,5), (10,10),
            // (0,10).
            if (right(first)) {
                if (out.empty() || Differs(out.front(), S))
                    out.insert(out.begin(), S);
            } else {
                AddPoint(out, S);
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- point generators

TNLPoint2dArray RectanglePoints(double X1, double Y1, double X2, double Y2)
{
    return TNLPoint2dArray{TNLPoint2d(X1, Y1), TNLPoint2d(X2, Y1), TNLPoint2d(X2, Y2), TNLPoint2d(X1, Y2),
                           TNLPoint2d(X1, Y1)};
}

TNLPoint2dArray RectanglePoints(const TNLPoint2d& P1, const TNLPoint2d& P2) { return RectanglePoints(P1.X, P1.Y, P2.X, P2.Y); }

TNLPoint2dArray RectanglePoints(const TNLRect2d& R) { return RectanglePoints(R.Left, R.Top, R.Right, R.Bottom); }

TNLPoint2dArray ArcPoints(double X, double Y, double Radius, double FromAngle, double ToAngle)
{
    if (IsZero(Radius))
        return TNLPoint2dArray{TNLPoint2d(X, Y)};
    const double from = Into360(FromAngle) * cDegToRad;
    const double to = Into360(ToAngle) * cDegToRad;
    const double twoDeg = 2 * cDegToRad;
    // The sign of the radius carries only the direction; the distance from the centre is its
    // absolute value.
    const double step = Radius > 0 ? twoDeg : -twoDeg;
    double sweep = step > 0 ? to - from : from - to;
    // Carries the sweep across 0 degrees: from 350 to 10 with a positive radius is -340, hence 20.
    while (sweep < 0)
        sweep += c2Pi;
    // The default rounding mode rounds halves to the even neighbour.
    const double steps = std::nearbyint(sweep / twoDeg);
    // Negated so that NaN throws as well; converting such a value to int would be undefined.
    if (!(steps < 1e7))
        throw EArgumentOutOfRange(Format(u"Arc of %g degrees", {sweep * cRadToDeg}));
    int n = int(steps);
    // Short sweeps still need a start and an end. Equal angles give the same point twice.
    if (n <= 1)
        n = 2;
    const double r = std::fabs(Radius);
    TNLPoint2dArray points;
    points.SetLength(n);
    for (int i = 0; i < n - 1; ++i) {
        // Computed from i rather than summed up, so rounding errors do not accumulate.
        const double a = from + i * step;
        points[i] = TNLPoint2d(X + r * std::cos(a), Y + r * std::sin(a));
    }
    // Set from the end angle itself, so the last segment takes up the rest of the sweep: 0 to 90
    // degrees gives 45 points, at 0, 2, up to 86, and then 90.
    points[n - 1] = TNLPoint2d(X + r * std::cos(to), Y + r * std::sin(to));
    return points;
}

TNLPoint2dArray ArcPoints(const TNLPoint2d& Pm, double Radius, double FromAngle, double ToAngle)
{
    return ArcPoints(Pm.X, Pm.Y, Radius, FromAngle, ToAngle);
}

TNLPoint2dArray ArcPoints(double X, double Y, double Radius, double FromX, double FromY, double ToX, double ToY)
{
    TNLPoint2dArray points = ArcPoints(X, Y, Radius, VectorAngleDeg(FromX - X, FromY - Y), VectorAngleDeg(ToX - X, ToY - Y));
    // The given points replace the computed ends even when they are not at distance Radius from
    // the centre. For radius 0 there is only the centre, which stays.
    if (points.Length() >= 2) {
        points[0] = TNLPoint2d(FromX, FromY);
        points[points.Length() - 1] = TNLPoint2d(ToX, ToY);
    }
    return points;
}

TNLPoint2dArray CirclePoints(double X, double Y, double Radius) { return ArcPoints(X, Y, Radius, 0, 360); }

TNLPoint2dArray CirclePoints(const TNLPoint2d& Pm, double Radius) { return CirclePoints(Pm.X, Pm.Y, Radius); }

TNLPoint2dArray SaddlePoints(double X, double Y, double MainRadius, double BranchRadius, bool FromRight)
{
    const double R = MainRadius;
    double r = BranchRadius;
    if (R < r) {
        // A branch wider than the main cylinder has no such curve and yields one point; an excess
        // within 1e-7 is taken as rounding and treated as equal radii.
        if (r - R > 1e-7)
            return TNLPoint2dArray{TNLPoint2d(X, Y)};
        r = R;
    }
    TNLPoint2dArray points;
    points.SetLength(61);
    for (int i = 0; i <= 30; ++i) {
        const double t = 3.0 * i * cDegToRad;
        const double s = std::pow(r * std::sin(t), 2);
        // f is the sideways offset and g the height on the main circle at the same depth s. With R
        // = 5 and r = 3 the curve starts at X ± 3 and height Y; in the middle f is 0 and g is 4,
        // so it lies at Y - 1.
        const double fr = r * r - s, gr = R * R - s;
        // Rounding can push the difference just below 0, where sqrt would return NaN.
        const double f = fr > 0 ? std::sqrt(fr) : 0;
        const double g = gr > 0 ? std::sqrt(gr) : 0;
        const double y = Y - (R - g);
        points[i] = TNLPoint2d(FromRight ? X + f : X - f, y);
        // The mirrored half is filled from the far end; at i = 30 both writes meet in the middle
        // point. FromRight only reverses the order.
        points[60 - i] = TNLPoint2d(FromRight ? X - f : X + f, y);
    }
    return points;
}

TNLPoint2dArray ArcPointsBySagitta(double X1, double Y1, double X2, double Y2, double H)
{
    if (!(H > 0))
        return TNLPoint2dArray();
    const double c = std::hypot(X2 - X1, Y2 - Y1);
    if (IsZero(c))
        return TNLPoint2dArray();
    // Follows from r² = (c/2)² + (r - H)² with g = r - H. A chord of 8 and H = 2 give g = 3 and
    // radius 5. When H exceeds half the chord g turns negative and the arc is longer than a half
    // circle.
    const double g = (c * c - 4 * H * H) / (8 * H);
    // The centre lies g (signed) along the unit normal to the left of the way from the first
    // point to the second, so the arc of height H bulges to its right in every direction.
    const double nx = -(Y2 - Y1) / c, ny = (X2 - X1) / c;
    const double cx = (X1 + X2) / 2 + g * nx;
    const double cy = (Y1 + Y2) / 2 + g * ny;
    // g + H equals (c² + 4H²) / 8H and is therefore positive, so the arc runs counter-clockwise.
    // From (0,0) to (8,0) with H = 2 the centre is (4,3) and the arc passes below the chord
    // through (4,-2).
    return ArcPoints(cx, cy, g + H, VectorAngleDeg(X1 - cx, Y1 - cy), VectorAngleDeg(X2 - cx, Y2 - cy));
}

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

// The point list is the one registered field; polyline and polygon add no data of their own, so
// their bodies stay empty.
NL_REGISTER_CLASS(TNLGraphic, "NLib5.Graphic") { c.Field(u"FPointList", &TNLGraphic::m_pointList).IO(); }
NL_REGISTER_CLASS(TNLPolyline, "NLib5.Graphic") {}
NL_REGISTER_CLASS(TNLPolygon, "NLib5.Graphic") {}
