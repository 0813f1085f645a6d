/*
 * Checks the updating of an application from the signed description down to the downloaded file.
 * The first group drives an update handler against a fake HTTP client: a test publishes a
 * description and files, names in TTestUpdateHandler::Wanted the entries to take, runs Execute and
 * compares recorded calls, messages, log texts and the download folder. The second group does the
 * like for the check built into the application, and the last one runs the real client against an
 * HTTPS server on the loopback interface. The handler's records are static, so they are reset
 * around the tests that use them.
 */
#include "AppTestEnvironment.h"
#include "DemoAppl.h"
#include "TNLRecordingUI.h"
#include "UpdateSample.h"
#include "UpdateTestSupport.h"

#include "nlib/app/TNLApplUpdateHandler.h"
#include "nlib/app/TNLApplication.h"
#include "nlib/app/TNLQtHttpClient.h"
#include "nlib/core/Rtti.h"
#include "nlib/util/Exception.h"
#include "nlib/util/TNLLog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace apptest;

namespace {

const QString kServer = u"https://example.test//Downloads/App/7/"_s;
const QString kDescription = kServer + u"Update.App.Win64.Release.xml"_s;

/// The demo application with an update server, a publisher key and recorded progress.
class TUpdateAppl : public TDemoAppl {
public:
    TUpdateAppl(const QString& url, const QByteArray& key)
    {
        SetApplUpdateURL(url);
        if (!key.isEmpty())
            SetUpdatePublisherKeys({key});
    }
    using TNLApplication::SetApplMode;
    using TNLApplication::SetApplUpdateHandlerClass;
    using TNLApplication::UpdateInstallFileName;

    // The built-in check asks here and takes Answer; the handler asks through the user interface
    // instead, so its questions show up in UI.Messages.
    bool AskForUpdate(const QString& version) override
    {
        Record(u"ask:"_s + version);
        return Answer;
    }
    void ShowProgress(const QString& text, int64_t total, int64_t position, bool& abort) override
    {
        // The text puts the position before the total, the reverse of the parameter order: "m.run
        // 10/100" is 10 of 100 bytes.
        Record(u"progress:%1 %2/%3"_s.arg(text).arg(position).arg(total));
    }
    bool Answer = true;
};

struct TMessages {
    QStringList Texts;
    void Show(void*, const QString& text) { Texts.append(text); }
};

// Joins the entries of a log with line feeds; an empty log gives an empty text, which the tests
// compare with when no warning may be there.
QString Lines(const TNLLog& log)
{
    QStringList out;
    for (int i = 0; i < log.Count(); ++i)
        out.append(log[i].LogMessage());
    return out.join(u'\n');
}

class TNLApplUpdateHandlerTest : public AppTest {
protected:
    // Calls, Wanted and InstallParameter are static in the handler class, so values left by one
    // test would reach the next.
    void SetUp() override { TTestUpdateHandler::Reset(); }
    void TearDown() override { TTestUpdateHandler::Reset(); }

    /// One entry of the description; the digest of body unless digest is given.
    static QByteArray Entry(const char* tag, const QString& name, const QString& version, const QString& file,
                            const QByteArray& body, const QByteArray& digest = {})
    {
        // Null and empty differ here: left out, the digest is computed from body, while "" is
        // written as an empty attribute, which the test of missing digests relies on.
        const QByteArray sha = digest.isNull() ? Sha256Hex(body) : digest;
        return "<" + QByteArray(tag) + " Name=\"" + name.toUtf8() + "\" Version=\"" + version.toUtf8() + "\" SHA256=\"" + sha
               + "\">" + file.toUtf8() + "</" + QByteArray(tag) + ">";
    }
    static QByteArray Description(const QByteArray& entries)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>" + entries + "</Update>";
    }
    void Publish(const QByteArray& description) { Http.ServeSigned(kDescription, description, Signer); }
    /// The description grown to size bytes by a comment after its document element.
    static QByteArray Padded(const QByteArray& description, qsizetype size)
    {
        // The 7 bytes taken off are the comment's "<!--" and "-->", so the result has exactly size
        // bytes; size must be at least 7 above the length of the description.
        return description + "<!--" + QByteArray(size - description.size() - 7, ' ') + "-->";
    }
    void File(const QString& name, const QByteArray& body) { Http.Serve(kServer + name, body); }

    std::unique_ptr<TTestUpdateHandler> MakeHandler(TUpdateAppl& appl)
    {
        auto handler = std::make_unique<TTestUpdateHandler>();
        // Create must follow the construction: it ties the handler to the application and empties
        // the download folder, so files placed there earlier are gone.
        handler->Create(&appl);
        handler->SetOnShowMessage(TNLMessageEvent(&Messages, &TMessages::Show));
        return handler;
    }
    QStringList DownloadFolder(TUpdateAppl& appl) const
    {
        // Hidden files count too, so a partial file under a dotted name would show; subfolders do
        // not.
        return QDir(appl.GetDownloadPath()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    TTestSigner Signer;
    TFakeHttpClient Http;
    TNLRecordingUI UI;
    TMessages Messages;
};

TEST_F(TNLApplUpdateHandlerTest, AddressesFollowTheModeAndTheWwwRule)
{
    struct Case {
        QString Url;
        TNLApplMode Mode;
        QString Server, Description, BuiltIn;
    } cases[] = {
        {u"www.example.test"_s, TNLApplMode::amRelease, kServer, kServer + u"Update.App.Win64.Release.xml"_s,
         kServer + u"UpdateInfo.Win64.xml"_s},
        {u"www.example.test"_s, TNLApplMode::amBeta, kServer, kServer + u"Update.App.Win64.Beta.xml"_s,
         kServer + u"UpdateInfo.Win64.Beta.xml"_s},
        {u"https://example.test"_s, TNLApplMode::amDevelop, kServer, kServer + u"Update.App.Win64.Develop.xml"_s,
         kServer + u"UpdateInfo.Win64.Develop.xml"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url.toStdString());
        TUpdateAppl appl(c.Url, Signer.PublicKey());
        appl.SetApplMode(c.Mode);
        auto handler = MakeHandler(appl);
        EXPECT_EQ(handler->GetServerPath(), c.Server);
        EXPECT_EQ(handler->GetUpdateInfoURL(), c.Description);
        Http.Requests.clear();
        QString version, file;
        EXPECT_THROW(appl.CheckApplUpdate(version, file), Exception);
        ASSERT_EQ(Http.Requests.size(), 1);
        EXPECT_EQ(Http.Requests[0], c.BuiltIn);
    }
}

TEST_F(TNLApplUpdateHandlerTest, AnAddressThatIsNotHttpsIsRefusedWithoutNetwork)
{
    for (const QString& url : {u"http://example.test"_s, u"example.test"_s, u"ftp://example.test"_s}) {
        SCOPED_TRACE(url.toStdString());
        TUpdateAppl appl(url, Signer.PublicKey());
        auto handler = MakeHandler(appl);
        EXPECT_FALSE(handler->Execute());
        EXPECT_FALSE(appl.AutoApplUpdate());
        EXPECT_TRUE(Http.Requests.isEmpty());
        // Two entries from two runs: Execute logs the refusal itself, AutoApplUpdate the same
        // refusal wrapped in the text of the built-in check.
        ASSERT_EQ(appl.StartupWarning().Count(), 2);
        EXPECT_TRUE(appl.StartupWarning()[0].LogMessage().startsWith(u"Only https addresses are used"_s));
        EXPECT_TRUE(appl.StartupWarning()[1].LogMessage().startsWith(u"Update konnte nicht geprüft werden.\r\n(Only https"_s));
    }
}

// An empty address ends the check quietly: no request and, unlike a refused address, no warning.
TEST_F(TNLApplUpdateHandlerTest, WithoutServerAddressNothingIsAsked)
{
    TUpdateAppl appl(QString(), Signer.PublicKey());
    auto handler = MakeHandler(appl);
    EXPECT_FALSE(handler->Execute());
    EXPECT_TRUE(Http.Requests.isEmpty());
    EXPECT_EQ(appl.StartupWarning().Count(), 0);
}

// The entries stand as D1, LA, X, M, LB, D2, M2, and the calls come as LA, LB, M, D1, D2: grouped
// by kind, in document order within a kind. X has a tag of no such kind and M2 is a second Main;
// neither leads to a call. LB is asked about but not wanted, so its file need not be served. M
// carries the running version, which lets the walk go on to the data.
TEST_F(TNLApplUpdateHandlerTest, TheWalkTakesLibrariesThenTheProgramThenDataInDocumentOrder)
{
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    Publish(Description(Entry("Data", u"D1"_s, u"1"_s, u"d1.pak"_s, "d1") + Entry("Library", u"LA"_s, u"1"_s, u"la.run"_s, "#!/bin/sh\nexit 0\n")
                        + Entry("Other", u"X"_s, u"1"_s, u"x"_s, "x") + Entry("Main", u"M"_s, appl.ApplVersionText(), u"m.run"_s, "m")
                        + Entry("Library", u"LB"_s, u"1"_s, u"lb.run"_s, "lb") + Entry("Data", u"D2"_s, u"2"_s, u"d2.pak"_s, "d2")
                        + Entry("Main", u"M2"_s, u"0.1"_s, u"m2.run"_s, "m2")));
    File(u"d1.pak"_s, "d1");
    File(u"d2.pak"_s, "d2");
    File(u"la.run"_s, "#!/bin/sh\nexit 0\n");
    TTestUpdateHandler::Wanted = {u"LA"_s, u"D1"_s, u"D2"_s};
    auto handler = MakeHandler(appl);
    EXPECT_FALSE(handler->Execute());
    const QString folder = appl.GetDownloadPath();
    EXPECT_EQ(TTestUpdateHandler::Calls,
              (QStringList{u"lib:LA"_s, u"lib:LB"_s, u"appl:M"_s, u"data:D1"_s, u"execdata:"_s + folder + u"d1.pak"_s,
                           u"data:D2"_s, u"execdata:"_s + folder + u"d2.pak"_s}));
    EXPECT_EQ(Messages.Texts, (QStringList{u"Prüfen auf Update ..."_s, u"la.run Ausführen ..."_s, u"Prüfen auf Update ..."_s,
                                           u"Download ..."_s, u"Download ..."_s}));
    EXPECT_EQ(Lines(appl.StartupWarning()), u""_s);
    EXPECT_TRUE(Lines(appl.StartupInfo()).contains(u"ApplUpdateHandler.Execute\nLoadUpdateInfo\nCheckUpdateInfo\nCheckLibraryVersion LA 1\nDownload LA\nExecuteSetup LA\nCheckLibraryVersion LB 1\n"_s));
    EXPECT_TRUE(UI.Messages.empty()) << "the running version is not offered";
}

// A higher version ends the walk whatever the user answers: D is wanted, yet only the call for the
// program is recorded. 7.0.0.0.1 counts as higher through its fifth part. Yes downloads the
// package and leads to a second message that names its path; installing is left to the user, and
// Execute returns false either way.
TEST_F(TNLApplUpdateHandlerTest, AnotherProgramVersionEndsTheWalkBeforeTheData)
{
    struct Case {
        const char* Name;
        QString Version;
        TModalResult Answer;
        QStringList Folder;
    } cases[] = {
        {"higher, no", u"8.0.0.0"_s, mrNo, {}},
        {"higher in a later part, yes", u"7.0.0.1"_s, mrYes, {u"korplan7.deb"_s}},
        {"higher with more parts, yes", u"7.0.0.0.1"_s, mrYes, {u"korplan7.deb"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestUpdateHandler::Reset();
        UI.Messages.clear();
        UI.Answers = {c.Answer};
        TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
        Publish(Description(Entry("Main", u"KORplan"_s, c.Version, u"korplan7.deb"_s, "package")
                            + Entry("Data", u"D"_s, u"1"_s, u"d.pak"_s, "d")));
        File(u"korplan7.deb"_s, "package");
        TTestUpdateHandler::Wanted = {u"D"_s};
        auto handler = MakeHandler(appl);
        EXPECT_FALSE(handler->Execute()) << "the start goes on";
        EXPECT_EQ(TTestUpdateHandler::Calls, QStringList{u"appl:KORplan"_s});
        ASSERT_GE(UI.Messages.size(), 1u);
        EXPECT_EQ(UI.Messages[0].Text, u"Eine neue Version von App ist verfügbar!\r\n\r\n    Ihre Version: "_s + appl.ApplVersionText()
                                           + u"\r\n    Update Version : "_s + c.Version
                                           + u"\r\n\r\nMöchten Sie das Update herunterladen und installieren?"_s);
        EXPECT_EQ(UI.Messages[0].Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
        EXPECT_EQ(DownloadFolder(appl), c.Folder);
        if (c.Answer == mrYes) {
            ASSERT_EQ(UI.Messages.size(), 2u);
            EXPECT_EQ(UI.Messages[1].Text, u"Das Update "_s + c.Version + u" wurde geladen und geprüft:\r\n"_s
                                               + appl.GetDownloadPath() + u"korplan7.deb\r\nBitte installieren Sie es und starten Sie das Programm neu."_s);
            EXPECT_EQ(Messages.Texts.last(), u"Ausführen ..."_s);
        } else {
            EXPECT_EQ(UI.Messages.size(), 1u);
        }
    }
}

TEST_F(TNLApplUpdateHandlerTest, AnOlderDescriptionOfferingALowerVersionIsNotOffered)
{
    // An old description stays validly signed: served again, it must not bring back an earlier
    // program. Versions that are no numbers are not offered either.
    for (const QString& version : {u"6.9.0.0"_s, u"7"_s, u"7.0.0.0.0"_s, u""_s, u"neu"_s, u"8.x"_s}) {
        SCOPED_TRACE(version.toStdString());
        TTestUpdateHandler::Reset();
        UI.Messages.clear();
        UI.Answers = {mrYes};
        TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
        Publish(Description(Entry("Main", u"KORplan"_s, version, u"korplan7.deb"_s, "package")
                            + Entry("Data", u"D"_s, u"1"_s, u"d.pak"_s, "d")));
        File(u"korplan7.deb"_s, "package");
        File(u"d.pak"_s, "d");
        TTestUpdateHandler::Wanted = {u"D"_s};
        auto handler = MakeHandler(appl);
        EXPECT_FALSE(handler->Execute());
        EXPECT_TRUE(UI.Messages.empty()) << "no question";
        EXPECT_EQ(TTestUpdateHandler::Calls,
                  (QStringList{u"appl:KORplan"_s, u"data:D"_s, u"execdata:"_s + appl.GetDownloadPath() + u"d.pak"_s}))
            << "the data of the running version are looked at";
        EXPECT_EQ(DownloadFolder(appl), QStringList{u"d.pak"_s});
    }
}

// The body has 100 bytes and arrives in pieces of 10. With Size 99 the last piece lifts the sum
// from 90 to 100 and the download ends with an error. A given size replaces the ceiling, so 100
// passes against a ceiling of 10; without a size the ceiling counts, and it is inclusive: 100
// passes, 99 does not. A size such as 1e3 is an error of its own.
TEST_F(TNLApplUpdateHandlerTest, ADownloadStopsPastTheSizeTheDescriptionGivesAndKeepsNothing)
{
    struct Case {
        const char* Name;
        QByteArray SizeAttribute; // inserted into the entry
        int64_t Ceiling;
        bool Downloaded;
        QString Warning;
    } cases[] = {
        {"exact size", " Size=\"100\"", 1 << 20, true, {}},
        {"one byte short of the body", " Size=\"99\"", 1 << 20, false, u"Response too large \""_s + kServer + u"d.pak\""_s},
        {"the size goes before the ceiling", " Size=\"100\"", 10, true, {}},
        {"no size: the ceiling", "", 99, false, u"Response too large \""_s + kServer + u"d.pak\""_s},
        {"no size, within the ceiling", "", 100, true, {}},
        {"a size that is no number", " Size=\"1e3\"", 1 << 20, false, u"Invalid size for \"d.pak\""_s},
    };
    const QByteArray body(100, 'd');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestUpdateHandler::Reset();
        TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
        appl.SetUpdateDownloadLimit(c.Ceiling);
        QByteArray entry = Entry("Data", u"D"_s, u"1"_s, u"d.pak"_s, body);
        // The first '>' closes the start tag, so the size lands among its attributes.
        entry.insert(entry.indexOf('>'), c.SizeAttribute);
        Publish(Description(entry));
        File(u"d.pak"_s, body);
        Http.ChunkSize = 10;
        TTestUpdateHandler::Wanted = {u"D"_s};
        auto handler = MakeHandler(appl);
        EXPECT_FALSE(handler->Execute());
        EXPECT_EQ(DownloadFolder(appl), c.Downloaded ? QStringList{u"d.pak"_s} : QStringList()) << "nothing half-downloaded";
        EXPECT_EQ(Lines(appl.StartupWarning()), c.Warning);
    }
}

TEST_F(TNLApplUpdateHandlerTest, AnAbortedDownloadLeavesAnEmptyFolderAndTheStartGoesOn)
{
    UI.Answers = {mrYes};
    Publish(Description(Entry("Main", u"M"_s, u"9"_s, u"m.run"_s, QByteArray(100, 'm'))));
    File(u"m.run"_s, QByteArray(100, 'm'));
    Http.ChunkSize = 10;
    // The handler goes through the application's progress, whose abort comes from a subclass.
    struct TAborting : TUpdateAppl {
        using TUpdateAppl::TUpdateAppl;
        void ShowProgress(const QString& text, int64_t total, int64_t position, bool& abort) override
        {
            TUpdateAppl::ShowProgress(text, total, position, abort);
            // Pieces of 10 bytes report 10, 20 and 30; the third report sets the flag and no
            // fourth follows.
            abort = position >= 30;
        }
    } aborting(u"www.example.test"_s, Signer.PublicKey());
    // RunUpdateHandler creates the handler itself from this class, so messages and progress take
    // the application's own connections instead of those of MakeHandler.
    aborting.SetApplUpdateHandlerClass(&TypeOf<TTestUpdateHandler>());
    EXPECT_FALSE(aborting.RunUpdateHandler());
    EXPECT_EQ(aborting.CallsOf(u"progress:"_s), (QStringList{u"m.run 10/100"_s, u"m.run 20/100"_s, u"m.run 30/100"_s}));
    EXPECT_TRUE(aborting.CallsOf(u"status:"_s).contains(u"Prüfen auf Update ..."_s)) << "messages reach ShowStatus";
    EXPECT_EQ(DownloadFolder(aborting), QStringList());
    EXPECT_EQ(UI.Messages.size(), 1u) << "only the question, no message of a loaded update";
    EXPECT_EQ(Lines(aborting.StartupWarning()), u""_s);
}

// Each case breaks one step of the way: fetching the description, fetching its signature,
// verifying the signature, parsing, or the limit on the description's length. Whatever fails,
// Execute returns false, logs a single warning and reaches no entry. The malformed and the
// oversized description are signed with the right key, so their errors come from the content and
// not from the signature.
TEST_F(TNLApplUpdateHandlerTest, FailuresOfTheServerBecomeOneWarning)
{
    struct Case {
        const char* Name;
        std::function<void(TFakeHttpClient&)> Setup;
        QString Warning;
    } cases[] = {
        {"no response", [](TFakeHttpClient&) {}, u"Invalid Get \""_s + kDescription + u'"'},
        {"404", [](TFakeHttpClient& h) { h.Answers[kDescription] = {404, u"Not Found"_s, {}}; }, u"Not Found"_s},
        {"no signature", [](TFakeHttpClient& h) { h.Serve(kDescription, "<Update/>"); }, u"Invalid Get \""_s + kDescription + u".sig\""_s},
        {"bad signature",
         [](TFakeHttpClient& h) {
             h.Serve(kDescription, "<Update/>");
             h.Serve(kDescription + u".sig"_s, QByteArray(64, 'x'));
         },
         u"Invalid signature of \""_s + kDescription + u'"'},
        {"malformed", [this](TFakeHttpClient& h) { h.ServeSigned(kDescription, "<Update><Main>", Signer); }, u"XML error in"_s},
        {"description over 1 MiB",
         [this](TFakeHttpClient& h) { h.ServeSigned(kDescription, Padded(Description({}), (1 << 20) + 1), Signer); },
         u"Response too large \""_s + kDescription + u'"'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fake client is shared by the cases, so answers of the previous one must go first.
        Http.Answers.clear();
        c.Setup(Http);
        TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
        auto handler = MakeHandler(appl);
        EXPECT_FALSE(handler->Execute());
        ASSERT_EQ(appl.StartupWarning().Count(), 1);
        EXPECT_TRUE(appl.StartupWarning()[0].LogMessage().startsWith(c.Warning)) << appl.StartupWarning()[0].LogMessage().toStdString();
        EXPECT_TRUE(TTestUpdateHandler::Calls.isEmpty());
    }
}

TEST_F(TNLApplUpdateHandlerTest, ADescriptionOfExactly1MiBIsRead)
{
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    // 1 << 20 is 1048576 bytes, the largest length still accepted; the case above with one byte
    // more is refused.
    Publish(Padded(Description(Entry("Data", u"D"_s, u"1"_s, u"d.pak"_s, "d")), 1 << 20));
    File(u"d.pak"_s, "d");
    TTestUpdateHandler::Wanted = {u"D"_s};
    EXPECT_FALSE(MakeHandler(appl)->Execute());
    EXPECT_EQ(Lines(appl.StartupWarning()), u""_s);
    EXPECT_EQ(DownloadFolder(appl), QStringList{u"d.pak"_s});
}

// The description is signed correctly, but with the key of Signer, while the application is given
// only the key of other. The signature is decided on before the content is used: no entry is
// reported and no file requested.
TEST_F(TNLApplUpdateHandlerTest, ASignatureByAnotherKeyIsRefused)
{
    TTestSigner other;
    TUpdateAppl appl(u"www.example.test"_s, other.PublicKey());
    Publish(Description(Entry("Data", u"D"_s, u"1"_s, u"d.pak"_s, "d")));
    TTestUpdateHandler::Wanted = {u"D"_s};
    EXPECT_FALSE(MakeHandler(appl)->Execute());
    EXPECT_TRUE(TTestUpdateHandler::Calls.isEmpty());
    EXPECT_EQ(Http.Requests.size(), 2) << "the description and its signature only";
}

// The announced digests belong to other bytes than the ones served for L and D, while E matches.
// L's script would create the marker file named by its parameter, so the missing file shows that
// it did not start. For D no execdata call follows. Both files are removed again and logged by
// their full path, and E is still handed on.
TEST_F(TNLApplUpdateHandlerTest, AFileOfAnotherDigestIsNeitherStartedNorHandedOn)
{
    UI.Answers = {mrYes};
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    const QString marker = Folders.Root() + u"ran"_s;
    Publish(Description(Entry("Library", u"L"_s, u"1"_s, u"l.run"_s, "#!/bin/sh\ntouch \"$1\"\n")
                        + Entry("Data", u"D"_s, u"1"_s, u"d.pak"_s, "announced")
                        + Entry("Data", u"E"_s, u"1"_s, u"e.pak"_s, "e")));
    File(u"l.run"_s, "#!/bin/sh\ntouch \"$1\"\n# changed\n");
    File(u"d.pak"_s, "delivered");
    File(u"e.pak"_s, "e");
    TTestUpdateHandler::Wanted = {u"L"_s, u"D"_s, u"E"_s};
    TTestUpdateHandler::InstallParameter = marker;
    EXPECT_FALSE(MakeHandler(appl)->Execute());
    const QString folder = appl.GetDownloadPath();
    EXPECT_FALSE(QFileInfo::exists(marker)) << "the changed installer did not run";
    EXPECT_EQ(Lines(appl.StartupWarning()), folder + u"l.run\n"_s + folder + u"d.pak"_s);
    EXPECT_EQ(TTestUpdateHandler::Calls,
              (QStringList{u"lib:L"_s, u"data:D"_s, u"data:E"_s, u"execdata:"_s + folder + u"e.pak"_s}))
        << "the walk goes on with the next entry";
    EXPECT_EQ(DownloadFolder(appl), QStringList{u"e.pak"_s});
}

// Execute waits for each installer: the marker is there and the exit code known as soon as it
// returns. Exit code 0 of the first script leaves no warning, 3 of the second does.
TEST_F(TNLApplUpdateHandlerTest, AVerifiedLibraryInstallerRunsAndItsExitCodeIsLogged)
{
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    const QString marker = Folders.Root() + u"ran"_s;
    const QByteArray ok = "#!/bin/sh\ntouch \"$1\"\n";
    const QByteArray fails = "#!/bin/sh\nexit 3\n";
    Publish(Description(Entry("Library", u"A"_s, u"1"_s, u"a.run"_s, ok) + Entry("Library", u"B"_s, u"1"_s, u"b.run"_s, fails)));
    File(u"a.run"_s, ok);
    File(u"b.run"_s, fails);
    TTestUpdateHandler::Wanted = {u"A"_s, u"B"_s};
    TTestUpdateHandler::InstallParameter = marker;
    EXPECT_FALSE(MakeHandler(appl)->Execute());
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_EQ(Lines(appl.StartupWarning()), appl.GetDownloadPath() + u"b.run: exit code 3"_s);
}

// The first three entries are refused for their names (a parent folder, an absolute path, a
// backslash), the last two for their digests, one empty and one of only four digits. The checks
// come before the request, so just the description and its signature are fetched, and each refused
// entry gives a line of its own.
TEST_F(TNLApplUpdateHandlerTest, OnlyPlainFileNamesWithADigestAreDownloaded)
{
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    Publish(Description(Entry("Data", u"A"_s, u"1"_s, u"../a.pak"_s, "a") + Entry("Data", u"B"_s, u"1"_s, u"/tmp/b.pak"_s, "b")
                        + Entry("Data", u"C"_s, u"1"_s, u"sub\\c.pak"_s, "c") + Entry("Data", u"D"_s, u"1"_s, u"d.pak"_s, "d", "")
                        + Entry("Data", u"E"_s, u"1"_s, u"e.pak"_s, "e", "12ab")));
    TTestUpdateHandler::Wanted = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
    EXPECT_FALSE(MakeHandler(appl)->Execute());
    EXPECT_EQ(Http.Requests.size(), 2) << "no file was asked for";
    EXPECT_EQ(Lines(appl.StartupWarning()),
              u"Invalid file name \"../a.pak\"\nInvalid file name \"/tmp/b.pak\"\nInvalid file name \"sub\\c.pak\"\n"
              u"No SHA256 for \"d.pak\"\nNo SHA256 for \"e.pak\""_s);
    EXPECT_EQ(DownloadFolder(appl), QStringList());
}

TEST_F(TNLApplUpdateHandlerTest, TheDescriptionIsReadInTheEncodingItDeclares)
{
    UI.Answers = {mrNo};
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    // The byte E4 is ä in ISO-8859-1 but, followed by l, no valid UTF-8, so the name comes out
    // right only if the declaration is followed. The l also ends the hex escape; a digit or a
    // letter from a to f there would be drawn into it.
    Publish("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Update><Main Name=\"K\xe4lte\" Version=\"9\" SHA256=\""
            + Sha256Hex("m") + "\">m.run</Main></Update>");
    EXPECT_FALSE(MakeHandler(appl)->Execute());
    EXPECT_EQ(TTestUpdateHandler::Calls, QStringList{u"appl:Kälte"_s});
}

TEST_F(TNLApplUpdateHandlerTest, CreatingTheHandlerEmptiesTheDownloadFolder)
{
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    QDir().mkpath(appl.GetDownloadPath() + u"old"_s);
    QFile f(appl.GetDownloadPath() + u"old.run"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The result is dropped at once; the emptying is done on creation and covers the subfolder as
    // well as the file.
    MakeHandler(appl);
    EXPECT_TRUE(QDir(appl.GetDownloadPath()).isEmpty());
}

// ---- the built-in check --------------------------------------------------------------------

class TNLBuiltInUpdateTest : public TNLApplUpdateHandlerTest {
protected:
    const QString Info = kServer + u"UpdateInfo.Win64.xml"_s;
    // Serves a signed UpdateInfo, which holds one version with its data as elements instead of
    // attributes, together with the package. The digest is taken from body, so a test for a wrong
    // package must replace the file after this call.
    void PublishInfo(const QString& version, const QString& file, const QByteArray& body)
    {
        Http.ServeSigned(Info,
                         "<?xml version=\"1.0\"?><UpdateInfo><Version>" + version.toUtf8() + "</Version><FileName>" + file.toUtf8()
                             + "</FileName><SHA256>" + Sha256Hex(body) + "</SHA256></UpdateInfo>",
                         Signer);
        File(file, body);
    }
};

TEST_F(TNLBuiltInUpdateTest, OnRequestWithoutANewVersionTheUserIsTold)
{
    // The running version, and a lower one from an older description that is still signed.
    for (const QString& offered : {QString(), u"6.5.0.0"_s}) {
        SCOPED_TRACE(offered.toStdString());
        UI.Messages.clear();
        TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
        // The empty text stands for the running version, which is known only once the application
        // exists.
        PublishInfo(offered.isEmpty() ? appl.ApplVersionText() : offered, u"setup.deb"_s, "pkg");
        EXPECT_FALSE(appl.ApplUpdate());
        ASSERT_EQ(UI.Messages.size(), 1u);
        EXPECT_EQ(UI.Messages[0].Text, u"Es ist kein neues Update verfügbar."_s);
        EXPECT_EQ(appl.Calls, (QStringList{u"begin:Update"_s, u"status:Prüfen auf Update ..."_s, u"end"_s}));
    }
}

// Both ways in lead to the same result: the question through AskForUpdate, the download, the check
// of the digest and a message with the path. The return value stays false even though a package
// was loaded.
TEST_F(TNLBuiltInUpdateTest, ANewVersionIsDownloadedVerifiedAndLeftForTheUser)
{
    for (bool onRequest : {false, true}) {
        SCOPED_TRACE(onRequest ? "ApplUpdate" : "AutoApplUpdate");
        UI.Messages.clear();
        TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
        PublishInfo(u"7.5.0.0"_s, u"setup.deb"_s, "pkg");
        EXPECT_FALSE(onRequest ? appl.ApplUpdate() : appl.AutoApplUpdate());
        EXPECT_EQ(appl.CallsOf(u"ask:"_s), QStringList{u"7.5.0.0"_s});
        EXPECT_TRUE(appl.CallsOf(u"status:"_s).contains(u"Update \"7.5.0.0\" wird geladen ..."_s));
        ASSERT_EQ(UI.Messages.size(), 1u);
        EXPECT_EQ(UI.Messages[0].Text, TNLApplUpdateHandler::LoadedMessage(u"7.5.0.0"_s, appl.GetDownloadPath() + u"setup.deb"_s));
        EXPECT_EQ(DownloadFolder(appl), QStringList{u"setup.deb"_s});
        EXPECT_EQ(appl.UpdateInstallFileName(), u""_s) << "no installer is left for the end";
        EXPECT_EQ(appl.StartupWarning().Count(), 0);
    }
}

// The same 404 is met twice: ApplUpdate throws it with the German text around it, AutoApplUpdate
// turns the same text into a warning and returns false.
TEST_F(TNLBuiltInUpdateTest, ErrorsAreWrappedAndOnlyTheStartSwallowsThem)
{
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    Http.Answers[Info] = {404, u"Not Found"_s, {}};
    try {
        appl.ApplUpdate();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Update konnte nicht geprüft werden.\r\n(Not Found)"_s);
    }
    // The status display is closed on the error path as well.
    EXPECT_EQ(appl.Calls.last(), u"end"_s);
    EXPECT_FALSE(appl.AutoApplUpdate());
    EXPECT_EQ(Lines(appl.StartupWarning()), u"Update konnte nicht geprüft werden.\r\n(Not Found)"_s);
}

TEST_F(TNLBuiltInUpdateTest, ABadPackageOrNameIsRefusedAndNotLeftBehind)
{
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    PublishInfo(u"9"_s, u"setup.deb"_s, "pkg");
    File(u"setup.deb"_s, "tampered");
    EXPECT_FALSE(appl.AutoApplUpdate());
    EXPECT_EQ(Lines(appl.StartupWarning()), appl.GetDownloadPath() + u"setup.deb"_s);
    EXPECT_EQ(DownloadFolder(appl), QStringList());
    EXPECT_TRUE(UI.Messages.empty());

    // Lines joins all entries, so the first warning must go before the second is compared.
    appl.StartupWarning().Clear();
    PublishInfo(u"9"_s, u"../setup.deb"_s, "pkg");
    EXPECT_FALSE(appl.AutoApplUpdate());
    EXPECT_EQ(Lines(appl.StartupWarning()), u"Update konnte nicht geprüft werden.\r\n(Invalid file name \"../setup.deb\")"_s);
}

TEST_F(TNLBuiltInUpdateTest, ThePackageIsBoundedByItsSizeOrTheCeiling)
{
    const QByteArray body(40, 'p');
    // PublishInfo writes no size element, so the document is built here; size is inserted as a
    // whole element and may be empty.
    const auto publish = [&](const QByteArray& size) {
        Http.ServeSigned(Info,
                         "<?xml version=\"1.0\"?><UpdateInfo><Version>9</Version><FileName>setup.deb</FileName><SHA256>"
                             + Sha256Hex(body) + "</SHA256>" + size + "</UpdateInfo>",
                         Signer);
        File(u"setup.deb"_s, body);
    };
    const QString tooLarge = u"Response too large \""_s + kServer + u"setup.deb\""_s;
    // The body has 40 bytes. Size 40 passes although the ceiling is 10, Size 39 is one too few,
    // and without a size the ceiling of 39 stops it. The two overruns are logged bare, while the
    // size -1 is reported inside the text of the built-in check.
    struct Case {
        const char* Name;
        QByteArray Size;
        int64_t Ceiling;
        QString Warning;
    } cases[] = {
        {"size given", "<Size>40</Size>", 10, {}},
        {"size too small", "<Size>39</Size>", 1 << 20, tooLarge},
        {"no size: the ceiling", "", 39, tooLarge},
        {"size no number", "<Size>-1</Size>", 1 << 20,
         u"Update konnte nicht geprüft werden.\r\n(Invalid size for \"setup.deb\")"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UI.Messages.clear();
        TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
        appl.SetUpdateDownloadLimit(c.Ceiling);
        publish(c.Size);
        EXPECT_FALSE(appl.AutoApplUpdate());
        EXPECT_EQ(Lines(appl.StartupWarning()), c.Warning);
        EXPECT_EQ(DownloadFolder(appl), c.Warning.isEmpty() ? QStringList{u"setup.deb"_s} : QStringList());
    }
}

// Without a handler class RunUpdateCheck runs the built-in check, which the switch suppresses
// before any request. With one it runs the handler in spite of the switch; nothing is served, so
// the handler stops after the description and does not ask for its signature.
TEST_F(TNLBuiltInUpdateTest, TheSwitchStopsTheBuiltInCheckButNotTheHandler)
{
    TUpdateAppl appl(u"www.example.test"_s, Signer.PublicKey());
    appl.SetCommandLine({u"/DisableAutoUpdate"_s});
    appl.ProcessParameterList();
    EXPECT_FALSE(appl.RunUpdateCheck());
    EXPECT_TRUE(Http.Requests.isEmpty());
    appl.SetApplUpdateHandlerClass(&TypeOf<TTestUpdateHandler>());
    EXPECT_FALSE(appl.RunUpdateCheck());
    EXPECT_EQ(Http.Requests, QStringList{kDescription});
}

TEST_F(TNLBuiltInUpdateTest, AnInstallerIsStartedAtTheEndOnlyWithItsDigest)
{
    struct TEnd : TUpdateAppl {
        using TUpdateAppl::TUpdateAppl;
        using TNLApplication::SetUpdateInstallDigest;
        using TNLApplication::SetUpdateInstallParameter;
        // TDemoAppl only records this call; going to TNLApplication brings back the real start.
        void ExecuteUpdateInstaller() override { TNLApplication::ExecuteUpdateInstaller(); }
    };
    const QString installer = Folders.Root() + u"setup.run"_s;
    const QString marker = Folders.Root() + u"ran"_s;
    QFile f(installer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\ntouch \"$1\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TEnd appl(u"www.example.test"_s, Signer.PublicKey());
    appl.SetUpdateInstallParameter(marker);
    appl.SetUpdateInstallFileName(installer);
    appl.ExecuteUpdateInstaller();
    EXPECT_FALSE(QFileInfo::exists(marker)) << "no digest, no start";
    appl.SetUpdateInstallDigest(Sha256Hex("#!/bin/sh\ntouch \"$1\"\n"));
    appl.ExecuteUpdateInstaller();
    // The installer runs on its own after the call returns, so the marker is awaited for up to 200
    // times 10 ms, about 2 seconds.
    for (int i = 0; i < 200 && !QFileInfo::exists(marker); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(marker));
}

// ---- over HTTPS on the loopback interface ------------------------------------------------

class TNLQtHttpClientTest : public ::testing::Test {
protected:
    // The server's certificate is made known to this one client; a client without it gets no
    // response.
    TNLQtHttpClientTest() { Client.AddTrustedCertificates(Server.CertificatePem()); }
    // Returns whether a response came at all, not whether it was a success: a 404 gives true with
    // its status code. The body is cleared first, since it is filled by appending and reused from
    // call to call.
    bool Get(const QString& url, QByteArray& body, TNLHttpResponse& response, QString& error,
             const TNLHttpProgress& progress = {})
    {
        body.clear();
        return Client.Get(
            url,
            [&](const char* data, int64_t n) {
                body.append(data, qsizetype(n));
                return true;
            },
            progress, response, error);
    }
    TLoopbackHttpsServer Server;
    TNLQtHttpClient Client;
};

// other runs beside Server and so has an origin of its own. The redirect to it is refused before
// it is contacted, as its empty request list shows; the redirect within Server is followed to the
// body.
TEST_F(TNLQtHttpClientTest, AnswersStatusAndBodyAndFollowsOnlySameOriginRedirects)
{
    TLoopbackHttpsServer other;
    Server.Serve(u"/a.xml"_s, "<Update/>");
    Server.Redirect(u"/moved"_s, Server.Url(u"/a.xml"_s));
    Server.Redirect(u"/away"_s, other.Url(u"/a.xml"_s));
    other.Serve(u"/a.xml"_s, "elsewhere");
    QByteArray body;
    TNLHttpResponse response;
    QString error;

    ASSERT_TRUE(Get(Server.Url(u"/a.xml"_s), body, response, error)) << error.toStdString();
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(body, "<Update/>");

    ASSERT_TRUE(Get(Server.Url(u"/missing"_s), body, response, error));
    EXPECT_EQ(response.StatusCode, 404);
    EXPECT_EQ(response.StatusText, u"Not Found"_s);
    EXPECT_EQ(body, "") << "an error's body is not handed on";

    ASSERT_TRUE(Get(Server.Url(u"/moved"_s), body, response, error));
    EXPECT_EQ(body, "<Update/>");

    EXPECT_FALSE(Get(Server.Url(u"/away"_s), body, response, error));
    EXPECT_TRUE(error.startsWith(u"Redirect to another address refused"_s)) << error.toStdString();
    EXPECT_TRUE(other.Requests().isEmpty());
}

TEST_F(TNLQtHttpClientTest, AnUntrustedCertificateOrAClosedPortGivesNoResponse)
{
    Server.Serve(u"/a.xml"_s, "<Update/>");
    TNLQtHttpClient untrusting;
    TNLHttpResponse response;
    QString error;
    EXPECT_FALSE(untrusting.Get(Server.Url(u"/a.xml"_s), {}, {}, response, error));
    EXPECT_FALSE(error.isEmpty());
    QByteArray body;
    EXPECT_FALSE(Get(u"https://127.0.0.1:1/a.xml"_s, body, response, error));
}

// Puts the real client under the handler and goes from the description to the files. D is
// downloaded and handed on; G is aborted at the first progress above 0, which leaves neither a
// file nor a warning nor an execdata call. This fixture does not derive from AppTest, so the
// folders, the recording interface and the resets are set up by hand.
TEST_F(TNLQtHttpClientTest, TheWholeCheckRunsOverHttpsAndAnAbortLeavesNoFile)
{
    TempFolders folders;
    TTestSigner signer;
    TNLRecordingUI ui;
    // For the scope of the test the handler's requests go through Client, which already accepts
    // the server's certificate.
    const ScopedSlot<INLHttpClient*> installed(HttpClientSlot(), &Client);
    TTestUpdateHandler::Reset();
    TUpdateAppl appl(Server.Origin(), signer.PublicKey());
    const QString base = u"/Downloads/App/7/"_s; // the client sends the server folder's "//" as one
    const QByteArray data = "data package";
    const QByteArray description = "<?xml version=\"1.0\"?><Update><Data Name=\"D\" Version=\"1\" SHA256=\"" + Sha256Hex(data)
                                   + "\">d.pak</Data><Data Name=\"G\" Version=\"1\" SHA256=\"" + QByteArray(64, '0')
                                   + "\">g.pak</Data></Update>";
    Server.Serve(base + u"Update.App.Win64.Release.xml"_s, description);
    Server.Serve(base + u"Update.App.Win64.Release.xml.sig"_s, signer.Sign(description));
    Server.Serve(base + u"d.pak"_s, data);
    Server.ServeGenerated(base + u"g.pak"_s, 8 << 20);
    TTestUpdateHandler::Wanted = {u"D"_s, u"G"_s};
    auto handler = std::make_unique<TTestUpdateHandler>();
    handler->Create(&appl);
    struct TAbort {
        int Calls = 0;
        // Here the current position comes before the total, unlike in ShowProgress.
        void Progress(void*, int64_t current, int64_t total, const QString& text, bool& abort)
        {
            ++Calls;
            abort = text == u"g.pak"_s && current > 0;
        }
    } abort;
    handler->SetOnProgress(TNLProgressEvent(&abort, &TAbort::Progress));
    EXPECT_FALSE(handler->Execute());
    EXPECT_EQ(TTestUpdateHandler::Calls, (QStringList{u"data:D"_s, u"execdata:"_s + appl.GetDownloadPath() + u"d.pak"_s,
                                                      u"data:G"_s}));
    EXPECT_EQ(QDir(appl.GetDownloadPath()).entryList(QDir::Files | QDir::Hidden), QStringList{u"d.pak"_s});
    EXPECT_EQ(Lines(appl.StartupWarning()), u""_s);
    TTestUpdateHandler::Reset();
}

} // namespace
