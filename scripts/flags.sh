#!/usr/bin/env bash
# Fetches the country flags (flag-icons, MIT) from npm at a pinned version into .flags/ of the
# checkout: one SVG per country code, with the package's licence. The build renders them to the
# PNG pictures the interface shows; without them a flag shows as the default game icon. Safe to
# run again: nothing is fetched when the files are there.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${QUORVAN_FLAGS_DIR:-$root/.flags}"
package=flag-icons@7.6.0
stamp="$out/.packages"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$package" ]; then
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Bounded: a machine without the registry goes on without flags after a few minutes at most.
timeout 300 npm install --no-save --no-audit --no-fund --ignore-scripts --fetch-timeout=60000 \
  --fetch-retries=1 --prefix "$work" "$package" >&2
mkdir -p "$out"
cp "$work/node_modules/flag-icons/flags/4x3/"*.svg "$out/"
cp "$work/node_modules/flag-icons/LICENSE" "$out/flag-icons-LICENSE.txt"
echo "$package" >"$stamp"
