#!/usr/bin/env bash
# A start that has two files to tell about (a dangling link at users.dat and
# one at zef1.HLP) shows one box at a time, the user list's first: never two
# boxes on the screen at once, the lower one hidden and not answerable.
set -euo pipefail
program="$1"
home=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime" "$home/data"
ln -s "$home/nowhere-users" "$home/data/users.dat"
ln -s "$home/nowhere-help" "$home/data/zef1.HLP"
HOME="$home" XDG_RUNTIME_DIR="$home/runtime" ZEFRO_DATA_DIR="$home/data" "$program" &
pid=$!
# Windows titled like the program's: the start form and any box over it.
shown() { xdotool search --onlyvisible --name '^ZEFRO #1$' 2>/dev/null | wc -l; }
# Waits until N such windows show, and checks no more show for a while.
expect() {
  local n="$1" what="$2"
  for _ in $(seq 200); do [ "$(shown)" -ge "$n" ] && break; sleep 0.05; done
  [ "$(shown)" -eq "$n" ] || { echo "$what: $(shown) windows, not $n"; exit 1; }
  for _ in $(seq 30); do
    [ "$(shown)" -le "$n" ] || { echo "$what: $(shown) windows at once"; exit 1; }
    sleep 0.05
  done
}
expect 2 "the user list's box"
xdotool key Return
sleep 0.3
expect 2 "the help file's box"
xdotool key Return
sleep 0.3
expect 1 "the start form alone"
