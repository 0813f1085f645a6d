// A tender-text catalogue file as the start-up step loads it (the file comes by download): only
// a catalogue root is taken, then every item of both languages is expanded, once with the
// stored parameters and once with all of them cleared; every fault is raised, never a crash.

#include "k40/K40Init.h"
#include "k40/ausschreibung/TAuTxtFile.h"
#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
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
using namespace Qt::StringLiterals;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp,     &kNLibMathStartUp, &kNLibAppStartUp,
                                                &kNLibGraphicsStartUp, &kNLibOccStartUp,  &tdb40::kTDB40StartUp,
                                                &k40::kK40StartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

namespace {

void ExpandAll(TNLCustomNode* node)
{
    for (int32_t i = 0; i < node->GetCount(); ++i) {
        TNLCustomNode* child = node->GetItem(i);
        if (!child)
            continue;
        if (auto* item = dynamic_cast<k40::TAuTxtItem*>(child)) {
            (void)item->LangText();
            (void)item->KurzText();
        }
        ExpandAll(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    k40::TAusschreibungsText catalogue;
    try {
        k40::LoadAusschreibungsText(catalogue, &buffer, u"fuzz"_s);
    } catch (const std::exception&) {
        return 0;
    }
    ExpandAll(catalogue.LanguageList());
    catalogue.Parameter()->Clear();
    ExpandAll(catalogue.LanguageList());
    return 0;
}
