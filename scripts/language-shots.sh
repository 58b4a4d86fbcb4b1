#!/usr/bin/env bash
# Pictures every side bar page at its top and at its end in every language of the language table
# at 1440x810, and in Arabic (mirrored) and German (the longest) also at the compact 1080x608:
#   DIR/LOCALE-large/NAME.png, NAME-end.png, ... and DIR/LOCALE-compact/...
#
#   scripts/language-shots.sh [--jobs N] [--only LOCALE[,LOCALE...]] [--dialogs] DIR
#
# --jobs   runs as many clients at once (default 2; each has its own display, home and services).
# --only   pictures only these languages (both sizes where they have both).
# --dialogs pictures the pop-ups and dialogs a user meets most instead, in every language at both
#          sizes, as DIR/LOCALE-SIZE-NAME.png (tst_languagedialogs, which checks each as well):
#          the sign-in form, its refusal and its Discord notice, the Discord welcome, the tour's
#          offer, the survey, the community servers' cards, a game's page with its overlay,
#          proxy and reset notices and its snack bar, the removed-region notice, the settings'
#          restore and network reset, the shaper's reset, the logout, the analyzer's
#          introduction, its ping history and the live round-trip chart (English and Arabic).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs=2
only=""
dialogs=0
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --dialogs) dialogs=1; shift ;;
    --help|-h) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
  esac
done
[ $# -eq 1 ] || { echo "usage: scripts/language-shots.sh [--jobs N] [--only LOCALES] DIR" >&2; exit 2; }
out="$(realpath -m "$1")"
mkdir -p "$out"
# Every run's own build step finds nothing left to do (and the same benchmarks to build).
export QUORVAN_BENCHES="${QUORVAN_BENCHES:-tested}" QUORVAN_JOBS="${QUORVAN_JOBS:-4}"
dir="$("$here/build.sh" | tail -n 1)"

if [ "$dialogs" = 1 ]; then
  # One window runs through the languages in turn (the rows of the test, English first at each
  # size, since the mirrored window is judged against it).
  rows=()
  if [ -n "$only" ]; then
    for size in large compact; do
      rows+=("dialogsShowTheLanguage:en_US-$size")
      for locale in ${only//,/ }; do
        [ "$locale" = en_US ] || rows+=("dialogsShowTheLanguage:$locale-$size")
      done
    done
  fi
  export QUORVAN_SHOTS="$out" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
  export QUORVAN_LOCK_DIR="${QUORVAN_LOCK_DIR:-$(mktemp -d)}"
  xvfb-run -a -s "-screen 0 1920x1080x24" "$dir/tests/integration/app/tests_integration_app" tst_languagedialogs \
    "${rows[@]}" >"$out/run.log" 2>&1 || { echo "some dialogs are wrong or did not open: see $out/run.log" >&2; exit 1; }
  echo "$(ls "$out"/*.png | wc -l) pictures in $out"
  exit 0
fi

runs=()
for locale in en_US pt_BR es_ES ko_KR vi_VN ru_RU zh_CN zh_TW de_DE ar_SA; do
  if [ -n "$only" ] && [[ ",$only," != *",$locale,"* ]]; then continue; fi
  runs+=("$locale large 1920x1080")
  case "$locale" in de_DE|ar_SA) runs+=("$locale compact 1440x810") ;; esac
done

failed=0
run() { # locale size screen
  local dir="$out/$1-$2"
  mkdir -p "$dir"
  if "$here/screenshot.sh" --screen "$3" --language "$1" --signed-in --all-pages "$dir" "$dir/screen.png" >"$dir/run.log" 2>&1; then
    echo "$1 $2: $(ls "$dir"/*.png 2>/dev/null | wc -l) pictures in $dir"
  else
    echo "$1 $2: failed, see $dir/run.log" >&2
    return 1
  fi
}
running=0
for entry in "${runs[@]}"; do
  # shellcheck disable=SC2086
  run $entry &
  running=$((running + 1))
  # The next run's build check (a configure and a no-op build) starts once this one's is done.
  sleep 20
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
