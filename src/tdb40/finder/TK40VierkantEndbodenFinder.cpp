/*
 * Selects square end caps and baffle plates from the end-cap group of a material. Both finders
 * share one criteria class and fetch the group through the same helper. For end caps, the
 * requested kind is turned into an ordered set of lists, and the first list with a fitting cap
 * ends the search; within a list the thinnest wall wins. Baffle plates come from a single list and
 * are chosen by width alone.
 */
#include "tdb40/finder/TK40VierkantEndbodenFinder.h"

#include "nlib/math/NLib5Math.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"

#include <cmath>
#include <vector>

namespace tdb40 {

class TK40VierkantEndbodenSearcher : public Tk40BauteilSearcher<TBauEndboden, TK40VierkantEndbodenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauEndboden* AItem) override
    {
        const TK40VierkantEndbodenSearchData& d = *Data();
        const double e = d.Epsilon();
        // One enabled bore is enough to exclude a cap, so only caps without bores are offered.
        if (AItem->Bohrung1()->Enabled() || AItem->Bohrung2()->Enabled())
            return true;
        // The test pressure may fall short by up to 0.5: for a demand of 16, a cap of 15.6 passes
        // and one of 15.4 does not.
        if (nlib::IsLess(AItem->Pruefdruck(), d.PruefDruck(), 0.5))
            return true;
        // Epsilon widens the size window at both ends, so a cap may be slightly larger than the
        // maximum or smaller than the minimum.
        if (nlib::IsGreater(AItem->Breite(), d.MaxBreite(), e) || nlib::IsGreater(AItem->Hoehe(), d.MaxHoehe(), e))
            return true;
        return nlib::IsLess(AItem->Breite(), d.MinBreite(), e) || nlib::IsLess(AItem->Hoehe(), d.MinHoehe(), e);
    }
    // The wall thickness itself is the score, and the lower score wins, so nearest mode here means
    // the thinnest wall among the caps that passed Reject.
    bool IsBetter(TBauEndboden* AItem) override { return IsBetterScore(AItem->Wandst()); }
};

class TK40PrallblechSearcher : public Tk40BauteilSearcher<TBauHYSPrallbl, TK40VierkantEndbodenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauHYSPrallbl* AItem) override
    {
        const TK40VierkantEndbodenSearchData& d = *Data();
        return nlib::IsGreater(AItem->Breite(), d.MaxBreite(), d.Epsilon())
            || nlib::IsLess(AItem->Breite(), d.MinBreite(), d.Epsilon());
    }
    // Prefers the plate closest to the maximum width. With a maximum of 200 and an Epsilon of 1, a
    // plate of 200.5 beats one of 199, as it misses by 0.5 instead of 1.
    bool IsBetter(TBauHYSPrallbl* AItem) override { return IsBetterScore(std::fabs(AItem->Breite() - Data()->MaxBreite())); }
};

namespace {

using VierkantEndbodenListOf = TBauEndbodenLinkList* (TBauEndbodenGrp::*)() const;

/// The lists of each square end-cap kind, in the order they are tried.
std::vector<VierkantEndbodenListOf> VierkantEndbodenLists(TBauEndbodenTyp ATyp)
{
    using G = TBauEndbodenGrp;
    // The requested kind comes first and its substitutes follow, so swapping entries changes which
    // part is found.
    switch (ATyp) {
    case TBauEndbodenTyp::ebEink:
        return {&G::EinkList, &G::DKGanzList, &G::TypQList};
    case TBauEndbodenTyp::ebDKGanz:
        return {&G::DKGanzList, &G::EinkList, &G::TypQList};
    case TBauEndbodenTyp::ebDKVL:
        return {&G::DKVLList, &G::DKRLList};
    case TBauEndbodenTyp::ebDKRL:
        return {&G::DKRLList, &G::DKVLList};
    case TBauEndbodenTyp::ebDKVerschlVL:
        return {&G::DKVerschlVLList, &G::DKVerschlRLList};
    case TBauEndbodenTyp::ebDKVerschlRL:
        return {&G::DKVerschlRLList, &G::DKVerschlVLList};
    case TBauEndbodenTyp::ebTypQ:
        return {&G::TypQList, &G::EinkList, &G::DKGanzList};
    // This kind has no substitute list.
    case TBauEndbodenTyp::ebHYS:
        return {&G::HYSEndbList};
    default:
        // An empty set means the loop in FindBauteil does not run and nothing is found.
        return {};
    }
}

TBauEndbodenGrp* VierkantEndbodenGrp(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp)
{
    nlib::TNLCustomNode* grp = WerkstoffList(ABauteilGrp, AWerkstoffTyp,
                                             [](auto* wsGrp) -> nlib::TNLCustomNode* { return wsGrp->EndbodenGrp(); });
    // The cast is unchecked and relies on the lambda above returning nothing but an end-cap group.
    return static_cast<TBauEndbodenGrp*>(grp);
}

} // namespace

TK40VierkantEndbodenFinder::TK40VierkantEndbodenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FEndbodenSearcher(new TK40VierkantEndbodenSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40VierkantEndbodenFinder::~TK40VierkantEndbodenFinder() { delete FEndbodenSearcher; }

TBauEndboden* TK40VierkantEndbodenFinder::FindBauteil()
{
    TBauEndbodenGrp* grp = VierkantEndbodenGrp(Data()->BauteilGrp(), Data()->WerkstoffTyp());
    if (!grp)
        return nullptr;
    for (VierkantEndbodenListOf list : VierkantEndbodenLists(Data()->Typ())) {
        // The list getter is called only when its turn comes. A cap with a wall of 4 in the first
        // list is returned even if the second holds one of 3.
        FEndbodenSearcher->SetRoot((grp->*list)());
        if (TBauEndboden* r = FEndbodenSearcher->Search())
            return r;
    }
    return nullptr;
}

TK40PrallblechFinder::TK40PrallblechFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FPrallblechSearcher(new TK40PrallblechSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40PrallblechFinder::~TK40PrallblechFinder() { delete FPrallblechSearcher; }

TBauHYSPrallbl* TK40PrallblechFinder::FindBauteil()
{
    TBauEndbodenGrp* grp = VierkantEndbodenGrp(Data()->BauteilGrp(), Data()->WerkstoffTyp());
    if (!grp)
        return nullptr;
    // Height, test pressure and Typ of the shared criteria play no part in this search.
    FPrallblechSearcher->SetRoot(grp->HYSPrallblList());
    return FPrallblechSearcher->Search();
}

} // namespace tdb40
