/*
 * Pins down the formulas, rounding and creation of the function classes, and the repeatability and
 * bounds of the random generators. The function cases go through the base interface, so one table
 * serves constant, linear and square root functions. The random cases build their own seeded
 * sources; the last one swaps the process-wide source through a slot and expects the former source
 * back afterwards.
 */
#include <gtest/gtest.h>

#include "nlib/math/NLib5Func.h"
#include "nlib/math/NLib5Random.h"
#include "nlib/util/Exception.h"

#include <cmath>
#include <memory>
#include <set>

using namespace nlib;

namespace {

TEST(NLib5Func, TheFunctionsGiveTheirFormulaAndFxIntRoundsHalvesToEven)
{
    const TNLConstFunc constant(250.0);
    const TNLLinearFunc linear(100, 0);
    const TNLLinearFunc shifted(0.5, 1);
    const TNLSquareRootFunc root(5, 0, 0);
    const TNLSquareRootFunc rootShifted(2, 5, -1);
    // The entries hold references, so the functions above must outlive the table. The shifted root
    // at 4 gives 2 * sqrt(4 + 5) - 1 = 5: b moves x inside the root, c moves the result.
    const struct { const TNLFunction& f; double x; double fx; int32_t fxInt; } cases[] = {
        {constant, 1, 250, 250},
        {constant, -7, 250, 250},
        {linear, 3, 300, 300},
        {shifted, 3, 2.5, 2},
        {shifted, 5, 3.5, 4},
        {shifted, -6, -2, -2},
        {shifted, -4, -1, -1},
        {root, 4, 10, 10},
        {root, 2, 5 * std::sqrt(2.0), 7},
        {rootShifted, 4, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f.ClassType().Name().toStdString() << " at " << c.x);
        EXPECT_DOUBLE_EQ(c.f.Fx(c.x), c.fx);
        EXPECT_EQ(c.f.FxInt(c.x), c.fxInt);
    }
    // Halves between odd and even neighbours, both signs.
    EXPECT_EQ(TNLLinearFunc(1, 0).FxInt(-2.5), -2);
    EXPECT_EQ(TNLLinearFunc(1, 0).FxInt(-3.5), -4);
}

TEST(NLib5Func, FxIntRaisesWhereTheFunctionIsNoNumber)
{
    const TNLSquareRootFunc root(5, 0, 0);
    EXPECT_TRUE(std::isnan(root.Fx(-1)));
    EXPECT_THROW(root.FxInt(-1), EInvalidOp);
}

TEST(NLib5Func, TheFunctionsAreMadeByClassWithTheirParametersAtZero)
{
    const std::unique_ptr<TObject> made(TypeOf<TNLSquareRootFunc>().Create());
    auto* f = dynamic_cast<TNLSquareRootFunc*>(made.get());
    ASSERT_NE(f, nullptr);
    // With a, b and c at 0 the value is 0 * sqrt(9 + 0) + 0 = 0; after the setters it is 2 *
    // sqrt(9 + 7) + 1 = 9.
    EXPECT_EQ(f->Fx(9), 0);
    f->SetA(2);
    f->SetB(7);
    f->SetC(1);
    EXPECT_EQ(f->Fx(9), 9);
}

TEST(NLib5Random, AFixedSeedRepeatsItsDrawsAfterEveryReseed)
{
    TNLFixedSeedRandom source(1234);
    std::vector<int32_t> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(source.Random(100));
    source.Randomize();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(source.Random(100), first[size_t(i)]);
    EXPECT_GT(std::set<int32_t>(first.begin(), first.end()).size(), 20u) << "the draws spread";
}

TEST(NLib5Random, DrawsStayBelowTheirBoundAndReachEveryValue)
{
    TNLRandomGenerator source(99);
    for (const int32_t n : {1, 2, 18, 100}) {
        std::set<int32_t> seen;
        // At the largest bound, 100, a value comes up about 20 times in 2000 draws, enough for the
        // set to fill.
        for (int i = 0; i < 2000; ++i) {
            const int32_t r = source.Random(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            seen.insert(r);
        }
        EXPECT_EQ(int32_t(seen.size()), n);
    }
    EXPECT_EQ(source.Random(0), 0);
    EXPECT_EQ(source.Random(-5), 0);
}

TEST(NLib5Random, TheProcessSourceIsReplacedForAScopeAndComesBack)
{
    INLRandomSource* own = &RandomSource();
    {
        // Declared before the slot guard, so the guard is destroyed first and the slot does not
        // keep a pointer to a dead source.
        TNLFixedSeedRandom fixed(5);
        const ScopedSlot<INLRandomSource*> installed(RandomSourceSlot(), &fixed);
        EXPECT_EQ(&RandomSource(), &fixed);
    }
    EXPECT_EQ(&RandomSource(), own);
    // The former source is back although the slot is empty, so the default source is not kept in
    // the slot.
    EXPECT_TRUE(RandomSourceSlot().IsEmpty());
}

} // namespace
