/*
 * Takes an application through its start, its update check and its end. Initialize decides first
 * whether another instance is running, then reads the parameters, checks for an update, runs the
 * settings and start steps in a worker, and last writes the logs and delivers queued hand-overs.
 * The steps share the startup logs and m_terminateStartup: an entry in the error log skips the
 * later start steps and ends the start, while a warning is only written out. m_applState ties the
 * parts together, as it decides whether a hand-over from a second instance is queued or handled at
 * once and whether Finalize has anything to undo. The built-in update check runs in the order
 * check, ask, download, and the check leaves the digest and size bound that the download needs.
 */
#include "nlib/app/TNLApplication.h"

#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLApplUpdateHandler.h"
#include "nlib/app/TNLUpdateVerifier.h"
#include "nlib/app/TNLPipeMessageReader.h"
#include "nlib/app/TNLPipeServer.h"
#include "nlib/core/Rtti.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5SysInfo.h"
#include "nlib/util/TStringList.h"
#include "nlib/util/ScopeExit.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
// A name part of a folder: nothing for an empty part or a lone delimiter, else the part with
// its trailing delimiter.
QString PathPart(const QString& part) { return IncludePathDelimiter(part); }
} // namespace

// The slot is a function-local static, built on the first call, so it does not depend on the
// initialization order of other globals.
ProcessSlot<TNLApplication*>& ApplicationSlot()
{
    static ProcessSlot<TNLApplication*> slot("application object");
    return slot;
}

TNLApplication* ApplicationInstance() { return ApplicationSlot().Get(); }

// Minor and build keep only their low 12 bits, so 4095 is the highest value and 4097 would become
// 1. Major and revision use the full 16 bits.
TVersion TNLApplication::FileVersion(uint16_t major, uint16_t minor, uint16_t revision, uint16_t build)
{
    return TVersion{{major, uint16_t(minor & 0x0FFF), revision, uint16_t(build & 0x0FFF)}};
}

// m_guiContext belongs to the thread that runs this constructor. PostStatus takes that thread for
// the GUI thread, so the object has to be made there.
TNLApplication::TNLApplication()
    : m_applVersion(FileVersion(KP7_VERSION_MAJOR, KP7_VERSION_MINOR, KP7_VERSION_PATCH, KP7_VERSION_TWEAK)),
      m_applName(GetExeName()), m_versionName(QString::number(ApplVerMajor())),
      m_settingList(std::make_unique<TNLSettingList>()), m_guiContext(std::make_unique<QObject>())
{
    // Without a QCoreApplication there are no arguments to read and this leaves the command line
    // as it is. mid(1) drops the program's own path.
    if (QCoreApplication::instance())
        m_commandLine = QCoreApplication::arguments().mid(1);
    (void)ApplicationSlot().Exchange(this);
    m_startupInfo.Log(u"Programstart"_s);
}

TNLApplication::~TNLApplication()
{
    ApplicationSlot().ClearIf(this);
    m_settingList.reset();
    m_pipeServer.reset();
    // Zero is a valid descriptor, so only a negative value means that nothing was opened. Closing
    // it also gives up the shared lock.
    if (m_mutexHandle >= 0)
        ::close(m_mutexHandle);
}

// ---- virtual operations -------------------------------------------------------------------

void TNLApplication::DoFinalize()
{
    // The patterns have to match the prefixes that WriteStartupLogs passes to WriteLog. A prefix
    // renamed there would no longer be cleaned up here.
    const QString path = ApplLogPath();
    TNLLog::CleanUp(path, u"StartupErrors.*.txt"_s, 30);
    TNLLog::CleanUp(path, u"StartupWarnings.*.txt"_s, 7);
    TNLLog::CleanUp(path, u"StartupInfos.*.txt"_s, 1);
}

void TNLApplication::ProcessParameters(const QStringList& params)
{
    // Reset first, so that the result depends on this list alone and not on an earlier run.
    m_disableAutoUpdate = false;
    for (const QString& p : params)
        ProcessParameter(p);
}

void TNLApplication::ProcessParameter(const QString& param)
{
    // The switch counts only during the start. The same text handed over by a second instance is
    // processed after the start and changes nothing. Other parameters are ignored here.
    if (m_applState == TNLApplState::asInitialize && param.compare(u"/DisableAutoUpdate"_s, Qt::CaseInsensitive) == 0)
        m_disableAutoUpdate = true;
}

// Finalize starts an installer only when this name is set, so clearing it is what cancels the
// installation.
void TNLApplication::CancelShutDown() { m_updateInstallFileName.clear(); }

// A registered handler class replaces the built-in check altogether. True makes Initialize end the
// start.
bool TNLApplication::RunUpdateCheck()
{
    if (m_applUpdateHandlerClass)
        return RunUpdateHandler();
    return AutoApplUpdate();
}

void TNLApplication::UpdateHandlerMessage(void* sender, const QString& message) { ShowStatus(message); }

// The handler reports current before total, while ShowProgress takes the text first and total
// before current. abort is passed on by reference, so a cancel reaches the handler.
void TNLApplication::UpdateHandlerProgress(void* sender, int64_t current, int64_t total, const QString& message, bool& abort)
{
    ShowProgress(message, total, current, abort);
}

// An exception from the class check or from Create is not caught here and leaves through
// Initialize.
bool TNLApplication::RunUpdateHandler()
{
    TObject* made = m_applUpdateHandlerClass->Create();
    std::unique_ptr<TNLApplUpdateHandler> handler(dynamic_cast<TNLApplUpdateHandler*>(made));
    if (!handler) {
        // After a failed cast the unique_ptr holds null, so the object the registry made has to be
        // freed by hand.
        delete made;
        throw EAssertionFailed(Format(u"\"%s\" is no update handler class", {m_applUpdateHandlerClass->Name()}));
    }
    // Create must come before Execute, as it gives the handler the names, server, logs and keys it
    // works with.
    handler->Create(this);
    handler->SetOnShowMessage(TNLMessageEvent(this, &TNLApplication::UpdateHandlerMessage));
    handler->SetOnProgress(TNLProgressEvent(this, &TNLApplication::UpdateHandlerProgress));
    return handler->Execute();
}

QString TNLApplication::BuiltInUpdateURL(const QString& fileName) const
{
    return TNLApplUpdateHandler::ServerPath(m_applUpdateURL, ApplPathPart()) + fileName;
}

// Returns true only for a higher version. False also covers a description without the expected
// elements, while unusable values raise. version and fileName are filled even when the version
// turns out not to be higher, so a caller must go by the result.
bool TNLApplication::CheckApplUpdate(QString& version, QString& fileName)
{
    QString name;
    switch (m_applMode) {
    case TNLApplMode::amDevelop: name = u"UpdateInfo.Win64.Develop.xml"_s; break;
    case TNLApplMode::amBeta: name = u"UpdateInfo.Win64.Beta.xml"_s; break;
    // The release description has no mode suffix, unlike the names TNLApplUpdateHandler builds.
    case TNLApplMode::amRelease: name = u"UpdateInfo.Win64.xml"_s; break;
    }
    const QString url = BuiltInUpdateURL(name);
    QDomDocument doc;
    QByteArray digest;
    int64_t sizeLimit = -1;
    try {
        // The signature is checked on the raw bytes before they are parsed, so the XML parser only
        // sees signed content.
        doc = TNLApplUpdateHandler::ParseDescription(TNLApplUpdateHandler::FetchSigned(url, m_updatePublisherKeys), url);
        const QDomElement root = doc.documentElement();
        const QDomElement versionElement = root.firstChildElement(u"Version"_s);
        const QDomElement fileElement = root.firstChildElement(u"FileName"_s);
        if (root.tagName() != u"UpdateInfo"_s || versionElement.isNull() || fileElement.isNull())
            return false;
        // The name is appended to both the server address and the download folder. One with a
        // folder part could lead outside of them.
        if (!TNLUpdateVerifier::IsPlainFileName(fileElement.text()))
            throw Exception(Format(u"Invalid file name \"%s\"", {fileElement.text()}));
        // A missing element gives an empty text, which ends as an error below. Without a digest
        // the download would have nothing to be compared with.
        digest = TNLUpdateVerifier::NormalizeDigest(root.firstChildElement(u"SHA256"_s).text());
        if (digest.isEmpty())
            throw Exception(Format(u"No SHA256 for \"%s\"", {fileElement.text()}));
        // A Size of 5000 bounds the download to 5000 bytes, no Size falls back to
        // m_updateDownloadLimit, and a text such as "abc" gives -1 and is refused.
        sizeLimit = TNLApplUpdateHandler::DownloadLimitOf(root.firstChildElement(u"Size"_s).text(), m_updateDownloadLimit);
        if (sizeLimit < 0)
            throw Exception(Format(u"Invalid size for \"%s\"", {fileElement.text()}));
        version = versionElement.text();
        fileName = fileElement.text();
    } catch (const Exception& e) {
        // Network, signature and content errors all reach the caller under one heading, with the
        // actual cause in parentheses.
        throw Exception(Format(u"Update konnte nicht geprüft werden.\r\n(%s)", {e.Message()}));
    }
    // Remembered for DownloadApplUpdate, and only after everything above has passed. A failed
    // check leaves the earlier values in place.
    m_updateDigest = digest;
    m_updateSizeLimit = sizeLimit;
    // Only a higher version is an update: an old signed description may still be served.
    return TNLUpdateVerifier::IsNewerVersion(version, ApplVersionText());
}

// Needs a preceding CheckApplUpdate for the digest and size bound. True means only that the digest
// did not mismatch: an aborted download also answers true, so callers must test m_abortDownload as
// well.
bool TNLApplication::DownloadApplUpdate(const QString& fileName)
{
    const QString folder = GetDownloadPath();
    QDir().mkpath(folder);
    // Cleared before the transfer, so that a package of an earlier update does not remain beside
    // the new one.
    DeleteDirectory(folder, false);
    m_tempDownloadFileName = fileName;
    // An abort of an earlier attempt would otherwise make the callers treat this download as
    // aborted too.
    m_abortDownload = false;
    const QString target = folder + fileName;
    // Only a negative bound falls back to the general limit. Zero counts as a given size.
    const auto result = TNLApplUpdateHandler::DownloadTo(BuiltInUpdateURL(fileName), target, m_updateDigest,
                                                         m_updateSizeLimit >= 0 ? m_updateSizeLimit : m_updateDownloadLimit,
                                                         [this](int64_t received, int64_t total) {
                                                             bool abort = false;
                                                             ShowProgress(m_tempDownloadFileName, total, received, abort);
                                                             if (abort)
                                                                 m_abortDownload = true;
                                                             // True stops the transfer. The member keeps the
                                                             // abort for the callers after this lambda is gone.
                                                             return abort;
                                                         });
    if (result == TNLApplUpdateHandler::TDownloadResult::Aborted)
        m_abortDownload = true;
    if (result == TNLApplUpdateHandler::TDownloadResult::Mismatch) {
        m_startupWarning.Log(target);
        return false;
    }
    return true;
}

// The check at program start. It answers false on every path, so Initialize goes on, and an error
// becomes a warning instead of stopping the start.
bool TNLApplication::AutoApplUpdate()
{
    m_startupInfo.Log(u"AutoApplUpdate"_s);
    try {
        m_updateInstallFileName.clear();
        // Switched off or without a server address, the check ends before any network access.
        if (m_disableAutoUpdate || m_applUpdateURL.isEmpty())
            return false;
        ShowStatus(u"Prüfen auf Update ..."_s);
        m_startupInfo.Log(u"CheckApplUpdate"_s);
        m_updateFileName.clear();
        QString version;
        if (!CheckApplUpdate(version, m_updateFileName))
            return false;
        ShowStatus(u"Update Vorhanden \""_s + version + u'"');
        m_startupInfo.Log(u"AskForAutoUpdate"_s);
        if (!AskForUpdate(version))
            return false;
        ShowStatus(u"Update \""_s + version + u"\" wird geladen ..."_s);
        m_startupInfo.Log(u"UpdateDownload"_s);
        // The verified package stays in the download folder for the user to install; nothing is
        // run at the end, and the start goes on.
        if (DownloadApplUpdate(m_updateFileName) && !m_abortDownload)
            UserInterface().MessageBox(TNLApplUpdateHandler::LoadedMessage(version, GetDownloadPath() + m_updateFileName),
                                       TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    } catch (const Exception& e) {
        m_startupWarning.Log(e.Message());
    } catch (const std::exception& e) {
        // Exceptions from outside the library carry their text only in what(), so they need their
        // own conversion to QString.
        m_startupWarning.Log(QString::fromUtf8(e.what()));
    }
    return false;
}

// The check on request. Unlike AutoApplUpdate it ignores m_disableAutoUpdate, tells the user when
// there is nothing new and lets errors pass to the caller.
bool TNLApplication::ApplUpdate()
{
    BeginStatus(u"Update"_s);
    // Ends the status display when a check or download raises. The paths that show a message
    // dismiss it and call EndStatus themselves.
    ScopeExit endStatus([this] { EndStatus(); });
    if (!m_applUpdateURL.isEmpty()) {
        ShowStatus(u"Prüfen auf Update ..."_s);
        QString version;
        QString fileName;
        if (!CheckApplUpdate(version, fileName)) {
            // The status display has to end before the message box, which waits for the user.
            // Dismissing the guard first avoids a second EndStatus on return.
            endStatus.Dismiss();
            EndStatus();
            UserInterface().MessageBox(u"Es ist kein neues Update verfügbar."_s, TMsgDlgType::mtInformation,
                                       {TMsgDlgBtn::mbOK});
            return false;
        }
        ShowStatus(u"Update Vorhanden \""_s + version + u'"');
        if (AskForUpdate(version)) {
            ShowStatus(u"Update \""_s + version + u"\" wird geladen ..."_s);
            if (DownloadApplUpdate(fileName) && !m_abortDownload) {
                endStatus.Dismiss();
                EndStatus();
                UserInterface().MessageBox(TNLApplUpdateHandler::LoadedMessage(version, GetDownloadPath() + fileName),
                                           TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
                return false;
            }
        }
    }
    // Reached without a server address, after a refusal, after an abort and after a digest
    // mismatch. None of these shows a closing message here.
    endStatus.Run();
    return false;
}

void TNLApplication::ExecuteUpdateInstaller()
{
    if (m_abortDownload || m_updateInstallDigest.isEmpty() || !QFileInfo::exists(m_updateInstallFileName))
        return;
    // The digest is taken again right before the start, because the file on disk may have changed
    // since it was written.
    if (TNLUpdateVerifier::FileDigest(m_updateInstallFileName) != m_updateInstallDigest)
        return;
    // splitCommand respects double quotes: /a "b c" becomes the two arguments /a and b c.
    ExecuteFile(m_updateInstallFileName, QProcess::splitCommand(m_updateInstallParameter), 1, false);
}

// ---- start and end ------------------------------------------------------------------------

void TNLApplication::PostStatus(const QString& text)
{
    QObject* context = m_guiContext.get();
    // On the GUI thread the text is shown at once. A queued call would wait for the event loop,
    // which may not turn until a long step is over.
    if (QThread::currentThread() == context->thread()) {
        ShowStatus(text);
        return;
    }
    // Handed to the GUI thread, which shows it on its next pass; dropped with the object.
    QMetaObject::invokeMethod(context, [this, text] { ShowStatus(text); }, Qt::QueuedConnection);
}

void TNLApplication::CreateMutex()
{
    // A repeated Initialize keeps the handle it already has, so no second descriptor is opened.
    if (m_mutexHandle >= 0)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return;
    // An application Demo with version name 7 gets the file Mutex-Demo-7, so different major
    // versions do not share one by default.
    const QString name = IncludePathDelimiter(folder) + u"Mutex-"_s + m_applName + u'-' + m_versionName;
    // Held shared for the life of the process and never examined: every instance may hold it.
    m_mutexHandle = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB keeps the start from waiting. A failed open or lock is ignored and the start goes
    // on.
    if (m_mutexHandle >= 0)
        (void)::flock(m_mutexHandle, LOCK_SH | LOCK_NB);
}

// The result must be read together with m_terminateStartup. False means the parameters were handed
// over and this process ends quietly. True with the flag set means the hand-over failed, and
// Initialize then shows the error. True without it lets the start go on, with the pipe server or,
// if making it raised, without one.
bool TNLApplication::StartSingleInstance()
{
    const QString pipeName = GetPipeName();
    TNLPipeServer::THandler handler;
    // Both callbacks go through HandOver, because a second instance may report while this one is
    // still starting.
    handler.OnParameter = [this](const QString& p) { HandOver(false, p); };
    handler.OnFront = [this] { HandOver(true, QString()); };
    handler.OnError = [](const Exception& e) { HandleApplicationException(e); };
    std::unique_ptr<TNLPipeServer> server;
    try {
        server = TNLPipeServer::TryCreate(pipeName, std::move(handler));
    } catch (const Exception& e) {
        // Without the hand-over channel the program still starts, as a lone instance.
        m_startupWarning.Log(e.Message());
        return true;
    }
    if (server) {
        m_pipeServer = std::move(server);
        return true;
    }
    const QByteArray message = EncodePipeMessage(m_commandLine);
    // The second call is made only when the first fails, so the message gets two attempts with the
    // same wait setting.
    if (SendPipeMessage(pipeName, message, m_handOverWaitMs) || SendPipeMessage(pipeName, message, m_handOverWaitMs)) {
        m_terminateStartup = true;
        return false;
    }
    // The quotes show where each parameter begins and ends when one contains blanks.
    QStringList quoted;
    for (const QString& p : m_commandLine)
        quoted.append(u'"' + p + u'"');
    m_startupError.Log(Format(u"Das laufende Programm hat die Parameter nicht angenommen: %s",
                              {quoted.isEmpty() ? u"(keine)"_s : quoted.join(u", "_s)}));
    m_terminateStartup = true;
    return true;
}

void TNLApplication::HandOver(bool front, const QString& parameter)
{
    // Parameters are not processed before the start is complete. They wait here in order of
    // arrival until DeliverPendingHandOvers.
    if (m_applState == TNLApplState::asInitialize) {
        m_pendingHandOvers.push_back({front, parameter});
        return;
    }
    if (front)
        BringToFront();
    else
        ProcessParameter(parameter);
}

// Call it only after m_applState has left asInitialize, otherwise HandOver would put each entry
// back into the queue.
void TNLApplication::DeliverPendingHandOvers()
{
    // The queue is moved out before the loop, so a hand-over arriving during the delivery cannot
    // change the vector being walked.
    std::vector<THandOverEntry> entries = std::exchange(m_pendingHandOvers, {});
    for (const THandOverEntry& entry : entries)
        GuardedCall([&] { HandOver(entry.Front, entry.Parameter); });
}

// Reads one message from the stream in pieces of up to 65536 bytes. The callbacks act directly,
// without the queue of HandOver.
void TNLApplication::DoPipeMessage(QIODevice& stream)
{
    TNLPipeMessageReader reader;
    reader.OnParameter = [this](const QString& p) { ProcessParameter(p); };
    reader.OnFront = [this] { BringToFront(); };
    while (reader.Status() == TNLPipeMessageReader::TStatus::Reading) {
        const QByteArray chunk = stream.read(64 * 1024);
        // No more data ends the loop even if the message is incomplete. Close then decides whether
        // that is an error.
        if (chunk.isEmpty())
            break;
        reader.Feed(chunk);
    }
    if (reader.Close() == TNLPipeMessageReader::TStatus::Failed)
        throw EReadError(u"Stream-Lesefehler"_s);
}

// True means the program may run. False covers a successful hand-over, a start ended by the update
// check and fatal errors.
bool TNLApplication::Initialize()
{
    // Set before the pipe server exists, so that even the earliest hand-over is queued.
    m_applState = TNLApplState::asInitialize;
    m_terminateStartup = false;
    CreateMutex();
    // A server left from an earlier run would hold the pipe, and this process would take itself
    // for another instance.
    m_pipeServer.reset();
    m_pendingHandOvers.clear();
    if (m_runOnlyOne && !StartSingleInstance())
        return false;
    if (m_terminateStartup) {
        // The hand-over failed: its error ends the start as a fatal one.
        WriteStartupLogs();
        m_applState = TNLApplState::asNone;
        return false;
    }
    if (QCoreApplication::instance())
        QCoreApplication::setApplicationName(m_applName);
    // Must precede the update check, which reads the switch /DisableAutoUpdate, and must run in
    // the state asInitialize, in which alone that switch is accepted.
    ProcessParameterList();
    BeginStatus(u"Programmstart"_s);
    {
        // Closes the status display also when the update check or the worker call raises.
        ScopeExit endStatus([this] { EndStatus(); });
        ShowStatus(u"Initialisierung ..."_s);
        // Lets pending events run, so that the status can be painted before the update check
        // blocks this thread.
        QCoreApplication::processEvents();
        m_terminateStartup = RunUpdateCheck();
        if (!m_terminateStartup) {
            ExecuteInThread(TNLMethod(this, &TNLApplication::InitializeWorker));
            ShowStatus(u"OK"_s);
        }
        endStatus.Run();
    }

    // Here the update check ended the start. The state stays asInitialize, so Finalize leaves out
    // its DoFinalize block.
    if (m_terminateStartup) {
        m_pendingHandOvers.clear();
        return false;
    }
    WriteStartupLogs();
    m_applState = TNLApplState::asNone;
    // WriteStartupLogs may have set the flag because errors were logged, so it is tested a second
    // time.
    if (m_terminateStartup) {
        m_pendingHandOvers.clear();
        return false;
    }
    DeliverPendingHandOvers();
    return true;
}

// All settings are initialized even if one logs an error. After that each step runs only while the
// error log is empty, so one that logs an error stops those behind it. The null log makes
// TryMethod pass exceptions on instead of recording them.
void TNLApplication::InitializeWorker()
{
    for (int i = 0; i < m_settingList->GetCount(); ++i)
        m_settingList->GetListItem(i)->Initialize();
    if (m_startupError.Count() == 0)
        TryMethod(TTryMethod(this, &TNLApplication::PreInitialize), u"PreInitialize"_s, nullptr);
    if (m_startupError.Count() == 0)
        TryMethod(TTryMethod(this, &TNLApplication::DoInitialize), u"Initialize"_s, nullptr);
    if (m_startupError.Count() == 0)
        TryMethod(TTryMethod(this, &TNLApplication::PostInitialize), u"PostInitialize"_s, nullptr);
}

QString TNLApplication::FatalErrorText(const TNLLog& errors)
{
    QString text = u"Es sind schwerwiegende Fehler aufgetreten.\r\nDas Programm kann nicht gestartet werden.\r\n\r\n"_s;
    // Keeps the message box readable: of ten errors the first seven are shown, while the whole log
    // goes to the file.
    for (int i = 0; i < errors.Count() && i < 7; ++i)
        text += errors[i].LogMessage() + u"\r\n"_s;
    return text;
}

void TNLApplication::WriteStartupLogs()
{
    if (m_startupError.Count() > 0) {
        // Written before the message box, so the file already exists while the user reads the
        // message.
        WriteLog(m_startupError, u"StartupErrors."_s);
        m_terminateStartup = true;
        UserInterface().MessageBox(FatalErrorText(m_startupError), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
    if (m_startupWarning.Count() > 0)
        WriteLog(m_startupWarning, u"StartupWarnings."_s);
    m_startupInfo.Log(u"Startup ready"_s);
    WriteLog(m_startupInfo, u"StartupInfos."_s);
    if (m_debugLog.Count() > 0)
        WriteLog(m_debugLog, u"DebugLog."_s);
}

void TNLApplication::WriteLog(const TNLLog& log, const QString& prefix)
{
    try {
        const QString folder = ApplLogPath();
        QDir().mkpath(folder);
        // The time stamp between prefix and ending keeps the logs of different starts apart. In
        // this format nn is the minutes, as mm is the month.
        log.SaveToFile(folder + prefix + FormatDateTime(u"yyyy-mm-dd_hh-nn-ss", Now()) + u".txt"_s);
    } catch (const std::exception&) {
        // A log that cannot be written does not stop the start.
    }
}

void TNLApplication::Finalize()
{
    // A start left in the state asInitialize, for example after a successful hand-over, skips this
    // block, as its settings were never initialized.
    if (m_applState == TNLApplState::asNone) {
        m_applState = TNLApplState::asFinalize;
        DoFinalize();
        // After a start that ended with errors DoFinalize still runs, but the settings are not
        // finalized.
        if (!m_terminateStartup) {
            for (int i = 0; i < m_settingList->GetCount(); ++i)
                m_settingList->GetListItem(i)->Finalize();
        }
        m_applState = TNLApplState::asNone;
    }
    if (!m_updateInstallFileName.isEmpty() && QFileInfo::exists(m_updateInstallFileName))
        ExecuteUpdateInstaller();
}

// A refused shutdown also drops a pending update installation through CancelShutDown.
bool TNLApplication::ShutDown()
{
    if (CanShutDown()) {
        DoShutDown();
        return true;
    }
    CancelShutDown();
    return false;
}

// ---- settings, guarded steps, parameters --------------------------------------------------

void TNLApplication::SetApplName(const QString& name)
{
    // Built before the name changes. With Old renamed to New, "Settings.Old." becomes
    // "Settings.New.", while a setting with a prefix of its own keeps it.
    const QString oldPrefix = u"Settings."_s + m_applName + u'.';
    m_applName = name;
    for (int i = 0; i < m_settingList->GetCount(); ++i) {
        TNLSetting* setting = m_settingList->GetListItem(i);
        if (setting->Prefix() == oldPrefix)
            setting->SetPrefix(u"Settings."_s + name + u'.');
    }
}

// A class is recognised by the address of its TypeInfo, so each setting class can be registered
// once and a second attempt raises.
TNLSetting* TNLApplication::RegisterSetting(const TypeInfo& cls, TNLLog* log)
{
    for (int i = 0; i < m_settingList->GetCount(); ++i)
        if (&m_settingList->GetListItem(i)->ClassType() == &cls)
            throw Exception(Format(u"Settingclass \"%s\" already registerd", {cls.Name()}));
    // The unique_ptr frees the setting if Add raises. Once it is in the list, release gives up
    // that hold and the returned pointer refers to the listed object.
    std::unique_ptr<TNLSetting> setting(TNLSetting::Create(cls, m_applName, log, m_settingList.get()));
    m_settingList->Add(setting.get());
    return setting.release();
}

void TNLApplication::Check()
{
    for (int i = 0; i < m_settingList->GetCount(); ++i) {
        TStringList messages;
        m_settingList->GetListItem(i)->Check(messages);
    }
}

// The log decides how a failure ends: with one the error is recorded and the caller goes on, with
// null the original exception is passed on. The status goes through PostStatus because the start
// steps run in the worker.
void TNLApplication::TryMethod(const TTryMethod& method, const QString& message, TNLLog* log)
{
    PostStatus(message + u" ..."_s);
    m_startupInfo.Log(message);
    try {
        method();
    } catch (const std::exception& e) {
        if (!log)
            throw;
        const auto* ne = dynamic_cast<const Exception*>(&e);
        const QString text = ne ? ne->Message() : QString::fromUtf8(e.what());
        // A step "Load" failing with "no file" is logged as "Error: Load no file", and without a
        // message as "Error: no file".
        log->Log(message.isEmpty() ? u"Error: "_s + text : u"Error: "_s + message + u' ' + text);
    }
}

void TNLApplication::ProcessParameterList() { ProcessParameters(m_commandLine); }

// Firm, Demo and 7 give Firm/Demo/7/, and an empty company name gives Demo/7/. The server address
// of the update uses the same part, so a changed name also changes where updates are looked for.
QString TNLApplication::ApplPathPart() const
{
    return PathPart(m_companyName) + PathPart(m_applName) + PathPart(m_versionName);
}

QString TNLApplication::GetSpecialPath(TNLFolderTyp folderTyp) const
{
    switch (folderTyp) {
    case TNLFolderTyp::ftNone: return QString();
    case TNLFolderTyp::ftApplDataCurrent: return GetApplDataPath() + ApplPathPart();
    case TNLFolderTyp::ftApplDataCommon: return GetCommonApplDataPath() + ApplPathPart();
    case TNLFolderTyp::ftApplDataLocal: return GetLocalApplDataPath() + ApplPathPart();
    case TNLFolderTyp::ftProgramFiles: return GetProgramFilesPath();
    case TNLFolderTyp::ftProgramCurrent: return ExePath();
    case TNLFolderTyp::ftProgramCommon: return GetCommonFilesPath() + ApplPathPart();
    // Leaves out the version name, so all versions of the program share one document folder.
    case TNLFolderTyp::ftDocumentCommon: return GetCommonDocumentsPath() + PathPart(m_companyName) + PathPart(m_applName);
    }
    // Reached only for a value that none of the cases names.
    return QString();
}

QString TNLApplication::ExePath() const { return GetExePath(); }

QString TNLApplication::UserName() const { return GetUserName(); }

QString TNLApplication::ComputerName() const { return GetComputerName(); }

QString TNLApplication::ApplVersionText() const
{
    return Format(u"%d.%d.%d.%d", {ApplVerMajor(), ApplVerMinor(), ApplVerRevision(), ApplVerBuild()});
}

} // namespace nlib
