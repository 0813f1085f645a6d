/*
 * Computes the distance that closes a nozzle row and neutralises what the pseudo nozzle inherits
 * from a real one. The distance is built in steps: the least clearance to the last real nozzle,
 * then the default as the larger of that and the section's right end distance, then the target,
 * which adds the extra distance that evens out the two rows. Each validator waits for its inputs
 * through CheckAbort or a ValidGet call and sets AValid only when its result stands. The heights,
 * diameters and segments are set to zero or none, so that nothing of a real nozzle enters the
 * row's measures.
 */
#include "k40/stutzen/Tk40EndabstandStutzen.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnittEnde.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>

using namespace nlib;

namespace k40 {

namespace {

// Shared by the validators of measures that do not apply here. The cast is unchecked, so the
// sender must be a TNLSVDouble; do not use it for an enumeration, flag or index value.
void Null(TNLSuperValue* ASender, bool& AValid)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(0);
    AValid = true;
}

} // namespace

Tk40EndabstandStutzen::Tk40EndabstandStutzen(TNLCustomNode* parent)
    : Tk40CustomAbstStutzen(parent),
      FSVEndabstDifferenz(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40EndabstandStutzen::ValidateEndabstDifferenz)))
{
}

QString Tk40EndabstandStutzen::GetName() { return QStringLiteral("Endabstand ") + tdb40::StutzenListModeText(ListMode()); }

bool Tk40EndabstandStutzen::GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    // Decided before the base rule is asked, because ValidateStutzenTyp sets a constant that no
    // definition supplies.
    if (AColumn == tdb40::Tk40StutzenColumnTyp::StutzenTyp)
        return false;
    return Tk40CustomAbstStutzen::GetCellAutoMode(AColumn);
}

bool Tk40EndabstandStutzen::GetCellEnabled(tdb40::Tk40StutzenColumnTyp ACol) const
{
    return ACol == tdb40::Tk40StutzenColumnTyp::Abstand;
}

// Exactly one row is lengthened, the shorter one. With d = -120 the primary row gets 120 and the
// secondary 0; with d = 80 the primary gets 0 and the secondary 80; with d = 0 both get 0.
void Tk40EndabstandStutzen::ValidateEndabstDifferenz(TNLSuperValue* ASender, bool& AValid)
{
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    TNLSVDouble* differenz = abschnitt ? abschnitt->GetSVEndabstDifferenzRechts() : nullptr;
    if (!differenz) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {differenz}))
        return;
    const double d = differenz->TypedValue();
    double wert = 0;
    if (ListMode() == tdb40::Tk40StutzenListMode::Primary)
        wert = d < 0 ? -d : 0;
    else if (ListMode() == tdb40::Tk40StutzenListMode::Secondary)
        wert = d > 0 ? d : 0;
    else {
        // A row in another list mode has no partner row to even out, so its value is left as it is
        // and only marked valid.
        AValid = true;
        return;
    }
    FSVEndabstDifferenz->SetTypedValue(wert);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateAbsolutMinAbstand(TNLSuperValue* ASender, bool& AValid)
{
    // When this returns true, the value has been dealt with there, including AValid, and nothing
    // below may overwrite it. The default and minimum distances begin with the same guard.
    if (GesetztVonAussen(ASender, AValid))
        return;
    // Without a predecessor (an empty row) there is nothing to keep clear of.
    Tk40Stutzen* prev = PrevAbstStutzen();
    if (!prev) {
        // The stored value is kept here and only marked valid, unlike ValidateMinAbstand, which
        // writes 0 for an empty row.
        AValid = true;
        return;
    }
    double h = 0;
    if (!ValidGetStuMinEndAbstand(ASender, prev, false, h))
        return;
    double lichteweite = 0;
    if (!ValidGetMinLichteweiteEndabstand(ASender, lichteweite))
        return;
    if (ASender->CheckAbort(prev->SVAufsatzDurchm()))
        return;
    // Half the predecessor's diameter is added because the distance runs from its centre, while
    // the clear width starts at its edge. A clear width of 60, a diameter of 90 and an extra of 10
    // give 60 + 45 + 10 = 115 before rounding.
    SVAbsolutMinAbstand()->SetTypedValue(RundeAbsolutMinAbstand(lichteweite + prev->SVAufsatzDurchm()->TypedValue() / 2 + h));
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    TNLSVDouble* rechts = abschnitt ? abschnitt->GetSVEndabstandRechts() : nullptr;
    if (ASender->CheckAbort({SVAbsolutMinAbstand(), rechts}))
        return;
    // The right end distance can lengthen the default but not push it below the clearance: 115
    // against 150 gives 150, 115 against 100 stays 115. Without a distributor section the
    // clearance alone counts.
    SVDefaultAbstand()->SetTypedValue(std::max(SVAbsolutMinAbstand()->TypedValue(), rechts ? rechts->TypedValue() : 0.0));
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateMinAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    // An empty row needs no length of its own either (see ValidateRelX).
    if (!PrevAbstStutzen()) {
        // Returns before SVDefaultAbstand is asked, so an empty row does not wait for it, and a
        // right end distance does not become a minimum length.
        SVMinAbstand()->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(SVDefaultAbstand()))
        return;
    SVMinAbstand()->SetTypedValue(SVDefaultAbstand()->TypedValue());
    AValid = true;
}

// Three cases in order of precedence: fixed spacing of the distributor, a distance set by the
// user, and the automatic distance. SetEnabled is called on both sides of the first decision, so
// the field opens again once fixed spacing is switched off.
void Tk40EndabstandStutzen::ValidateSollAbstand(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* soll = SVSollAbstand();
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    TNLSVBoolean* fix = verteiler ? verteiler->GetSVIsFixAbstand() : nullptr;
    if (ASender->CheckAbort(fix))
        return;
    if (fix && fix->TypedValue()) {
        // Fixed spacing: the section end's default distance, never the user's.
        auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
        Ik40AbschnittEnde* ende = nullptr;
        // AValid is not set here: without a valid right section end there is no default to take,
        // and the value stays open until a later run.
        if (!abschnitt || !abschnitt->ValidGetAbschnittEndeIntf(TNLSide::Right, ende) || !ende)
            return;
        if (ASender->CheckAbort(ende->GetSVDefaultStuAbstand()))
            return;
        // Returning to automatic mode drops an earlier user distance, so it does not come back
        // when fixed spacing ends.
        soll->SetTypedValue(ende->GetSVDefaultStuAbstand()->TypedValue());
        if (!soll->AutoMode())
            soll->SetAutoMode(true);
        soll->SetEnabled(false);
        AValid = true;
        return;
    }
    soll->SetEnabled(true);
    if (!soll->AutoMode()) {
        // A user distance is held between 0 and 10000: -5 becomes 0 and 12000 becomes 10000. The
        // extra distance of the shorter row is not added to it.
        soll->SetTypedValue(std::clamp(soll->TypedValue(), 0.0, 10000.0));
        AValid = true;
        return;
    }
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    TNLSVDouble* rechts = abschnitt ? abschnitt->GetSVEndabstandRechts() : nullptr;
    if (ASender->CheckAbort({SVDefaultAbstand(), FSVEndabstDifferenz, rechts}))
        return;
    // A default of 150 and an extra of 120 give 270. The longer row has an extra of 0 and keeps
    // its plain default.
    soll->SetTypedValue(SVDefaultAbstand()->TypedValue() + FSVEndabstDifferenz->TypedValue());
    // A right end distance the user set makes the end distance count as set by the user.
    if (rechts && !rechts->AutoMode())
        soll->SetAutoMode(false);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateRelX(TNLSuperValue* ASender, bool& AValid)
{
    // The order of the test matters: with a predecessor the outside setting is not asked, and the
    // base rule places the nozzle. Without one, an outside setting that has already made the value
    // valid is left alone.
    if (PrevAbstStutzen() || GesetztVonAussen(ASender, AValid)) {
        if (!AValid)
            Tk40CustomAbstStutzen::ValidateRelX(ASender, AValid);
        return;
    }
    // An empty row beside a row with nozzles reaches as far as that row: its end distance
    // carries the other row's length. Beside an empty row it has no length of its own, and the
    // section takes its two end distances as its length.
    if (ASender->CheckAbort({SVIstAbstand(), FSVEndabstDifferenz}))
        return;
    // With an extra of 120 and an actual distance of 270 the empty row ends at x = 270. With an
    // extra of 0 it ends at 0, whatever its own end distance is.
    SVRelX()->SetTypedValue(FSVEndabstDifferenz->TypedValue() > 0 ? SVIstAbstand()->TypedValue() : 0.0);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateAutoStutzenDefLink(TNLSuperValue*, bool& AValid)
{
    SVAutoStutzenDefLink()->SetTypedObject(nullptr);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateStutzenTypEnum(TNLSuperValue*, bool& AValid)
{
    // Type and chamber do not depend on another value, so these validators never wait. The lists
    // are emptied and disabled to leave the planner nothing to choose.
    SVStutzenTypEnum()->Clear();
    SVStutzenTypEnum()->SetEnabled(false);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateStutzenTyp(TNLSuperValue*, bool& AValid)
{
    SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stEndAbstand);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateKammerIndexEnum(TNLSuperValue*, bool& AValid)
{
    // Clearing first keeps repeated validation from stacking entries. The single entry has index
    // 0, the value ValidateKammerIndex sets, so the index always finds its match in the list.
    SVKammerIndexEnum()->Clear();
    SVKammerIndexEnum()->Add(0, QStringLiteral("Dummy"));
    SVKammerIndexEnum()->SetEnabled(false);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateKammerIndex(TNLSuperValue*, bool& AValid)
{
    SVKammerIndex()->SetTypedValue(0);
    SVKammerIndex()->SetEnabled(false);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateDefaultStutzenHoeheEnum(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40EndabstandStutzen::ValidateMinHoeheStu(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateMinHoeheArm(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateMinHoeheTypQMontage(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateMinHoehe(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateIstHoehe(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateMinSpindelHoehe(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateSollSpindelHoehe(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateIstSpindelHoehe(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
// This and the next four validators pass no class for their slot, whatever the row's definition
// would ask for.
void Tk40EndabstandStutzen::ValidateAnschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidatePreReduzierSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateBogenSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidatePostReduzierSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateAbschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

void Tk40EndabstandStutzen::ValidateSollAbschlussLaenge(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateAnschlussDurchm(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateAnschlussInnenDurchm(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }
void Tk40EndabstandStutzen::ValidateAufsatzDurchm(TNLSuperValue* ASender, bool& AValid) { Null(ASender, AValid); }

void Tk40EndabstandStutzen::ValidateReduziert(TNLSuperValue*, bool& AValid)
{
    SVReduziert()->SetTypedValue(false);
    AValid = true;
}

NL_REGISTER_CLASS(Tk40EndabstandStutzen, "K40.Stutzen.Abstand.Endabstand")
{
    using C = Tk40EndabstandStutzen;
    // The extra distance is stored with the nozzle, while the property shows it read-only, since
    // its value comes from the validator.
    c.Field(u"FSVEndabstDifferenz", &C::FSVEndabstDifferenz).IO();
    c.Property(u"SVEndabstDifferenz", &C::SVEndabstDifferenz)
        .Attr<CategoryAttribute>(u"DEBUG", 999)
        .Attr<ReadOnlyAttribute>()
        .Attr<DebugEditAttribute>(0);
}

void RegisterTypesOfTk40EndabstandStutzen() { TypeOf<Tk40EndabstandStutzen>(); }

} // namespace k40
