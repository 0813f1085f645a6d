// A project file as the program opens it (the file may come from anywhere): read by the
// project file's document object into its file data, then set up (every module brought up to
// date), validated and walked; a file of another ident, a damaged one or one of unknown
// elements ends in an error, never a crash.

#include "k40/K40Init.h"
#include "k40/appl/Tk40Project.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/doc/KP7Init.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace nlib;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp,     &kNLibAppStartUp,
                                                &kNLibGraphicsStartUp, &kNLibOccStartUp, &tdb40::kTDB40StartUp,
                                                &k40::kK40StartUp,  &kp7::kKP7StartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    kp7::TKP7FileHandler handler;
    try {
        handler.ReadFromStream(&buffer);
    } catch (const std::exception&) {
        return 0;
    }
    try {
        handler.Setup();
    } catch (const std::exception&) {
    }
    k40::Tk40Project* project = handler.Project();
    if (!project)
        return 0;
    (void)project->Validate();
    for (int32_t i = 0; i < handler.GetCount(); ++i) {
        (void)handler.GetModulHelperNode(i)->GetName();
        (void)project->GetModul(i)->ShortName();
    }
    handler.SetModulIndex(handler.GetCount() - 1);
    (void)handler.GetName();
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    try {
        handler.WriteToStream(&out);
    } catch (const std::exception&) {
    }
    return 0;
}
