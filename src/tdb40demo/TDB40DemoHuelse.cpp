// Sleeves of the demo database (our own values): a 100 mm piece of the steel seamless tube of
// every size from DN 15 to DN 150.

#include "tdb40demo/TDB40DemoFamilie.h"
#include "tdb40demo/TDB40DemoFormteilRohr.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Adds one sleeve per nominal size to the steel tube parts, with the wall thickness of the
// matching seamless tube. The dimensions and the tube list must be filled before the call, since a
// size missing from either is skipped silently. At most eleven sleeves result.
constexpr int32_t kDemoHuelseDN[] = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150};
constexpr double kDemoHuelseLaenge = 100;

} // namespace

void DemoHuelsen(const TDemoContext& ctx)
{
    TStahlBauteilGrp& stahl = *ctx.Root.BauteilGrp()->StahlBauteilGrp();
    for (int32_t dn : kDemoHuelseDN) {
        const auto dim = ctx.RohrDims.find(dn);
        if (dim == ctx.RohrDims.end())
            continue;
        TBauCustomDimRohr* rohr = DemoStockRohr(*stahl.RohrGrp()->NahtlStahlrohrList(), dim->second);
        if (!rohr)
            continue;
        // Added only after both lookups succeed, so a skipped size leaves no empty sleeve in the
        // list.
        TBauHuelse* h = stahl.RohrFormteileGrp()->HuelseList()->Add();
        h->DimLink()->SetTypedObject(dim->second);
        h->SetWandst(rohr->Wandst());
        h->SetLaenge(kDemoHuelseLaenge);
        // A diameter of 60.3 and a wall of 2.9 would give HUELSE-S-60.3x2.9x100.
        DemoArtikel(h, Format(u"HUELSE-S-%.1fx%.1fx%.0f", {h->Durchm(), h->Wandst(), kDemoHuelseLaenge}), ctx.Stahl,
                    DemoGewicht(h, ctx.Stahl), 6);
    }
}

} // namespace tdb40demo
