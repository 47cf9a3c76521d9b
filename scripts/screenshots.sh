#!/usr/bin/env bash
# Screenshots of the desktop program on a 1024x768 screen (Xvfb; TCEZQ_TELA=1280x1024 for another size): a sample installation
# (escala 10) is built, and build/tests/tcezq_screenshots drives the program through its
# controls, found by object name, taking a PNG of the whole screen at each step: the main
# window before, during and after a run, the folder dialog, the run's closing message,
# the history window, an error log in the program's viewer, a Sim/Não question, every
# maintenance window of "Parâmetros" and "Package Information".
#
#   scripts/screenshots.sh [shots folder]     (default ./screenshots)
#   scripts/screenshots.sh --manual           the user guide's pictures: into docs/manual/imagens,
#                                             then the guide's HTML is built again (build/manual)
#
# Exit code 0 when every shot was taken.
set -euo pipefail
cd "$(dirname "$0")/.."
manual=0
if [ "${1:-}" = --manual ]; then manual=1; set -- docs/manual/imagens; fi
shots=$(realpath -m "${1:-screenshots}")

bash scripts/install-deps.sh
# The screenshots program is built with the tests.
if [ ! -e build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTCEZQ_TESTS=ON >/dev/null
elif ! grep -q '^TCEZQ_TESTS:BOOL=ON' build/CMakeCache.txt; then
  cmake -S . -B build -DTCEZQ_TESTS=ON >/dev/null
fi
cmake --build build -j"$(nproc)" --target tcezq-cli tcezq_screenshots

work=$(mktemp -d /tmp/tcezq-screenshots.XXXXXX)
trap 'rm -rf "$work"' EXIT
./build/tcezq-cli exemplo --destino "$work/amostra" --escala 10 >/dev/null

mkdir -p "$shots"
rm -f "$shots"/*.png
status=0
xvfb-run -a -s "-screen 0 ${TCEZQ_TELA:-1024x768}x24" env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
  ./build/tests/tcezq_screenshots "$work/amostra" "$work/saida" "$shots" || status=$?
ls "$shots"
if [ "$manual" = 1 ] && [ "$status" = 0 ]; then
  cmake --build build --target tcezq_manual
fi
exit "$status"
