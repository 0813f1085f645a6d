#pragma once

#include "nlib/occ/TOCC_Assembly.h"

namespace nlib {

class TOCC_Part;

/// The operand whose parts are cut: hidden; switching a node inside on or off recomputes the
/// difference, showing or hiding it is not passed on.
class TOCC_MinuendAssembly : public TOCC_Assembly {
    NL_OBJECT(TOCC_MinuendAssembly, TOCC_Assembly)
public:
    using TOCC_Assembly::TOCC_Assembly;
    QString GetName() override;
    void VisibleChanged(TOCC_Node*) override {}
    void EnabledChanged(TOCC_Node* node) override;
};

/// The operand that cuts; behaves as the minuend.
class TOCC_SubtrahendAssembly : public TOCC_Assembly {
    NL_OBJECT(TOCC_SubtrahendAssembly, TOCC_Assembly)
public:
    using TOCC_Assembly::TOCC_Assembly;
    QString GetName() override;
    void VisibleChanged(TOCC_Node*) override {}
    void EnabledChanged(TOCC_Node* node) override;
};

/// The result of the cuts, rebuilt by every Process of its difference.
class TOCC_DifferenceAssembly : public TOCC_Assembly {
    NL_OBJECT(TOCC_DifferenceAssembly, TOCC_Assembly)
public:
    using TOCC_Assembly::TOCC_Assembly;
    QString GetName() override;
};

/// Subtracts everything in the subtrahend from every part of the minuend and shows the
/// result. Its children are exactly the three assemblies; its state follows the operands, so
/// a change inside either recomputes the result at the next run.
class TOCC_Difference : public TOCC_Node {
    NL_OBJECT(TOCC_Difference, TOCC_Node)
public:
    explicit TOCC_Difference(TNLCustomNode* parent = nullptr);
    ~TOCC_Difference() override;

    TOCC_MinuendAssembly* Minuend() const { return m_minuend; }
    TOCC_SubtrahendAssembly* Subtrahend() const { return m_subtrahend; }
    TOCC_DifferenceAssembly* Difference() const { return m_difference; }

    int32_t GetCount() const override { return 3; }
    TNLCustomNode* GetItem(int32_t index) const override;

    void Make() override;
    void Arrange(const TNLMatrix3D& matrix) override;
    void Process() override;
    TOCC_UpdateState GetUpdateState() const override;
    TOCC_BoundingBoxData GetBoundingBox() const override;
    void FillPartList(TOCC_HandleArray& list) override;
    void UpdateDefaultView() override;
    void Clear() override;
    TNLStyleInfo GetStyleInfo() const override { return {4, 4}; }

protected:
    void DoProcess() override;

private:
    void BuildResult(TOCC_Node* source, TOCC_Assembly* target);
    void CutByOperand(TOCC_Part* part, TOCC_Node* operand);

    TOCC_MinuendAssembly* m_minuend;
    TOCC_SubtrahendAssembly* m_subtrahend;
    TOCC_DifferenceAssembly* m_difference;
};

} // namespace nlib
