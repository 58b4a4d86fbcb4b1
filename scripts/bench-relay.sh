#!/usr/bin/env bash
# Builds (scripts/build.sh), installs socat when it is missing, and runs relay_bench: the local
# relay against the straight path and socat on loopback. Prints one "name value" line per figure
# and a "goal.<name> pass|fail" line per goal.
set -euo pipefail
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
