#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the sample installation need.
# Idempotent; run as root (or through sudo).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
  qt6-charts-dev libqt6opengl6-dev
  libqt6sql6-ibase libqt6sql6-sqlite libqt6sql6-odbc
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-server
  libsimpleini-dev libgtest-dev
  xvfb xauth x11-apps imagemagick fonts-dejavu-core
  qt6-translations-l10n libqt6svg6
  time
  python3 python3-markdown
  unixodbc libsqliteodbc
  dpkg-dev file lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  # The server package would start a system service; the tests start their own server on loopback.
  made_policy=0
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    echo exit 101 | $SUDO tee /usr/sbin/policy-rc.d >/dev/null
    $SUDO chmod +x /usr/sbin/policy-rc.d
    made_policy=1
  fi
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" || status=$?
  if [ "$made_policy" = 1 ]; then $SUDO rm -f /usr/sbin/policy-rc.d; fi
  if [ "${status:-0}" != 0 ]; then exit "$status"; fi
fi
echo "dependencies ready"
