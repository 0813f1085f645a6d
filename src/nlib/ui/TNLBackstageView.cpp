#include "nlib/ui/TNLBackstageView.h"
#include "nlib/util/ExceptionHandler.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace nlib {

TNLBackstageView::TNLBackstageView(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BackstageView"_s);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* left = new QWidget(this);
    left->setObjectName(u"BackstageMenu"_s);
    left->setFixedWidth(150);
    left->setAutoFillBackground(true);
    QPalette lp = left->palette();
    lp.setColor(QPalette::Window, QColor(43, 87, 154));
    lp.setColor(QPalette::ButtonText, Qt::white);
    left->setPalette(lp);
    left->setStyleSheet(u"QToolButton { color: white; border: none; padding: 8px 16px; text-align: left; }"
                        " QToolButton:checked { background: #19478a; } QToolButton:hover { background: #3e6db5; }"
                        " QToolButton:disabled { color: #8fa9d3; }"_s);
    auto* leftCol = new QVBoxLayout(left);
    leftCol->setContentsMargins(0, 8, 0, 8);
    leftCol->setSpacing(0);
    auto* back = new QToolButton(left);
    back->setText(u"\u2190"_s);
    back->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(back, &QToolButton::clicked, this, Guarded([this] { CloseUp(); }));
    leftCol->addWidget(back);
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
    hide();
}

int TNLBackstageView::AddTab(const QString& caption, QWidget* page)
{
    auto* b = new QToolButton(this);
    b->setText(caption);
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int index = int(m_tabs.size());
    QObject::connect(b, &QToolButton::clicked, this, Guarded([this, index] { SetActiveTab(index); }));
    m_tabColumn->addWidget(b);
    m_pages->addWidget(page);
    m_tabs.push_back({caption, page, b});
    if (m_active < 0)
        m_active = index;
    Sync();
    return index;
}

void TNLBackstageView::AddButton(QAction* action, bool beginGroup)
{
    if (beginGroup) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(u"color: #6f8fc4;"_s);
        m_buttonColumn->addWidget(line);
    }
    auto* b = new QToolButton(this);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A button follows its command's visibility, as the bars do.
    b->setVisible(action->isVisible());
    QObject::connect(action, &QAction::changed, b, Guarded([b, action] { b->setVisible(action->isVisible()); }));
    m_buttonColumn->addWidget(b);
}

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
    if (OnPopup)
        OnPopup();
    m_open = true;
    show();
    raise();
}

void TNLBackstageView::CloseUp()
{
    if (!m_open)
        return;
    m_open = false;
    hide();
    if (OnCloseUp)
        OnCloseUp();
}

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
