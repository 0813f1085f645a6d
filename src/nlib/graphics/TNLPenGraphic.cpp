/*
 * Lets style elements hand their stored record to the painter and registers the element classes
 * with the type system. Each DoPaint makes a single painter call, so an element affects only what
 * is painted after it, and its place among its siblings matters. Each registration exposes the
 * same m_rec twice: as a field marked IO(), and as a property that goes through the getter and
 * setter.
 */
#include "nlib/graphics/TNLPenGraphic.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLPainter.h"

namespace nlib {

// The painter is used without a null check, so callers must pass a live one.
void TNLPenGraphic::DoPaint(TNLPainter* APainter) { APainter->SetPenRec(m_rec); }
void TNLLinePatternGraphic::DoPaint(TNLPainter* APainter) { APainter->SetLinePatternRec(m_rec); }
void TNLBrushGraphic::DoPaint(TNLPainter* APainter) { APainter->SetBrushRec(m_rec); }
void TNLFontGraphic::DoPaint(TNLPainter* APainter) { APainter->SetFontRec(m_rec); }
void TNLMeasureGraphic::DoPaint(TNLPainter* APainter) { APainter->SetMeasureRec(m_rec); }
void TNLArrowGraphic::DoPaint(TNLPainter* APainter) { APainter->SetArrowRec(m_rec); }

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

NL_REGISTER_CLASS(TNLPenGraphic, "NLib5.Graphic")
{
    // The registered name is independent of the C++ one: m_rec appears here as FPenRec, so
    // renaming the member leaves the registered name alone, while editing the string changes it.
    c.Field(u"FPenRec", &TNLPenGraphic::m_rec).IO();
    c.Property(u"PenRec", &TNLPenGraphic::PenRec, &TNLPenGraphic::SetPenRec);
}

NL_REGISTER_CLASS(TNLLinePatternGraphic, "NLib5.Graphic")
{
    c.Field(u"FLinePatternRec", &TNLLinePatternGraphic::m_rec).IO();
    c.Property(u"LinePatternRec", &TNLLinePatternGraphic::LinePatternRec, &TNLLinePatternGraphic::SetLinePatternRec);
}

NL_REGISTER_CLASS(TNLBrushGraphic, "NLib5.Graphic")
{
    c.Field(u"FBrushRec", &TNLBrushGraphic::m_rec).IO();
    c.Property(u"BrushRec", &TNLBrushGraphic::BrushRec, &TNLBrushGraphic::SetBrushRec);
}

NL_REGISTER_CLASS(TNLFontGraphic, "NLib5.Graphic")
{
    c.Field(u"FFontRec", &TNLFontGraphic::m_rec).IO();
    c.Property(u"FontRec", &TNLFontGraphic::FontRec, &TNLFontGraphic::SetFontRec);
}

NL_REGISTER_CLASS(TNLMeasureGraphic, "NLib5.Graphic")
{
    c.Field(u"FMeasureRec", &TNLMeasureGraphic::m_rec).IO();
    c.Property(u"MeasureRec", &TNLMeasureGraphic::MeasureRec, &TNLMeasureGraphic::SetMeasureRec);
}

NL_REGISTER_CLASS(TNLArrowGraphic, "NLib5.Graphic")
{
    c.Field(u"FArrowRec", &TNLArrowGraphic::m_rec).IO();
    c.Property(u"ArrowRec", &TNLArrowGraphic::ArrowRec, &TNLArrowGraphic::SetArrowRec);
}
