#!/usr/bin/env bash
# The model load at 0.5, 1, 2 and 4 million triangles, a plain Assimp read beside the load
# through the AssetLoader, each read in a process of its own so that its peak memory is its own,
# under each allocator (into the importer too): glibc as it is, glibc with one arena, and mimalloc
# preloaded. Prints the median of the rounds: seconds and peak MB per million triangles, and the
# loader's ratios to the plain read of the same allocator. Then the whole player (mimalloc linked)
# from start to that ball on show, beside a process that only reads it.
# Usage: bench/load_scaling.sh [build folder] [rounds]
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${2:-3}
bench="$build/bench/model_scaling_bench"
sizes=(500000 1000000 2000000 4000000)
declare -A allocators=(
  [glibc]=""
  [arena1]="GLIBC_TUNABLES=glibc.malloc.arena_max=1"
  [mimalloc]="LD_PRELOAD=$(ls /usr/lib/*/libmimalloc.so.2 | head -1)"
)

"$bench" --benchmark_filter='^MakeModel/' > /dev/null
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
counter() { grep -o "$1=[^ ]*" | cut -d= -f2 | sed 's/k$/e3/; s/M$/e6/'; }

printf '%-9s %-8s %10s %12s %10s %12s %9s %9s %8s\n' allocator Mtri plain_s/M plain_MB/M loader_s/M loader_MB/M time_x memory_x main_%
for allocator in glibc arena1 mimalloc; do
  for size in "${sizes[@]}"; do
    declare -A runs=()
    for ((round = 0; round < rounds; ++round)); do
      for road in Plain Loader; do
        line=$(env ${allocators[$allocator]} "$bench" --benchmark_filter="^$road/$size/" 2> /dev/null | grep "^$road/")
        runs[${road}_s]+="$(counter s_per_Mtri <<< "$line") "
        runs[${road}_mb]+="$(counter peak_MB_per_Mtri <<< "$line") "
        [[ $road == Loader ]] && runs[main]+="$(counter main_thread_share_% <<< "$line") "
      done
    done
    m() { tr ' ' '\n' <<< "${runs[$1]}" | grep . | median; }
    awk -v a="$allocator" -v n="$size" -v ps="$(m Plain_s)" -v pm="$(m Plain_mb)" -v ls="$(m Loader_s)" \
        -v lm="$(m Loader_mb)" -v main="$(m main)" \
        'BEGIN {printf "%-9s %-8.1f %10.3f %12.1f %10.3f %12.1f %9.2f %9.2f %8.2f\n", a, n / 1e6, ps, pm, ls, lm, ls / ps, lm / pm, main}'
    unset runs
  done
done

# The whole player, started, loading the 500,000-triangle ball and showing it headless, beside a
# process that only reads the file with Assimp (the plain read above, with glibc); each its own
# process, from start to exit.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/Samples"
cp -r "$build/assets/StreamingAssets/." "$work/data/Samples/"
"$bench" --benchmark_filter='^MakeModel/500000/' > /dev/null
cp "${TMPDIR:-/tmp}/mv-bench-ball-500.glb" "$work/data/ball.glb"
timed() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" 'BEGIN {printf "%.4f\n", (e - s) / 1e9}'
}
player_runs="" read_runs=""
for ((round = 0; round < rounds; ++round)); do
  player_runs+="$(timed "$build/host/model-viewer" --headless --data "$work/data" --tap ball.glb --answer yes --until-loaded) "
  read_runs+="$(timed "$bench" --benchmark_filter='^Plain/500000/') "
done
player=$(tr ' ' '\n' <<< "$player_runs" | grep . | median)
plain=$(tr ' ' '\n' <<< "$read_runs" | grep . | median)
awk -v p="$player" -v r="$plain" \
  'BEGIN {printf "player start to the 500k ball on show %.3f s, a process that only reads it %.3f s: %.2f x (limit 1.3)\n", p, r, p / r}'
