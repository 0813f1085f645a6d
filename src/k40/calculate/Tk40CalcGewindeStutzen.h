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
class TBauGewindeRohr;
class TBauGewindeStutzen;
class TBauRohr;
} // namespace tdb40

namespace k40 {

/// How the threaded nozzle reached its target length.
enum class Tk40CalcMode : uint8_t { None, Stutzen, Kuerzen, Rohr, Verlaengern };

/// The parts of a threaded nozzle for a target length, tried in this order: a threaded
/// nozzle of that length, a longer one shortened, a threaded tube cut to length, the shortest
/// threaded nozzle extended by a plain tube. The length lookups take the tolerance of the
/// prefabricated nozzles. Results and part links are stored, the inputs are not.
class Tk40CalcGewindeStutzen : public Tk40Calculate {
    NL_OBJECT(Tk40CalcGewindeStutzen, Tk40Calculate)
public:
    explicit Tk40CalcGewindeStutzen(nlib::TNLCustomNode* parent = nullptr);
    /// A negative target length counts as 0.
    Tk40CalcGewindeStutzen(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, tdb40::TRohrTyp ARohrTyp,
                           double APruefdruck, int64_t ADimensionID, double ASollLaenge,
                           double ASattelFertigungOffset);
    ~Tk40CalcGewindeStutzen() override;

    /// Error 221 when no way works; the results stay reset then.
    void Execute() override;
    /// The drawing of the chosen parts, owned by the caller.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    /// The connection diameter at every height.
    double GetDurchmBeiHoehe(double AHoehe) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    tdb40::TRohrTyp RohrTyp() const { return FRohrTyp; }
    int64_t DimensionID() const { return FDimensionID; }
    double SollLaenge() const { return FSollLaenge; }
    double SattelFertigungOffset() const { return FSattelFertigungOffset; }

    Tk40CalcMode CalcMode() const { return FCalcMode; }
    double IstLaenge() const { return FIstLaenge; }
    double StutzenLaenge() const { return FStutzenLaenge; }
    double RohrLaenge() const { return FRohrLaenge; }
    double GewindeDurchm() const { return FGewindeDurchm; }
    double AnschlDurchm() const { return FAnschlDurchm; }
    double AnschlWandst() const { return FAnschlWandst; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }
    tdb40::TBauGewindeStutzen* GewindeStutzen() const;
    tdb40::TBauGewindeRohr* GewindeRohr() const;
    tdb40::TBauRohr* Verlaengerungsrohr() const;

private:
    /// The saddle height of the segment's round-tube bore, 0 without one.
    double SattelHoehe() const;
    /// Diameters, wall and DN value of the part that sets them.
    void TakeRohr(tdb40::TBauCustomRohr* ARohr);

    tdb40::TRohrTyp FRohrTyp;
    int64_t FDimensionID = 0;
    double FSollLaenge = 0;
    double FSattelFertigungOffset = 0;

    Tk40CalcMode FCalcMode = Tk40CalcMode::None;
    double FIstLaenge = 0;
    double FStutzenLaenge = 0;
    double FRohrLaenge = 0;
    double FGewindeDurchm = 0;
    double FAnschlDurchm = 0;
    double FAnschlWandst = 0;
    int32_t FDimWert = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauGewindeStutzen>> FGewindeStutzenLink;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauGewindeRohr>> FGewindeRohrLink;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauRohr>> FVerlaengerungsrohrLink;
};

void RegisterTypesOfTk40CalcGewindeStutzen();

} // namespace k40
