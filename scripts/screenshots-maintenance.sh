#!/usr/bin/env bash
# Screenshots of every maintenance window and lookup on a 1024x768 screen (Xvfb), to
# look at: nothing cut off, the window's own title, readable grids.
#   1. The real program on the sample installation: each window opened through the
#      navigation bar with mouse clicks (xdotool), closed with Escape.
#   2. The window tests' screenshots: every window and lookup as it opens and at its
#      minimum size (tests/ui/tst_windowlayout.cpp).
# Usage: scripts/screenshots-maintenance.sh [FOLDER]   (default /tmp/tcezq-janelas)
# Needs a build with tests (scripts/build.sh -DTCEZQ_TESTS=ON) and xvfb, xdotool,
# imagemagick (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/tcezq-janelas}"
mkdir -p "$out"
sample="$(mktemp -d)"
trap 'rm -rf "$sample"' EXIT
./build/tcezq-cli exemplo --destino "$sample/programa" >/dev/null

run_program() {
  TCEZQ_PROGRAMA="$sample/programa" ./build/tcezq &
  local app=$!
  sleep 4
  # Where the navigation bar puts things, from the main window's top left corner.
  local main x0 y0
  main=$(xdotool search --sync --onlyvisible --name 'MODULO TCE' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=/x0=/p; s/^Y=/y0=/p')"
  click() { xdotool mousemove $((x0 + $1)) $((y0 + $2)) click 1; sleep "${3:-1.5}"; }
  shot() { import -window root "$out/$1.png"; xdotool key Escape; sleep 0.7; }
  click 60 742 1                 # the "Parâmetros" group
  click 70 147; shot entidades
  click 70 183; shot fundos
  click 70 219; shot classificacao-receitas
  click 70 255; shot receitas-deducao
  click 70 327; shot importacao-kelu
  click 70 363; shot unidades-orcamentarias
  local item y
  for item in "318 cadastro-obras" "340 contrato-obras" "362 acompanhamento-obras" "384 aditivos-obra"; do
    read -r y name <<<"$item"
    click 70 291 0.8             # "Cad. Obras" drops the works menu
    click 100 "$y"; shot "$name"
  done
  kill "$app"
}
# A screen of its own for the program.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$sample"' EXIT
sleep 1
DISPLAY="$display" run_program

TCEZQ_SCREENSHOTS="$out/testes" QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1024x768x24' \
  ./build/tests/tst_windowlayout >/dev/null
echo "screenshots in $out"
