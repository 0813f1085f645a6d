// The earlier generation's valve file, imported into the manufacturer catalogue of a database
// with a few sizes of each kind. Every fault is raised, never a crash; a failed import leaves
// the catalogue empty, a successful one is listed and walked whole.

#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/TStringList.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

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
    // Load errors go to the application's display: here nowhere.
    (void)ApplicationExceptionHandlerSlot().Exchange([](const Exception&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("armaturen.xml"));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    tdb40::TTDB40 doc;
    tdb40::TDimensionGrp& dims = *doc.Root()->BasicGrp()->DimensionGrp();
    for (int32_t wert : {15, 50, 65}) {
        dims.RohrDimensionList()->Add()->SetWert(wert);
        dims.GewindeDimensionList()->Add()->SetWert(wert);
        dims.PressfDimensionList()->Add()->SetWert(wert);
    }
    tdb40::TTDB40ExtendedArmaturGrp& ext = *doc.Root()->ArmaturGrp()->ExtendedArmaturGrp();
    bool imported = true;
    try {
        ext.LoadTDB30ArmaturData(name);
    } catch (const Exception&) {
        imported = false;
    }
    TStringList rows;
    ext.FillList(rows);
    if (!imported && rows.Count() != 0)
        std::abort();
    for (int32_t i = 0; i < dims.RohrDimensionList()->GetCount(); ++i) {
        TStringList types;
        ext.FillList(tdb40::TStutzenTyp::stFlansch, dims.RohrDimensionList()->GetListItem(i), tdb40::TNenndruckTyp::pn16,
                     types);
        ext.FillList(tdb40::TStutzenTyp::stGewinde, dims.GewindeDimensionList()->GetListItem(i),
                     tdb40::TNenndruckTyp::pnNone, types);
        ext.FillList(tdb40::TStutzenTyp::stPressfitting, dims.PressfDimensionList()->GetListItem(i),
                     tdb40::TNenndruckTyp::pnNone, types);
    }
    return 0;
}
