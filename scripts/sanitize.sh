#!/usr/bin/env bash
# Builds the viewer twice more with clang and runs its suites under the sanitizers:
#   build-asan/  AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: the whole suite;
#   build-tsan/  ThreadSanitizer: the suites that start no Java VM (label "jvm" left out).
# The build options are the presets "asan" and "tsan" of CMakePresets.json; the packages come
# from scripts/setup.sh. A finding fails its test: the sanitizers stop the program with an error;
# a test that hangs under them fails at the time-out.
set -euo pipefail
cd "$(dirname "$0")/.."
supp="$PWD/scripts/sanitizers"
jobs="$(nproc)"
# Mesa unloads its software GL driver when the window suites close their last window; a leak or a
# suppression whose stack lies in a library no longer loaded cannot be matched (ThreadSanitizer
# even stops). Preloaded, the driver stays to the end.
export LD_PRELOAD="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"

cmake --preset asan
cmake --build build-asan -j"$jobs"
# - allow_user_segv_handler=1: the Java VM must install its own SIGSEGV handler, as its safepoint
#   polls and implicit null checks are faults it handles itself; ASan's covers the time before.
# - detect_leaks=1: leak detection on for every process of the suite, the viewers it runs too.
# The frame-pointer unwinder stays (fast_unwind_on_malloc=0 would name more callers, but it
# deadlocks in libgcc when Mesa's JIT registers its code while allocating).
ASAN_OPTIONS="allow_user_segv_handler=1:detect_leaks=1" \
LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 600

cmake --preset tsan
cmake --build build-tsan -j"$jobs"
# A Java VM synchronises through code TSan does not see, so every hand-over through Java would be
# reported as a race: the suites that start one run under ASan only.
TSAN_OPTIONS="suppressions=$supp/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" --timeout 600 --label-exclude jvm
