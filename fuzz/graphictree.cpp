// A stored graphic tree: the bytes loaded as an object stream; a graphic group that loads is
// measured, painted plainly and level by level into a painter that draws nothing, cloned and
// stripped of its empty groups.

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/NLibMathInit.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace nlib;

namespace {

class TNullPainter : public TNLPainter {
public:
    void DoPaintPolyline(const std::vector<TNLPoint2d>&) override {}
    void PaintPolygon(const std::vector<TNLPoint2d>&) override {}
    void PaintText(const TNLPoint2d&, double, double, double, double, double, TNLScaleUnit, TNLAlign, TNLAlign, double,
                   const QString&) override {}
    void PaintLabel(const TNLPoint2d&, const QString&, bool) override {}
    void PaintGraphic(const TNLPoint2d&, double, double, TGraphic*) override {}
    void PaintBackground(TColor) override {}
    void PaintBackground(TColor, TColor) override {}
    void PaintZeroPoint() override {}
};

} // namespace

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
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    TObject* object = nullptr;
    try {
        TNLIO::Load(&buffer, object);
    } catch (const std::exception&) {
        delete object;
        return 0;
    }
    std::unique_ptr<TObject> owned(object);
    auto* group = dynamic_cast<TNLGraphicGroup*>(object);
    if (!group)
        return 0;
    try {
        (void)group->OuterRect();
        TNullPainter painter;
        painter.BeginPaint();
        group->Paint(&painter);
        group->PaintLevel(&painter);
        painter.EndPaint();
        std::unique_ptr<TNLGraphicGroup> copy(group->Clone());
        copy->DeleteEmpty();
    } catch (const std::exception&) {
    }
    return 0;
}
