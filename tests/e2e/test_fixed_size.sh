#!/usr/bin/env bash
# Every window has one size: when the window manager maximizes one or makes
# it fullscreen all the same (on the standard requests, as from its key
# bindings or window menu), the program puts it back where and as it was.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_main "$1"

# x, y, width and height of the window's client area on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}
in_normal_state() {
  ! xprop -id "$1" _NET_WM_STATE | grep -q -e MAXIMIZED -e FULLSCREEN
}
# Window $1 at $2 (x, y, width, height) in no other state, showing its
# picture: the grey face at each point that follows ("x,y", window
# coordinates; a window resized loses what it showed).
as_before() {
  local id=$1 at=$2 point
  shift 2
  [ "$(geometry "$id")" = "$at" ] && in_normal_state "$id" || return 1
  for point in "$@"; do
    [ "$(e2e_pixel "$id" "${point%,*}" "${point#*,}")" = 192,192,192 ] || return 1
  done
}

# Whether X reported window $1 placed or sized otherwise than at $2 (x, y,
# width, height) or, within its frame, at $3 (x, y): each report carries the
# geometry of its moment, so one the program undid at once is seen too.
# shellcheck disable=SC2317
reported_changed() {
  sed -n 's/.*, (\(-*[0-9]*\),\(-*[0-9]*\)), width \([0-9]*\), height \([0-9]*\),.*/\1 \2 \3 \4/p' \
    "$E2E_TMP/events-$1" | grep -qvx -e "$2" -e "$3 ${2#* * }"
}

# Asks for window $1 maximized and then fullscreen: some window managers
# refuse to maximize a window of a fixed size, each makes it fullscreen. Once
# X has reported that, the window must come back as it was, its face grey at
# the points that follow.
expect_kept() {
  local id=$1 before within watch
  shift
  before=$(geometry "$id")
  within=$(xwininfo -id "$id" |
    awk '/Relative upper-left X/ {x = $NF} /Relative upper-left Y/ {y = $NF} END {print x, y}')
  xev -id "$id" -event structure -event property >"$E2E_TMP/events-$id" &
  watch=$!
  # xev listens once it reports a property set on the window.
  xprop -id "$id" -f _E2E_MARK 8s -set _E2E_MARK 1
  until grep -q _E2E_MARK "$E2E_TMP/events-$id"; do
    e2e_running "$watch" || fail "xev did not start"
    xprop -id "$id" -f _E2E_MARK 8s -set _E2E_MARK 1
    sleep 0.05
  done
  wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
  wmctrl -i -r "$id" -b add,fullscreen
  e2e_wait_for "$E2E_START_TIMEOUT" reported_changed "$id" "$before" "$within" ||
    fail "the window manager changed nothing: $(grep -A1 ConfigureNotify "$E2E_TMP/events-$id")"
  e2e_wait_for "$E2E_START_TIMEOUT" as_before "$id" "$before" "$@" ||
    fail "'$(xdotool getwindowname "$id")' is at $(geometry "$id"), not $before, \
$(xprop -id "$id" _NET_WM_STATE), or lacks its picture"
  kill "$watch"
  wait "$watch" 2>/dev/null || true
}

echo "the main window"
# The menu bar's right end and the face of "KONEC".
expect_kept "$MAIN" 630,5 "${E2E_KONEC_FACE/ /,}"

echo "a page"
e2e_keys "$MAIN" alt+m b z d
doors=$(e2e_window "Dveře")
e2e_expect_pixel "$doors" 4 4 192,192,192
expect_kept "$doors" 4,4 452,258
e2e_expect_stack "$E2E_MAIN_TITLE" "Dveře"

e2e_close "$doors"
e2e_expect_stack "$E2E_MAIN_TITLE"
e2e_keys "$MAIN" Return
e2e_expect_exit 0
