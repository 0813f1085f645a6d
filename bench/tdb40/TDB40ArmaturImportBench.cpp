// The import of the earlier generation's valve file into the manufacturer catalogue of a
// database with the usual sizes.
//
// Goal: a file of 5,000 valves (flanged, threaded and press-fitting) in 0.5 s or less.
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/TStringList.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace tdb40::armaturbench {

namespace {

// Measures the time and peak memory of importing a generated XML file of valves. Fixture writes
// the file before the loop from the text that Group and Valve produce, and NewDatabase gives each
// iteration a new document with the dimensions the valves refer to. After each import the valves
// are counted through FillList, so an incomplete import is reported as an error. The libraries are
// started here, on the first call only, through a static and not in main.
void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibGraphicsStartUp, &nlib::kNLibOccStartUp,
                                                       &kTDB40StartUp};
    static const bool started = (nlib::StartUpLibraries(units, nullptr), true);
    (void)started;
}

/// A line of /proc/self/status ("VmHWM:", "VmRSS:") in MB.
double StatusMB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string k(key);
    // The key must start the line, colon included. atof skips the blanks and stops at the unit, so
    // a VmRSS value of 10240 kB gives 10; a missing key gives 0.
    while (std::getline(status, line))
        if (line.rfind(k, 0) == 0)
            return std::atof(line.c_str() + k.size()) / 1024.0;
    return 0;
}

// Group walks this array with a fixed bound of 10, and NewDatabase enters the same values as
// dimensions, so a change of length must reach that loop too.
const int kSizes[] = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125};

// The first arg replaces both places of %1, so the size lands in Name and DimWert. Valve(25, 7)
// gets the name DN 25, a Hoehe of 207.5 and a Handrad of 0; an even i gives 300.
QString Valve(int dimWert, int i)
{
    return u"<Armatur Name=\"DN %1\"><Hoehe>%2.5</Hoehe><Handrad>%3</Handrad><Hebel>250</Hebel>"
           "<AusladungMin>120</AusladungMin><AusladungMax>140</AusladungMax><BreiteLi>80.5</BreiteLi>"
           "<BreiteRe>80.5</BreiteRe><ArmaturTyp>Standard</ArmaturTyp><DimWert>%1</DimWert><PN06>False</PN06>"
           "<PN10>True</PN10><PN16>True</PN16><PN25>False</PN25><PN40>False</PN40>"
           "<Einpresstiefe>20.5</Einpresstiefe></Armatur>"_s.arg(dimWert)
        .arg(200 + i)
        .arg(i % 2 ? 0 : 300);
}

/// `valves` valves in each group: manufacturers of five kinds with ten types of ten sizes.
QString Group(const QString& name, int valves)
{
    static const char16_t* const kinds[] = {u"Ventile F4", u"Klappen K1", u"Kgh", u"Schieber", u"Schrägsitz F1"};
    QString out = u"<ArmaturLst Name=\"%1\">"_s.arg(name);
    // n runs on through all levels and each loop checks it, so no empty element is opened and the
    // count is exact. One manufacturer takes 500 valves: 1,668 make three full ones and a fourth
    // with 168.
    int n = 0;
    for (int h = 0; n < valves; ++h) {
        out += u"<ArmaturNde Name=\"Hersteller %1\">"_s.arg(h);
        for (int k = 0; k < 5 && n < valves; ++k) {
            out += u"<ArmaturNde Name=\"%1\">"_s.arg(QString::fromUtf16(kinds[k]));
            for (int t = 0; t < 10 && n < valves; ++t) {
                out += u"<ArmaturDimLst Name=\"Typ %1\">"_s.arg(t);
                for (int s = 0; s < 10 && n < valves; ++s, ++n)
                    out += Valve(kSizes[s], n);
                out += u"</ArmaturDimLst>"_s;
            }
            out += u"</ArmaturNde>"_s;
        }
        out += u"</ArmaturNde>"_s;
    }
    return out + u"</ArmaturLst>"_s;
}

struct Fixture {
    QTemporaryDir dir;
    QString file = dir.filePath(u"armaturen.xml"_s);

    explicit Fixture(int valves)
    {
        // The remainder goes to the first group: 5,000 gives 1,666 twice and 1,668 for Flansch.
        const int third = valves / 3;
        const QString text = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ArmaturGrp>"_s +
                             Group(u"Flansch"_s, valves - 2 * third) + Group(u"Whitworth Rohrgewinde"_s, third) +
                             Group(u"Pressfitting"_s, third) + u"</ArmaturGrp>"_s;
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        f.write(text.toUtf8());
    }
};

std::unique_ptr<TTDB40> NewDatabase()
{
    auto doc = std::make_unique<TTDB40>();
    TDimensionGrp& dims = *doc->Root()->BasicGrp()->DimensionGrp();
    for (int wert : kSizes) {
        dims.RohrDimensionList()->Add()->SetWert(wert);
        dims.GewindeDimensionList()->Add()->SetWert(wert);
        dims.PressfDimensionList()->Add()->SetWert(wert);
    }
    return doc;
}

void ImportValves(benchmark::State& state)
{
    StartUp();
    const int valves = int(state.range(0));
    const Fixture fixture(valves);
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TTDB40> doc = NewDatabase();
        // Hands freed heap back to the system; otherwise the import could reuse pages left by the
        // previous iteration and the growth would look too small.
        malloc_trim(0);
        // Writing 5 resets the peak VmHWM to the current resident size; without it an earlier,
        // higher peak would remain. The temporary stream closes at the end of the statement, so
        // this is done before the next read.
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusMB("VmRSS:");
        state.ResumeTiming();
        doc->Root()->ArmaturGrp()->ExtendedArmaturGrp()->LoadTDB30ArmaturData(fixture.file);
        state.PauseTiming();
        // Read before FillList, whose rows could raise the peak.
        peak = StatusMB("VmHWM:") - before;
        nlib::TStringList rows;
        doc->Root()->ArmaturGrp()->ExtendedArmaturGrp()->FillList(rows);
        if (rows.Count() != valves)
            state.SkipWithError("not every valve was imported");
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["valves"] = valves;
    state.counters["peak_growth_MB"] = peak;
}
BENCHMARK(ImportValves)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tdb40::armaturbench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the options it knows out of argv; anything left over ends the program with
    // 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
