# shellcheck shell=bash
# Shared by the end-to-end tests: a private X server with a window manager,
# and the few things a person does with the program (look, type, click,
# close), done with xdotool, wmctrl and ImageMagick.
#
# A test sources this file, calls e2e_start_display, then e2e_start_program.
# Everything started here is stopped when the test's shell exits.

set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/guide-e2e.XXXXXX")
E2E_XVFB_PID=
E2E_WM_PID=
PROGRAM_PID=

# Start-up can be slow on a loaded machine; only exits have a strict deadline.
E2E_START_TIMEOUT=${E2E_START_TIMEOUT:-30}
# The virtual screen, WIDTHxHEIGHTxDEPTH; a test may set another before
# e2e_start_display.
E2E_SCREEN=${E2E_SCREEN:-1024x768x24}

e2e_cleanup() {
  local status=$? pid
  for pid in "$PROGRAM_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      # A process that does not end on TERM is killed, so cleanup never hangs.
      for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  # A sanitizer report fails the test even where the program's exit status
  # was not looked at (an UndefinedBehaviorSanitizer report leaves it alone).
  if e2e_sanitizer_report; then
    echo "FAIL: the program printed a sanitizer report" >&2
    status=1
    E2E_STDERR_SHOWN=
  fi
  if [ "$status" -ne 0 ]; then e2e_show_stderr; fi
  rm -rf "$E2E_TMP"
  exit "$status"
}
trap e2e_cleanup EXIT

# The program's standard error, once, after a failure.
E2E_STDERR_SHOWN=
e2e_show_stderr() {
  if [ -z "$E2E_STDERR_SHOWN" ] && [ -s "$E2E_TMP/program.err" ]; then
    echo "--- standard error of the program:" >&2
    cat "$E2E_TMP/program.err" >&2
    E2E_STDERR_SHOWN=1
  fi
}

# Whether the program's standard error holds a report of AddressSanitizer,
# LeakSanitizer or UndefinedBehaviorSanitizer.
e2e_sanitizer_report() {
  [ -f "$E2E_TMP/program.err" ] &&
    grep -qE '^==[0-9]+==ERROR: [A-Za-z]+Sanitizer|: runtime error: |^SUMMARY: [A-Za-z]+Sanitizer' \
      "$E2E_TMP/program.err"
}

fail() {
  echo "FAIL: $*" >&2
  e2e_show_stderr
  exit 1
}

# Whether process $1 is alive: an ended child stays a zombie until waited
# for, and kill -0 still reaches a zombie.
e2e_running() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1) || return 1
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# The clock in microseconds. SECONDS counts whole seconds, so a deadline
# taken from it falls anywhere up to a second after the time asked for.
e2e_now() {
  echo "${EPOCHREALTIME//[!0-9]/}"
}

# The clock $1 seconds from now, for comparing with e2e_now.
e2e_deadline() {
  echo $(($(e2e_now) + $1 * 1000000))
}

# Waits up to $1 seconds for the command after it to succeed.
e2e_wait_for() {
  local seconds=$1
  shift
  local deadline
  deadline=$(e2e_deadline "$seconds")
  until "$@" >/dev/null 2>&1; do
    [ "$(e2e_now)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The window manager of the run: openbox, fluxbox or jwm.
E2E_WM=${E2E_WM:-openbox}

# Starts the window manager in the background, each with the test
# configuration beside this file; its output goes to wm.log.
e2e_start_wm() {
  local command
  case $E2E_WM in
    openbox)
      # openbox ignores a relative config path without a word.
      command=(openbox --sm-disable --config-file "$E2E_DIR/openbox.xml") ;;
    fluxbox)
      # fluxbox reads (and writes) its files in ~/.fluxbox.
      mkdir -p "$E2E_TMP/wm-home/.fluxbox"
      cp "$E2E_DIR"/fluxbox/* "$E2E_TMP/wm-home/.fluxbox/"
      command=(env HOME="$E2E_TMP/wm-home" fluxbox -rc "$E2E_TMP/wm-home/.fluxbox/init") ;;
    jwm)
      command=(env HOME="$E2E_TMP/wm-home" jwm -f "$E2E_DIR/jwm.xml") ;;
    *)
      fail "unknown window manager '$E2E_WM'" ;;
  esac
  "${command[@]}" >>"$E2E_TMP/wm.log" 2>&1 &
  E2E_WM_PID=$!
}

# Waits until the window manager answers; fails at once when it has exited.
e2e_wm_ready() {
  local deadline
  deadline=$(e2e_deadline "$E2E_START_TIMEOUT")
  until wmctrl -m >/dev/null 2>&1; do
    e2e_running "$E2E_WM_PID" && [ "$(e2e_now)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

e2e_display_logs() {
  echo "--- $E2E_WM's log:"
  cat "$E2E_TMP/wm.log"
  echo "--- Xvfb's log:"
  cat "$E2E_TMP/xvfb.log"
}

# Xvfb on a free display number (it reports it), then the window manager on
# it. A window manager that exits at start-up is started once more.
e2e_start_display() {
  unset WAYLAND_DISPLAY
  export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_CACHE_HOME="$E2E_TMP/cache"
  # -noreset: a server that resets when its last client leaves can do so
  # under a window manager that is just connecting.
  Xvfb -displayfd 5 -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset -br 5>"$E2E_TMP/display" \
    2>"$E2E_TMP/xvfb.log" &
  E2E_XVFB_PID=$!
  e2e_wait_for "$E2E_START_TIMEOUT" grep -q '^[0-9]' "$E2E_TMP/display" ||
    fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  export DISPLAY

  e2e_start_wm
  if ! e2e_wm_ready; then
    if e2e_running "$E2E_WM_PID"; then
      fail "$E2E_WM did not answer within ${E2E_START_TIMEOUT} s
$(e2e_display_logs)"
    fi
    echo "$E2E_WM exited at start-up; starting it again" >&2
    wait "$E2E_WM_PID" 2>/dev/null || true
    e2e_start_wm
    e2e_wm_ready || fail "$E2E_WM did not start
$(e2e_display_logs)"
  fi
}

# Starts the program in the background, keeping its standard error (of
# every start, when a test starts it more than once).
e2e_start_program() {
  "$@" 2>>"$E2E_TMP/program.err" &
  PROGRAM_PID=$!
}

# The id of the program's visible window whose title is $1 (any when empty);
# waits for it to appear.
e2e_window() {
  local title=${1:-} deadline id
  deadline=$(e2e_deadline "$E2E_START_TIMEOUT")
  while [ "$(e2e_now)" -lt "$deadline" ]; do
    e2e_running "$PROGRAM_PID" || fail "the program ended before showing '$title'"
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
      if [ -z "$title" ] || [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  fail "no window '$title' appeared within ${E2E_START_TIMEOUT} s"
}

# Number of visible windows of the program.
e2e_window_count() {
  xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l
}

# "r,g,b" of the pixel at window coordinates $2,$3 of window $1.
e2e_pixel() {
  local shot="$E2E_TMP/pixel.png"
  import -window "$1" "$shot"
  /usr/bin/convert "$shot" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# Waits until the pixel at $2,$3 of window $1 is "r,g,b" $4; the program may
# still be painting when the window appears.
e2e_expect_pixel() {
  local deadline seen
  deadline=$(e2e_deadline "$E2E_START_TIMEOUT")
  while :; do
    seen=$(e2e_pixel "$1" "$2" "$3")
    [ "$seen" = "$4" ] && return 0
    [ "$(e2e_now)" -lt "$deadline" ] || fail "pixel $2,$3 of window $1 is $seen, not $4"
    sleep 0.1
  done
}

# How many pixels of the rectangle $2,$3 (width $4, height $5) of window $1
# have the colour "r,g,b" $6.
e2e_count_colour() {
  local shot="$E2E_TMP/count.png"
  import -window "$1" "$shot"
  /usr/bin/convert "$shot" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
    grep -c "^[0-9]*,[0-9]*: *($6)" || true
}

# Types keys (xdotool key names) into window $1.
e2e_keys() {
  local id=$1
  shift
  # --sync waits for the focus forever if the program hands it on (to the
  # modal window above): bounded.
  timeout 5 xdotool windowfocus --sync "$id" || true
  xdotool key --delay 30 "$@"
}

# Moves the pointer to window coordinates $2,$3 of window $1; with $4 = click,
# clicks the left button there.
e2e_pointer() {
  # A synchronous move to where the pointer already is waits for a motion
  # that never comes: it goes a pixel beside the point first.
  xdotool mousemove --window "$1" "$(($2 + 1))" "$3" mousemove --sync --window "$1" "$2" "$3"
  if [ "${4:-}" = click ]; then xdotool click 1; fi
}

# The close box: the window manager asks the program to close the window.
e2e_close() {
  wmctrl -i -c "$1"
}

# Waits up to a second for the program to end and checks that it ended with
# status $1.
e2e_expect_exit() {
  local expected=$1 start status
  start=$(date +%s%N)
  while e2e_running "$PROGRAM_PID"; do
    if [ $(($(date +%s%N) - start)) -gt 1000000000 ]; then
      fail "the program is still running a second later"
    fi
    sleep 0.01
  done
  status=0
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  [ "$status" -eq "$expected" ] || fail "the program ended with status $status, not $expected"
}

# The main window as it opens: its title, and a pixel of the "KONEC" button's
# face, which shows once the program has presented its first frame.
E2E_MAIN_TITLE="Návod k BUILDu MORVAX"
E2E_MENU_BAR=19
E2E_KONEC_FACE="562 $((444 + E2E_MENU_BAR))"

# Starts the program given as $1 and waits until its main window is painted;
# sets MAIN to the window's id.
e2e_start_main() {
  e2e_start_program "$1"
  MAIN=$(e2e_window "$E2E_MAIN_TITLE")
  # shellcheck disable=SC2086
  e2e_expect_pixel "$MAIN" $E2E_KONEC_FACE 192,192,192
}

# Whether the screen shot $2 (a file) equals what window $1 shows now.
e2e_shows() {
  import -window "$1" "$E2E_TMP/now.png"
  [ "$(/usr/bin/compare -metric AE "$E2E_TMP/now.png" "$2" null: 2>&1)" = 0 ]
}

# Titles of the program's visible windows from the bottom of the stack to its
# top, one a line. The stacking order is the X server's: some window managers
# list _NET_CLIENT_LIST_STACKING top first.
e2e_stack() {
  local mine line id
  mine=" $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | tr '\n' ' ') "
  # The tree lists the root's children top first, each followed by what it
  # holds: a window manager's frame holds the program's window.
  xwininfo -root -tree | while IFS= read -r line; do
    line=${line#"${line%%[! ]*}"}
    case $line in 0x*) ;; *) continue ;; esac
    id=$((${line%% *}))
    case $mine in *" $id "*) xdotool getwindowname "$id" ;; esac
  done | tac
}

# Whether the program's windows are, from the bottom up, titled $1, $2, ...,
# and the top one is the active window.
e2e_stack_is() {
  local want active
  want=$(printf '%s\n' "$@")
  [ "$(e2e_stack)" = "$want" ] || return 1
  active=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$(xdotool getwindowname "$active")" = "${*: -1}" ]
}

# Waits until e2e_stack_is holds for the titles given.
e2e_expect_stack() {
  e2e_wait_for "$E2E_START_TIMEOUT" e2e_stack_is "$@" ||
    fail "windows from the bottom up: $(e2e_stack | paste -sd '|'), active: \
$(xdotool getwindowname "$(xdotool getactivewindow)" 2>/dev/null), not $(printf '%s|' "$@")"
}

# Input that must change nothing needs a while to be seen doing nothing; the
# command after $1 must keep succeeding for $1 seconds.
e2e_holds() {
  local seconds=$1
  shift
  local deadline
  deadline=$(e2e_deadline "$seconds")
  while [ "$(e2e_now)" -lt "$deadline" ]; do
    "$@" >/dev/null 2>&1 || return 1
    sleep 0.1
  done
}
