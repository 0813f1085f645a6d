// The trim dialog's bounds and modes, the trimming of a section through the grid's button, the
// nozzle tabs and the settings tab, and the fixed-spacing and LUNOX rules of the manifold grid,
// on the demo database.

#include "kp7/frame/stutzen/TdlgLaengeTrimmen.h"
#include "kp7/frame/stutzen/TfrmKP7StutzenEinstellungen.h"
#include "kp7/frame/stutzen/TfrmKP7StutzenTabView.h"
#include "kp7/frame/stutzen/TfrmKP7VerStutzenList.h"

#include "kp7/frame/stutzen/TStutzenTreeModel.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "kp7/data/KP7Fixtures.h"
#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "ModelChange.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "tdb40/TDB40File.h"
#include "tdb40/types/K40Types.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/TDB40Types.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdlglaengetrimmentest {
namespace {

using tdb40::Tk40StutzenListMode;
using tdb40::Tk40TrimMode;
using LM = Tk40StutzenListMode;

/// The dialog with its modal run replaced by a script acting on the shown controls.
class ScriptedDialog : public kp7::TdlgLaengeTrimmen {
public:
    // Plays the user and returns the modal result; without a script the dialog counts as
    // cancelled.
    std::function<int(ScriptedDialog&)> Script;

protected:
    int ExecModal() override
    {
        // Brings the controls up to date first, so the script finds the current length already
        // shown.
        Upd(&kp7::TdlgLaengeTrimmen::updMain);
        return Script ? Script(*this) : int(mrCancel);
    }
};

// Rendering is checked on each call; the file is written just when KP7_SCREENSHOT_DIR names a
// folder.
void Shoot(QWidget& AWidget, const QString& AName)
{
    const QPixmap shot = AWidget.grab();
    ASSERT_FALSE(shot.isNull());
    if (const QByteArray dir = qgetenv("KP7_SCREENSHOT_DIR"); !dir.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(AName));
}

TEST(TdlgLaengeTrimmen, TheNewLengthLiesBetweenHalfAndTwiceTheCurrentOne)
{
    ScriptedDialog dialog;
    struct Case {
        QString Text;
        bool Ok;
    };
    // Half of 12345 is 6172.5, so the smallest whole length allowed is 6173 and 6172 is refused.
    // Twice the length is 24690, still allowed, while 24691 is not. An empty field is refused too.
    const Case cases[] = {{u"6172"_s, false}, {u"6173"_s, true}, {u"12345"_s, true},
                          {u"24690"_s, true}, {u"24691"_s, false}, {QString(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        // Starts with the opposite of what is expected, so the check after Execute fails if the
        // script never ran.
        bool canClose = !c.Ok;
        dialog.Script = [&](ScriptedDialog& d) {
            EXPECT_EQ(d.lCurrentLaenge->text(), u"12345 mm"_s);
            EXPECT_FALSE(d.CanCloseOK()); // no mode chosen yet
            d.rbLinear->click();
            d.eNewLaenge->lineEdit()->setText(c.Text);
            // Called by hand so that the OK button is judged by the text just set.
            d.updButtons();
            canClose = d.CanCloseOK();
            EXPECT_EQ(d.bOK->isEnabled(), canClose);
            // A refused length ends in a cancel, as OK is disabled for it.
            return int(c.Ok ? mrOk : mrCancel);
        };
        // Passed in and out: OK replaces it with the new length, cancel leaves 12345.
        double laenge = 12345;
        const Tk40TrimMode mode = dialog.Execute(laenge, 9000);
        EXPECT_EQ(canClose, c.Ok);
        EXPECT_EQ(mode, c.Ok ? Tk40TrimMode::Linear : Tk40TrimMode::None);
        EXPECT_DOUBLE_EQ(laenge, c.Ok ? c.Text.toDouble() : 12345);
        // The bounds can still be read after the dialog has closed, whichever way it ended.
        EXPECT_DOUBLE_EQ(dialog.MinLaenge(), 6173);
        EXPECT_DOUBLE_EQ(dialog.MaxLaenge(), 24690);
    }
}

TEST(TdlgLaengeTrimmen, TheModesFillAndLockTheLengthAsTheyShould)
{
    ScriptedDialog dialog;
    struct Case {
        // A pointer to member, so the table can name a button and the script click it on the
        // dialog it is given.
        QRadioButton* kp7::TdlgLaengeTrimmen::*Button;
        QString Text;
        bool Editable;
        Tk40TrimMode Mode;
    };
    // Automatic fills in the standard length 9000 and locks the field, proportional fills in the
    // same length but lets it be changed, linear keeps the current 12345.
    const Case cases[] = {
        {&kp7::TdlgLaengeTrimmen::rbAuto, u"9000"_s, false, Tk40TrimMode::Auto},
        {&kp7::TdlgLaengeTrimmen::rbProportional, u"9000"_s, true, Tk40TrimMode::Proportional},
        {&kp7::TdlgLaengeTrimmen::rbLinear, u"12345"_s, true, Tk40TrimMode::Linear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        dialog.Script = [&](ScriptedDialog& d) {
            // Every run starts with no mode and the current length.
            EXPECT_FALSE(d.rbAuto->isChecked() || d.rbLinear->isChecked() || d.rbProportional->isChecked());
            // One dialog serves the three runs, so this also shows that the 9000 of an earlier run
            // is not left behind. The unit is cut off before comparing.
            EXPECT_EQ(d.eNewLaenge->lineEdit()->text().remove(u" mm"_s), u"12345"_s);
            (d.*c.Button)->click();
            d.updButtons();
            EXPECT_EQ(d.eNewLaenge->lineEdit()->text().remove(u" mm"_s), c.Text);
            EXPECT_EQ(d.eNewLaenge->isEnabled(), c.Editable);
            EXPECT_TRUE(d.bOK->isEnabled());
            if (c.Mode == Tk40TrimMode::Proportional) {
                d.resize(d.sizeHint());
                Shoot(d, u"laenge-trimmen.png"_s);
            }
            return int(mrOk);
        };
        // Set anew for each run, because Execute overwrites it with the accepted length.
        double laenge = 12345;
        EXPECT_EQ(dialog.Execute(laenge, 9000), c.Mode);
        EXPECT_DOUBLE_EQ(laenge, c.Text.toDouble());
    }
    EXPECT_EQ(dialog.windowTitle(), u"Länge trimmen"_s);
}

// Delivers the queued method calls of all objects first, then whatever events are waiting,
// including those the calls have posted.
void RunPosted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::processEvents();
}

// Claims the model's messages as dealt with, so that the handler does not go on to show them
// itself during a test.
struct TakeOver {
    void Show(TNLMessageList*, bool& ATakeOver) { ATakeOver = true; }
};

// A project with a single manifold module on the demo database, plus the grids and tab views a
// test opens on it.
class VerteilerGrid : public kp7::test::KP7DemoTDBFixture, public kp7test::ModelChanges {
protected:
    VerteilerGrid()
    {
        // The handler is shared and now points at a member of this fixture, so the destructor has
        // to clear the event before that member is gone.
        SuperValueHandler().OnShowMessages = TNLShowMessageEvent(&takeOver, &TakeOver::Show);
        file = std::make_unique<TNLOwner>();
        // The owner must know the database before the project is created under it and the module
        // is inserted.
        file->SetSubOwner(TDB());
        project = new kp7::Tkp7Project(file.get());
        modul = project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
    }
    ~VerteilerGrid() override
    {
        // The order matters. The static pointer still names a dialog that was local to the test,
        // so it is cleared first; the frames go while the model they show exists; the project goes
        // before its owner.
        kp7::TfrmK40VerStutzenList::dlgLaengeTrimmen = nullptr;
        frames.clear();
        delete project;
        file.reset();
        SuperValueHandler().OnShowMessages = {};
    }
    // Null if the module's product is not a manifold of this kind.
    kp7::Tkp7Verteiler* V() const { return dynamic_cast<kp7::Tkp7Verteiler*>(modul->Product()); }
    k40::Tk40VerAbschnitt* Abschnitt() const { return dynamic_cast<k40::Tk40VerAbschnitt*>(V()->GetAbschnittList()->GetAbschnitt(0)); }
    // Tells the inherited Change which node its updates are to cover.
    nlib::TNLCustomNode* ChangeRoot() override { return modul; }
    void AddNozzles(int ACount)
    {
        // The nozzles go in as one change, each at the front of the upper row, and take the row's
        // default kind.
        ASSERT_TRUE(Change([&] {
            for (int k = 0; k < ACount; ++k)
                Abschnitt()->GetSVPrimaryList()->Insert(0);
        }));
    }
    /// A LUNOX double-chamber manifold (fixed spacing) with a few nozzles in its upper row.
    void MakeLunox()
    {
        // The nozzles are put in first, so the switch of usage has to convert a row that is
        // already filled.
        AddNozzles(4);
        QStringList offered;
        auto* typen = V()->GetSVVerteilerTypEnum();
        for (int32_t i = 0; i < typen->GetCount(); ++i)
            offered << typen->GetItemName(i);
        // The LUNOX use offers only its manifold kind.
        ASSERT_TRUE(Change([&] { V()->GetSVVerwendung()->SetTypedValue(tdb40::TVerwendung::veLunox); }));
        // The kind is not set here: it has to follow from the usage alone.
        ASSERT_EQ(V()->GetSVVerteilerTyp()->TypedValue(), tdb40::TVerteilerTyp::vtDoppelkLunox);
    }
    template <class T>
    T& Make()
    {
        // The vector owns the frame. Adding more frames may move the pointers but not the widgets,
        // so references handed out earlier stay valid.
        frames.push_back(std::make_unique<T>());
        frames.back()->resize(900, 300);
        return static_cast<T&>(*frames.back());
    }
    kp7::TfrmKP7VerStutzenList& Grid(LM AMode)
    {
        auto& g = Make<kp7::TfrmKP7VerStutzenList>();
        // The mode is set before the data, so the grid knows which row to show when the manifold
        // arrives. The update and the posted calls then run, and the caller gets a filled grid.
        g.SetStutzenListMode(AMode);
        g.SetData(V());
        g.show();
        g.UpdateMain();
        RunPosted();
        return g;
    }

    TakeOver takeOver;
    std::unique_ptr<TNLOwner> file;
    // Deleted by the destructor; the module below belongs to it and goes with it.
    kp7::Tkp7Project* project;
    k40::Tk40Modul* modul;
    std::vector<std::unique_ptr<QWidget>> frames;
};

TEST_F(VerteilerGrid, TheTrimButtonRespacesTheCurrentSectionAndCancelLeavesIt)
{
    AddNozzles(3);
    auto& g = Grid(LM::Primary);
    ASSERT_EQ(g.bLaengeTrimmen->Visible(), TNLBarItemVisible::ivAlways);
    ScriptedDialog dialog;
    // The grids share this static pointer, so the button runs the scripted dialog instead of one
    // that would wait for a user.
    kp7::TfrmK40VerStutzenList::dlgLaengeTrimmen = &dialog;
    const double before = Abschnitt()->GetSVLaenge()->TypedValue();
    const double standard = Abschnitt()->GetSVStandardLaenge()->TypedValue();
    QString asked, offered;
    dialog.Script = [&](ScriptedDialog& d) {
        asked = d.lCurrentLaenge->text();
        // Automatic mode makes the dialog fill in the length it was offered, which is how the test
        // gets to read it.
        d.rbAuto->click();
        offered = d.eNewLaenge->lineEdit()->text().remove(u" mm"_s);
        return int(mrCancel);
    };
    g.bLaengeTrimmen->Click();
    // The dialog shows the section's length and offers its standard length.
    EXPECT_EQ(asked, QString::number(std::round(before)) + u" mm"_s);
    // The dialog shows whole millimetres, so the model's value is rounded before comparing.
    EXPECT_EQ(offered, QString::number(std::round(standard)));
    // The script chose a mode but cancelled, so neither the length nor the automatic distances may
    // have changed.
    EXPECT_DOUBLE_EQ(Abschnitt()->GetSVLaenge()->TypedValue(), before);
    for (int i = 0; i < Abschnitt()->GetPrimaryList()->GetCount(); ++i)
        EXPECT_TRUE(dynamic_cast<k40::Tk40CustomAbstStutzen*>(Abschnitt()->GetPrimaryList()->GetListItem(i))->SVSollAbstand()->AutoMode());

    // Confirmed at the standard length, the section trims at minimum spacing: its distances
    // stay automatic.
    dialog.Script = [&](ScriptedDialog& d) {
        d.rbAuto->click();
        return int(mrOk);
    };
    g.bLaengeTrimmen->Click();
    RunPosted();
    // The length the dialog was given as standard has to arrive in the section.
    EXPECT_DOUBLE_EQ(Abschnitt()->GetSVLaenge()->TypedValue(), standard);
    for (int i = 0; i < Abschnitt()->GetPrimaryList()->GetCount(); ++i)
        EXPECT_TRUE(dynamic_cast<k40::Tk40CustomAbstStutzen*>(Abschnitt()->GetPrimaryList()->GetListItem(i))->SVSollAbstand()->AutoMode());
}

// With fixed spacing the upper row is edited two nozzles at a time, and trimming is not offered.
TEST_F(VerteilerGrid, AFixedSpacingManifoldWorksInPairsAndHidesTheTrimButton)
{
    MakeLunox();
    // Everything below depends on the fixed spacing, so a manifold without it ends the test here.
    ASSERT_TRUE(V()->GetSVIsFixAbstand()->TypedValue());
    auto& g = Grid(LM::Primary);
    EXPECT_TRUE(g.GetPairMode());
    EXPECT_FALSE(g.CanLaengeTrimmen());
    EXPECT_EQ(g.bLaengeTrimmen->Visible(), TNLBarItemVisible::ivNever);
    auto& lower = Grid(LM::Secondary);
    // Pair mode belongs to the upper row's grid; the lower one on the same manifold works singly.
    EXPECT_FALSE(lower.GetPairMode());

    // Ins inserts two nozzles, Del takes a nozzle with its partner.
    auto count = [&] { return Abschnitt()->GetPrimaryList()->GetCount(); };
    const int32_t start = count();
    // Makes the first row current, so the insertion has a defined place.
    g.TreeList()->setCurrentIndex(g.Model()->index(0, 1));
    // InsertStutzen is called directly and not through the grid's key, so the test opens and
    // closes the update itself.
    TNLSuperValue::BeginUpdate(modul);
    int32_t index = 0;
    EXPECT_TRUE(g.InsertStutzen(index));
    // The index is passed in and out: from 0 it moves on to 1.
    EXPECT_EQ(index, 1);
    TNLSuperValue::EndUpdate();
    // The deletion below needs the inserted pair, so the test stops if the row did not grow by
    // two.
    ASSERT_EQ(count(), start + 2) << "the rows of this kind do not take the pair";
    TNLSuperValue::BeginUpdate(modul);
    index = 1;
    EXPECT_TRUE(g.DeleteStutzen(index));
    TNLSuperValue::EndUpdate();
    // One call took both nozzles: from start + 2 the row is back at start.
    EXPECT_EQ(count(), start);
}

TEST_F(VerteilerGrid, OnALunoxManifoldAChamberPickFlipsOnlyTheManifoldsMode)
{
    MakeLunox();
    TNLSVBoolean* mode = V()->GetSVKammerIndexDefaultMode();
    ASSERT_TRUE(mode->Enabled());
    auto& g = Grid(LM::Primary);
    // The nozzles' own chambers before the picks, to be compared at the end.
    std::vector<int32_t> kammern;
    for (int32_t i = 0; i < Abschnitt()->GetPrimaryList()->GetCount(); ++i)
        kammern.push_back(Abschnitt()->GetPrimaryList()->GetListItem(i)->SVKammerIndex()->TypedValue());
    // Both values are read before the loop starts: the first pick must give the opposite of the
    // present mode, the second the present mode again.
    for (bool expected : {!mode->TypedValue(), mode->TypedValue()}) {
        // The same chamber is picked both times and the mode still changes twice, so here the pick
        // works as a toggle.
        g.ChangeKammerIndex(1);
        RunPosted();
        EXPECT_EQ(V()->GetSVKammerIndexDefaultMode()->TypedValue(), expected);
    }
    // The picks must have left the chamber stored at each nozzle alone.
    for (int32_t i = 0; i < Abschnitt()->GetPrimaryList()->GetCount(); ++i)
        EXPECT_EQ(Abschnitt()->GetPrimaryList()->GetListItem(i)->SVKammerIndex()->TypedValue(), kammern[size_t(i)]);
}

TEST_F(VerteilerGrid, TheTabsShowFourGridsOfTheirKindAndTheSettings)
{
    auto& tabs = Make<kp7::TfrmKP7StutzenTabView>();
    tabs.show();
    tabs.SetData(V());
    tabs.UpdateMain();
    RunPosted();
    ASSERT_EQ(tabs.GetViewCount(), 5);
    const QStringList captions{u"Oben"_s, u"Unten"_s, u"Extra"_s, u"Auto"_s, u"Einst."_s};
    // Indexed by tab; the fifth tab holds the settings and has no list mode.
    const LM modes[] = {LM::Primary, LM::Secondary, LM::Extra, LM::Auto};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabs.GetViewCaption(i), captions[i]);
        // The frame is looked up only after the posted calls have run, when the activated tab has
        // its frame and data.
        tabs.SetActiveIndex(i);
        RunPosted();
        if (i < 4) {
            auto* grid = dynamic_cast<kp7::TfrmKP7VerStutzenList*>(tabs.ActiveFrame());
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->StutzenListMode(), modes[i]);
            EXPECT_EQ(grid->Product(), V());
        } else {
            auto* settings = dynamic_cast<kp7::TfrmKP7StutzenEinstellungen*>(tabs.ActiveFrame());
            ASSERT_NE(settings, nullptr);
            EXPECT_EQ(settings->gbRohrAusfuehrung->title(), u"Rohrausführung"_s);
            // Compares the objects themselves: the control has to work on the manifold's own
            // value, so that a click changes the model.
            EXPECT_EQ(settings->MVCRohrAusfuehrung()->SuperValue(), V()->GetSVRohrTyp());
            EXPECT_EQ(settings->MVCRohrAusfuehrung()->Buttons().size(), V()->GetSVRohrTypEnum()->GetCount());
        }
    }
    // Without a product the views get no data.
    tabs.SetData(nullptr);
    tabs.UpdateMain();
    RunPosted();
    // There may be no active frame left without a product; if there is one, it must not hold on to
    // the old manifold.
    if (tabs.ActiveFrame())
        EXPECT_EQ(tabs.ActiveFrame()->GetData(), nullptr);
}

} // namespace
} // namespace tdlglaengetrimmentest
