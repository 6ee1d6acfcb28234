# MV_FUZZ: a build for the libFuzzer targets under fuzz/ (scripts/fuzz.sh makes one in
# build-fuzz/). Everything is compiled with clang's coverage for the fuzzer and with
# AddressSanitizer and UndefinedBehaviorSanitizer, so that a fault in our code stops the fuzzer
# where it happens.
option(MV_FUZZ "Build the libFuzzer targets under fuzz/ (needs clang)" OFF)
if(MV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MV_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
  endif()
  # clang 14 cannot emit the function-type check's prologue beside the fuzzer's coverage in
  # coroutines ("Cannot represent a difference across sections"), so that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
