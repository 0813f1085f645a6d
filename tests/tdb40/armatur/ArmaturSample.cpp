/*
 * Turns drawn symbols into plain lists of points that the valve tests can compare, and equips a
 * valve with a body and a hand wheel of known size. The group structure is lost in the flattening,
 * so tests that care about pens, depth or nesting must look at the groups themselves.
 */
#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40Bedienelement.h"

#include <gtest/gtest.h>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40::test {

std::vector<TShape> Shapes(TNLGraphicGroup* group)
{
    std::vector<TShape> shapes;
    if (!group)
        return shapes;
    group->IterateElement([&](TNLGraphicElement* e) {
        TShape s;
        // Arrows are asked for first, so that they give their two end points and never fall into
        // the general branch for point lists.
        if (auto* arrow = dynamic_cast<TNLArrow*>(e)) {
            s.Kind = u"arrow"_s;
            s.Points = {arrow->Point1(), arrow->Point2()};
        } else if (auto* g = dynamic_cast<TNLGraphic*>(e)) {
            s.Kind = dynamic_cast<TNLPolygon*>(e) ? u"polygon"_s : u"polyline"_s;
            for (int32_t i = 0; i < g->Count(); ++i)
                s.Points.push_back(g->GetPoint(i));
        } else {
            s.Kind = u"other"_s;
        }
        shapes.push_back(std::move(s));
    });
    return shapes;
}

std::vector<TShape> TakeShapes(TNLGraphicGroup* group)
{
    // Takes ownership before reading, so the group is freed on every way out. The result holds
    // copies of the points, but the caller's pointer is dead afterwards.
    std::unique_ptr<TNLGraphicGroup> owned(group);
    return Shapes(group);
}

void ExpectPoints(const std::vector<TNLPoint2d>& actual, const std::vector<TNLPoint2d>& expected)
{
    // A failed size check leaves only this function. The caller goes on, and the loop below never
    // indexes past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-9);
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-9);
    }
}

void EquipGlobeValve(TTDB40Armatur& valve, double offY)
{
    // Both parts are created here and handed to the valve as raw pointers. Nothing in this
    // function frees them.
    auto* art = new TTDB40ArmaturArtVentil;
    art->SetBreite(200);
    art->SetHoehe(100);
    art->SetOffY(offY);
    valve.SetArmaturArt(art);
    auto* rad = new TTDB40BedienelementHandrad;
    rad->SetDurchmesser(160);
    rad->SetAusladungMin(150);
    rad->SetAusladungMax(180);
    valve.SetBedienelement(rad);
}

} // namespace tdb40::test
