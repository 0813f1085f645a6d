// The sorted array of named values: name order without regard to case, the value search from
// the end, the counts.

#include <gtest/gtest.h>

#include "nlib/core/TNLSortArray.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace nlib {
namespace {

TEST(TNLSortArray, KeepsNameOrderAndFindsTheLastEntryOfAValue)
{
    int a = 0, b = 0, c = 0, d = 0;
    TNLSortArray<int*> array;
    EXPECT_EQ(array.IndexOfValue(&a), -1);
    EXPECT_EQ(array.Add(u"Mitte"_s, &a, 1), 0);
    EXPECT_EQ(array.Add(u"anfang"_s, &b, 2), 0);
    EXPECT_EQ(array.Add(u"Zeile"_s, &c, 3), 2);
    // An equal name (other case) goes in front of the entry already there.
    EXPECT_EQ(array.Add(u"MITTE"_s, &d, 4), 1);
    EXPECT_EQ(array.Add(u"Mitte"_s, &a, 5), 1);

    const QString names[] = {u"anfang"_s, u"Mitte"_s, u"MITTE"_s, u"Mitte"_s, u"Zeile"_s};
    const int32_t counts[] = {2, 5, 4, 1, 3};
    ASSERT_EQ(array.Count(), 5);
    for (int32_t i = 0; i < array.Count(); ++i) {
        EXPECT_EQ(array.Item(i).Name, names[i]) << i;
        EXPECT_EQ(array.ItemCount(i), counts[i]) << i;
    }
    EXPECT_EQ(array.IndexOfValue(&a), 3);
    EXPECT_EQ(array.IndexOfValue(&c), 4);
    EXPECT_EQ(array.Value(2), &d);

    array.SetItemCount(3, 7);
    EXPECT_EQ(array.ItemCount(3), 7);
    EXPECT_THROW((void)array.Item(5), std::out_of_range);
    EXPECT_THROW(array.SetItemCount(-1, 1), std::out_of_range);
}

} // namespace
} // namespace nlib
