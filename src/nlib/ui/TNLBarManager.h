#pragma once

#include <QIcon>
#include <QPointer>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace nlib {

class TNLBar;
class TNLBarItem;
class TNLBarManager;
class TNLBarPopupMenu;
class TNLRibbon;

enum class TNLBarItemKind : uint8_t { LargeButton, Button, SubItem, ListItem, Separator };
/// ivNever keeps an item out of every bar and menu.
enum class TNLBarItemVisible : uint8_t { ivAlways, ivNever };
enum class TNLBarDockingStyle : uint8_t { dsNone, dsTop };
/// bsChecked makes a button a check button: it keeps a down state, shared with the buttons of
/// its group (GroupIndex > 0) like radio buttons.
enum class TNLBarButtonStyle : uint8_t { bsDefault, bsChecked };

/// One place of an item on a toolbar, in a sub-menu or a pop-up menu; never owns the item.
/// Origin is the bar manager whose merge put the link there (none for links of its own).
struct TNLBarItemLink {
    TNLBarItem* Item = nullptr;
    bool BeginGroup = false;
    TNLBarManager* Origin = nullptr;
};

/// A command of a bar manager: its kind, texts, images, state and click. Every bar and menu that
/// shows the item shares its one QAction, so a change of caption or state shows everywhere at
/// once. A sub-menu item has links of its own; a list item offers Items and answers ItemIndex;
/// a large button may carry a drop-down pop-up menu. Owned by its bar manager.
class TNLBarItem {
public:
    TNLBarItem(TNLBarManager* manager, TNLBarItemKind kind, const QString& name);
    ~TNLBarItem();
    TNLBarItem(const TNLBarItem&) = delete;
    TNLBarItem& operator=(const TNLBarItem&) = delete;

    TNLBarManager* Manager() const { return m_manager; }
    TNLBarItemKind Kind() const { return m_kind; }
    const QString& Name() const { return m_name; }

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    TNLBarItemVisible Visible() const { return m_visible; }
    void SetVisible(TNLBarItemVisible visible);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    int LargeImageIndex() const { return m_largeImageIndex; }
    void SetLargeImageIndex(int index) { m_largeImageIndex = index; }

    TNLBarButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(TNLBarButtonStyle style);
    /// The down state of a check button. Setting it down releases the other buttons of the
    /// same group of the manager; no click is run.
    bool Down() const { return m_down; }
    void SetDown(bool down);
    /// 0: no group.
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int index) { m_groupIndex = index; }
    /// Whether a click may release the down button of a group (leaving none down).
    bool AllowAllUp = false;

    /// The caller's data (a document type of the new-document buttons).
    const void* Data = nullptr;
    /// Runs on a click (list item: after ItemIndex was set to the entry).
    std::function<void(TNLBarItem*)> OnClick;

    /// Sub-menu links.
    std::vector<TNLBarItemLink>& ItemLinks() { return m_links; }
    const std::vector<TNLBarItemLink>& ItemLinks() const { return m_links; }
    void AddLink(TNLBarItem* item, bool beginGroup = false);
    void ClearLinks();
    /// The entries of a list item.
    const QStringList& Items() const { return m_items; }
    void SetItems(const QStringList& items);
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index) { m_itemIndex = index; }
    /// The drop-down menu of a large button (not owned; the bar manager owns its menus).
    TNLBarPopupMenu* DropDownMenu = nullptr;
    /// A widget a sub-item drops down in place of its links (a gallery). Not owned: while the
    /// menu shows it the menu is its parent, afterwards it has none. OnPopup runs before it
    /// shows, OnCloseUp when the menu closes.
    QWidget* DropDownWidget = nullptr;
    std::function<void()> OnPopup;
    std::function<void()> OnCloseUp;

    /// Runs a click as the user's: ItemIndex first for a list item, the down state of a check
    /// button (toggled; in a group pressed, released only with AllowAllUp), then OnClick.
    void Click(int listIndex = -1);
    /// The shared action, made on first use.
    QAction* Action();
    /// A menu of the sub-menu links or the list entries, rebuilt from the model.
    void FillMenu(QMenu* menu);

private:
    void SyncAction();

    TNLBarManager* m_manager;
    TNLBarItemKind m_kind;
    QString m_name;
    QString m_caption;
    QString m_hint;
    TNLBarItemVisible m_visible = TNLBarItemVisible::ivAlways;
    bool m_enabled = true;
    int m_imageIndex = -1;
    int m_largeImageIndex = -1;
    TNLBarButtonStyle m_buttonStyle = TNLBarButtonStyle::bsDefault;
    bool m_down = false;
    int m_groupIndex = 0;
    std::vector<TNLBarItemLink> m_links;
    QStringList m_items;
    int m_itemIndex = -1;
    std::unique_ptr<QAction> m_action;
};

/// A pop-up menu of a bar manager: links only.
class TNLBarPopupMenu {
public:
    explicit TNLBarPopupMenu(const QString& name) : m_name(name) {}
    const QString& Name() const { return m_name; }
    std::vector<TNLBarItemLink>& ItemLinks() { return m_links; }
    const std::vector<TNLBarItemLink>& ItemLinks() const { return m_links; }
    void AddLink(TNLBarItem* item, bool beginGroup = false) { m_links.push_back({item, beginGroup, nullptr}); }
    void ClearLinks() { m_links.clear(); }
    /// Fills the menu with the shared actions of the links.
    void FillMenu(QMenu* menu) const;

private:
    QString m_name;
    std::vector<TNLBarItemLink> m_links;
};

/// A toolbar of a bar manager: its component name, caption, visibility, docking and position,
/// and its item links in order. A toolbar of a master created by a merge remembers that, and
/// goes when the last merged bar manager that fed it is taken out.
class TNLBar {
public:
    TNLBar(TNLBarManager* manager, const QString& name, const QString& caption);

    TNLBarManager* Manager() const { return m_manager; }
    const QString& Name() const { return m_name; }
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    TNLBarDockingStyle DockingStyle = TNLBarDockingStyle::dsTop;
    QPoint Position;

    std::vector<TNLBarItemLink>& ItemLinks() { return m_links; }
    const std::vector<TNLBarItemLink>& ItemLinks() const { return m_links; }
    void AddLink(TNLBarItem* item, bool beginGroup = false) { m_links.push_back({item, beginGroup, nullptr}); }

    bool CreatedByMerge() const { return m_createdByMerge; }
    /// The child bar managers merged into this toolbar, in merge order.
    const std::vector<TNLBarManager*>& MergedFrom() const { return m_mergedFrom; }

private:
    friend class TNLBarManager;
    TNLBarManager* m_manager;
    QString m_name;
    QString m_caption;
    bool m_visible = true;
    std::vector<TNLBarItemLink> m_links;
    bool m_createdByMerge = false;
    std::vector<TNLBarManager*> m_mergedFrom;
};

/// The items, toolbars and pop-up menus of one window or frame, their images, update brackets
/// and the merge of another bar manager into this one. Owns everything it holds; a child
/// merged in must be unmerged before it goes (its items are linked from here), which the bar
/// handlers ensure. Changes inside a bracket are announced once, at its end.
class TNLBarManager {
public:
    TNLBarManager();
    ~TNLBarManager();
    TNLBarManager(const TNLBarManager&) = delete;
    TNLBarManager& operator=(const TNLBarManager&) = delete;

    /// The widget that owns the bar manager: the start of the walk to the main window.
    QObject* Owner = nullptr;
    /// Small and large images, by index.
    QList<QIcon> Images;
    QList<QIcon> LargeImages;
    QIcon Image(int index) const { return index >= 0 && index < Images.size() ? Images[index] : QIcon(); }
    QIcon LargeImage(int index) const;

    TNLBarItem* AddItem(TNLBarItemKind kind, const QString& name, const QString& caption = {});
    /// Frees an item and drops its links from every bar, menu and sub-menu of this manager.
    void DeleteItem(TNLBarItem* item);
    TNLBarItem* FindItem(const QString& name) const;
    int ItemCount() const { return int(m_items.size()); }
    TNLBarItem* Item(int index) const { return m_items[size_t(index)].get(); }

    TNLBar* AddBar(const QString& name, const QString& caption);
    void DeleteBar(TNLBar* bar);
    int BarCount() const { return int(m_bars.size()); }
    TNLBar* Bar(int index) const { return m_bars[size_t(index)].get(); }
    TNLBar* BarByName(const QString& name) const;
    /// The first toolbar of that caption (exact), none without one.
    TNLBar* BarByCaption(const QString& caption) const;

    TNLBarPopupMenu* AddPopupMenu(const QString& name);
    TNLBarPopupMenu* FindPopupMenu(const QString& name) const;

    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return m_updateCount > 0; }
    /// Announces a change: at once outside a bracket, else at its end.
    void Changed();
    /// Receivers of the change announcement (the ribbon, the bars shown).
    std::vector<std::function<void()>> OnChanged;

    /// Every visible toolbar of child joins this manager's toolbar of its caption, or (when
    /// createBars) a new one of that caption; its links are appended with child as origin.
    void Merge(TNLBarManager* child, bool createBars);
    /// Takes child's links out of every toolbar; toolbars created by merging go when nothing
    /// fed by a merge remains in them.
    void Unmerge(TNLBarManager* child);
    /// The managers merged in, in merge order.
    const std::vector<TNLBarManager*>& MergedManagers() const { return m_merged; }

    /// The ribbon shown over this manager's toolbars (it drops the groups of a toolbar that goes).
    TNLRibbon* Ribbon = nullptr;

private:
    std::vector<std::unique_ptr<TNLBarItem>> m_items;
    std::vector<std::unique_ptr<TNLBar>> m_bars;
    std::vector<std::unique_ptr<TNLBarPopupMenu>> m_menus;
    std::vector<TNLBarManager*> m_merged;
    int m_updateCount = 0;
    bool m_changed = false;
};

} // namespace nlib
