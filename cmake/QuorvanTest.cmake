# quorvan_add_test(NAME SOURCES a.cpp ... LIBS lib ... LABELS unit|integration|qml|ui [TIMEOUT s]
#                  [IN group] [DEFINES X=1 ...] [DEPENDS target ...] [NO_UNITY])
# A Qt Test class run offscreen, with configuration, cache and data folders of its own run
# (tests/support/testgroupmain.cpp) so that nothing a test writes reaches the developer's real
# configuration or another test. The classes of one folder share one executable
# (quorvan_add_test_group), `tests_<folder>` unless IN names another, so the build compiles,
# scans and links one program per folder rather than one per class; ctest still runs each
# class as a process of its own, `group NAME`, under the class's own name. The executable links
# the core test support (tests/support) and what its classes' LIBS name, nothing more.
# DEFINES are compile definitions of the test's own sources; DEPENDS are targets that must be
# built before the test runs (the client, a test game). A program's sources compile together as
# unity batches (QUORVAN_TEST_UNITY_BATCH, or the program's QUORVAN_UNITY_BATCH property);
# NO_UNITY compiles this test's sources on their own, for a source whose file-level names (a
# using-directive, a macro, a helper another source of the program defines alike) clash with its
# neighbours'. A source with DEFINES always compiles on its own.
function(quorvan_add_test name)
  cmake_parse_arguments(T "NO_UNITY" "TIMEOUT;IN" "SOURCES;LIBS;LABELS;DEFINES;DEPENDS" ${ARGN})
  if(T_IN)
    set(target ${T_IN})
  else()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" target ${folder})
    if(NOT TARGET ${target})
      quorvan_add_test_group(${target})
    endif()
  endif()
  target_sources(${target} PRIVATE ${T_SOURCES})
  if(T_NO_UNITY)
    set_source_files_properties(${T_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  target_link_libraries(${target} PRIVATE ${T_LIBS})
  if(T_DEFINES)
    set_property(SOURCE ${T_SOURCES} APPEND PROPERTY COMPILE_DEFINITIONS ${T_DEFINES})
  endif()
  if(T_DEPENDS)
    add_dependencies(${target} ${T_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${target} ${name})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABELS}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QUORVAN_EXECUTABLE=$<TARGET_FILE:quorvan>;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# quorvan_add_test_group(NAME [LIBS lib ...])
# One executable for the small test classes of a folder; each class registers itself (see
# tests/support/testgroup.h) and is added with quorvan_add_test(... IN NAME).
function(quorvan_add_test_group name)
  cmake_parse_arguments(G "" "" "LIBS" ${ARGN})
  add_executable(${name})
  target_link_libraries(${name} PRIVATE quorvan_testgroupmain Qt6::Test quorvan_testsupport_core ${G_LIBS})
endfunction()
