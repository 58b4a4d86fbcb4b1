#!/usr/bin/env bash
# Builds (scripts/build.sh) and runs every benchmark under bench/. Each prints one "name value"
# line per figure on stdout.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# relay_bench and defaultrun_bench compare with socat.
if ! command -v socat >/dev/null; then
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y socat >&2
  else
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y socat >&2
  fi
fi
dir="$("$root/scripts/build.sh")"
for program in "$dir"/bench/*_bench; do
  [ -x "$program" ] || continue
  case "$(basename "$program")" in
    # The signed-in window's benches and the default run's start the local services with their
    # bridges and game servers, as the end-to-end tests do: one at a time on this machine.
    idle_bench | memory_soak_bench | startup_bench | defaultrun_bench) flock /tmp/quorvan-e2e.lock "$program" ;;
    *) "$program" ;;
  esac
done
