#pragma once

#include "k40/abschnitt/Tk40AbschnittEnde.h"

namespace k40 {

class Ik40Stutzen;

/// The end at a closing link: the insulation is set back by its thickness there, the cladding
/// of mineral fibre by the fold besides; the right end follows the user's target distance of
/// the rows' closing end-distance nozzles; the outside positions are those of the end-face
/// nozzles pointing up and down.
class Tk40AbschnittEndeStandard : public Tk40AbschnittEnde {
    NL_OBJECT(Tk40AbschnittEndeStandard, Tk40AbschnittEnde)
public:
    using Tk40AbschnittEnde::Tk40AbschnittEnde;

    /// "Abschnitt Ende Standard " and the side.
    QString GetName() override;

    /// A right end: the default, the user's distance at the rows' end (not on fixed spacing),
    /// never below the section's minimum; a left end as every end.
    void ValidateStuAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: the insulation's thickness.
    void ValidateIsoOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: the insulation offset and the fold of mineral fibre; 0 for other insulation.
    void ValidateMFIsoBlechOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The end of the last extra nozzle on this side pointing up (down); the default position
    /// when there is none.
    void ValidatePrimaryOutsideStuPos(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSecondaryOutsideStuPos(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    void ValidateRechterStuAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateOutsideStuPos(nlib::TNLSuperValue* ASender, bool& AValid, double ARichtungZ);
};

void RegisterTypesOfTk40AbschnittEndeStandard();

} // namespace k40
