/*
 * Builds the tabs of a manifold and hands the manifold to the tab frame being shown. RegisterViews
 * ties each caption and frame class to a tag, and ActivateView uses that tag to decide whether the
 * frame receives the data.
 */
#include "kp7/frame/TfrmKP7VerteilerTabView.h"

#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/frame/TfrmKP7Grundkoerper.h"
#include "kp7/frame/TfrmKP7Isolierung.h"
#include "kp7/frame/TfrmKP7Konsolen.h"

namespace kp7 {

using namespace Qt::StringLiterals;

// Returned by reference so that a caller can assign another class.
nlib::TNLCustomFrameClass& TfrmKP7VerteilerTabView::StutzenTabViewClass()
{
    static nlib::TNLCustomFrameClass viewClass = nlib::FrameClassOf<nlib::TNLCustomFrame>();
    return viewClass;
}

TfrmKP7VerteilerTabView::TfrmKP7VerteilerTabView(QWidget* owner, const QString& name)
    : TfrmTabViewController(owner, name.isEmpty() ? u"frmKP7VerteilerTabView"_s : name)
{
}

void TfrmKP7VerteilerTabView::RegisterViews()
{
    RegisterViewClass(u"Grundk."_s, nlib::FrameClassOf<TfrmKP7Grundkoerper>(), 2);
    RegisterViewClass(u"Isolierung"_s, nlib::FrameClassOf<TfrmKP7Isolierung>(), 3);
    RegisterViewClass(u"Konsolen"_s, nlib::FrameClassOf<TfrmKP7Konsolen>(), 4);
    RegisterViewClass(u"Stutzen"_s, StutzenTabViewClass(), 5);
}

// A manifold goes only to tags 2 to 5; a frame with another tag keeps what it has. Without a
// manifold the frame gets null, whatever its tag.
void TfrmKP7VerteilerTabView::ActivateView(nlib::TNLCustomFrame* frame, int32_t, int32_t tag)
{
    if (!frame)
        return;
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(GetData());
    if (verteiler && tag >= 2 && tag <= 5)
        frame->SetData(verteiler);
    else if (!verteiler)
        frame->SetData(nullptr);
}

} // namespace kp7
