/*
 * Starts one real application object per test suite and puts a fresh main form on it for each
 * test. What the tests of a suite share hangs on g_suite, which SetUpTestSuite fills and
 * TearDownTestSuite frees; Application() and Appl() dereference it unchecked, so they work only
 * between the two. The constructor and destructor bracket each test: form and hooks go in, then
 * documents, form, message hook and clipboard content go out. Settle runs between these steps so
 * that posted work is done before the next one relies on it.
 */
#include "KP7ProgramFixture.h"

#include "kp7/data/KP7Fixtures.h"

#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/data/TKP7ApplData.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "kp7/form/TfrmKP7MainView.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/Exception.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace kp7::test {

namespace {

// The member order matters: the ProgramFolder lambda reads Folders, so Folders is built before it
// and destroyed after it, and Application goes first of all.
struct Suite {
    apptest::TempFolders Folders;
    apptest::TNLRecordingUI UI;
    nlib::ScopedSlot<std::function<QString()>> ProgramFolder{k40::TK40SettingSystem::ProgramFolderSlot(),
                                                             [this] { return Folders.Root() + u"program/"_s; }};
    std::unique_ptr<TKP7Application> Application;
};
Suite* g_suite = nullptr;

// QFile::copy does not overwrite, so an existing target is removed first. When the copy then
// fails, the old target is already gone and the exception names the path.
void CopyInto(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw nlib::Exception(u"copy failed: "_s + to);
}

} // namespace

void KP7ProgramFixture::Seed(const QString& folder)
{
    CopyInto(DemoTDBFile(), folder + u"Data/KP7.0001.tdb"_s);
    CopyInto(DemoAUTextFile(), folder + u"Data/K40.Ausschreibungstext.2026-12.mat"_s);
    QDir().mkpath(folder + u"Media"_s);
    QFile version(folder + u"Media/Version.txt"_s);
    if (version.open(QIODevice::WriteOnly))
        version.write("DEMO-0001");
}

void KP7ProgramFixture::SetUpTestSuite()
{
    // The suite object comes first because the seed needs its folders, and the seed is written
    // before the application is created and initialized.
    g_suite = new Suite;
    Seed(g_suite->Folders.Common() + u"KORVA/KORplan7/7.0/"_s);
    g_suite->Application = std::make_unique<TKP7Application>();
    // A random name keeps test processes running side by side from sharing one pipe.
    g_suite->Application->SetPipeName(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    if (!g_suite->Application->Initialize())
        ADD_FAILURE() << "the start failed";
}

void KP7ProgramFixture::TearDownTestSuite()
{
    if (g_suite && g_suite->Application) {
        g_suite->Application->Finalize();
        g_suite->Application.reset();
    }
    // The static data is cleared after the application is gone but before the temporary folders
    // are deleted with the suite.
    k40::TK40ApplData::Clear();
    TKP7ApplData::Clear();
    delete g_suite;
    g_suite = nullptr;
}

QString KP7ProgramFixture::Appl() { return g_suite->Folders.Common() + u"KORVA/KORplan7/7.0/"_s; }

TKP7Application& KP7ProgramFixture::Application() { return *g_suite->Application; }

void KP7ProgramFixture::Settle()
{
    // Handling one event can post another, so a single round is not enough; four rounds cover
    // short chains. Deferred deletes are requested by type because a plain sendPostedEvents can
    // leave them queued outside an event loop.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void KP7ProgramFixture::Shoot(QWidget& widget, const QString& name)
{
    Settle();
    const QPixmap shot = widget.grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_s)));
}

KP7ProgramFixture::KP7ProgramFixture()
{
    // Dialogs and message hook are in place before show(), so whatever the first display asks or
    // reports already reaches this fixture.
    Form = std::make_unique<TfrmKP7MainForm>();
    Form->SetDialogs(&FormDialogs);
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(this, &KP7ProgramFixture::TakeOverMessages);
    Form->resize(1280, 800);
    Form->show();
    Settle();
}

void KP7ProgramFixture::TakeOverMessages(nlib::TNLMessageList*, bool& takeOver)
{
    ++MessageRuns;
    takeOver = true;
}

KP7ProgramFixture::~KP7ProgramFixture()
{
    // Closed as the user closes them, without saving.
    nlib::TNLFileHandler& handler = Application().FileHandler();
    // With no answers left TaskMessageDlg returns mrNo. The loop closes from the last document
    // backwards and stops when a Close is refused, so it cannot spin forever.
    FormDialogs.Answers.clear();
    while (handler.GetCount() > 0 && handler.Close(handler.GetFileItem(handler.GetCount() - 1)))
        ;
    Settle();
    // The form goes while FormDialogs and the message hook still exist. The hook is global and
    // points to this object, so it has to be reset before the fixture dies.
    Form.reset();
    nlib::SuperValueHandler().OnShowMessages = nullptr;
    Settle();
    if (k40::TK40ApplData::ClipBoard) {
        // A QBuffer takes new data only while closed, hence close, empty, reopen. The buffer is
        // static and would otherwise carry its content into the next test.
        k40::TK40ApplData::ClipBoard->close();
        k40::TK40ApplData::ClipBoard->setData(QByteArray());
        k40::TK40ApplData::ClipBoard->open(QIODevice::ReadWrite);
    }
}

TKP7FileHandler* KP7ProgramFixture::NewProject()
{
    nlib::TNLFileItem* item = Application().FileHandler().New(Application().KP7FileClass());
    Settle();
    // Null when no item was created or when its data is of another type.
    return item ? dynamic_cast<TKP7FileHandler*>(item->Data()) : nullptr;
}

TfrmKP7MainView* KP7ProgramFixture::View() const { return dynamic_cast<TfrmKP7MainView*>(Form->CurrentView()); }

k40::Tk40Modul* KP7ProgramFixture::InsertModul(int tag)
{
    TfrmKP7MainView* view = View();
    if (!view)
        return nullptr;
    // Any tag other than 101 presses the HYS button. The module returned is the view's current one
    // after settling.
    view->bInsertClick(tag == 101 ? view->bInsertVerteiler : view->bInsertHYS);
    Settle();
    return view->GetModul();
}

} // namespace kp7::test
