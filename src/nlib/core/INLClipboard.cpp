#include "nlib/core/INLClipboard.h"

namespace nlib {

namespace {
INLClipboard* g_clipboard = nullptr;
uint32_t g_objectStreamFormat = 0;

TNLMemoryClipboard& MemoryClipboard()
{
    static TNLMemoryClipboard clipboard;
    return clipboard;
}
} // namespace

uint32_t TNLMemoryClipboard::RegisterFormat(const QString& name)
{
    qsizetype i = m_formats.indexOf(name);
    if (i < 0) {
        m_formats.append(name);
        i = m_formats.size() - 1;
    }
    return 0xC000u + uint32_t(i);
}

INLClipboard& Clipboard()
{
    return g_clipboard ? *g_clipboard : MemoryClipboard();
}

void SetClipboard(INLClipboard* clipboard)
{
    g_clipboard = clipboard;
    RegisterObjectStreamClipboardFormat();
}

uint32_t ObjectStreamClipboardFormat()
{
    return g_objectStreamFormat;
}

void RegisterObjectStreamClipboardFormat()
{
    g_objectStreamFormat = Clipboard().RegisterFormat(QString::fromUtf16(ObjectStreamFormatName));
}

} // namespace nlib
