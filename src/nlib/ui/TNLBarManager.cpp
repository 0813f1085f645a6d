/*
 * Keeps the commands, toolbars and menus of one window as plain data and turns them into Qt menus
 * on request. State flows one way: setters store a value and SyncAction copies it to the QAction
 * shared by all views of an item, while a user's trigger comes back through Click. Structural
 * changes go to the manager's Changed, which calls the receivers at once or, inside BeginUpdate
 * and EndUpdate, when the outermost bracket closes. A merge copies links, not items, from a child
 * manager and stamps them with their origin, so the child must stay alive until Unmerge has taken
 * them out.
 */
#include "nlib/ui/TNLBarManager.h"

#include "nlib/ui/TNLRibbon.h"
#include "nlib/util/ExceptionHandler.h"

#include <QAction>
#include <QMenu>
#include <QWidgetAction>

#include <algorithm>

namespace nlib {

namespace {

// Recurses through FillMenu for sub-menus, so sub-item links must not form a cycle.
void AddLinksToMenu(QMenu* menu, const std::vector<TNLBarItemLink>& links)
{
    for (const TNLBarItemLink& link : links) {
        TNLBarItem* item = link.Item;
        if (!item || item->Visible() == TNLBarItemVisible::ivNever)
            continue;
        // Runs after the skip above, so a hidden item draws no separator, and a menu cannot start
        // with one.
        if (link.BeginGroup && !menu->isEmpty())
            menu->addSeparator();
        switch (item->Kind()) {
        case TNLBarItemKind::Separator:
            menu->addSection(item->Caption());
            break;
        case TNLBarItemKind::SubItem:
        case TNLBarItemKind::ListItem: {
            QMenu* sub = menu->addMenu(item->Caption());
            item->FillMenu(sub);
            break;
        }
        default:
            // The menu does not own this shared action; clearing the menu removes it from there
            // without deleting it.
            menu->addAction(item->Action());
        }
    }
}

template <class L>
void DropLinksTo(L& links, const TNLBarItem* item)
{
    links.erase(std::remove_if(links.begin(), links.end(), [item](const TNLBarItemLink& l) { return l.Item == item; }),
                links.end());
}

} // namespace

// ---- item ---------------------------------------------------------------------------------------

TNLBarItem::TNLBarItem(TNLBarManager* manager, TNLBarItemKind kind, const QString& name)
    : m_manager(manager), m_kind(kind), m_name(name)
{
}

// Defined here because the header only forward-declares QAction, and the unique_ptr needs the full
// type to delete it.
TNLBarItem::~TNLBarItem() = default;

void TNLBarItem::SetCaption(const QString& caption)
{
    m_caption = caption;
    SyncAction();
}

void TNLBarItem::SetHint(const QString& hint)
{
    m_hint = hint;
    SyncAction();
}

// Unlike the other setters of an item, this one also announces a change of the manager; the early
// return spares the receivers when nothing changed.
void TNLBarItem::SetVisible(TNLBarItemVisible visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    SyncAction();
    m_manager->Changed();
}

void TNLBarItem::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    SyncAction();
}

void TNLBarItem::SetImageIndex(int index)
{
    m_imageIndex = index;
    SyncAction();
}

void TNLBarItem::SetButtonStyle(TNLBarButtonStyle style)
{
    m_buttonStyle = style;
    SyncAction();
}

void TNLBarItem::SetDown(bool down)
{
    // Searches the item's own manager only, so equal group indexes in a merged child stay separate
    // groups. With A down and B in group 2, B.SetDown(true) clears and syncs A first, then presses
    // B.
    if (down && m_groupIndex > 0)
        for (int i = 0; i < m_manager->ItemCount(); ++i) {
            TNLBarItem* other = m_manager->Item(i);
            if (other != this && other->m_groupIndex == m_groupIndex && other->m_down) {
                other->m_down = false;
                other->SyncAction();
            }
        }
    m_down = down;
    SyncAction();
}

// The null origin marks the link as the item's own, as opposed to one copied in by a merge.
void TNLBarItem::AddLink(TNLBarItem* item, bool beginGroup) { m_links.push_back({item, beginGroup, nullptr}); }

void TNLBarItem::ClearLinks() { m_links.clear(); }

void TNLBarItem::SetItems(const QStringList& items)
{
    m_items = items;
    // Index 3 with three new entries becomes -1; index 2 is kept, even if another text now stands
    // there.
    if (m_itemIndex >= m_items.size())
        m_itemIndex = -1;
}

void TNLBarItem::Click(int listIndex)
{
    if (!m_enabled)
        return;
    if (m_kind == TNLBarItemKind::ListItem)
        m_itemIndex = listIndex;
    // A checkable QAction flips its own check before it emits triggered, so m_down still holds the
    // old state here. SetDown then brings both into line, and a click made from code ends in the
    // same state.
    if (m_buttonStyle == TNLBarButtonStyle::bsChecked) {
        if (m_groupIndex == 0 || !m_down)
            SetDown(!m_down);
        else if (AllowAllUp)
            SetDown(false);
        else
            SyncAction(); // the action toggled itself; the group's button stays down
    }
    // Comes last so that the handler already sees the new ItemIndex and down state.
    if (OnClick)
        OnClick(this);
}

QAction* TNLBarItem::Action()
{
    if (!m_action) {
        m_action = std::make_unique<QAction>();
        // Listens to triggered, which setChecked does not emit, so SyncAction cannot set off
        // another Click.
        QObject::connect(m_action.get(), &QAction::triggered, m_action.get(), Guarded([this] { Click(); }));
        SyncAction();
    }
    return m_action.get();
}

void TNLBarItem::SyncAction()
{
    // Before first use there is nothing to update; Action() calls this after creation to copy all
    // state set earlier.
    if (!m_action)
        return;
    m_action->setText(m_caption);
    m_action->setToolTip(m_hint.isEmpty() ? m_caption : m_hint);
    m_action->setStatusTip(m_hint);
    m_action->setEnabled(m_enabled);
    m_action->setVisible(m_visible != TNLBarItemVisible::ivNever);
    m_action->setIcon(m_manager->Image(m_imageIndex));
    // Plain buttons leave the check state alone: even an unchanged setChecked announces a
    // change of the action to everything that shows it.
    const bool checkable = m_buttonStyle == TNLBarButtonStyle::bsChecked;
    if (m_action->isCheckable() != checkable)
        m_action->setCheckable(checkable);
    if (checkable && m_action->isChecked() != m_down)
        m_action->setChecked(m_down);
}

namespace {

/// Shows a widget it does not own in a menu: the menu borrows it while it is open and gives
/// it back parentless, so clearing or deleting the menu never deletes the widget.
class TBorrowedWidgetAction : public QWidgetAction {
public:
    TBorrowedWidgetAction(QObject* parent, QWidget* widget) : QWidgetAction(parent), m_widget(widget) {}
    // The base deletes the widgets it made; this one is only given back.
    ~TBorrowedWidgetAction() override
    {
        // Must happen in this destructor: releaseWidget ends in the virtual deleteWidget, and once
        // the base destructor runs the override below is no longer reached.
        if (m_widget)
            releaseWidget(m_widget);
    }

protected:
    QWidget* createWidget(QWidget* parent) override
    {
        if (!m_widget)
            return nullptr;
        m_widget->setParent(parent);
        // Needed because setParent hides a widget.
        m_widget->show();
        return m_widget;
    }
    void deleteWidget(QWidget* widget) override
    {
        if (widget && widget == m_widget) {
            widget->hide();
            widget->setParent(nullptr);
        }
    }

private:
    // Turns null when the widget's owner deletes it, which the methods above check for.
    QPointer<QWidget> m_widget;
};

} // namespace

// The connections made here capture this item, so it must outlive their use by the menu. A
// drop-down widget takes precedence over entries and links, whatever the kind.
void TNLBarItem::FillMenu(QMenu* menu)
{
    // Deletes the borrowing action of an earlier fill, which hands the widget back before it is
    // lent again.
    menu->clear();
    if (DropDownWidget) {
        if (OnPopup)
            OnPopup();
        menu->addAction(new TBorrowedWidgetAction(menu, DropDownWidget));
        // Every fill connects anew, so the connection ends after one closing; a lasting one would
        // run OnCloseUp three times on the third opening.
        QObject::connect(menu, &QMenu::aboutToHide, menu, Guarded([this] {
                             if (OnCloseUp)
                                 OnCloseUp();
                         }),
                         Qt::SingleShotConnection);
        return;
    }
    if (m_kind == TNLBarItemKind::ListItem) {
        for (int i = 0; i < m_items.size(); ++i) {
            QAction* a = menu->addAction(m_items[i]);
            // The index is captured by value: the third entry calls Click(2), which sets ItemIndex
            // to 2 before OnClick.
            QObject::connect(a, &QAction::triggered, menu, Guarded([this, i] { Click(i); }));
        }
        return;
    }
    AddLinksToMenu(menu, m_links);
}

void TNLBarPopupMenu::FillMenu(QMenu* menu) const
{
    menu->clear();
    AddLinksToMenu(menu, m_links);
}

// ---- toolbar ------------------------------------------------------------------------------------

TNLBar::TNLBar(TNLBarManager* manager, const QString& name, const QString& caption)
    : m_manager(manager), m_name(name), m_caption(caption)
{
}

// Merge reads this flag when it runs; a later change neither adds nor removes links already
// merged.
void TNLBar::SetVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    m_manager->Changed();
}

// ---- bar manager --------------------------------------------------------------------------------

TNLBarManager::TNLBarManager() = default;

TNLBarManager::~TNLBarManager()
{
    // The ribbon outlives no manager it shows, but it may be torn down in either order.
    if (Ribbon)
        Ribbon->BarManagerGone(this);
    // No receiver may be called while the model is being torn down. Items go last, after the bars
    // and menus that link to them.
    OnChanged.clear();
    m_bars.clear();
    m_menus.clear();
    m_items.clear();
}

// With two large and five small images, index 3 gives the small one and index 9 an empty icon.
QIcon TNLBarManager::LargeImage(int index) const
{
    return index >= 0 && index < LargeImages.size() ? LargeImages[index] : Image(index);
}

TNLBarItem* TNLBarManager::AddItem(TNLBarItemKind kind, const QString& name, const QString& caption)
{
    m_items.push_back(std::make_unique<TNLBarItem>(this, kind, name));
    TNLBarItem* item = m_items.back().get();
    item->SetCaption(caption);
    // A non-empty caption thus stays the tooltip until SetHint; with an empty one the tooltip
    // follows later captions.
    item->SetHint(caption);
    return item;
}

// Links go before the item is freed, so none is left dangling in this manager. Copies that a
// master took in a merge are not reached.
void TNLBarManager::DeleteItem(TNLBarItem* item)
{
    for (auto& bar : m_bars)
        DropLinksTo(bar->m_links, item);
    for (auto& menu : m_menus)
        DropLinksTo(menu->ItemLinks(), item);
    for (auto& other : m_items)
        DropLinksTo(other->ItemLinks(), item);
    auto it = std::find_if(m_items.begin(), m_items.end(), [item](const auto& p) { return p.get() == item; });
    if (it != m_items.end())
        m_items.erase(it);
    Changed();
}

TNLBarItem* TNLBarManager::FindItem(const QString& name) const
{
    for (const auto& item : m_items)
        if (item->Name() == name)
            return item.get();
    return nullptr;
}

// The announcement comes while the bar is still empty, and AddLink makes none; bracket the call
// and the links to announce them together.
TNLBar* TNLBarManager::AddBar(const QString& name, const QString& caption)
{
    m_bars.push_back(std::make_unique<TNLBar>(this, name, caption));
    Changed();
    return m_bars.back().get();
}

void TNLBarManager::DeleteBar(TNLBar* bar)
{
    auto it = std::find_if(m_bars.begin(), m_bars.end(), [bar](const auto& p) { return p.get() == bar; });
    if (it == m_bars.end())
        return;
    // Told before the erase, while the bar still exists.
    if (Ribbon)
        Ribbon->BarGone(bar);
    m_bars.erase(it);
    Changed();
}

TNLBar* TNLBarManager::BarByName(const QString& name) const
{
    for (const auto& bar : m_bars)
        if (bar->Name().compare(name, Qt::CaseInsensitive) == 0)
            return bar.get();
    return nullptr;
}

TNLBar* TNLBarManager::BarByCaption(const QString& caption) const
{
    for (const auto& bar : m_bars)
        if (bar->Caption() == caption)
            return bar.get();
    return nullptr;
}

TNLBarPopupMenu* TNLBarManager::AddPopupMenu(const QString& name)
{
    m_menus.push_back(std::make_unique<TNLBarPopupMenu>(name));
    return m_menus.back().get();
}

TNLBarPopupMenu* TNLBarManager::FindPopupMenu(const QString& name) const
{
    for (const auto& menu : m_menus)
        if (menu->Name() == name)
            return menu.get();
    return nullptr;
}

void TNLBarManager::BeginUpdate() { ++m_updateCount; }

void TNLBarManager::EndUpdate()
{
    // An unmatched call is ignored and the count cannot go negative; with two open brackets the
    // first call only lowers it to 1.
    if (m_updateCount == 0 || --m_updateCount > 0)
        return;
    if (m_changed)
        Changed();
}

void TNLBarManager::Changed()
{
    if (m_updateCount > 0) {
        m_changed = true;
        return;
    }
    m_changed = false;
    // Iterates over a copy, so a receiver may add or remove receivers during the call.
    const auto receivers = OnChanged;
    for (const auto& f : receivers)
        if (f)
            f();
}

// Bars are matched by exact caption, not by name. Callers must not merge a child twice in a row,
// as its links would be appended again.
void TNLBarManager::Merge(TNLBarManager* child, bool createBars)
{
    if (!child || child == this)
        return;
    BeginUpdate();
    for (const auto& childBar : child->m_bars) {
        if (!childBar->Visible())
            continue;
        TNLBar* target = BarByCaption(childBar->Caption());
        if (!target) {
            if (!createBars)
                continue;
            target = AddBar(childBar->Name(), childBar->Caption());
            target->m_createdByMerge = true;
        }
        // The origin becomes child even for links that child itself received from a merge, so
        // Unmerge(child) finds them all.
        for (const TNLBarItemLink& link : childBar->ItemLinks())
            target->m_links.push_back({link.Item, link.BeginGroup, child});
        target->m_mergedFrom.push_back(child);
    }
    m_merged.push_back(child);
    Changed();
    EndUpdate();
}

void TNLBarManager::Unmerge(TNLBarManager* child)
{
    // Essential: own links have a null origin, so a null child would erase every one of them.
    if (!child)
        return;
    BeginUpdate();
    std::vector<TNLBar*> emptied;
    for (const auto& bar : m_bars) {
        auto& links = bar->m_links;
        links.erase(std::remove_if(links.begin(), links.end(),
                                   [child](const TNLBarItemLink& l) { return l.Origin == child; }),
                    links.end());
        auto& from = bar->m_mergedFrom;
        from.erase(std::remove(from.begin(), from.end(), child), from.end());
        // If A created the bar and B joined it, unmerging A leaves B in the list and the bar
        // stays; unmerging B then removes it.
        if (bar->m_createdByMerge && from.empty())
            emptied.push_back(bar.get());
    }
    // Deleted after the loop, since DeleteBar erases from the m_bars being walked.
    for (TNLBar* bar : emptied)
        DeleteBar(bar);
    m_merged.erase(std::remove(m_merged.begin(), m_merged.end(), child), m_merged.end());
    Changed();
    EndUpdate();
}

} // namespace nlib
