/*
 * Keeps one current clipboard for the process, the installed one or a fallback in memory, and the
 * number under which the object stream format is registered with it. Clipboard() reads the slot on
 * each call, so a change takes effect at once.
 */
#include "nlib/core/INLClipboard.h"

namespace nlib {

namespace {
// Belongs to the clipboard that was current at registration, so a change of clipboard has to
// register again.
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
    // Names are never removed, so a number stays valid: the second name registered gets 0xC001.
    return 0xC000u + uint32_t(i);
}

void TNLMemoryClipboard::SetText(const QString& text)
{
    m_forms.clear();
    m_text = text;
}

void TNLMemoryClipboard::SetForms(const std::vector<TNLClipboardForm>& forms)
{
    m_text.clear();
    m_forms = forms;
}

QByteArray TNLMemoryClipboard::Form(const QString& format) const
{
    for (const TNLClipboardForm& f : m_forms)
        if (f.Format == format)
            return f.Bytes;
    return QByteArray();
}

ProcessSlot<INLClipboard*>& ClipboardSlot()
{
    static ProcessSlot<INLClipboard*> slot("clipboard");
    return slot;
}

INLClipboard& Clipboard()
{
    INLClipboard* installed = ClipboardSlot().Get();
    return installed ? *installed : MemoryClipboard();
}

void SetClipboard(INLClipboard* clipboard)
{
    (void)ClipboardSlot().Exchange(clipboard);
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
