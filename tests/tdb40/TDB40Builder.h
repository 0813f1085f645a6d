#pragma once

// Builds a whole parts database in code through the real classes, with made-up values: the
// catalogue holds no data of its own, so a database to save, reload and reduce is made here.
// The tests use the small default size; the benchmark scales it up.

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {
class TypeInfo;
}

namespace tdb40 {
class TTDB40;
}

namespace tdb40::test {

/// How much the builder makes.
struct TTDB40BuildSize {
    int32_t WerkstoffeProListe = 2; // steel and stainless each
    int32_t DimensionenProArt = 3;  // tube, thread, press-fitting and metric each
    int32_t Artikel = 4;            // DATANORM articles, each with a three-line long text
    int32_t Stuetzstellen = 3;      // samples of every sampled function
    int32_t ParamListenEintraege = 2;
    int32_t Saegen = 2;
    int32_t Hebezeuge = 2;
    int32_t BSMZeilen = 2;          // per cutting-row list
    int32_t SaegenEintraege = 2;    // saw entries per material
    int32_t TabellenZeilen = 2;     // rows per cutting table
    int32_t BauteileProKlasse = 1;  // components (and valves) of every class in every list
    int32_t Zugaben = 3;            // entries of the part additions, two additions each
};

/// The benchmark's size: 100,000 articles, 300 dimensions, 40 materials, 20 samples per
/// function and 5 saw entries x 4 tables x 40 rows per material.
TTDB40BuildSize RealisticBuildSize();

/// Fills every group of the document: materials, all dimension kinds with pressure aliases and
/// valve standards, DATANORM articles (imported from files written into `workDir`), every
/// parameter value with samples and list entries, saws, hoists, welding data and cutting rows,
/// the pre-calculation values, sampled functions and rates with sawing entries linking those
/// saws and hoists; then runs Setup. The same size gives the same stored bytes.
void BuildTDB40(TTDB40& tdb, const TTDB40BuildSize& size, const QString& workDir);

/// The demo parts database the build writes ("KP7.<revision>.tdb" in the build tree).
QString DemoTDBPath();
/// The media the build writes with it ("Media/" beside it, with the closing separator).
QString DemoMediaPath();
/// Trusts the key that the build signed the demo media with, for the kernel's session: call
/// after TOCC, so that the demo's CAD files are read.
void UseDemoMediaKeys();
/// Signs the media folder as the publisher would (its description of every file in it, with a
/// key made for this call) and trusts that key for the kernel's session: call after TOCC and
/// after the folder's last change.
void SignTestMedia(const QString& folder);

/// Only the materials and the dimensions of every kind, as BuildTDB40 makes them: the basic
/// data the catalogue links to, without files and without Setup.
void BuildBasicData(TTDB40& tdb, const TTDB40BuildSize& size);

/// The catalogue and both valve catalogues, on a document whose basic data exist: every list
/// of the catalogue root and of the valve root gets `BauteileProKlasse` children of every
/// class of the library it takes (nested lists one child of every class, down to their
/// components and valves), each stored value a value of its own, every link of them set to an
/// object of its class, every valve a kind and, in turn, a hand wheel, a lever or none; the part
/// additions get `Zugaben` entries for the first components of the walk, the last with an
/// addition that links nothing. No Setup.
void BuildBauteile(TTDB40& tdb, const TTDB40BuildSize& size);

/// The library's classes of catalogue components (no class of it derives from them), in the
/// order of their registration.
std::vector<const nlib::TypeInfo*> CatalogueClasses();

} // namespace tdb40::test
