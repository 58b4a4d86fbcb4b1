#!/usr/bin/env bash
# The suite under load, as a two-core CI or a busy machine runs it: every test three times over
# at twice the cores' parallelism while a busy loop keeps each core occupied, then three times
# over on two cores. Builds first; extra arguments go to both ctest runs (-L unit, -R NAME).
# QUORVAN_LOAD_REPEAT sets the number of passes (3); QUORVAN_LOAD_PHASES=busy or two-cores runs
# one of the two checks only. Under taskset -c 0-7 the first check runs on those 8 cores, and the
# second on the first two of them.
set -euo pipefail
case "${1:-}" in -h | --help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repeat="${QUORVAN_LOAD_REPEAT:-3}"
phases="${QUORVAN_LOAD_PHASES:-busy two-cores}"
dir="$("$here/build.sh" | tail -n 1)"
cd "$dir"
export QT_QPA_PLATFORM=offscreen
cores="$(nproc)"

busy=()
stop_busy() {
    if ((${#busy[@]})); then
        kill "${busy[@]}" 2>/dev/null || true
        wait "${busy[@]}" 2>/dev/null || true
    fi
    busy=()
}
trap stop_busy EXIT
if [[ " $phases " == *" busy "* ]]; then
    for _ in $(seq "$cores"); do
        # Bounded, should this script be killed before it stops them.
        timeout 3600 yes > /dev/null &
        busy+=("$!")
    done
    ctest --output-on-failure -j "$((cores * 2))" --repeat "until-fail:$repeat" "$@"
    stop_busy
fi

# The cores this script may use, one a line, as the kernel lists them ("0-3,8,10-11").
allowed_cores() {
    local list part first last core
    list="$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/self/status)"
    IFS=, read -ra parts <<<"$list"
    for part in "${parts[@]}"; do
        first="${part%-*}"
        last="${part#*-}"
        for ((core = first; core <= last; core++)); do
            echo "$core"
        done
    done
}

if [[ " $phases " == *" two-cores "* ]]; then
    # Two of the cores it was given (under taskset -c 4-11: 4 and 5), not always 0 and 1.
    mapfile -t given < <(allowed_cores)
    two="${given[0]},${given[1]:-${given[0]}}"
    echo "Two-core phase on cores $two" >&2
    taskset -c "$two" ctest --output-on-failure -j 4 --repeat "until-fail:$repeat" "$@"
fi
