#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS
# (default 600), both at once. Inputs that crash, leak or time out are kept in
# tests/fuzz/crashes/<target>/ (the tests replay them); new interesting inputs go to
# build-fuzz/corpus/<target>/, the seed corpus tests/fuzz/corpus/<target>/ is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
targets=(datapacket ini)

bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null; then
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTCEZQ_FUZZ=ON -DTCEZQ_TESTS=OFF \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "tests/fuzz/crashes/$t"
  # -fork keeps going after a finding, so one run reports every kind it meets.
  build-fuzz/fuzz/${t}_fuzzer -max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
    -ignore_ooms=1 -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="tests/fuzz/crashes/$t/" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
    > "build-fuzz/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || status=1
  t="${targets[$i]}"
  echo "== $t: $(grep -E "^#[0-9]+" "build-fuzz/$t.log" | tail -n 1) $(grep -E "stat::number_of_executed_units|INFO: exiting" "build-fuzz/$t.log" | tail -n 1)"
  echo "   findings kept: $(find "tests/fuzz/crashes/$t" -type f ! -name .gitkeep | wc -l) (log: build-fuzz/$t.log)"
done
exit $status
