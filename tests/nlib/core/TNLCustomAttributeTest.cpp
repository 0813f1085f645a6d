/*
 * Builds attributes from literal arguments and compares what they report back. The text form is
 * checked through a table that holds the attributes by their base class; cloning, assigning, the
 * unit, the caption fallback and the link filter's constructors are checked on concrete types. The
 * fixture holds no state, so the tests depend neither on each other nor on their order. Class
 * arguments are the type information of the sample types, whose names and captions reappear in the
 * expected strings.
 */
#include "RttiSample.h"

#include "nlib/core/TNLCustomAttribute.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlcustomattributetest {

using namespace nlib::sample;

namespace {

class TNLCustomAttributeTest : public ::testing::Test {};

TEST_F(TNLCustomAttributeTest, TextDescribesTheArguments)
{
    struct Case {
        std::shared_ptr<TNLCustomAttribute> attribute;
        QString text;
    };
    // The expected texts fix some details: true is written as -1 and false as 0, a null class is
    // "nil" for ClassEnumAttribute but blank for LinkFilterAttribute, and the memo text leaves out
    // the sort value 1 and the word wrap. The kinds are given as Table, Single and come out as
    // Single, Table, so the order of the arguments does not count.
    const Case cases[] = {
        {std::make_shared<XMLAttribute>(u"Laenge", true), u"XMLName = \"Laenge\", AsAttribute = -1"_s},
        {std::make_shared<XMLAttribute>(u"", false), u"XMLName = \"\", AsAttribute = 0"_s},
        {std::make_shared<CaptionAttribute>(u"Länge", u"L"), QString::fromUtf8("Caption = \"Länge\", ShortCaption = \"L\"")},
        {std::make_shared<EnumCaptionAttribute>(-2, u"Links", u"li"), u"Value = -2, Caption = \"Links\", ShortCaption = \"li\""_s},
        {std::make_shared<ClassEnumAttribute>(nullptr, u"Keine"), u"Class = nil, Caption = \"Keine\""_s},
        {std::make_shared<ClassEnumAttribute>(&TSampleNode::StaticType(), u"X"), u"Class = TSampleNode, Caption = \"X\""_s},
        {std::make_shared<DescriptionAttribute>(u"Hilfe"), u"Description = \"Hilfe\""_s},
        {std::make_shared<ImageIndexAttribute>(3, -1), u"ImageIndex = 3, SelectIndex = -1"_s},
        {std::make_shared<CategoryAttribute>(u"DEBUG", 9999999), u"Category = \"DEBUG\", Sort= 9999999"_s},
        {std::make_shared<FormatAttribute>(u"0.00 mm"), u"Format = \"0.00 mm\""_s},
        {std::make_shared<LinkFilterAttribute>(&TSampleNode::StaticType(), 3, &TypeOf<TSampleColor>()),
         u"FilterClass = TSampleNode, SubClassType = TSampleColor, SegmentID = 3"_s},
        {std::make_shared<LinkFilterAttribute>(TypeOf<TSampleColor>()), u"FilterClass = , SubClassType = TSampleColor, SegmentID = -1"_s},
        {std::make_shared<EditAttribute>(7), u"SortValue = 7"_s},
        {std::make_shared<DebugEditAttribute>(0), u"SortValue = 0"_s},
        {std::make_shared<MemoEditAttribute>(1, 2, 8, true), u"MinVisibleLineCount = 2, MaxVisibleLineCount = 8"_s},
        {std::make_shared<ConditionAttribute>(TNLCondition::NotZero, TNLConditionState::Error), QString()},
        {std::make_shared<VisibilityAttribute>(TNLEditorKinds{TNLEditorKind::Table, TNLEditorKind::Single}), u"Single, Table"_s},
        {std::make_shared<VisibilityAttribute>(TNLEditorKinds{}), QString()},
        {std::make_shared<DetailLevelAttribute>(TNLDetailLevel::dl2, TNLDetailLevel::dlAll),
         u"FListDetailLevel = \"3\", FGridDetailLevel = \"6\""_s},
        {std::make_shared<ParentAttribute>(), QString()},
    };
    for (const Case& c : cases) {
        // One expectation serves the whole table, so the attribute's name is needed to tell which
        // entry failed.
        SCOPED_TRACE(c.attribute->AttributeName().toStdString());
        EXPECT_EQ(c.attribute->Text(), c.text);
    }
}

TEST_F(TNLCustomAttributeTest, CloneMakesTheSameClassWithTheSameArguments)
{
    // The three numbers differ, so arguments swapped while copying would show.
    const MemoEditAttribute memo(4, 2, 9, true);
    std::unique_ptr<TNLCustomAttribute> copy = memo.Clone();
    // This must hold before the cast below: static_cast checks nothing, and reading memo fields
    // from an object of another class would be undefined.
    ASSERT_EQ(typeid(*copy), typeid(MemoEditAttribute));
    const auto& m = static_cast<const MemoEditAttribute&>(*copy);
    EXPECT_EQ(m.SortValue(), 4);
    EXPECT_EQ(m.MinVisibleLineCount(), 2);
    EXPECT_EQ(m.MaxVisibleLineCount(), 9);
    EXPECT_TRUE(m.WordWrap());

    // The text names class, subclass type and segment, so one comparison covers the three.
    const LinkFilterAttribute filter(&TSampleNode::StaticType(), 5);
    EXPECT_EQ(filter.Clone()->Text(), filter.Text());
    // Text could not tell this copy from an EditAttribute, since both write "SortValue = n"; the
    // dynamic type can.
    EXPECT_EQ(typeid(*DebugEditAttribute(3).Clone()), typeid(DebugEditAttribute));
}

TEST_F(TNLCustomAttributeTest, AssignCopiesOnlyFromTheSameClassOrADerivedOne)
{
    EditAttribute edit(1);
    edit.Assign(MemoEditAttribute(5, 1, 2, false));
    EXPECT_EQ(edit.SortValue(), 5) << "a derived source gives its sort value";
    // The refused source leaves 1 in place instead of 8, and no exception is raised.
    MemoEditAttribute memo(1, 1, 1, false);
    memo.Assign(EditAttribute(8));
    EXPECT_EQ(memo.SortValue(), 1) << "an ancestor's instance is another class";
    // Neither class derives from the other, so the caption stays "A" although the source carries a
    // text too.
    CaptionAttribute caption(u"A", u"a");
    caption.Assign(DescriptionAttribute(u"B"));
    EXPECT_EQ(caption.Caption(), u"A"_s);
}

TEST_F(TNLCustomAttributeTest, UnitExprDropsZerosAndPoints)
{
    // Zeros and points go wherever they stand, then the outer blanks: "0.00 mm" becomes " mm" and
    // then "mm". Other format characters stay, so "#,##0.0 €" gives "#,## €" with its inner blank.
    const std::pair<const char16_t*, QString> cases[] = {
        {u"0.00 mm", u"mm"_s},
        {u"0.0 kg/m³", QString::fromUtf8("kg/m³")},
        {u"", QString()},
        {u"#,##0.0 €", QString::fromUtf8("#,## €")},
    };
    for (const auto& [format, unit] : cases) {
        SCOPED_TRACE(QString::fromUtf16(format).toStdString());
        EXPECT_EQ(FormatAttribute(format).UnitExpr(), unit);
    }
}

TEST_F(TNLCustomAttributeTest, ClassEnumCaptionFallsBackToTheClassItself)
{
    // With an empty caption the class's own caption answers, here "Knoten"; a class without one
    // answers with its name, as the next two show.
    EXPECT_EQ(ClassEnumAttribute(&TSampleNode::StaticType(), u"").Caption(), u"Knoten"_s);
    EXPECT_EQ(ClassEnumAttribute(&TypeOf<TSampleBox<TSampleNode>>(), u"").Caption(), u"TSampleBox<RttiSample.TSampleNode>"_s);
    EXPECT_EQ(ClassEnumAttribute(&TypeOf<TSampleWriter>(), u"").Caption(), u"TSampleWriter"_s)
        << "an ancestor's caption does not count";
    // TObject is the exception to the name fallback: it gives an empty caption, just as a null
    // class does.
    EXPECT_EQ(ClassEnumAttribute(&TObject::StaticType(), u"").Caption(), QString());
    EXPECT_EQ(ClassEnumAttribute(nullptr, u"").Caption(), QString());
    // A caption that was passed in wins over the class's "Knoten".
    EXPECT_EQ(ClassEnumAttribute(&TSampleNode::StaticType(), u"Stahl").Caption(), u"Stahl"_s);
}

TEST_F(TNLCustomAttributeTest, LinkFilterFormsSetClassSubClassTypeAndSegment)
{
    // A single type passed by reference lands in a different place depending on the type:
    // TSampleColor becomes the subclass type with no filter class, TSampleNode the filter class
    // with no subclass type. The segment is -1 unless given.
    const LinkFilterAttribute byEnum(TypeOf<TSampleColor>());
    EXPECT_EQ(byEnum.FilterClass(), nullptr);
    EXPECT_EQ(byEnum.SubClassType(), &TypeOf<TSampleColor>());
    EXPECT_EQ(byEnum.SegmentID(), -1);
    const LinkFilterAttribute byClass(TSampleNode::StaticType());
    EXPECT_EQ(byClass.FilterClass(), &TSampleNode::StaticType());
    EXPECT_EQ(byClass.SubClassType(), nullptr);
    EXPECT_EQ(byClass.SegmentID(), -1);
    const LinkFilterAttribute withSegment(&TSampleNode::StaticType(), 4);
    EXPECT_EQ(withSegment.SegmentID(), 4);
    EXPECT_EQ(withSegment.SubClassType(), nullptr);
}

} // namespace

} // namespace tnlcustomattributetest
