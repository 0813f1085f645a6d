// Nozzles on the kernel and through the painters: the conical nozzle's solid measured by
// python3-stl, the flanged nozzle stacked of its tube and the flange's CAD file, many equal
// nozzles sharing one shape, and the six views of conical, flanged and FERNO nozzles painted
// into a bitmap with the catalogue's screen style sheet.

#include "tdb40/bauteil/StutzenTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_AIS_ShapeCache.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "tdb40/TDB40Builder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

/// Volume, then the extents in x, y and z (min, max each), read by python3-stl.
std::vector<double> StutzenStlFacts(const QString& file)
{
    // The script gets the file name as sys.argv[1] and prints seven numbers on one line. The
    // EXPECTs don't stop the test, so after a failed run the list can come back short or empty;
    // callers check its size for 7 before they index it.
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
              u"print(m.get_mass_properties()[0], m.x.min(), m.x.max(), m.y.min(), m.y.max(), m.z.min(), m.z.max())"_s,
              file});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    std::vector<double> values;
    for (const QString& s : QString::fromUtf8(py.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts))
        values.push_back(s.trimmed().toDouble());
    return values;
}

// Gives each test a freshly started kernel on a new media directory, so that CAD files put there
// by one test are not found by the next.
class StutzenOccTest : public StutzenTest {
protected:
    void SetUp() override
    {
        StutzenTest::SetUp();
        // The shutdown comes first so that the TOCC object below starts the kernel with this
        // test's media path. That object ends with SetUp; the test bodies work through the
        // library's global functions, such as GetOccBrepPath().
        ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        // The kernel goes down before the base fixture. The two temporary directories are members
        // and are deleted later still, with the fixture object, so their files exist during the
        // whole shutdown.
        ShutdownOcc();
        StutzenTest::TearDown();
    }

    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};

TEST_F(StutzenOccTest, TheConicalSolidEnclosesItsMaterialVolume)
{
    // Two cones cover both directions: one narrows from 60.3 to 48.3, the other widens from 60.3
    // to 76.1 on a shoulder of 56 by 4, so its solid reaches from -4 to 100.
    TBauKonischerStutzen* narrowing = NewKonus();
    TBauKonischerStutzen* widening = NewKonus(u"KS76"_s);
    widening->SetKonusDurchm(76.1);
    widening->SetAnsatzDurchm(56);
    widening->SetAnsatzHoehe(4);
    for (TBauKonischerStutzen* k : {narrowing, widening}) {
        SCOPED_TRACE(k->ArtikelNr().toStdString());
        const QString file = m_dir.filePath(k->ArtikelNr() + u".stl"_s);
        k->SaveAs3DFile(file, TOCC_FileType::STL);
        ASSERT_TRUE(QFile::exists(file));
        const std::vector<double> facts = StutzenStlFacts(file);
        ASSERT_EQ(facts.size(), 7u);
        const double v = k->GetMaterialVolumen();
        // The sign of a mesh volume depends on the winding of its triangles, hence abs. The 3 %
        // leaves room for the flat facets that replace the round walls.
        EXPECT_NEAR(std::abs(facts[0]), v, 0.03 * v);
        // Upright: the axis along Z from the shoulder's bottom to the cone's end.
        EXPECT_NEAR(facts[5], -k->AnsatzHoehe(), 0.01);
        EXPECT_NEAR(facts[6], 100, 0.01);
        EXPECT_NEAR(facts[2] - facts[1], std::max(60.3, k->KonusDurchm()), 0.5);
    }
}

TEST_F(StutzenOccTest, TheFlangeOfItsCadFileStandsOnTheTube)
{
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    // The flange builds no part for a nozzle: its CAD file stands in, here its own part saved.
    f->SaveAs3DFile(GetOccBrepPath() + u"VF50.brep"_s, TOCC_FileType::BREP);
    ASSERT_TRUE(QFile::exists(GetOccBrepPath() + u"VF50.brep"_s));
    SignTestMedia(m_media.path());
    TBauFlanschStutzen* s = NewStutzen(NewRohr(), f, 200);
    TOCC_Document doc;
    ASSERT_TRUE(s->CreateGraphic3D(doc.Root()));
    const QString file = m_dir.filePath(u"fs.stl"_s);
    doc.Save(file, TOCC_FileType::STL);
    const std::vector<double> facts = StutzenStlFacts(file);
    ASSERT_EQ(facts.size(), 7u);
    // The tube stands on 0 and is 200 long, and the flange adds 45; 165 is the flange's outer
    // diameter. Without the flange's file the top would stay at 200.
    EXPECT_NEAR(facts[5], 0, 0.01);
    EXPECT_NEAR(facts[6], 245, 0.01) << "the flange's sealing face at Lr + its height";
    EXPECT_NEAR(facts[2] - facts[1], 165, 0.5);
    const double v = s->GetMaterialVolumen();
    EXPECT_NEAR(facts[0], v, 0.03 * v);
}

TEST_F(StutzenOccTest, EqualNozzlesShareOneTubeShape)
{
    // All nozzles use the same tube, flange and length, and the position is set on the node, so it
    // makes no new shape. No flange file is saved in this test, which leaves the tube as the one
    // shape to count.
    TBauNahtlosStahlRohr* r = NewRohr();
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    TOCC_Document doc;
    for (int i = 0; i < 50; ++i) {
        TBauFlanschStutzen* s = NewStutzen(r, f, 200);
        TOCC_Node* node = nullptr;
        ASSERT_TRUE(s->CreateGraphic3D(doc.Root(), node));
        node->SetPosX(100.0 * i);
    }
    doc.Save(m_dir.filePath(u"reihe.stl"_s), TOCC_FileType::STL);
    EXPECT_EQ(doc.AIS_ShapeCache()->Count(), 1) << "one tube R60 of 200 for all";
}

TEST_F(StutzenTest, TheSixViewsOfTheNozzlesPaintWithTheCatalogueStyleSheet)
{
    // The bitmap painter measures fonts, which takes a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "no GUI application";
    TBauKonischerStutzen* k = NewKonus();
    k->SetLaenge(120);
    k->SetAnsatzDurchm(56);
    k->SetAnsatzHoehe(4);
    TBauFlanschStutzen* aufKonus = NewStutzen(k, NewVorschweissFlansch(), 0);
    TBauFlanschStutzen* aufRohr = NewStutzen(NewRohr(), NewVorschweissFlansch(), 120);
    TBauFernoFlanschStutzen* ferno = NewFerno(NewNippel(), NewVorschweissFlansch(), 100);
    TTDBBauteil* rows[] = {k, aufKonus, aufRohr, ferno};
    const TNLSight sides[] = {TNLSight::Above, TNLSight::Under, TNLSight::Front,
                              TNLSight::Behind, TNLSight::Left,  TNLSight::Right};
    constexpr int kRows = int(std::size(rows));
    TNLGraphicGroup all;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < 6; ++col) {
            TNLGraphicGroup* g = rows[row]->GetGraphic(sides[col]);
            ASSERT_NE(g, nullptr);
            // Side views stand on their base: centre them in their cell.
            const bool side = col >= 2;
            // Cells are 250 units apart. A side view 165 high, drawn from 0 upwards, comes to lie
            // from -90 to 75 around its cell's centre and so keeps within the 125 on either side.
            g->Move(250.0 * col, -250.0 * row - (side ? 90 : 0));
            all.Add(g);
        }
    const int w = 900, h = 150 * kRows;
    TNLBitmapPainter painter(w, h, 96, ScreenStyleSheet());
    painter.BeginPaint();
    // Six columns make 1500 units over 900 pixels, four rows 1000 over 600: 0.6 pixels per unit
    // both ways, so a cell is exactly 150 by 150 pixels. The pixel count below relies on it.
    const TNLRect2d r(-125, 125, 1375, 125 - 250.0 * kRows);
    painter.SetWorldTransformation(TNLRect2d(0, 0, w, h), TNLRect2d(0, 0, 0, 0), r, TNLAlign::aCenter,
                                   TNLPoint2d(r.CenterX(), r.CenterY()), 1.0);
    all.Paint(&painter);
    painter.EndPaint();
    const QImage& image = painter.Bitmap()->Image();
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < 6; ++col) {
            // The mask drops the alpha byte, so just the colour is compared with white. More than
            // 100 of a cell's 22500 pixels must be coloured, which shows that a view was painted,
            // not that it is right.
            int ink = 0;
            for (int y = 150 * row; y < 150 * (row + 1); ++y)
                for (int x = 150 * col; x < 150 * (col + 1); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                        ++ink;
            EXPECT_GT(ink, 100) << "row " << row << ", side " << col;
        }
    if (const QByteArray dump = qgetenv("KP7_PNG_DUMP_DIR"); !dump.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dump)).filePath(u"stutzen.png"_s));
}

} // namespace
} // namespace tdb40::test
