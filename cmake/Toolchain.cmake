# Compiler settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # cmake/ccache-launch: a compile with a precompiled header is cached only when ccache may ignore
  # the header's defines, time macros and the fresh time stamps of the header it was just built
  # from; the precompiled header itself is cached by the folder it is built in.
  set(CMAKE_CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/ccache-launch" "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# What a cold build costs (scripts/build-cost measures): with KP7_PCH the headers most sources
# include are compiled once per target (kp7_precompile). It stays off by default: on top of the
# batches it saves about a quarter of the compile time, but each checkout then builds its own
# precompiled headers and the compile steps that include them are no longer shared with other
# checkouts through the compiler cache. Linking goes through lld when it is there.
# KP7_UNITY_BATCH > 0 compiles a target's sources in batches of that many files (0: each on its
# own); a batch of eight takes well under 1 GB to compile.
#
# In a batch the sources of one target share one translation unit, so every helper in an
# anonymous namespace or static at file scope needs a name no other source of the target uses
# (prefix it with the file's family: kBendFields, FlachN6), and a using-directive at file scope
# reaches the sources after it: a file names the few names it needs (using geom2d::cEpsCoord;), or
# a test file that pulls in a sample namespace, or keeps short helper names, encloses its
# anonymous namespace in a namespace named after the file. The catalogue's registration helpers
# live in tdb40/bauteil/TDB40BauteilAttr.h. The batched build (the default, so scripts/test and CI
# too) is the guard: a clash is a redefinition or an ambiguity error as soon as the two files meet
# in one batch. A new file shifts the batches, so a clash may surface in a later change: rename
# the helper then. A helper that merely hides a name of another namespace from a later file of
# its batch compiles; only that file's tests see it, so give helpers names of their own.
option(KP7_PCH "Precompile the widely included headers once per target" OFF)
set(KP7_UNITY_BATCH 8 CACHE STRING "Sources of a target compiled together in one unit (0: each on its own)")
set(KP7_LINKER lld CACHE STRING "Linker passed to -fuse-ld (empty: the compiler's default)")
if(KP7_UNITY_BATCH GREATER 0)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${KP7_UNITY_BATCH})
endif()
if(KP7_LINKER)
  find_program(KP7_LINKER_PROGRAM "ld.${KP7_LINKER}")
  if(KP7_LINKER_PROGRAM)
    add_link_options("-fuse-ld=${KP7_LINKER}")
  endif()
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# Floating-point results must be reproducible: no fast-math, no contraction into FMA.
add_compile_options(-ffp-contract=off)

if(KP7_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KP7_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
  endif()
  # Every library gets the coverage hooks; only the fuzz targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -gline-tables-only -O1)
  add_link_options(-fsanitize=address,undefined)
elseif(KP7_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Line tables and function names are what the sanitizers' stack traces print; full debug
  # information (-g, for a debugger) costs much more to compile and link.
  set(KP7_SANITIZE_DEBUG_INFO "-g1" CACHE STRING "Debug information of the sanitized build")
  string(REGEX REPLACE "(^| )-g( |$)" " ${KP7_SANITIZE_DEBUG_INFO} " CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
  string(REGEX REPLACE "(^| )-g( |$)" " ${KP7_SANITIZE_DEBUG_INFO} " CMAKE_C_FLAGS_DEBUG "${CMAKE_C_FLAGS_DEBUG}")
  add_link_options(-fsanitize=address,undefined)
endif()

# Qt: no implicit conversions from 8-bit strings, so every literal states its encoding.
add_compile_definitions(QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS)

# The headers a target compiles once (KP7_PCH) instead of once per source: the standard
# library's and QtCore's most used ones, and above the base library the registration and the
# messages every class uses. A target adds its own layer's headers (PCH of kp7_add_library).
# Headers are named as an #include names them. A target of one or two sources gains nothing.
set(KP7_PCH_BASE <algorithm> <cmath> <cstdint> <cstring> <functional> <memory> <string> <utility>
  <vector> <QByteArray> <QList> <QString> <QStringList> <QStringView>)
set(KP7_PCH_CORE [["nlib/util/Exception.h"]] [["nlib/util/Format.h"]] [["nlib/core/Rtti.h"]]
  [["nlib/core/RttiRegistration.h"]])
function(kp7_precompile name)
  if(NOT KP7_PCH)
    return()
  endif()
  get_target_property(sources ${name} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources n)
  if(n LESS 3)
    return()
  endif()
  target_precompile_headers(${name} PRIVATE ${KP7_PCH_BASE} ${ARGN})
endfunction()

# Adds a library whose sources are every .cpp below the given folders (relative to src/).
# STARTUP <header> <unit> names the library's start-up unit (nlib/util/StartUp.h), so that a
# test binary can start it by the target's name (kp7_add_test ... INIT <target>).
function(kp7_add_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DIRS;LINK;PRIVATE;STARTUP;PCH" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(ARG_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  if(name STREQUAL "nlib_util")
    kp7_precompile(${name} ${ARG_PCH})
  else()
    kp7_precompile(${name} ${KP7_PCH_CORE} ${ARG_PCH})
  endif()
  if(ARG_PRIVATE)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE})
  endif()
  if(ARG_STARTUP)
    list(LENGTH ARG_STARTUP n)
    if(NOT n EQUAL 2)
      message(FATAL_ERROR "kp7_add_library(${name}): STARTUP takes the unit's header and its name")
    endif()
    list(GET ARG_STARTUP 0 header)
    list(GET ARG_STARTUP 1 unit)
    set_target_properties(${name} PROPERTIES KP7_STARTUP_HEADER "${header}" KP7_STARTUP_UNIT "${unit}")
  endif()
endfunction()

# Adds one GoogleTest executable per library: every .cpp below the given folders of tests/.
# INIT lists the libraries whose start-up units the binary runs, lowest layer first (they are
# linked with it); TYPES names a `void ()` function in namespace kp7test that registers the
# binary's sample types, run after the libraries' registry phases (nlib/util/StartUp.h).
# GUI: the binary runs under a QGuiApplication (fonts, images) instead of a QCoreApplication.
# WIDGETS: under a QApplication (widgets), also on the offscreen platform.
# SAMPLES lists sources (relative to tests/) that benchmarks, fuzz targets or other test binaries
# use too: they are compiled once, into the object library <name>_samples that the binary and
# the others link.
function(kp7_add_test name)
  cmake_parse_arguments(ARG "GUI;WIDGETS" "TYPES" "DIRS;LINK;INIT;SAMPLES" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(samples)
  foreach(file IN LISTS ARG_SAMPLES)
    list(APPEND samples "${PROJECT_SOURCE_DIR}/tests/${file}")
  endforeach()
  if(samples)
    list(REMOVE_ITEM sources ${samples})
    add_library(${name}_samples OBJECT ${samples})
    target_include_directories(${name}_samples PUBLIC "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name}_samples PUBLIC ${ARG_INIT} ${ARG_LINK} GTest::gtest GTest::gmock)
  endif()

  # The binary's list of start-up units, written from INIT and TYPES.
  set(includes "#include \"nlib/util/StartUp.h\"\n")
  set(units "")
  foreach(lib IN LISTS ARG_INIT)
    get_target_property(header ${lib} KP7_STARTUP_HEADER)
    get_target_property(unit ${lib} KP7_STARTUP_UNIT)
    if(NOT header OR NOT unit)
      message(FATAL_ERROR "kp7_add_test(${name}): ${lib} has no start-up unit (STARTUP in kp7_add_library)")
    endif()
    string(APPEND includes "#include \"${header}\"\n")
    string(APPEND units "    &${unit},\n")
  endforeach()
  list(LENGTH ARG_INIT unit_count)
  if(ARG_TYPES)
    string(REGEX REPLACE "^kp7test::" "" types_fn "${ARG_TYPES}")
    set(types_decl "void ${types_fn}();\n")
    set(types_ref "&${types_fn}")
  else()
    set(types_decl "")
    set(types_ref "nullptr")
  endif()
  set(startup "${CMAKE_CURRENT_BINARY_DIR}/${name}_startup.cpp")
  file(CONFIGURE OUTPUT "${startup}" CONTENT "// Generated by kp7_add_test(${name}): the start-up units the binary runs.
${includes}
#include <span>

namespace kp7test {

${types_decl}
std::span<const nlib::TStartUpUnit* const> StartUpUnits()
{
    static const nlib::TStartUpUnit* const units[] = {
${units}        nullptr};
    return {units, ${unit_count}};
}

void (*TestTypeRegistration())() { return ${types_ref}; }

} // namespace kp7test
")

  add_executable(${name} ${sources} "${startup}")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/src")
  if(ARG_WIDGETS)
    set(test_main kp7_test_main_widgets)
  elseif(ARG_GUI)
    set(test_main kp7_test_main_gui)
  else()
    set(test_main kp7_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_INIT} ${ARG_LINK} ${test_main} GTest::gtest GTest::gmock)
  if(samples)
    target_link_libraries(${name} PRIVATE ${name}_samples)
  endif()
  set(pch <gtest/gtest.h> ${KP7_PCH_CORE} [["TestSupport.h"]])
  if(ARG_WIDGETS)
    list(APPEND pch <QApplication> <QWidget>)
  elseif(ARG_GUI)
    list(APPEND pch <QImage>)
  endif()
  kp7_precompile(${name} ${pch})
  kp7_add_test_entries(${name})
endfunction()

# The CTest entries of a test executable: the binary split into a few shards, each a process
# running its share of the tests (gtest's own sharding; every test's result is written to
# test-results/<name>.<shard>.xml), and the whole binary once more, shuffled and repeated in one
# process (its results in test-results/<name>.shuffled.xml). A process per test would spend most
# of its time starting the sanitizer runtime and the libraries. With no shards (a machine of
# one or two cores, where they would only run every test once more) the whole-binary run
# stands alone. kp7_add_test calls it; a test executable made otherwise calls it too.
set(KP7_TEST_SHARDS 4 CACHE STRING "CTest entries each test binary is split into (0: the whole-binary run only)")
# The shard numbers, for the entries made here and for the properties other entries set.
set(KP7_TEST_SHARD_INDEXES "")
if(KP7_TEST_SHARDS GREATER 0)
  math(EXPR kp7_last_shard "${KP7_TEST_SHARDS} - 1")
  foreach(shard RANGE ${kp7_last_shard})
    list(APPEND KP7_TEST_SHARD_INDEXES ${shard})
  endforeach()
endif()
function(kp7_add_test_entries name)
  # A position-dependent executable saves the loader over a million relocations at every start.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  set(results "${PROJECT_BINARY_DIR}/test-results")
  foreach(shard IN LISTS KP7_TEST_SHARD_INDEXES)
    add_test(NAME ${name}.${shard} COMMAND ${name} "--gtest_output=xml:${results}/${name}.${shard}.xml")
    # Leaks are looked for in the whole-binary run below, not in every shard.
    set_tests_properties(${name}.${shard} PROPERTIES
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${KP7_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}"
      ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
  endforeach()
  # A test that depends on another's order or leftovers fails here; so does a leak.
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_repeat=2
    "--gtest_output=xml:${results}/${name}.shuffled.xml")
  set_tests_properties(${name}.shuffled PROPERTIES
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    LABELS "shuffled" COST 1000000)
endfunction()

# The whole binary once more with the value handler's checking mode on: every change is
# validated by the incremental passes and then by the full ones, and a value whose result
# differs fails the test that made the change. For the binaries that pass that way whole, so
# that a callback reading what it does not ask for is caught where it is written. Leaks are the
# shuffled run's to find.
function(kp7_add_checked_test_entry name)
  set(results "${PROJECT_BINARY_DIR}/test-results")
  add_test(NAME ${name}.checked COMMAND ${name} "--gtest_output=xml:${results}/${name}.checked.xml")
  set_tests_properties(${name}.checked PROPERTIES
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KP7_CHECK_INCREMENTAL=1"
    ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0"
    LABELS "checked")
endfunction()
