// The pipe fittings on the kernel and in the painters: reducers, the bend and the conical
// intermediate pipe saved as STL and measured by python3-stl, the bend's front view painted
// to DXF and read by ezdxf; both readers are independent of the program.

#include "tdb40/bauteil/RohrformteilTest.h"

#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"

#include <QDir>
#include <QProcess>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

/// What python3 prints for the script and its argument.
QString FormteilPython(const QString& script, const QString& file)
{
    QProcess py;
    // With -c, python puts the string itself at sys.argv[0], so the file arrives as sys.argv[1],
    // where both scripts look for it. The -W ignore keeps library warnings off the error stream,
    // which is printed when the exit code is not 0.
    py.start(u"/usr/bin/python3"_s, {u"-W"_s, u"ignore"_s, u"-c"_s, script, file});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed();
}

double FormteilStlVolume(const QString& file)
{
    return FormteilPython(u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
                          u"print(m.get_mass_properties()[0])"_s,
                          file)
        .toDouble();
}

class RohrformteilOccTest : public RohrformteilTest {
protected:
    void SetUp() override
    {
        RohrformteilTest::SetUp();
        ShutdownOcc();
        // The kernel gets the media directory with a trailing slash, and the BREP folder is made
        // before the TOCC is constructed. The occ object is local and ends with SetUp, so the
        // tests rely on what its construction leaves in place until ShutdownOcc.
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        ShutdownOcc();
        RohrformteilTest::TearDown();
    }
    template<class L> TBauReduzierung* Reduzierung(const QString& artikelNr)
    {
        auto* r = New<L>(114.3, 3.6);
        r->SetArtikelNr(artikelNr);
        r->SetDurchm2(60.3);
        r->SetLaenge(100);
        return r;
    }

    // Both directories are members so that they outlive TearDown: the kernel has been given the
    // path of m_media and is shut down before the directory is deleted.
    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};

TEST_F(RohrformteilOccTest, TheSolidsEncloseTheirMaterialVolume)
{
    auto* bogen = m_db.Grp().AddList<TBauBogenLinkList>()->Add();
    bogen->SetArtikelNr(u"B-50"_s);
    bogen->SetDurchm(60.3);
    bogen->SetWandst(2.9);
    bogen->SetRadius(76.1);
    auto* konisch = New<TBauZwischenrohrKonischLinkList>(88.9, 3.2);
    konisch->SetArtikelNr(u"ZK-80"_s);
    konisch->SetDurchm2(60.3);
    konisch->SetLaenge(300);
    konisch->SetLaenge1(100);
    konisch->SetKonusLaenge(50);

    // The reducers' parts come only with the file export.
    for (TTDBBauteil* part : {static_cast<TTDBBauteil*>(Reduzierung<TBauReduzierungKonzLinkList>(u"RK-100"_s)),
                              static_cast<TTDBBauteil*>(Reduzierung<TBauReduzierungExzLinkList>(u"RE-100"_s)), static_cast<TTDBBauteil*>(konisch)}) {
        SCOPED_TRACE(part->ArtikelNr().toStdString());
        const QString file = m_dir.filePath(part->ArtikelNr() + u".stl"_s);
        part->SaveAs3DFile(file, TOCC_FileType::STL);
        ASSERT_TRUE(QFile::exists(file));
        // The expected volume is the part's own calculation, the measured one comes from the mesh.
        // Flat facets only approximate round walls, hence the margin of 2 percent.
        const double expected = part->GetMaterialVolumen();
        EXPECT_NEAR(std::abs(FormteilStlVolume(file)), expected, 0.02 * expected);
    }
    // The bend built for 90 degrees holds the catalogued quarter torus.
    const QString file = m_dir.filePath(u"bogen.stl"_s);
    {
        TOCC_Document doc;
        ASSERT_TRUE(bogen->CreateGraphic3D(doc.Root(), 90.0));
        doc.Save(file, TOCC_FileType::STL);
    }
    // Ring area times the arc of the centre line: pi * (30.15² - 27.25²) = 522.95, times 76.1 * pi
    // / 2 = 119.54, gives 62512.
    EXPECT_NEAR(std::abs(FormteilStlVolume(file)), 62512, 0.02 * 62512);
}

TEST_F(RohrformteilOccTest, TheBendsFrontViewReadsBackFromDxf)
{
    auto* bogen = m_db.Grp().AddList<TBauBogenLinkList>()->Add();
    bogen->SetDurchm(60.3);
    bogen->SetWandst(2.9);
    bogen->SetRadius(76.1);
    std::unique_ptr<TNLGraphicGroup> g(bogen->GetGraphic(TNLSight::Front));
    const QString file = m_dir.filePath(u"bogen.dxf"_s);
    {
        // The block closes the file before python opens it; otherwise buffered output could still
        // be missing.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g->SaveAsDXF(&out, u"0"_s, nullptr, TNLRect2d(1, 1, 1, 1));
    }
    // Collects the corner points of polylines and lines and prints their bounding box; other
    // entity types do not count. A drawing without such points makes min() raise, so the exit code
    // check fails and the box does not have four fields.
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
    const QStringList box = FormteilPython(script, file).split(u' ');
    ASSERT_EQ(box.size(), 4);
    // The quarter ring from (-ro, 0) round the centre (R, 0) up to (R, R + ro).
    EXPECT_NEAR(box[0].toDouble(), -30.15, 0.1);
    // The script rounds to one decimal, which shifts a value by up to 0.05, so the tolerance of
    // 0.1 still holds: 76.1 + 30.15 = 106.25 may arrive as 106.2 or 106.3.
    EXPECT_NEAR(box[1].toDouble(), 76.1, 0.1);
    EXPECT_NEAR(box[2].toDouble(), 0, 0.1);
    EXPECT_NEAR(box[3].toDouble(), 76.1 + 30.15, 0.1);
}

} // namespace
} // namespace tdb40::test
