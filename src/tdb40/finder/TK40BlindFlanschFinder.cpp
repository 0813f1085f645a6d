/*
 * Finds a blind flange by tube dimension and nominal pressure. The dimension translates the
 * pressure into its flange alias, the alias picks one list within the material's flange group, and
 * the first flange there with the same dimension ID is returned.
 */
#include "tdb40/finder/TK40BlindFlanschFinder.h"

#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

namespace tdb40 {

class TK40BlindFlanschSearcher : public Tk40BauteilSearcher<TBauBlindFlansch, TK40BlindFlanschSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // Dereferences the dimension unchecked, which relies on FindBauteil returning early when there
    // is none. The pressure is not compared here because the choice of list has already settled
    // it.
    bool Reject(TBauBlindFlansch* AItem) override { return AItem->DimensionLink()->ID() != Data()->Dimension()->LinkID(); }
};

TK40BlindFlanschFinder::TK40BlindFlanschFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FBlindFlanschSearcher(new TK40BlindFlanschSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40BlindFlanschFinder::~TK40BlindFlanschFinder() { delete FBlindFlanschSearcher; }

TBauBlindFlansch* TK40BlindFlanschFinder::FindBauteil()
{
    TRohrDimension* dim = Data()->Dimension();
    if (!dim)
        return nullptr;
    // The list is chosen by this alias, not by the requested pressure; without an alias there is
    // no list to search.
    const TNenndruckTyp alias = dim->GetFlanschNenndruckAlias(Data()->NenndruckTyp());
    if (alias == TNenndruckTyp::pnNone)
        return nullptr;
    FBlindFlanschSearcher->SetRoot(WerkstoffList(Data()->BauteilGrp(), Data()->WerkstoffTyp(),
                                   [alias](auto* wsGrp) -> nlib::TNLCustomNode* {
                                       // Each level may be missing, and a null at one of them
                                       // becomes a null root, so the search ends without a result.
                                       TBauFlanschGrp* flansche = wsGrp->FlanschGrp();
                                       auto* grp = flansche ? flansche->BlindFlanschGrp() : nullptr;
                                       return grp ? grp->GetPNList(alias) : nullptr;
                                   }));
    return FBlindFlanschSearcher->Search();
}

} // namespace tdb40
