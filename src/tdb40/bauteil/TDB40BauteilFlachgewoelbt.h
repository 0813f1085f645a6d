#pragma once

#include "tdb40/bauteil/TDB40BauteilEndboden.h"

namespace tdb40 {

/// The contour of a flat-domed head in the coordinates of the torispherical head (x along the
/// axis from the rim plane to the crown, y radial).
struct TFlachgewKoordinaten {
    nlib::TNLPoint2d P0; ///< centre of the outer and the inner sphere
    nlib::TNLPoint2d P1; ///< outer rim edge, upper
    nlib::TNLPoint2d P2; ///< inner rim edge, upper
    nlib::TNLPoint2d P3; ///< inner rim edge, lower
    nlib::TNLPoint2d P4; ///< outer rim edge, lower
    double Winkel = 0;   ///< opening angle of the cap, degrees

    void Calculate(double D, double B, double R, double s);
};

/// A flat-domed head: a spherical shell of outer radius R without knuckle, its rim cut radially
/// from the sphere's centre. Its height is computed from diameter, radius and wall thickness;
/// the stored width of the end-cap base is not used.
class TBauFlachgew : public TBauCustomRundrohrEBO {
    NL_OBJECT(TBauFlachgew, TBauCustomRundrohrEBO)
public:
    using TBauCustomRundrohrEBO::TBauCustomRundrohrEBO;

    double Radius() const { return m_radius; }
    void SetRadius(double v) { m_radius = v; }
    /// The cap height over the outer rim circle plus the axial offset of the outer rim edge;
    /// raises "Radius muss min halber Durchmesser betragen!" for R < D/2.
    double Breite() const;
    double Tiefe() const override { return Breite(); }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ebo_Flachgew; }
    QString GetTypTitle() override;
    /// A head whose height cannot be computed writes 0 for it.
    QString GetMeasurementTitle() override;
    double GetLichtesVolumen() override;
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauCustomRundrohrEBO::CreatePart;
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The end-cap values, then "D" and "R1".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomRundrohrEBO::GetGraphic;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    double ObsoletGetStutzenOffset(double AStutzenDurchm) override { return 0; }
    bool GetIntersection(double ARelYOff, double ADurchm, nlib::TNLLine2d& ALine, nlib::TNLAngle& AAngle) override;

    TFlachgewKoordinaten GetKoordinaten() const;

private:
    double m_radius = 0;
};

using TBauFlachgewLinkList = TCustomEBOLinkList<TBauFlachgew>;
using TBauFlachgewLink = nlib::TNLLink<TBauFlachgew>;

void RegisterTypesOfTDB40BauteilFlachgewoelbt();

} // namespace tdb40
