#pragma once

#include "tdb40/TDB40BauteilGrp.h"

namespace tdb40 {

/// The material selection of the finders: `AFunc` is called with the steel or the stainless
/// part group (never none) and answers the list to search; no material, a missing catalogue or
/// a missing group gives none.
template<class F> nlib::TNLCustomNode* WerkstoffList(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp, F AFunc)
{
    if (!ABauteilGrp)
        return nullptr;
    switch (AWerkstoffTyp) {
    case TWerkstoffTyp::wsStahl:
        if (TStahlBauteilGrp* grp = ABauteilGrp->StahlBauteilGrp())
            return AFunc(grp);
        return nullptr;
    case TWerkstoffTyp::wsEdelstahl:
        if (TEdelStahlBauteilGrp* grp = ABauteilGrp->EdelStahlBauteilGrp())
            return AFunc(grp);
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace tdb40
