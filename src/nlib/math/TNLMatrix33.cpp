/*
 * Builds, combines and inverts 3x3 matrices that map 2-D points as column vectors, with the shift
 * in the third column. Move, Scale and RotateDeg multiply from the left, so each new step acts on
 * a point after the steps already held. The * operator between matrices follows the same reading
 * order, first operand first. Setting up a mapping from unusable points and dividing by zero raise
 * EZeroDivide, while Inverse falls back to the identity.
 */
#include "nlib/math/TNLMatrix33.h"

#include <cmath>

#include "nlib/util/Exception.h"
#include "nlib/math/NLib5Math.h"

namespace nlib {

namespace {

[[noreturn]] void Matrix33RaiseZeroDivide() { throw EZeroDivide(QStringLiteral("Floating point division by zero")); }

double Divide(double a, double b)
{
    if (b == 0)
        Matrix33RaiseZeroDivide();
    return a / b;
}

// The ordinary matrix product l * r.
TNLMatrix33 Product(const TNLMatrix33& l, const TNLMatrix33& r)
{
    TNLMatrix33 m;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m.FA[row][col] = l.FA[row][0] * r.FA[0][col] + l.FA[row][1] * r.FA[1][col] + l.FA[row][2] * r.FA[2][col];
    return m;
}

TNLMatrix33 Identity()
{
    TNLMatrix33 m;
    m.SetIdentity();
    return m;
}

} // namespace

// The fresh value clears the shift and the other off-diagonal elements, so a setter that calls
// this afterwards fills in only what differs from the identity.
void TNLMatrix33::SetIdentity()
{
    *this = TNLMatrix33();
    FA[0][0] = FA[1][1] = FA[2][2] = 1;
}

void TNLMatrix33::SetTransformation(const TNLPoint2d& from1, const TNLPoint2d& from2, const TNLPoint2d& to1, const TNLPoint2d& to2)
{
    // Each axis gets its own scale and shift, without rotation: X values 10 and 20 sent to 100 and
    // 120 give a00 = 2 and a shift of 100 - 20 = 80. Both divisions come before SetIdentity, so if
    // the from points share an X or a Y, the exception leaves the matrix unchanged.
    const double a00 = Divide(to1.X - to2.X, from1.X - from2.X);
    const double a11 = Divide(to1.Y - to2.Y, from1.Y - from2.Y);
    SetIdentity();
    FA[0][0] = a00;
    FA[1][1] = a11;
    FA[0][2] = to1.X - from1.X * a00;
    FA[1][2] = to1.Y - from1.Y * a11;
}

void TNLMatrix33::SetTransformation(const TNLPoint2d& from1, const TNLPoint2d& from2, const TNLPoint2d& from3,
                                    const TNLPoint2d& to1, const TNLPoint2d& to2, const TNLPoint2d& to3)
{
    const double x1 = from1.X, y1 = from1.Y, x2 = from2.X, y2 = from2.Y, x3 = from3.X, y3 = from3.Y;
    const double X1 = to1.X, Y1 = to1.Y, X2 = to2.X, Y2 = to2.Y, X3 = to3.X, Y3 = to3.Y;
    // The divisor is twice the signed area of the from triangle, with its sign reversed; it is 0
    // for points on one line, which raises before the matrix is touched. For (0, 0), (1, 0), (0,
    // 1) k is -1 and the first row becomes X2 - X1, X3 - X1, X1.
    const double k = Divide(1, x1 * (y3 - y2) + x2 * (y1 - y3) + x3 * (y2 - y1));
    SetIdentity();
    FA[0][0] = k * (y1 * (X2 - X3) + y2 * (X3 - X1) + y3 * (X1 - X2));
    FA[0][1] = k * (x1 * (X3 - X2) + x2 * (X1 - X3) + x3 * (X2 - X1));
    FA[1][0] = k * (y1 * (Y2 - Y3) + y2 * (Y3 - Y1) + y3 * (Y1 - Y2));
    FA[1][1] = k * (x1 * (Y3 - Y2) + x2 * (Y1 - Y3) + x3 * (Y2 - Y1));
    FA[0][2] = k * (x1 * (y3 * X2 - y2 * X3) + x2 * (y1 * X3 - y3 * X1) + x3 * (y2 * X1 - y1 * X2));
    FA[1][2] = k * (x1 * (y3 * Y2 - y2 * Y3) + x2 * (y1 * Y3 - y3 * Y1) + x3 * (y2 * Y1 - y1 * Y2));
}

void TNLMatrix33::Move(double dx, double dy)
{
    TNLMatrix33 t = Identity();
    t.FA[0][2] = dx;
    t.FA[1][2] = dy;
    *this = Product(t, *this);
}

void TNLMatrix33::Scale(double cx, double cy)
{
    TNLMatrix33 s = Identity();
    s.FA[0][0] = cx;
    s.FA[1][1] = cy;
    *this = Product(s, *this);
}

void TNLMatrix33::RotateDeg(double angleDeg)
{
    const double x = angleDeg * cDegToRad;
    // Rounding removes the residue of about 6e-17 that cos leaves at 90 degrees, so quarter turns
    // get exact zeros and ones.
    const double s = RoundToDigit(std::sin(x), -15);
    const double c = RoundToDigit(std::cos(x), -15);
    TNLMatrix33 r = Identity();
    r.FA[0][0] = c;
    r.FA[0][1] = -s;
    r.FA[1][0] = s;
    r.FA[1][1] = c;
    *this = Product(r, *this);
}

void TNLMatrix33::RotateDeg(double x0, double y0, double angleDeg)
{
    // The order matters: the centre goes to the origin, the turn is made there, then the centre
    // goes back. Turning (2, 0) by 90 degrees about (1, 0) passes through (1, 0) and (0, 1) and
    // ends at (1, 1).
    Move(-x0, -y0);
    RotateDeg(angleDeg);
    Move(x0, y0);
}

TNLAngle TNLMatrix33::Rotation() const
{
    // Taking the difference of two mapped points cancels the shift. Only the image of the X axis
    // counts, so a matrix mirrored in X reports half a turn.
    const TNLPoint2d origin = *this * TNLPoint2d(0, 0);
    const TNLPoint2d unitX = *this * TNLPoint2d(1, 0);
    return TNLAngle::Create(origin.X, origin.Y, unitX.X, unitX.Y);
}

double TNLMatrix33::Det() const
{
    const auto& a = FA;
    return a[0][0] * a[1][1] * a[2][2] + a[0][1] * a[1][2] * a[2][0] + a[0][2] * a[1][0] * a[2][1]
           - a[0][0] * a[1][2] * a[2][1] - a[0][1] * a[1][0] * a[2][2] - a[0][2] * a[1][1] * a[2][0];
}

// The cofactors are written already transposed, so the product with the original matrix is Det()
// times the identity and Inverse needs no Transp.
TNLMatrix33 TNLMatrix33::Adjoint() const
{
    const auto& a = FA;
    TNLMatrix33 m;
    m.FA[0][0] = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    m.FA[0][1] = a[0][2] * a[2][1] - a[0][1] * a[2][2];
    m.FA[0][2] = a[0][1] * a[1][2] - a[0][2] * a[1][1];
    m.FA[1][0] = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    m.FA[1][1] = a[0][0] * a[2][2] - a[0][2] * a[2][0];
    m.FA[1][2] = a[0][2] * a[1][0] - a[0][0] * a[1][2];
    m.FA[2][0] = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    m.FA[2][1] = a[0][1] * a[2][0] - a[0][0] * a[2][1];
    m.FA[2][2] = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    return m;
}

TNLMatrix33 TNLMatrix33::Inverse() const
{
    const double det = Det();
    // A determinant within the default tolerance counts as singular and gives the identity instead
    // of an exception. A uniform scale of 1e-7 has determinant 1e-14 and falls under this.
    if (IsZero(det, 0))
        return Identity();
    return Adjoint() / det;
}

TNLMatrix33 TNLMatrix33::Transp() const
{
    TNLMatrix33 m;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m.FA[row][col] = FA[col][row];
    return m;
}

// The operands are swapped so that (a * b) * p equals b * (a * p). With a moving by 10 and b
// scaling by 2, x = 1 becomes 22, not 12.
TNLMatrix33 operator*(const TNLMatrix33& a, const TNLMatrix33& b) { return Product(b, a); }

TNLPoint2d operator*(const TNLMatrix33& m, const TNLPoint2d& p)
{
    // The bottom row is not read and there is no division by a third coordinate, so only the first
    // two rows affect a mapped point.
    return {m.FA[0][0] * p.X + m.FA[0][1] * p.Y + m.FA[0][2], m.FA[1][0] * p.X + m.FA[1][1] * p.Y + m.FA[1][2]};
}

TNLRect2d operator*(const TNLMatrix33& m, const TNLRect2d& r)
{
    // Two opposite corners describe the image fully for moves and scales along the axes; under a
    // rotation the other two corners do not enter the result.
    const TNLPoint2d lt = m * r.LeftTop();
    const TNLPoint2d rb = m * r.RightBottom();
    return {lt.X, lt.Y, rb.X, rb.Y};
}

TNLMatrix33 operator*(const TNLMatrix33& m, double k)
{
    TNLMatrix33 r;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            r.FA[row][col] = m.FA[row][col] * k;
    return r;
}

TNLMatrix33 operator/(const TNLMatrix33& m, double k)
{
    if (k == 0)
        Matrix33RaiseZeroDivide();
    TNLMatrix33 r;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            r.FA[row][col] = m.FA[row][col] / k;
    return r;
}

} // namespace nlib
