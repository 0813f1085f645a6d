#pragma once

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QVBoxLayout;

namespace nlib {

class TNLGallery;
class TNLGalleryGroup;

/// Whether the items of a gallery carry a pin button (bgipmTag) or not.
enum class TNLGalleryPinMode : uint8_t { bgipmNone, bgipmTag };

/// One entry of a gallery: caption, description under it, hint, image index, pinned and
/// checked state. Owned by its group.
class TNLGalleryItem {
public:
    explicit TNLGalleryItem(TNLGalleryGroup* group) : m_group(group) {}
    TNLGalleryGroup* Group() const { return m_group; }
    QString Caption;
    QString Description;
    QString Hint;
    int ImageIndex = -1;
    bool Pinned = false;
    bool Checked = false;
    bool Enabled = true;

private:
    TNLGalleryGroup* m_group;
};

/// A group of gallery items with an optional caption, its visibility and a tag. Owned by its
/// gallery; changes of the items show at the end of the gallery's update bracket.
class TNLGalleryGroup {
public:
    TNLGalleryGroup(TNLGallery* gallery, const QString& caption) : Caption(caption), m_gallery(gallery) {}
    TNLGallery* Gallery() const { return m_gallery; }

    QString Caption;
    bool Visible = true;
    int Tag = 0;

    TNLGalleryItem* AddItem(const QString& caption = {});
    void ClearItems();
    int ItemCount() const { return int(m_items.size()); }
    TNLGalleryItem* Item(int index) const { return m_items[size_t(index)].get(); }
    int IndexOf(const TNLGalleryItem* item) const;

private:
    TNLGallery* m_gallery;
    std::vector<std::unique_ptr<TNLGalleryItem>> m_items;
};

/// A gallery of grouped items shown as a column of buttons (image, caption, description; the
/// hint as tool tip), optionally one checked item in all groups (single check) and pin buttons.
/// Clicks go to OnItemClick and OnItemPinClick; a right click reports its screen position to
/// OnContextMenu. The widget follows the model at the end of every update bracket.
class TNLGallery : public QWidget {
public:
    explicit TNLGallery(const QString& name, QWidget* parent = nullptr);
    ~TNLGallery() override;

    TNLGalleryGroup* AddGroup(const QString& caption = {});
    int GroupCount() const { return int(m_groups.size()); }
    TNLGalleryGroup* Group(int index) const { return m_groups[size_t(index)].get(); }
    /// Moves the group to the position (clamped to the last).
    void MoveGroup(TNLGalleryGroup* group, int index);
    int IndexOfGroup(const TNLGalleryGroup* group) const;

    bool SingleCheck = false;
    TNLGalleryPinMode PinMode = TNLGalleryPinMode::bgipmNone;
    int ImageSize = 32;
    QList<QIcon> Images;

    /// The checked item (single check), none without one.
    TNLGalleryItem* CheckedItem() const;
    /// Checks the item; in single-check mode every other item is unchecked.
    void SetChecked(TNLGalleryItem* item, bool checked = true);
    /// The first item of a visible group, in order, that is enabled.
    TNLGalleryItem* FirstVisibleItem() const;
    /// The item shown under the screen point, none there.
    TNLGalleryItem* ItemAt(const QPoint& globalPos) const;
    /// The button of an item while shown.
    QWidget* ItemWidget(const TNLGalleryItem* item) const;

    /// As the user's click: checks the item (single check), then OnItemClick.
    void ClickItem(TNLGalleryItem* item);
    /// As a click on the pin: the pin state toggles, then OnItemPinClick.
    void ClickPin(TNLGalleryItem* item);

    void BeginUpdate();
    void EndUpdate();
    /// Rebuilds the widget from the model (at once outside a bracket).
    void Changed();

    std::function<void(TNLGalleryItem*)> OnItemClick;
    std::function<void(TNLGalleryItem*)> OnItemPinClick;
    std::function<void(const QPoint&)> OnContextMenu;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Rebuild();
    void SyncChecks();

    std::vector<std::unique_ptr<TNLGalleryGroup>> m_groups;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    std::vector<std::pair<const TNLGalleryItem*, QWidget*>> m_itemWidgets;
    int m_updateCount = 0;
    bool m_changed = false;
};

} // namespace nlib
