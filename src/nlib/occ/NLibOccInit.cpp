#include "nlib/occ/NLibOccInit.h"

#include "nlib/core/Rtti.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_Plane.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Transform.h"

namespace nlib {

namespace {
bool g_registered = false;
} // namespace

void RegisterNLibOcc()
{
    if (g_registered)
        return;
    g_registered = true;
    TypeRegistry::BeginRegistration(u"nlib_occ");
    TypeOf<TOCC_Transform>();
    TypeOf<TOCC_Node>();
    TypeOf<TOCC_Assembly>();
    TypeOf<TOCC_RootAssembly>();
    TypeOf<TOCC_Part>();
    TypeOf<TOCC_Plane>();
    TypeOf<TOCC_MinuendAssembly>();
    TypeOf<TOCC_SubtrahendAssembly>();
    TypeOf<TOCC_DifferenceAssembly>();
    TypeOf<TOCC_Difference>();
    TypeOf<TOCC_Document>();
    TypeRegistry::EndRegistration();
}

void ShutdownNLibOcc()
{
    ShutdownOcc();
}

} // namespace nlib
