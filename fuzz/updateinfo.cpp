// The update handler's readers: a description as the server sends it (signed here with a key made
// for the run, so the walk is reached) and the file it names, up to the first NUL byte and after
// it. "@SHA@" in the description becomes the file's digest, so verified files are reached too.
// The handler takes every data package and library is refused; the program's package is
// downloaded and verified; nothing is ever run.

#include "nlib/app/INLHttpClient.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLApplUpdateHandler.h"
#include "nlib/app/TNLApplication.h"
#include "nlib/app/TNLUpdateVerifier.h"
#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/util/Ed25519Signature.h"
#include "nlib/util/StartUp.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <cstdlib>

using namespace nlib;

namespace {

EVP_PKEY* g_key = nullptr;

QByteArray Sign(const QByteArray& message) { return SignEd25519(g_key, message); }

class TFuzzClient : public INLHttpClient {
public:
    QByteArray Description;
    QByteArray Body;
    bool Get(const QString& url, const TNLHttpBodySink& sink, const TNLHttpProgress& progress, TNLHttpResponse& response,
             QString&) override
    {
        response = TNLHttpResponse();
        response.StatusCode = 200;
        const QByteArray bytes = url.endsWith(QStringLiteral(".xml")) ? Description
                                 : url.endsWith(QStringLiteral(".xml.sig")) ? Sign(Description)
                                                                            : Body;
        for (qsizetype at = 0; at < bytes.size(); at += 7) {
            const qsizetype n = std::min<qsizetype>(7, bytes.size() - at);
            if (sink && !sink(bytes.constData() + at, n))
                return false;
            if (progress && progress(at + n, bytes.size()))
                return response.Aborted = true;
        }
        return true;
    }
};

class TQuietUI : public TNLHeadlessUserInterface {
public:
    TModalResult MessageBox(const QString&, TMsgDlgType, TMsgDlgButtons, const QString&) override { return mrYes; }
};

class TFuzzAppl : public TNLApplication {
public:
    TFuzzAppl(const QByteArray& key)
    {
        SetApplName(QStringLiteral("Fuzz"));
        SetApplUpdateURL(QStringLiteral("www.example.test"));
        SetUpdatePublisherKeys({key});
    }
    QString GetPipeName() const override { return QStringLiteral("kp7-fuzz-update"); }
};

class TFuzzHandler : public TNLApplUpdateHandler {
public:
    bool CheckLibraryVersion(const QString&, const QString&) override { return false; }
    bool CheckData(const QString&, const QString&, const QString&) override { return true; }
    void ExecuteData(const QString& name, const QString& fileName) override
    {
        // Handed on only when verified.
        if (!IsVerified(fileName))
            std::abort();
    }
    bool AskForUpdate(const QString& name, const QString& version) override
    {
        // Only a higher version than the running one is ever offered.
        if (!TNLUpdateVerifier::IsNewerVersion(version, ApplVersionText()))
            std::abort();
        return TNLApplUpdateHandler::AskForUpdate(name, version);
    }
    using TNLApplUpdateHandler::IsVerified;
};

TFuzzClient g_client;
TQuietUI g_ui;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp};
    StartUpLibraries(units, nullptr);
    static QTemporaryDir dir; // the download folder's root for the run; removed at exit
    qputenv("KORPLAN7_DATA", dir.path().toLocal8Bit());
    g_key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    (void)HttpClientSlot().Exchange(&g_client);
    (void)UserInterfaceSlot().Exchange(&g_ui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nul = input.indexOf('\0');
    g_client.Description = nul < 0 ? input : input.left(nul);
    g_client.Body = nul < 0 ? QByteArray() : input.mid(nul + 1);
    TNLUpdateVerifier::TDigest digest;
    digest.Add(g_client.Body.constData(), g_client.Body.size());
    g_client.Description.replace("@SHA@", digest.HexResult());

    TFuzzAppl appl(Ed25519PublicKey(g_key));
    TFuzzHandler handler;
    handler.Create(&appl);
    handler.Execute();
    // The built-in description through the same bytes.
    QString version;
    QString file;
    try {
        if (appl.CheckApplUpdate(version, file))
            appl.DownloadApplUpdate(file);
    } catch (const std::exception&) {
    }
    return 0;
}
