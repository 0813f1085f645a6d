#pragma once

#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <QString>

namespace tdb40 {

/// "Isolierung": the insulation group of a definition. The insulation definitions and their
/// places join these classes in place.
class TCustomIsoGrp : public TCustomWSNode {
    NL_OBJECT(TCustomIsoGrp, TCustomWSNode)
public:
    using TCustomWSNode::TCustomWSNode;

    QString GetName() override { return QStringLiteral("Isolierung"); }
};

/// The insulation group every distributor definition holds.
class TIsolierungGrp : public TCustomIsoGrp {
    NL_OBJECT(TIsolierungGrp, TCustomIsoGrp)
public:
    using TCustomIsoGrp::TCustomIsoGrp;
};

void RegisterTypesOfTDB40ProductDefIso();

} // namespace tdb40
