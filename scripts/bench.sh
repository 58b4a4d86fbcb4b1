#!/usr/bin/env bash
# Builds (scripts/build.sh) and runs every benchmark under bench/. Each prints one "name value"
# line per figure on stdout.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$("$root/scripts/build.sh")"
for program in "$dir"/bench/*_bench; do
  [ -x "$program" ] || continue
  "$program"
done
