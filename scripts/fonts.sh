#!/usr/bin/env bash
# Fetches the interface's fonts from npm, at pinned versions, and makes the files the build embeds
# (scripts/makefonts.py) in .fonts/ of the checkout, and unpacks Debian's Noto faces for the
# languages Ubuntu cannot write into .fonts/noto (the build cuts them down, scripts/subsetfonts.py). Without them the build stops and says so
# (-DQUORVAN_FONT_STANDINS=ON builds with a Debian font in their place, icons then show as boxes).
# Safe to run again: nothing is fetched when the files are there.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${QUORVAN_FONTS_DIR:-$root/.fonts}"
packages=(@fontsource/ubuntu@5.3.0 @fortawesome/fontawesome-free@6.7.2)
stamp="$out/.packages"
# The packages and what is made of them: a change of either makes the files again.
made="${packages[*]} +regular-face +drawn-icons +noto +bold-face +icons-as-named +large-cross +arabic-bold"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$made" ]; then
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Bounded: a machine without the registry goes on with the stand-in after a few minutes at most.
timeout 300 npm install --no-save --no-audit --no-fund --ignore-scripts --fetch-timeout=60000 \
  --fetch-retries=1 --prefix "$work" "${packages[@]}" >&2
/usr/bin/python3 "$root/scripts/makefonts.py" "$work/node_modules" "$out"

# Unpacked, not installed: installed, they would become every program's fallback faces, and the
# pictures and text metrics of this machine would change with them.
noto=(fonts-noto-core fonts-noto-cjk)
if ! (cd "$work" && timeout 600 apt-get download "${noto[@]}" >&2); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  (cd "$work" && timeout 600 apt-get download "${noto[@]}" >&2)
fi
for deb in "$work"/fonts-noto-*.deb; do
  dpkg-deb -x "$deb" "$work/noto"
done
mkdir -p "$out/noto"
cp "$work/noto/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" \
  "$work/noto/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf" \
  "$work/noto/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf" \
  "$work/noto/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf" "$out/noto/"
for package in "${noto[@]}"; do
  cp "$work/noto/usr/share/doc/$package/copyright" "$out/noto/$package-LICENSE.txt"
done
echo "$made" >"$stamp"
