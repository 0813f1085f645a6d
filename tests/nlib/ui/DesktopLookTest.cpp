// The shell as the desktop's own programs look: the ribbon keeps its shape, every text stays
// readable under a dark colour theme, the drawing view's pixels and millimetres follow the
// screen, the splash and the drawing view's buttons.
#include "FormTestSupport.h"

#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/ui/TNLBackstageView.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"
#include "nlib/ui/TNLVerticalGrid.h"
#include "nlib/ui/TfrmGraphicView.h"
#include "nlib/ui/TfrmObjectInspector.h"
#include "nlib/ui/TfrmSplashScreen3.h"
#include "nlib/ui/TfrmdxRibbonBackstageFileHandler.h"

#include "InspectorSample.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>

#include <cmath>

using namespace nlib;
using namespace formtest;

namespace {

/// A dark colour theme for the whole program, as the desktop may hand it over; the program's
/// own palette comes back afterwards.
class TDarkPalette {
public:
    TDarkPalette() : m_saved(QApplication::palette())
    {
        QPalette p;
        const QColor window(45, 45, 48), base(30, 30, 30), text(235, 235, 235);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Window, window);
            p.setColor(group, QPalette::Button, window);
            p.setColor(group, QPalette::Base, base);
            p.setColor(group, QPalette::AlternateBase, window);
            p.setColor(group, QPalette::WindowText, text);
            p.setColor(group, QPalette::ButtonText, text);
            p.setColor(group, QPalette::Text, text);
        }
        QApplication::setPalette(p);
    }
    ~TDarkPalette() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

double Luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// The contrast of two colours as the accessibility guidelines count it (1 to 21).
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The colour a widget's text is drawn on: its own background when it fills it (or a style
/// sheet gives it one), else that of the nearest parent that fills its background.
QColor BackgroundOf(const QWidget* w)
{
    if (w->styleSheet().contains(u"background"_s))
        return w->palette().color(w->backgroundRole());
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return w->palette().color(QPalette::Window);
}

/// Every shown label and button under root, and every row of a grid, has its text readable on
/// its background: both come from the same source, never one fixed and one from the theme.
void ExpectReadable(const QWidget* root)
{
    int checked = 0;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || !(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)))
            continue;
        if (auto* l = qobject_cast<const QLabel*>(w); l && l->text().isEmpty())
            continue;
        if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->text().isEmpty())
            continue;
        ++checked;
        // A style sheet on the way up draws a button's text in its own colour (the desktop's
        // unless it names one), whatever the widget's palette says.
        QString sheets;
        for (const QWidget* p = w; p; p = p->parentWidget())
            sheets += p->styleSheet();
        if (qobject_cast<const QAbstractButton*>(w) && !sheets.isEmpty()) {
            static const QRegularExpression color(u"(^|[^-])color\\s*:"_s);
            EXPECT_TRUE(sheets.contains(color)) << "a style sheet without text colour over \""
                                                << w->objectName().toStdString() << "\" "
                                                << qobject_cast<const QAbstractButton*>(w)->text().toStdString();
            continue;
        }
        const QColor fore = w->palette().color(w->foregroundRole());
        const QColor back = BackgroundOf(w);
        EXPECT_GE(Contrast(fore, back), 3.0)
            << w->metaObject()->className() << " \"" << w->objectName().toStdString() << "\" "
            << fore.name().toStdString() << " on " << back.name().toStdString();
    }
    for (const TNLVerticalGrid* grid : root->findChildren<TNLVerticalGrid*>()) {
        const QPalette& p = grid->palette();
        EXPECT_GE(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)), 3.0) << "grid";
        for (const TNLGridRow* row : grid->AllRows())
            for (int column : {0, 1}) {
                ++checked;
                const QVariant fore = row->data(column, Qt::ForegroundRole);
                const QVariant back = row->data(column, Qt::BackgroundRole);
                const QColor f = fore.isValid() ? fore.value<QBrush>().color() : p.color(QPalette::Text);
                const QColor b = back.isValid() ? back.value<QBrush>().color() : p.color(QPalette::Base);
                EXPECT_GE(Contrast(f, b), 3.0) << row->Caption().toStdString() << " column " << column;
            }
    }
    EXPECT_GT(checked, 0);
}

class DesktopLookTest : public FormTest {
protected:
    DesktopLookTest()
    {
        Attach(Form);
        Form.resize(1100, 680);
        Form.show();
        Settle();
    }
    /// The ribbon's tool button of a bar item.
    QToolButton* ButtonOf(TNLBarItem* item) const
    {
        for (QToolButton* b : Form.RibbonWidget()->Buttons())
            if (b->defaultAction() == item->Action())
                return b;
        return nullptr;
    }
    TfrmdxRibbonBackstageFileHandler Form;
};

TEST_F(DesktopLookTest, TheRibbonKeepsItsHeightWithAndWithoutDocuments)
{
    TNLRibbonWidget* ribbon = Form.RibbonWidget();
    const int height = TNLRibbonWidget::kHeaderHeight + TNLRibbonWidget::kGroupsHeight;
    EXPECT_EQ(ribbon->height(), height) << "no document: the tab control is hidden";
    Form.DoOpenFile(WriteDoc(u"a.kpa"_s));
    Settle();
    EXPECT_EQ(ribbon->height(), height);
    Form.resize(1100, 900);
    Settle();
    EXPECT_EQ(ribbon->height(), height);
    Form.DoCloseAll();
    Settle();
    EXPECT_EQ(ribbon->height(), height);
}

TEST_F(DesktopLookTest, LargeButtonsKeepTheirLargeImageWhenTheirCommandChanges)
{
    TNLBarManager* bars = Form.BarManager();
    for (TNLBarItem* item : {Form.bSaveMenu, Form.bCloseMenu}) {
        SCOPED_TRACE(item->Name().toStdString());
        QToolButton* b = ButtonOf(item);
        ASSERT_NE(b, nullptr);
        const qint64 large = bars->LargeImage(item->LargeImageIndex()).cacheKey();
        EXPECT_EQ(b->icon().cacheKey(), large);
        EXPECT_EQ(b->iconSize(), QSize(32, 32));
        // A change of the shared action (state, caption) hands the button the action's icon.
        item->SetEnabled(!item->Enabled());
        item->SetEnabled(!item->Enabled());
        item->SetCaption(item->Caption());
        EXPECT_EQ(b->icon().cacheKey(), large);
    }
    // After the last document closed, "Neu" changes: its button still shows the large image.
    Form.DoOpenFile(WriteDoc(u"a.kpa"_s));
    Settle();
    Form.DoCloseAll();
    Settle();
    QToolButton* saveMenu = ButtonOf(Form.bSaveMenu);
    ASSERT_NE(saveMenu, nullptr);
    EXPECT_EQ(saveMenu->icon().cacheKey(), bars->LargeImage(Form.bSaveMenu->LargeImageIndex()).cacheKey());
}

TEST_F(DesktopLookTest, GroupsTakeTheWidthTheirButtonsNeedAndShareTheirLines)
{
    // A second group on the tab "Start".
    TNLBar* extra = Form.BarManager()->AddBar(u"tbExtra"_s, u"Extras"_s);
    for (const QString& caption : {u"Einstellungen"_s, u"Hilfe"_s}) {
        TNLBarItem* item = Form.BarManager()->AddItem(TNLBarItemKind::LargeButton, {}, caption);
        item->SetImageIndex(8);
        item->SetLargeImageIndex(8);
        extra->AddLink(item);
    }
    Form.dxRibbon1()->AddGroup(Form.dxRibbon1Tab1, extra, extra->Caption());
    Settle();
    const QList<QWidget*> groups = Form.RibbonWidget()->findChildren<QWidget*>(u"group"_s);
    std::vector<const QWidget*> shown;
    for (const QWidget* g : groups)
        if (g->isVisibleTo(Form.RibbonWidget()))
            shown.push_back(g);
    ASSERT_EQ(shown.size(), 2u);
    int right = 0;
    std::vector<int> captionLines, labelLines;
    for (const QWidget* g : shown) {
        EXPECT_EQ(g->width(), g->sizeHint().width()) << "no share of the spare width";
        right = std::max(right, g->geometry().right());
        const QLabel* caption = g->findChild<QLabel*>(u"caption"_s);
        ASSERT_NE(caption, nullptr);
        captionLines.push_back(caption->mapTo(Form.RibbonWidget(), caption->rect().bottomLeft()).y());
        for (const QToolButton* b : g->findChildren<QToolButton*>())
            if (b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                labelLines.push_back(b->mapTo(Form.RibbonWidget(), b->rect().bottomLeft()).y());
    }
    EXPECT_LT(right, Form.RibbonWidget()->width() / 2) << "the spare width stays right of the groups";
    EXPECT_EQ(captionLines.front(), captionLines.back());
    ASSERT_GE(labelLines.size(), 4u);
    for (int y : labelLines)
        EXPECT_EQ(y, labelLines.front());
}

TEST_F(DesktopLookTest, EveryTextIsReadableUnderADarkColourTheme)
{
    TDarkPalette dark;
    Form.DoOpenFile(WriteDoc(u"a.kpa"_s));
    Settle();
    {
        SCOPED_TRACE("ribbon");
        ExpectReadable(Form.RibbonWidget());
    }
    Form.BackstageView->Popup();
    Form.BackstageView->SetActiveTab(Form.bvtsOpen);
    Settle();
    {
        SCOPED_TRACE("backstage");
        ExpectReadable(Form.BackstageView);
    }
    Form.BackstageView->CloseUp();

    inspectsample::TSample sample;
    TfrmObjectInspector inspector;
    inspector.resize(500, 600);
    inspector.show();
    inspector.SetObject(&sample);
    Settle();
    {
        SCOPED_TRACE("inspector");
        ExpectReadable(&inspector);
    }

    TfrmSplashScreen3 splash;
    splash.show();
    splash.ShowMessage(u"Initialisierung ..."_s);
    bool abort = false;
    splash.Progress(u"setup.deb"_s, 1000, 500, abort);
    {
        SCOPED_TRACE("splash");
        ExpectReadable(&splash);
    }
}

TEST(DrawingViewLook, TheBackBufferHoldsTheDevicePixelsAndMillimetresFollowTheLogicalDpi)
{
    TfrmGraphicView view;
    view.resize(400, 300);
    view.show();
    QCoreApplication::processEvents();
    view.UpdateMain();
    view.PaintView();
    const double ratio = view.PaintBox1->devicePixelRatioF();
    EXPECT_EQ(view.BackBuffer().devicePixelRatioF(), ratio);
    EXPECT_EQ(view.BackBuffer().size(), (QSizeF(view.PaintBox1->size()) * ratio).toSize());
    // The painter measures in the paint box's pixels: the device rectangle is the paint box.
    const TNLRect2d device = view.Painter()->GetDeviceRect();
    EXPECT_EQ(device.Right - device.Left, view.PaintBox1->width());
    // An inch on the window is as many pixels as the screen's logical dots per inch.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const TNLPoint2d inch = view.Painter()->MillimeterMatrix() * TNLPoint2d(25.4, 25.4);
    const TNLPoint2d zero = view.Painter()->MillimeterMatrix() * TNLPoint2d(0, 0);
    EXPECT_NEAR(std::abs(inch.X - zero.X), screen->logicalDotsPerInchX(), 0.01);
    EXPECT_NEAR(std::abs(inch.Y - zero.Y), screen->logicalDotsPerInchY(), 0.01);
}

TEST(DrawingViewLook, TheFourModeButtonsSayWhatTheyDo)
{
    TfrmGraphicView view;
    for (QToolButton* b : {view.bSelect, view.bMove, view.bZoom, view.bZoom100}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(b->toolTip().isEmpty());
    }
    EXPECT_EQ(view.bZoom100->toolTip(), u"Ganze Zeichnung einpassen."_s);
    EXPECT_EQ(view.bCopy->toolTip(), u"Zeichnung in die Zwischenablage kopieren."_s);
}

} // namespace
