/*
 * Checks the base behaviour of a value on small sample nodes: its starting states, names and
 * texts, the guards a callback asks before computing, how validation treats exceptions, the order
 * and ownership in a value list, and what a commit takes over. Several cases run a table against
 * fresh nodes, or a fresh handler, so that states and messages of one row do not reach the next.
 * States are forced directly where a guard is tested alone, and a full update through the handler
 * is run where the commit matters.
 */
#include "SuperValueFixture.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/NLib5Types.h"

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlsupervaluetest {

using namespace nlib::svsample;

namespace {

using U = TNLSVUpdateState;
using SuperValueTest = SuperValueFixture;

TEST_F(SuperValueTest, NewValueIsInitChangedEnabledVisibleAutomaticAndNotYetValid)
{
    TSVInt* v = root.AddValue(u"A"_s);
    EXPECT_TRUE(v->IsInit());
    EXPECT_TRUE(v->IsChanged());
    EXPECT_TRUE(v->Enabled());
    EXPECT_TRUE(v->Visible());
    EXPECT_TRUE(v->AutoMode());
    EXPECT_FALSE(v->Default());
    EXPECT_FALSE(v->AllowUserChange());
    // Changed and valid are separate: no validation has run yet, so the new value is the one but
    // not the other.
    EXPECT_FALSE(v->IsValid());
    EXPECT_FALSE(v->IsPrepare());
    EXPECT_FALSE(v->IsUserChanged());
    EXPECT_EQ(v->Owner(), &root);
    EXPECT_EQ(root.SuperValueList()->Count(), 1);

    // Permission for the user's change is given at construction and has to show on the prepared
    // states as well. The value lives on the stack and so ends before the fixture's root, its
    // owner.
    TSVInt allowed(&root, TNLValidateEvent(&root, &TSVNode::ValidateValue), true);
    EXPECT_TRUE(allowed.AllowUserChange());
    EXPECT_TRUE(allowed.PrepareStates().Contains(TNLSVState::svsAllowUserChange));
}

TEST_F(SuperValueTest, ValuesAreNamedAndCaptionedThroughTheOwnersProperties)
{
    TSVNamed named;
    // Without an owner there is no property to look up: the name falls back to the class name,
    // while the caption stays empty. With an owner but no matching property both give the class
    // name.
    TSVInt loose(nullptr);
    struct Case {
        const char* name;
        TSVInt* value;
        QString valueName;
        QString caption;
        QString description;
    } const cases[] = {
        {"property with caption and description", named.Laenge(), u"Laenge"_s, QString::fromUtf8("Länge"),
         QString::fromUtf8("Innere Länge der Kammer")},
        {"property without attributes", named.Breite(), u"Breite"_s, u"Breite"_s, QString()},
        {"no property holds it", named.Loose(), u"TSVInt"_s, u"TSVInt"_s, QString()},
        {"no owner", &loose, u"TSVInt"_s, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value->GetName(), c.valueName);
        EXPECT_EQ(c.value->GetCaption(), c.caption);
        EXPECT_EQ(c.value->Description(), c.description);
    }
    // A stored caption wins over the property's.
    named.Breite()->SetCaption(u"Weite"_s);
    EXPECT_EQ(named.Breite()->GetCaption(), u"Weite"_s);
    // The stored caption changes what is shown, not the name, which still comes from the property.
    EXPECT_EQ(named.Breite()->GetName(), u"Breite"_s);
}

TEST_F(SuperValueTest, ContentTextsFollowTheKindOfTheValueType)
{
    TSVTyped v(&root);
    TSVNode node;
    struct Case {
        const char* name;
        const TypeInfo* type;
        TValue value;
        QString text;
    } const cases[] = {
        {"no type", nullptr, TValue::From<int32_t>(3), QString()},
        {"integer", &TypeOf<int32_t>(), TValue::From<int32_t>(-42), u"-42"_s},
        {"64-bit integer", &TypeOf<int64_t>(), TValue::From<int64_t>(int64_t(1) << 40), u"1099511627776"_s},
        {"float: two decimals, default separator", &TypeOf<double>(), TValue::From<double>(2.5), u"2,50"_s},
        {"truth value", &TypeOf<bool>(), TValue::From<bool>(true), u"True"_s},
        {"enumeration", &TypeOf<TNLMessageState>(), TValue::From(TNLMessageState::msWarning), u"msWarning"_s},
        {"string", &TypeOf<QString>(), TValue::FromString(QString::fromUtf8("Düse")), QString::fromUtf8("Düse")},
        {"no object", &TypeOf<TNLCustomNode>(), TValue::FromObject(nullptr), u"nil"_s},
        {"object", &TypeOf<TNLCustomNode>(), TValue::FromObject(&node), u"TSVNode"_s},
        {"a record kind has no text", &TypeOf<TNLValueStateRec>(), TValue(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value's declared type picks the conversion, not the content: with no type the
        // integer 3 gives an empty text. The 64-bit row uses 2 to the power of 40, which a
        // conversion through 32 bits would lose.
        v.Type = c.type;
        EXPECT_EQ(v.ValueToText(c.value), c.text);
    }
}

TEST_F(SuperValueTest, GuardsAnswerWhetherTheCallbackReturnsEarly)
{
    const TNLSVUpdateStates validChanged{U::svusValid, U::svusChanged};
    const TNLSVUpdateStates valid{U::svusValid};
    const TNLSVUpdateStates invalid{};
    struct Case {
        const char* name;
        // The states forced on the two inputs, in the order they are asked, and on the value whose
        // callback asks.
        TNLSVUpdateStates a, b, self;
        // True means that the callback must return without computing.
        bool answer;
        // The flag handed to the guard: it becomes true only in the row where nothing changed and
        // the old content can stand.
        bool validAfter;
        // Whether the asking value is marked with svusValidateChanged. The inputs are taken in
        // order, so a changed first input leaves the mark even when the second then aborts, while
        // an invalid first input ends the check before the change behind it is seen.
        bool selfMarked;
    } const cases[] = {
        {"changed valid input then an invalid one", validChanged, invalid, {}, true, false, true},
        {"an invalid first input hides the changed one after it", invalid, validChanged, {}, true, false, false},
        {"nothing changed: the content stands and is valid", valid, valid, {}, true, true, false},
        {"a changed input: recompute", validChanged, valid, {}, false, false, true},
        {"self changed: recompute", valid, valid, {U::svusChanged}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSVNode node;
        TSVInt* a = node.AddValue(u"A"_s);
        TSVInt* b = node.AddValue(u"B"_s);
        TSVInt* self = node.AddValue(u"S"_s);
        a->Force(c.a);
        b->Force(c.b);
        // A new value starts as changed, so its states have to be set explicitly; otherwise its
        // own change would ask for a recompute in the row where nothing changed.
        self->Force(c.self);
        bool validFlag = false;
        EXPECT_EQ(self->CheckAbort(validFlag, {a, b}), c.answer);
        EXPECT_EQ(validFlag, c.validAfter);
        EXPECT_EQ(self->UpdateStates().Contains(U::svusValidateChanged), c.selfMarked);
    }

    // Node and list inputs.
    TSVNode node;
    TSVInt* self = node.AddValue(u"S"_s);
    self->Force({});
    node.SetState(TNLObjectState::osSelfValid, true);
    // The node itself is valid but something below it is not, which is enough to abort.
    node.SetState(TNLObjectState::osChildsValid, false);
    EXPECT_TRUE(self->CheckAbort(static_cast<const TNLCustomNode*>(&node)));
    node.SetState(TNLObjectState::osChildsValid, true);
    // Now only something below the node has changed, and that alone must lead to a recompute and
    // the mark.
    node.SetState(TNLObjectState::osSelfChanged, false);
    node.SetState(TNLObjectState::osChildsChanged, true);
    EXPECT_FALSE(self->CheckAbort(static_cast<const TNLCustomNode*>(&node)));
    EXPECT_TRUE(self->UpdateStates().Contains(U::svusValidateChanged));
    EXPECT_TRUE(self->CheckAbort(node.SuperValueList())) << "self is one of the list and not valid";

    // Automatic mode.
    bool validFlag = false;
    // In automatic mode the callback may go on, so the guard answers false and leaves the flag as
    // it was.
    EXPECT_FALSE(self->CheckAutoMode(validFlag));
    EXPECT_FALSE(validFlag);
}

TEST_F(SuperValueTest, ValidateTurnsExceptionsIntoStrictErrors)
{
    struct Case {
        const char* name;
        TRule rule;
        bool raises;
        // Checked means that validation came to a result, good or bad. A callback that leaves the
        // flag false without an exception is not checked, and so not an error either.
        bool checked;
        bool valid;
        bool strict;
    } const cases[] = {
        {"valid", [](TSVInt&, bool& v) { v = true; }, false, true, true, false},
        {"not yet", [](TSVInt&, bool&) {}, false, false, false, false},
        {"ESVInvalid is absorbed", [](TSVInt&, bool&) { throw ESVInvalid(u"x"_s); }, false, false, false, true},
        {"another error is raised again and marks the value checked",
         [](TSVInt&, bool&) { throw ESVError(12, u"x"_s); }, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new handler starts with an empty message list, so the count below belongs to this row
        // alone.
        CreateSuperValueHandler();
        TSVNode node;
        TSVInt* v = node.AddValue(u"A"_s, c.rule);
        if (c.raises)
            EXPECT_THROW(v->Validate(), ESVError);
        else
            EXPECT_NO_THROW(v->Validate());
        EXPECT_EQ(v->IsChecked(), c.checked);
        EXPECT_EQ(v->IsValid(), c.valid);
        EXPECT_EQ(v->IsError(), c.checked && !c.valid);
        // Both exceptions leave one strict error, the absorbed one as well, although its value
        // stays unchecked and IsError() is false for it.
        EXPECT_EQ(Handler().UpdateMessageList()->GetMessageCount(TNLMessageState::msStrictError), c.strict ? 1 : 0);
    }
}

TEST_F(SuperValueTest, ValueListKeepsSortIndexOrderAndFreesItsValues)
{
    TNLSuperValueList list;
    auto add = [&](int32_t sortIndex) {
        auto* v = new TSVInt(nullptr);
        // The index is set before the value is added, because the place in the list follows from
        // it.
        v->SortAt(sortIndex);
        list.Add(v);
        return v;
    };
    TSVInt* a = add(0);
    TSVInt* b = add(5);
    TSVInt* c = add(0);
    TSVInt* d = add(2);
    TSVInt* e = add(5); // an equal index goes behind
    TSVInt* f = add(7);
    // Indexes 0, 5, 0, 2, 5, 7 arrive in the order a to f. The second 0 goes behind a, the 2
    // before b, and the second 5 behind b, which gives a, c, d, b, e, f.
    const std::vector<TNLSuperValue*> expected{a, c, d, b, e, f};
    ASSERT_EQ(list.Count(), int32_t(expected.size()));
    for (int32_t i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.GetSuperValue(i), expected[size_t(i)]);
    // The second entry for the same value makes seven; Delete removes both of them and leaves
    // five.
    list.Add(a);
    list.Delete(a);
    EXPECT_EQ(list.Count(), 5) << "every entry of the value goes";
    // Once out of the list the value is no longer freed with it, so the test has to do so.
    delete a;
    // With five entries left, 4 is the last index, so 5 is just past the end.
    EXPECT_THROW(list.GetSuperValue(5), EListError);
    EXPECT_THROW(list.Exchange(0, 5), EListError);

    // A value freed on its own leaves its node's list; the node frees the rest.
    auto* node = new TSVNode;
    TSVInt* x = node->AddValue(u"X"_s);
    node->AddValue(u"Y"_s);
    // The value must take itself out of the node's list here, or deleting the node would free it a
    // second time.
    delete x;
    EXPECT_EQ(node->ValueOrder(), QStringList{u"Y"_s});
    delete node; // the sanitizer build checks that the value goes with it
}

TEST_F(SuperValueTest, CommitTakesThePreparedStatesAndErrorCodesOverAndCallsOnChange)
{
    // Both values report to one counter, so a total of 1 also shows that the unchanged one stayed
    // silent.
    struct Counter {
        int calls = 0;
        void On(TObject*) { ++calls; }
    } counter;
    TSVInt* a = root.AddValue(u"A"_s, [](TSVInt& self, bool& valid) {
        // Each state is set to the opposite of its starting value, so that a commit which did not
        // take it over would be noticed.
        self.SetVisible(false);
        self.SetDefault(true);
        self.Error(4, u"e"_s);
        valid = true;
    });
    a->OnChange = TNLNotifyEvent(&counter, &Counter::On);
    TSVInt* b = root.AddValue(u"B"_s);
    b->OnChange = TNLNotifyEvent(&counter, &Counter::On);
    Handler().Update(&root);
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(a->Default());
    EXPECT_EQ(a->CurrentErrorIDs(), TErrorIDs{{4}});
    // The commit moves the codes to the current side and leaves the prepared side empty, so the 4
    // is not carried there into the next validation.
    EXPECT_TRUE(a->PrepareErrorIDs().empty());
    EXPECT_EQ(counter.calls, 1) << "only the changed value";
    EXPECT_FALSE(a->IsInit());
}

} // namespace

} // namespace tnlsupervaluetest
