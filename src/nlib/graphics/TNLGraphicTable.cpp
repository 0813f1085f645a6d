/*
 * Lays a grid of values out as vector graphics, page by page. The table creates columns, rows and
 * cells on demand in vectors that may hold null gaps. For each piece, CreateGraphic calls Prepare
 * on a row, which merges the styles, sums the merged widths and settles the row height, and then
 * the row's CreateGraphic, which turns each cell into a group. Those results live in the cells'
 * temporary style, width and height, so a row must be prepared before it is drawn. Subtotal rows
 * keep running sums from one piece to the next.
 */
#include "nlib/graphics/TNLGraphicTable.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5StrUtils.h"

#include <algorithm>

namespace nlib {

namespace {

using SP = TNLTabStyleParameter;

// Bits 0 to 27, one for each of the 28 names registered for TNLTabStyleParameter below. A new
// parameter needs the shift raised with it, or a fresh style would not count it as default.
constexpr TNLTabStyleParameters AllParameters()
{
    return TNLTabStyleParameters::FromBits((uint64_t{1} << 28) - 1);
}

// Raises EListError with the offending index in the message. It does not return, so callers can go
// on as if the index were valid.
[[noreturn]] void RaiseIndex(int32_t AIndex)
{
    throw EListError(Format(cListIndexError, {AIndex}));
}

// The one line separator of cell texts: wrapping splits and joins with it, and CreateGraphic
// splits with it again. A lone line feed is no separator here, only a blank for the word wrap.
const QString cCRLF = QStringLiteral("\r\n");

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

/// One line of the text in lines of at most the width W; a line where not even one character
/// fits takes one character, so the loop always ends.
void TableWrapLine(const QString& ALine, const TNLFontRec& AFont, double W, bool AByWord, QStringList& lines)
{
    QString rest = ALine;
    while (!rest.isEmpty()) {
        // Finds the longest prefix narrower than W. The prefix is measured as a whole at each
        // step, and the comparison is strict, so text exactly W wide already counts as too wide.
        int fit = 0;
        while (fit < rest.size() && AFont.TextWidth(rest.left(fit + 1)) < W)
            ++fit;
        if (fit == rest.size()) {
            lines << rest;
            break;
        }
        // Word wrap goes back to the last blank within the part that fits. With "alpha beta" and
        // seven characters fitting, the blank at index 5 is found, "alpha" becomes the line and
        // "beta" remains.
        if (AByWord) {
            int runStart = -1;
            for (int i = fit - 1; i >= 0; --i) {
                if (IsBlank(rest[i])) {
                    // Moves to the first blank of the run, so that several blanks between two
                    // words do not trail at the end of the line.
                    runStart = i;
                    while (runStart > 0 && IsBlank(rest[runStart - 1]))
                        --runStart;
                    break;
                }
            }
            if (runStart >= 0) {
                lines << rest.left(runStart);
                // The whole run of blanks is dropped at the break. At least the blank at runStart
                // is skipped, so the rest gets shorter on every pass.
                int next = runStart;
                while (next < rest.size() && IsBlank(rest[next]))
                    ++next;
                rest = rest.mid(next);
                continue;
            }
        }
        // Reached in character mode, or in word mode when the fitting part holds no blank: the
        // line is cut between characters.
        const bool forced = fit == 0;
        if (forced)
            fit = 1;
        lines << rest.left(fit);
        // A forced single character ends its line like a word: the blanks after it go too.
        if (AByWord && forced)
            while (fit < rest.size() && IsBlank(rest[fit]))
                ++fit;
        rest = rest.mid(fit);
    }
}

/// Every line of the text wrapped on its own: a line break the text holds ends a line, and the
/// width of a line is measured from its own start.
QString TableWrapText(const QString& AText, const TNLFontRec& AFont, double W, bool AByWord)
{
    // Splitting an empty text gives one empty entry, which adds no line, so the result is empty as
    // well.
    const QStringList given = AText.split(cCRLF);
    QStringList lines;
    for (qsizetype i = 0; i < given.size(); ++i) {
        // An unchanged count afterwards means the given line was empty. "a", an empty line and "b"
        // stay three lines, while "a" with a closing line break stays one.
        const qsizetype before = lines.size();
        TableWrapLine(given[i], AFont, W, AByWord, lines);
        // An empty line between others stays (a blank line of the text); one at the end adds none.
        if (lines.size() == before && i + 1 < given.size())
            lines << QString();
    }
    return lines.join(cCRLF);
}

} // namespace

// ---------------------------------------------------------------- TNLTabStyle

TNLTabStyle::TNLTabStyle() : m_default(AllParameters()) {}

// Like the other setters of a single value, this stores the value and marks its parameter, the
// same one that Assign tests with IsSet when it layers styles.
void TNLTabStyle::SetAlign(TNLAlign v) { m_align = v; Mark(SP::spAlign); }

// Each side has four parameters in a row (colour, style, width, line type), so a side's parameter
// lies 4 * side after the one of the left side. Side 2 gives spBorderLeftColor + 8, which is
// spBorderRightColor. The side must be 0 to 3 in the order left, top, right, bottom; it is not
// checked.
void TNLTabStyle::SetSideColor(int side, TColor v)
{
    m_side[side].Color = v;
    Mark(TNLTabStyleParameter(int(SP::spBorderLeftColor) + 4 * side));
}
void TNLTabStyle::SetSideStyle(int side, TPenStyle v)
{
    m_side[side].Style = v;
    Mark(TNLTabStyleParameter(int(SP::spBorderLeftStyle) + 4 * side));
}
void TNLTabStyle::SetSideWidth(int side, double v)
{
    m_side[side].Width = v;
    Mark(TNLTabStyleParameter(int(SP::spBorderLeftWidth) + 4 * side));
}
void TNLTabStyle::SetSideLineTyp(int side, TNLTabLineTyp v)
{
    m_side[side].LineTyp = v;
    Mark(TNLTabStyleParameter(int(SP::spBorderLeftLineTyp) + 4 * side));
}
// The four margin parameters follow one another directly, so the step per side is 1 here and not 4
// as for the borders.
void TNLTabStyle::SetMargin(int side, double v)
{
    m_margin[side] = v;
    Mark(TNLTabStyleParameter(int(SP::spMarginLeft) + side));
}

void TNLTabStyle::SetBorderColor(TColor v) { for (Side& s : m_side) s.Color = v; }
void TNLTabStyle::SetBorderStyle(TPenStyle v) { for (Side& s : m_side) s.Style = v; }
void TNLTabStyle::SetBorderWidth(double v) { for (Side& s : m_side) s.Width = v; }
void TNLTabStyle::SetBorderLineTyp(TNLTabLineTyp v) { for (Side& s : m_side) s.LineTyp = v; }

void TNLTabStyle::SetColor(TColor v) { m_color = v; Mark(SP::spColor); }
void TNLTabStyle::SetFontColor(TColor v) { m_fontColor = v; Mark(SP::spFontColor); }
void TNLTabStyle::SetFontName(const QString& v) { m_fontName = v; Mark(SP::spFontName); }
void TNLTabStyle::SetFontHeight(double v) { m_fontHeight = v; Mark(SP::spFontHeight); }
void TNLTabStyle::SetFontStyle(TFontStyles v) { m_fontStyle = v; Mark(SP::spFontStyle); }
void TNLTabStyle::SetFormat(const QString& v) { m_format = v; Mark(SP::spFormat); }
void TNLTabStyle::SetWrapMode(TNLTabWrapMode v) { m_wrapMode = v; Mark(SP::spWrapMode); }

// Copies only the parameters that are set in AStyle and leaves the others as they are. Calling it
// for several styles in turn therefore layers them, and the last one that sets a parameter wins.
// The AssignStyle methods build a cell's temporary style this way.
void TNLTabStyle::Assign(const TNLTabStyle* AStyle)
{
    // Callers pass optional styles straight in, so null simply means a layer that changes nothing.
    if (!AStyle)
        return;
    auto set = [AStyle](SP p) { return AStyle->IsSet(p); };
    if (set(SP::spAlign))
        m_align = AStyle->m_align;
    for (int i = 0; i < 4; ++i) {
        if (set(TNLTabStyleParameter(int(SP::spBorderLeftColor) + 4 * i)))
            m_side[i].Color = AStyle->m_side[i].Color;
        if (set(TNLTabStyleParameter(int(SP::spBorderLeftStyle) + 4 * i)))
            m_side[i].Style = AStyle->m_side[i].Style;
        if (set(TNLTabStyleParameter(int(SP::spBorderLeftWidth) + 4 * i)))
            m_side[i].Width = AStyle->m_side[i].Width;
        if (set(TNLTabStyleParameter(int(SP::spBorderLeftLineTyp) + 4 * i)))
            m_side[i].LineTyp = AStyle->m_side[i].LineTyp;
        if (set(TNLTabStyleParameter(int(SP::spMarginLeft) + i)))
            m_margin[i] = AStyle->m_margin[i];
    }
    if (set(SP::spColor))
        m_color = AStyle->m_color;
    if (set(SP::spFontColor))
        m_fontColor = AStyle->m_fontColor;
    if (set(SP::spFontName))
        m_fontName = AStyle->m_fontName;
    if (set(SP::spFontHeight))
        m_fontHeight = AStyle->m_fontHeight;
    if (set(SP::spFontStyle))
        m_fontStyle = AStyle->m_fontStyle;
    if (set(SP::spFormat))
        m_format = AStyle->m_format;
    if (set(SP::spWrapMode))
        m_wrapMode = AStyle->m_wrapMode;
}

// The mask keeps the index within the four sides. The width is in world units, the same as the
// cell coordinates, so a border scales with the table.
TNLPenRec TNLTabStyle::GetPenRec(TNLPositionTyp APos) const
{
    const Side& s = m_side[int(APos) & 3];
    TNLPenRec rec;
    rec.Color = s.Color;
    rec.Style = s.Style;
    rec.Width = s.Width;
    rec.WidthUnit = TNLScaleUnit::suWorld;
    return rec;
}

TNLBrushRec TNLTabStyle::BrushRec() const
{
    TNLBrushRec rec;
    rec.Color = m_color;
    return rec;
}

// Used both for measuring the wrapped text and for drawing it, so the line breaks match the font
// on the page. The height is in world units, like the widths it is compared with.
TNLFontRec TNLTabStyle::FontRec() const
{
    TNLFontRec rec;
    rec.Color = m_fontColor;
    rec.FontName = m_fontName;
    rec.Height = m_fontHeight;
    rec.Style = m_fontStyle;
    rec.HeightUnit = TNLScaleUnit::suWorld;
    return rec;
}

// ---------------------------------------------------------------- TNLTabColumn

TNLTabColumn::TNLTabColumn(TNLCustomNode* AParent, int32_t AColIndex) : TNLNode(AParent), m_colIndex(AColIndex) {}

TNLTabColumn::~TNLTabColumn() { delete m_style; }

// Creates the column's own style on first use. Layout code asks StyleOrNil instead, so columns
// without special formatting carry no style object.
TNLTabStyle* TNLTabColumn::Style()
{
    if (!m_style)
        m_style = new TNLTabStyle;
    return m_style;
}

TNLGraphicTable* TNLTabColumn::Table() const { return FindParent<TNLGraphicTable>(); }
// Goes through HeaderRow and GetCell, both of which create what is absent. Asking a column for its
// header, even just to read the caption, thus gives the table a header row; Footer does the same
// with the footer row.
TNLTabHeader* TNLTabColumn::Header() { return Table()->GetHeaders(m_colIndex); }
TNLTabFooter* TNLTabColumn::Footer() { return Table()->GetFooters(m_colIndex); }

// Only text values count as a caption; a number or an object in the header cell gives an empty
// string.
QString TNLTabColumn::Caption()
{
    const TValue v = Header()->GetValue();
    switch (v.Kind()) {
    case TTypeKind::tkChar: case TTypeKind::tkWChar: case TTypeKind::tkString: case TTypeKind::tkLString:
    case TTypeKind::tkWString: case TTypeKind::tkUString:
        return v.AsString();
    default:
        return QString();
    }
}

void TNLTabColumn::SetCaption(const QString& v) { Header()->SetValue(TValue::FromString(v)); }

// ---------------------------------------------------------------- TNLCustomTabCell

TNLCustomTabCell::TNLCustomTabCell(TNLCustomNode* AParent, int32_t AColIndex)
    : TNLNode(AParent), m_colIndex(AColIndex), m_tempStyle(new TNLTabStyle)
{
}

TNLCustomTabCell::~TNLCustomTabCell()
{
    delete m_style;
    delete m_tempStyle;
}

// The cell's own formatting, created on first use and applied last, over the table, column and row
// layers. The temporary style is separate and holds the merged result.
TNLTabStyle* TNLCustomTabCell::Style()
{
    if (!m_style)
        m_style = new TNLTabStyle;
    return m_style;
}

TNLGraphicTable* TNLCustomTabCell::Table() const { return FindParent<TNLGraphicTable>(); }

// The displayed text of the value, formatted and wrapped. It reads the temporary style and width,
// so the row's CalcHeight must have set them first. An empty value gives an empty text.
QString TNLCustomTabCell::GetText() const
{
    const TNLTabStyle& S = *m_tempStyle;
    const TValue v = GetValue();
    const QString& fmt = S.Format();
    QString text;
    if (!v.IsEmpty()) {
        switch (v.Kind()) {
        case TTypeKind::tkInteger: {
            const int64_t n = v.AsOrdinal();
            text = QString::number(n);
            if (!fmt.isEmpty()) {
                // A format that does not suit the value raises an exception, which is swallowed
                // here; the plain number set above then stays as the text. Strings and floats
                // below fall back in the same way.
                try {
                    text = nlib::Format(fmt, {static_cast<long long>(n)});
                } catch (const std::exception&) {
                }
            }
            break;
        }
        case TTypeKind::tkChar: case TTypeKind::tkWChar: case TTypeKind::tkString: case TTypeKind::tkLString:
        case TTypeKind::tkWString: case TTypeKind::tkUString:
            text = v.AsString();
            if (!fmt.isEmpty()) {
                try {
                    text = nlib::Format(fmt, {text});
                } catch (const std::exception&) {
                }
            }
            break;
        case TTypeKind::tkFloat: {
            const double d = v.AsFloat();
            text = nlib::Format(u"%f", {d});
            if (!fmt.isEmpty()) {
                try {
                    text = nlib::Format(fmt, {d});
                } catch (const std::exception&) {
                }
            }
            break;
        }
        case TTypeKind::tkInt64:
            text = QString::number(v.AsOrdinal());
            break;
        // An object shows its class name as text, and a null object shows nothing. CreateGraphic
        // does not use this text when the object is a graphic element.
        case TTypeKind::tkClass:
            if (TObject* o = v.AsObject())
                text = o->ClassName();
            break;
        default:
            break;
        }
    }
    switch (S.WrapMode()) {
    case TNLTabWrapMode::wmNone:
        // Without wrapping the text must be one line, so line breaks are taken out with nothing
        // put in their place: "a" and "b" on two lines become "ab".
        text.remove(cCRLF);
        break;
    case TNLTabWrapMode::wmLineBreak:
        break;
    case TNLTabWrapMode::wmCharacter:
    case TNLTabWrapMode::wmWord: {
        // The room left for text. A width of 30 with borders of 0.5 and margins of 1 on both sides
        // leaves 27. The result may be zero or less in a narrow cell; wrapping then still puts one
        // character on each line.
        const double W = m_tempWidth - S.BorderLeftWidth() - S.BorderRightWidth() - S.MarginLeft() - S.MarginRight();
        text = TableWrapText(text, S.FontRec(), W, S.WrapMode() == TNLTabWrapMode::wmWord);
        break;
    }
    }
    return text;
}

// The height the cell asks for, at least one line even when the text is empty. Three lines at a
// font height of 4, with borders of 0.2 and margins of 1 above and below, give 12 + 0.4 + 2 =
// 14.4. The width and style must be set before, since they decide the number of lines.
double TNLCustomTabCell::CalcHeight() const
{
    const TNLTabStyle& S = *m_tempStyle;
    const int lines = std::max(LineCount(GetText()), 1);
    return lines * S.FontHeight() + S.BorderTopWidth() + S.BorderBottomWidth() + S.MarginTop() + S.MarginBottom();
}

// Draws the cell with its corner at AX, AY and moves AX on to the next cell. The background comes
// first, then the content, then the borders, so that neither fill nor content covers a border. The
// caller receives a new group and has to add it to a parent.
TNLGraphicGroup* TNLCustomTabCell::CreateGraphic(double& AX, double AY)
{
    const TNLTabStyle& S = *m_tempStyle;
    const double w = m_tempWidth;
    const double h = m_tempHeight;
    auto* group = new TNLGraphicGroup;
    group->SetData(this);
    group->AddBrush(S.BrushRec());
    // The cleared pen keeps the filled rectangle from getting an outline; the borders are drawn on
    // their own further down, each side with its own pen.
    TNLPenRec clear;
    clear.Style = TPenStyle::psClear;
    group->AddPen(clear);
    group->AddPolygon({AX, AY, AX + w, AY, AX + w, AY + h, AX, AY + h, AX, AY});
    group->AddFont(S.FontRec());

    // The margins count from the outer edge of the cell, not from the inner edge of the border.
    const TNLRect2d content(AX + S.MarginLeft(), AY + S.MarginTop(), AX + w - S.MarginRight(),
                            AY + h - S.MarginBottom());
    const TValue v = GetValue();
    // An object that is not a graphic element, or is null, ends up as null here and is handled as
    // text.
    auto* element = v.Kind() == TTypeKind::tkClass ? dynamic_cast<TNLGraphicElement*>(v.AsObject()) : nullptr;
    if (element) {
        // The group gets a clone, so the element itself stays with the cell's value and the table
        // can be drawn again.
        auto* copy = static_cast<TNLGraphicElement*>(TNLIO::Clone(element));
        const TNLRect2d outer = copy->OuterRect();
        // A picture takes its alignment from the cell's own style alone, and sits at the left top
        // without one. Text below uses the merged style instead.
        const TNLAlign align = m_style ? m_style->Align() : TNLAlign::aLeftTop;
        const TNLRect2d inner = content.InnerRect(outer.Ratio(), align);
        copy->Move(inner.Left, inner.Top);
        group->Add(copy);
    } else if (S.WrapMode() != TNLTabWrapMode::wmNone) {
        // GetText has already wrapped the lines, so they only need splitting. A line break at the
        // end leaves an empty last entry, which is removed; an empty text leaves no lines at all.
        QStringList lines = GetText().split(cCRLF);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        // Lines follow one another at the font height; each line's text box reaches a quarter
        // of it further down, so that a writer that clips text to its box (the PDF) keeps the
        // descenders (a font's glyphs reach about 1.12 of its height), which the cell's bottom
        // margin has room for below the last line.
        for (int i = 0; i < lines.size(); ++i) {
            const TNLRect2d band(content.Left, content.Top + i * S.FontHeight(), content.Right,
                                 content.Top + (i + 1.25) * S.FontHeight());
            group->AddText(band, lines[i], S.Align());
        }
    } else {
        group->AddText(content, GetText(), S.Align());
    }

    // A stroke spreads evenly to both sides of its path, so each border is moved inwards by half
    // its width to stay inside the cell. A left border of 0.4 at AX = 10 runs along 10.2 and
    // covers 10.0 to 10.4. A side with zero width is not drawn.
    const double bl = S.BorderLeftWidth(), bt = S.BorderTopWidth(), br = S.BorderRightWidth(),
                 bb = S.BorderBottomWidth();
    if (bl > 0) {
        group->AddPen(S.GetPenRec(TNLPositionTyp::ptLeft));
        group->AddPolyline({AX + bl / 2, AY, AX + bl / 2, AY + h});
    }
    if (bt > 0) {
        group->AddPen(S.GetPenRec(TNLPositionTyp::ptTop));
        group->AddPolyline({AX, AY + bt / 2, AX + w, AY + bt / 2});
    }
    if (br > 0) {
        group->AddPen(S.GetPenRec(TNLPositionTyp::ptRight));
        group->AddPolyline({AX + w - br / 2, AY, AX + w - br / 2, AY + h});
    }
    if (bb > 0) {
        group->AddPen(S.GetPenRec(TNLPositionTyp::ptBottom));
        group->AddPolyline({AX, AY + h - bb / 2, AX + w, AY + h - bb / 2});
    }
    AX += w;
    return group;
}

// ---------------------------------------------------------------- TNLCustomTabRow<T>

template<class T>
TNLCustomTabRow<T>::TNLCustomTabRow(TNLCustomNode* AParent) : TNLNode(AParent)
{
    // The table's row height becomes the minimum height when the row is created. A row may also be
    // constructed without a table above it, and then keeps the default of the field.
    if (auto* table = FindParentOrNil<TNLGraphicTable>())
        m_minHeight = table->RowHeight();
}

// The row owns its cells and its style. Slots that were never filled are null, which delete
// accepts.
template<class T>
TNLCustomTabRow<T>::~TNLCustomTabRow()
{
    for (T* c : m_cells)
        delete c;
    delete m_style;
}

template<class T>
TNLTabStyle* TNLCustomTabRow<T>::RowStyle()
{
    if (!m_style)
        m_style = new TNLTabStyle;
    return m_style;
}

template<class T> TNLGraphicTable* TNLCustomTabRow<T>::Table() const { return FindParent<TNLGraphicTable>(); }
template<class T> int32_t TNLCustomTabRow<T>::ColumnCount() const { return Table()->ColumnCount(); }

// TNLTabRow has its own version that also passes the row index. The explicit instantiation at the
// end compiles this one for TNLTabCell too, so every cell type must be constructible from a parent
// and a column index.
template<class T> T* TNLCustomTabRow<T>::CreateCell(int32_t AColIndex) { return new T(this, AColIndex); }

// Returns the cell, creating it if needed, and so never null. Asking an empty row for column 3
// makes four slots and fills only the last. An index beyond the table's columns is accepted, but
// such cells take no part in the layout. A negative index raises EListError.
template<class T>
T* TNLCustomTabRow<T>::GetCell(int32_t AColIndex)
{
    if (AColIndex < 0)
        RaiseIndex(AColIndex);
    if (AColIndex >= CellCount())
        m_cells.resize(size_t(AColIndex) + 1, nullptr);
    if (!m_cells[AColIndex])
        m_cells[AColIndex] = CreateCell(AColIndex);
    return m_cells[AColIndex];
}

// The lookup without side effects: null for an index out of range and for a slot not filled yet.
template<class T>
T* TNLCustomTabRow<T>::CellOrNil(int32_t AColIndex) const
{
    return AColIndex >= 0 && AColIndex < CellCount() ? m_cells[AColIndex] : nullptr;
}

// Besides returning the height, this prepares the cells: each one gets its merged style and its
// total width. The result is the largest height any cell asks for, but not less than the row's
// minimum.
template<class T>
double TNLCustomTabRow<T>::CalcHeight()
{
    TNLGraphicTable* table = Table();
    const int32_t n = std::min(table->ColumnCount(), CellCount());
    double result = m_minHeight;
    for (int32_t i = 0; i < n; ++i) {
        TNLTabColumn* column = table->ColumnOrNil(i);
        T* cell = m_cells[i];
        if (!column || !cell)
            continue;
        // Style and width have to be in place before the cell's CalcHeight, because the wrapping
        // depends on both.
        AssignStyle(cell);
        double width = column->Width();
        // A merged cell takes the widths of the columns it covers, and i moves along so that
        // covered cells are not measured. Merge 3 over columns of 20, 30 and 40 gives 90, and the
        // outer loop goes on with column 3. The span ends at the last column, and a column slot
        // that is null adds no width.
        for (int32_t k = 1; k < cell->Merge() && i + 1 < table->ColumnCount(); ++k) {
            ++i;
            if (TNLTabColumn* next = table->ColumnOrNil(i))
                width += next->Width();
        }
        cell->SetTempWidth(width);
        // Without automatic height the row stays at its minimum, whatever the cells hold; their
        // styles and widths are still set for drawing.
        if (m_autoHeight)
            result = std::max(result, cell->CalcHeight());
    }
    return result;
}

// Must run before CreateGraphic, and again after values, styles or widths have changed. The height
// is known only when all cells have been measured, so it is handed out in a second pass; every
// cell then fills the full row.
template<class T>
void TNLCustomTabRow<T>::Prepare()
{
    m_tempHeight = CalcHeight();
    const int32_t n = std::min(ColumnCount(), CellCount());
    for (int32_t i = 0; i < n; ++i)
        if (m_cells[i])
            m_cells[i]->SetTempHeight(m_tempHeight);
}

// Draws the prepared cells from left to right, each one advancing x by its width, and moves AY
// below the row by the height Prepare has found.
template<class T>
TNLGraphicGroup* TNLCustomTabRow<T>::CreateGraphic(double AX, double& AY)
{
    TNLGraphicTable* table = Table();
    auto* group = new TNLGraphicGroup;
    group->SetData(this);
    double x = AX;
    const int32_t n = std::min(table->ColumnCount(), CellCount());
    for (int32_t i = 0; i < n; ++i) {
        if (!table->ColumnOrNil(i))
            continue;
        if (T* cell = m_cells[i]) {
            group->Add(cell->CreateGraphic(x, AY));
            // Skips the columns a merged cell covers: Merge 3 adds 2 here and the loop adds the
            // third. A Merge of 0 counts like 1.
            i += std::max(cell->Merge() - 1, 0);
        }
    }
    AY += m_tempHeight;
    return group;
}

namespace {

// Raises a border width to the minimum and leaves a wider one alone. The getter and setter come as
// member pointers, so that one function serves all four sides.
void Widen(double (TNLTabStyle::*get)() const, void (TNLTabStyle::*set)(double), TNLTabStyle* s, double minimum)
{
    if ((s->*get)() < minimum)
        (s->*set)(minimum);
}

void WidenLeft(TNLTabStyle* s, double m) { Widen(&TNLTabStyle::BorderLeftWidth, &TNLTabStyle::SetBorderLeftWidth, s, m); }
void WidenTop(TNLTabStyle* s, double m) { Widen(&TNLTabStyle::BorderTopWidth, &TNLTabStyle::SetBorderTopWidth, s, m); }
void WidenRight(TNLTabStyle* s, double m) { Widen(&TNLTabStyle::BorderRightWidth, &TNLTabStyle::SetBorderRightWidth, s, m); }
void WidenBottom(TNLTabStyle* s, double m) { Widen(&TNLTabStyle::BorderBottomWidth, &TNLTabStyle::SetBorderBottomWidth, s, m); }

// True when the cell, with the columns it spans, ends at the table's right edge: column 1 with
// Merge 2 in a table of three columns.
bool IsLastCell(const TNLCustomTabCell* c, const TNLGraphicTable* t) { return c->ColIndex() + c->Merge() == t->ColumnCount(); }

// Null when the column was never created or has no style of its own; Assign ignores that.
const TNLTabStyle* ColumnStyle(TNLGraphicTable* t, int32_t col)
{
    TNLTabColumn* c = t->ColumnOrNil(col);
    return c ? c->StyleOrNil() : nullptr;
}

} // namespace

// The layers are table, row and cell, with the later ones winning; content and column styles do
// not apply to headers. The outer borders come after that as minimum widths, so no layer can make
// them thinner. A style width of 0.1 with outer widths of 0.3 for the header and 0.5 for the table
// gives 0.5 at the top.
void TNLTabHeaderRow::AssignStyle(TNLTabHeader* ACell)
{
    TNLGraphicTable* t = Table();
    TNLTabStyle* s = ACell->TempStyle();
    s->Assign(t->TableStyle());
    s->Assign(RowStyleOrNil());
    s->Assign(ACell->StyleOrNil());
    const double h = t->HeaderOuterBorderWidth(), o = t->TableOuterBorderWidth();
    WidenTop(s, h);
    WidenTop(s, o);
    if (ACell->ColIndex() == 0) {
        WidenLeft(s, h);
        WidenLeft(s, o);
    }
    if (IsLastCell(ACell, t)) {
        WidenRight(s, h);
        WidenRight(s, o);
    }
    // The lower edge separates the header from the rows and is not an edge of the table, so only
    // the header's own outer width counts here.
    WidenBottom(s, h);
}

// Layered like a header cell. The footer closes the table, so its cells get the table's outer
// border at the bottom, and the first and last cell also at the left and right.
void TNLTabFooterRow::AssignStyle(TNLTabFooter* ACell)
{
    TNLGraphicTable* t = Table();
    TNLTabStyle* s = ACell->TempStyle();
    s->Assign(t->TableStyle());
    s->Assign(RowStyleOrNil());
    s->Assign(ACell->StyleOrNil());
    const double o = t->TableOuterBorderWidth();
    if (ACell->ColIndex() == 0)
        WidenLeft(s, o);
    if (IsLastCell(ACell, t))
        WidenRight(s, o);
    WidenBottom(s, o);
}

TNLTabCell* TNLTabRow::CreateCell(int32_t AColIndex) { return new TNLTabCell(this, AColIndex, m_rowIndex); }

// The layers run from general to special: table, content, column, cell. The temporary style is
// reused at every layout, so the table style has to come first to replace what the last one left
// behind.
void TNLTabRow::AssignStyle(TNLTabCell* ACell)
{
    TNLGraphicTable* t = Table();
    TNLTabStyle* s = ACell->TempStyle();
    s->Assign(t->TableStyle());
    s->Assign(t->ContentStyle());
    s->Assign(ColumnStyle(t, ACell->ColIndex()));
    s->Assign(ACell->StyleOrNil());
    const double o = t->TableOuterBorderWidth();
    if (ACell->ColIndex() == 0)
        WidenLeft(s, o);
    if (IsLastCell(ACell, t))
        WidenRight(s, o);
    // The last row carries the bottom border of the table only if there is no footer row to carry
    // it.
    if (m_rowIndex == t->RowCount() - 1 && !t->FooterRowOrNil())
        WidenBottom(s, o);
}

// Layered like a content cell, with the subtotal row's own style between column and cell, so the
// row can stand out and single cells can still differ.
void TNLTabSubtotalRow::AssignStyle(TNLTabSubtotalCell* ACell)
{
    TNLGraphicTable* t = Table();
    TNLTabStyle* s = ACell->TempStyle();
    s->Assign(t->TableStyle());
    s->Assign(t->ContentStyle());
    s->Assign(ColumnStyle(t, ACell->ColIndex()));
    s->Assign(RowStyleOrNil());
    s->Assign(ACell->StyleOrNil());
    const double o = t->TableOuterBorderWidth();
    if (ACell->ColIndex() == 0)
        WidenLeft(s, o);
    if (IsLastCell(ACell, t))
        WidenRight(s, o);
}

// Sets the sums back to zero. Cells in any other mode, such as one holding a caption, keep their
// value.
void TNLTabSubtotalRow::Init()
{
    for (int32_t i = 0; i < CellCount(); ++i)
        if (TNLTabSubtotalCell* c = CellOrNil(i); c && c->CalcMode() == TNLTabCalcMode::cmSubtotal)
            c->SetValue(TValueUtils::ToValue<int32_t>(0));
}

// Adds the row's numbers to the sums of the same columns. Empty cells, texts and objects are
// passed over. The table calls it once for each row it has placed.
void TNLTabSubtotalRow::Calc(TNLTabRow* ARow)
{
    const int32_t n = std::min(CellCount(), ARow->CellCount());
    for (int32_t i = 0; i < n; ++i) {
        TNLTabSubtotalCell* sum = CellOrNil(i);
        TNLTabCell* cell = ARow->CellOrNil(i);
        if (!sum || !cell || sum->CalcMode() != TNLTabCalcMode::cmSubtotal)
            continue;
        const TValue v = cell->GetValue();
        const TTypeKind k = v.IsEmpty() ? TTypeKind::tkUnknown : v.Kind();
        if (k != TTypeKind::tkInteger && k != TTypeKind::tkFloat && k != TTypeKind::tkInt64)
            continue;
        const double add = k == TTypeKind::tkFloat ? v.AsFloat() : double(v.AsOrdinal());
        const TValue cur = sum->GetValue();
        // A current value that is empty or not a number counts as 0, so the sum starts afresh from
        // there.
        double current = 0.0;
        if (!cur.IsEmpty()) {
            const TTypeKind ck = cur.Kind();
            if (ck == TTypeKind::tkFloat)
                current = cur.AsFloat();
            else if (ck == TTypeKind::tkInteger || ck == TTypeKind::tkInt64)
                current = double(cur.AsOrdinal());
        }
        // The sum is stored as a floating point value even for whole numbers: after Init, adding 5
        // and 2.5 gives 7.5. Its cell is therefore formatted as a float as soon as one number was
        // added.
        sum->SetValue(TValueUtils::ToValue<double>(current + add));
    }
}

// ---------------------------------------------------------------- TNLGraphicTable

TNLGraphicTable::TNLGraphicTable(TNLCustomNode* AParent)
    : TNLNode(AParent), m_tableStyle(new TNLTabStyle), m_contentStyle(new TNLTabStyle)
{
    // No parameter of the table style counts as default, so Assign takes all of its values and it
    // forms the complete base layer for every cell.
    m_tableStyle->SetDefault(TNLTabStyleParameters());
}

TNLGraphicTable::~TNLGraphicTable()
{
    for (TNLTabColumn* c : m_columns)
        delete c;
    for (TNLTabRow* r : m_rows)
        delete r;
    delete m_headerRow;
    delete m_topSubtotalRow;
    delete m_bottomSubtotalRow;
    delete m_footerRow;
    delete m_tableStyle;
    delete m_contentStyle;
}

TNLTabColumn* TNLGraphicTable::AddColumn(double AWidth, const QString& ACaption)
{
    TNLTabColumn* column = GetColumns(ColumnCount());
    column->SetWidth(AWidth);
    // Setting a caption creates the header row, so a table whose columns are added without
    // captions gets no header.
    if (!ACaption.isEmpty())
        column->SetCaption(ACaption);
    return column;
}

// The count is the index one past the end, so GetRows appends a row there.
TNLTabRow* TNLGraphicTable::AddRow() { return GetRows(RowCount()); }

// AIndex may equal the row count, which appends. The rows behind the gap are renumbered, because a
// row compares its index with the row count to tell whether it is the last one.
TNLTabRow* TNLGraphicTable::InsertRow(int32_t AIndex)
{
    if (AIndex < 0 || AIndex > RowCount())
        RaiseIndex(AIndex);
    m_rows.insert(m_rows.begin() + AIndex, nullptr);
    for (int32_t i = AIndex + 1; i < RowCount(); ++i)
        if (m_rows[i])
            m_rows[i]->SetRowIndex(i);
    m_rows[AIndex] = new TNLTabRow(this, AIndex);
    return m_rows[AIndex];
}

// Creates the column on demand and fills any gap before it with null slots, so code that walks the
// columns must allow for null.
TNLTabColumn* TNLGraphicTable::GetColumns(int32_t AColIndex)
{
    if (AColIndex < 0)
        RaiseIndex(AColIndex);
    if (AColIndex >= ColumnCount())
        m_columns.resize(size_t(AColIndex) + 1, nullptr);
    if (!m_columns[AColIndex])
        m_columns[AColIndex] = new TNLTabColumn(this, AColIndex);
    return m_columns[AColIndex];
}

// As with columns, asking for a row far down enlarges the table: row 5 of an empty table makes the
// row count 6, with the first five slots null.
TNLTabRow* TNLGraphicTable::GetRows(int32_t ARowIndex)
{
    if (ARowIndex < 0)
        RaiseIndex(ARowIndex);
    if (ARowIndex >= RowCount())
        m_rows.resize(size_t(ARowIndex) + 1, nullptr);
    if (!m_rows[ARowIndex])
        m_rows[ARowIndex] = new TNLTabRow(this, ARowIndex);
    return m_rows[ARowIndex];
}

TNLTabColumn* TNLGraphicTable::ColumnOrNil(int32_t AColIndex) const
{
    return AColIndex >= 0 && AColIndex < ColumnCount() ? m_columns[AColIndex] : nullptr;
}

TNLTabRow* TNLGraphicTable::RowOrNil(int32_t ARowIndex) const
{
    return ARowIndex >= 0 && ARowIndex < RowCount() ? m_rows[ARowIndex] : nullptr;
}

// Creates the row and the cell if they do not exist, so even reading a value through GetValues can
// enlarge the table. RowOrNil and CellOrNil look without changing anything.
TNLTabCell* TNLGraphicTable::GetCells(int32_t AColIndex, int32_t ARowIndex) { return GetRows(ARowIndex)->GetCell(AColIndex); }
TValue TNLGraphicTable::GetValues(int32_t AColIndex, int32_t ARowIndex) { return GetCells(AColIndex, ARowIndex)->GetValue(); }
void TNLGraphicTable::SetValues(int32_t AColIndex, int32_t ARowIndex, const TValue& AValue)
{
    GetCells(AColIndex, ARowIndex)->SetValue(AValue);
}
TNLTabHeader* TNLGraphicTable::GetHeaders(int32_t AColIndex) { return HeaderRow()->GetCell(AColIndex); }
TNLTabFooter* TNLGraphicTable::GetFooters(int32_t AColIndex) { return FooterRow()->GetCell(AColIndex); }

TNLTabHeaderRow* TNLGraphicTable::HeaderRow()
{
    if (!m_headerRow)
        m_headerRow = new TNLTabHeaderRow(this);
    return m_headerRow;
}

// Once it exists, the footer row takes over the table's bottom border from the last content row,
// and its height is kept free when that row is placed. Use FooterRowOrNil to ask whether there is
// one.
TNLTabFooterRow* TNLGraphicTable::FooterRow()
{
    if (!m_footerRow)
        m_footerRow = new TNLTabFooterRow(this);
    return m_footerRow;
}

TNLTabSubtotalRow* TNLGraphicTable::TopSubtotalRow()
{
    if (!m_topSubtotalRow)
        m_topSubtotalRow = new TNLTabSubtotalRow(this);
    return m_topSubtotalRow;
}

TNLTabSubtotalRow* TNLGraphicTable::BottomSubtotalRow()
{
    if (!m_bottomSubtotalRow)
        m_bottomSubtotalRow = new TNLTabSubtotalRow(this);
    return m_bottomSubtotalRow;
}

// The height of the table in one piece. Subtotal rows are left out, since they appear only where
// the table is broken across pages.
double TNLGraphicTable::CalcHeight()
{
    double result = 0.0;
    if (m_headerRow)
        result += m_headerRow->CalcHeight();
    if (m_footerRow)
        result += m_footerRow->CalcHeight();
    for (int32_t i = 0; i < RowCount(); ++i)
        result += GetRows(i)->CalcHeight();
    return result;
}

// Draws the rows from ARowIndex on that fit into AMaxHeight, then leaves ARowIndex at the first
// row not drawn and AY at the lower edge. The caller repeats this on new pages until ARowIndex
// reaches the row count. With a height of 45 and a header and rows of 10 each, three rows are
// placed and ARowIndex goes from 0 to 3. There must be room for at least one row, or the index
// does not advance.
TNLGraphicGroup* TNLGraphicTable::CreateGraphic(double AX, double& AY, double AMaxHeight, int32_t& ARowIndex)
{
    auto* result = new TNLGraphicGroup;
    result->SetData(this);
    // The sums start at zero only with the first row; later pieces carry them on, so the pieces
    // have to be drawn in order.
    if (ARowIndex == 0) {
        if (m_bottomSubtotalRow)
            m_bottomSubtotalRow->Init();
        if (m_topSubtotalRow)
            m_topSubtotalRow->Init();
    }
    double y = AY;
    const double limit = AY + AMaxHeight;
    if (m_headerRow && m_headerRow->GetVisible()) {
        m_headerRow->Prepare();
        result->Add(m_headerRow->CreateGraphic(AX, y));
    }
    // The amount carried over, shown on continuation pages only. It is drawn before any row of
    // this piece is added, so it holds the sum of the rows on the pages before.
    if (ARowIndex > 0 && m_topSubtotalRow) {
        m_topSubtotalRow->Prepare();
        result->Add(m_topSubtotalRow->CreateGraphic(AX, y));
    }
    // Space kept free below the rows for the subtotal line, in case the table breaks on this page.
    double reserve = 0.0;
    if (m_bottomSubtotalRow) {
        m_bottomSubtotalRow->Prepare();
        reserve = m_bottomSubtotalRow->TempHeight();
    }
    while (ARowIndex < RowCount()) {
        if (TNLTabRow* row = m_rows[ARowIndex]) {
            row->Prepare();
            // After the last row no subtotal follows, so the space for the footer is reserved
            // instead. At y = 85 with a limit of 100, a row of 10 does not fit above a subtotal of
            // 8, but does fit as the last row without a footer.
            if (ARowIndex == RowCount() - 1) {
                reserve = 0.0;
                if (m_footerRow) {
                    m_footerRow->Prepare();
                    reserve = m_footerRow->TempHeight();
                }
            }
            // The check comes before the row is drawn or summed, so a row that moves to the next
            // page is not counted in this page's subtotal.
            if (y + row->TempHeight() + reserve > limit)
                break;
            result->Add(row->CreateGraphic(AX, y));
            if (m_bottomSubtotalRow)
                m_bottomSubtotalRow->Calc(row);
            if (m_topSubtotalRow)
                m_topSubtotalRow->Calc(row);
        }
        ++ARowIndex;
    }
    // Rows remain, so the page ends with the sum so far. The row is prepared again because its
    // values have changed since its height was reserved.
    if (ARowIndex < RowCount() && m_bottomSubtotalRow) {
        m_bottomSubtotalRow->Prepare();
        result->Add(m_bottomSubtotalRow->CreateGraphic(AX, y));
    }
    // The footer appears once, below the last row, and also in a table that has no rows.
    if (m_footerRow && m_footerRow->GetVisible() && ARowIndex == RowCount()) {
        m_footerRow->Prepare();
        result->Add(m_footerRow->CreateGraphic(AX, y));
    }
    AY = y;
    return result;
}

// ---------------------------------------------------------------- registration of the types

NL_REGISTER_ENUM(TNLTabLineTyp, "NLib5.Graphic.Table") { e.Names({u"ltSingle", u"ltDouble"}); }
NL_REGISTER_ENUM(TNLTabWrapMode, "NLib5.Graphic.Table")
{
    e.Names({u"wmNone", u"wmLineBreak", u"wmCharacter", u"wmWord"});
}
NL_REGISTER_ENUM(TNLTabCalcMode, "NLib5.Graphic.Table") { e.Names({u"cmNone", u"cmSubtotal"}); }
// The order matters: four border parameters for each side and the margins next to one another, as
// the arithmetic in the side and margin setters expects. AllParameters relies on the count of 28.
NL_REGISTER_ENUM(TNLTabStyleParameter, "NLib5.Graphic.Table")
{
    e.Names({u"spAlign", u"spBorderLeftColor", u"spBorderLeftStyle", u"spBorderLeftWidth", u"spBorderLeftLineTyp",
             u"spBorderTopColor", u"spBorderTopStyle", u"spBorderTopWidth", u"spBorderTopLineTyp",
             u"spBorderRightColor", u"spBorderRightStyle", u"spBorderRightWidth", u"spBorderRightLineTyp",
             u"spBorderBottomColor", u"spBorderBottomStyle", u"spBorderBottomWidth", u"spBorderBottomLineTyp",
             u"spColor", u"spFontColor", u"spFontName", u"spFontHeight", u"spFontStyle", u"spFormat",
             u"spMarginLeft", u"spMarginTop", u"spMarginRight", u"spMarginBottom", u"spWrapMode"});
}

NL_REGISTER_SET(TNLTabStyleParameters, "NLib5.Graphic.Table", TNLTabStyleParameter) {}

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

NL_REGISTER_CLASS(TNLTabColumn, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLCustomTabCell, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLTabHeader, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLTabFooter, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLTabCell, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLTabSubtotalCell, "NLib5.Graphic.Table") {}
NL_REGISTER_TEMPLATE_CLASS(TNLCustomTabRow, "NLib5.Graphic.Table") {}
// The row template's members are defined in this source file, so other files can only link to the
// instantiations listed here. A row with a new cell type needs its own line.
template class nlib::TNLCustomTabRow<nlib::TNLTabHeader>;
template class nlib::TNLCustomTabRow<nlib::TNLTabFooter>;
template class nlib::TNLCustomTabRow<nlib::TNLTabCell>;
template class nlib::TNLCustomTabRow<nlib::TNLTabSubtotalCell>;
NL_REGISTER_CLASS(TNLTabHeaderRow, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLTabFooterRow, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLTabRow, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLTabSubtotalRow, "NLib5.Graphic.Table") {}
NL_REGISTER_CLASS(TNLGraphicTable, "NLib5.Graphic.Table") {}
