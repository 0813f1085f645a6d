#include "BinStreamTestUtils.h"
#include "TypedValueSample.h"

#include "nlib/core/TNLCustomListNode.h"
#include "nlib/util/Exception.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlsupervaluejournaltest {

using namespace nlib::test;
using namespace nlib::typedsample;

namespace {

/// The distributor sample with three committed chambers A, B, C, validated once in full, so
/// that with the incremental passes on the next change prepares lazily. The length of the
/// distributor warns in every validation, so that every change is shown to the dialog, which
/// answers as the test tells and may look at the running update first.
class JournalTest : public TypedValueFixture {
protected:
    void Settle(bool incremental)
    {
        // the checking mode runs the full passes over every change, which prepare everything
        Handler().SetCheckIncremental(false);
        Handler().SetIncremental(incremental);
        TNLSuperValue::BeginUpdate(&root);
        for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
            Kammern().Add()->SetName(name);
        TNLSuperValue::EndUpdate();
        root.Rules[root.Laenge()] = [](TNLSuperValue& self, bool& valid) {
            self.Warning(u"Länge geprüft"_s);
            valid = true;
        };
        Handler().OnShowMessages = TNLShowMessageEvent(this, &JournalTest::Show);
        ASSERT_TRUE(Handler().UpdateAll(&root));
        Kammer(0)->Anzahl()->SetTypedValue(1); // what the full update wrote settles
    }
    TNLListNodeSuperValue& Kammern() { return *root.Abgaenge(); }
    TKammer* Kammer(int32_t i) { return dynamic_cast<TKammer*>(Kammern().List()->GetItem(i)); }
    void Show(TNLMessageList*, bool& takeOver)
    {
        if (OnShow)
            OnShow();
        takeOver = TakeOver;
    }

    bool TakeOver = true;
    std::function<void()> OnShow;
};

// With the incremental passes on, a change prepares what it writes and what the passes
// schedule; a value nothing reaches is not touched. The full passes prepare every value.
TEST_F(JournalTest, AChangePreparesWhatItWritesAndTheFullPassesPrepareEverything)
{
    for (const bool incremental : {true, false}) {
        SCOPED_TRACE(incremental ? "incremental" : "full passes");
        Settle(incremental);
        bool lazy = false;
        bool untouchedPrepared = true;
        bool writtenPrepared = false;
        int32_t journaled = -1;
        OnShow = [&] {
            lazy = Handler().LazyPreparation();
            untouchedPrepared = Kammer(2)->Anzahl()->IsUpdating();
            writtenPrepared = Kammer(1)->Anzahl()->IsUpdating();
            journaled = Handler().JournalCount();
        };
        Kammer(1)->Anzahl()->SetTypedValue(7);
        EXPECT_EQ(lazy, incremental);
        EXPECT_TRUE(writtenPrepared);
        EXPECT_EQ(untouchedPrepared, !incremental);
        if (incremental)
            EXPECT_EQ(journaled, 2) << "the value written, and the one the change before wrote (it settles)";
        EXPECT_EQ(Kammer(1)->Anzahl()->TypedCurrentValue(), 7);
        EXPECT_FALSE(Kammer(1)->Anzahl()->IsUpdating()) << "committed";
        EXPECT_TRUE(root.Valid());

        // UpdateAll stays a full sweep: every value is prepared and validated
        lazy = true;
        untouchedPrepared = false;
        EXPECT_TRUE(Handler().UpdateAll(&root));
        EXPECT_FALSE(lazy);
        EXPECT_TRUE(untouchedPrepared);
        OnShow = nullptr;
        Kammern().Clear();
        root.Rules.clear();
        ASSERT_TRUE(Handler().UpdateAll(&root));
    }
}

// A refused change, and one whose callback fails, leaves the committed module as it was to
// the byte, whether the update prepared the tree at its start or only what the change reached.
TEST_F(JournalTest, ARefusedOrFailingChangeLeavesTheStoredBytes)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a value", [this] { Kammer(1)->Anzahl()->SetTypedValue(9); }},
        {"two values of two chambers",
         [this] {
             TNLSuperValue::BeginUpdate(&root);
             Kammer(0)->Laenge()->SetTypedValue(2.5);
             Kammer(2)->Bezeichnung()->SetTypedValue(u"neu"_s);
             TNLSuperValue::EndUpdate();
         }},
        {"a chamber inserted and written", [this] {
             TNLSuperValue::BeginUpdate(&root);
             auto* added = dynamic_cast<TKammer*>(Kammern().Insert(1));
             added->SetName(u"D"_s);
             added->Anzahl()->SetTypedValue(4);
             TNLSuperValue::EndUpdate();
         }},
        {"a chamber deleted", [this] { Kammern().Delete(0); }},
        {"a value written after its chamber was deleted", [this] {
             TNLSuperValue::BeginUpdate(&root);
             TKammer* b = Kammer(1);
             Kammern().Delete(1);
             b->Anzahl()->SetTypedValue(11);
             TNLSuperValue::EndUpdate();
         }},
        {"a chamber moved", [this] { Kammern().MoveDown(0); }},
        {"a callback that throws", [this] {
             TKammer* b = Kammer(1);
             b->Rules[b->Laenge()] = [](TNLSuperValue&, bool&) { throw Exception(u"Rechenfehler"_s); };
             try {
                 b->Laenge()->SetTypedValue(3.0);
             } catch (const Exception&) {
             }
             b->Rules.clear();
         }},
    };
    for (const bool incremental : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(incremental ? "incremental: " : "full passes: ") + c.name);
            Settle(incremental);
            const QByteArray before = SaveBytes(&root);
            TakeOver = false;
            c.change();
            TakeOver = true;
            EXPECT_FALSE(Handler().IsLocked());
            EXPECT_FALSE(Handler().IsUpdating());
            EXPECT_EQ(SaveBytes(&root), before);
            // and the next change is taken as usual
            Kammer(2)->Anzahl()->SetTypedValue(5);
            EXPECT_EQ(Kammer(2)->Anzahl()->TypedCurrentValue(), 5);
            Kammern().Clear();
            root.Rules.clear();
            ASSERT_TRUE(Handler().UpdateAll(&root));
        }
}

// Values freed while the journal holds them (a chamber added, written and deleted again in
// one update; a chamber deleted after its value was written, freed by the commit) leave the
// journal: the commit and the rollback walk past them (the address checks of the test build
// see any read of a freed value).
TEST_F(JournalTest, AValueFreedWhileJournaledIsPassedOver)
{
    for (const bool takeOver : {true, false}) {
        SCOPED_TRACE(takeOver ? "taken over" : "refused");
        Settle(true);
        TakeOver = takeOver;
        int32_t journaled = -1;
        OnShow = [&] { journaled = Handler().JournalCount(); };
        TNLSuperValue::BeginUpdate(&root);
        auto* added = dynamic_cast<TKammer*>(Kammern().Add());
        added->Anzahl()->SetTypedValue(3);
        Kammern().Delete(Kammern().Count() - 1);
        Kammer(0)->Anzahl()->SetTypedValue(8);
        Kammern().Delete(0);
        TNLSuperValue::EndUpdate();
        TakeOver = true;
        EXPECT_GE(journaled, 1);
        EXPECT_EQ(Kammern().Count(), takeOver ? 2 : 3);
        EXPECT_EQ(Kammer(0)->Name(), takeOver ? u"B"_s : u"A"_s);
        if (!takeOver)
            EXPECT_EQ(Kammer(0)->Anzahl()->TypedCurrentValue(), 1);
        EXPECT_FALSE(Kammer(0)->Anzahl()->IsUpdating());
        OnShow = nullptr;
        Kammern().Clear();
        root.Rules.clear();
        ASSERT_TRUE(Handler().UpdateAll(&root));
    }
}

// Nested brackets join the outer update: its values are prepared once and journaled once.
TEST_F(JournalTest, NestedChangesJoinOneJournal)
{
    Settle(true);
    int32_t journaled = -1;
    OnShow = [&] { journaled = Handler().JournalCount(); };
    TNLSuperValue::BeginUpdate(&root);
    Kammer(1)->Anzahl()->SetTypedValue(2);
    TNLSuperValue::BeginUpdate(&root);
    Kammer(1)->Anzahl()->SetTypedValue(3);
    Kammer(2)->Anzahl()->SetTypedValue(4);
    EXPECT_FALSE(TNLSuperValue::EndUpdate()) << "the inner end validates nothing";
    EXPECT_TRUE(Kammer(1)->Anzahl()->IsUpdating());
    EXPECT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_EQ(journaled, 3) << "the two written, and the one the change before wrote";
    EXPECT_EQ(Kammer(1)->Anzahl()->TypedCurrentValue(), 3);
    EXPECT_EQ(Kammer(2)->Anzahl()->TypedCurrentValue(), 4);
}

} // namespace

} // namespace tnlsupervaluejournaltest
