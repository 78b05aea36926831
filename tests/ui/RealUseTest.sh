#!/usr/bin/env bash
# What a user does with the desktop program, one case a run, on a real X
# server with a window manager and real input events:
#   RealUseTest.sh PATH-TO-Kestrelmoor CASE
# Cases:
#   long-queries    a GROUP BY over 1,000,000 rows and an endless count run
#                   on the window's worker: the window answers a switch of
#                   tab within 200 ms, and Esc stops them
#   stop-one-window Esc in one window leaves another window's half-read
#                   result and the next statement working
#   no-lock         while a window shows the first rows of a 1,000,000-row
#                   table, another process writes to it within a second
#   scripts         a script that begins with a query runs whole; a bare
#                   DEFINE line gives its value
#   source-warnings a Turtle file with faulty statements shows them, by line
#                   and column, on the source page before Next
#   read-only       a conversion into a database the user cannot write says
#                   the engine's words and what to do
#   close-running   a window closed while its statement runs, then the
#                   program, end cleanly
# Skipped (77) where Xvfb, openbox, xdotool or xclip is missing.
set -u
exe=$(realpath "$1")
case_name=$2
here=$(dirname "$(realpath "$0")")
# shellcheck source=real-display.sh
source "$here/real-display.sh"

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  display_stop
  rm -rf "$work"
}
trap cleanup EXIT

# A database of 1,000,000 rows in table big.
make_big() {
  sqlite3 "$1" "create table big (id integer primary key, note text);
    insert into big (note) with recursive n(i) as
      (select 1 union all select i + 1 from n limit 1000000)
    select 'note ' || (i % 1000) from n;"
}

write() { printf '%s\n' "$2" >"$work/$1"; }

ENDLESS="select count(*) from (with recursive n(i) as (select 1 union all select i + 1 from n) select i from n)"

# The one-file import: the type of its source asked first (a file), then
# its first step.
start_file_import() {
  keys ctrl+i
  need_window "Select Convert Type"
  keys Return
  need_window "Source"
}

# Runs the active window's text (F5) and switches to the other window: the
# milliseconds until the main window shows it.
switch_while_running() {
  local other=$1
  keys F5
  sleep 0.3
  keys ctrl+Tab
  wait_title "Kestrelmoor - \[ $other\]" || fail "the window did not answer a switch of tab"
}

case_long_queries() {
  make_big "$work/big.db"
  write other.sql "select 1"
  write group.sql "select note, count(*) from big group by note"
  write endless.sql "$ENDLESS"
  display_start "$work"
  program_start "$exe" "$work/big.db"
  open_sql_file "$work/other.sql"
  open_sql_file "$work/group.sql"
  local waited
  waited=$(switch_while_running other.sql)
  echo "GROUP BY over 1,000,000 rows: the switch of tab was answered in $waited ms"
  ((waited < 200)) || fail "the switch took $waited ms"
  keys ctrl+Tab
  wait_title "Kestrelmoor - \[ group.sql\]" >/dev/null || fail "no way back"
  keys F6
  local rows
  rows=$(copied_until $'note\tcount(*)\n*\nnote 999\t1000' ctrl+a ctrl+c)
  [[ $(printf '%s\n' "$rows" | wc -l) -eq 1001 ]] || fail "the GROUP BY gave: $(printf '%s' "$rows" | head -3)"
  keys F6

  open_sql_file "$work/endless.sql"
  waited=$(switch_while_running group.sql)
  echo "an endless count: the switch of tab was answered in $waited ms"
  ((waited < 200)) || fail "the switch took $waited ms"
  keys ctrl+Tab
  wait_title "Kestrelmoor - \[ endless.sql\]" >/dev/null || fail "no way back"
  # Esc stops it; the window runs the next statement (the editor has the
  # focus).
  keys Escape
  sleep 0.5
  keys ctrl+a
  type_text "select 42 as answer"
  keys F5 F6
  rows=$(copied_until $'answer\n42' ctrl+a ctrl+c)
  [[ $rows == $'answer\n42' ]] || fail "after Esc the window gave: $rows"
  program_alive || fail "the program died"
}

case_stop_one_window() {
  make_big "$work/big.db"
  write data.sql "select id, note from big"
  write endless.sql "$ENDLESS"
  display_start "$work"
  program_start "$exe" "$work/big.db"
  open_sql_file "$work/data.sql"
  keys F5
  sleep 1
  open_sql_file "$work/endless.sql"
  keys F5
  sleep 1
  keys Escape
  sleep 0.5
  # The other window's result reads on: its last row.
  keys ctrl+Tab
  wait_title "Kestrelmoor - \[ data.sql\]" >/dev/null || fail "no data window"
  keys F6 ctrl+End
  local last
  last=$(copied_until "@(1000000|note 0)" ctrl+c)
  [[ $last == 1000000 || $last == "note 0" ]] || fail "the half-read result gave: $last"
  keys ctrl+Tab
  wait_title "Kestrelmoor - \[ endless.sql\]" >/dev/null || fail "no way back"
  keys ctrl+a
  type_text "select 1"
  keys F5 F6
  last=$(copied_until $'1\n1' ctrl+a ctrl+c)
  [[ $last == $'1\n1' ]] || fail "select 1 after the stop gave: $last"
}

case_no_lock() {
  make_big "$work/big.db"
  write data.sql "select * from big"
  display_start "$work"
  program_start "$exe" "$work/big.db"
  open_sql_file "$work/data.sql"
  keys F5
  sleep 2
  local start took
  start=$(date +%s%N)
  sqlite3 -cmd ".timeout 1000" "$work/big.db" "insert into big (note) values ('from another process')" ||
    fail "another process could not write while the result was open"
  took=$((($(date +%s%N) - start) / 1000000))
  echo "another process wrote in $took ms"
  ((took < 1000)) || fail "the write waited $took ms"
}

case_scripts() {
  sqlite3 "$work/t.db" "create table t (a integer); insert into t values (1), (2), (3);"
  write script.sql "select count(*) from t; delete from t;"
  write define.sql "DEFINE n=61
select &&n as n"
  display_start "$work"
  program_start "$exe" "$work/t.db"
  open_sql_file "$work/script.sql"
  keys F5 F6
  local rows
  rows=$(copied_until $'count(*)\n3' ctrl+a ctrl+c)
  [[ $rows == $'count(*)\n3' ]] || fail "the grid showed: $rows"
  [[ $(sqlite3 "$work/t.db" "select count(*) from t") == 0 ]] || fail "the script's delete did not run"
  open_sql_file "$work/define.sql"
  keys F5 F6
  rows=$(copied_until $'n\n61' ctrl+a ctrl+c)
  [[ $rows == $'n\n61' ]] || fail "the DEFINE line gave: $rows"
}

case_source_warnings() {
  sqlite3 "$work/t.db" "create table t (s text, p text, o text);"
  write broken.ttl '@prefix ex: <http://example.org/> .
ex:a ex:p "1" .
ex:b ex:p "2"
ex:c ex:p "3" .
ex:d nope:p "4" .'
  display_start "$work"
  program_start "$exe" "$work/t.db"
  start_file_import
  # The focus starts on the file box.
  type_text "$work/broken.ttl"
  keys Tab
  sleep 1
  # Tab by Tab to the warnings (the button, the radio group), which copy.
  keys Tab Tab
  local text
  text=$(copied_until "*could not be read*" ctrl+a ctrl+c)
  [[ $text == *"2 statements of the file could not be read"* ]] || fail "the page said: $text"
  [[ $text == *"line 4, column 1: "* && $text == *"line 5, column "* ]] || fail "no lines: $text"
}

case_read_only() {
  sqlite3 "$work/t.db" "create table t (s text, p text, o text);"
  write a.nt '<http://ex.org/a> <http://ex.org/p> "1" .'
  chmod 444 "$work/t.db"
  chmod 555 "$work"
  if [[ $(id -u) -eq 0 ]]; then
    # Root writes whatever the modes say: the program runs as nobody.
    command -v setpriv >/dev/null || { echo "no setpriv: skipped"; exit 77; }
    RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    local home
    home=$(mktemp -d)
    chmod 755 "$home"
    display_start "$home"
    chown -R nobody:nogroup "$home"
  else
    display_start "$(mktemp -d)"
  fi
  program_start "$exe" "$work/t.db"
  start_file_import
  type_text "$work/a.nt"
  keys Tab alt+n
  need_window "Target"
  sleep 0.5
  # The table by its first letter; then the summary and the run.
  keys t
  sleep 0.3
  keys alt+n
  need_window "Summary"
  sleep 0.5
  # The message comes in one more window of the program's name.
  local named
  named() { xdotool search --onlyvisible --pid "$PROGRAM" --name '^Kestrelmoor$' | wc -l; }
  local before
  before=$(named)
  keys alt+n
  need_window "Convert"
  for _ in $(seq 1 600); do
    (($(named) > before)) && break
    sleep 0.1
  done
  sleep 0.5
  # The message's words, from the keyboard: they have the focus.
  local said
  said=$(copied_until "*conversion failed*" ctrl+a ctrl+c)
  [[ $said == *"The conversion failed: attempt to write a readonly database"* ]] ||
    fail "the program said: $said"
  [[ $said == *"cannot be written by you"* ]] || fail "no advice: $said"
  [[ $said != *"could not handle"* ]] || fail "a program fault was reported: $said"
  [[ $(sqlite3 "$work/t.db" "select count(*) from t") == 0 ]] || fail "rows were written"
}

case_close_running() {
  make_big "$work/big.db"
  write endless.sql "$ENDLESS"
  display_start "$work"
  program_start "$exe" "$work/big.db"
  open_sql_file "$work/endless.sql"
  keys F5
  sleep 1
  keys ctrl+F4
  wait_title "Kestrelmoor" >/dev/null || fail "the window did not close"
  program_alive || fail "the program died when the running window closed"
  keys ctrl+q
  wait_program_end || fail "the program did not end"
  wait "$PROGRAM"
  local status=$?
  PROGRAM=
  ((status == 0)) || fail "exit status $status"
}

"case_${case_name//-/_}"
echo "$case_name: passed"
