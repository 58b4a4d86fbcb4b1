#!/usr/bin/env bash
# Builds, starts the client under Xvfb and saves a picture of its screen for review.
#
#   scripts/screenshot.sh [--screen WxH] [--language LOCALE] [--signed-in] [--page NAME] [--end]
#                         [--all-pages DIR] [--services ARG] [--keep-alert] [--discord] [--keep DIR] [--help] [OUT.png]
#                         [-- client arguments...]
#
# --screen    the screen's size (default 1920x1080: the window then opens large, 1440 x 810;
#             below 1920 wide it opens compact). QUORVAN_SHOT_SCREEN sets it too.
# --language the interface's language from the first frame, by its locale in the language table
#             (en_US, pt_BR, es_ES, ko_KR, vi_VN, ru_RU, zh_CN, zh_TW, de_DE, ar_SA), as the language
#             box stores it; without it the window speaks the kept home's choice, else English.
# --signed-in starts the local services (devservices) and signs in with the demo account, typed
#             into the sign-in form as a user types it; the picture shows the screen after it.
# --page      with --signed-in: the side bar's page to show, by its page name (HomePage,
#             ConnectionPage, GamesLibrary, CommunityServers, Diagnostics, PerformanceBoost,
#             MultiInternet, TrafficShaper, GeneralSettings, Help); its entry is clicked.
# --end       with --page: the page scrolled to its end (the mouse wheel over its middle).
# --all-pages with --signed-in: one picture of every side bar page in DIR, NAME.png at the top
#             and NAME-end.png scrolled to its end, in one run.
# --click X,Y with --page: after the page shows, a click at that point of the window (in window
#             pixels from its top left, as a picture of it shows them), 2 s apart; repeatable.
#             Without --signed-in, --click, --type, --keys, --key, --hover and --wheel act on the
#             introduction's first page (its language box, say).
# --type TEXT with --page: in the order given among the clicks, TEXT (no blanks) typed where the
#             keys go, then Return (a dialog's file name); repeatable.
# --keys TEXT with --page: like --type, without the Return (a name left typed in its field).
# --key KEY   with --page: in the order given, one key press by its xdotool name (Tab, shift+Tab,
#             Escape, Return); repeatable.
# --hover X,Y with --page: in the order given, the pointer moved to that point and left there
#             (what shows on hover); repeatable.
# --wheel N   with --page: in the order given among the clicks, N turns of the mouse wheel down
#             over the window's middle (negative: up); repeatable.
# --wait S    waits S seconds more before the picture (a chart filling, a test running).
# --system-locale LOCALE  the system's locale (LANG, LC_ALL) the client starts in, e.g. ar_SA: with
#             no --language a fresh home then speaks the language the system's locale names.
# --first-screens DIR  the screens of a first start, in DIR: the introduction's three pages
#             (intro-1.png .. intro-3.png), each reached by its button, then the sign-in form
#             (signin.png); with --signed-in also the first page after the sign-in as it opens
#             (signed-in.png, the services' messages over it), the screen after each message's
#             cross (message-1-closed.png, ...: the next message, or the page) and once they are
#             all closed (home.png).
# --services ARG  with --signed-in: one more option of the local services (repeatable, no
#             blanks), e.g. --services --offer-tour, or --services --remove-region --services Asia.
# --demo-game with --signed-in: the services run their demo game servers and bridges, Pocket
#             Tactics is enabled, and once signed in the stand-in game (scripts/demo-game.sh,
#             without its window) plays, relayed by the client: the connections page lists its
#             connection, whose details show its routes' ping chart. The run takes a network
#             namespace of its own (the demo servers' loopback addresses are fixed).
# --keep-alert  leaves the services' alert ("Maintenance") on screen: without it the toast is
#             closed with its cross after the greeting messages, as a user closes it, so that it
#             covers no page's title.
# --discord   with --signed-in: signs in with "Sign in with Discord" instead of the form. Xvfb has
#             no browser: a stand-in (an xdg-open first on the client's PATH) asks the local
#             services' authorisation page for the address the client hands it, as a browser does,
#             and follows their answer to the client's loopback callback, so the whole sign-in
#             runs. With --services --discord-user --services ID, that Discord user signs in.
# --keep      keeps the run's home (configuration, log, storage.db) and the services' folder and
#             output in DIR instead of a throw-away folder.
# --help      prints this text.
# QT_QUICK_BACKEND=software is the default: Xvfb often has no usable OpenGL. QT_QUICK_BACKEND=rhi
# takes the pictures with the hardware renderer (Mesa's llvmpipe OpenGL under Xvfb).
# The home page's pictures show its banner carousel at rest: the pointer holds it first.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
screen="${QUORVAN_SHOT_SCREEN:-1920x1080}"
signed_in=0
language=""
page=""
end=0
all_pages=""
keep=""
out=""
clicks=""
wait_more=0
system_locale=""
first_screens=""
keep_alert=0
demo_game=0
discord=0
services_args=""
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen="$2"; shift 2 ;;
    --screen=*) screen="${1#*=}"; shift ;;
    --signed-in) signed_in=1; shift ;;
    --keep-alert) keep_alert=1; shift ;;
    --demo-game) demo_game=1; shift ;;
    --discord) discord=1; shift ;;
    --services) services_args="$services_args $2"; shift 2 ;;
    --language) language="$2"; shift 2 ;;
    --language=*) language="${1#*=}"; shift ;;
    --page) page="$2"; shift 2 ;;
    --page=*) page="${1#*=}"; shift ;;
    --end) end=1; shift ;;
    --all-pages) all_pages="$2"; shift 2 ;;
    --all-pages=*) all_pages="${1#*=}"; shift ;;
    --click) clicks="$clicks $2"; shift 2 ;;
    --type) clicks="$clicks type:$2"; shift 2 ;;
    --wheel) clicks="$clicks wheel:$2"; shift 2 ;;
    --keys) clicks="$clicks keys:$2"; shift 2 ;;
    --key) clicks="$clicks key:$2"; shift 2 ;;
    --hover) clicks="$clicks hover:$2"; shift 2 ;;
    --wait) wait_more="$2"; shift 2 ;;
    --system-locale) system_locale="$2"; shift 2 ;;
    --first-screens) first_screens="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    --keep=*) keep="${1#*=}"; shift ;;
    -h|--help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;;
    --) shift; break ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) if [ -z "$out" ]; then out="$1"; shift; else break; fi ;;
  esac
done
[[ "$screen" =~ ^[0-9]+x[0-9]+$ ]] || { echo "--screen takes WIDTHxHEIGHT, not $screen" >&2; exit 2; }
locales=(en_US pt_BR es_ES ko_KR vi_VN ru_RU zh_CN zh_TW de_DE ar_SA)
if [ -n "$language" ] && [[ " ${locales[*]} " != *" $language "* ]]; then
  echo "--language takes one of: ${locales[*]}" >&2
  exit 2
fi
# The side bar's entries from the top, as the demo account sees them (with community servers).
pages=(HomePage ConnectionPage GamesLibrary CommunityServers Diagnostics PerformanceBoost MultiInternet TrafficShaper
       GeneralSettings Help)
entry=-1
if [ -n "$page" ]; then
  [ "$signed_in" = 1 ] || { echo "--page needs --signed-in: the side bar shows after the sign-in" >&2; exit 2; }
  for i in "${!pages[@]}"; do [ "${pages[$i]}" = "$page" ] && entry=$i; done
  [ "$entry" -ge 0 ] || { echo "--page takes one of: ${pages[*]}" >&2; exit 2; }
fi
if [ "$discord" = 1 ] && [ "$signed_in" != 1 ]; then
  echo "--discord needs --signed-in: it signs in" >&2
  exit 2
fi
if [ -n "$all_pages" ]; then
  [ "$signed_in" = 1 ] || { echo "--all-pages needs --signed-in: the side bar shows after the sign-in" >&2; exit 2; }
  all_pages="$(realpath -m "$all_pages")"
  mkdir -p "$all_pages"
fi
if { [ "$signed_in" = 1 ]; } && ! command -v xdotool >/dev/null; then
  echo "--signed-in needs xdotool (apt-get install xdotool)" >&2
  exit 2
fi
out="$(realpath -m "${out:-screenshot.png}")"
dir="$("$here/build.sh" | tail -n 1)"

if [ -n "$keep" ]; then
  home="$(realpath -m "$keep")"
  mkdir -p "$home"
else
  home="$(mktemp -d)"
  trap 'rm -rf "$home"' EXIT
fi
mkdir -p "$home/config" "$home/cache" "$home/lock" "$home/runtime" "$home/data"
chmod 700 "$home/runtime"
if [ -n "$language" ]; then
  mkdir -p "$home/config/Quorvan"
  python3 -c "import sqlite3, sys; db = sqlite3.connect(sys.argv[1])
db.execute('CREATE TABLE IF NOT EXISTS user_text (name TEXT, value TEXT)')
db.execute('DELETE FROM user_text WHERE name = \'language\'')
db.execute('INSERT INTO user_text VALUES (\'language\', ?)', (sys.argv[2],)); db.commit()" \
    "$home/config/Quorvan/storage.db" "$language"
fi
if [ -n "$first_screens" ]; then
  first_screens="$(realpath -m "$first_screens")"
  mkdir -p "$first_screens"
fi
if [ "$demo_game" = 1 ]; then
  [ "$signed_in" = 1 ] || { echo "--demo-game needs --signed-in: the game is relayed once signed in" >&2; exit 2; }
  # Pocket Tactics enabled, with an automatic final server, as a user who added it.
  mkdir -p "$home/config/Quorvan"
  python3 -c "import sqlite3, sys; db = sqlite3.connect(sys.argv[1])
db.execute('CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)')
db.execute('INSERT INTO apps VALUES (4, \'automatic_fs\', \'true\'), (4, \'enabled\', \'true\')'); db.commit()" \
    "$home/config/Quorvan/storage.db"
fi
if [ "$signed_in" = 1 ] && [ -z "$first_screens" ]; then
  # A user who signs in has been through the first start's introduction (without --signed-in the
  # picture shows the introduction's first page).
  mkdir -p "$home/config/Quorvan"
  python3 -c "import sqlite3, sys; db = sqlite3.connect(sys.argv[1])
db.execute('CREATE TABLE IF NOT EXISTS state__integer (name TEXT, value INTEGER)')
db.execute('INSERT INTO state__integer VALUES (\'general_onboarding_state\', 2)'); db.commit()" "$home/config/Quorvan/storage.db"
  if [ -n "$page" ] || [ -n "$all_pages" ]; then
    # The network analyzer's introduction counts as seen: the pictures are of the pages. (The
    # services' messages that greet the first sign-in are closed after it, as a user does.)
    python3 -c "import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute('CREATE TABLE IF NOT EXISTS state__text (name TEXT, value TEXT)')
db.execute('INSERT INTO state__text VALUES (?, ?)', ('on_boarding', json.dumps({'firstOnboardingCarouselUsage': False})))
db.execute('CREATE TABLE IF NOT EXISTS skip_diagnostics_onboarding__integer (name TEXT, value INTEGER)')
db.execute('INSERT INTO skip_diagnostics_onboarding__integer VALUES (?, ?)', ('skip_diagnostics_onboarding', 1))
db.commit()" \
      "$home/config/Quorvan/storage.db"
  fi
fi

messages=""
if [ -n "$page" ] || [ -n "$all_pages" ] || [ -n "$first_screens" ]; then
  # The pop-up's size at scale 1 of each message the sign-in will show (those not seen in a kept
  # home), in their order: a wide picture opens it 820 x 400, any other 600 x 600.
  messages="$(python3 -c "import json, os, sqlite3, struct, sys
seen = set()
try:
    row = sqlite3.connect(sys.argv[1]).execute(
        \"SELECT value FROM state__text WHERE name = 'seen_user_message_ids'\").fetchone()
    seen = set(json.loads(row[0])) if row else set()
except sqlite3.Error:
    pass
for m in json.load(open(sys.argv[2])).get('user_messages', []):
    if m.get('type') != 'dialog' or m.get('content_type') != 'image_url' or m['id'] in seen:
        continue
    name = os.path.basename(m['content']).split('-')[0].split('.')[0]
    with open(os.path.join(sys.argv[3], name + '.png'), 'rb') as f:
        width, height = struct.unpack('>II', f.read(24)[16:24])
    print('820x400' if width > height else '600x600')" \
    "$home/config/Quorvan/storage.db" "$here/../devservices/data/account.json" "$dir/devservices/pictures")"
fi

export QUORVAN_SHOT_CLIENT="$dir/app/quorvan" QUORVAN_SHOT_GRAB="$dir/tests/support/quorvan_screengrab"
export QUORVAN_SHOT_SERVICES="$dir/devservices/devservices"
export QUORVAN_SHOT_OUT="$out" QUORVAN_SHOT_LOG="$home/config/Quorvan/client.log"
export QUORVAN_SHOT_SIGNED_IN="$signed_in" QUORVAN_SHOT_ENTRY="$entry" QUORVAN_SHOT_SCREEN_WIDTH="${screen%x*}" QUORVAN_SHOT_HOME="$home"
# Arabic mirrors the window: the side bar and the pop-ups' crosses stand on the other side.
rtl=0
[ "$language" = ar_SA ] && rtl=1
[ -z "$language" ] && [[ "$system_locale" == ar* ]] && rtl=1
if [ -n "$system_locale" ]; then
  export LANG="$system_locale.UTF-8" LC_ALL="$system_locale.UTF-8" LANGUAGE="$system_locale"
fi
export QUORVAN_SHOT_FIRST="$first_screens"
export QUORVAN_SHOT_KEEP_ALERT="$keep_alert"
export QUORVAN_SHOT_DEMO_GAME="$demo_game" QUORVAN_SHOT_GAME="$here/demo-game.sh" QUORVAN_BUILD_DIR="$dir"
export QUORVAN_SHOT_DISCORD="$discord"
if [ "$discord" = 1 ]; then
  # The stand-in browser: the local services' loopback addresses only, their own certificate
  # checked; their answer sends it on to the client's callback, which it calls as a browser does.
  mkdir -p "$home/browser"
  cat >"$home/browser/xdg-open" <<'BROWSER'
#!/bin/sh
case "$1" in
  https://127.0.0.1:*) ;;
  *) echo "the stand-in browser opens the local services only, not $1" >&2; exit 1 ;;
esac
exec curl --silent --show-error --fail --location --max-redirs 2 --proto =http,https --proto-redir =http \
  --cacert "$QUORVAN_SHOT_HOME/data/quorvan-devservices/certificate.pem" --output /dev/null "$1" \
  >>"$QUORVAN_SHOT_HOME/browser/browser.log" 2>&1
BROWSER
  chmod +x "$home/browser/xdg-open"
  export PATH="$home/browser:$PATH"
fi
export QUORVAN_SHOT_SERVICES_ARGS="$services_args"
export QUORVAN_SHOT_RTL="$rtl"
export QUORVAN_SHOT_CLICKS="$clicks" QUORVAN_SHOT_WAIT="$wait_more"
export QUORVAN_SHOT_MESSAGES="$messages" QUORVAN_SHOT_END="$end" QUORVAN_SHOT_ALL="$all_pages" QUORVAN_SHOT_PAGES="${pages[*]}"
export XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data"
export QUORVAN_LOCK_DIR="$home/lock" XDG_RUNTIME_DIR="$home/runtime" QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
unset QT_QPA_PLATFORM

# The demo game servers listen on fixed loopback addresses: a run with them takes a network
# namespace of its own, with only its loopback, so that another run or a client elsewhere keeps
# them.
namespace=()
if [ "$demo_game" = 1 ]; then
  if [ "$(id -u)" -eq 0 ]; then namespace=(unshare -n); else namespace=(unshare -rn); fi
  namespace+=(sh -c 'ip link set lo up && exec "$@"' namespace)
fi
"${namespace[@]}" xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
  set -euo pipefail
  wait_for_log() { # text, tenths of a second
    for _ in $(seq "$2"); do
      grep -q "$1" "$QUORVAN_SHOT_LOG" 2>/dev/null && return 0
      kill -0 "$client" 2>/dev/null || { echo "the client ended early" >&2; exit 1; }
      sleep 0.1
    done
    return 1
  }
  grab() { # file
    if command -v import >/dev/null; then
      import -window root "$1"
    else
      "$QUORVAN_SHOT_GRAB" "$1"
    fi
  }
  # Clicks the side bar entry at index $1: the logo row (70 x s), a gap of 10 x s, then entries
  # of 50 x s, 3 apart; s is 1 on a screen 1920 wide or more at the first start, else 0.75. A
  # mirrored window has its side bar at the right.
  click_entry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r x y < <(awk -v s="$([ "$QUORVAN_SHOT_SCREEN_WIDTH" -ge 1920 ] && echo 1 || echo 0.75)" \
      -v i="$1" -v wx="$X" -v wy="$Y" -v ww="$WIDTH" -v rtl="$QUORVAN_SHOT_RTL" \
      "BEGIN { x = 38 * s; if (rtl) x = ww - 1 - x; printf \"%d %d\n\", wx + x, wy + 70 * s + 10 * s + i * (50 * s + 3) + 25 * s }")
    xdotool mousemove "$x" "$y" click 1
    # Away from the entry, so that its tool tip does not cover the page.
    xdotool mousemove "$((X + WIDTH - 1))" "$((Y + HEIGHT - 1))"
    sleep 2 # the page and its first frame
  }
  # Closes the messages that greet the sign-in with their cross, one after another as each
  # opens: the pop-up is centred in the window and its cross (22 x s) 10 px inside its top right
  # corner (its top left in a mirrored window).
  read_messages() {
    [ -n "$QUORVAN_SHOT_MESSAGES" ] || return 0
    wait_for_log "\\[UserMessage\\] Received" 300 || { echo "no messages came" >&2; return 0; }
    closed=0
    for size in $QUORVAN_SHOT_MESSAGES; do
      sleep 2 # its picture
      eval "$(xdotool getwindowgeometry --shell "$window")"
      read -r x y < <(awk -v s="$([ "$QUORVAN_SHOT_SCREEN_WIDTH" -ge 1920 ] && echo 1 || echo 0.75)" \
        -v w="${size%x*}" -v h="${size#*x}" -v wx="$X" -v wy="$Y" -v ww="$WIDTH" -v wh="$HEIGHT" \
        -v rtl="$QUORVAN_SHOT_RTL" \
        "BEGIN { d = w * s / 2 - 10 - 8 * s; if (rtl) d = -d; printf \"%d %d\n\", wx + ww / 2 + d, wy + wh / 2 - h * s / 2 + 10 + 12 * s }")
      xdotool mousemove "$x" "$y" click 1
      xdotool mousemove "$((X + WIDTH - 1))" "$((Y + HEIGHT - 1))"
      closed=$((closed + 1))
      if [ -n "$QUORVAN_SHOT_FIRST" ]; then
        sleep 2 # the next message'"'"'s picture, as the screen shows it
        grab "$QUORVAN_SHOT_FIRST/message-$closed-closed.png"
      fi
    done
    sleep 1 # the dimming fades
  }
  # Closes the alert of the services with its cross once it has come (the client logs each
  # alert it shows): the toast stands 36 px from the sides of the page beside the closed side
  # bar (76 x s), at a tenth of the window height, 84 x s high; its cross 10 x s + 15 px inside
  # its end, which is at the side bar side in a mirrored window.
  close_alert() {
    [ "$QUORVAN_SHOT_KEEP_ALERT" = 1 ] && return 0
    wait_for_log "\] alert: .* - ." 50 || return 0
    sleep 1 # drawn
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r x y < <(awk -v s="$([ "$QUORVAN_SHOT_SCREEN_WIDTH" -ge 1920 ] && echo 1 || echo 0.75)" \
      -v wx="$X" -v wy="$Y" -v ww="$WIDTH" -v wh="$HEIGHT" -v rtl="$QUORVAN_SHOT_RTL" \
      "BEGIN { d = 36 + 10 * s + 15 + 9 * s; x = rtl ? d : ww - d; printf \"%d %d\n\", wx + x, wy + wh * 0.1 + 42 * s - 3 }")
    xdotool mousemove "$x" "$y" click 1
    xdotool mousemove "$((X + WIDTH - 1))" "$((Y + HEIGHT - 1))"
    sleep 1
  }
  # The banners of the home page slide one to the next every 5 s and stay while the pointer is over
  # them: the pointer rests on the banner in view until a slide under way has ended, so that the
  # picture shows one whole.
  hold_banners() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove "$((X + WIDTH / 4))" "$((Y + HEIGHT * 6 / 10))"
    sleep 1
  }
  # Scrolls the page to its end with the wheel over the page area, as a user does.
  scroll_to_end() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove "$((X + WIDTH / 2 + 40))" "$((Y + HEIGHT / 2 + 40))"
    xdotool click --repeat 80 --delay 15 5
    xdotool mousemove "$((X + WIDTH - 1))" "$((Y + HEIGHT - 1))"
    sleep 1.5
  }
  # The clicks, typed text, keys, pointer moves and wheel turns of the command line, in order.
  act() {
    for point in $QUORVAN_SHOT_CLICKS; do
      if [ "${point#type:}" != "$point" ]; then
        xdotool type --delay 50 "${point#type:}"
        xdotool key Return
        sleep 2
        continue
      fi
      if [ "${point#keys:}" != "$point" ]; then
        xdotool type --delay 50 "${point#keys:}"
        sleep 2
        continue
      fi
      if [ "${point#key:}" != "$point" ]; then
        xdotool key "${point#key:}"
        sleep 1
        continue
      fi
      eval "$(xdotool getwindowgeometry --shell "$window")"
      if [ "${point#hover:}" != "$point" ]; then
        point="${point#hover:}"
        xdotool mousemove "$((X + ${point%,*}))" "$((Y + ${point#*,}))"
        sleep 3
        continue
      fi
      if [ "${point#wheel:}" != "$point" ]; then
        turns="${point#wheel:}"
        button=5
        [ "$turns" -lt 0 ] && button=4 && turns=$((-turns))
        xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))" click --repeat "$turns" --delay 100 "$button"
        sleep 2
        continue
      fi
      xdotool mousemove "$((X + ${point%,*}))" "$((Y + ${point#*,}))" click 1
      xdotool mousemove "$((X + WIDTH - 1))" "$((Y + HEIGHT - 1))"
      sleep 2
    done
  }
  arguments=(--logging)
  services=""
  if [ "$QUORVAN_SHOT_SIGNED_IN" = 1 ]; then
    folder="$QUORVAN_SHOT_HOME/data/quorvan-devservices"
    mkdir -p "$folder"
    # A free loopback port of its own, so that a devservices already running elsewhere stays.
    port=$(python3 -c "import socket; s=socket.socket(); s.bind((\"127.0.0.1\", 0)); print(s.getsockname()[1])")
    servers=--no-game-servers
    [ "$QUORVAN_SHOT_DEMO_GAME" = 1 ] && servers=""
    # shellcheck disable=SC2086 # the options, one word each
    "$QUORVAN_SHOT_SERVICES" --folder "$folder" --port "$port" $servers $QUORVAN_SHOT_SERVICES_ARGS \
      >"$folder/devservices.out" 2>&1 &
    services=$!
    for _ in $(seq 100); do [ -s "$folder/certificate.pem" ] && break; sleep 0.1; done
    address="127.0.0.1:$port"
    arguments+=(--dev --ws "$address" --eventservice "$address" --portalapi "$address" --trusted-certificate "$folder/certificate.pem"
                --update-public-key "$folder/update-public-key.pem")
    # The demo game servers stand on loopback addresses, which the client leaves alone unless told.
    [ "$QUORVAN_SHOT_DEMO_GAME" = 1 ] && arguments+=(--dont-ignore-127)
  fi
  "$QUORVAN_SHOT_CLIENT" "${arguments[@]}" "$@" &
  client=$!
  wait_for_log "RHI backend: " 200 || { echo "the window did not appear" >&2; exit 1; }
  sleep 1 # let the first frame reach the screen
  if [ -n "$QUORVAN_SHOT_FIRST" ]; then
    window=$(xdotool search --sync --onlyvisible --name "^Quorvan$" | head -n 1)
    sleep 2
    # The introduction'"'"'s button: its right edge 91 x s from the window'"'"'s right (its left in a
    # mirrored window), its bottom 83 x s above the window'"'"'s bottom, 66 x s high.
    for shot in 1 2 3; do
      grab "$QUORVAN_SHOT_FIRST/intro-$shot.png"
      eval "$(xdotool getwindowgeometry --shell "$window")"
      read -r x y < <(awk -v s="$([ "$QUORVAN_SHOT_SCREEN_WIDTH" -ge 1920 ] && echo 1 || echo 0.75)" \
        -v wx="$X" -v wy="$Y" -v ww="$WIDTH" -v wh="$HEIGHT" -v rtl="$QUORVAN_SHOT_RTL" \
        "BEGIN { x = ww - 91 * s - 30 * s; if (rtl) x = ww - 1 - x; printf \"%d %d\n\", wx + x, wy + wh - 83 * s - 33 * s }")
      xdotool mousemove "$x" "$y" click 1
      xdotool mousemove "$((X + WIDTH / 2))" "$((Y + 5))"
      sleep 2
    done
    sleep 2 # the sign-in form after the update check
    grab "$QUORVAN_SHOT_FIRST/signin.png"
  fi
  if [ "$QUORVAN_SHOT_SIGNED_IN" = 1 ]; then
    window=$(xdotool search --sync --onlyvisible --name "^Quorvan$" | head -n 1)
    xdotool windowfocus --sync "$window"
    # The form takes the keys as a user types them, the e-mail field first, once it is drawn and
    # has given that field the focus: a first frame of the hardware renderer on a busy machine
    # takes seconds, and keys typed before it are lost.
    sleep 3
    if [ "$QUORVAN_SHOT_DISCORD" = 1 ]; then
      # "Sign in with Discord" under the form: its middle at 0.8 of the window'"'"'s width (0.2 in
      # a mirrored window) and 0.69 of its height, at either size.
      eval "$(xdotool getwindowgeometry --shell "$window")"
      read -r x y < <(awk -v wx="$X" -v wy="$Y" -v ww="$WIDTH" -v wh="$HEIGHT" -v rtl="$QUORVAN_SHOT_RTL" \
        "BEGIN { x = ww * 0.8; if (rtl) x = ww - 1 - x; printf \"%d %d\n\", wx + x, wy + wh * 0.69 }")
      xdotool mousemove "$x" "$y" click 1
    else
      xdotool type --delay 20 "demo@quorvan.test"
      xdotool key Tab
      xdotool type --delay 20 "QuorvanDemo-2026"
      xdotool key Return
    fi
    wait_for_log "User location: " 300 || echo "the sign-in did not finish; the picture shows where it stands" >&2
    sleep 3 # the network map and the first page after it
    if [ -n "$QUORVAN_SHOT_FIRST" ]; then
      sleep 3
      grab "$QUORVAN_SHOT_FIRST/signed-in.png"
    fi
    read_messages
    game=""
    if [ "$QUORVAN_SHOT_DEMO_GAME" = 1 ]; then
      QUORVAN_GAME_WINDOW=0 "$QUORVAN_SHOT_GAME" --interval-ms 250 >"$QUORVAN_SHOT_HOME/game.out" 2>&1 &
      game=$!
      wait_for_log "Created the first bridge for process" 300 || echo "the client did not relay the game (see $QUORVAN_SHOT_HOME/game.out); the picture shows where it stands" >&2
      sleep 3 # its first round trips
    fi
    close_alert
    if [ -n "$QUORVAN_SHOT_FIRST" ]; then hold_banners; grab "$QUORVAN_SHOT_FIRST/home.png"; fi
    if [ "$QUORVAN_SHOT_ENTRY" -ge 0 ]; then
      click_entry "$QUORVAN_SHOT_ENTRY"
      if [ "$QUORVAN_SHOT_END" = 1 ]; then scroll_to_end; elif [ "$QUORVAN_SHOT_ENTRY" = 0 ]; then hold_banners; fi
      act
      sleep "$QUORVAN_SHOT_WAIT"
    fi
    if [ -n "$QUORVAN_SHOT_ALL" ]; then
      index=0
      for name in $QUORVAN_SHOT_PAGES; do
        click_entry "$index"
        if [ "$index" = 0 ]; then hold_banners; fi
        grab "$QUORVAN_SHOT_ALL/$name.png"
        scroll_to_end
        grab "$QUORVAN_SHOT_ALL/$name-end.png"
        index=$((index + 1))
      done
    fi
  fi
  if [ "$QUORVAN_SHOT_SIGNED_IN" != 1 ] && [ -z "$QUORVAN_SHOT_FIRST" ] && [ -n "$QUORVAN_SHOT_CLICKS" ]; then
    # Without the sign-in they act on the introduction'"'"'s first page.
    window=$(xdotool search --sync --onlyvisible --name "^Quorvan$" | head -n 1)
    sleep 2
    act
    sleep "$QUORVAN_SHOT_WAIT"
  fi
  grab "$QUORVAN_SHOT_OUT"
  if [ -n "${game:-}" ]; then kill -TERM "$game" 2>/dev/null || true; wait "$game" || true; fi
  kill -TERM "$client"
  wait "$client" || true
  if [ -n "$services" ]; then kill -TERM "$services"; wait "$services" || true; fi
' screenshot "$@"
echo "$out"
