#include "nlib/occui/NLibOccUIInit.h"

#include "nlib/occui/TdlgOccDocumentProgress.h"

#include <QApplication>

namespace nlib {

namespace {
int g_initCount = 0;
TdlgOccDocumentProgress* g_dialog = nullptr;
} // namespace

TdlgOccDocumentProgress* dlgOccDocumentProgress()
{
    return g_dialog;
}

void InitNLibOccUI()
{
    if (g_initCount++ > 0)
        return;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        g_dialog = new TdlgOccDocumentProgress;
}

void ShutdownNLibOccUI()
{
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    delete g_dialog;
    g_dialog = nullptr;
}

} // namespace nlib
