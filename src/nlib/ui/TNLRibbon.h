#pragma once

#include "nlib/core/UITypes.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace nlib {

class TNLBar;
class TNLBarManager;

inline constexpr TColor clGreen = TColor(0x008000);

/// A contextual tab group: caption and colour of the band over its tabs.
class TNLRibbonContext {
public:
    TNLRibbonContext(const QString& caption, TColor color) : Caption(caption), Color(color) {}
    QString Caption;
    TColor Color;
    bool Visible = false;
};

/// A group of a ribbon tab: its caption and the toolbar whose items it shows.
struct TNLRibbonTabGroup {
    QString Caption;
    TNLBar* ToolBar = nullptr;
};

/// A ribbon tab: caption, visibility, its context (none for a plain tab) and its groups.
class TNLRibbonTab {
public:
    explicit TNLRibbonTab(const QString& caption) : Caption(caption) {}
    QString Caption;
    bool Visible = true;
    TNLRibbonContext* Context = nullptr;
    std::vector<TNLRibbonTabGroup> Groups;
    bool HasGroupOf(const TNLBar* bar) const;
};

/// The ribbon's model: tabs found or added by caption, contexts by caption and colour, groups
/// bound to toolbars of its bar manager, the active tab and an update bracket. Owns its tabs and
/// contexts; the bar manager is not owned (a toolbar that goes takes its groups with it).
/// OnChanged runs once per outermost bracket that changed something.
class TNLRibbon {
public:
    explicit TNLRibbon(TNLBarManager* barManager);
    ~TNLRibbon();
    TNLRibbon(const TNLRibbon&) = delete;
    TNLRibbon& operator=(const TNLRibbon&) = delete;

    TNLBarManager* BarManager() const { return m_barManager; }

    int TabCount() const { return int(m_tabs.size()); }
    TNLRibbonTab* Tab(int index) const { return m_tabs[size_t(index)].get(); }
    int IndexOfTab(const TNLRibbonTab* tab) const;
    TNLRibbonTab* FindTab(const QString& caption) const;
    TNLRibbonTab* AddTab(const QString& caption);
    void SetTabVisible(TNLRibbonTab* tab, bool visible);
    void SetTabContext(TNLRibbonTab* tab, TNLRibbonContext* context);
    void AddGroup(TNLRibbonTab* tab, TNLBar* bar, const QString& caption);

    int ContextCount() const { return int(m_contexts.size()); }
    TNLRibbonContext* Context(int index) const { return m_contexts[size_t(index)].get(); }
    TNLRibbonContext* FindContext(const QString& caption) const;
    TNLRibbonContext* AddContext(const QString& caption, TColor color);
    void SetContextVisible(TNLRibbonContext* context, bool visible);

    TNLRibbonTab* ActiveTab() const { return m_activeTab; }
    void SetActiveTab(TNLRibbonTab* tab);

    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return m_updateCount > 0; }
    void Changed();
    std::function<void()> OnChanged;

    /// From the bar manager: a toolbar goes, so do its groups.
    void BarGone(TNLBar* bar);
    void BarManagerGone(TNLBarManager* manager);

private:
    TNLBarManager* m_barManager;
    std::vector<std::unique_ptr<TNLRibbonTab>> m_tabs;
    std::vector<std::unique_ptr<TNLRibbonContext>> m_contexts;
    TNLRibbonTab* m_activeTab = nullptr;
    int m_updateCount = 0;
    bool m_changed = false;
};

} // namespace nlib
