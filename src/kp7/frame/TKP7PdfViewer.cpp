/*
 * Lays the pages of a PDF below one another in a scroll area, draws them, and lets the user page,
 * zoom, turn and select text. A change of document, view size, zoom mode or turn goes through
 * ApplyFit, which settles the factor and has Relayout compute the page rectangles that painting,
 * scrolling and mouse hits then read. Selections are held in unturned page points, so they survive
 * a change of zoom or turn, while rendered images do not and have to be dropped. The navigator
 * keeps the page history and reaches the scroll bar through its OnJump callback.
 */
#include "kp7/frame/TKP7PdfViewer.h"

#include "nlib/core/INLClipboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPdfSelection>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace kp7 {

namespace {
/// Room around the pages and between two of them, in pixels.
constexpr int kMargin = 6;
constexpr int kSpacing = 6;
} // namespace

// ---------------------------------------------------------------- navigator

void TKP7PdfPageNavigator::jump(int APage)
{
    // The history is never empty and m_at always points into it, so the cut leaves at least one
    // entry. With 0, 3, 5 and m_at at 1, a jump to 7 gives 0, 3, 7.
    m_history.resize(m_at + 1);
    // A jump to the page already at this place adds no entry, so going back does not stop twice on
    // the same page.
    if (m_history[m_at] != APage) {
        m_history.push_back(APage);
        ++m_at;
    }
    m_current = APage;
    if (OnJump)
        OnJump(APage);
}

void TKP7PdfPageNavigator::back()
{
    if (m_at == 0)
        return;
    m_current = m_history[--m_at];
    if (OnJump)
        OnJump(m_current);
}

void TKP7PdfPageNavigator::forward()
{
    if (m_at + 1 >= m_history.size())
        return;
    m_current = m_history[++m_at];
    if (OnJump)
        OnJump(m_current);
}

void TKP7PdfPageNavigator::Clear()
{
    // One entry for page 0 has to stay, because jump() reads m_history[m_at] without a check.
    m_history = {0};
    m_at = 0;
    m_current = 0;
}

// ---------------------------------------------------------------- viewer

TKP7PdfViewer::TKP7PdfViewer(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Copy and select all arrive in keyPressEvent, so the widget must be able to take the keyboard
    // focus, by click as well as by Tab.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    m_navigator.OnJump = [this](int APage) {
        if (APage >= 0 && APage < int(m_pages.size()))
            verticalScrollBar()->setValue(m_pages[size_t(APage)].top() - kMargin);
        // The last pages cannot scroll to the top: the page jumped to stays the current one.
        m_navigator.SetCurrentPage(APage);
    };
    UpdateCursor();
}

TKP7PdfViewer::~TKP7PdfViewer()
{
    // The lambda uses the cache, the selection and the navigator; QObject would cut the connection
    // only in its own destructor, after these members are gone.
    QObject::disconnect(m_pagesChanged);
}

void TKP7PdfViewer::setDocument(QPdfDocument* ADocument)
{
    // The document set before must no longer reset this view when its page count changes.
    QObject::disconnect(m_pagesChanged);
    m_document = ADocument;
    // A document loaded after it was set shows its pages once they are known.
    if (ADocument)
        m_pagesChanged = QObject::connect(ADocument, &QPdfDocument::pageCountChanged, this, [this] {
            m_cache.clear();
            m_selection.clear();
            m_navigator.Clear();
            ApplyFit();
        });
    m_cache.clear();
    m_selection.clear();
    m_navigator.Clear();
    ApplyFit();
}

QSizeF TKP7PdfViewer::PointSize(int APage) const
{
    return m_document ? m_document->pagePointSize(APage) : QSizeF();
}

double TKP7PdfViewer::PixelsPerPoint() const
{
    // A PDF point is 1/72 inch: at 96 dpi a point takes 1.333 pixels.
    return logicalDpiX() / 72.0;
}

QSize TKP7PdfViewer::PageSize(int APage) const
{
    const QSizeF points = PointSize(APage);
    const double k = m_zoom * PixelsPerPoint();
    // At least one pixel each way, so that even a tiny zoom gives a page that can be drawn. A page
    // of 595 x 842 points at zoom 1 and 96 dpi becomes 793 x 1123, and 1123 x 793 when turned once
    // or three times.
    const QSize size(std::max(1, int(std::lround(points.width() * k))), std::max(1, int(std::lround(points.height() * k))));
    return m_rotation % 2 ? size.transposed() : size;
}

QRect TKP7PdfViewer::PageRect(int APage) const
{
    return APage >= 0 && APage < int(m_pages.size()) ? m_pages[size_t(APage)] : QRect();
}

void TKP7PdfViewer::setZoomFactor(qreal AFactor)
{
    // Written as a negation so that NaN is turned away along with zero and negative factors.
    if (!(AFactor > 0))
        return;
    // A factor of its own is no fit: the next resize keeps it.
    m_zoomMode = ZoomMode::Custom;
    ZoomChanged(AFactor);
}

void TKP7PdfViewer::setZoomMode(ZoomMode AMode)
{
    m_zoomMode = AMode;
    ApplyFit();
}

void TKP7PdfViewer::ZoomChanged(qreal AFactor)
{
    // The callback runs only for a real change, so a handler that sets the same factor again does
    // not start a loop.
    const bool changed = std::abs(AFactor - m_zoom) > 1e-12;
    m_zoom = AFactor;
    if (!changed)
        return;
    // The images must go before the new layout is painted, since the cache does not know at which
    // zoom they were rendered.
    m_cache.clear();
    Relayout();
    if (OnZoomFactorChanged)
        OnZoomFactorChanged();
}

void TKP7PdfViewer::ApplyFit()
{
    if (m_zoomMode == ZoomMode::Custom || !m_document || m_document->pageCount() < 1) {
        Relayout();
        return;
    }
    // Fitted to the page in view, as it is turned.
    const int page = std::clamp(m_navigator.currentPage(), 0, m_document->pageCount() - 1);
    QSizeF points = PointSize(page) * PixelsPerPoint();
    if (m_rotation % 2)
        points.transpose();
    // A page without an area gives no factor and would lead to a division by zero below.
    if (points.isEmpty())
        return;
    const QSize room = viewport()->size() - QSize(2 * kMargin, 2 * kMargin);
    // A page of 800 x 1000 pixels at zoom 1 in a room of 600 x 500 gets 0.75 when fitted to the
    // width, but 0.5 when the whole page must fit.
    double factor = room.width() / points.width();
    if (m_zoomMode == ZoomMode::FitInView)
        factor = std::min(factor, room.height() / points.height());
    // The room turns negative in a view smaller than its margins; the lower bound keeps the factor
    // positive.
    ZoomChanged(std::max(factor, 0.01));
    // Needed even so: ZoomChanged lays nothing out when the factor stays the same, though the view
    // size, the turn or the pages may have changed.
    Relayout();
}

void TKP7PdfViewer::SetRotation(int AQuarterTurns)
{
    // Brings any count into 0 to 3, negative ones too: -1 becomes 3 and 5 becomes 1. PageImage
    // uses the result as an array index.
    m_rotation = ((AQuarterTurns % 4) + 4) % 4;
    m_cache.clear();
    ApplyFit();
    viewport()->update();
}

void TKP7PdfViewer::SetTool(Tool ATool)
{
    m_tool = ATool;
    UpdateCursor();
}

void TKP7PdfViewer::UpdateCursor()
{
    viewport()->setCursor(m_tool == Tool::Hand ? (m_dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor)
                                               : Qt::IBeamCursor);
}

void TKP7PdfViewer::Relayout()
{
    m_pages.clear();
    const int count = m_document ? m_document->pageCount() : 0;
    int width = 0;
    for (int i = 0; i < count; ++i)
        width = std::max(width, PageSize(i).width());
    int y = kMargin;
    // Pages are centred in the view or, if wider, in the widest page with its margins, so narrow
    // pages stay in the middle while scrolling sideways.
    const int columns = std::max(width + 2 * kMargin, viewport()->width());
    for (int i = 0; i < count; ++i) {
        const QSize size = PageSize(i);
        m_pages.emplace_back(QPoint((columns - size.width()) / 2, y), size);
        y += size.height() + kSpacing;
    }
    // The loop added a spacing after the last page, which the bottom margin replaces: two pages
    // 100 high give 6 + 100 + 6 + 100 + 6 = 218.
    m_content = QSize(width + 2 * kMargin, count ? y - kSpacing + kMargin : 0);
    // The rectangles must be complete by now: a smaller range can move the scroll value, and
    // scrollContentsBy then reads them in FollowScroll.
    horizontalScrollBar()->setRange(0, std::max(0, m_content.width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, m_content.height() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    viewport()->update();
}

QImage TKP7PdfViewer::PageImage(int APage) const
{
    if (!m_document || APage < 0 || APage >= m_document->pageCount())
        return {};
    // The key is the page number alone, so whoever changes the zoom, the turn or the document has
    // to clear the cache.
    auto known = m_cache.find(APage);
    if (known != m_cache.end())
        return known->second;
    // Only the pages near the view are kept: a long document does not fill the memory.
    if (m_cache.size() > 8)
        m_cache.clear();
    QPdfDocumentRenderOptions options;
    using R = QPdfDocumentRenderOptions::Rotation;
    static constexpr R turns[] = {R::None, R::Clockwise90, R::Clockwise180, R::Clockwise270};
    options.setRotation(turns[m_rotation]);
    const qreal ratio = devicePixelRatioF();
    // Rendered in device pixels and marked with the ratio, so the image is sharp on a scaled
    // screen yet covers the page's rectangle: 800 wide at ratio 2 is rendered 1600 wide.
    QImage image = m_document->render(APage, PageSize(APage) * ratio, options);
    image.setDevicePixelRatio(ratio);
    m_cache[APage] = image;
    return image;
}

QPointF TKP7PdfViewer::ToView(int APage, const QPointF& APoint) const
{
    const QRect r = PageRect(APage);
    const QSizeF s = PointSize(APage);
    const double k = m_zoom * PixelsPerPoint();
    QPointF turned;
    // Turns in points before scaling. At one turn the top left corner (0, 0) of a page 842 high
    // goes to (842, 0), the top right of the turned page. PagePoint holds the inverse of each
    // case, so the two must change together.
    switch (m_rotation) {
    case 1: turned = QPointF(s.height() - APoint.y(), APoint.x()); break;
    case 2: turned = QPointF(s.width() - APoint.x(), s.height() - APoint.y()); break;
    case 3: turned = QPointF(APoint.y(), s.width() - APoint.x()); break;
    default: turned = APoint; break;
    }
    return QPointF(r.left() + turned.x() * k, r.top() + turned.y() * k);
}

bool TKP7PdfViewer::PagePoint(const QPoint& AViewportPoint, int& APage, QPointF& APoint) const
{
    // The page rectangles are in content coordinates, so the scroll position is added first. In
    // the margins and between pages no rectangle matches, and APage and APoint stay untouched.
    const QPoint at = AViewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (int i = 0; i < int(m_pages.size()); ++i) {
        const QRect& r = m_pages[size_t(i)];
        if (!r.contains(at))
            continue;
        const double k = m_zoom * PixelsPerPoint();
        const double u = (at.x() - r.left()) / k, v = (at.y() - r.top()) / k;
        const QSizeF s = PointSize(i);
        switch (m_rotation) {
        case 1: APoint = QPointF(v, s.height() - u); break;
        case 2: APoint = QPointF(s.width() - u, s.height() - v); break;
        case 3: APoint = QPointF(s.width() - v, u); break;
        default: APoint = QPointF(u, v); break;
        }
        APage = i;
        return true;
    }
    return false;
}

namespace {

/// A point of a span that lies beside the text moved onto it, as readers select: the start to
/// the beginning of the first text piece that ends below it, the end to the end of the last piece
/// that begins above it.
QPointF OntoText(const QList<QPolygonF>& APieces, const QPointF& APoint, bool AStart)
{
    if (APieces.isEmpty())
        return APoint;
    if (AStart) {
        for (const QPolygonF& piece : APieces) {
            const QRectF r = piece.boundingRect();
            // The half point puts the result just inside the piece: for one from x 100 to 200, a
            // start left of it on the same line moves to x 100.5. A point already level with the
            // piece and not left of it stays.
            if (r.bottom() >= APoint.y())
                return APoint.y() < r.top() || APoint.x() < r.left() ? QPointF(r.left() + 0.5, r.center().y()) : APoint;
        }
        return APoint;
    }
    for (auto it = APieces.crbegin(); it != APieces.crend(); ++it) {
        const QRectF r = it->boundingRect();
        if (r.top() <= APoint.y())
            return APoint.y() > r.bottom() || APoint.x() > r.right() ? QPointF(r.right() - 0.5, r.center().y()) : APoint;
    }
    return APoint;
}

} // namespace

void TKP7PdfViewer::SelectText(int APage, const QPointF& AFrom, const QPointF& ATo)
{
    m_selection.clear();
    if (m_document && APage >= 0 && APage < m_document->pageCount()) {
        QPdfSelection selection = m_document->getSelection(APage, AFrom, ATo);
        // A span with an end beside the text may find nothing, so its ends are moved onto the text
        // and it is tried once more.
        if (!selection.isValid() || selection.text().isEmpty()) {
            const QList<QPolygonF> pieces = m_document->getAllText(APage).bounds();
            // OntoText needs the upper point as the start, so the ends are swapped for a drag
            // upwards.
            const bool down = AFrom.y() <= ATo.y();
            const QPointF from = OntoText(pieces, down ? AFrom : ATo, true);
            const QPointF to = OntoText(pieces, down ? ATo : AFrom, false);
            // In a blank gap the start moves down to the next line and the end up to the one
            // before. For lines at 100 to 110 and 140 to 150, a drag from 120 to 130 gives 145 and
            // 105, so nothing is selected.
            if (from.y() <= to.y())
                selection = m_document->getSelection(APage, from, to);
        }
        if (selection.isValid() && !selection.text().isEmpty())
            m_selection[APage] = TSelected{selection.text(), selection.bounds()};
    }
    viewport()->update();
}

void TKP7PdfViewer::SelectAll()
{
    m_selection.clear();
    const int count = m_document ? m_document->pageCount() : 0;
    for (int i = 0; i < count; ++i) {
        const QPdfSelection all = m_document->getAllText(i);
        if (all.isValid())
            m_selection[i] = TSelected{all.text(), all.bounds()};
    }
    viewport()->update();
}

void TKP7PdfViewer::ClearSelection()
{
    m_selection.clear();
    viewport()->update();
}

QString TKP7PdfViewer::SelectedText() const
{
    QStringList texts;
    // The map is ordered by page number, so the texts come in page order.
    for (const auto& [page, selected] : m_selection)
        texts << selected.Text;
    return texts.join(u'\n');
}

void TKP7PdfViewer::CopySelection() const
{
    const QString text = SelectedText();
    // With nothing selected the clipboard keeps what it holds.
    if (!text.isEmpty())
        nlib::Clipboard().SetText(text);
}

void TKP7PdfViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // From here on the painter works in content coordinates, the same as m_pages and ToView.
    painter.translate(-offset);
    const QRect visible(offset, viewport()->size());
    for (int i = 0; i < int(m_pages.size()); ++i) {
        const QRect& r = m_pages[size_t(i)];
        // Pages out of view are skipped before PageImage, so they are not rendered.
        if (!r.intersects(visible))
            continue;
        painter.fillRect(r, Qt::white);
        painter.drawImage(r, PageImage(i));
        auto selected = m_selection.find(i);
        if (selected == m_selection.end())
            continue;
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 120, 215, 80));
        for (const QPolygonF& bounds : selected->second.Bounds) {
            QPolygonF shown;
            for (const QPointF& p : bounds)
                shown << ToView(i, p);
            painter.drawPolygon(shown);
        }
        painter.restore();
    }
}

void TKP7PdfViewer::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    ApplyFit();
}

void TKP7PdfViewer::FollowScroll()
{
    // The current page is the first one that reaches the middle of the view, the gap below it
    // included. If the pages end above the middle, the current page stays as it was.
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    for (int i = 0; i < int(m_pages.size()); ++i)
        if (m_pages[size_t(i)].bottom() + kSpacing >= middle) {
            m_navigator.SetCurrentPage(i);
            return;
        }
}

void TKP7PdfViewer::scrollContentsBy(int, int)
{
    FollowScroll();
    viewport()->update();
}

void TKP7PdfViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_dragFrom = event->position().toPoint();
    m_scrollFrom = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Stays -1 for a press beside the pages, and the moves that follow then select nothing.
    m_selectPage = -1;
    if (m_tool == Tool::Select) {
        int page = -1;
        QPointF at;
        if (PagePoint(m_dragFrom, page, at)) {
            m_selectPage = page;
            m_selectFrom = at;
        }
        ClearSelection();
    }
    UpdateCursor();
}

void TKP7PdfViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint at = event->position().toPoint();
    if (m_tool == Tool::Hand) {
        // The pages follow the hand.
        const QPoint moved = at - m_dragFrom;
        // Measured from the press, not from the last move, so nothing adds up: dragging 30 pixels
        // right scrolls 30 to the left of the starting value.
        horizontalScrollBar()->setValue(m_scrollFrom.x() - moved.x());
        verticalScrollBar()->setValue(m_scrollFrom.y() - moved.y());
        return;
    }
    int page = -1;
    QPointF to;
    // A selection stays within the page it began on; over another page or a gap the last span is
    // kept.
    if (m_selectPage >= 0 && PagePoint(at, page, to) && page == m_selectPage)
        SelectText(page, m_selectFrom, to);
}

void TKP7PdfViewer::mouseReleaseEvent(QMouseEvent* event)
{
    // The last position is taken while m_dragging is still set, as mouseMoveEvent ignores it
    // afterwards.
    mouseMoveEvent(event);
    m_dragging = false;
    UpdateCursor();
}

void TKP7PdfViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace kp7
