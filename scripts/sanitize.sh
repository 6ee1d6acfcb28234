#!/usr/bin/env bash
# Builds the viewer twice more with clang and runs its suites under the sanitizers:
#   build-asan/  AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: the whole suite;
#   build-tsan/  ThreadSanitizer: the suites that start no Java VM (label "jvm" left out).
# The build options are the presets "asan" and "tsan" of CMakePresets.json; the packages come
# from scripts/setup.sh. A finding fails its test: the sanitizers stop the program with an error.
set -euo pipefail
cd "$(dirname "$0")/.."
supp="$PWD/scripts/sanitizers"
jobs="$(nproc)"

cmake --preset asan
cmake --build build-asan -j"$jobs"
# The Java VM under ASan:
# - allow_user_segv_handler=1: the VM must install its own SIGSEGV handler, as its safepoint polls
#   and implicit null checks are faults it handles itself; ASan's handler covers the time before.
# - fast_unwind_on_malloc=0: the frame-pointer unwinder stops in libz and the VM's native code,
#   which have none, so without the full unwinder the VM's allocations would not show where they
#   come from and the suppressions could not tell them from ours.
# - detect_leaks=1: leak detection on for every process of the suite, the viewers it runs too.
ASAN_OPTIONS="allow_user_segv_handler=1:fast_unwind_on_malloc=0:detect_leaks=1" \
LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

cmake --preset tsan
cmake --build build-tsan -j"$jobs"
# A Java VM synchronises through code TSan does not see, so every hand-over through Java would be
# reported as a race: the suites that start one run under ASan only.
TSAN_OPTIONS="suppressions=$supp/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" --label-exclude jvm
