#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"

#include <QString>

namespace nlib {
class TNLGraphicGroup;
}

namespace tdb40 {

/// The body of a valve: its width across the flow and its face-to-face height along it, its
/// spindle height and its symbol. Owned by its valve. Symbols are in mm in the valve's own
/// system: x across the flow (0 on the axis), y along the flow from the face at 0 to the face
/// at Hoehe. Not offered as a kind itself.
class TTDB40ArmaturArt : public nlib::TNLNode {
    NL_OBJECT(TTDB40ArmaturArt, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }
    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }
    double SpindelHoehe(bool AGedreht) const { return GetSpindelHoehe(AGedreht); }

    /// A new group with brush 4 and pen 11 that each kind fills with its side symbol.
    virtual nlib::TNLGraphicGroup* GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const;
    /// The same for the symbol seen from above.
    virtual nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const;
    /// Hoehe / 2; the globe valve's seat may be shifted.
    virtual double GetSpindelHoehe(bool AGedreht) const;
    /// A new group, owned by the caller: first the frame sub-group (pen 31, brush 10) holding
    /// the body outline in the side views, then the symbol of the view side with the flow
    /// arrow, turned about mid-height for a turned valve. Under and no side: the empty frame.
    virtual nlib::TNLGraphicGroup* GetGraphic(const Tk40ArmaturGraphicData2D& AData) const;
    /// The kind's four fields of the valve's CSV row, each followed by a comma.
    virtual QString GetCSVData() const;

private:
    double m_breite = 0;
    double m_hoehe = 0;
};

/// Globe valve: two triangles meeting on the axis at the seat, which OffY shifts from
/// mid-height; the taller triangle has the full half width and both have the same flank slope.
class TTDB40ArmaturArtVentil : public TTDB40ArmaturArt {
    NL_OBJECT(TTDB40ArmaturArtVentil, TTDB40ArmaturArt)
public:
    using TTDB40ArmaturArt::TTDB40ArmaturArt;

    double OffY() const { return m_offY; }
    void SetOffY(double v) { m_offY = v; }
    /// From the face at Hoehe to the spindle axis: Hoehe / 2 - OffY.
    double HoeheOben() const { return Hoehe() / 2 - m_offY; }
    void SetHoeheOben(double v) { m_offY = Hoehe() / 2 - v; }
    /// From the face at 0 to the spindle axis: Hoehe / 2 + OffY.
    double HoeheUnten() const { return Hoehe() / 2 + m_offY; }
    void SetHoeheUnten(double v) { m_offY = v - Hoehe() / 2; }
    /// The half widths of the lower (U) and the upper (T) triangle.
    void HalbeBreiten(double& U, double& T) const;

    nlib::TNLGraphicGroup* GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const override;
    nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const override;
    /// HoeheUnten, turned HoeheOben.
    double GetSpindelHoehe(bool AGedreht) const override;
    QString GetCSVData() const override;

private:
    double m_offY = 0;
};

/// Butterfly valve.
class TTDB40ArmaturArtKlappe : public TTDB40ArmaturArt {
    NL_OBJECT(TTDB40ArmaturArtKlappe, TTDB40ArmaturArt)
public:
    using TTDB40ArmaturArt::TTDB40ArmaturArt;
    nlib::TNLGraphicGroup* GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const override;
    /// The disc of the record's width, not the kind's.
    nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const override;
    QString GetCSVData() const override;
};

/// Ball valve.
class TTDB40ArmaturArtKugelhahn : public TTDB40ArmaturArt {
    NL_OBJECT(TTDB40ArmaturArtKugelhahn, TTDB40ArmaturArt)
public:
    using TTDB40ArmaturArt::TTDB40ArmaturArt;
    nlib::TNLGraphicGroup* GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const override;
    nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const override;
    QString GetCSVData() const override;
};

/// Gate valve.
class TTDB40ArmaturArtSchieber : public TTDB40ArmaturArt {
    NL_OBJECT(TTDB40ArmaturArtSchieber, TTDB40ArmaturArt)
public:
    using TTDB40ArmaturArt::TTDB40ArmaturArt;
    nlib::TNLGraphicGroup* GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const override;
    nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const override;
    QString GetCSVData() const override;
};

/// Oblique-seat valve.
class TTDB40ArmaturArtSchraegsitz : public TTDB40ArmaturArt {
    NL_OBJECT(TTDB40ArmaturArtSchraegsitz, TTDB40ArmaturArt)
public:
    using TTDB40ArmaturArt::TTDB40ArmaturArt;
    nlib::TNLGraphicGroup* GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const override;
    nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const override;
    QString GetCSVData() const override;
};

void RegisterTypesOfTDB40ArmaturArt();

} // namespace tdb40
