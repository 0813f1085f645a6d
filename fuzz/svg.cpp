// SVG pictograms: the bytes read as text in the ANSI code page and converted to a graphic
// group at 300 dots per inch, as the catalogue parts load them; a group that converts is
// measured.

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLib5SVG.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/util/AnsiCodePage.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace nlib;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                                &kNLibGraphicsStartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = AnsiToString(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        std::unique_ptr<TNLGraphicGroup> group(SVGToGraphic(text, 300));
        (void)group->OuterRect();
    } catch (const std::exception&) {
    }
    return 0;
}
