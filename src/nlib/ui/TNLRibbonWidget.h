#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QToolButton;

namespace nlib {

class TNLRibbon;
class TNLRibbonTab;

/// Shows a ribbon model: the application button and the visible tabs in one row (the tabs
/// of a context under a band in the context's colour and caption), below it the groups of the
/// active tab, each a row of tool buttons on the items' shared actions over the group's
/// caption. Rebuilt whenever the model announces a change; a click on a tab makes it active.
class TNLRibbonWidget : public QWidget {
public:
    static constexpr int kBandHeight = 16;
    static constexpr int kHeaderHeight = 42;
    /// The row of groups under the header: large buttons over one caption line.
    static constexpr int kGroupsHeight = 92;
    static constexpr int kLargeButtonHeight = 66;
    static constexpr int kCaptionHeight = 18;

    explicit TNLRibbonWidget(TNLRibbon* ribbon, QWidget* parent = nullptr);
    ~TNLRibbonWidget() override;

    TNLRibbon* Ribbon() const { return m_ribbon; }
    QToolButton* ApplicationButton() const { return m_appButton; }
    std::function<void()> OnApplicationButtonClick;

    /// Where each visible tab is drawn in the header (context tabs below their band).
    struct TTabPlace {
        TNLRibbonTab* Tab;
        QRect Rect;
    };
    const std::vector<TTabPlace>& TabPlaces() const { return m_places; }
    /// The tab shown as active: the model's when visible, else the first visible one.
    TNLRibbonTab* ShownTab() const;
    /// The tool buttons of the shown groups, in order (for the tests and the pictures).
    const std::vector<QToolButton*>& Buttons() const { return m_buttons; }
    /// Rebuilds the header and the groups from the model.
    void Rebuild();
    /// The groups of the shown tab in the group row: each at its own width while all fit, else
    /// collapsed from the right, one after the other, into a drop-down button with the group's
    /// caption and icon whose menu holds the group's commands, until the rest fit.
    void PlaceGroups();
    /// The drop-down buttons of the shown groups (shown only while their group is collapsed).
    const std::vector<QToolButton*>& GroupButtons() const { return m_groupButtons; }

    /// The keyboard's way into the ribbon (F10 or Alt): the focus goes to the tab row, where
    /// Left and Right change the tab (the application button before the first), Down or Return
    /// go to the tab's buttons, Left and Right walk them, Return runs one, Up goes back to the
    /// tabs and Escape back to where the focus came from.
    void EnterKeyboardMode();
    void LeaveKeyboardMode();
    /// Whether the focus is on the ribbon (its tab row, application button or buttons).
    bool HasKeyboardFocus() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceApplicationButton();
    void LayoutTabs();
    void StepTab(int step);
    void FocusButton(int index);

    TNLRibbon* m_ribbon;
    QToolButton* m_appButton;
    QWidget* m_groups = nullptr;
    QHBoxLayout* m_groupRow = nullptr;
    std::vector<TTabPlace> m_places;
    std::vector<QToolButton*> m_buttons;
    struct TGroupPlace {
        QWidget* Frame;
        QToolButton* Collapsed;
        std::vector<QToolButton*> Buttons;
    };
    std::vector<TGroupPlace> m_groupPlaces;
    std::vector<QToolButton*> m_groupButtons;
    /// The buttons the arrow keys walk: those of the expanded groups and the collapsed groups'.
    std::vector<QToolButton*> m_walk;
    QPointer<QWidget> m_returnFocus;
};

} // namespace nlib
