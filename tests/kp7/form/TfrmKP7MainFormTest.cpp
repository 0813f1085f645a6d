// The program's main form and main view on the demo parts database, offscreen: the welcome page
// and the project tree with the documents, the views a node registers, the caption and message
// button of a module, the product and template commands, keyboard navigation, the place of a
// message, the tree's cards and renaming, undo and the window's title and status panels.

#include "KP7ProgramFixture.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/appl/TK40ProjectData.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/product/Tk40Product.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/stutzen/Tk40StutzenList.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/data/TKP7ApplData.h"
#include "kp7/data/TKP7FileData.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "kp7/form/TfrmKP7MainView.h"
#include "kp7/frame/TKP7ProductDrawing.h"
#include "kp7/frame/TfrmFinalInspectionView.h"
#include "kp7/frame/TfrmKP7ProjectData.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLFormattedLabel.h"
#include "nlib/ui/TNLPanel.h"
#include "nlib/ui/TNLRibbon.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QSplitter>
#include <QTreeWidget>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7::test {
namespace {

using tdb40::Tk40ProductTyp;

// Drives the main form and its main view offscreen and compares what they show with the document
// behind them. A test usually starts a project with NewProject, adds modules with InsertModul,
// acts on the form, the view or the tree, and calls Settle before it reads the result. The tree is
// the hub: its current node decides which module the view holds and which table of views it
// registers. Questions and file dialogs are answered beforehand through UI, so a scripted answer
// has to be set before the click that needs it. KP7MainFormModelViews adds the model view parts
// for the tests that read the selected tab.
class KP7MainForm : public KP7ProgramFixture {};

// Keeps the order of the table, so a comparison with a list checks the sequence of the views as
// well as their names.
QStringList Captions(const std::vector<TKP7ViewEntry>& views)
{
    QStringList c;
    for (const TKP7ViewEntry& e : views)
        c.append(QString::fromUtf16(e.Caption));
    return c;
}

// Keeps the same order as Captions, so entry i of both lists describes the same row of the table.
QList<int> Tags(const std::vector<TKP7ViewEntry>& views)
{
    QList<int> t;
    for (const TKP7ViewEntry& e : views)
        t.append(e.Tag);
    return t;
}

TEST_F(KP7MainForm, TheRegistrationTablesNameEveryViewOfANode)
{
    EXPECT_EQ(Captions(TfrmKP7MainView::ProjectViews()),
              (QStringList{u"Projektdaten"_s, u"Artikelliste"_s, u"Ausschreibungstext"_s, u"Bemerkungen"_s, u"Prüfung"_s,
                           u"Anfrage/Bestellung"_s}));
    // A tag is no row number: "Prüfung" stands at index 4 but has tag 19. Views that several
    // tables share keep their tag, so "Artikelliste" is 1 here and in the two tables below.
    EXPECT_EQ(Tags(TfrmKP7MainView::ProjectViews()), (QList<int>{0, 1, 2, 3, 19, 20}));
    // Index 4 is "Prüfung" in the order checked above; a row inserted before it moves this index.
    EXPECT_EQ(QString::fromUtf16(TfrmKP7MainView::ProjectViews()[4].Hint), u"Ergebnis der abschließenden Prüfung"_s);
    EXPECT_EQ(Captions(TfrmKP7MainView::VerteilerViews()),
              (QStringList{u"Verteiler"_s, u"Verteileraufbau"_s, u"Artikelliste"_s, u"Ausschr. Text"_s, u"Bemerkungen"_s,
                           u"Dokumente"_s, u"Zeichnung"_s}));
    // Read beside the captions: "Verteiler" is 9, "Verteileraufbau" 18, "Artikelliste" 1, and so
    // on to "Zeichnung" with 8.
    EXPECT_EQ(Tags(TfrmKP7MainView::VerteilerViews()), (QList<int>{9, 18, 1, 2, 3, 4, 8}));
    EXPECT_EQ(Captions(TfrmKP7MainView::HYSViews()).size(), 6);
    EXPECT_EQ(Captions(TfrmKP7MainView::HYSViews()).first(), u"HYS"_s);
    EXPECT_FALSE(Captions(TfrmKP7MainView::HYSViews()).contains(u"Verteileraufbau"_s));
    // The row of the manifold table with tag 18 is missing here and 10 stands in place of 9; the
    // other five tags are the same in the same order.
    EXPECT_EQ(Tags(TfrmKP7MainView::HYSViews()), (QList<int>{10, 1, 2, 3, 4, 8}));
}

// The views registered are the rows whose frame the program has.
int FramedRows(const std::vector<TKP7ViewEntry>& views)
{
    int n = 0;
    // A row without a ViewClass adds 0, so the expected view count follows the table when a frame
    // is added to it or taken out, and the tests need no fixed number.
    for (const TKP7ViewEntry& e : views)
        n += e.ViewClass ? 1 : 0;
    return n;
}

TEST_F(KP7MainForm, TheFirstDocumentHidesTheWelcomePageAndClosingTheLastShowsIt)
{
    // Before the first document the welcome page and the project splitter exclude each other; the
    // checks after opening and after closing expect the same pair swapped and swapped back.
    EXPECT_TRUE(Form->pWellcome->isVisible());
    EXPECT_FALSE(Form->spProject->isVisible());
    EXPECT_FALSE(Form->lInfoCaption->text().isEmpty()) << "the application's info lines";
    Shoot(*Form, u"mainform-welcome"_s);

    TKP7FileHandler* handler = NewProject();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(Form->pWellcome->isVisible());
    EXPECT_TRUE(Form->spProject->isVisible());
    // The project is a top-level node and its modules are the children of that node, so a new
    // project has one node and no children.
    ASSERT_EQ(Form->tlProject->topLevelItemCount(), 1);
    EXPECT_EQ(Form->tlProject->topLevelItem(0)->childCount(), 0);

    // The project node: the project's views, no caption panel, no message button.
    TfrmKP7MainView* view = View();
    ASSERT_NE(view, nullptr);
    // Compares addresses, not contents: the view points at the static table it registered from,
    // which tells the node kinds apart even where their rows look alike.
    EXPECT_EQ(view->CurrentViews(), &TfrmKP7MainView::ProjectViews());
    EXPECT_EQ(view->GetViewCount(), FramedRows(TfrmKP7MainView::ProjectViews()));
    EXPECT_FALSE(view->pCaption->isVisible());
    EXPECT_FALSE(view->bMessage->isVisible());
    // Stops here when no view is registered, because the lines below read through ActiveFrame.
    ASSERT_GE(view->GetViewCount(), 1);
    // The first view of a project is its project-data page.
    EXPECT_NE(dynamic_cast<TfrmKP7ProjectData*>(view->ActiveFrame()), nullptr);
    // Pointer equality: the page works on the project's own data object, not on a copy of it.
    EXPECT_EQ(view->ActiveFrame()->Data(), handler->Project()->GetProjectData());

    // The handler belongs to the closed document, so from here on the test reads nothing but the
    // form.
    ASSERT_TRUE(Application().FileHandler().Close(Application().FileHandler().ActiveFileItem()));
    Settle();
    EXPECT_TRUE(Form->pWellcome->isVisible());
    EXPECT_EQ(Form->tlProject->topLevelItemCount(), 0);
}

TEST_F(KP7MainForm, InsertedModulesAppearInTheTreeAndRegisterTheirProductsViews)
{
    TKP7FileHandler* handler = NewProject();
    ASSERT_NE(handler, nullptr);
    // In these tests 101 gives a manifold and 102 a HYS; the type checks after both calls hold the
    // later expectations to that.
    k40::Tk40Modul* verteiler = InsertModul(101);
    ASSERT_NE(verteiler, nullptr);
    EXPECT_EQ(verteiler->GetProductTyp(), Tk40ProductTyp::Verteiler);
    k40::Tk40Modul* hys = InsertModul(102);
    ASSERT_NE(hys, nullptr);
    EXPECT_EQ(hys->GetProductTyp(), Tk40ProductTyp::HYS);
    // Inserting a module makes it the current one, so the second lands behind the first at index 1
    // and not in front of it.
    EXPECT_EQ(handler->Project()->IndexOf(hys), 1) << "after the current module";

    QTreeWidgetItem* project = Form->tlProject->topLevelItem(0);
    ASSERT_EQ(project->childCount(), 2);
    EXPECT_EQ(Form->tlProject->currentItem(), project->child(1)) << "the inserted module is selected";
    TfrmKP7MainView* view = View();
    EXPECT_EQ(view->CurrentViews(), &TfrmKP7MainView::HYSViews());
    EXPECT_TRUE(view->pCaption->isVisible());

    // Goes back to the first module through the tree alone; the view has to follow the change of
    // the current node without a call from the test.
    Form->tlProject->setCurrentItem(project->child(0));
    Settle();
    EXPECT_EQ(view->GetModul(), verteiler);
    EXPECT_EQ(view->CurrentViews(), &TfrmKP7MainView::VerteilerViews());
    EXPECT_EQ(view->GetViewCount(), FramedRows(TfrmKP7MainView::VerteilerViews()));
    EXPECT_TRUE(view->lProdukt->Caption().startsWith(u"[B][SIZE=20]"_s)) << view->lProdukt->Caption().toStdString();
    EXPECT_TRUE(view->lLaenge->Caption().endsWith(u"[SIZE=8]Länge[/SIZE]"_s));

    Form->tlProject->setCurrentItem(project);
    Settle();
    // The project node carries no module, so null here is the normal state and code that reads
    // GetModul has to expect it.
    EXPECT_EQ(view->GetModul(), nullptr);
    EXPECT_EQ(view->CurrentViews(), &TfrmKP7MainView::ProjectViews());
    EXPECT_FALSE(view->pCaption->isVisible());
    Form->tlProject->setCurrentItem(project->child(0));
    Shoot(*Form, u"mainform-two-modules"_s);
}

TEST_F(KP7MainForm, AModuleWithoutProductTypeRegistersNoView)
{
    TKP7FileHandler* handler = NewProject();
    // Goes to the handler directly, because the module needs the type None, which the numbers used
    // with InsertModul do not give.
    handler->Insert(-1, Tk40ProductTyp::None);
    Settle();
    TfrmKP7MainView* view = View();
    // A module is present, so the missing table below comes from its product type. The project
    // node has no module either, yet it registers the project's views.
    ASSERT_NE(view->GetModul(), nullptr);
    EXPECT_EQ(view->CurrentViews(), nullptr);
    EXPECT_EQ(view->GetViewCount(), 0);
}

/// Whether the caption panel shows the product's name in bold at 20 points: whole, or cut with
/// "…" to the panel's room while its tooltip gives it whole.
static ::testing::AssertionResult ShowsName(const TNLFormattedLabel* ALabel, const QString& AName)
{
    QString shown = ALabel->Caption();
    // Both tags are checked before the text is cut. They cannot overlap, so the string has at
    // least 12 + 11 = 23 characters and the length computed below is never negative.
    if (!shown.startsWith(u"[B][SIZE=20]"_s) || !shown.endsWith(u"[/B][/SIZE]"_s))
        return ::testing::AssertionFailure() << ALabel->Caption().toStdString();
    // "[B][SIZE=20]" has 12 characters and "[/B][/SIZE]" has 11. A caption of 26 characters around
    // "HYS" gives mid(12, 3), which is "HYS". Whoever changes the markup has to change both
    // numbers.
    shown = shown.mid(12, shown.size() - 12 - 11);
    if (shown == AName)
        return ::testing::AssertionSuccess();
    // The ellipsis is one UTF-16 unit, so chopped(1) removes just that and the rest must be the
    // beginning of the name. A cut name passes only with the full name in the tooltip, because
    // otherwise the user could not read it anywhere on the label.
    if (shown.endsWith(u'…') && AName.startsWith(shown.chopped(1)) && ALabel->toolTip() == AName)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown.toStdString() << " for " << AName.toStdString();
}

TEST_F(KP7MainForm, TheCaptionCountsIdenticalProducts)
{
    NewProject();
    k40::Tk40Modul* modul = InsertModul(101);
    ASSERT_NE(modul, nullptr);
    TfrmKP7MainView* view = View();
    // Runs from 3 down to 1, so the last pass also shows that the prefix of an earlier count
    // disappears; a single product gets no "1 x ".
    for (const auto& [count, prefix] : std::vector<std::pair<int, QString>>{{3, u"3 x "_s}, {2, u"2 x "_s}, {1, QString()}}) {
        SCOPED_TRACE(count);
        modul->Product()->GetProductData()->SetAnzahl(count);
        // The count is set directly on the product data, so the test asks for the new caption
        // itself instead of relying on a notification.
        view->updCaption();
        EXPECT_TRUE(ShowsName(view->lProdukt, prefix + modul->Product()->GetName()));
        // The tooltip holds the prefix and the whole name in each of the three cases, whether or
        // not the label had to cut the text.
        EXPECT_EQ(view->lProdukt->toolTip(), prefix + modul->Product()->GetName()) << "the whole name where it is cut off";
    }
}

TEST_F(KP7MainForm, TheCaptionFollowsAChangeOfTheModule)
{
    NewProject();
    k40::Tk40Modul* modul = InsertModul(101);
    ASSERT_NE(modul, nullptr);
    // Kept from before the change, so that the test can tell a caption that followed from one that
    // was right already.
    const QString before = View()->lProdukt->Caption();
    // A change as the views make it: one value update on the module renames the product.
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(modul->Product());
    ASSERT_NE(verteiler, nullptr);
    // The value is set between BeginUpdate and EndUpdate for this module, and EndUpdate has to
    // report success before the caption is worth checking. Nothing here calls updCaption, so the
    // view must hear of the change by itself.
    TNLSuperValue::BeginUpdate(modul);
    verteiler->GetSVVerwendung()->SetTypedValue(tdb40::TVerwendung::veKuehlung);
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    Settle();
    EXPECT_NE(View()->lProdukt->Caption(), before);
    EXPECT_TRUE(ShowsName(View()->lProdukt, verteiler->GetName()));
}

TEST_F(KP7MainForm, TheServiceTabStaysHiddenWhileViewsMergeAndUnmergeTheirBars)
{
    ASSERT_NE(Form->rtabService, nullptr);
    EXPECT_FALSE(Form->rtabService->Visible);
    NewProject();
    InsertModul(101);
    QTreeWidgetItem* project = Form->tlProject->topLevelItem(0);
    // The module's views merge their bars, the project's views take them out again.
    for (QTreeWidgetItem* node : {project, project->child(0), project}) {
        Form->tlProject->setCurrentItem(node);
        Settle();
        EXPECT_FALSE(Form->rtabService->Visible);
    }
}

TEST_F(KP7MainForm, FiguresAreFormattedWithTheirUnitAndCaption)
{
    // The first argument is the number of decimals: 0 gives "1500" and 2 gives "1,00", with a
    // decimal comma and no thousands separator. Figure and caption are two lines parted by a
    // carriage return and a line feed.
    EXPECT_EQ(TfrmK40MainView::FormatCaptionFigure(0, 1500, u"mm"_s, u"Länge"_s),
              u"[SIZE=14]1500 mm[/SIZE]\r\n[SIZE=8]Länge[/SIZE]"_s);
    EXPECT_EQ(TfrmK40MainView::FormatCaptionFigure(2, 1.0, u"m³"_s, u"Volumen"_s),
              u"[SIZE=14]1,00 m³[/SIZE]\r\n[SIZE=8]Volumen[/SIZE]"_s);
    // The volume comes in cubic millimetres. From 1000000000 on it is shown in m³ with two
    // decimals, below that in whole litres: 999999999 is 999.999999 l and rounds to "1000 l", and
    // 2500000 is 2.5 l and rounds up to "3 l".
    for (const auto& [volume, text] : std::vector<std::pair<double, QString>>{
             {1000000000.0, u"[SIZE=14]1,00 m³"_s}, {999999999.0, u"[SIZE=14]1000 l"_s}, {2500000.0, u"[SIZE=14]3 l"_s}}) {
        SCOPED_TRACE(volume);
        EXPECT_TRUE(TfrmK40MainView::VolumeFigure(volume).startsWith(text)) << TfrmK40MainView::VolumeFigure(volume).toStdString();
    }
}

TEST_F(KP7MainForm, TheMessageButtonCountsInfosWarningsAndErrorsHighestFirst)
{
    struct Case {
        int Infos, Warnings, Errors;
        QString Text;
    };
    // The text runs from errors to infos, a count of zero is left out with its word, and three
    // zeros give an empty text. The words do not change for the singular, hence "1 Warnungen" and
    // "1 Infos".
    for (const Case& c : std::vector<Case>{{1, 2, 3, u"Es sind 3 Fehler, 2 Warnungen, 1 Infos vorhanden."_s},
                                           {0, 1, 0, u"Es sind 1 Warnungen vorhanden."_s},
                                           {2, 0, 1, u"Es sind 1 Fehler, 2 Infos vorhanden."_s},
                                           {0, 0, 0, QString()}}) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(TfrmK40MainView::MessageText(c.Infos, c.Warnings, c.Errors), c.Text);
    }

    NewProject();
    k40::Tk40Modul* modul = InsertModul(101);
    ASSERT_NE(modul, nullptr);
    TfrmKP7MainView* view = View();
    TNLMessageList* list = modul->MessageList();
    // Empties the list first, so that messages the new module may already carry do not enter the
    // counts below.
    list->DeleteAll();
    list->AddQuestion(modul, u"Frage"_s, u"Soll das so?"_s);
    view->updMessage();
    EXPECT_FALSE(view->bMessage->isVisible()) << "questions are not counted";
    list->AddStrictError(modul, u"Fehler"_s, u"So nicht."_s);
    view->updMessage();
    EXPECT_TRUE(view->bMessage->isVisible()) << "a strict error is an error";
    // The question is still in the list beside the strict error, so a count of 1 shows again that
    // questions are left out.
    EXPECT_EQ(view->bMessage->text(), u"Es sind 1 Fehler vorhanden."_s);
    EXPECT_TRUE(view->bMessage->font().bold());
    list->DeleteAll();
    view->updMessage();
    EXPECT_FALSE(view->bMessage->isVisible());
}

TEST_F(KP7MainForm, PasteNeedsTheModuleClipboardAndCopyFillsIt)
{
    TKP7FileHandler* handler = NewProject();
    TfrmKP7MainView* view = View();
    view->updButtons();
    // Expects that no module has been copied yet, so the test depends on starting without one on
    // the module clipboard.
    EXPECT_FALSE(view->bPasteProduct->Enabled());
    EXPECT_FALSE(view->bCopyProduct->Enabled()) << "no module";
    EXPECT_TRUE(view->bInsertVerteiler->Enabled());
    InsertModul(101);
    // No updButtons call stands between the insertion and this check: inserting the module has to
    // refresh the buttons itself.
    EXPECT_TRUE(view->bCopyProduct->Enabled());
    EXPECT_FALSE(view->bPasteProduct->Enabled());
    view->bCopyProductClick();
    // Copying enables the paste button within the click, without a Settle in between.
    EXPECT_TRUE(view->bPasteProduct->Enabled());
    view->bPasteProductClick();
    Settle();
    // The copy is added beside the original, so the project has two modules and the tree has to
    // show two children as well.
    EXPECT_EQ(handler->Project()->GetCount(), 2);
    EXPECT_EQ(Form->tlProject->topLevelItem(0)->childCount(), 2);
}

TEST_F(KP7MainForm, DeletingAProductAsksAndNoKeepsIt)
{
    TKP7FileHandler* handler = NewProject();
    InsertModul(101);
    TfrmKP7MainView* view = View();
    UI.Answers = {mrNo};
    view->bDeleteProductClick();
    // Stops unless exactly one question was asked, because the next line reads its text by index.
    ASSERT_EQ(UI.Messages.size(), 1u);
    EXPECT_EQ(UI.Messages[0].Text, u"Möchten Sie das aktuelle Produkt wirklich löschen?"_s);
    EXPECT_EQ(handler->Project()->GetCount(), 1);
    // The same click is repeated with the other answer, so the two results differ by the answer
    // alone.
    UI.Answers = {mrYes};
    view->bDeleteProductClick();
    Settle();
    EXPECT_EQ(handler->Project()->GetCount(), 0);
    EXPECT_EQ(Form->tlProject->topLevelItem(0)->childCount(), 0);
}

TEST_F(KP7MainForm, OverwritingATemplateAnsweredAbortKeepsTheTemplates)
{
    NewProject();
    k40::Tk40Modul* modul = InsertModul(101);
    ASSERT_NE(modul, nullptr);
    TKP7TemplateFileData* templates = TKP7ApplData::ProductTemplate;
    ASSERT_NE(templates, nullptr);
    k40::Tk40Project* list = templates->K40Project();
    ASSERT_NE(list, nullptr);
    // The template list hangs on the static TKP7ApplData and not on this project; it has to start
    // empty for the counts of 1 below to mean the template saved here.
    list->DeleteAll();
    QString answer = u"Heizung Nord"_s;
    QStringList asked;
    // Stands in for the name dialog: it notes the names it was offered, returns the text in answer
    // as the chosen one, and true as confirmation. It refers to locals of this test.
    TemplateDialogs().AskTemplateName = [&](const QStringList& names, QString& name) {
        asked = names;
        name = answer;
        return true;
    };
    TfrmKP7MainView* view = View();
    view->bSaveTemplateClick();
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetModul(0)->Bezeichnung(), u"Heizung Nord"_s);
    EXPECT_TRUE(QFileInfo::exists(Application().ProductTemplateFileName()));

    modul->SetBezeichnung(u"geändert"_s);
    // The second save meets a template of the same name and so leads to the overwrite question,
    // which is answered here with abort.
    UI.Answers = {mrAbort};
    view->bSaveTemplateClick();
    // The name dialog is offered the names of the existing templates, here the one saved before.
    EXPECT_EQ(asked, QStringList{u"Heizung Nord"_s});
    // One message after two saves: the first found no template of that name and asked nothing.
    ASSERT_EQ(UI.Messages.size(), 1u);
    EXPECT_EQ(UI.Messages[0].Text, u"Möchten Sie die Vorlage \"Heizung Nord\" überschreiben?"_s);
    EXPECT_EQ(list->GetCount(), 1);

    // The menu lists the templates; inserting one makes a module of its kind.
    view->pmTemplatePopup();
    EXPECT_EQ(view->TemplateMenuCaptions(), QStringList{u"Heizung Nord"_s});
    view->InsertTemplateClick(0);
    Settle();
    EXPECT_EQ(view->GetProject()->GetCount(), 2);
    // The new module takes over the designation stored in the template and is the current one of
    // the view.
    EXPECT_EQ(view->GetModul()->Bezeichnung(), u"Heizung Nord"_s);
    // The hook refers to answer and asked, so it has to be gone before these locals are. Emptying
    // the list leaves the shared templates as this test found them useful: without entries.
    TemplateDialogs() = {};
    list->DeleteAll();
}

TEST_F(KP7MainForm, PageKeysMoveTheTreeOnLevelOneAndReachTheMainViewOtherwise)
{
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        bool Consumed;
    };
    // No document is open yet, so this looks only at which keys the form claims. A page key needs
    // Ctrl or Alt; alone or with Shift it goes on to the control, and so does Ctrl with an arrow
    // key.
    for (const Case& c : std::vector<Case>{{Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier, true},
                                           {Qt::Key_PageUp, Qt::AltModifier | Qt::ControlModifier, true},
                                           {Qt::Key_PageDown, Qt::ControlModifier, true},
                                           {Qt::Key_PageUp, Qt::AltModifier, true},
                                           {Qt::Key_PageDown, Qt::NoModifier, false},
                                           {Qt::Key_PageDown, Qt::ShiftModifier, false},
                                           {Qt::Key_Down, Qt::ControlModifier, false}}) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(Form->FormKeyDown(c.Key, c.Modifiers), c.Consumed);
    }
    Settle();

    NewProject();
    InsertModul(101);
    InsertModul(101);
    QTreeWidgetItem* project = Form->tlProject->topLevelItem(0);
    Form->tlProject->setCurrentItem(project);
    Settle();
    // Ctrl+Shift walks the tree in the order project, first module, second module, so one step
    // down from the project reaches child 0 and one step up returns to the project.
    Form->FormKeyDown(Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Form->tlProject->currentItem(), project->child(0));
    EXPECT_EQ(View()->GetModul(), View()->GetProject()->GetModul(0));
    Form->FormKeyDown(Qt::Key_PageUp, Qt::ShiftModifier | Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Form->tlProject->currentItem(), project);

    // A real key press on a control of the window takes the same way, before the control.
    QTest::keyClick(Form->tlProject, Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Form->tlProject->currentItem(), project->child(0));
    QTest::keyClick(Form->tlProject, Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Form->tlProject->currentItem(), project->child(1));
}

TEST_F(KP7MainForm, AMessageAboutAValueOfTheThirdModuleFocusesItsNode)
{
    TKP7FileHandler* handler = NewProject();
    for (int i = 0; i < 3; ++i)
        InsertModul(101);
    QTreeWidgetItem* project = Form->tlProject->topLevelItem(0);
    // The last insertion left the third module current. Without moving away first, the check below
    // would pass even if the message moved nothing.
    Form->tlProject->setCurrentItem(project);
    Settle();
    k40::Tk40Modul* third = handler->Project()->GetModul(2);
    // The message names a value of the module and not the module itself, so the form has to find
    // the module that the value belongs to.
    TNLMessage message(third->SVLock(), TNLMessageState::msWarning, u"Der Auftrag ist gesperrt."_s, false);
    Form->ShowMessagePlace(&message);
    Settle();
    EXPECT_EQ(Form->tlProject->currentItem(), project->child(2));
    EXPECT_EQ(View()->GetModul(), third);

    // A message without an object and no message at all both leave the current node alone. The
    // cast picks the constructor that takes an object, since a bare nullptr does not say which one
    // is meant.
    TNLMessage none(static_cast<TObject*>(nullptr), TNLMessageState::msWarning, u"x"_s, u"y"_s, false);
    Form->ShowMessagePlace(&none);
    Form->ShowMessagePlace(nullptr);
    EXPECT_EQ(Form->tlProject->currentItem(), project->child(2));
}

/// The first node of that class below the node, depth first; none without one.
template <class T>
T* FirstBelow(TNLCustomNode* ANode)
{
    // Accepts null, so a caller may pass a product without checking it; the result is then null
    // too.
    if (!ANode)
        return nullptr;
    // The node passed in counts as well: if it is of the wanted class it is returned itself and
    // its children are not looked at.
    if (auto* found = dynamic_cast<T*>(ANode))
        return found;
    // Searches a child's whole subtree before the next child, so the result is the first match in
    // tree order and not the one nearest to the start node.
    for (int32_t i = 0; i < ANode->GetCount(); ++i)
        if (T* found = FirstBelow<T>(ANode->GetItem(i)))
            return found;
    return nullptr;
}

/// The program's model views: the drawing and the nozzle tabs in place, as at the start.
class KP7MainFormModelViews : public KP7MainForm {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so whatever is made in SetUp
    // already finds the parts installed.
    KP7MainFormModelViews() { InstallModelViewParts(); }
    // Runs after TearDown but before the members of the base fixture are destroyed.
    ~KP7MainFormModelViews() override { UninstallModelViewParts(); }
};

TEST_F(KP7MainFormModelViews, AMessageAboutAPartOfAManifoldBringsItsModelViewWithThePartsTab)
{
    TKP7FileHandler* handler = NewProject();
    InsertModul(101);
    // Two modules, with the messages about the second, so that bringing up the right view also
    // needs the right node.
    InsertModul(101);
    QTreeWidgetItem* project = Form->tlProject->topLevelItem(0);
    k40::Tk40Modul* second = handler->Project()->GetModul(1);
    k40::Tk40Product* product = second->Product();
    auto* section = dynamic_cast<k40::Tk40VerAbschnitt*>(FirstBelow<k40::Tk40VerAbschnitt>(product));
    ASSERT_NE(section, nullptr);
    // The first case takes the list's item 0, so the section must have at least one nozzle in its
    // primary list.
    ASSERT_GE(section->GetPrimaryList()->GetCount(), 1);
    struct Case {
        const char* Name;
        TNLCustomNode* Node;
        QString Path;
    };
    // Path is the start of the expected selection, the tab captions joined by backslashes. A
    // section leads to the same tab as the nozzles of its top row, a chamber to "Grundk.".
    const Case cases[] = {
        {"top-row nozzle", section->GetPrimaryList()->GetListItem(0), u"Verteiler\\Stutzen\\Oben\\"_s},
        {"section chamber", FirstBelow<k40::Tk40AbschnKammer>(product), u"Verteiler\\Grundk.\\"_s},
        {"section", section, u"Verteiler\\Stutzen\\Oben\\"_s},
        // A part the view has no tab for: the model view comes, its tab stays.
        {"product", product, u"Verteiler\\"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Node, nullptr);
        // From the project node and another view of the module alike.
        Form->tlProject->setCurrentItem(project);
        Settle();
        TNLMessage message(static_cast<TObject*>(c.Node), TNLMessageState::msWarning, u"Teil"_s, u"Meldung"_s, false);
        Form->ShowMessagePlace(&message);
        Settle();
        EXPECT_EQ(Form->tlProject->currentItem(), project->child(1));
        EXPECT_EQ(View()->GetModul(), second);
        // Index 0 is the first registered view of the manifold, the one that holds the tabs named
        // in the paths.
        EXPECT_EQ(View()->ActiveIndex(), 0);
        // Compares only the beginning, because the selection may go on below the tab with the part
        // that is selected there.
        EXPECT_TRUE(View()->GetSelection().startsWith(c.Path)) << View()->GetSelection().toStdString();
    }
}

TEST_F(KP7MainFormModelViews, CtrlAndAltWithThePageKeysStepTheTabsOfTheManifoldView)
{
    NewProject();
    InsertModul(101);
    Settle();
    // The steps below count from this tab, so a different first tab would shift each expected
    // path.
    ASSERT_TRUE(View()->GetSelection().startsWith(u"Verteiler\\Grundk.\\"_s)) << View()->GetSelection().toStdString();
    struct Step {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Path;
    };
    // Level 3 (Ctrl) the manifold's tabs, level 4 (Alt) the nozzle tabs inside "Stutzen".
    const Step steps[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, u"Verteiler\\Isolierung\\"_s},
        {Qt::Key_PageDown, Qt::ControlModifier, u"Verteiler\\Konsolen\\"_s},
        {Qt::Key_PageDown, Qt::ControlModifier, u"Verteiler\\Stutzen\\Oben\\"_s},
        {Qt::Key_PageDown, Qt::AltModifier, u"Verteiler\\Stutzen\\Unten\\"_s},
        {Qt::Key_PageUp, Qt::AltModifier, u"Verteiler\\Stutzen\\Oben\\"_s},
        {Qt::Key_PageUp, Qt::ControlModifier, u"Verteiler\\Konsolen\\"_s},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Path.toStdString());
        // A real key press on the control that has the focus (the nozzle grid takes it).
        QWidget* focus = QApplication::focusWidget();
        // The focus widget can be null or belong to another window; the key then goes to the tree,
        // which is sure to be in this form.
        QTest::keyClick(focus && focus->window() == Form.get() ? focus : Form->tlProject, Qt::Key(s.Key), s.Modifiers);
        Settle();
        EXPECT_TRUE(View()->GetSelection().startsWith(s.Path)) << View()->GetSelection().toStdString();
    }
}

TEST_F(KP7MainForm, CardsAskForAMissingDesignationAndRenamingFillsIt)
{
    TKP7FileHandler* handler = NewProject();
    k40::Tk40Modul* modul = InsertModul(101);
    QTreeWidgetItem* project = Form->tlProject->topLevelItem(0);
    QTreeWidgetItem* node = project->child(0);
    TKP7TreeCard card = TfrmKP7MainForm::CardOf(node);
    EXPECT_TRUE(card.Valid);
    // Without a designation the card shows the name of the missing entry as its caption and leaves
    // the value empty; the product's name stands apart in Name.
    EXPECT_EQ(card.Caption, u"Verteilerbezeichnung"_s);
    EXPECT_TRUE(card.Value.isEmpty());
    EXPECT_EQ(card.Name, modul->GetName());
    EXPECT_EQ(TfrmKP7MainForm::CardOf(project).Caption, u"Projektbezeichnung"_s);

    // Calls the handler that takes the edited text of a node, so no editor has to be opened in the
    // tree. For a module node the text becomes its designation.
    Form->tlProjectEdited(node, u"HK Nord"_s);
    EXPECT_EQ(modul->Bezeichnung(), u"HK Nord"_s);
    // Read before the project is renamed, to show that the text goes into the project data and
    // leaves the file item's name as it was.
    const QString fileName = Application().FileHandler().ActiveFileItem()->GetName();
    Form->tlProjectEdited(project, u"Neubau Halle 3"_s);
    EXPECT_EQ(handler->Project()->GetProjectData()->Bezeichnung(), u"Neubau Halle 3"_s);
    EXPECT_EQ(Application().FileHandler().ActiveFileItem()->GetName(), fileName) << "not the file name";
    EXPECT_EQ(TfrmKP7MainForm::CardOf(project).Value, u"Neubau Halle 3"_s);
    Shoot(*Form->tlProject, u"project-tree-cards"_s);
}

TEST_F(KP7MainForm, UndoFollowsTheDocumentsHistory)
{
    TKP7FileHandler* handler = NewProject();
    EXPECT_FALSE(Form->bUndo->Enabled());
    InsertModul(101);
    InsertModul(102);
    // Brings the buttons up to date with the history of the two insertions before their state is
    // read.
    Form->updButtons();
    ASSERT_TRUE(Form->bUndo->Enabled());
    EXPECT_FALSE(Form->bRedo->Enabled());
    EXPECT_EQ(handler->Project()->GetCount(), 2);
    Form->bUndoClick();
    Settle();
    // Takes the handler from the active file item again instead of using the pointer from before
    // the undo, so the check holds even if undo exchanges the data object.
    auto* now = dynamic_cast<TKP7FileHandler*>(Application().FileHandler().ActiveFileItem()->Data());
    ASSERT_NE(now, nullptr);
    // Two modules become one: each insertion is an undo step of its own.
    EXPECT_EQ(now->Project()->GetCount(), 1);
    EXPECT_EQ(Form->tlProject->topLevelItem(0)->childCount(), 1);
    EXPECT_TRUE(Form->bRedo->Enabled());
}

// A project saved and opened again: its first change enables "Rückgängig"; Ctrl+Z takes it back,
// Ctrl+Y and Ctrl+Shift+Z bring it again.
TEST_F(KP7MainForm, CtrlZUndoesTheFirstChangeOfAReopenedProjectAndCtrlYRedoesIt)
{
    NewProject();
    InsertModul(101);
    const QString file = Appl() + u"Projekte/Rückgängig.kp7"_s;
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The path that the file dialog of DoSaveAs will return, so it has to be set before the call.
    UI.DialogAnswers = {file};
    ASSERT_TRUE(Form->DoSaveAs());
    ASSERT_TRUE(Form->DoClose());
    Settle();
    ASSERT_TRUE(Form->DoOpenFile(file));
    Settle();
    // The project is loaded by now and the rest of the test does not need the file, so it is
    // removed before a later check can fail and leave it behind.
    QFile::remove(file);
    // The keys below act as shortcuts, which Qt delivers through the active window and its focus;
    // both are set here because closing and opening may have moved them.
    Form->activateWindow();
    Form->tlProject->setFocus();
    Settle();
    // Opening a file is not a change that can be undone, so the history starts empty.
    EXPECT_FALSE(Form->bUndo->Enabled());
    // Looks the project up anew at each call, since the close, the open and the undo steps can
    // leave an older pointer behind.
    const auto project = [this] {
        return dynamic_cast<TKP7FileHandler*>(Application().FileHandler().ActiveFileItem()->Data())->Project();
    };
    // The first change: a separator inserted beside the manifold.
    ASSERT_NE(InsertModul(102), nullptr);
    Form->tlProject->setFocus();
    Settle();
    ASSERT_EQ(project()->GetCount(), 2);
    EXPECT_TRUE(Form->bUndo->Enabled()) << "after the first change of the opened file";
    struct Step {
        QKeyCombination Key;
        int Modules;
    };
    // The module count goes 2, 1, 2, 1, 2. Ctrl+Z comes before both redo keys, so each of them has
    // a step to bring back.
    for (const Step& step : {Step{Qt::CTRL | Qt::Key_Z, 1}, Step{Qt::CTRL | Qt::Key_Y, 2}, Step{Qt::CTRL | Qt::Key_Z, 1},
                             Step{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 2}}) {
        SCOPED_TRACE(QKeySequence(step.Key).toString().toStdString());
        QTest::keyClick(Form->tlProject, step.Key.key(), step.Key.keyboardModifiers());
        Settle();
        // The document and the tree are checked separately, because the tree could keep a stale
        // node after the project has changed.
        EXPECT_EQ(project()->GetCount(), step.Modules);
        EXPECT_EQ(Form->tlProject->topLevelItem(0)->childCount(), step.Modules);
    }
    // The last key was a redo that brought back the newest step, so undo is possible and nothing
    // is left to redo.
    EXPECT_TRUE(Form->bUndo->Enabled());
    EXPECT_FALSE(Form->bRedo->Enabled());
}

TEST_F(KP7MainForm, TitleAndStatusPanelsNameTheDocumentUserAndDatabase)
{
    EXPECT_EQ(Form->windowTitle(), TfrmKP7MainForm::TitleText());
    // Stops on a different number of panels, because the lines below read the panels 3 to 5 by
    // index.
    ASSERT_EQ(Form->StatusPanelCount(), 6);
    NewProject();
    // An unsaved project shows a placeholder name in quotes after the program's title; the two
    // blanks before the hyphen belong to the text.
    EXPECT_EQ(Form->windowTitle(), TfrmKP7MainForm::TitleText() + u"  - \"neue KORplan7 Datei\""_s);
    EXPECT_EQ(Form->StatusPanel(3).Text, u"TDB40 Revision 1"_s);
    EXPECT_EQ(Form->StatusPanel(4).Text, k40::TK40ApplData::UserName);
    EXPECT_TRUE(Form->StatusPanel(5).Text.contains(Application().ApplVersionText()));
}

} // namespace
} // namespace kp7::test

namespace kp7::test {
namespace {

TEST_F(KP7MainForm, AProjectSavedAndOpenedAgainKeepsItsModules)
{
    TKP7FileHandler* handler = NewProject();
    InsertModul(101);
    InsertModul(102);
    QTreeWidgetItem* project = Form->tlProject->topLevelItem(0);
    // Both names are given through the tree, so the test also covers the way from an edited node
    // into the saved file.
    Form->tlProjectEdited(project->child(0), u"HK Nord"_s);
    Form->tlProjectEdited(project, u"Neubau Halle 3"_s);
    const QString file = Appl() + u"Projekte/Halle 3.kp7"_s;
    QDir().mkpath(QFileInfo(file).absolutePath());
    UI.DialogAnswers = {file};
    ASSERT_TRUE(Form->DoSaveAs());
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(handler->FileName(), file);
    // Leaves a copy of the saved project for a person to look at, when the variable names a
    // directory. QFile::copy does not overwrite, so an older copy is removed first.
    if (const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QFile::remove(QDir(dir).filePath(u"Halle 3.kp7"_s));
        QFile::copy(file, QDir(dir).filePath(u"Halle 3.kp7"_s));
    }
    ASSERT_TRUE(Form->DoClose());
    Settle();
    EXPECT_EQ(Form->tlProject->topLevelItemCount(), 0);

    ASSERT_TRUE(Form->DoOpenFile(file));
    Settle();
    // The old handler went with the closed document, so the test takes the new one from the active
    // file item.
    auto* opened = dynamic_cast<TKP7FileHandler*>(Application().FileHandler().ActiveFileItem()->Data());
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->Project()->GetCount(), 2);
    // The order in the file matters: the manifold was inserted first and has to come back at index
    // 0, with the HYS behind it.
    EXPECT_EQ(opened->Project()->GetModul(0)->GetProductTyp(), tdb40::Tk40ProductTyp::Verteiler);
    EXPECT_EQ(opened->Project()->GetModul(1)->GetProductTyp(), tdb40::Tk40ProductTyp::HYS);
    EXPECT_EQ(opened->Project()->GetModul(0)->Bezeichnung(), u"HK Nord"_s);
    EXPECT_EQ(opened->Project()->GetProjectData()->Bezeichnung(), u"Neubau Halle 3"_s);
    ASSERT_EQ(Form->tlProject->topLevelItemCount(), 1);
    EXPECT_EQ(Form->tlProject->topLevelItem(0)->childCount(), 2);
    EXPECT_FALSE(Application().FileHandler().ActiveFileItem()->Modified()) << "opening and showing change nothing";
    // A saved project appears in the title with its full path, where a new one shows the
    // placeholder name.
    EXPECT_EQ(Form->windowTitle(), TfrmKP7MainForm::TitleText() + u"  - \""_s + file + u"\""_s);
    QFile::remove(file);
}

} // namespace
} // namespace kp7::test
