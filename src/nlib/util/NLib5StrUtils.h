#pragma once

#include "nlib/util/DateTime.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <bitset>
#include <initializer_list>

namespace nlib {

/// A set of 8-bit character codes; a character above 255 is never a member.
class TSysCharSet {
public:
    TSysCharSet() = default;
    TSysCharSet(std::initializer_list<char16_t> chars)
    {
        for (char16_t c : chars)
            if (c < 256)
                m_bits.set(c);
    }
    bool Contains(QChar c) const { return c.unicode() < 256 && m_bits.test(c.unicode()); }

private:
    std::bitset<256> m_bits;
};

/// The part of `source` before the first `delimiter`; `source` keeps the part after it (the
/// delimiter goes). Without a delimiter: the whole text, and `source` becomes empty.
QString CutFirst(QString& source, QChar delimiter);
/// The mirror image: the part after the last `delimiter`; `source` keeps the part before it.
QString CutLast(QString& source, QChar delimiter);

/// Occurrences of `subText` in `text` (A-Z compared without case, overlapping ones counted
/// separately). Start positions end one before the last possible one: an occurrence that ends
/// the text is not counted, and a text no longer than `subText` gives 0. LineCount relies on it.
int SubTextCount(QStringView text, QStringView subText);
/// 0 for the empty text, else the CR LF count + 1 (a final CR LF adds no line).
int LineCount(QStringView text);

/// Splits `text` into lines (CR LF, CR or LF), breaks every line longer than `maxWidth` at the
/// last break character within the first maxWidth + 1 characters (the break character is
/// dropped) or, with none there, after maxWidth characters; joins with CR LF. Empty lines
/// disappear. A width of 0 or less cannot wrap anything: the text comes back unchanged.
QString WrapTextEx(QStringView text, const TSysCharSet& breakChars, int maxWidth);
/// WrapTextEx at tab, blank and hyphen.
QString WrapText(QStringView text, int maxWidth);

/// The parts between occurrences of `separator` (case-sensitive): empty parts inside stay, an
/// empty last part is dropped; an empty text gives no part, an empty separator the whole text.
QStringList SplitString(QStringView source, QStringView separator);

/// "dd.mm.yyyy" whatever the settings' date separator; the empty text for exactly 0.
QString DateStr(TDateTime date);
/// DateStr of today.
QString TodayStr();

} // namespace nlib
