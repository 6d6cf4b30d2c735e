#!/usr/bin/env bash
# Configures and builds both architectures into build/i686 and build/x86_64.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
for arch in i686 x86_64; do
  cmake -S . -B "build/$arch" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "build/$arch" -j "$jobs" -- --no-print-directory
done
