#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiDecl.h"
#include "nlib/core/UITypes.h"
#include "nlib/util/ProcessSlot.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace nlib {

/// The 16 raster operations of a line, in this order; the order is fixed.
enum class TPenMode : uint8_t {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
NL_DECLARE_TYPE(TPenMode)

/// Device line styles; psClear draws nothing.
enum class TPenStyle : uint8_t {
    psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate
};
NL_DECLARE_TYPE(TPenStyle)

/// Fill styles; bsClear fills nothing.
enum class TBrushStyle : uint8_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
NL_DECLARE_TYPE(TBrushStyle)

/// No colour.
inline constexpr TColor clNone = TColor(int32_t(0x1FFFFFFF));

// The six style records are plain values. Create takes every field, Init resets every field
// but Layer to its default. The declared order of the fields is their stored order.

/// Line attributes.
struct TNLPenRec {
    QString Layer;
    TColor Color = TColor(0);
    TPenMode Mode = TPenMode::pmCopy;
    TPenStyle Style = TPenStyle::psSolid;
    double Width = 0.0;
    TNLScaleUnit WidthUnit = TNLScaleUnit::suMillimeter;

    static TNLPenRec Create(TColor AColor, TPenMode AMode, TPenStyle AStyle, double AWidth, TNLScaleUnit AWidthUnit,
                            const QString& ALayer = QString());
    void Init();
    friend bool operator==(const TNLPenRec&, const TNLPenRec&) = default;
};
NL_DECLARE_TYPE(TNLPenRec)

/// The dash pattern of lines: piece lengths as multiples of Length, drawn and blank in turn,
/// starting with a drawn piece. A Length of 0 means no pattern (an unbroken line).
struct TNLLinePatternRec {
    QString Layer;
    std::vector<uint8_t> Pattern{1};
    double Length = 0.0;
    TNLScaleUnit LengthUnit = TNLScaleUnit::suMillimeter;

    static TNLLinePatternRec Create(const std::vector<uint8_t>& APattern, double ALength, TNLScaleUnit ALengthUnit,
                                    const QString& ALayer = QString());
    void Init();
    friend bool operator==(const TNLLinePatternRec&, const TNLLinePatternRec&) = default;
};
NL_DECLARE_TYPE(TNLLinePatternRec)

/// Fill attributes; the DXF output puts every line on the current brush's layer.
struct TNLBrushRec {
    QString Layer;
    TColor Color = TColor(0xFFFFFF);
    TBrushStyle Style = TBrushStyle::bsSolid;

    static TNLBrushRec Create(TColor AColor, TBrushStyle AStyle, const QString& ALayer = QString());
    void Init();
    friend bool operator==(const TNLBrushRec&, const TNLBrushRec&) = default;
};
NL_DECLARE_TYPE(TNLBrushRec)

/// Text attributes.
struct TNLFontRec {
    QString Layer;
    TColor Color = TColor(0);
    QString FontName = QStringLiteral("Arial");
    double Height = 5.0;
    TNLScaleUnit HeightUnit = TNLScaleUnit::suMillimeter;
    TFontStyles Style;

    static TNLFontRec Create(TColor AColor, const QString& AFontName, TFontStyles AStyle, double AHeight,
                             TNLScaleUnit AHeightUnit, const QString& ALayer = QString());
    void Init();
    /// The width of the text in HeightUnit: measured by the process-wide text measurer at an
    /// em height of 100 and scaled to Height; 0 without a measurer and for an empty text.
    double TextWidth(const QString& AText) const;
    friend bool operator==(const TNLFontRec&, const TNLFontRec&) = default;
};
NL_DECLARE_TYPE(TNLFontRec)

/// The style of a dimension. The painter takes the distances and arrow sizes as millimetres on
/// the output; ScaleUnit sizes only the dot of rising and falling dimensions.
struct TNLMeasureRec {
    QString Layer;
    double Distance1 = 10.0;
    double DistanceN = 7.0;
    double Overhang = 2.0;
    double ArrowLength = 3.5;
    double ArrowWidth = 1.0;
    TNLScaleUnit ScaleUnit = TNLScaleUnit::suMillimeter;
    QString TextFormat = QStringLiteral("%.0f");

    static TNLMeasureRec Create(double ADistance1, double ADistanceN, double AOverhang, double AArrowLength,
                                double AArrowWidth, TNLScaleUnit AScaleUnit, const QString& ATextFormat,
                                const QString& ALayer = QString());
    void Init();
    friend bool operator==(const TNLMeasureRec&, const TNLMeasureRec&) = default;
};
NL_DECLARE_TYPE(TNLMeasureRec)

/// The style of a free arrow.
struct TNLArrowRec {
    QString Layer;
    double ArrowLength = 3.5;
    double ArrowWidth = 1.0;
    TNLScaleUnit ScaleUnit = TNLScaleUnit::suMillimeter;

    static TNLArrowRec Create(double AArrowLength, double AArrowWidth, TNLScaleUnit AScaleUnit,
                              const QString& ALayer = QString());
    void Init();
    friend bool operator==(const TNLArrowRec&, const TNLArrowRec&) = default;
};
NL_DECLARE_TYPE(TNLArrowRec)

/// Measures text for TNLFontRec::TextWidth. The process keeps one, made by the graphics
/// library's init call when a GUI application exists; tests may put their own in its place.
/// Used on the main thread only.
class TNLTextMeasurer {
public:
    virtual ~TNLTextMeasurer() = default;
    /// The advance width of the text in the font's name and style at an em height of 100, in
    /// whole units as the measuring canvas answers it.
    virtual double Width100(const QString& fontName, TFontStyles style, const QString& text) = 0;

    /// The process's measurer, owned; empty until the graphics library's init call fills it.
    /// A test puts its own in place through ScopedSlot.
    static ProcessSlot<std::unique_ptr<TNLTextMeasurer>>& Slot();
    /// The measurer in use (none: text widths are 0).
    static TNLTextMeasurer* Instance();
};

/// Measures with the system's fonts (QFontMetricsF at a pixel size of 100). The font
/// of the last call is kept, so a run of texts in one font makes no new font.
std::unique_ptr<TNLTextMeasurer> CreateFontMetricsMeasurer();

} // namespace nlib
