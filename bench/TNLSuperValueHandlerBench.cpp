// The value handler on a module of N nodes of twenty values (500, 5,000 and 50,000 nodes),
// with and without one warning per node in every run: one user change with the revalidation of the whole
// module, a full update, and the first validation. The counter per_value is the time of an
// iteration divided by the values of the module (seconds).
//
// Goals, in one run: the cost per value at 50,000 nodes at most twice the cost at 500; with
// one warning per node at most 1.5 times the cost without.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"

namespace nlib::svbench {

/// An integer value computed from its input: the next value of its node.
class TBenchInt : public TNLSuperValue {
    NL_OBJECT(TBenchInt, TNLSuperValue)
public:
    using TNLSuperValue::TNLSuperValue;
    TBenchInt* Input = nullptr;
    int Get() const { return IsPrepare() ? m_prepare : m_current; }
    void Set(int v)
    {
        if (!BeginChange())
            return;
        m_prepare = v;
        EndChange();
    }
    void InitPrepareValue() override { m_prepare = m_current; }
    void Commit() override
    {
        if (IsChanged())
            m_current = m_prepare;
        TNLSuperValue::Commit();
    }

private:
    int m_current = 0;
    int m_prepare = 0;
};

/// A node of twenty values, each depending on the one created after it, so that every value
/// but the last waits for a later sweep or pass.
class TBenchNode : public TNLNode {
    NL_OBJECT(TBenchNode, TNLNode)
public:
    explicit TBenchNode(TNLCustomNode* parent = nullptr) : TNLNode(parent)
    {
        for (int i = 0; i < 20; ++i)
            Values.push_back(new TBenchInt(this, TNLValidateEvent(this, &TBenchNode::ValidateValue)));
        for (int i = 0; i + 1 < 20; ++i)
            Values[size_t(i)]->Input = Values[size_t(i) + 1];
    }
    void ValidateValue(TNLSuperValue* sender, bool& valid)
    {
        auto* v = static_cast<TBenchInt*>(sender);
        if (v->CheckAbort({v->Input})) {
            valid = false;
            return;
        }
        // A check of the value as it stands: it warns at every validation of its node,
        // recomputed or not, so every node of the module warns in every run.
        if (Warn && v == Values.front())
            v->Warning(QStringLiteral("Wert außerhalb der Empfehlung"));
        if (v->CheckAbort(valid))
            return;
        if (v->CheckAutoMode(valid))
            return;
        v->Set(v->Input ? v->Input->Get() + 1 : 1);
        valid = true;
    }
    std::vector<TBenchInt*> Values;
    bool Warn = false;
};

/// The module: `count` nodes of twenty values (500 by default); with `warn` the first value
/// of every node warns each time it is validated, so a run over the module raises one warning
/// per node.
class TBenchRoot : public TNLCustomNode {
    NL_OBJECT(TBenchRoot, TNLCustomNode)
public:
    explicit TBenchRoot(TNLCustomNode* parent = nullptr) : TBenchRoot(500, false, parent) {}
    TBenchRoot(int count, bool warn, TNLCustomNode* parent = nullptr) : TNLCustomNode(parent)
    {
        m_nodes.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            m_nodes.push_back(std::make_unique<TBenchNode>(this));
            m_nodes.back()->Warn = warn;
        }
    }
    int32_t GetCount() const override { return int32_t(m_nodes.size()); }
    TNLCustomNode* GetItem(int32_t i) const override { return m_nodes[size_t(i)].get(); }
    TBenchNode& Node(int i) { return *m_nodes[size_t(i)]; }

private:
    std::vector<std::unique_ptr<TBenchNode>> m_nodes;
};

NL_REGISTER_CLASS(TBenchInt, "SVBench") {}
NL_REGISTER_CLASS(TBenchNode, "SVBench") {}
NL_REGISTER_CLASS(TBenchRoot, "SVBench") {}

void Init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterNLibCore();
    TypeRegistry::BeginRegistration(u"SVBench");
    TypeOf<TBenchRoot>();
    TypeOf<TBenchNode>();
    TypeOf<TBenchInt>();
    TypeRegistry::EndRegistration();
    InitNLibCore();
}

/// One user change in one node of a validated module, then the revalidation of the whole
/// module (every value prepared and looked at; unchanged inputs keep their contents).
void PerValue(benchmark::State& state)
{
    // The warnings of the last run: one per node with warnings on, none without.
    state.counters["warnings"] =
        double(SuperValueHandler().UpdateMessageList()->GetMessageCount(TNLMessageState::msWarning));
    state.counters["per_value"] = benchmark::Counter(double(state.range(0)) * 20 * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int warn : {0, 1})
        for (int nodes : {500, 5000, 50000})
            b->Args({nodes, warn});
    b->ArgNames({"nodes", "warn"});
}

void BM_ChangeAndRevalidate(benchmark::State& state)
{
    Init();
    const int count = int(state.range(0));
    TBenchRoot root(count, state.range(1) != 0);
    SuperValueHandler().Update(&root);
    int n = 0;
    double passes = 0;
    double validateSeconds = 0;
    for (auto _ : state) {
        root.Node(count / 2).Values[19]->Set(++n);
        passes += SuperValueHandler().PassCount();
        validateSeconds += SuperValueHandler().ValidateTime();
    }
    if (root.Node(count / 2).Values[0]->Get() != n + 19)
        state.SkipWithError("the change did not reach the first value of the chain");
    state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
    state.counters["passes_ms"] = benchmark::Counter(validateSeconds * 1e3, benchmark::Counter::kAvgIterations);
    PerValue(state);
}
BENCHMARK(BM_ChangeAndRevalidate)->Apply(Sizes)->Unit(benchmark::kMillisecond);

/// The same with every value counting as changed (UpdateAll): every callback recomputes.
void BM_UpdateAll(benchmark::State& state)
{
    Init();
    TBenchRoot root(int(state.range(0)), state.range(1) != 0);
    SuperValueHandler().Update(&root);
    double passes = 0;
    for (auto _ : state) {
        SuperValueHandler().UpdateAll(&root);
        passes += SuperValueHandler().PassCount();
    }
    state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
    PerValue(state);
}
BENCHMARK(BM_UpdateAll)->Apply(Sizes)->Unit(benchmark::kMillisecond);

/// The first validation of a new module: the value lists learn their order.
void BM_FirstValidation(benchmark::State& state)
{
    Init();
    double passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_unique<TBenchRoot>(int(state.range(0)), state.range(1) != 0);
        state.ResumeTiming();
        SuperValueHandler().Update(root.get());
        passes += SuperValueHandler().PassCount();
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
    PerValue(state);
}
BENCHMARK(BM_FirstValidation)->Apply(Sizes)->Unit(benchmark::kMillisecond);

} // namespace nlib::svbench
