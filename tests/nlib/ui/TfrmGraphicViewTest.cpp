// The painter view frames driven offscreen: view state, the scheduler's paints, mouse and wheel
// through sent events, selection, the footer and the exports. With KP7_SCREENSHOT_DIR set, the
// pictures of the graphic view are written there as PNG files to be looked at.
#include "nlib/ui/TfrmGraphicView.h"

#include "nlib/core/TNLCustomNode.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/util/NLib5FileUtils.h"

#include "EmfPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>


using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmgraphicviewtest {

namespace {

// A drawing 400 wide and 200 high with two selectable groups: the left half and the right half.
struct TSample {
    TNLGraphicGroup Root;
    TNLNode LeftNode;
    TNLNode RightNode;
    TSample()
    {
        TNLGraphicGroup* left = Root.AddGroup();
        left->AddPolyline({0.0, 0.0, 200.0, 0.0, 200.0, 200.0, 0.0, 200.0, 0.0, 0.0});
        left->SetData(&LeftNode);
        TNLGraphicGroup* right = Root.AddGroup();
        right->AddPolyline({210.0, 0.0, 400.0, 0.0, 400.0, 200.0, 210.0, 200.0});
        right->SetData(&RightNode);
    }
};

class GraphicViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<TfrmGraphicView>();
        view->resize(640, 480);
        view->show();
        QCoreApplication::processEvents();
        view->UpdateMain();
        view->SetGraphic(&sample.Root);
    }

    QPoint DeviceOf(double x, double y) const
    {
        const TNLPoint2d p = view->Painter()->WorldMatrix() * TNLPoint2d(x, y);
        return QPoint(int(std::lround(p.X)), int(std::lround(p.Y)));
    }
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* box = view->PaintBox1;
        QMouseEvent e(type, QPointF(pos), QPointF(box->mapToGlobal(pos)), button, buttons, keys);
        QApplication::sendEvent(box, &e);
    }
    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    bool Wheel(int delta, Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButtons buttons = Qt::NoButton,
               QPoint pos = QPoint(320, 224))
    {
        // Sent to the frame, where Qt hands a wheel event over the paint box (the paint box has
        // no use for it); a sent event is never handed on.
        QWheelEvent e(QPointF(pos), QPointF(view->mapToGlobal(pos)), QPoint(), QPoint(0, delta), buttons, keys,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &e);
        return e.isAccepted();
    }

    TSample sample;
    std::unique_ptr<TfrmGraphicView> view;
};

TEST(PainterViewTest, StartValuesRenderModesAndStyleSheetBeforeTheFirstMainUpdate)
{
    TfrmCustomPainterView view;
    EXPECT_EQ(view.Painter(), nullptr);
    EXPECT_EQ(view.RenderMode(), TNLRenderMode::rmNone);
    EXPECT_EQ(view.ViewMode(), TNLViewMode::vmFit);
    EXPECT_EQ(view.Zoom(), 100.0);
    EXPECT_EQ(view.MinZoom(), 10.0);
    EXPECT_EQ(view.MaxZoom(), 3200.0);
    EXPECT_EQ(view.MouseMode(), TNLMouseMode::mmNone);
    EXPECT_EQ(view.MouseState(), TNLMouseState::msNone);
    EXPECT_EQ(view.InnerDragMode(), TNLDragMode::dmNone);
    EXPECT_EQ(view.BackgroundColor1, TColor(193 | 188 << 8 | 185 << 16));
    EXPECT_EQ(view.BackgroundColor2, TColor(245 | 245 << 8 | 245 << 16));
    EXPECT_FALSE(view.ShowZeroPoint);
    // Without a painter the style sheet can neither be set nor read, and a later painter starts
    // without it (with the painter's own empty sheet).
    const int32_t ownPens = TNLStyleSheet().PenCount();
    TNLStyleSheet sheet;
    sheet.AddPen(7);
    view.SetStyleSheet(&sheet);
    EXPECT_EQ(view.StyleSheet(), nullptr);
    view.UpdateMain();
    ASSERT_NE(dynamic_cast<TNLDirect2DPainter*>(view.Painter()), nullptr);
    ASSERT_NE(view.StyleSheet(), nullptr);
    EXPECT_EQ(view.StyleSheet()->PenCount(), ownPens);
    view.SetStyleSheet(&sheet);
    EXPECT_EQ(view.StyleSheet()->PenCount(), ownPens + 1);
    // The main update keeps the painter; an explicit mode replaces it.
    TNLCustomViewPainter* first = view.Painter();
    view.UpdateMain();
    EXPECT_EQ(view.Painter(), first);
    view.SetRenderMode(TNLRenderMode::rmGDI);
    EXPECT_NE(dynamic_cast<TNLDoubleBufferPainter*>(view.Painter()), nullptr);
    EXPECT_EQ(view.StyleSheet()->PenCount(), ownPens);
    view.SetRenderMode(TNLRenderMode::rmD2D);
    EXPECT_NE(dynamic_cast<TNLDirect2DPainter*>(view.Painter()), nullptr);
    view.SetRenderMode(TNLRenderMode::rmNone);
    EXPECT_EQ(view.Painter(), nullptr);
    EXPECT_FALSE(view.sbHorizontal->isVisibleTo(&view));
    EXPECT_FALSE(view.sbVertical->isVisibleTo(&view));
}

TEST_F(GraphicViewTest, ZoomAndViewModeThroughTheChangeEvent)
{
    int events = 0;
    view->OnChangeView = [&](TfrmCustomPainterView*, TNLViewMode&, double&) { ++events; };
    // The zoom set to itself switches to zoom mode without an event.
    view->SetZoom(100);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmZoom);
    EXPECT_EQ(events, 0);
    view->SetZoom(250);
    EXPECT_EQ(events, 1);
    EXPECT_DOUBLE_EQ(view->Zoom(), 250);
    // Fit width set again still resets the zoom and paints.
    view->SetViewMode(TNLViewMode::vmFitWidth);
    EXPECT_EQ(events, 2);
    view->SetZoomField(300);
    const int paints = view->PaintCount();
    view->SetViewMode(TNLViewMode::vmFitWidth);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(view->Zoom(), 100);
    EXPECT_EQ(view->PaintCount(), paints + 1);
    // A handler that answers zoom mode with fit mode leaves the view fitted at 100 %.
    view->OnChangeView = [](TfrmCustomPainterView*, TNLViewMode& mode, double&) { mode = TNLViewMode::vmFit; };
    view->SetViewMode(TNLViewMode::vmZoom);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmFit);
    EXPECT_EQ(view->Zoom(), 100);
    // Also when the zoom itself is what the handler answers with a fit mode.
    view->SetZoom(300);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmFit);
    EXPECT_EQ(view->Zoom(), 100);
    // The graphic view clamps the zoom to its limits and centres the fit on the drawing.
    view->OnChangeView = nullptr;
    view->SetZoom(5000);
    EXPECT_EQ(view->Zoom(), 3200);
    view->SetViewMode(TNLViewMode::vmFit);
    EXPECT_DOUBLE_EQ(view->ViewPointX(), 200);
    EXPECT_DOUBLE_EQ(view->ViewPointY(), 100);
}

TEST_F(GraphicViewTest, OnePaintPerBracketAndTheBufferShowsTheDrawing)
{
    const int paints = view->PaintCount();
    view->BeginUpdate();
    view->SetZoom(150);
    view->SetViewPoint(TNLPoint2d(100, 50));
    view->SetDeviceMargin(TNLRect2d(4, 4, 4, 4));
    view->SetMinZoom(20);
    view->PaintBox1->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->PaintCount(), paints);
    view->EndUpdate();
    EXPECT_EQ(view->PaintCount(), paints + 1);
    // An exposure of a buffer that fits shows it without a new cycle.
    view->PaintBox1->repaint();
    EXPECT_EQ(view->PaintCount(), paints + 1);
    const QImage& buffer = view->BackBuffer();
    EXPECT_EQ(buffer.size(), view->PaintBox1->size());
}

TEST_F(GraphicViewTest, TwoButtonPanKeepsThePaintBoxCursorAndReturnsToSelect)
{
    view->SetMouseMode(TNLMouseMode::mmSelect);
    const double scale = view->Painter()->WorldMatrix().FA[0][0];
    const double x0 = view->ViewPointX(), y0 = view->ViewPointY();
    Mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(view->MouseState(), TNLMouseState::msTrack);
    Mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmMoveView);
    EXPECT_EQ(view->MouseState(), TNLMouseState::msMoveView);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmZoom);
    EXPECT_FALSE(view->RubberBand()->isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    const int paints = view->PaintCount();
    Mouse(QEvent::MouseMove, QPoint(150, 80), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(view->PaintCount(), paints + 1);
    EXPECT_NEAR(view->ViewPointX(), x0 - 50 / scale, 1e-9);
    EXPECT_NEAR(view->ViewPointY(), y0 - 20 / scale, 1e-9); // world Y runs upwards
    Mouse(QEvent::MouseButtonRelease, QPoint(150, 80), Qt::LeftButton, Qt::RightButton);
    EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmMoveView);
    Mouse(QEvent::MouseButtonRelease, QPoint(150, 80), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmSelect);
    EXPECT_EQ(view->MouseState(), TNLMouseState::msNone);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(view->PaintBox1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GraphicViewTest, MoveModeCursorsAndPanWithoutAMatrix)
{
    view->SetMouseMode(TNLMouseMode::mmMoveView);
    EXPECT_EQ(view->PaintBox1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(view->PaintBox1->cursor().pixmap().isNull());
    view->SetMouseMode(TNLMouseMode::mmZoom);
    EXPECT_EQ(view->PaintBox1->cursor().shape(), Qt::BitmapCursor);
    view->SetMouseMode(TNLMouseMode::mmInsert);
    EXPECT_EQ(view->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(NLViewCursor(i).pixmap().isNull()) << i;
    // Without a painter there is no scale: the view point stays put on both axes.
    view->SetRenderMode(TNLRenderMode::rmNone);
    view->SetMouseMode(TNLMouseMode::mmMoveView);
    const TNLPoint2d before = view->ViewPoint();
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(view->ViewPoint().X, before.X);
    EXPECT_EQ(view->ViewPoint().Y, before.Y);
    Mouse(QEvent::MouseButtonRelease, QPoint(60, 60), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GraphicViewTest, ZoomRectangleOfHalfTheWorldGivesTwoHundredPerCentCentredOnTheBand)
{
    view->SetZoom(140); // whatever the zoom was before
    view->SetMouseMode(TNLMouseMode::mmZoom);
    const QPoint a = DeviceOf(100, 150), b = DeviceOf(300, 50);
    Mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(view->RubberBand()->isVisible());
    EXPECT_EQ(view->RubberBand()->geometry(), QRect(a, b).normalized().adjusted(0, 0, 1, 1));
    Mouse(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(view->RubberBand()->isVisible());
    // Device pixels are whole, so the band is the half within a pixel's share.
    EXPECT_NEAR(view->Zoom(), 200, 1.5);
    EXPECT_NEAR(view->ViewPointX(), 200, 0.5);
    EXPECT_NEAR(view->ViewPointY(), 100, 0.5);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmZoom);
    // A click without moving does not zoom.
    const double zoom = view->Zoom();
    Mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(view->Zoom(), zoom);
}

TEST_F(GraphicViewTest, RubberBandSelectsTheDataNodesOfTheGroupsItMeets)
{
    std::vector<QList<TObject*>> events;
    view->OnSelectionChange = [&](QObject*, const QList<TObject*>& list) { events.push_back(list); };
    view->SetMouseMode(TNLMouseMode::mmSelect);
    Drag(DeviceOf(20, 20), DeviceOf(120, 120));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], QList<TObject*>({&sample.LeftNode}));
    Drag(DeviceOf(150, 20), DeviceOf(350, 120));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].size(), 2);
    EXPECT_TRUE(events[1].contains(&sample.LeftNode) && events[1].contains(&sample.RightNode));
    view->UnSelect();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[2].isEmpty());
    // Without a graphic nothing is selected; the clearing still reports an empty list.
    view->SetGraphic(nullptr);
    Drag(QPoint(10, 10), QPoint(200, 200));
    EXPECT_EQ(events.size(), 3u);
    view->CopyAsEmf(TNLRect2d(0, 0, 0, 0), nullptr);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(GraphicViewTest, WheelZoomsAboutTheMouseAndClampsAtTheLimits)
{
    const QPoint at(200, 150);
    const TNLPoint2d under = view->Painter()->TransformPoint(TNLPoint2d(at.x(), at.y()), TNLScaleUnit::suDevice,
                                                             TNLScaleUnit::suWorld);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Wheel(120, Qt::NoModifier, Qt::NoButton, at));
    EXPECT_NEAR(view->Zoom(), 100 * std::pow(0.9, 10), 1e-9);
    EXPECT_NEAR(view->Zoom(), 34.87, 0.01);
    const TNLPoint2d still = view->Painter()->TransformPoint(TNLPoint2d(at.x(), at.y()), TNLScaleUnit::suDevice,
                                                             TNLScaleUnit::suWorld);
    EXPECT_NEAR(still.X, under.X, 1e-6);
    EXPECT_NEAR(still.Y, under.Y, 1e-6);
    for (int i = 0; i < 20; ++i)
        Wheel(120);
    EXPECT_EQ(view->Zoom(), 10);
    // Touchpad steps collect until a notch is full.
    Wheel(-60);
    EXPECT_EQ(view->Zoom(), 10);
    Wheel(-60);
    EXPECT_NEAR(view->Zoom(), 11, 1e-9);
}

TEST_F(GraphicViewTest, WheelWithMinZoomOneHundredKeepsTheFit)
{
    view->SetMinZoom(100);
    Wheel(120);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmFit);
    EXPECT_EQ(view->Zoom(), 100);
    Wheel(-120);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmZoom);
    EXPECT_NEAR(view->Zoom(), 110, 1e-9);
}

TEST_F(GraphicViewTest, WheelScrollsWithShiftAndCtrlAndCountsSceneChanges)
{
    view->SetZoom(200);
    const double x = view->ViewPointX(), y = view->ViewPointY();
    Wheel(120, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(view->ViewPointX(), x - 5);
    Wheel(-120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->ViewPointY(), y - 10);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmZoom);
    EXPECT_EQ(view->Zoom(), 200);

    std::vector<bool> scenes;
    view->OnChangeScene = [&](QObject*, bool up) { scenes.push_back(up); };
    for (int i = 0; i < 3; ++i)
        Wheel(120, Qt::NoModifier, Qt::LeftButton);
    EXPECT_TRUE(scenes.empty());
    Wheel(-120, Qt::NoModifier, Qt::LeftButton); // one notch back counts down
    Wheel(120, Qt::NoModifier, Qt::LeftButton);
    EXPECT_TRUE(scenes.empty());
    Wheel(120, Qt::NoModifier, Qt::LeftButton);
    EXPECT_EQ(scenes, std::vector<bool>({true}));
    EXPECT_EQ(view->SceneChangeCount(), 0);
    for (int i = 0; i < 4; ++i)
        Wheel(-120, Qt::NoModifier, Qt::LeftButton);
    EXPECT_EQ(scenes, std::vector<bool>({true, false}));
    // Other combinations are taken and do nothing; a switched-off wheel is left to the parents.
    EXPECT_TRUE(Wheel(120, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_EQ(view->Zoom(), 200);
    EXPECT_FALSE(Wheel(120, Qt::NoModifier, Qt::NoButton, QPoint(320, 470))); // over the footer
    view->EnabledMouseWheel = false;
    EXPECT_FALSE(Wheel(120));
    EXPECT_EQ(view->Zoom(), 200);
}

TEST(GraphicViewExportTest, ScaleAndResolutionOfTheMetafileExports)
{
    struct Case {
        TNLRect2d Rect;
        double Scale;
        int32_t Ppi;
    } cases[] = {
        {TNLRect2d(0, 200, 3500, 0), 1, 79},
        {TNLRect2d(0, 200, 200, 0), 10, 787},
        {TNLRect2d(0, 200, 3000, 0), 10, 787},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rect.GetWidth());
        double scale = 0;
        int32_t ppi = 0;
        TfrmCustomGraphicPainterView::EmfScale(c.Rect, scale, ppi);
        EXPECT_EQ(scale, c.Scale);
        EXPECT_EQ(ppi, c.Ppi);
    }
}

TEST(GraphicViewFooterTest, TrackBarMapping)
{
    EXPECT_DOUBLE_EQ(TfrmGraphicView::PositionToZoom(150, 3200), 875);
    EXPECT_EQ(TfrmGraphicView::ZoomToPosition(875, 3200), 150);
    EXPECT_EQ(TfrmGraphicView::ZoomToPosition(50, 3200), 50);
    EXPECT_DOUBLE_EQ(TfrmGraphicView::PositionToZoom(50, 3200), 50);
    EXPECT_EQ(TfrmGraphicView::ZoomToPosition(3200, 3200), 200);
    EXPECT_DOUBLE_EQ(TfrmGraphicView::PositionToZoom(100, 3200), 100);
    EXPECT_DOUBLE_EQ(TfrmGraphicView::PositionToZoom(101, 3200), 100.31);
}

TEST_F(GraphicViewTest, FooterButtonsLabelAndTrackBar)
{
    EXPECT_EQ(view->pFooter->height(), 32);
    EXPECT_EQ(view->pZoom->width(), 384);
    EXPECT_EQ(view->bCopy->toolTip(), u"Zeichnung in die Zwischenablage kopieren."_qs);
    EXPECT_EQ(view->lZoom->text(), u"100 %"_qs);
    view->dxZoomTrackBar1->setValue(150);
    EXPECT_DOUBLE_EQ(view->Zoom(), 875);
    EXPECT_EQ(view->lZoom->text(), u"875 %"_qs);
    view->SetZoom(50);
    EXPECT_EQ(view->dxZoomTrackBar1->value(), 50);
    EXPECT_EQ(view->Zoom(), 50);

    // bZoom100 is down exactly in fit mode, whatever the zoom.
    EXPECT_FALSE(view->bZoom100->isChecked());
    view->SetZoom(100);
    EXPECT_FALSE(view->bZoom100->isChecked());
    view->bZoom100->click();
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmFit);
    EXPECT_TRUE(view->bZoom100->isChecked());
    view->SetZoomField(250);
    view->updButtons();
    EXPECT_TRUE(view->bZoom100->isChecked());
    view->bZoom100->click(); // pressed again it stays down: the view is still fitted
    EXPECT_TRUE(view->bZoom100->isChecked());

    // The mode buttons: one group whose buttons may all be up.
    struct Case {
        QToolButton* Button;
        TNLMouseMode Mode;
    } cases[] = {{view->bMove, TNLMouseMode::mmMoveView}, {view->bZoom, TNLMouseMode::mmZoom},
                 {view->bSelect, TNLMouseMode::mmSelect}};
    for (const Case& c : cases) {
        c.Button->click();
        EXPECT_EQ(view->MouseMode(), c.Mode);
        for (const Case& other : cases)
            EXPECT_EQ(other.Button->isChecked(), other.Button == c.Button);
    }
    view->SetMouseMode(TNLMouseMode::mmNone);
    for (const Case& c : cases)
        EXPECT_FALSE(c.Button->isChecked());
    // Inside a bracket the buttons and the bar leave the view alone.
    view->BeginUpdate();
    view->bZoom->click();
    view->dxZoomTrackBar1->setValue(180);
    view->EndUpdate();
    EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmNone);
    EXPECT_EQ(view->ViewMode(), TNLViewMode::vmFit);
}

TEST_F(GraphicViewTest, DxfExportReplacesTheTargetAndReadsBackWithLayerKORplan)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"zeichnung.dxf"_qs);
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4 * 1024 * 1024, 'x')); // longer than the drawing
    }
    view->SaveAsDXF(file, TNLRect2d(0, 0, 0, 0), nullptr);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_FALSE(bytes.contains("xxxx"));
    EXPECT_TRUE(bytes.trimmed().endsWith("EOF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({u"zeichnung.dxf"_qs}));

    QProcess python;
    python.start(u"/usr/bin/python3"_qs, {u"-c"_qs, u"import sys, ezdxf\n"
                                                   "doc = ezdxf.readfile(sys.argv[1])\n"
                                                   "layers = {e.dxf.layer for e in doc.modelspace()}\n"
                                                   "print(','.join(sorted(layers)), len(doc.modelspace()))\n"_qs,
                                          file});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(out.startsWith(u"KORplan "_qs)) << out.toStdString();
}

TEST_F(GraphicViewTest, ExportsLeaveALockedTargetWholeAndWriteAMetafile)
{
    QTemporaryDir dir;
    const QString emf = dir.filePath(u"zeichnung.emf"_qs);
    view->SaveAsEmf(emf, TNLRect2d(0, 0, 0, 0), nullptr);
    QFile written(emf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const kp7test::EmfPicture picture = kp7test::ReadEmf(written.readAll());
    EXPECT_TRUE(picture.Valid()) << picture.Error.toStdString();
    EXPECT_GT(picture.Window.width(), picture.Window.height()) << "the drawing is twice as wide as high";
    written.close();

    // A target held by another stays whole after the tries have run out.
    const QString dxf = dir.filePath(u"gesperrt.dxf"_qs);
    {
        QFile old(dxf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alter Inhalt");
    }
    std::unique_ptr<QFile> lock = OpenFileStream(dxf, false, true);
    EXPECT_ANY_THROW(view->SaveAsDXF(dxf, TNLRect2d(0, 0, 0, 0), nullptr));
    lock.reset();
    QFile kept(dxf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("alter Inhalt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// Labels on the drawing's top edge, a text above it and a dimension below it reach beyond the
// world rectangle: the fitted view makes room for all of them, at every size and margin.
TEST(GraphicViewFitTest, TheFitTakesInLabelsTextsAndDimensionsAtEverySize)
{
    TNLGraphicGroup drawing;
    drawing.AddPolyline({0.0, 0.0, 400.0, 0.0, 400.0, 200.0, 0.0, 200.0, 0.0, 0.0});
    for (double x : {0.0, 200.0, 400.0})
        drawing.Add(new TNLLabel(x, 200, u"DN50"_qs));
    drawing.AddText(0, 200, u"Kopf"_qs, TNLAlign::aLeftBottom, 0);
    drawing.AddMeasure(0, 0, 400, 0, -1);
    const struct {
        QSize Size;
        TNLRect2d Margin;
    } cases[] = {
        {{640, 480}, {0, 0, 0, 0}},
        {{640, 480}, {4, 4, 4, 4}},
        {{300, 400}, {0, 0, 0, 0}},
        {{900, 160}, {2, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size.width());
        TfrmGraphicView view;
        view.resize(c.Size);
        view.show();
        QCoreApplication::processEvents();
        view.UpdateMain();
        view.SetDeviceMargin(c.Margin);
        view.SetGraphic(&drawing);
        view.SetViewMode(TNLViewMode::vmFit);
        QCoreApplication::processEvents();
        view.PaintView();
        const QImage image = view.BackBuffer();
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 110)
                    ink = ink.united(QRect(x, y, 1, 1));
        ASSERT_TRUE(ink.isValid());
        // No ink on the view's edges: nothing is cut.
        EXPECT_GT(ink.left(), 0);
        EXPECT_GT(ink.top(), 0);
        EXPECT_LT(ink.right(), image.width() - 1);
        EXPECT_LT(ink.bottom(), image.height() - 1);
        // The labels sit above the drawing's top edge, the margin at least as set.
        const TNLPoint2d top = view.Painter()->WorldMatrix() * TNLPoint2d(0, 200);
        EXPECT_LT(ink.top() + 3, top.Y);
        EXPECT_GE(view.FittedMargin().Top, c.Margin.Top);
        EXPECT_GT(view.FittedMargin().Top, 4) << "room for half a label";
        if (c.Size == QSize(640, 480)) {
            const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
            if (!dir.isEmpty()) {
                EXPECT_TRUE(image.save(QDir(dir).filePath(u"graphicview-fit-labels.png"_qs)));
            }
        }
    }
}

TEST_F(GraphicViewTest, ScreenshotsAtFitAndAfterAZoomRectangle)
{
    auto shoot = [this](const QString& name) {
        QCoreApplication::processEvents();
        const QPixmap shot = view->grab();
        EXPECT_EQ(shot.size(), view->size());
        // The drawing's black outline is in the picture.
        const QImage image = view->BackBuffer();
        bool dark = false;
        for (int y = 0; y < image.height() && !dark; y += 1)
            for (int x = 0; x < image.width() && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 120;
        EXPECT_TRUE(dark) << name.toStdString();
        const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
        }
    };
    view->SetViewMode(TNLViewMode::vmFit);
    shoot(u"graphicview-fit"_qs);
    view->SetMouseMode(TNLMouseMode::mmZoom);
    Drag(DeviceOf(150, 230), DeviceOf(250, 170)); // about the top corners of both halves
    shoot(u"graphicview-zoomrect"_qs);
}

} // namespace

} // namespace tfrmgraphicviewtest
