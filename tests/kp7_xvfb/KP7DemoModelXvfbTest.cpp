// The 3-D view of the first product a planner meets on the demo parts database (the single
// chamber distributor with its flanged nozzle, valve, consoles and insulation) on an X display
// with the system's kernel and the demo media: the welding-neck flange and the standing consoles
// are built from the media's CAD files, and the picture is compared with its checked-in
// reference. The valve has no 3-D body of its own: it shows in the drawings only.

#include "kp7/frame/TfrmKP7OccView.h"

#include "KP7XvfbSupport.h"
#include "ReferenceImage.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/frame/KP7ViewFixtures.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_CADFilePart.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occui/TOCC_Window.h"
#include "nlib/occui/TOccFrame.h"
#include "tdb40/TDB40Builder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include <map>

using namespace Qt::StringLiterals;

namespace kp7 {
namespace {

using test::PinGraphicsLibraries;

/// The CAD-file bodies below a 3-D node by their file's name.
void CADTeile(const nlib::TOCC_Node* node, std::map<QString, int32_t>& teile)
{
    if (auto* cad = dynamic_cast<const nlib::TOCC_CADFilePart*>(node))
        ++teile[QFileInfo(cad->FileName()).completeBaseName()];
    if (auto* a = dynamic_cast<const nlib::TOCC_Assembly*>(node))
        for (int32_t i = 0; i < a->GetCount(); ++i)
            CADTeile(a->GetNode(i), teile);
}

class KP7DemoModelXvfb : public test::KP7ViewFixture {
protected:
    void SetUp() override
    {
        nlib::ShutdownOcc();
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
        tdb40::test::UseDemoMediaKeys();
        ASSERT_TRUE(nlib::OccAvailable()) << nlib::OccLibraryHandler()->Errors().join(u'\n').toStdString();
        verteiler = test::PlanDemoVerteiler(*project, tdb40::TVerteilerTyp::vtEinkammer);
        ASSERT_NE(verteiler, nullptr);
        view = std::make_unique<TfrmOccView>();
        view->resize(800, 600);
        view->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        PinGraphicsLibraries();
        view.reset();
        QApplication::processEvents();
        // The document goes with the module, before the libraries.
        delete project;
        project = nullptr;
        nlib::ShutdownOcc();
        QApplication::processEvents();
    }

    k40::Tk40Verteiler* verteiler = nullptr;
    std::unique_ptr<TfrmOccView> view;
};

TEST_F(KP7DemoModelXvfb, TheFirstProductShowsItsFlangeAndConsolesAsItsReference)
{
    auto* modul = dynamic_cast<k40::Tk40Modul*>(verteiler->Parent());
    ASSERT_NE(modul, nullptr);
    view->SetData(modul);
    QApplication::processEvents();
    nlib::TOCC_Window* window = view->OccFrame1->occWindow();
    ASSERT_NE(window, nullptr);
    nlib::TOCC_Document* doc = verteiler->GetGraphic3D();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
    // The welding-neck flange and both standing consoles come from the demo media.
    std::map<QString, int32_t> teile;
    CADTeile(doc->Root(), teile);
    EXPECT_EQ(teile[u"DEMO-EN1092-11-S-PN16-DN50"_s], 1);
    int32_t konsolen = 0;
    for (const auto& [name, n] : teile)
        if (name.startsWith(u"DEMO-KONSTAND-"_s))
            konsolen += n;
    EXPECT_EQ(konsolen, 2);
    window->Redraw();
    QApplication::processEvents();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    ASSERT_FALSE(shot.isNull());
    // Another machine's rasteriser shades the edges a little differently; the flange alone
    // covers about 1 % of the picture.
    kp7test::ExpectMatchesReferenceImage(shot, u"tests/kp7_xvfb/reference/demo-verteiler-3d.png"_s, 24, 0.005);
}

} // namespace
} // namespace kp7
