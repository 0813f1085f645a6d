// A stored parts-database document with the machine group and the pre-calculation's building
// blocks (the sample document of the tests: the group with its hoists and saws in the document's
// segments, the welding entries and the cutting tree with its rows, a key/value list, set-up time
// nodes, a rate record and a work step). A document that loads is set up, searched, saved, read
// back into another document, reduced for the planning program and saved again; every fault is
// raised, never a crash.

#include "tdb40/maschine/MaschineSample.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Schweissen.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace nlib;
using tdb40::test::TSampleMaschineDoc;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibGraphicsStartUp,
                                                &kNLibOccStartUp, &tdb40::kTDB40StartUp};
    StartUpLibraries(units, nullptr);
    tdb40::test::RegisterMaschineSamples();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    TSampleMaschineDoc doc;
    try {
        tdb40::test::LoadMaschineDoc(input, doc);
    } catch (const std::exception&) {
        return 0;
    }
    try {
        tdb40::TTDB40MaschineGrp& grp = doc.Grp();
        (void)grp.SaegeList()->Find(100, 200);
        (void)grp.HebezeugList()->Find(500, 6000);
        (void)grp.SchweissenGrp()->HandStahl()->GetAnzahlLagen(10);
        (void)doc.Root().KeyValues()->FindVKKeyValueNearest(50);
        (void)doc.Root().KeyValues()->MinKey();
        for (int32_t i = 0; i < doc.Root().GetCount(); ++i)
            (void)doc.Root().GetItem(i)->Name();
        const QByteArray saved = tdb40::test::SaveMaschineDoc(doc);
        TSampleMaschineDoc copy;
        tdb40::test::LoadMaschineDoc(saved, copy);
        copy.Grp().PrepareForKORplan();
        (void)tdb40::test::SaveMaschineDoc(copy);
    } catch (const std::exception&) {
    }
    return 0;
}
