// The product drawing view on a manifold of 4 sections of 30 nozzles planned on the demo
// database: the view's drawing refresh after a switch between front and top view, beside the
// product's own drawing build for the same switch, so that the view's share (border, margins,
// the painter's deep copy) shows. Goal (Release): the view's share under 50 ms.
#include "../../QtWidgetsBench.h"
#include "kp7/frame/TfrmK40GraphicPainterView.h"
#include "kp7/frame/TfrmK40ProductView.h"

#include "k40/K40BenchDemo.h"
#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "kp7/doc/KP7Init.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/util/StartUp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/types/K40Types.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace nlib;

namespace {

struct TakeOver {
    void Show(TNLMessageList*, bool& ATakeOver) { ATakeOver = true; }
};

void RunPosted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::processEvents();
}

/// A manifold of 4 sections of 30 nozzles in the upper rows, shown in a product view.
struct TPlanned {
    TakeOver takeOver;
    std::unique_ptr<TNLOwner> File;
    kp7::Tkp7Project* Project;
    k40::Tk40Modul* Modul;
    std::unique_ptr<kp7::TfrmK40ProductView> View;

    explicit TPlanned(tdb40::TTDB40* ATdb)
    {
        SuperValueHandler().OnShowMessages = TNLShowMessageEvent(&takeOver, &TakeOver::Show);
        File = std::make_unique<TNLOwner>();
        File->SetSubOwner(ATdb);
        Project = new kp7::Tkp7Project(File.get());
        Modul = Project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
        for (int section = 0; section < 4; ++section) {
            TNLSuperValue::BeginUpdate(Modul);
            TNLListNodeSuperValue* sections = Verteiler()->GetSVAbschnittList();
            k40::Tk40VerAbschnitt* a = nullptr;
            if (section == 0)
                a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->List()->GetItem(1));
            else {
                sections->Insert(2 * section, &TypeOf<k40::Tk40VerbindungAbschnVerkn>());
                a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->Insert(2 * section + 1, &TypeOf<k40::Tk40VerAbschnitt>()));
            }
            for (int k = 0; k < 30; ++k)
                a->GetSVPrimaryList()->Insert(0);
            TNLSuperValue::EndUpdate();
        }
        View = std::make_unique<kp7::TfrmK40ProductView>();
        View->resize(1200, 800);
        View->SetData(Verteiler());
        View->show();
        View->UpdateMain();
        RunPosted();
    }
    ~TPlanned()
    {
        View.reset();
        delete Project;
        File.reset();
        SuperValueHandler().OnShowMessages = {};
    }
    kp7::Tkp7Verteiler* Verteiler() const { return dynamic_cast<kp7::Tkp7Verteiler*>(Modul->Product()); }
    tdb40::Tk40GraphicParts Parts() const
    {
        tdb40::Tk40GraphicParts parts = Verteiler()->GetPreviewParts() * Verteiler()->GetPreviewPartsEnabled();
        parts.Include(tdb40::Tk40GraphicPart::ScreenMode);
        return parts;
    }
};

k40::bench::TK40BenchDemo& Demo()
{
    static k40::bench::TK40BenchDemo demo;
    return demo;
}

/// The product's drawing for the other side each time: what the view asks of the model.
void BM_SideSwitchGetGraphic2DOnly(benchmark::State& state)
{
    TPlanned p(Demo().Tdb);
    const tdb40::Tk40GraphicParts parts = p.Parts();
    int i = 0;
    for (auto _ : state) {
        const TNLSight sight = (i++ % 2) ? TNLSight::Front : TNLSight::Above;
        benchmark::DoNotOptimize(p.Verteiler()->GetGraphic2D(sight, parts));
    }
    state.counters["elements"] = double(p.Verteiler()->GetGraphic2D(TNLSight::Front, parts)->Count());
}
BENCHMARK(BM_SideSwitchGetGraphic2DOnly)->Unit(benchmark::kMillisecond);

/// The view's pieces one by one for the other side each time: the border in world units and
/// the painter's deep copy of the drawing.
void BM_SideSwitchGraphicBorder(benchmark::State& state)
{
    TPlanned p(Demo().Tdb);
    const tdb40::Tk40GraphicParts parts = p.Parts();
    int i = 0;
    for (auto _ : state) {
        const TNLSight sight = (i++ % 2) ? TNLSight::Front : TNLSight::Above;
        benchmark::DoNotOptimize(p.Verteiler()->GetGraphicBorder(sight, parts, p.View->frmK40GraphicPainterView1->StyleSheet()));
    }
}
BENCHMARK(BM_SideSwitchGraphicBorder)->Unit(benchmark::kMillisecond);

void BM_PainterDeepCopy(benchmark::State& state)
{
    TPlanned p(Demo().Tdb);
    TNLGraphicGroup* graphic = p.Verteiler()->GetGraphic2D(TNLSight::Front, p.Parts());
    for (auto _ : state) {
        std::unique_ptr<TNLGraphicGroup> copy(graphic->Clone());
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_PainterDeepCopy)->Unit(benchmark::kMillisecond);

/// The same copy through the object stream in memory, which the group copy gives field by
/// field: the measure of what the direct copy saves.
void BM_PainterStreamCopy(benchmark::State& state)
{
    TPlanned p(Demo().Tdb);
    TNLGraphicGroup* graphic = p.Verteiler()->GetGraphic2D(TNLSight::Front, p.Parts());
    for (auto _ : state) {
        std::unique_ptr<TObject> copy(TNLIO::Clone(graphic));
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_PainterStreamCopy)->Unit(benchmark::kMillisecond);

/// The view's refresh after a press of the other side's button: the same drawing build plus
/// border, margins and the painter's copy.
void BM_SideSwitchUpdGraphic(benchmark::State& state)
{
    TPlanned p(Demo().Tdb);
    int i = 0;
    for (auto _ : state) {
        const bool front = (i++ % 2) != 0;
        p.View->bVorderansicht->SetDown(front);
        p.View->bDraufsicht->SetDown(!front);
        p.View->updGraphic();
    }
}
BENCHMARK(BM_SideSwitchUpdGraphic)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp, &kNLibGraphicsStartUp,
                                         &kNLibUIStartUp,   &kNLibOccStartUp,  &tdb40::kTDB40StartUp, &k40::kK40StartUp,
                                         &kp7::kKP7StartUp};
    return kp7bench::RunWidgetBenchmarks(argc, argv, units);
}
