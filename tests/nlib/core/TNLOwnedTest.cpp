#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nlib;

namespace {

struct THolder;

/// A child that notes, when it goes, its name and whether its holder's member still held it.
struct TChild {
    TChild(std::string name, THolder& holder, TNLOwned<TChild> THolder::*slot, std::vector<std::string>& log)
        : Name(std::move(name)), Holder(holder), Slot(slot), Log(log)
    {
    }
    ~TChild();
    std::string Name;
    THolder& Holder;
    TNLOwned<TChild> THolder::*Slot;
    std::vector<std::string>& Log;
};

struct THolder {
    explicit THolder(std::vector<std::string>& log)
        : Log(log), First(new TChild("first", *this, &THolder::First, log)),
          Second(new TChild("second", *this, &THolder::Second, log))
    {
    }
    ~THolder() { Log.push_back("holder"); }
    std::vector<std::string>& Log;
    TNLOwned<TChild> First;
    TNLOwned<TChild> Second;
};

TChild::~TChild()
{
    const TChild* held = (Holder.*Slot).Get();
    Log.push_back(Name + (held == this ? " still held" : held ? " replaced" : " gone"));
}

} // namespace

// A holder's children go after its own destructor body, the last declared first, and none is
// seen by its holder while it goes; a replacement is held before the old one goes.
TEST(NLOwned, ChildrenGoWithTheirHolderInReverseOrderAndAreNeverSeenWhileTheyGo)
{
    std::vector<std::string> log;
    {
        THolder holder(log);
        holder.Second.Reset(new TChild("third", holder, &THolder::Second, log));
        holder.First.Reset();
        EXPECT_EQ(holder.First.Get(), nullptr);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"second replaced", "first gone", "holder", "third gone"}));
}

TEST(NLOwned, ReleaseHandsTheObjectOverAndLeavesTheMemberEmpty)
{
    std::vector<std::string> log;
    {
        THolder holder(log);
        TChild* taken = holder.First.Release();
        EXPECT_FALSE(holder.First);
        EXPECT_EQ(taken->Name, "first");
        EXPECT_TRUE(log.empty());
        delete taken;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first gone", "holder", "second gone"}));
}

// The registry describes and reaches an owned member as the pointer it holds, so the stored
// bytes of a class do not change when its member becomes owned.
TEST(NLOwned, IsDescribedAndLaidOutAsThePointerItHolds)
{
    EXPECT_EQ(&TypeOf<TNLOwned<TNLCustomNode>>(), &TypeOf<TNLCustomNode*>());
    TNLCustomNode* node = new TNLCustomNode;
    TNLOwned<TNLCustomNode> owned(node);
    EXPECT_EQ(*static_cast<TNLCustomNode* const*>(static_cast<const void*>(&owned)), node);
    EXPECT_EQ(static_cast<TNLCustomNode*>(owned), node);
}
