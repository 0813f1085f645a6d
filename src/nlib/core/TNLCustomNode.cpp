/*
 * Implements what tree nodes share whatever their child storage: everything here reaches children
 * through GetCount and GetItem and goes upwards through m_parent. Setup, Clear and Check run on
 * the node first and then down the tree, while a change climbs from the node to the root until a
 * suspended node stops it. The Find methods share one depth-first search and differ only in their
 * match and depth. GetItem may answer nullptr for a child, so the loops that use a child test it
 * first.
 */
#include "nlib/core/TNLCustomNode.h"

#include "nlib/core/TNLSuperValueHandler.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLSuperValueList.h"
#include "nlib/util/TStringList.h"
#include "nlib/util/Format.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// Moves A to Z up by 32, so "A" (65) becomes "a" (97). Other letters stay as they are: "Ä" and "ä"
// remain different names.
char16_t FoldAsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

/// Equal ignoring the case of the ASCII letters only.
bool SameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (FoldAsciiLower(a[i].unicode()) != FoldAsciiLower(b[i].unicode()))
            return false;
    return true;
}

/// Depth-first: child i, then its subtree (down to `depth` levels), then child i + 1.
TNLCustomNode* FindFirst(const TNLCustomNode& node, int depth, const std::function<bool(TNLCustomNode&)>& match)
{
    // Depth 1 covers the direct children, 2 the grandchildren too; 0 or less finds nothing. The
    // start node itself is not tested.
    if (depth < 1)
        return nullptr;
    // The count is taken once, so a match function must not add or remove children.
    const int32_t n = node.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        TNLCustomNode* child = node.GetItem(i);
        if (!child)
            continue;
        if (match(*child))
            return child;
        if (TNLCustomNode* found = FindFirst(*child, depth - 1, match))
            return found;
    }
    return nullptr;
}

// INT32_MAX stands for no limit: the search then ends where the tree does.
int DepthOf(bool subNodes) { return subNodes ? INT32_MAX : 1; }

} // namespace

TNLCustomNode::~TNLCustomNode()
{
    TNLSuperValueHandler::Forget(this);
    // The node owns its super value list. Children are not freed here; that is left to the class
    // that stores them.
    delete m_superValueList;
}

TNLCustomNode* TNLCustomNode::CreateNode(const TypeInfo& cls)
{
    return dynamic_cast<TNLCustomNode*>(cls.CreateWithParent(this));
}

TNLCustomNode* TNLCustomNode::AsClass(const TypeInfo& cls)
{
    // Accepts the class itself and classes derived from it, unlike Find by class, which wants the
    // exact class.
    return ClassType().InheritsFrom(cls) ? this : nullptr;
}

bool TNLCustomNode::CanInsert(const TypeInfo* childClass) const
{
    // A node without a default child class takes no children at all.
    const TypeInfo* defaultClass = DefaultChildClass();
    return childClass && defaultClass && childClass->InheritsFrom(*defaultClass);
}

bool TNLCustomNode::CanInsert(const TNLCustomNode* child) const
{
    return child && CanInsert(&child->ClassType());
}

void TNLCustomNode::MoveTo(int32_t index)
{
    if (!m_parent)
        throw Exception(u"No Parent"_s);
    if (index < 0)
        throw Exception(Format(u"Invalid Index %d<0", {index}));
    const int32_t count = m_parent->GetCount();
    if (index >= count)
        throw Exception(Format(u"Invalid Index %d>=%d", {index, count}));
    // The siblings between the two places shift: A, B, C, D with A moved to 2 becomes B, C, A, D.
    // TNLCustomListNode overrides this with an exchange, which gives C, B, A, D. When the parent's
    // MoveChild answers false, nothing is reported.
    if (m_parent->MoveChild(Index(), index))
        Change(TNLChangeMode::cmMove, index, QString());
}

TNLCustomNode* TNLCustomNode::Clone(TNLCustomNode* parent)
{
    // Held by the smart pointer until the copy is complete, so an exception while loading frees
    // it. The parent is only set: the copy is not put into the parent's list, that is up to the
    // caller.
    std::unique_ptr<TObject> created(ClassType().CreateWithParent(parent));
    auto* copy = dynamic_cast<TNLCustomNode*>(created.get());
    if (!copy)
        return nullptr;
    copy->LoadFromObject(this);
    // Loading brings the object ID of the source along; without this reset two nodes would carry
    // the same one.
    copy->ResetObjID();
    created.release();
    return copy;
}

void TNLCustomNode::ResetParent(TNLCustomNode* parent)
{
    // Sets the link of this node, then renews the parent links of the whole subtree, so that each
    // child points to the node that lists it.
    m_parent = parent;
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i)
        if (TNLCustomNode* child = GetItem(i))
            child->ResetParent(this);
}

// A node without a parent has no owner at this level, while GetRoot and GetUpdateRoot answer the
// node itself there.
TNLCustomNode* TNLCustomNode::GetOwner() const { return m_parent ? m_parent->GetOwner() : nullptr; }
TNLCustomNode* TNLCustomNode::GetRoot() { return m_parent ? m_parent->GetRoot() : this; }
TNLCustomNode* TNLCustomNode::GetUpdateRoot() { return m_parent ? m_parent->GetUpdateRoot() : this; }

void TNLCustomNode::PrepareValidation(bool setChange)
{
    // Both valid marks are cleared in every case. The changed marks follow setChange, so false
    // also wipes marks set earlier.
    SetState(TNLObjectState::osSelfValid, false);
    SetState(TNLObjectState::osChildsValid, false);
    SetState(TNLObjectState::osSelfChanged, setChange);
    SetState(TNLObjectState::osChildsChanged, setChange);
}

void TNLCustomNode::Setup()
{
    TNLCustomObject::Setup();
    // The count is read anew in each pass, so the loop keeps within the list when a child's Setup
    // changes it.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TNLCustomNode* child = GetItem(i))
            child->Setup();
}

void TNLCustomNode::Clear()
{
    TNLCustomObject::Clear();
    // The children are emptied, not removed. A TNLCustomListNode deletes its children before it
    // comes here, so the loop then finds none.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TNLCustomNode* child = GetItem(i))
            child->Clear();
}

void TNLCustomNode::Check(TStringList& messages)
{
    // Messages are appended, the node's own before those of its children.
    TNLCustomObject::Check(messages);
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TNLCustomNode* child = GetItem(i))
            child->Check(messages);
}

void TNLCustomNode::Change(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName)
{
    // A suspended node drops the change for itself and for its ancestors. If the middle one of
    // three levels is suspended, a change from the leaf is reported at the leaf only.
    if (UpdateSuspension() > 0)
        return;
    NotifyChange(sender, mode, index, valueName);
    // The sender is passed on unchanged, so an ancestor can tell which object changed, not just
    // through which child the news came.
    if (m_parent)
        m_parent->Change(sender, mode, index, valueName);
}

// The position is not stored but searched for in the parent on each call, so its cost grows with
// the number of siblings.
int32_t TNLCustomNode::Index() const { return m_parent ? m_parent->IndexOf(this) : -1; }

bool TNLCustomNode::IsLast() const { return m_parent && m_parent->GetCount() == Index() + 1; }

TNLCustomNode* TNLCustomNode::FirstChild() const { return GetCount() < 1 ? nullptr : GetItem(0); }

TNLCustomNode* TNLCustomNode::LastChild() const
{
    const int32_t n = GetCount();
    return n < 1 ? nullptr : GetItem(n - 1);
}

TNLCustomNode* TNLCustomNode::NextSibling() const
{
    if (!m_parent)
        return nullptr;
    const int32_t i = Index();
    // With three children, the one at index 2 meets the limit 3 - 1 and has no next sibling.
    return i >= m_parent->GetCount() - 1 ? nullptr : m_parent->GetItem(i + 1);
}

TNLCustomNode* TNLCustomNode::PrevSibling() const
{
    if (!m_parent)
        return nullptr;
    const int32_t i = Index();
    return i < 1 ? nullptr : m_parent->GetItem(i - 1);
}

TNLCustomNode* TNLCustomNode::FirstSibling() const { return m_parent ? m_parent->FirstChild() : nullptr; }
TNLCustomNode* TNLCustomNode::LastSibling() const { return m_parent ? m_parent->LastChild() : nullptr; }

int32_t TNLCustomNode::Level() const
{
    // Counts the ancestors: a root is at level 0, its children at level 1.
    int32_t level = 0;
    for (const TNLCustomNode* p = m_parent; p; p = p->m_parent)
        ++level;
    return level;
}

int32_t TNLCustomNode::GetTotalCount() const
{
    // Starts at 1 for the node itself: a node with three leaves answers 4.
    int32_t total = 1;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (const TNLCustomNode* child = GetItem(i))
            total += child->GetTotalCount();
    return total;
}

bool TNLCustomNode::IsParent(const TNLCustomNode* parent) const
{
    // Covers all ancestors but not the node itself. AdoptChild relies on this to refuse a child
    // that would become its own ancestor, and tests for the same node separately.
    for (const TNLCustomNode* p = m_parent; p; p = p->m_parent)
        if (p == parent)
            return true;
    return false;
}

int32_t TNLCustomNode::IndexOf(const TNLCustomNode* node) const
{
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (GetItem(i) == node)
            return i;
    return -1;
}

int32_t TNLCustomNode::IndexOf(const QString& name) const
{
    // Searched from the end, while Find goes forwards. With children "a", "B", "b" the name "b"
    // gives index 2 here, but Find answers the child at index 1.
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (TNLCustomNode* child = GetItem(i); child && SameText(child->GetName(), name))
            return i;
    return -1;
}

void TNLCustomNode::GetChildNames(TStringList& list) const
{
    list.Clear();
    // Missing children leave no gap, so a position in the list equals the child index only when
    // all children are present.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TNLCustomNode* child = GetItem(i))
            list.Add(child->GetName());
}

QString TNLCustomNode::GetPath()
{
    // Built from the root down, with the root's name in front, as in Root\A\B.
    return m_parent ? m_parent->GetPath() + u'\\' + GetName() : GetName();
}

TNLCustomNode* TNLCustomNode::Find(const QString& name, bool subNodes) const
{
    return FindFirst(*this, DepthOf(subNodes), [&](TNLCustomNode& n) { return SameText(n.GetName(), name); });
}

TNLCustomNode* TNLCustomNode::FindStartWith(const QString& text, bool subNodes) const
{
    // Letter case counts here, unlike in the searches for a full name.
    return FindFirst(*this, DepthOf(subNodes), [&](TNLCustomNode& n) { return n.GetName().startsWith(text); });
}

TNLCustomNode* TNLCustomNode::Find(const QString& name, int maxDeep) const
{
    return FindFirst(*this, maxDeep, [&](TNLCustomNode& n) { return SameText(n.GetName(), name); });
}

TNLCustomNode* TNLCustomNode::Find(int64_t linkID, bool subNodes) const
{
    return FindFirst(*this, DepthOf(subNodes), [&](TNLCustomNode& n) { return n.LinkID() == linkID; });
}

TNLCustomNode* TNLCustomNode::Find(const TypeInfo& cls, bool subNodes) const
{
    // Compares the type itself, so a node of a derived class does not match.
    return FindFirst(*this, DepthOf(subNodes), [&](TNLCustomNode& n) { return &n.ClassType() == &cls; });
}

TNLCustomNode* TNLCustomNode::Find(const TypeInfo& cls, const QString& name, bool subNodes) const
{
    return FindFirst(*this, DepthOf(subNodes),
                     [&](TNLCustomNode& n) { return &n.ClassType() == &cls && SameText(n.GetName(), name); });
}

TNLCustomNode* TNLCustomNode::FindByPath(const QString& path) const
{
    // The first part stands for this node and is not compared: from Root, both "Root\A" and "X\A"
    // lead to child A. A path without a backslash finds nothing.
    const QStringList parts = path.split(u'\\');
    if (parts.size() < 2)
        return nullptr;
    const TNLCustomNode* node = this;
    // Each step takes the first child of that name and does not come back to try a second one.
    // Once a part is not found, node is null and the loop ends.
    for (qsizetype i = 1; i < parts.size() && node; ++i)
        node = node->Find(parts[i], false);
    return const_cast<TNLCustomNode*>(node);
}

TNLCustomNode* TNLCustomNode::FindParent(const TypeInfo& parentClass) const
{
    // Begins above this node and answers the nearest ancestor of the class or of one derived from
    // it.
    for (TNLCustomNode* p = m_parent; p; p = p->m_parent)
        if (p->ClassType().InheritsFrom(parentClass))
            return p;
    return nullptr;
}

void TNLCustomNode::FillSearchList(const QString& searchText, TStringList& list, int maxCount)
{
    list.Clear();
    // Spaces separate the words, and all of them must occur, in any order. A text of spaces only
    // gives an empty list.
    QStringList words = searchText.toLower().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    std::function<void(TNLCustomNode&)> visit = [&](TNLCustomNode& node) {
        if (list.Count() > maxCount)
            return;
        const QString path = node.GetPath();
        const QString lower = path.toLower();
        bool all = true;
        // Words are looked for in the whole path, so they may match an ancestor's name: "pump
        // main" finds Main\Pump, and everything below Pump as well.
        for (const QString& w : words)
            all = all && lower.contains(w);
        if (all) {
            // The entry leaves out the root's name: Root\Main\Pump is listed as Main\Pump, and the
            // root itself as an empty text.
            const qsizetype cut = path.indexOf(u'\\');
            list.AddObject(cut < 0 ? QString() : path.mid(cut + 1), &node);
        }
        for (int32_t i = 0; i < node.GetCount(); ++i)
            if (TNLCustomNode* child = node.GetItem(i))
                visit(*child);
    };
    visit(*this);
}

QString TNLCustomNode::GetUniqueName(const QString& baseName, bool subNodes) const
{
    if (!Find(baseName, subNodes))
        return baseName;
    // Takes the lowest free number: with "Item" and "Item (1)" present the answer is "Item (2)".
    // Names that differ only in ASCII letter case count as taken.
    for (int n = 1;; ++n) {
        const QString name = Format(u"%s (%d)", {baseName, n});
        if (!Find(name, subNodes))
            return name;
    }
}

void TNLCustomNode::IterateNodes(const std::function<void(TNLCustomNode*)>& visit, bool subNodes)
{
    TNLCustomNodeEnumerator e = GetEnumerator();
    while (e.MoveNext()) {
        TNLCustomNode* child = e.Current();
        if (!child)
            continue;
        // The child is used again after the visit when subNodes is set, so the visit must not free
        // it.
        visit(child);
        if (subNodes)
            child->IterateNodes(visit, true);
    }
}

void TNLCustomNode::IterateNodes(const std::function<void(TNLCustomNode*, bool&)>& visit, bool subNodes)
{
    bool abort = false;
    TNLCustomNodeEnumerator e = GetEnumerator();
    while (!abort && e.MoveNext()) {
        TNLCustomNode* child = e.Current();
        if (!child)
            continue;
        visit(child, abort);
        // A visit that sets abort also keeps the subtree of that child from being visited.
        if (!abort && subNodes)
            child->IterateNodes(visit, true);
    }
}

int32_t TNLCustomNode::IndexOfIntf(const INLCustomNode* node) const
{
    // Each child is converted to the interface before comparing, since the interface part of an
    // object can have another address than the node.
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (TNLCustomNode* child = GetItem(i); child && static_cast<const INLCustomNode*>(child) == node)
            return i;
    return -1;
}

void TNLCustomNode::IterateNodesIntf(const std::function<void(INLCustomNode*)>& visit, bool subNodes)
{
    IterateNodes([&](TNLCustomNode* n) { visit(n); }, subNodes);
}

void TNLCustomNode::IterateNodesIntf(const std::function<void(INLCustomNode*, bool&)>& visit, bool subNodes)
{
    // The flag is handed through by reference, so the interface visitor can stop the loop as well.
    IterateNodes([&](TNLCustomNode* n, bool& abort) { visit(n, abort); }, subNodes);
}

void TNLCustomNode::ClearSelected(bool recurse)
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TNLCustomNode* child = GetItem(i)) {
            // Only nodes below this one lose the mark; the node's own selection stays.
            child->SetState(TNLObjectState::osSelected, false);
            if (recurse)
                child->ClearSelected(true);
        }
}

NL_REGISTER_CLASS(TNLCustomNode, "NLib5Classes")
{
    // The registered names are texts of their own, apart from the C++ names, so renaming a member
    // must leave them alone to keep lookups by name working.
    c.Field(u"FParent", &TNLCustomNode::m_parent).Attr<ParentAttribute>();
    c.Field(u"FSuperValueList", &TNLCustomNode::m_superValueList);
    c.Property(u"Parent", &TNLCustomNode::Parent, &TNLCustomNode::SetParent);
    c.Property(u"SuperValueList", &TNLCustomNode::SuperValueList, &TNLCustomNode::SetSuperValueList);
    c.Property(u"Count", &TNLCustomNode::Count);
    c.Property(u"Path", &TNLCustomNode::Path);
}

// Registers the class without adding members of its own.
NL_REGISTER_CLASS(TNLNode, "NLib5Classes") {}

} // namespace nlib
