// The library frame: handles and counts, the two error frames, placement, the placed-shape step,
// the box, the object properties and the plane.

#include "K40OCCTestSupport.h"

#include <AIS_Plane.hxx>
#include <Geom_Plane.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_Failure.hxx>

#include <string>
#include <vector>

#include "k40occ/K40OCCFrame.h"

using namespace k40occtest;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace k40occframetest {

namespace {

// Exercises the exported functions around handles: reference counts, error reporting, placement,
// bounding box, display properties and the plane object. Errors come in two styles. The callback
// style passes a text to Record, which collects it in g_messages, and the result style writes the
// text into the caller's result data and answers false. Most tests make a BoxObject, change it
// through the exports by its handle, and read it back either through the matching getter or
// directly from the kernel object. The fixture empties g_messages before each test.
std::vector<std::string> g_messages;

// Keeps its own copy of the text, so the checks can read it after the export has returned.
void Record(const char* const* message)
{
    g_messages.emplace_back(*message);
}

// A displayable box of 10 x 20 x 30 at the origin, one reference for the test.
struct BoxObject {
    TOCC_Handle handle;
    BoxObject() : handle(k40occ::NewShapeHandle(BRepPrimAPI_MakeBox(10, 20, 30).Shape())) {}
    // Gives back the reference taken by the constructor, so a test must not drop that one itself.
    ~BoxObject() { OCC_Standard_Transient_DecrementRefCounter(handle); }
};

// All elements start at zero and the diagonal is set to 1. The tests change single elements to get
// a shift, a mirror or a scaling.
TOCC_Matrix34Data Identity()
{
    TOCC_Matrix34Data m{};
    m.a11 = m.a22 = m.a33 = 1;
    return m;
}

class K40OCCFrame : public ::testing::Test {
protected:
    void SetUp() override { g_messages.clear(); }
};

TEST_F(K40OCCFrame, CountsOfAFreshHandleAndOfHandleZero)
{
    Result plane;
    ASSERT_TRUE(OCC_AIS_Plan_Create(plane.ptr()));
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(plane.handle()), 1);
    // -1 cannot be mistaken for a real count, which is at least 1 while somebody holds the object.
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(0), -1);

    OCC_Standard_Transient_IncrementRefCounter(plane.handle());
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(plane.handle()), 2);
    // True means that the object is still alive after the decrement, here with one reference left.
    EXPECT_TRUE(OCC_Standard_Transient_DecrementRefCounter(plane.handle()));
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(plane.handle()), 1);
}

TEST_F(K40OCCFrame, DecrementOnTheLastReferenceDeletesAndAnswersFalse)
{
    TOCC_Handle handle = k40occ::NewShapeHandle(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
    ASSERT_EQ(OCC_Standard_Transient_GetRefCount(handle), 1);
    EXPECT_FALSE(OCC_Standard_Transient_DecrementRefCounter(handle)); // freed: ASan sees a leak otherwise
}

TEST_F(K40OCCFrame, FramelessExportsAnswerNeutrallyForHandleZero)
{
    // This export answers nothing, so the test passes here simply by not crashing. The same goes
    // for the setters below.
    OCC_Standard_Transient_IncrementRefCounter(0);
    // False is also the answer when the last reference goes, so in both cases the caller has no
    // object left to use.
    EXPECT_FALSE(OCC_Standard_Transient_DecrementRefCounter(0));
    const TOCC_Matrix34Data m = Identity();
    OCC_PrsMgr_PresentableObject_SetLocation(0, &m);
    const TOCC_BoundingBoxData box = OCC_SelectMgr_SelectableObject_BoundingBox(0);
    EXPECT_FALSE(box.FValid);
    OCC_AIS_InteractiveObject_SetColor(0, 0xFF0000);
    OCC_AIS_InteractiveObject_SetMaterial(0, 8);
    OCC_AIS_InteractiveObject_SetTransparency(0, 0.5);
    OCC_AIS_InteractiveObject_SetDisplayMode(0, 1);
    // Colours read back as 24-bit values, so -1 cannot be one of them.
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetColor(0), -1);
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetMaterial(0), -1);
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetDisplayMode(0), -1);
    // Transparency has no such mark: 0.0 is also a valid value for a real object.
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetTransparency(0), 0.0);
}

TEST_F(K40OCCFrame, CallbackStyleReportsTheMessageStringOnce)
{
    OCC_Proxy_TestException1(Record);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "OccProxy_TestException1");
}

TEST_F(K40OCCFrame, CallbackStyleWithANullCallbackReportsNothing)
{
    OCC_Proxy_TestException1(nullptr);
    // The lambda names its return type because its body only throws, which would otherwise make it
    // void. The frame must turn the exception into handle 0 even with nobody to report to.
    EXPECT_EQ(k40occ::CallbackFrame(nullptr, []() -> TOCC_Handle { throw 1; }), 0u);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(K40OCCFrame, CallbackStyleCatchAllIsTheSystemError)
{
    // An int is not a failure type of the kernel, so it ends in the catch-all, which knows nothing
    // of the value and reports a fixed text.
    EXPECT_EQ(k40occ::CallbackFrame(Record, []() -> TOCC_Handle { throw 42; }), 0u);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "OCC System Error");
}

TEST_F(K40OCCFrame, CallbackMayUnwindThroughTheExport)
{
    // The program's callback raises an error of its own; it must leave the export cleanly.
    const auto raising = [](const char* const* message) { throw std::string(*message); };
    try {
        OCC_Proxy_TestException1(raising);
        // Reached only if the export returns normally, which would mean that the callback's
        // exception was swallowed on the way.
        ADD_FAILURE() << "the callback's error did not arrive";
    } catch (const std::string& text) {
        EXPECT_EQ(text, "OccProxy_TestException1");
    }
}

TEST_F(K40OCCFrame, ResultStyleWritesThePrintedFormAndLeavesTheHandle)
{
    Result r;
    r.data.Handle = 77;
    EXPECT_FALSE(OCC_Proxy_TestException2(r.ptr()));
    EXPECT_EQ(r.handle(), 0u);
    // The printed form holds the failure's type as well as its text, so both are looked for as
    // parts of the message.
    EXPECT_NE(r.message().find("OccProxy_TestException2"), std::string::npos) << r.message();
    EXPECT_NE(r.message().find("Standard_Failure"), std::string::npos) << r.message();

    Result kept;
    kept.data.Handle = 0;
    std::strcpy(kept.data.Message, "before");
    EXPECT_FALSE(k40occ::ResultFrame(kept.ptr(), []() -> TOCC_Handle {
        throw Standard_Failure("boom");
    }));
    EXPECT_EQ(kept.handle(), 0u);
}

TEST_F(K40OCCFrame, ResultStyleCutsALongFailureTo255Characters)
{
    // 300 characters are more than the 255 that fit before the terminator, even without the type
    // name that the printed form adds.
    const std::string text(300, 'x');
    Result r;
    // Filling the buffer with a visible character shows whether the frame writes the terminator
    // itself; a zeroed buffer would hide a missing one.
    std::memset(r.data.Message, '#', sizeof r.data.Message);
    EXPECT_FALSE(k40occ::ResultFrame(r.ptr(), [&text]() -> TOCC_Handle {
        throw Standard_Failure(text.c_str());
    }));
    EXPECT_EQ(std::strlen(r.data.Message), 255u);
    EXPECT_EQ(r.data.Message[255], '\0');
    // The type name comes first and the x's follow. From position 200 the cut text has 255 - 200 =
    // 55 characters left, all of them x, so the end is cut and not the beginning.
    EXPECT_EQ(std::string(r.data.Message).substr(200), std::string(55, 'x'));
}

TEST_F(K40OCCFrame, ResultStyleCatchAllIsTheSystemError)
{
    Result r;
    std::memset(r.data.Message, '#', sizeof r.data.Message);
    EXPECT_FALSE(k40occ::ResultFrame(r.ptr(), []() -> TOCC_Handle { throw 1; }));
    // The text has 16 characters, and the length shows that the terminator comes directly after it
    // and not somewhere in the filling.
    EXPECT_EQ(std::strlen(r.data.Message), 16u);
    EXPECT_EQ(r.message(), "OCC System Error");
}

TEST_F(K40OCCFrame, SetLocationMovesTheObjectAndThePlacedShape)
{
    BoxObject box;
    TOCC_Matrix34Data m = Identity();
    m.a14 = 10;
    m.a24 = 20;
    m.a34 = 30;
    OCC_PrsMgr_PresentableObject_SetLocation(box.handle, &m);
    const TopoDS_Shape placed = k40occ::PlacedShape(*ObjectOf(box.handle));
    // The box of 10 x 20 x 30 is shifted by the same amounts, so each upper bound is twice the
    // shift: 20, 40 and 60.
    ExpectBox(placed, {10, 20, 30, 20, 40, 60});
    // The object's own shape stays where it was made.
    ExpectBox(ShapeOf(box.handle), {0, 0, 0, 10, 20, 30});
}

TEST_F(K40OCCFrame, PlacedShapeWithoutTransformationIsTheShapeItself)
{
    BoxObject box;
    // No location was ever set here, so the placing step has to cope with an object that has no
    // transformation at all.
    ExpectBox(k40occ::PlacedShape(*ObjectOf(box.handle)), {0, 0, 0, 10, 20, 30});
}

TEST_F(K40OCCFrame, PlacedShapeRefusesMirrorAndScale)
{
    TOCC_Matrix34Data mirror = Identity();
    // A mirror keeps all lengths but has determinant -1. It is refused with the same text as the
    // scaling, although nothing is scaled.
    mirror.a11 = -1;
    TOCC_Matrix34Data scale = Identity();
    scale.a11 = scale.a22 = scale.a33 = 2;
    for (const TOCC_Matrix34Data& m : {mirror, scale}) {
        // Each matrix gets a fresh box, so the second case does not start from the placement of
        // the first.
        BoxObject box;
        OCC_PrsMgr_PresentableObject_SetLocation(box.handle, &m);
        try {
            k40occ::PlacedShape(*ObjectOf(box.handle));
            // Without this line the test would pass silently if the matrix were accepted.
            ADD_FAILURE() << "no failure";
        } catch (const Standard_Failure& failure) {
            EXPECT_STREQ(failure.GetMessageString(),
                         "Location with scaling transformation is forbidden");
        }
    }
}

TEST_F(K40OCCFrame, SetLocationWithASingularMatrixChangesNothing)
{
    BoxObject box;
    // A matrix of zeros has no inverse and cannot place anything. The export reports nothing, so
    // the test looks at the object itself, which must still have no transformation.
    const TOCC_Matrix34Data zero{};
    OCC_PrsMgr_PresentableObject_SetLocation(box.handle, &zero);
    EXPECT_TRUE(ObjectOf(box.handle)->LocalTransformationGeom().IsNull());
}

TEST_F(K40OCCFrame, BoxOfAnObjectNeverDisplayedIsInvalidAndZero)
{
    BoxObject box;
    // The object has not been displayed. Callers have to look at FValid first, because the zeros
    // alone could also be read as a point at the origin.
    const TOCC_BoundingBoxData b = OCC_SelectMgr_SelectableObject_BoundingBox(box.handle);
    EXPECT_FALSE(b.FValid);
    EXPECT_EQ(b.FXmin, 0.0);
    EXPECT_EQ(b.FXmax, 0.0);
    EXPECT_EQ(b.FYmin, 0.0);
    EXPECT_EQ(b.FYmax, 0.0);
    EXPECT_EQ(b.FZmin, 0.0);
    EXPECT_EQ(b.FZmax, 0.0);
}

TEST_F(K40OCCFrame, ColoursGoInAsSrgbAndComeBackLinear)
{
    struct Case {
        std::int32_t set, get;
    };
    // The getter answers in linear light. For 128 the sRGB curve gives ((128 / 255 + 0.055) /
    // 1.055)^2.4, about 0.216, and times 255 that is 55, or 0x37. Only 0 and 255 stay as they are,
    // so a colour read back must not be fed into the setter again.
    const Case cases[] = {
        {0x808080, 0x373737},            // 128 -> 55
        {0xFF8000, 0xFF3700},            // (255, 128, 0) -> (255, 55, 0)
        {0x000000, 0x000000},
        {0xFFFFFF, 0xFFFFFF},
        {0xFF0000, 0xFF0000},
        {static_cast<std::int32_t>(0xAB808080u), 0x373737}, // bits 24-31 have no effect
    };
    for (const Case& c : cases) {
        BoxObject box;
        OCC_AIS_InteractiveObject_SetColor(box.handle, c.set);
        EXPECT_EQ(OCC_AIS_InteractiveObject_GetColor(box.handle), c.get) << std::hex << c.set;
    }
}

TEST_F(K40OCCFrame, MaterialReadsBackAndAColourMakesItUserDefined)
{
    BoxObject plain;
    OCC_AIS_InteractiveObject_SetMaterial(plain.handle, 8);
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetMaterial(plain.handle), 8);

    // The kernel's own behaviour: a colour on the object turns its material into a user one.
    BoxObject coloured;
    OCC_AIS_InteractiveObject_SetMaterial(coloured.handle, 8);
    // The order matters: the colour is set after material 8 and replaces what the getter reports.
    // A caller that needs the material number must remember it before colouring.
    OCC_AIS_InteractiveObject_SetColor(coloured.handle, 0x336699);
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetMaterial(coloured.handle), 25);
}

TEST_F(K40OCCFrame, MaterialOutsideTheTableChangesNothing)
{
    BoxObject box;
    // Starts from a valid material, so a refused number that reset the object would show up as a
    // value other than 8.
    OCC_AIS_InteractiveObject_SetMaterial(box.handle, 8);
    OCC_AIS_InteractiveObject_SetMaterial(box.handle, 26);
    OCC_AIS_InteractiveObject_SetMaterial(box.handle, -1);
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetMaterial(box.handle), 8);
}

TEST_F(K40OCCFrame, TransparencyAndDisplayMode)
{
    BoxObject box;
    OCC_AIS_InteractiveObject_SetTransparency(box.handle, 0.25);
    EXPECT_NEAR(OCC_AIS_InteractiveObject_GetTransparency(box.handle), 0.25, 1e-6);

    // Mode 1 is set first so that the refused mode 7 below can be seen to leave it in place.
    OCC_AIS_InteractiveObject_SetDisplayMode(box.handle, 1);
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetDisplayMode(box.handle), 1);
    OCC_AIS_InteractiveObject_SetDisplayMode(box.handle, 7); // a shape has no mode 7
    EXPECT_EQ(OCC_AIS_InteractiveObject_GetDisplayMode(box.handle), 1);
}

TEST_F(K40OCCFrame, PlaneIsCreatedWithOneReferenceOnZ0)
{
    Result r;
    ASSERT_TRUE(OCC_AIS_Plan_Create(r.ptr()));
    // The handle is the object's address as a number. It is cast to the common base first, and the
    // dynamic cast then proves that the object really is a plane.
    auto* plane = dynamic_cast<AIS_Plane*>(reinterpret_cast<Standard_Transient*>(r.handle()));
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(r.handle()), 1);
    const gp_Pln pln = plane->Component()->Pln();
    EXPECT_NEAR(pln.Location().Distance(gp_Pnt(0, 0, 0)), 0.0, Tol);
    // The plane passes through the origin and its normal points along +Z; a normal along -Z would
    // fail here.
    EXPECT_TRUE(pln.Axis().Direction().IsEqual(gp_Dir(0, 0, 1), Tol));
}

TEST_F(K40OCCFrame, MakeAndMakeSolidAreOneEntry)
{
    EXPECT_TRUE(OCC_Make());
    EXPECT_TRUE(OCC_MakeSolid());
    // Equal addresses show that the two exported names lead to one function, so a change to one is
    // a change to both.
    EXPECT_EQ(reinterpret_cast<void*>(&OCC_Make), reinterpret_cast<void*>(&OCC_MakeSolid));
}

} // namespace

} // namespace k40occframetest
