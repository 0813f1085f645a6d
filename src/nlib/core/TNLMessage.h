#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSet.h"

#include <QString>

#include <cstdint>

namespace nlib {

class TNLReader;
class TNLSuperValue;

enum class TNLMessageState : uint8_t { msNone, msInfo, msQuestion, msWarning, msError, msStrictError };
NL_DECLARE_TYPE(TNLMessageState)
using TNLMessageStates = TNLSet<TNLMessageState>;
NL_DECLARE_TYPE(TNLMessageStates)

/// What the validation of a property value reports to the user: an information, a question
/// (a rule had to change what the user set), a warning, an error or a strict error (the change
/// cannot be carried out). The sender is the reporting value or object; it is not owned and
/// may be none. A sender is an address of this process only: a stored or copied message has
/// none, so nothing may rely on the sender of a message that was read back.
class TNLMessage : public TNLCustomNode {
    NL_OBJECT(TNLMessage, TNLCustomNode)
public:
    explicit TNLMessage(TNLCustomNode* parent = nullptr) : TNLCustomNode(parent) {}
    /// The message of a value: the value is the sender, the caption is the owner node's name,
    /// ": " and the value's caption; "SYSTEM" (and no sender) for no value.
    TNLMessage(TNLSuperValue* superValue, TNLMessageState state, const QString& message, bool hidden);
    TNLMessage(TObject* sender, TNLMessageState state, const QString& caption, const QString& message, bool hidden);

    TNLMessageState State() const { return m_state; }
    const QString& Caption() const { return m_caption; }
    const QString& Message() const { return m_message; }
    /// The value reported the same error code at its last committed update.
    bool Hidden() const { return m_hidden; }
    TObject* Sender() const { return m_sender; }

    /// Reading into an existing message leaves it without sender, as a new one read has none.
    void RTTI_PostLoad(TNLReader&) { m_sender = nullptr; }

private:
    TNLMessageState m_state = TNLMessageState::msNone;
    QString m_caption;
    QString m_message;
    bool m_hidden = false;
    TObject* m_sender = nullptr;
    /// The stored slot of the sender: always none, so files carry no addresses.
    void* m_storedSender = nullptr;
};

} // namespace nlib
