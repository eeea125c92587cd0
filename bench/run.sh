#!/usr/bin/env bash
# Builds the program and runs every benchmark, printing one table: each
# figure the median of several runs, beside its reference measured in the
# same run. BENCH_RUNS=N sets the runs of the start-up figures (default 11);
# BENCH_ONLY=startup stops after the start-up and memory figures (on all
# CPUs and on two, cold, under Wayland, on a school's folder, and the first
# graph, print and tune). The cold start drops the page cache before each
# start (as root; BENCH_COLD_RUNS=N, default 5); the drill form's idle CPU
# is taken over BENCH_IDLE_SECONDS (default 60). The last column says ok or
# MISSED beside every figure with a target.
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
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# ---- helpers
table() {
  if [ -s "$work/failed" ]; then
    echo
    echo "Starts that failed (left out of the figures): $(wc -l <"$work/failed")"
    sed 's/^/  /' "$work/failed"
  fi
  echo
  echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC'); machine: $(nproc) CPUs, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
  printf '%-54s | %20s | %-38s | %-40s | %s\n' "figure" "median" "reference, same run" "target" "met"
  printf '%s\n' "$(printf -- '-%.0s' $(seq 140))"
  printf '%s\n' "${rows[@]}"
}
median() { sort -g | awk '{v[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b + 0 == 0) print "-"; else printf "%.2f", a / b}'; }
now_ns() { date +%s%N; }
rows=()
# row FIGURE MEDIAN REFERENCE TARGET [MET]: MET is judge's verdict for a
# figure with a target, so that a figure past it says so in the run.
row() { rows+=("$(printf '%-54s | %20s | %-38s | %-40s | %s' "$1" "$2" "$3" "$4" "${5:-}")"); }
# judge VALUE OP BOUND: "ok" when VALUE OP BOUND holds (OP one of < <= > ==),
# "MISSED" when it does not, "not measured" when VALUE is no number.
judge() {
  awk -v v="${1#x}" -v op="$2" -v b="$3" 'BEGIN {
    if (v !~ /^-?[0-9.]+([eE][-+]?[0-9]+)?$/) {print "not measured"; exit}
    v += 0; b += 0
    ok = (op == "<" && v < b) || (op == "<=" && v <= b) || (op == ">" && v > b) || (op == "==" && v == b)
    print ok ? "ok" : "MISSED"}'
}
# both VERDICT...: ok when each is, else the first that is not.
both() { for v in "$@"; do [ "$v" = ok ] || { echo "$v"; return; }; done; echo ok; }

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
# the resident set size in MB two seconds later, then ends the program.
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
# A start that fails gives no figure; its last words go to $work/failed.
painted() {
  local out
  out=$(ZEFRO_STARTUP_TRACE=exit "$@" 2>&1 >/dev/null) || { printf '%s: %s\n' "$*" "$(tail -n 3 <<<"$out")" >>"$work/failed"; return 0; }
  awk '/startup-trace:/ {for (i = 2; i <= NF; i++) {split($i, kv, "="); v[kv[1]] = kv[2]}
                         printf "%s %.1f\n", v["painted"], v["painted"] - v["app"]; exit}' <<<"$out"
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

# startup_set TAG: the start-up figures into $work/TAG.*, each program
# started through "${pin[@]}" (empty, or taskset for two CPUs).
# The in-process figures first, by themselves: the program, the bare window
# and the bare window with a label, then with a label and a menu bar, each
# round in a turned order, so that none always follows another. They are
# cheap, so three times as many; each round also gives the program's ratio
# to the reference a few milliseconds apart, which the load of a shared
# machine moves less than it moves the medians. Then the five programs'
# windows shown, for the window-visible and memory figures.
pin=()
startup_set() {
  local tag="$1" i k
  for f in zefro bare label menu; do : >"$work/$tag.$f.paint"; done
  for f in zefro bare menu kbruch tuxmath; do : >"$work/$tag.$f.vis"; done
  local order=(zefro bare label menu)
  for i in $(seq $((runs * 3))); do
    seed "$ZEFRO_DATA_DIR"
    for k in 0 1 2 3; do
      case "${order[$(( (i + k) % 4 ))]}" in
        zefro) painted "${pin[@]}" "$zefro" >>"$work/$tag.zefro.paint" ;;
        bare) painted "${pin[@]}" "$bare" >>"$work/$tag.bare.paint" ;;
        label) painted "${pin[@]}" "$bare" --label >>"$work/$tag.label.paint" ;;
        menu) painted "${pin[@]}" "$bare" --menu >>"$work/$tag.menu.paint" ;;
      esac
    done
  done
  for i in $(seq "$runs"); do
    seed "$ZEFRO_DATA_DIR"
    visible '^ZEFRO #1$' "${pin[@]}" "$zefro" >>"$work/$tag.zefro.vis"
    visible 'bench bare window' "${pin[@]}" "$bare" >>"$work/$tag.bare.vis"
    visible 'bench bare window' "${pin[@]}" "$bare" --menu >>"$work/$tag.menu.vis"
    visible 'KBruch' "${pin[@]}" "$kbruch" >>"$work/$tag.kbruch.vis"
    visible 'Tux' "${pin[@]}" "$tuxmath" >>"$work/$tag.tuxmath.vis"
    echo "  $tag: run $i of $runs done"
  done
}
col() { awk -v c="$1" '{print $c}' "$2" | median; }
# startup_rows TAG LABEL: the table's rows of one startup_set.
startup_rows() {
  local t="$1" on="$2"
  local z_vis b_vis m_vis k_vis t_vis z_rss b_rss m_rss k_rss t_rss z_paint b_paint m_paint l_paint z_after b_after pair_ratio
  z_vis=$(col 1 "$work/$t.zefro.vis"); b_vis=$(col 1 "$work/$t.bare.vis"); m_vis=$(col 1 "$work/$t.menu.vis")
  k_vis=$(col 1 "$work/$t.kbruch.vis"); t_vis=$(col 1 "$work/$t.tuxmath.vis")
  z_rss=$(col 2 "$work/$t.zefro.vis"); b_rss=$(col 2 "$work/$t.bare.vis"); m_rss=$(col 2 "$work/$t.menu.vis")
  k_rss=$(col 2 "$work/$t.kbruch.vis"); t_rss=$(col 2 "$work/$t.tuxmath.vis")
  z_paint=$(col 1 "$work/$t.zefro.paint"); b_paint=$(col 1 "$work/$t.bare.paint")
  z_after=$(col 2 "$work/$t.zefro.paint"); b_after=$(col 2 "$work/$t.bare.paint")
  l_paint=$(col 1 "$work/$t.label.paint"); m_paint=$(col 1 "$work/$t.menu.paint")
  pair_ratio=$(paste -d' ' "$work/$t.zefro.paint" "$work/$t.menu.paint" | awk '$3 > 0 {printf "%.4f\n", $1 / $3}' | median)
  row "start-up$on: main -> start form painted (ms)" "$z_paint" "label and menu bar $m_paint: x$(ratio "$z_paint" "$m_paint")" "within 1.1x of the label and menu bar" "$(judge "$(ratio "$z_paint" "$m_paint")" "<=" 1.1)"
  row "  the same, median of the rounds' ratios" "x$(awk -v r="$pair_ratio" 'BEGIN {printf "%.2f", r}')" "$((runs * 3)) rounds" "within 1.1x" "$(judge "$pair_ratio" "<=" 1.1)"
  row "  beside the bare window, one label (ms)" "$z_paint" "bare $b_paint: x$(ratio "$z_paint" "$b_paint"); label $l_paint: x$(ratio "$z_paint" "$l_paint")" "(for the record)"
  row "  of it after QApplication's set-up (ms)" "$z_after" "bare window $b_after" "(for the record)"
  row "start-up$on: process -> window visible (ms)" "$z_vis" "bare window $b_vis: x$(ratio "$z_vis" "$b_vis")" "within 1.05x of the bare window" "$(judge "$(ratio "$z_vis" "$b_vis")" "<=" 1.05)"
  row "  the same, beside the others (ms)" "$z_vis" "label and menu bar $m_vis: x$(ratio "$z_vis" "$m_vis")" "(for the record)"
  row "" "" "KBruch $k_vis: x$(ratio "$z_vis" "$k_vis")" "ahead of KBruch" "$(judge "$(ratio "$z_vis" "$k_vis")" "<" 1)"
  row "" "" "TuxMath $t_vis: x$(ratio "$z_vis" "$t_vis")" "ahead of TuxMath" "$(judge "$(ratio "$z_vis" "$t_vis")" "<" 1)"
  row "memory$on: RSS 2 s after the window shows (MB)" "$z_rss" "label and menu bar $m_rss: x$(ratio "$z_rss" "$m_rss")" "within 1.15x of the label and menu bar" "$(judge "$(ratio "$z_rss" "$m_rss")" "<=" 1.15)"
  row "" "" "bare $b_rss; KBruch $k_rss; TuxMath $t_rss" "(for the record)"
}

echo "== start-up: $runs runs each, interleaved"
seed "$ZEFRO_DATA_DIR"
visible '^ZEFRO #1$' "$zefro" >/dev/null  # warm the caches; writes the help file
visible 'bench bare window' "$bare" >/dev/null
visible 'KBruch' "$kbruch" >/dev/null
visible 'Tux' "$tuxmath" >/dev/null
startup_set all
# The whole process to its first paint and out again, by hyperfine.
hyperfine -N -w 2 -r "$runs" --export-json "$work/hf.json" \
  -n zefro1 "env ZEFRO_STARTUP_TRACE=exit $zefro" -n bare "env ZEFRO_STARTUP_TRACE=exit $bare" >/dev/null 2>&1 || true
hf() { awk -v n="\"$1\"" '$0 ~ "\"command\": " n {f=1} f && /"median"/ {gsub(/[^0-9.e-]/, "", $2); printf "%.0f", $2 * 1000; exit}' "$work/hf.json" 2>/dev/null; }
z_hf=$(hf zefro1); b_hf=$(hf bare)
echo "== start-up on two CPUs"
pin=(taskset -c 0,1)
startup_set two
pin=()

# ---- a school's folder: 1,000 pupils, 4,000 histories of 200 sessions
echo "== a school's folder"
first="$build/src/bench_first"
school="$work/school"
if [ -x "$first" ]; then
  "$first" school "$school"
  : >"$work/school.paint" >"$work/one.paint"
  for i in $(seq $((runs * 3))); do
    seed "$ZEFRO_DATA_DIR"
    if [ $((i % 2)) -eq 0 ]; then
      ZEFRO_DATA_DIR="$school" painted "$zefro" >>"$work/school.paint"
      painted "$zefro" >>"$work/one.paint"
    else
      painted "$zefro" >>"$work/one.paint"
      ZEFRO_DATA_DIR="$school" painted "$zefro" >>"$work/school.paint"
    fi
  done
  ZEFRO_DATA_DIR="$school" "$first" users 2>/dev/null >"$work/users"
  # Each first in a fresh process, before the program loads its modules.
  : >"$work/first"
  for i in $(seq 5); do
    ZEFRO_DATA_DIR="$school" "$first" graph 2>/dev/null >>"$work/first"
    ZEFRO_DATA_DIR="$school" "$first" print "$work/print.pdf" 2>/dev/null >>"$work/first"
    ZEFRO_DATA_DIR="$school" "$here/tests/tools/with_pulse.sh" "$first" tune 2>/dev/null >>"$work/first"
  done
  # The table of sums and a practice round's first question, each in a fresh
  # process; then the drill form left waiting for a click.
  : >"$work/later"
  for i in $(seq 5); do
    ZEFRO_DATA_DIR="$school" "$first" sums 2>/dev/null >>"$work/later"
    ZEFRO_DATA_DIR="$school" "$first" practice 2>/dev/null >>"$work/later"
  done
  idle_s="${BENCH_IDLE_SECONDS:-60}"
  idle_cpu=$(ZEFRO_DATA_DIR="$school" "$first" idle "$idle_s" 2>/dev/null | sed -n 's/^idle drill form: \([0-9.]*\) %.*/\1/p')
  later_of() { sed -n "s/^$1: \([0-9.-]*\) ms/\1/p" "$work/later" | median; }
  s_paint=$(col 1 "$work/school.paint"); o_paint=$(col 1 "$work/one.paint")
  user_op() { sed -n "s/^$1: median \([0-9.]*\) ms, worst \([0-9.]*\) ms.*/\1 (worst \2)/p" "$work/users"; }
  first_of() { sed -n "s/^first $1: \([0-9.-]*\) ms/\1/p" "$work/first" | median; }
  first_max() { sed -n "s/^first $1: \([0-9.-]*\) ms/\1/p" "$work/first" | sort -g | tail -1; }
fi

# ---- the answer records are not read at start-up: a start traced, in a
# folder where every pupil has one, opens none of them
echo "== answer records at start-up"
seed "$ZEFRO_DATA_DIR"
for stem in M1234567 H1234567 M-notreg; do
  printf 'zefro1-sums,1,1\r\n7+8,1,1,0,0,0,0,0,0,R800,800,\r\n' >"$ZEFRO_DATA_DIR/$stem.sums"
done
sums_opened=nan
if command -v strace >/dev/null; then
  ZEFRO_STARTUP_TRACE=exit strace -f -qq -e trace=%file -o "$work/start.strace" "$zefro" >/dev/null 2>&1 || true
  sums_opened=$(grep -ci '\.sums"' "$work/start.strace" || true)
fi
seed "$ZEFRO_DATA_DIR"

# ---- the same start-up under Wayland: a private weston, headless
echo "== start-up under Wayland"
wl_runtime="$work/wayland"
mkdir -p -m 700 "$wl_runtime"
weston_pid=
if command -v weston >/dev/null; then
  XDG_RUNTIME_DIR="$wl_runtime" weston --backend=headless-backend.so --socket=wl-bench --width=1280 --height=1024 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do [ -S "$wl_runtime/wl-bench" ] && break; sleep 0.05; done
  : >"$work/wl.zefro.paint" >"$work/wl.menu.paint"
  wl=(env -u DISPLAY XDG_RUNTIME_DIR="$wl_runtime" WAYLAND_DISPLAY=wl-bench QT_QPA_PLATFORM=wayland)
  for i in $(seq $((runs * 3))); do
    seed "$ZEFRO_DATA_DIR"
    if [ $((i % 2)) -eq 0 ]; then
      painted "${wl[@]}" "$zefro" >>"$work/wl.zefro.paint"; painted "${wl[@]}" "$bare" --menu >>"$work/wl.menu.paint"
    else
      painted "${wl[@]}" "$bare" --menu >>"$work/wl.menu.paint"; painted "${wl[@]}" "$zefro" >>"$work/wl.zefro.paint"
    fi
  done
  kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null || true; weston_pid=
fi

# ---- cold start: the page cache dropped before each start (root only)
# cold NAME CMD...: as visible, with the page cache dropped first; prints
# the ms to the window shown, the MB of the files it has mapped (libraries,
# fonts, its own file) that are in the page cache at that moment (fincore:
# all of it read from the disk since the drop), and its read_bytes of
# /proc/PID/io. The first is the figure: on a shared machine other
# processes read the same libraries after the drop, and read_bytes counts
# only what this process had to wait for, so it moves with their load.
cold() {
  local name="$1"
  shift
  local t0 t1 pid bytes
  sync
  echo 3 >/proc/sys/vm/drop_caches
  t0=$(now_ns)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" --name "$name" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "nan nan"; return; }
    [ $(( ($(now_ns) - t0) / 1000000 )) -gt 60000 ] && break
  done
  t1=$(now_ns)
  local mapped read
  read=$(awk '/^read_bytes:/ {printf "%.1f", $2 / 1048576}' "/proc/$pid/io" 2>/dev/null || echo nan)
  mapped=$(awk '$6 ~ /^\// {print $6}' "/proc/$pid/maps" 2>/dev/null | sort -u | xargs -r fincore -b -n -o RES 2>/dev/null \
    | awk '{s += $1} END {printf "%.1f", s / 1048576}' || true)
  bytes="${mapped:-nan} $read"
  kill "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(( (t1 - t0) / 1000000 )) $bytes"
}
echo "== cold start"
cold_why=
if [ "$(id -u)" -ne 0 ]; then
  cold_why="not root: the page cache cannot be dropped"
elif ! { sync && echo 3 >/proc/sys/vm/drop_caches; } 2>/dev/null; then
  cold_why="/proc/sys/vm/drop_caches refused the write"
fi
if [ -z "$cold_why" ]; then
  for f in zefro menu kbruch tuxmath; do : >"$work/cold.$f"; done
  for i in $(seq "${BENCH_COLD_RUNS:-5}"); do
    seed "$ZEFRO_DATA_DIR"
    cold '^ZEFRO #1$' "$zefro" >>"$work/cold.zefro"
    cold 'bench bare window' "$bare" --menu >>"$work/cold.menu"
    cold 'KBruch' "$kbruch" >>"$work/cold.kbruch"
    cold 'Tux' "$tuxmath" >>"$work/cold.tuxmath"
    echo "  cold: run $i done"
  done
fi

kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
kill "$bus_pid" 2>/dev/null; wait "$bus_pid" 2>/dev/null || true; bus_pid=
unset DBUS_SESSION_BUS_ADDRESS

startup_rows all ""
row "start-up: process -> painted -> exit (ms)" "${z_hf:-nan}" "bare window ${b_hf:-nan}: x$(ratio "${z_hf:-0}" "${b_hf:-0}")" "(hyperfine; for the record)"
startup_rows two " (2 CPUs)"
if [ -z "$cold_why" ]; then
  c_z=$(col 1 "$work/cold.zefro"); c_m=$(col 1 "$work/cold.menu"); c_k=$(col 1 "$work/cold.kbruch"); c_t=$(col 1 "$work/cold.tuxmath")
  r_z=$(col 2 "$work/cold.zefro"); r_m=$(col 2 "$work/cold.menu"); r_k=$(col 2 "$work/cold.kbruch"); r_t=$(col 2 "$work/cold.tuxmath")
  row "cold start: process -> window visible (ms)" "$c_z" "label and menu bar $c_m: x$(ratio "$c_z" "$c_m")" "within 1.2x of the label and menu bar" "$(judge "$(ratio "$c_z" "$c_m")" "<=" 1.2)"
  row "" "" "KBruch $c_k: x$(ratio "$c_z" "$c_k")" "ahead of KBruch" "$(judge "$(ratio "$c_z" "$c_k")" "<" 1)"
  row "" "" "TuxMath $c_t: x$(ratio "$c_z" "$c_t")" "ahead of TuxMath" "$(judge "$(ratio "$c_z" "$c_t")" "<" 1)"
  row "cold start: its mapped files read, at the window (MB)" "$r_z" "label and menu bar $r_m: x$(ratio "$r_z" "$r_m")" "within 1.2x (fincore of /proc/PID/maps)" "$(judge "$(ratio "$r_z" "$r_m")" "<=" 1.2)"
  row "" "" "KBruch $r_k; TuxMath $r_t" "(for the record)"
  row "  its own read_bytes (MB)" "$(col 3 "$work/cold.zefro")" "label and menu bar $(col 3 "$work/cold.menu")" "(for the record: moves with the machine's load)"
else
  row "cold start: process -> window visible" "not measured" "$cold_why" "within 1.2x of the label and menu bar" "not measured"
  row "cold start: read from disk to the window" "not measured" "$cold_why" "within 1.2x" "not measured"
fi
if [ -s "$work/wl.zefro.paint" ]; then
  w_paint=$(col 1 "$work/wl.zefro.paint"); wm_paint=$(col 1 "$work/wl.menu.paint")
  row "start-up (Wayland): main -> painted (ms)" "$w_paint" "label and menu bar $wm_paint: x$(ratio "$w_paint" "$wm_paint")" "within 1.1x of the label and menu bar" "$(judge "$(ratio "$w_paint" "$wm_paint")" "<=" 1.1)"
else
  row "start-up (Wayland)" "not run" "(weston missing or did not start)" ""
fi
if [ -x "$first" ]; then
  row "school's folder: main -> painted (ms)" "$s_paint" "one pupil $o_paint: x$(ratio "$s_paint" "$o_paint")" "within 1.1x of the one-pupil start" "$(judge "$(ratio "$s_paint" "$o_paint")" "<=" 1.1)"
  row "  select user -> start form painted (ms)" "$(user_op 'select user')" "1,000 pupils, 15 rounds" "under 16" "$(judge "$(user_op 'select user' | cut -d' ' -f1)" "<" 16)"
  row "  new user -> start form painted (ms)" "$(user_op 'new user')" "" "under 16" "$(judge "$(user_op 'new user' | cut -d' ' -f1)" "<" 16)"
  row "  delete user -> start form painted (ms)" "$(user_op 'delete user')" "" "under 16" "$(judge "$(user_op 'delete user' | cut -d' ' -f1)" "<" 16)"
  row "first graph: GRAPH -> graph form painted (ms)" "$(first_of graph)" "worst of 5: $(first_max graph)" "under 50" "$(judge "$(first_of graph)" "<" 50)"
  row "first print: F12 -> page written (PDF) (ms)" "$(first_of print)" "worst of 5: $(first_max print)" "under 50" "$(judge "$(first_of print)" "<" 50)"
  row "table of sums: menu item -> window painted (ms)" "$(later_of 'sums table')" "5 fresh processes" "under 16" "$(judge "$(later_of 'sums table')" "<" 16)"
  row "practice round: menu item -> first question painted (ms)" "$(later_of 'practice question')" "5 fresh processes" "under 16" "$(judge "$(later_of 'practice question')" "<" 16)"
  row "drill form waiting for a click: CPU (% of one CPU)" "${idle_cpu:-nan}" "over $idle_s s, utime+stime" "under 1" "$(judge "${idle_cpu:-nan}" "<" 1)"
  row "first tune: a choice -> tone started (ms)" "$(first_of tune)" "worst of 5: $(first_max tune)" "under 50" "$(judge "$(first_of tune)" "<" 50)"
else
  row "school's folder, first graph/print/tune" "not built" "(configure with the tests: they bring the fakes)" ""
fi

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
  row "NEXT QUESTION -> next question painted (ms)" "$(pick NEXT median)" "worst of 1500: $(worst NEXT)" "median under 2, never over 16" "$(both "$(judge "$(pick NEXT median)" "<" 2)" "$(judge "$(worst NEXT)" "<=" 16)")"
  row "choice click -> feedback painted (ms)" "$(pick choice median)" "worst of 1500: $(worst choice)" "under 16" "$(judge "$(worst choice)" "<" 16)"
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
# qrow FIGURE BINARY FUNCTION TARGET [OP BOUND]: a row of one Qt Test figure.
qrow() {
  local v
  v=$(qtest "$2" "$3")
  row "$1" "$v" "" "$4" "$([ $# -ge 6 ] && judge "$v" "$5" "$6")"
}
qrow "history pass, 200 records: record (ms)" bench_history pass:record "under 1" "<" 1
qrow "history pass, 200 records: view (ms)" bench_history pass:view "under 1" "<" 1
qrow "top-three update (ms)" bench_results updateTopThree "under 1" "<" 1
qrow "user list of 1,000 pupils: load (ms)" bench_users load "within a frame, 16" "<" 16
qrow "user list of 1,000 pupils: select (ms)" bench_users select "within a frame, 16" "<" 16
qrow "a session's save: history pass and top-three update, synced (ms)" bench_history sessionSave "within a frame (16)" "<" 16
qrow "fold of 10 kept sessions into history and top three (ms)" bench_history foldTenKept "within a frame (16)" "<" 16
qrow "question build, level 3 (ms)" bench_question_build "build:level 3" "(for the record)"
qrow "class report, 1,000 pupils x 4 levels x 200 sessions: folder read (ms)" bench_report read "(for the record)"
qrow "class report, the same: window opened and painted (ms)" bench_report openWindow "under 1000" "<" 1000
qrow "class report, the same: CSV made (ms)" bench_report csv "under 500" "<" 500
qrow "table of sums CSV (--sums), 1,000 pupils x 4 full records (ms)" bench_sums classCsv "under 1000" "<" 1000
save_plain=$(qtest bench_history sessionSave); save_answers=$(qtest bench_history sessionSaveWithAnswers)
row "a session's 40 answers into a full record, synced (ms)" "$(qtest bench_sums sessionSave)" "history's save: $save_plain" "(for the record)"
row "a session's end with its 20 answers and a full record (ms)" "$save_answers" "without answers: $save_plain ($(ratio "$save_answers" "$save_plain")x)" "within 1.5x; under 16" \
  "$(both "$(judge "$(ratio "$save_answers" "$save_plain")" "<=" 1.5)" "$(judge "$save_answers" "<" 16)")"
row "answer records the start-up looks at (files)" "$sums_opened" "3 in the folder" "0" "$(judge "$sums_opened" "==" 0)"
if [ -x "$build/bench/bench_graph" ]; then
  qrow "200-point graph built and drawn (ms)" bench_graph build200AndDraw "under 50" "<" 50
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
row "tunes: worst wall - nominal (ms)" "${tune_latency:-nan}" "13 tunes, monitored in 10 ms blocks" "a fixed latency under 60" "$(judge "${tune_latency:-nan}" "<" 60)"
row "tunes: worst wall / nominal, 60 ms allowed" "${tune_ratio:-nan}" "" "under 1.02" "$(judge "${tune_ratio:-nan}" "<" 1.02)"
row "tunes: overhead per note (ms)" "${tune_slope:-nan}" "one-pass tunes, least squares" "about 0"

table
