/*
 * Works out how many console positions a distributor gets by default and offers the choice of
 * having none. ValidateDefaultAnzahl fetches the inputs from the parent distributor and hands them
 * to DefaultAnzahl, which depends on its arguments alone.
 */
#include "kp7/data/Tkp7VerKonsoleGrp.h"

#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/util/Format.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"

using namespace nlib;

namespace kp7 {

TNLCustomNode* Tkp7VerKonsoleGrp::GetItem(int32_t AIndex) const { return AIndex == 0 ? Sonderkonsole() : nullptr; }

int32_t Tkp7VerKonsoleGrp::DefaultAnzahl(double AKammerLaenge, double AAbst1, double AAbstN, bool ADoppelKonsolen)
{
    const int64_t l = Round(AKammerLaenge);
    const int64_t a1 = Round(AAbst1);
    const int64_t an = Round(AAbstN);
    // A further distance below 1 cannot serve as divisor, so the count is 2. Example: length 3000,
    // first distance 300, further distance 1000 give (3000 - 300 + 1000) / 1000 = 3, plus 2 makes
    // 5, or 10 with double consoles.
    int64_t n = an < 1 ? 2 : (l - a1 + an) / an + 2;
    if (ADoppelKonsolen)
        n *= 2;
    return int32_t(n);
}

void Tkp7VerKonsoleGrp::FillKonsoleDefEnum(tdb40::TCustomVerteilerDef* AVerteilerDef, tdb40::TIsolierungTyp AIsolierungTyp)
{
    k40::Tk40VerKonsoleGrp::FillKonsoleDefEnum(AVerteilerDef, AIsolierungTyp);
    // Added after the base class has filled the list, so that it comes last.
    SVKonsoleDefEnum()->Add(nullptr, QString::fromUtf16(kKeineKonsole));
}

void Tkp7VerKonsoleGrp::ValidateDefaultAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParent<k40::Tk40Verteiler>();
    TNLSuperValue* def = verteiler->GetSVVerteilerDef();
    TNLSVDouble* laenge = verteiler->GetSVKammerLaenge();
    // On an abort the count is not touched, and AValid stays as CheckAbort left it.
    if (ASender->CheckAbort(AValid, {def, laenge}))
        return;
    auto* verteilerDef = dynamic_cast<tdb40::TVerteilerDef*>(verteiler->GetSVVerteilerDef()->TypedObject());
    // A definition that is missing or not a TVerteilerDef passes distances of 0, which gives 2
    // whatever the length.
    const int32_t n = verteilerDef ? DefaultAnzahl(laenge->TypedValue(), verteilerDef->KORplanMaxKonsolenAbst1(),
                                                   verteilerDef->KORplanMaxKonsolenAbstN(), verteilerDef->DoppelKonsolen())
                                   : DefaultAnzahl(laenge->TypedValue(), 0, 0, false);
    SVDefaultAnzahl()->SetTypedValue(n);
    AValid = true;
}

NL_REGISTER_CLASS(Tkp7VerKonsoleGrp, "KP7.VerKonsoleGrp") {}

void RegisterTypesOfTkp7VerKonsoleGrp() { TypeOf<Tkp7VerKonsoleGrp>(); }

} // namespace kp7
