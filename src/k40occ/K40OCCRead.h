#pragma once

// The CAD file readers, shared by the library's loaders and by the probe program that reads a
// file first in a process of its own: the kernel's readers crash on some damaged files (STEP,
// IGES, VRML, OBJ and STL files, some of a few bytes, BREP files with one byte changed) or never return,
// and only a separate process with a time limit survives that.

#include <string>

class IGESControl_Reader;
class STEPControl_Reader;
class TopoDS_Shape;

namespace k40occ {

// Reads the file with the reader and transfers its roots into one shape; raises the failure
// text when the file cannot be read. The shape may be null when the file holds nothing to
// transfer.
TopoDS_Shape ReadStepShape(STEPControl_Reader& reader, const char* file, const char* failure);
TopoDS_Shape ReadIgesShape(IGESControl_Reader& reader, const char* file, const char* failure);
// The same for the files read by one call: the shape of an STL or BREP file, and for an OBJ file
// one face carrying its merged triangulation (null when it holds no triangle).
TopoDS_Shape ReadStlShape(const char* file, const char* failure);
TopoDS_Shape ReadBrepShape(const char* file, const char* failure);
TopoDS_Shape ReadObjShape(const char* file, const char* failure);
TopoDS_Shape ReadVrmlShape(const char* file, const char* failure);

// The probe program's file name; it lies beside the library.
inline constexpr char ProbeName[] = "k40occ-probe";
// How long the probe may read one file before it is killed as hanging.
inline constexpr int ProbeTimeLimitMs = 120000;

enum class ProbeOutcome {
    Read,     // read the file and transferred a shape
    Failed,   // ended with another exit status: the file cannot be read or holds no shape
    Crashed,  // ended by a signal
    TimedOut, // killed after the time limit
    Missing,  // the program is not there or cannot be started
};

// Runs `probe kind file [shapeFile]` (no shell: the file name is one argument) with output
// thrown away, waits at most timeLimitMs and kills it after that. The child is always reaped.
// With shapeFile the probe writes the shape it read there as a BREP file, and answers Read only
// when that file is written.
ProbeOutcome RunProbe(const std::string& probe, const char* kind, const char* file,
                      int timeLimitMs, const char* shapeFile = nullptr);

// The probe beside the library this code is linked into (found through the code's own address).
std::string ProbePath();

// Probes the file with the probe (the loaders pass ProbePath()); raises failure unless the probe
// read it, and "<failure>: k40occ-probe not found" when the probe is missing: a file is never
// read unprotected.
void ProbeOrRaise(const std::string& probe, const char* kind, const char* file,
                  const char* failure);

// Reads the file in the probe only, which hands the shape back as a BREP file in a folder of
// this process's own (mode 0700, removed afterwards); the shape is read from there. The kernel's
// STEP and IGES translators keep some of what they read on damaged files for ever: read in the
// probe, none of it stays in the program. Raises as ProbeOrRaise, and failure when the
// handed-back file cannot be read.
TopoDS_Shape ReadInProbe(const std::string& probe, const char* kind, const char* file,
                         const char* failure);

} // namespace k40occ
