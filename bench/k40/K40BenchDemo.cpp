/*
 * Generates the demo database on disk, loads it and hands the database and its query over to the
 * application data, keeping just a plain pointer for the benchmarks.
 */
#include "K40BenchDemo.h"

#include "k40/appl/Tk40TDBData.h"
#include "tdb40/TDB40File.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40demo/TDB40Demo.h"

#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace k40::bench {

TK40BenchDemo::TK40BenchDemo()
{
    QString message;
    QTextStream err(&message);
    if (tdb40demo::RunMakeDemoTDB({Dir.path()}, tdb40demo::DemoTables(), err) != 0) {
        err.flush();
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
    std::unique_ptr<tdb40::Tk40TDBQuery> query;
    std::unique_ptr<tdb40::TTDB40> tdb =
        tdb40::LoadTDB40(QString(), QDir(Dir.path()).filePath(tdb40demo::DemoTDBFileName()),
                         [&](tdb40::TTDBRoot& root) { query = std::make_unique<tdb40::Tk40TDBQuery>(&root); });
    // Read before the move below, which leaves tdb null; Tdb does not own the database, so it must
    // not be deleted through it.
    Tdb = tdb.get();
    TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7,
                             std::make_unique<Tk40TDBData>(tdb40::TApplicationTyp::atKP7, std::move(tdb), std::move(query)));
}

} // namespace k40::bench
