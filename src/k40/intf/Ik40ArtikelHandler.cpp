/*
 * Registers the article kinds with the runtime type information under their text names.
 */
#include "k40/intf/Ik40ArtikelHandler.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_ENUM(Tk40ArtikelKind, "K40.Ausgabe.Material.Types")
{
    // The list holds names without values, so keep its order in step with the enum.
    e.Names({u"None", u"Kammer", u"Zwischenrohr", u"Huelse", u"Sattel", u"DoppelSattel", u"Sonderkonsole", u"SKEntkopplung"});
}

void RegisterTypesOfIk40ArtikelHandler() { TypeOf<Tk40ArtikelKind>(); }

} // namespace k40
