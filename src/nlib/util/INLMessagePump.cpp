/*
 * Runs pending Qt events, user input included, before it returns.
 */
#include "nlib/util/INLMessagePump.h"

#include <QCoreApplication>

namespace nlib {

void TNLQtMessagePump::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace nlib
