/*
 * Guards the run-time descriptions through which the geometry types are stored: qualified names,
 * stored fields in their order, and access to a field's memory. Several tests go from TypeOf to a
 * FieldInfo, read or write a live object through it as a stream would, and then look at the object
 * through its normal members. The last two check the registry as a whole, one against a golden
 * dump and one against the registrations in the sources.
 */
#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "RegistryCompleteness.h"

#include <QString>
#include <QStringList>

#include <algorithm>

#include "nlib/core/Rtti.h"
#include "nlib/core/TValue.h"
#include "nlib/math/TNLArc2d.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLPoint3dArray.h"
#include "nlib/math/TNLPolyline2d.h"
#include "nlib/math/TNLPosList.h"
#include "nlib/math/TNLRangeList.h"
#include "nlib/math/TNLRect2d.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Keeps the order in which the type lists its stored fields, so the comparison below fails on a
// reordering as well as on a renamed or added field.
QStringList StoredFieldNames(const TypeInfo& type)
{
    QStringList names;
    for (const FieldInfo* f : type.StoredFields())
        names.append(f->Name());
    return names;
}

TEST(MathRegistry, StoredRecordsNameTheirFieldsInOrder)
{
    // Names and order belong to the stored form, so they are written out here instead of being
    // derived from the code. They need not mirror the C++ members: the arc lists M and R, which
    // belong to its circle.
    const struct { const TypeInfo& type; QString name; QStringList fields; } cases[] = {
        {TypeOf<TNLRad>(), u"NLib5.Geometrie2D.TNLRad"_s, {u"FRad"_s}},
        {TypeOf<TNLDeg>(), u"NLib5.Geometrie2D.TNLDeg"_s, {u"FDeg"_s}},
        {TypeOf<TNLAngle>(), u"NLib5.Geometrie2D.TNLAngle"_s, {u"FRadiant"_s}},
        {TypeOf<TNLVector2d>(), u"NLib5.Geometrie2D.TNLVector2d"_s, {u"X"_s, u"Y"_s}},
        {TypeOf<TNLPoint2d>(), u"NLib5.Geometrie2D.TNLPoint2d"_s, {u"X"_s, u"Y"_s}},
        {TypeOf<TNLLine2d>(), u"NLib5.Geometrie2D.TNLLine2d"_s, {u"A"_s, u"B"_s}},
        {TypeOf<TNLPolyline2d>(), u"NLib5.Geometrie2D.TNLPolyline2d"_s, {u"FList"_s}},
        {TypeOf<TNLCircle2d>(), u"NLib5.Geometrie2D.TNLCircle2d"_s, {u"M"_s, u"R"_s}},
        {TypeOf<TNLArc2d>(), u"NLib5.Geometrie2D.TNLArc2d"_s, {u"PhiFrom"_s, u"PhiTo"_s, u"RotDir"_s, u"M"_s, u"R"_s}},
        {TypeOf<TNLRect2d>(), u"NLib5.Geometrie2D.TNLRect2d"_s, {u"Left"_s, u"Top"_s, u"Right"_s, u"Bottom"_s}},
        {TypeOf<TNLPoint3D>(), u"NLib5.Math.Vector3D.TNLPoint3D"_s, {u"V"_s}},
        {TypeOf<TNLVector3D>(), u"NLib5.Math.Vector3D.TNLVector3D"_s, {u"V"_s}},
        {TypeOf<TNLMatrix3D>(), u"NLib5.Math.Vector3D.TNLMatrix3D"_s, {u"M"_s}},
        {TypeOf<TNLPosList>(), u"NLib5PosList.TNLPosList"_s, {u"FList"_s, u"FEpsilon"_s, u"FUpdateCount"_s}},
        {TypeOf<TNLRange>(), u"NLib5Range.TNLRange"_s, {u"FCenter"_s, u"FWidth"_s}},
        {TypeOf<TNLRangeList>(), u"NLib5Range.TNLRangeList"_s, {u"FArray"_s, u"FEpsilon"_s, u"FUpdateCount"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.type.QualifiedName(), c.name);
        EXPECT_EQ(StoredFieldNames(c.type), c.fields);
    }
}

TEST(MathRegistry, StoredViewsShareTheMemoryOfTheComponents)
{
    TNLMatrix3D m = TNLMatrix3D::CreateTranslation(1, 2, 3);
    const FieldInfo* rows = TypeOf<TNLMatrix3D>().FindField(u"M");
    ASSERT_NE(rows, nullptr);
    // RecordAddress gives an untyped pointer into the object itself, so the cast must name the
    // field's real type. The translation sits in row 3, which makes [3].Y equal 2, and [0].X is
    // the 1 of the unit diagonal.
    const auto* stored = static_cast<const TNLMatrix3DType*>(rows->RecordAddress(&m));
    EXPECT_EQ((*stored)[3].Y, 2);
    EXPECT_EQ((*stored)[0].X, 1);

    TNLPoint3D p(4, 5, 6);
    const FieldInfo* v = TypeOf<TNLPoint3D>().FindField(u"V");
    ASSERT_NE(v, nullptr);
    auto* components = static_cast<TPoint3DArray*>(v->RecordAddress(&p));
    (*components)[2] = 60;
    EXPECT_EQ(p.Z, 60);
    EXPECT_EQ(v->FieldType().QualifiedName(), u"NLib5.Math.Vector3D.TNLPoint3D.TPoint3DArray"_s);
}

// The arc's centre and radius are stored under its own names but live in its circle.
TEST(MathRegistry, TheArcsStoredCentreAndRadiusAreThoseOfItsCircle)
{
    TNLArc2d arc = TNLArc2d::Create(TNLPoint2d(1, 2), 3, 0, 90, TNLRotDir::rdCW);
    const TypeInfo& type = TypeOf<TNLArc2d>();
    const FieldInfo* m = type.FindField(u"M");
    const FieldInfo* r = type.FindField(u"R");
    ASSERT_NE(m, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(m->GetRecordValue(&arc).AsType<TNLPoint2d>(), TNLPoint2d(1, 2));
    EXPECT_EQ(r->GetRecordValue(&arc).AsFloat(), 3);
    // Both writes have to land in arc.C. A wrong offset would leave the circle as it was or hit
    // another member such as RotDir.
    m->SetRecordValue(&arc, TValue::From(TNLPoint2d(-4, 5)));
    r->SetRecordValue(&arc, TValue::From(7.5));
    EXPECT_EQ(arc.C.M.X, -4);
    EXPECT_EQ(arc.C.M.Y, 5);
    EXPECT_EQ(arc.C.R, 7.5);
    EXPECT_EQ(arc.RotDir, TNLRotDir::rdCW) << "the neighbouring field is untouched";
    EXPECT_EQ(type.FindField(u"RotDir")->FieldType().QualifiedName(), u"NLib5.Geometrie2D.TNLRotDir"_s);
    EXPECT_EQ(TypeOf<TNLRotDir>().EnumNames(), (QStringList{u"rdCCW"_s, u"rdCW"_s}));
}

// The streams size the shared point lists and fill them element by element.
TEST(MathRegistry, PointListsAreSizedAndFilledThroughTheRegistry)
{
    TNLPolyline2d line(TNLPoint2dArray{{1, 1}, {2, 2}});
    const FieldInfo* list = TypeOf<TNLPolyline2d>().FindField(u"FList");
    ASSERT_NE(list, nullptr);
    const TypeInfo& arrayType = list->FieldType();
    EXPECT_EQ(arrayType.QualifiedName(), u"NLib5.Geometrie2D.TNLPoint2dArray"_s);
    // The address leads to the list inside the polyline, so the steps below change line itself and
    // nothing has to be written back.
    void* array = list->RecordAddress(&line);
    EXPECT_EQ(arrayType.ArrayLength(array), 2u);
    // Growing keeps the first two points. The address of element 2 is fetched after the resize,
    // because that element does not exist before it.
    arrayType.SetArrayLength(array, 3);
    *static_cast<TNLPoint2d*>(arrayType.ArrayElement(array, 2)) = TNLPoint2d(7, 8);
    ASSERT_EQ(line.Count(), 3);
    EXPECT_EQ(line.GetPoint(1), TNLPoint2d(2, 2));
    EXPECT_EQ(line.GetPoint(2), TNLPoint2d(7, 8));
    arrayType.SetArrayLength(array, 0);
    EXPECT_EQ(line.Count(), 0);

    // Resizing one holder leaves a list it shared its points with as it was.
    TNLPoint3dArray points{{1, 2, 3}};
    const TNLPoint3dArray shared = points;
    // The resize has to give points its own storage before changing it. Afterwards shared still
    // has its one point, and points has that point plus a second one.
    TypeOf<TNLPoint3dArray>().SetArrayLength(&points, 2);
    EXPECT_EQ(shared.Length(), 1);
    ASSERT_EQ(points.Length(), 2);
    EXPECT_EQ(points[0], TNLPoint3D(1, 2, 3));
}

TEST(MathRegistry, ARangeListTravelsAsADynamicValue)
{
    TNLRangeList list(TNLRange::Create(0.0, 10.0));
    // An explicit epsilon shows that the trip through TValue carries the list's settings along
    // with its ranges. 0.25 is exact in binary, so a plain comparison is enough.
    list.SetEpsilon(0.25);
    const TValue value = TValue::From(list);
    const TNLRangeList back = value.AsType<TNLRangeList>();
    EXPECT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetRight(0), 10);
    EXPECT_EQ(back.Epsilon(), 0.25);
}

// Every change of the stored form of the geometry types shows up here in review.
TEST(MathRegistry, RegistryDumpMatchesTheGoldenFile)
{
    // The filter keeps the types whose scope is nlib_math, so types registered under another scope
    // leave the golden file alone.
    const QString dump = TypeRegistry::Dump([](const TypeInfo& t) { return TypeRegistry::ScopeOf(t) == u"nlib_math"; });
    kp7test::ExpectMatchesGoldenFile(dump, u"tests/nlib/math/MathRegistry.golden"_s);
}

// A type whose registration block the type list never reaches fails here, not at the first
// file that holds it.
TEST(MathRegistry, EveryTypeItsSourcesRegisterIsInItsTypeList)
{
    // Two source directories are checked against one scope, the same one the dump above filters
    // by. A further directory with geometry registrations has to be named here to be covered.
    kp7test::ExpectEverySourceRegistrationListed({u"nlib/math"_s, u"nlib/geom2d"_s}, {u"nlib_math"_s});
}

} // namespace
