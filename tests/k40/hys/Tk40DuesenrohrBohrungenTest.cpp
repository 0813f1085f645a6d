// The bore pattern of a nozzle tube: row counts, the search for the smallest pattern above
// the target area, its limits and the bore positions.

#include "k40/hys/Tk40DuesenrohrBohrungen.h"

#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomNode.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

namespace k40::test {
namespace {

// One set of inputs with the pattern expected from it. The cases fill the fields by position, so
// their order must stay. Rand is kept free at both ends of a row: L 1000 with Rand 25 leaves 950.
struct BohrungenFall {
    const char* Name;
    bool Rund;
    double D, L, d, s, Rand, Soll;
    int32_t Reihen, Bohrungen;
};

class K40DuesenrohrBohrungen : public ::testing::Test {
protected:
    // Builds the action and runs it, since the counts and the area are results of Execute. It is
    // put in owned first, so it is freed with the fixture whatever Execute does.
    Tk40DuesenrohrBohrungen* Neu(const BohrungenFall& f)
    {
        auto* b = new Tk40DuesenrohrBohrungen(&parent, f.Rund, f.D, 3.6, f.L, f.d, f.s, f.Rand, f.Soll);
        owned.emplace_back(b);
        b->Execute();
        return b;
    }
    // Declared before owned, so it is destroyed after the actions that name it as their parent.
    nlib::TNLNode parent;
    // The actions name the node as their parent without being its children.
    std::vector<std::unique_ptr<Tk40DuesenrohrBohrungen>> owned;
};

TEST_F(K40DuesenrohrBohrungen, SquareRowsAlternateAroundTheCentreRow)
{
    // L 1000, edge 25, d 20, s 25: usable 950; even rows (950 − 20)/2 = 465 → 2·18 + 1, odd
    // rows (950 − 45)/2 = 452.5 → 2·(18 + 1).
    Tk40DuesenrohrBohrungen* b = Neu({"", false, 114.3, 1000, 20, 25, 25, 0, 0, 0});
    EXPECT_EQ(b->ReihenBohrungen(0), 37);
    EXPECT_EQ(b->ReihenBohrungen(1), 38);
    EXPECT_EQ(b->ReihenBohrungen(2), 37);
    // The height of an equilateral triangle of side 25, about 21.65: with every second row shifted
    // by half a spacing, neighbouring bores of two rows are 25 apart as well.
    EXPECT_DOUBLE_EQ(b->ReihenAbstand(), 25 * std::sqrt(0.75));
    EXPECT_DOUBLE_EQ(b->BohrungQuerschnitt(), std::numbers::pi * 100);
    EXPECT_DOUBLE_EQ(b->RohrQuerschnitt(), std::numbers::pi * 114.3 * 114.3 / 4);
    EXPECT_EQ(b->RohrWandst(), 0);
    EXPECT_EQ(b->GetName(), QStringLiteral("Düsenrohr-Bohrungen"));
}

TEST_F(K40DuesenrohrBohrungen, TheSearchTakesTheSmallestPatternAboveTheTarget)
{
    // The same product order as the action's own area, so the equal case is exact.
    const double a = std::numbers::pi * 10 * 10;
    // The pattern grows by pairs around the centre row: 37 bores, then 37 + 2·38 = 113, then 113 +
    // 2·37 = 187. A target of 20000 needs more than 63 bores of about 314 each, hence 113. Two
    // successive pairs bring 150 bores, so 998 pairs bring 998·75. The 74813 bores of 997 pairs
    // stay just below 74813.5, and the 74887 of 998 pairs just below 74887.5.
    const BohrungenFall faelle[] = {
        {"target 20000 needs a row pair", false, 114.3, 1000, 20, 25, 25, 20000, 3, 113},
        {"target 0: the centre row", false, 114.3, 1000, 20, 25, 25, 0, 1, 37},
        // 37 bores of exactly the target's area are not enough: the next pair is added.
        {"an equal area is not enough", false, 114.3, 1000, 20, 25, 25, 37 * a, 3, 113},
        {"just below the centre row's area", false, 114.3, 1000, 20, 25, 25, 37 * a - 1, 1, 37},
        {"no spacing", false, 114.3, 1000, 20, 0, 25, 0, 0, 0},
        {"a row shorter than a bore", false, 114.3, 60, 20, 25, 25, 0, 0, 0},
        {"a tube wider than the circle", true, 400, 300, 20, 25, 25, 0, 0, 0},
        {"a round tube without diameter", true, 0, 1000, 20, 25, 25, 0, 0, 0},
        {"a negative target without bores", false, 114.3, 10, 20, 25, 25, -5, 0, 0},
        {"not a number", false, 114.3, std::numeric_limits<double>::quiet_NaN(), 20, 25, 25, 0, 0, 0},
        // 999 row pairs (k = 1000) are refused, 998 are taken.
        {"999 pairs are refused", false, 114.3, 1000, 20, 25, 25, 74887.5 * a, 0, 0},
        {"998 pairs are taken", false, 114.3, 1000, 20, 25, 25, 74813.5 * a, 1997, 37 + 998 * 75},
    };
    for (const BohrungenFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Tk40DuesenrohrBohrungen* b = Neu(f);
        EXPECT_EQ(b->AnzahlReihen(), f.Reihen);
        EXPECT_EQ(b->AnzahlBohrungen(), f.Bohrungen);
        EXPECT_DOUBLE_EQ(b->IstQuerschnitt(), f.Bohrungen * b->BohrungQuerschnitt());
        EXPECT_EQ(b->GetBohrungsPositionen().size(), f.Bohrungen);
    }
    EXPECT_NEAR(Neu(faelle[0])->IstQuerschnitt(), 35500, 5);
}

TEST_F(K40DuesenrohrBohrungen, RoundRowsShrinkToAQuarterTurnAndGrowAgain)
{
    // D 114.3 in a vessel of 1000: the row at a quarter of the circumference lies at the
    // tube's edge, where the chord of the vessel is shortest.
    Tk40DuesenrohrBohrungen* b = Neu({"", true, 114.3, 1000, 20, 25, 25, 1e12, 0, 0});
    const double viertel = std::numbers::pi * 114.3 / 4 / b->ReihenAbstand();
    // About 89.8 along the circumference divided by 21.65 gives 4.15, so row 4 is the one nearest
    // the quarter turn and row 8 lies almost opposite the centre row.
    const int32_t a = int32_t(std::lround(viertel));
    EXPECT_DOUBLE_EQ(b->ReihenLaenge(0), 950);
    EXPECT_LT(b->ReihenLaenge(a), b->ReihenLaenge(1));
    EXPECT_GT(b->ReihenLaenge(2 * a), b->ReihenLaenge(a));
    EXPECT_NEAR(b->ReihenLaenge(2 * a), 950, 1);
    EXPECT_EQ(b->AnzahlReihen(), 0) << "an unreachable target leaves the results 0";
}

TEST_F(K40DuesenrohrBohrungen, ThePositionsAreSymmetricAboutBothAxes)
{
    for (bool rund : {false, true}) {
        SCOPED_TRACE(rund ? "round" : "square");
        Tk40DuesenrohrBohrungen* b = Neu({"", rund, 114.3, 1000, 20, 25, 25, 60000, 0, 0});
        const QList<nlib::TNLPoint2d> punkte = b->GetBohrungsPositionen();
        ASSERT_EQ(punkte.size(), b->AnzahlBohrungen());
        ASSERT_GT(b->AnzahlReihen(), 1);
        const double p = b->ReihenAbstand();
        // Rows run from −h to h around the centre row. The square case needs 191 bores for 60000,
        // which takes three pairs, so h is 3 and the outermost rows lie at about ±64.95.
        const int32_t h = (b->AnzahlReihen() - 1) / 2;
        EXPECT_DOUBLE_EQ(punkte.first().X, -h * p);
        EXPECT_DOUBLE_EQ(punkte.last().X, h * p);
        for (const nlib::TNLPoint2d& q : punkte) {
            // Looks for a bore at the mirrored place with a small tolerance, as the coordinates
            // are computed in floating point. A bore on an axis is its own mirror image there.
            auto gespiegelt = [&](double x, double y) {
                for (const nlib::TNLPoint2d& r : punkte)
                    if (std::fabs(r.X - x) < 1e-9 && std::fabs(r.Y - y) < 1e-9)
                        return true;
                return false;
            };
            EXPECT_TRUE(gespiegelt(-q.X, q.Y) && gespiegelt(q.X, -q.Y)) << q.X << " " << q.Y;
        }
    }
}

TEST_F(K40DuesenrohrBohrungen, ASavedPatternReadsBackItsInputsAndResults)
{
    Tk40DuesenrohrBohrungen* b = Neu({"", false, 114.3, 1000, 20, 25, 25, 20000, 0, 0});
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The scope ends the writer before the buffer is rewound, so it can't write anything more
        // once the reader's start position is set.
        nlib::TNLBinWriter writer(&buffer);
        writer.Save(b);
    }
    buffer.seek(0);
    nlib::TNLBinReader reader(&buffer);
    // Gets no inputs and isn't executed, so the inputs and counts checked below must come from the
    // stream.
    auto* c = new Tk40DuesenrohrBohrungen(&parent);
    owned.emplace_back(c);
    nlib::TObject* object = c;
    reader.Load(object, &parent);
    ASSERT_EQ(object, c);
    EXPECT_EQ(c->AnzahlReihen(), 3);
    EXPECT_EQ(c->AnzahlBohrungen(), 113);
    EXPECT_DOUBLE_EQ(c->RohrLaenge(), 1000);
    EXPECT_DOUBLE_EQ(c->SollQuerschnitt(), 20000);
    EXPECT_EQ(c->GetBohrungsPositionen().size(), 113);
}

} // namespace
} // namespace k40::test
