// The binding's viewer in a native Qt widget on an X display (run under Xvfb): the system's
// kernel and the K40OCC of this build, the diagnostics at the first attempt, the settings
// records through the proxy, and the proxy freed before the libraries at the end.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEngine>
#include <QWidget>

#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_RootAssembly.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace {

// A widget the kernel draws into on its own: a native window Qt does not paint.
class ViewWidget : public QWidget {
public:
    ViewWidget()
    {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(320, 240);
    }
    QPaintEngine* paintEngine() const override { return nullptr; }
};

// Keeps every library the viewer brought in (the graphics driver stack) loaded until the
// process ends, all but the kernel and K40OCC, which the binding unloads. The leak check at exit
// can then name the driver's process-long allocations, which the suppressions cover; the
// allocations of an unloaded library show no name.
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

class TOCCView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShutdownOcc();
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s);
        ASSERT_TRUE(OccAvailable()) << OccLibraryHandler()->Errors().join(u'\n').toStdString();
        m_widget.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        PinGraphicsLibraries();
        // The viewer's window must outlive the viewer.
        ShutdownOcc();
        m_widget.hide();
        QApplication::processEvents();
    }
    TOCC_WindowHandle WindowId() const { return static_cast<TOCC_WindowHandle>(m_widget.winId()); }

    ViewWidget m_widget;
};

TEST_F(TOCCView, InitViewerFillsTheDiagnosticsAtTheFirstAttempt)
{
    nlib::OccProxy()->InitViewer(WindowId());
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_InitViewer), 1);
    EXPECT_GT(nlib::OccProxy()->DiagnosticInformation().Count(), 1);
    EXPECT_TRUE(nlib::OccProxy()->DiagnosticInformation().Text().contains(u"GL"_s));
}

TEST_F(TOCCView, SettingsRecordsGoThroughTheProxyAndFailuresRaise)
{
    TOCC_Proxy& proxy = *nlib::OccProxy();
    proxy.InitViewer(WindowId());

    TOCC_BackgroundData background{int32_t(TOCC_FillMethod::Vertical), 0x102030, 0x405060, 0x708090};
    proxy.SetBackgroundData(background);
    TOCC_BackgroundData backgroundRead{};
    proxy.GetBackgroundData(backgroundRead);
    EXPECT_EQ(backgroundRead.FillMethod, background.FillMethod);

    TOCC_FaceBoundaryData boundary{0x00FF00, true, 2.0};
    proxy.SetFaceBoundaryData(boundary);
    TOCC_FaceBoundaryData boundaryRead{};
    proxy.GetFaceBoundaryData(boundaryRead);
    EXPECT_EQ(boundaryRead.Color, boundary.Color);
    EXPECT_EQ(boundaryRead.Width, boundary.Width);
    boundary.Width = 0;
    try {
        proxy.SetFaceBoundaryData(boundary);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"Bad value for EdgeLineWidth"_s)) << e.what();
    }

    TOCC_ClipPlaneData clip{};
    proxy.GetClipPlaneDataX(clip);
    proxy.SetClipPlaneDataX(clip);
    proxy.GetClipPlaneDataY(clip);
    proxy.SetClipPlaneDataY(clip);
    proxy.GetClipPlaneDataZ(clip);
    proxy.SetClipPlaneDataZ(clip);
    TOCC_GridData grid{};
    proxy.GetGridData(grid);
    proxy.SetGridData(grid);

    proxy.BeginUpdate();
    proxy.ResizeView();
    proxy.AxoView();
    proxy.ZoomAllView();
    proxy.EndUpdate();
    proxy.Redraw();
}

// A cylinder of diameter 20 and height 100 standing on the XY plane.
class TViewCylinderPart : public TOCC_Part {
    NL_OBJECT(TViewCylinderPart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    bool CreateShape(TOCC_ResultData& result) override
    {
        const TCylinderData data{20, 100};
        return NLIB_OCC(OCC_MakeCylinder)(&data, &result);
    }
};

void ExpectBox(const TOCC_BoundingBoxData& box, std::initializer_list<double> limits)
{
    ASSERT_TRUE(box.FValid);
    const double* want = limits.begin();
    const double got[] = {box.FXmin, box.FXmax, box.FYmin, box.FYmax, box.FZmin, box.FZmax};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(got[i], want[i], 0.5) << i;
}

// Boxes come from the viewer's presentations: a scene displayed in a viewer, a hidden
// assembly left out of the box, and what Save wrote reads back with the scene's box.
TEST_F(TOCCView, SceneBoxAfterDisplayAndSavedFilesReadBackWithIt)
{
    nlib::OccProxy()->InitViewer(WindowId());
    {
        TOCC_Document doc;
        auto* shown = doc.Root()->AddNew<TViewCylinderPart>(u"sichtbar"_s);
        shown->SetPosX(50);
        auto* hidden = doc.Root()->AddNew<TOCC_Assembly>(u"verborgen"_s);
        hidden->AddNew<TViewCylinderPart>(u"weit"_s)->SetPosX(-500);
        hidden->SetVisible(false);
        doc.Display();
        ExpectBox(doc.BoundingBox(), {40, 60, -10, 10, 0, 100});
        EXPECT_FALSE(hidden->GetBoundingBox().FValid);

        QTemporaryDir dir;
        for (const char16_t* name : {u"szene.step", u"szene.brep"}) {
            const QString file = dir.filePath(QString::fromUtf16(name));
            doc.Save(file);
            const QByteArray utf8 = file.toUtf8();
            const char* text = utf8.constData();
            TOCC_ResultData r;
            Clear(r);
            const bool ok = file.endsWith(u".brep"_s) ? NLIB_OCC(OCC_IO_BREP_Load)(&text, &r)
                                                       : NLIB_OCC(OCC_IO_STEP_Load)(&text, &r);
            ASSERT_TRUE(ok) << ResultMessage(r).toStdString();
            nlib::OccProxy()->Display(r.Handle);
            ExpectBox(NLIB_OCC(OCC_SelectMgr_SelectableObject_BoundingBox)(r.Handle), {40, 60, -10, 10, 0, 100});
            nlib::OccProxy()->RemoveAll();
            NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(r.Handle);
        }
    }
}

void RegisterViewSamples()
{
    TypeRegistry::BeginRegistration(u"OccViewSample");
    TypeOf<TViewCylinderPart>();
    TypeRegistry::EndRegistration();
}

} // namespace

NL_REGISTER_CLASS(TViewCylinderPart, "OccViewSample") {}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibOccStartUp};
    StartUpLibraries(units, &RegisterViewSamples);
    const int result = RUN_ALL_TESTS();
    ShutDownLibraries(units);
    return result;
}
