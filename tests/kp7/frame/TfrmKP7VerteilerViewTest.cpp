/*
 * Drives the manifold view against a real manifold built on the demo database: a test changes the
 * model, a tab selection, a bar item or the drawing, and checks that the other sides followed. The
 * fixture puts a small nozzle tab view into the slot from which the manifold's tab view takes its
 * class, builds the shown view, and restores the slot afterwards. Model changes reach the view
 * partly through posted events, so expectations usually come after processEvents. The drawing
 * factory keeps the last drawing made, through which tests see what the view handed to it and send
 * clicks back.
 */
#include "kp7/frame/TfrmKP7VerteilerView.h"

#include "KP7ModelViewFixtures.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "kp7/frame/TfrmKP7Grundkoerper.h"
#include "kp7/frame/TfrmKP7Isolierung.h"
#include "kp7/frame/TfrmKP7Konsolen.h"
#include "kp7/frame/TfrmKP7VerteilerTabView.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kp7;
using nlib::TypeOf;
using tdb40::Tk40GraphicPart;
using tdb40::TIsolierungTyp;
using tdb40::TVerwendung;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmkp7verteilerviewtest {

namespace {

/// The nozzle tabs as the nozzle tab view offers them, each an empty page that remembers the
/// selection it was given.
class TestStutzenPage : public nlib::TNLCustomFrame {
public:
    using nlib::TNLCustomFrame::TNLCustomFrame;
    // Stores the path and selects nothing, so a page never moves the selection any further.
    void SetSelection(const QString& selection) override { Selection = selection; }
    QString Selection;
};
class TestStutzenTabView : public nlib::TfrmTabViewController {
public:
    explicit TestStutzenTabView(QWidget* owner) : nlib::TfrmTabViewController(owner) {}
    void RegisterViews() override
    {
        // The order fixes the indexes the tests count on: "Oben" is 0, "Unten" 1, "Extra" 2 and
        // "Auto" 3.
        for (const QString& caption : {u"Oben"_s, u"Unten"_s, u"Extra"_s, u"Auto"_s})
            RegisterViewClass(caption, nlib::FrameClassOf<TestStutzenPage>(), 0);
    }
};

/// While it lives the catalogue offers every insulation definition it holds (the demo
/// database's are switched off); it switches them back when it goes.
class OfferInsulations {
public:
    // The definitions are switched in the database itself, so whatever reads the same database
    // sees them until the destructor has run.
    OfferInsulations() { Walk(test::KP7DemoTDBFixture::TDB()->Root()); }
    ~OfferInsulations()
    {
        // The list holds just the definitions this object switched on, so one that was enabled
        // before stays enabled.
        for (tdb40::TIsoDef* def : m_switched)
            def->SetEnabled(false);
    }
    // The number of definitions switched on by this object, not the number the catalogue holds.
    size_t Count() const { return m_switched.size(); }

private:
    void Walk(nlib::TNLCustomNode* ANode)
    {
        // A missing root or an empty child slot ends this branch of the walk.
        if (!ANode)
            return;
        // An enabled definition is passed over; recording it would make the destructor switch it
        // off.
        if (auto* def = dynamic_cast<tdb40::TIsoDef*>(ANode); def && !def->Enabled()) {
            def->SetEnabled(true);
            m_switched.push_back(def);
        }
        // The walk goes on below a definition as well, so nested ones are found at whatever depth
        // they lie.
        for (int32_t i = 0; i < ANode->GetCount(); ++i)
            Walk(ANode->GetItem(i));
    }
    // Pointers into the database's tree, not owned: the nodes have to outlive this object.
    std::vector<tdb40::TIsoDef*> m_switched;
};

/// The manifold view on a manifold with two sections, a nozzle in each row of the first.
class VerteilerView : public test::KP7ModelViewTest {
protected:
    VerteilerView()
    {
        // Has to come before the view is built, because the view creates its tab view while it is
        // set up and shown.
        TfrmKP7VerteilerTabView::StutzenTabViewClass() = nlib::FrameClassOf<TestStutzenTabView>();
        verteiler = AddVerteiler();
        view = std::make_unique<TfrmKP7VerteilerView>();
        view->resize(1200, 900);
        view->show();
        view->SetData(verteiler);
        // Lets the updates posted by showing the view and setting its data run, so a test body
        // starts from a settled view.
        QApplication::processEvents();
    }
    ~VerteilerView() override
    {
        // The view goes first, while the manifold it shows still exists. The class slot outlives
        // the test, so it gets the plain frame class back; otherwise the next user of the tab view
        // would receive this file's test class.
        view.reset();
        TfrmKP7VerteilerTabView::StutzenTabViewClass() = nlib::FrameClassOf<nlib::TNLCustomFrame>();
    }
    k40::Tk40VerAbschnitt* Abschnitt() const
    {
        // Null when there is no first section or it is of another kind; AddRows uses the result
        // unchecked and so relies on the manifold made by the fixture.
        return dynamic_cast<k40::Tk40VerAbschnitt*>(verteiler->GetFirstAbschnitt());
    }
    void AddRows()
    {
        // The bracket joins both inserts into one update of the manifold. The events are processed
        // only after EndUpdate, when the change has been released.
        nlib::TNLSuperValue::BeginUpdate(verteiler->GetUpdateRoot());
        // Inserting at 0 makes the new nozzle the first of its row, which is where the click test
        // looks for it.
        Abschnitt()->GetSVPrimaryList()->Insert(0, &TypeOf<k40::Tk40AbstStutzen>());
        Abschnitt()->GetSVSecondaryList()->Insert(0, &TypeOf<k40::Tk40AbstStutzen>());
        nlib::TNLSuperValue::EndUpdate();
        QApplication::processEvents();
    }
    nlib::TfrmTabViewController* Tabs() const { return view->GetTabView(); }
    // The caption instead of the index, so a failed expectation names the tab that was really
    // active.
    QString ActiveTab() const { return Tabs()->GetViewCaption(Tabs()->ActiveIndex()); }

    // Exists before the constructor body builds the view, and being declared before it is also
    // destroyed after it.
    test::TestDrawingFactory drawings;
    Tkp7Verteiler* verteiler = nullptr;
    std::unique_ptr<TfrmKP7VerteilerView> view;
};

// Follows the selection through the tabs: a path must activate the right frame, give that frame
// the manifold, and make the matching part of the model the current object.
TEST_F(VerteilerView, TheTabsHoldTheManifoldsFrames)
{
    nlib::TfrmTabViewController* tabs = Tabs();
    ASSERT_EQ(tabs->GetViewCount(), 4);
    // Position and tag differ: the tab at index 0 has tag 2, the one at index 3 has tag 5.
    const std::pair<QString, int> expected[] = {{u"Grundk."_s, 2}, {u"Isolierung"_s, 3}, {u"Konsolen"_s, 4}, {u"Stutzen"_s, 5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs->GetViewCaption(i), expected[i].first);
        EXPECT_EQ(tabs->GetViewTag(i), expected[i].second);
    }
    // Nothing has been selected yet, so this is the tab the view opens with.
    EXPECT_EQ(ActiveTab(), u"Grundk."_s);
    auto* grundk = dynamic_cast<TfrmKP7Grundkoerper*>(tabs->ActiveFrame());
    ASSERT_NE(grundk, nullptr);
    EXPECT_EQ(grundk->K40Verteiler(), verteiler);
    // A selection path is the tab's caption followed by a backslash; GetSelection gives it back in
    // the same form.
    view->SetSelection(u"Isolierung\\"_s);
    auto* iso = dynamic_cast<TfrmKP7Isolierung*>(tabs->ActiveFrame());
    ASSERT_NE(iso, nullptr);
    EXPECT_EQ(iso->K40Verteiler(), verteiler);
    EXPECT_EQ(view->GetCurrentObject(), verteiler->GetIsolierung());
    view->SetSelection(u"Konsolen\\"_s);
    auto* konsolen = dynamic_cast<TfrmKP7Konsolen*>(tabs->ActiveFrame());
    ASSERT_NE(konsolen, nullptr);
    EXPECT_EQ(view->GetCurrentObject(), verteiler->GetKonsoleGrp());
    EXPECT_EQ(view->GetSelection(), u"Konsolen\\"_s);

    // The drawing area shows the product drawing view with the manifold.
    ASSERT_NE(drawings.Last, nullptr);
    EXPECT_EQ(drawings.Last->Product, verteiler);
    EXPECT_EQ(drawings.Last->Context, u"Verteiler"_s);
    // Of the four side flags the manifold view sets the first two and leaves the other two off.
    EXPECT_TRUE(drawings.Last->Sides[0] && drawings.Last->Sides[1]);
    EXPECT_FALSE(drawings.Last->Sides[2] || drawings.Last->Sides[3]);

    // Anything but a manifold is none.
    view->SetData(project);
    QApplication::processEvents();
    // The earlier manifold must be dropped, not kept: the drawing is handed null too, so it cannot
    // go on showing a product the view no longer has.
    EXPECT_EQ(view->K40Verteiler(), nullptr);
    EXPECT_EQ(drawings.Last->Product, nullptr);
    EXPECT_FALSE(drawings.Last->Merged);
}

// Compares the bar items with the model first, then toggles the nozzle switch off and on to see
// that the click reaches the model and the drawing.
TEST_F(VerteilerView, TheSwitchesFollowAndSetThePreviewParts)
{
    // The nozzle switch has to be enabled further down, so the manifold gets nozzles before the
    // items are brought up to date.
    AddRows();
    view->updButtons();
    // Every switch shows its part, greyed where the product does not offer it.
    for (const TfrmK40VerteilerView::TViewItem& v : view->ViewItems()) {
        // Names the item in a failure message, since the same two expectations run for the whole
        // list.
        SCOPED_TRACE(v.Item->Name().toStdString());
        EXPECT_EQ(v.Item->Enabled(), verteiler->GetPreviewPartEnabled(v.Part));
        EXPECT_EQ(TfrmK40VerteilerView::ItemChecked(v.Item), verteiler->GetPreviewPart(v.Part));
    }
    // This item is hidden altogether, unlike the ones that are merely greyed.
    EXPECT_EQ(view->ViewItem(u"bViewIsoMFFalz"_s)->Visible(), nlib::TNLBarItemVisible::ivNever);
    EXPECT_EQ(view->ViewItem(u"bViewKonsoleHoehe"_s)->Caption(), u"Konsoen Höhe"_s);
    EXPECT_EQ(view->ViewItem(u"bViewIsoBreiteHoehe"_s)->Hint(), u"Breite oder Höhe"_s);

    // Nozzles off: the drawing is rebuilt without them, their details greyed and kept.
    nlib::TNLBarItem* stutzen = view->ViewItem(u"bViewStutzen"_s);
    nlib::TNLBarItem* nr = view->ViewItem(u"bViewStuNr"_s);
    ASSERT_TRUE(stutzen->Enabled());
    // Whatever the default is, it is the value that has to survive; the test does not assume on or
    // off.
    const bool nrBefore = verteiler->GetPreviewPart(Tk40GraphicPart::StuNr);
    // A running count. One click may add exactly one to it, so a second, needless rebuild would
    // fail the test as well.
    const int cleared = drawings.Last->Cleared;
    stutzen->Action()->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(verteiler->GetPreviewPart(Tk40GraphicPart::Stutzen));
    EXPECT_FALSE(nr->Enabled());
    // Greying the detail must not clear it, or it would come back switched off once the nozzles
    // are shown again.
    EXPECT_EQ(verteiler->GetPreviewPart(Tk40GraphicPart::StuNr), nrBefore);
    EXPECT_EQ(drawings.Last->Cleared, cleared + 1);
    // The same action toggles back; the nozzles and the detail's enabled state must return
    // together.
    stutzen->Action()->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(verteiler->GetPreviewPart(Tk40GraphicPart::Stutzen));
    EXPECT_TRUE(nr->Enabled());

    // The bars go to the tab "Ansicht" in the manifold's context.
    for (const char* bar : {"barAnsicht", "barKammer", "barStutzen", "barArmatur", "barKonsole", "barIsolierung"}) {
        const int i = view->ChildBarHandler()->IndexOfBar(QString::fromLatin1(bar));
        // The index is used on the context array below after a cast to size_t, so a negative one
        // has to end the test here.
        ASSERT_GE(i, 0) << bar;
        EXPECT_EQ(view->ChildBarHandler()->TabContextArray()[size_t(i)].Tab, u"Ansicht"_s);
        EXPECT_EQ(view->ChildBarHandler()->TabContextArray()[size_t(i)].Context, u"Verteiler"_s);
    }
}

// Clicks on model nodes through the drawing and checks which tab, and for nozzles which inner tab,
// the view brings up.
TEST_F(VerteilerView, AClickInTheDrawingBringsTheTabOfThePart)
{
    AddRows();
    k40::Tk40VerAbschnitt* a = Abschnitt();
    ASSERT_NE(a, nullptr);
    // The first case takes item 0 of this list, so it must not be empty.
    ASSERT_GE(a->GetSecondaryList()->GetCount(), 1);
    // The demo database gives the sections no consoles: a console piece of the section as the
    // consoles bring them.
    auto konsole = std::make_unique<k40::Tk40StandardVerKonsoleAbschn>(a);
    // An empty Inner means that the tab has no inner tabs to check.
    struct Case {
        const char* Name;
        nlib::TNLCustomNode* Hit;
        QString Tab;
        QString Inner;
    };
    // The section itself belongs to neither row; a click on it is expected to end on "Oben", like
    // one on the top row.
    const Case cases[] = {
        {"bottom row", a->GetSecondaryList()->GetItem(0), u"Stutzen"_s, u"Unten"_s},
        {"top row", a->GetPrimaryList()->GetItem(0), u"Stutzen"_s, u"Oben"_s},
        {"console", konsole.get(), u"Konsolen"_s, {}},
        {"section", a, u"Stutzen"_s, u"Oben"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Hit, nullptr);
        // Starts each case away from its target. Without this the top row's case would begin on
        // "Stutzen", where the bottom row's case left it, and would prove nothing about the outer
        // tab.
        view->SetSelection(u"Grundk.\\"_s);
        drawings.Last->Click({c.Hit});
        QApplication::processEvents();
        EXPECT_EQ(ActiveTab(), c.Tab);
        if (!c.Inner.isEmpty()) {
            auto* inner = dynamic_cast<nlib::TfrmTabViewController*>(Tabs()->ActiveFrame());
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(inner->GetViewCaption(inner->ActiveIndex()), c.Inner);
        }
    }
    // Hit nothing the view knows: the tab stays.
    view->SetSelection(u"Isolierung\\"_s);
    drawings.Last->Click({verteiler->GetProductData()});
    EXPECT_EQ(ActiveTab(), u"Isolierung"_s);
    // No node gives an empty path.
    EXPECT_EQ(view->GetViewPath(nullptr), QString());
}

// The level says which tabs are stepped: 3 moves the manifold's tabs, 4 the nozzle tabs inside
// "Stutzen".
TEST_F(VerteilerView, PageUpAndDownStepTheManifoldAndTheNozzleTabs)
{
    // From index 0 the first step reaches "Isolierung" at 1, and two more reach "Stutzen" at 3.
    view->LevelPageDown(3);
    EXPECT_EQ(ActiveTab(), u"Isolierung"_s);
    view->LevelPageDown(3);
    view->LevelPageDown(3);
    EXPECT_EQ(ActiveTab(), u"Stutzen"_s);
    // On the last tab a further step neither wraps round nor spills over into the inner tabs,
    // which still stand at index 0 below.
    view->LevelPageDown(3);
    EXPECT_EQ(ActiveTab(), u"Stutzen"_s);
    auto* inner = dynamic_cast<nlib::TfrmTabViewController*>(Tabs()->ActiveFrame());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->ActiveIndex(), 0);
    // Two steps from 0 lead to index 2, "Extra"; the step up after them leads to 1, "Unten".
    view->LevelPageDown(4);
    view->LevelPageDown(4);
    EXPECT_EQ(inner->GetViewCaption(inner->ActiveIndex()), u"Extra"_s);
    view->LevelPageUp(4);
    EXPECT_EQ(inner->GetViewCaption(inner->ActiveIndex()), u"Unten"_s);
    // Leaves the nozzle tabs although the inner view stands at index 1: level 3 does not first run
    // the inner tabs back.
    view->LevelPageUp(3);
    EXPECT_EQ(ActiveTab(), u"Konsolen"_s);
    // Level 4 on a frame that is no tab view does nothing.
    view->LevelPageUp(4);
    EXPECT_EQ(ActiveTab(), u"Konsolen"_s);
}

TEST_F(VerteilerView, TheInsulationTabOffersTheChoicesAndTheHint)
{
    // The demo database holds no insulation definitions: a manifold offers "ohne Isolierung"
    // or nothing, and the hint never shows; cooling and cold water offer nothing at all.
    struct Case {
        // Group says whether the group box with the choices is expected to be visible.
        TVerwendung Use;
        tdb40::TSanitaerTyp Medium;
        bool Group;
    };
    // Heating comes again at the end, so the group has to reappear after two usages that hid it.
    const Case cases[] = {{TVerwendung::veHeizung, tdb40::TSanitaerTyp::saNone, true},
                          {TVerwendung::veKuehlung, tdb40::TSanitaerTyp::saNone, false},
                          {TVerwendung::veSanitaer, tdb40::TSanitaerTyp::saKaltwasser, false},
                          {TVerwendung::veHeizung, tdb40::TSanitaerTyp::saNone, true}};
    view->SetSelection(u"Isolierung\\"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Use));
        verteiler->GetSVVerwendung()->SetTypedValue(c.Use);
        // saNone leaves the manifold's medium as it is; it is not written to the model.
        if (c.Medium != tdb40::TSanitaerTyp::saNone)
            verteiler->GetSVSanitaerTyp()->SetTypedValue(c.Medium);
        // The tab stays shown while the usage changes.
        QApplication::processEvents();
        auto* frame = dynamic_cast<TfrmKP7Isolierung*>(Tabs()->ActiveFrame());
        ASSERT_NE(frame, nullptr);
        k40::TK40Isolierung* iso = verteiler->GetIsolierung();
        EXPECT_EQ(frame->gbIsolierung->isVisible(), c.Group);
        // One radio button per choice, so the buttons must have been rebuilt after the usage
        // changed the list.
        EXPECT_EQ(frame->MVCIsolierung()->Buttons().size(), iso->GetSVIsolierungTypEnum()->GetCount());
        EXPECT_FALSE(frame->pIsolierungInfo->isVisible());
        EXPECT_EQ(frame->GetCurrentObject(), iso);
    }
}

TEST_F(VerteilerView, TheInsulationHintWarnsSanitaryManifoldsThatAreNotVapourTight)
{
    // Has to live to the end of the test, because the choices are refilled at each change of
    // usage.
    OfferInsulations offered;
    // With nothing switched on, the mineral fibre types used below would not be on offer.
    ASSERT_GT(offered.Count(), 0u);
    // A change of the usage refills the choices from the catalogue.
    verteiler->GetSVVerwendung()->SetTypedValue(TVerwendung::veKuehlung);
    view->SetSelection(u"Isolierung\\"_s);
    QApplication::processEvents();
    auto* frame = dynamic_cast<TfrmKP7Isolierung*>(Tabs()->ActiveFrame());
    ASSERT_NE(frame, nullptr);
    k40::TK40Isolierung* iso = verteiler->GetIsolierung();
    auto* choices = iso->GetSVIsolierungTypEnum();
    struct Case {
        TVerwendung Use;
        tdb40::TSanitaerTyp Medium;
        TIsolierungTyp Typ;
        bool Hint;
    };
    // Both mineral fibres bring the hint for warm water, "none" does not, and heating does not
    // with either. The last row also prepares the step after the loop: it leaves the manifold on
    // heating with itMF100.
    const Case cases[] = {{TVerwendung::veHeizung, tdb40::TSanitaerTyp::saNone, TIsolierungTyp::itMF60, false},
                          {TVerwendung::veSanitaer, tdb40::TSanitaerTyp::saWarmwasser, TIsolierungTyp::itMF60, true},
                          {TVerwendung::veSanitaer, tdb40::TSanitaerTyp::saWarmwasser, TIsolierungTyp::itMF100, true},
                          {TVerwendung::veSanitaer, tdb40::TSanitaerTyp::saWarmwasser, TIsolierungTyp::itNone, false},
                          {TVerwendung::veHeizung, tdb40::TSanitaerTyp::saNone, TIsolierungTyp::itMF100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Use) << " " << int(c.Typ));
        verteiler->GetSVVerwendung()->SetTypedValue(c.Use);
        if (c.Medium != tdb40::TSanitaerTyp::saNone)
            verteiler->GetSVSanitaerTyp()->SetTypedValue(c.Medium);
        QApplication::processEvents();
        // The type must be on offer before its button is sought. A button's "Tag" is the index of
        // its entry in these choices, and the loop compares that entry's value with the wanted
        // type.
        ASSERT_NE(choices->GetItemByValue(c.Typ), nullptr);
        // Through the insulation's radio button.
        for (QAbstractButton* b : frame->MVCIsolierung()->Buttons())
            if (choices->GetTypedItem(b->property("Tag").toInt())->TypedValue() == c.Typ)
                b->click();
        QApplication::processEvents();
        // Ends the test if the click did not reach the model, since the hint would then be judged
        // against another type.
        ASSERT_EQ(iso->GetSVIsolierungTyp()->TypedValue(), c.Typ);
        EXPECT_EQ(frame->pIsolierungInfo->isVisible(), c.Hint);
    }
    // The usage changes, in one update, under the mineral fibre chosen for heating: the hint
    // comes at once.
    nlib::TNLSuperValue::BeginUpdate(verteiler->GetUpdateRoot());
    // Inside the bracket usage and medium count as one change, so the view does not have to cope
    // with sanitary use under the former medium.
    verteiler->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer);
    verteiler->GetSVSanitaerTyp()->SetTypedValue(tdb40::TSanitaerTyp::saWarmwasser);
    nlib::TNLSuperValue::EndUpdate();
    QApplication::processEvents();
    // The insulation must have survived the change of usage; otherwise the hint would belong to a
    // newly chosen type.
    ASSERT_EQ(iso->GetSVIsolierungTyp()->TypedValue(), TIsolierungTyp::itMF100);
    EXPECT_TRUE(frame->pIsolierungInfo->isVisible());
}

TEST_F(VerteilerView, TheConsoleTabChoosesTheConsoleDefinition)
{
    view->SetSelection(u"Konsolen\\"_s);
    auto* frame = dynamic_cast<TfrmKP7Konsolen*>(Tabs()->ActiveFrame());
    ASSERT_NE(frame, nullptr);
    k40::Tk40VerKonsoleGrp* grp = frame->KonsoleGrp();
    ASSERT_NE(grp, nullptr);
    QList<QAbstractButton*> buttons = frame->MVCKonsolenTyp()->Buttons();
    ASSERT_GE(buttons.size(), 1);
    // The last button makes the expected index easy to state: with three buttons it is 2. With a
    // single button the click leaves index 0.
    buttons.last()->click();
    QApplication::processEvents();
    EXPECT_EQ(frame->MVCKonsolenTyp()->GetItemIndex(), int(buttons.size()) - 1);
    // The list was taken before the click, so this also expects the very same button to be still
    // there and checked.
    EXPECT_TRUE(buttons.last()->isChecked());
}

// Takes pictures of the view on three of its tabs; its own body compares nothing.
TEST_F(VerteilerView, Screenshot)
{
    AddRows();
    view->updButtons();
    // Draws the graphic explicitly, so the picture shows the nozzles just added.
    drawings.Last->UpdateGraphic();
    test::Shoot(*view, u"VerteilerView"_s);
    view->SetSelection(u"Isolierung\\"_s);
    test::Shoot(*view, u"VerteilerViewIsolierung"_s);
    view->SetSelection(u"Konsolen\\"_s);
    test::Shoot(*view, u"VerteilerViewKonsolen"_s);
}

} // namespace

} // namespace tfrmkp7verteilerviewtest
