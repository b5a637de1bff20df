#!/usr/bin/env bash
# Peak memory: starts the guide and the minimal SDL2 program by turns on a
# private Xvfb with openbox, reads each one's peak resident set (VmHWM) once
# its first frame shows, and prints the medians and their ratio.
#   bench/run_memory.sh BUILD-DIR [RUNS]
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../tests/e2e/lib.sh"
build=$(cd "${1:?usage: run_memory.sh BUILD-DIR [RUNS]}" && pwd)
runs=${2:-9}
e2e_start_display

# VmHWM of the running program, in KiB.
peak() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$PROGRAM_PID/status"
}

stop() {
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

guide=() minimal=()
for _ in $(seq "$runs"); do
  e2e_start_main "$build/morvax-navod"
  guide+=("$(peak)")
  # The yardstick shows a window of the same size, at the same place, in the
  # colour watched for.
  read -r left top width height < <(xwininfo -id "$MAIN" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
  stop

  e2e_start_program "$build/bench/minimal-window" "$left" "$top" "$width" "$height" C0C0C0
  window=$(e2e_window)
  e2e_expect_pixel "$window" $((width / 2)) $((height / 2)) 192,192,192
  minimal+=("$(peak)")
  stop
done

g=$(printf '%s\n' "${guide[@]}" | median)
m=$(printf '%s\n' "${minimal[@]}" | median)
echo "guide, KiB: ${guide[*]}"
echo "minimal SDL2 window, KiB: ${minimal[*]}"
awk -v g="$g" -v m="$m" -v n="$runs" 'BEGIN {
  printf "peak memory, median of %d: guide %.1f MiB, minimal SDL2 window %.1f MiB, ratio %.2f\n",
    n, g / 1024, m / 1024, g / m
}'
