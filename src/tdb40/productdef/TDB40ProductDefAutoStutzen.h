#pragma once

#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <QString>

namespace tdb40 {

/// "Auto Stutzen": the automatic-nozzle group of a definition; the base group has no
/// children. The definitions and the groups of the kinds join it in place.
class TAutoStutzenDefGrp : public TCustomWSNode {
    NL_OBJECT(TAutoStutzenDefGrp, TCustomWSNode)
public:
    using TCustomWSNode::TCustomWSNode;

    QString GetName() override { return QStringLiteral("Auto Stutzen"); }
};

void RegisterTypesOfTDB40ProductDefAutoStutzen();

} // namespace tdb40
