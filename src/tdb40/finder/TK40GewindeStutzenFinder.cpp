/*
 * Picks one threaded nozzle from the part catalogue. A finder owns its searchers and shares its
 * search data with them: Reject drops parts that miss the criteria, and IsBetter ranks the rest by
 * a score. The criteria must be set before FindBauteil, which gives the searcher the list for the
 * current part group and material. The LUNOX finder runs up to two searches and reads a different
 * list for steel than for stainless steel.
 */
#include "tdb40/finder/TK40GewindeStutzenFinder.h"

#include "nlib/math/NLib5Math.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"

#include <cmath>

namespace tdb40 {

namespace {

// The generic lambda lets WerkstoffList hand in material groups of different types; it relies only
// on each having StutzenGrp(). A group without nozzles yields null, which the finders pass on to
// SetRoot as it is.
nlib::TNLCustomNode* GewindeStutzenList(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp)
{
    return WerkstoffList(ABauteilGrp, AWerkstoffTyp, [](auto* wsGrp) -> nlib::TNLCustomNode* {
        return wsGrp->StutzenGrp() ? wsGrp->StutzenGrp()->GewindeStutzenList() : nullptr;
    });
}

} // namespace

// Keeps nozzles of the wanted dimension whose length matches within the tolerance, then ranks them
// by distance. With 100 wanted and a tolerance of 1, lengths 99.4 and 100.2 both pass and score
// 0.6 and 0.2, so the second wins.
class TK40EqualGewindeStutzenSearcher
    : public Tk40BauteilSearcher<TBauGewindeStutzen, TK40EqualGewindeStutzenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauGewindeStutzen* AItem) override
    {
        return AItem->DimLink()->ID() != Data()->DimensionID()
            || !nlib::IsEqual(AItem->Laenge(), Data()->SollLaenge(), Data()->LaengeToleranz());
    }
    bool IsBetter(TBauGewindeStutzen* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->Laenge() - Data()->SollLaenge()));
    }
};

class TK40GreaterGewindeStutzenSearcher
    : public Tk40BauteilSearcher<TBauGewindeStutzen, TK40GreaterGewindeStutzenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauGewindeStutzen* AItem) override
    {
        // There is no upper limit on the length: with 100 wanted, 120 and 150 both pass and score
        // 20 and 50, so the smaller excess wins.
        return AItem->DimLink()->ID() != Data()->DimensionID()
            || !nlib::IsGreaterOrEqual(AItem->Laenge(), Data()->SollLaenge(), Data()->LaengeToleranz());
    }
    bool IsBetter(TBauGewindeStutzen* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->Laenge() - Data()->SollLaenge()));
    }
};

class TK40LowestGewindeStutzenSearcher
    : public Tk40BauteilSearcher<TBauGewindeStutzen, TK40LowestGewindeStutzenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // Length plays no part in the rejection; it is itself the score, so the shortest nozzle of the
    // dimension wins.
    bool Reject(TBauGewindeStutzen* AItem) override { return AItem->DimLink()->ID() != Data()->DimensionID(); }
    bool IsBetter(TBauGewindeStutzen* AItem) override { return IsBetterScore(AItem->Laenge()); }
};

// Holds the dimension and length tests for both LUNOX searchers, which add only a test of the
// connection diameter. Ranking looks at length alone, so among parts that pass, a closer diameter
// gains nothing.
class TK40CustomLUNOXGewindeStutzenSearcher
    : public Tk40BauteilSearcher<TBauGewindeStutzen, TK40LUNOXGewindeStutzenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauGewindeStutzen* AItem) override
    {
        return AItem->DimLink()->ID() != Data()->DimensionID()
            || nlib::IsLess(AItem->Laenge(), Data()->SollLaenge(), Data()->LaengeToleranz());
    }
    bool IsBetter(TBauGewindeStutzen* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->Laenge() - Data()->SollLaenge()));
    }
};

class TK40EqualLUNOXGewindeStutzenSearcher : public TK40CustomLUNOXGewindeStutzenSearcher {
public:
    using TK40CustomLUNOXGewindeStutzenSearcher::TK40CustomLUNOXGewindeStutzenSearcher;

    bool Reject(TBauGewindeStutzen* AItem) override
    {
        return TK40CustomLUNOXGewindeStutzenSearcher::Reject(AItem)
            || !nlib::IsEqual(AItem->AnschlussDurchm(), Data()->AnschlussDurchm(), Data()->DurchmToleranz());
    }
};

// Takes over where the equal test ends: the diameter must exceed the wanted one by more than the
// tolerance. For 60 wanted with a tolerance of 1, 60.5 belongs to the equal searcher and 63 to
// this one.
class TK40GreaterLUNOXGewindeStutzenSearcher : public TK40CustomLUNOXGewindeStutzenSearcher {
public:
    using TK40CustomLUNOXGewindeStutzenSearcher::TK40CustomLUNOXGewindeStutzenSearcher;

    bool Reject(TBauGewindeStutzen* AItem) override
    {
        return TK40CustomLUNOXGewindeStutzenSearcher::Reject(AItem)
            || !nlib::IsGreater(AItem->AnschlussDurchm(), Data()->AnschlussDurchm(), Data()->DurchmToleranz());
    }
};

// The base class is constructed before the member, so Data() can already be handed to the searcher
// here.
TK40EqualGewindeStutzenFinder::TK40EqualGewindeStutzenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FGewindeStutzenSearcher(new TK40EqualGewindeStutzenSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40EqualGewindeStutzenFinder::~TK40EqualGewindeStutzenFinder() { delete FGewindeStutzenSearcher; }

TBauGewindeStutzen* TK40EqualGewindeStutzenFinder::FindBauteil()
{
    // Set anew on each call, since the group or material in the data may have changed.
    FGewindeStutzenSearcher->SetRoot(GewindeStutzenList(Data()->BauteilGrp(), Data()->WerkstoffTyp()));
    return FGewindeStutzenSearcher->Search();
}

TK40GreaterGewindeStutzenFinder::TK40GreaterGewindeStutzenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FGewindeStutzenSearcher(new TK40GreaterGewindeStutzenSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40GreaterGewindeStutzenFinder::~TK40GreaterGewindeStutzenFinder() { delete FGewindeStutzenSearcher; }

TBauGewindeStutzen* TK40GreaterGewindeStutzenFinder::FindBauteil()
{
    FGewindeStutzenSearcher->SetRoot(GewindeStutzenList(Data()->BauteilGrp(), Data()->WerkstoffTyp()));
    return FGewindeStutzenSearcher->Search();
}

TK40LowestGewindeStutzenFinder::TK40LowestGewindeStutzenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FGewindeStutzenSearcher(new TK40LowestGewindeStutzenSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40LowestGewindeStutzenFinder::~TK40LowestGewindeStutzenFinder() { delete FGewindeStutzenSearcher; }

TBauGewindeStutzen* TK40LowestGewindeStutzenFinder::FindBauteil()
{
    FGewindeStutzenSearcher->SetRoot(GewindeStutzenList(Data()->BauteilGrp(), Data()->WerkstoffTyp()));
    return FGewindeStutzenSearcher->Search();
}

TK40LUNOXGewindeStutzenFinder::TK40LUNOXGewindeStutzenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FEqualGewindeStutzenSearcher(new TK40EqualLUNOXGewindeStutzenSearcher(Data(), TNLSearchMode::smNearest)),
      FGreaterGewindeStutzenSearcher(new TK40GreaterLUNOXGewindeStutzenSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40LUNOXGewindeStutzenFinder::~TK40LUNOXGewindeStutzenFinder()
{
    delete FGreaterGewindeStutzenSearcher;
    delete FEqualGewindeStutzenSearcher;
}

TBauGewindeStutzen* TK40LUNOXGewindeStutzenFinder::FindBauteil()
{
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    if (!bg)
        return nullptr;
    if (Data()->WerkstoffTyp() == TWerkstoffTyp::wsStahl && bg->StahlBauteilGrp()) {
        TBauStahlStutzenGrp* grp = bg->StahlBauteilGrp()->StutzenGrp();
        nlib::TNLCustomNode* list = grp ? grp->GewindeStutzenKonischList() : nullptr;
        // Two passes over the same conical list are needed because the score ignores the diameter:
        // a single search could prefer a larger diameter with a nearer length over a matching one.
        FEqualGewindeStutzenSearcher->SetRoot(list);
        if (TBauGewindeStutzen* r = FEqualGewindeStutzenSearcher->Search())
            return r;
        FGreaterGewindeStutzenSearcher->SetRoot(list);
        return FGreaterGewindeStutzenSearcher->Search();
    }
    // No second pass for a larger diameter here: without a match within DurchmToleranz the result
    // is null.
    if (Data()->WerkstoffTyp() == TWerkstoffTyp::wsEdelstahl) {
        FEqualGewindeStutzenSearcher->SetRoot(GewindeStutzenList(bg, TWerkstoffTyp::wsEdelstahl));
        return FEqualGewindeStutzenSearcher->Search();
    }
    return nullptr;
}

} // namespace tdb40
