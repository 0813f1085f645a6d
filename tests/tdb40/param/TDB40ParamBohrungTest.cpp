/*
 * Checks how the bore offset is computed from chamber and nozzle dimensions, and how the factor
 * sets are arranged and described. The first two tests call GetOffset() on free-standing factor
 * objects. The preview test works on sets inside a document's bore group, where the preview finds
 * its dimensions. The last two read group children and registered type information, so names,
 * order and edit attributes are pinned as well as results.
 */
#include <gtest/gtest.h>

#include "tdb40/param/ParamSample.h"
#include "TestSupport.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TValue.h"
#include "tdb40/param/TDB40ParamBohrung.h"

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

// The arguments are chamber width, height and wall, then nozzle diameter and wall. Each is
// multiplied by its own factor, and the constant is added once. Factors start at 0, so at first
// the dimensions have no effect and the result is the constant 2.
TEST(TDB40ParamBohrung, SquareOffsetSumsTheFactoredDimensionsAndTheConstant)
{
    TTDB40ParamBohrungFactorVierkant f;
    f.SetKonstante(2);
    EXPECT_DOUBLE_EQ(f.GetOffset(300, 200, 5, 100, 3), 2);
    EXPECT_DOUBLE_EQ(f.GetOffset(0, 0, 0, 0, 0), 2);
    f.SetFaktorDurchmStutzen(0.01);
    // 0.01 * 100 adds 1 to the constant 2.
    EXPECT_DOUBLE_EQ(f.GetOffset(300, 200, 5, 100, 3), 3);
    f.SetFaktorBreiteKammer(0.1);
    f.SetFaktorHoeheKammer(0.01);
    f.SetFaktorWandstKammer(1);
    f.SetFaktorWandstStutzen(2);
    // The terms follow the argument order: 0.1 * 300, 0.01 * 200, 1 * 5, 0.01 * 100, 2 * 3, then
    // the constant, 46 in total.
    EXPECT_DOUBLE_EQ(f.GetOffset(300, 200, 5, 100, 3), 30 + 2 + 5 + 1 + 6 + 2);
}

TEST(TDB40ParamBohrung, RoundOffsetAddsTheDiameterRatioUnlessTheChamberHasNoDiameter)
{
    TTDB40ParamBohrungFactorRundRohr f;
    f.SetFaktorDurchmVerhaeltnis(10);
    // The ratio is nozzle over chamber diameter: 10 * 100 / 200 = 5.
    EXPECT_DOUBLE_EQ(f.GetOffset(200, 0, 100, 0), 5);
    EXPECT_DOUBLE_EQ(f.GetOffset(0, 0, 100, 0), 0);
    // Without the tolerance the division would give 10 * 100 / 1e-13, an offset of about 1e16.
    EXPECT_DOUBLE_EQ(f.GetOffset(1e-13, 0, 100, 0), 0) << "within 1e-12 of 0";
    f.SetFaktorDurchmKammer(0.1);
    f.SetKonstante(1);
    // 0.1 * 200 = 20 from the chamber diameter, 1 from the constant and the ratio term of 5 as
    // before.
    EXPECT_DOUBLE_EQ(f.GetOffset(200, 0, 100, 0), 20 + 1 + 5);
}

TEST(TDB40ParamBohrung, PreviewsUseTheTestDimensionsOfTheBoreGroup)
{
    tdb40::test::TParamSampleDoc doc;
    TTDB40ParamBohrungGrp& grp = *doc.Params().BohrungenParamGrp();
    // Distinct values, so that a preview which picks up the wrong dimension gives a different
    // result.
    grp.SetTestDurchmKammer(200);
    grp.SetTestWandstKammer(5);
    grp.SetTestDurchmStutzen(100);
    grp.SetTestWandstStutzen(3);
    grp.SetTestBreiteKammer(300);
    grp.SetTestHoeheKammer(250);
    TTDB40ParamBohrungFactorRundRohr& rund = *grp.Stahl()->Rundrohr()->Durchgef();
    rund.SetFaktorWandstKammer(1);
    EXPECT_DOUBLE_EQ(rund.GetTestErgebnisOffset(), 5);
    // The previewed diameter is the nozzle diameter plus the offset: 100 + 5.
    EXPECT_DOUBLE_EQ(rund.GetTestErgebnisDurchm(), 105);
    // Reads the value again through the type information, which also proves that the property is
    // registered and bound to the getter.
    const nlib::PropertyInfo* offset = rund.ClassType().FindProperty(u"TestErgebnisOffset");
    ASSERT_NE(offset, nullptr);
    EXPECT_DOUBLE_EQ(offset->GetValue(&rund).AsType<double>(), 5);

    TTDB40ParamBohrungFactorVierkant& vier = *grp.Edelstahl()->Vierkant()->TypQDurchgef();
    vier.SetFaktorBreiteKammer(0.1);
    // 0.1 * 300 uses the group's chamber width, which the round set does not take.
    EXPECT_DOUBLE_EQ(vier.GetTestErgebnisOffset(), 30);
    EXPECT_DOUBLE_EQ(vier.GetTestErgebnisDurchm(), 130);

    // A set outside a bore group has no test dimensions. Both previews then return 0, and even the
    // constant 7 is left out.
    TTDB40ParamBohrungFactorRundRohr alone;
    alone.SetKonstante(7);
    EXPECT_DOUBLE_EQ(alone.GetTestErgebnisOffset(), 0);
    EXPECT_DOUBLE_EQ(alone.GetTestErgebnisDurchm(), 0);
    TTDB40ParamBohrungFactorVierkant aloneSquare;
    aloneSquare.SetKonstante(7);
    EXPECT_DOUBLE_EQ(aloneSquare.GetTestErgebnisOffset(), 0);
    EXPECT_DOUBLE_EQ(aloneSquare.GetTestErgebnisDurchm(), 0);
}

TEST(TDB40ParamBohrung, TheTreeHasItsMaterialsShapesAndNamedSets)
{
    TTDB40ParamBohrungGrp grp;
    ASSERT_EQ(grp.GetCount(), 2);
    EXPECT_EQ(grp.GetItem(2), nullptr);
    EXPECT_EQ(grp.GetItem(-1), nullptr);
    TTDB40ParamBohrungWerkstoffGrp* stahl = grp.Stahl();
    EXPECT_EQ(stahl->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(grp.Edelstahl()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    QStringList names{stahl->Name(), stahl->GetItem(0)->Name()};
    // Gathers the names in child order, so the comparison below fixes the number of square sets as
    // well as their sequence.
    for (int32_t i = 0; i < stahl->Vierkant()->GetCount(); ++i)
        names << stahl->Vierkant()->GetItem(i)->Name();
    EXPECT_EQ(names, (QStringList{u"Stahl"_s, u"Vierkant Profil"_s, u"Aufgesetzt"_s, u"Aufgesetzt mit Ansatz"_s,
                                  u"Durchgeführt"_s, u"TypQ Durchgeführt"_s}));
    EXPECT_EQ(stahl->Vierkant()->GetItem(4), nullptr);
    TTDB40ParamBohrungRundrohrGrp* rund = stahl->Rundrohr();
    EXPECT_EQ(rund->Name(), u"Rundrohr"_s);
    ASSERT_EQ(rund->GetCount(), 3);
    EXPECT_EQ(rund->GetItem(0)->Name(), u"Aufgesetzt"_s);
    EXPECT_EQ(rund->GetItem(1)->Name(), u"Durchgeführt"_s);
    EXPECT_EQ(rund->GetItem(2)->Name(), u"T-Stück"_s);
    EXPECT_EQ(rund->GetItem(3), nullptr);
    // Material and name come from the enclosing group, so objects created on their own report
    // wsNone and an empty name.
    EXPECT_EQ(TTDB40ParamBohrungWerkstoffGrp().WerkstoffTyp(), TWerkstoffTyp::wsNone);
    EXPECT_TRUE(TTDB40ParamBohrungFactorVierkant().Name().isEmpty());

    // The local name is given by the group, never stored.
    const nlib::FieldInfo* localName = nlib::TypeOf<TTDB40ParamBohrungFactor>().FindField(u"FLocalName");
    ASSERT_NE(localName, nullptr);
    EXPECT_FALSE(localName->IsStored());
}

TEST(TDB40ParamBohrung, FactorsShowInTheirEditOrder)
{
    const struct {
        const char16_t* property;
        int32_t edit;
    } cases[] = {{u"FaktorBreiteKammer", 101}, {u"FaktorHoeheKammer", 102}, {u"FaktorWandstKammer", 104},
                 {u"FaktorDurchmStutzen", 201}, {u"FaktorWandstStutzen", 202}, {u"Konstante", 302}};
    // The square set skips 103, the position that the round set gives to FaktorDurchmKammer.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        const nlib::PropertyInfo* p = nlib::TypeOf<TTDB40ParamBohrungFactorVierkant>().FindProperty(c.property);
        ASSERT_NE(p, nullptr);
        // Stops the test before the next line dereferences a missing attribute.
        ASSERT_NE(p->Attribute<nlib::EditAttribute>(), nullptr);
        EXPECT_EQ(p->Attribute<nlib::EditAttribute>()->SortValue(), c.edit);
    }
    const nlib::TypeInfo& rund = nlib::TypeOf<TTDB40ParamBohrungFactorRundRohr>();
    EXPECT_EQ(rund.FindProperty(u"FaktorDurchmKammer")->Attribute<nlib::EditAttribute>()->SortValue(), 103);
    EXPECT_EQ(rund.FindProperty(u"FaktorDurchmVerhaeltnis")->Attribute<nlib::EditAttribute>()->SortValue(), 301);
    const auto* category = rund.FindProperty(u"TestErgebnisDurchm")->Attribute<nlib::CategoryAttribute>();
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->Category(), u"Test Ergebnis"_s);
    EXPECT_EQ(category->Sort(), 201);
    // The result is computed from the factors and test dimensions, so there is nothing to write
    // back.
    EXPECT_FALSE(rund.FindProperty(u"TestErgebnisDurchm")->IsWritable());
}

} // namespace
