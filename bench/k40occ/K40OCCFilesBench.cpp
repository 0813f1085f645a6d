// A tube cut by 24 cylinders as one list cut and as 24 single cuts, and the export of 300 placed
// parts per format (time and file size).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "k40occ/K40OCC.h"

namespace {

TOCC_Matrix34Data Placement(double x, double y, double z, bool alongX)
{
    // Starts as all zeros, so each branch sets only the entries of its rotation that are not zero.
    TOCC_Matrix34Data m{};
    if (alongX) { // the Z axis turned onto X
        m.a13 = 1;
        m.a22 = 1;
        // The minus sign keeps the determinant at +1, a pure turn; with +1 here the part would be
        // mirrored. A point (0, 0, 200) goes to (200, 0, 0) before the shift.
        m.a31 = -1;
    } else {
        m.a11 = m.a22 = m.a33 = 1;
    }
    m.a14 = x;
    m.a24 = y;
    m.a34 = z;
    return m;
}

// Folds a builder's outcome into one handle, 0 meaning failure. The result must come by reference:
// callers fill it in the first argument of the same call, and a copy might be taken before the
// builder has run.
TOCC_Handle Make(bool ok, const TOCC_ResultData& r)
{
    return ok ? r.Handle : 0;
}

// Owns one reference to the tube and to each drill and gives them back at the end of the scope. A
// copy would release the same handles twice, so keep it a plain local.
struct Drilling {
    TOCC_Handle tube = 0;
    std::vector<TOCC_Handle> drills;
    Drilling()
    {
        TOCC_ResultData r{};
        const TTubeData t{100, 1000, 5};
        tube = Make(OCC_MakeTube(&t, &r), r);
        for (int i = 0; i < 24; ++i) {
            TOCC_ResultData c{};
            const TCylinderData d{20, 200};
            const TOCC_Handle h = Make(OCC_MakeCylinder(&d, &c), c);
            // The drills stand 40 apart along the tube, from 20 for the first to 940 for the last,
            // within its 1000. The shift of -100 in x centres a drill of 200 on the tube's axis.
            const TOCC_Matrix34Data m = Placement(-100, 0, 20 + i * 40, true);
            OCC_PrsMgr_PresentableObject_SetLocation(h, &m);
            drills.push_back(h);
        }
    }
    ~Drilling()
    {
        OCC_Standard_Transient_DecrementRefCounter(tube);
        for (TOCC_Handle h : drills)
            OCC_Standard_Transient_DecrementRefCounter(h);
    }
};

void BM_TubeListCut24(benchmark::State& state)
{
    Drilling d;
    for (auto _ : state) {
        // The counts 1 and 24 must match the arrays behind them; the 24 repeats the loop bound in
        // the constructor of Drilling.
        const TOCC_Handle r = OCC_AIS_Cut_ShapeList_ShapeList(1, &d.tube, 24, d.drills.data(), nullptr);
        if (r == 0) {
            state.SkipWithError("list cut failed");
            return;
        }
        OCC_Standard_Transient_DecrementRefCounter(r);
    }
}

void BM_TubeSingleCuts24(benchmark::State& state)
{
    Drilling d;
    for (auto _ : state) {
        TOCC_Handle current = d.tube;
        // The loop below releases whatever it has just cut, and at first that is the shared tube.
        // This extra reference is the one it gives back, so the tube is still there for the next
        // pass.
        OCC_Standard_Transient_IncrementRefCounter(current);
        for (TOCC_Handle drill : d.drills) {
            const TOCC_Handle next = OCC_AIS_Cut_Shape_Shape(current, drill, nullptr);
            // Released before the check, so a failed cut leaves no intermediate solid behind when
            // the function returns.
            OCC_Standard_Transient_DecrementRefCounter(current);
            current = next;
            if (current == 0) {
                state.SkipWithError("single cut failed");
                return;
            }
        }
        OCC_Standard_Transient_DecrementRefCounter(current);
    }
}

using Save = void (*)(const char* const*, std::int32_t, const TOCC_Handle*, TOCC_ErrorCallback);

// Fits the STEP export, which takes one more argument than the others, to the common Save
// signature.
void SaveStep(const char* const* f, std::int32_t n, const TOCC_Handle* o, TOCC_ErrorCallback c)
{
    OCC_IO_STEP_Save(f, n, o, 0, c);
}

void Fail(const char* const* message)
{
    std::fprintf(stderr, "export failed: %s\n", *message);
}

void Export300(benchmark::State& state, Save save, const char* extension)
{
    std::vector<TOCC_Handle> parts;
    for (int i = 0; i < 300; ++i) {
        TOCC_ResultData r{};
        const TFlatSteelData d{200, 40, 5};
        const TOCC_Handle h = Make(OCC_MakeFlatSteel(&d, &r), r);
        // The integer remainder and quotient give 20 columns and 15 rows: part 45 stands in column
        // 5 and row 2, at (250, 20).
        const TOCC_Matrix34Data m = Placement((i % 20) * 50.0, (i / 20) * 10.0, 0, false);
        OCC_PrsMgr_PresentableObject_SetLocation(h, &m);
        parts.push_back(h);
    }
    // The process id keeps runs going on at the same time from writing to one file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("k40occ-bench-" + std::to_string(::getpid()) + "." + extension);
    const std::string name = path.string();
    // Points into name, which must therefore stay unchanged until the last save.
    const char* file = name.c_str();
    for (auto _ : state)
        save(&file, 300, parts.data(), Fail);
    std::error_code error;
    // Every pass writes the same path, so this is the size after the last one. The error overload
    // does not throw; for a missing file it yields the largest unsigned value, seen as a huge
    // count.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
    std::filesystem::remove(path, error);
    for (TOCC_Handle h : parts)
        OCC_Standard_Transient_DecrementRefCounter(h);
}

} // namespace

BENCHMARK(BM_TubeListCut24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TubeSingleCuts24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export300, STEP, SaveStep, "stp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export300, IGES, OCC_IO_IGES_Save, "igs")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export300, STL, OCC_IO_STL_Save, "stl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export300, VRML, OCC_IO_VRML_Save, "wrl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export300, BREP, OCC_IO_BREP_Save, "brep")->Unit(benchmark::kMillisecond);
