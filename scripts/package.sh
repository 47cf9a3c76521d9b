#!/usr/bin/env bash
# Builds the Debian package tcezq_<version>_amd64.deb into this folder: installs what
# the build needs, builds the programs in build-deb/ (without the tests, with
# Debian's hardening flags), makes the package with CPack and checks it with lintian,
# which must report no error. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
export CFLAGS="$(dpkg-buildflags --get CFLAGS) $CPPFLAGS"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"

# A package is built from scratch: no flags or paths left from an earlier configure.
rm -rf build-deb
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DTCEZQ_TESTS=OFF "$@" >/dev/null
cmake --build build-deb -j"$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)

version="$(sed -n 's/^project(tcezq VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
deb="tcezq_${version}_$(dpkg --print-architecture).deb"
mv "build-deb/$deb" .
echo "package: $PWD/$deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

# lintian: errors fail the build; warnings and the rest are listed.
lintian_out="$(lintian --info --display-info "$deb" || true)"
if [ -n "$lintian_out" ]; then
  echo "lintian:"
  echo "$lintian_out"
fi
if echo "$lintian_out" | grep -q '^E: '; then
  echo "lintian reports errors" >&2
  exit 1
fi
echo "lintian: no errors"
