// The sample types of the core tests, registered at start-up like a library's
// (kp7_add_test ... TYPES kp7test::RegisterCoreTestTypes): one phase per sample group, in this
// fixed order. RttiSample comes first because the registry dump covers its phase: no other group
// may reach one of its types (a template instance, an array) before it.

#include "IOSample.h"
#include "LinkSample.h"
#include "RttiSample.h"
#include "StreamSample.h"
#include "SuperValueSample.h"
#include "TypedValueSample.h"

namespace nlib {
namespace byname { void RegisterByNameSamples(); }
namespace listsample { void RegisterListSamples(); }
namespace nodesample { void RegisterNodeSamples(); }
namespace objsample { void RegisterObjectSamples(); }
} // namespace nlib

namespace kp7test {

void RegisterCoreTestTypes()
{
    nlib::sample::RegisterSampleTypes();
    nlib::iosample::RegisterIOSamples();
    nlib::linksample::RegisterLinkSampleTypes();
    nlib::streamsample::RegisterStreamSampleTypes();
    nlib::svsample::RegisterSuperValueSamples();
    nlib::typedsample::RegisterTypedValueSamples();
    nlib::listsample::RegisterListSamples();
    nlib::nodesample::RegisterNodeSamples();
    nlib::objsample::RegisterObjectSamples();
    nlib::byname::RegisterByNameSamples();
}

} // namespace kp7test
