// The binding on the system's kernel and the K40OCC of this build, which lies in the folder of
// the test program as it will lie beside the program.

#include "OccTestSupport.h"
#include "TestSupport.h"

#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/NLib5SysInfo.h"

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
namespace {

// Each test starts on a fresh binding. The constructor gets no K40OCC folder, so the default is
// used, which the first test expects to be the folder of the test program.
class TOCCReal : public OccBindingTest {
protected:
    void SetUp() override
    {
        OccBindingTest::SetUp();
        // The local object may end here because the binding outlives it.
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s);
    }
};

TEST_F(TOCCReal, SystemKernelAndBuiltK40OCCLoad)
{
    const TOccLibraryHandler& handler = *OccLibraryHandler();
    EXPECT_TRUE(handler.Errors().isEmpty()) << handler.Errors().join(u'\n').toStdString();
    EXPECT_EQ(handler.Libraries().size(), 36u);
    EXPECT_EQ(handler.K40OCCPath(), GetExePath());
    EXPECT_NE(handler.K40OCCHandle(), nullptr);
    EXPECT_TRUE(OccAvailable());
    EXPECT_EQ(OccLibraryHandler()->InfoText(), TOccLibraryHandler::KernelVersion());
    EXPECT_EQ(OccLibraryPath(), TOccLibraryHandler::SystemLibraryPath());
}

TEST_F(TOCCReal, EveryExportOfTheTableIsInTheLibrary)
{
    // Loading does not look for the exports, so a name missing from the library would otherwise
    // show only at its first call. Count is the number of entries and not an export itself.
    for (int i = 0; i < int(TOccExport::Count); ++i) {
        const auto id = TOccExport(i);
        EXPECT_NO_THROW(ResolveOccExport(id)) << OccExportName(id);
    }
}

TEST_F(TOCCReal, TestExceptionsRaiseTheLibrarysMessages)
{
    EXPECT_EQ(MessageOf([] { nlib::OccProxy()->TestException1(); }), u"OccProxy_TestException1"_s);
    EXPECT_TRUE(MessageOf([] { nlib::OccProxy()->TestException2(); }).contains(u"OccProxy_TestException2"_s));
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_TestException1), 1);
    nlib::OccProxy()->TestFunct();
}

TEST_F(TOCCReal, UpdateCountFollowsTheBrackets)
{
    TOCC_Proxy& proxy = *nlib::OccProxy();
    EXPECT_EQ(proxy.UpdateCount(), 0);
    proxy.BeginUpdate();
    EXPECT_EQ(proxy.UpdateCount(), 1);
    proxy.SetUpdateCount(3);
    // The end counts down from the value just set, 3 to 2, so setting and bracketing work on the
    // same counter.
    proxy.EndUpdate();
    EXPECT_EQ(proxy.UpdateCount(), 2);
    // One end after a set value of 3 leaves 2 open, so the count is put back to zero.
    proxy.SetUpdateCount(0);
}

TEST_F(TOCCReal, ViewOperationsWithoutAViewerDoNothing)
{
    // No window: every view operation is bound and called, and none fails.
    TOCC_Proxy& proxy = *nlib::OccProxy();
    TOCC_Matrix34Data placement;
    Init(placement);
    proxy.Redraw();
    proxy.ForceUpdate();
    proxy.ResizeView();
    proxy.RemoveAll();
    proxy.Pan(1, 2);
    proxy.StartRotation(1, 2);
    proxy.Rotation(3, 4);
    proxy.WindowFitAll(0, 0, 10, 10);
    proxy.Zoom(1.5);
    proxy.ZoomAllView();
    proxy.AxoView();
    proxy.BackView();
    proxy.BottomView();
    proxy.FrontView();
    proxy.LeftView();
    proxy.RightView();
    proxy.TopView();
    // The handle 0 stands for no shape; these three calls must accept it.
    proxy.Display(0);
    proxy.SetLocation(0, placement);
    proxy.DisplayAIS_Plan(0, 100);
    // The loop relies on the order of the enum: an export added between Redraw and TopView is
    // expected to be called exactly once above. DiagnosticInformation lies in this range but is
    // not called here, so it is left out.
    for (int i = int(TOccExport::OCC_Proxy_Redraw); i <= int(TOccExport::OCC_Proxy_TopView); ++i) {
        const auto id = TOccExport(i);
        if (id != TOccExport::OCC_Proxy_DiagnosticInformation) {
            EXPECT_EQ(OccExportCalls(id), 1) << OccExportName(id);
        }
    }
}

TEST_F(TOCCReal, SecondCreateRaisesAndKeepsTheLoadedLibraries)
{
    TOccLibraryHandler* handler = OccLibraryHandler();
    TOCC_Proxy* proxy = nlib::OccProxy();
    EXPECT_EQ(MessageOf([] { TOCC again(TOccLibraryHandler::SystemLibraryPath(), u"/x/"_s); }),
              u"OccLibraryHandler already exists"_s);
    EXPECT_EQ(OccLibraryHandler(), handler);
    EXPECT_EQ(nlib::OccProxy(), proxy);
    // The second media path "/x/" must not have replaced the first one.
    EXPECT_EQ(OccMediaPath(), u"/media/korplan/"_s);
    EXPECT_TRUE(OccAvailable());
    proxy->BeginUpdate(); // the binding still works
    EXPECT_EQ(proxy->UpdateCount(), 1);
    proxy->EndUpdate();
}

} // namespace
} // namespace kp7test
