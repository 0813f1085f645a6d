// Pictures of the shell's windows on an X display, to be looked at: the main window with three
// documents, its backstage, the drawing view, the object inspector and the splash, each in the
// program's colours and under a dark colour theme; a run at QT_SCALE_FACTOR=2 adds "-x2" to the
// names. With KP7_SCREENSHOT_DIR set, they are written there as PNG files.
#include "FormTestSupport.h"
#include "InspectorSample.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/ui/TNLBackstageView.h"
#include "nlib/ui/TNLRibbonWidget.h"
#include "nlib/ui/TfrmGraphicView.h"
#include "nlib/ui/TfrmObjectInspector.h"
#include "nlib/ui/TfrmSplashScreen3.h"
#include "nlib/ui/TfrmdxRibbonBackstageFileHandler.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

using namespace nlib;
using namespace formtest;

namespace {

/// The desktop's dark colour theme, for as long as it lives.
class TDarkPalette {
public:
    // The current palette is copied before the body replaces it, since the destructor needs it to
    // undo the change.
    TDarkPalette() : m_saved(QApplication::palette())
    {
        // QPalette derives the remaining colours from these two, for button and window. The loop
        // then sets text and base for the active and inactive groups; the disabled group keeps its
        // derived colours.
        QPalette p(QColor(53, 53, 56), QColor(45, 45, 48));
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::WindowText, QColor(235, 235, 235));
            p.setColor(group, QPalette::ButtonText, QColor(235, 235, 235));
            p.setColor(group, QPalette::Text, QColor(235, 235, 235));
            p.setColor(group, QPalette::Base, QColor(30, 30, 30));
        }
        QApplication::setPalette(p);
    }
    // The palette belongs to the whole application, so without this step the tests that follow
    // would run in dark colours too.
    ~TDarkPalette() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

// Checks the picture on each run, but writes a file just when the directory variable is set. A
// window of 1100 x 680 at a ratio of 2 must give 2200 x 1360 pixels.
void Shoot(QWidget& w, const QString& name)
{
    FormTest::Settle();
    const QPixmap shot = w.grab();
    ASSERT_FALSE(shot.isNull());
    const double ratio = w.devicePixelRatioF();
    EXPECT_EQ(shot.size(), (QSizeF(w.size()) * ratio).toSize()) << "drawn in the screen's own pixels";
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        // Keeps a run at double scale from overwriting the normal pictures: a ratio of 2 adds
        // "-x2", while 1 or 1.25 adds nothing. The dark main window at double scale becomes
        // "shell-mainform-dark-x2.png".
        const QString suffix = ratio > 1.5 ? u"-x2"_s : QString();
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + suffix + u".png"_s)));
    }
}

class ShellScreenshotTest : public FormTest, public ::testing::WithParamInterface<bool> {
protected:
    QString Name(const QString& base) const { return GetParam() ? base + u"-dark"_s : base; }
    // Built with the fixture, before the test body creates its windows, and destroyed after they
    // are gone, so they spend their whole life under one palette. It stays null for the normal
    // colours.
    std::unique_ptr<TDarkPalette> m_dark{GetParam() ? new TDarkPalette : nullptr};
};

TEST_P(ShellScreenshotTest, MainWindowAndBackstage)
{
    TfrmdxRibbonBackstageFileHandler form;
    Attach(form);
    form.resize(1100, 680);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const QString& n : {u"Projekt Nord.kpa"_s, u"Heizkreis.kpb"_s, u"Verteiler HK1.kpa"_s})
        form.DoOpenFile(WriteDoc(n));
    Settle();
    // The ribbon must have its full height with documents open, and again below once all are
    // closed.
    EXPECT_EQ(form.RibbonWidget()->height(), TNLRibbonWidget::kHeaderHeight + TNLRibbonWidget::kGroupsHeight);
    Shoot(form, Name(u"shell-mainform"_s));
    form.RibbonWidget()->ApplicationButton()->click();
    form.BackstageView->SetActiveTab(form.bvtsOpen);
    Settle();
    Shoot(form, Name(u"shell-backstage"_s));
    // The backstage has to go first, or the last picture would not show the empty main window.
    form.BackstageView->CloseUp();
    form.DoCloseAll();
    Settle();
    EXPECT_EQ(form.RibbonWidget()->height(), TNLRibbonWidget::kHeaderHeight + TNLRibbonWidget::kGroupsHeight);
    Shoot(form, Name(u"shell-mainform-empty"_s));
}

TEST_P(ShellScreenshotTest, DrawingView)
{
    // The view gets a pointer to this group. Declared before the view, the group is destroyed
    // after it.
    TNLGraphicGroup root;
    // The numbers are x and y in turn: five points, the last repeating the first to close a
    // rectangle of 400 x 200. The next two lines are its diagonals.
    root.AddPolyline({0.0, 0.0, 400.0, 0.0, 400.0, 200.0, 0.0, 200.0, 0.0, 0.0});
    root.AddPolyline({0.0, 0.0, 400.0, 200.0});
    root.AddPolyline({0.0, 200.0, 400.0, 0.0});
    TfrmGraphicView view;
    view.resize(640, 420);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.UpdateMain();
    view.SetGraphic(&root);
    Settle();
    // The picture is drawn in the device pixels of the screen.
    EXPECT_EQ(view.BackBuffer().devicePixelRatioF(), view.devicePixelRatioF());
    // A paint box of 600 x 400 at a ratio of 2 needs a buffer of 1200 x 800; a smaller one would
    // have to be scaled up and look blurred.
    EXPECT_EQ(view.BackBuffer().size(), (QSizeF(view.PaintBox1->size()) * view.devicePixelRatioF()).toSize());
    Shoot(view, Name(u"shell-drawingview"_s));
}

TEST_P(ShellScreenshotTest, InspectorAndSplash)
{
    // Declared before the inspector, which is handed its address, so the sample outlives it.
    inspectsample::TSample sample;
    TfrmObjectInspector inspector;
    inspector.resize(640, 600);
    inspector.show();
    inspector.SetObject(&sample);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&inspector));
    Shoot(inspector, Name(u"shell-inspector"_s));

    TfrmSplashScreen3 splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    splash.ShowMessage(u"Update wird geladen ..."_s);
    bool abort = false;
    // The two amounts are 4194304 and 1048576, a ratio of four to one.
    splash.Progress(u"KORplan7-Setup.deb"_s, 4 << 20, 1 << 20, abort);
    Shoot(splash, Name(u"shell-splash"_s));
}

// Runs each test twice, with false for the program's colours and true for the dark theme. The
// lambda ends the test names in "Normal" or "Dark" in place of an index.
INSTANTIATE_TEST_SUITE_P(Palettes, ShellScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Normal"; });

} // namespace
