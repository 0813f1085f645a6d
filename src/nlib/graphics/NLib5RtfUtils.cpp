/*
 * Turns RTF or plain text into a QTextDocument measured in twips, and paints the lines that fit a
 * rectangle into a metafile. The reader goes through the string once, keeps the formatting of open
 * groups on a stack, and gathers characters in a run that it writes out before the formatting
 * changes. FormatRange lays the document out, cuts it at the rectangle's height and draws it. The
 * drawing functions convert millimetres to twips, load the one rich edit kept per process and
 * scale the painter to hundredths of a millimetre. Each load into that shared edit discards the
 * text before it.
 */
#include "nlib/graphics/NLib5RtfUtils.h"

#include "nlib/graphics/TCanvas.h"
#include "nlib/util/AnsiCodePage.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPicture>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace nlib {

// 10 mm are 566.93 twips, rounded to 567; back again, 567 twips are 10.001 mm, rounded to 10. A
// twip is much finer than a millimetre, so whole millimetres survive the round trip.
int32_t MMToTwips(int32_t AMM) { return int32_t(Round(AMM * cTwipsPerMM)); }
int32_t TwipsToMM(int32_t ATwips) { return int32_t(Round(ATwips / cTwipsPerMM)); }

namespace {

// ---------------------------------------------------------------- reader

/// RTF's default: 12 points, in half-points.
constexpr int cDefaultHalfPoints = 24;
/// Word's limits of a font size, in half-points; anything else is brought into them.
constexpr int cMinHalfPoints = 2;
constexpr int cMaxHalfPoints = 3276;
/// Groups deeper than this share the state of the deepest one kept, so that a flood of braces
/// costs no memory.
constexpr int cRtfMaxDepth = 512;
/// RTF's default tab distance: half an inch.
constexpr double cDefaultTabTwips = 720;

const QString cDefaultFontName = u"Arial"_s;

// Where characters go. It is part of the group state, so the brace that closes a font table also
// brings back the destination around it.
enum class TDest : uint8_t { Text, Skip, FontTable, ColorTable };

// What a group inherits and gives back at its end. It is copied whole, so a property added here is
// scoped to its group without further code.
struct TState {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int HalfPoints = cDefaultHalfPoints;
    int Font = -1; // -1: the default font
    int Color = 0; // 0: the automatic colour
    Qt::Alignment Align = Qt::AlignLeft;
    int UcSkip = 1;
    TDest Dest = TDest::Text;
};

/// Destinations whose text is not part of the document.
bool IsSkippedDestination(QStringView word)
{
    // The comparison is exact, so variants such as headerl and headerr need entries of their own.
    // A destination that is neither listed here nor marked with \* puts its text into the
    // document.
    static const QStringView words[] = {
        u"stylesheet", u"info",      u"pict",         u"object",      u"header",     u"headerl",  u"headerr",
        u"headerf",    u"footer",    u"footerl",      u"footerr",     u"footerf",    u"footnote", u"fldinst",
        u"listtable",  u"listoverridetable", u"revtbl", u"rsidtbl",   u"xmlnstbl",   u"filetbl",  u"themedata",
        u"colorschememapping", u"datastore", u"latentstyles", u"generator", u"annotation", u"atnid",
        u"atnauthor",  u"private",   u"userprops",    u"nonshppict",  u"bkmkstart",  u"bkmkend"};
    for (QStringView w : words)
        if (word == w)
            return true;
    return false;
}

// ASCII only, on purpose: a wider letter test would take an accented letter after a control word
// as part of the word.
bool IsLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int HexValue(QChar c)
{
    if (IsDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Reads one text once; the position and state are not reset for a second Run. The pending
// characters share one format, so Flush must come before a change of m_state, or text already read
// would take on the new formatting.
class TRtfReader {
public:
    TRtfReader(const QString& text, QTextDocument& document) : m_text(text), m_cursor(&document) {}

    void Run()
    {
        // The opening brace of "{\rtf" starts the outermost group.
        while (m_pos < m_text.size() && !m_done) {
            const QChar c = m_text[m_pos++];
            if (c == u'{')
                OpenGroup();
            else if (c == u'}')
                CloseGroup();
            else if (c == u'\\')
                ControlWord();
            else
                Char(c);
        }
        // Truncated input may end without a closing brace, with characters still pending.
        Flush();
        // The last paragraph has no \par to give it its alignment, so it gets it here.
        m_cursor.setBlockFormat(BlockFormat());
    }

private:
    // ---- groups

    void OpenGroup()
    {
        Flush();
        m_skipChars = 0;
        // After 600 opening braces the stack holds 512 states and the counter 88; the first 88
        // closing braces then only count down, which keeps the braces paired.
        if (int(m_stack.size()) >= cRtfMaxDepth) {
            ++m_extraDepth;
            return;
        }
        m_stack.push_back(m_state);
    }

    void CloseGroup()
    {
        Flush();
        m_skipChars = 0;
        if (m_extraDepth > 0) {
            --m_extraDepth;
            return;
        }
        if (m_stack.empty()) {
            // The outermost group is closed: what follows is not part of the document.
            m_done = true;
            return;
        }
        // Takes an entry that lacks its closing semicolon. This has to happen while m_state still
        // names the font table, before the outer state is restored.
        if (m_state.Dest == TDest::FontTable)
            EndFontEntry();
        if (m_stack.size() == 1) {
            // The outermost group keeps its state for the last paragraph.
            m_done = true;
            return;
        }
        m_state = m_stack.back();
        m_stack.pop_back();
    }

    // ---- characters

    void Char(QChar c)
    {
        // Line breaks in the RTF source are mere layout: they are no text and do not use up the
        // skip count.
        if (c == u'\r' || c == u'\n' || c.unicode() == 0)
            return;
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        if (c == u'\t') {
            Text(c);
            return;
        }
        if (c.unicode() < 0x20)
            return;
        Text(c);
    }

    /// A character of the current destination.
    void Text(QChar c)
    {
        switch (m_state.Dest) {
        case TDest::Text:
            m_pending += c;
            return;
        case TDest::FontTable:
            if (c == u';')
                EndFontEntry();
            else
                m_fontName += c;
            return;
        case TDest::ColorTable:
            // The semicolon ends an entry, and one without components becomes an invalid colour,
            // meaning automatic. "{\colortbl;\red255\green0\blue0;}" gives an automatic entry 0
            // and red as entry 1.
            if (c == u';') {
                m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
            }
            return;
        case TDest::Skip:
            return;
        }
    }

    // May be called twice for one entry, at its semicolon and again at its brace: the second call
    // finds an empty name and stores nothing. A repeated font number replaces the earlier name.
    void EndFontEntry()
    {
        const QString name = m_fontName.trimmed();
        if (m_fontNo >= 0 && !name.isEmpty())
            m_fonts.insert(m_fontNo, name);
        m_fontName.clear();
    }

    // ---- control words and symbols

    void ControlWord()
    {
        if (m_pos >= m_text.size())
            return;
        const QChar c = m_text[m_pos];
        if (!IsLetter(c)) {
            ++m_pos;
            ControlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && IsLetter(m_text[m_pos]))
            ++m_pos;
        const QStringView word = QStringView(m_text).mid(start, m_pos - start);
        bool hasParam = false;
        int64_t param = 0;
        bool negative = false;
        // A minus sign belongs to the word only when a digit follows; otherwise it stays in the
        // text.
        if (m_pos + 1 < m_text.size() && m_text[m_pos] == u'-' && IsDigit(m_text[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_text.size() && IsDigit(m_text[m_pos])) {
            hasParam = true;
            // RTF's parameters are 16 or 32 bits; longer digit runs stay at the bound.
            param = std::min<int64_t>(param * 10 + (m_text[m_pos].unicode() - u'0'), int64_t(1) << 40);
            ++m_pos;
        }
        if (negative)
            param = -param;
        // One space ends the control word and is dropped; a second one is text.
        if (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
        const int value = int(std::clamp<int64_t>(param, INT32_MIN, INT32_MAX));
        if (word == u"bin") {
            // Binary data is never text, in any destination.
            Flush();
            // The count is brought between 0 and what is left, so a negative count does not move
            // back and a too large one stops at the end. Braces and backslashes within the data
            // are jumped over unread.
            m_pos += std::min<qsizetype>(std::max<int64_t>(param, 0), m_text.size() - m_pos);
            return;
        }
        // A whole control word, parameter included, counts as one fallback character and has no
        // effect.
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        // A character keeps the pending text together, so that a surrogate pair stays whole.
        if (word != u"u")
            Flush();
        Execute(word, hasParam, value);
    }

    void ControlSymbol(QChar c)
    {
        if (c == u'\'') {
            const int hi = m_pos < m_text.size() ? HexValue(m_text[m_pos]) : -1;
            const int lo = m_pos + 1 < m_text.size() ? HexValue(m_text[m_pos + 1]) : -1;
            // Without two hex digits only the backslash and the quote are consumed, so the
            // characters after them are read as ordinary input.
            if (hi < 0 || lo < 0)
                return;
            m_pos += 2;
            // Tested after both digits are consumed, since the escape counts as one fallback
            // character and its digits must not turn into text.
            if (m_skipChars > 0) {
                --m_skipChars;
                return;
            }
            // For \'e4 the digits are 14 and 4, which gives the byte 228.
            const char byte = char(hi * 16 + lo);
            const QString decoded = AnsiToString(QByteArrayView(&byte, 1));
            if (!decoded.isEmpty() && decoded[0].unicode() >= 0x20)
                Text(decoded[0]);
            return;
        }
        if (c == u'*') {
            // An ignorable destination: none of them is read here.
            Flush();
            // Lasts until the group closes and CloseGroup restores the outer destination; until
            // then Execute ignores the words in it.
            m_state.Dest = TDest::Skip;
            return;
        }
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            Text(c);
            return;
        case u'~':
            Text(QChar(0x00A0));
            return;
        case u'_':
            Text(QChar(0x2011));
            return;
        case u'-':
            Text(QChar(0x00AD));
            return;
        // A backslash before a line break means \par. With a CR LF pair the CR makes the paragraph
        // and Char drops the LF, so only one results.
        case u'\r':
        case u'\n':
            Flush();
            Execute(u"par", false, 0);
            return;
        case u'\t':
            Text(QChar(u'\t'));
            return;
        default:
            return;
        }
    }

    void Execute(QStringView word, bool hasParam, int value)
    {
        TState& s = m_state;
        // Nothing inside a skipped destination may take effect, not even a word that would open
        // another destination.
        if (s.Dest == TDest::Skip)
            return;
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || value != 0;
        // The order of the branches matters: destinations come first, then the two tables take the
        // words inside them, so the formatting words below are reached for document text only.
        if (word == u"fonttbl") {
            s.Dest = TDest::FontTable;
            m_fontNo = -1;
            m_fontName.clear();
        } else if (word == u"colortbl") {
            s.Dest = TDest::ColorTable;
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        } else if (IsSkippedDestination(word)) {
            s.Dest = TDest::Skip;
        } else if (s.Dest == TDest::FontTable) {
            if (word == u"f" && hasParam) {
                // Stores a preceding entry without a semicolon under its own number before the
                // number changes.
                EndFontEntry();
                m_fontNo = value;
            }
        } else if (s.Dest == TDest::ColorTable) {
            const int component = std::clamp(value, 0, 255);
            if (word == u"red")
                m_red = component;
            else if (word == u"green")
                m_green = component;
            else if (word == u"blue")
                m_blue = component;
            else
                return;
            // Other words have returned above, so they do not turn an automatic entry into black.
            m_colorSet = true;
        } else if (word == u"par") {
            // The alignment goes to the paragraph that ends here, because \qc may stand anywhere
            // before its \par. The new block gets its own format when it ends in turn.
            m_cursor.setBlockFormat(BlockFormat());
            m_cursor.insertBlock();
        } else if (word == u"line") {
            // Starts a new line within the same paragraph.
            Text(QChar::LineSeparator);
        } else if (word == u"tab") {
            Text(QChar(u'\t'));
        } else if (word == u"b") {
            s.Bold = on;
        } else if (word == u"i") {
            s.Italic = on;
        } else if (word == u"ul") {
            s.Underline = on;
        } else if (word == u"ulnone") {
            s.Underline = false;
        } else if (word == u"plain") {
            // Resets character formatting only; the alignment is left to \pard.
            s.Bold = s.Italic = s.Underline = false;
            s.HalfPoints = cDefaultHalfPoints;
            s.Font = -1;
            s.Color = 0;
        } else if (word == u"pard") {
            s.Align = Qt::AlignLeft;
        } else if (word == u"fs") {
            s.HalfPoints = hasParam ? std::clamp(value, cMinHalfPoints, cMaxHalfPoints) : cDefaultHalfPoints;
        } else if (word == u"f") {
            s.Font = hasParam ? value : -1;
        } else if (word == u"cf") {
            s.Color = hasParam ? value : 0;
        } else if (word == u"deff") {
            // Kept outside the group state, so it outlives its group. It may precede the font
            // table, as the name is looked up only when text is written.
            m_defaultFont = value;
        } else if (word == u"ql") {
            s.Align = Qt::AlignLeft;
        } else if (word == u"qc") {
            s.Align = Qt::AlignHCenter;
        } else if (word == u"qr") {
            s.Align = Qt::AlignRight;
        } else if (word == u"qj") {
            s.Align = Qt::AlignJustify;
        } else if (word == u"uc") {
            s.UcSkip = std::clamp(value, 0, 255);
        } else if (word == u"u" && hasParam) {
            // Negative values stand for the upper half of the 16-bit range.
            const int code = value < 0 ? value + 65536 : value;
            if (code > 0 && code < 65536)
                Text(QChar(char16_t(code)));
            m_skipChars = s.UcSkip;
        }
    }

    // ---- output

    QTextBlockFormat BlockFormat() const
    {
        QTextBlockFormat f;
        f.setAlignment(m_state.Align);
        return f;
    }

    QTextCharFormat CharFormat() const
    {
        QTextCharFormat f;
        const int font = m_state.Font < 0 ? m_defaultFont : m_state.Font;
        // A number missing from the font table falls back to the default font's entry, and without
        // that to Arial.
        f.setFontFamilies(QStringList{m_fonts.value(font, m_fonts.value(m_defaultFont, cDefaultFontName))});
        f.setFontWeight(m_state.Bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(m_state.Italic);
        f.setFontUnderline(m_state.Underline);
        // Half-points to twips: ten twips a half-point.
        f.setProperty(QTextFormat::FontPixelSize, m_state.HalfPoints * 10);
        // Colour 0, a number outside the table and an automatic entry set no foreground; such text
        // is drawn with the painter's pen.
        if (m_state.Color > 0 && m_state.Color < int(m_colors.size()) && m_colors[size_t(m_state.Color)].isValid())
            f.setForeground(m_colors[size_t(m_state.Color)]);
        return f;
    }

    // Writes the pending run with the current format. It does nothing on an empty run, so callers
    // need not check.
    void Flush()
    {
        if (m_pending.isEmpty())
            return;
        // \u may name half of a surrogate pair; a half without its partner is no character.
        QString text;
        text.reserve(m_pending.size());
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            const QChar c = m_pending[i];
            if (c.isHighSurrogate() && i + 1 < m_pending.size() && m_pending[i + 1].isLowSurrogate()) {
                text += c;
                text += m_pending[++i];
            } else if (c.isSurrogate()) {
                text += QChar(QChar::ReplacementCharacter);
            } else {
                text += c;
            }
        }
        m_pending.clear();
        m_cursor.insertText(text, CharFormat());
    }

    // A reference, not a copy: the string must outlive the reader.
    const QString& m_text;
    qsizetype m_pos = 0;
    bool m_done = false;
    QTextCursor m_cursor;
    std::vector<TState> m_stack;
    TState m_state;
    int m_extraDepth = 0;
    int m_skipChars = 0;
    QString m_pending;
    int m_defaultFont = 0;
    QHash<int, QString> m_fonts;
    // -1 until the first \f of a font table; names read before that are dropped.
    int m_fontNo = -1;
    QString m_fontName;
    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
};

QFont DefaultFont()
{
    QFont font(cDefaultFontName);
    // A pixel in this document is a twip, so 24 half-points become 240.
    font.setPixelSize(cDefaultHalfPoints * 10);
    return font;
}

void PrepareDocument(QTextDocument& ADocument)
{
    ADocument.clear();
    // Qt's default margin would shift the text off the rectangle's edge and count towards its
    // height.
    ADocument.setDocumentMargin(0);
    ADocument.setDefaultFont(DefaultFont());
    QTextOption option = ADocument.defaultTextOption();
    option.setTabStopDistance(cDefaultTabTwips);
    ADocument.setDefaultTextOption(option);
}

// The slot is built at the first call, so it does not depend on the order in which static objects
// are initialised.
ProcessSlot<std::unique_ptr<TRichEdit>>& RtfRichEditSlot()
{
    static ProcessSlot<std::unique_ptr<TRichEdit>> slot("rich-text edit");
    return slot;
}

} // namespace

void RtfToTextDocument(const QString& AText, QTextDocument& ADocument)
{
    PrepareDocument(ADocument);
    // The test is for the very start of the text: with a blank before the brace it is read as
    // plain text.
    if (!AText.startsWith(u"{\\rtf"_s)) {
        // Each line end of the platforms ends a paragraph.
        QString plain = AText;
        // CR LF goes first; replacing single CRs before it would make two paragraphs of one line
        // end.
        plain.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        ADocument.setPlainText(plain);
        return;
    }
    TRtfReader(AText, ADocument).Run();
}

// ---------------------------------------------------------------- TRichEdit

TRichEdit::TRichEdit() : m_document(std::make_unique<QTextDocument>())
{
    PrepareDocument(*m_document);
}

// Defined here because the header only declares QTextDocument, and unique_ptr needs the complete
// type to delete it.
TRichEdit::~TRichEdit() = default;

void TRichEdit::Clear() { PrepareDocument(*m_document); }

void TRichEdit::LoadFromString(const QString& AText) { RtfToTextDocument(AText, *m_document); }

QString TRichEdit::Text() const { return m_document->toPlainText(); }

int32_t TRichEdit::FormatRange(bool ARender, TFormatRange& ARange)
{
    QTextDocument& d = *m_document;
    // At least 1, because Qt takes a negative text width as no wrapping at all.
    const int32_t width = std::max(ARange.Rect.Right - ARange.Rect.Left, 1);
    const double height = double(ARange.Rect.Bottom) - ARange.Rect.Top;
    d.setTextWidth(width);
    (void)d.documentLayout()->documentSize(); // lays out the whole text now
    struct TFitLine {
        QTextLine Line;
        QPointF Origin;
    };
    std::vector<TFitLine> lines;
    double bottom = 0;
    // characterCount includes the final paragraph separator, so one less is the text's length, and
    // 0 for an empty document.
    int32_t firstCut = int32_t(d.characterCount() - 1);
    bool cut = false;
    for (QTextBlock b = d.begin(); b.isValid() && !cut; b = b.next()) {
        QTextLayout* layout = b.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A line's y counts from its paragraph's layout, whose position counts from the top of
            // the document.
            const double lineBottom = layout->position().y() + line.y() + line.height();
            // The tolerance lets a line that ends exactly at the rectangle's bottom count as
            // fitting. The first line that does not fit ends both loops, even if a later one would
            // be lower in height.
            if (lineBottom > height + 1e-6) {
                firstCut = int32_t(b.position() + line.textStart());
                cut = true;
                break;
            }
            // QTextLine refers to the layout instead of holding the text, so the document must not
            // change before the lines are drawn.
            lines.push_back({line, layout->position()});
            bottom = lineBottom;
        }
    }
    if (ARender && ARange.Canvas) {
        QPainter& p = *ARange.Canvas;
        p.save();
        p.translate(ARange.Rect.Left, ARange.Rect.Top);
        // The colour of text that has no foreground of its own.
        p.setPen(Qt::black);
        for (const TFitLine& l : lines)
            l.Line.draw(&p, l.Origin);
        p.restore();
    }
    // When no line fits, bottom is still 0 and the rectangle becomes empty at its top.
    ARange.Rect.Bottom = ARange.Rect.Top + int32_t(Round(bottom));
    return std::max(firstCut, 0);
}

// ---------------------------------------------------------------- the hidden control

TRichEdit* GetRtfRichEdit()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Exception(u"Rich text needs the GUI application"_s);
    if (!RtfRichEditSlot().Get())
        (void)RtfRichEditSlot().Exchange(std::make_unique<TRichEdit>());
    // The slot keeps ownership; the pointer is good until FreeRtfRichEdit.
    TRichEdit* edit = RtfRichEditSlot().Get().get();
    edit->Clear();
    return edit;
}

TRichEdit* LoadRtfRichEdit(const QString& ARtfText)
{
    TRichEdit* edit = GetRtfRichEdit();
    edit->LoadFromString(ARtfText);
    return edit;
}

void FreeRtfRichEdit() { RtfRichEditSlot().Clear(); }

void DrawRtfToMetafile(const QString& ARtfText, TRect& ARect, TMetafile* AMetafile)
{
    TRichEdit* edit = LoadRtfRichEdit(ARtfText);
    TFormatRange range;
    range.Rect = TRect{MMToTwips(ARect.Left), MMToTwips(ARect.Top), MMToTwips(ARect.Right), MMToTwips(ARect.Bottom)};
    range.PageRect = range.Rect;
    AMetafile->Picture() = QPicture();
    {
        // The inner block ends the painter before the picture is used further, since a QPicture is
        // complete only once its painter has finished. With the scale below, 567 twips become 1000
        // units, which is 10 mm.
        QPainter painter(&AMetafile->Picture());
        // The picture is recorded in the metafile's frame units, hundredths of a millimetre.
        painter.scale(100 / cTwipsPerMM, 100 / cTwipsPerMM);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        range.Canvas = &painter;
        edit->FormatRange(true, range);
    }
    // Makes the picture's bounds the metafile's frame instead of the extent of what was drawn;
    // without a frame size Qt's own bounds stay.
    if (AMetafile->Width() > 0 && AMetafile->Height() > 0)
        AMetafile->Picture().setBoundingRect(QRect(0, 0, AMetafile->Width(), AMetafile->Height()));
    // Rounded to the nearest millimetre: a bottom at 300 twips, or 5.29 mm, is reported as 5.
    ARect.Bottom = TwipsToMM(range.Rect.Bottom);
}

std::unique_ptr<TMetafile> RenderRtfToMetafile(const QString& ARtfText, TRect& ARect)
{
    auto metafile = std::make_unique<TMetafile>();
    metafile->SetWidth((ARect.Right - ARect.Left) * 100);
    metafile->SetHeight((ARect.Bottom - ARect.Top) * 100);
    DrawRtfToMetafile(ARtfText, ARect, metafile.get());
    return metafile;
}

} // namespace nlib
