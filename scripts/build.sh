#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with QUORVAN_SANITIZE=1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build"
extra=()
if [ "${QUORVAN_SANITIZE:-0}" = 1 ]; then
  dir="$root/build-asan"
  extra+=(-DQUORVAN_SANITIZE=ON)
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
echo "$dir"
