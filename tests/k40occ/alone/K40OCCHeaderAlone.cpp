// Compiled without the kernel's include folder: the shared header must stand on its own.
#include "k40occ/K40OCC.h"

#if __has_include(<Standard.hxx>)
#error "the kernel's headers are visible to this check"
#endif

bool K40OCCHeaderAlone(TOCC_ResultData* result)
{
    return OCC_MakeSolid() && result != nullptr;
}
