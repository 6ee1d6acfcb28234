#!/usr/bin/env bash
# Fuzzes the import path and our own parsers for a short, fixed time. Builds the libFuzzer
# targets with clang into build-fuzz/ (cmake -DMV_FUZZ=ON), gives each a seed corpus (our
# generated samples, a chosen few of Debian's Assimp test models, the damaged files kept under
# tests/import/damaged/, a few key scripts and command lines), runs them side by side, and then
# looks at every crash they found. A crash in our code fails the run. A crash inside Assimp is
# listed and kept, with its report, under build-fuzz/findings/: the player survives those, since
# its importer runs in a process of its own (a new one belongs in tests/import/damaged/).
# FUZZ_SECONDS: how long each target runs (default 60). FUZZ_JOBS: processes in all (default: cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-60}"
jobs="${FUZZ_JOBS:-$(nproc)}"

cmake -S . -B "$out" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DMV_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out" -j"$jobs" --target fuzzers sample_assets

# Assimp's readers leak on many damaged files, which costs nothing in an importer that ends
# after one file; reported, each would stop a fuzzing job.
export LSAN_OPTIONS="suppressions=$root/fuzz/assimp-leaks.supp"
export ASAN_OPTIONS="fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="print_stacktrace=1"
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer; fi

models=/usr/share/assimp/models
samples="$out/assets/StreamingAssets"
corpus="$out/corpus"
findings="$out/findings"
rm -rf "$findings" "$out/tmp"
mkdir -p "$findings" "$out/tmp"
# The import targets' scratch files, which a crashed job leaves behind.
export TMPDIR="$out/tmp"

# seed TARGET FILE...: copies the seed files into the target's corpus.
seed() {
  local target="$1"
  shift
  mkdir -p "$corpus/$target"
  cp "$@" "$corpus/$target/"
}
# text TARGET NAME TEXT: a seed written from a printf format.
text() {
  mkdir -p "$corpus/$1"
  # shellcheck disable=SC2059
  printf -- "$3" >"$corpus/$1/$2"
}

shopt -s nullglob
seed import_obj_fuzzer "$samples/MTB Full Suspension.obj" "$samples/MTB Full Suspension.mtl" "$models/OBJ/box.obj" \
  "$models/OBJ/cube_usemtl.obj" "$models/OBJ/concave_polygon.obj" "$models/OBJ/number_formats.obj" \
  "$models/OBJ/cube_with_vertexcolors.obj" "$models/OBJ/box_UTF16BE.obj" tests/import/damaged/*.obj
seed import_fbx_fuzzer "$samples/HumanHeart_FBX.fbx" "$models/FBX/box.fbx" "$models/FBX/phong_cube.fbx" \
  "$models/FBX/boxWithCompressedCTypeArray.FBX" "$models/FBX/maxPbrMaterial_metalRough.fbx" "$models/FBX/huesitos.fbx" \
  tests/import/damaged/*.fbx
seed import_glb_fuzzer "$samples/Rocking_Chair.glb" "$samples/WomWithPaddleFree.glb" \
  "$models/glTF2/BoxTextured-glTF-Binary/BoxTextured.glb" "$models/glTF2/BoxBadNormals-glTF-Binary/BoxBadNormals.glb" \
  "$models/glTF2/BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb" tests/import/damaged/*.glb
text key_script_fuzzer hold 'down@0.1-0.2,left@0.5'
text key_script_fuzzer taps 'left@1,right@1.25,down@2'
text command_line_fuzzer run '--headless\0--fps\0000\0--frames\0005\0--scene\0DualView'
text command_line_fuzzer script '--tap\0Rocking_Chair.glb\0--answer\0yes\0--until-loaded\0--report\0r.json'
text command_line_fuzzer keys '--keys\0down@0.1-0.2,left@0.5\0--pick\0/a/b.glb'

# run TARGET PROCESSES [FLAG...]: fuzzes the target for the set time; a crash ends a job, not the run.
run() {
  local target="$1" processes="$2"
  shift 2
  mkdir -p "$findings/$target"
  "$out/fuzz/$target" -fork="$processes" -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 -timeout=10 \
    -rss_limit_mb=1024 -max_total_time="$seconds" -artifact_prefix="$findings/$target/" "$@" "$corpus/$target" \
    >"$findings/$target.log" 2>&1 || true
}
import_jobs=$(((jobs - 2) / 3 > 0 ? (jobs - 2) / 3 : 1))
# The bicycle's OBJ takes half a second a run under the sanitizers; its first 64 KiB serve as well.
run import_obj_fuzzer "$import_jobs" -max_len=65536 &
run import_fbx_fuzzer "$import_jobs" &
run import_glb_fuzzer "$import_jobs" &
run key_script_fuzzer 1 &
run command_line_fuzzer 1 &
wait

# ours REPORT: true when the fault lies in our code: the first frame of the fault's stack (of
# every stack, for leaks) that is in Assimp or in our sources decides; a stack in neither counts
# as ours, so that nothing is let through unread. Undefined behaviour is only caught in our code.
ours() {
  awk -v root="$root/" '
    function end_stack() { if (open && !decided) undecided = 1 }
    /ERROR: LeakSanitizer/ { leak = 1 }
    /runtime error:/ && index($0, root) { found = 1 }
    /^ *#[0-9]+ / {
      if ($1 == "#0") { end_stack(); stacks++; open = leak || stacks == 1; decided = 0 }
      if (!open || decided) next
      if ($0 ~ /libassimp/) decided = 1
      else if (index($0, root) && $0 !~ /\+0x/) { found = 1; decided = 1 }
    }
    END { end_stack(); exit (found || undecided) ? 0 : 1 }
  ' "$1"
}

failed=0
for target_dir in "$findings"/*/; do
  target=$(basename "$target_dir")
  for artifact in "$target_dir"crash-* "$target_dir"leak-*; do
    report="$artifact.txt"
    timeout 120 "$out/fuzz/$target" "$artifact" >"$report" 2>&1 || true
    if ! grep -q -e '^ *#0 ' -e 'runtime error:' "$report"; then
      echo "does not crash again: $target ${artifact#"$root/"}"
    elif ours "$report"; then
      echo "CRASH IN OUR CODE: $target ${artifact#"$root/"} (report: ${report#"$root/"})"
      failed=1
    else
      echo "inside Assimp: $target ${artifact#"$root/"}"
    fi
  done
  grep 'exec/s' "$findings/$target.log" | tail -n 1 | sed "s|^|$target: |"
done
rm -rf "$out/tmp"
exit "$failed"
