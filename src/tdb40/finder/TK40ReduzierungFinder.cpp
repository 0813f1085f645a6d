/*
 * Looks up pipe reducers and bends in the shaped-part lists of a material. Two helpers turn
 * material plus reducer form or bend radius type into one list; each FindBauteil sets that list as
 * root and starts its searcher. Searchers for exact criteria work through Reject and stop at the
 * first fit, while those for a single diameter rank entries through IsBetter. Form and radius type
 * are settled by the choice of list, so no searcher tests them.
 */
#include "tdb40/finder/TK40ReduzierungFinder.h"

#include "nlib/math/NLib5Math.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <cmath>

namespace tdb40 {

namespace {

// Yields null when the material group has no shaped parts; otherwise the flag alone decides
// between the concentric and the eccentric list.
nlib::TNLCustomNode* ReduzierungList(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp, bool AKonzentrisch)
{
    return WerkstoffList(ABauteilGrp, AWerkstoffTyp, [AKonzentrisch](auto* wsGrp) -> nlib::TNLCustomNode* {
        auto* grp = wsGrp->RohrFormteileGrp();
        if (!grp)
            return nullptr;
        // The casts give both arms of the conditional the one pointer type it needs.
        return AKonzentrisch ? static_cast<nlib::TNLCustomNode*>(grp->ReduzierungKonzList())
                             : static_cast<nlib::TNLCustomNode*>(grp->ReduzierungExzList());
    });
}

// Steps from the shaped-part group to the bend group and tests each for null, as either may be
// absent for a material.
nlib::TNLCustomNode* BogenList(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp, TBogenRadiusTyp ARadiusTyp)
{
    return WerkstoffList(ABauteilGrp, AWerkstoffTyp, [ARadiusTyp](auto* wsGrp) -> nlib::TNLCustomNode* {
        auto* grp = wsGrp->RohrFormteileGrp();
        TBauBogenGrp* bogen = grp ? grp->BogenGrp() : nullptr;
        return bogen ? bogen->GetBogenList(ARadiusTyp) : nullptr;
    });
}

// Reports through AFound whether a dimension exists, because the returned 0 alone could not be
// told from a real value of 0.
int32_t ReduzierungDimWert(TRohrDimensionLink* ALink, bool& AFound)
{
    TRohrDimension* dim = ALink ? ALink->TypedObject() : nullptr;
    AFound = dim != nullptr;
    return dim ? dim->Wert() : 0;
}

} // namespace

class TK40ReduzierungByDimSearcher : public Tk40BauteilSearcher<TBauReduzierung, TK40ReduzierungByDimSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // Both ends must match in their own role: for high 100 and low 50, a reducer with DimLink 100
    // and Dim2Link 50 passes, and one with the two swapped does not.
    bool Reject(TBauReduzierung* AItem) override
    {
        bool high = false;
        bool low = false;
        const int32_t highWert = ReduzierungDimWert(AItem->DimLink(), high);
        const int32_t lowWert = ReduzierungDimWert(AItem->Dim2Link(), low);
        // The found flags keep out a reducer without a dimension, whose substitute value 0 would
        // otherwise equal a criterion left at 0.
        return !(high && highWert == Data()->HighDimValue() && low && lowWert == Data()->LowDimValue());
    }
};

class TK40ReduzierungByLowHighDurchmSearcher
    : public Tk40BauteilSearcher<TBauReduzierung, TK40ReduzierungByLowHighDurchmSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // Durchm2 is held against the low and Durchm against the high diameter, each with its own
    // tolerance. With low 60.3 and tolerance 0.05, a small end of 60.33 fits and one of 60.4 does
    // not.
    bool Reject(TBauReduzierung* AItem) override
    {
        const TK40ReduzierungByLowHighDurchmSearchData& d = *Data();
        return !(nlib::IsEqual(AItem->Durchm2(), d.LowDurchm(), d.ToleranzLowDurchm())
                 && nlib::IsEqual(AItem->Durchm(), d.HighDurchm(), d.ToleranzHighDurchm()));
    }
};

class TK40ReduzierungByDurchmSearcher
    : public Tk40BauteilSearcher<TBauReduzierung, TK40ReduzierungByDurchmSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // Clears the small end remembered from the previous search, which would otherwise decide ties
    // in the next one.
    void Reset() override
    {
        Tk40BauteilSearcher::Reset();
        FMaxDurchm2 = 0;
    }
    // Ranks by two keys, so it handles FMin itself instead of calling IsBetterScore. For Durchm1
    // 100, take a reducer 100.3/50 as the best so far, with FMin 0.3. A reducer 99.8/60 misses by
    // 0.2, which counts as equal, and wins by its larger small end.
    bool IsBetter(TBauReduzierung* AItem) override
    {
        const double d = std::fabs(AItem->Durchm() - Data()->Durchm1());
        const double d2 = AItem->Durchm2();
        bool better;
        if (nlib::IsEqual(d, FMin, 0.5)) {
            // FMin stays as it is on a tie, so a chain of near ties cannot shift the reference
            // distance step by step.
            better = nlib::IsGreater(d2, FMaxDurchm2, 0.5);
        } else {
            better = d < FMin;
            if (better)
                FMin = d;
        }
        // Must follow every win, by distance or by tie, so that the next tie is measured against
        // the current best reducer.
        if (better)
            FMaxDurchm2 = d2;
        return better;
    }

private:
    double FMaxDurchm2 = 0;
};

class TK40BogenByDimSearcher : public Tk40BauteilSearcher<TBauBogen, Tk40BogenByDimSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauBogen* AItem) override
    {
        TRohrDimension* dim = AItem->DimLink()->TypedObject();
        // A bend whose link leads to no dimension is rejected before its value is read.
        return !dim || dim->Wert() != Data()->DimValue();
    }
};

// Sets no limit on the distance, so the nearest bend may still be far from the wanted connection
// diameter.
class TK40BogenByDurchmSearcher : public Tk40BauteilSearcher<TBauBogen, Tk40BogenByDurchmSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool IsBetter(TBauBogen* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->Durchm() - Data()->AnschlussDurchm()));
    }
};

TK40ReduzierungByDimFinder::TK40ReduzierungByDimFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FReduzierungSearcher(new TK40ReduzierungByDimSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40ReduzierungByDimFinder::~TK40ReduzierungByDimFinder() { delete FReduzierungSearcher; }

TBauReduzierung* TK40ReduzierungByDimFinder::FindBauteil()
{
    // The form is fixed to concentric, as these criteria carry no ReduzierungMode.
    FReduzierungSearcher->SetRoot(ReduzierungList(Data()->BauteilGrp(), Data()->WerkstoffTyp(), true));
    return FReduzierungSearcher->Search();
}

TK40ReduzierungByLowHighDurchmFinder::TK40ReduzierungByLowHighDurchmFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FReduzierungSearcher(new TK40ReduzierungByLowHighDurchmSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40ReduzierungByLowHighDurchmFinder::~TK40ReduzierungByLowHighDurchmFinder() { delete FReduzierungSearcher; }

TBauReduzierung* TK40ReduzierungByLowHighDurchmFinder::FindBauteil()
{
    // Any mode other than Konzentrisch leads to the eccentric list.
    FReduzierungSearcher->SetRoot(ReduzierungList(Data()->BauteilGrp(), Data()->WerkstoffTyp(),
                                                  Data()->ReduzierungMode() == Tk40ReduzierungMode::Konzentrisch));
    return FReduzierungSearcher->Search();
}

// The searcher must run in nearest mode, since its whole choice lies in IsBetter.
TK40ReduzierungByDurchmFinder::TK40ReduzierungByDurchmFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FReduzierungSearcher(new TK40ReduzierungByDurchmSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40ReduzierungByDurchmFinder::~TK40ReduzierungByDurchmFinder() { delete FReduzierungSearcher; }

TBauReduzierung* TK40ReduzierungByDurchmFinder::FindBauteil()
{
    FReduzierungSearcher->SetRoot(ReduzierungList(Data()->BauteilGrp(), Data()->WerkstoffTyp(),
                                                  Data()->ReduzierungMode() == Tk40ReduzierungMode::Konzentrisch));
    return FReduzierungSearcher->Search();
}

TK40BogenByDimFinder::TK40BogenByDimFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FBogenSearcher(new TK40BogenByDimSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40BogenByDimFinder::~TK40BogenByDimFinder() { delete FBogenSearcher; }

TBauBogen* TK40BogenByDimFinder::FindBauteil()
{
    // The list is fetched anew on each call, so changed material or radius type takes effect
    // without a new finder.
    FBogenSearcher->SetRoot(BogenList(Data()->BauteilGrp(), Data()->WerkstoffTyp(), Data()->BogenRadiusTyp()));
    return FBogenSearcher->Search();
}

TK40BogenByDurchmFinder::TK40BogenByDurchmFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FBogenSearcher(new TK40BogenByDurchmSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40BogenByDurchmFinder::~TK40BogenByDurchmFinder() { delete FBogenSearcher; }

TBauBogen* TK40BogenByDurchmFinder::FindBauteil()
{
    // Only bends of the requested radius type compete; a closer diameter in another radius list is
    // not considered.
    FBogenSearcher->SetRoot(BogenList(Data()->BauteilGrp(), Data()->WerkstoffTyp(), Data()->BogenRadiusTyp()));
    return FBogenSearcher->Search();
}

} // namespace tdb40
