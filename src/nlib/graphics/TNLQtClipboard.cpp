/*
 * Carries text and format-keyed bytes to and from the Qt application clipboard. Transfers go by
 * format name; the numbers from RegisterFormat come from a list kept in this object and play no
 * part in them. Without a clipboard, reads give empty results and writes do nothing.
 */
#include "nlib/graphics/TNLQtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace nlib {

uint32_t TNLQtClipboard::RegisterFormat(const QString& name)
{
    // The match is case-sensitive, and a known name keeps its number: registering A, B, A gives
    // 0xC000, 0xC001, 0xC000.
    qsizetype i = m_formats.indexOf(name);
    if (i < 0) {
        m_formats.append(name);
        i = m_formats.size() - 1;
    }
    return 0xC000u + uint32_t(i);
}

QString TNLQtClipboard::Text() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void TNLQtClipboard::SetText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void TNLQtClipboard::SetForms(const std::vector<TNLClipboardForm>& forms)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // All forms go into one object because each setMimeData call replaces the whole clipboard
    // content.
    auto* data = new QMimeData;
    for (const TNLClipboardForm& f : forms)
        data->setData(f.Format, f.Bytes);
    clipboard->setMimeData(data); // the clipboard takes it
}

QByteArray TNLQtClipboard::Form(const QString& format) const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data ? data->data(format) : QByteArray();
}

} // namespace nlib
