// The viewer proxy in a native Qt widget on an X display (run under Xvfb): set-up, diagnostics,
// counts, the settings records read back and what the view shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <dlfcn.h>
#include <string>
#include <vector>

#include "k40occ/K40OCC.h"

namespace {

// The error callback carries no context pointer, so Record can only collect into a global. An
// empty list means that no call given Record has reported an error since the last clear.
std::vector<std::string> g_messages;

// A result record that gives its handle's reference back.
struct Result {
    // Zeroed at the start, so a call that fails and sets no handle leaves the destructor nothing
    // to give back. Hand ptr() to the calls and do not copy the record: each copy's destructor
    // would give back the same reference again.
    TOCC_ResultData data{};
    ~Result()
    {
        if (data.Handle != 0)
            OCC_Standard_Transient_DecrementRefCounter(data.Handle);
    }
    TOCC_ResultData* ptr() { return &data; }
    TOCC_Handle handle() const { return data.Handle; }
};

void Record(const char* const* message)
{
    // The text is copied into a string of its own, so the checks do not depend on how long the
    // caller keeps it.
    g_messages.emplace_back(*message);
}

// A widget the kernel draws into on its own: a native window Qt does not paint.
class ViewWidget : public QWidget {
public:
    ViewWidget()
    {
        // The viewer needs a real X window with its own ID. The other two attributes, together
        // with the null paint engine below, keep Qt from painting or erasing over what the kernel
        // has drawn.
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(400, 300);
    }
    QPaintEngine* paintEngine() const override { return nullptr; }
};

// One window and proxy for the suite: the software renderer's set-up takes seconds. Each test
// sets what it reads back and leaves the count at 0 and nothing displayed.
class K40OCCView : public ::testing::Test {
protected:
    static ViewWidget* widget;
    static OccProxy* proxy;

    static void SetUpTestSuite()
    {
        widget = new ViewWidget();
        widget->show();
        // The window has to be shown and its events handled before its ID goes to the viewer,
        // which sets up its drawing on it.
        QApplication::processEvents();
        proxy = OCC_Proxy_Create();
        OCC_Proxy_InitViewer(proxy, WindowId(), Record);
    }
    static void TearDownTestSuite()
    {
        // The proxy goes first, because it draws into the widget's window.
        OCC_Proxy_Destroy(proxy);
        delete widget;
        QApplication::processEvents();
    }
    static TOCC_WindowHandle WindowId() { return static_cast<TOCC_WindowHandle>(widget->winId()); }

    void SetUp() override
    {
        // Errors of the suite's set-up land in g_messages before the first test starts and are
        // reported here. For later tests the list is empty, since TearDown clears it. The index in
        // the message is evaluated only when the check fails, so it never reads an empty list.
        ASSERT_TRUE(g_messages.empty()) << "set-up failed: " << g_messages[0];
        g_messages.clear();
    }
    void TearDown() override
    {
        // The proxy is shared, so a count or an object left by one test would change the next.
        // This also runs after a failed test.
        OCC_Proxy_SetUpdateCount(proxy, 0);
        OCC_Proxy_RemoveAll(proxy, false, nullptr);
        g_messages.clear();
    }

    // Asks twice: the first call gives the length and leaves the text null, the second sets the
    // text. The string is built from pointer and length, so it needs no closing zero and is a copy
    // independent of the proxy's text.
    std::string Diagnostics()
    {
        std::int32_t length = 0;
        const char* text = nullptr;
        OCC_Proxy_DiagnosticInformation(proxy, &length, &text);
        EXPECT_EQ(text, nullptr);
        OCC_Proxy_DiagnosticInformation(proxy, &length, &text);
        return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(length));
    }

    QImage Grab()
    {
        QApplication::processEvents();
        // Reads the window back from the screen. Qt paints nothing in this widget, so only the
        // screen holds the kernel's picture.
        return QGuiApplication::primaryScreen()->grabWindow(widget->winId()).toImage();
    }
};

// A red box of 100^3, displayed and fitted.
TOCC_Handle ShowRedBox(OccProxy* proxy)
{
    // A plain record instead of Result, because the reference must outlive this function. It
    // passes to the caller, who gives it back with OCC_Standard_Transient_DecrementRefCounter
    // after the box has been removed from the view.
    TOCC_ResultData result{};
    const TFlatSteelData d{100, 100, 100};
    EXPECT_TRUE(OCC_MakeFlatSteel(&d, &result)) << result.Message;
    OCC_AIS_InteractiveObject_SetColor(result.Handle, 0xFF0000);
    OCC_AIS_InteractiveObject_SetMaterial(result.Handle,
                                          static_cast<std::int32_t>(TOCC_MaterialType::PLASTIC));
    OCC_Proxy_Display(proxy, result.Handle, Record);
    OCC_Proxy_AxoView(proxy, Record);
    OCC_Proxy_ZoomAllView(proxy, Record);
    OCC_Proxy_Redraw(proxy, Record);
    return result.Handle;
}

ViewWidget* K40OCCView::widget = nullptr;
OccProxy* K40OCCView::proxy = nullptr;

TEST_F(K40OCCView, DiagnosticsAnswerTheLengthFirstAndThenTheProxysText)
{
    const std::string text = Diagnostics();
    ASSERT_FALSE(text.empty());
    // Searching backwards from position 0 can match only at the very start, so this says that the
    // text begins with two spaces.
    EXPECT_EQ(text.rfind("  ", 0), 0u);
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.find("GLvendor: "), std::string::npos) << text;
    // A second set-up on the same proxy replaces everything and is accepted.
    OCC_Proxy_InitViewer(proxy, WindowId(), Record);
    EXPECT_TRUE(g_messages.empty());
    EXPECT_FALSE(Diagnostics().empty());
}

TEST_F(K40OCCView, CountsAndTheBracketOfAFailingSetter)
{
    // The count is a plain number that EndUpdate lowers by one: 5 becomes 4, and 0 becomes -1
    // without being held at zero. It is set back to 0 so that the check after the failing setter
    // starts from a known value.
    OCC_Proxy_SetUpdateCount(proxy, 5);
    OCC_Proxy_EndUpdate(proxy);
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), 4);
    OCC_Proxy_SetUpdateCount(proxy, 0);
    OCC_Proxy_EndUpdate(proxy);
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), -1);
    OCC_Proxy_SetUpdateCount(proxy, 0);

    // A width of 0 is refused. The count is still 0 afterwards, so a setter that fails half-way
    // leaves no update bracket open, which would otherwise hold back later redraws.
    TOCC_FaceBoundaryData bad{0x000000, true, 0};
    OCC_Proxy_SetFaceBoundaryData(proxy, &bad, Record);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "Bad value for EdgeLineWidth");
    EXPECT_EQ(OCC_Proxy_GetUpdateCount(proxy), 0);
}

TEST_F(K40OCCView, SettingsRecordsReadBackAsTheKernelKeepsThem)
{
    // The kernel keeps colours as linear values: grey 128 is 0.502 in sRGB, 0.216 linear, and
    // 0.216 x 255 gives 55, or 0x37. The gradient colours use only 00 and FF, which the conversion
    // leaves as they are.
    TOCC_BackgroundData background{1, 0x808080, 0xFF0000, 0x0000FF};
    OCC_Proxy_SetBackgroundData(proxy, &background, Record);
    TOCC_BackgroundData read{};
    OCC_Proxy_GetBackgroundData(proxy, &read, Record);
    EXPECT_EQ(read.FillMethod, 1);
    EXPECT_EQ(read.BackgroundColor, 0x373737); // grey 128 reads back as 55
    EXPECT_EQ(read.GradientColor1, 0xFF0000);
    EXPECT_EQ(read.GradientColor2, 0x0000FF);

    TOCC_GridData grid{};
    OCC_Proxy_GetGridData(proxy, &grid, Record);
    EXPECT_EQ(grid.DrawMode, 0);
    EXPECT_EQ(grid.Offset, 10.0);
    // A record with DrawMode 2 must leave the grid's step alone. The 123 is there to be ignored,
    // so the step is compared with the value read before.
    TOCC_GridData none = grid;
    none.DrawMode = 2;
    none.XStep = 123;
    OCC_Proxy_SetGridData(proxy, &none, Record);
    TOCC_GridData after{};
    OCC_Proxy_GetGridData(proxy, &after, Record);
    EXPECT_EQ(after.XStep, grid.XStep);

    TOCC_FaceBoundaryData boundary{0x00FF00, true, 1.1};
    OCC_Proxy_SetFaceBoundaryData(proxy, &boundary, Record);
    TOCC_FaceBoundaryData boundaryRead{};
    OCC_Proxy_GetFaceBoundaryData(proxy, &boundaryRead, Record);
    EXPECT_TRUE(boundaryRead.Visible);
    EXPECT_EQ(boundaryRead.Color, 0x00FF00);
    // The width is kept as a float. 1.1f widened to double is about 1.10000002, so comparing with
    // 1.1 itself would fail.
    EXPECT_EQ(boundaryRead.Width, static_cast<double>(1.1f));

    using Get = void (*)(OccProxy*, TOCC_ClipPlaneData*, TOCC_ErrorCallback);
    // The getters share one signature, so one loop reads the starting values of all three planes.
    // TearDown makes no call for clip planes: a test that changes one and runs earlier in the
    // suite would show up here.
    for (Get get : {OCC_Proxy_GetClipPlaneDataX, OCC_Proxy_GetClipPlaneDataY,
                    OCC_Proxy_GetClipPlaneDataZ}) {
        TOCC_ClipPlaneData clip{};
        get(proxy, &clip, Record);
        EXPECT_FALSE(clip.Visible);
        EXPECT_EQ(clip.Color, (230 << 16) | (51 << 8) | 51);
        EXPECT_EQ(clip.Direction, 1);
    }
    TOCC_ClipPlaneData x{0x00FF00, true, 50, -1};
    OCC_Proxy_BeginUpdate(proxy);
    OCC_Proxy_SetClipPlaneDataX(proxy, &x, Record);
    OCC_Proxy_EndUpdate(proxy);
    TOCC_ClipPlaneData xRead{};
    OCC_Proxy_GetClipPlaneDataX(proxy, &xRead, Record);
    EXPECT_TRUE(xRead.Visible);
    EXPECT_EQ(xRead.Value, 50);
    EXPECT_EQ(xRead.Direction, -1);
    EXPECT_EQ(xRead.Color, 0x00FF00);
    // A record that hides the plane changes its visibility, while its value 0 and direction 1 are
    // not taken over: the plane still reads 50 and -1 afterwards.
    TOCC_ClipPlaneData hide{0, false, 0, 1};
    OCC_Proxy_SetClipPlaneDataX(proxy, &hide, Record);
    OCC_Proxy_GetClipPlaneDataX(proxy, &xRead, Record);
    EXPECT_FALSE(xRead.Visible);
    EXPECT_EQ(xRead.Value, 50);
    EXPECT_EQ(xRead.Direction, -1);
    // Checked before the next call fails on purpose, so that the single message counted below can
    // only be its own.
    ASSERT_TRUE(g_messages.empty()) << g_messages[0];

    // Direction 0 gives a vector without length, which the kernel refuses even though the record
    // only hides the plane. A caller has to fill in a direction in either case.
    TOCC_ClipPlaneData zero{0, false, 0, 0};
    OCC_Proxy_SetClipPlaneDataY(proxy, &zero, Record);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "gp_Dir() - input vector has zero norm");

    OCC_Proxy_ClipPlaneZOn(proxy, 100, Record);
    TOCC_ClipPlaneData z{};
    OCC_Proxy_GetClipPlaneDataZ(proxy, &z, Record);
    EXPECT_TRUE(z.Visible);
    EXPECT_EQ(z.Value, 100);
    EXPECT_EQ(z.Direction, -1);
    OCC_Proxy_ClipPlaneZOff(proxy, Record);
    OCC_Proxy_GetClipPlaneDataZ(proxy, &z, Record);
    EXPECT_FALSE(z.Visible);
    // Still the one message from the Y plane, so switching the Z plane on and off has reported
    // nothing.
    EXPECT_EQ(g_messages.size(), 1u);
}

TEST_F(K40OCCView, ARedBoxShowsRedAtTheCentre)
{
    // Both gradient colours have less than twice as much red as blue (0x20 against 0x60, 0xC0
    // against 0xD0), so the corner pixel can be told from the red box wherever it falls in the
    // gradient.
    TOCC_BackgroundData background{2, 0xFFFFFF, 0x203060, 0xC0C8D0};
    OCC_Proxy_SetBackgroundData(proxy, &background, Record);
    const TOCC_Handle box = ShowRedBox(proxy);
    Result plane;
    ASSERT_TRUE(OCC_AIS_Plan_Create(plane.ptr()));
    OCC_AIS_Plan_Display(proxy, plane.handle(), 300);
    TOCC_BoundingBoxData planeBox = OCC_SelectMgr_SelectableObject_BoundingBox(plane.handle());
    EXPECT_TRUE(planeBox.FValid);
    EXPECT_NEAR(planeBox.FZmax - planeBox.FZmin, 0, 1e-6);
    // Takes the plane out of the picture and the box with it. The box can be displayed again
    // because the reference from ShowRedBox is still held.
    OCC_Proxy_RemoveAll(proxy, false, Record);
    OCC_Proxy_Display(proxy, box, Record);
    OCC_Proxy_ZoomAllView(proxy, Record);
    OCC_Proxy_Redraw(proxy, Record);
    ASSERT_TRUE(g_messages.empty()) << g_messages[0];

    const QImage image = Grab();
    ASSERT_FALSE(image.isNull());
    // The picture is saved only when the variable names a file; the outcome of the test does not
    // depend on it.
    if (const char* shot = std::getenv("K40OCC_SCREENSHOT"))
        image.save(QString::fromLocal8Bit(shot));
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    // Lighting changes how bright the red is, so the channels are compared with each other and not
    // with a fixed colour.
    EXPECT_GT(centre.red(), 2 * centre.green()) << centre.name().toStdString();
    EXPECT_GT(centre.red(), 2 * centre.blue()) << centre.name().toStdString();
    const QColor corner = image.pixelColor(2, 2);
    EXPECT_LT(corner.red(), 2 * corner.blue()) << corner.name().toStdString();

    // Rotation, pan, zoom and the fits run on the live view.
    OCC_Proxy_StartRotation(proxy, 100, 100, Record);
    // Rotation continues from the point given to StartRotation, so the two belong together in this
    // order. The result on screen is not checked, only that no call reports an error.
    OCC_Proxy_Rotation(proxy, 150, 120, Record);
    OCC_Proxy_Pan(proxy, 10, -10, Record);
    OCC_Proxy_Zoom(proxy, -3.5, Record);
    OCC_Proxy_WindowFitAll(proxy, 10, 10, 300, 200, Record);
    OCC_Proxy_ResizeView(proxy, Record);
    EXPECT_TRUE(g_messages.empty());
    OCC_Proxy_RemoveAll(proxy, true, Record);
    OCC_Standard_Transient_DecrementRefCounter(box);
}

// Pixels of a blend: near no colour that covers at least a hundredth of the picture (the white
// background, the box's faces). Without multisampling some remain where the shading turns;
// with it the edges add about as many again.
int BlendedPixels(const QImage& image)
{
    // Setting the alpha byte to FF makes pixels that differ only in alpha count as one colour.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    // In a picture of 400 x 300 a colour needs 1200 of the 120,000 pixels to count as a main one.
    std::vector<QRgb> main;
    for (const auto& [colour, n] : counts)
        if (n * 100 >= image.width() * image.height())
            main.push_back(colour);
    const auto near = [](QRgb a, QRgb b) {
        // The distance is the sum over the three channels: a grey 7 steps away (21) is still near,
        // one 8 steps away (24) is a blend.
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 24;
    };
    int blended = 0;
    for (const auto& [colour, n] : counts)
        if (std::none_of(main.begin(), main.end(), [&](QRgb m) { return near(colour, m); }))
            blended += n;
    return blended;
}

TEST_F(K40OCCView, MultisamplingBlendsTheEdgesAndCanBeSwitchedOff)
{
    // Plain white on every side, so the background is one main colour and adds no blends of its
    // own.
    TOCC_BackgroundData background{0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    OCC_Proxy_SetBackgroundData(proxy, &background, Record);
    const TOCC_Handle box = ShowRedBox(proxy);
    const int smooth = BlendedPixels(Grab());
    OCC_Proxy_SetMsaaSamples(proxy, 0, Record);
    OCC_Proxy_Redraw(proxy, Record);
    const int hard = BlendedPixels(Grab());
    OCC_Proxy_SetMsaaSamples(proxy, 8, Record);
    OCC_Proxy_Redraw(proxy, Record);
    // An exact match is possible because the same scene is drawn again. It also leaves the shared
    // proxy with the samples it had after the set-up, which the following tests draw with.
    EXPECT_EQ(BlendedPixels(Grab()), smooth) << "eight samples again draw as after the set-up";
    EXPECT_TRUE(g_messages.empty()) << g_messages[0];
    // In whole numbers: smooth must be more than one and a half times hard. With 1000 blended
    // pixels without samples, at least 1501 are needed with them.
    EXPECT_GT(2 * smooth, 3 * hard) << smooth << " blended pixels with eight samples, " << hard << " without";
    OCC_Proxy_SetMsaaSamples(nullptr, 0, Record);
    EXPECT_TRUE(g_messages.empty()) << "no proxy: nothing to do";
    OCC_Proxy_RemoveAll(proxy, true, Record);
    OCC_Standard_Transient_DecrementRefCounter(box);
}

// The red pixels of a picture: their bounding rectangle and the width of each row.
struct TRedMask {
    QRect Bounds;
    std::vector<int> RowWidth;
};
TRedMask RedMask(const QImage& image)
{
    TRedMask m;
    // One entry for every row of the picture, also for rows without red, so a row's y is its
    // index. Bounds starts as a null rectangle, and joining one pixel to that gives just the
    // pixel.
    m.RowWidth.assign(std::size_t(image.height()), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The 20 on top keeps out nearly black pixels, where a small difference already
            // doubles a channel: (10, 0, 0) is not red here. White fails too, since 255 is less
            // than 530.
            if (c.red() > 2 * c.green() + 20 && c.red() > 2 * c.blue() + 20) {
                ++m.RowWidth[std::size_t(y)];
                m.Bounds |= QRect(x, y, 1, 1);
            }
        }
    return m;
}

TEST_F(K40OCCView, StandardViewsAreOrthographicAndTheFitCentresTheModel)
{
    TOCC_BackgroundData background{0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    OCC_Proxy_SetBackgroundData(proxy, &background, Record);
    const TOCC_Handle box = ShowRedBox(proxy); // axonometric, fitted
    ASSERT_TRUE(g_messages.empty()) << g_messages[0];
    const QImage image = Grab();
    if (const char* shot = std::getenv("K40OCC_SCREENSHOT_AXO"))
        image.save(QString::fromLocal8Bit(shot));
    const TRedMask m = RedMask(image);
    // Makes sure that the box was found at a useful size before its middle and its rows are
    // measured. In a window 400 wide it must span more than 100 pixels.
    ASSERT_GT(m.Bounds.width(), image.width() / 4);
    // Centred: the model's middle on the window's middle, within a few per cent.
    EXPECT_NEAR(m.Bounds.center().x(), image.width() / 2, image.width() / 25);
    // The tolerance is a twenty-fifth of each side: 16 pixels across and 12 down for a window of
    // 400 x 300.
    EXPECT_NEAR(m.Bounds.center().y(), image.height() / 2, image.height() / 25);
    // Parallel rays: the cube's outline is point-symmetric, so rows the same distance above and
    // below its middle are equally wide; a perspective makes the far half narrower.
    const int middle = (m.Bounds.top() + m.Bounds.bottom()) / 2;
    // Compares pairs of rows at steps of an eighth of the height. For a height of 200 these are
    // 25, 50 and 75 from the middle; the 2 taken off keeps the outermost rows out, where a pixel
    // more or less changes the width strongly.
    for (int d = m.Bounds.height() / 8; d < m.Bounds.height() / 2 - 2; d += m.Bounds.height() / 8) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(m.RowWidth[std::size_t(middle - d)], m.RowWidth[std::size_t(middle + d)], 4);
    }
    OCC_Proxy_RemoveAll(proxy, true, Record);
    OCC_Standard_Transient_DecrementRefCounter(box);
}

} // namespace

int main(int argc, char** argv)
{
    // Mesa unloads its software driver at exit, before the leak checker reads the stacks of what
    // the driver keeps; pinned, those stacks name the driver and its suppression applies.
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest has already taken its own arguments out of argv. The application must exist
    // before the suite creates its widget and outlive it, which holds because the tests run inside
    // this function.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
