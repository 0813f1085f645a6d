/*
 * Finds a FERNO flanged nozzle among the steel accessories. FindBauteil goes directly through the
 * steel group instead of choosing by material, takes the list of the requested nominal pressure
 * and returns the first nozzle that agrees in all four keys.
 */
#include "tdb40/finder/TK40FernoFlanschStutzenFinder.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"

namespace tdb40 {

class TK40FernoFlanschStutzenSearcher
    : public Tk40BauteilSearcher<TBauFernoFlanschStutzen, TK40FernoFlanschStutzenSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    bool Reject(TBauFernoFlanschStutzen* AItem) override
    {
        // The comparisons are exact, without tolerance or ranking, so one differing key is enough
        // to drop a nozzle.
        const TK40FernoFlanschStutzenSearchData& d = *Data();
        return AItem->AnschlussDimID() != d.AnschlussDimID() || AItem->DimensionID() != d.DimensionID()
            || AItem->NenndruckTyp() != d.NenndruckTyp() || AItem->FlanschArmaturReihe() != d.FlanschArmaturReihe();
    }
};

TK40FernoFlanschStutzenFinder::TK40FernoFlanschStutzenFinder(TTDBBauteilGrp* ABauteilGrp)
    : Tk40BauteilFinder(ABauteilGrp),
      FFernoFlanschStutzenSearcher(new TK40FernoFlanschStutzenSearcher(Data(), TNLSearchMode::smFirst))
{
}

TK40FernoFlanschStutzenFinder::~TK40FernoFlanschStutzenFinder() { delete FFernoFlanschStutzenSearcher; }

TBauFernoFlanschStutzen* TK40FernoFlanschStutzenFinder::FindBauteil()
{
    TTDBBauteilGrp* bg = Data()->BauteilGrp();
    // The order of the tests matters: bg must be known to be non-null before its steel group is
    // asked for.
    if (Data()->WerkstoffTyp() != TWerkstoffTyp::wsStahl || !bg || !bg->StahlBauteilGrp())
        return nullptr;
    TBauStahlZubehoerGrp* zubehoer = bg->StahlBauteilGrp()->ZubehoerGrp();
    TFernoFlanschStutzenGrp* grp = zubehoer ? zubehoer->FernoFlanschStutzenGrp() : nullptr;
    // The requested pressure is used directly, with no flange alias, so lists of other pressures
    // are not tried.
    FFernoFlanschStutzenSearcher->SetRoot(grp ? grp->GetPNList(Data()->NenndruckTyp()) : nullptr);
    return FFernoFlanschStutzenSearcher->Search();
}

} // namespace tdb40
