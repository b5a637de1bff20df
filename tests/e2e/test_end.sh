#!/usr/bin/env bash
# Each way of ending the program ends it at once with status 0.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_display

for way in konec-mouse enter close-box; do
  e2e_start_main "$1"
  echo "ending by $way"
  case $way in
    # The middle of "KONEC" (552,424 73 x 41 in the client area).
    konec-mouse) e2e_pointer "$MAIN" 588 $((444 + E2E_MENU_BAR)) click ;;
    # "KONEC" holds the focus.
    enter) e2e_keys "$MAIN" Return ;;
    close-box) e2e_close "$MAIN" ;;
  esac
  e2e_expect_exit 0
done
