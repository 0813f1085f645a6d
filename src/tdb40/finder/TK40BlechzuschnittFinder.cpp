/*
 * Finds the sheet blank closest in thickness to the required one. FindBauteil selects the blank
 * list of the wanted material as the root, then Search walks it, with Reject dropping blanks that
 * are too thin and IsBetter ranking the rest.
 */
#include "tdb40/finder/TK40BlechzuschnittFinder.h"

#include "nlib/math/NLib5Math.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"

#include <cmath>

namespace tdb40 {

class TK40BlechzuschnittSearcher : public Tk40BauteilSearcher<TBauBlechzuschnitt, TK40BlechzuschnittSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauBlechzuschnitt* AItem) override
    {
        // With 5 required and a tolerance of 0.1, a blank of 4 is dropped, while 4.95 stays in.
        return nlib::IsLess(AItem->Wandst(), Data()->Wandst(), Data()->Epsilon());
    }
    bool IsBetter(TBauBlechzuschnitt* AItem) override
    {
        // The absolute value matters because blanks slightly below the required thickness pass
        // Reject; a signed difference would rank them ahead of an exact match.
        return IsBetterScore(std::fabs(AItem->Wandst() - Data()->Wandst()));
    }
};

TK40BlechzuschnittFinder::TK40BlechzuschnittFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FBlechzuschnittSearcher(new TK40BlechzuschnittSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40BlechzuschnittFinder::~TK40BlechzuschnittFinder() { delete FBlechzuschnittSearcher; }

TBauBlechzuschnitt* TK40BlechzuschnittFinder::FindBauteil()
{
    // The root is set anew on each call since the keys may have changed; a null root makes Search
    // return null.
    FBlechzuschnittSearcher->SetRoot(WerkstoffList(Data()->BauteilGrp(), Data()->WerkstoffTyp(),
                                                   [](auto* wsGrp) -> nlib::TNLCustomNode* {
                                                       TBauDiversGrp* divers = wsGrp->DiversGrp();
                                                       return divers ? divers->BlechzuschnittList() : nullptr;
                                                   }));
    return FBlechzuschnittSearcher->Search();
}

} // namespace tdb40
