// A project's stored form as a project file hands it over (the file may come from anywhere):
// read into a project inside its file data, then set up (every module brought up to date),
// validated and walked; elements that are no modules are passed over; every fault is raised,
// never a crash.

#include "k40/K40Init.h"
#include "k40/appl/Tk40Project.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLOwner.h"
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

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp,    &kNLibMathStartUp,   &kNLibAppStartUp,   &kNLibGraphicsStartUp,
                                                &kNLibOccStartUp,     &tdb40::kTDB40StartUp, &k40::kK40StartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    TNLOwner file;
    auto project = std::make_unique<k40::Tk40Project>(&file);
    try {
        TNLBinReader reader(&buffer);
        TObject* object = project.get();
        reader.Load(object, &file);
    } catch (const std::exception&) {
        return 0;
    }
    try {
        project->Setup();
    } catch (const std::exception&) {
    }
    (void)project->Validate();
    (void)project->CurrentModul();
    for (int32_t i = 0; i < project->GetCount(); ++i) {
        k40::Tk40Modul* modul = project->GetModul(i);
        (void)modul->GetName();
        (void)modul->ShortName();
        (void)modul->GetItem(0);
        (void)modul->IterateAusschrTextArtikel([](k40::TK40AusschrTextArtikel*, bool&) {});
    }
    return 0;
}
