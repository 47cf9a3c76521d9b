#!/usr/bin/env bash
# Fresh Debian 12 machine: installs what is needed, builds, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DTCEZQ_TESTS=ON
ctest --test-dir build --output-on-failure -j2 --timeout 900
