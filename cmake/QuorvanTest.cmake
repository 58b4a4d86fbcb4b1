# quorvan_add_test(NAME SOURCES a.cpp ... LIBS lib ... LABELS unit|integration|qml|ui [TIMEOUT s]
#                  [IN group])
# One Qt Test executable per test, run offscreen, with its own temporary HOME so that nothing
# a test writes reaches the developer's real configuration. It links the core test support
# (tests/support) and what LIBS names, nothing more: a test links the libraries it tests.
# With IN, the test is one class of the executable `group` (quorvan_add_test_group): its
# SOURCES and LIBS join that executable, and ctest runs it as `group NAME` under its own name.
function(quorvan_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT;IN" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_IN)
    set(target ${T_IN})
    target_sources(${target} PRIVATE ${T_SOURCES})
    target_link_libraries(${target} PRIVATE ${T_LIBS})
    add_test(NAME ${name} COMMAND ${target} ${name})
  else()
    set(target ${name})
    add_executable(${target} ${T_SOURCES})
    target_link_libraries(${target} PRIVATE Qt6::Test quorvan_testsupport_core ${T_LIBS})
    add_test(NAME ${name} COMMAND ${target})
  endif()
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
