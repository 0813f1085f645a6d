/*
 * Runs each event's delivery inside GuardedCall; result starts false, so a delivery cut short by
 * an exception reports the event unhandled.
 */
#include "nlib/ui/TNLGuardedApplication.h"

#include "nlib/util/ExceptionHandler.h"

namespace nlib {

TNLGuardedApplication::TNLGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TNLGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    GuardedCall([&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace nlib
