/*
 * Combines plane transformations held as 3x3 matrices. Move, Scale and Rotate each fill an
 * elementary matrix and chain it through the product operator, which multiplies its operands in
 * reverse so that a chain reads from left to right. The inverse comes from the determinant and the
 * adjoint, and the remaining operators work element by element on all nine values, the third row
 * included.
 */
#include "nlib/geom2d/TNMatrix33.h"

#include "nlib/geom2d/Geom2dConstants.h"

namespace nlib {

using geom2d::EqualEps;
using geom2d::IsNull;
using geom2d::cEpsDir;

double TNMatrix33::Det() const
{
    const auto& a = FA;
    return a[0][0] * a[1][1] * a[2][2] + a[0][1] * a[1][2] * a[2][0] + a[0][2] * a[1][0] * a[2][1]
        - a[0][0] * a[1][2] * a[2][1] - a[0][1] * a[1][0] * a[2][2] - a[0][2] * a[1][1] * a[2][0];
}

TNMatrix33 TNMatrix33::Adjoint() const
{
    const auto& a = FA;
    TNMatrix33 r;
    // r[i][j] is the cofactor of a[j][i].
    r.FA[0][0] = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    r.FA[0][1] = a[0][2] * a[2][1] - a[0][1] * a[2][2];
    r.FA[0][2] = a[0][1] * a[1][2] - a[0][2] * a[1][1];
    r.FA[1][0] = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    r.FA[1][1] = a[0][0] * a[2][2] - a[0][2] * a[2][0];
    r.FA[1][2] = a[0][2] * a[1][0] - a[0][0] * a[1][2];
    r.FA[2][0] = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    r.FA[2][1] = a[0][1] * a[2][0] - a[0][0] * a[2][1];
    r.FA[2][2] = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    return r;
}

TNMatrix33 TNMatrix33::Inverse() const
{
    const double det = Det();
    // The threshold applies to the determinant, not to the elements: a scale of 1e-7 on both axes
    // has the determinant 1e-14 and so yields the identity as well.
    if (IsNull(det))
        return TNMatrix33();
    return Adjoint() / det;
}

TNMatrix33 TNMatrix33::Transp() const
{
    TNMatrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.FA[i][j] = FA[j][i];
    return r;
}

void TNMatrix33::Move(double adx, double ady)
{
    TNMatrix33 t;
    t.FA[0][2] = adx;
    t.FA[1][2] = ady;
    *this = *this * t;
}

void TNMatrix33::Scale(double cx, double cy)
{
    // Acts about the origin and so also scales a translation already held: Move(2, 0) followed by
    // Scale(3, 1) leaves 6 in FA[0][2].
    TNMatrix33 s;
    s.FA[0][0] = cx;
    s.FA[1][1] = cy;
    *this = *this * s;
}

void TNMatrix33::Rotate(const TNAngle& aphi)
{
    double s = 0;
    double c = 0;
    aphi.SinCos(s, c);
    TNMatrix33 r;
    r.FA[0][0] = c;
    r.FA[0][1] = -s;
    r.FA[1][0] = s;
    r.FA[1][1] = c;
    *this = *this * r;
}

void TNMatrix33::Rotate(double axm, double aym, const TNAngle& aphi)
{
    // The order matters: bring the centre to the origin, turn, then bring it back. A quarter turn
    // about (1,0) takes (2,0) to (1,0), then to (0,1), and finally to (1,1).
    Move(-axm, -aym);
    Rotate(aphi);
    Move(axm, aym);
}

bool operator==(const TNMatrix33& a, const TNMatrix33& b)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!EqualEps(a.FA[i][j], b.FA[i][j], cEpsDir))
                return false;
    return true;
}

TNMatrix33 operator+(const TNMatrix33& a, const TNMatrix33& b)
{
    TNMatrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.FA[i][j] = a.FA[i][j] + b.FA[i][j];
    return r;
}

TNMatrix33 operator-(const TNMatrix33& a, const TNMatrix33& b)
{
    TNMatrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.FA[i][j] = a.FA[i][j] - b.FA[i][j];
    return r;
}

TNMatrix33 operator*(const TNMatrix33& left, const TNMatrix33& right)
{
    TNMatrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Row of right times column of left. Swapping the operands here would reverse the
            // order of steps for Move, Scale and Rotate too.
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += right.FA[i][k] * left.FA[k][j];
            r.FA[i][j] = sum;
        }
    return r;
}

TNMatrix33 operator*(const TNMatrix33& m, double factor)
{
    // FA[2][2] is scaled along with the rest, so the identity times 2 has a determinant of 8, not
    // 4.
    TNMatrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.FA[i][j] = m.FA[i][j] * factor;
    return r;
}

TNMatrix33 operator/(const TNMatrix33& m, double divisor)
{
    // The divisor is not tested here; Inverse rules out a determinant near zero before it divides.
    TNMatrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.FA[i][j] = m.FA[i][j] / divisor;
    return r;
}

} // namespace nlib
