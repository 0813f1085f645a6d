#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

class TTDB40StandardArmaturGrp;

/// "Armatur": the valve group of the database, fourth group of the root, created and freed by
/// the root; held in segment 104. It holds the standard valve catalogue as its fixed child,
/// created with it; the manufacturer catalogue joins it in place.
class TTDB40ArmaturGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40ArmaturGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40ArmaturGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ArmaturGrp() override;

    uint16_t GetSegmentID() const override { return 104; }
    QString GetName() override { return QStringLiteral("Armatur"); }
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40StandardArmaturGrp* StandardArmaturGrp() const { return m_standardArmaturGrp; }

    /// The reduction for the planning program: the standard valves stay.
    void PrepareForKORplan() {}

private:
    TTDB40StandardArmaturGrp* m_standardArmaturGrp;
};

void RegisterTypesOfTDB40ArmaturGrp();

} // namespace tdb40
