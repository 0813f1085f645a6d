#pragma once

#include "k40/isolierung/TK40Isolierung.h"

namespace k40 {

/// The separator's insulation: only the kinds its definition offers (an enabled insulation
/// definition with a base article), and that kind's definition. A kind the separator no longer
/// offers gives way to the first one offered, with a question when PU comes or goes.
class TK40HYSIsolierung : public TK40Isolierung {
    NL_OBJECT(TK40HYSIsolierung, TK40Isolierung)
public:
    using TK40Isolierung::TK40Isolierung;

    /// "ohne Isolierung", then PU 1, PU 2, MF 60 and MF 100 as the definition offers them.
    void ValidateIsolierungTypEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Kept while offered; else the first offered kind (or none).
    void ValidateIsolierungTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The definition's insulation of the kind; none without a separator definition.
    void ValidateIsoDef(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

void RegisterTypesOfTK40HYSIsolierung();

} // namespace k40
