// FERNO flanged nozzles: the flanged nozzle on its weld-on nipple, lengths, title, volumes,
// drawing and assembly with and without nipple, and the group's lists by nominal pressure.

#include "tdb40/bauteil/StutzenTest.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TTubePart.h"
#include "tdb40/TDB40File.h"

#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

class FernoTest : public StutzenTest {
protected:
    /// Flange 62 high, tube 150, nipple 40 with 15 of thread.
    TBauFernoFlanschStutzen* NewStandard(TBauAnschweissnippel* nippel)
    {
        // These measures carry the numbers of the tests below: 62 + 150 = 212 without nipple, 212
        // + 40 = 252 with it, and 252 - 15 = 237 as the effective length.
        TBauVorschweissFlansch* f = NewVorschweissFlansch();
        f->SetGesamtHoehe(62);
        return NewFerno(nippel, f, 150);
    }
};

std::pair<double, double> FernoYRange(TNLGraphicElement* g)
{
    // Top may lie above or below Bottom depending on the direction of the y axis, so the pair is
    // sorted: first is the lowest y, second the highest.
    const TNLRect2d r = g->OuterRect();
    return {std::min(r.Top, r.Bottom), std::max(r.Top, r.Bottom)};
}

TEST_F(FernoTest, TheNippelAddsItsLengthBelowTheFlangedNozzle)
{
    TBauAnschweissnippel* n = NewNippel();
    TBauFernoFlanschStutzen* s = NewStandard(n);
    EXPECT_DOUBLE_EQ(s->GetLaenge(), 252);
    EXPECT_DOUBLE_EQ(s->EffektiveLaenge(), 237);
    EXPECT_DOUBLE_EQ(s->AnschweissnippelLaenge(), 40);
    // The nozzle connects through its nipple, so dimension and ID are those linked at the nipple,
    // not the flange's. The check against 0 makes sure that the two equal IDs are not merely both
    // unset.
    EXPECT_EQ(s->AnschlussDimension(), n->DimLink()->TypedObject());
    EXPECT_EQ(s->AnschlussDimID(), n->DimLink()->ID());
    EXPECT_NE(s->AnschlussDimID(), 0);
    EXPECT_EQ(s->GetBauteilTyp(), Tk40BauteilTyp::Stu_FernoFlanschStutzen);
    EXPECT_EQ(s->GetBauteilGruppe(), Tk40BauteilGruppe::Stutzen);
    EXPECT_EQ(s->GetTypTitle(), u"FERNO Flanschstutzen"_s);
    // A new total length is passed on to the tube, while flange and nipple keep their sizes: 300 -
    // 62 - 40 = 198, and 252 leads back to 150.
    s->SetLaenge(300);
    EXPECT_DOUBLE_EQ(s->RohrLaenge(), 198);
    s->SetLaenge(252);
    EXPECT_DOUBLE_EQ(s->RohrLaenge(), 150);

    // The qualified calls bypass the overrides and give the values of the flanged nozzle alone, so
    // each sum shows exactly what the nipple adds. The check for a volume above 0 further down
    // keeps the material sum from holding trivially.
    EXPECT_NEAR(s->GetMaterialVolumen(), s->TBauFlanschStutzen::GetMaterialVolumen() + n->GetMaterialVolumen(), 1e-6);
    EXPECT_NEAR(s->GetLichtesVolumen(), s->TBauFlanschStutzen::GetLichtesVolumen() + n->GetLichtesVolumen(), 1e-6);
    EXPECT_NEAR(s->GetAussenFlaeche(), s->TBauFlanschStutzen::GetAussenFlaeche() + n->GetAussenFlaeche(), 1e-6);
    EXPECT_GT(n->GetMaterialVolumen(), 0);

    // Without nipple the flanged nozzle alone.
    s->AnschweissnippelLink()->SetTypedObject(nullptr);
    // 150 + 62 = 212. With no nipple there is no thread to deduct, so both lengths agree; the
    // connection has neither ID nor dimension, and no part is built.
    EXPECT_DOUBLE_EQ(s->GetLaenge(), 212);
    EXPECT_DOUBLE_EQ(s->EffektiveLaenge(), 212);
    EXPECT_EQ(s->AnschweissnippelLaenge(), 0);
    EXPECT_EQ(s->AnschlussDimID(), 0);
    EXPECT_EQ(s->AnschlussDimension(), nullptr);
    EXPECT_NEAR(s->GetMaterialVolumen(), s->TBauFlanschStutzen::GetMaterialVolumen(), 1e-9);
    EXPECT_EQ(s->CreatePart(), nullptr);
}

TEST_F(FernoTest, TheTitleLeadsWithTheSeries)
{
    TBauFernoFlanschStutzen* s = NewStandard(NewNippel());
    // The flange gets DN 80 so that the title's nominal size can be told from the nipple's thread
    // R1. The length stays 252 because the flange height is unchanged.
    s->FlanschLink()->TypedObject()->DimensionLink()->SetTypedObject(Dim(80));
    struct Case {
        TFlanschArmaturReihe reihe;
        const char16_t* title;
    };
    // The series' caption stands before the blank that precedes DN. With farNone the caption is
    // empty but the blank remains, so that title starts with a space.
    const Case cases[] = {
        {TFlanschArmaturReihe::farNone, u" DN 80/R1/PN 16 x 252"},
        {TFlanschArmaturReihe::farUnknown, u"Unbekannt DN 80/R1/PN 16 x 252"},
        {TFlanschArmaturReihe::farF1, u"FTF-1 (F1 lang) DN 80/R1/PN 16 x 252"},
        {TFlanschArmaturReihe::farF5, u"FTF-15 (F5) DN 80/R1/PN 16 x 252"},
        {TFlanschArmaturReihe::farK1, u"FTF-20 (K1 Klappen) DN 80/R1/PN 16 x 252"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.reihe));
        s->SetFlanschArmaturReihe(c.reihe);
        EXPECT_EQ(s->GetMeasurementTitle(), QString::fromUtf16(c.title));
    }
    // The grid offers the series of the standards, and an empty choice for none.
    QStringList captions;
    // Reads the captions from the property's attributes in their declared order, skipping
    // attributes of other kinds. FTF-15 (F5) and Unbekannt have a title above but are not offered
    // for choice here.
    for (const TCustomAttribute* a : TypeOf<TBauFernoFlanschStutzen>().FindProperty(u"FlanschArmaturReihe")->Attributes())
        if (auto* e = dynamic_cast<const EnumCaptionAttribute*>(a))
            captions << u"%1=%2"_s.arg(e->Value()).arg(e->Caption());
    EXPECT_EQ(captions.join(u'|'), u"0=|2=FTF-1 (F1 lang)|3=FTF-14 (F4 kurz)|5=FTF-20 (K1 Klappen)"_s);
}

TEST_F(FernoTest, TheDrawingLiftsTheFlangedNozzleOntoTheNipple)
{
    TBauAnschweissnippel* n = NewNippel();
    TBauFernoFlanschStutzen* s = NewStandard(n);
    struct Case {
        TNLSight side;
        int32_t parts;
    };
    // The side views and the view from below show tube, flange and nipple; from above one element
    // is left, and TNLSight::None gives an empty group rather than a null pointer.
    for (const Case& c : {Case{TNLSight::Front, 3}, Case{TNLSight::Left, 3}, Case{TNLSight::Under, 3},
                          Case{TNLSight::Above, 1}, Case{TNLSight::None, 0}}) {
        SCOPED_TRACE(int(c.side));
        std::unique_ptr<TNLGraphicGroup> g(s->GetGraphic(c.side, 0.0, 12));
        EXPECT_EQ(g->Count(), c.parts);
    }
    // Tube and flange lifted by the nipple's 40 - 15; the nipple unmoved at the base.
    std::unique_ptr<TNLGraphicGroup> front(s->GetGraphic(TNLSight::Front));
    // The indices below rely on the order tube, flange, nipple. Tube from 25 to 25 + 150 = 175,
    // then the flange of 62 up to 237.
    ASSERT_EQ(front->Count(), 3);
    const auto rohr = FernoYRange(front->GetGraphic(0));
    EXPECT_NEAR(rohr.first, 25, 1e-9);
    EXPECT_NEAR(rohr.second, 175, 1e-9);
    EXPECT_NEAR(FernoYRange(front->GetGraphic(1)).second, 237, 1e-9) << "the sealing face at the effective length";
    // The nipple drawn by itself is the reference: inside the nozzle's drawing it must cover the
    // same heights, which shows that the lift applies to the other two elements alone.
    std::unique_ptr<TNLGraphicGroup> nippel(n->GetGraphic(TNLSight::Front));
    const auto soll = FernoYRange(nippel.get());
    const auto ist = FernoYRange(front->GetGraphic(2));
    EXPECT_NEAR(ist.first, soll.first, 1e-9);
    EXPECT_NEAR(ist.second, soll.second, 1e-9);

    // Without nipple: the flanged nozzle's drawing as it is.
    s->AnschweissnippelLink()->SetTypedObject(nullptr);
    std::unique_ptr<TNLGraphicGroup> ohne(s->GetGraphic(TNLSight::Front));
    ASSERT_EQ(ohne->Count(), 2);
    EXPECT_NEAR(FernoYRange(ohne->GetGraphic(0)).first, 0, 1e-9);
}

TEST_F(FernoTest, TheAssemblyRaisesTheFlangedNozzleByTheNipplesBody)
{
    TBauAnschweissnippel* n = NewNippel();
    TBauFernoFlanschStutzen* s = NewStandard(n);
    // The node has no parent, so the caller owns it and the unique_ptr may delete it. Item 0 is
    // the nipple, item 1 a nested assembly raised by 40 - 15 = 25, which holds just the tube.
    std::unique_ptr<TOCC_Node> node(s->CreatePart());
    auto* assembly = dynamic_cast<TOCC_Assembly*>(node.get());
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->GetName(), s->ShortName());
    EXPECT_EQ(assembly->Parent(), nullptr);
    ASSERT_EQ(assembly->GetCount(), 2);
    EXPECT_NE(dynamic_cast<TOCC_RevolPart*>(assembly->GetItem(0)), nullptr) << "the nipple";
    auto* stutzen = dynamic_cast<TOCC_Assembly*>(assembly->GetItem(1));
    ASSERT_NE(stutzen, nullptr);
    EXPECT_DOUBLE_EQ(stutzen->PosZ(), 25);
    ASSERT_EQ(stutzen->GetCount(), 1);
    EXPECT_DOUBLE_EQ(dynamic_cast<TTubePart*>(stutzen->GetItem(0))->Length(), 150);
}

TEST_F(FernoTest, TheGroupHoldsOneListPerPressure)
{
    TBauFernoFlanschStutzen* s = NewStandard(NewNippel());
    TFernoFlanschStutzenGrp* grp = m_fernoGrp;
    EXPECT_EQ(grp->GetName(), u"FERNO Flanschstutzen"_s);
    ASSERT_EQ(grp->GetCount(), 5);
    const TNenndruckTyp pns[] = {TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16, TNenndruckTyp::pn25,
                                 TNenndruckTyp::pn40};
    // The index runs in step with pns, so GetItem must list the pressures in ascending order and
    // agree with GetPNList. Beyond both ends, at 5 and -1, and for pnNone the answer is nullptr.
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        TBauFernoFlanschStutzenLinkList* list = grp->GetPNList(pns[i]);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(grp->GetItem(i), list);
        EXPECT_EQ(list->Parent(), grp);
        EXPECT_EQ(list->NenndruckTyp(), pns[i]);
        EXPECT_EQ(list->GetName(), NenndruckText(pns[i]));
    }
    EXPECT_EQ(grp->GetPNList(TNenndruckTyp::pn25), grp->PN25List());
    EXPECT_EQ(grp->GetPNList(TNenndruckTyp::pnNone), nullptr);
    EXPECT_EQ(grp->GetItem(5), nullptr);
    EXPECT_EQ(grp->GetItem(-1), nullptr);
    EXPECT_EQ(s->NenndruckTyp(), TNenndruckTyp::pn16);
    // The pressure is known even for a nozzle with neither nipple nor flange, so it does not
    // depend on those links.
    EXPECT_EQ(NewFerno(nullptr, nullptr, 0, TNenndruckTyp::pn40)->NenndruckTyp(), TNenndruckTyp::pn40);
    EXPECT_EQ(grp->PN16List()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
}

TEST_F(FernoTest, FernoNozzlesAreStoredAndLoadedBack)
{
    TBauFernoFlanschStutzen* s = NewStandard(NewNippel());
    s->SetFlanschArmaturReihe(TFlanschArmaturReihe::farF4);
    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"ferno.tdb"_s));
    auto* grp = TBauteilDB::RootOf(*loaded).TestGrp()->List<TFernoFlanschStutzenGrp>();
    ASSERT_NE(grp, nullptr);
    ASSERT_EQ(grp->PN16List()->GetCount(), 1);
    TBauFernoFlanschStutzen* s2 = grp->PN16List()->GetListItem(0);
    EXPECT_EQ(s2->FlanschArmaturReihe(), TFlanschArmaturReihe::farF4);
    ASSERT_NE(s2->Anschweissnippel(), nullptr);
    EXPECT_EQ(s2->Anschweissnippel()->ArtikelNr(), u"AN-1"_s);
    // The length is the sum 62 + 150 + 40, so it comes out right only if the links to flange and
    // nipple were restored along with the tube length.
    EXPECT_DOUBLE_EQ(s2->GetLaenge(), 252);
    EXPECT_EQ(s2->ShortName(), s->ShortName());
}

} // namespace
} // namespace tdb40::test
