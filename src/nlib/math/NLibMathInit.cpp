#include "nlib/math/NLibMathInit.h"

#include "nlib/math/TSICompositHandler.h"

namespace nlib {

namespace {
int g_initCount = 0;
}

void InitNLibMath()
{
    if (g_initCount++ > 0)
        return;
    TSICompositHandler::CreateInstance();
}

void ShutdownNLibMath()
{
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    TSICompositHandler::ReleaseInstance();
}

} // namespace nlib
