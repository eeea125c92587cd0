#!/usr/bin/env bash
# Builds the program and runs every benchmark, printing one table: each
# figure the median of several runs, beside its reference measured in the
# same run. BENCH_RUNS=N sets the runs of the start-up figures (default 11);
# BENCH_ONLY=startup stops after the start-up and memory figures.
# The reference programs (KBruch, TuxMath) and the measuring tools are
# installed from Debian when missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${BENCH_RUNS:-11}"
build="$here/build"
"$here/scripts/setup.sh" bench

work="$(mktemp -d "${TMPDIR:-/tmp}/zefro-bench.XXXXXX")"
xvfb_pid=
bus_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# ---- helpers
table() {
  echo
  echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC'); machine: $(nproc) CPUs, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
  printf '%-46s | %12s | %-34s | %s\n' "figure" "median" "reference, same run" "target"
  printf '%s\n' "$(printf -- '-%.0s' $(seq 120))"
  printf '%s\n' "${rows[@]}"
}
median() { sort -g | awk '{v[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b + 0 == 0) print "-"; else printf "%.2f", a / b}'; }
now_ns() { date +%s%N; }
rows=()
row() { rows+=("$(printf '%-46s | %12s | %-34s | %s' "$1" "$2" "$3" "$4")"); }

# A data folder with a pupil and a top three at level 1, as the start form
# shows them.
seed() {
  rm -rf "$1"
  mkdir -p "$1"
  printf 'Ann Lee,M1234567,H1234567,B1234567,T1234567\r\nNo name,M-notreg,H-notreg,B-notreg,T-notreg\r\n' >"$1/users.dat"
  printf 'Ann Lee,95,2.5,22/12/2026\rBen Ross,90,3.1,21/12/2026\rCleo Hart,80,4,20/12/2026\r\n' >"$1/TTuse1.dat"
}

# visible NAME CMD...: starts CMD and waits until a window of it called
# NAME (a regular expression) is mapped; prints the ms from the start and
# the resident set size in MB two seconds later (the program loads its
# sound module after one), then ends the program.
visible() {
  local name="$1"
  shift
  local t0 t1 pid rss
  t0=$(now_ns)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" --name "$name" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "nan nan"; return; }
    [ $(( ($(now_ns) - t0) / 1000000 )) -gt 30000 ] && break
  done
  t1=$(now_ns)
  sleep 2
  rss=$(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status" 2>/dev/null || echo nan)
  kill "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(( (t1 - t0) / 1000000 )) $rss"
}

# painted CMD...: the ms from main to the first paint, as the program's own
# trace says (ZEFRO_STARTUP_TRACE=exit ends it there).
# Also the part of it after QApplication was set up, as "painted app-part".
painted() {
  ZEFRO_STARTUP_TRACE=exit "$@" 2>&1 >/dev/null |
    awk '/startup-trace:/ {for (i = 2; i <= NF; i++) {split($i, kv, "="); v[kv[1]] = kv[2]}
                            printf "%s %.1f\n", v["painted"], v["painted"] - v["app"]; exit}'
}

# ---- start-up and memory, under a private X server
fifo="$work/displayfd"
mkfifo "$fifo"
# -noreset: by default the server resets whenever its last client leaves,
# which each program here is, and the next one to start waits while it does
# (10 to 20 ms, more for a small program that connects sooner). A desktop's
# server never resets between the programs it runs.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$fifo"
export DISPLAY=":$display"
# A desktop session always has a session bus, and every Qt program asks it
# about accessibility at its first window. Without one, libdbus forks to
# try to start one, and the fork costs more the larger the process.
busfifo="$work/bus"
mkfifo "$busfifo"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$busfifo" >/dev/null 2>&1 &
bus_pid=$!
read -r -t 20 DBUS_SESSION_BUS_ADDRESS <"$busfifo"
export DBUS_SESSION_BUS_ADDRESS
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# No sound server for the start-up: every program finds none alike.
export PULSE_SERVER="unix:$work/no-sound-server"
export SDL_AUDIODRIVER=dummy
export ZEFRO_DATA_DIR="$work/data"
zefro="$build/src/zefro1"
bare="$build/bench/bench_bare"
kbruch="$(command -v kbruch || echo /usr/games/kbruch)"
tuxmath="$(command -v tuxmath || echo /usr/games/tuxmath)"
# TuxMath keeps its options in the home folder; a fresh one for it.
export HOME="$work/home"
mkdir -p "$HOME"

echo "== start-up: $runs runs each, interleaved"
seed "$ZEFRO_DATA_DIR"
visible '^ZEFRO #1$' "$zefro" >/dev/null  # warm the caches; writes the help file
visible 'bench bare window' "$bare" >/dev/null
visible 'KBruch' "$kbruch" >/dev/null
visible 'Tux' "$tuxmath" >/dev/null
: >"$work/zefro.vis" >"$work/bare.vis" >"$work/kbruch.vis" >"$work/tuxmath.vis"
: >"$work/zefro.paint" >"$work/bare.paint" >"$work/label.paint" >"$work/menu.paint"
# The in-process figures first, by themselves: the program, the bare window
# and the bare window with a label, then with a label and a menu bar, each
# round in a turned order, so that none always follows another. They are
# cheap, so three times as many; each round also gives the program's ratio
# to the bare window a few milliseconds apart, which the load of a shared
# machine moves less than it moves the medians.
paint_one() {
  case "$1" in
    zefro) painted "$zefro" >>"$work/zefro.paint" ;;
    bare) painted "$bare" >>"$work/bare.paint" ;;
    label) painted "$bare" --label >>"$work/label.paint" ;;
    menu) painted "$bare" --menu >>"$work/menu.paint" ;;
  esac
}
order=(zefro bare label menu)
for i in $(seq $((runs * 3))); do
  seed "$ZEFRO_DATA_DIR"
  for k in 0 1 2 3; do paint_one "${order[$(( (i + k) % 4 ))]}"; done
done
for i in $(seq "$runs"); do
  seed "$ZEFRO_DATA_DIR"
  visible '^ZEFRO #1$' "$zefro" >>"$work/zefro.vis"
  visible 'bench bare window' "$bare" >>"$work/bare.vis"
  visible 'KBruch' "$kbruch" >>"$work/kbruch.vis"
  visible 'Tux' "$tuxmath" >>"$work/tuxmath.vis"
  echo "  run $i of $runs done"
done
col() { awk -v c="$1" '{print $c}' "$2" | median; }
z_vis=$(col 1 "$work/zefro.vis"); b_vis=$(col 1 "$work/bare.vis")
k_vis=$(col 1 "$work/kbruch.vis"); t_vis=$(col 1 "$work/tuxmath.vis")
z_rss=$(col 2 "$work/zefro.vis"); b_rss=$(col 2 "$work/bare.vis")
k_rss=$(col 2 "$work/kbruch.vis"); t_rss=$(col 2 "$work/tuxmath.vis")
z_paint=$(col 1 "$work/zefro.paint"); b_paint=$(col 1 "$work/bare.paint")
z_after=$(col 2 "$work/zefro.paint"); b_after=$(col 2 "$work/bare.paint")
l_paint=$(col 1 "$work/label.paint"); m_paint=$(col 1 "$work/menu.paint")
pair_ratio=$(paste -d' ' "$work/zefro.paint" "$work/bare.paint" | awk '$3 > 0 {printf "%.4f\n", $1 / $3}' | median)
# The whole process to its first paint and out again, by hyperfine.
hyperfine -N -w 2 -r "$runs" --export-json "$work/hf.json" \
  -n zefro1 "env ZEFRO_STARTUP_TRACE=exit $zefro" -n bare "env ZEFRO_STARTUP_TRACE=exit $bare" >/dev/null 2>&1 || true
hf() { awk -v n="\"$1\"" '$0 ~ "\"command\": " n {f=1} f && /"median"/ {gsub(/[^0-9.e-]/, "", $2); printf "%.0f", $2 * 1000; exit}' "$work/hf.json" 2>/dev/null; }
z_hf=$(hf zefro1); b_hf=$(hf bare)
kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
kill "$bus_pid" 2>/dev/null; wait "$bus_pid" 2>/dev/null || true; bus_pid=
unset DBUS_SESSION_BUS_ADDRESS

row "start-up: main -> start form painted (ms)" "$z_paint" "bare window $b_paint: x$(ratio "$z_paint" "$b_paint")" "within 1.2x of the bare window"
row "  the same, median of the rounds' ratios" "x$(awk -v r="$pair_ratio" 'BEGIN {printf "%.2f", r}')" "$((runs * 3)) rounds" "within 1.2x"
row "  of it after QApplication's set-up (ms)" "$z_after" "bare window $b_after" "(for the record)"
row "  the same, beside the bare window with text" "$z_paint" "one label $l_paint: x$(ratio "$z_paint" "$l_paint")" "(for the record)"
row "" "" "a label, a menu bar $m_paint: x$(ratio "$z_paint" "$m_paint")" ""
row "start-up: process -> window visible (ms)" "$z_vis" "bare window $b_vis: x$(ratio "$z_vis" "$b_vis")" "within 1.2x of the bare window"
row "  the same, beside the maths drills (ms)" "$z_vis" "KBruch $k_vis: x$(ratio "$z_vis" "$k_vis")" "ahead of KBruch"
row "" "" "TuxMath $t_vis: x$(ratio "$z_vis" "$t_vis")" "ahead of TuxMath"
row "start-up: process -> painted -> exit (ms)" "${z_hf:-nan}" "bare window ${b_hf:-nan}: x$(ratio "${z_hf:-0}" "${b_hf:-0}")" "(hyperfine; for the record)"
row "memory after start-up: RSS (MB)" "$z_rss" "KBruch $k_rss: x$(ratio "$z_rss" "$k_rss")" "under 45 MB, lighter than both"
row "" "" "TuxMath $t_rss: x$(ratio "$z_rss" "$t_rss")" ""
row "  (bare window RSS, MB)" "$b_rss" "" ""

if [ "${BENCH_ONLY:-}" = startup ]; then
  table
  exit 0
fi

# ---- clicks through the drill form, offscreen
echo "== clicks"
export QT_QPA_PLATFORM=offscreen
unset DISPLAY
if [ -x "$build/bench/bench_clicks" ]; then
  : >"$work/clicks"
  for i in $(seq 5); do "$build/bench/bench_clicks" 300 2>/dev/null >>"$work/clicks"; done
  pick() { grep "^$1" "$work/clicks" | sed -n "s/.*$2 *\([0-9.]*\) ms.*/\1/p" | median; }
  worst() { grep "^$1" "$work/clicks" | sed -n 's/.*worst *\([0-9.]*\) ms.*/\1/p' | sort -g | tail -1; }
  row "NEXT QUESTION -> next question painted (ms)" "$(pick NEXT median)" "worst of 1500: $(worst NEXT)" "median under 2, never over 16"
  row "choice click -> feedback painted (ms)" "$(pick choice median)" "worst of 1500: $(worst choice)" "under 16"
else
  row "clicks" "not built" "(configure with the tests: they bring the fakes)" ""
fi

# ---- Qt Test benchmarks
qtest() {  # qtest BINARY FUNCTION: the median of 9 runs, in ms per iteration (or as the benchmark sets it)
  "$build/bench/$1" -median 9 "$2" 2>/dev/null | awk '
    /RESULT/ {r=1; next}
    r && /secs/ {v=$1; gsub(",", "", v); u=$2; if (u=="nsecs") v/=1e6; else if (u=="usecs") v/=1e3; printf "%.4f", v; exit}'
}
echo "== Qt Test benchmarks"
row "history pass, 200 records: record (ms)" "$(qtest bench_history pass:record)" "" "under 1"
row "history pass, 200 records: view (ms)" "$(qtest bench_history pass:view)" "" "under 1"
row "top-three update (ms)" "$(qtest bench_results updateTopThree)" "" "under 1"
row "user list of 1,000 pupils: load (ms)" "$(qtest bench_users load)" "" "within a frame, 16"
row "user list of 1,000 pupils: select (ms)" "$(qtest bench_users select)" "" "within a frame, 16"
row "a session's save: history pass and top-three update, synced (ms)" "$(qtest bench_history sessionSave)" "" "within a frame (16)"
row "fold of 10 kept sessions into history and top three (ms)" "$(qtest bench_history foldTenKept)" "" "within a frame (16)"
row "question build, level 3 (ms)" "$(qtest bench_question_build "build:level 3")" "" "(for the record)"
row "class report, 1,000 pupils x 4 levels x 200 sessions: folder read (ms)" "$(qtest bench_report read)" "" "(for the record)"
row "class report, the same: window opened and painted (ms)" "$(qtest bench_report openWindow)" "" "under 1000"
row "class report, the same: CSV made (ms)" "$(qtest bench_report csv)" "" "under 500"
if [ -x "$build/bench/bench_graph" ]; then
  row "200-point graph built and drawn (ms)" "$(qtest bench_graph build200AndDraw)" "" "under 50"
fi

# ---- tunes through the real tone device, on a private null sink
echo "== tunes"
"$here/tests/tools/with_pulse.sh" bash -c '
  parec --latency-msec=10 -d zsink.monitor --rate=44100 --channels=1 --format=s16le --raw > /dev/null &
  rec=$!; sleep 0.2; "$1"; status=$?; kill -TERM "$rec"; wait "$rec" 2>/dev/null; exit $status' \
  bench "$build/bench/bench_tunes" >"$work/tunes" 2>/dev/null || true
sed 's/^/  /' "$work/tunes"
tune_latency=$(sed -n 's/^largest wall - nominal, any tune: \([0-9.-]*\).*/\1/p' "$work/tunes")
tune_ratio=$(sed -n 's/^largest wall \/ nominal once 60 ms are allowed: \([0-9.]*\).*/\1/p' "$work/tunes")
tune_slope=$(sed -n 's/^overhead against notes.*: \([0-9.-]*\) ms per note.*/\1/p' "$work/tunes")
row "tunes: worst wall - nominal (ms)" "${tune_latency:-nan}" "13 tunes, monitored in 10 ms blocks" "a fixed latency under 60"
row "tunes: worst wall / nominal, 60 ms allowed" "${tune_ratio:-nan}" "" "under 1.02"
row "tunes: overhead per note (ms)" "${tune_slope:-nan}" "one-pass tunes, least squares" "about 0"

table
