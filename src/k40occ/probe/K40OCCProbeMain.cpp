// k40occ-probe <step|iges|stl|brep|obj|vrml> <file>: reads one CAD file with the library's own reader code in a
// process of its own. Exit status 0 only when the file was read and the transfer gave a shape;
// a damaged file that crashes the kernel's reader takes only this process down.

#include "k40occ/K40OCCRead.h"

#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Shape.hxx>

#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        _exit(2);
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
    } catch (...) {
        read = false;
    }
    // Straight out: the answer is known, and the kernel's objects need no tidying (nor the leak
    // check of a sanitized build, which would change the exit status).
    _exit(read ? 0 : 1);
}
