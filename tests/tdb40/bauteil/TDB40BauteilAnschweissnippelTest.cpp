// The weld-on nipple: its chamfer and volumes, the drawing with the threaded section below the
// origin, the revolved section, the thread link and the list; on the kernel its solid holds
// its material volume.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilAnschweissnippel.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {
namespace {

// Digs out the first element of subgroup sub of a drawing. The result is null when that slot is no
// group, when the group is empty or when its first element is no TNLGraphic, so callers check it
// before they read points.
TNLGraphic* NippelElement(TNLGraphicGroup& g, int sub)
{
    auto* group = dynamic_cast<TNLGraphicGroup*>(g.GetGraphic(sub));
    return group && group->Count() > 0 ? dynamic_cast<TNLGraphic*>(group->GetGraphic(0)) : nullptr;
}

class AnschweissnippelTest : public BauteilTest {
protected:
    /// L 50, L2 20, D1 40, D 33.7, s 5, D3 30, chamfer 45 degrees.
    TBauAnschweissnippel* NewNippel()
    {
        // The list is added on the first call and reused afterwards, so several nipples of one
        // test share a single list.
        auto* list = m_db.Grp().List<TBauAnschweissnippelLinkList>();
        if (!list)
            list = m_db.Grp().AddList<TBauAnschweissnippelLinkList>();
        TBauAnschweissnippel* n = list->Add();
        n->SetArtikelNr(u"AN-1"_s);
        n->SetLaenge(50);
        n->SetLaenge2(20);
        n->SetDurchm1(40);
        // Setting the diameter drops a linked thread, so tests link the thread after this call and
        // not before it.
        n->SetDurchm(33.7);
        // Inner diameter 33.7 - 2 x 5 = 23.7, the bore that the expected values of the tests build
        // on.
        n->SetWandst(5);
        n->SetDurchm3(30);
        n->SetFase(45);
        return n;
    }
    // Hands out the first thread of the document's basic data, which must already hold one, and
    // sets its diameter to 33.7. The entry belongs to the document, so the change is visible to
    // whatever links it.
    TGewindeDimension* Gewinde() const
    {
        TGewindeDimension* g = m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->GetListItem(0);
        g->SetDurchm(33.7);
        return g;
    }
};

TEST_F(AnschweissnippelTest, ChamferSurfaceAndCaptions)
{
    TBauAnschweissnippel* n = NewNippel();
    EXPECT_NEAR(n->GetInnenDurchm(), 23.7, 1e-12);
    // Cone height is the radius difference over the tangent of the chamfer: (30 - 23.7) / 2 / tan
    // 45 = 3.15.
    EXPECT_NEAR(n->KegelHoehe(), 3.15, 1e-12);
    // The body above the threaded section is what remains of the length: 50 - 20 = 30.
    EXPECT_DOUBLE_EQ(n->Laenge3(), 30);
    // Only the body's mantle counts, 40 x 30 x pi; the threaded section adds nothing.
    EXPECT_NEAR(n->GetAussenFlaeche(), 1200 * pi, 1e-9);
    EXPECT_EQ(n->GetBauteilGruppe(), Tk40BauteilGruppe::Formteil);
    EXPECT_EQ(n->GetBauteilTyp(), Tk40BauteilTyp::Ftl_Anschweissnippel);
    EXPECT_EQ(n->GetTypTitle(), u"Anschweißnippel"_s);
    EXPECT_EQ(n->GetMeasurementTitle(), u" x 50"_s) << "no thread: the format with an empty name";

    // The wall follows the inner diameter; the outer diameter stays.
    n->SetInnenDurchm(20);
    // (33.7 - 20) / 2 = 6.85.
    EXPECT_NEAR(n->Wandst(), 6.85, 1e-12);
    EXPECT_DOUBLE_EQ(n->GetDurchm(), 33.7);
}

TEST_F(AnschweissnippelTest, TheClearVolumeHasTheConeOnlyAboveTenDegrees)
{
    TBauAnschweissnippel* n = NewNippel();
    const double di = 23.7;
    // Recomputes cone height and frustum volume independently of the part. The angle must not be
    // 0, since the height divides by its tangent.
    const auto cone = [&](double fase) {
        const double h = ((30 - di) / 2) / std::tan(fase * pi / 180);
        return std::pair{h, CalcKegelstumpfVolumen(30, di, h)};
    };
    struct Case {
        double fase;
        double lichtes;
    };
    const double h11 = cone(11).first;
    // The clear volume covers the 30 of the body. At 10 degrees it is still a plain cylinder; at
    // 11 the cone of about 16.2 counts and the cylinder shrinks to about 13.8.
    const Case cases[] = {
        {10, CalcZylinderVolumen(di, 30)},
        {11, cone(11).second + CalcZylinderVolumen(di, 30 - h11)},
        {45, cone(45).second + CalcZylinderVolumen(di, 30 - 3.15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fase);
        n->SetFase(c.fase);
        EXPECT_NEAR(n->GetLichtesVolumen(), c.lichtes, 1e-6);
        const auto [h, kegel] = cone(c.fase);
        // The material volume takes off the cone at 10 degrees too, unlike the clear volume: there
        // h is about 17.86 and the bore keeps 50 - 17.86 of its length.
        EXPECT_NEAR(n->GetMaterialVolumen(),
                    CalcZylinderVolumen(40, 30) + CalcZylinderVolumen(33.7, 20) - kegel - CalcZylinderVolumen(di, 50 - h),
                    1e-6);
    }
    // No angle, no cone: the plain bore over the whole length.
    n->SetFase(0);
    EXPECT_EQ(n->KegelHoehe(), 0);
    EXPECT_NEAR(n->GetMaterialVolumen(),
                CalcZylinderVolumen(40, 30) + CalcZylinderVolumen(33.7, 20) - CalcZylinderVolumen(di, 50), 1e-6);
}

TEST_F(AnschweissnippelTest, AChamferLongerThanTheBodyIsTheWholeBore)
{
    TBauAnschweissnippel* n = NewNippel();
    n->SetFase(12);
    // 3.15 / tan 12 is about 14.8. Half of it is then left as body length, so the cone reaches
    // past the body.
    const double h = n->KegelHoehe();
    ASSERT_GT(h, 0);
    n->SetLaenge(20 + h / 2);
    // The whole frustum is expected, with no cylinder of negative length taken off it.
    EXPECT_NEAR(n->GetLichtesVolumen(), CalcKegelstumpfVolumen(30, 23.7, h), 1e-6);
}

TEST_F(AnschweissnippelTest, TheDrawingHasTheThreadedSectionBelowTheOrigin)
{
    TBauAnschweissnippel* n = NewNippel();
    // The caller owns the drawing. The brush 7 passed in goes to the bore, while the body keeps
    // the brush of its material.
    std::unique_ptr<TNLGraphicGroup> front(n->GetGraphic(TNLSight::Front, 999.0, 7));
    ASSERT_EQ(front->Count(), 2) << "no thread without dimension";
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(front->GetGraphic(0))->BrushID(), n->GetMaterialBrushID());
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(front->GetGraphic(1))->BrushID(), 7);
    TNLGraphic* body = NippelElement(*front, 0);
    TNLGraphic* bore = NippelElement(*front, 1);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(bore, nullptr);
    // Closed outline around the axis: radius 16.85 from -20 up to the shoulder at 0, then radius
    // 20 up to the weld end at 30.
    const TNLPoint2d bodyPts[] = {{0, -20}, {16.85, -20}, {16.85, 0}, {20, 0}, {20, 30},
                                  {-20, 30}, {-20, 0}, {-16.85, 0}, {-16.85, -20}, {0, -20}};
    // The bore of radius 11.85 runs up to 30 - 3.15 = 26.85 and widens from there to 15 at the
    // weld end.
    const TNLPoint2d borePts[] = {{0, -20}, {11.85, -20}, {11.85, 26.85}, {15, 30},
                                  {-15, 30}, {-11.85, 26.85}, {-11.85, -20}, {0, -20}};
    const auto expectPoints = [](TNLGraphic& g, const auto& pts) {
        // A wrong count leaves the lambda here, which keeps pts[i] inside its array in the loop
        // below.
        ASSERT_EQ(g.Count(), int32_t(std::size(pts)));
        for (int32_t i = 0; i < g.Count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(g.GetPoint(i).X, pts[i].X, 1e-9);
            EXPECT_NEAR(g.GetPoint(i).Y, pts[i].Y, 1e-9);
        }
    };
    expectPoints(*body, bodyPts);
    expectPoints(*bore, borePts);

    // Without an angle the bore runs straight to the weld end.
    n->SetFase(0);
    std::unique_ptr<TNLGraphicGroup> plain(n->GetGraphic(TNLSight::Left, 0.0, 10));
    // Point 2 is where the cone started at 26.85 before.
    EXPECT_NEAR(NippelElement(*plain, 1)->GetPoint(2).Y, 30, 1e-9);

    std::unique_ptr<TNLGraphicGroup> above(n->GetGraphic(TNLSight::Above, 0.0, 10));
    // Both slots remain although they yield no element, so a thread sits at index 2 in this view
    // as well.
    ASSERT_EQ(above->Count(), 2);
    EXPECT_EQ(NippelElement(*above, 0), nullptr);
    EXPECT_EQ(NippelElement(*above, 1), nullptr);
}

TEST_F(AnschweissnippelTest, TheThreadGivesDiameterTitleAndItsDrawingOverTheThreadedSection)
{
    TGewindeDimension* dim = Gewinde();
    TBauAnschweissnippel* n = NewNippel();
    n->DimLink()->SetTypedObject(dim);
    EXPECT_DOUBLE_EQ(n->GetDurchm(), dim->Durchm());
    EXPECT_EQ(n->GetMeasurementTitle(), dim->GetName() + u" x 50"_s);
    EXPECT_EQ(n->GetName(), u"AN-1 Anschweißnippel "_s + dim->GetName() + u" x 50"_s);

    std::unique_ptr<TNLGraphicGroup> front(n->GetGraphic(TNLSight::Front, 0.0, 10));
    ASSERT_EQ(front->Count(), 3);
    const TNLRect2d thread = front->GetGraphic(2)->OuterRect();
    // Smaller and larger edge are picked by value, so the check does not depend on which way Top
    // and Bottom run. The thread covers the 20 of Laenge2 below the origin.
    EXPECT_NEAR(std::min(thread.Top, thread.Bottom), -20, 1e-9);
    EXPECT_NEAR(std::max(thread.Top, thread.Bottom), 0, 1e-9);
    // From above the thread's partial circle, unmoved.
    std::unique_ptr<TNLGraphicGroup> above(n->GetGraphic(TNLSight::Above, 0.0, 10));
    ASSERT_EQ(above->Count(), 3);
    std::unique_ptr<TNLGraphicGroup> alone(dim->GetGraphicAussen(TNLSight::Above, 20));
    EXPECT_NEAR(above->GetGraphic(2)->OuterRect().Top, alone->OuterRect().Top, 1e-9);

    // A diameter set by hand replaces the thread: the link is cleared and the number counts.
    n->SetDurchm(34);
    EXPECT_EQ(n->DimLink()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(n->GetDurchm(), 34);
}

TEST_F(AnschweissnippelTest, ThePartIsTheRevolvedSectionWhateverTheSize)
{
    TBauAnschweissnippel* n = NewNippel();
    std::unique_ptr<TOCC_Node> node(n->CreatePart(1234));
    auto* part = dynamic_cast<TOCC_RevolPart*>(node.get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetName(), n->ShortName());
    EXPECT_EQ(part->ParentNode(), nullptr);
    EXPECT_EQ(part->RotA(), 90);
    // One half of the section, x being the radius. It merges the outlines of body and bore, and
    // the last point repeats the first to close the wire. No point lies nearer the axis than
    // 11.85, which leaves the bore open.
    const double wire[][2] = {{11.85, -20}, {16.85, -20}, {16.85, 0}, {20, 0},
                              {20, 30},     {15, 30},     {11.85, 26.85}, {11.85, -20}};
    ASSERT_EQ(part->PointCount(), 8);
    for (int32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(part->GetWirePoint(i).X, wire[i][0], 1e-9);
        EXPECT_NEAR(part->GetWirePoint(i).Y, wire[i][1], 1e-9);
        EXPECT_EQ(part->GetWirePoint(i).R, 0);
    }
}

TEST_F(AnschweissnippelTest, AReloadedDocumentKeepsTheNippelAndItsThread)
{
    TGewindeDimension* dim = Gewinde();
    TBauAnschweissnippel* n = NewNippel();
    n->DimLink()->SetTypedObject(dim);
    auto* list = m_db.Grp().List<TBauAnschweissnippelLinkList>();
    EXPECT_EQ(list->GetName(), u"Anschweißnippel"_s);
    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"nippel.tdb"_s));
    auto* back = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauAnschweissnippelLinkList>();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetCount(), 1);
    TBauAnschweissnippel* b = back->GetListItem(0);
    // The name can only come through the link, so the thread was found again in the loaded
    // document.
    EXPECT_EQ(b->GewindeName(), dim->GetName());
    EXPECT_DOUBLE_EQ(b->Laenge(), 50);
    EXPECT_DOUBLE_EQ(b->Laenge2(), 20);
    EXPECT_DOUBLE_EQ(b->Durchm1(), 40);
    EXPECT_DOUBLE_EQ(b->Durchm3(), 30);
    EXPECT_DOUBLE_EQ(b->Fase(), 45);
    EXPECT_DOUBLE_EQ(b->Wandst(), 5);
}

// Measures an STL file with python3 and its stl module. EXPECT is used because ASSERT cannot stand
// in a function that returns a value; unreadable output becomes 0 and then fails the caller's
// comparison.
double NippelStlVolume(const QString& file)
{
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\nprint(m.get_mass_properties()[0])"_s,
              file});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return py.readAllStandardOutput().trimmed().toDouble();
}

TEST_F(AnschweissnippelTest, OnTheKernelTheSolidHoldsTheMaterialVolume)
{
    // A kernel left from before is closed first, so that the new one starts with this test's media
    // directory.
    ShutdownOcc();
    QTemporaryDir media;
    TOCC occ(TOccLibraryHandler::SystemLibraryPath(), media.path() + u'/');
    ASSERT_NE(nlib::OccProxy(), nullptr);
    TBauAnschweissnippel* n = NewNippel();
    QTemporaryDir dir;
    const QString stl = dir.filePath(u"nippel.stl"_s);
    n->SaveAs3DFile(stl, TOCC_FileType::STL);
    ASSERT_TRUE(QFile::exists(stl));
    const double volume = n->GetMaterialVolumen();
    // The sign of the measured volume depends on the facets' orientation, hence abs. Facets only
    // approximate round faces, hence 2 percent: about 662 on a volume of about 33079.
    EXPECT_NEAR(std::abs(NippelStlVolume(stl)), volume, 0.02 * volume);
    ShutdownOcc();
}

} // namespace
} // namespace tdb40::test
