#!/usr/bin/env bash
# Configures and builds both architectures into BUILD_ROOT/i686 and
# BUILD_ROOT/x86_64 (BUILD_ROOT defaults to build).
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-build}
jobs=$(nproc)
for arch in i686 x86_64; do
  cmake -S . -B "$root/$arch" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/$arch" -j "$jobs" -- --no-print-directory
done
