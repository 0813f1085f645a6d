/*
 * Implements the value records for pens, line patterns, brushes, fonts, measures and arrows,
 * together with the text measuring behind font widths and the registration of the records and
 * their enumerations. A font record asks the measurer in the process-wide slot for a width at an
 * em height of 100 and scales the answer to its own height. The measurer made here keeps one font
 * between calls, so its answers come fastest when texts of one face follow each other. The
 * registration lists repeat the order of the declarations and have to change with them.
 */
#include "nlib/graphics/StyleRecords.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>

#include <optional>

namespace nlib {

// The braces fill the struct in its declared order, where Layer stands first although it is the
// last parameter. Moving a field in the struct means moving it here too; the same holds for the
// other Create functions.
TNLPenRec TNLPenRec::Create(TColor AColor, TPenMode AMode, TPenStyle AStyle, double AWidth, TNLScaleUnit AWidthUnit,
                            const QString& ALayer)
{
    return {ALayer, AColor, AMode, AStyle, AWidth, AWidthUnit};
}

void TNLPenRec::Init()
{
    // The layer is copied out first because assigning a fresh record overwrites it with an empty
    // one.
    const QString layer = Layer;
    *this = TNLPenRec();
    Layer = layer;
}

TNLLinePatternRec TNLLinePatternRec::Create(const std::vector<uint8_t>& APattern, double ALength,
                                            TNLScaleUnit ALengthUnit, const QString& ALayer)
{
    return {ALayer, APattern, ALength, ALengthUnit};
}

void TNLLinePatternRec::Init()
{
    const QString layer = Layer;
    *this = TNLLinePatternRec();
    Layer = layer;
}

TNLBrushRec TNLBrushRec::Create(TColor AColor, TBrushStyle AStyle, const QString& ALayer)
{
    return {ALayer, AColor, AStyle};
}

void TNLBrushRec::Init()
{
    const QString layer = Layer;
    *this = TNLBrushRec();
    Layer = layer;
}

TNLFontRec TNLFontRec::Create(TColor AColor, const QString& AFontName, TFontStyles AStyle, double AHeight,
                              TNLScaleUnit AHeightUnit, const QString& ALayer)
{
    return {ALayer, AColor, AFontName, AHeight, AHeightUnit, AStyle};
}

void TNLFontRec::Init()
{
    const QString layer = Layer;
    *this = TNLFontRec();
    Layer = layer;
}

double TNLFontRec::TextWidth(const QString& AText) const
{
    // Looked up on every call rather than kept, since the slot's content can be exchanged or
    // cleared between two calls.
    TNLTextMeasurer* measurer = TNLTextMeasurer::Instance();
    // With a measured width of 411 and a Height of 5 the result below is 411 * 5 / 100 = 20.55, in
    // the unit of Height.
    if (!measurer || AText.isEmpty())
        return 0;
    // Scaled before dividing: a whole measure times a whole height divides to the nearest double
    // of the true width (411 / 100 * 100 is 411.00000000000006).
    return measurer->Width100(FontName, Style, AText) * Height / 100.0;
}

TNLMeasureRec TNLMeasureRec::Create(double ADistance1, double ADistanceN, double AOverhang, double AArrowLength,
                                    double AArrowWidth, TNLScaleUnit AScaleUnit, const QString& ATextFormat,
                                    const QString& ALayer)
{
    return {ALayer, ADistance1, ADistanceN, AOverhang, AArrowLength, AArrowWidth, AScaleUnit, ATextFormat};
}

void TNLMeasureRec::Init()
{
    const QString layer = Layer;
    *this = TNLMeasureRec();
    Layer = layer;
}

TNLArrowRec TNLArrowRec::Create(double AArrowLength, double AArrowWidth, TNLScaleUnit AScaleUnit, const QString& ALayer)
{
    return {ALayer, AArrowLength, AArrowWidth, AScaleUnit};
}

void TNLArrowRec::Init()
{
    const QString layer = Layer;
    *this = TNLArrowRec();
    Layer = layer;
}

// -- text measuring

namespace {

// Remembers the face of the last call in both forms, as metrics for the text layout and as a raw
// font for the glyph advances. Calling Width100 changes these members, so one object must not
// serve two threads.
class TFontMetricsMeasurer final : public TNLTextMeasurer {
public:
    double Width100(const QString& fontName, TFontStyles style, const QString& text) override
    {
        // The test for missing metrics matters on the first call: an empty font name with no
        // styles equals the initial members and would otherwise reach Advance with nothing set up.
        if (!m_metrics || fontName != m_fontName || style != m_style) {
            QFont font(fontName);
            // At 100 pixels per em one pixel is a hundredth of the em height, which is why
            // TextWidth divides by 100.
            font.setPixelSize(100);
            font.setBold(style.Contains(TFontStyle::fsBold));
            font.setItalic(style.Contains(TFontStyle::fsItalic));
            font.setUnderline(style.Contains(TFontStyle::fsUnderline));
            font.setStrikeOut(style.Contains(TFontStyle::fsStrikeOut));
            // Emplaced in an optional because QFontMetricsF has no default constructor.
            m_metrics.emplace(font);
            m_raw = QRawFont::fromFont(font);
            m_fontName = fontName;
            m_style = style;
        }
        // The measuring canvas answers whole canvas units.
        return double(Round(Advance(text)));
    }

private:
    /// The kerned advances of the font's own glyphs come to the width the text layout gives,
    /// at a fraction of its cost (tables measure every prefix of every cell). A character the
    /// font lacks is left to the text layout, which takes it from a fallback font.
    double Advance(const QString& text) const
    {
        // A font without a usable raw form goes straight to the text layout below.
        if (m_raw.isValid()) {
            const QList<quint32> glyphs = m_raw.glyphIndexesForString(text);
            // Glyph index 0 stands for a missing character. A single one sends the whole text to
            // the layout, so the two ways are not mixed within one text.
            if (!glyphs.contains(0u)) {
                double width = 0;
                for (const QPointF& advance : m_raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances))
                    width += advance.x();
                return width;
            }
        }
        return m_metrics->horizontalAdvance(text);
    }

    QString m_fontName;
    TFontStyles m_style;
    std::optional<QFontMetricsF> m_metrics;
    QRawFont m_raw;
};

} // namespace

// The slot is made on first use, so it does not depend on the order in which static objects are
// built.
ProcessSlot<std::unique_ptr<TNLTextMeasurer>>& TNLTextMeasurer::Slot()
{
    static ProcessSlot<std::unique_ptr<TNLTextMeasurer>> slot("text measurer");
    return slot;
}

TNLTextMeasurer* TNLTextMeasurer::Instance()
{
    // A borrowed pointer: the slot stays the owner, and the pointer ends with the next exchange or
    // clearing.
    return Slot().Get().get();
}

std::unique_ptr<TNLTextMeasurer> CreateFontMetricsMeasurer()
{
    return std::make_unique<TFontMetricsMeasurer>();
}

// -- registration

NL_REGISTER_ENUM(TPenMode, "Vcl.Graphics")
{
    // The names carry no numbers, so their position has to match the enumeration: pmCopy is the
    // fifth name and has the value 4. A name inserted in the middle would shift those after it.
    e.Names({u"pmBlack", u"pmWhite", u"pmNop", u"pmNot", u"pmCopy", u"pmNotCopy", u"pmMergePenNot", u"pmMaskPenNot",
             u"pmMergeNotPen", u"pmMaskNotPen", u"pmMerge", u"pmNotMerge", u"pmMask", u"pmNotMask", u"pmXor",
             u"pmNotXor"});
}
NL_REGISTER_ENUM(TPenStyle, "Vcl.Graphics")
{
    e.Names({u"psSolid", u"psDash", u"psDot", u"psDashDot", u"psDashDotDot", u"psClear", u"psInsideFrame",
             u"psUserStyle", u"psAlternate"});
}
NL_REGISTER_ENUM(TBrushStyle, "Vcl.Graphics")
{
    e.Names({u"bsSolid", u"bsClear", u"bsHorizontal", u"bsVertical", u"bsFDiagonal", u"bsBDiagonal", u"bsCross",
             u"bsDiagCross"});
}

// The fields are listed as the struct declares them, Layer first. A field added to the struct
// needs a line at the same place here, and likewise for the records below.
NL_REGISTER_RECORD(TNLPenRec, "NLib5StyleSheet")
{
    r.Field(u"Layer", &TNLPenRec::Layer).IO();
    r.Field(u"Color", &TNLPenRec::Color).IO();
    r.Field(u"Mode", &TNLPenRec::Mode).IO();
    r.Field(u"Style", &TNLPenRec::Style).IO();
    r.Field(u"Width", &TNLPenRec::Width).IO();
    r.Field(u"WidthUnit", &TNLPenRec::WidthUnit).IO();
}
NL_REGISTER_RECORD(TNLLinePatternRec, "NLib5StyleSheet")
{
    r.Field(u"Layer", &TNLLinePatternRec::Layer).IO();
    r.Field(u"Pattern", &TNLLinePatternRec::Pattern).IO();
    r.Field(u"Length", &TNLLinePatternRec::Length).IO();
    r.Field(u"LengthUnit", &TNLLinePatternRec::LengthUnit).IO();
}
NL_REGISTER_RECORD(TNLBrushRec, "NLib5StyleSheet")
{
    r.Field(u"Layer", &TNLBrushRec::Layer).IO();
    r.Field(u"Color", &TNLBrushRec::Color).IO();
    r.Field(u"Style", &TNLBrushRec::Style).IO();
}
NL_REGISTER_RECORD(TNLFontRec, "NLib5StyleSheet")
{
    r.Field(u"Layer", &TNLFontRec::Layer).IO();
    r.Field(u"Color", &TNLFontRec::Color).IO();
    r.Field(u"FontName", &TNLFontRec::FontName).IO();
    r.Field(u"Height", &TNLFontRec::Height).IO();
    r.Field(u"HeightUnit", &TNLFontRec::HeightUnit).IO();
    r.Field(u"Style", &TNLFontRec::Style).IO();
}
// ScaleUnit sits between the five sizes and the text format, as in the struct and in Create.
NL_REGISTER_RECORD(TNLMeasureRec, "NLib5StyleSheet")
{
    r.Field(u"Layer", &TNLMeasureRec::Layer).IO();
    r.Field(u"Distance1", &TNLMeasureRec::Distance1).IO();
    r.Field(u"DistanceN", &TNLMeasureRec::DistanceN).IO();
    r.Field(u"Overhang", &TNLMeasureRec::Overhang).IO();
    r.Field(u"ArrowLength", &TNLMeasureRec::ArrowLength).IO();
    r.Field(u"ArrowWidth", &TNLMeasureRec::ArrowWidth).IO();
    r.Field(u"ScaleUnit", &TNLMeasureRec::ScaleUnit).IO();
    r.Field(u"TextFormat", &TNLMeasureRec::TextFormat).IO();
}
NL_REGISTER_RECORD(TNLArrowRec, "NLib5StyleSheet")
{
    r.Field(u"Layer", &TNLArrowRec::Layer).IO();
    r.Field(u"ArrowLength", &TNLArrowRec::ArrowLength).IO();
    r.Field(u"ArrowWidth", &TNLArrowRec::ArrowWidth).IO();
    r.Field(u"ScaleUnit", &TNLArrowRec::ScaleUnit).IO();
}

} // namespace nlib
