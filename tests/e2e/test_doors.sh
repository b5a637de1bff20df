#!/usr/bin/env bash
# The doors topic three pages deep over the main window, opened from the
# keyboard and with the mouse: only the top page takes input, and "Zpět" and
# the close box each return one level. Then the single door road by keyboard.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_main "$1"

grey=192,192,192
E2E_HOLD=${E2E_HOLD:-1}

# The id of the page titled $1 once it is painted, checked to be $2 wide
# (the two "do strany" pages differ only in their width).
page() {
  local id
  id=$(e2e_window "$1")
  e2e_expect_pixel "$id" 4 4 "$grey"
  if [ -n "${2:-}" ]; then
    xdotool getwindowgeometry "$id" | grep -q "Geometry: $2x" ||
      fail "'$1' is not $2 wide: $(xdotool getwindowgeometry "$id")"
  fi
  echo "$id"
}

# The middle of a control at x, y, width x height in window coordinates.
at() { echo $(($1 + $3 / 2)) $(($2 + $4 / 2)); }
click() {
  local id=$1
  shift
  # shellcheck disable=SC2046
  e2e_pointer "$id" $(at "$@") click
}

three_deep=("$E2E_MAIN_TITLE" "Dveře" "do strany" "zasouvací")

echo "by keyboard, back by the close box"
e2e_keys "$MAIN" alt+m b z d
doors=$(page "Dveře")
# From "nahoru / dolu" of "Jednoduché" to "do strany" of "Dvojité".
e2e_keys "$doors" Tab Tab Tab Return
double=$(page "do strany" 189)
e2e_keys "$double" Tab Return
sliding=$(page "zasouvací")
e2e_expect_stack "${three_deep[@]}"
import -window "$sliding" "$E2E_TMP/sliding.png"

e2e_close "$sliding"
e2e_expect_stack "${three_deep[@]:0:3}"
e2e_close "$double"
e2e_expect_stack "${three_deep[@]:0:2}"
e2e_close "$doors"
e2e_expect_stack "$E2E_MAIN_TITLE"

echo "by mouse, clicks beneath, back by Zpět"
e2e_pointer "$MAIN" 15 $((E2E_MENU_BAR / 2)) click
# "Build", "Základní věci", "Dveře": the first, first and fifth item of
# three pull-downs of 17-pixel rows, 3 pixels below the menu bar.
e2e_pointer "$MAIN" 30 30 click
e2e_pointer "$MAIN" 120 30 click
e2e_pointer "$MAIN" 230 $((22 + 4 * 17 + 8)) click
doors=$(page "Dveře")
click "$doors" 248 128 177 41 # "do strany" of "Dvojité"
double=$(page "do strany" 189)
click "$double" 8 72 169 41 # "zasouvací"
sliding=$(page "zasouvací")
e2e_expect_stack "${three_deep[@]}"
e2e_wait_for "$E2E_START_TIMEOUT" e2e_shows "$sliding" "$E2E_TMP/sliding.png" ||
  fail "'zasouvací' opened again does not show as the first time"

# Under the pages, neither "KONEC" (it lies beside them) nor the main window's
# close box may end the program.
click "$MAIN" 552 $((424 + E2E_MENU_BAR)) 73 41
e2e_close "$MAIN"
e2e_holds "$E2E_HOLD" e2e_stack_is "${three_deep[@]}" ||
  fail "input to the main window under the pages did something: $(e2e_stack | paste -sd '|')"

# The top page hides the two beneath it; moved down, it uncovers their upper
# buttons.
moved_down() {
  [ "$(xdotool getwindowgeometry "$1" | sed -n 's/.*Position: [0-9]*,\([0-9]*\).*/\1/p')" -ge 400 ]
}
xdotool windowmove "$sliding" x 400
e2e_wait_for "$E2E_START_TIMEOUT" moved_down "$sliding" ||
  fail "the top page did not move: $(xdotool getwindowgeometry "$sliding")"
# Uncovered, they paint again.
e2e_expect_pixel "$double" 4 4 "$grey"
e2e_expect_pixel "$doors" 4 4 "$grey"
import -window "$double" "$E2E_TMP/double.png"
import -window "$doors" "$E2E_TMP/doors.png"
click "$double" 8 8 169 41    # "o 90°"
click "$doors" 24 48 185 41   # "nahoru / dolu" of "Jednoduché"
e2e_close "$double"
e2e_holds "$E2E_HOLD" e2e_stack_is "${three_deep[@]}" ||
  fail "input to a page under the top one did something: $(e2e_stack | paste -sd '|')"
e2e_shows "$double" "$E2E_TMP/double.png" || fail "a click changed the page under the top one"
e2e_shows "$doors" "$E2E_TMP/doors.png" || fail "a click changed the doors page under the top one"

click "$sliding" 448 344 105 25 # "Zpět"
e2e_expect_stack "${three_deep[@]:0:3}"
click "$double" 80 128 97 25
e2e_expect_stack "${three_deep[@]:0:2}"
click "$doors" 8 216 433 33
e2e_expect_stack "$E2E_MAIN_TITLE"

echo "the single door road by keyboard"
e2e_keys "$MAIN" alt+m b z d
doors=$(page "Dveře")
e2e_keys "$doors" Tab Return # "do strany" of "Jednoduché"
single=$(page "do strany" 193)
e2e_keys "$single" space # "o 90°"
turning=$(page "o 90°")
e2e_expect_stack "$E2E_MAIN_TITLE" "Dveře" "do strany" "o 90°"
e2e_keys "$turning" Return
e2e_expect_stack "$E2E_MAIN_TITLE" "Dveře" "do strany"
# The focus stays where it was: on "o 90°", and on "do strany" of "Jednoduché".
e2e_keys "$single" Tab Tab Return
e2e_expect_stack "$E2E_MAIN_TITLE" "Dveře"
e2e_keys "$doors" Tab Tab Tab Return
e2e_expect_stack "$E2E_MAIN_TITLE"

e2e_keys "$MAIN" Return
e2e_expect_exit 0
