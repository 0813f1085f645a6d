#pragma once

#include "k40/abschnitt/Tk40AbschnittEnde.h"

namespace k40 {

/// The end at an angle link: the insulation ends before the mitre by the link's offset, the
/// insulation's run along the cut and, for mineral fibre, the least distance at angle points.
class Tk40AbschnittEndeWinkel : public Tk40AbschnittEnde {
    NL_OBJECT(Tk40AbschnittEndeWinkel, Tk40AbschnittEnde)
public:
    using Tk40AbschnittEnde::Tk40AbschnittEnde;

    /// "Abschnitt Ende Winkel " and the side.
    QString GetName() override;
    /// Automatic: -(|mitre offset| + |thickness · tan(cut angle)| + the mineral-fibre distance).
    void ValidateIsoOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override {}
};

void RegisterTypesOfTk40AbschnittEndeWinkel();

} // namespace k40
