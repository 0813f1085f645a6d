#include "FormTestSupport.h"

#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLDropFiles.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/TNLHistory.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include <QUrl>

using namespace nlib;
using namespace formtest;

namespace {

class TfrmdxCustomFileHandlerTest : public FormTest {
protected:
    // Runs after the member Form has been built, so Attach receives a complete form.
    TfrmdxCustomFileHandlerTest() { Attach(Form); }
    TNLFileHandler& Handler() const { return Appl->FileHandler(); }
    /// Opens the files through the form's command and runs the refreshes.
    void Open(const QStringList& names)
    {
        // The refreshes run once after the loop, so the form has to cope with several documents
        // opened in a row before it catches up.
        for (const QString& n : names)
            EXPECT_TRUE(Form.DoOpenFile(WriteDoc(n))) << n.toStdString();
        Settle();
    }
    void Activate(int index)
    {
        // Goes through the tab bar as a user's choice does. QTabBar signals only a changed index,
        // so choosing the current tab again would do nothing.
        Form.tcMain()->TabBar()->setCurrentIndex(index);
        Settle();
    }

    // A member of the derived fixture: it is built after the FormTest base and destroyed before
    // it, so what the base owns is there for the form's whole life.
    TfrmdxCustomFileHandler Form;
};

TEST_F(TfrmdxCustomFileHandlerTest, WithoutDocumentTabsAreHiddenNoFrameAndOnlyTheVersionPanel)
{
    EXPECT_EQ(Form.FileHandler(), &Handler());
    EXPECT_TRUE(Form.tcMain()->isHidden());
    EXPECT_EQ(Form.CurrentView(), nullptr);
    EXPECT_EQ(Form.Selection(), QString());
    EXPECT_EQ(Form.CurrentObject(), nullptr);
    // Panels 0 to 2 describe the active document and stay empty without one; panel 3 does not
    // depend on a document.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Form.StatusPanel(i).Text, QString()) << i;
        EXPECT_EQ(Form.StatusPanel(i).ImageIndex, -1) << i;
    }
    EXPECT_EQ(Form.StatusPanel(3).Text, u" Ver "_s + Appl->ApplVersionText());
    EXPECT_EQ(Form.StatusPanel(0).Width, 60);
    EXPECT_EQ(Form.StatusPanel(1).Width, 96);
    EXPECT_EQ(Form.StatusPanel(3).Width, 96);
}

TEST_F(TfrmdxCustomFileHandlerTest, VersionPanelPrefixAndColourFollowTheApplicationMode)
{
    const struct {
        TNLApplMode mode;
        const char16_t* prefix;
        int32_t colour;
    } cases[] = {{TNLApplMode::amDevelop, u" Dev ", 0x0000FF},
                 {TNLApplMode::amBeta, u" Beta ", 0xFF0000},
                 {TNLApplMode::amRelease, u" Ver ", 0x808080}};
    Appl->SetApplVersion(TVersion{{7, 1, 2, 345}});
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Appl->SetApplMode(c.mode);
        // The panel is recomputed directly, so the check does not depend on whether a mode change
        // posts a refresh.
        Form.updStatusBar();
        EXPECT_EQ(Form.StatusPanel(3).Text, QString::fromUtf16(c.prefix) + u"7.1.2.345"_s);
        EXPECT_EQ(int32_t(Form.StatusPanel(3).Color), c.colour);
    }
}

TEST_F(TfrmdxCustomFileHandlerTest, ThreeTabsInHandlerOrderAndClosingTheMiddleOne)
{
    Open({u"a.kpa"_s, u"b.kpa"_s, u"c.kpa"_s});
    EXPECT_EQ(Tabs(Form), (QStringList{u"a.kpa"_s, u"b.kpa"_s, u"c.kpa"_s}));
    EXPECT_FALSE(Form.tcMain()->isHidden());
    // The document opened last becomes the active one, hence index 2 of three tabs.
    EXPECT_EQ(Form.tcMain()->TabIndex(), 2);
    Activate(1);
    EXPECT_EQ(Handler().GetActiveIndex(), 1);
    EXPECT_TRUE(Form.DoClose());
    Settle();
    EXPECT_EQ(Tabs(Form), (QStringList{u"a.kpa"_s, u"c.kpa"_s}));
    ASSERT_NE(Handler().ActiveFileItem(), nullptr);
    // Which neighbour takes over after the close is left open; tab, view and status text just have
    // to match the handler's choice.
    EXPECT_EQ(Form.tcMain()->TabIndex(), Handler().GetActiveIndex());
    EXPECT_EQ(Form.CurrentView()->Data(), Handler().ActiveFileItem()->Data());
    EXPECT_EQ(Form.StatusPanel(2).Text, Handler().ActiveFileItem()->FileName());
    // The close button of the active tab closes its document.
    const QString closing = Handler().ActiveFileItem()->GetName();
    // The name was copied beforehand, because the item goes away with its document.
    Form.tcMain()->CloseActiveTab();
    Settle();
    EXPECT_EQ(Tabs(Form).size(), 1);
    EXPECT_FALSE(Tabs(Form).contains(closing));
}

TEST_F(TfrmdxCustomFileHandlerTest, OneFramePerViewClassReusedAcrossDocuments)
{
    Open({u"a.kpa"_s, u"b.kpa"_s, u"c.kpb"_s});
    // c.kpb was opened last, so its view class is the one on show.
    auto* viewB = dynamic_cast<TViewB*>(Form.CurrentView());
    ASSERT_NE(viewB, nullptr);
    Activate(0);
    auto* viewA = dynamic_cast<TViewA*>(Form.CurrentView());
    ASSERT_NE(viewA, nullptr);
    // dynamic_cast would accept a derived class too; typeid pins down the exact one.
    EXPECT_EQ(typeid(*viewA), typeid(TViewA));
    EXPECT_TRUE(viewB->isHidden());
    // A frame put aside is hidden and loses its data, so it does not hold on to a document that
    // may be closed meanwhile.
    EXPECT_EQ(viewB->Data(), nullptr);
    EXPECT_EQ(viewA->Data(), Handler().GetFileItem(0)->Data());
    Activate(1);
    // Going from document 0 to 1 keeps the frame object and exchanges just its data.
    EXPECT_EQ(Form.CurrentView(), viewA);
    EXPECT_EQ(viewA->Data(), Handler().GetFileItem(1)->Data());
    Activate(2);
    EXPECT_EQ(Form.CurrentView(), viewB);
    EXPECT_FALSE(viewB->isHidden());
    // Three documents, but two view classes, hence two frames.
    EXPECT_EQ(Form.ViewList().size(), 2u);
    // Selection and current object are the view's.
    Form.SetSelection(u"Verteiler\\1"_s);
    EXPECT_EQ(Form.Selection(), u"Verteiler\\1"_s);
    EXPECT_EQ(Form.CurrentObject(), Handler().GetFileItem(2)->Data());
}

TEST_F(TfrmdxCustomFileHandlerTest, SaveAsRenamesTheTabThroughTheNameNotification)
{
    Open({u"a.kpa"_s, u"b.kpa"_s});
    // Queued before the command, this path is what the file dialog returns.
    UI.DialogAnswers = {Dir() + u"umbenannt.kpa"_s};
    EXPECT_TRUE(Form.DoSaveAs());
    Settle();
    EXPECT_EQ(Tabs(Form), (QStringList{u"a.kpa"_s, u"umbenannt.kpa"_s}));
    EXPECT_EQ(Form.StatusPanel(2).Text, Dir() + u"umbenannt.kpa"_s);
    // The format uses nn for minutes because mm already stands for the month.
    EXPECT_EQ(Form.StatusPanel(1).Text,
              FormatDateTime(u"dd.mm.yyyy hh:nn:ss", Handler().ActiveFileItem()->LastChange()));
    // A changed name outside a command: the notification alone renames the tab.
    Handler().GetFileItem(0)->SetFileName(Dir() + u"anders.kpa"_s);
    // No Settle comes before this check: the tab has to be renamed within the notification itself.
    EXPECT_EQ(Tabs(Form).first(), u"anders.kpa"_s);
}

TEST_F(TfrmdxCustomFileHandlerTest, TabChoiceInsideABracketIsIgnored)
{
    Open({u"a.kpa"_s, u"b.kpa"_s});
    Form.BeginUpd();
    Form.tcMain()->TabBar()->setCurrentIndex(0);
    EXPECT_EQ(Handler().GetActiveIndex(), 1);
    Form.EndUpd();
    Settle();
    // The choice is not caught up on when the bracket closes; the handler keeps its active
    // document.
    EXPECT_EQ(Handler().GetActiveIndex(), 1);
    // Brings the tab bar back to the handler's index 1. Without it the bar might still stand at 0,
    // and Activate(0) would then change nothing and send no signal.
    Form.Upd(&TfrmdxCustomFileHandler::updPageIndex);
    EXPECT_EQ(Form.tcMain()->TabIndex(), 1);
    Activate(0);
    EXPECT_EQ(Handler().GetActiveIndex(), 0);
}

TEST_F(TfrmdxCustomFileHandlerTest, CloseOtherWithoutActiveDocumentClosesAll)
{
    Open({u"a.kpa"_s, u"b.kpa"_s});
    // With no active document there is nothing to spare, so closing the others comes down to
    // closing everything.
    Handler().SetActiveFileItem(nullptr);
    EXPECT_TRUE(Form.DoCloseOther());
    Settle();
    EXPECT_EQ(Handler().GetCount(), 0);
    EXPECT_TRUE(Form.tcMain()->isHidden());
    EXPECT_EQ(Form.CurrentView(), nullptr);
    EXPECT_FALSE(Form.DoClose()); // needs an active document
}

TEST_F(TfrmdxCustomFileHandlerTest, CloseAllDialogCancelsUnlessOkWithARadioButton)
{
    // A radio of -1 means that no button was chosen, and even mrOk then leaves both documents
    // open. Radio 1 is the second choice, counted from 0: save none, which closes both.
    const struct {
        const char* what;
        TModalResult answer;
        int radio;
        int remaining;
    } cases[] = {{"cancel", mrCancel, 0, 2}, {"ok without radio", mrOk, -1, 2}, {"ok, save none", mrOk, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open({u"a.kpa"_s, u"b.kpa"_s});
        for (int i = 0; i < Handler().GetCount(); ++i)
            Handler().GetFileItem(i)->SetModified(true);
        Dialogs.RadioAsked.clear();
        // The answer and the radio choice belong together and are set again for each case.
        Dialogs.RadioAnswers = {c.answer};
        Dialogs.RadioChoices = {c.radio};
        Form.DoCloseAll();
        Settle();
        EXPECT_EQ(Handler().GetCount(), c.remaining);
        // Two changed documents lead to a single question, not one per document.
        ASSERT_EQ(Dialogs.RadioAsked.size(), 1u);
        const auto& asked = Dialogs.RadioAsked[0];
        EXPECT_EQ(asked.Caption, u"Bestätigen"_s);
        EXPECT_EQ(asked.Title, u"Alle Documente schließen"_s);
        EXPECT_EQ(asked.Text, u"Einige Dokumente wurden verändert. Bitte wählen Sie?"_s);
        EXPECT_EQ(asked.Radios,
                  u"Alle Dokumente speichern und schließen|Kein Dokument speichern|Einzeln nachfragen"_s);
        EXPECT_EQ(asked.Default, 0);
        // After a cancelled case both documents are still open. Clearing their flags lets the next
        // DoCloseAll close them without asking, so each case starts empty.
        for (int i = 0; i < Handler().GetCount(); ++i)
            Handler().GetFileItem(i)->SetModified(false);
        Form.DoCloseAll();
        Settle();
    }
    // With an excepted document the title names it.
    Open({u"a.kpa"_s, u"b.kpa"_s, u"c.kpa"_s});
    for (int i = 0; i < Handler().GetCount(); ++i)
        Handler().GetFileItem(i)->SetModified(true);
    Dialogs.RadioAsked.clear();
    Form.DoCloseOther();
    ASSERT_EQ(Dialogs.RadioAsked.size(), 1u);
    // c.kpa was opened last and is active, so it is the document spared and named in the title.
    EXPECT_EQ(Dialogs.RadioAsked[0].Title, u"Alle Documente außer \"c.kpa\" schließen"_s);
    for (int i = 0; i < Handler().GetCount(); ++i)
        Handler().GetFileItem(i)->SetModified(false);
}

TEST_F(TfrmdxCustomFileHandlerTest, CloseQuestionAndErrorReportGoThroughTheDialogs)
{
    Open({u"a.kpa"_s});
    Handler().ActiveFileItem()->SetModified(true);
    Form.updStatusBar();
    EXPECT_EQ(Form.StatusPanel(0).Text, u"Geändert"_s);
    EXPECT_EQ(Form.StatusPanel(0).ImageIndex, 1);
    // The answers are used up in order, one per DoClose: cancel keeps the document and returns
    // false, no closes it without saving.
    Dialogs.Answers = {mrCancel, mrNo};
    EXPECT_FALSE(Form.DoClose());
    EXPECT_EQ(Handler().GetCount(), 1);
    EXPECT_TRUE(Form.DoClose());
    Settle();
    ASSERT_EQ(Dialogs.Messages.size(), 2u);
    EXPECT_EQ(Dialogs.Messages[0].Title, u"Document schließen"_s);
    EXPECT_EQ(Dialogs.Messages[0].Text, u"Änderungen in \"a.kpa\" speichern?"_s);
    EXPECT_EQ(Dialogs.Messages[0].Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(Handler().GetCount(), 0);

    Dialogs.Messages.clear();
    // The file was never written. The failure comes back as false plus an error dialog, not as an
    // exception reaching the caller.
    EXPECT_FALSE(Form.DoOpenFile(Dir() + u"fehlt.kpa"_s));
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Title, u"Fehlermeldung"_s);
    EXPECT_EQ(Dialogs.Messages[0].Type, TMsgDlgType::mtError);
    EXPECT_FALSE(Dialogs.Messages[0].Text.isEmpty());
}

TEST_F(TfrmdxCustomFileHandlerTest, NewMenuHistoryAndButtonsFollowTheHandler)
{
    QStringList entries;
    // Link 0 is the heading, so the document types start at link 1 and "Beta" is link 2.
    for (const TNLBarItemLink& l : Form.bNewMenu->ItemLinks())
        entries.append(l.Item->Caption());
    EXPECT_EQ(entries, (QStringList{u"Neues Dokument erzeugen"_s, u"Alpha"_s, u"Beta"_s}));
    // The single button carries the first type even while it is hidden in favour of the list.
    EXPECT_EQ(Form.bNew->Data, Appl->Alpha);
    // Two types to create: the list, not the single button.
    EXPECT_EQ(Form.bNew->Visible(), TNLBarItemVisible::ivNever);
    EXPECT_EQ(Form.bNewMenu->Visible(), TNLBarItemVisible::ivAlways);
    EXPECT_EQ(Form.bSaveAs->Hint(), u"Speichern als"_s);
    EXPECT_EQ(Form.bCloseOther->Caption(), u"Alle Anderen Schließen"_s);

    Form.bNewMenu->ItemLinks()[2].Item->Click(); // "Beta"
    Settle();
    EXPECT_EQ(Tabs(Form), QStringList{u"neu"_s});
    // Three opens: the lists of recent files follow the history at once, although each open's
    // refresh is posted behind the one the handler's own notification posted first.
    Open({u"a.kpa"_s, u"b.kpa"_s, u"c.kpb"_s});
    const QStringList expected = Handler().FileNameHistory().Strings();
    // Four documents are open but three are in the history: "neu" was created and not opened from
    // a file.
    EXPECT_EQ(expected.size(), 3);
    QStringList history;
    for (const TNLBarItemLink& l : Form.pmHistory->ItemLinks())
        history.append(l.Item->Caption());
    // The popup menu and the recent list are filled separately, so each is compared with the
    // history in full, order included.
    EXPECT_EQ(history, expected);
    EXPECT_EQ(Form.bRescent->Items(), expected);
    Form.DoCloseAll();
    Settle();
    Open({u"a.kpa"_s});
    history.clear();
    for (const TNLBarItemLink& l : Form.pmHistory->ItemLinks())
        history.append(l.Item->Caption());
    EXPECT_EQ(history, Handler().FileNameHistory().Strings());
    // Reopening a known file puts it at the front of the history.
    EXPECT_EQ(history.first(), Dir() + u"a.kpa"_s);
    Form.DoCloseAll();
    Settle();
    // Nothing is open any more, so the tab that appears must come from the history entry, which
    // survives closing its document.
    Form.pmHistory->ItemLinks()[0].Item->Click();
    Settle();
    EXPECT_EQ(Tabs(Form), QStringList{u"a.kpa"_s});
}

TEST_F(TfrmdxCustomFileHandlerTest, DroppedFilesOpenInOrderAndCloseQueryAsksTheApplication)
{
    EXPECT_EQ(Form.DropFiles()->Control(), &Form);
    const QString a = WriteDoc(u"x.kpa"_s), b = WriteDoc(u"y.kpb"_s);
    QMimeData data;
    // y.kpb is listed first on purpose: the tabs must follow the order of the drop, not the names
    // or the order in which the files were written.
    data.setUrls({QUrl::fromLocalFile(b), QUrl::fromLocalFile(a)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    // The enter event goes first, as in a real drag, where the target accepts the data before the
    // drop arrives.
    QCoreApplication::sendEvent(&Form, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Form, &drop);
    Settle();
    EXPECT_EQ(Tabs(Form), (QStringList{u"y.kpb"_s, u"x.kpa"_s}));

    Handler().GetFileItem(0)->SetModified(true);
    Dialogs.Answers = {mrCancel};
    bool canClose = true;
    // Cancelling must clear the flag and leave both documents open, the unchanged one included.
    Form.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(Handler().GetCount(), 2);
    Dialogs.Answers = {mrNo};
    // canClose is still false from the cancelled round, so the query has to set it to true itself.
    // It also closes the documents, which is why the handler is empty afterwards.
    Form.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(Handler().GetCount(), 0);
}

} // namespace
