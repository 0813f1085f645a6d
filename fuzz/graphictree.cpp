// A stored graphic tree: the bytes loaded as an object stream; a graphic group that loads (with
// any of the element kinds, pictures and embedded views inside) is measured, painted plainly and
// level by level into a painter that draws nothing, moved, turned, scaled and trimmed, cloned,
// stripped of its empty groups and written as a metafile picture and as DXF.

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/NLibMathInit.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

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

/// Every step on its own: a failing one (an angle that is no number, a picture too large)
/// does not keep the others from running.
template<class F> void Try(F&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

// Never shut down: the fuzzer ends the process. Pictures and texts need the GUI application.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                                &kNLibGraphicsStartUp};
    StartUpLibraries(units, nullptr);
    // The font database and the font engines load on the first text and canvas: once here, so
    // that no input is charged with it.
    TNLGraphicGroup warm;
    warm.AddText(TNLPoint2d(0, 0), QStringLiteral("Aa"), TNLAlign::aLeftTop, 0);
    warm.AddPolyline({0.0, 0.0, 10.0, 10.0});
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    warm.SaveAsEMF(&out, nullptr, 1, 96, TNLRect2d(1, 1, 1, 1));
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
    Try([&] { (void)group->OuterRect(); });
    Try([&] {
        TNullPainter painter;
        painter.BeginPaint();
        group->Paint(&painter);
        group->PaintLevel(&painter);
        painter.EndPaint();
    });
    Try([&] {
        std::unique_ptr<TNLGraphicGroup> copy(group->Clone());
        copy->DeleteEmpty();
        copy->Move(1, 2);
        copy->RotateDeg(3, 4, 30);
        copy->Scale(2, -1);
        copy->Trim(0, 0, 1, 1);
        copy->ChangeDeep(0.5, 1);
    });
    Try([&] {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        group->SaveAsEMF(&out, nullptr, 1, 96, TNLRect2d(1, 1, 1, 1));
    });
    Try([&] {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        group->SaveAsDXF(&out, QStringLiteral("0"), nullptr, TNLRect2d(1, 1, 1, 1));
    });
    return 0;
}
