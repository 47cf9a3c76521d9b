#!/usr/bin/env bash
# Installs the Debian package on this machine and uses it as an installed program:
# the sample installation made by /usr/bin/tcezq-cli with its configuration in
# ~/.config/tcezq/ (following the hint "exemplo" prints), "verificar", a "gerar" of
# every annex and every import, the window under Xvfb (a screenshot), the manual
# pages and the menu entry; then removes the package and checks that nothing of it
# is left. Not part of the test suite: it installs and removes system packages.
#
#   bash scripts/package-check.sh [PACKAGE.deb] [SCREENSHOT.png]
#
# Without a package it builds one (scripts/package.sh). The screenshot goes to
# screenshots/pacote-instalado.png unless told. Run as root (or through sudo). A
# tcezq package installed before the check is refused rather than replaced.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi

deb="${1:-}"
if [ -z "$deb" ]; then
  version="$(sed -n 's/^project(tcezq VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
  deb="tcezq_${version}_$(dpkg --print-architecture).deb"
  [ -f "$deb" ] || bash scripts/package.sh
fi
deb="$(realpath "$deb")"
shot="$(realpath -m "${2:-screenshots/pacote-instalado.png}")"
version="$(dpkg-deb --field "$deb" Version)"

if dpkg-query -W -f='${Status}' tcezq 2>/dev/null | grep -q "installed"; then
  echo "tcezq is already installed on this machine; remove it first (apt-get purge tcezq)" >&2
  exit 2
fi

work="$(mktemp -d /tmp/tcezq-package-check.XXXXXX)"
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then $SUDO apt-get purge -y -qq tcezq >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

# What the system holds before, to compare with what is left after the removal.
snapshot() {
  find /usr /etc /opt -xdev \( -path /etc/ld.so.cache -o -path '/usr/share/icons/*/icon-theme.cache' \
    -o -path /usr/share/applications/mimeinfo.cache \) -prune -o -print 2>/dev/null | sort
}
snapshot >"$work/before.txt"

step "apt-get install $deb"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get install -y -qq "$deb" >"$work/apt-install.log" 2>&1 || { cat "$work/apt-install.log"; fail "install"; }
installed=1
dpkg-query -L tcezq >"$work/files.txt"
for f in /usr/bin/tcezq /usr/bin/tcezq-cli /usr/share/applications/tcezq.desktop \
         /usr/share/icons/hicolor/scalable/apps/tcezq.svg /usr/share/man/man1/tcezq.1.gz \
         /usr/share/man/man1/tcezq-cli.1.gz /usr/share/doc/tcezq/copyright; do
  grep -qx "$f" "$work/files.txt" || fail "the package has no $f"
  [ -e "$f" ] || fail "$f not installed"
done

step "tcezq-cli --versao"
[ "$(/usr/bin/tcezq-cli --versao)" = "tcezq-cli $version" ] || fail "--versao does not say $version"

# A user of this machine: a home of their own, nothing pointing at a program folder.
export HOME="$work/home"
unset TCEZQ_PROGRAMA XDG_CONFIG_HOME
mkdir -p "$HOME"
cd "$HOME"

step "tcezq-cli verificar without a configuration"
status=0
/usr/bin/tcezq-cli verificar >"$work/verificar-0.txt" || status=$?
[ "$status" = 2 ] || fail "verificar without QUBA.INI ended with $status"
grep -q "QUBA.INI procurado em: /usr/bin/, $HOME/.config/tcezq/, /etc/tcezq/" "$work/verificar-0.txt" \
  || { cat "$work/verificar-0.txt"; fail "verificar does not list the places it looked"; }

step "tcezq-cli exemplo"
/usr/bin/tcezq-cli exemplo --destino "$work/exemplo" >"$work/exemplo.txt" || { cat "$work/exemplo.txt"; fail "exemplo"; }
hint="$(grep -E '^  mkdir -p .* && cp ' "$work/exemplo.txt" || true)"
[ -n "$hint" ] || { cat "$work/exemplo.txt"; fail "exemplo gives no hint for the installed program"; }
echo "   following the hint:$hint"
eval "$hint"
[ -f "$HOME/.config/tcezq/QUBA.INI" ] || fail "the hint did not put QUBA.INI into ~/.config/tcezq/"

step "tcezq-cli verificar"
/usr/bin/tcezq-cli verificar >"$work/verificar.txt" || { cat "$work/verificar.txt"; fail "verificar"; }
grep -qx "Pasta do programa: $HOME/.config/tcezq/ (configuração do usuário)" "$work/verificar.txt" \
  || { cat "$work/verificar.txt"; fail "verificar did not use ~/.config/tcezq/"; }

step "tcezq-cli gerar (bimester 6, every annex, every import)"
mkdir -p "$work/saida"
status=0
/usr/bin/tcezq-cli gerar --bimestre 6 --anexos todos --importar todos --sim --rcl impresso \
  --saida "$work/saida" >"$work/gerar.txt" 2>&1 || status=$?
# 1: files written, some source rows in the error logs (the sample has such rows on purpose).
[ "$status" = 0 ] || [ "$status" = 1 ] || { cat "$work/gerar.txt"; fail "gerar ended with $status"; }
files=$(find "$work/saida" -maxdepth 1 -name '*.TXT' | wc -l)
[ "$files" -ge 9 ] || { cat "$work/gerar.txt"; fail "gerar wrote $files files"; }
grep -q "Verificação do leiaute: $files arquivos em ordem" "$work/gerar.txt" \
  || { cat "$work/gerar.txt"; fail "the files are not all in layout"; }
echo "   $files files written; $(grep -c 'Importação' "$work/gerar.txt" || true) import lines in the summary"

step "manual pages, menu entry and user guide"
man -w tcezq >/dev/null && man -w tcezq-cli >/dev/null || fail "man does not find the pages"
for option in $(/usr/bin/tcezq-cli --help | grep -oE -- '--[a-z]+' | sort -u); do
  zcat /usr/share/man/man1/tcezq-cli.1.gz | grep -qF -- "\\-\\-${option#--}" || fail "tcezq-cli(1) lacks $option"
done
grep -qx 'Name=TCE-ZQ - Geração de Arquivos' /usr/share/applications/tcezq.desktop || fail "menu entry name"
grep -qx 'Categories=Office;Finance;' /usr/share/applications/tcezq.desktop || fail "menu entry categories"
[ -f /usr/share/tcezq/manual/index.html ] || fail "the user guide is not installed"
/usr/bin/tcezq-cli --help | grep -q "Manual do usuário: /usr/share/tcezq/manual/index.html" \
  || fail "tcezq-cli --help does not name the installed guide"

step "the window under Xvfb"
mkdir -p "$(dirname "$shot")"
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  /usr/bin/tcezq >"$1/tcezq.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 60); do
    if xwininfo -root -tree | grep -q "QUBA 8.0 - MODULO TCE - ZQ"; then break; fi
    sleep 0.5
  done
  sleep 3
  xwininfo -root -tree >"$1/windows.txt"
  import -window root "$2"
  kill "$pid"; wait "$pid" || true
' _ "$work" "$shot"
grep -q "QUBA 8.0 - MODULO TCE - ZQ - .* - Versão: $version" "$work/windows.txt" \
  || { cat "$work/windows.txt" "$work/tcezq.log"; fail "no main window with the version in its title"; }
echo "   screenshot: $shot"

step "apt-get purge tcezq"
cd /
$SUDO apt-get purge -y -qq tcezq >"$work/apt-purge.log" 2>&1 || { cat "$work/apt-purge.log"; fail "purge"; }
installed=0
if dpkg-query -W -f='${Status}' tcezq 2>/dev/null | grep -q "installed"; then fail "tcezq still installed"; fi
left=""
while read -r f; do
  [ -d "$f" ] && continue # shared folders (/usr/bin ...) stay
  [ -e "$f" ] && left="$left $f"
done <"$work/files.txt"
[ -z "$left" ] || fail "left behind:$left"
[ ! -e /etc/tcezq ] || fail "/etc/tcezq left behind"
snapshot >"$work/after.txt"
if ! diff -q "$work/before.txt" "$work/after.txt" >/dev/null; then
  diff "$work/before.txt" "$work/after.txt" | head -20
  fail "the system differs from before the installation"
fi
echo "package check passed: $deb"
