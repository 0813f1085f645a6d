#include "nlib/ui/TNLFormattedLabel.h"

#include <QColor>

#include <vector>

namespace nlib {

namespace {

/// The formatting in force at one point of the text.
struct FormattedLabelStyle {
    int Bold = 0;
    int Italic = 0;
    int Underline = 0;
    std::vector<int> Sizes;
    std::vector<QColor> Colors;

    QString Css() const
    {
        QString css;
        if (Bold > 0)
            css += u"font-weight:bold;";
        if (Italic > 0)
            css += u"font-style:italic;";
        if (Underline > 0)
            css += u"text-decoration:underline;";
        if (!Sizes.empty())
            css += QStringLiteral("font-size:%1pt;").arg(Sizes.back());
        if (!Colors.empty())
            css += QStringLiteral("color:%1;").arg(Colors.back().name());
        return css;
    }
};

/// The largest size a [SIZE=n] tag takes; beyond it the tag is text.
constexpr int kFormattedLabelMaxSize = 400;

/// Applies the tag `tag` (the text between the brackets); false when it is no tag of the label,
/// so that the caller shows it as text.
bool FormattedLabelApplyTag(QStringView tag, FormattedLabelStyle& style)
{
    const auto is = [&](QStringView name) { return tag.compare(name, Qt::CaseInsensitive) == 0; };
    const auto pop = [](int& count) {
        if (count > 0)
            --count;
    };
    if (is(u"B"))
        ++style.Bold;
    else if (is(u"/B"))
        pop(style.Bold);
    else if (is(u"I"))
        ++style.Italic;
    else if (is(u"/I"))
        pop(style.Italic);
    else if (is(u"U"))
        ++style.Underline;
    else if (is(u"/U"))
        pop(style.Underline);
    else if (is(u"/SIZE")) {
        if (!style.Sizes.empty())
            style.Sizes.pop_back();
    } else if (is(u"/COLOR")) {
        if (!style.Colors.empty())
            style.Colors.pop_back();
    } else if (tag.startsWith(u"SIZE=", Qt::CaseInsensitive)) {
        bool ok = false;
        const int size = tag.mid(5).trimmed().toInt(&ok);
        if (!ok || size < 1 || size > kFormattedLabelMaxSize)
            return false;
        style.Sizes.push_back(size);
    } else if (tag.startsWith(u"COLOR=", Qt::CaseInsensitive)) {
        const QString name = tag.mid(6).trimmed().toString();
        // Only names and "#rrggbb" forms: anything else is no colour and stays text.
        const QColor color = QColor::fromString(name);
        if (name.isEmpty() || !color.isValid())
            return false;
        style.Colors.push_back(color);
    } else
        return false;
    return true;
}

} // namespace

TNLFormattedLabel::TNLFormattedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    // Links are the link labels' business: a formatted text only shows.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setOpenExternalLinks(false);
}

void TNLFormattedLabel::SetCaption(const QString& caption)
{
    m_caption = caption;
    setText(ToRichText(caption));
}

QString TNLFormattedLabel::ToRichText(const QString& formatted)
{
    FormattedLabelStyle style;
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap;\">");
    QString run;
    QString runCss;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        if (runCss.isEmpty())
            html += run;
        else
            html += QStringLiteral("<span style=\"") + runCss + QStringLiteral("\">") + run + QStringLiteral("</span>");
        run.clear();
    };
    const auto append = [&](const QString& escaped) {
        const QString css = style.Css();
        if (css != runCss) {
            flush();
            runCss = css;
        }
        run += escaped;
    };
    const qsizetype n = formatted.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = formatted[i];
        if (c == u'[') {
            // A tag never holds another "[" ("[[B]" is a bracket, then the tag), so the search
            // stops at the next bracket and every character is looked at a bounded number of times.
            qsizetype close = i + 1;
            while (close < n && formatted[close] != u']' && formatted[close] != u'[')
                ++close;
            if (close < n && formatted[close] == u']'
                && FormattedLabelApplyTag(QStringView(formatted).mid(i + 1, close - i - 1), style)) {
                i = close + 1;
                continue;
            }
            append(QStringLiteral("["));
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            append(QStringLiteral("<br/>"));
            i += (c == u'\r' && i + 1 < n && formatted[i + 1] == u'\n') ? 2 : 1;
        } else {
            qsizetype end = i;
            while (end < n && formatted[end] != u'[' && formatted[end] != u'\r' && formatted[end] != u'\n')
                ++end;
            append(formatted.mid(i, end - i).toHtmlEscaped());
            i = end;
        }
    }
    flush();
    html += u"</span>";
    return html;
}

} // namespace nlib
