#include "nlib/util/ProcessSlot.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>

using namespace nlib;

namespace {

ProcessSlot<int*>& ProcessSlotTestPointer()
{
    static ProcessSlot<int*> slot("test pointer");
    return slot;
}

ProcessSlot<std::function<int()>>& ProcessSlotTestHandler()
{
    static ProcessSlot<std::function<int()>> slot("test handler");
    return slot;
}

/// Notes whether its slot was already empty when it was freed.
struct ProcessSlotTestOwned {
    explicit ProcessSlotTestOwned(bool& slotEmptyAtFree) : SlotEmptyAtFree(slotEmptyAtFree) {}
    ~ProcessSlotTestOwned();
    bool& SlotEmptyAtFree;
};

ProcessSlot<std::unique_ptr<ProcessSlotTestOwned>>& ProcessSlotTestOwner()
{
    static ProcessSlot<std::unique_ptr<ProcessSlotTestOwned>> slot("test owner");
    return slot;
}

ProcessSlotTestOwned::~ProcessSlotTestOwned() { SlotEmptyAtFree = ProcessSlotTestOwner().IsEmpty(); }

} // namespace

TEST(ProcessSlot, ScopedInstallersNestAndPutBackWhatWasThere)
{
    int a = 1, b = 2;
    ASSERT_TRUE(ProcessSlotTestPointer().IsEmpty());
    {
        ScopedSlot outer(ProcessSlotTestPointer(), &a);
        EXPECT_EQ(ProcessSlotTestPointer().Get(), &a);
        {
            ScopedSlot inner(ProcessSlotTestPointer(), &b);
            EXPECT_EQ(ProcessSlotTestPointer().Get(), &b);
            EXPECT_EQ(OccupiedProcessSlots().count(QStringLiteral("test pointer")), 1) << "enlisted once";
        }
        EXPECT_EQ(ProcessSlotTestPointer().Get(), &a);
        ProcessSlotTestPointer().ClearIf(&b);
        EXPECT_EQ(ProcessSlotTestPointer().Get(), &a) << "only the installed value clears itself";
    }
    EXPECT_TRUE(ProcessSlotTestPointer().IsEmpty());
    EXPECT_FALSE(OccupiedProcessSlots().contains(QStringLiteral("test pointer")));

    ScopedSlot handler(ProcessSlotTestHandler(), std::function<int()>([] { return 7; }));
    EXPECT_EQ(ProcessSlotTestHandler().Get()(), 7);
    EXPECT_TRUE(OccupiedProcessSlots().contains(QStringLiteral("test handler")));
}

TEST(ProcessSlot, AnOwnedValueIsFreedAfterItsSlotIsEmpty)
{
    bool emptyAtFree = false;
    (void)ProcessSlotTestOwner().Exchange(std::make_unique<ProcessSlotTestOwned>(emptyAtFree));
    EXPECT_TRUE(OccupiedProcessSlots().contains(QStringLiteral("test owner")));
    ProcessSlotTestOwner().Clear();
    EXPECT_TRUE(emptyAtFree);
    EXPECT_TRUE(ProcessSlotTestOwner().IsEmpty());

    emptyAtFree = false;
    {
        ScopedSlot scoped(ProcessSlotTestOwner(), std::make_unique<ProcessSlotTestOwned>(emptyAtFree));
    }
    EXPECT_TRUE(emptyAtFree) << "the scoped installer frees it after putting back the empty value";
}
