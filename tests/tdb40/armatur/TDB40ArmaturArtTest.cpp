/*
 * Checks the valve body kinds: their enumerations, the geometry derived from width, height and
 * seat offset, the drawn symbols and the CSV text. Small helpers build a body and the matching
 * drawing request, and the returned groups are flattened to points or opened level by level where
 * frame, pen or depth matter. Most expected points follow from a body 200 wide and 100 high,
 * centred on x = 0 and standing on y = 0. Turned symbols are rotated about mid-height.
 */
#include <gtest/gtest.h>

#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TValue.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Exception.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40armaturarttest {

using namespace tdb40::test;
using nlib::TNLGraphicGroup;
using nlib::TNLPoint2d;
using nlib::TNLSight;

namespace {

// Works for the base class as well as for the kinds, and leaves the seat offset as the constructor
// set it.
template<class T>
std::unique_ptr<T> MakeArt(double breite, double hoehe)
{
    auto art = std::make_unique<T>();
    art->SetBreite(breite);
    art->SetHoehe(hoehe);
    return art;
}

// Width and height equal those of the bodies built in most tests, so a test that wants to know
// which of the two a drawing uses has to change one of them.
Tk40ArmaturGraphicData2D Data(TNLSight sight, TDurchflussrichtung flow = TDurchflussrichtung::None, bool gedreht = false)
{
    Tk40ArmaturGraphicData2D d;
    d.Sight = sight;
    d.Durchflussrichtung = flow;
    d.Gedreht = gedreht;
    d.Breite = 200;
    d.Hoehe = 100;
    return d;
}

// Uses the same point generator as the library, so expected circles match in the number of points
// and the starting angle, and only centre and radius are really tested.
std::vector<TNLPoint2d> Circle(double cx, double cy, double r)
{
    std::vector<TNLPoint2d> points;
    const nlib::TNLPoint2dArray a = nlib::CirclePoints(cx, cy, r);
    for (int32_t i = 0; i < a.Length(); ++i)
        points.push_back(a[i]);
    return points;
}

TEST(ArmaturArt, EnumerationsAndValuesConvertByOrdinal)
{
    EXPECT_EQ(sizeof(TSchaltrichtung), 1u);
    // Ordinals start at 0, so index 3 is the fourth name.
    EXPECT_EQ(nlib::TypeOf<TSchaltrichtung>().EnumName(3), u"LinksUnten"_s);
    EXPECT_EQ(nlib::TypeOf<TDurchflussrichtung>().EnumName(2), u"Positiv"_s);
    EXPECT_EQ(nlib::TypeOf<TArmaturState>().EnumName(2), u"Extended"_s);
    const nlib::TValue v = nlib::TValueUtils::ToValue(TSchaltrichtung::ObenLinks);
    EXPECT_EQ(nlib::TValueUtils::FromValue<TSchaltrichtung>(v), TSchaltrichtung::ObenLinks);
    EXPECT_EQ(nlib::TValueUtils::FromValue<TArmaturState>(nlib::TValueUtils::ToValue(TArmaturState::Simple)),
              TArmaturState::Simple);
    EXPECT_THROW(nlib::TValueUtils::FromValue<TSchaltrichtung>(nlib::TValueUtils::ToValue(u"x"_s)), nlib::EInvalidCast);
    // Enumerations share the conversion by ordinal, but the type is still compared: a value of one
    // is refused for another even if the number would fit.
    EXPECT_THROW(nlib::TValueUtils::FromValue<TArmaturState>(v), nlib::EInvalidCast) << "another enumeration";

    nlib::CreateSuperValueHandler();
    {
        // The inner block ends the life of the owner before the handler is created a second time.
        nlib::TNLNode owner;
        auto* schalt = new nlib::TNLSuperValueT<TSchaltrichtung>(&owner);
        schalt->SetValue(nlib::TValueUtils::ToValue(TSchaltrichtung::RechtsOben));
        EXPECT_EQ(schalt->TypedValue(), TSchaltrichtung::RechtsOben);
        // The typed value applies the same rule when it is set through the untyped interface, so a
        // wrong enumeration cannot slip in that way.
        EXPECT_THROW(schalt->SetValue(nlib::TValueUtils::ToValue(TArmaturState::Simple)), nlib::EInvalidCast);
    }
    nlib::CreateSuperValueHandler();
    EXPECT_EQ(nlib::TypeOf<nlib::TNLSuperValueT<TArmaturState>>().QualifiedName(),
              u"NLib5.SuperValue.TNLSuperValue<TDB40.Armatur.Types.TArmaturState>"_s);
}

// Hoehe 100, OffY 10: the seat sits 60 above the face at 0 and 40 below the other one.
TEST(ArmaturArt, GlobeValveSeatShiftsSpindleAndHalfWidths)
{
    auto v = MakeArt<TTDB40ArmaturArtVentil>(200, 100);
    v->SetOffY(10);
    // The seat lies OffY above mid-height: 100 / 2 + 10 = 60 below it and 100 / 2 - 10 = 40 above
    // it. A turned valve swaps the two for the spindle.
    EXPECT_DOUBLE_EQ(v->HoeheUnten(), 60);
    EXPECT_DOUBLE_EQ(v->HoeheOben(), 40);
    EXPECT_DOUBLE_EQ(v->SpindelHoehe(false), 60);
    EXPECT_DOUBLE_EQ(v->SpindelHoehe(true), 40);

    struct Case {
        double offY;
        double u, t;
    };
    // The taller triangle keeps the full half width of 100 and the other shrinks in proportion,
    // 100 * 40 / 60 = 66.67. Both then have the same slope, and the diagonals cross at the seat:
    // 100 * 100 / (100 + 66.67) = 60.
    const Case cases[] = {
        {10, 100, 100.0 * 40 / 60},  // the lower triangle is the taller one
        {-10, 100.0 * 40 / 60, 100}, // the upper one
        {0, 100, 100},
        {1e-12, 100, 100}, // counts as 0
        {-1e-13, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offY);
        v->SetOffY(c.offY);
        // HalbeBreiten answers through its two arguments, first the half width at the bottom and
        // then the one at the top.
        double u = 0, t = 0;
        v->HalbeBreiten(u, t);
        EXPECT_NEAR(u, c.u, 1e-9);
        EXPECT_NEAR(t, c.t, 1e-9);
        const auto shapes = TakeShapes(v->GetGraphicSide(Data(TNLSight::Front)));
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].Kind, u"polygon"_s);
        const double h = 100;
        // One closed outline forms both triangles. It runs along the two diagonals and the top
        // edge, and the first point is repeated at the end.
        ExpectPoints(shapes[0].Points, {{-c.u, 0}, {c.t, h}, {-c.t, h}, {c.u, 0}, {-c.u, 0}});
    }

    v->SetOffY(10);
    // Setting one of the partial heights moves the seat and keeps the total: 50 - 30 = 20 from
    // above, then 45 - 50 = -5 from below. That Hoehe is still 100 shows in the two spindle
    // heights of 50 at the end.
    v->SetHoeheOben(30);
    EXPECT_DOUBLE_EQ(v->OffY(), 20);
    v->SetHoeheUnten(45);
    EXPECT_DOUBLE_EQ(v->OffY(), -5);
    v->SetOffY(0);
    EXPECT_DOUBLE_EQ(v->SpindelHoehe(true), 50);
    EXPECT_DOUBLE_EQ(v->SpindelHoehe(false), 50);
}

// Every kind's side and top symbol, point by point (Breite 200, Hoehe 100).
TEST(ArmaturArt, SideAndTopSymbolsOfEveryKind)
{
    const double b = 100, h = 100, m = 50;
    const std::vector<TNLPoint2d> doubleTriangle = {{-b, 0}, {b, h}, {-b, h}, {b, 0}, {-b, 0}};
    struct Case {
        const char* name;
        // A factory instead of a finished body, because the table is const and each case needs an
        // object of its own type.
        std::function<std::unique_ptr<TTDB40ArmaturArt>()> make;
        std::vector<TShape> side;
        double topRadius;
    };
    const Case cases[] = {
        {"Ventil", [] { return MakeArt<TTDB40ArmaturArtVentil>(200, 100); },
         {{u"polygon"_s, doubleTriangle}}, b},
        {"Klappe", [] { return MakeArt<TTDB40ArmaturArtKlappe>(200, 100); },
         {{u"polygon"_s, {{b, 0}, {b, h}, {-b, h}, {-b, 0}, {b, 0}}}, {u"polyline"_s, {{b, h}, {-b, 0}}}},
         70}, // the record's width, 140
        {"Kugelhahn", [] { return MakeArt<TTDB40ArmaturArtKugelhahn>(200, 100); },
         {{u"polygon"_s, doubleTriangle}, {u"polygon"_s, Circle(0, m, 50)}}, b},
        {"Schieber", [] { return MakeArt<TTDB40ArmaturArtSchieber>(200, 100); },
         {{u"polygon"_s, doubleTriangle}, {u"polygon"_s, Circle(0, m, 10)}, {u"polyline"_s, {{-40, m}, {40, m}}}},
         b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto art = c.make();
        Tk40ArmaturGraphicData2D data = Data(TNLSight::Front);
        // Differs from the body's own 200 on purpose. Only the top view of Klappe follows this
        // record, with a radius of 140 / 2 = 70, while all side views and the other discs keep the
        // half width of 100.
        data.Breite = 140;
        // The group is kept here, not passed to TakeShapes, because its brush and pen are read
        // before the points.
        std::unique_ptr<TNLGraphicGroup> side(art->GetGraphicSide(data));
        EXPECT_EQ(side->BrushID(), 4);
        EXPECT_EQ(side->PenID(), 11);
        const auto shapes = Shapes(side.get());
        // Must stop on a mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(shapes.size(), c.side.size());
        for (size_t i = 0; i < shapes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shapes[i].Kind, c.side[i].Kind);
            ExpectPoints(shapes[i].Points, c.side[i].Points);
        }
        const auto top = TakeShapes(art->GetGraphicTop(data));
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(top[0].Kind, u"polygon"_s);
        ExpectPoints(top[0].Points, Circle(0, 0, c.topRadius));
    }
}

// The first triangle is turned by 135 degrees about mid-height, the second stays.
TEST(ArmaturArt, ObliqueSeatTurnsOnlyItsFirstTriangle)
{
    const auto art = MakeArt<TTDB40ArmaturArtSchraegsitz>(200, 100);
    const auto shapes = TakeShapes(art->GetGraphicSide(Data(TNLSight::Left)));
    ASSERT_EQ(shapes.size(), 2u);
    // The lower triangle, with its tip at mid-height. It is drawn second and unturned, and it also
    // serves as the source for the turned one.
    const std::vector<TNLPoint2d> triangle = {{0, 50}, {-100, 0}, {100, 0}, {0, 50}};
    ExpectPoints(shapes[1].Points, triangle);
    std::vector<TNLPoint2d> turned;
    const double a = 135 * M_PI / 180;
    for (const TNLPoint2d& p : triangle) {
        const double dx = p.X, dy = p.Y - 50;
        // A plain rotation about (0, 50). The tip has no distance to the centre and stays, while
        // (-100, 0) moves to about (106.07, 14.64).
        turned.push_back({dx * std::cos(a) - dy * std::sin(a), 50 + dx * std::sin(a) + dy * std::cos(a)});
    }
    ExpectPoints(shapes[0].Points, turned);
}

// The frame comes first; side views draw the outline into it and the symbol after it, the
// arrow only for a directed flow and turned with the symbol; Under draws the empty frame.
TEST(ArmaturArt, SymbolFrameArrowsAndTurn)
{
    // Klappe is used because its single diagonal looks different after half a turn. The double
    // triangle with a centred seat would cover the same area.
    const auto art = MakeArt<TTDB40ArmaturArtKlappe>(200, 100);
    struct Case {
        TNLSight sight;
        TDurchflussrichtung flow;
        bool gedreht;
        std::vector<TNLPoint2d> arrow; // empty: none
    };
    // Unturned, a positive flow points up from 75 to 100 and a negative one down from 25 to 0.
    // Half a turn about mid-height maps y to 100 - y, so 75 to 100 becomes 25 to 0 and the two
    // directions trade places. Bilateral and None have no single direction and draw no arrow.
    const Case cases[] = {
        {TNLSight::Front, TDurchflussrichtung::Positiv, false, {{0, 75}, {0, 100}}},
        {TNLSight::Behind, TDurchflussrichtung::Positiv, true, {{0, 25}, {0, 0}}},
        {TNLSight::Left, TDurchflussrichtung::Negativ, false, {{0, 25}, {0, 0}}},
        {TNLSight::Right, TDurchflussrichtung::Negativ, true, {{0, 75}, {0, 100}}},
        {TNLSight::Front, TDurchflussrichtung::Bilateral, false, {}},
        {TNLSight::Front, TDurchflussrichtung::None, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.sight) << " flow " << int(c.flow) << " turned " << c.gedreht);
        std::unique_ptr<TNLGraphicGroup> g(art->GetGraphic(Data(c.sight, c.flow, c.gedreht)));
        // Ends the test unless there are exactly two children, because frame and symbol are told
        // apart by position alone.
        ASSERT_EQ(g->Count(), 2);
        auto* frame = dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(0));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->PenID(), 31);
        EXPECT_EQ(frame->BrushID(), 10);
        const auto outline = Shapes(frame);
        ASSERT_EQ(outline.size(), 1u);
        EXPECT_EQ(outline[0].Kind, u"polyline"_s);
        // The outline is the same in all cases: the turn applies to the symbol and not to the
        // frame.
        ExpectPoints(outline[0].Points, {{-100, 0}, {100, 0}, {100, 100}, {-100, 100}, {-100, 0}});

        auto* symbol = dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(1));
        ASSERT_NE(symbol, nullptr);
        const auto shapes = Shapes(symbol);
        // The flap itself gives two shapes, its rectangle and its diagonal. The arrow, if there is
        // one, comes third.
        ASSERT_EQ(shapes.size(), c.arrow.empty() ? 2u : 3u);
        // Turned, the diagonal runs the other way round.
        ExpectPoints(shapes[1].Points, c.gedreht ? std::vector<TNLPoint2d>{{-100, 0}, {100, 100}}
                                                 : std::vector<TNLPoint2d>{{100, 100}, {-100, 0}});
        if (!c.arrow.empty()) {
            EXPECT_EQ(shapes[2].Kind, u"arrow"_s);
            ExpectPoints(shapes[2].Points, c.arrow);
            // The arrow sits in a group of its own at the end of the symbol, which lets it carry a
            // depth different from the rest.
            auto* arrowGroup = dynamic_cast<TNLGraphicGroup*>(symbol->GetGraphic(symbol->Count() - 1));
            ASSERT_NE(arrowGroup, nullptr);
            EXPECT_EQ(arrowGroup->Deep(), 1000000);
        }
    }

    // None behaves like Under. The flow is directed here, so the missing second child also shows
    // that no arrow appears without a side view.
    for (TNLSight sight : {TNLSight::Under, TNLSight::None}) {
        std::unique_ptr<TNLGraphicGroup> g(art->GetGraphic(Data(sight, TDurchflussrichtung::Positiv)));
        ASSERT_EQ(g->Count(), 1);
        auto* frame = dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(0));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Count(), 0);
    }
    std::unique_ptr<TNLGraphicGroup> above(art->GetGraphic(Data(TNLSight::Above)));
    ASSERT_EQ(above->Count(), 2);
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(above->GetGraphic(0))->Count(), 0) << "no outline from above";
    EXPECT_EQ(Shapes(above.get()).size(), 1u) << "the disc";
}

TEST(ArmaturArt, CsvPartsFollowTheNumberFormat)
{
    // 100.125 is exactly representable in binary and thus a true tie at two decimals. The expected
    // 100.13 shows that it is rounded up and not to the even digit.
    auto ventil = MakeArt<TTDB40ArmaturArtVentil>(200, 100.125);
    ventil->SetOffY(-2.5);
    const auto klappe = MakeArt<TTDB40ArmaturArtKlappe>(80, 46);
    const auto schraeg = MakeArt<TTDB40ArmaturArtSchraegsitz>(80.5, 46);
    const auto basis = MakeArt<TTDB40ArmaturArt>(1, 2);
    {
        // The block limits the German format. Its end restores the earlier settings before the
        // English ones are put in place further down.
        TScopedFormat de(nlib::TFormatSettings::DeDE());
        // Numbers are quoted, because the German decimal comma would otherwise read as a field
        // separator. The third number is the seat offset, which the other kinds leave as an empty
        // field so that the columns stay aligned.
        EXPECT_EQ(ventil->GetCSVData(), u"Ventil,\"200,00\",\"100,13\",\"-2,50\","_s);
        EXPECT_EQ(klappe->GetCSVData(), u"Klappe,\"80,00\",\"46,00\",,"_s);
        EXPECT_EQ(schraeg->GetCSVData(), u"Schrägsitz,\"80,50\",\"46,00\",,"_s);
        // The base class writes its two sizes without a kind in front and without the offset
        // field, so its text alone is not a full row of the same shape.
        EXPECT_EQ(basis->GetCSVData(), u"\"1,00\",\"2,00\","_s);
    }
    TScopedFormat en(nlib::TFormatSettings::EnUS());
    EXPECT_EQ(ventil->GetCSVData(), u"Ventil,\"200.00\",\"100.13\",\"-2.50\","_s);
    EXPECT_EQ(MakeArt<TTDB40ArmaturArtKugelhahn>(1, 2)->GetCSVData(), u"Kugelhahn,\"1.00\",\"2.00\",,"_s);
    EXPECT_EQ(MakeArt<TTDB40ArmaturArtSchieber>(1, 2)->GetCSVData(), u"Schieber,\"1.00\",\"2.00\",,"_s);
}

} // namespace

} // namespace tdb40armaturarttest
