/*
 * Looks up three kinds of accessory in the part catalogue. Each FindBauteil resolves its list,
 * hands it to its searcher and returns the hit. Air pots are ranked by distance, while reducers
 * and caps have only an exact ID test and search with smFirst. Air pots and reducers share the
 * helper that leads to the steel accessories.
 */
#include "tdb40/finder/TK40LufttopfFinder.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"

#include <cstdlib>

namespace tdb40 {

// Sets no limit on the distance: with 20 wanted and parts of 15 and 50, the scores are 5 and 30,
// so 15 wins although it lies below the wanted value.
class TK40LufttopfSearcher : public Tk40BauteilSearcher<TBauLufttopf, TK40LufttopfSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool IsBetter(TBauLufttopf* AItem) override
    {
        // Widened to 64 bits before subtracting, since a difference of 32-bit values can overflow:
        // 2147483647 - (-1) does not fit in 32 bits.
        return IsBetterScore(std::abs(int64_t(Data()->Anschlusswert()) - int64_t(AItem->AnschlussWert())));
    }
};

class TK40FERNORedStueckSearcher : public Tk40BauteilSearcher<TBauFERNORedStueck, TK40FERNORedStueckSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauFERNORedStueck* AItem) override
    {
        // The two IDs have fixed roles: a piece with the wanted dimensions the other way round is
        // dropped.
        return AItem->Dim2Link()->ID() != Data()->AnschlussDimID() || AItem->DimLink()->ID() != Data()->DimensionID();
    }
};

class TK40SchutzkappeSearcher : public Tk40BauteilSearcher<TBauSchutzkappe, TK40SchutzkappeSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauSchutzkappe* AItem) override { return AItem->DimensionLink()->ID() != Data()->DimensionID(); }
};

namespace {

// Any material but steel gives null, as does a missing group, so the callers need only one test.
TBauStahlZubehoerGrp* LufttopfZubehoerGrp(const Tk40BauteilSearchData& AData)
{
    TTDBBauteilGrp* bg = AData.BauteilGrp();
    if (AData.WerkstoffTyp() != TWerkstoffTyp::wsStahl || !bg || !bg->StahlBauteilGrp())
        return nullptr;
    return bg->StahlBauteilGrp()->ZubehoerGrp();
}

} // namespace

TK40LufttopfFinder::TK40LufttopfFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FLufttopfSearcher(new TK40LufttopfSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40LufttopfFinder::~TK40LufttopfFinder() { delete FLufttopfSearcher; }

TBauLufttopf* TK40LufttopfFinder::FindBauteil()
{
    TBauStahlZubehoerGrp* grp = LufttopfZubehoerGrp(*Data());
    // Set even when null, so that the list of an earlier call is not searched again.
    FLufttopfSearcher->SetRoot(grp ? grp->LufttopfList() : nullptr);
    return FLufttopfSearcher->Search();
}

TK40FERNORedStueckFinder::TK40FERNORedStueckFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FFERNORedStueckSearcher(new TK40FERNORedStueckSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40FERNORedStueckFinder::~TK40FERNORedStueckFinder() { delete FFERNORedStueckSearcher; }

TBauFERNORedStueck* TK40FERNORedStueckFinder::FindBauteil()
{
    TBauStahlZubehoerGrp* grp = LufttopfZubehoerGrp(*Data());
    FFERNORedStueckSearcher->SetRoot(grp ? grp->FERNORedStueckList() : nullptr);
    return FFERNORedStueckSearcher->Search();
}

TK40SchutzkappeFinder::TK40SchutzkappeFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FSchutzkappeSearcher(new TK40SchutzkappeSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40SchutzkappeFinder::~TK40SchutzkappeFinder() { delete FSchutzkappeSearcher; }

TBauSchutzkappe* TK40SchutzkappeFinder::FindBauteil()
{
    // Each level is tested before the next is asked for, so a gap anywhere in the chain ends as a
    // null root.
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    TSonstBauteilGrp* sonst = bg ? bg->SonstBauteilGrp() : nullptr;
    TBauWSNoneDiversGrp* divers = sonst ? sonst->DiversGrp() : nullptr;
    FSchutzkappeSearcher->SetRoot(divers ? divers->SchutzkappeList() : nullptr);
    return FSchutzkappeSearcher->Search();
}

} // namespace tdb40
