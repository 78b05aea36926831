#!/usr/bin/env bash
# The real program under a real X server (Xvfb): started without arguments
# it opens its main window and the logon dialog; after a database is chosen
# it shows the start dialog; Ctrl+Q ends it. Skipped (77) without Xvfb.
#   RealDisplayTest.sh PATH-TO-Kestrelmoor
set -u
exe=$1
for tool in xvfb-run xdotool xwininfo sqlite3; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
# The X keyboard library hands strndup a text without its end: strict string
# checks would stop the program inside it.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
  export ASAN_OPTIONS=${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}
fi
sqlite3 "$work/birds.db" "create table birds (name text);"

# xvfb-run gives the script its own display.
cat > "$work/run.sh" <<'INNER'
set -u
exe=$1 work=$2
# A shown window of the program by its exact title (not Qt's helper windows).
window() { xwininfo -root -tree | grep -F "\"$1\": (\"" | awk '{print $1}' | head -1; }
waitfor() {
  for _ in $(seq 1 100); do
    [[ -n $(window "$1") ]] && return 0
    sleep 0.2
  done
  echo "no window \"$1\"" >&2
  xwininfo -root -tree | grep '"' >&2
  return 1
}
"$exe" >"$work/program.log" 2>&1 &
pid=$!
waitfor "Logon - Kestrelmoor" || exit 1
waitfor "Kestrelmoor -- Not Logged On" || exit 1
xdotool windowfocus --sync "$(window 'Logon - Kestrelmoor')"
xdotool type --delay 5 "$work/birds.db"
xdotool key Return
waitfor "Start a task - Kestrelmoor" || exit 1
waitfor "Kestrelmoor" || exit 1
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$(window 'Kestrelmoor')" key ctrl+q
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end on Ctrl+Q" >&2
  kill "$pid"
  exit 1
fi
wait "$pid"
status=$?
[[ $status -eq 0 ]] || { echo "exit status $status" >&2; cat "$work/program.log" >&2; exit 1; }
echo "main window, logon dialog and start dialog seen; the program ended"
INNER
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh" "$exe" "$work"
