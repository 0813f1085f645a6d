/*
 * Starts the core and math libraries for the fuzz targets and makes the sample classes known to
 * the type registry, so that streams can name them. StartLibraries hands RegisterSamples to the
 * library start-up as a callback; it registers four sample sets and then TFuzzNode as a unit of
 * its own. The block at the end lists the node's values as stored fields, which the constructor
 * has created beforehand.
 */
#include "FuzzCommon.h"

#include "IOSample.h"
#include "LinkSample.h"
#include "StreamSample.h"
#include "SuperValueSample.h"

#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPoint3dArray.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/math/NLibMathInit.h"

namespace kp7fuzz {

using namespace nlib;

TFuzzNode::TFuzzNode(TNLCustomNode* parent)
    : TNLCustomNode(parent), Anzahl(new TNLSVInteger(this)), Name(new TNLSVString(this)),
      Laenge(new TNLSVDouble(this)), Aktiv(new TNLSVBoolean(this)), Berechnung(new TNLActionSuperValue(this)),
      Punkt(new TNLSVPoint3D(this)), Lage(new TNLSVMatrix3D(this)), Kontur(new TNLSVPoint3dArray(this)),
      Positionen(new TNLSVPosList(this)), Bereiche(new TNLSVRangeList(this))
{
}

namespace {
void RegisterSamples()
{
    streamsample::RegisterStreamSampleTypes();
    iosample::RegisterIOSamples();
    linksample::RegisterLinkSampleTypes();
    svsample::RegisterSuperValueSamples();
    // The unit name is the same one that NL_REGISTER_CLASS gives below; TypeOf has to run between
    // Begin and End.
    TypeRegistry::BeginRegistration(u"FuzzSample");
    TypeOf<TFuzzNode>();
    TypeRegistry::EndRegistration();
}
} // namespace

void StartLibraries()
{
    // The static's initialiser runs once even when several threads call at the same time; later
    // calls only pass over it.
    static const bool started = [] {
        static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp};
        StartUpLibraries(units, &RegisterSamples);
        return true;
    }();
    (void)started;
}

} // namespace kp7fuzz

NL_REGISTER_CLASS(kp7fuzz::TFuzzNode, "FuzzSample")
{
    using C = kp7fuzz::TFuzzNode;
    c.Field(u"FAnzahl", &C::Anzahl).IO();
    // Here the registered name departs from the member: Name becomes FBezeichnung, while the other
    // nine are F plus the member name.
    c.Field(u"FBezeichnung", &C::Name).IO();
    c.Field(u"FLaenge", &C::Laenge).IO();
    c.Field(u"FAktiv", &C::Aktiv).IO();
    c.Field(u"FBerechnung", &C::Berechnung).IO();
    c.Field(u"FPunkt", &C::Punkt).IO();
    c.Field(u"FLage", &C::Lage).IO();
    c.Field(u"FKontur", &C::Kontur).IO();
    c.Field(u"FPositionen", &C::Positionen).IO();
    c.Field(u"FBereiche", &C::Bereiche).IO();
}
