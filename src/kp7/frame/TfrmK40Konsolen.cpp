/*
 * Binds a radio button group to the console definition of a manifold's console group. SetData
 * keeps the manifold, and KonsoleGrp derives the group from it on each call instead of storing it.
 * The radio group reports back through two events, which the constructor routes to the virtual
 * hooks KonsolenTypEditing and KonsolenTypChange; a change then requests updKonsolen.
 */
#include "kp7/frame/TfrmK40Konsolen.h"

#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/ui/TNLcxSVMVC.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGroupBox>

namespace kp7 {

using namespace Qt::StringLiterals;

TfrmK40Konsolen::TfrmK40Konsolen(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40Konsolen"_s : name)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(8, 8, 8, 8);
    gbKonsolenTyp = new QGroupBox(u"Konsolen"_s, this);
    gbKonsolenTyp->setObjectName(u"gbKonsolenTyp"_s);
    gbKonsolenTyp->setFixedWidth(320);
    frame->addWidget(gbKonsolenTyp);
    frame->addStretch(1);
    FMVCKonsolenTyp = std::make_unique<nlib::TNLcxRadioButtonGroupBoxSVMVC>(gbKonsolenTyp);
    FMVCKonsolenTyp->OnEditingEvent = [this](nlib::TNLMVC*) { KonsolenTypEditing(); };
    FMVCKonsolenTyp->OnChangeEvent = [this](nlib::TNLMVC*) { KonsolenTypChange(); };
    RegisterUpd(&TfrmK40Konsolen::updKonsolen, 0);
}

TfrmK40Konsolen::~TfrmK40Konsolen() = default;

k40::Tk40VerKonsoleGrp* TfrmK40Konsolen::KonsoleGrp() const
{
    return FK40Verteiler ? dynamic_cast<k40::Tk40VerKonsoleGrp*>(FK40Verteiler->GetKonsoleGrp()) : nullptr;
}

void TfrmK40Konsolen::SetData(nlib::TObject* data)
{
    // A failed cast leaves null, so none or a foreign object ends in the disconnect branch below.
    FK40Verteiler = dynamic_cast<k40::Tk40Verteiler*>(data);
    TNLCustomFrame::SetData(FK40Verteiler);
    if (k40::Tk40VerKonsoleGrp* grp = KonsoleGrp()) {
        FMVCKonsolenTyp->ConectSuperValue(grp->SVKonsoleDefEnum(), grp->SVKonsoleDef());
        int bottom = 24;
        // QRect's bottom() is the last row inside the button, so 1 is added: a lowest row of 99
        // gives 100 and a box 108 high. Without buttons the start value holds and the box is 32
        // high.
        for (QAbstractButton* b : FMVCKonsolenTyp->Buttons())
            bottom = std::max(bottom, b->geometry().bottom() + 1);
        gbKonsolenTyp->setFixedHeight(bottom + 8);
    } else {
        FMVCKonsolenTyp->DisconectSuperValue();
    }
}

nlib::TObject* TfrmK40Konsolen::GetCurrentObject() { return KonsoleGrp(); }

void TfrmK40Konsolen::updMain()
{
    TNLCustomFrame::updMain();
    Upd(&TfrmK40Konsolen::updKonsolen);
}

void TfrmK40Konsolen::KonsolenTypChange() { Upd(&TfrmK40Konsolen::updKonsolen); }

} // namespace kp7
