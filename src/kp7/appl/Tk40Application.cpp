/*
 * Runs the start-up and shut-down of the planning program and owns the data its start-up steps
 * load. DoInitialize works through a fixed table: the steps load media texts, templates and the
 * tender-text catalogue into members, and InitApplData comes last and publishes them in the static
 * TK40ApplData. Part of what is published are raw pointers and callbacks into this object, so the
 * destructor takes them back before freeing what they point at. The status methods drive an
 * optional splash screen, and DoShutDown clears the selection and deletes old dated folders.
 */
#include "kp7/appl/Tk40Application.h"

#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/TK40SettingUser.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40AufbauTemplateFile.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "k40/ausschreibung/TAuTxtFile.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "kp7/data/KP7Selection.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/occ/OccMediaDescription.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/ui/TfrmSplashScreen3.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "tdb40/bauteil/TDB40BauteilPiktogramm.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

namespace {

QString ErrorText(const std::exception& e)
{
    if (auto* ne = dynamic_cast<const Exception*>(&e))
        return ne->Message();
    return QString::fromUtf8(e.what());
}

// The newest of the files matching the mask: the last full name in case-insensitive order.
QString NewestFile(const QString& folder, const QString& mask, bool& AAny)
{
    QStringList files = GetFileList(folder, mask, floFullPath);
    AAny = !files.isEmpty();
    if (files.isEmpty())
        return QString();
    // Names that differ only in case are ordered by their exact characters, so the result does not
    // depend on the listing order. This is text order, not number order: "x.9.mat" comes after
    // "x.10.mat" because "9" is above "1", so numbers in the names need equal digit counts.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return files.last();
}

bool ReplaceFile(const QString& AFrom, const QString& ATo)
{
    // std::filesystem::rename replaces an existing target, which QFile::rename refuses to do, and
    // with the error code it reports a failure instead of throwing.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(AFrom).toStdString(), QFile::encodeName(ATo).toStdString(), error);
    return !error;
}

} // namespace

Tk40Application::Tk40Application()
    : FAusschreibungsText(std::make_unique<k40::TAusschreibungsText>()),
      FApplAufbauTemplate(std::make_unique<k40::Tk40AufbauTemplateListList>()),
      FUserAufbauTemplate(std::make_unique<k40::Tk40AufbauTemplateListList>()),
      FK40ClipBoard(std::make_unique<QBuffer>())
{
    SetRunOnlyOne(true);
    TNLFileHandler& handler = FileHandler();
    handler.AllowFileChangeCheck = false;
    handler.SetMode(TFileHandlerMode::fhmMulti);
    handler.DefaultInitialDir = GetSpecialPath(TNLFolderTyp::ftDocumentCommon);
    handler.MaxUndoCount = 20;
    FSettingSystem = RegisterSetting<k40::TK40SettingSystem>(&StartupWarning());
    FSettingUser = RegisterSetting<k40::TK40SettingUser>(&StartupWarning());
    FK40ClipBoard->open(QIODevice::ReadWrite);
}

// Open documents go first, while the data their models read still exists; then the
// application data is emptied of what this object owns before that goes.
Tk40Application::~Tk40Application()
{
    FileHandler().DeleteAll();
    // The clipboard pointer marks whose data this is: InitApplData sets it together with the
    // others, so a match means this object published last. An application that has published its
    // own since then is not disturbed.
    if (k40::TK40ApplData::ClipBoard == FK40ClipBoard.get()) {
        k40::TK40ApplData::OnGetSelection = nullptr;
        k40::TK40ApplData::OnSetSelection = nullptr;
        k40::TK40ApplData::ClipBoard = nullptr;
        k40::TK40ApplData::SettingSystem = nullptr;
        k40::TK40ApplData::SettingUser = nullptr;
        k40::TK40ApplData::ApplAufbauTemplate = nullptr;
        k40::TK40ApplData::UserAufbauTemplate = nullptr;
    }
    if (k40::TK40ApplData::AusschreibungsText() == FAusschreibungsText.get())
        k40::TK40ApplData::SetAusschreibungsText(nullptr);
    FSplashScreen.reset();
    FApplAufbauTemplate.reset();
    FUserAufbauTemplate.reset();
    FAusschreibungsText.reset();
    FK40ClipBoard.reset();
    tdb40::UnregisterBauteilPiktogramme(FPiktogramme);
    // InitOcc sets FOcc only once the kernel has started, so an object that never got that far
    // shuts nothing down.
    if (FOcc)
        ShutdownOcc();
}

Tk40Application* Tk40Application::Instance() { return dynamic_cast<Tk40Application*>(ApplicationInstance()); }

QString Tk40Application::LocalPath() const { return ApplDataPath(); }

QString Tk40Application::LocalDataPath() const { return LocalPath() + u"Data/"_s; }

QString Tk40Application::MediaPath() const { return ApplDataPath() + u"Media/"_s; }

QString Tk40Application::OccLibraryPath() const { return TOccLibraryHandler::SystemLibraryPath(); }

QString Tk40Application::GetDataFolder() const { return LocalDataPath(); }

void Tk40Application::PreInitialize() { TNLFileHandlerAppl::PreInitialize(); }

void Tk40Application::PostInitialize() { TNLFileHandlerAppl::PostInitialize(); }

void Tk40Application::DoInitialize()
{
    TNLFileHandlerAppl::DoInitialize();
    struct Step {
        void (Tk40Application::*Method)();
        const char16_t* Name;
        bool Fatal;
    };
    // InitTDB40 sets the folders first, and InitApplData has to be last because it copies the
    // texts and pointers the steps before it have filled. Pointers to virtual methods call the
    // override, so a derived class's InitTDB40 or InitFileClasses runs here. True sends a failure
    // to the error log, false to the warning log.
    static constexpr Step steps[] = {
        {&Tk40Application::InitTDB40, u"Init TDB40", true},
        {&Tk40Application::InitOcc, u"Init OCC", false},
        {&Tk40Application::InitMedia, u"Init Media", false},
        {&Tk40Application::InitTextTemplates, u"Init TextTemplates", false},
        {&Tk40Application::InitAufbauTemplate, u"Init AufbauTemplate", false},
        {&Tk40Application::InitAusschreibungstext, u"Init Ausschreibungstext", false},
        {&Tk40Application::InitFileClasses, u"Init FileClasses", false},
        {&Tk40Application::InitApplData, u"Init ApplData", true},
    };
    for (const Step& step : steps)
        TryMethod(TTryMethod(this, step.Method), QString::fromUtf16(step.Name),
                  step.Fatal ? &StartupError() : &StartupWarning());
}

// -- status display

void Tk40Application::BeginStatus(const QString&)
{
    // Without widgets (a headless run) there is nothing to show it on.
    if (!FSplashScreen && qobject_cast<QApplication*>(QCoreApplication::instance()))
        FSplashScreen = std::make_unique<TfrmSplashScreen3>();
    if (FSplashScreen)
        FSplashScreen->show();
}

void Tk40Application::EndStatus()
{
    if (FSplashScreen)
        FSplashScreen->hide();
    // Destroyed, not just hidden: the next BeginStatus makes a new one, and until then ShowStatus
    // and ShowProgress do nothing.
    FSplashScreen.reset();
}

void Tk40Application::ShowStatus(const QString& text)
{
    if (FSplashScreen)
        FSplashScreen->ShowMessage(text);
}

void Tk40Application::ShowProgress(const QString& text, int64_t total, int64_t position, bool& abort)
{
    if (FSplashScreen)
        FSplashScreen->Progress(text, total, position, abort);
}

QString Tk40Application::UpdateQuestion(const QString& versionText) const
{
    return u"Eine neue Version von "_s + ApplName() + u" ist verfügbar!\r\n\r\n    Ihre Version: "_s + ApplVersionText()
           + u"\r\n    Update Version : "_s + versionText + u"\r\n\r\nMöchten Sie das Update herunterladen und installieren?"_s;
}

bool Tk40Application::AskForUpdate(const QString& versionText)
{
    return UserInterface().MessageBox(UpdateQuestion(versionText), TMsgDlgType::mtConfirmation,
                                      TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
           == mrYes;
}

// -- the steps

void Tk40Application::InitTDB40()
{
    k40::TK40ApplData::LocalPath = LocalPath();
    k40::TK40ApplData::LocalDataPath = LocalDataPath();
}

void Tk40Application::InitOcc()
{
    // FOcc turns true only after TOCC has returned, so an exception leaves it false and a later
    // call tries again. The keys below are set on each call that gets past this block.
    if (!FOcc) {
        TOCC(OccLibraryPath(), MediaPath());
        FOcc = true;
    }
    // The media's CAD files are read only under a description signed by the publisher: the
    // keys of the update descriptions, and those of the key file in the program's folder
    // (beside the "System" setting), where only whoever installs the program can put one.
    const QString programFolder = FSettingSystem ? FSettingSystem->Path() : ExePath();
    // For an ApplName of "KORplan7" the file is "KORplan7.MediaKeys.txt"; its keys are added to
    // the publisher's, not put in their place.
    SetOccMediaKeys(UpdatePublisherKeys() + ReadOccMediaKeys(programFolder + ApplName() + u".MediaKeys.txt"_s));
    FOccInfoText = OccLibraryHandler() ? OccLibraryHandler()->InfoText() : QString();
}

void Tk40Application::InitMedia()
{
    // Missing media does not throw: the start goes on, and the text that InitApplData publishes
    // says what is missing.
    if (!QFileInfo(MediaPath()).isDir()) {
        FMediaInfoText = QString::fromUtf16(kMediaFolderMissing);
        return;
    }
    // The components' pictograms come with the media: the drawings find them by name.
    tdb40::UnregisterBauteilPiktogramme(FPiktogramme);
    // The names of an earlier call were dropped just before, so a second call does not register
    // them twice; the new list is kept for the destructor.
    FPiktogramme = tdb40::RegisterBauteilPiktogramme(tdb40::BauteilPiktogrammPath(MediaPath()));
    QFile version(MediaPath() + u"Version.txt"_s);
    if (!version.open(QIODevice::ReadOnly)) {
        FMediaInfoText = QString::fromUtf16(kMediaVersionMissing);
        return;
    }
    FMediaInfoText = QString::fromUtf8(version.readAll());
}

void Tk40Application::InitAufbauTemplate()
{
    // Both files are optional; without one, its list stays as the constructor made it.
    const QString appl = LocalPath() + u"K40.Template.Aufbau.Appl.k40ET"_s;
    if (QFileInfo::exists(appl))
        k40::LoadAufbauTemplates(*FApplAufbauTemplate, appl);
    const QString user = LocalPath() + u"K40.Template.Aufbau.User.k40ET"_s;
    if (QFileInfo::exists(user))
        k40::LoadAufbauTemplates(*FUserAufbauTemplate, user);
}

void Tk40Application::InitAusschreibungstext()
{
    const QString mask = u"K40.Ausschreibungstext.*.mat"_s;
    bool any = false;
    const QString newest = NewestFile(GetDataFolder(), mask, any);
    if (!any)
        throw Exception(Format(u"Datei \"%s\" existiert nicht.", {mask}));
    const QString dest = LocalPath() + u"K40.Ausschreibungstext.mat"_s;
    if (!QDir().mkpath(QFileInfo(dest).absolutePath()))
        throw Exception(Format(u"Datei \"%s\" kann nicht erstellt werden.", {dest}));

    // The delivery is tried under a name of its own; the local copy stays whole until the
    // delivery has proved readable.
    const QString trial = dest + u".new"_s;
    // Read into a fresh object, so a load that fails midway leaves FAusschreibungsText untouched.
    auto catalogue = std::make_unique<k40::TAusschreibungsText>();
    try {
        CopyFileTo(newest, trial);
        k40::LoadAusschreibungsText(*catalogue, trial);
    } catch (const std::exception& e) {
        // Drops what the failed copy or load may have left. With no local copy to fall back on,
        // the exception goes on to the caller, and DoInitialize's table sends it to the warning
        // log.
        QFile::remove(trial);
        if (!QFileInfo::exists(dest))
            throw;
        StartupWarning().Log(Format(u"%s: %s", {newest, ErrorText(e)}));
        // FK40AUTextVersion is not set on this path, so the damaged delivery's version is not
        // recorded for the older text.
        auto previous = std::make_unique<k40::TAusschreibungsText>();
        k40::LoadAusschreibungsText(*previous, dest);
        FAusschreibungsText = std::move(previous);
        return;
    }
    // Both names lie in one folder, so the rename does not have to cross file systems.
    if (!ReplaceFile(trial, dest)) {
        QFile::remove(trial);
        throw Exception(Format(u"Datei \"%s\" kann nicht erstellt werden.", {dest}));
    }
    FAusschreibungsText = std::move(catalogue);
    // completeBaseName cuts only at the last dot: "K40.Ausschreibungstext.3.1.mat" becomes
    // "K40.Ausschreibungstext.3.1", and without the prefix "3.1" is left.
    FK40AUTextVersion = QFileInfo(newest).completeBaseName().remove(u"K40.Ausschreibungstext."_s);
}

void Tk40Application::InitApplData()
{
    using k40::TK40ApplData;
    TK40ApplData::ComputerName = ComputerName();
    TK40ApplData::UserName = UserName();
    TK40ApplData::ApplDataPath = ApplDataPath();
    TK40ApplData::ApplMode = ApplMode();
    TK40ApplData::ApplVersion = ApplVersion();
    TK40ApplData::ApplVersionText = ApplName() + u' ' + ApplVersionText();
    TK40ApplData::SettingUser = FSettingUser;
    TK40ApplData::SettingSystem = FSettingSystem;
    // These three texts are copied as they are now; a later change to the members does not reach
    // the application data until this runs again.
    TK40ApplData::OccInfoText = FOccInfoText;
    TK40ApplData::MediaInfoText = FMediaInfoText;
    TK40ApplData::AUTextVersion = FK40AUTextVersion;
    TK40ApplData::ApplAufbauTemplate = FApplAufbauTemplate.get();
    TK40ApplData::UserAufbauTemplate = FUserAufbauTemplate.get();
    TK40ApplData::SetAusschreibungsText(FAusschreibungsText.get());
    TK40ApplData::ClipBoard = FK40ClipBoard.get();
    TK40ApplData::OnGetSelection = k40::TK40GetSelectionEvent(this, &Tk40Application::GetSelection);
    TK40ApplData::OnSetSelection = k40::TK40SetSelectionEvent(this, &Tk40Application::SetSelection);
}

// -- selection

TObject* Tk40Application::GetSelection() { return FindSelection(FileHandler()); }

void Tk40Application::SetSelection(TObject* AObject) { SelectObject(FileHandler(), AObject); }

// -- the end

void Tk40Application::DoShutDown()
{
    TNLFileHandlerAppl::DoShutDown();
    SetSelection(nullptr);
    CleanUpTempFolders();
}

void Tk40Application::CleanUpTempFolders()
{
    const QDate today = FToday ? FToday() : QDate::currentDate();
    QDir temp(ApplDataPath() + u"Temp/"_s);
    if (!temp.exists())
        return;
    for (const QFileInfo& entry : temp.entryInfoList({u"\?\?\?\?-\?\?-\?\?"_s}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDate date = QDate::fromString(entry.fileName(), u"yyyy-MM-dd"_s);
        // Today gives a distance of 0 below, so a folder such as "abcd-ef-gh" is kept.
        if (!date.isValid())
            date = today;
        // Yesterday's folder gives 1 and stays, one from two days ago gives 2 and goes; a future
        // date gives a negative number and stays.
        if (date.daysTo(today) > 1)
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

} // namespace kp7
