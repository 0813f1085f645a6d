// The viewer proxy without a window: counts, the calls that need a viewer, the diagnostics
// protocol on an empty text and a set-up without an X display.

#include "K40OCCTestSupport.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace k40occtest;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace k40occproxytest {

namespace {

// The callback has no parameter for user data, so messages reach the tests through this global.
// SetUp empties it, which keeps one test's messages out of the next.
std::vector<std::string> g_messages;

// Stores a copy of the text, so the entry does not depend on how long the caller keeps its buffer.
void Record(const char* const* message)
{
    g_messages.emplace_back(*message);
}

// Gives a test a fresh proxy that has no viewer yet. If creation fails, the fatal assertion skips
// the test body, but TearDown still runs and passes null to OCC_Proxy_Destroy.
class K40OCCProxy : public ::testing::Test {
protected:
    OccProxy* proxy = nullptr;
    void SetUp() override
    {
        g_messages.clear();
        proxy = OCC_Proxy_Create();
        ASSERT_NE(proxy, nullptr);
    }
    void TearDown() override { OCC_Proxy_Destroy(proxy); }
};

TEST_F(K40OCCProxy, UpdateCountsNestAndGoBelowZero)
{
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), 0);
    OCC_Proxy_BeginUpdate(proxy);
    OCC_Proxy_BeginUpdate(proxy);
    OCC_Proxy_EndUpdate(proxy);
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), 1);
    OCC_Proxy_EndUpdate(proxy);
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), 0);
    // One EndUpdate more than there were BeginUpdate calls: the count is not clamped at 0.
    OCC_Proxy_EndUpdate(proxy);
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), -1);
    // Setting replaces the count whatever it was, so from -1 it goes to 5 and one EndUpdate leaves
    // 4.
    OCC_Proxy_SetUpdateCount(proxy, 5);
    OCC_Proxy_EndUpdate(proxy);
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), 4);
}

TEST_F(K40OCCProxy, WithoutViewerEveryCallDoesNothingAndReportsNothing)
{
    Result box;
    const TTestSolidData d{10, 10, 10};
    ASSERT_TRUE(OCC_MakeTestSolid(&d, box.ptr()));
    Result plane;
    ASSERT_TRUE(OCC_AIS_Plan_Create(plane.ptr()));
    // Zeroed first, then ones on the diagonal: the identity, without a shift.
    TOCC_Matrix34Data m{};
    m.a11 = m.a22 = m.a33 = 1;

    OCC_Proxy_Redraw(proxy, Record);
    OCC_Proxy_ForceUpdate(proxy, Record);
    OCC_Proxy_ResizeView(proxy, Record);
    OCC_Proxy_RemoveAll(proxy, true, Record);
    OCC_Proxy_Display(proxy, box.handle(), Record);
    OCC_Proxy_SetLocation(proxy, box.handle(), &m, Record);
    OCC_AIS_Plan_Display(proxy, plane.handle(), 100);
    OCC_Proxy_Pan(proxy, 5, 5, Record);
    OCC_Proxy_Zoom(proxy, 2.7, Record);
    OCC_Proxy_StartRotation(proxy, 1, 1, Record);
    OCC_Proxy_Rotation(proxy, 2, 2, Record);
    OCC_Proxy_WindowFitAll(proxy, 0, 0, 10, 10, Record);
    OCC_Proxy_ZoomAllView(proxy, Record);
    // The seven view calls share one signature, which lets a braced list of function pointers
    // drive them.
    for (auto view : {OCC_Proxy_AxoView, OCC_Proxy_BackView, OCC_Proxy_BottomView,
                      OCC_Proxy_FrontView, OCC_Proxy_LeftView, OCC_Proxy_RightView,
                      OCC_Proxy_TopView})
        view(proxy, Record);
    OCC_Proxy_TestFunct(proxy);

    // The sevens are markers: a getter that wrote defaults into the record would change them. The
    // checks below read one field of each record.
    TOCC_BackgroundData background{7, 7, 7, 7};
    OCC_Proxy_GetBackgroundData(proxy, &background, Record);
    OCC_Proxy_SetBackgroundData(proxy, &background, Record);
    TOCC_GridData grid{};
    grid.XStep = 7;
    OCC_Proxy_GetGridData(proxy, &grid, Record);
    OCC_Proxy_SetGridData(proxy, &grid, Record);
    TOCC_FaceBoundaryData boundary{7, true, 7};
    OCC_Proxy_GetFaceBoundaryData(proxy, &boundary, Record);
    OCC_Proxy_SetFaceBoundaryData(proxy, &boundary, Record);

    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(background.FillMethod, 7);
    EXPECT_EQ(grid.XStep, 7);
    EXPECT_EQ(boundary.Width, 7);
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), 0);
    // A count of 1 is the test's own reference, so the display calls kept none.
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(box.handle()), 1);
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(plane.handle()), 1);
}

TEST_F(K40OCCProxy, AnEmptyDiagnosticTextAnswersItsAddressAtOnce)
{
    std::int32_t length = 0;
    const char* text = nullptr;
    OCC_Proxy_DiagnosticInformation(proxy, &length, &text);
    EXPECT_EQ(length, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    // Destroying a null proxy must be harmless.
    OCC_Proxy_Destroy(nullptr);
}

TEST_F(K40OCCProxy, SetUpWithoutAnXDisplayFailsThroughTheCallback)
{
    const char* before = std::getenv("DISPLAY");
    // Copied because unsetenv and setenv may invalidate the pointer getenv returned.
    const std::string saved = before == nullptr ? "" : before;
    unsetenv("DISPLAY");
    OCC_Proxy_InitViewer(proxy, 1, Record);
    // Restored before the first assertion, since a failing ASSERT leaves the function and later
    // tests would run with the variable missing.
    if (before != nullptr)
        setenv("DISPLAY", saved.c_str(), 1);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("DISPLAY"), std::string::npos) << g_messages[0];
    // After the failed set-up the proxy still counts as having no viewer: Redraw stays silent and
    // the one message remains the last.
    OCC_Proxy_Redraw(proxy, Record);
    EXPECT_EQ(g_messages.size(), 1u);
}

} // namespace

} // namespace k40occproxytest
