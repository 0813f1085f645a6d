#include "nlib/util/ScopeExit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace nlib;

namespace {

TEST(ScopeExit, RunsOnReturnAndOnExceptionButNotWhenDismissed)
{
    int runs = 0;
    {
        ScopeExit guard([&runs] { ++runs; });
    }
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(
        {
            ScopeExit guard([&runs] { ++runs; });
            throw std::runtime_error("work");
        },
        std::runtime_error);
    EXPECT_EQ(runs, 2);
    {
        ScopeExit guard([&runs] { ++runs; });
        guard.Dismiss();
    }
    EXPECT_EQ(runs, 2);
}

TEST(ScopeExit, RunPropagatesTheCleanupsFailureOnceAndTheFirstFailureWinsWhileUnwinding)
{
    int runs = 0;
    const auto failingCleanup = [&runs] {
        ++runs;
        throw std::runtime_error("cleanup");
    };
    try {
        ScopeExit guard(failingCleanup);
        guard.Run();
        FAIL() << "Run swallowed the failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cleanup");
    }
    EXPECT_EQ(runs, 1); // not run a second time by the destructor
    try {
        ScopeExit guard(failingCleanup);
        throw std::runtime_error("work");
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "work");
    }
    EXPECT_EQ(runs, 2);
}

struct TBracketed {
    int Open = 0;
    int Ends = 0;
    bool FailEnd = false;
    void BeginUpdate() { ++Open; }
    void EndUpdate()
    {
        --Open;
        ++Ends;
        if (FailEnd)
            throw std::runtime_error("end");
    }
};

TEST(ScopedUpdate, ClosesTheBracketOnceOnEveryWayOut)
{
    TBracketed object;
    {
        ScopedUpdate update(object);
        EXPECT_EQ(object.Open, 1);
        update.End();
        EXPECT_EQ(object.Open, 0);
    }
    EXPECT_EQ(object.Ends, 1);
    {
        ScopedUpdate update(object); // an early return leaves it to the destructor
    }
    EXPECT_EQ(object.Ends, 2);
    EXPECT_THROW(
        {
            ScopedUpdate update(object);
            throw std::runtime_error("work");
        },
        std::runtime_error);
    EXPECT_EQ(object.Open, 0);
    EXPECT_EQ(object.Ends, 3);

    object.FailEnd = true;
    EXPECT_THROW(
        {
            ScopedUpdate update(object);
            update.End();
        },
        std::runtime_error);
    EXPECT_EQ(object.Ends, 4);
    try {
        ScopedUpdate update(object);
        throw std::logic_error("work");
    } catch (const std::logic_error&) {
        // the failure of the work reaches the caller, not the one of the end
    }
    EXPECT_EQ(object.Open, 0);
    EXPECT_EQ(object.Ends, 5);
}

} // namespace
