/*
 * Checks how TNLUpdateHandler turns marks into runs of registered refresh procedures. Update marks
 * and, with no bracket open, runs them at once; PostUpdate leaves the run to the Qt event loop;
 * BeginUpdate and EndUpdate collect marks until the outermost bracket closes. The order follows
 * the number given at registration, not the order of the marks. TLogView writes a letter per run,
 * so one list shows both order and count.
 */
#include "nlib/app/TNLUpdateHandler.h"

#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace nlib;

namespace {

// A view with three refresh procedures that log their runs.
class TLogView {
public:
    QStringList Log;
    // Lets a test call back into the scheduler, or destroy it, in the middle of a run.
    std::function<void()> DuringB;
    void updA() { Log << QStringLiteral("A"); }
    void updB()
    {
        Log << QStringLiteral("B");
        if (DuringB)
            DuringB();
    }
    void updC() { Log << QStringLiteral("C"); }
    void updRaise()
    {
        Log << QStringLiteral("R");
        throw Exception(QStringLiteral("kaputt"));
    }
    // A new value is built on each call, so the scheduler has to recognise a registered procedure
    // by equal object and method.
    TNLUpdateProc A() { return TNLUpdateProc::Of(this, &TLogView::updA); }
    TNLUpdateProc B() { return TNLUpdateProc::Of(this, &TLogView::updB); }
    TNLUpdateProc C() { return TNLUpdateProc::Of(this, &TLogView::updC); }
    TNLUpdateProc Raise() { return TNLUpdateProc::Of(this, &TLogView::updRaise); }
};

class UpdateHandlerTest : public ::testing::Test {
protected:
    TLogView View;
    TNLUpdateHandler Upd;
    QStringList Reported;

private:
    // Declared after Reported, which its callback fills: members are destroyed in reverse order,
    // so the handler is gone before the list is.
    ScopedSlot<TNLExceptionHandler> m_handler{ApplicationExceptionHandlerSlot(),
                                              [this](const Exception& e) { Reported << e.Message(); }};
};

TEST_F(UpdateHandlerTest, EqualNumbersRunInRegistrationOrderAndReRegistrationMovesBehind)
{
    Upd.Register(View.A(), 5);
    Upd.Register(View.B(), 5);
    Upd.Register(View.C(), 0);
    // C is registered and marked last but has number 0, so it runs before the two with number 5.
    Upd.Update({View.A(), View.B(), View.C()});
    EXPECT_EQ(View.Log, (QStringList{u"C"_qs, u"A"_qs, u"B"_qs}));

    View.Log.clear();
    // Registering a known procedure again leaves three entries, but puts it last among those with
    // the same number.
    Upd.Register(View.A(), 5);
    ASSERT_EQ(Upd.ProcList().size(), 3u);
    Upd.Update({View.A(), View.B()});
    EXPECT_EQ(View.Log, (QStringList{u"B"_qs, u"A"_qs}));
}

TEST_F(UpdateHandlerTest, MarksInABracketRunOnceWhenTheOutermostCloses)
{
    Upd.Register(View.A(), 0);
    int begins = 0, ends = 0;
    Upd.OnBeginUpdate = [&](TNLUpdateHandler*) { ++begins; };
    Upd.OnEndUpdate = [&](TNLUpdateHandler*) { ++ends; };
    Upd.BeginUpdate();
    Upd.BeginUpdate();
    Upd.Update(View.A());
    Upd.Update(View.A());
    // Closing the inner bracket runs nothing. The three marks on both levels end in a single run,
    // and the two events fire for the outermost bracket alone.
    Upd.EndUpdate();
    Upd.Update(View.A());
    EXPECT_TRUE(View.Log.isEmpty());
    EXPECT_TRUE(Upd.IsUpdating());
    Upd.EndUpdate();
    EXPECT_EQ(View.Log, QStringList{u"A"_qs});
    EXPECT_FALSE(Upd.IsUpdating());
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(UpdateHandlerTest, PostUpdateDelaysItsEntryUntilTheEventLoopRuns)
{
    Upd.Register(View.A(), 0);
    Upd.Register(View.B(), 999);
    Upd.BeginUpdate();
    Upd.Update(View.A());
    Upd.PostUpdate(View.B());
    Upd.EndUpdate();
    EXPECT_EQ(View.Log, QStringList{u"A"_qs});
    EXPECT_TRUE(Upd.IsPosted());
    // The waiting run holds the count at 1 like an open bracket. That is why a further Update
    // merely marks, and why the count falls to 0 once the event loop has done the run.
    EXPECT_EQ(Upd.UpdateCount(), 1);

    // While the run waits, a further mark only marks; the posted run executes it.
    Upd.Update(View.B());
    EXPECT_EQ(View.Log, QStringList{u"A"_qs});

    QCoreApplication::processEvents();
    EXPECT_EQ(View.Log, (QStringList{u"A"_qs, u"B"_qs}));
    EXPECT_FALSE(Upd.IsPosted());
    EXPECT_EQ(Upd.UpdateCount(), 0);
    // A flag left behind would make its procedure run again on the next occasion.
    for (const TNLUpdateRec& rec : Upd.ProcList()) {
        EXPECT_FALSE(rec.Active);
        EXPECT_FALSE(rec.Post);
    }
}

TEST_F(UpdateHandlerTest, MarksBeforeTheWaitingEntryRunInThePostedRun)
{
    // A posted run waits at C; a command then posts A and B as well. None of them is lost:
    // the posted run starts at the earliest mark and keeps the sort order.
    Upd.Register(View.A(), 0);
    Upd.Register(View.B(), 1);
    Upd.Register(View.C(), 2);
    Upd.PostUpdate(View.C());
    EXPECT_TRUE(Upd.IsPosted());
    Upd.PostUpdate({View.B(), View.A()});
    EXPECT_TRUE(View.Log.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(View.Log, (QStringList{u"A"_qs, u"B"_qs, u"C"_qs}));
    EXPECT_FALSE(Upd.IsPosted());
    EXPECT_EQ(Upd.UpdateCount(), 0);
}

TEST_F(UpdateHandlerTest, MarksAfterTheRunningProcedureRunInTheSameRun)
{
    Upd.Register(View.A(), 0);
    Upd.Register(View.B(), 1);
    Upd.Register(View.C(), 2);
    // While B runs it marks A, which lies before it, and C, which lies behind. The pass still
    // reaches C; A is not run, and its mark is gone afterwards instead of waiting for a later run.
    View.DuringB = [this] { Upd.Update({View.A(), View.C()}); };
    Upd.Update(View.B());
    EXPECT_EQ(View.Log, (QStringList{u"B"_qs, u"C"_qs}));
    EXPECT_FALSE(Upd.ProcList()[0].Active);
}

TEST_F(UpdateHandlerTest, ARaisingProcedureIsReportedAndTheOthersStillRun)
{
    Upd.Register(View.A(), 0);
    Upd.Register(View.Raise(), 1);
    Upd.Register(View.B(), 2);
    // The exception ends at the application's handler, so B behind it still gets its turn and the
    // caller sees nothing.
    EXPECT_NO_THROW(Upd.Update({View.A(), View.Raise(), View.B()}));
    EXPECT_EQ(View.Log, (QStringList{u"A"_qs, u"R"_qs, u"B"_qs}));
    EXPECT_EQ(Reported, QStringList{u"kaputt"_qs});
    EXPECT_FALSE(Upd.IsUpdating());
}

TEST_F(UpdateHandlerTest, AnUnregisteredProcedureRaisesAfterTheBracketClosed)
{
    Upd.Register(View.A(), 0);
    try {
        // A is marked before B is refused. The bracket closes first and runs A, and then the
        // assertion reaches the caller.
        Upd.Update({View.A(), View.B()});
        FAIL() << "no assertion";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), u"UpdateProc nicht registriert"_qs);
    }
    EXPECT_EQ(View.Log, QStringList{u"A"_qs});
    EXPECT_FALSE(Upd.IsUpdating());
    EXPECT_THROW(Upd.PostUpdate(View.C()), EAssertionFailed);
    // A count left raised by the failed call would turn later updates into mere marks.
    EXPECT_FALSE(Upd.IsUpdating());
}

TEST_F(UpdateHandlerTest, DestroyedWhileAPostedRunWaitsDropsTheRun)
{
    auto upd = std::make_unique<TNLUpdateHandler>();
    upd->Register(View.A(), 0);
    upd->PostUpdate(View.A());
    EXPECT_TRUE(upd->IsPosted());
    // The posted event may still be queued at this point, while View lives on; processing events
    // must not run A for the dead scheduler.
    upd.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(View.Log.isEmpty());
}

TEST_F(UpdateHandlerTest, AProcedureMayDestroyItsSchedulerInAPostedRun)
{
    auto upd = std::make_unique<TNLUpdateHandler>();
    upd->Register(View.A(), 0);
    upd->Register(View.B(), 1);
    // B has the higher number, so A has already run when the scheduler is destroyed from inside
    // its own run. After B returns, the run must not touch the scheduler's members again.
    View.DuringB = [&] { upd.reset(); };
    upd->PostUpdate({View.B(), View.A()});
    QCoreApplication::processEvents();
    EXPECT_EQ(View.Log, (QStringList{u"A"_qs, u"B"_qs}));
    EXPECT_EQ(upd, nullptr);
    // A second pass gives an event that is still queued the chance to arrive after the
    // destruction.
    QCoreApplication::processEvents();
}

} // namespace
