// The end caps on the kernel and in the painters: the revolved heads and the drilled plate
// saved as STL and measured by python3-stl, the head sections painted to DXF and read by
// ezdxf; both readers are independent of the program.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteilendbodenocctest {

namespace {

/// What python3 prints for the script and its argument.
QString Python(const QString& script, const QString& file)
{
    QProcess py;
    // With -c the file arrives in the script as sys.argv[1]; -W ignore keeps Python's warnings out
    // of the error output.
    py.start(u"/usr/bin/python3"_s, {u"-W"_s, u"ignore"_s, u"-c"_s, script, file});
    // Waits up to 60 seconds. Failures here do not stop the test, so callers still have to cope
    // with empty or partial text.
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // print ends with a line break, which is trimmed so that callers can convert or split the text
    // directly.
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed();
}

double StlVolume(const QString& file)
{
    return Python(u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
                  u"print(m.get_mass_properties()[0])"_s,
                  file)
        .toDouble();
}

// Starts the kernel anew for each test on a media directory of its own and puts an end-cap group
// into the document. The helpers fill that group's lists; their article numbers also serve as file
// names.
class EndbodenOccTest : public BauteilTest {
protected:
    void SetUp() override
    {
        BauteilTest::SetUp();
        // The old kernel must be gone and the directory BREP present before the new kernel
        // receives the media path.
        ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        // The object itself ends with SetUp, yet the tests go on using the kernel until TearDown
        // shuts it down.
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
        m_grp = new TBauEndbodenGrp(&m_db.Grp());
        m_db.Grp().Add(m_grp);
    }
    void TearDown() override
    {
        // The kernel goes before the base fixture. The temporary directories are members and
        // outlive this call.
        ShutdownOcc();
        BauteilTest::TearDown();
    }

    // A head of diameter 500 whose Breite of 130 is its height from rim to crown, as the section
    // test measures it.
    TBauKloepperb* Kloepperb()
    {
        TBauKloepperb* k = m_grp->KloepperbList()->Add();
        k->SetArtikelNr(u"KB-500"_s);
        k->SetDurchmesser(500);
        k->SetBreite(130);
        k->SetHauptRadius(500);
        k->SetNebenRadius(50);
        k->SetWandst(5);
        return k;
    }
    // No height is set here; the part reports one through Breite(), and the section test compares
    // with that.
    TBauFlachgew* Flachgew()
    {
        TBauFlachgew* f = m_grp->FlachgewList()->Add();
        f->SetArtikelNr(u"FG-500"_s);
        f->SetDurchmesser(500);
        f->SetRadius(500);
        f->SetWandst(10);
        return f;
    }

    QTemporaryDir m_media;
    QTemporaryDir m_dir;
    TBauEndbodenGrp* m_grp = nullptr;
};

TEST_F(EndbodenOccTest, TheSolidsEncloseTheirMaterialVolume)
{
    TBauEndboden* plate = m_grp->EinkList()->Add();
    plate->SetArtikelNr(u"EB-1"_s);
    plate->SetBreite(500);
    plate->SetHoehe(300);
    plate->SetWandst(10);
    plate->SetRadius1(20);
    plate->SetRadius2(40);
    plate->Bohrung1()->SetDurchm(60);
    // The drillings lie clear of each other and of the edges: x from 70 to 130 and from 385 to 415
    // on a plate 500 wide.
    plate->Bohrung1()->SetXPos(100);
    plate->Bohrung1()->SetYPos(150);
    plate->Bohrung2()->SetDurchm(30);
    plate->Bohrung2()->SetXPos(400);
    plate->Bohrung2()->SetYPos(200);
    // Radii 30 and 15 through the wall of 10 give about 35343. The part's material volume leaves
    // drillings in, but the solid has them cut out. That is more than 2 percent of the plate, so a
    // solid without its holes would fail.
    const double holes = (30.0 * 30 + 15.0 * 15) * std::numbers::pi * 10;

    struct Case {
        TTDBBauteil* part;
        double volume;
    };
    // A volume of 0 stands for the part's own material volume, which is right for the heads as
    // they have no drillings.
    const Case cases[] = {
        {Kloepperb(), 0},
        {Flachgew(), 0},
        {plate, plate->GetMaterialVolumen() - holes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part->ArtikelNr().toStdString());
        const double expected = c.volume > 0 ? c.volume : c.part->GetMaterialVolumen();
        const QString file = m_dir.filePath(c.part->ArtikelNr() + u".stl"_s);
        c.part->SaveAs3DFile(file, TOCC_FileType::STL);
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_NEAR(std::abs(StlVolume(file)), expected, 0.02 * expected);
    }
}

TEST_F(EndbodenOccTest, TheHeadSectionsReadBackFromDxf)
{
    // Gathers the points of polylines and lines and prints smallest and largest x, then smallest
    // and largest y. Other entities are ignored; with no points at all min() raises an error and
    // the exit code shows it.
    const QString script = u"import sys, ezdxf\n"
                           u"doc = ezdxf.readfile(sys.argv[1])\n"
                           u"pts = []\n"
                           u"for e in doc.modelspace():\n"
                           u"    if e.dxftype() == 'LWPOLYLINE':\n"
                           u"        pts += [(p[0], p[1]) for p in e.get_points()]\n"
                           u"    elif e.dxftype() == 'POLYLINE':\n"
                           u"        pts += [(v.dxf.location[0], v.dxf.location[1]) for v in e.vertices]\n"
                           u"    elif e.dxftype() == 'LINE':\n"
                           u"        pts += [(e.dxf.start[0], e.dxf.start[1]), (e.dxf.end[0], e.dxf.end[1])]\n"
                           u"xs = [p[0] for p in pts]; ys = [p[1] for p in pts]\n"
                           u"print('%.1f %.1f %.1f %.1f' % (min(xs), max(xs), min(ys), max(ys)))\n"_s;
    TBauKloepperb* k = Kloepperb();
    TBauFlachgew* f = Flachgew();
    struct Case {
        TTDBBauteil* part;
        double height;
    };
    // The first height is the number set by the helper, the second is the one the part works out.
    for (const Case& c : {Case{k, 130}, Case{f, f->Breite()}}) {
        SCOPED_TRACE(c.part->ArtikelNr().toStdString());
        std::unique_ptr<TNLGraphicGroup> g(c.part->GetGraphic(TNLSight::Left));
        const QString file = m_dir.filePath(c.part->ArtikelNr() + u".dxf"_s);
        {
            // The inner block closes the file, so the DXF is completely written before Python
            // opens it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g->SaveAsDXF(&out, u"0"_s, nullptr, TNLRect2d(1, 1, 1, 1));
        }
        const QStringList box = Python(script, file).split(u' ');
        // Empty output splits into one piece, and stopping here keeps the indexes below valid.
        ASSERT_EQ(box.size(), 4);
        // The section spans the rim plane to the crown and the full diameter.
        EXPECT_NEAR(box[0].toDouble(), 0, 0.1);
        EXPECT_NEAR(box[1].toDouble(), c.height, 0.2);
        // Half the diameter of 500 to either side of the axis.
        EXPECT_NEAR(box[2].toDouble(), -250, 0.1);
        EXPECT_NEAR(box[3].toDouble(), 250, 0.1);
    }
}

} // namespace
} // namespace tdb40bauteilendbodenocctest

} // namespace tdb40::test
