#!/usr/bin/env bash
# The relay's sanitizer runs, which CI does not make: tst_relayload under AddressSanitizer with
# LeakSanitizer on (build-asan/), and the relay's threaded tests under ThreadSanitizer
# (build-tsan/). Each configures its own build directory and builds only the tests it runs.
#
#   scripts/sanitize-relay.sh [asan] [tsan] [--clean]
#
# With neither, both run. --clean deletes the two build directories afterwards (several GB).
# QUORVAN_JOBS sets the parallel jobs (default 2). Exits non-zero when a run fails.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${QUORVAN_JOBS:-2}"
runs=()
clean=0
for argument in "$@"; do
  case "$argument" in
    asan|tsan) runs+=("$argument") ;;
    --clean) clean=1 ;;
    *) echo "usage: $0 [asan] [tsan] [--clean]" >&2; exit 2 ;;
  esac
done
[ ${#runs[@]} -gt 0 ] || runs=(asan tsan)

export QT_QPA_PLATFORM=offscreen
export NINJA_STATUS="${NINJA_STATUS:-[%f/%t %es] }"
failed=0

configure() {
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}" >/dev/null
}

# Runs one test from its build directory (its folder's program and the test's name); a temporary
# HOME, as ctest gives it.
run_test() {
  local home
  home="$(mktemp -d)"
  echo "== ${!#}" >&2
  if ! HOME="$home" "$@"; then
    failed=1
  fi
  rm -rf "$home"
}

for run in "${runs[@]}"; do
  case "$run" in
    asan)
      dir="$root/build-asan"
      configure "$dir" -DQUORVAN_SANITIZE=ON
      cmake --build "$dir" -j "$jobs" --target tests_integration_relay >&2
      # The tests turn leak detection off (cmake/QuorvanTest.cmake); this run wants it.
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        run_test "$dir/tests/integration/relay/tests_integration_relay" tst_relayload
      ;;
    tsan)
      dir="$root/build-tsan"
      configure "$dir" -DQUORVAN_TSAN=ON
      cmake --build "$dir" -j "$jobs" --target tests_integration_relay tests_unit_proxy >&2
      # Qt is not built with ThreadSanitizer: what it synchronises inside itself is not seen.
      export TSAN_OPTIONS="halt_on_error=0 second_deadlock_stack=1 suppressions=$root/scripts/tsan-qt.supp"
      # A thousand connections of a mebibyte take minutes under ThreadSanitizer.
      export QTEST_FUNCTION_TIMEOUT=1800000
      # libtsan of g++ 12 cannot map its shadow with the kernel's wide address randomisation.
      for test in "integration/relay/tests_integration_relay tst_localserver" \
                  "integration/relay/tests_integration_relay tst_relayload" \
                  "unit/proxy/tests_unit_proxy tst_trafficshaper"; do
        read -r program name <<<"$test"
        run_test setarch "$(uname -m)" -R "$dir/tests/$program" "$name"
      done
      ;;
  esac
done

if [ "$clean" = 1 ]; then
  rm -rf "$root/build-asan" "$root/build-tsan"
fi
exit "$failed"
