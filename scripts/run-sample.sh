#!/usr/bin/env bash
# Fresh Debian 12 machine: installs what is needed, builds, creates the sample
# installation in ./sample and runs the main job on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DTCEZQ_TESTS=OFF
rm -rf sample
./build/tcezq-cli exemplo --destino "$PWD/sample"
./build/tcezq-cli verificar --programa "$PWD/sample"
