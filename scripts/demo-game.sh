#!/usr/bin/env bash
# Starts Pocket Tactics, the stand-in game of the default run, under the capture library, so
# that a running client (scripts/run.sh) relays its TCP connection and UDP flow to the demo game
# servers of the local services. Arguments go to the game, e.g. --rounds 5; without them it plays
# until Ctrl+C. On an X display (DISPLAY set) the game shows its full-screen window, the game in
# front that the connection kick and the in-game overlay act on; QUORVAN_GAME_WINDOW=0 leaves
# it out. The game's options: --rounds N (echo rounds, then it ends), --interval-ms MS (between
# rounds, 1000 by default), --server ADDRESS and --port PORT (127.0.131.1 and 9339 by default).
# Builds nothing: run scripts/run.sh (or scripts/build.sh) first.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${QUORVAN_BUILD_DIR:-$root/build}"
game="$dir/devservices/pockettactics"
preload="$dir/platform/libquorvan_nfpreload.so"
for file in "$game" "$preload"; do
  if [ ! -e "$file" ]; then
    echo "Missing $file: build first (scripts/build.sh)" >&2
    exit 2
  fi
done
window=()
if [ -n "${DISPLAY:-}" ] && [ "${QUORVAN_GAME_WINDOW:-1}" != 0 ]; then
  window=(--window)
fi
# A game of the sanitizer builds (QUORVAN_SANITIZE, QUORVAN_TSAN) refuses to start unless its
# sanitizer's runtime comes first of all libraries, before the preloaded one.
runtime="$(ldd "$game" 2>/dev/null | awk '$1 ~ /^lib[at]san\.so/ && $3 ~ /^\// { print $3; exit }')"
preload="${runtime:+$runtime:}$preload"
LD_PRELOAD="$preload${LD_PRELOAD:+:$LD_PRELOAD}" exec "$game" "${window[@]}" "$@"
