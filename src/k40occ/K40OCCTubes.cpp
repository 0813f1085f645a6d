// Tubes, cylinders and threads on the Z axis from Z = 0 towards +Z.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCOutline.h"

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>
#include <iterator>

using namespace k40occ;

namespace {

// The thread image drawn once around and Length / Pitch times along the axis, mirrored along it.
void ApplyThreadTexture(AIS_Shape& object, const TThreadData& p)
{
    // Without a pitch there is no repeat to compute, without a path no image: the surface then
    // stays plain.
    if (!(p.Pitch > 0) || p.Texture == nullptr || p.Texture[0] == '\0')
        return;
    const TCollection_AsciiString path(p.Texture);
    const Handle(Prs3d_Drawer)& drawer = object.Attributes();
    // Without a shading aspect of its own the object would hand out the one of the drawer it is
    // linked to, and the texture would then show on other objects as well.
    if (!drawer->HasOwnShadingAspect())
        drawer->SetShadingAspect(new Prs3d_ShadingAspect());
    Handle(Graphic3d_Texture2Dmanual) texture = new Graphic3d_Texture2Dmanual(path);
    const Handle(Graphic3d_AspectFillArea3d)& fill = drawer->ShadingAspect()->Aspect();
    fill->SetTextureMap(texture);
    // Setting the map is not enough; it is drawn only once texturing is switched on.
    fill->SetTextureMapOn();
    object.SetTextureOriginUV(gp_Pnt2d(0, 0));
    // A Length of 20 with a Pitch of 2 repeats the image 10 times along the axis. The pitch was
    // checked above, so this never divides by zero.
    object.SetTextureRepeatUV(gp_Pnt2d(1, p.Length / p.Pitch));
    object.SetTextureScaleUV(gp_Pnt2d(1, -1));
}

} // namespace

extern "C" {

bool OCC_MakeCylinder(const TCylinderData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        BRepPrimAPI_MakeCylinder cylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                                          data->Diameter * 0.5, data->Height);
        return NewShapeHandle(cylinder.Shape());
    });
}

bool OCC_MakeTube(const TTubeData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        // Diameter 60 and wall 5 give the radii 30 and 25. The corners go around the wall's
        // cross-section, which is then revolved into the tube.
        const double r = data->Diameter * 0.5, ri = r - data->WallThickness, l = data->Length;
        const CornerXZ corners[] = {{ri, 0}, {r, 0}, {r, l}, {ri, l}};
        return RevolveOutline(corners, static_cast<int>(std::size(corners)));
    });
}

bool OCC_MakeOutsideThreadTube(const TOutsideThreadTubeData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TOutsideThreadTubeData& p = *data;
        const double r = p.Diameter * 0.5, ri = r - p.WallThickness, l = p.Length;
        // The cone ratio is the loss of radius, not of diameter, per unit of length. Radius 30,
        // ThreadLength 20 and ratio 0.05 give rt = 29; with a Length of 100 the outside is
        // straight up to zt = 80 and tapers from there to the end. rt should stay above ri, or the
        // end face turns inside out.
        const double rt = r - p.ThreadLength * p.ThreadConeRatio, zt = l - p.ThreadLength;
        const CornerXZ corners[] = {{ri, 0}, {r, 0}, {r, zt}, {rt, l}, {ri, l}};
        return RevolveOutline(corners, static_cast<int>(std::size(corners)));
    });
}

// Revolves a single slanted edge, so the result is a bare surface without thickness, wide at Z = 0
// and narrower by Length times ConeRatio at the far end.
bool OCC_MakeThread(const TThreadData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TThreadData& p = *data;
        const double r = p.Diameter * 0.5, l = p.Length, re = r - l * p.ConeRatio;
        const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Pnt(r, 0, 0), gp_Pnt(re, 0, l)).Edge();
        BRepPrimAPI_MakeRevol revol(edge, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2 * M_PI,
                                    Standard_True);
        Handle(AIS_Shape) object = new AIS_Shape(revol.Shape());
        ApplyThreadTexture(*object, p);
        // Mode 1 is the shaded display of AIS_Shape. The texture belongs to the shading aspect and
        // would not show in wireframe.
        object->SetDisplayMode(1);
        // The local handle gives up its reference on return, so HandOut has to secure one for the
        // object to live on.
        return HandOut(object.get());
    });
}

} // extern "C"
