/*
 * Selects a head to close a round chamber, with one finder and one searcher per head kind. Both
 * finders take the group of heads for the material, search their own list in it and rank by wall
 * thickness. The kinds share the lower limits on diameter and test pressure and differ in which
 * head diameter is held against the chamber's outer one.
 */
#include "tdb40/finder/TK40KloepperbodenFinder.h"

#include "nlib/math/NLib5Math.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"

namespace tdb40 {

namespace {

/// The tests both head kinds share: not narrower than the chamber's bore, rated for the test
/// pressure within 0.5 bar.
bool RundrohrEndbodenRejected(const TBauCustomRundrohrEBO& AItem, const TK40RundrohrEndbodenSearchData& AData)
{
    // A chamber of diameter 100 and wall 5 has a bore of 100 - 2 * 5 = 90, the least head diameter
    // apart from Epsilon. With 10 bar wanted, a head rated 9.6 passes and one rated 9.4 does not.
    return nlib::IsLess(AItem.Durchmesser(), AData.KammerInnenDurchm(), AData.Epsilon())
        || nlib::IsLess(AItem.Pruefdruck(), AData.PruefDruck(), 0.5);
}

TBauEndbodenGrp* RundrohrEndbodenGrp(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp)
{
    // The downcast holds only as long as the lambda returns nothing but EndbodenGrp(). Null stays
    // null through it, so callers can test the result.
    return static_cast<TBauEndbodenGrp*>(WerkstoffList(
        ABauteilGrp, AWerkstoffTyp, [](auto* wsGrp) -> nlib::TNLCustomNode* { return wsGrp->EndbodenGrp(); }));
}

} // namespace

class TK40KloepperbSearcher : public Tk40BauteilSearcher<TBauKloepperb, TK40RundrohrEndbodenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauKloepperb* AItem) override
    {
        // The upper limit applies to the head's inner diameter, which may not exceed the chamber's
        // outer diameter.
        return RundrohrEndbodenRejected(*AItem, *Data())
            || nlib::IsGreater(AItem->InnenDurchm(), Data()->KammerDurchm(), Data()->Epsilon());
    }
    bool IsBetter(TBauKloepperb* AItem) override { return IsBetterScore(AItem->Wandst()); }
};

class TK40FlachgewSearcher : public Tk40BauteilSearcher<TBauFlachgew, TK40RundrohrEndbodenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauFlachgew* AItem) override
    {
        // Here the upper limit applies to Durchmesser, which the shared test also bounds from
        // below, so it must lie between the chamber's bore and outer diameter.
        return RundrohrEndbodenRejected(*AItem, *Data())
            || nlib::IsGreater(AItem->Durchmesser(), Data()->KammerDurchm(), Data()->Epsilon());
    }
    bool IsBetter(TBauFlachgew* AItem) override { return IsBetterScore(AItem->Wandst()); }
};

TK40KloepperbodenFinder::TK40KloepperbodenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FKloepperbSearcher(new TK40KloepperbSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40KloepperbodenFinder::~TK40KloepperbodenFinder() { delete FKloepperbSearcher; }

TBauCustomRundrohrEBO* TK40KloepperbodenFinder::FindBauteil()
{
    TBauEndbodenGrp* grp = RundrohrEndbodenGrp(Data()->BauteilGrp(), Data()->WerkstoffTyp());
    if (!grp)
        return nullptr;
    FKloepperbSearcher->SetRoot(grp->KloepperbList());
    return FKloepperbSearcher->Search();
}

TK40FlachgewEndbodenFinder::TK40FlachgewEndbodenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FFlachgewSearcher(new TK40FlachgewSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40FlachgewEndbodenFinder::~TK40FlachgewEndbodenFinder() { delete FFlachgewSearcher; }

TBauCustomRundrohrEBO* TK40FlachgewEndbodenFinder::FindBauteil()
{
    TBauEndbodenGrp* grp = RundrohrEndbodenGrp(Data()->BauteilGrp(), Data()->WerkstoffTyp());
    if (!grp)
        return nullptr;
    FFlachgewSearcher->SetRoot(grp->FlachgewList());
    return FFlachgewSearcher->Search();
}

} // namespace tdb40
