// The FERNO thread reducer: its derived lengths and their setters, the diameters and title of
// its two threads, the drawing with both threads where they sit, and the assembly of the
// revolved body and its thread parts.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TThreadPart.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Checks a reducer with two threads against one fixed set of dimensions: first its lengths,
// diameters and names, then its drawing and its solid. Each test builds its components with
// NewRedStueck, which links the two thread dimensions made in SetUp or leaves a link empty.
// Heights count from the top of the spigot at 0, so the upper face lies at 70 and the spigot ends
// at -30; drawing and solid are both measured against these numbers. The tests own the returned
// drawings and solids through unique_ptr, while the components stay in m_list.
class RedStueckTest : public BauteilTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because everything below works on its m_db.
        BauteilTest::SetUp();
        TGewindeDimensionList* dims = m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList();
        m_g1 = dims->Add(u"G1"_s);
        m_g1->SetWert(25);
        m_g1->SetDurchm(33.25);
        m_g1->SetKernDurchm(30.29);
        m_g1->SetSteigung(2.309);
        // Shorter than the 20 that NewRedStueck gives the threaded section, so the drawing test
        // can tell which of the two lengths was used.
        m_g1->SetNutzbareGewindeLaenge(15);
        m_g12 = dims->Add(u"G1/2"_s);
        m_g12->SetWert(15);
        m_g12->SetDurchm(20.955);
        m_g12->SetKernDurchm(18.63);
        m_g12->SetSteigung(1.814);
        m_g12->SetNutzbareGewindeLaenge(12);
        m_list = m_db.Grp().AddList<TBauFERNORedStueckLinkList>();
    }

    /// G1 on top of G1/2: 100 long, 70 above the collar, thread 20, cone 25, collar 10 + 15.
    TBauFERNORedStueck* NewRedStueck(bool dim1 = true, bool dim2 = true)
    {
        // Each call adds a further component to the same list, so one test can change two of them
        // independently.
        TBauFERNORedStueck* r = m_list->Add();
        r->SetArtikelNr(u"FR1"_s);
        r->DimLink()->SetTypedObject(dim1 ? m_g1 : nullptr);
        r->Dim2Link()->SetTypedObject(dim2 ? m_g12 : nullptr);
        r->SetWandst(3);
        r->SetDurchm3(40);
        r->SetDurchm4(46);
        r->SetLaengeGes(100);
        r->SetLaenge1(70);
        r->SetLaenge2(20);
        r->SetLaenge4(10);
        r->SetLaenge5(15);
        return r;
    }

    TGewindeDimension* m_g1 = nullptr;
    TGewindeDimension* m_g12 = nullptr;
    TBauFERNORedStueckLinkList* m_list = nullptr;
};

// Yields null when the child is something other than a group. GetGraphic takes a plain index, so
// the caller checks Count first.
TNLGraphicGroup* RedStueckSub(TNLGraphicGroup* g, int32_t index) { return dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(index)); }

// Looks only at the first child. The result is -1 for a null or empty group and for a first child
// that is no TNLGraphic, which keeps "no contour" apart from a contour with 0 points.
int32_t RedStueckPointCount(TNLGraphicGroup* g)
{
    auto* graphic = g && g->Count() > 0 ? dynamic_cast<TNLGraphic*>(g->GetGraphic(0)) : nullptr;
    return graphic ? graphic->Count() : -1;
}

TEST_F(RedStueckTest, TheDerivedLengthsMoveTheUpperFace)
{
    TBauFERNORedStueck* r = NewRedStueck();
    // The spigot is the total less the part above it, 100 - 70 = 30. The cone is what thread and
    // collar leave of that upper part, 70 - 20 - 10 - 15 = 25.
    EXPECT_DOUBLE_EQ(r->Laenge6(), 30);
    EXPECT_DOUBLE_EQ(r->Laenge3(), 25);
    // A longer spigot is taken from the upper part, since the total is kept: 100 - 40 = 60.
    r->SetLaenge6(40);
    EXPECT_DOUBLE_EQ(r->Laenge1(), 60);
    EXPECT_DOUBLE_EQ(r->LaengeGes(), 100);

    TBauFERNORedStueck* s = NewRedStueck();
    // A longer cone lengthens the whole piece instead. The 10 added to 25 go into both Laenge1 (70
    // to 80) and LaengeGes (100 to 110), so their difference, the spigot, is still 30.
    s->SetLaenge3(35);
    EXPECT_DOUBLE_EQ(s->Laenge1(), 80);
    EXPECT_DOUBLE_EQ(s->LaengeGes(), 110);
    EXPECT_DOUBLE_EQ(s->Laenge3(), 35);
    EXPECT_DOUBLE_EQ(s->Laenge6(), 30) << "the spigot stays";
    EXPECT_DOUBLE_EQ(s->Laenge2(), 20);
    EXPECT_DOUBLE_EQ(s->Laenge4(), 10);
    EXPECT_DOUBLE_EQ(s->Laenge5(), 15);
}

TEST_F(RedStueckTest, TheTitleNamesTheLowerThreadFirst)
{
    TBauFERNORedStueck* r = NewRedStueck();
    EXPECT_EQ(r->GetMeasurementTitle(), u"G1/2 x G1"_s);
    EXPECT_EQ(r->GetName(), u"FR1 FERNO-Red.-Stück G1/2 x G1"_s);
    EXPECT_EQ(r->GetBauteilGruppe(), Tk40BauteilGruppe::Formteil);
    EXPECT_EQ(r->GetBauteilTyp(), Tk40BauteilTyp::Ftl_GewindeReduzierstueck);
    EXPECT_EQ(m_list->GetName(), u"FERNO-Red.-Stück"_s);
    EXPECT_DOUBLE_EQ(r->Durchm(), 33.25);
    EXPECT_DOUBLE_EQ(r->Durchm2(), 20.955);
    // The wall is taken off on both sides of the upper thread: 33.25 - 2 * 3 = 27.25.
    EXPECT_DOUBLE_EQ(r->InnenDurchm(), 27.25);
    EXPECT_EQ(r->Dimension2(), m_g12);
    EXPECT_EQ(r->DimWert2(), 15);
    // The tube base's geometry with the thread's diameter.
    EXPECT_DOUBLE_EQ(r->GetSaegeLaenge(), 33.25);

    TBauFERNORedStueck* leer = NewRedStueck(false, false);
    // The setter is called with a value that must not show up, as no dimension is linked.
    leer->SetDurchm(50);
    EXPECT_EQ(leer->Durchm(), 0) << "only a thread gives the diameter";
    EXPECT_EQ(leer->Durchm2(), 0);
    EXPECT_EQ(leer->Dimension2(), nullptr);
    EXPECT_EQ(leer->DimWert2(), 0);
    EXPECT_EQ(leer->GetMeasurementTitle(), u" x "_s);
}

TEST_F(RedStueckTest, TheDrawingPlacesBothThreads)
{
    struct Case {
        bool dim1;
        bool dim2;
        TNLSight side;
        int32_t threads;
    };
    // The fifth case drops only the upper thread, which moves the lower one to index 2; the last
    // one leaves both links empty.
    const Case cases[] = {
        {true, true, TNLSight::Front, 2}, {true, true, TNLSight::Left, 2}, {true, true, TNLSight::Above, 2},
        {true, true, TNLSight::Under, 2}, {false, true, TNLSight::Front, 1}, {false, false, TNLSight::Right, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dim1 << c.dim2 << int(c.side));
        TBauFERNORedStueck* r = NewRedStueck(c.dim1, c.dim2);
        std::unique_ptr<TNLGraphicGroup> g(r->GetGraphic(c.side, 500.0, 12));
        // Material and medium come first in the group and the threads follow, so a missing thread
        // shortens the group rather than leaving a gap. The count is asserted before the children
        // are fetched by index.
        ASSERT_EQ(g->Count(), 2 + c.threads);
        TNLGraphicGroup* material = RedStueckSub(g.get(), 0);
        TNLGraphicGroup* medium = RedStueckSub(g.get(), 1);
        EXPECT_EQ(material->BrushID(), 21);
        EXPECT_EQ(medium->BrushID(), 12);
        // Only the side views start with a point contour. From above and below the first child is
        // something else, and the helper answers -1.
        const bool side = c.side != TNLSight::Above && c.side != TNLSight::Under;
        EXPECT_EQ(RedStueckPointCount(material), side ? 18 : -1);
        EXPECT_EQ(RedStueckPointCount(medium), side ? 14 : -1);
        if (!side)
            continue;
        const TNLRect2d body = material->OuterRect();
        // Taking min and max keeps the check independent of whether Top or Bottom holds the larger
        // value.
        EXPECT_NEAR(std::min(body.Top, body.Bottom), -30, 1e-9);
        EXPECT_NEAR(std::max(body.Top, body.Bottom), 70, 1e-9);
        EXPECT_NEAR(body.GetWidth(), 46, 1e-9) << "the collar is the widest";
        // The upper thread runs down from the upper face over its usable length, the lower one
        // covers the spigot.
        int32_t index = 2;
        // The index advances only for a thread that is linked, in step with the order of the
        // group.
        if (c.dim1) {
            const TNLRect2d oben = RedStueckSub(g.get(), index++)->OuterRect();
            EXPECT_NEAR(std::max(oben.Top, oben.Bottom), 70, 1e-9);
            EXPECT_NEAR(std::min(oben.Top, oben.Bottom), 55, 1e-9);
        }
        if (c.dim2) {
            const TNLRect2d unten = RedStueckSub(g.get(), index++)->OuterRect();
            EXPECT_NEAR(std::max(unten.Top, unten.Bottom), 0, 1e-9);
            EXPECT_NEAR(std::min(unten.Top, unten.Bottom), -30, 1e-9);
        }
    }
}

TEST_F(RedStueckTest, TheAssemblyHoldsTheBodyAndItsThreads)
{
    TBauFERNORedStueck* r = NewRedStueck();
    // The size passed in leaves no trace in the expected values: body and threads below follow the
    // component's own lengths.
    std::unique_ptr<TOCC_Node> node(r->CreatePart(999));
    auto* assembly = dynamic_cast<TOCC_Assembly*>(node.get());
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->GetName(), r->ShortName());
    EXPECT_EQ(assembly->Parent(), nullptr);
    ASSERT_EQ(assembly->GetCount(), 3);
    auto* body = dynamic_cast<TOCC_RevolPart*>(assembly->GetItem(0));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetName(), r->ShortName());
    EXPECT_EQ(body->RotA(), 90);
    ASSERT_EQ(body->PointCount(), 15);
    // The wire starts at the inner wall of the spigot's lower end: radius 10.4775 less the wall of
    // 3 gives 7.4775.
    EXPECT_NEAR(body->GetWirePoint(0).X, 20.955 / 2 - 3, 1e-9);
    EXPECT_NEAR(body->GetWirePoint(0).Y, -30, 1e-9);
    // Point 7 is on the outer radius at the foot of the upper thread, 70 - 20 = 50.
    EXPECT_NEAR(body->GetWirePoint(7).X, 33.25 / 2, 1e-9);
    EXPECT_NEAR(body->GetWirePoint(7).Y, 50, 1e-9);
    struct Case {
        double durchm;
        double laenge;
        double steigung;
        double z;
    };
    // Both thread parts are 0.2 wider than their nominal diameter, 33.25 giving 33.45 and 20.955
    // giving 21.155. Unlike the drawing, the upper one runs over the full 20 from 50 to 70, not
    // over the usable 15. The lower one fills the spigot from -30 to 0.
    const Case cases[] = {{33.45, 20, 2.309, 50}, {21.155, 30, 1.814, -30}};
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* gewinde = dynamic_cast<TThreadPart*>(assembly->GetItem(i + 1));
        ASSERT_NE(gewinde, nullptr);
        EXPECT_EQ(gewinde->GetName(), u"Gewinde"_s);
        EXPECT_NEAR(gewinde->Diameter(), cases[i].durchm, 1e-9);
        EXPECT_DOUBLE_EQ(gewinde->Length(), cases[i].laenge);
        EXPECT_DOUBLE_EQ(gewinde->Pitch(), cases[i].steigung);
        EXPECT_EQ(gewinde->ConeRatio(), 0);
        EXPECT_DOUBLE_EQ(gewinde->PosZ(), cases[i].z);
    }

    // Without threads the body alone.
    std::unique_ptr<TOCC_Node> plain(NewRedStueck(false, false)->CreatePart());
    ASSERT_EQ(dynamic_cast<TOCC_Assembly*>(plain.get())->GetCount(), 1);
}

} // namespace
} // namespace tdb40::test
