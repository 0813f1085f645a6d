/* Stands in for one toolkit of the 3-D kernel in the binding's tests: a library that loads and
 * carries the version FAKE_VERSION (four numbers) where GetFileVersion reads it. */
#include "nlib/util/NLibFileVersion.h"

#define FAKE_EXPAND(...) NLIB_FILE_VERSION(__VA_ARGS__)
FAKE_EXPAND(FAKE_VERSION);

__attribute__((visibility("default"))) int FakeToolkitValue(void) { return 1; }
