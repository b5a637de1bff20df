#!/usr/bin/env bash
# A page opened from the menu lies over the main window as a modal window of
# its own; the main window takes no input meanwhile and is whole again once
# the page is closed.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_main "$1"
import -window "$MAIN" "$E2E_TMP/before.png"

e2e_keys "$MAIN" alt+m b z d
page=$(e2e_window "Dveře")
e2e_expect_pixel "$page" 4 4 192,192,192

xprop -id "$page" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$MAIN")\$" ||
  fail "the page is not transient for the main window: $(xprop -id "$page" WM_TRANSIENT_FOR)"
xprop -id "$page" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the page is not modal"
for name in WM_ICON_NAME _NET_WM_ICON_NAME; do
  xprop -id "$page" "$name" | grep -qF '= "Dveře"' ||
    fail "the page's icon name is not its title: $(xprop -id "$page" "$name")"
done
entries=$(wmctrl -l -p | awk -v pid="$PROGRAM_PID" '$3 == pid' | wc -l)
[ "$entries" = 2 ] || fail "$entries task-list entries for two windows"

# At its designed offset from the main window's client area (98,119 below
# the menu bar), with a client area of its stored 456 x 262.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}
read -r mx my _ _ < <(geometry "$MAIN")
read -r px py pw ph < <(geometry "$page")
[ "$((px - mx)),$((py - my)),$pw,$ph" = "98,$((119 + E2E_MENU_BAR)),456,262" ] ||
  fail "page at $((px - mx)),$((py - my)) from the main window, $pw x $ph"

# "KONEC" is beside the page, not under it: clicking it only brings the page
# forward. The program takes its input in order, so once a key typed after
# the click has moved the page's focus, the click has done all it would.
active_is() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}
changed_since() {
  ! e2e_shows "$1" "$2"
}
window_count_is() {
  [ "$(e2e_window_count)" = "$1" ]
}
e2e_pointer "$MAIN" 588 $((444 + E2E_MENU_BAR)) click
e2e_wait_for "$E2E_START_TIMEOUT" active_is "$page" || fail "the page did not come forward"
import -window "$page" "$E2E_TMP/page.png"
e2e_keys "$page" Tab
e2e_wait_for "$E2E_START_TIMEOUT" changed_since "$page" "$E2E_TMP/page.png" || {
  e2e_running "$PROGRAM_PID" || fail "a click on the main window under a page ended the program"
  fail "Tab did not move the page's focus"
}

e2e_close "$page"
e2e_wait_for "$E2E_START_TIMEOUT" window_count_is 1 || fail "the page stayed open"
e2e_wait_for "$E2E_START_TIMEOUT" e2e_shows "$MAIN" "$E2E_TMP/before.png" ||
  fail "the main window was not repainted where the page lay"

e2e_keys "$MAIN" Return
e2e_expect_exit 0
