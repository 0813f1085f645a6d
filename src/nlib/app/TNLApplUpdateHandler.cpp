/*
 * Looks for updates on the application's server and fetches, verifies and starts or offers them.
 * Create must come first, as it copies the application's settings and sets the log pointers;
 * Execute then loads the signed description and walks its Library, Main and Data entries. Admit
 * records the digest and size limit of an entry under its full target path, Download looks both up
 * there, and IsVerified hashes the file again before use. Failures travel as exceptions up to
 * Execute, which logs them and answers false.
 */
#include "nlib/app/TNLApplUpdateHandler.h"

#include "nlib/app/INLHttpClient.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLApplication.h"
#include "nlib/app/TNLUpdateVerifier.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLLog.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
// A description is a few entries; anything near this size is not one.
constexpr int64_t kMaxDescriptionSize = 1 << 20;
// Bounds the ".sig" answer, which FetchSigned reads fully into memory.
constexpr int64_t kMaxSignatureSize = 4096;

const QString kCheckingText = u"Prüfen auf Update ..."_s;
} // namespace

// The document exists from the start, so later code assigns into it and needs no null test.
TNLApplUpdateHandler::TNLApplUpdateHandler() : m_updateInfoXMLDoc(std::make_unique<QDomDocument>()) {}

// Defaulted here, where QDomDocument is a complete type, as the unique_ptr needs to delete it.
TNLApplUpdateHandler::~TNLApplUpdateHandler() = default;

// ---- shared steps -------------------------------------------------------------------------

void TNLApplUpdateHandler::RequireHttps(const QString& url)
{
    if (!url.startsWith(u"https://"_s, Qt::CaseInsensitive))
        throw Exception(Format(u"Only https addresses are used: \"%s\"", {url}));
}

QByteArray TNLApplUpdateHandler::Fetch(const QString& url, int64_t maxSize)
{
    RequireHttps(url);
    QByteArray body;
    bool tooLarge = false;
    TNLHttpResponse response;
    QString errorText;
    const bool ok = HttpClient().Get(
        url,
        [&](const char* data, int64_t size) {
            // Tested before appending, so body never exceeds maxSize. With a limit of 4096 and
            // 4000 bytes held, a block of 96 is taken and one of 97 ends the transfer.
            if (body.size() + size > maxSize) {
                tooLarge = true;
                return false;
            }
            body.append(data, qsizetype(size));
            return true;
        },
        {}, response, errorText);
    // Must be tested before ok: a sink that stops makes Get answer false, and the reason would be
    // lost in the general message.
    if (tooLarge)
        throw Exception(Format(u"Response too large \"%s\"", {url}));
    if (!ok || response.Aborted)
        throw Exception(Format(u"Invalid Get \"%s\"", {url}));
    // The sink gets no data for other codes, so body would be empty here and must not pass as an
    // answer.
    if (response.StatusCode != 200)
        throw Exception(response.StatusText);
    return body;
}

QByteArray TNLApplUpdateHandler::FetchSigned(const QString& url, const QList<QByteArray>& keys)
{
    const QByteArray body = Fetch(url, kMaxDescriptionSize);
    const QByteArray signature = Fetch(url + u".sig"_s, kMaxSignatureSize);
    // The signature covers the raw bytes, so it is checked before anything parses them. Callers
    // only ever receive a body that passed.
    if (!TNLUpdateVerifier::VerifySignature(body, signature, keys))
        throw Exception(Format(u"Invalid signature of \"%s\"", {url}));
    return body;
}

TNLApplUpdateHandler::TDownloadResult TNLApplUpdateHandler::DownloadTo(
    const QString& url, const QString& target, const QByteArray& expectedDigest, int64_t maxSize,
    const std::function<bool(int64_t, int64_t)>& progress)
{
    RequireHttps(url);
    // Written beside the target under another name and renamed only when whole and verified;
    // the temporary file goes in every other case. A download is fetched again when lost, so
    // it is not forced to disk.
    QTemporaryFile out(target + u".XXXXXX"_s);
    if (!out.open())
        throw Exception(Format(u"Cannot create file \"%s\"", {target}));
    TNLUpdateVerifier::TDigest digest;
    TNLHttpResponse response;
    QString errorText;
    // The server is not trusted with the length: the transfer stops the moment it brings more
    // than the description allows, before the bytes reach the disk.
    int64_t received = 0;
    bool tooLarge = false;
    const bool ok = HttpClient().Get(
        url,
        [&](const char* data, int64_t size) {
            // The subtraction cannot overflow, as received stays between 0 and maxSize, whereas
            // received + size could. With a limit of 1000 and 900 received, 100 more bytes pass
            // and 101 stop the transfer.
            if (size > maxSize - received) {
                tooLarge = true;
                return false;
            }
            received += size;
            // Hashing the blocks as they arrive saves reading the file again before the rename.
            digest.Add(data, size);
            // A short write, as on a full disk, ends the transfer and shows up below as a failed
            // Get.
            return out.write(data, size) == size;
        },
        progress, response, errorText);
    if (tooLarge)
        throw Exception(Format(u"Response too large \"%s\"", {url}));
    if (!ok)
        throw Exception(Format(u"Invalid Get \"%s\"", {url}));
    // An abort comes with ok true, so it is told apart from a failed connection and is no error.
    if (response.Aborted)
        return TDownloadResult::Aborted;
    if (response.StatusCode != 200)
        throw Exception(response.StatusText);
    // An empty expected digest is a mismatch too: a file nobody gave a digest for never reaches
    // the target name.
    if (expectedDigest.isEmpty() || digest.HexResult() != expectedDigest)
        return TDownloadResult::Mismatch;
    // The flush brings buffered bytes into the file before it gets its final name. The system's
    // rename replaces an existing target, which QFile::rename would refuse, and it needs both
    // names on one file system, hence the temporary file beside the target.
    if (!out.flush() || ::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        throw Exception(Format(u"Cannot write file \"%s\"", {target}));
    // The temporary name is gone after the rename, so there is nothing left to remove.
    out.setAutoRemove(false);
    return TDownloadResult::Done;
}

int64_t TNLApplUpdateHandler::DownloadLimitOf(const QString& sizeText, int64_t limit)
{
    // Without a size the general limit applies. A negative result stands for an unusable text, and
    // Admit refuses the entry.
    if (sizeText.trimmed().isEmpty())
        return limit;
    return TNLUpdateVerifier::ParseSize(sizeText);
}

QDomDocument TNLApplUpdateHandler::ParseDescription(const QByteArray& body, const QString& url)
{
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(body, &message, &line, &column))
        throw Exception(Format(u"XML error in \"%s\", line %d, column %d: %s", {url, int64_t(line), int64_t(column), message}));
    return doc;
}

QString TNLApplUpdateHandler::ServerPath(const QString& serverURL, const QString& applPathPart)
{
    QString url = serverURL;
    if (url.startsWith(u"www."_s))
        url = u"https://"_s + url.mid(4);
    QString part = applPathPart;
    // Allows a path part written with backslashes. No separator is added behind it, and callers
    // append a file name directly, so the part has to end with one.
    part.replace(u'\\', u'/');
    return url + u"//Downloads/"_s + part;
}

QString TNLApplUpdateHandler::LoadedMessage(const QString& version, const QString& fileName)
{
    return Format(u"Das Update %s wurde geladen und geprüft:\r\n%s\r\nBitte installieren Sie es und starten Sie das Programm neu.",
                  {version, fileName});
}

// ---- virtual operations -------------------------------------------------------------------

QString TNLApplUpdateHandler::GetServerPath() { return ServerPath(m_serverURL, m_applPathPart); }

QString TNLApplUpdateHandler::GetUpdateInfoURL()
{
    QString mode;
    switch (m_applMode) {
    case TNLApplMode::amDevelop: mode = u".Develop"_s; break;
    case TNLApplMode::amBeta: mode = u".Beta"_s; break;
    case TNLApplMode::amRelease: mode = u".Release"_s; break;
    }
    // For the name "Demo" in beta mode the file is "Update.Demo.Win64.Beta.xml".
    return GetServerPath() + u"Update."_s + m_applName + u".Win64"_s + mode + u".xml"_s;
}

bool TNLApplUpdateHandler::LoadUpdateInfo()
{
    DoShowMessage(kCheckingText);
    m_startupInfo->Log(u"LoadUpdateInfo"_s);
    const QString url = GetUpdateInfoURL();
    // Throws when the download or the signature fails, so the previous document stays as it was.
    const QByteArray body = FetchSigned(url, m_publisherKeys);
    // The bytes as they are: the parser reads the encoding the description declares.
    *m_updateInfoXMLDoc = ParseDescription(body, url);
    return true;
}

// The gate before each download: it refuses an entry with a log line, or notes the digest and
// limit that Download and IsVerified rely on.
bool TNLApplUpdateHandler::Admit(const QDomElement& e, const QString& file)
{
    // The name is joined to the download folder and to the server path, so a folder part in it
    // could lead elsewhere.
    if (!TNLUpdateVerifier::IsPlainFileName(file)) {
        m_startupWarning->Log(Format(u"Invalid file name \"%s\"", {file}));
        return false;
    }
    const QByteArray digest = TNLUpdateVerifier::NormalizeDigest(e.attribute(u"SHA256"_s));
    if (digest.isEmpty()) {
        m_startupWarning->Log(Format(u"No SHA256 for \"%s\"", {file}));
        return false;
    }
    const int64_t limit = DownloadLimitOf(e.attribute(u"Size"_s), m_downloadLimit);
    if (limit < 0) {
        m_startupWarning->Log(Format(u"Invalid size for \"%s\"", {file}));
        return false;
    }
    // The key has to equal the target path Download builds. Download adds a missing path delimiter
    // and this line does not, so m_tempDownloadPath must already end with one; otherwise the
    // digest is not found and the file counts as a mismatch.
    m_expectedDigests.insert(m_tempDownloadPath + file, digest);
    m_downloadLimits.insert(m_tempDownloadPath + file, limit);
    return true;
}

bool TNLApplUpdateHandler::CheckUpdateInfo()
{
    bool result = false;
    m_startupInfo->Log(u"CheckUpdateInfo"_s);
    const QDomElement root = m_updateInfoXMLDoc->documentElement();
    if (root.tagName() != u"Update"_s)
        return result;

    for (QDomElement e = root.firstChildElement(u"Library"_s); !e.isNull(); e = e.nextSiblingElement(u"Library"_s)) {
        const QString name = e.attribute(u"Name"_s);
        const QString version = e.attribute(u"Version"_s);
        const QString file = e.text();
        // The version test comes first, so entries that are not wanted cause no warnings from
        // Admit.
        if (!CheckLibraryVersion(name, version) || !Admit(e, file))
            continue;
        Download(name, file, m_tempDownloadPath);
        // An abort skips this package only; Download clears the flag again for the next one.
        if (m_abortDownload)
            continue;
        DoShowMessage(file + u" Ausführen ..."_s);
        // A digest mismatch is not reported by Download. ExecuteSetup notices it, as IsVerified
        // fails there.
        ExecuteSetup(name, m_tempDownloadPath + file, GetLibraryInstallParameter(name), true);
    }

    DoShowMessage(kCheckingText);
    const QDomElement main = root.firstChildElement(u"Main"_s);
    if (!main.isNull()) {
        const QString name = main.attribute(u"Name"_s);
        const QString version = main.attribute(u"Version"_s);
        const QString file = main.text();
        // An entry that is not newer falls through to the data packages below.
        if (CheckApplVersion(name, version)) {
            // Another program version: data packages are for the running one, so the walk ends
            // here whatever the answer.
            if (Admit(main, file) && AskForUpdate(name, version)) {
                Download(name, file, m_tempDownloadPath);
                if (!m_abortDownload) {
                    DoShowMessage(u"Ausführen ..."_s);
                    OfferMain(name, version, m_tempDownloadPath + file);
                }
            }
            return result;
        }
    }

    for (QDomElement e = root.firstChildElement(u"Data"_s); !e.isNull(); e = e.nextSiblingElement(u"Data"_s)) {
        const QString name = e.attribute(u"Name"_s);
        const QString version = e.attribute(u"Version"_s);
        const QString file = e.text();
        if (!CheckData(name, version, file) || !Admit(e, file))
            continue;
        DoShowMessage(u"Download ..."_s);
        Download(name, file, m_tempDownloadPath);
        if (m_abortDownload)
            continue;
        const QString fullName = m_tempDownloadPath + file;
        if (IsVerified(fullName))
            ExecuteData(name, fullName);
        else
            m_startupWarning->Log(fullName);
    }
    return result;
}

void TNLApplUpdateHandler::OfferMain(const QString& name, const QString& version, const QString& fileName)
{
    m_startupInfo->Log(u"ExecuteSetup "_s + name);
    // Catches a download that ended in a mismatch, so the user is not pointed to a file that is
    // missing.
    if (!IsVerified(fileName)) {
        m_startupWarning->Log(fileName);
        return;
    }
    // The package is not run: installing a program is the system's package tool's business.
    UserInterface().MessageBox(LoadedMessage(version, fileName), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

bool TNLApplUpdateHandler::CheckLibraryVersion(const QString& name, const QString& version)
{
    m_startupInfo->Log(u"CheckLibraryVersion %s %s", {name, version});
    // Turns each library down, so the Library loop downloads something only in a class that
    // overrides this.
    return false;
}

QString TNLApplUpdateHandler::GetLibraryInstallParameter(const QString& name) { return QString(); }

bool TNLApplUpdateHandler::CheckApplVersion(const QString& name, const QString& version)
{
    m_startupInfo->Log(u"CheckApplVersion %s %s", {name, version});
    return TNLUpdateVerifier::IsNewerVersion(version, m_applVersionText);
}

bool TNLApplUpdateHandler::AskForUpdate(const QString& name, const QString& version)
{
    const QString text = u"Eine neue Version von "_s + m_applName + u" ist verfügbar!"_s + u"\r\n"_s + u"\r\n"_s
                         + u"    Ihre Version: "_s + m_applVersionText + u"\r\n"_s + u"    Update Version : "_s + version
                         + u"\r\n"_s + u"\r\n"_s + u"Möchten Sie das Update herunterladen und installieren?"_s;
    // Only an explicit Yes starts the download; closing the box or the headless answer No
    // declines.
    return UserInterface().MessageBox(text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes;
}

bool TNLApplUpdateHandler::CheckData(const QString& name, const QString& version, const QString& fileName)
{
    m_startupInfo->Log(u"CheckData %s %s %s", {name, version, fileName});
    // As with libraries, no data package is taken unless a derived class decides otherwise.
    return false;
}

void TNLApplUpdateHandler::Download(const QString& name, const QString& fileName, const QString& folder)
{
    m_startupInfo->Log(u"Download "_s + name);
    const QString dir = IncludePathDelimiter(folder);
    QDir().mkpath(dir);
    const QString target = dir + fileName;
    // Kept in a member because the progress callback passes it on to the listener.
    m_tempDownloadFileName = fileName;
    const QString url = GetServerPath() + fileName;
    // Cleared for each package, else one abort would make the callers skip all later ones.
    m_abortDownload = false;
    // A target Admit has not seen gets an empty digest and so ends as a mismatch after the
    // transfer.
    const TDownloadResult result = DownloadTo(url, target, m_expectedDigests.value(target),
                                              m_downloadLimits.value(target, m_downloadLimit),
                                              [this](int64_t received, int64_t total) {
        // The listener sets abort through the reference; without a listener the transfer runs to
        // its end.
        bool abort = false;
        if (m_onProgress)
            m_onProgress(this, received, total, m_tempDownloadFileName, abort);
        if (abort)
            m_abortDownload = true;
        return abort;
    });
    // Only the abort is passed on to the callers. They learn of a mismatch by IsVerified, which
    // reads the file itself.
    if (result == TDownloadResult::Aborted)
        m_abortDownload = true;
}

void TNLApplUpdateHandler::ExecuteSetup(const QString& name, const QString& fileName, const QString& parameters, bool wait)
{
    m_startupInfo->Log(u"ExecuteSetup "_s + name);
    // Hashed again directly before the start, so that what runs is what the description named.
    if (!IsVerified(fileName)) {
        m_startupWarning->Log(fileName);
        return;
    }
    // A downloaded file is not executable by itself; only the owner gets the right, and only after
    // the check.
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Splits at blanks but respects double quotes: -a "b c" gives two arguments.
    const int code = ExecuteFile(fileName, QProcess::splitCommand(parameters), 1, wait);
    // Without waiting there is no exit code of the finished setup to judge.
    if (wait && code != 0)
        m_startupWarning->Log(u"%s: exit code %d", {fileName, int64_t(code)});
}

void TNLApplUpdateHandler::ExecuteData(const QString& name, const QString& fileName)
{
    // Only logs; using the verified package is left to a derived class.
    m_startupInfo->Log(u"ExecuteData "_s + name);
}

void TNLApplUpdateHandler::Create(TNLApplication* application)
{
    if (!application)
        throw EAssertionFailed(u"TNLApplUpdateHandler: the parent is no TNLApplication"_s);
    m_parent = application;
    m_applName = application->ApplName();
    m_applPathPart = application->ApplPathPart();
    m_applMode = application->ApplMode();
    m_serverURL = application->ApplUpdateURL();
    // The three logs belong to the application, so it has to outlive this handler.
    m_startupError = &application->StartupError();
    m_startupWarning = &application->StartupWarning();
    m_startupInfo = &application->StartupInfo();
    m_tempDownloadPath = application->GetDownloadPath();
    m_applVersionText = application->ApplVersionText();
    m_publisherKeys = application->UpdatePublisherKeys();
    m_downloadLimit = application->UpdateDownloadLimit();
    *m_updateInfoXMLDoc = QDomDocument();
    // Files of an earlier run never remain.
    DeleteDirectory(m_tempDownloadPath, false);
}

// ---- the check ----------------------------------------------------------------------------

bool TNLApplUpdateHandler::Execute()
{
    m_startupInfo->Log(u"ApplUpdateHandler.Execute"_s);
    // An application without an update address switches the check off, with no warning.
    if (m_serverURL.isEmpty())
        return false;
    // No exception derived from these two types leaves the check, so a dead server does not stop
    // the program's start. One failed download ends the whole walk, though: the entries after it
    // are not visited.
    try {
        if (LoadUpdateInfo())
            return CheckUpdateInfo();
    } catch (const Exception& e) {
        m_startupWarning->Log(e.Message());
    } catch (const std::exception& e) {
        m_startupWarning->Log(QString::fromUtf8(e.what()));
    }
    return false;
}

void TNLApplUpdateHandler::DoShowMessage(const QString& text)
{
    if (m_onShowMessage)
        m_onShowMessage(this, text);
}

bool TNLApplUpdateHandler::IsVerified(const QString& fileName) const
{
    const QByteArray expected = m_expectedDigests.value(fileName);
    // No recorded digest means not verified, even if the file exists. The cheap tests come first,
    // as FileDigest has to read the whole file.
    return !expected.isEmpty() && QFile::exists(fileName) && TNLUpdateVerifier::FileDigest(fileName) == expected;
}

NL_REGISTER_CLASS(TNLApplUpdateHandler, "NLib5ApplUpdate")
{
    using C = TNLApplUpdateHandler;
    // These fields are described without the IO() mark that the address gives its stored fields.
    c.Field(u"FApplName", &C::m_applName);
    c.Field(u"FApplPathPart", &C::m_applPathPart);
    c.Field(u"FApplMode", &C::m_applMode);
    c.Field(u"FServerURL", &C::m_serverURL);
    c.Field(u"FTempDownloadPath", &C::m_tempDownloadPath);
    c.Field(u"FApplVersionText", &C::m_applVersionText);
    c.Field(u"FAbortDownload", &C::m_abortDownload);
    c.Field(u"FTempDownloadFileName", &C::m_tempDownloadFileName);
}

} // namespace nlib
