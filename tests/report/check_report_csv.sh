#!/usr/bin/env bash
# zefro1 --report --csv as a script runs it: no display, the data folder
# from ZEFRO_DATA_DIR, the CSV on standard output, nothing written there.
# Usage: check_report_csv.sh ZEFRO1
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir "$data"
printf 'Ann, M1,  H1, B1, B4\rZo\xeb, M2, H2, B2, T2' > "$data/users.dat"
printf '80,2.5,12/05/26\r0,0,12/01/26\r50,4,12/04/26\r80,2.5,12/05/26\r\r\r\n' > "$data/M1"
( cd "$data" && sha256sum users.dat M1 ) > "$work/before"
fail() { echo "check_report_csv: $*"; exit 1; }

env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 LC_ALL=en_US.UTF-8 ZEFRO_DATA_DIR="$data" HOME="$work" \
  "$program" --report --csv > "$work/out.csv" 2> "$work/err" || fail "exit status $? ($(cat "$work/err"))"
[ ! -s "$work/err" ] || fail "wrote to standard error: $(cat "$work/err")"
expected=$(printf '%s\r\n' \
  "name,level,status,sessions,best_percent,best_seconds,best_date,last_percent,last_date,average_last_five,damaged_lines" \
  "Ann,1,ok,2,80,2.5,2026-12-05,80,2026-12-05,65.0,0" \
  "Ann,2,missing,,,,,,,," "Ann,3,missing,,,,,,,," "Ann,4,missing,,,,,,,," \
  "Zoë,1,missing,,,,,,,," "Zoë,2,missing,,,,,,,," "Zoë,3,missing,,,,,,,," "Zoë,4,missing,,,,,,,,")
[ "$(cat "$work/out.csv")" = "$expected" ] || { diff <(echo "$expected") "$work/out.csv" | cat -A; fail "CSV differs"; }
( cd "$data" && sha256sum -c --quiet "$work/before" ) || fail "a data file changed"
[ "$(ls -A "$data" | grep -v '^\.zef1\.lock$' | sort | tr '\n' ' ')" = "M1 users.dat " ] || fail "files added: $(ls -A "$data")"

# Another copy holding the folder: said on standard error at once, then the
# same report once it lets go.
flock "$data/.zef1.lock" sleep 3 &
holder=$!
sleep 0.3
env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 LC_ALL=en_US.UTF-8 ZEFRO_DATA_DIR="$data" HOME="$work" \
  "$program" --report --csv > "$work/busy.csv" 2> "$work/busy.err" &
report=$!
sleep 1
grep -q '^zefro1: another copy of the program is saving in the data folder; waiting for it (at most 10 s)$' "$work/busy.err" \
  || fail "no word while waiting: '$(cat "$work/busy.err")'"
wait "$report" || fail "exit status $? while waiting"
wait "$holder"
[ "$(cat "$work/busy.csv")" = "$expected" ] || fail "the CSV after the wait differs"
[ "$(wc -l < "$work/busy.err")" = 1 ] || fail "said more while waiting: $(cat "$work/busy.err")"

status=0
env -u DISPLAY ZEFRO_DATA_DIR="$work/none" HOME="$work" "$program" --report --csv > "$work/out2" 2> "$work/err2" || status=$?
[ "$status" = 1 ] || fail "a missing folder gave exit status $status"
[ "$(wc -l < "$work/err2")" = 1 ] || fail "a missing folder said: $(cat "$work/err2")"
[ ! -s "$work/out2" ] || fail "a missing folder wrote CSV"
[ ! -e "$work/none" ] || fail "the missing folder was created"
echo "check_report_csv: ok"
