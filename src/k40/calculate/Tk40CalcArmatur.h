#pragma once

#include "k40/calculate/Tk40Calculate.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"

namespace nlib {
class TNLGraphicGroup;
template<class T>
class TNLLink;
} // namespace nlib

namespace tdb40 {
class TCustomDimension;
class TTDB40Armatur;
class TTDB40StdArmaturNorm;
} // namespace tdb40

namespace k40 {

/// The valve of a nozzle: its width, height and the projections and length of its operating
/// element. The base finds none; every result is 0 and the link empty until a kind finds one.
/// Results and the link are stored, the inputs are not.
class Tk40CalcArmatur : public Tk40Calculate {
    NL_OBJECT(Tk40CalcArmatur, Tk40Calculate)
public:
    explicit Tk40CalcArmatur(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcArmatur(nlib::TNLCustomNode* parent, tdb40::TStutzenTyp AStutzenTyp, tdb40::TCustomDimension* ADimension,
                    tdb40::TNenndruckTyp ANenndruck);
    ~Tk40CalcArmatur() override;

    void Execute() override;
    /// A new group with the valve's symbol for the view, direction and turn; empty without
    /// valve.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, tdb40::TSchaltrichtung ASchaltRichtung, bool AGedreht);

    tdb40::TStutzenTyp StutzenTyp() const { return FStutzenTyp; }
    tdb40::TCustomDimension* Dimension() const { return FDimension; }
    tdb40::TNenndruckTyp Nenndruck() const { return FNenndruck; }

    tdb40::TTDB40Armatur* Armatur() const;
    double Breite() const { return FBreite; }
    double Hoehe() const { return FHoehe; }
    double AusladungMin() const { return FAusladungMin; }
    double AusladungMax() const { return FAusladungMax; }
    double BedienElemLaenge() const { return FBedienElemLaenge; }

protected:
    /// Takes the valve's sizes and its operating element's (0 without element).
    void SetArmatur(tdb40::TTDB40Armatur* AArmatur);

private:
    tdb40::TStutzenTyp FStutzenTyp = tdb40::TStutzenTyp::stNone;
    tdb40::TCustomDimension* FDimension = nullptr;
    tdb40::TNenndruckTyp FNenndruck = tdb40::TNenndruckTyp::pnNone;

    nlib::TNLOwned<nlib::TNLLink<tdb40::TTDB40Armatur>> FArmaturLink;
    double FBreite = 0;
    double FHoehe = 0;
    double FAusladungMin = 0;
    double FAusladungMax = 0;
    double FBedienElemLaenge = 0;
};

/// The valve of a standard for the nozzle's dimension: the standard's first valve of the same
/// nominal size.
class Tk40CalcStandardArmatur : public Tk40CalcArmatur {
    NL_OBJECT(Tk40CalcStandardArmatur, Tk40CalcArmatur)
public:
    explicit Tk40CalcStandardArmatur(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcStandardArmatur(nlib::TNLCustomNode* parent, tdb40::TTDB40StdArmaturNorm* AArmaturNorm, tdb40::TStutzenTyp AStutzenTyp,
                            tdb40::TCustomDimension* ADimension, tdb40::TNenndruckTyp ANenndruck);

    void Execute() override;
    tdb40::TTDB40StdArmaturNorm* ArmaturNorm() const { return FArmaturNorm; }

private:
    tdb40::TTDB40StdArmaturNorm* FArmaturNorm = nullptr;
};

void RegisterTypesOfTk40CalcArmatur();

} // namespace k40
