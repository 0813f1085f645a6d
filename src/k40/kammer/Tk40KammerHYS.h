#pragma once

#include "k40/kammer/Tk40Kammer.h"

namespace k40 {

/// The separator's single vessel: execution and chamber definition come from the separator's
/// definition and its execution for the test pressure.
class Tk40KammerHYS : public Tk40Kammer {
    NL_OBJECT(Tk40KammerHYS, Tk40Kammer)
public:
    using Tk40Kammer::Tk40Kammer;

    void ValidateKammerAusf(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerDef(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The chamber's profile, and from above, below and the front the interior split along a
    /// 45° diagonal through the middle of the length into two areas (brushes 61 and 62).
    nlib::TNLGraphicGroup* CreateProfilGraphic2D(nlib::TNLSight ASight, double ALaenge) override;
};

void RegisterTypesOfTk40KammerHYS();

} // namespace k40
