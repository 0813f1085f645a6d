#include "SuperValueFixture.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlsupervalueincrementaltest {

using namespace nlib::svsample;

namespace {

/// The incremental passes on the sample tree, with the checking mode on unless a case says
/// otherwise: every change is validated twice, and a difference becomes a strict error.
class IncrementalTest : public SuperValueFixture {
protected:
    void SetUp() override
    {
        SuperValueFixture::SetUp();
        Handler().SetCheckIncremental(true);
        dialog.Attach();
    }

    /// "B" reads "A"; "C" and "D" read nothing; "E" reads the node "Kind"; "W" warns every
    /// time it is validated; every callback but "W" writes its value as the full passes do.
    void Build()
    {
        a = root.AddValue(u"A"_s);
        b = root.AddValue(u"B"_s, [this](TSVInt& self, bool& valid) {
            if (self.CheckAbort(a))
                return;
            self.Set(a->Get() * 2);
            valid = true;
        });
        c = root.AddValue(u"C"_s, [](TSVInt& self, bool& valid) {
            self.Set(7);
            valid = true;
        });
        kind = root.AddChild(u"Kind"_s);
        k = kind->AddValue(u"K"_s);
        e = root.AddValue(u"E"_s, [this](TSVInt& self, bool& valid) {
            if (self.CheckAbort(static_cast<const TNLCustomNode*>(kind)))
                return;
            self.Set(k->Get() + 1);
            valid = true;
        });
        w = root.AddValue(u"W"_s, [](TSVInt& self, bool& valid) {
            self.Warning(u"Achtung"_s);
            valid = true;
        });
        ASSERT_TRUE(Handler().UpdateAll(&root));
        log.clear();
    }

    QStringList WarningsOfW()
    {
        QStringList out;
        for (const QString& t : Texts(*Handler().UpdateMessageList()))
            if (t.contains(u"Achtung"_s))
                out << t;
        return out;
    }

    TSVInt* a = nullptr;
    TSVInt* b = nullptr;
    TSVInt* c = nullptr;
    TSVInt* e = nullptr;
    TSVInt* k = nullptr;
    TSVInt* w = nullptr;
    TSVNode* kind = nullptr;
};

TEST_F(IncrementalTest, AChangeValidatesWhatReadsItAndTheOthersKeepTheirResults)
{
    Build();
    // the first change after a full update still validates everything the full one wrote
    a->Set(2);
    log.clear();
    Handler().SetCheckIncremental(false);
    Handler().SetIncremental(true);

    a->Set(3);
    EXPECT_EQ(log, QStringList({u"Modul.A"_s, u"Modul.B"_s}));
    EXPECT_EQ(b->Current(), 6);
    EXPECT_EQ(c->Current(), 7);
    EXPECT_TRUE(c->IsChanged()) << "the untouched value carries the states its callback gave it last";
    EXPECT_TRUE(c->IsValid());
    EXPECT_TRUE(root.Valid());
    EXPECT_EQ(WarningsOfW(), QStringList{u"msWarning|Modul: W|Achtung"_s}) << "its warning is given again";

    log.clear();
    k->Set(4);
    // "A", written last time, settles: its states differ from those its readers read then;
    // "B", whose callback changed its content last time, settles too (a callback that writes
    // only what differs would not write it again)
    EXPECT_EQ(log, QStringList({u"Modul.A"_s, u"Modul.B"_s, u"Kind.K"_s, u"Modul.E"_s}))
        << "a read of a node depends on what is below it";
    log.clear();
    c->SetIsChanged(true);
    EXPECT_EQ(log, QStringList({u"Modul.C"_s, u"Kind.K"_s, u"Modul.E"_s})) << "\"K\" settles in turn";
    EXPECT_EQ(e->Current(), 5);
}

TEST_F(IncrementalTest, TheCheckingModeFindsNothingWhereTheCallbacksAskForWhatTheyRead)
{
    Build();
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        a->Set(i);
        EXPECT_TRUE(Handler().CheckFindings().empty()) << Handler().CheckFindings().front().toStdString();
        EXPECT_EQ(b->Current(), 2 * i);
        k->Set(10 * i);
        EXPECT_TRUE(Handler().CheckFindings().empty());
        EXPECT_EQ(e->Current(), 10 * i + 1);
    }
    EXPECT_EQ(dialog.Calls, 9) << "W's warning is shown with the full update and every change";
}

TEST_F(IncrementalTest, TheCheckingModeNamesACallbackThatReadsWithoutAsking)
{
    int outside = 1;
    TSVInt* hidden = root.AddValue(u"H"_s, [&outside](TSVInt& self, bool& valid) {
        self.Set(outside); // read without a guard: no change of a value reaches it
        valid = true;
    });
    TSVInt* x = root.AddValue(u"X"_s);
    ASSERT_TRUE(Handler().UpdateAll(&root));
    x->Set(1); // its first change after the full update validates everything once more
    ASSERT_TRUE(Handler().CheckFindings().empty());

    outside = 2;
    const int calls = dialog.Calls;
    try {
        x->Set(2);
        ADD_FAILURE() << "the difference is not reported";
    } catch (const Exception& ex) {
        EXPECT_TRUE(ex.Message().contains(u"Modul (TSVNode): TSVInt: content 1, full 2"_s)) << ex.Message().toStdString();
    }
    ASSERT_EQ(Handler().CheckFindings().size(), 1U);
    EXPECT_EQ(dialog.Calls, calls) << "nobody is asked to take it over";
    EXPECT_EQ(x->Current(), 1) << "the change is refused";
    EXPECT_EQ(hidden->Current(), 1);
    EXPECT_FALSE(x->IsUpdating());
    EXPECT_FALSE(Handler().IsLocked());
}

TEST_F(IncrementalTest, WhatAValueGaveWhileItWasNewIsNotGivenAgain)
{
    TSVInt* x = root.AddValue(u"X"_s);
    ASSERT_TRUE(Handler().UpdateAll(&root));
    x->Set(1);
    // made after the full update, so validated first by an ordinary change; it sets its start
    // once, as an end's position on IsInit
    TSVInt* start = root.AddValue(u"S"_s, [](TSVInt& self, bool& valid) {
        if (self.IsInit())
            self.Set(5);
        valid = true;
    });
    x->Set(2);
    ASSERT_TRUE(Handler().CheckFindings().empty());
    EXPECT_TRUE(start->IsChanged());
    log.clear();
    x->Set(3);
    EXPECT_TRUE(Handler().CheckFindings().empty()) << Handler().CheckFindings().front().toStdString();
    EXPECT_FALSE(start->IsChanged()) << "no longer new: its callback leaves it alone";
    EXPECT_EQ(start->Current(), 5);
}

TEST_F(IncrementalTest, ARefusedChangeKeepsTheResultsTheNextChangeStartsFrom)
{
    Build();
    a->Set(1);
    dialog.Answer = false;
    a->Set(5);
    EXPECT_EQ(b->Current(), 2);
    EXPECT_EQ(a->Current(), 1);
    dialog.Answer = true;
    log.clear();
    c->SetIsChanged(true);
    EXPECT_TRUE(Handler().CheckFindings().empty());
    EXPECT_EQ(b->Current(), 2);
    a->Set(6);
    EXPECT_TRUE(Handler().CheckFindings().empty());
    EXPECT_EQ(b->Current(), 12);
}

TEST_F(IncrementalTest, AFreedValueLeavesTheTablesOfReads)
{
    Build();
    a->Set(1);
    delete b; // read "A"; the tables must not keep it
    b = nullptr;
    a->Set(2);
    EXPECT_TRUE(Handler().CheckFindings().empty());
    EXPECT_TRUE(Handler().UpdateAll(&root));
    log.clear();
    a->Set(3);
    EXPECT_TRUE(Handler().CheckFindings().empty());
    EXPECT_EQ(log.count(u"Modul.B"_s), 0);
}

TEST_F(IncrementalTest, EnvironmentVariablesTurnTheModesOnForANewHandler)
{
    const auto handlerWith = [](const char* name) {
        setenv(name, "1", 1);
        CreateSuperValueHandler();
        unsetenv(name);
        const bool incremental = SuperValueHandler().Incremental();
        const bool checking = SuperValueHandler().CheckIncremental();
        return std::pair{incremental, checking};
    };
    // the binaries may run with either set: both are put back afterwards
    const char* const names[] = {"KP7_INCREMENTAL", "KP7_CHECK_INCREMENTAL"};
    std::vector<std::pair<std::string, std::optional<std::string>>> kept;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    EXPECT_EQ(handlerWith("KP7_INCREMENTAL"), std::pair(true, false));
    EXPECT_EQ(handlerWith("KP7_CHECK_INCREMENTAL"), std::pair(true, true));
    CreateSuperValueHandler();
    EXPECT_EQ(std::pair(SuperValueHandler().Incremental(), SuperValueHandler().CheckIncremental()),
              std::pair(false, false));
    for (const auto& [name, value] : kept)
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
}

} // namespace

} // namespace tnlsupervalueincrementaltest
