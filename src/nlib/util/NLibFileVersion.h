#pragma once

/* Gives a shared library the file version that GetFileVersion reads without loading it:
 * place NLIB_FILE_VERSION(7, 6, 0, 0); once in one source file of the library. Plain C as
 * well as C++, so libraries that share nothing else with the base library can use it. */

#ifdef __cplusplus
#define NLIB_FILE_VERSION_LINKAGE extern "C"
#else
#define NLIB_FILE_VERSION_LINKAGE
#endif

#define NLIB_FILE_VERSION(major, minor, release, build)                                           \
    NLIB_FILE_VERSION_LINKAGE __attribute__((visibility("default"), used))                        \
    const unsigned short NLibFileVersion[4] = {(major), (minor), (release), (build)}
