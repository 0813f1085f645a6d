/*
 * Computes with double-precision rectangles whose edges may stand in either order: measures, hit
 * tests, unions and inner rectangles of a given aspect ratio. IntersectsWith normalises copies,
 * while the inner-rectangle methods carry the signs of width and height through. A bounding box
 * starts from MakeInvalid and grows through operator |.
 */
#include "nlib/math/TNLRect2d.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"

namespace nlib {

void TNLRect2d::MakeInvalid()
{
    // Each edge starts at the extreme opposite to its side, so the first min or max in operator |
    // takes the other operand's value.
    Left = DBL_MAX;
    Top = -DBL_MAX;
    Right = -DBL_MAX;
    Bottom = DBL_MAX;
}

bool TNLRect2d::IsInvalid() const
{
    for (double edge : {Left, Top, Right, Bottom})
        if (edge == DBL_MAX || edge == DBL_MIN)
            return true;
    return false;
}

void TNLRect2d::Normalize()
{
    if (Left > Right)
        std::swap(Left, Right);
    if (Bottom > Top)
        std::swap(Top, Bottom);
}

void TNLRect2d::Round(int digit)
{
    Left = RoundToDigit(Left, digit);
    Top = RoundToDigit(Top, digit);
    Right = RoundToDigit(Right, digit);
    Bottom = RoundToDigit(Bottom, digit);
}

double TNLRect2d::Diagonal() const { return std::sqrt(GetWidth() * GetWidth() + GetHeight() * GetHeight()); }

double TNLRect2d::Ratio() const
{
    const double h = GetHeight();
    if (h == 0)
        return 0;
    return std::fabs(GetWidth() / h);
}

bool TNLRect2d::Contains(double x, double y) const
{
    // Each comparison pair is true when the coordinate separates the two edges: with Left 0 and
    // Right 10, x = 0 fails and x = 10 passes. A rectangle of zero width or height contains
    // nothing.
    return ((Left >= x) != (Right >= x)) && ((Bottom >= y) != (Top >= y));
}

bool TNLRect2d::IntersectsWith(const TNLRect2d& r) const
{
    TNLRect2d a = *this;
    TNLRect2d b = r;
    a.Normalize();
    b.Normalize();
    return !(a.Right < b.Left || a.Left > b.Right || a.Top < b.Bottom || a.Bottom > b.Top);
}

namespace {

double RectSign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

} // namespace

TNLRect2d TNLRect2d::HoriInnerRect(double ratio, TNLAlign align) const
{
    TNLRect2d r = *this;
    // The sign product gives h the sign of the height even when the width is negative. For width
    // 100, height 100 and ratio 2, h is 50; with Bottom at 0 the centre row yields Bottom 25 and
    // Top 75.
    const double h = GetWidth() / ratio * (RectSign(GetWidth()) * RectSign(GetHeight()));
    switch (static_cast<int>(align) / 3) {
    case 0: // top row
        r.Bottom = Top - h;
        break;
    case 1: // centre row
        r.Bottom = Bottom + (GetHeight() - h) / 2;
        break;
    default: // bottom row: Bottom kept
        break;
    }
    r.Top = r.Bottom + h;
    return r;
}

TNLRect2d TNLRect2d::VertInnerRect(double ratio, TNLAlign align) const
{
    TNLRect2d r = *this;
    const double w = GetHeight() * ratio * (RectSign(GetWidth()) * RectSign(GetHeight()));
    switch (static_cast<int>(align) % 3) {
    case 0: // left column: Left kept
        break;
    case 2: // right column
        r.Left = Right - w;
        break;
    default: // centre column
        r.Left = Left + (GetWidth() - w) / 2;
        break;
    }
    r.Right = r.Left + w;
    return r;
}

TNLRect2d TNLRect2d::InnerRect(double ratio, TNLAlign align) const
{
    // A 200 by 100 rectangle has Ratio 2: a ratio of 1 keeps the full height and gives width 100,
    // a ratio of 4 keeps the full width and gives height 50.
    return ratio < Ratio() ? VertInnerRect(ratio, align) : HoriInnerRect(ratio, align);
}

TNLRect2d::operator TRect() const
{
    // Round raises EInvalidOp beyond the 64-bit range (the invalid rectangle has no integer
    // form); a value beyond 32 bits wraps, as an assignment to a 32-bit integer does.
    return TRect{static_cast<int32_t>(nlib::Round(Left)), static_cast<int32_t>(nlib::Round(Top)),
                 static_cast<int32_t>(nlib::Round(Right)), static_cast<int32_t>(nlib::Round(Bottom))};
}

TNLRect2d operator|(const TNLRect2d& r, const TNLPoint2d& p)
{
    return {std::min(r.Left, p.X), std::max(r.Top, p.Y), std::max(r.Right, p.X), std::min(r.Bottom, p.Y)};
}

TNLRect2d operator|(const TNLRect2d& a, const TNLRect2d& b)
{
    // Expects valid operands with Left <= Right and Bottom <= Top; they are not normalised first.
    return {std::min(a.Left, b.Left), std::max(a.Top, b.Top), std::max(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

NL_REGISTER_RECORD(TNLRect2d, "NLib5.Geometrie2D")
{
    r.Field(u"Left", &TNLRect2d::Left).IO();
    r.Field(u"Top", &TNLRect2d::Top).IO();
    r.Field(u"Right", &TNLRect2d::Right).IO();
    r.Field(u"Bottom", &TNLRect2d::Bottom).IO();
}

} // namespace nlib
