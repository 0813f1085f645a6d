/*
 * Starts and stops the application layer: type registration happens once per process, while
 * initialisation is counted, so that several users can share it and the last one to leave releases
 * it. RegisterKP7 encloses its types in one named registry phase.
 */
#include "kp7/doc/KP7Init.h"

#include "kp7/data/TK40FileData.h"
#include "kp7/data/TK40FileHandler.h"
#include "kp7/data/TKP7ApplData.h"
#include "kp7/data/TKP7FileData.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/data/Tkp7HYS.h"
#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7ProductData.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/data/Tkp7VerKonsoleGrp.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "kp7/doc/KP7Doc.h"
#include "nlib/core/Rtti.h"

namespace kp7 {

namespace {
int g_initCount = 0;

void RegisterKP7Types()
{
    RegisterTypesOfTkp7ProjectData();
    RegisterTypesOfTkp7ProductData();
    RegisterTypesOfTkp7VerKonsoleGrp();
    RegisterTypesOfTkp7Verteiler();
    RegisterTypesOfTkp7HYS();
    RegisterTypesOfTkp7Modul();
    RegisterTypesOfTkp7Project();
    RegisterTypesOfTK40FileData();
    RegisterTypesOfTKP7FileData();
    RegisterTypesOfTK40FileHandler();
    RegisterTypesOfTKP7FileHandler();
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
    // With two InitKP7 calls only the first does the work, and the count goes 0, 1, 2; of the two
    // shutdowns only the second, from 1 to 0, releases.
    if (g_initCount++ == 0)
        InitKP7Doc();
}

void ShutdownKP7()
{
    // Keeps a surplus shutdown from taking the count below zero.
    if (g_initCount == 0)
        return;
    if (--g_initCount == 0) {
        ShutdownKP7Doc();
        TKP7ApplData::Clear();
    }
}

} // namespace kp7
