#!/usr/bin/env bash
# Start-up to the first listing of a 10,000-file folder, as a whole process, beside the
# same start-up on an empty folder in the same run (median of several runs each).
set -euo pipefail
build=${BUILD_DIR:-build}
probe=$build/bench-bin/startup_probe
runs=${RUNS:-7}
[ -x "$probe" ] || { echo "build first: $probe is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/big" "$work/empty"
touch "$work/app/NOSPLASH"
( cd "$work/big" && for i in $(seq -w 1 10000); do : > "photo$i.jpg"; done )
export LMV_HOME=$work/app LMV_REGISTRY=$work/registry QT_QPA_PLATFORM=offscreen
"$build/bin/regsvr" -s "$build/bin/libFoldra.so" > /dev/null

median_ms() { # folder
    local times=()
    for _ in $(seq "$runs"); do
        local t0 t1
        t0=$(date +%s%N)
        "$probe" "$1" 2> /dev/null
        t1=$(date +%s%N)
        times+=($(( (t1 - t0) / 1000000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

median_ms "$work/empty" > /dev/null # warm the caches
empty=$(median_ms "$work/empty")
big=$(median_ms "$work/big")
echo "start-up to first listing: 10,000 files ${big} ms, empty folder ${empty} ms (floor), difference $(( big - empty )) ms"
