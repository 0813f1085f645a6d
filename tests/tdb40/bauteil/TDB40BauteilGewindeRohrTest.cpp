// The threaded tubes: thread dimension, drawing with the thread at the top end, the threaded
// 3-D assembly, the legacy thread reference and the list named by material.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOutsideThreadTubePart.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Checks a tube component whose thread is optional: a link to a thread dimension in the same
// database decides diameter, title, drawing and 3-D part. Most tests fetch a tube through the
// fixture, link the fixture's first thread dimension to it and compare the results with values
// read from that dimension. The import test instead writes a small XML export and brings in the
// dimensions before the tubes that refer to them. The last test sends each view through a DXF file
// and has Python measure it. Drawings and parts come back as raw pointers the caller must free,
// while tubes stay with their list.
class GewindeRohrTest : public BauteilTest {
protected:
    // Looks the list up before adding one, so repeated calls in a test put their tubes into the
    // same list. Only number and wall thickness are set; a test must supply the diameter itself or
    // link a thread.
    TBauGewindeRohr* NewGewindeRohr()
    {
        auto* list = m_db.Grp().List<TBauGewindeRohrLinkList>();
        if (!list)
            list = m_db.Grp().AddList<TBauGewindeRohrLinkList>();
        TBauGewindeRohr* r = list->Add();
        r->SetArtikelNr(u"G1"_s);
        r->SetWandst(3.2);
        return r;
    }
    // Takes the first thread dimension without checking for one, so it relies on the base fixture
    // having filled that list.
    TGewindeDimension* Gewinde() const
    {
        return m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->GetListItem(0);
    }
};

TEST_F(GewindeRohrTest, WithoutThreadThePlainTubeAndAnEmptyAssembly)
{
    TBauGewindeRohr* r = NewGewindeRohr();
    r->SetDurchm(33.7);
    EXPECT_EQ(r->GewindeName(), QString());
    EXPECT_EQ(r->GetMeasurementTitle(), Format(u"Ø %.2f x %.2f", {33.7, 3.2}));
    EXPECT_EQ(r->GetTypTitle(), u"Gewinderohr"_s);
    EXPECT_EQ(r->GetBauteilTyp(), Tk40BauteilTyp::Rhr_GewindeRohr);
    std::unique_ptr<TOCC_Node> part(r->CreatePart(400));
    auto* assembly = dynamic_cast<TOCC_Assembly*>(part.get());
    ASSERT_NE(assembly, nullptr);
    // Without a thread the result is an empty assembly and not null, so callers have to look at
    // the count to know whether there is a part.
    EXPECT_EQ(assembly->GetCount(), 0);
    std::unique_ptr<TNLGraphicGroup> g(r->GetGraphic(TNLSight::Front, 400.0, 10));
    // Two graphics make up the plain tube; a thread adds a third at index 2, which the next test
    // relies on.
    EXPECT_EQ(g->Count(), 2);
}

TEST_F(GewindeRohrTest, TheThreadGivesDiameterTitleDrawingAndPart)
{
    TGewindeDimension* dim = Gewinde();
    TBauGewindeRohr* r = NewGewindeRohr();
    // An own diameter of 50 is set before linking, to show that the linked dimension then takes
    // precedence. The order matters: setting the diameter afterwards would drop the link, as the
    // end of this test shows.
    r->SetDurchm(50);
    r->DimLink()->SetTypedObject(dim);
    EXPECT_DOUBLE_EQ(r->GetDurchm(), dim->Durchm());
    EXPECT_EQ(r->GetMeasurementTitle(), dim->GetName() + Format(u" Ø %.2f x %.2f", {dim->Durchm(), 3.2}));
    EXPECT_EQ(r->DimWert(), dim->Wert());

    // The thread sits at the top end in side views, unmoved from above.
    std::unique_ptr<TNLGraphicGroup> front(r->GetGraphic(TNLSight::Front, 400.0, 10));
    ASSERT_EQ(front->Count(), 3);
    std::unique_ptr<TNLGraphicGroup> thread(dim->GetGraphicAussen(TNLSight::Front));
    const TNLRect2d moved = front->GetGraphic(2)->OuterRect();
    const TNLRect2d alone = thread->OuterRect();
    // The thread's own drawing is shifted by the tube length: an edge at -20 would have to arrive
    // at 380 for a length of 400.
    EXPECT_NEAR(moved.Top, alone.Top + 400, 1e-9);
    EXPECT_NEAR(moved.Bottom, alone.Bottom + 400, 1e-9);
    std::unique_ptr<TNLGraphicGroup> above(r->GetGraphic(TNLSight::Above, 400.0, 10));
    ASSERT_EQ(above->Count(), 3);
    std::unique_ptr<TNLGraphicGroup> threadAbove(dim->GetGraphicAussen(TNLSight::Above));
    // This view looks along the axis, so the length of 400 must not move anything.
    EXPECT_NEAR(above->GetGraphic(2)->OuterRect().Top, threadAbove->OuterRect().Top, 1e-9);

    std::unique_ptr<TOCC_Node> part(r->CreatePart(400));
    auto* assembly = dynamic_cast<TOCC_Assembly*>(part.get());
    ASSERT_NE(assembly, nullptr);
    // The order is fixed, tube first and thread second, because both are fetched by index below.
    ASSERT_EQ(assembly->GetCount(), 2);
    auto* tube = dynamic_cast<TOutsideThreadTubePart*>(assembly->GetItem(0));
    ASSERT_NE(tube, nullptr);
    // Parameters count from 1: diameter, length, wall thickness, usable thread length and a
    // constant. Exact comparison works because the values are handed through without arithmetic.
    EXPECT_EQ(tube->GetParam(1), dim->Durchm());
    EXPECT_EQ(tube->GetParam(2), 400);
    EXPECT_EQ(tube->GetParam(3), 3.2);
    EXPECT_EQ(tube->GetParam(4), dim->NutzbareGewindeLaenge());
    EXPECT_EQ(tube->GetParam(5), 0.0625);
    EXPECT_NE(dynamic_cast<TThreadPart*>(assembly->GetItem(1)), nullptr);
    // A length of 0 gives the same empty assembly as a missing thread, even though the link is
    // still set.
    EXPECT_EQ(std::unique_ptr<TOCC_Node>(r->CreatePart(0.0))->GetCount(), 0);

    // Setting an own diameter clears the link, so the two sources of the diameter never hold at
    // once.
    r->SetDurchm(40);
    EXPECT_EQ(r->DimLink()->TypedObject(), nullptr);
}

TEST_F(GewindeRohrTest, TheListIsNamedByItsMaterial)
{
    // The list needs no parent to know its name; a material without a name of its own gives an
    // empty string.
    EXPECT_EQ(TBauGewindeRohrLinkList(nullptr, TWerkstoffTyp::wsStahl).GetName(), u"Gewinderohr DIN 2440"_s);
    EXPECT_EQ(TBauGewindeRohrLinkList(nullptr, TWerkstoffTyp::wsEdelstahl).GetName(), u"Rohr zum Gewindeschneiden"_s);
    EXPECT_EQ(TBauGewindeRohrLinkList(nullptr, TWerkstoffTyp::wsNone).GetName(), QString());
}

TEST_F(GewindeRohrTest, TheLegacyThreadComesFromGewindeIDOrElseDimensionID)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(u"export.xml"_s);
    // The first arg() fills both %1 with the ID, the second puts the reference element in place of
    // %2. The path \G has to match the one given to Import below.
    const auto entry = [](int id, const QString& refs) {
        return u"<E Path=\"\\G\" ID=\"%1\"><FEPAID>G%1</FEPAID><WerkstoffID>0</WerkstoffID>"
               u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
               u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
               u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
               u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>1</Gewicht><D>33,7</D><s>3,2</s>%2</E>\n"_s.arg(id)
            .arg(refs);
    };
    {
        // The inner block closes the file, and so flushes it, before the import handler opens it.
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // ID 10 is a tube dimension and ID 11 a thread. Tube 20 names 11 as its thread, tube 21
        // names 11 only as its dimension, and tube 22 names 10 as its thread, which is of the
        // wrong kind.
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"
                 u"<E Path=\"\\Grunddaten\\Dimensionen\\Rohr\" ID=\"10\"><Dim>25</Dim><RohrD>33,7</RohrD><MinAbst>80</MinAbst>"
                 u"<Dichtungsitz>1</Dichtungsitz><Nutbreite>8</Nutbreite><Nuttiefe>1,6</Nuttiefe><MinWandstaerke>2,9</MinWandstaerke></E>\n"
                 u"<E Path=\"\\Grunddaten\\Dimensionen\\Gewinde\" ID=\"11\"><Dim>25</Dim><RohrD>33,2</RohrD><MinAbst>60</MinAbst>"
                 u"<Name>R 1</Name><D>33,249</D><D1>30,291</D1><D2>31,77</D2><P>2,309</P><H1>1,479</H1></E>\n"_s
                 + entry(20, u"<GewindeID>11</GewindeID>"_s) + entry(21, u"<DimensionID>11</DimensionID>"_s)
                 + entry(22, u"<GewindeID>10</GewindeID>"_s) + u"</TDB30>\n"_s)
                    .toUtf8());
    }
    TTDB30ImportHandler h(&m_db.Doc(), name);
    // Dimensions go first and through the same handler, since the tubes' references point at IDs
    // from that section.
    m_db.Root().BasicGrp()->DimensionGrp()->TDB30Import(h);
    auto* list = m_db.Grp().AddList<TBauGewindeRohrLinkList>();
    h.Import(list, uR"(\G)"_s);
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetListItem(0)->GewindeName(), u"R 1"_s);
    EXPECT_EQ(list->GetListItem(1)->GewindeName(), u"R 1"_s) << "only the dimension reference";
    EXPECT_EQ(list->GetListItem(2)->DimLink()->TypedObject(), nullptr) << "a tube dimension is no thread";
}

/// The extent of the DXF file's polylines and lines as ezdxf reads them: min x, max x, min y,
/// max y.
std::vector<double> DxfExtent(const QString& file)
{
    QProcess py;
    // Only vertices and end points are collected; arcs between vertices and other entity types do
    // not widen the extent. Without any points min() raises, and the exit code reports it.
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys, ezdxf\n"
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
              u"print('%.3f %.3f %.3f %.3f' % (min(xs), max(xs), min(ys), max(ys)))\n"_s,
              file});
    // EXPECT is used because ASSERT cannot return from a function with a result. After a failure
    // the output is empty and splits into one empty string, so the caller's check for four values
    // stops the test.
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    std::vector<double> extent;
    for (const QString& v : QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' '))
        extent.push_back(v.toDouble());
    return extent;
}

TEST_F(GewindeRohrTest, TheSixViewsReadBackFromDxf)
{
    TGewindeDimension* dim = Gewinde();
    // Makes the linked diameter equal to the thread's outer diameter, so that a single radius
    // describes the expected width of tube and thread together.
    dim->SetDurchm(dim->AussenDurchm());
    TBauGewindeRohr* r = NewGewindeRohr();
    r->SetWandst(2);
    r->DimLink()->SetTypedObject(dim);
    // Read after linking, because only then does the diameter come from the dimension.
    const double ro = r->GetDurchm() / 2;
    QTemporaryDir dir;
    const TNLSight sights[] = {TNLSight::Front, TNLSight::Behind, TNLSight::Left,
                               TNLSight::Right, TNLSight::Above,  TNLSight::Under};
    for (TNLSight sight : sights) {
        SCOPED_TRACE(int(sight));
        std::unique_ptr<TNLGraphicGroup> g(r->GetGraphic(sight, 400.0, 10));
        const QString file = dir.filePath(u"gewinderohr%1.dxf"_s.arg(int(sight)));
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g->SaveAsDXF(&out, u"0"_s, nullptr, TNLRect2d(1, 1, 1, 1));
        }
        const std::vector<double> e = DxfExtent(file);
        ASSERT_EQ(e.size(), 4u);
        EXPECT_NEAR(e[0], -ro, 0.01);
        EXPECT_NEAR(e[1], ro, 0.01);
        // Along the axis the picture is round, so y spans the same -ro to ro as x; from the side y
        // runs over the length instead.
        if (sight == TNLSight::Above || sight == TNLSight::Under) {
            EXPECT_NEAR(e[2], -ro, 0.01);
            EXPECT_NEAR(e[3], ro, 0.01);
        } else {
            // The tube from 0 up to its length, the thread within it at the top.
            EXPECT_NEAR(e[2], 0, 0.01);
            EXPECT_NEAR(e[3], 400, 0.01);
        }
    }
}

} // namespace
} // namespace tdb40::test
