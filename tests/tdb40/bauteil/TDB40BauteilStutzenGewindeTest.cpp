// The nozzle parts: sockets and drain pipes (measures from the thread, drawing with the inner
// thread, assembly, legacy import), threaded and conical threaded nozzles (lengths, 3-D parts,
// diameter at a height, connection diameter, the lists' lengths of a dimension), oval-flange
// nozzles (plan and profile) and distributor connection pieces (drawing per side, drain socket).

#include "tdb40/bauteil/GewindeStutzenTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TOutsideThreadTubePart.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilStutzenEntleerrohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"

#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

using std::numbers::pi;

/// The lowest and the highest y of an element.
std::pair<double, double> GewindeYRange(TNLGraphicElement* e)
{
    // The rectangle's Top can be the smaller or the larger value depending on the axis direction;
    // sorting makes first the lowest and second the highest y.
    const TNLRect2d r = e->OuterRect();
    return {std::min(r.Top, r.Bottom), std::max(r.Top, r.Bottom)};
}

/// The points of a polygon or polyline element.
std::vector<TNLPoint2d> GewindePoints(TNLGraphicElement* e)
{
    // An element that is not a TNLGraphic gives an empty list instead of an error. Loops over the
    // points would then check nothing, so tests that loop assert a minimum size first.
    std::vector<TNLPoint2d> points;
    if (auto* g = dynamic_cast<TNLGraphic*>(e))
        for (int32_t i = 0; i < g->Count(); ++i)
            points.push_back(g->GetPoint(i));
    return points;
}

// Null when the element is not a group. The callers use the result without a check, so the index
// must name a subgroup.
TNLGraphicGroup* GewindeSub(TNLGraphicGroup* g, int32_t index) { return dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(index)); }

// --- socket and drain pipe --------------------------------------------------------------------

TEST_F(GewindeStutzenTest, TheSocketsMeasuresFollowItsThreadAndItsWall)
{
    // With a linked thread the inner diameter is the thread's core, 30.3 for m_gewinde, and the
    // outer diameter follows as 30.3 + 2 * 4 = 38.3.
    TBauMuffe* m = New<TBauMuffeLinkList>();
    m->SetWandst(4);
    m->SetLaenge(35);
    m->DimLink()->SetTypedObject(m_gewinde);
    struct Step {
        const char* what;
        std::function<void()> act;
        double innen, durchm, wandst;
        bool linked;
    };
    // The steps build on each other, so their order matters. SetDurchm(40) keeps thread and bore
    // and turns the difference into wall: (40 - 30.3) / 2 = 4.85. SetInnenDurchm(25) then keeps
    // this wall, giving 25 + 2 * 4.85 = 34.7, and drops the link because the bore no longer is the
    // thread's.
    const Step steps[] = {
        {"the thread's core", [] {}, 30.3, 38.3, 4, true},
        {"SetDurchm moves only the wall", [&] { m->SetDurchm(40); }, 30.3, 40, 4.85, true},
        {"SetInnenDurchm unlinks", [&] { m->SetInnenDurchm(25); }, 25, 34.7, 4.85, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_NEAR(m->InnenDurchm(), s.innen, 1e-9);
        EXPECT_NEAR(m->Durchm(), s.durchm, 1e-9);
        EXPECT_NEAR(m->Wandst(), s.wandst, 1e-9);
        EXPECT_EQ(m->DimLink()->TypedObject() != nullptr, s.linked);
    }
    EXPECT_EQ(m->GetMeasurementTitle(), u" x 35"_s);
    // The values left by the last step apply: inner radius 25 / 2 = 12.5, outer radius 34.7 / 2 =
    // 17.35, length 35.
    EXPECT_NEAR(m->GetLichtesVolumen(), pi * 12.5 * 12.5 * 35, 1e-6);
    EXPECT_NEAR(m->GetMaterialVolumen(), pi * (17.35 * 17.35 - 12.5 * 12.5) * 35, 1e-6);
    EXPECT_NEAR(m->GetAussenFlaeche(), pi * 34.7 * 35, 1e-6);

    // A thread linked again stands for the inner diameter, and the next change drops the own.
    m->DimLink()->SetTypedObject(m_gewinde);
    m->Change();
    EXPECT_EQ(m->GetMeasurementTitle(), u"R 1 x 35"_s);
    m->DimLink()->SetTypedObject(nullptr);
    // Had the own diameter survived the change, 25 would reappear once the thread is unlinked; 0
    // shows that it was dropped.
    EXPECT_EQ(m->InnenDurchm(), 0);
    EXPECT_EQ(m->GetBauteilGruppe(), Tk40BauteilGruppe::Stutzen);
    EXPECT_EQ(m->GetBauteilTyp(), Tk40BauteilTyp::Stu_Muffe);
    EXPECT_EQ(m->GetTypTitle(), u"Muffe"_s);
}

TEST_F(GewindeStutzenTest, TheInnerThreadSpansTheSocketAndTheDrainPipesThreadLengthAtTheTop)
{
    TBauMuffe* m = New<TBauMuffeLinkList>();
    m->SetWandst(4);
    m->SetLaenge(120);
    TBauEntleerrohr* e = New<TBauEntleerrohrLinkList>(u"E1"_s);
    e->SetWandst(4);
    e->SetLaenge(120);
    e->SetGewindeLaenge(20);
    struct Case {
        TBauMuffe* teil;
        double from;
    };
    // The drawn thread of the socket starts at the bottom, that of the drain pipe at 120 - 20 =
    // 100. Both end at the top, and all other expectations are the same for the two.
    for (const Case& c : {Case{m, 0}, Case{e, 100}}) {
        SCOPED_TRACE(c.teil->GetTypTitle().toStdString());
        c.teil->DimLink()->SetTypedObject(m_gewinde);
        // The size asked for does not matter: the part is drawn over its length.
        std::unique_ptr<TNLGraphicGroup> front(c.teil->GetGraphic(TNLSight::Front, 999.0, 10));
        // Elements 0 and 1 are there with or without a thread; element 2 is the inner thread and
        // exists only while a dimension is linked. The count is asserted because index 2 is used
        // next.
        ASSERT_EQ(front->Count(), 3);
        EXPECT_EQ(GewindeYRange(front.get()).second, 120);
        const auto [lo, hi] = GewindeYRange(front->GetGraphic(2));
        EXPECT_NEAR(lo, c.from, 1e-9);
        EXPECT_NEAR(hi, 120, 1e-9);
        EXPECT_NEAR(front->GetGraphic(2)->OuterRect().Right, 33.25 / 2, 1e-9) << "the thread's outer radius";

        // The assembly holds the tube and the inner thread over the whole length.
        std::unique_ptr<TOCC_Node> part(c.teil->CreatePart(999.0));
        ASSERT_EQ(part->GetCount(), 2);
        EXPECT_EQ(part->GetName(), c.teil->ShortName());
        auto* tube = dynamic_cast<TTubePart*>(part->GetItem(0));
        ASSERT_NE(tube, nullptr);
        EXPECT_EQ(tube->GetName(), u"Muffe"_s);
        // The tube's outer diameter is the core plus two walls, 30.3 + 8 = 38.3. The thread body
        // below is 0.2 narrower than the core, 30.1, and for the drain pipe too it runs over 120,
        // unlike its drawing, which shows 20.
        EXPECT_NEAR(tube->Diameter(), 38.3, 1e-9);
        EXPECT_EQ(tube->Length(), 120);
        EXPECT_EQ(tube->WallThickness(), 4);
        auto* thread = dynamic_cast<TThreadPart*>(part->GetItem(1));
        ASSERT_NE(thread, nullptr);
        EXPECT_NEAR(thread->Diameter(), 30.1, 1e-9);
        EXPECT_EQ(thread->Length(), 120);

        c.teil->DimLink()->SetTypedObject(nullptr);
        // Unlinking takes away the third drawing element and the thread part, leaving the tube.
        // The temporary unique_ptr lives until the end of the statement and frees the object after
        // the count was read.
        EXPECT_EQ(std::unique_ptr<TNLGraphicGroup>(c.teil->GetGraphic(TNLSight::Front))->Count(), 2);
        EXPECT_EQ(std::unique_ptr<TOCC_Node>(c.teil->CreatePart())->GetCount(), 1);
    }
    EXPECT_EQ(e->GetBauteilTyp(), Tk40BauteilTyp::Stu_Entleerrohr);
    EXPECT_EQ(e->GetTypTitle(), u"Entleerrohr"_s);
}

TEST_F(GewindeStutzenTest, TheLegacySocketKeepsItsWallAndItsOuterDiameter)
{
    // Three entries with decimal commas: D is the outer diameter, s the wall, H the length and Hg
    // the thread length. The third one has the ID 22 and belongs to the drain pipes, so the filter
    // of the first import leaves it out and that of the second takes it alone.
    const QString file = WriteExport({u"<D>33,7</D><s>3,2</s><H>30</H>"_s, u"<D>48,3</D><s>4</s><H>40</H><DIN>Ja</DIN>"_s,
                                      u"<D>33,7</D><s>3,2</s><H>120</H><Hg>20</Hg>"_s});
    TTDB30ImportHandler h(&m_db.Doc(), file);
    auto* muffen = m_db.Grp().AddList<TBauMuffeLinkList>();
    h.Import(muffen, uR"(\S)"_s, [](const QDomElement& e) { return e.attribute(u"ID"_s) != u"22"_s; });
    struct Row {
        double wandst, innen, durchm, laenge;
        bool din;
    };
    // The inner diameter is derived from the stored outer one: 33.7 - 2 * 3.2 = 27.3 and 48.3 - 2
    // * 4 = 40.3. A missing DIN element counts as false.
    const Row rows[] = {{3.2, 27.3, 33.7, 30, false}, {4, 40.3, 48.3, 40, true}};
    ASSERT_EQ(muffen->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TBauMuffe* m = muffen->GetListItem(i);
        EXPECT_NEAR(m->Wandst(), rows[i].wandst, 1e-9);
        EXPECT_NEAR(m->InnenDurchm(), rows[i].innen, 1e-9);
        EXPECT_NEAR(m->Durchm(), rows[i].durchm, 1e-9);
        EXPECT_EQ(m->Laenge(), rows[i].laenge);
        EXPECT_EQ(m->DIN(), rows[i].din);
        // No thread is linked by the import, so the inner diameter checked above is the socket's
        // own value.
        EXPECT_EQ(m->DimLink()->TypedObject(), nullptr);
    }
    TTDB30ImportHandler h2(&m_db.Doc(), file);
    auto* rohre = m_db.Grp().AddList<TBauEntleerrohrLinkList>();
    h2.Import(rohre, uR"(\S)"_s, [](const QDomElement& e) { return e.attribute(u"ID"_s) == u"22"_s; });
    ASSERT_EQ(rohre->GetCount(), 1);
    EXPECT_EQ(rohre->GetListItem(0)->GewindeLaenge(), 20);
    EXPECT_EQ(rohre->GetListItem(0)->Laenge(), 120);
}

TEST_F(GewindeStutzenTest, ALegacySocketWithoutAKeyOtherThanDINOrWithABadNumberStopsTheImport)
{
    // The bodies lack the length, lack the wall, and carry a length that is not a number. A valid
    // entry stands before each of them, so the list must already hold one socket when the
    // exception comes.
    for (const QString& body : {u"<D>33,7</D><s>3,2</s>"_s, u"<D>33,7</D><H>30</H>"_s, u"<D>33,7</D><s>3,2</s><H>x</H>"_s}) {
        SCOPED_TRACE(body.toStdString());
        TTDB30ImportHandler h(&m_db.Doc(), WriteExport({u"<D>20</D><s>2</s><H>10</H>"_s, body}));
        auto* list = m_db.Grp().AddList<TBauMuffeLinkList>();
        EXPECT_THROW(h.Import(list, uR"(\S)"_s), Exception);
        // At least one, not exactly one: the test leaves open whether the entry that failed is in
        // the list, and looks at the first one alone.
        ASSERT_GE(list->GetCount(), 1);
        EXPECT_EQ(list->GetListItem(0)->Laenge(), 10) << "what was read stays";
    }
    // The drain pipe needs its thread length.
    TTDB30ImportHandler h(&m_db.Doc(), WriteExport({u"<D>33,7</D><s>3,2</s><H>120</H>"_s}));
    EXPECT_THROW(h.Import(m_db.Grp().AddList<TBauEntleerrohrLinkList>(), uR"(\S)"_s), Exception);
}

// --- threaded nozzles -------------------------------------------------------------------------

TEST_F(GewindeStutzenTest, TheThreadedNozzlesPartRunsOverItsSizeOrElseItsLength)
{
    TBauGewindeStutzen* g = New<TBauGewindeStutzenLinkList>();
    g->SetWandst(3.2);
    // The own diameter is set before the thread is linked, since SetDurchm on a linked nozzle
    // removes the link. Once linked, the thread's 33.25 is answered instead of 40.
    g->SetDurchm(40);
    g->DimLink()->SetTypedObject(m_gewinde);
    EXPECT_EQ(g->Durchm(), 33.25);
    EXPECT_EQ(g->AnschlussDurchm(), 33.25);
    struct Case {
        double laenge, size;
        bool linked;
        double expected; // 0: an empty assembly
    };
    // A size above 0 takes precedence over the length, and 0 falls back to it: 60 with size 80
    // gives 80, 0 with size 45 gives 45. With neither, or without a thread, the result is an
    // assembly without items, not a null pointer.
    const Case cases[] = {{60, 0, true, 60}, {60, 80, true, 80}, {0, 0, true, 0}, {0, 45, true, 45}, {60, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.laenge << " / " << c.size << " / " << c.linked);
        g->SetLaenge(c.laenge);
        g->DimLink()->SetTypedObject(c.linked ? m_gewinde : nullptr);
        std::unique_ptr<TOCC_Node> part(g->CreatePart(c.size));
        ASSERT_NE(dynamic_cast<TOCC_Assembly*>(part.get()), nullptr);
        if (c.expected == 0) {
            EXPECT_EQ(part->GetCount(), 0);
            continue;
        }
        ASSERT_EQ(part->GetCount(), 2);
        auto* tube = dynamic_cast<TOutsideThreadTubePart*>(part->GetItem(0));
        ASSERT_NE(tube, nullptr);
        EXPECT_EQ(tube->GetName(), g->ShortName());
        // The parameters are read by position: 1 is the diameter, 2 the length, 3 the wall and 4
        // the length of the thread.
        EXPECT_EQ(tube->GetParam(1), 33.25);
        EXPECT_EQ(tube->GetParam(2), c.expected);
        EXPECT_EQ(tube->GetParam(3), 3.2);
        EXPECT_EQ(tube->GetParam(4), 15);
        EXPECT_EQ(tube->GetParam(5), 0.0625);
        auto* thread = dynamic_cast<TThreadPart*>(part->GetItem(1));
        ASSERT_NE(thread, nullptr);
        // The thread is moved up so that its end meets the tube's: 60 - 15 = 45, or 30 for a tube
        // of 45.
        EXPECT_EQ(thread->PosZ(), c.expected - 15) << "the thread ends at the length";
    }

    g->SetLaenge(60);
    g->DimLink()->SetTypedObject(m_gewinde);
    // 7.5 less than the length of 60, which equals half the thread length of 15. After the thread
    // is unlinked below, the full 60 counts.
    EXPECT_EQ(g->EffektiveLaenge(), 52.5);
    EXPECT_EQ(g->GetMeasurementTitle(), u"R 1 x 60"_s);
    EXPECT_NEAR(g->GetLichtesVolumen(), pi * (33.25 / 2 - 3.2) * (33.25 / 2 - 3.2) * 60, 1e-6);
    // In contrast to the socket, where SetDurchm changes the wall and keeps the thread, an own
    // diameter here replaces the thread. The title then has nothing in front of its blank.
    g->SetDurchm(42.4);
    EXPECT_EQ(g->DimLink()->TypedObject(), nullptr) << "an own diameter unlinks";
    EXPECT_EQ(g->Durchm(), 42.4);
    EXPECT_EQ(g->EffektiveLaenge(), 60);
    EXPECT_EQ(g->GetMeasurementTitle(), u" x 60"_s);
}

/// A conical nozzle of pipe 60.3 x 2.9, cone 20, thread end 25, length 100 on R 1 with wall 3.
class GewindeKonischTest : public GewindeStutzenTest {
protected:
    // Without arguments the nozzle has no shoulder. The pipe length is not set but results from
    // the other measures: 100 - 25 - 20 = 55.
    TBauGewindeStutzenKonisch* NewKonisch(double ansatzDurchm = 0, double ansatzLaenge = 0)
    {
        auto* k = New<TBauGewindeStutzenKonischLinkList>(u"K1"_s);
        k->DimLink()->SetTypedObject(m_gewinde);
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
};

TEST_F(GewindeKonischTest, TheDiameterAtAHeightRunsFromShoulderThroughPipeAndConeToTheThread)
{
    TBauGewindeStutzenKonisch* k = NewKonisch(70, 5);
    EXPECT_NEAR(k->Rohrlaenge(), 55, 1e-12);
    EXPECT_NEAR(k->RohrInnenDurchm(), 54.5, 1e-12);
    // The heights cover each zone and its borders: shoulder from -5 up to just below 0, pipe from
    // 0 to 55, cone to 75, thread end to 100. Height 0 already belongs to the pipe, and outside
    // the nozzle the answer is 0. At 65, halfway up the cone, the mean of both ends is due,
    // 46.775.
    const struct {
        double hoehe, durchm;
    } rows[] = {{-5.01, 0}, {-5, 70}, {-0.01, 70}, {0, 60.3}, {55, 60.3}, {65, (60.3 + 33.25) / 2},
                {75, 33.25}, {100, 33.25}, {100.01, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hoehe);
        EXPECT_NEAR(k->GetDurchmBeiHoehe(r.hoehe), r.durchm, 1e-9);
    }
    // The thread start h answers the cone's end value.
    EXPECT_NEAR(k->GetDurchmBeiHoehe(75 - 1e-9), 33.25, 1e-6);
}

TEST_F(GewindeKonischTest, TheConnectionDiameterIsTheShouldersOnlyWithDiameterAndLength)
{
    // Either measure alone does not make a shoulder, and the pipe's 60.3 remains. With both set
    // the shoulder counts even when it is narrower than the pipe, as the 40 shows.
    const struct {
        double da, la, expected;
    } rows[] = {{40, 0, 60.3}, {0, 5, 60.3}, {40, 5, 40}, {0, 0, 60.3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.da << " / " << r.la);
        EXPECT_EQ(NewKonisch(r.da, r.la)->AnschlussDurchm(), r.expected);
    }
}

TEST_F(GewindeKonischTest, ConeAnglePipeLengthAndBoreAreSetThroughTheStoredMeasures)
{
    TBauGewindeStutzenKonisch* k = NewKonisch();
    // Half the difference in diameter over the cone's length: 13.525 / 20 has an arc tangent of
    // about 34.07 degrees. Dividing the whole difference by 40 is the same ratio.
    const double winkel = std::atan((60.3 - 33.25) / 40) * 180 / pi;
    EXPECT_NEAR(k->Konuswinkel(), winkel, 1e-9);
    k->SetKonuswinkel(45);
    // At 45 degrees the cone is as long as it narrows on one side, 13.525. The setter changes the
    // cone length; the angle itself is computed from it.
    EXPECT_NEAR(k->KonusLaenge(), (60.3 - 33.25) / 2, 1e-9);
    // 0 and 90 degrees have no usable cone length and a negative angle makes no sense here, so
    // each of these calls must leave 13.525 in place.
    for (double ignored : {0.0, 90.0, -10.0}) {
        k->SetKonuswinkel(ignored);
        EXPECT_NEAR(k->KonusLaenge(), (60.3 - 33.25) / 2, 1e-9) << ignored;
    }
    k->SetRohrlaenge(50);
    // The total length and the thread stay, so the cone gives way: 100 - 25 - 50 = 25. The bore
    // set next likewise moves the outer diameter, 50 + 2 * 2.9 = 55.8, and not the wall.
    EXPECT_NEAR(k->KonusLaenge(), 25, 1e-12);
    k->SetRohrInnenDurchm(50);
    EXPECT_NEAR(k->RohrDurchm(), 55.8, 1e-12);
    k->SetKonusLaenge(0);
    // A cone of length 0 would mean a division by zero in the angle's formula; the answer is
    // defined as 0.
    EXPECT_EQ(k->Konuswinkel(), 0);
    EXPECT_NEAR(k->GetDurchmBeiHoehe(75), 55.8, 1e-12) << "without cone the pipe reaches the thread";

    k->DimLink()->SetTypedObject(nullptr);
    // With the link gone and the own diameter 0 there is no upper end from which a cone could be
    // calculated. The cone length of 0 set before must therefore survive the call with 30 degrees.
    k->SetDurchm(0);
    k->SetKonuswinkel(30);
    EXPECT_EQ(k->KonusLaenge(), 0) << "ignored without diameter";
    k->SetDurchm(33.7);
    EXPECT_EQ(k->GetMeasurementTitle(), Format(u"%.2f x %.0f", {33.7, 100.0}));
    k->DimLink()->SetTypedObject(m_gewinde);
    EXPECT_EQ(k->GetMeasurementTitle(), u"R 1 x 100"_s);
    EXPECT_EQ(k->GetTypTitle(), u"Konischer Stutzen"_s);
    EXPECT_EQ(k->GetBauteilTyp(), Tk40BauteilTyp::Stu_GewindeStutzenKonisch);
}

TEST_F(GewindeKonischTest, TheRevolvedOutlineHasNoRepeatedPointAndTheThreadStartsAtH)
{
    // The count includes the closing point, which repeats the first. A shoulder of 70 x 5 adds two
    // corners to the 9; with a length of 0 it must add none, or two neighbouring points would
    // coincide.
    for (const auto& [da, la, points] : {std::tuple{0.0, 0.0, 9}, std::tuple{70.0, 5.0, 11}, std::tuple{70.0, 0.0, 9}}) {
        SCOPED_TRACE(testing::Message() << da << " / " << la);
        TBauGewindeStutzenKonisch* k = NewKonisch(da, la);
        std::unique_ptr<TOCC_Node> part(k->CreatePart(0.0));
        EXPECT_EQ(part->GetName(), k->ShortName());
        ASSERT_EQ(part->GetCount(), 2);
        auto* revol = dynamic_cast<TOCC_RevolPart*>(part->GetItem(0));
        ASSERT_NE(revol, nullptr);
        EXPECT_EQ(revol->RotA(), 90);
        ASSERT_EQ(revol->PointCount(), points);
        const TOCC_WirePointRec& first = revol->GetWirePoint(0);
        const TOCC_WirePointRec& last = revol->GetWirePoint(points - 1);
        EXPECT_EQ(first.X, last.X);
        EXPECT_EQ(first.Y, last.Y);
        for (int i = 1; i < points; ++i) {
            const TOCC_WirePointRec& a = revol->GetWirePoint(i - 1);
            const TOCC_WirePointRec& b = revol->GetWirePoint(i);
            // Two equal neighbours would give an edge without length, which the kernel cannot
            // build. X is the distance from the axis of revolution, and since the last point
            // equals the first, starting at 1 still covers them all.
            EXPECT_FALSE(a.X == b.X && a.Y == b.Y) << i;
            EXPECT_GT(b.X, 0) << "no point on the axis";
        }
        auto* thread = dynamic_cast<TThreadPart*>(part->GetItem(1));
        ASSERT_NE(thread, nullptr);
        EXPECT_EQ(thread->GetName(), u"Gewinde"_s);
        // The thread body is 0.2 wider than the thread's 33.25. It starts at 100 - 25 = 75 and has
        // the set GewindeLaenge, not the thread length of the dimension.
        EXPECT_NEAR(thread->Diameter(), 33.45, 1e-9);
        EXPECT_EQ(thread->Length(), 25);
        EXPECT_EQ(thread->Pitch(), 2.309);
        EXPECT_EQ(thread->ConeRatio(), 0);
        EXPECT_EQ(thread->PosZ(), 75);
    }
}

TEST_F(GewindeKonischTest, TheSideViewsOutlineBoreAndThreadReachTheTop)
{
    // The shoulder is the widest and lowest section, so it sets the outline's width of 70 and its
    // foot at -5. The height 0 stays at the pipe's foot.
    TBauGewindeStutzenKonisch* k = NewKonisch(70, 5);
    std::unique_ptr<TNLGraphicGroup> front(k->GetGraphic(TNLSight::Front));
    ASSERT_EQ(front->Count(), 3);
    const TNLRect2d outline = GewindeSub(front.get(), 0)->OuterRect();
    EXPECT_NEAR(outline.Right - outline.Left, 70, 1e-9);
    EXPECT_EQ(GewindeYRange(GewindeSub(front.get(), 0)), std::make_pair(-5.0, 100.0));
    EXPECT_EQ(GewindeYRange(front->GetGraphic(2)), std::make_pair(75.0, 100.0)) << "the outer thread over GewindeLaenge";
    // From above the pipe is wider than the thread end: the pipe's disc, the bore and the
    // thread end's ring line.
    std::unique_ptr<TNLGraphicGroup> above(k->GetGraphic(TNLSight::Above));
    ASSERT_EQ(above->Count(), 3);
    // The disc has the pipe's radius of 30.15 although the shoulder, at 35, reaches further out.
    EXPECT_NEAR(GewindeSub(above.get(), 0)->OuterRect().Right, 60.3 / 2, 1e-9);
    EXPECT_NEAR(above->GetGraphic(2)->OuterRect().Right, 33.25 / 2, 1e-9);
    std::unique_ptr<TNLGraphicGroup> none(k->GetGraphic(TNLSight::None));
    // Even without a view the two subgroups exist, both empty, so the indices 0 and 1 remain valid
    // for callers.
    EXPECT_EQ(none->Count(), 2);
    EXPECT_EQ(GewindeSub(none.get(), 0)->Count() + GewindeSub(none.get(), 1)->Count(), 0);
}

TEST_F(GewindeStutzenTest, TheListsGiveTheLengthsOfADimensionInListOrder)
{
    auto* gerade = m_db.Grp().AddList<TBauGewindeStutzenLinkList>();
    auto* konisch = m_db.Grp().AddList<TBauGewindeStutzenKonischLinkList>();
    TRohrDimension* rohrDim = m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->GetListItem(0);
    // The straight nozzle of 65 gets no thread and must be missing from every result. The lengths
    // are added out of order, 50, 80, 65, because list order is what counts.
    for (double l : {50.0, 80.0, 65.0}) {
        TBauGewindeStutzen* g = gerade->Add();
        g->SetLaenge(l);
        g->DimLink()->SetTypedObject(l == 65 ? nullptr : m_gewinde);
    }
    for (const auto& [l, rohr] : {std::pair{50.0, 60.3}, std::pair{70.0, 48.3}}) {
        TBauGewindeStutzenKonisch* k = konisch->Add();
        k->SetLaenge(l);
        k->SetRohrDurchm(rohr);
        k->DimLink()->SetTypedObject(m_gewinde);
    }
    const auto fill = [](auto* list, TCustomDimension* dim, double anschluss) {
        // The vector starts with a foreign entry, so each result also shows that the lists append
        // and do not clear. The generic lambda serves both list types.
        std::vector<double> laengen{1};
        list->FillStutzenLaengen(dim, anschluss, laengen);
        return laengen;
    };
    EXPECT_EQ(fill(gerade, m_gewinde, 0), (std::vector<double>{1, 50, 80})) << "appended, never emptied";
    // The limit itself is included: 37.25 - 33.25 is exactly 4, as both values are exact in
    // binary. 37.26 is just beyond it, and a connection diameter of 0 switches the comparison off.
    EXPECT_EQ(fill(gerade, m_gewinde, 37.25), (std::vector<double>{1, 50, 80})) << "33.25 lies within 4";
    EXPECT_EQ(fill(gerade, m_gewinde, 37.26), (std::vector<double>{1}));
    EXPECT_EQ(fill(gerade, rohrDim, 0), (std::vector<double>{1})) << "a tube dimension is no thread";
    EXPECT_EQ(fill(gerade, nullptr, 0), (std::vector<double>{1}));
    EXPECT_EQ(fill(konisch, m_gewinde, 0), (std::vector<double>{1, 50, 70}));
    // Conical nozzles are compared by their connection diameter, here the pipe's, not the
    // thread's: 60.3 - 57 = 3.3 is within 4, while 48.3 is 8.7 away.
    EXPECT_EQ(fill(konisch, m_gewinde, 57), (std::vector<double>{1, 50}));
    EXPECT_EQ(fill(konisch, nullptr, 0), (std::vector<double>{1}));
    EXPECT_EQ(gerade->GetName(), u"Gewindestutzen"_s);
    EXPECT_EQ(konisch->GetName(), u"Gewindestutzen konisch"_s);
}

// --- oval flange ------------------------------------------------------------------------------

/// An oval flange of plate 90 x 10, side radius 60, length 50, fillet 3, rounding 2 on R 1.
class OvalFlanschTest : public GewindeStutzenTest {
protected:
    TBauOvalFlansch* NewOval(double breiteA, double breiteB, double radius = 60)
    {
        auto* o = New<TBauOvalFlanschLinkList>(u"O1"_s);
        o->DimLink()->SetTypedObject(m_gewinde);
        o->SetWandst(3.25);
        o->SetLaenge(50);
        o->SetFlanschDurchm(90);
        o->SetFlanschRadius(radius);
        o->SetFlanschBreiteA(breiteA);
        o->SetFlanschBreiteB(breiteB);
        o->SetFlanschHoehe(10);
        o->SetRadiusAussen(3);
        o->SetRadiusInnen(2);
        return o;
    }
    // The plate's outline is element 0 of the first subgroup in the views from above and below;
    // the second subgroup holds the circles around the bore.
    static std::vector<TNLPoint2d> Plate(TNLGraphicGroup* g)
    {
        return GewindePoints(GewindeSub(g, 0)->GetGraphic(0));
    }
};

TEST_F(OvalFlanschTest, WithEqualWidthsThePlanIsSymmetricAndTheSideArcsCentreOnTheXAxis)
{
    TBauOvalFlansch* o = NewOval(60, 60);
    std::unique_ptr<TNLGraphicGroup> above(o->GetGraphic(TNLSight::Above));
    const std::vector<TNLPoint2d> plate = Plate(above.get());
    ASSERT_GT(plate.size(), 8u);
    // The corners lie on the plate's circle at half the width, x = 30, so y = sqrt(45² - 30²) =
    // 33.54. The right side arc of radius 60 passes through both right corners, which puts its
    // centre at 30 - sqrt(60² - 33.54²) = -19.75, left of the axis.
    const double yA = std::sqrt(45.0 * 45 - 30 * 30);
    const double mx = 30 - std::sqrt(60.0 * 60 - yA * yA);
    int onArc = 0;
    for (const TNLPoint2d& p : plate) {
        EXPECT_LE(std::hypot(p.X, p.Y), 45 + 1e-9);
        // Between the chords the outline is a side arc about (±mx, 0).
        if (std::abs(p.Y) < yA - 1e-6) {
            // Taking the absolute x folds the left side onto the right one, so a single centre
            // serves both arcs.
            EXPECT_NEAR(std::hypot(std::abs(p.X) - mx, p.Y), 60, 1e-6) << p.X << ", " << p.Y;
            ++onArc;
        }
    }
    // Makes sure the arc check above really met points; with none between the chords it would pass
    // unnoticed.
    EXPECT_GT(onArc, 4);
    const TNLRect2d r = GewindeSub(above.get(), 0)->OuterRect();
    // Arcs are drawn in 2-degree steps: the extremes lie within a step's sagitta.
    EXPECT_NEAR(std::max(r.Top, r.Bottom), 45, 1e-2);
    EXPECT_NEAR(std::min(r.Top, r.Bottom), -45, 1e-2);
    // The half width is -19.75 + 60 = 40.25. A step of 2 degrees misses the extreme by at most 60
    // * (1 - cos 1°) = 0.0091, and by 0.0069 on the radius of 45, so 0.01 is just enough.
    EXPECT_NEAR(r.Right, mx + 60, 1e-2);
    EXPECT_NEAR(r.Left, -(mx + 60), 1e-2);
}

TEST_F(OvalFlanschTest, TheViewFromBelowIsTheViewFromAboveMirroredWithTheTubeCircle)
{
    TBauOvalFlansch* o = NewOval(70, 50);
    std::unique_ptr<TNLGraphicGroup> above(o->GetGraphic(TNLSight::Above));
    std::unique_ptr<TNLGraphicGroup> under(o->GetGraphic(TNLSight::Under));
    const std::vector<TNLPoint2d> a = Plate(above.get());
    const std::vector<TNLPoint2d> u = Plate(under.get());
    ASSERT_EQ(a.size(), u.size());
    // The points are compared index by index, so the view from below must keep their order as well
    // as the mirrored shape.
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(u[i].X, a[i].X, 1e-9);
        EXPECT_NEAR(u[i].Y, -a[i].Y, 1e-9);
    }
    // The upper chord is 70 wide from above, the lower 50.
    const double yA = std::sqrt(45.0 * 45 - 35 * 35);
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [&](const TNLPoint2d& p) { return std::abs(p.X - 35) < 1e-9 && std::abs(p.Y - yA) < 1e-9; }));
    ASSERT_EQ(GewindeSub(above.get(), 1)->Count(), 2);
    // Bore radius 26.75 / 2 = 13.375 plus the inner rounding of 2 gives 15.375. From below the
    // second circle is the tube's outer radius, 16.625.
    EXPECT_NEAR(GewindeSub(above.get(), 1)->GetGraphic(1)->OuterRect().Right, (33.25 - 6.5) / 2 + 2, 1e-9) << "the bore's rounding";
    EXPECT_NEAR(GewindeSub(under.get(), 1)->GetGraphic(1)->OuterRect().Right, 33.25 / 2, 1e-9) << "the tube";
}

TEST_F(OvalFlanschTest, APlateWithoutRealSideArcsIsDrawnAsItsUncutCircle)
{
    // In the first three rows a root would become negative: 45² - 50² for a chord of 100, or 20² -
    // 33.54² for a side radius of 20 that cannot span both corners. With 90 the corners above and
    // below meet at y = 0 and no side is left to cut.
    const struct {
        const char* what;
        double a, b, radius;
    } rows[] = {{"upper chord wider than the plate", 100, 60, 60},
                {"lower chord wider than the plate", 60, 91, 60},
                {"side radius below half the chord", 60, 60, 20},
                {"both chords the full diameter", 90, 90, 60}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TBauOvalFlansch* o = NewOval(r.a, r.b, r.radius);
        for (TNLSight side : {TNLSight::Above, TNLSight::Under}) {
            std::unique_ptr<TNLGraphicGroup> g(o->GetGraphic(side));
            const std::vector<TNLPoint2d> plate = Plate(g.get());
            ASSERT_GT(plate.size(), 100u);
            for (const TNLPoint2d& p : plate) {
                // A negative root would show up as NaN in the points, so finiteness is asserted
                // before the distance to the centre is compared.
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
                EXPECT_NEAR(std::hypot(p.X, p.Y), 45, 1e-9);
            }
        }
    }
}

TEST_F(OvalFlanschTest, VolumesCountTheFullPlateAndTheBoreThroughItAndThereIsNoPart)
{
    TBauOvalFlansch* o = NewOval(60, 60);
    ASSERT_NEAR(o->InnenDurchm(), 33.25 - 6.5, 1e-12);
    const double bore = pi * std::pow(o->InnenDurchm() / 2, 2) * 50;
    EXPECT_NEAR(o->GetLichtesVolumen(), bore, 1e-6);
    // The plate counts as a full disc of radius 45 and thickness 10 although its sides are cut in
    // the plan. The tube takes the remaining 50 - 10 = 40, and the bore is deducted over the whole
    // 50.
    EXPECT_NEAR(o->GetMaterialVolumen(), pi * 45 * 45 * 10 + pi * std::pow(33.25 / 2, 2) * 40 - bore, 1e-6);
    EXPECT_NEAR(o->GetAussenFlaeche(),
                pi * 90 * 10 + 2 * pi * 45 * 45 + pi * 33.25 * 40 + pi * std::pow(33.25 / 2, 2)
                    - 2 * pi * std::pow(o->InnenDurchm() / 2, 2),
                1e-6);
    EXPECT_EQ(o->CreatePart(100.0), nullptr);
    EXPECT_EQ(o->GetMeasurementTitle(), u"R 1 x 50"_s);
    EXPECT_EQ(o->GetTypTitle(), u"Ovalflansch"_s);
    // The profile stands on the origin, as wide as the plate and as high as the length.
    std::unique_ptr<TNLGraphicGroup> front(o->GetGraphic(TNLSight::Front));
    // The first subgroup holds two elements, the second one. Together they span the plate's 90
    // across, and the height runs from 0 to the length, which includes the plate.
    ASSERT_EQ(GewindeSub(front.get(), 0)->Count(), 2);
    ASSERT_EQ(GewindeSub(front.get(), 1)->Count(), 1);
    const TNLRect2d r = front->OuterRect();
    EXPECT_NEAR(r.Right - r.Left, 90, 1e-9);
    EXPECT_EQ(GewindeYRange(front.get()), std::make_pair(0.0, 50.0));
    o->SetDurchm(40);
    EXPECT_EQ(o->DimLink()->TypedObject(), nullptr);
}

// --- distributor connection piece -------------------------------------------------------------

/// Foot 120, shaft 80, wall 2, height 60, thread 15 on R 1, rounding 5, drain socket at 25.
class VertAnschlMuffeTest : public GewindeStutzenTest {
protected:
    TBauVertAnschlMuffe* NewVAM(bool mitMuffe)
    {
        auto* v = New<TBauVertAnschlMuffeLinkList>(u"VAM1"_s);
        v->DimLink()->SetTypedObject(m_gewinde);
        v->SetWandst(2);
        v->SetDurchmAussen(120);
        v->SetDurchmInnen(80);
        v->SetLaenge(60);
        v->SetGewLaenge(15);
        v->SetRadius1(5);
        v->SetAbstandMuffe(25);
        if (mitMuffe) {
            TBauMuffe* m = New<TBauMuffeLinkList>(u"M12"_s);
            // The socket has an own bore and no thread. It is 16 + 2 * 3 = 22 across and 20 long,
            // and its centre lies 25 above the foot.
            m->SetInnenDurchm(16);
            m->SetWandst(3);
            m->SetLaenge(20);
            v->MuffeLink()->SetTypedObject(m);
        }
        return v;
    }
};

TEST_F(VertAnschlMuffeTest, TheDrainSocketShowsInFrontBehindAndLeftOnly)
{
    TBauVertAnschlMuffe* v = NewVAM(true);
    // The weld length equals four times the foot's 120. Volumes and surface are answered as 0, and
    // no 3-D part is built, with or without a size.
    EXPECT_EQ(v->GetSchweissLaenge(), 480);
    EXPECT_EQ(v->GetLichtesVolumen() + v->GetMaterialVolumen() + v->GetAussenFlaeche(), 0);
    EXPECT_EQ(v->GetMeasurementTitle(), u"R 1"_s);
    EXPECT_EQ(v->GetTypTitle(), u"Verteileranschlussstück"_s);
    EXPECT_EQ(v->CreatePart(100.0), nullptr);
    EXPECT_EQ(v->CreatePart(), nullptr);
    // The shaft's outer radius is 80 / 2 + 2 = 42 and half the socket's length is 10, so its
    // centre lies at 52, on the left in front and on the right from behind. From the left the
    // socket is seen end on at 0, without an opening in the wall. The other three views lack the
    // socket.
    const struct {
        TNLSight side;
        int count;     // material, medium, then socket and thread
        int openings;  // polygons of the medium beside the inside
        double socketX; // the socket's centre across
    } rows[] = {{TNLSight::Front, 4, 1, -42 - 10}, {TNLSight::Behind, 4, 1, 42 + 10}, {TNLSight::Left, 4, 0, 0},
                {TNLSight::Right, 3, 0, 0},        {TNLSight::Above, 3, 0, 0},         {TNLSight::Under, 3, 0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.side));
        std::unique_ptr<TNLGraphicGroup> g(v->GetGraphic(r.side));
        ASSERT_EQ(g->Count(), r.count);
        const bool side = r.side != TNLSight::Above && r.side != TNLSight::Under;
        // In the side views the medium has one polygon for the inside plus the opening, if there
        // is one. From above and below the group stays in place but is empty.
        EXPECT_EQ(GewindeSub(g.get(), 1)->Count(), (side ? 1 : 0) + r.openings);
        if (r.count == 4) {
            const TNLRect2d s = g->GetGraphic(2)->OuterRect();
            EXPECT_NEAR((s.Left + s.Right) / 2, r.socketX, 1e-9);
            EXPECT_NEAR((s.Top + s.Bottom) / 2, 25, 1e-9) << "at the socket's height";
        }
        if (side) {
            EXPECT_EQ(GewindeYRange(GewindeSub(g.get(), 0)), std::make_pair(0.0, 60.0));
            // The thread is the last element, whether or not a socket comes before it, hence the
            // index from the end. It covers 60 - 15 = 45 to 60.
            EXPECT_EQ(GewindeYRange(g->GetGraphic(g->Count() - 1)), std::make_pair(45.0, 60.0)) << "the thread at the top";
        }
    }
    // The wall opening in front spans the socket's bore.
    std::unique_ptr<TNLGraphicGroup> front(v->GetGraphic(TNLSight::Front));
    const TNLRect2d opening = GewindeSub(front.get(), 1)->GetGraphic(1)->OuterRect();
    // The opening fills the wall between the outer radius 42 and the inner 40. In height it is the
    // socket's bore of 16 about its centre: 25 - 8 = 17 to 25 + 8 = 33.
    EXPECT_NEAR(opening.Left, -42, 1e-9);
    EXPECT_NEAR(opening.Right, -40, 1e-9);
    EXPECT_EQ(GewindeYRange(GewindeSub(front.get(), 1)->GetGraphic(1)), std::make_pair(17.0, 33.0));
}

TEST_F(VertAnschlMuffeTest, WithoutSocketNoOpeningAndWithoutThreadTheBossStandsOnTheAxis)
{
    TBauVertAnschlMuffe* v = NewVAM(false);
    for (TNLSight side : {TNLSight::Front, TNLSight::Behind, TNLSight::Left, TNLSight::Right}) {
        std::unique_ptr<TNLGraphicGroup> g(v->GetGraphic(side));
        EXPECT_EQ(g->Count(), 3);
        EXPECT_EQ(GewindeSub(g.get(), 1)->Count(), 1);
    }
    // Without a thread the drawing loses its thread element, so the count falls from 3 to 2, and
    // the title is empty because it consists of the thread's name alone.
    v->DimLink()->SetTypedObject(nullptr);
    EXPECT_EQ(v->GetMeasurementTitle(), QString());
    std::unique_ptr<TNLGraphicGroup> g(v->GetGraphic(TNLSight::Front));
    ASSERT_EQ(g->Count(), 2);
    // The boss of wall 2 around the axis reaches from h = 45 up to the top.
    const std::vector<TNLPoint2d> inside = GewindePoints(GewindeSub(g.get(), 1)->GetGraphic(0));
    // With no thread diameter the opening shrinks to the axis and the boss reaches from x = 0 to
    // its wall of 2. The points are compared exactly, since these coordinates come from whole
    // numbers. A list without points would fail both checks.
    EXPECT_TRUE(std::any_of(inside.begin(), inside.end(), [](const TNLPoint2d& p) { return p.X == 2 && p.Y == 45; }));
    EXPECT_TRUE(std::any_of(inside.begin(), inside.end(), [](const TNLPoint2d& p) { return p.X == 0 && p.Y == 60; }));
    std::unique_ptr<TNLGraphicGroup> above(v->GetGraphic(TNLSight::Above));
    EXPECT_EQ(above->Count(), 2);
}

} // namespace
} // namespace tdb40::test
