# The real program on a real X server (Xvfb) with a window manager
# (openbox), driven by real input events (xdotool) and read back through
# window titles, the clipboard (xclip) and the database (sqlite3). Sourced
# by the tests that use it; they skip (exit 77) where a tool is missing.
#
#   display_start WORK        an X server and a window manager of their own
#   program_start EXE DB      the program, logged on to DB, on its main window
#   ...                       the helpers below
#   display_stop              everything ends (also on exit)

for tool in Xvfb openbox xdotool xwininfo xclip sqlite3; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

# The X keyboard library hands strndup a text without its end: strict string
# checks would stop the program inside it.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
  export ASAN_OPTIONS=${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}
fi
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

RUN_AS=()
shopt -s extglob

fail() {
  echo "FAILED: $*" >&2
  # A picture of the screen, where one is asked for (to look at, not to test).
  if [[ -n ${KESTREL_FAILURE_SHOT:-} ]] && command -v import >/dev/null; then
    import -window root "$KESTREL_FAILURE_SHOT" 2>/dev/null
  fi
  [[ -n ${WORK:-} && -f $WORK/program.log ]] && tail -20 "$WORK/program.log" >&2
  exit 1
}

display_start() {
  WORK=$1
  export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/config XDG_DATA_HOME=$WORK/home/data
  export XDG_RUNTIME_DIR=$WORK/home/runtime
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  exec 5>"$WORK/display"
  # No access control: the program may run as another user (RUN_AS).
  Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp -ac >"$WORK/xvfb.log" 2>&1 &
  XVFB=$!
  for _ in $(seq 1 100); do
    [[ -s $WORK/display ]] && break
    sleep 0.05
  done
  [[ -s $WORK/display ]] || fail "Xvfb did not start"
  export DISPLAY=:$(head -1 "$WORK/display")
  openbox >"$WORK/openbox.log" 2>&1 &
  WM=$!
  trap display_stop EXIT
  sleep 0.5
}

display_stop() {
  [[ -n ${PROGRAM:-} ]] && kill "$PROGRAM" 2>/dev/null
  [[ -n ${WM:-} ]] && kill "$WM" 2>/dev/null
  [[ -n ${XVFB:-} ]] && kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
  return 0
}

# The id of a shown window of the program whose title matches the regular
# expression (anchored), waiting up to 30 seconds; empty when none came.
window() {
  local id
  for _ in $(seq 1 600); do
    id=$(xdotool search --onlyvisible --pid "$PROGRAM" --name "^($1)\$" 2>/dev/null | head -1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$PROGRAM" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

need_window() {
  window "$1" >/dev/null || fail "no window \"$1\" (windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | sort -u | tr '\n' '|'))"
}

title() { xdotool getwindowname "$MAIN"; }

# Waits until the main window's title matches; the milliseconds it took.
wait_title() {
  local start now
  start=$(date +%s%N)
  for _ in $(seq 1 400); do
    if [[ $(title) =~ ^$1$ ]]; then
      now=$(date +%s%N)
      echo $(((now - start) / 1000000))
      return 0
    fi
    sleep 0.005
  done
  return 1
}

keys() { xdotool key --clearmodifiers --delay 20 "$@"; }
# Text typed as it is, with no modifier left down by an earlier key.
type_text() {
  xdotool keyup ctrl shift alt 2>/dev/null
  xdotool type --clearmodifiers --delay 1 "$1"
}

# The clipboard's text after the keys that copy it, its lines ended by LF:
# as soon as it changes, or after two seconds (the same text copied again).
copied() {
  local before text=""
  before=$(xclip -selection clipboard -o 2>/dev/null)
  keys "$@"
  for _ in $(seq 1 40); do
    text=$(xclip -selection clipboard -o 2>/dev/null)
    [[ -n $text && $text != "$before" ]] && break
    sleep 0.05
  done
  printf '%s' "${text//$'\r'/}"
}

# Copies with the keys again and again until the text matches the pattern
# (a glob), for up to 60 seconds; the last text copied. For results that
# take their time on a busy machine.
copied_until() {
  local pattern=$1 text=""
  shift
  for _ in $(seq 1 30); do
    text=$(copied "$@")
    # shellcheck disable=SC2053
    [[ $text == $pattern ]] && break
  done
  printf '%s' "$text"
}

# Waits up to 60 seconds until the program has ended.
wait_program_end() {
  for _ in $(seq 1 600); do
    program_alive || return 0
    sleep 0.1
  done
  return 1
}

# The program started without arguments (through the command RUN_AS when
# it is set), logged on to the database through its logon dialog, the
# start dialog closed: MAIN is its main window.
program_start() {
  local exe=$1 database=$2
  "${RUN_AS[@]}" "$exe" >"$WORK/program.log" 2>&1 &
  PROGRAM=$!
  local logon
  logon=$(window "Logon - Kestrelmoor") || fail "no logon dialog"
  xdotool windowactivate --sync "$logon"
  type_text "$database"
  keys Return
  need_window "Start a task - Kestrelmoor"
  keys Escape
  MAIN=$(window "Kestrelmoor( - .*)?") || fail "no main window"
  xdotool windowactivate --sync "$MAIN"
}

# A new SQL window with the text of a file, named after the file.
open_sql_file() {
  keys ctrl+shift+q
  local dialog
  dialog=$(window "Open Sql File") || fail "no file dialog"
  xdotool windowactivate --sync "$dialog"
  sleep 0.3
  type_text "$1"
  keys Return
  wait_title "Kestrelmoor - \[ $(basename "$1")\]" >/dev/null || fail "no window of $1"
}

# The memory the program holds, in megabytes.
resident_mb() { awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$PROGRAM/status"; }

program_alive() { kill -0 "$PROGRAM" 2>/dev/null; }
