#pragma once

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLPoint2dArray.h"

#include <initializer_list>
#include <vector>

namespace nlib {

class TNLPath2d;

/// The point of an empty list: both coordinates the smallest positive normal double, which the
/// rectangles take as unset.
TNLPoint2d UnsetPoint2d();

/// An angle in degrees brought into 0..360 (360 itself stays); EInvalidOp when not finite.
double Into360(double AAngleDeg);

/// A list of world points; it paints nothing itself. Its geometric operations transform every
/// point; Trim leaves it as it is.
class TNLGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLGraphic, TNLGraphicElement)
public:
    TNLGraphic() = default;
    /// The list is a copy of the points.
    explicit TNLGraphic(const TNLPoint2dArray& APointList);
    explicit TNLGraphic(const std::vector<TNLPoint2d>& APointList);
    TNLGraphic(std::initializer_list<TNLPoint2d> APointList);
    /// Pairs x1, y1, x2, y2, ...; an odd last value is ignored.
    explicit TNLGraphic(const std::vector<double>& ACoordinateList);
    TNLGraphic(std::initializer_list<double> ACoordinateList);

    const TNLPoint2dArray& PointList() const { return m_pointList; }
    int32_t Count() const { return m_pointList.Length(); }
    /// The caller keeps the index in the list.
    const TNLPoint2d& GetPoint(int32_t AIndex) const;
    /// The unset point for an empty list.
    TNLPoint2d FirstPoint() const;
    TNLPoint2d LastPoint() const;

    void Add(double AX, double AY) { m_pointList.Add(TNLPoint2d(AX, AY)); }
    void Add(const TNLPoint2d& APoint) { m_pointList.Add(APoint); }
    void Add(const TNLPoint2dArray& APointList);
    void Add(const std::vector<TNLPoint2d>& APointList);
    void Add(std::initializer_list<TNLPoint2d> APointList);
    void Add(const std::vector<double>& ACoordinateList);
    void Add(std::initializer_list<double> ACoordinateList);
    void AddReverse(const TNLPoint2dArray& APointList);
    /// The path's points with arcs in steps of 6 degrees; an empty path adds nothing.
    void Add(const TNLPath2d& APath);
    /// (X1, Y1), (X2, Y1), (X2, Y2), (X1, Y2), (X1, Y1).
    void AddRectangle(double AX1, double AY1, double AX2, double AY2);
    void AddRectangle(const TNLPoint2d& AP1, const TNLPoint2d& AP2) { AddRectangle(AP1.X, AP1.Y, AP2.X, AP2.Y); }
    void AddCircle(double AX, double AY, double ARadius, double AFromAngle, double AToAngle);
    void AddCircle(const TNLPoint2d& APm, double ARadius, double AFromAngle, double AToAngle)
    {
        AddCircle(APm.X, APm.Y, ARadius, AFromAngle, AToAngle);
    }
    /// From the direction of the first point to that of the second as seen from the centre; the
    /// ends are the two points exactly.
    void AddCircle(double AX, double AY, double ARadius, double AFromX, double AFromY, double AToX, double AToY);
    void AddCircle(double AX, double AY, double ARadius);
    void AddCircle(const TNLPoint2d& APm, double ARadius) { AddCircle(APm.X, APm.Y, ARadius); }
    /// Before AIndex (0..Count).
    void Insert(int32_t AIndex, const TNLPoint2d& APoint);
    void Insert(int32_t AIndex, const TNLPoint2dArray& APointList);
    void Insert(int32_t AIndex, std::initializer_list<TNLPoint2d> APointList);
    void Delete(int32_t AIndex);
    void Clear() { m_pointList = TNLPoint2dArray(); }
    /// The length of the open line through the points.
    double Perimeter() const;

    void Transform(const TNLMatrix33& AMatrix) override;
    TNLRect2d OuterRect() override;
    using TNLGraphicElement::Move;
    using TNLGraphicElement::RotateDeg;
    using TNLGraphicElement::Trim;

protected:
    /// The points as the painters take them.
    std::vector<TNLPoint2d> Points() const { return std::vector<TNLPoint2d>(m_pointList.begin(), m_pointList.end()); }
    /// Replaces the list (not shared with the argument afterwards).
    void SetPoints(const std::vector<TNLPoint2d>& APoints);

private:
    /// Gives the list a storage of its own before it is changed in place.
    void Detach();
    TNLPoint2dArray m_pointList;
};

/// An open line in the current pen and line pattern.
class TNLPolyline : public TNLGraphic {
    NL_OBJECT(TNLPolyline, TNLGraphic)
public:
    using TNLGraphic::TNLGraphic;
    TNLPolyline() = default;
    void DoPaint(TNLPainter* APainter) override;
    /// Cuts away what lies right of the directed line from APa to APb.
    void Trim(const TNLPoint2d& APa, const TNLPoint2d& APb) override;
    using TNLGraphic::Trim;
};

/// A closed outline in the current pen, filled with the current brush.
class TNLPolygon : public TNLGraphic {
    NL_OBJECT(TNLPolygon, TNLGraphic)
public:
    using TNLGraphic::TNLGraphic;
    TNLPolygon() = default;
    void DoPaint(TNLPainter* APainter) override;
    /// As the polyline's, with the closing segment.
    void Trim(const TNLPoint2d& APa, const TNLPoint2d& APb) override;
    using TNLGraphic::Trim;
};

/// What is left of a point list right of the directed line A to B cut away (closed: with the
/// closing segment). Points closer than 0.001 in both coordinates to the last kept one are
/// dropped.
std::vector<TNLPoint2d> TrimPoints(const std::vector<TNLPoint2d>& APoints, const TNLPoint2d& A, const TNLPoint2d& B,
                                   bool AClosed);

// -- point generators
TNLPoint2dArray RectanglePoints(double X1, double Y1, double X2, double Y2);
TNLPoint2dArray RectanglePoints(const TNLPoint2d& P1, const TNLPoint2d& P2);
/// The corners (Left, Top) and (Right, Bottom).
TNLPoint2dArray RectanglePoints(const TNLRect2d& R);
/// Steps of 2 degrees, counter-clockwise for a positive radius and clockwise for a negative
/// one; at least start and end; the centre alone for radius 0.
TNLPoint2dArray ArcPoints(double X, double Y, double Radius, double FromAngle, double ToAngle);
TNLPoint2dArray ArcPoints(const TNLPoint2d& Pm, double Radius, double FromAngle, double ToAngle);
/// Between the directions of the two points from the centre, starting and ending on them.
TNLPoint2dArray ArcPoints(double X, double Y, double Radius, double FromX, double FromY, double ToX, double ToY);
/// 180 points, the last equal to the first.
TNLPoint2dArray CirclePoints(double X, double Y, double Radius);
TNLPoint2dArray CirclePoints(const TNLPoint2d& Pm, double Radius);
/// The 61 points of the penetration curve of a branch of radius BranchRadius on a main cylinder
/// of radius MainRadius, from one side of the branch through its lowest point to the other.
TNLPoint2dArray SaddlePoints(double X, double Y, double MainRadius, double BranchRadius, bool FromRight);
/// The arc from the first to the second point that rises H over the chord, to the right of the
/// direction from the first point to the second; none for H <= 0 or equal points.
TNLPoint2dArray ArcPointsBySagitta(double X1, double Y1, double X2, double Y2, double H);

} // namespace nlib
