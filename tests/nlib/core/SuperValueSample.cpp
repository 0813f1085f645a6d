/*
 * Implements nodes and values whose validation is scripted by the test. AddValue ties a value to
 * its rule, and ValidateValue, the callback handed to that value, logs the call and runs the rule.
 * The log is one static pointer shared by all nodes, and null turns logging off.
 */
#include "SuperValueSample.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLSuperValueList.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace nlib::svsample {

QStringList* TSVNode::Log = nullptr;

TSVNode::TSVNode(TNLCustomNode* parent) : TNLCustomNode(parent), m_messages(new TNLMessageList) {}

TSVNode::~TSVNode()
{
    for (TNLCustomNode* c : m_children)
        delete c;
    delete m_messages;
}

TSVNode* TSVNode::AddChild(const QString& name)
{
    auto* c = new TSVNode(this);
    c->SetName(name);
    m_children.push_back(c);
    return c;
}

TSVInt* TSVNode::AddValue(const QString& caption, TRule rule)
{
    auto* v = new TSVInt(this, TNLValidateEvent(this, &TSVNode::ValidateValue), caption);
    m_rules[v] = std::move(rule);
    return v;
}

QStringList TSVNode::ValueOrder() const
{
    QStringList order;
    if (const TNLSuperValueList* list = SuperValueList())
        for (int32_t i = 0; i < list->Count(); ++i)
            order << list->GetSuperValue(i)->GetCaption();
    return order;
}

void TSVNode::ValidateValue(TNLSuperValue* sender, bool& valid)
{
    if (Log)
        Log->append(GetName() + u'.' + sender->GetCaption());
    // The lookup throws for a sender that AddValue did not enter, which also keeps the cast to
    // TSVInt below valid. Logging comes first, so a call whose rule throws still appears in the
    // log.
    const TRule& rule = m_rules.at(sender);
    if (rule)
        rule(static_cast<TSVInt&>(*sender), valid);
    else
        valid = true;
}

TSVNamed::TSVNamed(TNLCustomNode* parent)
    : TNLNode(parent), m_laenge(new TSVInt(this)), m_breite(new TSVInt(this)), m_loose(new TSVInt(this))
{
}

NL_REGISTER_CLASS(TSVInt, "SVSample") {}
NL_REGISTER_CLASS(TSVTyped, "SVSample") {}

NL_REGISTER_CLASS(TSVNode, "SVSample")
{
    c.Property(u"Messages", &TSVNode::Messages);
}

// Laenge carries caption and description attributes, Breite has none, and Loose is not registered
// as a property, which gives three different cases of naming a value.
NL_REGISTER_CLASS(TSVNamed, "SVSample")
{
    c.Property(u"Laenge", &TSVNamed::Laenge)
        .Attr<CaptionAttribute>(u"Länge", u"L")
        .Attr<DescriptionAttribute>(u"Innere Länge der Kammer");
    c.Property(u"Breite", &TSVNamed::Breite);
}

void RegisterSuperValueSamples()
{
    kp7test::RegisterSamplePhase<TSVInt, TSVTyped, TSVNode, TSVNamed>(u"SVSample");
}

} // namespace nlib::svsample
