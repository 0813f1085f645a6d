#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

/// "Kammerliste": the chamber list of an execution. The kinds of the executions hold their
/// places through links to chamber definitions; the places join these classes in place.
class TKammerListDefLinkGrp : public nlib::TNLNode {
    NL_OBJECT(TKammerListDefLinkGrp, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    QString GetName() override { return QStringLiteral("Kammerliste"); }
};

/// One square chamber (single-chamber execution, square separator execution).
class TKammerListDefLinkGrpVU1 : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpVU1, TKammerListDefLinkGrp)
public:
    using TKammerListDefLinkGrp::TKammerListDefLinkGrp;
};

/// Two square chambers (Typ Q execution).
class TKammerListDefLinkGrpVU2 : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpVU2, TKammerListDefLinkGrp)
public:
    using TKammerListDefLinkGrp::TKammerListDefLinkGrp;
};

/// C profile with partition plate and C profile (double-chamber execution).
class TKammerListDefLinkGrpDK : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpDK, TKammerListDefLinkGrp)
public:
    using TKammerListDefLinkGrp::TKammerListDefLinkGrp;
};

/// One tube chamber (round-tube execution, round separator execution).
class TKammerListDefLinkGrpR1 : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpR1, TKammerListDefLinkGrp)
public:
    using TKammerListDefLinkGrp::TKammerListDefLinkGrp;
};

/// Two tube chambers (round-tube Q execution).
class TKammerListDefLinkGrpR2 : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpR2, TKammerListDefLinkGrp)
public:
    using TKammerListDefLinkGrp::TKammerListDefLinkGrp;
};

void RegisterTypesOfTDB40ProductDefKammerList();

} // namespace tdb40
