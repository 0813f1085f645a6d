/*
 * Checks what the work steps build on: their names, rows named by a key and the searches over
 * them, groups of setup time functions, and rates with captions and formats. The searches and
 * function groups are taken from a sample machine document, because they need lists and nodes
 * inside a root. Two tests save that document and load it into a second one, to show what Setup
 * restores and that older class names are still understood.
 */
#include <gtest/gtest.h>

#include "tdb40/maschine/MaschineSample.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/math/TSIUnitExpression.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

TEST(TDB40Vorkalk, WorkStepIsNamedByNumberAndKind)
{
    struct Case {
        int32_t nr;
        TTDB40VorkalkArbeitsgangTyp typ;
        QString name;
    };
    // The name is the number padded to two places, a blank and the text of the kind. Kind None has
    // an empty text, but the blank after the number stays, hence " 1 ".
    const Case cases[] = {
        {3, TTDB40VorkalkArbeitsgangTyp::Saegen, u" 3 Sägen"_s},
        {12, TTDB40VorkalkArbeitsgangTyp::Saegen, u"12 Sägen"_s},
        {0, TTDB40VorkalkArbeitsgangTyp::Saegen, u" 0 Sägen"_s},
        {6, TTDB40VorkalkArbeitsgangTyp::AbgaengeAufsetzenHand, u" 6 Abgänge Aufsetzen Hand"_s},
        {1, TTDB40VorkalkArbeitsgangTyp::None, u" 1 "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The sample step lets the kind be set; a plain TTDB40VorkalkArbeitsgang answers None, as
        // checked after the loop.
        tdb40::test::TSampleWorkStep step;
        step.SetArbeitsgangNr(c.nr);
        step.SetTyp(c.typ);
        EXPECT_EQ(step.Name(), c.name);
        EXPECT_EQ(step.ArbeitsgangTyp(), c.typ);
        EXPECT_EQ(step.GetSegmentID(), 105);
    }
    EXPECT_EQ(TTDB40VorkalkArbeitsgang().ArbeitsgangTyp(), TTDB40VorkalkArbeitsgangTyp::None);
    EXPECT_EQ(TTDB40VorkalkArbeitsgang().ArbeitsgangNr(), 0);
    // The text is compared letter by letter: it has "ae" in the first word but "ß" in the second.
    EXPECT_EQ(VorkalkArbeitsgangTypText(TTDB40VorkalkArbeitsgangTyp::LaengsnahtSchweissen), u"Laengsnaht Schweißen"_s);
    EXPECT_EQ(VorkalkArbeitsgangTypText(TTDB40VorkalkArbeitsgangTyp::Kommissionieren), u"Kommissionieren"_s);
    const nlib::PropertyInfo* nr = nlib::TypeOf<TTDB40VorkalkArbeitsgang>().FindProperty(u"ArbeitsgangNr");
    ASSERT_NE(nr, nullptr);
    EXPECT_EQ(nr->Attribute<nlib::CaptionAttribute>()->ShortCaption(), u"AG"_s);
    EXPECT_EQ(nr->Attribute<nlib::EditAttribute>()->SortValue(), 101);
    // Zero is allowed, which agrees with the number 0 of a new step.
    EXPECT_EQ(nr->Attribute<nlib::ConditionAttribute>()->Condition(), nlib::TNLCondition::GreaterOrEqualZero);
}

TEST(TDB40Vorkalk, KeyValueRowIsNamedByItsKey)
{
    struct Case {
        QString text;
        int32_t key;
    };
    // The key is the number at the start of the text. Leading blanks and a minus sign are
    // accepted, and what follows the digits is ignored, so "80 mm" gives 80. Text without a number
    // gives 0, and the overlong row of nines ends at 999999999, which fits int32_t.
    const Case cases[] = {{u"65"_s, 65}, {u"abc"_s, 0}, {u""_s, 0}, {u"80 mm"_s, 80},
                          {u"  -15"_s, -15}, {u"99999999999"_s, 999999999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TTDB40VKKeyValue row;
        // The key starts at 7, so a result of 0 shows that the name was applied and not ignored.
        row.SetKey(7);
        row.SetName(c.text);
        EXPECT_EQ(row.Key(), c.key);
    }
    TTDB40VKKeyValue row;
    row.SetKey(65);
    EXPECT_EQ(row.Name(), u"65"_s);
    EXPECT_EQ(row.GetSegmentID(), 105);
}

TEST(TDB40Vorkalk, KeyValueLookupsReadTheListInItsOrder)
{
    tdb40::test::TSampleMaschineDoc doc;
    tdb40::test::TSampleKeyValueList& list = *doc.Root().KeyValues();
    EXPECT_EQ(list.GetSegmentID(), 105);
    // An empty list answers 0 for both limits, the same as a list whose only key is 0. The
    // searches tell the two apart by returning null.
    EXPECT_EQ(list.MinKey(), 0);
    EXPECT_EQ(list.MaxKey(), 0);
    EXPECT_EQ(list.FindVKKeyValueLower(50), nullptr);
    EXPECT_EQ(list.FindVKKeyValueHigher(50), nullptr);
    EXPECT_EQ(list.FindVKKeyValueNearest(50), nullptr);

    // Replaces all rows, so row pointers from an earlier fill must not be used afterwards.
    const auto fill = [&](const std::vector<int32_t>& keys) {
        list.DeleteAll();
        for (int32_t key : keys)
            list.Add()->SetKey(key);
    };
    const auto key = [](const TTDB40VKKeyValue* row) { return row ? row->Key() : -1; };
    fill({50, 80, 100});
    EXPECT_EQ(list.MinKey(), 50);
    EXPECT_EQ(list.MaxKey(), 100);
    // Higher walks from the first row and takes the first key that is at least the value: 60 gets
    // 80, 100 gets itself, and 101 gets none.
    EXPECT_EQ(key(list.FindVKKeyValueHigher(60)), 80);
    EXPECT_EQ(key(list.FindVKKeyValueHigher(100)), 100);
    EXPECT_EQ(list.FindVKKeyValueHigher(101), nullptr);
    // Lower takes a key that is at most the value: 60 gets 50, and 49 is below every key.
    EXPECT_EQ(key(list.FindVKKeyValueLower(60)), 50);
    EXPECT_EQ(list.FindVKKeyValueLower(49), nullptr);
    // 65 is 15 away from both 50 and 80, so the earlier row is kept. 95 is 15 from 80 but 5 from
    // 100.
    EXPECT_EQ(list.FindVKKeyValueNearest(65), list.GetListItem(0)) << "a tie goes to the first";
    EXPECT_EQ(key(list.FindVKKeyValueNearest(95)), 100);
    // The closest key, 100, is 1999900 away; a distance that large counts as no match.
    EXPECT_EQ(list.FindVKKeyValueNearest(2000000), nullptr) << "too far away";

    // With descending keys the searches still stop at the first hit in their direction. Higher
    // finds 100 for 40 although 50 is closer, and Lower, coming from the end, finds 50 for 200
    // although 100 is closer. Callers that want the closest bound need ascending rows. MinKey and
    // MaxKey do not depend on the order.
    fill({100, 50});
    EXPECT_EQ(key(list.FindVKKeyValueHigher(40)), 100);
    EXPECT_EQ(key(list.FindVKKeyValueLower(200)), 50);
    EXPECT_EQ(list.MinKey(), 50);
    EXPECT_EQ(list.MaxKey(), 100);
    // Equal keys show the direction of the walk: Nearest keeps the first row, Lower meets the last
    // one first.
    fill({50, 50});
    EXPECT_EQ(list.FindVKKeyValueNearest(50), list.GetListItem(0));
    EXPECT_EQ(list.FindVKKeyValueLower(50), list.GetListItem(1)) << "walked from the last row";
}

TEST(TDB40Vorkalk, SetupTimeNodesAnswerTheirFunctions)
{
    tdb40::test::TSampleMaschineDoc doc;
    TTDB40VKRuestzeitStutzenAufsetzenHand& hand = *doc.Root().Hand();
    // Item 0 is the interval and the functions follow, so function i is item i + 1, and four items
    // make three functions.
    ASSERT_EQ(hand.GetCount(), 4);
    EXPECT_EQ(hand.GetItem(0), hand.Interval());
    EXPECT_NE(dynamic_cast<TTDB40RohrDimInterval*>(hand.Interval()), nullptr);
    EXPECT_EQ(hand.GetItem(1), hand.RuestzeitProDim());
    EXPECT_EQ(hand.GetItem(2), hand.UeberlappungProDim());
    EXPECT_EQ(hand.GetItem(3), hand.RuestzeitBogenProDim());
    EXPECT_EQ(hand.GetItem(4), nullptr);
    ITDB40MathFuncGrp& funcs = hand;
    EXPECT_EQ(funcs.GetInterval(), hand.Interval());
    ASSERT_EQ(funcs.GetFuncCount(), 3);
    EXPECT_EQ(funcs.GetFunc(0), hand.RuestzeitProDim());
    EXPECT_EQ(funcs.GetFunc(2), hand.RuestzeitBogenProDim());
    EXPECT_EQ(funcs.GetFunc(3), nullptr);
    // A function answers with the interval of its group, so a change to that interval concerns all
    // functions reading it.
    EXPECT_EQ(hand.RuestzeitProDim()->GetInterval(), hand.Interval());
    EXPECT_EQ(hand.GetSegmentID(), 0);

    TTDB40VKRuestzeitEndbodenAufsetzen& endboden = *doc.Root().Endboden();
    // The interval and one function. Heften is a plain value of this node and not counted as an
    // item.
    EXPECT_EQ(endboden.GetCount(), 2);
    EXPECT_EQ(endboden.GetFuncCount(), 1);
    TTDB40VKRuestzeitStutzenAufsetzenAuto automat;
    EXPECT_EQ(automat.GetCount(), 3);
    EXPECT_EQ(automat.GetFuncCount(), 2);
    // This holds for a group in a new document; the next test shows the units in place after
    // loading.
    EXPECT_TRUE(hand.RuestzeitProDim()->UnitExpr().isEmpty()) << "no unit before Setup";
}

TEST(TDB40Vorkalk, SetupGivesBackNamesAndUnitsAfterLoading)
{
    tdb40::test::TSampleMaschineDoc doc;
    TTDB40VKRuestzeitStutzenAufsetzenHand& hand = *doc.Root().Hand();
    // Wrong names and units are put into the saved document, so the right ones found after loading
    // cannot come from the stream.
    for (int32_t i = 0; i < hand.GetFuncCount(); ++i) {
        hand.GetFunc(i)->SetName(u"anders"_s);
        hand.GetFunc(i)->SetUnitExpr(u"kg"_s);
    }
    // The sample point is data, not something Setup provides, so it has to come back from the
    // stream unchanged.
    TTDB40Sample* sample = hand.UeberlappungProDim()->Add();
    sample->SetX(50);
    sample->SetY(3);
    doc.Root().Endboden()->SetHeften(nlib::TSIValue(1.5, u"IndMinute/m"));
    doc.Root().Endboden()->RuestzeitProDim()->SetUnitExpr(u"s"_s);
    // One function is marked and the others are not, so the checks at the end show that the mark
    // is stored for its own property alone.
    hand.Review()->Proved(u"RuestzeitProDim"_s);

    tdb40::test::TSampleMaschineDoc copy;
    tdb40::test::LoadMaschineDoc(tdb40::test::SaveMaschineDoc(doc), copy);
    TTDB40VKRuestzeitStutzenAufsetzenHand& read = *copy.Root().Hand();
    struct Expect {
        TTDB40ApproximationFunc* func;
        QString name;
        QString unit;
    };
    const Expect expects[] = {
        {read.RuestzeitProDim(), u"Ruestzeit pro Dim."_s, u"IndMinute"_s},
        {read.UeberlappungProDim(), u"Überlappung pro Dim."_s, u"mm"_s},
        {read.RuestzeitBogenProDim(), u"Ruestzeit Bogen pro Dim."_s, u"IndMinute"_s},
        {copy.Root().Endboden()->RuestzeitProDim(), u"Ruestzeit pro Dim."_s, u"IndMinute"_s},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_EQ(e.func->Name(), e.name);
        EXPECT_EQ(e.func->UnitExpr(), e.unit);
    }
    EXPECT_EQ(read.Interval()->Name(), u"Intervall"_s);
    ASSERT_EQ(read.UeberlappungProDim()->GetCount(), 1);
    EXPECT_DOUBLE_EQ(read.UeberlappungProDim()->GetListItem(0)->Y(), 3);
    EXPECT_DOUBLE_EQ(copy.Root().Endboden()->Heften().Value, 1.5);
    EXPECT_TRUE(read.GetIsProved(u"RuestzeitProDim"_s));
    EXPECT_FALSE(read.GetIsProved(u"UeberlappungProDim"_s));
}

TEST(TDB40Vorkalk, RateRecordsCarryTheirUnitsAndReviewMarks)
{
    TTDB40VKMinPro minPro;
    EXPECT_EQ(minPro.GetSegmentID(), 105);
    EXPECT_TRUE(minPro.Abschnitt().IsZero());
    // Marks are kept by property name and can be taken back.
    minPro.Proved(u"Laenge"_s);
    EXPECT_TRUE(minPro.GetIsProved(u"Laenge"_s));
    minPro.UnProved(u"Laenge"_s);
    EXPECT_FALSE(minPro.GetIsProved(u"Laenge"_s));
    struct Case {
        const nlib::TypeInfo* type;
        const char16_t* property;
        const char16_t* caption;
        const char16_t* format;
    };
    // The two record types have the same kind of properties but different units: TTDB40VKMinPro
    // shows minutes, TTDB40VKPreisPro a price. The unit is part of the format text.
    const Case cases[] = {
        {&nlib::TypeOf<TTDB40VKMinPro>(), u"Abschnitt", u"pro Abschnitt", u"0.00 IndMinute"},
        {&nlib::TypeOf<TTDB40VKMinPro>(), u"Oberflaeche", u"pro Oberfläche", u"0.00 IndMinute/m²"},
        {&nlib::TypeOf<TTDB40VKPreisPro>(), u"Laenge", u"pro Länge", u"0.00 €/m"},
        {&nlib::TypeOf<TTDB40VKPreisPro>(), u"Gewicht", u"pro Gewicht", u"0.00 €/kg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        const nlib::PropertyInfo* p = c.type->FindProperty(QString::fromUtf16(c.property));
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->Attribute<nlib::CaptionAttribute>(), nullptr);
        EXPECT_EQ(p->Attribute<nlib::CaptionAttribute>()->Caption(), QString::fromUtf16(c.caption));
        EXPECT_EQ(p->Attribute<nlib::FormatAttribute>()->Format(), QString::fromUtf16(c.format));
        EXPECT_NE(p->Attribute<nlib::ReviewAttribute>(), nullptr);
    }
    // The caption belongs to the derived record types, so a new one has to bring its own.
    const nlib::PropertyInfo* base = nlib::TypeOf<TTDB40VKPro>().FindProperty(u"Abschnitt");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Attribute<nlib::CaptionAttribute>(), nullptr) << "the base shows no caption";
}

TEST(TDB40Vorkalk, StreamsNamingTheOlderClassNamesLoad)
{
    tdb40::test::TSampleMaschineDoc doc;
    doc.Root().KeyValues()->Add()->SetKey(50);
    doc.Root().KeyValues()->Add()->SetKey(80);
    // The rows and tables are those of the cutting tables; their bases are renamed as well
    // where the stream names them.
    const std::pair<QString, QString> renames[] = {
        {nlib::TypeOf<TTDB40VKSaegeKeyValue>().QualifiedName(), u"TDB40.VKSaegen.DimBound.Saege.TTDB40VKSaegeDimBound"_s},
        {nlib::TypeOf<tdb40::test::TSampleKeyValueList>().QualifiedName(),
         u"TDB40.VKSaegen.DimBound.Saege.TTDB40VKSaegeDimBoundList"_s},
        {nlib::TypeOf<TTDB40VKKeyValue>().QualifiedName(), u"TDB40.VK.DimBound.TTDB40VKDimBound"_s},
        {nlib::TypeOf<TTDB40VKKeyValueList<TTDB40VKSaegeKeyValue>>().QualifiedName(),
         u"TDB40.VK.DimBound.TTDB40VKDimBoundList<T:TTDB40VKDimBound>"_s},
    };
    int renamed = 0;
    const QByteArray bytes = nlib::test::Retable(tdb40::test::SaveMaschineDoc(doc), [&](QString& type, QStringList&) {
        // Whole names are compared, so the entry for the row does not touch a list name that
        // merely contains it. Returning at the first hit counts a type once and keeps the changed
        // name from being compared again.
        for (const auto& [now, older] : renames)
            if (type == now) {
                type = older;
                ++renamed;
                return;
            }
    });
    // At least the row and the list have to be renamed; the two bases add to the count only if the
    // stream names them.
    ASSERT_GE(renamed, 2);
    tdb40::test::TSampleMaschineDoc copy;
    tdb40::test::LoadMaschineDoc(bytes, copy);
    ASSERT_EQ(copy.Root().KeyValues()->GetCount(), 2);
    EXPECT_EQ(copy.Root().KeyValues()->GetListItem(0)->Key(), 50);
    // The prefix proves the class of the loaded row: a plain TTDB40VKKeyValue with key 80 would be
    // named "80".
    EXPECT_EQ(copy.Root().KeyValues()->GetListItem(1)->Name(), u"DN 80"_s);
}

} // namespace
