/*
 * Registers the update handler's type under the name "kp7_ui" once per process; repeated calls
 * return at the static flag.
 */
#include "kp7/appl/KP7UIInit.h"

#include "kp7/appl/TKP7ApplUpdateHandler.h"
#include "nlib/core/Rtti.h"

namespace kp7 {

void RegisterKP7UI()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    nlib::TypeRegistry::BeginRegistration(u"kp7_ui");
    RegisterTypesOfTKP7ApplUpdateHandler();
    nlib::TypeRegistry::EndRegistration();
}

} // namespace kp7
