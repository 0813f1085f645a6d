#include "nlib/util/StartUp.h"

namespace nlib {

void StartUpLibraries(std::span<const TStartUpUnit* const> units, void (*registerOwnTypes)())
{
    for (const TStartUpUnit* unit : units)
        if (unit->Register)
            unit->Register();
    if (registerOwnTypes)
        registerOwnTypes();
    for (const TStartUpUnit* unit : units)
        if (unit->Init)
            unit->Init();
}

void ShutDownLibraries(std::span<const TStartUpUnit* const> units)
{
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        if ((*it)->Shutdown)
            (*it)->Shutdown();
}

} // namespace nlib
