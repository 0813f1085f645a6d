// A failing command keeps the program running: the command entry points of the widgets hand the
// failure to the application's exception handler, and the application's event delivery does so
// for every other handler.

#include "nlib/ui/TNLGuardedApplication.h"

#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLGallery.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"
#include "nlib/ui/TfrmdxCustomFileHandler.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// The handler is installed when the fixture is built, before the test body runs, so a failure that
// reaches the application's handler ends up as a message in a list the test can compare.
class GuardedEntryPointsTest : public ::testing::Test {
protected:
    // Messages in the order they were reported. It is declared before the handler that writes to
    // it, so it is destroyed after it.
    QStringList Reported;

private:
    ScopedSlot<TNLExceptionHandler> m_handler{ApplicationExceptionHandlerSlot(),
                                              [this](const Exception& e) { Reported << e.Message(); }};
};

// Sets up one failing handler per kind of widget, then triggers each through the Qt object a user
// would operate, so the whole path from signal to handler is covered.
TEST_F(GuardedEntryPointsTest, ThrowingCommandsReportTheirMessageAndReturnToTheCaller)
{
    TNLBarManager bars;
    TNLBarItem* button = bars.AddItem(TNLBarItemKind::LargeButton, u"bFail"_s, u"Prüfen"_s);
    button->OnClick = [](TNLBarItem*) { throw Exception(u"Wert ungültig"_s); };
    TNLBarItem* list = bars.AddItem(TNLBarItemKind::ListItem, u"bList"_s, u"Liste"_s);
    // Two entries, so that choosing the second gives ItemIndex 1 and the message "Eintrag 1",
    // which also shows that the index was set before OnClick ran.
    list->SetItems({u"eins"_s, u"zwei"_s});
    list->OnClick = [](TNLBarItem* sender) { throw std::runtime_error("Eintrag " + std::to_string(sender->ItemIndex())); };
    QMenu menu;
    list->FillMenu(&menu);

    TNLRibbon ribbon(&bars);
    TNLRibbonWidget ribbonWidget(&ribbon);
    ribbonWidget.OnApplicationButtonClick = [] { throw Exception(u"Backstage fehlt"_s); };

    TNLGallery gallery(u"bvgTest"_s);
    gallery.PinMode = TNLGalleryPinMode::bgipmTag;
    TNLGalleryItem* item = gallery.AddGroup()->AddItem(u"Ordner"_s);
    gallery.Changed();
    gallery.OnItemClick = [](TNLGalleryItem* i) { throw Exception(i->Caption + u" fehlt"_s); };
    // An int carries no message, so this case expects the fixed text for unknown exceptions.
    gallery.OnItemPinClick = [](TNLGalleryItem*) { throw 7; };
    QWidget* row = gallery.ItemWidget(item);
    ASSERT_NE(row, nullptr);

    TNLTabControl tabs;
    // Both tabs are added before OnChange is assigned, so adding them cannot report anything. The
    // first tab is current, which makes setCurrentIndex(1) a real change.
    tabs.AddTab(u"A"_s);
    tabs.AddTab(u"B"_s);
    tabs.OnChange = [](int index) { throw Exception(u"Tab %1"_s.arg(index)); };
    tabs.OnCanClose = [](bool&) { throw Exception(u"Schließen verweigert"_s); };

    struct TCase {
        const char* name;
        std::function<void()> userAction;
        QString reported;
    };
    const TCase cases[] = {
        {"bar item", [&] { button->Action()->trigger(); }, u"Wert ungültig"_s},
        {"list entry", [&] { menu.actions().at(1)->trigger(); }, u"Eintrag 1"_s},
        {"application button", [&] { ribbonWidget.ApplicationButton()->click(); }, u"Backstage fehlt"_s},
        {"gallery item", [&] { row->findChild<QToolButton*>(u"item"_s)->click(); }, u"Ordner fehlt"_s},
        {"gallery pin", [&] { row->findChild<QToolButton*>(u"pin"_s)->click(); },
         QString::fromUtf16(cUnknownExceptionText)},
        {"tab change", [&] { tabs.TabBar()->setCurrentIndex(1); }, u"Tab 1"_s},
        {"tab close", [&] { tabs.TabBar()->tabCloseRequested(tabs.TabBar()->currentIndex()); },
         u"Schließen verweigert"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all cases; without clearing it, earlier messages would break the
        // comparison below.
        Reported.clear();
        EXPECT_NO_THROW(c.userAction());
        // Comparing with a one-element list also fails if a failure is reported twice.
        EXPECT_EQ(Reported, QStringList{c.reported});
    }
}

/// An object whose event handler fails and that has no guard of its own.
class TFailingReceiver : public QObject {
public:
    bool event(QEvent* e) override
    {
        // Only the posted user event fails; other events keep their normal handling.
        if (e->type() == QEvent::User)
            throw Exception(u"Ereignis fehlgeschlagen"_s);
        return QObject::event(e);
    }
};

TEST_F(GuardedEntryPointsTest, TheEventLoopOutlivesAFailingEventHandler)
{
    // The rest depends on the running application being the guarded one, so the test stops here if
    // it is not.
    ASSERT_NE(dynamic_cast<TNLGuardedApplication*>(QCoreApplication::instance()), nullptr);
    TFailingReceiver receiver;
    QEventLoop loop;
    bool quitByItself = false;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer::singleShot(0, &loop, [&] { throw std::runtime_error("Zeitgeber fehlgeschlagen"); });
    // Fires after both failures. The flag is set only if the loop is still delivering events by
    // then.
    QTimer::singleShot(10, &loop, [&] {
        quitByItself = true;
        loop.quit();
    });
    EXPECT_NO_THROW(loop.exec());
    EXPECT_TRUE(quitByItself);
    // The order is fixed too: the posted event is delivered before the zero timer fires.
    EXPECT_EQ(Reported, (QStringList{u"Ereignis fehlgeschlagen"_s, u"Zeitgeber fehlgeschlagen"_s}));
}

} // namespace
