#include "k40/abschnitt/Tk40AbschnittEnde.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40AbschnittEnde)

using namespace nlib;

namespace k40 {

void TSVAbschnittEnde::SetObjectClass(const TypeInfo* objectClass)
{
    TNLObjectSuperValueT<Tk40AbschnittEnde>::SetObjectClass(objectClass);
    if (Tk40AbschnittEnde* ende = TypedPrepareObject())
        ende->SetSeite(FSeite);
}

NL_REGISTER_CLASS(Tk40AbschnittEnde, "K40.Abschnitt.Ende")
{
    using C = Tk40AbschnittEnde;
    c.Field(u"FSeite", &C::FSeite).IO();
    c.Property(u"Seite", &C::GetSeite, &C::SetSeite);
}

NL_REGISTER_CLASS(TSVAbschnittEnde, "K40.Abschnitt.Ende")
{
    using C = TSVAbschnittEnde;
    c.Field(u"FSeite", &C::FSeite).IO();
    c.Property(u"Seite", &C::GetSeite, &C::SetSeite);
}

void RegisterTypesOfTk40AbschnittEnde()
{
    TypeOf<Tk40AbschnittEnde>();
    TypeOf<TSVAbschnittEnde>();
}

} // namespace k40
