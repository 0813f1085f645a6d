/*
 * Times two lookups: an object by its 64-bit ID in an owner, and the position of an object in a
 * link list. Both benchmarks register the types through Init, fill a TFilledOwner and draw their
 * random probes before the timed loop, which then only cycles through them.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomLinkList.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwner.h"

namespace nlib::ownerbench {

/// A linkable object of segment 3.
class TBenchPart : public TNLNode {
    NL_OBJECT(TBenchPart, TNLNode)
public:
    using TNLNode::TNLNode;
    uint16_t GetSegmentID() const override { return 3; }
};

NL_REGISTER_CLASS(TBenchPart, "OwnerBench") {}

void Init()
{
    static bool done = false;
    // Each benchmark calls Init, and Google Benchmark may enter a benchmark function several
    // times, so the registration must run just once.
    if (done)
        return;
    done = true;
    RegisterNLibCore();
    TypeRegistry::BeginRegistration(u"OwnerBench");
    TypeOf<TBenchPart>();
    TypeRegistry::EndRegistration();
    InitNLibCore();
}

/// An owner with `count` objects in one segment, each held by one link list entry.
struct TFilledOwner {
    explicit TFilledOwner(int count)
    {
        for (int i = 0; i < count; ++i)
            list.Add(new TBenchPart(&owner));
    }
    // The order of these members matters: holder needs owner and list needs holder, and
    // destruction runs in reverse, so owner goes last.
    TNLOwner owner;
    TNLNode holder{&owner};
    TNLCustomLinkList list{&holder};
};

void BM_GetObjByRandomId(benchmark::State& state)
{
    Init();
    TFilledOwner f(50000);
    std::mt19937 random(42);
    std::uniform_int_distribution<uint32_t> pick(1, 50000);
    std::vector<int64_t> ids(4096);
    // The segment fills the upper 32 bits and the number the lower ones: segment 3 with number 7
    // gives 12884901895.
    for (int64_t& id : ids)
        id = (int64_t(3) << 32) | pick(random);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.owner.GetObj(ids[i]));
        // The mask wraps 4095 + 1 to 0 and works only while the size of ids is a power of two.
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_GetObjByRandomId);

void BM_LinkListIndexOf(benchmark::State& state)
{
    Init();
    const int n = int(state.range(0));
    TFilledOwner f(n);
    std::mt19937 random(7);
    // Both bounds are inclusive, hence n - 1 as the last index.
    std::uniform_int_distribution<int> pick(0, n - 1);
    std::vector<TNLCustomObject*> probes(1024);
    for (TNLCustomObject*& p : probes)
        p = f.list.GetObj(pick(random));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.list.IndexOf(probes[i]));
        i = (i + 1) & 1023;
    }
}
BENCHMARK(BM_LinkListIndexOf)->Arg(10)->Arg(100)->Arg(1000);

} // namespace nlib::ownerbench
