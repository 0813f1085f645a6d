// The STEP, IGES, STL, BREP and OBJ loaders read a file only after the probe program read it in
// a process of its own: damaged files that crash the kernel's readers fail with the loader's read error, valid
// files still load, and the probe's start, time limit and exit status are checked with small
// stand-in programs.

#include "K40OCCTestSupport.h"

#include <Standard_Failure.hxx>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

#include <unistd.h>

#include "k40occ/K40OCCRead.h"

using namespace k40occtest;
namespace fs = std::filesystem;

namespace {

using Load = bool (*)(const char* const*, TOCC_ResultData*);

const std::string Source = KP7_SOURCE_DIR;
const std::string Probe = std::string(KP7_BIN_DIR) + "/" + k40occ::ProbeName;

class K40OCCProbe : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override
    {
        std::random_device random;
        folder = fs::temp_directory_path() / ("k40occ-probe-" + std::to_string(random()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A stand-in probe: a shell script with the given body.
    std::string Script(const std::string& name, const std::string& body) const
    {
        const fs::path path = folder / name;
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all);
        return path.string();
    }
};

} // namespace

TEST_F(K40OCCProbe, DamagedFilesFailWithTheReadErrorAndValidFilesStillLoad)
{
    struct Case {
        Load load;
        const char* file;
        const char* message; // nullptr: the file loads
    } cases[] = {
        // The kernel's STEP reader crashes on a direction without ratios.
        {OCC_IO_STEP_Load, "fuzz/findings/k40occ_step/empty-direction.stp", "STEP Read Error"},
        // An entity that refers to itself: the kernel's objects would keep each other alive.
        {OCC_IO_STEP_Load, "fuzz/findings/k40occ_step/self-referring-shape-definition.stp",
         "STEP Read Error"},
        {OCC_IO_STEP_Load, "fuzz/findings/k40occ_step/unresolved-edge-reference.stp",
         "STEP Read Error"},
        // The kernel's IGES parameter parser and its curve transfer crash on these.
        {OCC_IO_IGES_Load, "fuzz/findings/k40occ_iges/parameter-parser.igs", "IGES Read Error"},
        {OCC_IO_IGES_Load, "fuzz/findings/k40occ_iges/curve-on-surface-transfer.igs",
         "IGES Read Error"},
        // The kernel's OBJ and STL readers read past their buffer on files of a byte or two.
        {OCC_IO_OBJ_Load, "fuzz/findings/k40occ_obj/one-byte.obj", "OBJ Read Error"},
        {OCC_IO_OBJ_Load, "fuzz/findings/k40occ_obj/two-bytes.obj", "OBJ Read Error"},
        {OCC_IO_STL_Load, "fuzz/findings/k40occ_stl/two-bytes.stl", "STL Read Error"},
        // Files of the fuzzing campaigns that crash the kernel's STL and VRML readers.
        {OCC_IO_STL_Load, "fuzz/findings/k40occ_stl/heap-overflow.stl", "STL Read Error"},
        {OCC_IO_VRML_Load, "fuzz/findings/k40occ_vrml/segv.wrl", "VRML Read Error"},
        // The kernel's BREP reader allocates without end on this one: the probe's memory bound
        // ends it within seconds.
        {OCC_IO_BREP_Load, "fuzz/findings/k40occ_brep/endless-allocation.brep", "BREP Read Error"},
        {OCC_IO_STEP_Load, "fuzz/corpus/k40occ_step/two-parts.stp", nullptr},
        {OCC_IO_IGES_Load, "fuzz/corpus/k40occ_iges/two-parts.igs", nullptr},
        {OCC_IO_STL_Load, "fuzz/corpus/k40occ_stl/cube.stl", nullptr},
        {OCC_IO_BREP_Load, "fuzz/corpus/k40occ_brep/two-parts.brep", nullptr},
        {OCC_IO_VRML_Load, "fuzz/corpus/k40occ_vrml/two-parts.wrl", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Source + "/" + c.file;
        const char* name = path.c_str();
        Result result;
        if (c.message == nullptr) {
            ASSERT_TRUE(c.load(&name, result.ptr())) << result.message();
            EXPECT_GT(Volume(ShapeOf(result.handle())), 0);
        } else {
            EXPECT_FALSE(c.load(&name, result.ptr()));
            // The failure's printed form ends with its text: the usual one, no other.
            const std::string message = result.message();
            const std::string expected = std::string(": ") + c.message;
            EXPECT_TRUE(message.size() >= expected.size() &&
                        message.compare(message.size() - expected.size(), expected.size(),
                                        expected) == 0)
                << message;
            EXPECT_EQ(result.handle(), 0u);
        }
    }
}

// A file with a minor load failure that the kernel translates fine (here an extra point naming
// an entity that is not there) stays loadable: the probe shows it safe.
TEST_F(K40OCCProbe, AFileWithAMinorLoadFailureStillLoads)
{
    std::ifstream in(Source + "/fuzz/corpus/k40occ_step/tube.stp", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind("ENDSEC;");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, "#9000 = CARTESIAN_POINT('',(0.,0.,#8999));\n");
    const std::string path = (folder / "tube-with-dangling-point.stp").string();
    std::ofstream(path, std::ios::binary) << text;
    const char* name = path.c_str();
    Result result;
    ASSERT_TRUE(OCC_IO_STEP_Load(&name, result.ptr())) << result.message();
    EXPECT_GT(Volume(ShapeOf(result.handle())), 0);
}

// A crash in the kernel's reader ends the probe by a signal, or, in the sanitized build, by the
// sanitizer's exit status after its report: either way the file is not read.
TEST_F(K40OCCProbe, TheProbeAnswersZeroOnlyForAFileItReadToAShape)
{
    using k40occ::ProbeOutcome;
    const std::string empty = (folder / "empty.stp").string();
    std::ofstream(empty).flush();
    struct Case {
        const char* kind;
        std::string file;
        bool read;
    } cases[] = {
        {"step", Source + "/fuzz/corpus/k40occ_step/tube.stp", true},
        {"iges", Source + "/fuzz/corpus/k40occ_iges/tube.igs", true},
        {"step", Source + "/fuzz/findings/k40occ_step/empty-direction.stp", false},
        {"iges", Source + "/fuzz/findings/k40occ_iges/parameter-parser.igs", false},
        {"step", empty, false},
        {"step", (folder / "missing.stp").string(), false},
        {"stl", Source + "/fuzz/corpus/k40occ_stl/tetra.stl", true},
        {"brep", Source + "/fuzz/corpus/k40occ_brep/tube.brep", true},
        {"obj", Source + "/fuzz/corpus/k40occ_obj/tetra.obj", true},
        {"obj", Source + "/fuzz/findings/k40occ_obj/one-byte.obj", false},
        {"stl", Source + "/fuzz/findings/k40occ_stl/two-bytes.stl", false},
        // A STEP file named as IGES or BREP gives no shape; an unknown kind is refused.
        {"iges", Source + "/fuzz/corpus/k40occ_step/tube.stp", false},
        {"brep", Source + "/fuzz/corpus/k40occ_step/tube.stp", false},
        {"vrml", Source + "/fuzz/corpus/k40occ_step/tube.stp", false},
        {"wrl", Source + "/fuzz/corpus/k40occ_step/tube.stp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ProbeOutcome outcome =
            k40occ::RunProbe(Probe, c.kind, c.file.c_str(), k40occ::ProbeTimeLimitMs);
        if (c.read)
            EXPECT_EQ(outcome, ProbeOutcome::Read);
        else
            EXPECT_TRUE(outcome == ProbeOutcome::Failed || outcome == ProbeOutcome::Crashed)
                << static_cast<int>(outcome);
    }
}

// STEP and IGES files are read in the probe only: it hands the shape back as a BREP file, which
// holds the same body, and the loaders leave no folder of theirs behind.
TEST_F(K40OCCProbe, StepAndIgesShapesComeBackFromTheProbeAsBrep)
{
    const std::string shapeFile = (folder / "shape.brep").string();
    for (const char* kind : {"step", "iges"}) {
        SCOPED_TRACE(kind);
        const std::string file =
            Source + (kind[0] == 's' ? "/fuzz/corpus/k40occ_step/two-parts.stp" : "/fuzz/corpus/k40occ_iges/two-parts.igs");
        fs::remove(shapeFile);
        ASSERT_EQ(k40occ::RunProbe(Probe, kind, file.c_str(), k40occ::ProbeTimeLimitMs, shapeFile.c_str()),
                  k40occ::ProbeOutcome::Read);
        const double handedBack = Volume(k40occ::ReadBrepShape(shapeFile.c_str(), "BREP Read Error"));
        EXPECT_GT(handedBack, 0);
        // A shape file that cannot be written is no read.
        const std::string nowhere = (folder / "missing" / "shape.brep").string();
        EXPECT_EQ(k40occ::RunProbe(Probe, kind, file.c_str(), k40occ::ProbeTimeLimitMs, nowhere.c_str()),
                  k40occ::ProbeOutcome::Failed);
        // The loader hands out the same body, and its private folder is gone afterwards.
        const fs::path tmp = folder / "tmp";
        fs::create_directories(tmp);
        const char* before = std::getenv("TMPDIR");
        const std::string saved = before ? before : "";
        setenv("TMPDIR", tmp.c_str(), 1);
        const char* name = file.c_str();
        Result result;
        const bool loaded = (kind[0] == 's' ? OCC_IO_STEP_Load : OCC_IO_IGES_Load)(&name, result.ptr());
        if (before)
            setenv("TMPDIR", saved.c_str(), 1);
        else
            unsetenv("TMPDIR");
        ASSERT_TRUE(loaded) << result.message();
        EXPECT_NEAR(Volume(ShapeOf(result.handle())), handedBack, 1e-6 * handedBack);
        EXPECT_TRUE(fs::is_empty(tmp));
    }
    // The kernel's STEP reader keeps part of this damaged file for ever (a fuzzing campaign found
    // it): read in the probe only, it loads and nothing of it stays here, which the leak check
    // of the sanitized build sees at the end of the run.
    const std::string kept = Source + "/fuzz/findings/k40occ_step/kernel-keeps-undefined-content.stp";
    const char* keptName = kept.c_str();
    Result keptResult;
    EXPECT_TRUE(OCC_IO_STEP_Load(&keptName, keptResult.ptr())) << keptResult.message();
}

// A damaged BREP file of a fuzzing campaign on which the kernel's reader never returns: the
// probe is killed at its time limit (here a short one), and a probe whose starter is gone ends
// with it instead of reading on.
TEST_F(K40OCCProbe, AReadThatNeverReturnsEndsAtTheTimeLimitOrWithItsStarter)
{
    const std::string file = Source + "/tests/k40occ/never-returns.brep";
    EXPECT_EQ(k40occ::RunProbe(Probe, "brep", file.c_str(), 1500), k40occ::ProbeOutcome::TimedOut);

    // A starter that ends at once: its probe must not stay behind.
    const std::string pidFile = (folder / "probe.pid").string();
    const std::string starter = Script("starter", "'" + Probe + "' brep '" + file + "' & echo $! > '" + pidFile + "'; sleep 1");
    ASSERT_EQ(k40occ::RunProbe(starter, "brep", file.c_str(), 60000), k40occ::ProbeOutcome::Read);
    std::ifstream in(pidFile);
    int pid = 0;
    ASSERT_TRUE(in >> pid);
    // Gone, or ended and waiting to be reaped by whoever took it over.
    const auto ended = [pid] {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string self, name, state;
        return !(stat >> self >> name >> state) || state == "Z" || state == "X";
    };
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        gone = ended();
        if (!gone)
            usleep(50000);
    }
    EXPECT_TRUE(gone);
    if (!gone)
        kill(pid, SIGKILL);
}

TEST_F(K40OCCProbe, ExitStatusSignalTimeLimitAndAMissingProbe)
{
    const std::string file = (folder / "part.stp").string();
    struct Case {
        std::string probe;
        int timeLimitMs;
        k40occ::ProbeOutcome outcome;
    } cases[] = {
        {Script("read", "exit 0"), 60000, k40occ::ProbeOutcome::Read},
        {Script("fail", "exit 3"), 60000, k40occ::ProbeOutcome::Failed},
        {Script("crash", "kill -SEGV $$"), 60000, k40occ::ProbeOutcome::Crashed},
        // exec: the killed process is the one that hangs, nothing is left behind.
        {Script("hang", "exec sleep 60"), 100, k40occ::ProbeOutcome::TimedOut},
        {(folder / "missing-probe").string(), 60000, k40occ::ProbeOutcome::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        EXPECT_EQ(k40occ::RunProbe(c.probe, "step", file.c_str(), c.timeLimitMs), c.outcome);
    }

    // The loaders' frame: the usual read error, and a clear one when the probe is missing.
    const auto raised = [&](const std::string& probe) -> std::string {
        try {
            k40occ::ProbeOrRaise(probe, "step", file.c_str(), "STEP Read Error");
        } catch (const Standard_Failure& failure) {
            return failure.GetMessageString();
        }
        return "nothing raised";
    };
    EXPECT_EQ(raised(Script("crash2", "kill -SEGV $$")), "STEP Read Error");
    EXPECT_EQ(raised((folder / "missing-probe").string()), "STEP Read Error: k40occ-probe not found");
    EXPECT_EQ(raised(Script("read2", "exit 0")), "nothing raised");
}

TEST_F(K40OCCProbe, TheFileNameReachesTheProbeAsOneArgument)
{
    const std::string seen = (folder / "seen").string();
    const std::string probe =
        Script("echo", "printf '%s|%s|%s' \"$#\" \"$1\" \"$2\" > '" + seen + "'");
    const std::string file = (folder / "a b;$(touch x)'`q`.stp").string();
    ASSERT_EQ(k40occ::RunProbe(probe, "iges", file.c_str(), 60000), k40occ::ProbeOutcome::Read);
    std::ifstream in(seen);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "2|iges|" + file);
    EXPECT_FALSE(fs::exists(folder / "x"));
}
