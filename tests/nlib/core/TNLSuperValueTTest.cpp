/*
 * Drives a sample module with typed fields through writing, validating, committing, rolling back
 * and storing. Most cases walk one table that gives each kind two contents with the texts expected
 * for them, so a rule is checked alike for integer, double, boolean, string, colour, plane and
 * side. A write outside a bracket runs its own update, while writes between BeginUpdate and
 * EndUpdate stay on the prepared side until the bracket ends. The other cases cover automatic
 * mode, refused content and the byte layout of the stored contents.
 */
#include "BinStreamTestUtils.h"
#include "TypedValueSample.h"

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLSuperValueList.h"

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlsupervaluettest {

using namespace nlib::test;
using namespace nlib::typedsample;

namespace {

/// One kind with two contents and their texts.
struct KindCase {
    const char* name;
    TNLSuperValue* value;
    TValue a;
    QString textA;
    TValue b;
    QString textB;
    // The type of the content that Value() answers, which can differ from the type ValueType()
    // declares: the colour declares TColor but answers an Integer.
    QString valueType;
};

class TypedValueTest : public TypedValueFixture {
protected:
    // The pointers lead into the fixture's root, so the table can be built again at any time and
    // still names the same values. Its order must stay that of root's value list, because the
    // storing test pairs entry i with value i of a second module.
    std::vector<KindCase> Kinds()
    {
        // The number texts are worked out by hand: -0.125 is rounded away from zero to two
        // decimals, 0x00FF8000 is 255 * 65536 + 128 * 256 = 16744448, and a system colour keeps
        // its high byte and so reads as a negative number.
        return {
            {"integer", root.Anzahl(), TValue::From<int32_t>(-42), u"-42"_s, TValue::From<int32_t>(7), u"7"_s, u"System.Integer"_s},
            {"double", root.Laenge(), TValue::From(2.5), u"2,50"_s, TValue::From(-0.125), u"-0,13"_s, u"System.Double"_s},
            {"boolean", root.Aktiv(), TValue::From(true), u"True"_s, TValue::From(false), u"False"_s, u"System.Boolean"_s},
            {"string", root.Bezeichnung(), TValue::FromString(QString()), QString(), TValue::FromString(u"Kammer ä"_s),
             u"Kammer ä"_s, u"System.string"_s},
            // an Integer written into a colour is taken; the colour answers an Integer
            {"color", root.Farbe(), TValue::From<int32_t>(0x00FF8000), u"16744448"_s, TValue::From(clWindow),
             u"-16777211"_s, u"System.Integer"_s},
            {"plane", root.Ebene(), TValue::From(TNLPlane::YZ), u"YZ"_s, TValue::From(TNLPlane::XZ), u"XZ"_s,
             u"NLib5Types.TNLPlane"_s},
            {"side", root.Seite(), TValue::From(TNLSide::Left), u"Left"_s, TValue::From(TNLSide::Behind), u"Behind"_s,
             u"NLib5Types.TNLSide"_s},
        };
    }
    // Formats a content with the value's own conversion, so that the prepared and the committed
    // side can each be compared with the expected text, whichever of them Value() shows.
    static QString Text(const TNLSuperValue& v, const TValue& content) { return v.ValueToText(content); }
    void WarnOnEveryValue()
    {
        // The warning gives the dialog something to ask about in every change, and valid = true
        // leaves its answer as what decides between commit and rollback.
        for (const KindCase& k : Kinds())
            root.Rules[k.value] = [](TNLSuperValue& self, bool& valid) {
                self.Warning(u"Prüfen"_s);
                valid = true;
            };
        dialog.Attach();
    }
};

TEST_F(TypedValueTest, EachKindGivesItsTextAndCanonicalValueType)
{
    for (const KindCase& k : Kinds()) {
        SCOPED_TRACE(k.name);
        k.value->SetValue(k.a);
        EXPECT_EQ(k.value->ValueAsText(), k.textA);
        EXPECT_EQ(k.value->CurrentValueAsText(), k.textA);
        // Stops the test here for an empty content, since the next lines go through Type().
        ASSERT_FALSE(k.value->Value().IsEmpty());
        EXPECT_EQ(k.value->Value().Type()->QualifiedName(), k.valueType);
        EXPECT_EQ(k.value->CurrentValue().Type()->QualifiedName(), k.valueType);
    }
    EXPECT_EQ(root.Farbe()->ValueType()->QualifiedName(), u"System.UITypes.TColor"_s);
    EXPECT_EQ(root.Farbe()->TypedValue(), TColor(0x00FF8000));
}

TEST_F(TypedValueTest, TakeOverCommitsAndRejectionRollsBackEveryKind)
{
    // The rules are in place before the first change, as a value's callback is its own for
    // its whole life: a value validated under another rule would only give its old result.
    WarnOnEveryValue();
    // Commits the first contents, which the refused change below has to bring back.
    for (const KindCase& k : Kinds())
        k.value->SetValue(k.a);
    for (const KindCase& k : Kinds()) {
        SCOPED_TRACE(k.name);
        dialog.TakeOver = false;
        k.value->SetValue(k.b);
        // After the refusal the visible, the committed and the prepared content must all read as
        // the first one; a prepared side left at the second would show up only later.
        EXPECT_EQ(Text(*k.value, k.value->Value()), k.textA);
        EXPECT_EQ(Text(*k.value, k.value->CurrentValue()), k.textA);
        EXPECT_EQ(Text(*k.value, k.value->PrepareValue()), k.textA) << "the rollback sets the prepared side back";

        // The same write again, now accepted, shows that the refusal left nothing behind that
        // blocks the next change.
        dialog.TakeOver = true;
        k.value->SetValue(k.b);
        EXPECT_EQ(Text(*k.value, k.value->CurrentValue()), k.textB);
        EXPECT_EQ(Text(*k.value, k.value->PrepareValue()), k.textB);
        EXPECT_EQ(k.value->ValueAsText(), k.textB);
    }
    EXPECT_FALSE(Handler().IsLocked());
}

TEST_F(TypedValueTest, InsideAnUpdateOnlyTheChangedValueReadsItsPreparedContent)
{
    root.Anzahl()->SetTypedValue(1);
    root.Laenge()->SetTypedValue(1.5);
    // The open bracket holds the commit back, so prepared and committed contents can differ: after
    // the write below they are 2 and 1, and TypedValue() follows the prepared one.
    TNLSuperValue::BeginUpdate(&root);
    EXPECT_EQ(root.Anzahl()->TypedValue(), 1) << "not changed yet: the committed value";
    root.Anzahl()->SetTypedValue(2);
    EXPECT_EQ(root.Anzahl()->TypedValue(), 2);
    EXPECT_EQ(root.Anzahl()->TypedCurrentValue(), 1);
    EXPECT_EQ(root.Anzahl()->TypedPrepareValue(), 2);
    // The length is part of the same update but was not written, so it goes on reading its
    // committed 1.5.
    EXPECT_FALSE(root.Laenge()->IsPrepare());
    EXPECT_EQ(root.Laenge()->TypedValue(), 1.5);
    EXPECT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_EQ(root.Anzahl()->TypedCurrentValue(), 2);
    EXPECT_EQ(root.Laenge()->TypedValue(), 1.5);
}

TEST_F(TypedValueTest, EmptyValueSwitchesAutomaticModeOnAndKeepsTheContent)
{
    for (const KindCase& k : Kinds()) {
        SCOPED_TRACE(k.name);
        EXPECT_TRUE(k.value->AutoMode());
        k.value->SetValue(k.b);
        EXPECT_FALSE(k.value->AutoMode()) << "a user's write ends automatic mode";
        EXPECT_TRUE(k.value->IsUserChanged());
        // An empty TValue is no content but the request to go back to automatic mode; with no rule
        // to compute something new, the second content stays.
        k.value->SetValue(TValue());
        EXPECT_TRUE(k.value->AutoMode());
        EXPECT_EQ(k.value->ValueAsText(), k.textB);
    }
}

TEST_F(TypedValueTest, AssigningThePresentValueStillCountsAsTheUsersChange)
{
    TNLSVInteger& v = *root.Anzahl();
    // Makes sure that the write below really assigns the content already there; the change is
    // counted by the act of writing and not by a difference.
    ASSERT_EQ(v.TypedValue(), 0);
    v.SetTypedValue(0);
    EXPECT_TRUE(v.IsChanged());
    EXPECT_TRUE(v.IsUserChanged());
    EXPECT_FALSE(v.AutoMode());
}

TEST_F(TypedValueTest, ContentThatDoesNotReadAsTheTypeIsRefusedBeforeAnyChange)
{
    for (const KindCase& k : Kinds())
        k.value->SetValue(k.a);
    // Content is not converted on the way in: the text "12" is no integer, and 4 is refused for a
    // side although it is the ordinal of Left.
    const struct {
        const char* name;
        TNLSuperValue* value;
        TValue content;
    } cases[] = {
        {"text into integer", root.Anzahl(), TValue::FromString(u"12"_s)},
        {"text into double", root.Laenge(), TValue::FromString(u"1,5"_s)},
        {"integer into boolean", root.Aktiv(), TValue::From<int32_t>(1)},
        {"integer into side", root.Seite(), TValue::From<int32_t>(4)},
        {"plane into side", root.Seite(), TValue::From(TNLPlane::XY)},
        {"double into colour", root.Farbe(), TValue::From(3.0)},
        {"integer into string", root.Bezeichnung(), TValue::From<int32_t>(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = c.value->ValueAsText();
        const bool userChanged = c.value->IsUserChanged();
        // The cast fails before an update is opened, so the content and the user's mark stay and
        // the handler is neither updating nor locked afterwards.
        EXPECT_THROW(c.value->SetValue(c.content), EInvalidCast);
        EXPECT_EQ(c.value->ValueAsText(), before);
        EXPECT_EQ(c.value->IsUserChanged(), userChanged);
        EXPECT_FALSE(Handler().IsUpdating());
        EXPECT_FALSE(Handler().IsLocked());
    }
}

TEST_F(TypedValueTest, CallbackComputesInAutomaticModeUntilTheUserTakesOverAndAfterHeGivesBack)
{
    TKammer& k = root;
    // The first guard returns early when the count is invalid or nothing changed, the second when
    // the user has set the length himself. Only past both may the callback write, or it would
    // overwrite the user's value.
    k.Rules[k.Laenge()] = [&k](TNLSuperValue& self, bool& valid) {
        if (self.CheckAbort(valid, k.Anzahl()) || self.CheckAutoMode(valid))
            return;
        k.Laenge()->SetTypedValue(k.Anzahl()->TypedValue() * 2.0);
        valid = true;
    };
    k.Anzahl()->SetTypedValue(3);
    EXPECT_EQ(k.Laenge()->TypedValue(), 6.0);
    EXPECT_TRUE(k.Laenge()->AutoMode()) << "a write inside the validation is no user change";
    EXPECT_FALSE(k.Laenge()->IsUserChanged());

    // Ends automatic mode, so the count of 4 set next does not lead to 8.0.
    k.Laenge()->SetTypedValue(1.0);
    k.Anzahl()->SetTypedValue(4);
    EXPECT_EQ(k.Laenge()->TypedValue(), 1.0) << "the user's value stands";

    // Giving back is itself a change of the length, so the guard lets the callback run although
    // the count is unchanged: 4 * 2.0 = 8.0.
    k.Laenge()->SetValue(TValue());
    EXPECT_TRUE(k.Laenge()->AutoMode());
    EXPECT_EQ(k.Laenge()->TypedValue(), 8.0);
}

TEST_F(TypedValueTest, StoredValueKeepsDifferentPreparedAndCurrentContents)
{
    for (const KindCase& k : Kinds())
        k.value->SetValue(k.a);
    // The values are saved inside the bracket, while the second content is prepared and the first
    // still committed; after EndUpdate both sides would be equal and a mix-up of the two could not
    // be seen.
    TNLSuperValue::BeginUpdate(&root);
    std::vector<QByteArray> stored;
    for (const KindCase& k : Kinds()) {
        k.value->SetValue(k.b);
        stored.push_back(SaveBytes(k.value));
    }
    TNLSuperValue::EndUpdate();

    TKammer other;
    const std::vector<KindCase> kinds = Kinds();
    const TNLSuperValueList& targets = *other.SuperValueList();
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        TNLSuperValue* target = targets.GetSuperValue(int32_t(i));
        // The pairing goes by position, so a differing class stops the test before bytes are
        // loaded into a value of another kind.
        ASSERT_EQ(target->ClassType().Name(), kinds[i].value->ClassType().Name());
        LoadBytes(stored[i], target);
        EXPECT_EQ(Text(*target, target->PrepareValue()), kinds[i].textB);
        EXPECT_EQ(Text(*target, target->CurrentValue()), kinds[i].textA);
        // The source was written by the user and is out of automatic mode, whereas a new value
        // starts in it, so the mode must have come from the stored bytes.
        EXPECT_EQ(target->AutoMode(), kinds[i].value->AutoMode());
    }
}

TEST_F(TypedValueTest, StoredValueIsItsPreparedThenItsCurrentContentAheadOfTheFields)
{
    root.Anzahl()->SetTypedValue(-2);
    root.Seite()->SetTypedValue(TNLSide::Behind);
    TNLSuperValue::BeginUpdate(&root);
    root.Anzahl()->SetTypedValue(7);
    root.Seite()->SetTypedValue(TNLSide::Left);
    // Writes the object as a whole record, with six bytes ahead of the contents. An integer
    // content takes 6 bytes and is stored twice, so the fields start at 6 + 12 = 18; a side takes
    // 5 bytes, which makes 10 for both. Numbers are stored low byte first, so -2 is FE FF FF FF.
    auto record = [](TObject* object) {
        auto s = MemoryStream();
        TNLBinWriter w(s.get());
        w.WriteObject(object);
        return s->data();
    };
    const QByteArray integer = record(root.Anzahl());
    const QByteArray side = record(root.Seite());
    TNLSuperValue::EndUpdate();

    // type 1, the block size, then kind 1 (integer), size 4 (signed 32-bit), the number
    EXPECT_EQ(Hex(integer.mid(6, 12)), Hex(Bytes({0x01, 0x04, 0x07, 0, 0, 0, 0x01, 0x04, 0xFE, 0xFF, 0xFF, 0xFF})));
    // kind 3 (enumeration), type 2 (TNLSide), size 1, the ordinal: Left 4, Behind 3
    EXPECT_EQ(Hex(side.mid(6, 10)), Hex(Bytes({0x03, 0x02, 0x00, 0x01, 0x04, 0x03, 0x02, 0x00, 0x01, 0x03})));
    // the stored fields follow, closed by the end mark
    EXPECT_EQ(Hex(integer.mid(18, 2)), Hex(Bytes({0x01, 0x00})));
    EXPECT_EQ(Hex(integer.right(2)), Hex(Bytes({0x00, 0x00})));
}

} // namespace

} // namespace tnlsupervaluettest
