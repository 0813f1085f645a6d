/*
 * Checks which objects and segments a TLinkFilter lets through. A filter starts with a name and a
 * basis class, takes attribute entries through Add, and gets its reference object in PrepareCheck,
 * which supplies the sub-class and looks up the filter method by the filter's name. Check and
 * CheckSegment then give the verdicts the tests compare. Results depend on the last preparation,
 * so the order of these calls matters.
 */
#include <gtest/gtest.h>

#include "LinkSample.h"

#include "nlib/util/Exception.h"
#include "nlib/core/TLinkFilter.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tlinkfiltertest {

using namespace nlib::linksample;

namespace {

class LinkFilterTest : public ::testing::Test {};

// Runs one table of filters against four fixed objects. The three targets pass the basis class
// TTarget while the plain node never does. Values 2, 2 and 3 let the Even method tell round and
// square from other, and only square has the Kind that the reference asks for.
TEST_F(LinkFilterTest, ClassSegmentSubClassAndMethodEntriesRestrictTheTargets)
{
    TTarget round;
    round.Value = 2;
    TTarget square;
    square.Value = 2;
    square.Kind = TKind::Square;
    TOtherTarget other;
    other.Value = 3;
    TNLNode plain;
    THolder ref;
    ref.SubClass = int32_t(TKind::Square);

    struct Case {
        const char* what;
        std::vector<LinkFilterAttribute> attributes;
        QString name;
        bool prepare;
        bool round, square, other, plain;
        std::vector<bool> segments; // CheckSegment of 7, 8, 9
    } cases[] = {
        {"no entries: the basis class", {}, u"None"_s, true, true, true, true, false, {true, true, true}},
        {"a class on segment 8", {LinkFilterAttribute(&TOtherTarget::StaticType(), 8)}, u"None"_s, true,
         false, false, true, false, {false, true, false}},
        {"the first entry of a class counts",
         {LinkFilterAttribute(&TTarget::StaticType(), 7), LinkFilterAttribute(&TTarget::StaticType(), -1)}, u"None"_s,
         true, true, true, false, false, {true, false, false}},
        {"a class on any segment", {LinkFilterAttribute(TTarget::StaticType())}, u"None"_s, true, true, true, true,
         false, {true, true, true}},
        {"the reference's sub-class", {LinkFilterAttribute(TypeOf<TKind>())}, u"None"_s, true, false, true, false,
         false, {true, true, true}},
        {"a sub-class not yet prepared", {LinkFilterAttribute(TypeOf<TKind>())}, u"None"_s, false, true, true, true,
         false, {true, true, true}},
        {"the reference's filter method", {}, u"Even"_s, true, true, true, false, false, {true, true, true}},
        {"a two-parameter method is no filter", {}, u"Pair"_s, true, true, true, true, false, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLinkFilter filter(c.name, TTarget::StaticType());
        for (const LinkFilterAttribute& a : c.attributes)
            filter.Add(a);
        // Skipped in one case to show that a sub-class entry restricts nothing until a reference
        // has supplied its value: round and other pass there, but fail in the prepared case.
        if (c.prepare)
            filter.PrepareCheck(&ref);
        EXPECT_EQ(filter.Check(&round), c.round);
        EXPECT_EQ(filter.Check(&square), c.square);
        EXPECT_EQ(filter.Check(&other), c.other);
        EXPECT_EQ(filter.Check(&plain), c.plain);
        EXPECT_EQ(filter.CheckSegment(7), c.segments[0]);
        EXPECT_EQ(filter.CheckSegment(8), c.segments[1]);
        EXPECT_EQ(filter.CheckSegment(9), c.segments[2]);
    }
}

TEST_F(LinkFilterTest, AFilterMethodOverADerivedClassSeesOnlyObjectsOfThatClass)
{
    TOtherTarget high;
    high.Value = 3;
    TOtherTarget low;
    low.Value = 1;
    TTarget base; // the parameter's ancestor, not its class
    base.Value = 4;
    THolder unrelated;
    THolder ref;

    struct Case {
        const char* what;
        TNLCustomObject* candidate;
        bool high;     // RTTI_Filter_High(TOtherTarget*)
        bool seen;     // ... was called with it
        bool even;     // RTTI_Filter_Even(TObject*) sees every candidate
    } cases[] = {
        {"accepted by the method", &high, true, true, false},
        {"refused by the method", &low, false, true, false},
        {"an ancestor of the parameter's class", &base, false, false, true},
        {"an unrelated class", &unrelated, false, false, false},
    };
    // The basis is the wide TNLNode, so that the TTarget object is not refused for its class
    // alone: the Even filter with the same basis accepts it.
    TLinkFilter highFilter(u"High"_s, TNLNode::StaticType());
    highFilter.PrepareCheck(&ref);
    ASSERT_TRUE(highFilter.HasFilterMethod());
    TLinkFilter evenFilter(u"Even"_s, TNLNode::StaticType());
    evenFilter.PrepareCheck(&ref);
    ASSERT_TRUE(evenFilter.HasFilterMethod());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the list shows whether this one check reached the method. A
        // refused candidate can thus be told apart from one that was never passed on.
        ref.HighSeen.clear();
        EXPECT_EQ(highFilter.Check(c.candidate), c.high);
        EXPECT_EQ(ref.HighSeen, c.seen ? std::vector<const TObject*>{c.candidate} : std::vector<const TObject*>{});
        EXPECT_EQ(evenFilter.Check(c.candidate), c.even);
    }

    // Called directly, the method is reached with any object, but one of another class raises
    // instead of reaching it.
    const MethodInfo* method = THolder::StaticType().FindMethod(u"RTTI_Filter_High");
    ASSERT_NE(method, nullptr);
    EXPECT_TRUE(method->TakesObject());
    EXPECT_EQ(method->Params()[0].Type, &TOtherTarget::StaticType());
    ref.HighSeen.clear();
    EXPECT_TRUE((method->Invoke<bool, TObject*>(&ref, &high)));
    EXPECT_TRUE((method->Invoke<bool, TOtherTarget*>(&ref, &high)));
    EXPECT_THROW((method->Invoke<bool, TObject*>(&ref, &base)), EInvalidCast);
    EXPECT_THROW((method->Invoke<int32_t, TObject*>(&ref, &high)), EInvalidCast);
    // Exactly two entries prove that neither throwing call got into the method: one had an object
    // of the wrong class, the other asked for int32_t where the method returns bool.
    EXPECT_EQ(ref.HighSeen, (std::vector<const TObject*>{&high, &high}));
    EXPECT_FALSE(THolder::StaticType().FindMethod(u"RTTI_Filter_Pair")->TakesObject());
}

// TTarget is an ancestor of the basis class TOtherTarget and not within it, so adding it raises.
// Of two entries for one class the first survives with its segment 8, and the repeated enum entry
// is stored once.
TEST_F(LinkFilterTest, FilterClassOutsideTheBasisClassFailsAndDuplicatesAreKeptOnce)
{
    TLinkFilter filter(u"X"_s, TOtherTarget::StaticType());
    EXPECT_THROW(filter.Add(LinkFilterAttribute(&TTarget::StaticType(), -1)), EAssertionFailed);
    filter.Add(LinkFilterAttribute(&TOtherTarget::StaticType(), 8));
    filter.Add(LinkFilterAttribute(&TOtherTarget::StaticType(), 9));
    filter.Add(LinkFilterAttribute(TypeOf<TKind>()));
    filter.Add(LinkFilterAttribute(TypeOf<TKind>()));
    ASSERT_EQ(filter.ClassList().size(), 1u);
    EXPECT_EQ(filter.ClassList()[0].SegmentID, 8);
    EXPECT_EQ(filter.SubClassList().size(), 1u);
    filter.PrepareCheck(nullptr);
    EXPECT_FALSE(filter.HasFilterMethod());
}

TEST_F(LinkFilterTest, PreparingForNoReferenceObjectDropsTheFormerReferencesSubClassAndMethod)
{
    TTarget round;
    // An odd value on a target that is not square fails both restrictions. It can pass after the
    // second preparation only if the sub-class and the Even method are both dropped.
    round.Value = 3;
    THolder ref;
    ref.SubClass = int32_t(TKind::Square);
    TLinkFilter filter(u"Even"_s, TTarget::StaticType());
    filter.Add(LinkFilterAttribute(TypeOf<TKind>()));
    filter.PrepareCheck(&ref);
    EXPECT_FALSE(filter.Check(&round));
    filter.PrepareCheck(nullptr);
    EXPECT_EQ(filter.SubClassList()[0].SubClass, -1);
    EXPECT_TRUE(filter.Check(&round));
}

} // namespace

} // namespace tlinkfiltertest
