#!/usr/bin/env bash
# Whatever the window manager makes of the three pages over the main window,
# a click on any of the program's windows or the activation of one puts the
# stack back: each page directly above its opener, none minimized, the top one
# in front with the keyboard. Nothing beneath the top page takes the input.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_main "$1"

three_deep=("$E2E_MAIN_TITLE" "Dveře" "do strany" "zasouvací")
e2e_keys "$MAIN" alt+m b z d
doors=$(e2e_window "Dveře")
e2e_expect_stack "${three_deep[@]:0:2}"
e2e_keys "$doors" Tab Tab Tab Return # "do strany" of "Dvojité"
double=$(e2e_window "do strany")
e2e_expect_stack "${three_deep[@]:0:3}"
e2e_keys "$double" Tab Return # "zasouvací"
sliding=$(e2e_window "zasouvací")
e2e_expect_stack "${three_deep[@]}"

# A point of the main window that no page covers, on no control.
beside="20 300"

echo "a click on the main window"
# shellcheck disable=SC2086
e2e_pointer "$MAIN" $beside click
e2e_expect_stack "${three_deep[@]}"

echo "the main window activated on request"
wmctrl -i -a "$MAIN"
e2e_expect_stack "${three_deep[@]}"

echo "the page beneath the top one activated on request"
wmctrl -i -a "$doors"
e2e_expect_stack "${three_deep[@]}"

echo "the top page minimized, then the main window clicked or activated"
unmapped() {
  xwininfo -id "$1" | grep -q IsUnMapped
}
# --sync waits until the page is off the screen, but the program may bring
# it back before that is seen.
timeout 5 xdotool windowminimize --sync "$sliding" || true
case $E2E_WM in
  openbox)
    # It minimizes a page's openers with it: then only an activation (from a
    # task bar, say) can reach the main window.
    e2e_wait_for "$E2E_START_TIMEOUT" unmapped "$MAIN" || fail "the main window stayed"
    wmctrl -i -a "$MAIN"
    ;;
  *)
    # shellcheck disable=SC2086
    e2e_pointer "$MAIN" $beside click
    ;;
esac
e2e_expect_stack "${three_deep[@]}"

# The keyboard is where it shows: on the top page, whose "Zpět" it presses.
xdotool key Return
e2e_expect_stack "${three_deep[@]:0:3}"
e2e_close "$double"
e2e_expect_stack "${three_deep[@]:0:2}"
e2e_close "$doors"
e2e_expect_stack "$E2E_MAIN_TITLE"
e2e_keys "$MAIN" Return
e2e_expect_exit 0
