#include "nlib/ui/TNLRibbonWidget.h"

#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/util/ExceptionHandler.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

const QColor kAccent(43, 87, 154);

QToolButton* MakeButton(TNLBarItem* item, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    TNLBarManager* m = item->Manager();
    const bool large = item->Kind() == TNLBarItemKind::LargeButton || item->Kind() == TNLBarItemKind::SubItem
                       || item->Kind() == TNLBarItemKind::ListItem;
    if (item->Kind() == TNLBarItemKind::SubItem || item->Kind() == TNLBarItemKind::ListItem) {
        b->setText(item->Caption());
        b->setToolTip(item->Hint());
        b->setIcon(m->LargeImage(item->LargeImageIndex() >= 0 ? item->LargeImageIndex() : item->ImageIndex()));
        b->setEnabled(item->Enabled());
        auto* menu = new QMenu(b);
        QObject::connect(menu, &QMenu::aboutToShow, menu, Guarded([item, menu] { item->FillMenu(menu); }));
        b->setMenu(menu);
        b->setPopupMode(QToolButton::InstantPopup);
    } else {
        b->setDefaultAction(item->Action());
        if (item->Kind() == TNLBarItemKind::LargeButton && item->LargeImageIndex() >= 0)
            b->setIcon(m->LargeImage(item->LargeImageIndex()));
        if (TNLBarPopupMenu* pm = item->DropDownMenu) {
            auto* menu = new QMenu(b);
            QObject::connect(menu, &QMenu::aboutToShow, menu, Guarded([pm, menu] { pm->FillMenu(menu); }));
            b->setMenu(menu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    if (large) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(32, 32));
        b->setMinimumHeight(64);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(16, 16));
    }
    return b;
}

} // namespace

TNLRibbonWidget::TNLRibbonWidget(TNLRibbon* ribbon, QWidget* parent) : QWidget(parent), m_ribbon(ribbon)
{
    setObjectName(u"dxRibbon1"_s);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(243, 243, 243));
    setPalette(p);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, kHeaderHeight, 0, 0);
    col->setSpacing(0);
    m_appButton = new QToolButton(this);
    m_appButton->setText(u"Datei"_s);
    m_appButton->setAutoRaise(true);
    m_appButton->setStyleSheet(u"QToolButton { background: #2b579a; color: white; padding: 4px 14px; border: none; }"_s);
    m_appButton->setGeometry(0, kBandHeight, 64, kHeaderHeight - kBandHeight);
    QObject::connect(m_appButton, &QToolButton::clicked, this, Guarded([this] {
        if (OnApplicationButtonClick)
            OnApplicationButtonClick();
    }));
    auto* host = new QWidget(this);
    m_groupRow = new QHBoxLayout(host);
    m_groupRow->setContentsMargins(4, 2, 4, 2);
    m_groupRow->setSpacing(2);
    col->addWidget(host);
    host->setMinimumHeight(92);
    if (m_ribbon)
        m_ribbon->OnChanged = [this] { Rebuild(); };
    Rebuild();
}

TNLRibbonWidget::~TNLRibbonWidget()
{
    if (m_ribbon)
        m_ribbon->OnChanged = nullptr;
}

TNLRibbonTab* TNLRibbonWidget::ShownTab() const
{
    if (!m_ribbon)
        return nullptr;
    TNLRibbonTab* active = m_ribbon->ActiveTab();
    if (active && active->Visible && m_ribbon->IndexOfTab(active) >= 0)
        return active;
    for (int i = 0; i < m_ribbon->TabCount(); ++i)
        if (m_ribbon->Tab(i)->Visible)
            return m_ribbon->Tab(i);
    return nullptr;
}

void TNLRibbonWidget::LayoutTabs()
{
    m_places.clear();
    if (!m_ribbon)
        return;
    const QFontMetrics fm(font());
    int x = m_appButton->width() + 4;
    for (int i = 0; i < m_ribbon->TabCount(); ++i) {
        TNLRibbonTab* tab = m_ribbon->Tab(i);
        if (!tab->Visible)
            continue;
        int w = fm.horizontalAdvance(tab->Caption) + 24;
        if (tab->Context && tab->Context->Visible)
            w = std::max(w, fm.horizontalAdvance(tab->Context->Caption) + 12);
        m_places.push_back({tab, QRect(x, kBandHeight, w, kHeaderHeight - kBandHeight)});
        x += w;
    }
}

void TNLRibbonWidget::Rebuild()
{
    LayoutTabs();
    // Old buttons may be the sender of the click that led here: they go later.
    if (m_groups) {
        m_groups->hide();
        m_groupRow->removeWidget(m_groups);
        m_groups->deleteLater();
    }
    m_buttons.clear();
    m_groups = new QWidget(m_groupRow->parentWidget());
    auto* row = new QHBoxLayout(m_groups);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    if (TNLRibbonTab* tab = ShownTab()) {
        for (const TNLRibbonTabGroup& g : tab->Groups) {
            if (!g.ToolBar)
                continue;
            auto* frame = new QFrame(m_groups);
            frame->setFrameShape(QFrame::NoFrame);
            auto* fcol = new QVBoxLayout(frame);
            fcol->setContentsMargins(2, 0, 2, 0);
            fcol->setSpacing(0);
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(1);
            for (const TNLBarItemLink& link : g.ToolBar->ItemLinks()) {
                TNLBarItem* item = link.Item;
                if (!item || item->Visible() == TNLBarItemVisible::ivNever)
                    continue;
                if (item->Kind() == TNLBarItemKind::Separator || link.BeginGroup) {
                    auto* line = new QFrame(frame);
                    line->setFrameShape(QFrame::VLine);
                    line->setFrameShadow(QFrame::Sunken);
                    buttons->addWidget(line);
                    if (item->Kind() == TNLBarItemKind::Separator)
                        continue;
                }
                QToolButton* b = MakeButton(item, frame);
                buttons->addWidget(b);
                m_buttons.push_back(b);
            }
            buttons->addStretch();
            fcol->addLayout(buttons, 1);
            auto* caption = new QLabel(g.Caption, frame);
            caption->setAlignment(Qt::AlignCenter);
            caption->setStyleSheet(u"color: #606060;"_s);
            fcol->addWidget(caption);
            row->addWidget(frame);
            auto* sep = new QFrame(m_groups);
            sep->setFrameShape(QFrame::VLine);
            sep->setStyleSheet(u"color: #d0d0d0;"_s);
            row->addWidget(sep);
        }
    }
    row->addStretch();
    m_groupRow->addWidget(m_groups);
    update();
}

void TNLRibbonWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), kHeaderHeight), Qt::white);
    p.setPen(QColor(210, 210, 210));
    p.drawLine(0, kHeaderHeight - 1, width(), kHeaderHeight - 1);
    const TNLRibbonTab* shown = ShownTab();
    // Bands of the contexts over their neighbouring tabs.
    for (size_t i = 0; i < m_places.size();) {
        const TNLRibbonContext* ctx = m_places[i].Tab->Context;
        if (!ctx || !ctx->Visible) {
            ++i;
            continue;
        }
        QRect band = m_places[i].Rect;
        size_t k = i + 1;
        while (k < m_places.size() && m_places[k].Tab->Context == ctx)
            band = band.united(m_places[k++].Rect);
        const QColor c = QColorOf(ctx->Color);
        QRect top(band.left(), 0, band.width(), kBandHeight);
        p.fillRect(top, c);
        QColor light = c;
        light.setAlpha(40);
        p.fillRect(band, light);
        p.setPen(Qt::white);
        p.drawText(top, Qt::AlignCenter, ctx->Caption);
        i = k;
    }
    for (const TTabPlace& place : m_places) {
        const bool active = place.Tab == shown;
        if (active) {
            p.setPen(QColor(210, 210, 210));
            p.setBrush(QColor(243, 243, 243));
            p.drawRect(place.Rect.adjusted(0, 2, -1, 0));
        }
        QColor text = active ? kAccent : QColor(68, 68, 68);
        if (place.Tab->Context && place.Tab->Context->Visible)
            text = QColorOf(place.Tab->Context->Color);
        p.setPen(text);
        p.drawText(place.Rect, Qt::AlignCenter, place.Tab->Caption);
    }
}

void TNLRibbonWidget::mousePressEvent(QMouseEvent* event)
{
    for (const TTabPlace& place : m_places)
        if (place.Rect.contains(event->position().toPoint())) {
            if (m_ribbon)
                m_ribbon->SetActiveTab(place.Tab);
            return;
        }
    QWidget::mousePressEvent(event);
}

} // namespace nlib
