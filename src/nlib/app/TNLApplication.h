#pragma once

#include "nlib/app/TNLSetting.h"
#include "nlib/app/TNLUpdateVerifier.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/util/TNLLog.h"
#include "nlib/util/TNLMethodThread.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

class QIODevice;
class QObject;

namespace nlib {

class TNLApplication;
class TNLPipeServer;
class TypeInfo;

/// A parameterless method of an object: one guarded step of the start.
using TTryMethod = TNLMethod;

/// The one application object of the process, nullptr while none exists: the object fills it
/// when made and empties it when freed. The settings find their folders through it.
ProcessSlot<TNLApplication*>& ApplicationSlot();
TNLApplication* ApplicationInstance();

/// The one application object of the process: where the program keeps its files and which
/// version it is, its registered settings, five in-memory logs, the single-instance hand-over
/// and the start and end of the program. The subclass sets the name parts, RunOnlyOne and the
/// update state in its constructor and registers its settings there; every display (status,
/// progress, update question, front request) is a virtual operation it fills in. Every folder
/// it answers ends with "/".
///
/// The start never ends the process itself: Initialize answers false when the process is to
/// end, and the caller then runs Finalize, frees the object and exits with 0.
class TNLApplication {
public:
    TNLApplication();
    virtual ~TNLApplication();

    // -- virtual operations
    /// The name of the single-instance channel; the same in every build of the program.
    virtual QString GetPipeName() const = 0;
    virtual void PreInitialize() {}
    /// Run as the step "Initialize".
    virtual void DoInitialize() {}
    virtual void PostInitialize() {}
    /// Deletes old start-up logs.
    virtual void DoFinalize();
    /// Clears the update switch, then ProcessParameter for each text in order.
    virtual void ProcessParameters(const QStringList& params);
    /// During the start, "/DisableAutoUpdate" in any case switches the built-in update check
    /// off. Also receives the parameters a second start hands over, on the GUI thread.
    virtual void ProcessParameter(const QString& param);
    virtual void BeginStatus(const QString& caption) {}
    virtual void EndStatus() {}
    /// On the GUI thread; texts of the start-up worker are handed over to it.
    virtual void ShowStatus(const QString& text) {}
    virtual void ShowProgress(const QString& text, int64_t total, int64_t position, bool& abort) {}
    virtual bool AskForUpdate(const QString& versionText) { return true; }
    virtual bool CanShutDown() { return true; }
    virtual void DoShutDown() {}
    /// Forgets a downloaded installer, so that none starts at the end.
    virtual void CancelShutDown();
    /// A second start asked for the main window: restore and raise it when it exists.
    virtual void BringToFront() {}
    /// The update check of the start: true ends the start (an installer was started or
    /// waits). Without handler class and update server there is no update.
    virtual bool RunUpdateCheck();

    // -- start and end
    /// The start, on the GUI thread, once. False: the process is to end now (a second start
    /// that handed its parameters over, an update, fatal start-up errors). An error of a start
    /// hook passes on after the status display is closed.
    bool Initialize();
    /// The end, once, also after a start that ended the process.
    void Finalize();
    /// CanShutDown, then DoShutDown and true, or CancelShutDown and false.
    bool ShutDown();

    // -- settings
    /// A new setting of class cls for this application, its errors going into log; appended
    /// to the setting list and answered. Exception "Settingclass \"%s\" already registerd"
    /// for a class registered before.
    TNLSetting* RegisterSetting(const TypeInfo& cls, TNLLog* log);
    template<class T> T* RegisterSetting(TNLLog* log)
    {
        static_assert(std::is_base_of_v<TNLSetting, T>, "a setting class derives from TNLSetting");
        return static_cast<T*>(RegisterSetting(TypeOf<T>(), log));
    }
    TNLSettingList& Settings() { return *m_settingList; }
    /// Check of every setting, in list order.
    void Check();

    /// One guarded step: status message + " ...", message into StartupInfo, the method.
    /// Without log an error passes on; with one it becomes "Error: " + message + " " + text.
    void TryMethod(const TTryMethod& method, const QString& message, TNLLog* log);
    void Log(const QString& message) { m_applLog.Log(message); }
    void Log(QStringView fmt, std::initializer_list<FormatArg> args) { m_applLog.Log(fmt, args); }
    void Log(const std::exception* e) { m_applLog.Log(e); }
    /// The command-line parameters after the program name, through ProcessParameters.
    void ProcessParameterList();
    /// The built-in update check at the start: false while no update server is set or the
    /// switch turned it off. A new version, once the user wants it, is downloaded and verified
    /// and the user told to install it; the start always goes on (false). Errors are logged into
    /// StartupWarning.
    bool AutoApplUpdate();
    /// The built-in check on request; as AutoApplUpdate, but "Es ist kein neues Update
    /// verfügbar." when there is none, and errors reach the caller. Never leaves an installer
    /// for the end, so false.
    bool ApplUpdate();
    /// Reads the signed built-in description ("UpdateInfo" with "Version", "FileName", "SHA256"
    /// and optionally "Size", the file's bytes); true when it offers a version higher than the
    /// running one. Errors are raised
    /// as "Update konnte nicht geprüft werden.\r\n(%s)"; a description without version or file
    /// name answers false.
    bool CheckApplUpdate(QString& version, QString& fileName);
    /// Downloads the file named by the last CheckApplUpdate into the emptied download folder,
    /// with progress through ShowProgress. True when done or aborted (AbortDownload tells); false
    /// when the file is not the one the description announced (logged into StartupWarning).
    bool DownloadApplUpdate(const QString& fileName);
    /// Creates the handler of ApplUpdateHandlerClass for this application, with its messages and
    /// progress shown through ShowStatus and ShowProgress, runs it and frees it.
    bool RunUpdateHandler();
    /// The common data folder + "Temp/Download/".
    QString GetDownloadPath() const { return GetSpecialPath(TNLFolderTyp::ftApplDataCommon) + QStringLiteral("Temp/Download/"); }
    /// The Ed25519 public keys (32 raw bytes each) whose signatures an update description may
    /// carry; none in the base, so no update passes until a subclass names its publisher's.
    const QList<QByteArray>& UpdatePublisherKeys() const { return m_updatePublisherKeys; }
    /// The most bytes an update download may bring when its description gives no size.
    int64_t UpdateDownloadLimit() const { return m_updateDownloadLimit; }
    void SetUpdateDownloadLimit(int64_t bytes) { m_updateDownloadLimit = bytes; }
    bool AbortDownload() const { return m_abortDownload; }
    /// Handles one whole hand-over message: its parameters through ProcessParameter, its front
    /// requests through BringToFront, in order. EReadError "Stream-Lesefehler" for a message cut
    /// short or over a cap, after the entries before it were handled.
    void DoPipeMessage(QIODevice& stream);
    /// The hand-over entries (parameters and front requests) that arrived while Initialize
    /// ran and wait for its end; GUI thread only.
    qsizetype PendingHandOvers() const { return qsizetype(m_pendingHandOvers.size()); }
    /// The text of the fatal start-up message for the given error log (at most seven entries).
    static QString FatalErrorText(const TNLLog& errors);

    TNLApplication(const TNLApplication&) = delete;
    TNLApplication& operator=(const TNLApplication&) = delete;

    /// The version of a program file as read from it: minor and build keep their low 12 bits.
    static TVersion FileVersion(uint16_t major, uint16_t minor, uint16_t revision, uint16_t build);

    // -- folders, names and version
    /// The folder of a folder type, ending with "/"; empty for ftNone.
    QString GetSpecialPath(TNLFolderTyp folderTyp) const;
    QString SpecialPaths(TNLFolderTyp folderTyp) const { return GetSpecialPath(folderTyp); }
    /// CompanyName, ApplName and VersionName, each ending with "/"; an empty part or a lone
    /// "/" adds nothing.
    QString ApplPathPart() const;
    /// The common application-data folder of the program.
    QString ApplDataPath() const { return GetSpecialPath(TNLFolderTyp::ftApplDataCommon); }
    QString ApplLogPath() const { return ApplDataPath() + QStringLiteral("Log/"); }
    QString ExePath() const;
    QString UserName() const;
    QString ComputerName() const;

    TVersion ApplVersion() const { return m_applVersion; }
    uint16_t ApplVerMajor() const { return m_applVersion[TVersionTyp::vtMajor]; }
    uint16_t ApplVerMinor() const { return m_applVersion[TVersionTyp::vtMinor]; }
    uint16_t ApplVerRevision() const { return m_applVersion[TVersionTyp::vtRevision]; }
    uint16_t ApplVerBuild() const { return m_applVersion[TVersionTyp::vtBuild]; }
    /// "major.minor.revision.build".
    QString ApplVersionText() const;

    const QString& CompanyName() const { return m_companyName; }
    const QString& ApplName() const { return m_applName; }
    const QString& VersionName() const { return m_versionName; }

    TNLApplState ApplState() const { return m_applState; }
    TNLApplMode ApplMode() const { return m_applMode; }
    bool RunOnlyOne() const { return m_runOnlyOne; }
    const TypeInfo* ApplUpdateHandlerClass() const { return m_applUpdateHandlerClass; }
    const QString& ApplUpdateURL() const { return m_applUpdateURL; }
    const QString& UpdateInstallParameter() const { return m_updateInstallParameter; }
    bool DisableAutoUpdate() const { return m_disableAutoUpdate; }
    bool TerminateStartup() const { return m_terminateStartup; }
    TNLLog& StartupError() { return m_startupError; }
    TNLLog& StartupWarning() { return m_startupWarning; }
    TNLLog& StartupInfo() { return m_startupInfo; }
    TNLLog& ApplLog() { return m_applLog; }
    TNLLog& DebugLog() { return m_debugLog; }
    /// The listening end of the hand-over while this is the first instance, else nullptr.
    TNLPipeServer* PipeServer() const { return m_pipeServer.get(); }
    /// The parameters ProcessParameterList and the hand-over use: the process's command line
    /// after the program name unless set.
    const QStringList& CommandLine() const { return m_commandLine; }

protected:
    void SetCommandLine(const QStringList& params) { m_commandLine = params; }
    void SetRunOnlyOne(bool on) { m_runOnlyOne = on; }
    void SetApplMode(TNLApplMode mode) { m_applMode = mode; }
    void SetApplUpdateURL(const QString& url) { m_applUpdateURL = url; }
    void SetApplUpdateHandlerClass(const TypeInfo* cls) { m_applUpdateHandlerClass = cls; }
    void SetUpdateInstallParameter(const QString& p) { m_updateInstallParameter = p; }
    void SetUpdateInstallFileName(const QString& f) { m_updateInstallFileName = f; }
    const QString& UpdateInstallFileName() const { return m_updateInstallFileName; }
    /// How long a second start waits for the first instance's channel (per try, two tries).
    void SetHandOverWaitMs(int ms) { m_handOverWaitMs = ms; }
    /// At the end, for an installer named by UpdateInstallFileName: starts it with
    /// UpdateInstallParameter (no shell, no wait) only when the download was not aborted, the file
    /// exists and its digest is the one recorded for it (SetUpdateInstallDigest). Nothing here
    /// records one, so a name set without a digest starts nothing.
    virtual void ExecuteUpdateInstaller();
    /// The lower-case hexadecimal SHA-256 an installer must have to be started at the end.
    void SetUpdateInstallDigest(const QByteArray& digest) { m_updateInstallDigest = digest; }
    void SetUpdatePublisherKeys(const QList<QByteArray>& keys) { m_updatePublisherKeys = keys; }
    /// The shared status path: shown directly on the GUI thread, handed to it from elsewhere.
    void PostStatus(const QString& text);

    void SetCompanyName(const QString& name) { m_companyName = name; }
    /// Also renames the settings registered before, whose file names carry the application
    /// name: a base class registers its settings before the program's constructor names it.
    void SetApplName(const QString& name);
    void SetVersionName(const QString& name) { m_versionName = name; }
    void SetApplVersion(const TVersion& version) { m_applVersion = version; }

private:
    /// The start-up worker: loads the settings, then runs the three hooks.
    void InitializeWorker();
    void CreateMutex();
    /// The single-instance step: false when the parameters were handed to the running
    /// instance; true when this process goes on, as the first instance or, after a hand-over
    /// that failed twice, with one StartupError entry naming the parameters (fatal).
    bool StartSingleInstance();
    /// The address of a file on the built-in update server; "www." becomes "https://".
    QString BuiltInUpdateURL(const QString& fileName) const;
    void UpdateHandlerMessage(void* sender, const QString& message);
    void UpdateHandlerProgress(void* sender, int64_t current, int64_t total, const QString& message, bool& abort);
    /// The steps after the start's status display: fatal message and the start-up logs.
    void WriteStartupLogs();
    void WriteLog(const TNLLog& log, const QString& prefix);
    /// One entry of a message from a second start: at once when the start is over, else kept
    /// for the end of Initialize, so that the start-up steps on the worker never run beside a
    /// handed-over parameter on the GUI thread.
    void HandOver(bool front, const QString& parameter);
    /// The entries kept during the start, in their order; each failure goes to the
    /// application's exception handler and the next entry still runs.
    void DeliverPendingHandOvers();

    struct THandOverEntry {
        bool Front = false;
        QString Parameter;
    };

    TNLApplState m_applState = TNLApplState::asInitialize;
    TVersion m_applVersion{};
    QString m_companyName;
    QString m_applName;
    QString m_versionName;
    bool m_runOnlyOne = false;
    std::unique_ptr<TNLPipeServer> m_pipeServer;
    std::unique_ptr<TNLSettingList> m_settingList;
    bool m_terminateStartup = false;
    TNLApplMode m_applMode = TNLApplMode::amRelease;
    TNLLog m_startupError;
    TNLLog m_startupWarning;
    TNLLog m_startupInfo;
    TNLLog m_applLog;
    TNLLog m_debugLog;
    const TypeInfo* m_applUpdateHandlerClass = nullptr;
    QString m_applUpdateURL;
    QString m_updateInstallParameter = QStringLiteral("/SP /silent /noicons");
    bool m_disableAutoUpdate = false;
    bool m_abortDownload = false;
    QString m_updateFileName;
    QString m_updateInstallFileName;
    QString m_tempDownloadFileName;
    QByteArray m_updateDigest;        ///< of the file the last CheckApplUpdate announced
    QByteArray m_updateInstallDigest;
    QList<QByteArray> m_updatePublisherKeys;
    int64_t m_updateDownloadLimit = TNLUpdateVerifier::kDefaultDownloadLimit;
    int64_t m_updateSizeLimit = -1; ///< the size bound of the file the last CheckApplUpdate announced

    QStringList m_commandLine;
    int m_handOverWaitMs = 2000;
    std::vector<THandOverEntry> m_pendingHandOvers;
    int m_mutexHandle = -1;
    /// Receives the status texts the worker hands to the GUI thread; gone with the object.
    std::unique_ptr<QObject> m_guiContext;
};

} // namespace nlib
