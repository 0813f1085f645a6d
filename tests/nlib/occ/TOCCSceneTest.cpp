// The scene graph on the system's kernel and the K40OCC of this build, headless: the proxy
// has no viewer, so its display calls do nothing and are only counted.

#include "OccSceneSample.h"
#include "OccTestSupport.h"
#include "TestSupport.h"

#include "nlib/math/TNLMatrix3D.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC_AIS_ShapeCache.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Plane.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/ScopeExit.h"
#include "nlib/util/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
namespace {

using S = TOCC_UpdateState;

// M has four rows of three values: three rows of rotation and, as the tests below use it, the
// position in the fourth. The tolerance is needed because sines and cosines of 90 degrees are not
// exact in floating point.
void ExpectMatrixNear(const TNLMatrix3D& a, const TNLMatrix3D& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a.M[r].V[c], b.M[r].V[c], 1e-12) << r << "," << c;
}

// ---- without the kernel ------------------------------------------------------------------

TEST(TOCC_Transform, RotationOrderFollowsTheSequence)
{
    TOCC_Transform t;
    // Two quarter turns about different axes give different results in a different order, so the
    // products rx * rz and rz * rx tell the sequences apart.
    t.SetRotA(90);
    t.SetRotC(90);
    const TNLMatrix3D rx = TNLMatrix3D::CreateRotationXDeg(90);
    const TNLMatrix3D rz = TNLMatrix3D::CreateRotationZDeg(90);
    ExpectMatrixNear(*t.Matrix(), rx * rz);
    t.SetRotSeq(TNLAxisSequence::ZYX);
    ExpectMatrixNear(*t.Matrix(), rz * rx);
    t.SetPosX(5);
    t.SetPosZ(-2);
    TNLMatrix3D moved = rz * rx;
    // The position is written into the fourth row after the rotations are multiplied, so the
    // offset itself is not turned: PosX 5 stays 5 along X.
    moved.m41 = 5;
    moved.m43 = -2;
    ExpectMatrixNear(*t.Matrix(), moved);
}

TEST(TOCC_Transform, TinyRotationsAreSkippedAndClearGivesTheIdentity)
{
    TOCC_Transform t;
    t.SetRotB(1e-13);
    // The comparison is exact on purpose. The sine of 1e-13 degrees is about 1.7e-15 and not zero,
    // so a rotation that was really multiplied in would leave a trace here.
    EXPECT_EQ(t.Matrix()->M, TNLMatrix3D::Identity().M);
    t.SetRotB(30);
    t.SetPosY(7);
    TOCC_Transform copy;
    copy.Assign(t);
    ExpectMatrixNear(*copy.Matrix(), *t.Matrix());
    t.Clear();
    EXPECT_EQ(t.Matrix()->M, TNLMatrix3D::Identity().M);
    EXPECT_EQ(t.RotSeq(), TNLAxisSequence::XYZ);
}

TEST(TOCC_Node, DisplayValuesClampAndInherit)
{
    TOCC_Assembly parent;
    // The assembly owns what AddNew returns, so the tests keep plain pointers and do not delete
    // them.
    auto* child = parent.AddNew<TOCC_Node>(u"Kind"_s);
    EXPECT_EQ(child->GetColor(), TColor(0xC0C0C0));
    EXPECT_EQ(child->GetMaterialType(), TOCC_MaterialType::STEEL);
    EXPECT_EQ(child->GetTransparency(), 0.0);
    parent.SetColor(TColor(0x0000FF));
    // The child has no colour of its own and answers with that of its parent, and DefaultColor
    // stays true. Only its own SetColor ends that.
    EXPECT_EQ(child->GetColor(), TColor(0x0000FF));
    EXPECT_TRUE(child->DefaultColor());
    child->SetColor(TColor(0xFF0000));
    EXPECT_EQ(child->GetColor(), TColor(0xFF0000));
    EXPECT_FALSE(child->DefaultColor());
    // Values outside 0 to 1 are clamped and not refused: 1.5 becomes 1 and -1 becomes 0.
    for (auto [in, out] : {std::pair{1.5, 1.0}, {-1.0, 0.0}, {0.25, 0.25}}) {
        child->SetTransparency(in);
        EXPECT_EQ(child->GetTransparency(), out) << in;
    }
    EXPECT_EQ(child->GetStyleInfo(), (TNLStyleInfo{-1, -1}));
    EXPECT_EQ(parent.GetStyleInfo(), (TNLStyleInfo{2, 2}));
}

// Three plain nodes, all processed, under an assembly of the given mode; PosX of the second.
TEST(TOCC_Node, UpdateUnderSerialResetsEverySiblingParallelOnlyTheNode)
{
    for (auto mode : {TOCC_ArrangeMode::Parallel, TOCC_ArrangeMode::Serial}) {
        SCOPED_TRACE(int(mode));
        TOCC_Assembly a;
        a.SetArrangeMode(mode);
        TOCC_Node* n[3];
        for (auto*& node : n) {
            node = a.AddNew<TOCC_Node>(u"n"_s);
            // The state is set directly, so no kernel is needed to reach Processed.
            node->SetUpdateState(S::Processed);
        }
        n[1]->SetPosX(10);
        // Moving a node sends it back to Made: its shape stays valid and only the later steps are
        // repeated. Under Serial the siblings fall back too, also the one before it; under
        // Parallel they keep their state.
        const S sibling = mode == TOCC_ArrangeMode::Serial ? S::Made : S::Processed;
        EXPECT_EQ(n[0]->GetUpdateState(), sibling);
        EXPECT_EQ(n[1]->GetUpdateState(), S::Made);
        EXPECT_EQ(n[2]->GetUpdateState(), sibling);
        EXPECT_EQ(a.GetUpdateState(), S::Made);
        // The argument names the step that is no longer valid, and the node falls back to the
        // state before it. Update(Made) therefore leads to None, while Update(None) changes
        // nothing.
        n[1]->Update(S::None);
        EXPECT_EQ(n[1]->GetUpdateState(), S::Made);
        n[2]->Update(S::Made);
        EXPECT_EQ(n[2]->GetUpdateState(), S::None);
    }
}

TEST(TOCC_Node, CalculateCountsSkipDisabledAndHiddenSubtrees)
{
    TOCC_Assembly a;
    auto* sub = a.AddNew<TOCC_Assembly>(u"sub"_s);
    sub->AddNew<TOCC_Node>(u"x"_s);
    a.AddNew<TOCC_Node>(u"y"_s);
    // The count includes the assembly itself: a, sub, x and y make 4.
    EXPECT_EQ(a.GetCalculateCount(TOCC_CalculateState::Make), 4);
    EXPECT_EQ(a.GetCalculateCount(TOCC_CalculateState::None), 0);
    sub->SetVisible(false);
    // Hiding takes sub and x out of Display only, which leaves a and y. They are still counted for
    // Make, since hidden parts are made as well.
    EXPECT_EQ(a.GetCalculateCount(TOCC_CalculateState::Display), 2);
    EXPECT_EQ(a.GetCalculateCount(TOCC_CalculateState::Make), 4);
    // Disabling is stronger than hiding: the subtree drops out of all four steps.
    sub->SetEnabled(false);
    for (auto s : {TOCC_CalculateState::Make, TOCC_CalculateState::Arrange, TOCC_CalculateState::Process,
                   TOCC_CalculateState::Display})
        EXPECT_EQ(sub->GetCalculateCount(s), 0);
    TOCC_Assembly empty;
    // An empty assembly has nothing to make and counts as processed from the start, but it still
    // counts itself for Display.
    EXPECT_EQ(empty.GetUpdateState(), S::Processed);
    EXPECT_EQ(empty.GetCalculateCount(TOCC_CalculateState::Make), 0);
    EXPECT_EQ(empty.GetCalculateCount(TOCC_CalculateState::Display), 1);
    EXPECT_FALSE(empty.GetBoundingBox().FValid);
}

TEST(TOCC_Assembly, DeleteKeepsTheOrderAndIgnoresStrangers)
{
    TOCC_Assembly a, other;
    auto* first = a.AddNew<TOCC_Node>(u"1"_s);
    auto* middle = a.AddNew<TOCC_Node>(u"2"_s);
    auto* last = a.AddNew<TOCC_Node>(u"3"_s);
    auto* stranger = other.AddNew<TOCC_Node>(u"s"_s);
    a.Delete(middle);
    ASSERT_EQ(a.GetCount(), 2);
    EXPECT_EQ(a.GetNode(0), first);
    EXPECT_EQ(a.GetNode(1), last);
    a.Delete(stranger); // not a child: stays with its owner
    EXPECT_EQ(a.GetCount(), 2);
    EXPECT_EQ(other.IndexOf(stranger), 0);
    // A node that is not a child gives -1, not an error.
    EXPECT_EQ(a.IndexOf(stranger), -1);
}

TEST(TOCC_RootAssembly, ErrorEntriesNameThePhaseAndTheSender)
{
    // The cast selects the constructor that takes a shape cache, since a bare nullptr carries no
    // type. This root works without a cache.
    TOCC_RootAssembly root(static_cast<TOCC_AIS_ShapeCache*>(nullptr));
    auto* part = root.AddNew<TTestFailPart>(u"Rohr 1"_s);
    root.ErrorMsg(part, u"kaputt"_s);
    root.ErrorMsg(nullptr, u"ohne"_s);
    ASSERT_EQ(root.ErrorList().Count(), 2);
    // The entry starts with the phase, which is Make here although no build has run. Then comes
    // the class and name of the sender on a line of its own, or "nil" in front of the text if
    // there is no sender.
    EXPECT_EQ(root.ErrorList().Strings(0), u"Make\r\nTTestFailPart.Rohr 1:\r\nkaputt"_s);
    EXPECT_EQ(root.ErrorList().Strings(1), u"Make\r\nnil: ohne"_s);
}

// ---- on the kernel -----------------------------------------------------------------------

class TOCCScene : public OccBindingTest {
protected:
    void SetUp() override
    {
        OccBindingTest::SetUp();
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s);
        ASSERT_TRUE(OccAvailable());
        m_doc = std::make_unique<TOCC_Document>();
    }
    void TearDown() override
    {
        // The document goes first, while the library that its shapes are released through is still
        // bound.
        m_doc.reset();
        OccBindingTest::TearDown();
    }
    TOCC_RootAssembly& Root() { return *m_doc->Root(); }
    TTestTubePart* AddTube(TOCC_Assembly& to, const QString& name, double length = 200)
    {
        auto* t = to.AddNew<TTestTubePart>(name);
        t->Length = length;
        return t;
    }
    // The counters run from the moment of binding, so most tests note the value before a step and
    // compare the difference.
    static int Calls(TOccExport id) { return OccExportCalls(id); }

    std::unique_ptr<TOCC_Document> m_doc;
};

// Records the document's progress calls: the step for a call from the document, "node" for one
// from the root; optionally aborts at one step or at the n-th node call.
struct TProgressLog {
    TOCC_Document* Doc = nullptr;
    QStringList Calls;
    TOCC_ProgressState AbortAt = TOCC_ProgressState::None;
    int AbortAtNode = -1;
    int Nodes = 0;
    bool Aborted = false;
    void OnProgress(void* sender, bool& abort)
    {
        if (sender == Doc) {
            Calls << QString::number(int(Doc->ProgressState()));
            abort = Aborted || (AbortAt != TOCC_ProgressState::None && Doc->ProgressState() == AbortAt);
        } else {
            Calls << u"node"_s;
            // Nodes are counted only if AbortAtNode is positive, as the left side is tested first.
            // With 9, the first eight calls are answered with false; the ninth and all later ones
            // abort, because the counter keeps rising.
            abort = AbortAtNode > 0 && ++Nodes >= AbortAtNode;
        }
        // Like the progress dialog: once cancelled, every later question is answered so.
        Aborted = abort;
    }
};

TEST_F(TOCCScene, FailingMakeGivesOneEntryAndTheSiblingsAreMade)
{
    auto* a = Root().AddNew<TOCC_Assembly>(u"Gruppe"_s);
    auto* t1 = AddTube(*a, u"T1"_s);
    auto* bad = a->AddNew<TTestFailPart>(u"Defekt"_s);
    auto* t2 = AddTube(*a, u"T2"_s);
    // The failing part does not raise out of Display. Its message goes into the error list and the
    // loop moves on to the siblings.
    m_doc->Display();
    ASSERT_EQ(Root().ErrorList().Count(), 1);
    EXPECT_EQ(Root().ErrorList().Strings(0), u"Make\r\nTTestFailPart.Defekt:\r\nKein Rohr"_s);
    // The part stays at None, which is why the next run tries it again.
    EXPECT_EQ(bad->GetUpdateState(), S::None);
    EXPECT_EQ(bad->AIS_ShapeInst(), 0u);
    EXPECT_NE(t1->AIS_ShapeInst(), 0u);
    EXPECT_NE(t2->AIS_ShapeInst(), 0u);
    EXPECT_EQ(t2->GetUpdateState(), S::Processed);
    // The next run tries the failed part again and the entry of the last build stays readable
    // only until then.
    m_doc->Display();
    EXPECT_EQ(Root().ErrorList().Count(), 1);
    a->Delete(bad);
    m_doc->Display();
    EXPECT_EQ(Root().ErrorList().Count(), 1); // nothing made: the previous entry stays
}

TEST_F(TOCCScene, HiddenPartIsMadeButNotDisplayed)
{
    auto* shown = AddTube(Root(), u"sichtbar"_s);
    auto* hidden = AddTube(Root(), u"verborgen"_s);
    hidden->SetVisible(false);
    const int displays = Calls(TOccExport::OCC_Proxy_Display);
    m_doc->Display();
    // Only the visible tube reaches the proxy. The hidden one still runs through the earlier steps
    // and has a shape, and Display and the part list are where the two differ.
    EXPECT_EQ(Calls(TOccExport::OCC_Proxy_Display) - displays, 1);
    EXPECT_NE(hidden->AIS_ShapeInst(), 0u);
    EXPECT_EQ(hidden->GetUpdateState(), S::Processed);
    TOCC_HandleArray list;
    Root().FillPartList(list);
    EXPECT_EQ(list, TOCC_HandleArray{shown->AIS_ShapeInst()});
}

TEST_F(TOCCScene, EqualHashesBuildOnceWithOwnPlacementsAndCounts)
{
    const int builds = Calls(TOccExport::OCC_MakeTube);
    auto* a = AddTube(Root(), u"A"_s);
    auto* b = AddTube(Root(), u"B"_s);
    auto* c = AddTube(Root(), u"C"_s);
    a->SetHash(u"Rohr100"_s);
    b->SetHash(u"Rohr100"_s);
    c->SetHash(u"ROHR100"_s); // letter case counts
    b->SetPosX(500);
    m_doc->Display();
    // A and B share one hash and so one build; "ROHR100" is a different key and needs its own.
    // That gives two builds and two cache entries for three tubes.
    EXPECT_EQ(Calls(TOccExport::OCC_MakeTube) - builds, 2);
    EXPECT_EQ(m_doc->AIS_ShapeCache()->Count(), 2);
    // Sharing a build does not mean sharing the handle. Each part has its own object with a
    // reference count of 1, so B can stand at 500 while A stays where it is.
    EXPECT_NE(a->AIS_ShapeInst(), b->AIS_ShapeInst());
    EXPECT_EQ(a->RefCount(), 1);
    EXPECT_EQ(b->RefCount(), 1);
    // Clearing drops the cache's references, not the parts'.
    m_doc->ClearCache();
    EXPECT_EQ(m_doc->AIS_ShapeCache()->Count(), 0);
    EXPECT_EQ(m_doc->AIS_ShapeCache()->Get(u"Rohr100"_s), 0u);
    EXPECT_EQ(a->RefCount(), 1);
    // The part is sent back to None with the cache empty, so the shape has to be built again: the
    // third build in all.
    a->Update(S::Made);
    m_doc->Display();
    EXPECT_EQ(Calls(TOccExport::OCC_MakeTube) - builds, 3);
}

// Re-applying the parameters and the placement a part already has rebuilds nothing: no
// shape is made or placed again at the next display, the held shape stays; a new value
// makes it again.
TEST_F(TOCCScene, UnchangedParametersAndPlacementRebuildNothing)
{
    auto* tube = Root().AddNew<TTubePart>(u"Rohr"_s);
    // The same setters run each time with only the length as a variable, so the test can tell an
    // unchanged call from one real change.
    const auto apply = [tube](double length) {
        tube->SetDiameter(60);
        tube->SetLength(length);
        tube->SetWallThickness(3);
        tube->SetPosX(100);
        tube->SetRotA(90);
        tube->SetArrangeMode(TOCC_ArrangeMode::Serial);
    };
    apply(200);
    const int builds = Calls(TOccExport::OCC_MakeTube);
    m_doc->Display();
    EXPECT_EQ(Calls(TOccExport::OCC_MakeTube) - builds, 1);
    const TOCC_Handle shape = tube->AIS_ShapeInst();
    ASSERT_NE(shape, 0u);
    const int placed = Calls(TOccExport::OCC_PrsMgr_PresentableObject_SetLocation);
    const int cached = m_doc->AIS_ShapeCache()->Count();

    apply(200);
    // No setter may lower the state if the value is the same. One that did would cost a rebuild or
    // a new placement at the next display.
    EXPECT_EQ(tube->GetUpdateState(), S::Processed);
    m_doc->Display();
    EXPECT_EQ(Calls(TOccExport::OCC_MakeTube) - builds, 1);
    EXPECT_EQ(Calls(TOccExport::OCC_PrsMgr_PresentableObject_SetLocation), placed);
    EXPECT_EQ(m_doc->AIS_ShapeCache()->Count(), cached);
    EXPECT_EQ(tube->AIS_ShapeInst(), shape);

    apply(250);
    // Only the length differs from before, and that alone sends the part back to None, because its
    // shape is no longer right.
    EXPECT_EQ(tube->GetUpdateState(), S::None);
    m_doc->Display();
    EXPECT_EQ(Calls(TOccExport::OCC_MakeTube) - builds, 2);
}

TEST_F(TOCCScene, ShapeCacheAddReplacesAndHandsOutCopies)

{
    TOCC_AIS_ShapeCache cache;
    const int links = Calls(TOccExport::OCC_AIS_Shape_Link);
    // An unknown key gives the handle 0, and no link is made for it, as the counter below shows.
    EXPECT_EQ(cache.Get(u"x"_s), 0u);
    EXPECT_EQ(Calls(TOccExport::OCC_AIS_Shape_Link), links);
    // Each call returns a new cylinder together with one reference, which belongs to the caller
    // until the cache takes it over.
    auto make = [] {
        TOCC_ResultData r;
        Clear(r);
        const TCylinderData data{10, 10};
        EXPECT_TRUE(NLIB_OCC(OCC_MakeCylinder)(&data, &r));
        return r.Handle;
    };
    const TOCC_Handle first = make();
    // The new shape has one reference and this adds a second. Add takes over the first without
    // adding one, so the count is still 2 below; when the entry is replaced, the cache lets go and
    // it drops to 1.
    NLIB_OCC(OCC_Standard_Transient_IncrementRefCounter)(first); // watch it outlive the cache
    const TOCC_Handle copy1 = cache.Add(u"x"_s, first);
    EXPECT_EQ(NLIB_OCC(OCC_Standard_Transient_GetRefCount)(first), 2);
    const TOCC_Handle copy2 = cache.Add(u"x"_s, make());
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(NLIB_OCC(OCC_Standard_Transient_GetRefCount)(first), 1);
    const TOCC_Handle link = cache.Get(u"x"_s);
    EXPECT_NE(link, 0u);
    // Every handle given out by the cache carries a reference of its own that has to be returned,
    // and so does the extra one taken on the first shape. The second shape is not listed because
    // the cache took it over.
    for (TOCC_Handle h : {first, copy1, copy2, link})
        NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(h);
}

// A tube along Z (outer radius 50, wall 5) with two cylinders crossing its wall along X.
class TOCCDifference : public TOCCScene {
protected:
    void SetUp() override
    {
        TOCCScene::SetUp();
        m_diff = Root().AddNew<TOCC_Difference>(u"Kammer"_s);
        m_tube = AddTube(*m_diff->Minuend(), u"Rohr"_s);
        // A cylinder grows along Z; the turn by 90 degrees about the second axis lays it along X.
        // Starting at x = -100 with a height of 200 it reaches from -100 to 100, so it passes
        // right through the tube of radius 50. Both heights lie inside the length of 200.
        for (double z : {50.0, 150.0}) {
            auto* cyl = m_diff->Subtrahend()->AddNew<TTestCylinderPart>(u"Bohrung"_s);
            cyl->SetRotB(90);
            cyl->SetPosX(-100);
            cyl->SetPosZ(z);
            cyl->Height = 200;
            m_cutters.push_back(cyl);
        }
    }
    // Gives null if the node is no part, for example a copied assembly, so the tests check the
    // pointer or know the node.
    TOCC_Part* ResultPart(int i = 0) { return dynamic_cast<TOCC_Part*>(m_diff->Difference()->GetNode(i)); }

    TOCC_Difference* m_diff = nullptr;
    TTestTubePart* m_tube = nullptr;
    std::vector<TTestCylinderPart*> m_cutters;
};

TEST_F(TOCCDifference, TubeMinusTwoCylindersIsOneOpaquePartWithBothHoles)
{
    m_doc->Display();
    ASSERT_EQ(m_diff->Difference()->GetCount(), 1);
    TOCC_Part* result = ResultPart();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetName(), u"Rohr"_s);
    EXPECT_EQ(result->GetTransparency(), 0.0);
    EXPECT_EQ(result->ClassName(), u"TOCC_Part"_s);
    EXPECT_EQ(m_diff->GetStyleInfo(), (TNLStyleInfo{4, 4}));
    // The operands get display values of their own: the minuend is mostly transparent and the
    // subtrahend has its own colour and is hidden. The result must not inherit the transparency,
    // as checked above.
    EXPECT_EQ(m_diff->Minuend()->GetTransparency(), 0.75);
    EXPECT_EQ(m_diff->Subtrahend()->GetColor(), TColor(255));
    EXPECT_FALSE(m_diff->Subtrahend()->GetVisible());
    TOCC_HandleArray list;
    m_diff->FillPartList(list);
    // Only the result is listed. The operands would otherwise appear in an export beside the cut
    // part.
    EXPECT_EQ(list, TOCC_HandleArray{result->AIS_ShapeInst()});

    QTemporaryDir dir;
    m_doc->Save(dir.filePath(u"kammer.stl"_s));
    auto* whole = new TTestTubePart(nullptr, u"ganz"_s);
    TOCC_Document plain;
    // The part was created without a parent; adding it hands it to the document, so the test does
    // not delete it.
    plain.Root()->Add(whole);
    plain.Save(dir.filePath(u"rohr.stl"_s));
    const double cut = StlVolume(dir.filePath(u"kammer.stl"_s));
    const double tube = StlVolume(dir.filePath(u"rohr.stl"_s));
    EXPECT_GT(tube, 0);
    // Two holes of radius 10 through a 5 mm wall on both sides: 4 * pi * 100 * 5 mm^3 or so.
    EXPECT_LT(cut, tube - 4000);
    EXPECT_GT(cut, tube - 9000);
}

// Assemblies and nested differences in the minuend are copied into the result as assemblies
// (a nested difference as its result), each part in them cut; an assembly left empty goes.
TEST_F(TOCCDifference, MinuendAssembliesAndNestedDifferencesAreCopiedWithTheirPartsCut)
{
    auto* group = m_diff->Minuend()->AddNew<TOCC_Assembly>(u"Gruppe"_s);
    AddTube(*group, u"Rohr2"_s);
    m_diff->Minuend()->AddNew<TOCC_Assembly>(u"leer"_s);
    auto* nested = m_diff->Minuend()->AddNew<TOCC_Difference>(u"innen"_s);
    AddTube(*nested->Minuend(), u"Rohr3"_s);
    const int cuts = Calls(TOccExport::OCC_AIS_Cut_Shape_Shape);
    m_doc->Display();
    EXPECT_EQ(Calls(TOccExport::OCC_AIS_Cut_Shape_Shape) - cuts, 6); // three parts, two cutters each
    TOCC_DifferenceAssembly* result = m_diff->Difference();
    // The three nodes are the tube, the copied group and the nested result. The empty assembly
    // "leer" was dropped.
    ASSERT_EQ(result->GetCount(), 3);
    EXPECT_EQ(result->GetNode(0)->GetName(), u"Rohr"_s);
    const struct {
        const char16_t* assembly;
        const char16_t* part;
    } copies[] = {{u"Gruppe", u"Rohr2"}, {u"Difference", u"Rohr3"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* copy = dynamic_cast<TOCC_Assembly*>(result->GetNode(i + 1));
        ASSERT_NE(copy, nullptr);
        // The copy is a plain assembly in both cases, so the result holds no second difference
        // that would be calculated again.
        EXPECT_EQ(copy->ClassName(), u"TOCC_Assembly"_s);
        EXPECT_EQ(copy->GetName(), QString::fromUtf16(copies[i].assembly));
        ASSERT_EQ(copy->GetCount(), 1);
        auto* part = dynamic_cast<TOCC_Part*>(copy->GetNode(0));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetName(), QString::fromUtf16(copies[i].part));
        EXPECT_NE(part->AIS_ShapeInst(), 0u);
    }
}

TEST_F(TOCCDifference, SwallowedPartIsDropped)
{
    // The two small cutters are switched off so that the large cylinder alone decides the outcome.
    for (auto* c : m_cutters)
        c->SetEnabled(false);
    auto* big = m_diff->Subtrahend()->AddNew<TTestCylinderPart>(u"gross"_s);
    big->Diameter = 500;
    big->Height = 500;
    // With a radius of 250 and a reach from z = -100 to 400 the cylinder encloses the whole tube,
    // which has a radius of 50 and a length of 200. Nothing is left of it, and an empty part must
    // not stay in the result.
    big->SetPosZ(-100);
    m_doc->Display();
    EXPECT_EQ(m_diff->Difference()->GetCount(), 0);
    TOCC_HandleArray list;
    m_diff->FillPartList(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(TOCCDifference, DisabledOperandsNeitherCopyNorCut)
{
    const int cuts = Calls(TOccExport::OCC_AIS_Cut_Shape_Shape);
    m_cutters[0]->SetEnabled(false);
    auto* off = AddTube(*m_diff->Minuend(), u"aus"_s);
    off->SetEnabled(false);
    m_doc->Display();
    EXPECT_EQ(m_diff->Difference()->GetCount(), 1);
    // One enabled tube and one enabled cutter make one cut. The disabled tube is neither cut nor
    // copied.
    EXPECT_EQ(Calls(TOccExport::OCC_AIS_Cut_Shape_Shape) - cuts, 1);
    // Switching an operand's node back on recomputes the result at the next run.
    m_cutters[0]->SetEnabled(true);
    // The states are ordered, so "less than Processed" means that some step is still due. The
    // change inside the subtrahend has to reach the difference above it.
    EXPECT_LT(m_diff->GetUpdateState(), S::Processed);
    m_doc->Display();
    // The result is computed anew from the uncut tube and not continued from the last one: one cut
    // from the first run plus two from the second make 3.
    EXPECT_EQ(Calls(TOccExport::OCC_AIS_Cut_Shape_Shape) - cuts, 3);
}

TEST_F(TOCCDifference, NestedDifferenceCutsWithItsResultAndPlanesStayBehind)
{
    for (auto* c : m_cutters)
        c->SetEnabled(false);
    // The nested difference's minuend is a cylinder through the tube's wall; its own
    // subtrahend takes the cylinder's half beyond x = 0, so only the other wall is pierced.
    auto* nested = m_diff->Subtrahend()->AddNew<TOCC_Difference>(u"innen"_s);
    auto* cyl = nested->Minuend()->AddNew<TTestCylinderPart>(u"Bohrung"_s);
    cyl->SetRotB(90);
    cyl->SetPosX(-100);
    cyl->SetPosZ(100);
    cyl->Height = 200;
    auto* cap = nested->Subtrahend()->AddNew<TTestCylinderPart>(u"Kappe"_s);
    // The cap has a radius of 50 against 10 for the drill and starts at x = 0, so it swallows the
    // drill's half from 0 to 100 completely. What remains reaches from -100 to 0.
    cap->Diameter = 100;
    cap->SetRotB(90);
    cap->SetPosZ(100);
    cap->Height = 200;
    m_diff->Minuend()->AddNew<TOCC_Plane>(u"Ebene"_s);
    m_doc->Display();
    ASSERT_EQ(m_diff->Difference()->GetCount(), 1); // the plane is not carried
    EXPECT_EQ(ResultPart()->GetName(), u"Rohr"_s);
    QTemporaryDir dir;
    TOCC_HandleArray list;
    m_diff->FillPartList(list);
    ASSERT_EQ(list.size(), 1u);
    m_doc->Save(dir.filePath(u"k.stl"_s));
    TOCC_Document plain;
    plain.Root()->Add(new TTestTubePart(nullptr, u"ganz"_s));
    plain.Save(dir.filePath(u"r.stl"_s));
    const double lost = StlVolume(dir.filePath(u"r.stl"_s)) - StlVolume(dir.filePath(u"k.stl"_s));
    // One hole takes about 1571 mm^3 and two would take about 3142, so the limits of 1000 and 3000
    // tell one pierced wall from none and from both.
    EXPECT_GT(lost, 1000); // one hole of pi * 100 * 5
    EXPECT_LT(lost, 3000); // not two
}

TEST_F(TOCCDifference, FailedDeepCopyRaisesInsteadOfDroppingThePart)
{
    m_doc->Display();
    // A plane is no solid: its copy fails inside K40OCC.
    TOCC_ResultData r;
    Clear(r);
    ASSERT_TRUE(NLIB_OCC(OCC_AIS_Plan_Create)(&r));
    TOCC_Part source(nullptr, u"Quelle"_s);
    source.SetAIS_ShapeInst(r.Handle);
    // The part holds its own reference after SetAIS_ShapeInst, so the one that came with the
    // creation is returned here. The source keeps the plane alive for the copy below.
    NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(r.Handle);
    TOCC_Part copy;
    EXPECT_FALSE(MessageOf([&] { copy.Assign(&source); }).isEmpty());
    // The failed copy must not leave a handle behind, neither a new one nor that of the source.
    EXPECT_EQ(copy.AIS_ShapeInst(), 0u);
}

TEST_F(TOCCScene, DisplayReportsStepsAndNodesInOrderAndASecondRunNothing)
{
    auto* a = Root().AddNew<TOCC_Assembly>(u"G"_s);
    AddTube(*a, u"T1"_s);
    AddTube(*a, u"T2"_s);
    EXPECT_TRUE(m_doc->NeedProgress());
    TProgressLog log{m_doc.get()};
    m_doc->SetOnProgress(TNLAbortEvent(&log, &TProgressLog::OnProgress));
    const int counts[] = {Root().GetCalculateCount(TOCC_CalculateState::Make)};
    // The root, the group and the two tubes are the four nodes that are reported in each step.
    EXPECT_EQ(counts[0], 4);
    m_doc->Display();
    const QString n = u"node"_s;
    // Start, 4 nodes, Make, 4 nodes, Arrange, 4 nodes, Process, 4 nodes, Display.
    QStringList expected{u"1"_s};
    // Each of the four steps reports its nodes first and its own number afterwards. With the start
    // this makes 1 + 4 * 5 = 21 calls.
    for (const char16_t* step : {u"2", u"3", u"4", u"5"})
        expected << n << n << n << n << QString::fromUtf16(step);
    EXPECT_EQ(log.Calls, expected);
    EXPECT_EQ(m_doc->TotalTime(),
              m_doc->MakeTime() + m_doc->ArrangeTime() + m_doc->ProcessTime() + m_doc->DisplayTime());
    // The root has the handler only while the document runs; afterwards it must be free again.
    EXPECT_FALSE(Root().OnProgress().Assigned());
    EXPECT_FALSE(m_doc->NeedProgress());

    log.Calls.clear();
    const int displays = Calls(TOccExport::OCC_Proxy_Display);
    const int removes = Calls(TOccExport::OCC_Proxy_RemoveAll);
    m_doc->Display();
    // With nothing to calculate nobody is asked, but the view is still rebuilt: one RemoveAll and
    // one Display for each of the two tubes.
    EXPECT_TRUE(log.Calls.isEmpty());
    EXPECT_EQ(Calls(TOccExport::OCC_Proxy_Display) - displays, 2);
    EXPECT_EQ(Calls(TOccExport::OCC_Proxy_RemoveAll) - removes, 1);
    // A colour change makes nothing again.
    const int builds = Calls(TOccExport::OCC_MakeTube);
    // The colour belongs to the display and not to the shape, so the build count has to stay the
    // same.
    a->SetColor(TColor(255));
    m_doc->Display();
    EXPECT_EQ(Calls(TOccExport::OCC_MakeTube), builds);
}

TEST_F(TOCCScene, AbortAtStartRaisesBeforeMake)
{
    auto* t = AddTube(Root(), u"T"_s);
    TProgressLog log{m_doc.get()};
    log.AbortAt = TOCC_ProgressState::Start;
    m_doc->SetOnProgress(TNLAbortEvent(&log, &TProgressLog::OnProgress));
    EXPECT_EQ(MessageOf([&] { m_doc->Display(); }), u"Benutzer Abbruch"_s);
    // The abort comes before the first step, so the tube is untouched and a later run can make it
    // normally.
    EXPECT_EQ(t->GetUpdateState(), S::None);
    // The exception must not leave an update bracket open in the proxy, or the count would not
    // return to zero.
    EXPECT_EQ(nlib::OccProxy()->UpdateCount(), 0);
    EXPECT_FALSE(Root().OnProgress().Assigned());
}

TEST_F(TOCCScene, AfterAnAbortADisplayOnlyRunShowsEveryPartAndSaveWritesTheScene)
{
    for (int i = 0; i < 3; ++i)
        AddTube(Root(), u"T"_s + QString::number(i));
    m_doc->Display();
    // Moving every part, then aborting during Display: the handler keeps aborting.
    for (int i = 0; i < 3; ++i)
        Root().GetNode(i)->SetPosX(100 * i);
    TProgressLog log{m_doc.get()};
    log.AbortAtNode = 9; // the root and 3 parts in Arrange, 4 in Process, then Display
    m_doc->SetOnProgress(TNLAbortEvent(&log, &TProgressLog::OnProgress));
    EXPECT_THROW(m_doc->Display(), ENLUserAbortException);
    EXPECT_FALSE(Root().OnProgress().Assigned());
    const int displays = Calls(TOccExport::OCC_Proxy_Display);
    // The aborted run had finished everything up to Display, so only showing is left. The handler
    // is still set and would abort again if it were asked.
    m_doc->Display(); // display-only: the handler is not asked
    EXPECT_EQ(Calls(TOccExport::OCC_Proxy_Display) - displays, 3);

    // An abort in Arrange leaves the parts unplaced; Save places them without asking anyone.
    Root().GetNode(0)->SetPosX(1000);
    // The log is set back so that the very first node question of the next run aborts, which is in
    // Arrange because only a placement is due.
    log.Nodes = 0;
    log.Aborted = false;
    log.AbortAtNode = 1;
    EXPECT_THROW(m_doc->Display(), ENLUserAbortException);
    QTemporaryDir dir;
    const int locations = Calls(TOccExport::OCC_PrsMgr_PresentableObject_SetLocation);
    m_doc->Save(dir.filePath(u"szene.brep"_s));
    // Only the first tube was moved, so exactly one placement is caught up on.
    EXPECT_EQ(Calls(TOccExport::OCC_PrsMgr_PresentableObject_SetLocation) - locations, 1);
    EXPECT_EQ(Root().GetUpdateState(), S::Processed);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"szene.brep"_s)));
}

TEST_F(TOCCScene, SaveMapsExtensionsAndRefusesUnknownOnes)
{
    AddTube(Root(), u"T"_s);
    QTemporaryDir dir;
    const int builds = Calls(TOccExport::OCC_MakeTube);
    for (const char16_t* name : {u"a.dxf", u"a.obj", u"ohne"}) {
        const QString file = dir.filePath(QString::fromUtf16(name));
        // The message quotes the ending with its dot, as in ".dxf", and a name without a dot gives
        // an empty pair of quotes.
        const QString ext = name == std::u16string_view(u"ohne") ? QString() : file.mid(file.lastIndexOf(u'.'));
        EXPECT_EQ(MessageOf([&] { m_doc->Save(file); }), u"Ungültiger Dateityp \""_s + ext + u"\""_s);
    }
    // A type given explicitly wins over the ending of the name, so the message speaks of ".obj"
    // although the file is called "a.brep".
    EXPECT_EQ(MessageOf([&] { m_doc->Save(dir.filePath(u"a.brep"_s), TOCC_FileType::OBJ); }),
              u"Ungültiger Dateityp \".obj\""_s);
    // The type is checked before any calculation, so a refused save costs no build.
    EXPECT_EQ(Calls(TOccExport::OCC_MakeTube), builds); // nothing was built
    // The names cover both spellings of STEP and IGES, an ending in capitals and a name outside
    // ASCII, which has to survive the way to the library.
    for (const char16_t* name : {u"ä.step", u"b.stp", u"c.iges", u"d.igs", u"e.brep", u"f.nle", u"g.STL", u"h.vrml"}) {
        const QString file = dir.filePath(QString::fromUtf16(name));
        m_doc->Save(file);
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }
    // The given type also replaces the ending: "v.step" is written as "v.vrml", and no file
    // appears under the original name.
    m_doc->Save(dir.filePath(u"v.step"_s), TOCC_FileType::VRML);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"v.vrml"_s)));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"v.step"_s)));

    // What was written reads back as one shape.
    for (const char16_t* name : {u"ä.step", u"e.brep"}) {
        // The loaders take the address of a UTF-8 text pointer, so this byte array has to live
        // until the call has returned.
        const QByteArray file = dir.filePath(QString::fromUtf16(name)).toUtf8();
        const char* text = file.constData();
        TOCC_ResultData r;
        Clear(r);
        // The third character picks the loader: "e.brep" has a "b" after the dot and is read as
        // BREP, while "ä.step" has an "s" and is read as STEP.
        const bool ok = name[1] == u'.' && name[2] == u'b' ? NLIB_OCC(OCC_IO_BREP_Load)(&text, &r)
                                                           : NLIB_OCC(OCC_IO_STEP_Load)(&text, &r);
        EXPECT_TRUE(ok) << ResultMessage(r).toStdString();
        EXPECT_NE(r.Handle, 0u);
        // A loaded shape comes with a reference that the caller has to return, but only if there
        // is a shape.
        if (r.Handle != 0)
            NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(r.Handle);
    }
}

TEST_F(TOCCScene, AnExportThatFailsOrStopsBeforeItsRenameKeepsTheOldFile)
{
    AddTube(Root(), u"T"_s);
    QTemporaryDir dir;
    const QByteArray old(30000, 'o');
    for (const char16_t* name : {u"a.step", u"b.iges", u"c.stl", u"d.brep", u"e.vrml"}) {
        const QString file = dir.filePath(QString::fromUtf16(name));
        SCOPED_TRACE(file.toStdString());
        // Two ways to fail are tried for each format: an error while writing, through a size limit
        // of 100, and one after writing, through a hook that raises before the old file is
        // replaced.
        for (const bool fullDisk : {false, true}) {
            SCOPED_TRACE(fullDisk ? "full disk" : "stopped before the rename");
            testfiles::WriteFile(file, old);
            {
                // The limit and the hook live only in this inner block. They have to be gone
                // before the next pass writes the 30000 bytes of the old file, which the limit
                // would not allow.
                std::optional<testfiles::FileSizeLimit> full;
                if (fullDisk)
                    full.emplace(100);
                else
                    SetReplaceFileHook([](const QString&) { throw Exception(u"unterbrochen"_s); });
                // Runs also when the save raises, so the hook cannot stay set for the next pass or
                // the next test.
                const ScopeExit unhook([] { SetReplaceFileHook(nullptr); });
                EXPECT_THROW(m_doc->Save(file), Exception);
            }
            EXPECT_EQ(testfiles::ReadFile(file), old);
            // The target must be the only entry in the folder, so a temporary file that was begun
            // has to be removed after either failure.
            EXPECT_EQ(testfiles::EntriesOf(dir.path()), QStringList{QString::fromUtf16(name)}) << "no debris";
        }
        // Without the obstacles the same save replaces the old content, so the failures above did
        // not come from the scene or the path.
        m_doc->Save(file);
        EXPECT_NE(testfiles::ReadFile(file), old);
        // The next format expects its own file to be the only entry in the folder, so this one has
        // to go.
        QFile::remove(file);
    }
}

TEST_F(TOCCScene, EmptyOrHiddenSceneWritesNothing)
{
    QTemporaryDir dir;
    // An empty scene is no error: Save returns without raising and leaves no file, not even an
    // empty one.
    m_doc->Save(dir.filePath(u"leer.step"_s));
    // Hidden parts are not exported, so a scene with nothing but a hidden tube is treated like an
    // empty one.
    AddTube(Root(), u"T"_s)->SetVisible(false);
    m_doc->Save(dir.filePath(u"verborgen.step"_s));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"leer.step"_s)));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"verborgen.step"_s)));
}

} // namespace
} // namespace kp7test
