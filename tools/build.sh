#!/usr/bin/env bash
# Configures and builds into BUILD_ROOT (default build) one folder per
# configuration: i686 and x86_64 unless others are named. i686-ubsan is the
# 32-bit build once more with every undefined operation the compiler can
# check (signed overflow, shifts, bad indexes, ...) turned into a trap, so
# that any test program that meets one stops with an illegal instruction.
# Builds into one root wait for each other (a lock in the root), so that
# runs started side by side never configure or link one tree at once.
#   tools/build.sh [BUILD_ROOT [CONFIGURATION...]]
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-build}
shift || true
configurations=("$@")
[ ${#configurations[@]} -gt 0 ] || configurations=(i686 x86_64)
mkdir -p "$root"
exec {lock}>"$root/build.lock"
if ! flock -n "$lock"; then
  echo "waiting for another build in $root ..." >&2
  flock "$lock"
fi
jobs=$(nproc)
for configuration in "${configurations[@]}"; do
  arch=${configuration%-ubsan}
  ubsan=OFF
  [ "$arch" = "$configuration" ] || ubsan=ON
  cmake -S . -B "$root/$configuration" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DVANTIGLAZE_UBSAN=$ubsan >/dev/null
  cmake --build "$root/$configuration" -j "$jobs" -- --no-print-directory
done
