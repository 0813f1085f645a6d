// Weld-on nipples of the demo database (our own values: no public standard covers them).

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilAnschweissnippel.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <cmath>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// A nipple of every pipe thread: the threaded section as long as the thread's useful length
// (ISO 7-1, rounded up), a body 20 mm long and 6 mm wider than the thread's tube, the bore of
// the EN 10255 tube of the same thread and a 45° chamfer 3 mm deep at the weld end.
constexpr double kNippelKoerper = 20;
constexpr double kNippelZugabe = 6;
constexpr double kNippelFase = 45;
constexpr double kNippelFasenbreite = 3;

void NippelListe(const TDemoContext& ctx, TBauAnschweissnippelLinkList& list, TBauGewindeRohrLinkList& rohre,
                 bool edelstahl)
{
    TWerkstoff* ws = ctx.Werkstoff(edelstahl);
    const QString kz = edelstahl ? u"E"_s : u"S"_s;
    TGewindeDimensionList& dims = *ctx.Root.BasicGrp()->DimensionGrp()->GewindeDimensionList();
    for (int32_t i = 0; i < dims.GetCount(); ++i) {
        TGewindeDimension* g = dims.GetListItem(i);
        double wand = 0;
        for (int32_t k = 0; k < rohre.GetCount(); ++k)
            if (rohre.GetListItem(k)->DimLink()->TypedObject() == g)
                wand = rohre.GetListItem(k)->Wandst();
        if (wand <= 0)
            continue;
        TBauAnschweissnippel* n = list.Add();
        n->DimLink()->SetTypedObject(g);
        n->SetWandst(wand);
        n->SetLaenge2(std::ceil(g->NutzbareGewindeLaenge()));
        n->SetLaenge(n->Laenge2() + kNippelKoerper);
        n->SetDurchm1(2 * std::ceil((g->Durchm() + kNippelZugabe) / 2));
        n->SetDurchm3(n->GetInnenDurchm() + 2 * kNippelFasenbreite);
        n->SetFase(kNippelFase);
        DemoArtikel(n, Format(u"NIPPEL-%s-DN%d", {kz, g->Wert()}), ws, DemoGewicht(n, ws), edelstahl ? 18 : 7);
    }
}

} // namespace

void DemoAnschweissnippel(const TDemoContext& ctx)
{
    TTDBBauteilGrp& grp = *ctx.Root.BauteilGrp();
    NippelListe(ctx, *grp.StahlBauteilGrp()->RohrFormteileGrp()->AnschweissnippelList(),
                *grp.StahlBauteilGrp()->RohrGrp()->GewinderohrList(), false);
    NippelListe(ctx, *grp.EdelStahlBauteilGrp()->RohrFormteileGrp()->AnschweissnippelList(),
                *grp.EdelStahlBauteilGrp()->RohrGrp()->GewinderohrList(), true);
}

} // namespace tdb40demo
