// The product drawing view on a distributor planned on the demo parts database: its bars, the
// drawing by view side, the margins, the wheel's scene change, the exports with their recent
// lists, and the refresh on a change of the module.

#include "kp7/frame/TfrmK40ProductView.h"

#include "EmfPlayer.h"
#include "ToolRunner.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/frame/KP7ViewFixtures.h"
#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/frame/TfrmK40GraphicPainterView.h"
#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/core/TNLOwner.h"
#include "tdb40/TDB40File.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/util/TNLHistory.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;
using tdb40::Tk40ProductTyp;

namespace kp7 {
namespace {

/// The drawn elements of a graphic tree.
int Elements(TNLGraphicElement* AElement)
{
    // The cast of a null pointer or of a leaf gives null here, so null counts as 0 and a single
    // element as 1. Groups are only descended into and never counted themselves: a group holding
    // two leaves and an empty group gives 2.
    auto* group = dynamic_cast<TNLGraphicGroup*>(AElement);
    if (!group)
        return AElement ? 1 : 0;
    int n = 0;
    for (int32_t i = 0; i < group->Count(); ++i)
        n += Elements(group->GetGraphic(i));
    return n;
}

// Every test gets its own module and its own shown view, but the view starts without data: a test
// hands it the product with SetData first. Product() and Painter() fetch their pointers anew on
// each call, so a rebuilt drawing is never read through a stale pointer.
class KP7ProductView : public test::KP7ViewFixture {
protected:
    KP7ProductView()
    {
        modul = AddVerteiler(6, 3, 3);
        // The application's settings handler is a static pointer. Aiming it at the fixture's
        // member lets the export tests read the recent lists back from settings.
        k40::TK40ApplData::SettingFileHandlerData = &settings;
        view.resize(900, 600);
        view.show();
    }
    ~KP7ProductView() override
    {
        // The static pointer outlives the fixture while settings does not, so it has to be cleared
        // here.
        k40::TK40ApplData::SettingFileHandlerData = nullptr;
        // The view lets go of the product while the module and the base fixture's project still
        // exist, since the base class is destroyed only after this body and the members.
        view.SetData(nullptr);
    }
    k40::Tk40Product* Product() const { return modul->Product(); }
    TfrmK40GraphicPainterView* Painter() { return view.frmK40GraphicPainterView1; }
    // Without a drawing this is a default rectangle, so callers that compare sizes first make sure
    // that a product is set.
    TNLRect2d DrawnRect() { return Painter()->Graphic() ? Painter()->Graphic()->OuterRect() : TNLRect2d(); }
    void Shoot(const QString& AName) { test::KP7ViewFixture::Shoot(view, AName); }

    k40::Tk40Modul* modul = nullptr;
    TNLSettingFileHandlerData settings;
    TfrmK40ProductView view;
};

TEST_F(KP7ProductView, TheBarsHoldCheckButtonsWithTheirCaptionsAndTheFrontViewDown)
{
    struct Case {
        TNLBarItem* Item;
        const char16_t* Caption;
        TNLBar* Bar;
    };
    // Each row names the button, its caption and the bar that has to link it. The captions are
    // UTF-16 literals because of the umlaut in the first one.
    const Case cases[] = {{view.bSelect, u"Auswählen", view.barAuswahl},
                          {view.bFit, u"100%", view.barAnsicht},
                          {view.bZoom, u"Ausschnitt", view.barAnsicht},
                          {view.bMove, u"Verschieben", view.barAnsicht},
                          {view.bVorderansicht, u"Vorderansicht", view.barAnsicht},
                          {view.bDraufsicht, u"Draufsicht", view.barAnsicht},
                          {view.bSeitenansichtLinks, u"Seitenansicht von links", view.barAnsicht},
                          {view.bSeitenansichtRechts, u"Seitenansicht von rechts", view.barAnsicht},
                          {view.bSaveAsEMF, u"EMF-Datei exportieren", view.barZeichnung},
                          {view.bSaveAsDXF, u"DXF-Datei exportieren", view.barZeichnung},
                          {view.bCopyAsEMF, u"in Zwischenablege kopieren", view.barZeichnung}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Caption).toStdString());
        EXPECT_EQ(c.Item->Caption(), QString::fromUtf16(c.Caption));
        EXPECT_EQ(c.Item->Hint(), c.Item->Caption());
        EXPECT_EQ(c.Item->ButtonStyle(), TNLBarButtonStyle::bsChecked);
        // An item can exist without being placed on a bar, so the bar's links are searched for
        // this very item.
        bool linked = false;
        for (const TNLBarItemLink& l : c.Bar->ItemLinks())
            linked = linked || l.Item == c.Item;
        EXPECT_TRUE(linked);
    }
    EXPECT_EQ(view.barAuswahl->Caption(), u"Auswahl"_s);
    EXPECT_EQ(view.barAnsicht->Caption(), u"Ansicht"_s);
    EXPECT_EQ(view.barZeichnung->Caption(), u"Zeichnung"_s);
    EXPECT_TRUE(view.bVorderansicht->Down());
    EXPECT_EQ(view.GetContextCaption(), u"Product"_s);
    EXPECT_TRUE(Painter()->ShowZeroPoint);
    EXPECT_EQ(Painter()->BackgroundColor1, RGBToColor(0xB9E4E7));
    EXPECT_EQ(Painter()->BackgroundColor2, RGBToColor(0xF5F9FD));
    EXPECT_EQ(Painter()->MouseMode(), TNLMouseMode::mmSelect);
    EXPECT_EQ(Painter()->MinZoom(), 100);
    EXPECT_EQ(Painter()->MaxZoom(), 12000);

    // The four sides are one radio group.
    view.bSeitenansichtRechts->Click();
    EXPECT_TRUE(view.bSeitenansichtRechts->Down());
    EXPECT_FALSE(view.bVorderansicht->Down());
    // The second click on the same button is the real check: a check button standing alone would
    // come up again, one of a radio group may not.
    view.bSeitenansichtRechts->Click();
    EXPECT_TRUE(view.bSeitenansichtRechts->Down()) << "a group's button stays down";
}

TEST_F(KP7ProductView, OnlyAProductIsTakenAndItsModuleAndProjectAreFound)
{
    // A module is an object of the document too, but not a product. The view has to treat it like
    // no data instead of reaching for the product inside it.
    view.SetData(modul);
    EXPECT_EQ(view.GetProduct(), nullptr);
    EXPECT_EQ(view.GetModul(), nullptr);
    EXPECT_EQ(Painter()->Graphic(), nullptr);
    view.SetData(Product());
    EXPECT_EQ(view.GetProduct(), Product());
    EXPECT_EQ(view.GetModul(), modul);
    EXPECT_EQ(view.GetProject(), project);
    // DrawnRect() would hide a missing drawing behind a default rectangle, so the test stops here
    // if there is none.
    ASSERT_NE(Painter()->Graphic(), nullptr);
    EXPECT_GT(DrawnRect().GetWidth(), 0);
    Shoot(u"product-view-front"_s);
    // Without product every command does nothing and the drawing goes.
    view.SetData(nullptr);
    EXPECT_EQ(Painter()->Graphic(), nullptr);
    // The recording UI notes every dialog asked for. An empty list at the end shows that the
    // export handlers returned before they asked for a file name.
    apptest::TNLRecordingUI ui;
    view.bSaveAsEMFClick();
    view.bSaveAsDXFClick();
    view.bViewSideClick();
    EXPECT_TRUE(ui.Dialogs.isEmpty());
}

TEST_F(KP7ProductView, EachSideRebuildsTheDrawingAndAllReleasedLeavesIt)
{
    view.SetData(Product());
    // The rectangle is kept by value, because the drawing it was taken from is replaced when the
    // side changes.
    const TNLRect2d front = DrawnRect();
    view.bDraufsicht->Click();
    const TNLRect2d above = DrawnRect();
    EXPECT_NE(above.GetHeight(), front.GetHeight()) << "the top view shows the depth, not the height";
    Shoot(u"product-view-above"_s);
    view.bVorderansicht->Click();
    EXPECT_EQ(DrawnRect().GetHeight(), front.GetHeight());
    view.bDraufsicht->Click();
    EXPECT_EQ(DrawnRect().GetHeight(), above.GetHeight()) << "rebuilt again: the cache holds one sight";

    // With every side released the drawing stays as it is.
    TNLGraphicElement* shown = Painter()->Graphic();
    // SetDown is used because a click cannot release a button of the group: it stays down, as the
    // first test shows.
    for (TNLBarItem* side : {view.bVorderansicht, view.bDraufsicht, view.bSeitenansichtLinks, view.bSeitenansichtRechts})
        side->SetDown(false);
    view.updGraphic();
    // Comparing the pointers proves more than comparing sizes: an equal drawing built anew would
    // not pass.
    EXPECT_EQ(Painter()->Graphic(), shown);
}

TEST_F(KP7ProductView, TheMarginIsTheBorderInPixelsAndShrinksBelow250Pixels)
{
    view.SetData(Product());
    struct Case {
        int Height;
        double Factor;
    };
    // 249 and 250 lie on the two sides of the limit: 249 pixels take the factor 0.6, 250 already
    // the full border. The cases alternate between both factors, so a factor left over from the
    // case before would show.
    for (const Case c : {Case{600, 1.0}, Case{249, 0.6}, Case{250, 1.0}, Case{180, 0.6}}) {
        SCOPED_TRACE(c.Height);
        // The view gets 30 pixels more than the painter needs, and the fixed height then pins the
        // painter to the exact number that the limit is tested with.
        view.resize(900, c.Height + 30);
        Painter()->setFixedHeight(c.Height);
        // The new size and its repaint are delivered as events. Without this the height and the
        // matrix read below would still belong to the previous case.
        QApplication::processEvents();
        ASSERT_EQ(Painter()->height(), c.Height);
        // The matrix of the last paint: the new margin repaints with another one.
        const TNLMatrix33 m = Painter()->Painter()->WorldMatrix();
        // The margin is computed again from the matrix of the last paint, which is why m had to be
        // copied before this call.
        view.updGraphic();
        // The expected border comes from the product itself, asked for with its enabled preview
        // parts, the screen mode and the painter's style sheet, because the border depends on what
        // is drawn.
        const TNLRect2d border = Product()->GetGraphicBorder(TNLSight::Front,
            (Product()->GetPreviewParts() * Product()->GetPreviewPartsEnabled()).Include(tdb40::Tk40GraphicPart::ScreenMode),
            Painter()->StyleSheet());
        // The diagonal of the matrix holds the scale in pixels per world unit. Its sign tells only
        // the direction of the axis, so the absolute value is taken.
        const double sx = std::abs(m.FA[0][0]);
        const double sy = std::abs(m.FA[1][1]);
        // A border of 10 units at a scale of 2 pixels per unit gives 10 * 2 * 1.0 + 4 = 24 pixels
        // at full height and 10 * 2 * 0.6 + 4 = 16 below the limit. The 4 pixels are added after
        // the factor and do not shrink.
        EXPECT_NEAR(view.DeviceMargin().Left, std::abs(border.Left) * sx * c.Factor + 4, 1e-9);
        EXPECT_NEAR(view.DeviceMargin().Top, std::abs(border.Top) * sy * c.Factor + 4, 1e-9);
        EXPECT_NEAR(view.DeviceMargin().Right, std::abs(border.Right) * sx * c.Factor + 4, 1e-9);
        EXPECT_NEAR(view.DeviceMargin().Bottom, std::abs(border.Bottom) * sy * c.Factor + 4, 1e-9);
        EXPECT_EQ(Painter()->DeviceMargin().Left, view.DeviceMargin().Left);
        // setFixedHeight sets both the minimum and the maximum, so both are released again before
        // the view is resized for the next case.
        Painter()->setMinimumHeight(0);
        Painter()->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

TEST_F(KP7ProductView, FourWheelNotchesWithTheLeftButtonChooseFrontOrTopView)
{
    view.SetData(Product());
    // The wheel handler is given a position on the screen, like a real wheel event, hence the
    // mapping from the paint box to global coordinates.
    const QPoint centre = Painter()->PaintBox1->mapToGlobal(Painter()->PaintBox1->rect().center());
    const TNLShiftState left{Qt::NoModifier, Qt::LeftButton};
    // The notches are sent one by one, each with a fresh handled flag, because the view has to add
    // them up itself. 120 is the delta of one notch in Qt.
    auto notches = [&](int n, int delta) {
        for (int i = 0; i < n; ++i) {
            bool handled = false;
            Painter()->FrameMouseWheel(Painter(), left, delta, centre, handled);
        }
    };
    notches(3, -120);
    EXPECT_TRUE(view.bVorderansicht->Down()) << "three notches are not enough";
    // The fourth notch brings the sum to -480 and switches to the top view.
    notches(1, -120);
    EXPECT_TRUE(view.bDraufsicht->Down());
    const double above = DrawnRect().GetHeight();
    // Four notches the other way lead back to the front view. The height is compared as well, so
    // that a button going down without a new drawing would be noticed.
    notches(4, 120);
    EXPECT_TRUE(view.bVorderansicht->Down());
    EXPECT_NE(DrawnRect().GetHeight(), above);
}

TEST_F(KP7ProductView, ExportsWriteReadableFilesAndOnlySuccessesReachTheRecentLists)
{
    view.SetData(Product());
    QTemporaryDir dir;
    apptest::TNLRecordingUI ui;
    // The first name has no extension and the second has one: the export must add .EMF to the
    // first and leave the second as it is.
    const QString emf = dir.filePath(u"zeichnung"_s);
    const QString dxf = dir.filePath(u"cad.dxf"_s);
    // The answers are handed out in the order of the dialogs, so the EMF button has to be clicked
    // before the DXF button.
    ui.DialogAnswers = {emf, dxf};
    view.bSaveAsEMF->Click();
    view.bSaveAsDXF->Click();
    EXPECT_EQ(ui.Dialogs, QStringList({u"save:Zeichnung speichern"_s, u"save:Zeichnung speichern"_s}));
    QFile written(emf + u".EMF"_s);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the default extension is added";
    const kp7test::EmfPicture picture = kp7test::ReadEmf(written.readAll());
    EXPECT_TRUE(picture.Valid()) << picture.Error.toStdString();
    EXPECT_GT(picture.Window.width(), 0);
    EXPECT_FALSE(picture.Texts.isEmpty()) << "the dimensions' texts are texts of the metafile";
    // The list holds the name of the file really written, with the added extension, and not the
    // text typed into the dialog.
    EXPECT_EQ(settings.GetHistory(TfrmK40ProductView::RecentDrawings()).Strings(), QStringList{emf + u".EMF"_s});
    EXPECT_EQ(settings.GetHistory(TfrmK40ProductView::RecentCADDrawings()).Strings(), QStringList{dxf});

    int code = -1;
    // An outside library reads the DXF file: it must load and pass its audit, otherwise the script
    // ends with a code other than 0. The output is the number of entities followed by the layer
    // names, such as "12 ['0', 'A']".
    const QString read = kp7test::RunTool(u"/usr/bin/python3"_s,
        {u"-c"_s, u"import sys, ezdxf\n"
                  u"doc = ezdxf.readfile(sys.argv[1])\n"
                  u"assert not doc.audit().has_errors\n"
                  u"print(len(doc.modelspace()), sorted(l.dxf.name for l in doc.layers))"_s, dxf}, &code);
    EXPECT_EQ(code, 0) << read.toStdString();
    EXPECT_TRUE(read.contains(u"'0'"_s)) << read.toStdString();
    // An output starting with "0 " means an empty model space. The blank matters only for the form
    // of the line; a count like "10 " starts with 1 and passes.
    EXPECT_FALSE(read.startsWith(u"0 "_s)) << read.toStdString();

    // A cancelled dialog and a failing write leave the lists alone.
    view.bSaveAsDXFClick();
    // The folder does not exist, so the file cannot be created. The error has to reach the caller,
    // and the list below must still hold the one earlier export.
    ui.DialogAnswers = {dir.filePath(u"missing/folder/x.dxf"_s)};
    EXPECT_ANY_THROW(view.bSaveAsDXFClick());
    EXPECT_EQ(settings.GetHistory(TfrmK40ProductView::RecentCADDrawings()).Strings(), QStringList{dxf});
}

// The exported metafile as a customer opens it: Inkscape converts it into a PDF of the
// picture's size, the drawing's texts searchable in it.
TEST_F(KP7ProductView, TheExportedMetafileConvertsInAnOutsideReaderWithItsExtentAndTexts)
{
    if (!QFileInfo::exists(u"/usr/bin/inkscape"_s))
        GTEST_SKIP() << "Inkscape (/usr/bin/inkscape, installed by scripts/setup) is not installed: the metafile "
                        "cannot be read by an outside reader here";
    view.SetData(Product());
    QTemporaryDir dir;
    apptest::TNLRecordingUI ui;
    const QString emf = dir.filePath(u"zeichnung.EMF"_s);
    ui.DialogAnswers = {emf};
    view.bSaveAsEMF->Click();
    QFile written(emf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const kp7test::EmfPicture picture = kp7test::ReadEmf(written.readAll());
    ASSERT_TRUE(picture.Valid()) << picture.Error.toStdString();
    // The nozzles' labels name their size ("DN10" for the nozzles of this distributor).
    const QStringList sizes = picture.Texts.filter(QRegularExpression(u"^DN ?\\d+$"_s));
    // The first of these labels is looked up in the PDF further down, so the test cannot go on
    // with an empty list. The pattern is anchored at both ends: "DN10" and "DN 10" match, a longer
    // text containing them does not.
    ASSERT_FALSE(sizes.isEmpty()) << picture.Texts.join(u" | "_s).toStdString();

    // Inkscape keeps its settings and caches in the home folder: a folder of the test's own.
    const QString pdf = dir.filePath(u"zeichnung.pdf"_s);
    int code = -1;
    // env sets the three folders for this one process, so the environment of the test program
    // stays unchanged.
    const QString out = kp7test::RunTool(u"/usr/bin/env"_s,
        {u"HOME="_s + dir.path(), u"XDG_CONFIG_HOME="_s + dir.filePath(u"config"_s),
         u"XDG_CACHE_HOME="_s + dir.filePath(u"cache"_s), u"/usr/bin/inkscape"_s, u"--export-type=pdf"_s,
         u"--export-filename="_s + pdf, emf}, &code);
    ASSERT_EQ(code, 0) << out.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << out.toStdString();
    // With the variable set, both files are kept for a look by eye, since the temporary folder is
    // deleted at the end. QFile::copy does not overwrite, so files from an earlier run stay as
    // they are.
    if (const QString keep = qEnvironmentVariable("KP7_EMF_DUMP_DIR"); !keep.isEmpty()) {
        QFile::copy(emf, QDir(keep).filePath(u"zeichnung.EMF"_s));
        QFile::copy(pdf, QDir(keep).filePath(u"zeichnung-inkscape.pdf"_s));
    }
    const QString info = kp7test::RunTool(u"/usr/bin/pdfinfo"_s, {pdf}, &code);
    ASSERT_EQ(code, 0) << info.toStdString();
    const QRegularExpressionMatch size = QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+) pts"_s).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // PDF sizes are in points, 72 to the inch: 595 points are 595 * 25.4 / 72 = 209.9 mm.
    const double widthMM = size.captured(1).toDouble() * 25.4 / 72;
    const double heightMM = size.captured(2).toDouble() * 25.4 / 72;
    // One percent is allowed for rounding on the way: a frame 200 mm wide may come out between 198
    // and 202 mm.
    EXPECT_NEAR(widthMM, picture.FrameMM.width(), picture.FrameMM.width() * 0.01);
    EXPECT_NEAR(heightMM, picture.FrameMM.height(), picture.FrameMM.height() * 0.01);
    const QString text = kp7test::RunTool(u"/usr/bin/pdftotext"_s, {pdf, u"-"_s}, &code);
    ASSERT_EQ(code, 0) << text.toStdString();
    EXPECT_TRUE(text.contains(sizes.first())) << text.toStdString();
    // A number is demanded from the PDF only if the metafile has it as a text of its own;
    // otherwise the check passes.
    for (const QString& dimension : {u"388"_s, u"370"_s})
        EXPECT_TRUE(!picture.Texts.contains(dimension) || text.contains(dimension)) << dimension.toStdString();
    // Every word lies on the page: no label is cut at the picture's edges.
    const QString boxes = kp7test::RunTool(u"/usr/bin/pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s}, &code);
    ASSERT_EQ(code, 0);
    // Groups 1 to 4 are the corners of the word's box and group 5 is the word. The minus sign is
    // part of the number pattern, so that a word starting left of or above the page is matched and
    // reported, not passed over.
    const QRegularExpression word(u"<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"_s);
    int words = 0;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
        ++words;
        const double pageW = size.captured(1).toDouble(), pageH = size.captured(2).toDouble();
        // The box is in points like the page size; half a point of overhang is tolerated on each
        // side.
        EXPECT_GE(m.captured(1).toDouble(), -0.5) << m.captured(5).toStdString();
        EXPECT_GE(m.captured(2).toDouble(), -0.5) << m.captured(5).toStdString();
        EXPECT_LE(m.captured(3).toDouble(), pageW + 0.5) << m.captured(5).toStdString();
        EXPECT_LE(m.captured(4).toDouble(), pageH + 0.5) << m.captured(5).toStdString();
    }
    // If the pattern matched nothing, the loop would check nothing and still pass. This count
    // rules that out.
    EXPECT_GT(words, 2);
}

// The fitted view of the real drawing: the labels on its top edge and the dimension chains are
// inside the view, not cut by its edges.
TEST_F(KP7ProductView, AtFitTheLabelsOnTheTopEdgeAreInsideTheView)
{
    view.SetData(Product());
    view.bFit->Click();
    QApplication::processEvents();
    // The back buffer is read right afterwards, so the fitted view is painted into it explicitly
    // after the pending events.
    Painter()->PaintView();
    const QImage image = Painter()->BackBuffer();
    QRect ink;
    // Collects the bounding box of all dark pixels. Both background colours have a grey value
    // above 200, far from the limit of 90, so only lines and texts count. The first pixel found
    // replaces the empty rectangle.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 90)
                ink = ink.united(QRect(x, y, 1, 1));
    ASSERT_TRUE(ink.isValid());
    // Ink on the outermost row or column would mean that something may go on beyond the edge, so
    // one free pixel is demanded on every side.
    EXPECT_GT(ink.top(), 0);
    EXPECT_GT(ink.left(), 0);
    EXPECT_LT(ink.right(), image.width() - 1);
    EXPECT_LT(ink.bottom(), image.height() - 1);
    // Above the drawing's world rectangle there is ink: the labels.
    const TNLRect2d world = Painter()->GetWorldRect();
    // The world's upper edge is turned into pixels with the painter's matrix to make it comparable
    // with the ink.
    const TNLPoint2d top = Painter()->Painter()->WorldMatrix() * TNLPoint2d(world.Left, world.Top);
    // Pixel rows grow downwards, so a smaller number is higher up. With ink starting in row 10,
    // the edge has to lie below row 12; the 2 pixels keep a thick top line from passing as a
    // label.
    EXPECT_LT(ink.top() + 2, top.Y);
    Shoot(u"productview-fit"_s);
}

TEST_F(KP7ProductView, AChangeOfTheModuleRedrawsOnceTheBracketCloses)
{
    view.SetData(Product());
    const int paints = Painter()->PaintCount();
    // Two nozzles are added in one update, so a paint for each of them would raise the count by
    // more than one.
    AddExtraStutzen(modul, 2);
    EXPECT_EQ(Painter()->PaintCount(), paints + 1) << "one paint for the whole update, after it";
    EXPECT_GT(Elements(Painter()->Graphic()), 0);
    view.SetData(nullptr);
    // The count is taken after the product was removed, because emptying the view may paint by
    // itself.
    const int emptied = Painter()->PaintCount();
    AddExtraStutzen(modul, 1);
    EXPECT_EQ(Painter()->PaintCount(), emptied) << "no longer following the module";
}

/// The nodes below ANode with the selected state.
int SelectedBelow(TNLCustomNode* ANode)
{
    // ANode itself is not counted. A selected child counts and is still searched, so a selected
    // node with one selected child below it adds 2.
    int n = 0;
    for (int32_t i = 0; i < ANode->GetCount(); ++i)
        if (TNLCustomNode* child = ANode->GetItem(i))
            n += (child->GetSelected() ? 1 : 0) + SelectedBelow(child);
    return n;
}

TEST_F(KP7ProductView, ARubberBandOverTheDrawingSelectsInTheProductAndRedraws)
{
    view.SetData(Product());
    // The counts below only tell something about the band if nothing was selected before.
    ASSERT_EQ(SelectedBelow(Product()), 0);
    const QRect box = Painter()->PaintBox1->rect();
    const TNLShiftState none{Qt::NoModifier, Qt::LeftButton};
    const int paints = Painter()->PaintCount();
    // The band runs from one pixel inside the upper left corner to one pixel inside the lower
    // right one and so covers the whole drawing. Press, move and release must come in this order,
    // and the release reports no button held any more.
    Painter()->PaintBox1MouseDown(Qt::LeftButton, none, box.left() + 1, box.top() + 1);
    Painter()->PaintBox1MouseMove(none, box.right() - 1, box.bottom() - 1);
    Painter()->PaintBox1MouseUp(Qt::LeftButton, {Qt::NoModifier, Qt::NoButton}, box.right() - 1, box.bottom() - 1);
    EXPECT_GT(SelectedBelow(Product()), 0) << "the objects of the highest priority hit";
    EXPECT_GT(Painter()->PaintCount(), paints);
    ASSERT_NE(Painter()->Graphic(), nullptr) << "the drawing was rebuilt with the selection";
    // An empty band clears the selection.
    view.SelectionChanged({});
    EXPECT_EQ(SelectedBelow(Product()), 0);
}

TEST_F(KP7ProductView, TheViewButtonsSetModesAndShowThePaintersState)
{
    view.SetData(Product());
    struct Case {
        TNLBarItem* Click;
        TNLViewMode View;
        TNLMouseMode Mouse;
        bool Fit, Zoom, Move, Select;
    };
    // The rows build on each other, as no state is reset between them. Move and select keep the
    // zoom mode set by the first row; fit also returns the mouse to selecting, so two buttons are
    // down. The repeated last row shows that a second click on fit does not release it.
    const Case cases[] = {
        {view.bZoom, TNLViewMode::vmZoom, TNLMouseMode::mmZoom, false, true, false, false},
        {view.bMove, TNLViewMode::vmZoom, TNLMouseMode::mmMoveView, false, false, true, false},
        {view.bSelect, TNLViewMode::vmZoom, TNLMouseMode::mmSelect, false, false, false, true},
        {view.bFit, TNLViewMode::vmFit, TNLMouseMode::mmSelect, true, false, false, true},
        {view.bFit, TNLViewMode::vmFit, TNLMouseMode::mmSelect, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Click->Caption().toStdString());
        c.Click->Click();
        EXPECT_EQ(Painter()->ViewMode(), c.View);
        EXPECT_EQ(Painter()->MouseMode(), c.Mouse);
        EXPECT_EQ(view.bFit->Down(), c.Fit);
        EXPECT_EQ(view.bZoom->Down(), c.Zoom);
        EXPECT_EQ(view.bMove->Down(), c.Move);
        EXPECT_EQ(view.bSelect->Down(), c.Select);
        EXPECT_TRUE(view.bSelect->Enabled());
    }
}

} // namespace
} // namespace kp7
