#pragma once

#include <QString>
#include <QStringList>

#include "nlib/graphics/TNLPainter.h"

namespace kp7test {

/// A painter that writes down every device call with its arguments, device points rounded
/// as the devices round them ("Polyline 0,300 1000,300"). Its texts are the conformance table
/// that the device painters are held to: the same calls must give the same drawing.
class RecordingPainter : public nlib::TNLPainter {
public:
    explicit RecordingPainter(nlib::TNLStyleSheet* sheet = nullptr) : TNLPainter(sheet) {}

    QStringList Calls;
    nlib::TNLRect2d DeviceRect;
    /// Also write down the record setters (off: only drawing calls).
    bool RecordSetters = true;

    /// The calls since the last Take, which empties the list.
    QStringList Take();

    nlib::TNLRect2d GetDeviceRect() override { return DeviceRect; }
    void SetClipRect(const nlib::TNLRect2d& r) override;
    void DoPaintPolyline(const std::vector<nlib::TNLPoint2d>& points) override;
    void BeginDocument() override { Calls.append(QStringLiteral("BeginDocument")); }
    void EndDocument() override { Calls.append(QStringLiteral("EndDocument")); }
    void BeginPage(int32_t pageNo, double width, double height) override;
    void EndPage() override { Calls.append(QStringLiteral("EndPage")); }
    void BeginPaint() override;
    using TNLPainter::BeginPaint;
    void EndPaint() override;
    void SetPenRec(const nlib::TNLPenRec& rec) override;
    void SetLinePatternRec(const nlib::TNLLinePatternRec& rec) override;
    void SetBrushRec(const nlib::TNLBrushRec& rec) override;
    void SetFontRec(const nlib::TNLFontRec& rec) override;
    void SetMeasureRec(const nlib::TNLMeasureRec& rec) override;
    void SetArrowRec(const nlib::TNLArrowRec& rec) override;
    void SetPageDimensions(double width, double height) override;
    void NewPage() override { Calls.append(QStringLiteral("NewPage")); }
    using TNLPainter::NewPage;
    void PaintGroupBegin(bool asBlock) override;
    void PaintGroupEnd(bool asBlock) override;
    void PaintPolygon(const std::vector<nlib::TNLPoint2d>& points) override;
    void PaintText(const nlib::TNLPoint2d& worldPoint, double offsetX, double offsetY, double textHeight,
                   double maxWidth, double maxHeight, nlib::TNLScaleUnit unit, nlib::TNLAlign align,
                   nlib::TNLAlign alignAlt, double angleDeg, const QString& text) override;
    void PaintLabel(const nlib::TNLPoint2d& worldPoint, const QString& text, bool showBorder) override;
    void PaintGraphic(const nlib::TNLPoint2d& point, double width, double height, nlib::TGraphic* graphic) override;
    void PaintBackground(nlib::TColor color) override;
    void PaintBackground(nlib::TColor color1, nlib::TColor color2) override;
    void PaintZeroPoint() override { Calls.append(QStringLiteral("ZeroPoint")); }

    /// "x,y" of the device point, rounded.
    QString DevicePointText(const nlib::TNLPoint2d& worldPoint) const;
    QString DevicePointsText(const std::vector<nlib::TNLPoint2d>& worldPoints) const;
};

/// A number as the table writes it: 7 significant digits, so that angles from TNLAngle's
/// single-precision turns read as whole degrees.
QString NumberText(double v);
/// RGB hex, red first ("FF0000").
QString ColorText(nlib::TColor c);

} // namespace kp7test
