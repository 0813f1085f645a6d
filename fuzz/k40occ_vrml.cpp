// The VRML load of K40OCC on any bytes: written to a temporary file, read through the export;
// a success hands back a shape whose reference is given back.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "k40occ/K40OCC.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char path[] = "/tmp/k40occ-fuzz-XXXXXX.wrl";
    const int fd = mkstemps(path, sizeof ".wrl" - 1);
    if (fd < 0)
        return 0;
    const bool written = write(fd, data, size) == static_cast<ssize_t>(size);
    close(fd);
    if (written) {
        TOCC_ResultData result{};
        const char* name = path;
        if (OCC_IO_VRML_Load(&name, &result) && result.Handle != 0)
            OCC_Standard_Transient_DecrementRefCounter(result.Handle);
    }
    unlink(path);
    return 0;
}
