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
class TBauRohr;
} // namespace tdb40

namespace k40 {

/// A tube of the nozzle's dimension in the product's tube type, cut to the target length (0 for a negative one); error 241 without tube. The cut carries no saddle allowance.
/// Results and the part link are stored, the inputs are not.
class Tk40CalcRohrStutzen : public Tk40Calculate {
    NL_OBJECT(Tk40CalcRohrStutzen, Tk40Calculate)
public:
    explicit Tk40CalcRohrStutzen(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcRohrStutzen(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, tdb40::TRohrTyp ARohrTyp, double APruefdruck, int64_t ADimensionID, double ASollLaenge);
    ~Tk40CalcRohrStutzen() override;

    void Execute() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    tdb40::TRohrTyp RohrTyp() const { return FRohrTyp; }
    int64_t DimensionID() const { return FDimensionID; }
    double SollLaenge() const { return FSollLaenge; }

    double IstLaenge() const { return FIstLaenge; }
    double RohrDurchm() const { return FRohrDurchm; }
    double RohrWandst() const { return FRohrWandst; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }
    tdb40::TBauRohr* Rohr() const;

private:
    tdb40::TRohrTyp FRohrTyp = tdb40::TRohrTyp::rtNone;
    int64_t FDimensionID = 0;
    double FSollLaenge = 0;

    double FIstLaenge = 0;
    double FRohrDurchm = 0;
    double FRohrWandst = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauRohr>> FRohrLink;
};

void RegisterTypesOfTk40CalcRohrStutzen();

} // namespace k40
