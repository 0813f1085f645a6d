/*
 * Checks the super values and choice lists built on the database enumerations: the names they
 * register under, what a stream keeps of them, and how a choice list finds and enforces its
 * members. The stream tests save from the fixture's owner and load into a fresh one, so a correct
 * result cannot be left over from before. Two of them alter the saved bytes in between, to imitate
 * an earlier file and a damaged one. Where prepared and committed state must differ, saving
 * happens between BeginUpdate and EndUpdate.
 */
#include "ValueSample.h"

#include "nlib/core/BinStreamTestUtils.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/ESuperValue.h"

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40supervaluestest {

using namespace tdb40::test;
using nlib::TNLSuperValue;
using nlib::test::LoadBytes;
using nlib::test::Retable;
using nlib::test::SaveBytes;

namespace {

// Renders a list as "caption=ordinal" pairs in list order, so that one string comparison covers
// captions, members, number of entries and order. An empty list gives an empty string.
template<class E>
QString Choices(const nlib::TNLSVEnumListT<E>& list)
{
    QStringList items;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        items << list.GetListItem(i)->Name() + u'=' + QString::number(int(list.GetListItem(i)->TypedValue()));
    return items.join(u' ');
}

TEST_F(ValueFixture, ValueKindsRegisterUnderTheUnitOverTheGenericInstances)
{
    const struct {
        const nlib::TypeInfo& type;
        QString name;
        QString parent;
    } cases[] = {
        {nlib::TypeOf<TSVNenndruck>(), u"TDB40.Types.TSVNenndruck"_s, u"NLib5.SuperValue.TNLSuperValue<TDB40.Types.TNenndruckTyp>"_s},
        {nlib::TypeOf<TSVNenndruckEnum>(), u"TDB40.Types.TSVNenndruckEnum"_s,
         u"NLib5.SuperValue.TNLEnumSuperValue<TDB40.Types.TNenndruckTyp>"_s},
        {nlib::TypeOf<TSVEN_558_1>(), u"TDB40.Types.TSVEN_558_1"_s, u"NLib5.SuperValue.TNLSuperValue<TDB40.Types.TEN_558_1>"_s},
        {nlib::TypeOf<TSVHYSTypEnum>(), u"TDB40.Types.TSVHYSTypEnum"_s, u"NLib5.SuperValue.TNLEnumSuperValue<TDB40.Types.THYSTyp>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.type.QualifiedName(), c.name);
        // Has to be an ASSERT, because the next line dereferences the parent.
        ASSERT_NE(c.type.Parent(), nullptr);
        EXPECT_EQ(c.type.Parent()->QualifiedName(), c.parent);
        EXPECT_TRUE(c.type.CanCreateWithParent());
    }
    // The lookup is by the full text, type argument included, so renaming an element type also
    // changes the names of its generic instances.
    EXPECT_NE(nlib::TypeRegistry::Find(u"NLib5.SuperValue.TNLSuperValue<TDB40.Types.TKonsolePosKind>"), nullptr);
    EXPECT_NE(nlib::TypeRegistry::Find(u"NLib5.SuperValue.TNLSVEnumList<TDB40.Types.TStutzenTyp>"), nullptr);
}

// A stored plain value keeps its prepared and its committed member, by ordinal.
TEST_F(ValueFixture, PlainValueKeepsBothMembersThroughTheStream)
{
    owner.Nenndruck->SetTypedValue(TNenndruckTyp::pn10);
    // The value set before the update is committed; the one set inside it reaches only the
    // prepared member. Saving has to come before EndUpdate, while the members still differ as pn25
    // and pn10, otherwise a stream that kept just one of them could pass.
    TNLSuperValue::BeginUpdate(&owner);
    owner.Nenndruck->SetTypedValue(TNenndruckTyp::pn25);
    const QByteArray bytes = SaveBytes(owner.Nenndruck);
    TNLSuperValue::EndUpdate();

    // Looks at the raw bytes too, since a round trip alone would also succeed if writing and
    // reading agreed on a wrong ordinal.
    EXPECT_TRUE(bytes.contains(StoredEnumValue(bytes, u"TDB40.Types.TNenndruckTyp"_s, 4))) << "pn25 as 4";
    TValueOwner other;
    LoadBytes(bytes, other.Nenndruck);
    EXPECT_EQ(other.Nenndruck->TypedPrepareValue(), TNenndruckTyp::pn25);
    EXPECT_EQ(other.Nenndruck->TypedCurrentValue(), TNenndruckTyp::pn10);
}

// Both choice lists come back with their captions in their order.
TEST_F(ValueFixture, ChoiceValueKeepsBothListsThroughTheStream)
{
    TSVStutzenTypEnum& typen = *owner.StutzenTypEnum;
    typen.AddDirect(TStutzenTyp::stFlansch, u"Flansch"_s);
    typen.AddDirect(TStutzenTyp::stMuffe, u"Muffe"_s);
    TNLSuperValue::BeginUpdate(&owner);
    // Inside the update Clear and Add touch only the prepared list, so the two entries added
    // before stay in the current list.
    typen.Clear();
    typen.Add(TStutzenTyp::stOvalflansch, u"Ovalflansch"_s);
    typen.Add(TStutzenTyp::stGewinde, u"Gewinde"_s);
    const QByteArray bytes = SaveBytes(&typen);
    TNLSuperValue::EndUpdate();

    TValueOwner other;
    LoadBytes(bytes, other.StutzenTypEnum);
    EXPECT_EQ(Choices(other.StutzenTypEnum->CurrentList()), u"Flansch=1 Muffe=7"_s);
    // Ordinal 14 stands before 3: the stream has to keep the order of insertion and must not sort
    // by member.
    EXPECT_EQ(Choices(other.StutzenTypEnum->PrepareList()), u"Ovalflansch=14 Gewinde=3"_s);
}

// Files of the earlier generation name the bend radius type "TDB40Types.TBogenTyp".
TEST_F(ValueFixture, TheEarlierBendTypeNameLoadsIntoTheBendRadiusType)
{
    owner.BogenRadius->SetTypedValue(TBogenRadiusTyp::bt5S);
    // Makes the earlier file from a fresh one by replacing a single type name; other names pass
    // through unchanged.
    const QByteArray earlier = Retable(SaveBytes(owner.BogenRadius), [](QString& type, QStringList&) {
        if (type == u"TDB40.Types.TBogenRadiusTyp")
            type = u"TDB40Types.TBogenTyp"_s;
    });
    // These two checks prove that the renaming took place. Had it missed, the file would still
    // carry the present name and load correctly without the alias ever being used.
    ASSERT_FALSE(StoredEnumValue(earlier, u"TDB40Types.TBogenTyp"_s, 2).isEmpty());
    ASSERT_TRUE(StoredEnumValue(earlier, u"TDB40.Types.TBogenRadiusTyp"_s, 2).isEmpty());

    TValueOwner other;
    LoadBytes(earlier, other.BogenRadius);
    EXPECT_EQ(other.BogenRadius->TypedCurrentValue(), TBogenRadiusTyp::bt5S);
    EXPECT_EQ(other.BogenRadius->TypedPrepareValue(), TBogenRadiusTyp::bt5S);
}

// A damaged file can never hand an ordinal without member to the text tables.
TEST_F(ValueFixture, AStoredOrdinalOutsideTheEnumerationIsAReadError)
{
    owner.Nenndruck->SetTypedValue(TNenndruckTyp::pn40);
    QByteArray bytes = SaveBytes(owner.Nenndruck);
    const QByteArray stored = StoredEnumValue(bytes, u"TDB40.Types.TNenndruckTyp"_s, 5);
    const qsizetype at = bytes.indexOf(stored);
    // A pattern that was not found would give -1, and the write below would then hit an unrelated
    // byte.
    ASSERT_GE(at, 0);
    // The ordinal is the last byte of the stored value, so this turns 5 into 200 and leaves the
    // type name and the length of the stream as they were.
    bytes[at + stored.size() - 1] = char(200);

    TValueOwner other;
    // A try block instead of EXPECT_THROW, because the message must name the value and the type;
    // ADD_FAILURE reports a load that does not throw.
    try {
        LoadBytes(bytes, other.Nenndruck);
        ADD_FAILURE() << "no read error";
    } catch (const nlib::ENLIOException& e) {
        EXPECT_TRUE(e.Message().contains(u"invalid Value 200 of \"TDB40.Types.TNenndruckTyp\""_s))
            << e.Message().toStdString();
    }
    EXPECT_EQ(other.Nenndruck->TypedPrepareValue(), TNenndruckTyp::pnNone) << "nothing half read";
}

TEST_F(ValueFixture, ValidateContainSetsAMissingMemberToTheFirstChoice)
{
    TSVNenndruckEnum& choices = *owner.NenndruckEnum;
    TSVNenndruck& value = *owner.Nenndruck;
    choices.Add(TNenndruckTyp::pn10, u"PN 10"_s);
    choices.Add(TNenndruckTyp::pn16, u"PN 16"_s);
    choices.Add(TNenndruckTyp::pn25, u"PN 25"_s);

    const struct {
        const char* name;
        TNenndruckTyp input;
        // Decides only whether the correction is announced; the value is corrected either way.
        bool show;
        TNenndruckTyp result;
        QStringList seen;
    } cases[] = {
        {"a choice", TNenndruckTyp::pn16, true, TNenndruckTyp::pn16, {}},
        {"missing, shown", TNenndruckTyp::pn40, true, TNenndruckTyp::pn10,
         {u"msQuestion|Wert muss auf \"PN 10\" gesetzt werden."_s}},
        {"missing, not shown", TNenndruckTyp::pn40, false, TNenndruckTyp::pn10, {}},
    };
    dialog.Attach();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second row leaves a message behind, which would make the third row fail, as that one
        // expects none.
        dialog.Seen.clear();
        // The rule runs as part of SetTypedValue, and ValidateContain changes the value from
        // within it: pn40 goes in, is not among the choices, and pn10 comes out as the first of
        // them.
        owner.Rules[&value] = [&](TNLSuperValue& self, bool& valid) {
            if (self.CheckAbort(valid, &choices))
                return;
            valid = choices.ValidateContain(&value, c.show);
        };
        value.SetTypedValue(c.input);
        EXPECT_EQ(value.TypedValue(), c.result);
        EXPECT_EQ(dialog.Seen, c.seen);
    }

    // With an empty list there is no first choice to fall back on, so the call must raise an error
    // instead of leaving the value unchecked.
    choices.Clear();
    ASSERT_EQ(choices.GetCount(), 0);
    try {
        choices.ValidateContain(&value, true);
        ADD_FAILURE() << "no error for an empty choice list";
    } catch (const nlib::ESuperValue& e) {
        EXPECT_EQ(e.Message(), u"Auswahlliste ist leer."_s);
    }
}

// The search runs from the last choice down: a member listed twice answers the later index.
TEST_F(ValueFixture, IndexOfAnswersTheLaterOfTwoEqualChoices)
{
    TSVNenndruckEnum& choices = *owner.NenndruckEnum;
    choices.Add(TNenndruckTyp::pn16, u"PN 16 (a)"_s);
    choices.Add(TNenndruckTyp::pn10, u"PN 10"_s);
    choices.Add(TNenndruckTyp::pn16, u"PN 16 (b)"_s);
    // The entries are pn16 at 0, pn10 at 1 and pn16 at 2; searching from 2 downwards stops at
    // once. A search from the front would give 0 and the caption "PN 16 (a)".
    EXPECT_EQ(choices.IndexOf(TNenndruckTyp::pn16), 2);
    EXPECT_EQ(choices.GetItemByValue(TNenndruckTyp::pn16)->Name(), u"PN 16 (b)"_s);
    // A missing member is reported as -1 or as a null item, so callers have to test before they
    // use the result.
    EXPECT_EQ(choices.IndexOf(TNenndruckTyp::pn40), -1);
    EXPECT_EQ(choices.GetItemByValue(TNenndruckTyp::pn40), nullptr);
    EXPECT_FALSE(choices.Contain(TNenndruckTyp::pnNone));
    owner.Nenndruck->SetTypedValue(TNenndruckTyp::pn16);
    EXPECT_EQ(choices.IndexOf(owner.Nenndruck), 2);
}

} // namespace

} // namespace tdb40supervaluestest
