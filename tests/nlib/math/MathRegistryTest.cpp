#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "nlib/core/Rtti.h"
#include "nlib/core/TValue.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLPoint3dArray.h"
#include "nlib/math/TNLPosList.h"
#include "nlib/math/TNLRangeList.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

QStringList StoredFieldNames(const TypeInfo& type)
{
    QStringList names;
    for (const FieldInfo* f : type.StoredFields())
        names.append(f->Name());
    return names;
}

TEST(MathRegistry, StoredRecordsNameTheirFieldsInOrder)
{
    const struct { const TypeInfo& type; QString name; QStringList fields; } cases[] = {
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

TEST(MathRegistry, ARangeListTravelsAsADynamicValue)
{
    TNLRangeList list(TNLRange::Create(0.0, 10.0));
    list.SetEpsilon(0.25);
    const TValue value = TValue::From(list);
    const TNLRangeList back = value.AsType<TNLRangeList>();
    EXPECT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetRight(0), 10);
    EXPECT_EQ(back.Epsilon(), 0.25);
}

QString GoldenPath()
{
    QString root = qEnvironmentVariable("KP7_SOURCE_DIR");
#ifdef KP7_SOURCE_DIR
    if (root.isEmpty())
        root = QString::fromUtf8(KP7_SOURCE_DIR);
#endif
    return QDir(root).absoluteFilePath(u"tests/nlib/math/MathRegistry.golden"_s);
}

// Every change of the stored form of the geometry types shows up here in review.
TEST(MathRegistry, RegistryDumpMatchesTheGoldenFile)
{
    const QString dump = TypeRegistry::Dump([](const TypeInfo& t) { return TypeRegistry::ScopeOf(t) == u"nlib_math"; });
    const QString path = GoldenPath();
    if (qEnvironmentVariableIsSet("KP7_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(dump.toUtf8());
        GTEST_SKIP() << "golden file written: " << path.toStdString();
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing " << path.toStdString()
                                              << "; run the test with KP7_UPDATE_GOLDEN=1 to write it";
    const QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
    const QStringList actual = dump.split(u'\n');
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        if (expected.value(i) != actual.value(i)) {
            ADD_FAILURE() << "the stored form changed at line " << i + 1 << "\n  golden: "
                          << expected.value(i).toStdString() << "\n  now:    " << actual.value(i).toStdString()
                          << "\nreview the difference and rerun with KP7_UPDATE_GOLDEN=1";
            break;
        }
    }
}

} // namespace
