/*
 * Describes bores into a round tube as a family: a base with the tube's diameter and the type of
 * joint, and one class for each of three joints. Material, wall and nozzle sizes stay in
 * Tk40Bohrung, so the inner diameter is worked out from both levels. Execute of the parent reaches
 * a kind through CalcOffset and then FactorOf, while views ask for the outline and the saddle
 * heights directly. A new kind has to supply FactorOf, or its offset stays 0.
 */
#pragma once

#include "k40/intf/Ik40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40Bohrung.h"

namespace tdb40 {
class TTDB40ParamBohrungFactorRundRohr;
} // namespace tdb40

namespace k40 {

/// A bore into the shell of a round-tube chamber; the kinds draw the saddle curve of their
/// joint and give its heights (0 in the family base).
class Tk40BohrungRundrohr : public Tk40Bohrung, public Ik40BohrungRundrohr {
    NL_OBJECT(Tk40BohrungRundrohr, Tk40Bohrung)
public:
    // Leaves the sizes at 0 and the joint type at None; a bore with real sizes comes from the
    // constructor below.
    explicit Tk40BohrungRundrohr(nlib::TNLCustomNode* parent = nullptr) : Tk40Bohrung(parent) {}
    Tk40BohrungRundrohr(nlib::TNLCustomNode* parent, int32_t AKammerIndex, nlib::TNLSide ASide,
                        tdb40::TWerkstoffTyp AWerkstoffTyp, tdb40::TRundrohrAnschlussTyp ARundrohrAnschlussTyp,
                        double AKammerDurchm, double AKammerWandst, double AStutzenDurchm, double AStutzenWandst);

    /// The kind's factor node of the material; none in the family base.
    virtual tdb40::TTDB40ParamBohrungFactorRundRohr* GetBohrungFactor(tdb40::TWerkstoffTyp AWerkstoffTyp);
    double GetKammerSattelHoehe() const override { return 0; }
    double GetStutzenSattelHoehe() const override { return 0; }
    // This override hides the inherited form with a single overlap, so the using line brings it
    // back. That form calls this one with the same overlap above and below.
    nlib::TOCC_Node* CreateGraphic3D(nlib::TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom) override;
    using Tk40Bohrung::CreateGraphic3D;

    tdb40::TRundrohrAnschlussTyp GetRundrohrAnschlussTyp() const override { return FRundrohrAnschlussTyp; }
    double GetKammerDurchm() const override { return FKammerDurchm; }
    // The wall counts on both sides: 100 outside with a wall of 5 is 90 inside.
    double GetKammerInnenDurchm() const override { return FKammerDurchm - 2 * KammerWandst(); }
    // The wall thickness is kept once, in Tk40Bohrung, and both base classes are answered from
    // there.
    double GetKammerWandst() const override { return Tk40Bohrung::GetKammerWandst(); }

    tdb40::TRundrohrAnschlussTyp RundrohrAnschlussTyp() const { return FRundrohrAnschlussTyp; }
    double KammerDurchm() const { return FKammerDurchm; }
    double KammerInnenDurchm() const { return GetKammerInnenDurchm(); }
    // This and the next accessor go through the virtual getters, so they give the height of the
    // actual kind even when called on the family base.
    double KammerSattelHoehe() const { return GetKammerSattelHoehe(); }
    double StutzenSattelHoehe() const { return GetStutzenSattelHoehe(); }
    double B() const { return FB; }
    void SetB(double v) { FB = v; }

protected:
    double CalcOffset(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) override;
    /// The factor node of the kind in the material group.
    virtual tdb40::TTDB40ParamBohrungFactorRundRohr* FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const
    {
        // With no node CalcOffset returns 0, and the bore of a plain family base is exactly as
        // wide as the nozzle.
        return nullptr;
    }

private:
    tdb40::TRundrohrAnschlussTyp FRundrohrAnschlussTyp = tdb40::TRundrohrAnschlussTyp::None;
    // Outer diameter of the tube, set by the constructor and without a setter, in line with the
    // rule that a bore is replaced when a size changes.
    double FKammerDurchm = 0;
    double FB = 0;
};

/// A nozzle set onto a round tube.
class Tk40BohrungRundrohrAufgesetzt : public Tk40BohrungRundrohr {
    NL_OBJECT(Tk40BohrungRundrohrAufgesetzt, Tk40BohrungRundrohr)
public:
    using Tk40BohrungRundrohr::Tk40BohrungRundrohr;
    // Measured with the nozzle's inner radius on the tube's outer face; the passed-through kind
    // takes the nozzle's outer radius on the inner face instead.
    double GetKammerSattelHoehe() const override;
    double GetStutzenSattelHoehe() const override;
    nlib::TNLGraphicGroup* CreateGraphic(nlib::TNLSight ASight, int32_t ABrushID) override;

protected:
    QString NamePrefix() const override { return QStringLiteral("Rundrohr Aufgesetzt "); }
    tdb40::TTDB40ParamBohrungFactorRundRohr* FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const override;
};

/// A nozzle passed through a round-tube wall; its outline lies on the tube's inner face.
class Tk40BohrungRundrohrDurchgefuehrt : public Tk40BohrungRundrohr {
    NL_OBJECT(Tk40BohrungRundrohrDurchgefuehrt, Tk40BohrungRundrohr)
public:
    using Tk40BohrungRundrohr::Tk40BohrungRundrohr;
    double GetKammerSattelHoehe() const override;
    double GetStutzenSattelHoehe() const override;
    nlib::TNLGraphicGroup* CreateGraphic(nlib::TNLSight ASight, int32_t ABrushID) override;

protected:
    QString NamePrefix() const override;
    tdb40::TTDB40ParamBohrungFactorRundRohr* FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const override;
};

/// Nozzle and tube of equal diameter.
class Tk40BohrungRundrohrTStueck : public Tk40BohrungRundrohr {
    NL_OBJECT(Tk40BohrungRundrohrTStueck, Tk40BohrungRundrohr)
public:
    using Tk40BohrungRundrohr::Tk40BohrungRundrohr;
    double GetKammerSattelHoehe() const override { return KammerDurchm() / 2; }
    // With equal diameters the joint curve reaches down to the tube axis at the sides, so the
    // saddle is as deep as the tube radius: 50 for a tube of 100.
    double GetStutzenSattelHoehe() const override { return KammerDurchm() / 2; }
    nlib::TNLGraphicGroup* CreateGraphic(nlib::TNLSight ASight, int32_t ABrushID) override;

protected:
    QString NamePrefix() const override;
    tdb40::TTDB40ParamBohrungFactorRundRohr* FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const override;
};

void RegisterTypesOfTk40BohrungRundrohr();

} // namespace k40
