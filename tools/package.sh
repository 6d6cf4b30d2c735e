#!/usr/bin/env bash
# Makes the release zip from the plugins built in BUILD_ROOT/i686 and
# BUILD_ROOT/x86_64 (tools/build.sh BUILD_ROOT), as they are: nothing is
# built here, so the DLLs in the zip are those the tests of those trees ran.
# Writes OUT_FOLDER/vantiglaze-VERSION.zip and prints its path.
#   tools/package.sh BUILD_ROOT OUT_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(realpath "$1")
out=$(realpath -m "$2")
# A folder of its own, so that two packagings (./package beside ./test)
# never share one; the zip goes into OUT_FOLDER in one move.
work=$(mktemp -d "$root/package-work.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# The 32-bit tree whole (its plugin, the readme and the styles), the
# 64-bit tree's plugin alone; then CPack's ZIP generator over the lot, the
# zip named after the 32-bit tree's version.
{
  cmake --install "$root/i686" --prefix "$work/staging"
  cmake --install "$root/x86_64" --prefix "$work/staging" --component plugin
  cpack --config "$root/i686/CPackConfig.cmake" -B "$work" \
        -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$work/staging;/"
} >"$work/package.log" 2>&1 || { cat "$work/package.log" >&2; exit 1; }
zip=$(ls "$work"/vantiglaze-*.zip)
mv -f "$zip" "$out/"
echo "$out/$(basename "$zip")"
