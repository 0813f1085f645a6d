/*
 * Implements a property value that owns a list of child nodes as a committed and a prepared list,
 * so that edits are taken or refused as a whole. Edits reach the prepared list through Added,
 * Changed or InClearMode. InitPrepareValue starts that list, Commit swaps the two pointers after a
 * change, and Rollback and ClearInit wind the preparation back; m_prepared carries the state of
 * the sharing between these steps. The end registers this class and three related value classes
 * with RTTI.
 */
#include "nlib/core/TNLListNodeSuperValue.h"

#include "nlib/core/ListValueEdits.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLLinkEnumSuperValue.h"
#include "nlib/core/TNLLinkSuperValue.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <memory>
#include <utility>

namespace nlib {

namespace {
// Makes a list node of a class known only at run time. A class that cannot be created under a
// parent and one that yields something other than a list node both end in the exception.
TNLCustomListNode* CreateList(const TypeInfo& cls, TNLCustomNode* parent)
{
    // Holds the object until the cast has succeeded, so one of the wrong class is freed when the
    // exception leaves.
    std::unique_ptr<TObject> created(cls.CanCreateWithParent() ? cls.CreateWithParent(parent) : nullptr);
    auto* list = dynamic_cast<TNLCustomListNode*>(created.get());
    if (!list)
        throw Exception(Format(u"Invalid list node class \"%s\"", {cls.QualifiedName()}));
    created.release();
    return list;
}
} // namespace

TNLListNodeSuperValue::TNLListNodeSuperValue(TNLCustomNode* owner, TNLCustomNode* parent,
                                             const TypeInfo& listNodeClass, const TNLValidateEvent& validate)
    : TNLSuperValue(owner, validate)
{
    m_prepareList = CreateList(listNodeClass, parent);
    // A constructor that throws gets no destructor call, so the first list needs this guard while
    // the second is made.
    ScopeExit freePrepared([this] { delete m_prepareList; });
    m_currentList = CreateList(listNodeClass, parent);
    freePrepared.Dismiss();
}

TNLListNodeSuperValue::~TNLListNodeSuperValue()
{
    // Both lists may hold the same child pointers, and a list that stores its children frees them
    // on destruction; the sharing must be settled before either delete.
    detail::ListValueFree(m_prepareList, m_currentList, m_prepared);
    delete m_prepareList;
    delete m_currentList;
}

// Gives 0 for a value built without lists.
int32_t TNLListNodeSuperValue::Count() const
{
    const TNLCustomListNode* list = List();
    return list ? list->GetCount() : 0;
}

// Runs add on the prepared list inside a change and marks the new child as changed. The list is
// looked up inside the lambda, and child stays null if the lambda does not run or add returns
// none.
template<class F> TNLCustomNode* TNLListNodeSuperValue::Added(F add)
{
    TNLCustomNode* child = nullptr;
    InChange([&] {
        child = add(*m_prepareList);
        if (child)
            SuperValueHandler().PrepareNode(child, true);
    });
    return child;
}

template<class F> void TNLListNodeSuperValue::Changed(F change)
{
    InChange([&] { change(*m_prepareList); });
}

TNLCustomNode* TNLListNodeSuperValue::Add()
{
    return Added([](TNLCustomListNode& l) { return l.Add(); });
}
TNLCustomNode* TNLListNodeSuperValue::Add(const TypeInfo* childClass)
{
    return Added([childClass](TNLCustomListNode& l) { return l.Add(childClass); });
}
TNLCustomNode* TNLListNodeSuperValue::Add(TNLCustomNode* child)
{
    return Added([child](TNLCustomListNode& l) { return l.Add(child); });
}
TNLCustomNode* TNLListNodeSuperValue::Insert(int32_t index)
{
    return Added([index](TNLCustomListNode& l) { return l.Insert(index); });
}
TNLCustomNode* TNLListNodeSuperValue::Insert(int32_t index, const TypeInfo* childClass)
{
    return Added([index, childClass](TNLCustomListNode& l) { return l.Insert(index, childClass); });
}
TNLCustomNode* TNLListNodeSuperValue::Insert(int32_t index, TNLCustomNode* child)
{
    return Added([index, child](TNLCustomListNode& l) { return l.Insert(index, child); });
}

void TNLListNodeSuperValue::Delete(int32_t index)
{
    Changed([index](TNLCustomListNode& l) { detail::ListValueDelete(l, index); });
}

// Goes through InClearMode instead of Changed: m_clearMode tells InitPrepareValue not to bring in
// the committed children that would be thrown away at once.
void TNLListNodeSuperValue::Clear()
{
    InClearMode(m_clearMode, [this] { m_prepareList->Clear(); });
}

void TNLListNodeSuperValue::MoveUp(int32_t index)
{
    Changed([index](TNLCustomListNode& l) { detail::ListValueMoveUp(l, index); });
}

void TNLListNodeSuperValue::MoveDown(int32_t index)
{
    Changed([index](TNLCustomListNode& l) { detail::ListValueMoveDown(l, index); });
}

void TNLListNodeSuperValue::Exchange(int32_t from, int32_t to)
{
    Changed([from, to](TNLCustomListNode& l) { detail::ListValueExchange(l, from, to); });
}

void TNLListNodeSuperValue::InitPrepareValue()
{
    detail::ListValueInitPrepare(m_prepareList, m_currentList, m_clearMode, m_prepared);
}

TNLCustomNode* TNLListNodeSuperValue::OutsideNode() const { return HeldOutside(List()); }

void TNLListNodeSuperValue::Commit()
{
    // Only the pointers move. With A = [x, y] committed and B = [x, y, z] prepared, B becomes the
    // committed list and A the prepared one. Without a change both stay where they are.
    if (IsChanged())
        std::swap(m_prepareList, m_currentList);
    m_prepared.Kept.clear();
    TNLSuperValue::Commit();
}

// The base rolls back first, then the prepared list gets its state back; ClearInit works in the
// opposite order.
void TNLListNodeSuperValue::Rollback()
{
    TNLSuperValue::Rollback();
    detail::ListValueRollback(m_prepareList, m_currentList, m_prepared);
}

void TNLListNodeSuperValue::ClearInit()
{
    detail::ListValueClearInit(m_prepareList, m_currentList, m_prepared);
    TNLSuperValue::ClearInit();
}

void TNLListNodeSuperValue::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // Leaves the stored fields to follow the two lists. RTTI_PreLoad depends on this order,
    // prepared before committed.
    done = false;
    writer.WriteObject(m_prepareList);
    writer.WriteObject(m_currentList);
}

void TNLListNodeSuperValue::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    done = false;
    // the stream gives both lists anew: the committed children are the committed list's alone
    if (m_prepared.Shared && m_prepareList)
        detail::ListValueDropPrepared(*m_prepareList, m_currentList, m_prepared);
    const TypeInfo& base = TNLCustomListNode::StaticType();
    for (TNLCustomListNode** slot : {&m_prepareList, &m_currentList}) {
        // The reader works on a TObject pointer, so the list passes through this local and goes
        // back into its slot when the iteration ends.
        TObject* list = *slot;
        // An existing list keeps its parent; a value built without lists puts the new one under
        // its owner.
        TNLCustomNode* parent = *slot ? (*slot)->Parent() : Owner();
        // also on a failure: what was made before it is ours to free
        ScopeExit store([&] { *slot = static_cast<TNLCustomListNode*>(list); });
        // The base class given here is what the static_cast above relies on.
        reader.ReadObject(list, parent, &base);

    }
}

NL_REGISTER_CLASS(TNLLinkSuperValue, "NLib5.SuperValue")
{
    c.Property(u"CurrentLinkID", &TNLLinkSuperValue::CurrentLinkID);
    c.Property(u"PrepareLinkID", &TNLLinkSuperValue::PrepareLinkID);
    c.Property(u"LinkID", &TNLLinkSuperValue::LinkID);
}

NL_REGISTER_CLASS(TNLLinkEnumSuperValue, "NLib5.SuperValue") {}

NL_REGISTER_CLASS(TNLObjectSuperValue, "NLib5.SuperValue")
{
    using C = TNLObjectSuperValue;
    c.Property(u"ObjectClass", &C::ObjectClass);
    c.Property(u"CurrentObjectClass", &C::CurrentObjectClass);
    c.Property(u"PrepareObjectClass", &C::PrepareObjectClass);
    c.Property(u"UntypedObject", &C::UntypedObject);
    c.Property(u"UntypedCurrentObject", &C::UntypedCurrentObject);
    c.Property(u"UntypedPrepareObject", &C::UntypedPrepareObject);
}

NL_REGISTER_CLASS(TNLListNodeSuperValue, "NLib5.SuperValue")
{
    using C = TNLListNodeSuperValue;
    // m_prepared is not registered: it describes sharing in memory, which a load ends before it
    // reads the lists.
    c.Field(u"FClearMode", &C::m_clearMode);
    c.Field(u"FPrepareList", &C::m_prepareList);
    c.Field(u"FCurrentList", &C::m_currentList);
    c.Property(u"Count", &C::Count);
    c.Property(u"List", &C::List);
    c.Property(u"CurrentList", &C::CurrentList);
    c.Property(u"PrepareList", &C::PrepareList);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

} // namespace nlib
