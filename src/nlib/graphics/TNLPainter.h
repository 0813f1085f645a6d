#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/graphics/StyleRecords.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLPoint2dArray.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/util/TNLEvent.h"
#include "nlib/util/TPoint.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {

class TGraphic; // a picture placed by PaintGraphic; its class comes with the device painters
class TNLStyleSheet;
class TNLPainter;

/// How the world rectangle is fitted into the device rectangle.
enum class TNLViewMode : uint8_t { vmFit, vmFitWidth, vmFitHeight, vmOriginal, vmZoom };
NL_DECLARE_TYPE(TNLViewMode)

/// A handler that may change a text before it is painted.
using TPrepareTextEvent = TNLEvent<void(TNLPainter* ASender, QString& AText)>;

using TPointArray = std::vector<TPoint>;

/// The abstract output device of the vector graphics. Graphic elements draw through it in
/// world coordinates (Y up); the base keeps the style state (its own copy of a style sheet and
/// the six current records with their stacks), the world-to-device mapping and the unit
/// matrices, and draws what simpler operations express: pattern polylines, point markers,
/// dimensions and arrows. The devices supply the pure virtual operations.
///
/// Every push is followed by its pop within one paint; a pop without a push raises EListError
/// "Unbalanced stack or queue operation" and keeps the current record.
class TNLPainter {
public:
    /// The painter paints with its own copy of the sheet (none: a new default sheet).
    explicit TNLPainter(TNLStyleSheet* AStyleSheet = nullptr);
    virtual ~TNLPainter();
    TNLPainter(const TNLPainter&) = delete;
    TNLPainter& operator=(const TNLPainter&) = delete;

    // -- virtual operations, in their slot order
    /// All sides 0 in the base.
    virtual TNLRect2d GetDeviceRect();
    virtual TNLRect2d GetClipRect() { return GetDeviceRect(); }
    /// Fallback for a device that cannot clip (a file of vectors): it keeps drawing everything
    /// and its clip rectangle stays the device rectangle. The view painters clip.
    virtual void SetClipRect(const TNLRect2d& ARect) {}
    virtual TNLViewMode GetViewMode() const { return m_viewMode; }
    virtual void SetViewMode(TNLViewMode AValue) { m_viewMode = AValue; }
    virtual TNLAlign GetViewAlign() const { return m_viewAlign; }
    virtual void SetViewAlign(TNLAlign AValue) { m_viewAlign = AValue; }
    /// Resets the sheet's current styles, so that the first selection of any ID fires.
    virtual void DoBeginPaint();
    /// Fallback: a device that draws at once has nothing to finish.
    virtual void DoEndPaint() {}
    /// Calls OnPrepareText when a handler is set.
    virtual void DoPrepareText(QString& AText);
    /// One solid polyline through the world points.
    virtual void DoPaintPolyline(const std::vector<TNLPoint2d>& APointList) = 0;
    /// One solid straight piece: the same as a polyline of the two points, which it is unless
    /// a device draws the piece without building the list.
    virtual void DoPaintLine(const TNLPoint2d& AFrom, const TNLPoint2d& ATo) { DoPaintPolyline({AFrom, ATo}); }
    /// Cuts the polyline into the pieces of the current line pattern; the pattern runs on
    /// across corners. A pattern whose pieces add up to no length draws the line unbroken.
    virtual void PaintPatternPolyline(const std::vector<TNLPoint2d>& APointList);
    // Document and page brackets. Fallback for a device of one surface (a window, a bitmap, a
    // picture, a drawing file): there are no pages to open or close, everything goes onto that
    // one surface. The PDF painter makes pages of them.
    virtual void BeginDocument() {}
    virtual void EndDocument() {}
    virtual void BeginPage(int32_t APageNo, double APageWidth, double APageHeight) {}
    virtual void EndPage() {}
    /// DoBeginPaint, then the identity as world matrix.
    virtual void BeginPaint();
    /// BeginPaint, then the graphic rectangle fitted into the clip rectangle.
    virtual void BeginPaint(const TNLRect2d& AGraphicRect);
    virtual void BeginPaint(const TNLRect2d& ADeviceMargin, const TNLRect2d& AGraphicRect);
    virtual void EndPaint();
    // The setters copy the record; devices follow it.
    virtual void SetPenRec(const TNLPenRec& APenRec);
    virtual void SetLinePatternRec(const TNLLinePatternRec& ALinePatternRec);
    virtual void SetBrushRec(const TNLBrushRec& ABrushRec);
    virtual void SetFontRec(const TNLFontRec& AFontRec);
    virtual void SetMeasureRec(const TNLMeasureRec& AMeasureRec);
    virtual void SetArrowRec(const TNLArrowRec& AArrowRec);
    /// Fallbacks of a device of one surface, as for the page brackets above.
    virtual void SetPageDimensions(double APageWidth, double APageHeight) {}
    virtual void NewPage() {}
    virtual void NewPage(double APageWidth, double APageHeight);
    /// Group brackets. Fallback: the group's elements are drawn one by one; only a device with
    /// blocks of its own (DXF) marks the group.
    virtual void PaintGroupBegin(bool AAsBlock) {}
    virtual void PaintGroupEnd(bool AAsBlock) {}
    /// A closed filled area.
    virtual void PaintPolygon(const std::vector<TNLPoint2d>& APointList) = 0;
    /// A text at the world point plus device offsets (in AScaleUnit); a non-zero ATextHeight
    /// replaces the font height, non-zero AMaxWidth/AMaxHeight give a box; AAlignAlt replaces
    /// AAlign when the text does not fit; AAngleDeg counter-clockwise as seen on the output.
    virtual void PaintText(const TNLPoint2d& AWorldPoint, double AOffsetX, double AOffsetY, double ATextHeight,
                           double AMaxWidth, double AMaxHeight, TNLScaleUnit AScaleUnit, TNLAlign AAlign,
                           TNLAlign AAlignAlt, double AAngleDeg, const QString& AText) = 0;
    /// A text centred on the point, on a white box with rounded ends when AShowBorder.
    virtual void PaintLabel(const TNLPoint2d& AWorldPoint, const QString& AText, bool AShowBorder) = 0;
    virtual void PaintPoint(const TNLPoint2d& AWorldPoint, TNLPointShapeTyp AShapeTyp, double AShapeSize,
                            TNLScaleUnit AShapeSizeUnit);
    /// A dimension between two points with extension lines, arrowheads or a dot and its text.
    virtual void PaintMeasure(TNLMeasureKind AKind, const TNLPoint2d& APointA, const TNLPoint2d& APointB,
                              int32_t ALevel, double AExtraDist, TNLScaleUnit AExtraDistUnit, double ASpace,
                              TNLScaleUnit ASpaceUnit, const QString& APreText, const QString& AText,
                              const QString& APostText);
    /// An arrow from APoint1 (tail) to APoint2 (tip).
    virtual void PaintArrow(const TNLPoint2d& APoint1, const TNLPoint2d& APoint2);
    /// A picture in the world rectangle from APoint to APoint + (AWidth, AHeight).
    virtual void PaintGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight, TGraphic* AGraphic) = 0;
    virtual void PaintBackground(TColor AColor) = 0;
    virtual void PaintBackground(TColor AColor1, TColor AColor2) = 0;
    /// Marks the world origin.
    virtual void PaintZeroPoint() = 0;

    // -- style sheet and records
    TNLStyleSheet* StyleSheet() const { return m_styleSheet; }
    /// Frees the painter's copy and takes a clone of the sheet (none: a new default sheet),
    /// whose change handlers pass every selected style to the record setters. The given sheet
    /// is never touched.
    void SetStyleSheet(TNLStyleSheet* AStyleSheet);
    const TNLPenRec& PenRec() const { return m_penRec; }
    const TNLLinePatternRec& LinePatternRec() const { return m_linePatternRec; }
    const TNLBrushRec& BrushRec() const { return m_brushRec; }
    const TNLFontRec& FontRec() const { return m_fontRec; }
    const TNLMeasureRec& MeasureRec() const { return m_measureRec; }
    const TNLArrowRec& ArrowRec() const { return m_arrowRec; }

    void PushPen(const TNLPenRec& APenRec);
    void PushLinePattern(const TNLLinePatternRec& ALinePatternRec);
    void PushBrush(const TNLBrushRec& ABrushRec);
    void PushFont(const TNLFontRec& AFontRec);
    void PushMeasure(const TNLMeasureRec& AMeasureRec);
    void PushArrow(const TNLArrowRec& AArrowRec);
    /// The record of the sheet's style with that ID; an ID the sheet lacks (-1: inherit)
    /// pushes the current record again, so the pop stays balanced.
    void PushPenStyleID(int32_t APenStyleID);
    void PushLinePatternStyleID(int32_t ALinePatternStyleID);
    void PushBrushStyleID(int32_t ABrushStyleID);
    void PushFontStyleID(int32_t AFontStyleID);
    void PushMeasureStyleID(int32_t AMeasureStyleID);
    void PushArrowStyleID(int32_t AArrowStyleID);
    void PopPen();
    void PopLinePattern();
    void PopBrush();
    void PopFont();
    void PopMeasure();
    void PopArrow();

    // -- mapping
    const TNLMatrix33& WorldMatrix() const { return m_worldMatrix; }
    void SetWorldMatrix(const TNLMatrix33& AMatrix) { m_worldMatrix = AMatrix; }
    const TNLMatrix33& MillimeterMatrix() const { return m_millimeterMatrix; }
    const TNLMatrix33& PointMatrix() const { return m_pointMatrix; }
    const TNLMatrix33& PunktMatrix() const { return m_punktMatrix; }
    const TNLMatrix33& InchMatrix() const { return m_inchMatrix; }
    /// The painter's own matrix of the unit: it maps a point in that unit to device units.
    TNLMatrix33* GetMatrix(TNLScaleUnit AUnit);
    const TNLMatrix33* GetMatrix(TNLScaleUnit AUnit) const;
    TNLRect2d ClipRect() { return GetClipRect(); }

    /// The world matrix that fits the world rectangle into the device rectangle less the
    /// margin, by view mode and alignment, then scales by AScale about the device origin and
    /// puts the view point on the fitted rectangle's centre. A world rectangle that is invalid,
    /// not finite or of no width or height leaves the matrix as it is.
    void SetWorldTransformation(const TNLRect2d& ADeviceRect, const TNLRect2d& ADeviceMargin,
                                const TNLRect2d& AWorldRect, TNLAlign AAlign, const TNLPoint2d& AViewPoint,
                                double AScale);
    TNLPoint2d TransformPoint(const TNLPoint2d& APoint, TNLScaleUnit AFromUnit, TNLScaleUnit AUnitTo) const;
    /// A length along X (Y) from one unit to another, never negative.
    double TransformWidth(double AWidth, TNLScaleUnit AFromUnit, TNLScaleUnit AUnitTo) const;
    double TransformHeight(double AHeight, TNLScaleUnit AFromUnit, TNLScaleUnit AUnitTo) const;
    TNLPoint2d GetDevicePoint(const TNLPoint2d& APoint) const;
    TNLPoint2dArray GetDevicePoints(const std::vector<TNLPoint2d>& APointList) const;
    /// Rounded to the nearest integer, halves to the even neighbour.
    TPoint GetDevicePointInt(const TNLPoint2d& APoint) const;
    TPointArray GetDevicePointsInt(const std::vector<TNLPoint2d>& APointList) const;
    /// A length in device units, its sign kept.
    double GetDeviceWidth(double AWidth, TNLScaleUnit AUnit) const;
    double GetDeviceHeight(double AHeight, TNLScaleUnit AUnit) const;
    int32_t GetDeviceWidthInt(double AWidth, TNLScaleUnit AUnit) const;
    int32_t GetDeviceHeightInt(double AHeight, TNLScaleUnit AUnit) const;
    /// A polyline with the current line pattern (none: through DoPaintPolyline as it is).
    void PaintPolyline(const std::vector<TNLPoint2d>& APointList);
    /// Unit matrices from a resolution in dots per inch.
    void SetResolution(double ADPI);
    /// Unit matrices from two millimetre points and their device images.
    void SetUnitMatrices(const TNLPoint2d& AMM1, const TNLPoint2d& AMM2, const TNLPoint2d& ADevice1,
                         const TNLPoint2d& ADevice2);

    const TPrepareTextEvent& OnPrepareText() const { return m_onPrepareText; }
    void SetOnPrepareText(const TPrepareTextEvent& AEvent) { m_onPrepareText = AEvent; }

private:
    void StyleSheetPenChanged(TNLStyleSheet* Sender, const TNLPenRec& APenRec) { SetPenRec(APenRec); }
    void StyleSheetLinePatternChanged(TNLStyleSheet* Sender, const TNLLinePatternRec& ARec) { SetLinePatternRec(ARec); }
    void StyleSheetBrushChanged(TNLStyleSheet* Sender, const TNLBrushRec& ABrushRec) { SetBrushRec(ABrushRec); }
    void StyleSheetFontChanged(TNLStyleSheet* Sender, const TNLFontRec& AFontRec) { SetFontRec(AFontRec); }
    void StyleSheetMeasureChanged(TNLStyleSheet* Sender, const TNLMeasureRec& ARec) { SetMeasureRec(ARec); }
    void StyleSheetArrowChanged(TNLStyleSheet* Sender, const TNLArrowRec& AArrowRec) { SetArrowRec(AArrowRec); }

    TNLMatrix33 m_deviceMatrix;
    TNLMatrix33 m_worldMatrix;
    TNLMatrix33 m_millimeterMatrix;
    TNLMatrix33 m_pointMatrix;
    TNLMatrix33 m_punktMatrix;
    TNLMatrix33 m_inchMatrix;
    TNLPenRec m_penRec;
    TNLLinePatternRec m_linePatternRec;
    TNLBrushRec m_brushRec;
    TNLFontRec m_fontRec;
    TNLMeasureRec m_measureRec;
    TNLArrowRec m_arrowRec;
    std::vector<TNLPenRec> m_penRecStack;
    std::vector<TNLLinePatternRec> m_linePatternRecStack;
    std::vector<TNLBrushRec> m_brushRecStack;
    std::vector<TNLFontRec> m_fontRecStack;
    std::vector<TNLMeasureRec> m_measureRecStack;
    std::vector<TNLArrowRec> m_arrowRecStack;
    // The world lengths of the line pattern's pieces, worked out again only when the pattern,
    // its unit's matrix or the world matrix changes (a drawing's dashed lines share a few).
    struct TPatternPieces {
        bool Valid = false;
        std::vector<uint8_t> Pattern;
        double Length = 0;
        TNLScaleUnit Unit{};
        TNLMatrix33 From;
        TNLMatrix33 World;
        std::vector<double> Pieces;
    };
    TPatternPieces m_patternPieces;
    TNLViewMode m_viewMode = TNLViewMode::vmFit;
    TNLAlign m_viewAlign = TNLAlign::aCenter;
    TNLStyleSheet* m_styleSheet = nullptr;
    TPrepareTextEvent m_onPrepareText;
};

} // namespace nlib
