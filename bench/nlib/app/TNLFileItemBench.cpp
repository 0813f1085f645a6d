// Closing the outermost change bracket of an open document whose type keeps a safety copy:
// the undo snapshot in memory plus the safety copy written through a temporary file, for a
// data object of about 2 MB stored.
//
// Goal: 50 ms or less per bracket.

#include <benchmark/benchmark.h>

#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/math/NLibMathInit.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace nlib::filebench {

class TBenchNote : public TNLNode {
    NL_OBJECT(TBenchNote, TNLNode)
public:
    using TNLNode::TNLNode;
    QString Text;
    double Value = 0;
};

class TBenchDoc : public TNLListNode<TBenchNote> {
    NL_OBJECT(TBenchDoc, TNLListNode<TBenchNote>)
public:
    using TNLListNode<TBenchNote>::TNLListNode;
};

NL_REGISTER_CLASS(TBenchNote, "FileBench")
{
    // These two registered fields are the payload of each note in the stored file; a member added
    // to the class without a line here is not registered for IO.
    c.Field(u"FText", &TBenchNote::Text).IO();
    c.Field(u"FValue", &TBenchNote::Value).IO();
}
NL_REGISTER_CLASS(TBenchDoc, "FileBench") {}

namespace {

void RegisterBenchTypes()
{
    // The types are touched between Begin and End so that they register under this unit name, the
    // element type first, then the list base, then the document built on both.
    TypeRegistry::BeginRegistration(u"FileBench");
    TypeOf<TBenchNote>();
    TypeOf<TNLListNode<TBenchNote>>();
    TypeOf<TBenchDoc>();
    TypeRegistry::EndRegistration();
}

void BM_EndOfOutermostBracketWithSafetyCopy(benchmark::State& state)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp};
    // The benchmark library may call this function several times while it looks for an iteration
    // count. The static initializer runs the start-up in the first call only.
    static const bool started = (StartUpLibraries(units, &RegisterBenchTypes), true);
    (void)started;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anlage.kp7"));
    {
        // This document only produces the file. Its scope ends before the handler opens the file,
        // so two copies of the data are not held during the measurement.
        TBenchDoc doc;
        for (int i = 0; i < 10000; ++i) {
            auto* note = static_cast<TBenchNote*>(doc.Add());
            // 90 letters per note, running through a to z: note 27 is all 'b'. With 10,000 notes
            // that is 900,000 characters.
            note->Text = QString(90, QChar(u'a' + i % 26));
            note->Value = i * 0.5;
        }
        TNLIO::Save(file, &doc, TNLStreamTyp::Bin);
    }
    TNLFileHandler handler;
    // foCrashProtection is the option that asks for the safety copy; without it the bracket would
    // measure less work.
    handler.RegisterFileClass(QStringLiteral("Bench"), QStringLiteral("neu"), QStringLiteral("*.kp7"),
                              &TypeOf<TBenchDoc>(), nullptr,
                              {TNLFileClassOption::foNew, TNLFileClassOption::foOpen, TNLFileClassOption::foSave,
                               TNLFileClassOption::foClose, TNLFileClassOption::foCrashProtection});
    TNLFileItem* item = handler.Open(file);
    if (!item) {
        state.SkipWithError("open failed");
        return;
    }
    auto* data = static_cast<TBenchDoc*>(item->Data());
    for (auto _ : state) {
        data->BeginUpdate();
        // A real change in each iteration, made inside the outermost bracket, so that EndUpdate
        // has something new to keep.
        static_cast<TBenchNote*>(data->GetItem(0))->Value += 1;
        data->EndUpdate();
    }
    state.counters["stored_bytes"] = double(QFileInfo(file).size());
    state.counters["safety_bytes"] = double(QFileInfo(TNLFileItem::GetSafetyFileName(file)).size());
}
BENCHMARK(BM_EndOfOutermostBracketWithSafetyCopy)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nlib::filebench

NL_INSTANTIATE_LIST_NODE(nlib::filebench::TBenchNote)
