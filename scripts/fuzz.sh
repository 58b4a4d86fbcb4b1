#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given seconds (default 60), one after the
# other, starting from its seeds in tests/fuzz/corpus/NAME. What a run finds goes to
# build-fuzz/fuzz-corpus/NAME, never into the tree; a crashing input is kept in
# build-fuzz/fuzz-artifacts/NAME/ (copy it into the seeds, and it stays a regression test of
# the normal build). QUORVAN_JOBS sets the build's parallel jobs; extra arguments name the
# targets to run (default: all). The exit status is 1 when any target failed.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build-fuzz"
seconds="${1:-60}"
shift || true
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "Usage: $0 [seconds] [target ...]" >&2
  exit 2
fi
jobs="${QUORVAN_JOBS:-$(nproc)}"

for tool in clang clang++; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (scripts/setup.sh installs it)" >&2
    exit 2
  fi
done

mkdir -p "$dir"
echo "Configuring $dir" >&2
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVAN_FUZZ=ON -DQUORVAN_BUILD_TESTS=OFF -DQUORVAN_BUILD_BENCH=OFF >/dev/null
export NINJA_STATUS="${NINJA_STATUS:-[%f/%t %es] }"
cmake --build "$dir" -j "$jobs" --target fuzzers >&2

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^quorvan_add_fuzzer(\([A-Za-z0-9_]*\) .*/\1/p' "$root/tests/fuzz/CMakeLists.txt")
fi

# Leaks are reported at the end of a run, where Qt's process-wide caches still hold their
# memory; a leak per input shows as the growth that -rss_limit_mb stops.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

failed=()
for name in "${targets[@]}"; do
  program="$dir/tests/fuzz/$name"
  seeds="$root/tests/fuzz/corpus/$name"
  if [ ! -x "$program" ] || [ ! -d "$seeds" ]; then
    echo "No fuzz target $name" >&2
    failed+=("$name")
    continue
  fi
  found="$dir/fuzz-corpus/$name"
  artifacts="$dir/fuzz-artifacts/$name/"
  mkdir -p "$found" "$artifacts"
  echo "== $name: ${seconds} s" >&2
  log="$dir/fuzz-artifacts/$name.log"
  # The first folder takes the new inputs; the seeds are only read.
  if "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$found" "$seeds" >"$log" 2>&1; then
    echo "   $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs, clean" >&2
  else
    echo "   FAILED, see $log and $artifacts" >&2
    tail -n 30 "$log" >&2
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
echo "All ${#targets[@]} fuzz targets ran ${seconds} s each without a finding" >&2
