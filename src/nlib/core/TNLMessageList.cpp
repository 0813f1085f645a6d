/*
 * Adds messages of each severity to an owning list, and finds, counts and removes them by sender
 * or state. The formatting overloads build their text and pass it to the plain overload of the
 * same name, which goes through AddState, where the message object is created. Removal relies on
 * the same backward search that callers use to find a sender's latest message.
 */
#include "nlib/core/TNLMessageList.h"

#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/Format.h"

namespace nlib {

void TNLMessageList::AddState(TObject* sender, TNLMessageState state, const QString& caption, const QString& message)
{
    // The list takes ownership of the new message. Messages added this way start as not hidden; a
    // hidden one has to be constructed by the caller and added directly.
    Add(new TNLMessage(sender, state, caption, message, false));
}

void TNLMessageList::AddInfo(TObject* sender, const QString& caption, const QString& message)
{
    AddState(sender, TNLMessageState::msInfo, caption, message);
}

void TNLMessageList::AddQuestion(TObject* sender, const QString& caption, const QString& message)
{
    AddState(sender, TNLMessageState::msQuestion, caption, message);
}

void TNLMessageList::AddWarning(TObject* sender, const QString& caption, const QString& message)
{
    AddState(sender, TNLMessageState::msWarning, caption, message);
}

void TNLMessageList::AddError(TObject* sender, const QString& caption, const QString& message)
{
    AddState(sender, TNLMessageState::msError, caption, message);
}

void TNLMessageList::AddStrictError(TObject* sender, const QString& caption, const QString& message)
{
    AddState(sender, TNLMessageState::msStrictError, caption, message);
}

void TNLMessageList::AddInfo(TObject* sender, const QString& caption, QStringView format,
                             std::initializer_list<FormatArg> args)
{
    // The formatted text makes this a three-argument call, which selects the plain overload and so
    // does not recurse.
    AddInfo(sender, caption, Format(format, args));
}

void TNLMessageList::AddQuestion(TObject* sender, const QString& caption, QStringView format,
                                 std::initializer_list<FormatArg> args)
{
    AddQuestion(sender, caption, Format(format, args));
}

void TNLMessageList::AddWarning(TObject* sender, const QString& caption, QStringView format,
                                std::initializer_list<FormatArg> args)
{
    AddWarning(sender, caption, Format(format, args));
}

void TNLMessageList::AddError(TObject* sender, const QString& caption, QStringView format,
                              std::initializer_list<FormatArg> args)
{
    AddError(sender, caption, Format(format, args));
}

void TNLMessageList::AddStrictError(TObject* sender, const QString& caption, QStringView format,
                                    std::initializer_list<FormatArg> args)
{
    AddStrictError(sender, caption, Format(format, args));
}

void TNLMessageList::DeleteMessage(const TObject* sender, TNLMessageStates states)
{
    const int32_t i = IndexOfSender(sender);
    // The index is tested first because -1 is no valid position. If a sender reported msError and
    // then msInfo, a call with only msError in the set removes nothing, since just the msInfo
    // message is examined.
    if (i >= 0 && states.Contains(GetListItem(i)->State()))
        Delete(i);
}

int32_t TNLMessageList::GetMessageCount(TNLMessageState state) const
{
    int32_t n = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        n += GetListItem(i)->State() == state ? 1 : 0;
    return n;
}

int32_t TNLMessageList::IndexOfSender(const TObject* sender) const
{
    // Runs from the end so that the first hit is the newest message. A null sender matches
    // messages without one.
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (GetListItem(i)->Sender() == sender)
            return i;
    return -1;
}

NL_INSTANTIATE_LIST_NODE(TNLMessage)

NL_REGISTER_CLASS(TNLMessageList, "NLib5Classes") {}

} // namespace nlib
