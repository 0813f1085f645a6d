// Double-chamber and TypQ end caps of the demo database, steel and stainless (our own values):
// cut from plate twice the wall of the EN 10219 square chamber they close, with corner radii of
// the wall. A whole double-chamber cap closes both chambers, so it is twice as high. A closure
// plate stands slanted inside the chamber: three walls narrower than the chamber and a fifth
// higher than its clear height, so that it reaches past the partition plate. The stainless
// Typ Q caps for 16 bar are made individually from sheet.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <cmath>
#include <tuple>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// The square chambers: outside width and wall.
struct TDemoDoppelkammerRow {
    double B;
    double S;
};
// The test pressure the caps made to measure hold.
constexpr double kDemoEinzelPruefdruck = 16;
constexpr TDemoDoppelkammerRow kDemoDoppelkammern[] = {{80, 4}, {100, 4}, {120, 5}, {140, 5}, {160, 6}, {200, 8}};

void DoppelkammerListen(TBauEndbodenGrp& grp, TWerkstoff* ws, bool edelstahl)
{
    const QString kz = edelstahl ? u"E"_s : u"S"_s;
    for (const TDemoDoppelkammerRow& q : kDemoDoppelkammern) {
        // Each double-chamber cap in two pressure stages: the stock cap for 10 bar and, behind
        // it, the PN 16 cap from plate three walls thick, which the search takes only above the
        // stock cap's test pressure (the thinner cap that holds wins).
        const auto cap = [&](TBauEndbodenLinkList* list, const char16_t* art, double hoehe, double breite) {
            for (const auto& [wandst, pruefdruck, stufe] :
                 {std::tuple{2 * q.S, 10.0, u""_s}, std::tuple{3 * q.S, kDemoPN16Pruefdruck, u"PN16-"_s}}) {
                TBauEndboden* e = list->Add();
                e->SetBreite(breite);
                e->SetHoehe(hoehe);
                e->SetWandst(wandst);
                e->SetRadius1(q.S);
                e->SetRadius2(q.S);
                e->SetPruefdruck(pruefdruck);
                DemoArtikel(e,
                            Format(u"EBO-%s-%s-%s%.0fx%.0fx%.0f", {QString::fromUtf16(art), kz, stufe, breite, hoehe, wandst}),
                            ws, breite * hoehe * wandst * ws->Dichte() * 1e-6, edelstahl ? 16 : 5);
            }
        };
        cap(grp.DKGanzList(), u"DK", 2 * q.B, q.B);
        cap(grp.DKVLList(), u"DKVL", q.B, q.B);
        cap(grp.DKRLList(), u"DKRL", q.B, q.B);
        const double schraeg = std::round(1.2 * (q.B - 2 * q.S));
        cap(grp.DKVerschlVLList(), u"DKVVL", schraeg, q.B - 3 * q.S);
        cap(grp.DKVerschlRLList(), u"DKVRL", schraeg, q.B - 3 * q.S);
        cap(grp.TypQList(), u"Q", q.B, q.B);
        // Stainless sanitary distributors are tested at 15 bar: their Typ Q caps are cut to
        // measure from the next sheet at least twice the wall, for 16 bar, behind the stock
        // caps, so a search at 10 bar still finds those first.
        if (edelstahl) {
            const double blech = DemoBlechDicke(2 * q.S);
            if (blech <= 0)
                continue;
            TBauEndboden* e = grp.TypQList()->Add();
            e->SetBreite(q.B);
            e->SetHoehe(q.B);
            e->SetWandst(blech);
            e->SetRadius1(q.S);
            e->SetRadius2(q.S);
            e->SetPruefdruck(kDemoEinzelPruefdruck);
            e->SetIndividuell(true);
            DemoArtikel(e, Format(u"EBO-Q-%s-IND-%.0fx%.0fx%.0f", {kz, q.B, q.B, blech}), ws,
                        q.B * q.B * blech * ws->Dichte() * 1e-6, 16);
        }
    }
}

} // namespace

void DemoDoppelkammerEndboeden(const TDemoContext& ctx)
{
    TTDBBauteilGrp& grp = *ctx.Root.BauteilGrp();
    DoppelkammerListen(*grp.StahlBauteilGrp()->EndbodenGrp(), ctx.Stahl, false);
    DoppelkammerListen(*grp.EdelStahlBauteilGrp()->EndbodenGrp(), ctx.Edelstahl, true);
}

} // namespace tdb40demo
