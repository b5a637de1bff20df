#!/usr/bin/env bash
# The doors page opened from the menu and closed again, over and over: each
# time it gets the keyboard by itself, and the program goes on. A window
# manager that maps a new window's frame a moment after the window itself
# leaves the window unable to take the keyboard for that moment, and the X
# server answers a request for it then with an error.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_main "$1"

# A fault that shows in one opening of ten goes unseen in 70 openings once in
# 1,600 runs (0.9^70).
openings=70

focused_is() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
# The page has the keyboard: the keys typed next go to it.
doors_focused() {
  local id
  id=$(xdotool getwindowfocus 2>/dev/null) && [ "$id" != "$MAIN" ] &&
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "Dveře" ]
}

e2e_keys "$MAIN" alt+m b z d
for i in $(seq "$openings"); do
  e2e_wait_for "$E2E_START_TIMEOUT" doors_focused || {
    e2e_running "$PROGRAM_PID" || fail "opening $i ended the program"
    fail "opening $i: the page did not get the keyboard"
  }
  xdotool key shift+Tab Return # "Zpět"
  e2e_wait_for "$E2E_START_TIMEOUT" focused_is "$MAIN" ||
    fail "opening $i: the keyboard did not come back to the main window"
  [ "$(e2e_window_count)" = 1 ] || fail "opening $i: the page stayed open"
  [ "$i" = "$openings" ] || xdotool key alt+m b z d
done
xdotool key Return # "KONEC"
e2e_expect_exit 0
