/*
 * Keeps one progress dialog alive between the first init call and the matching last shutdown call,
 * counting the calls so that repeated ones neither make nor free it twice. Readers get nullptr
 * while no dialog exists.
 */
#include "nlib/occui/NLibOccUIInit.h"

#include "nlib/occui/TdlgOccDocumentProgress.h"
#include "nlib/util/ProcessSlot.h"

#include <QApplication>

#include <memory>

namespace nlib {

namespace {
int g_initCount = 0;

// Filled by the init call under a widget application, emptied by the shutdown.
ProcessSlot<std::unique_ptr<TdlgOccDocumentProgress>>& OccDocumentProgressSlot()
{
    static ProcessSlot<std::unique_ptr<TdlgOccDocumentProgress>> slot("3-D document progress dialog");
    return slot;
}
} // namespace

TdlgOccDocumentProgress* dlgOccDocumentProgress()
{
    return OccDocumentProgressSlot().Get().get();
}

void InitNLibOccUI()
{
    if (g_initCount++ > 0)
        return;
    // A QDialog needs a QApplication; under a plain core application the slot stays empty.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        (void)OccDocumentProgressSlot().Exchange(std::make_unique<TdlgOccDocumentProgress>());
}

void ShutdownNLibOccUI()
{
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    OccDocumentProgressSlot().Clear();
}

} // namespace nlib
