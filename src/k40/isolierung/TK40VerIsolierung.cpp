#include "k40/isolierung/TK40VerIsolierung.h"

#include "k40/product/Ik40Product.h"
#include "k40/verteiler/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {
/// The insulation group's definition of the type; none without definition or group.
TIsoDef* VerIsoDef(const TCustomVerteilerDef* ADef, TIsolierungTyp ATyp)
{
    return ADef && ADef->CustomIsoGrp() ? ADef->CustomIsoGrp()->GetIsoDef(ATyp) : nullptr;
}
} // namespace

void TK40VerIsolierung::ValidateIsolierungTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (!verteiler || !product || !verteiler->GetSVVerwendung()) {
        TK40Isolierung::ValidateIsolierungTypEnum(ASender, AValid);
        return;
    }
    auto* def = verteiler->GetSVVerteilerDef();
    if (ASender->CheckAbort({verteiler->GetSVVerwendung(), def}))
        return;
    const TVerwendung v = verteiler->GetSVVerwendung()->TypedValue();
    if (v == TVerwendung::veSanitaer && ASender->CheckAbort({verteiler->GetSVSanitaerTyp()}))
        return;
    TSVIsolierungTypEnum* list = SVIsolierungTypEnum();
    list->Clear();
    const bool ohne = v == TVerwendung::veKuehlung
                      || (v == TVerwendung::veSanitaer && verteiler->GetSVSanitaerTyp()->TypedValue() == TSanitaerTyp::saKaltwasser);
    if (!ohne) {
        list->Add(TIsolierungTyp::itNone, QStringLiteral("ohne Isolierung"));
        if (product->GetApplTyp() != TApplicationTyp::atKP7)
            list->Add(TIsolierungTyp::itStandard, QStringLiteral("Standard"));
        for (TIsolierungTyp t : {TIsolierungTyp::itPU1, TIsolierungTyp::itPU2, TIsolierungTyp::itMF60, TIsolierungTyp::itMF100})
            if (TIsoDef* iso = VerIsoDef(def->TypedObject(), t); iso && iso->Enabled())
                list->Add(t, iso->GetName());
    }
    AValid = true;
}

void TK40VerIsolierung::ValidateIsoDef(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    if (!verteiler) {
        TK40Isolierung::ValidateIsoDef(ASender, AValid);
        return;
    }
    auto* def = verteiler->GetSVVerteilerDef();
    if (ASender->CheckAbort({def, SVIsolierungTyp()}))
        return;
    SVIsoDef()->SetTypedObject(VerIsoDef(def->TypedObject(), SVIsolierungTyp()->TypedValue()));
    AValid = true;
}

NL_REGISTER_CLASS(TK40VerIsolierung, "K40.Isolierung.Ver") {}

void RegisterTypesOfTK40VerIsolierung() { TypeOf<TK40VerIsolierung>(); }

} // namespace k40
