// The 3-D view frame with the system's kernel and K40OCC drawing into an X window (run under
// Xvfb): a model built through the build context and displayed through the progress dialog, the scene's errors in one task dialog
// read and closed here, the eight actions, the clip planes on the kept box, a refresh held
// during a display, and the tear-down frame, window, proxy, libraries without an X error.
// Screenshots of the views land in KP7_OCC_SCREENSHOTS when it is set.

#include <gtest/gtest.h>

#include "ReferenceImage.h"

#include "nlib/occ/OccSceneSample.h"
#include "TestSupport.h"

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TBlankFlangePart.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC_ClipPlane.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/occ/TWeldingNeckFlangePart.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/occui/NLibOccUIInit.h"
#include "nlib/occui/TOCC_Window.h"
#include "nlib/occui/TOccFrame.h"
#include "nlib/ui/NLibUIInit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QPushButton>
#include <QWheelEvent>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
void RegisterOccTestTypes();
}

namespace {

using kp7test::TTestCylinderPart;
using kp7test::TTestFailPart;
using kp7test::TTestTubePart;

// Keeps the graphics driver stack loaded to the end (see the binding's own view tests), so
// the leak check at exit can name the driver's process-long allocations.
void PinGraphicsLibraries()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name != nullptr && *name != '\0' && std::strstr(name, "/libTK") == nullptr
                && std::strstr(name, "/libK40OCC") == nullptr)
                ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Qt's warnings while a test runs; an X error of the xcb connection shows there.
QStringList g_warnings;
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

// Runs `check` at every turn of the event loop until it answers true (a modal dialog's loop
// included); no clock involved.
void EveryTurnUntil(std::function<bool()> check)
{
    QTimer::singleShot(0, qApp, [check] {
        if (!check())
            EveryTurnUntil(check);
    });
}

class TOccFrameView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShutdownOcc();
        g_warnings.clear();
        m_previousHandler = qInstallMessageHandler(&KeepWarning);
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s);
        ASSERT_TRUE(OccAvailable()) << OccLibraryHandler()->Errors().join(u'\n').toStdString();
        m_frame = std::make_unique<TOccFrame>();
        m_frame->resize(640, 480);
        m_frame->show();
        QApplication::processEvents();
        m_doc = std::make_unique<TOCC_Document>();
    }
    void TearDown() override
    {
        PinGraphicsLibraries();
        // Frame (with its window) first, then the proxy, then the libraries.
        m_frame.reset();
        QApplication::processEvents();
        m_doc.reset();
        ShutdownOcc();
        QApplication::processEvents();
        qInstallMessageHandler(m_previousHandler);
        for (const QString& w : g_warnings)
            EXPECT_FALSE(w.contains(u"XCB error"_s) || w.contains(u"X Error"_s)) << w.toStdString();
    }
    // Built through the build context as a product would: a nozzle tube with a welding-neck
    // flange and a blank flange on it, and beside it a tube with two bores (a difference).
    void BuildModel()
    {
        Tk40GraphicData3D g(m_doc.get());
        g.BeginAssembly(u"Stutzen"_s);
        auto* tube = g.CurAssembly()->AddNew<TTubePart>(u"Rohr"_s);
        for (auto [i, v] : {std::pair{1, 60.3}, {2, 300.0}, {3, 2.9}})
            tube->SetParam(i, v);
        auto* neck = g.CurAssembly()->AddNew<TWeldingNeckFlangePart>(u"Vorschweissflansch"_s);
        const double neckParams[] = {165, 125, 102, 75, 60.3, 62, 2, 20, 30, 2.9, 6, 18};
        for (int i = 0; i < 12; ++i)
            neck->SetParam(i + 1, neckParams[i]);
        neck->SetAnzahl(4);
        neck->SetPosZ(300);
        auto* blind = g.CurAssembly()->AddNew<TBlankFlangePart>(u"Blindflansch"_s);
        const double blindParams[] = {165, 18, 2, 102, 125, 18};
        for (int i = 0; i < 6; ++i)
            blind->SetParam(i + 1, blindParams[i]);
        blind->SetAnzahl(4);
        blind->SetRotA(180); // raised face on raised face
        blind->SetPosZ(300 + 62 + 18);
        g.EndAssembly(true);

        g.BeginDifference(u"Kammer"_s);
        g.CurDifference()->SetPosX(250);
        auto* body = g.CurAssembly()->AddNew<TTubePart>(u"Kammerrohr"_s);
        body->SetDiameter(100);
        body->SetLength(380);
        body->SetWallThickness(5);
        for (double z : {100.0, 280.0}) {
            auto* bore = g.CurDifference()->Subtrahend()->AddNew<TCylinderPart>(u"Bohrung"_s);
            bore->SetDiameter(40);
            bore->SetHeight(200);
            bore->SetRotB(90);
            bore->SetPosX(-100);
            bore->SetPosZ(z);
        }
        g.EndDifference();
    }
    void Show()
    {
        m_frame->SetData(m_doc.get());
        m_frame->UpdateMain();
        QApplication::processEvents();
    }
    // The window's pixels as the X server holds them (the viewer draws past Qt).
    QImage Grab(const char* name)
    {
        TOCC_Window* window = m_frame->occWindow();
        window->Redraw();
        QApplication::processEvents();
        const QImage image = window->screen()->grabWindow(window->winId()).toImage();
        const QString dir = qEnvironmentVariable("KP7_OCC_SCREENSHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + u'/' + QString::fromUtf8(name) + u".png"_s);
        }
        return image;
    }
    // The share of the picture (every second pixel both ways) in the background's greys,
    // light from white to silver, and of the rest, the model. The background's gradient is
    // smooth: a light grey pixel with a sharp step to its neighbour is the outline of a face
    // turned to the eye (lit as brightly as the background in a view with parallel rays).
    struct TPixels {
        int Background = 0, Model = 0;
    };
    static TPixels Pixels(const QImage& image)
    {
        TPixels p;
        const auto step = [&image](int x, int y, int dx, int dy) {
            if (x + dx >= image.width() || y + dy >= image.height())
                return 0;
            const QColor a = image.pixelColor(x, y), b = image.pixelColor(x + dx, y + dy);
            return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        };
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                const bool grey = std::abs(c.red() - c.blue()) < 8 && std::abs(c.green() - c.blue()) < 8;
                const bool edge = step(x, y, 2, 0) > 24 || step(x, y, 0, 2) > 24;
                ++(grey && c.value() >= 180 && !edge ? p.Background : p.Model);
            }
        return p;
    }
    // The viewer drew the whole window: mostly background, some model.
    static void ExpectDrawn(const QImage& image, int minModel)
    {
        const TPixels p = Pixels(image);
        const int all = ((image.width() + 1) / 2) * ((image.height() + 1) / 2);
        EXPECT_GT(p.Background, all / 3) << p.Background << " of " << all;
        EXPECT_GT(p.Model, minModel) << p.Model << " of " << all;
    }

    QtMessageHandler m_previousHandler = nullptr;
    std::unique_ptr<TOccFrame> m_frame;
    std::unique_ptr<TOCC_Document> m_doc;
};

TEST_F(TOccFrameView, ModelIsShownAndTheEightActionsTurnAndFitIt)
{
    BuildModel();
    Show();
    TOCC_Window* window = m_frame->occWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_frame->Memo(), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->ViewerReady());
    EXPECT_EQ(m_doc->Root()->ErrorList().Count(), 0) << m_doc->Root()->ErrorList().Text().toStdString();
    EXPECT_TRUE(m_frame->BoundingBox().FValid);
    EXPECT_FALSE(m_doc->OnProgress().Assigned());

    struct Case {
        QAction* Action;
        TOccExport View; // OCC_Proxy_ZoomAllView for the fit alone
        const char* Shot;
    } cases[] = {
        {m_frame->aHomeView, TOccExport::OCC_Proxy_AxoView, "axonometric"},
        {m_frame->aFrontView, TOccExport::OCC_Proxy_FrontView, "front"},
        {m_frame->aBehindView, TOccExport::OCC_Proxy_BackView, nullptr},
        {m_frame->aLeftView, TOccExport::OCC_Proxy_LeftView, nullptr},
        {m_frame->aRightView, TOccExport::OCC_Proxy_RightView, nullptr},
        {m_frame->aAboveView, TOccExport::OCC_Proxy_TopView, "above"},
        {m_frame->aUnderView, TOccExport::OCC_Proxy_BottomView, nullptr},
        {m_frame->aZoomAllView, TOccExport::OCC_Proxy_ZoomAllView, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Action->text().toStdString());
        const int views = OccExportCalls(c.View);
        const int fits = OccExportCalls(TOccExport::OCC_Proxy_ZoomAllView);
        c.Action->trigger();
        if (c.View == TOccExport::OCC_Proxy_ZoomAllView) {
            EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_ZoomAllView) - fits, 1);
        } else {
            EXPECT_EQ(OccExportCalls(c.View) - views, 1);
            EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_ZoomAllView) - fits, 1);
        }
        if (c.Shot) {
            const QImage shot = Grab(c.Shot);
            EXPECT_EQ(shot.size(), window->size() * window->devicePixelRatio());
            ExpectDrawn(shot, 400);
            // The front view against its checked-in picture, so that a change in the 3-D
            // drawing shows in review (scripts/update-reference-images writes it anew).
            if (c.View == TOccExport::OCC_Proxy_FrontView)
                kp7test::ExpectMatchesReferenceImage(shot, u"tests/nlib/occui_view/reference/front.png"_s, 24, 0.01);
        }
    }
    // The wheel zooms through the window's handler once Init has run.
    const int fits = OccExportCalls(TOccExport::OCC_Proxy_WindowFitAll);
    QWheelEvent wheel(QPointF(window->width() / 2, window->height() / 2), window->mapToGlobal(QPointF(10, 10)),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &wheel);
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_WindowFitAll) - fits, 1);
}

TEST_F(TOccFrameView, TwoFailingPartsAreListedInOneErrorBoxAndTheWindowComesBackAfterIt)
{
    m_doc->Root()->AddNew<TTestTubePart>(u"Rohr"_s);
    m_doc->Root()->AddNew<TTestFailPart>(u"Erster"_s);
    m_doc->Root()->AddNew<TTestFailPart>(u"Zweiter"_s);
    int boxes = 0;
    QString title, text, caption;
    bool windowHidden = false, closeOnly = false, errorIcon = false;
    EveryTurnUntil([&] {
        QMessageBox* box = m_frame->TaskDialog1();
        if (!box || !box->isVisible())
            return false;
        ++boxes;
        title = box->text();
        text = box->informativeText();
        caption = box->windowTitle();
        errorIcon = box->icon() == QMessageBox::Critical;
        closeOnly = box->standardButtons() == QMessageBox::Close && static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::Close);
        windowHidden = !m_frame->occWindow()->isVisible();
        box->button(QMessageBox::Close)->click();
        return true;
    });
    Show();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(title, u"Fehler sind aufgetreten!"_s);
    EXPECT_EQ(text, m_doc->Root()->ErrorList().ToStringList().join(u'\n'));
    EXPECT_TRUE(text.contains(u"Erster"_s) && text.contains(u"Zweiter"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"Kein Rohr"_s), 2);
    EXPECT_TRUE(caption.isEmpty());
    EXPECT_TRUE(errorIcon);
    EXPECT_TRUE(closeOnly);
    EXPECT_TRUE(windowHidden);
    EXPECT_TRUE(m_frame->occWindow()->isVisible());
    EXPECT_EQ(m_frame->TaskDialog1(), nullptr);
}

TEST_F(TOccFrameView, ClipPlanesSitOnTheKeptBox)
{
    auto* cylinder = m_doc->Root()->AddNew<TTestCylinderPart>(u"Säule"_s);
    cylinder->Diameter = 60;
    cylinder->Height = 100;
    Show();
    const TOCC_BoundingBoxData& box = m_frame->BoundingBox();
    ASSERT_TRUE(box.FValid);
    EXPECT_NEAR(box.FZmin, 0, 0.5);
    EXPECT_NEAR(box.FZmax, 100, 0.5);
    TOCC_ClipPlane* z = m_frame->occWindow()->ClippingZ();
    m_frame->SetClippingZ(1, 50);
    EXPECT_TRUE(z->Visible());
    EXPECT_EQ(z->Direction(), 1);
    EXPECT_DOUBLE_EQ(z->Value(), box.FZmin - 0.1 + (box.FZmax - box.FZmin + 0.2) / 100 * 50);
    EXPECT_NEAR(z->Value(), 50, 0.5);
    // The viewer holds what was sent.
    TOCC_ClipPlaneData viewer{};
    nlib::OccProxy()->GetClipPlaneDataZ(viewer);
    EXPECT_TRUE(viewer.Visible);
    EXPECT_EQ(viewer.Value, z->Value());
    m_frame->aFrontView->trigger();
    const QImage clipped = Grab("clipped");
    ExpectDrawn(clipped, 200);
    m_frame->SetClippingZ(1, 0);
    EXPECT_DOUBLE_EQ(z->Value(), box.FZmin - 0.1);
    EXPECT_NEAR(z->Value(), -0.1, 0.5);

    // A visible plane without a direction has no normal: the bridge refuses it.
    EXPECT_TRUE(kp7test::MessageOf([&] { z->SetDirection(0); }).contains(u"zero norm"_s));
    // The record keeps the zero (every write of it is refused) until a direction is written.
    EXPECT_FALSE(kp7test::MessageOf([&] { m_frame->SetClippingZ(1, 0); }).isEmpty());
    z->SetDirection(1);
    m_frame->SetClippingZ(0, 0);
    EXPECT_FALSE(z->Visible());

    TOCC_ClipPlane* x = m_frame->occWindow()->ClippingX();
    m_frame->SetClippingX(-1, 30);
    const double value = x->Value();
    m_frame->SetClippingX(0, 80);
    EXPECT_FALSE(x->Visible());
    EXPECT_EQ(x->Value(), value);
    EXPECT_EQ(x->Direction(), -1);
}

// The mend: a refresh arriving while the display runs is held and runs once afterwards; the
// actions do nothing meanwhile.
TEST_F(TOccFrameView, RefreshDuringADisplayIsHeldAndRunsOnceAfterwards)
{
    BuildModel();
    m_frame->SetData(m_doc.get());
    const int runs = OccExportCalls(TOccExport::OCC_Proxy_RemoveAll);
    const int axo = OccExportCalls(TOccExport::OCC_Proxy_AxoView);
    bool during = false;
    QTimer::singleShot(0, m_frame.get(), [&] {
        during = m_frame->IsDisplaying();
        m_frame->UpdateMain();
        m_frame->UpdateMain();
        m_frame->aHomeView->trigger();
    });
    m_frame->UpdateMain();
    QApplication::processEvents();
    EXPECT_TRUE(during);
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_RemoveAll) - runs, 2);
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_AxoView), axo);
    EXPECT_FALSE(m_frame->IsDisplaying());
    m_frame->aHomeView->trigger();
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_AxoView) - axo, 1);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
        &kNLibGraphicsStartUp, &kNLibUIStartUp, &kNLibOccStartUp, &kNLibOccUIStartUp};
    StartUpLibraries(units, &kp7test::RegisterOccTestTypes);
    const int result = RUN_ALL_TESTS();
    ShutDownLibraries(units);
    return result;
}
