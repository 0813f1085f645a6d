/*
 * Builds the 2-D view of a product: a painter in a one-tab widget, three command bars and the
 * exports. SetData casts the object, subscribes to the change signal of the product's module and
 * starts an update. Button clicks, painter events and module changes then alter the painter, the
 * product or a button state and request updGraphic, updButtons or both, which read that state
 * back. updGraphic also leaves its margin in FDeviceMargin, which the metafile export and the
 * clipboard copy reuse, so these two depend on the last drawing made.
 */
#include "kp7/frame/TfrmK40ProductView.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/product/Tk40Product.h"
#include "kp7/frame/TfrmK40GraphicPainterView.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLCommandPictures.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/util/TNLHistory.h"

#include <QFileInfo>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using nlib::TNLBarItem;
using nlib::TNLBarItemKind;
using nlib::TNLMouseMode;
using nlib::TNLViewMode;
using tdb40::Tk40GraphicPart;

namespace kp7 {

namespace {

/// The radio group of the four view sides.
constexpr int kViewSideGroup = 1;

// Creating the item and placing it are two steps: the manager makes it under its name, the link
// puts it on the bar. ABeginGroup is handed to the link, not to the item.
TNLBarItem* AddCheckButton(nlib::TNLBarManager& AManager, nlib::TNLBar* ABar, const QString& AName,
                           const QString& ACaption, bool ABeginGroup = false)
{
    TNLBarItem* item = AManager.AddItem(TNLBarItemKind::LargeButton, AName, ACaption);
    item->SetButtonStyle(nlib::TNLBarButtonStyle::bsChecked);
    ABar->AddLink(item, ABeginGroup);
    return item;
}

} // namespace

TfrmK40ProductView::TfrmK40ProductView(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40ProductView"_s : name),
      dxBarManager1(std::make_unique<nlib::TNLBarManager>())
{
    FMainLayout = new QVBoxLayout(this);
    FMainLayout->setContentsMargins(0, 0, 0, 0);
    FMainLayout->setSpacing(0);
    tcPainter = new QTabWidget(this);
    tcPainter->setObjectName(u"tcPainter"_s);
    tcPainter->setDocumentMode(true);
    frmK40GraphicPainterView1 = new TfrmK40GraphicPainterView(tcPainter, u"frmK40GraphicPainterView1"_s);
    tcPainter->addTab(frmK40GraphicPainterView1, QString());
    // The tabs are hidden: the separator's view shows its one tab.
    tcPainter->tabBar()->hide();
    FMainLayout->addWidget(tcPainter, 1);

    nlib::TNLBarManager& bm = *dxBarManager1;
    bm.Owner = this;
    barAuswahl = bm.AddBar(u"barAuswahl"_s, u"Auswahl"_s);
    barAnsicht = bm.AddBar(u"barAnsicht"_s, u"Ansicht"_s);
    barZeichnung = bm.AddBar(u"barZeichnung"_s, u"Zeichnung"_s);
    bSelect = AddCheckButton(bm, barAuswahl, u"bSelect"_s, u"Auswählen"_s);
    bFit = AddCheckButton(bm, barAnsicht, u"bFit"_s, u"100%"_s);
    bZoom = AddCheckButton(bm, barAnsicht, u"bZoom"_s, u"Ausschnitt"_s);
    bMove = AddCheckButton(bm, barAnsicht, u"bMove"_s, u"Verschieben"_s);
    bVorderansicht = AddCheckButton(bm, barAnsicht, u"bVorderansicht"_s, u"Vorderansicht"_s, true);
    bDraufsicht = AddCheckButton(bm, barAnsicht, u"bDraufsicht"_s, u"Draufsicht"_s);
    bSeitenansichtLinks = AddCheckButton(bm, barAnsicht, u"bSeitenansichtLinks"_s, u"Seitenansicht von links"_s);
    bSeitenansichtRechts = AddCheckButton(bm, barAnsicht, u"bSeitenansichtRechts"_s, u"Seitenansicht von rechts"_s);
    bSaveAsEMF = AddCheckButton(bm, barZeichnung, u"bSaveAsEMF"_s, u"EMF-Datei exportieren"_s);
    bSaveAsDXF = AddCheckButton(bm, barZeichnung, u"bSaveAsDXF"_s, u"DXF-Datei exportieren"_s);
    bCopyAsEMF = AddCheckButton(bm, barZeichnung, u"bCopyAsEMF"_s, u"in Zwischenablege kopieren"_s);
    // One shared group index ties the four sides together. updGraphic relies on this, as it takes
    // the first side it finds down.
    for (TNLBarItem* side : {bVorderansicht, bDraufsicht, bSeitenansichtLinks, bSeitenansichtRechts})
        side->SetGroupIndex(kViewSideGroup);
    using P = nlib::TNLCommandPicture;
    for (const auto& [item, picture] : {std::pair{bSelect, P::Select}, {bFit, P::Fit}, {bZoom, P::Zoom}, {bMove, P::Move},
                                        {bVorderansicht, P::FrontView}, {bDraufsicht, P::TopView},
                                        {bSeitenansichtLinks, P::SideViewLeft}, {bSeitenansichtRechts, P::SideViewRight},
                                        {bSaveAsEMF, P::ExportFile}, {bSaveAsDXF, P::ExportFile}, {bCopyAsEMF, P::Copy}})
        nlib::SetCommandPicture(item, picture);
    // One side has to be down before the first updGraphic, which otherwise returns without
    // drawing. It is set before the click handlers are attached.
    bVorderansicht->SetDown(true);

    bSelect->OnClick = [this](TNLBarItem*) { bSelectClick(); };
    bFit->OnClick = [this](TNLBarItem*) { bFitClick(); };
    bZoom->OnClick = [this](TNLBarItem*) { bZoomClick(); };
    bMove->OnClick = [this](TNLBarItem*) { bMoveClick(); };
    for (TNLBarItem* side : {bVorderansicht, bDraufsicht, bSeitenansichtLinks, bSeitenansichtRechts})
        side->OnClick = [this](TNLBarItem*) { bViewSideClick(); };
    bSaveAsEMF->OnClick = [this](TNLBarItem*) { bSaveAsEMFClick(); };
    bSaveAsDXF->OnClick = [this](TNLBarItem*) { bSaveAsDXFClick(); };
    bCopyAsEMF->OnClick = [this](TNLBarItem*) { bCopyAsEMFClick(); };

    RegisterUpd(&TfrmK40ProductView::updGraphic, 0);
    RegisterUpd(&TfrmK40ProductView::updButtons, 999);

    // The handler works on the bar manager through a raw pointer, so it is made after the bars
    // exist and is released before the manager in the destructor.
    FChildBarHandler = std::make_unique<nlib::TNLChildBarHandler>(dxBarManager1.get());
    RegisterBars();

    TfrmK40GraphicPainterView* pv = frmK40GraphicPainterView1;
    pv->SetMouseMode(TNLMouseMode::mmSelect);
    pv->SetMinZoom(100);
    pv->SetMaxZoom(12000);
    // The painter only reports what the user did; the product is changed in SelectionChanged, and
    // the new drawing comes back through updGraphic.
    pv->OnSelectionChange = [this](QObject*, const QList<nlib::TObject*>& list) { SelectionChanged(list); };
    // The view mode can change inside the painter without a button click, and bFit shows that
    // mode, so the buttons are refreshed here as well.
    pv->OnChangeView = [this](nlib::TfrmCustomPainterView*, TNLViewMode&, double&) {
        Upd(&TfrmK40ProductView::updButtons);
    };
    pv->OnChangeScene = [this](QObject*, bool up) { GraphicPainterViewChangeScene(up); };
}

// The module subscription ends first, so no change signal arrives in a half-destroyed view. The
// bar handler goes next, while the bar manager it points to still exists.
TfrmK40ProductView::~TfrmK40ProductView()
{
    FModulSlot.reset();
    FChildBarHandler.reset();
}

void TfrmK40ProductView::RegisterBars()
{
    // Registered again before each merge: a constructor reaches only this class's context
    // caption, the descendants name their own.
    const QString context = GetContextCaption();
    FChildBarHandler->Register(u"barAuswahl"_s, u"Ansicht"_s, context, true);
    FChildBarHandler->Register(u"barAnsicht"_s, u"Ansicht"_s, context);
    FChildBarHandler->Register(u"barZeichnung"_s, u"Export"_s, context);
}

QString TfrmK40ProductView::GetContextCaption() const { return u"Product"_s; }

QString TfrmK40ProductView::GetViewPath(nlib::TNLCustomNode*) { return {}; }

QString TfrmK40ProductView::RecentDrawings() { return u"Zeichnungen"_s; }

QString TfrmK40ProductView::RecentCADDrawings() { return u"CAD-Zeichnungen"_s; }

k40::Tk40Modul* TfrmK40ProductView::GetModul() const
{
    // Looked up from the product on each call, so the result follows the product's place in the
    // tree and nothing has to be refreshed when that changes.
    return FProduct ? FProduct->FindParentOrNil<k40::Tk40Modul>() : nullptr;
}

k40::Tk40Project* TfrmK40ProductView::GetProject() const
{
    return FProduct ? FProduct->FindParentOrNil<k40::Tk40Project>() : nullptr;
}

void TfrmK40ProductView::SetData(nlib::TObject* data)
{
    // The old slot listens to the previous product's module, so it goes before FProduct changes.
    // Below, a new one is made only if the new product has a module above it; without one, the
    // view gets no change signals.
    FModulSlot.reset();
    FProduct = dynamic_cast<k40::Tk40Product*>(data);
    TNLCustomFrame::SetData(FProduct);
    if (k40::Tk40Modul* modul = GetModul()) {
        FModulSlot = std::make_unique<nlib::TNLChangeSlotObject>(modul);
        FModulSlot->OnChangeEvent = nlib::TNLChangeEvent(this, &TfrmK40ProductView::ModulChange);
    }
    if (FProduct)
        FProduct->ResetStyleSheet();
    UpdateMain();
}

void TfrmK40ProductView::ModulChange(nlib::TNLCustomObject*, nlib::TNLChangeMode AMode, int32_t, const QString&)
{
    // The module's update bracket is mirrored onto this frame, so each begin needs its matching
    // end. Other change modes ask for a new drawing and new button states without looking at what
    // changed.
    switch (AMode) {
    case nlib::TNLChangeMode::cmBeginUpdate: BeginUpdate(true); break;
    case nlib::TNLChangeMode::cmEndUpdate: EndUpdate(true); break;
    default: Upd(&TfrmK40ProductView::updGraphic, &TfrmK40ProductView::updButtons);
    }
}

void TfrmK40ProductView::updMain()
{
    TNLCustomFrame::updMain();
    // The bars are in the ribbon only while there is a product; SetData with none takes them out
    // again through this branch.
    if (FProduct) {
        RegisterBars();
        FChildBarHandler->Merge();
    } else {
        FChildBarHandler->Unmerge();
    }
    frmK40GraphicPainterView1->UpdateMain();
    Upd(&TfrmK40ProductView::updGraphic, &TfrmK40ProductView::updButtons);
}

void TfrmK40ProductView::showEvent(QShowEvent* AEvent)
{
    nlib::TNLCustomFrame::showEvent(AEvent);
    Upd(&TfrmK40ProductView::updGraphic, &TfrmK40ProductView::updButtons);
}

void TfrmK40ProductView::updGraphic()
{
    TfrmK40GraphicPainterView* pv = frmK40GraphicPainterView1;
    // isVisible() is also false while a parent is hidden. The work is then skipped, and showEvent
    // requests it again.
    if (!pv->isVisible())
        return;
    if (!FProduct) {
        pv->SetGraphic(nullptr);
        return;
    }
    // The parts chosen for the product are combined with those enabled for it. ScreenMode is added
    // afterwards, so neither of the two sets can leave it out.
    tdb40::Tk40GraphicParts parts = FProduct->GetPreviewParts() * FProduct->GetPreviewPartsEnabled();
    parts.Include(Tk40GraphicPart::ScreenMode);
    // The buttons are asked in a fixed order and the first one down decides. With none down the
    // method returns and the painter keeps what it shows.
    nlib::TNLSight sight;
    // The side-view buttons ask for the sights from above and below, not left and right.
    if (bVorderansicht->Down())
        sight = nlib::TNLSight::Front;
    else if (bDraufsicht->Down())
        sight = nlib::TNLSight::Above;
    else if (bSeitenansichtLinks->Down())
        sight = nlib::TNLSight::Above;
    else if (bSeitenansichtRechts->Down())
        sight = nlib::TNLSight::Under;
    else
        return;

    // Drawing and border are asked for with the same sight and parts, so that the margin fits the
    // drawing it surrounds.
    nlib::TNLGraphicGroup* graphic = FProduct->GetGraphic2D(sight, parts);
    const nlib::TNLRect2d border = FProduct->GetGraphicBorder(sight, parts, pv->StyleSheet());
    // The border is room in world units around the drawing: only the matrix's scale applies.
    const nlib::TNLMatrix33& m = pv->Painter()->WorldMatrix();
    // The absolute value is taken because a mirrored axis has a negative scale, while a margin is
    // a length.
    const double sx = std::abs(m.FA[0][0]);
    const double sy = std::abs(m.FA[1][1]);
    FDeviceMargin = nlib::TNLRect2d(std::abs(border.Left) * sx, std::abs(border.Top) * sy, std::abs(border.Right) * sx,
                                    std::abs(border.Bottom) * sy);
    // A low painter gets a smaller margin to leave more room for the drawing, and 4 pixels are
    // added in either case. A left border of 50 units at scale 0.2 is 10 pixels: at height 240
    // this gives 10 * 0.6 + 4 = 10, at height 250 it gives 10 + 4 = 14.
    const double factor = pv->height() < 250 ? 0.6 : 1.0;
    FDeviceMargin = nlib::TNLRect2d(FDeviceMargin.Left * factor + 4, FDeviceMargin.Top * factor + 4,
                                    FDeviceMargin.Right * factor + 4, FDeviceMargin.Bottom * factor + 4);

    // Margin, graphic and style sheet belong together and are set in one update bracket. An
    // exception must close the bracket too, or the painter would stay in its updating state; it is
    // then passed on.
    pv->BeginUpdate();
    try {
        pv->SetDeviceMargin(FDeviceMargin);
        pv->SetGraphic(graphic);
        pv->SetStyleSheet(nlib::ScreenStyleSheet());
    } catch (...) {
        pv->EndUpdate();
        throw;
    }
    pv->EndUpdate();
}

// The down states come from the painter's view and mouse mode, not from the click. A check button
// that was clicked while its mode was already active is therefore set down again.
void TfrmK40ProductView::updButtons()
{
    TfrmK40GraphicPainterView* pv = frmK40GraphicPainterView1;
    bFit->SetDown(pv->ViewMode() == TNLViewMode::vmFit);
    bZoom->SetDown(pv->MouseMode() == TNLMouseMode::mmZoom);
    bMove->SetDown(pv->MouseMode() == TNLMouseMode::mmMoveView);
    bSelect->SetEnabled(true);
    bSelect->SetDown(pv->MouseMode() == TNLMouseMode::mmSelect);
}

void TfrmK40ProductView::bSelectClick()
{
    frmK40GraphicPainterView1->SetMouseMode(TNLMouseMode::mmSelect);
    Upd(&TfrmK40ProductView::updButtons);
}

// Fitting also goes back to the selection mouse mode, which ends a zoom or move begun earlier. The
// later updButtons then shows the new modes on the buttons.
void TfrmK40ProductView::bFitClick()
{
    frmK40GraphicPainterView1->SetViewMode(TNLViewMode::vmFit);
    frmK40GraphicPainterView1->SetMouseMode(TNLMouseMode::mmSelect);
    Upd(&TfrmK40ProductView::updButtons);
}

// Picking a section needs a view that is no longer fitted, so the view mode changes along with the
// mouse mode and bFit comes up in updButtons.
void TfrmK40ProductView::bZoomClick()
{
    frmK40GraphicPainterView1->SetViewMode(TNLViewMode::vmZoom);
    frmK40GraphicPainterView1->SetMouseMode(TNLMouseMode::mmZoom);
    Upd(&TfrmK40ProductView::updButtons);
}

// Like bZoomClick, this leaves the fitted view first; only the mouse mode differs.
void TfrmK40ProductView::bMoveClick()
{
    frmK40GraphicPainterView1->SetViewMode(TNLViewMode::vmZoom);
    frmK40GraphicPainterView1->SetMouseMode(TNLMouseMode::mmMoveView);
    Upd(&TfrmK40ProductView::updButtons);
}

void TfrmK40ProductView::bViewSideClick()
{
    if (!FProduct)
        return;
    // The product's graphic was made for the old side. It is invalidated and taken from the
    // painter before updGraphic, which reads the side buttons, asks for the new one.
    FProduct->InvalidateGraphic();
    frmK40GraphicPainterView1->SetGraphic(nullptr);
    Upd(&TfrmK40ProductView::updGraphic);
}

// Click is used instead of SetDown so that the change takes the same path as a user's click,
// through bViewSideClick. If the side is already down nothing happens, which spares a needless
// rebuild.
void TfrmK40ProductView::GraphicPainterViewChangeScene(bool AUp)
{
    TNLBarItem* side = AUp ? bVorderansicht : bDraufsicht;
    if (!side->Down())
        side->Click();
}

// ASave is called only after the dialog was confirmed, and it runs before this method returns, so
// the callers' lambdas may use the view directly.
template <class Save>
void TfrmK40ProductView::Export(const QString& AFilter, const QString& ADefaultExt, const QString& AHistory, Save&& ASave)
{
    QString fileName;
    if (!nlib::UserInterface().SaveDialog(fileName, AFilter, QString(), u"Zeichnung speichern"_s))
        return;
    // The extension is added only to a name without a suffix: "plan" with ".dxf" becomes
    // "plan.dxf", while "plan.dxf" stays as it is.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += ADefaultExt;
    ASave(fileName);
    // Without a settings handler the file is still saved and only the entry in the recent list is
    // left out.
    if (nlib::TNLSettingFileHandlerData* settings = k40::TK40ApplData::SettingFileHandlerData)
        settings->GetHistory(AHistory).Add(fileName);
}

void TfrmK40ProductView::bSaveAsEMFClick()
{
    if (!FProduct)
        return;
    // The margin is the one from the last updGraphic, so it reflects the painter's scale and
    // height at that time.
    Export(u"Enhanced Metafile (*.EMF)|*.EMF"_s, u".EMF"_s, RecentDrawings(), [this](const QString& file) {
        frmK40GraphicPainterView1->SaveAsEmf(file, FDeviceMargin, nlib::MetafileStyleSheet());
    });
}

void TfrmK40ProductView::bSaveAsDXFClick()
{
    if (!FProduct)
        return;
    // Unlike the metafile export, this one passes an empty margin, so FDeviceMargin has no part in
    // it.
    Export(u"AutoCAD R12 ASCII-Zeichnung (*.dxf)|*.dxf"_s, u".dxf"_s, RecentCADDrawings(), [this](const QString& file) {
        frmK40GraphicPainterView1->SaveAsDXF(file, nlib::TNLRect2d(), nlib::DXFStyleSheet());
    });
}

void TfrmK40ProductView::bCopyAsEMFClick()
{
    if (!FProduct)
        return;
    // This goes straight to the clipboard, without the dialog and recent list of Export, but with
    // the same margin and style sheet as the metafile file.
    frmK40GraphicPainterView1->CopyAsEmf(FDeviceMargin, nlib::MetafileStyleSheet());
}

void TfrmK40ProductView::SelectionChanged(const QList<nlib::TObject*>& ASelectList)
{
    if (!FProduct)
        return;
    // The selection is to show in the drawing, so the old graphic is invalidated and a new one is
    // requested at the end.
    FProduct->InvalidateGraphic();
    std::vector<nlib::TNLCustomNode*> nodes;
    // Objects in the list that are not nodes are dropped. The result may be empty, and it is
    // handed on even then.
    for (nlib::TObject* o : ASelectList)
        if (auto* node = dynamic_cast<nlib::TNLCustomNode*>(o))
            nodes.push_back(node);
    FProduct->SetSelection(nodes);
    // This hook has to come after SetSelection, because descendants are meant to see the list once
    // the product has dealt with it.
    SelectionTaken(nodes);
    Upd(&TfrmK40ProductView::updGraphic, &TfrmK40ProductView::updButtons);
}

} // namespace kp7
