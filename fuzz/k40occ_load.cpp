// One CAD load of K40OCC on any bytes: written to a temporary file with the format's extension,
// read through the export; a success hands back a shape whose reference is given back.
// Built once per format: K40_LOAD names the export, K40_SUFFIX the extension, and K40_WARM_UP
// is set for the formats whose first load registers process-long controllers.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "k40occ/K40OCC.h"

#include <sanitizer/lsan_interface.h>

namespace {

void LoadBytes(const uint8_t* data, size_t size)
{
    char path[] = "/tmp/k40occ-fuzz-XXXXXX" K40_SUFFIX;
    const int fd = mkstemps(path, sizeof K40_SUFFIX - 1);
    if (fd < 0)
        return;
    const bool written = size == 0 || write(fd, data, size) == static_cast<ssize_t>(size);
    close(fd);
    if (written) {
        TOCC_ResultData result{};
        const char* name = path;
        if (K40_LOAD(&name, &result) && result.Handle != 0)
            OCC_Standard_Transient_DecrementRefCounter(result.Handle);
    }
    unlink(path);
}

} // namespace

#if K40_WARM_UP
// The kernel registers its exchange controllers on the first load and never frees them: one load
// of an empty file before the run, out of the leak checker's sight, keeps the checker on for every
// input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    __lsan_disable();
    LoadBytes(nullptr, 0);
    __lsan_enable();
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LoadBytes(data, size);
    return 0;
}
