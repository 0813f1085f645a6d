/*
 * Checks a placement in space, made of a base point and two directions, and the state used while
 * drawing in 2D. Placements are built from points and matrices, rounded, multiplied, classified
 * into a sight with an angle, and finally shown as text and streamed through their value class.
 * The last test takes one drawing state through clearing, counting levels, branching off a layer
 * and removing empty groups; its steps build on each other and must stay in this order.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TValue.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace tdb40;
using nlib::TNLMatrix3D;
using nlib::TNLPoint3D;
using nlib::TNLSight;
using nlib::TNLVector3D;

namespace {

// Sets both directions as given, without rounding or normalizing, so that tests can also pass zero
// vectors and vectors of other lengths.
Tk40Position3D Placement(TNLVector3D normale, TNLVector3D rotation)
{
    Tk40Position3D p;
    p.Normale = normale;
    p.Rotation = rotation;
    return p;
}

TEST(Tk40Position3D, ConstructorsAndRounding)
{
    const Tk40Position3D plain(TNLPoint3D(1, 2, 3.14159));
    EXPECT_DOUBLE_EQ(plain.Basis.Z, 3.14159) << "the point alone is not rounded";
    kp7test::ExpectNear(plain.Normale, {0, 0, 1, 1});
    kp7test::ExpectNear(plain.Rotation, {1, 0, 0, 1});

    const Tk40Position3D identity(TNLPoint3D(1, 2, 3.14159), TNLMatrix3D::Identity());
    EXPECT_DOUBLE_EQ(identity.Basis.Z, 3.1416);
    kp7test::ExpectNear(identity.Normale, {0, 0, 1, 1});
    kp7test::ExpectNear(identity.Rotation, {1, 0, 0, 1});

    struct Case {
        double value;
        double rounded;
    };
    // Halves are rounded away from zero: 0.00005 becomes 0.0001 and -0.00005 becomes -0.0001.
    // Adding a half and rounding down would turn the negative one into 0.
    for (const Case c : {Case{-3.14159, -3.1416}, Case{0.00005, 0.0001}, Case{0.00001, 0}, Case{-0.00005, -0.0001},
                         Case{2.71826, 2.7183}, Case{-2.71824, -2.7182}}) {
        SCOPED_TRACE(c.value);
        Tk40Position3D p(TNLPoint3D(c.value, 0, 0));
        // Needed because the constructor that takes only a point does not round.
        p.Normalize();
        EXPECT_NEAR(p.Basis.X, c.rounded, 1e-15);
    }

    // The length of (0, 3, 4) is 5, which gives (0, 0.6, 0.8), and W becomes 1 whatever it was
    // before. The zero direction has no length to divide by, so its W of 0 has to survive.
    Tk40Position3D zero = Placement({0, 0, 0, 0}, {0, 3, 4, 7});
    zero.Normalize();
    EXPECT_EQ(zero.Normale.W, 0) << "a zero direction is left alone";
    kp7test::ExpectNear(zero.Rotation, {0, 0.6, 0.8, 1});
    EXPECT_EQ(zero.Rotation.W, 1);
}

TEST(Tk40Position3D, MatrixPlacementAndProduct)
{
    // The left factor acts first: the point is turned, then moved, and ends at (10, 0, 5). In the
    // reverse order the translation would be turned as well and give (0, 10, 5).
    const TNLMatrix3D m = TNLMatrix3D::CreateRotationZ(std::numbers::pi / 2) * TNLMatrix3D::CreateTranslation(10, 0, 5);
    const Tk40Position3D p(m);
    kp7test::ExpectNear(p.Basis, {10, 0, 5});
    kp7test::ExpectNear(p.Normale, {0, 0, 1, 1});
    kp7test::ExpectNear(p.Rotation, {0, 1, 0, 1});
    // The cosine of the double nearest to a right angle is about 6e-17, so this exact comparison
    // holds only because of the rounding.
    EXPECT_EQ(p.Rotation.X, 0) << "rounded to four decimals";

    // The rotation takes (x, y, z) to (x, -z, y), so (1, 2, 3) becomes (1, -3, 2) and the normal
    // (0, 0, 1) becomes (0, -1, 0). The second direction lies on the axis and stays.
    const Tk40Position3D above = Tk40Position3D(TNLPoint3D(1, 2, 3)) * TNLMatrix3D::CreateRotationX(std::numbers::pi / 2);
    kp7test::ExpectNear(above.Basis, {1, -3, 2});
    kp7test::ExpectNear(above.Normale, {0, -1, 0, 1});
    kp7test::ExpectNear(above.Rotation, {1, 0, 0, 1});
}

TEST(Tk40Position3D, Get2DSightClassifiesThePlacement)
{
    struct Case {
        TNLVector3D normale;
        TNLVector3D rotation;
        TNLSight sight;
        double angle;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, {1, 0, 0, 1}, TNLSight::Front, 0},
        {{0, 0, 1, 1}, {0, -1, 0, 1}, TNLSight::Right, 0},
        {{0, 0, 1, 1}, {0.6, 0.8, 0, 1}, TNLSight::None, 0},
        {{0, 0, -1, 1}, {-1, 0, 0, 1}, TNLSight::Front, 180},
        {{0, 0, -1, 1}, {0.6, 0.8, 0, 1}, TNLSight::None, 180}, // the angle is set all the same
        {{0, 1, 0, 1}, {0, 0, 1, 1}, TNLSight::Above, 90},
        {{0, 1, 0, 1}, {0, 0, 0, 1}, TNLSight::Above, 0},
        {{0, -1, 0, 1}, {0, 0, -1, 1}, TNLSight::Above, 270},
        {{-1, 0, 0, 1}, {0, 0, -1, 1}, TNLSight::Behind, 90},
        {{1, 0, 0, 1}, {0, 0, -1, 1}, TNLSight::Front, 270},
        {{0.6, 0, 0.8, 1}, {0.8, 0, -0.6, 1}, TNLSight::Front, std::atan2(0.8, 0.6) * 180 / std::numbers::pi - 90},
        {{0.6, 0.8, 0, 1}, {0, 0, 1, 1}, TNLSight::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N(" << c.normale.X << " " << c.normale.Y << " " << c.normale.Z << ") R("
                                        << c.rotation.X << " " << c.rotation.Y << " " << c.rotation.Z << ")");
        // Neither start value is expected by a row, so an output that the call leaves unwritten is
        // noticed.
        TNLSight sight = TNLSight::Left;
        double angle = -1;
        const bool found = Placement(c.normale, c.rotation).Get2DSight(sight, angle);
        EXPECT_EQ(sight, c.sight);
        EXPECT_NEAR(angle, c.angle, 1e-5); // a right angle of the angle type is a float's
        // The return value says no more than whether a sight was found; the angle is written in
        // both cases.
        EXPECT_EQ(found, c.sight != TNLSight::None);
    }
    TNLSight sight;
    double angle;
    // atan2(0.8, 0.6) is 53.13 degrees, less 90 gives -36.87. This angle stays negative although
    // other placements give 270, so callers cannot count on a range from 0 to 360.
    Placement({0.6, 0, 0.8, 1}, {0.8, 0, -0.6, 1}).Get2DSight(sight, angle);
    EXPECT_NEAR(angle, -36.87, 0.01);
}

/// The node a position value belongs to; every value is valid.
class TPositionOwner : public nlib::TNLCustomNode {
public:
    TPositionOwner() { nlib::CreateSuperValueHandler(); }
    ~TPositionOwner() override { nlib::CreateSuperValueHandler(); }
    void Validate(nlib::TNLSuperValue*, bool& valid) { valid = true; }
    // The event holds a pointer to this node, so the node has to outlive the values that use it;
    // the test below declares it first for that reason.
    nlib::TNLValidateEvent Event() { return nlib::TNLValidateEvent(this, &TPositionOwner::Validate); }
};

TEST(Tk40Position3D, TheValueClassShowsAndStoresThePosition)
{
    TPositionOwner owner;
    Tk40SVPosition3D value(&owner, owner.Event());
    const Tk40Position3D p(TNLPoint3D(1, 2.006, -3), TNLMatrix3D::Identity());
    value.SetTypedValue(p);
    // The text shows two decimals with a decimal comma, so 2.006 reads 2,01, while the value
    // itself keeps its four decimals. W is not part of the text.
    EXPECT_EQ(value.ValueToText(nlib::TValueUtils::ToValue(p)),
              u"Basis(1,00 2,01 -3,00); Normale(0,00 0,00 1,00); Rotation(1,00 0,00 0,00)"_s);
    EXPECT_THROW(value.ValueToText(nlib::TValueUtils::ToValue(1.5)), nlib::EInvalidCast);
    EXPECT_TRUE(nlib::TValueUtils::FromValue<Tk40Position3D>(value.GetValue()) == p);

    const QByteArray bytes = nlib::test::SaveBytes(&value);
    Tk40SVPosition3D copy(&owner, owner.Event());
    nlib::test::LoadBytes(bytes, &copy);
    EXPECT_TRUE(copy.TypedCurrentValue() == p);
    EXPECT_TRUE(copy.TypedPrepareValue() == p);
}

TEST(Tk40GraphicData2D, ClearLevelsAndLayers)
{
    Tk40GraphicData2D data;
    data.Sight = TNLSight::Front;
    data.MeasureLevel = 7;
    data.Clear();
    EXPECT_EQ(data.Sight, TNLSight::None);
    EXPECT_EQ(data.Abschnitt, -1);
    EXPECT_EQ(data.CurAbschn, -1);
    EXPECT_EQ(data.Parts, Tk40GraphicParts());
    EXPECT_EQ(data.Kammer, nullptr);
    data.IncMeasureLevel();
    data.IncMeasureLevel();
    // Clear has to replace the 7 set above; counting on from it would end at 9.
    EXPECT_EQ(data.MeasureLevel, 3);

    // The groups belong to this root, and the drawing state just points to them. Measure and
    // Armatur are left nil to show how a layer treats missing groups.
    nlib::TNLGraphicGroup root;
    data.Sight = TNLSight::Above;
    data.CurAbschn = 2;
    data.Parts = {Tk40GraphicPart::Kammer, Tk40GraphicPart::Stutzen};
    data.Kammer = root.AddGroup();
    data.Stutzen = root.AddGroup();
    data.Selection = root.AddGroup();
    nlib::TNLGraphicGroup model; // stands for the object that draws
    // For each group that is set, the layer gets a new group inside it, marked with the drawing
    // object; sight, section, level and parts are copied.
    const Tk40GraphicData2D layer = data.NewLayer(&model);
    EXPECT_EQ(layer.Sight, TNLSight::Above);
    EXPECT_EQ(layer.CurAbschn, 2);
    EXPECT_EQ(layer.MeasureLevel, 3);
    EXPECT_EQ(layer.Parts, data.Parts);
    EXPECT_EQ(layer.Measure, nullptr) << "nil stays nil";
    EXPECT_EQ(layer.Armatur, nullptr);
    ASSERT_NE(layer.Kammer, nullptr);
    EXPECT_EQ(data.Kammer->Count(), 1);
    EXPECT_EQ(data.Kammer->GetGraphic(0), layer.Kammer);
    EXPECT_EQ(layer.Kammer->Data(), &model);
    EXPECT_EQ(layer.Stutzen->Data(), &model);
    ASSERT_NE(layer.Selection, nullptr);
    EXPECT_EQ(layer.Selection->Data(), nullptr) << "selection marks stand for no object";

    // Only the sub-groups that stayed empty go.
    layer.Kammer->AddGroup()->AddGroup();
    // data.Kammer now contains three groups nested in one another, with nothing drawn in them. A
    // group that holds only empty groups must count as empty too, or the outer two would remain.
    nlib::TNLMatrix33 identity;
    identity.SetIdentity();
    data.Transform(identity);
    data.DeleteEmpty();
    // The groups the state itself points to stay usable even when empty. Those of the layer have
    // been removed from them, so the layer's pointers must not be used from here on.
    EXPECT_EQ(data.Kammer->Count(), 0);
    EXPECT_EQ(data.Stutzen->Count(), 0);
}

} // namespace
