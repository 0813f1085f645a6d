#pragma once

// The demo database's families that build on the base tables: each family fills its lists in a
// source file of its own from what the base families stored before it (materials, dimensions,
// tubes, flanges, profiles, end caps), so that further families join with one line in the
// builder. Values without a public standard are our own; each family's tables say which.

#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace tdb40 {
class TArtikelDef;
class TBauCustomRohr;
class TBauVorschweissFlansch;
class TRohrDimension;
class TTDB40;
class TTDBBauteil;
class TTDBRoot;
class TWerkstoff;
class TWSEdelStahl;
class TWSStahl;
} // namespace tdb40

namespace tdb40demo {

/// A fixed date for prices and drawings, so that every run writes the same bytes.
inline constexpr double kDemoDatum = 46023; // 2026-01-01
/// The test pressure of the square end caps of pressure stage PN 16 (above the stock caps' 10 bar).
inline constexpr double kDemoPN16Pruefdruck = 25;

/// What the base families leave to the others: the root, the materials (steel "S", stainless
/// "E") and the parts the later families link to, keyed as the base families keep them.
struct TDemoContext {
    tdb40::TTDBRoot& Root;
    tdb40::TWSStahl* Stahl;
    tdb40::TWSEdelStahl* Edelstahl;
    /// Tube dimensions by DN.
    const std::map<int32_t, tdb40::TRohrDimension*>& RohrDims;
    /// Welding-neck flanges by material key, pressure and DN.
    const std::map<std::tuple<QString, tdb40::TNenndruckTyp, int32_t>, tdb40::TBauVorschweissFlansch*>& Vorschweiss;
    /// The tube a flanged nozzle of a material key and DN is made of.
    const std::map<std::pair<QString, int32_t>, tdb40::TBauCustomRohr*>& StutzenRohre;

    tdb40::TWerkstoff* Werkstoff(bool edelstahl) const;
};

/// Article data of a component: "DEMO-" + number, material (none for the other group's parts),
/// stock and price units, weight and price per kg.
void DemoArtikel(tdb40::TTDBBauteil* b, const QString& artikelNr, tdb40::TWerkstoff* ws, double gewicht,
                 double preisProKg, tdb40::Tk40MengenEinheit me = tdb40::Tk40MengenEinheit::Stueck);

/// The ordered article of a plain article component (drain troughs, holders, name plates,
/// consoles): the component's own number and text, unit "Stk" and the lot size.
void DemoArtikelDef(tdb40::TArtikelDef& def, const tdb40::TTDBBauteil& b, int32_t losgroesse);

/// The component's weight from its material volume (mm³) and the material's density; 0 when
/// the volume is not a positive number.
double DemoGewicht(tdb40::TTDBBauteil* b, tdb40::TWerkstoff* ws);

/// Weld-on nipples of every pipe thread, steel and stainless.
void DemoAnschweissnippel(const TDemoContext& ctx);
/// FERNO flanged nozzles: the welding-neck flanged nozzle on a weld-on nipple for each valve
/// series. Needs the nipples.
void DemoFernoFlanschStutzen(const TDemoContext& ctx);
/// Drain troughs with their holders and the distributor body bars.
void DemoEntleerrinnen(const TDemoContext& ctx);
/// Name plates.
void DemoBezeichnungsschilder(const TDemoContext& ctx);
/// Console shoes, round-tube mounts, standing and wall consoles, wall fixings and the
/// separator's standing consoles, steel and stainless. Needs the profiles and end caps.
void DemoKonsolen(const TDemoContext& ctx);
/// Sockets, drain pipes, distributor connection pieces, threaded nozzles (straight and
/// conical), conical nozzles and oval-flange nozzles.
void DemoStutzen(const TDemoContext& ctx);
/// Sheet-metal blanks and the miscellaneous parts of every material group.
void DemoBlechUndDivers(const TDemoContext& ctx);
/// The thinnest sheet of the blanks at least the thickness thick; 0 when none is.
double DemoBlechDicke(double mindestens);
/// The planning parameters.
void DemoParameter(const TDemoContext& ctx);
/// Saws, hoists, welding data and the flame cutting machines.
void DemoMaschinen(const TDemoContext& ctx);
/// The pre-calculation rates and work-step times. Needs the machines.
void DemoVorkalkulation(const TDemoContext& ctx);
/// Double-chamber end caps of every kind and TypQ end caps, steel and stainless.
void DemoDoppelkammerEndboeden(const TDemoContext& ctx);
/// Special steel tubes of the outside diameters that no nominal size names.
void DemoSonderrohre(const TDemoContext& ctx);
/// Sleeves cut from the steel seamless tubes. Needs the tubes.
void DemoHuelsen(const TDemoContext& ctx);
/// Fixed-length tubes cut from the steel seamless tubes. Needs the tubes.
void DemoFixRohre(const TDemoContext& ctx);
/// Straight and conical intermediate tubes of the steel seamless tubes. Needs the tubes.
void DemoZwischenrohre(const TDemoContext& ctx);
/// Stainless special bends with straight legs. Needs the stainless tubes.
void DemoSonderboegen(const TDemoContext& ctx);
/// Spring washers and spring discs of the metric sizes, steel and stainless.
void DemoFederscheiben(const TDemoContext& ctx);
/// Insulation bands.
void DemoIsoBaender(const TDemoContext& ctx);
/// The parts only the distributor definitions use: the single chamber's hollow section, its
/// 50 mm foam shells and the tie-rod tubes, steel and stainless.
void DemoVerteilerTeile(const TDemoContext& ctx);
/// The distributor definitions of the kinds without fixed automatic nozzles, steel and
/// stainless, and the special consoles.
void DemoVerteiler(const TDemoContext& ctx);
/// The separator definitions of the five kinds with their executions. Needs the parts.
void DemoHYS(const TDemoContext& ctx);
/// The distributor definitions with fixed automatic nozzles, then the chambers, insulations,
/// consoles, tie rods, sleeve rules and chamber connections of every distributor definition.
/// Needs the parts. It comes after the separators: a loaded copy meets the separators' links
/// before the fixed places' ones, so the built file and a copy saved after loading hold the
/// same bytes.
void DemoVerteilerFix(const TDemoContext& ctx);

/// The media folder's contents: "BREP/<ArtikelNr>.brep" of every part whose 3-D body comes from
/// its CAD file, the pictograms of the console kinds and wall fixings, and "Textures/Thread.png".
void DemoMedia(tdb40::TTDB40& tdb, const QString& folder);

} // namespace tdb40demo
