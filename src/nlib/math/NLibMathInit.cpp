#include "nlib/math/NLibMathInit.h"

namespace nlib {

namespace {
int g_initCount = 0;
}

void InitNLibMath()
{
    if (g_initCount++ > 0)
        return;
}

void ShutdownNLibMath()
{
    if (g_initCount == 0 || --g_initCount > 0)
        return;
}

} // namespace nlib
