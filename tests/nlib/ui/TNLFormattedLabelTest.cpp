/*
 * Checks how square-bracket tags become rich text. The result is parsed by a QTextDocument and
 * compared as plain text and character formats, so the tests do not depend on the exact markup. A
 * last test covers the label, which keeps its tagged caption and displays the translation.
 */
#include "nlib/ui/TNLFormattedLabel.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlformattedlabeltest {

namespace {

/// What a reader sees of a tagged text: the characters and the formatting of each.
struct Shown {
    QString Text;
    QTextDocument Document;

    explicit Shown(const QString& formatted)
    {
        Document.setHtml(TNLFormattedLabel::ToRichText(formatted));
        Text = Document.toPlainText();
        // Lets expected texts use a plain newline. One character replaces one, so positions in
        // Text stay valid for At.
        Text.replace(QChar::LineSeparator, QChar(u'\n'));
    }
    /// The format of the character at `pos` of the plain text.
    QTextCharFormat At(int pos)
    {
        // charFormat describes the character before the cursor, so the cursor must end at pos + 1.
        // The position has to lie inside the text.
        QTextCursor cursor(&Document);
        cursor.setPosition(pos);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }
};

TEST(FormattedLabel, ShowsEverythingButItsTagsLiterally)
{
    struct Case {
        const char16_t* Formatted;
        const char16_t* Seen;
    };
    // A known tag vanishes even without its partner, while an unknown name, a bad value or a
    // missing bracket leaves the tag readable. With a bad colour only the opening tag stays; its
    // closing tag is still removed.
    const Case cases[] = {
        {u"[B]fett[/B] normal", u"fett normal"},
        {u"a < b && c > d", u"a < b && c > d"},
        {u"<b>kein Markup</b> &amp;", u"<b>kein Markup</b> &amp;"},
        {u"[X]y [b]z[/b]", u"[X]y z"},
        {u"[COLOR=keineFarbe]x[/COLOR]", u"[COLOR=keineFarbe]x"},
        {u"[SIZE=abc]x [SIZE=0]y", u"[SIZE=abc]x [SIZE=0]y"},
        {u"[B offen", u"[B offen"},
        {u"[[B]x]", u"[x]"},
        {u"Zeile 1\r\nZeile 2\nZeile 3", u"Zeile 1\nZeile 2\nZeile 3"},
        {u"3:  Modul  A", u"3:  Modul  A"},
        {u"[/B][/SIZE][/COLOR]ohne Öffnung", u"ohne Öffnung"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Formatted).toStdString());
        EXPECT_EQ(Shown(QString::fromUtf16(c.Formatted)).Text, QString::fromUtf16(c.Seen));
    }
}

TEST(FormattedLabel, TagsFormatTheirRunsAlsoWhenClosedOutOfOrder)
{
    // U and B close before the SIZE opened inside them, and COLOR runs on across the line break.
    Shown shown(u"[COLOR=Red][U][B][SIZE=14]ACHTUNG:[/U][/B][/SIZE]\r\n[SIZE=12]Text[/SIZE][/COLOR] [i]k[/i]"_qs);
    ASSERT_EQ(shown.Text, u"ACHTUNG:\nText k"_qs);
    const QTextCharFormat head = shown.At(0);
    EXPECT_EQ(head.fontWeight(), QFont::Bold);
    EXPECT_TRUE(head.fontUnderline());
    EXPECT_EQ(head.fontPointSize(), 14);
    EXPECT_EQ(head.foreground().color(), QColor(Qt::red));

    // ACHTUNG: has 8 characters and the break one, so this is position 9: still red, but no longer
    // bold or underlined.
    const QTextCharFormat body = shown.At(int(shown.Text.indexOf(u"Text")));
    EXPECT_NE(body.fontWeight(), QFont::Bold);
    EXPECT_FALSE(body.fontUnderline());
    EXPECT_EQ(body.fontPointSize(), 12);
    EXPECT_EQ(body.foreground().color(), QColor(Qt::red));

    const QTextCharFormat italic = shown.At(int(shown.Text.size()) - 1);
    EXPECT_TRUE(italic.fontItalic());
    EXPECT_NE(italic.foreground().color(), QColor(Qt::red));
}

TEST(FormattedLabel, KeepsItsCaptionAndShowsItsRichText)
{
    TNLFormattedLabel label;
    label.SetCaption(u"[COLOR=Green][B]korrekt[/B][/COLOR] <ok>"_qs);
    EXPECT_EQ(label.Caption(), u"[COLOR=Green][B]korrekt[/B][/COLOR] <ok>"_qs);
    EXPECT_EQ(label.textFormat(), Qt::RichText);
    EXPECT_EQ(label.text(), TNLFormattedLabel::ToRichText(label.Caption()));
    // Angle brackets in a caption are text and must be escaped, or the label would read them as a
    // tag.
    EXPECT_TRUE(label.text().contains(u"&lt;ok&gt;"));
}

} // namespace
} // namespace tnlformattedlabeltest
