// Picture files: the bytes read as SVG vector picture, BMP bitmap and each codec image; a
// picture that loads is drawn into a small bitmap and saved again.

#include "nlib/graphics/TCanvas.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace nlib;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {

void Try(TGraphic& picture, const QByteArray& bytes)
{
    try {
        picture.LoadFromBytes(bytes);
    } catch (const std::exception&) {
        return;
    }
    TBitmap target(64, 64);
    {
        QPainter painter(&target.Image());
        picture.Draw(painter, TRect{0, 0, 64, 64});
    }
    try {
        (void)picture.SaveToBytes();
    } catch (const std::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Large pictures would only measure the codecs' memory; real files of the program are small.
    if (size > 256 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TMetafile metafile;
    Try(metafile, bytes);
    TBitmap bitmap;
    Try(bitmap, bytes);
    TPngImage png;
    Try(png, bytes);
    TGIFImage gif;
    Try(gif, bytes);
    TJPEGImage jpeg;
    Try(jpeg, bytes);
    TIcon icon;
    Try(icon, bytes);
    return 0;
}
