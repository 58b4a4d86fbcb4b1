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

# --- Test code ----------------------------------------------------------------------------------
# Test code needs neither the optimiser's full effort nor debug information: Qt Test names the
# file and line of a failed check itself, and the client's libraries it calls keep their line
# tables. The client's own libraries keep -O2, so that what the tests exercise is what ships.
set(QUORVAN_TEST_COMPILE_OPTIONS
  $<$<CONFIG:RelWithDebInfo>:-O1>
  $<$<CONFIG:RelWithDebInfo>:-g0>
  $<$<CONFIG:Release>:-O1>)
