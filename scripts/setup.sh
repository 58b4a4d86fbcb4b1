#!/usr/bin/env bash
# Installs what building and testing the client needs on Debian 12. Safe to run again.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mapfile -t packages < <(grep -vE '^\s*(#|$)' "$here/packages.txt")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# npm fetches the interface's fonts; a Node.js installed from elsewhere brings its own npm, which
# Debian's package would conflict with.
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The interface's fonts (npm, pinned): without them the build stops and says how to go on.
"$here/fonts.sh" || echo "The interface's fonts could not be fetched: run scripts/fonts.sh again, or configure with -DQUORVAN_FONT_STANDINS=ON to build with a stand-in" >&2
# The country flags (npm, pinned): without them a flag shows as the default game icon.
"$here/flags.sh" || echo "The country flags could not be fetched; flags show as the default game icon" >&2
