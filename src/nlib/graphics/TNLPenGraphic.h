/*
 * Declares drawing elements that carry one style record each instead of a shape. An element gets
 * its record from the constructor or the setter, keeps its own copy, and passes that copy on when
 * DoPaint runs. The classes share no state and differ only in the record type and the painter
 * call, so a change to one usually has to be repeated in the others.
 */
#pragma once

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/StyleRecords.h"

namespace nlib {

// The style elements: each sets its record as the painter's current one when it paints. That
// is no push: it lasts until the next style element of its kind or the end of the enclosing
// group's style bracket. They have no extent and ignore every geometric operation.

class TNLPenGraphic : public TNLGraphicElement {
    // m_rec is private, yet the registration takes its address.
    NL_OBJECT(TNLPenGraphic, TNLGraphicElement)
public:
    TNLPenGraphic() = default;
    // Being explicit, this keeps a bare TNLPenRec from silently becoming an element.
    explicit TNLPenGraphic(const TNLPenRec& APenRec) : m_rec(APenRec) {}
    // The reference points into the element, so it reflects later SetPenRec calls and must not
    // outlive the element.
    const TNLPenRec& PenRec() const { return m_rec; }
    // Only stores a copy; nothing here triggers a repaint, so the new pen reaches a painter at the
    // next DoPaint.
    void SetPenRec(const TNLPenRec& v) { m_rec = v; }
    void DoPaint(TNLPainter* APainter) override;

private:
    TNLPenRec m_rec;
};

class TNLLinePatternGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLLinePatternGraphic, TNLGraphicElement)
public:
    TNLLinePatternGraphic() = default;
    explicit TNLLinePatternGraphic(const TNLLinePatternRec& ALinePatternRec) : m_rec(ALinePatternRec) {}
    const TNLLinePatternRec& LinePatternRec() const { return m_rec; }
    // Changing the caller's record after this call has no effect on the element.
    void SetLinePatternRec(const TNLLinePatternRec& v) { m_rec = v; }
    void DoPaint(TNLPainter* APainter) override;

private:
    TNLLinePatternRec m_rec;
};

class TNLBrushGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLBrushGraphic, TNLGraphicElement)
public:
    TNLBrushGraphic() = default;
    explicit TNLBrushGraphic(const TNLBrushRec& ABrushRec) : m_rec(ABrushRec) {}
    const TNLBrushRec& BrushRec() const { return m_rec; }
    void SetBrushRec(const TNLBrushRec& v) { m_rec = v; }
    void DoPaint(TNLPainter* APainter) override;

private:
    // With the default constructor this holds whatever TNLBrushRec's own defaults give.
    TNLBrushRec m_rec;
};

class TNLFontGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLFontGraphic, TNLGraphicElement)
public:
    TNLFontGraphic() = default;
    explicit TNLFontGraphic(const TNLFontRec& AFontRec) : m_rec(AFontRec) {}
    const TNLFontRec& FontRec() const { return m_rec; }
    void SetFontRec(const TNLFontRec& v) { m_rec = v; }
    void DoPaint(TNLPainter* APainter) override;

private:
    TNLFontRec m_rec;
};

class TNLMeasureGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLMeasureGraphic, TNLGraphicElement)
public:
    TNLMeasureGraphic() = default;
    explicit TNLMeasureGraphic(const TNLMeasureRec& AMeasureRec) : m_rec(AMeasureRec) {}
    const TNLMeasureRec& MeasureRec() const { return m_rec; }
    void SetMeasureRec(const TNLMeasureRec& v) { m_rec = v; }
    // Passes on the stored record as it stands; no measuring happens here.
    void DoPaint(TNLPainter* APainter) override;

private:
    TNLMeasureRec m_rec;
};

class TNLArrowGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLArrowGraphic, TNLGraphicElement)
public:
    TNLArrowGraphic() = default;
    explicit TNLArrowGraphic(const TNLArrowRec& AArrowRec) : m_rec(AArrowRec) {}
    const TNLArrowRec& ArrowRec() const { return m_rec; }
    void SetArrowRec(const TNLArrowRec& v) { m_rec = v; }
    void DoPaint(TNLPainter* APainter) override;

private:
    TNLArrowRec m_rec;
};

} // namespace nlib
