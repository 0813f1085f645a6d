#include "k40/SharedDemoTDB.h"

#include "k40/appl/Tk40TDBData.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40Builder.h"
#include "tdb40/TDB40File.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <memory>

namespace k40::test {

namespace {

/// The database while no suite borrows it, and the one lent out while one does.
std::unique_ptr<Tk40TDBData>& Held()
{
    static std::unique_ptr<Tk40TDBData> data;
    return data;
}
Tk40TDBData* s_lent = nullptr;
tdb40::TTDB40* s_tdb = nullptr;
tdb40::Tk40TDBQuery* s_query = nullptr;
QByteArray s_fingerprint;
/// The test's own database while an OwnDemoTDB lives, and the shared one it stands in for.
Tk40TDBData* s_own = nullptr;
std::unique_ptr<Tk40TDBData> s_verdraengt;
int s_loads = 0;

/// The database as it stands, written out and hashed: a suite that changed any of it leaves
/// another fingerprint. The time of the save the header carries is left out.
QByteArray Fingerprint(tdb40::TTDB40* ATDB)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        nlib::TNLBinWriter writer(&out);
        writer.Save(ATDB);
    }
    QByteArray bytes = out.data();
    nlib::TNLApplHeader header = ATDB->ApplHeader();
    header.IncRev();
    const QByteArray vorZeit(reinterpret_cast<const char*>(&header), offsetof(nlib::TNLApplHeader, Stored));
    if (const qsizetype at = bytes.indexOf(vorZeit); at >= 0)
        bytes.replace(at + vorZeit.size(), sizeof(double), QByteArray(sizeof(double), '\0'));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::unique_ptr<Tk40TDBData> LoadData()
{
    std::unique_ptr<tdb40::Tk40TDBQuery> query;
    std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(
        QString(), DemoTDBCopyPath(), [&](tdb40::TTDBRoot& root) { query = std::make_unique<tdb40::Tk40TDBQuery>(&root); });
    // The facade entered itself on construction; it is entered only while it is lent.
    tdb40::TDBQuerySlot().ClearIf(query.get());
    return std::make_unique<Tk40TDBData>(tdb40::TApplicationTyp::atKP7, std::move(tdb), std::move(query));
}

void Load()
{
    Held() = LoadData();
    s_tdb = Held()->TDB40();
    s_query = Held()->TDBQuery();
    s_fingerprint = Fingerprint(s_tdb);
    ++s_loads;
}

/// Frees the database after the last test of the binary (all repetitions), before the layers
/// shut down.
class FreeAtProgramEnd : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        Held().reset();
        s_tdb = nullptr;
        s_query = nullptr;
    }
};

[[maybe_unused]] const bool s_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreeAtProgramEnd);
    return true;
}();

} // namespace

QString DemoTDBCopyPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString copy = dir.filePath(QStringLiteral("KP7.tdb"));
        if (!dir.isValid() || !QFile::copy(tdb40::test::DemoTDBPath(), copy))
            throw nlib::Exception(QStringLiteral("the demo parts database could not be copied"));
        return copy;
    }();
    return path;
}

void SharedDemoTDB::Enter()
{
    if (s_own)
        return; // the suite plans on its own
    if (!Held() && !s_lent)
        Load();
    if (!Held())
        return; // lent already
    s_lent = Held().get();
    TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7, std::move(Held()));
    (void)tdb40::TDBQuerySlot().Exchange(s_query);
}

void SharedDemoTDB::Leave()
{
    if (s_own || !s_lent)
        return;
    std::unique_ptr<Tk40TDBData> back = TK40ApplData::TakeTDBData(tdb40::TApplicationTyp::atKP7);
    const bool same = back.get() == s_lent;
    s_lent = nullptr;
    if (!same) {
        // The suite entered a database of its own, which freed the shared one: the next
        // suite loads it anew.
        tdb40::TDBQuerySlot().ClearIf(s_query);
        s_tdb = nullptr;
        s_query = nullptr;
        ADD_FAILURE() << "the suite replaced the shared demo parts database; a test that needs another database "
                         "enters it for another application type or works on its own copy";
        return;
    }
    tdb40::TDBQuerySlot().ClearIf(s_query);
    Held() = std::move(back);
    if (Fingerprint(s_tdb) != s_fingerprint) {
        ADD_FAILURE() << "the suite changed the shared demo parts database; a test that changes it works on its own copy";
        Held().reset();
        s_tdb = nullptr;
        s_query = nullptr;
    }
}

tdb40::TTDB40* SharedDemoTDB::TDB() { return s_own ? s_own->TDB40() : s_tdb; }

tdb40::Tk40TDBQuery* SharedDemoTDB::Query() { return s_own ? s_own->TDBQuery() : s_query; }

OwnDemoTDB::OwnDemoTDB()
{
    if (s_own)
        throw nlib::Exception(QStringLiteral("a test has one database of its own at a time"));
    std::unique_ptr<Tk40TDBData> own = LoadData();
    s_own = own.get();
    s_verdraengt = TK40ApplData::TakeTDBData(tdb40::TApplicationTyp::atKP7);
    TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7, std::move(own));
    (void)tdb40::TDBQuerySlot().Exchange(s_own->TDBQuery());
}

OwnDemoTDB::~OwnDemoTDB()
{
    tdb40::TDBQuerySlot().ClearIf(s_own->TDBQuery());
    s_own = nullptr;
    TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7, std::move(s_verdraengt));
    if (s_lent)
        (void)tdb40::TDBQuerySlot().Exchange(s_query);
}

namespace {
OwnDemoTDB* s_suiteOwn = nullptr;
} // namespace

void SharedDemoTDB::EnterOwn()
{
    delete s_suiteOwn;
    s_suiteOwn = nullptr;
    s_suiteOwn = new OwnDemoTDB;
}

void SharedDemoTDB::LeaveOwn()
{
    delete s_suiteOwn;
    s_suiteOwn = nullptr;
}

tdb40::TTDB40* OwnDemoTDB::TDB() const { return s_own->TDB40(); }

tdb40::Tk40TDBQuery* OwnDemoTDB::Query() const { return s_own->TDBQuery(); }

int SharedDemoTDB::LoadCount() { return s_loads; }

} // namespace k40::test
