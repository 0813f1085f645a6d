#include "nlib/ui/NLibUIInit.h"

#include "nlib/ui/TNLQtUserInterface.h"

#include <QApplication>

#include <memory>

namespace nlib {

namespace {
int g_initCount = 0;

/// The widgets' user interface, installed for as long as the library runs; leaving, it puts
/// back the one it replaced.
struct NLibUIInstalledInterface {
    TNLQtUserInterface Interface;
    ScopedSlot<INLUserInterface*> Installed{UserInterfaceSlot(), &Interface};
};

ProcessSlot<std::unique_ptr<NLibUIInstalledInterface>>& NLibUIInterfaceSlot()
{
    static ProcessSlot<std::unique_ptr<NLibUIInstalledInterface>> slot("widgets' user interface");
    return slot;
}
} // namespace

void InitNLibUI()
{
    if (g_initCount++ > 0)
        return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    (void)NLibUIInterfaceSlot().Exchange(std::make_unique<NLibUIInstalledInterface>());
}

void ShutdownNLibUI()
{
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    NLibUIInterfaceSlot().Clear();
}

} // namespace nlib
