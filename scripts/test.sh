#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. QUORVAN_SANITIZE=1 runs them built
# with AddressSanitizer and UndefinedBehaviorSanitizer; extra arguments go to ctest (-L unit).
# The build shows its progress as it goes; the build's and the test run's wall times come last.
# The exit status is ctest's.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"

now() { echo $(($(date +%s%N) / 1000000)); }
duration() {
  local ms=$(($2 - $1))
  printf '%dm%02d.%ds' $((ms / 60000)) $((ms / 1000 % 60)) $((ms / 100 % 10))
}

started=$(now)
dir="$("$here/build.sh" | tail -n 1)"
built=$(now)

cd "$dir"
export QT_QPA_PLATFORM=offscreen
status=0
ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
ended=$(now)

echo
echo "Build: $(duration "$started" "$built")   Tests: $(duration "$built" "$ended")"
exit "$status"
