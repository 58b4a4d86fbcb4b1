# Build speed: the linker, the compiler cache, and the lighter flags of test code.
# Nothing here changes what the client does.

include(CheckLinkerFlag)

# --- Linker -------------------------------------------------------------------------------------
# Every test executable links the client's static libraries with their debug information;
# GNU ld spends seconds on each, mold and lld a fraction of that.
set(QUORVAN_LINKER "auto" CACHE STRING "Linker: auto (mold, else lld, else the compiler's default), mold, lld, bfd or default")
set_property(CACHE QUORVAN_LINKER PROPERTY STRINGS auto mold lld bfd default)

if(QUORVAN_LINKER STREQUAL "auto")
  set(_quorvan_linkers mold lld)
elseif(QUORVAN_LINKER STREQUAL "default")
  set(_quorvan_linkers)
else()
  set(_quorvan_linkers ${QUORVAN_LINKER})
endif()
set(_quorvan_linker_chosen "")
foreach(_linker IN LISTS _quorvan_linkers)
  string(TOUPPER "${_linker}" _linker_upper)
  check_linker_flag(CXX "-fuse-ld=${_linker}" QUORVAN_CXX_ACCEPTS_LD_${_linker_upper})
  if(QUORVAN_CXX_ACCEPTS_LD_${_linker_upper})
    set(_quorvan_linker_chosen ${_linker})
    break()
  endif()
endforeach()
if(_quorvan_linker_chosen)
  add_link_options(-fuse-ld=${_quorvan_linker_chosen})
  message(STATUS "Linker: ${_quorvan_linker_chosen}")
elseif(QUORVAN_LINKER STREQUAL "auto")
  message(STATUS "Linker: the compiler's default (neither mold nor lld found)")
elseif(QUORVAN_LINKER STREQUAL "default")
  message(STATUS "Linker: the compiler's default")
else()
  message(FATAL_ERROR "QUORVAN_LINKER=${QUORVAN_LINKER}: the compiler does not accept -fuse-ld=${QUORVAN_LINKER}")
endif()

# --- Compiler cache -----------------------------------------------------------------------------
# Two clones of the repository on one machine share their cache entries. With CCACHE_BASEDIR at
# the source root, ccache hands the compiler paths relative to the build directory in place of
# absolute ones (sources, include directories, generated files) and hashes them so;
# CCACHE_NOHASHDIR leaves the working directory out of the hash, and -fdebug-prefix-map writes
# the build directory into the debug information as ".", so that an object taken from another
# clone's compilation holds no path into that clone. This needs the build directory below the
# source root (build/, build-asan/), as scripts/build.sh makes it.
option(QUORVAN_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
if(QUORVAN_CCACHE AND CCACHE_PROGRAM)
  set(_quorvan_ccache
    ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=true
    # Without these ccache compiles every unit that includes the tests' precompiled header.
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_quorvan_ccache})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_quorvan_ccache})
endif()
add_compile_options(-fdebug-prefix-map=${PROJECT_BINARY_DIR}=.)

# Qt Test hands every test unit its source and build directories as absolute paths on the
# command line, for QFINDTESTDATA alone; they would make each test unit a cache miss in another
# clone. No test reads files from the source tree; a test that needs a data file writes it
# into its temporary directory or builds it into a Qt resource.
if(TARGET Qt6::Test)
  get_target_property(_quorvan_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER _quorvan_test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_quorvan_test_definitions}")
endif()

# --- Debug information -------------------------------------------------------------------------
# Full debug information (variable locations, types) doubles the compile time of the units
# that use Boost.Asio and Qt; line tables (-g1) cost a tenth of that and keep backtraces,
# sanitizer reports and crash reports readable to the line. QUORVAN_FULL_DEBUG_INFO=ON gives
# the debugger everything again.
option(QUORVAN_FULL_DEBUG_INFO "Full debug information in RelWithDebInfo (line tables only when OFF)" OFF)
if(NOT QUORVAN_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# --- The per-packet and per-rule code ----------------------------------------------------------
# The libraries whose loops run for every frame, datagram and rule (packet parsing, checksums and
# the connection identity in capture, the frame paths in proxy, the rule language in apps) are
# compiled at -O3 in the optimised builds: at -O2 GCC 12 vectorises only the cheapest loops and
# inlines less. The rest of the client keeps -O2, and every build keeps its
# debug information (line tables) for crash reports. The three libraries are one unit each and
# compile 2 to 4 % longer at -O3 than at -O2 (about 81 against 78 processor seconds together);
# bench/build-flags.md has the figures of both levels.
option(QUORVAN_HOT_O3 "Compile the per-packet and rule libraries at -O3 in RelWithDebInfo and Release" ON)
function(quorvan_hot_code)
  if(NOT QUORVAN_HOT_O3)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O3>)
  endforeach()
endfunction()

# --- Test code ----------------------------------------------------------------------------------
# Test code needs neither the optimiser's full effort nor debug information: Qt Test names the
# file and line of a failed check itself, and the client's libraries it calls keep their line
# tables. The client's own libraries keep their level (-O2, -O3 for the hot code above), so that
# what the tests exercise is what ships.
set(QUORVAN_TEST_COMPILE_OPTIONS
  $<$<CONFIG:RelWithDebInfo>:-O1>
  $<$<CONFIG:RelWithDebInfo>:-g0>
  $<$<CONFIG:Release>:-O1>)

# --- Precompiled headers and unity builds -------------------------------------------------------
# Tests: a test unit spent most of its time parsing the standard library, Boost.Asio, QtCore and
# Qt Test. Two precompiled headers, built with the tests' flags, serve every target below tests/:
# cmake/pch/tests.h holds only headers that test no per-module macro (QT_NETWORK_LIB,
# QT_GUI_LIB, ...), so it serves a test whatever Qt modules it links; cmake/pch/tests_gui.h adds
# qtest.h as it is for the targets that link Qt Widgets and Qt Network, most of them. GCC checks
# (-Winvalid-pch) that a header was built with macros that match, and parses the headers itself
# where they would differ.
# The client's libraries, at -O2, gained nothing from a precompiled header (GCC instantiates and
# emits what the header holds in every unit), so they are built as unity builds instead: a few
# units compiled as one share their headers' parsing and template instantiations. A library is one
# unit by default: on two cores that halved the libraries' compile time against batches of six
# (platform 96 s against 46 s, proxy 88 s against 52 s). A library whose units define one helper
# name alike in their anonymous namespaces sets a smaller QUORVAN_UNITY_BATCH property of its own.
# Everything below tests/ takes both: the precompiled header leaves each test unit about 1.7 s of
# Qt Test's own instantiations and code, which a batch pays once. Batches of four took the test
# units a third less step time than one unit a source (1,369 s against 2,069 s), no more than
# batches of eight or a whole program as one unit (1,483 and 1,452 s, under a little more load),
# and an edit recompiles four tests, not the program. A test that clashes with a neighbour
# compiles on its own (NO_UNITY in quorvan_add_test); so does a source with DEFINES.
# The fuzz build (clang, sanitizer flags per target) does without both.
option(QUORVAN_PCH "Share one precompiled header among the test units (GCC)" ON)
option(QUORVAN_UNITY "Compile the client's libraries and the test programs as unity builds" ON)
set(QUORVAN_UNITY_BATCH 0 CACHE STRING "Units per unity batch (0: the whole library as one)")
set(QUORVAN_TEST_UNITY_BATCH 4 CACHE STRING "Test units per unity batch (0: the whole program as one)")
if(QUORVAN_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT QUORVAN_FUZZ)
  set(QUORVAN_PCH_ACTIVE ON)
  # Boost's targets define this (it only matters to MSVC's auto-linking) and Boost's headers
  # test it, so every unit defines it or the shared header would not match.
  add_compile_definitions(BOOST_ALL_NO_LIB)
else()
  set(QUORVAN_PCH_ACTIVE OFF)
endif()
if(QUORVAN_UNITY AND NOT QUORVAN_FUZZ)
  set(QUORVAN_UNITY_ACTIVE ON)
else()
  set(QUORVAN_UNITY_ACTIVE OFF)
endif()

# quorvan_pch_donor(NAME HEADER LIBS...): the target whose precompiled HEADER others reuse. Call
# it where the flags are those of its users.
function(quorvan_pch_donor name header)
  if(NOT QUORVAN_PCH_ACTIVE)
    return()
  endif()
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# Targets left alone: generated Qt code, and small programs that link no Qt (a preload shim, a
# stand-in game). A target can also opt out with the QUORVAN_NO_PCH or QUORVAN_NO_UNITY property,
# or take batches of its own size with QUORVAN_UNITY_BATCH.
set(QUORVAN_PLAIN_TARGETS "^(quorvan_qml|quorvan_nfpreload|quorvan_testgame|quorvan_posixio|quorvan_pch_.*)$|_resources_[0-9]+$|_qmlcache$|_qmltyperegistration$")

# _quorvan_usage_closure(TARGET OUT): every target whose usage requirements (include directories,
# definitions) TARGET compiles with: what it links itself, and what those pass on to their users,
# not what a static library links only for the link ($<LINK_ONLY:...>).
function(_quorvan_usage_closure target out)
  set(seen "")
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      foreach(lib IN LISTS interface)
        if(NOT lib MATCHES "^\\$<")
          list(APPEND queue ${lib})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# _quorvan_unity(TARGET BATCH): TARGET as a unity build in batches of BATCH units, or of its own
# QUORVAN_UNITY_BATCH, unless it opts out with QUORVAN_NO_UNITY.
function(_quorvan_unity target batch)
  get_target_property(skip ${target} QUORVAN_NO_UNITY)
  get_target_property(own ${target} QUORVAN_UNITY_BATCH)
  if(NOT own MATCHES "NOTFOUND$")
    set(batch ${own})
  endif()
  if(QUORVAN_UNITY_ACTIVE AND NOT skip)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# quorvan_apply_build_speedups(DIR): for every C++ target defined in DIR and below: a target below
# tests/ that compiles with Qt Test reuses the tests' precompiled header, and every target there
# compiles in unity batches; elsewhere a library is a unity build.
function(quorvan_apply_build_speedups dir)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    quorvan_apply_build_speedups(${sub})
  endforeach()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "${QUORVAN_PLAIN_TARGETS}")
      continue()
    endif()
    if(rel MATCHES "^tests(/|$)")
      # Every target that compiles with Qt Test's usage requirements, which the header needs
      # (QT_TESTLIB_LIB), directly or through the test support: the tests, the test support
      # (whose units that run the engine, the services or the window took 12 to 18 s each
      # without the header, 5 to 13 s with it) and the fuzz replay (its units that read files
      # 6.9 s against 2.6 s).
      get_target_property(skip ${target} QUORVAN_NO_PCH)
      if(QUORVAN_PCH_ACTIVE AND NOT skip)
        _quorvan_usage_closure(${target} closure)
      else()
        set(closure "")
      endif()
      if("Qt6::Test" IN_LIST closure)
        if("Qt6::Widgets" IN_LIST closure AND "Qt6::Network" IN_LIST closure)
          target_precompile_headers(${target} REUSE_FROM quorvan_pch_tests_gui)
        else()
          target_precompile_headers(${target} REUSE_FROM quorvan_pch_tests)
        endif()
        # A test's moc output is included by its own source; the generated collection unit is
        # then empty, and loading the header would be its whole cost (the test support's few
        # moc units are small).
        get_target_property(bin ${target} BINARY_DIR)
        set_source_files_properties(${bin}/${target}_autogen/mocs_compilation.cpp
          TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
      _quorvan_unity(${target} ${QUORVAN_TEST_UNITY_BATCH})
      if(QUORVAN_UNITY_ACTIVE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # A batch includes its sources, so GCC takes each for a header and warns of every type of
        # a source's anonymous namespace that a lambda or class of that source holds.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
      endif()
    elseif(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY)$")
      _quorvan_unity(${target} ${QUORVAN_UNITY_BATCH})
    endif()
  endforeach()
endfunction()
