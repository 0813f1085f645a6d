/*
 * Registers the types of the parts database with the type registry and keeps a separate count of
 * initialisations. RegisterTDB40 is the way in: on its first call it opens a registration under
 * the library's name, runs RegisterTDB40Types, which calls the register functions of the
 * individual units one after the other, and closes the registration again. InitTDB40 and
 * ShutdownTDB40 only move the count and neither add nor remove types, so a program that needs the
 * types has to call RegisterTDB40 as well.
 */
#include "tdb40/TDB40Init.h"

#include "nlib/core/Rtti.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/armatur/TDB40StandardArmatur.h"
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"
#include "tdb40/armatur/extended/TDB40ExtendedArmatur.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschBlindFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlanschAnschluss.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
// The end caps.
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"
#include "tdb40/bauteil/TDB40BauteilFlachgewoelbt.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilAnschweissnippel.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
// The nozzle parts.
#include "tdb40/bauteil/TDB40BauteilStutzenEntleerrohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"
#include "tdb40/bauteil/TDB40BauteilNenndruck.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilFarbe.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungBand.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilNenndruck.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"
#include "tdb40/bauteil/TDB40BauteilVerschlussStopfen.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"
// The steel profiles, the consoles and their groups.
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40DataNorm.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/maschine/TDB40Schweissen.h"
#include "tdb40/vorkalk/TDB40VKKeyValue.h"
#include "tdb40/vorkalk/TDB40VKPro.h"
#include "tdb40/vorkalk/TDB40VKRuestzeitProDim.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"
#include "tdb40/vorkalk/TDB40VorkalkFertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkFremdfertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkKammer.h"
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"
#include "tdb40/vorkalk/TDB40VorkalkStutzen.h"
#include "tdb40/vorkalk/TDB40VorkalkTypes.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"
#include "tdb40/productdef/TDB40ProductDefEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefHuelse.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/K40Types.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/TDB40Types.h"
#include "tdb40/types/Tk40Position3D.h"

namespace tdb40 {

namespace {
// Number of InitTDB40 calls not yet matched by ShutdownTDB40; it does not go below 0. It is a
// plain int without locking, so callers on several threads have to take turns.
int g_initCount = 0;

/// Every type of the parts-database library that the streams may meet; types reached from
/// these (ancestors, fields, template arguments) are registered with them.
void RegisterTDB40Types()
{
    // A new unit needs its header included above and its register function called in this list.
    // The direct call also makes the linker keep the unit's object file when nothing else refers
    // to it. The list starts with the general types, followed by the super values and the enum
    // super values that go with them.
    RegisterTypesOfTDB40Types();
    RegisterTDB40SuperValues();
    RegisterTDB40EnumSuperValues();
    // The K40 units repeat the sequence used for the TDB40 ones: types first, then super values,
    // then enum super values.
    RegisterTypesOfK40Types();
    RegisterK40SuperValues();
    RegisterK40EnumSuperValues();
    RegisterTypesOfTk40Position3D();
    RegisterTypesOfTDB40DataNorm();
    // The separator groups registered near the end include this unit's header, as their material
    // group is built on a material type.
    RegisterTypesOfTDB40Werkstoff();
    RegisterTypesOfTDB40ArmaturNorm();
    RegisterTypesOfTDB40Dimension();
    RegisterTypesOfTDB40ArtikelDef();
    RegisterTypesOfTDB40BasicGrp();
    // TDB40Func.h declares an interval that owns two links to TRohrDimension. As field types and
    // template arguments are registered along with a class, this call can reach dimension types
    // too, whether or not their own unit has had its turn.
    RegisterTypesOfTDB40Func();
    RegisterTypesOfTDB40Maschine();
    RegisterTypesOfTDB40Schweissen();
    RegisterTypesOfTDB40BSM();
    // The machine group follows the machine, welding and BSM units. The same pattern, single units
    // first and the group unit after them, recurs in the component families below.
    RegisterTypesOfTDB40MaschineGrp();
    // The costing units start with their shared types and end with
    // RegisterTypesOfTDB40Vorkalkulation, after the individual operations.
    RegisterTypesOfTDB40VorkalkTypes();
    RegisterTypesOfTDB40VorkalkArbeitsgang();
    RegisterTypesOfTDB40VKPro();
    RegisterTypesOfTDB40VKKeyValue();
    RegisterTypesOfTDB40VKRuestzeitProDim();
    RegisterTypesOfTDB40VorkalkSaegen();
    RegisterTypesOfTDB40VorkalkFremdfertigung();
    RegisterTypesOfTDB40VorkalkStutzen();
    RegisterTypesOfTDB40VorkalkKammer();
    RegisterTypesOfTDB40VorkalkFertigung();
    RegisterTypesOfTDB40Vorkalkulation();
    RegisterTypesOfTDB40ParamGrp();
    // The catalogue: the component base and the family bases.
    RegisterTypesOfTDB40Bauteil();
    // These bases are called ahead of the families, but a derived class would also bring its
    // ancestors along by itself. The early place keeps the list readable from the general to the
    // particular.
    RegisterTypesOfTDB40BauteilProfil();
    RegisterTypesOfTDB40BauteilNenndruck();
    RegisterTypesOfTDB40BauteilEndboden();
    // Flanges, their collars and the flange groups.
    RegisterTypesOfTDB40BauteilFlansch();
    RegisterTypesOfTDB40BauteilFlanschVorschweissFlansch();
    RegisterTypesOfTDB40BauteilFlanschLosFlanschAnschluss();
    RegisterTypesOfTDB40BauteilFlanschLosFlansch();
    RegisterTypesOfTDB40BauteilFlanschBlindFlansch();
    // The flange group comes after the four flange units; a further flange unit belongs above this
    // call to keep that order.
    RegisterTypesOfTDB40BauteilFlanschGrp();
    // The end caps.
    RegisterTypesOfTDB40BauteilKloepperboden();
    RegisterTypesOfTDB40BauteilFlachgewoelbt();
    RegisterTypesOfTDB40BauteilEndbodenStandard();
    // Placed after the cap units and the standard cap unit, in the same way as the flange group.
    RegisterTypesOfTDB40BauteilEndbodenGrp();
    RegisterTypesOfTDB40BauteilRohr();
    RegisterTypesOfTDB40BauteilGewindeRohr();
    RegisterTypesOfTDB40BauteilRohrBogen();
    RegisterTypesOfTDB40BauteilRohrReduzierung();
    RegisterTypesOfTDB40BauteilRohrZwischenrohr();
    RegisterTypesOfTDB40BauteilAnschweissnippel();
    // Two group units close the pipe family: this one and the one for the fittings, after the
    // pipe, bend, reducer, intermediate pipe and weld-on nipple units.
    RegisterTypesOfTDB40BauteilRohrGrp();
    RegisterTypesOfTDB40BauteilRohrformteilGrp();
    // Sockets, drain pipes, threaded, oval-flange and connection-socket nozzles.
    RegisterTypesOfTDB40BauteilStutzenMuffe();
    RegisterTypesOfTDB40BauteilStutzenEntleerrohr();
    RegisterTypesOfTDB40BauteilStutzenVertAnschlMuffe();
    RegisterTypesOfTDB40BauteilStutzenGewinde();
    RegisterTypesOfTDB40BauteilStutzenGewindeKonisch();
    RegisterTypesOfTDB40BauteilStutzenOvalFlansch();
    // Insulation shells and bands, small parts, fasteners and their groups.
    RegisterTypesOfTDB40BauteilIsolierungPU();
    RegisterTypesOfTDB40BauteilIsolierungBand();
    // Only the two insulation units belong to this group by name; the small parts that follow have
    // their group further down, in RegisterTypesOfTDB40BauteilZubehoerGrp.
    RegisterTypesOfTDB40BauteilIsolierungGrp();
    RegisterTypesOfTDB40BauteilFarbe();
    RegisterTypesOfTDB40BauteilSchutzkappe();
    RegisterTypesOfTDB40BauteilVerschlussStopfen();
    RegisterTypesOfTDB40BauteilBlechzuschnitt();
    RegisterTypesOfTDB40BauteilDivers();
    RegisterTypesOfTDB40BauteilLufttopf();
    RegisterTypesOfTDB40BauteilVerteilerkoerper();
    RegisterTypesOfTDB40BauteilEntleerrinne();
    RegisterTypesOfTDB40BauteilVerschraubung();
    // The steel profiles, the consoles and their groups.
    RegisterTypesOfTDB40BauteilCUProfil();
    RegisterTypesOfTDB40BauteilVierkantrohr();
    RegisterTypesOfTDB40BauteilZwischenblech();
    // The profile group stands between the profile units and the console units, so a new profile
    // unit goes above it and a new console unit below.
    RegisterTypesOfTDB40BauteilProfilGrp();
    RegisterTypesOfTDB40BauteilKonsole();
    RegisterTypesOfTDB40BauteilKonsoleArt();
    RegisterTypesOfTDB40BauteilKonsoleGrp();
    RegisterTypesOfTDB40BauteilZugabe();
    // Nozzle parts.
    RegisterTypesOfTDB40BauteilStutzenKonisch();
    RegisterTypesOfTDB40BauteilStutzenFlansch();
    RegisterTypesOfTDB40BauteilFERNORedStueck();
    RegisterTypesOfTDB40BauteilStutzenFlanschFerno();
    RegisterTypesOfTDB40BauteilZubehoerGrp();
    // The nozzle units are called in two stretches, the sockets and threaded ones further up and
    // the conical and flanged ones just above. The nozzle group comes after both.
    RegisterTypesOfTDB40BauteilStutzenGrp();
    // The component group is the last call of the catalogue, after the groups of the individual
    // families.
    RegisterTypesOfTDB40BauteilGrp();
    // The valves: types, kinds, elements, the valve and the standard catalogue.
    RegisterTypesOfTDB40ArmaturTypes();
    RegisterTypesOfTDB40ArmaturArt();
    RegisterTypesOfTDB40Bedienelement();
    RegisterTypesOfTDB40Armatur();
    RegisterTypesOfTDB40StandardArmatur();
    RegisterTypesOfTDB40ArmaturGrpStandard();
    RegisterTypesOfTDB40ExtendedArmatur();
    RegisterTypesOfTDB40ArmaturGrpExtended();
    // The overall valve group follows the standard and the extended catalogue, each of which
    // registers its valve unit before its own group unit.
    RegisterTypesOfTDB40ArmaturGrp();
    RegisterTypesOfTDB40ProductDefKammer();
    RegisterTypesOfTDB40ProductDefKammerList();
    RegisterTypesOfTDB40ProductDefIso();
    RegisterTypesOfTDB40ProductDefKonsole();
    RegisterTypesOfTDB40ProductDefAutoStutzen();
    // The base unit is the sixth of the product definitions, not the first. That works because
    // ancestors are registered together with the classes derived from them, so the order of these
    // calls does not have to follow the inheritance.
    RegisterTypesOfTDB40ProductDefBase();
    RegisterTypesOfTDB40ProductDefVerteilerAusf();
    // The link lists that the separator groups hold as fields come from this unit's header; the
    // groups themselves follow after the remaining product definitions.
    RegisterTypesOfTDB40ProductDefHYS();
    RegisterTypesOfTDB40ProductDefMaxStutzenDim();
    RegisterTypesOfTDB40ProductDefEntleerrinne();
    RegisterTypesOfTDB40ProductDefHuelse();
    RegisterTypesOfTDB40ProductDefKammerVerbindung();
    RegisterTypesOfTDB40ProductDefVerteiler();
    RegisterTypesOfTDB40ProductDefVerteilerArten();
    RegisterTypesOfTDB40VerteilerDefGrp();
    RegisterTypesOfTDB40HYSDefGrp();
    // The root creates and owns the separator groups and stands above the other groups of the
    // database, so it comes after their units. Only the file unit follows it.
    RegisterTypesOfTDB40Root();
    RegisterTypesOfTDB40File();
}
} // namespace

// Can be called any number of times: the first call does the work and later ones return at once.
// The flag has no lock of its own, so the first call should be finished before other threads call
// this function.
void RegisterTDB40()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work starts, so a nested call made during registration returns at once and
    // does not open a second registration inside the first.
    registered = true;
    // Everything registered up to EndRegistration is filed under this one name. A new register
    // call belongs in RegisterTDB40Types, which keeps it between the two calls.
    nlib::TypeRegistry::BeginRegistration(u"tdb40");
    RegisterTDB40Types();
    nlib::TypeRegistry::EndRegistration();
}

// Counts only; the types are not registered from here. Each call should be paired with one
// ShutdownTDB40.
void InitTDB40()
{
    ++g_initCount;
}

// The registered types stay in place even when the count returns to 0, and a later RegisterTDB40
// still returns at once.
void ShutdownTDB40()
{
    // A surplus call leaves the count at 0. After one InitTDB40 and two ShutdownTDB40 calls it is
    // 0, not -1, so the next InitTDB40 brings it to 1 as expected.
    if (g_initCount > 0)
        --g_initCount;
}

} // namespace tdb40
