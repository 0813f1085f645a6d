/*
 * Finds nozzle parts by the link ID of their dimension, with length deciding between several
 * fitting sockets or oval flanges. A caller fills the finder's Data() and calls FindBauteil, which
 * picks the part list for the material, sets it as the searcher's root and runs Search. The
 * searcher reads the same criteria through its own Data(): Reject drops unfitting entries and
 * IsBetter ranks the rest.
 */
#include "tdb40/finder/TK40MuffeFinder.h"

#include "tdb40/bauteil/TDB40BauteilStutzenEntleerrohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"

#include <cmath>

namespace tdb40 {

class TK40MuffeSearcher : public Tk40BauteilSearcher<TBauMuffe, TK40MuffeSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // Compares link IDs, so the dimension object itself is not needed here.
    bool Reject(TBauMuffe* AItem) override { return AItem->DimLink()->ID() != Data()->DimensionID(); }
    bool IsBetter(TBauMuffe* AItem) override { return IsBetterScore(std::fabs(AItem->Laenge() - Data()->Laenge())); }
};

class TK40StandardMuffeSearcher : public Tk40BauteilSearcher<TBauMuffe, TK40StandardMuffeSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    // The DIN flag is tested first, so a non-DIN socket is dropped whatever its dimension.
    bool Reject(TBauMuffe* AItem) override { return !AItem->DIN() || AItem->DimLink()->ID() != Data()->DimensionID(); }
};

class TK40OvalflanschSearcher : public Tk40BauteilSearcher<TBauOvalFlansch, TK40OvalflanschSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauOvalFlansch* AItem) override { return AItem->DimLink()->ID() != Data()->DimensionID(); }
    bool IsBetter(TBauOvalFlansch* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->Laenge() - Data()->Laenge()));
    }
};

// The base is constructed before the member, so Data() can be handed to the searcher here.
TK40MuffeFinder::TK40MuffeFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FMuffeSearcher(new TK40MuffeSearcher(Data(), TNLSearchMode::smNearest))
{
}

// The searcher class is complete only in this source file, so the delete has to stay here and not
// in the header.
TK40MuffeFinder::~TK40MuffeFinder() { delete FMuffeSearcher; }

TBauMuffe* TK40MuffeFinder::FindBauteil()
{
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    const TWerkstoffTyp ws = Data()->WerkstoffTyp();
    // The generic lambda is needed because the material groups are of different types; a group
    // without nozzles yields no list.
    nlib::TNLCustomNode* muffen = WerkstoffList(bg, ws, [](auto* wsGrp) -> nlib::TNLCustomNode* {
        return wsGrp->StutzenGrp() ? wsGrp->StutzenGrp()->MuffeList() : nullptr;
    });
    nlib::TNLCustomNode* entleer = WerkstoffList(bg, ws, [](auto* wsGrp) -> nlib::TNLCustomNode* {
        return wsGrp->StutzenGrp() ? wsGrp->StutzenGrp()->EntleerrohrList() : nullptr;
    });
    FMuffeSearcher->SetRoot(muffen);
    // The result is kept before the root changes, since one searcher serves both lists.
    TBauMuffe* s = FMuffeSearcher->Search();
    FMuffeSearcher->SetRoot(entleer);
    TBauMuffe* d = FMuffeSearcher->Search();
    if (s && d) {
        const double l = Data()->Laenge();
        // The strict comparison gives ties to the drain tube: for a wanted length of 50, a socket
        // of 40 and a drain tube of 60 both miss by 10, so d is returned; a socket of 45 would
        // win.
        return std::fabs(s->Laenge() - l) < std::fabs(d->Laenge() - l) ? s : d;
    }
    return s ? s : d;
}

TK40StandardMuffeFinder::TK40StandardMuffeFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FMuffeSearcher(new TK40StandardMuffeSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40StandardMuffeFinder::~TK40StandardMuffeFinder() { delete FMuffeSearcher; }

TBauMuffe* TK40StandardMuffeFinder::FindBauteil()
{
    FMuffeSearcher->SetRoot(WerkstoffList(Data()->BauteilGrp(), Data()->WerkstoffTyp(), [](auto* wsGrp) -> nlib::TNLCustomNode* {
        return wsGrp->StutzenGrp() ? wsGrp->StutzenGrp()->MuffeList() : nullptr;
    }));
    return FMuffeSearcher->Search();
}

TK40OvalflanschFinder::TK40OvalflanschFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp), FOvalflanschSearcher(new TK40OvalflanschSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40OvalflanschFinder::~TK40OvalflanschFinder() { delete FOvalflanschSearcher; }

TBauOvalFlansch* TK40OvalflanschFinder::FindBauteil()
{
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    // The null tests must precede the StutzenGrp call below, which goes through both pointers.
    if (Data()->WerkstoffTyp() != TWerkstoffTyp::wsStahl || !bg || !bg->StahlBauteilGrp())
        return nullptr;
    TBauStahlStutzenGrp* grp = bg->StahlBauteilGrp()->StutzenGrp();
    // Setting a null root also replaces the list of an earlier call, so old entries are not
    // searched again.
    FOvalflanschSearcher->SetRoot(grp ? grp->OvalFlanschList() : nullptr);
    return FOvalflanschSearcher->Search();
}

} // namespace tdb40
