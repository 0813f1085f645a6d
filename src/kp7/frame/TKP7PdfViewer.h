#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QPdfDocument;

namespace kp7 {

/// The pages a PDF viewer shows last and next: the current page, and the pages jumped from and
/// to, for the previous and next view.
class TKP7PdfPageNavigator {
public:
    int currentPage() const { return m_current; }
    /// Goes to the page and remembers it; the pages after the current one in the history go.
    void jump(int APage);
    /// Back to the page before the last jump (nothing when there is none).
    void back();
    void forward();
    /// Follows the scrolling: the page in view, without a history entry.
    void SetCurrentPage(int APage) { m_current = APage; }
    void Clear();

    std::function<void(int APage)> OnJump;

private:
    std::vector<int> m_history{0};
    size_t m_at = 0;
    int m_current = 0;
};

/// The pages of a PDF one below the other in a scroll area, rendered from the document at the
/// zoom factor (1: the page's own size on the screen) or fitted to the width or the whole page,
/// turned by quarter turns, with a hand tool that moves the pages by dragging and a select tool
/// that selects the text under the dragged span; select all takes every page's text, Ctrl+C
/// copies the selection to the clipboard.
class TKP7PdfViewer : public QAbstractScrollArea {
public:
    enum class ZoomMode { Custom, FitToWidth, FitInView };
    enum class Tool { Select, Hand };

    explicit TKP7PdfViewer(QWidget* parent = nullptr);
    ~TKP7PdfViewer() override;

    /// Not owned; none shows nothing.
    void setDocument(QPdfDocument* ADocument);
    QPdfDocument* document() const { return m_document; }

    qreal zoomFactor() const { return m_zoom; }
    /// A factor of its own: the zoom mode becomes Custom.
    void setZoomFactor(qreal AFactor);
    ZoomMode zoomMode() const { return m_zoomMode; }
    void setZoomMode(ZoomMode AMode);
    /// After every change of the zoom factor.
    std::function<void()> OnZoomFactorChanged;

    TKP7PdfPageNavigator* pageNavigator() { return &m_navigator; }

    /// Quarter turns clockwise of every page, 0 … 3.
    int Rotation() const { return m_rotation; }
    void RotateClockwise() { SetRotation(m_rotation + 1); }
    void RotateCounterClockwise() { SetRotation(m_rotation + 3); }
    void SetRotation(int AQuarterTurns);

    Tool CurrentTool() const { return m_tool; }
    void SetTool(Tool ATool);

    /// The rendered size of the page in device-independent pixels, turned as shown.
    QSize PageSize(int APage) const;
    /// The page's rectangle in the scrolled content.
    QRect PageRect(int APage) const;
    /// The page as shown, turned (rendered anew when zoom or turn changed).
    QImage PageImage(int APage) const;

    /// Selects the text between two points of a page, in the page's own points (unturned).
    void SelectText(int APage, const QPointF& AFrom, const QPointF& ATo);
    void SelectAll();
    void ClearSelection();
    /// The selected text; pages are separated by a line break.
    QString SelectedText() const;
    void CopySelection() const;
    /// A point of the viewport in the page's own points; false when it is on no page.
    bool PagePoint(const QPoint& AViewportPoint, int& APage, QPointF& APoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Relayout();
    void ApplyFit();
    void ZoomChanged(qreal AFactor);
    void FollowScroll();
    /// The page's unturned size in points.
    QSizeF PointSize(int APage) const;
    double PixelsPerPoint() const;
    /// Maps a point of the page (points, unturned) into the page's shown rectangle.
    QPointF ToView(int APage, const QPointF& APoint) const;
    void UpdateCursor();

    QPdfDocument* m_document = nullptr;
    QMetaObject::Connection m_pagesChanged;
    qreal m_zoom = 1.0;
    ZoomMode m_zoomMode = ZoomMode::FitInView;
    int m_rotation = 0;
    Tool m_tool = Tool::Select;
    TKP7PdfPageNavigator m_navigator;
    std::vector<QRect> m_pages;
    QSize m_content;
    mutable std::map<int, QImage> m_cache;
    // The selection: per page its text and the outlines in page points.
    struct TSelected {
        QString Text;
        QList<QPolygonF> Bounds;
    };
    std::map<int, TSelected> m_selection;
    bool m_dragging = false;
    QPoint m_dragFrom;
    QPoint m_scrollFrom;
    int m_selectPage = -1;
    QPointF m_selectFrom;
};

} // namespace kp7
