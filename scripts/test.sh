#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. QUORVAN_SANITIZE=1 runs them built
# with AddressSanitizer and UndefinedBehaviorSanitizer; extra arguments go to ctest (-L unit).
# The layout of changed C++ lines is checked first (scripts/check-format.sh); the tests run
# either way. The build shows its progress as it goes; the build's and the test run's wall times
# come last. The exit status is ctest's, or 1 when the tests passed but the layout check failed.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"

now() { echo $(($(date +%s%N) / 1000000)); }
duration() {
  local ms=$(($2 - $1))
  printf '%dm%02d.%ds' $((ms / 60000)) $((ms / 1000 % 60)) $((ms / 100 % 10))
}

formatted=0
"$here/check-format.sh" || formatted=$?

started=$(now)
# Of the benchmarks, only those a test runs (scripts/bench.sh builds the rest when it runs them).
dir="$(QUORVAN_BENCHES="${QUORVAN_BENCHES:-tested}" "$here/build.sh" | tail -n 1)"
built=$(now)

cd "$dir"
export QT_QPA_PLATFORM=offscreen
set +e
# Two tests a processor: most of a test's time is spent waiting on sockets, timers and child
# processes, and the suite is checked to hold at that load (scripts/test-under-load.sh).
ctest --output-on-failure -j "$(($(nproc) * 2))" "$@" 2>&1 | tee ctest-output.log
status=${PIPESTATUS[0]}
set -e
ended=$(now)

echo
echo "Build: $(duration "$started" "$built")   Tests: $(duration "$built" "$ended")"
# ctest's own summary line, repeated last so that it closes the run.
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' ctest-output.log | tail -n 1 || true)
if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
  failed=${BASH_REMATCH[1]}
  echo "ctest: $((BASH_REMATCH[2] - failed)) passed, $failed failed"
fi
if [ "$status" -eq 0 ] && [ "$formatted" -ne 0 ]; then
  echo "The tests passed, but the layout check failed (see check-format above)" >&2
  exit 1
fi
exit "$status"
