/*
 * Fills a parts database in memory with demonstration steel and stainless parts computed from
 * constant tables, then saves it to a file and, on request, has media written and signed for it.
 * The command entry point parses its arguments and calls BuildDemoTDB, which runs a one-shot
 * builder over the tables. The builder works in a fixed order: materials and dimensions first,
 * then tubes, fasteners and flanges, whose pointers it keeps in maps keyed by size, material code
 * and pressure for the later steps. After its own steps it passes these maps in a context to the
 * DemoXxx functions. A flange row with an unknown pressure or size throws EDemoTable, which ends
 * the run before anything is saved.
 */
#include "tdb40demo/TDB40Demo.h"
#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/core/TNLIO.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/armatur/TDB40StandardArmatur.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschBlindFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlanschAnschluss.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilFarbe.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/bauteil/TDB40BauteilVerschlussStopfen.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Constants.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// --- tables -----------------------------------------------------------------------------------

// Materials: EN 10025-2 S235JR and EN 10028-2 P235GH (1.0038, 1.0345), EN 10088-2 X5CrNi18-10
// and X6CrNiMoTi17-12-2 (1.4301, 1.4571); densities in kg/dm³ after EN 10088-1.
struct TDemoWerkstoffRow {
    const char16_t* Name;
    const char16_t* Nummer;
    double Dichte;
    // Decides which of the two material lists the row goes into, and so which of the builder's
    // material pointers it can become.
    bool Edelstahl;
};
// The order of the rows counts: the first steel row becomes the general steel of the demo. The
// boiler steel and the default stainless steel are picked by comparing with P235GH and 1.4571, so
// renaming those rows changes the choice.
constexpr TDemoWerkstoffRow kDemoWerkstoffe[] = {
    {u"S235JR", u"1.0038", 7.85, false},
    {u"P235GH", u"1.0345", 7.85, false},
    {u"1.4301", u"1.4301", 7.90, true},
    {u"1.4571", u"1.4571", 7.98, true},
};

// Tube sizes DN 10 .. 500: outside diameters of EN 10220 series 1; walls of the usual series of
// EN 10216-1/-2 (seamless), EN 10216-2 P235GH boiler tubes, EN 10217-1/-2 (welded) and
// EN ISO 1127 (stainless, series as used for distributors).
const std::vector<TDemoRohrRow> kDemoRohre = {
    {10, 17.2, 1.8, 2.0, 1.8, 1.6},    {15, 21.3, 2.0, 2.3, 2.0, 2.0},    {20, 26.9, 2.3, 2.6, 2.0, 2.0},
    {25, 33.7, 2.6, 2.9, 2.3, 2.0},    {32, 42.4, 2.6, 2.9, 2.6, 2.0},    {40, 48.3, 2.6, 2.9, 2.6, 2.0},
    {50, 60.3, 2.9, 3.2, 2.9, 2.0},    {65, 76.1, 2.9, 3.6, 2.9, 2.0},    {80, 88.9, 3.2, 4.0, 3.2, 2.0},
    {100, 114.3, 3.6, 4.5, 3.6, 2.0},  {125, 139.7, 4.0, 5.0, 4.0, 2.0},  {150, 168.3, 4.5, 5.6, 4.5, 2.0},
    {200, 219.1, 6.3, 6.3, 5.9, 2.6},  {250, 273.0, 6.3, 7.1, 6.3, 3.0},  {300, 323.9, 7.1, 8.0, 7.1, 3.0},
    {350, 355.6, 8.0, 8.8, 7.1, 3.0},  {400, 406.4, 8.8, 10.0, 8.0, 3.0}, {450, 457.0, 10.0, 10.0, 8.0, 3.0},
    {500, 508.0, 11.0, 11.0, 8.0, 3.0},
};

// Tube sizes of series 2: the outside diameters of EN 1092-1 column B (the former DIN series)
// where they differ from series 1, with the walls of the same tube kinds. Steel flanges prefer
// series 2 where a size has both, so the demo holds it for one size only, DN 32 (38.0 mm), with
// its steel tubes and flanges; stainless, threaded and tube nozzles stay on series 1.
const std::vector<TDemoRohrRow> kDemoRohreReihe2 = {
    {32, 38.0, 2.6, 2.9, 2.6, 0},
};

// Pipe threads ½" .. 2": ISO 228-1 / ISO 7-1 outside, minor and pitch diameter, pitch and
// thread depth; ISO 7-1 useful thread length and gauge length. EN 10255 medium series walls.
struct TDemoGewindeRow {
    const char16_t* Name;
    // Stored as the value of the thread dimension, so it is also the key with which later steps
    // find that dimension again through FindDim.
    int32_t DN;
    double Aussen;
    double Kern;
    double Flanken;
    double Steigung;
    double Tiefe;
    double Nutzbar;
    double Bezug;
    double Rohr;   // EN 10255 tube outside diameter
    double Wandst; // EN 10255 series M
};
// Rows must stay in ascending size, because the reducing pieces take the one or two rows before a
// thread as its smaller partners. The diameters hang together by the thread depth: for R 1/2,
// 20.955 - 1.162 = 19.793 is the pitch diameter and 20.955 - 2 x 1.162 = 18.631 the minor one.
constexpr TDemoGewindeRow kDemoGewinde[] = {
    {u"R 1/2", 15, 20.955, 18.631, 19.793, 1.814, 1.162, 13.2, 8.2, 21.3, 2.6},
    {u"R 3/4", 20, 26.441, 24.117, 25.279, 1.814, 1.162, 14.5, 9.5, 26.9, 2.6},
    {u"R 1", 25, 33.249, 30.291, 31.770, 2.309, 1.479, 16.8, 10.4, 33.7, 3.2},
    {u"R 1 1/4", 32, 41.910, 38.952, 40.431, 2.309, 1.479, 19.1, 12.7, 42.4, 3.2},
    {u"R 1 1/2", 40, 47.803, 44.845, 46.324, 2.309, 1.479, 19.1, 12.7, 48.3, 3.2},
    {u"R 2", 50, 59.614, 56.656, 58.135, 2.309, 1.479, 23.4, 15.9, 60.3, 3.6},
};

// Press-fitting sizes 15 .. 54 mm (EN 10312 stainless system tubes, series 2 walls) with the
// insertion depths of the usual press systems.
struct TDemoPressfRow {
    // Used three ways: as the name and value of the press dimension, as its diameter, and as the
    // outside diameter for the weight of the tube.
    int32_t D;
    double Einpresstiefe;
    double Wandst;
};
constexpr TDemoPressfRow kDemoPressf[] = {{15, 20, 1.0}, {18, 20, 1.0}, {22, 21, 1.2}, {28, 23, 1.2},
                                          {35, 26, 1.5}, {42, 30, 1.5}, {54, 35, 1.5}};

// Metric fasteners M 8 .. M 24: ISO 4017 hexagon head screws (head height k, width across
// flats s), ISO 4032 nuts (height m), ISO 7089 washers (d1, d2, h).
struct TDemoSchraubeRow {
    // Thread size, which is at the same time the nominal diameter in mm and the key of the
    // dimension, bolt and nut maps.
    int32_t M;
    double K;
    double S;
    double MutterM;
    double ScheibeD1;
    double ScheibeD2;
    double ScheibeH;
};
// Ascending order matters here: where two threads suit a flange hole, SchraubSatz takes the later
// row, so the larger thread wins.
constexpr TDemoSchraubeRow kDemoSchrauben[] = {
    {8, 5.3, 13, 6.8, 8.4, 16, 1.6},     {10, 6.4, 16, 8.4, 10.5, 20, 2.0},  {12, 7.5, 18, 10.8, 13.0, 24, 2.5},
    {16, 10.0, 24, 14.8, 17.0, 30, 3.0}, {20, 12.5, 30, 18.0, 21.0, 37, 3.0}, {24, 15.0, 36, 21.5, 25.0, 44, 4.0},
};
// ISO 4017 lengths kept in stock.
constexpr double kDemoSchraubenLaengen[] = {30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100, 110, 120};

// EN 1092-1 flanges PN 6 .. 40, DN 10 .. 300: D, K, L x N from the standard's tables; plate
// thickness and type-11 height after the standard's series (DIN 2631 .. 2635 values), sealing
// face d1 (form B1).
const std::vector<TDemoFlanschRow> kDemoFlansche = {
    // PN 6
    {6, 10, 75, 50, 11, 4, 12, 28, 35},
    {6, 15, 80, 55, 11, 4, 12, 28, 40},     {6, 20, 90, 65, 11, 4, 14, 30, 50},
    {6, 25, 100, 75, 11, 4, 14, 35, 60},    {6, 32, 120, 90, 14, 4, 14, 35, 70},
    {6, 40, 130, 100, 14, 4, 14, 38, 80},   {6, 50, 140, 110, 14, 4, 14, 38, 90},
    {6, 65, 160, 130, 14, 4, 14, 38, 110},  {6, 80, 190, 150, 18, 4, 16, 42, 128},
    {6, 100, 210, 170, 18, 4, 16, 45, 148}, {6, 125, 240, 200, 18, 8, 18, 48, 178},
    {6, 150, 265, 225, 18, 8, 18, 48, 202}, {6, 200, 320, 280, 18, 8, 20, 55, 258},
    {6, 250, 375, 335, 18, 12, 22, 60, 312}, {6, 300, 440, 395, 22, 12, 22, 62, 365},
    // PN 10
    {10, 10, 90, 60, 14, 4, 16, 35, 40},
    {10, 15, 95, 65, 14, 4, 16, 35, 45},     {10, 20, 105, 75, 14, 4, 18, 38, 58},
    {10, 25, 115, 85, 14, 4, 18, 38, 68},    {10, 32, 140, 100, 18, 4, 18, 40, 78},
    {10, 40, 150, 110, 18, 4, 18, 42, 88},   {10, 50, 165, 125, 18, 4, 18, 45, 102},
    {10, 65, 185, 145, 18, 8, 18, 45, 122},  {10, 80, 200, 160, 18, 8, 20, 50, 138},
    {10, 100, 220, 180, 18, 8, 20, 52, 158}, {10, 125, 250, 210, 18, 8, 22, 55, 188},
    {10, 150, 285, 240, 22, 8, 22, 55, 212}, {10, 200, 340, 295, 22, 8, 24, 62, 268},
    {10, 250, 395, 350, 22, 12, 26, 68, 320}, {10, 300, 445, 400, 22, 12, 26, 68, 370},
    // PN 16
    {16, 10, 90, 60, 14, 4, 16, 35, 40},
    {16, 15, 95, 65, 14, 4, 16, 38, 45},     {16, 20, 105, 75, 14, 4, 18, 40, 58},
    {16, 25, 115, 85, 14, 4, 18, 40, 68},    {16, 32, 140, 100, 18, 4, 18, 42, 78},
    {16, 40, 150, 110, 18, 4, 18, 45, 88},   {16, 50, 165, 125, 18, 4, 18, 45, 102},
    {16, 65, 185, 145, 18, 8, 18, 45, 122},  {16, 80, 200, 160, 18, 8, 20, 50, 138},
    {16, 100, 220, 180, 18, 8, 20, 52, 158}, {16, 125, 250, 210, 18, 8, 22, 55, 188},
    {16, 150, 285, 240, 22, 8, 22, 55, 212}, {16, 200, 340, 295, 22, 12, 24, 62, 268},
    {16, 250, 405, 355, 26, 12, 26, 70, 320}, {16, 300, 460, 410, 26, 12, 28, 78, 378},
    // PN 25
    {25, 10, 90, 60, 14, 4, 16, 35, 40},
    {25, 15, 95, 65, 14, 4, 16, 38, 45},     {25, 20, 105, 75, 14, 4, 18, 40, 58},
    {25, 25, 115, 85, 14, 4, 18, 40, 68},    {25, 32, 140, 100, 18, 4, 18, 42, 78},
    {25, 40, 150, 110, 18, 4, 18, 45, 88},   {25, 50, 165, 125, 18, 4, 20, 48, 102},
    {25, 65, 185, 145, 18, 8, 22, 52, 122},  {25, 80, 200, 160, 18, 8, 24, 58, 138},
    {25, 100, 235, 190, 22, 8, 24, 65, 162}, {25, 125, 270, 220, 26, 8, 26, 68, 188},
    {25, 150, 300, 250, 26, 8, 28, 75, 218}, {25, 200, 360, 310, 26, 12, 30, 80, 278},
    {25, 250, 425, 370, 30, 12, 32, 88, 335}, {25, 300, 485, 430, 30, 16, 34, 92, 395},
    // PN 40
    {40, 10, 90, 60, 14, 4, 16, 35, 40},
    {40, 15, 95, 65, 14, 4, 16, 38, 45},     {40, 20, 105, 75, 14, 4, 18, 40, 58},
    {40, 25, 115, 85, 14, 4, 18, 40, 68},    {40, 32, 140, 100, 18, 4, 18, 42, 78},
    {40, 40, 150, 110, 18, 4, 18, 45, 88},   {40, 50, 165, 125, 18, 4, 20, 48, 102},
    {40, 65, 185, 145, 18, 8, 22, 52, 122},  {40, 80, 200, 160, 18, 8, 24, 58, 138},
    {40, 100, 235, 190, 22, 8, 24, 65, 162}, {40, 125, 270, 220, 26, 8, 26, 68, 188},
    {40, 150, 300, 250, 26, 8, 28, 75, 218}, {40, 200, 375, 320, 30, 12, 34, 88, 285},
    {40, 250, 450, 385, 33, 12, 38, 105, 345}, {40, 300, 515, 450, 33, 16, 42, 115, 410},
};

// EN 558-1 face-to-face lengths: basic series 1, 14, 15 and 20.
const std::vector<TDemoArmaturRow> kDemoArmaturen = {
    {15, 130, 108, 0, 0},    {20, 150, 117, 0, 0},    {25, 160, 127, 0, 0},    {32, 180, 140, 0, 0},
    {40, 200, 140, 240, 33}, {50, 230, 150, 250, 43}, {65, 290, 170, 270, 46}, {80, 310, 180, 280, 46},
    {100, 350, 190, 300, 52}, {125, 400, 200, 325, 56}, {150, 480, 210, 350, 56}, {200, 600, 230, 400, 60},
    {250, 730, 250, 450, 68}, {300, 850, 270, 500, 78},
};

// Spindle heights of the standard valves (our own plausible values), PN 6 and PN 16.
struct TDemoSpindelRow {
    // Selects the length column of the valve table as well as the kind of valve and its operating
    // element in StandardArmaturen.
    TEN_558_1 Reihe;
    double PN06;
    double PN16;
};
constexpr TDemoSpindelRow kDemoSpindel[] = {
    {TEN_558_1::FTF_1, 250, 280}, {TEN_558_1::FTF_14, 220, 250},
    {TEN_558_1::FTF_15, 260, 290}, {TEN_558_1::FTF_20, 180, 200},
};

// Threaded ball valves (ISO 228-1 female threads) and press-fitting ball valves: overall
// length and lever length, our own plausible values.
struct TDemoKugelhahnRow {
    // The value FindDim searches for: a nominal size for the threaded ball valves, a tube diameter
    // in mm for the press-fitting ones.
    int32_t Wert;
    double Laenge;
    double Hebel;
};
constexpr TDemoKugelhahnRow kDemoGewindeKugelhahn[] = {{15, 60, 100}, {20, 70, 110}, {25, 85, 130},
                                                      {32, 100, 150}, {40, 110, 170}, {50, 130, 200}};
constexpr TDemoKugelhahnRow kDemoPressKugelhahn[] = {{15, 90, 100}, {18, 95, 100}, {22, 105, 110}, {28, 115, 130},
                                                    {35, 135, 150}, {42, 150, 170}, {54, 170, 200}};

// Square chambers of the distributors (EN 10219 square hollow sections): outside width and
// wall; the end caps are cut from plate twice the wall, the baffle plates from 5 mm plate.
struct TDemoVierkantRow {
    double B;
    double S;
};
// Each row yields several parts per material, all derived from the wall. For 100 x 4 the stock cap
// is 8 mm thick, the PN 16 cap 12 mm, and the separator's cap and baffle plate measure 100 - 2 x 4
// = 92 mm across.
constexpr TDemoVierkantRow kDemoVierkant[] = {{80, 4}, {100, 4}, {120, 5}, {140, 5}, {160, 6}, {200, 8}};
// The separators' end caps hold their highest test pressure.
constexpr double kDemoHYSPruefdruck = 16;

// EN 10253-2 butt-welding fittings by nominal size: the bend radius of type 3D (the 2D and 5D
// radii are two and five thirds of it), the length of a reducer whose large end is that size
// and the centre-to-end distance of the equal tee.
struct TDemoFormteilRow {
    int32_t DN;
    double R3D;
    double Reduzierung;
    double TStueck;
};
// A size takes part in Formteile only if it stands both here and in the tube table with a wall
// above zero. DN 10 has no row here, so no bends, reducers or tees are made for it.
constexpr TDemoFormteilRow kDemoFormteile[] = {
    {15, 28, 38, 25},    {20, 29, 38, 29},    {25, 38, 51, 38},    {32, 48, 51, 48},    {40, 57, 64, 57},
    {50, 76, 76, 64},    {65, 95, 89, 76},    {80, 114, 89, 86},   {100, 152, 102, 105}, {125, 190, 127, 124},
    {150, 229, 140, 143}, {200, 305, 152, 178}, {250, 381, 178, 216}, {300, 457, 203, 254}, {350, 533, 330, 279},
    {400, 610, 356, 305}, {450, 686, 381, 343}, {500, 762, 508, 381},
};

// Overall lengths of the prefabricated flanged nozzles (our own values); a length that leaves
// less than 30 mm of tube below the flange is not made.
constexpr double kDemoStutzenLaengen[] = {100, 150, 200};

// Profiles: height, width and wall (for angles the two legs and the thickness, for flat bars
// width and thickness). EN 10162 cold-formed sections (the C sections with their lip width);
// EN 10219 square hollow sections, among them the distributors' chambers, and rectangular
// ones; EN 10056-1 equal-leg angles; EN 10058 flat bars (height: the C section they join).
struct TDemoProfilRow {
    double H;
    double B;
    double S;
};
struct TDemoCProfilRow {
    double H;
    double B;
    double S;
    double Schenkel;
};
constexpr TDemoCProfilRow kDemoCProfile[] = {{80, 80, 4, 20}, {100, 100, 4, 25}, {120, 120, 5, 30},
                                             {140, 140, 5, 35}, {160, 160, 6, 40}, {200, 200, 8, 50}};
constexpr TDemoProfilRow kDemoUProfile[] = {{40, 20, 2}, {50, 25, 3}, {60, 30, 3}, {80, 40, 4}, {100, 50, 4}};
constexpr TDemoProfilRow kDemoHohlprofile[] = {
    {40, 40, 3}, {50, 50, 3}, {60, 60, 4}, {80, 80, 4}, {100, 100, 4}, {120, 120, 5},
    {140, 140, 5}, {160, 160, 6}, {200, 200, 8}, {80, 40, 3}, {100, 50, 4}, {120, 60, 4},
};
constexpr TDemoProfilRow kDemoWinkel[] = {{30, 30, 3}, {40, 40, 4}, {50, 50, 5}, {60, 60, 6},
                                          {70, 70, 7}, {80, 80, 8}, {100, 100, 10}};
// The first number is the height of the C section the bar joins. The article number is made of the
// second and third, the bar's own width and thickness.
constexpr TDemoProfilRow kDemoFlachstahl[] = {{80, 80, 5}, {100, 100, 5}, {120, 120, 6},
                                              {140, 140, 6}, {160, 160, 8}, {200, 200, 10}};

// Stock length of the tubes.
constexpr double kDemoRohrLaenge = 6000;

// Read in both directions: DemoPN turns the number of a flange row into the enum value, and
// NenndruckBar turns the enum value back into the number for article numbers. A new pressure stage
// needs its pair here before flange rows can use it.
constexpr std::pair<int32_t, TNenndruckTyp> kDemoPN[] = {
    {6, TNenndruckTyp::pn06}, {10, TNenndruckTyp::pn10}, {16, TNenndruckTyp::pn16},
    {25, TNenndruckTyp::pn25}, {40, TNenndruckTyp::pn40},
};

// --- filling ----------------------------------------------------------------------------------

TNenndruckTyp DemoPN(int32_t pn)
{
    // A pressure without an entry gives pnNone instead of an error. Flansche turns that into an
    // EDemoTable naming the row.
    for (const auto& [bar, typ] : kDemoPN)
        if (bar == pn)
            return typ;
    return TNenndruckTyp::pnNone;
}

} // namespace

// The casts give both arms of the conditional the same pointer type, as the two members point to
// different classes.
TWerkstoff* TDemoContext::Werkstoff(bool edelstahl) const
{
    return edelstahl ? static_cast<TWerkstoff*>(Edelstahl) : static_cast<TWerkstoff*>(Stahl);
}

// Sets the article data common to the demo parts: number, text, material, weight, price and units.
// The weight is per unit of `me`, so callers selling by the metre pass the weight of one metre.
// `ws` is null for parts without a material, such as insulation, caps and paint.
void DemoArtikel(TTDBBauteil* b, const QString& artikelNr, TWerkstoff* ws, double gewicht, double preisProKg,
                 Tk40MengenEinheit me)
{
    // The prefix is added here, so callers pass the number without it. They build the material
    // code and the sizes into the number to keep the articles apart.
    b->SetArtikelNr(u"DEMO-"_s + artikelNr);
    b->SetArtikelText(u"Demo-Artikel "_s + artikelNr);
    b->WerkstoffLink()->SetTypedObject(ws);
    b->SetMELager(me);
    b->SetMEPreis(me);
    b->SetPreismengeneinheit(1);
    // A weight that is zero, negative, infinite or not a number becomes 0.1 kg. A part whose
    // volume cannot be computed thus still gets a positive weight and a price above the base of
    // 1.00.
    const double kg = std::isfinite(gewicht) && gewicht > 0 ? gewicht : 0.1;
    b->SetStammdatenGewicht(std::round(kg * 1000) / 1000);
    b->SetKaufteil(true);
    // Base price of 1.00 plus the weight times the rate, rounded to two decimals: 2.5 kg at 4 per
    // kg cost 11.00. The weight used here is the unrounded one, not the value rounded to grams
    // above.
    b->SetEPreis(std::round((1.0 + kg * preisProKg) * 100) / 100);
    b->SetPreisDatum(kDemoDatum);
    b->ResetStammdaten();
}

// Takes number and text from the finished part, so DemoArtikel has to run on `b` before this.
void DemoArtikelDef(TArtikelDef& def, const TTDBBauteil& b, int32_t losgroesse)
{
    def.SetArtikelNr(b.ArtikelNr());
    def.SetKurztext1(b.ArtikelText());
    def.SetMengeneinheit(u"Stk"_s);
    def.SetLosgroesse(losgroesse);
}

namespace {

/// The weight of one metre of tube.
double DemoMeterGewicht(double da, double s, TWerkstoff* ws)
{
    // Cross-section of the ring, taken at its mean diameter, times 1000 mm of length. The factor
    // 1e-6 turns mm³ times kg/dm³ into kg. For 60.3 x 2.9 in steel of density 7.85 that is 522.95
    // mm² and 4.105 kg per metre.
    return std::numbers::pi * (da - s) * s * 1000 * ws->Dichte() * 1e-6;
}

} // namespace

// Asks the part for its own volume, so the geometry must be set completely before the call. A
// volume that is not finite or not positive gives 0, which DemoArtikel then replaces with 0.1 kg.
double DemoGewicht(TTDBBauteil* b, TWerkstoff* ws)
{
    const double v = b->GetMaterialVolumen();
    return std::isfinite(v) && v > 0 ? v * ws->Dichte() * 1e-6 : 0;
}

namespace {

// One-shot builder: Build runs once on a database and fills the maps as it goes. The pointers in
// the maps refer to objects inside that database or to rows of the tables; the builder owns none
// of them, so both must outlive it.
class TDemoBuilder {
public:
    // The root is dereferenced at once, so the database must already have one when the builder is
    // created.
    TDemoBuilder(TTDB40& tdb, const TDemoTables& tables) : m_tdb(tdb), m_tables(tables), m_root(*tdb.Root()) {}

    // The order of the calls is a chain of dependencies. Dimensionen has to precede all steps that
    // look up a size, the tube steps and Material have to precede FlanschStutzen, which joins
    // their results, and the DemoXxx functions come after the maps are filled. A step moved
    // forward would find its maps empty and skip parts or throw from at().
    void Build()
    {
        Werkstoffe();
        Dimensionen();
        TTDBBauteilGrp& bauteile = *m_root.BauteilGrp();
        TStahlBauteilGrp& stahl = *bauteile.StahlBauteilGrp();
        TEdelStahlBauteilGrp& edel = *bauteile.EdelStahlBauteilGrp();
        // Besides adding tubes, the two tube steps record one tube per size and material in
        // m_stutzenRohre, which the flanged nozzles need further down.
        StahlRohre(*stahl.RohrGrp());
        EdelstahlRohre(*edel.RohrGrp());
        // The material code, S or E, is part of the map keys and of the article numbers. It must
        // be the same text here and in the later calls for that material, or the lookups miss.
        Material(*stahl.Verschraubung(), *stahl.FlanschGrp(), *stahl.EndbodenGrp(), m_stahl, u"S"_s, false);
        Material(*edel.Verschraubung(), *edel.FlanschGrp(), *edel.EndbodenGrp(), m_edelstahl, u"E"_s, true);
        // Runs after Material because its flanges need the steel bolts and nuts recorded there,
        // and because the flange rows have been checked by then.
        Reihe2(*stahl.RohrGrp(), *stahl.FlanschGrp());
        Formteile(*stahl.RohrFormteileGrp(), stahl.RohrFormteileGrp()->ReduzierungExzList(),
                  stahl.RohrFormteileGrp()->TStueckList(), m_stahl, u"S"_s, false);
        Formteile(*edel.RohrFormteileGrp(), edel.RohrFormteileGrp()->ReduzierungExzList(), nullptr, m_edelstahl,
                  u"E"_s, true);
        FlanschStutzen(*stahl.StutzenGrp()->FlanschStutzenGrp(), m_stahl, u"S"_s);
        Profile(*stahl.ProfilGrp(), m_stahl, u"S"_s, false);
        Profile(*edel.ProfilGrp(), m_edelstahl, u"E"_s, true);
        Isolierung(*bauteile.SonstBauteilGrp()->IsolierungGrp());
        Kleinteile(stahl, edel, *bauteile.SonstBauteilGrp());
        FernoReduzierstuecke(*stahl.ZubehoerGrp()->FERNORedStueckList());
        KonsolenTopf(*stahl.KonsoleGrp(), m_stahl, u"S"_s);
        KonsolenTopf(*edel.KonsoleGrp(), m_edelstahl, u"E"_s);
        FlanschStutzen(*edel.StutzenGrp()->FlanschStutzenGrp(), m_edelstahl, u"E"_s);
        StandardArmaturen();
        // Created only now because it hands on the material pointers and the maps of dimensions,
        // flanges and nozzle tubes, which are complete at this point.
        const TDemoContext ctx{m_root, m_stahl, m_edelstahl, m_rohrDims, m_vorschweiss, m_stutzenRohre};
        DemoAnschweissnippel(ctx);
        DemoFernoFlanschStutzen(ctx);
        DemoEntleerrinnen(ctx);
        DemoBezeichnungsschilder(ctx);
        DemoKonsolen(ctx);
        DemoStutzen(ctx);
        DemoBlechUndDivers(ctx);
        DemoParameter(ctx);
        DemoMaschinen(ctx);
        DemoVorkalkulation(ctx);
        DemoDoppelkammerEndboeden(ctx);
        DemoSonderrohre(ctx);
        DemoHuelsen(ctx);
        DemoFixRohre(ctx);
        DemoZwischenrohre(ctx);
        DemoSonderboegen(ctx);
        DemoFederscheiben(ctx);
        DemoIsoBaender(ctx);
        DemoVerteilerTeile(ctx);
        DemoVerteiler(ctx);
        DemoHYS(ctx);
        DemoVerteilerFix(ctx);
        for (int32_t i = 0; i < kDemoRevision; ++i)
            m_root.IncRevision();
        // Comes last, after the content and the revision are in place.
        m_tdb.Setup();
    }

private:
    // Adds the materials and picks the three the builder works with: general steel, boiler steel
    // and stainless steel. The parts made later link to these pointers, so this has to be the
    // first step.
    void Werkstoffe()
    {
        TWerkstoffGrp& grp = *m_root.BasicGrp()->WerkstoffGrp();
        for (const TDemoWerkstoffRow& r : kDemoWerkstoffe) {
            if (r.Edelstahl) {
                TWSEdelStahl* e = grp.EdelStahlList()->Add(QString::fromUtf16(r.Name));
                e->SetDichte(r.Dichte);
                e->SetWerkstoffnummer(QString::fromUtf16(r.Nummer));
                // 1.4571 is what distributors are mostly built of.
                e->SetVorgabe(QStringView(r.Nummer) == u"1.4571");
                // The first stainless row serves as a fallback until the default turns up. With
                // the present table 1.4301 is taken first and then replaced by 1.4571.
                if (!m_edelstahl || e->Vorgabe())
                    m_edelstahl = e;
            } else {
                TWSStahl* s = grp.StahlList()->Add(QString::fromUtf16(r.Name));
                s->SetDichte(r.Dichte);
                s->SetWerkstoffnummer(QString::fromUtf16(r.Nummer));
                // The first steel row stays the general steel. Later rows do not replace it, but
                // one of them may still become the boiler steel below.
                if (!m_stahl)
                    m_stahl = s;
                // Boiler tubes are of the pressure-vessel steel.
                if (QStringView(r.Name) == u"P235GH")
                    m_kesselstahl = s;
            }
        }
    }

    // Creates the tube, thread, press and metric dimensions. Tube and metric dimensions are also
    // kept in maps for the later steps; thread and press dimensions are found again through
    // FindDim on their lists. Parts link to these objects instead of holding a size of their own.
    void Dimensionen()
    {
        TDimensionGrp& grp = *m_root.BasicGrp()->DimensionGrp();
        // Index of the valve rows by nominal size, so each tube size finds its row directly. If a
        // size stood in the table twice, the last row would count.
        std::map<int32_t, const TDemoArmaturRow*> armaturen;
        for (const TDemoArmaturRow& a : m_tables.Armaturen)
            armaturen[a.DN] = &a;
        for (const TDemoRohrRow& r : m_tables.Rohre) {
            TRohrDimension* d = grp.RohrDimensionList()->Add();
            d->SetWert(r.DN);
            d->SetDurchm(r.Da);
            d->SetReihe(TRohrDimReihe::rdrReihe1);
            // The welded tube has the wall that serves as the lower limit of the size, whatever
            // other tube kinds the row holds.
            d->SetMinWandst(r.SGeschw);
            // Distance between nozzles: room for a flange of the largest pressure; our value.
            d->SetMinAbst(std::round(r.Da * 0.6 + 40));
            // Tube sizes without a valve row, such as DN 10 or DN 350, keep the values their
            // dimension was created with.
            if (auto it = armaturen.find(r.DN); it != armaturen.end()) {
                const TDemoArmaturRow& a = *it->second;
                d->SetStandardArmaturHoehe(a.Reihe1);
                d->ArmaturNormF1()->SetHoehe(a.Reihe1);
                d->ArmaturNormF1()->SetNennduecke({TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16});
                d->ArmaturNormF4()->SetHoehe(a.Reihe14);
                d->ArmaturNormF4()->SetNennduecke({TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16});
                d->ArmaturNormK1()->SetHoehe(a.Reihe20);
                d->ArmaturNormK1()->SetNennduecke({TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16});
            }
            // EN 1092-1 joins PN 10 with PN 16 up to DN 150 and PN 25 with PN 40 up to DN 150.
            if (r.DN <= 150) {
                d->SetAlias(int(TNenndruckTyp::pn10), TNenndruckTyp::pn16);
                d->SetAlias(int(TNenndruckTyp::pn25), TNenndruckTyp::pn40);
            }
            m_rohrDims[r.DN] = d;
            // Keeps a pointer to the table row, which works because the loop variable is a
            // reference into the vector. With a loop by value the pointer would dangle, and the
            // vector must not change while the builder is in use.
            m_rohre[r.DN] = &r;
        }
        for (const TDemoGewindeRow& r : kDemoGewinde) {
            TGewindeDimension* g = grp.GewindeDimensionList()->Add(QString::fromUtf16(r.Name));
            g->SetWert(r.DN);
            // The general diameter is that of the tube, not of the thread: 21.3 mm for R 1/2,
            // whose thread measures 20.955 mm outside. The thread's own diameters go into the
            // separate fields below.
            g->SetDurchm(r.Rohr);
            g->SetAussenDurchm(r.Aussen);
            g->SetKernDurchm(r.Kern);
            g->SetFlankenDurchm(r.Flanken);
            g->SetSteigung(r.Steigung);
            g->SetGewindeTiefe(r.Tiefe);
            g->SetNutzbareGewindeLaenge(r.Nutzbar);
            g->SetBezugsebene(r.Bezug);
        }
        for (const TDemoPressfRow& r : kDemoPressf) {
            TPressfDimension* p = grp.PressfDimensionList()->Add(u"%1 mm"_s.arg(r.D));
            p->SetWert(r.D);
            p->SetDurchm(r.D);
            p->SetEinpresstiefe(r.Einpresstiefe);
        }
        for (const TDemoSchraubeRow& r : kDemoSchrauben) {
            TMetrischDimension* m = grp.MetrischDimensionList()->Add();
            m->SetWert(r.M);
            m->SetDurchm(r.M);
            m_metrisch[r.M] = m;
        }
    }

    // Bolt and nut of the same thread and material for one flange joint. Both pointers refer to
    // articles in the database.
    struct TDemoSchraubSatz {
        TBauSechskantschraube* Schraube;
        TBauSechskantmutter* Mutter;
    };

    // Adds bolts, nuts and washers of one material for every metric thread. Bolts and nuts are
    // also recorded under material code and thread, which is what SchraubSatz searches, so this
    // has to run before the flanges of that material.
    void Verschraubungen(TBauVerschraubungGrp& grp, TWerkstoff* ws, const QString& kz)
    {
        constexpr double pi = std::numbers::pi;
        for (const TDemoSchraubeRow& r : kDemoSchrauben) {
            TMetrischDimension* m = m_metrisch.at(r.M);
            // Area of the full nominal diameter, without a deduction for the thread: 113.1 mm² for
            // M 12. It serves as the shank of the bolt and as the bore of the nut.
            const double kern = r.M * r.M * pi / 4;
            // The limits are 2.5 times the thread and 6 times the thread plus 30 mm. M 8 may range
            // from 20 to 78 mm and so gets the stock lengths 30 to 70, M 24 from 60 to 174 mm and
            // so gets 60 to 120.
            for (double l : kDemoSchraubenLaengen) {
                // Short bolts for small threads, long ones for large: what flanges use.
                if (l < 2.5 * r.M || l > 6 * r.M + 30)
                    continue;
                TBauSechskantschraube* s = grp.SechskantschraubeList()->Add();
                s->DimensionLink()->SetTypedObject(m);
                s->SetKopfhoehe(r.K);
                s->SetLaenge(l);
                // ISO 4017 screws are threaded up to the head, so the thread is as long as the
                // screw.
                s->SetGewindelaenge(l);
                s->SetSchluesselweite(r.S);
                // A hexagon of width s across flats has the area 0.866 s². For M 12 the head has
                // 0.866 x 18² x 7.5 = 2104 mm³.
                const double kopf = 0.866 * r.S * r.S * r.K;
                DemoArtikel(s, Format(u"ISO4017-%s-M%d-%.0f", {kz, r.M, l}), ws, (kern * l + kopf) * ws->Dichte() * 1e-6, 6);
                // The lengths come in ascending order, so each list is sorted from short to long.
                // SchraubSatz depends on that when it takes the first bolt that is long enough.
                m_schrauben[{kz, r.M}].push_back(s);
            }
            TBauSechskantmutter* mu = grp.SechskantmutterList()->Add();
            mu->DimensionLink()->SetTypedObject(m);
            mu->SetMutterhoehe(r.MutterM);
            mu->SetSchluesselweite(r.S);
            // Hexagon less bore, times the height. For M 12 this is (280.6 - 113.1) x 10.8 = 1809
            // mm³, about 14 g in steel.
            DemoArtikel(mu, Format(u"ISO4032-%s-M%d", {kz, r.M}), ws,
                        (0.866 * r.S * r.S - kern) * r.MutterM * ws->Dichte() * 1e-6, 6);
            m_muttern[{kz, r.M}] = mu;
            // Washers go into their list only. They are not recorded in a map, and Zugabe attaches
            // just bolts and nuts to a flange.
            TBauUnterlegscheibe* u = grp.UnterlegscheibeList()->Add();
            u->DimensionLink()->SetTypedObject(m);
            u->SetDurchmesser(r.ScheibeD2);
            u->SetBohrung(r.ScheibeD1);
            u->SetDicke(r.ScheibeH);
            DemoArtikel(u, Format(u"ISO7089-%s-M%d", {kz, r.M}), ws,
                        (r.ScheibeD2 * r.ScheibeD2 - r.ScheibeD1 * r.ScheibeD1) * pi / 4 * r.ScheibeH * ws->Dichte() * 1e-6, 6);
        }
    }

    /// The bolt and nut of a flange joint of two plates `b` thick: the shortest bolt in stock
    /// that reaches through both, the gasket and the nut; none for threads outside M 8 .. M 24.
    std::optional<TDemoSchraubSatz> SchraubSatz(const QString& kz, double lochDurchm, double b)
    {
        // Metric coarse bolts for EN 1092-1 holes: hole = thread + 1 .. 3 mm.
        int32_t m = 0;
        // The loop does not stop at the first hit, so the largest suitable thread wins. An 11 mm
        // hole accepts both M 8, as 8 + 3.5 > 11, and M 10, and ends with M 10. An 18 mm hole
        // accepts M 16 alone. A 30 or 33 mm hole accepts none of the rows.
        for (const TDemoSchraubeRow& r : kDemoSchrauben)
            if (r.M < lochDurchm && r.M + 3.5 > lochDurchm)
                m = r.M;
        // Without a suitable thread m is still 0, a key that is never stored, so the search fails
        // and the flange gets no bolt set.
        auto it = m_schrauben.find({kz, m});
        if (it == m_schrauben.end())
            return std::nullopt;
        // Two plates, 2 mm for the gasket, the nut and half a thread diameter of overhang. PN 16
        // DN 50 has 18 mm plates and M 16 bolts: 36 + 2 + 14.8 + 8 = 60.8 mm, so the 65 mm bolt is
        // taken.
        const double noetig = 2 * b + 2 + m_muttern.at({kz, m})->Mutterhoehe() + 0.5 * m;
        // Starts with the longest bolt, which remains the answer if none reaches the required
        // length. The list is not empty, since its entry comes into being with the first bolt
        // pushed into it.
        TBauSechskantschraube* best = it->second.back();
        for (TBauSechskantschraube* s : it->second)
            if (s->Laenge() >= noetig) {
                best = s;
                break;
            }
        return TDemoSchraubSatz{best, m_muttern.at({kz, m})};
    }

    // Registers the bolts and nuts that go with a flange. The number of bolts is read from the
    // flange, so its hole count must be set before. An empty set adds no entry at all.
    void Zugabe(TBauCustomFlansch* flansch, const std::optional<TDemoSchraubSatz>& satz)
    {
        if (!satz)
            return;
        TTDBBZBauteil* entry = m_root.BauteilGrp()->BauteilZugabe()->Add();
        entry->BauteilLink()->SetTypedObject(flansch);
        TTDBBZZugabe* s = entry->Add();
        s->BauteilLink()->SetTypedObject(satz->Schraube);
        // One bolt and one nut per hole: a flange with 8 holes gets the factor 8 for both parts.
        s->SetFactor(flansch->AnzahlSchrauben());
        TTDBBZZugabe* n = entry->Add();
        n->BauteilLink()->SetTypedObject(satz->Mutter);
        n->SetFactor(flansch->AnzahlSchrauben());
    }

    // Makes the flanges of one material from all rows of the flange table and throws EDemoTable
    // for a row whose pressure or size is unknown. Needs the dimensions and the fasteners of the
    // same material code.
    void Flansche(TBauFlanschGrp& grp, TWerkstoff* ws, const QString& kz, bool edelstahl)
    {
        for (const TDemoFlanschRow& r : m_tables.Flansche) {
            // Readable name of the row, used only in the error texts, so a fault can be found in
            // the table without counting lines.
            const QString row = Format(u"EN 1092-1 PN %d DN %d", {r.PN, r.DN});
            const TNenndruckTyp pn = DemoPN(r.PN);
            auto dim = m_rohrDims.find(r.DN);
            if (pn == TNenndruckTyp::pnNone)
                throw EDemoTable(u"Tabellenfehler in der Flanschtabelle, Zeile %1: keine Nenndruckstufe PN %2"_s.arg(row).arg(r.PN));
            if (dim == m_rohrDims.end())
                throw EDemoTable(u"Tabellenfehler in der Flanschtabelle, Zeile %1: DN %2 fehlt in der Rohrtabelle"_s.arg(row).arg(r.DN));
            // Cannot fail after the check above, because m_rohre and m_rohrDims are filled
            // together and hold the same sizes.
            const TDemoRohrRow& rohr = *m_rohre.at(r.DN);
            // Only the welding-neck flange is remembered, because the flanged nozzles are welded
            // onto it. The stainless flange gets the wall of the stainless tube, the steel one
            // that of the seamless tube.
            m_vorschweiss[{kz, pn, r.DN}] =
                FlanschSatz(grp, ws, kz, edelstahl, r, dim->second, rohr.Da, edelstahl ? rohr.SEdelstahl : rohr.SNahtlos,
                            Format(u"%s-PN%d-DN%d", {kz, r.PN, r.DN}));
        }
        // Called once after the rows, since the lapped collars depend on the tube sizes and not on
        // single flange rows.
        Boerdel(grp, ws, kz, edelstahl);
    }

    /// The welding-neck, blind and loose flange (on its collar) of a row for the tube `da` x `s`
    /// of the dimension; the welding-neck flange.
    TBauVorschweissFlansch* FlanschSatz(TBauFlanschGrp& grp, TWerkstoff* ws, const QString& kz, bool edelstahl,
                                        const TDemoFlanschRow& r, TRohrDimension* dimension, double da, double s,
                                        const QString& nr)
    {
        // Not checked for pnNone here. Both callers pass rows of the same table, and Flansche has
        // already rejected unknown pressures before Reihe2 uses those rows again.
        const TNenndruckTyp pn = DemoPN(r.PN);
        {
            // One bolt set serves all three flanges of the row, as they share the holes and the
            // plate thickness it is computed from.
            const auto satz = SchraubSatz(kz, r.L, r.B);
            // Geometry common to the three flange types. It has to run before DemoGewicht, which
            // needs the finished shape, and before Zugabe, which reads the hole count.
            const auto plate = [&](TBauCustomFlansch* f) {
                f->DimensionLink()->SetTypedObject(dimension);
                f->SetFlanschDurchm(r.D);
                f->SetLochkreis(r.K);
                f->SetLochDurchm(r.L);
                f->SetAnzahlSchrauben(r.N);
                f->SetFlanschHoehe(r.B);
            };

            TBauVorschweissFlansch* v = grp.VorschweissFlanschGrp()->GetPNList(pn)->Add();
            plate(v);
            v->SetRohrWandst(s);
            // The neck is wider than the tube by a step that grows with the size: 60.3 + 12 = 72.3
            // mm at DN 50, 114.3 + 16 = 130.3 mm at DN 100 and 219.1 + 24 = 243.1 mm at DN 200.
            v->SetFlanschHalsDurchm(da + (r.DN <= 50 ? 12 : r.DN <= 150 ? 16 : 24));
            v->SetDichtleisteDurchm(r.D1);
            v->SetDichtleisteHoehe(2);
            v->SetAnsatzHoehe(6);
            v->SetGesamtHoehe(r.H);
            // Comes after all dimensions are set, because the weight is computed from them, and
            // the price from the weight.
            DemoArtikel(v, u"EN1092-11-"_s + nr, ws, DemoGewicht(v, ws), edelstahl ? 14 : 4);
            Zugabe(v, satz);

            TBauBlindFlansch* bl = grp.BlindFlanschGrp()->GetPNList(pn)->Add();
            plate(bl);
            bl->SetDichtleisteDurchm(r.D1);
            bl->SetDichtleisteHoehe(2);
            DemoArtikel(bl, u"EN1092-05-"_s + nr, ws, DemoGewicht(bl, ws), edelstahl ? 14 : 4);
            Zugabe(bl, satz);

            // Loose flange type 02 on a type-32 collar of the same pressure.
            TBauGlatterBund* bund = grp.LosFlanschGrp()->GlatterBundList()->Add();
            bund->DimensionLink()->SetTypedObject(dimension);
            bund->SetNenndruecke({pn});
            bund->SetDurchm(r.D1);
            // The bore of the collar equals that of the tube it is welded to: 60.3 - 2 x 2.9 =
            // 54.5 mm for DN 50 in steel.
            bund->SetDurchmInnen(da - 2 * s);
            // The collar has six tenths of the flange's thickness, in whole millimetres: an 18 mm
            // plate gives 10.8, rounded to 11 mm.
            bund->SetDicke(std::round(r.B * 0.6));
            bund->SetRohrOffset(0);
            DemoArtikel(bund, u"EN1092-32-"_s + nr, ws, DemoGewicht(bund, ws), edelstahl ? 14 : 4);
            TBauLosFlansch* lo = grp.LosFlanschGrp()->GetPNList(pn)->Add();
            plate(lo);
            // The collar is created first so that the loose flange can link to it. The link also
            // settles the pressure, as both belong to the same row.
            lo->AnschlussLink()->SetTypedObject(bund);
            lo->SetInnenDurchmesser(r.D1 + 2);
            lo->SetFase(3);
            DemoArtikel(lo, u"EN1092-02-"_s + nr, ws, DemoGewicht(lo, ws), edelstahl ? 14 : 4);
            Zugabe(lo, satz);
            // Flansche stores the returned flange for the nozzles; Reihe2 drops it.
            return v;
        }
    }

    // Works from the tube sizes in m_rohre instead of the flange rows. One collar covers all three
    // pressures, so there is a single article per size and material.
    void Boerdel(TBauFlanschGrp& grp, TWerkstoff* ws, const QString& kz, bool edelstahl)
    {
        // Flanged collars (lapped pipe ends, type 35) for PN 6 .. 16 of every size up to DN 300.
        for (const auto& [dn, rohr] : m_rohre) {
            if (dn < 15 || dn > 300)
                continue;
            const double s = edelstahl ? rohr->SEdelstahl : rohr->SNahtlos;
            TBauBoerdel* bo = grp.LosFlanschGrp()->BoerdelList()->Add();
            bo->DimensionLink()->SetTypedObject(m_rohrDims.at(dn));
            bo->SetNenndruecke({TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16});
            bo->SetRohrWandst(s);
            bo->SetBoerdelWandst(s);
            // Diameter and height grow with the tube. DN 100 with 114.3 mm gets round(162.875) =
            // 163 mm in diameter and round(87.15) = 87 mm in height.
            bo->SetBoerdelDurchm(std::round(rohr->Da * 1.25 + 20));
            bo->SetHoehe(std::round(rohr->Da * 0.5 + 30));
            // Twice the wall, but at least 2 mm; the lower limit takes effect for walls under 1
            // mm.
            bo->SetRadius(std::max(2.0, 2 * s));
            DemoArtikel(bo, Format(u"EN1092-35-%s-DN%d", {kz, dn}), ws, DemoGewicht(bo, ws), edelstahl ? 14 : 4);
        }
    }

    // Makes dished and flat-domed heads for the round chambers from DN 65 up, then caps and baffle
    // plates for the square ones. The order in which caps of one width enter their list matters,
    // since a search is expected to meet the thinner stock caps first.
    void Endboeden(TBauEndbodenGrp& grp, TWerkstoff* ws, const QString& kz, bool edelstahl)
    {
        for (const auto& [dn, rohr] : m_rohre) {
            if (dn < 65)
                continue;
            const double da = rohr->Da;
            // The limits are outside diameters of the tube table: 3 mm up to DN 150, 4 mm up to DN
            // 300, 5 mm up to DN 400 and 6 mm above. The wall of the tube itself plays no part.
            const double s = da <= 168.3 ? 3 : da <= 323.9 ? 4 : da <= 406.4 ? 5 : 6;
            // DIN 28011: R = Da, r = 0.1 Da, h2 = 0.1935 Da - 0.455 s, h1 = 3.5 s.
            TBauKloepperb* k = grp.KloepperbList()->Add();
            k->SetDurchmesser(da);
            k->SetWandst(s);
            k->SetHauptRadius(da);
            k->SetNebenRadius(0.1 * da);
            // Cylindrical edge h1 plus dome h2 plus one wall, which is the overall height outside.
            // For 114.3 x 3 that is 10.5 + 22.12 - 1.37 + 3 = 34.25 mm.
            k->SetBreite(3.5 * s + 0.1935 * da - 0.455 * s + s);
            k->SetPruefdruck(16);
            DemoArtikel(k, Format(u"DIN28011-%s-%.1fx%.0f", {kz, da, s}), ws, DemoGewicht(k, ws), edelstahl ? 16 : 5);
            // Flat-domed head R = D.
            TBauFlachgew* f = grp.FlachgewList()->Add();
            f->SetDurchmesser(da);
            f->SetWandst(s);
            f->SetRadius(da);
            f->SetPruefdruck(6);
            DemoArtikel(f, Format(u"FLACHGEW-%s-%.1fx%.0f", {kz, da, s}), ws, DemoGewicht(f, ws), edelstahl ? 16 : 5);
        }
        for (const TDemoVierkantRow& q : kDemoVierkant) {
            // Makes a square cap of twice the chamber's wall. List, width and pressure are
            // parameters because the distributor and separator caps differ in just these. The
            // weight is that of the full plate: 100 x 100 x 8 mm in steel gives 0.628 kg.
            const auto cap = [&](TBauEndbodenLinkList* list, double b, double pruefdruck, const QString& nr) {
                TBauEndboden* e = list->Add();
                e->SetBreite(b);
                e->SetHoehe(b);
                e->SetWandst(2 * q.S);
                e->SetRadius1(q.S);
                e->SetRadius2(q.S);
                e->SetPruefdruck(pruefdruck);
                DemoArtikel(e, nr, ws, b * b * 2 * q.S * ws->Dichte() * 1e-6, edelstahl ? 16 : 5);
            };
            // The stock cap comes first and has the lowest test pressure of the caps for this
            // width.
            cap(grp.EinkList(), q.B, 10, Format(u"EBO-%s-%.0fx%.0fx%.0f", {kz, q.B, q.B, 2 * q.S}));
            // The next pressure stage, PN 16 (tested at 25 bar), from plate three walls thick:
            // behind the thinner caps, which a search up to their own test pressure still finds.
            {
                TBauEndboden* e = grp.EinkList()->Add();
                e->SetBreite(q.B);
                e->SetHoehe(q.B);
                e->SetWandst(3 * q.S);
                e->SetRadius1(q.S);
                e->SetRadius2(q.S);
                e->SetPruefdruck(kDemoPN16Pruefdruck);
                DemoArtikel(e, Format(u"EBO-%s-PN16-%.0fx%.0fx%.0f", {kz, q.B, q.B, 3 * q.S}), ws,
                            q.B * q.B * 3 * q.S * ws->Dichte() * 1e-6, edelstahl ? 16 : 5);
            }
            // Stainless sanitary distributors are tested at 15 bar: their caps are cut to
            // measure from the next sheet at least twice the wall, for 16 bar, behind the stock
            // caps, so a search at 10 bar still finds those first.
            if (const double blech = edelstahl ? DemoBlechDicke(2 * q.S) : 0; blech > 0) {
                // Not reached for steel, where the sheet thickness is 0, nor when DemoBlechDicke
                // returns 0 for stainless.
                TBauEndboden* e = grp.EinkList()->Add();
                e->SetBreite(q.B);
                e->SetHoehe(q.B);
                e->SetWandst(blech);
                e->SetRadius1(q.S);
                e->SetRadius2(q.S);
                e->SetPruefdruck(16);
                // Sets this cap apart from the stock caps of the same width, as it is cut to
                // measure.
                e->SetIndividuell(true);
                DemoArtikel(e, Format(u"EBO-%s-IND-%.0fx%.0fx%.0f", {kz, q.B, q.B, blech}), ws,
                            q.B * q.B * blech * ws->Dichte() * 1e-6, 16);
            }
            // A separator's cap sits inside its square tube, between the walls, and holds the
            // separators' highest test pressure.
            const double innen = q.B - 2 * q.S;
            // Width and weight are those of the space inside the tube, and so is the size in the
            // article number: a 100 x 4 chamber gives a cap numbered 92 x 92 x 8.
            cap(grp.HYSEndbList(), innen, kDemoHYSPruefdruck,
                Format(u"HYS-EBO-%s-%.0fx%.0fx%.0f", {kz, innen, innen, 2 * q.S}));
            // The baffle plate also has to pass between the walls. Its article number, however,
            // carries the outside width of the chamber, so the 92 mm plate is numbered 100.
            TBauHYSPrallbl* p = grp.HYSPrallblList()->Add();
            p->SetBreite(q.B - 2 * q.S);
            p->SetHoehe(q.B - 2 * q.S);
            p->SetWandst(5);
            DemoArtikel(p, Format(u"HYS-PRALL-%s-%.0f", {kz, q.B}), ws, (q.B - 2 * q.S) * (q.B - 2 * q.S) * 5 * ws->Dichte() * 1e-6,
                        edelstahl ? 16 : 5);
        }
    }

    /// One stock tube of a dimension: wall, stock length, article data per metre.
    template<class T>
    void DemoRohr(T* rohr, TWerkstoff* ws, double da, double s, const QString& nr, double preisProKg)
    {
        // A template so that tubes of different classes can share it. The diameter is not stored
        // on the tube: it comes with the linked dimension, and `da` is needed here only for the
        // weight.
        rohr->SetWandst(s);
        rohr->SetMaxProfilLaenge(kDemoRohrLaenge);
        // With the metre as unit, weight and price apply to one metre and not to the stock length.
        // A 60.3 x 2.9 tube at 3 per kg weighs 4.105 kg/m and costs 1 + 12.32 = 13.32 per metre.
        DemoArtikel(rohr, nr, ws, DemoMeterGewicht(da, s, ws), preisProKg, Tk40MengenEinheit::M);
    }

    /// EN 10216-1 seamless, EN 10216-2 P235GH boiler tubes (seamless and, after EN 10217-2,
    /// welded), EN 10217-1 welded and EN 10255 threaded tubes of every size the tables hold.
    void StahlRohre(TBauStahlRohrGrp& grp)
    {
        // Without a P235GH row in the material table the boiler tubes fall back to the general
        // steel.
        TWerkstoff* kessel = m_kesselstahl ? m_kesselstahl : m_stahl;
        for (const auto& [dn, r] : m_rohre) {
            // Adds one tube to the given list, or nothing if the row has no wall for this kind.
            // The generic list parameter is needed because each tube kind has a list type of its
            // own; the result is returned through the common base class.
            const auto kind = [&](auto* list, double s, TWerkstoff* ws, const char16_t* norm) -> TBauCustomRohr* {
                if (s <= 0)
                    return nullptr;
                auto* rohr = list->Add();
                rohr->DimLink()->SetTypedObject(m_rohrDims.at(dn));
                DemoRohr(rohr, ws, r->Da, s, Format(u"%s-%.1fx%.1f", {QString::fromUtf16(norm), r->Da, s}), 3);
                return rohr;
            };
            if (TBauCustomRohr* nahtlos = kind(grp.NahtlStahlrohrList(), r->SNahtlos, m_stahl, u"EN10216-1")) {
                // Of the four steel kinds the seamless tube is the one the flanged nozzles are
                // made from. A size without a seamless wall gets no entry, and FlanschStutzen then
                // skips it.
                m_stutzenRohre[{u"S"_s, dn}] = nahtlos;
                // The seamless tubes also stand as columns of special consoles.
                if (auto* sk = dynamic_cast<TBauCustomSonderkonsoleRohr*>(nahtlos))
                    sk->SetSonderkonsole(true);
            }
            kind(grp.KesselrohrList(), r->SKessel, kessel, u"EN10216-2");
            // Has the same wall as the plain welded tube in the next line. The two differ in
            // steel, list and article number.
            kind(grp.StWKesselrohrList(), r->SGeschw, kessel, u"EN10217-2");
            kind(grp.GeschwStahlrohrList(), r->SGeschw, m_stahl, u"EN10217-1");
        }
        GewindeRohre(*grp.GewinderohrList(), m_stahl, u"S"_s);
    }

    /// The series-2 sizes: the dimension beside the series-1 one of the same DN (its valve
    /// heights and spacing), the steel tubes of its diameter and its steel flanges of every
    /// pressure the flange table holds for the DN.
    void Reihe2(TBauStahlRohrGrp& rohre, TBauFlanschGrp& flansche)
    {
        TDimensionGrp& grp = *m_root.BasicGrp()->DimensionGrp();
        TWerkstoff* kessel = m_kesselstahl ? m_kesselstahl : m_stahl;
        for (const TDemoRohrRow& r : kDemoRohreReihe2) {
            // Only beside a series-1 size of the tables.
            const auto it = m_rohrDims.find(r.DN);
            // The flange table may hold the size too, but without its series-1 partner there is
            // nothing to copy the spacing and valve heights from.
            if (it == m_rohrDims.end())
                continue;
            const TRohrDimension* reihe1 = it->second;
            // Right behind series 1, so the list stays in the order of the sizes.
            TRohrDimension* d = grp.RohrDimensionList()->Insert(reihe1->Index() + 1);
            // Carries the same DN as its partner and is told apart by series and diameter. It is
            // deliberately not entered in m_rohrDims, so steps that look up a size by DN keep
            // getting series 1.
            d->SetWert(r.DN);
            d->SetDurchm(r.Da);
            d->SetReihe(TRohrDimReihe::rdrReihe2);
            d->SetMinWandst(r.SGeschw);
            // Taken over and not computed again: DN 32 keeps round(42.4 x 0.6 + 40) = 65 mm, where
            // its own 38.0 mm would give 63.
            d->SetMinAbst(reihe1->MinAbst());
            d->SetStandardArmaturHoehe(reihe1->StandardArmaturHoehe());
            // Face-to-face lengths depend on the nominal size and not on the tube, so all three
            // valve norms are copied together with their pressures.
            for (const auto& [von, nach] : {std::pair{reihe1->ArmaturNormF1(), d->ArmaturNormF1()},
                                            std::pair{reihe1->ArmaturNormF4(), d->ArmaturNormF4()},
                                            std::pair{reihe1->ArmaturNormK1(), d->ArmaturNormK1()}}) {
                nach->SetHoehe(von->Hoehe());
                nach->SetNennduecke(von->Nennduecke());
            }
            // The same pressure aliases as in Dimensionen; a change to the rule has to be made in
            // both places.
            if (r.DN <= 150) {
                d->SetAlias(int(TNenndruckTyp::pn10), TNenndruckTyp::pn16);
                d->SetAlias(int(TNenndruckTyp::pn25), TNenndruckTyp::pn40);
            }
            // Differs from its namesake in StahlRohre by linking the series-2 dimension. None of
            // these tubes is recorded for the nozzles. The null result for a missing wall passes
            // through the dynamic_cast below, which yields null for it.
            const auto kind = [&](auto* list, double s, TWerkstoff* ws, const char16_t* norm) -> TBauCustomRohr* {
                if (s <= 0)
                    return nullptr;
                auto* rohr = list->Add();
                rohr->DimLink()->SetTypedObject(d);
                DemoRohr(rohr, ws, r.Da, s, Format(u"%s-%.1fx%.1f", {QString::fromUtf16(norm), r.Da, s}), 3);
                return rohr;
            };
            // As every seamless tube, a column of special consoles too.
            if (auto* sk = dynamic_cast<TBauCustomSonderkonsoleRohr*>(
                    kind(rohre.NahtlStahlrohrList(), r.SNahtlos, m_stahl, u"EN10216-1")))
                sk->SetSonderkonsole(true);
            kind(rohre.KesselrohrList(), r.SKessel, kessel, u"EN10216-2");
            kind(rohre.StWKesselrohrList(), r.SGeschw, kessel, u"EN10217-2");
            kind(rohre.GeschwStahlrohrList(), r.SGeschw, m_stahl, u"EN10217-1");
            // Takes all pressures of this DN from the flange table but uses the series-2 diameter
            // for neck and collar. The suffix R2 keeps the article numbers apart from series 1,
            // and the returned flange is dropped so that m_vorschweiss stays on series 1.
            for (const TDemoFlanschRow& f : m_tables.Flansche)
                if (f.DN == r.DN)
                    FlanschSatz(flansche, m_stahl, u"S"_s, false, f, d, r.Da, r.SNahtlos,
                                Format(u"S-PN%d-DN%d-R2", {f.PN, f.DN}));
        }
    }

    /// EN ISO 1127 tubes, tubes for cutting threads and EN 10312 press-fitting tubes.
    void EdelstahlRohre(TBauEdelstahlRohrGrp& grp)
    {
        for (const auto& [dn, r] : m_rohre) {
            // A wall of 0 means the size is not made in stainless steel. It then gets no nozzle
            // tube either, and Formteile leaves it out as well.
            if (r->SEdelstahl <= 0)
                continue;
            TBauEdelstahlRohr* rohr = grp.EdelstahlrohrList()->Add();
            rohr->DimLink()->SetTypedObject(m_rohrDims.at(dn));
            DemoRohr(rohr, m_edelstahl, r->Da, r->SEdelstahl, Format(u"ISO1127-%.1fx%.1f", {r->Da, r->SEdelstahl}), 12);
            rohr->SetSonderkonsole(true);
            // Stored under the code E, next to the seamless steel tubes under S, so FlanschStutzen
            // can use one lookup for both materials.
            m_stutzenRohre[{u"E"_s, dn}] = rohr;
        }
        GewindeRohre(*grp.GewinderohrList(), m_edelstahl, u"E"_s);
        TDimensionGrp& dims = *m_root.BasicGrp()->DimensionGrp();
        for (const TDemoPressfRow& r : kDemoPressf) {
            // Finds the dimension made from the same row in Dimensionen, by its diameter in mm.
            TPressfDimension* p = dims.PressfDimensionList()->FindDim(r.D);
            if (!p)
                continue;
            TBauPressfitting* rohr = grp.PressfittingList()->Add();
            rohr->DimLink()->SetTypedObject(p);
            DemoRohr(rohr, m_edelstahl, r.D, r.Wandst, Format(u"EN10312-%dx%.1f", {r.D, r.Wandst}), 14);
        }
    }

    /// EN 10255 medium-series tubes of the pipe threads.
    void GewindeRohre(TBauGewindeRohrLinkList& list, TWerkstoff* ws, const QString& kz)
    {
        TDimensionGrp& dims = *m_root.BasicGrp()->DimensionGrp();
        for (const TDemoGewindeRow& g : kDemoGewinde) {
            TGewindeDimension* dim = dims.GewindeDimensionList()->FindDim(g.DN);
            if (!dim)
                continue;
            TBauGewindeRohr* rohr = list.Add();
            rohr->DimLink()->SetTypedObject(dim);
            // The wall and diameter are the same for both materials, so the material code alone
            // keeps the article numbers apart. The price rate is chosen by comparing the material
            // pointer with the builder's stainless steel.
            DemoRohr(rohr, ws, g.Rohr, g.Wandst, Format(u"EN10255-%s-%.1fx%.1f", {kz, g.Rohr, g.Wandst}),
                     ws == m_edelstahl ? 12 : 3);
        }
    }

    /// EN 10253-2 bends of the three radius series, concentric and eccentric reducers to the
    /// next two smaller sizes, equal tees and tees reduced by one size (steel only: the
    /// stainless group keeps none).
    void Formteile(TBauRohrformteilGrp& grp, TBauReduzierungExzLinkList* exz, TBauTStueckLinkList* tees, TWerkstoff* ws,
                   const QString& kz, bool edelstahl)
    {
        const double preis = edelstahl ? 16 : 5;
        std::map<int32_t, const TDemoFormteilRow*> formteile;
        for (const TDemoFormteilRow& f : kDemoFormteile)
            formteile[f.DN] = &f;
        // Sizes for which both a fitting row and a wall in this material exist. The map is walked
        // in ascending order, so the element before a size is the next smaller one; the reducers
        // and tees below rely on that.
        std::vector<int32_t> groessen;
        for (const auto& [dn, r] : m_rohre)
            if (formteile.contains(dn) && (edelstahl ? r->SEdelstahl : r->SNahtlos) > 0)
                groessen.push_back(dn);
        // Wall of a size in the material being made. Used only with sizes from the list above, so
        // at() finds its row.
        const auto wand = [&](int32_t dn) { return edelstahl ? m_rohre.at(dn)->SEdelstahl : m_rohre.at(dn)->SNahtlos; };
        struct TDemoBogenSerie {
            TBogenRadiusTyp Serie;
            double Faktor;
            const char16_t* Name;
        };
        constexpr TDemoBogenSerie serien[] = {
            {TBogenRadiusTyp::bt2S, 2.0 / 3, u"2S"}, {TBogenRadiusTyp::bt3S, 1.0, u"3S"}, {TBogenRadiusTyp::bt5S, 5.0 / 3, u"5S"}};
        for (size_t i = 0; i < groessen.size(); ++i) {
            const int32_t dn = groessen[i];
            const TDemoFormteilRow& f = *formteile.at(dn);
            const double da = m_rohre.at(dn)->Da;
            const double s = wand(dn);
            for (const TDemoBogenSerie& serie : serien) {
                TBauBogen* b = grp.BogenGrp()->GetBogenList(serie.Serie)->Add();
                b->DimLink()->SetTypedObject(m_rohrDims.at(dn));
                b->SetWandst(s);
                // The table holds the 3D radius and the factor derives the others. DN 50 with 76
                // mm gives 51 mm for 2S, 76 mm for 3S and 127 mm for 5S.
                b->SetRadius(std::round(f.R3D * serie.Faktor));
                DemoArtikel(b, Format(u"EN10253-%s-%s-%.1fx%.1f", {kz, QString::fromUtf16(serie.Name), da, s}), ws,
                            DemoGewicht(b, ws), preis);
            }
            // The second condition stops at the start of the list. The smallest size gets no
            // reducer, the next one gets one, and from then on each size gets two: DN 50 reduces
            // to DN 40 and DN 32.
            for (size_t k = 1; k <= 2 && k <= i; ++k) {
                const int32_t klein = groessen[i - k];
                // Fills a concentric or an eccentric reducer alike; only the list and the letters
                // in the article number differ. Wall and length are those of the large end.
                const auto reducer = [&](TBauReduzierung* red, const char16_t* art) {
                    red->DimLink()->SetTypedObject(m_rohrDims.at(dn));
                    red->Dim2Link()->SetTypedObject(m_rohrDims.at(klein));
                    red->SetWandst(s);
                    red->SetLaenge(f.Reduzierung);
                    DemoArtikel(red, Format(u"EN10253-%s-%s-%.1fx%.1fx%.1f", {kz, QString::fromUtf16(art), da, m_rohre.at(klein)->Da, s}),
                                ws, DemoGewicht(red, ws), preis);
                };
                reducer(grp.ReduzierungKonzList()->Add(), u"RC");
                reducer(exz->Add(), u"RE");
            }
            // Checked only after the reducers, so a group without tees still gets those. The
            // eccentric list has no such check and must be given.
            if (!tees)
                continue;
            // k = 0 makes the equal tee, k = 1 the one whose branch is a size smaller. The
            // smallest size gets the equal tee alone.
            for (size_t k = 0; k <= 1 && k <= i; ++k) {
                const int32_t abzweig = groessen[i - k];
                TBauTStueck* t = tees->Add();
                t->DimLink()->SetTypedObject(m_rohrDims.at(dn));
                t->Dim2Link()->SetTypedObject(m_rohrDims.at(abzweig));
                t->SetWandst(s);
                t->SetWandst2(wand(abzweig));
                // The table gives the distance from centre to end, so the run is twice that: 128
                // mm for DN 50.
                t->SetLaenge(2 * f.TStueck);
                // The branch is measured from the outside of the run and not from its centre: 64 -
                // 30.15 = 33.85 mm for DN 50.
                t->SetLaenge2(f.TStueck - da / 2);
                DemoArtikel(t, Format(u"EN10253-%s-T-%.1fx%.1fx%.1f", {kz, da, m_rohre.at(abzweig)->Da, s}), ws,
                            DemoGewicht(t, ws), preis);
            }
        }
    }

    /// Prefabricated flanged nozzles: the welding-neck flange of every pressure and size on
    /// the seamless (stainless: EN ISO 1127) tube of the same size, in the stock lengths.
    void FlanschStutzen(TFlanschStutzenGrp& grp, TWerkstoff* ws, const QString& kz)
    {
        // Walks the flanges recorded by Flansche and joins each to the tube of the same material
        // and size. The map holds both materials, so the entries with the other code are passed
        // over.
        for (const auto& [key, flansch] : m_vorschweiss) {
            const auto& [fkz, pn, dn] = key;
            auto rohr = m_stutzenRohre.find({kz, dn});
            if (fkz != kz || rohr == m_stutzenRohre.end())
                continue;
            for (double l : kDemoStutzenLaengen) {
                // The height of the flange counts towards the nozzle's length. The PN 16 DN 50
                // flange is 45 mm high and needs 75 mm, so all three lengths are made; PN 40 DN
                // 300 with 115 mm needs 145 mm, so 100 is left out.
                if (l < flansch->GesamtHoehe() + 30)
                    continue;
                TBauFlanschStutzen* st = grp.GetPNList(pn)->Add();
                st->FlanschLink()->SetTypedObject(flansch);
                st->RohrLink()->SetTypedObject(rohr->second);
                st->SetLaenge(l);
                DemoArtikel(st, Format(u"STU-%s-PN%d-DN%d-%.0f", {kz, NenndruckBar(pn), dn, l}), ws, DemoGewicht(st, ws),
                            ws == m_edelstahl ? 16 : 6);
            }
        }
    }

    // Reverse of DemoPN, needed because the flange map is keyed by the enum value. A value that is
    // not in the table gives 0.
    static int32_t NenndruckBar(TNenndruckTyp typ)
    {
        for (const auto& [bar, t] : kDemoPN)
            if (t == typ)
                return bar;
        return 0;
    }

    /// Profiles sold by the metre: EN 10162 cold-formed C and U sections, EN 10219 square and
    /// rectangular hollow sections (inner corner radius s), EN 10056-1 equal angles and
    /// EN 10058 flat bars as intermediate plates.
    void Profile(TBauProfilGrp& grp, TWerkstoff* ws, const QString& kz, bool edelstahl)
    {
        const double preis = edelstahl ? 12 : 3;
        // Finishes a section: the weight of one metre is its cross-section times 1000 mm, so a
        // section of 500 mm² weighs 3.925 kg per metre in steel. The dimensions have to be set
        // before this is called.
        const auto artikel = [&](TBauCustomProfil* p, const QString& nr) {
            p->SetMaxProfilLaenge(kDemoRohrLaenge);
            const double kg = p->GetMaterialQuerschnitt() * 1000 * ws->Dichte() * 1e-6;
            DemoArtikel(p, nr, ws, kg, preis, Tk40MengenEinheit::M);
        };
        for (const TDemoCProfilRow& r : kDemoCProfile) {
            TBauCProfil* c = grp.CProfilList()->Add();
            c->SetHoehe(r.H);
            c->SetBreite(r.B);
            c->SetWandst(r.S);
            c->SetSchenkel(r.Schenkel);
            c->SetRadius1(r.S);
            c->SetRadius2(r.S);
            artikel(c, Format(u"EN10162-%s-C%.0fx%.0fx%.1f", {kz, r.H, r.B, r.S}));
        }
        for (const TDemoProfilRow& r : kDemoUProfile) {
            TBauUProfil* u = grp.UProfilList()->Add();
            u->SetHoehe(r.H);
            u->SetBreite(r.B);
            u->SetWandst(r.S);
            u->SetRadius(r.S);
            artikel(u, Format(u"EN10162-%s-U%.0fx%.0fx%.1f", {kz, r.H, r.B, r.S}));
        }
        for (const TDemoProfilRow& r : kDemoHohlprofile) {
            TBauVierkantrohr* v = grp.VierkantrohrList()->Add();
            v->SetHoehe(r.H);
            v->SetBreite(r.B);
            v->SetWandst(r.S);
            // Inner corners are as round as the wall is thick, which enters the cross-section and
            // so the weight and price.
            v->SetRadius(r.S);
            artikel(v, Format(u"EN10219-%s-%.0fx%.0fx%.1f", {kz, r.H, r.B, r.S}));
        }
        for (const TDemoProfilRow& r : kDemoWinkel) {
            TBauWinkelstahl* w = grp.WinkelstahlList()->Add();
            w->SetHoehe(r.H);
            w->SetBreite(r.B);
            w->SetWandst(r.S);
            artikel(w, Format(u"EN10056-%s-L%.0fx%.0fx%.0f", {kz, r.H, r.B, r.S}));
        }
        for (const TDemoProfilRow& r : kDemoFlachstahl) {
            TBauZwischenblech* z = grp.ZwischenblechList()->Add();
            z->SetHoehe(r.H);
            z->SetBreite(r.B);
            z->SetWandst(r.S);
            artikel(z, Format(u"EN10058-%s-%.0fx%.0f", {kz, r.B, r.S}));
        }
    }

    /// Rigid-foam shells (our own values): 40 mm of foam around every square chamber and every
    /// round chamber from DN 65 to DN 300, as 1 m middle pieces, pieces closed at one or both
    /// ends and the end caps alone. Foam weighs about 50 kg/m³.
    void Isolierung(TBauIsolierungGrp& grp)
    {
        constexpr double wand = 40;
        constexpr double laenge = 1000;
        // `aussen` and `innen` are areas in mm², so their difference is the cross-section of the
        // foam, and 50e-9 is its density in kg per mm³. A shell around the 100 mm chamber has 180²
        // - 100² = 22400 mm² and weighs 1.12 kg per metre. No material is linked.
        const auto artikel = [&](TBauCustomPUIso* iso, double aussen, double innen, double l, const QString& nr) {
            iso->SetWandst(wand);
            iso->SetLaenge(l);
            // End caps come with the length 0 and are weighed as a slice one wall thick: 22400 x
            // 40 x 50e-9 = 0.045 kg for the 100 mm chamber.
            const double kg = (aussen - innen) * std::max(l, wand) * 50e-9;
            DemoArtikel(iso, nr, nullptr, kg, 20);
        };
        TBauVierkantIsoGrp& eckig = *grp.VierkantIsoGrp();
        for (const TDemoVierkantRow& q : kDemoVierkant) {
            const double aussen = (q.B + 2 * wand) * (q.B + 2 * wand);
            const double innen = q.B * q.B;
            // Sets the chamber's size and finishes the piece. The letters in `art` tell the four
            // shapes apart in the article number.
            const auto feld = [&](TBauCustomPUIsoVierkant* iso, double l, const char16_t* art) {
                iso->SetBreite(q.B);
                iso->SetHoehe(q.B);
                artikel(iso, aussen, innen, l, Format(u"PU-%s-%.0fx%.0f", {QString::fromUtf16(art), q.B, l}));
            };
            TBauPUIsoVierkantMittelst* m = eckig.PUIsoMittelstLst()->Add();
            m->SetVerschnitt(5);
            feld(m, laenge, u"VM");
            TBauPUIsoVierkantZweiEndb* zwei = eckig.PUIsoZweiEndbLst()->Add();
            zwei->SetWandstEndst(wand);
            feld(zwei, laenge, u"VZ");
            TBauPUIsoVierkantEinEndb* ein = eckig.PUIsoEinEndbLst()->Add();
            ein->SetWandstEndst(wand);
            feld(ein, laenge, u"VE");
            // The length 0 marks a cap without a tube part; it is stored as it is and appears in
            // the article number.
            feld(eckig.PUIsoNurEndbLst()->Add(), 0, u"VN");
        }
        TBauRundIsoGrp& rund = *grp.RundIsoGrp();
        for (const auto& [dn, r] : m_rohre) {
            if (dn < 65 || dn > 300)
                continue;
            // Areas of the circles outside and inside the foam, the round counterpart of the
            // squares above, so the same weight formula applies.
            const double aussen = std::numbers::pi / 4 * (r->Da + 2 * wand) * (r->Da + 2 * wand);
            const double innen = std::numbers::pi / 4 * r->Da * r->Da;
            const auto feld = [&](TBauCustomPUIsoRund* iso, double l, const char16_t* art) {
                iso->DimensionLink()->SetTypedObject(m_rohrDims.at(dn));
                iso->SetDurchm(r->Da);
                artikel(iso, aussen, innen, l, Format(u"PU-%s-DN%d-%.0f", {QString::fromUtf16(art), dn, l}));
            };
            TBauPUIsoRundMittelst* m = rund.PUIsoMittelstLst()->Add();
            m->SetVerschnitt(5);
            feld(m, laenge, u"RM");
            TBauPUIsoRundZweiEndb* zwei = rund.PUIsoZweiEndbLst()->Add();
            zwei->SetWandstEndst(wand);
            feld(zwei, laenge, u"RZ");
            TBauPUIsoRundEinEndb* ein = rund.PUIsoEinEndbLst()->Add();
            ein->SetWandstEndst(wand);
            feld(ein, laenge, u"RE");
            feld(rund.PUIsoNurEndbLst()->Add(), 0, u"RN");
        }
    }

    /// Small parts (our own values): hexagon plugs for every pipe thread of steel and stainless,
    /// plastic caps for the tube ends from DN 15 to DN 300, a primer and a top coat, and air
    /// vessels on DN 50 .. 100 with a ½" vent.
    void Kleinteile(TStahlBauteilGrp& stahl, TEdelStahlBauteilGrp& edel, TSonstBauteilGrp& sonst)
    {
        // The casts make both tuples the same type, which a loop over a braced list requires.
        for (const auto& [divers, ws, kz] : {std::tuple{stahl.DiversGrp(), static_cast<TWerkstoff*>(m_stahl), u"S"_s},
                                             std::tuple{edel.DiversGrp(), static_cast<TWerkstoff*>(m_edelstahl), u"E"_s}}) {
            for (const TDemoGewindeRow& g : kDemoGewinde) {
                TBauVerschlussStopfen* st = divers->VerschlussStopfenList()->Add();
                st->SetGewindeDurchmesser(g.Aussen);
                // Head, width across flats and total length follow from the thread. R 1/2 gives 29
                // mm, 17 mm and round(13.2 + 8) = 21 mm.
                st->SetKopfDurchmesser(std::round(g.Aussen + 8));
                st->SetSchluesselweite(std::round(g.Aussen * 0.8));
                st->SetGesamtLaenge(std::round(g.Nutzbar + 8));
                st->SetGewindeLaenge(g.Nutzbar);
                // Treats the plug as a solid cylinder of the thread's diameter over its whole
                // length; the wider head is not added.
                const double kg = std::numbers::pi / 4 * g.Aussen * g.Aussen * (g.Nutzbar + 8) * ws->Dichte() * 1e-6;
                DemoArtikel(st, Format(u"STOPFEN-%s-DN%d", {kz, g.DN}), ws, kg, ws == m_edelstahl ? 30 : 10);
            }
        }
        TBauWSNoneDiversGrp& divers = *sonst.DiversGrp();
        for (const auto& [dn, r] : m_rohre) {
            if (dn < 15 || dn > 300)
                continue;
            TBauSchutzkappe* k = divers.SchutzkappeList()->Add();
            k->DimensionLink()->SetTypedObject(m_rohrDims.at(dn));
            k->SetDurchmesser(r->Da);
            k->SetHoehe(25);
            // A rough weight that grows with the square of the diameter: 0.131 kg for 114.3 mm.
            DemoArtikel(k, Format(u"KAPPE-DN%d", {dn}), nullptr, r->Da * r->Da * 1e-5, 10);
        }
        constexpr std::pair<const char16_t*, double> farben[] = {{u"GRUND", 8}, {u"DECK", 10}};
        for (const auto& [name, ergiebigkeit] : farben) {
            TBauFarbe* f = divers.FarbeList()->Add();
            f->SetEinheit(TErgiebigkeitUnit::euM2pKG);
            f->SetErgiebigkeit(ergiebigkeit);
            // Sold by the kilogram, so the weight is 1 and the price per kg comes to 1 + 12 =
            // 13.00.
            DemoArtikel(f, u"FARBE-"_s + QString::fromUtf16(name), nullptr, 1, 12, Tk40MengenEinheit::Kg);
        }
        constexpr std::tuple<int32_t, double, double> toepfe[] = {{50, 0.5, 200}, {80, 1, 250}, {100, 2, 300}};
        for (const auto& [dn, liter, laenge] : toepfe) {
            auto dim = m_rohrDims.find(dn);
            if (dim == m_rohrDims.end())
                continue;
            TBauLufttopf* t = stahl.ZubehoerGrp()->LufttopfList()->Add();
            t->DimensionLink()->SetTypedObject(dim->second);
            t->SetVolumen(liter);
            t->SetLaenge(laenge);
            // The value of the R 1/2 thread in the thread table, which is the size of the vent.
            t->SetAnschlussWert(15);
            // The weight is estimated from the volume: 3 kg for half a litre, 6 kg for two litres.
            DemoArtikel(t, Format(u"LUFTTOPF-DN%d", {dn}), m_stahl, 2 + liter * 2, 6);
        }
    }

    /// FERNO threaded reducing pieces (our own values) from every pipe thread to the next two
    /// smaller ones: the larger thread above in a body 10 mm wider, the smaller one on the
    /// spigot below a collar.
    void FernoReduzierstuecke(TBauFERNORedStueckLinkList& list)
    {
        TDimensionGrp& dims = *m_root.BasicGrp()->DimensionGrp();
        constexpr size_t n = std::size(kDemoGewinde);
        for (size_t i = 1; i < n; ++i) {
            // Pairs each thread with the one or two rows before it: R 3/4 reduces to R 1/2 only, R
            // 1 to R 3/4 and R 1/2.
            for (size_t k = 1; k <= 2 && k <= i; ++k) {
                const TDemoGewindeRow& gross = kDemoGewinde[i];
                const TDemoGewindeRow& klein = kDemoGewinde[i - k];
                TGewindeDimension* d1 = dims.GewindeDimensionList()->FindDim(gross.DN);
                TGewindeDimension* d2 = dims.GewindeDimensionList()->FindDim(klein.DN);
                if (!d1 || !d2)
                    continue;
                TBauFERNORedStueck* f = list.Add();
                f->DimLink()->SetTypedObject(d1);
                f->Dim2Link()->SetTypedObject(d2);
                f->SetWandst(3);
                f->SetDurchm3(std::round(gross.Aussen + 10));
                f->SetDurchm4(std::round(gross.Aussen + 16));
                f->SetLaenge2(gross.Nutzbar);
                f->SetLaenge4(10);
                f->SetLaenge5(8);
                // The two numbers 10 and 8 at the end are the values given to Laenge4 and Laenge5
                // above, so a change there has to be repeated here. For R 1 the sum is 16.8 + 28 =
                // 44.8 mm.
                f->SetLaenge1(gross.Nutzbar + 10 + 10 + 8);
                // Reads back the length set in the line before, then adds the smaller thread and 2
                // mm: R 1 to R 3/4 gives 44.8 + 14.5 + 2 = 61.3 mm.
                f->SetLaengeGes(f->Laenge1() + klein.Nutzbar + 2);
                DemoArtikel(f, Format(u"FERNO-RED-DN%dxDN%d", {gross.DN, klein.DN}), m_stahl, DemoGewicht(f, m_stahl), 8);
            }
        }
    }

    /// Console pots (our own values): diameter, height and sheet thickness, a raised centre of
    /// half the diameter and a bore for an M 12 bolt; the offset is the pot's height.
    void KonsolenTopf(TBauKonsoleGrp& grp, TWerkstoff* ws, const QString& kz)
    {
        constexpr double toepfe[][3] = {{100, 40, 3}, {150, 50, 4}, {200, 60, 5}};
        for (const auto& [d, h, s] : toepfe) {
            TBauKonsoleTopf* t = grp.KonsoleTopfList()->Add();
            t->SetDurchm(d);
            t->SetHoehe(h);
            t->SetWandst(s);
            t->SetRadius(10);
            t->SetDurchm1(d / 2);
            t->SetHoehe1(10);
            t->SetBohrung(14);
            // The chamber rests on the rim, the pot's height above the console.
            t->SetOffset(h);
            // Disc plus side wall, times the sheet thickness; the raised centre and the bore are
            // not counted. The pot 150 x 50 x 4 comes to 41233 mm² and 1.295 kg in steel.
            const double kg = (std::numbers::pi / 4 * d * d + std::numbers::pi * d * h) * s * ws->Dichte() * 1e-6;
            DemoArtikel(t, Format(u"KONTOPF-%s-%.0fx%.0f", {kz, d, h}), ws, kg, ws == m_edelstahl ? 16 : 6);
        }
    }

    // Bolts must come before flanges. In the other order SchraubSatz would find no bolts, and the
    // flanges would be made without them and without an error.
    void Material(TBauVerschraubungGrp& verschraubung, TBauFlanschGrp& flansch, TBauEndbodenGrp& endboden,
                  TWerkstoff* ws, const QString& kz, bool edelstahl)
    {
        Verschraubungen(verschraubung, ws, kz);
        Flansche(flansch, ws, kz, edelstahl);
        Endboeden(endboden, ws, kz, edelstahl);
    }

    /// The standard valves: a flanged valve of every size of each EN 558-1 series (globe
    /// valve, gate valve, angle-seat valve, butterfly valve), threaded and press-fitting ball
    /// valves. Width is the PN 16 flange's diameter; spindle and lever sizes are our own.
    void StandardArmaturen()
    {
        TTDB40StandardArmaturGrp& grp = *m_root.ArmaturGrp()->StandardArmaturGrp();
        // Flange diameter at PN 16 by size. A size without a PN 16 flange gets no flanged valve,
        // since width, handwheel and lever are all derived from this diameter.
        std::map<int32_t, double> breite;
        for (const TDemoFlanschRow& r : m_tables.Flansche)
            if (r.PN == 16)
                breite[r.DN] = r.D;
        for (const TDemoSpindelRow& r : kDemoSpindel) {
            TTDB40StdFlanschArmaturNorm* norm = grp.FlanschArmaturNormList()->Add();
            norm->SetEN5581(r.Reihe);
            norm->SetStdSpindelHoehePN06(r.PN06);
            norm->SetStdSpindelHoehePN16(r.PN16);
            for (const TDemoArmaturRow& a : m_tables.Armaturen) {
                // Picks the length column that belongs to the series of this norm. A length of 0
                // means the series does not have the size, and the valve is left out below.
                const double laenge = r.Reihe == TEN_558_1::FTF_1    ? a.Reihe1
                                      : r.Reihe == TEN_558_1::FTF_14 ? a.Reihe14
                                      : r.Reihe == TEN_558_1::FTF_15 ? a.Reihe15
                                                                     : a.Reihe20;
                auto dim = m_rohrDims.find(a.DN);
                auto d = breite.find(a.DN);
                if (laenge <= 0 || dim == m_rohrDims.end() || d == breite.end())
                    continue;
                TTDB40StdFlanschArmatur* v = norm->AddArmatur();
                TTDB40ArmaturArt* art = nullptr;
                if (r.Reihe == TEN_558_1::FTF_1)
                    art = new TTDB40ArmaturArtVentil;
                else if (r.Reihe == TEN_558_1::FTF_14)
                    art = new TTDB40ArmaturArtSchieber;
                else if (r.Reihe == TEN_558_1::FTF_15)
                    art = new TTDB40ArmaturArtSchraegsitz;
                else
                    art = new TTDB40ArmaturArtKlappe;
                art->SetBreite(d->second);
                art->SetHoehe(laenge);
                v->SetArmaturArt(art);
                // Only the butterfly valves of series 20 have a lever. At DN 100, with a flange of
                // 220 mm, it is 264 mm long and stands out 128 mm.
                if (r.Reihe == TEN_558_1::FTF_20) {
                    auto* hebel = new TTDB40BedienelementHebel;
                    hebel->SetLaenge(std::round(d->second * 1.2));
                    hebel->SetStaerke(8);
                    hebel->SetAusladung(std::round(d->second * 0.4 + 40));
                    v->SetBedienelement(hebel);
                } else {
                    // The other series get a handwheel whose reach changes as the valve opens,
                    // hence two values. A 220 mm flange gives a wheel of 176 mm that stands out
                    // between 258 and 322 mm.
                    auto* rad = new TTDB40BedienelementHandrad;
                    rad->SetDurchmesser(std::round(d->second * 0.8));
                    rad->SetAusladungMin(std::round(d->second * 0.9 + 60));
                    rad->SetAusladungMax(std::round(d->second * 1.1 + 80));
                    v->SetBedienelement(rad);
                }
                v->SetDimensionLink(dim->second);
            }
        }
        TDimensionGrp& dims = *m_root.BasicGrp()->DimensionGrp();
        TTDB40StdGewindeArmaturNorm* kugel = grp.GewindeArmaturNormList()->Add();
        kugel->SetGewindeArmaturArt(TGewindeArmaturArt::Kugelhahn);
        for (const TDemoKugelhahnRow& r : kDemoGewindeKugelhahn) {
            TGewindeDimension* g = dims.GewindeDimensionList()->FindDim(r.Wert);
            if (!g)
                continue;
            TTDB40StdGewindeArmatur* v = kugel->AddArmatur();
            // The body is 14 mm wider than the thread: 20.955 + 14, rounded to 35 mm for R 1/2.
            // The diameter is read from the dimension, so the threads have to exist already.
            Kugelhahn(*v, g->AussenDurchm() + 14, r);
            v->SetDimensionLink(g);
        }
        TTDB40StdPressfiArmaturNorm* press = grp.PressfiArmaturNormList()->Add(u"Pressfitting-Kugelhahn"_s);
        for (const TDemoKugelhahnRow& r : kDemoPressKugelhahn) {
            TPressfDimension* p = dims.PressfDimensionList()->FindDim(r.Wert);
            if (!p)
                continue;
            TTDB40StdPressfiArmatur* v = press->AddArmatur();
            Kugelhahn(*v, p->Durchm() + 16, r);
            v->SetDimensionLink(p);
            // Copied from the press dimension, so valve and tube of a size have the same insertion
            // depth.
            v->SetEinpresstiefe(p->Einpresstiefe());
        }
    }

    // Shared by the threaded and the press-fitting ball valves, which differ in how the width is
    // found. The lever's reach is half the unrounded width plus 30 mm: 31 mm gives 45.5, rounded
    // to 46.
    static void Kugelhahn(TTDB40Armatur& v, double breite, const TDemoKugelhahnRow& r)
    {
        auto* art = new TTDB40ArmaturArtKugelhahn;
        art->SetBreite(std::round(breite));
        art->SetHoehe(r.Laenge);
        v.SetArmaturArt(art);
        auto* hebel = new TTDB40BedienelementHebel;
        hebel->SetLaenge(r.Hebel);
        hebel->SetStaerke(4);
        hebel->SetAusladung(std::round(breite / 2 + 30));
        v.SetBedienelement(hebel);
    }

    TTDB40& m_tdb;
    const TDemoTables& m_tables;
    TTDBRoot& m_root;
    TWSStahl* m_stahl = nullptr;
    TWSStahl* m_kesselstahl = nullptr;
    TWSEdelStahl* m_edelstahl = nullptr;
    // Tube dimensions of series 1 by DN. Reihe2 leaves its own out, so each DN leads to exactly
    // one dimension.
    std::map<int32_t, TRohrDimension*> m_rohrDims;
    // Rows of the table passed in, by DN, with the same keys as m_rohrDims. The ascending order of
    // the map is used to find neighbouring sizes.
    std::map<int32_t, const TDemoRohrRow*> m_rohre;
    std::map<int32_t, TMetrischDimension*> m_metrisch;
    // Bolts by material code and thread, each list sorted from short to long.
    std::map<std::pair<QString, int32_t>, std::vector<TBauSechskantschraube*>> m_schrauben;
    std::map<std::pair<QString, int32_t>, TBauSechskantmutter*> m_muttern;
    // Series-1 welding-neck flanges by material code, pressure and DN.
    std::map<std::tuple<QString, TNenndruckTyp, int32_t>, TBauVorschweissFlansch*> m_vorschweiss;
    // The tube a flanged nozzle is made from, by material code and DN: seamless for S, EN ISO 1127
    // for E.
    std::map<std::pair<QString, int32_t>, TBauCustomRohr*> m_stutzenRohre;
};

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// series-2 table is not part of it: the builder reads that one directly, whatever tables it is
// given.
const TDemoTables& DemoTables()
{
    static const TDemoTables tables{kDemoRohre, kDemoFlansche, kDemoArmaturen};
    return tables;
}

// Fills the database in place. If a flange row is rejected, the exception leaves it partly filled,
// so the caller should discard it. The tables need to live only for the duration of the call as
// far as the builder is concerned.
void BuildDemoTDB(TTDB40& tdb, const TDemoTables& tables)
{
    TDemoBuilder(tdb, tables).Build();
}

// The revision is padded to four digits, so 7 appears as 0007 and file names sort by revision.
QString DemoTDBFileName(int32_t revision)
{
    return Format(u"%s.%.4d.tdb", {ApplicationTypName(TApplicationTyp::atKP7), revision});
}

// Returns 0 on success, 1 when building or writing throws, and 2 for wrong arguments. The list
// must not begin with the program name, because the first argument that is not an option is taken
// as the target folder.
int RunMakeDemoTDB(const QStringList& args, const TDemoTables& tables, QTextStream& err)
{
    QString outDir;
    QString mediaDir;
    QString mediaKey;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // An option without a value at the end of the list fails this test and, because of its
        // dashes, the folder test as well, so it ends in the usage message. So does a second
        // folder.
        if (args[i] == u"--media" && i + 1 < args.size())
            mediaDir = args[++i];
        else if (args[i] == u"--media-key" && i + 1 < args.size())
            mediaKey = args[++i];
        else if (outDir.isEmpty() && !args[i].startsWith(u"--"))
            outDir = args[i];
        else {
            err << "Aufruf: kp7-make-demo-tdb <Zielordner> [--media <Ordner> [--media-key <Datei>]]\n";
            return 2;
        }
    }
    // A key without a media folder is refused before any work is done, as there would be nothing
    // to sign.
    if (outDir.isEmpty() || (!mediaKey.isEmpty() && mediaDir.isEmpty())) {
        err << "Aufruf: kp7-make-demo-tdb <Zielordner> [--media <Ordner> [--media-key <Datei>]]\n";
        return 2;
    }
    try {
        // Everything is built in memory first: a table fault leaves no file behind.
        TTDB40 tdb;
        BuildDemoTDB(tdb, tables);
        if (!QDir().mkpath(outDir))
            throw EDemoTable(u"Ordner \"%1\" kann nicht angelegt werden"_s.arg(outDir));
        // The database is on disk before the media are made, so it stays there if one of the next
        // two steps throws.
        TNLIO::Save(QDir(outDir).filePath(DemoTDBFileName(tdb.Revision())), &tdb, TNLStreamTyp::ZBin);
        if (!mediaDir.isEmpty())
            DemoMedia(tdb, mediaDir);
        // Signing works on the folder DemoMedia has just been called for, so it must come second.
        if (!mediaKey.isEmpty())
            SignDemoMedia(mediaDir, mediaKey);
    } catch (const EDemoTable& e) {
        // A folder that cannot be created is reported here too, since it is thrown as the same
        // type as a table fault.
        err << e.Message() << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace tdb40demo
