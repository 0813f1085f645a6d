// Threaded nozzle parts on the kernel and through the painters: the conical threaded nozzle's
// revolved solid measured by python3-stl, the connection piece's CAD file turned upright, the
// oval flange's plan and profile written as DXF and read back by ezdxf, and the connection
// piece's views painted into a bitmap with the catalogue's screen style sheet.

#include "tdb40/bauteil/GewindeStutzenTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_CADFilePart.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

/// Runs a python3 script (Debian's, which has the readers) on a file; its output split at blanks.
std::vector<double> GewindeStutzenPython(const QString& script, const QString& file)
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

/// Pipe 60.3 x 2.9, cone 20, thread end 25 of 33.7 x 3, length 100, without thread dimension.
TBauGewindeStutzenKonisch* FillKonisch(TBauGewindeStutzenKonisch* k, double ansatzDurchm, double ansatzLaenge)
{
    k->SetDurchm(33.7);
    k->SetWandst(3);
    k->SetLaenge(100);
    k->SetGewindeLaenge(25);
    k->SetKonusLaenge(20);
    k->SetRohrDurchm(60.3);
    k->SetRohrWandst(2.9);
    k->SetAnsatzDurchm(ansatzDurchm);
    k->SetAnsatzLaenge(ansatzLaenge);
    return k;
}

/// Foot 120, shaft 80, wall 2, height 60, thread 15, rounding 5, drain socket of 22 x 20 at 25.
TBauVertAnschlMuffe* FillVAM(TBauVertAnschlMuffe* v, TBauMuffe* muffe, TGewindeDimension* gewinde)
{
    v->DimLink()->SetTypedObject(gewinde);
    v->SetWandst(2);
    v->SetDurchmAussen(120);
    v->SetDurchmInnen(80);
    v->SetLaenge(60);
    v->SetGewLaenge(15);
    v->SetRadius1(5);
    v->SetAbstandMuffe(25);
    muffe->SetInnenDurchm(16);
    muffe->SetWandst(3);
    muffe->SetLaenge(20);
    muffe->DimLink()->SetTypedObject(nullptr);
    v->MuffeLink()->SetTypedObject(muffe);
    return v;
}

class GewindeStutzenOccTest : public GewindeStutzenTest {
protected:
    void SetUp() override
    {
        GewindeStutzenTest::SetUp();
        ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        ShutdownOcc();
        GewindeStutzenTest::TearDown();
    }

    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};

TEST_F(GewindeStutzenOccTest, TheConicalThreadedSolidEnclosesItsMaterialVolume)
{
    using std::numbers::pi;
    const struct {
        double da, la, extra; // the shoulder's ring below the pipe, which the volume leaves out
    } rows[] = {{0, 0, 0}, {70, 5, pi / 4 * (70 * 70 - 54.5 * 54.5) * 5}};
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(n);
        TBauGewindeStutzenKonisch* k = FillKonisch(New<TBauGewindeStutzenKonischLinkList>(u"K%1"_s.arg(n)), r.da, r.la);
        const QString file = m_dir.filePath(u"konisch%1.stl"_s.arg(n++));
        k->SaveAs3DFile(file, TOCC_FileType::STL);
        ASSERT_TRUE(QFile::exists(file));
        const std::vector<double> facts = GewindeStutzenPython(
            u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
            u"print(m.get_mass_properties()[0], m.x.min(), m.x.max(), m.y.min(), m.y.max(), m.z.min(), m.z.max())"_s,
            file);
        ASSERT_EQ(facts.size(), 7u);
        const double v = k->MaterialVolumen() + r.extra;
        EXPECT_NEAR(facts[0], v, 0.03 * v);
        // Turned upright: the axis along Z from the shoulder's foot to the thread end.
        EXPECT_NEAR(facts[5], -r.la, 0.01);
        EXPECT_NEAR(facts[6], 100, 0.01);
        EXPECT_NEAR(facts[2] - facts[1], r.da > 0 ? r.da : 60.3, 0.5);
    }
}

TEST_F(GewindeStutzenOccTest, TheConnectionPieceStandsOnItsCadFileTurnedAboutC)
{
    TBauVertAnschlMuffe* v = FillVAM(New<TBauVertAnschlMuffeLinkList>(u"VAM1"_s), New<TBauMuffeLinkList>(), m_gewinde);
    TOCC_Node* node = nullptr;
    EXPECT_FALSE(v->CreateGraphic3D(nullptr, node)) << "no part builder and no file yet";
    {
        QFile f(GetOccBrepPath() + u"VAM1.brep"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not read before the shapes are made");
    }
    TOCC_Assembly assembly;
    ASSERT_TRUE(v->CreateGraphic3D(&assembly, node));
    auto* file = dynamic_cast<TOCC_CADFilePart*>(node);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FileName(), GetOccBrepPath() + u"VAM1.brep"_s);
    EXPECT_EQ(node->RotC(), -90);
    EXPECT_EQ(node->RotA(), 0);
    EXPECT_EQ(node->Parent(), &assembly);
    EXPECT_FALSE(v->CreateGraphic3D(&assembly, node, 60)) << "with a size there is no fallback";
}

// --- painters ---------------------------------------------------------------------------------

TEST_F(GewindeStutzenTest, TheOvalPlanAndProfileWrittenAsDxfReadBack)
{
    auto* o = New<TBauOvalFlanschLinkList>(u"O1"_s);
    o->DimLink()->SetTypedObject(m_gewinde);
    o->SetWandst(3.25);
    o->SetLaenge(50);
    o->SetFlanschDurchm(90);
    o->SetFlanschRadius(60);
    o->SetFlanschBreiteA(60);
    o->SetFlanschBreiteB(60);
    o->SetFlanschHoehe(10);
    o->SetRadiusAussen(3);
    o->SetRadiusInnen(2);
    // The side arcs about (±mx, 0) give the plan's width.
    const double yA = std::sqrt(45.0 * 45 - 30 * 30);
    const double width = 2 * (30 - std::sqrt(60.0 * 60 - yA * yA) + 60);
    QTemporaryDir dir;
    const struct {
        TNLSight side;
        double width, height;
    } rows[] = {{TNLSight::Above, width, 90}, {TNLSight::Under, width, 90}, {TNLSight::Front, 90, 50}};
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(n);
        std::unique_ptr<TNLGraphicGroup> g(o->GetGraphic(r.side));
        const QString file = dir.filePath(u"oval%1.dxf"_s.arg(n++));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            g->SaveAsDXF(&f, u"KORplan"_s, DXFStyleSheet(), TNLRect2d(0, 0, 0, 0));
        }
        const std::vector<double> facts = GewindeStutzenPython(
            u"import sys, ezdxf\nfrom ezdxf import bbox\ndoc = ezdxf.readfile(sys.argv[1])\n"
            u"assert not doc.audit().has_errors\nbox = bbox.extents(doc.modelspace())\n"
            u"print(len(doc.modelspace()), box.size.x, box.size.y)"_s,
            file);
        ASSERT_EQ(facts.size(), 3u);
        EXPECT_GT(facts[0], 0);
        // The drawing's proportions survive whatever unit the file is written in.
        EXPECT_NEAR(facts[2] / facts[1], r.height / r.width, 0.01);
    }
}

TEST_F(GewindeStutzenTest, TheConnectionPiecesViewsPaintWithTheCatalogueStyleSheet)
{
    // The bitmap painter measures fonts, which takes a GUI application; this program runs
    // without one unless it is built as a GUI test.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "no GUI application";
    TBauVertAnschlMuffe* v = FillVAM(New<TBauVertAnschlMuffeLinkList>(u"VAM1"_s), New<TBauMuffeLinkList>(), m_gewinde);
    const TNLSight sides[] = {TNLSight::Above, TNLSight::Under, TNLSight::Front,
                              TNLSight::Behind, TNLSight::Left,  TNLSight::Right};
    TNLGraphicGroup all;
    for (int col = 0; col < 6; ++col) {
        TNLGraphicGroup* g = v->GetGraphic(sides[col]);
        g->Move(200.0 * col, -30);
        all.Add(g);
    }
    const int w = 1200, h = 200;
    TNLBitmapPainter painter(w, h, 96, ScreenStyleSheet());
    painter.BeginPaint();
    // 200 mm to the cell, 200 pixels.
    const TNLRect2d r(-100, 100, 1100, -100);
    painter.SetWorldTransformation(TNLRect2d(0, 0, w, h), TNLRect2d(0, 0, 0, 0), r, TNLAlign::aCenter,
                                   TNLPoint2d(r.CenterX(), r.CenterY()), 1.0);
    all.Paint(&painter);
    painter.EndPaint();
    const QImage& image = painter.Bitmap()->Image();
    std::vector<int> ink(6, 0);
    for (int col = 0; col < 6; ++col)
        for (int y = 0; y < h; ++y)
            for (int x = 200 * col; x < 200 * (col + 1); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                    ++ink[size_t(col)];
    // From above and under only the thread's partial circle; the profile from the sides, the
    // socket in front and behind adding to it.
    for (int col = 0; col < 6; ++col)
        EXPECT_GT(ink[size_t(col)], col < 2 ? 20 : 500) << "side " << col;
    EXPECT_GT(ink[2], ink[5]) << "the socket in front";
    EXPECT_GT(ink[3], ink[5]) << "the socket behind";
    if (const QByteArray dump = qgetenv("KP7_PNG_DUMP_DIR"); !dump.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dump)).filePath(u"vertanschlmuffe.png"_s));
}

} // namespace
} // namespace tdb40::test
