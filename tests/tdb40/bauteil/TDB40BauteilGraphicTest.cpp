// The component's pictograms and 3-D parts: the nodes it makes without the kernel, then the
// shapes on the system's kernel and the K40OCC of this build, beside which the test program
// lies as the program lies beside it.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_AIS_ShapeCache.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_CADFilePart.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/RCDataResources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteilgraphictest {

namespace {

// Checks what a component draws and builds: pictograms found as resources by article number, 3-D
// nodes hung into an assembly, and shapes made by the kernel. The node tests only inspect the
// tree, its keys and positions, and need no kernel. The kernel tests start one on a temporary
// media folder and shut it down again, then look at CAD files, shared shapes and written STL
// files. Files are laid down by a helper whose ASSERT leaves only the helper itself, not the
// calling test.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// --- pictograms -------------------------------------------------------------------------------

class PictogramTest : public BauteilTest {
protected:
    // Registers one SVG under two names, with and without the prefix for the front. The names live
    // outside the fixture, so TearDown has to take both back or they would still be found by later
    // tests.
    void SetUp() override
    {
        BauteilTest::SetUp();
        const QString svg = m_dir.filePath(u"p.svg"_s);
        WriteFile(svg, "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                       "<path d=\"M 0 0 L 300 0 L 300 150\"/></svg>");
        for (const char16_t* name : {u"VA_4711", u"4711"})
            RegisterRCDataResource(QString::fromUtf16(name), svg);
    }
    void TearDown() override
    {
        for (const char16_t* name : {u"VA_4711", u"4711"})
            UnregisterRCDataResource(QString::fromUtf16(name));
        BauteilTest::TearDown();
    }
    // Holds the SVG for as long as its names are registered; it is removed with the fixture, after
    // TearDown.
    QTemporaryDir m_dir;
};

TEST_F(PictogramTest, TheResourceOfTheSidesPrefixAndTheArticleNumberIsDrawn)
{
    TTestBauteil* b = NewBauteil();
    struct Case {
        TNLSight sight;
        bool drawn;
    };
    // Front and the bare number for no side; every other side has no resource.
    const Case cases[] = {{TNLSight::None, true},    {TNLSight::Above, false}, {TNLSight::Under, false},
                          {TNLSight::Front, true},   {TNLSight::Behind, false}, {TNLSight::Left, false},
                          {TNLSight::Right, false}};
    // A side without a resource yields a null pointer, not an empty group, so callers have to test
    // for it.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sight));
        std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(c.sight));
        EXPECT_EQ(g != nullptr, c.drawn);
    }
    // Size and brush do not matter to a pictogram: the same picture every time.
    std::unique_ptr<TNLGraphicGroup> plain(b->GetGraphic(TNLSight::Front));
    std::unique_ptr<TNLGraphicGroup> sized(b->GetGraphic(TNLSight::Front, 250.0, 21));
    // The int32_t makes 22 the brush; as a double it would be taken for the size.
    std::unique_ptr<TNLGraphicGroup> brushed(b->GetGraphic(TNLSight::Front, int32_t(22)));
    ASSERT_TRUE(plain && sized && brushed);
    EXPECT_EQ(plain->Count(), sized->Count());
    EXPECT_EQ(plain->Count(), brushed->Count());
    // 300 dpi: 300 pixels are one inch.
    EXPECT_NEAR(plain->OuterRect().GetWidth(), 25.4, 1e-6);
    // The number is looked up at each call: after the change no resource fits, although the same
    // component drew a picture just before.
    b->SetArtikelNr(u"4712"_s);
    EXPECT_EQ(std::unique_ptr<TNLGraphicGroup>(b->GetGraphic(TNLSight::Front)), nullptr);
}

// --- 3-D nodes --------------------------------------------------------------------------------

TEST_F(BauteilTest, PartsForASizeCarryTheArticleAndTheSizeAsKey)
{
    TTestBauteil* b = NewBauteil();
    b->SetDurchm(60);
    TOCC_Assembly assembly;
    // The address serves only as a recognisable value and must not be dereferenced as a node. If
    // the call wrote to the parameter, even null, the comparison below would notice.
    TOCC_Node* node = reinterpret_cast<TOCC_Node*>(&assembly); // untouched for a size of 0
    // Sizes within a small tolerance of 0 count as none, so rounding leftovers such as 1e-12 or
    // -1e-13 build no part.
    for (double zero : {0.0, 1e-12, -1e-13}) {
        EXPECT_FALSE(b->CreateGraphic3D(&assembly, node, zero));
        EXPECT_EQ(node, reinterpret_cast<TOCC_Node*>(&assembly));
    }
    EXPECT_EQ(assembly.GetCount(), 0);

    ASSERT_TRUE(b->CreateGraphic3D(&assembly, node, 250));
    auto* part = dynamic_cast<TCylinderPart*>(node);
    ASSERT_NE(part, nullptr);
    // The key is the article number, an underscore and the size with two decimals.
    EXPECT_EQ(part->Hash(), Format(u"4711_%.2f", {250.0}));
    EXPECT_EQ(part->Parent(), &assembly);
    EXPECT_EQ(assembly.GetCount(), 1);
    EXPECT_EQ(part->Height(), 250);
    EXPECT_EQ(part->GetName(), b->ShortName());

    // The key follows the program's number format.
    const TFormatSettings saved = DefaultFormatSettings();
    TFormatSettings en = saved;
    en.DecimalSeparator = u'.';
    SetDefaultFormatSettings(en);
    TOCC_Node* p = nullptr;
    ASSERT_TRUE(b->CreateGraphic3D(nullptr, p, 250));
    // Without an assembly the node has no parent and belongs to the caller, unlike the one above,
    // which its assembly keeps.
    std::unique_ptr<TOCC_Node> owned(p);
    EXPECT_EQ(dynamic_cast<TOCC_Part*>(p)->Hash(), u"4711_250.00"_s);
    TFormatSettings de = saved;
    de.DecimalSeparator = u',';
    SetDefaultFormatSettings(de);
    TOCC_Node* q = nullptr;
    ASSERT_TRUE(b->CreateGraphic3D(nullptr, q, 250));
    std::unique_ptr<TOCC_Node> ownedDe(q);
    // The same article and size thus get different keys under different separators; shapes are
    // only shared while the format stays the same.
    EXPECT_EQ(dynamic_cast<TOCC_Part*>(q)->Hash(), u"4711_250,00"_s);
    SetDefaultFormatSettings(saved);
    EXPECT_EQ(p->Parent(), nullptr);
    // The count goes from 1 to 2: the two parts made without an assembly have not been added to
    // this one.
    EXPECT_TRUE(b->CreateGraphic3D(&assembly, 100.0));
    EXPECT_EQ(assembly.GetCount(), 2);
}

TEST_F(BauteilTest, WithoutSizeNeitherPartNorCadFileGivesNothing)
{
    // No media folder and no part builder.
    TBauteilList* list = m_db.Grp().AddList<TBauteilList>();
    TTDBBauteil* b = list->Add();
    b->SetArtikelNr(u"4711"_s);
    TOCC_Assembly assembly;
    TOCC_Node* node = reinterpret_cast<TOCC_Node*>(&assembly);
    EXPECT_FALSE(b->CreateGraphic3D(&assembly, node));
    // Unlike the call with a size of 0, the one without a size resets the node to null when it
    // fails.
    EXPECT_EQ(node, nullptr);
    EXPECT_FALSE(b->CreateGraphic3D(&assembly));
    EXPECT_EQ(assembly.GetCount(), 0);
    // The test component builds nothing without a size either: its part needs a length.
    EXPECT_FALSE(NewBauteil()->CreateGraphic3D(&assembly));
}

TEST_F(BauteilTest, TheSaddleCutsThePartByTheChamber)
{
    TTestBauteil* b = NewBauteil();
    b->SetDurchm(60);
    b->TypTitleText = u"Stutzen"_s;
    TOCC_Assembly assembly;
    TOCC_Node* node = nullptr;
    // The part is lengthened by 20 below its origin and then cut by a cylinder of 219.1 across. At
    // the edge of a tube of 60, 30 from the axis, the chamber's surface lies at sqrt(109.55² -
    // 30²) - 109.55, about -4.19, so the extra 20 leaves enough material to follow the curve.
    ASSERT_TRUE(b->CreateGraphic3DMitSattel(&assembly, node, 100, 20, 219.1));
    EXPECT_EQ(node, nullptr) << "the node is found through the assembly";
    ASSERT_EQ(assembly.GetCount(), 1);
    auto* diff = dynamic_cast<TOCC_Difference*>(assembly.GetItem(0));
    ASSERT_NE(diff, nullptr);
    EXPECT_EQ(diff->GetName(), b->ShortName());
    ASSERT_EQ(diff->Minuend()->GetCount(), 1);
    auto* part = dynamic_cast<TCylinderPart*>(diff->Minuend()->GetItem(0));
    ASSERT_NE(part, nullptr);
    // 100 + 20 gives the height of 120, and the shift by -20 keeps the upper end at 100.
    EXPECT_EQ(part->Height(), 120);
    EXPECT_EQ(part->PosZ(), -20);
    // The key carries the lengthened size of 120, so a saddled part does not share its key with a
    // plain one of 100.
    EXPECT_EQ(part->Hash(), Format(u"4711_%.2f", {120.0}));
    ASSERT_EQ(diff->Subtrahend()->GetCount(), 1);
    auto* kammer = dynamic_cast<TCylinderPart*>(diff->Subtrahend()->GetItem(0));
    ASSERT_NE(kammer, nullptr);
    EXPECT_EQ(kammer->Diameter(), 219.1);
    EXPECT_EQ(kammer->Height(), 1000000);
    // Half the height of 1000000, so the lying chamber cylinder extends equally far to both sides
    // of the part.
    EXPECT_EQ(kammer->PosX(), -500000);
    // Its axis lies one radius below the origin, so the top of the chamber just touches height 0.
    EXPECT_EQ(kammer->PosZ(), -219.1 / 2);
    EXPECT_EQ(kammer->RotB(), 90);

    // Without a part the empty difference stays.
    TBauteilList* list = m_db.Grp().AddList<TBauteilList>();
    // The result is false and yet the assembly has grown from 1 to 2, so a caller cannot take
    // false to mean that nothing was added.
    EXPECT_FALSE(list->Add()->CreateGraphic3DMitSattel(&assembly, node, 100, 20, 219.1));
    EXPECT_EQ(assembly.GetCount(), 2);
    EXPECT_FALSE(b->CreateGraphic3DMitSattel(nullptr, node, 100, 20, 219.1));
}

// --- on the kernel ----------------------------------------------------------------------------

/// The volume an STL file encloses, read by python3-stl: a reader independent of the kernel.
double StlVolume(const QString& file)
{
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\nprint(m.get_mass_properties()[0])"_s,
              file});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // Unreadable output turns into 0, so a failed script also shows up as a wrong volume in the
    // calling test.
    return py.readAllStandardOutput().trimmed().toDouble();
}

class BauteilOccTest : public BauteilTest {
protected:
    // The kernel is shut down first so that it starts anew with this test's media folder. The TOCC
    // object ends with this method, but the kernel stays usable until TearDown shuts it down. If
    // the last ASSERT fails, the test body does not run.
    void SetUp() override
    {
        BauteilTest::SetUp();
        ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        ShutdownOcc();
        BauteilTest::TearDown();
    }
    // The name is appended directly, which relies on the BREP path ending in a separator.
    QString Brep(const QString& name) const { return GetOccBrepPath() + name + u".brep"_s; }

    QTemporaryDir m_media;
};

TEST_F(BauteilOccTest, TheCadFileInTheBrepFolderStandsInWithoutSize)
{
    TBauteilList* list = m_db.Grp().AddList<TBauteilList>();
    TTDBBauteil* b = list->Add();
    b->SetArtikelNr(u"4711"_s);
    EXPECT_EQ(b->CreateCADFilePart(), nullptr);
    // The existence of the file is enough for a node; its content plays no part here, so any text
    // will do.
    WriteFile(Brep(u"4711"_s), "not read before the shapes are made");
    std::unique_ptr<TOCC_Node> cad(b->CreateCADFilePart());
    auto* file = dynamic_cast<TOCC_CADFilePart*>(cad.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FileName(), Brep(u"4711"_s));
    // Without a size the key is the bare number, which keeps it apart from keys such as
    // 4711_250,00.
    EXPECT_EQ(file->Hash(), u"4711"_s);
    EXPECT_EQ(file->Parent(), nullptr);

    TOCC_Assembly assembly;
    TOCC_Node* node = nullptr;
    // This component has no part builder, so the call falls back to the CAD file and hangs it into
    // the assembly.
    ASSERT_TRUE(b->CreateGraphic3D(&assembly, node));
    EXPECT_NE(dynamic_cast<TOCC_CADFilePart*>(node), nullptr);
    EXPECT_EQ(dynamic_cast<TOCC_Part*>(node)->Hash(), u"4711"_s);
    EXPECT_EQ(node->Parent(), &assembly);
    // With a size there is no fallback.
    EXPECT_FALSE(b->CreateGraphic3D(&assembly, node, 250));
}

TEST_F(BauteilOccTest, AnArticleNumberWithAPathSeparatorNamesNoFile)
{
    // A file outside the BREP folder that a separator in the number would reach.
    WriteFile(m_media.filePath(u"geheim.brep"_s), "x");
    ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP/sub"_s));
    // This one does exist inside the BREP folder, so "sub/teil" must be refused for its separator
    // and not because the file is missing.
    WriteFile(Brep(u"sub/teil"_s), "x");
    TBauteilList* list = m_db.Grp().AddList<TBauteilList>();
    TTDBBauteil* b = list->Add();
    for (const char16_t* nr : {u"../geheim", u"..\\geheim", u"sub/teil", u"sub\\teil"}) {
        SCOPED_TRACE(QString::fromUtf16(nr).toStdString());
        b->SetArtikelNr(QString::fromUtf16(nr));
        EXPECT_EQ(b->CreateCADFilePart(), nullptr);
        TOCC_Node* node = nullptr;
        // The call without a size falls back to the CAD file, so it has to refuse these numbers as
        // well.
        EXPECT_FALSE(b->CreateGraphic3D(nullptr, node));
    }
}

TEST_F(BauteilOccTest, EqualArticleAndSizeShareOneShape)
{
    TTestBauteil* a = NewBauteil();
    a->SetDurchm(40);
    TOCC_Document doc;
    // Three equal parts, then another number and another size: five nodes in the document but only
    // three different keys. The diameter is not in the key, so parts with equal number and size
    // share a shape whatever their diameter.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(a->CreateGraphic3D(doc.Root(), 300));
    TTestBauteil* other = NewBauteil(u"4712"_s);
    other->SetDurchm(40);
    ASSERT_TRUE(other->CreateGraphic3D(doc.Root(), 300));
    ASSERT_TRUE(a->CreateGraphic3D(doc.Root(), 200));
    QTemporaryDir dir;
    doc.Save(dir.filePath(u"szene.stl"_s), TOCC_FileType::STL);
    // Counted after saving, because writing the STL is what calls for the shapes.
    EXPECT_EQ(doc.AIS_ShapeCache()->Count(), 3) << "4711_300, 4712_300 and 4711_200";
}

TEST_F(BauteilOccTest, SaveAs3DFileWritesThePartWithoutSize)
{
    TTestBauteil* b = NewBauteil();
    b->SetDurchm(50);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"teil.stl"_s);
    b->SaveAs3DFile(file, TOCC_FileType::STL);
    ASSERT_TRUE(QFile::exists(file));
    // Saving without a size builds the part with a length of 1000: pi * 25² * 1000 is about
    // 1963495. The 2 % allowed, about 39270, cover the flat facets that replace the round wall in
    // an STL.
    const double volume = std::numbers::pi * 25 * 25 * 1000;
    EXPECT_NEAR(StlVolume(file), volume, 0.02 * volume);

    // Nothing is written without a part; a type without writer raises the document's error.
    TBauteilList* list = m_db.Grp().AddList<TBauteilList>();
    const QString none = dir.filePath(u"leer.stl"_s);
    // A component without a part returns quietly, so only the missing file tells that nothing was
    // saved.
    list->Add()->SaveAs3DFile(none, TOCC_FileType::STL);
    EXPECT_FALSE(QFile::exists(none));
    try {
        // Here a part exists and the type is what fails, so this case throws instead of returning
        // quietly.
        b->SaveAs3DFile(dir.filePath(u"teil.obj"_s), TOCC_FileType::OBJ);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Ungültiger Dateityp"_s)) << e.Message().toStdString();
    }
}

} // namespace
} // namespace tdb40bauteilgraphictest

} // namespace tdb40::test
