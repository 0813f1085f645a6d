// The tagged texts of the formatted labels: captions and messages that carry names and texts
// from the project and the parts database. Whatever the text, the rich text shows every
// character of it that is not a tag, and no markup of its own.

#include "nlib/ui/TNLFormattedLabel.h"

#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace nlib;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Captions and messages are short; long texts only measure the text document.
    if (size > 64 * 1024)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString rich = TNLFormattedLabel::ToRichText(text);
    // Markup comes from the converter only: a "<" of the text arrives escaped.
    if (text.count(u'<') > 0 && rich.count(u"&lt;") < text.count(u'<'))
        std::abort();
    QTextDocument document;
    document.setHtml(rich);
    const QString shown = document.toPlainText();
    // Tags only take characters away: the reader never sees more than the text held.
    if (shown.size() > text.size())
        std::abort();
    return 0;
}
