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
class TBauMuffe;
} // namespace tdb40

namespace k40 {

/// A socket (or drain tube) for a target length: the one nearest to it when within 5 mm,
/// else the shortest, set on a tube that fits into it when the socket is more than 5 mm
/// short. A missing socket or tube leaves the results at 0 (the actual length 0 with the
/// socket kept) and is reported (201, 241), so that the material list is not silently short.
/// Results and part links are stored, the inputs are not.
class Tk40CalcMuffeStutzen : public Tk40Calculate {
    NL_OBJECT(Tk40CalcMuffeStutzen, Tk40Calculate)
public:
    explicit Tk40CalcMuffeStutzen(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcMuffeStutzen(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck,
                         int64_t ADimensionID, double ASollLaenge);
    ~Tk40CalcMuffeStutzen() override;

    void Execute() override;
    /// The socket at its own length, above the tube in the side views; owned by the caller.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    /// The tube's diameter up to the tube length, the socket's up to the actual length, else 0.
    double GetDurchmBeiHoehe(double AHoehe) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    int64_t DimensionID() const { return FDimensionID; }
    double SollLaenge() const { return FSollLaenge; }

    double IstLaenge() const { return FIstLaenge; }
    double RohrDurchm() const { return FRohrDurchm; }
    double RohrWandst() const { return FRohrWandst; }
    double RohrLaenge() const { return FRohrLaenge; }
    double MuffeDurchm() const { return FMuffeDurchm; }
    double MuffeWandst() const { return FMuffeWandst; }
    double MuffeLaenge() const { return FMuffeLaenge; }
    double AnschlussDurchm() const { return FAnschlussDurchm; }
    double AnschlussWandst() const { return FAnschlussWandst; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }
    tdb40::TBauMuffe* Muffe() const;
    tdb40::TBauCustomRohr* Rohr() const;

private:
    int64_t FDimensionID = 0;
    double FSollLaenge = 0;

    double FIstLaenge = 0;
    double FRohrDurchm = 0;
    double FRohrWandst = 0;
    double FRohrLaenge = 0;
    double FMuffeDurchm = 0;
    double FMuffeWandst = 0;
    double FMuffeLaenge = 0;
    double FAnschlussDurchm = 0;
    double FAnschlussWandst = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauMuffe>> FMuffeLink;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauCustomRohr>> FRohrLink;
};

void RegisterTypesOfTk40CalcMuffeStutzen();

} // namespace k40
