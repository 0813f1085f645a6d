#include "nlib/graphics/TNLQtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nlib {

uint32_t TNLQtClipboard::RegisterFormat(const QString& name)
{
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

} // namespace nlib
