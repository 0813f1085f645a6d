// A manifold's five documents (front view with description block and nozzle table, top view,
// build-up page, article list, parts list) through the module's document group on the demo
// database: the product's drawings, the page layout with the merge, the PDF write, and an
// equal repeated request, timed apart.
//
// The manifold: the application's project and distributor, 4 sections of 15 upper nozzles
// each (planned through value updates) with 40 build-up elements under the nozzles.
// Goal (Release): the whole request under 1 s, an equal repeated request under 1 ms.
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40Aufbau.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/doc/KP7Init.h"
#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40demo/TDB40Demo.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace nlib;
using tdb40::Tk40GraphicPart;

// Writes the demo database into a temporary folder and loads it. TK40ApplData takes over the
// database and its query; Tdb is only a plain pointer to it.
struct Demo {
    QTemporaryDir Dir;
    tdb40::TTDB40* Tdb = nullptr;
    Demo()
    {
        QString message;
        QTextStream err(&message);
        if (tdb40demo::RunMakeDemoTDB({Dir.path()}, tdb40demo::DemoTables(), err) != 0) {
            // The stream buffers its text, so message may be incomplete until it is flushed.
            err.flush();
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
        // The load callback captures this pointer by reference and fills it, so it has to be
        // declared before the load; the query is made on the root the callback is given.
        std::unique_ptr<tdb40::Tk40TDBQuery> query;
        std::unique_ptr<tdb40::TTDB40> tdb =
            tdb40::LoadTDB40(QString(), QDir(Dir.path()).filePath(tdb40demo::DemoTDBFileName()),
                             [&](tdb40::TTDBRoot& root) { query = std::make_unique<tdb40::Tk40TDBQuery>(&root); });
        // Taken before the move below, which leaves tdb empty.
        Tdb = tdb.get();
        k40::TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7,
                                      std::make_unique<k40::Tk40TDBData>(tdb40::TApplicationTyp::atKP7, std::move(tdb),
                                                                         std::move(query)));
    }
};

// Plans the manifold step by step in the constructor. Each early return leaves Ok false and Group
// null, so a benchmark has to test Ok before it uses the other members.
struct Planned {
    // Declared before Project, so it is destroyed after the project that was made on it.
    std::unique_ptr<TNLOwner> File = std::make_unique<TNLOwner>();
    std::unique_ptr<kp7::Tkp7Project> Project;
    k40::Tk40Verteiler* Verteiler = nullptr;
    kp7::Tkp7DocumentAusgabeGrp* Group = nullptr;
    bool Ok = false;
    static constexpr int kAbschnitte = 4;
    static constexpr int kStutzen = 15;
    static constexpr int kElemente = 40;
    Planned()
    {
        // Static, so the database is written and loaded once, by the first Planned, and shared by
        // all later ones.
        static Demo demo;
        // The database is attached before the project is made on this owner.
        File->SetSubOwner(demo.Tdb);
        Project = std::make_unique<kp7::Tkp7Project>(File.get());
        k40::Tk40Modul* modul = Project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
        Verteiler = modul ? dynamic_cast<k40::Tk40Verteiler*>(modul->Product()) : nullptr;
        if (!Verteiler)
            return;
        // Each section is one bracket of BeginUpdate and EndUpdate, so its nozzles are taken as
        // one change and not one by one.
        for (int section = 0; section < kAbschnitte; ++section) {
            TNLSuperValue::BeginUpdate(modul);
            TNLListNodeSuperValue* sections = Verteiler->GetSVAbschnittList();
            k40::Tk40VerAbschnitt* a = nullptr;
            // The first section is already there at place 1. Each further one brings a connection
            // at 2 * section and itself behind it: section 1 takes places 2 and 3, section 3 takes
            // 6 and 7.
            if (section == 0) {
                a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->List()->GetItem(1));
            } else {
                sections->Insert(2 * section, &TypeOf<k40::Tk40VerbindungAbschnVerkn>());
                a = dynamic_cast<k40::Tk40VerAbschnitt*>(
                    sections->Insert(2 * section + 1, &TypeOf<k40::Tk40VerAbschnitt>()));
            }
            // Every nozzle goes in at place 0, ahead of the ones inserted before it.
            if (a)
                for (int k = 0; k < kStutzen; ++k)
                    a->GetSVPrimaryList()->Insert(0, &TypeOf<k40::Tk40AbstStutzen>());
            // EndUpdate stands first in the test, so the bracket is closed even when no section
            // was found.
            if (!TNLSuperValue::EndUpdate() || !a)
                return;
        }
        auto* list = dynamic_cast<k40::Tk40VerAbschnittList*>(Verteiler->GetAbschnittList());
        if (!list || list->GetAbschnittCount() != kAbschnitte)
            return;
        // Two of every three columns get an element, some a second one, until there are 40.
        const k40::Tk40AufbauTyp typs[] = {k40::Tk40AufbauTyp::Absperrorgan, k40::Tk40AufbauTyp::RegelventilLi,
                                           k40::Tk40AufbauTyp::PumpeVL, k40::Tk40AufbauTyp::Rohrstueck};
        int placed = 0;
        // Columns run over all 60 nozzles. Round 0 takes the even ones, 0 to 58, and places 30
        // elements; round 1 takes odd ones from 1 and reaches 40 at column 19. Round 2 is needed
        // only if columns without a group were passed over.
        for (int round = 0; placed < kElemente && round < 3; ++round)
            for (int32_t col = round; col < kAbschnitte * kStutzen && placed < kElemente; col += 2) {
                k40::Tk40AufbauElementGrp* grp = list->GetAufbauelementGrp(col);
                if (!grp)
                    continue;
                auto* e = static_cast<k40::TK40AufbauElement*>(grp->ElementList()->Add());
                // The four types take turns, so 40 elements make ten of each; placed counts only
                // elements really added, which keeps the titles without gaps.
                e->SetAufbauTyp(typs[placed % 4]);
                e->SetTitle(QStringLiteral("Element %1").arg(placed + 1));
                ++placed;
            }
        if (placed != kElemente)
            return;
        // The elements were set directly, outside an update bracket, so their drawing is dropped
        // by hand.
        list->InvalidateAufbauelementeGraphic();
        Group = static_cast<kp7::Tkp7AusgabeGrp*>(modul->AusgabeGrp())->DocumentAusgabeGrp();
        Ok = Group != nullptr;
    }
    // Needs a Group, so call it only when Ok is set. Each call builds a fresh value with the same
    // content: all kinds the group offers, two graphic parts and the colour style sheet.
    kp7::Tkp7DocData Request() const
    {
        return {Group->GetKP7DocKinds(), {Tk40GraphicPart::Kammer, Tk40GraphicPart::Stutzen},
                kp7::KP7PrintColorStyleSheet(), false};
    }
};

void BM_ProductDrawings(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    const tdb40::Tk40GraphicParts parts{Tk40GraphicPart::Kammer, Tk40GraphicPart::Stutzen, Tk40GraphicPart::DocumentMode};
    for (auto _ : state) {
        // Drops the drawings before each pass, so that the calls below build them again instead of
        // returning kept ones.
        p.Verteiler->InvalidateGraphic();
        benchmark::DoNotOptimize(p.Verteiler->GetGraphic2D(TNLSight::Front, parts));
        benchmark::DoNotOptimize(p.Verteiler->GetGraphic2D(TNLSight::Above, parts));
        // The cast needs no check: Planned sets Ok only after the same list passed a dynamic_cast.
        benchmark::DoNotOptimize(
            static_cast<k40::Tk40VerAbschnittList*>(p.Verteiler->GetAbschnittList())->GetAufbauelementeGraphic());
    }
}
BENCHMARK(BM_ProductDrawings)->Unit(benchmark::kMillisecond);

// The product's drawings are not invalidated in the loop, so the figure is about the pages and not
// about drawing the manifold.
void BM_PageLayoutAndMerge(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    int32_t pages = 0;
    for (auto _ : state) {
        p.Group->Execute(); // new documents: every page is laid out again
        pages = p.Group->GetGraphicDocument(p.Request())->GetPageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PageLayoutAndMerge)->Unit(benchmark::kMillisecond);

void BM_PdfWrite(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    p.Group->Execute();
    // Laid out once before the loop, so only the PDF output is timed. The group hands out a plain
    // pointer, which is not deleted here.
    TNLGraphicDocument* d = p.Group->GetGraphicDocument(p.Request());
    int64_t bytes = 0;
    for (auto _ : state) {
        // A new buffer for each pass, so that bytes is the size of one PDF and not of several
        // written in a row.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        d->SaveAsPDF(&buffer);
        bytes = buffer.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PdfWrite)->Unit(benchmark::kMillisecond);

// Drops the drawings and the documents before each pass, so drawing, layout and PDF output are all
// paid for again.
void BM_WholeRequest(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    for (auto _ : state) {
        p.Verteiler->InvalidateGraphic();
        p.Group->Execute();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        p.Group->SaveToStream(&buffer, p.Request());
    }
}
BENCHMARK(BM_WholeRequest)->Unit(benchmark::kMillisecond);

void BM_EqualRepeatedRequest(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    p.Group->Execute();
    // Kept in a variable, so that building the request is not part of the time.
    kp7::Tkp7DocData request = p.Request();
    p.Group->GetGraphicDocument(request);
    // The document was fetched in colour just before and is now asked for in monochrome, so the
    // first pass differs from that request in its style sheet; from the second pass on each
    // request equals the one before.
    request.StyleSheet = kp7::KP7PrintMonochromeStyleSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Group->GetGraphicDocument(request));
}
// Shown in microseconds, as the goal for this case is below one millisecond.
BENCHMARK(BM_EqualRepeatedRequest)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    // Has to come before the application object, which chooses its platform while it is
    // constructed; offscreen lets the run do without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The same list serves start and shutdown, so a library added here is covered by both.
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp,     &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibOccStartUp,  &tdb40::kTDB40StartUp,
                                         &k40::kK40StartUp,     &kp7::kKP7StartUp};
    StartUpLibraries(units);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    ShutDownLibraries(units);
    return 0;
}
