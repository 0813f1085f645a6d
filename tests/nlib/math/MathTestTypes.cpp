// The sample types of the geometry tests, registered at start-up like a library's
// (kp7_add_test ... TYPES kp7test::RegisterMathTestTypes), one phase per sample group.

namespace geosample { void RegisterGeoSamples(); }
namespace nlib::sistreamsample { void RegisterSIStreamSamples(); }
namespace geneticsample { void RegisterGeneticSamples(); }

namespace kp7test {

void RegisterMathTestTypes()
{
    geosample::RegisterGeoSamples();
    nlib::sistreamsample::RegisterSIStreamSamples();
    geneticsample::RegisterGeneticSamples();
}

} // namespace kp7test
