#pragma once

#include "nlib/core/TObject.h"

#include <cstdint>

namespace nlib {

class TNLCustomNode;
class TNLOwner;

/// Base of links and link lists: the node that holds it (set at creation, never owned) and
/// the owner above that node, looked up on first use and kept. Links never own the objects
/// they name; the owner counts their references.
class TNLCommonLink : public TObject {
    NL_OBJECT(TNLCommonLink, TObject)
public:
    /// The factories of the registry create links from their holding node.
    using ParentCtorArg = TNLCustomNode;

    explicit TNLCommonLink(TNLCustomNode* parent = nullptr) : m_parent(parent) {}

    TNLCustomNode* Parent() const { return m_parent; }
    /// The class the linked objects are of; none in the base.
    virtual const TypeInfo* GetLinkClass() const { return nullptr; }
    /// The cached owner, else the parent's owner (cached from then on). EAssertionFailed
    /// "Parent=nil on TNLCommonLink.GetOwner" without parent, "Owner=nil on
    /// TNLCommonLink.GetOwner" when no TNLOwner is above the parent.
    TNLOwner* GetOwner();
    /// The owner when it was looked up already; none otherwise.
    TNLOwner* ResolvedOwner() const { return m_owner; }
    /// The parent's plain change notification, when there is a parent.
    void Change();

    /// The object creator of the streams for link classes (registered at start-up).
    static void RegisterObjectCreator();

private:
    TNLCustomNode* m_parent = nullptr;
    TNLOwner* m_owner = nullptr;
};

} // namespace nlib
