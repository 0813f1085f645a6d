// A stored parts-database file as the application data loads it: the header checks (ident,
// major version, minor limit) before the data, then the document in either binary form. A
// document that loads is set up, reduced for the planning program (a deep copy through memory),
// saved and read back into another document; every fault is raised, never a crash.

#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLIO.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace nlib;
using tdb40::TTDB40;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibGraphicsStartUp,
                                                &kNLibOccStartUp, &tdb40::kTDB40StartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    auto tdb = std::make_unique<TTDB40>();
    try {
        tdb->LoadFromStream(&buffer);
        tdb->Setup();
    } catch (const std::exception&) {
        return 0;
    }
    try {
        (void)tdb->Revision();
        tdb40::TTDBRoot* root = tdb->Root();
        for (int32_t i = 0; i < root->GetCount(); ++i)
            (void)root->GetItem(i)->Name();
        std::unique_ptr<TTDB40> kp7 = tdb->ProvideTDB(tdb40::TApplicationTyp::atKP7);
        QBuffer saved;
        saved.open(QIODevice::ReadWrite);
        TNLIO::Save(&saved, kp7.get(), TNLStreamTyp::Bin);
        saved.seek(0);
        TTDB40 again;
        again.LoadFromStream(&saved);
        again.Setup();
    } catch (const std::exception&) {
    }
    return 0;
}
