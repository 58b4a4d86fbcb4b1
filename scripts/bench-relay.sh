#!/usr/bin/env bash
# Builds (scripts/build.sh), installs socat when it is missing, and runs relay_bench: the local
# relay against the straight path and socat on loopback. Prints one "name value" line per figure
# and a "goal.<name> pass|fail" line per goal.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! command -v socat >/dev/null; then
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y socat >&2
  else
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y socat >&2
  fi
fi
dir="$("$root/scripts/build.sh")"
exec "$dir/bench/relay_bench" "$@"
