/*
 * Checks that a request to show a message's place is queued, runs later through whatever handler
 * is installed at that time, and copes with messages freed in between. The tests post a request,
 * change something while it waits (free the message, swap the handler) and then deliver the queue
 * with RunPostedCalls. Handlers are installed through scoped slots, so each test leaves the global
 * slots as it found them. The last test goes the whole way from a mouse click in the dialog to the
 * handler.
 */
#include "kp7/frame/ShowMessagePlace.h"
#include "kp7/frame/TdlgSuperValueMessage.h"

#include "nlib/core/TNLMessageList.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"

#include <QApplication>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace nlib;
using namespace kp7;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace showmessageplacetest {

namespace {

// Delivers the queued calls of this thread at once and leaves other kinds of posted events, such
// as painting or layout, where they are.
void RunPostedCalls() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

/// A handler installed for the test, recording what it was asked to show.
class ShowPlaceTest : public ::testing::Test {
protected:
    std::vector<TNLMessage*> shown;
    // Declared after shown, so the slot is released before the vector its handler writes to is
    // destroyed.
    ScopedSlot<TShowMessagePlaceHandler> handler{ShowMessagePlaceHandlerSlot(),
                                                 [this](TNLMessage* m) { shown.push_back(m); }};
};

TEST_F(ShowPlaceTest, RequestRunsLaterAndOncePerPost)
{
    TNLMessageList list;
    list.AddError(nullptr, u"Verteiler"_qs, u"zu kurz"_qs);
    TNLMessage* message = list.GetListItem(0);
    PostShowMessagePlace(message);
    PostShowMessagePlace(message);
    PostShowMessagePlace(nullptr);
    // Posting alone must not reach the handler, not even for a message that is still alive.
    EXPECT_TRUE(shown.empty());
    RunPostedCalls();
    // Two posts of one message give two calls, as requests are not merged, and the null post gives
    // none. The second run below finds the queue empty and leaves the count at 2.
    EXPECT_EQ(shown, (std::vector<TNLMessage*>{message, message}));
    RunPostedCalls();
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ShowPlaceTest, RequestForAFreedMessageDoesNothing)
{
    auto list = std::make_unique<TNLMessageList>();
    list->AddError(nullptr, u"Verteiler"_qs, u"zu kurz"_qs);
    list->AddWarning(nullptr, u"Stutzen"_qs, u"eng"_qs);
    TNLMessage* freed = list->GetListItem(0);
    // Both pointers are fetched before the deletion, because Delete(0) moves the second message to
    // index 0.
    TNLMessage* kept = list->GetListItem(1);
    PostShowMessagePlace(freed);
    PostShowMessagePlace(kept);
    list->Delete(0);
    RunPostedCalls();
    // The freed message had a null sender, so there is no object left whose place could be shown;
    // the request behind it in the queue still runs.
    EXPECT_EQ(shown, (std::vector<TNLMessage*>{kept}));

    // The whole list gone, as a discarded change takes its messages along.
    PostShowMessagePlace(kept);
    list.reset();
    RunPostedCalls();
    // The vector is not cleared in between: the 1 is the entry from the first half, and the second
    // request added nothing.
    EXPECT_EQ(shown.size(), 1u);
}

// A click on a message of a discarded change: the messages go with the dialog, the object they
// are about stays, and its place is shown from a copy; once the object is gone too, nothing.
TEST(ShowPlace, AMessageFreedBeforeTheRequestRunsStillShowsThePlaceOfAnObjectThatLives)
{
    struct Shown {
        TObject* Sender;
        QString Caption, Text;
    };
    // The handler stores the sender, caption and text by value, since the message it is handed
    // need not outlive the call.
    std::vector<Shown> shown;
    ScopedSlot<TShowMessagePlaceHandler> handler{ShowMessagePlaceHandlerSlot(), [&](TNLMessage* m) {
                                                     shown.push_back({m->Sender(), m->Caption(), m->Message()});
                                                 }};
    // Any object can be a message's sender; an otherwise unused list serves here. It lives outside
    // the loop so that it outlasts the messages of the first pass.
    auto place = std::make_unique<TNLMessageList>();
    // The order matters: the second pass destroys the sender for good, so the pass that needs it
    // alive comes first.
    for (const bool placeGoes : {false, true}) {
        SCOPED_TRACE(placeGoes);
        shown.clear();
        auto list = std::make_unique<TNLMessageList>();
        list->AddWarning(place.get(), u"Abschnitt A"_qs, u"Stutzenanzahl"_qs);
        PostShowMessagePlace(list->GetListItem(0));
        list.reset();
        if (placeGoes)
            place.reset();
        RunPostedCalls();
        if (placeGoes) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].Sender, place.get());
            EXPECT_EQ(shown[0].Caption, u"Abschnitt A"_qs);
            EXPECT_EQ(shown[0].Text, u"Stutzenanzahl"_qs);
        }
    }
}

TEST_F(ShowPlaceTest, TheHandlerIsTheOneInstalledWhenTheRequestRuns)
{
    TNLMessageList list;
    list.AddInfo(nullptr, u"Projekt"_qs, u"Hinweis"_qs);
    PostShowMessagePlace(list.GetListItem(0));
    {
        // With an empty handler the request is used up without effect. The scope ends before the
        // next post, which puts the recording handler back.
        ScopedSlot<TShowMessagePlaceHandler> none(ShowMessagePlaceHandlerSlot(), TShowMessagePlaceHandler());
        RunPostedCalls();
    }
    EXPECT_TRUE(shown.empty());

    std::vector<TNLMessage*> later;
    PostShowMessagePlace(list.GetListItem(0));
    // Installed after the post but before the run, so the request has to arrive in later and not
    // in shown.
    ScopedSlot<TShowMessagePlaceHandler> replaced(ShowMessagePlaceHandlerSlot(),
                                                  [&](TNLMessage* m) { later.push_back(m); });
    RunPostedCalls();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(later.size(), 1u);
}

TEST_F(ShowPlaceTest, AFailingHandlerGoesToTheExceptionHandler)
{
    TNLMessageList list;
    list.AddInfo(nullptr, u"Projekt"_qs, u"Hinweis"_qs);
    QStringList reported;
    // The exception must end up in this slot: Qt does not support exceptions thrown through its
    // event delivery, so one leaving RunPostedCalls would be an error.
    ScopedSlot<TNLExceptionHandler> errors(ApplicationExceptionHandlerSlot(),
                                           [&](const Exception& e) { reported << e.Message(); });
    ScopedSlot<TShowMessagePlaceHandler> failing(ShowMessagePlaceHandlerSlot(),
                                                 [](TNLMessage*) { throw Exception(u"kein Modul"_qs); });
    PostShowMessagePlace(list.GetListItem(0));
    RunPostedCalls();
    EXPECT_EQ(reported, QStringList{u"kein Modul"_qs});
}

/// The main form's binding of the dialog: a click posts the request.
struct DialogPlaceBinding {
    void Show(TNLMessage* message) { PostShowMessagePlace(message); }
};

/// The dialog with its modal step answered by a click on the first item.
class ClickingDialog : public TdlgSuperValueMessage {
protected:
    int ExecModal() override
    {
        // Showing the dialog and processing events lays the list out first; without that,
        // visualRect could give no usable place to click.
        show();
        QApplication::processEvents();
        const QRect first = ListBox1->visualRect(ListBox1->model()->index(0, 0));
        QTest::mouseClick(ListBox1->viewport(), Qt::LeftButton, {}, first.center());
        // The click on an item does not close the dialog with a positive result, which is why
        // Execute is expected to return false below.
        return ModalResult();
    }
};

TEST_F(ShowPlaceTest, AClickInTheDialogShowsThePlaceUnlessTheDiscardedChangeFreedTheMessage)
{
    // Declared before the dialog, so the object its event points to is destroyed after it.
    DialogPlaceBinding binding;
    ClickingDialog dialog;
    dialog.SetOnShowViewFromMsg(TShowViewFromMsgEvent(&binding, &DialogPlaceBinding::Show));
    for (const bool discardFrees : {false, true}) {
        SCOPED_TRACE(discardFrees);
        shown.clear();
        auto list = std::make_unique<TNLMessageList>();
        list->AddError(nullptr, u"Verteiler"_qs, u"zu kurz"_qs);
        TNLMessage* message = list->GetListItem(0);
        // The click happens inside Execute, but its request is still queued on return. That gap is
        // where the list can be freed before the handler sees the message.
        EXPECT_FALSE(dialog.Execute(list.get(), TSuperValueMessageDLGMode::svmmUpdate));
        if (discardFrees)
            list.reset();
        RunPostedCalls();
        if (discardFrees)
            EXPECT_TRUE(shown.empty());
        else
            EXPECT_EQ(shown, std::vector<TNLMessage*>{message});
    }
}

} // namespace
} // namespace showmessageplacetest
