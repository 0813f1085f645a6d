#pragma once

#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"

namespace k40 {

/// The end at a connection point: as a standard end, but the nozzle that stands out at a right
/// end is the first nozzle of the next section's row, placed in this section's frame.
class Tk40AbschnittEndeVerbindung : public Tk40AbschnittEndeStandard {
    NL_OBJECT(Tk40AbschnittEndeVerbindung, Tk40AbschnittEndeStandard)
public:
    using Tk40AbschnittEndeStandard::Tk40AbschnittEndeStandard;

    /// "Abschnitt Ende Verbindung " and the side.
    QString GetName() override;
    /// Left: the default position; right: the end of the next section's first top (bottom)
    /// distance nozzle, moved by that section's start frame.
    void ValidatePrimaryOutsideStuPos(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSecondaryOutsideStuPos(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override {}

private:
    void ValidateOutsideStuPos(nlib::TNLSuperValue* ASender, bool& AValid, bool APrimary);
};

void RegisterTypesOfTk40AbschnittEndeVerbindung();

} // namespace k40
