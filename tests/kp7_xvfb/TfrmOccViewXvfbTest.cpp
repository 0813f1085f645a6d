// The program's 3-D view on an X display with the system's kernel: a distributor planned on the
// demo parts database shown in the window, its export as STEP and as STL (read back by
// numpy-stl) by the extension rule, and the viewer's diagnostic information in the memo window.

#include "kp7/frame/TfrmKP7OccView.h"

#include "KP7XvfbSupport.h"
#include "ToolRunner.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/product/Tk40Product.h"
#include "kp7/frame/KP7ViewFixtures.h"
#include "kp7/frame/TdlgMemo.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occui/TOCC_Window.h"
#include "nlib/occui/TOccFrame.h"
#include "nlib/ui/TNLBarManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace kp7 {
namespace {

using test::PinGraphicsLibraries;

// Gives each test a freshly loaded kernel, a planned module and a visible view. TearDown takes
// them apart in reverse: the view first, then the project with its module, and the kernel
// libraries last.
class KP7OccViewXvfb : public test::KP7ViewFixture {
protected:
    void SetUp() override
    {
        nlib::ShutdownOcc();
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s);
        // A failed assertion here skips the test body, but TearDown still runs, so it has to cope
        // with a view that was never created.
        ASSERT_TRUE(nlib::OccAvailable()) << nlib::OccLibraryHandler()->Errors().join(u'\n').toStdString();
        modul = AddVerteiler(4);
        view = std::make_unique<TfrmOccView>();
        view->resize(800, 600);
        view->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Must come before the view goes: the pinning reaches only libraries that are loaded at
        // the moment of the call.
        PinGraphicsLibraries();
        view.reset();
        QApplication::processEvents();
        // The document goes with the module, before the libraries.
        delete project;
        // The pointer comes from the base fixture and outlives this method, so it must not keep
        // the deleted address.
        project = nullptr;
        nlib::ShutdownOcc();
        QApplication::processEvents();
    }

    // Not owned here; it dies with the project in TearDown.
    k40::Tk40Modul* modul = nullptr;
    std::unique_ptr<TfrmOccView> view;
};

TEST_F(KP7OccViewXvfb, TheModulesModelIsShownAxonometricAndFitted)
{
    view->SetData(modul);
    QApplication::processEvents();
    nlib::TOCC_Window* window = view->OccFrame1->occWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(view->OccFrame1->Memo(), nullptr);
    EXPECT_EQ(view->OccFrame1->GetData(), modul->Product()->GetGraphic3D());
    EXPECT_TRUE(view->OccFrame1->BoundingBox().FValid);
    // Draws and handles the pending events first, because the grab below takes what the X server
    // shows at that moment.
    window->Redraw();
    QApplication::processEvents();
    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    EXPECT_FALSE(image.isNull());
    const QString dir = qEnvironmentVariable("KP7_UI_SCREENSHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        image.save(dir + u"/occ-view-manifold.png"_s);
    }
    // Every view button reaches the frame's action.
    for (nlib::TNLBarItem* b : {view->b3DViewFront, view->b3DViewAbove, view->b3DViewZoomAll, view->b3DViewHome})
        b->Click();
}

TEST_F(KP7OccViewXvfb, TheExportFollowsTheExtensionRule)
{
    view->SetData(modul);
    QApplication::processEvents();
    QTemporaryDir dir;
    apptest::TNLRecordingUI ui;
    // One export: the name entered in the dialog, the chosen file type index, the name expected on
    // disk and the bytes the file must begin with.
    struct Case {
        const char16_t* Typed;
        int Type;
        const char16_t* Saved;
        const char* Head;
    };
    // Both cases pass type index 1, so the extension decides the format: "modell.STEP" becomes a
    // STEP file with its ending in lower case, while "netz.stl" stays STL and starts with "solid",
    // the text form.
    const Case cases[] = {{u"modell.STEP", 1, u"modell.step", "ISO-10303-21"}, {u"netz.stl", 1, u"netz.stl", "solid"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        // Stands in for the dialog: it fills in name and type and returns true as if confirmed. It
        // is set in each pass because it refers to the current case.
        view->FileSaveDialog1.OnExecute = [&](TOccFileSaveDialog& d) {
            d.FileName = dir.filePath(QString::fromUtf16(c.Typed));
            d.FileTypeIndex = c.Type;
            return true;
        };
        view->bExportClick();
        EXPECT_EQ(ui.WaitCursor, 0);
        QFile saved(dir.filePath(QString::fromUtf16(c.Saved)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.read(64).startsWith(c.Head));
    }
    int code = -1;
    const QString read = kp7test::RunTool(u"/usr/bin/python3"_s,
        {u"-c"_s, u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\nprint(len(m.vectors))"_s,
         dir.filePath(u"netz.stl"_s)}, &code);
    EXPECT_EQ(code, 0) << read.toStdString();
    // The script prints the number of triangles. Output that is not a number converts to 0 and
    // fails here too.
    EXPECT_GT(read.trimmed().toInt(), 100) << read.toStdString();
}

TEST_F(KP7OccViewXvfb, InfoShowsTheViewersDiagnosticsInTheMemoWindow)
{
    view->SetData(modul);
    QApplication::processEvents();
    ASSERT_NE(view->OccFrame1->occWindow(), nullptr);
    QString title, text;
    // Queued before the click, because the memo's event loop runs inside Click. The callback
    // copies title and text, then closes the memo so that Click can return.
    QTimer::singleShot(0, qApp, [&] {
        TdlgMemo* memo = TdlgMemo::dlgMemo();
        title = memo->windowTitle();
        text = memo->Memo1->toPlainText();
        memo->reject();
    });
    view->bInfo->Click();
    EXPECT_EQ(title, u"3D-Graphic Info"_s);
    EXPECT_FALSE(text.isEmpty());
    // Compares against a second query, so the diagnostics must read the same on both calls.
    EXPECT_EQ(text, nlib::OccProxy()->DiagnosticInformation().ToStringList().join(u'\n'));
}

} // namespace
} // namespace kp7
