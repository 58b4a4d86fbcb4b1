#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. QUORVAN_SANITIZE=1 runs them built
# with AddressSanitizer and UndefinedBehaviorSanitizer; extra arguments go to ctest (-L unit).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
dir="$("$here/build.sh" | tail -n 1)"
cd "$dir"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc)" "$@"
