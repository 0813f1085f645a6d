// Insulation bands of the demo database (our own values: no public standard covers them).

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungBand.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Stainless strap 20 mm wide and 0.5 mm thick, cut to the lengths that go round the foam shells
// of the chambers: 1, 1.5 and 2 m. The weight is that of the strap (7.9 kg/dm³).
struct TDemoIsoBandRow {
    double Laenge;
    double Breite;
    double Dicke;
};
constexpr TDemoIsoBandRow kDemoIsoBaender[] = {{1000, 20, 0.5}, {1500, 20, 0.5}, {2000, 20, 0.5}};
constexpr double kDemoIsoBandDichte = 7.9;

} // namespace

void DemoIsoBaender(const TDemoContext& ctx)
{
    TBauIsoBandLinkList& list = *ctx.Root.BauteilGrp()->SonstBauteilGrp()->IsolierungGrp()->BandLst();
    for (const TDemoIsoBandRow& r : kDemoIsoBaender) {
        TBauIsoBand* b = list.Add();
        b->SetLaenge(r.Laenge);
        b->SetBreite(r.Breite);
        b->SetDicke(r.Dicke);
        DemoArtikel(b, Format(u"ISOBAND-%.0fx%.0f", {r.Laenge, r.Breite}), nullptr,
                    r.Laenge * r.Breite * r.Dicke * kDemoIsoBandDichte * 1e-6, 15);
    }
}

} // namespace tdb40demo
