/*
 * Builds messages from a reporting value or from an explicit sender and caption, and registers the
 * message types for streaming and lookup by name. Both constructors fill the same members; the one
 * for a value derives the caption first.
 */
#include "nlib/core/TNLMessage.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLReader.h"
#include "nlib/core/TNLSuperValue.h"

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

QString CaptionOf(TNLSuperValue* value)
{
    if (!value)
        return u"SYSTEM"_s;
    TNLCustomNode* owner = value->Owner();
    // An owner named "Beam" and a caption "Length" give "Beam: Length"; a value without an owner
    // gives ": Length".
    return (owner ? owner->GetName() : QString()) + u": "_s + value->GetCaption();
}

} // namespace

TNLMessage::TNLMessage(TNLSuperValue* superValue, TNLMessageState state, const QString& message, bool hidden)
    : m_state(state), m_caption(CaptionOf(superValue)), m_message(message), m_hidden(hidden), m_sender(superValue)
{
}

TNLMessage::TNLMessage(TObject* sender, TNLMessageState state, const QString& caption, const QString& message,
                       bool hidden)
    : m_state(state), m_caption(caption), m_message(message), m_hidden(hidden), m_sender(sender)
{
}

NL_REGISTER_ENUM(TNLMessageState, "NLib5Classes")
{
    // The names stand in the order of the enumerators, so a new state goes at the same place in
    // both lists.
    e.Names({u"msNone", u"msInfo", u"msQuestion", u"msWarning", u"msError", u"msStrictError"});
}

NL_REGISTER_SET(TNLMessageStates, "NLib5Classes", TNLMessageState) {}

NL_REGISTER_CLASS(TNLMessage, "NLib5Classes")
{
    c.Field(u"FState", &TNLMessage::m_state).IO();
    c.Field(u"FCaption", &TNLMessage::m_caption).IO();
    c.Field(u"FMessage", &TNLMessage::m_message).IO();
    c.Field(u"FHidden", &TNLMessage::m_hidden).IO();
    // Bound to the empty slot, while the Sender property below reads the live pointer.
    c.Field(u"FSender", &TNLMessage::m_storedSender).IO();
    c.Property(u"State", &TNLMessage::State);
    c.Property(u"Caption", &TNLMessage::Caption);
    c.Property(u"Message", &TNLMessage::Message);
    c.Property(u"Hidden", &TNLMessage::Hidden);
    c.Property(u"Sender", &TNLMessage::Sender);
    c.Method(u"RTTI_PostLoad", &TNLMessage::RTTI_PostLoad);
}

} // namespace nlib
