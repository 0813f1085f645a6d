/*
 * Chooses an intermediate tube for a nozzle, either a ready piece of fixed length or a tube to cut
 * one from. Both finders first resolve the material to a set of lists, then search these one after
 * another, and the first list with a hit ends the lookup, even if a later list holds a closer fit.
 * Reject drops what lies outside the limits, and IsBetter ranks the rest by fit or length. The
 * searchers read their keys from the data object of their finder, so the reduced variant can
 * change the keys between two searches.
 */
#include "tdb40/finder/TK40ZwischenrohrFinder.h"

#include "nlib/math/NLib5Math.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/param/TDB40ParamValues.h"

#include <cmath>
#include <limits>

namespace tdb40 {

namespace {

/// The diameter a piece offers the nozzle: its bore plus the optimal share of its wall.
double ZwischenrohrFit(const TBauCustomRohr& AItem, const TTDB40StutzenParamGrp& AParam)
{
    // With a bore of 50, an outside of 60 and an optimal share of 0.5 the fit is 50 + 10 * 0.5 =
    // 55, so a nozzle of 55 would suit this piece best.
    return AItem.InnenDurchm() + (AItem.Durchm() - AItem.InnenDurchm()) * AParam.ZwRohZugabeOptimal();
}

/// Bore plus the least allowance not above the nozzle, outside plus the largest not below it.
bool ZwischenrohrDurchmRejected(const TBauCustomRohr& AItem, const TK40ZwischenrohrSearchData& AData)
{
    // With a bore of 50, an outside of 60, a least allowance of 1 and a largest of 2, nozzles from
    // 51 to 62 pass. The parameter group is dereferenced unchecked, which is why both FindBauteil
    // methods return early without one.
    const TTDB40StutzenParamGrp& p = *AData.StutzenParamGrp();
    return nlib::IsGreater(AItem.InnenDurchm() + p.ZwRohZugabeMin(), AData.AussenDurchm(), 0)
        || nlib::IsLess(AItem.Durchm() + p.ZwRohZugabeMax(), AData.AussenDurchm(), 0);
}

bool ZwischenrohrLaengeRejected(const TBauRohrFix& AItem, const TK40ZwischenrohrSearchData& AData)
{
    // Pieces exactly as long as one of the limits still pass.
    return nlib::IsLess(AItem.Laenge(), AData.MinLaenge(), 0) || nlib::IsGreater(AItem.Laenge(), AData.MaxLaenge(), 0);
}

/// Fixed pieces rank on two independent tracks: pieces whose fit misses the nozzle by more
/// than 0.1 by that miss, the others by their distance to the optimal length.
template<class T, class TData>
class ZwischenrohrTwoTrackSearcher : public Tk40BauteilSearcher<T, TData> {
public:
    using Tk40BauteilSearcher<T, TData>::Tk40BauteilSearcher;

    // Both bests must return to the maximum before another list is walked, or scores from the
    // earlier list would shut out its pieces.
    void Reset() override
    {
        Tk40BauteilSearcher<T, TData>::Reset();
        FMinDurchm = std::numeric_limits<double>::max();
        FMinLaenge = std::numeric_limits<double>::max();
    }
    bool IsBetter(T* AItem) override
    {
        const TData& d = *this->Data();
        const double fit = ZwischenrohrFit(*AItem, *d.StutzenParamGrp());
        // For a nozzle of 55, a fit of 55.05 counts as matching and the piece is ranked by length,
        // while a fit of 55.4 is ranked by its miss of 0.4.
        if (!nlib::IsEqual(fit, d.AussenDurchm(), 0.1)) {
            const double score = std::fabs(fit - d.AussenDurchm());
            // The negated comparison lets the earlier piece win a tie and turns away a NaN score.
            if (!(score < FMinDurchm))
                return false;
            FMinDurchm = score;
            return true;
        }
        const double score = std::fabs(AItem->Laenge() - d.OptLaenge());
        if (!(score < FMinLaenge))
            return false;
        FMinLaenge = score;
        return true;
    }

protected:
    double FMinDurchm = std::numeric_limits<double>::max();
    double FMinLaenge = std::numeric_limits<double>::max();
};

/// Tubes to cut a piece from rank by the miss of their fit alone.
template<class TData>
class ZwischenrohrTubeSearcher : public Tk40BauteilSearcher<TBauRohr, TData> {
public:
    using Tk40BauteilSearcher<TBauRohr, TData>::Tk40BauteilSearcher;

    // A tube is cut to size, so its length is neither limited nor ranked. The score goes through
    // the single best value of the base, which the base Reset restores.
    bool IsBetter(TBauRohr* AItem) override
    {
        const TData& d = *this->Data();
        return this->IsBetterScore(std::fabs(ZwischenrohrFit(*AItem, *d.StutzenParamGrp()) - d.AussenDurchm()));
    }
};

/// Steel: the shaped-part group's list of `AList`, else none; the tube group's seamless and
/// special tube lists, or the stainless tube list.
struct ZwischenrohrLists {
    nlib::TNLCustomNode* Fix = nullptr;
    nlib::TNLCustomNode* FixKonisch = nullptr;
    // Searched in index order, so a hit in the first list hides the second. Stainless leaves the
    // second one null.
    nlib::TNLCustomNode* Rohre[2] = {nullptr, nullptr};
    bool Stahl = false;
    // Stays false when the catalogue has no group for the material; the finders then answer null
    // without searching.
    bool Served = false;
};

// A material group that lacks its shaped-part or tube group still counts as served and just leaves
// the lists concerned null.
ZwischenrohrLists ZwischenrohrListsOf(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp)
{
    ZwischenrohrLists l;
    if (!ABauteilGrp)
        return l;
    if (AWerkstoffTyp == TWerkstoffTyp::wsStahl && ABauteilGrp->StahlBauteilGrp()) {
        TStahlBauteilGrp* ws = ABauteilGrp->StahlBauteilGrp();
        l.Served = l.Stahl = true;
        if (TBauStahlRohrformteilGrp* fg = ws->RohrFormteileGrp()) {
            l.Fix = fg->ZwischenrohrList();
            l.FixKonisch = fg->ZwischenrohrKonischList();
        }
        if (TBauStahlRohrGrp* rg = ws->RohrGrp()) {
            l.Rohre[0] = rg->NahtlStahlrohrList();
            l.Rohre[1] = rg->SonderrohrList();
        }
    } else if (AWerkstoffTyp == TWerkstoffTyp::wsEdelstahl && ABauteilGrp->EdelStahlBauteilGrp()) {
        l.Served = true;
        if (TBauEdelstahlRohrGrp* rg = ABauteilGrp->EdelStahlBauteilGrp()->RohrGrp())
            l.Rohre[0] = rg->EdelstahlrohrList();
    }
    return l;
}

// Returns the common base type, so that fixed pieces and tubes can leave FindBauteil through the
// same result.
template<class S> TBauCustomRohr* ZwischenrohrSearchIn(S* ASearcher, nlib::TNLCustomNode* AList)
{
    ASearcher->SetRoot(AList);
    return ASearcher->Search();
}

} // namespace

namespace K40FinderZwischenrohr {

class TK40ZwischenrohrSearcher : public ZwischenrohrTwoTrackSearcher<TBauZwischenrohr, TK40ZwischenrohrSearchData> {
public:
    using ZwischenrohrTwoTrackSearcher::ZwischenrohrTwoTrackSearcher;

    // The override does not call the base, so the preferred material has no influence on the
    // choice.
    bool Reject(TBauZwischenrohr* AItem) override
    {
        return ZwischenrohrDurchmRejected(*AItem, *Data()) || ZwischenrohrLaengeRejected(*AItem, *Data());
    }
};

class TK40RohrSearcher : public ZwischenrohrTubeSearcher<TK40ZwischenrohrSearchData> {
public:
    using ZwischenrohrTubeSearcher::ZwischenrohrTubeSearcher;

    bool Reject(TBauRohr* AItem) override { return ZwischenrohrDurchmRejected(*AItem, *Data()); }
};

} // namespace K40FinderZwischenrohr

namespace K40FinderZwischenrohrReduziert {

class TK40ZwischenrohrKonischSearcher
    : public ZwischenrohrTwoTrackSearcher<TBauZwischenrohrKonisch, TK40ZwischenrohrReduziertSearchData> {
public:
    using ZwischenrohrTwoTrackSearcher::ZwischenrohrTwoTrackSearcher;

    bool Reject(TBauZwischenrohrKonisch* AItem) override
    {
        return ZwischenrohrDurchmRejected(*AItem, *Data()) || ZwischenrohrLaengeRejected(*AItem, *Data());
    }
};

/// Straight pieces must fit inside the reduced bore.
class TK40ZwischenrohrSearcher
    : public ZwischenrohrTwoTrackSearcher<TBauZwischenrohr, TK40ZwischenrohrReduziertSearchData> {
public:
    using ZwischenrohrTwoTrackSearcher::ZwischenrohrTwoTrackSearcher;

    bool Reject(TBauZwischenrohr* AItem) override
    {
        // The keys are already reduced when this runs: with a reduced bore of 38, a piece of 38
        // outside passes and one of 40 does not.
        return nlib::IsGreater(AItem->Durchm(), Data()->InnenDurchm(), 0) || ZwischenrohrLaengeRejected(*AItem, *Data());
    }
};

class TK40RohrSearcher : public ZwischenrohrTubeSearcher<TK40ZwischenrohrReduziertSearchData> {
public:
    using ZwischenrohrTubeSearcher::ZwischenrohrTubeSearcher;

    bool Reject(TBauRohr* AItem) override { return nlib::IsGreater(AItem->Durchm(), Data()->InnenDurchm(), 0); }
};

} // namespace K40FinderZwischenrohrReduziert

// The base is constructed before the members, so Data() is ready when the searchers receive it.
// They are created once and reused for each lookup.
TK40ZwischenrohrFinder::TK40ZwischenrohrFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FZwischenrohrSearcher(new K40FinderZwischenrohr::TK40ZwischenrohrSearcher(Data(), TNLSearchMode::smNearest)),
      FRohrSearcher(new K40FinderZwischenrohr::TK40RohrSearcher(Data(), TNLSearchMode::smNearest))
{
}

// The header only forward-declares the searchers, and delete needs their complete types, so the
// destructor has to be defined here.
TK40ZwischenrohrFinder::~TK40ZwischenrohrFinder()
{
    delete FRohrSearcher;
    delete FZwischenrohrSearcher;
}

TBauCustomRohr* TK40ZwischenrohrFinder::FindBauteil()
{
    if (!Data()->StutzenParamGrp())
        return nullptr;
    const ZwischenrohrLists l = ZwischenrohrListsOf(Data()->BauteilGrp(), Data()->WerkstoffTyp());
    if (!l.Served)
        return nullptr;
    // Fixed pieces are asked before tubes and exist for steel only; stainless goes straight to its
    // tube list.
    if (l.Stahl)
        if (TBauCustomRohr* r = ZwischenrohrSearchIn(FZwischenrohrSearcher, l.Fix))
            return r;
    for (nlib::TNLCustomNode* list : l.Rohre)
        if (TBauCustomRohr* r = ZwischenrohrSearchIn(FRohrSearcher, list))
            return r;
    return nullptr;
}

TK40ZwischenrohrReduziertFinder::TK40ZwischenrohrReduziertFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FZwischenrohrKonischSearcher(
          new K40FinderZwischenrohrReduziert::TK40ZwischenrohrKonischSearcher(Data(), TNLSearchMode::smNearest)),
      FZwischenrohrSearcher(
          new K40FinderZwischenrohrReduziert::TK40ZwischenrohrSearcher(Data(), TNLSearchMode::smNearest)),
      FRohrSearcher(new K40FinderZwischenrohrReduziert::TK40RohrSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40ZwischenrohrReduziertFinder::~TK40ZwischenrohrReduziertFinder()
{
    delete FRohrSearcher;
    delete FZwischenrohrSearcher;
    delete FZwischenrohrKonischSearcher;
}

TBauCustomRohr* TK40ZwischenrohrReduziertFinder::FindBauteil()
{
    // A writable reference, because the diameters are changed further down.
    TK40ZwischenrohrReduziertSearchData& d = *Data();
    if (!d.StutzenParamGrp())
        return nullptr;
    const ZwischenrohrLists l = ZwischenrohrListsOf(d.BauteilGrp(), d.WerkstoffTyp());
    if (!l.Served)
        return nullptr;
    if (l.Stahl) {
        // Conical pieces are measured against the diameters as the caller gave them, so this
        // search has to come before the reduction.
        if (TBauCustomRohr* r = ZwischenrohrSearchIn(FZwischenrohrKonischSearcher, l.FixKonisch))
            return r;
        // The keys are reduced in the data itself, keeping the wall: the caller reads them back.
        const double wand = d.AussenDurchm() - d.InnenDurchm();
        // The difference of the diameters must be taken before either key changes. With 60
        // outside, 50 inside and a factor of 0.8, the difference is 10, the outside becomes 48 and
        // the inside 48 - 10 = 38.
        d.SetAussenDurchm(d.AussenDurchm() * d.StutzenParamGrp()->ZwRohReduzierungsfaktor());
        d.SetInnenDurchm(d.AussenDurchm() - wand);
        if (TBauCustomRohr* r = ZwischenrohrSearchIn(FZwischenrohrSearcher, l.Fix))
            return r;
    }
    // Steel tubes are compared with the reduced diameters, stainless ones with the original
    // diameters, as stainless skips the block above.
    for (nlib::TNLCustomNode* list : l.Rohre)
        if (TBauCustomRohr* r = ZwischenrohrSearchIn(FRohrSearcher, list))
            return r;
    return nullptr;
}

} // namespace tdb40
