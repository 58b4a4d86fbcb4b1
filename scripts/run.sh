#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client. Extra arguments go to the client,
# e.g. scripts/run.sh --logging --log-to-console
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
dir="$("$here/build.sh" | tail -n 1)"
exec "$dir/app/quorvan" "$@"
