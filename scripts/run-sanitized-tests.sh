#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# and runs every test there. Extra arguments go to ctest (e.g. -R cli).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
bash scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTCEZQ_TESTS=ON -DTCEZQ_SANITIZE=ON \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
# The command-line program and the core tests first, then the rest.
cmake --build build-asan -j"$(nproc)" --target tcezq-cli test_cli test_platform test_app
cmake --build build-asan -j"$(nproc)"

# Stop at the first error and fail the test. Leak checking is off: the Firebird client library
# never frees some of what it allocates once per process (its libtommath numbers, its iconv
# converters), which LeakSanitizer reports in every program that opens a database.
# abort_on_error makes a finding end the program with an abort the tests cannot mistake for an exit code.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=0:strict_string_checks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:suppressions=$root/scripts/ubsan.supp${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
start=$(date +%s)
status=0
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 1800 "$@" || status=$?
echo "Sanitized test run: $(( $(date +%s) - start )) s, exit $status"
exit $status
