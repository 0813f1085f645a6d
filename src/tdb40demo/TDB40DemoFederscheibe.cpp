// Spring washers and spring discs of the demo database, steel and stainless.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <numbers>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// M 8 .. M 24: DIN 127 form B spring washers (inner d1, outer d2, thickness s) and DIN 6796
// conical spring discs (d1, d2, thickness s).
struct TDemoFederRow {
    // Thread size and lookup key: a row yields parts only if the metric dimension list has an
    // entry for this number.
    int32_t M;
    double RingD1;
    double RingD2;
    double RingS;
    double ScheibeD1;
    double ScheibeD2;
    double ScheibeS;
};
constexpr TDemoFederRow kDemoFedern[] = {
    {8, 8.1, 14.8, 2.0, 8.4, 18, 2.0},     {10, 10.2, 18.1, 2.2, 10.5, 23, 2.5}, {12, 12.2, 21.1, 2.5, 13.0, 29, 3.0},
    {16, 16.2, 27.4, 3.5, 17.0, 39, 4.0},  {20, 20.2, 33.6, 4.0, 21.0, 45, 5.0}, {24, 24.5, 40.0, 5.0, 25.0, 56, 6.0},
};

// Weight in kg of a flat ring, from its diameters and thickness in mm. The cone of a DIN 6796 disc
// is not taken into account.
double FederGewicht(double d1, double d2, double s, TWerkstoff* ws)
{
    // The factor 1e-6 turns mm³ into dm³ to suit a density in kg/dm³. The M 8 spring washer has
    // (14.8² - 8.1²) * π / 4 * 2.0, about 241 mm³, so at 7.85 kg/dm³ it weighs about 0.0019 kg.
    return (d2 * d2 - d1 * d1) * std::numbers::pi / 4 * s * ws->Dichte() * 1e-6;
}

void FederListen(const TDemoContext& ctx, TBauVerschraubungGrp& grp, bool edelstahl)
{
    TWerkstoff* ws = ctx.Werkstoff(edelstahl);
    const QString kz = edelstahl ? u"E"_s : u"S"_s;
    TMetrischDimensionList& dims = *ctx.Root.BasicGrp()->DimensionGrp()->MetrischDimensionList();
    for (const TDemoFederRow& r : kDemoFedern) {
        TMetrischDimension* m = dims.FindDim(r.M);
        // A size without a metric dimension gets neither washer nor disc, and no error is raised.
        if (!m)
            continue;
        TBauFederring* ring = grp.FederringList()->Add();
        ring->DimensionLink()->SetTypedObject(m);
        ring->SetBohrung(r.RingD1);
        ring->SetDurchmesser(r.RingD2);
        ring->SetDicke(r.RingS);
        // DemoArtikel puts "DEMO-" in front, so the steel M 8 washer becomes "DEMO-DIN127-S-M8";
        // the material letter keeps the steel and stainless numbers apart.
        DemoArtikel(ring, Format(u"DIN127-%s-M%d", {kz, r.M}), ws, FederGewicht(r.RingD1, r.RingD2, r.RingS, ws), 8);
        TBauFederscheibe* scheibe = grp.FederscheibeList()->Add();
        scheibe->DimensionLink()->SetTypedObject(m);
        scheibe->SetBohrung(r.ScheibeD1);
        scheibe->SetDurchmesser(r.ScheibeD2);
        scheibe->SetDicke(r.ScheibeS);
        DemoArtikel(scheibe, Format(u"DIN6796-%s-M%d", {kz, r.M}), ws,
                    FederGewicht(r.ScheibeD1, r.ScheibeD2, r.ScheibeS, ws), 8);
    }
}

} // namespace

// The metric dimensions must already be in the root, otherwise both groups stay without these
// parts.
void DemoFederscheiben(const TDemoContext& ctx)
{
    TTDBBauteilGrp& grp = *ctx.Root.BauteilGrp();
    FederListen(ctx, *grp.StahlBauteilGrp()->Verschraubung(), false);
    FederListen(ctx, *grp.EdelStahlBauteilGrp()->Verschraubung(), true);
}

} // namespace tdb40demo
