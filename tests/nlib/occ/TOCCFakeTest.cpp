// The binding on kernel folders and K40OCC libraries made of fakes: the library table and its
// failures, the proxy's attempts and diagnostics, the binding by name and the shut-down order.

#include "OccTestSupport.h"
#include "TestSupport.h"

#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOccLibraryHandler.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
namespace {

// The trailing slash matters: the BREP and texture paths are expected to be this text with "BREP/"
// or "Textures/" appended directly, for example "/media/korplan/BREP/".
const QString kMedia = u"/media/korplan/"_s;

class TOCCFake : public OccBindingTest {};

// The handler stays in place after a failed load and carries the errors, so callers have to ask
// for the proxy or for availability. Both answers are checked together because they must agree.
void ExpectNotAvailable()
{
    EXPECT_EQ(nlib::OccProxy(), nullptr);
    EXPECT_FALSE(OccAvailable());
}

TEST_F(TOCCFake, MissingKernelFolderLoadsNothing)
{
    const QString folder = u"/nonexistent/occ/"_s;
    // The K40OCC folder passed here is the usable fake one, so whatever fails below fails because
    // of the kernel folder alone.
    TOCC occ(folder, kMedia, FakeK40OCCPath());
    ASSERT_NE(OccLibraryHandler(), nullptr);
    // The whole list is compared, so a missing folder must give exactly one entry for the folder
    // and not one for each library in it.
    EXPECT_EQ(OccLibraryHandler()->Errors(), QStringList{u"LibraryPath not Exists. "_s + folder});
    EXPECT_TRUE(OccLibraryHandler()->Libraries().empty()); // K40OCC neither
    EXPECT_EQ(OccLibraryHandler()->InfoText(), u"Library not exists"_s);
    ExpectNotAvailable();
    // Both paths are kept as they were given even though nothing was loaded.
    EXPECT_EQ(OccLibraryPath(), folder);
    EXPECT_EQ(OccMediaPath(), kMedia);
}

TEST_F(TOCCFake, CompleteFolderLoadsTheTableInOrderAndMakesTheProxy)
{
    FakeKernelFolder kernel;
    TOCC occ(kernel.Path(), kMedia, FakeK40OCCPath());
    const TOccLibraryHandler& handler = *OccLibraryHandler();
    EXPECT_TRUE(handler.Errors().isEmpty()) << handler.Errors().join(u'\n').toStdString();
    EXPECT_TRUE(handler.IsOK());

    // The expected order is the kernel files first and K40OCC last. Comparing whole lists checks
    // names, order and completeness in one step: 35 kernel files and K40OCC make the 36 entries.
    QStringList expected = OccKernelFileNames();
    expected << u"libK40OCC.so.7.6"_s;
    QStringList names;
    for (const TNLLibraryRec& rec : handler.Libraries()) {
        names << rec.Name;
        EXPECT_EQ(rec.State, TNLLibraryState::OK) << rec.Name.toStdString();
        // K40OCC is the only entry that comes from its own folder; the others must carry the
        // kernel folder.
        EXPECT_EQ(rec.Path, rec.Name == u"libK40OCC.so.7.6"_s ? FakeK40OCCPath() : kernel.Path());
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(names.size(), 36);

    ASSERT_NE(nlib::OccProxy(), nullptr);
    EXPECT_NE(nlib::OccProxy()->cppInstance(), 0u);
    EXPECT_TRUE(OccAvailable());
    EXPECT_EQ(OccLibraryHandler()->InfoText(), TOccLibraryHandler::KernelVersion());
    EXPECT_EQ(GetOccBrepPath(), kMedia + u"BREP/"_s);
    EXPECT_EQ(GetOccTexturePath(), kMedia + u"Textures/"_s);
}

TEST_F(TOCCFake, OneFailedLibraryBlocksTheProxyAndEveryOtherIsStillLoaded)
{
    const struct {
        const char* Name;
        // Missing is a file left out of the fake folder, OldVersion one that reports 7.6.1.0. Each
        // row sets one of the two, and Failed repeats that name because it must appear in the
        // message.
        QString Missing, OldVersion, Failed, Message;
    } cases[] = {
        {"toolkit missing", u"libTKBO.so.7"_s, {}, u"libTKBO.so.7"_s, u"Datei nicht gefunden."_s},
        {"freetype missing", u"libfreetype.so.6"_s, {}, u"libfreetype.so.6"_s, u"Datei nicht gefunden."_s},
        {"TKV3d in 7.6.1", {}, u"libTKV3d.so.7"_s, u"libTKV3d.so.7"_s,
         u"Unerwartete Version. "_s + TOccLibraryHandler::KernelVersion() + u" vs. 7.6.1.0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FakeKernelFolder kernel(c.Missing, c.OldVersion);
        TOCC occ(kernel.Path(), kMedia, FakeK40OCCPath());
        const TOccLibraryHandler& handler = *OccLibraryHandler();
        EXPECT_TRUE(handler.IsError());
        // One broken library gives one message: the reason, then the full file path in quotes.
        // Folder and file name are joined as plain text, so the folder has to end in a slash.
        EXPECT_EQ(handler.Errors(), QStringList{c.Message + u" \""_s + kernel.Path() + c.Failed + u'"'});
        int loaded = 0;
        for (const TNLLibraryRec& rec : handler.Libraries())
            loaded += rec.State == TNLLibraryState::OK ? 1 : 0;
        // The failed library keeps its row in the table. Of 36 entries 35 must be OK, which shows
        // that loading goes on after the failure, also when the failed file is not the last one.
        EXPECT_EQ(handler.Libraries().size(), 36u);
        EXPECT_EQ(loaded, 35);
        ExpectNotAvailable();
        // A second TOCC raises while a handler exists, so each pass has to shut down before the
        // next one binds. The handler reference of this pass must not be used after this.
        ShutdownOcc();
    }
}

TEST_F(TOCCFake, InfoTextWithoutTheKernelFileSaysSo)
{
    FakeKernelFolder kernel(u"libTKernel.so.7"_s);
    TOCC occ(kernel.Path(), kMedia, FakeK40OCCPath());
    EXPECT_EQ(OccLibraryHandler()->InfoText(), u"Version not exists"_s);
}

TEST_F(TOCCFake, RelativeKernelFolderLoadsNoKernelLibrary)
{
    // An existing folder, but relative: the loader would read it from the current folder.
    FakeKernelFolder kernel;
    // The slash is added by hand because the library names are appended to the folder without a
    // separator.
    const QString relative = QDir::current().relativeFilePath(kernel.Path()) + u'/';
    // With an absolute path the test would say nothing about relative folders, so it stops here in
    // that case.
    ASSERT_FALSE(relative.startsWith(u'/'));
    TOCC occ(relative, kMedia, FakeK40OCCPath());
    const TOccLibraryHandler& handler = *OccLibraryHandler();
    ASSERT_EQ(handler.Libraries().size(), 36u);
    // The bound leaves out the last entry, K40OCC, which has its own absolute folder. With 36
    // entries the loop checks indices 0 to 34, and these are the 35 errors expected below.
    for (std::size_t i = 0; i + 1 < handler.Libraries().size(); ++i) {
        EXPECT_EQ(handler.Libraries()[i].State, TNLLibraryState::Error);
        EXPECT_EQ(handler.Libraries()[i].Handle, nullptr);
    }
    EXPECT_EQ(handler.Errors().size(), 35);
    EXPECT_TRUE(handler.Errors().front().startsWith(u"Kein absoluter Pfad. \""_s));
    ExpectNotAvailable();
}

TEST_F(TOCCFake, SecondCreateRaisesAndChangesNothing)
{
    FakeKernelFolder kernel;
    TOCC occ(kernel.Path(), kMedia, FakeK40OCCPath());
    TOccLibraryHandler* handler = OccLibraryHandler();
    TOCC_Proxy* proxy = nlib::OccProxy();
    // Both paths differ from those of the first binding, so the checks below would show a
    // constructor that stored its arguments before it raised.
    EXPECT_EQ(MessageOf([] { TOCC again(u"/other/"_s, u"/other-media/"_s); }),
              u"OccLibraryHandler already exists"_s);
    EXPECT_EQ(OccLibraryHandler(), handler);
    EXPECT_EQ(nlib::OccProxy(), proxy);
    EXPECT_TRUE(OccAvailable());
    EXPECT_EQ(OccLibraryPath(), kernel.Path());
    EXPECT_EQ(OccMediaPath(), kMedia);
    // The count of one shows that the failed attempt did not create a second proxy in the library
    // either.
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_Create), 1);
}

class TOCCFakeProxy : public OccBindingTest {
protected:
    void SetUp() override
    {
        OccBindingTest::SetUp();
        // The TOCC object is a local that ends with SetUp, yet the tests go on using the binding.
        // What it sets up therefore lives until ShutdownOcc and not until the end of the object.
        TOCC occ(m_kernel.Path(), kMedia, FakeK40OCCPath());
        ASSERT_TRUE(OccAvailable());
        m_configure = reinterpret_cast<void (*)(int, const char*)>(FakeOccExport("FakeOcc_Configure"));
        ASSERT_NE(m_configure, nullptr);
    }
    // diagnosticsAt is the number of the InitViewer attempt at which the fake starts to give
    // diagnostic text, and 0 means never. A failure that is not null makes InitViewer fail with
    // that text; an empty text is still a failure.
    void Configure(int diagnosticsAt, const char* failure = nullptr) { m_configure(diagnosticsAt, failure); }

    FakeKernelFolder m_kernel;
    void (*m_configure)(int, const char*) = nullptr;
};

TEST_F(TOCCFakeProxy, InitViewerTriesUntilTheDiagnosticsAppearAtMostSixTimes)
{
    const struct {
        // Reads is one per attempt plus one more for fetching the text once there is some: success
        // at attempt 3 gives 3 + 1 = 4. With no text at all there are six attempts and six reads.
        int DiagnosticsAt, Calls, Reads;
        QStringList Lines;
    } cases[] = {
        {1, 1, 2, {u"GLvendor: Fake"_s, u"GLdevice: Fake device"_s, u"GLversion: 4.5"_s}},
        {3, 3, 4, {u"GLvendor: Fake"_s, u"GLdevice: Fake device"_s, u"GLversion: 4.5"_s}},
        {0, 6, 6, {}}, // never: no error, an empty list, and no text read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.DiagnosticsAt);
        // Binding anew sets the export counters back to zero, so each row can state absolute
        // numbers. The configure pointer has to be fetched again afterwards, because the old one
        // points into the library that was unloaded.
        ShutdownOcc();
        TOCC occ(m_kernel.Path(), kMedia, FakeK40OCCPath());
        m_configure = reinterpret_cast<void (*)(int, const char*)>(FakeOccExport("FakeOcc_Configure"));
        Configure(c.DiagnosticsAt);
        nlib::OccProxy()->InitViewer(0x1234);
        EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_InitViewer), c.Calls);
        EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_DiagnosticInformation), c.Reads);
        EXPECT_EQ(nlib::OccProxy()->DiagnosticInformation().ToStringList(), c.Lines);
    }
}

TEST_F(TOCCFakeProxy, InitViewerFailureRaisesOutOfTheFirstAttempt)
{
    const struct {
        const char* Failure;
        QString Message;
    } cases[] = {
        {"Kein Grafiktreiber", u"Kein Grafiktreiber"_s},
        {"Ger\xC3\xA4t fehlt", u"Gerät fehlt"_s},
        {"", u"Unknonw OCC Error"_s},
    };
    // The library stays bound over all rows, so the counter runs on. Raising it by one per row
    // shows that a failure ends InitViewer at once and is not retried like missing diagnostics.
    int calls = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Failure);
        Configure(1, c.Failure);
        EXPECT_EQ(MessageOf([] { nlib::OccProxy()->InitViewer(1); }), c.Message);
        EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_InitViewer), ++calls);
        EXPECT_EQ(nlib::OccProxy()->DiagnosticInformation().Count(), 0);
    }
    // The failure was raised, not left behind for the next call.
    Configure(1);
    nlib::OccProxy()->InitViewer(1);
    EXPECT_EQ(nlib::OccProxy()->DiagnosticInformation().Count(), 3);
}

TEST_F(TOCCFakeProxy, UpdateCountCountsTheBrackets)
{
    TOCC_Proxy& proxy = *nlib::OccProxy();
    EXPECT_EQ(proxy.UpdateCount(), 0);
    proxy.BeginUpdate();
    proxy.BeginUpdate();
    proxy.EndUpdate();
    EXPECT_EQ(proxy.UpdateCount(), 1);
    // Setting replaces the count and does not add to it: two begins and one end leave 1, and after
    // this it is 5.
    proxy.SetUpdateCount(5);
    EXPECT_EQ(proxy.UpdateCount(), 5);
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_BeginUpdate), 2);
    // Three questions to the proxy give three calls of the export, so the count is read from the
    // library each time and not from a copy in the proxy.
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_GetUpdateCount), 3);
}

TEST_F(TOCCFakeProxy, MissingExportFailsAtItsFirstCallNamingIt)
{
    EXPECT_TRUE(OccLibraryHandler()->Errors().isEmpty()); // loading did not look for it
    // The second round shows that a failed lookup leaves nothing behind that a later call could
    // jump to: it raises the same error again.
    for (int i = 0; i < 2; ++i) {
        try {
            nlib::OccProxy()->Redraw();
            ADD_FAILURE() << "no exception";
        } catch (const EOccExportNotFound& e) {
            EXPECT_TRUE(e.Message().contains(u"OCC_Proxy_Redraw"_s)) << e.what();
            EXPECT_TRUE(e.Message().contains(FakeK40OCCPath() + u"libK40OCC.so.7.6"_s)) << e.what();
        }
    }
    // A call that could not be resolved is not counted.
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_Redraw), 0);
    nlib::OccProxy()->BeginUpdate(); // the others still work
    EXPECT_EQ(nlib::OccProxy()->UpdateCount(), 1);
}

// The callback is a plain function pointer without a context argument, so its results have to go
// into globals. The -1 keeps "never called" apart from "called with no live proxy".
int g_unloads = 0;
int g_liveAtUnload = -1;

void OnFakeUnloaded(int liveProxies)
{
    ++g_unloads;
    g_liveAtUnload = liveProxies;
}

TEST_F(TOCCFakeProxy, ShutdownFreesTheProxyBeforeTheLibraryIsUnloaded)
{
    g_unloads = 0;
    g_liveAtUnload = -1;
    // These two pointers lead into the fake library and are valid only until it is unloaded. The
    // number of live proxies at that moment therefore has to come through the callback, not
    // through a later call of live.
    auto* live = reinterpret_cast<int (*)()>(FakeOccExport("FakeOcc_LiveProxies"));
    auto* onUnload = reinterpret_cast<void (*)(void (*)(int))>(FakeOccExport("FakeOcc_SetUnloadCallback"));
    ASSERT_TRUE(live && onUnload);
    EXPECT_EQ(live(), 1);
    onUnload(&OnFakeUnloaded);

    ShutdownOcc();
    EXPECT_EQ(g_unloads, 1);
    EXPECT_EQ(g_liveAtUnload, 0);
    // The counters can still be read after the shut-down; the next binding sets them to zero, as
    // the last line of this test shows.
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_Destroy), 1);
    EXPECT_EQ(OccLibraryHandler(), nullptr);
    EXPECT_EQ(nlib::OccProxy(), nullptr);
    EXPECT_FALSE(OccAvailable());
    EXPECT_TRUE(OccLibraryPath().isEmpty());
    EXPECT_TRUE(OccMediaPath().isEmpty());
    // Nothing is bound any more.
    EXPECT_THROW(NLIB_OCC(OCC_Proxy_TestFunct)(nullptr), EOccExportNotFound);

    // And a new binding starts afresh.
    TOCC again(m_kernel.Path(), kMedia, FakeK40OCCPath());
    EXPECT_TRUE(OccAvailable());
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_Destroy), 0);
}

TEST(RaiseOccError, KeepsTheFirstMessageUntilTheWrapperRaisesIt)
{
    const char* empty = "";
    const char* none = nullptr;
    // The literal is split because a hex escape takes as many hex digits as follow. Without the
    // break the "e" of "erhalb" would be read as part of the escape.
    const char* umlaut = "Bohrung au\xC3\x9F" "erhalb";
    const struct {
        const char* Name;
        // The message comes as a pointer to a text pointer, so there are three ways to have no
        // text: no outer pointer, a null text and an empty text. All three end in the same
        // fallback message.
        const char* const* Message;
        QString Expected;
    } cases[] = {
        {"no pointer", nullptr, u"Unknonw OCC Error"_s},
        {"no text", &none, u"Unknonw OCC Error"_s},
        {"empty text", &empty, u"Unknonw OCC Error"_s},
        {"UTF-8 text", &umlaut, u"Bohrung außerhalb"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RaiseOccError(c.Message); // returns: the library's frames are still on the stack
        EXPECT_EQ(MessageOf([] { RaisePendingOccError(); }), c.Expected);
        // Raising also clears the pending message, so a second question finds nothing.
        EXPECT_EQ(MessageOf([] { RaisePendingOccError(); }), u"<no exception>"_s);
    }
    // Of two messages in a row the first one wins, so a follow-up error cannot hide the cause.
    RaiseOccError(&umlaut);
    RaiseOccError(&empty);
    EXPECT_EQ(MessageOf([] { RaisePendingOccError(); }), u"Bohrung außerhalb"_s);
    RaiseOccError(&umlaut);
    DiscardPendingOccError();
    EXPECT_EQ(MessageOf([] { RaisePendingOccError(); }), u"<no exception>"_s);
}

TEST(OccExports, WithoutK40OCCEveryExportFailsByName)
{
    // This test has no fixture, so it brings about the unbound state itself, whatever ran before
    // it.
    ShutdownOcc();
    try {
        NLIB_OCC(OCC_Proxy_Create)();
        ADD_FAILURE() << "no exception";
    } catch (const EOccExportNotFound& e) {
        EXPECT_TRUE(e.Message().contains(u"OCC_Proxy_Create"_s)) << e.what();
    }
    // Export names come from the table and need no loaded library, which is why the error above
    // can name the export.
    EXPECT_STREQ(OccExportName(TOccExport::OCC_MakeSolid), "OCC_MakeSolid");
}

} // namespace
} // namespace kp7test
