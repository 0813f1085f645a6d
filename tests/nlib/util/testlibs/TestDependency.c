/* The library that one test library needs; the test build leaves it where the loader cannot
 * find it. */
__attribute__((visibility("default"))) int TestDependencyValue(void) { return 42; }
