// The 3-D view frame on the offscreen platform, on a distributor module of the demo parts
// database: its bar (the application's without "Info"), the data it takes, the loader's errors
// instead of a window, the export's proposal and its extension rule, and the cursor around it.

#include "kp7/frame/TfrmKP7OccView.h"

#include "k40/product/Tk40Product.h"
#include "kp7/frame/KP7ViewFixtures.h"
#include "kp7/data/Tkp7Project.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/core/TNLOwner.h"
#include "tdb40/TDB40File.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occui/TOccFrame.h"
#include "nlib/ui/TNLBarManager.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;
using tdb40::Tk40ProductTyp;

namespace kp7 {
namespace {

// Shuts the 3-D library down before and after a test, so that neither a loaded library nor loader
// errors carry over from one test to another.
class KP7OccView : public test::KP7ViewFixture {
protected:
    KP7OccView()
    {
        ShutdownOcc();
        modul = AddVerteiler(4);
    }
    ~KP7OccView() override { ShutdownOcc(); }
    // Captions in the order of the bar, so a single comparison covers content, order and number.
    static QStringList Captions(TNLBar* ABar)
    {
        QStringList captions;
        for (const TNLBarItemLink& l : ABar->ItemLinks())
            captions << l.Item->Caption();
        return captions;
    }

    k40::Tk40Modul* modul = nullptr;
};

TEST_F(KP7OccView, TheBarHoldsTheSevenSidesFitExportAndInfoOnlyInTheModelLayer)
{
    TfrmOccView model;
    TfrmKP7OccView application;
    const QStringList sides{u"Schräg"_s, u"Vorne"_s, u"Hinten"_s, u"Oben"_s, u"Unten"_s, u"Links"_s, u"Rechts"_s,
                            u"Einpassen"_s};
    EXPECT_EQ(model.barMain->Caption(), u"3D Ansicht"_s);
    // Eight captions plus "Export" and "Info" make ten items here; the application's bar has nine.
    EXPECT_EQ(Captions(model.barMain), (sides + QStringList{u"Export"_s, u"Info"_s}));
    EXPECT_EQ(Captions(application.barMain), (sides + QStringList{u"Export"_s}));
    // The item is gone from the manager as well, not just left off the bar.
    EXPECT_EQ(application.dxBarManager1->FindItem(u"bInfo"_s), nullptr);
    // Index 8 is the ninth item, right behind the seven sides and "Einpassen".
    EXPECT_TRUE(model.barMain->ItemLinks()[8].BeginGroup) << "Export starts a group";
    QStringList types;
    for (const auto& t : model.FileSaveDialog1.FileTypes)
        types << t.DisplayName + u' ' + t.FileMask;
    // The order counts: the export picks a type by its position from 1, so 2 means Iges.
    EXPECT_EQ(types, QStringList({u"Step *.step"_s, u"Iges *.iges"_s, u"STL *.stl"_s, u"Vrml *.vrml"_s}));
}

TEST_F(KP7OccView, WithoutTheKernelTheFrameShowsTheLoadersErrorsAndTheRefreshesDoNothing)
{
    // The library folders do not exist, which makes the loader collect errors instead of loading;
    // the assertion after it makes sure of that.
    TOCC occ(u"/nonexistent/occ/"_s, u"/media/korplan/"_s, u"/nonexistent/k40occ/"_s);
    ASSERT_FALSE(OccLibraryHandler()->Errors().isEmpty());
    TfrmKP7OccView view;
    view.resize(800, 600);
    view.show();
    view.SetData(project);
    EXPECT_EQ(view.GetModul(), nullptr) << "only a module is taken";
    view.SetData(modul);
    EXPECT_EQ(view.GetModul(), modul);
    EXPECT_EQ(view.GetProduct(), modul->Product());
    ASSERT_NE(view.OccFrame1->Memo(), nullptr);
    EXPECT_EQ(view.OccFrame1->Memo()->toPlainText(), OccLibraryHandler()->Errors().join(u'\n'));
    EXPECT_EQ(view.OccFrame1->occWindow(), nullptr);
    EXPECT_EQ(view.OccFrame1->GetData(), nullptr) << "updOcc hands nothing on without a window";
    // Both calls run without a window and simply have to return.
    view.b3DViewHome->Click();
    view.updView();
    Shoot(view, u"occ-view-offscreen"_s);
}

TEST_F(KP7OccView, TheProposalDropsTheDiameterSignAndTheBlanksAround)
{
    struct Case {
        const char16_t* Name;
        const char16_t* Proposal;
    };
    // Only the outer blanks go. In the first name the blanks on both sides of the sign stay, which
    // leaves two in a row; a name made of signs alone becomes empty.
    const Case cases[] = {{u"  Verteiler Ø 114  ", u"Verteiler  114"},
                          {u"Ø\tDK-2\r\n", u"DK-2"},
                          {u"HYS", u"HYS"},
                          {u"ØØ", u""}};
    for (const Case& c : cases)
        EXPECT_EQ(TfrmOccView::ExportFileName(QString::fromUtf16(c.Name)), QString::fromUtf16(c.Proposal));
}

TEST_F(KP7OccView, AListedExtensionStaysAnyOtherBecomesTheChosenTypes)
{
    struct Case {
        const char16_t* Typed;
        int Type;
        const char16_t* Saved;
    };
    // Type counts from 1. A listed extension wins over the chosen type and is lowered, so "a.STEP"
    // becomes "a.step" and "a.stl" stays under type 1. ".txt" is not listed and gives way to type
    // 4, vrml. The dot in the folder "d.x" is not taken for an extension.
    const Case cases[] = {{u"/tmp/a.STEP", 1, u"/tmp/a.step"},   {u"/tmp/a.stl", 1, u"/tmp/a.stl"},
                          {u"/tmp/a", 2, u"/tmp/a.iges"},        {u"/tmp/a.txt", 4, u"/tmp/a.vrml"},
                          {u"/tmp/a.b.Stl", 3, u"/tmp/a.b.stl"}, {u"/tmp/a.vrml", 1, u"/tmp/a.vrml"},
                          {u"/tmp/d.x/a", 1, u"/tmp/d.x/a.step"}};
    TfrmOccView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        view.FileSaveDialog1.FileName = QString::fromUtf16(c.Typed);
        view.FileSaveDialog1.FileTypeIndex = c.Type;
        EXPECT_EQ(TfrmOccView::ExportTarget(view.FileSaveDialog1), QString::fromUtf16(c.Saved));
    }
}

TEST_F(KP7OccView, TheExportProposesTheProductsNameAndRestoresTheCursor)
{
    apptest::TNLRecordingUI ui;
    TfrmOccView view;
    int runs = 0;
    QString proposed;
    // Takes the place of the dialog: it notes the proposed name and returns false, which is a
    // cancelled dialog.
    view.FileSaveDialog1.OnExecute = [&](TOccFileSaveDialog& d) {
        ++runs;
        proposed = d.FileName;
        return false;
    };
    view.bExportClick();
    EXPECT_EQ(runs, 0) << "nothing without module";
    view.SetData(modul);
    view.bExportClick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(proposed, TfrmOccView::ExportFileName(modul->Product()->GetName()));
    // The count must be back at 0 after a cancelled export, or the wait cursor would stay on.
    EXPECT_EQ(ui.WaitCursor, 0);
    // No file type chosen: nothing is saved.
    view.FileSaveDialog1.OnExecute = [](TOccFileSaveDialog& d) {
        // Types count from 1, so 0 is none. The dialog is accepted here, which leaves the missing
        // type as the sole reason not to save.
        d.FileTypeIndex = 0;
        return true;
    };
    view.bExportClick();
    EXPECT_EQ(ui.WaitCursor, 0);
}

} // namespace
} // namespace kp7
