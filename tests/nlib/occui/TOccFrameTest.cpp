// The 3-D view frame on the offscreen platform: with the kernel missing the memo with the
// loader's lines and no window; with every library loaded but no viewer neither memo nor
// window; with a viewer but no X window the memo saying so and still no window; the actions'
// captions and pictures, and the data it takes.

#include "nlib/occ/OccTestSupport.h"
#include "TestSupport.h"

#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occui/TOccFrame.h"

#include <QAction>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
namespace {

class TOccFrameOffscreen : public OccBindingTest {};

TEST_F(TOccFrameOffscreen, MissingKernelShowsTheLoadersLinesInCourierNew12)
{
    TOCC occ(u"/nonexistent/occ/"_s, u"/media/korplan/"_s, FakeK40OCCPath());
    ASSERT_FALSE(OccLibraryHandler()->Errors().isEmpty());
    TOccFrame frame;
    ASSERT_NE(frame.Memo(), nullptr);
    EXPECT_EQ(frame.Memo()->toPlainText(), OccLibraryHandler()->Errors().join(u'\n'));
    EXPECT_EQ(frame.Memo()->font().family(), u"Courier New"_s);
    EXPECT_EQ(frame.Memo()->font().pointSize(), 12);
    EXPECT_TRUE(frame.Memo()->isReadOnly());
    EXPECT_EQ(frame.occWindow(), nullptr);
    // Nothing 3-D happens: the actions, the refresh and the clippings do nothing.
    TOCC_Document doc;
    frame.SetData(&doc);
    frame.UpdateMain();
    frame.aHomeView->trigger();
    frame.SetClippingZ(1, 50);
    EXPECT_EQ(frame.occWindow(), nullptr);
}

TEST_F(TOccFrameOffscreen, LibrariesLoadedWithoutViewerShowNeitherMemoNorWindow)
{
    FakeKernelFolder kernel;
    qputenv("FAKE_K40OCC_NO_VIEWER", "1");
    TOCC occ(kernel.Path(), u"/media/korplan/"_s, FakeK40OCCPath());
    qunsetenv("FAKE_K40OCC_NO_VIEWER");
    ASSERT_TRUE(OccLibraryHandler()->Errors().isEmpty());
    ASSERT_FALSE(OccAvailable());
    TOccFrame frame;
    EXPECT_EQ(frame.Memo(), nullptr);
    EXPECT_EQ(frame.occWindow(), nullptr);
    EXPECT_EQ(frame.Memo(), nullptr);
}

// A viewer exists, but the offscreen platform has no X window to hand it: the frame makes no
// window and says why in its memo, once; the viewer is never asked.
TEST_F(TOccFrameOffscreen, ViewerWithoutAnXWindowGivesTheMemoAndNoWindow)
{
    FakeKernelFolder kernel;
    TOCC occ(kernel.Path(), u"/media/korplan/"_s, FakeK40OCCPath());
    ASSERT_TRUE(OccAvailable());
    TOccFrame frame;
    EXPECT_EQ(frame.Memo(), nullptr);
    EXPECT_EQ(frame.occWindow(), nullptr);
    ASSERT_NE(frame.Memo(), nullptr);
    EXPECT_TRUE(frame.Memo()->toPlainText().contains(u"\"offscreen\""_s)) << frame.Memo()->toPlainText().toStdString();
    EXPECT_EQ(frame.occWindow(), nullptr);
    EXPECT_EQ(frame.Memo()->document()->blockCount(), 1);
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_InitViewer), 0);
    EXPECT_EQ(frame.findChildren<QWidget*>(u"occWindow"_s).size(), 0);
}

TEST_F(TOccFrameOffscreen, ActionsCarryTheirCaptionsAndPictures)
{
    TOccFrame frame;
    struct Case {
        QAction* Action;
        const char16_t* Name;
        const char16_t* Caption;
        int Image;
    } cases[] = {
        {frame.aBehindView, u"aBehindView", u"Hinten", 5}, {frame.aFrontView, u"aFrontView", u"Vorne", 6},
        {frame.aLeftView, u"aLeftView", u"Links", 1},      {frame.aRightView, u"aRightView", u"Rechts", 2},
        {frame.aAboveView, u"aAboveView", u"Oben", 3},     {frame.aUnderView, u"aUnderView", u"Unten", 4},
        {frame.aHomeView, u"aHomeView", u"Schräg", 0},     {frame.aZoomAllView, u"aZoomAllView", u"Alles", 7},
    };
    ASSERT_EQ(frame.actions().size(), 8);
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Caption).toStdString());
        ASSERT_NE(c.Action, nullptr);
        EXPECT_EQ(frame.actions().at(i++), c.Action); // the form's order
        EXPECT_EQ(c.Action->objectName(), QString::fromUtf16(c.Name));
        EXPECT_EQ(c.Action->text(), QString::fromUtf16(c.Caption));
        EXPECT_EQ(c.Action->data().toInt(), c.Image);
        EXPECT_FALSE(c.Action->icon().isNull());
        EXPECT_EQ(c.Action->icon().pixmap(32, 32).size(), QSize(32, 32));
    }
    ASSERT_EQ(frame.cxImageList1.size(), 8);
    for (const QIcon& icon : frame.cxImageList1)
        EXPECT_EQ(icon.availableSizes().value(0), QSize(32, 32));
    EXPECT_EQ(frame.size(), QSize(920, 749));
}

TEST_F(TOccFrameOffscreen, SetDataTakesOnlyADocument)
{
    TOccFrame frame;
    TOCC_Document doc;
    frame.SetData(&doc);
    EXPECT_EQ(frame.GetData(), &doc);
    EXPECT_EQ(frame.occDocument(), &doc);
    TNLCustomNode other;
    frame.SetData(&other);
    EXPECT_EQ(frame.GetData(), nullptr);
    EXPECT_EQ(frame.occDocument(), nullptr);
}

} // namespace
} // namespace kp7test
