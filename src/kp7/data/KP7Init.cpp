/*
 * Registers the kp7 types a single time per process and counts initialisations, so that the first
 * InitKP7 sets up the document layer and the ShutdownKP7 that brings the count back to zero tears
 * it down.
 */
#include "kp7/data/KP7Init.h"

#include "kp7/data/TKP7ApplData.h"
#include "kp7/data/Tkp7ProductData.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/doc/KP7Doc.h"
#include "nlib/core/Rtti.h"

namespace kp7 {

namespace {
int g_initCount = 0;

void RegisterKP7Types()
{
    RegisterTypesOfTkp7ProjectData();
    RegisterTypesOfTkp7ProductData();
    RegisterKP7DocTypes();
}
} // namespace

void RegisterKP7()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    nlib::TypeRegistry::BeginRegistration(u"kp7");
    RegisterKP7Types();
    nlib::TypeRegistry::EndRegistration();
}

void InitKP7()
{
    if (g_initCount++ == 0)
        InitKP7Doc();
}

void ShutdownKP7()
{
    // A surplus call ends here, so the count cannot drop below zero and a later InitKP7 still
    // finds 0.
    if (g_initCount == 0)
        return;
    if (--g_initCount == 0) {
        ShutdownKP7Doc();
        TKP7ApplData::Clear();
    }
}

} // namespace kp7
