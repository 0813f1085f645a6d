// The ribbon adapts to its width: groups collapse from the right into drop-down buttons with the
// group's caption and icon and expand again when there is room; no command is ever out of reach.

#include "RibbonReach.h"

#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

QIcon Square(QColor colour)
{
    QPixmap p(32, 32);
    p.fill(colour);
    return QIcon(p);
}

/// A tab of six groups of large buttons, a split button with a drop-down menu and a sub-menu.
struct TWideRibbon {
    TNLBarManager Bars;
    TNLRibbon Ribbon{&Bars};
    TNLRibbonTab* Tab = Ribbon.AddTab(u"Ansicht"_s);
    TWideRibbon()
    {
        Bars.LargeImages = {Square(Qt::red), Square(Qt::green), Square(Qt::blue)};
        const QStringList groups{u"Auswahl"_s, u"Ansicht"_s, u"Kammer"_s, u"Stutzen"_s, u"Armatur"_s, u"Konsole"_s};
        for (int g = 0; g < groups.size(); ++g) {
            TNLBar* bar = Bars.AddBar(u"bar%1"_s.arg(g), groups[g]);
            for (int i = 0; i < 4; ++i) {
                TNLBarItem* item = Bars.AddItem(TNLBarItemKind::LargeButton, {}, u"%1 %2"_s.arg(groups[g]).arg(i));
                item->SetLargeImageIndex(g % 3);
                bar->AddLink(item, i == 2);
            }
            Ribbon.AddGroup(Tab, bar, groups[g]);
        }
        TNLBar* last = Bars.BarByCaption(u"Konsole"_s);
        TNLBarItem* split = Bars.AddItem(TNLBarItemKind::LargeButton, {}, u"Konsole teilen"_s);
        TNLBarPopupMenu* menu = Bars.AddPopupMenu(u"pmTeilen"_s);
        menu->AddLink(Bars.AddItem(TNLBarItemKind::Button, {}, u"Links teilen"_s));
        menu->AddLink(Bars.AddItem(TNLBarItemKind::Button, {}, u"Rechts teilen"_s));
        split->DropDownMenu = menu;
        last->AddLink(split);
        TNLBarItem* sub = Bars.AddItem(TNLBarItemKind::SubItem, {}, u"Mehr"_s);
        sub->AddLink(Bars.AddItem(TNLBarItemKind::Button, {}, u"Mehr Eins"_s));
        last->AddLink(sub);
        Ribbon.SetActiveTab(Tab);
    }
};

/// Which groups are collapsed, by caption.
QStringList Collapsed(const TNLRibbonWidget& w)
{
    QStringList out;
    for (QToolButton* g : w.GroupButtons())
        if (g->isVisibleTo(&w))
            out.append(g->text());
    return out;
}

void Show(TNLRibbonWidget& w, int width)
{
    w.resize(width, 140);
    QApplication::processEvents();
}

TEST(TNLRibbonWidgetTest, GroupsCollapseFromTheRightAndEveryCommandStaysReachable)
{
    TWideRibbon r;
    TNLRibbonWidget w(&r.Ribbon);
    w.show();
    struct Case {
        int Width;
        bool NoneCollapsed;
        bool AllCollapsed;
    };
    // From wide to narrow and back: the collapsed groups are always the last ones.
    for (const Case& c : {Case{2400, true, false}, Case{1600, false, false}, Case{1024, false, false},
                          Case{700, false, false}, Case{470, false, true}, Case{1600, false, false}, Case{2400, true, false}}) {
        SCOPED_TRACE(c.Width);
        Show(w, c.Width);
        EXPECT_EQ(kp7test::UnreachableCommands(w), QStringList{});
        const QStringList collapsed = Collapsed(w);
        EXPECT_EQ(collapsed.isEmpty(), c.NoneCollapsed) << collapsed.join(u", "_s).toStdString();
        EXPECT_EQ(collapsed.size() == 6, c.AllCollapsed) << collapsed.join(u", "_s).toStdString();
        const QStringList all{u"Auswahl"_s, u"Ansicht"_s, u"Kammer"_s, u"Stutzen"_s, u"Armatur"_s, u"Konsole"_s};
        EXPECT_EQ(collapsed, all.mid(all.size() - collapsed.size()));
        // An expanded group's buttons all lie inside the ribbon.
        for (QToolButton* b : w.Buttons())
            if (b->isVisibleTo(&w))
                EXPECT_TRUE(kp7test::LiesInside(b, &w)) << b->text().toStdString();
    }
}

TEST(TNLRibbonWidgetTest, ACollapsedGroupShowsItsCaptionAndIconAndOffersItsCommandsInOrder)
{
    TWideRibbon r;
    TNLRibbonWidget w(&r.Ribbon);
    w.show();
    Show(w, 700);
    QToolButton* konsole = w.GroupButtons().back();
    ASSERT_TRUE(konsole->isVisibleTo(&w));
    EXPECT_EQ(konsole->text(), u"Konsole"_s);
    EXPECT_FALSE(konsole->icon().isNull());
    EXPECT_EQ(konsole->icon().pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::blue)) << "the first command's image";
    // A group without images shows its caption's initial.
    TNLBar* plain = r.Bars.AddBar(u"plain"_s, u"Ohne Bild"_s);
    plain->AddLink(r.Bars.AddItem(TNLBarItemKind::LargeButton, {}, u"Ohne Bild 0"_s));
    r.Ribbon.AddGroup(r.Tab, plain, u"Ohne Bild"_s);
    QApplication::processEvents();
    Show(w, 700);
    QToolButton* bare = w.GroupButtons().back();
    ASSERT_TRUE(bare->isVisibleTo(&w));
    EXPECT_EQ(bare->text(), u"Ohne Bild"_s);
    EXPECT_FALSE(bare->icon().isNull());
    konsole = w.GroupButtons()[5];
    QMenu* menu = konsole->menu();
    ASSERT_NE(menu, nullptr);
    Q_EMIT menu->aboutToShow();
    QStringList entries;
    for (QAction* a : menu->actions())
        entries.append(a->isSeparator() ? u"-"_s : a->text());
    EXPECT_EQ(entries, (QStringList{u"Konsole 0"_s, u"Konsole 1"_s, u"-"_s, u"Konsole 2"_s, u"Konsole 3"_s,
                                    u"Konsole teilen"_s, u"Mehr"_s}));
    // The split button's own command first, then its drop-down's.
    QMenu* split = menu->actions()[5]->menu();
    ASSERT_NE(split, nullptr);
    QStringList splitEntries;
    for (QAction* a : split->actions())
        splitEntries.append(a->isSeparator() ? u"-"_s : a->text());
    EXPECT_EQ(splitEntries, (QStringList{u"Konsole teilen"_s, u"-"_s, u"Links teilen"_s, u"Rechts teilen"_s}));
    // Opened twice, the menu holds each command once; a command of the menu runs the item.
    Q_EMIT menu->aboutToShow();
    EXPECT_EQ(menu->actions().size(), entries.size());
    int clicks = 0;
    r.Bars.BarByCaption(u"Konsole"_s)->ItemLinks()[1].Item->OnClick = [&](TNLBarItem*) { ++clicks; };
    menu->actions()[1]->trigger();
    EXPECT_EQ(clicks, 1);
}

TEST(TNLRibbonWidgetTest, TheArrowKeysWalkTheExpandedButtonsAndTheCollapsedGroups)
{
    TWideRibbon r;
    TNLRibbonWidget w(&r.Ribbon);
    w.show();
    w.activateWindow();
    Show(w, 700);
    const QStringList collapsed = Collapsed(w);
    ASSERT_FALSE(collapsed.isEmpty());
    w.EnterKeyboardMode();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&w, &down);
    // Left from the first button reaches the last place of the row: the last collapsed group.
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(first, &left);
    auto* last = qobject_cast<QToolButton*>(QApplication::focusWidget());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last, w.GroupButtons().back());
    // Every focus stop is a shown button.
    int stops = 0;
    for (QWidget* at = last; stops < 40; ++stops) {
        EXPECT_TRUE(at->isVisibleTo(&w)) << stops;
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(at, &right);
        at = QApplication::focusWidget();
        if (at == last)
            break;
    }
    int expectedStops = int(collapsed.size());
    for (QToolButton* b : w.Buttons())
        expectedStops += b->isVisibleTo(&w) ? 1 : 0;
    EXPECT_EQ(stops + 1, expectedStops);
    w.LeaveKeyboardMode();
}

// Under a larger font the application button and the tabs grow with their captions.
TEST(TNLRibbonWidgetTest, TheApplicationButtonAndTheTabsFitTheirCaptionsUnderALargerFont)
{
    TWideRibbon r;
    TNLRibbonWidget w(&r.Ribbon);
    w.show();
    for (const int points : {9, 16, 22}) {
        SCOPED_TRACE(points);
        QFont font = w.font();
        font.setPointSize(points);
        w.setFont(font);
        QApplication::processEvents();
        QToolButton* app = w.ApplicationButton();
        const int textWidth = QFontMetrics(app->font()).horizontalAdvance(app->text());
        EXPECT_GE(app->width(), textWidth + 8) << "\"Datei\" is shown whole";
        ASSERT_FALSE(w.TabPlaces().empty());
        EXPECT_GE(w.TabPlaces().front().Rect.left(), app->geometry().right()) << "the tabs start after it";
        for (const auto& place : w.TabPlaces())
            EXPECT_GE(place.Rect.width(), QFontMetrics(w.font()).horizontalAdvance(place.Tab->Caption));
    }
}

} // namespace
