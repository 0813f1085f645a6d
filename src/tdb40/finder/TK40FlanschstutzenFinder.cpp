/*
 * Finds a flanged nozzle by dimension, pressure and length, trying several pressure lists in turn.
 * FindBauteil gets the material's nozzle group from FlanschStutzenGrpOf and runs the same searcher
 * over each list whose pressure shares the requested flange alias. Within a list the nearest
 * length wins, and the first list with a hit ends the search.
 */
#include "tdb40/finder/TK40FlanschstutzenFinder.h"

#include "nlib/math/NLib5Math.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <cmath>

namespace tdb40 {

class TK40FlanschstutzenSearcher : public Tk40BauteilSearcher<TBauFlanschStutzen, TK40FlanschstutzenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauFlanschStutzen* AItem) override
    {
        const TK40FlanschstutzenSearchData& d = *Data();
        if (AItem->DimensionID() != d.Dimension()->LinkID())
            return true;
        // With a target of 100 and a tolerance of 1, a length of 100.5 stays and 102 is dropped.
        if (!nlib::IsEqual(AItem->Laenge(), d.SollLaenge(), d.LaengeToleranz()))
            return true;
        return !d.InclusivKonus() && AItem->IsKonus();
    }
    bool IsBetter(TBauFlanschStutzen* AItem) override
    {
        return IsBetterScore(std::fabs(AItem->Laenge() - Data()->SollLaenge()));
    }
};

TFlanschStutzenGrp* FlanschStutzenGrpOf(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp)
{
    // The downcast is valid because the lambda returns only a flanged-nozzle group or null, and
    // null stays null.
    return static_cast<TFlanschStutzenGrp*>(
        WerkstoffList(ABauteilGrp, AWerkstoffTyp, [](auto* wsGrp) -> nlib::TNLCustomNode* {
            TBauStutzenGrp* stutzen = wsGrp->StutzenGrp();
            return stutzen ? stutzen->FlanschStutzenGrp() : nullptr;
        }));
}

TK40FlanschstutzenFinder::TK40FlanschstutzenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FFlanschstutzenSearcher(new TK40FlanschstutzenSearcher(Data(), TNLSearchMode::smNearest))
{
}

TK40FlanschstutzenFinder::~TK40FlanschstutzenFinder() { delete FFlanschstutzenSearcher; }

TBauFlanschStutzen* TK40FlanschstutzenFinder::FindBauteil()
{
    TRohrDimension* dim = Data()->Dimension();
    TFlanschStutzenGrp* grp = dim ? FlanschStutzenGrpOf(Data()->BauteilGrp(), Data()->WerkstoffTyp()) : nullptr;
    if (!grp)
        return nullptr;
    const TNenndruckTyp alias = dim->GetFlanschNenndruckAlias(Data()->NenndruckTyp());
    // Relies on the enum values rising with the pressure up to pn40; a request above that skips
    // the loop and gives null. The requested pressure is tried first, as it trivially shares its
    // own alias. A hit there wins over a closer length in a later list: with a target of 100 and a
    // tolerance of 2, 101.5 in the first list is returned even if the next one holds exactly 100.
    for (int p = int(Data()->NenndruckTyp()); p <= int(TNenndruckTyp::pn40); ++p) {
        if (dim->GetFlanschNenndruckAlias(TNenndruckTyp(p)) != alias)
            continue;
        FFlanschstutzenSearcher->SetRoot(grp->GetPNList(TNenndruckTyp(p)));
        if (TBauFlanschStutzen* r = FFlanschstutzenSearcher->Search())
            return r;
    }
    return nullptr;
}

} // namespace tdb40
