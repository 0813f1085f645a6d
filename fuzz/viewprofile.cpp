// A view layout file: the split pane's open state read from a profile text, written into it
// and read back.

#include "nlib/ui/TfrmViewController.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace nlib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString section = QStringLiteral("SplitView1: TSplitView");
    const QString key = QStringLiteral("Opened");
    const bool opened = ProfileReadBool(content, section, key, false);
    const QByteArray written = ProfileWriteBool(content, section, key, !opened);
    if (ProfileReadBool(written, section, key, opened) != !opened)
        std::abort();
    return 0;
}
