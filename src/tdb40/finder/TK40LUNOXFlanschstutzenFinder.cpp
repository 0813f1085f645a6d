/*
 * Finds a flanged nozzle by stepping up through the nominal pressures and, at each admitted one,
 * trying a matching connection diameter before a larger one. A common base searcher tests
 * dimension and length, and its two subclasses add the diameter tests. The finder checks the
 * dimension and resolves the nozzle group before it starts a search, because the searchers rely on
 * the dimension being set.
 */
#include "tdb40/finder/TK40LUNOXFlanschstutzenFinder.h"

#include "nlib/math/NLib5Math.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/finder/TK40FlanschstutzenFinder.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <cmath>

namespace tdb40 {

/// The tests both LUNOX searchers share: the dimension, and not shorter than wanted beyond the
/// tolerance; the nearest length wins.
class TK40CustomLUNOXFlanschstutzenSearcher
    : public Tk40BauteilSearcher<TBauFlanschStutzen, TK40LUNOXFlanschstutzenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauFlanschStutzen* AItem) override
    {
        const TK40LUNOXFlanschstutzenSearchData& d = *Data();
        return AItem->DimensionID() != d.Dimension()->LinkID()
            || nlib::IsLess(AItem->Laenge(), d.SollLaenge(), d.LaengeToleranz());
    }
    bool IsBetter(TBauFlanschStutzen* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->Laenge() - Data()->SollLaenge()));
    }
};

class TK40EqualLUNOXFlanschstutzenSearcher : public TK40CustomLUNOXFlanschstutzenSearcher {
public:
    using TK40CustomLUNOXFlanschstutzenSearcher::TK40CustomLUNOXFlanschstutzenSearcher;

    bool Reject(TBauFlanschStutzen* AItem) override
    {
        return TK40CustomLUNOXFlanschstutzenSearcher::Reject(AItem)
            || !nlib::IsEqual(AItem->AnschlussDurchm(), Data()->AnschlussDurchm(), Data()->DurchmToleranz());
    }
};

class TK40GreaterLUNOXFlanschstutzenSearcher : public TK40CustomLUNOXFlanschstutzenSearcher {
public:
    using TK40CustomLUNOXFlanschstutzenSearcher::TK40CustomLUNOXFlanschstutzenSearcher;

    bool Reject(TBauFlanschStutzen* AItem) override
    {
        return TK40CustomLUNOXFlanschstutzenSearcher::Reject(AItem)
            || !nlib::IsGreater(AItem->AnschlussDurchm(), Data()->AnschlussDurchm(), Data()->DurchmToleranz());
    }
};

TK40LUNOXFlanschstutzenFinder::TK40LUNOXFlanschstutzenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FEqualLUNOXFlanschstutzenSearcher(new TK40EqualLUNOXFlanschstutzenSearcher(Data(), TNLSearchMode::smNearest)),
      FGreaterLUNOXFlanschstutzenSearcher(new TK40GreaterLUNOXFlanschstutzenSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40LUNOXFlanschstutzenFinder::~TK40LUNOXFlanschstutzenFinder()
{
    delete FGreaterLUNOXFlanschstutzenSearcher;
    delete FEqualLUNOXFlanschstutzenSearcher;
}

TBauFlanschStutzen* TK40LUNOXFlanschstutzenFinder::FindBauteil()
{
    TRohrDimension* dim = Data()->Dimension();
    // A missing dimension also leaves grp null, so the one test below covers both and keeps Reject
    // from dereferencing a null dimension.
    TFlanschStutzenGrp* grp = dim ? FlanschStutzenGrpOf(Data()->BauteilGrp(), Data()->WerkstoffTyp()) : nullptr;
    if (!grp)
        return nullptr;
    const TNenndruckTyp alias = dim->GetFlanschNenndruckAlias(Data()->NenndruckTyp());
    // With no connection diameter given, the equal search is skipped, and the other one takes
    // nozzles whose diameter exceeds 0 by more than the tolerance.
    const bool withDurchm = !nlib::IsZero(Data()->AnschlussDurchm());
    // Walks the enumerators by their numeric value, so their order decides which pressure is tried
    // next. The requested one comes first; a request beyond pn40 runs no step and gives null.
    for (int p = int(Data()->NenndruckTyp()); p <= int(TNenndruckTyp::pn40); ++p) {
        // Other pressures count only if the dimension gives them the same alias as the requested
        // one.
        if (dim->GetFlanschNenndruckAlias(TNenndruckTyp(p)) != alias)
            continue;
        nlib::TNLCustomNode* list = grp->GetPNList(TNenndruckTyp(p));
        TBauFlanschStutzen* r = nullptr;
        if (withDurchm) {
            FEqualLUNOXFlanschstutzenSearcher->SetRoot(list);
            r = FEqualLUNOXFlanschstutzenSearcher->Search();
        }
        if (!r) {
            FGreaterLUNOXFlanschstutzenSearcher->SetRoot(list);
            r = FGreaterLUNOXFlanschstutzenSearcher->Search();
        }
        // The first pressure with a hit wins, so a larger diameter here beats a matching one at
        // the next pressure.
        if (r)
            return r;
    }
    return nullptr;
}

} // namespace tdb40
