/*
 * Turns polylines and polygons into single DXF lines. They go to the container on top of a stack:
 * the file's entities, or the block of the innermost open group. SetBrushRec chooses the layer for
 * what follows, so it has to come before the drawing calls it is meant for.
 */
#include "nlib/graphics/TNLDXFPainter.h"

#include "nlib/graphics/NLib5DXF.h"
#include "nlib/graphics/TNLStyleSheet.h"

#include <cmath>

namespace nlib {

TNLDXFPainter::TNLDXFPainter(TdxfFile* ADXFFile) : TNLPainter(nullptr), m_dxfFile(ADXFFile)
{
    m_entitiesStack.push_back(m_dxfFile->Entities());
}

TNLDXFPainter::~TNLDXFPainter() = default;

void TNLDXFPainter::AddLines(const std::vector<TNLPoint2d>& APointList)
{
    TdxfCustomEntities* target = m_entitiesStack.back();
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list; one point
    // gives no line.
    for (size_t i = 0; i + 1 < APointList.size(); ++i)
        target->AddLine(m_currentLayer, APointList[i], APointList[i + 1]);
}

void TNLDXFPainter::DoPaintPolyline(const std::vector<TNLPoint2d>& APointList)
{
    AddLines(APointList);
}

void TNLDXFPainter::SetBrushRec(const TNLBrushRec& ABrushRec)
{
    TNLPainter::SetBrushRec(ABrushRec);
    m_currentLayer = ABrushRec.Layer.isEmpty() ? m_defaultLayer : ABrushRec.Layer;
}

void TNLDXFPainter::PaintGroupBegin(bool AAsBlock)
{
    if (!AAsBlock)
        return;
    // Counts on even when the block is later dropped as empty, so names stay unique but may have
    // gaps.
    ++m_blockCounter;
    TdxfBlock* block = m_dxfFile->Blocks()->AddBlock(m_currentLayer, QStringLiteral("Blk%1").arg(m_blockCounter),
                                                     0, 0, 0);
    m_entitiesStack.push_back(block);
}

void TNLDXFPainter::PaintGroupEnd(bool AAsBlock)
{
    // The entities section stays at the bottom: an end without its begin finds no block.
    if (!AAsBlock || m_entitiesStack.size() < 2)
        return;
    auto* block = dynamic_cast<TdxfBlock*>(m_entitiesStack.back());
    m_entitiesStack.pop_back();
    if (!block)
        return;
    if (block->Count() == 0) {
        m_dxfFile->Blocks()->DestroyBlock(block);
        return;
    }
    // The block's lines are already in world coordinates, so it is inserted at the origin, into
    // the enclosing container.
    m_entitiesStack.back()->AddInsert(m_currentLayer, block->BlockName, 0, 0, 0);
}

void TNLDXFPainter::PaintPolygon(const std::vector<TNLPoint2d>& APointList)
{
    const TNLBrushStyle* current = StyleSheet() ? StyleSheet()->CurrentBrush() : nullptr;
    if (current && current->Style() == TBrushStyle::bsClear)
        return;
    AddLines(APointList);
    if (APointList.size() >= 2) {
        const TNLPoint2d& first = APointList.front();
        const TNLPoint2d& last = APointList.back();
        // Closes the outline unless its ends already meet: four corners give three lines and this
        // fourth.
        if (std::abs(first.X - last.X) > 1e-6 || std::abs(first.Y - last.Y) > 1e-6)
            m_entitiesStack.back()->AddLine(m_currentLayer, first, last);
    }
}

void TNLDXFPainter::PaintText(const TNLPoint2d&, double, double, double, double, double, TNLScaleUnit, TNLAlign,
                              TNLAlign, double, const QString& AText)
{
    QString text = AText;
    DoPrepareText(text);
}

} // namespace nlib
