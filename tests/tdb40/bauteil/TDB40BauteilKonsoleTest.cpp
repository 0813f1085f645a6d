// Consoles and their mounts: the round-tube mount, the console shoe and the console pot with
// their drawings and parts, the console kinds with titles and offsets, the separator console's
// section and prism, the console group, the legacy keys and the stored links.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TSquareTubePart.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Builds catalogue parts in a test database and compares what they report with numbers worked out
// by hand. The fixture hangs a profile, a cap and a console group into the database; small
// builders add sized parts, and the tests join them through links such as ProfilLink or
// AufnahmeLink. Titles, volumes, drawings and 3D nodes are then read back, since a mount takes its
// width and volume from the linked profile and a console its offset from the linked mount.
// Drawings are compared through their points, gathered depth first through nested groups, or
// through their span. The last tests send the same kinds of parts through the legacy import and
// through a save and reload.
std::vector<TNLPoint2d> KonsolePoints(TNLGraphicElement* element)
{
    std::vector<TNLPoint2d> points;
    // An element that is neither a graphic nor a group, or a null pointer, matches no cast and
    // adds no points, so an empty result is no error by itself.
    if (auto* g = dynamic_cast<TNLGraphic*>(element)) {
        points.assign(g->PointList().begin(), g->PointList().end());
    } else if (auto* group = dynamic_cast<TNLGraphicGroup*>(element)) {
        for (int32_t i = 0; i < group->Count(); ++i) {
            const std::vector<TNLPoint2d> sub = KonsolePoints(group->GetGraphic(i));
            points.insert(points.end(), sub.begin(), sub.end());
        }
    }
    return points;
}

/// The span of the drawing: x from, x to, y from, y to.
std::array<double, 4> KonsoleSpan(TNLGraphicElement* element)
{
    // Top may lie above or below Bottom, depending on how the rectangle was built. Taking the
    // smaller and larger value of each pair lets the tests state plain from-to numbers.
    const TNLRect2d r = element->OuterRect();
    return {std::min(r.Left, r.Right), std::max(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Top, r.Bottom)};
}

// The order matters: the shoe test reads its expected element counts by the same index. None is
// left out because the shoe and the pot answer it with a null pointer, which the tests check
// separately.
const TNLSight kKonsoleSides[] = {TNLSight::Above, TNLSight::Under, TNLSight::Front,
                                  TNLSight::Behind, TNLSight::Left,  TNLSight::Right};

// The members are plain pointers into the database's tree and are not deleted here. Parts added by
// the builders belong to the lists of these groups, so tests use them without owning them.
class KonsoleTest : public BauteilTest {
protected:
    void SetUp() override
    {
        // The base class prepares first, because the groups below are created with m_db's group as
        // parent and then added to it.
        BauteilTest::SetUp();
        m_profile = new TBauProfilGrp(&m_db.Grp());
        m_db.Grp().Add(m_profile);
        m_endboden = new TBauEndbodenGrp(&m_db.Grp());
        m_db.Grp().Add(m_endboden);
        m_grp = new TBauKonsoleGrp(&m_db.Grp());
        m_db.Grp().Add(m_grp);
    }

    // Adds a new tube on each call. Its 80 x 60 x 4 explain the mount's numbers: half the width is
    // 40, the inner wall line lies at 40 - 4 = 36.
    TBauVierkantrohr* Rohr8060()
    {
        TBauVierkantrohr* v = m_profile->VierkantrohrList()->Add();
        v->SetArtikelNr(u"VR80"_s);
        v->SetBreite(80);
        v->SetHoehe(60);
        v->SetWandst(4);
        v->SetRadius(4);
        return v;
    }
    // The same dimensions appear again as the legacy entry with ID 5 in the import test, keyed B,
    // s, H, R1, R2 and Bs.
    TBauCProfil* CProfil()
    {
        TBauCProfil* c = m_profile->CProfilList()->Add();
        c->SetArtikelNr(u"C60"_s);
        c->SetBreite(60);
        c->SetHoehe(40);
        c->SetWandst(3);
        c->SetRadius1(3);
        c->SetRadius2(3);
        c->SetSchenkel(15);
        return c;
    }
    // 54 x 34 is the C-profile's 60 x 40 less its wall of 3 on both sides: 60 - 2 * 3 and 40 - 2 *
    // 3.
    TBauEndboden* Kappe()
    {
        TBauEndboden* e = m_endboden->EinkList()->Add();
        e->SetArtikelNr(u"EB60"_s);
        e->SetBreite(54);
        e->SetHoehe(34);
        e->SetWandst(3);
        return e;
    }
    // Each call adds a fresh pot with the same values, so a test can change one pot and still
    // start the next case from known dimensions.
    TBauKonsoleTopf* Topf()
    {
        TBauKonsoleTopf* t = m_grp->KonsoleTopfList()->Add();
        t->SetArtikelNr(u"KT200"_s);
        t->SetDurchm(200);
        t->SetHoehe(80);
        t->SetWandst(3);
        t->SetRadius(20);
        t->SetDurchm1(100);
        t->SetHoehe1(10);
        t->SetBohrung(20);
        return t;
    }
    // Only the width varies. With the default 200 the web between foot and upper leg is inclined;
    // with 50, equal to Schenkel1, it stands upright.
    TBauHYSStehkonsole* Stehkonsole(double B = 200)
    {
        TBauHYSStehkonsole* k = m_grp->HYSStehkonsoleList()->Add();
        k->SetArtikelNr(u"HYS-K"_s);
        k->SetBreite(B);
        k->SetHoehe(300);
        k->SetSchenkel1(50);
        k->SetSchenkel2(80);
        k->SetProfilbreite(100);
        k->SetWandst(5);
        return k;
    }

    TBauProfilGrp* m_profile = nullptr;
    TBauEndbodenGrp* m_endboden = nullptr;
    TBauKonsoleGrp* m_grp = nullptr;
};

// A mount draws its width, section and circumference from the linked profile. With no link these
// count as zero, the title shows dashes in place of the width, and drawings come back as empty
// groups rather than null.
TEST_F(KonsoleTest, ARoundTubeMountWithoutProfileHasNothingToShow)
{
    TBauAufnahmeRundrohr* a = m_grp->AufnahmeRundrohrList()->Add();
    a->SetLaenge(150);
    EXPECT_EQ(a->GetMeasurementTitle(), u"--- x 150"_s);
    EXPECT_EQ(a->GetTypTitle(), u"Aufnahme Rundrohr"_s);
    EXPECT_EQ(a->GetBreite(), 0);
    EXPECT_EQ(a->GetLaenge(), 150);
    EXPECT_EQ(a->GetMaterialVolumen(), 0);
    EXPECT_EQ(a->GetAussenFlaeche(), 0);
    for (TNLSight side : kKonsoleSides) {
        std::unique_ptr<TNLGraphicGroup> g(a->GetGraphic(side));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Count(), 0);
    }
    EXPECT_EQ(a->CreatePart(), nullptr);
    TOCC_Node* node = nullptr;
    // The missing assembly is not what makes this fail: the separator console accepts a null
    // assembly further down. Here there is no profile to build a part from.
    EXPECT_FALSE(a->CreateGraphic3D(nullptr, node));
}

TEST_F(KonsoleTest, ARoundTubeMountLiesOnItsProfile)
{
    TBauVierkantrohr* p = Rohr8060();
    TBauAufnahmeRundrohr* a = m_grp->AufnahmeRundrohrList()->Add();
    a->SetArtikelNr(u"AR"_s);
    a->SetLaenge(300);
    a->SetOffset(10);
    a->ProfilLink()->SetTypedObject(p);
    EXPECT_EQ(a->GetMeasurementTitle(), u"80 x 300"_s);
    EXPECT_EQ(a->GetBreite(), 80);
    // Volume is the profile's section times the length, surface its outer circumference times the
    // length. The end faces add nothing to the surface.
    EXPECT_DOUBLE_EQ(a->GetMaterialVolumen(), p->GetMaterialQuerschnitt() * 300);
    EXPECT_DOUBLE_EQ(a->GetAussenFlaeche(), p->GetAussenUmfang() * 300);

    std::unique_ptr<TNLGraphicGroup> above(a->GetGraphic(TNLSight::Above));
    EXPECT_EQ(above->BrushID(), 21);
    // The mount is centred on the origin in this view: 300 / 2 = 150 along its length and 80 / 2 =
    // 40 across.
    EXPECT_EQ(KonsoleSpan(above.get()), (std::array<double, 4>{-150, 150, -40, 40}));
    ASSERT_EQ(above->Count(), 3);
    EXPECT_EQ(KonsolePoints(above->GetGraphic(1)), (std::vector<TNLPoint2d>{{-150, -36}, {150, -36}}));
    EXPECT_EQ(KonsolePoints(above->GetGraphic(2)), (std::vector<TNLPoint2d>{{-150, 36}, {150, 36}}));
    std::unique_ptr<TNLGraphicGroup> front(a->GetGraphic(TNLSight::Front));
    // The offset of 10 shifts the profile's height of 60, giving a span from -10 to -10 + 60 = 50.
    EXPECT_EQ(KonsoleSpan(front.get()), (std::array<double, 4>{-150, 150, -10, 50}));
    ASSERT_EQ(front->Count(), 2);
    // Only one inner wall line is drawn here, a wall thickness from the edge at -10: -10 + 4 = -6.
    // From above there are two, at -36 and 36.
    EXPECT_EQ(KonsolePoints(front->GetGraphic(1)), (std::vector<TNLPoint2d>{{-150, -6}, {150, -6}}));
    std::unique_ptr<TNLGraphicGroup> left(a->GetGraphic(TNLSight::Left));
    EXPECT_EQ(left->Count(), 0);

    TOCC_Assembly assembly(nullptr, u"A"_s);
    TOCC_Node* node = nullptr;
    // The new node gets the assembly as its parent, so the test holds it by plain pointer and does
    // not delete it.
    ASSERT_TRUE(a->CreateGraphic3D(&assembly, node));
    auto* tube = dynamic_cast<TSquareTubePart*>(node);
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->Parent(), &assembly);
    EXPECT_DOUBLE_EQ(tube->Length(), 300);
    // Half the length, 300 / 2 = 150. The Z position below is the height less the offset, 60 - 10
    // = 50, the same value that bounds the front view.
    EXPECT_DOUBLE_EQ(node->PosX(), 150);
    EXPECT_DOUBLE_EQ(node->PosZ(), 50);
    EXPECT_DOUBLE_EQ(node->RotA(), -90);
    EXPECT_DOUBLE_EQ(node->RotC(), 90);
    // A mount of no length has no part.
    a->SetLaenge(0);
    EXPECT_EQ(a->CreatePart(), nullptr);
}

// The shoe is tested in three stages: without links, with the profile alone, and with profile and
// cap. Each stage shows what the newly set link contributes to volume, drawing and assembly.
TEST_F(KonsoleTest, TheShoeIsItsProfileClosedByTwoCaps)
{
    TBauKonsoleSchuh* shoe = m_grp->KonsoleSchuhList()->Add();
    shoe->SetArtikelNr(u"KS"_s);
    shoe->SetLaenge(200);
    EXPECT_EQ(shoe->GetMeasurementTitle(), u"200"_s);
    // None yields a null pointer, whereas a real side without a profile yields an empty group.
    // Callers have to tell the two apart.
    EXPECT_EQ(shoe->GetGraphic(TNLSight::None), nullptr);
    for (TNLSight side : kKonsoleSides) {
        std::unique_ptr<TNLGraphicGroup> g(shoe->GetGraphic(side));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Count(), 0);
    }
    EXPECT_EQ(shoe->CreatePart(), nullptr);
    EXPECT_EQ(shoe->GetBreite(), 0);
    EXPECT_EQ(shoe->GetMaterialVolumen(), 0);

    TBauCProfil* c = CProfil();
    shoe->ProfilLink()->SetTypedObject(c);
    EXPECT_EQ(shoe->Profil(), c);
    EXPECT_EQ(shoe->GetBreite(), 60);
    EXPECT_DOUBLE_EQ(shoe->GetMaterialVolumen(), c->GetMaterialQuerschnitt() * 200);
    {
        // CreatePart hands the assembly to the caller. The block releases this one before the cap
        // is linked and a second assembly is built.
        std::unique_ptr<TOCC_Node> part(shoe->CreatePart());
        auto* assembly = dynamic_cast<TOCC_Assembly*>(part.get());
        ASSERT_NE(assembly, nullptr);
        EXPECT_EQ(assembly->GetName(), u"Konsolenschuh 200"_s);
        ASSERT_EQ(assembly->GetCount(), 1);
        TOCC_Node* profile = assembly->GetNode(0);
        // The profile is moved by half its length, 200 / 2 = 100, and by its full height of 40 in
        // the negative Z direction.
        EXPECT_DOUBLE_EQ(profile->PosY(), 100);
        EXPECT_DOUBLE_EQ(profile->PosZ(), -40);
        EXPECT_DOUBLE_EQ(profile->RotA(), 90);
        std::unique_ptr<TNLGraphicGroup> left(shoe->GetGraphic(TNLSight::Left));
        // Without a cap the end view holds the profile alone; with caps linked the same side holds
        // three elements.
        EXPECT_EQ(left->Count(), 1);
    }

    TBauEndboden* e = Kappe();
    shoe->EndbodenLink()->SetTypedObject(e);
    // One linked cap counts twice, because it closes both ends of the shoe. The surface follows
    // the same rule.
    EXPECT_DOUBLE_EQ(shoe->GetMaterialVolumen(), c->GetMaterialQuerschnitt() * 200 + 2 * e->GetMaterialVolumen());
    EXPECT_DOUBLE_EQ(shoe->GetAussenFlaeche(), c->GetAussenUmfang() * 200 + 2 * e->GetAussenFlaeche());
    std::unique_ptr<TOCC_Node> part(shoe->CreatePart());
    auto* assembly = dynamic_cast<TOCC_Assembly*>(part.get());
    ASSERT_NE(assembly, nullptr);
    ASSERT_EQ(assembly->GetCount(), 3);
    // The profile reaches from -100 to 100. Both caps are turned the same way, so the first starts
    // its thickness of 3 before the end, at -100 - 3 = -103, and the second right at 100.
    const double capY[] = {-103, 100};
    // Node 0 is the profile, so the caps are nodes 1 and 2 and the expected position is read at i
    // - 1.
    for (int32_t i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        TOCC_Node* cap = assembly->GetNode(i);
        // Half the cap's width, 54 / 2 = 27, centres it on the profile.
        EXPECT_DOUBLE_EQ(cap->PosX(), -27);
        EXPECT_DOUBLE_EQ(cap->PosY(), capY[i - 1]);
        EXPECT_DOUBLE_EQ(cap->PosZ(), -3);
        EXPECT_DOUBLE_EQ(cap->RotA(), -90);
    }
    // Every side shows the profile and, from above, below and the ends, both caps.
    const int32_t counts[] = {3, 3, 2, 2, 3, 3};
    // The counts follow the order of kKonsoleSides, so the two entries of 2 belong to Front and
    // Behind.
    for (int i = 0; i < 6; ++i) {
        std::unique_ptr<TNLGraphicGroup> g(shoe->GetGraphic(kKonsoleSides[i]));
        EXPECT_EQ(g->Count(), counts[i]) << i;
    }
    // The shoe's profile is chosen among the C-profiles of the catalogue segment.
    const LinkFilterAttribute* filter =
        TypeOf<TBauKonsoleSchuh>().FindProperty(u"ProfilLink")->Attribute<LinkFilterAttribute>();
    // Stops here if the attribute is missing, because the checks below dereference it.
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->FilterClass(), &TypeOf<TBauCProfil>());
    EXPECT_EQ(filter->SegmentID(), 102);
    EXPECT_EQ(filter->SubClassType(), &TypeOf<TWerkstoffTyp>());
}

// The pot needs no link: its views come from its own dimensions. The side view is a cut through
// sheet, inside and bore, while the views from above and below are outlines that do not depend on
// the edge radius or the flat centre.
TEST_F(KonsoleTest, ThePotIsDrawnFromAboveBelowAndTheSides)
{
    TBauKonsoleTopf* t = Topf();
    EXPECT_EQ(t->GetMeasurementTitle(), u"200 x 80"_s);
    EXPECT_EQ(t->GetBreite(), 200);
    EXPECT_EQ(t->GetLaenge(), 200);
    EXPECT_EQ(t->GetMaterialVolumen(), 0);
    EXPECT_EQ(t->GetAussenFlaeche(), 0);
    EXPECT_EQ(t->GetGraphic(TNLSight::None), nullptr);

    std::unique_ptr<TNLGraphicGroup> side(t->GetGraphic(TNLSight::Front));
    ASSERT_EQ(side->Count(), 3);
    // The three groups come in a fixed order: sheet, inside, bore. The span checks below address
    // them by that index.
    const int32_t brushes[] = {21, 23, 4};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(side->GetGraphic(i))->BrushID(), brushes[i]);
    // The sheet spans the rim to the base line, the inside lies within it.
    const std::array<double, 4> sheet = KonsoleSpan(side->GetGraphic(0));
    EXPECT_NEAR(sheet[0], -100, 1e-6);
    EXPECT_NEAR(sheet[1], 100, 1e-6);
    EXPECT_NEAR(sheet[3], 0, 1e-6);
    // Height counts towards negative y: the base line is at 0 and the pot's top at -80. The
    // tolerance here is wider than for the other edges.
    EXPECT_NEAR(sheet[2], -80, 0.5);
    const std::array<double, 4> inside = KonsoleSpan(side->GetGraphic(1));
    // The comparison is strict, so an inside that merely touches the outer contour fails.
    EXPECT_GT(inside[0], -100);
    EXPECT_LT(inside[1], 100);
    EXPECT_GT(inside[2], -80);
    // The bore is 20 wide, so it spans -10 to 10. The flat centre lies 10 below the top, at -80 +
    // 10 = -70, and the sheet of 3 ends at -67.
    EXPECT_EQ(KonsoleSpan(side->GetGraphic(2)), (std::array<double, 4>{-10, 10, -70, -67}));
    // The pot is round, so the other sides must give the front view's points in the same order,
    // not just the same span.
    for (TNLSight s : {TNLSight::Behind, TNLSight::Left, TNLSight::Right}) {
        std::unique_ptr<TNLGraphicGroup> g(t->GetGraphic(s));
        EXPECT_EQ(KonsolePoints(g.get()), KonsolePoints(side.get()));
    }

    // A flat centre inside the edge circle takes the tangent point above the edge's centre.
    t->SetRadius(40);
    // With the edge radius 40 the edge circle's centre is at x = 100 - 40 = 60, just where the
    // flat centre of 120 / 2 ends. That end lies at y = -80 + 50 = -30, inside the circle, from
    // where no tangent exists. The expected point is therefore (60, 0).
    t->SetDurchm1(120);
    t->SetHoehe1(50);
    std::unique_ptr<TNLGraphicGroup> inner(t->GetGraphic(TNLSight::Front));
    const std::vector<TNLPoint2d> outline = KonsolePoints(inner->GetGraphic(0));
    bool tangent = false;
    for (const TNLPoint2d& p : outline) {
        // A NaN would make the comparison below false and show up only as a missing point, so
        // finite values are required first.
        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
        tangent = tangent || (std::abs(p.X - 60) < 1e-9 && std::abs(p.Y) < 1e-9);
    }
    EXPECT_TRUE(tangent);

    // Without the flat centre or the edge radius the side view is empty; the views from above
    // and below stay whole.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        // A new pot in each pass keeps the other dimension at its normal value, so only one of the
        // two is zero at a time.
        TBauKonsoleTopf* flat = Topf();
        (which == 0 ? flat->SetDurchm1(0) : flat->SetRadius(0));
        std::unique_ptr<TNLGraphicGroup> g(flat->GetGraphic(TNLSight::Left));
        EXPECT_EQ(g->Count(), 0);
        std::unique_ptr<TNLGraphicGroup> above(flat->GetGraphic(TNLSight::Above));
        ASSERT_EQ(above->Count(), 2);
        EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(above->GetGraphic(0))->Count(), 3);
        std::unique_ptr<TNLGraphicGroup> under(flat->GetGraphic(TNLSight::Under));
        EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(under->GetGraphic(0))->Count(), 2);
        const std::array<double, 4> ring = KonsoleSpan(above.get());
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(std::abs(ring[i]), 100, 1e-9) << i;
    }
}

// A console has no offset of its own; it reports that of its linked mount, or 0 without one. The
// shoe serves as the mount, with an offset of 12 that no other value here shares.
TEST_F(KonsoleTest, TheConsoleKindsTitleAndOffset)
{
    TBauKonsoleSchuh* mount = m_grp->KonsoleSchuhList()->Add();
    mount->SetOffset(12);
    TBauStandKonsole* stand = m_grp->StandKonsoleList()->Add();
    stand->SetMinHoehe(350);
    stand->SetMaxHoehe(500);
    EXPECT_EQ(stand->GetMeasurementTitle(), u"350 - 500"_s);
    EXPECT_EQ(stand->PrintTitle(), u"Stand. 350 - 500"_s);
    EXPECT_EQ(stand->Offset(), 0);
    stand->AufnahmeLink()->SetTypedObject(mount);
    EXPECT_EQ(stand->Offset(), 12);

    TBauWandKonsole* wand = m_grp->WandKonsoleList()->Add();
    wand->SetAusladung(250);
    wand->AufnahmeLangLink()->SetTypedObject(mount);
    // Of the two mounts a wall console can link, only the one for the short arm sets the offset.
    // The link for the long arm is already filled here and the answer is still 0.
    EXPECT_EQ(wand->Offset(), 0);
    EXPECT_EQ(wand->PrintTitle(), u"Wandk. 250"_s);
    wand->AufnahmeKurzLink()->SetTypedObject(mount);
    EXPECT_EQ(wand->Offset(), 12);

    TBauWandbefestigung* fix = m_grp->WandbefestigungList()->Add();
    fix->SetAusladung(120.4);
    // The title gives the projection in whole numbers: 120.4 becomes 120.
    EXPECT_EQ(fix->GetMeasurementTitle(), u"120"_s);
    EXPECT_EQ(fix->PrintTitle(), u"Wandbef. 120"_s);
    EXPECT_EQ(fix->Offset(), 0);

    struct Case {
        TTDBBauteil* part;
        Tk40BauteilTyp typ;
        const char16_t* title;
    };
    for (const Case& c : {Case{stand, Tk40BauteilTyp::Kon_StandKonsole, u"Standkonsole"},
                          Case{wand, Tk40BauteilTyp::Kon_WandKonsole, u"Wandkonsole"},
                          Case{fix, Tk40BauteilTyp::Kon_Wandbefestigung, u"Wandbefestigung"},
                          Case{mount, Tk40BauteilTyp::Kon_KonsoleSchuh, u"Konsolenschuh"}}) {
        EXPECT_EQ(c.part->GetBauteilTyp(), c.typ);
        EXPECT_EQ(c.part->GetTypTitle(), QString::fromUtf16(c.title));
        EXPECT_EQ(c.part->GetBauteilGruppe(), Tk40BauteilGruppe::Konsole);
    }
    ASSERT_NE(stand->Artikel(), nullptr);
    // The article is created together with the console and hangs below it, so it exists without
    // having been set.
    EXPECT_EQ(stand->Artikel()->Parent(), stand);
    EXPECT_EQ(TypeOf<TBauKonsoleAufnahme>().FindProperty(u"Offset")->Attribute<DescriptionAttribute>()->Description(),
              u"Abstand der Konsole zur Kammer."_s);
}

// The outline runs along the outer edge and back along the inner one. The web goes from (50, 0) to
// (200, 300 - 80 = 220), at atan(220 / 150), about 55.7 degrees. At the foot the inner corner is
// 50 - 5 * tan(27.86°) = 47.357; at the top it is 220 + 5 * tan(17.14°) = 221.542.
TEST_F(KonsoleTest, TheSeparatorConsolesSectionAndPrism)
{
    TBauHYSStehkonsole* k = Stehkonsole();
    EXPECT_EQ(k->GetMeasurementTitle(), u"300 x 200 x 5"_s);
    EXPECT_EQ(k->GetBauteilGruppe(), Tk40BauteilGruppe::Konsole);
    const TNLPoint2d expected[] = {{0, 0},     {50, 0},       {200, 220},   {200, 300},
                                   {195, 300}, {195, 221.542}, {47.357, 5}, {0, 5}};
    const TNLPoint2dArray section = k->Section();
    ASSERT_EQ(section.Length(), 8);
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(section[i].X, expected[i].X, 1e-3) << i;
        EXPECT_NEAR(section[i].Y, expected[i].Y, 1e-3) << i;
    }
    std::unique_ptr<TNLGraphicGroup> front(k->GetGraphic(TNLSight::Front));
    std::unique_ptr<TNLGraphicGroup> behind(k->GetGraphic(TNLSight::Behind));
    const std::vector<TNLPoint2d> pf = KonsolePoints(front.get()), pb = KonsolePoints(behind.get());
    ASSERT_EQ(pf.size(), 8u);
    ASSERT_EQ(pb.size(), 8u);
    // Behind is the front view mirrored at x = 0, with the points in unchanged order, so they can
    // be compared one by one.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(pb[i], TNLPoint2d(-pf[i].X, pf[i].Y));
    std::unique_ptr<TNLGraphicGroup> above(k->GetGraphic(TNLSight::Above));
    // Seen from above, the height of 300 runs along x and the profile width of 100 along y. The
    // left view has the height along y and the width on the negative x side.
    EXPECT_EQ(KonsoleSpan(above.get()), (std::array<double, 4>{0, 300, 0, 100}));
    std::unique_ptr<TNLGraphicGroup> left(k->GetGraphic(TNLSight::Left));
    EXPECT_EQ(KonsoleSpan(left.get()), (std::array<double, 4>{-100, 0, 0, 300}));

    TOCC_Assembly assembly(nullptr, u"A"_s);
    TOCC_Node* node = nullptr;
    ASSERT_TRUE(k->CreateGraphic3D(&assembly, node));
    auto* prism = dynamic_cast<TOCC_PrismPart*>(node);
    ASSERT_NE(prism, nullptr);
    EXPECT_EQ(prism->Parent(), &assembly);
    EXPECT_EQ(prism->GetName(), k->GetName());
    EXPECT_EQ(prism->Hash(), QString());
    EXPECT_DOUBLE_EQ(prism->PrismLength(), 100);
    // The wire has the eight section points plus a ninth that repeats the first, (0, 0), to close
    // it.
    ASSERT_EQ(prism->PointCount(), 9);
    EXPECT_EQ(prism->GetWirePoint(8).X, 0);
    EXPECT_EQ(prism->GetWirePoint(8).Y, 0);

    // Nothing sized: the separator console is built only whole.
    node = nullptr;
    EXPECT_FALSE(k->CreateGraphic3D(&assembly, node, 500));
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(k->CreatePart(), nullptr);
    EXPECT_EQ(k->CreatePart(500), nullptr);
    // Still the one prism from the successful call: the refused call has added nothing to the
    // assembly.
    EXPECT_EQ(assembly.GetCount(), 1);
}

TEST_F(KonsoleTest, AnUprightWebAndAMissingAssemblyStaySound)
{
    // B = Bs: the web stands upright at 90 degrees instead of dividing by zero.
    TBauHYSStehkonsole* k = Stehkonsole(50);
    const TNLPoint2dArray section = k->Section();
    for (const TNLPoint2d& p : section)
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    // The same corner rule at 90 degrees: 50 - 5 * tan(45°) = 45 at the foot. At the top the turn
    // is 0, so the inner corner stays level with the outer one at 220.
    EXPECT_NEAR(section[6].X, 45, 1e-9);
    EXPECT_NEAR(section[5].Y, 220, 1e-9);
    std::unique_ptr<TNLGraphicGroup> front(k->GetGraphic(TNLSight::Front));
    for (const TNLPoint2d& p : KonsolePoints(front.get()))
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));

    // Without an assembly the prism comes back without parent, for the caller to own.
    TOCC_Node* node = nullptr;
    ASSERT_TRUE(k->CreateGraphic3D(nullptr, node));
    // Ownership is taken before the next assertion, which could leave the test early and would
    // otherwise leak the node.
    std::unique_ptr<TOCC_Node> owned(node);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Parent(), nullptr);
    auto* prism = dynamic_cast<TOCC_PrismPart*>(node);
    ASSERT_NE(prism, nullptr);
    for (int32_t i = 0; i < prism->PointCount(); ++i)
        EXPECT_TRUE(std::isfinite(prism->GetWirePoint(i).X) && std::isfinite(prism->GetWirePoint(i).Y));
}

TEST_F(KonsoleTest, TheGroupHoldsItsSevenListsInIndexOrder)
{
    EXPECT_EQ(m_grp->GetName(), u"Konsolen"_s);
    ASSERT_EQ(m_grp->GetCount(), 7);
    // The array position is the list's index in the group, so reordering the lists breaks this
    // test even if the names stay the same.
    const char16_t* names[] = {u"Konsolenschuh",     u"Konsolentopf", u"HYS-Stehkonsole", u"Rundrohr Aufnahme",
                               u"Standkonsole",      u"Wandkonsole",  u"Wandbefestigung"};
    for (int32_t i = 0; i < 7; ++i) {
        ASSERT_NE(m_grp->GetItem(i), nullptr);
        EXPECT_EQ(m_grp->GetItem(i)->GetName(), QString::fromUtf16(names[i]));
        EXPECT_EQ(m_grp->GetItem(i)->Parent(), m_grp);
    }
    EXPECT_EQ(m_grp->GetItem(6), m_grp->WandbefestigungList());
    // An index past the end or below zero yields a null pointer instead of an exception.
    EXPECT_EQ(m_grp->GetItem(7), nullptr);
    EXPECT_EQ(m_grp->GetItem(-1), nullptr);
    // The list can be reached by its accessor and by index 6 but is not registered as a property,
    // so a lookup by name finds nothing.
    EXPECT_EQ(TypeOf<TBauKonsoleGrp>().FindProperty(u"WandbefestigungList"), nullptr);
    EXPECT_EQ(m_grp->StandKonsoleList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
}

TEST_F(KonsoleTest, DimensionsAndLinksAreJudgedByTheirPropertyConditions)
{
    // The table ties each property to the condition declared on it. In these rows lengths must be
    // greater than zero and links must not be empty, and just the link properties carry the
    // material filter.
    struct Case {
        const TypeInfo* type;
        const char16_t* property;
        TNLCondition condition;
        bool materialFilter;
    };
    const Case cases[] = {
        {&TypeOf<TBauKonsoleAufnahme>(), u"Offset", TNLCondition::GreaterZero, false},
        {&TypeOf<TBauAufnahmeRundrohr>(), u"Laenge", TNLCondition::GreaterZero, false},
        {&TypeOf<TBauAufnahmeRundrohr>(), u"ProfilLink", TNLCondition::NotEmpty, true},
        {&TypeOf<TBauKonsoleSchuh>(), u"EndbodenLink", TNLCondition::NotEmpty, true},
        {&TypeOf<TBauKonsoleTopf>(), u"Bohrung", TNLCondition::GreaterZero, false},
        {&TypeOf<TBauStandKonsole>(), u"MinHoehe", TNLCondition::GreaterZero, false},
        {&TypeOf<TBauStandKonsole>(), u"AufnahmeLink", TNLCondition::NotEmpty, true},
        {&TypeOf<TBauWandKonsole>(), u"AufnahmeKurzLink", TNLCondition::NotEmpty, true},
        {&TypeOf<TBauWandbefestigung>(), u"Ausladung", TNLCondition::GreaterZero, false},
        {&TypeOf<TBauWandbefestigung>(), u"Isolierung", TNLCondition::None, false},
        {&TypeOf<TBauHYSStehkonsole>(), u"Profilbreite", TNLCondition::GreaterZero, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        const PropertyInfo* p = c.type->FindProperty(c.property);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Attribute<CategoryAttribute>()->Category(), u"Maße"_s);
        const ConditionAttribute* condition = p->Attribute<ConditionAttribute>();
        // None in the table means that the property has no condition attribute at all, not one
        // whose condition is None. Isolierung is this case.
        if (c.condition == TNLCondition::None) {
            EXPECT_EQ(condition, nullptr);
        } else {
            ASSERT_NE(condition, nullptr);
            EXPECT_EQ(condition->Condition(), c.condition);
            EXPECT_EQ(condition->State(), TNLConditionState::Error);
        }
        const LinkFilterAttribute* filter = p->Attribute<LinkFilterAttribute>();
        EXPECT_EQ(filter != nullptr, c.materialFilter);
        if (filter) {
            EXPECT_EQ(filter->SubClassType(), &TypeOf<TWerkstoffTyp>());
        }
    }
    EXPECT_EQ(TypeOf<TBauWandbefestigung>().FindProperty(u"Ausladung")->Attribute<FormatAttribute>()->Format(),
              u"0. mm"_s);
}

// --- legacy keys and the stored form ----------------------------------------------------------

QString KonsoleEntry(const QString& path, int id, const QString& keys)
{
    // One legacy record: the shared fields are fixed, and %3 takes the keys special to the kind.
    // Each arg call fills the lowest marker left, so the id goes into both places of %2, and the
    // keys come last so that their text is not searched for markers.
    return u"<E Path=\"%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
           u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
           u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
           u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
           u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>0</Gewicht>%3</E>\n"_s.arg(path)
        .arg(id)
        .arg(keys);
}

// Legacy records refer to each other by number, so the test gives each entry its own ID. Shoe 7
// names profile 5 and cap 6, tube mount 9 names profile 5, stand 11 names mount 9 and wall console
// 12 names shoe 7 for its short arm.
TEST_F(KonsoleTest, TheLegacyKeysLinkWhatWasImportedBefore)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"export.xml"_s);
    {
        // The file is closed at the end of this block, so its content is written out before the
        // import handler opens it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString entries =
            KonsoleEntry(u"P"_s, 5, u"<B>60</B><s>3</s><H>40</H><R1>3</R1><R2>3</R2><Bs>15</Bs>"_s) +
            KonsoleEntry(u"E"_s, 6, u"<s>3</s><MaxDruck>6</MaxDruck><B>54</B><H>34</H><R1>0</R1><R2>0</R2>"
                                    u"<D1>0</D1><X1>0</X1><Y1>0</Y1><D2>0</D2><X2>0</X2><Y2>0</Y2>"
                                    u"<FaseBreite>0</FaseBreite><FaseWinkel>0</FaseWinkel>"
                                    u"<Individuell>Nein</Individuell>"_s) +
            KonsoleEntry(u"S"_s, 7, u"<L>200</L><ProID>5</ProID><EboID>6</EboID>"_s) +
            KonsoleEntry(u"S"_s, 8, u"<L>100</L><ProID>0</ProID><EboID>99</EboID>"_s) +
            KonsoleEntry(u"R"_s, 9, u"<L>300</L><ProID>5</ProID>"_s) +
            KonsoleEntry(u"T"_s, 10, u"<D>200</D><H>80</H><s>3</s>"_s) +
            KonsoleEntry(u"K"_s, 11, u"<Hmax>500</Hmax><Hmin>350</Hmin><ASt>9</ASt>"_s) +
            KonsoleEntry(u"W"_s, 12, u"<A>250</A><AkSt>7</AkSt><AlSt>0</AlSt>"_s) +
            KonsoleEntry(u"H"_s, 13, u"<B>200</B><H>300</H><Bs>50</Bs><Hs>80</Hs><Bp>100</Bp><s>5</s>"_s) +
            KonsoleEntry(u"X"_s, 14, u"<Hmin>350</Hmin><ASt>9</ASt>"_s);
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
    }
    TTDB30ImportHandler h(&m_db.Doc(), file);
    // The order is required: an ID is resolved against what has already been imported. Profiles
    // and caps come first, then the mounts that name them, then the consoles that name the mounts.
    h.Import(m_profile->CProfilList(), u"P"_s);
    h.Import(m_endboden->EinkList(), u"E"_s);
    h.Import(m_grp->KonsoleSchuhList(), u"S"_s);
    h.Import(m_grp->AufnahmeRundrohrList(), u"R"_s);
    h.Import(m_grp->KonsoleTopfList(), u"T"_s);
    h.Import(m_grp->StandKonsoleList(), u"K"_s);
    h.Import(m_grp->WandKonsoleList(), u"W"_s);
    h.Import(m_grp->HYSStehkonsoleList(), u"H"_s);
    ASSERT_EQ(m_grp->KonsoleSchuhList()->GetCount(), 2);
    TBauKonsoleSchuh* shoe = m_grp->KonsoleSchuhList()->GetListItem(0);
    EXPECT_EQ(shoe->Profil(), m_profile->CProfilList()->GetListItem(0));
    EXPECT_EQ(shoe->Endboden(), m_endboden->EinkList()->GetListItem(0));
    EXPECT_EQ(shoe->GetLaenge(), 200);
    // An ID below 1, or one that names nothing, leaves the link empty.
    EXPECT_EQ(m_grp->KonsoleSchuhList()->GetListItem(1)->Profil(), nullptr);
    // This shoe asks for cap 99, which no entry carries; its profile ID is 0.
    EXPECT_EQ(m_grp->KonsoleSchuhList()->GetListItem(1)->Endboden(), nullptr);
    TBauAufnahmeRundrohr* rund = m_grp->AufnahmeRundrohrList()->GetListItem(0);
    // The 60 is the width of the linked C-profile: the mount's profile link accepts that kind as
    // well as the square tube used earlier.
    EXPECT_EQ(rund->GetMeasurementTitle(), u"60 x 300"_s);
    EXPECT_EQ(m_grp->KonsoleTopfList()->GetListItem(0)->GetMeasurementTitle(), u"200 x 80"_s);
    TBauStandKonsole* stand = m_grp->StandKonsoleList()->GetListItem(0);
    EXPECT_EQ(stand->GetMeasurementTitle(), u"350 - 500"_s);
    EXPECT_EQ(stand->AufnahmeLink()->TypedObject(), rund);
    TBauWandKonsole* wand = m_grp->WandKonsoleList()->GetListItem(0);
    EXPECT_EQ(wand->AufnahmeKurzLink()->TypedObject(), shoe);
    // AlSt is 0 in the entry, so the long arm stays without a mount although the short one is
    // linked.
    EXPECT_EQ(wand->AufnahmeLangLink()->TypedObject(), nullptr);
    EXPECT_EQ(m_grp->HYSStehkonsoleList()->GetListItem(0)->GetMeasurementTitle(), u"300 x 200 x 5"_s);
    try {
        // Entry 14 has Hmin but no Hmax. A missing key ends the import with an exception naming
        // the field; only the start of the message is compared, leaving the rest open.
        h.Import(m_grp->StandKonsoleList(), u"X"_s);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Feld \"Hmax\" nicht gefunden"_s)) << e.what();
    }

    // The console group's own import leaves its lists as they are.
    m_grp->TDB30Import(h);
    EXPECT_EQ(m_grp->KonsoleSchuhList()->GetCount(), 2);
}

// Links must survive saving as references between the reloaded parts. The checks therefore follow
// them from part to part and read values that can only be right if the target was found.
TEST_F(KonsoleTest, ReloadedMountsStayLinked)
{
    TBauCProfil* c = CProfil();
    TBauEndboden* e = Kappe();
    TBauKonsoleSchuh* shoe = m_grp->KonsoleSchuhList()->Add();
    shoe->SetLaenge(200);
    shoe->SetOffset(7);
    shoe->ProfilLink()->SetTypedObject(c);
    shoe->EndbodenLink()->SetTypedObject(e);
    TBauAufnahmeRundrohr* rund = m_grp->AufnahmeRundrohrList()->Add();
    rund->SetLaenge(300);
    rund->ProfilLink()->SetTypedObject(Rohr8060());
    TBauStandKonsole* stand = m_grp->StandKonsoleList()->Add();
    stand->AufnahmeLink()->SetTypedObject(shoe);
    stand->Artikel()->SetArtikelNr(u"ST-1"_s);
    TBauKonsoleTopf* topf = Topf();
    Stehkonsole();

    QTemporaryDir dir;
    // The loaded document owns all parts fetched below, so it has to outlive the pointers taken
    // from it.
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"konsole.tdb"_s));
    TBauteilTestGrp* g = TBauteilDB::RootOf(*loaded).TestGrp();
    auto* grp = g->List<TBauKonsoleGrp>();
    ASSERT_NE(grp, nullptr);
    TBauKonsoleSchuh* shoe2 = grp->KonsoleSchuhList()->GetListItem(0);
    ASSERT_NE(shoe2->Profil(), nullptr);
    EXPECT_EQ(shoe2->Profil()->ArtikelNr(), u"C60"_s);
    ASSERT_NE(shoe2->Endboden(), nullptr);
    EXPECT_EQ(shoe2->Endboden()->ArtikelNr(), u"EB60"_s);
    // Equal volumes need the length as well as both links, since the value sums the profile's
    // section over 200 and two caps.
    EXPECT_DOUBLE_EQ(shoe2->GetMaterialVolumen(), shoe->GetMaterialVolumen());
    EXPECT_EQ(grp->AufnahmeRundrohrList()->GetListItem(0)->GetMeasurementTitle(), u"80 x 300"_s);
    TBauStandKonsole* stand2 = grp->StandKonsoleList()->GetListItem(0);
    // The target has to be the shoe of the loaded document, shoe2, and not the one in the original
    // database.
    EXPECT_EQ(stand2->AufnahmeLink()->TypedObject(), shoe2);
    // The 7 was set on the shoe, not on the console, so this value depends on both the stored
    // offset and the restored link.
    EXPECT_EQ(stand2->Offset(), 7);
    EXPECT_EQ(stand2->Artikel()->ArtikelNr(), u"ST-1"_s);
    EXPECT_EQ(grp->KonsoleTopfList()->GetListItem(0)->Bohrung(), topf->Bohrung());
    EXPECT_EQ(grp->HYSStehkonsoleList()->GetListItem(0)->GetMeasurementTitle(), u"300 x 200 x 5"_s);
    EXPECT_EQ(g->List<TBauProfilGrp>()->VierkantrohrList()->GetListItem(0)->Radius(), 4);
}

} // namespace
} // namespace tdb40::test
