/*
 * Checks the view for remarks by typing and inserting text into its memo and comparing the memo
 * with the remark stored in the document. One fixture builds a document with a single manifold,
 * whose product data and project data are the two kinds of object the view edits. Show binds the
 * view to one of them; from then on each edit runs from the memo into that object, with the lines
 * joined by CR LF. A product keeps six lines and a project eight, and what exceeds this is dropped
 * from the end of the text.
 */
#include "kp7/frame/TfrmKP7Bemerkungen.h"

#include "kp7/data/KP7Fixtures.h"
#include "k40/appl/Tk40Modul.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/data/Tkp7ProductData.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/ui/TNLGroupBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace nlib;
using namespace kp7;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmkp7bemerkungentest {

namespace {

// The picture is taken in every run, so a view that cannot be rendered fails the test even without
// a folder to save to.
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
        // Only ASCII can be passed as a plain char. In "fünf" the letters f, n and f go through
        // keyClick and the ü through the other branch.
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

/// A project document on the demo database with one manifold; the view on its remarks.
class BemerkungenTest : public test::KP7DemoTDBFixture {
protected:
    BemerkungenTest()
    {
        docs.SetMode(TFileHandlerMode::fhmMulti);
        fileClass = docs.RegisterFileClass(u"KORplan7"_qs, u"neue KORplan7 Datei"_qs, u"*.kp7"_qs, nullptr, nullptr,
                                           {TNLFileClassOption::foNew, TNLFileClassOption::foOpen,
                                            TNLFileClassOption::foSave, TNLFileClassOption::foClose});
        // The events are bound before New, so that they are already in place when the document is
        // created from this class.
        events.Bind(fileClass);
        item = docs.New(fileClass);
        auto* handler = dynamic_cast<TKP7FileHandler*>(item->Data());
        handler->Insert(-1, tdb40::Tk40ProductTyp::Verteiler);
        project = dynamic_cast<Tkp7Project*>(handler->Project());
        productData = dynamic_cast<Tkp7ProductData*>(project->GetModul(0)->Product()->GetProductData());
        // Inserting the product belongs to the setup. The flag is cleared so that the tests see
        // only changes that come later.
        item->SetModified(false);
        view.resize(640, 420);
        view.show();
        QApplication::processEvents();
    }
    ~BemerkungenTest() override
    {
        // The view must release the data before the documents that own it are deleted.
        view.SetData(nullptr);
        docs.DeleteAll();
    }
    void Show(TObject* data)
    {
        view.SetData(data);
        QApplication::processEvents();
    }
    // The memo has one block per line, and an empty memo still has one, so this never gives 0.
    int Lines() const { return view.mBemerkungen->document()->blockCount(); }

    TNLFileHandler docs;
    TNLFileClass* fileClass = nullptr;
    TKP7FileEvents events;
    TNLFileItem* item = nullptr;
    Tkp7Project* project = nullptr;
    Tkp7ProductData* productData = nullptr;
    TfrmKP7Bemerkungen view;
};

TEST_F(BemerkungenTest, ProductProjectAndNoneShowTheirLinesCaptionAndHint)
{
    ASSERT_NE(productData, nullptr);
    productData->SetBemerkungen(u"Bitte mit Entlüftung"_qs);
    project->KP7ProjectData()->SetBemerkungen(u"Lieferung über Tor 2"_qs);
    struct Case {
        const char* Name;
        TObject* Data;
        QString Text;
        int Visible;
        QString Caption;
        QString Hint;
    };
    // The order of the rows matters: "none" passes the project itself, which is neither of the two
    // data objects, and must keep the 9 lines and the caption of the row before. The last row
    // shows that the view recovers from that state.
    const Case cases[] = {
        {"product", productData, u"Bitte mit Entlüftung"_qs, 7, u"Bemerkungen zum Produkt"_qs,
         TfrmKP7Bemerkungen::ProductHint()},
        {"project", project->KP7ProjectData(), u"Lieferung über Tor 2"_qs, 9, u"Bemerkungen zum gesamten Projekt"_qs,
         TfrmKP7Bemerkungen::ProjectHint()},
        // Nothing: the memo and the hint empty, lines and caption stay.
        {"none", project, QString(), 9, u"Bemerkungen zum gesamten Projekt"_qs, QString()},
        {"product again", productData, u"Bitte mit Entlüftung"_qs, 7, u"Bemerkungen zum Produkt"_qs,
         TfrmKP7Bemerkungen::ProductHint()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Show(c.Data);
        EXPECT_EQ(view.mBemerkungen->toPlainText(), c.Text);
        EXPECT_EQ(view.VisibleLines(), c.Visible);
        EXPECT_EQ(view.gbBemerkungen->Header().Caption(), c.Caption);
        EXPECT_EQ(view.lHinweis->text(), c.Hint);
    }
    EXPECT_TRUE(TfrmKP7Bemerkungen::ProductHint().startsWith(
        u"Hier haben Sie die Möglichkeit eine zusätzliche Bemerkung anzugeben.\r\n\r\n"_qs));
    // A refresh fills the memo without writing anything back.
    EXPECT_FALSE(item->Modified());
    Shoot(view, u"bemerkungen-product"_qs);
    Show(project->KP7ProjectData());
    Shoot(view, u"bemerkungen-project"_qs);
}

TEST_F(BemerkungenTest, ASeventhProductLineIsRemovedWithTheCaretKept)
{
    Show(productData);
    view.mBemerkungen->setFocus();
    TypeKeys(view.mBemerkungen, u"eins"_qs);
    // The first word is already typed, so five returns give six lines, exactly the limit. fromUtf8
    // is needed for the ü.
    for (const char* line : {"zwei", "drei", "vier", "fünf", "sechs"}) {
        QTest::keyClick(view.mBemerkungen, Qt::Key_Return);
        TypeKeys(view.mBemerkungen, QString::fromUtf8(line));
    }
    EXPECT_EQ(Lines(), 6);
    EXPECT_EQ(productData->Bemerkungen(), u"eins\r\nzwei\r\ndrei\r\nvier\r\nfünf\r\nsechs"_qs);
    EXPECT_TRUE(item->Modified()) << "a remark is a change of the document";

    // The caret in the third line: a new line there pushes the last one out.
    QTextCursor caret(view.mBemerkungen->document()->findBlockByNumber(2));
    // Block numbers start at 0, so block 2 is the line "drei".
    caret.movePosition(QTextCursor::EndOfBlock);
    view.mBemerkungen->setTextCursor(caret);
    // The position is 14 here: three words of four letters and two line breaks. After the return
    // it has to be 15, the start of the new empty line.
    const int at = caret.position();
    QTest::keyClick(view.mBemerkungen, Qt::Key_Return);
    EXPECT_EQ(Lines(), 6);
    // The return makes seven lines for a moment. "sechs" goes as the last one, while the new empty
    // line stays and counts towards the limit.
    EXPECT_EQ(productData->Bemerkungen(), u"eins\r\nzwei\r\ndrei\r\n\r\nvier\r\nfünf"_qs);
    EXPECT_EQ(view.mBemerkungen->textCursor().position(), at + 1);
    EXPECT_FALSE(view.mBemerkungen->textCursor().hasSelection());

    // A new line at the end is removed at once, the caret at the end of the text.
    view.mBemerkungen->moveCursor(QTextCursor::End);
    QTest::keyClick(view.mBemerkungen, Qt::Key_Return);
    EXPECT_EQ(Lines(), 6);
    EXPECT_EQ(productData->Bemerkungen(), u"eins\r\nzwei\r\ndrei\r\n\r\nvier\r\nfünf"_qs);
    // characterCount includes the closing paragraph mark, so the last caret position is one less:
    // 25 of 26 for this text.
    EXPECT_EQ(view.mBemerkungen->textCursor().position(), view.mBemerkungen->document()->characterCount() - 1);
}

TEST_F(BemerkungenTest, PastedTextIsCutToTheLimit)
{
    struct Case {
        const char* Name;
        bool Product;
        int Kept;
    };
    // The limits are one below the visible lines of the first test, 6 of 7 and 8 of 9.
    const Case cases[] = {{"product", true, 6}, {"project", false, 8}};
    QStringList twelve;
    // Twelve lines exceed both limits.
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("Zeile %1").arg(i);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Show(c.Product ? static_cast<TObject*>(productData) : project->KP7ProjectData());
        // Selecting everything makes the inserted text replace the old one, so the count starts
        // from an empty memo.
        view.mBemerkungen->selectAll();
        // All lines arrive in a single change, so six surplus lines have to go at once for the
        // product and four for the project.
        view.mBemerkungen->insertPlainText(twelve.join(u'\n'));
        EXPECT_EQ(Lines(), c.Kept);
        const QString stored = c.Product ? productData->Bemerkungen() : project->KP7ProjectData()->Bemerkungen();
        // The first lines survive in their order: "Zeile 1" to "Zeile 6" for the product, up to
        // "Zeile 8" for the project.
        EXPECT_EQ(stored, twelve.mid(0, c.Kept).join(u"\r\n"_qs));
    }
}

} // namespace
} // namespace tfrmkp7bemerkungentest
