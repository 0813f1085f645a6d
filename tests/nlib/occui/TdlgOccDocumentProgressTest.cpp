// The display progress dialog on the offscreen platform over the system's kernel (no viewer
// needed to build and display a scene): the dialog skipped when nothing is to be made, the bar
// over a first and a repeated run, the abort, and nothing of a run left behind however it ends.

#include "nlib/occ/OccSceneSample.h"
#include "nlib/occ/OccTestSupport.h"
#include "TestSupport.h"

#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occui/TdlgOccDocumentProgress.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
namespace {

class TdlgOccProgress : public OccBindingTest {
protected:
    void SetUp() override
    {
        OccBindingTest::SetUp();
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s);
        ASSERT_TRUE(OccAvailable());
        m_doc = std::make_unique<TOCC_Document>();
        ASSERT_NE(dlgOccDocumentProgress(), nullptr);
    }
    void TearDown() override
    {
        QObject::disconnect(Dialog().cxProgressBar1, nullptr, nullptr, nullptr);
        m_own.reset();
        m_doc.reset();
        OccBindingTest::TearDown();
    }
    // The program's one dialog carries the counts of its last run over; the tests of the bar
    // take a dialog of their own, whose first run is a first one.
    TdlgOccDocumentProgress& Dialog() { return m_own ? *m_own : *dlgOccDocumentProgress(); }
    void OwnDialog() { m_own = std::make_unique<TdlgOccDocumentProgress>(); }
    // Parts below the root: one node more takes part in each phase.
    void AddParts(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* c = m_doc->Root()->AddNew<TTestCylinderPart>(u"Z"_s + QString::number(i));
            c->SetPosX(30 * i);
        }
    }
    // Every position the bar takes, with the document's step at that moment.
    void RecordBar()
    {
        QObject::connect(Dialog().cxProgressBar1, &QProgressBar::valueChanged, Dialog().cxProgressBar1,
                         [this](int value) { m_bar.emplace_back(m_doc->ProgressState(), value); });
    }
    std::unique_ptr<TdlgOccDocumentProgress> m_own;
    std::unique_ptr<TOCC_Document> m_doc;
    std::vector<std::pair<TOCC_ProgressState, int>> m_bar;
};

TEST_F(TdlgOccProgress, FormHasItsCaptionButtonAndRange)
{
    TdlgOccDocumentProgress& d = Dialog();
    EXPECT_EQ(d.windowTitle(), u"Info"_s);
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(d.cxProgressBar1->maximum(), 1000);
    EXPECT_EQ(d.bAbort->text(), u"Abbrechen"_s);
    EXPECT_EQ(d.bAbort->width(), 75);
    EXPECT_TRUE(d.pDebugInfo->text().startsWith(u"   Make 123,45 sec"_s));
}

TEST_F(TdlgOccProgress, NothingToMakeDisplaysWithoutTheDialog)
{
    AddParts(2);
    m_doc->Display();
    ASSERT_FALSE(m_doc->NeedProgress());
    bool shown = false;
    QObject::connect(Dialog().cxProgressBar1, &QProgressBar::valueChanged, Dialog().cxProgressBar1,
                     [&](int) { shown = true; });
    const int displays = OccExportCalls(TOccExport::OCC_Proxy_Display);
    Dialog().Execute(m_doc.get(), 500, 400);
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_Display) - displays, 2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_FALSE(Dialog().pDebugInfo->isVisible());
    EXPECT_FALSE(m_doc->OnProgress().Assigned());
}

TEST_F(TdlgOccProgress, FirstRunFillsTheBarDuringMakeThenDropsBack)
{
    OwnDialog();
    AddParts(39);
    ASSERT_EQ(m_doc->Root()->GetCalculateCount(TOCC_CalculateState::Make), 40);
    RecordBar();
    Dialog().Execute(m_doc.get(), 500, 400);
    EXPECT_EQ(Dialog().size(), QSize(400, 40));
    EXPECT_EQ(Dialog().pos(), QPoint(300, 380));
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_FALSE(Dialog().IsRunning());
    // The make phase alone fills the bar; once make has ended the arrange count is added and
    // the bar drops to 40 / 80, then climbs again.
    auto atMake = std::find_if(m_bar.begin(), m_bar.end(), [](auto& p) { return p.first == TOCC_ProgressState::Make; });
    ASSERT_NE(atMake, m_bar.end());
    ASSERT_NE(atMake, m_bar.begin());
    EXPECT_EQ((atMake - 1)->first, TOCC_ProgressState::Start);
    EXPECT_EQ((atMake - 1)->second, 1000);
    EXPECT_EQ(atMake->second, 500);
    ASSERT_NE(atMake + 1, m_bar.end());
    EXPECT_EQ((atMake + 1)->second, 512); // 41 / 80 x 1000 = 512.5, the half to the even
    EXPECT_EQ(m_bar.back().second, 1000);
    EXPECT_EQ(Dialog().MakeCount(), 40);
    EXPECT_EQ(Dialog().ArrangeCount(), 40);
    EXPECT_EQ(Dialog().ProcessCount(), 40);
    EXPECT_EQ(Dialog().DisplayCount(), 40);
    EXPECT_EQ(Dialog().DisplayMaxCount(), 40);
    EXPECT_EQ(Dialog().ProgressCounter(), 160);
    EXPECT_TRUE(m_doc->Root()->ErrorList().Count() == 0);
    EXPECT_FALSE(m_doc->OnProgress().Assigned());
}

TEST_F(TdlgOccProgress, RepeatedRunEstimatesFromThePreviousRun)
{
    OwnDialog();
    AddParts(4);
    Dialog().Execute(m_doc.get(), 0, 0);
    const int later = Dialog().ArrangeMaxCount() + Dialog().ProcessMaxCount() + Dialog().DisplayMaxCount();
    EXPECT_GT(later, 0);
    m_doc->Root()->AddNew<TTestCylinderPart>(u"neu"_s);
    ASSERT_TRUE(m_doc->NeedProgress());
    const int make = m_doc->Root()->GetCalculateCount(TOCC_CalculateState::Make);
    EXPECT_LT(make, 6); // only what the new part needs
    RecordBar();
    Dialog().Execute(m_doc.get(), 0, 0);
    ASSERT_FALSE(m_bar.empty());
    // The later phases keep the previous run's counts until their phase before has ended:
    // after the start at 0 the first node of make counts 1 of the nodes to make + those.
    ASSERT_GE(m_bar.size(), 2u);
    EXPECT_EQ(m_bar[0].second, 0);
    EXPECT_EQ(m_bar[1].second, int(std::lround(1000.0 / (make + later))));
    EXPECT_EQ(m_bar.back().second, 1000);
}

// The mend: an abort ends the run with the abort error, and the next run is not aborted by a
// flag left set, nor does the document keep calling into the dialog.
TEST_F(TdlgOccProgress, AbortRaisesAndLeavesNothingBehind)
{
    AddParts(10);
    bool clicked = false;
    QObject::connect(Dialog().cxProgressBar1, &QProgressBar::valueChanged, Dialog().cxProgressBar1, [&](int) {
        if (!clicked) {
            clicked = true;
            Dialog().bAbort->click();
        }
    });
    EXPECT_EQ(MessageOf([&] { Dialog().Execute(m_doc.get(), 0, 0); }), u"Benutzer Abbruch"_s);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(Dialog().Aborting());
    EXPECT_FALSE(Dialog().IsRunning());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_FALSE(m_doc->OnProgress().Assigned());
    EXPECT_FALSE(m_doc->Root()->OnProgress().Assigned());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QObject::disconnect(Dialog().cxProgressBar1, nullptr, nullptr, nullptr);
    Dialog().Execute(m_doc.get(), 0, 0);
    EXPECT_FALSE(m_doc->NeedProgress()); // the whole scene made this time
    EXPECT_EQ(Dialog().DisplayCount(), 11);
    EXPECT_FALSE(m_doc->OnProgress().Assigned());
}

TEST_F(TdlgOccProgress, OnlyTheDocumentAndItsRootCount)
{
    AddParts(1);
    bool abort = false;
    TOCC_Document other;
    int strangerCalls = 0;
    QObject::connect(Dialog().cxProgressBar1, &QProgressBar::valueChanged, Dialog().cxProgressBar1, [&](int) {
        // Inside the run: a stranger's call changes nothing.
        const int before = Dialog().ProgressCounter();
        Dialog().DocumentProgress(&other, abort);
        Dialog().DocumentProgress(other.Root(), abort);
        strangerCalls += Dialog().ProgressCounter() == before ? 1 : 0;
    });
    Dialog().Execute(m_doc.get(), 0, 0);
    EXPECT_GT(strangerCalls, 0);
    EXPECT_EQ(Dialog().ProgressCounter(), 8);
    EXPECT_FALSE(abort);
}

} // namespace
} // namespace kp7test
