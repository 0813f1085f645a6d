#include "nlib/occ/NLibOccInit.h"

#include "nlib/occ/TOCC.h"

namespace nlib {

void ShutdownNLibOcc()
{
    ShutdownOcc();
}

} // namespace nlib
