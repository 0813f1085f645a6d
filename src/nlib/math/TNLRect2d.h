#pragma once

#include <cstdint>

#include "nlib/core/RttiDecl.h"
#include "nlib/util/TRect.h"
#include "nlib/math/TNLPoint2d.h"

namespace nlib {

enum class TNLAlign : uint8_t; // nlib/core/NLib5Types.h

/// A rectangle of the drawing layer. The measures, centre and corner accessors, Normalize,
/// IntersectsWith and the union (operator |) take Top as the larger Y (Y up); the margin
/// operators (+ and - with a number or a margin rectangle) take Top as the smaller Y (page
/// layout). Edges are kept as given, never reordered implicitly. The invalid rectangle
/// (MakeInvalid) is the empty start of a bounding box: its union with anything is the other.
struct TNLRect2d {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    constexpr TNLRect2d() = default;
    constexpr TNLRect2d(double left, double top, double right, double bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom)
    {
    }
    constexpr TNLRect2d(const TRect& r) : Left(r.Left), Top(r.Top), Right(r.Right), Bottom(r.Bottom) {}
    static constexpr TNLRect2d Create(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2}; }
    static constexpr TNLRect2d Create(const TPoint& p1, const TPoint& p2) { return {double(p1.X), double(p1.Y), double(p2.X), double(p2.Y)}; }

    void Clear() { *this = TNLRect2d(); }
    void Init(double left, double top, double right, double bottom) { *this = TNLRect2d(left, top, right, bottom); }
    void MakeInvalid();
    /// Any edge at the largest double, or at the smallest normal double (an older marker).
    bool IsInvalid() const;
    bool IsValid() const { return !IsInvalid(); }
    /// Left <= Right and Bottom <= Top afterwards.
    void Normalize();
    /// Each edge to a multiple of 10^digit (negative digit: decimals), halves away from zero.
    void Round(int digit);

    constexpr TNLPoint2d LeftTop() const { return {Left, Top}; }
    constexpr TNLPoint2d RightBottom() const { return {Right, Bottom}; }
    constexpr double GetWidth() const { return Right - Left; }
    constexpr double GetHeight() const { return Top - Bottom; }
    double Diagonal() const;
    /// |width / height|; 0 for a height of exactly 0.
    double Ratio() const;
    constexpr double CenterX() const { return (Left + Right) / 2; }
    constexpr double CenterY() const { return (Bottom + Top) / 2; }
    constexpr TNLPoint2d CenterPoint() const { return {CenterX(), CenterY()}; }
    constexpr TNLPoint2d Middle() const { return CenterPoint(); }
    constexpr TNLPoint2d GetCenter() const { return CenterPoint(); }
    constexpr TNLPoint2d GetLeftBottom() const { return {Left, Bottom}; }
    constexpr TNLPoint2d GetRightTop() const { return {Right, Top}; }
    constexpr TNLPoint2d GetBottomCenter() const { return {CenterX(), Bottom}; }
    constexpr TNLPoint2d GetTopCenter() const { return {CenterX(), Top}; }
    constexpr TNLPoint2d GetLeftCenter() const { return {Left, CenterY()}; }
    constexpr TNLPoint2d GetRightCenter() const { return {Right, CenterY()}; }

    /// Between the edges, the left and bottom edges excluded and the right and top included
    /// (for exchanged edges likewise between them).
    bool Contains(double x, double y) const;
    bool Contains(const TNLPoint2d& p) const { return Contains(p.X, p.Y); }
    /// Overlapping or touching, after normalising copies of both.
    bool IntersectsWith(const TNLRect2d& r) const;

    /// Full width, the height from ratio = width / height, placed by the row of align.
    TNLRect2d HoriInnerRect(double ratio, TNLAlign align) const;
    /// Full height, the width from ratio = width / height, placed by the column of align.
    TNLRect2d VertInnerRect(double ratio, TNLAlign align) const;
    /// The largest inner rectangle of that ratio.
    TNLRect2d InnerRect(double ratio, TNLAlign align) const;

    /// Each edge rounded to the nearest integer, halves to the even neighbour.
    operator TRect() const;

    friend constexpr TNLRect2d operator+(const TNLRect2d& r, double d) { return {r.Left - d, r.Top - d, r.Right + d, r.Bottom + d}; }
    friend constexpr TNLRect2d operator-(const TNLRect2d& r, double d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }
    friend constexpr TNLRect2d operator+(const TNLRect2d& r, const TNLPoint2d& p) { return {r.Left + p.X, r.Top + p.Y, r.Right + p.X, r.Bottom + p.Y}; }
    friend constexpr TNLRect2d operator-(const TNLRect2d& r, const TNLPoint2d& p) { return {r.Left - p.X, r.Top - p.Y, r.Right - p.X, r.Bottom - p.Y}; }
    /// Grown by margins m (each edge of m a width).
    friend constexpr TNLRect2d operator+(const TNLRect2d& r, const TNLRect2d& m)
    {
        return {r.Left - m.Left, r.Top - m.Top, r.Right + m.Right, r.Bottom + m.Bottom};
    }
    /// The area inside margins m.
    friend constexpr TNLRect2d operator-(const TNLRect2d& r, const TNLRect2d& m)
    {
        return {r.Left + m.Left, r.Top + m.Top, r.Right - m.Right, r.Bottom - m.Bottom};
    }
    /// Grown to include p.
    friend TNLRect2d operator|(const TNLRect2d& r, const TNLPoint2d& p);
    /// The bounding union.
    friend TNLRect2d operator|(const TNLRect2d& a, const TNLRect2d& b);
};
NL_DECLARE_TYPE(TNLRect2d)

} // namespace nlib
