/*
 * Finds a welding-neck flange for a tube dimension and a nominal pressure. FindBauteil translates
 * the pressure into the flange alias of the dimension, takes the list of that alias from the
 * material's flange group, and its searcher walks that list for an entry linked to the same
 * dimension.
 */
#include "tdb40/finder/TK40VorschweissflanschFinder.h"

#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

namespace tdb40 {

class TK40VorschweissflanschSearcher : public Tk40BauteilSearcher<TBauVorschweissFlansch, TK40VorschweissflanschSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // Replaces the preferred-material filter of the base, so both passes of Find accept the same
    // flanges. The dimension is not checked here: FindBauteil returns before the search when it is
    // null.
    bool Reject(TBauVorschweissFlansch* AItem) override { return AItem->DimensionLink()->ID() != Data()->Dimension()->LinkID(); }
};

TK40VorschweissflanschFinder::TK40VorschweissflanschFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FVorschweissflanschSearcher(new TK40VorschweissflanschSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40VorschweissflanschFinder::~TK40VorschweissflanschFinder() { delete FVorschweissflanschSearcher; }

TBauVorschweissFlansch* TK40VorschweissflanschFinder::FindBauteil()
{
    TRohrDimension* dim = Data()->Dimension();
    if (!dim)
        return nullptr;
    const TNenndruckTyp alias = dim->GetFlanschNenndruckAlias(Data()->NenndruckTyp());
    if (alias == TNenndruckTyp::pnNone)
        return nullptr;
    // Material and alias can change between lookups, so the root is set anew before each search; a
    // missing flange group gives a null root.
    FVorschweissflanschSearcher->SetRoot(WerkstoffList(Data()->BauteilGrp(), Data()->WerkstoffTyp(),
                                   [alias](auto* wsGrp) -> nlib::TNLCustomNode* {
                                       TBauFlanschGrp* flansche = wsGrp->FlanschGrp();
                                       auto* grp = flansche ? flansche->VorschweissFlanschGrp() : nullptr;
                                       return grp ? grp->GetPNList(alias) : nullptr;
                                   }));
    return FVorschweissflanschSearcher->Search();
}

} // namespace tdb40
