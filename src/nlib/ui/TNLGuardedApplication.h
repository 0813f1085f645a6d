#pragma once

#include <QApplication>

namespace nlib {

/// The program's QApplication (and that of the widget tests): every event is delivered through
/// GuardedCall, so a failure that no handler caught reaches the application's exception handler
/// and the event loop keeps running. It is the last resort behind the guards of the command
/// entry points, for event handlers that have none of their own.
class TNLGuardedApplication : public QApplication {
public:
    TNLGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace nlib
