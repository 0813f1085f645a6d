// The viewer settings records: background, grid, face boundaries and the three capping clip
// planes, read and written on a viewer proxy.

#include "k40occ/K40OCCColor.h"
#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCProxy.h"

#include <AIS_InteractiveContext.hxx>
#include <Aspect_GradientBackground.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Quantity_Color.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <gp_Pln.hxx>

using namespace k40occ;

namespace {

// Axis numbers run through all the clip plane code: 0 is X, 1 is Y, and everything else falls
// through to Z, so a wrong number is not noticed here.
double Component(const gp_XYZ& v, int axis)
{
    return axis == 0 ? v.X() : axis == 1 ? v.Y() : v.Z();
}

// Gives a point or vector that is zero except on the one axis. SetClip and ClipOn use it twice
// over: for the position of the plane and for its normal.
gp_XYZ OnAxis(int axis, double value)
{
    gp_XYZ v(0, 0, 0);
    // SetCoord counts from 1 while the axis numbers here count from 0: OnAxis(2, 5) sets
    // coordinate 3 and gives (0, 0, 5).
    v.SetCoord(axis + 1, value);
    return v;
}

// Turns a missing plane into a failure, so the callers can use the reference without a test of
// their own. They call it inside the body given to CallbackFrame, and a new caller should do the
// same, so that the failure is raised within the frame.
Graphic3d_ClipPlane& PlaneOf(OccProxy* proxy, int axis)
{
    Graphic3d_ClipPlane* plane = ClipPlaneOf(proxy, axis);
    // RaiseFailure must not return, since the pointer is dereferenced right after it.
    if (plane == nullptr)
        RaiseFailure("The viewer is not initialised");
    return *plane;
}

// Without a view there is nothing to draw. The change to the plane made before the call stands all
// the same.
void Redraw(OccProxy* proxy)
{
    if (V3d_View* view = ViewOf(proxy))
        view->Redraw();
}

// Reads the state back from the plane itself; no second copy of the settings is kept here. What
// ClipOn and ClipOff changed is therefore seen as well as what SetClip wrote.
void GetClip(OccProxy* proxy, int axis, TOCC_ClipPlaneData* data, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [=] {
        const Graphic3d_ClipPlane& plane = PlaneOf(proxy, axis);
        const gp_Pln pln = plane.ToPlane();
        data->Visible = plane.IsOn();
        // The ambient colour stands for the whole material, because SetClip writes one colour to
        // both the ambient and the diffuse part.
        data->Color = IntFromColor(plane.CappingMaterial().AmbientColor());
        data->Value = Component(pln.Location().XYZ(), axis);
        // The normal has length 1, so for a plane square to its axis this component is 1 or -1 and
        // the cast loses nothing. A Direction of 5 given to SetClip comes back as 1, and a Z plane
        // set by ClipOn reads -1.
        data->Direction = static_cast<std::int32_t>(Component(pln.Axis().Direction().XYZ(), axis));
    });
}

// Writes the whole record only when the plane is to be visible. With Visible off just the switch
// changes: a plane at 10 that is hidden with a Value of 20 still reads 10 in GetClip.
void SetClip(OccProxy* proxy, int axis, const TOCC_ClipPlaneData* data,
             TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [=] {
        Graphic3d_ClipPlane& plane = PlaneOf(proxy, axis);
        // Only the sign of Direction counts, as gp_Dir scales the vector to length 1. It must not
        // be 0, which has no direction, and that holds for hiding too, because the plane is built
        // before Visible is looked at.
        const gp_Pln pln(gp_Pnt(OnAxis(axis, data->Value)),
                         gp_Dir(OnAxis(axis, static_cast<double>(data->Direction))));
        if (data->Visible) {
            plane.SetEquation(pln);
            plane.SetCapping(Standard_True);
            // This is a copy of the material. The two colours are changed in it and the copy is
            // set back, which keeps the other properties of the material as they were.
            Graphic3d_MaterialAspect material = plane.CappingMaterial();
            const Quantity_Color color = ColorFromInt(data->Color);
            material.SetAmbientColor(color);
            material.SetDiffuseColor(color);
            plane.SetCappingMaterial(material);
            plane.SetOn(Standard_True);
        } else {
            plane.SetOn(Standard_False);
        }
        Redraw(proxy);
    });
}

// Moves the plane and switches it on without a settings record. The capping material is not
// touched, so a colour set earlier through SetClip stays in use.
void ClipOn(OccProxy* proxy, int axis, double value, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [=] {
        Graphic3d_ClipPlane& plane = PlaneOf(proxy, axis);
        // Z keeps the side below the position, X and Y the side beyond it.
        const gp_Dir normal = axis == 2 ? gp_Dir(0, 0, -1) : gp_Dir(OnAxis(axis, 1.0));
        // A clip plane keeps the side its normal points to. With a value of 50, Z gets the normal
        // (0, 0, -1) and keeps z up to 50, while X gets (1, 0, 0) and keeps x from 50 on.
        plane.SetEquation(gp_Pln(gp_Pnt(OnAxis(axis, value)), normal));
        plane.SetCapping(Standard_True);
        plane.SetOn(Standard_True);
        Redraw(proxy);
    });
}

// Clears only the switch. Position, normal and material stay in the plane, so GetClip still
// reports them.
void ClipOff(OccProxy* proxy, int axis, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [=] {
        PlaneOf(proxy, axis).SetOn(Standard_False);
        Redraw(proxy);
    });
}

} // namespace

extern "C" {

// A missing view or record ends the call quietly and leaves the record unwritten. The clip plane
// calls differ here: PlaneOf raises a failure for a missing plane.
void OCC_Proxy_GetBackgroundData(OccProxy* proxy, TOCC_BackgroundData* data,
                                 TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, data] {
        V3d_View* view = ViewOf(proxy);
        if (view == nullptr || data == nullptr)
            return;
        data->BackgroundColor = IntFromColor(view->BackgroundColor());
        const Aspect_GradientBackground gradient = view->GradientBackground();
        Quantity_Color c1, c2;
        gradient.Colors(c1, c2);
        data->GradientColor1 = IntFromColor(c1);
        data->GradientColor2 = IntFromColor(c2);
        data->FillMethod = static_cast<std::int32_t>(gradient.BgGradientFillMethod());
    });
}

void OCC_Proxy_SetBackgroundData(OccProxy* proxy, const TOCC_BackgroundData* data,
                                 TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, data] {
        V3d_View* view = ViewOf(proxy);
        if (view == nullptr || data == nullptr)
            return;
        // Checked before the cast to the enumeration and before the first change, so a rejected
        // record leaves the background as it was, the plain colour included.
        if (data->FillMethod < 0 || data->FillMethod > Aspect_GFM_CORNER4)
            RaiseFailure("Bad value for FillMethod");
        Bracketed(proxy, [view, data] {
            view->SetBackgroundColor(ColorFromInt(data->BackgroundColor));
            // The False at the end keeps this call from updating the view by itself.
            view->SetBgGradientColors(ColorFromInt(data->GradientColor1),
                                      ColorFromInt(data->GradientColor2),
                                      static_cast<Aspect_GradientFillMethod>(data->FillMethod),
                                      Standard_False);
        });
    });
}

void OCC_Proxy_GetGridData(OccProxy* proxy, TOCC_GridData* data, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, data] {
        V3d_Viewer* viewer = ViewerOf(proxy);
        if (viewer == nullptr || data == nullptr)
            return;
        // The viewer fills the fields of the record directly, as these calls return their values
        // through reference parameters.
        viewer->RectangularGridValues(data->XOrigin, data->YOrigin, data->XStep, data->YStep,
                                      data->Rotate);
        viewer->RectangularGridGraphicValues(data->XSize, data->YSize, data->Offset);
        data->DrawMode = static_cast<std::int32_t>(viewer->GridDrawMode());
    });
}

void OCC_Proxy_SetGridData(OccProxy* proxy, const TOCC_GridData* data, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, data] {
        V3d_Viewer* viewer = ViewerOf(proxy);
        if (viewer == nullptr || data == nullptr)
            return;
        // Numbers outside 0 to 2 are refused before the grid is touched, so the cast further down
        // sees checked values only.
        if (data->DrawMode < 0 || data->DrawMode > 2)
            RaiseFailure("Bad value for DrawMode");
        Bracketed(proxy, [proxy, viewer, data] {
            // None takes the grid away instead of being passed on as a drawing mode. Origin, steps
            // and sizes in the record are then ignored and the viewer keeps its earlier ones.
            if (data->DrawMode == static_cast<std::int32_t>(TOCC_GridDrawMode::None)) {
                viewer->DeactivateGrid();
            } else {
                viewer->SetRectangularGridValues(data->XOrigin, data->YOrigin, data->XStep,
                                                 data->YStep, data->Rotate);
                viewer->SetRectangularGridGraphicValues(data->XSize, data->YSize, data->Offset);
                viewer->ActivateGrid(Aspect_GT_Rectangular,
                                     static_cast<Aspect_GridDrawMode>(data->DrawMode));
            }
            // The grid was changed on the viewer, so the view is told separately, after a removal
            // as well as after an activation. Without a view the grid setting still stands.
            if (V3d_View* view = ViewOf(proxy))
                view->MustBeResized();
        });
    });
}

void OCC_Proxy_GetFaceBoundaryData(OccProxy* proxy, TOCC_FaceBoundaryData* data,
                                   TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, data] {
        AIS_InteractiveContext* context = ContextOf(proxy);
        if (context == nullptr || data == nullptr)
            return;
        // The settings come from the default drawer of the context, not from a displayed shape. A
        // shape with face boundary attributes of its own may look different.
        const Handle(Prs3d_Drawer)& drawer = context->DefaultDrawer();
        data->Visible = drawer->FaceBoundaryDraw();
        const Handle(Prs3d_LineAspect)& aspect = drawer->FaceBoundaryAspect();
        data->Color = IntFromColor(aspect->Aspect()->Color());
        data->Width = aspect->Aspect()->Width();
    });
}

// Colour and width are written only when the boundaries are to be shown. Hiding them leaves both
// in the drawer.
void OCC_Proxy_SetFaceBoundaryData(OccProxy* proxy, const TOCC_FaceBoundaryData* data,
                                   TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, data] {
        AIS_InteractiveContext* context = ContextOf(proxy);
        if (context == nullptr || data == nullptr)
            return;
        Bracketed(proxy, [context, data] {
            const Handle(Prs3d_Drawer)& drawer = context->DefaultDrawer();
            if (data->Visible) {
                drawer->SetFaceBoundaryDraw(Standard_True);
                const Handle(Prs3d_LineAspect)& aspect = drawer->FaceBoundaryAspect();
                // The aspect is changed in place through its handle, so nothing has to be set back
                // into the drawer.
                aspect->Aspect()->SetColor(ColorFromInt(data->Color));
                aspect->Aspect()->SetWidth(static_cast<float>(data->Width));
            } else {
                drawer->SetFaceBoundaryDraw(Standard_False);
            }
            // Shapes already displayed were built with the old drawer settings and have to be
            // built anew. The -1 stands for any signature, so every object of the shape kind is
            // covered, and the True updates the viewer.
            context->Redisplay(AIS_KOI_Shape, -1, Standard_True);
        });
    });
}

// The exported clip plane calls differ only in the axis number they pass on; here and below it
// must agree with Component and PlaneOf.
void OCC_Proxy_GetClipPlaneDataX(OccProxy* p, TOCC_ClipPlaneData* d, TOCC_ErrorCallback c)
{
    GetClip(p, 0, d, c);
}

void OCC_Proxy_GetClipPlaneDataY(OccProxy* p, TOCC_ClipPlaneData* d, TOCC_ErrorCallback c)
{
    GetClip(p, 1, d, c);
}

void OCC_Proxy_GetClipPlaneDataZ(OccProxy* p, TOCC_ClipPlaneData* d, TOCC_ErrorCallback c)
{
    GetClip(p, 2, d, c);
}

void OCC_Proxy_SetClipPlaneDataX(OccProxy* p, const TOCC_ClipPlaneData* d, TOCC_ErrorCallback c)
{
    SetClip(p, 0, d, c);
}

void OCC_Proxy_SetClipPlaneDataY(OccProxy* p, const TOCC_ClipPlaneData* d, TOCC_ErrorCallback c)
{
    SetClip(p, 1, d, c);
}

void OCC_Proxy_SetClipPlaneDataZ(OccProxy* p, const TOCC_ClipPlaneData* d, TOCC_ErrorCallback c)
{
    SetClip(p, 2, d, c);
}

void OCC_Proxy_ClipPlaneXOn(OccProxy* p, double v, TOCC_ErrorCallback c)
{
    ClipOn(p, 0, v, c);
}

void OCC_Proxy_ClipPlaneYOn(OccProxy* p, double v, TOCC_ErrorCallback c)
{
    ClipOn(p, 1, v, c);
}

// For Z the value is an upper limit: what lies above it is cut away, the reverse of X and Y.
void OCC_Proxy_ClipPlaneZOn(OccProxy* p, double v, TOCC_ErrorCallback c)
{
    ClipOn(p, 2, v, c);
}

void OCC_Proxy_ClipPlaneXOff(OccProxy* p, TOCC_ErrorCallback c)
{
    ClipOff(p, 0, c);
}

void OCC_Proxy_ClipPlaneYOff(OccProxy* p, TOCC_ErrorCallback c)
{
    ClipOff(p, 1, c);
}

void OCC_Proxy_ClipPlaneZOff(OccProxy* p, TOCC_ErrorCallback c)
{
    ClipOff(p, 2, c);
}

} // extern "C"
