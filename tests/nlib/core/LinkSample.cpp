/*
 * Implements a small object graph for link tests: a document holds a holder and a model, whose
 * links can point at targets in the document's own segments. Saving writes holder and model ahead
 * of those segments and loading reads them in the same order, so references turn up before their
 * targets. Candidate filters are registered by name, and the model hands each value's validation
 * to a rule looked up by the sender's address.
 */
#include "LinkSample.h"

#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLListNodeSuperValueTRtti.h"
#include "TestSupport.h"

NL_INSTANTIATE_LINK(::nlib::linksample::TTarget)
NL_INSTANTIATE_LINK_LIST(::nlib::linksample::TTarget)
NL_INSTANTIATE_LINK_LIST_NODE(::nlib::linksample::TTarget)
NL_INSTANTIATE_LINK_SUPER_VALUE(::nlib::linksample::TTarget)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(::nlib::linksample::TTarget)
NL_INSTANTIATE_OBJECT_SUPER_VALUE(::nlib::linksample::TTarget)
NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLListNode, ::nlib::linksample::TTarget)
NL_INSTANTIATE_LIST_NODE_SUPER_VALUE(::nlib::linksample::TTarget)

namespace nlib::linksample {

TTarget::TTarget(TNLCustomNode* parent) : TNLNode(parent), m_next(new TNLLink<TTarget>(this)) {}
TTarget::~TTarget() { delete m_next; }

int32_t TTarget::GetSubClass(const TypeInfo& type) const
{
    // Type descriptions are compared by address. A Square target asked about TKind answers 1,
    // while a question about another type gets -1.
    return &type == &TypeOf<TKind>() ? int32_t(Kind) : -1;
}

THolder::THolder(TNLCustomNode* parent)
    : TNLNode(parent), m_link(new TNLLink<TTarget>(this)), m_list(new TNLLinkList<TTarget>(this)),
      m_node(new TNLLinkListNode<TTarget>(this))
{
}

THolder::~THolder()
{
    delete m_node;
    delete m_list;
    delete m_link;
}

bool THolder::RTTI_Filter_Even(TObject* candidate) const
{
    // The cast turns null and objects of other classes into a null result, which is rejected;
    // values 4 and -2 pass, 3 and -3 do not.
    auto* t = dynamic_cast<TTarget*>(candidate);
    return t && t->Value % 2 == 0;
}

bool THolder::RTTI_Filter_High(TOtherTarget* candidate) const
{
    // The candidate is noted before the comparison, so rejected ones show up in HighSeen too:
    // values 2 and 3 leave two entries, though just the 3 is accepted. Nothing here empties the
    // vector between searches.
    HighSeen.push_back(candidate);
    return candidate->Value > 2;
}

int32_t THolder::GetSubClass(const TypeInfo& type) const
{
    return &type == &TypeOf<TKind>() ? SubClass : -1;
}

TDoc::TDoc(TNLCustomNode* parent) : TNLOwner(parent), m_holder(new THolder(this)), m_model(new TModel(this)) {}
TDoc::~TDoc()
{
    delete m_model;
    delete m_holder;
}

void TDoc::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // RTTI_PreLoad reads in this order, so a change here needs the same change there.
    writer.WriteObject(m_holder);
    writer.WriteObject(m_model);
    TNLOwner::RTTI_PreSave(writer, done);
}

void TDoc::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // Loading is opened before the first read because the links of holder and model can name
    // targets that arrive with the base call at the end.
    BeginLoad();
    reader.ReadObject(m_holder, this);
    reader.ReadObject(m_model, this);
    TNLOwner::RTTI_PreLoad(reader, done);
}

TModel::TModel(TNLCustomNode* parent)
    : TNLNode(parent),
      m_teil(new TNLLinkSuperValueT<TTarget>(this, TNLValidateEvent(this, &TModel::ValidateValue))),
      m_auswahl(new TNLLinkEnumSuperValueT<TTarget>(this, TNLValidateEvent(this, &TModel::ValidateValue))),
      m_stutzen(new TNLObjectSuperValueT<TTarget>(this, TNLValidateEvent(this, &TModel::ValidateValue))),
      m_muffen(new TNLListNodeSuperValueT<TTarget>(this, TNLValidateEvent(this, &TModel::ValidateValue)))
{
}

void TModel::ValidateValue(TNLSuperValue* sender, bool& valid)
{
    auto rule = Rules.find(sender);
    // A rule has to set valid itself, since it receives the caller's value unchanged; a sender
    // without an entry is accepted.
    if (rule != Rules.end())
        rule->second(*sender, valid);
    else
        valid = true;
}

NL_REGISTER_CLASS(TModel, "LinkSample")
{
    c.Field(u"FTeil", &TModel::m_teil).IO();
    c.Field(u"FAuswahl", &TModel::m_auswahl).IO();
    c.Field(u"FStutzen", &TModel::m_stutzen).IO();
    c.Field(u"FMuffen", &TModel::m_muffen).IO();
}

NL_REGISTER_ENUM(TKind, "LinkSample") { e.Names({u"Round", u"Square"}); }

NL_REGISTER_CLASS(TTarget, "LinkSample")
{
    c.Field(u"FValue", &TTarget::Value).IO();
    c.Field(u"FKind", &TTarget::Kind).IO();
    c.Field(u"FNext", &TTarget::m_next).IO();
    // The peers are registered without IO(), unlike the fields above, so they can be found by name
    // but are not marked for storage.
    c.Field(u"FPeer", &TTarget::Peer);
    c.Field(u"FPeer2", &TTarget::Peer2);
}

NL_REGISTER_CLASS(TOtherTarget, "LinkSample") {}

NL_REGISTER_CLASS(THolder, "LinkSample")
{
    c.Field(u"FLink", &THolder::m_link).IO();
    c.Field(u"FList", &THolder::m_list).IO();
    c.Field(u"FNode", &THolder::m_node).IO();
    c.Method(u"RTTI_Filter_Even", &THolder::RTTI_Filter_Even);
    c.Method(u"RTTI_Filter_Pair", &THolder::RTTI_Filter_Pair);
    c.Method(u"RTTI_Filter_High", &THolder::RTTI_Filter_High);
}

NL_REGISTER_CLASS(TDoc, "LinkSample")
{
    c.Method(u"RTTI_PreLoad", &TDoc::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TDoc::RTTI_PreSave);
}

void RegisterLinkSampleTypes()
{
    kp7test::RegisterSamplePhase<TKind,
                                 TTarget,
                                 TOtherTarget,
                                 THolder,
                                 TDoc,
                                 TNLLinkListNode<TTarget>,
                                 TModel>(u"LinkSample");
}

} // namespace nlib::linksample
