// Profiles and consoles on the kernel and through the painters: the parts saved as STL and
// measured by python3-stl (independent of the program), and the six views of a C-profile, a
// console pot and a separator console painted with the catalogue's screen style sheet.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Runs numpy-stl in a separate Python process and takes the first mass property, the volume. With
// -c, argv[0] is "-c", so the file arrives as argv[1]. The absolute value drops the sign, which
// depends on how the facets are oriented.
double ProfilStlVolume(const QString& file)
{
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
              u"print(m.get_mass_properties()[0])"_s,
              file});
    // Both checks are non-fatal: if Python fails, the empty output converts to 0 and the caller's
    // volume comparison fails as well.
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return std::abs(QString::fromUtf8(py.readAllStandardOutput()).trimmed().toDouble());
}

/// The area of a closed polygon (shoelace).
double ProfilPolygonArea(const TNLPoint2dArray& points)
{
    // Each edge adds a cross product, and the modulo joins the last point back to the first. For a
    // 100 x 3 rectangle the terms are 0, 300, 300 and 0, so 600 / 2 = 300. The absolute value
    // makes the winding direction irrelevant, and no points give 0.
    double a = 0;
    for (int32_t i = 0; i < points.Length(); ++i) {
        const TNLPoint2d& p = points[i];
        const TNLPoint2d& q = points[(i + 1) % points.Length()];
        a += p.X * q.Y - q.X * p.Y;
    }
    return std::abs(a) / 2;
}

// Fixture with a running kernel and one empty group each for profiles, end caps and consoles. It
// keeps raw pointers to the groups and does not delete them itself; SetUp hands them to
// m_db.Grp().
class ProfilOccTest : public BauteilTest {
protected:
    void SetUp() override
    {
        BauteilTest::SetUp();
        // Drops any kernel state an earlier test left behind, so that the setup below works with
        // this test's own media directory.
        ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
        m_profile = new TBauProfilGrp(&m_db.Grp());
        m_db.Grp().Add(m_profile);
        m_endboden = new TBauEndbodenGrp(&m_db.Grp());
        m_db.Grp().Add(m_endboden);
        m_konsole = new TBauKonsoleGrp(&m_db.Grp());
        m_db.Grp().Add(m_konsole);
    }
    void TearDown() override
    {
        // The kernel goes down while m_media still exists, because members are destroyed only
        // after TearDown.
        ShutdownOcc();
        BauteilTest::TearDown();
    }

    // Wall 3 and legs of 25 leave a slot of 100 - 2 * 25 = 50 and a clear inside of 94 x 134.
    TBauCProfil* CProfil()
    {
        TBauCProfil* c = m_profile->CProfilList()->Add();
        c->SetArtikelNr(u"C100"_s);
        c->SetBreite(100);
        c->SetHoehe(140);
        c->SetWandst(3);
        c->SetRadius1(6);
        c->SetRadius2(4);
        c->SetSchenkel(25);
        return c;
    }
    TBauHYSStehkonsole* Stehkonsole()
    {
        TBauHYSStehkonsole* k = m_konsole->HYSStehkonsoleList()->Add();
        k->SetArtikelNr(u"HYS-K"_s);
        k->SetBreite(200);
        k->SetHoehe(300);
        k->SetSchenkel1(50);
        k->SetSchenkel2(80);
        k->SetProfilbreite(100);
        k->SetWandst(5);
        return k;
    }

    QTemporaryDir m_media;
    QTemporaryDir m_dir;
    TBauProfilGrp* m_profile = nullptr;
    TBauEndbodenGrp* m_endboden = nullptr;
    TBauKonsoleGrp* m_konsole = nullptr;
};

TEST_F(ProfilOccTest, TheSolidsEncloseTheirMaterialVolume)
{
    // A square tube without size is built 1000 mm long.
    TBauVierkantrohr* v = m_profile->VierkantrohrList()->Add();
    v->SetArtikelNr(u"VR100"_s);
    v->SetBreite(100);
    v->SetHoehe(100);
    v->SetWandst(4);
    v->SetRadius(8);
    const QString tube = m_dir.filePath(u"vierkantrohr.stl"_s);
    v->SaveAs3DFile(tube, TOCC_FileType::STL);
    ASSERT_TRUE(QFile::exists(tube));
    // The section is about 1467.33 mm², so 1000 mm give about 1,467,330 mm³. The 2 % margin is
    // needed because STL replaces the rounded corners by flat facets.
    const double expected = v->GetMaterialQuerschnitt() * 1000;
    EXPECT_NEAR(ProfilStlVolume(tube), expected, 0.02 * expected);

    // The shoe: its C-profile piece and both end caps, none overlapping another.
    TBauCProfil* c = CProfil();
    TBauEndboden* e = m_endboden->EinkList()->Add();
    e->SetArtikelNr(u"EB"_s);
    // 94 x 134 is the inside of the C-profile: 100 - 2 * 3 by 140 - 2 * 3.
    e->SetBreite(94);
    e->SetHoehe(134);
    e->SetWandst(3);
    TBauKonsoleSchuh* shoe = m_konsole->KonsoleSchuhList()->Add();
    shoe->SetArtikelNr(u"KS"_s);
    shoe->SetLaenge(300);
    shoe->ProfilLink()->SetTypedObject(c);
    shoe->EndbodenLink()->SetTypedObject(e);
    const QString shoeFile = m_dir.filePath(u"schuh.stl"_s);
    shoe->SaveAs3DFile(shoeFile, TOCC_FileType::STL);
    ASSERT_TRUE(QFile::exists(shoeFile));
    // The mesh is measured against the volume the shoe computes from its own data, so a cap that
    // is lost or misplaced into the profile can show up here.
    EXPECT_NEAR(ProfilStlVolume(shoeFile), shoe->GetMaterialVolumen(), 0.02 * shoe->GetMaterialVolumen());

    // The separator console's prism: its section times the plate's width.
    TBauHYSStehkonsole* k = Stehkonsole();
    const QString consoleFile = m_dir.filePath(u"stehkonsole.stl"_s);
    {
        // The block ends the document's life before the saved file is measured.
        TOCC_Document doc;
        TOCC_Node* node = nullptr;
        ASSERT_TRUE(k->CreateGraphic3D(doc.Root(), node));
        doc.Save(consoleFile, TOCC_FileType::STL);
    }
    ASSERT_TRUE(QFile::exists(consoleFile));
    // The depth of 100 equals the Profilbreite set in Stehkonsole(), not its Breite of 200.
    const double prism = ProfilPolygonArea(k->Section()) * 100;
    EXPECT_NEAR(ProfilStlVolume(consoleFile), prism, 0.02 * prism);
}

TEST_F(ProfilOccTest, TheSixViewsPaintWithTheCatalogueStyleSheet)
{
    // Qt needs a QGuiApplication for fonts, so under a plain QCoreApplication the test is skipped
    // instead of failing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "no GUI application";
    TBauCProfil* c = CProfil();
    TBauKonsoleTopf* topf = m_konsole->KonsoleTopfList()->Add();
    topf->SetDurchm(200);
    topf->SetHoehe(80);
    topf->SetWandst(3);
    topf->SetRadius(20);
    topf->SetDurchm1(100);
    topf->SetHoehe1(10);
    topf->SetBohrung(20);
    TBauHYSStehkonsole* k = Stehkonsole();
    const TNLSight sides[] = {TNLSight::Above, TNLSight::Under, TNLSight::Front,
                              TNLSight::Behind, TNLSight::Left,  TNLSight::Right};
    // One row per component, one column per side, 400 mm to the cell; the C-profile with its
    // clear area filled.
    TNLGraphicGroup all;
    for (int col = 0; col < 6; ++col) {
        TNLGraphicGroup* row[] = {c->GetGraphic(sides[col], 300, 30), topf->GetGraphic(sides[col]),
                                  k->GetGraphic(sides[col])};
        for (int r = 0; r < 3; ++r) {
            ASSERT_NE(row[r], nullptr);
            // World Y points up, so later rows move down by negative offsets.
            row[r]->Move(400.0 * col, -400.0 * r);
            all.Add(row[r]);
        }
    }
    const int w = 1200, h = 600;
    TNLBitmapPainter painter(w, h, 96, ScreenStyleSheet());
    painter.BeginPaint();
    // 2400 x 1200 mm on 1200 x 600 pixels is half a pixel per mm, which turns each 400 mm cell
    // into 200 pixels. The origin of the first cell lies 150 mm from its left edge and 250 mm
    // below its top.
    const TNLRect2d world(-150, 250, 2250, -950);
    painter.SetWorldTransformation(TNLRect2d(0, 0, w, h), TNLRect2d(0, 0, 0, 0), world, TNLAlign::aCenter,
                                   TNLPoint2d(world.CenterX(), world.CenterY()), 1.0);
    all.Paint(&painter);
    painter.EndPaint();
    const QImage& image = painter.Bitmap()->Image();
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 6; ++col) {
            int ink = 0;
            for (int y = 200 * r; y < 200 * (r + 1); ++y)
                for (int x = 200 * col; x < 200 * (col + 1); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                        ++ink;
            // More than 100 of the cell's 40,000 pixels must be inked: enough to detect a blank
            // view, but no check of its shape.
            EXPECT_GT(ink, 100) << "row " << r << ", side " << col;
        }
    // Writes the picture for inspection only when the variable names a directory; the test result
    // does not depend on it.
    if (const QByteArray dump = qgetenv("KP7_PNG_DUMP_DIR"); !dump.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dump)).filePath(u"profil-konsole.png"_s));
}

} // namespace
} // namespace tdb40::test
