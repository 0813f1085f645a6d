// Drain troughs with their holders and the distributor body bars of the demo database: plain
// articles without measures of their own (our own values: no public standard covers them).

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Troughs of galvanised sheet under a manifold, by length (mm), about 2.5 kg a metre.
constexpr double kRinneLaengen[] = {500, 1000, 1500, 2000};
constexpr double kRinneKgProM = 2.5;
// Holders ordered in pairs, for the wall and for the floor; weight in kg.
struct TRinneHalter {
    const char16_t* Art;
    const char16_t* Text;
    double Gewicht;
};
constexpr TRinneHalter kRinneHalter[] = {
    {u"WAND", u"Halterung für Entleerrinne, Wandmontage", 0.6},
    {u"BODEN", u"Halterung für Entleerrinne, Bodenmontage", 0.9},
};
constexpr int32_t kRinneHalterLos = 2;
// Body bars by number of circuits; weight 4 kg plus 2 kg a circuit.
constexpr int32_t kRinneStangenKreise[] = {2, 3, 4, 6};

} // namespace

void DemoEntleerrinnen(const TDemoContext& ctx)
{
    TStahlBauteilGrp& stahl = *ctx.Root.BauteilGrp()->StahlBauteilGrp();
    TBauStahlZubehoerGrp& zubehoer = *stahl.ZubehoerGrp();
    for (double l : kRinneLaengen) {
        TBauEntleerrinne* r = zubehoer.EntleerrinneList()->Add();
        DemoArtikel(r, Format(u"ENTLRINNE-%.0f", {l}), ctx.Stahl, kRinneKgProM * l / 1000, 4);
        r->SetArtikelText(Format(u"Entleerrinne %.0f mm, verzinkt", {l}));
        DemoArtikelDef(*r->Artikel(), *r, 1);
    }
    for (const TRinneHalter& h : kRinneHalter) {
        TBauHalterungEntlRinne* halter = zubehoer.HalterungEntlRinneList()->Add();
        DemoArtikel(halter, u"ENTLRINNE-HALTER-"_s + QString::fromUtf16(h.Art), ctx.Stahl, h.Gewicht, 6);
        halter->SetArtikelText(QString::fromUtf16(h.Text));
        DemoArtikelDef(*halter->Artikel(), *halter, kRinneHalterLos);
    }

    TBauVerteilerkoerperGrp& koerper = *stahl.VerteilerkoerperGrp();
    for (int32_t n : kRinneStangenKreise) {
        const double kg = 4 + 2.0 * n;
        DemoArtikel(koerper.EinkammerStutzenStangeList()->Add(), Format(u"STANGE-EK-%d", {n}), ctx.Stahl, kg, 6);
        DemoArtikel(koerper.DoppelkammerStangeList()->Add(), Format(u"STANGE-LUNOX-%d", {n}), ctx.Stahl, 2 * kg, 6);
        DemoArtikel(koerper.DoppelkammerStutzenStangeList()->Add(), Format(u"STANGE-DK-%d", {n}), ctx.Stahl, 2 * kg, 6);
    }
}

} // namespace tdb40demo
