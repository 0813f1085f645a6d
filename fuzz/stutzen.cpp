// A stored list of nozzles, as a project file holds them on a section: read through the object
// stream into a document of its own, then validated as a change would validate it; every fault
// is raised, never a crash.

#include "k40/K40Init.h"
#include "k40/stutzen/Tk40StutzenList.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSuperValue.h"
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
    TNLOwner owner;
    // The reader hands the object it made to the caller also when it stops midway.
    TObject* object = nullptr;
    try {
        TNLBinReader reader(&buffer);
        reader.Load(object, &owner);
    } catch (const std::exception&) {
        delete object;
        return 0;
    }
    const std::unique_ptr<TObject> loaded(object);
    // Only a nozzle list is validated: other roots are not what a section stores here.
    if (auto* list = dynamic_cast<k40::Tk40StutzenList*>(loaded.get())) {
        try {
            (void)TNLSuperValue::UpdateAll(list);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
