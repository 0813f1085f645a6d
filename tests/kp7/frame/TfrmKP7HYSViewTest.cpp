/*
 * Drives the page of a hydraulic separator through its real widgets and compares what they show
 * with the product behind them. The fixture builds a demo product, hands the page a calculator
 * that answers itself, and lets pending events run after each change, because parts of the page
 * may follow a model change only then. Input goes both ways: a widget is operated and the model
 * read, or the model is set and the widget read. The console tests also watch which console group
 * the choice is bound to, since a change of kind replaces that group.
 */
#include "kp7/frame/TfrmKP7HYSView.h"

#include "KP7ModelViewFixtures.h"

#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "kp7/dlg/TdlgCalcDurchsatz.h"
#include "kp7/frame/TfrmK40Grundkoerper.h"
#include "kp7/frame/TfrmKP7HYSData.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kp7;
using tdb40::THYSTyp;
using tdb40::Tk40GraphicPart;
using tdb40::TVerwendung;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmkp7hysviewtest {

namespace {

/// The calculator with its modal step answered by the test.
class TestCalcDialog : public TdlgCalcDurchsatz {
public:
    // Runs while the dialog is visible and has to end it by clicking a button, as ExecModal reads
    // the result straight afterwards. Unless a test replaces it, the dialog is accepted with the
    // values it opened with.
    std::function<void(TestCalcDialog&)> Answer = [](TestCalcDialog& d) { d.bOK->click(); };

protected:
    // Stands in for the blocking event loop: show, let the test answer, take the result, hide. A
    // click on the calling button therefore returns with the answer already given.
    int ExecModal() override
    {
        // The dialog object is reused between calls, so the result of an earlier answer has to be
        // cleared first.
        setResult(nlib::mrNone);
        show();
        QApplication::processEvents();
        Answer(*this);
        const int result = ModalResult();
        hide();
        return result;
    }
};

class HYSView : public test::KP7ModelViewTest {
protected:
    // The test's calculator is in place before any data arrives. The page is shown before SetData
    // because isVisible() on a child is true only while its window is visible too, and several
    // tests ask for it.
    HYSView()
    {
        hys = AddHYS();
        view = std::make_unique<TfrmKP7HYSView>();
        view->frmKP7HYSData1->SetCalcDurchsatzDialog(&dialog);
        view->resize(1200, 760);
        view->show();
        view->SetData(hys);
        QApplication::processEvents();
    }
    // The frame was handed the address of the dialog member, and the page shows a product of the
    // base fixture, so the page has to go before both.
    ~HYSView() override { view.reset(); }
    TfrmKP7HYSData* Data() const { return view->frmKP7HYSData1; }

    test::TestDrawingFactory drawings;
    TestCalcDialog dialog;
    Tkp7HYS* hys = nullptr;
    std::unique_ptr<TfrmKP7HYSView> view;
};

TEST_F(HYSView, TheSeparatorTabShowsTheVesselWithoutItsNozzlePipes)
{
    ASSERT_NE(hys, nullptr);
    EXPECT_EQ(view->tcPainter->count(), 1);
    EXPECT_EQ(view->tcPainter->tabText(0), u"Weiche"_s);
    EXPECT_EQ(view->pcMain->tabText(0), u"Standard"_s);
    ASSERT_NE(drawings.Last, nullptr);
    EXPECT_EQ(drawings.Last->Product, hys);
    EXPECT_EQ(drawings.Last->Context, u"HYS"_s);
    EXPECT_TRUE(drawings.Last->Merged);
    // Of the four sides, the one at index 1 is expected off; the index in the failure message
    // tells which one differs.
    const bool sides[4] = {true, false, true, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(drawings.Last->Sides[i], sides[i]) << i;
    // Whatever was switched before: the separator on, both pipes off, on every refresh.
    for (int round = 0; round < 2; ++round) {
        // Each part is set to the opposite of what is expected, so the checks below can pass only
        // if UpdateMain sets all three itself. The second round shows that this is not limited to
        // the first refresh.
        hys->SetPreviewPart(Tk40GraphicPart::HYS, false);
        hys->SetPreviewPart(Tk40GraphicPart::DuesenrohrOben, true);
        hys->SetPreviewPart(Tk40GraphicPart::DuesenrohrUnten, true);
        // Read before the refresh and compared with "greater than", so more than one redraw per
        // refresh is accepted, but none is not.
        const int updates = drawings.Last->Updates;
        view->UpdateMain();
        QApplication::processEvents();
        EXPECT_TRUE(hys->GetPreviewPart(Tk40GraphicPart::HYS));
        EXPECT_FALSE(hys->GetPreviewPart(Tk40GraphicPart::DuesenrohrOben));
        EXPECT_FALSE(hys->GetPreviewPart(Tk40GraphicPart::DuesenrohrUnten));
        EXPECT_GT(drawings.Last->Updates, updates);
    }
    // A manifold is no separator.
    Tkp7Verteiler* verteiler = AddVerteiler();
    // SetData takes any product. For one of another type both K40HYS() accessors give null, the
    // choices lose their values and the console group box disappears.
    view->SetData(verteiler);
    QApplication::processEvents();
    EXPECT_EQ(view->K40HYS(), nullptr);
    EXPECT_EQ(Data()->K40HYS(), nullptr);
    EXPECT_FALSE(drawings.Last->Merged);
    EXPECT_EQ(Data()->MVCHYSTyp()->EnumSuperValue(), nullptr);
    EXPECT_EQ(Data()->MVCKonsole()->EnumSuperValue(), nullptr);
    EXPECT_FALSE(Data()->lgKonsolen->isVisible());
}

TEST_F(HYSView, TheDataFrameBindsTheSeparatorAndShowsItsTestPressure)
{
    TfrmKP7HYSData* data = Data();
    // Bindings are compared by address: the frame has to work on the product's own value objects,
    // and equal contents in a copy would not do.
    EXPECT_EQ(data->MVCBetriebsdruck()->SuperValue(), hys->GetSVBetriebsdruck());
    EXPECT_EQ(data->MVCHYSTyp()->EnumSuperValue(), hys->GetSVHYSTypEnum());
    EXPECT_EQ(data->MVCHYSDefList()->EnumSuperValue(), hys->GetSVHYSDefEnum());
    EXPECT_EQ(data->MVCNenndruck()->EnumSuperValue(), hys->GetSVNenndruckEnum());
    EXPECT_EQ(data->tlHYSDef->topLevelItemCount(), hys->GetSVHYSDefEnum()->GetCount());
    EXPECT_EQ(data->tlHYSDef->headerItem()->text(1), u"Durchsatz\nin m³/h"_s);

    data->eBetriebsdruck->setFocus();
    data->eBetriebsdruck->selectAll();
    // The old text is selected, so the 6 replaces it. Return ends the typing, after which the
    // model is expected to hold 6, although no unit was typed.
    QTest::keyClicks(data->eBetriebsdruck, u"6"_s);
    QTest::keyClick(data->eBetriebsdruck, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(hys->GetSVBetriebsdruck()->TypedValue(), 6);
    // PruefdruckText separates its lines with CR LF while the label holds plain LF, so the
    // expected text is converted before comparing.
    EXPECT_EQ(data->lPruefdruck->text(),
              TfrmK40Grundkoerper::PruefdruckText(hys->GetSVPruefdruck()->TypedValue()).replace(u"\r\n"_s, u"\n"_s));

    // A change made elsewhere reaches the frame through its module, and leaves no bracket open.
    data->tlHYSDef->setFocus();
    // The focus has moved to the list first, so the pressure field is no longer being edited and
    // can take the new value, shown with its unit: 10.0 becomes "10 bar".
    hys->GetSVBetriebsdruck()->SetTypedValue(10.0);
    QApplication::processEvents();
    EXPECT_FALSE(data->IsUpdating());
    EXPECT_EQ(data->lPruefdruck->text(),
              TfrmK40Grundkoerper::PruefdruckText(hys->GetSVPruefdruck()->TypedValue()).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_EQ(data->eBetriebsdruck->text(), u"10 bar"_s);

    struct Case {
        double Durchsatz;
        QString Shown;
    };
    // The number of decimals shrinks as the value grows: 4.5 shows two, 7.24 is rounded to one and
    // gives 7,2, and 12 shows none. The cases do not fix where one format changes to the next.
    const Case cases[] = {{4.5, u"4,50 m³/h"_s}, {7.24, u"7,2 m³/h"_s}, {12, u"12 m³/h"_s}};
    data->tlHYSDef->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Durchsatz);
        hys->GetSVSollDurchsatz()->SetTypedValue(c.Durchsatz);
        QApplication::processEvents();
        EXPECT_EQ(data->eDurchsatz->text(), c.Shown);
    }
    // The connection pressure shows while the separator offers one.
    EXPECT_EQ(data->lgAnschluss->isVisible(), hys->GetSVNenndruckEnum()->Visible());
}

// A kind change frees the console group the choice was bound to and brings another one or
// none; the choice lets go first and follows, whether the kind is picked here or elsewhere.
TEST_F(HYSView, TheConsoleChoiceFollowsTheConsoleGroupOverKindChanges)
{
    TfrmKP7HYSData* data = Data();
    // Sets the kind by a click on the page or directly in the model, then checks that the model
    // took it. The click relies on the buttons standing in the order of the enumeration's items. A
    // failed ASSERT leaves only this lambda, not the test.
    const auto waehle = [&](THYSTyp ATyp, bool AHier) {
        if (AHier) {
            const int32_t i = hys->GetSVHYSTypEnum()->IndexOf(ATyp);
            const QList<QAbstractButton*> buttons = data->MVCHYSTyp()->Buttons();
            ASSERT_TRUE(i >= 0 && i < buttons.size()) << int(ATyp);
            buttons[i]->click();
        } else {
            hys->GetSVHYSTyp()->SetTypedValue(ATyp);
        }
        QApplication::processEvents();
        ASSERT_EQ(hys->GetSVHYSTyp()->TypedValue(), ATyp);
    };
    // Hier picks the way the kind is set, true for a click on the page; Konsole tells whether a
    // console group is expected afterwards.
    struct Fall {
        THYSTyp Typ;
        bool Hier;
        bool Konsole;
    };
    // Each kind differs from the one before: every small one brings a new group.
    const Fall faelle[] = {
        {THYSTyp::hysKlein, true, true},         {THYSTyp::hysVierkant, true, false},
        {THYSTyp::hysKlein, false, true},        {THYSTyp::hysRund, false, false},
        {THYSTyp::hysKlein, true, true},         {THYSTyp::hysVierkantROe, false, false},
        {THYSTyp::hysRundROe, true, false},      {THYSTyp::hysKlein, false, true},
        {THYSTyp::hysVierkant, false, false},
    };
    // Counts the rounds that had a console group; it varies the chosen console and limits the
    // screenshot to the first such round.
    int gewaehlt = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << int(f.Typ) << (f.Hier ? " here" : " elsewhere"));
        waehle(f.Typ, f.Hier);
        EXPECT_FALSE(data->IsUpdating());
        // The cast gives null both for no group at all and for a group of another type; either way
        // the page must offer no console.
        auto* grp = dynamic_cast<k40::Tk40HYSkleinKonsoleGrp*>(hys->GetKonsoleGrp());
        EXPECT_EQ(grp != nullptr, f.Konsole);
        EXPECT_EQ(data->lgKonsolen->isVisible(), f.Konsole);
        // Without a group both bindings must be null and the box empty; a binding left over would
        // point into a group that has been freed.
        if (!grp) {
            EXPECT_EQ(data->MVCKonsole()->SuperValue(), nullptr);
            EXPECT_EQ(data->MVCKonsole()->EnumSuperValue(), nullptr);
            EXPECT_EQ(data->cbKonsole->count(), 0);
            continue;
        }
        EXPECT_EQ(data->MVCKonsole()->EnumSuperValue(), grp->SVKonsoleDefEnum());
        EXPECT_EQ(data->MVCKonsole()->SuperValue(), grp->SVKonsoleDef());
        const int n = grp->SVKonsoleDefEnum()->GetCount();
        ASSERT_GE(n, 3) << "the demo's small separator hangs on its wall fixings";
        ASSERT_EQ(data->cbKonsole->count(), n);
        EXPECT_EQ(data->cbKonsole->itemText(0), u"Keine Konsole"_s);
        for (int i = 1; i < n; ++i)
            EXPECT_EQ(data->cbKonsole->itemText(i), grp->SVKonsoleDefEnum()->TypedItems(i)->GetName());
        // A new group has no console yet.
        EXPECT_EQ(grp->SVKonsoleDef()->TypedObject(), nullptr);
        EXPECT_EQ(data->cbKonsole->currentIndex(), 0);
        // Picking a fixing in the box sets the group's definition.
        const int k = 1 + gewaehlt++ % (n - 1);
        // Index 0 means no console, so k runs from 1 to n - 1. With n = 3 the four small kinds in
        // the table get 1, 2, 1, 2.
        data->cbKonsole->setCurrentIndex(k);
        QApplication::processEvents();
        tdb40::TKonsoleDef* def = grp->SVKonsoleDefEnum()->TypedItems(k)->GetTypedObject();
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(grp->SVKonsoleDef()->TypedObject(), def);
        EXPECT_EQ(data->cbKonsole->currentIndex(), k);
        EXPECT_EQ(hys->GetKonsoleGrp(), grp) << "a console choice keeps the group";
        // And back to none.
        data->cbKonsole->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_EQ(grp->SVKonsoleDef()->TypedObject(), nullptr);
        // Chosen once more so that the next change of kind meets a group with a console set, which
        // is the harder case for letting go.
        data->cbKonsole->setCurrentIndex(k);
        QApplication::processEvents();
        if (gewaehlt == 1)
            test::Shoot(*view, u"HYSViewKonsole"_s);
    }
}

// An update that prepares the separator as changed without writing its console group keeps the
// group: the choice stays on it, with the console chosen, and the view's connection to it stays.
TEST_F(HYSView, TheConsoleChoiceStaysOnTheGroupAnUpdatePreparesAsChanged)
{
    TfrmKP7HYSData* data = Data();
    hys->GetSVHYSTyp()->SetTypedValue(THYSTyp::hysKlein);
    QApplication::processEvents();
    // The update below is opened on the module above the separator, so the separator has to sit in
    // one.
    auto* modul = hys->FindParent<k40::Tk40Modul>();
    ASSERT_NE(modul, nullptr);
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        auto* alt = dynamic_cast<k40::Tk40HYSkleinKonsoleGrp*>(hys->GetKonsoleGrp());
        ASSERT_NE(alt, nullptr);
        ASSERT_GE(data->cbKonsole->count(), 3);
        // Gives 2, 1, 2 over the three rounds, so each round really changes the console; this is
        // why the box needs at least three entries.
        const int k = 2 - runde % 2;
        data->cbKonsole->setCurrentIndex(k);
        QApplication::processEvents();
        tdb40::TKonsoleDef* def = alt->SVKonsoleDef()->TypedObject();
        ASSERT_NE(def, nullptr);
        // Comparing addresses alone could not tell a kept group from a new one created in the same
        // place. A slot connected to the old group settles it: its count must still be 1 after the
        // update.
        nlib::TNLChangeSlotObject verbunden(alt);
        // The separator is marked as changed between BeginUpdate and EndUpdate without any value
        // being written, and EndUpdate has to report success before the bindings are worth
        // checking.
        nlib::SuperValueHandler().BeginUpdate(modul);
        nlib::SuperValueHandler().PrepareNode(hys, true);
        ASSERT_TRUE(nlib::SuperValueHandler().EndUpdate());
        QApplication::processEvents();
        ASSERT_EQ(verbunden.SlotCount(), 1) << "the update kept the group";
        auto* neu = dynamic_cast<k40::Tk40HYSkleinKonsoleGrp*>(hys->GetKonsoleGrp());
        ASSERT_EQ(neu, alt);
        EXPECT_EQ(data->MVCKonsole()->SuperValue(), neu->SVKonsoleDef());
        EXPECT_EQ(data->MVCKonsole()->EnumSuperValue(), neu->SVKonsoleDefEnum());
        EXPECT_EQ(neu->SVKonsoleDef()->TypedObject(), def);
        EXPECT_EQ(data->cbKonsole->currentIndex(), k);
        EXPECT_TRUE(data->lgKonsolen->isVisible());
    }
}

TEST_F(HYSView, TheCalculatorAlwaysStartsWithHeating)
{
    // Enters only the power and leaves the use as the dialog set it, so the use checked below is
    // the one it started with.
    dialog.Answer = [](TestCalcDialog& d) {
        d.eLeistung->setValue(100);
        d.bOK->click();
    };
    Data()->bCalcDurchsatz->click();
    QApplication::processEvents();
    EXPECT_EQ(dialog.Verwendung(), TVerwendung::veHeizung);
    // The expected value comes from the calculator's own function with 100 and 20, so this checks
    // that the result reaches the separator and that heating goes with 20, not the formula.
    EXPECT_DOUBLE_EQ(hys->GetSVSollDurchsatz()->TypedValue(), TdlgCalcDurchsatz::DurchsatzAusLeistung(100, 20));
}

TEST_F(HYSView, Screenshot)
{
    // Drawn explicitly before the picture is taken, so the shot does not depend on a pending
    // redraw.
    drawings.Last->UpdateGraphic();
    test::Shoot(*view, u"HYSView"_s);
}

} // namespace

} // namespace tfrmkp7hysviewtest
