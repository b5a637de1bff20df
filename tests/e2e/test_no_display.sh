#!/usr/bin/env bash
# Without a display the program says so and ends with a failure status.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$1" \
  >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
[ "$status" = 1 ] || fail "status $status, not 1: $(cat "$E2E_TMP/err")"
grep -q 'no display is available' "$E2E_TMP/err" || fail "no message: $(cat "$E2E_TMP/err")"
[ ! -s "$E2E_TMP/out" ] || fail "wrote to standard output: $(cat "$E2E_TMP/out")"
