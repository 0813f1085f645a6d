#include "nlib/ui/NLibUIInit.h"

#include "nlib/ui/TNLQtUserInterface.h"

#include <QApplication>

namespace nlib {

namespace {
int g_initCount = 0;
TNLQtUserInterface* g_ui = nullptr;
INLUserInterface* g_replaced = nullptr;
} // namespace

void InitNLibUI()
{
    if (g_initCount++ > 0)
        return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    g_ui = new TNLQtUserInterface;
    g_replaced = SetUserInterface(g_ui);
}

void ShutdownNLibUI()
{
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    if (!g_ui)
        return;
    if (&UserInterface() == g_ui)
        SetUserInterface(g_replaced);
    delete g_ui;
    g_ui = nullptr;
    g_replaced = nullptr;
}

} // namespace nlib
