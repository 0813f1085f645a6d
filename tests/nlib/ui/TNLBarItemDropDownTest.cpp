// A sub-item that drops down a widget of its owner (a gallery) instead of its links: the menu
// only borrows the widget, so neither closing, refilling nor deleting the menu deletes it.

#include "nlib/ui/TNLBarManager.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

TEST(TNLBarItemDropDown, TheMenuBorrowsTheWidgetAndGivesItBack)
{
    TNLBarManager bars;
    TNLBarItem* item = bars.AddItem(TNLBarItemKind::SubItem, u"sbGallery"_s, u"Galerie"_s);
    auto gallery = std::make_unique<QWidget>();
    QPointer<QWidget> alive(gallery.get());
    int popups = 0;
    int closeUps = 0;
    item->DropDownWidget = gallery.get();
    item->OnPopup = [&] { ++popups; };
    item->OnCloseUp = [&] { ++closeUps; };

    auto* menu = new QMenu;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        item->FillMenu(menu);
        EXPECT_EQ(popups, round + 1);
        ASSERT_EQ(menu->actions().size(), 1);
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        EXPECT_EQ(gallery->parentWidget(), menu);
        menu->hide();
        QApplication::processEvents();
        EXPECT_EQ(closeUps, round + 1);
    }
    // Shown once more and then deleted with the widget inside: the widget stays.
    item->FillMenu(menu);
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    delete menu;
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(gallery->parentWidget(), nullptr);
}

} // namespace
