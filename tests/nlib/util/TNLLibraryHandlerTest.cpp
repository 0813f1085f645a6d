/*
 * Checks a handler that loads shared libraries from a folder, compares their versions and unloads
 * them again. Create makes the handler and, if the folder exists, runs the registration, which
 * TTestLoader feeds from a list given by the test. Each registration leaves a record in
 * Libraries(), and a failed one also leaves a line in Errors(). To observe unloading, the test
 * libraries are handed a callback that writes their names into a list shared by the tests, so a
 * test that reads this list clears it first.
 */
#include "nlib/util/TNLLibraryHandler.h"

#include "nlib/util/Exception.h"
#include "nlib/util/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <string>
#include <vector>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// The folder comes from the build as a macro. The tests put file names directly behind it, so it
// has to end with a slash.
const QString kDir = QStringLiteral(KP7_TESTLIB_DIR);
const QString kAlpha = u"libkp7_test_alpha.so.7.6.0.0"_s; // version 7.6.0.0 in its name
const QString kBeta = u"libkp7_test_beta.so"_s;            // version 7.5.0.0 exported
const QString kGamma = u"libkp7_test_gamma.so"_s;          // no version
const QString kNeedsDep = u"libkp7_test_needsdep.so"_s;    // needs a library the loader cannot find

// Global because the libraries take a plain function pointer, which cannot carry any state of the
// test.
std::vector<std::string> g_unloaded;
// Stores a copy of the name: the pointer comes from a library that is about to be unloaded, and
// its memory may go with it.
void RecordUnload(const char* name) { g_unloaded.emplace_back(name); }

// Makes every loaded test library report when it is unloaded.
void WatchUnloading(const TNLLibraryHandler& handler)
{
    for (const TNLLibraryRec& rec : handler.Libraries()) {
        // A library that failed to load has no handle, and dlsym must not be asked with a null
        // one, which can mean a search through the whole process.
        if (!rec.Handle)
            continue;
        using SetCallback = void (*)(void (*)(const char*));
        auto set = reinterpret_cast<SetCallback>(::dlsym(rec.Handle, "TestLibrarySetUnloadCallback"));
        // ASSERT_ leaves only this helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_NE(set, nullptr) << rec.Name.toStdString();
        set(&RecordUnload);
    }
}

// A loader whose libraries are given by the test.
class TTestLoader : public TNLLibraryHandler {
public:
    struct Entry {
        QString path; // empty: the handler's folder
        QString name;
        QString version;
    };
    using Hook = std::function<void(TTestLoader&)>;
    // afterwards runs at the end of the registration, while Create is still at work. What it
    // throws therefore passes through Create.
    TTestLoader(QString libraryPath, std::vector<Entry> entries, Hook afterwards = {})
        : TNLLibraryHandler(std::move(libraryPath)), m_entries(std::move(entries)), m_afterwards(std::move(afterwards))
    {
    }
    // Tells whether the registration was reached at all, which an empty list of libraries alone
    // would not prove.
    bool registered = false;

protected:
    void RegisterLibraries() override
    {
        registered = true;
        for (const Entry& e : m_entries) {
            // The two forms of RegisterLibrary differ in the folder they use, so a test can reach
            // both through the same list.
            if (e.path.isEmpty())
                RegisterLibrary(e.name, e.version);
            else
                RegisterLibrary(e.path, e.name, e.version);
        }
        if (m_afterwards)
            m_afterwards(*this);
    }

private:
    std::vector<Entry> m_entries;
    Hook m_afterwards;
};

TEST(TNLLibraryHandler, MissingLibraryFolderTriesNothing)
{
    auto handler = TNLLibraryHandler::Create<TTestLoader>(u"/no/such/folder/"_s,
                                                          std::vector<TTestLoader::Entry>{{{}, kGamma, {}}});
    EXPECT_TRUE(handler->IsError());
    EXPECT_FALSE(handler->IsOK());
    EXPECT_EQ(handler->Errors(), QStringList{u"LibraryPath not Exists. /no/such/folder/"_s});
    // The folder is checked before the registration starts, so the single entry is never tried and
    // leaves no record and no second error line.
    EXPECT_FALSE(handler->registered);
    EXPECT_TRUE(handler->Libraries().empty());
}

TEST(TNLLibraryHandler, BaseHandlerOnExistingFolderIsOK)
{
    // The base handler registers nothing by itself; an existing folder is enough for the state OK.
    auto handler = TNLLibraryHandler::Create(kDir);
    EXPECT_TRUE(handler->IsOK());
    EXPECT_EQ(handler->State(), TNLLibraryState::OK);
    EXPECT_TRUE(handler->Errors().isEmpty());
    EXPECT_TRUE(handler->Libraries().empty());
    EXPECT_EQ(handler->LibraryPath(), kDir);
}

TEST(TNLLibraryHandler, OneMissingAmongThreeIsReportedAndTheOthersLoad)
{
    g_unloaded.clear();
    {
        auto handler = TNLLibraryHandler::Create<TTestLoader>(
            kDir, std::vector<TTestLoader::Entry>{{{}, kAlpha, u"7.6.0.0"_s}, {{}, u"libkp7_missing.so"_s, u"7.6.0.0"_s}, {{}, kGamma, {}}});
        // One failure is enough for the error state, even though the other two libraries are
        // loaded and usable.
        EXPECT_TRUE(handler->IsError());
        EXPECT_EQ(handler->Errors(), QStringList{u"Datei nicht gefunden. \""_s + kDir + u"libkp7_missing.so\""_s});
        const auto& libs = handler->Libraries();
        // A failed library keeps its record too, so the indexes follow the order of registration.
        // ASSERT_ because the lines below index into the list.
        ASSERT_EQ(libs.size(), 3u);
        EXPECT_EQ(libs[0].State, TNLLibraryState::OK);
        EXPECT_NE(libs[0].Handle, nullptr);
        EXPECT_EQ(libs[0].Version, u"7.6.0.0"_s);
        EXPECT_EQ(libs[1].State, TNLLibraryState::Error);
        EXPECT_EQ(libs[1].ErrorCode, -1);
        EXPECT_TRUE(libs[1].Version.isEmpty());
        EXPECT_EQ(libs[2].State, TNLLibraryState::OK);
        EXPECT_NE(libs[2].Handle, nullptr);
        EXPECT_EQ(libs[2].Version, u"0.0.0.0"_s); // read even without a check
        // Has to happen inside the block, while the libraries are loaded. The handler goes at its
        // end, and that triggers the callbacks.
        WatchUnloading(*handler);
    }
    EXPECT_EQ(g_unloaded, (std::vector<std::string>{"kp7_test_gamma", "kp7_test_alpha"})); // reverse order
}

TEST(TNLLibraryHandler, EachFailureEndsInItsRecordAndOneErrorLine)
{
    QTemporaryDir temp;
    const QString tempDir = temp.path() + u'/';
    testfiles::WriteFile(tempDir + u"libfake.so"_s, "this is text, not a library");
    const struct {
        const char* what;
        QString path;
        QString name;
        QString version;
        // The cases expect -1 where the handler itself refuses the library, and another code where
        // the load as such fails.
        int32_t code;
        QString message; // empty: the loader's own text, which is not pinned
        // A version is found as soon as the file itself can be examined, so it is filled even if
        // loading fails later. It stays empty where the path or the name is already refused.
        QString foundVersion;
    } cases[] = {
        {"wrong version", kDir, kBeta, u"7.6.0.0"_s, -1, u"Unerwartete Version. 7.6.0.0 vs. 7.5.0.0"_s, u"7.5.0.0"_s},
        {"missing folder", u"/no/such/folder/"_s, kBeta, {}, -1, u"Verzeichnis existiert nicht."_s, {}},
        {"missing file", kDir, u"libkp7_none.so"_s, {}, -1, u"Datei nicht gefunden."_s, {}},
        {"relative folder", u"testlibs/"_s, kBeta, {}, -1, u"Kein absoluter Pfad."_s, {}},
        {"empty folder", QString(), kBeta, {}, -1, u"Kein absoluter Pfad."_s, {}},
        {"resource folder", u":/testlibs/"_s, kBeta, {}, -1, u"Kein absoluter Pfad."_s, {}},
        {"name leaving the folder", kDir, u"../testlibs/"_s + kBeta, {}, -1, QString::fromUtf8("Ungültiger Dateiname."), {}},
        {"missing dependency", kDir, kNeedsDep, {}, 126, u"Modul konnte nicht geladen werden."_s, u"0.0.0.0"_s},
        {"not a library", tempDir, u"libfake.so"_s, {}, 193, QString(), u"0.0.0.0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new handler for each case, so its state and last error line can come only from this
        // one registration.
        auto handler = TNLLibraryHandler::Create(kDir);
        handler->RegisterLibrary(c.path, c.name, c.version);
        const TNLLibraryRec& rec = handler->Libraries().back();
        EXPECT_EQ(rec.State, TNLLibraryState::Error);
        EXPECT_EQ(rec.Handle, nullptr);
        EXPECT_EQ(rec.ErrorCode, c.code);
        EXPECT_EQ(rec.Version, c.foundVersion);
        EXPECT_FALSE(rec.ErrorMsg.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(rec.ErrorMsg, c.message);
        }
        EXPECT_TRUE(handler->IsError());
        // The error line is the message of the record followed by the full path in quotes, so a
        // reader of Errors() alone can tell which library is meant.
        EXPECT_EQ(handler->Errors().back(), rec.ErrorMsg + u" \""_s + c.path + c.name + u'"');
    }
}

TEST(TNLLibraryHandler, EmptyExpectedVersionLoadsAnyVersion)
{
    auto handler = TNLLibraryHandler::Create<TTestLoader>(kDir, std::vector<TTestLoader::Entry>{{{}, kBeta, {}}});
    EXPECT_TRUE(handler->IsOK());
    // Without an expected version nothing is compared, but the version found is recorded all the
    // same.
    EXPECT_EQ(handler->Libraries()[0].Version, u"7.5.0.0"_s);
    EXPECT_NE(handler->Libraries()[0].Handle, nullptr);
}

TEST(TNLLibraryHandler, ErrorInRegistrationUnloadsWhatWasLoaded)
{
    g_unloaded.clear();
    const TTestLoader::Hook fail = [](TTestLoader& loader) {
        // Must come before the throw. The caller never receives a handler from the failed Create,
        // so the callback is the only sign that alpha was unloaded.
        WatchUnloading(loader);
        throw Exception(u"stop"_s);
    };
    EXPECT_THROW(TNLLibraryHandler::Create<TTestLoader>(kDir, std::vector<TTestLoader::Entry>{{{}, kAlpha, {}}}, fail),
                 Exception);
    EXPECT_EQ(g_unloaded, std::vector<std::string>{"kp7_test_alpha"});
}

TEST(TNLLibraryHandler, AddErrorSetsTheErrorState)
{
    auto handler = TNLLibraryHandler::Create(kDir);
    // The arguments fill the placeholders in order, giving "Fehler 3". Both calls append a line,
    // and nothing has to be registered for the handler to be in error.
    handler->AddErrorFmt(u"%s %d", {u"Fehler"_s, 3});
    handler->AddError(u"zwei"_s);
    EXPECT_TRUE(handler->IsError());
    EXPECT_EQ(handler->Errors(), (QStringList{u"Fehler 3"_s, u"zwei"_s}));
}

} // namespace
