// A build-up template file as the application loads the user's templates (the file may come
// from anywhere): only a template-list root is taken; then every template is normalized and
// drawn, with its cells free and again selected and marked insertable; every fault is raised,
// never a crash.

#include "k40/K40Init.h"
#include "k40/aufbau/Tk40AufbauTemplateFile.h"
#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp,    &kNLibMathStartUp,   &kNLibAppStartUp,   &kNLibGraphicsStartUp,
                                                &kNLibOccStartUp,     &tdb40::kTDB40StartUp, &k40::kK40StartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

namespace {

void DrawTemplate(k40::Tk40AufbauTemplateList* ATemplate)
{
    std::unique_ptr<TNLGraphicGroup> graphic(ATemplate->GetGraphic());
    (void)graphic->OuterRect();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    k40::Tk40AufbauTemplateListList templates;
    try {
        k40::LoadAufbauTemplates(templates, &buffer, u"fuzz"_s);
    } catch (const std::exception&) {
        return 0;
    }
    for (int32_t i = 0; i < templates.GetCount(); ++i) {
        k40::Tk40AufbauTemplateList* templ = templates.Template(i);
        (void)templ->GetName();
        DrawTemplate(templ);
        templ->Normalize();
        DrawTemplate(templ);
        for (int32_t j = 0; j < templ->GetCount(); ++j) {
            k40::Tk40AufbauTemplate* cell = templ->Cell(j);
            (void)cell->GetName();
            (void)cell->IsTitelEnabled();
            cell->SetState(TNLObjectState::osSelected, !cell->GetSelected());
            std::unique_ptr<TNLGraphicGroup> symbol(cell->GetGraphic());
            cell->SetState(TNLObjectState::osEnabled, j % 2 == 0);
        }
        DrawTemplate(templ);
    }
    return 0;
}
