#include "nlib/ui/TNLRibbonWidget.h"

#include "nlib/ui/FixedPalette.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/util/ExceptionHandler.h"

#include <QActionEvent>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

const QColor kAccent(43, 87, 154);

/// A ribbon button. A large button keeps its large image: a button bound to its item's shared
/// action takes the action's (small) icon again on every change of the action, so the large
/// one is put back after each.
class TRibbonButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    QIcon LargeIcon;

protected:
    void actionEvent(QActionEvent* event) override
    {
        QToolButton::actionEvent(event);
        if (event->type() == QEvent::ActionChanged && !LargeIcon.isNull())
            setIcon(LargeIcon);
    }
};

QIcon InitialIcon(const QString& caption);

QToolButton* RibbonMakeButton(TNLBarItem* item, QWidget* parent)
{
    auto* b = new TRibbonButton(parent);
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
        if (item->Kind() == TNLBarItemKind::LargeButton && item->LargeImageIndex() >= 0) {
            b->LargeIcon = m->LargeImage(item->LargeImageIndex());
            b->setIcon(b->LargeIcon);
        }
        if (TNLBarPopupMenu* pm = item->DropDownMenu) {
            auto* menu = new QMenu(b);
            QObject::connect(menu, &QMenu::aboutToShow, menu, Guarded([pm, menu] { pm->FillMenu(menu); }));
            b->setMenu(menu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    // A command without a picture of its own shows its caption's initial, so that every
    // button of a ribbon carries a picture beside its text, as the collapsed groups do.
    if (b->icon().isNull()) {
        b->LargeIcon = InitialIcon(item->Caption());
        b->setIcon(b->LargeIcon);
    }
    if (large) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(32, 32));
        // One height for every large button, so that their labels share a line.
        b->setFixedHeight(TNLRibbonWidget::kLargeButtonHeight);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(16, 16));
    }
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

/// The commands of a collapsed group, in the group's order: buttons as their shared actions,
/// sub-menus and lists as sub-menus, a button with a drop-down menu as a sub-menu that starts
/// with the button's own command.
void FillGroupMenu(QMenu* menu, const TNLBar* bar)
{
    menu->clear();
    for (const TNLBarItemLink& link : bar->ItemLinks()) {
        TNLBarItem* item = link.Item;
        if (!item || item->Visible() == TNLBarItemVisible::ivNever)
            continue;
        if (link.BeginGroup && !menu->isEmpty())
            menu->addSeparator();
        TNLBarManager* m = item->Manager();
        switch (item->Kind()) {
        case TNLBarItemKind::Separator:
            if (!menu->isEmpty())
                menu->addSeparator();
            break;
        case TNLBarItemKind::SubItem:
        case TNLBarItemKind::ListItem: {
            QMenu* sub = menu->addMenu(m->Image(item->ImageIndex()), item->Caption());
            sub->setEnabled(item->Enabled());
            item->FillMenu(sub);
            break;
        }
        default:
            if (TNLBarPopupMenu* pm = item->DropDownMenu) {
                QMenu* sub = menu->addMenu(item->Action()->icon(), item->Caption());
                pm->FillMenu(sub);
                QAction* first = sub->actions().value(0);
                sub->insertAction(first, item->Action());
                if (first)
                    sub->insertSeparator(first);
            } else {
                menu->addAction(item->Action());
            }
        }
    }
}

/// A group without images of its own: its caption's initial on the ribbon's accent colour.
QIcon InitialIcon(const QString& caption)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    QFont font = QApplication::font();
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(3, 3, 26, 26), Qt::AlignCenter, caption.left(1).toUpper());
    p.end();
    return QIcon(pixmap);
}

/// The icon of a collapsed group: its first command's large image, else its first image, else
/// its caption's initial.
QIcon GroupIcon(const TNLBar* bar, const QString& caption)
{
    QIcon small;
    for (const TNLBarItemLink& link : bar->ItemLinks()) {
        TNLBarItem* item = link.Item;
        if (!item || item->Visible() == TNLBarItemVisible::ivNever || item->Kind() == TNLBarItemKind::Separator)
            continue;
        TNLBarManager* m = item->Manager();
        if (item->LargeImageIndex() >= 0)
            return m->LargeImage(item->LargeImageIndex());
        if (small.isNull() && item->ImageIndex() >= 0)
            small = m->Image(item->ImageIndex());
    }
    return small.isNull() ? InitialIcon(caption) : small;
}

} // namespace

TNLRibbonWidget::TNLRibbonWidget(TNLRibbon* ribbon, QWidget* parent) : QWidget(parent), m_ribbon(ribbon)
{
    setObjectName(u"dxRibbon1"_s);
    setAutoFillBackground(true);
    // The light grey scheme of the ribbon: background and texts both fixed, whatever the
    // desktop's colour theme.
    SetFixedPalette(this, QColor(243, 243, 243), QColor(68, 68, 68));
    // The ribbon keeps its height; the spare height of the window goes to the documents.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, kHeaderHeight, 0, 0);
    col->setSpacing(0);
    m_appButton = new QToolButton(this);
    m_appButton->setText(u"Datei"_s);
    m_appButton->setAutoRaise(true);
    m_appButton->setStyleSheet(u"QToolButton { background: #2b579a; color: white; padding: 4px 14px; border: none; }"
                               " QToolButton:focus { background: #19478a; text-decoration: underline; }"_s);
    // The ribbon is reached with F10 or Alt and the arrow keys, not with Tab.
    m_appButton->setFocusPolicy(Qt::NoFocus);
    m_appButton->installEventFilter(this);
    setFocusPolicy(Qt::NoFocus);
    PlaceApplicationButton();
    QObject::connect(m_appButton, &QToolButton::clicked, this, Guarded([this] {
        if (OnApplicationButtonClick)
            OnApplicationButtonClick();
    }));
    auto* host = new QWidget(this);
    m_groupRow = new QHBoxLayout(host);
    m_groupRow->setContentsMargins(4, 2, 4, 2);
    m_groupRow->setSpacing(2);
    col->addWidget(host);
    host->setFixedHeight(kGroupsHeight);
    host->installEventFilter(this);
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

void TNLRibbonWidget::PlaceApplicationButton()
{
    // As wide as its caption needs in the present font, at least the usual width.
    m_appButton->setGeometry(0, kBandHeight, std::max(64, m_appButton->sizeHint().width()), kHeaderHeight - kBandHeight);
}

void TNLRibbonWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A font change during the construction comes before the rows exist.
    if (event->type() == QEvent::FontChange && m_groupRow) {
        m_appButton->setFont(font());
        Rebuild();
    }
}

void TNLRibbonWidget::LayoutTabs()
{
    PlaceApplicationButton();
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
    m_groupPlaces.clear();
    m_groupButtons.clear();
    m_walk.clear();
    m_groups = new QWidget(m_groupRow->parentWidget());
    // The keyboard's place among the buttons. A style sheet draws the texts in its own colour,
    // not in the palette's: it names the ribbon's.
    // A pressed toggle is drawn by the sheet as well, light on the ribbon's light grey: the
    // desktop's style would take a dark theme's colours for it.
    m_groups->setStyleSheet(u"QToolButton { color: #444444; } QToolButton:disabled { color: #a0a0a0; }"
                            " QToolButton:checked { background: #c9d8ee; border: 1px solid #8ea8d0; border-radius: 2px;"
                            " color: #1e1e1e; }"
                            " QToolButton:pressed { background: #b4c8e6; color: #1e1e1e; }"
                            " QToolButton:focus { border: 1px solid #2b579a; background: #dbe6f4; }"_s);
    auto* row = new QHBoxLayout(m_groups);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    if (TNLRibbonTab* tab = ShownTab()) {
        for (const TNLRibbonTabGroup& g : tab->Groups) {
            if (!g.ToolBar)
                continue;
            // A group is as wide as its buttons need; the spare width stays right of the last.
            auto* frame = new QFrame(m_groups);
            TGroupPlace place{frame, nullptr, {}};
            frame->setFrameShape(QFrame::NoFrame);
            frame->setObjectName(u"group"_s);
            frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            auto* fcol = new QVBoxLayout(frame);
            fcol->setContentsMargins(2, 0, 2, 0);
            fcol->setSpacing(0);
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(1);
            buttons->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
                QToolButton* b = RibbonMakeButton(item, frame);
                b->setFocusPolicy(Qt::NoFocus);
                b->installEventFilter(this);
                buttons->addWidget(b);
                m_buttons.push_back(b);
                place.Buttons.push_back(b);
            }
            fcol->addLayout(buttons, 1);
            // Every caption at the foot of its group, on one line with the others.
            auto* caption = new QLabel(g.Caption, frame);
            caption->setObjectName(u"caption"_s);
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            caption->setFixedHeight(kCaptionHeight);
            QPalette cp = caption->palette();
            cp.setColor(QPalette::WindowText, QColor(96, 96, 96));
            caption->setPalette(cp);
            fcol->addWidget(caption);
            row->addWidget(frame);
            // The group collapsed: one large drop-down button, in the group's place.
            auto* collapsed = new QToolButton(m_groups);
            collapsed->setObjectName(u"collapsedGroup"_s);
            collapsed->setAutoRaise(true);
            collapsed->setText(g.Caption);
            collapsed->setToolTip(g.Caption);
            collapsed->setIcon(GroupIcon(g.ToolBar, g.Caption));
            collapsed->setIconSize(QSize(32, 32));
            collapsed->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            collapsed->setFixedHeight(kLargeButtonHeight);
            collapsed->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            collapsed->setFocusPolicy(Qt::NoFocus);
            collapsed->installEventFilter(this);
            auto* menu = new QMenu(collapsed);
            const TNLBar* bar = g.ToolBar;
            QObject::connect(menu, &QMenu::aboutToShow, menu, Guarded([bar, menu] { FillGroupMenu(menu, bar); }));
            collapsed->setMenu(menu);
            collapsed->setPopupMode(QToolButton::InstantPopup);
            collapsed->hide();
            row->addWidget(collapsed, 0, Qt::AlignTop);
            place.Collapsed = collapsed;
            m_groupButtons.push_back(collapsed);
            m_groupPlaces.push_back(std::move(place));
            auto* sep = new QFrame(m_groups);
            sep->setFrameShape(QFrame::VLine);
            sep->setStyleSheet(u"color: #d0d0d0;"_s);
            row->addWidget(sep);
        }
    }
    row->addStretch();
    // The groups sit in the row outside its layout: a tab full of groups never widens the
    // window past the screen; what does not fit collapses.
    PlaceGroups();
    m_groups->show();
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
            if (hasFocus()) {
                p.setPen(QPen(kAccent, 1, Qt::DotLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(place.Rect.adjusted(3, 5, -4, -3));
            }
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

void TNLRibbonWidget::EnterKeyboardMode()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && !isAncestorOf(focus))
        m_returnFocus = focus;
    setFocus(Qt::ShortcutFocusReason);
    update();
}

void TNLRibbonWidget::LeaveKeyboardMode()
{
    QWidget* back = m_returnFocus;
    m_returnFocus = nullptr;
    if (back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::ShortcutFocusReason);
    else if (HasKeyboardFocus())
        QApplication::focusWidget()->clearFocus();
    update();
}

bool TNLRibbonWidget::HasKeyboardFocus() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void TNLRibbonWidget::StepTab(int step)
{
    // The places of the row: the application button (-1), then the visible tabs.
    int at = -1;
    if (!m_appButton->hasFocus())
        for (size_t i = 0; i < m_places.size(); ++i)
            if (m_places[i].Tab == ShownTab())
                at = int(i);
    const int count = int(m_places.size()) + 1;
    const int next = ((at + 1 + step) % count + count) % count - 1;
    if (next < 0) {
        m_appButton->setFocus(Qt::ShortcutFocusReason);
    } else {
        setFocus(Qt::ShortcutFocusReason);
        if (m_ribbon)
            m_ribbon->SetActiveTab(m_places[size_t(next)].Tab);
    }
    update();
}

void TNLRibbonWidget::FocusButton(int index)
{
    if (m_walk.empty())
        return;
    const int count = int(m_walk.size());
    m_walk[size_t((index % count + count) % count)]->setFocus(Qt::ShortcutFocusReason);
    update();
}

void TNLRibbonWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        StepTab(-1);
        break;
    case Qt::Key_Right:
        StepTab(1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        FocusButton(0);
        break;
    case Qt::Key_Escape:
        LeaveKeyboardMode();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TNLRibbonWidget::PlaceGroups()
{
    QWidget* host = m_groupRow->parentWidget();
    if (!m_groups || !host)
        return;
    const QMargins margins = m_groupRow->contentsMargins();
    const QRect area = host->rect().marginsRemoved(margins);
    // Each group's width expanded and collapsed (a group is followed by its separator line).
    const int spacing = std::max(0, m_groups->layout()->spacing());
    std::vector<int> expanded, folded;
    int total = 0;
    for (const TGroupPlace& place : m_groupPlaces) {
        expanded.push_back(place.Frame->sizeHint().width());
        folded.push_back(place.Collapsed->sizeHint().width());
        total += expanded.back();
    }
    // The separator lines and the spacing between the row's widgets.
    const int lines = int(m_groupPlaces.size()) * (3 + 2 * spacing);
    std::vector<bool> collapse(m_groupPlaces.size(), false);
    for (size_t i = m_groupPlaces.size(); i-- > 0 && total + lines > area.width();) {
        collapse[i] = true;
        total -= expanded[i] - std::min(expanded[i], folded[i]);
    }
    m_walk.clear();
    for (size_t i = 0; i < m_groupPlaces.size(); ++i) {
        const TGroupPlace& place = m_groupPlaces[i];
        place.Frame->setVisible(!collapse[i]);
        place.Collapsed->setVisible(collapse[i]);
        if (collapse[i])
            m_walk.push_back(place.Collapsed);
        else
            m_walk.insert(m_walk.end(), place.Buttons.begin(), place.Buttons.end());
    }
    m_groups->layout()->invalidate();
    m_groups->layout()->activate();
    m_groups->setGeometry(area.left(), area.top(), std::max(m_groups->sizeHint().width(), area.width()), area.height());
}

bool TNLRibbonWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && m_groupRow && watched == m_groupRow->parentWidget()) {
        PlaceGroups();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == m_appButton) {
        switch (key) {
        case Qt::Key_Left:
            StepTab(-1);
            return true;
        case Qt::Key_Right:
            StepTab(1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            LeaveKeyboardMode();
            m_appButton->click();
            return true;
        case Qt::Key_Escape:
            LeaveKeyboardMode();
            return true;
        default:
            return false;
        }
    }
    const auto it = std::find(m_walk.begin(), m_walk.end(), watched);
    if (it == m_walk.end())
        return QWidget::eventFilter(watched, event);
    QToolButton* button = *it;
    const int index = int(it - m_walk.begin());
    switch (key) {
    case Qt::Key_Left:
        FocusButton(index - 1);
        return true;
    case Qt::Key_Right:
        FocusButton(index + 1);
        return true;
    case Qt::Key_Up:
        setFocus(Qt::ShortcutFocusReason);
        update();
        return true;
    case Qt::Key_Down:
        if (button->menu()) {
            button->showMenu();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The command runs with the focus back where it came from.
        LeaveKeyboardMode();
        if (button->popupMode() == QToolButton::InstantPopup && button->menu())
            button->showMenu();
        else
            button->click();
        return true;
    case Qt::Key_Escape:
        LeaveKeyboardMode();
        return true;
    default:
        return false;
    }
}

} // namespace nlib
