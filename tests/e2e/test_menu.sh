#!/usr/bin/env bash
# The menu bar's first pull-down, opened from the keyboard and with the mouse:
# its highlighted first item ("Build") shows the selection colour.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_main "$1"

navy=0,0,128
# The row of the pull-down's first item, in window coordinates.
item="2 $((E2E_MENU_BAR + 1)) 78 20"
highlighted() {
  # shellcheck disable=SC2086
  [ "$(e2e_count_colour "$MAIN" $item $navy)" -ge 300 ]
}
# shellcheck disable=SC2086
before=$(e2e_count_colour "$MAIN" $item $navy)
[ "$before" -lt 50 ] || fail "the closed menu's place already shows the selection colour"

e2e_keys "$MAIN" alt+m
e2e_wait_for 5 highlighted || fail "Alt+M showed no highlighted item"

e2e_keys "$MAIN" Escape Escape
e2e_wait_for 5 eval '! highlighted' || fail "Escape left the menu open"

e2e_pointer "$MAIN" 15 $((E2E_MENU_BAR / 2)) click
e2e_pointer "$MAIN" 30 $((E2E_MENU_BAR + 10))
e2e_wait_for 5 highlighted || fail "the mouse showed no highlighted item"

e2e_close "$MAIN"
e2e_expect_exit 0
