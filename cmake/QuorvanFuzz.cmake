# libFuzzer targets for the parsers of outside input, under tests/fuzz.
#
# quorvan_add_fuzzer(NAME SOURCES a.cpp ... LIBS lib ...)
# SOURCES define LLVMFuzzerTestOneInput (and may define LLVMFuzzerInitialize); LIBS are what the
# target fuzzes and nothing more. The seeds live in tests/fuzz/corpus/NAME/.
#
# With QUORVAN_FUZZ (clang only: CC=clang CXX=clang++ cmake -DQUORVAN_FUZZ=ON) NAME is a
# libFuzzer program, run as `NAME -max_total_time=600 tests/fuzz/corpus/NAME`; its corpus is
# also replayed as the test NAME_corpus. In a normal build the test NAME_corpus replays the
# corpus through the same entry point, so every seed and every reproducer kept there stays a
# regression test.
option(QUORVAN_FUZZ "Build the libFuzzer targets (clang) with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUORVAN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUORVAN_FUZZ needs clang: CC=clang CXX=clang++ cmake -DQUORVAN_FUZZ=ON ...")
  endif()
  # Everything is instrumented, so that coverage guides the fuzzer through the libraries it
  # links; only the fuzz programs get libFuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(quorvan_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
  if(QUORVAN_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name}_corpus COMMAND ${name} -runs=0 ${corpus})
  elseif(QUORVAN_BUILD_TESTS)
    add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/replaymain.cpp)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    add_test(NAME ${name}_corpus COMMAND ${name}_replay ${corpus})
  else()
    return()
  endif()
  set_tests_properties(${name}_corpus PROPERTIES
    LABELS unit
    TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()
