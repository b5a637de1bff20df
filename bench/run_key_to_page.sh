#!/usr/bin/env bash
# Runs the key-to-page measurement on a private Xvfb with openbox, the display
# the end-to-end tests use, and prints the guide's median time from the key
# that chooses a topic to the painted page as a multiple of a bare Xlib
# program's.
#   bench/run_key_to_page.sh BUILD-DIR [TRIALS]
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../tests/e2e/lib.sh"
build=$(cd "${1:?usage: run_key_to_page.sh BUILD-DIR [TRIALS]}" && pwd)
e2e_start_display
"$build/bench/key-to-page" "$build/morvax-navod" "$build/bench/xlib-page-peer" "${2:-50}"
