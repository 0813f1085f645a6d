/*
 * Works out what a hydraulic separator's section consists of, from the separator's kind, its
 * definition and the product's insulation type. The validators look up the enclosing Ik40HYS or
 * Ik40Product; where one reads another value itself, it asks CheckAbort first and only then stores
 * a length, a list or a part's class and sets AValid. The kind steers both the console part and
 * the automatic nozzles, and the nozzle count adds up the extra and automatic lists. A null class
 * handed to SetObjectClass stands for a part the section does not have.
 */
#include "k40/abschnitt/Tk40HYSAbschnitt.h"

#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/isolierung/Tk40HYSMFIsoAbschn.h"
#include "k40/isolierung/Tk40HYSPUIsoAbschn.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/intf/Ik40Product.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

const TypeInfo* Tk40HYSAbschnitt::GetStutzenListClass(Tk40StutzenListMode AMode) const
{
    if (AMode == Tk40StutzenListMode::Extra)
        return &TypeOf<Tk40HYSExtraStutzenList>();
    if (AMode == Tk40StutzenListMode::Auto)
        return &TypeOf<Tk40HYSAutoStutzenList>();
    return Tk40Abschnitt::GetStutzenListClass(AMode);
}

bool Tk40HYSAbschnitt::GetStutzenClass(Tk40StutzenListMode AMode, const TypeInfo*& AClass) const
{
    // AClass is written in every case, so a value left over from the caller never survives a false
    // result. Primary and Secondary end up with null here.
    AClass = AMode == Tk40StutzenListMode::Extra  ? &TypeOf<Tk40HYSExtraStutzen>()
             : AMode == Tk40StutzenListMode::Auto ? &TypeOf<Tk40HYSAutoStutzen>()
                                                  : nullptr;
    return AClass != nullptr;
}

void Tk40HYSAbschnitt::ValidateLaenge(TNLSuperValue* ASender, bool& AValid)
{
    auto* def = FindParentIntf<Ik40HYS>()->GetSVHYSDef();
    if (ASender->CheckAbort(AValid, {def}))
        return;
    // A definition of another class casts to null and gives length 0, just like a missing one.
    auto* hys = def ? dynamic_cast<THYSDef*>(def->TypedObject()) : nullptr;
    SetDouble(ASender, AValid, hys ? hys->GesamtLaenge() : 0.0);
}

void Tk40HYSAbschnitt::ValidateEndeLinks(TNLSuperValue* ASender, bool& AValid)
{
    // The class is fixed and no other value is read, so there is nothing to wait for. The right
    // end works the same way.
    static_cast<TSVAbschnittEnde*>(ASender)->SetObjectClass(&TypeOf<Tk40AbschnittEndeStandard>());
    AValid = true;
}

void Tk40HYSAbschnitt::ValidateEndeRechts(TNLSuperValue* ASender, bool& AValid)
{
    static_cast<TSVAbschnittEnde*>(ASender)->SetObjectClass(&TypeOf<Tk40AbschnittEndeStandard>());
    AValid = true;
}

namespace {
// Handed as a function pointer to Tk40IsoAbschn::ValidateIsoAbschnClass.
const TypeInfo* HYSIsoAbschnClass(TIsolierungTyp AIsolierungTyp)
{
    switch (AIsolierungTyp) {
    case TIsolierungTyp::itPU1:
    case TIsolierungTyp::itPU2:
        return &TypeOf<Tk40HYSPUIsoAbschn>();
    case TIsolierungTyp::itMF60:
    case TIsolierungTyp::itMF100:
        return &TypeOf<Tk40HYSMFIsoAbschn>();
    default:
        return nullptr;
    }
}
} // namespace

void Tk40HYSAbschnitt::ValidateIsoAbschn(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    Tk40IsoAbschn::ValidateIsoAbschnClass(ASender, AValid, product ? product->GetIsolierungIntf() : nullptr, &HYSIsoAbschnClass);
}

void Tk40HYSAbschnitt::ValidateKonsoleAbschn(TNLSuperValue* ASender, bool& AValid)
{
    auto* hys = FindParentIntfOrNil<Ik40HYS>();
    TSVHYSTyp* typWert = hys ? hys->GetSVHYSTyp() : nullptr;
    if (ASender->CheckAbort(AValid, {typWert}))
        return;
    // Without a separator above the section the kind counts as hysNone, which is not square, so
    // the console part gets no class.
    const THYSTyp t = typWert ? typWert->TypedValue() : THYSTyp::hysNone;
    const bool vierkant = t == THYSTyp::hysVierkant || t == THYSTyp::hysVierkantROe;
    static_cast<TSVKonsoleAbschn*>(ASender)->SetObjectClass(vierkant ? &TypeOf<Tk40VierkantHYSKonsoleAbschn>() : nullptr);
    AValid = true;
}

void Tk40HYSAbschnitt::ValidateAutoStuClassList(TNLSuperValue* ASender, bool& AValid)
{
    TSVHYSTyp* typWert = FindParentIntf<Ik40HYS>()->GetSVHYSTyp();
    if (ASender->CheckAbort({typWert}))
        return;
    // hysNone sets none of the three flags. It still gets the entries added unconditionally: four
    // flange connections and the drain, five in all.
    const THYSTyp t = typWert ? typWert->TypedValue() : THYSTyp::hysNone;
    const bool klein = t == THYSTyp::hysKlein;
    const bool vierkant = t == THYSTyp::hysVierkant || t == THYSTyp::hysVierkantROe;
    const bool rund = t == THYSTyp::hysRund || t == THYSTyp::hysRundROe;
    Tk40AutoStuClassList klassen;
    // The second argument tells entries of the same class apart, here 0 to 3 for the four
    // connections. Traced for hysRundROe: four flanges, drain, vent, cleaning opening and standing
    // foot make eight entries; hysVierkant gets four flanges, drain and two temperature sensors,
    // seven in all.
    for (int32_t id = 0; id < 4; ++id)
        klassen.Add(klein ? TypeOf<Tk40HYSMuffeAnschlussStutzen>() : TypeOf<Tk40HYSFlanschAnschlussStutzen>(), id);
    klassen.Add(TypeOf<Tk40HYSEntleerungAutoStutzen>(), 0);
    if (klein || rund)
        klassen.Add(TypeOf<Tk40HYSEntlueftungAutoStutzen>(), 0);
    if (klein || vierkant)
        klassen.Add(TypeOf<Tk40HYSTempFuehlerAutoStutzen>(), 0);
    // Square kinds get a second sensor, with id 1 because the step above already added id 0 for
    // them.
    if (vierkant)
        klassen.Add(TypeOf<Tk40HYSTempFuehlerAutoStutzen>(), 1);
    if (t == THYSTyp::hysVierkantROe || t == THYSTyp::hysRundROe)
        klassen.Add(TypeOf<Tk40HYSReinigungsoeffnungAutoStutzen>(), 0);
    if (rund)
        klassen.Add(TypeOf<Tk40HYSStandfussAutoStutzen>(), 0);
    GetSVAutoStuClassList()->SetTypedValue(klassen);
    AValid = true;
}

void Tk40HYSAbschnitt::ValidateStutzenAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({GetSVExtraList(), GetSVAutoList()}))
        return;
    const int32_t anzahl = GetSVExtraList()->Count() + GetSVAutoList()->Count();
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(anzahl);
    // The warning does not hold the value back: 0 is stored and marked valid like any other count.
    if (anzahl == 0)
        ASender->Warning(QStringLiteral("Es sind keine Stutzen vorhanden."));
    AValid = true;
}

NL_REGISTER_CLASS(Tk40HYSAbschnitt, "K40.Abschnitt.HYS") {}

void RegisterTypesOfTk40HYSAbschnitt() { TypeOf<Tk40HYSAbschnitt>(); }

} // namespace k40
