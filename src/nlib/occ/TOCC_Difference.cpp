/*
 * Subtracts one tree of scene nodes from another and keeps the outcome in a third. Make and
 * Arrange prepare the two operand trees; DoProcess then rebuilds the result by copying the
 * minuend's structure and cutting each copied part with the subtrahend. The operands therefore
 * have to be made and arranged before processing. Bounding box and part list come from the result,
 * not from the operands.
 */
#include "nlib/occ/TOCC_Difference.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_Plane.h"
#include "nlib/occ/TOCC_Transform.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

QString TOCC_MinuendAssembly::GetName() { return u"Minuend"_s; }
QString TOCC_SubtrahendAssembly::GetName() { return u"Subtrahend"_s; }
QString TOCC_DifferenceAssembly::GetName() { return u"Difference"_s; }

void TOCC_MinuendAssembly::EnabledChanged(TOCC_Node* node)
{
    // Asks for the processing phase only: switching an operand on or off changes what is combined,
    // not the operands' own shapes.
    node->Update(TOCC_UpdateState::Processed);
}

void TOCC_SubtrahendAssembly::EnabledChanged(TOCC_Node* node)
{
    node->Update(TOCC_UpdateState::Processed);
}

TOCC_Difference::TOCC_Difference(TNLCustomNode* parent)
    : TOCC_Node(parent),
      m_minuend(new TOCC_MinuendAssembly(this)),
      m_subtrahend(new TOCC_SubtrahendAssembly(this)),
      m_difference(new TOCC_DifferenceAssembly(this))
{
    // Both operands start hidden, so that only the result shows; colour and transparency matter
    // once an operand is made visible.
    m_minuend->SetVisible(false);
    m_minuend->SetTransparency(0.75);
    m_subtrahend->SetVisible(false);
    m_subtrahend->SetColor(TColor(255));
    m_subtrahend->SetTransparency(0.75);
}

TOCC_Difference::~TOCC_Difference()
{
    // Freed here, in reverse order of creation, while this node is still there as their parent.
    delete m_difference;
    delete m_subtrahend;
    delete m_minuend;
}

TNLCustomNode* TOCC_Difference::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_minuend;
    case 1: return m_subtrahend;
    case 2: return m_difference;
    default: return nullptr;
    }
}

void TOCC_Difference::Make()
{
    if (!GetEnabled())
        return;
    const uint32_t start = OccTickCount();
    m_minuend->Make();
    m_subtrahend->Make();
    // The unsigned subtraction survives a wrap of the counter: from 0xFFFFFFF0 to 0x10 gives 32.
    SetMakeTime(OccTickCount() - start);
    AbortProgress(); // the progress tick of the difference; the operands asked for themselves
}

void TOCC_Difference::Arrange(const TNLMatrix3D& matrix)
{
    if (!GetEnabled())
        return;
    // The node's own transform is combined with the incoming matrix and goes to the operands only;
    // the result is built from them later.
    const TNLMatrix3D w = *Transform()->Matrix() * matrix;
    m_minuend->Arrange(w);
    m_subtrahend->Arrange(w);
    AbortProgress();
}

void TOCC_Difference::Process()
{
    if (GetEnabled())
        TOCC_Node::Process();
}

TOCC_UpdateState TOCC_Difference::GetUpdateState() const
{
    // The result has no say here, since it is derived from the operands; the one further behind
    // decides.
    return std::min(m_minuend->GetUpdateState(), m_subtrahend->GetUpdateState());
}

TOCC_BoundingBoxData TOCC_Difference::GetBoundingBox() const
{
    if (GetVisible() && GetEnabled())
        return m_difference->GetBoundingBox();
    return TOCC_Node::GetBoundingBox();
}

void TOCC_Difference::FillPartList(TOCC_HandleArray& list)
{
    if (GetVisible())
        m_difference->FillPartList(list);
}

void TOCC_Difference::UpdateDefaultView()
{
    TOCC_Node::UpdateDefaultView();
    m_minuend->UpdateDefaultView();
    m_subtrahend->UpdateDefaultView();
    m_difference->UpdateDefaultView();
}

void TOCC_Difference::Clear()
{
    TOCC_Node::Clear();
    m_minuend->Clear();
    m_subtrahend->Clear();
    m_difference->Clear();
}

void TOCC_Difference::DoProcess()
{
    // Cleared before the enabled test, so a disabled difference is left with an empty result
    // instead of an old one.
    m_difference->Clear();
    if (GetEnabled())
        BuildResult(m_minuend, m_difference);
}

// Copies `source` into `target` level by level and cuts every copied part with the whole
// subtrahend. With parts A and B in the minuend and C and D in the subtrahend, A is cut by C and
// then D, and so is B. Disabled nodes are skipped together with what lies below them.
void TOCC_Difference::BuildResult(TOCC_Node* source, TOCC_Assembly* target)
{
    if (!source->GetEnabled())
        return;
    for (int32_t i = 0; i < source->GetCount(); ++i) {
        TOCC_Node* child = source->GetNode(i);
        if (!child || !child->GetEnabled())
            continue;
        // A nested difference contributes its result, copied like any assembly.
        auto* difference = dynamic_cast<TOCC_Difference*>(child);
        if (auto* assembly = difference ? difference->Difference() : dynamic_cast<TOCC_Assembly*>(child)) {
            TOCC_Assembly* n = target->AddNew<TOCC_Assembly>(assembly->GetName());
            n->Assign(assembly);
            BuildResult(assembly, n);
            // Tested after the recursion, so an assembly whose parts were all cut away leaves no
            // empty node behind.
            if (n->GetCount() == 0)
                target->Delete(n);
        } else if (auto* part = dynamic_cast<TOCC_Part*>(child)) {
            // The copy is a plain TOCC_Part whatever subclass the source has. Cutting the copy
            // keeps the minuend's part whole for the next run.
            TOCC_Part* n = target->AddNew<TOCC_Part>(part->GetName());
            n->Assign(part);
            CutByOperand(n, m_subtrahend);
            // No shape is left when the cuts consumed the part or when the source had none, such
            // as a cylinder below its minimum size.
            if (n->AIS_ShapeInst() == 0)
                target->Delete(n);
        }
    }
}

// Applies every enabled part and plane below `operand` to `part`, one after the other. A nested
// difference cuts with its finished result, so it has to be processed before the difference that
// uses it.
void TOCC_Difference::CutByOperand(TOCC_Part* part, TOCC_Node* operand)
{
    if (!operand->GetEnabled())
        return;
    for (int32_t i = 0; i < operand->GetCount(); ++i) {
        TOCC_Node* child = operand->GetNode(i);
        if (!child || !child->GetEnabled())
            continue;
        if (auto* difference = dynamic_cast<TOCC_Difference*>(child))
            CutByOperand(part, difference->Difference());
        else if (auto* assembly = dynamic_cast<TOCC_Assembly*>(child))
            CutByOperand(part, assembly);
        else if (auto* cutter = dynamic_cast<TOCC_Part*>(child))
            part->Cut(cutter);
        else if (auto* plane = dynamic_cast<TOCC_Plane*>(child))
            part->Cut(plane);
        // Nothing is left to cut. The test also follows the recursive calls, so the outer levels
        // stop as well.
        if (part->AIS_ShapeInst() == 0)
            return;
    }
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_MinuendAssembly, "NLib5.Occ.Difference") {}
NL_REGISTER_CLASS(TOCC_SubtrahendAssembly, "NLib5.Occ.Difference") {}
NL_REGISTER_CLASS(TOCC_DifferenceAssembly, "NLib5.Occ.Difference") {}
NL_REGISTER_CLASS(TOCC_Difference, "NLib5.Occ.Difference") {}
