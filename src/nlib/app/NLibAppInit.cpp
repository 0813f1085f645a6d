/*
 * Registers the framework's types once and sets up its process-wide slots by a counted pair of
 * calls. The two are independent: shutting down clears the slots but keeps the registration.
 */
#include "nlib/app/NLibAppInit.h"

#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/app/TNLApplUpdateHandler.h"
#include "nlib/app/TNLApplication.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/app/TNLSetting.h"
#include "nlib/core/Rtti.h"

namespace nlib {

namespace {
int g_initCount = 0;
bool g_registered = false;
} // namespace

void RegisterNLibApp()
{
    // Never reset, so a second start-up in the same process does not register again.
    if (g_registered)
        return;
    g_registered = true;
    TypeRegistry::BeginRegistration(u"nlib_app");
    TypeOf<TSettingsMode>();
    TypeOf<TNLSetting>();
    TypeOf<TNLSettingList>();
    TypeOf<TNLAddress>();
    TypeOf<TNLTitle>();
    TypeOf<TNLTitleList>();
    TypeOf<TNLFileClassOption>();
    TypeOf<TNLFileClassOptions>();
    TypeOf<TNLFileClass>();
    TypeOf<TNLFileClassList>();
    TypeOf<TNLFileItem>();
    TypeOf<TNLFileHandler>();
    TypeOf<TNLSettingFileHandlerData>();
    TypeOf<TNLApplUpdateHandler>();
    TypeRegistry::EndRegistration();
}

void InitNLibApp()
{
    // Only the step from 0 to 1 clears the slots; a nested call keeps what was installed
    // meanwhile.
    if (g_initCount++ > 0)
        return;
    ApplicationSlot().Clear();
    UserInterfaceSlot().Clear();
}

void ShutdownNLibApp()
{
    // Zero returns before the decrement, so an unmatched call cannot make the count negative.
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    ApplicationSlot().Clear();
    UserInterfaceSlot().Clear();
}

} // namespace nlib
