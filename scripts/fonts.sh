#!/usr/bin/env bash
# Fetches the interface's fonts from npm, at pinned versions, and makes the files the build embeds
# (scripts/makefonts.py) in .fonts/ of the checkout. Without them the build stops and says so
# (-DQUORVAN_FONT_STANDINS=ON builds with a Debian font in their place, icons then show as boxes).
# Safe to run again: nothing is fetched when the files are there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${QUORVAN_FONTS_DIR:-$root/.fonts}"
packages=(@fontsource/ubuntu@5.3.0 @fortawesome/fontawesome-free@6.7.2)
stamp="$out/.packages"
# The packages and what is made of them: a change of either makes the files again.
made="${packages[*]} +regular-face +drawn-icons"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$made" ]; then
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Bounded: a machine without the registry goes on with the stand-in after a few minutes at most.
timeout 300 npm install --no-save --no-audit --no-fund --ignore-scripts --fetch-timeout=60000 \
  --fetch-retries=1 --prefix "$work" "${packages[@]}" >&2
/usr/bin/python3 "$root/scripts/makefonts.py" "$work/node_modules" "$out"
echo "$made" >"$stamp"
