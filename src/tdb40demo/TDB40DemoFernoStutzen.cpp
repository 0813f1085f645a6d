// FERNO flanged nozzles of the demo database (our own values: the series has no public
// standard): the prefabricated welding-neck flanged nozzle standing on the steel weld-on nipple
// of the same size, one for each EN 558-1 valve series the size has.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilAnschweissnippel.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Nozzle and valve together reach this height above the nipple's base whatever the series, so
// that the valves of a manifold line up; our own value.
constexpr double kFernoHoehe = 400;
// Less tube than this between nipple and flange is not made.
constexpr double kFernoMinRohr = 30;

constexpr TNenndruckTyp kFernoDruecke[] = {TNenndruckTyp::pn16, TNenndruckTyp::pn40};

struct TFernoReihe {
    TFlanschArmaturReihe Reihe;
    const char16_t* Name;
};
constexpr TFernoReihe kFernoReihen[] = {
    {TFlanschArmaturReihe::farF1, u"F1"}, {TFlanschArmaturReihe::farF4, u"F4"}, {TFlanschArmaturReihe::farK1, u"K1"}};

double FernoArmaturLaenge(TRohrDimension& dim, TFlanschArmaturReihe reihe)
{
    switch (reihe) {
    case TFlanschArmaturReihe::farF1:
        return dim.ArmaturNormF1()->Hoehe();
    case TFlanschArmaturReihe::farF4:
        return dim.ArmaturNormF4()->Hoehe();
    case TFlanschArmaturReihe::farK1:
        return dim.ArmaturNormK1()->Hoehe();
    default:
        return 0;
    }
}

} // namespace

void DemoFernoFlanschStutzen(const TDemoContext& ctx)
{
    TStahlBauteilGrp& stahl = *ctx.Root.BauteilGrp()->StahlBauteilGrp();
    TBauAnschweissnippelLinkList& nippel = *stahl.RohrFormteileGrp()->AnschweissnippelList();
    TFernoFlanschStutzenGrp& grp = *stahl.ZubehoerGrp()->FernoFlanschStutzenGrp();
    for (TNenndruckTyp pn : kFernoDruecke) {
        for (int32_t i = 0; i < nippel.GetCount(); ++i) {
            TBauAnschweissnippel* n = nippel.GetListItem(i);
            const int32_t dn = n->DimLink()->TypedObject()->Wert();
            auto flansch = ctx.Vorschweiss.find({u"S"_s, pn, dn});
            auto rohr = ctx.StutzenRohre.find({u"S"_s, dn});
            auto dim = ctx.RohrDims.find(dn);
            if (flansch == ctx.Vorschweiss.end() || rohr == ctx.StutzenRohre.end() || dim == ctx.RohrDims.end())
                continue;
            for (const TFernoReihe& r : kFernoReihen) {
                const double armatur = FernoArmaturLaenge(*dim->second, r.Reihe);
                const double laenge = kFernoHoehe - armatur;
                if (armatur <= 0 || laenge - n->Laenge() - flansch->second->GesamtHoehe() < kFernoMinRohr)
                    continue;
                TBauFernoFlanschStutzen* st = grp.GetPNList(pn)->Add();
                st->FlanschLink()->SetTypedObject(flansch->second);
                st->RohrLink()->SetTypedObject(rohr->second);
                st->AnschweissnippelLink()->SetTypedObject(n);
                st->SetFlanschArmaturReihe(r.Reihe);
                st->SetLaenge(laenge);
                DemoArtikel(st, Format(u"FERNO-STU-PN%d-DN%d-%s", {pn == TNenndruckTyp::pn16 ? 16 : 40, dn, QString::fromUtf16(r.Name)}),
                            ctx.Stahl, DemoGewicht(st, ctx.Stahl), 8);
            }
        }
    }
}

} // namespace tdb40demo
