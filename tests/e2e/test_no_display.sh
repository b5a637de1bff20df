#!/usr/bin/env bash
# Without a display the program says so, in its own words only, and ends
# with a failure status.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
status=0
# Without XDG_RUNTIME_DIR too, as in a bare terminal session: a Wayland
# library tried on the way would complain of it first.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
  timeout 20 "$1" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
[ "$status" = 1 ] || fail "status $status, not 1: $(cat "$E2E_TMP/err")"
[ "$(wc -l <"$E2E_TMP/err")" = 1 ] && grep -q '^morvax-navod: .*no display is available' "$E2E_TMP/err" ||
  fail "standard error is not the program's one message: $(cat "$E2E_TMP/err")"
[ ! -s "$E2E_TMP/out" ] || fail "wrote to standard output: $(cat "$E2E_TMP/out")"
