#include "nlib/core/NLibInit.h"

namespace nlib {

namespace {
int g_initCount = 0;
}

void InitNLibCore()
{
    if (g_initCount++ > 0)
        return;
}

void ShutdownNLibCore()
{
    if (g_initCount == 0 || --g_initCount > 0)
        return;
}

} // namespace nlib
