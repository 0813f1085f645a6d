// k40occ-probe <step|iges|stl|brep|obj|vrml> <file> [<shape file>]: reads one CAD file with the
// library's own reader code in a process of its own. Exit status 0 only when the file was read
// and the transfer gave a shape, and, with a shape file, that shape was written there in the
// kernel's BREP format (the library then reads that file instead of the original); a damaged
// file that crashes the kernel's reader, or makes it allocate without end, takes only this
// process down.

#include "k40occ/K40OCCRead.h"

#include <BRepTools.hxx>
#include <IGESControl_Reader.hxx>
#include <Message_ProgressRange.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Shape.hxx>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// The most memory one read may take. Some damaged files make the kernel's readers allocate
// without end (a BREP file of 2 KB reached 20 GB in a minute); the catalogue's real parts need
// a small part of this.
constexpr unsigned long kMemoryLimitMb = 3072;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define K40OCC_PROBE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define K40OCC_PROBE_ASAN 1
#endif

#ifdef K40OCC_PROBE_ASAN
// Under the address sanitizer the address space is the sanitizer's: the resident size is
// bounded instead.
extern "C" const char* __asan_default_options() { return "hard_rss_limit_mb=3072"; }
#endif

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        _exit(2);
    // The program that started the probe kills it after the time limit. Should that program
    // end first, the probe ends with it (unless it ended before this line), and a read that
    // loops without end stops at the time limit in CPU seconds all the same (a damaged BREP
    // file of 2 KB never returns).
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit cpu{k40occ::ProbeTimeLimitMs / 1000, k40occ::ProbeTimeLimitMs / 1000};
    setrlimit(RLIMIT_CPU, &cpu);
#ifndef K40OCC_PROBE_ASAN
    const rlimit memory{kMemoryLimitMb << 20, kMemoryLimitMb << 20};
    setrlimit(RLIMIT_AS, &memory);
#endif
    bool read = false;
    try {
        TopoDS_Shape shape;
        if (std::strcmp(argv[1], "step") == 0) {
            STEPControl_Reader reader;
            shape = k40occ::ReadStepShape(reader, argv[2], "STEP Read Error");
        } else if (std::strcmp(argv[1], "iges") == 0) {
            IGESControl_Reader reader;
            shape = k40occ::ReadIgesShape(reader, argv[2], "IGES Read Error");
        } else if (std::strcmp(argv[1], "stl") == 0) {
            shape = k40occ::ReadStlShape(argv[2], "STL Read Error");
        } else if (std::strcmp(argv[1], "brep") == 0) {
            shape = k40occ::ReadBrepShape(argv[2], "BREP Read Error");
        } else if (std::strcmp(argv[1], "obj") == 0) {
            shape = k40occ::ReadObjShape(argv[2], "OBJ Read Error");
        } else if (std::strcmp(argv[1], "vrml") == 0) {
            shape = k40occ::ReadVrmlShape(argv[2], "VRML Read Error");
        } else {
            _exit(2);
        }
        read = !shape.IsNull();
        // Triangles kept, so that a mesh-only shape comes back whole.
        if (read && argc == 4)
            read = BRepTools::Write(shape, argv[3], Standard_True, Standard_False,
                                    TopTools_FormatVersion_VERSION_3, Message_ProgressRange());
    } catch (...) {
        read = false;
    }
    // Straight out: the answer is known, and the kernel's objects need no tidying (nor the leak
    // check of a sanitized build, which would change the exit status).
    _exit(read ? 0 : 1);
}
