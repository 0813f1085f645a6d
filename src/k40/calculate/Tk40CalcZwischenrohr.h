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

/// The intermediate tube of a double chamber: from the outer wall through the chamber the
/// nozzle sits on to the partition plate, within the length window, of the nozzle tube's outer
/// and inner diameter (a reduced nozzle looks in the reduced list). A fixed tube keeps its own
/// length, else the optimal one; a conical tube's far end is its narrow end. Error 211 without
/// tube. Results and the part link are stored, the inputs are not.
class Tk40CalcZwischenrohr : public Tk40Calculate {
    NL_OBJECT(Tk40CalcZwischenrohr, Tk40Calculate)
public:
    explicit Tk40CalcZwischenrohr(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcZwischenrohr(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double ASollAussenDurchm,
                         double ASollInnenDurchm, double AMinLaenge, double AMaxLaenge, double AOptLaenge,
                         bool AReduziert);
    ~Tk40CalcZwischenrohr() override;

    void Execute() override;
    /// The tube with its length, article kind Zwischenrohr, and a saw job of its diameter.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;
    /// The tube's drawing of its length, moved back by it in the side views.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;

    double SollAussenDurchm() const { return FSollAussenDurchm; }
    double SollInnenDurchm() const { return FSollInnenDurchm; }
    double MinLaenge() const { return FMinLaenge; }
    double MaxLaenge() const { return FMaxLaenge; }
    double OptLaenge() const { return FOptLaenge; }
    bool Reduziert() const { return FReduziert; }

    tdb40::TBauCustomRohr* Rohr() const;
    double Durchm() const { return FDurchm; }
    double Durchm2() const { return FDurchm2; }
    double Wandst() const { return FWandst; }
    double Wandst2() const { return FWandst2; }
    double InnenDurchm() const { return FInnenDurchm; }
    double InnenDurchm2() const { return FInnenDurchm2; }
    double IstLaenge() const { return FIstLaenge; }

private:
    double FSollAussenDurchm = 0;
    double FSollInnenDurchm = 0;
    double FMinLaenge = 0;
    double FMaxLaenge = 0;
    double FOptLaenge = 0;
    bool FReduziert = false;

    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauCustomRohr>> FRohrLink;
    double FDurchm = 0;
    double FDurchm2 = 0;
    double FWandst = 0;
    double FWandst2 = 0;
    double FInnenDurchm = 0;
    double FInnenDurchm2 = 0;
    double FIstLaenge = 0;
};

void RegisterTypesOfTk40CalcZwischenrohr();

} // namespace k40
