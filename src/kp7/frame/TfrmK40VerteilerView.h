#pragma once

#include "nlib/ui/TNLCustomFrame.h"
#include "tdb40/types/K40Types.h"

#include <memory>
#include <vector>

class QSplitter;
class QVBoxLayout;

namespace nlib {
class TNLBar;
class TNLBarItem;
class TNLBarManager;
class TNLChildBarHandler;
class TNLCustomNode;
class TfrmTabViewController;
} // namespace nlib

namespace k40 {
class Tk40Verteiler;
}

namespace kp7 {

class IKP7ProductDrawing;

/// The model view of a manifold ("Verteiler Modell"): the product drawing above, the switches
/// of the drawing's parts on five ribbon bars, and below the drawing the manifold's tab view
/// (supplied by the application-layer descendant). A click in the drawing brings the tab of
/// the clicked part to the front.
///
/// The drawing area is filled by the product drawing view that ProductDrawingFactory makes.
class TfrmK40VerteilerView : public nlib::TNLCustomFrame {
public:
    /// One switch of a drawing part on a ribbon bar.
    struct TViewItem {
        nlib::TNLBarItem* Item = nullptr;
        tdb40::Tk40GraphicPart Part = tdb40::Tk40GraphicPart::Selection;
    };

    explicit TfrmK40VerteilerView(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40VerteilerView() override;

    virtual QString GetContextCaption() const;
    /// The manifold tab view; none here.
    virtual nlib::TfrmTabViewController* GetTabView() const { return nullptr; }
    /// The selection path of a model node in this view; empty here.
    virtual QString GetViewPath(nlib::TNLCustomNode* ANode) const;

    /// A manifold only (anything else is taken as none); the tab view receives the same.
    void SetData(nlib::TObject* data) override;
    k40::Tk40Verteiler* K40Verteiler() const { return FK40Verteiler; }
    QString GetSelection() const override;
    void SetSelection(const QString& selection) override;
    nlib::TObject* GetCurrentObject() override;
    void updMain() override;
    /// Every switch enabled and set by the product's preview parts.
    virtual void updButtons();
    /// The hit objects the product kept from a click in the drawing: the tab of the first one
    /// comes to the front.
    virtual void SelectionChanged(std::vector<nlib::TNLCustomNode*>& AList);
    /// The switches' states into the product's preview parts; the drawing is rebuilt.
    void bViewClick();
    /// Level 3: the previous manifold tab; level 4: the previous tab of the inner tab view.
    void LevelPageUp(int ALevel);
    void LevelPageDown(int ALevel);

    nlib::TNLBarManager* BarManager() const { return FBarManager.get(); }
    nlib::TNLChildBarHandler* ChildBarHandler() const { return FChildBarHandler.get(); }
    const std::vector<TViewItem>& ViewItems() const { return FViewItems; }
    /// The switch of that component name; none when there is no such switch.
    nlib::TNLBarItem* ViewItem(const QString& AName) const;
    /// The switch's check state.
    static bool ItemChecked(nlib::TNLBarItem* AItem);
    static void SetItemChecked(nlib::TNLBarItem* AItem, bool AChecked);
    IKP7ProductDrawing* Drawing() const { return FDrawing; }

    QSplitter* Splitter1 = nullptr;
    QWidget* pDrawing = nullptr;
    nlib::TNLBar* barAnsicht = nullptr;
    nlib::TNLBar* barKammer = nullptr;
    nlib::TNLBar* barStutzen = nullptr;
    nlib::TNLBar* barArmatur = nullptr;
    nlib::TNLBar* barKonsole = nullptr;
    nlib::TNLBar* barIsolierung = nullptr;

protected:
    /// Puts the tab view below the drawing.
    void PlaceTabView(QWidget* ATabView);

private:
    k40::Tk40Verteiler* FK40Verteiler = nullptr;
    std::unique_ptr<nlib::TNLBarManager> FBarManager;
    std::unique_ptr<nlib::TNLChildBarHandler> FChildBarHandler;
    std::vector<TViewItem> FViewItems;
    IKP7ProductDrawing* FDrawing = nullptr;
};

} // namespace kp7
