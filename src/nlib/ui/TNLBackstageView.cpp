/*
 * Shows a menu column and a stack of pages over the rest of the window, and keeps the keyboard
 * inside while it is open. Tab changes go through m_tabs and m_active, which Sync then copies to
 * the buttons and the page stack. Popup disables the sibling widgets it covers and remembers the
 * focus; CloseUp undoes both, so the two work as a pair around m_open. While open, Tab and
 * Shift+Tab walk the list FocusOrder makes afresh at each key press.
 */
#include "nlib/ui/TNLBackstageView.h"
#include "nlib/util/ExceptionHandler.h"

#include "nlib/ui/FixedPalette.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace nlib {

TNLBackstageView::TNLBackstageView(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BackstageView"_s);
    setAutoFillBackground(true);
    // The pages are white with dark texts, the column on the left blue with white ones: both
    // colours of each fixed, whatever the desktop's colour theme.
    SetFixedPalette(this, Qt::white, QColor(0x30, 0x30, 0x30));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* left = new QWidget(this);
    left->setObjectName(u"BackstageMenu"_s);
    left->setFixedWidth(150);
    left->setAutoFillBackground(true);
    m_menu = left;
    SetFixedPalette(left, QColor(43, 87, 154), Qt::white);
    left->setStyleSheet(u"QToolButton { color: white; border: none; padding: 8px 16px; text-align: left; }"
                        " QToolButton:checked { background: #19478a; } QToolButton:hover { background: #3e6db5; }"
                        " QToolButton:focus { background: #3e6db5; text-decoration: underline; }"
                        " QToolButton:disabled { color: #8fa9d3; }"_s);
    auto* leftCol = new QVBoxLayout(left);
    leftCol->setContentsMargins(0, 8, 0, 8);
    leftCol->setSpacing(0);
    auto* back = new QToolButton(left);
    back->setText(u"\u2190"_s);
    back->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(back, &QToolButton::clicked, this, Guarded([this] { CloseUp(); }));
    leftCol->addWidget(back);
    // Tabs and command buttons have a layout each, so the tabs stay above the buttons whatever the
    // order of the AddTab and AddButton calls.
    m_tabColumn = new QVBoxLayout;
    m_tabColumn->setSpacing(0);
    leftCol->addLayout(m_tabColumn);
    m_buttonColumn = new QVBoxLayout;
    m_buttonColumn->setSpacing(0);
    leftCol->addLayout(m_buttonColumn);
    leftCol->addStretch(1);
    row->addWidget(left);
    m_pages = new QStackedWidget(this);
    row->addWidget(m_pages, 1);
    // Escape closes the view, as it closes every menu.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Escape to the time the focus is in the view or one of its children, so other parts of
    // the window keep their own use of the key.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, this, Guarded([this] { CloseUp(); }));
    hide();
}

int TNLBackstageView::AddTab(const QString& caption, QWidget* page)
{
    auto* b = new QToolButton(m_menu);
    b->setText(caption);
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The same index serves m_tabs, the page stack and the click handler. It holds because each
    // call appends one entry to both lists and nothing here removes or reorders them.
    const int index = int(m_tabs.size());
    QObject::connect(b, &QToolButton::clicked, this, Guarded([this, index] { SetActiveTab(index); }));
    m_tabColumn->addWidget(b);
    m_pages->addWidget(page);
    m_tabs.push_back({caption, page, b});
    // The first page added becomes the active one, without a call of OnTabChanged.
    if (m_active < 0)
        m_active = index;
    Sync();
    return index;
}

void TNLBackstageView::AddButton(QAction* action, bool beginGroup)
{
    if (beginGroup) {
        auto* line = new QFrame(m_menu);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(u"color: #6f8fc4;"_s);
        m_buttonColumn->addWidget(line);
    }
    auto* b = new QToolButton(m_menu);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A button follows its command's visibility, as the bars do.
    b->setVisible(action->isVisible());
    // With b as the receiver, the connection ends when the button is destroyed, so the handler
    // does not run on a dead button.
    QObject::connect(action, &QAction::changed, b, Guarded([b, action] { b->setVisible(action->isVisible()); }));
    m_buttonColumn->addWidget(b);
}

// The index must come from AddTab, as it is not checked. Only the tab's button is affected;
// m_active stays as it is.
void TNLBackstageView::SetTabVisible(int index, bool visible)
{
    m_tabs[size_t(index)].Visible = visible;
    Sync();
}

void TNLBackstageView::SetTabEnabled(int index, bool enabled)
{
    m_tabs[size_t(index)].Enabled = enabled;
    Sync();
}

void TNLBackstageView::SetActiveTab(int index)
{
    if (index < 0 || index >= TabCount() || index == m_active)
        return;
    m_active = index;
    Sync();
    if (OnTabChanged)
        OnTabChanged();
}

void TNLBackstageView::Popup()
{
    // Called before the view is shown, so a handler can bring tabs and pages up to date first. It
    // also runs when the view is already open.
    if (OnPopup)
        OnPopup();
    const bool wasOpen = m_open;
    m_open = true;
    show();
    raise();
    // A second pass would clear m_covered while its widgets are still disabled, and since disabled
    // widgets are not collected again, CloseUp could no longer enable them.
    if (wasOpen)
        return;
    // What the view covers can be neither reached with Tab nor clicked while it is open.
    QWidget* focus = QApplication::focusWidget();
    // Taken before the loop below disables anything, because a widget loses the focus when it is
    // disabled. A focus already inside the view is not kept.
    m_returnFocus = focus && !isAncestorOf(focus) ? focus : nullptr;
    m_covered.clear();
    if (QWidget* parent = parentWidget())
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Siblings share the parent's coordinates, so the geometries compare directly. Widgets
            // that are already disabled are passed over, otherwise CloseUp would enable what the
            // program had disabled itself.
            if (w && w != this && !w->isWindow() && w->isVisible() && w->isEnabled()
                && w->geometry().intersects(geometry())) {
                w->setEnabled(false);
                m_covered.emplace_back(w);
            }
        }
    if (m_active >= 0 && m_tabs[size_t(m_active)].Button->isVisible())
        m_tabs[size_t(m_active)].Button->setFocus(Qt::PopupFocusReason);
    else if (const std::vector<QWidget*> order = FocusOrder(); !order.empty())
        order.front()->setFocus(Qt::PopupFocusReason);
}

void TNLBackstageView::CloseUp()
{
    if (!m_open)
        return;
    // Cleared before hide(), so that a focus move caused by hiding takes the base class's path in
    // focusNextPrevChild. It also makes a repeated call return at once, with one OnCloseUp for
    // each opening.
    m_open = false;
    hide();
    // Comes before the focus is given back, since a disabled widget cannot take it. Widgets
    // deleted in the meantime read as null and are skipped.
    for (const QPointer<QWidget>& w : m_covered)
        if (w)
            w->setEnabled(true);
    m_covered.clear();
    if (QWidget* back = m_returnFocus; back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::PopupFocusReason);
    m_returnFocus = nullptr;
    if (OnCloseUp)
        OnCloseUp();
}

// Sorts by column, then top edge, then left edge, all in the view's coordinates. A menu button at
// y = 300 thus comes before a page field at y = 10. Widgets with a focus proxy are left out, as
// setFocus would land on the proxy instead.
std::vector<QWidget*> TNLBackstageView::FocusOrder() const
{
    struct TPlace {
        int Column, Y, X;
        QWidget* Widget;
    };
    std::vector<TPlace> places;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isVisibleTo(this) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        const QPoint at = w->mapTo(this, QPoint(0, 0));
        places.push_back({m_menu->isAncestorOf(w) ? 0 : 1, at.y(), at.x(), w});
    }
    std::sort(places.begin(), places.end(), [](const TPlace& a, const TPlace& b) {
        return std::tie(a.Column, a.Y, a.X) < std::tie(b.Column, b.Y, b.X);
    });
    std::vector<QWidget*> order;
    for (const TPlace& p : places)
        order.push_back(p.Widget);
    return order;
}

bool TNLBackstageView::focusNextPrevChild(bool next)
{
    if (!m_open)
        return QWidget::focusNextPrevChild(next);
    const std::vector<QWidget*> order = FocusOrder();
    // Answering true although nothing moved stops the search here, so the focus does not leave the
    // open view.
    if (order.empty())
        return true;
    const auto at = std::find(order.begin(), order.end(), QApplication::focusWidget());
    // When the focus is on none of the listed widgets, these starts make Tab go to the first and
    // Shift+Tab to the last.
    int index = at == order.end() ? (next ? -1 : 0) : int(at - order.begin());
    const int count = int(order.size());
    // The second modulo brings a negative remainder back into range: with 4 widgets, Shift+Tab
    // from 0 gives (-1 + 4) % 4 = 3.
    index = ((index + (next ? 1 : -1)) % count + count) % count;
    order[size_t(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Must run after every change of m_tabs or m_active. setChecked does not emit clicked, so this
// does not lead back into SetActiveTab.
void TNLBackstageView::Sync()
{
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        TTab& t = m_tabs[i];
        t.Button->setVisible(t.Visible);
        t.Button->setEnabled(t.Enabled);
        t.Button->setChecked(int(i) == m_active);
    }
    if (m_active >= 0)
        m_pages->setCurrentIndex(m_active);
}

} // namespace nlib
