/*
 * Turns a tree of groups and items into a column of tool buttons and sends their clicks back to
 * callbacks. Groups and items hold plain public fields, so a changed field shows only after
 * Changed(), which rebuilds the content at once or, inside a bracket, leaves that to the outermost
 * EndUpdate(). A check made through SetChecked() takes a shorter path: SyncChecks() only sets the
 * state of the existing buttons. m_itemWidgets links the items to their rows and is filled anew by
 * each Rebuild(), so a pointer from ItemWidget() must not be kept across one.
 */
#include "nlib/ui/TNLGallery.h"

#include "nlib/util/ExceptionHandler.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

TNLGalleryItem* TNLGalleryGroup::AddItem(const QString& caption)
{
    // Each item has its own heap block, so the returned pointer stays valid while the vector
    // grows; it ends with ClearItems() or with the group.
    m_items.push_back(std::make_unique<TNLGalleryItem>(this));
    m_items.back()->Caption = caption;
    // Outside a bracket this already rebuilds with only the caption set. A caller that fills in
    // further fields afterwards needs a bracket or another Changed().
    m_gallery->Changed();
    return m_items.back().get();
}

void TNLGalleryGroup::ClearItems()
{
    m_items.clear();
    m_gallery->Changed();
}

int TNLGalleryGroup::IndexOf(const TNLGalleryItem* item) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return int(i);
    return -1;
}

TNLGallery::TNLGallery(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    Rebuild();
}

TNLGallery::~TNLGallery() { m_itemWidgets.clear(); }

TNLGalleryGroup* TNLGallery::AddGroup(const QString& caption)
{
    m_groups.push_back(std::make_unique<TNLGalleryGroup>(this, caption));
    Changed();
    return m_groups.back().get();
}

int TNLGallery::IndexOfGroup(const TNLGalleryGroup* group) const
{
    for (size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].get() == group)
            return int(i);
    return -1;
}

void TNLGallery::MoveGroup(TNLGalleryGroup* group, int index)
{
    // A null or foreign group gives -1 and leaves the order as it is.
    const int from = IndexOfGroup(group);
    if (from < 0)
        return;
    auto owned = std::move(m_groups[size_t(from)]);
    m_groups.erase(m_groups.begin() + from);
    // The clamp comes after the removal, so the index is the final position: with groups A, B, C,
    // moving A to 2 leaves B, C, and inserting at 2 gives B, C, A. An index of 9 ends there too.
    index = std::clamp(index, 0, int(m_groups.size()));
    m_groups.insert(m_groups.begin() + index, std::move(owned));
    Changed();
}

TNLGalleryItem* TNLGallery::CheckedItem() const
{
    // Groups that are not visible are searched as well, so the checked item may have no row on
    // screen.
    for (const auto& g : m_groups)
        for (int i = 0; i < g->ItemCount(); ++i)
            if (g->Item(i)->Checked)
                return g->Item(i);
    return nullptr;
}

void TNLGallery::SetChecked(TNLGalleryItem* item, bool checked)
{
    if (!item)
        return;
    // The loop clears the given item too, so its own state has to be set after it. Unchecking an
    // item leaves the others alone.
    if (checked && SingleCheck)
        for (const auto& g : m_groups)
            for (int i = 0; i < g->ItemCount(); ++i)
                g->Item(i)->Checked = false;
    item->Checked = checked;
    SyncChecks();
}

TNLGalleryItem* TNLGallery::FirstVisibleItem() const
{
    for (const auto& g : m_groups) {
        if (!g->Visible)
            continue;
        for (int i = 0; i < g->ItemCount(); ++i)
            if (g->Item(i)->Enabled)
                return g->Item(i);
    }
    return nullptr;
}

QWidget* TNLGallery::ItemWidget(const TNLGalleryItem* item) const
{
    for (const auto& [i, w] : m_itemWidgets)
        if (i == item)
            return w;
    return nullptr;
}

TNLGalleryItem* TNLGallery::ItemAt(const QPoint& globalPos) const
{
    for (const auto& [item, w] : m_itemWidgets) {
        if (!w->isVisibleTo(this))
            continue;
        // The rectangle is that of the whole row, so a point over the pin button also finds the
        // item.
        const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (r.contains(globalPos))
            return const_cast<TNLGalleryItem*>(item);
    }
    return nullptr;
}

void TNLGallery::ClickItem(TNLGalleryItem* item)
{
    if (!item || !item->Enabled)
        return;
    // Qt has already toggled the checkable button when the click arrives, so a click on the
    // checked item would leave it looking unchecked. SetChecked() sets the model and puts the
    // button back in line with it.
    if (SingleCheck)
        SetChecked(item, true);
    if (OnItemClick)
        OnItemClick(item);
}

void TNLGallery::ClickPin(TNLGalleryItem* item)
{
    if (!item || PinMode != TNLGalleryPinMode::bgipmTag)
        return;
    item->Pinned = !item->Pinned;
    Changed();
    if (OnItemPinClick)
        OnItemPinClick(item);
}

void TNLGallery::BeginUpdate() { ++m_updateCount; }

void TNLGallery::EndUpdate()
{
    // The counter lets brackets nest: only the call that brings it to 0 rebuilds, and only if
    // Changed() was called meanwhile. An extra EndUpdate() at 0 does nothing.
    if (m_updateCount > 0 && --m_updateCount == 0 && m_changed)
        Changed();
}

void TNLGallery::Changed()
{
    if (m_updateCount > 0) {
        m_changed = true;
        return;
    }
    m_changed = false;
    Rebuild();
}

void TNLGallery::SyncChecks()
{
    // setChecked() does not emit clicked(), so this never leads back into ClickItem().
    for (const auto& [item, w] : m_itemWidgets)
        if (auto* b = qobject_cast<QToolButton*>(w->findChild<QToolButton*>(u"item"_s)))
            b->setChecked(item->Checked);
}

void TNLGallery::Rebuild()
{
    // The old buttons may be the sender of the click that led here: they go later.
    if (m_content) {
        m_content->hide();
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
    }
    // The old rows live on until the event loop deletes them, so they leave the list now; ItemAt()
    // and ItemWidget() then find only the new ones.
    m_itemWidgets.clear();
    m_content = new QWidget(this);
    auto* col = new QVBoxLayout(m_content);
    col->setContentsMargins(4, 4, 4, 4);
    col->setSpacing(2);
    for (const auto& g : m_groups) {
        if (!g->Visible)
            continue;
        if (!g->Caption.isEmpty()) {
            auto* caption = new QLabel(g->Caption, m_content);
            QFont f = caption->font();
            f.setBold(true);
            caption->setFont(f);
            caption->setStyleSheet(u"padding: 6px 2px 2px 2px;"_s);
            QPalette cp = caption->palette();
            cp.setColor(QPalette::WindowText, QColor(0x44, 0x44, 0x44));
            caption->setPalette(cp);
            col->addWidget(caption);
        }
        for (int i = 0; i < g->ItemCount(); ++i) {
            TNLGalleryItem* item = g->Item(i);
            auto* row = new QWidget(m_content);
            auto* rl = new QHBoxLayout(row);
            rl->setContentsMargins(0, 0, 0, 0);
            rl->setSpacing(0);
            auto* b = new QToolButton(row);
            b->setObjectName(u"item"_s);
            b->setAutoRaise(true);
            // This has to come before setChecked(), which has no effect on a button that is not
            // checkable. Without single check the Checked flag therefore stays in the model and is
            // not drawn.
            b->setCheckable(SingleCheck);
            b->setChecked(item->Checked);
            b->setEnabled(item->Enabled);
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            b->setIconSize(QSize(ImageSize, ImageSize));
            // The default of -1 and an index past the end of the list both give a button without
            // an icon.
            if (item->ImageIndex >= 0 && item->ImageIndex < Images.size())
                b->setIcon(Images[item->ImageIndex]);
            b->setText(item->Description.isEmpty() ? item->Caption : item->Caption + u'\n' + item->Description);
            b->setToolTip(item->Hint);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // A style sheet draws the text in its own colour, not in the palette's: it sets both.
            b->setStyleSheet(u"QToolButton { text-align: left; padding: 4px; color: #303030; }"
                             " QToolButton:checked { background: #cde6f7; } QToolButton:disabled { color: #a0a0a0; }"
                             " QToolButton:focus { border: 1px dotted #2b579a; }"_s);
            QObject::connect(b, &QToolButton::clicked, this, Guarded([this, item] { ClickItem(item); }));
            rl->addWidget(b, 1);
            if (PinMode == TNLGalleryPinMode::bgipmTag) {
                auto* pin = new QToolButton(row);
                pin->setObjectName(u"pin"_s);
                pin->setAutoRaise(true);
                pin->setCheckable(true);
                pin->setChecked(item->Pinned);
                pin->setText(item->Pinned ? u"\u25BC"_s : u"\u25C1"_s);
                QObject::connect(pin, &QToolButton::clicked, this, Guarded([this, item] { ClickPin(item); }));
                rl->addWidget(pin);
            }
            col->addWidget(row);
            m_itemWidgets.emplace_back(item, row);
        }
    }
    // The stretch takes the spare height, so the rows stay together at the top.
    col->addStretch(1);
    m_layout->addWidget(m_content);
}

void TNLGallery::contextMenuEvent(QContextMenuEvent* event)
{
    if (OnContextMenu) {
        GuardedCall([&] { OnContextMenu(event->globalPos()); });
        event->accept();
        return;
    }
    // Without a callback the base class ignores the event, and Qt offers it to the parent widget.
    QWidget::contextMenuEvent(event);
}

} // namespace nlib
