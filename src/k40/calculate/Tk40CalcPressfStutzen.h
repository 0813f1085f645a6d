#pragma once

#include "k40/calculate/Tk40Calculate.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLOwned.h"

#include <cstdint>

namespace nlib {
class TNLGraphicGroup;
template<class T>
class TNLLink;
} // namespace nlib

namespace tdb40 {
class TBauPressfitting;
} // namespace tdb40

namespace k40 {

/// A press-fitting tube of the nozzle's dimension cut to the target length (0 for a negative one); error 231 without one. The cut carries no saddle allowance.
/// Results and the part link are stored, the inputs are not.
class Tk40CalcPressfStutzen : public Tk40Calculate {
    NL_OBJECT(Tk40CalcPressfStutzen, Tk40Calculate)
public:
    explicit Tk40CalcPressfStutzen(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcPressfStutzen(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck, int64_t ADimensionID, double ASollLaenge);
    ~Tk40CalcPressfStutzen() override;

    void Execute() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    int64_t DimensionID() const { return FDimensionID; }
    double SollLaenge() const { return FSollLaenge; }

    double IstLaenge() const { return FIstLaenge; }
    double RohrDurchm() const { return FRohrDurchm; }
    double RohrWandst() const { return FRohrWandst; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }
    tdb40::TBauPressfitting* Pressf() const;

private:
    int64_t FDimensionID = 0;
    double FSollLaenge = 0;

    double FIstLaenge = 0;
    double FRohrDurchm = 0;
    double FRohrWandst = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauPressfitting>> FPressfLink;
};

void RegisterTypesOfTk40CalcPressfStutzen();

} // namespace k40
