// Reducers between two pipe diameters, bottom end at Z = 0, top end at Z = Length.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCOutline.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <iterator>

using namespace k40occ;

namespace {

// Builds hollow reducers in two ways. The coaxial one revolves the four-cornered section of its
// wall; the eccentric one lofts an outer and an inner solid between end circles along a straight
// path and cuts one from the other. EndCircle and Loft serve the eccentric case only, and both
// entries hand their shape back through ResultFrame.
TopoDS_Wire EndCircle(const gp_Pnt& centre, double dz, double radius)
{
    const gp_Circ circle(gp_Ax2(centre, gp_Dir(0, 0, dz)), radius);
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
}

TopoDS_Shape Loft(const TopoDS_Wire& path, const TopoDS_Wire& top, const TopoDS_Wire& bottom)
{
    BRepOffsetAPI_MakePipeShell shell(path);
    // Both flags are off so that the circles stay where they stand, neither moved to the path nor
    // turned square to it. The path of an eccentric reducer is slanted, while its ends must remain
    // horizontal.
    shell.Add(top, Standard_False, Standard_False);
    shell.Add(bottom, Standard_False, Standard_False);
    shell.Build();
    // Needs the finished Build. It closes the ends; without it the result would be an open skin
    // with no volume to cut.
    shell.MakeSolid();
    return shell.Shape();
}

} // namespace

extern "C" {

bool OCC_MakeReducerCoaxial(const TReducerData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TReducerData& p = *data;
        const double rt = p.DiameterTop * 0.5, rb = p.DiameterBottom * 0.5, t = p.WallThickness;
        // Diameters 100 at the bottom and 60 at the top, wall 4 and Length 80 give (46, 0), (50,
        // 0), (30, 80) and (26, 80). The wall is measured horizontally, so it is thinner across
        // the slope.
        const CornerXZ corners[] = {{rb - t, 0}, {rb, 0}, {rt, p.Length}, {rt - t, p.Length}};
        return RevolveOutline(corners, static_cast<int>(std::size(corners)));
    });
}

bool OCC_MakeReducerEccentric(const TReducerData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TReducerData& p = *data;
        // Shifts the top centre so that both ends touch the same line on the +X side: for 100 and
        // 60, e = 20, and 20 + 30 equals the bottom radius 50.
        const double e = (p.DiameterBottom - p.DiameterTop) * 0.5, t = p.WallThickness;
        const gp_Pnt cb(0, 0, 0), ct(e, 0, p.Length);
        const TopoDS_Wire path = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(cb, ct).Edge());
        const TopoDS_Wire topOuter = EndCircle(ct, 1, p.DiameterTop * 0.5);
        // The inner circles face down at both ends, so each loft joins two circles of the same
        // direction.
        const TopoDS_Wire topInner = EndCircle(ct, -1, (p.DiameterTop - 2 * t) * 0.5);
        const TopoDS_Wire bottomOuter = EndCircle(cb, 1, p.DiameterBottom * 0.5);
        const TopoDS_Wire bottomInner = EndCircle(cb, -1, (p.DiameterBottom - 2 * t) * 0.5);
        const TopoDS_Shape outer = Loft(path, topOuter, bottomOuter);
        const TopoDS_Shape inner = Loft(path, topInner, bottomInner);
        BRepAlgoAPI_Cut cut(outer, inner);
        return NewShapeHandle(cut.Shape());
    });
}

} // extern "C"
