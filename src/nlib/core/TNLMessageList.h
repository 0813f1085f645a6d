#pragma once

#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLMessage.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace nlib {

class FormatArg;

/// The messages of one update, in the order they were added; the list owns them. The value
/// handler gathers every message of a change here and hands the list to the application's
/// dialog; an update root publishes a copy of the last accepted one.
class TNLMessageList : public TNLListNode<TNLMessage> {
    NL_OBJECT(TNLMessageList, TNLListNode<TNLMessage>)
public:
    explicit TNLMessageList(TNLCustomNode* parent = nullptr) : TNLListNode<TNLMessage>(parent) {}

    void AddInfo(TObject* sender, const QString& caption, const QString& message);
    void AddQuestion(TObject* sender, const QString& caption, const QString& message);
    void AddWarning(TObject* sender, const QString& caption, const QString& message);
    void AddError(TObject* sender, const QString& caption, const QString& message);
    void AddStrictError(TObject* sender, const QString& caption, const QString& message);
    void AddInfo(TObject* sender, const QString& caption, QStringView format, std::initializer_list<FormatArg> args);
    void AddQuestion(TObject* sender, const QString& caption, QStringView format, std::initializer_list<FormatArg> args);
    void AddWarning(TObject* sender, const QString& caption, QStringView format, std::initializer_list<FormatArg> args);
    void AddError(TObject* sender, const QString& caption, QStringView format, std::initializer_list<FormatArg> args);
    void AddStrictError(TObject* sender, const QString& caption, QStringView format,
                        std::initializer_list<FormatArg> args);

    /// Removes the last message of the sender when its state is in `states`; earlier messages
    /// of the sender stay.
    void DeleteMessage(const TObject* sender, TNLMessageStates states);
    /// The number of messages of exactly this state (hidden ones count).
    int32_t GetMessageCount(TNLMessageState state) const;
    /// The index of the last message of the sender; -1 when there is none.
    int32_t IndexOfSender(const TObject* sender) const;

private:
    void AddState(TObject* sender, TNLMessageState state, const QString& caption, const QString& message);
};

} // namespace nlib
