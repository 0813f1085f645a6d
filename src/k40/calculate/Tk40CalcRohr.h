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

/// A straight tube of the nozzle's outer diameter in the product's tube type, cut to the
/// target length (0 for a negative one): the connection tube of a round TypQ nozzle and the
/// straight pieces before a bend and a reducer. Error 251 without tube. Results and the part
/// link are stored, the inputs are not.
class Tk40CalcRohr : public Tk40Calculate {
    NL_OBJECT(Tk40CalcRohr, Tk40Calculate)
public:
    explicit Tk40CalcRohr(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcRohr(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, tdb40::TRohrTyp ARohrTyp,
                 double AStuDurchm, double ASollLaenge);
    ~Tk40CalcRohr() override;

    void Execute() override;
    /// The tube with its length, a saw job of its diameter and its circular weld.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;
    /// The tube's drawing of the given length; empty without an actual length.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, double ALaenge, int32_t ABrushID);
    /// The tube of the actual length, saddle-cut when the segment's connection has a round-tube
    /// bore; none while that bore is not known.
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;

    tdb40::TRohrTyp RohrTyp() const { return FRohrTyp; }
    double StuDurchm() const { return FStuDurchm; }
    double SollLaenge() const { return FSollLaenge; }

    tdb40::TBauCustomRohr* Rohr() const;
    double Durchm() const { return FDurchm; }
    double Wandst() const { return FWandst; }
    double InnenDurchm() const { return FInnenDurchm; }
    double IstLaenge() const { return FIstLaenge; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }

private:
    tdb40::TRohrTyp FRohrTyp = tdb40::TRohrTyp::rtNone;
    double FStuDurchm = 0;
    double FSollLaenge = 0;

    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauCustomRohr>> FRohrLink;
    double FDurchm = 0;
    double FWandst = 0;
    double FInnenDurchm = 0;
    double FIstLaenge = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
};

void RegisterTypesOfTk40CalcRohr();

} // namespace k40
