#include "nlib/util/CachedCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cachedcasttest {

using nlib::CachedCast;

namespace {

// A small class graph with what the model's classes use: a repeated plain base, interfaces
// inherited virtually, and a cast made while a base constructor runs.
struct Base {
    virtual ~Base() = default;
    int BaseTag = 0;
};
struct Left : Base {
    int LeftTag = 1;
};
struct Right : Base {
    int RightTag = 2;
};
struct Intf {
    virtual ~Intf() = default;
    virtual int Answer() const = 0;
};
struct MoreIntf : virtual Intf {};
/// Two Base parts (one through Left, one through Right) and the interface twice, virtually.
struct Both : Left, Right, virtual Intf, MoreIntf {
    int Answer() const override { return 42; }
};
/// Casts its interface part to Left while it is being built: the object is no Left yet then,
/// though it is one when finished (see Final below).
struct Probe : virtual Intf {
    explicit Probe(std::vector<bool>& seen)
    {
        Intf* self = this;
        seen.push_back(CachedCast<Left>(self) != nullptr);
        seen.push_back(dynamic_cast<Left*>(self) != nullptr);
    }
    int Answer() const override { return 7; }
};
struct Plain : Base {};
template<int N> struct Many : Base {};

} // namespace

/// For every pair of source part and target class, the memo answers what dynamic_cast answers,
/// at the first cast and at later casts of other objects of the same class (the target part
/// lies at the object's own place, not at the first object's).
TEST(CachedCastTest, AnswersWhatDynamicCastAnswersForEveryPartOfEveryObject)
{
    std::vector<std::unique_ptr<Both>> boths;
    for (int i = 0; i < 3; ++i)
        boths.push_back(std::make_unique<Both>());
    Plain plain;
    Left left;
    for (int round = 0; round < 2; ++round)
        for (const auto& b : boths) {
            SCOPED_TRACE(round);
            Base* viaLeft = static_cast<Left*>(b.get());
            Base* viaRight = static_cast<Right*>(b.get());
            Intf* intf = static_cast<MoreIntf*>(b.get());
            EXPECT_EQ(CachedCast<Both>(viaLeft), dynamic_cast<Both*>(viaLeft));
            EXPECT_EQ(CachedCast<Both>(viaRight), dynamic_cast<Both*>(viaRight));
            EXPECT_EQ(CachedCast<Both>(viaLeft), b.get());
            EXPECT_EQ(CachedCast<Right>(viaLeft), static_cast<Right*>(b.get())) << "a cross-cast from the left part";
            EXPECT_EQ(CachedCast<Left>(viaRight), static_cast<Left*>(b.get())) << "a cross-cast from the right part";
            EXPECT_EQ(CachedCast<Intf>(viaLeft), dynamic_cast<Intf*>(viaLeft)) << "to a virtual base";
            EXPECT_EQ(CachedCast<Intf>(viaLeft)->Answer(), 42);
            EXPECT_EQ(CachedCast<Base>(intf), nullptr) << "two Base parts: ambiguous, as dynamic_cast says";
            EXPECT_EQ(dynamic_cast<Base*>(intf), nullptr);
            EXPECT_EQ(CachedCast<Left>(intf), static_cast<Left*>(b.get())) << "from a virtual base";
            EXPECT_EQ(CachedCast<MoreIntf>(intf), static_cast<MoreIntf*>(b.get()));
            Base* plainBase = &plain;
            Base* leftBase = &left;
            EXPECT_EQ(CachedCast<Both>(plainBase), nullptr) << "a failed cast stays failed";
            EXPECT_EQ(CachedCast<Intf>(plainBase), nullptr);
            EXPECT_EQ(CachedCast<Left>(leftBase), &left);
            EXPECT_EQ(CachedCast<Right>(leftBase), nullptr);
        }
    Base* none = nullptr;
    EXPECT_EQ(CachedCast<Both>(none), nullptr);
    const Base* constBase = static_cast<const Left*>(boths[0].get());
    EXPECT_EQ(CachedCast<const Both>(constBase), boths[0].get());
}

/// More classes than the memo holds, cast by turns: the classes it had to forget are cast
/// afresh and still answer right.
TEST(CachedCastTest, ClassesBeyondTheMemoStillAnswerRight)
{
    Many<0> m0;
    Many<1> m1;
    Many<2> m2;
    Many<3> m3;
    Many<4> m4;
    Many<5> m5;
    Many<6> m6;
    Many<7> m7;
    Many<8> m8;
    Many<9> m9;
    Many<10> m10;
    Many<11> m11;
    Many<12> m12;
    Many<13> m13;
    Many<14> m14;
    Many<15> m15;
    Many<16> m16;
    Many<17> m17;
    Base* all[] = {&m0, &m1, &m2, &m3, &m4, &m5, &m6, &m7, &m8, &m9, &m10, &m11, &m12, &m13, &m14, &m15, &m16, &m17};
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < std::size(all); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(CachedCast<Many<3>>(all[i]), i == 3 ? &m3 : nullptr);
            EXPECT_EQ(CachedCast<Many<16>>(all[i]), i == 16 ? &m16 : nullptr);
        }
}

/// While a base part is built the object is not yet of its final class, and a cast then must
/// not take the answer of a finished object of that class (nor give it to one).
TEST(CachedCastTest, ACastWhileABaseIsBuiltAnswersForThePartBuilt)
{
    struct Final : Probe, Left {
        explicit Final(std::vector<bool>& seen) : Probe(seen) {}
    };
    std::vector<bool> seen;
    Final first(seen);
    Intf* intf = static_cast<Probe*>(&first);
    EXPECT_EQ(CachedCast<Left>(intf), static_cast<Left*>(&first)) << "finished: a Left";
    Final second(seen);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[2], seen[3]);
    EXPECT_FALSE(seen[2]) << "no Left while the base is built, though a finished one was cast before";
    EXPECT_EQ(CachedCast<Left>(static_cast<Intf*>(static_cast<Probe*>(&second))), static_cast<Left*>(&second));
}

} // namespace cachedcasttest
