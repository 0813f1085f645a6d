/*
 * Answers part queries against the catalogue through one object that owns a finder for each kind
 * of lookup. A query clears the data of its finder, writes the keys and calls Find, which returns
 * a part or null; the nameplate query alone reads its list directly. Clear has to come first,
 * because the finders are reused and would otherwise keep keys of the previous query. For the same
 * reason two threads must not run queries on the same finder at once. The constructor also enters
 * the object in a process-wide slot, from which TDBQuery hands it out, and a separate process-wide
 * counter records the lookups.
 */
#include "tdb40/finder/Tk40TDBQuery.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/finder/TK40BlechzuschnittFinder.h"
#include "tdb40/finder/Tk40BauteilFinder.h"
#include "tdb40/finder/TK40BlindFlanschFinder.h"
#include "tdb40/finder/TK40FernoFlanschStutzenFinder.h"
#include "tdb40/finder/TK40FlanschstutzenFinder.h"
#include "tdb40/finder/TK40GewindeStutzenFinder.h"
#include "tdb40/finder/TK40HuelseFinder.h"
#include "tdb40/finder/TK40KloepperbodenFinder.h"
#include "tdb40/finder/TK40LUNOXFlanschstutzenFinder.h"
#include "tdb40/finder/TK40LufttopfFinder.h"
#include "tdb40/finder/TK40MuffeFinder.h"
#include "tdb40/finder/TK40ReduzierungFinder.h"
#include "tdb40/finder/TK40RohrFinder.h"
#include "tdb40/finder/TK40VierkantEndbodenFinder.h"
#include "tdb40/finder/TK40VorschweissflanschFinder.h"
#include "tdb40/finder/TK40ZwischenrohrFinder.h"

#include <atomic>

namespace tdb40 {

namespace {
// A function-local static is initialised on first use, so counting works whichever source file
// calls first during start-up.
std::atomic<int64_t>& BauteilLookups()
{
    static std::atomic<int64_t> count{0};
    return count;
}
} // namespace

// Relaxed order is enough for a mere measure: the value is read whole, but says nothing about
// other data written by the counting thread.
int64_t BauteilLookupCount() { return BauteilLookups().load(std::memory_order_relaxed); }

// Called once at the start of Find, so a second pass without the preferred material does not count
// again. The atomic add loses no count when several threads look up parts.
void CountBauteilLookup() { BauteilLookups().fetch_add(1, std::memory_order_relaxed); }

// Handing out a reference makes the constructor, the destructor and TDBQuery work on the same
// slot.
nlib::ProcessSlot<Tk40TDBQuery*>& TDBQuerySlot()
{
    static nlib::ProcessSlot<Tk40TDBQuery*> slot("query facade");
    return slot;
}

// Gives a plain pointer without ownership; callers must not keep it beyond the life of the query
// object.
Tk40TDBQuery* TDBQuery() { return TDBQuerySlot().Get(); }

// The result of Exchange is dropped, so whatever the slot held before is not put back when this
// object is destroyed.
Tk40TDBQuery::Tk40TDBQuery(TTDBRoot* ATDBRoot)
{
    (void)TDBQuerySlot().Exchange(this);
    // Not owned. The queries for intermediate tubes and for the nameplate read through this
    // pointer later, so the root has to outlive them.
    FTDBRoot = ATDBRoot;
    // The part group is read once and fixed in the finders; if the root got another group later,
    // they would still walk this one. Without a root the finders are created all the same, with a
    // null group.
    TTDBBauteilGrp* grp = ATDBRoot ? ATDBRoot->BauteilGrp() : nullptr;
    // The finders are held by raw pointers, so a new one needs a line here and a matching delete
    // in the destructor.
    FVierkantEndbodenFinder = new TK40VierkantEndbodenFinder(grp);
    FBlechzuschnittFinder = new TK40BlechzuschnittFinder(grp);
    FPrallblechFinder = new TK40PrallblechFinder(grp);
    FKloepperbodenFinder = new TK40KloepperbodenFinder(grp);
    FFlachgewEndbodenFinder = new TK40FlachgewEndbodenFinder(grp);
    FVorschweissflanschFinder = new TK40VorschweissflanschFinder(grp);
    FBlindflanschFinder = new TK40BlindFlanschFinder(grp);
    FRohrFinder = new TK40RohrFinder(grp);
    FGewindeRohrFinder = new TK40GewindeRohrFinder(grp);
    FPressfittingFinder = new TK40PressfittingFinder(grp);
    FZwischenrohrFinder = new TK40ZwischenrohrFinder(grp);
    FZwischenrohrReduziertFinder = new TK40ZwischenrohrReduziertFinder(grp);
    FHuelseFinder = new TK40HuelseFinder(grp);
    FReduzierungByDimFinder = new TK40ReduzierungByDimFinder(grp);
    FReduzierungByLowHighDurchmFinder = new TK40ReduzierungByLowHighDurchmFinder(grp);
    FReduzierungByDurchmFinder = new TK40ReduzierungByDurchmFinder(grp);
    FBogenByDimFinder = new TK40BogenByDimFinder(grp);
    FBogenByDurchmFinder = new TK40BogenByDurchmFinder(grp);
    FMuffeFinder = new TK40MuffeFinder(grp);
    FOvalflanschFinder = new TK40OvalflanschFinder(grp);
    FStandardMuffeFinder = new TK40StandardMuffeFinder(grp);
    FFlanschStutzenFinder = new TK40FlanschstutzenFinder(grp);
    FLUNOXFlanschStutzenFinder = new TK40LUNOXFlanschstutzenFinder(grp);
    FFernoFlanschStutzenFinder = new TK40FernoFlanschStutzenFinder(grp);
    FEqualGewindeStutzenFinder = new TK40EqualGewindeStutzenFinder(grp);
    FGreaterGewindeStutzenFinder = new TK40GreaterGewindeStutzenFinder(grp);
    FLowestGewindeStutzenFinder = new TK40LowestGewindeStutzenFinder(grp);
    FLUNOXGewindeStutzenFinder = new TK40LUNOXGewindeStutzenFinder(grp);
    FLufttopfFinder = new TK40LufttopfFinder(grp);
    FFERNORedStueckFinder = new TK40FERNORedStueckFinder(grp);
    FSchutzkappeFinder = new TK40SchutzkappeFinder(grp);
}

Tk40TDBQuery::~Tk40TDBQuery()
{
    // The slot is cleared before the finders go, so that TDBQuery no longer leads to a
    // half-destroyed object. Passing this leaves the entry of a different query object alone.
    TDBQuerySlot().ClearIf(this);
    // The finders are deleted in the reverse order of their creation.
    delete FSchutzkappeFinder;
    delete FFERNORedStueckFinder;
    delete FLufttopfFinder;
    delete FLUNOXGewindeStutzenFinder;
    delete FLowestGewindeStutzenFinder;
    delete FGreaterGewindeStutzenFinder;
    delete FEqualGewindeStutzenFinder;
    delete FFernoFlanschStutzenFinder;
    delete FLUNOXFlanschStutzenFinder;
    delete FFlanschStutzenFinder;
    delete FStandardMuffeFinder;
    delete FOvalflanschFinder;
    delete FMuffeFinder;
    delete FBogenByDurchmFinder;
    delete FBogenByDimFinder;
    delete FReduzierungByDurchmFinder;
    delete FReduzierungByLowHighDurchmFinder;
    delete FReduzierungByDimFinder;
    delete FHuelseFinder;
    delete FZwischenrohrReduziertFinder;
    delete FZwischenrohrFinder;
    delete FPressfittingFinder;
    delete FGewindeRohrFinder;
    delete FRohrFinder;
    delete FBlindflanschFinder;
    delete FVorschweissflanschFinder;
    delete FFlachgewEndbodenFinder;
    delete FKloepperbodenFinder;
    delete FPrallblechFinder;
    delete FBlechzuschnittFinder;
    delete FVierkantEndbodenFinder;
}

// The limits come as maximum before minimum, for the width and then for the height. They are all
// plain doubles, so the compiler does not notice swapped arguments.
TBauEndboden* Tk40TDBQuery::FindVierkantEndboden(TWerkstoffTyp AWerkstoffTyp, TBauEndbodenTyp ATyp, double APruefDruck,
                                                 double AMaxBreite, double AMinBreite, double AMaxHoehe,
                                                 double AMinHoehe)
{
    TK40VierkantEndbodenSearchData& d = *FVierkantEndbodenFinder->Data();
    // Clear also drops any preferred material, so Find makes a single pass here, without that
    // filter.
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetPruefDruck(APruefDruck);
    // Has to follow Clear, which sets the tolerance back to 0.0001.
    d.SetEpsilon(0.5);
    // Clear does not touch the kind, so leaving this line out would search with the kind of the
    // previous query.
    d.SetTyp(ATyp);
    d.SetMaxBreite(AMaxBreite);
    d.SetMinBreite(AMinBreite);
    d.SetMaxHoehe(AMaxHoehe);
    d.SetMinHoehe(AMinHoehe);
    return FVierkantEndbodenFinder->Find();
}

TBauBlechzuschnitt* Tk40TDBQuery::FindBlechzuschnitt(TWerkstoffTyp AWerkstoffTyp, double AWandst)
{
    TK40BlechzuschnittSearchData& d = *FBlechzuschnittFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetEpsilon(0.5);
    d.SetWandst(AWandst);
    return FBlechzuschnittFinder->Find();
}

TBauBlechzuschnitt* Tk40TDBQuery::FindBlechzuschnitt(TBauEndboden* AEndboden)
{
    // Only an individually made cap needs a sheet. Null therefore means either that the cap is
    // missing or not individual, or that no sheet was found for it.
    if (!AEndboden || !AEndboden->Individuell())
        return nullptr;
    // Material and wall thickness come from the cap itself, and the other overload runs the
    // lookup.
    return FindBlechzuschnitt(AEndboden->WerkstoffTyp(), AEndboden->Wandst());
}

TBauHYSPrallbl* Tk40TDBQuery::FindPrallblech(TWerkstoffTyp AWerkstoffTyp, double AMaxBreite, double AMinBreite)
{
    // The same data type as for the square caps, but an instance of its own, so the two queries do
    // not disturb each other's keys. Height limits and test pressure stay at the zeros written by
    // Clear.
    TK40VierkantEndbodenSearchData& d = *FPrallblechFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetEpsilon(0.5);
    d.SetMaxBreite(AMaxBreite);
    d.SetMinBreite(AMinBreite);
    return FPrallblechFinder->Find();
}

namespace {

// Shared by the two queries for round end caps, which differ only in the finder they pass. It fits
// finders whose data is a TK40RundrohrEndbodenSearchData or derives from it.
template<class F>
TBauCustomRundrohrEBO* TDBQueryRundrohrEndboden(F& AFinder, TWerkstoffTyp AWerkstoffTyp, double APruefDruck,
                                                double AKammerDurchm, double AKammerWandstaerke)
{
    TK40RundrohrEndbodenSearchData& d = *AFinder.Data();
    d.Clear();
    d.SetEpsilon(0.5);
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetPruefDruck(APruefDruck);
    d.SetKammerDurchm(AKammerDurchm);
    d.SetKammerWandstaerke(AKammerWandstaerke);
    return AFinder.Find();
}

// The return type follows from the Find of the finder passed in, so one body serves welding-neck
// and blind flanges without a cast.
template<class F> auto TDBQueryFlansch(F& AFinder, TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                       TNenndruckTyp ANenndruckTyp)
{
    auto& d = *AFinder.Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimension(ADimension);
    d.SetNenndruckTyp(ANenndruckTyp);
    return AFinder.Find();
}

// For lookups whose only size key is the dimension id. A finder fits if its data offers
// SetDimensionID besides the common keys.
template<class F> auto TDBQueryByDimID(F& AFinder, TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID)
{
    auto& d = *AFinder.Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimensionID(ADimensionID);
    return AFinder.Find();
}

template<class F>
TBauCustomRohr* TDBQueryZwischenrohr(F& AFinder, TTDBRoot* ARoot, TWerkstoffTyp AWerkstoffTyp, double AAussenDurchm,
                                     double AInnenDurchm, double AMinLaenge, double AMaxLaenge, double AOptLaenge)
{
    auto& d = *AFinder.Data();
    // The reduced finder may have overwritten both diameters in the previous query. They are
    // written afresh below, so reductions do not add up from query to query.
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    // Clear keeps this pointer, so it is written each time, even when it is null. Both
    // intermediate-tube finders answer null without a parameter group, because the allowances come
    // from it.
    d.SetStutzenParamGrp(ARoot && ARoot->ParamGrp() ? ARoot->ParamGrp()->StutzenParamGrp() : nullptr);
    d.SetAussenDurchm(AAussenDurchm);
    d.SetInnenDurchm(AInnenDurchm);
    d.SetMinLaenge(AMinLaenge);
    d.SetMaxLaenge(AMaxLaenge);
    d.SetOptLaenge(AOptLaenge);
    return AFinder.Find();
}

// Equal and greater threaded nozzles take the same keys, so what sets the two apart lies in their
// finders alone.
template<class F>
TBauGewindeStutzen* TDBQueryGewindeStutzen(F& AFinder, TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID,
                                           double ALaenge, double ALaengeToleranz)
{
    auto& d = *AFinder.Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimensionID(ADimensionID);
    d.SetSollLaenge(ALaenge);
    d.SetLaengeToleranz(ALaengeToleranz);
    return AFinder.Find();
}

} // namespace

TBauCustomRundrohrEBO* Tk40TDBQuery::FindKloepperboden(TWerkstoffTyp AWerkstoffTyp, double APruefDruck,
                                                       double AKammerDurchm, double AKammerWandstaerke)
{
    // Passes the same keys as FindFlachgewEndboden; only the finder decides which shape of cap is
    // searched.
    return TDBQueryRundrohrEndboden(*FKloepperbodenFinder, AWerkstoffTyp, APruefDruck, AKammerDurchm,
                                    AKammerWandstaerke);
}

TBauCustomRundrohrEBO* Tk40TDBQuery::FindFlachgewEndboden(TWerkstoffTyp AWerkstoffTyp, double APruefDruck,
                                                          double AKammerDurchm, double AKammerWandstaerke)
{
    return TDBQueryRundrohrEndboden(*FFlachgewEndbodenFinder, AWerkstoffTyp, APruefDruck, AKammerDurchm,
                                    AKammerWandstaerke);
}

// A null dimension, or a pressure for which the dimension has no flange alias, gives null, as the
// finder returns before it searches.
TBauVorschweissFlansch* Tk40TDBQuery::FindVorschweissflansch(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                                             TNenndruckTyp ANenndruckTyp)
{
    return TDBQueryFlansch(*FVorschweissflanschFinder, AWerkstoffTyp, ADimension, ANenndruckTyp);
}

double Tk40TDBQuery::VorschweissflanschHoehe(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                             TNenndruckTyp ANenndruckTyp)
{
    TBauVorschweissFlansch* f = FindVorschweissflansch(AWerkstoffTyp, ADimension, ANenndruckTyp);
    // Zero stands for a flange that was not found, so callers that add up heights get no separate
    // sign of a miss. Each call is a full lookup and is counted as one.
    return f ? f->GetGesamtHoehe() : 0;
}

TBauBlindFlansch* Tk40TDBQuery::FindBlindflansch(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                                 TNenndruckTyp ANenndruckTyp)
{
    return TDBQueryFlansch(*FBlindflanschFinder, AWerkstoffTyp, ADimension, ANenndruckTyp);
}

// The dimension goes in as an object, as with the loose flanges, whereas the threaded nozzles
// below are asked for by dimension id.
TBauFlanschStutzen* Tk40TDBQuery::FindFlanschStutzen(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                                     TNenndruckTyp ANennDruckTyp, double ALaenge,
                                                     double ALaengeToleranz, bool AInclusivKonus)
{
    TK40FlanschstutzenSearchData& d = *FFlanschStutzenFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimension(ADimension);
    d.SetNenndruckTyp(ANennDruckTyp);
    d.SetSollLaenge(ALaenge);
    d.SetLaengeToleranz(ALaengeToleranz);
    d.SetInclusivKonus(AInclusivKonus);
    return FFlanschStutzenFinder->Find();
}

TBauFlanschStutzen* Tk40TDBQuery::FindLUNOXFlanschStutzen(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                                          TNenndruckTyp ANennDruckTyp, double ALaenge,
                                                          double AAnschlussDurchm)
{
    TK40LUNOXFlanschstutzenSearchData& d = *FLUNOXFlanschStutzenFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimension(ADimension);
    d.SetNenndruckTyp(ANennDruckTyp);
    d.SetSollLaenge(ALaenge);
    // This tolerance and the one for the diameter below are fixed here, while FindFlanschStutzen
    // leaves the length tolerance to its caller.
    d.SetLaengeToleranz(2.5);
    d.SetAnschlussDurchm(AAnschlussDurchm);
    d.SetDurchmToleranz(3.0);
    return FLUNOXFlanschStutzenFinder->Find();
}

// The connection's dimension id comes before the nozzle's own. Both are int64_t, so an exchanged
// pair compiles and searches for the wrong combination.
TBauFernoFlanschStutzen* Tk40TDBQuery::FindFernoFlanschStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t AAnschlussDimID,
                                                               int64_t ADimensionID, TNenndruckTyp ANennDruckTyp,
                                                               TFlanschArmaturReihe AFlanschArmaturReihe)
{
    TK40FernoFlanschStutzenSearchData& d = *FFernoFlanschStutzenFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetAnschlussDimID(AAnschlussDimID);
    d.SetDimensionID(ADimensionID);
    d.SetNenndruckTyp(ANennDruckTyp);
    d.SetFlanschArmaturReihe(AFlanschArmaturReihe);
    return FFernoFlanschStutzenFinder->Find();
}

TBauRohr* Tk40TDBQuery::FindRohr(TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, int64_t ADimensionID)
{
    TK40RohrSearchData& d = *FRohrFinder->Data();
    d.Clear();
    // Three queries share this finder, and the mode tells it which of the size keys to use. It
    // must be written after Clear and match the key set below.
    d.SetMode(TRohrSearchMode::rsmByDimension);
    d.SetRohrTyp(ARohrTyp);
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimensionID(ADimensionID);
    return FRohrFinder->Find();
}

// The maximum comes first: 60 followed by 50 asks for tubes from 50 to 60.
TBauRohr* Tk40TDBQuery::FindRohr(TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, double AMaxDurchm, double AMinDurchm)
{
    TK40RohrSearchData& d = *FRohrFinder->Data();
    d.Clear();
    d.SetMode(TRohrSearchMode::rsmByDurchm);
    d.SetRohrTyp(ARohrTyp);
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetMaxDurchm(AMaxDurchm);
    d.SetMinDurchm(AMinDurchm);
    return FRohrFinder->Find();
}

// Takes a dimension value, not an id. Passing such a value to the three-argument FindRohr would
// compile, as int32_t converts silently to int64_t, but would search for it as an id.
TBauRohr* Tk40TDBQuery::FindRohrByDim(TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, int32_t ADimValue)
{
    TK40RohrSearchData& d = *FRohrFinder->Data();
    d.Clear();
    d.SetMode(TRohrSearchMode::rsmDimValue);
    d.SetRohrTyp(ARohrTyp);
    d.SetWerkstoffTyp(AWerkstoffTyp);
    // The conversion is exact, since a double holds any int32_t without rounding.
    d.SetDimValue(double(ADimValue));
    return FRohrFinder->Find();
}

TBauGewindeRohr* Tk40TDBQuery::FindGewindeRohr(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID)
{
    // Clear leaves the tube search by dimension.
    return TDBQueryByDimID(*FGewindeRohrFinder, AWerkstoffTyp, ADimensionID);
}

TBauPressfitting* Tk40TDBQuery::FindPressfitting(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID)
{
    return TDBQueryByDimID(*FPressfittingFinder, AWerkstoffTyp, ADimensionID);
}

// The result is either a fixed piece or a tube to cut one from. The length limits apply to fixed
// pieces only, so a returned tube says nothing about them. Here the minimum length comes before
// the maximum, the reverse of the width and diameter queries.
TBauCustomRohr* Tk40TDBQuery::FindZwischenrohr(TWerkstoffTyp AWerkstoffTyp, double AAussenDurchm, double AInnenDurchm,
                                               double AMinLaenge, double AMaxLaenge, double AOptLaenge)
{
    return TDBQueryZwischenrohr(*FZwischenrohrFinder, FTDBRoot, AWerkstoffTyp, AAussenDurchm, AInnenDurchm, AMinLaenge,
                                AMaxLaenge, AOptLaenge);
}

// If steel offers no conical piece, the finder's data holds the reduced diameters after this call,
// until the next query writes new ones.
TBauCustomRohr* Tk40TDBQuery::FindZwischenrohrReduziert(TWerkstoffTyp AWerkstoffTyp, double AAussenDurchm,
                                                        double AInnenDurchm, double AMinLaenge, double AMaxLaenge,
                                                        double AOptLaenge)
{
    return TDBQueryZwischenrohr(*FZwischenrohrReduziertFinder, FTDBRoot, AWerkstoffTyp, AAussenDurchm, AInnenDurchm,
                                AMinLaenge, AMaxLaenge, AOptLaenge);
}

// Five doubles follow one another: least outside, least bore, wanted bore, wanted length and its
// tolerance. The compiler cannot catch a mix-up among them.
TBauCustomRohr* Tk40TDBQuery::FindHuelse(TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, double AMinAussenDurchm,
                                         double AMinInnenDurchm, double ASollInnenDurchm, double ASollLaenge,
                                         double ALaengeToleranz)
{
    TK40HuelseSearchData& d = *FHuelseFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetRohrTyp(ARohrTyp);
    d.SetMinAussenDurchm(AMinAussenDurchm);
    d.SetMinInnenDurchm(AMinInnenDurchm);
    d.SetSollInnenDurchm(ASollInnenDurchm);
    d.SetSollLaenge(ASollLaenge);
    d.SetLaengeToleranz(ALaengeToleranz);
    return FHuelseFinder->Find();
}

// Passes a length besides the dimension, while FindStandardMuffe asks by dimension alone and uses
// a finder of its own.
TBauMuffe* Tk40TDBQuery::FindMuffe(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ALaenge)
{
    TK40MuffeSearchData& d = *FMuffeFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimensionID(ADimensionID);
    d.SetLaenge(ALaenge);
    return FMuffeFinder->Find();
}

TBauMuffe* Tk40TDBQuery::FindStandardMuffe(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID)
{
    return TDBQueryByDimID(*FStandardMuffeFinder, AWerkstoffTyp, ADimensionID);
}

double Tk40TDBQuery::StandardMuffenHoehe(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID)
{
    TBauMuffe* m = FindStandardMuffe(AWerkstoffTyp, ADimensionID);
    // The length of the socket serves as its height, and zero means that none was found.
    return m ? m->Laenge() : 0;
}

TBauOvalFlansch* Tk40TDBQuery::FindOvalflansch(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ALaenge)
{
    TK40OvalflanschSearchData& d = *FOvalflanschFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimensionID(ADimensionID);
    d.SetLaenge(ALaenge);
    return FOvalflanschFinder->Find();
}

TBauGewindeStutzen* Tk40TDBQuery::FindEqualGewindeStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID,
                                                          double ALaenge, double ALaengeToleranz)
{
    // The result can be null, as the helper passes on what Find returns.
    return TDBQueryGewindeStutzen(*FEqualGewindeStutzenFinder, AWerkstoffTyp, ADimensionID, ALaenge, ALaengeToleranz);
}

TBauGewindeStutzen* Tk40TDBQuery::FindGreaterGewindeStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID,
                                                            double ALaenge, double ALaengeToleranz)
{
    return TDBQueryGewindeStutzen(*FGreaterGewindeStutzenFinder, AWerkstoffTyp, ADimensionID, ALaenge,
                                  ALaengeToleranz);
}

// No length goes in, so the caller cannot ask for a certain size and has to read it from the part
// returned.
TBauGewindeStutzen* Tk40TDBQuery::FindLowestGewindeStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID)
{
    return TDBQueryByDimID(*FLowestGewindeStutzenFinder, AWerkstoffTyp, ADimensionID);
}

TBauGewindeStutzen* Tk40TDBQuery::FindLUNOXGewindeStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID,
                                                          double ALaenge, double AAnschlussDurchm)
{
    TK40LUNOXGewindeStutzenSearchData& d = *FLUNOXGewindeStutzenFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimensionID(ADimensionID);
    d.SetSollLaenge(ALaenge);
    // Fixed here at 0.5, tighter than the 2.5 of the flanged counterpart. Unlike there, no
    // tolerance is passed for the connection diameter.
    d.SetLaengeToleranz(0.5);
    d.SetAnschlussDurchm(AAnschlussDurchm);
    return FLUNOXGewindeStutzenFinder->Find();
}

TBauLufttopf* Tk40TDBQuery::FindLufttopf(TWerkstoffTyp AWerkstoffTyp, int32_t AAnschlusswert)
{
    TK40LufttopfSearchData& d = *FLufttopfFinder->Data();
    d.Clear();
    // Written after Clear for the same reason as in the end-cap queries: the shared default is far
    // smaller.
    d.SetEpsilon(0.5);
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetAnschlusswert(AAnschlusswert);
    return FLufttopfFinder->Find();
}

// As in FindFernoFlanschStutzen, the id of the connection precedes the id of the part's own
// dimension.
TBauFERNORedStueck* Tk40TDBQuery::FindFERNORedStueck(TWerkstoffTyp AWerkstoffTyp, int64_t AAnschlussDimID,
                                                     int64_t ADimensionID)
{
    TK40FERNORedStueckSearchData& d = *FFERNORedStueckFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetAnschlussDimID(AAnschlussDimID);
    d.SetDimensionID(ADimensionID);
    return FFERNORedStueckFinder->Find();
}

// No material is passed, only the dimension id.
TBauSchutzkappe* Tk40TDBQuery::FindSchutzkappe(int64_t ADimensionID)
{
    TK40SchutzkappeSearchData& d = *FSchutzkappeFinder->Data();
    d.Clear();
    d.SetDimensionID(ADimensionID);
    return FSchutzkappeFinder->Find();
}

// Walks from the root down to the list without a finder, so it does not add to BauteilLookupCount.
// The root is read on each call, and a missing step on the way gives null.
TBauBezeichnungsschild* Tk40TDBQuery::FindBezeichnungsschild()
{
    TTDBBauteilGrp* bg = FTDBRoot ? FTDBRoot->BauteilGrp() : nullptr;
    TSonstBauteilGrp* sonst = bg ? bg->SonstBauteilGrp() : nullptr;
    TBauWSNoneZubehoerGrp* zubehoer = sonst ? sonst->ZubehoerGrp() : nullptr;
    TBauBezeichnungsschildLinkList* list = zubehoer ? zubehoer->BezeichnungsschildList() : nullptr;
    // The count has to be checked before the first entry is taken, as the list may exist and be
    // empty.
    if (!list || list->GetCount() == 0)
        return nullptr;
    // The list holds links, so the entry is resolved to the part it refers to. Later entries are
    // not looked at.
    return LinkedAs<TBauBezeichnungsschild>(list->GetItem(0));
}

// Each diameter has its own tolerance. The order is low, high, then the tolerances for low and
// high, so a diameter and its tolerance do not stand side by side.
TBauReduzierung* Tk40TDBQuery::FindReduzierungByLowHighDurchm(TWerkstoffTyp AWerkstoffTyp,
                                                              Tk40ReduzierungMode AReduzierungMode, double ALowDurchm,
                                                              double AHighDurchm, double AToleranzLowDurchm,
                                                              double AToleranzHighDurchm)
{
    TK40ReduzierungByLowHighDurchmSearchData& d = *FReduzierungByLowHighDurchmFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetReduzierungMode(AReduzierungMode);
    d.SetLowDurchm(ALowDurchm);
    d.SetHighDurchm(AHighDurchm);
    d.SetToleranzLowDurchm(AToleranzLowDurchm);
    d.SetToleranzHighDurchm(AToleranzHighDurchm);
    return FReduzierungByLowHighDurchmFinder->Find();
}

// Takes one diameter and no tolerance, in contrast to the query with two diameters, and runs on a
// separate finder.
TBauReduzierung* Tk40TDBQuery::FindReduzierungByDurchm(TWerkstoffTyp AWerkstoffTyp,
                                                       Tk40ReduzierungMode AReduzierungMode, double ADurchm1)
{
    TK40ReduzierungByDurchmSearchData& d = *FReduzierungByDurchmFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetReduzierungMode(AReduzierungMode);
    d.SetDurchm1(ADurchm1);
    return FReduzierungByDurchmFinder->Find();
}

// Searches by dimension value, not by dimension id; the value goes in as an integer, without the
// conversion that FindRohrByDim makes.
TBauBogen* Tk40TDBQuery::FindBogenByDim(TWerkstoffTyp AWerkstoffTyp, int32_t ADimValue,
                                        TBogenRadiusTyp ABogenRadiusTyp)
{
    Tk40BogenByDimSearchData& d = *FBogenByDimFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetDimValue(ADimValue);
    d.SetBogenRadiusTyp(ABogenRadiusTyp);
    return FBogenByDimFinder->Find();
}

// The counterpart for callers that know the connection diameter instead of the dimension. The
// radius type is passed in both cases.
TBauBogen* Tk40TDBQuery::FindBogenByDurchm(TWerkstoffTyp AWerkstoffTyp, double AAnschlussDurchm,
                                           TBogenRadiusTyp ABogenRadiusTyp)
{
    Tk40BogenByDurchmSearchData& d = *FBogenByDurchmFinder->Data();
    d.Clear();
    d.SetWerkstoffTyp(AWerkstoffTyp);
    d.SetAnschlussDurchm(AAnschlussDurchm);
    d.SetBogenRadiusTyp(ABogenRadiusTyp);
    return FBogenByDurchmFinder->Find();
}

} // namespace tdb40
