/*
 * Enters the 3-D scene's classes in the type registry as one phase and passes shutdown on to
 * ShutdownOcc. The start-up unit in the header carries both functions as pointers, with a null
 * pointer in the place between them, so the two are reached through that unit. Registration works
 * once per process, guarded by a flag that shutdown leaves set.
 */
#include "nlib/occ/NLibOccInit.h"

#include "nlib/core/Rtti.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_Plane.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/TBendPart.h"
#include "nlib/occ/TBlankFlangePart.h"
#include "nlib/occ/TCProfilePart.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TFlatSteelPart.h"
#include "nlib/occ/TLProfilePart.h"
#include "nlib/occ/TOCC_CADFilePart.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TOutsideThreadTubePart.h"
#include "nlib/occ/TReducerPart.h"
#include "nlib/occ/TSquareTubePart.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/occ/TUProfilePart.h"
#include "nlib/occ/TWeldingNeckFlangePart.h"

namespace nlib {

namespace {
bool g_registered = false;
} // namespace

void RegisterNLibOcc()
{
    // A repeated call leaves before BeginRegistration, so the phase is neither opened nor closed a
    // second time.
    if (g_registered)
        return;
    // Set ahead of the registration, so that a call made from within it would return at once.
    g_registered = true;
    TypeRegistry::BeginRegistration(u"nlib_occ");
    // Each TypeOf call is made for its effect and its result dropped; the calls must stay between
    // BeginRegistration and EndRegistration.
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
    TypeOf<TOCC_WiredPart>();
    TypeOf<TOCC_PrismPart>();
    TypeOf<TOCC_RevolPart>();
    TypeOf<TOCC_CADFilePart>();
    TypeOf<TThreadPart>();
    TypeOf<TCylinderPart>();
    TypeOf<TCProfilePart>();
    TypeOf<TUProfilePart>();
    TypeOf<TSquareTubePart>();
    TypeOf<TFlatSteelPart>();
    TypeOf<TTubePart>();
    TypeOf<TOutsideThreadTubePart>();
    TypeOf<TBendPart>();
    TypeOf<TReducerPart>();
    TypeOf<TWeldingNeckFlangePart>();
    TypeOf<TBlankFlangePart>();
    TypeOf<TLProfilePart>();
    TypeRegistry::EndRegistration();
}

void ShutdownNLibOcc()
{
    ShutdownOcc();
}

} // namespace nlib
