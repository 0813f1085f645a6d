/*
 * Finds the part for a sleeve: for steel first a finished sleeve, then a tube; for stainless steel
 * a tube at once. Both searchers read the same data, but only the sleeve search tests the length.
 * As a sleeve is also a TBauCustomRohr, the type of the returned pointer does not tell the caller
 * which of the two was found.
 */
#include "tdb40/finder/TK40HuelseFinder.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/finder/TK40RohrFinder.h"

#include <cmath>

namespace tdb40 {

namespace K40FinderHuelse {

/// Exact comparisons: not thinner outside, not narrower inside than wanted.
class TK40RohrSearcher : public Tk40BauteilSearcher<TBauCustomRohr, TK40HuelseSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauCustomRohr* AItem) override
    {
        return Data()->MinAussenDurchm() > AItem->Durchm() || Data()->SollInnenDurchm() > AItem->InnenDurchm();
    }
    bool IsBetter(TBauCustomRohr* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->InnenDurchm() - Data()->SollInnenDurchm()));
    }
};

class TK40HuelseSearcher : public Tk40BauteilSearcher<TBauHuelse, TK40HuelseSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauHuelse* AItem) override
    {
        const TK40HuelseSearchData& d = *Data();
        // The length bounds are inclusive: with 100 wanted and a tolerance of 5, 95 and 105 pass
        // and 106 is dropped.
        return d.MinAussenDurchm() > AItem->Durchm() || d.SollInnenDurchm() > AItem->InnenDurchm()
            || d.SollLaenge() - d.LaengeToleranz() > AItem->Laenge() || AItem->Laenge() > d.SollLaenge() + d.LaengeToleranz();
    }
    bool IsBetter(TBauHuelse* AItem) override
    {
        // Reject lets no narrower bore through, so the nearest bore is the smallest sufficient
        // one: for 60 wanted, 61 scores 1 and beats 65 with 5.
        return IsBetterScore(std::fabs(AItem->InnenDurchm() - Data()->SollInnenDurchm()));
    }
};

} // namespace K40FinderHuelse

TK40HuelseFinder::TK40HuelseFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FHuelseSearcher(new K40FinderHuelse::TK40HuelseSearcher(Data(), TNLSearchMode::smNearest)),
      FRohrSearcher(new K40FinderHuelse::TK40RohrSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40HuelseFinder::~TK40HuelseFinder()
{
    delete FRohrSearcher;
    delete FHuelseSearcher;
}

TBauCustomRohr* TK40HuelseFinder::FindBauteil()
{
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    if (!bg)
        return nullptr;
    if (Data()->WerkstoffTyp() == TWerkstoffTyp::wsStahl && bg->StahlBauteilGrp()) {
        TStahlBauteilGrp* ws = bg->StahlBauteilGrp();
        FHuelseSearcher->SetRoot(ws->RohrFormteileGrp() ? ws->RohrFormteileGrp()->HuelseList() : nullptr);
        if (TBauHuelse* h = FHuelseSearcher->Search())
            return h;
        // The order of the lists outranks the bore: the first list with a hit ends the search,
        // even if a later one holds a nearer bore.
        for (nlib::TNLCustomNode* list : RohrListen(ws->RohrGrp(), Data()->RohrTyp())) {
            FRohrSearcher->SetRoot(list);
            if (TBauCustomRohr* r = FRohrSearcher->Search())
                return r;
        }
        return nullptr;
    }
    // RohrTyp plays no part for stainless steel, which has just one tube list here.
    if (Data()->WerkstoffTyp() == TWerkstoffTyp::wsEdelstahl && bg->EdelStahlBauteilGrp()
        && bg->EdelStahlBauteilGrp()->RohrGrp()) {
        FRohrSearcher->SetRoot(bg->EdelStahlBauteilGrp()->RohrGrp()->EdelstahlrohrList());
        return FRohrSearcher->Search();
    }
    return nullptr;
}

} // namespace tdb40
