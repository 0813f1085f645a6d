/*
 * Tests how extended valves filter by tube size and pressure, draw their flow arrow, and take name
 * and dimension from a link. The fixture gives each test a fresh document, to which a test adds
 * the tube dimensions it needs. Valves that use a link are built on the document's valve group, so
 * that the link can resolve.
 */
#include <gtest/gtest.h>

#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/extended/TDB40ExtendedArmatur.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40extendedarmaturtest {

using namespace tdb40::test;
using nlib::TNLGraphicGroup;
using nlib::TNLSight;

namespace {

class ExtArmaturTest : public ::testing::Test {
protected:
    TDimensionGrp& Dims() { return *doc.Root()->BasicGrp()->DimensionGrp(); }
    TRohrDimension* Rohr(int32_t wert)
    {
        TRohrDimension* d = Dims().RohrDimensionList()->Add();
        d->SetWert(wert);
        return d;
    }
    /// Where the valves hang for their links to find the document.
    nlib::TNLCustomNode* Place() { return doc.Root()->ArmaturGrp(); }
    // Outlives the valves, which are locals of the test bodies, so the dimensions they link to
    // still exist when they are destroyed.
    TTDB40 doc;
};

TEST_F(ExtArmaturTest, FlangedFilterAsksDimensionAndPressure)
{
    TRohrDimension* dn50 = Rohr(50);
    TRohrDimension* dn65 = Rohr(65);
    TTDB40ExtFlanschArmatur valve(Place());
    valve.SetDimensionLink(dn50);
    valve.SetNenndruecke({TNenndruckTyp::pn10, TNenndruckTyp::pn16});
    struct Case {
        TRohrDimension* dim;
        TNenndruckTyp pn;
        bool expected;
    };
    // A match needs both conditions: DN 65 fails although PN 16 is in the set, and DN 50 fails
    // with PN 25, which is not. The casts feed in raw numbers that the set does not hold either.
    const Case cases[] = {
        {dn50, TNenndruckTyp::pn16, true},    {dn50, TNenndruckTyp::pn10, true},
        {dn50, TNenndruckTyp::pn25, false},   {dn50, TNenndruckTyp::pnNone, false},
        {dn65, TNenndruckTyp::pn16, false},   {dn50, TNenndruckTyp(6), false},
        {dn50, TNenndruckTyp(200), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dim->Wert() << " pn " << int(c.pn));
        EXPECT_EQ(valve.Filter(c.dim, c.pn), c.expected);
    }
    EXPECT_TRUE(valve.Filter(dn50)) << "the dimension alone";

    valve.SetNenndruecke({});
    for (TNenndruckTyp pn : {TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16, TNenndruckTyp::pn25,
                             TNenndruckTyp::pn40})
        EXPECT_FALSE(valve.Filter(dn50, pn)) << "an empty set passes no pressure";
}

TEST_F(ExtArmaturTest, DirectedFlowDrawsTheArrow)
{
    TTDB40ExtGewindeArmatur valve;
    EquipGlobeValve(valve);
    // Draws the valve anew on each call, so the count follows the direction set just before: 0 at
    // first, 1 for Positiv, 0 again for Bilateral.
    const auto arrows = [&] {
        int n = 0;
        for (const TShape& s : TakeShapes(valve.GetGraphic(TNLSight::Front)))
            n += s.Kind == u"arrow"_s;
        return n;
    };
    EXPECT_EQ(arrows(), 0);
    valve.SetDurchflussrichtung(TDurchflussrichtung::Positiv);
    Tk40ArmaturGraphicData2D data;
    valve.FillGraphicData(data);
    EXPECT_EQ(data.Durchflussrichtung, TDurchflussrichtung::Positiv);
    EXPECT_EQ(data.Spindelhoehe, 60);
    EXPECT_EQ(arrows(), 1);
    valve.SetDurchflussrichtung(TDurchflussrichtung::Bilateral);
    EXPECT_EQ(arrows(), 0);
}

TEST_F(ExtArmaturTest, NameAndDimensionComeFromTheLink)
{
    TTDB40ExtPressfiArmatur press(Place());
    // A null and an empty QString compare equal, so either passes here.
    EXPECT_EQ(press.Name(), QString());
    EXPECT_EQ(press.Dimension(), nullptr);
    EXPECT_EQ(press.GetSegmentID(), 104);

    TRohrDimension* dn80 = Rohr(80);
    TTDB40ExtFlanschArmatur valve(Place());
    EquipGlobeValve(valve);
    valve.SetDimensionLink(dn80);
    // Rohr() sets only the number 80 and no name, so the text is derived from it.
    EXPECT_EQ(valve.Name(), u"DN 80"_s);
    EXPECT_EQ(valve.DimWert(), 80);
    press.SetEinpresstiefe(21.5);
    EXPECT_EQ(press.Einpresstiefe(), 21.5);
}

} // namespace

} // namespace tdb40extendedarmaturtest
