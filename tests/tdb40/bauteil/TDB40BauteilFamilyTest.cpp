// The family bases: profiles, pressure-rated components and end caps with their lists, and the
// solid geometry helpers.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TValue.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TCylinderPart.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilNenndruck.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"

#include <QTemporaryDir>

#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {
namespace {

/// A profile that records the size and brush its drawing is asked for and builds a cylinder
/// as long as the size.
class TRecordingProfil : public TBauCustomProfil {
public:
    using TBauCustomProfil::TBauCustomProfil;
    using TBauCustomProfil::CreatePart;
    using TBauCustomProfil::GetGraphic;
    // Leaves the sight unused and returns null, so the test sees what the shorter overload passes
    // on without any real drawing.
    TNLGraphicGroup* GetGraphic(TNLSight, double ASize, int32_t ABrushID) override
    {
        Size = ASize;
        Brush = ABrushID;
        return nullptr;
    }
    // Parameter 2 is the one Height() reads back, which makes the size handed in visible from
    // outside. The caller owns the part.
    TOCC_Node* CreatePart(double ASize) override
    {
        auto* part = new TCylinderPart(nullptr, ShortName());
        part->SetParam(2, ASize);
        return part;
    }
    // Both records start at -1, a value the test never expects, so a call that did not arrive
    // cannot pass for one that did.
    double Size = -1;
    int32_t Brush = -1;
};

TEST(BauteilProfil, RectangularHollowSection)
{
    TRecordingProfil p;
    p.SetBreite(80);
    p.SetHoehe(120);
    p.SetWandst(4);
    EXPECT_EQ(p.GetBauteilGruppe(), Tk40BauteilGruppe::Profil);
    // The wall counts twice in each direction: (80 - 8) * (120 - 8) = 72 * 112 = 8064. The
    // material is the rest of the full rectangle, 9600 - 8064 = 1536.
    EXPECT_DOUBLE_EQ(p.GetLichterQuerschnitt(), 8064);
    EXPECT_DOUBLE_EQ(p.GetMaterialQuerschnitt(), 1536);
    EXPECT_DOUBLE_EQ(p.GetAussenUmfang(), 400);
    EXPECT_DOUBLE_EQ(p.GetSaegeLaenge(), 120);
    // The same figure has to be reachable by property name, not only through the getter.
    EXPECT_DOUBLE_EQ(p.GetValue(u"LichterQuerschnitt"_s).AsType<double>(), 8064);

    // The one-argument drawing is 10 x B long with brush 10; without size the part is 1000 long.
    p.SetBreite(60);
    EXPECT_EQ(p.GetGraphic(TNLSight::Front), nullptr);
    EXPECT_EQ(p.Size, 600);
    EXPECT_EQ(p.Brush, 10);
    std::unique_ptr<TOCC_Node> part(p.CreatePart());
    EXPECT_EQ(dynamic_cast<TCylinderPart*>(part.get())->Height(), 1000);

    // Captions, categories and descriptions hang on the reflected property, so the lookup must
    // succeed before they can be read.
    const PropertyInfo* wandst = TypeOf<TBauCustomProfil>().FindProperty(u"Wandst");
    ASSERT_NE(wandst, nullptr);
    EXPECT_EQ(wandst->Attribute<CaptionAttribute>()->Caption(), u"Wandstärke"_s);
    EXPECT_EQ(wandst->Attribute<CategoryAttribute>()->Category(), u"Maße"_s);
    EXPECT_EQ(TypeOf<TBauCustomProfil>().FindProperty(u"AussenUmfang")->Attribute<DescriptionAttribute>()->Description(),
              u"zur Berechnung der Lackier-Oberfläche"_s);
}

// --- pressure ratings -------------------------------------------------------------------------

TEST_F(BauteilTest, ARatedComponentTakesTheRatingOfItsList)
{
    // The list gets its parent in the constructor but joins the group only through Add, which the
    // save and load below depends on.
    auto* pn25 = new TTestNenndruckList(&m_db.Grp(), TNenndruckTyp::pn25);
    m_db.Grp().Add(pn25);
    EXPECT_EQ(pn25->GetName(), u"PN 25"_s);
    TTestNenndruck* f = pn25->Add();
    EXPECT_EQ(f->NenndruckTyp(), TNenndruckTyp::pn25);
    // GetSubClass is asked by enum type: one component answers with its rating for one type and
    // with its material for another.
    EXPECT_EQ(f->GetSubClass(TypeOf<TNenndruckTyp>()), int32_t(TNenndruckTyp::pn25));
    // The material type still answers.
    EXPECT_EQ(f->GetSubClass(TypeOf<TWerkstoffTyp>()), int32_t(TWerkstoffTyp::wsStahl));
    EXPECT_EQ(pn25->GetSubClass(TypeOf<TWerkstoffTyp>()), int32_t(TWerkstoffTyp::wsStahl));
    // -1 means that the list has no answer for this enum type.
    EXPECT_EQ(pn25->GetSubClass(TypeOf<TBauEndbodenTyp>()), -1);

    // Through a node without a rating of its own.
    TTestNenndruck below(f);
    // The parent here is a component, not a list, so the rating comes from further up: below, f,
    // then pn25.
    EXPECT_EQ(below.NenndruckTyp(), TNenndruckTyp::pn25);
    TTestNenndruck free;
    // With nothing above it to ask, a component falls back to pn06; the next line shows the same
    // under a group that carries no rating.
    EXPECT_EQ(free.NenndruckTyp(), TNenndruckTyp::pn06);
    EXPECT_EQ(TTestNenndruck(&m_db.Grp()).NenndruckTyp(), TNenndruckTyp::pn06);

    TTestNenndruckList none(nullptr, TNenndruckTyp::pnNone);
    EXPECT_EQ(none.GetName(), QString());
    // pnNone counts as an answer and gives 0, in contrast to the -1 for an unknown type.
    EXPECT_EQ(none.GetSubClass(TypeOf<TNenndruckTyp>()), 0);

    // The rating is stored with the component and the list.
    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"pn.tdb"_s));
    // The list is looked up by its type in the loaded database, which loaded must keep alive while
    // list is used.
    auto* list = TBauteilDB::RootOf(*loaded).TestGrp()->List<TTestNenndruckList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->NenndruckTyp(), TNenndruckTyp::pn25);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetListItem(0)->NenndruckTyp(), TNenndruckTyp::pn25);
}

// --- end caps ---------------------------------------------------------------------------------

TEST_F(BauteilTest, AnEndCapTakesTheKindOfItsList)
{
    auto* list = new TTestEBOList(&m_db.Grp(), TBauEndbodenTyp::ebFlachgew);
    m_db.Grp().Add(list);
    EXPECT_EQ(list->GetName(), u"Flachgewölbter Endboden"_s);
    TTestRundrohrEBO* ebo = list->Add();
    EXPECT_EQ(ebo->EndbodenTyp(), TBauEndbodenTyp::ebFlachgew);
    EXPECT_EQ(ebo->GetSubClass(TypeOf<TBauEndbodenTyp>()), int32_t(TBauEndbodenTyp::ebFlachgew));
    EXPECT_EQ(ebo->GetSubClass(TypeOf<TWerkstoffTyp>()), int32_t(TWerkstoffTyp::wsStahl));
    EXPECT_EQ(ebo->GetBauteilGruppe(), Tk40BauteilGruppe::Endboden);
    // Through a node without a kind, and without any typed ancestor.
    TTestNenndruck untyped(ebo);
    // The search climbs past the unrelated node: below, untyped, ebo, and finally the list with
    // ebFlachgew.
    TTestRundrohrEBO below(&untyped);
    EXPECT_EQ(below.EndbodenTyp(), TBauEndbodenTyp::ebFlachgew);
    // Without an ancestor the kind is ebNone, whereas a rated component would report a real
    // rating, pn06.
    EXPECT_EQ(TTestRundrohrEBO().EndbodenTyp(), TBauEndbodenTyp::ebNone);

    // A list of no kind answers ebNone, not "no answer".
    TTestEBOList none(nullptr, TBauEndbodenTyp::ebNone);
    EXPECT_EQ(none.GetSubClass(TypeOf<TBauEndbodenTyp>()), 0);
    EXPECT_EQ(none.GetName(), u"Undefiniert"_s);
    EXPECT_EQ(none.GetSubClass(TypeOf<TWerkstoffTyp>()), -1);

    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"ebo.tdb"_s));
    auto* back = TBauteilDB::RootOf(*loaded).TestGrp()->List<TTestEBOList>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->EndbodenTyp(), TBauEndbodenTyp::ebFlachgew);
    // The cap must report the kind again after loading, not just its list.
    EXPECT_EQ(back->GetListItem(0)->EndbodenTyp(), TBauEndbodenTyp::ebFlachgew);
}

TEST(BauteilEndboden, WeldLengthAndTheBaseIntersection)
{
    TTestRundrohrEBO ebo;
    ebo.SetDurchmesser(100);
    // The weld runs once round the circumference, pi * 100.
    EXPECT_NEAR(ebo.GetSchweissLaenge(), 314.1592653589793, 1e-12);
    // The qualified name bypasses virtual dispatch and reaches the base version, which knows no
    // diameter and gives 0.
    EXPECT_EQ(static_cast<TBauCustomEBO&>(ebo).TBauCustomEBO::GetSchweissLaenge(), 0);
    EXPECT_EQ(ebo.ObsoletGetStutzenOffset(30), 0);
    // Line and angle start with values other than zero, so the checks below prove that the call
    // really resets them. It returns true all the same.
    TNLLine2d line{{1, 2}, {3, 4}};
    TNLAngle angle(1.0);
    EXPECT_TRUE(ebo.GetIntersection(10, 30, line, angle));
    EXPECT_EQ(line, TNLLine2d{});
    EXPECT_EQ(double(angle), 0);
    const PropertyInfo* d = TypeOf<TBauCustomRundrohrEBO>().FindProperty(u"Durchmesser");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Attribute<ConditionAttribute>()->Condition(), TNLCondition::GreaterZero);
    EXPECT_EQ(d->Attribute<EditAttribute>()->SortValue(), 100);
}

TEST(BauteilEndboden, SolidGeometryHelpers)
{
    struct Case {
        const char* name;
        double value;
        double expected;
    };
    // The diameter of 60 means a radius of 30, hence the 900 (30 squared) in the expected values.
    // R is the bend radius of the torus.
    const double d = 60, l = 250, R = 90;
    // Some rows compare with a closed formula, others with a second helper, so the helpers also
    // have to agree among themselves. In the 3-4-5 row the radii 5 and 2 differ by 3 over a height
    // of 4, giving a slant of 5 and a mantle of pi * (5 + 2) * 5. A quarter torus equals a
    // cylinder as long as the bend's centre line, pi * R / 2.
    const Case cases[] = {
        {"Quader", CalcQuaderVolumen(2, 3, 4), 24},
        {"Kreis", CalcKreisFlaeche(d), 900 * pi},
        {"Kreis, second argument unused", CalcKreisFlaeche(d, 77), 900 * pi},
        {"Mantel", CalcMantelFlaeche(d, l), d * pi * l},
        {"Zylinder", CalcZylinderVolumen(d, l), 900 * pi * l},
        {"Zylinderoberflaeche", CalcZylinderOberflaeche(d, l), d * pi * l + 1800 * pi},
        {"Kegelstumpf of equal ends is a cylinder", CalcKegelstumpfVolumen(d, d, l), CalcZylinderVolumen(d, l)},
        {"Kegelstumpf to a point is a cone", CalcKegelstumpfVolumen(d, 0, l), CalcZylinderVolumen(d, l) / 3},
        {"Kegelstumpfmantel 3-4-5", CalcKegelstumpfMantel(10, 4, 4), pi * 7 * 5},
        {"Torus", CalcTorusVolumen(R, d), 2 * pi * pi * R * 900},
        {"quarter torus is a 90-degree bend", CalcTorusVolumen(R, d) / 4, CalcZylinderVolumen(d, pi * R / 2)},
        {"Torusoberflaeche", CalcTorusOberflaeche(R, d), CalcMantelFlaeche(d, 2 * pi * R)},
    };
    // The tolerance grows with the expected value but never falls below 1e-9. For the cylinder of
    // about 706858 it allows roughly 0.0007, where a fixed 1e-9 would be too tight for rounding.
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-9 * std::max(1.0, std::abs(c.expected))) << c.name;
}

} // namespace
} // namespace tdb40::test
