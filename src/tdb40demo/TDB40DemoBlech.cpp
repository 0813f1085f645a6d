// Sheet-metal blanks and miscellaneous parts of the demo database.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <span>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Blanks in the thicknesses of EN 10051 (hot-rolled sheet, up to 3 mm) and EN 10029 (hot-rolled
// plate, from 3 mm), in the trade format 1500 x 3000 (our own stock size): kept by the square
// metre, priced by the kilogram.
constexpr double kBlechDicken[] = {2, 3, 4, 5, 6, 8, 10, 12, 15, 20};
constexpr double kBlechBreite = 1500;
constexpr double kBlechHoehe = 3000;

// Miscellaneous parts (our own values): number, article text (a line break in it is dropped
// from the caption), weight in kg and price per kg.
struct TDiversRow {
    const char16_t* Nr;
    const char16_t* Text;
    double Gewicht;
    double PreisProKg;
};
constexpr TDiversRow kDiversStahl[] = {
    {u"ERDUNGSFAHNE-M10", u"Erdungsfahne \r\nM 10, verzinkt", 0.05, 40},
    {u"SCHILDHALTER", u"Halter für \r\nBezeichnungsschild", 0.15, 30},
};
constexpr TDiversRow kDiversEdel[] = {
    {u"TAUCHHUELSE-R1/2-100", u"Tauchhülse R 1/2 \r\n100 mm", 0.12, 60},
    {u"TAUCHHUELSE-R1/2-150", u"Tauchhülse R 1/2 \r\n150 mm", 0.16, 60},
};
// Flat gaskets after EN 1514-1 (form IBC) for the flanges of every size, PN 16, without
// material of their own: the text names them, the weight is our own.
constexpr double kDiversDichtungKg = 0.0005;

void BlechListe(const TDemoContext& ctx, TBauBlechzuschnittLinkList& list, bool edelstahl)
{
    TWerkstoff* ws = ctx.Werkstoff(edelstahl);
    for (double s : kBlechDicken) {
        TBauBlechzuschnitt* b = list.Add();
        b->SetBreite(kBlechBreite);
        b->SetHoehe(kBlechHoehe);
        b->SetWandst(s);
        // kg per m²: the thickness in mm times the density in kg/dm³.
        DemoArtikel(b, Format(u"BLECH-%s-%.0f", {edelstahl ? u"E"_s : u"S"_s, s}), ws, s * ws->Dichte(), 0,
                    Tk40MengenEinheit::QM);
        b->SetMEPreis(Tk40MengenEinheit::Kg);
        b->SetEPreis(edelstahl ? 4.5 : 1.2);
        b->ResetStammdaten();
    }
}

void DiversListe(TBauDiversLinkList& list, std::span<const TDiversRow> rows, TWerkstoff* ws)
{
    for (const TDiversRow& r : rows) {
        TBauDivers* d = list.Add();
        DemoArtikel(d, QString::fromUtf16(r.Nr), ws, r.Gewicht, r.PreisProKg);
        d->SetArtikelText(QString::fromUtf16(r.Text));
    }
}

} // namespace

double DemoBlechDicke(double mindestens)
{
    for (double s : kBlechDicken)
        if (s >= mindestens)
            return s;
    return 0;
}

void DemoBlechUndDivers(const TDemoContext& ctx)
{
    TTDBBauteilGrp& grp = *ctx.Root.BauteilGrp();
    BlechListe(ctx, *grp.StahlBauteilGrp()->DiversGrp()->BlechzuschnittList(), false);
    BlechListe(ctx, *grp.EdelStahlBauteilGrp()->DiversGrp()->BlechzuschnittList(), true);
    DiversListe(*grp.StahlBauteilGrp()->DiversGrp()->DiversList(), kDiversStahl, ctx.Stahl);
    DiversListe(*grp.EdelStahlBauteilGrp()->DiversGrp()->DiversList(), kDiversEdel, ctx.Edelstahl);
    TBauDiversLinkList& dichtungen = *grp.SonstBauteilGrp()->DiversGrp()->DiversList();
    for (const auto& [dn, dim] : ctx.RohrDims) {
        if (dn < 15 || dn > 300)
            continue;
        TBauDivers* d = dichtungen.Add();
        DemoArtikel(d, Format(u"DICHTUNG-EN1514-DN%d-PN16", {dn}), nullptr, kDiversDichtungKg * dim->Durchm(), 40);
        d->SetArtikelText(Format(u"Flachdichtung EN 1514-1 IBC \r\nDN %d PN 16", {dn}));
    }
}

} // namespace tdb40demo
