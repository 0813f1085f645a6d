// The manifold view as the program makes it: the product drawing view in its drawing area and
// the nozzle grid on its "Stutzen" tab.

#include "kp7/frame/TKP7ProductDrawing.h"

#include "KP7ModelViewFixtures.h"

#include "kp7/frame/TfrmKP7VerteilerTabView.h"
#include "kp7/frame/TfrmK40GraphicPainterView.h"
#include "kp7/frame/TfrmKP7VerteilerView.h"
#include "kp7/frame/stutzen/TfrmKP7StutzenTabView.h"
#include "kp7/frame/stutzen/TfrmKP7VerStutzenList.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TfrmViewController.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kp7 {
namespace {

class ProgramVerteilerView : public test::KP7ModelViewTest {
protected:
    ProgramVerteilerView() { InstallModelViewParts(); }
    ~ProgramVerteilerView() override { UninstallModelViewParts(); }
};

TEST_F(ProgramVerteilerView, DrawsThroughTheProductViewAndListsTheNozzlesOnTheirTab)
{
    Tkp7Verteiler* verteiler = AddVerteiler();
    ASSERT_NE(verteiler, nullptr);
    // The main view hands a view its data before it shows it.
    TfrmKP7VerteilerView view;
    view.resize(1200, 900);
    view.SetData(verteiler);
    view.show();
    QApplication::processEvents();

    auto* drawing = dynamic_cast<TKP7ProductDrawing*>(view.Drawing());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetProduct(), verteiler);
    EXPECT_EQ(drawing->GetContextCaption(), u"Verteiler"_s);
    EXPECT_NE(drawing->frmK40GraphicPainterView1->Graphic(), nullptr);
    // A manifold is drawn from the front and from above only.
    EXPECT_EQ(drawing->bVorderansicht->Visible(), nlib::TNLBarItemVisible::ivAlways);
    EXPECT_EQ(drawing->bDraufsicht->Visible(), nlib::TNLBarItemVisible::ivAlways);
    EXPECT_EQ(drawing->bSeitenansichtLinks->Visible(), nlib::TNLBarItemVisible::ivNever);
    EXPECT_EQ(drawing->bSeitenansichtRechts->Visible(), nlib::TNLBarItemVisible::ivNever);

    // The planner's click on the tab: the nozzle tabs open on the top row's grid.
    nlib::TfrmTabViewController* tabs = view.GetTabView();
    ASSERT_NE(tabs, nullptr);
    tabs->SetActiveIndex(3);
    QApplication::processEvents();
    auto* stutzen = dynamic_cast<TfrmKP7StutzenTabView*>(tabs->ActiveFrame());
    ASSERT_NE(stutzen, nullptr);
    EXPECT_NE(dynamic_cast<TfrmKP7VerStutzenList*>(stutzen->ActiveFrame()), nullptr);
    test::Shoot(view, u"ProgramVerteilerView"_s);

    // Another product, or none, empties the drawing.
    view.SetData(project);
    QApplication::processEvents();
    EXPECT_EQ(drawing->GetProduct(), nullptr);
}

} // namespace
} // namespace kp7
