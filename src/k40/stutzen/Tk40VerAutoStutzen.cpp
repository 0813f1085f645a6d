#include "k40/stutzen/Tk40VerAutoStutzen.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40VerAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler") {}
NL_REGISTER_CLASS(Tk40VerAutoAnschlussStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Anschluss") {}
NL_REGISTER_CLASS(Tk40VerEntleerungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Entleerung") {}
NL_REGISTER_CLASS(Tk40LUNOXEntleerungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.LUNOX.Entleerung") {}
NL_REGISTER_CLASS(Tk40LUNOXKesselanschlussAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.LUNOX.Kesselanschluss") {}
NL_REGISTER_CLASS(Tk40VerbindungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Verbindung") {}
NL_REGISTER_CLASS(Tk40LeadingVerbindungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Verbindung") {}
NL_REGISTER_CLASS(Tk40DependVerbindungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Verbindung") {}
NL_REGISTER_CLASS(Tk40RundLeadingVerbindungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Rund") {}
NL_REGISTER_CLASS(Tk40RundDependVerbindungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Rund") {}
NL_REGISTER_CLASS(Tk40VierkantLeadingVerbindungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Vierkant") {}
NL_REGISTER_CLASS(Tk40VierkantDependVerbindungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Vierkant") {}

void RegisterTypesOfTk40VerAutoStutzen()
{
    TypeOf<Tk40VerAutoStutzen>();
    TypeOf<Tk40VerAutoAnschlussStutzen>();
    TypeOf<Tk40VerEntleerungAutoStutzen>();
    TypeOf<Tk40LUNOXEntleerungAutoStutzen>();
    TypeOf<Tk40LUNOXKesselanschlussAutoStutzen>();
    TypeOf<Tk40VerbindungAutoStutzen>();
    TypeOf<Tk40LeadingVerbindungAutoStutzen>();
    TypeOf<Tk40DependVerbindungAutoStutzen>();
    TypeOf<Tk40RundLeadingVerbindungAutoStutzen>();
    TypeOf<Tk40RundDependVerbindungAutoStutzen>();
    TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>();
    TypeOf<Tk40VierkantDependVerbindungAutoStutzen>();
}

} // namespace k40
