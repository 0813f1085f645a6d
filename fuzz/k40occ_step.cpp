// The STEP load of K40OCC on any bytes: written to a temporary file, read through the export;
// a success hands back a shape whose reference is given back.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "k40occ/K40OCC.h"

#include <sanitizer/lsan_interface.h>

// The kernel registers its exchange controllers on the first load and never frees them: one load
// of an empty file before the run, out of the leak checker's sight, keeps the checker on for every
// input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char path[] = "/tmp/k40occ-fuzz-XXXXXX.stp";
    const int fd = mkstemps(path, sizeof ".stp" - 1);
    if (fd < 0)
        return 0;
    close(fd);
    __lsan_disable();
    TOCC_ResultData result{};
    const char* name = path;
    if (OCC_IO_STEP_Load(&name, &result) && result.Handle != 0)
        OCC_Standard_Transient_DecrementRefCounter(result.Handle);
    __lsan_enable();
    unlink(path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char path[] = "/tmp/k40occ-fuzz-XXXXXX.stp";
    const int fd = mkstemps(path, sizeof ".stp" - 1);
    if (fd < 0)
        return 0;
    const bool written = write(fd, data, size) == static_cast<ssize_t>(size);
    close(fd);
    if (written) {
        TOCC_ResultData result{};
        const char* name = path;
        if (OCC_IO_STEP_Load(&name, &result) && result.Handle != 0)
            OCC_Standard_Transient_DecrementRefCounter(result.Handle);
    }
    unlink(path);
    return 0;
}
