// Reads a STEP file as K40OCC's loader reads it and prints the volume of every solid it holds,
// a line "solid <volume>" each, in cubic millimetres (the reader prints its own lines too). The program's tests, which load the kernel only at
// run time and include none of its headers, measure their STEP exports with it.
//
//   k40occ-step-volumes <file.step>
// Exit status 0 when the file was read, 1 when it could not be, 2 on a wrong call.

#include "k40occ/K40OCCRead.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.step>\n", argv[0]);
        return 2;
    }
    try {
        STEPControl_Reader reader;
        const TopoDS_Shape shape = k40occ::ReadStepShape(reader, argv[1], "STEP Read Error");
        if (shape.IsNull())
            return 0;
        for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
            GProp_GProps props;
            BRepGProp::VolumeProperties(e.Current(), props);
            std::printf("solid %.6f\n", props.Mass());
        }
    } catch (const Standard_Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.GetMessageString());
        return 1;
    }
    return 0;
}
