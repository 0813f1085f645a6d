#pragma once

#include <QString>

#include <vector>

class QObject;

namespace nlib {

class TNLBar;
class TNLBarManager;
class TNLRibbon;
class TNLRibbonTab;

/// Something that has a bar manager.
class INLBarHandler {
public:
    virtual ~INLBarHandler() = default;
    virtual TNLBarManager* GetBarManager() const = 0;
};

/// A frame's side of the merge: on which tab and in which context each of its toolbars goes.
class INLChildBarHandler : public virtual INLBarHandler {
public:
    virtual QString GetContext(const QString& bar) const = 0;
    virtual QString GetTabCaption(const QString& bar) const = 0;
    virtual bool GetDefault(const QString& bar) const = 0;
    /// The master goes: forget it, never call it again.
    virtual void DisposeMaster() = 0;
};

/// The main window's side: takes a child's toolbars in and out.
class INLMasterBarHandler : public virtual INLBarHandler {
public:
    virtual void Merge(INLChildBarHandler* child) = 0;
    virtual void Unmerge(INLChildBarHandler* child) = 0;
};

/// The master of the window an owner sits in: the owner's parents are walked up to the first
/// window; that window's answer when it is a master handler, else none.
INLMasterBarHandler* FindMasterBarHandler(QObject* owner);

/// One registered toolbar: its component name ("*" for every toolbar not registered by
/// name), the caption of the tab it goes to, the caption of the context (empty for none) and
/// whether its tab becomes active after a merge.
struct TNLTabContextRec {
    QString Bar;
    QString Tab;
    QString Context;
    bool Default = false;
};

/// The bar manager a handler works on (not owned).
class TNLBarHandler : public virtual INLBarHandler {
public:
    explicit TNLBarHandler(TNLBarManager* barManager) : m_barManager(barManager) {}
    TNLBarManager* GetBarManager() const override { return m_barManager; }

protected:
    TNLBarManager* m_barManager;
};

/// Made by a view frame for its own bar manager. Finds the master of its window at creation
/// and then hides the frame's toolbars; Merge and Unmerge may be called on every refresh, they
/// act once. Without a master it never merges and leaves the toolbars alone. Owned by the
/// frame; unmerges when it goes.
class TNLChildBarHandler : public TNLBarHandler, public INLChildBarHandler {
public:
    explicit TNLChildBarHandler(TNLBarManager* barManager);
    ~TNLChildBarHandler() override;
    TNLChildBarHandler(const TNLChildBarHandler&) = delete;
    TNLChildBarHandler& operator=(const TNLChildBarHandler&) = delete;

    /// Records or replaces the entry of a toolbar; a default entry becomes the only one.
    void Register(const QString& bar, const QString& tab, const QString& context = {}, bool isDefault = false);
    /// The last entry of that name (letter case ignored), else the first "*" entry, else -1.
    int IndexOfBar(const QString& bar) const;
    QString GetContext(const QString& bar) const override;
    QString GetTabCaption(const QString& bar) const override;
    bool GetDefault(const QString& bar) const override;
    void DisposeMaster() override { m_masterBarHandler = nullptr; }
    void Merge();
    void Unmerge();

    bool IsMerged() const { return m_isMerged; }
    INLMasterBarHandler* MasterBarHandler() const { return m_masterBarHandler; }
    const std::vector<TNLTabContextRec>& TabContextArray() const { return m_tabContextArray; }

private:
    INLMasterBarHandler* m_masterBarHandler = nullptr;
    std::vector<TNLTabContextRec> m_tabContextArray;
    bool m_isMerged = false;
};

/// The master side over a bar manager: merges a child's bar manager into its own inside
/// update brackets of both, and lists the merged children in merge order. When it goes, the
/// children are told to forget it (they are not unmerged).
class TNLCustomMasterBarHandler : public TNLBarHandler, public INLMasterBarHandler {
public:
    explicit TNLCustomMasterBarHandler(TNLBarManager* barManager);
    ~TNLCustomMasterBarHandler() override;
    TNLCustomMasterBarHandler(const TNLCustomMasterBarHandler&) = delete;
    TNLCustomMasterBarHandler& operator=(const TNLCustomMasterBarHandler&) = delete;

    /// Nothing for no child or a child without bar manager.
    void Merge(INLChildBarHandler* child) override;
    void Unmerge(INLChildBarHandler* child) override;
    const std::vector<INLChildBarHandler*>& MergedChilds() const { return m_mergedChilds; }

protected:
    virtual void BeginMerge();
    virtual void EndMerge();
    virtual void DoMerge();
    virtual void DoUnmerge();
    INLChildBarHandler* TempChild() const { return m_tempChild; }
    TNLBarManager* TempChildBarManager() const { return m_tempChildBarManager; }

private:
    template <class F>
    void Run(INLChildBarHandler* child, F step);

    std::vector<INLChildBarHandler*> m_mergedChilds;
    INLChildBarHandler* m_tempChild = nullptr;
    TNLBarManager* m_tempChildBarManager = nullptr;
};

/// The master over a ribbon: each merged toolbar becomes a group on the tab its child names
/// (found or added by caption, in a green context when one is named), sub-menus are flattened
/// into buttons, and the default tab becomes active; an unmerge hides the emptied tabs and
/// activates the first one.
class TNLMasterRibbonHandler : public TNLCustomMasterBarHandler {
public:
    explicit TNLMasterRibbonHandler(TNLRibbon* ribbon);
    TNLRibbon* Ribbon() const { return m_ribbon; }

protected:
    void BeginMerge() override;
    void EndMerge() override;
    void DoMerge() override;
    void DoUnmerge() override;

private:
    TNLRibbon* m_ribbon;
    /// The tabs a merge showed; an unmerge decides only on these, a tab the program hid stays.
    std::vector<TNLRibbonTab*> m_mergedTabs;
};

} // namespace nlib
