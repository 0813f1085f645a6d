#pragma once

// The manifold the program-side benchmarks plan: the application's distributor in a module of
// a project, with sections of upper nozzles added through value updates as the planner adds
// them (a section and its angle link at a time). Included by one file of a benchmark program.

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSuperValue.h"

#include <cstdint>

namespace kp7::bench {

/// Plans `ASections` sections of `AStutzen` upper nozzles into the module's distributor (the
/// new distributor's own section is the first). False when the module holds no distributor or
/// a change is refused.
inline bool PlanVerteiler(k40::Tk40Modul* AModul, int32_t ASections, int32_t AStutzen)
{
    auto* verteiler = AModul ? dynamic_cast<k40::Tk40Verteiler*>(AModul->Product()) : nullptr;
    if (!verteiler)
        return false;
    for (int32_t section = 0; section < ASections; ++section) {
        nlib::TNLSuperValue::BeginUpdate(AModul);
        nlib::TNLListNodeSuperValue* sections = verteiler->GetSVAbschnittList();
        k40::Tk40VerAbschnitt* a = nullptr;
        if (section == 0) {
            a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->List()->GetItem(1));
        } else {
            sections->Insert(2 * section, &nlib::TypeOf<k40::Tk40VerbindungAbschnVerkn>());
            a = dynamic_cast<k40::Tk40VerAbschnitt*>(
                sections->Insert(2 * section + 1, &nlib::TypeOf<k40::Tk40VerAbschnitt>()));
        }
        if (a)
            for (int32_t k = 0; k < AStutzen; ++k)
                a->GetSVPrimaryList()->Insert(0, &nlib::TypeOf<k40::Tk40AbstStutzen>());
        if (!nlib::TNLSuperValue::EndUpdate() || !a)
            return false;
    }
    return verteiler->GetAbschnittList()->GetAbschnittCount() == ASections;
}

} // namespace kp7::bench
