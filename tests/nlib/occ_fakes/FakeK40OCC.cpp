// Stands in for K40OCC in the binding's tests: the viewer proxy's life and counter, InitViewer
// with its diagnostics appearing at a chosen attempt (or never) or failing through the callback,
// and the diagnostics hand-out. It lacks every other export on purpose. The FakeOcc_ exports
// steer it and tell the test what happened, also at unloading.

#include "k40occ/K40OCC.h"
#include "nlib/util/NLibFileVersion.h"

#include <string>

NLIB_FILE_VERSION(7, 6, 0, 0);

struct OccProxy {
    std::int32_t UpdateCount = 0;
    int Attempts = 0;
    std::string Diagnostics;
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

OccProxy* OCC_Proxy_Create(void)
{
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
