// Fixed-length tubes of the demo database (our own values): the steel seamless tubes DN 15 to
// DN 100 cut to 500 and 1000 mm.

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

// Adds tube pieces of fixed length to the steel tube parts, taking each wall thickness from a
// seamless tube already in the catalogue. A size is looked up first in the context's dimensions,
// then in the tube list, so both must be filled beforehand. With every size found, nine sizes in
// two lengths give 18 parts.
constexpr int32_t kDemoFixRohrDN[] = {15, 20, 25, 32, 40, 50, 65, 80, 100};
constexpr double kDemoFixRohrLaengen[] = {500, 1000};

} // namespace

void DemoFixRohre(const TDemoContext& ctx)
{
    TStahlBauteilGrp& stahl = *ctx.Root.BauteilGrp()->StahlBauteilGrp();
    for (int32_t dn : kDemoFixRohrDN) {
        const auto dim = ctx.RohrDims.find(dn);
        if (dim == ctx.RohrDims.end())
            continue;
        // The first tube in the list with this dimension decides the wall for both lengths.
        TBauCustomDimRohr* rohr = DemoStockRohr(*stahl.RohrGrp()->NahtlStahlrohrList(), dim->second);
        if (!rohr)
            continue;
        for (double l : kDemoFixRohrLaengen) {
            TBauRohrFix* f = stahl.RohrFormteileGrp()->FixRohrList()->Add();
            f->DimLink()->SetTypedObject(dim->second);
            f->SetWandst(rohr->Wandst());
            f->SetLaenge(l);
            // Diameter and wall are read back from the part, so its setters must run first.
            DemoArtikel(f, Format(u"FIXROHR-S-%.1fx%.1fx%.0f", {f->Durchm(), f->Wandst(), l}), ctx.Stahl,
                        DemoGewicht(f, ctx.Stahl), 5);
        }
    }
}

} // namespace tdb40demo
