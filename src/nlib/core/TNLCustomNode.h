#pragma once

#include "nlib/util/CachedCast.h"
#include "nlib/util/Exception.h"
#include "nlib/core/TNLCustomObject.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace nlib {

class TStringList;
class TNLCustomNode;
class TNLSuperValueList;

/// Walks the children of a node: MoveNext reads the count afresh, Current is the child at
/// the position as T.
template<class T>
class TNLNodeEnumerator {
public:
    explicit TNLNodeEnumerator(const TNLCustomNode* node) : m_node(node) {}
    bool MoveNext();
    T* Current() const;

private:
    int32_t m_index = -1;
    const TNLCustomNode* m_node;
};
using TNLCustomNodeEnumerator = TNLNodeEnumerator<TNLCustomNode>;

/// The interface of a node; not reference-counted. The Intf forms answer the interface of the
/// node in question, or nullptr where the node operation answers nothing.
class INLCustomNode : public virtual INLCustomObject {
public:
    virtual QString GetPath() = 0;
    virtual int32_t GetCount() const = 0;
    virtual INLCustomNode* GetItemIntf(int32_t index) const = 0;
    virtual INLCustomNode* GetParentIntf() const = 0;
    virtual int32_t Index() const = 0;
    virtual bool IsFirst() const = 0;
    virtual bool IsLast() const = 0;
    virtual INLCustomNode* FirstChildIntf() const = 0;
    virtual INLCustomNode* LastChildIntf() const = 0;
    virtual INLCustomNode* NextSiblingIntf() const = 0;
    virtual INLCustomNode* PrevSiblingIntf() const = 0;
    virtual int32_t Level() const = 0;
    /// Searches the children from the last to the first; -1 when absent.
    virtual int32_t IndexOfIntf(const INLCustomNode* node) const = 0;
    virtual int32_t IndexOf(const QString& name) const = 0;
    virtual void IterateNodesIntf(const std::function<void(INLCustomNode*)>& visit, bool subNodes) = 0;
    virtual void IterateNodesIntf(const std::function<void(INLCustomNode*, bool& abort)>& visit, bool subNodes) = 0;

protected:
    ~INLCustomNode() = default;
};

/// A node of the object tree: it knows its parent, answers its children through GetCount and
/// GetItem (which the classes that hold children supply), passes every change notification
/// up to the root, and offers navigation, search and iteration. The parent is stored before
/// any derived constructor body runs. A node never frees children here: ownership lives in
/// the classes that hold them.
class TNLCustomNode : public TNLCustomObject, public INLCustomNode {
    NL_OBJECT(TNLCustomNode, TNLCustomObject)
public:
    /// The factories of the registry construct nodes from their parent.
    using ParentCtorArg = TNLCustomNode;

    explicit TNLCustomNode(TNLCustomNode* parent = nullptr) : m_parent(parent) {}
    /// Frees the value list (and so the node's property values).
    ~TNLCustomNode() override;

    TNLCustomNode* Parent() const { return m_parent; }
    void SetParent(TNLCustomNode* parent) { m_parent = parent; }
    /// The node's property values; none until the first value attaches one. Owned.
    TNLSuperValueList* SuperValueList() const { return m_superValueList; }
    void SetSuperValueList(TNLSuperValueList* list) { m_superValueList = list; }

    // -- the children, as the holding classes supply them
    int32_t GetCount() const override { return 0; }
    int32_t Count() const { return GetCount(); }
    virtual TNLCustomNode* GetItem(int32_t index) const { return nullptr; }
    virtual bool GetIsItemValid(int32_t index) const { return true; }
    /// Called on a child before / after a list node stores it.
    virtual void BeforeInsert() {}
    virtual void AfterInsert() {}

    /// A new instance of `cls` made with this node as parent.
    virtual TNLCustomNode* CreateNode(const TypeInfo& cls);
    /// This node when its class is `cls` or derives from it, else nullptr.
    virtual TNLCustomNode* AsClass(const TypeInfo& cls);
    virtual const TypeInfo* GetIndividualClass(const TypeInfo* cls) const { return cls; }
    virtual const TypeInfo* DefaultChildClass() const { return nullptr; }
    /// True for a class that is DefaultChildClass or derives from it.
    virtual bool CanInsert(const TypeInfo* childClass) const;
    virtual bool CanInsert(const TNLCustomNode* child) const;
    virtual bool CanDelete() const { return true; }
    /// Moves the node within its parent: "No Parent", "Invalid Index %d<0",
    /// "Invalid Index %d>=%d"; a parent that holds its children in a list moves it and the
    /// node reports cmMove with the new index.
    virtual void MoveTo(int32_t index);
    void MoveUp() { MoveTo(Index() - 1); }
    void MoveDown() { MoveTo(Index() + 1); }
    /// Sets the parent, then the parent of every child to its holder, through the subtree.
    virtual void ResetParent(TNLCustomNode* parent);
    /// The parent's owner; nullptr at the root.
    virtual TNLCustomNode* GetOwner() const;
    virtual TNLCustomNode* GetRoot();
    /// The node on which value updates are bracketed: the root unless a class says otherwise.
    virtual TNLCustomNode* GetUpdateRoot();
    virtual bool IsLinkList() const { return false; }
    /// Clears both valid states and sets both changed states to `setChange`.
    virtual void PrepareValidation(bool setChange);
    /// Remembers the states as they are before update `generation` changes them; a node met
    /// again in the same update keeps what it remembered first.
    void KeepStatesFor(uint32_t generation)
    {
        if (m_keptGeneration == generation)
            return;
        m_keptGeneration = generation;
        m_keptStates = States();
    }
    bool KeepsStatesFor(uint32_t generation) const { return m_keptGeneration == generation; }
    /// Puts back the states remembered for update `generation`; nothing for a node that update
    /// did not prepare.
    void RestoreStatesOf(uint32_t generation)
    {
        if (m_keptGeneration == generation)
            WriteStates(m_keptStates);
    }

    /// A new node of this class under `parent` (not added to any list of it) with the stored
    /// state copied and object ID 0; the caller owns it.
    TNLCustomNode* Clone(TNLCustomNode* parent);
    using TNLCustomObject::Clone;

    void Setup() override;
    void Clear() override;
    void Check(TStringList& messages) override;
    /// The object's notification, then the parent's with the same sender (every mode).
    void Change(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName) override;
    using TNLCustomObject::Change;

    // -- navigation
    int32_t Index() const override;
    bool IsFirst() const override { return Index() == 0; }
    bool IsLast() const override;
    TNLCustomNode* FirstChild() const;
    TNLCustomNode* LastChild() const;
    TNLCustomNode* NextSibling() const;
    TNLCustomNode* PrevSibling() const;
    TNLCustomNode* FirstSibling() const;
    TNLCustomNode* LastSibling() const;
    int32_t Level() const override;
    int32_t GetTotalCount() const;
    bool IsParent(const TNLCustomNode* parent) const;
    bool IsChild(const TNLCustomNode* child) const { return IndexOf(child) != -1; }
    /// By identity, searching from the last child to the first; -1 when absent.
    int32_t IndexOf(const TNLCustomNode* node) const;
    /// By name ignoring ASCII letter case, from the last child to the first.
    int32_t IndexOf(const QString& name) const override;
    void GetChildNames(TStringList& list) const;
    /// The parent's path, a backslash and the name; the name alone at the root.
    QString GetPath() override;
    QString Path() { return GetPath(); }
    TNLCustomNodeEnumerator GetEnumerator() const { return TNLCustomNodeEnumerator(this); }

    INLCustomNode* GetItemIntf(int32_t index) const override { return GetItem(index); }
    INLCustomNode* GetParentIntf() const override { return m_parent; }
    INLCustomNode* FirstChildIntf() const override { return FirstChild(); }
    INLCustomNode* LastChildIntf() const override { return LastChild(); }
    INLCustomNode* NextSiblingIntf() const override { return NextSibling(); }
    INLCustomNode* PrevSiblingIntf() const override { return PrevSibling(); }
    int32_t IndexOfIntf(const INLCustomNode* node) const override;
    void IterateNodesIntf(const std::function<void(INLCustomNode*)>& visit, bool subNodes) override;
    void IterateNodesIntf(const std::function<void(INLCustomNode*, bool& abort)>& visit, bool subNodes) override;

    // -- search (names ignoring ASCII letter case; depth-first with subNodes)
    TNLCustomNode* Find(const QString& name, bool subNodes) const;
    /// Names beginning with `text`, case-sensitive; an empty text matches every name.
    TNLCustomNode* FindStartWith(const QString& text, bool subNodes) const;
    /// At most `maxDeep` levels below this node (1: children only); nullptr below 1.
    TNLCustomNode* Find(const QString& name, int maxDeep) const;
    TNLCustomNode* Find(int64_t linkID, bool subNodes) const;
    /// Exactly of class `cls` (a derived class does not match).
    TNLCustomNode* Find(const TypeInfo& cls, bool subNodes) const;
    TNLCustomNode* Find(const TypeInfo& cls, const QString& name, bool subNodes) const;
    /// The first part names this node and is not compared; each further part is a child name.
    TNLCustomNode* FindByPath(const QString& path) const;
    /// The nearest ancestor of class `parentClass` or a descendant of it.
    TNLCustomNode* FindParent(const TypeInfo& parentClass) const;
    /// The nodes (this one first, depth-first) whose lower-cased path contains every word of
    /// the search text, with the path less its root part, until the list holds more than
    /// `maxCount` entries.
    void FillSearchList(const QString& searchText, TStringList& list, int maxCount);
    /// `baseName`, or the first "baseName (n)" that Find does not find.
    QString GetUniqueName(const QString& baseName, bool subNodes) const;

    template<class T> T* FindParentOrNil() const
    {
        for (TNLCustomNode* p = m_parent; p; p = p->m_parent)
            if (auto* t = CachedCast<T>(p))
                return t;
        return nullptr;
    }
    /// EAssertionFailed "FindParent=nil" when there is none.
    template<class T> T* FindParent() const
    {
        if (T* t = FindParentOrNil<T>())
            return t;
        throw EAssertionFailed(QStringLiteral("FindParent=nil"));
    }
    template<class I> I* FindParentIntfOrNil() const { return FindParentOrNil<I>(); }
    /// EAssertionFailed "FindParentIntf=nil" when there is none.
    template<class I> I* FindParentIntf() const
    {
        if (I* i = FindParentIntfOrNil<I>())
            return i;
        throw EAssertionFailed(QStringLiteral("FindParentIntf=nil"));
    }

    // -- iteration, pre-order; the count is read afresh at each step
    void IterateNodes(const std::function<void(TNLCustomNode*)>& visit, bool subNodes);
    /// Setting `abort` ends the loop over the children of the level being walked; the level
    /// above goes on.
    void IterateNodes(const std::function<void(TNLCustomNode*, bool& abort)>& visit, bool subNodes);
    /// Clears osSelected of every child (with `recurse` of every descendant) without notifying.
    void ClearSelected(bool recurse);

protected:
    /// The move primitive of a parent that holds its children in a list: moves the child at
    /// `from` to `to` and answers true; false for parents of other kinds.
    virtual bool MoveChild(int32_t from, int32_t to) { return false; }

private:
    TNLCustomNode* m_parent = nullptr;
    TNLSuperValueList* m_superValueList = nullptr;
    TNLObjectStates m_keptStates;
    uint32_t m_keptGeneration = 0;
};

/// A node that never has children.
class TNLNode : public TNLCustomNode {
    NL_OBJECT(TNLNode, TNLCustomNode)
public:
    using TNLCustomNode::TNLCustomNode;
    int32_t GetCount() const final { return 0; }
    TNLCustomNode* GetItem(int32_t) const final { return nullptr; }
};

template<class T>
bool TNLNodeEnumerator<T>::MoveNext()
{
    if (m_index < m_node->GetCount() - 1) {
        ++m_index;
        return true;
    }
    return false;
}

template<class T>
T* TNLNodeEnumerator<T>::Current() const
{
    return static_cast<T*>(m_node->GetItem(m_index));
}

} // namespace nlib
