/*
 * Shows the insulation choice of a distributor and a warning line for certain pairs of usage and
 * insulation type. SetData binds the radio group to the insulation's values and listens on the
 * distributor's update root. Changes made in the group arrive through IsolierungChange, changes in
 * the model through DataChange; both ask for updIsolierung, which sets the group's visibility and
 * then asks for updInfo to decide on the warning.
 */
#include "kp7/frame/TfrmK40Isolierung.h"

#include "k40/isolierung/TK40Isolierung.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/frame/MessageItemPainting.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

namespace kp7 {

using namespace Qt::StringLiterals;
using tdb40::TIsolierungTyp;
using tdb40::TVerwendung;

TfrmK40Isolierung::TfrmK40Isolierung(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40Isolierung"_s : name)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(8, 8, 8, 8);
    frame->setSpacing(8);
    pIsolierungInfo = new QWidget(this);
    pIsolierungInfo->setObjectName(u"pIsolierungInfo"_s);
    auto* info = new QHBoxLayout(pIsolierungInfo);
    info->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(pIsolierungInfo);
    icon->setPixmap(MessageStateIcon(nlib::TNLMessageState::msWarning, 16));
    info->addWidget(icon);
    auto* text = new QLabel(u"nicht Diffusionsdicht"_s, pIsolierungInfo);
    text->setObjectName(u"lIsolierungInfo"_s);
    info->addWidget(text, 1);
    // Hidden until updInfo finds a pair of usage and type that calls for the warning.
    pIsolierungInfo->hide();
    frame->addWidget(pIsolierungInfo);
    gbIsolierung = new QGroupBox(u"Isolierung"_s, this);
    gbIsolierung->setObjectName(u"gbIsolierung"_s);
    gbIsolierung->setFixedWidth(240);
    frame->addWidget(gbIsolierung);
    frame->addStretch(1);

    FMVCIsolierung = std::make_unique<nlib::TNLcxRadioButtonGroupBoxSVMVC>(gbIsolierung);
    FMVCIsolierung->OnChangeEvent = [this](nlib::TNLMVC*) { IsolierungChange(); };
    RegisterUpd(&TfrmK40Isolierung::updIsolierung, 0);
    RegisterUpd(&TfrmK40Isolierung::updInfo, 0);
}

TfrmK40Isolierung::~TfrmK40Isolierung()
{
    if (FChangeSource)
        FChangeSource->ChangeSignal().Disconnect(nlib::TNLChangeEvent(this, &TfrmK40Isolierung::DataChange));
}

// Fetched from the distributor on each call instead of being kept, so no pointer to an insulation
// can go stale here. A result other than null also means that FK40Verteiler is set, which the
// callers rely on.
k40::TK40Isolierung* TfrmK40Isolierung::Isolierung() const
{
    return FK40Verteiler ? FK40Verteiler->GetIsolierung() : nullptr;
}

void TfrmK40Isolierung::SetData(nlib::TObject* data)
{
    if (FChangeSource)
        FChangeSource->ChangeSignal().Disconnect(nlib::TNLChangeEvent(this, &TfrmK40Isolierung::DataChange));
    // Cleared because a distributor without insulation is not listened to; the destructor and the
    // next SetData then find nothing to disconnect.
    FChangeSource = nullptr;
    FK40Verteiler = dynamic_cast<k40::Tk40Verteiler*>(data);
    TNLCustomFrame::SetData(FK40Verteiler);
    if (k40::TK40Isolierung* iso = Isolierung()) {
        // A value update reports its end on the update root (the module) once.
        FChangeSource = FK40Verteiler->GetUpdateRoot();
        FChangeSource->ChangeSignal().Connect(this, &TfrmK40Isolierung::DataChange);
        FMVCIsolierung->ConectSuperValue(iso->GetSVIsolierungTypEnum(), iso->GetSVIsolierungTyp());
        gbIsolierung->setVisible(iso->GetSVIsolierungTypEnum()->GetCount() > 0);
        // The height follows the lowest button: a bottom of 79 gives 80, and 8 more make 88.
        // QRect::bottom() is the last row inside the button, hence the + 1.
        int bottom = 24;
        for (QAbstractButton* b : FMVCIsolierung->Buttons())
            bottom = std::max(bottom, b->geometry().bottom() + 1);
        gbIsolierung->setFixedHeight(bottom + 8);
    } else {
        FMVCIsolierung->DisconectSuperValue();
        pIsolierungInfo->hide();
    }
}

// The frame's data is the distributor, but its current object is the insulation, or null when
// there is none.
nlib::TObject* TfrmK40Isolierung::GetCurrentObject() { return Isolierung(); }

void TfrmK40Isolierung::updMain()
{
    TNLCustomFrame::updMain();
    Upd(&TfrmK40Isolierung::updIsolierung);
}

void TfrmK40Isolierung::updIsolierung()
{
    // A usage without insulations empties the choices while the tab is shown: the group follows.
    if (k40::TK40Isolierung* iso = Isolierung())
        gbIsolierung->setVisible(iso->GetSVIsolierungTypEnum()->GetCount() > 0);
    Upd(&TfrmK40Isolierung::updInfo);
}

// The warning needs both conditions. Usage veSanitaer with itPU1 shows it; the same type under
// veHeizung hides it, as does a sanitary usage with a type outside the four listed.
void TfrmK40Isolierung::updInfo()
{
    k40::TK40Isolierung* iso = Isolierung();
    if (!iso) {
        pIsolierungInfo->hide();
        return;
    }
    const TVerwendung use = FK40Verteiler->GetSVVerwendung()->TypedValue();
    const TIsolierungTyp typ = iso->GetSVIsolierungTyp()->TypedValue();
    const bool sanitary = use == TVerwendung::veSanitaer || use == TVerwendung::veSanitaerFix;
    const bool open = typ == TIsolierungTyp::itPU1 || typ == TIsolierungTyp::itPU2 || typ == TIsolierungTyp::itMF60 ||
                      typ == TIsolierungTyp::itMF100;
    pIsolierungInfo->setVisible(sanitary && open);
}

// Reacts to cmChange only; the begin and end of an update are passed over. Of the values on the
// shared root only the usage and the insulation type matter here, since updInfo decides from these
// two.
void TfrmK40Isolierung::DataChange(nlib::TNLCustomObject*, nlib::TNLChangeMode AMode, int32_t, const QString&)
{
    k40::TK40Isolierung* iso = Isolierung();
    if (!iso || AMode != nlib::TNLChangeMode::cmChange)
        return;
    // Which values took part in the update, the values themselves tell.
    if (FK40Verteiler->GetSVVerwendung()->IsChanged() || iso->GetSVIsolierungTyp()->IsChanged())
        Upd(&TfrmK40Isolierung::updIsolierung);
}

void TfrmK40Isolierung::IsolierungChange() { Upd(&TfrmK40Isolierung::updIsolierung); }

} // namespace kp7
