#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client. Extra arguments go to the client,
# e.g. scripts/run.sh --logging --log-to-console
#
# Unless QUORVAN_DEVSERVICES=0, the local services (devservices) run in the background on
# https://127.0.0.1:44343 for as long as the client runs (one that already listens there is
# used as it is), and the client starts in developer mode against them, trusting their
# certificate and the update key they keep in their folder: sign in with the demo account that
# the README shows. The services also run the demo game servers; scripts/demo-game.sh then
# starts the stand-in game, whose traffic the client relays.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
dir="$("$here/build.sh" | tail -n 1)"

if [ "${QUORVAN_DEVSERVICES:-1}" = 0 ]; then
  exec "$dir/app/quorvan" "$@"
fi

port=44343
folder="${XDG_DATA_HOME:-$HOME/.local/share}/quorvan-devservices"
mkdir -p "$folder"
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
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
# unless told (--dont-ignore-127, honoured in developer mode only).
"$dir/app/quorvan" --dev --dont-ignore-127 --ws "127.0.0.1:$port" --trusted-certificate "$folder/certificate.pem" \
  --update-public-key "$folder/update-public-key.pem" "$@"
