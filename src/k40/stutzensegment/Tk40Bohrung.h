#pragma once

#include "k40/intf/Ik40StutzenSegment.h"
#include "nlib/core/TNLSVAction.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

namespace nlib {
class TNLGraphicGroup;
class TOCC_Assembly;
class TOCC_Node;
} // namespace nlib

namespace tdb40 {
class TTDB40ParamBohrungWerkstoffGrp;
class TTDBRoot;
} // namespace tdb40

namespace k40 {

/// A hole cut into a chamber wall where a nozzle (or a sleeve) passes through or sits on it.
/// It is made complete by its creator with the chamber's and the nozzle's sizes and replaced,
/// never changed, when one of them changes; Execute adds the drilling offset of the parts
/// database to the nozzle diameter. Until Execute ran, diameter and depth are 0.
class Tk40Bohrung : public nlib::TNLSVAction, public Ik40Bohrung {
    NL_OBJECT(Tk40Bohrung, nlib::TNLSVAction)
public:
    explicit Tk40Bohrung(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLSVAction(parent) {}
    Tk40Bohrung(nlib::TNLCustomNode* parent, int32_t AKammerIndex, nlib::TNLSide ASide, tdb40::TWerkstoffTyp AWerkstoffTyp,
                double AKammerWandst, double AStutzenDurchm, double AStutzenWandst);

    /// Offset from the kind's factor node for the material (0 for a material without one),
    /// diameter = nozzle diameter + offset, depth = chamber wall.
    void Execute() override;
    /// The kind's prefix and "Ø%.2f x %.2f" of diameter and depth.
    QString GetName() override;

    double GetSchweissnahtLaenge() const override;
    /// The cut outline for the view, in a group of the brush; empty in the base.
    virtual nlib::TNLGraphicGroup* CreateGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    /// The cylinder "Bohrung" spanning the wall and reaching the overlaps below and above it;
    /// none in the base.
    virtual nlib::TOCC_Node* CreateGraphic3D(nlib::TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom);
    nlib::TOCC_Node* CreateGraphic3D(nlib::TOCC_Assembly* AParent, double AOverlap)
    {
        return CreateGraphic3D(AParent, AOverlap, AOverlap);
    }

    int32_t GetKammerIndex() const override { return FKammerIndex; }
    nlib::TNLSide GetSide() const override { return FSide; }
    tdb40::TWerkstoffTyp GetWerkstoffTyp() const override { return FWerkstoffTyp; }
    double GetKammerWandst() const override { return FKammerWandst; }
    double GetStutzenDurchm() const override { return FStutzenDurchm; }
    double GetStutzenInnenDurchm() const override { return FStutzenDurchm - 2 * FStutzenWandst; }
    double GetStutzenWandst() const override { return FStutzenWandst; }
    double GetDurchm() const override { return FDurchm; }
    double GetWandst() const override { return FWandst; }

    int32_t KammerIndex() const { return FKammerIndex; }
    nlib::TNLSide Side() const { return FSide; }
    tdb40::TWerkstoffTyp WerkstoffTyp() const { return FWerkstoffTyp; }
    double KammerWandst() const { return FKammerWandst; }
    double StutzenDurchm() const { return FStutzenDurchm; }
    double StutzenInnenDurchm() const { return GetStutzenInnenDurchm(); }
    double StutzenWandst() const { return FStutzenWandst; }
    double Offset() const { return FOffset; }
    double Durchm() const { return FDurchm; }
    double Wandst() const { return FWandst; }
    double SchweissnahtLaenge() const { return GetSchweissnahtLaenge(); }

protected:
    /// The name before the sizes.
    virtual QString NamePrefix() const { return {}; }
    /// The offset of the kind's factor node of the material group; 0 in the base.
    virtual double CalcOffset(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) { return 0; }
    /// The material group of the bore's material in the database's drilling parameters: steel
    /// and stainless only; none for another material.
    tdb40::TTDB40ParamBohrungWerkstoffGrp* WerkstoffGrp() const;
    /// The cutter of both families: diameter = Durchm, height = top + wall + bottom, its foot
    /// at -(wall + bottom).
    nlib::TOCC_Node* MakeCylinder(nlib::TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom) const;

private:
    int32_t FKammerIndex = 0;
    nlib::TNLSide FSide = nlib::TNLSide::Above;
    tdb40::TWerkstoffTyp FWerkstoffTyp = tdb40::TWerkstoffTyp::wsNone;
    double FKammerWandst = 0;
    double FStutzenDurchm = 0;
    double FStutzenWandst = 0;
    double FOffset = 0;
    double FDurchm = 0;
    double FWandst = 0;
};

void RegisterTypesOfTk40Bohrung();

} // namespace k40
