/*
 * Drives the template-name dialog and the product-template dialog with synthetic keys and clicks,
 * then checks what they return and what they leave in the caller's data. Control runs from a test
 * into Execute, from there into the overridden modal step, and back into the test's own lambda
 * while the dialog is visible. The product tests start from the same four modules and look at
 * three things separately: the tree rows, the project the dialog edits, and the caller's project,
 * which may change only on OK. Rows are addressed by position, so the order in which the fixture
 * inserts its modules matters to all of them.
 */
#include "kp7/dlg/TdlgProductTemplate.h"
#include "kp7/dlg/TdlgTemplateName.h"

#include "kp7/data/KP7Fixtures.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "kp7/data/TKP7FileData.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace nlib;
using namespace kp7;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdlgproducttemplatetest {

namespace {

// Renders the widget on every run, so an empty grab fails even when no directory is set; only the
// saving depends on KP7_SCREENSHOT_DIR. The directory must already exist, because QPixmap::save
// does not create it.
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
    // In "Kühlung" only the ü (code 252) takes the second branch; a cast to char would not keep
    // that value where char is signed.
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

/// A dialog whose modal step the test answers: Answer sees it shown, and its result is the
/// step's answer.
template <class Dialog>
class Answered : public Dialog {
public:
    // May stay empty, in which case the step shows the dialog and returns at once. The tests'
    // lambdas capture locals by reference, so a lambda must not run after the scope it was set in
    // has ended.
    std::function<void(Answered&)> Answer;

protected:
    // Starts no nested event loop: Answer runs synchronously, and the result is whatever its
    // clicks and keys left behind.
    int ExecModal() override
    {
        // A dialog used for several Execute calls would otherwise still carry the previous answer,
        // and a test could not tell that Enter had confirmed nothing.
        this->setResult(mrNone);
        this->show();
        // Focus checks and key handling need an active window, and the activation takes effect
        // only once the pending events have run.
        this->activateWindow();
        QApplication::processEvents();
        if (Answer)
            Answer(*this);
        // Taken before hiding, so that nothing hiding does to the dialog can change the answer.
        const int result = this->ModalResult();
        this->hide();
        return result;
    }
};

// One dialog object runs through four cases, each starting from the name "Vorlage". A refused name
// makes Execute return false and leaves the caller's string as it was; an accepted one comes back
// trimmed.
TEST(TemplateName, BlankNamesCannotBeConfirmedAndBlanksAroundANameAreTrimmed)
{
    struct Case {
        const char* Name;
        QString Typed;
        // Used twice: as the expected state of the OK button and as the expected return value of
        // Execute.
        bool CanConfirm;
        QString Result;
    };
    const Case cases[] = {
        {"empty", QString(), false, u"Vorlage"_qs},
        {"blanks only", u"   "_qs, false, u"Vorlage"_qs},
        {"blanks around", u"  Heizkreis Nord  "_qs, true, u"Heizkreis Nord"_qs},
        {"plain", u"Kühlung"_qs, true, u"Kühlung"_qs},
    };
    Answered<TdlgTemplateName> dialog;
    dialog.SetList({u"Heizkreis Süd"_qs, u"Kühlung"_qs});
    EXPECT_EQ(dialog.GetList(), (QStringList{u"Heizkreis Süd"_qs, u"Kühlung"_qs}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        dialog.Answer = [&](Answered<TdlgTemplateName>& d) {
            EXPECT_EQ(d.ComboBox1->currentText(), u"Vorlage"_qs);
            // In an editable combo box either the box or its line edit may report the focus, so
            // both are accepted.
            EXPECT_TRUE(d.ComboBox1->hasFocus() || d.ComboBox1->lineEdit()->hasFocus());
            // With everything selected, the first typed key replaces the preset name. The empty
            // case types nothing, so there Backspace has to remove it.
            d.ComboBox1->lineEdit()->selectAll();
            if (c.Typed.isEmpty())
                QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Backspace);
            else
                TypeKeys(d.ComboBox1->lineEdit(), c.Typed);
            EXPECT_EQ(d.BitBtn1->isEnabled(), c.CanConfirm);
            // Enter confirms only a name that is not blank.
            QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Return);
            // Still no result means Enter was refused, and the step is ended by the other button.
            // After an accepted Enter this click must not happen, as it could replace the result.
            if (d.ModalResult() == mrNone)
                d.BitBtn2->click();
        };
        QString name = u"Vorlage"_qs;
        EXPECT_EQ(dialog.Execute(name), c.CanConfirm);
        EXPECT_EQ(name, c.Result);
    }
    // The offered names are not grown by typing one.
    EXPECT_EQ(dialog.ComboBox1->count(), 2);
}

// Confirms "Heizkreis Nord" although only "Heizkreis Süd" is offered, so a name outside the list
// is accepted too.
TEST(TemplateName, TheDialogAsShown)
{
    Answered<TdlgTemplateName> dialog;
    dialog.SetList({u"Heizkreis Süd"_qs});
    dialog.Answer = [](Answered<TdlgTemplateName>& d) {
        EXPECT_EQ(d.windowTitle(), u"Produktvorlage merken"_qs);
        EXPECT_EQ(d.Label1->text(),
                  u"Geben Sie eine Bezeichnung für die Vorlage ein, oder wählen Sie einen Eintrag aus."_qs);
        EXPECT_TRUE(d.Label1->wordWrap());
        EXPECT_TRUE(d.ComboBox1->isEditable());
        EXPECT_EQ(d.ComboBox1->maxVisibleItems(), 12);
        Shoot(d, u"templatename"_qs);
        d.BitBtn1->click();
    };
    QString name = u"Heizkreis Nord"_qs;
    EXPECT_TRUE(dialog.Execute(name));
}

/// The product templates: a template file whose project holds four planned modules.
class ProductTemplateTest : public test::KP7DemoTDBFixture {
protected:
    ProductTemplateTest()
    {
        k40::Tk40Project* project = templates.K40Project();
        // Runs in parallel with names: the same index gives the kind and the designation of one
        // module.
        const tdb40::Tk40ProductTyp kinds[] = {tdb40::Tk40ProductTyp::Verteiler, tdb40::Tk40ProductTyp::HYS,
                                               tdb40::Tk40ProductTyp::Verteiler, tdb40::Tk40ProductTyp::Entleerrinne};
        const QString names[] = {u"Heizkreis Nord"_qs, u"Weiche Halle"_qs, u"Kühlung"_qs, u"Rinne"_qs};
        for (int i = 0; i < 4; ++i) {
            // Inserting at -1 appends, so the rows are 0 Heizkreis Nord, 1 Weiche Halle, 2 Kühlung
            // and 3 Rinne, the positions the tests count on.
            k40::Tk40Modul* modul = project->InsertModul(-1, kinds[i]);
            modul->SetBezeichnung(names[i]);
        }
    }
    // Reads the caller's project, not the dialog's, so a call from within Answer shows whether an
    // edit got through before OK.
    QStringList Names() const
    {
        QStringList names;
        k40::Tk40Project* project = templates.K40Project();
        for (int i = 0; i < project->GetCount(); ++i)
            names << project->GetModul(i)->Bezeichnung();
        return names;
    }
    static QStringList Rows(QTreeWidget* tree, int column)
    {
        QStringList rows;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            rows << tree->topLevelItem(i)->text(column);
        return rows;
    }
    // The row must exist: topLevelItem returns null for an index out of range, which would clear
    // the current row instead of setting it.
    static void Focus(Answered<TdlgProductTemplate>& d, int row)
    {
        d.cxTreeList1->setCurrentItem(d.cxTreeList1->topLevelItem(row));
        QApplication::processEvents();
    }

    // Declared before the dialog and therefore destroyed after it, so the data outlives the dialog
    // that was run on it.
    TKP7TemplateFileData templates;
    Answered<TdlgProductTemplate> dialog;
};

TEST_F(ProductTemplateTest, RowsShowNameAndDesignationAndTheDialogAsShown)
{
    dialog.Answer = [&](Answered<TdlgProductTemplate>& d) {
        EXPECT_EQ(d.windowTitle(), u"Produkt Vorlagen bearbeiten"_qs);
        EXPECT_EQ(d.cxTreeList1->headerItem()->text(0), u"Name"_qs);
        EXPECT_EQ(d.cxTreeList1->headerItem()->text(1), u"Bezeichnung"_qs);
        // The column headed "Name" holds the module's Bezeichnung(), while the one headed
        // "Bezeichnung" holds GetName(); the loop below checks the latter.
        EXPECT_EQ(Rows(d.cxTreeList1, 0), Names());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d.cxTreeList1->topLevelItem(i)->text(1), templates.K40Project()->GetModul(i)->GetName());
        EXPECT_EQ(d.cxTreeList1->topLevelItem(0)->background(1).color(), QColor(240, 240, 240));
        EXPECT_EQ(d.bMoveUp->text(), u"Auf"_qs);
        EXPECT_EQ(d.bMoveUp->toolTip(), u"ausgewählte Vorlage nach oben verschieben"_qs);
        EXPECT_EQ(d.bMoveDown->text(), u"Ab"_qs);
        EXPECT_EQ(d.bMoveDown->toolTip(), u"ausgewählte Vorlage nach unten verschieben"_qs);
        EXPECT_EQ(d.bDelete->text(), u"Löschen"_qs);
        EXPECT_EQ(d.bDelete->toolTip(), u"ausgewählte Vorlage löschen"_qs);
        // Without a focused row nothing can be done to one.
        d.cxTreeList1->setCurrentItem(nullptr);
        QApplication::processEvents();
        EXPECT_FALSE(d.bDelete->isEnabled());
        EXPECT_FALSE(d.bMoveUp->isEnabled());
        EXPECT_FALSE(d.bMoveDown->isEnabled());
        // click() does nothing on a disabled button, but the Delete key reaches the tree without
        // it, so both are tried before the rows are counted.
        d.bDelete->click();
        QTest::keyClick(d.cxTreeList1, Qt::Key_Delete);
        EXPECT_EQ(d.cxTreeList1->topLevelItemCount(), 4);
        Focus(d, 1);
        Shoot(d, u"producttemplate"_qs);
        d.bClose->click();
    };
    EXPECT_FALSE(dialog.Execute(&templates));
}

// Tries the shortcuts at both ends as well as the buttons, since a disabled button alone does not
// stop a key sent to the tree.
TEST_F(ProductTemplateTest, FirstUpAndLastDownAreDisabledAndTheirKeysIgnored)
{
    const QStringList before = Names();
    dialog.Answer = [&](Answered<TdlgProductTemplate>& d) {
        Focus(d, 0);
        EXPECT_FALSE(d.bMoveUp->isEnabled());
        EXPECT_TRUE(d.bMoveDown->isEnabled());
        QTest::keyClick(d.cxTreeList1, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(Rows(d.cxTreeList1, 0), before);
        Focus(d, 3);
        EXPECT_TRUE(d.bMoveUp->isEnabled());
        EXPECT_FALSE(d.bMoveDown->isEnabled());
        QTest::keyClick(d.cxTreeList1, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(Rows(d.cxTreeList1, 0), before);
        EXPECT_EQ(d.FocusedRow(), 3);

        // Moving keeps the focus on the moved template, in the copy and in the rows.
        QTest::keyClick(d.cxTreeList1, Qt::Key_Up, Qt::ControlModifier);
        // Rinne starts in row 3; Ctrl+Up takes it to row 2 and this click to row 1, ahead of
        // Weiche Halle and Kühlung.
        d.bMoveUp->click();
        QApplication::processEvents();
        EXPECT_EQ(d.FocusedRow(), 1);
        const QStringList moved{u"Heizkreis Nord"_qs, u"Rinne"_qs, u"Weiche Halle"_qs, u"Kühlung"_qs};
        EXPECT_EQ(Rows(d.cxTreeList1, 0), moved);
        EXPECT_EQ(d.RowModul(1)->Bezeichnung(), u"Rinne"_qs);
        // One step back down, from row 1 to row 2, makes the confirmed order differ from both the
        // original and the intermediate one.
        QTest::keyClick(d.cxTreeList1, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(d.FocusedRow(), 2);
        EXPECT_EQ(d.RowModul(2)->Bezeichnung(), u"Rinne"_qs);
        // The data stays as it was until OK.
        EXPECT_EQ(Names(), before);
        d.BitBtn1->click();
    };
    EXPECT_TRUE(dialog.Execute(&templates));
    EXPECT_EQ(Names(), (QStringList{u"Heizkreis Nord"_qs, u"Weiche Halle"_qs, u"Rinne"_qs, u"Kühlung"_qs}));
}

TEST_F(ProductTemplateTest, DeletingAllAndConfirmingLeavesNoTemplateAbortDiscards)
{
    const QStringList before = Names();
    struct Case {
        const char* Name;
        bool Confirm;
        QStringList After;
    };
    // Abort has to come first: it leaves the four templates in place for the second case, which
    // expects three rows after its first deletion.
    const Case cases[] = {{"abort", false, before}, {"confirm", true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        dialog.Answer = [&](Answered<TdlgProductTemplate>& d) {
            Focus(d, 0);
            // The Delete key and the button alike.
            QTest::keyClick(d.cxTreeList1, Qt::Key_Delete);
            EXPECT_EQ(d.cxTreeList1->topLevelItemCount(), 3);
            // Focusing row 0 before each click keeps the loop independent of the row the dialog
            // selects after a deletion; it relies on each click removing one row.
            while (d.cxTreeList1->topLevelItemCount() > 0) {
                Focus(d, 0);
                d.bDelete->click();
            }
            EXPECT_EQ(d.Project()->GetCount(), 0);
            QApplication::processEvents();
            EXPECT_FALSE(d.bDelete->isEnabled());
            (c.Confirm ? d.BitBtn1 : d.bClose)->click();
        };
        EXPECT_EQ(dialog.Execute(&templates), c.Confirm);
        EXPECT_EQ(Names(), c.After);
    }
}

// Names are compared without regard to case, but not with the row's own: "HEIZKREIS nord" in row 2
// clashes with row 0, while "KÜHLUNG" replaces "Kühlung" there.
TEST_F(ProductTemplateTest, ARenameToAnotherTemplatesNameInOtherCaseIsRefusedAndTheOldNameKept)
{
    // A failed ASSERT inside this lambda leaves only the lambda; the test itself goes on.
    const auto rename = [](Answered<TdlgProductTemplate>& d, int row, const QString& text) {
        Focus(d, row);
        d.cxTreeList1->editItem(d.cxTreeList1->topLevelItem(row), TdlgProductTemplate::tlcName);
        QApplication::processEvents();
        auto* editor = d.cxTreeList1->findChild<QLineEdit*>(u"eName"_qs);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(d.IsEditing());
        editor->selectAll();
        // The extra x is removed again, so "KÜHLUNGx" ends as "KÜHLUNG" with the cursor at its
        // end, where the Delete that follows finds nothing to remove.
        TypeKeys(editor, text + u'x');
        QTest::keyClick(editor, Qt::Key_Backspace);
        // While a name is edited, Delete is the editor's key, not the dialog's.
        QTest::keyClick(editor, Qt::Key_Delete);
        EXPECT_EQ(d.cxTreeList1->topLevelItemCount(), 4);
        // Every keystroke reaches the designation at once.
        EXPECT_EQ(d.RowModul(row)->Bezeichnung(), text);
        // Uniqueness is judged here and not while typing: until Return the module holds even a
        // clashing name, and afterwards the old one is back.
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(d.IsEditing());
    };
    dialog.Answer = [&](Answered<TdlgProductTemplate>& d) {
        rename(d, 2, u"HEIZKREIS nord"_qs);
        EXPECT_EQ(d.RowModul(2)->Bezeichnung(), u"Kühlung"_qs);
        EXPECT_EQ(d.cxTreeList1->topLevelItem(2)->text(0), u"Kühlung"_qs);
        EXPECT_EQ(d.cxTreeList1->topLevelItemCount(), 4);
        // Its own name in other case is no other template's.
        rename(d, 2, u"KÜHLUNG"_qs);
        EXPECT_EQ(d.cxTreeList1->topLevelItem(2)->text(0), u"KÜHLUNG"_qs);
        rename(d, 0, u"Heizkreis Ost"_qs);
        EXPECT_EQ(d.RowModul(0)->Bezeichnung(), u"Heizkreis Ost"_qs);
        d.BitBtn1->click();
    };
    EXPECT_TRUE(dialog.Execute(&templates));
    EXPECT_EQ(Names(), (QStringList{u"Heizkreis Ost"_qs, u"Weiche Halle"_qs, u"KÜHLUNG"_qs, u"Rinne"_qs}));
}

} // namespace
} // namespace tdlgproducttemplatetest
