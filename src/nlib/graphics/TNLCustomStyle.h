/*
 * Wraps six kinds of drawing record (pen, line pattern, brush, font, measure, arrow) as nodes that
 * can stand in a list and be found by an ID. A node fills its record with Init() when it is made;
 * after that the setters store what they are given, without a range check, a unit conversion or a
 * notice to anyone. TNLStyleList searches its nodes in order for an ID, while the IDs themselves
 * are written by the friend class TNLStyleSheet.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/graphics/StyleRecords.h"

#include <cstdint>

namespace nlib {

class TNLStyleSheet;

/// A style of a style sheet: one record under an ID that is unique within its kind. A new
/// style has the ID -1 until the sheet that adds it sets the real one.
class TNLCustomStyle : public TNLNode {
    NL_OBJECT(TNLCustomStyle, TNLNode)
public:
    explicit TNLCustomStyle(TNLCustomNode* parent = nullptr) : TNLNode(parent) {}
    int32_t ID() const { return m_id; }

private:
    // There is no public setter for the ID: other code could otherwise give two styles of one kind
    // the same number, and GetStyle would then find just the first.
    friend class TNLStyleSheet;
    // Several styles may carry -1 at the same time, so it does not identify a style that has not
    // been added yet.
    int32_t m_id = -1;
};

// Each style class holds one stored record, made with the record's defaults; the properties
// read and write single fields or the whole record.

class TNLPenStyle : public TNLCustomStyle {
    NL_OBJECT(TNLPenStyle, TNLCustomStyle)
public:
    // m_rec already exists when this body runs; Init() then puts in the defaults, before a getter
    // can be called.
    explicit TNLPenStyle(TNLCustomNode* parent = nullptr) : TNLCustomStyle(parent) { m_rec.Init(); }
    // The reference shows later changes made through the setters and ends with the node; copy the
    // record to keep its present state.
    const TNLPenRec& PenRec() const { return m_rec; }
    // Replaces the layer along with the other fields; the node's ID is kept outside the record and
    // stays.
    void SetPenRec(const TNLPenRec& v) { m_rec = v; }
    QString Layer() const { return m_rec.Layer; }
    void SetLayer(QString v) { m_rec.Layer = v; }
    TColor Color() const { return m_rec.Color; }
    void SetColor(TColor v) { m_rec.Color = v; }
    TPenMode Mode() const { return m_rec.Mode; }
    void SetMode(TPenMode v) { m_rec.Mode = v; }
    TPenStyle Style() const { return m_rec.Style; }
    void SetStyle(TPenStyle v) { m_rec.Style = v; }
    double Width() const { return m_rec.Width; }
    void SetWidth(double v) { m_rec.Width = v; }
    TNLScaleUnit WidthUnit() const { return m_rec.WidthUnit; }
    // Changes the unit alone: a width of 0.5 stays 0.5 and merely counts in the new unit. To keep
    // the drawn width, convert the number and set it as well.
    void SetWidthUnit(TNLScaleUnit v) { m_rec.WidthUnit = v; }

private:
    TNLPenRec m_rec;
};

class TNLLinePatternStyle : public TNLCustomStyle {
    NL_OBJECT(TNLLinePatternStyle, TNLCustomStyle)
public:
    explicit TNLLinePatternStyle(TNLCustomNode* parent = nullptr) : TNLCustomStyle(parent) { m_rec.Init(); }
    const TNLLinePatternRec& LinePatternRec() const { return m_rec; }
    void SetLinePatternRec(const TNLLinePatternRec& v) { m_rec = v; }
    QString Layer() const { return m_rec.Layer; }
    void SetLayer(QString v) { m_rec.Layer = v; }
    // Hands out a copy, so changing the returned vector leaves the style as it was; write it back
    // with SetPattern.
    std::vector<uint8_t> Pattern() const { return m_rec.Pattern; }
    void SetPattern(std::vector<uint8_t> v) { m_rec.Pattern = v; }
    double Length() const { return m_rec.Length; }
    void SetLength(double v) { m_rec.Length = v; }
    TNLScaleUnit LengthUnit() const { return m_rec.LengthUnit; }
    // As with the pen's width, the length keeps its number when the unit changes.
    void SetLengthUnit(TNLScaleUnit v) { m_rec.LengthUnit = v; }

private:
    TNLLinePatternRec m_rec;
};

class TNLBrushStyle : public TNLCustomStyle {
    NL_OBJECT(TNLBrushStyle, TNLCustomStyle)
public:
    explicit TNLBrushStyle(TNLCustomNode* parent = nullptr) : TNLCustomStyle(parent) { m_rec.Init(); }
    const TNLBrushRec& BrushRec() const { return m_rec; }
    void SetBrushRec(const TNLBrushRec& v) { m_rec = v; }
    QString Layer() const { return m_rec.Layer; }
    // An empty layer is allowed: TNLDXFPainter then draws on its default layer.
    void SetLayer(QString v) { m_rec.Layer = v; }
    TColor Color() const { return m_rec.Color; }
    void SetColor(TColor v) { m_rec.Color = v; }
    TBrushStyle Style() const { return m_rec.Style; }
    // bsClear matters beyond filling: TNLDXFPainter leaves out the outline of a polygon too while
    // the current brush has this style.
    void SetStyle(TBrushStyle v) { m_rec.Style = v; }

private:
    TNLBrushRec m_rec;
};

class TNLFontStyle : public TNLCustomStyle {
    NL_OBJECT(TNLFontStyle, TNLCustomStyle)
public:
    explicit TNLFontStyle(TNLCustomNode* parent = nullptr) : TNLCustomStyle(parent) { m_rec.Init(); }
    const TNLFontRec& FontRec() const { return m_rec; }
    void SetFontRec(const TNLFontRec& v) { m_rec = v; }
    QString Layer() const { return m_rec.Layer; }
    void SetLayer(QString v) { m_rec.Layer = v; }
    TColor Color() const { return m_rec.Color; }
    void SetColor(TColor v) { m_rec.Color = v; }
    QString FontName() const { return m_rec.FontName; }
    void SetFontName(QString v) { m_rec.FontName = v; }
    double Height() const { return m_rec.Height; }
    void SetHeight(double v) { m_rec.Height = v; }
    TNLScaleUnit HeightUnit() const { return m_rec.HeightUnit; }
    void SetHeightUnit(TNLScaleUnit v) { m_rec.HeightUnit = v; }
    TFontStyles Style() const { return m_rec.Style; }
    void SetStyle(TFontStyles v) { m_rec.Style = v; }
    // Asks the record at each call and keeps no width here, so nothing has to be reset when the
    // font name, height or style changes.
    double TextWidth(const QString& AText) const { return m_rec.TextWidth(AText); }

private:
    TNLFontRec m_rec;
};

class TNLMeasureStyle : public TNLCustomStyle {
    NL_OBJECT(TNLMeasureStyle, TNLCustomStyle)
public:
    explicit TNLMeasureStyle(TNLCustomNode* parent = nullptr) : TNLCustomStyle(parent) { m_rec.Init(); }
    const TNLMeasureRec& MeasureRec() const { return m_rec; }
    void SetMeasureRec(const TNLMeasureRec& v) { m_rec = v; }
    QString Layer() const { return m_rec.Layer; }
    void SetLayer(QString v) { m_rec.Layer = v; }
    double Distance1() const { return m_rec.Distance1; }
    void SetDistance1(double v) { m_rec.Distance1 = v; }
    double DistanceN() const { return m_rec.DistanceN; }
    void SetDistanceN(double v) { m_rec.DistanceN = v; }
    double Overhang() const { return m_rec.Overhang; }
    void SetOverhang(double v) { m_rec.Overhang = v; }
    double ArrowLength() const { return m_rec.ArrowLength; }
    void SetArrowLength(double v) { m_rec.ArrowLength = v; }
    double ArrowWidth() const { return m_rec.ArrowWidth; }
    void SetArrowWidth(double v) { m_rec.ArrowWidth = v; }
    TNLScaleUnit ScaleUnit() const { return m_rec.ScaleUnit; }
    // One unit field stands beside five separate lengths; setting it converts none of them.
    void SetScaleUnit(TNLScaleUnit v) { m_rec.ScaleUnit = v; }
    QString TextFormat() const { return m_rec.TextFormat; }
    void SetTextFormat(QString v) { m_rec.TextFormat = v; }

private:
    TNLMeasureRec m_rec;
};

class TNLArrowStyle : public TNLCustomStyle {
    NL_OBJECT(TNLArrowStyle, TNLCustomStyle)
public:
    explicit TNLArrowStyle(TNLCustomNode* parent = nullptr) : TNLCustomStyle(parent) { m_rec.Init(); }
    const TNLArrowRec& ArrowRec() const { return m_rec; }
    void SetArrowRec(const TNLArrowRec& v) { m_rec = v; }
    QString Layer() const { return m_rec.Layer; }
    void SetLayer(QString v) { m_rec.Layer = v; }
    double ArrowLength() const { return m_rec.ArrowLength; }
    // Independent of the field of the same name in TNLMeasureStyle: the two records share no
    // values.
    void SetArrowLength(double v) { m_rec.ArrowLength = v; }
    double ArrowWidth() const { return m_rec.ArrowWidth; }
    void SetArrowWidth(double v) { m_rec.ArrowWidth = v; }
    TNLScaleUnit ScaleUnit() const { return m_rec.ScaleUnit; }
    void SetScaleUnit(TNLScaleUnit v) { m_rec.ScaleUnit = v; }

private:
    TNLArrowRec m_rec;
};

/// The owning list of the styles of one kind, in the order they were added. Instances exist
/// for the six style classes (registered as "NLib5StyleSheet.TNLStyleList<...>").
template<class T>
class TNLStyleList : public TNLListNode<T> {
    NL_TEMPLATE_OBJECT(TNLStyleList, TNLListNode<T>)
public:
    explicit TNLStyleList(TNLCustomNode* parent = nullptr) : TNLListNode<T>(parent) {}
    /// The first style with that ID, or nullptr.
    T* GetStyle(int32_t AID) const
    {
        // The search is linear and compares the present IDs, so there is no index to update when
        // TNLStyleSheet changes one. The base class depends on T, hence the "this->" before its
        // methods.
        for (int32_t i = 0; i < this->GetCount(); ++i) {
            // The cast is not checked at run time: the list must hold nothing but T nodes.
            T* style = static_cast<T*>(this->GetItem(i));
            if (style->ID() == AID)
                return style;
        }
        // Reached for an empty list as well; callers have to test the result before using it.
        return nullptr;
    }
};

} // namespace nlib
