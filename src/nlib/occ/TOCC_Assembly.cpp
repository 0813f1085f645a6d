/*
 * Implements a scene node that owns its children as raw pointers in an ordered list. Nodes enter
 * through Add, AddNewOf or SetNode, and Delete and Clear free them. State, bounding box, part list
 * and inherited view values are worked out by walking the children, so nothing is cached that a
 * change in a child could make stale.
 */
#include "nlib/occ/TOCC_Assembly.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

TOCC_Assembly::~TOCC_Assembly()
{
    // Named with its class because a destructor no longer reaches a subclass's override.
    TOCC_Assembly::Clear();
}

TNLCustomNode* TOCC_Assembly::GetItem(int32_t index) const
{
    return index >= 0 && index < GetCount() ? m_nodeArray[size_t(index)] : nullptr;
}

void TOCC_Assembly::SetNode(int32_t index, TOCC_Node* value)
{
    if (index < 0 || index >= GetCount())
        throw EListError(Format(cListIndexError, {index}));
    // The old node is detached before the new one is attached, so setting the node already at this
    // index leaves it with this assembly as parent. After a real exchange the caller has to look
    // after the old node.
    if (TOCC_Node* old = m_nodeArray[size_t(index)])
        old->SetParent(nullptr);
    m_nodeArray[size_t(index)] = value;
    if (value)
        value->SetParent(this);
}

void TOCC_Assembly::AppendNode(TOCC_Node* node)
{
    m_nodeArray.push_back(node);
    // An append changes what the new subtree inherits, nothing of the children before it:
    // refreshing those too made building an assembly of n nodes cost n² refreshes.
    TOCC_Node::UpdateDefaultView();
    node->UpdateDefaultView();
}

void TOCC_Assembly::Add(TOCC_Node* node)
{
    node->SetParent(this);
    AppendNode(node);
}

TOCC_Node* TOCC_Assembly::AddNewOf(const TypeInfo& cls, const QString& name)
{
    TObject* object = cls.CreateWithParent(this);
    auto* node = dynamic_cast<TOCC_Node*>(object);
    // The object is not in the child list yet, so it is freed here before the exception leaves.
    if (!node) {
        delete object;
        throw Exception(Format(u"%s is no scene node", {cls.Name()}));
    }
    node->SetName(name);
    AppendNode(node);
    return node;
}

int32_t TOCC_Assembly::IndexOf(const TOCC_Node* node) const
{
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (m_nodeArray[size_t(i)] == node)
            return i;
    return -1;
}

void TOCC_Assembly::Delete(TOCC_Node* node)
{
    const int32_t index = IndexOf(node);
    if (index < 0)
        return; // not ours: freeing it would leave its owner with a dangling child
    // Taken out of the list first, so the list holds no dying node while the destructor runs.
    m_nodeArray.erase(m_nodeArray.begin() + index);
    delete node;
}

void TOCC_Assembly::Clear()
{
    std::vector<TOCC_Node*> children;
    // The children are destroyed from a local list; code reached from their destructors finds this
    // assembly already empty.
    children.swap(m_nodeArray);
    for (TOCC_Node* child : children)
        delete child;
    TOCC_Node::Clear();
}

TOCC_UpdateState TOCC_Assembly::GetUpdateState() const
{
    // One child that lags behind holds the whole assembly back.
    TOCC_UpdateState state = TOCC_UpdateState::Processed;
    for (TOCC_Node* child : m_nodeArray)
        state = std::min(state, child->GetUpdateState());
    return state;
}

void TOCC_Assembly::UpdateDefaultView()
{
    TOCC_Node::UpdateDefaultView();
    for (TOCC_Node* child : m_nodeArray)
        child->UpdateDefaultView();
}

void TOCC_Assembly::FillPartList(TOCC_HandleArray& list)
{
    // A hidden assembly hides its whole subtree, whatever the children's own setting.
    if (!GetVisible())
        return;
    for (TOCC_Node* child : m_nodeArray)
        child->FillPartList(list);
}

TOCC_BoundingBoxData TOCC_Assembly::GetBoundingBox() const
{
    TOCC_BoundingBoxData box = TOCC_Node::GetBoundingBox();
    if (!GetVisible())
        return box;
    for (TOCC_Node* child : m_nodeArray)
        if (child->GetVisible())
            box = box + child->GetBoundingBox();
    return box;
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_Assembly, "NLib5.Occ.Assembly") {}
