/*
 * Declares the facade class, the slot that publishes it and the function that reads the slot. A
 * caller gets the facade from TDBQuery(), passes material and measurements to a Find operation and
 * gets back a part pointer that may be null. The search keys live in the finder objects rather
 * than in the call, so two searches of the same kind share state and must not overlap. The
 * accessors hand out the same finder objects that the operations use. Parts and finders appear
 * only as pointers, so forward declarations are enough here.
 */
#pragma once

// The one entry through which the model, the calculations and the outputs look parts up in the
// loaded parts database: one finder of each kind, one operation per kind of lookup. Each
// operation clears its finder's keys, writes the caller's keys and fixed tolerances, and runs
// the finder; none means no part fits.

#include "nlib/util/ProcessSlot.h"
#include "tdb40/types/K40Types.h"
#include "tdb40/types/TDB40Types.h"

#include <cstdint>

namespace tdb40 {

// Part types are only named here, so code that reads a member of a found part must include that
// part's own header.
class TBauBezeichnungsschild;
class TBauBlechzuschnitt;
class TBauBlindFlansch;
class TBauBogen;
class TBauCustomRohr;
class TBauCustomRundrohrEBO;
class TBauEndboden;
class TBauFERNORedStueck;
class TBauFernoFlanschStutzen;
class TBauFlanschStutzen;
class TBauGewindeRohr;
class TBauGewindeStutzen;
class TBauHYSPrallbl;
class TBauLufttopf;
class TBauMuffe;
class TBauOvalFlansch;
class TBauPressfitting;
class TBauReduzierung;
class TBauRohr;
class TBauSchutzkappe;
class TBauVorschweissFlansch;
class TRohrDimension;
class TTDBRoot;
// The finder types are incomplete here as well. Only code that includes their headers can set keys
// or run a finder obtained from an accessor.
class TK40VierkantEndbodenFinder;
class TK40BlechzuschnittFinder;
class TK40PrallblechFinder;
class TK40KloepperbodenFinder;
class TK40FlachgewEndbodenFinder;
class TK40VorschweissflanschFinder;
class TK40BlindFlanschFinder;
class TK40RohrFinder;
class TK40GewindeRohrFinder;
class TK40PressfittingFinder;
class TK40ZwischenrohrFinder;
class TK40ZwischenrohrReduziertFinder;
class TK40HuelseFinder;
class TK40ReduzierungByDimFinder;
class TK40ReduzierungByLowHighDurchmFinder;
class TK40ReduzierungByDurchmFinder;
class TK40BogenByDimFinder;
class TK40BogenByDurchmFinder;
class TK40MuffeFinder;
class TK40OvalflanschFinder;
class TK40StandardMuffeFinder;
class TK40FlanschstutzenFinder;
class TK40LUNOXFlanschstutzenFinder;
class TK40FernoFlanschStutzenFinder;
class TK40EqualGewindeStutzenFinder;
class TK40GreaterGewindeStutzenFinder;
class TK40LowestGewindeStutzenFinder;
class TK40LUNOXGewindeStutzenFinder;
class TK40LufttopfFinder;
class TK40FERNORedStueckFinder;
class TK40SchutzkappeFinder;

// The Find operations are not const because a search writes into the finder. Many of them take
// several neighbouring arguments of the same type, and the compiler accepts these in the wrong
// order, so check the parameter order at each call.
class Tk40TDBQuery {
public:
    /// Becomes the process-wide facade first, then makes every finder on the root's part group.
    explicit Tk40TDBQuery(TTDBRoot* ATDBRoot);
    /// Clears the process-wide reference only while it is this facade: freeing an older facade
    /// must not cut the callers off a newer one.
    ~Tk40TDBQuery();
    // A copy would hold the same finder pointers and so overwrite the keys of the original's
    // searches, while the process-wide slot would still refer to only one of the two objects.
    Tk40TDBQuery(const Tk40TDBQuery&) = delete;
    Tk40TDBQuery& operator=(const Tk40TDBQuery&) = delete;

    // This accessor and those below are const but return non-const pointers, so even a const
    // facade lets its caller change the root or a finder's keys.
    TTDBRoot* TDBRoot() const { return FTDBRoot; }
    // Keys set directly on a finder last only until the next operation of that kind, which clears
    // them. Set the keys and run the search without a facade call in between.
    TK40VierkantEndbodenFinder* VierkantEndbodenFinder() const { return FVierkantEndbodenFinder; }
    TK40BlechzuschnittFinder* BlechzuschnittFinder() const { return FBlechzuschnittFinder; }
    TK40PrallblechFinder* PrallblechFinder() const { return FPrallblechFinder; }
    TK40KloepperbodenFinder* KloepperbodenFinder() const { return FKloepperbodenFinder; }
    TK40FlachgewEndbodenFinder* FlachgewEndbodenFinder() const { return FFlachgewEndbodenFinder; }
    TK40VorschweissflanschFinder* VorschweissflanschFinder() const { return FVorschweissflanschFinder; }
    TK40BlindFlanschFinder* BlindflanschFinder() const { return FBlindflanschFinder; }
    TK40RohrFinder* RohrFinder() const { return FRohrFinder; }
    TK40GewindeRohrFinder* GewindeRohrFinder() const { return FGewindeRohrFinder; }
    TK40PressfittingFinder* PressfittingFinder() const { return FPressfittingFinder; }
    TK40ZwischenrohrFinder* ZwischenrohrFinder() const { return FZwischenrohrFinder; }
    TK40ZwischenrohrReduziertFinder* ZwischenrohrReduziertFinder() const { return FZwischenrohrReduziertFinder; }
    TK40HuelseFinder* HuelseFinder() const { return FHuelseFinder; }
    // There is no FindReduzierungByDim among the operations below, so a caller who wants this
    // search sets the keys on the finder itself.
    TK40ReduzierungByDimFinder* ReduzierungByDimFinder() const { return FReduzierungByDimFinder; }
    TK40ReduzierungByLowHighDurchmFinder* ReduzierungByLowHighDurchmFinder() const { return FReduzierungByLowHighDurchmFinder; }
    TK40ReduzierungByDurchmFinder* ReduzierungByDurchmFinder() const { return FReduzierungByDurchmFinder; }
    TK40BogenByDimFinder* BogenByDimFinder() const { return FBogenByDimFinder; }
    TK40BogenByDurchmFinder* BogenByDurchmFinder() const { return FBogenByDurchmFinder; }
    TK40MuffeFinder* MuffeFinder() const { return FMuffeFinder; }
    TK40OvalflanschFinder* OvalflanschFinder() const { return FOvalflanschFinder; }
    TK40StandardMuffeFinder* StandardMuffeFinder() const { return FStandardMuffeFinder; }
    TK40FlanschstutzenFinder* FlanschStutzenFinder() const { return FFlanschStutzenFinder; }
    TK40LUNOXFlanschstutzenFinder* LUNOXFlanschStutzenFinder() const { return FLUNOXFlanschStutzenFinder; }
    TK40FernoFlanschStutzenFinder* FernoFlanschStutzenFinder() const { return FFernoFlanschStutzenFinder; }
    TK40EqualGewindeStutzenFinder* EqualGewindeStutzenFinder() const { return FEqualGewindeStutzenFinder; }
    TK40GreaterGewindeStutzenFinder* GreaterGewindeStutzenFinder() const { return FGreaterGewindeStutzenFinder; }
    TK40LowestGewindeStutzenFinder* LowestGewindeStutzenFinder() const { return FLowestGewindeStutzenFinder; }
    TK40LUNOXGewindeStutzenFinder* LUNOXGewindeStutzenFinder() const { return FLUNOXGewindeStutzenFinder; }
    TK40LufttopfFinder* LufttopfFinder() const { return FLufttopfFinder; }
    TK40FERNORedStueckFinder* FERNORedStueckFinder() const { return FFERNORedStueckFinder; }
    TK40SchutzkappeFinder* SchutzkappeFinder() const { return FSchutzkappeFinder; }

    // The upper limit comes before the lower one, for width and then for height. With 520, 480,
    // 320, 280 as the last four arguments, the width range is 480 to 520 and the height range 280
    // to 320.
    TBauEndboden* FindVierkantEndboden(TWerkstoffTyp AWerkstoffTyp, TBauEndbodenTyp ATyp, double APruefDruck,
                                       double AMaxBreite, double AMinBreite, double AMaxHoehe, double AMinHoehe);
    // Searches by material and sheet thickness directly, where the overload below starts from a
    // cap and can refuse it.
    TBauBlechzuschnitt* FindBlechzuschnitt(TWerkstoffTyp AWerkstoffTyp, double AWandst);
    /// None for no cap or a standard one: only individually made caps are cut from a blank.
    TBauBlechzuschnitt* FindBlechzuschnitt(TBauEndboden* AEndboden);
    // Takes the upper width before the lower one, the same order as FindVierkantEndboden.
    TBauHYSPrallbl* FindPrallblech(TWerkstoffTyp AWerkstoffTyp, double AMaxBreite, double AMinBreite);
    // Has the same parameters and return type as FindFlachgewEndboden, so calling one in place of
    // the other compiles and the result does not show by its type which search produced it.
    TBauCustomRundrohrEBO* FindKloepperboden(TWerkstoffTyp AWerkstoffTyp, double APruefDruck, double AKammerDurchm,
                                             double AKammerWandstaerke);
    TBauCustomRundrohrEBO* FindFlachgewEndboden(TWerkstoffTyp AWerkstoffTyp, double APruefDruck,
                                                double AKammerDurchm, double AKammerWandstaerke);
    // The flange searches take the dimension object itself, while the pipe, socket and threaded
    // searches take its int64_t ID.
    TBauVorschweissFlansch* FindVorschweissflansch(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                                   TNenndruckTyp ANenndruckTyp);
    /// 0 without flange.
    double VorschweissflanschHoehe(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                   TNenndruckTyp ANenndruckTyp);
    // Takes the same three keys as FindVorschweissflansch, so one set of arguments serves both
    // searches.
    TBauBlindFlansch* FindBlindflansch(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                       TNenndruckTyp ANenndruckTyp);
    // The caller supplies the length tolerance here, directly after the length it applies to.
    TBauFlanschStutzen* FindFlanschStutzen(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                           TNenndruckTyp ANennDruckTyp, double ALaenge, double ALaengeToleranz,
                                           bool AInclusivKonus);
    // The fifth argument is a connection diameter, whereas FindFlanschStutzen expects a length
    // tolerance in that position. Both are doubles, so a call moved from one to the other needs
    // its last arguments checked.
    TBauFlanschStutzen* FindLUNOXFlanschStutzen(TWerkstoffTyp AWerkstoffTyp, TRohrDimension* ADimension,
                                                TNenndruckTyp ANennDruckTyp, double ALaenge, double AAnschlussDurchm);
    // The connection's ID comes before the dimension's ID. Both are int64_t, so swapping them
    // compiles and searches for a different part.
    TBauFernoFlanschStutzen* FindFernoFlanschStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t AAnschlussDimID,
                                                     int64_t ADimensionID, TNenndruckTyp ANennDruckTyp,
                                                     TFlanschArmaturReihe AFlanschArmaturReihe);
    // The third argument is a dimension ID, not a size. A plain int widens silently, so passing 50
    // here asks for the dimension whose ID is 50; a dimension value belongs in FindRohrByDim.
    TBauRohr* FindRohr(TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, int64_t ADimensionID);
    // Chosen over the ID overload by its fourth argument. The larger diameter comes first: 61.0,
    // 60.0 spans 60 to 61.
    TBauRohr* FindRohr(TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, double AMaxDurchm, double AMinDurchm);
    // Has a name of its own because an int32_t overload of FindRohr would differ from the ID
    // search only in integer width, and the argument's type alone would then decide which one
    // runs.
    TBauRohr* FindRohrByDim(TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, int32_t ADimValue);
    TBauGewindeRohr* FindGewindeRohr(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID);
    TBauPressfitting* FindPressfitting(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID);
    // The lengths run minimum, maximum, optimum, the reverse of the maximum-first order used for
    // the diameters of FindRohr. A call ending in 100, 200, 150 allows 100 to 200 and prefers 150.
    TBauCustomRohr* FindZwischenrohr(TWerkstoffTyp AWerkstoffTyp, double AAussenDurchm, double AInnenDurchm,
                                     double AMinLaenge, double AMaxLaenge, double AOptLaenge);
    // Matches FindZwischenrohr in parameters and return type, so only the name selects the finder.
    TBauCustomRohr* FindZwischenrohrReduziert(TWerkstoffTyp AWerkstoffTyp, double AAussenDurchm, double AInnenDurchm,
                                              double AMinLaenge, double AMaxLaenge, double AOptLaenge);
    // Takes five doubles in a row: two minimum diameters, outer then inner, followed by the wanted
    // inner diameter, the wanted length and the tolerance of that length.
    TBauCustomRohr* FindHuelse(TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, double AMinAussenDurchm,
                               double AMinInnenDurchm, double ASollInnenDurchm, double ASollLaenge,
                               double ALaengeToleranz);
    // Searches with a length as an additional key; FindStandardMuffe does without one.
    TBauMuffe* FindMuffe(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ALaenge);
    TBauMuffe* FindStandardMuffe(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID);
    /// 0 without socket.
    double StandardMuffenHoehe(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID);
    // Takes the same arguments as FindMuffe but returns an unrelated part type.
    TBauOvalFlansch* FindOvalflansch(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ALaenge);
    // Shares its parameter list and return type with FindGreaterGewindeStutzen, so the choice
    // between the two rests on the name alone.
    TBauGewindeStutzen* FindEqualGewindeStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ALaenge,
                                                double ALaengeToleranz);
    TBauGewindeStutzen* FindGreaterGewindeStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ALaenge,
                                                  double ALaengeToleranz);
    // Takes no length or tolerance, unlike the other threaded searches, because the length is not
    // the caller's to set here.
    TBauGewindeStutzen* FindLowestGewindeStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID);
    // The last argument is a connection diameter, where the equal and greater searches have a
    // length tolerance.
    TBauGewindeStutzen* FindLUNOXGewindeStutzen(TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ALaenge,
                                                double AAnschlussDurchm);
    TBauLufttopf* FindLufttopf(TWerkstoffTyp AWerkstoffTyp, int32_t AAnschlusswert);
    // Orders its IDs as FindFernoFlanschStutzen does, connection first and dimension second.
    TBauFERNORedStueck* FindFERNORedStueck(TWerkstoffTyp AWerkstoffTyp, int64_t AAnschlussDimID, int64_t ADimensionID);
    /// Of any material.
    TBauSchutzkappe* FindSchutzkappe(int64_t ADimensionID);
    /// The first name plate of the accessories without material; none for an empty list.
    TBauBezeichnungsschild* FindBezeichnungsschild();
    // Both diameters come first, then both tolerances in the same order. With 48.3, 60.3, 0.5, 1.0
    // the tolerance 0.5 belongs to 48.3 and 1.0 to 60.3.
    TBauReduzierung* FindReduzierungByLowHighDurchm(TWerkstoffTyp AWerkstoffTyp, Tk40ReduzierungMode AReduzierungMode,
                                                    double ALowDurchm, double AHighDurchm, double AToleranzLowDurchm,
                                                    double AToleranzHighDurchm);
    // Takes a single diameter and no tolerance from the caller.
    TBauReduzierung* FindReduzierungByDurchm(TWerkstoffTyp AWerkstoffTyp, Tk40ReduzierungMode AReduzierungMode,
                                             double ADurchm1);
    // Takes a whole-number dimension value, as FindRohrByDim does. Since int32_t and double
    // convert into each other implicitly, the separate names keep a value and a diameter from
    // being confused.
    TBauBogen* FindBogenByDim(TWerkstoffTyp AWerkstoffTyp, int32_t ADimValue, TBogenRadiusTyp ABogenRadiusTyp);
    TBauBogen* FindBogenByDurchm(TWerkstoffTyp AWerkstoffTyp, double AAnschlussDurchm,
                                 TBogenRadiusTyp ABogenRadiusTyp);

private:
    TTDBRoot* FTDBRoot = nullptr;
    // The finder pointers start as null because the constructor publishes the facade before it
    // makes the finders. Code that reaches the facade through TDBQuery() during construction can
    // therefore still read null from an accessor.
    TK40VierkantEndbodenFinder* FVierkantEndbodenFinder = nullptr;
    TK40BlechzuschnittFinder* FBlechzuschnittFinder = nullptr;
    TK40PrallblechFinder* FPrallblechFinder = nullptr;
    TK40KloepperbodenFinder* FKloepperbodenFinder = nullptr;
    TK40FlachgewEndbodenFinder* FFlachgewEndbodenFinder = nullptr;
    TK40VorschweissflanschFinder* FVorschweissflanschFinder = nullptr;
    TK40BlindFlanschFinder* FBlindflanschFinder = nullptr;
    TK40RohrFinder* FRohrFinder = nullptr;
    TK40GewindeRohrFinder* FGewindeRohrFinder = nullptr;
    TK40PressfittingFinder* FPressfittingFinder = nullptr;
    TK40ZwischenrohrFinder* FZwischenrohrFinder = nullptr;
    TK40ZwischenrohrReduziertFinder* FZwischenrohrReduziertFinder = nullptr;
    TK40HuelseFinder* FHuelseFinder = nullptr;
    TK40ReduzierungByDimFinder* FReduzierungByDimFinder = nullptr;
    TK40ReduzierungByLowHighDurchmFinder* FReduzierungByLowHighDurchmFinder = nullptr;
    TK40ReduzierungByDurchmFinder* FReduzierungByDurchmFinder = nullptr;
    TK40BogenByDimFinder* FBogenByDimFinder = nullptr;
    TK40BogenByDurchmFinder* FBogenByDurchmFinder = nullptr;
    TK40MuffeFinder* FMuffeFinder = nullptr;
    TK40OvalflanschFinder* FOvalflanschFinder = nullptr;
    TK40StandardMuffeFinder* FStandardMuffeFinder = nullptr;
    TK40FlanschstutzenFinder* FFlanschStutzenFinder = nullptr;
    TK40LUNOXFlanschstutzenFinder* FLUNOXFlanschStutzenFinder = nullptr;
    TK40FernoFlanschStutzenFinder* FFernoFlanschStutzenFinder = nullptr;
    TK40EqualGewindeStutzenFinder* FEqualGewindeStutzenFinder = nullptr;
    TK40GreaterGewindeStutzenFinder* FGreaterGewindeStutzenFinder = nullptr;
    TK40LowestGewindeStutzenFinder* FLowestGewindeStutzenFinder = nullptr;
    TK40LUNOXGewindeStutzenFinder* FLUNOXGewindeStutzenFinder = nullptr;
    TK40LufttopfFinder* FLufttopfFinder = nullptr;
    TK40FERNORedStueckFinder* FFERNORedStueckFinder = nullptr;
    TK40SchutzkappeFinder* FSchutzkappeFinder = nullptr;
};

/// The facade made last (empty when none exists): the one every caller looks parts up through.
/// Filled by the facade's constructor, emptied by its destructor.
nlib::ProcessSlot<Tk40TDBQuery*>& TDBQuerySlot();
/// The facade in TDBQuerySlot, nullptr when none exists.
Tk40TDBQuery* TDBQuery();

} // namespace tdb40
