#pragma once

#include "k40/isolierung/TK40Isolierung.h"

namespace k40 {

/// The distributor's insulation, as the distributor hands it out; no operations of its own.
class IK40VerIsolierung : public virtual IK40Isolierung {
protected:
    ~IK40VerIsolierung() = default;
};

/// The distributor's insulation: the choices follow the use and the insulation group of the
/// distributor's definition, and the definition is the group's one for the chosen type.
class TK40VerIsolierung : public TK40Isolierung, public IK40VerIsolierung {
    NL_OBJECT(TK40VerIsolierung, TK40Isolierung)
public:
    using TK40Isolierung::TK40Isolierung;

    void ValidateIsolierungTypEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsoDef(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

void RegisterTypesOfTK40VerIsolierung();

} // namespace k40
