#pragma once

#include "nlib/graphics/TNLPainter.h"

namespace nlib {

class TdxfFile;
class TdxfCustomEntities;

/// A painter whose device is a DXF drawing: every drawn line becomes a LINE in world
/// coordinates on the current brush's layer, block groups become block definitions "Blk%d"
/// with an INSERT. Texts, labels, dimension texts, pictures, backgrounds and the zero point are
/// left out. The drawing is not owned and outlives the painter.
class TNLDXFPainter : public TNLPainter {
public:
    explicit TNLDXFPainter(TdxfFile* ADXFFile);
    ~TNLDXFPainter() override;

    TdxfFile* DXFFile() const { return m_dxfFile; }
    const QString& DefaultLayer() const { return m_defaultLayer; }
    /// Does not change the layer of the next entity.
    void SetDefaultLayer(const QString& AValue) { m_defaultLayer = AValue; }
    const QString& CurrentLayer() const { return m_currentLayer; }

    void DoPaintPolyline(const std::vector<TNLPoint2d>& APointList) override;
    void SetBrushRec(const TNLBrushRec& ABrushRec) override;
    void PaintGroupBegin(bool AAsBlock) override;
    void PaintGroupEnd(bool AAsBlock) override;
    void PaintPolygon(const std::vector<TNLPoint2d>& APointList) override;
    void PaintText(const TNLPoint2d& AWorldPoint, double AOffsetX, double AOffsetY, double ATextHeight,
                   double AMaxWidth, double AMaxHeight, TNLScaleUnit AScaleUnit, TNLAlign AAlign,
                   TNLAlign AAlignAlt, double AAngleDeg, const QString& AText) override;
    void PaintLabel(const TNLPoint2d&, const QString&, bool) override {}
    void PaintMeasure(TNLMeasureKind, const TNLPoint2d&, const TNLPoint2d&, int32_t, double, TNLScaleUnit, double,
                      TNLScaleUnit, const QString&, const QString&, const QString&) override {}
    void PaintGraphic(const TNLPoint2d&, double, double, TGraphic*) override {}
    void PaintBackground(TColor) override {}
    void PaintBackground(TColor, TColor) override {}
    void PaintZeroPoint() override {}

private:
    void AddLines(const std::vector<TNLPoint2d>& APointList);

    TdxfFile* m_dxfFile;
    QString m_defaultLayer = QStringLiteral("0");
    QString m_currentLayer = QStringLiteral("0");
    /// The file's entities at the bottom, one open block per block group above.
    std::vector<TdxfCustomEntities*> m_entitiesStack;
    int32_t m_blockCounter = 0;
};

} // namespace nlib
