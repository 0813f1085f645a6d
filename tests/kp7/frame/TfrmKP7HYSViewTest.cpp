#include "kp7/frame/TfrmKP7HYSView.h"

#include "KP7ModelViewFixtures.h"

#include "k40/hys/Tk40HYS.h"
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
#include "tdb40/types/TDB40EnumSuperValues.h"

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
using tdb40::Tk40GraphicPart;
using tdb40::TVerwendung;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmkp7hysviewtest {

namespace {

/// The calculator with its modal step answered by the test.
class TestCalcDialog : public TdlgCalcDurchsatz {
public:
    std::function<void(TestCalcDialog&)> Answer = [](TestCalcDialog& d) { d.bOK->click(); };

protected:
    int ExecModal() override
    {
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
    const bool sides[4] = {true, false, true, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(drawings.Last->Sides[i], sides[i]) << i;
    // Whatever was switched before: the separator on, both pipes off, on every refresh.
    for (int round = 0; round < 2; ++round) {
        hys->SetPreviewPart(Tk40GraphicPart::HYS, false);
        hys->SetPreviewPart(Tk40GraphicPart::DuesenrohrOben, true);
        hys->SetPreviewPart(Tk40GraphicPart::DuesenrohrUnten, true);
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
    view->SetData(verteiler);
    QApplication::processEvents();
    EXPECT_EQ(view->K40HYS(), nullptr);
    EXPECT_EQ(Data()->K40HYS(), nullptr);
    EXPECT_FALSE(drawings.Last->Merged);
    EXPECT_EQ(Data()->MVCHYSTyp()->EnumSuperValue(), nullptr);
}

TEST_F(HYSView, TheDataFrameBindsTheSeparatorAndShowsItsTestPressure)
{
    TfrmKP7HYSData* data = Data();
    EXPECT_EQ(data->MVCBetriebsdruck()->SuperValue(), hys->GetSVBetriebsdruck());
    EXPECT_EQ(data->MVCHYSTyp()->EnumSuperValue(), hys->GetSVHYSTypEnum());
    EXPECT_EQ(data->MVCHYSDefList()->EnumSuperValue(), hys->GetSVHYSDefEnum());
    EXPECT_EQ(data->MVCNenndruck()->EnumSuperValue(), hys->GetSVNenndruckEnum());
    EXPECT_EQ(data->tlHYSDef->topLevelItemCount(), hys->GetSVHYSDefEnum()->GetCount());
    EXPECT_EQ(data->tlHYSDef->headerItem()->text(1), u"Durchsatz\nin m³/h"_s);

    data->eBetriebsdruck->setFocus();
    data->eBetriebsdruck->selectAll();
    QTest::keyClicks(data->eBetriebsdruck, u"6"_s);
    QTest::keyClick(data->eBetriebsdruck, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(hys->GetSVBetriebsdruck()->TypedValue(), 6);
    EXPECT_EQ(data->lPruefdruck->text(),
              TfrmK40Grundkoerper::PruefdruckText(hys->GetSVPruefdruck()->TypedValue()).replace(u"\r\n"_s, u"\n"_s));

    // A change made elsewhere reaches the frame through its module, and leaves no bracket open.
    data->tlHYSDef->setFocus();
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
    const Case cases[] = {{4.5, u"4,50 m³/h"_s}, {7.24, u"7,2 m³/h"_s}, {12, u"12 m³/h"_s}};
    data->tlHYSDef->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Durchsatz);
        hys->GetSVSollDurchsatz()->SetTypedValue(c.Durchsatz);
        QApplication::processEvents();
        EXPECT_EQ(data->eDurchsatz->text(), c.Shown);
    }
    // The connection pressure shows while the separator offers one; the console group only for a
    // small separator's console group, which the model does not give this one.
    EXPECT_EQ(data->lgAnschluss->isVisible(), hys->GetSVNenndruckEnum()->Visible());
    EXPECT_FALSE(data->lgKonsolen->isVisible());
    EXPECT_EQ(data->MVCKonsole()->EnumSuperValue(), nullptr);
}

TEST_F(HYSView, TheCalculatorAlwaysStartsWithHeating)
{
    dialog.Answer = [](TestCalcDialog& d) {
        d.eLeistung->setValue(100);
        d.bOK->click();
    };
    Data()->bCalcDurchsatz->click();
    QApplication::processEvents();
    EXPECT_EQ(dialog.Verwendung(), TVerwendung::veHeizung);
    EXPECT_DOUBLE_EQ(hys->GetSVSollDurchsatz()->TypedValue(), TdlgCalcDurchsatz::DurchsatzAusLeistung(100, 20));
}

TEST_F(HYSView, Screenshot)
{
    drawings.Last->UpdateGraphic();
    test::Shoot(*view, u"HYSView"_s);
}

} // namespace

} // namespace tfrmkp7hysviewtest
