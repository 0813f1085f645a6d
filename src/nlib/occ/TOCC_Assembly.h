#pragma once

#include "nlib/core/Rtti.h"
#include "nlib/occ/TOCC_Node.h"

#include <vector>

namespace nlib {

/// A scene node owning an ordered list of child nodes. Its phase state is the smallest of its
/// children's (Processed without children), read afresh each time.
class TOCC_Assembly : public TOCC_Node {
    NL_OBJECT(TOCC_Assembly, TOCC_Node)
public:
    using TOCC_Node::TOCC_Node;
    /// Frees the children.
    ~TOCC_Assembly() override;

    int32_t GetCount() const override { return int32_t(m_nodeArray.size()); }
    TNLCustomNode* GetItem(int32_t index) const override;
    /// The child previously at `index` loses its parent link and is not freed; `value` takes
    /// its place with this assembly as parent.
    void SetNode(int32_t index, TOCC_Node* value);
    /// Appends a node whose parent is already set and refreshes the inherited values below.
    void AppendNode(TOCC_Node* node);
    /// Makes this assembly the parent of `node` and appends it.
    void Add(TOCC_Node* node);
    /// A new T under this assembly, made by the registry's factory, named and appended.
    template<class T>
    T* AddNew(const QString& name)
    {
        return static_cast<T*>(AddNewOf(TypeOf<T>(), name));
    }
    /// A new node of the registered scene class `cls` (a TOCC_Node) under this assembly.
    TOCC_Node* AddNewOf(const TypeInfo& cls, const QString& name);
    /// From the last child to the first; -1 when `node` is not a child.
    int32_t IndexOf(const TOCC_Node* node) const;
    using TNLCustomNode::IndexOf;
    /// Removes and frees the child; a node that is not a child is left alone.
    void Delete(TOCC_Node* node);
    /// Frees every child, then the node's clear.
    void Clear() override;

    TOCC_UpdateState GetUpdateState() const override;
    void UpdateDefaultView() override;
    void FillPartList(TOCC_HandleArray& list) override;
    TOCC_BoundingBoxData GetBoundingBox() const override;
    TNLStyleInfo GetStyleInfo() const override { return {2, 2}; }

private:
    std::vector<TOCC_Node*> m_nodeArray;
};

} // namespace nlib
