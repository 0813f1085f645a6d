/*
 * Checks how TNLArray inserts, deletes, exchanges, searches and clears, and which indices it
 * refuses. Each case starts from a small array built by Make, applies one operation and compares
 * the public FList with the expected elements, so a refused call is also seen to leave the
 * contents alone.
 */
#include <gtest/gtest.h>

#include "nlib/core/TNLArray.h"

#include <QString>

using namespace nlib;

namespace {

std::vector<int> Elements(const TNLArray<int>& a) { return a.FList; }

TNLArray<int> Make(std::initializer_list<int> v)
{
    TNLArray<int> a;
    for (int x : v)
        a.Add(x);
    return a;
}

TEST(TNLArray, InsertAndDeleteMoveTheRightElements)
{
    // The operations are captureless lambdas, which convert to plain function pointers. Insert
    // accepts an index equal to Count, here 3, as an append. Exchange with two equal indices does
    // nothing and is not range checked, so 7,7 and -1,-1 pass on three elements.
    const struct { const char* what; std::vector<int> expected; void (*op)(TNLArray<int>&); } cases[] = {
        {"insert at Count appends", {1, 2, 3, 9}, [](TNLArray<int>& a) { a.Insert(3, 9); }},
        {"insert at 0 moves all up", {9, 1, 2, 3}, [](TNLArray<int>& a) { a.Insert(0, 9); }},
        {"insert in the middle", {1, 9, 2, 3}, [](TNLArray<int>& a) { a.Insert(1, 9); }},
        {"delete the last", {1, 2}, [](TNLArray<int>& a) { a.Delete(2); }},
        {"delete the first", {2, 3}, [](TNLArray<int>& a) { a.Delete(0); }},
        {"exchange", {3, 2, 1}, [](TNLArray<int>& a) { a.Exchange(0, 2); }},
        {"exchange equal indices outside", {1, 2, 3}, [](TNLArray<int>& a) { a.Exchange(7, 7); }},
        {"exchange equal negative indices", {1, 2, 3}, [](TNLArray<int>& a) { a.Exchange(-1, -1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TNLArray<int> a = Make({1, 2, 3});
        c.op(a);
        EXPECT_EQ(Elements(a), c.expected);
    }
}

TEST(TNLArray, ExchangeOutsideRaisesAndMovesNothing)
{
    // One index is valid and the other just outside, on either side and in either position; with
    // three elements 3 is already outside.
    const struct { int i1, i2; } cases[] = {{0, 3}, {3, 0}, {-1, 1}, {1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i1 << "," << c.i2);
        TNLArray<int> a = Make({1, 2, 3});
        try {
            a.Exchange(c.i1, c.i2);
            ADD_FAILURE() << "no exception";
        } catch (const EAssertionFailed& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Assertion fehlgeschlagen"));
        }
        EXPECT_EQ(Elements(a), (std::vector<int>{1, 2, 3}));
    }
}

TEST(TNLArray, IndexOfFindsTheLastOccurrence)
{
    int x = 0, y = 0;
    // Pointers compare by address: x and y both hold 0 and are still different elements.
    TNLArray<int*> a;
    EXPECT_EQ(a.IndexOf(&x), -1);
    a.Add(&y);
    a.Add(&x);
    a.Add(&y);
    a.Add(&x);
    // The order is y, x, y, x, so x stands at 1 and 3 and the later index is returned.
    EXPECT_EQ(a.IndexOf(&x), 3);
    EXPECT_EQ(a.IndexOf(nullptr), -1);

    TNLArray<int*> b;
    b.AddIfNotExist(&x);
    b.AddIfNotExist(&x);
    b.AddIfNotExist(&y);
    EXPECT_EQ(b.Count(), 2);

    TNLArray<QString> texts; // texts compare by their characters
    texts.Add(QStringLiteral("ab"));
    // The concatenation builds its text at run time, so it does not share the first literal's
    // storage and a match must come from the contents.
    texts.AddIfNotExist(QString(QStringLiteral("a")) + u'b');
    EXPECT_EQ(texts.Count(), 1);
}

TEST(TNLArray, ClearReleasesStorageAndBadIndicesRaise)
{
    TNLArray<int> a = Make({1, 2, 3});
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    // Clear gives the memory back as well, where a plain vector clear would keep the capacity.
    EXPECT_EQ(a.FList.capacity(), 0u);
    a = Make({1});
    EXPECT_THROW(a.Items(1), EArgumentOutOfRange);
    EXPECT_THROW(a.Items(-1), EArgumentOutOfRange);
    // With one element, 0 and 1 are valid for Insert, but only 0 for Items and Delete.
    EXPECT_THROW(a.Insert(2, 0), EArgumentOutOfRange);
    EXPECT_THROW(a.Delete(1), EArgumentOutOfRange);
    EXPECT_EQ(Elements(a), std::vector<int>{1});
}

} // namespace
