#include "kp7/frame/ShowMessagePlace.h"

#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLMessage.h"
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
    QMetaObject::invokeMethod(
        application,
        [guard, message] {
            if (guard->SlotCount() == 0)
                return;
            const TShowMessagePlaceHandler handler = ShowMessagePlaceHandlerSlot().Get();
            if (handler)
                nlib::GuardedCall([&] { handler(message); });
        },
        Qt::QueuedConnection);
}

} // namespace kp7
