#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine, and nothing
# when everything is already there. Packages named as arguments are installed
# besides (./bench names the peer's).
set -euo pipefail

need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# make: cmake only recommends it. The X libraries and fonts: Wine only
# recommends them, and the window and text tests ran with them. unzip: the
# tests unpack the release zip as a user would.
for p in make cmake g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine64 xvfb libstb-dev \
         x11-common googletest fonts-dejavu-core libxrender1 libxrandr2 libxinerama1 libxcursor1 \
         libxi6 libxcomposite1 unzip "$@"; do
  have_pkg "$p" || need+=("$p")
done
have_pkg wine32:i386 || need+=("wine32:i386")

[ ${#need[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
echo "installing: ${need[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
