// An existing PDF: the bytes opened as a PDF document; a document that opens reports the sizes of
// its first pages, paints them small into a bitmap painter and saves the bytes it was given.

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPDFDocument.h"
#include "nlib/math/NLibMathInit.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

using namespace nlib;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                                &kNLibGraphicsStartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Real documents of the program are a few megabytes; larger inputs only measure PDFium.
    if (size > 1024 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    try {
        TNLPDFDocument document(&in);
        if (document.PageCount() < 1)
            std::abort(); // a document without pages must not open
        // A bitmap painter at a millimetre a pixel, enough to reach the render of each page.
        TNLBitmapPainter painter(64, 64, 25, nullptr);
        for (int32_t no = 1; no <= std::min(document.PageCount(), 3); ++no) {
            TNLPage* page = document.GetPage(no);
            const double w = page->Width();
            const double h = page->Height();
            if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0)
                std::abort();
            // Pages of absurd sizes are not rendered: their bitmap alone would be the finding.
            if (w > 2000 || h > 2000)
                continue;
            painter.BeginPaint();
            page->Paint(&painter);
            painter.EndPaint();
        }
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        document.SaveAsPDF(&out);
        if (out.data() != bytes)
            std::abort(); // the saved document is the loaded one
    } catch (const std::exception&) {
    }
    return 0;
}
