// The viewer proxy behind one 3-D window: driver, viewer, view and context on an X11 window of
// the caller's, update brackets and the view operations.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCProxy.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Plane.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <OSD.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopLoc_Location.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <cstdlib>

using namespace k40occ;

// Holds the kernel objects behind one 3-D window and drives them through C entries. A proxy starts
// empty in OCC_Proxy_Create and is filled by OCC_Proxy_InitViewer; until it has a view and a
// context, the view and display entries return without effect. View operations run through
// WithView, object operations work on Context, and code elsewhere borrows the kernel objects
// through the k40occ accessors. UpdateCount is shared by the update entries and Bracketed, and the
// view is redrawn when an ending bracket brings it to 0. OCC_Proxy_Destroy releases the handles
// before the proxy itself.
struct OccProxy {
    // Number of open update brackets; callers can also overwrite it through
    // OCC_Proxy_SetUpdateCount.
    std::int32_t UpdateCount = 0;
    // Written at the end of SetupViewer. OCC_Proxy_DiagnosticInformation hands out a pointer into
    // this string, so that pointer lasts only as long as the text is unchanged and the proxy
    // lives.
    TCollection_AsciiString DiagnosticText;
    Handle(V3d_Viewer) Viewer;
    Handle(V3d_View) View;
    Handle(AIS_InteractiveContext) Context;
    Handle(OpenGl_GraphicDriver) GraphicDriver;
    // The three clip planes are created and attached to the view during setup but stay switched
    // off, so they cut nothing until someone turns them on.
    Handle(Graphic3d_ClipPlane) ClipPlaneX;
    Handle(Graphic3d_ClipPlane) ClipPlaneY;
    Handle(Graphic3d_ClipPlane) ClipPlaneZ;
};

namespace k40occ {

// Like the other accessors, returns a borrowed pointer: the handle in the proxy keeps the
// ownership, and the pointer must not outlive it. Null means no proxy or no viewer yet.
V3d_Viewer* ViewerOf(OccProxy* proxy) noexcept
{
    return proxy == nullptr ? nullptr : proxy->Viewer.get();
}

V3d_View* ViewOf(OccProxy* proxy) noexcept
{
    return proxy == nullptr ? nullptr : proxy->View.get();
}

AIS_InteractiveContext* ContextOf(OccProxy* proxy) noexcept
{
    return proxy == nullptr ? nullptr : proxy->Context.get();
}

Graphic3d_ClipPlane* ClipPlaneOf(OccProxy* proxy, int axis) noexcept
{
    if (proxy == nullptr)
        return nullptr;
    // Any axis other than 0 and 1 selects the Z plane.
    return (axis == 0 ? proxy->ClipPlaneX : axis == 1 ? proxy->ClipPlaneY : proxy->ClipPlaneZ)
        .get();
}

// The proxy must not be null, as the count is raised without a check. Brackets nest: inside an
// outer bracket the count goes from 1 to 2 and back to 1, so the redraw is left to the outer end.
void Bracketed(OccProxy* proxy, void (*work)(void*), void* context)
{
    ++proxy->UpdateCount;
    try {
        work(context);
    } catch (...) {
        // A failed setter must not leave the bracket open: later brackets would never reach 0.
        --proxy->UpdateCount;
        throw;
    }
    // Stands after the try block, so the count is lowered exactly once on either path: here on
    // success, in the handler on failure.
    OCC_Proxy_EndUpdate(proxy);
}

} // namespace k40occ

namespace {

// Fills the proxy's own handle through the reference `field`. The view must exist already, since
// the plane is attached to it here.
void MakeClipPlane(OccProxy* proxy, Handle(Graphic3d_ClipPlane)& field, const gp_Dir& normal,
                   const Quantity_Color& color)
{
    field = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 0, 0), normal));
    proxy->View->AddClipPlane(field);
    field->SetOn(Standard_False);
    // This is a copy of the plane's material; the colours take effect only once it is set back
    // below.
    Graphic3d_MaterialAspect material = field->CappingMaterial();
    material.SetAmbientColor(color);
    material.SetDiffuseColor(color);
    field->SetCappingMaterial(material);
}

// Builds the chain connection, driver, viewer, view, window and context, each needing the ones
// before it. A failure part-way leaves the fields set so far; as long as View and Context are
// still null, the other entries keep doing nothing.
void SetupViewer(OccProxy* proxy, TOCC_WindowHandle window)
{
    // Kernel faults arrive as kernel failures; handlers already in place (sanitizers, crash
    // reports) are kept.
    OSD::SetSignal(OSD_SignalMode_SetUnhandled, Standard_False);

    // Checked before connecting, because the default display connection takes its target from this
    // variable; an empty value counts as unset.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0')
        RaiseFailure("No X display: DISPLAY is not set");
    if (window == 0)
        RaiseFailure("No window to draw into");
    // The driver and the window wrapper below share this one connection, so the caller's window
    // must belong to the same display.
    Handle(Aspect_DisplayConnection) connection = new Aspect_DisplayConnection();
    // The False postpones the initialisation, so that InitContext can be called separately and its
    // result tested.
    proxy->GraphicDriver = new OpenGl_GraphicDriver(connection, Standard_False);
    if (!proxy->GraphicDriver->InitContext())
        RaiseFailure("The OpenGL driver could not be initialised");

    // The shapes a display meshes are meshed face by face on the kernel's threads: a scene of
    // 300 tubes displays a fifth to a third faster on two cores and on eight, with the same
    // triangles. The mesh exports keep their serial meshing, which the threads make no faster.
    BRepMesh_IncrementalMesh::SetParallelDefault(Standard_True);
    proxy->Viewer = new V3d_Viewer(proxy->GraphicDriver);
    proxy->Viewer->SetDefaultLights();
    proxy->Viewer->SetLightOn();
    // Applies to views created afterwards, hence set before CreateView.
    proxy->Viewer->SetDefaultTypeOfView(V3d_PERSPECTIVE);

    // The setter takes all three values at once, so the current sizes are read first and passed
    // back; only the offset changes, to 10.
    Standard_Real xSize = 0, ySize = 0, offset = 0;
    proxy->Viewer->RectangularGridGraphicValues(xSize, ySize, offset);
    proxy->Viewer->SetRectangularGridGraphicValues(xSize, ySize, 10.0);
    proxy->Viewer->ActivateGrid(Aspect_GT_Rectangular, Aspect_GDM_Lines);

    // Has to come before the clip planes, which MakeClipPlane adds to this view.
    proxy->View = proxy->Viewer->CreateView();

    const Quantity_Color capping(0.9, 0.2, 0.2, Quantity_TOC_RGB);
    MakeClipPlane(proxy, proxy->ClipPlaneX, gp_Dir(1, 0, 0), capping);
    MakeClipPlane(proxy, proxy->ClipPlaneY, gp_Dir(0, 1, 0), capping);
    MakeClipPlane(proxy, proxy->ClipPlaneZ, gp_Dir(0, 0, 1), capping);

    // Wraps the window the caller created instead of opening a new one; the caller remains its
    // owner.
    Handle(Xw_Window) xWindow = new Xw_Window(connection, static_cast<Aspect_Drawable>(window));
    proxy->View->SetWindow(xWindow);
    if (!xWindow->IsMapped())
        xWindow->Map();

    proxy->Context = new AIS_InteractiveContext(proxy->Viewer);
    // The False holds back the viewer update, which the next line does once.
    proxy->Context->SetDisplayMode(AIS_Shaded, Standard_False);
    proxy->Context->UpdateCurrentViewer();

    // A reference to the view's own settings, so the assignments below need no setter and count
    // from the next redraw.
    Graphic3d_RenderingParams& params = proxy->View->ChangeRenderingParams();
    params.Method = Graphic3d_RM_RASTERIZATION;
    params.NbMsaaSamples = 8;

    proxy->View->Redraw();
    proxy->View->MustBeResized();

    // The information is collected once and kept as text; later queries return this stored copy.
    TColStd_IndexedDataMapOfStringString info;
    proxy->View->DiagnosticInformation(info, Graphic3d_DiagnosticInfo_Complete);
    proxy->DiagnosticText.Clear();
    // One line per entry with the separator put before all but the first, so the text has no
    // trailing newline. Each line is two spaces, the key, a colon with a space, and the value.
    for (TColStd_IndexedDataMapOfStringString::Iterator it(info); it.More(); it.Next()) {
        if (!proxy->DiagnosticText.IsEmpty())
            proxy->DiagnosticText += "\n";
        proxy->DiagnosticText += "  ";
        proxy->DiagnosticText += it.Key();
        proxy->DiagnosticText += ": ";
        proxy->DiagnosticText += it.Value();
    }
}

// The view operations do nothing without a view.
template <class F> void WithView(OccProxy* proxy, TOCC_ErrorCallback callback, F&& work)
{
    // A missing proxy or view is skipped silently, not raised as a failure; only what `work`
    // itself raises reaches the frame.
    CallbackFrame(callback, [proxy, &work] {
        if (proxy != nullptr && !proxy->View.IsNull())
            work(*proxy->View);
    });
}

// A standard view looks with parallel rays, as a drawing does: the perspective camera of the
// viewer makes the faces turned away from the eye shrink, and its fit leaves the model off the
// centre of the window. Rotations, pans and zooms keep the camera's projection.
void Project(OccProxy* proxy, V3d_TypeOfOrientation orientation, TOCC_ErrorCallback callback)
{
    WithView(proxy, callback, [orientation](V3d_View& view) {
        // The change stays on the camera, so the perspective default from SetupViewer lasts only
        // until the first standard view is chosen.
        view.Camera()->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
        // The False keeps Z as the up direction instead of Y.
        view.SetProj(orientation, Standard_False);
    });
}

} // namespace

extern "C" {

// Yields null when the allocation fails. No kernel object is made here; that waits for
// OCC_Proxy_InitViewer.
OccProxy* OCC_Proxy_Create(void)
{
    return Guarded(static_cast<OccProxy*>(nullptr), [] { return new OccProxy(); });
}

void OCC_Proxy_Destroy(OccProxy* proxy)
{
    if (proxy == nullptr)
        return;
    // Handles are reference counted, so each Nullify drops only the proxy's share. The context
    // goes before the view and the viewer it works on, and the viewer still holds the driver when
    // the proxy lets go of it.
    Guarded([proxy] {
        proxy->ClipPlaneZ.Nullify();
        proxy->ClipPlaneY.Nullify();
        proxy->ClipPlaneX.Nullify();
        proxy->GraphicDriver.Nullify();
        proxy->Context.Nullify();
        proxy->View.Nullify();
        proxy->Viewer.Nullify();
        proxy->DiagnosticText.Clear();
    });
    delete proxy;
}

void OCC_Proxy_InitViewer(OccProxy* proxy, TOCC_WindowHandle window, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, window] {
        // Unlike in the other entries, a null proxy is raised as a failure here, because the
        // caller expects a working viewer afterwards.
        if (proxy == nullptr)
            RaiseFailure("No viewer proxy");
        SetupViewer(proxy, window);
    });
}

std::int32_t OCC_Proxy_GetUpdateCount(OccProxy* proxy)
{
    return proxy == nullptr ? 0 : proxy->UpdateCount;
}

// Overwrites the count without redrawing, even when it is set to 0.
void OCC_Proxy_SetUpdateCount(OccProxy* proxy, std::int32_t count)
{
    if (proxy != nullptr)
        proxy->UpdateCount = count;
}

void OCC_Proxy_BeginUpdate(OccProxy* proxy)
{
    if (proxy != nullptr)
        ++proxy->UpdateCount;
}

void OCC_Proxy_EndUpdate(OccProxy* proxy)
{
    if (proxy == nullptr)
        return;
    // With two brackets open the first end leaves 1 and draws nothing; the second reaches 0 and
    // redraws. There is no callback here, so a failing redraw is not reported to the caller.
    if (--proxy->UpdateCount == 0 && !proxy->View.IsNull())
        Guarded([proxy] { proxy->View->Redraw(); });
}

// Draws at once, whatever the update count is.
void OCC_Proxy_Redraw(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    WithView(proxy, callback, [](V3d_View& view) { view.Redraw(); });
}

void OCC_Proxy_ForceUpdate(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    OCC_Proxy_Redraw(proxy, callback);
}

void OCC_Proxy_SetMsaaSamples(OccProxy* proxy, std::int32_t samples, TOCC_ErrorCallback callback)
{
    WithView(proxy, callback, [samples](V3d_View& view) {
        // Values of 1 and below become 0, which switches multisampling off; 4 stays 4. The new
        // setting shows with the next redraw, which is not triggered here.
        view.ChangeRenderingParams().NbMsaaSamples = samples > 1 ? samples : 0;
    });
}

// Meant to be called twice. For a text of 120 characters, a first call with length 0 sets the
// length to 120 and leaves `text` alone; a second call with 120 sets `text`. The characters belong
// to the proxy and must not be freed by the caller.
void OCC_Proxy_DiagnosticInformation(OccProxy* proxy, std::int32_t* length, const char** text)
{
    if (proxy == nullptr || length == nullptr || text == nullptr)
        return;
    const std::int32_t own = proxy->DiagnosticText.Length();
    if (*length != own)
        *length = own;
    else
        *text = proxy->DiagnosticText.ToCString();
}

void OCC_Proxy_Display(OccProxy* proxy, TOCC_Handle handle, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, handle] {
        AIS_InteractiveObject* object = InteractiveOf(handle);
        if (proxy == nullptr || proxy->Context.IsNull() || object == nullptr)
            return;
        // The False means no redraw, so many objects can be added before a single update shows
        // them all.
        proxy->Context->Display(object, Standard_False);
    });
}

void OCC_Proxy_RemoveAll(OccProxy* proxy, bool update, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, update] {
        if (proxy != nullptr && !proxy->Context.IsNull())
            proxy->Context->RemoveAll(update);
    });
}

void OCC_Proxy_ResizeView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    // Makes the view take over the current size of its window, so call it after the window was
    // resized.
    WithView(proxy, callback, [](V3d_View& view) { view.MustBeResized(); });
}

void OCC_Proxy_SetLocation(OccProxy* proxy, TOCC_Handle handle, const TOCC_Matrix34Data* m,
                           TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [proxy, handle, m] {
        AIS_InteractiveObject* object = InteractiveOf(handle);
        if (proxy == nullptr || proxy->Context.IsNull() || object == nullptr || m == nullptr)
            return;
        gp_Trsf trsf;
        // Three rows of four: the first three columns turn and scale, the fourth moves. An
        // identity matrix with a14 = 100 shifts the object by 100 along X. The kernel accepts only
        // a uniform scale with a rotation or mirroring, and raises an error on a singular matrix.
        trsf.SetValues(m->a11, m->a12, m->a13, m->a14, m->a21, m->a22, m->a23, m->a24, m->a31,
                       m->a32, m->a33, m->a34);
        // Replaces the object's previous location and does not add to it; the viewer is then
        // updated at once, without regard to the update count.
        proxy->Context->SetLocation(object, TopLoc_Location(trsf));
        proxy->Context->UpdateCurrentViewer();
    });
}

void OCC_Proxy_Pan(OccProxy* proxy, std::int32_t dx, std::int32_t dy, TOCC_ErrorCallback callback)
{
    WithView(proxy, callback,
             [dx, dy](V3d_View& view) { view.Pan(dx, dy, 1.0, Standard_True); });
}

void OCC_Proxy_Zoom(OccProxy* proxy, double d, TOCC_ErrorCallback callback)
{
    WithView(proxy, callback, [d](V3d_View& view) {
        // Checked before the cast, because converting a NaN or an out-of-range double to an
        // integer is undefined.
        if (!std::isfinite(d) || std::fabs(d) >= 2147483647.0)
            RaiseFailure("Bad zoom value");
        // Drops the fraction towards zero: 12.9 gives 12 and -12.9 gives -12. The value becomes a
        // diagonal mouse move from (0, 0) to (t, t), where a positive t enlarges and a negative
        // one shrinks.
        const auto t = static_cast<Standard_Integer>(std::trunc(d));
        view.Zoom(0, 0, t, t);
    });
}

void OCC_Proxy_StartRotation(OccProxy* proxy, std::int32_t x, std::int32_t y,
                             TOCC_ErrorCallback callback)
{
    // Records the point and camera from which OCC_Proxy_Rotation measures, so it must be called
    // first for each drag. The threshold 0.0 turns off the separate rotation about the viewing
    // axis near the window border.
    WithView(proxy, callback, [x, y](V3d_View& view) { view.StartRotation(x, y, 0.0); });
}

void OCC_Proxy_Rotation(OccProxy* proxy, std::int32_t x, std::int32_t y,
                        TOCC_ErrorCallback callback)
{
    // x and y are the current pointer position, not a step since the last call.
    WithView(proxy, callback, [x, y](V3d_View& view) { view.Rotation(x, y); });
}

void OCC_Proxy_WindowFitAll(OccProxy* proxy, std::int32_t xmin, std::int32_t ymin,
                            std::int32_t xmax, std::int32_t ymax, TOCC_ErrorCallback callback)
{
    WithView(proxy, callback, [=](V3d_View& view) { view.WindowFit(xmin, ymin, xmax, ymax); });
}

void OCC_Proxy_ZoomAllView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    WithView(proxy, callback, [](V3d_View& view) {
        // Fits the objects into the window with a margin of 0.01, then adjusts the depth range to
        // them.
        view.FitAll(0.01, Standard_True);
        view.ZFitAll(1.0);
    });
}

void OCC_Proxy_AxoView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    // The names in these constants give the side the eye is on: here +X, -Y and +Z. Front
    // therefore looks from -Y and back from +Y.
    Project(proxy, V3d_XposYnegZpos, callback);
}

void OCC_Proxy_BackView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    Project(proxy, V3d_Ypos, callback);
}

void OCC_Proxy_BottomView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    Project(proxy, V3d_Zneg, callback);
}

void OCC_Proxy_FrontView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    Project(proxy, V3d_Yneg, callback);
}

void OCC_Proxy_LeftView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    Project(proxy, V3d_Xneg, callback);
}

void OCC_Proxy_RightView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    Project(proxy, V3d_Xpos, callback);
}

void OCC_Proxy_TopView(OccProxy* proxy, TOCC_ErrorCallback callback)
{
    Project(proxy, V3d_Zpos, callback);
}

void OCC_Proxy_TestFunct(OccProxy*) {}

void OCC_AIS_Plan_Display(OccProxy* proxy, TOCC_Handle plane, double size)
{
    Guarded([proxy, plane, size] {
        // A handle to another kind of object fails the cast and leaves this null, so the call does
        // nothing.
        Handle(AIS_Plane) object = dynamic_cast<AIS_Plane*>(TransientOf(plane));
        if (proxy == nullptr || proxy->Context.IsNull() || object.IsNull())
            return;
        // Set before displaying, so the plane is first shown at this size.
        object->SetSize(size);
        proxy->Context->Display(object, Standard_False);
    });
}

} // extern "C"
