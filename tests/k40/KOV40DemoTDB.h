#pragma once

// The demo parts database entered once more for KOV40, as that program loads it, for the
// suites that plan under KOV40 (bends, flanges above PN 16): a copy of its own, loaded at the
// suite's start and freed at its end. The process's query facade stays the shared database's.

#include "k40/SharedDemoTDB.h"
#include "k40/appl/Tk40TDBData.h"
#include "tdb40/TDB40File.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <QString>

#include <memory>

namespace k40::test {

class KOV40DemoTDB {
public:
    KOV40DemoTDB() = delete;

    /// Loads the database and enters it for KOV40; the database it entered.
    static tdb40::TTDB40* Enter()
    {
        std::unique_ptr<tdb40::Tk40TDBQuery> query;
        std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(
            QString(), DemoTDBCopyPath(), [&](tdb40::TTDBRoot& root) { query = std::make_unique<tdb40::Tk40TDBQuery>(&root); });
        tdb40::TTDB40* entered = tdb.get();
        TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKOV40, std::make_unique<Tk40TDBData>(tdb40::TApplicationTyp::atKOV40,
                                                                                              std::move(tdb), std::move(query)));
        (void)tdb40::TDBQuerySlot().Exchange(SharedDemoTDB::Query());
        return entered;
    }
    /// Takes it back and frees it.
    static void Leave() { TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKOV40, nullptr); }
};

/// A suite of `Base` with the demo database entered for KOV40 while it runs (`s_kov`).
template<class Base>
class KOV40Suite : public Base {
public:
    static void SetUpTestSuite()
    {
        Base::SetUpTestSuite();
        s_kov = KOV40DemoTDB::Enter();
    }
    static void TearDownTestSuite()
    {
        KOV40DemoTDB::Leave();
        s_kov = nullptr;
        Base::TearDownTestSuite();
    }

protected:
    static inline tdb40::TTDB40* s_kov = nullptr;
};

} // namespace k40::test
