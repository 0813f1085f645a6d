// The previews' PDF viewer on a PDF of known pages: turning the pages, the select tool with the
// mouse on turned pages, select all and copy, the hand tool, and a picture of a turned page
// against its reference image.

#include "kp7/frame/TKP7PdfViewer.h"

#include "ReferenceImage.h"
#include "nlib/core/INLClipboard.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace kp7;

namespace tkp7pdfviewertest {

namespace {

/// Two pages: an upright A5 page with three lines of text and a frame, then an A5 page across
/// with one line.
QByteArray KnownPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one painter unit is one point, so the upright A5 page measures about 420
    // by 595 units and the coordinates below can be read as points.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    {
        // The inner scope ends the painter before bytes is returned, because the PDF is completed
        // when painting ends.
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(18);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(20, 20, 380, 555));
        painter.drawText(QPointF(40, 60), QStringLiteral("Verteiler DN 50"));
        painter.drawText(QPointF(40, 100), QStringLiteral("Seite eins oben"));
        // The box spans 40 to 160 across and 480 to 540 down, so its middle lies at about 0.24 of
        // the width and 0.86 of the height. The rotation test looks for its colour there and at
        // the opposite place.
        painter.fillRect(QRectF(40, 480, 120, 60), QColor(0xA5, 0x2A, 0x2A));
        painter.drawText(QPointF(200, 530), QStringLiteral("unten rechts"));
        // The orientation applies from the next page on, so it is set before newPage and leaves
        // the first page upright.
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.newPage();
        painter.drawText(QPointF(40, 60), QStringLiteral("Zweite Seite quer"));
    }
    return bytes;
}

class PdfViewerTest : public ::testing::Test {
protected:
    PdfViewerTest()
    {
        pdf = KnownPdf();
        buffer.setData(pdf);
        // The buffer has to be open for reading before the document loads from it.
        buffer.open(QIODevice::ReadOnly);
        document.load(&buffer);
        viewer.resize(400, 300);
        viewer.setDocument(&document);
        viewer.show();
        // Lets the viewer lay out its pages, since the tests read page rectangles and scroll bars
        // straight away.
        QApplication::processEvents();
    }

    // The last argument gives the buttons held after the event: the left one during press and
    // moves, none on release. The event goes to the viewport, where a scroll area receives its
    // mouse input.
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(pos), QPointF(viewer.viewport()->mapToGlobal(pos)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(viewer.viewport(), &e);
    }
    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // A stop halfway makes the drag arrive as several moves, as from a real mouse, and not as
        // one leap to the end.
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    /// A point of the page's shown rectangle in the viewport.
    QPoint OnPage(int page, double fx, double fy) const
    {
        // PageRect counts from the start of the scrolled contents, so the scroll positions are
        // taken off to get viewport coordinates. A page starting at 10 and 200 wide, scrolled by
        // 30, has its middle at 10 + 100 - 30 = 80.
        const QRect r = viewer.PageRect(page);
        return QPoint(int(r.left() + fx * r.width()) - viewer.horizontalScrollBar()->value(),
                      int(r.top() + fy * r.height()) - viewer.verticalScrollBar()->value());
    }

    // The order of these members matters: the viewer shows the document, which reads from the
    // buffer. They are destroyed in reverse, so the viewer goes first.
    QByteArray pdf;
    QBuffer buffer;
    QPdfDocument document;
    TKP7PdfViewer viewer;
};

} // namespace

TEST_F(PdfViewerTest, TurningSwapsTheRenderedSizesOfEveryPageAndFourTurnsComeBack)
{
    ASSERT_EQ(document.pageCount(), 2);
    // A fixed factor keeps the scale while turning; a fit mode would choose a new one and the
    // sizes would not simply swap.
    viewer.setZoomMode(TKP7PdfViewer::ZoomMode::Custom);
    viewer.setZoomFactor(0.5);
    const QSize upright = viewer.PageSize(0), across = viewer.PageSize(1);
    // Swapped and unswapped sizes can be told apart just when width and height differ, so this is
    // made sure of before the steps.
    ASSERT_LT(upright.width(), upright.height());
    ASSERT_GT(across.width(), across.height());
    // The image is in device pixels while PageSize is in widget units, hence the device pixel
    // ratio.
    EXPECT_EQ(viewer.PageImage(0).size(), upright * viewer.devicePixelRatioF());
    // Rotation counts clockwise quarter turns from 0 to 3, and odd values swap width and height.
    // Four clockwise turns lead back to 0, and one step back from 0 wraps to 3.
    const struct {
        void (TKP7PdfViewer::*Turn)();
        int Rotation;
        bool Swapped;
    } steps[] = {
        {&TKP7PdfViewer::RotateClockwise, 1, true},          {&TKP7PdfViewer::RotateClockwise, 2, false},
        {&TKP7PdfViewer::RotateClockwise, 3, true},          {&TKP7PdfViewer::RotateClockwise, 0, false},
        {&TKP7PdfViewer::RotateCounterClockwise, 3, true},   {&TKP7PdfViewer::RotateCounterClockwise, 2, false},
    };
    for (const auto& step : steps) {
        (viewer.*step.Turn)();
        SCOPED_TRACE(step.Rotation);
        EXPECT_EQ(viewer.Rotation(), step.Rotation);
        for (const auto& [page, size] : {std::pair{0, upright}, std::pair{1, across}}) {
            const QSize shown = step.Swapped ? size.transposed() : size;
            EXPECT_EQ(viewer.PageSize(page), shown) << page;
            EXPECT_EQ(viewer.PageRect(page).size(), shown) << page;
            EXPECT_EQ(viewer.PageImage(page).size(), shown * viewer.devicePixelRatioF()) << page;
        }
    }
    // Turned half round, the dark red box of the page's lower left is at the picture's top right.
    const QImage image = viewer.PageImage(0);
    // The box colour (165, 42, 42) passes. White fails on green and blue, black text fails on red,
    // and the wide limits leave room for smoothing.
    const auto red = [](QColor c) { return c.red() > 130 && c.green() < 80 && c.blue() < 80; };
    // The steps end at rotation 2. A half turn takes the point (0.25, 0.88) inside the box to
    // (0.75, 0.12), so red is expected there and no longer at the old place.
    EXPECT_TRUE(red(image.pixelColor(int(image.width() * 0.75), int(image.height() * 0.12))));
    EXPECT_FALSE(red(image.pixelColor(int(image.width() * 0.25), int(image.height() * 0.88))));
}

TEST_F(PdfViewerTest, TheFitFollowsTheTurnedPage)
{
    viewer.setZoomMode(TKP7PdfViewer::ZoomMode::FitToWidth);
    // The factor fits the page's width to the viewport. That width grows from about 420 to 595
    // points when the page is turned, so the new factor is about 420 / 595 = 0.71 of this one.
    const qreal upright = viewer.zoomFactor();
    viewer.RotateClockwise();
    // Across, the page's height has to fit the same width: a smaller factor.
    EXPECT_NEAR(viewer.zoomFactor() / upright, 420.0 / 595.0, 0.02);
    EXPECT_LE(viewer.PageRect(0).width(), viewer.viewport()->width());
}

TEST_F(PdfViewerTest, TheSelectToolSelectsTheTextUnderTheDraggedSpanOnTurnedPagesAndCopiesIt)
{
    nlib::TNLMemoryClipboard clipboard;
    nlib::SetClipboard(&clipboard);
    // Puts the global clipboard back even when an ASSERT leaves the test early. It is declared
    // after the clipboard, so it runs before that object is gone.
    struct Restore {
        ~Restore() { nlib::SetClipboard(nullptr); }
    } restore;
    // The expected text comes from the document itself, so the test does not depend on how the PDF
    // library separates the lines.
    const QString page1 = document.getAllText(0).text();
    ASSERT_TRUE(page1.contains(QStringLiteral("Verteiler DN 50")));
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        viewer.SetRotation(turn);
        // The whole page has to be in view, or the corners of the drag would fall outside the
        // viewport. Events are processed next so that OnPage reads the new layout.
        viewer.setZoomMode(TKP7PdfViewer::ZoomMode::FitInView);
        QApplication::processEvents();
        // Across the whole first page, from its shown top left to its shown bottom right.
        Drag(OnPage(0, 0.01, 0.01), OnPage(0, 0.99, 0.99));
        EXPECT_EQ(viewer.SelectedText(), page1);
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(&viewer, &copy);
        EXPECT_EQ(clipboard.Text(), page1);
    }
    // A span over the upper lines only, on the page upright.
    viewer.SetRotation(0);
    // These are points on the page, not in the viewport: 40 to 110 down takes in the lines at 60
    // and 100 and leaves out the one at 530.
    viewer.SelectText(0, QPointF(30, 40), QPointF(300, 110));
    EXPECT_TRUE(viewer.SelectedText().contains(QStringLiteral("Verteiler DN 50")));
    EXPECT_FALSE(viewer.SelectedText().contains(QStringLiteral("unten rechts")));
    // Select all: every page's text, in page order.
    viewer.SelectAll();
    EXPECT_EQ(viewer.SelectedText(), page1 + u'\n' + document.getAllText(1).text());
    viewer.ClearSelection();
    EXPECT_TRUE(viewer.SelectedText().isEmpty());
}

TEST_F(PdfViewerTest, TheHandToolMovesThePagesWithTheMouse)
{
    viewer.setZoomMode(TKP7PdfViewer::ZoomMode::Custom);
    // At twice the size the pages exceed the 400 by 300 viewer both ways, so both scroll bars have
    // room to move.
    viewer.setZoomFactor(2.0);
    QApplication::processEvents();
    QScrollBar* h = viewer.horizontalScrollBar();
    QScrollBar* v = viewer.verticalScrollBar();
    h->setValue(100);
    v->setValue(200);
    viewer.SetTool(TKP7PdfViewer::Tool::Hand);
    // The contents follow the mouse: 50 to the left and 80 up raises the scroll values from 100 to
    // 150 and from 200 to 280.
    Drag(QPoint(200, 200), QPoint(150, 120));
    EXPECT_EQ(h->value(), 150);
    EXPECT_EQ(v->value(), 280);
    EXPECT_TRUE(viewer.SelectedText().isEmpty()) << "the hand selects nothing";
    viewer.SetTool(TKP7PdfViewer::Tool::Select);
    Drag(QPoint(200, 200), QPoint(150, 120));
    EXPECT_EQ(h->value(), 150) << "the select tool does not move the pages";
}

TEST_F(PdfViewerTest, JumpsAreRememberedForThePreviousAndNextView)
{
    // Fitted to a width of at most 400, the second page is at most about 400 * 420 / 595 = 282
    // high, less than the viewer's 300. It therefore cannot reach the top, and the current page
    // must come from the jump and not from the scroll position.
    viewer.setZoomMode(TKP7PdfViewer::ZoomMode::FitToWidth);
    QApplication::processEvents();
    TKP7PdfPageNavigator* pages = viewer.pageNavigator();
    EXPECT_EQ(pages->currentPage(), 0);
    pages->jump(1);
    EXPECT_EQ(pages->currentPage(), 1) << "the last page stays current though it cannot scroll to the top";
    EXPECT_GT(viewer.verticalScrollBar()->value(), 0);
    pages->back();
    EXPECT_EQ(pages->currentPage(), 0);
    // Going back restores the scroll position along with the page number.
    EXPECT_EQ(viewer.verticalScrollBar()->value(), 0);
    pages->back();
    EXPECT_EQ(pages->currentPage(), 0) << "nothing before the first view";
    pages->forward();
    EXPECT_EQ(pages->currentPage(), 1);
    // Another step forward at the newest view changes nothing, like the step back before the
    // first.
    pages->forward();
    EXPECT_EQ(pages->currentPage(), 1);
}

TEST_F(PdfViewerTest, APageTurnedClockwiseLooksAsItsReferenceImage)
{
    viewer.setZoomMode(TKP7PdfViewer::ZoomMode::FitInView);
    viewer.RotateClockwise();
    QApplication::processEvents();
    // The picture covers the viewport alone, without scroll bars or frame, and is taken after the
    // events so that the turned layout is in place.
    const QImage shot = viewer.viewport()->grab().toImage();
    kp7test::ExpectMatchesReferenceImage(shot, QStringLiteral("tests/kp7/frame/reference/preview-rotated.png"));
}

} // namespace tkp7pdfviewertest
