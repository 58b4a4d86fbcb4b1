#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with QUORVAN_SANITIZE=1). The build's
# progress, its wall time and the compiler cache's hit rate go to stderr; the one line on stdout
# is the build directory, for the scripts that call this one. QUORVAN_JOBS sets the number of
# parallel jobs (default: the processors this process may use). QUORVAN_BENCHES=tested builds only
# the benchmarks a test runs (scripts/test.sh sets it); the default, all, builds every one.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build"
extra=()
if [ "${QUORVAN_SANITIZE:-0}" = 1 ]; then
  dir="$root/build-asan"
  extra+=(-DQUORVAN_SANITIZE=ON)
fi
jobs="${QUORVAN_JOBS:-$(nproc)}"
started=$(date +%s)

# The cache's statistics of this build alone: the global counters also count what other
# builds on the machine do meanwhile.
mkdir -p "$dir"
export CCACHE_STATSLOG="$dir/ccache-stats.log"
: >"$CCACHE_STATSLOG"

echo "Configuring $dir" >&2
# Passed on every run, so that a test run's choice does not stay in the cache for the bench scripts.
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" \
  -DQUORVAN_BENCHES="${QUORVAN_BENCHES:-all}" "${extra[@]}" >/dev/null
# [done/total elapsed] in front of every step.
export NINJA_STATUS="${NINJA_STATUS:-[%f/%t %es] }"
cmake --build "$dir" -j "$jobs" >&2

seconds=$(($(date +%s) - started))
printf 'Build took %dm%02ds with %s jobs\n' $((seconds / 60)) $((seconds % 60)) "$jobs" >&2
if command -v ccache >/dev/null; then
  awk '
    $0 == "direct_cache_hit" || $0 == "preprocessed_cache_hit" { hits++ }
    $0 == "cache_miss" { misses++ }
    END {
      total = hits + misses
      if (total == 0) { print "ccache: nothing compiled through the cache"; exit }
      printf "ccache: %d of %d compilations from the cache (%.1f %% hit rate), %d compiled\n", hits, total, 100 * hits / total, misses
    }' "$CCACHE_STATSLOG" >&2
fi
echo "$dir"
