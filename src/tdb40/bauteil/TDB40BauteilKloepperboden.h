#pragma once

#include "nlib/geom2d/TNPath2d.h"
#include "nlib/math/TNLPath2d.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

namespace tdb40 {

/// The half-section contour of a torispherical head: x along the axis from the rim plane
/// (x = 0) to the crown (x = Breite), y radial. Calculate clears the points and angles of a head
/// whose crown and knuckle cannot meet ((R - r)² < (D/2 - r)²): such a record has no contour.
struct TKloepperbKoordinaten {
    double Durchm = 0;
    double Breite = 0;
    double HauptRadius = 0;
    double NebenRadius = 0;
    nlib::TNLPoint2d P0; ///< centre of the crown sphere
    nlib::TNLPoint2d P1; ///< upper rim point
    nlib::TNLPoint2d P2; ///< end of the straight rim, start of the upper knuckle
    nlib::TNLPoint2d P3; ///< tangent point knuckle / crown, upper
    nlib::TNLPoint2d P4; ///< centre of the upper knuckle
    nlib::TNLPoint2d P5; ///< centre of the lower knuckle
    nlib::TNLPoint2d P6; ///< tangent point, lower
    nlib::TNLPoint2d P7; ///< start of the lower straight rim
    nlib::TNLPoint2d P8; ///< lower rim point
    double HauptWinkel = 0; ///< full opening angle of the crown, degrees
    double NebenWinkl = 0;  ///< sweep of each knuckle, degrees
    nlib::TNLPoint2d Ps;    ///< last intersection point of CalcIntersect
    double Ws = 0;          ///< direction from the arc's centre to Ps, radians

    /// Whether crown and knuckle meet for the stored inputs.
    bool IsValid() const;
    void Calculate(double D, double B, double R, double r);
    /// The first point where the infinite line through A and B meets crown, upper or lower
    /// knuckle (in that order, boxes inclusive); Ps and Ws only change on success.
    bool CalcIntersect(const nlib::TNLPoint2d& A, const nlib::TNLPoint2d& B);
    /// P1, rim, three clockwise arcs, rim to P8.
    nlib::TNLPath2d GetPath() const;
    /// The same contour; raises "Path Error: Radius <= 0" for a radius of 0 or less.
    nlib::TNPath2d GetN6Path() const;
};

/// The volume enclosed by a torispherical contour and its rim plane; 0 when R or r is zero,
/// R = r, or the knuckle cannot reach the crown.
double CalcKloepperbodenVolumen(double B, double D, double R, double r);

/// A torispherical head of a round chamber: crown of main radius R joined to the cylindrical
/// rim by a knuckle of radius r; Breite is the total height.
class TBauKloepperb : public TBauCustomRundrohrEBO {
    NL_OBJECT(TBauKloepperb, TBauCustomRundrohrEBO)
public:
    using TBauCustomRundrohrEBO::TBauCustomRundrohrEBO;

    double HauptRadius() const { return m_hauptRadius; }
    void SetHauptRadius(double v) { m_hauptRadius = v; }
    double NebenRadius() const { return m_nebenRadius; }
    void SetNebenRadius(double v) { m_nebenRadius = v; }
    double InnenDurchm() const { return Durchmesser() - 2 * Wandst(); }
    void SetInnenDurchm(double v) { SetDurchmesser(v + 2 * Wandst()); }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ebo_Kloepperb; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    double GetLichtesVolumen() override;
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauCustomRundrohrEBO::CreatePart;
    /// The revolved solid (size ignored); none for a head without contour.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The end-cap values, then "D", "Dicke", "R1", "R2".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomRundrohrEBO::GetGraphic;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// Breite minus the contour's axial coordinate at half the nozzle diameter.
    double ObsoletGetStutzenOffset(double AStutzenDurchm) override;
    bool GetIntersection(double ARelYOff, double ADurchm, nlib::TNLLine2d& ALine, nlib::TNLAngle& AAngle) override;

    /// The outer contour's point at radial coordinate y; within 0.5 mm of the rim it lies on
    /// the rim plane at y = ±D/2.
    nlib::TNLPoint2d GetKonturPunkt(double y);
    TKloepperbKoordinaten GetKoordinatenAussen() const;
    TKloepperbKoordinaten GetKoordinatenInnen() const;

private:
    double m_hauptRadius = 0;
    double m_nebenRadius = 0;
};

using TBauKloepperbLinkList = TCustomEBOLinkList<TBauKloepperb>;
using TBauKloepperbLink = nlib::TNLLink<TBauKloepperb>;

/// An angle in degrees into [0, 360).
double EboNormalizeDeg(double deg);
/// The nozzle direction of a chord from Pa to Pb: its normal in degrees, rounded to 1e-6,
/// turned to the crown side.
nlib::TNLAngle EboChordAngle(const nlib::TNLPoint2d& Pa, const nlib::TNLPoint2d& Pb);
/// Adds the section group's two sub-groups: material (the component's brush) and clear space.
nlib::TNLGraphicGroup* NewEboGraphic(int32_t AMaterialBrushID, int32_t ABrushID, nlib::TNLGraphicGroup*& AMaterial,
                                     nlib::TNLGraphicGroup*& AClear);

void RegisterTypesOfTDB40BauteilKloepperboden();

} // namespace tdb40
