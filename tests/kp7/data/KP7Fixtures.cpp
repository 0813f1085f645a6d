#include "kp7/data/KP7Fixtures.h"

#include "k40/appl/Tk40TDBData.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40Builder.h"
#include "tdb40/TDB40File.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace kp7::test {

QString DemoTDBFile() { return tdb40::test::DemoTDBPath(); }

QString DemoAUTextFile() { return QStringLiteral(KP7_DEMO_AUTXT_FILE); }

namespace {
QString DemoTDBCopy()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString copy = dir.filePath(QStringLiteral("KP7.tdb"));
        if (!dir.isValid() || !QFile::copy(DemoTDBFile(), copy))
            throw nlib::Exception(QStringLiteral("the demo parts database could not be copied"));
        return copy;
    }();
    return path;
}
} // namespace

void KP7DemoTDBFixture::SetUpTestSuite()
{
    std::unique_ptr<tdb40::Tk40TDBQuery> query;
    std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(
        QString(), DemoTDBCopy(), [&](tdb40::TTDBRoot& root) { query = std::make_unique<tdb40::Tk40TDBQuery>(&root); });
    k40::TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7,
                                  std::make_unique<k40::Tk40TDBData>(tdb40::TApplicationTyp::atKP7, std::move(tdb),
                                                                     std::move(query)));
}

void KP7DemoTDBFixture::TearDownTestSuite() { k40::TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7, nullptr); }

tdb40::TTDB40* KP7DemoTDBFixture::TDB()
{
    k40::Tk40TDBData* data = k40::TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7);
    return data ? data->TDB40() : nullptr;
}

} // namespace kp7::test
