/*
 * Tests the project data page against real project documents: keys and clicks go into its widgets,
 * and the project, its message list and the document's modified flag are read back. The fixture
 * supplies a firm address and a user setting through global pointers, which have to be set before
 * the first document is created and reset before the settings are destroyed. Further documents can
 * be opened beside the one shown, which lets the tests check that a saved default reaches later
 * projects but not open ones, and that a page survives the closing of its project.
 */
#include "kp7/frame/TfrmKP7ProjectData.h"

#include "kp7/data/KP7Fixtures.h"
#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/TK40SettingUser.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/frame/TfrmAnschriftLang.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/ui/TNLGroupBox.h"
#include "nlib/util/DateTime.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace nlib;
using namespace kp7;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmkp7projectdatatest {

namespace {

// The widget is rendered on every call, so a page that cannot be drawn fails the test even where
// no picture is wanted. A file is written only if the environment variable names a folder, and
// that folder must exist or saving fails.
void Shoot(QWidget& widget, const QString& name)
{
    const QPixmap shot = widget.grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
    }
}

/// Types the text key by key; characters beyond ASCII arrive as the text of an unknown key, as
/// a keyboard layout delivers them.
void TypeKeys(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // keyClick with a char handles ASCII only. In "Planungsbüro" the P (80) takes this way,
        // while the ü (252) is sent as text without a key code.
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the field's content, since the first key overwrites the selection. An empty text would
// leave the old content selected but unchanged.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    TypeKeys(edit, text);
}

// Lets a test ask for an error by its caption, whatever its position in the list.
QStringList Captions(TNLMessageList* list)
{
    QStringList captions;
    for (int i = 0; i < list->GetCount(); ++i)
        captions << list->GetListItem(i)->Caption();
    return captions;
}

/// A project document of the program's own document type on the demo database, with the firm's
/// address in a temporary "System" setting and a user setting that writes into a temporary
/// folder; the page shows its project data.
class ProjectDataTest : public test::KP7DemoTDBFixture {
protected:
    ProjectDataTest()
    {
        // The firm's address has to be complete before the first project is created, because a new
        // project already shows it as recipient.
        system.KORVAAnschrift()->SetName1(u"KORVA GmbH"_qs);
        system.KORVAAnschrift()->SetStrNr(u"Werkstraße 1"_qs);
        system.KORVAAnschrift()->SetPLZ(u"12345"_qs);
        system.KORVAAnschrift()->SetOrt(u"Musterstadt"_qs);
        user.SetMode(TSettingsMode::smReadWrite);
        // The setting writes to its file where that file is; the regular place needs a program.
        user.SetFileName(dir.filePath(u"KP7.Setting.User.xml"_qs));
        // Opening for writing creates the file, still empty; the temporary QFile closes it again
        // at the end of the statement.
        QFile(user.FileName()).open(QIODevice::WriteOnly);
        // The program reaches its settings through these static pointers, so they are set before
        // New() creates a project. They point at members of this fixture and must not outlive it.
        k40::TK40ApplData::SettingSystem = &system;
        k40::TK40ApplData::SettingUser = &user;
        // Several documents may be open at once, as some tests create others beside the one on the
        // page.
        docs.SetMode(TFileHandlerMode::fhmMulti);
        fileClass = docs.RegisterFileClass(u"KORplan7"_qs, u"neue KORplan7 Datei"_qs, u"*.kp7"_qs, nullptr, nullptr,
                                           {TNLFileClassOption::foNew, TNLFileClassOption::foOpen,
                                            TNLFileClassOption::foSave, TNLFileClassOption::foClose});
        // Comes before the first New(), which expects the data of a created document to be a
        // TKP7FileHandler.
        events.Bind(fileClass);
        item = New(&project);
        view.resize(1100, 560);
        view.show();
        view.SetData(project->KP7ProjectData());
        QApplication::processEvents();
    }
    // Taken down from the outside in: the page lets go of the project data, then the documents go
    // while the settings are still reachable, and last the static pointers are cleared. A later
    // test would otherwise find them pointing at destroyed members.
    ~ProjectDataTest() override
    {
        view.SetData(nullptr);
        docs.DeleteAll();
        k40::TK40ApplData::SettingSystem = nullptr;
        k40::TK40ApplData::SettingUser = nullptr;
    }

    // Creates a document and gives back both its item, needed for the modified flag and for
    // closing, and the project inside it. Documents left open are deleted by the destructor.
    TNLFileItem* New(Tkp7Project** AProject)
    {
        TNLFileItem* created = docs.New(fileClass);
        *AProject = dynamic_cast<Tkp7Project*>(dynamic_cast<TKP7FileHandler*>(created->Data())->Project());
        return created;
    }

    // Members are destroyed in reverse order, so the page and the documents go before the
    // settings, and the folder holding the setting file is removed last.
    QTemporaryDir dir;
    k40::TK40SettingSystem system;
    k40::TK40SettingUser user;
    TNLFileHandler docs;
    TNLFileClass* fileClass = nullptr;
    TKP7FileEvents events;
    Tkp7Project* project = nullptr;
    TNLFileItem* item = nullptr;
    // Records the program's messages, so a test can read their text and none of them waits for a
    // user.
    apptest::TNLRecordingUI ui;
    TfrmKP7ProjectData view;
};

TEST_F(ProjectDataTest, ThePageWithItsGroupsLabelsAndMandatoryFields)
{
    EXPECT_EQ(view.gbProjektdaten->Header().Caption(), u"Projektdaten"_qs);
    EXPECT_EQ(view.lKommission->text(), u"*  Kommission"_qs);
    EXPECT_EQ(view.lBezeichnung->text(), u"Bezeichnung"_qs);
    EXPECT_EQ(view.lSachbearbeiter->text(), u"Sachbearbeiter"_qs);
    EXPECT_EQ(view.lLieferDatum->text(), u"Liefertermin"_qs);
    EXPECT_EQ(view.frmAnschrift->gbContent->Header().Caption(), u"Absender"_qs);
    EXPECT_EQ(view.frmEmpfaenger->gbContent->Header().Caption(), u"Empfänger"_qs);
    EXPECT_EQ(view.frmLieferanschrift->gbContent->Header().Caption(), u"Lieferanschrift"_qs);
    EXPECT_EQ(view.lLieferanschriftHinweis->text(), u"falls vom Absender abweichend "_qs);
    EXPECT_EQ(view.bSaveAsDefault->text(), u"als Vorgabe speichern"_qs);
    EXPECT_EQ(view.cbKORVADirekt->text(), u"Empfänger KORVA"_qs);
    EXPECT_EQ(view.lPflichtfelder->text(), u"(*) Pflichtfelder"_qs);
    // Sender and recipient mark name, street, postcode and town; the delivery address does not.
    for (TfrmAnschriftLang* frame : {view.frmAnschrift, view.frmEmpfaenger}) {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_EQ(frame->lName1->text(), u"* Name 1"_qs);
        EXPECT_EQ(frame->lStrNr->text(), u"* Straße Nr."_qs);
        EXPECT_EQ(frame->lPLZ->text(), u"* PLZ"_qs);
        // The town's label has no asterisk; of the four it is marked by its bold font alone.
        EXPECT_EQ(frame->lOrt->text(), u"Ort"_qs);
        for (QLabel* bold : {frame->lName1, frame->lStrNr, frame->lPLZ, frame->lOrt})
            EXPECT_TRUE(bold->font().bold());
        EXPECT_FALSE(frame->lName2->font().bold());
    }
    EXPECT_EQ(view.frmLieferanschrift->lName1->text(), u"Name 1"_qs);
    EXPECT_FALSE(view.frmLieferanschrift->lName1->font().bold());
    // The frames show the project's addresses.
    EXPECT_EQ(view.frmAnschrift->Address(), project->KP7ProjectData()->Absender());
    // Compared by address, because the frames must edit the project's own address objects and not
    // copies of them.
    EXPECT_EQ(view.frmEmpfaenger->Address(), project->KP7ProjectData()->Empfaenger());
    EXPECT_EQ(view.frmLieferanschrift->Address(), project->KP7ProjectData()->Lieferanschrift());
    EXPECT_EQ(view.Project(), project);

    // These entries only fill the page for the picture; nothing checks them here.
    TypeInto(view.eKommission, u"Neubau Halle 3"_qs);
    TypeInto(view.frmAnschrift->eName1, u"Planungsbüro Nord"_qs);
    Shoot(view, u"projectdata"_qs);
}

TEST_F(ProjectDataTest, TheFirmAsRecipientFillsAndLocksTheRecipientUntilUnticked)
{
    // A new project goes to the firm.
    Tkp7ProjectData* data = project->KP7ProjectData();
    // The steps below toggle the box, so they make sense only if it starts out ticked.
    ASSERT_TRUE(data->KORVADirekt());
    EXPECT_TRUE(view.cbKORVADirekt->isChecked());
    // True only if all recipient fields are in the given state. With some enabled and some not,
    // both allEnabled(true) and allEnabled(false) are false, so a half-locked address cannot pass.
    const auto allEnabled = [&](bool enabled) {
        for (QLineEdit* edit : view.frmEmpfaenger->Edits())
            if (edit->isEnabled() != enabled)
                return false;
        return true;
    };
    EXPECT_TRUE(allEnabled(false));
    EXPECT_EQ(view.frmEmpfaenger->eName1->text(), u"KORVA GmbH"_qs);

    // Unticking empties the recipient in the model as well as on the page and counts as a change
    // of the document.
    view.cbKORVADirekt->click();
    QApplication::processEvents();
    EXPECT_FALSE(data->KORVADirekt());
    EXPECT_TRUE(allEnabled(true));
    for (QLineEdit* edit : view.frmEmpfaenger->Edits())
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_TRUE(data->Empfaenger()->Name1().isEmpty());
    EXPECT_TRUE(item->Modified());

    // The fields were empty just before, so the address seen now must have been fetched again from
    // the setting.
    view.cbKORVADirekt->click();
    QApplication::processEvents();
    EXPECT_TRUE(data->KORVADirekt());
    EXPECT_TRUE(allEnabled(false));
    EXPECT_EQ(view.frmEmpfaenger->eName1->text(), u"KORVA GmbH"_qs);
    EXPECT_EQ(view.frmEmpfaenger->eOrt->text(), u"Musterstadt"_qs);
    EXPECT_EQ(data->Empfaenger()->StrNr(), u"Werkstraße 1"_qs);
}

TEST_F(ProjectDataTest, TypingTheSendersMandatoryFieldsRemovesItsErrorAndModifiesTheDocument)
{
    TypeInto(view.eKommission, u"Halle 3"_qs);
    // The sender's error has to be there at the start, otherwise its absence at the end would
    // prove nothing.
    ASSERT_TRUE(Captions(project->MessageList()).contains(u"Absender"_qs));
    EXPECT_EQ(project->KP7ProjectData()->KommissionData()->Kommission(), u"Halle 3"_qs);
    EXPECT_FALSE(Captions(project->MessageList()).contains(u"Kommission"_qs));
    // Each step names a field by a pointer to member, the text for it, and whether the sender's
    // error remains afterwards. Name, street and postcode leave it standing; the town as fourth
    // field removes it.
    const struct {
        QLineEdit* TfrmAnschriftLang::*Edit;
        QString Text;
        bool ErrorLeft;
    } steps[] = {{&TfrmAnschriftLang::eName1, u"Planungsbüro Nord"_qs, true},
                 {&TfrmAnschriftLang::eStrNr, u"Hafenweg 9"_qs, true},
                 {&TfrmAnschriftLang::ePLZ, u"20457"_qs, true},
                 {&TfrmAnschriftLang::eOrt, u"Hamburg"_qs, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Text.toStdString());
        TypeInto(view.frmAnschrift->*step.Edit, step.Text);
        EXPECT_EQ(Captions(project->MessageList()).contains(u"Absender"_qs), step.ErrorLeft);
    }
    EXPECT_EQ(project->KP7ProjectData()->Absender()->Ort(), u"Hamburg"_qs);

    // An address edit alone is a change of the document too.
    item->SetModified(false);
    // The typing above had already marked the document, so the flag was cleared by hand and can
    // now come only from this edit.
    TypeInto(view.frmLieferanschrift->eOrt, u"Kiel"_qs);
    EXPECT_TRUE(item->Modified());
}

TEST_F(ProjectDataTest, EditsOfTheProjectDataGoIntoTheModel)
{
    Tkp7ProjectData* data = project->KP7ProjectData();
    TypeInto(view.eBezeichnung, u"Heizung Nord"_qs);
    TypeInto(view.eSachbearbeiter, u"Frau Meier"_qs);
    EXPECT_EQ(data->Bezeichnung(), u"Heizung Nord"_qs);
    EXPECT_EQ(data->KommissionData()->Sachbearbeiter(), u"Frau Meier"_qs);

    // A postcode takes five characters.
    TypeInto(view.frmAnschrift->ePLZ, u"123456"_qs);
    EXPECT_EQ(data->Absender()->PLZ(), u"12345"_qs);

    // A date is stored as the day; clearing it stores 0 and shows it empty.
    view.eLieferDatum->setDate(QDate(2027, 3, 15));
    // The field and the model use different marks for "no date": NoDate() in the field, 0 in the
    // model. Both directions are checked, since a 0 read back must not turn into a real date.
    EXPECT_EQ(data->KommissionData()->LieferDatum(), EncodeDate(2027, 3, 15));
    view.eLieferDatum->setDate(TfrmKP7ProjectData::NoDate());
    EXPECT_EQ(data->KommissionData()->LieferDatum(), 0);
    // Reloads the page from the model, so the empty field seen next comes from the stored 0 and
    // not from the setDate call above.
    view.UpdateMain();
    QApplication::processEvents();
    EXPECT_EQ(view.eLieferDatum->date(), TfrmKP7ProjectData::NoDate());
    // Blanks count as empty here, hence the trimming.
    EXPECT_EQ(view.eLieferDatum->text().trimmed(), QString());

    // The page refreshes from the model.
    data->KommissionData()->SetLieferDatum(EncodeDate(2026, 12, 24));
    // The setters change only the model; UpdateMain then has to bring both values to the page.
    data->SetBezeichnung(u"Umbau"_qs);
    view.UpdateMain();
    QApplication::processEvents();
    EXPECT_EQ(view.eLieferDatum->text(), u"24.12.2026"_qs);
    EXPECT_EQ(view.eBezeichnung->text(), u"Umbau"_qs);
}

/// The field the keyboard focus is in (a date edit for its inner text line).
QWidget* FocusedField()
{
    // There may be no focused widget at all, and null is then passed on. If the focus is on the
    // date edit itself or on the line inside it, the date edit is returned, so callers can compare
    // with the field.
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

// Typed into the empty field or over a date, a date is kept once Tab leaves the field (or
// Return ends the typing); Tab and Shift+Tab go to the neighbouring fields.
TEST_F(ProjectDataTest, ATypedDeliveryDateIsKeptAndTabLeavesTheField)
{
    // Qt reports a focus widget only for the active window, and the checks below depend on it.
    view.activateWindow();
    k40::TKommissionData* kommission = project->KP7ProjectData()->KommissionData();
    // Before is the date in the field when typing starts, Ends the key that finishes it, and After
    // the date expected in both model and field.
    struct Case {
        QDate Before;
        QString Typed;
        Qt::Key Ends;
        QDate After;
    };
    for (const Case& c : {Case{TfrmKP7ProjectData::NoDate(), u"15.12.2027"_qs, Qt::Key_Tab, QDate(2027, 12, 15)},
                          Case{QDate(2026, 3, 1), u"15.12.2027"_qs, Qt::Key_Tab, QDate(2027, 12, 15)},
                          Case{TfrmKP7ProjectData::NoDate(), u"01.02.2028"_qs, Qt::Key_Return, QDate(2028, 2, 1)}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        view.eLieferDatum->setDate(c.Before);
        QApplication::processEvents();
        view.eSachbearbeiter->setFocus();
        // The field is entered by Tab from its neighbour, as a user would, because what is
        // selected on entry decides which part the first digits replace.
        QTest::keyClick(view.eSachbearbeiter, Qt::Key_Tab);
        ASSERT_EQ(FocusedField(), view.eLieferDatum);
        // Remembered because the ending key must go to the widget that took the digits; once Tab
        // is handled, the focus is elsewhere.
        QWidget* line = QApplication::focusWidget();
        TypeKeys(line, c.Typed);
        QTest::keyClick(line, c.Ends);
        QApplication::processEvents();
        EXPECT_EQ(kommission->LieferDatum(), EncodeDate(c.After.year(), c.After.month(), c.After.day()));
        EXPECT_EQ(view.eLieferDatum->text(), c.After.toString(u"dd.MM.yyyy"_qs));
        // Return ends the typing without a claim about the focus, so leaving the field is checked
        // for Tab alone.
        if (c.Ends == Qt::Key_Tab)
            EXPECT_NE(FocusedField(), view.eLieferDatum) << "Tab left the field";
    }
    // Shift+Tab from the empty field goes back to the field before.
    view.eLieferDatum->setDate(TfrmKP7ProjectData::NoDate());
    view.eLieferDatum->setFocus();
    // Qt delivers Shift+Tab as a key of its own, Key_Backtab, together with the Shift modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedField(), view.eSachbearbeiter);
}

// Tab from the commission walks every field of the page once and comes back to it.
TEST_F(ProjectDataTest, TabVisitsEveryFieldOfThePageOnce)
{
    view.activateWindow();
    QList<QWidget*> fields;
    for (QWidget* w : view.findChildren<QWidget*>()) {
        // Counts line edits, date edits, check boxes and buttons as fields. The line inside a date
        // edit is left out, as it would count the same field twice.
        const bool field = (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                           || qobject_cast<QDateEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QPushButton*>(w);
        // Disabled fields are no Tab stops, which takes out the locked recipient address.
        if (field && w->isVisible() && w->isEnabled() && w->focusPolicy() & Qt::TabFocus)
            fields.append(w);
    }
    // The project data, two addresses, the button and the box: the recipient is the firm's.
    ASSERT_GE(fields.size(), 24);
    // The start counts as visited, since the walk ends on returning to it without adding it again.
    view.eKommission->setFocus();
    QList<QWidget*> visited{view.eKommission};
    // The limit ends the walk if Tab never returns to the commission: with 24 fields it stops
    // after 48 steps. Stops caught in a smaller circle then show up with a count above 1.
    for (int i = 0; i < 2 * fields.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* at = FocusedField();
        if (at == view.eKommission)
            break;
        visited.append(at);
    }
    // A count of 0 means that Tab skipped the field, 2 or more that it came by repeatedly.
    for (QWidget* field : fields)
        EXPECT_EQ(visited.count(field), 1) << field->objectName().toStdString();
    // Collects stops that are not among the fields, by class and object name, so that the failure
    // message says which widget took the focus.
    QStringList others;
    for (QWidget* at : visited)
        if (!fields.contains(at))
            others.append(QString::fromUtf8(at->metaObject()->className()) + u" "_qs + at->objectName());
    EXPECT_TRUE(others.isEmpty()) << "no other stops: " << others.join(u", "_qs).toStdString();
}

// With no date set the calendar opens at today's month, with German names.
TEST_F(ProjectDataTest, TheCalendarOpensAtTodayInGerman)
{
    view.eLieferDatum->setDate(TfrmKP7ProjectData::NoDate());
    // Qt returns a calendar only if the date edit has its calendar popup switched on, so this
    // checks that setting too.
    QCalendarWidget* calendar = view.eLieferDatum->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->locale().language(), QLocale::German);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    // A click on the drop-down arrow at the right end.
    QTest::mouseClick(view.eLieferDatum, Qt::LeftButton, {}, QPoint(view.eLieferDatum->width() - 8, view.eLieferDatum->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(calendar->isVisible());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar->yearShown(), today.year());
    EXPECT_EQ(calendar->monthShown(), today.month());
    EXPECT_EQ(view.eLieferDatum->date(), TfrmKP7ProjectData::NoDate()) << "opening sets no date";
    EXPECT_EQ(project->KP7ProjectData()->KommissionData()->LieferDatum(), 0);
    // Closes the popup that contains the calendar, so it does not stay open beyond this test.
    calendar->window()->hide();
    QApplication::processEvents();
}

TEST_F(ProjectDataTest, SavingTheSenderAsDefaultServesLaterProjectsOnly)
{
    // Opened before the default is saved; its sender must be the same afterwards.
    Tkp7Project* open = nullptr;
    New(&open);
    const QString before = open->KP7ProjectData()->Absender()->Name1();
    TypeInto(view.frmAnschrift->eName1, u"Planungsbüro Nord"_qs);
    TypeInto(view.frmAnschrift->eOrt, u"Hamburg"_qs);
    view.bSaveAsDefault->click();
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Text, u"Die aktuelle Anschrift wurde\r\nals Vorgabe gespeichert."_qs);
    EXPECT_EQ(user.Absender()->Name1(), u"Planungsbüro Nord"_qs);
    // The setting has to keep an address of its own; sharing the project's object would let later
    // edits of the project change the default.
    EXPECT_NE(user.Absender(), project->KP7ProjectData()->Absender());

    Tkp7Project* later = nullptr;
    // Created after saving, so its sender has to come from the new default.
    New(&later);
    EXPECT_EQ(later->KP7ProjectData()->Absender()->Name1(), u"Planungsbüro Nord"_qs);
    EXPECT_EQ(later->KP7ProjectData()->Absender()->Ort(), u"Hamburg"_qs);
    EXPECT_EQ(open->KP7ProjectData()->Absender()->Name1(), before);

    // Read from disk while the setting object still exists, which shows that the click itself
    // writes the file and not some later clean-up.
    QFile file(user.FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(u"Planungsbüro Nord"_qs));
}

TEST_F(ProjectDataTest, OnlyProjectDataIsShownAndInsideABracketNothingIsWritten)
{
    // An address is not project data, so the page must end up showing nothing, including in its
    // address frames.
    view.SetData(project->KP7ProjectData()->Absender());
    QApplication::processEvents();
    EXPECT_EQ(view.ProjectData(), nullptr);
    EXPECT_EQ(view.Project(), nullptr);
    EXPECT_EQ(view.frmAnschrift->Address(), nullptr);
    // With nothing on the page, typing and saving have no target; the missing message shows that
    // no default was saved.
    TypeInto(view.eKommission, u"x"_qs);
    view.bSaveAsDefault->click();
    EXPECT_TRUE(ui.Messages.empty());

    view.SetData(project->KP7ProjectData());
    QApplication::processEvents();
    // Between BeginUpdate and EndUpdate the page treats changes of its fields as its own refresh,
    // so the typed text must not reach the model.
    view.BeginUpdate();
    TypeInto(view.eBezeichnung, u"Nie"_qs);
    view.EndUpdate();
    EXPECT_NE(project->KP7ProjectData()->Bezeichnung(), u"Nie"_qs);
}

} // namespace
} // namespace tfrmkp7projectdatatest

namespace tfrmkp7projectdatatest {
namespace {

// Uses a second page, so that closing its project leaves the fixture's page and project alone.
TEST_F(ProjectDataTest, AProjectThatGoesBeforeThePageLeavesNothingBehind)
{
    auto page = std::make_unique<TfrmKP7ProjectData>();
    {
        Tkp7Project* other = nullptr;
        TNLFileItem* otherItem = New(&other);
        page->SetData(other->KP7ProjectData());
        QApplication::processEvents();
        EXPECT_EQ(page->Project(), other);
        // Creating and showing the project may have marked it as changed; with the flag cleared
        // there is nothing to save when closing.
        otherItem->SetModified(false);
        ASSERT_TRUE(docs.Close(otherItem));
    }
    // The page is freed after its project: its change slot went with the project data.
    page.reset();
    // The fixture's page still shows its own project after the other document and the other page
    // are gone.
    EXPECT_EQ(view.Project(), project);
}

} // namespace
} // namespace tfrmkp7projectdatatest
