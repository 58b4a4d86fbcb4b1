#!/usr/bin/env bash
# Runs scripts/drawhelppictures.qml with the interface's palette (content/Theme.qml) as the
# singleton of a module of its own, QuorvanPalette, since the script runs outside the interface.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
modules="$(mktemp -d)"
trap 'rm -rf "$modules"' EXIT
mkdir "$modules/QuorvanPalette"
cp "$root/qml/quorvan/content/Theme.qml" "$modules/QuorvanPalette/Theme.qml"
printf 'module QuorvanPalette\nsingleton Theme 1.0 Theme.qml\n' >"$modules/QuorvanPalette/qmldir"
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
  /usr/lib/qt6/bin/qmltestrunner -import "$modules" -input "$root/scripts/drawhelppictures.qml"
