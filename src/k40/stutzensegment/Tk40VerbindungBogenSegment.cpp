/*
 * Sets the minimum and target outreach of a connection bend and lets the bend of a dependent
 * nozzle copy its leading partner. A validator returns with AValid untouched while a value it
 * needs is not available, and sets it once its own value is stored. The dependent kind decides by
 * the mode of its radius series: manual means its own rules, automatic means the partner's series
 * and target outreach, with its own rules again when the partner has no such value.
 */
#include "k40/stutzensegment/Tk40VerbindungBogenSegment.h"

#include "k40/intf/Ik40DependVerbindungAutoStutzen.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>

using namespace nlib;

namespace k40 {

void Tk40VerbindungBogenSegment::ValidateMinAusladungDaemmung(TNLSuperValue*, bool& AValid)
{
    SVMinAusladungDaemmung()->SetTypedValue(0);
    AValid = true;
}

void Tk40VerbindungBogenSegment::ValidateMinAusladungEindringung(TNLSuperValue*, bool& AValid)
{
    SVMinAusladungEindringung()->SetTypedValue(0);
    AValid = true;
}

void Tk40VerbindungBogenSegment::ValidateOwnSollAusladung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVMinAusladung()))
        return;
    const double minimum = SVMinAusladung()->TypedValue();
    // In automatic mode the outreach is the minimum itself, while a manual one is at most raised.
    // With a minimum of 120, a manual 100 becomes 120 and a manual 150 stays.
    SVSollAusladung()->SetTypedValue(SVSollAusladung()->AutoMode() ? minimum : std::max(SVSollAusladung()->TypedValue(), minimum));
    AValid = true;
}

void Tk40VerbindungBogenSegment::ValidateSollAusladung(TNLSuperValue* ASender, bool& AValid)
{
    ValidateOwnSollAusladung(ASender, AValid);
}

bool Tk40DependVerbindungBogenSegment::ValidGetLeadingBogenSegmentIntf(Ik40BogenSegment*& ABogen) const
{
    ABogen = nullptr;
    auto* stutzen = FindParentIntfOrNil<Ik40DependVerbindungAutoStutzen>();
    Ik40Stutzen* leading = nullptr;
    if (!stutzen || !stutzen->ValidGetLeadingStutzen(leading))
        return false;
    // Without a leading nozzle the answer is true and ABogen stays null, which the two validators
    // below take as the sign to use their own rules; false makes them wait.
    return !leading || leading->ValidGetBogenSegmentIntf(ABogen);
}

void Tk40DependVerbindungBogenSegment::ValidateBogenRadiusTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (!SVBogenRadiusTyp()->AutoMode()) {
        Tk40VerbindungBogenSegment::ValidateBogenRadiusTyp(ASender, AValid);
        return;
    }
    Ik40BogenSegment* leading = nullptr;
    if (!ValidGetLeadingBogenSegmentIntf(leading))
        return;
    // The cast also yields null when the leading bend's series value is of another type, so that
    // case falls back to the inherited rule as well.
    auto* serie = leading ? dynamic_cast<tdb40::TSVBogenRadiusTyp*>(leading->GetSVBogenRadiusTyp()) : nullptr;
    if (!serie) {
        Tk40VerbindungBogenSegment::ValidateBogenRadiusTyp(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort(serie))
        return;
    SVBogenRadiusTyp()->SetTypedValue(serie->TypedValue());
    AValid = true;
}

void Tk40DependVerbindungBogenSegment::ValidateSollAusladung(TNLSuperValue* ASender, bool& AValid)
{
    // Decided by the radius series' mode: a bend that follows its partner's series follows its
    // outreach too.
    if (!SVBogenRadiusTyp()->AutoMode()) {
        ValidateOwnSollAusladung(ASender, AValid);
        return;
    }
    Ik40BogenSegment* leading = nullptr;
    if (!ValidGetLeadingBogenSegmentIntf(leading))
        return;
    TNLSVDouble* ausladung = leading ? leading->GetSVSollAusladung() : nullptr;
    if (!ausladung) {
        ValidateOwnSollAusladung(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort(ausladung))
        return;
    SVSollAusladung()->SetTypedValue(ausladung->TypedValue());
    AValid = true;
}

NL_REGISTER_CLASS(Tk40VerbindungBogenSegment, "K40.StuSeg.Bogen.Verbindung") {}
NL_REGISTER_CLASS(Tk40LeadingVerbindungBogenSegment, "K40.StuSeg.Bogen.Verbindung") {}
NL_REGISTER_CLASS(Tk40DependVerbindungBogenSegment, "K40.StuSeg.Bogen.Verbindung") {}

void RegisterTypesOfTk40VerbindungBogenSegment()
{
    TypeOf<Tk40VerbindungBogenSegment>();
    TypeOf<Tk40LeadingVerbindungBogenSegment>();
    TypeOf<Tk40DependVerbindungBogenSegment>();
}

} // namespace k40
