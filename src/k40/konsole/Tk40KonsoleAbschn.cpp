#include "k40/konsole/Tk40KonsoleAbschn.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVInteger.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40KonsoleAbschn)

using namespace nlib;

namespace k40 {

Tk40KonsoleAbschn::Tk40KonsoleAbschn(TNLCustomNode* parent) : TNLNode(parent), FSVIstAnzahl(new TNLSVInteger(this)) {}

NL_REGISTER_CLASS(Tk40KonsoleAbschn, "K40.Konsole.Abschnitt")
{
    using C = Tk40KonsoleAbschn;
    c.Field(u"FSVIstAnzahl", &C::FSVIstAnzahl).IO();
    c.Property(u"SVIstAnzahl", &C::SVIstAnzahl);
}
NL_REGISTER_CLASS(Tk40StandardVerKonsoleAbschn, "K40.Konsole.Abschnitt.Verteiler") {}
NL_REGISTER_CLASS(Tk40LiegendVerKonsoleAbschn, "K40.Konsole.Abschnitt.Verteiler") {}
NL_REGISTER_CLASS(Tk40FixAbstVerKonsoleAbschn, "K40.Konsole.Abschnitt.Verteiler") {}
NL_REGISTER_CLASS(Tk40VierkantHYSKonsoleAbschn, "K40.Konsole.Abschnitt.HYS") {}

void RegisterTypesOfTk40KonsoleAbschn()
{
    TypeOf<Tk40KonsoleAbschn>();
    TypeOf<Tk40StandardVerKonsoleAbschn>();
    TypeOf<Tk40LiegendVerKonsoleAbschn>();
    TypeOf<Tk40FixAbstVerKonsoleAbschn>();
    TypeOf<Tk40VierkantHYSKonsoleAbschn>();
    TypeOf<TSVKonsoleAbschn>();
}

} // namespace k40
