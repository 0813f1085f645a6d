#pragma once

#include "k40/intf/Ik40BohrungVierkant.h"
#include "k40/stutzensegment/Tk40Bohrung.h"

namespace tdb40 {
class TTDB40ParamBohrungFactorVierkant;
} // namespace tdb40

namespace k40 {

/// A plain round hole in a flat wall: a rectangle through the wall from the side, the full
/// circle from above and below; nothing for a wall of thickness 0.
class Tk40BohrungVierkant : public Tk40Bohrung, public Ik40BohrungVierkant {
    NL_OBJECT(Tk40BohrungVierkant, Tk40Bohrung)
public:
    explicit Tk40BohrungVierkant(nlib::TNLCustomNode* parent = nullptr) : Tk40Bohrung(parent) {}
    Tk40BohrungVierkant(nlib::TNLCustomNode* parent, int32_t AKammerIndex, nlib::TNLSide ASide,
                        tdb40::TWerkstoffTyp AWerkstoffTyp, double AKammerBreite, double AKammerHoehe, double AKammerWandst,
                        double AStutzenDurchm, double AStutzenWandst);

    /// The kind's factor node of the material; none in the family base.
    virtual tdb40::TTDB40ParamBohrungFactorVierkant* GetBohrungFactor(tdb40::TWerkstoffTyp AWerkstoffTyp);
    nlib::TNLGraphicGroup* CreateGraphic(nlib::TNLSight ASight, int32_t ABrushID) override;
    nlib::TOCC_Node* CreateGraphic3D(nlib::TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom) override;
    using Tk40Bohrung::CreateGraphic3D;

    double GetKammerBreite() const override { return FKammerBreite; }
    double GetKammerHoehe() const override { return FKammerHoehe; }
    double KammerBreite() const { return FKammerBreite; }
    double KammerHoehe() const { return FKammerHoehe; }

protected:
    double CalcOffset(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) override;
    virtual tdb40::TTDB40ParamBohrungFactorVierkant* FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const
    {
        return nullptr;
    }

private:
    double FKammerBreite = 0;
    double FKammerHoehe = 0;
};

/// A nozzle set onto a flat wall (also on end faces).
class Tk40BohrungVierkantAufgesetzt : public Tk40BohrungVierkant {
    NL_OBJECT(Tk40BohrungVierkantAufgesetzt, Tk40BohrungVierkant)
public:
    using Tk40BohrungVierkant::Tk40BohrungVierkant;

protected:
    QString NamePrefix() const override { return QStringLiteral("Vierkant Aufgesetzt "); }
    tdb40::TTDB40ParamBohrungFactorVierkant* FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const override;
};

/// The outer bore of the double-chamber connections; it behaves exactly like its parent.
class Tk40BohrungDoppelkammerAufgesetzt : public Tk40BohrungVierkantAufgesetzt {
    NL_OBJECT(Tk40BohrungDoppelkammerAufgesetzt, Tk40BohrungVierkantAufgesetzt)
public:
    using Tk40BohrungVierkantAufgesetzt::Tk40BohrungVierkantAufgesetzt;
};

/// A nozzle passed through a flat wall.
class Tk40BohrungVierkantDurchgefuehrt : public Tk40BohrungVierkant {
    NL_OBJECT(Tk40BohrungVierkantDurchgefuehrt, Tk40BohrungVierkant)
public:
    using Tk40BohrungVierkant::Tk40BohrungVierkant;

protected:
    QString NamePrefix() const override;
    tdb40::TTDB40ParamBohrungFactorVierkant* FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const override;
};

/// One of the two walls a sleeve crosses; its cutter has the sleeve's outer diameter.
class Tk40BohrungVierkantHuelse : public Tk40BohrungVierkant {
    NL_OBJECT(Tk40BohrungVierkantHuelse, Tk40BohrungVierkant)
public:
    using Tk40BohrungVierkant::Tk40BohrungVierkant;
    nlib::TOCC_Node* CreateGraphic3D(nlib::TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom) override;
    using Tk40Bohrung::CreateGraphic3D;

protected:
    QString NamePrefix() const override;
    tdb40::TTDB40ParamBohrungFactorVierkant* FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const override;
};

void RegisterTypesOfTk40BohrungVierkant();

} // namespace k40
