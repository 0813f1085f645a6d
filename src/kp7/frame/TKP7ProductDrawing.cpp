/*
 * Offers the K40 product view as a product drawing that other code creates through a factory, and
 * plugs it and the Stutzen tab view into their places. The install functions set these hooks, and
 * the uninstall function sets them back.
 */
#include "kp7/frame/TKP7ProductDrawing.h"

#include "kp7/frame/TfrmK40GraphicPainterView.h"
#include "nlib/ui/TNLBarManager.h"

namespace kp7 {

TKP7ProductDrawing::TKP7ProductDrawing(QWidget* owner) : TfrmK40ProductView(owner, QStringLiteral("frmProductDrawing")) {}

void TKP7ProductDrawing::SetViewSidesVisible(bool AFront, bool AAbove, bool ALeft, bool ARight)
{
    // Unwanted sides are hidden with ivNever; the other bar items are left alone.
    const auto show = [](nlib::TNLBarItem* AItem, bool AVisible) {
        AItem->SetVisible(AVisible ? nlib::TNLBarItemVisible::ivAlways : nlib::TNLBarItemVisible::ivNever);
    };
    show(bVorderansicht, AFront);
    show(bDraufsicht, AAbove);
    show(bSeitenansichtLinks, ALeft);
    show(bSeitenansichtRechts, ARight);
}

void TKP7ProductDrawing::ClearGraphic() { frmK40GraphicPainterView1->SetGraphic(nullptr); }

// Names the graphic update before the one for the buttons.
void TKP7ProductDrawing::UpdateGraphic() { Upd(&TfrmK40ProductView::updGraphic, &TfrmK40ProductView::updButtons); }

void TKP7ProductDrawing::MergeBars(bool AMerge)
{
    if (AMerge)
        ChildBarHandler()->Merge();
    else
        ChildBarHandler()->Unmerge();
}

QString TKP7ProductDrawing::GetContextCaption() const
{
    // A caption set here wins; an empty one falls back to that of the base view.
    return FContextCaption.isEmpty() ? TfrmK40ProductView::GetContextCaption() : FContextCaption;
}

void TKP7ProductDrawing::SelectionTaken(std::vector<nlib::TNLCustomNode*>& AList)
{
    if (OnSelectionChanged)
        OnSelectionChanged(AList);
}

void InstallProductDrawing()
{
    // Each call makes a new drawing and hands AOwner to it as its owner.
    ProductDrawingFactory() = [](QWidget* AOwner) -> IKP7ProductDrawing* { return new TKP7ProductDrawing(AOwner); };
}

} // namespace kp7

#include "kp7/frame/TfrmKP7VerteilerTabView.h"
#include "kp7/frame/stutzen/TfrmKP7StutzenTabView.h"
#include "nlib/ui/TfrmViewController.h"

namespace kp7 {

void InstallModelViewParts()
{
    InstallProductDrawing();
    TfrmKP7VerteilerTabView::StutzenTabViewClass() = nlib::FrameClassOf<TfrmKP7StutzenTabView>();
}

void UninstallModelViewParts()
{
    ProductDrawingFactory() = nullptr;
    // The tab view gets the plain TNLCustomFrame class rather than none, while the drawing factory
    // becomes null.
    TfrmKP7VerteilerTabView::StutzenTabViewClass() = nlib::FrameClassOf<nlib::TNLCustomFrame>();
}

} // namespace kp7
