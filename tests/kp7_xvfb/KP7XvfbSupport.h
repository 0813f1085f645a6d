#pragma once

// Keeps the libraries loaded now (the graphics driver stack the 3-D window brought) to the end of
// the process, so that the leak check at exit can name their process-long allocations and the
// suppressions apply; unloaded, they show as "<unknown module>". The kernel's own libraries and
// the bridge go as the program lets them go.

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace kp7::test {

inline void PinGraphicsLibraries()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name != nullptr && *name != '\0' && std::strstr(name, "/libTK") == nullptr
                && std::strstr(name, "/libK40OCC") == nullptr)
                ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace kp7::test
