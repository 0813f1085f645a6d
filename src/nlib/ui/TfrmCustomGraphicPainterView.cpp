/*
 * Draws one graphic held as a private copy, using the paint cycle of the base frame. SetGraphic
 * swaps the copy, moves the view point and requests a repaint; each repaint then runs
 * DoBeginPaint, DoPaintContent and DoEndPaint on the shared painter. DoBeginPaint first measures,
 * through FitMargin, how far the drawing reaches beyond its world rectangle, and caches that
 * margin until its key changes. Wheel input becomes zoom, scrolling or scene changes, while
 * selections and exports work on a TNLGraphicGroup only.
 */
#include "nlib/ui/TfrmCustomGraphicPainterView.h"

#include "nlib/app/TNLFileItem.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/TNLMatrix33.h"

#include <QBuffer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace nlib {

namespace {

bool SameZoom(double a, double b)
{
    // The tolerance scales with the smaller value but never drops below 1e-12: comparing 100 with
    // 100 gives 1e-10, and comparing with 0 still leaves 1e-12.
    const double eps = std::max(1e-12, 1e-12 * std::min(std::abs(a), std::abs(b)));
    return std::abs(a - b) <= eps;
}

int Sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

/// The export written into memory first, then put in place of the target whole: a failure
/// while drawing leaves the old file as it was.
template <class Write>
void ReplaceWith(const QString& AFileName, Write&& AWrite)
{
    QByteArray bytes;
    {
        // The inner block closes the buffer before the bytes are handed on. When AWrite throws,
        // ReplaceFile is not reached.
        QBuffer memory(&bytes);
        memory.open(QIODevice::WriteOnly);
        AWrite(&memory);
    }
    TNLFileClass::ReplaceFile(AFileName, bytes);
}

} // namespace

TfrmCustomGraphicPainterView::TfrmCustomGraphicPainterView(QWidget* owner, const QString& name)
    : TfrmCustomPainterView(owner, name)
{
}

TfrmCustomGraphicPainterView::~TfrmCustomGraphicPainterView()
{
    delete m_graphic;
}

void TfrmCustomGraphicPainterView::SetGraphic(TNLGraphicElement* AValue)
{
    delete m_graphic;
    // The cache key holds only the address of the graphic, and a new copy may land on the address
    // just freed, so the flag has to drop here.
    m_fitValid = false;
    // Cleared before cloning, so that a clone that throws leaves no dangling pointer for the
    // destructor to delete again.
    m_graphic = nullptr;
    // A group's own copy keeps the data objects of its groups, which the stream form leaves
    // out and the selection reports.
    if (auto* group = dynamic_cast<TNLGraphicGroup*>(AValue))
        m_graphic = group->Clone();
    else if (AValue)
        m_graphic = static_cast<TNLGraphicElement*>(TNLIO::Clone(AValue));
    // The view point follows the new drawing at once: a fitted view would otherwise keep the
    // old one (or the origin) and jump there on the first zoom or pan.
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomGraphicPainterView::UnSelect()
{
    DoClearSelection();
}

void TfrmCustomGraphicPainterView::EmfScale(const TNLRect2d& AOuterRect, double& AScale, int32_t& APixelsPerInch)
{
    // The width picks the scale and the height the resolution. Width 1000 and height 254 give
    // scale 10 and 254 / 25.4 * 10 * 10 = 1000; width 4000 and height 2540 give scale 1 and again
    // 1000.
    AScale = AOuterRect.GetWidth() > 3000 ? 1 : 10;
    APixelsPerInch = int32_t(std::lround(AOuterRect.GetHeight() / 25.4 * 10 * AScale));
}

void TfrmCustomGraphicPainterView::CopyAsEmf(const TNLRect2d& ABorder, TNLStyleSheet* AStyleSheet)
{
    UnSelect();
    auto* group = dynamic_cast<TNLGraphicGroup*>(m_graphic);
    if (!group)
        return;
    double scale;
    int32_t ppi;
    EmfScale(group->OuterRect(), scale, ppi);
    group->CopyEMFToClipboard(AStyleSheet, scale, ppi, ABorder);
}

void TfrmCustomGraphicPainterView::SaveAsEmf(const QString& AFileName, const TNLRect2d& ABorder, TNLStyleSheet* AStyleSheet)
{
    UnSelect();
    auto* group = dynamic_cast<TNLGraphicGroup*>(m_graphic);
    if (!group)
        return;
    double scale;
    int32_t ppi;
    EmfScale(group->OuterRect(), scale, ppi);
    ReplaceWith(AFileName, [&](QIODevice* s) { group->SaveAsEMF(s, AStyleSheet, scale, ppi, ABorder); });
}

void TfrmCustomGraphicPainterView::SaveAsDXF(const QString& AFileName, const TNLRect2d& ABorder, TNLStyleSheet* AStyleSheet)
{
    UnSelect();
    auto* group = dynamic_cast<TNLGraphicGroup*>(m_graphic);
    if (!group)
        return;
    ReplaceWith(AFileName, [&](QIODevice* s) { group->SaveAsDXF(s, u"KORplan"_qs, AStyleSheet, ABorder); });
}

TNLRect2d TfrmCustomGraphicPainterView::GetWorldRect()
{
    return m_graphic ? m_graphic->OuterRect() : TNLRect2d(0, 0, 0, 0);
}

void TfrmCustomGraphicPainterView::UpdateViewPoint()
{
    if (!m_graphic)
        return;
    const TNLRect2d w = GetWorldRect();
    TNLPoint2d vp = ViewPoint();
    // The fit modes pin the view point to the world centre, on both axes or only on the fitted
    // one. In the other modes the point stays where the user put it.
    switch (ViewMode()) {
    case TNLViewMode::vmFit:
        vp = w.CenterPoint();
        break;
    case TNLViewMode::vmFitWidth:
        vp.X = w.CenterX();
        break;
    case TNLViewMode::vmFitHeight:
        vp.Y = w.CenterY();
        break;
    default:
        break;
    }
    SetViewPointX(vp.X);
    SetViewPointY(vp.Y);
    // The zoom limits take hold here. With limits 10 and 400 a zoom of 5 becomes 10; should the
    // limits cross, the maximum wins.
    SetZoomField(std::min(std::max(Zoom(), MinZoom()), MaxZoom()));
}

bool TfrmCustomGraphicPainterView::DoBeginPaint()
{
    TfrmCustomPainterView::DoBeginPaint();
    TNLCustomViewPainter* p = Painter();
    p->SetViewMode(ViewMode());
    // Every mode scales the fit, so the margin that shows everything at the fit holds in all.
    const TNLRect2d margin = FitMargin();
    // FitMargin begins and ends paints of its own on this painter, so it has to be finished before
    // the real paint begins here.
    switch (ViewMode()) {
    case TNLViewMode::vmFit:
        p->TNLPainter::BeginPaint(margin, GetWorldRect());
        break;
    case TNLViewMode::vmFitWidth:
    case TNLViewMode::vmOriginal:
        // The zoom is fixed at 100 for these two modes, whatever Zoom() holds.
        p->BeginPaint(margin, GetWorldRect(), ViewPoint(), 100);
        break;
    case TNLViewMode::vmFitHeight:
    case TNLViewMode::vmZoom:
        p->BeginPaint(margin, GetWorldRect(), ViewPoint(), Zoom());
        break;
    }
    // The base result is not passed on: the cycle continues without a graphic too, so the
    // background is still painted.
    return true;
}

TNLRect2d TfrmCustomGraphicPainterView::FitMargin()
{
    const TNLRect2d base = DeviceMargin();
    TNLCustomViewPainter* p = Painter();
    const TNLRect2d world = GetWorldRect();
    // Nothing to measure: the set margin is used and the cached one stays untouched.
    if (!m_graphic || world.IsInvalid())
        return base;
    const TFitKey key{m_graphic, p->StyleSheet(), p->GetClipRect(), base};
    const auto same = [](const TNLRect2d& a, const TNLRect2d& b) {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    };
    if (m_fitValid && m_fitKey.Graphic == key.Graphic && m_fitKey.StyleSheet == key.StyleSheet
        && same(m_fitKey.Clip, key.Clip) && same(m_fitKey.Margin, key.Margin))
        return m_fitMargin;
    // Texts keep their size on the screen while the drawing is scaled: what they reach beyond
    // the world rectangle hardly changes with the fit, so a few rounds settle it.
    TNLRect2d margin = base;
    // Each round paints with the margin found so far and compares the painted extent with the
    // world corners in device units. The loop stops early once it settles, and after four rounds
    // the last margin is taken.
    for (int round = 0; round < 4; ++round) {
        p->TNLPainter::BeginPaint(margin, world);
        TNLRect2d drawn;
        const bool any = p->PaintedExtent(*m_graphic, drawn);
        const TNLPoint2d a = p->GetDevicePoint(TNLPoint2d(world.Left, world.Top));
        const TNLPoint2d b = p->GetDevicePoint(TNLPoint2d(world.Right, world.Bottom));
        p->EndPaint();
        if (!any)
            break;
        const double pad = 2;
        // Each side takes its overhang plus the pad, but at least the set margin. With the world
        // edge at 40, drawing from 25 and a set margin of 10, the left side gets 40 - 25 + 2 = 17;
        // drawing from 45 gives -3, so 10 stays. Min and max of the corners cover a flipped axis.
        const TNLRect2d next(std::max(base.Left, std::min(a.X, b.X) - drawn.Left + pad),
                             std::max(base.Top, std::min(a.Y, b.Y) - drawn.Top + pad),
                             std::max(base.Right, drawn.Right - std::max(a.X, b.X) + pad),
                             std::max(base.Bottom, drawn.Bottom - std::max(a.Y, b.Y) + pad));
        const bool settled = std::abs(next.Left - margin.Left) < 0.5 && std::abs(next.Top - margin.Top) < 0.5
                          && std::abs(next.Right - margin.Right) < 0.5 && std::abs(next.Bottom - margin.Bottom) < 0.5;
        margin = next;
        if (settled)
            break;
    }
    m_fitKey = key;
    m_fitMargin = margin;
    m_fitValid = true;
    return margin;
}

void TfrmCustomGraphicPainterView::DoPaintContent()
{
    if (m_graphic)
        m_graphic->Paint(Painter());
}

void TfrmCustomGraphicPainterView::DoEndPaint()
{
    // The zero point needs the paint still open, so it comes before EndPaint.
    if (ShowZeroPoint)
        Painter()->PaintZeroPoint();
    Painter()->EndPaint();
}

void TfrmCustomGraphicPainterView::DoSelectRect()
{
    if (!OnSelectionChange || !m_graphic)
        return;
    const TNLRect2d r = RubberBandWorldRect();
    // A graphic that is not a group reports nothing at all. For a group an empty rectangle still
    // sends an empty list, which clears the listener's selection.
    if (auto* group = dynamic_cast<TNLGraphicGroup*>(m_graphic)) {
        QList<TObject*> list;
        group->GetSelectData(r, [&list](TObject* data) {
            if (dynamic_cast<TNLCustomNode*>(data))
                list.append(data);
        });
        OnSelectionChange(this, list);
    }
}

void TfrmCustomGraphicPainterView::DoClearSelection()
{
    if (OnSelectionChange)
        OnSelectionChange(this, QList<TObject*>());
}

void TfrmCustomGraphicPainterView::DoChangeView(TNLViewMode& AViewMode, double& AZoom)
{
    // With a minimum of 100, zooming out below it means the fitted view: a request for 90 becomes
    // vmFit at 100. The base then offers the adjusted values to OnChangeView.
    if (SameZoom(MinZoom(), 100) && !SameZoom(AZoom, 100) && AZoom < 100) {
        AViewMode = TNLViewMode::vmFit;
        AZoom = 100;
    }
    TfrmCustomPainterView::DoChangeView(AViewMode, AZoom);
}

void TfrmCustomGraphicPainterView::FrameMouseWheel(QObject*, TNLShiftState AShift, int WheelDelta,
                                                   const QPoint& AMousePos, bool& Handled)
{
    if (!TakesWheel(AMousePos))
        return;
    const QPoint local = PaintBox1->mapFromGlobal(AMousePos);
    Handled = true;
    const int s = Sign(WheelDelta);
    const bool noButton = AShift.Buttons == Qt::NoButton;
    if (AShift.Keys == Qt::NoModifier && noButton) {
        if (!Painter())
            return;
        const TNLPoint2d p = Painter()->TransformPoint(TNLPoint2d(local.x(), local.y()), TNLScaleUnit::suDevice,
                                                       TNLScaleUnit::suWorld);
        const double z = Zoom();
        // A notch up shrinks the zoom by a tenth (100 to 90), a notch down enlarges it (100 to
        // 110).
        const double z2 = z - s * z / 10;
        // Keeps the world point under the mouse in place. With p.X 50, view point 100 and zoom 100
        // to 110, the new X is 50 + 50 * 100 / 110, about 95.5. SetZoom comes last because it
        // updates the view and repaints.
        SetViewPointX(p.X + (ViewPointX() - p.X) * z / z2);
        SetViewPointY(p.Y + (ViewPointY() - p.Y) * z / z2);
        SetZoom(z2);
    } else if (AShift.Keys == Qt::ShiftModifier && noButton) {
        // The step is in world units and shrinks with the zoom: 10 at 100 %, 5 at 200 %. Switching
        // to vmZoom keeps UpdateViewPoint from centring the view again, and requests the repaint.
        SetViewPointX(ViewPointX() - s * 10 / Zoom() * 100);
        SetViewMode(TNLViewMode::vmZoom);
    } else if (AShift.Keys == Qt::ControlModifier && noButton) {
        SetViewPointY(ViewPointY() + s * 20 / Zoom() * 100);
        SetViewMode(TNLViewMode::vmZoom);
    } else if (AShift.Keys == Qt::NoModifier && AShift.Buttons == Qt::LeftButton) {
        if (!OnChangeScene)
            return;
        m_sceneChangeCount += s;
        // Four net notches make one scene change, and opposite notches cancel out. The counter is
        // reset before the handler runs, so a handler that throws does not leave it full.
        if (std::abs(m_sceneChangeCount) >= 4) {
            m_sceneChangeCount = 0;
            OnChangeScene(this, WheelDelta > 0);
        }
    }
}

bool TfrmCustomGraphicPainterView::TakesWheel(const QPoint& AMousePos) const
{
    return EnabledMouseWheel && PaintBox1->rect().contains(PaintBox1->mapFromGlobal(AMousePos));
}

void TfrmCustomGraphicPainterView::wheelEvent(QWheelEvent* event)
{
    int delta = event->angleDelta().y();
    // Some platforms turn a wheel with Shift into a horizontal one.
    if (delta == 0)
        delta = event->angleDelta().x();
    const QPoint global = event->globalPosition().toPoint();
    const TNLShiftState shift{event->modifiers(), event->buttons()};
    // Whether the frame takes the wheel at all is known before a notch is full.
    bool handled = false;
    if (!TakesWheel(global)) {
        // Left to the parent widget; the collected rest stays as it is.
        event->ignore();
        return;
    }
    event->accept();
    m_wheelRest += delta;
    // Fine-grained wheels send small angles: three events of 50 give one notch and leave 30, while
    // one event of 240 gives two notches. The rest is reduced before the call, so a notch that
    // throws is not repeated.
    while (std::abs(m_wheelRest) >= 120) {
        const int notch = m_wheelRest > 0 ? 120 : -120;
        m_wheelRest -= notch;
        FrameMouseWheel(this, shift, notch, global, handled);
    }
}

} // namespace nlib
