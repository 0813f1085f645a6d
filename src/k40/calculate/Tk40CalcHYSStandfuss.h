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

/// The tube a separator stands on: of the nozzle's dimension, always of tube type 1, cut to the target length (0 for a negative one) and drawn and built plainly; error 241 without tube. It adds no clear volume.
/// Results and the part link are stored, the inputs are not.
class Tk40CalcHYSStandfuss : public Tk40Calculate {
    NL_OBJECT(Tk40CalcHYSStandfuss, Tk40Calculate)
public:
    explicit Tk40CalcHYSStandfuss(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcHYSStandfuss(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ASollLaenge);
    ~Tk40CalcHYSStandfuss() override;

    void Execute() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    int64_t DimensionID() const { return FDimensionID; }
    double SollLaenge() const { return FSollLaenge; }

    double IstLaenge() const { return FIstLaenge; }
    double RohrDurchm() const { return FRohrDurchm; }
    double RohrWandst() const { return FRohrWandst; }
    double AussenFlaeche() const { return FAussenFlaeche; }
    tdb40::TBauRohr* Rohr() const;

private:
    int64_t FDimensionID = 0;
    double FSollLaenge = 0;

    double FIstLaenge = 0;
    double FRohrDurchm = 0;
    double FRohrWandst = 0;
    double FAussenFlaeche = 0;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauRohr>> FRohrLink;
};

void RegisterTypesOfTk40CalcHYSStandfuss();

} // namespace k40
