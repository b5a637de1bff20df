#!/usr/bin/env bash
# The program leaves the desktop as it finds it: the screen saver still comes
# on while it runs, and it starts no other program, not even with no session
# bus to be found, where the D-Bus library would start one of its own.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
cc -o "$E2E_TMP/screensaver" "$E2E_DIR/screensaver.c" -lX11 -lXss ||
  fail "cannot build the screen-saver probe"
e2e_start_display
"$E2E_TMP/screensaver" timeout 1

# Every program started from the program's process and its children, under
# strace; the program is strace's child.
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
# LeakSanitizer cannot work under ptrace; finding leaks is the other tests' part.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
e2e_start_program strace -f -qq -e trace=execve -e signal=none -o "$E2E_TMP/execve.log" "$1"
tracer=$PROGRAM_PID
e2e_wait_for "$E2E_START_TIMEOUT" pgrep -P "$tracer" || fail "strace did not start the program"
PROGRAM_PID=$(pgrep -P "$tracer")
MAIN=$(e2e_window "$E2E_MAIN_TITLE")
# shellcheck disable=SC2086
e2e_expect_pixel "$MAIN" $E2E_KONEC_FACE 192,192,192

# No input from now on: after a second the screen saver comes on.
saver_on() { [ "$("$E2E_TMP/screensaver" state)" = on ]; }
e2e_wait_for 10 saver_on || fail "the screen saver is $("$E2E_TMP/screensaver" state) while the program runs"

# A page and back, then the end: nothing of it starts a program either.
e2e_keys "$MAIN" alt+m b z d
page=$(e2e_window "Dveře")
e2e_expect_pixel "$page" 4 4 192,192,192
e2e_close "$page"
only_main() { [ "$(e2e_window_count)" = 1 ]; }
e2e_wait_for 5 only_main || fail "the page stayed open"
e2e_keys "$MAIN" Return
PROGRAM_PID=$tracer
e2e_expect_exit 0

others=$(grep 'execve(' "$E2E_TMP/execve.log" | grep -v "execve(\"$1\"" || true)
[ -z "$others" ] || fail "the program started other programs:
$others"
