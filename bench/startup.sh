#!/usr/bin/env bash
# Start-up as the user gets it: the program as shipped (splash on, default settings) started
# on an empty folder and on folders of 10,000 and 100,000 files, timed from outside by
# mapwatch from the start until its main window is mapped with the splash gone, beside the
# floor timed the same way in the same run: a bare Qt widgets window (a QWidget with a title).
# Medians of several rounds, the programs taking turns, so that a busy moment of the machine
# falls on all of them alike. Also the resident memory with 30,000 entries listed beside the
# empty folder, and the whole-process cost per listed file beside the in-process listing.
# Runs on a virtual display of its own without a window manager (mapwatch sees the top-level
# windows map on the root window).
set -euo pipefail
build=${BUILD_DIR:-build}
bin=$build/bench-bin
runs=${LMV_BENCH_ROUNDS:-9}
[ "$runs" -lt 9 ] && runs=9
for p in startup_probe barewindow_probe mapwatch_probe; do
    [ -x "$bin/$p" ] || { echo "build first: $bin/$p is missing" >&2; exit 1; }
done
[ -x "$build/bin/lmv" ] || { echo "build first: $build/bin/lmv is missing" >&2; exit 1; }

if [ -z "${LMV_BENCH_XVFB:-}" ]; then
    LMV_BENCH_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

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
export LMV_HOME=$work/app LMV_REGISTRY=$work/registry HOME=$work/home
export XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share

# One start: "<ms to mapped> <resident kB> <peak kB>".
watch() { # program [folder]
    "$bin/mapwatch_probe" Lumivue "$@" 2> /dev/null || { echo "$* failed" >&2; exit 1; }
}

declare -A samples
configs=(bare empty 10k 30k 100k)
run_config() { # config
    case $1 in
        bare) watch "$bin/barewindow_probe" ;;
        empty) watch "$build/bin/lmv" "$work/f0/pictures" ;;
        10k) watch "$build/bin/lmv" "$work/f10000/pictures" ;;
        30k) watch "$build/bin/lmv" "$work/f30000/pictures" ;;
        100k) watch "$build/bin/lmv" "$work/f100000/pictures" ;;
    esac
}
for c in "${configs[@]}"; do run_config "$c" > /dev/null; done # warm the caches, write the settings
for _ in $(seq "$runs"); do
    for c in "${configs[@]}"; do
        samples[$c]+="$(run_config "$c")"$'\n'
    done
done
relists=""
for _ in $(seq "$runs"); do
    relists+="$(LMV_PROBE_RELIST=1 "$bin/startup_probe" "$work/f100000/pictures" 2> /dev/null | awk '{ print $3 }')"$'\n'
done
load=$(cut -d' ' -f1-3 /proc/loadavg)

median_of() { sort -n | awk 'NF { v[++n] = $1 } END { print v[int((n + 1) / 2)] }'; }
# The median of one column (1: ms, 2: resident kB, 3: peak kB) of a configuration.
median() { printf '%s' "${samples[$1]}" | awk -v c="$2" 'NF { print $c }' | median_of; }
calc() { awk "BEGIN { print $1 }"; }

bare=$(median bare 1)
echo "Start-up to the mapped main window, splash gone (program as shipped, splash on; median of $runs rounds; load $load)"
printf '  %-34s %9.1f ms (floor)\n' "bare Qt widgets window" "$bare"
for c in empty:1.8:"empty folder" 10k:2:"10,000 files" 100k:5:"100,000 files"; do
    IFS=: read -r name goal label <<< "$c"
    t=$(median "$name" 1)
    printf '  %-34s %9.1f ms = %5.2fx the floor (goal at most %sx)\n' "program, $label" "$t" \
        "$(calc "$t / $bare")" "$goal"
    printf 'ROW\tstart-up to the main window, %s\tbare titled QWidget mapped\t%.1f\t%.1f\t%.2f\t%.2f\t%s\n' \
        "$label" "$bare" "$t" "$(calc "$t / $bare")" "$goal" "$load"
done

# Whole-process cost per listed file: what 100,000 files add to the start-up, per file,
# beside the listing of the same folder made in the running program, per file.
empty=$(median empty 1)
big=$(median 100k 1)
relist=$(printf '%s' "$relists" | median_of)
printf 'Cost per listed file at start-up: %.0f ns whole process, %.0f ns the in-process listing: %.2fx\n' \
    "$(calc "($big - $empty) * 1e6 / 100000")" "$(calc "$relist / 100000")" \
    "$(calc "($big - $empty) * 1e6 / $relist")"

rss_empty=$(median empty 2)
rss_30k=$(median 30k 2)
printf 'Resident memory at the mapped window: %d kB on an empty folder, %d kB with 30,000 entries listed: %.0f bytes per entry (goal at most 160); bare window %d kB\n' \
    "$rss_empty" "$rss_30k" "$(calc "($rss_30k - $rss_empty) * 1024 / 30000")" "$(median bare 2)"
