// Cuts by shapes, half spaces and lists, copies with their placement, and the texture setter.

#include "K40OCCTestSupport.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <string>
#include <vector>

#include "k40occ/K40OCCFrame.h"

using namespace k40occtest;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace k40occcutstest {

namespace {

// Global because the callback is a plain function without a context argument. The messages add up
// within a test, so later checks count on from earlier ones.
std::vector<std::string> g_messages;

void Record(const char* const* message)
{
    // Copies the text into a string, so nothing depends on how long the caller's message lives.
    g_messages.emplace_back(*message);
}

// One displayable shape with the test's reference.
struct Object {
    TOCC_Handle handle;
    explicit Object(const TopoDS_Shape& shape) : handle(k40occ::NewShapeHandle(shape)) {}
    // Takes over the reference that comes with a returned handle and releases it at the end. A
    // handle of 0 is allowed and releases nothing.
    explicit Object(TOCC_Handle h) : handle(h) {}
    ~Object()
    {
        if (handle != 0)
            OCC_Standard_Transient_DecrementRefCounter(handle);
    }
    // A copy would release the same reference a second time.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
};

TOCC_Matrix34Data Translation(double x, double y, double z)
{
    // Starts from all zeros, then sets the diagonal and the last column. Translation(0, 0, 0) is
    // thus the identity, which the scaling case below starts from.
    TOCC_Matrix34Data m{};
    m.a11 = m.a22 = m.a33 = 1;
    m.a14 = x;
    m.a24 = y;
    m.a34 = z;
    return m;
}

TopoDS_Shape Box100()
{
    return BRepPrimAPI_MakeBox(100, 100, 100).Shape();
}

// A cylinder of diameter 40 through the box along Z, sticking out at both ends.
TopoDS_Shape Drill()
{
    // Radius 20 and height 120, from z = -10 to 110, so the end faces do not lie on faces of the
    // box. Inside the box it takes up 400π × 100 = 40000π.
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 50, -10), gp::DZ()), 20, 120).Shape();
}

class K40OCCCuts : public ::testing::Test {
protected:
    void SetUp() override { g_messages.clear(); }
};

TEST_F(K40OCCCuts, BoxMinusCylinderIsOneSolidWithAHoleAndTheInputsStay)
{
    Object box(Box100()), drill(Drill());
    Object cut(OCC_AIS_Cut_Shape_Shape(box.handle, drill.handle, Record));
    ASSERT_NE(cut.handle, 0u);
    EXPECT_TRUE(g_messages.empty());
    const TopoDS_Shape result = ShapeOf(cut.handle);
    EXPECT_EQ(Count(result, TopAbs_SOLID), 1);
    EXPECT_TRUE(Valid(result));
    EXPECT_NEAR(Volume(result), 1e6 - 40000 * M_PI, 1e-3);
    // The result carries exactly one reference, the one that Object releases.
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(cut.handle), 1);
    // The result has no placement of its own; its geometry already lies where the cut was made.
    EXPECT_TRUE(ObjectOf(cut.handle)->LocalTransformationGeom().IsNull());
    EXPECT_NEAR(Volume(ShapeOf(box.handle)), 1e6, 1e-6);
    EXPECT_NEAR(Volume(ShapeOf(drill.handle)), 120 * 400 * M_PI, 1e-3);
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(box.handle), 1);
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(drill.handle), 1);
}

TEST_F(K40OCCCuts, ShapeCutsTakeThePlacementsAndASwallowedSolidAnswersZeroQuietly)
{
    Object box(Box100()), drill(Drill());
    // The drill moved away from the box: nothing is cut.
    const TOCC_Matrix34Data away = Translation(500, 0, 0);
    // The geometry still runs through the box and only the placement moves it away. A cut that
    // ignored placements would drill the hole here.
    OCC_PrsMgr_PresentableObject_SetLocation(drill.handle, &away);
    Object untouched(OCC_AIS_Cut_Shape_Shape(box.handle, drill.handle, Record));
    ASSERT_NE(untouched.handle, 0u);
    EXPECT_NEAR(Volume(ShapeOf(untouched.handle)), 1e6, 1e-3);

    // A big box around the small one swallows it.
    Object big(BRepPrimAPI_MakeBox(gp_Pnt(-10, -10, -10), 200, 200, 200).Shape());
    // Nothing is left of the box, which is a valid outcome and not an error: the answer is 0 and
    // the callback stays silent.
    EXPECT_EQ(OCC_AIS_Cut_Shape_Shape(box.handle, big.handle, Record), 0u);
    EXPECT_TRUE(g_messages.empty());

    // A scaling placement is refused through the callback.
    TOCC_Matrix34Data scale = Translation(0, 0, 0);
    scale.a11 = scale.a22 = scale.a33 = 2;
    OCC_PrsMgr_PresentableObject_SetLocation(drill.handle, &scale);
    EXPECT_EQ(OCC_AIS_Cut_Shape_Shape(box.handle, drill.handle, Record), 0u);
    // ASSERT, because the next line reads the first entry.
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "Location with scaling transformation is forbidden");

    // A missing tool also answers 0 but is reported, which brings the count to two.
    EXPECT_EQ(OCC_AIS_Cut_Shape_Shape(box.handle, 0, Record), 0u);
    EXPECT_EQ(g_messages.size(), 2u);
}

TEST_F(K40OCCCuts, PlaneCutKeepsTheSideBehindTheNormalInWorldCoordinates)
{
    Object box(Box100());
    Result plane;
    ASSERT_TRUE(OCC_AIS_Plan_Create(plane.ptr()));
    const TOCC_Matrix34Data at50 = Translation(0, 0, 50);
    OCC_PrsMgr_PresentableObject_SetLocation(plane.handle(), &at50);

    Object lower(OCC_AIS_Cut_Shape_Plane(box.handle, plane.handle(), Record));
    ASSERT_NE(lower.handle, 0u);
    EXPECT_TRUE(g_messages.empty());
    // The plane at z = 50 leaves the lower half, 100 × 100 × 50 = 5e5.
    ExpectBox(ShapeOf(lower.handle), {0, 0, 0, 100, 100, 50}, 1e-6);
    EXPECT_NEAR(Volume(ShapeOf(lower.handle)), 5e5, 1e-3);
    EXPECT_TRUE(ObjectOf(lower.handle)->LocalTransformationGeom().IsNull());

    const TOCC_Matrix34Data high = Translation(0, 0, 1000);
    // The box now spans z = 1000 to 1100, wholly on the side that is cut away, so the answer is a
    // quiet 0.
    OCC_PrsMgr_PresentableObject_SetLocation(box.handle, &high);
    EXPECT_EQ(OCC_AIS_Cut_Shape_Plane(box.handle, plane.handle(), Record), 0u);
    EXPECT_TRUE(g_messages.empty());

    // A shape is no plane.
    EXPECT_EQ(OCC_AIS_Cut_Shape_Plane(box.handle, box.handle, Record), 0u);
    // A wrong kind of object is an error and is reported, unlike the empty result before.
    EXPECT_EQ(g_messages.size(), 1u);
}

TEST_F(K40OCCCuts, ListCutTakesEveryToolAtOnceAndAnEmptyListAnswersZero)
{
    Object a1(Box100()), a2(BRepPrimAPI_MakeBox(gp_Pnt(200, 0, 0), 100, 100, 100).Shape());
    Object d1(Drill()), d2(Drill());
    const TOCC_Matrix34Data shift = Translation(200, 0, 0);
    // Both drills have the same geometry; only this placement brings the second one to the second
    // box, which starts at x = 200.
    OCC_PrsMgr_PresentableObject_SetLocation(d2.handle, &shift);
    const TOCC_Handle as[] = {a1.handle, a2.handle};
    const TOCC_Handle bs[] = {d1.handle, d2.handle};

    Object cut(OCC_AIS_Cut_ShapeList_ShapeList(2, as, 2, bs, Record));
    ASSERT_NE(cut.handle, 0u);
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(Count(ShapeOf(cut.handle), TopAbs_SOLID), 2);
    // Each box loses its own hole, which leaves about 874336 twice.
    EXPECT_NEAR(Volume(ShapeOf(cut.handle)), 2 * (1e6 - 40000 * M_PI), 1e-2);

    // With no tools the answer is 0 too, not the uncut boxes, and neither empty list is reported.
    EXPECT_EQ(OCC_AIS_Cut_ShapeList_ShapeList(2, as, 0, bs, Record), 0u);
    EXPECT_EQ(OCC_AIS_Cut_ShapeList_ShapeList(0, as, 2, bs, Record), 0u);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(K40OCCCuts, CloneAndLinkKeepThePlacementAndLeaveTheSourceCount)
{
    Object box(Box100());
    const TOCC_Matrix34Data moved = Translation(10, 20, 30);
    OCC_PrsMgr_PresentableObject_SetLocation(box.handle, &moved);

    Object clone(OCC_AIS_Shape_Clone(box.handle, Record));
    Object link(OCC_AIS_Shape_Link(box.handle, Record));
    ASSERT_NE(clone.handle, 0u);
    ASSERT_NE(link.handle, 0u);
    EXPECT_TRUE(g_messages.empty());
    for (TOCC_Handle h : {clone.handle, link.handle}) {
        EXPECT_EQ(OCC_Standard_Transient_GetRefCount(h), 1);
        const gp_XYZ t = ObjectOf(h)->LocalTransformation().TranslationPart();
        EXPECT_EQ(t.X(), 10);
        EXPECT_EQ(t.Y(), 20);
        EXPECT_EQ(t.Z(), 30);
        // The shape with its placement applied: the box from 0 to 100 moved by 10, 20 and 30.
        ExpectBox(k40occ::PlacedShape(*ObjectOf(h)), {10, 20, 30, 110, 120, 130});
    }
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(box.handle), 1);
    // The clone has geometry of its own, while the link shares the source's underlying shape.
    EXPECT_FALSE(ShapeOf(clone.handle).TShape() == ShapeOf(box.handle).TShape());
    EXPECT_TRUE(ShapeOf(link.handle).TShape() == ShapeOf(box.handle).TShape());

    // An unplaced source gives the identity.
    Object plain(Box100());
    Object plainClone(OCC_AIS_Shape_Clone(plain.handle, Record));
    EXPECT_EQ(ObjectOf(plainClone.handle)->LocalTransformation().TranslationPart().Modulus(), 0);

    EXPECT_EQ(OCC_AIS_Shape_Clone(0, Record), 0u);
    EXPECT_EQ(OCC_AIS_Shape_Link(0, Record), 0u);
    EXPECT_EQ(g_messages.size(), 2u);
}

TEST_F(K40OCCCuts, TextureWithAFileGoesOnAnOwnAspectAndAnEmptyNameChangesNothing)
{
    Object box(Box100()), other(Box100());
    const std::int32_t modeBefore = OCC_AIS_InteractiveObject_GetDisplayMode(box.handle);
    // If the mode were 1 from the start, the later check for 1 would prove nothing.
    ASSERT_NE(modeBefore, 1);
    TOCC_TextureData texture{2, 3, 4, 5, 0.5, 0.25, ""};
    OCC_AIS_Shape_SetTexture(box.handle, &texture, Record);
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetDisplayMode(box.handle), modeBefore);
    EXPECT_FALSE(ObjectOf(box.handle)->Attributes()->HasOwnShadingAspect());

    texture.FileName = "Thread.png";
    OCC_AIS_Shape_SetTexture(box.handle, &texture, Record);
    EXPECT_TRUE(g_messages.empty());
    AIS_Shape* object = ObjectOf(box.handle);
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetDisplayMode(box.handle), 1);
    // ASSERT, since the aspect is read through in the next line.
    ASSERT_TRUE(object->Attributes()->HasOwnShadingAspect());
    EXPECT_TRUE(object->Attributes()->ShadingAspect()->Aspect()->ToMapTexture());
    EXPECT_EQ(object->TextureScaleUV().X(), 2);
    EXPECT_EQ(object->TextureRepeatUV().Y(), 5);
    EXPECT_EQ(object->TextureOriginUV().Y(), 0.25);
    // The texture sits on an aspect belonging to the one box. On a shared default it would show on
    // the other box as well.
    EXPECT_FALSE(ObjectOf(other.handle)->Attributes()->HasOwnShadingAspect());
}

} // namespace

} // namespace k40occcutstest
