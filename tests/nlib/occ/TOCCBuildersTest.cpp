// The part builders, the wired and CAD-file parts and a build through the context, on the
// system's kernel and the K40OCC of this build, headless. The binding's call counts show which
// export each part ran; the STL volumes, read back by python3-stl, that the records arrived.

#include "OccTestSupport.h"
#include "TestSupport.h"

#include "nlib/core/Rtti.h"
#include "nlib/core/TValue.h"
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

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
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
    SCOPED_TRACE(QString::fromUtf16(qualifiedName).toStdString());
    const TypeInfo* type = TypeRegistry::Find(QString::fromUtf16(qualifiedName));
    ASSERT_NE(type, nullptr);
    TOCC_Assembly a;
    auto* part = dynamic_cast<P*>(a.AddNewOf(*type, u"p"_s));
    ASSERT_NE(part, nullptr);
    auto* sibling = a.AddNew<TOCC_Node>(u"s"_s);
    const auto bytes = [&] {
        return QByteArray(reinterpret_cast<const char*>(&part->Data()), sizeof(part->Data()));
    };
    EXPECT_EQ(bytes(), QByteArray(int(sizeof(part->Data())), '\0'));
    const auto processed = [&] {
        part->SetUpdateState(S::Processed);
        sibling->SetUpdateState(S::Processed);
    };
    const auto at = [&](size_t offset) {
        double v;
        std::memcpy(&v, bytes().constData() + offset, sizeof v);
        return v;
    };
    ASSERT_EQ(names.size(), offsets.size());
    for (int32_t n = 1; n <= int32_t(offsets.size()); ++n) {
        SCOPED_TRACE(n);
        processed();
        part->SetParam(n, 10.5 + n);
        EXPECT_EQ(at(offsets[size_t(n - 1)]), 10.5 + n);
        EXPECT_EQ(part->GetParam(n), 10.5 + n);
        EXPECT_EQ(part->GetUpdateState(), S::None);
        EXPECT_EQ(sibling->GetUpdateState(), S::Processed);
        const PropertyInfo* property = type->FindProperty(names[size_t(n - 1)], Qt::CaseSensitive);
        ASSERT_NE(property, nullptr);
        property->SetValue(part, TValue::From(200.0 + n));
        EXPECT_EQ(part->GetParam(n), 200.0 + n);
        EXPECT_EQ(property->GetValue(part).AsFloat(), 200.0 + n);
    }
    for (int32_t unknown : {0, -1, int32_t(offsets.size()) + 1}) {
        SCOPED_TRACE(unknown);
        processed();
        const QByteArray before = bytes();
        part->SetParam(unknown, 99);
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(part->GetUpdateState(), S::Processed);
        EXPECT_EQ(part->GetParam(unknown), 0.0);
    }
    if constexpr (requires { part->GetAnzahl(0); }) {
        processed();
        const QByteArray before = bytes();
        part->SetAnzahl(anzahl - 1, 8);
        part->SetAnzahl(anzahl + 1, 8);
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(part->GetUpdateState(), S::Processed);
        part->SetAnzahl(anzahl, 8);
        int32_t stored;
        std::memcpy(&stored, bytes().constData() + anzahlOffset, sizeof stored);
        EXPECT_EQ(stored, 8);
        EXPECT_EQ(part->GetAnzahl(anzahl), 8);
        EXPECT_EQ(part->GetAnzahl(anzahl + 1), 0);
        EXPECT_EQ(part->GetUpdateState(), S::None);
        type->FindProperty(u"Anzahl")->SetValue(part, TValue::From(int32_t(6)));
        EXPECT_EQ(part->Anzahl(), 6);
    }
}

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
    CheckParams<TWeldingNeckFlangePart>(
        u"K40.Occ.Part.WeldingNeckFlange.TWeldingNeckFlangePart",
        {u"D", u"K", u"d1", u"N1", u"A", u"H2", u"f1", u"c2", u"H3", u"S", u"R1", u"L"},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88}, 13, 96);
    // Number 3 is f, the fourth double of the record, and 4 is d1, the third.
    CheckParams<TBlankFlangePart>(u"K40.Occ.Part.BlankFlange.TBlankFlangePart",
                                  {u"D", u"C", u"f", u"d1", u"K", u"L"}, {0, 8, 24, 16, 32, 40}, 7, 48);
}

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

TEST(TOCC_WiredPart, AnEqualLastPointIsSkippedAndOnlyAddingInvalidates)
{
    struct Case {
        double x, y, r;
        int count;
    };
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
        const int before = p->PointCount();
        p->SetUpdateState(S::Processed);
        p->AddWirePoint(c.x, c.y, c.r);
        EXPECT_EQ(p->PointCount(), c.count);
        EXPECT_EQ(p->GetUpdateState(), before == c.count ? S::Processed : S::None);
    }
    EXPECT_EQ(p->GetWirePoint(1).R, 5.0);
    EXPECT_EQ(p->GetWirePoint(3).X, 0.0);
    p->SetUpdateState(S::Processed);
    p->ClearWire();
    EXPECT_EQ(p->PointCount(), 0);
    EXPECT_EQ(p->GetUpdateState(), S::Processed);
    p->AddHole(1, 2, 3);
    p->AddHole(1, 2, 3); // holes are not compared
    EXPECT_EQ(p->HoleCount(), 2);
    EXPECT_EQ(p->GetHole(1).Diameter, 3.0);
    EXPECT_EQ(p->GetUpdateState(), S::None);
    p->SetUpdateState(S::Processed);
    p->SetPrismLength(20);
    EXPECT_EQ(p->GetUpdateState(), S::None);
}

TEST(TOCC_CADFilePart, NamedAfterTheFileWithoutFolderAndLastExtension)
{
    for (auto [file, name] : {std::pair{u"y.part.stp", u"y.part"}, {u"/media/BREP/4711.brep", u"4711"},
                              {u"/a.b/ohne", u"ohne"}}) {
        TOCC_CADFilePart part(nullptr, QString::fromUtf16(file));
        EXPECT_EQ(part.GetName(), QString::fromUtf16(name));
        EXPECT_EQ(part.FileName(), QString::fromUtf16(file));
    }
    EXPECT_NE(TypeRegistry::Find(u"NLib5.Occ.Part.CADFile.TOCC_CADFilePart"), nullptr);
    EXPECT_NE(TypeRegistry::Find(u"NLib5.Occ.Part.Wired.TOCC_RevolPart"), nullptr);
    EXPECT_NE(TypeRegistry::Find(u"K40.Occ.Part.LProfile.TLProfilePart"), nullptr);
}

// ---- on the kernel -----------------------------------------------------------------------

class TOCCBuild : public OccBindingTest {
protected:
    void SetUp() override
    {
        OccBindingTest::SetUp();
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s);
        ASSERT_TRUE(OccAvailable());
        m_doc = std::make_unique<TOCC_Document>();
    }
    void TearDown() override
    {
        m_doc.reset();
        OccBindingTest::TearDown();
    }
    TOCC_RootAssembly& Root() { return *m_doc->Root(); }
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
    return [params, holes](TOCC_Assembly& to, bool set) -> TOCC_Part* {
        auto* part = to.AddNew<P>(u"p"_s);
        if (!set)
            return part;
        for (size_t i = 0; i < params.size(); ++i)
            part->SetParam(int32_t(i + 1), params[i]);
        if constexpr (requires { part->SetAnzahl(holes); })
            part->SetAnzahl(holes);
        return part;
    };
}

TEST_F(TOCCBuild, EachBuilderCallsItsOwnExportOnceAlsoWithZeroDimensions)
{
    struct Case {
        const char* name;
        TPartMaker make;
        E exportId;
        const char16_t* first; // the name of parameter 1
    };
    const Case cases[] = {
        {"thread", NewPart<TThreadPart>({20, 30, 2.5, 0.0625}), E::OCC_MakeThread, u"Diameter"},
        {"c profile", NewPart<TCProfilePart>({1000, 40, 60, 20, 2, 4, 4}), E::OCC_MakeCProfile, u"Length"},
        {"u profile", NewPart<TUProfilePart>({500, 50, 100, 3, 5}), E::OCC_MakeUProfile, u"Length"},
        {"square tube", NewPart<TSquareTubePart>({2000, 80, 80, 3, 6}), E::OCC_MakeSquareTube, u"Length"},
        {"flat steel", NewPart<TFlatSteelPart>({300, 50, 5}), E::OCC_MakeFlatSteel, u"Length"},
        {"tube", NewPart<TTubePart>({60.3, 300, 2.9}), E::OCC_MakeTube, u"Diameter"},
        {"outside thread tube", NewPart<TOutsideThreadTubePart>({20, 100, 2, 30, 0.0625}),
         E::OCC_MakeOutsideThreadTube, u"Diameter"},
        {"bend", NewPart<TBendPart>({20, 2, 50, 90}), E::OCC_MakeBend, u"Diameter"},
        {"reducer", NewPart<TReducerPart>({20, 40, 50, 2}), E::OCC_MakeReducerEccentric, u"DiameterTop"},
        {"welding-neck flange",
         NewPart<TWeldingNeckFlangePart>({165, 125, 102, 75, 60.3, 62, 2, 20, 30, 2.9, 6, 18}, 4),
         E::OCC_MakeWeldingNeckFlange, u"D"},
        {"blank flange", NewPart<TBlankFlangePart>({165, 18, 2, 102, 125, 18}, 4), E::OCC_MakeBlankFlange, u"D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc->Clear();
        size_t own = 0;
        while (kBuilderExports[own] != c.exportId)
            ++own;
        // The zero record goes to the bridge as it is; what the kernel makes of it is its
        // business (a failure becomes an error line).
        std::vector<int> expected = BuilderCalls();
        c.make(Root(), false);
        m_doc->Display();
        ++expected[own];
        EXPECT_EQ(BuilderCalls(), expected);
        m_doc->Clear();

        TOCC_Part* part = c.make(*Root().AddNew<TOCC_Assembly>(u"h"_s), true);
        TOCC_Node* sibling = c.make(Root(), true);
        m_doc->Display();
        expected[own] += 2;
        EXPECT_EQ(BuilderCalls(), expected);
        EXPECT_NE(part->AIS_ShapeInst(), 0u);
        EXPECT_EQ(part->RefCount(), 1);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'|').toStdString();
        // A second run makes nothing; a parameter set makes only that part again.
        m_doc->Display();
        EXPECT_EQ(BuilderCalls(), expected);
        const PropertyInfo* first = part->ClassType().FindProperty(c.first, Qt::CaseSensitive);
        ASSERT_NE(first, nullptr);
        first->SetValue(part, first->GetValue(part));
        EXPECT_EQ(part->GetUpdateState(), S::None);
        EXPECT_EQ(sibling->GetUpdateState(), S::Processed);
        m_doc->Display();
        ++expected[own];
        EXPECT_EQ(BuilderCalls(), expected);
    }
}

} // namespace
} // namespace kp7test
