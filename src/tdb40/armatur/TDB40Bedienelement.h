#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"

#include <QString>

namespace nlib {
class TNLGraphicGroup;
}

namespace tdb40 {

/// The operating element of a valve: its length and its projections from the valve axis along
/// the spindle (AusladungMin the near face, AusladungMax the far face) and its symbol. Owned by
/// its valve. Not offered as an element itself.
class TTDB40Bedienelement : public nlib::TNLNode {
    NL_OBJECT(TTDB40Bedienelement, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    virtual double GetLaenge() const { return 0; }
    virtual double GetAusladungMin() const { return 0; }
    virtual double GetAusladungMax() const { return 0; }
    /// Seen along the spindle; a new empty group here.
    virtual nlib::TNLGraphicGroup* GetGraphicFront(const Tk40ArmaturGraphicData2D& AData) const;
    /// Seen from the side of the spindle: a group holding the spindle line from the axis to
    /// the near face (line pattern 1) in a sub-group of its own.
    virtual nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const;
    /// A new group owned by the caller with the symbol for the record's view side, pointing to
    /// its switching direction; nil for Under and for no side.
    virtual nlib::TNLGraphicGroup* GetGraphic(const Tk40ArmaturGraphicData2D& AData) const;
    /// The element's seven fields of the valve's CSV row, each followed by a comma; empty here.
    virtual QString GetCSVData() const { return {}; }

    double Laenge() const { return GetLaenge(); }
    double AusladungMin() const { return GetAusladungMin(); }
    double AusladungMax() const { return GetAusladungMax(); }
};

/// Hand wheel: drawn at its near face and, when the projections differ, once more at its far
/// face.
class TTDB40BedienelementHandrad : public TTDB40Bedienelement {
    NL_OBJECT(TTDB40BedienelementHandrad, TTDB40Bedienelement)
public:
    using TTDB40Bedienelement::TTDB40Bedienelement;

    double Durchmesser() const { return m_durchmesser; }
    void SetDurchmesser(double v) { m_durchmesser = v; }
    void SetAusladungMax(double v) { m_ausladungMax = v; }
    void SetAusladungMin(double v) { m_ausladungMin = v; }

    /// Durchmesser / 2.
    double GetLaenge() const override { return m_durchmesser / 2; }
    double GetAusladungMin() const override { return m_ausladungMin; }
    double GetAusladungMax() const override { return m_ausladungMax; }
    nlib::TNLGraphicGroup* GetGraphicFront(const Tk40ArmaturGraphicData2D& AData) const override;
    nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const override;
    QString GetCSVData() const override;

private:
    double m_durchmesser = 0;
    double m_ausladungMax = 0;
    double m_ausladungMin = 0;
};

/// Lever: its hub half width is a tenth of the valve width the record carries.
class TTDB40BedienelementHebel : public TTDB40Bedienelement {
    NL_OBJECT(TTDB40BedienelementHebel, TTDB40Bedienelement)
public:
    using TTDB40Bedienelement::TTDB40Bedienelement;

    void SetLaenge(double v) { m_laenge = v; }
    double Staerke() const { return m_staerke; }
    void SetStaerke(double v) { m_staerke = v; }
    double Ausladung() const { return m_ausladung; }
    void SetAusladung(double v) { m_ausladung = v; }

    double GetLaenge() const override { return m_laenge; }
    /// Ausladung - Staerke.
    double GetAusladungMin() const override { return m_ausladung - m_staerke; }
    double GetAusladungMax() const override { return m_ausladung; }
    nlib::TNLGraphicGroup* GetGraphicFront(const Tk40ArmaturGraphicData2D& AData) const override;
    nlib::TNLGraphicGroup* GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const override;
    QString GetCSVData() const override;

private:
    double m_laenge = 0;
    double m_staerke = 0;
    double m_ausladung = 0;
};

void RegisterTypesOfTDB40Bedienelement();

} // namespace tdb40
