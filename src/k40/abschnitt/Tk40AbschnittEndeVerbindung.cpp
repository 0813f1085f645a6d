/*
 * Gives a section end at a connection point its outside nozzle positions, which at a right end
 * come from the neighbouring section. Both validators run through one method that picks the row by
 * a flag, finds that row's first nozzle and carries its end position over with the neighbour's
 * start matrix. Wherever there is plainly no such nozzle the default position is set; where
 * something is not ready yet the method returns without a result.
 */
#include "k40/abschnitt/Tk40AbschnittEndeVerbindung.h"

#include "k40/intf/Ik40AbstStutzen.h"
#include "k40/intf/Ik40PrimaryStutzenList.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40SecondaryStutzenList.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "tdb40/types/Tk40Position3D.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

QString Tk40AbschnittEndeVerbindung::GetName() { return QStringLiteral("Abschnitt Ende Verbindung ") + SeiteCaption(); }

void Tk40AbschnittEndeVerbindung::ValidatePrimaryOutsideStuPos(TNLSuperValue* ASender, bool& AValid)
{
    ValidateOutsideStuPos(ASender, AValid, true);
}

void Tk40AbschnittEndeVerbindung::ValidateSecondaryOutsideStuPos(TNLSuperValue* ASender, bool& AValid)
{
    ValidateOutsideStuPos(ASender, AValid, false);
}

void Tk40AbschnittEndeVerbindung::ValidateOutsideStuPos(TNLSuperValue* ASender, bool& AValid, bool APrimary)
{
    if (GetSeite() != TNLSide::Right) {
        SetDefaultPosition(ASender, AValid);
        return;
    }
    // The neighbour is found through the order of the sections, so the section list is requested
    // before NextVerAbschnittIntf is called.
    if (ASender->CheckAbort({FindParentIntf<Ik40Product>()->GetSVAbschnittList()}))
        return;
    Ik40VerAbschnitt* naechster = FindParentIntf<Ik40VerAbschnitt>()->NextVerAbschnittIntf();
    if (!naechster) {
        SetDefaultPosition(ASender, AValid);
        return;
    }
    // Whether the next section's row is valid yet and which nozzle leads it are looked at
    // without waiting for them.
    TNLSuperValueHandler::NoteRead(ASender, APrimary ? naechster->GetSVPrimaryList() : naechster->GetSVSecondaryList());
    Ik40Stutzen* stutzen = nullptr;
    if (APrimary) {
        Ik40PrimaryStutzenList* liste = nullptr;
        // Leaves without setting AValid, unlike the default branches, since a row or first nozzle
        // that cannot be had yet is no final answer.
        if (!naechster->ValidGetPrimaryListIntf(liste) || !liste || !liste->ValidGetFirstStutzenIntf(TNLSide::Above, stutzen))
            return;
    } else {
        Ik40SecondaryStutzenList* liste = nullptr;
        if (!naechster->ValidGetSecondaryListIntf(liste) || !liste || !liste->ValidGetFirstStutzenIntf(TNLSide::Under, stutzen))
            return;
    }
    // The cast also gives null for a null nozzle, so an empty lead and a nozzle of another kind
    // both end at the default position.
    if (!dynamic_cast<Ik40AbstStutzen*>(stutzen)) {
        SetDefaultPosition(ASender, AValid);
        return;
    }
    Ik40StuAbschluss* abschluss = nullptr;
    if (!stutzen->ValidGetAbschlussSegmentIntf(abschluss))
        return;
    if (!abschluss) {
        SetDefaultPosition(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort({naechster->GetSVAbsMatrixA(), abschluss->GetSVPositionB()}))
        return;
    // The position stands left of the matrix: if the next section starts 2000 further along X, a
    // nozzle end at X 100 lands at X 2100.
    static_cast<Tk40SVPosition3D*>(ASender)->SetTypedValue(abschluss->GetSVPositionB()->TypedValue() *
                                                           naechster->GetSVAbsMatrixA()->TypedValue());
    AValid = true;
}

NL_REGISTER_CLASS(Tk40AbschnittEndeVerbindung, "K40.Abschnitt.Ende.Verbindung") {}

void RegisterTypesOfTk40AbschnittEndeVerbindung() { TypeOf<Tk40AbschnittEndeVerbindung>(); }

} // namespace k40
