/*
 * Registers the geometry types once and counts start-ups against shutdowns around one shared
 * handler. The two states are independent: a shutdown leaves the registration flag set, so the
 * types are not registered again, while the handler is created anew by the first start-up after
 * the count has returned to zero.
 */
#include "nlib/math/NLibMathInit.h"

#include "nlib/core/Rtti.h"
#include "nlib/math/NLib5Func.h"
#include "nlib/math/NLib5Genetic.h"
#include "nlib/math/TNLArc2d.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLPoint3dArray.h"
#include "nlib/math/TNLPolyline2d.h"
#include "nlib/math/TNLPosList.h"
#include "nlib/math/TNLRangeList.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPoint3dArray.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/math/TSICompositHandler.h"
#include "nlib/math/TSIValue.h"

namespace nlib {

namespace {
int g_initCount = 0;

/// Every type of the geometry library that the streams may meet; types reached from these
/// (fields, elements) are registered with them.
void RegisterMathTypes()
{
    TypeOf<TNLRad>();
    TypeOf<TNLDeg>();
    TypeOf<TNLAngle>();
    TypeOf<TNLVector2d>();
    TypeOf<TNLPoint2d>();
    TypeOf<TNLPoint2dArray>();
    TypeOf<TNLLine2d>();
    TypeOf<TNLPolyline2d>();
    TypeOf<TNLCircle2d>();
    TypeOf<TNLRotDir>();
    TypeOf<TNLArc2d>();
    TypeOf<TNLRect2d>();
    TypeOf<TNLPoint3D>();
    TypeOf<TNLVector3D>();
    TypeOf<TNLMatrix3D>();
    TypeOf<TNLPoint3dArray>();
    TypeOf<TNLPosList>();
    TypeOf<TNLRangeRelationship>();
    TypeOf<TNLRangeList>();
    TypeOf<TSIValue>();
    TypeOf<TNLSVMatrix3D>();
    TypeOf<TNLSVPoint3D>();
    TypeOf<TNLSVPoint3dArray>();
    TypeOf<TNLSVPosList>();
    TypeOf<TNLSVRangeList>();
    TypeOf<TNLConstFunc>();
    TypeOf<TNLLinearFunc>();
    TypeOf<TNLSquareRootFunc>();
    TypeOf<TNLIndividual>();
}
} // namespace

void RegisterNLibMath()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work starts, so a nested call returns at once; after an exception a later
    // call does not try again.
    registered = true;
    TypeRegistry::BeginRegistration(u"nlib_math");
    RegisterMathTypes();
    TypeRegistry::EndRegistration();
}

void InitNLibMath()
{
    // The old count decides: only the call that finds 0 goes on to create the handler.
    if (g_initCount++ > 0)
        return;
    TSICompositHandler::CreateInstance();
}

void ShutdownNLibMath()
{
    // The zero test comes first, so an unmatched call cannot push the count below 0. After two
    // start-ups the first shutdown leaves 1 and returns; the second reaches 0 and releases.
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    TSICompositHandler::ReleaseInstance();
}

} // namespace nlib
