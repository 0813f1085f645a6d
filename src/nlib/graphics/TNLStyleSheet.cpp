/*
 * Manages six parallel sets of drawing styles, each a list looked up by ID plus a pointer to the
 * current entry. Three templates hold the shared logic for adding, deleting and selecting; the
 * methods of each kind only supply the list, the current pointer, the message and the handler. The
 * lists own the styles and the current pointers merely refer into them, so anything that frees
 * styles must clear those pointers first. Selecting a different style calls the handler of that
 * kind, whereas deleting and resetting call none. The registrations at the end decide which
 * members are stored and which are only reachable as properties.
 */
#include "nlib/graphics/TNLStyleSheet.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/Format.h"

namespace nlib {

namespace {

/// Appends a style of the list's class; the kind's message when the ID is taken.
template<class S>
S* AddStyle(TNLStyleList<S>& list, int32_t id, const char16_t* message)
{
    // The check comes before Add, so a taken ID throws while the list is still unchanged.
    if (list.GetStyle(id))
        throw Exception(Format(message, {id}));
    // Add is not told the ID, so the caller has to write it into the new style's m_id itself.
    return list.Add();
}

// The current pointer is taken by reference so that the sheet's own member is cleared, not a copy
// of it. Deleting any other style leaves the selection alone.
template<class S>
void DeleteStyle(TNLStyleList<S>& list, S*& current, int32_t id)
{
    S* style = list.GetStyle(id);
    if (!style)
        return;
    // The sheet must not go on pointing at a freed style.
    if (style == current)
        current = nullptr;
    list.Delete(style);
}

/// True when a different style became the current one.
template<class S>
bool SelectStyle(const TNLStyleList<S>& list, S*& current, int32_t id)
{
    // Choosing the current ID again is not a change, which keeps the handler from being called
    // twice for the same selection.
    if (current && current->ID() == id)
        return false;
    // An unknown ID leaves the old selection in place: with style 0 current and only 0 and 3 in
    // the list, 7 returns false and keeps 0, while 3 returns true.
    S* style = list.GetStyle(id);
    if (!style)
        return false;
    current = style;
    return true;
}

} // namespace

TNLStyleSheet::TNLStyleSheet(TNLCustomNode* parent) : TNLNode(parent)
{
    // The lists have to exist before the Add calls below, since each of those searches its list at
    // once.
    m_penList = new TNLStyleList<TNLPenStyle>(this);
    m_linePatternList = new TNLStyleList<TNLLinePatternStyle>(this);
    m_brushList = new TNLStyleList<TNLBrushStyle>(this);
    m_fontList = new TNLStyleList<TNLFontStyle>(this);
    m_measureList = new TNLStyleList<TNLMeasureStyle>(this);
    m_arrowList = new TNLStyleList<TNLArrowStyle>(this);
    m_monochromeMode = false;
    // Adding does not select. A new sheet therefore has a PenCount of 1 while CurrentPenID still
    // gives -1.
    AddPen(0);
    AddLinePattern(0);
    AddBrush(0);
    AddFont(0);
    AddMeasure(0);
    AddArrow(0);
    Reset();
}

// Frees the lists; the current pointers own nothing and need no delete of their own.
TNLStyleSheet::~TNLStyleSheet()
{
    delete m_penList;
    delete m_linePatternList;
    delete m_brushList;
    delete m_fontList;
    delete m_measureList;
    delete m_arrowList;
}

// Drops the selection but keeps the styles. Afterwards even the previously current ID counts as a
// change: with pen 0 current, Reset followed by SetCurrentPenID(0) calls the handler again.
void TNLStyleSheet::Reset()
{
    m_currentPen = nullptr;
    m_currentLinePattern = nullptr;
    m_currentBrush = nullptr;
    m_currentFont = nullptr;
    m_currentMeasure = nullptr;
    m_currentArrow = nullptr;
}

// Neither reader nor done is touched. Since Reset calls no handler, listeners are not told that
// the selection has gone.
void TNLStyleSheet::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    Reset();
}

TNLPenStyle* TNLStyleSheet::AddPen(int32_t AID)
{
    TNLPenStyle* style = AddStyle(*m_penList, AID, u"Pen with ID=%d already exists.");
    // The ID property is registered without a setter, so the sheet writes the field directly.
    // Until this line runs, the new pen cannot be relied on to be found under AID.
    style->m_id = AID;
    return style;
}

void TNLStyleSheet::DelPen(int32_t AID)
{
    DeleteStyle(*m_penList, m_currentPen, AID);
}

int32_t TNLStyleSheet::GetPenID(int32_t AIndex) const
{
    // Takes a position, not an ID: on a new sheet, after AddPen(7), position 1 gives 7. The result
    // is dereferenced at once, so range checking rests with GetListItem.
    return m_penList->GetListItem(AIndex)->ID();
}

int32_t TNLStyleSheet::CurrentPenID() const
{
    return m_currentPen ? m_currentPen->ID() : -1;
}

void TNLStyleSheet::SetCurrentPenID(int32_t Value)
{
    // SelectStyle must stay on the left of &&, so that the pen is selected even when no handler is
    // set. The pointer has already moved when the handler runs, so a handler that asks for
    // CurrentPenID sees the new ID.
    if (SelectStyle(*m_penList, m_currentPen, Value) && m_onPenChanged)
        m_onPenChanged(this, m_currentPen->PenRec());
}

TNLLinePatternStyle* TNLStyleSheet::AddLinePattern(int32_t AID)
{
    // IDs are unique within a kind only, because just this one list is searched; a pen and a line
    // pattern may both have ID 3.
    TNLLinePatternStyle* style = AddStyle(*m_linePatternList, AID, u"LinePattern with ID=%d already exists.");
    style->m_id = AID;
    return style;
}

void TNLStyleSheet::DelLinePattern(int32_t AID)
{
    // Listeners are not told when the current line pattern is removed this way;
    // CurrentLinePatternID simply turns to -1.
    DeleteStyle(*m_linePatternList, m_currentLinePattern, AID);
}

int32_t TNLStyleSheet::GetLinePatternID(int32_t AIndex) const
{
    return m_linePatternList->GetListItem(AIndex)->ID();
}

int32_t TNLStyleSheet::CurrentLinePatternID() const
{
    return m_currentLinePattern ? m_currentLinePattern->ID() : -1;
}

void TNLStyleSheet::SetCurrentLinePatternID(int32_t Value)
{
    // The handler gets a record and not the style; the style itself is available through
    // CurrentLinePattern on the sender.
    if (SelectStyle(*m_linePatternList, m_currentLinePattern, Value) && m_onLinePatternChanged)
        m_onLinePatternChanged(this, m_currentLinePattern->LinePatternRec());
}

TNLBrushStyle* TNLStyleSheet::AddBrush(int32_t AID)
{
    TNLBrushStyle* style = AddStyle(*m_brushList, AID, u"Brush with ID=%d already exists.");
    style->m_id = AID;
    return style;
}

void TNLStyleSheet::DelBrush(int32_t AID)
{
    // After the current brush is deleted and another added under the same ID, that one is not
    // selected by itself; SetCurrentBrushID has to be called again.
    DeleteStyle(*m_brushList, m_currentBrush, AID);
}

int32_t TNLStyleSheet::GetBrushID(int32_t AIndex) const
{
    return m_brushList->GetListItem(AIndex)->ID();
}

int32_t TNLStyleSheet::CurrentBrushID() const
{
    return m_currentBrush ? m_currentBrush->ID() : -1;
}

void TNLStyleSheet::SetCurrentBrushID(int32_t Value)
{
    // The non-null test on the current brush is not needed here, because a true result from
    // SelectStyle means it was just set.
    if (SelectStyle(*m_brushList, m_currentBrush, Value) && m_onBrushChanged)
        m_onBrushChanged(this, m_currentBrush->BrushRec());
}

TNLFontStyle* TNLStyleSheet::AddFont(int32_t AID)
{
    // The throw leaves AddFont before m_id is written, so the font that already holds the ID is
    // not altered.
    TNLFontStyle* style = AddStyle(*m_fontList, AID, u"Font with ID=%d already exists.");
    style->m_id = AID;
    return style;
}

void TNLStyleSheet::DelFont(int32_t AID)
{
    DeleteStyle(*m_fontList, m_currentFont, AID);
}

int32_t TNLStyleSheet::GetFontID(int32_t AIndex) const
{
    return m_fontList->GetListItem(AIndex)->ID();
}

int32_t TNLStyleSheet::CurrentFontID() const
{
    return m_currentFont ? m_currentFont->ID() : -1;
}

void TNLStyleSheet::SetCurrentFontID(int32_t Value)
{
    // Editing the current font's record does not pass through here, so it raises no event; only a
    // change of selection does.
    if (SelectStyle(*m_fontList, m_currentFont, Value) && m_onFontChanged)
        m_onFontChanged(this, m_currentFont->FontRec());
}

TNLMeasureStyle* TNLStyleSheet::AddMeasure(int32_t AID)
{
    TNLMeasureStyle* style = AddStyle(*m_measureList, AID, u"Measure with ID=%d already exists.");
    style->m_id = AID;
    return style;
}

void TNLStyleSheet::DelMeasure(int32_t AID)
{
    DeleteStyle(*m_measureList, m_currentMeasure, AID);
}

int32_t TNLStyleSheet::GetMeasureID(int32_t AIndex) const
{
    // Together with MeasureCount this allows walking the list by position, from 0 to the count
    // less one.
    return m_measureList->GetListItem(AIndex)->ID();
}

int32_t TNLStyleSheet::CurrentMeasureID() const
{
    return m_currentMeasure ? m_currentMeasure->ID() : -1;
}

void TNLStyleSheet::SetCurrentMeasureID(int32_t Value)
{
    if (SelectStyle(*m_measureList, m_currentMeasure, Value) && m_onMeasureChanged)
        m_onMeasureChanged(this, m_currentMeasure->MeasureRec());
}

TNLArrowStyle* TNLStyleSheet::AddArrow(int32_t AID)
{
    TNLArrowStyle* style = AddStyle(*m_arrowList, AID, u"Arrow with ID=%d already exists.");
    style->m_id = AID;
    return style;
}

void TNLStyleSheet::DelArrow(int32_t AID)
{
    // Passing the matching list and current pointer together matters: the pointer is compared with
    // styles from that list.
    DeleteStyle(*m_arrowList, m_currentArrow, AID);
}

int32_t TNLStyleSheet::GetArrowID(int32_t AIndex) const
{
    return m_arrowList->GetListItem(AIndex)->ID();
}

int32_t TNLStyleSheet::CurrentArrowID() const
{
    return m_currentArrow ? m_currentArrow->ID() : -1;
}

void TNLStyleSheet::SetCurrentArrowID(int32_t Value)
{
    if (SelectStyle(*m_arrowList, m_currentArrow, Value) && m_onArrowChanged)
        m_onArrowChanged(this, m_currentArrow->ArrowRec());
}

// -- registration

NL_REGISTER_TEMPLATE_CLASS(TNLStyleList, "NLib5StyleSheet") {}

// Each kind needs both lines, one for the list node and one for the style list built on it; a new
// style kind needs its own pair.
NL_INSTANTIATE_LIST_NODE(nlib::TNLPenStyle)
NL_INSTANTIATE_TEMPLATE_CLASS(nlib::TNLStyleList, nlib::TNLPenStyle)
NL_INSTANTIATE_LIST_NODE(nlib::TNLLinePatternStyle)
NL_INSTANTIATE_TEMPLATE_CLASS(nlib::TNLStyleList, nlib::TNLLinePatternStyle)
NL_INSTANTIATE_LIST_NODE(nlib::TNLBrushStyle)
NL_INSTANTIATE_TEMPLATE_CLASS(nlib::TNLStyleList, nlib::TNLBrushStyle)
NL_INSTANTIATE_LIST_NODE(nlib::TNLFontStyle)
NL_INSTANTIATE_TEMPLATE_CLASS(nlib::TNLStyleList, nlib::TNLFontStyle)
NL_INSTANTIATE_LIST_NODE(nlib::TNLMeasureStyle)
NL_INSTANTIATE_TEMPLATE_CLASS(nlib::TNLStyleList, nlib::TNLMeasureStyle)
NL_INSTANTIATE_LIST_NODE(nlib::TNLArrowStyle)
NL_INSTANTIATE_TEMPLATE_CLASS(nlib::TNLStyleList, nlib::TNLArrowStyle)


NL_REGISTER_CLASS(TNLCustomStyle, "NLib5StyleSheet")
{
    // Registered on the base class, apart from the records of the derived styles.
    c.Field(u"FID", &TNLCustomStyle::m_id).IO();
    c.Property(u"ID", &TNLCustomStyle::ID);
}

NL_REGISTER_CLASS(TNLPenStyle, "NLib5StyleSheet")
{
    // The whole record is the one entry marked IO(); the properties below give named access and
    // carry no such mark.
    c.Field(u"FPenRec", &TNLPenStyle::m_rec).IO();
    c.Property(u"PenRec", &TNLPenStyle::PenRec, &TNLPenStyle::SetPenRec);
    c.Property(u"Layer", &TNLPenStyle::Layer, &TNLPenStyle::SetLayer);
    c.Property(u"Color", &TNLPenStyle::Color, &TNLPenStyle::SetColor);
    c.Property(u"Mode", &TNLPenStyle::Mode, &TNLPenStyle::SetMode);
    c.Property(u"Style", &TNLPenStyle::Style, &TNLPenStyle::SetStyle);
    c.Property(u"Width", &TNLPenStyle::Width, &TNLPenStyle::SetWidth);
    c.Property(u"WidthUnit", &TNLPenStyle::WidthUnit, &TNLPenStyle::SetWidthUnit);
}

NL_REGISTER_CLASS(TNLLinePatternStyle, "NLib5StyleSheet")
{
    c.Field(u"FLinePatternRec", &TNLLinePatternStyle::m_rec).IO();
    c.Property(u"LinePatternRec", &TNLLinePatternStyle::LinePatternRec, &TNLLinePatternStyle::SetLinePatternRec);
    c.Property(u"Layer", &TNLLinePatternStyle::Layer, &TNLLinePatternStyle::SetLayer);
    c.Property(u"Pattern", &TNLLinePatternStyle::Pattern, &TNLLinePatternStyle::SetPattern);
    c.Property(u"Length", &TNLLinePatternStyle::Length, &TNLLinePatternStyle::SetLength);
    c.Property(u"LengthUnit", &TNLLinePatternStyle::LengthUnit, &TNLLinePatternStyle::SetLengthUnit);
}

NL_REGISTER_CLASS(TNLBrushStyle, "NLib5StyleSheet")
{
    c.Field(u"FBrushRec", &TNLBrushStyle::m_rec).IO();
    c.Property(u"BrushRec", &TNLBrushStyle::BrushRec, &TNLBrushStyle::SetBrushRec);
    c.Property(u"Layer", &TNLBrushStyle::Layer, &TNLBrushStyle::SetLayer);
    c.Property(u"Color", &TNLBrushStyle::Color, &TNLBrushStyle::SetColor);
    c.Property(u"Style", &TNLBrushStyle::Style, &TNLBrushStyle::SetStyle);
}

NL_REGISTER_CLASS(TNLFontStyle, "NLib5StyleSheet")
{
    // The font name, height and style have no fields of their own here, so FFontRec is what
    // carries the font when stored.
    c.Field(u"FFontRec", &TNLFontStyle::m_rec).IO();
    c.Property(u"FontRec", &TNLFontStyle::FontRec, &TNLFontStyle::SetFontRec);
    c.Property(u"Layer", &TNLFontStyle::Layer, &TNLFontStyle::SetLayer);
    c.Property(u"Color", &TNLFontStyle::Color, &TNLFontStyle::SetColor);
    c.Property(u"FontName", &TNLFontStyle::FontName, &TNLFontStyle::SetFontName);
    c.Property(u"Height", &TNLFontStyle::Height, &TNLFontStyle::SetHeight);
    c.Property(u"HeightUnit", &TNLFontStyle::HeightUnit, &TNLFontStyle::SetHeightUnit);
    c.Property(u"Style", &TNLFontStyle::Style, &TNLFontStyle::SetStyle);
}

NL_REGISTER_CLASS(TNLMeasureStyle, "NLib5StyleSheet")
{
    c.Field(u"FMeasureRec", &TNLMeasureStyle::m_rec).IO();
    c.Property(u"MeasureRec", &TNLMeasureStyle::MeasureRec, &TNLMeasureStyle::SetMeasureRec);
    c.Property(u"Layer", &TNLMeasureStyle::Layer, &TNLMeasureStyle::SetLayer);
    c.Property(u"Distance1", &TNLMeasureStyle::Distance1, &TNLMeasureStyle::SetDistance1);
    c.Property(u"DistanceN", &TNLMeasureStyle::DistanceN, &TNLMeasureStyle::SetDistanceN);
    c.Property(u"Overhang", &TNLMeasureStyle::Overhang, &TNLMeasureStyle::SetOverhang);
    c.Property(u"ArrowLength", &TNLMeasureStyle::ArrowLength, &TNLMeasureStyle::SetArrowLength);
    c.Property(u"ArrowWidth", &TNLMeasureStyle::ArrowWidth, &TNLMeasureStyle::SetArrowWidth);
    c.Property(u"ScaleUnit", &TNLMeasureStyle::ScaleUnit, &TNLMeasureStyle::SetScaleUnit);
    c.Property(u"TextFormat", &TNLMeasureStyle::TextFormat, &TNLMeasureStyle::SetTextFormat);
}

NL_REGISTER_CLASS(TNLArrowStyle, "NLib5StyleSheet")
{
    c.Field(u"FArrowRec", &TNLArrowStyle::m_rec).IO();
    c.Property(u"ArrowRec", &TNLArrowStyle::ArrowRec, &TNLArrowStyle::SetArrowRec);
    c.Property(u"Layer", &TNLArrowStyle::Layer, &TNLArrowStyle::SetLayer);
    c.Property(u"ArrowLength", &TNLArrowStyle::ArrowLength, &TNLArrowStyle::SetArrowLength);
    c.Property(u"ArrowWidth", &TNLArrowStyle::ArrowWidth, &TNLArrowStyle::SetArrowWidth);
    c.Property(u"ScaleUnit", &TNLArrowStyle::ScaleUnit, &TNLArrowStyle::SetScaleUnit);
}

NL_REGISTER_CLASS(TNLStyleSheet, "NLib5StyleSheet")
{
    // The current pointers and the handlers are deliberately absent from the fields, as they are
    // not stored. A new member that must be stored needs its own line with IO().
    c.Field(u"FPenList", &TNLStyleSheet::m_penList).IO();
    c.Field(u"FLinePatternList", &TNLStyleSheet::m_linePatternList).IO();
    c.Field(u"FBrushList", &TNLStyleSheet::m_brushList).IO();
    c.Field(u"FFontList", &TNLStyleSheet::m_fontList).IO();
    c.Field(u"FMeasureList", &TNLStyleSheet::m_measureList).IO();
    c.Field(u"FArrowList", &TNLStyleSheet::m_arrowList).IO();
    c.Field(u"FMonochromeMode", &TNLStyleSheet::m_monochromeMode).IO();
    // The counts have a getter only, since they follow from the lists and change through the Add
    // and Del methods.
    c.Property(u"PenCount", &TNLStyleSheet::PenCount);
    c.Property(u"LinePatternCount", &TNLStyleSheet::LinePatternCount);
    c.Property(u"BrushCount", &TNLStyleSheet::BrushCount);
    c.Property(u"FontCount", &TNLStyleSheet::FontCount);
    c.Property(u"MeasureCount", &TNLStyleSheet::MeasureCount);
    c.Property(u"ArrowCount", &TNLStyleSheet::ArrowCount);
    c.Property(u"MonochromeMode", &TNLStyleSheet::MonochromeMode, &TNLStyleSheet::SetMonochromeMode);
    // Writing this property goes through the setter, so it can call the handler just as a direct
    // call does.
    c.Property(u"CurrentPenID", &TNLStyleSheet::CurrentPenID, &TNLStyleSheet::SetCurrentPenID);
    c.Property(u"CurrentLinePatternID", &TNLStyleSheet::CurrentLinePatternID, &TNLStyleSheet::SetCurrentLinePatternID);
    c.Property(u"CurrentBrushID", &TNLStyleSheet::CurrentBrushID, &TNLStyleSheet::SetCurrentBrushID);
    c.Property(u"CurrentFontID", &TNLStyleSheet::CurrentFontID, &TNLStyleSheet::SetCurrentFontID);
    c.Property(u"CurrentMeasureID", &TNLStyleSheet::CurrentMeasureID, &TNLStyleSheet::SetCurrentMeasureID);
    c.Property(u"CurrentArrowID", &TNLStyleSheet::CurrentArrowID, &TNLStyleSheet::SetCurrentArrowID);
    // Read-only: the selection is changed by ID, which ensures that the current style belongs to
    // this sheet's list.
    c.Property(u"CurrentPen", &TNLStyleSheet::CurrentPen);
    c.Property(u"CurrentLinePattern", &TNLStyleSheet::CurrentLinePattern);
    c.Property(u"CurrentBrush", &TNLStyleSheet::CurrentBrush);
    c.Property(u"CurrentFont", &TNLStyleSheet::CurrentFont);
    c.Property(u"CurrentMeasure", &TNLStyleSheet::CurrentMeasure);
    c.Property(u"CurrentArrow", &TNLStyleSheet::CurrentArrow);
    // Makes the load hook reachable by name, so the string has to stay in step with what a lookup
    // asks for.
    c.Method(u"RTTI_PreLoad", &TNLStyleSheet::RTTI_PreLoad);
}

} // namespace nlib
