#pragma once

#include <QString>
#include <QStringView>

namespace nlib {

class TNLxmlElement;

/// The tolerant element parser of the small XML model: a start tag with double-quoted
/// attributes, then child elements or a text (CDATA sections included) up to the matching end
/// tag. It does not validate: a missing end tag ends the element at the end of the text, a
/// wrong one is taken for a child. Hostile input is bounded: nesting deeper than kMaxDepth
/// and attribute values longer than kMaxAttributeLength raise "Fehlerhaftes xml Document".
class XmlParser {
public:
    static constexpr int kMaxDepth = 256;
    static constexpr qsizetype kMaxAttributeLength = qsizetype(1) << 20;

    explicit XmlParser(const QString& text);

    /// Fills root (already cleared) with the first element of the text.
    void ParseElement(TNLxmlElement& root);

    /// Blanks and control characters (every code up to U+0020) off both ends.
    static QStringView Trim(QStringView s);
    /// Equality ignoring the case of the letters A to Z only, as the model compares names.
    static bool SameTextAscii(QStringView a, QStringView b);

private:
    struct Tag {
        qsizetype start = 0; // the "<"
        qsizetype end = 0;   // behind the ">"
    };

    [[noreturn]] static void Fail();
    static QString WithoutBlanks(QStringView s);
    bool FindNextTag(qsizetype& index, Tag& tag);
    void Parse(TNLxmlElement& e, qsizetype& index, int depth);
    void ParseAttributes(TNLxmlElement& e, QStringView tag, qsizetype nameEnd, bool empty);

    const QString& m_text;
    qsizetype m_noTagFrom = -1;
};

} // namespace nlib
