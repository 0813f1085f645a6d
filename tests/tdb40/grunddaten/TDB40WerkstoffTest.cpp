/*
 * Checks how material nodes settle their type, how the material group and its lists behave inside
 * a document, and which inspector attributes the material properties carry. The first tests build
 * small trees on the stack, parent first, because a child takes its type from the ancestors it has
 * when it is constructed. The list test needs a whole sample document, since new materials are
 * owned there and the lists refer to them by link. The last test reads type information alone and
 * creates no material.
 */
#include <gtest/gtest.h>

#include "tdb40/BasicDataSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

using namespace Qt::StringLiterals;
using namespace tdb40;
using nlib::TypeOf;

namespace {

TEST(TDB40Werkstoff, TheTypeComesFromTheNearestTypedAncestor)
{
    // A wsNone node is transparent: its child looks further up to the stainless group.
    TCustomWSGrp edelstahl(nullptr, TWerkstoffTyp::wsEdelstahl);
    // Construction already copies wsEdelstahl from the parent. The node has to be reset to wsNone
    // afterwards, or the next child would find the type here and the search past a node would go
    // untested.
    TCustomWSNode transparent(&edelstahl);
    EXPECT_EQ(transparent.WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    transparent.SetWerkstoffTyp(TWerkstoffTyp::wsNone);
    TCustomWSNode belowTransparent(&transparent);
    EXPECT_EQ(belowTransparent.WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);

    // A wsNone group stops the search: its child is wsNone below a steel node.
    TCustomWSNode stahl(nullptr);
    EXPECT_EQ(stahl.WerkstoffTyp(), TWerkstoffTyp::wsNone) << "no parent: the default";
    stahl.SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    // Passing wsNone explicitly differs from leaving the argument out: this group keeps wsNone
    // although its parent is steel, while the group built below without a type takes wsStahl from
    // the same parent.
    TCustomWSGrp sonstige(&stahl, TWerkstoffTyp::wsNone);
    TCustomWSNode belowSonstige(&sonstige);
    EXPECT_EQ(belowSonstige.WerkstoffTyp(), TWerkstoffTyp::wsNone);
    TCustomWSGrp inherits(&stahl);
    EXPECT_EQ(inherits.WerkstoffTyp(), TWerkstoffTyp::wsStahl);

    // The type is taken once: a later change of the ancestor does not reach the child.
    stahl.SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(inherits.WerkstoffTyp(), TWerkstoffTyp::wsStahl);
}

TEST(TDB40Werkstoff, OnlyTheMaterialTypeIsAnswered)
{
    // The queried TypeInfo selects the question: for TWerkstoffTyp the answer is the ordinal of
    // the type, for another enum such as TRohrDimReihe it is -1.
    const nlib::TypeInfo& ws = TypeOf<TWerkstoffTyp>();
    const nlib::TypeInfo& other = TypeOf<TRohrDimReihe>();
    TCustomWSGrp none(nullptr, TWerkstoffTyp::wsNone);
    TCustomWSNode node(nullptr);
    TWSStahlLinkList list(nullptr, TWerkstoffTyp::wsStahl);
    // A group answers 0 for wsNone, but a plain node with wsNone answers -1, as if it had no type.
    // Once the node is set to wsEdelstahl it answers 2.
    EXPECT_EQ(none.GetSubClass(ws), 0);
    EXPECT_EQ(none.GetSubClass(other), -1);
    EXPECT_EQ(node.GetSubClass(ws), -1);
    node.SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(node.GetSubClass(ws), 2);
    EXPECT_EQ(node.GetSubClass(other), -1);
    EXPECT_EQ(list.GetSubClass(ws), 1);
    EXPECT_EQ(list.GetSubClass(other), -1);
    // With no ancestor to start from, the search returns the fallback passed as second argument.
    EXPECT_EQ(FindWerkstoffTyp(nullptr, TWerkstoffTyp::wsStahl), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(none.Name(), u"Sonstige"_s);
    EXPECT_EQ(list.Name(), u"Stahl"_s);
}

TEST(TDB40Werkstoff, MaterialsAddedToTheListsTakeTheListsType)
{
    tdb40::test::TSampleDoc doc;
    TWerkstoffGrp& grp = *doc.Basic().WerkstoffGrp();
    EXPECT_EQ(grp.Name(), u"Werkstoffe"_s);
    ASSERT_EQ(grp.GetCount(), 2);
    EXPECT_EQ(grp.GetItem(0), grp.StahlList());
    EXPECT_EQ(grp.GetItem(1), grp.EdelStahlList());
    // An index just past the end and a negative one both give null.
    EXPECT_EQ(grp.GetItem(2), nullptr);
    EXPECT_EQ(grp.GetItem(-1), nullptr);
    EXPECT_EQ(grp.StahlList()->Name(), u"Stahl"_s);
    EXPECT_EQ(grp.EdelStahlList()->Name(), u"Edelstahl"_s);

    TWSStahl* stahl = grp.StahlList()->Add();
    TWSEdelStahl* edel = grp.EdelStahlList()->Add();
    ASSERT_NE(stahl, nullptr);
    ASSERT_NE(edel, nullptr);
    EXPECT_EQ(stahl->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(edel->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(stahl->GetSegmentID(), 101);
    // The document resolves the link ID to the very same object, so this compares pointers, not
    // contents.
    EXPECT_EQ(doc.GetObj(stahl->LinkID()), stahl) << "held by the owner, listed by link";
    EXPECT_EQ(stahl->Name(), u"Werkstoff"_s) << "the class caption names a new material";
    EXPECT_EQ(grp.Name(), u"Werkstoffe"_s);

    // A material referenced elsewhere cannot leave its list.
    TWerkstoffLink link(doc.Basic().WerkstoffGrp());
    // The link stands for a reference from outside the list. Setting it blocks deletion at index
    // 0, and clearing it lifts the block at once. Being declared after the document, it is also
    // destroyed before it.
    link.SetTypedObject(stahl);
    EXPECT_FALSE(grp.StahlList()->CanDelete(0));
    link.SetTypedObject(nullptr);
    EXPECT_TRUE(grp.StahlList()->CanDelete(0));
}

TEST(TDB40Werkstoff, ValuesShowWithTheirConditions)
{
    const nlib::TypeInfo& t = TypeOf<TWerkstoff>();
    struct Case {
        const char16_t* property;
        const char16_t* caption;
        nlib::TNLCondition condition;
    };
    const Case cases[] = {
        {u"Name", u"Bezeichnung", nlib::TNLCondition::None},
        {u"Dichte", u"Dichte", nlib::TNLCondition::GreaterZero},
        {u"Werkstoffnummer", u"Werkstoffnummer", nlib::TNLCondition::NotEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        const nlib::PropertyInfo* p = t.FindProperty(c.property);
        // A failed ASSERT ends the whole test, not just this round of the loop, so the trace above
        // is what names the property concerned.
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->Attribute<nlib::CaptionAttribute>(), nullptr);
        EXPECT_EQ(p->Attribute<nlib::CaptionAttribute>()->Caption(), QString::fromUtf16(c.caption));
        ASSERT_NE(p->Attribute<nlib::EditAttribute>(), nullptr);
        EXPECT_EQ(p->Attribute<nlib::EditAttribute>()->SortValue(), 100);
        const auto* cond = p->Attribute<nlib::ConditionAttribute>();
        // A property without a ConditionAttribute counts as None, which is how Name passes without
        // carrying one.
        EXPECT_EQ(cond ? cond->Condition() : nlib::TNLCondition::None, c.condition);
    }
    EXPECT_EQ(t.FindProperty(u"Dichte")->Attribute<nlib::FormatAttribute>()->Format(), u"0.000 kg/dm³"_s);
    const nlib::PropertyInfo* vorgabe = TypeOf<TWSEdelStahl>().FindProperty(u"Vorgabe");
    ASSERT_NE(vorgabe, nullptr);
    EXPECT_EQ(vorgabe->Attribute<nlib::EditAttribute>()->SortValue(), 200);
}

} // namespace
