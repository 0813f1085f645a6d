#pragma once

#include "k40/calculate/Tk40Calculate.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/types/K40Types.h"

namespace nlib {
class TNLGraphicGroup;
template<class T>
class TNLLink;
} // namespace nlib

namespace tdb40 {
class TBauReduzierung;
} // namespace tdb40

namespace k40 {

/// A catalogue reducer, concentric for the concentric mode and eccentric for every other:
/// way 2 by a window about the small-end and the large-end diameter, way 3 by the large-end
/// diameter nearest to the wanted one (the larger small end among near equals). An action
/// made without inputs (way 0) computes nothing. Error 261 without part. Results and the part
/// link are stored, the inputs are not.
class Tk40CalcReduzierung : public Tk40Calculate {
    NL_OBJECT(Tk40CalcReduzierung, Tk40Calculate)
public:
    explicit Tk40CalcReduzierung(nlib::TNLCustomNode* parent = nullptr);
    /// Way 2.
    Tk40CalcReduzierung(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp,
                        tdb40::Tk40ReduzierungMode AReduzierungMode, double ALowDurchm, double AHighDurchm,
                        double AToleranzLowDurchm, double AToleranzHighDurchm);
    /// Way 3.
    Tk40CalcReduzierung(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp,
                        tdb40::Tk40ReduzierungMode AReduzierungMode, double ADurchm1);
    ~Tk40CalcReduzierung() override;

    void Execute() override;
    /// The reducer by count with its circular weld.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;
    /// The reducer's drawing; empty without part.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    double GetDurchmBeiHoehe(double AHoehe) override;

    int32_t Variante() const { return FVariante; }
    tdb40::Tk40ReduzierungMode ReduzierungMode() const { return FReduzierungMode; }
    double LowDurchm() const { return FLowDurchm; }
    double HighDurchm() const { return FHighDurchm; }
    double ToleranzLowDurchm() const { return FToleranzLowDurchm; }
    double ToleranzHighDurchm() const { return FToleranzHighDurchm; }
    double SollDurchm1() const { return FSollDurchm1; }

    tdb40::TBauReduzierung* Reduzierung() const;
    double Durchm1() const { return FDurchm1; }
    double Durchm2() const { return FDurchm2; }
    double IstLaenge() const { return FIstLaenge; }
    double Wandst() const { return FWandst; }
    double Exzentrizitaet() const { return FExzentrizitaet; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }

private:
    int32_t FVariante = 0;
    tdb40::Tk40ReduzierungMode FReduzierungMode = tdb40::Tk40ReduzierungMode::Konzentrisch;
    double FLowDurchm = 0;
    double FHighDurchm = 0;
    double FToleranzLowDurchm = 0;
    double FToleranzHighDurchm = 0;
    double FSollDurchm1 = 0;

    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauReduzierung>> FReduzierungLink;
    double FDurchm1 = 0;
    double FDurchm2 = 0;
    double FIstLaenge = 0;
    double FWandst = 0;
    double FExzentrizitaet = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
};

void RegisterTypesOfTk40CalcReduzierung();

} // namespace k40
