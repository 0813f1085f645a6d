#include "k40/konsole/Tk40KonsoleGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40KonsoleGrp)

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40KonsoleGrp, "K40.Konsole.Grp") {}

void RegisterTypesOfTk40KonsoleGrp()
{
    TypeOf<Tk40KonsoleGrp>();
    TypeOf<TSVKonsoleGrp>();
}

} // namespace k40
