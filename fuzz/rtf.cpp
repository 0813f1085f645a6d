// Rich text: the bytes read as text in the ANSI code page (as a pasted or stored RTF text
// reaches the program), loaded into the hidden rich edit and formatted into a metafile of
// 100 x 50 mm, as document frames place it.

#include "nlib/graphics/NLib5RtfUtils.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/util/AnsiCodePage.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace nlib;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Real rich texts of the program are small; large ones only measure the text layout.
    if (size > 64 * 1024)
        return 0;
    const QString text = AnsiToString(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        TRect rect{0, 0, 100, 50};
        const std::unique_ptr<TMetafile> metafile = RenderRtfToMetafile(text, rect);
        if (rect.Bottom < 0 || rect.Bottom > 50)
            __builtin_trap();
        (void)metafile->SaveToBytes();
    } catch (const std::exception&) {
    }
    // The control lives on between inputs, as in the program; freed so leaks show per input.
    FreeRtfRichEdit();
    return 0;
}
