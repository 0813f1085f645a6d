/*
 * Moves the toolbars of an embedded frame into the bars and ribbon of its main window, and out
 * again. A child handler finds its master by walking up the owners, hides its own bars and holds
 * the table that assigns bars to tabs and contexts. The master's Merge and Unmerge both go through
 * Run, which brackets the virtual DoMerge or DoUnmerge with BeginMerge and EndMerge. The ribbon
 * master extends these steps: after the managers are merged, it builds tabs, contexts and groups
 * from the child's table.
 */
#include "nlib/ui/TNLBarHandler.h"

#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"

#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

// Only the nearest window counts, beginning with the owner itself. If that window is not a master
// handler the answer is nullptr, even if a window further up is one.
INLMasterBarHandler* FindMasterBarHandler(QObject* owner)
{
    for (QObject* o = owner; o; o = o->parent()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow())
            return dynamic_cast<INLMasterBarHandler*>(w);
    }
    return nullptr;
}

// ---- child --------------------------------------------------------------------------------------

TNLChildBarHandler::TNLChildBarHandler(TNLBarManager* barManager) : TNLBarHandler(barManager)
{
    if (!barManager)
        return;
    m_masterBarHandler = FindMasterBarHandler(barManager->Owner);
    // Without a master the bars stay as they are, and Merge and Unmerge do nothing.
    if (!m_masterBarHandler)
        return;
    // The frame never shows its toolbars itself: they live in the master's ribbon while merged.
    for (int i = 0; i < barManager->BarCount(); ++i) {
        TNLBar* bar = barManager->Bar(i);
        bar->SetVisible(false);
        bar->DockingStyle = TNLBarDockingStyle::dsNone;
        bar->Position = QPoint(-1024, -1024);
    }
}

TNLChildBarHandler::~TNLChildBarHandler()
{
    // Has to come first: the master looks this handler up by its pointer and needs
    // m_masterBarHandler still set.
    Unmerge();
    m_masterBarHandler = nullptr;
    m_tabContextArray.clear();
}

// A name match, ignoring case, beats the "*" entry wherever it stands. With "*" at 0 and "Edit" at
// 1, "edit" gives 1 and "View" gives 0; without "*", "View" gives -1.
int TNLChildBarHandler::IndexOfBar(const QString& bar) const
{
    int star = -1;
    for (int i = int(m_tabContextArray.size()) - 1; i >= 0; --i) {
        const QString& name = m_tabContextArray[size_t(i)].Bar;
        if (name.compare(bar, Qt::CaseInsensitive) == 0)
            return i;
        if (name == u"*"_s)
            star = i;
    }
    return star;
}

void TNLChildBarHandler::Register(const QString& bar, const QString& tab, const QString& context, bool isDefault)
{
    int i = IndexOfBar(bar);
    if (i < 0) {
        m_tabContextArray.emplace_back();
        i = int(m_tabContextArray.size()) - 1;
    }
    TNLTabContextRec& rec = m_tabContextArray[size_t(i)];
    rec.Bar = bar;
    rec.Tab = tab;
    rec.Context = context;
    rec.Default = false;
    // Clears the mark on all other entries, so at most one is the default.
    if (isDefault)
        for (size_t k = 0; k < m_tabContextArray.size(); ++k)
            m_tabContextArray[k].Default = int(k) == i;
}

// A bar without an entry gives an empty string, which the ribbon's DoMerge takes as having no
// context.
QString TNLChildBarHandler::GetContext(const QString& bar) const
{
    const int i = IndexOfBar(bar);
    return i < 0 ? QString() : m_tabContextArray[size_t(i)].Context;
}

QString TNLChildBarHandler::GetTabCaption(const QString& bar) const
{
    const int i = IndexOfBar(bar);
    return i < 0 ? QString() : m_tabContextArray[size_t(i)].Tab;
}

bool TNLChildBarHandler::GetDefault(const QString& bar) const
{
    const int i = IndexOfBar(bar);
    return i >= 0 && m_tabContextArray[size_t(i)].Default;
}

void TNLChildBarHandler::Merge()
{
    if (m_masterBarHandler && !m_isMerged) {
        // The flag is set only after the master has returned, so a merge that throws leaves the
        // child unmerged and can be tried again.
        m_masterBarHandler->Merge(this);
        m_isMerged = true;
    }
}

void TNLChildBarHandler::Unmerge()
{
    if (m_masterBarHandler && m_isMerged) {
        m_masterBarHandler->Unmerge(this);
        m_isMerged = false;
    }
}

// ---- master -------------------------------------------------------------------------------------

TNLCustomMasterBarHandler::TNLCustomMasterBarHandler(TNLBarManager* barManager) : TNLBarHandler(barManager) {}

TNLCustomMasterBarHandler::~TNLCustomMasterBarHandler()
{
    // Loops over a copy, so the list may change while a child lets go of its master.
    const auto childs = m_mergedChilds;
    for (INLChildBarHandler* child : childs)
        child->DisposeMaster();
    m_mergedChilds.clear();
}

// Hands the child to the steps through m_tempChild and m_tempChildBarManager, which are valid only
// during this call. They are cleared and the updates ended on an exception too, which is then
// passed on. Do not nest calls on one master: the inner one would clear the fields the outer one
// still uses.
template <class F>
void TNLCustomMasterBarHandler::Run(INLChildBarHandler* child, F step)
{
    if (!child || !child->GetBarManager())
        return;
    m_tempChild = child;
    m_tempChildBarManager = child->GetBarManager();
    BeginMerge();
    try {
        step();
    } catch (...) {
        EndMerge();
        m_tempChild = nullptr;
        m_tempChildBarManager = nullptr;
        throw;
    }
    EndMerge();
    m_tempChild = nullptr;
    m_tempChildBarManager = nullptr;
}

void TNLCustomMasterBarHandler::Merge(INLChildBarHandler* child) { Run(child, [this] { DoMerge(); }); }

void TNLCustomMasterBarHandler::Unmerge(INLChildBarHandler* child) { Run(child, [this] { DoUnmerge(); }); }

void TNLCustomMasterBarHandler::BeginMerge()
{
    if (m_barManager)
        m_barManager->BeginUpdate();
    m_tempChildBarManager->BeginUpdate();
}

void TNLCustomMasterBarHandler::EndMerge()
{
    m_tempChildBarManager->EndUpdate();
    if (m_barManager)
        m_barManager->EndUpdate();
}

void TNLCustomMasterBarHandler::DoMerge()
{
    TNLBarManager* child = m_tempChildBarManager;
    // Reverses the hiding done in the child's constructor; DoUnmerge hides the bars again.
    for (int i = 0; i < child->BarCount(); ++i)
        child->Bar(i)->SetVisible(true);
    if (m_barManager)
        m_barManager->Merge(child, true);
    m_mergedChilds.push_back(m_tempChild);
}

void TNLCustomMasterBarHandler::DoUnmerge()
{
    // Searches from the back to remove the latest entry of this child. base() of a reverse
    // iterator points one past its element, hence std::next: for the last of three,
    // next(it).base() is index 2.
    auto it = std::find(m_mergedChilds.rbegin(), m_mergedChilds.rend(), m_tempChild);
    if (it != m_mergedChilds.rend())
        m_mergedChilds.erase(std::next(it).base());
    if (m_barManager)
        m_barManager->Unmerge(m_tempChildBarManager);
    for (int i = 0; i < m_tempChildBarManager->BarCount(); ++i)
        m_tempChildBarManager->Bar(i)->SetVisible(false);
}

// ---- ribbon master ------------------------------------------------------------------------------

TNLMasterRibbonHandler::TNLMasterRibbonHandler(TNLRibbon* ribbon)
    : TNLCustomMasterBarHandler(ribbon ? ribbon->BarManager() : nullptr), m_ribbon(ribbon)
{
}

void TNLMasterRibbonHandler::BeginMerge()
{
    TNLCustomMasterBarHandler::BeginMerge();
    if (m_ribbon)
        m_ribbon->BeginUpdate();
}

void TNLMasterRibbonHandler::EndMerge()
{
    // The ribbon's update ends last, after both managers have finished theirs.
    TNLCustomMasterBarHandler::EndMerge();
    if (m_ribbon)
        m_ribbon->EndUpdate();
}

void TNLMasterRibbonHandler::DoMerge()
{
    TNLCustomMasterBarHandler::DoMerge();
    if (!m_ribbon || !m_barManager)
        return;
    INLChildBarHandler* child = TempChild();
    TNLBarManager* childManager = TempChildBarManager();
    TNLRibbonTab* defaultTab = nullptr;
    for (int b = 0; b < childManager->BarCount(); ++b) {
        const TNLBar* bar = childManager->Bar(b);
        const QString tabCaption = child->GetTabCaption(bar->Name());
        const QString contextCaption = child->GetContext(bar->Name());
        // Tabs are found by caption, so several bars, also of different children, can share one
        // tab.
        TNLRibbonTab* tab = m_ribbon->FindTab(tabCaption);
        if (!tab)
            tab = m_ribbon->AddTab(tabCaption);
        m_ribbon->SetTabVisible(tab, true);
        // Remembers each tab a merge has used once; DoUnmerge changes the visibility of these
        // only.
        if (std::find(m_mergedTabs.begin(), m_mergedTabs.end(), tab) == m_mergedTabs.end())
            m_mergedTabs.push_back(tab);
        if (child->GetDefault(bar->Name()))
            defaultTab = tab;
        if (!contextCaption.isEmpty()) {
            TNLRibbonContext* context = m_ribbon->FindContext(contextCaption);
            if (!context)
                context = m_ribbon->AddContext(contextCaption, clGreen);
            m_ribbon->SetTabContext(tab, context);
            m_ribbon->SetContextVisible(context, true);
        }
        // The base class has merged the managers by now, so the bar is looked up in the master by
        // the child's caption. Without one, the tab stays but gets no group.
        TNLBar* target = m_barManager->BarByCaption(bar->Caption());
        if (!target)
            continue;
        m_ribbon->AddGroup(tab, target, bar->Caption());
        target->SetVisible(true);
        // Sub-menus become buttons at the end of the group. Only this child's links: a link
        // another child brought in was flattened by that child's merge. A sub-item that drops
        // a widget down (a gallery) has nothing to flatten and stays the group's button.
        const size_t count = target->ItemLinks().size();
        // The count is taken before the loop, so links appended below are not visited and a
        // sub-menu inside a sub-menu stays one button. The link is copied because push_back may
        // move the list's storage. Example: links Open and Export, with Export holding A and B,
        // become Open, Export, A, B, and Export is then hidden.
        for (size_t i = 0; i < count; ++i) {
            const TNLBarItemLink link = target->ItemLinks()[i];
            if (link.Origin != childManager || !link.Item || link.Item->Kind() != TNLBarItemKind::SubItem
                || link.Item->DropDownWidget)
                continue;
            for (const TNLBarItemLink& sub : link.Item->ItemLinks())
                target->ItemLinks().push_back({sub.Item, false, childManager});
            link.Item->SetVisible(TNLBarItemVisible::ivNever);
        }
    }
    // Waits until all groups are in place. Without a default bar, the active tab is left alone.
    if (defaultTab)
        m_ribbon->SetActiveTab(defaultTab);
}

void TNLMasterRibbonHandler::DoUnmerge()
{
    TNLCustomMasterBarHandler::DoUnmerge();
    if (!m_ribbon)
        return;
    for (int i = 0; i < m_ribbon->TabCount(); ++i) {
        TNLRibbonTab* tab = m_ribbon->Tab(i);
        // A tab used by a merge stays visible while it still has groups, for instance those of
        // another child.
        if (std::find(m_mergedTabs.begin(), m_mergedTabs.end(), tab) != m_mergedTabs.end())
            m_ribbon->SetTabVisible(tab, !tab->Groups.empty());
    }
    if (m_ribbon->TabCount() > 0)
        m_ribbon->SetActiveTab(m_ribbon->Tab(0));
}

} // namespace nlib
