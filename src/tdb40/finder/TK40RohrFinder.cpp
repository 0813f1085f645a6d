/*
 * Finds straight, threaded and press-fitting tubes with one shared searcher class whose Reject
 * switches on the search mode. FindBauteil selects the lists by material, and for steel tubes also
 * by tube kind, then sets each list as root and searches it. Straight tubes have two searchers,
 * one taking the first fit and one the nearest DN value. Hits come back as the common tube class
 * and are narrowed to the wanted class by LinkedAs.
 */
#include "tdb40/finder/TK40RohrFinder.h"

#include "nlib/core/TNLCustomLink.h"
#include "nlib/math/NLib5Math.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"

#include <cmath>

namespace tdb40 {

namespace {

// A tube without a dimension link gets 0 and so can match only a criterion of 0.
int64_t RohrDimensionID(const TBauCustomRohr& ARohr)
{
    const nlib::TNLCustomLink* link = ARohr.GetDimensionLink();
    return link ? link->ID() : 0;
}

/// A DN value the 2-percent test can divide by.
bool RohrDimValueUsable(double AValue) { return std::isfinite(AValue) && AValue != 0; }

} // namespace

class TK40RohrSearcher : public Tk40BauteilSearcher<TBauCustomRohr, TK40RohrSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // Tests only the criterion of the current mode; the other fields may hold old values without
    // effect.
    bool Reject(TBauCustomRohr* AItem) override
    {
        const TK40RohrSearchData& d = *Data();
        switch (d.Mode()) {
        case TRohrSearchMode::rsmByDimension:
            return RohrDimensionID(*AItem) != d.DimensionID();
        case TRohrSearchMode::rsmByDurchm:
            return !nlib::IsInRange(AItem->Durchm(), d.MinDurchm(), d.MaxDurchm());
        case TRohrSearchMode::rsmDimValue:
            // The deviation is taken relative to the wanted value: for 100, a tube of 101 deviates
            // by 0.01 and passes, one of 103 by 0.03 and fails. Writing the test as a negated
            // comparison also rejects a tube whose value is not a number, since any comparison
            // with it is false.
            return !RohrDimValueUsable(d.DimValue())
                || !(std::fabs(AItem->DimWert() - d.DimValue()) / d.DimValue() <= 0.02);
        }
        // Reached only by a mode outside the listed ones, which then fits no tube.
        return true;
    }
    // Measures by DN value whatever the mode, so the ranking is meaningful only for rsmDimValue.
    bool IsBetter(TBauCustomRohr* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->DimWert() - Data()->DimValue()));
    }
};

std::vector<nlib::TNLCustomNode*> RohrListen(TBauStahlRohrGrp* AGrp, TRohrTyp ARohrTyp)
{
    std::vector<nlib::TNLCustomNode*> lists;
    if (!AGrp)
        return lists;
    // The tests are independent ifs and not a chain, so one kind can add several lists. They
    // compare enumerators by order, so reordering TRohrTyp changes which lists are searched. The
    // order of the push_back calls is the order of preference.
    if (ARohrTyp <= TRohrTyp::rtGeschNormalwSiederohr)
        lists.push_back(AGrp->GeschwStahlrohrList());
    if (ARohrTyp <= TRohrTyp::rtNahtlNormalwSiederohr)
        lists.push_back(AGrp->NahtlStahlrohrList());
    if (ARohrTyp <= TRohrTyp::rtNahtlNormalwKesselrohr)
        lists.push_back(AGrp->KesselrohrList());
    if (ARohrTyp <= TRohrTyp::rtNahtlStarkwKesselrohr)
        lists.push_back(AGrp->StWKesselrohrList());
    // Added for each kind, so special tubes remain the last resort.
    lists.push_back(AGrp->SonderrohrList());
    return lists;
}

TK40RohrFinder::TK40RohrFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FRohrSearcher(new TK40RohrSearcher(Data(), TNLSearchMode::smFirst)),
      FNearestRohrSearcher(new TK40RohrSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40RohrFinder::~TK40RohrFinder()
{
    delete FNearestRohrSearcher;
    delete FRohrSearcher;
}

TBauRohr* TK40RohrFinder::FindBauteil()
{
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    if (!bg)
        return nullptr;
    // Ends early on a value Reject would refuse for every tube, so no list is walked in vain.
    if (Data()->Mode() == TRohrSearchMode::rsmDimValue && !RohrDimValueUsable(Data()->DimValue()))
        return nullptr;
    TK40RohrSearcher* searcher =
        Data()->Mode() == TRohrSearchMode::rsmDimValue ? FNearestRohrSearcher : FRohrSearcher;
    std::vector<nlib::TNLCustomNode*> lists;
    if (Data()->WerkstoffTyp() == TWerkstoffTyp::wsStahl && bg->StahlBauteilGrp())
        lists = RohrListen(bg->StahlBauteilGrp()->RohrGrp(), Data()->RohrTyp());
    else if (Data()->WerkstoffTyp() == TWerkstoffTyp::wsEdelstahl && bg->EdelStahlBauteilGrp()
             && bg->EdelStahlBauteilGrp()->RohrGrp())
        lists.push_back(bg->EdelStahlBauteilGrp()->RohrGrp()->EdelstahlrohrList());
    // The first list with a usable hit wins, even in nearest mode: for 100, a tube of 101 in an
    // earlier list is taken before one of exactly 100 in a later list.
    for (nlib::TNLCustomNode* list : lists) {
        searcher->SetRoot(list);
        // A hit that is not a TBauRohr gives null here, and the search goes on with the next list.
        if (TBauRohr* r = LinkedAs<TBauRohr>(searcher->Search()))
            return r;
    }
    return nullptr;
}

TK40GewindeRohrFinder::TK40GewindeRohrFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FRohrSearcher(new TK40RohrSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40GewindeRohrFinder::~TK40GewindeRohrFinder() { delete FRohrSearcher; }

TBauGewindeRohr* TK40GewindeRohrFinder::FindBauteil()
{
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    nlib::TNLCustomNode* list = nullptr;
    if (!bg)
        return nullptr;
    if (Data()->WerkstoffTyp() == TWerkstoffTyp::wsStahl && bg->StahlBauteilGrp() && bg->StahlBauteilGrp()->RohrGrp())
        list = bg->StahlBauteilGrp()->RohrGrp()->GewinderohrList();
    else if (Data()->WerkstoffTyp() == TWerkstoffTyp::wsEdelstahl && bg->EdelStahlBauteilGrp()
             && bg->EdelStahlBauteilGrp()->RohrGrp())
        list = bg->EdelStahlBauteilGrp()->RohrGrp()->GewinderohrList();
    // For other materials the list is still null and replaces the root of an earlier call.
    FRohrSearcher->SetRoot(list);
    return LinkedAs<TBauGewindeRohr>(FRohrSearcher->Search());
}

TK40PressfittingFinder::TK40PressfittingFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FRohrSearcher(new TK40RohrSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40PressfittingFinder::~TK40PressfittingFinder() { delete FRohrSearcher; }

TBauPressfitting* TK40PressfittingFinder::FindBauteil()
{
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    // The tests run from left to right, so each pointer is checked before the next one is reached
    // through it.
    if (Data()->WerkstoffTyp() != TWerkstoffTyp::wsEdelstahl || !bg || !bg->EdelStahlBauteilGrp()
        || !bg->EdelStahlBauteilGrp()->RohrGrp())
        return nullptr;
    FRohrSearcher->SetRoot(bg->EdelStahlBauteilGrp()->RohrGrp()->PressfittingList());
    return LinkedAs<TBauPressfitting>(FRohrSearcher->Search());
}

} // namespace tdb40
