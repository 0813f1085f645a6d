#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <QIcon>
#include <QList>

#include <functional>
#include <typeinfo>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QTabBar;
class QToolButton;

namespace nlib {

/// The Boolean of a key in a Windows profile (ini) text: the section's first line of the key,
/// "0" false and other numbers true ("true"/"false" too); defaultValue without it.
bool ProfileReadBool(const QByteArray& content, const QString& section, const QString& key, bool defaultValue);
/// The profile text with the key set to "0" or "1" in its section (added at the end when
/// missing), every other line kept, lines ending with CR LF.
QByteArray ProfileWriteBool(const QByteArray& content, const QString& section, const QString& key, bool value);

/// A frame class: its identity and how to make one (owned by the given widget).
struct TNLCustomFrameClass {
    const std::type_info* Type = nullptr;
    TNLCustomFrame* (*Create)(QWidget* owner) = nullptr;
    explicit operator bool() const { return Type != nullptr; }
};
template <class T>
TNLCustomFrameClass FrameClassOf()
{
    return {&typeid(T), [](QWidget* owner) -> TNLCustomFrame* { return new T(owner); }};
}

/// One registered view: navigation caption, frame class, the caller's tag (the split
/// controller's image index) and the button hint (the caption when empty).
struct TViewDataRec {
    QString Caption;
    TNLCustomFrameClass ViewClass;
    int32_t Tag = 0;
    QString HInt;
};

/// A frame showing one of several views of its data: the registered views, a navigation
/// element (in the descendants) and the one active view frame, made on demand in the client
/// panel and owned by the controller. The selection path is "caption\" + the active view's own.
class TfrmViewController : public TNLCustomFrame {
public:
    using TNLActivateViewClassEvent = std::function<void(TNLCustomFrame* view, int32_t index, int32_t tag)>;

    explicit TfrmViewController(QWidget* owner = nullptr, const QString& name = {});

    virtual void SetActiveIndex(int32_t index);
    virtual void SelectViewItem() {}
    /// Descendants register the views that fit the data (RegisterViewClass).
    virtual void RegisterViews() {}
    virtual void ClearViewItems() {}
    virtual void AddViewItem(const QString& caption, int32_t index) {}
    virtual void SelectFirstView();
    virtual void ActivateView(TNLCustomFrame* frame, int32_t index, int32_t tag);
    virtual void BeginUpdateSelection() { m_updateSelection = true; }
    virtual void EndUpdateSelection() { m_updateSelection = false; }

    QString GetSelection() const override;
    void SetSelection(const QString& selection) override;
    TObject* GetCurrentObject() override;
    /// Drops the active view and the view list at once, then keeps the data.
    void SetData(TObject* data) override;
    void updMain() override;

    void RegisterViewClass(const QString& caption, TNLCustomFrameClass viewClass, int32_t tag, const QString& hint = {});
    int32_t ActiveIndex() const { return m_activeIndex; }
    TNLCustomFrame* ActiveFrame() const { return m_activeFrame; }
    int32_t GetViewCount() const { return int32_t(m_viewClassList.size()); }
    QString GetViewCaption(int32_t index) const;
    TNLCustomFrameClass GetViewClass(int32_t index) const;
    int32_t GetViewTag(int32_t index) const;
    QString GetViewHint(int32_t index) const;
    int32_t IndexOfViewCaption(const QString& caption) const;
    int32_t IndexOfViewTag(int32_t tag) const;
    void ClearViewClassList() { m_viewClassList.clear(); }
    bool IsUpdatingSelection() const { return m_updateSelection; }
    QWidget* ClientPanel() const { return m_pClient; }

    TNLActivateViewClassEvent OnActivateViewClass;

protected:
    /// The row the descendants put their navigation element into, left of the client panel.
    QHBoxLayout* RowLayout() const { return m_row; }

private:
    void FreeActiveFrame();

    std::vector<TViewDataRec> m_viewClassList;
    TNLCustomFrame* m_activeFrame = nullptr;
    int32_t m_activeIndex = -1;
    bool m_updateSelection = false;
    QWidget* m_pClient;
    /// The active view's place inside the client panel's scroll area.
    QWidget* m_viewHost;
    QHBoxLayout* m_row;
};

/// A view controller with a side pane of one radio-grouped button per view (48 pixels wide
/// closed, 200 open) below a header with the expand button; its open state is kept in an ini
/// file.
class TfrmSplitViewController : public TfrmViewController {
public:
    static constexpr int kClosedWidth = 48;
    static constexpr int kOpenedWidth = 200;
    static constexpr int kButtonHeight = 40;

    explicit TfrmSplitViewController(QWidget* owner = nullptr, const QString& name = {});

    void SelectViewItem() override;
    void ClearViewItems() override;
    void AddViewItem(const QString& caption, int32_t index) override;
    void updMain() override;
    void updExpand();

    void PrevView();
    void NextView();
    void bExpandClick();
    void ButtonClick(QObject* sender);
    /// APath + "Settings.View." + the frame's name + ".ini", section "SplitView1: TSplitView",
    /// key "Opened" (0 or 1).
    void StoreToIniFile(const QString& path) const;
    /// Only when the file exists: the open state from it (false when the key is missing).
    void RestoreFromIniFile(const QString& path);
    QString IniFileName(const QString& path) const;

    bool Opened() const { return m_opened; }
    void SetOpened(bool opened);
    const QList<QToolButton*>& Buttons() const { return m_buttonList; }
    QWidget* SplitView() const { return m_splitView; }
    QWidget* HeaderPanel() const { return m_panel1; }
    QToolButton* ExpandButton() const { return m_bExpand; }
    /// The expand button's image: 0 open, 1 closed.
    int ExpandImageIndex() const { return m_expandImageIndex; }
    /// The view buttons' images, by the view's tag.
    QList<QIcon> ImageList;
    /// The expand button's two glyphs (open, closed).
    QList<QIcon> ExpandImages;

private:
    QWidget* m_splitView;
    QWidget* m_panel1;
    QToolButton* m_bExpand;
    QList<QToolButton*> m_buttonList;
    bool m_opened = true;
    int m_expandImageIndex = 0;
};

/// A view controller with a side tab strip of one tab per view: tabs as wide as the widest
/// caption + 8, the strip a tab + 14.
class TfrmTabViewController : public TfrmViewController {
public:
    explicit TfrmTabViewController(QWidget* owner = nullptr, const QString& name = {});

    void SetActiveIndex(int32_t index) override;
    void ClearViewItems() override;
    void AddViewItem(const QString& caption, int32_t index) override;
    void SelectFirstView() override;
    void PrevTab();
    void NextTab();

    QTabBar* TabControl() const { return m_tabControl; }
    int MaxTabWidth() const { return m_maxTabWidth; }
    int TabWidth() const { return m_tabWidth; }

private:
    void TabControlChange();
    QTabBar* m_tabControl;
    int16_t m_maxTabWidth = 0;
    int m_tabWidth = 0;
    bool m_tabsUpdating = false;
};

} // namespace nlib
