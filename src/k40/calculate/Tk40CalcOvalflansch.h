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
class TBauCustomRohr;
class TBauOvalFlansch;
} // namespace tdb40

namespace k40 {

/// An oval-flange nozzle for a target length by the socket's rule: the nearest one within
/// 5 mm, else the shortest, on a tube when it is more than 5 mm short. A missing oval flange
/// or tube leaves the results at 0 and is reported (202, 241). Results and part links are
/// stored, the inputs are not.
class Tk40CalcOvalflansch : public Tk40Calculate {
    NL_OBJECT(Tk40CalcOvalflansch, Tk40Calculate)
public:
    explicit Tk40CalcOvalflansch(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcOvalflansch(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck,
                        int64_t ADimensionID, double ASollLaenge);
    ~Tk40CalcOvalflansch() override;

    void Execute() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    /// The tube's diameter up to the tube length, the part's above it up to the actual length.
    double GetDurchmBeiHoehe(double AHoehe) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    int64_t DimensionID() const { return FDimensionID; }
    double SollLaenge() const { return FSollLaenge; }

    double IstLaenge() const { return FIstLaenge; }
    double RohrDurchm() const { return FRohrDurchm; }
    double RohrWandst() const { return FRohrWandst; }
    double RohrLaenge() const { return FRohrLaenge; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }
    tdb40::TBauOvalFlansch* Ovalflansch() const;
    tdb40::TBauCustomRohr* Rohr() const;

private:
    int64_t FDimensionID = 0;
    double FSollLaenge = 0;

    double FIstLaenge = 0;
    double FRohrDurchm = 0;
    double FRohrWandst = 0;
    double FRohrLaenge = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauOvalFlansch>> FOvalflanschLink;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauCustomRohr>> FRohrLink;
};

void RegisterTypesOfTk40CalcOvalflansch();

} // namespace k40
