#!/usr/bin/env bash
# The main window as the window manager and the screen see it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_main "$1"

read -r width height < <(xwininfo -id "$MAIN" |
  awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}')
[ "$width" = 638 ] && [ "$height" = $((479 + E2E_MENU_BAR)) ] ||
  fail "client area is $width x $height, not 638 x 479 below a $E2E_MENU_BAR-pixel menu bar"

# Centred on the 1024 x 768 screen.
read -r left top < <(xwininfo -id "$MAIN" |
  awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
[ "$left" = $(((1024 - width) / 2)) ] && [ "$top" = $(((768 - height) / 2)) ] ||
  fail "client area at $left,$top, not centred"

props=$(xprop -id "$MAIN")
grep -q "program specified minimum size: $width by $height" <<<"$props" &&
  grep -q "program specified maximum size: $width by $height" <<<"$props" ||
  fail "the window can be resized: $(grep -A3 WM_NORMAL_HINTS <<<"$props")"
grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a' <<<"$props" ||
  fail "no request for a close box without minimize and maximize"
# openbox puts an icon of its own there when the program sets none.
grep -q 'Icon (16 x 16)' <<<"$props" && grep -q 'Icon (32 x 32)' <<<"$props" ||
  fail "the window icon lacks a size: $(grep 'Icon (' <<<"$props")"

# Task bars show the icon name; without one some show the program's class.
for name in WM_ICON_NAME _NET_WM_ICON_NAME; do
  xprop -id "$MAIN" "$name" | grep -qF "= \"$E2E_MAIN_TITLE\"" ||
    fail "the icon name is not the title: $(xprop -id "$MAIN" "$name")"
done

# One entry in the window manager's list of windows, which task lists show.
entries=$(wmctrl -l -p | awk -v pid="$PROGRAM_PID" '$3 == pid' | wc -l)
[ "$entries" = 1 ] || fail "$entries task-list entries for one window"
wmctrl -l | grep -q "$E2E_MAIN_TITLE\$" || fail "the task list does not show the title"

# Another window over it and gone again: the program repaints what it hid.
import -window "$MAIN" "$E2E_TMP/before.png"
xlogo -geometry 400x300+250+250 2>/dev/null &
cover=$!
e2e_wait_for 10 xdotool search --onlyvisible --class xlogo || fail "xlogo did not show"
kill "$cover"
wait "$cover" 2>/dev/null || true
e2e_wait_for "$E2E_START_TIMEOUT" e2e_shows "$MAIN" "$E2E_TMP/before.png" ||
  fail "the main window was not repainted where another window lay"

e2e_close "$MAIN"
e2e_expect_exit 0
