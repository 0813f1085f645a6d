// Special tubes of the demo database: steel tubes of EN 10220 series 2 and 3 outside diameters,
// which the nominal sizes do not name, with walls of EN 10216-1.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <numbers>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

struct TDemoSonderrohrRow {
    double Da;
    double S;
};
constexpr TDemoSonderrohrRow kDemoSonderrohre[] = {{38.0, 2.6}, {44.5, 2.6}, {70.0, 2.9}, {101.6, 3.6}, {133.0, 4.0}, {159.0, 4.5}};
constexpr double kDemoSonderrohrLaenge = 6000;

} // namespace

void DemoSonderrohre(const TDemoContext& ctx)
{
    TBauSonderRohrLinkList& list = *ctx.Root.BauteilGrp()->StahlBauteilGrp()->RohrGrp()->SonderrohrList();
    for (const TDemoSonderrohrRow& r : kDemoSonderrohre) {
        TBauSonderRohr* rohr = list.Add();
        rohr->SetWandst(r.S);
        rohr->SetDurchm(r.Da);
        rohr->SetMaxProfilLaenge(kDemoSonderrohrLaenge);
        // Weight and price per metre.
        const double kg = (r.Da - r.S) * r.S * std::numbers::pi * ctx.Stahl->Dichte() * 1e-3;
        DemoArtikel(rohr, Format(u"SONDERROHR-%.1fx%.1f", {r.Da, r.S}), ctx.Stahl, kg, 4, Tk40MengenEinheit::M);
    }
}

} // namespace tdb40demo
