#include "k40/K40Init.h"

#include "nlib/core/Rtti.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/ausgabe/material/Ik40ArtikelHandler.h"

namespace k40 {

namespace {
int g_initCount = 0;

/// Every type of the planning model that the streams may meet; types reached from these
/// (ancestors, fields, template arguments) are registered with them.
void RegisterK40Types()
{
    RegisterTypesOfIk40ArtikelHandler();
    RegisterTypesOfTk40TDBData();
}
} // namespace

void RegisterK40()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    nlib::TypeRegistry::BeginRegistration(u"k40");
    RegisterK40Types();
    nlib::TypeRegistry::EndRegistration();
}

void InitK40()
{
    ++g_initCount;
}

void ShutdownK40()
{
    if (g_initCount == 0)
        return;
    if (--g_initCount == 0)
        ClearK40ApplData();
}

} // namespace k40
