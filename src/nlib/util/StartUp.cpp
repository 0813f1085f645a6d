/*
 * Checks the order of a list of start-up units, then walks the list once per phase, forwards to
 * start and backwards to shut down. It does not record how far a start got, so ShutDownLibraries
 * calls every Shutdown given, including those of units whose Init was not reached.
 */
#include "nlib/util/StartUp.h"

#include "nlib/util/Exception.h"

#include <QString>
#include <QStringList>

namespace nlib {

namespace {

void ExpectStartUpOrder(std::span<const TStartUpUnit* const> units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!units[i]->Needs)
            continue;
        const QString library = QString::fromUtf16(units[i]->Library);
        for (const QString& need : QString::fromUtf16(units[i]->Needs).split(u' ', Qt::SkipEmptyParts)) {
            bool before = false;
            // Only entries before i count: with nlib_core alone ahead of it, a unit needing
            // "nlib_core nlib_math" passes the first name and throws on the second.
            for (std::size_t j = 0; j < i && !before; ++j)
                before = need == QString::fromUtf16(units[j]->Library);
            if (!before)
                throw Exception(QStringLiteral("start-up unit %1 needs the unit of %2 before it").arg(library, need));
        }
    }
}

} // namespace

void StartUpLibraries(std::span<const TStartUpUnit* const> units, void (*registerOwnTypes)())
{
    ExpectStartUpOrder(units);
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
