#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client. Extra arguments go to the client,
# e.g. scripts/run.sh --logging --log-to-console
#
# Unless QUORVAN_DEVSERVICES=0, the local services (devservices) run in the background on
# https://127.0.0.1:44343 for as long as the client runs (local services that already listen
# there are used as they are; any other program there stops the script with its name), and the
# client starts in developer mode against them, trusting their certificate and the update key
# they keep in their folder: sign in with the demo account that the README shows. The services
# also run the demo game servers; scripts/demo-game.sh then starts the stand-in game, whose
# traffic the client relays.
#
# QUORVAN_BUILD_DIR=DIR runs the client and services built in DIR, without the set-up and the
# build; QUORVAN_SERVICES_PORT moves the services' port (the tests use both).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# --help prints this text and the client's options, with nothing installed, built or started.
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"
  client="${QUORVAN_BUILD_DIR:-$here/../build}/app/quorvan"
  if [ -x "$client" ]; then
    echo
    "$client" --help
  else
    echo "The client's own options show once it is built (scripts/run.sh builds it)."
  fi
  exit 0
fi
if [ -n "${QUORVAN_BUILD_DIR:-}" ]; then
  dir="$QUORVAN_BUILD_DIR"
else
  "$here/setup.sh"
  dir="$("$here/build.sh" | tail -n 1)"
fi

if [ "${QUORVAN_DEVSERVICES:-1}" = 0 ]; then
  exec "$dir/app/quorvan" "$@"
fi

port="${QUORVAN_SERVICES_PORT:-44343}"
folder="${XDG_DATA_HOME:-$HOME/.local/share}/quorvan-devservices"
mkdir -p "$folder"

# Whether what listens on the port is the local services of this folder: it must show the
# certificate they keep there, the one the client is told to trust. Anything else would fail
# the sign-in with a TLS error.
listener_is_services() {
  [ -s "$folder/certificate.pem" ] || return 1
  local shown
  # s_client's own status says little (it fails on a close after the handshake); the
  # certificate it printed, or none, decides.
  shown="$({ timeout 10 openssl s_client -connect "127.0.0.1:$port" -servername 127.0.0.1 </dev/null 2>/dev/null ||
    true; } | openssl x509 -outform PEM 2>/dev/null)" || return 1
  [ "$shown" = "$(openssl x509 -in "$folder/certificate.pem" -outform PEM 2>/dev/null)" ]
}

if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  if ! listener_is_services; then
    owner="$(ss -Hltnp "sport = :$port" 2>/dev/null | grep -o 'users:(("[^"]*"' | head -n 1 | cut -d'"' -f2 || true)"
    echo "Port $port on 127.0.0.1 is taken by ${owner:+the program \"$owner\", }another program than the local" \
      "services, and the client cannot sign in through it. Stop that program, or run the services on another" \
      "port: QUORVAN_SERVICES_PORT=PORT scripts/run.sh" >&2
    exit 1
  fi
  echo "Using the local services that already listen on 127.0.0.1:$port"
else
  log="$folder/devservices.log"
  "$dir/devservices/devservices" --folder "$folder" --port "$port" >"$log" 2>&1 &
  services=$!
  trap 'kill "$services" 2>/dev/null || true; wait "$services" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    grep -q "Quorvan local services on" "$log" && break
    if ! kill -0 "$services" 2>/dev/null; then
      echo "The local services did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "Local services on https://127.0.0.1:$port (requests in $log)"
fi

# The demo game servers listen on 127.0.101.1 and the like, which the client leaves alone
# unless told (--dont-ignore-127, honoured in developer mode only). Every service the client
# talks to is these services, on their port: the web service, the event service (and analytics)
# and the portal.
"$dir/app/quorvan" --dev --dont-ignore-127 --ws "127.0.0.1:$port" --eventservice "127.0.0.1:$port" \
  --portalapi "127.0.0.1:$port" --trusted-certificate "$folder/certificate.pem" \
  --update-public-key "$folder/update-public-key.pem" "$@"
