#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/graphics/TNLCustomStyle.h"
#include "nlib/util/TNLEvent.h"

#include <cstdint>

namespace nlib {

class TNLBinReader;
class TNLStyleSheet;

// The handler of a kind is called with the sheet and the record of the new current style.
using TNLPenChangedEvent = TNLEvent<void(TNLStyleSheet* Sender, const TNLPenRec& APenRec)>;
using TNLLinePatternChangedEvent = TNLEvent<void(TNLStyleSheet* Sender, const TNLLinePatternRec& ALinePatternRec)>;
using TNLBrushChangedEvent = TNLEvent<void(TNLStyleSheet* Sender, const TNLBrushRec& ABrushRec)>;
using TNLFontChangedEvent = TNLEvent<void(TNLStyleSheet* Sender, const TNLFontRec& AFontRec)>;
using TNLMeasureChangedEvent = TNLEvent<void(TNLStyleSheet* Sender, const TNLMeasureRec& AMeasureRec)>;
using TNLArrowChangedEvent = TNLEvent<void(TNLStyleSheet* Sender, const TNLArrowRec& AArrowRec)>;

/// The drawing vocabulary: pens, line patterns, brushes, fonts, measure styles and arrows,
/// each under an ID unique within its kind. A new sheet holds one style with ID 0 of every
/// kind and no current styles. The stored state is the six lists and the monochrome flag;
/// current styles and handlers are neither stored nor copied by Clone. Painters work on their
/// own copies; the current styles are references into the lists, never owning.
class TNLStyleSheet : public TNLNode {
    NL_OBJECT(TNLStyleSheet, TNLNode)
public:
    explicit TNLStyleSheet(TNLCustomNode* parent = nullptr);
    ~TNLStyleSheet() override;
    TNLStyleSheet(const TNLStyleSheet&) = delete;
    TNLStyleSheet& operator=(const TNLStyleSheet&) = delete;

    /// No current style of any kind afterwards; no handler is called.
    void Reset();
    bool MonochromeMode() const { return m_monochromeMode; }
    void SetMonochromeMode(bool Value) { m_monochromeMode = Value; }

    // -- pens
    /// Appends a pen with the record defaults under AID; Exception "Pen with ID=%d already
    /// exists." when the ID is taken (the sheet stays as it was).
    TNLPenStyle* AddPen(int32_t AID);
    /// Removes and frees the pen with that ID (nothing when there is none); when it is the
    /// current pen, the sheet has no current pen afterwards.
    void DelPen(int32_t AID);
    TNLPenStyle* GetPen(int32_t AID) const { return m_penList->GetStyle(AID); }
    /// The ID of the pen at the position; EListError outside the list.
    int32_t GetPenID(int32_t AIndex) const;
    int32_t PenCount() const { return m_penList->GetCount(); }
    /// -1 when there is no current pen.
    int32_t CurrentPenID() const;
    /// Selects the pen with that ID and calls OnPenChanged; nothing for the current ID or an
    /// ID the sheet does not hold.
    void SetCurrentPenID(int32_t Value);
    TNLPenStyle* CurrentPen() const { return m_currentPen; }
    const TNLPenChangedEvent& OnPenChanged() const { return m_onPenChanged; }
    void SetOnPenChanged(const TNLPenChangedEvent& AEvent) { m_onPenChanged = AEvent; }
    TNLStyleList<TNLPenStyle>* PenList() const { return m_penList; }

    // -- line patterns
    /// Appends a line pattern with the record defaults under AID; Exception "LinePattern with ID=%d already
    /// exists." when the ID is taken (the sheet stays as it was).
    TNLLinePatternStyle* AddLinePattern(int32_t AID);
    /// Removes and frees the line pattern with that ID (nothing when there is none); when it is the
    /// current line pattern, the sheet has no current line pattern afterwards.
    void DelLinePattern(int32_t AID);
    TNLLinePatternStyle* GetLinePattern(int32_t AID) const { return m_linePatternList->GetStyle(AID); }
    /// The ID of the line pattern at the position; EListError outside the list.
    int32_t GetLinePatternID(int32_t AIndex) const;
    int32_t LinePatternCount() const { return m_linePatternList->GetCount(); }
    /// -1 when there is no current line pattern.
    int32_t CurrentLinePatternID() const;
    /// Selects the line pattern with that ID and calls OnLinePatternChanged; nothing for the current ID or an
    /// ID the sheet does not hold.
    void SetCurrentLinePatternID(int32_t Value);
    TNLLinePatternStyle* CurrentLinePattern() const { return m_currentLinePattern; }
    const TNLLinePatternChangedEvent& OnLinePatternChanged() const { return m_onLinePatternChanged; }
    void SetOnLinePatternChanged(const TNLLinePatternChangedEvent& AEvent) { m_onLinePatternChanged = AEvent; }
    TNLStyleList<TNLLinePatternStyle>* LinePatternList() const { return m_linePatternList; }

    // -- brushs
    /// Appends a brush with the record defaults under AID; Exception "Brush with ID=%d already
    /// exists." when the ID is taken (the sheet stays as it was).
    TNLBrushStyle* AddBrush(int32_t AID);
    /// Removes and frees the brush with that ID (nothing when there is none); when it is the
    /// current brush, the sheet has no current brush afterwards.
    void DelBrush(int32_t AID);
    TNLBrushStyle* GetBrush(int32_t AID) const { return m_brushList->GetStyle(AID); }
    /// The ID of the brush at the position; EListError outside the list.
    int32_t GetBrushID(int32_t AIndex) const;
    int32_t BrushCount() const { return m_brushList->GetCount(); }
    /// -1 when there is no current brush.
    int32_t CurrentBrushID() const;
    /// Selects the brush with that ID and calls OnBrushChanged; nothing for the current ID or an
    /// ID the sheet does not hold.
    void SetCurrentBrushID(int32_t Value);
    TNLBrushStyle* CurrentBrush() const { return m_currentBrush; }
    const TNLBrushChangedEvent& OnBrushChanged() const { return m_onBrushChanged; }
    void SetOnBrushChanged(const TNLBrushChangedEvent& AEvent) { m_onBrushChanged = AEvent; }
    TNLStyleList<TNLBrushStyle>* BrushList() const { return m_brushList; }

    // -- fonts
    /// Appends a font with the record defaults under AID; Exception "Font with ID=%d already
    /// exists." when the ID is taken (the sheet stays as it was).
    TNLFontStyle* AddFont(int32_t AID);
    /// Removes and frees the font with that ID (nothing when there is none); when it is the
    /// current font, the sheet has no current font afterwards.
    void DelFont(int32_t AID);
    TNLFontStyle* GetFont(int32_t AID) const { return m_fontList->GetStyle(AID); }
    /// The ID of the font at the position; EListError outside the list.
    int32_t GetFontID(int32_t AIndex) const;
    int32_t FontCount() const { return m_fontList->GetCount(); }
    /// -1 when there is no current font.
    int32_t CurrentFontID() const;
    /// Selects the font with that ID and calls OnFontChanged; nothing for the current ID or an
    /// ID the sheet does not hold.
    void SetCurrentFontID(int32_t Value);
    TNLFontStyle* CurrentFont() const { return m_currentFont; }
    const TNLFontChangedEvent& OnFontChanged() const { return m_onFontChanged; }
    void SetOnFontChanged(const TNLFontChangedEvent& AEvent) { m_onFontChanged = AEvent; }
    TNLStyleList<TNLFontStyle>* FontList() const { return m_fontList; }

    // -- measure styles
    /// Appends a measure style with the record defaults under AID; Exception "Measure with ID=%d already
    /// exists." when the ID is taken (the sheet stays as it was).
    TNLMeasureStyle* AddMeasure(int32_t AID);
    /// Removes and frees the measure style with that ID (nothing when there is none); when it is the
    /// current measure style, the sheet has no current measure style afterwards.
    void DelMeasure(int32_t AID);
    TNLMeasureStyle* GetMeasure(int32_t AID) const { return m_measureList->GetStyle(AID); }
    /// The ID of the measure style at the position; EListError outside the list.
    int32_t GetMeasureID(int32_t AIndex) const;
    int32_t MeasureCount() const { return m_measureList->GetCount(); }
    /// -1 when there is no current measure style.
    int32_t CurrentMeasureID() const;
    /// Selects the measure style with that ID and calls OnMeasureChanged; nothing for the current ID or an
    /// ID the sheet does not hold.
    void SetCurrentMeasureID(int32_t Value);
    TNLMeasureStyle* CurrentMeasure() const { return m_currentMeasure; }
    const TNLMeasureChangedEvent& OnMeasureChanged() const { return m_onMeasureChanged; }
    void SetOnMeasureChanged(const TNLMeasureChangedEvent& AEvent) { m_onMeasureChanged = AEvent; }
    TNLStyleList<TNLMeasureStyle>* MeasureList() const { return m_measureList; }

    // -- arrows
    /// Appends a arrow with the record defaults under AID; Exception "Arrow with ID=%d already
    /// exists." when the ID is taken (the sheet stays as it was).
    TNLArrowStyle* AddArrow(int32_t AID);
    /// Removes and frees the arrow with that ID (nothing when there is none); when it is the
    /// current arrow, the sheet has no current arrow afterwards.
    void DelArrow(int32_t AID);
    TNLArrowStyle* GetArrow(int32_t AID) const { return m_arrowList->GetStyle(AID); }
    /// The ID of the arrow at the position; EListError outside the list.
    int32_t GetArrowID(int32_t AIndex) const;
    int32_t ArrowCount() const { return m_arrowList->GetCount(); }
    /// -1 when there is no current arrow.
    int32_t CurrentArrowID() const;
    /// Selects the arrow with that ID and calls OnArrowChanged; nothing for the current ID or an
    /// ID the sheet does not hold.
    void SetCurrentArrowID(int32_t Value);
    TNLArrowStyle* CurrentArrow() const { return m_currentArrow; }
    const TNLArrowChangedEvent& OnArrowChanged() const { return m_onArrowChanged; }
    void SetOnArrowChanged(const TNLArrowChangedEvent& AEvent) { m_onArrowChanged = AEvent; }
    TNLStyleList<TNLArrowStyle>* ArrowList() const { return m_arrowList; }

    /// Stream hook: the stored lists are read in place of the present styles, so the current
    /// styles are let go first.
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    TNLStyleList<TNLPenStyle>* m_penList = nullptr;
    TNLStyleList<TNLLinePatternStyle>* m_linePatternList = nullptr;
    TNLStyleList<TNLBrushStyle>* m_brushList = nullptr;
    TNLStyleList<TNLFontStyle>* m_fontList = nullptr;
    TNLStyleList<TNLMeasureStyle>* m_measureList = nullptr;
    TNLStyleList<TNLArrowStyle>* m_arrowList = nullptr;
    bool m_monochromeMode = false;
    TNLPenStyle* m_currentPen = nullptr;
    TNLLinePatternStyle* m_currentLinePattern = nullptr;
    TNLBrushStyle* m_currentBrush = nullptr;
    TNLFontStyle* m_currentFont = nullptr;
    TNLMeasureStyle* m_currentMeasure = nullptr;
    TNLArrowStyle* m_currentArrow = nullptr;
    TNLPenChangedEvent m_onPenChanged;
    TNLLinePatternChangedEvent m_onLinePatternChanged;
    TNLBrushChangedEvent m_onBrushChanged;
    TNLFontChangedEvent m_onFontChanged;
    TNLMeasureChangedEvent m_onMeasureChanged;
    TNLArrowChangedEvent m_onArrowChanged;
};

} // namespace nlib
