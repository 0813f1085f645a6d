/*
 * Checks the size lists of pipes, threads, press fittings and metric threads: searching and
 * stepping, titles, derived values, thread graphics, and the lookups by nozzle type and valve
 * series. Most tests fill lists of a fresh sample document and then query them; a second document
 * is made where a test needs another empty list. Results often depend on the order in which sizes
 * were added, so the fill order is part of a test. Drawings are reduced to their points, which two
 * shared helpers compare with an expected arc or outline.
 */
#include <gtest/gtest.h>

#include "tdb40/BasicDataSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TThreadPart.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

class DimensionTest : public ::testing::Test {
protected:
    TDimensionGrp& Grp() { return *doc.Basic().DimensionGrp(); }
    TRohrDimensionList& Rohr() { return *Grp().RohrDimensionList(); }
    // Series 1 unless told otherwise; this matters to the searches that count one series only.
    TRohrDimension* AddRohr(int32_t wert, TRohrDimReihe reihe = TRohrDimReihe::rdrReihe1)
    {
        TRohrDimension* d = Rohr().Add();
        d->SetWert(wert);
        d->SetReihe(reihe);
        return d;
    }
    // The sizes are appended in the order given and are not sorted here, which the step tests rely
    // on.
    void FillRohr(std::initializer_list<int32_t> werte)
    {
        for (int32_t w : werte)
            AddRohr(w);
    }

    tdb40::test::TSampleDoc doc;
};

TEST_F(DimensionTest, FindDimTakesTheNearestSizeAndTheFirstOfEquals)
{
    EXPECT_EQ(Rohr().FindDim(20), nullptr) << "empty list";
    FillRohr({15, 20, 25});
    struct Case {
        int32_t wert;
        int32_t expected; // 0: none
    };
    // 22 is 2 away from 20 and 3 from 25, so 20 wins; 23 goes the other way. The distance must
    // stay below 1000000: 1000024 is 999999 away from 25 and still finds it, 1000025 is exactly
    // 1000000 away and finds nothing.
    for (const Case c : {Case{22, 20}, Case{23, 25}, Case{15, 15}, Case{-5, 15}, Case{1000025, 0}, Case{1000024, 25}}) {
        SCOPED_TRACE(c.wert);
        const TRohrDimension* d = Rohr().FindDim(c.wert);
        EXPECT_EQ(d ? d->Wert() : 0, c.expected);
    }

    tdb40::test::TSampleDoc other;
    TGewindeDimensionList& list = *other.Basic().DimensionGrp()->GewindeDimensionList();
    TGewindeDimension* first = list.Add();
    first->SetWert(20);
    // 25 is 5 away from both 20 and 30, so a later entry has to be strictly nearer to replace an
    // earlier one.
    list.Add()->SetWert(30);
    EXPECT_EQ(list.FindDim(25), first) << "the first of equally near sizes";
}

TEST_F(DimensionTest, StepsFollowTheListOrder)
{
    FillRohr({15, 20, 25});
    struct Case {
        bool up;
        int32_t from;
        int32_t expected;
    };
    // A step goes to the next listed size even from a value between two sizes, as from 16 up to
    // 20. At either end the value stays: 25 has nothing above it and 15 nothing below.
    const Case cases[] = {{true, 25, 25}, {false, 15, 15}, {true, 16, 20}, {false, 21, 20}, {true, 0, 15}, {false, 100, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.up ? "up from " : "down from ") << c.from);
        // The step functions change their argument in place, so they work on a copy of the case's
        // start value.
        int32_t v = c.from;
        if (c.up)
            Rohr().IncDimWert(v);
        else
            Rohr().DecDimWert(v);
        EXPECT_EQ(v, c.expected);
    }
    // Unsorted: the first greater in list order, the last smaller from the end.
    tdb40::test::TSampleDoc other;
    TMetrischDimensionList& m = *other.Basic().DimensionGrp()->MetrischDimensionList();
    for (int32_t w : {30, 20, 40})
        m.Add()->SetWert(w);
    // Upward from 10 the list 30, 20, 40 yields 30, the first entry that is greater, although 20
    // is nearer. Downward from 50 the search starts at the end and stops at 40. Stepping by value
    // therefore needs a sorted list.
    int32_t up = 10;
    m.IncDimWert(up);
    EXPECT_EQ(up, 30);
    int32_t down = 50;
    m.DecDimWert(down);
    EXPECT_EQ(down, 40);
}

TEST_F(DimensionTest, FindDimReiheCountsOnlyTheSeries)
{
    FillRohr({15, 20});
    TRohrDimension* r2 = AddRohr(50, TRohrDimReihe::rdrReihe2);
    EXPECT_EQ(Rohr().FindDimReihe(50, TRohrDimReihe::rdrReihe2), r2);
    // The exact match of 50 belongs to series 2 and is passed over, which leaves 20 as the nearest
    // of series 1.
    EXPECT_EQ(Rohr().FindDimReihe(50, TRohrDimReihe::rdrReihe1)->Wert(), 20);
    tdb40::test::TSampleDoc other;
    TRohrDimensionList& only1 = *other.Basic().DimensionGrp()->RohrDimensionList();
    only1.Add()->SetWert(32);
    EXPECT_EQ(only1.FindDimReihe(32, TRohrDimReihe::rdrReihe2), nullptr) << "the series holds none, though 32 matches";
    EXPECT_EQ(only1.FindDim(32)->Wert(), 32);
}

TEST_F(DimensionTest, TitlesOfTheKinds)
{
    // The series appears in the name and title but not in the short title. Pipe and metric titles
    // are built from the size, whereas threads and press fittings below show the name passed to
    // Add.
    TRohrDimension* rohr = AddRohr(50, TRohrDimReihe::rdrReihe2);
    EXPECT_EQ(rohr->Name(), u"DN 50/R2"_s);
    EXPECT_EQ(rohr->Title(), u"DN 50/R2"_s);
    EXPECT_EQ(rohr->ShortTitle(), u"DN 50"_s);
    EXPECT_EQ(AddRohr(20)->Name(), u"DN 20/R1"_s);

    TMetrischDimension* m = Grp().MetrischDimensionList()->Add();
    m->SetWert(12);
    EXPECT_EQ(m->Title(), u"M 12"_s);
    EXPECT_EQ(m->ShortTitle(), u"M 12"_s);

    TGewindeDimension* g = Grp().GewindeDimensionList()->Add(u"R 1/2"_s);
    EXPECT_EQ(g->Title(), u"R 1/2"_s);
    EXPECT_EQ(g->ShortTitle(), u"R 1/2"_s);
    TPressfDimension* p = Grp().PressfDimensionList()->Add(u"22 mm"_s);
    EXPECT_EQ(p->ShortTitle(), u"22 mm"_s);
}

TEST_F(DimensionTest, ThreadCountAndGrooveDiameter)
{
    TGewindeDimension* g = Grp().GewindeDimensionList()->Add();
    struct Case {
        double steigung;
        int32_t gangzahl;
    };
    // The count is 25.4 divided by the pitch, rounded to a whole number: 25.4 / 2.309 is about
    // 11.0004, so 11. Exact halves go to the even neighbour, 2.5 to 2, 3.5 to 4 and 0.5 to 0. A
    // zero pitch gives 0, and so do tiny ones whose quotient does not fit an int32_t: 25.4 / 1e-8
    // is 2.54e9. A negative pitch keeps its sign.
    for (const Case c : {Case{2.309, 11}, Case{1.814, 14}, Case{0, 0}, Case{25.4 / 2.5, 2}, Case{25.4 / 3.5, 4}, Case{50.8, 0}, Case{-2.309, -11}, Case{1e-320, 0}, Case{1e-8, 0}}) {
        SCOPED_TRACE(c.steigung);
        g->SetSteigung(c.steigung);
        EXPECT_EQ(g->Gangzahl(), c.gangzahl);
    }

    TRohrDimension* r = AddRohr(50);
    r->SetDurchm(60.3);
    r->SetNuttiefe(1.5);
    // The groove is cut on both sides, so 60.3 - 2 * 1.5 = 57.3. Setting the groove diameter works
    // back to the depth: (60.3 - 56.3) / 2 = 2.
    EXPECT_DOUBLE_EQ(r->NutDurchm(), 57.3);
    r->SetNutDurchm(56.3);
    EXPECT_DOUBLE_EQ(r->Nuttiefe(), 2.0);
}

// A thread drawing holds at most one open polyline; its points, or none for an empty group.
std::vector<nlib::TNLPoint2d> DrawingPoints(nlib::TNLGraphicGroup* drawing)
{
    // Takes ownership of the drawing and deletes it on return; the points are copied out, so they
    // remain valid. A caller must not use the drawing again.
    const std::unique_ptr<nlib::TNLGraphicGroup> owner(drawing);
    EXPECT_LE(drawing->Count(), 1);
    if (drawing->Count() == 0)
        return {};
    auto* line = dynamic_cast<nlib::TNLPolyline*>(drawing->GetGraphic(0));
    EXPECT_NE(line, nullptr);
    // ASSERT macros cannot be used in a function that returns a value, so the null case needs its
    // own return before the dereference.
    if (!line)
        return {};
    return std::vector<nlib::TNLPoint2d>(line->PointList().begin(), line->PointList().end());
}

void ExpectArc(const std::vector<nlib::TNLPoint2d>& points, double radius)
{
    // 250 degrees counter-clockwise from 260 through 0 to 150: 260, 262, ..., 506 (= 146) and
    // the end exactly at 150.
    ASSERT_EQ(points.size(), 125u);
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        // Points 0 to 123 advance by 2 degrees from 260 to 506. Point 124 is the fixed end at 150,
        // equal to 510, so the last step spans 4 degrees.
        const double deg = i + 1 < points.size() ? 260.0 + 2.0 * double(i) : 150.0;
        const double a = deg * std::numbers::pi / 180;
        EXPECT_NEAR(points[i].X, radius * std::cos(a), 1e-9);
        EXPECT_NEAR(points[i].Y, radius * std::sin(a), 1e-9);
    }
    // Index 50 is 260 + 2 * 50 = 360 degrees, the point furthest to the right.
    EXPECT_NEAR(points[50].X, radius, 1e-9); // through 0 degrees
    EXPECT_NEAR(points[50].Y, 0, 1e-9);
}

void ExpectOutline(const std::vector<nlib::TNLPoint2d>& points, double r, double laenge)
{
    // An open U: down the left side from 0 to -laenge, across, and up the right side. The edge at
    // 0 is not drawn, so there are four points and no repeated start.
    const std::vector<nlib::TNLPoint2d> expected{{-r, 0}, {-r, -laenge}, {r, -laenge}, {r, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(points[i].X, expected[i].X);
        EXPECT_DOUBLE_EQ(points[i].Y, expected[i].Y);
    }
}

TEST_F(DimensionTest, ThreadPartsOfOuterAndInnerThreads)
{
    TGewindeDimension* g = Grp().GewindeDimensionList()->Add(u"R 1/2"_s);
    g->SetDurchm(21.3);
    g->SetKernDurchm(18.631);
    g->SetSteigung(1.814);
    g->SetNutzbareGewindeLaenge(13.2);
    struct Case {
        const char* name;
        // The created parts have no parent, so the caller owns them; the pointer frees them with
        // the case table.
        std::unique_ptr<nlib::TOCC_Part> part;
        TThreadData data; // without the texture, set only when the shape is made
        double posZ;
    };
    // The outer thread is 0.2 wider than Durchm, 21.3 to 21.5, has the usable length of 13.2 and
    // starts at 40 - 13.2 = 26.8, so that it ends at 40. The inner one is 0.2 narrower than the
    // core, 18.631 to 18.431, and runs the full 40 from 0 without a cone.
    const Case cases[] = {
        {"outer", std::unique_ptr<nlib::TOCC_Part>(g->CreateGraphic3DAussen(40)), {21.5, 13.2, 1.814, 0.0625, nullptr},
         40 - 13.2},
        {"inner", std::unique_ptr<nlib::TOCC_Part>(g->CreateGraphic3DInnen(40)), {18.431, 40, 1.814, 0, nullptr}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* thread = dynamic_cast<const nlib::TThreadPart*>(c.part.get());
        // A fatal check, because the pointer is dereferenced in the lines below.
        ASSERT_NE(thread, nullptr);
        EXPECT_EQ(c.part->GetName(), u"R 1/2"_s);
        EXPECT_EQ(c.part->Parent(), nullptr);
        EXPECT_DOUBLE_EQ(thread->Data().Diameter, c.data.Diameter);
        EXPECT_DOUBLE_EQ(thread->Data().Length, c.data.Length);
        EXPECT_EQ(thread->Data().Pitch, c.data.Pitch);
        EXPECT_EQ(thread->Data().ConeRatio, c.data.ConeRatio);
        EXPECT_DOUBLE_EQ(c.part->PosZ(), c.posZ);
        EXPECT_EQ(c.part->PosX(), 0.0);
        EXPECT_EQ(c.part->RotA(), 0.0);
    }
}

TEST_F(DimensionTest, ThreadDrawingsByView)
{
    using nlib::TNLSight;
    TGewindeDimension* g = Grp().GewindeDimensionList()->Add(u"R 1/2"_s);
    g->SetAussenDurchm(20.955);
    g->SetKernDurchm(18.631);
    g->SetNutzbareGewindeLaenge(13.2);
    // The drawings are expected in radii, while the sizes are stored as diameters.
    const double kern = 18.631 / 2;
    const double aussen = 20.955 / 2;

    for (TNLSight axis : {TNLSight::Above, TNLSight::Under}) {
        SCOPED_TRACE(int(axis));
        ExpectArc(DrawingPoints(g->GetGraphicAussen(axis)), kern);
        // Seen along the axis, the length makes no difference: the arc is the same with and
        // without it.
        ExpectArc(DrawingPoints(g->GetGraphicAussen(axis, 30)), kern);
        ExpectArc(DrawingPoints(g->GetGraphicInnen(axis, 30)), kern); // the core circle too
    }
    for (TNLSight side : {TNLSight::Front, TNLSight::Behind, TNLSight::Left, TNLSight::Right}) {
        SCOPED_TRACE(int(side));
        // Without a length the outer thread is drawn over its usable 13.2; a given length of 30
        // replaces that. From the side the two kinds differ in radius: the outer thread shows its
        // core at 9.3155, the inner one its outside at 10.4775.
        ExpectOutline(DrawingPoints(g->GetGraphicAussen(side)), kern, 13.2);
        ExpectOutline(DrawingPoints(g->GetGraphicAussen(side, 30)), kern, 30);
        ExpectOutline(DrawingPoints(g->GetGraphicInnen(side, 30)), aussen, 30);
    }
    // A view of None still returns a group, only without content; DrawingPoints calls into it and
    // could not take null.
    EXPECT_TRUE(DrawingPoints(g->GetGraphicAussen(TNLSight::None)).empty());
    EXPECT_TRUE(DrawingPoints(g->GetGraphicInnen(TNLSight::None, 30)).empty());

    // A zero core diameter leaves the arc as its centre alone.
    g->SetKernDurchm(0);
    // Only one point remains instead of 125, so code that draws or measures the arc cannot count
    // on a fixed number of points.
    const std::vector<nlib::TNLPoint2d> centre = DrawingPoints(g->GetGraphicAussen(TNLSight::Above));
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0].X, 0);
    EXPECT_EQ(centre[0].Y, 0);
}

TEST_F(DimensionTest, ValveStandardsAndPressureAliases)
{
    TRohrDimension* r = AddRohr(80);
    for (TNenndruckTyp pn : {TNenndruckTyp::pnNone, TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16,
                             TNenndruckTyp::pn25, TNenndruckTyp::pn40})
        EXPECT_EQ(r->GetFlanschNenndruckAlias(pn), pn) << "a new size holds the identity";
    // The aliases are set through their property names, as generic code would do it. An alias may
    // also be pnNone, and that is returned as it is rather than replaced by the rating asked for.
    r->SetValue(u"PN06Alias"_s, nlib::TValueUtils::ToValue(TNenndruckTyp::pn16));
    r->SetValue(u"PN40Alias"_s, nlib::TValueUtils::ToValue(TNenndruckTyp::pnNone));
    EXPECT_EQ(r->GetFlanschNenndruckAlias(TNenndruckTyp::pn06), TNenndruckTyp::pn16);
    EXPECT_EQ(r->GetFlanschNenndruckAlias(TNenndruckTyp::pn40), TNenndruckTyp::pnNone);
    EXPECT_EQ(r->GetValue(u"PN06Alias"_s).AsType<TNenndruckTyp>(), TNenndruckTyp::pn16);

    TFlanschArmaturNormList& norms = *r->ArmaturNormList();
    // A new pipe size already brings its three valve standards; nothing was added here. An index
    // past the end gives null.
    ASSERT_EQ(norms.GetCount(), 3);
    EXPECT_EQ(norms.GetItem(3), nullptr);
    struct Case {
        TFlanschArmaturReihe reihe;
        int index; // -1: none
        const char16_t* name;
    };
    // The index is the position in the list. farF5 is a series of its own but has no entry, so it
    // gives null just like farNone and farUnknown.
    const Case cases[] = {
        {TFlanschArmaturReihe::farNone, -1, u""},
        {TFlanschArmaturReihe::farUnknown, -1, u""},
        {TFlanschArmaturReihe::farF1, 0, u"FTF-1 (F1 lang)"},
        {TFlanschArmaturReihe::farF4, 1, u"FTF-14 (F4 kurz)"},
        {TFlanschArmaturReihe::farF5, -1, u""},
        {TFlanschArmaturReihe::farK1, 2, u"FTF-20 (K1 Klappen)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.reihe));
        TFlanschArmaturNorm* norm = norms.GetArmaturNorm(c.reihe);
        if (c.index < 0) {
            EXPECT_EQ(norm, nullptr);
            continue;
        }
        // Compares the pointers, so the lookup must hand out the list's own entry and not a copy.
        // The three accessors after the loop are held to the same.
        ASSERT_EQ(norm, norms.GetItem(c.index));
        EXPECT_EQ(norm->Reihe(), c.reihe);
        EXPECT_EQ(norm->Name(), QString::fromUtf16(c.name));
    }
    EXPECT_EQ(r->ArmaturNormF1(), norms.GetItem(0));
    EXPECT_EQ(r->ArmaturNormF4(), norms.GetItem(1));
    EXPECT_EQ(r->ArmaturNormK1(), norms.GetItem(2));
}

TEST_F(DimensionTest, TheGroupAnswersTheListOfANozzleType)
{
    EXPECT_EQ(Grp().Name(), u"Dimensionen"_s);
    ASSERT_EQ(Grp().GetCount(), 4);
    // The order is fixed, since callers reach the lists by index as well as by accessor.
    const std::vector<QString> names = {u"Rohr"_s, u"Gewinde"_s, u"Pressfitting"_s, u"Metrisches ISO Gewinde"_s};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Grp().GetItem(i)->Name(), names[size_t(i)]);
    EXPECT_EQ(Grp().GetItem(4), nullptr);

    using S = TStutzenTyp;
    nlib::TNLCustomListNode* rohr = Grp().RohrDimensionList();
    nlib::TNLCustomListNode* gewinde = Grp().GewindeDimensionList();
    nlib::TNLCustomListNode* pressf = Grp().PressfDimensionList();
    struct Case {
        TStutzenTyp typ;
        nlib::TNLCustomListNode* list;
    };
    // Several nozzle types share one list: flanged and plain pipe types use the pipe sizes, while
    // sockets, drains and vents use the thread sizes. Types without a size list give null, so a
    // caller has to check before searching.
    const Case cases[] = {
        {S::stFlansch, rohr},       {S::stLosflansch, rohr},     {S::stRohr, rohr},
        {S::stNutrohr, rohr},       {S::stOvalflansch, rohr},    {S::stGewinde, gewinde},
        {S::stMuffe, gewinde},      {S::stEntleerung, gewinde},  {S::stEntlueftung, gewinde},
        {S::stPressfitting, pressf}, {S::stNone, nullptr},       {S::stBohrung, nullptr},
        {S::stObsoletWinkelstelle, nullptr}, {S::stHYSStandfuss, nullptr}, {S::stEndAbstand, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.typ));
        IDimensionList* list = Grp().GetDimensionList(c.typ);
        // GetDimensionList returns an interface, so the list behind it is compared through its
        // node.
        EXPECT_EQ(list ? list->ListNode() : nullptr, c.list);
    }
    // Through the list of a nozzle type, the nearest size.
    FillRohr({15, 20});
    // 19 is 1 away from 20 and 4 from 15, the same nearest-size rule as on the list itself.
    EXPECT_EQ(Grp().GetDimensionList(S::stFlansch)->FindDim(19)->Wert(), 20);
}

TEST_F(DimensionTest, MinimumDistanceIsCheckedInTheKindsThatNeedIt)
{
    const auto condition = [](const nlib::TypeInfo& t) {
        const auto* c = t.FindProperty(u"MinAbst")->Attribute<nlib::ConditionAttribute>();
        // A property without the attribute counts as None, so an unchecked property and one marked
        // None look alike here.
        return c ? c->Condition() : nlib::TNLCondition::None;
    };
    // The base class leaves MinAbst unchecked, and the three kinds below each require it to be
    // greater than zero. The condition therefore has to be read from the concrete type, not from
    // the base.
    EXPECT_EQ(condition(nlib::TypeOf<TCustomDimension>()), nlib::TNLCondition::None);
    EXPECT_EQ(condition(nlib::TypeOf<TRohrDimension>()), nlib::TNLCondition::GreaterZero);
    EXPECT_EQ(condition(nlib::TypeOf<TGewindeDimension>()), nlib::TNLCondition::GreaterZero);
    EXPECT_EQ(condition(nlib::TypeOf<TPressfDimension>()), nlib::TNLCondition::GreaterZero);
    EXPECT_EQ(nlib::TypeOf<TMetrischDimension>().FindProperty(u"Title")->Attribute<nlib::EditAttribute>(), nullptr);
    EXPECT_EQ(nlib::TypeOf<TRohrDimension>().FindProperty(u"PN25Alias")->Attribute<nlib::CaptionAttribute>()->Caption(),
              u"PN 25"_s);
}

} // namespace
