// CAD files written and read back through the library in a temporary folder, the failure texts of
// the writers and readers, and the structure of each file as an outside reader sees it.

#include "K40OCCTestSupport.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ToolRunner.h"
#include "k40occ/K40OCCFrame.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace k40occtest;
namespace fs = std::filesystem;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace k40occfilestest {

namespace {

// Writes shapes through each format's save function, reads the files back through the matching
// loader, and compares volume, box and message texts with values worked out by hand. The fixture
// gives each test its own temporary folder, and the Formats table lets one test body run over the
// five formats that can be both written and read. Failure texts from the writers arrive through
// Record in g_messages, which must be cleared before a save whose messages are to be counted.
// Loaders report through their result data instead. Shapes read back are measured either as solids
// or, through MeshOf, as plain triangles.
std::vector<std::string> g_messages;

// The text is copied into a std::string during the call, so the checks that follow do not depend
// on how long the writer keeps its buffer.
void Record(const char* const* message)
{
    g_messages.emplace_back(*message);
}

// Holds the one reference that NewShapeHandle hands out and drops it at the end of the scope, also
// when an ASSERT leaves the test early. Copying is deleted because two copies would each give back
// the same reference.
struct Object {
    TOCC_Handle handle;
    explicit Object(const TopoDS_Shape& shape) : handle(k40occ::NewShapeHandle(shape)) {}
    ~Object() { OCC_Standard_Transient_DecrementRefCounter(handle); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
};

using Save = void (*)(const char* const*, std::int32_t, const TOCC_Handle*, TOCC_ErrorCallback);
using Load = bool (*)(const char* const*, TOCC_ResultData*);

// The kernel's STEP writer leaks its default axis placement on every transfer; the leak checker
// looks away during the STEP export only.
void SaveStep(const char* const* f, std::int32_t n, const TOCC_Handle* o, TOCC_ErrorCallback c)
{
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker ignores what is allocated between disable and enable, so nothing but the
    // save call stands between them and leaks elsewhere in the test still show.
    __lsan_disable();
#endif
    // The STEP export takes one argument more than the other writers. Passing 0 here gives the
    // function the Save signature that the table needs.
    OCC_IO_STEP_Save(f, n, o, 0, c);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

struct Format {
    const char* name;
    const char* extension;
    Save save;
    Load load;
    bool mesh; // read back as triangles only, not as faces on surfaces
};

// The name is more than a label: the tests build the expected failure texts from it, such as "STEP
// Write Error", and one test picks its tolerance by comparing it with "STL". OBJ has no row
// because it is only loaded here.
const Format Formats[] = {
    {"STEP", "stp", SaveStep, OCC_IO_STEP_Load, false},
    {"IGES", "igs", OCC_IO_IGES_Save, OCC_IO_IGES_Load, false},
    {"STL", "stl", OCC_IO_STL_Save, OCC_IO_STL_Load, false},
    {"VRML", "wrl", OCC_IO_VRML_Save, OCC_IO_VRML_Load, true},
    {"BREP", "brep", OCC_IO_BREP_Save, OCC_IO_BREP_Load, false},
};

// Volume and box of the triangulations a shape carries: how a mesh reader sees it.
struct Mesh {
    double volume = 0;
    // The box starts inside out so that the first node sets all six bounds. If no triangle is
    // found it stays that way, so check the triangle count before trusting the bounds.
    Box box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    int triangles = 0;
};

// Walks the faces and adds up the signed tetrahedra between the origin and each triangle, which
// gives the enclosed volume when the mesh is closed and wound one way. Faces without a
// triangulation are skipped, so a shape never meshed gives volume 0 and 0 triangles.
Mesh MeshOf(const TopoDS_Shape& shape)
{
    Mesh m;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        TopLoc_Location location;
        const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, location);
        if (tri.IsNull())
            continue;
        // Nodes are stored in the face's own frame. Without this location a placed face would be
        // measured where it was made.
        const gp_Trsf trsf = location.Transformation();
        // A reversed face keeps its stored triangle order while its outside is the other way
        // round, so its share of the volume must change sign.
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        // The kernel numbers triangles and nodes from 1, so the loop includes NbTriangles itself.
        for (int i = 1; i <= tri->NbTriangles(); ++i) {
            int n[3];
            tri->Triangle(i).Get(n[0], n[1], n[2]);
            gp_Pnt p[3];
            for (int k = 0; k < 3; ++k) {
                p[k] = tri->Node(n[k]).Transformed(trsf);
                m.box.xmin = std::min(m.box.xmin, p[k].X());
                m.box.ymin = std::min(m.box.ymin, p[k].Y());
                m.box.zmin = std::min(m.box.zmin, p[k].Z());
                m.box.xmax = std::max(m.box.xmax, p[k].X());
                m.box.ymax = std::max(m.box.ymax, p[k].Y());
                m.box.zmax = std::max(m.box.zmax, p[k].Z());
            }
            // A sixth of the triple product is the signed volume of the tetrahedron with the
            // origin: (1,0,0), (0,1,0), (0,0,1) give 1/6. Triangles facing the origin count
            // negative, so the origin may lie inside or outside the body.
            const double v = p[0].XYZ().Dot(p[1].XYZ().Crossed(p[2].XYZ())) / 6.0;
            m.volume += reversed ? -v : v;
            ++m.triangles;
        }
    }
    return m;
}

// The box 100^3 with a hole of diameter 40 along Z, never displayed: it carries no triangles.
TopoDS_Shape DrilledBox()
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(100, 100, 100).Shape();
    // The drill runs from z = -10 to z = 110, past the box at both ends, so its end faces do not
    // coincide with the faces of the box in the cut.
    const TopoDS_Shape drill =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 50, -10), gp::DZ()), 20, 120).Shape();
    return BRepAlgoAPI_Cut(box, drill).Shape();
}

// The hole takes pi * 20^2 * 100 = 40000 pi, about 125664, which leaves about 874336.
const double DrilledVolume = 1e6 - 40000 * M_PI;

TOCC_Matrix34Data Translation(double x, double y, double z)
{
    // The braces set every element to zero, so only the diagonal and the fourth column, which
    // holds the shift, need values.
    TOCC_Matrix34Data m{};
    m.a11 = m.a22 = m.a33 = 1;
    m.a14 = x;
    m.a24 = y;
    m.a34 = z;
    return m;
}

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps the bytes as written, which matters for the record lengths checked later.
    // A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int Occurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    // The search goes on one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class K40OCCFiles : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override
    {
        // The messages outlive a single test, so each test starts by emptying them.
        g_messages.clear();
        std::random_device random;
        // The random number keeps test processes running at the same time out of each other's
        // folder, which TearDown removes with all its content.
        folder = fs::temp_directory_path() / ("k40occ-files-" + std::to_string(random()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
};

TEST_F(K40OCCFiles, EveryFormatWritesThePlacedPartsAndReadsThemBack)
{
    Object part(DrilledBox());
    const TOCC_Matrix34Data moved = Translation(10, 0, 0);
    // The shift is set on the object and not built into its shape. The files must contain it, so
    // the x range expected after loading is 10 to 110.
    OCC_PrsMgr_PresentableObject_SetLocation(part.handle, &moved);
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.name);
        g_messages.clear();
        const std::string path = PathOf(std::string("part.") + format.extension);
        const char* name = path.c_str();
        format.save(&name, 1, &part.handle, Record);
        // The part after << runs only when the check fails, so g_messages[0] is not read from an
        // empty list.
        ASSERT_TRUE(g_messages.empty()) << g_messages[0];
        ASSERT_TRUE(fs::exists(path));

        Result loaded;
        ASSERT_TRUE(format.load(&name, loaded.ptr())) << loaded.message();
        EXPECT_EQ(OCC_Standard_Transient_GetRefCount(loaded.handle()), 1);
        // The placement must come back inside the geometry. If the loaded object also carried a
        // transformation, the part would be shifted twice when shown.
        EXPECT_TRUE(ObjectOf(loaded.handle())->LocalTransformationGeom().IsNull());
        const TopoDS_Shape shape = ShapeOf(loaded.handle());
        if (format.mesh) {
            const Mesh mesh = MeshOf(shape);
            // Flat facets only approximate the round hole, hence the tolerance of 1 percent, about
            // 8743. The absolute value accepts a mesh wound either way.
            EXPECT_NEAR(std::fabs(mesh.volume), DrilledVolume, DrilledVolume * 0.01);
            EXPECT_NEAR(mesh.box.xmin, 10, 1e-3);
            EXPECT_NEAR(mesh.box.xmax, 110, 1e-3);
            EXPECT_NEAR(mesh.box.ymin, 0, 1e-3);
            EXPECT_NEAR(mesh.box.zmax, 100, 1e-3);
        } else {
            // STL comes back as one plane face per triangle: the volume within the mesh's error.
            const bool stl = std::string(format.name) == "STL";
            EXPECT_NEAR(Volume(shape), DrilledVolume, stl ? DrilledVolume * 0.01 : 1e-3);
            ExpectBox(shape, {10, 0, 0, 110, 100, 100}, 1e-4);
        }
        Result again;
        ASSERT_TRUE(format.load(&name, again.ptr()));
        // The first result has not been released yet, so different handles mean two separate
        // objects and not one address used again.
        EXPECT_NE(again.handle(), loaded.handle());
    }
    // The part's own shape stays without triangles: the mesh writers meshed a copy.
    EXPECT_EQ(MeshOf(ShapeOf(part.handle)).triangles, 0);
}

TEST_F(K40OCCFiles, AnEmptyListOrAScalingPlacementWritesNothing)
{
    Object part(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    TOCC_Matrix34Data scale = Translation(0, 0, 0);
    // Translation by nothing is the identity, so this makes a uniform scaling by 2.
    scale.a11 = scale.a22 = scale.a33 = 2;
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.name);
        g_messages.clear();
        const std::string path = PathOf(std::string("none.") + format.extension);
        const char* name = path.c_str();
        // The handle is valid and only the count is 0, so the message must come from the count.
        format.save(&name, 0, &part.handle, Record);
        ASSERT_EQ(g_messages.size(), 1u);
        EXPECT_EQ(g_messages[0], std::string(format.name) + " Write Error. No data to write");
        EXPECT_FALSE(fs::exists(path));
        format.save(&name, 0, &part.handle, nullptr); // quiet without a callback
    }
    OCC_PrsMgr_PresentableObject_SetLocation(part.handle, &scale);
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.name);
        g_messages.clear();
        const std::string path = PathOf(std::string("scaled.") + format.extension);
        const char* name = path.c_str();
        // Setting the scaled placement reported nothing. The refusal arrives here, once for each
        // save, and no file may be left behind.
        format.save(&name, 1, &part.handle, Record);
        ASSERT_EQ(g_messages.size(), 1u);
        EXPECT_EQ(g_messages[0], "Location with scaling transformation is forbidden");
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST_F(K40OCCFiles, AFileThatCannotBeWrittenFailsWithTheFormatsWriteError)
{
    Object part(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.name);
        g_messages.clear();
        // The folder "missing" is never created, so the writer cannot open its target. The text
        // then ends after "Write Error", unlike the one for an empty list.
        const std::string path = PathOf(std::string("missing/part.") + format.extension);
        const char* name = path.c_str();
        format.save(&name, 1, &part.handle, Record);
        ASSERT_EQ(g_messages.size(), 1u);
        EXPECT_EQ(g_messages[0], std::string(format.name) + " Write Error");
    }
}

TEST_F(K40OCCFiles, StructureOfTheFilesAsAnOutsideReaderSeesIt)
{
    Object a(BRepPrimAPI_MakeBox(10, 20, 30).Shape()), b(DrilledBox());
    // Both parts get the same red so that the VRML check below can see them share one material.
    OCC_AIS_InteractiveObject_SetColor(a.handle, 0xFF0000);
    OCC_AIS_InteractiveObject_SetColor(b.handle, 0xFF0000);
    const TOCC_Handle both[] = {a.handle, b.handle};
    for (const Format& format : Formats) {
        const std::string path = PathOf(std::string("two.") + format.extension);
        const char* name = path.c_str();
        format.save(&name, 2, both, Record);
    }
    ASSERT_TRUE(g_messages.empty()) << g_messages[0];

    const std::string step = ReadText(folder / "two.stp");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the file's first characters.
    EXPECT_EQ(step.rfind("ISO-10303-21;", 0), 0u);
    EXPECT_EQ(Occurrences(step, "MANIFOLD_SOLID_BREP"), 2);

    // IGES: 80-column records; the terminate record counts the lines of each section.
    std::istringstream iges(ReadText(folder / "two.igs"));
    std::string line, last;
    int counts[256] = {};
    while (std::getline(iges, line)) {
        ASSERT_EQ(line.size(), 80u) << line;
        // Column 73 of an IGES record, index 72, holds the section letter. The cast keeps a byte
        // above 127 from becoming a negative index.
        counts[static_cast<unsigned char>(line[72])]++;
        last = line;
    }
    ASSERT_EQ(last[72], 'T');
    // The terminate record is made of fields of eight columns, a letter and seven digits, so the
    // counts start at 1, 9, 17 and 25. "S0000001" gives 1.
    EXPECT_EQ(std::stoi(last.substr(1, 7)), counts['S']);
    EXPECT_EQ(std::stoi(last.substr(9, 7)), counts['G']);
    EXPECT_EQ(std::stoi(last.substr(17, 7)), counts['D']);
    EXPECT_EQ(std::stoi(last.substr(25, 7)), counts['P']);

    const std::string vrml = ReadText(folder / "two.wrl");
    EXPECT_EQ(vrml.rfind("#VRML V2.0 utf8", 0), 0u);
    EXPECT_EQ(Occurrences(vrml, "DEF Shape1 "), 1);
    EXPECT_EQ(Occurrences(vrml, "DEF Shape2 "), 1);
    // One appearance for the two red parts, named after the colour and the transparency.
    // (the kernel's writer gives the appearance a suffix of its own, the material keeps the name)
    EXPECT_EQ(Occurrences(vrml, "DEF RED0 Material"), 1);
    EXPECT_GE(Occurrences(vrml, " Appearance {"), 1);
    EXPECT_GE(Occurrences(vrml, "appearance USE RED0"), 2);
}

TEST_F(K40OCCFiles, StlFilesReadByAnOutsideReader)
{
    using namespace Qt::StringLiterals;
    int code = 0;
    // A trial import decides whether the test can run: a non-zero exit code skips it and does not
    // count as a failure.
    kp7test::RunTool(u"/usr/bin/python3"_s, {u"-c"_s, u"import stl"_s}, &code);
    if (code != 0)
        GTEST_SKIP() << "python3-stl is not installed";
    Object part(DrilledBox());
    const TOCC_Matrix34Data moved = Translation(10, 0, 0);
    OCC_PrsMgr_PresentableObject_SetLocation(part.handle, &moved);
    const std::string path = PathOf("outside.stl");
    const char* name = path.c_str();
    OCC_IO_STL_Save(&name, 1, &part.handle, Record);
    ASSERT_TRUE(g_messages.empty());
    // The path goes as an argument of its own: no shell sees it, whatever characters it holds.
    const QString out = kp7test::RunTool(u"/usr/bin/python3"_s,
        {u"-W"_s, u"ignore"_s, u"-c"_s,
         u"import stl,sys; m=stl.mesh.Mesh.from_file(sys.argv[1]); "
         "v,c,i=m.get_mass_properties(); print(v, m.x.min(), m.x.max(), m.z.min(), m.z.max())"_s,
         QString::fromStdString(path)},
        &code);
    ASSERT_EQ(code, 0) << out.toStdString();
    double volume = 0, xmin = 0, xmax = 0, zmin = 0, zmax = 0;
    const int n = std::sscanf(out.toStdString().c_str(), "%lf %lf %lf %lf %lf", &volume, &xmin, &xmax, &zmin, &zmax);
    // The script prints exactly five numbers. A smaller count means that the output was something
    // else, and the zeros set above would then be compared by mistake.
    ASSERT_EQ(n, 5);
    EXPECT_NEAR(volume, DrilledVolume, DrilledVolume * 0.01);
    EXPECT_NEAR(xmin, 10, 1e-3);
    EXPECT_NEAR(xmax, 110, 1e-3);
    EXPECT_NEAR(zmin, 0, 1e-3);
    EXPECT_NEAR(zmax, 100, 1e-3);
}

TEST_F(K40OCCFiles, LoadFailuresAnswerFalseWithTheFormatsReadError)
{
    const std::string garbage = PathOf("garbage.txt");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a loader opens the file.
    std::ofstream(garbage) << "this is no CAD file\n";
    const std::string missing = PathOf("missing.file");
    struct Case {
        Load load;
        const std::string* path;
        const char* message;
    } cases[] = {
        {OCC_IO_STEP_Load, &missing, "STEP Read Error"},
        {OCC_IO_STEP_Load, &garbage, "STEP Read Error"},
        {OCC_IO_IGES_Load, &missing, "IGES Read Error"},
        {OCC_IO_STL_Load, &missing, "STL Read Error"},
        {OCC_IO_BREP_Load, &garbage, "BREP Read Error"},
        {OCC_IO_BREP_Load, &missing, "BREP Read Error"},
        {OCC_IO_OBJ_Load, &missing, "OBJ Read Error"},
        {OCC_IO_VRML_Load, &garbage, "VRML Read Error"},
        {OCC_IO_VRML_Load, &missing, "VRML Read Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Result result;
        result.data.Handle = 77;
        const char* name = c.path->c_str();
        EXPECT_FALSE(c.load(&name, result.ptr()));
        // The message is the failure's printed form, which has the failure's type in front of the
        // text, so the text is searched for and not compared as a whole.
        EXPECT_NE(result.message().find(c.message), std::string::npos) << result.message();
        EXPECT_EQ(result.handle(), 77u);
        result.data.Handle = 0;
    }
}

TEST_F(K40OCCFiles, ObjLoadGivesOneFaceWithoutSurfaceCarryingTheTriangles)
{
    const std::string path = PathOf("quad.obj");
    // A square of side 10 in the plane z = 0, split along the diagonal from vertex 1 to vertex 3.
    // The two f lines account for the two triangles expected below.
    std::ofstream(path) << "v 0 0 0\nv 10 0 0\nv 10 10 0\nv 0 10 0\nf 1 2 3\nf 1 3 4\n";
    const char* name = path.c_str();
    Result result;
    ASSERT_TRUE(OCC_IO_OBJ_Load(&name, result.ptr())) << result.message();
    const TopoDS_Shape shape = ShapeOf(result.handle());
    ASSERT_EQ(shape.ShapeType(), TopAbs_FACE);
    TopLoc_Location location;
    // The face carries only triangles, so it has to be measured with MeshOf; there is no surface
    // to take geometry from.
    EXPECT_TRUE(BRep_Tool::Surface(TopoDS::Face(shape), location).IsNull());
    const Mesh mesh = MeshOf(shape);
    EXPECT_EQ(mesh.triangles, 2);
    EXPECT_EQ(mesh.box.xmax, 10);
}

} // namespace

} // namespace k40occfilestest
