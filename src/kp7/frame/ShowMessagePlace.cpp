#include "kp7/frame/ShowMessagePlace.h"

#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/util/ExceptionHandler.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <memory>

namespace kp7 {

nlib::ProcessSlot<TShowMessagePlaceHandler>& ShowMessagePlaceHandlerSlot()
{
    static nlib::ProcessSlot<TShowMessagePlaceHandler> slot("show-place handler");
    return slot;
}

void PostShowMessagePlace(nlib::TNLMessage* message)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!message || !application)
        return;
    // The guard listens to the message's change signal: freeing the message frees the
    // connection, and the guard is left without slot.
    auto guard = std::make_shared<nlib::TNLChangeSlotObject>(message);
    // A click on a message ends the dialog, and a change it discards takes its messages along:
    // the place is still shown from a copy while the object the message is about lives (a
    // value's node for a value).
    nlib::TObject* sender = message->Sender();
    auto* about = dynamic_cast<nlib::TNLCustomObject*>(sender);
    if (auto* value = dynamic_cast<nlib::TNLSuperValue*>(sender))
        about = value->Owner();
    std::shared_ptr<nlib::TNLChangeSlotObject> aboutGuard =
        about ? std::make_shared<nlib::TNLChangeSlotObject>(about) : nullptr;
    QMetaObject::invokeMethod(
        application,
        [guard, message, aboutGuard, sender, state = message->State(), caption = message->Caption(),
         text = message->Message()] {
            const TShowMessagePlaceHandler handler = ShowMessagePlaceHandlerSlot().Get();
            if (!handler)
                return;
            if (guard->SlotCount() > 0) {
                nlib::GuardedCall([&] { handler(message); });
            } else if (aboutGuard && aboutGuard->SlotCount() > 0) {
                nlib::TNLMessage copy(sender, state, caption, text, false);
                nlib::GuardedCall([&] { handler(&copy); });
            }
        },
        Qt::QueuedConnection);
}

} // namespace kp7
