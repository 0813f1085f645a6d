// An icon file: read, written again and read back to the same images; the search over any
// images read.

#include "nlib/ui/TNLIconResource.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>

using namespace nlib;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The images' pixmaps need a GUI application, as in the program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TNLIconResource icon;
    if (!icon.LoadFromData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    for (int wanted : {16, 32, 48, 64, 256})
        for (uint8_t depth : {0, 8, 32}) {
            const int found = icon.FindIconImageIndex(wanted, depth);
            if (found < -1 || found >= icon.ImageCount())
                std::abort();
        }
    TNLIconResource again;
    if (!again.LoadFromData(icon.SaveToData()) || again.ImageCount() != icon.ImageCount())
        std::abort();
    for (int i = 0; i < icon.ImageCount(); ++i)
        if (again.GetImage(i).NumBytes != icon.GetImage(i).NumBytes)
            std::abort();
    return 0;
}
