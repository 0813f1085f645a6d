/*
 * Works out the values of a section end that has a regular closing link. A validator here gets the
 * value to fill as ASender, asks CheckAbort for its inputs, returns early if that reports true,
 * and otherwise writes a result. The right end's nozzle distance comes from a default, the user's
 * entry and the closing nozzles of both rows. The cladding offset builds on the insulation offset,
 * and the two outside positions share one search that differs only in its Z direction.
 */
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"

#include "k40/intf/IK40Isolierung.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/math/NLib5Math.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamIsolierung.h"
#include "tdb40/types/Tk40Position3D.h"

#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// The fold of mineral-fibre cladding at an end; 0 without a parts database.
double EndeFalzOf(const TNLCustomNode* ANode)
{
    // Each link of the chain is tested before the next one is followed, so a node without a
    // product above it ends at 0 instead of following a null pointer.
    Ik40Product* product = ANode->FindParentIntfOrNil<Ik40Product>();
    TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    TTDB40ParamGrp* grp = root ? root->ParamGrp() : nullptr;
    TTDB40IsolierungParamGrp* iso = grp ? grp->IsolierungParamGrp() : nullptr;
    return iso && iso->MFIsoParam() ? iso->MFIsoParam()->EndeFalz() : 0.0;
}

/// Walks the extra nozzles and keeps the end of the last one on the end's side whose end piece
/// points along the row's direction.
struct OutsideStutzenSuche {
    // The value being validated; the walk calls CheckAbort on it, so the inputs of the nozzles
    // visited are requested on its behalf.
    TNLSuperValue* Sender;
    TNLSide Seite;
    double RichtungZ;
    // Starts as the default position and is overwritten by each match, which is why the last
    // matching nozzle wins and why no match leaves the default.
    Tk40Position3D Position;

    void Stutzen(Ik40Stutzen* AStutzen, bool& AAbort)
    {
        Ik40StuAbschluss* abschluss = nullptr;
        // A failed query ends the walk, whereas a successful query that yields no end piece only
        // skips this nozzle.
        if (!AStutzen->ValidGetAbschlussSegmentIntf(abschluss)) {
            AAbort = true;
            return;
        }
        if (!abschluss)
            return;
        // These values are read below, here or through the chamber they refer to, so they are
        // requested before the first TypedValue call.
        if (Sender->CheckAbort({AStutzen->GetSVKammerIndex(), AStutzen->GetSVVerteilerSeite(), abschluss->GetSVPositionB()})) {
            AAbort = true;
            return;
        }
        const Tk40Position3D pos = abschluss->GetSVPositionB()->TypedValue();
        // The normal must lie on the Z axis within 1e-8: for RichtungZ 1, (0, 0, 1) matches, while
        // (0, 0, -1) and a tilted (0, 0.6, 0.8) do not.
        if (AStutzen->GetSVVerteilerSeite()->TypedValue() == Seite && SameValue(pos.Normale.X, 0, 1e-8) &&
            SameValue(pos.Normale.Y, 0, 1e-8) && SameValue(pos.Normale.Z, RichtungZ, 1e-8))
            Position = pos;
    }
};

} // namespace

QString Tk40AbschnittEndeStandard::GetName() { return QStringLiteral("Abschnitt Ende Standard ") + SeiteCaption(); }

void Tk40AbschnittEndeStandard::ValidateStuAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GetSeite() == TNLSide::Right)
        ValidateRechterStuAbstand(ASender, AValid);
    else
        Tk40AbschnittEnde::ValidateStuAbstand(ASender, AValid);
}

// Settles the distance and the automatic flag together. It starts from the default or the entered
// value, lets the closing nozzle of the primary and then the secondary row replace both, and
// applies the minimum last.
void Tk40AbschnittEndeStandard::ValidateRechterStuAbstand(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Verteiler* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    if (!verteiler) {
        ASender->SetAutoMode(true);
        SetDouble(ASender, AValid, 0);
        return;
    }
    auto* abschnitt = FindParentIntf<Ik40VerAbschnitt>();
    // May be null; the test below then treats the spacing as not fixed.
    TNLSVBoolean* fix = verteiler->GetSVIsFixAbstand();
    if (ASender->CheckAbort({fix, abschnitt->GetSVMinEndabstandRechts(), GetSVDefaultStuAbstand()}))
        return;
    // A distance set by hand on fixed spacing falls back to the default.
    bool automatisch = ASender->AutoMode() || (fix && fix->TypedValue());
    double abstand = automatisch ? GetSVDefaultStuAbstand()->TypedValue() : GetSVStuAbstand()->TypedValue();
    // The user's target distance of a row's closing end-distance nozzle moves the end with it;
    // the bottom row has the last word. The rows and whether that distance was set by hand are
    // looked at without waiting for them.
    TNLSuperValueHandler::NoteRead(ASender, abschnitt->GetSVPrimaryList());
    TNLSuperValueHandler::NoteRead(ASender, abschnitt->GetSVSecondaryList());
    for (auto* liste : {dynamic_cast<Tk40StutzenList*>(abschnitt->GetPrimaryListIntf()),
                        dynamic_cast<Tk40StutzenList*>(abschnitt->GetSecondaryListIntf())}) {
        // Only the last item of a row counts. The count test keeps an empty row from being asked
        // for index -1, and a last item of another kind gives null.
        auto* ende = liste && liste->GetCount() > 0 ? dynamic_cast<Tk40EndabstandStutzen*>(liste->GetListItem(liste->GetCount() - 1))
                                                    : nullptr;
        // Noted before the test for a user change, so the read is recorded even for a row that is
        // then skipped.
        if (ende)
            TNLSuperValueHandler::NoteRead(ASender, ende->SVSollAbstand());
        if (!ende || !ende->SVSollAbstand()->IsUserChanged())
            continue;
        // A target distance that was changed and then returned to automatic brings back the
        // default, also replacing what the primary row had set before.
        if (ende->SVSollAbstand()->AutoMode()) {
            automatisch = true;
            abstand = GetSVDefaultStuAbstand()->TypedValue();
            continue;
        }
        if (ASender->CheckAbort({ende->SVIstAbstand(), ende->SVEndabstDifferenz()}))
            return;
        automatisch = false;
        // The nozzle's actual distance less its end difference: 120 with a difference of 20 gives
        // 100.
        abstand = ende->SVIstAbstand()->TypedPrepareValue() - ende->SVEndabstDifferenz()->TypedValue();
    }
    // The minimum applies to whichever source won, the default included: 40 with a minimum of 60
    // becomes 60.
    abstand = std::max(abstand, abschnitt->GetSVMinEndabstandRechts()->TypedValue());
    // The flag may have been changed by fixed spacing or by a row, so it is brought into line
    // before the value is written.
    if (ASender->AutoMode() != automatisch)
        ASender->SetAutoMode(automatisch);
    SetDouble(ASender, AValid, abstand);
}

void Tk40AbschnittEndeStandard::ValidateIsoOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    IK40Isolierung* iso = FindParentIntf<Ik40Product>()->GetIsolierungIntf();
    if (!iso) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    if (ASender->CheckAbort(AValid, {iso->GetSVDicke()}))
        return;
    SetDouble(ASender, AValid, iso->GetSVDicke()->TypedValue());
}

void Tk40AbschnittEndeStandard::ValidateMFIsoBlechOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    IK40Isolierung* iso = FindParentIntf<Ik40Product>()->GetIsolierungIntf();
    // Without insulation a null entry stands in the list, and the result below is 0.
    if (ASender->CheckAbort(AValid, {GetSVIsoOffset(), iso ? iso->GetSVIsMF() : nullptr}))
        return;
    const bool mf = iso && iso->GetSVIsMF()->TypedValue();
    // With an insulation offset of 50 and a fold of 10, mineral fibre gives 60.
    SetDouble(ASender, AValid, mf ? GetSVIsoOffset()->TypedValue() + EndeFalzOf(this) : 0.0);
}

void Tk40AbschnittEndeStandard::ValidatePrimaryOutsideStuPos(TNLSuperValue* ASender, bool& AValid)
{
    ValidateOutsideStuPos(ASender, AValid, 1);
}

void Tk40AbschnittEndeStandard::ValidateSecondaryOutsideStuPos(TNLSuperValue* ASender, bool& AValid)
{
    ValidateOutsideStuPos(ASender, AValid, -1);
}

void Tk40AbschnittEndeStandard::ValidateOutsideStuPos(TNLSuperValue* ASender, bool& AValid, double ARichtungZ)
{
    Ik40Product* product = FindParentIntf<Ik40Product>();
    // For other product types the value is marked valid without being written, so it keeps the
    // position it holds.
    if (product->GetProductTyp() != Tk40ProductTyp::Verteiler) {
        AValid = true;
        return;
    }
    auto* abschnitt = FindParentIntf<Ik40VerAbschnitt>();
    if (ASender->CheckAbort({abschnitt->GetSVExtraList()}))
        return;
    OutsideStutzenSuche suche{ASender, GetSeite(), ARichtungZ, Tk40Position3D()};
    // The method pointer refers to the local search object, so it may be used only during this
    // call. If the walk fails, neither the position nor AValid is touched.
    if (!abschnitt->IterateExtraStutzenIntf(Tk40StutzenIntfMethod(&suche, &OutsideStutzenSuche::Stutzen)))
        return;
    static_cast<Tk40SVPosition3D*>(ASender)->SetTypedValue(suche.Position);
    AValid = true;
}

NL_REGISTER_CLASS(Tk40AbschnittEndeStandard, "K40.Abschnitt.Ende.Standard") {}

void RegisterTypesOfTk40AbschnittEndeStandard() { TypeOf<Tk40AbschnittEndeStandard>(); }

} // namespace k40
