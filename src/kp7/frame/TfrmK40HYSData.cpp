/*
 * Builds the settings panel of a hydraulic separator and keeps its widgets bound to the
 * separator's model values. SetData ties each edit, choice group, list and combo box to a value
 * through its FMVC object and listens on the separator's update root. Change reports arrive in
 * DataChange, which asks for the registered upd steps through Upd, and those steps refresh what
 * the bindings do not cover: the test pressure text, number formats and group visibility. The
 * console choice is bound separately in updHYSKonsole, because the model can replace and free its
 * console group while the frame is showing.
 */
#include "kp7/frame/TfrmK40HYSData.h"

#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "kp7/dlg/TdlgCalcDurchsatz.h"
#include "kp7/frame/TfrmK40Grundkoerper.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/util/ExceptionHandler.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <algorithm>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace kp7 {

using namespace Qt::StringLiterals;

/// A binding of the separator's console-group value that shows nothing: the value handler
/// raises its change event when it commits another group object, after the swap and before
/// it frees the group given up, so whatever is bound to that group can still let go.
class TfrmK40HYSData::TKonsoleGrpFollower : public nlib::TNLSuperValueMVC {
public:
    explicit TKonsoleGrpFollower(std::function<void()> AOnGrpChange) : FOnGrpChange(std::move(AOnGrpChange)) {}

protected:
    // The object passed in is ignored: the callback has the frame look up the committed group
    // itself, so no pointer to a group is carried through here.
    void SuperValueChanged(nlib::TObject*) override { FOnGrpChange(); }

private:
    std::function<void()> FOnGrpChange;
};

namespace {

// The input length goes with the range, so that both ends of it can be typed: the temperature edit
// takes 3 characters for -20 to 110, the throughput edit 4 for 0 to 2000.
nlib::TNLSpinEdit* NewHYSSpinEdit(QWidget* AParent, const QString& AName, int AMaxLength, double AMin, double AMax)
{
    auto* e = new nlib::TNLSpinEdit(AParent);
    e->SetMaxInputLength(AMaxLength);
    e->setObjectName(AName);
    e->setAlignment(Qt::AlignRight);
    e->SetRange(AMin, AMax);
    e->setFixedWidth(90);
    return e;
}

QGroupBox* NewHYSGroup(QWidget* AParent, const QString& AName, const QString& ACaption)
{
    auto* g = new QGroupBox(ACaption, AParent);
    g->setObjectName(AName);
    return g;
}

} // namespace

// The order matters: the widgets come first, then the FMVC objects that wrap them, then the change
// handlers and the registration of the steps. Nothing is bound to a separator yet; that is left to
// SetData.
TfrmK40HYSData::TfrmK40HYSData(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40HYSData"_s : name)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(8, 8, 8, 8);
    frame->setSpacing(8);

    lgBetriebsdaten = NewHYSGroup(this, u"lgBetriebsdaten"_s, u"Betriebsdaten"_s);
    auto* form = new QFormLayout(lgBetriebsdaten);
    eBetriebsdruck = NewHYSSpinEdit(lgBetriebsdaten, u"eBetriebsdruck"_s, 2, 0, 99);
    eBetriebstemp = NewHYSSpinEdit(lgBetriebsdaten, u"eBetriebstemp"_s, 3, -20, 110);
    eDurchsatz = NewHYSSpinEdit(lgBetriebsdaten, u"eDurchsatz"_s, 4, 0, 2000);
    bCalcDurchsatz = new QToolButton(lgBetriebsdaten);
    bCalcDurchsatz->setObjectName(u"bCalcDurchsatz"_s);
    bCalcDurchsatz->setText(u"…"_s);
    bCalcDurchsatz->setAutoRaise(true);
    const QString hint = TfrmK40Grundkoerper::CalcDurchsatzHint();
    // The short and long parts of one shared hint serve as tooltip and status tip. The line ends
    // are reduced to a plain newline for the Qt label, as for the test pressure text in
    // updBetriebsdaten.
    bCalcDurchsatz->setToolTip(TfrmK40Grundkoerper::ShortHint(hint).replace(u"\r\n"_s, u"\n"_s));
    bCalcDurchsatz->setStatusTip(TfrmK40Grundkoerper::LongHint(hint));
    QObject::connect(bCalcDurchsatz, &QToolButton::clicked, this, nlib::Guarded([this] { bCalcDurchsatzClick(); }));
    auto* durchsatz = new QHBoxLayout;
    durchsatz->addWidget(eDurchsatz);
    durchsatz->addWidget(bCalcDurchsatz);
    durchsatz->addStretch(1);
    form->addRow(u"max. Betriebsdruck"_s, eBetriebsdruck);
    form->addRow(u"max Betriebstemp."_s, eBetriebstemp);
    form->addRow(u"Durchsatz"_s, durchsatz);
    lPruefdruck = new QLabel(lgBetriebsdaten);
    lPruefdruck->setObjectName(u"lPruefdruck"_s);
    form->addRow(lPruefdruck);
    frame->addWidget(lgBetriebsdaten);

    gbHYSTyp = NewHYSGroup(this, u"gbHYSTyp"_s, u"Hydraulische Weiche"_s);
    frame->addWidget(gbHYSTyp);

    tlHYSDef = new QTreeWidget(this);
    tlHYSDef->setObjectName(u"tlHYSDef"_s);
    tlHYSDef->setColumnCount(4);
    tlHYSDef->setHeaderLabels({u"Typ HYS"_s, u"Durchsatz\nin m³/h"_s, u"Kammergröße\nin mm"_s, u"Anschluss-\ndimension"_s});
    for (int c = 0; c < 4; ++c)
        tlHYSDef->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    tlHYSDef->setRootIsDecorated(false);
    tlHYSDef->setIndentation(0);
    tlHYSDef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no horizontal scroll bar, a column pushed out of view could not be reached, which is
    // why a minimum width is worked out from the headings below.
    tlHYSDef->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tlHYSDef->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tlHYSDef->setStyleSheet(u"QTreeView::item { border-right: 1px solid #d8d8d8; }"
                            u"QTreeView::item:selected { background: #3874d8; color: white; }"_s);
    // Each column as wide as its heading and values, the last one taking the room left; the
    // table is at least as wide as its headings need, so that none is cut.
    tlHYSDef->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tlHYSDef->header()->setStretchLastSection(true);
    // Starts with the frame on both sides, then adds for each column its widest heading line plus
    // 16. With a frame of 1 and widest lines of 60, 80, 90 and 70 this gives 2 + 76 + 96 + 106 +
    // 86 = 366.
    int headings = 2 * tlHYSDef->frameWidth();
    const QFontMetrics metrics = tlHYSDef->header()->fontMetrics();
    for (int c = 0; c < tlHYSDef->columnCount(); ++c) {
        int widest = 0;
        // The headings hold line breaks, so each line is measured by itself; measuring the whole
        // text as one line would make the columns far too wide.
        for (const QString& line : tlHYSDef->headerItem()->text(c).split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        headings += widest + 16;
    }
    tlHYSDef->setMinimumWidth(headings);
    tlHYSDef->setMinimumHeight(180);
    frame->addWidget(tlHYSDef, 1);

    gbIsolierung = NewHYSGroup(this, u"gbIsolierung"_s, u"Isolierung"_s);
    frame->addWidget(gbIsolierung);

    lgAnschluss = NewHYSGroup(this, u"lgAnschluss"_s, u"Anschluss - Nenndruck"_s);
    auto* anschluss = new QVBoxLayout(lgAnschluss);
    cbNenndruck = new QComboBox(lgAnschluss);
    cbNenndruck->setObjectName(u"cbNenndruck"_s);
    anschluss->addWidget(cbNenndruck);
    frame->addWidget(lgAnschluss);

    lgKonsolen = NewHYSGroup(this, u"lgKonsolen"_s, u"Konsolen"_s);
    auto* konsolen = new QVBoxLayout(lgKonsolen);
    cbKonsole = new QComboBox(lgKonsolen);
    cbKonsole->setObjectName(u"cbKonsole"_s);
    konsolen->addWidget(cbKonsole);
    // Starts hidden, since no separator is set; updHYSKonsole shows the group once there is a
    // console to choose.
    lgKonsolen->hide();
    frame->addWidget(lgKonsolen);

    FMVCBetriebsdruck = std::make_unique<nlib::TNLcxSpinEditSVMVC>(eBetriebsdruck);
    FMVCBetriebstemp = std::make_unique<nlib::TNLcxSpinEditSVMVC>(eBetriebstemp);
    FMVCDurchsatz = std::make_unique<nlib::TNLcxSpinEditSVMVC>(eDurchsatz);
    FMVCHYSTyp = std::make_unique<nlib::TNLcxRadioButtonGroupBoxSVMVC>(gbHYSTyp);
    FMVCHYSDefList = std::make_unique<nlib::TNLcxTreeListSVMVC>(tlHYSDef);
    FMVCIsolierung = std::make_unique<nlib::TNLcxRadioButtonGroupBoxSVMVC>(gbIsolierung);
    FMVCNenndruck = std::make_unique<nlib::TNLcxComboBoxSVMVC>(cbNenndruck);
    FMVCKonsole = std::make_unique<nlib::TNLcxComboBoxSVMVC>(cbKonsole);
    FKonsoleGrpFollower = std::make_unique<TKonsoleGrpFollower>([this] { KonsoleGrpChanged(); });
    // The test pressure shown under the edits is refreshed by updBetriebsdaten, so an edit of the
    // operating pressure asks for that step.
    FMVCBetriebsdruck->OnChangeEvent = [this](nlib::TNLMVC*) { Upd(&TfrmK40HYSData::updBetriebsdaten); };
    // Another separator kind can bring another console group and change whether a connection
    // pressure is offered, so both steps are asked for.
    FMVCHYSTyp->OnChangeEvent = [this](nlib::TNLMVC*) {
        Upd(&TfrmK40HYSData::updHYSKonsole, &TfrmK40HYSData::updAnschluss);
    };

    // These are the same five steps that DataChange and updMain ask for. A new step has to be
    // registered here and added to both of those calls.
    RegisterUpd(&TfrmK40HYSData::updBetriebsdaten, 0);
    RegisterUpd(&TfrmK40HYSData::updHYSDefList, 0);
    RegisterUpd(&TfrmK40HYSData::updHYSCaption, 0);
    RegisterUpd(&TfrmK40HYSData::updHYSKonsole, 0);
    RegisterUpd(&TfrmK40HYSData::updAnschluss, 0);
}

TfrmK40HYSData::~TfrmK40HYSData()
{
    // The signal holds a handler that points at this frame, so it must be taken off before the
    // frame goes. FChangeSource is a plain pointer: the update root has to be alive still at this
    // point, or SetData(nullptr) called earlier.
    if (FChangeSource)
        FChangeSource->ChangeSignal().Disconnect(nlib::TNLChangeEvent(this, &TfrmK40HYSData::DataChange));
    // Closes each update bracket that DataChange opened and has not yet closed. After two
    // cmBeginUpdate and one cmEndUpdate the depth is 1, so EndUpdate runs once here.
    while (FUpdateDepth > 0) {
        --FUpdateDepth;
        EndUpdate(true);
    }
}

// Works in a fixed order: stop listening to the old root, close its open brackets, release the
// console choice, then take the new separator and bind its values. Data of another type, or null,
// ends in the else branch, where the bindings are released.
void TfrmK40HYSData::SetData(nlib::TObject* data)
{
    if (FChangeSource)
        FChangeSource->ChangeSignal().Disconnect(nlib::TNLChangeEvent(this, &TfrmK40HYSData::DataChange));
    // Once disconnected, the frame no longer hears the old root's cmEndUpdate, so brackets still
    // open are closed here; otherwise the frame would stay in its updating state. Should the new
    // separator share that root, the late cmEndUpdate finds a depth of 0 and is ignored.
    while (FUpdateDepth > 0) {
        --FUpdateDepth;
        EndUpdate(true);
    }
    // The console choice belongs to the separator shown so far, whose group still lives.
    FMVCKonsole->DisconectSuperValue();
    lgKonsolen->hide();
    FK40HYS = dynamic_cast<k40::Tk40HYS*>(data);
    // The follower moves to the new separator's value only after FMVCKonsole has let go, so the
    // choice is never left bound to a group that nobody watches.
    FKonsoleGrpFollower->SetSuperValue(FK40HYS ? FK40HYS->SVKonsoleGrp() : nullptr);
    TNLCustomFrame::SetData(FK40HYS);
    // The separator's value updates are reported on its update root (the module).
    FChangeSource = FK40HYS ? FK40HYS->GetUpdateRoot() : nullptr;
    // The console choice is missing from this list on purpose: its values belong to a group that
    // can be swapped, so updHYSKonsole binds it.
    if (k40::Tk40HYS* h = FK40HYS) {
        FChangeSource->ChangeSignal().Connect(this, &TfrmK40HYSData::DataChange);
        FMVCBetriebsdruck->ConectSuperValue(h->GetSVBetriebsdruck());
        FMVCBetriebstemp->ConectSuperValue(h->GetSVBetriebstemp());
        FMVCDurchsatz->ConectSuperValue(h->GetSVSollDurchsatz());
        FMVCHYSTyp->ConectSuperValue(h->GetSVHYSTypEnum(), h->GetSVHYSTyp());
        FMVCHYSDefList->ConectSuperValue(h->GetSVHYSDefEnum(), h->SVHYSDef());
        // A separator may come without insulation. The binding is then released, so that it does
        // not go on showing the previous separator's insulation.
        if (k40::TK40Isolierung* iso = h->GetIsolierung())
            FMVCIsolierung->ConectSuperValue(iso->GetSVIsolierungTypEnum(), iso->GetSVIsolierungTyp());
        else
            FMVCIsolierung->DisconectSuperValue();
        FMVCNenndruck->ConectSuperValue(h->GetSVNenndruckEnum(), h->GetSVNenndruck());
    } else {
        FMVCBetriebsdruck->DisconectSuperValue();
        FMVCBetriebstemp->DisconectSuperValue();
        FMVCDurchsatz->DisconectSuperValue();
        FMVCHYSTyp->DisconectSuperValue();
        FMVCHYSDefList->DisconectSuperValue();
        FMVCIsolierung->DisconectSuperValue();
        FMVCNenndruck->DisconectSuperValue();
    }
    // The number of radio buttons depends on the enum values just bound, so the heights are fitted
    // after the binding.
    FitGroupBoxes();
}

// Sets the height of both radio groups from the lowest button. QRect::bottom() is the last row
// inside the button, hence the + 1: a lowest button with bottom 60 gives 61 and a group height of
// 69. Without buttons the start value 24 holds and the height is 32.
void TfrmK40HYSData::FitGroupBoxes()
{
    for (auto* mvc : {FMVCHYSTyp.get(), FMVCIsolierung.get()}) {
        int bottom = 24;
        for (QAbstractButton* b : mvc->Buttons())
            bottom = std::max(bottom, b->geometry().bottom() + 1);
        mvc->GroupBox()->setFixedHeight(bottom + 8);
    }
}

// The index and the value name are ignored, so one cmChange asks for all five steps whichever
// value changed. The begin and end modes are mirrored onto the frame's own update bracket.
void TfrmK40HYSData::DataChange(nlib::TNLCustomObject*, nlib::TNLChangeMode AMode, int32_t, const QString&)
{
    switch (AMode) {
    case nlib::TNLChangeMode::cmBeginUpdate:
        // Counted here as well, so that SetData and the destructor know how many brackets of this
        // source they still have to close.
        ++FUpdateDepth;
        BeginUpdate(true);
        break;
    case nlib::TNLChangeMode::cmEndUpdate:
        // A bracket opened before this frame came closes nothing here.
        if (FUpdateDepth > 0) {
            --FUpdateDepth;
            EndUpdate(true);
        }
        break;
    case nlib::TNLChangeMode::cmChange:
        Upd(&TfrmK40HYSData::updBetriebsdaten, &TfrmK40HYSData::updHYSDefList, &TfrmK40HYSData::updHYSCaption,
            &TfrmK40HYSData::updHYSKonsole, &TfrmK40HYSData::updAnschluss);
        break;
    default:
        break;
    }
}

void TfrmK40HYSData::updMain()
{
    TNLCustomFrame::updMain();
    // The button lists are read again before the fitting, since FitGroupBoxes measures the buttons
    // as they stand. Without a separator there is no list to refresh.
    if (FK40HYS) {
        FMVCHYSTyp->UpdateViewList();
        FMVCIsolierung->UpdateViewList();
        FitGroupBoxes();
    }
    Upd(&TfrmK40HYSData::updBetriebsdaten, &TfrmK40HYSData::updHYSDefList, &TfrmK40HYSData::updHYSCaption,
        &TfrmK40HYSData::updHYSKonsole, &TfrmK40HYSData::updAnschluss);
}

void TfrmK40HYSData::updBetriebsdaten()
{
    if (!FK40HYS)
        return;
    lPruefdruck->setText(
        TfrmK40Grundkoerper::PruefdruckText(FK40HYS->GetSVPruefdruck()->TypedValue()).replace(u"\r\n"_s, u"\n"_s));
    // The number format depends on the throughput itself, so it is fetched anew on each run. The
    // edit gets it twice, once with the unit and once bare.
    const QString format = TfrmK40Grundkoerper::DurchsatzFormat(FK40HYS->GetSVSollDurchsatz()->TypedValue());
    eDurchsatz->SetFloatFormats(format + u" m³/h"_s, format);
}

void TfrmK40HYSData::updHYSDefList()
{
    if (FK40HYS)
        FMVCHYSDefList->UpdateView();
}

// Gives null in four cases: no separator, no committed group, a group of another class, or a group
// whose list of consoles is empty. Callers need only the one null test.
k40::Tk40HYSkleinKonsoleGrp* TfrmK40HYSData::KonsoleGrpMitAuswahl() const
{
    if (!FK40HYS)
        return nullptr;
    // The committed group: a group prepared inside an open update may still be thrown away.
    auto* grp = dynamic_cast<k40::Tk40HYSkleinKonsoleGrp*>(FK40HYS->SVKonsoleGrp()->TypedCurrentObject());
    return grp && grp->SVKonsoleDefEnum()->GetCount() > 0 ? grp : nullptr;
}

void TfrmK40HYSData::KonsoleGrpChanged()
{
    // Called while the model swaps its console group: the group given up is freed right after
    // this, so the choice lets go of it now; the update step binds the group now current.
    FMVCKonsole->DisconectSuperValue();
    lgKonsolen->hide();
    Upd(&TfrmK40HYSData::updHYSKonsole);
}

// Brings the binding in line with the committed group. No usable group releases it, a group whose
// two values are already bound is left alone, and another group is bound anew. The comparison
// spares a rebinding on each cmChange that has nothing to do with consoles.
void TfrmK40HYSData::updHYSKonsole()
{
    if (!FK40HYS)
        return;
    // Only the small separator's console group offers a console choice. The binding never
    // holds a group the model has given up (KonsoleGrpChanged lets go first), so a bound value
    // of the current group means the binding is current.
    k40::Tk40HYSkleinKonsoleGrp* grp = KonsoleGrpMitAuswahl();
    if (!grp)
        FMVCKonsole->DisconectSuperValue();
    else if (FMVCKonsole->SuperValue() != grp->SVKonsoleDef() || FMVCKonsole->EnumSuperValue() != grp->SVKonsoleDefEnum())
        FMVCKonsole->ConectSuperValue(grp->SVKonsoleDefEnum(), grp->SVKonsoleDef());
    lgKonsolen->setVisible(grp != nullptr);
}

void TfrmK40HYSData::updAnschluss()
{
    if (!FK40HYS)
        return;
    // Only the visibility is set here; the combo box stays bound to the values SetData gave it
    // while the group is hidden.
    lgAnschluss->setVisible(FK40HYS->GetSVNenndruckEnum()->Visible());
}

// A dialog handed in through SetCalcDurchsatzDialog takes precedence and is not owned, so it must
// outlive its use here or be reset to null. Otherwise one dialog is made at the first call and
// reused.
TdlgCalcDurchsatz* TfrmK40HYSData::CalcDurchsatzDialog()
{
    if (FCalcDurchsatzDialog)
        return FCalcDurchsatzDialog;
    if (!FOwnCalcDurchsatzDialog)
        // Its own window, owned here: the frame may go before or after the window it sits in.
        FOwnCalcDurchsatzDialog = std::make_unique<TdlgCalcDurchsatz>(nullptr);
    return FOwnCalcDurchsatzDialog.get();
}

void TfrmK40HYSData::bCalcDurchsatzClick()
{
    if (!FK40HYS)
        return;
    // The dialog works on a local copy. It is written to the model only when Execute returns true,
    // so a false result leaves the throughput as it was.
    double durchsatz = FK40HYS->GetSVSollDurchsatz()->TypedValue();
    // The separator's throughput is always computed as for heating.
    if (CalcDurchsatzDialog()->Execute(tdb40::TVerwendung::veHeizung, durchsatz))
        FK40HYS->GetSVSollDurchsatz()->SetTypedValue(durchsatz);
}

} // namespace kp7
