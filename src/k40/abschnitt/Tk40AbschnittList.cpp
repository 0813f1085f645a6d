#include "k40/abschnitt/Tk40AbschnittList.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"

using namespace nlib;

namespace k40 {

Tk40AbschnittList::Tk40AbschnittList(TNLCustomNode* parent)
    : TNLListNode<Tk40AbschnittItem>(parent),
      FSVGestreckteLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands))),
      FSVMaxBreite(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands))),
      FSVHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands))),
      FSVStutzenAnzahl(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateStutzenAnzahl))),
      FSVStutzenSummen(new TSVStutzenSummen(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands))),
      FSVKonsoleIstAnzahl(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands))),
      FSVLichtesVolumen(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands))),
      FSVAussenFlaeche(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAsItStands)))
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

bool Tk40AbschnittList::IterateStutzen(const Tk40StutzenMethod& AMethod)
{
    for (int32_t i = 0; i < GetAbschnittCount(); ++i)
        if (Tk40Abschnitt* abschnitt = GetAbschnitt(i); abschnitt && !abschnitt->IterateStutzen(AMethod))
            return false;
    return true;
}

void Tk40AbschnittList::ValidateStutzenAnzahl(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40AbschnittList::ValidateAsItStands(TNLSuperValue*, bool& AValid) { AValid = true; }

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
