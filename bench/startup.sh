#!/usr/bin/env bash
# Start-up to the mapped and painted main window, as a whole process, on an empty folder and
# on folders of 10,000 and 100,000 files, beside the floor measured in the same run: a bare Qt
# widgets window started and timed the same way. Also the whole-process cost per listed file
# beside the cost per file of the same listing made in the running program, and the peak
# resident memory with 30,000 entries listed beside the same program on an empty folder.
# Medians of several runs, the programs taking turns, so that a busy moment of the machine
# falls on all of them alike. Runs on the session's display, else on a virtual one.
set -euo pipefail
build=${BUILD_DIR:-build}
bin=$build/bench-bin
runs=${RUNS:-9}
for p in startup_probe barewindow_probe; do
    [ -x "$bin/$p" ] || { echo "build first: $bin/$p is missing" >&2; exit 1; }
done

if [ -z "${DISPLAY:-}" ] && [ -z "${LMV_STARTUP_XVFB:-}" ] && command -v xvfb-run > /dev/null; then
    LMV_STARTUP_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi
if [ -n "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=xcb
    where="X display $DISPLAY"
else
    export QT_QPA_PLATFORM=offscreen
    where="offscreen (no X display)"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each folder stands alone in a parent of its own: the folder tree reads the start folder's
# siblings, and a big sibling would be read by every start.
counts=(0 10000 30000 100000)
for n in "${counts[@]}"; do
    mkdir -p "$work/f$n/pictures"
    [ "$n" -gt 0 ] && (cd "$work/f$n/pictures" && seq -f 'IMG_%06g.jpg' 1 "$n" | xargs touch)
done
mkdir -p "$work/app" "$work/home"
touch "$work/app/NOSPLASH"
export LMV_HOME=$work/app LMV_REGISTRY=$work/registry HOME=$work/home
export XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
for c in Foldra Mediora Sonitra; do
    [ -f "$build/bin/lib$c.so" ] && "$build/bin/regsvr" -s "$build/bin/lib$c.so" > /dev/null
done

# One start: "<ms to mapped> <peak kB> <in-process listing ns or -1>".
start_once() { # program [folder]
    local t0 out mapped peak relist
    t0=${EPOCHREALTIME/./}
    out=$("$bin/$1" ${2:+"$2"} 2> /dev/null) || { echo "$1 ${2:-} failed" >&2; exit 1; }
    read -r mapped peak relist <<< "$out"
    echo "$(( (mapped / 1000 - t0) )) $peak $relist"
}

declare -A samples
configs=(bare empty 10k 30k 100k)
run_config() { # config
    case $1 in
        bare) start_once barewindow_probe ;;
        empty) start_once startup_probe "$work/f0/pictures" ;;
        10k) start_once startup_probe "$work/f10000/pictures" ;;
        30k) start_once startup_probe "$work/f30000/pictures" ;;
        100k) LMV_PROBE_RELIST=1 start_once startup_probe "$work/f100000/pictures" ;;
    esac
}
for c in "${configs[@]}"; do run_config "$c" > /dev/null; done # warm the caches
for _ in $(seq "$runs"); do
    for c in "${configs[@]}"; do
        samples[$c]+="$(run_config "$c")"$'\n'
    done
done

# The median of one column (1: start-up us, 2: peak kB, 3: listing ns) of a configuration.
median() { # config column
    printf '%s' "${samples[$1]}" | awk -v c="$2" 'NF { print $c }' | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

calc() { awk "BEGIN { print $1 }"; }

bare=$(median bare 1)
echo "Start-up to the mapped, painted main window ($where; median of $runs runs each)"
printf '  %-34s %9.1f ms (floor)\n' "bare Qt widgets window" "$(calc "$bare / 1000")"
for c in empty:1.4 10k:2 100k:5; do
    name=${c%%:*} goal=${c##*:}
    t=$(median "$name" 1)
    printf '  %-34s %9.1f ms = %5.2fx the floor (goal at most %sx)\n' "program, $name folder" \
        "$(calc "$t / 1000")" "$(calc "$t / $bare")" "$goal"
done

# Whole-process cost per listed file: what 100,000 files add to the start-up, per file,
# beside the listing of the same folder made in the running program (with its event
# processing), per file.
empty=$(median empty 1)
big=$(median 100k 1)
relist=$(median 100k 3)
per_file_whole=$(calc "($big - $empty) * 1000 / 100000") # ns
per_file_listing=$(calc "$relist / 100000")
printf 'Cost per listed file at start-up: %.0f ns whole process, %.0f ns the in-process listing: %.2fx (goal at most 1.2x)\n' \
    "$per_file_whole" "$per_file_listing" "$(calc "$per_file_whole / $per_file_listing")"

# Memory: peak resident memory with 30,000 entries beside the empty folder.
rss_empty=$(median empty 2)
rss_30k=$(median 30k 2)
rss_bare=$(median bare 2)
printf 'Peak resident memory: %d kB on an empty folder, %d kB with 30,000 entries listed: %.0f bytes per entry (goal at most 160); bare window %d kB\n' \
    "$rss_empty" "$rss_30k" "$(calc "($rss_30k - $rss_empty) * 1024 / 30000")" "$rss_bare"
