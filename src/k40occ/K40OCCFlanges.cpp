// Blind and welding-neck flanges: an outline revolved about Z, bolt holes cut into it.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCOutline.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <iterator>

using namespace k40occ;

namespace {

// Options that leave the result as it is and save time on a body with many holes: oriented
// boxes to skip far faces, no history (nobody asks for it), no check for inverted solids (the
// body and the tools are made here and are sound), no threads (they cost more than they give on
// a cut this size).
TopoDS_Shape Cut(const TopoDS_Shape& body, const TopTools_ListOfShape& tools)
{
    BRepAlgoAPI_Cut cut;
    TopTools_ListOfShape arguments;
    arguments.Append(body);
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetRunParallel(Standard_False);
    cut.SetUseOBB(Standard_True);
    cut.SetToFillHistory(Standard_False);
    cut.SetCheckInverted(Standard_False);
    cut.Build();
    return cut.Shape();
}

// The tool moved to each hole of the bolt circle in turn. Holes that stay apart are cut in one
// operation: each cut of its own would split the faces again with every hole made before it, so
// the time grows with the square of the count. Holes that touch or overlap are cut one by one
// in order, as each cut then meets the ones before it.
TopoDS_Shape CutBoltHoles(TopoDS_Shape body, const TopoDS_Shape& tool, double k, double l,
                          std::int32_t n)
{
    if (n <= 0)
        return body;
    const bool apart = n == 1 || k * std::sin(M_PI / n) - l > 1e-6;
    TopTools_ListOfShape tools;
    for (std::int32_t i = 0; i < n; ++i) {
        const Point2 centre = BoltHoleCentre(k, n, i);
        gp_Trsf shift;
        shift.SetTranslation(gp_Vec(centre.x, centre.y, 0));
        TopoDS_Shape placed = tool;
        placed.Location(TopLoc_Location(shift));
        tools.Append(placed);
        if (!apart) {
            body = Cut(body, tools);
            tools.Clear();
        }
    }
    return apart ? Cut(body, tools) : body;
}

TopoDS_Shape ToolCylinder(double z0, double diameter, double height)
{
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, z0), gp_Dir(0, 0, 1)), diameter * 0.5,
                                    height)
        .Shape();
}

} // namespace

extern "C" {

bool OCC_MakeBlankFlange(const TBlankFlangeData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TBlankFlangeData& p = *data;
        TopoDS_Shape body;
        if (p.C == 0 || p.f == 0) {
            const CornerXZ corners[] = {{0, 0}, {p.D * 0.5, 0}, {p.D * 0.5, p.C - p.f}, {0, p.C}};
            body = RevolvedOutline(corners, static_cast<int>(std::size(corners)));
        } else {
            const CornerXZ corners[] = {{0, 0},
                                        {p.D * 0.5, 0},
                                        {p.D * 0.5, p.C - p.f},
                                        {p.d1 * 0.5 + p.f, p.C - p.f},
                                        {p.d1 * 0.5, p.C},
                                        {0, p.C}};
            body = RevolvedOutline(corners, static_cast<int>(std::size(corners)));
        }
        const TopoDS_Shape tool = ToolCylinder(-1, p.L, p.C + 2);
        return NewShapeHandle(CutBoltHoles(body, tool, p.K, p.L, p.Anzahl));
    });
}

bool OCC_MakeWeldingNeckFlange(const TWeldingNeckFlangeData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TWeldingNeckFlangeData& p = *data;
        const double bore = p.A * 0.5 - p.S;
        const CornerXZ corners[] = {{bore, 0},
                                    {p.A * 0.5, 0},
                                    {p.A * 0.5, p.H3},
                                    {p.N1 * 0.5, p.H2 - p.c2},
                                    {p.D * 0.5, p.H2 - p.c2},
                                    {p.D * 0.5, p.H2 - p.f1},
                                    {p.d1 * 0.5 + p.f1, p.H2 - p.f1},
                                    {p.d1 * 0.5, p.H2},
                                    {bore, p.H2}};
        const TopoDS_Shape body = RevolvedOutline(corners, static_cast<int>(std::size(corners)));
        const TopoDS_Shape tool = ToolCylinder(p.H2 - p.c2 - 1, p.L, p.c2 + 1);
        return NewShapeHandle(CutBoltHoles(body, tool, p.K, p.L, p.Anzahl));
    });
}

} // extern "C"
