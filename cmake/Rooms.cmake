# Helpers that give every room, test suite and benchmark the same build settings.

function(mv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(MV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12's optimiser takes the plain "text" + std::string for a copy between overlapping
    # buffers inside libstdc++ (-Wrestrict), wherever it inlines deep enough, as in Release. It
    # stays a warning there: as an error it would fail sound code all over.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
    # clang counts the call in typeid(*pointer) of a smart pointer as a side effect, though it has
    # none; telling a component's exact type so is an idiom of ours. It stays a warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${target} PRIVATE -Wno-error=potentially-evaluated-expression)
    endif()
  endif()
endfunction()

# mv_room(<target> SOURCES <files...> [DEPS <targets...>])
# A room is one static library; its headers sit beside its sources and are included from the top.
function(mv_room target)
  cmake_parse_arguments(ROOM "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ROOM_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ROOM_DEPS})
  mv_warnings(${target})
endfunction()

# mv_test(<target> [JVM] SOURCES <files...> [DEPS <targets...>])
# JVM marks a suite that starts a Java VM, in its own process or in the viewer it runs: its tests
# carry the label "jvm", which the ThreadSanitizer build leaves out (see scripts/sanitize.sh).
function(mv_test target)
  cmake_parse_arguments(SUITE "JVM" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${SUITE_SOURCES})
  target_link_libraries(${target} PRIVATE ${SUITE_DEPS} test_support GTest::gmock GTest::gtest_main)
  mv_warnings(${target})
  # Not even built under ThreadSanitizer, which does not run them.
  if(SUITE_JVM AND MV_SANITIZE MATCHES "thread")
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  set(labels "")
  if(SUITE_JVM)
    set(labels jvm)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${labels}")
endfunction()

# mv_bench(<target> SOURCES <files...> [DEPS <targets...>] [SMOKE <arguments...>] [ON_DISPLAY])
# Each bench also gets a short run in ctest (label "bench"), which times nothing and only shows at
# once a bench that no longer runs. SMOKE adds its arguments (the smallest cases); ON_DISPLAY runs
# it on an X server of its own.
function(mv_bench target)
  cmake_parse_arguments(BENCH "ON_DISPLAY" "" "SOURCES;DEPS;SMOKE" ${ARGN})
  add_executable(${target} ${BENCH_SOURCES})
  target_link_libraries(${target} PRIVATE ${BENCH_DEPS} benchmark::benchmark)
  mv_warnings(${target})
  # Timings under a sanitizer mean nothing; and the counting operator new of bench_support
  # clashes with ThreadSanitizer's own.
  if(MV_SANITIZE)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  set(command $<TARGET_FILE:${target}> --benchmark_min_time=0.01 ${BENCH_SMOKE})
  if(BENCH_ON_DISPLAY)
    # Display numbers from 500 up stay clear of the test suites' servers, which take the lowest
    # free ones; the lock keeps two of these from choosing the same.
    list(PREPEND command xvfb-run -a -n 500)
  endif()
  add_test(NAME ${target}_runs COMMAND ${command})
  set_tests_properties(${target}_runs PROPERTIES LABELS bench)
  if(BENCH_ON_DISPLAY)
    set_tests_properties(${target}_runs PROPERTIES RESOURCE_LOCK xvfb_run)
  endif()
endfunction()
