// The steel profiles: C- and U-profiles, square tube, angle steel and intermediate plate with
// their section values, titles, property conditions, drawings and parts, and the profile group
// with its legacy import.

#include "tdb40/bauteil/BauteilTest.h"

#include "tdb40/TDB40File.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TCProfilePart.h"
#include "nlib/occ/TFlatSteelPart.h"
#include "nlib/occ/TLProfilePart.h"
#include "nlib/occ/TSquareTubePart.h"
#include "nlib/occ/TUProfilePart.h"
#include "nlib/util/Exception.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

/// Every point of the elements below a group, in paint order, descending into groups.
std::vector<TNLPoint2d> ProfilPoints(TNLGraphicElement* element)
{
    // Anything that is neither a graphic nor a group adds nothing, and so does a null pointer. An
    // empty result therefore means that nothing with points was found.
    std::vector<TNLPoint2d> points;
    if (auto* g = dynamic_cast<TNLGraphic*>(element)) {
        points.assign(g->PointList().begin(), g->PointList().end());
    } else if (auto* group = dynamic_cast<TNLGraphicGroup*>(element)) {
        for (int32_t i = 0; i < group->Count(); ++i) {
            // Appending each child's points in turn keeps the order stable, which lets the tests
            // compare two drawings index by index.
            const std::vector<TNLPoint2d> sub = ProfilPoints(group->GetGraphic(i));
            points.insert(points.end(), sub.begin(), sub.end());
        }
    }
    return points;
}

// Gives null when the element at the index is not a group, so the tests check the count or the
// layout first. The result stays part of g and must not be deleted separately.
TNLGraphicGroup* ProfilSub(TNLGraphicGroup* g, int32_t index) { return dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(index)); }

// Fixture with one empty profile group below the database group. Each helper call appends a
// further part to its list, so two calls give two independent parts with the same article number
// and dimensions.
class ProfilTest : public BauteilTest {
protected:
    void SetUp() override
    {
        BauteilTest::SetUp();
        m_grp = new TBauProfilGrp(&m_db.Grp());
        m_db.Grp().Add(m_grp);
    }

    // The radii are inner ones: with the wall of 3 the outer corners become 9 and 7. The legs of
    // 25 leave a slot of 50.
    TBauCProfil* CProfil()
    {
        TBauCProfil* c = m_grp->CProfilList()->Add();
        c->SetArtikelNr(u"C100"_s);
        c->SetBreite(100);
        c->SetHoehe(140);
        c->SetWandst(3);
        c->SetRadius1(6);
        c->SetRadius2(4);
        c->SetSchenkel(25);
        return c;
    }
    // The inner radius of 6 plus the wall of 4 gives an outer radius of 10. Fase is left unset
    // here.
    TBauUProfil* UProfil()
    {
        TBauUProfil* u = m_grp->UProfilList()->Add();
        u->SetArtikelNr(u"U120"_s);
        u->SetBreite(120);
        u->SetHoehe(60);
        u->SetWandst(4);
        u->SetRadius(6);
        return u;
    }
    // Square by default; tests pass unequal sides where width and height must be told apart. The
    // outer radius is 8 + 4 = 12.
    TBauVierkantrohr* Vierkantrohr(double B = 100, double H = 100)
    {
        TBauVierkantrohr* v = m_grp->VierkantrohrList()->Add();
        v->SetArtikelNr(u"VR100"_s);
        v->SetBreite(B);
        v->SetHoehe(H);
        v->SetWandst(4);
        v->SetRadius(8);
        return v;
    }
    // Laenge is left unset, so a test that needs a length of its own sets it or passes one to the
    // drawing or part.
    TBauWinkelstahl* Winkelstahl()
    {
        TBauWinkelstahl* w = m_grp->WinkelstahlList()->Add();
        w->SetArtikelNr(u"W50"_s);
        w->SetBreite(50);
        w->SetHoehe(60);
        w->SetWandst(5);
        return w;
    }
    // Hoehe is left unset because neither the title nor the section values depend on it.
    TBauZwischenblech* Zwischenblech()
    {
        TBauZwischenblech* z = m_grp->ZwischenblechList()->Add();
        z->SetArtikelNr(u"ZB100"_s);
        z->SetBreite(100);
        z->SetWandst(3);
        return z;
    }

    TBauProfilGrp* m_grp = nullptr;
};

TEST_F(ProfilTest, TheCProfilesSlotSetsItsLips)
{
    TBauCProfil* c = CProfil();
    EXPECT_EQ(c->GetName(), u"C100 C-Profil 100 x 140 x 3,00"_s);
    EXPECT_EQ(c->GetBauteilTyp(), Tk40BauteilTyp::Prf_CProfil);
    EXPECT_EQ(c->GetBauteilGruppe(), Tk40BauteilGruppe::Profil);
    // The slot is what the two legs leave of the width: 100 - 2 * 25 = 50.
    EXPECT_DOUBLE_EQ(c->Ausschnitt(), 50);
    const double clear = c->GetLichterQuerschnitt();
    // The inside of 94 * 134 plus the slot through the wall, 3 * 50, makes 12746. The rounded
    // inner corners take away (4 - pi) / 2 * (6² + 4²) = 22.32, which leaves 12723.68.
    EXPECT_NEAR(clear, 12723.68, 0.005);
    // Setting the slot changes the legs and keeps the width: (100 - 60) / 2 = 20. The slot is 10
    // wider through a wall of 3, hence 30 more clear area.
    c->SetAusschnitt(60);
    EXPECT_DOUBLE_EQ(c->Schenkel(), 20);
    EXPECT_DOUBLE_EQ(c->Breite(), 100);
    EXPECT_NEAR(c->GetLichterQuerschnitt() - clear, 30, 1e-9);
}

TEST_F(ProfilTest, SectionValuesAndTitles)
{
    struct Case {
        const char* what;
        TBauCustomProfil* part;
        double clear, material, umfang;
        // A null title leaves the title check out for that row.
        const char16_t* title;
    };
    TBauCProfil* c0 = CProfil();
    // Without radii no corner area is deducted, so the clear area is the plain sum 94 * 134 + 3 *
    // 50 = 12746.
    c0->SetRadius1(0);
    c0->SetRadius2(0);
    TBauUProfil* u0 = UProfil();
    u0->SetRadius(0);
    // A chamfer changes nothing.
    u0->SetFase(3);
    TBauZwischenblech* plate = Zwischenblech();
    // The rows without radii take material and circumference from the part itself and so pin only
    // the clear area. For the U-profile, 112 * 56 less the two inner corners gives 6256.55. The
    // angle has (50 + 60 - 5) * 5 = 525 of material, and the plate's 6 is twice its thickness.
    const Case cases[] = {
        {"C", CProfil(), 12723.68, 1220.52, 380.27, u"C-Profil 100 x 140 x 3,00"},
        {"C without radii", c0, 94.0 * 134 + 3 * 50, c0->GetMaterialQuerschnitt(), c0->GetAussenUmfang(), nullptr},
        {"U", UProfil(), 6256.55, 900.53, 231.42, u"U-Profil 120 x 60 x 4,00"},
        {"U without radii", u0, 112.0 * 56, u0->GetMaterialQuerschnitt(), u0->GetAussenUmfang(), nullptr},
        {"square tube", Vierkantrohr(), 8409.06, 1467.33, 379.40, u"Vierkantrohr 100 x 100 x 4,00"},
        {"angle", Winkelstahl(), 0, 525, 220, u"Winkelstahl 50 x 60 x 5,00"},
        {"plate", plate, 0, 300, 6, u"Zwischenblech 100 x 3,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected values are rounded to two decimals, so half a unit of the last one is
        // allowed.
        EXPECT_NEAR(c.part->GetLichterQuerschnitt(), c.clear, 0.005);
        EXPECT_NEAR(c.part->GetMaterialQuerschnitt(), c.material, 0.005);
        EXPECT_NEAR(c.part->GetAussenUmfang(), c.umfang, 0.005);
        if (c.title) {
            // ShortName holds the type and the measurements; GetName also puts the article number
            // in front.
            EXPECT_EQ(c.part->ShortName(), QString::fromUtf16(c.title));
        }
    }
    // The plate's height changes none of its values.
    plate->SetHoehe(500);
    // The measurement title leaves out the type as well as the height.
    EXPECT_EQ(plate->GetMeasurementTitle(), u"100 x 3,00"_s);
    EXPECT_DOUBLE_EQ(plate->GetMaterialQuerschnitt(), 300);
    EXPECT_DOUBLE_EQ(plate->GetAussenUmfang(), 6);
}

TEST_F(ProfilTest, SquareTubeAndAngleTitlesFollowTheirTolerances)
{
    struct TubeCase {
        double B, H;
        const char16_t* typ;
    };
    // A difference of 0.000005 between the sides still counts as square, while 0.00002 already
    // makes a rectangular tube.
    for (const TubeCase& c : {TubeCase{100, 100, u"Vierkantrohr"}, TubeCase{100.000005, 100, u"Vierkantrohr"},
                              TubeCase{100.00002, 100, u"Rechteckrohr"}, TubeCase{120, 80, u"Rechteckrohr"}}) {
        SCOPED_TRACE(c.B);
        EXPECT_EQ(Vierkantrohr(c.B, c.H)->GetTypTitle(), QString::fromUtf16(c.typ));
    }
    TBauWinkelstahl* w = Winkelstahl();
    struct AngleCase {
        double laenge;
        const char16_t* title;
    };
    // A length of 0.00005 is treated like zero and stays out of the title; 200 is appended as a
    // third measurement.
    for (const AngleCase& c : {AngleCase{0, u"50 x 60 x 5,00"}, AngleCase{200, u"50 x 60 x 5,00 x 200"},
                               AngleCase{0.00005, u"50 x 60 x 5,00"}}) {
        SCOPED_TRACE(c.laenge);
        w->SetLaenge(c.laenge);
        EXPECT_EQ(w->GetMeasurementTitle(), QString::fromUtf16(c.title));
    }
}

TEST_F(ProfilTest, DimensionsAreJudgedByTheirPropertyConditions)
{
    struct Case {
        const TypeInfo* type;
        const char16_t* property;
        TNLCondition condition;
    };
    const Case cases[] = {
        {&TypeOf<TBauCProfil>(), u"Radius1", TNLCondition::GreaterZero},
        {&TypeOf<TBauCProfil>(), u"Radius2", TNLCondition::GreaterZero},
        {&TypeOf<TBauCProfil>(), u"Schenkel", TNLCondition::GreaterZero},
        {&TypeOf<TBauCProfil>(), u"Ausschnitt", TNLCondition::GreaterZero},
        {&TypeOf<TBauUProfil>(), u"Radius", TNLCondition::GreaterZero},
        {&TypeOf<TBauUProfil>(), u"Fase", TNLCondition::GreaterOrEqualZero},
        {&TypeOf<TBauWinkelstahl>(), u"Laenge", TNLCondition::GreaterOrEqualZero},
        {&TypeOf<TBauVierkantrohr>(), u"Radius", TNLCondition::None},
    };
    // Each property is looked up by name in the type information, so renaming a property or
    // dropping its attributes fails here.
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        const PropertyInfo* p = c.type->FindProperty(c.property);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Attribute<CategoryAttribute>()->Category(), u"Maße"_s);
        EXPECT_EQ(p->Attribute<FormatAttribute>()->Format(), u"0.00 mm"_s);
        const ConditionAttribute* condition = p->Attribute<ConditionAttribute>();
        // None stands for a property that carries no condition attribute at all, so there is
        // nothing further to compare.
        if (c.condition == TNLCondition::None) {
            EXPECT_EQ(condition, nullptr);
            continue;
        }
        ASSERT_NE(condition, nullptr);
        EXPECT_EQ(condition->Condition(), c.condition);
        EXPECT_EQ(condition->State(), TNLConditionState::Error);
    }
    // The text must match exactly, including the line breaks and the blank before the second one.
    EXPECT_EQ(TypeOf<TBauWinkelstahl>().FindProperty(u"Laenge")->Attribute<DescriptionAttribute>()->Description(),
              u"Länge kann auch Null sein.\r\nIn diesem Fall wird der \r\nWinkelstahl als Sägeteil behandelt"_s);
    // The plate shows its height without caption, category or format.
    const PropertyInfo* hoehe = TypeOf<TBauZwischenblech>().FindProperty(u"Hoehe");
    ASSERT_NE(hoehe, nullptr);
    EXPECT_EQ(hoehe->Attribute<CaptionAttribute>(), nullptr);
    EXPECT_EQ(hoehe->Attribute<CategoryAttribute>(), nullptr);
    EXPECT_EQ(hoehe->Attribute<FormatAttribute>(), nullptr);
}

TEST_F(ProfilTest, TheCrossSectionsFillTheirClearAreaOnlyForABrushOtherThanTen)
{
    TBauCProfil* c = CProfil();
    TBauUProfil* u = UProfil();
    TBauVierkantrohr* v = Vierkantrohr();
    for (TBauCustomProfil* p : std::initializer_list<TBauCustomProfil*>{c, u, v}) {
        SCOPED_TRACE(p->ArtikelNr().toStdString());
        for (TNLSight side : {TNLSight::Left, TNLSight::Right}) {
            // The caller owns the returned group and frees it with its children. Child 0 is the
            // steel section in brush 21, child 1 the clear area.
            std::unique_ptr<TNLGraphicGroup> empty(p->GetGraphic(side, 1000, 10));
            ASSERT_EQ(empty->Count(), 2);
            EXPECT_EQ(ProfilSub(empty.get(), 0)->BrushID(), 21);
            EXPECT_EQ(ProfilSub(empty.get(), 1)->BrushID(), 10);
            // With brush 10 the clear area's group is still present but holds no element, so the
            // positions of the children do not shift.
            EXPECT_EQ(ProfilSub(empty.get(), 1)->Count(), 0);
            std::unique_ptr<TNLGraphicGroup> filled(p->GetGraphic(side, 1000, 30));
            EXPECT_EQ(ProfilSub(filled.get(), 1)->BrushID(), 30);
            ASSERT_EQ(ProfilSub(filled.get(), 1)->Count(), 1);
            // The section spans the profile across and up, mirrored from the left.
            const TNLRect2d r = ProfilSub(filled.get(), 0)->OuterRect();
            // The left view lies at negative X: the C-profile covers -100 to 0 there and 0 to 100
            // from the right. Min and max are taken because the rectangle's edges may come in
            // either order.
            const double x0 = side == TNLSight::Left ? -p->Breite() : 0;
            EXPECT_NEAR(std::min(r.Left, r.Right), x0, 1e-9);
            EXPECT_NEAR(std::max(r.Left, r.Right), x0 + p->Breite(), 1e-9);
            EXPECT_NEAR(std::min(r.Top, r.Bottom), 0, 1e-9);
            EXPECT_NEAR(std::max(r.Top, r.Bottom), p->Hoehe(), 1e-9);
        }
    }
    // The C-profile's clear contour starts at the slot's left edge and ends at its right one.
    std::unique_ptr<TNLGraphicGroup> g(c->GetGraphic(TNLSight::Right, 1000, 30));
    const std::vector<TNLPoint2d> k = ProfilPoints(ProfilSub(g.get(), 1));
    // Fatal on purpose, since front() and back() need a filled vector.
    ASSERT_GE(k.size(), 6u);
    // 25 is the leg and 75 is 100 - 25, both at the bottom edge where the slot opens.
    EXPECT_EQ(k.front(), TNLPoint2d(25, 0));
    EXPECT_EQ(k.back(), TNLPoint2d(75, 0));
    // The square tube's ring is drawn twice, the second time in pen 2.
    std::unique_ptr<TNLGraphicGroup> ring(v->GetGraphic(TNLSight::Right, 0, 10));
    TNLGraphicGroup* M = ProfilSub(ring.get(), 0);
    ASSERT_EQ(M->Count(), 2);
    EXPECT_EQ(ProfilSub(M, 0)->PenID(), -1);
    EXPECT_EQ(ProfilSub(M, 1)->PenID(), 2);
    // Equal vectors mean the same points in the same order, so the second ring lies exactly on the
    // first.
    EXPECT_EQ(ProfilPoints(ProfilSub(M, 0)), ProfilPoints(ProfilSub(M, 1)));
}

TEST_F(ProfilTest, BehindAndLeftAreTheMirrorImagesOfFrontAndRight)
{
    TBauCProfil* c = CProfil();
    TBauUProfil* u = UProfil();
    // Unequal sides make a swap of width and height visible.
    TBauVierkantrohr* v = Vierkantrohr(120, 80);
    TBauZwischenblech* z = Zwischenblech();
    TBauWinkelstahl* w = Winkelstahl();
    struct Case {
        TTDBBauteil* part;
        TNLSight drawn, mirrored;
    };
    // For the angle steel the left view is the base and the right one its mirror image, the
    // reverse of the other parts.
    const Case cases[] = {
        {c, TNLSight::Front, TNLSight::Behind}, {c, TNLSight::Right, TNLSight::Left},
        {u, TNLSight::Front, TNLSight::Behind}, {u, TNLSight::Right, TNLSight::Left},
        {v, TNLSight::Front, TNLSight::Behind}, {v, TNLSight::Right, TNLSight::Left},
        {z, TNLSight::Front, TNLSight::Behind}, {z, TNLSight::Right, TNLSight::Left},
        {w, TNLSight::Left, TNLSight::Right},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.part->ArtikelNr().toStdString() + " " + std::to_string(int(cs.drawn)));
        std::unique_ptr<TNLGraphicGroup> a(cs.part->GetGraphic(cs.drawn, 300, 30));
        std::unique_ptr<TNLGraphicGroup> b(cs.part->GetGraphic(cs.mirrored, 300, 30));
        const std::vector<TNLPoint2d> pa = ProfilPoints(a.get()), pb = ProfilPoints(b.get());
        // Two empty drawings would pass the loop without a single comparison, and unequal sizes
        // would index past the end, so both are ruled out first.
        ASSERT_FALSE(pa.empty());
        ASSERT_EQ(pa.size(), pb.size());
        for (size_t i = 0; i < pa.size(); ++i) {
            // Mirroring negates X and keeps Y, and it must also preserve the order of the points.
            EXPECT_NEAR(pb[i].X, -pa[i].X, 1e-9);
            EXPECT_NEAR(pb[i].Y, pa[i].Y, 1e-9);
        }
    }
    // The angle steel draws the length it is given, whatever its own.
    std::unique_ptr<TNLGraphicGroup> above(w->GetGraphic(TNLSight::Above, 300, 10));
    EXPECT_EQ(above->BrushID(), 21);
    ASSERT_EQ(above->Count(), 2);
    EXPECT_EQ(ProfilPoints(above.get()).back(), TNLPoint2d(300, -5));
    const TNLRect2d r = above->OuterRect();
    EXPECT_NEAR(std::max(r.Left, r.Right), 300, 1e-9);
    EXPECT_NEAR(std::min(r.Top, r.Bottom), -50, 1e-9);
    // Views without a drawing of their own give the empty groups.
    std::unique_ptr<TNLGraphicGroup> none(c->GetGraphic(TNLSight::None, 300, 30));
    EXPECT_TRUE(ProfilPoints(none.get()).empty());
}

TEST_F(ProfilTest, ThePartsTakeTheirNumberedParameters)
{
    // A part made without a parent belongs to the caller, hence the unique_ptr.
    std::unique_ptr<TOCC_Node> cNode(CProfil()->CreatePart(500));
    auto* cp = dynamic_cast<TCProfilePart*>(cNode.get());
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->GetName(), u"C-Profil 100 x 140 x 3,00"_s);
    EXPECT_EQ(cp->Parent(), nullptr);
    // In order: length, height, width, slot 100 - 2 * 25, wall, then the outer radii 4 + 3 = 7 and
    // 6 + 3 = 9. Numbering starts at 1, so parameter i is compared with entry i - 1.
    const double cExpected[] = {500, 140, 100, 50, 3, 7, 9};
    for (int32_t i = 1; i <= 7; ++i)
        EXPECT_DOUBLE_EQ(cp->GetParam(i), cExpected[i - 1]) << i;

    std::unique_ptr<TOCC_Node> uNode(UProfil()->CreatePart());
    auto* up = dynamic_cast<TUProfilePart*>(uNode.get());
    ASSERT_NE(up, nullptr);
    // Without an argument the part is built 1000 mm long.
    EXPECT_DOUBLE_EQ(up->Length(), 1000);
    EXPECT_DOUBLE_EQ(up->OuterRadius(), 10);

    std::unique_ptr<TOCC_Node> vNode(Vierkantrohr(120, 80)->CreatePart(300));
    auto* vp = dynamic_cast<TSquareTubePart*>(vNode.get());
    ASSERT_NE(vp, nullptr);
    EXPECT_DOUBLE_EQ(vp->Height(), 80);
    EXPECT_DOUBLE_EQ(vp->Width(), 120);
    // The part takes the outer radius: 8 inside plus the wall of 4.
    EXPECT_DOUBLE_EQ(vp->OuterRadius(), 12);

    TBauWinkelstahl* w = Winkelstahl();
    TOCC_Node* node = nullptr;
    // A null parent leaves the new node unattached. It comes back through the reference and is put
    // into a unique_ptr only after the call has succeeded.
    ASSERT_TRUE(w->CreateGraphic3D(nullptr, node, 300));
    std::unique_ptr<TOCC_Node> wNode(node);
    auto* wp = dynamic_cast<TLProfilePart*>(node);
    ASSERT_NE(wp, nullptr);
    EXPECT_DOUBLE_EQ(wp->PrismLength(), 300);
    EXPECT_DOUBLE_EQ(wp->Width(), 50);
    EXPECT_DOUBLE_EQ(wp->Height(), 60);

    std::unique_ptr<TOCC_Node> zNode(Zwischenblech()->CreatePart(700));
    auto* zp = dynamic_cast<TFlatSteelPart*>(zNode.get());
    ASSERT_NE(zp, nullptr);
    EXPECT_DOUBLE_EQ(zp->Length(), 700);
    EXPECT_DOUBLE_EQ(zp->Width(), 100);
    EXPECT_DOUBLE_EQ(zp->WallThickness(), 3);
}

// --- the profile group ------------------------------------------------------------------------

/// One entry of the legacy export with the component's master data and the given keys.
QString ProfilEntry(const QString& path, int id, const QString& keys)
{
    // The ID fills two places, so ID 1 also gives the article number A1. The keys are inserted
    // last, so percent signs in them would not be taken for place markers.
    return u"<E Path=\"%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
           u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
           u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
           u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
           u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>0</Gewicht>%3</E>\n"_s.arg(path)
        .arg(id)
        .arg(keys);
}

void ProfilWriteExport(const QString& file, const QString& entries)
{
    // Truncating lets a test reuse one file name for a second export. The file is closed when f
    // goes out of scope, so the content is complete before a handler reads it.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
}

TEST_F(ProfilTest, TheGroupHoldsItsFiveListsInOrder)
{
    EXPECT_EQ(m_grp->GetName(), u"Profil"_s);
    ASSERT_EQ(m_grp->GetCount(), 5);
    const char16_t* names[] = {u"C-Profil", u"U-Profil", u"Vierkantrohr", u"Winkelstahl", u"Zwischenblech"};
    for (int32_t i = 0; i < 5; ++i) {
        ASSERT_NE(m_grp->GetItem(i), nullptr);
        EXPECT_EQ(m_grp->GetItem(i)->GetName(), QString::fromUtf16(names[i]));
        EXPECT_EQ(m_grp->GetItem(i)->Parent(), m_grp);
    }
    // An index outside 0 to 4 gives null instead of an error.
    EXPECT_EQ(m_grp->GetItem(5), nullptr);
    EXPECT_EQ(m_grp->GetItem(-1), nullptr);
    EXPECT_EQ(m_grp->VierkantrohrList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
}

TEST_F(ProfilTest, TheGroupImportsFromTheMaterialsPaths)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"export.xml"_s);
    const QString base = u"\\Bauteile\\Stahl\\Profil\\"_s;
    // Entries 1 to 5 lie under the steel path, one per list. Entry 6 has the same profile type
    // under stainless steel and must be left out, which the count of 1 per list confirms.
    ProfilWriteExport(file, ProfilEntry(base + u"C-Profil"_s, 1,
                                  u"<B>100</B><s>3</s><H>140</H><R1>6</R1><R2>4</R2><Bs>25</Bs>"_s) +
                          ProfilEntry(base + u"U-Profil"_s, 2, u"<B>120</B><s>4</s><H>60</H><R>6</R><f>1,5</f>"_s) +
                          ProfilEntry(base + u"Vierkantrohr"_s, 3, u"<B>80</B><s>4</s><H>60</H><R>8</R>"_s) +
                          ProfilEntry(base + u"Winkelstahl"_s, 4, u"<B>50</B><s>5</s><H>60</H><L>200</L>"_s) +
                          ProfilEntry(base + u"Zwischenblech"_s, 5, u"<B>100</B><s>3</s>"_s) +
                          ProfilEntry(u"\\Bauteile\\Edelstahl\\Profil\\C-Profil"_s, 6,
                                      u"<B>1</B><s>1</s><H>1</H><R1>1</R1><R2>1</R2><Bs>1</Bs>"_s));
    {
        // The handler lives only in this block and is gone before the same file is rewritten
        // further down.
        TTDB30ImportHandler h(&m_db.Doc(), file);
        m_grp->TDB30Import(h);
    }
    for (int32_t i = 0; i < 5; ++i)
        ASSERT_EQ(m_grp->GetItem(i)->GetCount(), 1) << i;
    TBauCProfil* c = m_grp->CProfilList()->GetListItem(0);
    EXPECT_EQ(c->ArtikelNr(), u"A1"_s);
    EXPECT_NEAR(c->GetLichterQuerschnitt(), 12723.68, 0.005);
    TBauUProfil* u = m_grp->UProfilList()->GetListItem(0);
    // The export writes 1,5 with a decimal comma, and the import must read it as 1.5.
    EXPECT_DOUBLE_EQ(u->Fase(), 1.5);
    EXPECT_DOUBLE_EQ(u->Radius(), 6);
    EXPECT_DOUBLE_EQ(m_grp->VierkantrohrList()->GetListItem(0)->Radius(), 8);
    EXPECT_EQ(m_grp->WinkelstahlList()->GetListItem(0)->GetMeasurementTitle(), u"50 x 60 x 5,00 x 200"_s);
    EXPECT_EQ(m_grp->ZwischenblechList()->GetListItem(0)->GetMeasurementTitle(), u"100 x 3,00"_s);

    // An untyped group reads "Sonstige"; a missing key ends the import with the handler's error.
    m_db.Grp().SetWerkstoffTyp(TWerkstoffTyp::wsNone);
    auto* sonstige = new TBauProfilGrp(&m_db.Grp());
    m_db.Grp().Add(sonstige);
    // R1, R2 and Bs are absent; the error names R1.
    ProfilWriteExport(file, ProfilEntry(u"\\Bauteile\\Sonstige\\Profil\\C-Profil"_s, 7, u"<B>100</B><s>3</s><H>140</H>"_s));
    TTDB30ImportHandler h(&m_db.Doc(), file);
    try {
        sonstige->TDB30Import(h);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(QString(e.Message()).startsWith(u"Feld \"R1\" nicht gefunden"_s)) << e.what();
    }
    // The component is already in the list when its missing field raises the error, and it stays
    // there.
    EXPECT_EQ(sonstige->CProfilList()->GetCount(), 1);
}

} // namespace
} // namespace tdb40::test
