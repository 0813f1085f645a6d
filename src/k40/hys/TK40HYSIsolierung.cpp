/*
 * Limits the insulation choice of a hydraulic separator to what its definition can supply and
 * keeps the chosen kind and its insulation definition in step with that. The separator's
 * definition feeds the list of kinds, the list feeds the chosen kind, and definition and kind
 * together give the insulation definition. Each rule names the values it reads through CheckAbort
 * and returns without setting AValid when that reports true. Outside a separator the base class's
 * rules apply.
 */
#include "k40/hys/TK40HYSIsolierung.h"

#include "k40/intf/Ik40HYS.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

bool IsPU(TIsolierungTyp t) { return t == TIsolierungTyp::itPU1 || t == TIsolierungTyp::itPU2; }

// A missing definition, a missing insulation group and an unknown kind can all be handled by the
// caller as one null result.
TIsoDef* HYSIsoDef(const TCustomVerteilerDef* ADef, TIsolierungTyp ATyp)
{
    return ADef && ADef->CustomIsoGrp() ? ADef->CustomIsoGrp()->GetIsoDef(ATyp) : nullptr;
}

} // namespace

void TK40HYSIsolierung::ValidateIsolierungTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    auto* hys = FindParentIntfOrNil<Ik40HYS>();
    if (!hys || !hys->GetSVHYSDef()) {
        TK40Isolierung::ValidateIsolierungTypEnum(ASender, AValid);
        return;
    }
    auto* def = hys->GetSVHYSDef();
    if (ASender->CheckAbort({def}))
        return;
    TSVIsolierungTypEnum* list = SVIsolierungTypEnum();
    list->Clear();
    // Added unconditionally and first, so the list is not empty after this rule and index 1 is the
    // first real insulation.
    list->Add(TIsolierungTyp::itNone, QStringLiteral("ohne Isolierung"));
    for (TIsolierungTyp t : {TIsolierungTyp::itPU1, TIsolierungTyp::itPU2, TIsolierungTyp::itMF60, TIsolierungTyp::itMF100})
        if (TIsoDef* iso = HYSIsoDef(def->TypedObject(), t); iso && iso->Enabled() && iso->Artikel())
            list->Add(t, iso->GetName());
    AValid = true;
}

void TK40HYSIsolierung::ValidateIsolierungTyp(TNLSuperValue* ASender, bool& AValid)
{
    auto* hys = FindParentIntfOrNil<Ik40HYS>();
    if (!hys) {
        TK40Isolierung::ValidateIsolierungTyp(ASender, AValid);
        return;
    }
    TSVIsolierungTypEnum* list = SVIsolierungTypEnum();
    if (ASender->CheckAbort({list}))
        return;
    TSVIsolierungTyp* typ = SVIsolierungTyp();
    if (!list->Contain(typ->TypedValue())) {
        // Index 1 skips "ohne Isolierung": with none, PU 1 and MF 60 listed, a lost PU 2 becomes
        // PU 1. With one entry, index 0 is taken.
        const int32_t index = list->GetCount() > 1 ? 1 : 0;
        // The old kind has to be read before SetTypedValue replaces it, because the comparison
        // below needs both.
        const TIsolierungTyp alt = typ->TypedCurrentValue();
        const TIsolierungTyp neu = list->GetCount() > 0 ? list->GetTypedValue(index) : TIsolierungTyp::itNone;
        typ->SetTypedValue(neu);
        // PU 2 to PU 1, or MF 100 to MF 60, passes silently; PU 1 to MF 60 asks.
        if (IsPU(alt) != IsPU(neu))
            ASender->Question(u"Die aktuelle Isolierung ist für diese Hydraulische Weiche nicht mehr möglich. Stattdessen "
                              u"wird \"%s\" verwendet.",
                              {list->GetCount() > 0 ? list->GetTypedItem(index)->GetName() : QString()});
    }
    AValid = true;
}

void TK40HYSIsolierung::ValidateIsoDef(TNLSuperValue* ASender, bool& AValid)
{
    auto* hys = FindParentIntfOrNil<Ik40HYS>();
    if (!hys || !hys->GetSVHYSDef()) {
        TK40Isolierung::ValidateIsoDef(ASender, AValid);
        return;
    }
    auto* def = hys->GetSVHYSDef();
    if (ASender->CheckAbort({def, SVIsolierungTyp()}))
        return;
    SVIsoDef()->SetTypedObject(HYSIsoDef(def->TypedObject(), SVIsolierungTyp()->TypedValue()));
    AValid = true;
}

NL_REGISTER_CLASS(TK40HYSIsolierung, "K40.HYS.Isolierung") {}

void RegisterTypesOfTK40HYSIsolierung() { TypeOf<TK40HYSIsolierung>(); }

} // namespace k40
