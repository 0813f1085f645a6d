// The program in process on an X display, on a copy of the seed data, driven through its main
// form, views and commands as a planner works: a new project, a manifold inserted, its use and
// throughput set on the base-body page and a nozzle dimension stepped in the grid; saved as a
// ".kp7" file, closed and opened again with the same module and values; the documents view
// saves a PDF that qpdf accepts and whose text names the manifold and the commission; pictures
// of the main window with the planned manifold, its drawing and its 3-D view.

#include "kp7/form/KP7ProgramFixture.h"

#include "KP7XvfbSupport.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/form/TKP7ProgramWindows.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "kp7/form/TfrmKP7MainView.h"
#include "kp7/frame/TfrmKP7Dokumente.h"
#include "kp7/frame/TfrmKP7Grundkoerper.h"
#include "kp7/frame/TfrmKP7OccView.h"
#include "kp7/frame/TfrmKP7VerteilerView.h"
#include "kp7/frame/stutzen/TStutzenTreeModel.h"
#include "kp7/frame/stutzen/TfrmKP7VerStutzenList.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/ui/TfrmViewController.h"
#include "tdb40/types/K40Types.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace kp7::test {
namespace {

/// The picture of a top-level window as the X server shows it (the 3-D window included).
void ShootScreen(QWidget& AWindow, const QString& AName)
{
    // The window on the screen as the program places it (it may have grown past the screen
    // while a view was laid out).
    AWindow.setGeometry(AWindow.screen()->availableGeometry());
    KP7ProgramFixture::Settle();
    const QImage image = AWindow.screen()->grabWindow(AWindow.winId()).toImage();
    EXPECT_FALSE(image.isNull());
    const QString dir = qEnvironmentVariable("KP7_UI_SCREENSHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + u"/"_s + AName + u".png"_s));
    }
}

/// The first frame of that class below the widget.
template <class T>
T* FindFrame(QWidget& AParent)
{
    for (QWidget* w : AParent.findChildren<QWidget*>())
        if (auto* found = dynamic_cast<T*>(w))
            return found;
    return nullptr;
}

/// A tool's exit code and standard output.
std::pair<int, QString> RunTool(const QString& ATool, const QStringList& AArguments)
{
    QProcess process;
    process.start(ATool, AArguments);
    process.waitForFinished(60000);
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromUtf8(process.readAllStandardOutput())};
}

class KP7ProgramScenario : public KP7ProgramFixture {
protected:
    KP7ProgramScenario()
    {
        // The program's own windows in place of the fixture's bare main form.
        Form.reset();
        Windows.Create();
        Windows.MainForm->SetDialogs(&FormDialogs);
        Windows.MainForm->resize(1400, 900);
        Windows.MainForm->show();
        Settle();
    }
    ~KP7ProgramScenario() override
    {
        PinGraphicsLibraries();
        nlib::TNLFileHandler& handler = Application().FileHandler();
        FormDialogs.Answers.clear();
        while (handler.GetCount() > 0 && handler.Close(handler.GetFileItem(handler.GetCount() - 1)))
            ;
        Settle();
    }
    TfrmKP7MainForm& MainForm() { return *Windows.MainForm; }
    TfrmKP7MainView* MainView() { return dynamic_cast<TfrmKP7MainView*>(MainForm().CurrentView()); }
    /// Makes the view of that tag the active one of the main view and answers its frame.
    template <class T>
    T* Activate(int ATag)
    {
        TfrmKP7MainView* view = MainView();
        if (!view)
            return nullptr;
        view->SetActiveIndex(view->IndexOfViewTag(ATag));
        Settle();
        return dynamic_cast<T*>(view->ActiveFrame());
    }
    k40::Tk40Stutzen* FirstNozzle(k40::Tk40Modul* AModul)
    {
        auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(AModul->Product());
        auto* section = dynamic_cast<k40::Tk40VerAbschnitt*>(verteiler->GetAbschnittList()->GetAbschnitt(0));
        return section->GetPrimaryList()->GetListItem(0);
    }

    TKP7ProgramWindows Windows;
};

TEST_F(KP7ProgramScenario, APlannerMakesSavesReopensAndPrintsAManifold)
{
    const QString folder = Appl() + u"Projekte/"_s;
    const QString file = folder + u"Szenario.kp7"_s;
    QDir().mkpath(folder);
    QFile::remove(file);

    // A new project and a manifold inserted through the ribbon's button.
    ASSERT_NE(NewProject(), nullptr);
    TfrmKP7MainView* view = MainView();
    ASSERT_NE(view, nullptr);
    view->bInsertVerteiler->Click();
    Settle();
    k40::Tk40Modul* modul = MainView()->GetModul();
    ASSERT_NE(modul, nullptr);
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(modul->Product());
    ASSERT_NE(verteiler, nullptr);

    // Use and throughput on the base-body page of the manifold view.
    auto* model = Activate<TfrmKP7VerteilerView>(9);
    ASSERT_NE(model, nullptr);
    model->SetSelection(u"Grundk.\\"_s);
    Settle();
    auto* body = dynamic_cast<TfrmKP7Grundkoerper*>(model->GetTabView()->ActiveFrame());
    ASSERT_NE(body, nullptr);
    body->rbKuehlung->click();
    Settle();
    EXPECT_EQ(verteiler->GetSVVerwendung()->TypedValue(), tdb40::TVerwendung::veKuehlung);
    body->eDurchsatz->setFocus();
    body->eDurchsatz->selectAll();
    QTest::keyClicks(body->eDurchsatz, u"6,5"_s);
    QTest::keyClick(body->eDurchsatz, Qt::Key_Return);
    Settle();
    EXPECT_DOUBLE_EQ(verteiler->GetSVSollDurchsatz()->TypedValue(), 6.5);

    // A nozzle dimension stepped with the keyboard in the nozzle grid's open choice editor.
    model->SetSelection(u"Stutzen\\Oben\\"_s);
    Settle();
    auto* grid = FindFrame<TfrmKP7VerStutzenList>(MainForm());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->Product(), nullptr);
    // A new manifold's upper row holds its end-distance nozzle only: Ins puts a nozzle before it.
    const int32_t rows = grid->Model()->rowCount();
    grid->TreeList()->setFocus();
    QTest::keyClick(grid->TreeList(), Qt::Key_Insert);
    Settle();
    // The nozzle tab stays in front with its grid.
    EXPECT_TRUE(model->GetSelection().startsWith(u"Stutzen\\Oben\\"_s)) << model->GetSelection().toStdString();
    grid = FindFrame<TfrmKP7VerStutzenList>(MainForm());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Model()->rowCount(), rows + 1);
    k40::Tk40Stutzen* nozzle = FirstNozzle(modul);
    const QString before = nozzle->GetCellText(tdb40::Tk40StutzenColumnTyp::Dimension);
    const QModelIndex cell = grid->Model()->index(0, TfrmK40StutzenList::ModelColumn(TfrmK40StutzenList::colDimension));
    grid->TreeList()->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->FlushFocusChange();
    grid->TreeList()->edit(cell);
    auto* combo = qobject_cast<QComboBox*>(grid->TreeList()->indexWidget(cell));
    ASSERT_NE(combo, nullptr) << int(grid->StutzenListMode()) << " rows " << grid->Model()->rowCount() << " vis "
                              << grid->isVisible() << " edit " << grid->CanEditCell(cell) << " flags "
                              << int(grid->Model()->flags(cell))
                              << " focused " << (grid->GetFocusedStutzen() != nullptr);
    ASSERT_LT(combo->currentIndex() + 1, combo->count());
    const QString wanted = combo->itemText(combo->currentIndex() + 1);
    QTest::keyClick(combo, Qt::Key_Down);
    Settle();
    nozzle = FirstNozzle(modul);
    EXPECT_EQ(nozzle->GetCellText(tdb40::Tk40StutzenColumnTyp::Dimension), wanted);
    EXPECT_NE(wanted, before);
    if (QWidget* reopened = grid->TreeList()->indexWidget(cell))
        QTest::keyClick(reopened, Qt::Key_Escape);
    model->SetSelection(u"Grundk.\\"_s);
    ShootScreen(MainForm(), u"scenario-main-manifold"_s);

    // Saved as a project file, closed, opened again: the same module and values.
    UI.DialogAnswers = {file};
    ASSERT_TRUE(MainForm().DoSaveAs());
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_TRUE(MainForm().DoClose());
    Settle();
    EXPECT_EQ(MainForm().tlProject->topLevelItemCount(), 0);
    ASSERT_TRUE(MainForm().DoOpenFile(file));
    Settle();
    auto* opened = dynamic_cast<TKP7FileHandler*>(Application().FileHandler().ActiveFileItem()->Data());
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->Project()->GetCount(), 1);
    modul = opened->Project()->GetModul(0);
    verteiler = dynamic_cast<k40::Tk40Verteiler*>(modul->Product());
    ASSERT_NE(verteiler, nullptr);
    EXPECT_EQ(verteiler->GetSVVerwendung()->TypedValue(), tdb40::TVerwendung::veKuehlung);
    EXPECT_DOUBLE_EQ(verteiler->GetSVSollDurchsatz()->TypedValue(), 6.5);
    EXPECT_EQ(FirstNozzle(modul)->GetCellText(tdb40::Tk40StutzenColumnTyp::Dimension), wanted);

    // The module's node, its drawing and its 3-D view.
    QTreeWidgetItem* project = MainForm().tlProject->topLevelItem(0);
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(project->childCount(), 1);
    MainForm().tlProject->setCurrentItem(project->child(0));
    Settle();
    ASSERT_NE(Activate<TfrmKP7VerteilerView>(9), nullptr);
    // The manifold's bars fill the ribbon; the window keeps the size it was given.
    EXPECT_LE(MainForm().width(), MainForm().screen()->availableGeometry().width());
    ShootScreen(MainForm(), u"scenario-drawing"_s);
    ASSERT_NE(Activate<TfrmKP7OccView>(8), nullptr);
    ShootScreen(MainForm(), u"scenario-3d"_s);

    // The documents view: the manifold's documents saved as PDF.
    auto* docs = Activate<TfrmKP7Dokumente>(4);
    ASSERT_NE(docs, nullptr);
    QCheckBox* kind = nullptr;
    for (QCheckBox* box : docs->DocKindItems())
        if (box->text() == u"Verteiler"_s)
            kind = box;
    ASSERT_NE(kind, nullptr);
    if (!kind->isChecked())
        kind->click();
    Settle();
    const QString pdf = folder + u"Szenario.pdf"_s;
    QFile::remove(pdf);
    UI.DialogAnswers = {pdf};
    docs->bSave->Action()->trigger();
    Settle();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(RunTool(u"qpdf"_s, {u"--check"_s, pdf}).first, 0);
    const auto [code, text] = RunTool(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(text.contains(u"Verteiler"_s)) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(u"Kommission:"_s)) << text.left(400).toStdString();
    ShootScreen(MainForm(), u"scenario-documents"_s);
    QFile::remove(pdf);
    QFile::remove(file);
}

} // namespace
} // namespace kp7::test
