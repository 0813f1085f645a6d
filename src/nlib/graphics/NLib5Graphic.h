#pragma once

#include "nlib/core/TObject.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLRect2d.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

class QIODevice;

namespace nlib {

struct TNLAngle;
class TNLPainter;
class TNLStyleSheet;
class TNLBinReader;
class TNLBinWriter;
class TNLGraphicElement;
class TNLGraphicGroup;
class TNLPolyline;
class TNLPolygon;
class TNLTextGraphic;
class TNLMeasure;
class TNLArrow;
class TNLGraphicView;
struct TNLPenRec;
struct TNLLinePatternRec;
struct TNLBrushRec;
struct TNLFontRec;
struct TNLMeasureRec;
struct TNLArrowRec;
template<typename T> class SharedArray;
using TNLPoint2dArray = SharedArray<TNLPoint2d>;
enum class TNLAlign : uint8_t;
enum class TNLScaleUnit : uint8_t;

/// The depth of an element that has none.
inline constexpr int32_t cNLDeepUnset = std::numeric_limits<int32_t>::min();

/// The outer rectangle of something without extent: every union replaces it, and it counts as
/// invalid.
TNLRect2d EmptyOuterRect();

// Callbacks of the tree walks; copies share the callee.
using TNLGraphicElementMethode = std::function<void(TNLGraphicElement*)>;
using TNLGraphicGroupMethode = std::function<void(TNLGraphicGroup*)>;
using TNLSelectDataMethode = std::function<void(TObject*)>;

/// A node of a device-independent drawing in world millimetres (Y up, degrees counter-
/// clockwise). Painting always starts at the root with Paint and a painter.
class TNLGraphicElement : public TObject {
    NL_OBJECT(TNLGraphicElement, TObject)
public:
    TNLGraphicElement() = default;
    ~TNLGraphicElement() override = default;

    int32_t Deep() const { return m_deep; }
    void SetDeep(int32_t v) { m_deep = v; }
    bool DeepIsSet() const { return m_deep != cNLDeepUnset; }
    int32_t Tag() const { return m_tag; }
    void SetTag(int32_t v) { m_tag = v; }

    // -- virtual operations, in their slot order
    // The base class stays creatable by name (streams hold it), so its drawing and geometry
    // are explicit fallbacks for an element of no shape rather than pure virtual operations:
    // every element with a shape overrides DoPaint, OuterRect and Transform.
    virtual void PaintLevel(TNLPainter* APainter) { DoPaint(APainter); }
    virtual void PaintLevelItems(TNLPainter* APainter) { DoPaint(APainter); }
    /// Fallback: an element of no shape draws nothing.
    virtual void DoPaint(TNLPainter* APainter);
    /// A set depth becomes depth × AFactor + ASummand, rounded half to even; unset stays unset.
    virtual void ChangeDeep(double ASummand, double AFactor);
    /// Fallback: an element that cannot be cut at the line from P1 to P2 stays whole.
    virtual void Trim(const TNLPoint2d& P1, const TNLPoint2d& P2);
    /// Fallback: an element of no shape has no points to map.
    virtual void Transform(const TNLMatrix33& AMatrix);
    virtual void Paint(TNLPainter* APainter) { DoPaint(APainter); }
    virtual TNLRect2d OuterRect() { return EmptyOuterRect(); }
    /// Move, Scale and RotateDeg are Transform with the matrix of the step; an element
    /// overrides them only where it keeps more than points (a text's own angle).
    virtual void Move(double DX, double DY);
    virtual void Scale(double cX, double cY);
    /// About the origin.
    virtual void RotateDeg(double AAngleDeg);
    virtual void RotateDeg(double Xm, double Ym, double AAngleDeg);

    // -- conveniences
    void Trim(double Xa, double Ya, double Xb, double Yb) { Trim(TNLPoint2d(Xa, Ya), TNLPoint2d(Xb, Yb)); }
    void Move(const TNLPoint2d& AP) { Move(AP.X, AP.Y); }
    void RotateDeg(const TNLPoint2d& Pm, double AAngleDeg) { RotateDeg(Pm.X, Pm.Y, AAngleDeg); }
    void Rotate(const TNLAngle& AAngle);
    void Rotate(double Xm, double Ym, const TNLAngle& AAngle);
    void Rotate(const TNLPoint2d& Pm, const TNLAngle& AAngle);

    /// The object creator of the element classes for the object streams (idempotent).
    static void RegisterObjectCreator();

private:
    friend class TNLGraphicGroup;
    friend class TNLDeepSortingGraphicGroup;
    int32_t m_deep = cNLDeepUnset;
    int32_t m_tag = 0;
    /// Set by the group's constructor: the depth sort walks every element of a tree and asks
    /// this instead of a cast.
    bool m_isGroup = false;
};

/// An inner node: the elements it owns, in paint order, and the style IDs in force while they
/// paint (-1: the style around the group).
class TNLGraphicGroup : public TNLGraphicElement {
    NL_OBJECT(TNLGraphicGroup, TNLGraphicElement)
public:
    TNLGraphicGroup() { m_isGroup = true; }
    ~TNLGraphicGroup() override;

    int32_t PenID() const { return m_penID; }
    void SetPenID(int32_t v) { m_penID = v; }
    int32_t LinePatternID() const { return m_linePatternID; }
    void SetLinePatternID(int32_t v) { m_linePatternID = v; }
    int32_t BrushID() const { return m_brushID; }
    void SetBrushID(int32_t v) { m_brushID = v; }
    int32_t FontID() const { return m_fontID; }
    void SetFontID(int32_t v) { m_fontID = v; }
    int32_t MeasureID() const { return m_measureID; }
    void SetMeasureID(int32_t v) { m_measureID = v; }
    int32_t ArrowID() const { return m_arrowID; }
    void SetArrowID(int32_t v) { m_arrowID = v; }
    /// Painted, but reports the empty rectangle as its outer rectangle.
    bool HiddenOuterRect() const { return m_hiddenOuterRect; }
    void SetHiddenOuterRect(bool v) { m_hiddenOuterRect = v; }
    /// Asks the painter to keep the group as one block.
    bool AsBlock() const { return m_asBlock; }
    void SetAsBlock(bool v) { m_asBlock = v; }
    /// The model object the group draws, for selection; not owned.
    TObject* Data() const { return m_data; }
    void SetData(TObject* v) { m_data = v; }

    int32_t Count() const { return int32_t(m_list.size()); }
    TNLGraphicElement* GetGraphic(int32_t AIndex) const;

    void PaintLevel(TNLPainter* APainter) override;
    void PaintLevelItems(TNLPainter* APainter) override;
    void DoPaint(TNLPainter* APainter) override;
    void ChangeDeep(double ASummand, double AFactor) override;
    void Trim(const TNLPoint2d& P1, const TNLPoint2d& P2) override;
    void Transform(const TNLMatrix33& AMatrix) override;
    void Paint(TNLPainter* APainter) override;
    TNLRect2d OuterRect() override;
    void Move(double DX, double DY) override;
    void Scale(double cX, double cY) override;
    void RotateDeg(double AAngleDeg) override;
    void RotateDeg(double Xm, double Ym, double AAngleDeg) override;
    using TNLGraphicElement::Move;
    using TNLGraphicElement::RotateDeg;
    using TNLGraphicElement::Trim;

    /// Nothing for none; otherwise AGraphic goes to AIndex (0..Count, else EListError), the
    /// group owns it and returns it.
    virtual TNLGraphicElement* InsertItem(int32_t AIndex, TNLGraphicElement* AGraphic);
    TNLGraphicElement* Add(TNLGraphicElement* AGraphic) { return InsertItem(Count(), AGraphic); }
    TNLGraphicElement* Insert(int32_t AIndex, TNLGraphicElement* AGraphic) { return InsertItem(AIndex, AGraphic); }
    TNLGraphicGroup* AddGroup();
    /// Measure and arrow IDs stay -1.
    TNLGraphicGroup* AddGroup(int32_t ADeep, int32_t APenID, int32_t ALinePatternID, int32_t ABrushID, int32_t AFontID);
    void Delete(int32_t AIndex, bool AFree);
    void Clear();
    /// Removes every nested group that is empty after its own DeleteEmpty.
    void DeleteEmpty();
    void Exchange(int32_t AIndex1, int32_t AIndex2);

    /// Every element that is not a group, in order, descending into groups.
    void IterateElement(const TNLGraphicElementMethode& AElementMethod);
    /// Every nested group after its own nested groups; not this group.
    void IterateGroup(const TNLGraphicGroupMethode& AGroupMethod);
    /// The Data of every group whose outer rectangle is valid and meets ASelectRect, inner
    /// groups first.
    void GetSelectData(const TNLRect2d& ASelectRect, const TNLSelectDataMethode& ASelectDataMethode);

    /// A deep copy of the same class; Data is kept at every place of the tree.
    TNLGraphicGroup* Clone();

    /// The drawing as an enhanced metafile (EMF), AScale device pixels per millimetre with the
    /// border in millimetres around it; APixelsPerInch 0: the screen's. The picture takes in
    /// everything drawn, texts and dimensions beyond the outer rectangle included. The painter
    /// ends its paint also when painting fails.
    void SaveAsEMF(QIODevice* AStream, TNLStyleSheet* AStyleSheet, double AScale, int32_t APixelsPerInch,
                   const TNLRect2d& ABorder);
    /// The same picture on the clipboard: the metafile ("image/x-emf", "image/emf"), its SVG
    /// ("image/svg+xml") and a PNG rendering ("image/png"); the border is taken at the
    /// picture's resolution.
    void CopyEMFToClipboard(TNLStyleSheet* AStyleSheet, double AScale, int32_t APixelsPerInch, const TNLRect2d& ABorder);
    /// The drawing as DXF; the painter ends its paint and is freed also when painting fails.
    void SaveAsDXF(QIODevice* AStream, const QString& ADefaultLayer, TNLStyleSheet* AStyleSheet, const TNLRect2d& ABorder);

    // -- builders: style elements (a copy of the record is appended)
    void AddPen(const TNLPenRec& APenRec);
    void AddLinePattern(const TNLLinePatternRec& ALinePatternRec);
    void AddBrush(const TNLBrushRec& ABrushRec);
    void AddFont(const TNLFontRec& AFontRec);
    void AddMeasure(const TNLMeasureRec& AMeasureRec);
    void AddArrow(const TNLArrowRec& AArrowRec);
    // -- builders: point lists (the empty forms return the new element)
    TNLPolyline* AddPolyline();
    void AddPolyline(const TNLPoint2dArray& APointList);
    void AddPolyline(const std::vector<TNLPoint2d>& APointList);
    void AddPolyline(std::initializer_list<TNLPoint2d> APointList);
    void AddPolyline(const std::vector<double>& ACoordinateList);
    void AddPolyline(std::initializer_list<double> ACoordinateList);
    TNLPolygon* AddPolygon();
    void AddPolygon(const TNLPoint2dArray& APointList);
    void AddPolygon(const std::vector<TNLPoint2d>& APointList);
    void AddPolygon(std::initializer_list<TNLPoint2d> APointList);
    void AddPolygon(const std::vector<double>& ACoordinateList);
    void AddPolygon(std::initializer_list<double> ACoordinateList);
    // -- builders: texts (the alignment goes through SetAlign)
    TNLTextGraphic* AddText();
    TNLTextGraphic* AddText(const TNLPoint2d& APoint, const QString& AText, TNLAlign AAlign, double AAngleDeg);
    TNLTextGraphic* AddText(const TNLPoint2d& APoint, const QString& AText, TNLAlign AAlign, double AAngleDeg,
                            TNLScaleUnit AScaleUnit);
    TNLTextGraphic* AddText(const TNLPoint2d& APoint, const QString& AText, TNLAlign AAlign, TNLScaleUnit AScaleUnit,
                            double ATextHeight, double AMaxWidth, double AMaxHeight);
    TNLTextGraphic* AddText(const TNLPoint2d& APoint, const QString& AText, TNLAlign AAlign, TNLAlign AAlignAlt,
                            TNLScaleUnit AScaleUnit, double ATextHeight, double AMaxWidth, double AMaxHeight);
    TNLTextGraphic* AddText(double AX, double AY, const QString& AText, TNLAlign AAlign, double AAngleDeg);
    TNLTextGraphic* AddText(double AX, double AY, const QString& AText, TNLAlign AAlign, double AAngleDeg,
                            TNLScaleUnit AScaleUnit);
    TNLTextGraphic* AddText(double AX, double AY, const QString& AText, TNLAlign AAlign, TNLScaleUnit AScaleUnit,
                            double ATextHeight, double AMaxWidth, double AMaxHeight);
    TNLTextGraphic* AddText(double AX, double AY, const QString& AText, TNLAlign AAlign, TNLAlign AAlignAlt,
                            TNLScaleUnit AScaleUnit, double ATextHeight, double AMaxWidth, double AMaxHeight);
    /// Anchored at the border's point named by the alignment, boxed by the border; nothing (and
    /// nil) for an alignment outside the nine.
    TNLTextGraphic* AddText(const TNLRect2d& ABorder, const QString& AText, TNLAlign AAlign);
    // -- builders: dimensions and arrows
    TNLMeasure* AddMeasure(const TNLPoint2d& APointA, const TNLPoint2d& APointB, int32_t ALevel);
    TNLMeasure* AddMeasure(double AXA, double AYA, double AXB, double AYB, int32_t ALevel);
    TNLMeasure* AddAscendingMeasure(const TNLPoint2d& APointA, const TNLPoint2d& APointB, int32_t ALevel);
    TNLMeasure* AddAscendingMeasure(double AXA, double AYA, double AXB, double AYB, int32_t ALevel);
    TNLMeasure* AddDescendingMeasure(const TNLPoint2d& APointA, const TNLPoint2d& APointB, int32_t ALevel);
    TNLMeasure* AddDescendingMeasure(double AXA, double AYA, double AXB, double AYB, int32_t ALevel);
    TNLMeasure* AddDiameterMeasure(double AXM, double AYM, double ADiameter, double AAngleDeg);
    TNLMeasure* AddDiameterMeasure(const TNLPoint2d& AMidpoint, double ADiameter, double AAngleDeg);
    TNLMeasure* AddRadiusMeasure(double AXM, double AYM, double ARadius, double AAngleDeg);
    TNLMeasure* AddRadiusMeasure(const TNLPoint2d& AMidpoint, double ARadius, double AAngleDeg);
    TNLArrow* AddArrow(const TNLPoint2d& APoint1, const TNLPoint2d& APoint2);
    TNLArrow* AddArrow(double AX1, double AY1, double AX2, double AY2);
    // -- builders: views without a drawing (the caller sets Graphic)
    TNLGraphicView* AddGraphicView(const TNLPoint2d& APosition, double AWidth, double AHeight, TNLAlign AAlign,
                                   double AAngleDeg);
    TNLGraphicView* AddGraphicView(double AXPos, double AYPos, double AWidth, double AHeight, TNLAlign AAlign,
                                   double AAngleDeg);

    // Stream hooks. Data is a reference of the running process: it is written as 0 and read as
    // none, so that no file hands an address of another run to the selection.
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

protected:
    /// Opens the style bracket of Paint and PaintLevel.
    void BeginStyles(TNLPainter* APainter);
    /// Closes it; also runs when painting the elements fails.
    void EndStyles(TNLPainter* APainter);

private:
    friend class TNLDeepSortingGraphicGroup;
    int32_t m_penID = -1;
    int32_t m_linePatternID = -1;
    int32_t m_brushID = -1;
    int32_t m_fontID = -1;
    int32_t m_measureID = -1;
    int32_t m_arrowID = -1;
    bool m_hiddenOuterRect = false;
    bool m_asBlock = false;
    std::vector<TNLGraphicElement*> m_list;
    TObject* m_data = nullptr;
};

/// One depth of a depth-sorting group: the groups of that depth in discovery order (not owned).
struct TNLSortItem {
    int32_t Deep = 0;
    std::vector<TNLGraphicGroup*> List;
};

/// Paints the groups with a set depth anywhere below it level by level, lowest depth first;
/// the order is found on the first paint and kept until the next InsertItem.
class TNLDeepSortingGraphicGroup : public TNLGraphicGroup {
    NL_OBJECT(TNLDeepSortingGraphicGroup, TNLGraphicGroup)
public:
    TNLDeepSortingGraphicGroup() = default;
    ~TNLDeepSortingGraphicGroup() override = default;

    int32_t SortedListCount() const { return int32_t(m_sortedList.size()); }
    const TNLSortItem& GetSortedItem(int32_t AIndex) const;

    /// Builds the sorted array when empty: every nested group takes the inherited style for
    /// each ID that is -1 (for good) and joins its depth's item.
    void Paint(TNLPainter* APainter) override;
    TNLGraphicElement* InsertItem(int32_t AIndex, TNLGraphicElement* AGraphic) override;

private:
    struct TInheritedIDs {
        int32_t Pen, LinePattern, Brush, Font, Measure, Arrow;
    };
    void BuildSortedList();
    void CollectSorted(TNLGraphicGroup* AGroup, const TInheritedIDs& AIDs);
    void AddSorted(TNLGraphicGroup* AGroup);
    std::vector<TNLSortItem> m_sortedList;
};

} // namespace nlib
