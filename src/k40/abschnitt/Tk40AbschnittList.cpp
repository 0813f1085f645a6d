#include "k40/abschnitt/Tk40AbschnittList.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/product/Ik40Product.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"

#include <vector>

using namespace nlib;

namespace k40 {

Tk40AbschnittList::Tk40AbschnittList(TNLCustomNode* parent)
    : TNLListNode<Tk40AbschnittItem>(parent),
      FSVGestreckteLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateGestreckteLaenge))),
      FSVMaxBreite(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateMaxBreite))),
      FSVHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateHoehe))),
      FSVStutzenAnzahl(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateStutzenAnzahl))),
      FSVStutzenSummen(new TSVStutzenSummen(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands))),
      FSVKonsoleIstAnzahl(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands))),
      FSVLichtesVolumen(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateLichtesVolumen))),
      FSVAussenFlaeche(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAussenFlaeche)))
{
}

int32_t Tk40AbschnittList::GetAbschnittCount() const { return GetCount() < 3 ? 0 : (GetCount() - 1) / 2; }

Tk40Abschnitt* Tk40AbschnittList::GetAbschnitt(int32_t AIndex) const
{
    if (AIndex < 0 || AIndex >= GetAbschnittCount())
        return nullptr;
    return dynamic_cast<Tk40Abschnitt*>(GetListItem(2 * AIndex + 1));
}

Tk40Abschnitt* Tk40AbschnittList::GetFirstAbschnitt() const { return GetAbschnitt(0); }

Tk40Abschnitt* Tk40AbschnittList::GetLastAbschnitt() const { return GetAbschnitt(GetAbschnittCount() - 1); }

Ik40Abschnitt* Tk40AbschnittList::GetAbschnittIntf(int32_t AIndex) const { return GetAbschnitt(AIndex); }

Ik40Abschnitt* Tk40AbschnittList::GetFirstAbschnittIntf() const { return GetFirstAbschnitt(); }

Ik40Abschnitt* Tk40AbschnittList::GetLastAbschnittIntf() const { return GetLastAbschnitt(); }

Tk40AbschnittVerknuepfung* Tk40AbschnittList::GetLeftAbschnittVerknuepfung(int32_t AIndex) const
{
    if (AIndex < 0 || AIndex >= GetAbschnittCount())
        return nullptr;
    return dynamic_cast<Tk40AbschnittVerknuepfung*>(GetListItem(2 * AIndex));
}

Tk40AbschnittVerknuepfung* Tk40AbschnittList::GetRightAbschnittVerknuepfung(int32_t AIndex) const
{
    if (AIndex < 0 || AIndex >= GetAbschnittCount())
        return nullptr;
    return dynamic_cast<Tk40AbschnittVerknuepfung*>(GetListItem(2 * AIndex + 2));
}

Ik40AbschnittVerknuepfung* Tk40AbschnittList::GetLeftAbschnittVerknuepfungIntf(int32_t AIndex) const
{
    return GetLeftAbschnittVerknuepfung(AIndex);
}

Ik40AbschnittVerknuepfung* Tk40AbschnittList::GetRightAbschnittVerknuepfungIntf(int32_t AIndex) const
{
    return GetRightAbschnittVerknuepfung(AIndex);
}

bool Tk40AbschnittList::IterateAbschnitt(const Tk40AbschnittMethod& AMethod)
{
    bool abort = false;
    for (int32_t i = 0; i < GetAbschnittCount() && !abort; ++i)
        AMethod(GetAbschnitt(i), abort);
    return !abort;
}

bool Tk40AbschnittList::IterateAbschnittIntf(const Tk40AbschnittIntfMethod& AMethod)
{
    bool abort = false;
    for (int32_t i = 0; i < GetAbschnittCount() && !abort; ++i)
        AMethod(GetAbschnittIntf(i), abort);
    return !abort;
}

bool Tk40AbschnittList::IterateStutzen(const Tk40StutzenMethod& AMethod)
{
    for (int32_t i = 0; i < GetAbschnittCount(); ++i)
        if (Tk40Abschnitt* abschnitt = GetAbschnitt(i); abschnitt && !abschnitt->IterateStutzen(AMethod))
            return false;
    return true;
}

Tk40AutoStutzen* Tk40AbschnittList::FindAutoStutzen(const TypeInfo& AClass, int32_t AAutoStuID) const
{
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        Tk40AutoStutzenList* liste = abschnitt ? abschnitt->GetAutoList() : nullptr;
        for (int32_t j = 0; liste && j < liste->GetCount(); ++j) {
            Tk40AutoStutzen* stutzen = liste->GetAutoStutzen(j);
            if (stutzen && stutzen->SVEnabled()->TypedValue() && &stutzen->ClassType() == &AClass &&
                (AAutoStuID == -1 || stutzen->AutoStuID() == AAutoStuID))
                return stutzen;
        }
    }
    return nullptr;
}

void Tk40AbschnittList::ValidateStutzenAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    int32_t summe = 0;
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        if (!abschnitt)
            continue;
        if (ASender->CheckAbort(abschnitt->GetSVStutzenAnzahl()))
            return;
        summe += abschnitt->GetSVStutzenAnzahl()->TypedValue();
    }
    FSVStutzenAnzahl->SetTypedValue(summe);
    AValid = true;
}

void Tk40AbschnittList::ValidateAsItStands(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40AbschnittList::ValidateGestreckteLaenge(TNLSuperValue* ASender, bool& AValid)
{
    std::vector<TNLSuperValue*> inputs;
    for (int32_t i = 0; i < GetCount(); ++i)
        inputs.push_back(GetListItem(i)->GetSVAbstand());
    if (ASender->CheckAbort(inputs))
        return;
    double summe = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        summe += GetListItem(i)->GetSVAbstand()->TypedValue();
    FSVGestreckteLaenge->SetTypedValue(summe);
    AValid = true;
}

void Tk40AbschnittList::CopyFromKammerList(TNLSuperValue* ASender, bool& AValid, bool AMaxBreite)
{
    Ik40KammerList* kammerList = nullptr;
    if (!FindParentIntf<Ik40Product>()->ValidGetKammerListIntf(kammerList) || !kammerList)
        return;
    TNLSVDouble* quelle = AMaxBreite ? kammerList->GetSVMaxBreite() : kammerList->GetSVHoehe();
    if (ASender->CheckAbort(AValid, {quelle}))
        return;
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(quelle->TypedValue());
    AValid = true;
}

void Tk40AbschnittList::ValidateMaxBreite(TNLSuperValue* ASender, bool& AValid) { CopyFromKammerList(ASender, AValid, true); }

void Tk40AbschnittList::ValidateHoehe(TNLSuperValue* ASender, bool& AValid) { CopyFromKammerList(ASender, AValid, false); }

void Tk40AbschnittList::SumAbschnitte(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* (Tk40AbschnittItem::*AValue)() const)
{
    double summe = 0;
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        // A damaged list may hold a link where a section belongs: it adds nothing.
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        if (!abschnitt)
            continue;
        TNLSVDouble* wert = (abschnitt->*AValue)();
        if (ASender->CheckAbort(wert))
            return;
        summe += wert->TypedValue();
    }
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(summe);
    AValid = true;
}

void Tk40AbschnittList::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    SumAbschnitte(ASender, AValid, &Tk40AbschnittItem::GetSVLichtesVolumen);
}

void Tk40AbschnittList::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    SumAbschnitte(ASender, AValid, &Tk40AbschnittItem::GetSVAussenFlaeche);
}

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::Tk40AbschnittItem)

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnittList, "K40.AbschnittList")
{
    using C = Tk40AbschnittList;
    c.Field(u"FSVGestreckteLaenge", &C::FSVGestreckteLaenge).IO();
    c.Field(u"FSVMaxBreite", &C::FSVMaxBreite).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Field(u"FSVStutzenAnzahl", &C::FSVStutzenAnzahl).IO();
    c.Field(u"FSVStutzenSummen", &C::FSVStutzenSummen).IO();
    c.Field(u"FSVKonsoleIstAnzahl", &C::FSVKonsoleIstAnzahl).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    c.Property(u"AbschnittCount", &C::GetAbschnittCount).Attr<ReadOnlyAttribute>();
    c.Property(u"SVGestreckteLaenge", &C::SVGestreckteLaenge);
    c.Property(u"SVMaxBreite", &C::SVMaxBreite);
    c.Property(u"SVHoehe", &C::SVHoehe);
    c.Property(u"SVStutzenAnzahl", &C::SVStutzenAnzahl);
    c.Property(u"SVStutzenSummen", &C::SVStutzenSummen);
    c.Property(u"SVKonsoleIstAnzahl", &C::SVKonsoleIstAnzahl);
    c.Property(u"SVLichtesVolumen", &C::SVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::SVAussenFlaeche);
}

void RegisterTypesOfTk40AbschnittList() { TypeOf<Tk40AbschnittList>(); }

} // namespace k40
