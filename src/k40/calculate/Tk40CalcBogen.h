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
class TBauBogen;
} // namespace tdb40

namespace k40 {

/// The catalogue bend of a radius series nearest to the wanted diameter (error 101 without).
/// Volume and surface are the catalogue bend's, whatever the angle; a bend of angle 0 (or
/// less) has no article, drawing or 3-D part. Results and the part link are stored, the
/// inputs are not.
class Tk40CalcBogen : public Tk40Calculate {
    NL_OBJECT(Tk40CalcBogen, Tk40Calculate)
public:
    explicit Tk40CalcBogen(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcBogen(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double ASollDurchm,
                  tdb40::TBogenRadiusTyp ABogenRadiusTyp, double ABogenWinkel);
    ~Tk40CalcBogen() override;

    void Execute() override;
    /// The bend by count with its circular weld.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;
    /// The bend's drawing for the angle.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    /// The bend's part for the angle.
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;

    double SollDurchm() const { return FSollDurchm; }
    tdb40::TBogenRadiusTyp BogenRadiusTyp() const { return FBogenRadiusTyp; }
    double BogenWinkel() const { return FBogenWinkel; }

    tdb40::TBauBogen* Bogen() const;
    double Durchm() const { return FDurchm; }
    double Radius() const { return FRadius; }
    double Wandst() const { return FWandst; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }

private:
    double FSollDurchm = 0;
    tdb40::TBogenRadiusTyp FBogenRadiusTyp = tdb40::TBogenRadiusTyp::bt3S;
    double FBogenWinkel = 0;

    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauBogen>> FBogenLink;
    double FDurchm = 0;
    double FRadius = 0;
    double FWandst = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
};

void RegisterTypesOfTk40CalcBogen();

} // namespace k40
