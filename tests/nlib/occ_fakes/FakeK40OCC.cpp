// Stands in for K40OCC in the binding's tests: the viewer proxy's life and counter, InitViewer
// with its diagnostics appearing at a chosen attempt (or never) or failing through the callback,
// the diagnostics hand-out, and the view's settings records and mouse operations, kept for the
// test to read. It lacks every other export on purpose. The FakeOcc_ exports steer it and tell
// the test what happened, also at unloading. With FAKE_K40OCC_NO_VIEWER set in the environment
// it makes no viewer proxy (a bridge that loads but has no viewer).

#include "k40occ/K40OCC.h"
#include "nlib/util/NLibFileVersion.h"

#include <cstdlib>
#include <string>

NLIB_FILE_VERSION(7, 6, 0, 0);

struct OccProxy {
    std::int32_t UpdateCount = 0;
    int Attempts = 0;
    std::string Diagnostics;
    TOCC_BackgroundData Background{};
    TOCC_GridData Grid{};
    TOCC_FaceBoundaryData FaceBoundary{};
    TOCC_ClipPlaneData Clip[3]{};
};

/* The last mouse operation: its name and arguments. */
struct FakeOcc_MouseCall {
    char Name[16];
    std::int32_t Args[4];
};

namespace {

int g_diagnosticsAt = 1;
std::string g_failure;
bool g_fail = false;
int g_liveProxies = 0;
void (*g_onUnload)(int liveProxies) = nullptr;

__attribute__((destructor)) void Unloaded()
{
    if (g_onUnload != nullptr)
        g_onUnload(g_liveProxies);
}

} // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

/* diagnosticsAt: the InitViewer attempt from which on the diagnostics exist; 0 never.
 * failure: not null, InitViewer fails with that text through the callback. */
FAKE_EXPORT void FakeOcc_Configure(int diagnosticsAt, const char* failure)
{
    g_diagnosticsAt = diagnosticsAt;
    g_fail = failure != nullptr;
    g_failure = failure != nullptr ? failure : "";
}

FAKE_EXPORT int FakeOcc_LiveProxies(void) { return g_liveProxies; }

FAKE_EXPORT void FakeOcc_SetUnloadCallback(void (*callback)(int liveProxies)) { g_onUnload = callback; }

namespace {

FakeOcc_MouseCall g_mouse{};

void KeepMouse(const char* name, std::int32_t a, std::int32_t b, std::int32_t c = 0, std::int32_t d = 0)
{
    g_mouse = {};
    for (int i = 0; i < 15 && name[i] != '\0'; ++i)
        g_mouse.Name[i] = name[i];
    g_mouse.Args[0] = a;
    g_mouse.Args[1] = b;
    g_mouse.Args[2] = c;
    g_mouse.Args[3] = d;
}

} // namespace

FAKE_EXPORT void FakeOcc_LastMouseCall(FakeOcc_MouseCall* call)
{
    *call = g_mouse;
    g_mouse = {};
}

OccProxy* OCC_Proxy_Create(void)
{
    if (std::getenv("FAKE_K40OCC_NO_VIEWER") != nullptr)
        return nullptr;
    ++g_liveProxies;
    return new OccProxy;
}

void OCC_Proxy_Destroy(OccProxy* proxy)
{
    if (proxy == nullptr)
        return;
    --g_liveProxies;
    delete proxy;
}

void OCC_Proxy_InitViewer(OccProxy* proxy, TOCC_WindowHandle, TOCC_ErrorCallback callback)
{
    if (g_fail) {
        const char* text = g_failure.c_str();
        if (callback != nullptr)
            callback(&text);
        return;
    }
    ++proxy->Attempts;
    if (g_diagnosticsAt > 0 && proxy->Attempts >= g_diagnosticsAt)
        proxy->Diagnostics = "GLvendor: Fake\nGLdevice: Fake device\r\nGLversion: 4.5";
}

void OCC_Proxy_DiagnosticInformation(OccProxy* proxy, std::int32_t* length, const char** text)
{
    const auto own = static_cast<std::int32_t>(proxy->Diagnostics.size());
    if (*length != own)
        *length = own;
    else
        *text = proxy->Diagnostics.c_str();
}

std::int32_t OCC_Proxy_GetUpdateCount(OccProxy* proxy) { return proxy->UpdateCount; }
void OCC_Proxy_SetUpdateCount(OccProxy* proxy, std::int32_t count) { proxy->UpdateCount = count; }
void OCC_Proxy_BeginUpdate(OccProxy* proxy) { ++proxy->UpdateCount; }
void OCC_Proxy_EndUpdate(OccProxy* proxy) { --proxy->UpdateCount; }

void OCC_Proxy_GetBackgroundData(OccProxy* proxy, TOCC_BackgroundData* data, TOCC_ErrorCallback)
{
    *data = proxy->Background;
}
void OCC_Proxy_SetBackgroundData(OccProxy* proxy, const TOCC_BackgroundData* data, TOCC_ErrorCallback)
{
    proxy->Background = *data;
}
void OCC_Proxy_GetGridData(OccProxy* proxy, TOCC_GridData* data, TOCC_ErrorCallback) { *data = proxy->Grid; }
void OCC_Proxy_SetGridData(OccProxy* proxy, const TOCC_GridData* data, TOCC_ErrorCallback) { proxy->Grid = *data; }
void OCC_Proxy_GetFaceBoundaryData(OccProxy* proxy, TOCC_FaceBoundaryData* data, TOCC_ErrorCallback)
{
    *data = proxy->FaceBoundary;
}
void OCC_Proxy_SetFaceBoundaryData(OccProxy* proxy, const TOCC_FaceBoundaryData* data, TOCC_ErrorCallback)
{
    proxy->FaceBoundary = *data;
}
void OCC_Proxy_GetClipPlaneDataX(OccProxy* proxy, TOCC_ClipPlaneData* data, TOCC_ErrorCallback) { *data = proxy->Clip[0]; }
void OCC_Proxy_GetClipPlaneDataY(OccProxy* proxy, TOCC_ClipPlaneData* data, TOCC_ErrorCallback) { *data = proxy->Clip[1]; }
void OCC_Proxy_GetClipPlaneDataZ(OccProxy* proxy, TOCC_ClipPlaneData* data, TOCC_ErrorCallback) { *data = proxy->Clip[2]; }
void OCC_Proxy_SetClipPlaneDataX(OccProxy* proxy, const TOCC_ClipPlaneData* data, TOCC_ErrorCallback) { proxy->Clip[0] = *data; }
void OCC_Proxy_SetClipPlaneDataY(OccProxy* proxy, const TOCC_ClipPlaneData* data, TOCC_ErrorCallback) { proxy->Clip[1] = *data; }
void OCC_Proxy_SetClipPlaneDataZ(OccProxy* proxy, const TOCC_ClipPlaneData* data, TOCC_ErrorCallback) { proxy->Clip[2] = *data; }

void OCC_Proxy_Pan(OccProxy*, std::int32_t dx, std::int32_t dy, TOCC_ErrorCallback) { KeepMouse("Pan", dx, dy); }
void OCC_Proxy_StartRotation(OccProxy*, std::int32_t x, std::int32_t y, TOCC_ErrorCallback)
{
    KeepMouse("StartRotation", x, y);
}
void OCC_Proxy_Rotation(OccProxy*, std::int32_t x, std::int32_t y, TOCC_ErrorCallback) { KeepMouse("Rotation", x, y); }
void OCC_Proxy_WindowFitAll(OccProxy*, std::int32_t xmin, std::int32_t ymin, std::int32_t xmax, std::int32_t ymax,
                            TOCC_ErrorCallback)
{
    KeepMouse("WindowFitAll", xmin, ymin, xmax, ymax);
}
