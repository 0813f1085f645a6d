#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace nlib {
class TNLBinReader;
class TNLBinWriter;
} // namespace nlib

namespace tdb40 {

class TTDB40ExtendedArmaturGrp;
class TTDB40StandardArmaturGrp;

/// "Armatur": the valve group of the database, fourth group of the root, created and freed by
/// the root; held in segment 104. Its fixed children, created with it in this order (the tree
/// and stored order): the standard valve catalogue and the manufacturer catalogue.
class TTDB40ArmaturGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40ArmaturGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40ArmaturGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ArmaturGrp() override;

    uint16_t GetSegmentID() const override { return 104; }
    QString GetName() override { return QStringLiteral("Armatur"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40StandardArmaturGrp* StandardArmaturGrp() const { return m_standardArmaturGrp; }
    TTDB40ExtendedArmaturGrp* ExtendedArmaturGrp() const { return m_extendedArmaturGrp; }

    /// The reduction for the planning program: the manufacturer catalogue is emptied (its three
    /// connection kinds stay), the standard valves stay.
    void PrepareForKORplan();

    /// Both leave `done` as they get it: the generic field handling reads and writes the group.
    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done) {}
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done) {}

private:
    TTDB40StandardArmaturGrp* m_standardArmaturGrp;
    TTDB40ExtendedArmaturGrp* m_extendedArmaturGrp;
};

void RegisterTypesOfTDB40ArmaturGrp();

} // namespace tdb40
