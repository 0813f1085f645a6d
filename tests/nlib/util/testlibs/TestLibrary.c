/* A small library for the library handler's tests. Built several times under different names;
 * it reports its own unloading through a callback the test installs. */
#include "nlib/util/NLibFileVersion.h"

#ifdef TESTLIB_VERSION
#define TESTLIB_EXPAND(...) NLIB_FILE_VERSION(__VA_ARGS__)
TESTLIB_EXPAND(TESTLIB_VERSION);
#endif

#ifdef TESTLIB_NEEDS_DEPENDENCY
int TestDependencyValue(void);
__attribute__((visibility("default"))) int TestLibraryValue(void) { return TestDependencyValue(); }
#endif

typedef void (*TestUnloadCallback)(const char* name);
static TestUnloadCallback g_onUnload;

__attribute__((visibility("default"))) void TestLibrarySetUnloadCallback(TestUnloadCallback callback)
{
    g_onUnload = callback;
}

__attribute__((destructor)) static void TestLibraryUnloaded(void)
{
    if (g_onUnload)
        g_onUnload(TESTLIB_NAME);
}
