/*
 * Registers five tabs and hands the current product to the one being activated. Four of them share
 * one grid class and differ only in the tag, which ActivateView turns back into the list mode.
 */
#include "kp7/frame/stutzen/TfrmKP7StutzenTabView.h"

#include "kp7/frame/stutzen/TfrmKP7StutzenEinstellungen.h"
#include "kp7/frame/stutzen/TfrmKP7VerStutzenList.h"

#include "k40/product/Tk40Product.h"
#include "tdb40/types/K40Types.h"

using namespace Qt::StringLiterals;

namespace kp7 {

using tdb40::Tk40StutzenListMode;

TfrmKP7StutzenTabView::TfrmKP7StutzenTabView(QWidget* owner, const QString& name)
    : nlib::TfrmTabViewController(owner, name.isEmpty() ? u"frmKP7StutzenTabView"_s : name)
{
}

void TfrmKP7StutzenTabView::RegisterViews()
{
    RegisterViewClass(u"Oben"_s, nlib::FrameClassOf<TfrmKP7VerStutzenList>(), int32_t(Tk40StutzenListMode::Primary));
    RegisterViewClass(u"Unten"_s, nlib::FrameClassOf<TfrmKP7VerStutzenList>(), int32_t(Tk40StutzenListMode::Secondary));
    RegisterViewClass(u"Extra"_s, nlib::FrameClassOf<TfrmKP7VerStutzenList>(), int32_t(Tk40StutzenListMode::Extra));
    RegisterViewClass(u"Auto"_s, nlib::FrameClassOf<TfrmKP7VerStutzenList>(), int32_t(Tk40StutzenListMode::Auto));
    // The tag 0 has no meaning here: the settings view is not a nozzle grid, so ActivateView never
    // reads it.
    RegisterViewClass(u"Einst."_s, nlib::FrameClassOf<TfrmKP7StutzenEinstellungen>(), 0);
}

void TfrmKP7StutzenTabView::ActivateView(nlib::TNLCustomFrame* AView, int32_t AIndex, int32_t ATag)
{
    if (!AView)
        return;
    auto* product = dynamic_cast<k40::Tk40Product*>(GetData());
    if (!product) {
        AView->SetData(nullptr);
        return;
    }
    // The mode comes first because the grid's SetData already asks for it when it decides about
    // the ribbon bar.
    if (auto* grid = dynamic_cast<TfrmK40StutzenList*>(AView))
        grid->SetStutzenListMode(Tk40StutzenListMode(ATag));
    AView->SetData(product);
}

} // namespace kp7
