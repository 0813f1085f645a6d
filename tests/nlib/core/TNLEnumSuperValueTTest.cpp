/*
 * Tests the choice list values, which keep two lists: the committed choices and the prepared ones
 * of a running update. The tests fill lists over integers, doubles and enumerations, open and
 * close an update around changes, and look at both lists before and after. Rules set on the root
 * decide whether a change is valid, and a test dialog answers and records the messages that they
 * raise. Every BeginUpdate needs its EndUpdate, since the prepared choices are committed or
 * dropped there.
 */
#include "BinStreamTestUtils.h"
#include "TypedValueSample.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/util/TStringList.h"

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlenumsupervaluettest {

using namespace nlib::test;
using namespace nlib::typedsample;

namespace {

using EnumValueTest = TypedValueFixture;

// Gives the list as name=value pairs in list order, such as K1=1 K2=2, so that one comparison
// covers count, order and content.
QString Names(const TNLSVEnumListT<int32_t>& list)
{
    QStringList names;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        names << list.GetListItem(i)->Name() + u'=' + QString::number(list.GetListItem(i)->TypedValue());
    return names.join(u' ');
}

TEST_F(EnumValueTest, FixedChoicesAreInBothListsAndShowAsTheirNames)
{
    TNLSVSideEnum& seiten = *root.Seiten();
    EXPECT_EQ(seiten.ValueAsText(), u"[oben; unten]"_s);
    EXPECT_EQ(seiten.CurrentList().GetCount(), 2);
    ASSERT_EQ(seiten.PrepareList().GetCount(), 2);
    EXPECT_NE(seiten.GetTypedCurrentItem(0), seiten.GetTypedPrepareItem(0)) << "two separate items";
    EXPECT_EQ(seiten.GetTypedPrepareItem(1)->TypedValue(), TNLSide::Under);
    EXPECT_EQ(seiten.GetItemName(1), u"unten"_s);
    EXPECT_EQ(seiten.GetItem(0)->BGColor(), clWindow);
    EXPECT_EQ(seiten.GetItem(0)->FontColor(), clWindowText);
    EXPECT_THROW(seiten.GetTypedItem(2), EListError);
}

TEST_F(EnumValueTest, ChoicesOfAnUpdateReplaceOrExtendTheCommittedOnesOnlyWhenTakenOver)
{
    TNLSVIntegerEnum& k = *root.Kammern();
    // Outside an update each Add is an update of its own, so K1 is already committed when K2
    // extends it.
    k.Add(1, u"K1"_s);
    k.Add(2, u"K2"_s);
    ASSERT_EQ(Names(k.CurrentList()), u"K1=1 K2=2"_s);
    EXPECT_EQ(k.PrepareList().GetCount(), 0) << "emptied after the commit";

    const struct {
        const char* name;
        bool clear;
        bool takeOver;
        QString current;
    } cases[] = {
        {"add extends", false, true, u"K1=1 K2=2 K9=9"_s},
        {"clear then add replaces", true, true, u"K9=9"_s},
        {"rejected add", false, false, u"K1=1 K2=2"_s},
        {"rejected clear", true, false, u"K1=1 K2=2"_s},
    };
    // The rule warns but accepts, which leaves the decision to the dialog: TakeOver true commits
    // the prepared choices, false drops them.
    root.Rules[&k] = [](TNLSuperValue& self, bool& valid) {
        self.Warning(u"Auswahl geändert"_s);
        valid = true;
    };
    dialog.Attach();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the committed list back to K1 and K2 before each case, since the case before may
        // have left K9 in it.
        k.Clear();
        k.Add(1, u"K1"_s);
        k.Add(2, u"K2"_s); // taken over: the dialog answers true
        dialog.TakeOver = c.takeOver;
        TNLSuperValue::BeginUpdate(&root);
        if (c.clear)
            k.Clear();
        EXPECT_NE(k.Add(9, u"K9"_s), nullptr);
        TNLSuperValue::EndUpdate();
        dialog.TakeOver = true;
        EXPECT_EQ(Names(k.CurrentList()), c.current);
        EXPECT_EQ(k.PrepareList().GetCount(), 0);
    }

    k.Clear();
    EXPECT_EQ(k.ValueAsText(), u"[]"_s) << "a clear alone commits no choices";
}

TEST_F(EnumValueTest, ReadsSeeTheCommittedChoicesUntilTheValueChangesInTheUpdate)
{
    TNLSVIntegerEnum& k = *root.Kammern();
    k.Add(1, u"K1"_s);
    TNLSuperValue::BeginUpdate(&root);
    // The open update alone does not switch the reads of k to the prepared list. That takes a
    // change of k itself, so Count still gives 1 here.
    root.Anzahl()->SetTypedValue(5); // another value of the node changes
    EXPECT_EQ(k.Count(), 1);
    EXPECT_EQ(k.GetTypedValue(0), 1);
    // The first change in the update starts from the committed choices: K1 is carried over and K7
    // goes in front, so the prepared list is K7, K1 while the committed one still holds just K1.
    k.Insert(0, 7, u"K7"_s);
    EXPECT_EQ(k.Count(), 2);
    EXPECT_EQ(k.GetTypedValue(0), 7);
    EXPECT_EQ(k.GetTypedItem(0)->Name(), u"K7"_s);
    EXPECT_EQ(k.GetTypedPrepareItem(1)->TypedValue(), 1);
    EXPECT_EQ(k.GetTypedCurrentItem(0)->TypedValue(), 1);
    EXPECT_EQ(k.ValueAsText(), u"[K7; K1]"_s);
    EXPECT_EQ(k.CurrentValueAsText(), u"[K7; K1]"_s) << "the choice list is the text of every side";
    TNLSuperValue::EndUpdate();
    EXPECT_EQ(Names(k.CurrentList()), u"K7=7 K1=1"_s);
}

TEST_F(EnumValueTest, LookupsByValueFindTheLastAndByNameTheFirstOrTheLast)
{
    TNLSVIntegerEnum& k = *root.Kammern();
    // The value 3 stands at positions 0 and 2 under names that differ only in case. IndexOf gives
    // 2 for the value and for the name, while GetItemByName gives the item at 0.
    k.Add(3, u"drei"_s);
    k.Add(4, u"Vier"_s);
    k.Add(3, u"DREI"_s);
    EXPECT_TRUE(k.Contain(3));
    EXPECT_FALSE(k.Contain(5));
    EXPECT_EQ(k.IndexOf(3), 2);
    EXPECT_EQ(k.GetItemByValue(3), k.GetTypedItem(2));
    EXPECT_EQ(k.GetItemByValue(5), nullptr);
    EXPECT_EQ(k.IndexOf(u"Drei"_s), 2) << "by name: the later one";
    EXPECT_EQ(k.GetItemByName(u"drEI"_s), k.GetTypedItem(0)) << "the earlier one";
    EXPECT_EQ(k.IndexOf(u"fünf"_s), -1);

    // The number held by Anzahl is looked up as a choice, and 4 is at position 1. Bezeichnung has
    // another type, and the text 4 is not converted to a number either: both raise.
    root.Anzahl()->SetTypedValue(4);
    EXPECT_EQ(k.IndexOf(root.Anzahl()), 1);
    EXPECT_THROW(k.IndexOf(root.Bezeichnung()), EInvalidCast);
    EXPECT_TRUE(k.GetTypedItem(1)->IsEqual(TValue::From<int32_t>(4)));
    EXPECT_THROW(k.GetTypedItem(1)->IsEqual(TValue::FromString(u"4"_s)), EInvalidCast);

    TNLSVDoubleEnum& d = *root.Durchmesser();
    d.Add(0.1, u"DN 0,1"_s);
    EXPECT_TRUE(d.Contain(0.1));
    EXPECT_FALSE(d.Contain(0.1 + 1e-10)) << "exact, without tolerance";
}

TEST_F(EnumValueTest, ChoiceListsFillStringListsWithItemsOrOrdinals)
{
    TStringList strings;
    strings.Add(u"alt"_s);
    root.Seiten()->FillWithEnumValue(strings);
    ASSERT_EQ(strings.Count(), 2);
    EXPECT_EQ(strings.Strings(1), u"unten"_s);
    // Here the object slot carries the ordinal of the choice cast to a pointer, so it must not be
    // dereferenced. FillStrings puts the real item there.
    EXPECT_EQ(reinterpret_cast<intptr_t>(strings.Objects(1)), intptr_t(TNLSide::Under));
    root.Seiten()->FillStrings(strings);
    EXPECT_EQ(strings.Objects(0), root.Seiten()->GetItem(0));

    root.Durchmesser()->Add(2.5, u"DN 2,5"_s);
    root.Durchmesser()->FillWithEnumValue(strings);
    EXPECT_EQ(strings.Count(), 0) << "a double is no ordinal";
}

TEST_F(EnumValueTest, ItemNamesReplaceTheListAndStayEmptyForAValueWithoutChoices)
{
    QStringList names{u"alt"_s};
    FillItemNames(root.Seiten(), names);
    EXPECT_EQ(names, (QStringList{u"oben"_s, u"unten"_s}));
    FillItemNames(root.Anzahl(), names);
    EXPECT_TRUE(names.isEmpty()) << "not a choice list";
    names << u"alt"_s;
    FillItemNames(nullptr, names);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(EnumValueTest, ValidateContainKeepsAChoiceAndSetsAnythingElseToTheFirst)
{
    TNLSVIntegerEnum& k = *root.Kammern();
    TNLSVInteger& kammer = *root.Anzahl();
    EXPECT_FALSE(k.ValidateContain(&kammer, true)) << "the choices are not validated yet";
    k.Add(2, u"Kammer 2"_s);
    k.Add(3, u"Kammer 3"_s);

    // With the choices 2 and 3, input 3 is kept and 7 is replaced by the first choice, 2. The flag
    // only decides whether the user is told.
    const struct {
        const char* name;
        int32_t input;
        bool showWarning;
        int32_t result;
        QStringList seen;
    } cases[] = {
        {"a choice", 3, true, 3, {}},
        {"no choice with warning", 7, true, 2, {u"msQuestion|Wert muss auf \"Kammer 2\" gesetzt werden."_s}},
        {"no choice without warning", 7, false, 2, {}},
    };
    dialog.Attach();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.Seen.clear();
        root.Rules[&kammer] = [&](TNLSuperValue& self, bool& valid) {
            // The rule depends on k, so k is checked first. If that check asks to stop, the rule
            // ends with valid as CheckAbort left it.
            if (self.CheckAbort(valid, &k))
                return;
            valid = k.ValidateContain(&kammer, c.showWarning);
        };
        kammer.SetTypedValue(c.input);
        EXPECT_EQ(kammer.TypedValue(), c.result);
        EXPECT_EQ(dialog.Seen, c.seen);
    }
}

TEST_F(EnumValueTest, ValidateContainOnNoChoicesIsAStrictErrorThatRefusesTheChange)
{
    TNLSVIntegerEnum& k = *root.Kammern();
    TNLSVInteger& kammer = *root.Anzahl();
    // The rule is not installed yet, so 4 is taken without a check and becomes the value to fall
    // back to.
    kammer.SetTypedValue(4);
    root.Rules[&kammer] = [&](TNLSuperValue& self, bool& valid) {
        if (self.CheckAbort(valid, &k))
            return;
        valid = k.ValidateContain(&kammer, true);
    };
    kammer.SetTypedValue(5);
    EXPECT_EQ(kammer.TypedValue(), 4) << "no dialog: the strict error refuses the change";
    dialog.Attach();
    kammer.SetTypedValue(5);
    EXPECT_EQ(dialog.Seen, QStringList{u"msStrictError|Auswahlliste ist leer."_s});
}

TEST_F(EnumValueTest, StoredValueRestoresTheCommittedThenThePreparedChoices)
{
    TNLSVIntegerEnum& k = *root.Kammern();
    k.Add(1, u"K1"_s);
    k.GetTypedCurrentItem(0)->SetFontStyles({TFontStyle::fsBold});
    TNLSuperValue::BeginUpdate(&root);
    k.Clear();
    k.Add(8, u"K8"_s);
    k.Add(9, u"K9"_s);
    // Saved inside the update, so the record holds both lists: K1 committed, K8 and K9 prepared.
    // After EndUpdate the prepared list would be empty.
    const QByteArray bytes = SaveBytes(&k);
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    w.WriteObject(&k);
    const QByteArray record = s->data();
    TNLSuperValue::EndUpdate();

    // after the record's type and size: the committed list's marker 5 and count 1, then its
    // item as an object of type 2 whose first bytes are its value (kind 1, size 4, 1)
    EXPECT_EQ(Hex(record.mid(6, 2)), Hex(Bytes({0x05, 0x01})));
    EXPECT_EQ(Hex(record.mid(8, 2)), Hex(Bytes({0x02, 0x00})));
    // Two bytes of type and four of size make up the head of the item's record, so its value
    // starts at 8 + 6 = 14.
    EXPECT_EQ(Hex(record.mid(14, 6)), Hex(Bytes({0x01, 0x04, 0x01, 0x00, 0x00, 0x00})));

    TVerteiler other;
    LoadBytes(bytes, other.Kammern());
    EXPECT_EQ(Names(other.Kammern()->CurrentList()), u"K1=1"_s);
    EXPECT_EQ(Names(other.Kammern()->PrepareList()), u"K8=8 K9=9"_s);
    EXPECT_TRUE(other.Kammern()->GetTypedCurrentItem(0)->FontStyles().Contains(TFontStyle::fsBold));
    EXPECT_EQ(other.Kammern()->GetTypedCurrentItem(0)->Parent(), &other.Kammern()->CurrentList());
}

} // namespace

namespace {

/// A layer above declares kinds over its own enumeration: their instances register with the
/// layer's types and behave as the base library's kinds.
TEST_F(EnumValueTest, KindsOverAnEnumerationOfAnotherLayerRegisterAndWorkAsTheBaseKinds)
{
    EXPECT_EQ(root.Typ()->ClassType().Parent()->QualifiedName(), u"NLib5.SuperValue.TNLSuperValue<TypedSample.TKammerTyp>"_s);
    EXPECT_EQ(root.Typen()->ClassType().Parent()->QualifiedName(),
              u"NLib5.SuperValue.TNLEnumSuperValue<TypedSample.TKammerTyp>"_s);
    TSVKammerTypEnum& typen = *root.Typen();
    TSVKammerTyp& typ = *root.Typ();
    typen.Add(typedsample::TKammerTyp::Eckig, u"eckig"_s);
    typen.Add(typedsample::TKammerTyp::Oval, u"oval"_s);
    root.Rules[&typ] = [&](TNLSuperValue& self, bool& valid) {
        if (self.CheckAbort(valid, &typen))
            return;
        valid = typen.ValidateContain(&typ, false);
    };
    // Rund is not among the choices, so the rule sets the first one. The text Eckig is the name of
    // the enumeration value and not the name eckig given to the choice.
    typ.SetTypedValue(typedsample::TKammerTyp::Rund);
    EXPECT_EQ(typ.ValueAsText(), u"Eckig"_s);
    EXPECT_EQ(typen.IndexOf(&typ), 0);

    // The open update keeps Oval prepared and Eckig committed, so the saved bytes show whether
    // both sides survive storing.
    TNLSuperValue::BeginUpdate(&root);
    typ.SetTypedValue(typedsample::TKammerTyp::Oval);
    const QByteArray stored = SaveBytes(&typ);
    const QByteArray storedChoices = SaveBytes(&typen);
    TNLSuperValue::EndUpdate();
    TVerteiler other;
    LoadBytes(stored, other.Typ());
    LoadBytes(storedChoices, other.Typen());
    EXPECT_EQ(other.Typ()->TypedPrepareValue(), typedsample::TKammerTyp::Oval);
    EXPECT_EQ(other.Typ()->TypedCurrentValue(), typedsample::TKammerTyp::Eckig);
    EXPECT_EQ(other.Typen()->CurrentValueAsText(), u"[eckig; oval]"_s);
}

} // namespace

} // namespace tnlenumsupervaluettest
