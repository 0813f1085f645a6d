#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace nlib {

/// The full-window file menu the ribbon's application button opens: a column of pages and
/// command buttons on the left, the active page on the right. Pages may be hidden or
/// disabled; the shown page changes by the user's click or SetActiveTab.
class TNLBackstageView : public QWidget {
public:
    explicit TNLBackstageView(QWidget* parent = nullptr);

    /// A page with its caption; answers its index.
    int AddTab(const QString& caption, QWidget* page);
    /// A command button (a bar item's shared action) below the pages; beginGroup puts a line
    /// before it.
    void AddButton(QAction* action, bool beginGroup = false);
    int TabCount() const { return int(m_tabs.size()); }
    QWidget* TabPage(int index) const { return m_tabs[size_t(index)].Page; }
    QString TabCaption(int index) const { return m_tabs[size_t(index)].Caption; }
    bool TabVisible(int index) const { return m_tabs[size_t(index)].Visible; }
    void SetTabVisible(int index, bool visible);
    bool TabEnabled(int index) const { return m_tabs[size_t(index)].Enabled; }
    void SetTabEnabled(int index, bool enabled);
    int ActiveTab() const { return m_active; }
    /// Shows the page and reports the change (OnTabChanged) when it is another one.
    void SetActiveTab(int index);
    QToolButton* TabButton(int index) const { return m_tabs[size_t(index)].Button; }

    /// Opens the view (OnPopup first) / closes it.
    void Popup();
    void CloseUp();
    bool IsOpen() const { return m_open; }

    std::function<void()> OnPopup;
    std::function<void()> OnTabChanged;
    std::function<void()> OnCloseUp;

protected:
    /// Tab and Shift+Tab stay inside the open view and follow what it shows: the column on the
    /// left from top to bottom, then the page, row by row.
    bool focusNextPrevChild(bool next) override;

private:
    struct TTab {
        QString Caption;
        QWidget* Page;
        QToolButton* Button;
        bool Visible = true;
        bool Enabled = true;
    };
    void Sync();

    /// The focusable widgets of the view in the order they are shown.
    std::vector<QWidget*> FocusOrder() const;

    std::vector<TTab> m_tabs;
    QWidget* m_menu = nullptr;
    /// The widgets the open view covers, disabled while it is open, and the focus before it.
    std::vector<QPointer<QWidget>> m_covered;
    QPointer<QWidget> m_returnFocus;
    int m_active = -1;
    bool m_open = false;
    QVBoxLayout* m_tabColumn;
    QVBoxLayout* m_buttonColumn;
    QStackedWidget* m_pages;
};

} // namespace nlib
