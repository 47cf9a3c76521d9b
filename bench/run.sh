#!/usr/bin/env bash
# The generation benchmark. Builds (or takes from its cache) sample installations at
# the scales given, runs `tcezq-cli gerar` for each annex alone and for the whole
# bimester, and prints one table per scale: seconds (median of the runs), rows written,
# peak memory, and the floor - the seconds of one plain pass over the same source rows,
# measured in the same run by bench/tcezq-bench-floor (same engine, embedded, a new
# process each time like the run itself) - with the ratio of the two. The floor counts
# the rows every run reads before its first file (bench/floors/checks.sql); the annex
# floor, shown beside it, only the annex's own.
#
#   bench/run.sh [--runs N] [--annexes DES,DPF,...] [--rebuild] [--timeout S] [ESCALA...]
#
#   ESCALA       sample scales to measure (default: 1 10 50)
#   --runs N     runs per measurement, the median is shown (default 3)
#   --annexes L  annexes to run alone (default: every one); the whole bimester always runs
#   --rebuild    rebuild the cached samples even if the builder did not change
#   --timeout S  a run taking longer is stopped and shown as "> S" (default 1800)
#
# Environment: BENCH_BUILD_DIR (default build-bench), BENCH_CACHE (default bench/.samples),
# BENCH_BIMESTER (default 6).
# Not a test: nothing here runs under ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

runs=3
annexes="DES,DPF,EMP,REC,LIC,SUP,OBRAS,A21,A42,29,30,31,32,33,35,36,37"
rebuild=0
timeout_s=1800
scales=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --runs=*) runs="${1#*=}"; shift ;;
    --annexes) annexes="$2"; shift 2 ;;
    --annexes=*) annexes="${1#*=}"; shift ;;
    --rebuild) rebuild=1; shift ;;
    --timeout) timeout_s="$2"; shift 2 ;;
    --timeout=*) timeout_s="${1#*=}"; shift ;;
    -h|--help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench/run.sh: unknown option $1" >&2; exit 2 ;;
    *) scales+=("$1"); shift ;;
  esac
done
[ ${#scales[@]} -gt 0 ] || scales=(1 10 50)
for s in "${scales[@]}"; do
  [[ "$s" =~ ^[0-9]+$ ]] || { echo "bench/run.sh: not a scale: $s" >&2; exit 2; }
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "bench/run.sh: --runs must be a positive number" >&2; exit 2; }
bimester="${BENCH_BIMESTER:-6}"
build="${BENCH_BUILD_DIR:-build-bench}"
cache="${BENCH_CACHE:-$root/bench/.samples}"
year=2014

bash scripts/install-deps.sh >/dev/null
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTCEZQ_TESTS=OFF -DTCEZQ_BENCH=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target tcezq-cli tcezq-bench-floor >/dev/null
cli="$root/$build/tcezq-cli"
[ -x "$cli" ] || cli="$build/tcezq-cli"
floor="$(dirname "$cli")/bench/tcezq-bench-floor"

# The samples depend only on the builder and the schema.
builder_stamp=$(cat "$(dirname "$cli")"/libtcezq_sample.a "$(dirname "$cli")"/libtcezq_schema.a | sha256sum | cut -d' ' -f1)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sample_of() { echo "$cache/escala-$1"; }

ensure_sample() {
  local scale=$1 dir
  dir=$(sample_of "$scale")
  if [ "$rebuild" = 0 ] && [ -f "$dir.stamp" ] && [ "$(cat "$dir.stamp")" = "$builder_stamp" ] && [ -d "$dir" ]; then
    return
  fi
  rm -rf "$dir" "$dir.stamp"
  mkdir -p "$cache"
  echo "Building the sample at escala $scale..." >&2
  local start=$SECONDS
  "$cli" exemplo --destino "$dir" --escala "$scale" >"$work/exemplo.log" 2>&1 \
    || { cat "$work/exemplo.log" >&2; exit 1; }
  echo "$builder_stamp" >"$dir.stamp"
  echo "  built in $((SECONDS - start)) s" >&2
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print ""; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One timed process: prints "seconds peak-KB exit-code", or "timeout" when stopped.
timed() {
  local out="$work/time.txt" status=0
  /usr/bin/time -f "%e %M" -o "$out" timeout "$timeout_s" "$@" >"$work/run.log" 2>&1 || status=$?
  if [ "$status" = 124 ]; then echo timeout; return; fi
  echo "$(tail -1 "$out") $status"
}

# Measures one annex (or "todos"): prints "seconds rows peakMB" or a failure word.
measure_run() {
  local sample=$1 annex=$2 i times=() mems=() rows=0 result
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/out"; mkdir "$work/out"
    result=$(timed "$cli" gerar --programa "$sample" --bimestre "$bimester" --anexos "$annex" --saida "$work/out" --nao)
    # The run's copy in the archive is part of its time; the cached sample does not keep it.
    rm -rf "$sample/QUBA_8/BASE/HISTORICO_TCE"
    if [ "$result" = timeout ]; then echo "timeout"; return; fi
    set -- $result
    # 0: generated; 1: generated, with lines in the error log.
    if [ "$3" != 0 ] && [ "$3" != 1 ]; then echo "failed($3)"; cp "$work/run.log" "$work/failed-$annex.log"; return; fi
    times+=("$1"); mems+=("$2")
    rows=$(find "$work/out" -maxdepth 1 -type f ! -name 'log_erro_*' -exec cat {} + | wc -l)
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $rows $(( $(printf '%s\n' "${mems[@]}" | sort -g | tail -1) / 1024 ))"
}

# The floor of an annex: prints "seconds" (median wall time of the floor process).
# With "checks" as a third argument the pass also reads what every run reads before
# its first file (bench/floors/checks.sql).
measure_floor() {
  local db=$1 annex=$2 with=${3:-} i times=() result
  local sql="$root/bench/floors/$annex.sql"
  if [ "$with" = checks ]; then
    sql="$work/floor-$annex.sql"
    cat "$root/bench/floors/checks.sql" "$root/bench/floors/$annex.sql" >"$sql"
  fi
  for ((i = 0; i < runs; i++)); do
    result=$(timed "$floor" "$db" "$sql" "$bimester" "$year")
    if [ "$result" = timeout ]; then echo timeout; return; fi
    set -- $result
    if [ "$3" != 0 ]; then echo "failed"; cat "$work/run.log" >&2; return; fi
    times+=("$1")
  done
  printf '%s\n' "${times[@]}" | median
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }'; }

echo "tcezq generation benchmark - $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(free -m | awk '/^Mem:/ { print $2 " MB" }')"
echo "bimester $bimester of $year, the sample's default scope; seconds and floor are medians of $runs runs (wall time of the process)"

IFS=, read -r -a annex_list <<<"$annexes"
for scale in "${scales[@]}"; do
  ensure_sample "$scale"
  sample=$(sample_of "$scale")
  db="$sample/QUBA_8/BASE/ARQ$year/QUBA$year.FDB"
  classifications=$("$floor" "$db" "$root/bench/floors/DES.sql" "$bimester" "$year" | cut -d' ' -f1)
  echo
  echo "escala $scale ($classifications budget lines)"
  printf '%-8s %10s %10s %9s %10s %8s %12s %8s\n' annex seconds rows "peak MB" floor ratio "annex floor" ratio
  for annex in "${annex_list[@]}"; do
    run=$(measure_run "$sample" "$annex")
    f=$(measure_floor "$db" "$annex" checks)
    fa=$(measure_floor "$db" "$annex")
    set -- $run
    if [[ "$1" =~ ^[0-9.]+$ ]] && [[ "$f" =~ ^[0-9.]+$ ]] && [[ "$fa" =~ ^[0-9.]+$ ]]; then
      printf '%-8s %10s %10s %9s %10s %8s %12s %8s\n' "$annex" "$1" "$2" "$3" "$f" "$(ratio "$1" "$f")" \
        "$fa" "$(ratio "$1" "$fa")"
    else
      shown=$1; [ "$1" = timeout ] && shown="> $timeout_s"
      printf '%-8s %10s %10s %9s %10s %8s %12s %8s\n' "$annex" "$shown" - - "$f" - "$fa" -
    fi
  done
  run=$(measure_run "$sample" todos)
  set -- $run
  if [ "$1" = timeout ]; then set -- "> $timeout_s" - -; fi
  printf '%-8s %10s %10s %9s\n' "todos" "$1" "${2:--}" "${3:--}"
done
