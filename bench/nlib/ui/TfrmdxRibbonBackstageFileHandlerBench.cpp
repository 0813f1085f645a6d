// Switching between two documents in the main form whose view frames each merge 5 toolbars of
// 10 items into the ribbon, one of them in a context tab: per switch the shown frame unmerges,
// the other merges, and the form's refresh run (tabs, view, data, status bar, buttons) runs.
#include <benchmark/benchmark.h>

#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TfrmdxRibbonBackstageFileHandler.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Times how long the main form takes to switch between two open documents whose frames bring their
// own toolbars. TBenchAppl registers two file classes, each with its own instance of this
// template, so N serves to make two distinct view types. The benchmark opens one document of each
// and alternates PageChanged between them. A frame's updMain merges its bars when it has data and
// takes them out when it has none.
template <int N>
class TBenchView : public TNLCustomFrame {
public:
    explicit TBenchView(QWidget* owner) : TNLCustomFrame(owner)
    {
        m_bars.Owner = this;
        for (int b = 0; b < 5; ++b) {
            TNLBar* bar = m_bars.AddBar(u"tb%1"_s.arg(b), u"Leiste %1.%2"_s.arg(N).arg(b));
            for (int i = 0; i < 10; ++i)
                bar->AddLink(m_bars.AddItem(TNLBarItemKind::LargeButton, {}, u"Befehl %1"_s.arg(i)));
        }
        m_handler = std::make_unique<TNLChildBarHandler>(&m_bars);
        m_handler->Register(u"*"_s, u"Ansicht"_s);
        m_handler->Register(u"tb4"_s, u"3D"_s, u"3D-Ansicht"_s, true);
    }
    // The handler was given the address of m_bars, so it goes first, while the bars still exist.
    ~TBenchView() override { m_handler.reset(); }
    void updMain() override
    {
        if (Data())
            m_handler->Merge();
        else
            m_handler->Unmerge();
    }

private:
    TNLBarManager m_bars;
    std::unique_ptr<TNLChildBarHandler> m_handler;
};

// Both file classes use the same object type and differ in view, name and file pattern. A and B
// are kept for the calls of NewDocument.
class TBenchAppl : public TNLFileHandlerAppl {
public:
    TBenchAppl()
    {
        SetApplName(u"Bench"_s);
        // A switch needs two documents open at the same time.
        FileHandler().SetMode(TFileHandlerMode::fhmMulti);
        const TNLFileClassOptions o{TNLFileClassOption::foNew, TNLFileClassOption::foClose};
        A = FileHandler().RegisterFileClass(u"A"_s, u"a"_s, u"*.kpa"_s, &TypeOf<TNLCustomObject>(),
                                            ViewClassOf<TBenchView<1>>(), o);
        B = FileHandler().RegisterFileClass(u"B"_s, u"b"_s, u"*.kpb"_s, &TypeOf<TNLCustomObject>(),
                                            ViewClassOf<TBenchView<2>>(), o);
    }
    QString GetPipeName() const override { return u"kp7-bench-mainform"_s; }
    TNLFileClass* A = nullptr;
    TNLFileClass* B = nullptr;
};

void BM_SwitchDocumentsWithMergedFrames(benchmark::State& state)
{
    TBenchAppl appl;
    {
        // The inner block ends the form before appl, and the deferred deletes it leaves behind are
        // delivered while appl still exists.
        TfrmdxRibbonBackstageFileHandler form;
        form.resize(1200, 800);
        form.show();
        QCoreApplication::processEvents();
        form.NewDocument(appl.A);
        form.NewDocument(appl.B);
        QCoreApplication::processEvents();
        int index = 0;
        for (auto _ : state) {
            form.PageChanged(index);
            // Outside a running event loop, processEvents leaves deferred deletes in the queue, so
            // they are sent separately below; otherwise replaced buttons would pile up from step
            // to step.
            QCoreApplication::processEvents();
            // The replaced ribbon buttons go as they would in the running program's loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            index = 1 - index;
        }
        appl.FileHandler().CloseAll(nullptr);
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SwitchDocumentsWithMergedFrames)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    // Must be set before QApplication is created, which reads it. A platform chosen by the caller
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before app, so the directory outlives it and is deleted on return.
    QTemporaryDir data;
    qputenv("KORPLAN7_DATA", QFile::encodeName(data.path() + u"/"_s));
    QApplication app(argc, argv);
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibUIStartUp};
    StartUpLibraries(units);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    ShutDownLibraries(units);
    return 0;
}
