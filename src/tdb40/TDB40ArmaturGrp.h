#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

/// "Armatur": the valve group of the database, fourth group of the root, created and freed by
/// the root; held in segment 104. The standard and the manufacturer valve groups join it in
/// place; until then the reduction for the planning program has nothing to clear.
class TTDB40ArmaturGrp : public nlib::TNLNode {
    NL_OBJECT(TTDB40ArmaturGrp, nlib::TNLNode)
public:
    explicit TTDB40ArmaturGrp(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLNode(parent) {}

    uint16_t GetSegmentID() const override { return 104; }
    QString GetName() override { return QStringLiteral("Armatur"); }
    /// The reduction for the planning program: the manufacturer valves go, the standard ones
    /// stay; there are none yet.
    void PrepareForKORplan() {}
};

void RegisterTypesOfTDB40ArmaturGrp();

} // namespace tdb40
