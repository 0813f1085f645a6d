#pragma once

// Registered classes for the link, owner and link list tests.

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkList.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValueT.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/core/TNLOwner.h"

#include <functional>
#include <map>
#include <vector>

namespace nlib::linksample {

enum class TKind : uint8_t { Round, Square };
NL_DECLARE_TYPE(TKind)

/// A linkable object in segment 7 that may link to another one of its kind.
class TTarget : public TNLNode {
    NL_OBJECT(TTarget, TNLNode)
public:
    explicit TTarget(TNLCustomNode* parent = nullptr);
    ~TTarget() override;
    uint16_t GetSegmentID() const override { return 7; }
    int32_t GetSubClass(const TypeInfo& type) const override;
    TNLLink<TTarget>& Next() { return *m_next; }
    int32_t Value = 0;
    TKind Kind = TKind::Round;
    /// Plain references (not links), walked by the link search.
    TNLCustomNode* Peer = nullptr;
    TNLCustomNode* Peer2 = nullptr;

private:
    TNLLink<TTarget>* m_next;
};

/// The same in segment 8.
class TOtherTarget : public TTarget {
    NL_OBJECT(TOtherTarget, TTarget)
public:
    using TTarget::TTarget;
    uint16_t GetSegmentID() const override { return 8; }
};

/// A node with a link, a link list and a link list node.
class THolder : public TNLNode {
    NL_OBJECT(THolder, TNLNode)
public:
    explicit THolder(TNLCustomNode* parent = nullptr);
    ~THolder() override;
    TNLLink<TTarget>& Link() { return *m_link; }
    TNLLinkList<TTarget>& List() { return *m_list; }
    TNLLinkListNode<TTarget>& Node() { return *m_node; }
    bool RTTI_Filter_Even(TObject* candidate) const;
    bool RTTI_Filter_Pair(TObject* a, TObject* b) const { return true; }
    /// Over the derived class only: accepts values above 2 and notes every candidate it sees.
    bool RTTI_Filter_High(TOtherTarget* candidate) const;
    mutable std::vector<const TObject*> HighSeen;
    int32_t GetSubClass(const TypeInfo& type) const override;
    int32_t SubClass = -1;

private:
    TNLLink<TTarget>* m_link;
    TNLLinkList<TTarget>* m_list;
    TNLLinkListNode<TTarget>* m_node;
};

class TModel;

/// A document: the holder's and the model's links ahead of the owner's segments, so that loading meets
/// references before the objects they name.
class TDoc : public TNLOwner {
    NL_OBJECT(TDoc, TNLOwner)
public:
    explicit TDoc(TNLCustomNode* parent = nullptr);
    ~TDoc() override;
    THolder& Holder() { return *m_holder; }
    TModel& Model() { return *m_model; }
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);

private:
    THolder* m_holder;
    TModel* m_model;
};

/// A model node inside a document with a link value, a choice list of links and an object
/// value; it brackets its own updates. Each value's callback runs the rule the test gives it
/// (none: valid at once).
class TModel : public TNLNode {
    NL_OBJECT(TModel, TNLNode)
public:
    using TRule = std::function<void(TNLSuperValue& self, bool& valid)>;
    explicit TModel(TNLCustomNode* parent = nullptr);
    TNLCustomNode* GetUpdateRoot() override { return this; }
    TNLLinkSuperValueT<TTarget>* Teil() const { return m_teil; }
    TNLLinkEnumSuperValueT<TTarget>* Auswahl() const { return m_auswahl; }
    TNLObjectSuperValueT<TTarget>* Stutzen() const { return m_stutzen; }
    TNLListNodeSuperValueT<TTarget>* Muffen() const { return m_muffen; }
    void ValidateValue(TNLSuperValue* sender, bool& valid);
    std::map<const TNLSuperValue*, TRule> Rules;

private:
    TNLLinkSuperValueT<TTarget>* m_teil;
    TNLLinkEnumSuperValueT<TTarget>* m_auswahl;
    TNLObjectSuperValueT<TTarget>* m_stutzen;
    TNLListNodeSuperValueT<TTarget>* m_muffen;
};

/// Registers the sample types in their own registration phase (at start-up: CoreTestTypes.cpp).
void RegisterLinkSampleTypes();

} // namespace nlib::linksample
