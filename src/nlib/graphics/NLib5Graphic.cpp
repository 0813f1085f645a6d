/*
 * Keeps a drawing as a tree of elements and groups, and paints, measures, transforms, copies,
 * stores and exports it. A group owns its children, hands transformations down to them and
 * brackets their painting between pushed and popped style ids. The depth-sorting group paints from
 * a flat list of nested groups ordered by depth, built when a paint finds it empty. The EMF,
 * clipboard and DXF exports run the same group painting through different painters, after working
 * out scale and border from the outer rectangle. Copies are made class by class, with the stream
 * as the way for classes not handled directly; the registrations at the end tell the stream which
 * fields to store.
 */
#include "nlib/graphics/NLib5Graphic.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/INLClipboard.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/graphics/NLib5DXF.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLEMFPainter.h"
#include "nlib/graphics/TNLCustomBarcode.h"
#include "nlib/graphics/TNLDXFPainter.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/graphics/TNLPenGraphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace nlib {

TNLRect2d EmptyOuterRect()
{
    // Turned inside out on purpose: Left and Bottom start at the largest double, Right and Top at
    // the most negative. The first valid rectangle merged by min and max therefore replaces all
    // four sides, for example min(max, 3) gives Left = 3. Y grows upwards here, so Top is the
    // larger value.
    constexpr double m = std::numeric_limits<double>::max();
    return TNLRect2d(m, -m, -m, m);
}

namespace {

/// The screen's pixels per inch: the primary screen's logical resolution (96 without one).
double ScreenPixelsPerInch()
{
    // A plain QCoreApplication, or none at all, has no screens to ask, so the cast decides before
    // QGuiApplication is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInch();
    return 96.0;
}

TObject* CreateGraphicElement(const TypeInfo& cls, TObject* /*parent*/)
{
    // Null is the answer for a type outside the element hierarchy as well as for one that cannot
    // be instantiated; otherwise the caller receives a new object.
    if (!cls.InheritsFrom(TNLGraphicElement::StaticType()) || !cls.CanCreate())
        return nullptr;
    return cls.Create();
}

} // namespace

// ---------------------------------------------------------------- TNLGraphicElement

void TNLGraphicElement::ChangeDeep(double ASummand, double AFactor)
{
    // An element without a depth stays without one. Scaling therefore never turns an unsorted
    // element into a sorted one.
    if (!DeepIsSet())
        return;
    // The default rounding mode rounds halves to the even neighbour.
    const double v = std::nearbyint(double(m_deep) * AFactor + ASummand);
    // The condition is a negated range, so a NaN, which fails every comparison, is refused as
    // well. The lowest int32 value is left out too. As an example, depth 5 with factor 0.5 and
    // summand 0 gives 2.5 and becomes 2, while depth 7 gives 3.5 and becomes 4.
    if (!(v >= double(std::numeric_limits<int32_t>::min() + 1) && v <= double(std::numeric_limits<int32_t>::max())))
        throw EArgumentOutOfRange(Format(u"Deep out of range: %g", {v}));
    m_deep = int32_t(v);
}

// Painting, trimming and transforming do nothing at this level. A group can thus pass them to each
// child without asking for its class, and a class overrides just the steps that concern it.
void TNLGraphicElement::DoPaint(TNLPainter*) {}

void TNLGraphicElement::Trim(const TNLPoint2d&, const TNLPoint2d&) {}

void TNLGraphicElement::Transform(const TNLMatrix33&) {}

// Like Scale and RotateDeg below, this only builds a matrix and hands it to Transform. A subclass
// with points has to override Transform alone to follow all of these operations.
void TNLGraphicElement::Move(double DX, double DY)
{
    TNLMatrix33 m;
    m.SetIdentity();
    m.Move(DX, DY);
    Transform(m);
}

void TNLGraphicElement::Scale(double cX, double cY)
{
    TNLMatrix33 m;
    m.SetIdentity();
    m.Scale(cX, cY);
    Transform(m);
}

void TNLGraphicElement::RotateDeg(double AAngleDeg)
{
    TNLMatrix33 m;
    m.SetIdentity();
    m.RotateDeg(AAngleDeg);
    Transform(m);
}

void TNLGraphicElement::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    TNLMatrix33 m;
    m.SetIdentity();
    m.RotateDeg(Xm, Ym, AAngleDeg);
    Transform(m);
}

// The TNLAngle forms convert to degrees and call the virtual degree forms, so an override of
// RotateDeg covers them as well.
void TNLGraphicElement::Rotate(const TNLAngle& AAngle) { RotateDeg(AAngle.GetDeg()); }
void TNLGraphicElement::Rotate(double Xm, double Ym, const TNLAngle& AAngle) { RotateDeg(Xm, Ym, AAngle.GetDeg()); }
void TNLGraphicElement::Rotate(const TNLPoint2d& Pm, const TNLAngle& AAngle) { RotateDeg(Pm.X, Pm.Y, AAngle.GetDeg()); }

void TNLGraphicElement::RegisterObjectCreator()
{
    // Repeated calls are harmless to the type list: the creator is registered by the first one
    // only.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TNLTypeDefList::RegisterObjectCreator(StaticType(), &CreateGraphicElement);
}

// ---------------------------------------------------------------- TNLGraphicGroup

TNLGraphicGroup::~TNLGraphicGroup() { Clear(); }

// The pointer returned still belongs to the group. Other methods here also call this for its index
// check alone.
TNLGraphicElement* TNLGraphicGroup::GetGraphic(int32_t AIndex) const
{
    if (AIndex < 0 || AIndex >= Count())
        throw EListError(Format(cListIndexError, {AIndex}));
    return m_list[size_t(AIndex)];
}

// All six ids are pushed whatever their value, so EndStyles can pop all six without a record of
// what was set. A style kind added here needs its pop there.
void TNLGraphicGroup::BeginStyles(TNLPainter* APainter)
{
    APainter->PushPenStyleID(m_penID);
    APainter->PushLinePatternStyleID(m_linePatternID);
    APainter->PushBrushStyleID(m_brushID);
    APainter->PushFontStyleID(m_fontID);
    APainter->PushMeasureStyleID(m_measureID);
    APainter->PushArrowStyleID(m_arrowID);
    APainter->PaintGroupBegin(m_asBlock);
}

// The group is closed before the pops, so PaintGroupEnd still runs with the group's own styles in
// force. It must get the same m_asBlock value as PaintGroupBegin.
void TNLGraphicGroup::EndStyles(TNLPainter* APainter)
{
    APainter->PaintGroupEnd(m_asBlock);
    APainter->PopPen();
    APainter->PopLinePattern();
    APainter->PopBrush();
    APainter->PopFont();
    APainter->PopMeasure();
    APainter->PopArrow();
}

namespace {
/// Runs the closing half of a group's style bracket on every way out.
template<class F> void InStyleBracket(TNLGraphicGroup* group, TNLPainter* painter, F&& body,
                                      void (TNLGraphicGroup::*end)(TNLPainter*))
{
    // An exception from the body still reaches the closing half through the guard; otherwise the
    // painter would keep this group's styles for whatever is drawn next. On the normal way Run
    // closes the bracket at once.
    ScopeExit close([group, painter, end] { (group->*end)(painter); });
    body();
    close.Run();
}
} // namespace

// Paints the whole subtree in list order. A nested group opens its own bracket inside this one, so
// its styles lie on top of its parent's and are gone again before the next sibling.
void TNLGraphicGroup::Paint(TNLPainter* APainter)
{
    BeginStyles(APainter);
    InStyleBracket(this, APainter, [&] { DoPaint(APainter); }, &TNLGraphicGroup::EndStyles);
}

// The same bracket as Paint, but the walk stops at children that have a depth of their own.
void TNLGraphicGroup::PaintLevel(TNLPainter* APainter)
{
    BeginStyles(APainter);
    InStyleBracket(this, APainter, [&] { PaintLevelItems(APainter); }, &TNLGraphicGroup::EndStyles);
}

void TNLGraphicGroup::PaintLevelItems(TNLPainter* APainter)
{
    // A child group with its own depth has its own place in the sorted list and would be drawn
    // twice if it were painted here too. With a line in a group of depth 2 and a subgroup of depth
    // 5 beside it, the line appears at depth 2 and the subgroup waits for 5.
    for (TNLGraphicElement* e : m_list)
        if (e && !e->DeepIsSet())
            e->PaintLevel(APainter);
}

void TNLGraphicGroup::DoPaint(TNLPainter* APainter)
{
    for (TNLGraphicElement* e : m_list)
        if (e)
            e->Paint(APainter);
}

void TNLGraphicGroup::ChangeDeep(double ASummand, double AFactor)
{
    // The group's own depth changes first, then each child decides for itself; children below a
    // group without a depth are reached all the same.
    TNLGraphicElement::ChangeDeep(ASummand, AFactor);
    for (TNLGraphicElement* e : m_list)
        e->ChangeDeep(ASummand, AFactor);
}

void TNLGraphicGroup::Trim(const TNLPoint2d& P1, const TNLPoint2d& P2)
{
    for (TNLGraphicElement* e : m_list)
        e->Trim(P1, P2);
}

void TNLGraphicGroup::Transform(const TNLMatrix33& AMatrix)
{
    for (TNLGraphicElement* e : m_list)
        e->Transform(AMatrix);
}

TNLRect2d TNLGraphicGroup::OuterRect()
{
    // Starts inside out, so a group without children, or with none that has a valid rectangle,
    // returns an invalid one. Callers must test for that before using the sides.
    TNLRect2d r = EmptyOuterRect();
    // A hidden group reports the same invalid rectangle as an empty one, and so its parent leaves
    // it out of its own extent. Painting does not look at this flag.
    if (m_hiddenOuterRect)
        return r;
    for (TNLGraphicElement* e : m_list) {
        if (!e)
            continue;
        const TNLRect2d o = e->OuterRect();
        if (o.IsInvalid())
            continue;
        // Children (0, 10, 5, 0) and (3, 12, 8, 4), given as left, top, right, bottom, merge to
        // (0, 12, 8, 0).
        r.Left = std::min(r.Left, o.Left);
        r.Top = std::max(r.Top, o.Top);
        r.Right = std::max(r.Right, o.Right);
        r.Bottom = std::min(r.Bottom, o.Bottom);
    }
    return r;
}

// Moves, scales and rotations go to the children as such and not as one matrix through Transform,
// so a child class that overrides the single operation gets it.
void TNLGraphicGroup::Move(double DX, double DY)
{
    for (TNLGraphicElement* e : m_list)
        e->Move(DX, DY);
}

void TNLGraphicGroup::Scale(double cX, double cY)
{
    for (TNLGraphicElement* e : m_list)
        e->Scale(cX, cY);
}

void TNLGraphicGroup::RotateDeg(double AAngleDeg)
{
    for (TNLGraphicElement* e : m_list)
        e->RotateDeg(AAngleDeg);
}

void TNLGraphicGroup::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    for (TNLGraphicElement* e : m_list)
        e->RotateDeg(Xm, Ym, AAngleDeg);
}

TNLGraphicElement* TNLGraphicGroup::InsertItem(int32_t AIndex, TNLGraphicElement* AGraphic)
{
    // Null is answered with null and leaves the list unchanged.
    if (!AGraphic)
        return nullptr;
    // Count() itself is allowed and appends. When the index is refused the element has not been
    // taken over and remains the caller's to free; after a successful insert the group deletes it.
    if (AIndex < 0 || AIndex > Count())
        throw EListError(Format(cListIndexError, {AIndex}));
    m_list.insert(m_list.begin() + AIndex, AGraphic);
    return AGraphic;
}

TNLGraphicGroup* TNLGraphicGroup::AddGroup()
{
    return static_cast<TNLGraphicGroup*>(Add(new TNLGraphicGroup));
}

TNLGraphicGroup* TNLGraphicGroup::AddGroup(int32_t ADeep, int32_t APenID, int32_t ALinePatternID, int32_t ABrushID,
                                           int32_t AFontID)
{
    // The measure and arrow ids are not among the parameters and keep the values a new group
    // starts with.
    TNLGraphicGroup* g = AddGroup();
    g->SetDeep(ADeep);
    g->m_penID = APenID;
    g->m_linePatternID = ALinePatternID;
    g->m_brushID = ABrushID;
    g->m_fontID = AFontID;
    return g;
}

// With AFree false the element only leaves the list, and the caller becomes its owner; the pointer
// has to be fetched beforehand. A bad index raises before anything is changed.
void TNLGraphicGroup::Delete(int32_t AIndex, bool AFree)
{
    TNLGraphicElement* e = GetGraphic(AIndex);
    m_list.erase(m_list.begin() + AIndex);
    if (AFree)
        delete e;
}

void TNLGraphicGroup::Clear()
{
    // The list is swapped away first, so the group already counts as empty while its children are
    // being destroyed.
    std::vector<TNLGraphicElement*> list;
    list.swap(m_list);
    for (TNLGraphicElement* e : list)
        delete e;
}

void TNLGraphicGroup::DeleteEmpty()
{
    // Works from the inside out: a group that held nothing but empty groups is empty itself by the
    // time its count is read, and goes as well. After an erase the next element has moved to index
    // i, so i advances only when the element stays.
    for (size_t i = 0; i < m_list.size();) {
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(m_list[i])) {
            g->DeleteEmpty();
            if (g->Count() == 0) {
                m_list.erase(m_list.begin() + ptrdiff_t(i));
                delete g;
                continue;
            }
        }
        ++i;
    }
}

void TNLGraphicGroup::Exchange(int32_t AIndex1, int32_t AIndex2)
{
    // Both calls serve the range check alone; a bad second index raises before the swap and the
    // order stays as it was.
    GetGraphic(AIndex1);
    GetGraphic(AIndex2);
    std::swap(m_list[size_t(AIndex1)], m_list[size_t(AIndex2)]);
}

// Groups are entered but not reported, so the method sees leaves only. It must not add to or
// remove from the lists being walked, since that would invalidate the loop's iterators.
void TNLGraphicGroup::IterateElement(const TNLGraphicElementMethode& AElementMethod)
{
    for (TNLGraphicElement* e : m_list) {
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(e))
            g->IterateElement(AElementMethod);
        else if (e)
            AElementMethod(e);
    }
}

// Inner groups are reported before the one that contains them, and the group the call starts from
// is not reported at all. When the method receives g, the walk through g is over, so it may change
// g's children, but not the list g itself stands in.
void TNLGraphicGroup::IterateGroup(const TNLGraphicGroupMethode& AGroupMethod)
{
    for (TNLGraphicElement* e : m_list)
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(e)) {
            g->IterateGroup(AGroupMethod);
            AGroupMethod(g);
        }
}

// Subgroups report first, so for nested hits the innermost data arrives before the outer.
void TNLGraphicGroup::GetSelectData(const TNLRect2d& ASelectRect, const TNLSelectDataMethode& ASelectDataMethode)
{
    for (TNLGraphicElement* e : m_list)
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(e))
            g->GetSelectData(ASelectRect, ASelectDataMethode);
    // A group without data has nothing to report, but its subgroups have been searched by now.
    if (!m_data)
        return;
    // The rectangle of a hidden group is invalid, so its own data is not reported, even though
    // that of its subgroups may have been.
    const TNLRect2d r = OuterRect();
    if (r.IsValid() && r.IntersectsWith(ASelectRect))
        ASelectDataMethode(m_data);
}

namespace {
/// The stream stores no Data: copy each group's from the group at the same place.
void CopyData(const TNLGraphicGroup& from, TNLGraphicGroup& to)
{
    to.SetData(from.Data());
    // The groups are matched by index alone. The shorter list sets the limit, and pairs that are
    // not both groups are passed over.
    const int32_t n = std::min(from.Count(), to.Count());
    for (int32_t i = 0; i < n; ++i) {
        auto* f = dynamic_cast<TNLGraphicGroup*>(from.GetGraphic(i));
        auto* t = dynamic_cast<TNLGraphicGroup*>(to.GetGraphic(i));
        if (f && t)
            CopyData(*f, *t);
    }
}
} // namespace

namespace {

// Needed ahead of its definition because copying a group copies its children, which may be groups
// again.
TNLGraphicElement* CopyOf(const TNLGraphicElement& AElement);

/// The stream copy, for the classes the direct copy does not know: their stored state is only
/// known to the stream (pictures, classes of other libraries and their subclasses).
TNLGraphicElement* StreamCopy(const TNLGraphicElement& AElement)
{
    // Saving only reads the element; the stream's interface takes it as it takes any object.
    std::unique_ptr<TObject> copy(TNLIO::Clone(const_cast<TNLGraphicElement*>(&AElement)));
    // The result is checked while the smart pointer still holds it, so an object of the wrong type
    // is freed when the exception leaves. Only then does ownership move to the raw pointer.
    auto* element = dynamic_cast<TNLGraphicElement*>(copy.get());
    if (!element)
        throw ENLIOException(u"Clone of a graphic element failed"_s);
    copy.release();
    auto* from = dynamic_cast<const TNLGraphicGroup*>(&AElement);
    auto* to = dynamic_cast<TNLGraphicGroup*>(element);
    if (from && to)
        CopyData(*from, *to);
    return element;
}

/// The stored fields of the element base.
template<class T> T* WithBase(const TNLGraphicElement& AFrom, T* ATo)
{
    // These are the two fields registered for TNLGraphicElement at the end. A field added there
    // must be copied here too, or direct copies would lose what stream copies keep. ATo is
    // returned so that the call can wrap a new expression.
    ATo->SetDeep(AFrom.Deep());
    ATo->SetTag(AFrom.Tag());
    return ATo;
}

template<class T> T* CopyPoints(const TNLGraphic& AFrom, T* ATo)
{
    // Cleared before adding, so the copy holds exactly the source's points, whatever the new
    // object started with.
    ATo->Clear();
    ATo->Add(AFrom.PointList());
    return WithBase(AFrom, ATo);
}

TNLGraphicGroup* CopyGroup(const TNLGraphicGroup& AFrom, TNLGraphicGroup* ATo)
{
    // Takes ownership of ATo at once: if copying a child raises, the unfinished group is freed
    // together with the children it already has. The caller creates ATo, which lets one function
    // serve both the plain and the sorting group.
    std::unique_ptr<TNLGraphicGroup> to(WithBase(AFrom, ATo));
    to->SetPenID(AFrom.PenID());
    to->SetLinePatternID(AFrom.LinePatternID());
    to->SetBrushID(AFrom.BrushID());
    to->SetFontID(AFrom.FontID());
    to->SetMeasureID(AFrom.MeasureID());
    to->SetArrowID(AFrom.ArrowID());
    to->SetHiddenOuterRect(AFrom.HiddenOuterRect());
    to->SetAsBlock(AFrom.AsBlock());
    // The copy refers to the same data as the source; nothing behind it is duplicated.
    to->SetData(AFrom.Data());
    for (int32_t i = 0; i < AFrom.Count(); ++i)
        to->Add(CopyOf(*AFrom.GetGraphic(i)));
    return to.release();
}

TNLGraphicView* CopyView(const TNLGraphicView& AFrom)
{
    std::unique_ptr<TNLGraphicView> to(CopyPoints(AFrom, new TNLGraphicView));
    to->SetWidth(AFrom.Width());
    to->SetHeight(AFrom.Height());
    to->SetAlign(AFrom.Align());
    to->SetAngle(AFrom.Angle());
    to->SetGraphic(AFrom.Graphic());
    // The stream writes no Data, and only the group lists get theirs back.
    if (TNLGraphicGroup* g = to->Graphic()) {
        // IterateGroup leaves out the group it starts from, so the top group is cleared
        // separately.
        g->SetData(nullptr);
        g->IterateGroup([](TNLGraphicGroup* inner) { inner->SetData(nullptr); });
    }
    return to.release();
}

TNLTextGraphic* CopyText(const TNLTextGraphic& AFrom)
{
    auto* to = WithBase(AFrom, new TNLTextGraphic(AFrom.Point(), AFrom.Text()));
    to->SetOffsetX(AFrom.OffsetX());
    to->SetOffsetY(AFrom.OffsetY());
    to->SetMaxWidth(AFrom.MaxWidth());
    to->SetMaxHeight(AFrom.MaxHeight());
    to->SetTextHeight(AFrom.TextHeight());
    to->SetScaleUnit(AFrom.ScaleUnit());
    // Align first: it carries AlignAlt along while both agree.
    to->SetAlign(AFrom.Align());
    to->SetAlignAlt(AFrom.AlignAlt());
    to->SetAngleDeg(AFrom.AngleDeg());
    return to;
}

TNLLabel* CopyLabel(const TNLLabel& AFrom)
{
    auto* to = WithBase(AFrom, new TNLLabel(AFrom.Point(), AFrom.Text()));
    to->SetDistance(AFrom.Distance());
    to->SetAngleDeg(AFrom.AngleDeg());
    to->SetDistanceUnit(AFrom.DistanceUnit());
    to->SetShowLine(AFrom.ShowLine());
    to->SetShowBorder(AFrom.ShowBorder());
    return to;
}

TNLMeasure* CopyMeasure(const TNLMeasure& AFrom)
{
    auto* to = WithBase(AFrom, new TNLMeasure(AFrom.Kind(), AFrom.PointA(), AFrom.PointB(), AFrom.Level()));
    to->SetExtraDist(AFrom.ExtraDist(), AFrom.ExtraDistUnit());
    to->SetSpace(AFrom.Space(), AFrom.SpaceUnit());
    to->SetPreText(AFrom.PreText());
    to->SetText(AFrom.Text());
    to->SetPostText(AFrom.PostText());
    return to;
}

/// What the stream copy gives, made field by field for the classes of this library whose
/// stored fields are all reachable (the class exactly: a subclass may store more); the
/// stream for the others.
TNLGraphicElement* CopyOf(const TNLGraphicElement& AElement)
{
    // typeid on a reference gives the object's real class, and each test asks for exactly that
    // class. The order of the tests is therefore free: TNLGraphic further down does not catch the
    // classes derived from it, as a dynamic_cast would.
    const std::type_info& t = typeid(AElement);
    if (t == typeid(TNLGraphicGroup))
        return CopyGroup(static_cast<const TNLGraphicGroup&>(AElement), new TNLGraphicGroup);
    // The copy sorts its depths anew on its first paint, as a stream copy does.
    if (t == typeid(TNLDeepSortingGraphicGroup))
        return CopyGroup(static_cast<const TNLGraphicGroup&>(AElement), new TNLDeepSortingGraphicGroup);
    if (t == typeid(TNLPolyline))
        return CopyPoints(static_cast<const TNLGraphic&>(AElement), new TNLPolyline);
    if (t == typeid(TNLPolygon))
        return CopyPoints(static_cast<const TNLGraphic&>(AElement), new TNLPolygon);
    if (t == typeid(TNLTextGraphic))
        return CopyText(static_cast<const TNLTextGraphic&>(AElement));
    if (t == typeid(TNLMeasure))
        return CopyMeasure(static_cast<const TNLMeasure&>(AElement));
    // The pen, brush, line pattern, font, measure and arrow elements are rebuilt from their
    // record, with depth and tag added by WithBase.
    if (t == typeid(TNLPenGraphic))
        return WithBase(AElement, new TNLPenGraphic(static_cast<const TNLPenGraphic&>(AElement).PenRec()));
    if (t == typeid(TNLBrushGraphic))
        return WithBase(AElement, new TNLBrushGraphic(static_cast<const TNLBrushGraphic&>(AElement).BrushRec()));
    if (t == typeid(TNLLinePatternGraphic))
        return WithBase(AElement, new TNLLinePatternGraphic(
                                      static_cast<const TNLLinePatternGraphic&>(AElement).LinePatternRec()));
    if (t == typeid(TNLFontGraphic))
        return WithBase(AElement, new TNLFontGraphic(static_cast<const TNLFontGraphic&>(AElement).FontRec()));
    if (t == typeid(TNLMeasureGraphic))
        return WithBase(AElement,
                        new TNLMeasureGraphic(static_cast<const TNLMeasureGraphic&>(AElement).MeasureRec()));
    if (t == typeid(TNLArrowGraphic))
        return WithBase(AElement, new TNLArrowGraphic(static_cast<const TNLArrowGraphic&>(AElement).ArrowRec()));
    if (t == typeid(TNLArrow)) {
        const auto& a = static_cast<const TNLArrow&>(AElement);
        return WithBase(AElement, new TNLArrow(a.Point1(), a.Point2()));
    }
    if (t == typeid(TNLLabel))
        return CopyLabel(static_cast<const TNLLabel&>(AElement));
    if (t == typeid(TNLGraphic))
        return CopyPoints(static_cast<const TNLGraphic&>(AElement), new TNLGraphic);
    if (t == typeid(TNLCode39))
        return CopyPoints(static_cast<const TNLGraphic&>(AElement), new TNLCode39);
    if (t == typeid(TNLCodabar))
        return CopyPoints(static_cast<const TNLGraphic&>(AElement), new TNLCodabar);
    if (t == typeid(TNLCustomBarcode))
        return CopyPoints(static_cast<const TNLGraphic&>(AElement), new TNLCustomBarcode);
    if (t == typeid(TNLGraphicView))
        return CopyView(static_cast<const TNLGraphicView&>(AElement));
    if (t == typeid(TNLGraphicElement))
        return WithBase(AElement, new TNLGraphicElement);
    // A class without a test above still gets copied, only by the slower way. A test should be
    // added only when each field the class stores is copied, since the stream no longer fills in
    // what is left out.
    return StreamCopy(AElement);
}

} // namespace

// The caller owns the copy. It has the real class of this object, so a sorting group yields a
// sorting group.
TNLGraphicGroup* TNLGraphicGroup::Clone()
{
    // Copied field by field: the product views copy drawings of thousands of elements on every
    // refresh, and the way through a stream in memory took most of the refresh.
    std::unique_ptr<TNLGraphicElement> copy(CopyOf(*this));
    auto* group = dynamic_cast<TNLGraphicGroup*>(copy.get());
    if (!group)
        throw ENLIOException(u"Clone of a graphic group failed"_s);
    copy.release();
    return group;
}

namespace {

/// Picture sizes beyond this many pixels a side are refused: nothing the program draws is so
/// large, and the PNG form would need their memory.
constexpr double cMaxPictureSide = 32768;

/// The group painted into a metafile painter of its outer rectangle at AScale pixels per
/// millimetre, with a border of ABorder × ABorderFactor pixels. Texts, labels and dimensions
/// reach beyond the outer rectangle, which holds only world points: the picture grows to
/// everything the group draws, the border kept as the least room around the outer rectangle.
template<class TPicturePainter>
std::unique_ptr<TPicturePainter> PaintMetafile(TNLGraphicGroup& group, TNLStyleSheet* AStyleSheet, double AScale,
                                               int32_t APixelsPerInch, const TNLRect2d& ABorder, bool AForClipboard)
{
    TNLRect2d R = group.OuterRect();
    // An empty drawing has no rectangle: its picture is the border alone.
    if (R.IsInvalid())
        R = TNLRect2d(0, 0, 0, 0);
    // Zero asks for the screen's resolution, rounded to whole pixels per inch.
    const int32_t ppi = APixelsPerInch == 0 ? int32_t(std::lround(ScreenPixelsPerInch())) : APixelsPerInch;
    const double W = (R.Right - R.Left) * AScale;
    const double H = (R.Top - R.Bottom) * AScale;
    // Turns border units into pixels. At 96 pixels per inch, AScale 4 and a border of 5, the
    // clipboard gets 5 × 96 / 25.4 = 18.9 pixels, while the file gets a quarter of that, about
    // 4.7.
    const double f = AForClipboard ? ppi / 25.4 : ppi / 25.4 / AScale;
    double bl = ABorder.Left * f, bt = ABorder.Top * f, br = ABorder.Right * f, bb = ABorder.Bottom * f;
    // Checked before anything is painted, and again below because measuring can enlarge the
    // borders. The negated form refuses NaN as well.
    if (!(std::fabs(W + bl + br) <= cMaxPictureSide && std::fabs(H + bt + bb) <= cMaxPictureSide))
        throw EArgumentOutOfRange(Format(u"Picture of %g x %g pixels", {std::fabs(W + bl + br), std::fabs(H + bt + bb)}));
    // Used twice: with AExtent to measure what is drawn, then without it to draw the picture.
    // Sharing the matrix code keeps both passes on the same scale and orientation.
    const auto paint = [&](int32_t AWidth, int32_t AHeight, double ALeft, double ATop, TNLRect2d* AExtent) {
        auto painter = std::make_unique<TPicturePainter>(AWidth, AHeight, ppi, nullptr);
        painter->SetStyleSheet(AStyleSheet);
        painter->BeginPaint();
        ScopeExit endPaint([&painter] { painter->EndPaint(); });
        TNLMatrix33 m;
        m.SetIdentity();
        // The negative factor turns the picture over, since world Y grows upwards and picture Y
        // downwards.
        m.Scale(AScale, -AScale);
        // Brings the outer rectangle's top left corner to (ALeft, ATop). With Left 10, AScale 2
        // and ALeft 5, the world x of 10 becomes 20 + 5 − 20 = 5.
        m.Move(ALeft - R.Left * AScale, ATop + R.Top * AScale);
        painter->SetWorldMatrix(m);
        if (!AExtent)
            group.Paint(painter.get());
        else if (!painter->PaintedExtent(group, *AExtent))
            *AExtent = TNLRect2d(0, 0, 0, 0);
        endPaint.Run();
        return painter;
    };
    // What the group draws with the outer rectangle's top left at the origin.
    TNLRect2d drawn;
    // Only the extent matters in this pass, so a picture of one pixel is enough and the painter is
    // dropped.
    paint(1, 1, 0, 0, &drawn);
    // In whole pixels, so that the drawing's points stay on the pixels they were measured on.
    // A line on the rectangle's edge reaches half a pixel beyond it: on the left and top that
    // is the edge's own pixel, on the right and bottom the pixel beyond, which the picture
    // takes in. Anything reaching further gets its room and a pixel besides, so that a
    // reader's smoothing of it stays in the picture.
    constexpr double cHalf = 0.5 + 1e-9;
    // For the left and top sides. An overhang of 0.5 leaves the border alone; 2.3 asks for
    // ceil(2.3) + 1 = 4 pixels, so a border of 2 becomes 4 and one of 10 stays. The tiny addition
    // in cHalf keeps rounding noise from counting as a larger overhang.
    const auto before = [](double ABorder, double AOver) {
        return AOver > cHalf ? std::max(ABorder, std::ceil(AOver) + 1) : ABorder;
    };
    // For the right and bottom sides, where even an overhang of 0.5 needs at least one pixel.
    // Above that it follows the same reckoning: 2.3 asks for 4.
    const auto after = [](double ABorder, double AOver) {
        if (AOver <= 1e-9)
            return ABorder;
        return std::max(ABorder, AOver > cHalf ? std::ceil(AOver) + 1 : 1.0);
    };
    // Extent in one direction is enough, so a single horizontal line of zero height still takes
    // part.
    if (drawn.Right > drawn.Left || drawn.Bottom > drawn.Top) {
        // The outer rectangle starts at the origin here, so whatever lies to the left or above has
        // negative coordinates and is negated into an overhang. On the far sides the overhang is
        // what exceeds the rectangle's width or height.
        bl = before(bl, -drawn.Left);
        bt = before(bt, -drawn.Top);
        br = after(br, drawn.Right - std::fabs(W));
        bb = after(bb, drawn.Bottom - std::fabs(H));
    }
    const double width = std::fabs(W) + bl + br, height = std::fabs(H) + bt + bb;
    if (!(width <= cMaxPictureSide && height <= cMaxPictureSide))
        throw EArgumentOutOfRange(Format(u"Picture of %g x %g pixels", {width, height}));
    return paint(int32_t(std::lround(width)), int32_t(std::lround(height)), bl, bt, nullptr);
}

} // namespace

void TNLGraphicGroup::SaveAsEMF(QIODevice* AStream, TNLStyleSheet* AStyleSheet, double AScale, int32_t APixelsPerInch,
                                const TNLRect2d& ABorder)
{
    // The painter comes back with its painting already ended, so the bytes can be taken directly.
    // The stream has to be open for writing.
    std::unique_ptr<TNLEMFPainter> painter =
        PaintMetafile<TNLEMFPainter>(*this, AStyleSheet, AScale, APixelsPerInch, ABorder, false);
    AStream->write(painter->Bytes());
}

void TNLGraphicGroup::CopyEMFToClipboard(TNLStyleSheet* AStyleSheet, double AScale, int32_t APixelsPerInch,
                                         const TNLRect2d& ABorder)
{
    // The group is painted through two kinds of painter: this metafile supplies the SVG and the
    // PNG, the one below the EMF bytes. The reference taken next points into this painter, which
    // must therefore live until the forms are set.
    std::unique_ptr<TNLMetafilePainter> painter =
        PaintMetafile<TNLMetafilePainter>(*this, AStyleSheet, AScale, APixelsPerInch, ABorder, true);
    const TMetafile& metafile = *painter->Metafile();
    const QByteArray emf =
        PaintMetafile<TNLEMFPainter>(*this, AStyleSheet, AScale, APixelsPerInch, ABorder, true)->Bytes();
    QByteArray png;
    {
        // At least one pixel each way, because a QImage without size is null and cannot be painted
        // on.
        QImage image(std::max(metafile.Width(), 1), std::max(metafile.Height(), 1), QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, and the metafile need not cover all of them.
        image.fill(Qt::white);
        {
            // The inner scope ends the QPainter before the image is saved.
            QPainter p(&image);
            metafile.Draw(p, TRect{0, 0, metafile.Width(), metafile.Height()});
        }
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // The metafile first; the programs of the desktop that read none take the SVG or the PNG.
    Clipboard().SetForms({{u"image/x-emf"_s, emf}, {u"image/emf"_s, emf}, {u"image/svg+xml"_s, metafile.SaveToBytes()},
                          {u"image/png"_s, png}});
}

void TNLGraphicGroup::SaveAsDXF(QIODevice* AStream, const QString& ADefaultLayer, TNLStyleSheet* AStyleSheet,
                                const TNLRect2d& ABorder)
{
    // Declared before the painter that keeps a pointer to it, so it is destroyed after the
    // painter.
    TdxfFile file;
    TNLDXFPainter painter(&file);
    painter.SetDefaultLayer(ADefaultLayer);
    painter.SetStyleSheet(AStyleSheet);
    const double f = ScreenPixelsPerInch() / 25.4;
    // The border is converted from millimetres to pixels at the screen's resolution, whereas the
    // drawing keeps its own units at scale 1.
    const TNLRect2d margin(ABorder.Left * f, ABorder.Top * f, ABorder.Right * f, ABorder.Bottom * f);
    const TNLRect2d r = OuterRect();
    // Just large enough for the drawing and its margins. A rectangle of 100 × 50 with a border of
    // 5 on each side at 96 pixels per inch gets margins of 18.9 and a device of about 137.8 ×
    // 87.8.
    const TNLRect2d device(0, 0, r.GetWidth() + margin.Left + margin.Right, r.GetHeight() + margin.Top + margin.Bottom);
    painter.BeginPaint();
    ScopeExit endPaint([&painter] { painter.EndPaint(); });
    painter.SetWorldTransformation(device, margin, r, TNLAlign::aCenter, TNLPoint2d(r.CenterX(), r.CenterY()), 1.0);
    Paint(&painter);
    // Ends the painting before the file is written out; the guard itself is for the way out by an
    // exception.
    endPaint.Run();
    // The limits and extents in the file come from the outer rectangle alone, without the margins.
    file.SetRect(r);
    file.SaveToStream(*AStream);
}

void TNLGraphicGroup::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // RTTI_PreLoad reads byte, 64-bit integer, count and objects in this same order, so a change
    // here needs the same change there. The first two values are read back and dropped.
    writer.WriteByte(1);
    writer.WriteInt64(0);
    writer.WriteCount(uint32_t(m_list.size()));
    for (TNLGraphicElement* e : m_list)
        writer.WriteObject(e);
}

void TNLGraphicGroup::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    (void)reader.ReadByte();
    (void)reader.ReadInt64();
    // Data is not part of the stream, so a loaded group starts without it. This is why StreamCopy
    // restores it afterwards with CopyData.
    m_data = nullptr;
    const uint32_t count = reader.ReadCount();
    Clear();
    for (uint32_t i = 0; i < count; ++i) {
        TObject* o = nullptr;
        {
            // If reading raises after the object has been created, the guard frees it. Dismiss
            // hands it over to the checks that follow.
            ScopeExit freeRead([&o] { delete o; });
            reader.ReadObject(o, nullptr);
            freeRead.Dismiss();
        }

        if (!o)
            throw ENLIOException(u"Can't read Object"_s);
        auto* e = dynamic_cast<TNLGraphicElement*>(o);
        if (!e) {
            // The class name is fetched before the object is deleted, since the message needs it
            // afterwards.
            const QString name = o->ClassName();
            delete o;
            throw ENLIOException(Format(u"Invalid Type %s", {name}));
        }
        // From here on the group owns the element, and a later failure in the loop leaves it to
        // the group to free.
        Add(e);
    }
}

// ---------------------------------------------------------------- TNLDeepSortingGraphicGroup

const TNLSortItem& TNLDeepSortingGraphicGroup::GetSortedItem(int32_t AIndex) const
{
    if (AIndex < 0 || AIndex >= SortedListCount())
        throw EListError(Format(cListIndexError, {AIndex}));
    return m_sortedList[size_t(AIndex)];
}

TNLGraphicElement* TNLDeepSortingGraphicGroup::InsertItem(int32_t AIndex, TNLGraphicElement* AGraphic)
{
    // The base call comes first: if it refuses the index, the children are unchanged and the
    // sorted list stays valid. Otherwise clearing the list makes the next Paint build it again
    // with the new element.
    TNLGraphicElement* result = TNLGraphicGroup::InsertItem(AIndex, AGraphic);
    m_sortedList.clear();
    return result;
}

void TNLDeepSortingGraphicGroup::AddSorted(TNLGraphicGroup* AGroup)
{
    // Groups of equal depth share one entry and keep the order in which they were found. Depths 5,
    // 2, 5 for groups a, b, c give the entries 2: {b} and 5: {a, c}.
    const int32_t d = AGroup->Deep();
    // The array is ordered by depth: the first item not below d by bisection.
    auto it = std::lower_bound(m_sortedList.begin(), m_sortedList.end(), d,
                               [](const TNLSortItem& i, int32_t deep) { return i.Deep < deep; });
    // The position found is either the entry for d or the place where a new one keeps the order,
    // which may be the end; hence the end test before the item is read.
    if (it != m_sortedList.end() && it->Deep == d)
        it->List.push_back(AGroup);
    else
        m_sortedList.insert(it, TNLSortItem{d, {AGroup}});
}

namespace {
void Inherit(int32_t& id, int32_t inherited)
{
    // An id of -1 stands for "take the parent's"; any other value is the group's own choice and
    // stays.
    if (id == -1)
        id = inherited;
}
} // namespace

// Sorted groups are painted outside their parents' brackets and cannot pick up styles from the
// painter, so inheritance is settled here. The resolved ids are written into the groups themselves
// and remain there after painting. With pen 3 on the parent, a child with -1 gets 3, and a
// grandchild with 7 keeps 7.
void TNLDeepSortingGraphicGroup::CollectSorted(TNLGraphicGroup* AGroup, const TInheritedIDs& AIDs)
{
    for (TNLGraphicElement* e : AGroup->m_list) {
        // The flag stands in for a dynamic_cast, so it may be set only on classes derived from
        // TNLGraphicGroup; the static_cast below relies on it.
        if (!e || !e->m_isGroup)
            continue;
        auto* g = static_cast<TNLGraphicGroup*>(e);
        Inherit(g->m_penID, AIDs.Pen);
        Inherit(g->m_linePatternID, AIDs.LinePattern);
        Inherit(g->m_brushID, AIDs.Brush);
        Inherit(g->m_fontID, AIDs.Font);
        Inherit(g->m_measureID, AIDs.Measure);
        Inherit(g->m_arrowID, AIDs.Arrow);
        // A group without a depth is not listed, yet its subgroups are still searched. A parent is
        // listed before its descendants, so at equal depth it is painted first and they lie over
        // it.
        if (g->DeepIsSet())
            AddSorted(g);
        // Passes on the ids as just resolved, so a value reaches down through any number of levels
        // that leave it open.
        CollectSorted(g, {g->m_penID, g->m_linePatternID, g->m_brushID, g->m_fontID, g->m_measureID, g->m_arrowID});
    }
}

void TNLDeepSortingGraphicGroup::BuildSortedList()
{
    // The sorting group itself is not listed; its ids are only the starting point for inheritance.
    CollectSorted(this, {m_penID, m_linePatternID, m_brushID, m_fontID, m_measureID, m_arrowID});
}

void TNLDeepSortingGraphicGroup::Paint(TNLPainter* APainter)
{
    // An empty list doubles as the sign that it has to be built. A tree in which no group has a
    // depth is therefore searched again on each paint.
    if (m_sortedList.empty())
        BuildSortedList();
    // Runs from the lowest depth to the highest, so groups with a higher depth are painted over
    // those below. This replaces the base Paint and opens no style bracket for the sorting group
    // itself.
    for (const TNLSortItem& item : m_sortedList)
        for (TNLGraphicGroup* g : item.List)
            g->PaintLevel(APainter);
}

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

NL_REGISTER_CLASS(TNLGraphicElement, "NLib5.Graphic")
{
    // WithBase copies these same fields for direct copies; the two places have to stay in step.
    c.Field(u"FDeep", &TNLGraphicElement::m_deep).IO();
    c.Field(u"FTag", &TNLGraphicElement::m_tag).IO();
}

NL_REGISTER_CLASS(TNLGraphicGroup, "NLib5.Graphic")
{
    // CopyGroup has to copy each field listed here. Data is missing on purpose from the stream's
    // point of view: loading resets it.
    c.Field(u"FPenID", &TNLGraphicGroup::m_penID).IO();
    c.Field(u"FLinePatternID", &TNLGraphicGroup::m_linePatternID).IO();
    c.Field(u"FBrushID", &TNLGraphicGroup::m_brushID).IO();
    c.Field(u"FFontID", &TNLGraphicGroup::m_fontID).IO();
    c.Field(u"FMeasureID", &TNLGraphicGroup::m_measureID).IO();
    c.Field(u"FArrowID", &TNLGraphicGroup::m_arrowID).IO();
    c.Field(u"FHiddenOuterRect", &TNLGraphicGroup::m_hiddenOuterRect).IO();
    c.Field(u"FAsBlock", &TNLGraphicGroup::m_asBlock).IO();
    // The children are not a registered field; these two hooks write and read them.
    c.Method(u"RTTI_PreSave", &TNLGraphicGroup::RTTI_PreSave);
    c.Method(u"RTTI_PreLoad", &TNLGraphicGroup::RTTI_PreLoad);
}

// Adds no fields of its own: the sorted list is not stored and is built anew when a loaded group
// is painted.
NL_REGISTER_CLASS(TNLDeepSortingGraphicGroup, "NLib5.Graphic") {}
