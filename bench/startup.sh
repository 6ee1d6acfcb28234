#!/usr/bin/env bash
# Start-up side by side, in paired runs on this machine; medians of each, and their ratios:
#  - the viewer scene's first second against its steady frames (startup_bench), with the Java VM
#    created on the main thread before the scene and started in the background as the player does;
#  - the player from start to a 12-triangle model on show (--tap cube.obj --answer yes
#    --until-loaded), and a run of one frame, each beside the same run whose Java VM cannot start
#    (libfailing_jvm.so preloaded).
# Usage: bench/startup.sh [build folder] [rounds]
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${2:-9}
player="$build/host/model-viewer"
failing="$build/bench/libfailing_jvm.so"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The samples are copied already, as on every start after the first; the small model beside them.
mkdir -p "$work/data/Samples"
cp -r "$build/assets/StreamingAssets/." "$work/data/Samples/"
cat > "$work/data/cube.obj" <<'OBJ'
v -0.5 -0.5 -0.5
v 0.5 -0.5 -0.5
v 0.5 0.5 -0.5
v -0.5 0.5 -0.5
v -0.5 -0.5 0.5
v 0.5 -0.5 0.5
v 0.5 0.5 0.5
v -0.5 0.5 0.5
f 1 3 2
f 1 4 3
f 5 6 7
f 5 7 8
f 1 2 6
f 1 6 5
f 4 8 7
f 4 7 3
f 1 5 8
f 1 8 4
f 2 3 7
f 2 7 6
OBJ

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
# Seconds of one run of the player with these arguments; extra environment first.
timed() {
  local start end
  start=$(date +%s%N)
  env "$@" > /dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" 'BEGIN {printf "%.4f\n", (e - s) / 1e9}'
}

declare -A runs
for ((round = 0; round < rounds; ++round)); do
  for kind in vm novm; do
    preload=()
    [[ $kind == novm ]] && preload=(LD_PRELOAD="$failing")
    runs[load_$kind]+="$(timed "${preload[@]}" "$player" --headless --data "$work/data" --tap cube.obj --answer yes --until-loaded) "
    runs[frame_$kind]+="$(timed "${preload[@]}" "$player" --headless --data "$work/data" --frames 1) "
  done
  for arg in 0 1; do
    line=$("$build/bench/startup_bench" --benchmark_filter="/$arg/" 2>/dev/null | grep FirstSecond)
    runs[ratio_$arg]+="$(grep -o 'longest/steady=[^ ]*' <<< "$line" | cut -d= -f2) "
    runs[work_$arg]+="$(grep -o 'longest_work_first_s_ms=[^ ]*' <<< "$line" | cut -d= -f2) "
    runs[rows_$arg]+="$(grep -o 'rows_after_first_frame=[^ ]*' <<< "$line" | cut -d= -f2) "
  done
done

m() { tr ' ' '\n' <<< "${runs[$1]}" | grep . | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
printf 'first second, longest frame interval / steady interval: VM on the main thread %s, VM in the background %s (limit 2)\n' \
  "$(m ratio_0)" "$(m ratio_1)"
printf 'first second, longest frame work ms: VM on the main thread %s, VM in the background %s\n' "$(m work_0)" "$(m work_1)"
printf 'file list rows after the first frame: %s\n' "$(m rows_1)"
printf 'cube.obj start to on show: %ss, without a VM %ss, ratio %s (limit 1.5)\n' \
  "$(m load_vm)" "$(m load_novm)" "$(ratio "$(m load_vm)" "$(m load_novm)")"
printf 'one frame: %ss, without a VM %ss, ratio %s\n' "$(m frame_vm)" "$(m frame_novm)" "$(ratio "$(m frame_vm)" "$(m frame_novm)")"
