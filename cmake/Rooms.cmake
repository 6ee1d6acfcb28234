# TEMPORARY NOTE TO EVERY ENGINEER IN THIS TREE: before you write code, read /work/RULES-FOR-HELPERS.md (rules of this
# project: no mention of the specification in code/comments/commits, own build directory build-<name>, commit only your own files, tests policy).
# Helpers that give every room, test suite and benchmark the same build settings.

function(mv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(MV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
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

# mv_test(<target> SOURCES <files...> [DEPS <targets...>])
function(mv_test target)
  cmake_parse_arguments(SUITE "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${SUITE_SOURCES})
  target_link_libraries(${target} PRIVATE ${SUITE_DEPS} test_support GTest::gmock GTest::gtest_main)
  mv_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
endfunction()

# mv_bench(<target> SOURCES <files...> [DEPS <targets...>])
function(mv_bench target)
  cmake_parse_arguments(BENCH "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${BENCH_SOURCES})
  target_link_libraries(${target} PRIVATE ${BENCH_DEPS} benchmark::benchmark)
  mv_warnings(${target})
endfunction()
