/*
 * Checks how frames pass update brackets on to nested frames and how a modal dialog edits a
 * temporary copy of its data object. The helper classes append a line to a string list in each
 * logged step, so one comparison checks both which steps ran and their order. Dialog tests either
 * replace the modal step with a function or run the real loop and act on the dialog from a timer
 * queued before Execute blocks. The fixture also collects reported exceptions, which lets a test
 * tell a failure from a plain cancel.
 */
#include "nlib/ui/TNLCustomDialog.h"
#include "nlib/ui/TNLCustomFrame.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nlib;

namespace {

// A frame that logs its brackets into a shared list.
class TLogFrame : public TNLCustomFrame {
public:
    // The list is only borrowed, so it has to be declared before the frames that write to it.
    TLogFrame(QWidget* owner, const QString& name, QStringList* log) : TNLCustomFrame(owner, name), m_log(log) {}
    void BeginUpdate(bool include) override
    {
        *m_log << u"begin "_qs + objectName();
        // The base call passes the bracket on to the child frames. Logging first puts the parent's
        // line ahead of theirs.
        TNLCustomFrame::BeginUpdate(include);
    }
    void EndUpdate(bool include) override
    {
        *m_log << u"end "_qs + objectName();
        // The base call closes the children and then runs a pending updMain, so the end line has
        // to be written before it.
        TNLCustomFrame::EndUpdate(include);
    }
    void updMain() override { *m_log << u"main "_qs + objectName(); }

private:
    QStringList* m_log;
};

// A dialog whose modal step is scripted: it answers the result given, and logs the steps.
class TScriptDialog : public TNLCustomDialog {
public:
    QStringList Log;
    bool Skip = false;
    bool CanClose = true;
    bool RaiseInLoad = false;
    // Left empty, the base class runs its real modal loop. When set, its return value is what
    // ExecModal answers, so no window is needed.
    std::function<int(TScriptDialog&)> Modal;

    void updMain() override
    {
        Log << u"updMain"_qs;
        TNLCustomDialog::updMain();
    }
    void updButtons() override { Log << u"updButtons"_qs; }
    // Not an override: it takes part in the refresh only after RegisterUpd has given it a number.
    void updOther() { Log << u"updOther"_qs; }
    bool SkipDialog() override { return Skip; }
    void LoadFromData() override
    {
        Log << u"load"_qs;
        // Thrown before the base call, so the base class has not loaded anything when Execute
        // meets the error.
        if (RaiseInLoad)
            throw Exception(u"Klonen fehlgeschlagen"_qs);
        TNLCustomDialog::LoadFromData();
    }
    void SaveToData() override
    {
        Log << u"save"_qs;
        TNLCustomDialog::SaveToData();
    }
    void CancelData() override { Log << u"cancel"_qs; }
    void FinishExecute() override
    {
        Log << u"finish"_qs;
        TNLCustomDialog::FinishExecute();
    }
    bool CanCloseOK() override { return CanClose; }

protected:
    int ExecModal() override { return Modal ? Modal(*this) : TNLCustomDialog::ExecModal(); }
};

class CustomDialogTest : public ::testing::Test {
protected:
    void SetUp() override { Address.SetOrt(u"Neustadt"_qs); }

    TScriptDialog Dialog;
    TNLAddress Address;
    QStringList Reported;

private:
    // The lambda writes into Reported, which is declared earlier and therefore still exists while
    // this member is being destroyed.
    ScopedSlot<TNLExceptionHandler> m_handler{ApplicationExceptionHandlerSlot(),
                                              [this](const Exception& e) { Reported << e.Message(); }};
};

TEST(CustomFrame, BracketsSpanTheChildFramesOfAPanelInOrder)
{
    QStringList log;
    TLogFrame outer(nullptr, u"outer"_qs, &log);
    // A plain widget sits between the frames, so the bracket has to look through widgets that are
    // not frames to reach first and second.
    auto* panel = new QWidget(&outer);
    auto* layout = new QVBoxLayout(panel);
    auto* first = new TLogFrame(panel, u"first"_qs, &log);
    auto* inner = new TLogFrame(first, u"inner"_qs, &log); // handled by its own frame
    layout->addWidget(first);
    layout->addWidget(new TLogFrame(panel, u"second"_qs, &log));
    (void)inner;
    EXPECT_EQ(outer.objectName(), u"outer"_qs);

    outer.BeginUpdate(true);
    EXPECT_EQ(log, (QStringList{u"begin outer"_qs, u"begin first"_qs, u"begin inner"_qs, u"begin second"_qs}));
    // Only outer and first ask for a main refresh inside the bracket. That is why inner and second
    // log an end but no main below.
    for (TLogFrame* f : {&outer, first})
        f->UpdateMain();
    EXPECT_TRUE(first->IsUpdating());
    log.clear();
    outer.EndUpdate(true);
    // A pending refresh runs as soon as its own frame's bracket closes: first refreshes before
    // second has ended, while outer waits until its children are done.
    EXPECT_EQ(log, (QStringList{u"end outer"_qs, u"end first"_qs, u"end inner"_qs, u"main first"_qs,
                                u"end second"_qs, u"main outer"_qs}));
    EXPECT_FALSE(outer.IsUpdating());
}

TEST(CustomFrame, KeepsItsDataAndFiresOnChange)
{
    TNLCustomFrame frame;
    TNLAddress a;
    frame.SetData(&a);
    EXPECT_EQ(frame.Data(), &a);
    EXPECT_EQ(frame.CurrentObject(), &a);
    EXPECT_TRUE(frame.Selection().isEmpty());
    int changes = 0;
    // Without a handler a change must simply pass. It is not counted either, so the total stays at
    // 1.
    frame.Change();
    frame.OnChange = [&](TNLCustomFrame* sender) { changes += sender == &frame; };
    frame.Change();
    EXPECT_EQ(changes, 1);
}

TEST_F(CustomDialogTest, SkipDialogSucceedsWithoutShowingOrCopying)
{
    Dialog.Skip = true;
    // Reaching the modal step at all fails the test, whatever it would answer.
    Dialog.Modal = [](TScriptDialog&) -> int { ADD_FAILURE() << "shown"; return mrOk; };
    EXPECT_TRUE(Dialog.Execute(&Address));
    // Skipping leaves out load and save, yet the finishing step still runs and Execute answers
    // true.
    EXPECT_EQ(Dialog.Log, QStringList{u"finish"_qs});
    EXPECT_EQ(Dialog.Data(), nullptr);
}

TEST_F(CustomDialogTest, CancelLeavesTheObjectAndConfirmCopiesTheWholeTempDataBack)
{
    for (const TModalResult answer : {mrCancel, mrOk}) {
        SCOPED_TRACE(answer);
        Dialog.Log.clear();
        // Plays the user: it checks that the copy starts with the object's content and then edits
        // only the copy. With mrCancel the address keeps Neustadt, with mrOk it becomes Altstadt.
        Dialog.Modal = [answer](TScriptDialog& d) {
            auto* temp = dynamic_cast<TNLAddress*>(d.TempData());
            EXPECT_NE(temp, nullptr);
            if (temp) {
                EXPECT_EQ(temp->Ort(), u"Neustadt"_qs);
                temp->SetOrt(u"Altstadt"_qs);
            }
            return answer;
        };
        EXPECT_EQ(Dialog.Execute(&Address), answer == mrOk);
        EXPECT_EQ(Address.Ort(), answer == mrOk ? u"Altstadt"_qs : u"Neustadt"_qs);
        EXPECT_EQ(Dialog.Log, (QStringList{u"load"_qs, answer == mrOk ? u"save"_qs : u"cancel"_qs, u"finish"_qs}));
        EXPECT_EQ(Dialog.TempData(), nullptr);
        EXPECT_EQ(Dialog.Data(), nullptr);
        // Makes the rounds independent of their order: after mrOk the address holds Altstadt, but
        // the check inside the modal step expects Neustadt.
        Address.SetOrt(u"Neustadt"_qs);
    }
    EXPECT_TRUE(Reported.isEmpty());
}

TEST_F(CustomDialogTest, AnErrorGivesFalseOneReportAndStillFinishes)
{
    Dialog.RaiseInLoad = true;
    EXPECT_FALSE(Dialog.Execute(&Address));
    // After a failed load neither save nor cancel runs, only the finishing step. The exception
    // does not leave Execute; it arrives once in the report list.
    EXPECT_EQ(Dialog.Log, (QStringList{u"load"_qs, u"finish"_qs}));
    EXPECT_EQ(Reported, QStringList{u"Klonen fehlgeschlagen"_qs});
}

TEST_F(CustomDialogTest, TheRealModalLoopRefusesConfirmingWhileCanCloseOKIsFalse)
{
    Dialog.CanClose = false;
    bool refusedVisible = false;
    // Has to be queued before Execute, which blocks until the dialog closes; the timer then fires
    // inside the modal loop.
    QTimer::singleShot(0, &Dialog, [&] {
        Dialog.accept();
        // Noted here and checked after the loop, because the refused state is gone once the dialog
        // closes.
        refusedVisible = Dialog.isVisible() && Dialog.ModalResult() == mrNone;
        Dialog.CanClose = true;
        // Setting the result ends the loop now that closing is allowed. Without this step Execute
        // would not return.
        Dialog.SetModalResult(mrOk);
    });
    EXPECT_TRUE(Dialog.Execute(&Address));
    EXPECT_TRUE(refusedVisible);
    // The show ran the main refresh, which ran the buttons' refresh after it.
    EXPECT_EQ(Dialog.Log, (QStringList{u"load"_qs, u"updMain"_qs, u"updButtons"_qs, u"save"_qs, u"finish"_qs}));

    // Any other result closes also while confirming is refused.
    Dialog.CanClose = false;
    QTimer::singleShot(0, &Dialog, [&] { Dialog.reject(); });
    EXPECT_FALSE(Dialog.Execute(&Address));
    EXPECT_EQ(Dialog.ModalResult(), mrCancel);
}

TEST_F(CustomDialogTest, ButtonsRefreshAfterMainAndEveryLowerNumber)
{
    Dialog.RegisterUpd(&TScriptDialog::updOther, 500);
    // The bracket merges the requests: updMain is logged once, and the steps run by rank instead
    // of by request. updOther is named first in the call but runs after updMain, and updButtons
    // comes last although 500 was given to updOther.
    Dialog.UpdateHandler()->BeginUpdate();
    Dialog.Change();
    Dialog.Upd(&TScriptDialog::updOther, &TScriptDialog::updMain);
    Dialog.UpdateHandler()->EndUpdate();
    EXPECT_EQ(Dialog.Log, (QStringList{u"updMain"_qs, u"updOther"_qs, u"updButtons"_qs}));
    EXPECT_EQ(mrOk, 1);
    EXPECT_EQ(Dialog.DefaultModalResult(), mrOk);
}

} // namespace
