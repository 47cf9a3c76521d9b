#!/usr/bin/env bash
# Fresh Debian 12 machine: installs what is needed, builds, creates the sample
# installation in ./sample and runs the main job on it: every annex file of
# bimester 6 (the annual planning files included), written to ./sample/saida and
# listed, and every import into the sample's court database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DTCEZQ_TESTS=OFF
rm -rf sample
./build/tcezq-cli exemplo --destino "$PWD/sample"
./build/tcezq-cli verificar --programa "$PWD/sample"
mkdir -p sample/saida
status=0
./build/tcezq-cli gerar --programa "$PWD/sample" --bimestre 6 --anexos todos --importar todos --rcl impresso \
  --saida "$PWD/sample/saida" --sim || status=$?
# 1 means the files were written and some source data went to the error logs
# (the sample has such rows on purpose); anything else is a failure.
if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
  exit "$status"
fi
ls -l sample/saida
