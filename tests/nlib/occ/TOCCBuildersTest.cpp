// The part builders, the wired and CAD-file parts and a build through the context, on the
// system's kernel and the K40OCC of this build, headless. The binding's call counts show which
// export each part ran; the STL volumes, read back by python3-stl, that the records arrived.

#include "OccTestSupport.h"
#include "TestSupport.h"

#include "nlib/core/Rtti.h"
#include "nlib/core/TValue.h"
#include "nlib/occ/OccCall.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TBendPart.h"
#include "nlib/occ/TBlankFlangePart.h"
#include "nlib/occ/TCProfilePart.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TFlatSteelPart.h"
#include "nlib/occ/TLProfilePart.h"
#include "nlib/occ/TOCC_CADFilePart.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/TOutsideThreadTubePart.h"
#include "nlib/occ/TReducerPart.h"
#include "nlib/occ/TSquareTubePart.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/occ/TUProfilePart.h"
#include "nlib/occ/TWeldingNeckFlangePart.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/ProcessSlot.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace toccbuilderstest {

namespace {

using S = TOCC_UpdateState;
using E = TOccExport;

// ---- numbered parameters, without the kernel ---------------------------------------------

// Each number sets the field at its offset (the shared layout), by the accessor and by the
// registered property of its name; the setter makes the part, not its sibling, again; unknown
// numbers change and invalidate nothing and read 0; the flange hole count answers only to
// its own number.
template<class P>
void CheckParams(const char16_t* qualifiedName, std::vector<const char16_t*> names,
                 std::vector<size_t> offsets, int32_t anzahl = 0, size_t anzahlOffset = 0)
{
    // Every failure inside names the class under test, since the one helper runs for all parts of
    // the list.
    SCOPED_TRACE(QString::fromUtf16(qualifiedName).toStdString());
    const TypeInfo* type = TypeRegistry::Find(QString::fromUtf16(qualifiedName));
    // An ASSERT in a helper leaves only the helper, so a name that is not registered stops this
    // class and the caller goes on with the next one.
    ASSERT_NE(type, nullptr);
    TOCC_Assembly a;
    // The part is made from the registered type and then cast to P, which shows that the name is
    // registered for this class and not for another.
    auto* part = dynamic_cast<P*>(a.AddNewOf(*type, u"p"_s));
    ASSERT_NE(part, nullptr);
    auto* sibling = a.AddNew<TOCC_Node>(u"s"_s);
    const auto bytes = [&] {
        // A fresh copy of the raw record at each call, so a copy kept as `before` stays as it was
        // while the part changes. Taking the address needs Data() to return a reference to the
        // part's own record.
        return QByteArray(reinterpret_cast<const char*>(&part->Data()), sizeof(part->Data()));
    };
    // A new part's record is zero in every byte, padding and pointers included; for the thread
    // that covers the texture pointer too.
    EXPECT_EQ(bytes(), QByteArray(int(sizeof(part->Data())), '\0'));
    // Both nodes go back to Processed before a step, because a setter that worked has left the
    // part at None. Without it a setter that does not invalidate would pass on the state of the
    // step before.
    const auto processed = [&] {
        part->SetUpdateState(S::Processed);
        sibling->SetUpdateState(S::Processed);
    };
    // Reads the double at a byte offset, past the accessors, so that a setter and getter which
    // agree on a wrong field still fail. The temporary copy lives until the end of the memcpy
    // statement.
    const auto at = [&](size_t offset) {
        double v;
        std::memcpy(&v, bytes().constData() + offset, sizeof v);
        return v;
    };
    // The loops run over the offsets and index the names with the same number, so lists of unequal
    // length would read past the shorter one.
    ASSERT_EQ(names.size(), offsets.size());
    for (int32_t n = 1; n <= int32_t(offsets.size()); ++n) {
        SCOPED_TRACE(n);
        processed();
        // The value differs for each number and is exact in binary, so plain equality holds and
        // two swapped fields show up: number 3 stores 13.5, number 4 stores 14.5.
        part->SetParam(n, 10.5 + n);
        EXPECT_EQ(at(offsets[size_t(n - 1)]), 10.5 + n);
        EXPECT_EQ(part->GetParam(n), 10.5 + n);
        EXPECT_EQ(part->GetUpdateState(), S::None);
        EXPECT_EQ(sibling->GetUpdateState(), S::Processed);
        // The lookup minds upper and lower case, so the registered spelling itself is checked.
        const PropertyInfo* property = type->FindProperty(names[size_t(n - 1)], Qt::CaseSensitive);
        ASSERT_NE(property, nullptr);
        // 200 + n differs from the 10.5 + n stored above, so the reads that follow can pass only
        // if the property wrote the same field.
        property->SetValue(part, TValue::From(200.0 + n));
        EXPECT_EQ(part->GetParam(n), 200.0 + n);
        EXPECT_EQ(property->GetValue(part).AsFloat(), 200.0 + n);
    }
    // the value a parameter already holds, by number or by name, invalidates nothing
    for (int32_t n = 1; n <= int32_t(offsets.size()); ++n) {
        SCOPED_TRACE(n);
        // The fields still hold 200 + n from the first loop. Only the state is reset, so any
        // invalidation seen below comes from the two writes of an equal value.
        processed();
        const QByteArray before = bytes();
        part->SetParam(n, part->GetParam(n));
        type->FindProperty(names[size_t(n - 1)], Qt::CaseSensitive)->SetValue(part, TValue::From(part->GetParam(n)));
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(part->GetUpdateState(), S::Processed);
    }
    // The numbers just outside the range on both sides. For the flanges the count plus one is the
    // number of their hole count (13 after twelve lengths, 7 after six), so this also shows that
    // SetParam does not reach that field.
    for (int32_t unknown : {0, -1, int32_t(offsets.size()) + 1}) {
        SCOPED_TRACE(unknown);
        processed();
        const QByteArray before = bytes();
        part->SetParam(unknown, 99);
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(part->GetUpdateState(), S::Processed);
        EXPECT_EQ(part->GetParam(unknown), 0.0);
    }
    // Only the classes with a numbered hole count compile this branch; for the others the requires
    // expression is false and the default arguments anzahl and anzahlOffset go unused.
    if constexpr (requires { part->GetAnzahl(0); }) {
        processed();
        const QByteArray before = bytes();
        // One below is the number of the last length and one above is unknown. Neither may touch
        // the count, even though the lower one is a valid number for SetParam.
        part->SetAnzahl(anzahl - 1, 8);
        part->SetAnzahl(anzahl + 1, 8);
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(part->GetUpdateState(), S::Processed);
        part->SetAnzahl(anzahl, 8);
        // The count is an int32_t behind the doubles, not a double itself, hence its own read:
        // twelve lengths of 8 bytes put it at 96, six put it at 48.
        int32_t stored;
        std::memcpy(&stored, bytes().constData() + anzahlOffset, sizeof stored);
        EXPECT_EQ(stored, 8);
        EXPECT_EQ(part->GetAnzahl(anzahl), 8);
        EXPECT_EQ(part->GetAnzahl(anzahl + 1), 0);
        EXPECT_EQ(part->GetUpdateState(), S::None);
        // 6 instead of the stored 8 proves the write by name. The same 6 is then set once more on
        // a processed part, which must leave it processed.
        type->FindProperty(u"Anzahl")->SetValue(part, TValue::From(int32_t(6)));
        EXPECT_EQ(part->Anzahl(), 6);
        processed();
        part->SetAnzahl(6);
        EXPECT_EQ(part->GetUpdateState(), S::Processed);

    }
}

// The place in each list is the parameter number less one. The offsets are written out as
// literals, so moving or inserting a field in a record fails here, before the kernel would read
// wrong dimensions from it.
TEST(TOCCBuilders, ParametersByNumberNameAndOffset)
{
    CheckParams<TThreadPart>(u"K40.Occ.Part.Thread.TThreadPart", {u"Diameter", u"Length", u"Pitch", u"ConeRatio"},
                             {0, 8, 16, 24});
    CheckParams<TCylinderPart>(u"K40.Occ.Part.Cylinder.TCylinderPart", {u"Diameter", u"Height"}, {0, 8});
    CheckParams<TCProfilePart>(u"K40.Occ.Part.CProfile.TCProfilePart",
                               {u"Length", u"Height", u"Width", u"Slot", u"WallThickness", u"OuterRadius1",
                                u"OuterRadius2"},
                               {0, 8, 16, 24, 32, 40, 48});
    CheckParams<TUProfilePart>(u"K40.Occ.Part.UProfile.TUProfilePart",
                               {u"Length", u"Height", u"Width", u"WallThickness", u"OuterRadius"}, {0, 8, 16, 24, 32});
    CheckParams<TSquareTubePart>(u"K40.Occ.Part.SquareTube.TSquareTubePart",
                                 {u"Length", u"Height", u"Width", u"WallThickness", u"OuterRadius"},
                                 {0, 8, 16, 24, 32});
    CheckParams<TFlatSteelPart>(u"K40.Occ.Part.FlatSteel.TFlatSteelPart", {u"Length", u"Width", u"WallThickness"},
                                {0, 8, 16});
    CheckParams<TTubePart>(u"K40.Occ.Part.Tube.TTubePart", {u"Diameter", u"Length", u"WallThickness"}, {0, 8, 16});
    CheckParams<TOutsideThreadTubePart>(
        u"K40.Occ.Part.OutsideThreadTube.TOutsideThreadTubePart",
        {u"Diameter", u"Length", u"WallThickness", u"ThreadLength", u"ThreadConeRatio"}, {0, 8, 16, 24, 32});
    CheckParams<TBendPart>(u"K40.Occ.Part.Bend.TBendPart", {u"Diameter", u"WallThickness", u"Radius", u"AngleDeg"},
                           {0, 8, 16, 24});
    CheckParams<TReducerPart>(u"K40.Occ.Part.Reducer.TReducerPart",
                              {u"DiameterTop", u"DiameterBottom", u"Length", u"WallThickness"}, {0, 8, 16, 24});
    // The last two arguments are the hole count's number and its byte offset, directly behind the
    // twelfth double (12 * 8 = 96).
    CheckParams<TWeldingNeckFlangePart>(
        u"K40.Occ.Part.WeldingNeckFlange.TWeldingNeckFlangePart",
        {u"D", u"K", u"d1", u"N1", u"A", u"H2", u"f1", u"c2", u"H3", u"S", u"R1", u"L"},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88}, 13, 96);
    // Number 3 is f, the fourth double of the record, and 4 is d1, the third.
    CheckParams<TBlankFlangePart>(u"K40.Occ.Part.BlankFlange.TBlankFlangePart",
                                  {u"D", u"C", u"f", u"d1", u"K", u"L"}, {0, 8, 24, 16, 32, 40}, 7, 48);
}

// The flag only chooses between two exports, so it must invalidate the part like a dimension does;
// otherwise the shape of the other kind would stay in the scene. The write goes through the
// registered property.
TEST(TOCCBuilders, ReducerIsEccentricUntilCoaxialIsSet)
{
    TOCC_Assembly a;
    auto* r = a.AddNew<TReducerPart>(u"R"_s);
    EXPECT_FALSE(r->Coaxial());
    r->SetUpdateState(S::Processed);
    TypeOf<TReducerPart>().FindProperty(u"Coaxial")->SetValue(r, TValue::From(true));
    EXPECT_TRUE(r->Coaxial());
    EXPECT_EQ(r->GetUpdateState(), S::None);
}

// The rows build on one another: all points go to the one part, and `count` is the total after the
// row. A row whose count equals that of the row before it is a skipped point.
TEST(TOCC_WiredPart, AnEqualLastPointIsSkippedAndOnlyAddingInvalidates)
{
    struct Case {
        double x, y, r;
        int count;
    };
    // Row 3 is off by 1e-12 against an allowance of 10 * 1e-12 = 1e-11 and is skipped. In row 5
    // the radius is off by 1e-10 against 5e-12, so the point is added. Near zero the relative
    // allowance would vanish, so 1e-13 against 0 is measured by the fixed 1e-12.
    const Case cases[] = {
        {10, 0, 0, 1},
        {10, 0, 0, 1},
        {10 * (1 + 1e-13), 0, 0, 1}, // within 1e-12 of the smaller magnitude
        {10, 0, 5, 2},
        {10, 0, 5 + 1e-10, 3},
        {0, 0, 0, 4},
        {1e-13, 0, 0, 4}, // at least 1e-12
        {10, 0, 0, 5},    // equal to an earlier point, not to the last
    };
    TOCC_Assembly a;
    auto* p = a.AddNew<TOCC_PrismPart>(u"p"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The expected state follows from the count: a row that adds a point must leave None, a
        // skipped one must leave Processed.
        const int before = p->PointCount();
        p->SetUpdateState(S::Processed);
        p->AddWirePoint(c.x, c.y, c.r);
        EXPECT_EQ(p->PointCount(), c.count);
        EXPECT_EQ(p->GetUpdateState(), before == c.count ? S::Processed : S::None);
    }
    EXPECT_EQ(p->GetWirePoint(1).R, 5.0);
    // The point skipped after this one had X = 1e-13. A plain 0 shows that a skipped point does
    // not overwrite the stored one either.
    EXPECT_EQ(p->GetWirePoint(3).X, 0.0);
    p->SetUpdateState(S::Processed);
    // Clearing by itself leaves the state alone; it is the next added point or hole that asks for
    // a new shape.
    p->ClearWire();
    EXPECT_EQ(p->PointCount(), 0);
    EXPECT_EQ(p->GetUpdateState(), S::Processed);
    p->AddHole(1, 2, 3);
    p->AddHole(1, 2, 3); // holes are not compared
    EXPECT_EQ(p->HoleCount(), 2);
    EXPECT_EQ(p->GetHole(1).Diameter, 3.0);
    EXPECT_EQ(p->GetUpdateState(), S::None);
    // The holes above left None, so the state is reset to show that the length invalidates by
    // itself.
    p->SetUpdateState(S::Processed);
    p->SetPrismLength(20);
    EXPECT_EQ(p->GetUpdateState(), S::None);
}

// Only the last dot of the file name counts: y.part.stp keeps y.part, and the dot in the folder
// /a.b/ is not taken for the start of an extension. None of these files is created here, so the
// name has to come from the path text alone.
TEST(TOCC_CADFilePart, NamedAfterTheFileWithoutFolderAndLastExtension)
{
    for (auto [file, name] : {std::pair{u"y.part.stp", u"y.part"}, {u"/media/BREP/4711.brep", u"4711"},
                              {u"/a.b/ohne", u"ohne"}}) {
        TOCC_CADFilePart part(nullptr, QString::fromUtf16(file));
        EXPECT_EQ(part.GetName(), QString::fromUtf16(name));
        EXPECT_EQ(part.FileName(), QString::fromUtf16(file));
    }
    // The full registered names are a contract of their own: the general parts are found under
    // NLib5, the profile under K40.
    EXPECT_NE(TypeRegistry::Find(u"NLib5.Occ.Part.CADFile.TOCC_CADFilePart"), nullptr);
    EXPECT_NE(TypeRegistry::Find(u"NLib5.Occ.Part.Wired.TOCC_RevolPart"), nullptr);
    EXPECT_NE(TypeRegistry::Find(u"K40.Occ.Part.LProfile.TLProfilePart"), nullptr);
}

// ---- on the kernel -----------------------------------------------------------------------

class TOCCBuild : public OccBindingTest {
protected:
    // Binds the kernel anew for each test and asserts it before a document exists. The TOCC object
    // is local, yet the tests call exports long after it is gone, so the binding must not depend
    // on its lifetime.
    void SetUp() override
    {
        OccBindingTest::SetUp();
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s);
        ASSERT_TRUE(OccAvailable());
        m_doc = std::make_unique<TOCC_Document>();
    }
    // The document goes first: its parts give their kernel references back through the binding, so
    // nothing of the scene may be left when the base class tears down.
    void TearDown() override
    {
        m_doc.reset();
        OccBindingTest::TearDown();
    }
    TOCC_RootAssembly& Root() { return *m_doc->Root(); }
    // Copies the root's error lines in their order, so that a test can compare the whole list at
    // once or print it joined.
    QStringList Errors() const
    {
        QStringList list;
        for (int i = 0; i < m_doc->Root()->ErrorList().Count(); ++i)
            list << m_doc->Root()->ErrorList().Strings(i);
        return list;
    }
    static int Calls(E id) { return OccExportCalls(id); }

    std::unique_ptr<TOCC_Document> m_doc;
};

// The bridge exports that build a part's shape.
constexpr E kBuilderExports[] = {E::OCC_MakeThread, E::OCC_MakeCylinder, E::OCC_MakeCProfile,
                                 E::OCC_MakeUProfile, E::OCC_MakeSquareTube, E::OCC_MakeFlatSteel,
                                 E::OCC_MakeTube, E::OCC_MakeOutsideThreadTube, E::OCC_MakeBend,
                                 E::OCC_MakeReducerCoaxial, E::OCC_MakeReducerEccentric,
                                 E::OCC_MakeWeldingNeckFlange, E::OCC_MakeBlankFlange, E::OCC_MakePrism,
                                 E::OCC_MakeRevol};

// Counts in the order of kBuilderExports. Comparing whole snapshots shows not only that the
// expected export ran but also that no other builder did.
std::vector<int> BuilderCalls()
{
    std::vector<int> calls;
    for (E id : kBuilderExports)
        calls.push_back(OccExportCalls(id));
    return calls;
}

// A new part of class P with parameters 1, 2, ... and a flange's hole count set, or with its
// zero record.
using TPartMaker = std::function<TOCC_Part*(TOCC_Assembly&, bool)>;
template<class P>
TPartMaker NewPart(std::vector<double> params, int32_t holes = 0)
{
    // The numbers are captured by value, because the returned function runs long after the
    // argument list is gone.
    return [params, holes](TOCC_Assembly& to, bool set) -> TOCC_Part* {
        auto* part = to.AddNew<P>(u"p"_s);
        if (!set)
            return part;
        // Index 0 is parameter 1. The values are therefore in the order of the parameter numbers,
        // which for the blank flange is not the order of its record.
        for (size_t i = 0; i < params.size(); ++i)
            part->SetParam(int32_t(i + 1), params[i]);
        // Only the flanges have this setter; for the other classes the line is dropped at compile
        // time and `holes` is ignored.
        if constexpr (requires { part->SetAnzahl(holes); })
            part->SetAnzahl(holes);
        return part;
    };
}

// The export called on a record written by hand.
#define OCC_DIRECT(exportName, Record, ...)                                                        \
    [](TOCC_ResultData& result) {                                                                  \
        const Record data{__VA_ARGS__};                                                            \
        return NLIB_OCC(exportName)(&data, &result);                                               \
    }

// The shape written as BREP.
QByteArray BrepOf(TOCC_Handle handle)
{
    // The folder and the file in it are deleted on return, so the bytes are read completely before
    // that.
    QTemporaryDir dir;
    // `text` points into this array, which must therefore live until the export has returned.
    const QByteArray name = dir.filePath(u"s.brep"_s).toUtf8();
    const char* text = name.constData();
    CallOccReporting(NLIB_OCC(OCC_IO_BREP_Save), &text, int32_t(1), &handle);
    QFile file(QString::fromUtf8(name));
    // The check does not stop the function: an unopened file yields an empty array, which the
    // caller tests for.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The shape of `make`, placed at the origin, written as BREP.
QByteArray BrepOf(const std::function<bool(TOCC_ResultData&)>& make)
{
    TOCC_ResultData result;
    // The result is cleared first, so that the handle and message read afterwards come from this
    // call and not from uninitialised memory.
    Clear(result);
    EXPECT_TRUE(make(result)) << ResultMessage(result).toStdString();
    // Placed at the origin, as the scene's arrange places a part of the root.
    TOCC_Matrix34Data origin;
    Init(origin);
    // The location can be part of what is written, so without this step equal solids might give
    // different texts.
    NLIB_OCC(OCC_PrsMgr_PresentableObject_SetLocation)(result.Handle, &origin);
    const QByteArray brep = BrepOf(result.Handle);
    // The export hands its result over with one reference, which belongs to the caller. It is
    // dropped only after the shape has been written.
    NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(result.Handle);
    return brep;
}

// For each builder the test makes a zero record, then two equal parts at different depths, then
// compares the BREP text, and at last changes one value. `expected` is carried along as a running
// total. The cylinder is not in the table, since with zero dimensions it calls no export; it has a
// test of its own.
TEST_F(TOCCBuild, EachBuilderCallsItsOwnExportOnceAlsoWithZeroDimensions)
{
    struct Case {
        const char* name;
        TPartMaker make;
        E exportId;
        const char16_t* first; // the name of parameter 1
        std::function<bool(TOCC_ResultData&)> direct; // the export on a record written by hand
    };
    // Each row gives the dimensions twice, by parameter number and in record order. They differ
    // for the blank flange, where numbers 3 and 4 are 2 and 102 but the record holds 102 before 2.
    // The thread's texture path is read when the lambda runs, not when the table is built.
    const Case cases[] = {
        {"thread", NewPart<TThreadPart>({20, 30, 2.5, 0.0625}), E::OCC_MakeThread, u"Diameter",
         OCC_DIRECT(OCC_MakeThread, TThreadData, 20, 30, 2.5, 0.0625, ThreadTexturePath())},
        {"c profile", NewPart<TCProfilePart>({1000, 40, 60, 20, 2, 4, 4}), E::OCC_MakeCProfile, u"Length",
         OCC_DIRECT(OCC_MakeCProfile, TCProfileData, 1000, 40, 60, 20, 2, 4, 4)},
        {"u profile", NewPart<TUProfilePart>({500, 50, 100, 3, 5}), E::OCC_MakeUProfile, u"Length",
         OCC_DIRECT(OCC_MakeUProfile, TUProfileData, 500, 50, 100, 3, 5)},
        {"square tube", NewPart<TSquareTubePart>({2000, 80, 80, 3, 6}), E::OCC_MakeSquareTube, u"Length",
         OCC_DIRECT(OCC_MakeSquareTube, TSquareTubeData, 2000, 80, 80, 3, 6)},
        {"flat steel", NewPart<TFlatSteelPart>({300, 50, 5}), E::OCC_MakeFlatSteel, u"Length",
         OCC_DIRECT(OCC_MakeFlatSteel, TFlatSteelData, 300, 50, 5)},
        {"tube", NewPart<TTubePart>({60.3, 300, 2.9}), E::OCC_MakeTube, u"Diameter",
         OCC_DIRECT(OCC_MakeTube, TTubeData, 60.3, 300, 2.9)},
        {"outside thread tube", NewPart<TOutsideThreadTubePart>({20, 100, 2, 30, 0.0625}),
         E::OCC_MakeOutsideThreadTube, u"Diameter",
         OCC_DIRECT(OCC_MakeOutsideThreadTube, TOutsideThreadTubeData, 20, 100, 2, 30, 0.0625)},
        {"bend", NewPart<TBendPart>({20, 2, 50, 90}), E::OCC_MakeBend, u"Diameter",
         OCC_DIRECT(OCC_MakeBend, TBendData, 20, 2, 50, 90)},
        {"reducer", NewPart<TReducerPart>({20, 40, 50, 2}), E::OCC_MakeReducerEccentric, u"DiameterTop",
         OCC_DIRECT(OCC_MakeReducerEccentric, TReducerData, 20, 40, 50, 2)},
        {"welding-neck flange",
         NewPart<TWeldingNeckFlangePart>({165, 125, 102, 75, 60.3, 62, 2, 20, 30, 2.9, 6, 18}, 4),
         E::OCC_MakeWeldingNeckFlange, u"D",
         OCC_DIRECT(OCC_MakeWeldingNeckFlange, TWeldingNeckFlangeData, 165, 125, 102, 75, 60.3, 62, 2, 20, 30, 2.9, 6, 18, 4)},
        {"blank flange", NewPart<TBlankFlangePart>({165, 18, 2, 102, 125, 18}, 4), E::OCC_MakeBlankFlange, u"D",
         OCC_DIRECT(OCC_MakeBlankFlange, TBlankFlangeData, 165, 18, 102, 2, 125, 18, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc->Clear();
        // Finds the row's own place in the counts. The loop has no end check, so every exportId of
        // the table must also stand in kBuilderExports.
        size_t own = 0;
        while (kBuilderExports[own] != c.exportId)
            ++own;
        // The zero record goes to the bridge as it is; what the kernel makes of it is its
        // business (a failure becomes an error line).
        std::vector<int> expected = BuilderCalls();
        // With false no parameter is set, so the export must be called once on all zeros; no guard
        // in the part may hold it back.
        c.make(Root(), false);
        m_doc->Display();
        ++expected[own];
        EXPECT_EQ(BuilderCalls(), expected);
        // Removes the zero part, and with it an error line it may have caused: further down the
        // error list has to be empty.
        m_doc->Clear();

        // One part sits in a subassembly and an equal one on the root. Two calls are expected,
        // because equal records do not share a shape.
        TOCC_Part* part = c.make(*Root().AddNew<TOCC_Assembly>(u"h"_s), true);
        TOCC_Node* sibling = c.make(Root(), true);
        m_doc->Display();
        expected[own] += 2;
        EXPECT_EQ(BuilderCalls(), expected);
        EXPECT_NE(part->AIS_ShapeInst(), 0u);
        // The single reference is the one the part has to give back; a second one would keep the
        // kernel object alive after the part is gone.
        EXPECT_EQ(part->RefCount(), 1);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'|').toStdString();
        // The part handed its record over unchanged: its shape, written as BREP, is the one the
        // export builds from the record written by hand.
        const QByteArray brep = BrepOf(part->AIS_ShapeInst());
        EXPECT_FALSE(brep.isEmpty());
        EXPECT_EQ(brep, BrepOf(c.direct));
        // The comparison ran the export itself through the counted binding, so that call has to be
        // added before the next snapshot.
        ++expected[own];
        // A second run makes nothing, nor does a parameter set to the value it has; a new
        // value makes only that part again.
        m_doc->Display();
        EXPECT_EQ(BuilderCalls(), expected);
        const PropertyInfo* first = part->ClassType().FindProperty(c.first, Qt::CaseSensitive);
        ASSERT_NE(first, nullptr);
        // Writes back the value just read, by the same property that invalidates the part two
        // lines further on.
        first->SetValue(part, first->GetValue(part));
        EXPECT_EQ(part->GetUpdateState(), S::Processed);
        // A step of one, such as a thread diameter of 20 to 21, is a real change and must reset
        // the state.
        first->SetValue(part, TValue::From(first->GetValue(part).AsFloat() + 1));
        EXPECT_EQ(part->GetUpdateState(), S::None);

        EXPECT_EQ(sibling->GetUpdateState(), S::Processed);
        m_doc->Display();
        // One call and not two: the sibling has the same class and the old dimensions, but it
        // keeps its shape.
        ++expected[own];
        EXPECT_EQ(BuilderCalls(), expected);
    }
}

// A cylinder this small counts as made: no call, handle 0, no error line, and the state Processed
// so that it is not tried again at each display.
TEST_F(TOCCBuild, CylinderOfAtMostAThousandthSucceedsWithoutShapeOrCall)
{
    struct Case {
        double diameter, height;
        int calls;
    };
    // Both dimensions must be greater than 0.001. The pairs 0.001 and 0.0011 test the limit on
    // each side, once for the diameter and once for the height; zero and negative values fall
    // under the same rule.
    const Case cases[] = {{0.001, 100, 0}, {0.0011, 100, 1}, {20, 0.001, 0}, {20, 0.0011, 1}, {0, 0, 0}, {-5, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        SCOPED_TRACE(c.height);
        m_doc->Clear();
        auto* cyl = Root().AddNew<TCylinderPart>(u"Z"_s);
        cyl->SetDiameter(c.diameter);
        cyl->SetHeight(c.height);
        // The counts run on over the rows, so each row measures its own difference from here.
        const int calls = Calls(E::OCC_MakeCylinder);
        m_doc->Display();
        EXPECT_EQ(Calls(E::OCC_MakeCylinder) - calls, c.calls);
        EXPECT_EQ(cyl->AIS_ShapeInst() != 0, c.calls == 1);
        EXPECT_EQ(cyl->GetUpdateState(), S::Processed);
        EXPECT_TRUE(Errors().isEmpty());
    }
}

// The same part is built twice. After the flag is set only the coaxial count may rise, and the
// eccentric one must stay at the one call from the first display.
TEST_F(TOCCBuild, NewReducerIsEccentricAndCoaxialTheOther)
{
    auto* r = NewPart<TReducerPart>({20, 40, 50, 2})(Root(), true);
    const int eccentric = Calls(E::OCC_MakeReducerEccentric), coaxial = Calls(E::OCC_MakeReducerCoaxial);
    m_doc->Display();
    EXPECT_EQ(Calls(E::OCC_MakeReducerEccentric) - eccentric, 1);
    EXPECT_EQ(Calls(E::OCC_MakeReducerCoaxial), coaxial);
    dynamic_cast<TReducerPart*>(r)->SetCoaxial(true);
    m_doc->Display();
    EXPECT_EQ(Calls(E::OCC_MakeReducerEccentric) - eccentric, 1);
    EXPECT_EQ(Calls(E::OCC_MakeReducerCoaxial) - coaxial, 1);
    EXPECT_NE(r->AIS_ShapeInst(), 0u);
}

// The thread texture is built at the first thread shape made after the binding, so a part
// created before it still gets the media folder of the binding; all thread parts share the
// one text, and a new binding builds it anew.
TEST_F(OccBindingTest, ThreadTextureIsOneTextBuiltAtTheFirstThreadShape)
{
    // Made while nothing is bound, so whatever it took as its texture now would be wrong later.
    auto early = std::make_unique<TThreadPart>(nullptr, u"früh"_s);
    early->SetDiameter(20);
    early->SetLength(30);
    early->SetPitch(2.5);
    EXPECT_STREQ(ThreadTexturePath(), "");
    for (const char* media : {"/opt/korplan/Medien/", "/srv/m/"}) {
        SCOPED_TRACE(media);
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), QString::fromUtf8(media));
        ASSERT_TRUE(OccAvailable());
        {
            // The inner block ends the document, and with it the thread shapes, before ShutdownOcc
            // drops the binding.
            TOCC_Document doc;
            // release() passes the ownership to the root. The early part becomes node 0 and the
            // late one follows it, which the lookup by index relies on.
            doc.Root()->Add(early.release());
            auto* late = dynamic_cast<TThreadPart*>(NewPart<TThreadPart>({16, 20, 1.5, 0})(*doc.Root(), true));
            auto* first = dynamic_cast<TThreadPart*>(doc.Root()->GetNode(0));
            const char* text = ThreadTexturePath();
            EXPECT_TRUE(OccupiedProcessSlots().contains(u"thread texture"_s));
            doc.Display();
            // Two in both rounds, not four in the second: a new binding starts its counts afresh.
            EXPECT_EQ(OccExportCalls(E::OCC_MakeThread), 2);
            // The folder and the fixed rest are simply joined, so the folder must end in a slash:
            // /srv/m/ gives /srv/m/Textures/Thread.png.
            EXPECT_EQ(std::string(first->Data().Texture), std::string(media) + "Textures/Thread.png");
            // These two checks compare pointers, not characters. All records must point at the one
            // shared text; a copy with the same content would fail.
            EXPECT_EQ(first->Data().Texture, late->Data().Texture);
            EXPECT_EQ(first->Data().Texture, text);
            EXPECT_NE(first->AIS_ShapeInst(), 0u);
            EXPECT_TRUE(doc.Root()->ErrorList().Count() == 0);
            // Again a part created before the next binding.
            early = std::make_unique<TThreadPart>(nullptr, u"früh"_s);
            // The pitch is left at zero this time, and the next round still expects a shape from
            // this part.
            early->SetDiameter(20);
            early->SetLength(30);
        }
        // After the shutdown the text is gone and its slot is free. A part that had kept the old
        // pointer would now hold freed memory, which is why the next round begins with a part from
        // before the binding.
        ShutdownOcc();
        EXPECT_STREQ(ThreadTexturePath(), "");
        EXPECT_FALSE(OccupiedProcessSlots().contains(u"thread texture"_s));
    }
}

// The corners are not set by the caller but drawn by the part when it is made, from height, width
// and wall thickness. The second run checks that a remake replaces them and leaves the added hole
// alone.
TEST_F(TOCCBuild, LProfileDrawsItsSevenCornersAtEveryMake)
{
    auto* l = Root().AddNew<TLProfilePart>(u"L"_s);
    l->SetHeight(50);
    l->SetWidth(40);
    l->SetWallThickness(5);
    l->SetPrismLength(100);
    l->AddHole(20, 2.5, 2); // holes added to the part stay
    const int prisms = Calls(E::OCC_MakePrism);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        m_doc->Display();
        EXPECT_EQ(Calls(E::OCC_MakePrism) - prisms, run + 1);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'|').toStdString();
        EXPECT_NE(l->AIS_ShapeInst(), 0u);
        // The contour goes round from the origin and ends there again, so seven points describe
        // six corners. The height of 50 runs along Y, the width of 40 along X, both legs 5 thick.
        const double expected[7][2] = {{0, 0}, {40, 0}, {40, 5}, {5, 5}, {5, 50}, {0, 50}, {0, 0}};
        ASSERT_EQ(l->PointCount(), 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(l->GetWirePoint(i).X, expected[i][0]) << i;
            EXPECT_EQ(l->GetWirePoint(i).Y, expected[i][1]) << i;
            EXPECT_EQ(l->GetWirePoint(i).R, 0.0) << i;
        }
        EXPECT_EQ(l->HoleCount(), 1);
        l->SetWallThickness(5); // the value it has: nothing to make
        EXPECT_EQ(l->GetUpdateState(), S::Processed);
        l->Update(S::Made); // made again, drawn afresh: not fourteen points
    }
    QTemporaryDir dir;
    m_doc->Save(dir.filePath(u"l.stl"_s));
    // The foot of 40 * 5 and the rest of the upright, 45 * 5, give 425; times the length of 100
    // that is 42500. The hole of diameter 2 runs through the whole length and takes about 314
    // away.
    const double volume = (40 * 5 + 45 * 5) * 100 - M_PI * 1 * 100;
    EXPECT_NEAR(StlVolume(dir.filePath(u"l.stl"_s)), volume, 1e-3 * volume);
}

TEST_F(TOCCBuild, ZeroLengthAndEmptyWiresFailWithoutCallingTheBridge)
{
    // A closed square that lacks only its length. It must fail before the bridge is reached, and
    // its error line has nothing after the heading.
    auto* flat = Root().AddNew<TOCC_PrismPart>(u"flach"_s);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 0.0}})
        flat->AddWirePoint(x, y, 0);
    auto* empty = Root().AddNew<TOCC_PrismPart>(u"leer"_s);
    empty->SetPrismLength(10);
    Root().AddNew<TOCC_RevolPart>(u"ohne"_s);
    // A rectangle from radius 10 to 20 and 50 high. It is the only valid part at the first display
    // and must be built although the three before it failed.
    auto* ring = Root().AddNew<TOCC_RevolPart>(u"Ring"_s);
    for (auto [x, y] : {std::pair{10.0, 0.0}, {20.0, 0.0}, {20.0, 50.0}, {10.0, 50.0}, {10.0, 0.0}})
        ring->AddWirePoint(x, y, 0);
    const int prisms = Calls(E::OCC_MakePrism), revols = Calls(E::OCC_MakeRevol);
    m_doc->Display();
    EXPECT_EQ(Calls(E::OCC_MakePrism), prisms);
    EXPECT_EQ(Calls(E::OCC_MakeRevol) - revols, 1);
    EXPECT_EQ(Errors(), (QStringList{u"Make\r\nTOCC_PrismPart.flach:\r\n"_s,
                                     u"Make\r\nTOCC_PrismPart.leer:\r\nDie Kontur hat keine Punkte"_s,
                                     u"Make\r\nTOCC_RevolPart.ohne:\r\nDie Kontur hat keine Punkte"_s}));
    EXPECT_NE(ring->AIS_ShapeInst(), 0u);
    // With a length the square is built.
    flat->SetPrismLength(3);
    m_doc->Display();
    EXPECT_EQ(Calls(E::OCC_MakePrism) - prisms, 1);
    EXPECT_NE(flat->AIS_ShapeInst(), 0u);
    QTemporaryDir dir;
    empty->SetVisible(false);
    m_doc->Save(dir.filePath(u"w.stl"_s));
    // The writer meshes curved faces in steps of at most 20 degrees: about 1 % less.
    const double volume = 300 + M_PI * (400 - 100) * 50;
    EXPECT_NEAR(StlVolume(dir.filePath(u"w.stl"_s)), volume, 0.02 * volume);
}

// The loaders of the CAD files.
constexpr E kLoaders[] = {E::OCC_IO_BREP_Load, E::OCC_IO_STEP_Load, E::OCC_IO_IGES_Load,
                          E::OCC_IO_STL_Load, E::OCC_IO_VRML_Load, E::OCC_IO_OBJ_Load};

// Counts in the order of kLoaders: 0 BREP, 1 STEP, 2 IGES, 3 STL, 4 VRML, 5 OBJ. The tests below
// use these positions as plain numbers.
std::vector<int> LoaderCalls()
{
    std::vector<int> calls;
    for (E id : kLoaders)
        calls.push_back(OccExportCalls(id));
    return calls;
}

// The file is closed when the function returns, so its content is complete before a loader opens
// it. The ASSERT inside needs the return type void.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(TOCCBuild, CADFilePartsReadTheirFileThroughTheLoaderOfItsExtension)
{
    QTemporaryDir dir;
    NewPart<TTubePart>({60.3, 300, 2.9})(Root(), true);
    // Five of the inputs come from the document's own writers, so the test also needs those to
    // work. The capital letters of Model.STEP show that the case of an extension does not matter.
    for (const char16_t* name : {u"Model.STEP", u"m.brep", u"m.stl", u"m.iges", u"m.vrml"})
        m_doc->Save(dir.filePath(QString::fromUtf16(name)));
    WriteFile(dir.filePath(u"t.obj"_s), "v 0 0 0\nv 10 0 0\nv 0 10 0\nf 1 2 3\n");
    struct Case {
        const char16_t* file;
        int loader; // index into kLoaders
        const char16_t* name;
    };
    const Case cases[] = {{u"Model.STEP", 1, u"Model"}, {u"m.brep", 0, u"m"}, {u"m.stl", 3, u"m"},
                          {u"m.iges", 2, u"m"},       {u"m.vrml", 4, u"m"}, {u"t.obj", 5, u"t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.file).toStdString());
        // A new document for each file, so that the counts and the error list show this one part
        // only.
        TOCC_Document doc;
        auto* part = new TOCC_CADFilePart(nullptr, dir.filePath(QString::fromUtf16(c.file)));
        doc.Root()->Add(part);
        std::vector<int> expected = LoaderCalls();
        doc.Display();
        ++expected[size_t(c.loader)];
        EXPECT_EQ(LoaderCalls(), expected);
        EXPECT_EQ(part->GetName(), QString::fromUtf16(c.name));
        EXPECT_NE(part->AIS_ShapeInst(), 0u);
        EXPECT_EQ(part->RefCount(), 1);
        EXPECT_EQ(doc.Root()->ErrorList().Count(), 0) << doc.Root()->ErrorList().Strings(0).toStdString();
    }
}

// Two ways to fail: an extension without a loader is refused by the part itself, while a broken or
// missing file is found out by its loader. None of the four may stop the others or leave a shape.
TEST_F(TOCCBuild, UnknownTypesAndUnreadableFilesAreErrorLinesWithoutShape)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(u"kaputt.vrml"_s), "kein VRML {{{");
    // Of these only kaputt.vrml exists. Model.dwg and ohne still report their type and not a
    // missing file, so the extension is judged first.
    const QStringList files{dir.filePath(u"Model.dwg"_s), dir.filePath(u"ohne"_s), dir.filePath(u"kaputt.vrml"_s),
                            dir.filePath(u"fehlt.step"_s)};
    for (const QString& file : files)
        Root().Add(new TOCC_CADFilePart(nullptr, file));
    std::vector<int> expected = LoaderCalls();
    m_doc->Display();
    // The broken VRML file and the missing STEP file each reach their loader once; the two unknown
    // types reach none.
    ++expected[4];
    ++expected[1];
    EXPECT_EQ(LoaderCalls(), expected);
    // The loaders' failures carry the kernel's printed failure, ending in its text.
    const QStringList errors = Errors();
    const char16_t* heads[][2] = {{u"Model", u"invalid Filetype \".dwg\""}, {u"ohne", u"invalid Filetype \"\""},
                                  {u"kaputt", u"VRML Read Error"}, {u"fehlt", u"STEP Read Error"}};
    // The loop below indexes four lines, so a different number has to stop the test here.
    ASSERT_EQ(errors.size(), 4) << errors.join(u'|').toStdString();
    for (int i = 0; i < 4; ++i) {
        const QString head = u"Make\r\nTOCC_CADFilePart."_s + QString::fromUtf16(heads[i][0]) + u":\r\n"_s;
        EXPECT_TRUE(errors[i].startsWith(head)) << errors[i].toStdString();
        EXPECT_TRUE(errors[i].endsWith(QString::fromUtf16(heads[i][1]))) << errors[i].toStdString();
        // For the unknown types the text is the part's own and must match completely. For the
        // loaders, other text may stand between the heading and the ending.
        if (i < 2)
            EXPECT_EQ(errors[i], head + QString::fromUtf16(heads[i][1]));
    }
    for (int i = 0; i < Root().GetCount(); ++i)
        EXPECT_EQ(dynamic_cast<TOCC_Part*>(Root().GetNode(i))->AIS_ShapeInst(), 0u) << i;
}

// The part gives its shape back like every part: a remake and the removal leave the kernel
// object with no reference of the part's.
TEST_F(TOCCBuild, RemadeOrRemovedCADPartLeavesNoReferenceBehind)
{
    QTemporaryDir dir;
    auto* tube = NewPart<TTubePart>({60.3, 300, 2.9})(Root(), true);
    m_doc->Save(dir.filePath(u"rohr.brep"_s));
    // The tube served only to write the file; without it the CAD part is the one node in the
    // scene.
    Root().Delete(tube);
    auto* part = new TOCC_CADFilePart(nullptr, dir.filePath(u"rohr.brep"_s));
    Root().Add(part);
    m_doc->Display();
    const TOCC_Handle first = part->AIS_ShapeInst();
    ASSERT_NE(first, 0u);
    // This reference also keeps the address in use, so the remade shape cannot get the same handle
    // as the first.
    NLIB_OCC(OCC_Standard_Transient_IncrementRefCounter)(first); // the test's own, to watch it
    part->Update(S::Made);
    m_doc->Display();
    const TOCC_Handle second = part->AIS_ShapeInst();
    ASSERT_NE(second, 0u);
    // One is the test's own reference. A remake that forgot to release the old shape would show 2.
    EXPECT_EQ(NLIB_OCC(OCC_Standard_Transient_GetRefCount)(first), 1);
    EXPECT_EQ(part->RefCount(), 1);
    // Taken before the removal, since the part's release would otherwise free the object and the
    // count would be read from dead memory.
    NLIB_OCC(OCC_Standard_Transient_IncrementRefCounter)(second);
    Root().Delete(part);
    EXPECT_EQ(NLIB_OCC(OCC_Standard_Transient_GetRefCount)(second), 1);
    // Gives back both of the test's references, which were the last ones.
    for (TOCC_Handle h : {first, second})
        NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(h);
}

// The volume of a polygon in the XZ plane (x the radius) revolved about Z: the sum over its
// edges of pi/3 dz (x0^2 + x0 x1 + x1^2).
double RevolvedVolume(std::vector<std::pair<double, double>> xz)
{
    // The contour is closed by the modulo, so the first point is not repeated in the list. Level
    // edges add nothing, and the sign only tells the direction, hence the absolute value. A unit
    // square at the axis has one edge that counts, 1 * (1 + 1 + 1) = 3, and gives pi.
    double v = 0;
    for (size_t i = 0; i < xz.size(); ++i) {
        const auto [x0, z0] = xz[i];
        const auto [x1, z1] = xz[(i + 1) % xz.size()];
        v += (z1 - z0) * (x0 * x0 + x0 * x1 + x1 * x1);
    }
    return std::abs(v) * M_PI / 3;
}

// A plate with two bores through a difference and a tube with its flanges in an assembly,
// built through the context as a product would, saved as STEP, BREP and STL and read back.
TEST_F(TOCCBuild, ContextBuildSavesStepBrepAndStlWithTheHandVolumes)
{
    Tk40GraphicData3D g(m_doc.get());
    g.BeginDifference(u"Platte"_s);
    // Moves the whole difference clear of the flanges, whose radius is 82.5, so that the solids do
    // not overlap and their volumes can simply be added.
    g.CurDifference()->SetPosX(-300);
    // While the difference is open, the current assembly takes the body that is cut; the cutting
    // bodies go to the subtrahend.
    auto* plate = g.CurAssembly()->AddNew<TFlatSteelPart>(u"Flachstahl"_s);
    plate->SetLength(300);
    plate->SetWidth(50);
    plate->SetWallThickness(5);
    // Each bore runs from y -5 to 10 and so stands 5 beyond the plate on both sides; no end face
    // lies in a face of the plate.
    for (double z : {100.0, 200.0}) {
        // Axis +Z turned onto +Y, through the thickness (y 0 to 5).
        auto* bore = g.CurDifference()->Subtrahend()->AddNew<TCylinderPart>(u"Bohrung"_s);
        bore->SetDiameter(10);
        bore->SetHeight(15);
        bore->SetRotA(-90);
        bore->SetPosY(-5);
        bore->SetPosZ(z);
    }
    g.EndDifference();
    g.BeginAssembly(u"Stutzen"_s);
    // Kept because the current assembly changes when this one is closed, and it is hidden further
    // down.
    TOCC_Assembly* stutzen = g.CurAssembly();
    NewPart<TTubePart>({60.3, 300, 2.9})(*stutzen, true);
    TOCC_Part* neck = NewPart<TWeldingNeckFlangePart>({165, 125, 102, 75, 60.3, 62, 2, 20, 30, 2.9, 6, 18}, 4)(*stutzen, true);
    // The tube is 300 long, so the neck begins at its upper end.
    neck->SetPosZ(300);
    // Turned over, raised face on raised face.
    TOCC_Part* blind = NewPart<TBlankFlangePart>({165, 18, 2, 102, 125, 18}, 4)(*stutzen, true);
    blind->SetRotA(180);
    // Turned over, the flange reaches down from its origin. Its raised face at 18 comes to 380 -
    // 18 = 362, which is the top of the neck flange at 300 + 62.
    blind->SetPosZ(300 + 62 + 18);
    g.EndAssembly(true);
    // Both Begin and End pairs closed properly: the difference and the assembly lie side by side
    // under the root, not one in the other.
    ASSERT_EQ(Root().GetCount(), 2);

    std::vector<int> expected = BuilderCalls();
    QTemporaryDir dir;
    // No display came before, so the first save has to build the scene. The other two find it
    // built, and the counts below therefore stay at one call per part.
    for (const char16_t* name : {u"szene.step", u"szene.brep", u"szene.stl"})
        m_doc->Save(dir.filePath(QString::fromUtf16(name)));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'|').toStdString();
    for (auto [id, n] : {std::pair{E::OCC_MakeFlatSteel, 1}, {E::OCC_MakeCylinder, 2}, {E::OCC_MakeTube, 1},
                         {E::OCC_MakeWeldingNeckFlange, 1}, {E::OCC_MakeBlankFlange, 1}})
        for (size_t i = 0; i < std::size(kBuilderExports); ++i)
            if (kBuilderExports[i] == id)
                expected[i] += n;
    EXPECT_EQ(BuilderCalls(), expected);

    // The cross-section of one bolt hole of diameter 18, used for both flanges.
    const double hole = M_PI * 9 * 9;
    // 300 * 50 * 5 = 75000, less two bores of radius 5 through the thickness of 5, which is 2 *
    // 125 pi.
    const double plateVolume = 75000 - 250 * M_PI;
    // Half of 60.3 is the outer radius 30.15; less the wall of 2.9 the inner one is 27.25.
    const double tubeVolume = M_PI * (30.15 * 30.15 - 27.25 * 27.25) * 300;
    // The half section by radius and height: neck to 30, cone to 42, plate to 60, raised face to
    // 62. The holes are 18 deep and not 20, because on the pitch radius of 62.5 they reach inwards
    // to 53.5 and so miss the raised face, which ends at 53.
    const double neckVolume = RevolvedVolume({{27.25, 0}, {30.15, 0}, {30.15, 30}, {37.5, 42}, {82.5, 42},
                                              {82.5, 60}, {53, 60}, {51, 62}, {27.25, 62}}) -
                              4 * hole * 18;
    // The same rim without a bore: 16 of plate and 2 of raised face, so the holes are 16 deep.
    const double blindVolume = RevolvedVolume({{0, 0}, {82.5, 0}, {82.5, 16}, {53, 16}, {51, 18}, {0, 18}}) -
                               4 * hole * 16;
    const double total = plateVolume + tubeVolume + neckVolume + blindVolume;
    // Curved faces are meshed in steps of at most 20 degrees: a little less than the solids.
    const double sceneVolume = StlVolume(dir.filePath(u"szene.stl"_s));
    EXPECT_NEAR(sceneVolume, total, 0.015 * total);
    EXPECT_LT(sceneVolume, total);
    // The plate alone: the bores are all there is curved.
    stutzen->SetVisible(false);
    m_doc->Save(dir.filePath(u"platte.stl"_s));
    // A bore meshed with flat faces removes slightly too little. Of the 785 that both bores take,
    // 2 % is about 16, which is within the 20 allowed.
    EXPECT_NEAR(StlVolume(dir.filePath(u"platte.stl"_s)), plateVolume, 20);
    stutzen->SetVisible(true);

    // What STEP and BREP hold reads back through K40OCC as the same solids.
    for (const char16_t* name : {u"szene.step", u"szene.brep"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        TOCC_Document back;
        back.Root()->Add(new TOCC_CADFilePart(nullptr, dir.filePath(QString::fromUtf16(name))));
        const QString stl = dir.filePath(QString::fromUtf16(name) + u".stl"_s);
        // Saving is enough to load the file, since it builds what is not yet made; no display is
        // needed.
        back.Save(stl);
        EXPECT_EQ(back.Root()->ErrorList().Count(), 0);
        // Measured against the scene's own STL and not against the hand volumes. Both are meshed,
        // so the curved faces lose about the same and the limit can be 0.5 % instead of 1.5 %.
        EXPECT_NEAR(StlVolume(stl), sceneVolume, 0.005 * sceneVolume);
    }
}

} // namespace
} // namespace toccbuilderstest

} // namespace kp7test
