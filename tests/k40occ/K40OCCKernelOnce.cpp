// The kernel's exchange controllers register themselves once per process and never free that
// registration. They are registered here, before any test and out of the leak checker's sight,
// so the checker stays on for everything the tests do.

#include <IGESControl_Controller.hxx>
#include <STEPControl_Controller.hxx>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

struct RegisterControllers {
    RegisterControllers()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        STEPControl_Controller::Init();
        IGESControl_Controller::Init();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
} registerControllers;

} // namespace
