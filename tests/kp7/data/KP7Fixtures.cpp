#include "kp7/data/KP7Fixtures.h"

#include "k40/SharedDemoTDB.h"
#include "k40/appl/Tk40TDBData.h"
#include "tdb40/TDB40Builder.h"

namespace kp7::test {

QString DemoTDBFile() { return tdb40::test::DemoTDBPath(); }

QString DemoAUTextFile() { return QStringLiteral(KP7_DEMO_AUTXT_FILE); }

void KP7DemoTDBFixture::SetUpTestSuite() { k40::test::SharedDemoTDB::Enter(); }

void KP7DemoTDBFixture::TearDownTestSuite() { k40::test::SharedDemoTDB::Leave(); }

tdb40::TTDB40* KP7DemoTDBFixture::TDB()
{
    k40::Tk40TDBData* data = k40::TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7);
    return data ? data->TDB40() : nullptr;
}

} // namespace kp7::test
