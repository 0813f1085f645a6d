/*
 * Checks how toolbars of view frames are merged into the ribbon of a main window and taken out
 * again. A master window and a child frame stand in for the real forms: the frame's handler finds
 * its master through the owner of its bar manager, Register assigns toolbars to tabs, and Merge
 * and Unmerge move them. The tests then read the ribbon, the bar managers and the widget. The
 * cases cover shared tabs, contexts, default tabs, either side being destroyed first, and
 * submenus. A last test covers check buttons and their groups.
 */
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

/// A main window that is the master of bar merging: its bar manager, a ribbon with the tab
/// "Start" over the toolbar "Datei", and the master ribbon handler.
class TMasterWindow : public QWidget, public INLMasterBarHandler {
public:
    // Members are built in the order Bars, Ribbon, Handler, as declared, so each one receives the
    // address of an object that already exists.
    TMasterWindow() : Ribbon(&Bars), Handler(std::make_unique<TNLMasterRibbonHandler>(&Ribbon))
    {
        Bars.Owner = this;
        TNLBar* file = Bars.AddBar(u"BarManagerBar1"_s, u"Datei"_s);
        file->AddLink(Bars.AddItem(TNLBarItemKind::LargeButton, u"bNew"_s, u"Neu"_s));
        Ribbon.AddGroup(Ribbon.AddTab(u"Start"_s), file, u"Datei"_s);
    }
    // The handler goes while the window is still complete. Frames that are Qt children of the
    // window are destroyed later, in the QWidget destructor, and by then find no master.
    ~TMasterWindow() override { Handler.reset(); }
    // The interface asks for a changeable manager from a const method, hence the cast.
    TNLBarManager* GetBarManager() const override { return const_cast<TNLBarManager*>(&Bars); }
    void Merge(INLChildBarHandler* child) override { Handler->Merge(child); }
    void Unmerge(INLChildBarHandler* child) override { Handler->Unmerge(child); }

    TNLRibbonTab* Tab(const QString& caption) const { return Ribbon.FindTab(caption); }
    // Gives an empty list for a tab that does not exist as well as for one without groups, so
    // tests that care check the tab itself too.
    QStringList GroupsOf(const QString& tab) const
    {
        QStringList out;
        if (TNLRibbonTab* t = Tab(tab))
            for (const auto& g : t->Groups)
                out.append(g.Caption);
        return out;
    }

    TNLBarManager Bars;
    TNLRibbon Ribbon;
    std::unique_ptr<TNLMasterRibbonHandler> Handler;
};

/// A view frame with its own toolbars ("<name>" + index, captions as given, two buttons each)
/// and its child bar handler, made after the toolbars as a frame's constructor does.
class TChildFrame : public QWidget {
public:
    TChildFrame(QWidget* parent, const QStringList& captions) : QWidget(parent)
    {
        // Must be set before the handler is made: the handler gets nothing but the manager, and
        // without an owner it has no master.
        Bars.Owner = this;
        for (int i = 0; i < captions.size(); ++i) {
            TNLBar* bar = Bars.AddBar(u"Bar%1"_s.arg(i), captions[i]);
            // For the caption "Zoom" this gives the buttons "Zoom 0" and "Zoom 1"; later tests
            // compare with these texts and the count of two.
            for (int k = 0; k < 2; ++k)
                bar->AddLink(Bars.AddItem(TNLBarItemKind::Button, {}, captions[i] + u" %1"_s.arg(k)));
        }
        Handler = std::make_unique<TNLChildBarHandler>(&Bars);
    }
    // The handler is released first, while Bars and the widget are intact, because a merged child
    // unmerges itself on the way out.
    ~TChildFrame() override { Handler.reset(); }
    TNLBarManager Bars;
    std::unique_ptr<TNLChildBarHandler> Handler;
};

TEST(TNLBarHandlerTest, StarEntryPutsEveryToolbarOnItsTabWithoutContext)
{
    TMasterWindow w;
    TChildFrame f(&w, {u"Werkzeuge"_s, u"Zoom"_s});
    EXPECT_EQ(f.Handler->MasterBarHandler(), &w);
    // Making the handler under a master is enough to hide the toolbar, undock it and move it off
    // the screen; nothing has been merged yet.
    EXPECT_FALSE(f.Bars.Bar(0)->Visible());
    EXPECT_EQ(f.Bars.Bar(0)->DockingStyle, TNLBarDockingStyle::dsNone);
    EXPECT_EQ(f.Bars.Bar(0)->Position, QPoint(-1024, -1024));
    f.Handler->Register(u"*"_s, u"Start"_s);
    f.Handler->Merge();
    EXPECT_TRUE(f.Handler->IsMerged());
    // The window's own group stays in front, and the frame's toolbars follow in the order they
    // were added.
    EXPECT_EQ(w.GroupsOf(u"Start"_s), (QStringList{u"Datei"_s, u"Werkzeuge"_s, u"Zoom"_s}));
    EXPECT_EQ(w.Ribbon.TabCount(), 1);
    EXPECT_EQ(w.Ribbon.ContextCount(), 0);
    EXPECT_EQ(w.Bars.BarByCaption(u"Zoom"_s)->ItemLinks().size(), 2u);
}

TEST(TNLBarHandlerTest, TwoFramesShareATabUntilBothAreUnmerged)
{
    TMasterWindow w;
    TChildFrame a(&w, {u"Raster"_s});
    TChildFrame b(&w, {u"Zoom"_s});
    a.Handler->Register(u"*"_s, u"Ansicht"_s);
    b.Handler->Register(u"Bar0"_s, u"Ansicht"_s);
    a.Handler->Merge();
    b.Handler->Merge();
    EXPECT_EQ(w.GroupsOf(u"Ansicht"_s), (QStringList{u"Raster"_s, u"Zoom"_s}));
    EXPECT_EQ(w.Handler->MergedChilds().size(), 2u);

    a.Handler->Unmerge();
    // The first frame takes its group along, but the tab stays in view because the other frame
    // still has one on it.
    EXPECT_TRUE(w.Tab(u"Ansicht"_s)->Visible);
    EXPECT_EQ(w.GroupsOf(u"Ansicht"_s), QStringList{u"Zoom"_s});
    EXPECT_EQ(w.Bars.BarByCaption(u"Raster"_s), nullptr);
    EXPECT_FALSE(a.Bars.Bar(0)->Visible());

    b.Handler->Unmerge();
    ASSERT_NE(w.Tab(u"Ansicht"_s), nullptr); // hidden, not removed
    EXPECT_FALSE(w.Tab(u"Ansicht"_s)->Visible);
    EXPECT_TRUE(w.Tab(u"Start"_s)->Visible);
}

TEST(TNLBarHandlerTest, OneGreenContextIsMadeOnceAndReused)
{
    TMasterWindow w;
    TChildFrame a(&w, {u"Kamera"_s});
    TChildFrame b(&w, {u"Schnitt"_s});
    a.Handler->Register(u"*"_s, u"3D"_s, u"3D-Ansicht"_s);
    // A different tab with the same context caption: the second merge has to find the existing
    // context instead of adding another.
    b.Handler->Register(u"*"_s, u"Schnitte"_s, u"3D-Ansicht"_s);
    a.Handler->Merge();
    b.Handler->Merge();
    ASSERT_EQ(w.Ribbon.ContextCount(), 1);
    TNLRibbonContext* ctx = w.Ribbon.Context(0);
    EXPECT_EQ(ctx->Caption, u"3D-Ansicht"_s);
    EXPECT_EQ(ctx->Color, clGreen);
    // Green 128 in the second byte: 128 * 256 = 32768.
    EXPECT_EQ(int32_t(ctx->Color), 32768);
    EXPECT_TRUE(ctx->Visible);
    EXPECT_EQ(w.Tab(u"3D"_s)->Context, ctx);
    EXPECT_EQ(w.Tab(u"Schnitte"_s)->Context, ctx);
    EXPECT_EQ(w.Tab(u"Start"_s)->Context, nullptr);
}

TEST(TNLBarHandlerTest, RegisterReplacesEntriesAndKeepsASingleDefault)
{
    TNLBarManager bars; // no owner: no master
    TNLChildBarHandler h(&bars);
    h.Register(u"Zoom"_s, u"T1"_s);
    // Toolbar names are compared without regard to case, so "zoom" replaces the entry of "Zoom"
    // and the count stays at one.
    h.Register(u"zoom"_s, u"T2"_s, u"K"_s);
    ASSERT_EQ(h.TabContextArray().size(), 1u);
    EXPECT_EQ(h.GetTabCaption(u"ZOOM"_s), u"T2"_s);
    EXPECT_EQ(h.GetContext(u"Zoom"_s), u"K"_s);
    h.Register(u"Raster"_s, u"T3"_s, {}, true);
    // The default flag moves: setting it for "Mass" clears it for "Raster".
    h.Register(u"Mass"_s, u"T4"_s, {}, true);
    EXPECT_FALSE(h.GetDefault(u"Raster"_s));
    EXPECT_TRUE(h.GetDefault(u"Mass"_s));
    h.Register(u"Mass"_s, u"T4"_s); // a new registration drops the flag
    EXPECT_FALSE(h.GetDefault(u"Mass"_s));
    EXPECT_EQ(h.IndexOfBar(u"Unbekannt"_s), -1);
    EXPECT_EQ(h.GetTabCaption(u"Unbekannt"_s), QString());

    // A named registration without its own entry takes the place of "*".
    TNLChildBarHandler star(&bars);
    star.Register(u"*"_s, u"Start"_s);
    // While the "*" entry exists, it answers for a name that was never registered.
    EXPECT_EQ(star.GetTabCaption(u"Irgendeine"_s), u"Start"_s);
    star.Register(u"Zoom"_s, u"Ansicht"_s);
    ASSERT_EQ(star.TabContextArray().size(), 1u);
    EXPECT_EQ(star.IndexOfBar(u"Irgendeine"_s), -1);
}

TEST(TNLBarHandlerTest, DefaultTabIsActiveAfterMergeAndTheFirstAfterUnmerge)
{
    TMasterWindow w;
    // "Ohne" becomes Bar2, for which nothing is registered below.
    TChildFrame f(&w, {u"Raster"_s, u"Zoom"_s, u"Ohne"_s});
    f.Handler->Register(u"Bar0"_s, u"Ansicht"_s);
    f.Handler->Register(u"Bar1"_s, u"Messen"_s, {}, true);
    f.Handler->Merge();
    // The flagged tab wins although "Ansicht" was registered before it.
    EXPECT_EQ(w.Ribbon.ActiveTab(), w.Tab(u"Messen"_s));
    // No entry and no "*": the tab without caption.
    EXPECT_EQ(w.GroupsOf(QString()), QStringList{u"Ohne"_s});
    f.Handler->Unmerge();
    EXPECT_EQ(w.Ribbon.ActiveTab(), w.Tab(u"Start"_s));
    EXPECT_FALSE(w.Tab(u"Messen"_s)->Visible);
}

TEST(TNLBarHandlerTest, MergeAndUnmergeActOnceAndAChildGoingUnmergesItself)
{
    TMasterWindow w;
    auto f = std::make_unique<TChildFrame>(&w, QStringList{u"Zoom"_s});
    f->Handler->Register(u"*"_s, u"Ansicht"_s);
    f->Handler->Unmerge(); // not merged: nothing
    EXPECT_TRUE(w.Handler->MergedChilds().empty());
    f->Handler->Merge();
    // The repeated call changes nothing: one child, two links and one group, not double the
    // number.
    f->Handler->Merge();
    EXPECT_EQ(w.Handler->MergedChilds().size(), 1u);
    EXPECT_EQ(w.Bars.BarByCaption(u"Zoom"_s)->ItemLinks().size(), 2u);
    EXPECT_EQ(w.GroupsOf(u"Ansicht"_s), QStringList{u"Zoom"_s});
    // Destroys the frame without an explicit Unmerge; the reset of the handler in its destructor
    // has to clear the master.
    f.reset();
    EXPECT_TRUE(w.Handler->MergedChilds().empty());
    EXPECT_EQ(w.Bars.BarByCaption(u"Zoom"_s), nullptr);
    EXPECT_FALSE(w.Tab(u"Ansicht"_s)->Visible);
}

TEST(TNLBarHandlerTest, MasterGoingFirstLeavesItsChildrenWithoutMaster)
{
    auto w = std::make_unique<TMasterWindow>();
    // A plain pointer, because the window is the parent and would delete the frame; the ownership
    // is changed further down.
    TChildFrame* f = new TChildFrame(w.get(), {u"Zoom"_s});
    f->Handler->Register(u"*"_s, u"Ansicht"_s);
    f->Handler->Merge();
    w->Handler.reset();
    EXPECT_EQ(f->Handler->MasterBarHandler(), nullptr);
    f->Handler->Unmerge(); // calls nobody
    // The flag stays set, since there was no master left to carry out the unmerge.
    EXPECT_TRUE(f->Handler->IsMerged());
    // Detached first, as the window would otherwise delete the frame with its other children and
    // the delete below would be a second one. The frame then goes last, with its master already
    // gone.
    f->setParent(nullptr);
    w.reset();
    delete f;
}

TEST(TNLBarHandlerTest, ChildWithoutMasterKeepsItsToolbarsAndNeverMerges)
{
    QWidget plain;
    // A plain QWidget is no master, so the toolbar keeps its place at the top and stays visible.
    TChildFrame f(&plain, {u"Zoom"_s});
    EXPECT_EQ(f.Handler->MasterBarHandler(), nullptr);
    EXPECT_TRUE(f.Bars.Bar(0)->Visible());
    EXPECT_EQ(f.Bars.Bar(0)->DockingStyle, TNLBarDockingStyle::dsTop);
    f.Handler->Merge();
    EXPECT_FALSE(f.Handler->IsMerged());
    // No child or a child without bar manager: nothing.
    TMasterWindow w;
    w.Merge(nullptr);
    TNLChildBarHandler empty(nullptr);
    w.Merge(&empty);
    EXPECT_TRUE(w.Handler->MergedChilds().empty());
}

TEST(TNLBarHandlerTest, SubMenuOfThreeEntriesBecomesThreeButtonsAtTheEndOfItsGroup)
{
    TMasterWindow w;
    TChildFrame f(&w, {u"Zoom"_s});
    TNLBarItem* sub = f.Bars.AddItem(TNLBarItemKind::SubItem, u"bSub"_s, u"Mehr"_s);
    for (const QString& c : {u"Eins"_s, u"Zwei"_s, u"Drei"_s})
        sub->AddLink(f.Bars.AddItem(TNLBarItemKind::Button, {}, c));
    f.Bars.Bar(0)->AddLink(sub);
    f.Handler->Register(u"*"_s, u"Start"_s);
    // Made before the first merge, so its buttons have to follow the changes of the ribbon.
    TNLRibbonWidget widget(&w.Ribbon);
    // The second round shows that Unmerge restores the toolbar: if the three entries stayed
    // behind, the next merge would list them twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.Handler->Merge();
        QStringList links;
        for (const auto& l : w.Bars.BarByCaption(u"Zoom"_s)->ItemLinks())
            links.append(l.Item->Caption());
        // The submenu keeps its link but is set to ivNever, and its entries follow at the end. The
        // widget therefore shows 1 + 2 + 3 = 6 buttons, without "Mehr".
        EXPECT_EQ(links, (QStringList{u"Zoom 0"_s, u"Zoom 1"_s, u"Mehr"_s, u"Eins"_s, u"Zwei"_s, u"Drei"_s}));
        EXPECT_EQ(sub->Visible(), TNLBarItemVisible::ivNever);
        QStringList shown;
        for (QToolButton* b : widget.Buttons())
            shown.append(b->text());
        EXPECT_EQ(shown, (QStringList{u"Neu"_s, u"Zoom 0"_s, u"Zoom 1"_s, u"Eins"_s, u"Zwei"_s, u"Drei"_s}));
        f.Handler->Unmerge();
    }
}

TEST(TNLBarHandlerTest, RibbonWidgetShowsContextTabsAndSwitchesOnClick)
{
    TMasterWindow w;
    TChildFrame f(&w, {u"Kamera"_s});
    f.Handler->Register(u"*"_s, u"3D"_s, u"3D-Ansicht"_s, true);
    TNLRibbonWidget widget(&w.Ribbon);
    widget.resize(600, 140);
    f.Handler->Merge();
    ASSERT_EQ(widget.TabPlaces().size(), 2u);
    EXPECT_EQ(widget.ShownTab(), w.Tab(u"3D"_s));
    EXPECT_EQ(widget.Buttons().size(), 2u);
    // "Start" holds the single button "Neu", so the count drops from two to one.
    w.Ribbon.SetActiveTab(w.Tab(u"Start"_s));
    EXPECT_EQ(widget.Buttons().size(), 1u);
    f.Handler->Unmerge();
    // The tab still exists but is hidden, and a hidden tab gets no place.
    EXPECT_EQ(widget.TabPlaces().size(), 1u);
}

} // namespace

namespace {

// Check buttons: a plain one toggles; a group's keeps one button down (released by a click only
// with AllowAllUp); the shared action shows the state; setting a button down runs no click.
TEST(TNLBarItemCheckTest, GroupButtonsAreRadioButtonsAndTheActionShowsTheirState)
{
    TNLBarManager bm;
    // Group 0 stands for no group: such a button toggles by itself, as the first two steps below
    // show.
    auto add = [&](const QString& name, int group) {
        TNLBarItem* item = bm.AddItem(TNLBarItemKind::LargeButton, name, name);
        item->SetButtonStyle(TNLBarButtonStyle::bsChecked);
        item->SetGroupIndex(group);
        return item;
    };
    TNLBarItem* plain = add(u"plain"_s, 0);
    TNLBarItem* a = add(u"a"_s, 1);
    TNLBarItem* b = add(u"b"_s, 1);
    TNLBarItem* other = add(u"other"_s, 2);
    int clicks = 0;
    a->OnClick = [&](TNLBarItem*) { ++clicks; };
    other->SetDown(true);
    a->SetDown(true);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(a->Action()->isCheckable());
    EXPECT_TRUE(a->Action()->isChecked());

    struct Step {
        TNLBarItem* Click;
        bool Plain, A, B;
    };
    // Each row names the button clicked and the states expected afterwards, and the state carries
    // over from row to row. It starts with a down: plain goes on and off, b releases a, a second
    // click on b leaves it down, and a takes over again.
    const Step steps[] = {{plain, true, true, false}, {plain, false, true, false}, {b, false, false, true},
                          {b, false, false, true}, {a, false, true, false}};
    for (const Step& s : steps) {
        s.Click->Action()->trigger();
        EXPECT_EQ(plain->Down(), s.Plain);
        EXPECT_EQ(a->Down(), s.A);
        EXPECT_EQ(b->Down(), s.B);
        EXPECT_EQ(b->Action()->isChecked(), s.B);
        EXPECT_TRUE(other->Down()) << "another group stays as it is";
    }
    // Of the five triggers just the last one hits a; the earlier SetDown and its release by b did
    // not count.
    EXPECT_EQ(clicks, 1);
    // a is down after the last step, so with this flag the click releases it and the group is left
    // with no button down.
    a->AllowAllUp = true;
    a->Click();
    EXPECT_FALSE(a->Down());
    EXPECT_FALSE(b->Down());
    // A button without the check style gets an action that cannot be checked.
    EXPECT_FALSE(bm.AddItem(TNLBarItemKind::Button, u"x"_s)->Action()->isCheckable());
}

} // namespace
