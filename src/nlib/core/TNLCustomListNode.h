#pragma once

#include "nlib/util/CachedCast.h"
#include "nlib/core/TNLCustomNode.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace nlib {

class TNLBinReader;
class TNLBinWriter;

/// A node that owns an ordered list of child nodes: the list operations (add, insert, delete,
/// remove, exchange, move, sort) with their state marks and notifications. The storage is
/// left to the five primitives ListInsert, ListDelete, ListRemove, ListExchange, ListMove.
///
/// Every operation marks the list (insert, delete, remove: self and children changed and not
/// valid; exchange and sort: self changed and not valid) and notifies at once, also inside an
/// open update bracket. An owning list takes only children of its DefaultChildClass, and takes
/// a child away from the list that held it before; a link list (IsLinkList) stores children
/// that stay where they are.
class TNLCustomListNode : public TNLCustomNode {
    NL_OBJECT(TNLCustomListNode, TNLCustomNode)
public:
    /// Two children compared: negative, zero or positive.
    using TCompare = int (*)(TNLCustomNode* a, TNLCustomNode* b);
    using TCompareFunc = std::function<int(TNLCustomNode* a, TNLCustomNode* b)>;

    using TNLCustomNode::TNLCustomNode;

    // -- primitives: storage only, no checks, marks or notifications
    /// Stores the child at the index (0 .. count).
    virtual void ListInsert(int32_t index, TNLCustomNode* child) = 0;
    /// Room for `count` more children, so that a list being read does not grow child by child.
    virtual void ListReserve(int32_t) {}
    virtual bool IsValidIndex(int32_t index) const { return index >= 0 && index < GetCount(); }
    /// Takes the child at the index out of the list and frees it.
    virtual void ListDelete(int32_t index) = 0;
    /// Takes the child at the index out of the list without freeing it; its parent is cleared.
    virtual void ListRemove(int32_t index) = 0;
    virtual void ListExchange(int32_t index1, int32_t index2) = 0;
    /// The child at curIndex ends at newIndex; the children between shift by one towards
    /// curIndex.
    virtual void ListMove(int32_t curIndex, int32_t newIndex) = 0;

    /// A new child of DefaultChildClass with an empty name, not yet in the list;
    /// EAssertionFailed "Assertion fehlgeschlagen" when there is no such node class.
    virtual TNLCustomNode* CreateDefaultChild();
    /// A new instance of `cls` made with this list as parent, set up and named (an empty name
    /// is not set), not yet in the list; nullptr for no class or a class that is not a node.
    virtual TNLCustomNode* CreateChild(const TypeInfo* cls, const QString& name);
    /// By name ignoring ASCII letter case.
    virtual void Sort();
    /// True for a class that is DefaultChildClass or derives from it.
    virtual bool IsValidChild(const TypeInfo* childClass) const;
    virtual bool IsValidChild(const TNLCustomNode* child) const;

    TNLCustomNode* Add() { return Insert(GetCount()); }
    TNLCustomNode* Add(const TypeInfo* childClass) { return Insert(GetCount(), childClass); }
    TNLCustomNode* Add(TNLCustomNode* child) { return Insert(GetCount(), child); }
    /// Inserts a new default child.
    TNLCustomNode* Insert(int32_t index);
    /// Inserts a new child of the class; nullptr (nothing created) for a class that is not a
    /// valid child.
    TNLCustomNode* Insert(int32_t index, const TypeInfo* childClass);
    /// Stores the child at the index clamped to 0 .. count and answers it; BeforeInsert and
    /// AfterInsert run on the child around the store, then cmInsert with the index. An owning
    /// list raises Exception (and leaves the child alone) for a child that is not a valid
    /// child or would become its own ancestor, and takes a child away from the list holding
    /// it (with that list's cmRemove) before storing it.
    TNLCustomNode* Insert(int32_t index, TNLCustomNode* child);

    using TNLCustomNode::CanDelete;
    bool CanDelete(int32_t index) const { return IsValidIndex(index); }
    bool CanDelete(const TNLCustomNode* node) const;

    /// Frees the child; "Invalid Index %d<0" / "Invalid Index %d>=%d" outside the list.
    void Delete(int32_t index);
    void Delete(TNLCustomNode* node) { Delete(IndexOf(node)); }
    /// Hands the child back to the caller with no parent; the index errors outside the list.
    TNLCustomNode* Remove(int32_t index);
    TNLCustomNode* Remove(TNLCustomNode* node) { return Remove(IndexOf(node)); }
    /// Deletes from the last child to the first inside one update bracket.
    void DeleteAll();
    /// Exchanges two children; cmMove with index2, the child now at index1 as sender.
    void Exchange(int32_t index1, int32_t index2);
    /// As a child of a list node: exchanges this node with the one at the index.
    void MoveTo(int32_t index) override;
    /// A quicksort that exchanges silently, then one cmMove with index -1.
    void Sort(TCompare compare);
    /// A quicksort that swaps through Exchange (each swap notifies), then one cmMove with -1.
    void SortList(const TCompareFunc& compare);

    /// DeleteAll, then the node's Clear.
    void Clear() override;

    /// While `kept` is set, a child deleted from the list is taken out and put there instead
    /// of being freed: a list that holds children of another list for a while (a list value's
    /// prepared list) frees them only when it knows which of them are its own.
    void KeepDeletedIn(std::vector<TNLCustomNode*>* kept) { m_keptDeleted = kept; }
    /// Copies the stored state of `source` as the stream carries it, without its children:
    /// the children here stay as they are.
    void LoadWithoutChildren(TNLCustomListNode* source);

protected:
    bool MoveChild(int32_t from, int32_t to) override;
    /// The stored form of the children: a byte 5, their count, then each as an object record.
    void WriteChildren(TNLBinWriter& writer);
    /// Reads the stored children in place of the present ones. An element of a class that is
    /// not a node is passed over without being created; one that the list refuses is freed;
    /// reading goes on with the next. Errors of the stream itself propagate.
    void ReadChildren(TNLBinReader& reader);
    /// "Invalid Index %d<0" / "Invalid Index %d>=%d".
    void CheckIndex(int32_t index) const;
    void MarkInserted();
    void MarkExchanged();
    /// What ListDelete does with the child it took out: frees it, or keeps it (KeepDeletedIn).
    void ReleaseChild(TNLCustomNode* child);

private:
    /// An owning list's checks before it stores `child`.
    void AdoptChild(TNLCustomNode* child);
    /// Stores a child that is in no list: hooks, clamped index, marks, cmInsert.
    TNLCustomNode* Store(int32_t index, TNLCustomNode* child);
    /// Store for a child made here: freed when the store fails before the list holds it.
    TNLCustomNode* StoreNew(int32_t index, std::unique_ptr<TNLCustomNode> child);
    void SortRange(const TCompareFunc& compare, int32_t l, int32_t r);

    std::vector<TNLCustomNode*>* m_keptDeleted = nullptr;
    bool m_writeNoChildren = false;
};

/// A list node typed by its child class T: DefaultChildClass is T and the accessors answer T.
/// (The registry names it "TNLCustomListNode<Unit.T>".)
template<class T>
class TNLCustomListNodeT : public TNLCustomListNode {
    NL_TEMPLATE_OBJECT(TNLCustomListNodeT, TNLCustomListNode)
public:
    using TNLCustomListNode::TNLCustomListNode;

    const TypeInfo* DefaultChildClass() const override { return &TypeOf<T>(); }

    /// An owning list holds only T's; a link list may hold others, which answer nullptr.
    T* GetListItem(int32_t index) const { return Typed(GetItem(index)); }
    T* Add() { return Typed(TNLCustomListNode::Add()); }
    /// Add, then the name (reported as cmValue "Name" when not empty).
    T* Add(const QString& name) { return Named(Add(), name); }
    T* Add(const TypeInfo* childClass) { return Typed(TNLCustomListNode::Add(childClass)); }
    T* Add(TNLCustomNode* child) { return Typed(TNLCustomListNode::Add(child)); }
    T* Insert(int32_t index) { return Typed(TNLCustomListNode::Insert(index)); }
    T* Insert(int32_t index, const QString& name) { return Named(Insert(index), name); }
    T* Insert(int32_t index, const TypeInfo* childClass) { return Typed(TNLCustomListNode::Insert(index, childClass)); }
    T* Insert(int32_t index, TNLCustomNode* child) { return Typed(TNLCustomListNode::Insert(index, child)); }
    TNLNodeEnumerator<T> GetEnumerator() const { return TNLNodeEnumerator<T>(this); }

private:
    T* Typed(TNLCustomNode* n) const { return IsLinkList() ? CachedCast<T>(n) : static_cast<T*>(n); }
    static T* Named(T* child, const QString& name)
    {
        if (child && !name.isEmpty())
            child->SetName(name);
        return child;
    }
};

} // namespace nlib
