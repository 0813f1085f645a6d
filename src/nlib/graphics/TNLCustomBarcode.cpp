/*
 * Turns a text into the bars of a linear barcode and paints them as filled rectangles. Build asks
 * GetLines for a row of narrow and wide elements, which GetLines joins from the patterns that
 * GetCharLines of the symbology finds in its table. Even positions in that row are bars and odd
 * ones gaps; Build stores four corner points for each bar. DoPaint works from these points alone,
 * so text, module and ratio take effect only when Build runs.
 */
#include "nlib/graphics/TNLCustomBarcode.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ScopeExit.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

/// A pattern of '0' (narrow) and '1' (wide) as elements.
TNLBCLines Lines(const char* pattern)
{
    TNLBCLines lines;
    for (const char* p = pattern; *p; ++p)
        lines.push_back(*p == '1' ? TNLBCLineTyp::W : TNLBCLineTyp::S);
    return lines;
}

struct TPattern {
    char16_t Char;
    const char* Lines;
};

// Code 39: bar, space, bar, ... (nine elements, three of them wide).
constexpr TPattern cCode39[] = {
    {u'0', "000110100"}, {u'1', "100100001"}, {u'2', "001100001"}, {u'3', "101100000"}, {u'4', "000110001"},
    {u'5', "100110000"}, {u'6', "001110000"}, {u'7', "000100101"}, {u'8', "100100100"}, {u'9', "001100100"},
    {u'A', "100001001"}, {u'B', "001001001"}, {u'C', "101001000"}, {u'D', "000011001"}, {u'E', "100011000"},
    {u'F', "001011000"}, {u'G', "000001101"}, {u'H', "100001100"}, {u'I', "001001100"}, {u'J', "000011100"},
    {u'K', "100000011"}, {u'L', "001000011"}, {u'M', "101000010"}, {u'N', "000010011"}, {u'O', "100010010"},
    {u'P', "001010010"}, {u'Q', "000000111"}, {u'R', "100000110"}, {u'S', "001000110"}, {u'T', "000010110"},
    {u'U', "110000001"}, {u'V', "011000001"}, {u'W', "111000000"}, {u'X', "010010001"}, {u'Y', "110010000"},
    {u'Z', "011010000"}, {u'-', "010000101"}, {u'.', "110000100"}, {u' ', "011000100"}, {u'$', "010101000"},
    {u'/', "010100010"}, {u'+', "010001010"}, {u'%', "000101010"}, {u'*', "010010100"},
};

// Codabar: bar, space, bar, ... (seven elements).
constexpr TPattern cCodabar[] = {
    {u'0', "0000011"}, {u'1', "0000110"}, {u'2', "0001001"}, {u'3', "1100000"}, {u'4', "0010010"},
    {u'5', "1000010"}, {u'6', "0100001"}, {u'7', "0100100"}, {u'8', "0110000"}, {u'9', "1001000"},
    {u'-', "0001100"}, {u'$', "0011000"}, {u':', "1000101"}, {u'/', "1010001"}, {u'.', "1010100"},
    {u'+', "0010101"}, {u'A', "0011010"}, {u'B', "0101001"}, {u'C', "0001011"}, {u'D', "0001110"},
    {u'T', "0011010"}, {u'N', "0101001"}, {u'*', "0001011"}, {u'E', "0001110"},
};

// Searches the table from the front and takes the first match. The comparison is exact, so a small
// letter is not found where the table has only the capital, and the exception then ends the
// construction of the barcode.
template<size_t N> TNLBCLines Find(const TPattern (&table)[N], QChar c, const QString& error)
{
    for (const TPattern& p : table)
        if (p.Char == c.unicode())
            return Lines(p.Lines);
    throw Exception(error);
}

} // namespace

// ---------------------------------------------------------------- TNLCustomBarcode

TNLCustomBarcode::TNLCustomBarcode(double AX, double AY, double AH, double AModul, double ARatio, const QString& AText)
{
    Build(AX, AY, AH, AModul, ARatio, AText);
}

TNLBCLines TNLCustomBarcode::GetCharLines(QChar AChar) { return {}; }

// Puts a narrow gap after each character, the last one included. Patterns have an odd number of
// elements (9 or 7), so with the gap each character takes 10 or 8 and the next one starts at an
// even position, as a bar. A pattern of even length would swap bars and gaps from there on. The
// text is encoded as it stands; nothing is added in front or behind.
TNLBCLines TNLCustomBarcode::GetLines(const QString& AText)
{
    TNLBCLines lines;
    for (QChar c : AText) {
        const TNLBCLines l = GetCharLines(c);
        lines.insert(lines.end(), l.begin(), l.end());
        lines.push_back(TNLBCLineTyp::S);
    }
    return lines;
}

void TNLCustomBarcode::Build(double AX, double AY, double AH, double AModul, double ARatio, const QString& AText)
{
    const TNLBCLines lines = GetLines(AText);
    // With AModul 1 and ARatio 2.5 the pattern 000110100 has six narrow and three wide elements: 6
    // + 7.5 = 13.5, and 14.5 with the gap that follows.
    const auto width = [&](size_t i) { return lines[i] == TNLBCLineTyp::W ? AModul * ARatio : AModul; };
    std::vector<TNLPoint2d> points;
    // Half of the elements are bars with four points each: 10 elements give 5 bars and 20 points.
    points.reserve(lines.size() * 2);
    double x = AX;
    // Steps over bar and gap together: only the bar yields points, the gap just moves x on. An
    // empty text gives an empty point list.
    for (size_t i = 0; i < lines.size(); i += 2) {
        const double w = width(i);
        points.insert(points.end(), {TNLPoint2d(x, AY), TNLPoint2d(x + w, AY), TNLPoint2d(x + w, AY + AH),
                                     TNLPoint2d(x, AY + AH)});
        x += w;
        // Guards against a row that ends with a bar and has no gap after it.
        if (i + 1 < lines.size())
            x += width(i + 1);
    }
    SetPoints(points);
}

void TNLCustomBarcode::DoPaint(TNLPainter* APainter)
{
    TNLPenRec pen;
    pen.Init();
    // No outline: a pen would widen the bars and narrow the gaps, and the widths carry the code.
    pen.Style = TPenStyle::psClear;
    pen.Color = TColor(0);
    pen.Width = 0;
    TNLBrushRec brush = APainter->BrushRec();
    // Bars are areas, yet they appear in the current pen colour, like lines. Only the brush's
    // colour is replaced; its style stays the current one.
    brush.Color = APainter->PenRec().Color;
    APainter->PushPen(pen);
    APainter->PushBrush(brush);
    ScopeExit pop([APainter] {
        APainter->PopPen();
        APainter->PopBrush();
    });
    const std::vector<TNLPoint2d> points = Points();
    // Takes the points in the groups of four that Build stored; an incomplete group at the end is
    // left out.
    for (size_t i = 0; i + 4 <= points.size(); i += 4)
        APainter->PaintPolygon({points[i], points[i + 1], points[i + 2], points[i + 3]});
    pop.Run();
}

// ---------------------------------------------------------------- symbologies

TNLCode39::TNLCode39(double AX, double AY, double AH, double AModul, const QString& AText)
{
    // Build is called from this constructor because the base class's constructor would still reach
    // the base GetCharLines, which has no patterns. Wide elements are fixed at 2.5 modules.
    Build(AX, AY, AH, AModul, 2.5, AText);
}

TNLBCLines TNLCode39::GetCharLines(QChar AChar) { return Find(cCode39, AChar, u"non-displayable character. (Code39)"_s); }

TNLCodabar::TNLCodabar(double AX, double AY, double AH, double AModul, const QString& AText)
{
    Build(AX, AY, AH, AModul, 2.5, AText);
}

// The table lists T, N, * and E with the same patterns as A, B, C and D, so either spelling gives
// the same bars.
TNLBCLines TNLCodabar::GetCharLines(QChar AChar) { return Find(cCodabar, AChar, u"non-displayable character. (Codabar)"_s); }

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

NL_REGISTER_CLASS(TNLCustomBarcode, "NLib5.Graphic") {}
NL_REGISTER_CLASS(TNLCode39, "NLib5.Graphic") {}
NL_REGISTER_CLASS(TNLCodabar, "NLib5.Graphic") {}
