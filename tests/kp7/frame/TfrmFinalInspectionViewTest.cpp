/*
 * Checks the inspection view by filling a project with messages, handing it to the view and
 * reading back the tree rows, the counts, the headline and the painted pixels. AddModul builds the
 * input, and the fixture's Refresh passes it on and lets pending events run, so the assertions see
 * the finished state. Clicks travel through the view as a queued call and arrive in the fixture's
 * vector through the show-place handler. Expected headlines are composed by the same two markup
 * helpers and compared as whole strings. The tests create widgets, so a QApplication must exist
 * before they run.
 */
#include "kp7/frame/TfrmFinalInspectionView.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Project.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/frame/ShowMessagePlace.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/ui/TNLFormattedLabel.h"

#include <QApplication>
#include <QAbstractItemDelegate>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace nlib;
using namespace kp7;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmfinalinspectionviewtest {

namespace {

using MS = TNLMessageState;

/// A module of the project under a name of its own (a module without product is "Modul:").
class NamedModul : public k40::Tk40Modul {
public:
    // The name is moved into the member and is what GetName returns, so the group captions such as
    // "1:  Verteiler" can be predicted exactly.
    NamedModul(TNLCustomNode* parent, QString name) : k40::Tk40Modul(parent), m_name(std::move(name)) {}
    QString GetName() override { return m_name; }

private:
    QString m_name;
};

// One message to create. Text has a default, so a case that only cares about state and caption can
// be written as {state, caption}.
struct Entry {
    MS State;
    QString Caption;
    QString Text = u"Der Wert wurde angepasst."_qs;
};

// Adds a module to the end of the project and then one message per entry, in the order given. The
// tests rely on that order when they pair row i with entry i.
NamedModul* AddModul(k40::Tk40Project& project, const QString& name, const std::vector<Entry>& entries)
{
    // Nothing in the tests deletes this module directly; after Add they reach it through the
    // project.
    auto* modul = new NamedModul(&project, name);
    project.Add(modul);
    for (const Entry& e : entries)
        modul->MessageList()->Add(new TNLMessage(modul->MessageList(), e.State, e.Caption, e.Text, false));
    return modul;
}

// Builds the headline part of a hint: Head("X", "Red") gives
// [COLOR=Red][B][SIZE=14]X[/SIZE][/B][/COLOR] followed by two line breaks, the second of which
// leaves an empty line before the body.
QString Head(const QString& text, const QString& colour)
{
    return u"[COLOR="_qs + colour + u"][B][SIZE=14]"_qs + text + u"[/SIZE][/B][/COLOR]\r\n\r\n"_qs;
}
// Builds one body line with a single line break at its end, so several calls can simply be joined
// with +.
QString Line(const QString& text) { return u"[COLOR=Black][SIZE=12]"_qs + text + u"[/SIZE][/COLOR]\r\n"_qs; }

// The hints are compared character by character with the label's caption, so spelling, tags and
// line breaks must all match what the view produces.
const QString kErrorHint = Head(u"Das Projekt enthält Fehler"_qs, u"Red"_qs) +
                           Line(u"Eine vollständige Berabeitung des Projekts nicht ermöglichen."_qs) +
                           Line(u"Bitte beheben Sie zunächst alle Fehler."_qs);
const QString kWarningHint = Head(u"Das Projekt enthält Warnmeldungen"_qs, u"Black"_qs) +
                             Line(u"Bitte vergewissern Sie sich ob Sie diese Warnungen akzeptieren möchten."_qs);
const QString kCorrectHint = Head(u"Das Projekt ist korrekt erstellt"_qs, u"Green"_qs) +
                             Line(u"Sie können jetzt im Bereich [I]\"Anfrage/Bestellung\"[/I]"_qs) +
                             Line(u"eine Anfrage stellen oder eine Bestellung aufgeben."_qs);
// Has the same headline as kCorrectHint and differs only in the body, so just a comparison of the
// whole caption tells the two apart.
const QString kInfoHint =
    Head(u"Das Projekt ist korrekt erstellt"_qs, u"Green"_qs) + Line(u"Bitte beachten Sie die Hinweise."_qs);

// Delivers only queued method calls, for all receivers of this thread, and leaves other posted
// events waiting. A test can therefore change the model between a click and the request that the
// click queued.
void RunPostedCalls() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

// Renders the widget in every run, so drawing is exercised even when no picture is kept.
void Shoot(QWidget& widget, const QString& name)
{
    const QPixmap shot = widget.grab();
    EXPECT_FALSE(shot.isNull());
    // The picture is written only if this variable names a directory; otherwise the null check
    // above is the whole test.
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
    }
}

/// The view on a project, shown at a fixed size, with a show-place handler of the test.
class FinalInspectionTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the handler goes before the vector its lambda writes
    // to, and the view goes before the project it displays.
    k40::Tk40Project project;
    TfrmFinalInspectionView view;
    // Holds bare pointers in the order of the requests. A message may already be gone when a test
    // looks here, so the entries are compared by address and not dereferenced.
    std::vector<TNLMessage*> shown;
    ScopedSlot<TShowMessagePlaceHandler> handler{ShowMessagePlaceHandlerSlot(),
                                                 [this](TNLMessage* m) { shown.push_back(m); }};

    // Needed before tests that ask isVisible, send clicks or measure rows. The fixed width matters
    // because row heights depend on how the text wraps.
    void Show()
    {
        view.resize(640, 600);
        view.show();
        QApplication::processEvents();
    }
    // The events must run after SetData before anything is read, because the tests expect the tree
    // and headline only once pending work is done.
    void Refresh()
    {
        view.SetData(&project);
        QApplication::processEvents();
    }
    // Yields null for an index without a group, which is why tests assert the group count first
    // where it is in question.
    QTreeWidgetItem* Group(int index) const { return view.tlMessage->topLevelItem(index); }
    // visualItemRect gives viewport coordinates, so the point is only right for events sent to the
    // viewport, not to the tree widget itself.
    QPoint Centre(QTreeWidgetItem* node) const { return view.tlMessage->visualItemRect(node).center(); }
    // Clicks and then runs the queued request at once. A test that wants to act in between has to
    // send the mouse click itself.
    void Click(QTreeWidgetItem* node)
    {
        QTest::mouseClick(view.tlMessage->viewport(), Qt::LeftButton, {}, Centre(node));
        RunPostedCalls();
    }
};

// Runs one module through a table of message mixes. The expected group state is the gravest one
// counted: error before warning before info. Questions and msNone messages are counted nowhere,
// and questions alone form no group, yet both appear as rows once another message has opened the
// group.
TEST_F(FinalInspectionTest, GroupsCountsAndHeadlineFollowTheMessages)
{
    struct Case {
        const char* Name;
        std::vector<Entry> Messages;
        // When this is false the loop stops after the group count, so GroupState is not looked at
        // in those cases.
        bool Grouped;
        MS GroupState;
        int Errors, Warnings, Infos;
        QString Hint;
        // Checked apart from Grouped: an empty tree could still be visible, and the view is
        // expected to hide it.
        bool ListShown;
    };
    const Case cases[] = {
        {"one info, two questions",
         {{MS::msInfo, u"i"_qs}, {MS::msQuestion, u"q1"_qs}, {MS::msQuestion, u"q2"_qs}},
         true, MS::msInfo, 0, 0, 1, kInfoHint, true},
        {"questions only", {{MS::msQuestion, u"q1"_qs}, {MS::msQuestion, u"q2"_qs}}, false, MS::msNone, 0, 0, 0,
         kCorrectHint, false},
        {"nothing", {}, false, MS::msNone, 0, 0, 0, kCorrectHint, false},
        // A strict error is counted as an error: the project is not correct.
        {"strict error only", {{MS::msStrictError, u"s"_qs}}, true, MS::msError, 1, 0, 0, kErrorHint, true},
        {"warning before info", {{MS::msInfo, u"i"_qs}, {MS::msWarning, u"w"_qs}}, true, MS::msWarning, 0, 1, 1,
         kWarningHint, true},
        {"error over warning",
         {{MS::msWarning, u"w"_qs}, {MS::msError, u"e"_qs}, {MS::msNone, u"n"_qs}},
         true, MS::msError, 1, 1, 0, kErrorHint, true},
    };
    // isVisible is true only if the parents are shown too, so the view must be on screen before
    // the first case.
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Empties the project so that the new module is again index 0 and its caption begins with
        // "1:".
        project.Clear();
        AddModul(project, u"Verteiler"_qs, c.Messages);
        Refresh();
        EXPECT_EQ(view.ErrorCountSum(), c.Errors);
        EXPECT_EQ(view.WarningCountSum(), c.Warnings);
        EXPECT_EQ(view.InfoCountSum(), c.Infos);
        EXPECT_EQ(view.lHInt->Caption(), c.Hint);
        EXPECT_EQ(view.tlMessage->isVisible(), c.ListShown);
        // An assertion that ends the test, since Group(0) below would be null without a group.
        ASSERT_EQ(view.tlMessage->topLevelItemCount(), c.Grouped ? 1 : 0);
        if (!c.Grouped)
            continue;
        QTreeWidgetItem* group = Group(0);
        EXPECT_EQ(group->text(TfrmFinalInspectionView::tlcCaption), u"1:  Verteiler"_qs);
        EXPECT_EQ(group->data(TfrmFinalInspectionView::tlcState, Qt::DisplayRole).toInt(), int(c.GroupState));
        // Compares addresses: the group must refer to the module's own list, not to a copy.
        EXPECT_EQ(TfrmFinalInspectionView::NodeMessageList(group), project.GetModul(0)->MessageList());
        EXPECT_TRUE(group->isExpanded());
        // Every message is a row, in list order and without filter.
        ASSERT_EQ(group->childCount(), int(c.Messages.size()));
        // The row count asserted above keeps i inside c.Messages. The same i picks the row, the
        // message and the entry, so a sorted or filtered tree would fail here.
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* row = group->child(i);
            TNLMessage* message = project.GetModul(0)->MessageList()->GetListItem(i);
            EXPECT_EQ(TfrmFinalInspectionView::NodeMessage(row), message);
            EXPECT_EQ(row->text(TfrmFinalInspectionView::tlcCaption), c.Messages[size_t(i)].Caption);
            EXPECT_EQ(row->text(TfrmFinalInspectionView::tlcMessage), c.Messages[size_t(i)].Text);
            EXPECT_EQ(row->data(TfrmFinalInspectionView::tlcState, Qt::DisplayRole).toInt(),
                      int(c.Messages[size_t(i)].State));
        }
    }
}

// The number in a caption is the module's position in the project, not the position of its group.
// With the second module left out, the module at index 2 still reads "3:  Verteiler C" although it
// is the second group.
TEST_F(FinalInspectionTest, ProjectDataComeFirstAndModulesNumberFromOne)
{
    // Without a module the project's own validation reports it, under the project data.
    Refresh();
    ASSERT_EQ(view.tlMessage->topLevelItemCount(), 1);
    EXPECT_EQ(Group(0)->text(TfrmFinalInspectionView::tlcCaption), u"Projekdaten"_qs);
    EXPECT_EQ(TfrmFinalInspectionView::NodeMessageList(Group(0)), project.MessageList());
    ASSERT_EQ(Group(0)->childCount(), 1);
    EXPECT_EQ(Group(0)->child(0)->text(TfrmFinalInspectionView::tlcCaption), u"Projekt"_qs);
    EXPECT_EQ(view.lHInt->Caption(), kErrorHint);

    AddModul(project, u"Verteiler A"_qs, {{MS::msWarning, u"a"_qs}});
    AddModul(project, u"Weiche"_qs, {{MS::msQuestion, u"b"_qs}});
    AddModul(project, u"Verteiler C"_qs, {{MS::msInfo, u"c"_qs}});
    // Refreshes without a new SetData: the view still holds the project and must read its changed
    // contents.
    view.UpdateMain();
    QApplication::processEvents();
    // The project validated again: its message is gone; the quiet second module has no group.
    ASSERT_EQ(view.tlMessage->topLevelItemCount(), 2);
    EXPECT_EQ(Group(0)->text(TfrmFinalInspectionView::tlcCaption), u"1:  Verteiler A"_qs);
    EXPECT_EQ(Group(1)->text(TfrmFinalInspectionView::tlcCaption), u"3:  Verteiler C"_qs);
    EXPECT_EQ(view.WarningCountSum(), 1);
    EXPECT_EQ(view.InfoCountSum(), 1);
    EXPECT_EQ(view.ErrorCountSum(), 0);
    EXPECT_EQ(view.lHInt->Caption(), kWarningHint);
}

/// A project with the program's project data, whose checks the validation runs.
class DataProject : public k40::Tk40Project {
public:
    // The data object is created with this project as its parent and kept for the accessors below.
    DataProject() : m_data(new kp7::Tkp7ProjectData(this)) {}
    // The data is owned here and deleted before the base class destructor runs.
    ~DataProject() override { delete m_data; }
    k40::TK40ProjectData* GetProjectData() const override { return m_data; }
    kp7::Tkp7ProjectData* Data() const { return m_data; }

private:
    kp7::Tkp7ProjectData* m_data;
};

// Fills name, street, postcode and town, the fields with which the test below expects an address
// to raise no error.
void Complete(TNLAddress& address)
{
    address.SetName1(u"Muster GmbH"_qs);
    address.SetStrNr(u"Hauptstraße 1"_qs);
    address.SetPLZ(u"12345"_qs);
    address.SetOrt(u"Musterstadt"_qs);
}

// Uses its own project instead of the fixture's, because only DataProject supplies project data to
// validate. The view is declared after the project and is therefore destroyed first.
TEST(FinalInspection, EachRefreshValidatesTheProjectDataAgain)
{
    DataProject project;
    // The module has no messages. It is there so that the complaint about a project without
    // modules does not mix with the three errors expected below.
    auto* modul = new NamedModul(&project, u"Verteiler"_qs);
    project.Add(modul);
    TfrmFinalInspectionView view;
    view.SetData(&project);
    QApplication::processEvents();
    // Sender, recipient and commission are missing: three errors of the project data.
    ASSERT_EQ(view.tlMessage->topLevelItemCount(), 1);
    QTreeWidgetItem* group = view.tlMessage->topLevelItem(0);
    EXPECT_EQ(group->text(TfrmFinalInspectionView::tlcCaption), u"Projekdaten"_qs);
    EXPECT_EQ(group->data(TfrmFinalInspectionView::tlcState, Qt::DisplayRole).toInt(), int(MS::msError));
    // Comparing the collected captions as one list fixes their number and their order together.
    QStringList captions;
    for (int i = 0; i < group->childCount(); ++i)
        captions << group->child(i)->text(TfrmFinalInspectionView::tlcCaption);
    EXPECT_EQ(captions, (QStringList{u"Absender"_qs, u"Empfänger"_qs, u"Kommission"_qs}));
    EXPECT_EQ(view.ErrorCountSum(), 3);
    EXPECT_EQ(view.lHInt->Caption(), kErrorHint);

    // With both addresses and the commission filled in, all three reasons for an error are
    // removed, and the next update must find none.
    Complete(*project.Data()->Absender());
    Complete(*project.Data()->Empfaenger());
    project.Data()->KommissionData()->SetKommission(u"Neubau Halle 3"_qs);
    view.UpdateMain();
    QApplication::processEvents();
    EXPECT_EQ(view.tlMessage->topLevelItemCount(), 0);
    // The list itself must be empty, not just the tree: validating again has to remove the earlier
    // messages rather than add to them.
    EXPECT_EQ(project.MessageList()->GetCount(), 0);
    EXPECT_EQ(view.lHInt->Caption(), kCorrectHint);
    // The view is never shown in this test, so isVisible would be false in any case. isVisibleTo
    // asks whether the list would appear if the view did.
    EXPECT_FALSE(view.tlMessage->isVisibleTo(&view));
}

// Separates two kinds of state: the tree follows the current data, while the headline changes only
// when a project is evaluated.
TEST_F(FinalInspectionTest, DesignTextUntilTheFirstRefreshAndOnlyProjectsAreShown)
{
    EXPECT_EQ(view.lHInt->Caption(), TfrmFinalInspectionView::DesignHint());
    EXPECT_TRUE(view.lHInt->Caption().startsWith(u"[COLOR=Red][U][B][SIZE=14]ACHTUNG:[/U][/B][/SIZE]\r\n"_qs));
    AddModul(project, u"Verteiler"_qs, {{MS::msInfo, u"i"_qs}});
    // Anything but a project is none: the list empties, the headline keeps its text.
    view.SetData(project.MessageList());
    QApplication::processEvents();
    // Both accessors must be null even though a valid object was passed in, so the type is checked
    // before the object is stored.
    EXPECT_EQ(view.Project(), nullptr);
    EXPECT_EQ(view.Data(), nullptr);
    EXPECT_EQ(view.tlMessage->topLevelItemCount(), 0);
    EXPECT_EQ(view.lHInt->Caption(), TfrmFinalInspectionView::DesignHint());

    Refresh();
    EXPECT_EQ(view.tlMessage->topLevelItemCount(), 1);
    view.SetData(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(view.tlMessage->topLevelItemCount(), 0);
    // The headline still describes the last project shown. That project had one info message,
    // hence kInfoHint and not the design text.
    EXPECT_EQ(view.lHInt->Caption(), kInfoHint);
}

// Compares a short and a long message at two widths. The short row stays at 64 pixels in both,
// while the long one must exceed 64 and grow further when the view narrows from 640 to 360.
TEST_F(FinalInspectionTest, RowHeightsFollowTheTextAndTheWidth)
{
    // Twelve repetitions make the text long enough to wrap at either width.
    const QString longText = QString(u"Der Abstand der Stutzen ist kleiner als der kleinste zulässige Wert. "_qs).repeated(12);
    AddModul(project, u"Verteiler"_qs, {{MS::msWarning, u"kurz"_qs, u"eng"_qs}, {MS::msWarning, u"lang"_qs, longText}});
    Show();
    Refresh();
    QTreeWidgetItem* group = Group(0);
    EXPECT_EQ(view.tlMessage->visualItemRect(group).height(), 48);
    EXPECT_EQ(view.tlMessage->visualItemRect(group->child(0)).height(), 64);
    const int wide = view.tlMessage->visualItemRect(group->child(1)).height();
    EXPECT_GT(wide, 64);
    // The height the tree has laid out must equal the height the view calculates, otherwise text
    // would be cut off or leave a gap.
    EXPECT_EQ(wide, view.tlMessageGetNodeHeight(group->child(1)));

    // The item pointers fetched earlier are used again after the resize, so the rows have to be
    // measured anew and not rebuilt.
    view.resize(360, 600);
    QApplication::processEvents();
    const int narrow = view.tlMessage->visualItemRect(group->child(1)).height();
    EXPECT_GT(narrow, wide);
    EXPECT_EQ(narrow, view.tlMessageGetNodeHeight(group->child(1)));
    EXPECT_EQ(view.tlMessage->visualItemRect(group->child(0)).height(), 64);
}

TEST_F(FinalInspectionTest, AClickOnAMessageRowAsksOnceForItsPlace)
{
    AddModul(project, u"Verteiler"_qs, {{MS::msError, u"e"_qs}, {MS::msInfo, u"i"_qs}});
    Show();
    Refresh();
    QTreeWidgetItem* group = Group(0);
    // A group row stands for a list and not for a single message, so clicking it must request
    // nothing.
    Click(group);
    EXPECT_TRUE(shown.empty());

    Click(group->child(1));
    // Comparing the whole vector also proves that one click gave exactly one request.
    EXPECT_EQ(shown, std::vector<TNLMessage*>{project.GetModul(0)->MessageList()->GetListItem(1)});
    Click(group->child(0));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], project.GetModul(0)->MessageList()->GetListItem(0));

    // Below the last row there is nothing to click.
    const QRect last = view.tlMessage->visualItemRect(group->child(1));
    // The point lies 20 pixels under the last row, in the empty part of the viewport where no item
    // is found.
    QTest::mouseClick(view.tlMessage->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
    RunPostedCalls();
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(FinalInspectionTest, AMessageFreedBeforeTheRequestRunsStillShowsThePlaceOfItsObject)
{
    AddModul(project, u"Verteiler"_qs, {{MS::msError, u"e"_qs}, {MS::msInfo, u"i"_qs}});
    Show();
    Refresh();
    // Sent directly instead of through Click, which would run the queued request before the
    // message can be deleted.
    QTest::mouseClick(view.tlMessage->viewport(), Qt::LeftButton, {}, Centre(Group(0)->child(0)));
    // A discarded change takes the message with it before the queued request runs; the object
    // it is about lives on, and its place is shown from a copy of the message.
    TNLMessage* freed = project.GetModul(0)->MessageList()->GetListItem(0);
    project.GetModul(0)->MessageList()->Delete(0);
    RunPostedCalls();
    ASSERT_EQ(shown.size(), 1u);
    // The old pointer is only compared as an address; it must not be dereferenced after the Delete
    // above.
    EXPECT_NE(shown[0], freed);
}

// The rows outlive their messages until the next refresh, so a click has to establish that the
// message still exists before asking for its place.
TEST_F(FinalInspectionTest, RowsOfMessagesGoneSinceTheFillAskForNothing)
{
    AddModul(project, u"Verteiler"_qs, {{MS::msError, u"e"_qs}, {MS::msInfo, u"i"_qs}});
    AddModul(project, u"Weiche"_qs, {{MS::msWarning, u"w"_qs}});
    Show();
    Refresh();
    // The model changed without a refresh yet: a message removed, a whole module deleted.
    project.GetModul(0)->MessageList()->Delete(0);
    project.Delete(1);
    Click(Group(0)->child(0));
    // Here the message list has gone along with its module, so there is nothing left to search,
    // unlike the click before.
    Click(Group(1)->child(0));
    EXPECT_TRUE(shown.empty());
    // The row of the message that stayed still asks.
    Click(Group(0)->child(1));
    // Row 1 now belongs to the message at list index 0, because the first was deleted. A row must
    // therefore find its message by identity and not by its position.
    EXPECT_EQ(shown, std::vector<TNLMessage*>{project.GetModul(0)->MessageList()->GetListItem(0)});
}

TEST_F(FinalInspectionTest, GroupsStayOpenAndMessageRowsShowTheHand)
{
    AddModul(project, u"Verteiler"_qs, {{MS::msWarning, u"w"_qs}});
    Show();
    Refresh();
    QTreeWidgetItem* group = Group(0);
    // No events are processed before the next check, so the refusal to collapse has to take effect
    // within this call.
    view.tlMessage->collapseItem(group);
    EXPECT_TRUE(group->isExpanded());
    // Starts as true so that the false expected afterwards can only come from the handler.
    bool allow = true;
    view.tlMessageCollapsing(group, allow);
    EXPECT_FALSE(allow);

    // The handler is called with a viewport position directly, so the result does not depend on
    // where the real pointer is.
    view.tlMessageMouseMove(Centre(group->child(0)));
    EXPECT_EQ(view.tlMessage->viewport()->cursor().shape(), Qt::PointingHandCursor);
    view.tlMessageMouseMove(Centre(group));
    EXPECT_EQ(view.tlMessage->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FinalInspectionTest, RowsAreDrawnOnTheListBackground)
{
    AddModul(project, u"Verteiler"_qs,
             {{MS::msStrictError, u"Stutzen 1: Länge"_qs, u"Die Länge ist zu kurz."_qs},
              {MS::msInfo, u"Stutzen 2: Höhe"_qs, u"Die Höhe wurde angepasst."_qs}});
    AddModul(project, u"Weiche"_qs, {{MS::msWarning, u"Isolierung"_qs, u"Keine Isolierung gewählt."_qs}});
    Show();
    Refresh();
    // Taken before the pixel checks, so a picture is available for comparison if one of them
    // fails.
    Shoot(view, u"final-inspection"_qs);
    // Grabbing the viewport rather than the view makes the image coordinates agree with
    // visualItemRect, as long as one logical pixel is one device pixel.
    const QImage list = view.tlMessage->viewport()->grab().toImage();
    QTreeWidgetItem* group = Group(0);
    const QRect groupRect = view.tlMessage->visualItemRect(group);
    const QRect rowRect = view.tlMessage->visualItemRect(group->child(0));
    // The group row on the background, the message row white inside its outline, its right
    // 16 pixels background again.
    EXPECT_EQ(list.pixelColor(groupRect.right() - 2, groupRect.top() + 2), TfrmFinalInspectionView::BackgroundColor());
    EXPECT_EQ(list.pixelColor(rowRect.center().x(), rowRect.bottom() - 6), QColor(Qt::white));
    EXPECT_EQ(list.pixelColor(rowRect.right() - 8, rowRect.center().y()), TfrmFinalInspectionView::BackgroundColor());
    EXPECT_EQ(list.pixelColor(rowRect.center().x(), rowRect.top()), TfrmFinalInspectionView::BackgroundColor());
    // The strict error's text is red somewhere in its lines.
    bool red = false;
    for (int y = rowRect.top() + 24; y < rowRect.bottom() - 2 && !red; ++y)
        for (int x = rowRect.left() + 40; x < rowRect.left() + 200 && !red; ++x) {
            // Looks for a strongly red pixel instead of one exact colour, since smoothed glyph
            // edges blend with the white ground. White fails the green limit and black fails the
            // red one.
            const QColor c = list.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(red);
}

// Calls the delegate's paint directly on an image, so the hover state is set through the style
// option and no real mouse is involved.
TEST_F(FinalInspectionTest, AMessageRowTurnsGreyWhileTheMouseIsOverIt)
{
    AddModul(project, u"Verteiler"_qs, {{MS::msInfo, u"i"_qs}});
    Show();
    Refresh();
    QTreeWidgetItem* row = Group(0)->child(0);
    const QModelIndex index = view.tlMessage->indexFromItem(row);
    // Uses the viewport's width and the calculated height, so the row is painted at the size it
    // has in the list but with its origin at 0, 0.
    const QRect rect(0, 0, view.tlMessage->viewport()->width(), view.tlMessageGetNodeHeight(row));
    struct Case {
        bool Hot;
        QColor Fill;
    };
    for (const Case& c : {Case{false, QColor(Qt::white)}, Case{true, QColor(240, 240, 240)}}) {
        SCOPED_TRACE(c.Hot);
        QImage image(rect.size(), QImage::Format_ARGB32);
        // Magenta marks pixels the delegate did not touch: a corner left unpainted would keep this
        // colour and fail the background checks.
        image.fill(Qt::magenta);
        QStyleOptionViewItem option;
        option.rect = rect;
        // The mouse-over flag is the only difference between the two cases, so a change of fill
        // must come from it.
        option.state = QStyle::State_Enabled | (c.Hot ? QStyle::State_MouseOver : QStyle::State_None);
        QPainter painter(&image);
        view.tlMessage->itemDelegate()->paint(&painter, option, index);
        // Painting has to be finished before the image is read.
        painter.end();
        EXPECT_EQ(image.pixelColor(rect.center().x(), rect.bottom() - 6), c.Fill);
        // The whole cell is drawn: the corners lie on the background.
        EXPECT_EQ(image.pixelColor(0, 0), TfrmFinalInspectionView::BackgroundColor());
        EXPECT_EQ(image.pixelColor(rect.right(), rect.bottom()), TfrmFinalInspectionView::BackgroundColor());
    }
}

} // namespace

} // namespace tfrmfinalinspectionviewtest
