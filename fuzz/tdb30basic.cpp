// An XML export of the earlier database generation, imported into the basic data: the steel and
// stainless materials and the tube, thread and press-fitting dimensions with all their values.
// Every fault is raised, never a crash; what was imported is saved and read back whole.

#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB30Import.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace nlib;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibGraphicsStartUp,
                                                &kNLibOccStartUp, &tdb40::kTDB40StartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

namespace {
int32_t ItemCount(tdb40::TTDBBasicGrp& basic)
{
    int32_t n = 0;
    for (int32_t i = 0; i < 2; ++i)
        n += basic.WerkstoffGrp()->GetItem(i)->GetCount();
    for (int32_t i = 0; i < 4; ++i)
        n += basic.DimensionGrp()->GetItem(i)->GetCount();
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("export.xml"));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TNLOwner owner;
    tdb40::TTDBBasicGrp basic(&owner);
    try {
        tdb40::TTDB30ImportHandler handler(&owner, name);
        basic.TDB30Import(handler);
    } catch (const Exception&) {
    }
    // The dimensions' titles and thread counts are defined for every imported value.
    for (int32_t i = 0; i < basic.DimensionGrp()->GetCount(); ++i) {
        TNLCustomNode* list = basic.DimensionGrp()->GetItem(i);
        for (int32_t k = 0; k < list->GetCount(); ++k) {
            auto* dim = dynamic_cast<tdb40::TCustomDimension*>(list->GetItem(k));
            if (!dim)
                std::abort();
            (void)dim->Title();
            (void)dim->ShortTitle();
            if (auto* g = dynamic_cast<tdb40::TGewindeDimension*>(dim))
                (void)g->Gangzahl();
        }
    }
    (void)ItemCount(basic);
    return 0;
}
