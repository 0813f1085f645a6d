// The tender-text views on distributor modules planned on the demo parts database with the demo
// tender-text catalogue: the text by version for a module and a project, save and copy, the
// project's and the module's article lists with the count of identical products, the
// accessories, the extra articles' editors and the change each edit reports.

#include "kp7/frame/TfrmK40AuTextArtikelProduct.h"
#include "kp7/frame/TfrmK40AuTextArtikelProject.h"
#include "kp7/frame/TfrmK40AusgabeAuText.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausschreibung/TAuTxtFile.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpHYS.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpVer.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/product/Tk40Product.h"
#include "kp7/frame/KP7ViewFixtures.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/frame/AuTextArtikelCells.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSuperValue.h"
#include "tdb40/TDB40File.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/ui/TNLBarManager.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;
using k40::Tk40AUTextVersion;
using k40::Tk40AUTextVersions;
using tdb40::Tk40ProductTyp;

namespace kp7 {
namespace {

// One tag identifies this accessory in three places: as the key for SetZubehoerActive and
// SetZubehoerAmount, as the Tag of its article in the automatic list, and as the tag property of
// its check box.
constexpr int32_t kSchilder = k40::TK40AusschrTextArtikelGrpVer::kBezSchilder;

// Plans two distributors in the base fixture's project, which owns them. The tests compare what a
// view shows with what the same module's text group returns, so the expected values come from the
// model and not from literal catalogue texts.
class KP7AuTextViews : public test::KP7ViewFixture {
protected:
    KP7AuTextViews()
    {
        // Member initialisers run before this body, so the catalogue is already in its slot. It is
        // filled before the distributors are added, so they are planned with its texts available.
        k40::LoadAusschreibungsText(catalogue, test::DemoAUTextFile());
        first = AddVerteiler(5);
        second = AddVerteiler(3, 2);
    }
    static k40::TK40AusschreibungstextGrp* Texte(k40::Tk40Modul* AModul)
    {
        return AModul->AusgabeGrp()->AusschreibungstextGrp();
    }
    // Brings the model's text into the form the memo widget gives back: toPlainText separates
    // lines with a bare line feed, while the model uses CR LF and closes its last line. For
    // example "a\r\nb\r\n" becomes "a\nb". One closing line feed is dropped, so further blank
    // lines at the end still count, and an empty text stays empty.
    static QString Memo(k40::TK40AusschreibungstextGrp* AGrp, Tk40AUTextVersions AVersions)
    {
        QString t = AGrp->GetAUText(AVersions);
        t.replace(u"\r\n"_s, u"\n"_s);
        if (t.endsWith(u'\n'))
            t.chop(1);
        return t;
    }
    static k40::TK40AusschrTextArtikelGrp* Artikel(k40::Tk40Modul* AModul) { return Texte(AModul)->ArtikelGrp(); }
    // Reads one column of the top-level rows in display order, so a single comparison covers both
    // content and order. Child rows are not visited.
    static QStringList Column(QTreeWidget* ATree, int AColumn)
    {
        QStringList texts;
        for (int i = 0; i < ATree->topLevelItemCount(); ++i)
            texts << ATree->topLevelItem(i)->text(AColumn);
        return texts;
    }
    k40::TAusschreibungsText catalogue;
    // Declared after catalogue so that it is built later and destroyed earlier; the slot object
    // therefore does not outlive the catalogue it points to.
    ScopedSlot<k40::TAusschreibungsText*> installed{k40::AusschreibungsTextSlot(), &catalogue};
    k40::Tk40Modul* first = nullptr;
    k40::Tk40Modul* second = nullptr;
};

/// Counts the change brackets a node reports to its observers.
struct BracketCounter {
    explicit BracketCounter(TNLCustomObject* AObject) : Slot(AObject)
    {
        // The handler is bound to this object's address, so a counter has to stay where it was
        // constructed while the slot is in use.
        Slot.OnChangeEvent = TNLChangeEvent(this, &BracketCounter::Changed);
    }
    void Changed(TNLCustomObject*, TNLChangeMode AMode, int32_t, const QString&)
    {
        // Counting the closing notification alone gives one count per finished bracket; the
        // opening one and other modes pass by uncounted.
        if (AMode == TNLChangeMode::cmEndUpdate)
            ++Ends;
    }
    TNLChangeSlotObject Slot;
    int Ends = 0;
};

TEST_F(KP7AuTextViews, TheModulesTextFollowsTheChosenVersionStartingWithTheLongText)
{
    TfrmK40AusgabeAuText view;
    view.resize(900, 600);
    view.show();
    // No version is chosen before this call, so the expectations that follow describe the view's
    // initial state.
    view.SetData(Texte(first));
    EXPECT_TRUE(view.rgAUTextVersionItems->button(1)->isChecked()) << "nur Langtext at start";
    // Guards the next comparison, which would also hold if both texts were empty.
    ASSERT_FALSE(Memo(Texte(first), {Tk40AUTextVersion::Lang}).isEmpty());
    EXPECT_EQ(view.mAUText->toPlainText(), Memo(Texte(first), {Tk40AUTextVersion::Lang}));
    Shoot(view, u"autext-module"_s);
    struct Case {
        int Item;
        Tk40AUTextVersions Versions;
    };
    // The long text is already showing, so the sequence 0, 2, 1, -1 asks for a different set at
    // every step, and a view that ignored a call would be caught. Item 2 combines both versions;
    // -1 stands for no selection and yields the empty set.
    for (const Case& c : {Case{0, {Tk40AUTextVersion::Kurz}}, Case{2, {Tk40AUTextVersion::Kurz, Tk40AUTextVersion::Lang}},
                          Case{1, {Tk40AUTextVersion::Lang}}, Case{-1, {}}}) {
        SCOPED_TRACE(c.Item);
        // Calling the handler directly leaves the radio buttons untouched and allows -1, for which
        // there is no button to click.
        view.rgAUTextVersionPropertiesEditValueChanged(c.Item);
        EXPECT_EQ(view.AUTextVersions(), c.Versions);
        EXPECT_EQ(view.mAUText->toPlainText(), Memo(Texte(first), c.Versions));
    }
    // The short texts alone hold no long text.
    const QString kurz = Memo(Texte(first), {Tk40AUTextVersion::Kurz});
    const QString lang = Memo(Texte(first), {Tk40AUTextVersion::Lang});
    // Shows that the two versions really differ in this catalogue; with equal texts the loop above
    // could not tell a wrong version from the right one.
    EXPECT_NE(kurz, lang);
    // The set without a radio item leaves the radio group as it was.
    view.updVersion();
    EXPECT_TRUE(view.rgAUTextVersionItems->button(1)->isChecked());
}

// The view accepts a text group or a whole project. Memo strips the closing line feed from each
// module's text, so one is put back between the two; the last one stays off, as in the
// single-module case.
TEST_F(KP7AuTextViews, TheProjectsTextIsEveryModulesTextInOrderAndOtherDataShowsNothing)
{
    TfrmK40AusgabeAuText view;
    first->Product()->GetProductData()->SetBezeichnung(u"Erster"_s);
    view.SetData(project);
    EXPECT_EQ(view.Project(), project);
    EXPECT_EQ(view.mAUText->toPlainText(),
              Memo(Texte(first), {Tk40AUTextVersion::Lang}) + u'\n' + Memo(Texte(second), {Tk40AUTextVersion::Lang}));
    // The module itself is passed here, not its text group. The view does not take it as data, and
    // the project's text shown before has to disappear.
    view.SetData(first);
    EXPECT_EQ(view.GetData(), nullptr);
    EXPECT_TRUE(view.mAUText->toPlainText().isEmpty());
    apptest::TNLRecordingUI ui;
    // Without data, saving has to stop before it asks for a file name, so the recorder sees no
    // dialog.
    view.bSaveAuTextClick();
    EXPECT_TRUE(ui.Dialogs.isEmpty());
}

TEST_F(KP7AuTextViews, SavingWritesCrLfLinesInUtf8AndCopyingFillsTheClipboard)
{
    TfrmK40AusgabeAuText view;
    view.SetData(Texte(first));
    QTemporaryDir dir;
    apptest::TNLRecordingUI ui;
    // The answer has no extension, while the file is later opened as text.txt, so this also covers
    // the extension being added to the chosen name.
    ui.DialogAnswers = {dir.filePath(u"text"_s)};
    view.bSaveAuText->Click();
    EXPECT_EQ(ui.Dialogs, QStringList{u"save:Ausschreibungstext speichern"_s});
    QFile saved(dir.filePath(u"text.txt"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The memo holds line feeds and no closing line end, so both are restored for the comparison:
    // "a\nb" on screen must be "a\r\nb\r\n" on disk.
    EXPECT_EQ(QString::fromUtf8(bytes), view.mAUText->toPlainText().replace(u'\n', u"\r\n"_s) + u"\r\n"_s);
    // Each CR LF contains one line feed, so equal counts prove that no bare line feed was written.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    // A cancelled dialog writes nothing.
    view.bSaveAuTextClick();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    view.bCopyAuText->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), view.mAUText->toPlainText());
}

// An accessory's displayed quantity is its own amount times the product count: 2 times 3 shows as
// 6,00, and after the count is raised to 4 it shows as 8,00.
TEST_F(KP7AuTextViews, TheCountOfIdenticalProductsMultipliesTheQuantityInBothArticleViews)
{
    k40::TK40AusschrTextArtikelGrp* grp = Artikel(first);
    ASSERT_NE(grp, nullptr);
    grp->SetZubehoerActive(kSchilder, true);
    grp->SetZubehoerAmount(kSchilder, 2);
    first->Product()->SetAnzahl(3);

    TfrmK40AuTextArtikelProduct product;
    product.resize(1000, 700);
    product.show();
    product.SetData(Texte(first));
    EXPECT_EQ(product.Anzahl(), 3);
    EXPECT_EQ(product.eAnzahl->value(), 3);
    // The accessory switched on above is expected as the last automatic article. The assertion on
    // its tag checks that before the row number is used in either view.
    const int row = grp->AutoArtikelList()->GetCount() - 1;
    ASSERT_EQ(grp->AutoArtikelList()->Artikel(row)->Tag(), kSchilder);
    EXPECT_EQ(product.tlAutoArtikelList->topLevelItem(row)->text(acMenge), u"6,00"_s);
    EXPECT_EQ(Column(product.tlAutoArtikelList, acNr).first(), u"1"_s);
    Shoot(product, u"autext-articles-module"_s);

    TfrmK40AuTextArtikelProject all;
    all.resize(1000, 500);
    all.show();
    all.SetData(project);
    // Row numbers of the first module also hold in the project view because its articles come
    // first. The check keeps the item access below from reading past the end.
    ASSERT_GT(all.tlArtikelList->topLevelItemCount(), row);
    EXPECT_EQ(all.tlArtikelList->topLevelItem(row)->text(acMenge), u"6,00"_s);
    EXPECT_EQ(AuTextArtikelOf(all.tlArtikelList->topLevelItem(row)), grp->AutoArtikelList()->Artikel(row));
    EXPECT_EQ(all.tlArtikelList->topLevelItemCount(),
              grp->AutoArtikelList()->GetCount() + Artikel(second)->AutoArtikelList()->GetCount());
    // The index equal to the first list's count is the second module's first row, where the
    // numbering starts again at 1.
    EXPECT_EQ(all.tlArtikelList->topLevelItem(grp->AutoArtikelList()->GetCount())->text(acNr), u"1"_s)
        << "numbers count within each list";
    Shoot(all, u"autext-articles-project"_s);

    // A new count: the rows follow and the document hears of the change.
    BracketCounter counter(project);
    // Setting the spin box's value goes through the view's own edit path. The counter hangs on the
    // project, so the single bracket shows that a change to one module's product is reported there
    // too.
    product.eAnzahl->setValue(4);
    EXPECT_EQ(first->Product()->GetAnzahl(), 4);
    EXPECT_EQ(product.tlAutoArtikelList->topLevelItem(row)->text(acMenge), u"8,00"_s);
    EXPECT_EQ(counter.Ends, 1);
}

TEST_F(KP7AuTextViews, TheAccessoryBoxesSwitchAccessoriesAndHideWithoutAny)
{
    TfrmK40AuTextArtikelProduct view;
    view.resize(1000, 700);
    view.show();
    view.SetData(Texte(first));
    const QList<QCheckBox*> boxes = view.gbZubehoer->findChildren<QCheckBox*>();
    ASSERT_GE(boxes.size(), 1);
    EXPECT_TRUE(view.gbZubehoer->isVisible());
    for (int i = 0; i < boxes.size(); ++i) {
        // The boxes stand in one column 30 pixels apart, so the third has its top at 90.
        EXPECT_EQ(boxes[i]->pos(), QPoint(12, 30 + 30 * i));
    }
    // The height is the last box's top plus 40: three boxes give 30 + 60 + 40 = 130.
    EXPECT_EQ(view.gbZubehoer->height(), 30 + 30 * (boxes.size() - 1) + 40);
    QCheckBox* schilder = nullptr;
    for (QCheckBox* b : boxes)
        if (b->property("tag").toInt() == kSchilder)
            schilder = b;
    ASSERT_NE(schilder, nullptr);
    const int rows = view.tlAutoArtikelList->topLevelItemCount();
    // The box is flipped from whatever state it starts in, so the row count is only required to
    // differ, not to grow.
    schilder->setChecked(!schilder->isChecked());
    EXPECT_EQ(Artikel(first)->GetZubehoerActive(kSchilder), schilder->isChecked());
    EXPECT_NE(view.tlAutoArtikelList->topLevelItemCount(), rows);

    // A separator's module offers what its separator has: the small one its venting set.
    k40::Tk40Modul* hys = AddModul(Tk40ProductTyp::HYS);
    // The same view gets another module. Boxes of the previous module must be gone as soon as
    // SetData returns, since findChildren would still find any that merely wait for deletion.
    view.SetData(Texte(hys));
    const QList<QCheckBox*> hysBoxes = view.gbZubehoer->findChildren<QCheckBox*>();
    ASSERT_EQ(hysBoxes.size(), 1);
    EXPECT_EQ(hysBoxes[0]->property("tag").toInt(), k40::TK40AusschrTextArtikelGrpHYS::kEntlueftungsSet);
    EXPECT_EQ(view.tlAutoArtikelList->topLevelItemCount(), 1) << "the separator itself";
    // A square one without insulation offers nothing: the box hides.
    auto* weiche = dynamic_cast<k40::Tk40HYS*>(hys->Product());
    ASSERT_NE(weiche, nullptr);
    nlib::TNLSuperValue::BeginUpdate(hys);
    weiche->GetSVHYSTyp()->SetTypedValue(tdb40::THYSTyp::hysVierkant);
    // The type change has to be accepted by the model; otherwise the separator would keep its old
    // shape and the checks below would test the wrong case.
    ASSERT_TRUE(nlib::TNLSuperValue::EndUpdate());
    view.SetData(Texte(hys));
    EXPECT_TRUE(view.gbZubehoer->findChildren<QCheckBox*>().isEmpty());
    EXPECT_FALSE(view.gbZubehoer->isVisible());
    EXPECT_EQ(view.tlAutoArtikelList->topLevelItemCount(), 1);
}

TEST_F(KP7AuTextViews, AClearedAccessoryAmountReturnsToAutomatic)
{
    k40::TK40AusschrTextArtikelGrp* grp = Artikel(first);
    grp->SetZubehoerActive(kSchilder, true);
    TfrmK40AuTextArtikelProduct view;
    view.SetData(Texte(first));
    const int row = grp->AutoArtikelList()->GetCount() - 1;
    ASSERT_EQ(grp->AutoArtikelList()->Artikel(row)->Tag(), kSchilder);
    // The background marks what can be edited: the accessory's quantity has the content colour,
    // while its unit and the distributor's own quantity have the read-only colour.
    EXPECT_EQ(view.tlAutoArtikelList->topLevelItem(row)->background(acMenge).color(),
              TfrmK40AuTextArtikelProduct::sContentColor());
    EXPECT_EQ(view.tlAutoArtikelList->topLevelItem(row)->background(acME).color(),
              TfrmK40AuTextArtikelProduct::sReadOnlyColor());
    EXPECT_EQ(view.tlAutoArtikelList->topLevelItem(0)->background(acMenge).color(),
              TfrmK40AuTextArtikelProduct::sReadOnlyColor()) << "the distributor itself is not an accessory";

    view.colAutoMengePropertiesEditValueChanged(row, u"7"_s);
    // Posted events are delivered before the row is read, so that a refresh queued by the edit has
    // taken place.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(grp->GetZubehoerAmountAutoMode(kSchilder));
    EXPECT_EQ(view.tlAutoArtikelList->topLevelItem(row)->text(acMenge), u"7,00"_s);
    // An empty text is a request to drop the manual 7, not to enter zero: the automatic mode comes
    // back and the amount is computed again.
    view.colAutoMengePropertiesEditValueChanged(row, QString());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(grp->GetZubehoerAmountAutoMode(kSchilder));
    EXPECT_EQ(grp->GetZubehoerAmount(kSchilder), grp->AutoArtikelList()->Artikel(row)->Anzahl());
    EXPECT_NE(view.tlAutoArtikelList->topLevelItem(row)->text(acMenge), u"7,00"_s);
}

TEST_F(KP7AuTextViews, TheExtraArticlesEditorsFollowTheUnitRule)
{
    TfrmK40AuTextArtikelProduct view;
    view.SetData(Texte(first));
    BracketCounter counter(project);
    view.bAddClick();
    k40::TK40AusschrTextArtikelList* extra = Artikel(first)->ExtraArtikelList();
    ASSERT_EQ(extra->GetCount(), 1);
    k40::TK40AusschrTextArtikel* a = extra->Artikel(0);
    struct Step {
        int Column;
        const char16_t* Text;
        tdb40::Tk40AuTxtMengenEinheit Unit;
        const char16_t* Shown;
    };
    // Pieces show 1,00 whatever was typed, but the typed quantity is kept. The 5 entered under
    // pieces appears as 5,00 once the unit is metres, and 2,5 entered under pieces appears as
    // 2,50. The units are accepted as "m", "stück" and "Meter".
    const Step steps[] = {{acMenge, u"5", tdb40::Tk40AuTxtMengenEinheit::Stueck, u"1,00"},
                          {acME, u"m", tdb40::Tk40AuTxtMengenEinheit::M, u"5,00"},
                          {acME, u"stück", tdb40::Tk40AuTxtMengenEinheit::Stueck, u"1,00"},
                          {acMenge, u"2,5", tdb40::Tk40AuTxtMengenEinheit::Stueck, u"1,00"},
                          {acME, u"Meter", tdb40::Tk40AuTxtMengenEinheit::M, u"2,50"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(QString::fromUtf16(s.Text).toStdString());
        if (s.Column == acME)
            view.colExtraMEPropertiesEditValueChanged(0, QString::fromUtf16(s.Text));
        else
            view.colExtraMengePropertiesEditValueChanged(0, QString::fromUtf16(s.Text));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(a->MengenEinheit(), s.Unit);
        EXPECT_EQ(view.tlExtraArtikelList->topLevelItem(0)->text(acMenge), QString::fromUtf16(s.Shown));
    }
    view.colExtraBeschreibungPropertiesEditValueChanged(0, u"Montage"_s);
    view.colExtraArtikelNrPropertiesEditValueChanged(0, u"M-1"_s);
    // The description typed into one cell also becomes the article's long and short tender text.
    EXPECT_EQ(a->Bezeichnung(), u"Montage"_s);
    EXPECT_EQ(a->AuTxtLang(), u"Montage"_s);
    EXPECT_EQ(a->AuTxtKurz(), u"Montage"_s);
    EXPECT_EQ(a->ArtikelNr(), u"M-1"_s);
    // The counter was attached before the article was added, so the sum is one for the add, five
    // for the steps and two for description and number: 8.
    EXPECT_EQ(counter.Ends, 1 + int(std::size(steps)) + 2) << "every edit is a change of its own";
}

TEST_F(KP7AuTextViews, AddDeleteAndMoveKeepTheFocusOnTheirArticle)
{
    TfrmK40AuTextArtikelProduct view;
    view.SetData(Texte(first));
    k40::TK40AusschrTextArtikelList* extra = Artikel(first)->ExtraArtikelList();
    // Gives the row of the current item, or -1 if there is none.
    auto focused = [&] { return view.tlExtraArtikelList->indexOfTopLevelItem(view.tlExtraArtikelList->currentItem()); };
    view.bAddClick();
    view.colExtraArtikelNrPropertiesEditValueChanged(0, u"A"_s);
    view.bAddClick(); // after the focused first row
    EXPECT_EQ(focused(), 1);
    view.colExtraArtikelNrPropertiesEditValueChanged(1, u"B"_s);
    view.tlExtraArtikelList->setCurrentItem(view.tlExtraArtikelList->topLevelItem(0));
    // The new row goes directly below the focused first one, so B moves from row 1 to row 2 and C
    // takes its place.
    view.bAddClick();
    EXPECT_EQ(focused(), 1);
    view.colExtraArtikelNrPropertiesEditValueChanged(1, u"C"_s);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Column(view.tlExtraArtikelList, acArtikelNr), QStringList({u"A"_s, u"C"_s, u"B"_s}));
    // C is focused at row 1 and changes places with B; the focus follows the article, not the row
    // number.
    view.bMoveDownClick();
    EXPECT_EQ(focused(), 2);
    view.bMoveDownClick(); // no neighbour below
    EXPECT_EQ(focused(), 2);
    view.tlExtraArtikelList->setCurrentItem(view.tlExtraArtikelList->topLevelItem(0));
    view.bMoveUpClick(); // none above
    EXPECT_EQ(Column(view.tlExtraArtikelList, acArtikelNr), QStringList({u"A"_s, u"B"_s, u"C"_s}));
    view.tlExtraArtikelList->setCurrentItem(view.tlExtraArtikelList->topLevelItem(2));
    // Removing the last row leaves no row at index 2, so the focus falls back to the new last one.
    view.bDeleteClick();
    EXPECT_EQ(focused(), 1) << "the last row";
    view.tlExtraArtikelList->setCurrentItem(view.tlExtraArtikelList->topLevelItem(0));
    // With A gone, B moves up to row 0 and takes the focus.
    view.bDeleteClick();
    EXPECT_EQ(focused(), 0);
    EXPECT_EQ(extra->GetCount(), 1);
    EXPECT_EQ(extra->Artikel(0)->ArtikelNr(), u"B"_s);
}

} // namespace
} // namespace kp7
