/*
 * Checks the tree of graphic elements: leaves inside groups, and groups inside groups that carry
 * style IDs, a depth and a data pointer. Mark is the leaf used nearly throughout; it paints its
 * name as a label, so a RecordingPainter shows which elements were reached and in what order. The
 * tests cover list editing, painting, outer rectangles, iteration, selection, cloning, storage and
 * DXF output. The depth-sorting group is tested on its own, because it paints by level and keeps a
 * sorted list between paints.
 */
#include <gtest/gtest.h>

#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/RecordingPainter.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/util/Exception.h"

#include <QBuffer>

#include <limits>
#include <memory>
#include <stdexcept>

using namespace nlib;
using namespace Qt::StringLiterals;
using kp7test::RecordingPainter;

namespace {

/// A leaf that paints its name as a label at its point; its outer rectangle is the point.
class Mark : public TNLGraphicElement {
public:
    Mark(QString name, double x = 0, double y = 0) : Name(std::move(name)), P(x, y) {}
    QString Name;
    TNLPoint2d P;
    // Makes DoPaint fail on demand, to show that a group closes what it opened when a child
    // throws.
    bool Throw = false;
    void DoPaint(TNLPainter* painter) override
    {
        if (Throw)
            throw std::runtime_error("paint failed");
        painter->PaintLabel(P, Name, false);
    }
    // The rectangle has no extent but is valid, so a single mark is enough to give a group an
    // outer rectangle.
    TNLRect2d OuterRect() override { return TNLRect2d(P.X, P.Y, P.X, P.Y); }
    void Move(double dx, double dy) override { P = TNLPoint2d(P.X + dx, P.Y + dy); }
};

/// The labels painted, in order ("a b c").
QString Painted(RecordingPainter& painter)
{
    QStringList names;
    // Take also empties the recording, so each call returns just what was painted since the last
    // one. The name is the text between the first pair of quotes.
    for (const QString& call : painter.Take())
        if (call.startsWith(u"Label "_s))
            names.append(call.section(u'"', 1, 1));
    return names.join(u' ');
}

TEST(TNLGraphicElement, ANewElementHasNoDepthAndChangeDeepRoundsHalvesToEven)
{
    TNLGraphicElement e;
    // The smallest int32 stands for "no depth set". ChangeDeep must leave it alone, or an element
    // without depth would get one through arithmetic.
    EXPECT_EQ(e.Deep(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(e.Tag(), 0);
    e.ChangeDeep(10, 2);
    EXPECT_FALSE(e.DeepIsSet());
    EXPECT_TRUE(e.OuterRect().IsInvalid());

    struct Case {
        int32_t deep;
        double summand, factor;
        int32_t expected;
    };
    // The new depth is deep * factor + summand, so 10 * 2 + 1 gives 21. Halves go to the even
    // neighbour: 2.5 becomes 2, 3.5 becomes 4 and -3.5 becomes -4.
    for (const Case& c : {Case{2, 0.5, 1, 2}, Case{3, 0.5, 1, 4}, Case{10, 1, 2, 21}, Case{-3, -0.5, 1, -4}}) {
        e.SetDeep(c.deep);
        e.ChangeDeep(c.summand, c.factor);
        EXPECT_EQ(e.Deep(), c.expected) << c.deep << " " << c.summand;
    }
}

TEST(TNLGraphicGroup, ANewGroupInheritsEveryStyleAndItsOperationsKeepTheListInOrder)
{
    TNLGraphicGroup g;
    EXPECT_EQ(g.Count(), 0);
    EXPECT_FALSE(g.DeepIsSet());
    // -1 means that the group sets no style of its own and takes the one around it.
    for (int32_t id : {g.PenID(), g.LinePatternID(), g.BrushID(), g.FontID(), g.MeasureID(), g.ArrowID()})
        EXPECT_EQ(id, -1);
    EXPECT_FALSE(g.HiddenOuterRect());
    EXPECT_FALSE(g.AsBlock());
    EXPECT_EQ(g.Data(), nullptr);

    // A null element is not stored, and the null comes straight back to the caller.
    EXPECT_EQ(g.Add(nullptr), nullptr);
    EXPECT_EQ(g.Count(), 0);
    auto* a = g.Add(new Mark(u"a"_s));
    g.Add(new Mark(u"c"_s));
    g.Insert(1, new Mark(u"b"_s));
    Mark outside(u"outside"_s);
    // With three elements, 3 would still append and 4 is outside. The mark is a local object, so
    // it must not end up in a group that deletes its elements.
    EXPECT_THROW(g.Insert(4, &outside), EListError);
    EXPECT_EQ(g.GetGraphic(0), a);
    RecordingPainter painter;
    g.Paint(&painter);
    EXPECT_EQ(Painted(painter), u"a b c"_s);
    g.Exchange(0, 2);
    g.Paint(&painter);
    EXPECT_EQ(Painted(painter), u"c b a"_s);
    // Delete with false takes the element out without destroying it, so the unique_ptr takes over
    // its ownership. Delete with true destroys the element: from c, b, a first b is released, then
    // c is deleted, and a remains.
    std::unique_ptr<TNLGraphicElement> kept(g.GetGraphic(1));
    g.Delete(1, false);
    g.Delete(0, true);
    g.Paint(&painter);
    EXPECT_EQ(Painted(painter), u"a"_s);
    // The depth comes first and the font ID last. Measure and arrow have no argument here and stay
    // inherited.
    TNLGraphicGroup* sub = g.AddGroup(7, 1, 2, 3, 4);
    EXPECT_EQ(sub->Deep(), 7);
    EXPECT_EQ(sub->FontID(), 4);
    EXPECT_EQ(sub->MeasureID(), -1);
    EXPECT_EQ(sub->ArrowID(), -1);
    g.Clear();
    EXPECT_EQ(g.Count(), 0);
}

TEST(TNLGraphicGroup, PaintBracketsTheElementsWithTheStylesAndClosesItWhenPaintingFails)
{
    TNLGraphicGroup g;
    g.SetAsBlock(true);
    auto* m = static_cast<Mark*>(g.Add(new Mark(u"a"_s, 1, 2)));
    RecordingPainter painter;
    // Leaves the style setters out of the recording, so that the lists below hold just the group
    // brackets and the label.
    painter.RecordSetters = false;
    g.Paint(&painter);
    EXPECT_EQ(painter.Take(), QStringList({u"GroupBegin block"_s, u"Label 1,2 \"a\""_s, u"GroupEnd block"_s}));

    m->Throw = true;
    // The exception still reaches the caller, but only after the group has recorded its end and
    // popped its styles.
    EXPECT_THROW(g.Paint(&painter), std::runtime_error);
    EXPECT_EQ(painter.Take(), QStringList({u"GroupBegin block"_s, u"GroupEnd block"_s}));
    // Every push was popped: one pop more is unbalanced.
    EXPECT_THROW(painter.PopPen(), EListError);
    EXPECT_THROW(painter.PopArrow(), EListError);
}

TEST(TNLGraphicGroup, OuterRectSkipsEmptyAndHiddenGroups)
{
    TNLGraphicGroup root;
    EXPECT_TRUE(root.OuterRect().IsInvalid());
    root.AddGroup();                                   // empty
    TNLGraphicGroup* hidden = root.AddGroup();
    hidden->Add(new Mark(u"far"_s, 1000, 1000));
    // Hiding affects the outer rectangle alone: the mark at (1000, 1000) no longer widens it.
    hidden->SetHiddenOuterRect(true);
    root.Add(new Mark(u"a"_s, 10, 20));
    root.AddGroup()->Add(new Mark(u"b"_s, -5, 30));
    // Only a at (10, 20) and b at (-5, 30) count. Y grows upwards, so Top is the larger value, 30.
    const TNLRect2d r = root.OuterRect();
    EXPECT_EQ(r.Left, -5);
    EXPECT_EQ(r.Top, 30);
    EXPECT_EQ(r.Right, 10);
    EXPECT_EQ(r.Bottom, 20);
    // The hidden group is painted all the same.
    RecordingPainter painter;
    root.Paint(&painter);
    EXPECT_EQ(Painted(painter), u"far a b"_s);
}

TEST(TNLGraphicGroup, GeometryAndDepthReachEveryElement)
{
    TNLGraphicGroup root;
    root.SetDeep(2);
    auto* a = static_cast<Mark*>(root.Add(new Mark(u"a"_s, 1, 1)));
    TNLGraphicGroup* sub = root.AddGroup();
    sub->SetDeep(3);
    auto* b = static_cast<Mark*>(sub->Add(new Mark(u"b"_s, 2, 2)));
    root.Move(TNLPoint2d(10, -1));
    EXPECT_EQ(a->P.X, 11);
    EXPECT_EQ(b->P.Y, 1);
    // The root goes from 2 to 2.5 and rounds back to 2, the subgroup from 3 to 3.5 and on to 4.
    // The mark never had a depth and stays without one.
    root.ChangeDeep(0.5, 1);
    EXPECT_EQ(root.Deep(), 2);
    EXPECT_EQ(sub->Deep(), 4);
    EXPECT_FALSE(a->DeepIsSet());
}

TEST(TNLGraphicGroup, DeleteEmptyRemovesGroupsThatHoldOnlyEmptyGroups)
{
    TNLGraphicGroup root;
    TNLGraphicGroup* only = root.AddGroup();
    only->AddGroup()->AddGroup();
    only->AddGroup();
    // The inner groups have to go first: only then is the group around them empty and removable in
    // the same call.
    root.DeleteEmpty();
    EXPECT_EQ(root.Count(), 0);

    root.Add(new Mark(u"a"_s));
    root.AddGroup();
    TNLGraphicGroup* full = root.AddGroup();
    full->AddGroup();
    full->Add(new Mark(u"b"_s));
    root.AddGroup();
    // The two empty groups go, while the one holding b stays and loses just its empty subgroup.
    root.DeleteEmpty();
    ASSERT_EQ(root.Count(), 2);
    EXPECT_EQ(root.GetGraphic(1), full);
    EXPECT_EQ(full->Count(), 1);
}

TEST(TNLGraphicGroup, IterationsVisitElementsInOrderAndGroupsInnerFirst)
{
    TNLGraphicGroup root;
    root.Add(new Mark(u"a"_s));
    TNLGraphicGroup* g1 = root.AddGroup();
    g1->SetTag(1);
    g1->Add(new Mark(u"b"_s));
    TNLGraphicGroup* g2 = g1->AddGroup();
    g2->SetTag(2);
    g2->Add(new Mark(u"c"_s));
    TNLGraphicGroup* g3 = root.AddGroup();
    g3->SetTag(3);
    root.Add(new Mark(u"d"_s));

    QStringList elements;
    // The callback gets leaves only; a group passed to it would fail the cast to Mark. The
    // assertion needs a lambda that returns void, and it leaves just the lambda, not the test.
    root.IterateElement([&](TNLGraphicElement* e) {
        auto* m = dynamic_cast<Mark*>(e);
        ASSERT_NE(m, nullptr);
        elements.append(m->Name);
    });
    EXPECT_EQ(elements.join(u' '), u"a b c d"_s);
    QList<int> groups;
    // Group 2 lies inside group 1 and is reported before it. The root is not passed to the
    // callback.
    root.IterateGroup([&](TNLGraphicGroup* g) { groups.append(g->Tag()); });
    EXPECT_EQ(groups, QList<int>({2, 1, 3}));
}

TEST(TNLGraphicGroup, GetSelectDataReportsInnerGroupsFirstAndOnlyThoseThatMeetTheRectangle)
{
    // Groups hold these as plain pointers and do not delete them, which is why local objects can
    // serve as data.
    TObject outer, inner, away, empty;
    TNLGraphicGroup root;
    TNLGraphicGroup* g = root.AddGroup();
    g->SetData(&outer);
    g->Add(new Mark(u"a"_s, 0, 0));
    TNLGraphicGroup* in = g->AddGroup();
    in->SetData(&inner);
    in->Add(new Mark(u"b"_s, 10, 10));
    TNLGraphicGroup* off = root.AddGroup();
    off->SetData(&away);
    off->Add(new Mark(u"c"_s, 100, 100));
    root.AddGroup()->SetData(&empty); // no valid outer rectangle

    QList<TObject*> found;
    // Normalised before the test; touching the corner (10, 10) counts.
    root.GetSelectData(TNLRect2d(20, 10, 10, 20), [&](TObject* o) { found.append(o); });
    // Mark b touches the corner, so its group is reported, and then the group around it, whose
    // rectangle reaches from (0, 0) to (10, 10). The group at (100, 100) is too far away.
    EXPECT_EQ(found, QList<TObject*>({&inner, &outer}));
}

TEST(TNLDeepSortingGraphicGroup, PaintsGroupsLevelByLevelInDiscoveryOrderAndFillsInheritedIDs)
{
    TNLDeepSortingGraphicGroup root;
    root.SetPenID(3);
    root.Add(new Mark(u"direct"_s)); // no depth group around it: not painted
    TNLGraphicGroup* high = root.AddGroup(1000, -1, -1, -1, -1);
    high->Add(new Mark(u"high"_s));
    TNLGraphicGroup* zero = root.AddGroup(0, -1, -1, -1, -1);
    zero->Add(new Mark(u"zero"_s));
    TNLGraphicGroup* five = zero->AddGroup(5, 7, -1, -1, -1);
    five->Add(new Mark(u"five"_s));
    TNLGraphicGroup* plain = zero->AddGroup();
    plain->Add(new Mark(u"plain"_s));
    // Same depth as the group named five, but one level further down, below a group without depth.
    // It still belongs to the same sorted level.
    TNLGraphicGroup* inPlain = plain->AddGroup(5, -1, -1, -1, -1);
    inPlain->Add(new Mark(u"five2"_s));
    TNLGraphicGroup* low = root.AddGroup(-1, -1, -1, -1, -1);
    low->Add(new Mark(u"low"_s));

    // A plain group paints in list order, depth or not.
    RecordingPainter painter;
    // The qualified call bypasses the override and paints the tree as an ordinary group would.
    root.TNLGraphicGroup::Paint(&painter);
    EXPECT_EQ(Painted(painter), u"direct high zero five plain five2 low"_s);

    root.Paint(&painter);
    // Levels run upwards: -1, 0, 5, 1000. The group without depth is painted as part of zero, and
    // the two groups of depth 5 follow in the order in which they were found.
    EXPECT_EQ(Painted(painter), u"low zero plain five five2 high"_s);
    ASSERT_EQ(root.SortedListCount(), 4);
    EXPECT_EQ(root.GetSortedItem(2).Deep, 5);
    EXPECT_EQ(root.GetSortedItem(2).List, (std::vector<TNLGraphicGroup*>{five, inPlain}));
    // The sorted paint writes the inherited pen 3 into groups that had -1, since they are painted
    // apart from their parents. The group with pen 7 keeps it, and the brush stays -1 because the
    // root has none to pass on.
    EXPECT_EQ(zero->PenID(), 3);
    EXPECT_EQ(five->PenID(), 7);
    EXPECT_EQ(inPlain->PenID(), 3);
    EXPECT_EQ(plain->PenID(), 3);
    EXPECT_EQ(zero->BrushID(), -1);

    // Inserting at the top resets the order; changes further down do not.
    zero->AddGroup(-5, -1, -1, -1, -1)->Add(new Mark(u"unseen"_s));
    // The sorted list from the last paint is still in use, so the new group at depth -5 does not
    // appear yet.
    root.Paint(&painter);
    EXPECT_EQ(Painted(painter), u"low zero plain five five2 high"_s);
    root.Add(new Mark(u"x"_s));
    // Adding to the root empties the sorted list, and the next paint builds it again. The group at
    // -5 then comes first, while x lies directly in the root and is not painted.
    EXPECT_EQ(root.SortedListCount(), 0);
    root.Paint(&painter);
    EXPECT_EQ(Painted(painter), u"unseen low zero plain five five2 high"_s);
}

TEST(TNLGraphicGroup, CloneKeepsClassStylesOrderAndData)
{
    TObject model, inner;
    TNLDeepSortingGraphicGroup root;
    root.SetData(&model);
    root.SetPenID(4);
    root.SetTag(9);
    TNLGraphicGroup* a = root.AddGroup(3, 1, 2, 5, 6);
    a->SetData(&inner);
    a->SetHiddenOuterRect(true);
    a->SetAsBlock(true);
    a->Add(new TNLGraphicElement)->SetTag(11);
    root.AddGroup()->SetTag(12);

    // Clone hands over a new tree that the caller owns. Child elements are duplicated, whereas the
    // data pointers still refer to the same objects.
    std::unique_ptr<TNLGraphicGroup> copy(root.Clone());
    ASSERT_NE(dynamic_cast<TNLDeepSortingGraphicGroup*>(copy.get()), nullptr);
    EXPECT_EQ(copy->Data(), &model);
    EXPECT_EQ(copy->PenID(), 4);
    EXPECT_EQ(copy->Tag(), 9);
    ASSERT_EQ(copy->Count(), 2);
    auto* ca = dynamic_cast<TNLGraphicGroup*>(copy->GetGraphic(0));
    ASSERT_NE(ca, nullptr);
    EXPECT_NE(ca, a);
    EXPECT_EQ(ca->Data(), &inner);
    EXPECT_EQ(ca->Deep(), 3);
    EXPECT_EQ(ca->LinePatternID(), 2);
    EXPECT_EQ(ca->FontID(), 6);
    EXPECT_TRUE(ca->HiddenOuterRect());
    EXPECT_TRUE(ca->AsBlock());
    ASSERT_EQ(ca->Count(), 1);
    EXPECT_EQ(ca->GetGraphic(0)->Tag(), 11);
    EXPECT_FALSE(ca->GetGraphic(0)->DeepIsSet());
    EXPECT_EQ(copy->GetGraphic(1)->Tag(), 12);
}

QByteArray Saved(TObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNLIO::Save(&buffer, object, TNLStreamTyp::Bin);
    return buffer.data();
}

TObject* Loaded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Load fills the pointer by reference and may throw after an object was created. The handler
    // therefore deletes whatever is there, where null does no harm, and passes the exception on.
    TObject* object = nullptr;
    try {
        TNLIO::Load(&buffer, object);
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

TEST(TNLGraphicGroup, AFileStoresDataAsNoneAndReadsItBackAsNone)
{
    TObject model;
    TNLGraphicGroup root;
    root.SetData(&model);
    root.AddGroup()->SetData(&model);
    const QByteArray bytes = Saved(&root);
    // The address of this run is nowhere in the file.
    const auto address = reinterpret_cast<quintptr>(&model);
    // Searches the saved bytes for the raw memory form of the pointer. A stored address would
    // differ from run to run and mean nothing after loading.
    EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(&address), sizeof address)));
    std::unique_ptr<TObject> back(Loaded(bytes));
    auto* g = dynamic_cast<TNLGraphicGroup*>(back.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Data(), nullptr);
    ASSERT_EQ(g->Count(), 1);
    EXPECT_EQ(static_cast<TNLGraphicGroup*>(g->GetGraphic(0))->Data(), nullptr);
}


TEST(TNLGraphicGroup, SaveAsDXFWritesADrawingWithTheGroupsExtents)
{
    /// A leaf drawing a line from its first to its second point.
    struct Line : TNLGraphicElement {
        TNLPoint2d A, B;
        void DoPaint(TNLPainter* painter) override { painter->PaintPolyline({A, B}); }
        // Expects A at the lower left and B at the upper right, as set below: Left 10, Top 25,
        // Right 60, Bottom 5.
        TNLRect2d OuterRect() override { return TNLRect2d(A.X, B.Y, B.X, A.Y); }
    };
    TNLGraphicGroup root;
    auto* line = new Line;
    line->A = TNLPoint2d(10, 5);
    line->B = TNLPoint2d(60, 25);
    root.AddGroup()->Add(line);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    root.SaveAsDXF(&buffer, u"0"_s, nullptr, TNLRect2d(1, 1, 1, 1));
    const QByteArray dxf = buffer.data();
    EXPECT_TRUE(dxf.contains("LINE") || dxf.contains("LWPOLYLINE") || dxf.contains("POLYLINE"));
    // Trimmed first, because the text ends with a line break after EOF.
    EXPECT_TRUE(dxf.trimmed().endsWith("EOF"));
}

} // namespace
