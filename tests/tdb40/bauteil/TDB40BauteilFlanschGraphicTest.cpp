// Flanges on the kernel and through the painters: the STL of the parts read back by python3-stl,
// the views written as DXF and read back by ezdxf, and the six views painted into a bitmap
// with the catalogue's screen style sheet.

#include "tdb40/bauteil/FlanschTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOccLibraryHandler.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteilflanschgraphictest {

namespace {

/// Runs a python3 script (Debian's, which has the readers) on a file; its output split at blanks.
std::vector<double> Python(const QString& script, const QString& file)
{
    QProcess py;
    py.start(u"/usr/bin/python3"_s, {u"-W"_s, u"ignore"_s, u"-c"_s, script, file});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    std::vector<double> values;
    for (const QString& s : QString::fromUtf8(py.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts))
        values.push_back(s.trimmed().toDouble());
    return values;
}

/// Volume, then the extents in x, y and z (min, max each).
std::vector<double> StlFacts(const QString& file)
{
    return Python(u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
                  u"print(m.get_mass_properties()[0], m.x.min(), m.x.max(), m.y.min(), m.y.max(), m.z.min(), m.z.max())"_s,
                  file);
}

class FlanschOccTest : public FlanschTest {
protected:
    void SetUp() override
    {
        FlanschTest::SetUp();
        ShutdownOcc();
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        ShutdownOcc();
        FlanschTest::TearDown();
    }
    std::vector<double> Save(TTDBBauteil* b, const QString& name)
    {
        const QString file = m_dir.filePath(name);
        b->SaveAs3DFile(file, TOCC_FileType::STL);
        EXPECT_TRUE(QFile::exists(file));
        return StlFacts(file);
    }

    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};

TEST_F(FlanschOccTest, TheWeldingNeckPartEnclosesItsMaterialVolume)
{
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    const std::vector<double> four = Save(f, u"vf4.stl"_s);
    ASSERT_EQ(four.size(), 7u);
    const double v4 = f->MaterialVolumen();
    EXPECT_NEAR(four[0], v4, 0.03 * v4);
    EXPECT_NEAR(four[2] - four[1], 165, 0.5) << "the plate's diameter across";

    // Every bolt hole is cut: eight holes take twice what four take, in the part as in the
    // material volume.
    f->SetAnzahlSchrauben(8);
    const std::vector<double> eight = Save(f, u"vf8.stl"_s);
    ASSERT_EQ(eight.size(), 7u);
    const double v8 = f->MaterialVolumen();
    EXPECT_NEAR(eight[0], v8, 0.03 * v8);
    EXPECT_NEAR(four[0] - eight[0], v4 - v8, 0.05 * (v4 - v8));
}

TEST_F(FlanschOccTest, TheBlindFlangePartIsAsWideAndHighAsTheFlange)
{
    TBauBlindFlansch* f = NewBlindFlansch();
    const std::vector<double> facts = Save(f, u"bf.stl"_s);
    ASSERT_EQ(facts.size(), 7u);
    EXPECT_NEAR(facts[2] - facts[1], 200, 0.5);
    EXPECT_NEAR(facts[4] - facts[3], 200, 0.5);
    EXPECT_NEAR(facts[6] - facts[5], 20, 1e-3);
    // The sealing face is a part of the plate's height: the volume lies between the plate less
    // its face ring and the full plate, less the holes.
    const double v = f->MaterialVolumen();
    EXPECT_LT(facts[0], v);
    EXPECT_GT(facts[0], v - std::numbers::pi * (100 * 100 - 64 * 64) * 3);
}

// --- painters ---------------------------------------------------------------------------------

TEST_F(FlanschTest, TheViewsWrittenAsDxfReadBack)
{
    TBauVorschweissFlansch* vf = NewVorschweissFlansch();
    TBauLosFlansch* lf = m_grp->LosFlanschGrp()->PN16List()->Add();
    lf->SetInnenDurchmesser(62);
    lf->SetFase(2);
    lf->SetFlanschDurchm(165);
    lf->SetFlanschHoehe(16);
    lf->AnschlussLink()->SetTypedObject(NewBoerdel());
    QTemporaryDir dir;
    struct Case {
        TTDBBauteil* bauteil;
        TNLSight side;
        double width;
        double height;
    };
    const Case cases[] = {
        {vf, TNLSight::Front, 165, 45},
        {vf, TNLSight::Above, 165, 165},
        {lf, TNLSight::Left, 165, 40},
        {lf, TNLSight::Under, 165, 165},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        std::unique_ptr<TNLGraphicGroup> g(c.bauteil->GetGraphic(c.side));
        const QString file = dir.filePath(u"ansicht%1.dxf"_s.arg(n++));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            g->SaveAsDXF(&f, u"KORplan"_s, DXFStyleSheet(), TNLRect2d(0, 0, 0, 0));
        }
        const std::vector<double> facts =
            Python(u"import sys, ezdxf\nfrom ezdxf import bbox\ndoc = ezdxf.readfile(sys.argv[1])\n"
                   u"assert not doc.audit().has_errors\nbox = bbox.extents(doc.modelspace())\n"
                   u"print(len(doc.modelspace()), box.size.x, box.size.y)"_s,
                   file);
        ASSERT_EQ(facts.size(), 3u);
        EXPECT_GT(facts[0], 0);
        // The drawing's proportions survive whatever unit the file is written in.
        EXPECT_NEAR(facts[2] / facts[1], c.height / c.width, 0.01);
    }
}

TEST_F(FlanschTest, TheSixViewsOfEachFlangePaintWithTheCatalogueStyleSheet)
{
    // The bitmap painter measures fonts, which takes a GUI application; this program runs
    // without one unless it is built as a GUI test.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "no GUI application";
    TBauLosFlansch* lf = m_grp->LosFlanschGrp()->PN16List()->Add();
    lf->SetInnenDurchmesser(62);
    lf->SetFase(2);
    lf->SetFlanschDurchm(165);
    lf->SetFlanschHoehe(16);
    lf->AnschlussLink()->SetTypedObject(NewBoerdel());
    // One row per component, one column per side.
    TTDBBauteil* rows[] = {NewVorschweissFlansch(), lf, NewBlindFlansch()};
    const TNLSight sides[] = {TNLSight::Above, TNLSight::Under, TNLSight::Front,
                              TNLSight::Behind, TNLSight::Left,  TNLSight::Right};
    TNLGraphicGroup all;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            TNLGraphicGroup* g = rows[row]->GetGraphic(sides[col]);
            g->Move(250.0 * col, -250.0 * row);
            all.Add(g);
        }
    const int w = 900, h = 450;
    TNLBitmapPainter painter(w, h, 96, ScreenStyleSheet());
    painter.BeginPaint();
    // The world is fitted with its cells' pitch: 250 mm to the cell, 150 pixels.
    const TNLRect2d r(-125, 125, 1375, -625);
    painter.SetWorldTransformation(TNLRect2d(0, 0, w, h), TNLRect2d(0, 0, 0, 0), r, TNLAlign::aCenter,
                                   TNLPoint2d(r.CenterX(), r.CenterY()), 1.0);
    all.Paint(&painter);
    painter.EndPaint();
    const QImage& image = painter.Bitmap()->Image();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            int ink = 0;
            for (int y = 150 * row; y < 150 * (row + 1); ++y)
                for (int x = 150 * col; x < 150 * (col + 1); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                        ++ink;
            EXPECT_GT(ink, 100) << "row " << row << ", side " << col;
        }
    if (const QByteArray dump = qgetenv("KP7_PNG_DUMP_DIR"); !dump.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dump)).filePath(u"flansch.png"_s));
}

} // namespace
} // namespace tdb40bauteilflanschgraphictest

} // namespace tdb40::test
