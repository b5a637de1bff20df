#!/usr/bin/env bash
# On a screen too small for the main window, the window manager's frame stays
# on it where it fits and its title bar does in any case, so the window can be
# grabbed and moved; a page opened over it keeps its whole frame on the screen.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=640x480x24
e2e_start_display
# Not e2e_start_main: "KONEC" lies below the bottom of the screen.
e2e_start_program "$1"
MAIN=$(e2e_window "$E2E_MAIN_TITLE")
e2e_expect_pixel "$MAIN" 300 5 192,192,192 # the menu bar

# Left, top, right and bottom edges of the frame around window $1.
frame() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /^ *Width:/ {w = $2} /^ *Height:/ {h = $2}
    END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b)) "$t"
}

read -r left top right _ title < <(frame "$MAIN")
[ "$top" = 0 ] || fail "the main window's frame starts at y $top, not at the top of the screen"
[ "$left" -ge 0 ] && [ "$right" -le 640 ] || fail "the main window's frame spans x $left to $right"

# A drag on the title bar moves the window.
read -r _ y0 < <(xwininfo -id "$MAIN" | awk '/Absolute upper-left X/ {x = $NF}
  /Absolute upper-left Y/ {y = $NF} END {print x, y}')
xdotool mousemove 300 $((title / 2)) mousedown 1
for step in 10 20 30 40; do
  sleep 0.05
  xdotool mousemove 300 $((title / 2 + step))
done
xdotool mouseup 1
moved() {
  [ "$(xwininfo -id "$MAIN" | awk '/Absolute upper-left Y/ {print $NF}')" = $((y0 + 40)) ]
}
e2e_wait_for 5 moved || fail "a drag on the title bar did not move the window"

e2e_keys "$MAIN" alt+m b z d
page=$(e2e_window "Dveře")
e2e_expect_pixel "$page" 4 4 192,192,192
read -r left top right bottom _ < <(frame "$page")
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 640 ] && [ "$bottom" -le 480 ] ||
  fail "the page's frame spans $left,$top to $right,$bottom on a 640 x 480 screen"

e2e_close "$page"
only_main() { [ "$(e2e_window_count)" = 1 ]; }
e2e_wait_for 5 only_main || fail "the page stayed open"
e2e_close "$MAIN"
e2e_expect_exit 0
