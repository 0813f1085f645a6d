/*
 * Cuts, counts, wraps and splits text and turns dates into text. The two cut functions consume the
 * caller's string, so repeated calls take it apart piece by piece; the others only read their
 * input. LineCount rests on how SubTextCount treats the end of a text, and nothing is remembered
 * between calls.
 */
#include "nlib/util/NLib5StrUtils.h"

namespace nlib {

namespace {

// Folds only a-z to A-Z; umlauts and other letters stay as they are, so they match only in the
// same case.
char16_t FoldAsciiLetter(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

} // namespace

QString CutFirst(QString& source, QChar delimiter)
{
    if (source.isEmpty())
        return QString();
    const qsizetype p = source.indexOf(delimiter);
    QString result;
    if (p < 0) {
        // The swap hands over the whole text and leaves the source empty, which ends a caller's
        // loop.
        result.swap(source);
        return result;
    }
    result = source.left(p);
    // The + 1 drops the delimiter too: "a;b" returns "a" and leaves "b".
    source.remove(0, p + 1);
    return result;
}

QString CutLast(QString& source, QChar delimiter)
{
    if (source.isEmpty())
        return QString();
    const qsizetype p = source.lastIndexOf(delimiter);
    QString result;
    if (p < 0) {
        result.swap(source);
        return result;
    }
    result = source.mid(p + 1);
    source.truncate(p);
    return result;
}

int SubTextCount(QStringView text, QStringView subText)
{
    const qsizetype len = subText.size();
    // Zero or negative when the text is no longer than subText, so the loop never runs; otherwise
    // i + j stays inside the text.
    const qsizetype n = text.size() - len;
    int count = 0;
    // 0-based start positions 0 .. n-1: the start n (an occurrence ending the text) is left out.
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype j = 0;
        while (j < len && FoldAsciiLetter(text[i + j].unicode()) == FoldAsciiLetter(subText[j].unicode()))
            ++j;
        if (j == len)
            ++count;
    }
    return count;
}

int LineCount(QStringView text)
{
    if (text.isEmpty())
        return 0;
    // "a\r\nb\r\n" gives 2: the pair at 1 counts, the one at 4 ends the text and does not.
    return SubTextCount(text, u"\r\n") + 1;
}

QString WrapTextEx(QStringView text, const TSysCharSet& breakChars, int maxWidth)
{
    if (maxWidth <= 0)
        return text.toString(); // no width to wrap at; breaking would never end
    QStringList out;
    auto wrapLine = [&](QStringView s) {
        while (s.size() > maxWidth) {
            // The loop condition guarantees that this index exists. With width 5, "hello world"
            // breaks at the blank at index 5 into "hello" and "world". Each pass removes at least
            // one character, so the loop ends.
            qsizetype k = maxWidth; // 0-based index of the character maxWidth + 1
            while (k >= 0 && !breakChars.Contains(s[k]))
                --k;
            if (k >= 0) {
                out.append(s.left(k).toString());
                s = s.mid(k + 1);
            } else {
                out.append(s.left(maxWidth).toString());
                s = s.mid(maxWidth);
            }
        }
        if (!s.isEmpty())
            out.append(s.toString());
    };
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            wrapLine(text.mid(start, i - start));
            // Takes CR LF as one line end.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        wrapLine(text.mid(start));
    return out.join(QStringLiteral("\r\n"));
}

QString WrapText(QStringView text, int maxWidth) { return WrapTextEx(text, {u'\t', u' ', u'-'}, maxWidth); }

QStringList SplitString(QStringView source, QStringView separator)
{
    QStringList parts;
    if (source.isEmpty())
        return parts;
    if (separator.isEmpty()) {
        parts.append(source.toString());
        return parts;
    }
    QStringView rest = source;
    // ";a;;b;" gives "", "a", "", "b"; the rest after the last separator is empty and adds
    // nothing.
    for (qsizetype p = rest.indexOf(separator); p >= 0; p = rest.indexOf(separator)) {
        parts.append(rest.left(p).toString());
        rest = rest.mid(p + separator.size());
    }
    if (!rest.isEmpty())
        parts.append(rest.toString());
    return parts;
}

QString DateStr(TDateTime date)
{
    if (date == 0)
        return QString();
    return FormatDateTime(u"dd'.'mm'.'yyyy", date);
}

QString TodayStr() { return DateStr(Date()); }

} // namespace nlib
