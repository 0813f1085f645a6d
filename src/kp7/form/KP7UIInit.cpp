/*
 * Runs the start-up step of the program's windows, registering the update handler's types before
 * the project file class gets its view class.
 */
#include "kp7/form/KP7UIInit.h"

#include "kp7/appl/TKP7ApplUpdateHandler.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/form/TfrmKP7MainView.h"
#include "nlib/core/Rtti.h"
#include "nlib/ui/TfrmdxCustomFileHandler.h"

namespace kp7 {

void RegisterKP7UI()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work, so a nested call returns too.
    registered = true;
    nlib::TypeRegistry::BeginRegistration(u"kp7_ui");
    RegisterTypesOfTKP7ApplUpdateHandler();
    nlib::TypeRegistry::EndRegistration();
    TKP7Application::SetKP7ViewClass(nlib::ViewClassOf<TfrmKP7MainView>());
}

} // namespace kp7
