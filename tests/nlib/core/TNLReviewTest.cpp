/*
 * Checks the review marks that TNLReview keeps per field name, each with the time it was set. The
 * first test sets, repeats and removes marks and looks at their order and dates; the second sends
 * marks through SaveBytes and LoadBytes. Both compare the names in the order that Fields collects
 * them from Marks.
 */
#include "BinStreamTestUtils.h"

#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLReview.h"
#include "nlib/util/DateTime.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlreviewtest {

using namespace nlib::test;

namespace {

QStringList Fields(const TNLReview& r)
{
    QStringList names;
    for (const TNLProveRec& m : r.Marks())
        names << m.FieldName;
    return names;
}

TEST(TNLReviewTest, MarksAreKeptPerExactFieldNameInTheOrderFirstSet)
{
    TNLReview review;
    EXPECT_FALSE(review.GetIsProved(u"Laenge"_s));
    EXPECT_EQ(review.GetProveDate(u"Laenge"_s), 0.0);

    // The date must lie between two clock readings. Both bounds are inclusive because the clock
    // may not advance in between, and they hold whether or not the repeated mark renews the date.
    const double before = Now();
    review.Proved(u"Laenge"_s);
    review.Proved(u"laenge"_s);
    review.Proved(u"Breite"_s);
    review.Proved(u"Laenge"_s);
    EXPECT_EQ(Fields(review), QStringList({u"Laenge"_s, u"laenge"_s, u"Breite"_s}));
    EXPECT_GE(review.GetProveDate(u"Laenge"_s), before);
    EXPECT_LE(review.GetProveDate(u"Laenge"_s), Now());

    review.UnProved(u"Hoehe"_s);
    EXPECT_EQ(Fields(review).size(), 3);
    review.UnProved(u"laenge"_s);
    EXPECT_EQ(Fields(review), QStringList({u"Laenge"_s, u"Breite"_s}));
    EXPECT_FALSE(review.GetIsProved(u"laenge"_s));

    INLReview& intf = review;
    EXPECT_TRUE(intf.GetIsProved(u"Breite"_s));
}

TEST(TNLReviewTest, MarksTravelThroughTheObjectStream)
{
    TNLReview review;
    review.Proved(u"A"_s);
    review.Proved(u"B"_s);
    std::unique_ptr<TObject> read(LoadBytes(SaveBytes(&review)));
    auto* copy = dynamic_cast<TNLReview*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Fields(*copy), QStringList({u"A"_s, u"B"_s}));
    // Compared exactly: the date is a floating-point number and must pass through the stream
    // unrounded.
    EXPECT_EQ(copy->GetProveDate(u"B"_s), review.GetProveDate(u"B"_s));
}

} // namespace

} // namespace tnlreviewtest
