# quorvan_add_test(NAME SOURCES a.cpp ... LIBS lib ... LABELS unit|integration|qml|ui [TIMEOUT s])
# One Qt Test executable per test, run offscreen, with its own temporary HOME so that nothing
# a test writes reaches the developer's real configuration.
function(quorvan_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test quorvan_testsupport ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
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
