// The view settings on the fake K40OCC: the record each setter sends whole, the colours in the
// viewer's byte order, the grid's switch as its draw mode, and Init fetching the viewer's record.

#include "OccTestSupport.h"

#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC_Background.h"
#include "nlib/occ/TOCC_ClipPlane.h"
#include "nlib/occ/TOCC_FaceBoundary.h"
#include "nlib/occ/TOCC_Grid.h"
#include "nlib/occ/TOCC_Proxy.h"

#include <cstring>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
namespace {

// Writes view settings on one side of the binding and reads them on the other. SetUp loads the
// binding with the fake K40OCC; a settings object's setter then sends its record through the
// shared proxy, the fake stores it, and the test reads it back with the proxy's getter. The Init
// test goes the other way. Tests of plain values use TEST with a suite name of their own, since
// GoogleTest does not let TEST and TEST_F share one.
class TOCCSettings : public OccBindingTest {
protected:
    void SetUp() override
    {
        OccBindingTest::SetUp();
        TOCC occ(m_kernel.Path(), u"/media/korplan/"_s, FakeK40OCCPath());
        // A fatal failure here makes GoogleTest skip the test body, so Proxy() is not dereferenced
        // without a loaded binding.
        ASSERT_TRUE(OccAvailable());
    }
    static TOCC_Proxy& Proxy() { return *nlib::OccProxy(); }
    // Tests compare this count before and after a step, so calls made earlier do not matter.
    static int Calls(TOccExport id) { return OccExportCalls(id); }

    FakeKernelFolder m_kernel;
};

TEST(TOCC_Settings, ColoursSwapRedAndBlue)
{
    struct Case {
        int32_t Program, Record;
    } cases[] = {{0x0000FF, 0xFF0000}, {0xFF0000, 0x0000FF}, {0x00FF00, 0x00FF00}, {0x123456, 0x563412}, {0, 0}};
    // The outer bytes trade places and the middle one stays: 0x123456 becomes 0x563412. The swap
    // undoes itself, hence the check in both directions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Program);
        EXPECT_EQ(SwapRedBlue(c.Program), c.Record);
        EXPECT_EQ(SwapRedBlue(c.Record), c.Program);
    }
}

TEST(TOCC_Settings, NewClipPlaneIsOffAtZeroFacingPlusOne)
{
    for (TOCC_Axis axis : {TOCC_Axis::X, TOCC_Axis::Y, TOCC_Axis::Z}) {
        const TOCC_ClipPlane plane(axis);
        EXPECT_EQ(plane.Axis(), axis);
        // Record and property hold the same colour in opposite byte order: 255 is 0x0000FF, which
        // reads back as 0xFF0000.
        EXPECT_EQ(plane.Data().Color, 255);
        EXPECT_EQ(plane.Color(), TColor(0xFF0000));
        EXPECT_FALSE(plane.Visible());
        EXPECT_EQ(plane.Value(), 0.0);
        EXPECT_EQ(plane.Direction(), 1);
    }
    // Without a binding the setters only store.
    TOCC_Grid grid;
    grid.SetXStep(5);
    EXPECT_EQ(grid.XStep(), 5.0);
}

TEST_F(TOCCSettings, BackgroundSendsItsRecordAndResolvesSystemColours)
{
    TOCC_Background background;
    const int sent = Calls(TOccExport::OCC_Proxy_SetBackgroundData);
    background.SetFillMethod(TOCC_FillMethod::Corner1);
    background.SetGradientColor1(TColor(0x0000FF));
    background.SetGradientColor2(TColor(0xC0C0C0));
    // clWindow names a system colour: its RGB value (white) goes out, never the name.
    background.SetBackgroundColor(clWindow);
    // One send for each of the four setters: nothing is gathered up or held back.
    EXPECT_EQ(Calls(TOccExport::OCC_Proxy_SetBackgroundData) - sent, 4);
    TOCC_BackgroundData viewer{};
    Proxy().GetBackgroundData(viewer);
    EXPECT_EQ(std::memcmp(&viewer, &background.Data(), sizeof viewer), 0);
    EXPECT_EQ(viewer.FillMethod, int32_t(TOCC_FillMethod::Corner1));
    EXPECT_EQ(viewer.GradientColor1, 0xFF0000);
    EXPECT_EQ(viewer.GradientColor2, 0xC0C0C0);
    EXPECT_EQ(viewer.BackgroundColor, 0xFFFFFF);
    // The getter swaps back, so the program sees the value it set and not the record's 0xFF0000.
    EXPECT_EQ(background.GradientColor1(), TColor(0x0000FF));
    EXPECT_EQ(background.FillMethod(), TOCC_FillMethod::Corner1);
}

TEST_F(TOCCSettings, EverySetterSendsTheWholeRecord)
{
    TOCC_FaceBoundary boundary;
    boundary.SetColor(TColor(0x00FF80));
    boundary.SetWidth(2);
    // The fake replaces its record at each call, so this last send must carry the colour and width
    // again for the checks below to hold.
    boundary.SetVisible(true);
    TOCC_FaceBoundaryData viewerBoundary{};
    Proxy().GetFaceBoundaryData(viewerBoundary);
    EXPECT_EQ(viewerBoundary.Color, 0x80FF00);
    EXPECT_TRUE(viewerBoundary.Visible);
    EXPECT_EQ(viewerBoundary.Width, 2.0);
    EXPECT_EQ(boundary.Color(), TColor(0x00FF80));

    // Each plane goes to the viewer's plane of its axis, and only there.
    struct Case {
        TOCC_Axis Axis;
        void (TOCC_Proxy::*Get)(TOCC_ClipPlaneData&);
    } cases[] = {{TOCC_Axis::X, &TOCC_Proxy::GetClipPlaneDataX}, {TOCC_Axis::Y, &TOCC_Proxy::GetClipPlaneDataY},
                 {TOCC_Axis::Z, &TOCC_Proxy::GetClipPlaneDataZ}};
    // The planes get 10, 20 and 30, so a record sent to the wrong axis shows up as a wrong value.
    double value = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Axis));
        TOCC_ClipPlane plane(c.Axis);
        plane.SetVisible(true);
        plane.SetValue(value);
        plane.SetDirection(-1);
        TOCC_ClipPlaneData viewer{};
        (Proxy().*c.Get)(viewer);
        EXPECT_TRUE(viewer.Visible);
        EXPECT_EQ(viewer.Value, value);
        EXPECT_EQ(viewer.Direction, -1);
        // No setter touched the colour; it arrives from the new plane's defaults because the whole
        // record is sent.
        EXPECT_EQ(viewer.Color, 255);
        value += 10;
    }
    // X is read again after Y and Z were written and must still hold its own 10.
    TOCC_ClipPlaneData x{};
    Proxy().GetClipPlaneDataX(x);
    EXPECT_EQ(x.Value, 10.0);
}

TEST_F(TOCCSettings, GridSwitchedOffStaysOffWhenAStepIsWritten)
{
    TOCC_Grid grid;
    grid.SetVisible(true);
    EXPECT_EQ(grid.Data().DrawMode, int32_t(TOCC_GridDrawMode::Lines));
    grid.SetVisible(false);
    EXPECT_FALSE(grid.Visible());
    // Counted after both switches, so the difference covers the step alone.
    const int sent = Calls(TOccExport::OCC_Proxy_SetGridData);
    grid.SetXStep(25);
    EXPECT_EQ(Calls(TOccExport::OCC_Proxy_SetGridData) - sent, 1);
    TOCC_GridData viewer{};
    Proxy().GetGridData(viewer);
    // The step's record carries the draw mode too; had the grid not kept None, writing a step
    // would switch it on again.
    EXPECT_EQ(viewer.DrawMode, int32_t(TOCC_GridDrawMode::None));
    EXPECT_EQ(viewer.XStep, 25.0);
    EXPECT_FALSE(grid.Visible());
}

TEST_F(TOCCSettings, InitFetchesTheViewersRecordsWithoutSending)
{
    // Different numbers in each field, so a mixed-up field would show: 1 comes back as XOrigin, 8
    // as Rotate.
    TOCC_GridData grid{int32_t(TOCC_GridDrawMode::Points), 1, 2, 3, 4, 5, 6, 7, 8};
    Proxy().SetGridData(grid);
    // Every value differs from a new plane's (255, off, 0, +1), so the checks on y cannot pass on
    // defaults.
    TOCC_ClipPlaneData clip{0x00FF00, true, 42, -1};
    Proxy().SetClipPlaneDataY(clip);
    // Taken after the two direct writes above, which count as sends themselves.
    const int sent = Calls(TOccExport::OCC_Proxy_SetGridData) + Calls(TOccExport::OCC_Proxy_SetClipPlaneDataY);
    TOCC_Grid g;
    g.Init();
    TOCC_ClipPlane y(TOCC_Axis::Y);
    y.Init();
    EXPECT_EQ(Calls(TOccExport::OCC_Proxy_SetGridData) + Calls(TOccExport::OCC_Proxy_SetClipPlaneDataY), sent);
    // Points counts as visible, just as Lines does.
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.XOrigin(), 1.0);
    EXPECT_EQ(g.Rotate(), 8.0);
    EXPECT_EQ(y.Value(), 42.0);
    EXPECT_EQ(y.Direction(), -1);
    EXPECT_TRUE(y.Visible());
}

} // namespace
} // namespace kp7test
