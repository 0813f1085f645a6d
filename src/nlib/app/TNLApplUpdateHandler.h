#pragma once

#include "nlib/app/TNLUpdateVerifier.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TObject.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QDomDocument;
class QDomElement;

namespace nlib {

class TNLApplication;
class TNLLog;

/// The update check of one start: reads the signed update description from the application's
/// server and walks it: libraries, then the program itself, then data packages. A subclass
/// decides which libraries and data packages it takes (CheckLibraryVersion,
/// GetLibraryInstallParameter, CheckData, ExecuteData).
///
/// Nothing downloaded is used unverified: the description must carry a detached Ed25519
/// signature (its address + ".sig") by one of the application's publisher keys, every entry
/// names the SHA-256 of its file, and a file that does not match is neither started nor handed
/// on. Only https addresses are asked. A new program version is never run here: the verified
/// package stays in the download folder and the user is told to install it.
///
/// Made through the registry (TNLApplication::ApplUpdateHandlerClass), then Create(application);
/// lives for one Execute.
class TNLApplUpdateHandler : public TObject {
    NL_OBJECT(TNLApplUpdateHandler, TObject)
public:
    TNLApplUpdateHandler();
    ~TNLApplUpdateHandler() override;

    /// The server folder: ServerPath of ServerURL and ApplPathPart.
    virtual QString GetServerPath();
    /// GetServerPath + "Update." + ApplName + ".Win64" + ".Develop", ".Beta" or ".Release" + ".xml".
    virtual QString GetUpdateInfoURL();
    /// Fetches the description and its signature, verifies and parses it; raises on failure.
    virtual bool LoadUpdateInfo();
    /// Walks the description; true when the program's installer was started (never here).
    virtual bool CheckUpdateInfo();
    virtual bool CheckLibraryVersion(const QString& name, const QString& version);
    virtual QString GetLibraryInstallParameter(const QString& name);
    /// True when version is higher than the running one (TNLUpdateVerifier::IsNewerVersion): a
    /// lower one is not offered, as an old signed description may still be served.
    virtual bool CheckApplVersion(const QString& name, const QString& version);
    virtual bool AskForUpdate(const QString& name, const QString& version);
    virtual bool CheckData(const QString& name, const QString& version, const QString& fileName);
    /// GET GetServerPath + fileName into folder + fileName, with progress and abort. The file
    /// appears only when the transfer is complete and its digest is the one the description
    /// gave; an abort or any failure leaves no file.
    virtual void Download(const QString& name, const QString& fileName, const QString& folder);
    /// Starts a verified installer with the parameters (an argument vector, no shell); a file
    /// that fails the check is logged into StartupWarning by name and not started. A non-zero
    /// exit code of an installer waited for is logged into StartupWarning.
    virtual void ExecuteSetup(const QString& name, const QString& fileName, const QString& parameters, bool wait);
    virtual void ExecuteData(const QString& name, const QString& fileName);
    /// Takes over the application's names, server, logs, keys; empties the download folder.
    /// Raises EAssertionFailed without an application.
    virtual void Create(TNLApplication* application);

    /// The whole check; false without a server address. Every error is logged into
    /// StartupWarning and answers false.
    bool Execute();
    void DoShowMessage(const QString& text);

    TNLApplication* Parent() const { return m_parent; }
    TNLLog* StartupError() const { return m_startupError; }
    TNLLog* StartupWarning() const { return m_startupWarning; }
    TNLLog* StartupInfo() const { return m_startupInfo; }
    const TNLMessageEvent& OnShowMessage() const { return m_onShowMessage; }
    void SetOnShowMessage(const TNLMessageEvent& e) { m_onShowMessage = e; }
    const TNLProgressEvent& OnProgress() const { return m_onProgress; }
    void SetOnProgress(const TNLProgressEvent& e) { m_onProgress = e; }

    const QString& TempDownloadPath() const { return m_tempDownloadPath; }
    const QString& ApplVersionText() const { return m_applVersionText; }
    bool AbortDownload() const { return m_abortDownload; }
    const QString& TempDownloadFileName() const { return m_tempDownloadFileName; }
    const QDomDocument& UpdateInfoXMLDoc() const { return *m_updateInfoXMLDoc; }

    // -- shared with the application's built-in check
    /// The server folder of a program: serverURL with a leading "www." made "https://", then
    /// "//Downloads/" and applPathPart with its backslashes made slashes.
    static QString ServerPath(const QString& serverURL, const QString& applPathPart);
    /// Raises unless the address begins with "https://" (any case): nothing else is asked.
    static void RequireHttps(const QString& url);
    /// The body of a GET of url, at most maxSize bytes. Raises "Invalid Get \"%s\"" without a
    /// response and the status text for a status other than 200.
    static QByteArray Fetch(const QString& url, int64_t maxSize);
    /// Fetch of url and of url + ".sig"; raises unless the signature verifies by one of keys.
    static QByteArray FetchSigned(const QString& url, const QList<QByteArray>& keys);
    enum class TDownloadResult { Done, Aborted, Mismatch };
    /// GET of url into target (replaced only when complete and of the expected digest). progress
    /// answers true to abort. The transfer stops as soon as it goes past maxSize bytes and raises
    /// "Response too large \"%s\"", keeping nothing of it. Raises as Fetch, and when target
    /// cannot be written.
    static TDownloadResult DownloadTo(const QString& url, const QString& target, const QByteArray& expectedDigest,
                                      int64_t maxSize,
                                      const std::function<bool(int64_t received, int64_t total)>& progress);
    /// The size bound of one download: the entry's size (the "Size" attribute or element) when
    /// it gives one, else limit; -1 for a size given that is not a number.
    static int64_t DownloadLimitOf(const QString& sizeText, int64_t limit);
    /// The description's bytes parsed in the encoding they declare; raises with line and column.
    static QDomDocument ParseDescription(const QByteArray& body, const QString& url);
    /// "Das Update %s wurde geladen und geprüft: ..." of version and file.
    static QString LoadedMessage(const QString& version, const QString& fileName);

protected:
    /// True when the file exists and its digest is the one the description gave for its name.
    bool IsVerified(const QString& fileName) const;

private:
    /// An entry to be downloaded: false (with a warning) when its file name is not plain, it
    /// names no digest or its size is no number. The digest and the size bound are remembered for
    /// the file's full name in the download folder.
    bool Admit(const QDomElement& e, const QString& file);
    /// The program's own package: verified, kept and announced; never started.
    void OfferMain(const QString& name, const QString& version, const QString& fileName);

    TNLApplication* m_parent = nullptr;
    std::unique_ptr<QDomDocument> m_updateInfoXMLDoc;
    QString m_applName;
    QString m_applPathPart;
    TNLApplMode m_applMode = TNLApplMode::amRelease;
    QString m_serverURL;
    TNLLog* m_startupError = nullptr;
    TNLLog* m_startupWarning = nullptr;
    TNLLog* m_startupInfo = nullptr;
    QString m_tempDownloadPath;
    QString m_applVersionText;
    bool m_abortDownload = false;
    QString m_tempDownloadFileName;
    TNLMessageEvent m_onShowMessage;
    TNLProgressEvent m_onProgress;
    QList<QByteArray> m_publisherKeys;
    /// Full file name in the download folder -> the digest the description gave.
    QHash<QString, QByteArray> m_expectedDigests;
    /// Full file name in the download folder -> the most bytes its download may bring.
    QHash<QString, int64_t> m_downloadLimits;
    int64_t m_downloadLimit = TNLUpdateVerifier::kDefaultDownloadLimit;
};

/// The class of an update handler, as the registry describes it.
using TNLApplUpdateHandlerClass = const TypeInfo*;

} // namespace nlib
