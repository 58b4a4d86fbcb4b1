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

# In a normal build every fuzz target's sources join one replay program, fuzz_replay, which runs
# as `fuzz_replay NAME corpus`: the entry points are renamed per target so that they can live
# side by side (quorvan_finish_fuzzers writes the table that maps names to them).
function(quorvan_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
  if(QUORVAN_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name}_corpus COMMAND ${name} -runs=0 ${corpus})
    set_property(GLOBAL APPEND PROPERTY QUORVAN_FUZZERS ${name})
  elseif(QUORVAN_BUILD_TESTS)
    if(NOT TARGET fuzz_replay)
      add_executable(fuzz_replay ${PROJECT_SOURCE_DIR}/tests/fuzz/replaymain.cpp ${CMAKE_BINARY_DIR}/fuzz_replay_table.cpp)
      target_compile_definitions(fuzz_replay PRIVATE QUORVAN_FUZZ_REPLAY_TABLE)
    endif()
    target_sources(fuzz_replay PRIVATE ${F_SOURCES})
    target_link_libraries(fuzz_replay PRIVATE ${F_LIBS})
    set_property(SOURCE ${F_SOURCES} APPEND PROPERTY COMPILE_DEFINITIONS
      LLVMFuzzerTestOneInput=quorvan_fuzz_one_${name} LLVMFuzzerInitialize=quorvan_fuzz_init_${name})
    set_property(GLOBAL APPEND PROPERTY QUORVAN_FUZZERS ${name})
    add_test(NAME ${name}_corpus COMMAND fuzz_replay ${name} ${corpus})
  else()
    return()
  endif()
  set_tests_properties(${name}_corpus PROPERTIES
    LABELS unit
    TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# After the last quorvan_add_fuzzer: the replay program's table of entry points, or in the fuzz
# build the target `fuzzers` that builds every fuzz program (scripts/fuzz.sh).
function(quorvan_finish_fuzzers)
  get_property(names GLOBAL PROPERTY QUORVAN_FUZZERS)
  if(NOT names)
    return()
  endif()
  if(QUORVAN_FUZZ)
    add_custom_target(fuzzers DEPENDS ${names})
    return()
  endif()
  set(text "// Written by cmake/QuorvanFuzz.cmake: the fuzz targets the replay program holds.\n")
  string(APPEND text "#include <cstddef>\n#include <cstdint>\n\n#include \"${PROJECT_SOURCE_DIR}/tests/fuzz/replaytable.h\"\n\n")
  foreach(name IN LISTS names)
    string(APPEND text "extern \"C\" int quorvan_fuzz_one_${name}(const std::uint8_t *, std::size_t);\n")
    string(APPEND text "extern \"C\" __attribute__((weak)) int quorvan_fuzz_init_${name}(int *, char ***);\n")
  endforeach()
  string(APPEND text "\nconst FuzzReplayEntry fuzzReplayTable[] = {\n")
  foreach(name IN LISTS names)
    string(APPEND text "    {\"${name}\", &quorvan_fuzz_one_${name}, &quorvan_fuzz_init_${name}},\n")
  endforeach()
  string(APPEND text "    {nullptr, nullptr, nullptr},\n};\n")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_replay_table.cpp CONTENT "${text}")
endfunction()
