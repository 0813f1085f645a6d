/*
 * Keeps the ribbon's tabs, contexts and toolbar groups, and reports changes through one callback.
 * The mutators finish in Changed, which either calls OnChanged at once or, inside an update
 * bracket, only marks the change for the outermost EndUpdate. The bar manager's own change list
 * leads to the same place. Groups hold plain toolbar pointers, so BarGone and BarManagerGone must
 * run before those toolbars are used again.
 */
#include "nlib/ui/TNLRibbon.h"

#include "nlib/ui/TNLBarManager.h"

#include <algorithm>

namespace nlib {

bool TNLRibbonTab::HasGroupOf(const TNLBar* bar) const
{
    return std::any_of(Groups.begin(), Groups.end(), [bar](const TNLRibbonTabGroup& g) { return g.ToolBar == bar; });
}

TNLRibbon::TNLRibbon(TNLBarManager* barManager) : m_barManager(barManager)
{
    if (m_barManager) {
        m_barManager->Ribbon = this;
        m_barManager->OnChanged.push_back([this] { Changed(); });
    }
}

TNLRibbon::~TNLRibbon()
{
    if (m_barManager && m_barManager->Ribbon == this) {
        m_barManager->Ribbon = nullptr;
        m_barManager->OnChanged.clear();
    }
}

int TNLRibbon::IndexOfTab(const TNLRibbonTab* tab) const
{
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].get() == tab)
            return int(i);
    return -1;
}

TNLRibbonTab* TNLRibbon::FindTab(const QString& caption) const
{
    for (const auto& tab : m_tabs)
        if (tab->Caption == caption)
            return tab.get();
    return nullptr;
}

TNLRibbonTab* TNLRibbon::AddTab(const QString& caption)
{
    // Tabs are held by unique_ptr, so pointers handed out stay valid when the vector grows.
    m_tabs.push_back(std::make_unique<TNLRibbonTab>(caption));
    if (!m_activeTab)
        m_activeTab = m_tabs.back().get();
    Changed();
    return m_tabs.back().get();
}

void TNLRibbon::SetTabVisible(TNLRibbonTab* tab, bool visible)
{
    if (tab->Visible == visible)
        return;
    // Hiding the active tab leaves m_activeTab as it is; the widget's ShownTab then falls back to
    // the first visible tab.
    tab->Visible = visible;
    Changed();
}

void TNLRibbon::SetTabContext(TNLRibbonTab* tab, TNLRibbonContext* context)
{
    tab->Context = context;
    Changed();
}

void TNLRibbon::AddGroup(TNLRibbonTab* tab, TNLBar* bar, const QString& caption)
{
    // A toolbar fed by several frames is shown once per tab.
    if (tab->HasGroupOf(bar))
        return;
    tab->Groups.push_back({caption, bar});
    Changed();
}

TNLRibbonContext* TNLRibbon::FindContext(const QString& caption) const
{
    for (const auto& c : m_contexts)
        if (c->Caption == caption)
            return c.get();
    return nullptr;
}

TNLRibbonContext* TNLRibbon::AddContext(const QString& caption, TColor color)
{
    m_contexts.push_back(std::make_unique<TNLRibbonContext>(caption, color));
    Changed();
    return m_contexts.back().get();
}

void TNLRibbon::SetContextVisible(TNLRibbonContext* context, bool visible)
{
    context->Visible = visible;
    Changed();
}

void TNLRibbon::SetActiveTab(TNLRibbonTab* tab)
{
    if (m_activeTab == tab)
        return;
    m_activeTab = tab;
    Changed();
}

void TNLRibbon::BeginUpdate() { ++m_updateCount; }

void TNLRibbon::EndUpdate()
{
    // An unmatched call is ignored. With two brackets open, the first call takes the count from 2
    // to 1 and returns; the second reaches 0 and goes on.
    if (m_updateCount == 0 || --m_updateCount > 0)
        return;
    if (m_changed)
        Changed();
}

void TNLRibbon::Changed()
{
    if (m_updateCount > 0) {
        m_changed = true;
        return;
    }
    // Reset before the callback, so a change marked in a bracket the listener leaves open is not
    // wiped afterwards.
    m_changed = false;
    if (OnChanged)
        OnChanged();
}

void TNLRibbon::BarGone(TNLBar* bar)
{
    for (auto& tab : m_tabs) {
        auto& g = tab->Groups;
        // remove_if only moves the kept groups forward, in their order; erase then cuts off the
        // leftover tail.
        g.erase(std::remove_if(g.begin(), g.end(), [bar](const TNLRibbonTabGroup& x) { return x.ToolBar == bar; }),
                g.end());
    }
    Changed();
}

void TNLRibbon::BarManagerGone(TNLBarManager* manager)
{
    if (manager != m_barManager)
        return;
    for (auto& tab : m_tabs)
        tab->Groups.clear();
    // With the pointer null, the destructor no longer touches the manager.
    m_barManager = nullptr;
}

} // namespace nlib
