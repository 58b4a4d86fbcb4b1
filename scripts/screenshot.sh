#!/usr/bin/env bash
# Builds, starts the client under Xvfb in a throw-away home and saves a picture of its screen
# for review. Usage: scripts/screenshot.sh [OUT.png] [client arguments...]
# QUORVAN_SHOT_SCREEN sets the screen's size (default 1920x1080: the window then opens large,
# 1440 x 810; below 1920 wide it opens compact). QT_QUICK_BACKEND=software is the default: Xvfb
# often has no usable OpenGL.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(realpath -m "${1:-screenshot.png}")"
shift || true
dir="$("$here/build.sh" | tail -n 1)"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/cache" "$home/lock" "$home/runtime"
chmod 700 "$home/runtime"

export QUORVAN_SHOT_CLIENT="$dir/app/quorvan" QUORVAN_SHOT_GRAB="$dir/tests/support/quorvan_screengrab"
export QUORVAN_SHOT_OUT="$out" QUORVAN_SHOT_LOG="$home/config/Quorvan/client.log"
export XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" QUORVAN_LOCK_DIR="$home/lock"
export XDG_RUNTIME_DIR="$home/runtime" QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
screen="${QUORVAN_SHOT_SCREEN:-1920x1080}"
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
  set -euo pipefail
  "$QUORVAN_SHOT_CLIENT" --logging "$@" &
  client=$!
  for _ in $(seq 200); do
    grep -q "RHI backend: " "$QUORVAN_SHOT_LOG" 2>/dev/null && break
    kill -0 "$client" 2>/dev/null || { echo "the client ended before its window appeared" >&2; exit 1; }
    sleep 0.1
  done
  sleep 1 # let the first frame reach the screen
  if command -v import >/dev/null; then
    import -window root "$QUORVAN_SHOT_OUT"
  else
    "$QUORVAN_SHOT_GRAB" "$QUORVAN_SHOT_OUT"
  fi
  kill -TERM "$client"
  wait "$client"
' screenshot "$@"
echo "$out"
