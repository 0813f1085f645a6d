/*
 * Drives the update handler over small trees of nodes and integer values and checks what one
 * change, or one explicit update, does to them. A change opens an update on its root, callbacks
 * validate the values in passes, the collected messages go to the dialog if one is attached, and
 * the prepared contents are then committed or rolled back. The tests read this back from the
 * shared log of callbacks (node.value in call order), the handler's trace, pass count and message
 * list, and the values themselves. Several loops create a fresh handler for each case, because its
 * binding, counters and dialog would otherwise carry over. Many tests end by checking that no root
 * stays bound and no bracket stays open.
 */
#include "SuperValueFixture.h"

#include "nlib/core/ESuperValue.h"

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlsupervaluehandlertest {

using namespace nlib::svsample;

namespace {

// Expected entry when a run ends with something still invalid. SYSTEM stands where an entry of a
// value has its node and caption.
const QString kInternal = u"msStrictError|SYSTEM|"_s + QString::fromUtf8("Interner Fehler: Änderung kann nicht aufgelöst werden.");

using HandlerTest = SuperValueFixture;

TEST_F(HandlerTest, AllValidTreeFinishesInOnePassWithoutAskingTheDialog)
{
    TSVInt* a = root.AddValue(u"A"_s);
    root.AddValue(u"B"_s);
    root.AddChild(u"Kind"_s)->AddValue(u"C"_s);
    dialog.Attach();

    // Outside a bracket, Set runs the complete update before it returns, so every result can be
    // checked directly afterwards.
    a->Set(5);

    // A node's own values come before those of its child nodes, which is why C is last.
    EXPECT_EQ(log, QStringList({u"Modul.A"_s, u"Modul.B"_s, u"Kind.C"_s}));
    EXPECT_EQ(Handler().PassCount(), 1);
    EXPECT_EQ(dialog.Calls, 0);
    EXPECT_EQ(a->Current(), 5);
    EXPECT_FALSE(a->AutoMode()) << "a change from outside ends automatic mode";
    EXPECT_TRUE(a->IsUserChanged());
    EXPECT_TRUE(root.Valid());
    EXPECT_EQ(Handler().State(), TNLSVHandlerState::svhsNone);
    EXPECT_FALSE(Handler().IsLocked());
    EXPECT_EQ(Handler().UpdateCount(), 0);
    // Each trace line holds the pass number counted from 0, the outcome, and the node with the
    // value's caption.
    EXPECT_EQ(Handler().TraceText(), u"0 valid Modul: A\n0 valid Modul: B\n0 valid Kind: C\n"_s);
}

/// A value found invalid in a pass keeps that pass from being the last, even when a later
/// sweep of the same pass validated it; a value left waiting keeps its raised MinPass, so in
/// the next update it is first looked at in pass 1.
struct DependencyCase {
    const char* name;
    // Fills an empty root named Modul; the order of the AddValue calls is the list order the first
    // update starts from.
    std::function<void(TSVNode& root)> build;
    // Callbacks of the first update; a value called again after being invalid appears once for
    // each call.
    QStringList order;
    int passes;
    QStringList listOrder; // of the root's values afterwards
    QStringList nextOrder; // callbacks of the next full update
    int nextPasses;
};

TEST_F(HandlerTest, DependenciesResolveAcrossSweepsAndPasses)
{
    FullPassesOnly(); // the order and passes of the full passes' callbacks, the second update's too
    const DependencyCase cases[] = {
        {"A before its input B waits for the next pass",
         [](TSVNode& r) { r.AddValue(u"A"_s, DependsOn(&r, u"B"_s)); r.AddValue(u"B"_s); },
         {u"Modul.A"_s, u"Modul.B"_s, u"Modul.A"_s}, 2, {u"B"_s, u"A"_s}, {u"Modul.B"_s, u"Modul.A"_s}, 2},
        {"a sweep ending on an invalid value retries in the same pass",
         [](TSVNode& r) {
             // The first sweep calls A, B and C and ends on the invalid C, so a second sweep of
             // pass 0 calls A and C. Pass 1 then has nothing left to call, which gives five
             // callbacks but two passes. No value was left waiting, so the next update gets
             // through B, A, C in a single pass.
             r.AddValue(u"A"_s, DependsOn(&r, u"B"_s));
             r.AddValue(u"B"_s);
             r.AddValue(u"C"_s, DependsOn(&r, u"A"_s));
         },
         {u"Modul.A"_s, u"Modul.B"_s, u"Modul.C"_s, u"Modul.A"_s, u"Modul.C"_s}, 2, {u"B"_s, u"A"_s, u"C"_s},
         {u"Modul.B"_s, u"Modul.A"_s, u"Modul.C"_s}, 1},
        {"a sweep ending on a done value leaves the retry to the next pass",
         [](TSVNode& r) {
             // C has no input here, so the sweep ends on a valid value and A is left to pass 1. A
             // keeps its raised MinPass, so the next update needs two passes too, although B now
             // stands before A in the list.
             r.AddValue(u"A"_s, DependsOn(&r, u"B"_s));
             r.AddValue(u"B"_s);
             r.AddValue(u"C"_s);
         },
         {u"Modul.A"_s, u"Modul.B"_s, u"Modul.C"_s, u"Modul.A"_s}, 2, {u"B"_s, u"C"_s, u"A"_s},
         {u"Modul.B"_s, u"Modul.C"_s, u"Modul.A"_s}, 2},
        {"a chain against the list order",
         [](TSVNode& r) {
             // Pass 0 validates only C. Pass 1 then takes B before A, so the whole chain is done
             // in two passes; with A first, A would again find B invalid and have to wait once
             // more.
             r.AddValue(u"A"_s, DependsOn(&r, u"B"_s));
             r.AddValue(u"B"_s, DependsOn(&r, u"C"_s));
             r.AddValue(u"C"_s);
         },
         {u"Modul.A"_s, u"Modul.B"_s, u"Modul.C"_s, u"Modul.B"_s, u"Modul.A"_s}, 2, {u"C"_s, u"B"_s, u"A"_s},
         {u"Modul.C"_s, u"Modul.B"_s, u"Modul.A"_s}, 2},
        {"a parent value on a child value; next time it waits for pass 1 without a call",
         [](TSVNode& r) {
             // P is looked at before the child node is entered, so reordering the root's list
             // cannot help it: Q is not valid until later in pass 0, and P has to come back in
             // pass 1.
             TSVNode* kind = r.AddChild(u"Kind"_s);
             r.AddValue(u"P"_s, DependsOn(kind, u"Q"_s));
             kind->AddValue(u"Q"_s);
         },
         {u"Modul.P"_s, u"Kind.Q"_s, u"Modul.P"_s}, 2, {u"P"_s}, {u"Kind.Q"_s, u"Modul.P"_s}, 2},
    };
    for (const DependencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSVNode r;
        r.SetName(u"Modul"_s);
        c.build(r);
        log.clear();
        EXPECT_TRUE(Handler().Update(&r));
        EXPECT_EQ(log, c.order);
        EXPECT_EQ(Handler().PassCount(), c.passes);
        EXPECT_EQ(r.ValueOrder(), c.listOrder);
        EXPECT_EQ(Handler().UpdateMessageList()->GetCount(), 0);
        log.clear();
        // Runs on the same tree on purpose: the list order and the MinPass values left by the
        // first update decide the order and pass count expected here.
        EXPECT_TRUE(Handler().Update(&r));
        EXPECT_EQ(log, c.nextOrder);
        EXPECT_EQ(Handler().PassCount(), c.nextPasses);
    }
}

TEST_F(HandlerTest, TraceTellsWhichValueWaitedAndWhichValidatedInEachPass)
{
    FullPassesOnly(); // the order and passes of the full passes' callbacks, the second update's too
    TSVNode* kind = root.AddChild(u"Kind"_s);
    root.AddValue(u"P"_s, DependsOn(kind, u"Q"_s));
    kind->AddValue(u"Q"_s);
    Handler().Update(&root);
    EXPECT_EQ(Handler().TraceText(), u"0 invalid Modul: P\n0 valid Kind: Q\n1 valid Modul: P\n"_s);
    Handler().Update(&root);
    // The first update left P waiting, so pass 0 now records it as waiting instead of calling it;
    // the other two lines stay the same.
    EXPECT_EQ(Handler().TraceText(), u"0 waiting Modul: P\n0 valid Kind: Q\n1 valid Modul: P\n"_s);

    // Switching the trace off must also get rid of the lines of the previous update, not just stop
    // new ones from being added.
    Handler().SetTraceEnabled(false);
    Handler().Update(&root);
    EXPECT_TRUE(Handler().Trace().empty());
}

TEST_F(HandlerTest, NeverValidValueGivesTheInternalErrorAndTheDialogDecides)
{
    struct Case {
        const char* name;
        bool withDialog;
        bool answer;
        bool takenOver;
    } const cases[] = {
        {"no dialog: the change is refused", false, false, false},
        {"the dialog takes it over", true, true, true},
        {"the dialog rejects it", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateSuperValueHandler();
        TSVNode r;
        r.SetName(u"Modul"_s);
        // A stays invalid at every call, so no number of passes can finish this tree.
        r.AddValue(u"A"_s, [](TSVInt&, bool& valid) { valid = false; });
        TSVInt* b = r.AddValue(u"B"_s);
        dialog = TDialog();
        dialog.Answer = c.answer;
        if (c.withDialog)
            dialog.Attach();
        log.clear();

        b->Set(3);

        // Pass 1: the checked B counts as progress, so A is swept a second time.
        EXPECT_EQ(log, QStringList({u"Modul.A"_s, u"Modul.B"_s, u"Modul.A"_s, u"Modul.A"_s}));
        EXPECT_EQ(Handler().PassCount(), 2);
        // A is still invalid when the run gives up after its second pass, and that adds the
        // internal error as the only message.
        EXPECT_EQ(Texts(*Handler().UpdateMessageList()), QStringList{kInternal});
        EXPECT_EQ(dialog.Seen, c.withDialog ? QStringList{kInternal} : QStringList());
        // Even the internal error does not force a refusal: B gets its 3 if the dialog accepts,
        // and goes back to 0 if the dialog rejects or is missing.
        EXPECT_EQ(b->Current(), c.takenOver ? 3 : 0);
        EXPECT_EQ(b->IsUserChanged(), c.takenOver);
        EXPECT_FALSE(Handler().IsLocked());
    }
}

// One way for S, the first value of child node K1, to raise a strict error. The tree also holds R
// in the root, T after S in K1, and U in K2, so the expected log shows how far the run still gets.
struct StopCase {
    const char* name;
    TRule strict;
    QStringList log;
    QStringList messages;
};

// U must not be called in any case. After ESVInvalid or a reported strict error the rest of K1 is
// still validated, so T appears in the log; after the other exceptions the run stops at S.
TEST_F(HandlerTest, StrictErrorEndsThePassesBeforeTheNextChildNode)
{
    const StopCase cases[] = {
        {"a callback raises ESVInvalid", [](TSVInt&, bool&) { throw ESVInvalid(u"Wert ungültig"_s); },
         {u"Modul.R"_s, u"K1.S"_s, u"K1.T"_s}, {u"msStrictError|K1: S|Wert ungültig"_s}},
        {"a callback reports a strict error",
         [](TSVInt& self, bool& valid) {
             // The list supplies the arguments of the format string, so %d becomes 40 in the
             // expected message.
             self.StrictError(u"Kein Teil passt zu %d mm"_s, {40});
             // The value reports itself valid, so it is the strict error alone that keeps K2 from
             // being entered.
             valid = true;
         },
         {u"Modul.R"_s, u"K1.S"_s, u"K1.T"_s}, {u"msStrictError|K1: S|Kein Teil passt zu 40 mm"_s}},
        {"an error of the system's exception class is recorded once and ends the passes at once",
         [](TSVInt&, bool&) { throw EZeroDivide(u"Division durch Null"_s); }, {u"Modul.R"_s, u"K1.S"_s},
         {u"msStrictError|K1: S|Division durch Null"_s}},
        {"any other exception becomes a SYSTEM strict error",
         [](TSVInt&, bool&) { throw std::runtime_error("vector too long"); }, {u"Modul.R"_s, u"K1.S"_s},
         {u"msStrictError|SYSTEM|vector too long"_s}},
    };
    for (const StopCase& c : cases) {
        for (const bool withDialog : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withDialog ? ", dialog takes over" : ", no dialog"));
            // The round without a dialog follows one that had it attached, and expects no call and
            // a refusal; the new handler starts with no dialog connected.
            CreateSuperValueHandler();
            TSVNode r;
            r.SetName(u"Modul"_s);
            TSVInt* rv = r.AddValue(u"R"_s);
            TSVNode* k1 = r.AddChild(u"K1"_s);
            TSVInt* s = k1->AddValue(u"S"_s, c.strict);
            k1->AddValue(u"T"_s);
            r.AddChild(u"K2"_s)->AddValue(u"U"_s);
            dialog = TDialog();
            if (withDialog)
                dialog.Attach();
            log.clear();

            rv->Set(1);

            EXPECT_EQ(log, c.log);
            EXPECT_EQ(Texts(*Handler().UpdateMessageList()), c.messages);
            EXPECT_EQ(rv->Current(), withDialog ? 1 : 0) << "without a dialog a strict error refuses the change";
            EXPECT_EQ(dialog.Calls, withDialog ? 1 : 0);
            EXPECT_EQ(s->Owner(), k1);
            EXPECT_FALSE(Handler().IsLocked());
            EXPECT_EQ(Handler().State(), TNLSVHandlerState::svhsNone);
        }
    }
}

// The update is run twice: the first is accepted and publishes its messages on the root, the
// second is rejected and must leave the values and that published list as they were.
TEST_F(HandlerTest, RejectionRestoresEveryValueAndLeavesQuestionsAndThePublishedList)
{
    TSVInt* a = root.AddValue(u"A"_s, [](TSVInt& self, bool& valid) {
        self.Warning(u"Achtung"_s);
        valid = true;
    });
    TSVInt* b = root.AddValue(u"B"_s, [](TSVInt& self, bool& valid) {
        self.Question(u"Wert angepasst"_s);
        valid = true;
    });
    TSVInt* c = root.AddChild(u"Kind"_s)->AddValue(u"C"_s);
    dialog.Attach();
    ASSERT_TRUE(Handler().Update(&root));
    ASSERT_EQ(Texts(*root.Messages()), QStringList{u"msWarning|Modul: A|Achtung"_s});
    TSVInt* values[] = {a, b, c};
    // Snapshot taken after the accepted update; the rejected one has to bring each value back to
    // exactly these states.
    std::vector<TNLSVUpdateStates> before;
    for (const TSVInt* v : values)
        before.push_back(v->UpdateStates());

    dialog.Answer = false;
    a->Set(7);

    // One call for the accepted update and one for the rejected.
    EXPECT_EQ(dialog.Calls, 2);
    EXPECT_EQ(a->Get(), 0);
    EXPECT_EQ(a->Current(), 0);
    EXPECT_TRUE(a->AutoMode());
    EXPECT_FALSE(a->IsUserChanged());
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(values[i]->GetCaption().toStdString());
        EXPECT_EQ(values[i]->UpdateStates(), before[i]);
        EXPECT_FALSE(values[i]->IsUpdating());
    }
    // After a rejection the handler's own list still holds B's question, whereas the root still
    // shows the list of the accepted update, from which the question had been dropped.
    EXPECT_EQ(Texts(*Handler().UpdateMessageList()),
              QStringList({u"msWarning|Modul: A|Achtung"_s, u"msQuestion|Modul: B|Wert angepasst"_s}));
    EXPECT_EQ(Texts(*root.Messages()), QStringList{u"msWarning|Modul: A|Achtung"_s});
}

TEST_F(HandlerTest, TakeOverDropsTheLastQuestionOfEachValueAndPublishesACopyWithoutSenders)
{
    TSVInt* a = root.AddValue(u"A"_s, [](TSVInt& self, bool& valid) {
        self.Question(u"q1"_s);
        self.Warning(u"w"_s);
        valid = true;
    });
    root.AddValue(u"B"_s, [](TSVInt& self, bool& valid) {
        self.Question(u"q2"_s);
        valid = true;
    });
    TSVInt* c = root.AddChild(u"Kind"_s)->AddValue(u"C"_s, [](TSVInt& self, bool& valid) {
        // C asks twice, with an info between, to show that only its last question, q3, is dropped
        // and q0 stays.
        self.Question(u"q0"_s);
        self.Info(u"i"_s);
        self.Question(u"q3"_s);
        valid = true;
    });
    dialog.Attach();

    EXPECT_TRUE(Handler().Update(&root));

    // The dialog gets all six messages; the questions are dropped only after it has accepted.
    EXPECT_EQ(dialog.Seen, QStringList({u"msQuestion|Modul: A|q1"_s, u"msWarning|Modul: A|w"_s, u"msQuestion|Modul: B|q2"_s,
                                        u"msQuestion|Kind: C|q0"_s, u"msInfo|Kind: C|i"_s, u"msQuestion|Kind: C|q3"_s}));
    const QStringList kept = {u"msQuestion|Modul: A|q1"_s, u"msWarning|Modul: A|w"_s, u"msQuestion|Kind: C|q0"_s,
                              u"msInfo|Kind: C|i"_s};
    EXPECT_EQ(Texts(*Handler().UpdateMessageList()), kept);
    EXPECT_EQ(Handler().UpdateMessageList()->GetListItem(0)->Sender(), a);
    // C has the entries 2 and 3 of the kept list, and the index returned is the later one.
    EXPECT_EQ(Handler().UpdateMessageList()->IndexOfSender(c), 3);
    EXPECT_EQ(Texts(*root.Messages()), kept);
    // The published copy outlives the run, so its entries must not point to the values that sent
    // them; the handler's list above still does.
    for (int32_t i = 0; i < root.Messages()->GetCount(); ++i)
        EXPECT_EQ(root.Messages()->GetListItem(i)->Sender(), nullptr);

    // The next take-over replaces the published list.
    root.AddValue(u"D"_s, [](TSVInt& self, bool& valid) {
        self.Error(3, u"neu"_s);
        valid = true;
    });
    dialog.Answer = true;
    Handler().Update(&root);
    EXPECT_EQ(root.Messages()->GetMessageCount(TNLMessageState::msError), 1);
    // The four messages kept before come up again and D's error joins them. Had the new list been
    // appended to the old one, there would be nine.
    EXPECT_EQ(root.Messages()->GetCount(), 5);
}

TEST_F(HandlerTest, LockAndBracketErrorsSayWhatIsWrong)
{
    TSVNode other;
    other.SetName(u"Anderes"_s);
    // Without an owning node there is no root that the value's change could bind the handler to.
    TSVInt loose(nullptr);
    struct Case {
        const char* name;
        std::function<void()> act;
        QString message;
    } const cases[] = {
        {"locking a bound handler", [&] { Handler().LockRoot(&root); Handler().LockRoot(&other); },
         u"SuperValueHandler is locked with TSVNode: Modul"_s},
        {"an update without a root", [&] { Handler().BeginUpdate(); }, u"SuperValueHandler not locked"_s},
        {"a value without owner", [&] { loose.Set(1); }, u"SuperValueHandler not locked"_s},
        {"Update inside an open bracket", [&] { Handler().BeginUpdate(&root); Handler().Update(&root); },
         u"SuperValueHandler is updating: Update not allowed"_s},
        {"UpdateAll inside an open bracket", [&] { Handler().BeginUpdate(&root); Handler().UpdateAll(&other); },
         u"SuperValueHandler is updating: UpdateAll not allowed"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some of these calls leave the handler bound or a bracket open, which would change the
        // error the next case gets.
        CreateSuperValueHandler();
        EXPECT_EQ(MessageOf(c.act), c.message);
    }
    // The refused Update leaves the open bracket intact: its end still validates and commits.
    CreateSuperValueHandler();
    TSVInt* a = root.AddValue(u"A"_s);
    TNLSuperValue::BeginUpdate(&root);
    a->Set(4);
    // Inside a bracket Set writes only the prepared content; the current content stays 0 until
    // EndUpdate commits the 4.
    EXPECT_EQ(a->Current(), 0);
    EXPECT_THROW(TNLSuperValue::Update(&root), Exception);
    EXPECT_EQ(Handler().UpdateCount(), 1);
    EXPECT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_EQ(a->Current(), 4);
    EXPECT_EQ(Handler().UpdateCount(), 0);
    EXPECT_FALSE(TNLSuperValue::EndUpdate()) << "an end without a begin changes nothing";
    EXPECT_EQ(Handler().UpdateCount(), 0);
}

TEST_F(HandlerTest, SilentModeMutesAllButStrictErrorsAndEveryValidationResetsIt)
{
    // Takes down the mode each callback run starts with. The single false expected below proves
    // both that the mode set from outside was reset and that the callback ran once.
    std::vector<bool> silentOnEntry;
    TSVInt* a = root.AddValue(u"A"_s, [&](TSVInt& self, bool& valid) {
        silentOnEntry.push_back(self.SilentMode());
        self.SetSilentMode(true);
        self.Info(u"i"_s);
        self.Question(u"q"_s);
        self.Warning(u"w"_s);
        self.Error(5, u"e"_s);
        self.StrictError(u"hart"_s);
        valid = true;
    });
    a->SetSilentMode(true);
    dialog.Attach();
    Handler().Update(&root);
    EXPECT_EQ(silentOnEntry, std::vector<bool>{false});
    EXPECT_EQ(dialog.Seen, QStringList{u"msStrictError|Modul: A|hart"_s});
    EXPECT_TRUE(a->CurrentErrorIDs().empty()) << "a silenced error code is not remembered";
}

TEST_F(HandlerTest, ErrorCodesOfTheLastCommittedUpdateAreHidden)
{
    // The callback reports the codes of a plain field the test sets between updates, which
    // no value carries: the incremental passes would rightly give its last result again. The
    // hiding rule is the full passes'.
    FullPassesOnly();
    std::vector<int> codes;
    root.AddValue(u"A"_s, [&](TSVInt& self, bool& valid) {
        for (int code : codes)
            self.Error(code, u"Fehler %d"_s, {code});
        valid = true;
    });
    dialog.Attach();
    // Codes are compared with those of the last accepted update, not of the last run. Step 2
    // commits 7 and 11. Step 3 is rejected, so step 4 is still measured against 7 and 11: it hides
    // 7 but shows 9, although step 3 had shown 9 already. Step 4 commits 9 and 7, so step 5 hides
    // 9.
    struct Step {
        std::vector<int> codes;
        bool takeOver;
        QStringList messages;
    } const steps[] = {
        {{7, 9}, true, {u"msError|Modul: A|Fehler 7"_s, u"msError|Modul: A|Fehler 9"_s}},
        {{7, 11}, true, {u"msError|Modul: A|Fehler 7|hidden"_s, u"msError|Modul: A|Fehler 11"_s}},
        {{9, 11}, false, {u"msError|Modul: A|Fehler 9"_s, u"msError|Modul: A|Fehler 11|hidden"_s}},
        {{9, 7}, true, {u"msError|Modul: A|Fehler 9"_s, u"msError|Modul: A|Fehler 7|hidden"_s}},
        {{9}, true, {u"msError|Modul: A|Fehler 9|hidden"_s}},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        codes = s.codes;
        dialog.Answer = s.takeOver;
        EXPECT_EQ(Handler().Update(&root), s.takeOver);
        EXPECT_EQ(dialog.Seen, s.messages);
        EXPECT_EQ(Handler().UpdateMessageList()->GetMessageCount(TNLMessageState::msError), int32_t(s.codes.size()))
            << "hidden errors count as errors";
    }
}

TEST_F(HandlerTest, CallbacksWriteValuesWithoutEndingAutomaticModeOrCountingAsUserChanges)
{
    TSVInt* b = root.AddValue(u"B"_s);
    // A doubles B, but only while A is in automatic mode; CheckAutoMode ends the callback once the
    // user has set A, and then A keeps its content.
    TSVInt* a = root.AddValue(u"A"_s, [&](TSVInt& self, bool& valid) {
        if (self.CheckAbort(valid, {b}))
            return;
        if (self.CheckAutoMode(valid))
            return;
        self.Set(b->Get() * 2);
        valid = true;
    });
    b->Set(21);
    EXPECT_EQ(a->Current(), 42);
    EXPECT_TRUE(a->AutoMode());
    EXPECT_FALSE(a->IsUserChanged());
    EXPECT_FALSE(b->AutoMode());
    EXPECT_TRUE(b->IsUserChanged());

    // The user's own content stands once the value left automatic mode.
    a->Set(5);
    EXPECT_FALSE(a->AutoMode());
    b->Set(1);
    EXPECT_EQ(a->Current(), 5);
    // Back to automatic mode: recomputed in the same change.
    a->SetAutoMode(true);
    EXPECT_TRUE(a->AutoMode());
    // B is 1 by now, so A becomes 2. B does not change in this update, so returning to automatic
    // mode has to be enough for CheckAbort to let the callback compute.
    EXPECT_EQ(a->Current(), 2);
}

TEST_F(HandlerTest, InputsUnchangedKeepTheContentUnlessUpdateAllMarksEverythingChanged)
{
    // counts the callback's calls, which the checking mode's second run would double
    Handler().SetCheckIncremental(false);
    // Counts only the runs that get past CheckAbort, that is, those that would really recompute A.
    // It goes 0, 1, 1, 2 over the four updates below.
    int computed = 0;
    TSVInt* b = root.AddValue(u"B"_s);
    root.AddValue(u"A"_s, [&](TSVInt& self, bool& valid) {
        if (self.CheckAbort(valid, {b}))
            return;
        ++computed;
        valid = true;
    });
    root.AddValue(u"C"_s);
    Handler().Update(&root);
    EXPECT_EQ(computed, 0) << "nothing changed";
    Handler().UpdateAll(&root);
    EXPECT_EQ(computed, 1);
    Handler().Update(&root);
    EXPECT_EQ(computed, 1) << "UpdateAll marks only its own run";
    b->Set(2);
    EXPECT_EQ(computed, 2);
}

TEST_F(HandlerTest, DisabledValueIsNotChangedFromOutside)
{
    TSVInt* a = root.AddValue(u"A"_s, [](TSVInt& self, bool& valid) {
        self.SetEnabled(false);
        valid = true;
    });
    Handler().Update(&root);
    // The callback disables its own value during the update; unless that was committed, the
    // refused Set below would prove nothing.
    ASSERT_FALSE(a->Enabled());
    log.clear();
    a->Set(3);
    EXPECT_EQ(a->Current(), 0);
    // The change is dropped before an update starts: no callback runs and the root is not bound.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(Handler().IsLocked());
    EXPECT_FALSE(a->IsUserChanged());
}

TEST_F(HandlerTest, ChangesWhileDisabledLeaveNoRootBehindOnceEnabled)
{
    TSVInt* a = root.AddValue(u"A"_s);
    Handler().SetEnabled(false);
    a->Set(3);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(Handler().Update(&root));
    Handler().SetEnabled(true);
    // A root still bound from the ignored change would draw the following change of the other tree
    // into the wrong update.
    EXPECT_FALSE(Handler().IsLocked());

    TSVNode other;
    other.SetName(u"Anderes"_s);
    TSVInt* x = other.AddValue(u"X"_s);
    x->Set(8);
    EXPECT_EQ(log, QStringList{u"Anderes.X"_s});
    EXPECT_EQ(x->Current(), 8);
}

TEST_F(HandlerTest, BracketOnAnotherRootInsideACallbackDoesNotRedirectTheRun)
{
    TSVNode other;
    other.SetName(u"Anderes"_s);
    TSVInt* a = root.AddValue(u"A"_s, [&](TSVInt&, bool& valid) {
        // Opens and closes a bracket on a foreign root in the middle of the run; the outer update
        // must still commit A and close the bracket on its own root.
        TNLSuperValue::BeginUpdate(&other);
        TNLSuperValue::EndUpdate();
        valid = true;
    });
    a->Set(6);
    EXPECT_EQ(a->Current(), 6);
    EXPECT_EQ(root.UpdateCount(), 0) << "the root's own bracket is closed";
    EXPECT_FALSE(Handler().IsLocked());
}

TEST_F(HandlerTest, ErrorOfTheDialogPropagatesAfterTheRunIsClosed)
{
    struct Throwing {
        void Show(TNLMessageList*, bool&) { throw Exception(u"Dialog kaputt"_s); }
    } throwing;
    // The message is needed to reach the dialog at all, since a run without messages does not ask
    // it.
    TSVInt* a = root.AddValue(u"A"_s, [](TSVInt& self, bool& valid) {
        self.Info(u"i"_s);
        valid = true;
    });
    Handler().OnShowMessages = TNLShowMessageEvent(&throwing, &Throwing::Show);
    EXPECT_EQ(MessageOf([&] { a->Set(2); }), u"Dialog kaputt"_s);
    EXPECT_FALSE(Handler().IsLocked());
    EXPECT_EQ(Handler().UpdateCount(), 0);
    EXPECT_EQ(Handler().State(), TNLSVHandlerState::svhsNone);
    EXPECT_EQ(root.UpdateCount(), 0);
    // The suspension count is shared by all objects, so one left behind would silence
    // notifications far beyond this tree.
    EXPECT_EQ(TNLCustomObject::UpdateSuspension(), 0);
    EXPECT_EQ(a->Current(), 0);
    EXPECT_EQ(a->Get(), 0) << "a failed dialog takes nothing over: the values are rolled back";
    EXPECT_FALSE(a->IsUpdating());
}

/// A node whose preparation fails while told to, as a model node's may.
struct TFailingNode : TSVNode {
    bool Fail = false;
    void PrepareValidation(bool setChange) override
    {
        // Throws before the base class prepares anything, so the update fails while it is being
        // opened and no callback has run.
        if (Fail)
            throw Exception(u"Vorbereitung gescheitert"_s);
        TSVNode::PrepareValidation(setChange);
    }
};

TEST_F(HandlerTest, UpdateThatFailsToStartLeavesNoRootAndNoOpenBracketBehind)
{
    struct Case {
        const char* name;
        std::function<void(TFailingNode&, TSVInt*)> start;
    } const cases[] = {
        {"a value's change", [](TFailingNode&, TSVInt* a) { a->Set(1); }},
        {"a bracket on the root", [](TFailingNode& r, TSVInt*) { TNLSuperValue::BeginUpdate(&r); }},
        {"UpdateAll", [](TFailingNode& r, TSVInt*) { TNLSuperValue::UpdateAll(&r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateSuperValueHandler();
        auto failing = std::make_unique<TFailingNode>();
        failing->SetName(u"Modul"_s);
        TSVInt* a = failing->AddValue(u"A"_s);
        // Set only after the tree is built, so that the failure hits the start under test and not
        // the setup.
        failing->Fail = true;
        EXPECT_EQ(MessageOf([&] { c.start(*failing, a); }), u"Vorbereitung gescheitert"_s);
        EXPECT_FALSE(Handler().IsLocked()) << "a bound root would take the next change of any tree";
        EXPECT_EQ(Handler().UpdateCount(), 0);
        EXPECT_EQ(Handler().State(), TNLSVHandlerState::svhsNone);
        EXPECT_EQ(failing->UpdateCount(), 0) << "the root's views would never refresh";
        EXPECT_EQ(TNLCustomObject::UpdateSuspension(), 0);
        // The failed root is destroyed before the next change, so a handler still bound to it
        // would now hold a dangling pointer.
        failing.reset();

        // The next change of another tree opens its own update there.
        TSVInt* b = root.AddValue(u"B"_s);
        b->Set(4);
        EXPECT_EQ(b->Current(), 4);
        EXPECT_FALSE(Handler().IsLocked());
    }
}

TEST_F(HandlerTest, BracketWithoutRootIsRefusedAndTheOpenUpdateGoesOn)
{
    TSVInt* a = root.AddValue(u"A"_s);
    TNLSuperValue loose;
    TNLSuperValue::BeginUpdate(&root);
    a->Set(3);
    // A null root is refused even though a root is already bound; it must not quietly join the
    // open update and raise its count.
    EXPECT_EQ(MessageOf([] { TNLSuperValue::BeginUpdate(nullptr); }), u"SuperValueHandler not locked"_s);
    EXPECT_EQ(MessageOf([&] { loose.BeginUpdate(); }), u"SuperValueHandler not locked"_s);
    EXPECT_EQ(Handler().Root(), &root);
    EXPECT_EQ(Handler().UpdateCount(), 1);
    EXPECT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_EQ(a->Current(), 3);
    EXPECT_FALSE(a->IsUpdating());
    // A was validated once, by the final EndUpdate; the two refused calls started no run of their
    // own.
    EXPECT_EQ(log, QStringList{u"Modul.A"_s});
}

/// A value whose copy of the current into the prepared content fails while told to, as a
/// deep copy of a list value may.
struct TFailingCopy : TSVInt {
    using TSVInt::TSVInt;
    bool Fail = false;
    void InitPrepareValue() override
    {
        // Fails after the update has been opened for the change but before the new content is
        // written, so the open count has to be taken back on the way out.
        if (Fail)
            throw Exception(u"Kopie gescheitert"_s);
        TSVInt::InitPrepareValue();
    }
};

TEST_F(HandlerTest, FailedCopyAtTheStartOfAChangeStillClosesTheUpdate)
{
    struct Case {
        const char* name;
        std::function<void(TFailingCopy&)> change;
    } const cases[] = {
        {"a setter", [](TFailingCopy& v) { v.Set(1); }},
        {"leaving automatic mode", [](TFailingCopy& v) { v.SetAutoMode(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateSuperValueHandler();
        TSVNode r;
        r.SetName(u"Modul"_s);
        // AddValue hands out plain TSVInt objects, so the failing kind is constructed directly
        // with r as its owner.
        auto* v = new TFailingCopy(&r);
        TSVInt* b = r.AddValue(u"B"_s);
        v->Fail = true;
        EXPECT_EQ(MessageOf([&] { c.change(*v); }), u"Kopie gescheitert"_s);
        EXPECT_EQ(Handler().UpdateCount(), 0) << "a count left behind would swallow every later change";
        EXPECT_FALSE(Handler().IsLocked());
        EXPECT_EQ(r.UpdateCount(), 0);
        EXPECT_FALSE(v->IsUpdating());

        // A second value of the same tree shows that the next change still opens, commits and
        // closes an update.
        b->Set(4);
        EXPECT_EQ(b->Current(), 4);
        EXPECT_EQ(Handler().UpdateCount(), 0);
    }
}

TEST_F(HandlerTest, NodeInsertedDuringAnOpenUpdateIsPreparedAndCommittedWithIt)
{
    TSVInt* a = root.AddValue(u"A"_s);
    TNLSuperValue::BeginUpdate(&root);
    a->Set(1);
    TSVNode* kind = root.AddChild(u"Kind"_s);
    TSVInt* n = kind->AddValue(u"N"_s);
    // BeginUpdate prepared the tree before this node existed, so the node has to be prepared
    // separately to take part in the open update.
    Handler().PrepareNode(kind, true);
    EXPECT_TRUE(n->IsPrepare());
    n->Set(9);
    EXPECT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_EQ(n->Current(), 9);
    EXPECT_FALSE(n->IsUpdating());
    EXPECT_EQ(log, QStringList({u"Modul.A"_s, u"Kind.N"_s}));
}

TEST_F(HandlerTest, InvalidChildSlotCountsAsInvalid)
{
    root.AddChild(u"K1"_s)->AddValue(u"A"_s);
    // Index of the child slot that the root reports as invalid; K1 sits in it.
    root.InvalidSlot = 0;
    Handler().Update(&root);
    EXPECT_TRUE(log.isEmpty()) << "the child in an invalid slot is not entered";
    // No callback failed, so the internal error can come only from the slot itself.
    EXPECT_EQ(Texts(*Handler().UpdateMessageList()), QStringList{kInternal});
}

TEST_F(HandlerTest, NotificationIsSuspendedDuringTheRunAndTheRootReportsAtTheEnd)
{
    std::vector<TNLChangeMode> modes;
    // A local struct cannot use the test's local variables, hence the pointer to the vector that
    // is set after construction.
    struct Observer : TNLCustomObject {
        std::vector<TNLChangeMode>* modes = nullptr;
        void On(TNLCustomObject*, TNLChangeMode m, int32_t, const QString&) { modes->push_back(m); }
    } observer;
    observer.modes = &modes;
    root.ChangeSignal().Connect(&observer, &Observer::On);
    TSVInt* a = root.AddValue(u"A"_s);
    a->Set(1);
    // One Set gives exactly these three notifications on the root, the change lying between begin
    // and end.
    EXPECT_EQ(modes, std::vector<TNLChangeMode>({TNLChangeMode::cmBeginUpdate, TNLChangeMode::cmChange,
                                                 TNLChangeMode::cmEndUpdate}));
}

} // namespace

} // namespace tnlsupervaluehandlertest
