#pragma once

#include "k40/calculate/Tk40Calculate.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLOwned.h"

namespace nlib {
class TNLGraphicGroup;
template<class T>
class TNLLink;
} // namespace nlib

namespace tdb40 {
class TBauCustomRohr;
} // namespace tdb40

namespace k40 {

/// The part of a sleeve: a sleeve part of fixed length within the length tolerance, else a
/// tube cut to the target length; the inner diameter nearest to the wanted one wins. Error
/// 251 without part. Results and the part link are stored, the inputs are not.
class Tk40CalcHuelse : public Tk40Calculate {
    NL_OBJECT(Tk40CalcHuelse, Tk40Calculate)
public:
    explicit Tk40CalcHuelse(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcHuelse(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, tdb40::TRohrTyp ARohrTyp,
                   double ASollInnenDurchm, double AMinAussenDurchm, double ASollLaenge, double ALaengeToleranz);
    ~Tk40CalcHuelse() override;

    void Execute() override;
    /// A fixed part by count; a tube with its length and a saw job of its diameter as length
    /// and height.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;
    /// The part's drawing of the actual length with brush 23; empty without length.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight);
    /// The part of the actual length, coloured by its material; false without length or part.
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent, nlib::TOCC_Node*& ANode);

    tdb40::TRohrTyp RohrTyp() const { return FRohrTyp; }
    double SollInnenDurchm() const { return FSollInnenDurchm; }
    double MinAussenDurchm() const { return FMinAussenDurchm; }
    double SollLaenge() const { return FSollLaenge; }
    double LaengeToleranz() const { return FLaengeToleranz; }

    tdb40::TBauCustomRohr* Rohr() const;
    double IstDurchm() const { return FIstDurchm; }
    double IstWandst() const { return FIstWandst; }
    double IstLaenge() const { return FIstLaenge; }
    bool IsHuelse() const { return FIsHuelse; }

private:
    tdb40::TRohrTyp FRohrTyp = tdb40::TRohrTyp::rtNone;
    double FSollInnenDurchm = 0;
    double FMinAussenDurchm = 0;
    double FSollLaenge = 0;
    double FLaengeToleranz = 0;

    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauCustomRohr>> FRohrLink;
    double FIstDurchm = 0;
    double FIstWandst = 0;
    double FIstLaenge = 0;
    bool FIsHuelse = false;
};

void RegisterTypesOfTk40CalcHuelse();

} // namespace k40
