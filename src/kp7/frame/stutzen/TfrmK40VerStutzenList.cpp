/*
 * Puts a ribbon bar and a delayed focus change around the base nozzle grid and adapts some of its
 * rules to a manifold. The bar's buttons run the base list commands or the trimming, each through
 * GuardedCall, and updCommands sets their state from the base Can... checks. A focus move only
 * starts a timer; its timeout, or an earlier flush, takes the focus into the model. The manifold's
 * fixed-spacing flag turns trimming off and, in the primary list, nozzle pairs on. Every access to
 * the manifold goes through a cast of the current product, so each user copes with null.
 */
#include "kp7/frame/stutzen/TfrmK40VerStutzenList.h"

#include "kp7/frame/stutzen/TdlgLaengeTrimmen.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/util/ExceptionHandler.h"
#include "tdb40/types/K40Types.h"

#include <QTimer>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

using tdb40::Tk40StutzenListMode;

TfrmK40VerStutzenList::TfrmK40VerStutzenList(QWidget* owner, const QString& name)
    : TfrmK40StutzenList(owner, name.isEmpty() ? u"frmK40VerStutzenList"_s : name),
      FBarManager(std::make_unique<TNLBarManager>())
{
    FBarManager->Owner = this;
    TNLBar* bar = FBarManager->AddBar(u"barStutzenList"_s, u"Stutzenliste"_s);
    // Pointers to the base grid's methods convert to pointers to methods of this class, so
    // doInsert and LaengeTrimmen fit the same parameter. AClick is captured by value because the
    // click handler outlives this call.
    auto add = [&](TNLBarItemKind AKind, const QString& AName, const QString& ACaption, bool ABeginGroup,
                   void (TfrmK40VerStutzenList::*AClick)()) {
        TNLBarItem* item = FBarManager->AddItem(AKind, AName, ACaption);
        item->SetHint(ACaption);
        item->OnClick = [this, AClick](TNLBarItem*) { GuardedCall([&] { (this->*AClick)(); }); };
        bar->AddLink(item, ABeginGroup);
        return item;
    };
    bStuInsert = add(TNLBarItemKind::Button, u"bStuInsert"_s, u"Einfügen"_s, false, &TfrmK40StutzenList::doInsert);
    bStuDelete = add(TNLBarItemKind::Button, u"bStuDelete"_s, u"Löschen"_s, false, &TfrmK40StutzenList::doDelete);
    bStuMoveUp = add(TNLBarItemKind::Button, u"bStuMoveUp"_s, u"Auf"_s, true, &TfrmK40StutzenList::doMoveUp);
    bStuMoveDown = add(TNLBarItemKind::Button, u"bStuMoveDown"_s, u"Ab"_s, false, &TfrmK40StutzenList::doMoveDown);
    bLaengeTrimmen =
        add(TNLBarItemKind::LargeButton, u"bLaengeTrimmen"_s, u"Länge trimmen"_s, true, &TfrmK40VerStutzenList::LaengeTrimmen);

    FChildBarHandler = std::make_unique<TNLChildBarHandler>(FBarManager.get());
    FChildBarHandler->Register(u"barStutzenList"_s, u"Ansicht"_s, u"Verteiler"_s, true);

    // Single shot: one pause in the focus moves gives one FocusedNodeChanged, not a repeating one.
    FChangeDelay = new QTimer(this);
    FChangeDelay->setSingleShot(true);
    FChangeDelay->setInterval(cChangeDelay);
    QObject::connect(FChangeDelay, &QTimer::timeout, this, [this] { GuardedCall([this] { FocusedNodeChanged(); }); });
}

TfrmK40VerStutzenList::~TfrmK40VerStutzenList()
{
    // The bars leave the main ribbon before their items go.
    FChildBarHandler.reset();
}

// Null without a product and also for a product that is not a manifold.
k40::Tk40Verteiler* TfrmK40VerStutzenList::Verteiler() const { return dynamic_cast<k40::Tk40Verteiler*>(Product()); }

void TfrmK40VerStutzenList::SetData(TObject* AData)
{
    // A focus change still waiting belongs to the rows of the old data; left running, it would
    // fire after the new data is set.
    FChangeDelay->stop();
    TfrmK40StutzenList::SetData(AData);
    // The automatic list neither merges nor unmerges the bar, so the list mode has to be set
    // before the data.
    if (StutzenListMode() == Tk40StutzenListMode::Auto)
        return;
    if (Product())
        FChildBarHandler->Merge();
    else
        FChildBarHandler->Unmerge();
}

// Starting a running timer restarts it: moves at 0, 400 and 800 ms give a single change at 1800
// ms.
void TfrmK40VerStutzenList::ScheduleFocusedNodeChanged() { FChangeDelay->start(); }

void TfrmK40VerStutzenList::FlushFocusChange()
{
    // With nothing waiting the model already had its focus change, so a flush does no work.
    if (!FChangeDelay->isActive())
        return;
    // Stopped before the call, so that the timeout does not run the same change a second time.
    FChangeDelay->stop();
    FocusedNodeChanged();
}

void TfrmK40VerStutzenList::updCommands()
{
    bStuInsert->SetEnabled(CanInsert());
    bStuDelete->SetEnabled(CanDelete());
    bStuMoveUp->SetEnabled(CanMoveUp());
    bStuMoveDown->SetEnabled(CanMoveDown());
    bLaengeTrimmen->SetVisible(CanLaengeTrimmen() ? TNLBarItemVisible::ivAlways : TNLBarItemVisible::ivNever);
}

// Narrows the base rule: the base must allow trimming and the spacing must not be fixed. A missing
// manifold or a missing flag counts as not fixed and leaves the decision to the base.
bool TfrmK40VerStutzenList::CanLaengeTrimmen() const
{
    k40::Tk40Verteiler* verteiler = Verteiler();
    const bool fix = verteiler && verteiler->GetSVIsFixAbstand() && verteiler->GetSVIsFixAbstand()->TypedValue();
    return TfrmK40StutzenList::CanLaengeTrimmen() && !fix;
}

// True only in the primary list of a manifold whose fixed-spacing flag exists and is set; the
// secondary, extra and automatic lists work on single nozzles.
bool TfrmK40VerStutzenList::GetPairMode() const
{
    k40::Tk40Verteiler* verteiler = Verteiler();
    return StutzenListMode() == Tk40StutzenListMode::Primary && verteiler && verteiler->GetSVIsFixAbstand() &&
           verteiler->GetSVIsFixAbstand()->TypedValue();
}

// While the manifold's default mode is enabled, AItemIndex is ignored and any pick flips the flag,
// so two picks in a row restore it. Otherwise the pick goes to the selected nozzles through the
// base.
void TfrmK40VerStutzenList::ChangeKammerIndex(int32_t AItemIndex)
{
    k40::Tk40Verteiler* verteiler = Verteiler();
    TNLSVBoolean* mode = verteiler ? verteiler->GetSVKammerIndexDefaultMode() : nullptr;
    if (mode && mode->Enabled()) {
        // The manifold decides the chamber connection: a pick switches its default mode.
        mode->SetTypedValue(!mode->TypedValue());
        PostUpd(&TfrmK40StutzenList::updData);
        return;
    }
    TfrmK40StutzenList::ChangeKammerIndex(AItemIndex);
}

void TfrmK40VerStutzenList::LaengeTrimmen()
{
    k40::Tk40AbschnittList* sections = VerAbschnittList();
    if (!Verteiler() || !sections)
        return;
    // No current section is reported as a negative index; -1 becomes 0, while 2 stays 2.
    const int32_t index = CurAbschnIndex() < 0 ? 0 : CurAbschnIndex();
    auto* abschnitt = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->GetAbschnitt(index));
    if (!abschnitt)
        return;
    double laenge = abschnitt->GetSVLaenge()->TypedValue();
    const double standard = abschnitt->GetSVStandardLaenge()->TypedValue();
    // Declared outside the if block so that a dialog made here lives until the method ends, past
    // Execute.
    std::unique_ptr<TdlgLaengeTrimmen> own;
    TdlgLaengeTrimmen* dialog = dlgLaengeTrimmen;
    if (!dialog) {
        own = std::make_unique<TdlgLaengeTrimmen>(window());
        dialog = own.get();
    }
    const tdb40::Tk40TrimMode mode = dialog->Execute(laenge, standard);
    // None leaves the section untouched and skips the refill.
    if (mode == tdb40::Tk40TrimMode::None)
        return;
    abschnitt->Trim(laenge, mode);
    Upd(&TfrmK40StutzenList::updData);
}

} // namespace kp7
