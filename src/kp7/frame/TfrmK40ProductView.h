#pragma once

#include "nlib/math/TNLRect2d.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLCustomFrame.h"

#include <QList>

#include <memory>
#include <vector>

class QShowEvent;
class QTabWidget;
class QVBoxLayout;

namespace nlib {
class TNLBar;
class TNLBarItem;
class TNLBarManager;
class TNLChangeSlotObject;
class TNLChildBarHandler;
class TNLCustomNode;
class TNLCustomObject;
enum class TNLChangeMode : uint8_t;
} // namespace nlib

namespace k40 {
class Tk40Modul;
class Tk40Product;
class Tk40Project;
} // namespace k40

namespace kp7 {

class TfrmK40GraphicPainterView;

/// The 2-D drawing of one product with the drawing commands: select, zoom, move, the view side
/// (a radio group of check buttons, the front view down at start) and the exports as SVG (in
/// place of the enhanced metafile), DXF and to the clipboard. It follows the change signal of
/// the product's module and rebuilds the drawing after every change outside an update bracket.
/// The base of the distributor's and the separator's model views, which add panels and bars.
class TfrmK40ProductView : public nlib::TNLCustomFrame, public nlib::INLBarHandler {
public:
    explicit TfrmK40ProductView(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40ProductView() override;

    /// Takes only a product; anything else counts as none.
    void SetData(nlib::TObject* data) override;
    void updMain() override;
    nlib::TNLBarManager* GetBarManager() const override { return dxBarManager1.get(); }

    k40::Tk40Product* GetProduct() const { return FProduct; }
    /// The nearest module (project) above the product; none without product.
    k40::Tk40Modul* GetModul() const;
    k40::Tk40Project* GetProject() const;

    // -- virtual operations, in their slot order
    /// The ribbon context of the view's bars.
    virtual QString GetContextCaption() const;
    virtual void SelectionChanged(const QList<nlib::TObject*>& ASelectList);
    virtual void updGraphic();
    virtual void updButtons();
    /// The selection path under which a node's drawing elements are selected; empty here.
    virtual QString GetViewPath(nlib::TNLCustomNode* ANode);

    // -- commands
    void bSelectClick();
    void bFitClick();
    void bZoomClick();
    void bMoveClick();
    void bViewSideClick();
    void bSaveAsEMFClick();
    void bSaveAsDXFClick();
    void bCopyAsEMFClick();
    /// Four wheel notches with the left button held: up the front view, down the top view.
    void GraphicPainterViewChangeScene(bool AUp);

    /// The margin kept free around the drawing (device pixels), also the border of the exports.
    const nlib::TNLRect2d& DeviceMargin() const { return FDeviceMargin; }

    /// The names of the recent lists the exports add to.
    static QString RecentDrawings();
    static QString RecentCADDrawings();

    QTabWidget* tcPainter = nullptr;
    TfrmK40GraphicPainterView* frmK40GraphicPainterView1 = nullptr;
    std::unique_ptr<nlib::TNLBarManager> dxBarManager1;
    nlib::TNLBar* barAuswahl = nullptr;
    nlib::TNLBar* barAnsicht = nullptr;
    nlib::TNLBar* barZeichnung = nullptr;
    nlib::TNLBarItem* bSelect = nullptr;
    nlib::TNLBarItem* bFit = nullptr;
    nlib::TNLBarItem* bZoom = nullptr;
    nlib::TNLBarItem* bMove = nullptr;
    nlib::TNLBarItem* bVorderansicht = nullptr;
    nlib::TNLBarItem* bDraufsicht = nullptr;
    nlib::TNLBarItem* bSeitenansichtLinks = nullptr;
    nlib::TNLBarItem* bSeitenansichtRechts = nullptr;
    nlib::TNLBarItem* bSaveAsEMF = nullptr;
    nlib::TNLBarItem* bSaveAsDXF = nullptr;
    nlib::TNLBarItem* bCopyAsEMF = nullptr;

protected:
    /// A drawing is made only while the painter is visible: one skipped while the view was
    /// hidden is made when it shows.
    void showEvent(QShowEvent* AEvent) override;
    /// After the product took a selection from the drawing: the nodes it kept.
    virtual void SelectionTaken(std::vector<nlib::TNLCustomNode*>& AList) {}
    nlib::TNLChildBarHandler* ChildBarHandler() const { return FChildBarHandler.get(); }
    /// The frame's column; it holds tcPainter, descendants may put it into a splitter.
    QVBoxLayout* MainLayout() const { return FMainLayout; }

private:
    void ModulChange(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t AIndex,
                     const QString& AValueName);
    void RegisterBars();
    /// Saves through the save dialog, then adds the file to the named recent list.
    template <class Save>
    void Export(const QString& AFilter, const QString& ADefaultExt, const QString& AHistory, Save&& ASave);

    k40::Tk40Product* FProduct = nullptr;
    std::unique_ptr<nlib::TNLChildBarHandler> FChildBarHandler;
    std::unique_ptr<nlib::TNLChangeSlotObject> FModulSlot;
    nlib::TNLRect2d FDeviceMargin;
    QVBoxLayout* FMainLayout = nullptr;
};

} // namespace kp7
