/*
 * Checks the panel by the pixels it paints and the drag object by the state and callbacks it
 * exposes, without a real drag. The panel tests place a panel on a green form, change its
 * background and grab that area, so green in the picture means the panel left the pixel alone.
 * Painting is asynchronous, so pending events are processed before a paint count is read and again
 * before it is compared. The drag tests feed key messages, modifier changes and the end of a drag
 * in directly.
 */
#include "nlib/ui/TNLBitmapDragObject.h"
#include "nlib/ui/TNLPanel.h"

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlpaneltest {

using namespace nlib::NLib5Panel;

namespace {

// TColor keeps red in the lowest byte and blue in the third, the reverse of Qt's RGB order.
constexpr TColor kRed = TColor(0x000000FF);
constexpr TColor kBlue = TColor(0x00FF0000);

/// A panel on a green form, shown.
class PanelTest : public ::testing::Test {
protected:
    // The form's colour is one the panel does not use itself, so it can be recognised in a shot.
    // Showing the form and processing events gets the first paint done before a test starts.
    PanelTest()
    {
        form.setAutoFillBackground(true);
        QPalette p = form.palette();
        p.setColor(QPalette::Window, Qt::green);
        form.setPalette(p);
        form.resize(200, 200);
        panel = new TNLPanel(&form);
        panel->setGeometry(20, 20, 100, 80);
        form.show();
        QApplication::processEvents();
    }
    /// The panel as painted over the form.
    QImage Shot() { return form.grab(panel->geometry()).toImage(); }

    QWidget form;
    // Owned by the form as its Qt parent, which deletes it; the fixture must not.
    TNLPanel* panel = nullptr;
};

TEST_F(PanelTest, NewPanelPaintsSolidInTheButtonFace)
{
    EXPECT_EQ(panel->Background().Style(), TNLBackgroungStyle::bsSolid);
    EXPECT_EQ(panel->Background().ColorFrom(), clBtnFace);
    EXPECT_EQ(panel->Background().ColorTo(), clNone);
    EXPECT_EQ(panel->BevelOuter(), TBevelCut::bvRaised);
    // Coordinates in the shot are relative to the panel, which is 100 by 80: (50, 40) is the
    // middle, (0, 0) and (99, 79) are the corners where the bevel lies.
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixel(50, 40), QApplication::palette().color(QPalette::Button).rgb());
    EXPECT_EQ(shot.pixel(0, 0), panel->palette().color(QPalette::Light).rgb()) << "the raised bevel";
    EXPECT_EQ(shot.pixel(99, 79), panel->palette().color(QPalette::Dark).rgb());
}

TEST_F(PanelTest, GradientRepaintsAtOnce)
{
    // Without the bevel the outermost rows and columns belong to the gradient, and those are the
    // ones sampled below.
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->Background().SetColorFrom(kRed);
    panel->Background().SetColorTo(kBlue);
    QApplication::processEvents();
    // Read after the colour changes have been painted, so a higher count afterwards comes from the
    // change of style.
    const int before = panel->PaintCount();
    panel->Background().SetStyle(TNLBackgroungStyle::bsGradientVertical);
    QApplication::processEvents();
    EXPECT_GT(panel->PaintCount(), before);
    QImage shot = Shot();
    // A threshold instead of the full 255 leaves room for rounding in the first and last gradient
    // steps.
    EXPECT_GT(shot.pixelColor(50, 0).red(), 240);
    EXPECT_GT(shot.pixelColor(50, 79).blue(), 240);
    EXPECT_EQ(shot.pixelColor(0, 40), shot.pixelColor(99, 40)) << "vertical: the same along a row";

    panel->Background().SetStyle(TNLBackgroungStyle::bsGradientHorizontal);
    shot = Shot();
    EXPECT_GT(shot.pixelColor(0, 40).red(), 240);
    EXPECT_GT(shot.pixelColor(99, 40).blue(), 240);
}

TEST_F(PanelTest, TransparentPaintsOnlyFrameAndCaption)
{
    panel->SetCaption(u"Titel"_qs);
    panel->Background().SetStyle(TNLBackgroungStyle::bsTransparent);
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::green)) << "the form shows through";
    EXPECT_EQ(shot.pixel(0, 0), panel->palette().color(QPalette::Light).rgb());
    bool captionPainted = false;
    // Looks for a single pixel that is not green in the middle of the panel, which keeps the check
    // independent of font and exact text position.
    for (int x = 20; x < 80 && !captionPainted; ++x)
        for (int y = 30; y < 50 && !captionPainted; ++y)
            captionPainted = shot.pixelColor(x, y) != QColor(Qt::green);
    EXPECT_TRUE(captionPainted);
}

TEST_F(PanelTest, AssignCopiesSilentlyAndTheTargetRepaints)
{
    TNLBackground source;
    int changes = 0;
    // Called once for each setter that changes a value, here three times. The count is by
    // reference, so it can be read after the calls.
    source.OnChange = [&](TNLBackground* sender) {
        EXPECT_EQ(sender, &source);
        ++changes;
    };
    source.SetColorFrom(kRed);
    source.SetColorTo(kBlue);
    source.SetStyle(TNLBackgroungStyle::bsGradientHorizontal);
    EXPECT_EQ(changes, 3);

    int targetChanges = 0;
    TNLBackground target;
    target.OnChange = [&](TNLBackground*) { ++targetChanges; };
    // Copies the values without calling the target's OnChange. The panel therefore cannot rely on
    // Assign alone to learn of a new background, which is why SetBackground is checked for a
    // repaint below.
    target.Assign(source);
    EXPECT_EQ(targetChanges, 0);
    EXPECT_EQ(target.ColorFrom(), kRed);
    EXPECT_EQ(target.ColorTo(), kBlue);
    EXPECT_EQ(target.Style(), TNLBackgroungStyle::bsGradientHorizontal);

    QApplication::processEvents();
    const int before = panel->PaintCount();
    panel->SetBackground(source);
    QApplication::processEvents();
    EXPECT_GT(panel->PaintCount(), before);
    EXPECT_EQ(panel->Background().Style(), TNLBackgroungStyle::bsGradientHorizontal);
    EXPECT_EQ(panel->Background().ColorTo(), kBlue);
}

TEST(BitmapDragObjectTest, ImageWithHotSpotAtTheCentre)
{
    QImage bitmap(64, 32, QImage::Format_ARGB32);
    bitmap.fill(Qt::red);
    TNLBitmapDragObject drag(nullptr, &bitmap);
    ASSERT_NE(drag.Bitmap(), nullptr);
    EXPECT_EQ(drag.Bitmap()->size(), QSize(64, 32));
    TDragImageList* images = drag.GetDragImages();
    EXPECT_EQ(images->Count(), 1);
    EXPECT_EQ(images->Width(), 64);
    EXPECT_EQ(images->Height(), 32);
    // Half the size of the image: 64 / 2 and 32 / 2.
    EXPECT_EQ(drag.DragHotspot(), QPoint(32, 16));
    EXPECT_EQ(drag.Tag(), 0);
    EXPECT_EQ(drag.Data(), nullptr);
    EXPECT_TRUE(drag.AlwaysShowDragImages());
    // Painting the caller's image afterwards must not reach the one being dragged.
    bitmap.fill(Qt::blue);
    EXPECT_EQ(drag.Bitmap()->pixelColor(0, 0), QColor(Qt::red)) << "a copy";

    // Only the size matters here, so the pixels are left unset. The list obtained earlier stays in
    // use and still counts one image, so the new one replaces the old. The hot spot is rounded
    // down: 7 / 2 gives 3.
    QImage other(10, 7, QImage::Format_ARGB32);
    drag.SetBitmap(&other);
    EXPECT_EQ(images->Count(), 1);
    EXPECT_EQ(drag.DragHotspot(), QPoint(5, 3));

    // Without a bitmap there is an empty image list rather than a null pointer, and showing the
    // drag image has no effect.
    TNLBitmapDragObject empty(nullptr);
    EXPECT_EQ(empty.Bitmap(), nullptr);
    EXPECT_EQ(empty.GetDragImages()->Count(), 0);
    empty.ShowDragImage();
    EXPECT_FALSE(empty.DragImageShown());
}

TEST(BitmapDragObjectTest, CtrlAndShiftAreReported)
{
    TNLBitmapDragObject drag(nullptr);
    std::vector<std::tuple<int, bool>> calls;
    drag.OnChangeKeyState = [&](TNLBitmapDragObject* sender, int key, bool down) {
        EXPECT_EQ(sender, &drag);
        calls.emplace_back(key, down);
    };
    // 17 is the virtual key code of Ctrl and 16 that of Shift. The key 65 passes through the same
    // path but is not reported.
    drag.WndProc(TNLBitmapDragObject::CN_KEYDOWN, 17);
    EXPECT_TRUE(drag.ControlDown());
    drag.WndProc(TNLBitmapDragObject::CN_KEYUP, 17);
    EXPECT_FALSE(drag.ControlDown());
    drag.WndProc(TNLBitmapDragObject::CN_KEYDOWN, 65);
    EXPECT_EQ(calls, (std::vector<std::tuple<int, bool>>{{17, true}, {17, false}}));

    calls.clear();
    drag.KeyboardModifiersChanged(Qt::ShiftModifier);
    EXPECT_TRUE(drag.ShiftDown());
    // Shift stays down while Alt is added, so this call reports nothing; only changes of Ctrl or
    // Shift do. The release on the next line gives the second entry.
    drag.KeyboardModifiersChanged(Qt::ShiftModifier | Qt::AltModifier);
    drag.KeyboardModifiersChanged(Qt::NoModifier);
    EXPECT_EQ(calls, (std::vector<std::tuple<int, bool>>{{16, true}, {16, false}}));
}

TEST(BitmapDragObjectTest, CursorsAndTheEnd)
{
    TNLBitmapDragObject drag(nullptr);
    EXPECT_EQ(drag.GetDragCursor(false, 0, 0), crNoDrop);
    EXPECT_EQ(drag.GetDragCursor(true, 0, 0), crDrag);
    // Multi mode changes the cursor for an accepted target only; a refused one still gets
    // crNoDrop.
    drag.SetMultiMode(true);
    EXPECT_EQ(drag.GetDragCursor(true, 0, 0), crMultiDrag);
    EXPECT_EQ(drag.GetDragCursor(false, 0, 0), crNoDrop);
    EXPECT_EQ(crDrag, -12);
    EXPECT_EQ(crNoDrop, -13);
    EXPECT_EQ(crMultiDrag, -16);
    EXPECT_EQ(TNLBitmapDragObject::CursorShape(crNoDrop), Qt::ForbiddenCursor);
    EXPECT_EQ(TNLBitmapDragObject::CursorShape(crDrag), Qt::DragMoveCursor);
    EXPECT_EQ(TNLBitmapDragObject::CursorShape(crMultiDrag), Qt::DragCopyCursor);

    QObject target;
    QObject* seen = nullptr;
    QPoint at;
    drag.OnEndDrag = [&](TNLBitmapDragObject*, QObject* t, int x, int y) {
        seen = t;
        at = QPoint(x, y);
    };
    // The target and the position must reach OnEndDrag unchanged.
    drag.Finished(&target, 4, 9, true);
    EXPECT_EQ(seen, &target);
    EXPECT_EQ(at, QPoint(4, 9));

    QMimeData foreign;
    foreign.setText(u"fremd"_qs);
    // Data without the drag object's own format gives null.
    EXPECT_EQ(TNLBitmapDragObject::FromMimeData(&foreign), nullptr);
    // Another program's drop with the format and an address in it names no object.
    const quintptr address = reinterpret_cast<quintptr>(&drag);
    foreign.setData(u"application/x-korplan7-dragobject"_qs,
                    QByteArray(reinterpret_cast<const char*>(&address), int(sizeof(address))));
    EXPECT_EQ(TNLBitmapDragObject::FromMimeData(&foreign), nullptr);
}

} // namespace

} // namespace tnlpaneltest
