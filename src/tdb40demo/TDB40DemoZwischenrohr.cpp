// Intermediate tubes of the demo database (our own values): straight ones of the steel seamless
// tubes DN 15 to DN 100 at three lengths, and conical ones from each size of DN 20 to DN 100 to
// the next larger size, 200 mm long with a 40 mm cone and 80 mm at the wide end.

#include "tdb40demo/TDB40DemoFamilie.h"
#include "tdb40demo/TDB40DemoFormteilRohr.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"

#include <algorithm>
#include <iterator>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

constexpr int32_t kDemoZwischenrohrDN[] = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125};
constexpr double kDemoZwischenrohrLaengen[] = {150, 250, 400};
constexpr double kDemoZwischenrohrKonusGesamt = 200;
constexpr double kDemoZwischenrohrKonus = 40;
constexpr double kDemoZwischenrohrWeit = 80;

} // namespace

void DemoZwischenrohre(const TDemoContext& ctx)
{
    TStahlBauteilGrp& stahl = *ctx.Root.BauteilGrp()->StahlBauteilGrp();
    TBauStahlRohrformteilGrp& grp = *stahl.RohrFormteileGrp();
    for (size_t i = 0; i < std::size(kDemoZwischenrohrDN); ++i) {
        const int32_t dn = kDemoZwischenrohrDN[i];
        const auto dim = ctx.RohrDims.find(dn);
        if (dim == ctx.RohrDims.end())
            continue;
        TBauCustomDimRohr* rohr = DemoStockRohr(*stahl.RohrGrp()->NahtlStahlrohrList(), dim->second);
        if (!rohr)
            continue;
        // The largest size only widens the conical tube of the size below it.
        if (i + 1 < std::size(kDemoZwischenrohrDN)) {
            for (double l : kDemoZwischenrohrLaengen) {
                TBauZwischenrohr* z = grp.ZwischenrohrList()->Add();
                z->DimLink()->SetTypedObject(dim->second);
                z->SetWandst(rohr->Wandst());
                z->SetLaenge(l);
                DemoArtikel(z, Format(u"ZWROHR-S-%.1fx%.1fx%.0f", {z->Durchm(), z->Wandst(), l}), ctx.Stahl,
                            DemoGewicht(z, ctx.Stahl), 6);
            }
        }
        if (i == 0)
            continue;
        const auto eng = ctx.RohrDims.find(kDemoZwischenrohrDN[i - 1]);
        if (eng == ctx.RohrDims.end())
            continue;
        TBauZwischenrohrKonisch* k = grp.ZwischenrohrKonischList()->Add();
        k->DimLink()->SetTypedObject(dim->second);
        k->SetWandst(rohr->Wandst());
        k->SetDurchm2(eng->second->Durchm());
        k->SetLaenge(kDemoZwischenrohrKonusGesamt);
        k->SetKonusLaenge(kDemoZwischenrohrKonus);
        k->SetLaenge1(kDemoZwischenrohrWeit);
        DemoArtikel(k, Format(u"ZWROHR-KON-S-%.1fx%.1fx%.1f", {k->Durchm(), k->Durchm2(), k->Wandst()}), ctx.Stahl,
                    DemoGewicht(k, ctx.Stahl), 7);
    }
}

} // namespace tdb40demo
