// Stainless special bends of the demo database (our own values): a 90° bend of the EN ISO 1127
// tube of every size from DN 15 to DN 100 with the radius 1.5 × outside diameter and two
// straight legs of 50 mm.

#include "tdb40demo/TDB40DemoFamilie.h"
#include "tdb40demo/TDB40DemoFormteilRohr.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"

#include <cmath>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

constexpr int32_t kDemoSonderbogenDN[] = {15, 20, 25, 32, 40, 50, 65, 80, 100};
constexpr double kDemoSonderbogenRadius = 1.5;
constexpr double kDemoSonderbogenSchenkel = 50;

} // namespace

void DemoSonderboegen(const TDemoContext& ctx)
{
    TEdelStahlBauteilGrp& edel = *ctx.Root.BauteilGrp()->EdelStahlBauteilGrp();
    for (int32_t dn : kDemoSonderbogenDN) {
        const auto dim = ctx.RohrDims.find(dn);
        if (dim == ctx.RohrDims.end())
            continue;
        TBauCustomDimRohr* rohr = DemoStockRohr(*edel.RohrGrp()->EdelstahlrohrList(), dim->second);
        if (!rohr)
            continue;
        TBauSonderBogen* b = edel.RohrFormteileGrp()->SonderBogenList()->Add();
        b->DimLink()->SetTypedObject(dim->second);
        b->SetWandst(rohr->Wandst());
        b->SetRadius(std::round(kDemoSonderbogenRadius * b->Durchm()));
        b->SetSchenkelA(kDemoSonderbogenSchenkel);
        b->SetSchenkelB(kDemoSonderbogenSchenkel);
        DemoArtikel(b, Format(u"SONDERBOGEN-E-%.1fx%.1f", {b->Durchm(), b->Wandst()}), ctx.Edelstahl,
                    DemoGewicht(b, ctx.Edelstahl), 18);
    }
}

} // namespace tdb40demo
