#pragma once

// What a user reaches on a ribbon's shown tab: the buttons that lie wholly inside the ribbon and
// the commands of the collapsed groups' drop-down menus, opened as a click opens them.

#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QToolButton>

namespace kp7test {

inline bool LiesInside(const QWidget* widget, const QWidget* outer)
{
    if (!widget->isVisibleTo(outer))
        return false;
    const QRect place(widget->mapTo(outer, QPoint(0, 0)), widget->size());
    return outer->rect().contains(place);
}

inline void CollectMenu(QMenu* menu, QSet<QString>& into)
{
    Q_EMIT menu->aboutToShow();
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        into.insert(a->text());
        if (QMenu* sub = a->menu())
            CollectMenu(sub, into);
    }
}

/// The captions of the commands reachable on the shown tab.
inline QSet<QString> ReachableCommands(const nlib::TNLRibbonWidget& ribbon)
{
    QSet<QString> reached;
    for (QToolButton* b : ribbon.Buttons())
        if (LiesInside(b, &ribbon))
            reached.insert(b->text());
    for (QToolButton* g : ribbon.GroupButtons())
        if (LiesInside(g, &ribbon) && g->menu())
            CollectMenu(g->menu(), reached);
    return reached;
}

/// The captions of the commands the shown tab's groups hold.
inline QSet<QString> TabCommands(const nlib::TNLRibbonWidget& ribbon)
{
    QSet<QString> all;
    if (nlib::TNLRibbonTab* tab = ribbon.ShownTab())
        for (const nlib::TNLRibbonTabGroup& g : tab->Groups)
            if (g.ToolBar)
                for (const nlib::TNLBarItemLink& link : g.ToolBar->ItemLinks())
                    if (link.Item && link.Item->Visible() != nlib::TNLBarItemVisible::ivNever
                        && link.Item->Kind() != nlib::TNLBarItemKind::Separator)
                        all.insert(link.Item->Caption());
    return all;
}

/// The commands of the shown tab that the user cannot reach, sorted.
inline QStringList UnreachableCommands(const nlib::TNLRibbonWidget& ribbon)
{
    QStringList missing = (TabCommands(ribbon) - ReachableCommands(ribbon)).values();
    missing.sort();
    return missing;
}

} // namespace kp7test
