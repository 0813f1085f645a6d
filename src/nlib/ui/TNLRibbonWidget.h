#pragma once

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void LayoutTabs();

    TNLRibbon* m_ribbon;
    QToolButton* m_appButton;
    QWidget* m_groups = nullptr;
    QHBoxLayout* m_groupRow;
    std::vector<TTabPlace> m_places;
    std::vector<QToolButton*> m_buttons;
};

} // namespace nlib
